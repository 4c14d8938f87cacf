#!/usr/bin/env python3
"""The README's selection example as written, and back: on the first map
(Eugene Island) the Leases layer's Qualifier Sets page gets Select, New...,
whose Lease Status box starts with the active statuses; the lease number of
the well of block 55 (a terminated lease, from sqlite3) typed and the
Lease Status box emptied, OK, OK and the Eugene Island map built again draw
that one lease (the log's count and the saved .map's label).  Back on All
Leases, the next build draws the leases of the first map again and the
well of block 55 its lease-number and operator label lines, as the saved
.map files show; the area/block bar stays on Map all along.  With the Area
box emptied, File > Open... of the saved map turns the bar to Map Report."""

import os

import harness
import tambrin
from harness import wait_until

LEASES_DRAWN = r"^(\d+) Records of Leases Displayed"


def road(s):
    lease, operator, status = s.sqlite(
        "SELECT o.lease_number, k.map_name, e.stat FROM GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_HDR h, "
        "KVI_OPERATORS k, GULF_MEXICO_LEH e WHERE h.refnum = o.refnum AND k.code = h.operator_code "
        "AND e.lenum = o.lease_number AND o.surf_area = '17709' AND o.surf_block = 55")[0]
    print("the well of block 55:", lease, operator, status)
    s.check(s.scalar(f"SELECT count(*) FROM GULF_MEXICO_LEH WHERE lenum = '{lease}'") == 1,
            f"sqlite3 does not hold one lease {lease}")

    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    first = tambrin.saved_words(s, frame, start, lease, operator)
    first_leases = tambrin.log_count(tambrin.log_lines(frame)[start:], LEASES_DRAWN)
    print("first map:", first, first_leases, "leases")
    s.check(first[lease] >= 1 and first[operator] >= 1,
            f"the first map does not label the well of block 55 with {lease} and {operator}: {first}")
    check_bar(s, frame)

    # Select, New...: the status box holds the active statuses
    sheet = leases_sheet(s, tnt, frame)
    sheet.find("check box", "Select").click()
    new = sheet.find("push button", "New...")
    wait_until(lambda: new.enabled, "New... enabled by Select", session=s)
    windows = tnt.windows()
    new.click()
    detail = tnt.new_dialog(windows)
    status_box, number_box = criterion_box(detail, "Lease Status"), criterion_box(detail, "Lease Number")
    s.check(status_box.text == "<LIST>", f"a new selection's Lease Status box says {status_box.text!r}, not <LIST>")
    number_box.type(lease)
    status_box.click()
    s.key("ctrl+a", "BackSpace")
    wait_until(lambda: number_box.text == lease and status_box.text == "", "the lease number typed and the "
               "status emptied", session=s)
    detail.find("push button", "OK").click()
    tnt.window_closed(detail.name)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Leases")

    frame, corners, start = tambrin.build_first_map(s, tnt, again=True)
    selected = tambrin.saved_words(s, frame, start, lease, operator)
    drawn = tambrin.log_count(tambrin.log_lines(frame)[start:], LEASES_DRAWN)
    print("the selection:", selected, drawn, "leases")
    s.check(drawn == 1, f"the selection of {lease} draws {drawn} leases, not that one")
    s.check(selected[lease] > first[lease], f"the saved map has no label of the lease {lease}: {selected}")
    check_bar(s, frame)

    # back on All Leases: the first map's leases and the well's labels
    sheet = leases_sheet(s, tnt, frame)
    every = sheet.find("check box", "All Leases")
    every.click()
    wait_until(lambda: every.checked, "All Leases chosen", session=s)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Leases")
    frame, corners, start = tambrin.build_first_map(s, tnt, again=True)
    back = tambrin.saved_words(s, frame, start, lease, operator)
    drawn = tambrin.log_count(tambrin.log_lines(frame)[start:], LEASES_DRAWN)
    print("back on All Leases:", back, drawn, "leases")
    s.check(drawn == first_leases, f"back on All Leases the map draws {drawn} leases, the first map {first_leases}")
    s.check(back == first, f"back on All Leases the saved map holds {back}, the first map {first}: the well of "
            f"block 55 lost its label lines")
    check_bar(s, frame)

    # the Area box emptied and the map opened again (File > Open...): with
    # no area typed the bar offers the map's own report
    bar = frame.find("tool bar", "Area/Block")
    area_box = bar.find_all("text")[0]
    area_box.click()
    s.key("ctrl+a", "BackSpace")
    wait_until(lambda: area_box.text == "", "the Area box emptied", session=s)
    before = tnt.windows()
    tnt.menu("File", "Open...")
    chooser = tnt.new_dialog(before)
    chooser.find("table cell", os.path.basename(s.saved_map), within_tables=True).click(double=True)
    tnt.window_closed(chooser.name)
    choice = harness.within(lambda: bar.find("check box", "Map Report").checked, 20, session=s)
    s.check(choice, "the bar over the opened map, its Area box empty, is not on Map Report: "
            f"{[(w.name, w.checked) for w in bar.find_all('check box')]}")


def leases_sheet(s, tnt, frame):
    """The Leases layer's sheet, by Configure... of its pop-up menu."""
    frame.find("tree").find("table cell", "Leases", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # below On (greyed: the layer is on) and Off
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Leases", f"Configure... opened {sheet.name!r}, not the Leases sheet")
    return sheet


def criterion_box(dialog, label):
    """The text box on the row of a criterion's label."""
    row = dialog.find("label", label)
    top = row.extents[1]
    return min((w for w in dialog.find_all("text") if w.extents[0] > row.extents[0]),
               key=lambda w: abs(w.extents[1] - top))


def check_bar(s, frame):
    bar = frame.find("tool bar", "Area/Block")
    checked = [w.name for w in bar.find_all("check box") if w.checked]
    s.check(checked == ["Map"], f"the area/block bar has {checked} checked, not Map")


harness.run(road)
