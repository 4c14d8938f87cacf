#!/usr/bin/env python3
"""Readable township and section labels: on the first map with Township
Section turned on in the tree (Onshore Layers), the layer's Configure...
sheet, Text Locations page: "Section Area Name" and "Township Area Name"
each get a Text Height of 0.2 inch and a colour of the palette; OK and
Map > Rebuild.... Zoomed in on the township at the map's north-east corner,
the labels show in the chosen colour (found on the screenshot, where
nothing else has it) and the section numbers stand as high as 0.2 inch of
paper at the map's scale (the log's "Map Scale") makes on the screen."""

import harness
import tambrin
from harness import wait_until

# A point of township 20S16E inside the map, near sections 19 and 30.
LAT, LON = 29.30, -90.87
HEIGHT = 0.2
SWATCH = "3"  # the palette's third colour


def road(s):
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    frame.find("push button", description="Gulf of Mexico").click()
    tree = frame.find("tree")
    tambrin.turn_layer_on(s, tnt, tree, "Onshore Layers", "Township Section")
    frame, corners, start = tambrin.build_first_map(s, tnt)
    scale = float(tambrin.wait_log(s, frame, r"^Map Scale: \d+", after=start).split(":")[1])

    tree.find("table cell", "Township Section", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # the popup's Configure... (below On, which is off, and Off)
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Township Section", f"Configure... opened {sheet.name!r}")
    sheet.find("page tab", "Text Locations").click()
    chosen = None
    for name in ("Section Area Name", "Township Area Name"):
        sheet.find("list item", name).click()
        box = sheet.find("text", "Text Height (In.)")
        wait_until(lambda: box.text, f"the text height of {name} shown", session=s)
        s.check(abs(float(box.text) - 0.025) < 1e-9, f"{name} starts {box.text} inch high, not 0.025")
        box.type(str(HEIGHT))
        s.key("Tab")
        chosen = pick_colour(s, tnt, sheet)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Township Section")
    tambrin.rebuild_map(s, tnt, frame, "Township Section")

    view = zoom_in(s, tnt, frame, corners["projection"], 3)
    s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))  # the pointer off the map
    want = HEIGHT * scale * abs(view.sy)  # inches, feet an inch of paper, pixels a foot
    glyphs = harness.within(lambda: (lambda g: g if g else None)(
        glyph_boxes(s.screenshot().convert("RGB"), view, chosen)), 20, session=s)
    s.check(glyphs, f"no label on the zoomed map is in the chosen colour {chosen}")
    tallest = max(b[3] - b[1] + 1 for b in glyphs)
    print(f"{len(glyphs)} glyphs in {chosen}, the tallest {tallest} pixels; {HEIGHT} inch at {scale:.0f} feet "
          f"an inch is {want:.1f} pixels")
    s.check(0.7 * want <= tallest <= 1.3 * want,
            f"the section numbers are {tallest} pixels high, not the {want:.1f} of {HEIGHT} inch at the map's scale")


def pick_colour(s, tnt, sheet):
    """The sheet's Color button, the palette's swatch SWATCH clicked; its
    colour on the screen."""
    windows = tnt.windows()
    sheet.find("push button", "Color").click()
    palette = tnt.new_dialog(windows)
    s.check(palette.name == "Color Fill Palette", f"the Color button opened {palette.name!r}")
    lx, ly, lw, lh = palette.find("label", SWATCH).extents
    swatch = min((b for b in palette.find_all("push button") if b.name == "" and b.showing),
                 key=lambda b: abs(b.extents[0] + b.extents[2] / 2 - (lx + lw / 2)) + abs(b.extents[1] - (ly - 20)))
    sx, sy, sw, sh = swatch.extents
    colour = s.screenshot().convert("RGB").getpixel((sx + sw // 2, sy + sh // 2))
    swatch.click()
    tnt.window_closed("Color Fill Palette")
    return colour


def zoom_in(s, tnt, frame, projection, steps):
    """Map > Zoom In and a click on (LAT, LON), `steps` times, each waited
    for until the map's scale on the screen has grown."""
    view = tambrin.MapView(s, frame)
    for _ in range(steps):
        before = abs(view.sx)
        tnt.menu("Map", "Zoom In")
        s.click(*view.screen_of_lat_lon(LAT, LON, projection))
        view = wait_until(lambda: (lambda v: v if abs(v.sx) > before * 1.2 else None)(tambrin.MapView(s, frame)),
                          "the map zoomed in", session=s)
    return view


def glyph_boxes(image, view, colour):
    """The bounding boxes (left, top, right, bottom) of the connected runs
    of pixels of `colour` in the map's view, less the scroll bars."""
    x0, y0, w, h = view.left, view.top, view.width - 16, view.height - 16
    pixels = image.load()
    mask = {(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w) if pixels[x, y] == colour}
    boxes = []
    while mask:
        stack = [mask.pop()]
        xs, ys = [], []
        while stack:
            x, y = stack.pop()
            xs.append(x)
            ys.append(y)
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1), (x + 1, y + 1), (x - 1, y - 1),
                      (x + 1, y - 1), (x - 1, y + 1)):
                if n in mask:
                    mask.remove(n)
                    stack.append(n)
        boxes.append((min(xs), min(ys), max(xs), max(ys)))
    return boxes


harness.run(road)
