#!/usr/bin/env python3
"""The water depth's contour intervals changed as a user changes them: on
the first map, the tree's Water Depth > On and Map > Rebuild... draw the
contours; its Configure... sheet opens with the first depth range chosen and
its Contour Interval and Annotate Interval boxes taking typing; 5 in both,
OK and Map > Rebuild... draw the contours every 5 feet.  Each time the map
is exported to shapefiles, and the contour levels ogrinfo reads from
waterDepth.shp are the multiples of the interval between the shallowest and
the deepest grid depth sqlite3 finds over the map's box (metres, in feet)."""

import os
import re
import subprocess

import harness
import tambrin
from harness import wait_until

FEET_PER_METRE = 1 / 0.3048
# The grid is queried one spacing (30 seconds) beyond the map's box: a depth
# of that margin may give a contour or not.
MARGIN = 2 * 30 / 3600.0


def road(s):
    tnt = s.start_tambrin()
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    south, north, west, east = tambrin.lat_lon_box(corners)

    tambrin.layer_menu(s, frame, "Water Depth", ["Down", "Return"])  # On, the first entry of a layer that is off
    tambrin.rebuild_map(s, tnt, frame, "Water Depth")
    check_levels(s, exported_levels(s, tnt, "every20"), 20, (south, north, west, east))

    windows = tnt.windows()
    tambrin.layer_menu(s, frame, "Water Depth", ["Down", "Down", "Return"])  # below Off, which is greyed: Configure...
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Water Depth", f"Configure... opened {sheet.name!r}, not the Water Depth sheet")
    first = sheet.find("list item", re.compile(r"^0 To 100 Ft$"))
    s.check(first.has_state("selected"), "the sheet opens without its first depth range chosen")
    for label in ("Contour Interval", "Annotate Interval"):
        box = sheet.find("text", label)
        s.check(box.enabled, f"the {label} box of the chosen range is greyed")
        box.type("5")
        s.key("Tab")
        wait_until(lambda: box.text == "5", f"the {label} box to show 5", session=s)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Water Depth")

    tambrin.rebuild_map(s, tnt, frame, "Water Depth")
    check_levels(s, exported_levels(s, tnt, "every5"), 5, (south, north, west, east))


def exported_levels(s, tnt, name):
    """The depths of the contours of the map exported as shapefiles."""
    folder = os.path.join(s.cwd, name)
    tambrin.export_shapefiles(s, tnt, folder, name)
    path = os.path.join(folder, "waterDepth.shp")
    s.check(os.path.isfile(path), f"no waterDepth.shp among {sorted(os.listdir(folder))}")
    dumped = subprocess.run(["ogrinfo", "-ro", "-al", path], capture_output=True, text=True, check=True).stdout
    return {float(v) for v in re.findall(r"^\s*Name \(String\) = (\S+)", dumped, re.M)}


def check_levels(s, levels, interval, box):
    """Every multiple of the interval strictly between the grid's depths over
    the map's box is a contour, and no contour lies outside those of the box
    and its margin."""
    def depths(margin):
        south, north, west, east = box
        rows = s.sqlite("SELECT min(depth), max(depth) FROM GULF_MEXICO_WDV "
                        f"WHERE lat BETWEEN {(south - margin) * 3600} AND {(north + margin) * 3600} "
                        f"AND lon BETWEEN {(west - margin) * 3600} AND {(east + margin) * 3600}")
        return float(rows[0][0]) * FEET_PER_METRE, float(rows[0][1]) * FEET_PER_METRE

    def multiples(low, high):  # of the first range, 0 to 100 feet
        return {float(k * interval) for k in range(0, 100 // interval + 1) if low < k * interval < high}
    needed = multiples(*depths(0.0))
    allowed = multiples(*depths(MARGIN))
    print(f"every {interval} ft: the contours {sorted(levels)}, sqlite3 {sorted(needed)}..{sorted(allowed)}")
    s.check(needed and needed <= levels <= allowed,
            f"every {interval} ft: the map's contours are {sorted(levels)}, sqlite3's depths give {sorted(needed)}"
            f" (up to {sorted(allowed)} with the margin)")


harness.run(road)
