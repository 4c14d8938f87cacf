#!/usr/bin/env python3
"""Express Excel File and Excel File of a Leases window, read back by
openpyxl: on VERMILION 24 (17705 24) the area/block bar's Block Report of
the Leases opens the "Leases" window of lease G01138.  Express Excel File
(all rows) writes the Leases grid into the work folder's report folder and
the box names the workbook: a sheet "Leases" whose header row holds the
grid's captions, and the operator code a number, as sqlite3 has it.  The
Lessees tab clicked, Express Excel File again writes the Lessees grid into
a workbook of its own, the first one left as it was: its company code (the
database keeps it as text behind a blank) a number.  Excel File with the
Leases, the Lessees and the Comments (none for the lease) gives the
Comments sheet its header row."""

import hashlib
import os
import re

import openpyxl

import harness
import tambrin
from harness import wait_until

AREA, BLOCK, LEASE = "17705", "24", "G01138"


def road(s):
    operator = s.scalar(f"SELECT opc FROM GULF_MEXICO_LEH WHERE lenum = '{LEASE}'")
    company = s.sqlite(f"SELECT leocode FROM GULF_MEXICO_LEO WHERE ocsnum = '{LEASE}'")[0][0]
    s.check(company != company.strip(), f"the lessee's code {company!r} is kept without a blank in front")
    comments = s.scalar(f"SELECT count(*) FROM GULF_MEXICO_LEASE_COMMENT WHERE id = '{LEASE}'")
    s.check(comments == 0, f"the lease {LEASE} has {comments} comments")

    tnt = s.start_tambrin()
    frame, _, _ = tambrin.build_first_map(s, tnt, area=AREA, block=BLOCK)
    tambrin.run_block_report(s, frame, "Leases")
    report = tnt.window("Leases")
    s.resize_window("Leases", 1270, 900)
    grid, captions, rows = tambrin.report_table(s, report, "the rows of the Leases report")
    s.check([r[0] for r in rows] == [LEASE], f"the Leases window lists {[r[0] for r in rows]}")

    # Express Excel File of the window as it opened: the Leases grid
    first = express(s, tnt, report)
    s.check(os.path.basename(first) == "listrep.xlsx", f"the first Express workbook is {first}")
    sheet = only_sheet(s, first)
    s.check(sheet.title == "Leases", f"the workbook's sheet is {sheet.title!r}, not the Leases grid")
    header, lease = read_rows(sheet)[:2]
    s.check(header == [c.replace("\n", " ") for c in captions], f"the header row {header}, the grid's {captions}")
    cell = lease[header.index("Operator Code")] if "Operator Code" in header else None
    s.check(cell == operator, f"the operator code is {cell!r}, sqlite3 {operator}")
    kept = digest(first)

    # the Lessees tab clicked: its grid, into a workbook of its own
    report.find("page tab", "Lessees").click()
    tab = wait_until(lambda: next((t for t in report.find_all("table") if t.showing
                                   and t.extents[1] > grid.extents[1] + 20 and tambrin.table_rows(t)[1]), None),
                     "the Lessees tab's rows", session=s)
    harness.Widget(tnt, tab.acc.queryTable().getAccessibleAt(0, 0)).click()
    second = express(s, tnt, report)
    s.check(second != first and os.path.basename(second) == "listrep_2.xlsx",
            f"the second Express workbook is {second}, the first {first}")
    s.check(digest(first) == kept, f"the second Express run changed {first}")
    sheet = only_sheet(s, second)
    s.check(sheet.title == "Lessees", f"the second workbook's sheet is {sheet.title!r}, not the Lessees grid")
    header, lessee = read_rows(sheet)[:2]
    cell = lessee[header.index("Company Code")] if "Company Code" in header else None
    s.check(cell == int(company), f"the company code is {cell!r}, not the number {company.strip()}")

    # Excel File with an empty tab: its sheet keeps its header row
    box = s.expect(r"workbook was written")
    tambrin.choose_excel_reports(s, tnt, report, ("Leases", "Lessees", "Comments"))
    tnt.window("Report").find("push button", "OK").click()
    said = box.wait(timeout=120)
    s.answer_box(said)
    book = written(s, said)
    names = openpyxl.load_workbook(book, read_only=True).sheetnames
    s.check("Comments" in names, f"the Excel File workbook's sheets are {names}")
    if "Comments" in names:
        rows = read_rows(openpyxl.load_workbook(book)["Comments"])
        s.check(len(rows) == 1 and any(rows[0]), f"the empty Comments tab's sheet holds {rows}, not its header row")


def express(s, tnt, report):
    """Express Excel File of every row: the workbook the box names."""
    box = s.expect(r"workbook was written")
    report.find("push button", "Express Excel File").click()
    tnt.window("Report").find("push button", "OK").click()
    said = box.wait(timeout=60)
    s.answer_box(said)
    path = written(s, said)
    work = os.path.join(s.home, "Tambrin")
    s.check(os.path.basename(os.path.dirname(path)) == "report" and path.startswith(work + os.sep),
            f"Express Excel File wrote {path}, not into the report folder of the work folder {work}")
    return path


def written(s, box):
    """The workbook a box names, which is there."""
    found = re.search(r"(/\S+\.xlsx)", box["text"])
    s.check(found and os.path.isfile(found.group(1)), f"the box names no workbook there: {box['text']!r}")
    return found.group(1)


def only_sheet(s, path):
    book = openpyxl.load_workbook(path)
    s.check(len(book.worksheets) == 1, f"{path} has the sheets {book.sheetnames}")
    return book.worksheets[0]


def read_rows(sheet):
    return [list(r) for r in sheet.iter_rows(values_only=True)]


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


harness.run(road)
