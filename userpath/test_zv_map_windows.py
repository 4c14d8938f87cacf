#!/usr/bin/env python3
"""The Map and 3D Map windows of the ZV host as ./run.sh ZVHost starts it,
on a 1600x1000 screen with the host's window over all of it.  The Map's
first tool bar names every button (the template buttons, Zoom In Percent
and Pan by their tips); over the Gulf of Mexico template its status bar
says "Ready", and with the pointer over the map the pointer's X= and Y=:
PROJ (UTM zone 15 on NAD27, in US feet, the map's projection) puts them in
the latitude and longitude of the demo database's lease blocks (sqlite3),
and a move right and down grows X and shrinks Y by the same feet per pixel.
A button's prompt replaces "Ready" while the pointer is on the button,
which comes back on the map.  The 3D Map's tool bar Exit closes the 3D Map
window alone: the host and its Map window stay, and the Window menu no
longer checks 3D Map; File > Exit then ends the host."""

import re
import subprocess

import harness
import tambrin
from harness import wait_until

MAP_FEET = "+proj=utm +zone=15 +datum=NAD27 +units=us-ft +no_defs"


def road(s):
    zv, host = tambrin.start_host(s)
    s.resize_window(host.name, 1600, 970)
    map2d = tambrin.open_module(s, zv, host, "Map")
    toolbar = map2d.find("tool bar", "Toolbar")
    buttons = [b for b in toolbar.children if b.role in ("push button", "check box", "toggle button") and b.showing]
    s.check(buttons and all(b.name for b in buttons),
            f"blank buttons on the Map's tool bar: {[(b.name, b.description) for b in buttons]}")
    print("Map tool bar:", [b.name for b in buttons])

    # "Ready", and the pointer's X= and Y= over the map
    status = map2d.find("status bar")
    ready = status.find("label", "Ready")
    view = max((w for w in map2d.find_all("filler") + map2d.find_all("panel") + map2d.find_all("unknown")
                if w.showing), key=lambda w: w.extents[2] * w.extents[3])
    x0, y0, w, h = view.extents
    first = pointer_at(s, status, x0 + w // 2, y0 + h // 2)
    moved = pointer_at(s, status, x0 + w // 2 + 100, y0 + h // 2 + 60, before=first)
    print("X/Y at the middle and 100, 60 pixels on:", first, moved)
    per_x, per_y = (moved[0] - first[0]) / 100, (first[1] - moved[1]) / 60
    s.check(per_x > 0 and per_y > 0 and abs(per_x - per_y) < 0.02 * per_x,
            f"a move right and down gives {per_x:.1f} and {per_y:.1f} feet per pixel")
    lat, lon = to_lat_lon(*first)
    (lat0, lat1, lon0, lon1), = s.sqlite("SELECT min(lat), max(lat), min(lon), max(lon) FROM GULF_MEXICO_LBV")
    lats, lons = (float(lat0), float(lat1)), (float(lon0), float(lon1))
    s.check(min(lats) - 1 < lat < max(lats) + 1 and min(lons) - 1 < lon < max(lons) + 1,
            f"the middle of the Gulf template is at {lat:.3f}, {lon:.3f}, off the lease blocks "
            f"({min(lats):.2f} to {max(lats):.2f}, {min(lons):.2f} to {max(lons):.2f})")
    s.check(ready.showing, "no Ready in the status bar over the map")

    # a button's prompt in its place while the pointer is on the button
    button = next(b for b in buttons if b.name == "United States")
    bx, by, bw, bh = button.extents
    s.xdotool("mousemove", "--sync", str(bx + bw // 2), str(by + bh // 2))
    wait_until(lambda: not ready.showing or None, "the button's prompt over Ready", session=s)
    s.xdotool("mousemove", "--sync", str(x0 + w // 2), str(y0 + h // 2))
    wait_until(lambda: ready.showing or None, "Ready again over the map", session=s)

    # the 3D Map's tool bar Exit: its window closes, the host stays
    map3d = tambrin.open_module(s, zv, host, "3D Map")
    windows = len(tambrin.document_windows(host))
    exit_button = map3d.find("tool bar", "Toolbar").find("push button", "Exit")
    exit_button.click()
    wait_until(lambda: not zv.running() or len(tambrin.document_windows(host)) == windows - 1 or None,
               "the 3D Map window closed", session=s)
    s.check(zv.running(), "the 3D Map's tool bar Exit ended the host")
    s.check(host.showing and map2d.showing, "the host's Map window went with the 3D Map")
    bar = tambrin.host_menu_bar(host)
    menu = bar.find("menu item", "Window")
    menu.click()
    items = wait_until(harness.shown_menu_items(zv._menu_items, menu), "the Window menu open", session=s)
    checked = [i.name.replace("&", "") for i in items if i.checked]
    s.key("Escape")
    s.check(checked == ["Map"], f"after the 3D Map's Exit the Window menu checks {checked}")

    # File > Exit ends the host
    zv.menu("File", "Exit", window=host)
    wait_until(lambda: not zv.running() or None, "the host ended by File > Exit", timeout=30, session=s)


def pointer_at(s, status, x, y, before=None):
    """The pointer moved to (x, y): the X= and Y= the status bar then shows."""
    s.xdotool("mousemove", "--sync", str(x), str(y))

    def shown():
        texts = {}
        for label in status.find_all("label"):
            m = re.fullmatch(r"([XY])=(-?\d+\.\d\d)", label.name)
            if m:
                texts[m.group(1)] = float(m.group(2))
        xy = (texts.get("X"), texts.get("Y"))
        return xy if None not in xy and xy != before else None
    return wait_until(shown, f"the status bar's X= and Y= of the pointer at {x}, {y}", session=s)


def to_lat_lon(x, y):
    r = subprocess.run(["cs2cs", "-f", "%.6f", *MAP_FEET.split(), "+to", "EPSG:4267"], input=f"{x} {y}\n",
                       capture_output=True, text=True, check=True)
    lat, lon = (float(v) for v in r.stdout.split()[:2])
    return lat, lon


harness.run(road, screen="1600x1000")
