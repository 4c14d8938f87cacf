#!/usr/bin/env python3
"""A report window by the keyboard: on VERMILION 24 (17705 24) the area/block
bar's Block Report of the Wells opens the "Wells" window in front of the
map, its keys on the master grid.  Down three times moves the highlight to
the fourth row and raises no window or box, though the Directionals tab
shown has no dataset (a new user's Wells layer names none): the tab says
so where its rows would be.  Ctrl+A, then Ctrl+C, put the captions and every
row on the clipboard (xclip), the wells sqlite3 lists for the block;
Escape closes the window.  The Block Report of the Leases of block 12,
which has none, opens in front as well, says "No Record Found" in its grid
and asks nothing."""

import harness
import tambrin
from harness import wait_until

AREA, BLOCK, EMPTY_BLOCK = "17705", "24", "12"


def road(s):
    wells = sorted(r[0] for r in s.sqlite(
        "SELECT h.well_id FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_LOC l "
        f"WHERE h.refnum = o.refnum AND h.refnum = l.refnum AND o.surf_area = '{AREA}' "
        f"AND o.surf_block = '{BLOCK}'"))
    if len(wells) < 5:
        raise harness.Failure(f"the demo database has {len(wells)} wells on {AREA} {BLOCK}")
    leases = s.scalar(f"SELECT count(*) FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND lbnum = {EMPTY_BLOCK}")
    s.check(leases == 0, f"the demo database has {leases} leases on {AREA} {EMPTY_BLOCK}")

    tnt = s.start_tambrin()
    frame, _, _ = tambrin.build_first_map(s, tnt, area=AREA, block=BLOCK)
    tambrin.run_block_report(s, frame)
    report = tnt.window("Wells")
    grid, _, _ = tambrin.report_table(s, report, f"the {len(wells)} rows of the Wells report", rows=len(wells))
    in_front(s, "Wells")
    table = grid.acc.queryTable()
    wait_until(lambda: list(table.getSelectedRows()) == [0], "the first row highlighted", session=s)

    # the arrows move the highlight; the empty tab says why, in the window
    for _ in range(3):
        s.key("Down")
    wait_until(lambda: list(table.getSelectedRows()) == [3] or None, "the highlight on the fourth row", session=s)
    said = wait_until(lambda: report.find_now("label", "No dataset. Can't create report."),
                      "the Directionals tab saying it has no dataset", session=s)
    s.check(said.showing, "the Directionals tab's text is not shown")
    s.check([w.name for w in tnt.windows()] == [frame.name, "Wells"],
            f"the arrows brought up windows: {[w.name for w in tnt.windows()]}")
    s.check(s.active_title() == "Wells", f"the keys went to {s.active_title()!r}")

    # Ctrl+A and Ctrl+C: the captions and every row
    s.key("ctrl+a", "ctrl+c")
    copied = s.wait_clipboard(lambda text: len(text.splitlines()) == len(wells) + 1)
    lines = copied.splitlines()
    s.check(len(lines) == len(wells) + 1, f"Ctrl+A, Ctrl+C copied {len(lines)} lines, not {len(wells) + 1}")
    captions = lines[0].split("\t")
    s.check("Well ID" in captions, f"the first line copied is {lines[0]!r}")
    if "Well ID" in captions:
        column = captions.index("Well ID")
        got = sorted(line.split("\t")[column] for line in lines[1:])
        s.check(got == wells, f"the rows copied hold the wells {got}, sqlite3 {wells}")

    s.key("Escape")
    tnt.window_closed("Wells")

    # the Leases of a block without leases
    block_box = frame.find("tool bar", "Area/Block").find_all("text")[1]
    block_box.type(EMPTY_BLOCK)
    wait_until(lambda: block_box.text == EMPTY_BLOCK, "the empty block typed", session=s)
    tambrin.run_block_report(s, frame, "Leases")
    leases_window = tnt.window("Leases")
    wait_until(lambda: leases_window.find_now("label", "No Record Found"), "the empty Leases grid saying so",
               session=s)
    in_front(s, "Leases")
    s.key("Escape")
    tnt.window_closed("Leases")


def in_front(s, title):
    """The window titled `title` is the active one, over the map."""
    wait_until(lambda: s.active_title() == title or None, f"the {title} window in front (active: "
               f"{s.active_title()!r})", session=s)


harness.run(road)
