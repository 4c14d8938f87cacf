#!/usr/bin/env python3
"""Writes home/template/zonecode.txt, the zone-code help of the loaders'
projection menus, from the geodesy library's zone table
(tools/zoneconst/zones.csv) and its State Plane numbers (gdrv/zonecodes.cpp).

Each section starts with a line holding only its key, in lower case; lines
are at most 100 characters.

Usage:  make_zonecode.py [--source-dir DIR]
"""

import argparse
import csv
import os
import re


def zones(source):
    with open(os.path.join(source, "tools", "zoneconst", "zones.csv"), newline="") as f:
        return {int(r["code"]): r for r in csv.DictReader(f)}


def state_plane_pairs(source):
    text = open(os.path.join(source, "gdrv", "zonecodes.cpp")).read()
    return [(int(a), int(b)) for a, b in re.findall(r"\{(\d+),\s*(\d+)\}", text)]


def listing(table, codes):
    return ["  %5d  %s" % (c, table[c]["name"]) for c in codes if c in table]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    args = parser.parse_args()
    table = zones(args.source_dir)
    codes = sorted(table)

    out = []
    out += ["#state_lambert", " State Standard Lambert Zones (NAD27, US survey feet)", ""]
    out += listing(table, [c for c in codes if 1 <= c <= 98])
    out += ["", "#utm_spheroids", " UTM - Various Spheroids (metres).  The family code gives the spheroid;",
            " its last two digits give the zone:", "    nn01 to nn60  UTM zone 1 to 60",
            "    nn00          zone taken from the longitude of the data",
            "    nn61          non-standard central meridian (asked for)",
            "    nn99          straight Mercator (rectifying latitude and longitude asked for)",
            "  Example: 115 is UTM zone 15 on Clarke 1866 (NAD27).", ""]
    out += ["  %5d  %s" % (c, table[c]["name"]) for c in codes if 100 <= c <= 4900 and c % 100 == 0]
    out += ["", "#state_trans_mercator", " State Standard Transverse Mercator Zones (NAD27, US survey feet)", ""]
    out += listing(table, [c for c in codes if 5001 <= c <= 5099])
    out += ["", "#misc_cassini", " Miscellaneous Cassini Projection zones", ""]
    out += listing(table, [c for c in codes if 5201 <= c <= 5299])
    out += ["", "#misc_other", " Miscellaneous projections", ""]
    out += listing(table, [c for c in codes if c == 99 or 5101 <= c <= 5199 or c == 6001 or c == 7538])
    out += ["", "#misc_trans_mercator", " Miscellaneous Transverse Mercator Zones", ""]
    out += listing(table, [c for c in codes if 7001 <= c <= 7499 or 8001 <= c <= 8499])
    out += ["", "#misc_lambert", " Miscellaneous Lambert Zones", ""]
    out += listing(table, [c for c in codes if 7501 <= c <= 7537 or 8501 <= c <= 8999])
    out += ["", "#state_plane", " State Plane zones: enter the zone number as a negative code (-4204 for",
            " Texas South Central); it stands for the zone code shown.", ""]
    for number, code in sorted(state_plane_pairs(args.source_dir)):
        if code in table:
            out.append("  %6d  = %5d  %s" % (-number, code, table[code]["name"]))
    out += ["", "#end"]
    for line in out:
        assert len(line) <= 100, line
    path = os.path.join(args.source_dir, "home", "template", "zonecode.txt")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
