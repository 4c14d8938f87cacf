#!/usr/bin/env python3
"""The user's own polyline on the first map, drawn, moved, erased and
brought back with the edit tool bar: New Polyline, OK in the "Polyline
Dialog", three clicks at places taken from the demo database (points of
blocks 41, 43 and 52, by PROJ) and a right-click; Modify Property on the
line and Modify Vertices open the "Vertices Builder", which lists the three
vertices at their X/Y; Move, the line, a right-click and a drag move its
picture by the drag from its first step (the base point) to the release;
Erase takes it off and Undo puts it back.  The line's picture is what the
screenshots gain over the map before it was drawn.  A block's number
(block 41, placed by its outline in the database) erased and brought back
by Undo the same way; Color Fill then fills that block by a click on its
number and a right-click (the block's middle turns to the fill colour),
and a right-click after a click on no block's number says in the log
what Color Fill takes."""

import re

import harness
import tambrin
from harness import wait_until
from PIL import ImageChops

# Points inside blocks (block, fraction east, fraction north of its corner),
# away from the blocks' numbers and centre marks.
PLACES = [("41", 0.3, 0.3), ("43", 0.7, 0.6), ("52", 0.4, 0.8)]
DRAG = (60, 40)


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    projection = corners["projection"]
    points = []
    for block, east, north in PLACES:
        lat0, lat1, lon0, lon1 = map(float, s.sqlite(
            "SELECT min(v.lat), max(v.lat), min(v.lon), max(v.lon) FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
            f"WHERE v.refnum = i.refnum AND i.areacode = '17709' AND i.lbnum = '{block}'")[0])
        points.append((lat0 + north * (lat1 - lat0), lon0 + east * (lon1 - lon0)))
    xys = tambrin.to_xy_all(points, projection)
    view = tambrin.MapView(s, frame)
    pixels = [view.screen(x, y) for x, y in xys]
    area = (view.left, view.top, view.left + view.width - 16, view.top + view.height - 16)
    feet = 1.5 / abs(view.sx)  # a pixel and a half

    def tool(tip):  # a tool the bar has not enabled yet takes no click
        tambrin.edit_tool(s, frame, tip)

    def drawn():  # the box of what the view shows over the map alone
        return ImageChops.difference(plain.crop(area), s.screenshot().convert("RGB").crop(area)).getbbox()

    plain = s.screenshot().convert("RGB")
    tool("New Polyline")
    tnt.window("Polyline Dialog").find("push button", "OK").click()
    tnt.window_closed("Polyline Dialog")
    for p in pixels:
        s.click(*p)
    s.click(*pixels[-1], button=3)
    line = wait_until(drawn, "the polyline drawn", session=s)
    want = (min(p[0] for p in pixels) - area[0], min(p[1] for p in pixels) - area[1],
            max(p[0] for p in pixels) - area[0] + 1, max(p[1] for p in pixels) - area[1] + 1)
    s.check(all(abs(a - b) <= 3 for a, b in zip(line, want)), f"the polyline covers {line}, its clicks {want}")

    # its vertices in the Vertices Builder
    middle = ((pixels[0][0] + pixels[1][0]) // 2, (pixels[0][1] + pixels[1][1]) // 2)
    tool("Modify Property")
    s.click(*middle)
    s.click(*middle, button=3)
    dialog = tnt.window("Polyline Dialog")
    windows = tnt.windows()
    dialog.find("push button", "Modify Vertices").click()
    builder = tnt.new_dialog(windows)
    s.check(builder.name == "Vertices Builder", f"Modify Vertices opened {builder.name!r}")
    listed = [tuple(float(v) for v in re.split(r"\s*,\s*", item.name.strip()))
              for item in builder.find("list").find_all("list item", showing=False)]
    print("vertices:", listed, "PROJ:", xys)
    s.check(len(listed) == len(xys) and all(abs(a[0] - b[0]) <= feet and abs(a[1] - b[1]) <= feet
                                            for a, b in zip(listed, xys)),
            f"the Vertices Builder lists {listed}, the clicks were at {xys} (within {feet:.0f} ft)")
    builder.find("push button", "Exit").click()
    dialog.find("push button", "Cancel").click()
    tnt.window_closed("Polyline Dialog")

    # moved by a drag from a base point
    tool("Move")
    s.click(*middle)
    s.click(*middle, button=3)
    tambrin.drag(s, middle, DRAG)
    # the base point is where the drag's first step is, as the editor takes it
    shift = (DRAG[0] - DRAG[0] // 10, DRAG[1] - DRAG[1] // 10)
    moved = tuple(a + shift[i % 2] for i, a in enumerate(line))
    after = harness.within(lambda: (lambda b: b if b and all(abs(x - y) <= 2 for x, y in zip(b, moved)) else None)(
        drawn()), 20, session=s)
    s.check(after, f"after the drag by {shift} the polyline covers {drawn()}, not {moved}")

    # erased, then back with Undo
    shifted = (middle[0] + shift[0], middle[1] + shift[1])
    tool("Erase")
    s.click(*shifted)
    s.click(*shifted, button=3)
    s.check(harness.within(lambda: drawn() is None, 20, session=s), f"Erase leaves {drawn()} drawn")
    tool("Undo")
    back = harness.within(lambda: drawn() == after, 20, session=s)
    s.check(back, f"after Undo the view shows {drawn()}, not the polyline at {after}")

    # a map item, block 41's number: erased and back
    nw, se = tambrin.block_corners(s, view, projection, "41")
    number = (se[0] - 6, nw[1] + 3)  # the number sits in the block's north-east corner
    plain = s.screenshot().convert("RGB")  # the map with the polyline back; Erase is on again
    s.click(*number)
    s.click(*number, button=3)
    gone = harness.within(drawn, 20, session=s)
    s.check(gone and gone[0] <= number[0] - area[0] + 8 and number[0] - area[0] - 20 <= gone[2],
            f"Erase on block 41's number at {number} changed {gone}")
    tool("Undo")
    s.check(harness.within(lambda: drawn() is None, 20, session=s), f"after Undo block 41's number is not back: {drawn()}")

    # Color Fill: block 41 by its number, in the colour the dialog offers
    start = len(tambrin.log_lines(frame))
    tambrin.color_fill_tool(s, tnt, frame)
    empty = ((nw[0] + se[0]) // 2, (nw[1] + se[1]) // 2 + 10)
    s.click(*empty)
    s.click(*empty, button=3)
    tambrin.wait_log(s, frame, r"^Color Fill fills lease blocks: click the numbers", after=start)
    s.click(*number)
    s.click(*number, button=3)
    colours = harness.within(lambda: tambrin.block_filled(s, nw, se), 20, session=s)
    s.check(colours, f"Color Fill on block 41's number left the block unfilled: {tambrin.block_fill_pixels(s, nw, se)}")


harness.run(road)
