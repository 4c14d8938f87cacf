#!/usr/bin/env python3
"""Tools > Check Coordinate and Check Distance on the first map, as a user
tries them.  The log says what to do on the map; a user projection chosen
before any click shows no point; a click on the map shows the point as the
status bar's X/Y in the map's projection, and as the latitude/longitude PROJ
(cs2cs) gives for it; another user projection shows the X/Y cs2cs gives in
that projection; typing into the latitude box changes nothing.  With Check
Distance in use, closing Check Coordinate leaves the clicks measuring: a
drag on the map shows its two ends as the status bar's X/Y, their
latitudes/longitudes as cs2cs gives them, and the distance between them,
not a pick."""

import re
import subprocess

import harness
import tambrin
from harness import wait_until

MAP_EPSG = tambrin.PROJECTIONS["3"]     # NAD27 Louisiana South, the map's
USER_EPSG = tambrin.PROJECTIONS["1"]    # NAD27 Texas South Central
DEGREES = 2e-6                          # the read-out's six decimals
FEET = 0.02                             # its two decimals


def cs2cs(source, target, x, y):
    r = subprocess.run(["cs2cs", "-f", "%.9f", source, target], input=f"{x} {y}\n", capture_output=True,
                       text=True, check=True)
    a, b = r.stdout.split()[:2]
    return float(a), float(b)


def choose(s, combo, text):
    """The entry of a drop-down list whose text starts with `text`."""
    combo.click()
    entry = wait_until(lambda: next((i for i in combo.find_all("list item", showing=False)
                                     if i.name.startswith(text) and i.showing), None),
                       f"the entry {text!r} of the list", session=s)
    entry.click()
    wait_until(lambda: combo.name.startswith(text), f"{text!r} chosen", session=s)


def boxes(dialog):
    """The dialog's text boxes by their label, and the degree boxes in the
    order of the rows (each row's first box)."""
    texts = dialog.find_all("text")
    named = {t.name: t for t in texts if t.name}
    rows = {}
    for t in texts:
        x, y, w, h = t.extents
        rows.setdefault(y, []).append(t)
    return named, [sorted(row, key=lambda t: t.extents[0])[0] for y, row in sorted(rows.items())]


def number(box):
    return float(box.text) if box.text.strip() else None


def road(s):
    tnt = s.start_tambrin()
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    s.check(corners["projection"] == "3", f"the first map is in projection {corners['projection']}")
    view = tambrin.MapView(s, frame)
    before = len(tambrin.log_lines(frame))

    tnt.menu("Tools", "Check Coordinate...")
    coord = tnt.window("Coordinate and Projection")
    tambrin.wait_log(s, frame, r"^Click on the map: the Coordinate and Projection window shows", after=before)
    combos = coord.find_all("combo box")
    projection = next(c for c in combos if re.match(r"\d+ ", c.name))
    choose(s, next(c for c in combos if c.name in ("d/m/s", "degree.degree")), "degree.degree")

    # a projection chosen before any click shows no point
    choose(s, projection, "1 ")
    named, rows = boxes(coord)
    shown = (named["x Coordinate"].text, named["y Coordinate"].text)
    s.check(shown == ("", ""), f"with no point clicked, user projection 1 shows x={shown[0]}, y={shown[1]}")
    choose(s, projection, "3 ")

    # a click: the status bar's X/Y, and its latitude/longitude by PROJ
    # points below the read-outs, which open over the middle of the map
    px, py = view.left + view.width // 3, view.top + 17 * view.height // 20
    x, y = view.pointer_xy(px, py)
    s.click(px, py)
    named, rows = boxes(coord)
    wait_until(lambda: named["x Coordinate"].text, "the clicked point's x", session=s)
    lat_box, lon_box = rows[-2], rows[-1]
    lat, lon = cs2cs(MAP_EPSG, "EPSG:4267", x, y)
    got = (number(named["x Coordinate"]), number(named["y Coordinate"]), number(lat_box), number(lon_box))
    print(f"clicked: status X/Y {x} {y}, read-out {got}, cs2cs {lat:.6f} {lon:.6f}")
    s.check(abs(got[0] - x) <= FEET and abs(got[1] - y) <= FEET,
            f"the read-out shows x={got[0]}, y={got[1]} for the point the status bar gives as {x}, {y}")
    s.check(got[2] is not None and abs(got[2] - lat) <= DEGREES and abs(got[3] - lon) <= DEGREES,
            f"the read-out shows {got[2]}, {got[3]}; cs2cs {MAP_EPSG} gives {lat:.6f}, {lon:.6f}")

    # the same point in user projection 1, as cs2cs has it
    choose(s, projection, "1 ")
    ux, uy = cs2cs("EPSG:4267", USER_EPSG, lat, lon)
    wait_until(lambda: number(named["x Coordinate"]) != got[0], "the x of user projection 1", session=s)
    mine = (number(named["x Coordinate"]), number(named["y Coordinate"]))
    print(f"user projection 1: read-out {mine}, cs2cs {USER_EPSG} {ux:.2f} {uy:.2f}")
    s.check(abs(mine[0] - ux) <= 0.1 and abs(mine[1] - uy) <= 0.1,
            f"user projection 1 shows {mine}; cs2cs {USER_EPSG} gives {ux:.2f}, {uy:.2f}")

    # the read-out takes no typing
    latitude = lat_box.text
    lat_box.type("28")
    s.key("Tab")
    s.check(harness.within(lambda: lat_box.text != latitude, 2, session=s) is None,
            f"typing 28 into the latitude box made it {lat_box.text}")

    # Check Distance in use; Check Coordinate closed: a drag measures
    before = len(tambrin.log_lines(frame))
    tnt.menu("Tools", "Check Distance...")
    distance = tnt.window("Check Distance")
    tambrin.wait_log(s, frame, r"^Press the left button on the map at the start point", after=before)
    close_window(s, "Coordinate and Projection")
    tnt.window_closed("Coordinate and Projection")
    p0 = (view.left + view.width // 4, view.top + 17 * view.height // 20)
    p1 = (view.left + 3 * view.width // 5, view.top + 9 * view.height // 10)
    x1, y1 = view.pointer_xy(*p1)
    x0, y0 = view.pointer_xy(*p0)
    windows = {w.name for w in tnt.windows()}
    s.xdotool("mousedown", "1")
    for k in range(1, 9):
        s.xdotool("mousemove", "--sync", str(p0[0] + (p1[0] - p0[0]) * k // 8), str(p0[1] + (p1[1] - p0[1]) * k // 8))
    s.xdotool("mouseup", "1")
    named, rows = boxes(distance)
    wait_until(lambda: named["Distance"].text, "the distance of the drag", session=s)
    s.check({w.name for w in tnt.windows()} == windows, "the drag opened a window: it was taken as a pick")
    ends = [number(named[k]) for k in ("Start Point  X", "Start Point Y", "End Point X", "End Point Y")]
    print(f"dragged: status {x0} {y0} to {x1} {y1}, read-out {ends}, distance {named['Distance'].text}")
    s.check(all(abs(a - b) <= FEET for a, b in zip(ends, (x0, y0, x1, y1))),
            f"the drag's ends read {ends}, the status bar gave {x0}, {y0} and {x1}, {y1}")
    s.check(abs(number(named["Distance"]) - ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5) <= FEET,
            f"the distance reads {named['Distance'].text} for ends {x0}, {y0} and {x1}, {y1}")
    # the latitudes/longitudes of the ends, d/m/s, against cs2cs
    for (ex, ey), (lat_row, lon_row) in zip(((x0, y0), (x1, y1)), ((0, 1), (2, 3))):
        lat, lon = cs2cs(MAP_EPSG, "EPSG:4267", ex, ey)
        shown = [dms(distance, rows[-4 + lat_row]), dms(distance, rows[-4 + lon_row])]
        s.check(abs(shown[0] - lat) <= 1e-5 and abs(shown[1] - lon) <= 1e-5,
                f"an end's latitude/longitude read {shown}; cs2cs gives {lat:.6f}, {lon:.6f}")


def dms(dialog, degree_box):
    """The angle of a row of degree, minute and second boxes."""
    y = degree_box.extents[1]
    row = sorted((t for t in dialog.find_all("text") if t.extents[1] == y), key=lambda t: t.extents[0])
    d, m, sec = (float(t.text) for t in row[:3])
    sign = -1 if row[0].text.strip().startswith("-") else 1
    return sign * (abs(d) + m / 60 + sec / 3600)


def close_window(s, title):
    """Escape on the window titled `title`, brought to the front."""
    s.activate(title)
    s.key("Escape")


harness.run(road)
