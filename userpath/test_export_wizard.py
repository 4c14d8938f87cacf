#!/usr/bin/env python3
"""File > Export... of the first map to ESRI shapefiles in a folder typed in
the wizard's folder picker ("..."; the wizard's own folder field shows the
folder and takes no typing), read back by ogrinfo: as many lease blocks,
pipelines and well surface points as the log and sqlite3 count, the well
where the database has it."""

import glob
import os
import re
import subprocess

import harness
import tambrin
from harness import Failure


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    lines = tambrin.log_lines(frame)[start:]
    blocks = tambrin.log_count(lines, r"^Lease Blocks - Retrieving (\d+) Record")
    pipelines = tambrin.log_count(lines, r"^Pipelines - Retrieving (\d+) Record")
    south, north, west, east = tambrin.lat_lon_box(corners)
    wells = s.sqlite("SELECT l.surf_lat, l.surf_long, h.well_id FROM GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_HDR h "
                     f"WHERE l.refnum = h.refnum AND surf_lat BETWEEN {south} AND {north} AND surf_long BETWEEN {west} AND {east}")

    folder = os.path.join(s.cwd, "shapes")
    tambrin.export_shapefiles(s, tnt, folder, "ei")

    written = sorted(glob.glob(os.path.join(folder, "*.shp")))
    s.check(written, f"nothing written to the folder typed, {folder}", fault="export-folder", soft=True)
    if not written:  # read what was written where it went, to check the rest of the road
        written = sorted(glob.glob(os.path.join(s.home, "Tambrin", "**", "*.shp"), recursive=True))
    print("written:", [os.path.basename(p) for p in written])

    def features(name):
        path = next((p for p in written if os.path.basename(p) == name), None)
        if path is None:
            raise Failure(f"no {name} among {[os.path.basename(p) for p in written]}")
        r = subprocess.run(["ogrinfo", "-ro", "-al", "-so", path], capture_output=True, text=True, check=True)
        m = re.search(r"Feature Count: (\d+)", r.stdout)
        if not m:
            raise Failure(f"ogrinfo reads no layer in {path}: {r.stdout}{r.stderr}")
        return int(m.group(1)), path

    count, _ = features("leaseBlock.shp")
    s.check(count == blocks, f"leaseBlock.shp holds {count} blocks, the map {blocks}")
    count, _ = features("pipeline.shp")
    s.check(count == pipelines, f"pipeline.shp holds {count} pipelines, the map {pipelines}")
    count, path = features("wellSurface_GULF_MEXICO.shp")
    s.check(count == len(wells), f"{os.path.basename(path)} holds {count} wells, sqlite3 {len(wells)}")
    dumped = subprocess.run(["ogrinfo", "-ro", "-al", path], capture_output=True, text=True, check=True).stdout
    points = re.findall(r"POINT(?: ZM| Z| M)? \(([-\d.e]+) ([-\d.e]+)", dumped)
    if not points:
        raise Failure(f"ogrinfo reads no point in {path}: {dumped[-1500:]}")
    x, y = (float(v) for v in points[0])
    lat, lon = float(wells[0][0]), float(wells[0][1])
    if abs(x) <= 180 and abs(y) <= 90:  # in latitude/longitude
        near = abs(x - lon) < 1e-5 and abs(y - lat) < 1e-5
    else:  # in the map's feet
        mx, my = tambrin.to_xy(lat, lon, corners["projection"])
        near = abs(x - mx) < 5 and abs(y - my) < 5
    s.check(near, f"the well is at {x} {y} in the shapefile, at {lat} {lon} in the database")
    wid = re.search(r"WellID \(String\) = (\S+)", dumped)
    s.check(wid and wid.group(1) == wells[0][2], f"the shapefile's well {wid and wid.group(1)}, sqlite3's {wells[0][2]}")


harness.run(road)
