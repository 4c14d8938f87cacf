#!/usr/bin/env python3
"""Readable onshore labels, made higher and coloured on the Text Locations
page of the layer's Configure... sheet, then OK and Map > Rebuild...:

- township and section labels: the first map (17709, ALL) with Township
  Section and Land Culture turned on in the tree (Onshore Layers);
  "Section Area Name" and "Township Area Name" each get a Text Height of
  0.2 inch and a colour of the palette; zoomed in on township 20S16E at the
  map's north-east corner;
- land-culture names: the map of 60816 (ALL), which reaches the mouth of
  the MISSISSIPPI RIVER; "Water Feature Text" added to the posted texts with
  a Text Height of 0.2 inch and a colour, "Scale Text To Box" unticked (the
  river's part inside the map is shorter than its name); zoomed in on the
  name.

Each time the labels show in the chosen colour (found on the screenshot,
where nothing else has it) and their characters stand as high as 0.2 inch
of paper at the map's scale (the log's "Map Scale", feet an inch) makes on
the screen at the zoom (pixels a foot, from the status bar)."""

import harness
import tambrin
from harness import wait_until

# A point of township 20S16E inside the first map, near sections 19 and 30.
LAT, LON = 29.30, -90.87
HEIGHT = 0.2
SWATCH = "3"  # the palette's third colour


def road(s):
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    frame.find("push button", description="Gulf of Mexico").click()
    tree = frame.find("tree")
    for title in ("Township Section", "Land Culture"):
        tambrin.turn_layer_on(s, tnt, tree, "Onshore Layers", title)
    frame, corners, start = tambrin.build_first_map(s, tnt)
    scale = map_scale(s, frame, start)

    sheet = open_text_locations(s, tnt, tree, "Township Section")
    chosen = None
    for name in ("Section Area Name", "Township Area Name"):
        sheet.find("list item", name).click()
        chosen = set_height_and_colour(s, tnt, sheet, name)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Township Section")
    tambrin.rebuild_map(s, tnt, frame, "Township Section")
    view = tambrin.MapView(s, frame)
    for _ in range(3):
        view = zoom_in(s, tnt, frame, view, view.screen_of_lat_lon(LAT, LON, corners["projection"]))
    check_height(s, view, chosen, scale, "the section numbers")

    frame, corners, start = tambrin.build_first_map(s, tnt, area="60816", again=True)
    scale = map_scale(s, frame, start)
    sheet = open_text_locations(s, tnt, tree, "Land Culture")
    sheet.find("list item", "Water Feature Text").click()
    sheet.find("push button", "Add ->").click()
    item = wait_until(lambda: next((w for w in sheet.find_all("list item", "Water Feature Text")
                                    if w.extents[0] > sheet.find("label", "Posted Texts").extents[0] - 5), None),
                      "Water Feature Text among the posted texts", session=s)
    item.click()
    chosen = set_height_and_colour(s, tnt, sheet, "Water Feature Text")
    fit = sheet.find("check box", "Scale Text To Box")
    s.check(fit.checked, "Scale Text To Box is not ticked at first")
    fit.click()
    wait_until(lambda: not fit.checked, "Scale Text To Box unticked", session=s)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Land Culture")
    tambrin.rebuild_map(s, tnt, frame, "Land Culture")
    view = tambrin.MapView(s, frame)
    for _ in range(3):
        name = wait_until(lambda: glyph_boxes(screen(s, view), view, chosen), f"the river's name in {chosen}",
                          session=s)
        view = zoom_in(s, tnt, frame, view, centre(name))
    check_height(s, view, chosen, scale, "the river's name")


def map_scale(s, frame, start):
    """The map's scale the build logged, feet an inch of paper."""
    return float(tambrin.wait_log(s, frame, r"^Map Scale: \d+", after=start).split(":")[1])


def open_text_locations(s, tnt, tree, layer):
    """The layer's Configure... sheet on its Text Locations page."""
    tree.find("table cell", layer, within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # the popup's Configure... (below On, which is off, and Off)
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == layer, f"Configure... opened {sheet.name!r}, not the {layer} sheet")
    sheet.find("page tab", "Text Locations").click()
    return sheet


def set_height_and_colour(s, tnt, sheet, name):
    """The Text Height and Color of the posted text clicked last; the
    chosen colour as the screen shows it."""
    box = sheet.find("text", "Text Height (In.)")
    wait_until(lambda: box.text, f"the text height of {name} shown", session=s)
    s.check(abs(float(box.text) - 0.025) < 1e-9, f"{name} starts {box.text} inch high, not 0.025")
    box.type(str(HEIGHT))
    s.key("Tab")
    return pick_colour(s, tnt, sheet)


def zoom_in(s, tnt, frame, view, point):
    """Map > Zoom In and a click on the point, waited for until the map's
    scale on the screen has grown; the view after."""
    before = abs(view.sx)
    tnt.menu("Map", "Zoom In")
    s.click(*point)
    return wait_until(lambda: (lambda v: v if abs(v.sx) > before * 1.2 else None)(tambrin.MapView(s, frame)),
                      "the map zoomed in", session=s)


def screen(s, view):
    """The screen with the pointer off the map."""
    s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))
    return s.screenshot().convert("RGB")


def centre(boxes):
    return ((min(b[0] for b in boxes) + max(b[2] for b in boxes)) // 2,
            (min(b[1] for b in boxes) + max(b[3] for b in boxes)) // 2)


def check_height(s, view, colour, scale, what):
    """The tallest character drawn in the colour stands HEIGHT inches of
    paper high at the map's scale and the view's pixels a foot."""
    want = HEIGHT * scale * abs(view.sy)  # inches, feet an inch of paper, pixels a foot
    glyphs = harness.within(lambda: glyph_boxes(screen(s, view), view, colour), 20, session=s)
    s.check(glyphs, f"no label on the zoomed map is in the chosen colour {colour}")
    tallest = max(b[3] - b[1] + 1 for b in glyphs)
    print(f"{what}: {len(glyphs)} glyphs in {colour}, the tallest {tallest} pixels; {HEIGHT} inch at "
          f"{scale:.0f} feet an inch is {want:.1f} pixels")
    s.check(0.7 * want <= tallest <= 1.3 * want,
            f"{what}: {tallest} pixels high, not the {want:.1f} of {HEIGHT} inch at the map's scale")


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
    return boxes or None


harness.run(road)
