#!/usr/bin/env python3
"""A layer sheet change and rebuild: on the first map, the tree's Lease
Blocks > Configure... sheet gets Color Fill ticked; after OK and Map >
Rebuild... the blocks are filled on the screen (pixels inside the blocks,
found from their outlines in the database, were the map's black before and
are one fill colour after the rebuild)."""

import collections

import harness
import tambrin
from harness import wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    probes = block_probes(s, corners)

    before = sample(s, frame, corners, probes)
    black = sum(1 for c in before if c == (0, 0, 0))
    print(f"{black} of {len(before)} block interiors are black before")
    s.check(black >= 0.8 * len(before), f"only {black} of {len(before)} block interiors are black before the change")

    tree = frame.find("tree")
    tree.find("table cell", "Lease Blocks", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # the popup's Configure... (below On, which is off, and Off)
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Lease Blocks", f"Configure... opened {sheet.name!r}, not the Lease Blocks sheet")
    tambrin.tick_and_ok(s, tnt, sheet, "Color Fill")

    ask = s.expect(r"^Are you sure you would like to rebuild this map\?")
    tnt.menu("Map", "Rebuild...")
    s.answer_box(ask.wait(), "Yes")

    def filled():
        after = sample(s, frame, corners, probes)
        colours = collections.Counter(c for c in after if c != (0, 0, 0))
        colour, count = colours.most_common(1)[0] if colours else (None, 0)
        print(f"{count} of {len(after)} block interiors are {colour}")
        return count >= 0.8 * len(after)
    wait_until(filled, "the blocks filled on the rebuilt map", session=s, interval=1)


def block_probes(s, corners):
    """A point inside each block of the area, a third of the way in from its
    south-east corner, away from its number, centre mark and outline."""
    rows = s.sqlite("SELECT v.refnum, min(v.lat), max(v.lat), min(v.lon), max(v.lon) "
                    "FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
                    "WHERE v.refnum = i.refnum AND i.areacode = '17709' GROUP BY v.refnum")
    points = [(float(south) + (float(north) - float(south)) / 3, float(east) - (float(east) - float(west)) / 3)
              for _, south, north, west, east in rows]
    return tambrin.to_xy_all(points, corners["projection"])


def sample(s, frame, corners, probes):
    """The colour of the screen at each probe on the map (as the map lies now)."""
    view = tambrin.MapView(s, frame)
    s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))  # the pointer off the map
    image = s.screenshot().convert("RGB")
    out = []
    for x, y in probes:
        px, py = view.screen(x, y)
        if view.left <= px < view.left + view.width and view.top <= py < view.top + view.height:
            out.append(image.getpixel((px, py)))
    if len(out) < 10:
        raise harness.Failure(f"only {len(out)} blocks of the area lie in the map's view")
    return out


harness.run(road)
