#!/usr/bin/env python3
"""The detail tabs of a well report against sqlite3, as the README walks
them: on the first map, the Wells sheet's Datasets page names GULF_MEXICO for Well
Directional and Well Log; the area/block bar's Block Report of 17705 ALL
lists the area's wells; a row's Directionals, Logs and Tops tabs hold that
well's survey stations (measured and true vertical depths, these to two
decimals), log curves and tops; its TVD in the grid is the database's cut to
whole feet.  After Ctrl+A a click on another row shows that row's tops.
Excel File with Directionals and Tops writes a workbook (read by openpyxl)
whose sheets hold every station and top of the listed wells, well by well;
afterwards the Tops tab shows the highlighted row's tops, and a click on
another row that row's.  A cell of the TVD column clicked, Sort Ascending
and Sort Descending order the rows by that column as sqlite3 orders the
wells' depths, and the status bar names the column and the order."""

import collections
import glob
import os
import time

import harness
import tambrin
from harness import Failure, Widget, wait_until

AREA = "17705"


def road(s):
    wells = {r[0] for r in s.sqlite(
        "SELECT h.well_id FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o WHERE h.refnum = o.refnum "
        f"AND (o.surf_area = '{AREA}' OR o.bott_area = '{AREA}')")}
    stations = survey_stations(s, wells)
    curves = log_curves(s, wells)
    tops = well_tops(s, wells)
    if not any(curves.values()) or not any(stations.values()):
        raise Failure(f"the demo database has no surveys or logs of area {AREA}")

    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    name_datasets(s, tnt, frame)

    ask = s.expect(r"^Would you like to save the current map\?")  # the Wells sheet requeried its layer
    frame.find("push button", description="Gulf of Mexico").click()
    s.answer_box(ask.wait(), "No")
    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    area_box.type(AREA)
    block_box.type("ALL")
    report_choice = bar.find("check box", "Block Report")
    report_choice.click()
    wait_until(lambda: report_choice.checked and area_box.text == AREA, "Block Report of the area", session=s)
    bar.find("push button", "").click()  # Run
    report = tnt.window("Wells")
    s.resize_window("Wells", 1270, 900)
    wait_until(lambda: report.extents[2] > 1000, "the report window to grow", session=s)
    grid, header, rows = tambrin.report_table(s, report, "the rows of the Wells report")
    column = {name.replace("\n", " "): i for i, name in enumerate(header)}
    ids = [r[column["Well ID"]] for r in rows]
    s.check(sorted(ids) == sorted(wells), f"the Block Report lists {len(ids)} wells, sqlite3 {len(wells)}")

    # a shown row whose well has stations, a log and tops
    shown = shown_rows(report, grid)
    row = next((r for r in shown if stations[ids[r]] and curves[ids[r]] and tops[ids[r]]), None)
    if row is None:
        raise Failure(f"no row on the screen has a well with surveys, logs and tops: {[ids[r] for r in shown]}")
    well = ids[row]
    tvd = s.sqlite(f"SELECT tvd FROM GULF_MEXICO_WELL_HDR WHERE well_id = '{well}'")[0][0]
    s.check(rows[row][column["True Vertical Depth"]] == str(int(float(tvd))),
            f"the grid's TVD of {well} is {rows[row][column['True Vertical Depth']]}, sqlite3 {tvd} cut")
    click_cell(tnt, grid, row)

    open_tab(s, report, grid, "Directionals")
    got = wait_rows(s, report, grid, lambda r: [(c[0], c[1], c[2]) for c in r] == stations[well],
                    f"the Directionals of {well}")
    s.check(got is not None, f"the Directionals tab of {well} holds {tab_rows(report, grid)[:3]}..., sqlite3 "
            f"{stations[well][:3]}... ({len(stations[well])} stations)")

    open_tab(s, report, grid, "Logs")
    got = wait_rows(s, report, grid, lambda r: sorted((c[0], c[1]) for c in r) == curves[well], f"the Logs of {well}")
    s.check(got is not None, f"the Logs tab of {well} holds {tab_rows(report, grid)}, sqlite3 {curves[well]}")

    open_tab(s, report, grid, "Tops")
    shows_tops(s, report, grid, well, tops, "at its first click")

    # Ctrl+A on the grid, then a click on another row: that row's tops
    other = next(r for r in shown if r != row and tops[ids[r]])
    click_cell(tnt, grid, row)
    s.key("ctrl+a")
    click_cell(tnt, grid, other)
    shows_tops(s, report, grid, ids[other], tops, "after Ctrl+A and a click on it")

    # Excel File: Directionals and Tops of every row
    started = time.time()
    box = s.expect(r"xlsx|Excel|workbook")
    tambrin.choose_excel_reports(s, tnt, report, ("Wells", "Directionals", "Tops"))
    scope = tnt.window("Report")
    scope.find("check box", "All").click()
    scope.find("push button", "OK").click()
    said = box.wait(timeout=120)
    s.answer_box(said)
    books = [p for p in glob.glob(os.path.join(s.home, "Tambrin", "**", "*.xlsx"), recursive=True)
             if os.path.getmtime(p) >= started - 1]
    s.check(len(books) == 1 and books[0] in said["text"], f"Excel File wrote {books}; it says {said['text']!r}")
    sheets = workbook(books[0])
    print("sheets:", {name: len(r) for name, r in sheets.items()})
    s.check(sheets.get("Wells") and sorted(str(r[0]) for r in sheets["Wells"]) == sorted(wells),
            f"the workbook's Wells sheet does not list the {len(wells)} wells")
    written = collections.Counter(str(r[0]) for r in sheets.get("Directionals", []))
    expected = collections.Counter({w: len(v) for w, v in stations.items() if v})
    s.check(written == expected, f"the Directionals sheet holds {sum(written.values())} stations, sqlite3 "
            f"{sum(expected.values())}")
    written = collections.Counter(str(r[0]) for r in sheets.get("Tops", []))
    expected = collections.Counter({w: len(v) for w, v in tops.items() if v})
    s.check(written == expected, f"the Tops sheet holds {sum(written.values())} tops, sqlite3 "
            f"{sum(expected.values())}")

    # after the export: the highlighted row's tops, then another row's
    shows_tops(s, report, grid, ids[other], tops, "after Excel File, highlighted")
    last = next(r for r in shown if r not in (row, other) and tops[ids[r]])
    click_cell(tnt, grid, last)
    shows_tops(s, report, grid, ids[last], tops, "after Excel File and a click on it")

    sort_by_clicked_cell(s, tnt, report, grid, wells)


def sort_by_clicked_cell(s, tnt, report, grid, wells):
    """A cell of the TVD column clicked, Report > Sort Ascending, then Sort
    Descending: the column in sqlite3's order of the wells' depths (cut to
    whole feet, empty where there is none), the status bar naming it and the
    order."""
    title = "True Vertical Depth"
    header, _ = tambrin.table_rows(grid)
    column = [h.replace("\n", " ") for h in header].index(title)
    Widget(tnt, grid.acc.queryTable().getAccessibleAt(shown_rows(report, grid)[1], column)).click()
    listed = ", ".join(f"'{w}'" for w in wells)
    depths = [str(int(float(d))) if float(d) >= 0 else "" for (d,) in s.sqlite(
        f"SELECT coalesce(tvd, -1) FROM GULF_MEXICO_WELL_HDR WHERE well_id IN ({listed}) ORDER BY 1")]
    status = report.find("status bar")
    for command, order, letter in (("Sort Ascending", depths, "A"), ("Sort Descending", depths[::-1], "D")):
        tnt.menu("Report", command, window=report)
        got = harness.within(lambda: (lambda v: v if v == order else None)(
            [r[column].strip() for r in tambrin.table_rows(grid)[1]]), 10, session=s)
        s.check(got, f"{command} with a {title} cell clicked: the column reads "
                f"{[r[column] for r in tambrin.table_rows(grid)[1]][:12]}..., sqlite3 {order[:12]}...")
        said = wait_until(lambda: next((w.name for w in status.find_all("label") if "Sorting:" in w.name), None),
                          "the status bar's sort", session=s)
        s.check(f"Sorting: {title}({letter})" in said, f"after {command} the status bar says {said!r}")
        print(f"{command}: {len(order)} rows by {title}, the status bar says {said!r}")


def name_datasets(s, tnt, frame):
    """Configure... of Wells, its Datasets page: GULF_MEXICO for Well
    Directional and Well Log, OK."""
    frame.find("tree").find("table cell", "Wells", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # below On (greyed: the layer is on) and Off
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Wells", f"Configure... opened {sheet.name!r}, not the Wells sheet")
    sheet.find("page tab", "Datasets").click()
    for kind in ("Well Directional", "Well Log"):
        combo = sheet.find("combo box")
        combo.click()
        next(w for w in combo.find_all("list item") if w.name == kind).click()
        wait_until(lambda: sheet.find("combo box").name == kind, f"the Data Type {kind}", session=s)
        available, chosen = sorted((w for w in sheet.find_all("list") if w.extents[1] > 300),
                                   key=lambda w: w.extents[0])[:2]
        available.find("list item", "GULF_MEXICO").click()
        sheet.find("push button", "Add ->").click()
        wait_until(lambda: chosen.find_now("list item", "GULF_MEXICO"), f"GULF_MEXICO chosen for {kind}",
                   session=s)
    sheet.find("push button", "OK").click()
    tnt.window_closed("Wells")


def survey_stations(s, wells):
    """Each well's stations as the tab shows them: well, measured depth,
    true vertical depth to two decimals, by survey and depth."""
    out = {w: [] for w in wells}
    for well, md, tvd in s.sqlite(
            "SELECT h.well_id, CAST(v.mdepth AS INTEGER), printf('%.2f', round(v.tvd, 2)) FROM GULF_MEXICO_WDIR_HDR h, "
            "GULF_MEXICO_WDIR_SURV v WHERE v.refnum = h.refnum ORDER BY h.well_id, v.refnum, v.mdepth"):
        if well in out:
            out[well].append((well, md, tvd))
    return out


def log_curves(s, wells):
    """Each well's log curves: well and curve name, sorted."""
    out = {w: [] for w in wells}
    for well, curve in s.sqlite("SELECT c.well_id, v.curve_name FROM GULF_MEXICO_WLOG_CNTL c, GULF_MEXICO_WLOG_CURVE v "
                                "WHERE c.refnum = v.refnum"):
        if well in out:
            out[well].append((well, curve))
    return {w: sorted(v) for w, v in out.items()}


def well_tops(s, wells):
    """Each well's top names, sorted."""
    out = {w: [] for w in wells}
    for well, name in s.sqlite("SELECT c.well_id, d.name FROM GULF_MEXICO_WTOP_CNTL c, GULF_MEXICO_WTOP_DATA d "
                               "WHERE c.refnum = d.refnum"):
        if well in out:
            out[well].append(name)
    return {w: sorted(v) for w, v in out.items()}


def shown_rows(report, grid):
    """The grid rows on the screen."""
    t = grid.acc.queryTable()
    top, bottom = grid.extents[1], grid.extents[1] + grid.extents[3]
    out = []
    for r in range(t.nRows):
        x, y, w, h = Widget(None, t.getAccessibleAt(r, 0)).extents
        if top + 20 < y and y + h < bottom - 20:
            out.append(r)
    return out


def click_cell(tnt, grid, row):
    Widget(tnt, grid.acc.queryTable().getAccessibleAt(row, 0)).click()


def open_tab(s, report, grid, name):
    report.find("page tab", name).click()
    return wait_until(lambda: detail_grid(report, grid), f"the grid of the {name} tab", session=s)


def detail_grid(report, grid):
    return next((t for t in report.find_all("table") if t.showing and t.extents[1] > grid.extents[1] + 20), None)


def tab_rows(report, grid):
    table = detail_grid(report, grid)
    return tambrin.table_rows(table)[1] if table else []


def wait_rows(s, report, grid, holds, what):
    return harness.within(lambda: holds(tab_rows(report, grid)) or None, 20, session=s)


def shows_tops(s, report, grid, well, tops, when):
    column = None
    table = detail_grid(report, grid)
    if table:
        header = [h.replace("\n", " ") for h in tambrin.table_rows(table)[0]]
        column = header.index("Name") if "Name" in header else None
    got = wait_rows(s, report, grid, lambda r: column is not None and
                    sorted(c[column] for c in r) == tops[well] and {c[0] for c in r} == {well}, "")
    s.check(got is not None, f"the Tops tab {when} holds {[(c[0], c[1]) for c in tab_rows(report, grid)]}, "
            f"not the tops of {well} {tops[well]}")


def workbook(path):
    """The sheets of a workbook by name, their rows after the captions."""
    import openpyxl
    book = openpyxl.load_workbook(path, read_only=True)
    return {sheet.title: [r for r in list(sheet.iter_rows(values_only=True))[1:] if any(c is not None for c in r)]
            for sheet in book.worksheets}


harness.run(road)
