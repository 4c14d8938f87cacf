#!/usr/bin/env python3
"""File > Export... of the first map, each export read back by ogrinfo
against what the map drew (its saved .map, read item by item), its log and
sqlite3:

- ESRI shapefiles in a folder typed in the wizard's folder picker ("...";
  the wizard's own folder field shows the folder and takes no typing): for
  every layer set, the features that reach into the map's frame (GDAL's
  SpatiaLite, in the map's projection) are the items the map drew, the
  others lie beyond the frame; each label set has a point per feature; as
  many lease blocks, pipelines and concessions as the log retrieved, the
  well where the database has it; every shapefile the prefix names (the
  map's drawing) has a projection file of its own, which ogrinfo reads as
  its spatial reference;
- a DXF in a second typed folder, with a text of the user's typed with
  blanks before it: the lease, block, concession and pipeline labels are
  the map's, text for text, the user's text without the blanks, and a
  block outline for each the map drew;
- SMT files: the wells' file is written, and the final message says that
  the culture drawing is not;
- the same shapefiles without a prefix into the type's own folder, twice:
  the second export asks before it writes over the first; No keeps the
  first export's files as they were, Yes replaces them;
- the map zoomed (Map > Zoom Area): the wizard's last page says that the
  whole map is exported, not only the view."""

import glob
import hashlib
import os
import re
import subprocess

import harness
import tambrin
from harness import Failure
from test_save_cgm import block_boxes, place_text

# Shapefile set, the map's layer and the culture each item of the set is
# drawn with, the set's column of the item's id.
SETS = [("Leases", 13, 139, "LeaseNum"), ("leaseBlock", 3, 11, "ID"), ("concession", 8, 17, "ID"),
        ("pipeline", 15, 50, "ID"), ("threemile", 4, 13, "ID"), ("shoreline", 6, 15, "ID"),
        ("wellSurface_GULF_MEXICO", 25, 220, "WellID")]
# Label sets and the set they label.
LABELS = {"LeasesText": "Leases", "leaseBlockText": "leaseBlock", "concessionText": "concession"}
# Shapefile sets and the log line of the records their layer retrieved.
RETRIEVED = {"leaseBlock": r"^Lease Blocks - Retrieving (\d+) Record", "pipeline": r"^Pipelines - Retrieving (\d+) Record",
             "concession": r"^Concessions - Retrieving (\d+) Record"}
# DXF layers of texts and the map's layer and culture of those texts.
DXF_TEXTS = [("LE_NUM_TEXT", 13, 145), ("LE_STATUS_TEXT", 13, 143), ("LE_OPNAME_TEXT", 13, 141),
             ("LE_EXP_DATE_TEXT", 13, 150), ("LB_TEXT", 3, 12), ("CN_TEXT", 8, 18), ("PP_SEGMENT_TEXT", 15, 58)]
QUESTION = r"This folder contains files already"
# The user's text, typed with blanks before it, and as a drawing writes it.
TYPED, WRITTEN = "  Caf\u00e9 29 N", "Caf\u00e9 29 N"


def ogr_sql(path, sql):
    """The rows of an SQL query on a file, by ogrinfo's SQLite dialect."""
    r = subprocess.run(["ogrinfo", "-ro", "-q", "-dialect", "SQLite", "-sql", sql, path],
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise Failure(f"ogrinfo on {path}: {r.stderr}")
    rows, row = [], None
    for line in r.stdout.splitlines():
        if line.startswith("OGRFeature"):
            row = {}
            rows.append(row)
        elif row is not None:
            m = re.match(r"^  (\w+) \(\w+\) = (.*)$", line)
            if m:
                row[m.group(1)] = m.group(2)
    return rows


def features(path):
    """The number of features ogrinfo reads in a file's layer."""
    r = subprocess.run(["ogrinfo", "-ro", "-al", "-so", path], capture_output=True, text=True, check=True)
    m = re.search(r"Feature Count: (\d+)", r.stdout)
    if not m:
        raise Failure(f"ogrinfo reads no layer in {path}: {r.stdout}{r.stderr}")
    return int(m.group(1))


def snapshot(folder):
    """Each file of a folder with the digest of its bytes."""
    out = {}
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        with open(path, "rb") as f:
            out[os.path.basename(path)] = hashlib.sha1(f.read()).hexdigest()
    return out


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    drawn = tambrin.map_items(tambrin.saved_map(s, frame, start))
    lines = tambrin.log_lines(frame)[start:]
    srid = int(tambrin.PROJECTIONS[corners["projection"]].split(":")[1])
    # The map's frame in its projection, a foot inside.
    box = f"BuildMbr({min(corners['x']) + 1}, {min(corners['y']) + 1}, {max(corners['x']) - 1}, " \
          f"{max(corners['y']) - 1}, {srid})"
    south, north, west, east = tambrin.lat_lon_box(corners)
    wells = s.sqlite("SELECT l.surf_lat, l.surf_long, h.well_id FROM GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_HDR h "
                     f"WHERE l.refnum = h.refnum AND surf_lat BETWEEN {south} AND {north} AND surf_long BETWEEN {west} AND {east}")

    # Shapefiles into a typed folder.
    folder = os.path.join(s.cwd, "shapes")
    os.makedirs(folder)
    wizard, _ = tambrin.open_export_wizard(s, tnt, "ESRI Shapefile", "ei", folder)
    # the last message names the folder and files written in it
    tambrin.finish_export(s, wizard, r"^Files exported successfully\.\nThe files are in " + re.escape(folder) +
                          r": \S+\.(dbf|prj|shp|shx)\b")
    written = sorted(glob.glob(os.path.join(folder, "*.shp")))
    s.check(written, f"nothing written to the folder typed, {folder}", fault="export-folder", soft=True)
    if not written:  # read what was written where it went, to check the rest of the road
        written = sorted(glob.glob(os.path.join(s.home, "Tambrin", "**", "*.shp"), recursive=True))
    print("written:", [os.path.basename(p) for p in written])

    def shapefile(name):
        path = next((p for p in written if os.path.basename(p) == name + ".shp"), None)
        if path is None:
            raise Failure(f"no {name}.shp among {[os.path.basename(p) for p in written]}")
        return path

    counts = {}
    for name, layer, culture, column in SETS:
        path = shapefile(name)
        counts[name] = features(path)
        on_map = {i["id"].strip() for i in drawn if i["layer"] == layer and i["culture"] == culture and
                  (i["kind"] not in (11, 12) or len(i["points"]) >= 2)}
        reaching = {r[column].strip() for r in ogr_sql(path, f"SELECT {column} FROM \"{name}\" WHERE ST_Intersects("
                                                             f"ST_Transform(SetSRID(GEOMETRY, 4267), {srid}), {box})")}
        beyond = counts[name] - len(reaching)
        print(f"{name}: {counts[name]} features, {len(reaching)} on the map, {beyond} beyond it; the map drew "
              f"{len(on_map)}")
        s.check(reaching == on_map, f"{name}.shp: on the map {sorted(reaching)}, the map drew {sorted(on_map)}")
    for name, labelled in LABELS.items():
        count = features(shapefile(name))
        s.check(count == counts[labelled], f"{name}.shp holds {count} labels for {counts[labelled]} {labelled}")
    for name, pattern in RETRIEVED.items():
        retrieved = tambrin.log_count(lines, pattern)
        s.check(counts[name] == retrieved, f"{name}.shp holds {counts[name]} features, the log retrieved {retrieved}")
    s.check(counts["wellSurface_GULF_MEXICO"] == len(wells),
            f"wellSurface_GULF_MEXICO.shp holds {counts['wellSurface_GULF_MEXICO']} wells, sqlite3 {len(wells)}")
    path = shapefile("wellSurface_GULF_MEXICO")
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
    # the map's drawing, named by the prefix, in the map's projection
    drawing = [p for p in written if os.path.basename(p).startswith("ei_")]
    s.check(drawing, f"no shapefile of the map's drawing among {[os.path.basename(p) for p in written]}")
    for path in drawing:
        s.check(os.path.isfile(os.path.splitext(path)[0] + ".prj"), f"{os.path.basename(path)} has no .prj")
        info = subprocess.run(["ogrinfo", "-ro", "-so", "-al", path], capture_output=True, text=True,
                              check=True).stdout
        s.check("SRS WKT:\n(unknown)" not in info and re.search(r"PROJCRS|PROJCS", info),
                f"ogrinfo reads no spatial reference in {os.path.basename(path)}: {info[:400]}")
    print(f"the drawing's shapefiles, each with its projection: {[os.path.basename(p) for p in drawing]}")

    # The DXF into another typed folder, with a text of the user's.
    blocks = block_boxes(s, corners["projection"])
    bx0, by0, bx1, by1 = blocks["57"]
    spot = (bx0 + 0.5 * (bx1 - bx0), by0 + 0.45 * (by1 - by0))
    place_text(s, tnt, frame, tambrin.MapView(s, frame).screen(*spot), TYPED, "0.25")
    folder = os.path.join(s.cwd, "drawing")
    wizard, _ = tambrin.open_export_wizard(s, tnt, "DXF File", "ei", folder)
    tambrin.finish_export(s, wizard, r"^Export to DXF file successfully\nThe file is " +
                          re.escape(os.path.join(folder, "ei.dxf")) + r"\.$",
           (("push button", "Create Layer-Name File"), ("push button", "Create Color File")))
    dxf = os.path.join(folder, "ei.dxf")
    s.check(os.path.exists(dxf), f"no ei.dxf in {folder}: {os.listdir(folder)}")
    entities = ogr_sql(dxf, "SELECT Layer, Text FROM entities")
    for layer_name, layer, culture in DXF_TEXTS:
        texts = sorted(e["Text"] for e in entities if e.get("Layer") == layer_name)
        on_map = sorted(i["label"] for i in drawn if i["layer"] == layer and i["culture"] == culture and
                        i["visible"] and i["label"])
        s.check(texts == on_map, f"the DXF's {layer_name} {texts}, the map's {on_map}")
    custom = [e["Text"] for e in entities if e.get("Layer") == "CU_CUSTOM_TEXT"]
    s.check(custom == [WRITTEN], f"the DXF writes the user's text {TYPED!r} as {custom}")
    outlines = sum(1 for e in entities if e.get("Layer") == "LB_LB_BOUNDS")
    on_map = sum(1 for i in drawn if i["layer"] == 3 and i["culture"] == 11 and len(i["points"]) >= 2)
    s.check(outlines == on_map, f"the DXF holds {outlines} block outlines, the map drew {on_map}")

    # SMT: the wells' file is written, the culture drawing is not, and the
    # final message says so.
    folder = os.path.join(s.cwd, "smt")
    wizard, _ = tambrin.open_export_wizard(s, tnt, "SMT File", "ei", folder)
    tambrin.finish_export(s, wizard, r"^Files exported successfully\.\nThe SMT culture drawing is not written",
           (("check box", "SMT Well"),))
    s.check(os.listdir(folder), f"the SMT export wrote nothing into {folder}")

    # Twice without a prefix into the type's own folder.
    wizard, own = tambrin.open_export_wizard(s, tnt, "ESRI Shapefile", "")
    tambrin.finish_export(s, wizard, r"^Files exported successfully")
    first = snapshot(own)
    print("the type's own folder:", own)
    s.check("Leases.shp" in first and "leaseBlock.shp" in first, f"the type's folder {own} holds {sorted(first)}")
    wizard, _ = tambrin.open_export_wizard(s, tnt, "ESRI Shapefile", "")
    question = s.expect(QUESTION)
    wizard.find("push button", "Next >").click()
    s.answer_box(question.wait(), "No")
    s.check(wizard.find_now("text", "Choose the prefix of the file name"), "No left the wizard's first page")
    wizard.find("push button", "Cancel").click()
    tnt.window_closed("Export Selection")
    s.check(snapshot(own) == first, "the second export without a prefix changed the first's files")
    export = tambrin.export_over_earlier(s, tnt, "")
    done = s.expect(r"^Files exported successfully")
    export.click()
    s.answer_box(done.wait(timeout=120))
    again = snapshot(own)
    s.check(sorted(again) == sorted(first), f"the export after Yes wrote {sorted(again)}, the first {sorted(first)}")

    # A zoomed view: the last page says what is written.
    tnt.menu("Map", "Zoom Area")
    folder = os.path.join(s.cwd, "zoomed")
    os.makedirs(folder)
    wizard, _ = tambrin.open_export_wizard(s, tnt, "ESRI Shapefile", "ei", folder)
    wizard.find("push button", "Next >").click()
    wizard.find("label", re.compile(r"^Click Export to start exporting data to ESRI Shapefile\.\n"
                                    r"The whole map is exported, not only the part the zoomed view shows\.$"))
    wizard.find("push button", "Cancel").click()
    tnt.window_closed("Export Selection")


harness.run(road)
