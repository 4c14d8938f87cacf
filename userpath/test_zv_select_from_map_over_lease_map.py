#!/usr/bin/env python3
"""Select from Map while the Color Lease Map's lease-map window is open: the
ZV host as ./run.sh ZVHost starts it on a 1600x1000 screen, a post of
Eugene Island block 25 with its lease G04806 on the Color Lease Map (Yes
to its question: the form comes back, the lease map stays open), then
Window > Detail Selections, the Leases page's MMS code/Block List... >
Select from Map.  It opens what it opens when no lease-map window is up,
in a window of its own beside the lease map: the block selection's
window, titled "TAMBRIN Block Selection", in the half of the screen away
from the lease map, whose title bar stays in view; on the region
template, it takes input over the block dialog (its menus open), with the
File menu of a block selection; a click on Eugene Island, then on a
block's number, and the block dialog lists that block of Eugene Island
(sqlite3).  The lease map of the post is still open after the pick."""

import harness
import tambrin



def road(s):
    zv, host, search = tambrin.detail_selections_over_post(s)
    tambrin.pick_from_map(s, zv, search, map_app=lambda: tambrin.block_selection_app(s, zv),
                          beside=tambrin.MAP_TITLE)
    s.check(any(w.name == tambrin.MAP_TITLE for w in zv.windows()),
            "the lease map of the post closed for the block selection")
    print("the block selection's window picked a block while the lease map of the post stayed open")


harness.run(road, screen="1600x1000")
