#!/usr/bin/env python3
"""Select from Map from the ZV search: the ZV host as ./run.sh ZVHost starts
it, Window > Detail Selections, the Leases page's MMS code/Block List... >
Select from Map; a click on Eugene Island on the region template, then on a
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


harness.run(road)
