#!/usr/bin/env python3
"""Select from Map from the ZV search: the ZV host as ./run.sh ZVHost starts
it on a 1600x1000 screen, Window > Detail Selections, the Leases page's MMS
code/Block List... > Select from Map, whose lease-map window fits the screen
(its frame, as the X server has it) with the File menu of a block
selection; a click on Eugene Island on the region template, then on a
block's number, and the block dialog lists that block of Eugene Island by
the area's abbreviation, as the demo database holds it (sqlite3)."""

import harness
import tambrin


def road(s):
    zv, host = tambrin.start_host(s)
    before = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Detail Selections")
    search = harness.wait_until(lambda: tambrin.module_window(s, zv, host, before), "the Detail Selections window",
                                session=s)
    search.find("label", "Detail Selection - Leases")  # the Leases page, the one it opens on
    tambrin.pick_from_map(s, zv, search)


harness.run(road, screen="1600x1000")
