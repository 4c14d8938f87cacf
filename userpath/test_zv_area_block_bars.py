#!/usr/bin/env python3
"""The area/block bars of the ZV host's 2-D and 3-D maps, as ./run.sh
ZVHost starts it: an area and a block typed; the
area box left for another box, and its list opened and closed with Escape,
both with the area unchanged, keep the block typed.  The Gulf Of Mexico
Lease Color Map's window is captioned with its map's name, which the
host's title shows."""

import os
import subprocess

import harness
import tambrin
from harness import wait_until


def road(s):
    # ./run.sh ZVHost: the lease colour map's prepared map, made once
    if not os.path.exists(os.path.join(harness.BINARY_DIR, "template", "Gulf_Of_Mexico.map")):
        subprocess.run([harness.bin_path("tambrin_leasecolormap")], env=dict(s.env, TAMBRIN_LOGIN=tambrin.LOGIN),
                       check=True, timeout=300)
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

    count = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Gulf Of Mexico Lease Color Map")
    window = wait_until(lambda: tambrin.module_window(s, zv, host, count), "the lease colour map window", session=s)
    wait_until(lambda: window.name == "Gulf_Of_Mexico" or None,
               f"the lease colour map's caption Gulf_Of_Mexico (it is {window.name!r})", session=s)
    wait_until(lambda: host.name == "ZV - [Gulf_Of_Mexico]" or None,
               f"the host's title naming the lease colour map (it is {host.name!r})", session=s)


harness.run(road)
