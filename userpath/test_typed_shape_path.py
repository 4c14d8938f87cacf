#!/usr/bin/env python3
"""A shapefile path typed into the External Data shape sheet is drawn: a
line made by ogr2ogr across the first map, its path typed into the Shape
layer's Configure... "Shape File" box, OK, the layer On and Map >
Rebuild...; the screen along the line (its ends taken to the map's X/Y by
PROJ) was the map's black before and is drawn after.  A path to no file is
said, naming the box, and the box keeps what it had.  Then a file of named
points (ogr2ogr; their places as ogrinfo reads them) typed in the same box:
the log counts its records, and each point is drawn as a symbol where the
map was black; the point page shows the symbol's size, and with the names
made higher there, each name is drawn below its point."""

import os
import re
import subprocess

import harness
import tambrin

# The line's ends, longitude/latitude (a shapefile without a projection
# holds them so).
ENDS = [(-91.30, 28.95), (-90.95, 29.25)]
# Named points away from the line.
POINTS = [("ALPHA", -91.25, 29.15), ("BETA", -91.0, 28.97)]


def road(s):
    tnt = s.start_tambrin()
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    folder = os.path.join(s.cwd, "shapes")
    os.makedirs(folder)
    source = os.path.join(folder, "cross.geojson")
    with open(source, "w") as f:
        f.write('{"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"NAME": "CROSS"}, '
                '"geometry": {"type": "LineString", "coordinates": %s}}]}' % [list(e) for e in ENDS])
    shp = os.path.join(folder, "cross.shp")
    subprocess.run(["ogr2ogr", "-f", "ESRI Shapefile", shp, source], check=True, capture_output=True)

    probes = line_probes(corners["projection"])
    before = sample(s, frame, probes)
    blank = s.screenshot().convert("RGB")

    tree = frame.find("tree")
    tree.find("table cell", "External Data", within_tables=True).click()
    s.key("Right")  # the group opened
    tree.find("table cell", "Shape", within_tables=True)

    # a path to no file: said, and the box keeps what it had
    missing = os.path.join(folder, "none.shp")
    sheet = shape_sheet(s, tnt, frame)
    box = sheet.find("text", "Shape File")
    kept = box.text
    box.type(missing)
    said = s.expect(r'^Shape File: "' + missing.replace(".", r"\.") + r'" is no file that can be read')
    sheet.find("push button", "OK").click()
    s.answer_box(said.wait(), "OK")
    tnt.window_closed("Shape")

    sheet = shape_sheet(s, tnt, frame)
    box = sheet.find("text", "Shape File")
    s.check(box.text == kept, f"the box shows {box.text!r} after a path to no file, not {kept!r}")
    box.type(shp)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Shape")

    tambrin.layer_menu(s, frame, "Shape", ["Down", "Return"])  # On
    tambrin.rebuild_map(s, tnt, frame, "Concessions")

    def drawn():
        after = sample(s, frame, probes)
        changed = [i for i, (a, b) in enumerate(zip(before, after)) if a == (0, 0, 0) and b != (0, 0, 0)]
        black = sum(1 for a in before if a == (0, 0, 0))
        print(f"{len(changed)} of the {black} black points along the line are drawn")
        return black >= 20 and len(changed) >= 0.8 * black
    harness.wait_until(drawn, "the typed shapefile's line drawn", session=s, interval=1)

    # named points: their count in the log, each a symbol with its name below
    source = os.path.join(folder, "named.geojson")
    with open(source, "w") as f:
        f.write('{"type": "FeatureCollection", "features": [%s]}' % ", ".join(
            '{"type": "Feature", "properties": {"NAME": "%s"}, "geometry": {"type": "Point", "coordinates": [%s, %s]}}'
            % p for p in POINTS))
    named = os.path.join(folder, "named.shp")
    subprocess.run(["ogr2ogr", "-f", "ESRI Shapefile", named, source], check=True, capture_output=True)
    places = ogr_points(named)
    s.check(sorted(places) == sorted((n, lon, lat) for n, lon, lat in POINTS), f"ogrinfo reads {places}")
    sheet = shape_sheet(s, tnt, frame)
    sheet.find("text", "Shape File").type(named)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Shape")
    start = tambrin.rebuild_map(s, tnt, frame, "Concessions")
    tambrin.wait_log(s, frame, r"^Shape - Retrieving 2 Record\(s\) of named\.shp", after=start)

    view = tambrin.MapView(s, frame)
    xy = tambrin.to_xy_all([(lat, lon) for _, lon, lat in places], corners["projection"])

    def counts():
        s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))
        image = s.screenshot().convert("RGB")
        out = []
        for (name, _, _), (x, y) in zip(places, xy):
            px, py = view.screen(x, y)
            symbol = newly_drawn(blank, image, px - 6, py - 6, px + 6, py + 6)
            label = newly_drawn(blank, image, px - 40, py + 4, px + 40, py + 40)
            print(f"{name}: {symbol} pixels of its symbol, {label} below it")
            out.append((symbol, label))
        return out
    # a symbol, not the dot of a pixel or two
    harness.wait_until(lambda: all(symbol >= 6 for symbol, _ in counts()), "the points drawn as symbols", session=s,
                       interval=1)

    # the names, a tenth of an inch of paper at first, a few screen pixels
    # over the whole map: made half an inch high on the point page
    sheet = shape_sheet(s, tnt, frame)
    sheet.find("page tab", "Shape Point").click()
    size = sheet.find("text", "Size (In.):")
    s.check(float(size.text) == 0.1, f"the point page shows the symbol size {size.text!r}, not 0.1")
    sheet.find("text", "Height (In.):").type("0.5")
    sheet.find("push button", "OK").click()
    tnt.window_closed("Shape")
    tambrin.rebuild_map(s, tnt, frame, "Concessions")
    harness.wait_until(lambda: all(symbol >= 6 and label >= 15 for symbol, label in counts()),
                       "the points' names drawn below them", session=s, interval=1)

def ogr_points(shp):
    """(NAME, longitude, latitude) of each point, as ogrinfo reads them."""
    out = subprocess.run(["ogrinfo", "-al", "-q", shp], check=True, capture_output=True, text=True).stdout
    names = re.findall(r"NAME \(String\) = (\S+)", out)
    coords = re.findall(r"POINT \((\S+) (\S+)\)", out)
    return [(n, float(x), float(y)) for n, (x, y) in zip(names, coords)]


def newly_drawn(before, after, left, top, right, bottom):
    """Pixels of the box that were the map's black and are drawn now."""
    return sum(1 for x in range(left, right + 1) for y in range(top, bottom + 1)
               if before.getpixel((x, y)) == (0, 0, 0) and after.getpixel((x, y)) != (0, 0, 0))


def shape_sheet(s, tnt, frame):
    windows = tnt.windows()
    tambrin.layer_menu(s, frame, "Shape", ["Down", "Down", "Return"])  # Configure..., below On or Off
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Shape", f"Configure... opened {sheet.name!r}, not the Shape sheet")
    return sheet


def line_probes(projection):
    """Points along the line, in the map's X/Y: the ends by PROJ, and the
    straight line between them (the layer draws the segment in X/Y)."""
    (x0, y0), (x1, y1) = tambrin.to_xy_all([(lat, lon) for lon, lat in ENDS], projection)
    return [(x0 + (x1 - x0) * k / 60, y0 + (y1 - y0) * k / 60) for k in range(3, 58)]


def sample(s, frame, probes):
    """The colour at each probe: black when the pixel and its neighbours are
    black, else the first other colour among them."""
    view = tambrin.MapView(s, frame)
    s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))  # the pointer off the map
    image = s.screenshot().convert("RGB")
    out = []
    for x, y in probes:
        px, py = view.screen(x, y)
        around = [image.getpixel((px + dx, py + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        out.append(next((c for c in around if c != (0, 0, 0)), (0, 0, 0)))
    return out


harness.run(road)
