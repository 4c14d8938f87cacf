#!/usr/bin/env python3
"""Select from Map while the Color Lease Map's lease-map window is open: the
ZV host as ./run.sh ZVHost starts it on a 1600x1000 screen, a post of
Eugene Island block 25 with its lease G04806 on the Color Lease Map (Yes
to its question: the form comes back, the lease map stays open), then
Window > Detail Selections, the Leases page's MMS code/Block List... >
Select from Map.  It opens what it opens when no lease-map window is up:
the block selection's window, on the region template, which takes input
over the block dialog (its menus open), with the File menu of a block
selection; a click on Eugene Island, then on a block's number, and the
block dialog lists that block of Eugene Island (sqlite3).  The lease map
of the post is still open after the pick."""

import harness
import tambrin
from harness import wait_until

INFO = r"^Do you want to go back to lease select GUI to add next qualifier\?"


def road(s):
    zv, host, page = tambrin.lease_post_selection(s)
    posted = s.expect(INFO, caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "Yes")
    wait_until(lambda: host.has_state("active"), "the Color Lease Map in front after Yes", session=s)

    search = tambrin.open_module(s, zv, host, "Detail Selections")
    search.find("label", "Detail Selection - Leases")
    tambrin.pick_from_map(s, zv, search, map_app=lambda: tambrin.block_selection_app(s, zv))
    s.check(any(w.name == tambrin.MAP_TITLE for w in zv.windows()),
            "the lease map of the post closed for the block selection")
    print("the block selection's window picked a block while the lease map of the post stayed open")


harness.run(road, screen="1600x1000")
