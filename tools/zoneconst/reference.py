#!/usr/bin/env python3
"""Writes gdrv/tests/data/proj_reference.txt: points converted by PROJ's
`proj` program, the independent reference of the grid conversion tests.

Each line: zone code, hemisphere flag, Mercator latitude and meridian (the
request's floats), latitude, longitude (degrees) and PROJ's easting and
northing (metres) of that point.

The Mercator, Bonne and Cassini-Soldner routines turn degrees into radians
with 0.01745329237161969 (the Albers routine with 0.017453292222222222)
instead of pi/180, and their records are derived with the same factor; they
compute PROJ's projection at angles scaled by factor / (pi/180).  PROJ is
given those scaled angles, so the reference holds to the centimetre.

Usage:  reference.py [--output FILE]
"""

import argparse
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zoneconst  # noqa: E402

SCALE_ROUTINE = 0.01745329237161969 / (math.pi / 180.0)
SCALE_ALBERS = 0.017453292222222222 / (math.pi / 180.0)

ZONE_BY_CODE = {zone.code: zone for zone in zoneconst.ZONES}


def grid(lat0, lat1, lon0, lon1, steps=3):
    """A steps x steps grid of points over a box, corners included."""
    points = []
    for i in range(steps):
        for j in range(steps):
            lat = lat0 + (lat1 - lat0) * i / (steps - 1)
            lon = lon0 + (lon1 - lon0) * j / (steps - 1)
            points.append((round(lat, 6), round(lon, 6)))
    return points


def zone_proj(code):
    """The zone's PROJ string in metres."""
    words = [w for w in ZONE_BY_CODE[code].proj.split() if not w.startswith(("+units=", "+to_meter="))]
    return words + ["+units=m"]


def scaled(words, scale, keys=("lat_0", "lon_0", "lat_1", "lat_2", "lat_ts")):
    out = []
    for word in words:
        key, _, value = word[1:].partition("=")
        if key in keys and value:
            word = f"+{key}={float(value) * scale!r}"
        out.append(word)
    return out


# code, hemisphere, Mercator latitude, Mercator meridian, PROJ words,
# angle scale, points.
def cases():
    nad27 = ["+datum=NAD27"]
    yield 1, 1, 0.0, 0.0, zone_proj(1), 1.0, grid(27.5, 30.75, -100.5, -93.5)
    yield 2, 1, 0.0, 0.0, zone_proj(2), 1.0, grid(25.5, 28.5, -100.5, -95.0)
    yield 3, 1, 0.0, 0.0, zone_proj(3), 1.0, grid(28.0, 31.0, -94.0, -88.75)
    yield 26, 1, 0.0, 0.0, zone_proj(26), 1.0, grid(25.5, 29.0, -94.0, -87.0)
    yield 30, 1, 0.0, 0.0, zone_proj(30), 1.0, grid(45.0, 47.5, -90.5, -83.5)
    for z in (14, 15, 16, 17):
        cm = 6 * z - 183
        yield 100 + z, 1, 0.0, 0.0, ["+proj=utm", f"+zone={z}", "+units=m"] + nad27, 1.0, \
            grid(18.0, 31.0, cm - 3.0, cm + 3.0, 4)
    yield 1015, 3, 0.0, 0.0, ["+proj=utm", "+zone=15", "+datum=WGS84", "+units=m"], 1.0, grid(0.0, 31.0, -96.0, -90.0)
    yield 1033, 2, 0.0, 0.0, ["+proj=utm", "+zone=33", "+south", "+datum=WGS84", "+units=m"], 1.0, \
        grid(-30.0, -5.0, 12.0, 18.0)
    yield 5001, 1, 0.0, 0.0, zone_proj(5001), 1.0, grid(30.5, 35.0, -86.5, -84.9)
    yield 5003, 1, 0.0, 0.0, zone_proj(5003), 1.0, grid(54.0, 70.0, -144.0, -140.0)
    yield 5019, 1, 0.0, 0.0, zone_proj(5019), 1.0, grid(18.9, 20.3, -156.1, -154.8)
    yield 7001, 1, 0.0, 0.0, zone_proj(7001), 1.0, grid(4.0, 13.0, 2.7, 6.5)
    yield 7504, 1, 0.0, 0.0, zone_proj(7504), 1.0, grid(34.7, 37.2, -2.2, 8.6)
    yield 7507, 1, 0.0, 0.0, zone_proj(7507), 1.0, grid(-39.2, -34.0, 140.9, 150.0)
    yield 8001, 1, 0.0, 0.0, zone_proj(8001), 1.0, grid(30.5, 35.0, -86.5, -84.9)
    yield 8501, 1, 0.0, 0.0, zone_proj(8501), 1.0, grid(27.5, 30.75, -100.5, -93.5)
    yield 99, 1, 0.0, 0.0, ["+proj=merc", "+lat_ts=0", "+lon_0=0", "+units=m"] + nad27, SCALE_ROUTINE, \
        grid(-60.0, 70.0, -170.0, 170.0)
    yield 99, 1, 28.0, -90.0, ["+proj=merc", "+lat_ts=28", "+lon_0=-90", "+units=m"] + nad27, SCALE_ROUTINE, \
        grid(18.0, 31.0, -98.0, -80.0)
    yield 1099, 1, 30.5, -95.25, ["+proj=merc", "+lat_ts=30.5", "+lon_0=-95.25", "+datum=WGS84", "+units=m"], \
        SCALE_ROUTINE, grid(18.0, 31.0, -98.0, -80.0)
    yield 5101, 1, 0.0, 0.0, zone_proj(5101), SCALE_ROUTINE, grid(37.0, 42.0, -9.5, -6.2)
    yield 5102, 1, 0.0, 0.0, zone_proj(5102), SCALE_ROUTINE, grid(25.0, 49.0, -124.0, -67.0)
    yield 5201, 1, 0.0, 0.0, zone_proj(5201), SCALE_ROUTINE, grid(10.0, 10.9, -61.95, -60.9)
    yield 5203, 1, 0.0, 0.0, zone_proj(5203), SCALE_ROUTINE, grid(24.5, 26.2, 50.7, 51.7)
    yield 6001, 1, 0.0, 0.0, zone_proj(6001), 1.0, grid(45.8, 48.6, 16.1, 22.9)
    yield 7538, 1, 0.0, 0.0, ["+proj=aea", "+lat_1=28", "+lat_2=35", "+lat_0=31", "+lon_0=-100",
                              "+a=6378206.4", "+es=0.00676866", "+units=m"], SCALE_ALBERS, grid(25.5, 36.5, -106.7, -93.5)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "..", "gdrv", "tests", "data", "proj_reference.txt"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=default)
    args = parser.parse_args()

    lines = ["# code hemisphere mercator_latitude mercator_meridian latitude longitude easting northing",
             "# written by tools/zoneconst/reference.py with PROJ's proj program"]
    for code, hemisphere, merc_lat, merc_lon, words, scale, points in cases():
        words = scaled(words, scale)
        text = "".join(f"{lon * scale!r} {lat * scale!r}\n" for lat, lon in points)
        result = subprocess.run(["proj", "-f", "%.6f"] + words, input=text, capture_output=True,
                                text=True, check=True)
        for (lat, lon), line in zip(points, result.stdout.splitlines()):
            x, y = line.split()
            lines.append(f"{code} {hemisphere} {merc_lat} {merc_lon} {lat} {lon} {x} {y}")
    with open(args.output + ".tmp", "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(args.output + ".tmp", args.output)
    print(f"wrote {args.output} ({len(lines) - 2} points)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
