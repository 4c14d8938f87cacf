#!/usr/bin/env python3
"""A well pick and its report grid: on the first map, Pick One and a click
on the well opens the "Wells" report of that well (its row against
sqlite3); Edit > Select All and Copy put the grid on the clipboard (read by
xclip); Sort Descending keeps the grid and its detail tabs on one well;
File > Save As.. writes the grid as text; Excel File writes a workbook that
openpyxl reads back, and says where it is."""

import glob
import os
import time

import harness
import tambrin
from harness import Failure, wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    south, north, west, east = tambrin.lat_lon_box(corners)
    wells = s.sqlite(
        "SELECT h.well_id, o.surf_area, o.surf_block, h.well_number, l.surf_lat, l.surf_long, o.lease_number "
        "FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE o "
        f"WHERE h.refnum = l.refnum AND h.refnum = o.refnum AND l.surf_lat BETWEEN {south} AND {north} "
        f"AND l.surf_long BETWEEN {west} AND {east} ORDER BY h.well_id")
    if not wells:
        raise Failure("the demo database has no well on the first map")
    well_id, area, block, number, lat, lon, lease = wells[0]

    view = tambrin.MapView(s, frame)
    frame.find("check box", description="Pick One").click()
    s.click(*view.screen_of_lat_lon(float(lat), float(lon), corners["projection"]))
    report = tnt.window("Wells")
    s.resize_window("Wells", 1270, 900)  # room for the detail tabs
    wait_until(lambda: report.extents[2] > 1000, "the report window to grow", session=s)
    grid, header, rows = tambrin.report_table(s, report, "the rows of the Wells report")
    print("grid:", header, rows)
    column = {name.replace("\n", " "): i for i, name in enumerate(header)}
    s.check(len(rows) == 1, f"the pick's report holds {len(rows)} rows, not one")
    row = rows[0]
    s.check(row[column["Well ID"]] == well_id, f"the report's well {row[column['Well ID']]}, sqlite3's {well_id}")
    s.check(row[column["Surface Areacode"]] == area and row[column["Surface Block"]].strip() == block,
            f"the report's area and block {row[:3]}, sqlite3's {area} {block}")

    # the whole grid on the clipboard
    tnt.menu("Edit", "Select All", window=report)
    tnt.menu("Edit", "Copy", window=report)
    copied = s.wait_clipboard(lambda text: well_id in text)
    s.check(well_id in copied and number in copied, f"the clipboard holds {copied[:200]!r}, not the well's row",
            fault="report-copy", soft=True)

    # sorted, the highlighted row and the detail tabs show one well
    wait_until(lambda: grid.acc.queryTable().getAccessibleAt(0, column["Well ID"]), "the grid's first cell", session=s)
    report_cell = grid.acc.queryTable().getAccessibleAt(0, column["Well ID"])
    harness.Widget(tnt, report_cell).click()
    tnt.menu("Report", "Sort Descending", window=report)
    header, sorted_rows = tambrin.table_rows(grid)
    s.check([r[column["Well ID"]] for r in sorted_rows] == sorted((r[column["Well ID"]] for r in rows), reverse=True),
            f"after Sort Descending the grid reads {sorted_rows}")

    # the Leases tab: the lease of the highlighted well, from the first click
    report.find("page tab", "Leases").click()
    tab = wait_until(lambda: next((t for t in report.find_all("table") if t.showing and t is not None
                                   and t.extents[1] > grid.extents[1] + 20), None), "the Leases tab's grid",
                     session=s)
    shown = harness.within(lambda: any(lease in row for row in tambrin.table_rows(tab)[1]), 20, session=s)
    s.check(shown, f"the Leases tab does not show the well's lease {lease} at its first click: "
            f"{tambrin.table_rows(tab)[1][:3]}", fault="detail-tab-first-click", soft=True)

    if shown:  # the user looks at the lease: its row selected
        harness.Widget(tnt, tab.acc.queryTable().getAccessibleAt(0, 0)).click()

    # File > Save As.. as text writes the grid clicked last (the command is
    # its view's): back on the master grid's row, the master grid
    harness.Widget(tnt, grid.acc.queryTable().getAccessibleAt(0, column["Well ID"])).click()
    saved = os.path.join(s.cwd, "wells.txt")
    before = tnt.windows()
    tnt.menu("File", "Save As..", window=report)
    chooser = tnt.new_dialog(before)
    _type_file_name(s, chooser, saved)
    scope = tnt.new_dialog(before + [chooser])
    scope.find("push button", "OK").click()
    text = wait_until(lambda: _read(saved), f"the text file {saved}", session=s)
    lines = [line.split("\t") for line in text.splitlines() if line.strip()]
    print("saved:", lines)
    master = any("Well ID" in " ".join(cells) for cells in lines[:1]) and any(well_id in cells for cells in lines)
    s.check(master, f"{saved} holds {lines[:2]}, not the master grid with the well {well_id}")

    # Excel File: a workbook that openpyxl reads, and a box that says where
    started = time.time()
    expect = s.expect(r"xlsx|Excel|workbook", fault=None)
    report.find("push button", "Excel File").click()
    tnt.window("Data Type Dialog").find("push button", "OK").click()
    tnt.window("Report").find("push button", "OK").click()  # all rows
    box = expect.wait(timeout=120)
    s.check("Error" not in box["text"], f"Excel File says {box['text']!r}", fault="excel-message", soft=True)
    s.answer_box(box)
    books = [p for p in glob.glob(os.path.join(s.home, "Tambrin", "**", "*.xlsx"), recursive=True)
             if os.path.getmtime(p) >= started - 1]
    s.check(len(books) == 1, f"Excel File wrote {books}")
    s.check(books[0] in box["text"] or os.path.basename(books[0]) in box["text"],
            f"the box does not say where the workbook is: {box['text']!r}")
    import openpyxl
    book = openpyxl.load_workbook(books[0], read_only=True)
    cells = [str(c) for sheet in book.worksheets for r in sheet.iter_rows(values_only=True) for c in r if c is not None]
    s.check(any(c.strip() == well_id for c in cells), f"the workbook {books[0]} does not hold {well_id}: {cells[:40]}")


def _type_file_name(s, chooser, path):
    """Types a path into a file dialog's name field and accepts it."""
    field = next((w for w in chooser.find_all("text") if w.showing and w.has_state("editable")), None)
    if field is None:
        raise Failure("the file dialog has no name field")
    field.type(path)
    s.key("Return")


def _read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read() or None
    except FileNotFoundError:
        return None


harness.run(road)
