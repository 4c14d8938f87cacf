#!/usr/bin/env python3
"""Block ALL with an area on the three roads of the ZV host that take an
area and a block, the host as ./run.sh ZVHost starts it on a 1600x1000
screen.  Detail Selections: 17710 (Eugene Island's southern addition)
typed in the MMS code row, ALL as its block and the Lease Status emptied:
Run's List Report lists every lease of the area, as sqlite3 has them.  3D
Map: 17709 and ALL on its Area/Block bar, Run says that ALL is not taken
there (the map is built round one block) and builds nothing.  Color Lease
Map: 17710 and ALL with the active statuses it opens with posts the
area's active leases on the lease map (sqlite3 counts them): the post's
question comes, and no "No Leases Found."."""

import re

import harness
import tambrin
from harness import wait_until

AREA = "17710"
LEASE_REPORT = re.compile(r"^\s*Leases\s*$")
ACTIVE = ("PRODUCING", "OPERATIONS", "UNIT", "PRIMARY TERM", "SUSPENSION", "RENEWAL", "ACTIVE")


def road(s):
    zv, host = tambrin.start_host(s)

    # Detail Selections: the area's every lease
    search = tambrin.open_module(s, zv, host, "Detail Selections")
    search.find("label", "Detail Selection - Leases")
    area_and_all(s, search)
    tambrin.fill(s, search, "Lease Status", "")
    search.find("push button", "Run").click()
    report = zv.window(LEASE_REPORT, timeout=120)
    _, header, rows = tambrin.report_table(s, report, "the leases' grid")
    column = [" ".join(h.split()) for h in header].index("Lease Number")
    listed = sorted(r[column] for r in rows)
    expected = sorted(n for (n,) in s.sqlite(f"SELECT lenum FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND "
                                             "lenum IS NOT NULL"))
    s.check(expected, f"the demo database holds no lease in {AREA}")
    s.check(listed == expected, f"{AREA} ALL: Run listed {listed}, the database holds {expected}")
    print(f"Detail Selections, {AREA} ALL: {len(listed)} leases")
    zv.menu("File", "Close", window=report)
    zv.window_closed(LEASE_REPORT)

    # 3D Map: refused, and said why
    map3d = tambrin.open_module(s, zv, host, "3D Map")
    bar = map3d.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    area_box.type("17709")
    block_box.type("ALL")
    wait_until(lambda: area_box.text and block_box.text == "ALL" or None, "3D Map: the area and ALL typed", session=s)
    refused = s.expect(r"^ALL \(every block of the area\) is not taken here: the 3D map is built around one block\.")
    bar.find("push button", "").click()  # Run, the green arrow
    s.answer_box(refused.wait(), "OK")
    print("3D Map, 17709 ALL: refused, and said why")

    # Color Lease Map: the area's active leases posted
    active = s.scalar(f"SELECT count(*) FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND stat IN "
                      f"({', '.join(repr(a) for a in ACTIVE)})")
    s.check(active > 0, f"the demo database holds no active lease in {AREA}")
    page = tambrin.open_module(s, zv, host, "Color Lease Map")
    area_and_all(s, page)
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "Yes")
    print(f"Color Lease Map, {AREA} ALL: posted ({active} active leases in sqlite3)")


def area_and_all(s, page):
    """The area code typed in the MMS code row (which turns to area codes)
    and ALL in its block box."""
    area_box, block_box = tambrin.field(page, "MMS code/Block"), tambrin.field(page, "MMS code/Block", 1)
    area_box.type(AREA)
    block_box.type("ALL")
    page.find("label", "Areacode/Block")
    wait_until(lambda: area_box.text == AREA and block_box.text == "ALL", "the area code and ALL kept", session=s)


harness.run(road, screen="1600x1000")
