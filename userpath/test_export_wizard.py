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
  well where the database has it;
- a DXF in a second typed folder: the lease, block, concession and
  pipeline labels are the map's, text for text, and a block outline for
  each the map drew;
- SMT files: the wells' file is written, and the final message says that
  the culture drawing is not;
- the same shapefiles without a prefix into the type's own folder, twice:
  the second export asks before it writes over the first; No keeps the
  first export's files as they were, Yes replaces them."""

import glob
import hashlib
import os
import re
import subprocess

import harness
import tambrin
from harness import Failure, wait_until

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


def choose_type(s, wizard, name):
    """The file type chosen from the wizard's drop-down list, by typing its
    name in the list opened."""
    if wizard.find_now("combo box", name):
        return
    wizard.find("combo box").click()
    s.type(name)
    s.key("Return")
    wait_until(lambda: wizard.find_now("combo box", name), f"the wizard to show {name}", session=s)


def open_wizard(s, tnt, kind, prefix, folder=None):
    """File > Export...: the type, the folder typed in the picker (None:
    the type's own folder, as shown), the prefix.  The wizard and the
    folder it shows."""
    before = tnt.windows()
    tnt.menu("File", "Export...")
    wizard = tnt.new_dialog(before)
    s.check(wizard.name == "Export Selection", f"the wizard's window is {wizard.name!r}")
    choose_type(s, wizard, kind)
    shown = wizard.find("text", "Choose the directory")
    if folder:
        before = tnt.windows()
        wizard.find("push button", "...").click()
        picker = tnt.new_dialog(before)
        s.check(picker.name == "Choose Folder", f"the folder picker is {picker.name!r}")
        picker.find("text", "Folder:").type(folder)
        picker.find("push button", "Open").click()
        tnt.window_closed(picker.name)
        wait_until(lambda: shown.text.rstrip("/") == folder, f"the wizard to show the folder {folder}", session=s)
    wizard.find("text", "Choose the prefix of the file name").type(prefix)
    if not prefix:
        s.key("BackSpace")
    return wizard, shown.text.rstrip("/")


def finish(s, wizard, done, pages=()):
    """Next through the format pages (each known by a widget of its own:
    role and name), Next to the last page, Export, and the final box
    answered."""
    next_button = wizard.find("push button", "Next >")  # the sheet's own, on every page
    x, y, _, _ = wizard.extents

    def press_next():
        # The pointer leaves the button first: a move to where it already is
        # waits long for a motion that never comes.
        s.xdotool("mousemove", str(x + 20), str(y + 20))
        next_button.click()
    for role, name in pages:
        press_next()
        wizard.find(role, name)
    press_next()
    export = wizard.find("push button", "Export")
    wait_until(lambda: export.enabled, "Export to be offered", session=s)
    final = s.expect(done)
    export.click()
    s.answer_box(final.wait(timeout=120))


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
    wizard, _ = open_wizard(s, tnt, "ESRI Shapefile", "ei", folder)
    finish(s, wizard, r"^Files exported successfully")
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

    # The DXF into another typed folder.
    folder = os.path.join(s.cwd, "drawing")
    wizard, _ = open_wizard(s, tnt, "DXF File", "ei", folder)
    finish(s, wizard, r"^Export to DXF file successfully",
           (("push button", "Create Layer-Name File"), ("push button", "Create Color File")))
    dxf = os.path.join(folder, "ei.dxf")
    s.check(os.path.exists(dxf), f"no ei.dxf in {folder}: {os.listdir(folder)}")
    entities = ogr_sql(dxf, "SELECT Layer, Text FROM entities")
    for layer_name, layer, culture in DXF_TEXTS:
        texts = sorted(e["Text"] for e in entities if e.get("Layer") == layer_name)
        on_map = sorted(i["label"] for i in drawn if i["layer"] == layer and i["culture"] == culture and
                        i["visible"] and i["label"])
        s.check(texts == on_map, f"the DXF's {layer_name} {texts}, the map's {on_map}")
    outlines = sum(1 for e in entities if e.get("Layer") == "LB_LB_BOUNDS")
    on_map = sum(1 for i in drawn if i["layer"] == 3 and i["culture"] == 11 and len(i["points"]) >= 2)
    s.check(outlines == on_map, f"the DXF holds {outlines} block outlines, the map drew {on_map}")

    # SMT: the wells' file is written, the culture drawing is not, and the
    # final message says so.
    folder = os.path.join(s.cwd, "smt")
    wizard, _ = open_wizard(s, tnt, "SMT File", "ei", folder)
    finish(s, wizard, r"^Files exported successfully\.\nThe SMT culture drawing is not written",
           (("check box", "SMT Well"),))
    s.check(os.listdir(folder), f"the SMT export wrote nothing into {folder}")

    # Twice without a prefix into the type's own folder.
    wizard, own = open_wizard(s, tnt, "ESRI Shapefile", "")
    finish(s, wizard, r"^Files exported successfully")
    first = snapshot(own)
    print("the type's own folder:", own)
    s.check("Leases.shp" in first and "leaseBlock.shp" in first, f"the type's folder {own} holds {sorted(first)}")
    wizard, _ = open_wizard(s, tnt, "ESRI Shapefile", "")
    question = s.expect(QUESTION)
    wizard.find("push button", "Next >").click()
    s.answer_box(question.wait(), "No")
    s.check(wizard.find_now("text", "Choose the prefix of the file name"), "No left the wizard's first page")
    wizard.find("push button", "Cancel").click()
    tnt.window_closed("Export Selection")
    s.check(snapshot(own) == first, "the second export without a prefix changed the first's files")
    wizard, _ = open_wizard(s, tnt, "ESRI Shapefile", "")
    question = s.expect(QUESTION)
    wizard.find("push button", "Next >").click()
    s.answer_box(question.wait(), "Yes")
    export = wizard.find("push button", "Export")
    wait_until(lambda: export.enabled, "Export to be offered", session=s)
    done = s.expect(r"^Files exported successfully")
    export.click()
    s.answer_box(done.wait(timeout=120))
    again = snapshot(own)
    s.check(sorted(again) == sorted(first), f"the export after Yes wrote {sorted(again)}, the first {sorted(first)}")


harness.run(road)
