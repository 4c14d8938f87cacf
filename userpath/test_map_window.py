#!/usr/bin/env python3
"""The map window as a user sizes and zooms it, and the way out of it: on
the first map, Map > Zoom Area enlarges the middle three fifths of the view
and Zoom In with a drag zooms to the dragged box (both read from the status
bar's X=/Y= under the pointer, Zoom Out between them); restored from
maximised and resized to 1100x750, the map still fills the view (the
picture's drawn box lies in the middle of the view, its margins equal, and
takes three quarters of its width or height); a well picked opens its "Wells" report with its tabs'
grid under the master grid, several rows high; with that window minimised,
File > Exit ends the program."""

import harness
import tambrin
from harness import Failure, wait_until


def drawn_box(s, view):
    """The box (left, top, right, bottom) of what is drawn in the map view,
    less its scroll bars."""
    image = s.screenshot().convert("L")
    box = (view.left, view.top, view.left + view.width - 16, view.top + view.height - 16)
    found = image.crop(box).point(lambda v: 255 if v > 40 else 0).getbbox()
    if not found:
        return None
    return box[0] + found[0], box[1] + found[1], box[0] + found[2], box[1] + found[3]


def span(view):
    """The map X/Y at the view's top-left and bottom-right corners (less
    the scroll bars), by its pixel-to-map transform."""
    (px, py), (x0, y0) = view.origin

    def at(qx, qy):
        return x0 + (qx - px) / view.sx, y0 + (qy - py) / view.sy
    return at(view.left, view.top), at(view.left + view.width - 16, view.top + view.height - 16)


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    whole = tambrin.MapView(s, frame)
    centre = (whole.left + whole.width // 2, whole.top + whole.height // 2)
    middle = whole.pointer_xy(*centre)

    # Zoom Area: the middle three fifths of the view fill it
    tnt.menu("Map", "Zoom Area")
    area = wait_until(lambda: (lambda v: v if abs(v.sx) > abs(whole.sx) * 1.3 else None)(tambrin.MapView(s, frame)),
                      "the map zoomed by Zoom Area", session=s)
    ratio = area.sx / whole.sx
    after = area.pointer_xy(*centre)
    print(f"Zoom Area: {ratio:.3f} times the pixels a foot, the middle {middle} -> {after}")
    s.check(abs(ratio - 1 / 0.6) < 0.05, f"Zoom Area enlarged the map {ratio:.3f} times, not 1/0.6")
    s.check(abs(after[0] - middle[0]) < 3 / abs(whole.sx) and abs(after[1] - middle[1]) < 3 / abs(whole.sx),
            f"Zoom Area moved the middle of the view from {middle} to {after}")
    tnt.menu("Map", "Zoom Out")
    wait_until(lambda: abs(tambrin.MapView(s, frame).sx / whole.sx - 1) < 0.01, "Zoom Out back to the whole map",
               session=s)

    # Zoom In and a drag: the dragged box fills the view
    x0, y0 = whole.left + whole.width // 3, whole.top + whole.height // 3
    x1, y1 = x0 + whole.width // 4, y0 + whole.height // 5
    box_from, box_to = whole.pointer_xy(x0, y0), whole.pointer_xy(x1, y1)
    tnt.menu("Map", "Zoom In")
    s.xdotool("mousemove", "--sync", str(x0), str(y0))
    s.xdotool("mousedown", "1")
    for i in range(1, 11):
        s.xdotool("mousemove", "--sync", str(x0 + (x1 - x0) * i // 10), str(y0 + (y1 - y0) * i // 10))
    s.xdotool("mouseup", "1")
    zoomed = wait_until(lambda: (lambda v: v if abs(v.sx) > abs(whole.sx) * 1.5 else None)(tambrin.MapView(s, frame)),
                        "the map zoomed to the dragged box", session=s)
    (vx0, vy0), (vx1, vy1) = span(zoomed)
    (bx0, by0), (bx1, by1) = box_from, box_to
    feet = 3 / abs(zoomed.sx)
    inside = vx0 - feet <= bx0 and bx1 <= vx1 + feet and vy1 - feet <= by1 and by0 <= vy0 + feet
    wide = (bx1 - bx0) / (vx1 - vx0)
    high = (by0 - by1) / (vy0 - vy1)
    print(f"the box {box_from}-{box_to}, the view {vx0, vy0}-{vx1, vy1}: {wide:.2f} of its width, "
          f"{high:.2f} of its height")
    s.check(inside and max(wide, high) > 0.9,
            f"after a drag over {box_from}-{box_to} the view shows {vx0, vy0}-{vx1, vy1}")
    tnt.menu("Map", "Zoom Out")
    wait_until(lambda: abs(tambrin.MapView(s, frame).sx / whole.sx - 1) < 0.01, "Zoom Out back to the whole map",
               session=s)

    # restored and resized, the map fits the view
    s.click(whole.left + whole.width // 2, 8, double=True)  # the title bar: maximised no more
    s.resize_window(frame.name, 1100, 750, 40, 30)
    wait_until(lambda: frame.extents[2] <= 1110, "the window at 1100x750", session=s)
    view = tambrin.MapView(s, frame)

    def fits():  # whole, in the middle, filling the view but for its border
        box = drawn_box(s, view)
        if not box:
            return None
        width, height = view.width - 16, view.height - 16
        left, top = box[0] - view.left, box[1] - view.top
        right, bottom = view.left + width - box[2], view.top + height - box[3]
        middle = abs(left - right) <= 8 and abs(top - bottom) <= 8
        filled = max((box[2] - box[0]) / width, (box[3] - box[1]) / height) > 0.75
        return (left, top, right, bottom) if middle and filled and min(left, top, right, bottom) >= 0 else None
    margins = harness.within(fits, 20, session=s)
    s.check(margins, f"after the resize the map is drawn at {drawn_box(s, view)} in the view at "
            f"{view.left, view.top} {view.width}x{view.height}")
    print("margins after the resize:", margins)

    # a well's report: the tabs' grid several rows high
    south, north, west, east = tambrin.lat_lon_box(corners)
    wells = s.sqlite(
        "SELECT l.surf_lat, l.surf_long FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l "
        f"WHERE h.refnum = l.refnum AND l.surf_lat BETWEEN {south} AND {north} "
        f"AND l.surf_long BETWEEN {west} AND {east} ORDER BY h.well_id")
    if not wells:
        raise Failure("the demo database has no well on the first map")
    frame.find("check box", description="Pick One").click()
    s.click(*view.screen_of_lat_lon(float(wells[0][0]), float(wells[0][1]), corners["projection"]))
    report = tnt.window("Wells")
    grids = wait_until(lambda: (lambda g: g if len(g) >= 2 else None)(
        sorted((t for t in report.find_all("table") if t.showing), key=lambda t: t.extents[1])),
        "the master grid and the tabs' grid", session=s)
    master, detail = grids[0], grids[-1]
    print("master grid", master.extents, "tabs' grid", detail.extents)
    s.check(detail.extents[3] >= 100, f"the tabs' grid opens {detail.extents[3]} pixels high")
    s.check(detail.extents[1] > master.extents[1] + master.extents[3],
            f"the tabs' grid {detail.extents} is not under the master grid {master.extents}")

    # Exit with the report window minimised ends the program
    s.xdotool("windowminimize", "--sync", s.x_window("Wells"))
    tnt.menu("File", "Exit")
    ended = harness.within(lambda: not tnt.running(), 30, session=s)
    s.check(ended, "File > Exit with the report window minimised leaves the program running")


harness.run(road)
