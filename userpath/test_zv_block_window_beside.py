#!/usr/bin/env python3
"""The block selection's window beside the Color Lease Map's lease map:
the ZV host as ./run.sh ZVHost starts it on a 1600x1000 screen, a post of
Eugene Island block 25 on the Color Lease Map (Yes to its question), then
Window > Detail Selections, the Leases page's MMS code/Block List... >
Select from Map.  The block selection opens in a program of its own, in a
window titled "TAMBRIN Block Selection" in the half of the screen away
from the lease map, whose title bar stays in view; while it is in front
the host's menu bar keeps the Detail Selections' menus.  Pick > Pick Multiple,
then a click on Eugene Island's name on the region template: the name
turns red where the screenshot had no red before (the pick is marked as
it is made), and the window stays on the region template.  Then the
block selection's program is killed (kill -9, by its process id, as a
crash would end it): the host says "The block selection ended without a
pick" in a box, the block dialog is still up and lists no block, and the
lease map of the post is still open."""

import os
import signal

import harness
import tambrin
from harness import wait_until

RED = (255, 0, 0)


def road(s):
    zv, host, search = tambrin.detail_selections_over_post(s)
    menus = [m.name for m in tambrin.host_menu_bar(host).children]
    blocks, selected, window = tambrin.select_from_map(zv, search, map_app=lambda: tambrin.block_selection_app(s, zv),
                                                       title=tambrin.BLOCK_TITLE)
    program = window.app
    tambrin.check_beside(s, tambrin.BLOCK_TITLE, tambrin.MAP_TITLE)
    print("frames:", tambrin.window_frame(s, tambrin.BLOCK_TITLE), tambrin.window_frame(s, tambrin.MAP_TITLE))

    # Pick Multiple, and a click on Eugene Island's name: marked in red
    region = tambrin.Template(os.path.join(harness.BINARY_DIR, "template", "w_c_gulf.jie"))
    view = tambrin.map_area(window)
    drawn = wait_until(lambda: tambrin.drawn_box(s, view), "the region template drawn", session=s)
    program.menu("Pick", "Pick Multiple", window=window)
    x, y = region.screen(region.labels["17709"], drawn)
    before = red_pixels(s, x, y)
    s.click(x, y)
    marked = harness.within(lambda: red_pixels(s, x, y) > before + 10 and red_pixels(s, x, y), 20, session=s)
    s.check(marked, f"Eugene Island's name is not marked after Pick Multiple's click ({before} red pixels before)")
    s.check(tambrin.drawn_box(s, view) == drawn, "Pick Multiple's click left the region template")
    print(f"red pixels at the name: {before} before the pick, {marked} after")
    # the block selection's window in front: the host's menu bar keeps the
    # Detail Selections' menus
    s.check(s.active_title() == tambrin.BLOCK_TITLE, f"{s.active_title()!r} is in front after the pick")
    shown = [m.name for m in tambrin.host_menu_bar(host).children]
    s.check(shown == menus, f"the host's menu bar shows {shown} with the block selection in front, not {menus}")

    # the block selection's program killed: the host says so
    ended = s.expect(r"^The block selection ended without a pick")
    os.kill(program.pid, signal.SIGKILL)
    box = ended.wait(timeout=60)
    s.check("was stopped" in box["text"], f"the box says {box['text']!r}")
    s.answer_box(box, "OK")
    s.check(any(b.has_state("showing") for b in zv.windows() if b.name == blocks.name),
            "the block dialog vanished with the block selection")
    s.check(not tambrin.picked_rows(selected), f"the block dialog lists {tambrin.picked_rows(selected)}")
    s.check(any(w.name == tambrin.MAP_TITLE for w in zv.windows()), "the lease map of the post closed")
    print("the killed block selection was reported:", box["text"])


def red_pixels(s, x, y, reach=30):
    """The pure red pixels of the screen around (x, y)."""
    image = s.screenshot().convert("RGB")
    return sum(1 for py in range(y - reach, y + reach) for px in range(x - reach, x + reach)
               if image.getpixel((px, py)) == RED)


harness.run(road, screen="1600x1000")
