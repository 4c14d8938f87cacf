#!/usr/bin/env python3
"""Detail Selections of the ZV host as a lease analyst types them, the host
as ./run.sh ZVHost starts it: on the Leases page an area typed as its code
(17709) with a block (25) in the row that names MMS codes is taken as that
code (the row turns to "Areacode/Block"), and Run (List Report, Lease Status
emptied) lists the block's leases as sqlite3 has them; criteria that select
nothing (a block the area lacks, which sqlite3 confirms) say "No record
matches the selection criteria." with the block the area lacks named, and
open no report window.  The area typed again by its name (EUGENE ISLAND,
also with two blanks inside it) and by its MMS code (EI) turns the row to
that naming and keeps the block: Run lists the block's leases again.  List... opens the block dialog, whose Search... with nothing in
Find lists every area of the row's naming that sqlite3 holds.  On the Wells
page the GAS wells' List Report lists those with an offshore location,
which sqlite3 counts: the onshore Texas well among the GAS wells is not in
it, as the README says."""

import re

import harness
import tambrin
from harness import wait_until

AREA, BLOCK, NO_BLOCK = "17709", "25", "9999"
LEASE_REPORT = re.compile(r"^\s*Leases\s*$")
WELL_REPORT = re.compile(r"^\s*Wells\b")


def road(s):
    zv, host = tambrin.start_host(s)
    before = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Detail Selections")
    search = wait_until(lambda: tambrin.module_window(s, zv, host, before), "the Detail Selections window",
                        session=s)
    search.find("label", "Detail Selection - Leases")

    # the area's code in the MMS code row, with a block; all statuses
    area_box, block_box = tambrin.field(search, "MMS code/Block"), tambrin.field(search, "MMS code/Block", 1)
    area_box.type(AREA)
    block_box.type(BLOCK)
    search.find("label", "Areacode/Block")
    wait_until(lambda: area_box.text == AREA and block_box.text == BLOCK, "the area code and block kept",
               session=s)
    tambrin.fill(s, search, "Lease Status", "")
    search.find("push button", "Run").click()
    report = zv.window(LEASE_REPORT, timeout=120)
    _, header, rows = tambrin.report_table(s, report, "the leases' grid")
    column = [" ".join(h.split()) for h in header].index("Lease Number")
    listed = sorted(r[column] for r in rows)
    expected = sorted(n for (n,) in s.sqlite(f"SELECT lenum FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND "
                                             f"lbnum || COALESCE(lbext, '') = '{BLOCK}' AND lenum IS NOT NULL"))
    s.check(expected, f"the demo database holds no lease in {AREA} {BLOCK}")
    s.check(listed == expected, f"Run listed {listed}, the database holds {expected}")
    print(f"{AREA} {BLOCK}: {listed}")
    zv.menu("File", "Close", window=report)
    zv.window_closed(LEASE_REPORT)

    # the area typed again in the other namings of Eugene Island: the block
    # stays, and Run lists the leases of block 25 of the areas it names
    for typed, label, naming in (("EUGENE ISLAND", "Areaname/Block", "areaname"),
                                 ("EUGENE  ISLAND", "Areaname/Block", "areaname"), ("EI", "MMS code/Block", "area_abbr")):
        area_box.type(typed)
        s.key("Tab")  # on to the block box
        search.find("label", label)
        wait_until(lambda: block_box.text == BLOCK, f"block {BLOCK} kept beside {typed}", session=s)
        search.find("push button", "Run").click()
        report = zv.window(LEASE_REPORT, timeout=120)
        _, header, rows = tambrin.report_table(s, report, "the leases' grid")
        listed = sorted(r[column] for r in rows)
        # blanks inside a name are taken as one
        name = " ".join(typed.split())
        named = sorted(n for (n,) in s.sqlite(
            "SELECT lenum FROM GULF_MEXICO_LEH WHERE lenum IS NOT NULL AND areacode IN (SELECT stcode FROM "
            f"GULF_MEXICO_CONNAM2 WHERE {naming} = '{name}') AND lbnum || COALESCE(lbext, '') = '{BLOCK}'"))
        s.check(listed == named == expected, f"{typed} {BLOCK}: Run listed {listed}, the database holds {named}")
        print(f"{typed} {BLOCK}: {listed}")
        zv.menu("File", "Close", window=report)
        zv.window_closed(LEASE_REPORT)

    # List...: Search... with an empty Find lists the MMS codes
    windows = zv.windows()
    min(search.find_all("push button", "List..."), key=lambda w: w.extents[1]).click()
    blocks = zv.new_dialog(windows)
    s.check(blocks.name == "Area Block/Extension Selection Dialog", f"List... opened {blocks.name!r}")
    blocks.find("push button", "Search...").click()
    available = min(blocks.find_all("list"), key=lambda w: w.extents[0])
    codes = sorted(n for (n,) in s.sqlite("SELECT DISTINCT area_abbr FROM GULF_MEXICO_CONNAM2 "
                                          "WHERE area_abbr IS NOT NULL"))
    wait_until(lambda: sorted(i.name for i in available.children) == codes,
               f"the block dialog's areas {codes}", session=s)
    blocks.find("push button", "Cancel").click()
    zv.window_closed(blocks.name)
    area_box.type(AREA)
    s.key("Tab")
    search.find("label", "Areacode/Block")

    # a block the area lacks: said so, no report window
    s.check(s.scalar(f"SELECT count(*) FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND lbnum = {NO_BLOCK}") == 0,
            f"the demo database holds leases in {AREA} {NO_BLOCK}")
    tambrin.fill(s, search, "Areacode/Block", NO_BLOCK, 1)
    reports = len([w for w in zv.windows() if LEASE_REPORT.search(w.name)])
    nothing = s.expect(r"^No record matches the selection criteria\.\n"
                       f"The area \"{AREA}\" has no block \"{NO_BLOCK}\"\\.$")
    search.find("push button", "Run").click()
    s.answer_box(nothing.wait(), "OK")
    s.check(len([w for w in zv.windows() if LEASE_REPORT.search(w.name)]) == reports,
            "a report window opened for criteria that select nothing")

    # the Wells page: the GAS wells with an offshore location
    search.find("push button", "Wells").click()
    search.find("list item", "Wells").click()
    wait_until(lambda: search.name == "Detail Selection - Wells" or None, "the Wells page", session=s)
    tambrin.fill(s, search, "Well Type", "GAS")
    search.find("push button", "Run").click()
    wells = zv.window(WELL_REPORT, timeout=120)
    grid, _, _ = tambrin.report_table(s, wells, "the wells' grid")
    gas = s.scalar("SELECT count(*) FROM GULF_MEXICO_WELL_HDR WHERE well_type = 'GAS'")
    offshore = s.scalar("SELECT count(*) FROM GULF_MEXICO_WELL_HDR h WHERE well_type = 'GAS' AND EXISTS "
                        "(SELECT 1 FROM GULF_MEXICO_WELL_OFFSHORE o WHERE o.refnum = h.refnum)")
    onshore = s.sqlite("SELECT wellname FROM GULF_MEXICO_WELL_HDR h WHERE well_type = 'GAS' AND NOT EXISTS "
                       "(SELECT 1 FROM GULF_MEXICO_WELL_OFFSHORE o WHERE o.refnum = h.refnum)")
    s.check(offshore < gas, f"the demo database's GAS wells all have an offshore location ({gas})")
    listed = grid.acc.queryTable().nRows
    s.check(listed == offshore, f"the GAS list holds {listed} wells, {offshore} of the {gas} are offshore")
    print(f"GAS: {listed} of {gas}; not offshore: {onshore}")
    zv.menu("File", "Close", window=wells)
    zv.window_closed(WELL_REPORT)


harness.run(road)
