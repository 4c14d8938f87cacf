#!/usr/bin/env python3
"""Zoom In and the scrolls of a zoomed map: on the first map, Map > Zoom In
and one click zooms about block 35 (the scroll bars come on); a notch of
the mouse wheel down over the map moves the picture up, and a click on the
horizontal bar's right arrow moves it left.  Each move is measured on the
screenshots: the picture after is the one before, shifted, with nothing
else changed (the shift that matches the overlap)."""

import harness
import tambrin
from harness import wait_until

# The mean grey difference of the overlap of a pure shift: a few pixels of
# the redraw at the edges, far below that of two unrelated pictures.
SAME = 2.0


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    view = tambrin.MapView(s, frame)
    box = (view.left, view.top, view.left + view.width - 16, view.top + view.height - 16)  # less the bars
    bars = frame.find_all("scroll bar")
    s.check(bars and not any(b.enabled for b in bars), "the scroll bars are on before a zoom")

    lat, lon = map(float, s.sqlite(
        "SELECT avg(v.lat), avg(v.lon) FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i WHERE v.refnum = i.refnum "
        "AND i.areacode = '17709' AND i.lbnum = '35'")[0])
    tnt.menu("Map", "Zoom In")
    s.click(*view.screen_of_lat_lon(lat, lon, corners["projection"]))
    wait_until(lambda: all(b.enabled for b in frame.find_all("scroll bar")), "the scroll bars of the zoomed map",
               session=s)
    zoomed = tambrin.MapView(s, frame)
    s.check(abs(zoomed.sx) > abs(view.sx) * 1.5, f"Zoom In: {abs(zoomed.sx):.6f} pixels a foot, "
            f"before {abs(view.sx):.6f}")

    def moved(what, act, axis, sign):
        before = s.screenshot()
        act()
        # the shift once the picture has changed and settled
        shift = wait_until(lambda: (lambda r: r if r[0] != 0 and r[1] < SAME else None)(
            tambrin.picture_shift(before, s.screenshot(), box, axis)), f"the picture to move on {what}",
            timeout=20, session=s)
        print(what, "moved the picture", shift)
        size = box[3] - box[1] if axis == "y" else box[2] - box[0]
        s.check(shift[0] * sign > size // 20, f"{what} moved the picture by {shift[0]} pixels along {axis}")

    s.xdotool("mousemove", "--sync", str((box[0] + box[2]) // 2), str((box[1] + box[3]) // 2))
    moved("the wheel down", lambda: s.xdotool("click", "5"), "y", -1)
    bar = next(b for b in frame.find_all("scroll bar") if b.extents[2] > b.extents[3])
    x, y, w, h = bar.extents
    moved("the horizontal bar's right arrow", lambda: s.click(x + w - 5, y + h // 2), "x", -1)


harness.run(road)
