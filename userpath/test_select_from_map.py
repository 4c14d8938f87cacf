#!/usr/bin/env python3
"""Select from Map to a picked block: Leases > Configure... > Select >
New... > MMS code/Block List... > Select from Map opens the lease-map
window over the block dialog, which takes input; it fits the screen, its
File menu is that of a block selection, and its Save Map As CGM... writes
the region's map with the area names of the template as CGM texts (read
from the file's bytes); a click on Eugene Island on the region template
shows its blocks, a click on a block's number picks it, and the block
dialog, still there, lists that block of Eugene Island by the area's
abbreviation, as the demo database holds them (sqlite3).  Places on the
templates are found from their files (build/template/*.jie) and where the
window draws them."""

import os

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    frame.find("tree").find("table cell", "Leases", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # the popup's Configure...
    sheet = tnt.new_dialog(windows)
    sheet.find("check box", "Select").click()
    windows = tnt.windows()
    sheet.find("push button", "New...").click()
    detail = tnt.new_dialog(windows)
    s.check(detail.name == "Detail Selection - Leases", f"New... opened {detail.name!r}")
    tambrin.pick_from_map(s, tnt, detail, cgm=os.path.join(s.cwd, "region.cgm"))


harness.run(road)
