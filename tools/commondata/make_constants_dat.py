#!/usr/bin/env python3
"""Writes the projection description file home/template/constants.dat from
the zone table tools/zoneconst/zones.csv, one record per zone code of the
zone-constant file home/template/con_dos.asc (the two must list the same
codes; the script stops when they do not).

A record is a stream of blank-separated tokens (line breaks are for the
reader's benefit only):

  c Zone: 3 = NAD27 / Louisiana South , State: Louisiana South : Clarke 1866 :
  3|01| 6378206.4|m
  3|02| 0.006768657997291205|-
  ...
  3|07| -328800|-91 20 00 z
  3|08| 609601.219202438|m
  3|09| 0|m

The token after the zone number is "="; the name ends with the one-character
token "," before "State:"; the state (the part of the name after " / ", or
"-") and the spheroid stand between ":" tokens.  A keyed field is the zone
code, a two-digit key between bars, and a value token: the value, "|" and a
unit letter (m metres, s arc-seconds, r radians, - none).  A central
meridian's value token continues after its "|" with the meridian's degrees,
then its minutes and seconds as tokens of their own, ended by the token "z".

Keys by zone kind:
  Lambert (1-98, 7501-7999, 8501-8999), Mercator 99, Albers 7538:
      01 a, 02 e^2, 03 e, 04 latitude of origin (s), 05 second standard
      parallel (s), 06 first standard parallel (s), 07 central meridian (s),
      08 false easting, 09 false northing
  UTM regions (100-4900): 01 a, 02 e^2, 03 e, 04 scale factor
  transverse Mercator (5001-5099, 7001-7499, 8001-8499), Bonne, Cassini,
  oblique Mercator: 01 a, 02 e^2, 03 e, 04 scale factor, 05 latitude of
      origin or standard parallel (r), 06 central meridian (r), 07 false
      easting, 08 false northing

Usage: make_constants_dat.py [ZONES_CSV [CON_DOS_ASC [OUTPUT]]]
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def number(text, default=0.0):
    return float(text) if text not in (None, "") else default


def fmt(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def seconds(degrees):
    """Arc-seconds, rounded to 0.0001 (the table's degrees carry 13 decimals)."""
    return round(degrees * 3600.0, 4)


def dms(degrees):
    """Degrees as "D MM SS[.sss]", the sign on the degrees."""
    negative = degrees < 0
    total = round(abs(degrees) * 3600.0, 3)
    d = int(total // 3600)
    m = int((total - d * 3600) // 60)
    s = round(total - d * 3600 - m * 60, 3)
    seconds = "%02d" % s if s == int(s) else ("%06.3f" % s).rstrip("0")
    return "%s%d %02d %s" % ("-" if negative else "", d, m, seconds)


def lambert_like(code):
    return code < 100 or 7500 <= code <= 7999 or 8500 <= code <= 8999


def record(row):
    code = int(row["code"])
    name = row["name"]
    state = name.split(" / ", 1)[1] if " / " in name else "-"
    a = number(row["a"])
    e2 = number(row["e2"])
    lines = ["c Zone: %d = %s , State: %s : %s :" % (code, name, state, row["ellipsoid"])]

    def key(k, value, unit):
        lines.append("%d|%02d| %s|%s" % (code, k, fmt(value), unit))

    def meridian(k, value, degrees):
        lines.append("%d|%02d| %s|%s z" % (code, k, fmt(value), dms(degrees)))

    key(1, a, "m")
    key(2, e2, "-")
    key(3, math.sqrt(e2), "-")
    cm = number(row["central_meridian"])
    fe = number(row["false_easting_m"])
    fn = number(row["false_northing_m"])
    if 100 <= code <= 4999:
        key(4, number(row["scale_factor"], 1.0), "-")
    elif lambert_like(code):
        lat0 = number(row["latitude_of_origin"])
        sp1 = number(row["standard_parallel_1"], lat0)
        sp2 = number(row["standard_parallel_2"], sp1)
        key(4, seconds(lat0), "s")
        key(5, seconds(sp2), "s")
        key(6, seconds(sp1), "s")
        meridian(7, seconds(cm), cm)
        key(8, fe, "m")
        key(9, fn, "m")
    else:
        origin = number(row["latitude_of_origin"], number(row["standard_parallel_1"]))
        key(4, number(row["scale_factor"], 1.0), "-")
        key(5, math.radians(origin), "r")
        meridian(6, math.radians(cm), cm)
        key(7, fe, "m")
        key(8, fn, "m")
    return "\n".join(lines) + "\n"


def zone_file_codes(path):
    tokens = open(path).read().split()
    return [int(tokens[i]) for i in range(0, len(tokens), 21)]


def main():
    zones = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tools", "zoneconst", "zones.csv")
    con_dos = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "home", "template", "con_dos.asc")
    output = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "home", "template", "constants.dat")
    rows = list(csv.DictReader(open(zones, newline="")))
    codes = [int(r["code"]) for r in rows]
    wanted = zone_file_codes(con_dos)
    if sorted(codes) != sorted(wanted):
        sys.exit("zone table and zone-constant file list different codes: %s"
                 % sorted(set(codes) ^ set(wanted)))
    text = "".join(record(r) for r in sorted(rows, key=lambda r: int(r["code"])))
    tmp = output + ".tmp"
    with open(tmp, "w", newline="\n") as out:
        out.write(text)
    os.replace(tmp, output)


if __name__ == "__main__":
    main()
