#!/usr/bin/env python3
"""Map > Map Settings... and the background colour: on the first map the
background is black; the Color button of the Background box opens the
"Color Fill Palette", a swatch chosen there shows on the button, and OK
redraws the map on that colour (pixels of the screenshot: the map's
margin and a corner of the view, read against the swatch's own pixel)."""

import harness
import tambrin
from harness import wait_until

SWATCH = "4"  # the palette's fourth colour


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    view = tambrin.MapView(s, frame)
    corner = (view.left + 4, view.top + 4)  # outside the map's border
    margin = (view.left + view.width // 2, view.top + 4)
    s.check(s.screenshot().convert("RGB").getpixel(corner) == (0, 0, 0), "the map's background is not black")

    windows = tnt.windows()
    tnt.menu("Map", "Map Settings...")
    settings = tnt.new_dialog(windows)
    s.check(settings.name == "Map Settings", f"Map Settings... opened {settings.name!r}")
    background = settings.find("panel", "Background")
    # the colour button the "Color:" label names, nearest the group's top
    color = min((b for b in settings.find_all("push button") if b.name == "Color:" and b.showing),
                key=lambda b: abs(b.extents[1] - background.extents[1]))
    windows = tnt.windows()
    color.click()
    palette = tnt.new_dialog(windows)
    s.check(palette.name == "Color Fill Palette", f"the Color button opened {palette.name!r}")
    label = palette.find("label", SWATCH)
    lx, ly, lw, lh = label.extents
    swatch = min((b for b in palette.find_all("push button") if b.name == "" and b.showing),
                 key=lambda b: abs(b.extents[0] + b.extents[2] / 2 - (lx + lw / 2)) + abs(b.extents[1] - (ly - 20)))
    sx, sy, sw, sh = swatch.extents
    chosen = s.screenshot().convert("RGB").getpixel((sx + sw // 2, sy + sh // 2))
    print("swatch", SWATCH, chosen)
    s.check(chosen != (0, 0, 0), "the chosen swatch is black, as the background already is")
    swatch.click()
    tnt.window_closed("Color Fill Palette")
    cx, cy, cw, ch = color.extents
    wait_until(lambda: s.screenshot().convert("RGB").getpixel((cx + cw // 2, cy + ch // 2)) == chosen,
                       "the Color button to show the swatch", timeout=10, session=s)
    settings.find("push button", "OK").click()
    tnt.window_closed("Map Settings")
    redrawn = harness.within(lambda: all(s.screenshot().convert("RGB").getpixel(p) == chosen
                                         for p in (corner, margin)), 20, session=s)
    image = s.screenshot().convert("RGB")
    s.check(redrawn, f"after OK the background shows {image.getpixel(corner)} and {image.getpixel(margin)}, "
            f"not the swatch's {chosen}")


harness.run(road)
