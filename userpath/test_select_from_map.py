#!/usr/bin/env python3
"""Select from Map to a picked block: Leases > Configure... > Select >
New... > MMS code/Block List... > Select from Map opens the lease-map
window over the block dialog; a click on a block of the drawn template
picks it, and the block dialog, still there, lists that block, which the
demo database holds (sqlite3)."""

import harness
import tambrin

MAP_TITLE = "TAMBRIN Report Mapgfx Window"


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
    mms = min(detail.find_all("push button", "List..."), key=lambda w: w.extents[1])  # MMS code/Block
    windows = tnt.windows()
    mms.click()
    blocks = tnt.new_dialog(windows)
    selected = blocks.find("tree")
    blocks.find("push button", "Select from Map").click()
    lease_map = tnt.window(MAP_TITLE)

    # the window takes input while the block dialog is up: its menus open
    view_menu = lease_map.find("menu bar").find("menu item", "View")
    view_menu.click()
    opened = harness.within(lambda: any(i.showing for i in tnt._menu_items(view_menu)), 10, session=s)
    s.check(opened, "the lease-map window's menus do not open while the block dialog is up",
            fault="select-from-map-input")
    s.key("Escape")

    # a click on the template picks the block under the pointer
    x, y = template_point(s, lease_map)
    s.click(x, y)
    rows = harness.within(lambda: picked_rows(selected), 20, session=s)
    print("picked:", rows)
    s.check(rows, "the block dialog lists no block after a click on the template", fault="select-from-map-pick")
    s.check(any(b.has_state("showing") for b in tnt.windows() if b.name == blocks.name),
            "the block dialog vanished after the pick")
    for area, block in rows:
        code = area.split()[0]
        found = s.scalar("SELECT count(*) FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBD d WHERE i.areacode = d.areacode "
                         f"AND (i.areacode = '{code}') AND i.lbnum || coalesce(i.lbext, '') = '{block.strip()}'")
        s.check(found == 1, f"the picked block {area} {block} is not in the demo database")


def template_point(s, lease_map):
    """A pixel of the drawn template near the middle of the map area."""
    x0, y0, w, h = lease_map.extents
    image = s.screenshot().convert("RGB")
    cx, cy = x0 + w // 2, y0 + h // 2
    for r in range(0, min(w, h) // 2, 4):
        for dx, dy in ((r, 0), (-r, 0), (0, r), (0, -r), (r, r), (-r, -r), (r, -r), (-r, r)):
            if image.getpixel((cx + dx, cy + dy)) != (0, 0, 0):
                return cx + dx, cy + dy
    raise harness.Failure("the lease-map window draws nothing")


def picked_rows(tree):
    """The (area, block) rows the block dialog lists as selected."""
    cells = [c.name for c in tree.find_all("table cell", showing=False, within_tables=True)]
    return [(cells[i], cells[i + 1]) for i in range(0, len(cells) - 1, 2) if cells[i].strip()]


harness.run(road)
