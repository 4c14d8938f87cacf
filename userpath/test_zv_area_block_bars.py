#!/usr/bin/env python3
"""The area/block bars of the ZV host's 2-D and 3-D maps, as ./run.sh
ZVHost starts it: an area and a block typed; the
area box left for another box, and its list opened and closed with Escape,
both with the area unchanged, keep the block typed.  The 2-D map's Map
then builds the 3 x 3 blocks round it, and Report > Leases lists the leases
its query takes, as sqlite3 and PROJ give them: those with a point of their
outline, or a corner of their block, in the map's bounds widened by one
arc-second, a lease of a block that only touches the map's edge among them.
The Gulf Of Mexico Lease Color Map's window is captioned with its map's
name, which the host's title shows; its Zoom in button shows checked from
its press to the click on the map that zooms."""

import re

import harness
import tambrin
from harness import wait_until


def road(s):
    tambrin.lease_color_map_made(s)
    zv, host = tambrin.start_host(s)
    for module in ("Map", "3D Map"):
        count = len(tambrin.document_windows(host))
        tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), module)
        window = wait_until(lambda: tambrin.module_window(s, zv, host, count), f"the {module} window", session=s)
        bar = window.find("tool bar", "Area/Block")
        area_box, block_box = bar.find_all("text")[:2]
        area_box.type("17709")
        block_box.type("25")
        wait_until(lambda: area_box.text and block_box.text == "25" or None, f"{module}: the area and block typed",
                   session=s)
        area = area_box.text

        # the area box entered and left for the block box, the area unchanged
        area_box.click()
        wait_until(lambda: area_box.has_state("focused") or None, f"{module}: the area box focused", session=s)
        block_box.click()
        wait_until(lambda: block_box.has_state("focused") or None, f"{module}: the block box focused", session=s)
        s.check(area_box.text == area and block_box.text == "25",
                f"{module}: leaving the area box left {area_box.text!r} / {block_box.text!r}, not {area} / 25")

        # the area's list opened by its arrow and closed with Escape (the
        # screen below the box compared with the area box focused, as after)
        area_box.click()
        wait_until(lambda: area_box.has_state("focused") or None, f"{module}: the area box focused", session=s)
        before = s.screenshot().convert("RGB")
        x, y, w, h = area_box.extents
        s.xdotool("mousemove", "--sync", str(x + w + 8), str(y + h // 2), "click", "1")
        wait_until(lambda: s.screenshot().convert("RGB").crop((x, y + h, x + w, y + h + 60)).tobytes()
                   != before.crop((x, y + h, x + w, y + h + 60)).tobytes() or None,
                   f"{module}: the area's list open below the box", session=s)
        s.key("Escape")
        wait_until(lambda: s.screenshot().convert("RGB").crop((x, y + h, x + w, y + h + 60)).tobytes()
                   == before.crop((x, y + h, x + w, y + h + 60)).tobytes() or None,
                   f"{module}: the area's list closed", session=s)
        s.check(area_box.text == area and block_box.text == "25",
                f"{module}: the list opened and closed left {area_box.text!r} / {block_box.text!r}, not {area} / 25")
        print(f"{module}: the block stays")
        if module == "Map":
            map_leases(s, zv, window, bar)

    count = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Gulf Of Mexico Lease Color Map")
    window = wait_until(lambda: tambrin.module_window(s, zv, host, count), "the lease colour map window", session=s)
    wait_until(lambda: window.name == "Gulf_Of_Mexico" or None,
               f"the lease colour map's caption Gulf_Of_Mexico (it is {window.name!r})", session=s)
    wait_until(lambda: host.name == "ZV - [Gulf_Of_Mexico]" or None,
               f"the host's title naming the lease colour map (it is {host.name!r})", session=s)
    zoom = window.find("tool bar", "Toolbar").find("check box", "Zoom in")
    zoom.click()
    wait_until(lambda: zoom.checked, "Zoom in checked until the map is clicked", session=s)
    x, y, w, h = window.extents
    s.click(x + w * 6 // 10, y + h // 2)  # on the map, right of the layer tree
    wait_until(lambda: not zoom.checked, "Zoom in no longer checked after its zoom", session=s)


def map_leases(s, zv, window, bar):
    """Map, then Report > Leases: the report's leases against the query of
    the map's bounds worked out with sqlite3 and PROJ."""
    view = max((w for w in window.find_all("filler") + window.find_all("panel")),
               key=lambda w: w.extents[2] * w.extents[3])
    before = view_picture(s, view)
    last = [None]

    def drawn():  # another picture than before, twice the same
        now = view_picture(s, view)
        steady = last[0] is not None and now.tobytes() == last[0].tobytes()
        last[0] = now
        return steady and now.tobytes() != before.tobytes()
    bar.find("push button", "Map").click()
    wait_until(drawn, "the 2-D map of EI 25 drawn", interval=0.4, session=s)
    bar.find("push button", "Report").click()
    s.key("Down", "Down", "Down", "Down", "Down", "Down", "Return")  # Wells ... Platforms, then Leases
    report = zv.window(re.compile(r"^\s*Leases\s*$"), timeout=120)
    _, header, rows = tambrin.report_table(s, report, "the leases' grid")
    column = [" ".join(h.split()) for h in header].index("Lease Number")
    listed = sorted(r[column] for r in rows)

    # the map: block 25's X/Y box (projection 3 of Eugene Island) widened by
    # a block on each side; the query's window: its corners' latitudes and
    # longitudes, one arc-second wider
    block = s.sqlite("SELECT lat, lon FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBV v WHERE i.refnum = v.refnum AND "
                     "i.areacode = '17709' AND i.lbnum = 25 AND i.lbext IS NULL")
    xs, ys = zip(*tambrin.to_xy_all(block, "3"))
    dx, dy = max(xs) - min(xs), max(ys) - min(ys)
    box = (min(xs) - dx, min(ys) - dy, max(xs) + dx, max(ys) + dy)
    south, north, west, east = tambrin.lat_lon_box({"projection": "3", "x": [box[0], box[2]], "y": [box[1], box[3]]})
    second = 1 / 3600
    window_sql = (f"lat BETWEEN {south - second} AND {north + second} AND "
                  f"lon BETWEEN {west - second} AND {east + second}")
    expected = sorted(n for (n,) in s.sqlite(
        "SELECT DISTINCT lenum FROM GULF_MEXICO_LEH WHERE lenum IS NOT NULL AND upper(plotflg) = 'Y' AND "
        "stat NOT IN ('NBL', 'NO INFO', 'DEFERRED') AND lplana IN ('W', 'C', 'E') AND "
        f"(refnum IN (SELECT refnum FROM GULF_MEXICO_LEL WHERE {window_sql}) OR "
        "(areacode, lbnum, coalesce(lbext, ' ')) IN (SELECT a.areacode, a.lbnum, coalesce(a.lbext, ' ') "
        f"FROM GULF_MEXICO_LBI a, GULF_MEXICO_LBV b WHERE a.refnum = b.refnum AND {window_sql}))"))
    s.check(listed == expected, f"the map's lease report lists {listed}, its query takes {expected}")

    # the leases whose block lies outside the map's box, touching its edge
    touching = []
    for lease, area, number in s.sqlite("SELECT lenum, areacode, lbnum FROM GULF_MEXICO_LEH WHERE lenum IN (" +
                                        ", ".join(f"'{n}'" for n in listed) + ")"):
        corners = s.sqlite("SELECT lat, lon FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBV v WHERE i.refnum = v.refnum "
                           f"AND i.areacode = '{area}' AND i.lbnum = {number} AND i.lbext IS NULL")
        bx, by = zip(*tambrin.to_xy_all(corners, "3"))
        inside = min(bx) + 1 < box[2] and max(bx) - 1 > box[0] and min(by) + 1 < box[3] and max(by) - 1 > box[1]
        if not inside:
            touching.append(f"{lease} ({area} {number})")
    s.check(touching, f"no lease of the report lies in a block at the map's edge: {listed}")
    print(f"the 2-D map's leases: {listed}; of blocks touching its edge: {touching}")
    zv.menu("File", "Close", window=report)
    zv.window_closed(re.compile(r"^\s*Leases\s*$"))


def view_picture(s, view):
    x, y, w, h = view.extents
    return s.screenshot().convert("RGB").crop((x, y, x + w, y + h))


harness.run(road)
