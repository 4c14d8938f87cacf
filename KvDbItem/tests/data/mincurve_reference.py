#!/usr/bin/env python3
"""Reference path of a directional survey by the minimum-curvature method,
written independently of the library under test; its output is kept in
mincurve_reference.txt so that the test needs neither Python nor PROJ.

Method (the industry's minimum curvature, as in API Bulletin D20):
  cos DL = cos(I2 - I1) - sin I1 sin I2 (1 - cos(A2 - A1))
  RF = 2 / DL tan(DL / 2)  (1 for DL = 0)
  dN = dMD / 2 (sin I1 cos A1 + sin I2 cos A2) RF
  dE = dMD / 2 (sin I1 sin A1 + sin I2 sin A2) RF
  dTVD = dMD / 2 (cos I1 + cos I2) RF
The true position at a vertical depth is found on the circular arc between
two stations: the tangent at an arc angle t is the spherical interpolation
of the two station tangents, and the part of the arc up to it is itself an
arc of minimum curvature.

The grid positions of the surface location and of the stations in another
projection come from PROJ's cs2cs:
  NAD27 latitude/longitude to Louisiana South (US feet): EPSG:4267 -> EPSG:26782
  Louisiana South to UTM zone 15 north (metres):        EPSG:26782 -> EPSG:26715
"""
import math
import subprocess

SURFACE = (28.60, -91.40)  # latitude, longitude (NAD27)
DE = 85.0                  # depth datum above sea level, feet


def survey():
    """Build and hold: vertical to 1000 ft, building 3 deg/100 ft to 45 deg
    at 2500 ft while turning from 60 to 75 deg azimuth, then held to 6000 ft;
    a station every 100 ft."""
    stations = []
    for md in range(0, 6001, 100):
        inc = 0.0 if md <= 1000 else min(45.0, (md - 1000) * 0.03)
        azi = 60.0 if md <= 1000 else min(75.0, 60.0 + (md - 1000) * 0.01)
        stations.append((float(md), inc, azi))
    return stations


def tangent(inc, azi):
    i, a = math.radians(inc), math.radians(azi)
    return (math.sin(i) * math.cos(a), math.sin(i) * math.sin(a), math.cos(i))  # north, east, down


def step(md1, t1, md2, t2):
    dot = max(-1.0, min(1.0, sum(x * y for x, y in zip(t1, t2))))
    dl = math.acos(dot)
    rf = 1.0 if dl < 1e-12 else 2.0 / dl * math.tan(dl / 2.0)
    h = (md2 - md1) / 2.0 * rf
    return tuple(h * (x + y) for x, y in zip(t1, t2))


def slerp(t1, t2, f):
    dot = max(-1.0, min(1.0, sum(x * y for x, y in zip(t1, t2))))
    dl = math.acos(dot)
    if dl < 1e-12:
        return t1
    a, b = math.sin((1 - f) * dl) / math.sin(dl), math.sin(f * dl) / math.sin(dl)
    return tuple(a * x + b * y for x, y in zip(t1, t2))


def positions(stations):
    out, p = [], (0.0, 0.0, 0.0)
    for k, (md, inc, azi) in enumerate(stations):
        if k:
            pmd, pinc, pazi = stations[k - 1]
            d = step(pmd, tangent(pinc, pazi), md, tangent(inc, azi))
            p = tuple(x + y for x, y in zip(p, d))
        out.append(p)
    return out


def true_point(stations, pos, tvd):
    for k in range(1, len(stations)):
        if pos[k - 1][2] <= tvd <= pos[k][2] and pos[k][2] > pos[k - 1][2]:
            (md1, i1, a1), (md2, i2, a2) = stations[k - 1], stations[k]
            t1, t2 = tangent(i1, a1), tangent(i2, a2)
            lo, hi = 0.0, 1.0
            for _ in range(200):
                f = (lo + hi) / 2.0
                d = step(md1, t1, md1 + f * (md2 - md1), slerp(t1, t2, f))
                if pos[k - 1][2] + d[2] < tvd:
                    lo = f
                else:
                    hi = f
            d = step(md1, t1, md1 + lo * (md2 - md1), slerp(t1, t2, lo))
            return tuple(x + y for x, y in zip(pos[k - 1], d))
    return None


def cs2cs(src, dst, points):
    text = "".join("%.10f %.10f\n" % p for p in points)
    run = subprocess.run(["cs2cs", "-f", "%.6f", src, dst], input=text, capture_output=True, text=True, check=True)
    return [tuple(float(v) for v in line.split()[:2]) for line in run.stdout.splitlines()]


def main():
    stations = survey()
    pos = positions(stations)
    surface = cs2cs("EPSG:4267", "EPSG:26782", [SURFACE])[0]
    print("# Minimum-curvature reference, made by mincurve_reference.py.")
    print("surface %.10f %.10f %.6f %.6f" % (SURFACE[0], SURFACE[1], surface[0], surface[1]))
    print("# station MD TVD north east (feet); UTM 15 north easting northing (metres)")
    utm = cs2cs("EPSG:26782", "EPSG:26715", [(surface[0] + p[1], surface[1] + p[0]) for p in pos])
    for (md, inc, azi), p, u in zip(stations, pos, utm):
        print("station %.1f %.1f %.1f %.10f %.10f %.10f %.6f %.6f" % (md, inc, azi, p[2], p[0], p[1], u[0], u[1]))
    print("# true positions on the arcs at every 1000 ft of TVD: TVD north east (feet)")
    tvd = 1000.0
    while tvd <= pos[-1][2]:
        t = true_point(stations, pos, tvd)
        print("mark %.1f %.10f %.10f" % (tvd, t[0], t[1]))
        tvd += 1000.0


if __name__ == "__main__":
    main()
