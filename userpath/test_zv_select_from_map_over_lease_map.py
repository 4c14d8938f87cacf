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
(sqlite3).  The lease map of the post is still open after the pick.  The
block selection's own program got the login on its standard input only:
its environment (read in /proc) holds no login although the ZV host's
does, and it may leave no core file."""

import harness
import tambrin



def block_selection_app(s, zv):
    """The block selection's own program, once its environment and core
    limit are checked."""
    app = tambrin.block_selection_app(s, zv)
    with open(f"/proc/{app.pid}/environ", "rb") as f:
        variables = f.read().split(b"\0")
    password = tambrin.LOGIN.split("/", 1)[1].rsplit("@", 1)[0].encode()
    held = [v.split(b"=", 1)[0].decode() for v in variables
            if v.startswith((b"TAMBRIN_LOGIN=", b"TAMBRIN_PASSWORD=")) or v.endswith(b"=" + password)
            or tambrin.LOGIN.encode() in v]
    s.check(not held, f"the block selection's program has the login in its environment: {held}")
    with open(f"/proc/{app.pid}/limits") as f:
        core = next(line.split()[4:6] for line in f if line.startswith("Max core file size"))
    s.check(core == ["0", "0"], f"the block selection's program may leave a core file (limits {core})")
    print(f"the block selection's program: {len(variables)} variables, no login among them; core limit {core}")
    return app


def road(s):
    zv, host, search = tambrin.detail_selections_over_post(s)
    tambrin.pick_from_map(s, zv, search, map_app=lambda: block_selection_app(s, zv),
                          beside=tambrin.MAP_TITLE)
    s.check(any(w.name == tambrin.MAP_TITLE for w in zv.windows()),
            "the lease map of the post closed for the block selection")
    print("the block selection's window picked a block while the lease map of the post stayed open")


harness.run(road, screen="1600x1000")
