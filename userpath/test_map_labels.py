#!/usr/bin/env python3
"""The map's labels on the print and in the CGM, read back, for the three
maps of the README (Eugene Island 17709 ALL, SHIP SHOAL ALL, VERMILION 24)
and WEST CAMERON ALL, whose platforms crowd their wells: File > Print... to
a PDF file at the print settings as they open, and File > Save CGM at the
Map Sizing Dialog's scale, converted to PDF by LibreOffice.  Each page is
read by pdfminer for its glyphs and lines (userpath/pagereader.py) and by
pdftotext for its words: no glyph's ink (capitals' and figures' band) is
struck by the neat line or by a tick drawn on it, by a grid cross or by a
line drawn heavier than most of the page's, none touches a symbol, no two
words lie on one another, the grid's annotation stands outside the neat
line on each of its four sides, every block number of the map's own area
is there (the area's blocks in sqlite3, or on VERMILION 24 the blocks
inside the builder's corners by PROJ), the latitudes and longitudes read
back with the degree sign, and where the print and the CGM both name
labels they leave out, they count the map's labels alike and no question
shows a character it could not read.

Then the Eugene Island map zoomed (Map > Zoom Area) and printed, No to
"This is a zoomed map. Would you like to process as the full map?": the
"Print / Preview Dialog" sizes the map in the view's shape, the page's neat
line frames the view at the size the dialog says, nothing of the map is
drawn beyond it (no ink outside it but the grid's annotation, every word
outside it the grid's annotation), the grid's annotation stands on its four
sides, the block numbers of the blocks inside the view are printed and
those wholly outside it are not, and again nothing is struck or on a
symbol.  The same view saved as a CGM (File > Save CGM, No to "This is a
zoomed map. Would you like to create CGM of the full map?") and read back
through LibreOffice: its neat line frames the view in the shape the "Map
Sizing Dialog" gives it, and the same holds of it."""

import html
import os
import re
import subprocess

from PIL import Image

import harness
import pagereader
import tambrin
import test_print_map_pdf as printing
from harness import wait_until
from test_save_cgm import libreoffice_pdf, save_cgm

MAPS = [("17709", "ALL"), ("SHIP SHOAL", "ALL"), ("VERMILION", "24"), ("WEST CAMERON", "ALL")]
AREA_CODES = {"17709": ["17709"], "SHIP SHOAL": ["17711"], "WEST CAMERON": ["17700"]}
POINTS = 72.0
DPI = 100
SLACK = 2  # pixels about the neat line and the words
COUNTED = r"(\d+) of the map's (\d+) labels have no room"
# A latitude or a longitude as the frame writes it: degrees, the sign,
# two-digit minutes, the hemisphere.
DEGREES = re.compile(r"\b\d{1,3}(.)\d\d'[NSEW]\b")
# A word of the grid's annotation: a grid value, a latitude or a longitude.
GRID = re.compile(r"\d{1,3}(,\d{3})+|\d{1,3}\u00b0\d\d'[NSEW]")
SIDES = {"left", "right", "top", "bottom"}


def own_blocks(s, area, block, corners):
    """The block numbers of the map's own area: all of the area's for ALL,
    else those whose outline lies inside the builder's corners."""
    if block == "ALL":
        codes = ",".join(f"'{c}'" for c in AREA_CODES[area])
        return {n for (n,) in s.sqlite(f"SELECT DISTINCT lbnum FROM GULF_MEXICO_LBI WHERE areacode IN ({codes})")}
    rows = s.sqlite("SELECT i.lbnum, v.lat, v.lon FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBV v WHERE "
                    "v.refnum = i.refnum AND i.areacode = '17705'")
    xys = tambrin.to_xy_all([(float(lat), float(lon)) for _, lat, lon in rows], corners["projection"])
    (x0, x1), (y0, y1) = sorted(corners["x"]), sorted(corners["y"])
    inside = {}
    for (n, _, _), (x, y) in zip(rows, xys):
        ok = x0 - 1 <= x <= x1 + 1 and y0 - 1 <= y <= y1 + 1
        inside[n] = inside.get(n, True) and ok
    found = {n for n, ok in inside.items() if ok}
    s.check(block in found, f"block {block} lies inside the corners {corners}")
    return found


def grid_sides(page, words):
    """The sides of the neat line beyond which the grid's annotation
    stands, and its words that do not stand beyond one."""
    left, bottom, right, top = page.frame
    sides, inside = set(), []
    for text, (x0, y0, x1, y1) in words:
        if not GRID.fullmatch(html.unescape(text)):
            continue
        y0, y1 = page.height - y1, page.height - y0  # y up, as the frame's
        side = "left" if x1 < left else "right" if x0 > right else "top" if y0 > top else \
            "bottom" if y1 < bottom else None
        if side:
            sides.add(side)
        else:
            inside.append(html.unescape(text))
    return sides, inside


def placed(found):
    return [(t, [round(v, 1) for v in b]) for t, b, _ in found][:12]


def check_page(s, pdf, what, own=(), words_of=None):
    """No glyph's ink struck by the neat line or a tick on it, a grid cross
    or a heavy line, none on a symbol, no two words on one another, the
    grid's annotation outside the neat line on its four sides, the own
    block numbers printed, the latitudes and longitudes with the degree
    sign."""
    page = pagereader.Page(pdf)
    s.check(page.frame, f"{what}: no neat line found on the page")
    struck = page.struck()
    s.check(not struck, f"{what}: glyphs struck by the neat line or a tick: {placed(struck)}")
    crossed = page.struck(page.crosses)
    s.check(not crossed, f"{what}: glyphs under a grid cross: {placed(crossed)}")
    heavy = page.struck(page.heavy_lines())
    s.check(not heavy, f"{what}: glyphs under a line heavier than most: {placed(heavy)}")
    covered = page.on_symbols()
    s.check(not covered, f"{what}: glyphs on symbols: {placed(covered)}")
    words = (words_of or printing.word_boxes)(pdf)
    sides, inside = grid_sides(page, words)
    s.check(not inside, f"{what}: the grid's annotation {inside} stands on or inside the neat line")
    s.check(sides == SIDES, f"{what}: the grid's annotation stands beyond the sides {sorted(sides)} only")
    over = [(a, b) for i, (a, box_a) in enumerate(words) for b, box_b in words[i + 1:]
            if pagereader.overlap(box_a, box_b, 0.2)]
    s.check(not over, f"{what}: words on one another: {over[:12]}")
    printed = {t for t, _ in words}
    missing = sorted(set(own) - printed, key=int)
    s.check(not missing, f"{what}: the own area's block numbers {missing} are not on the page")
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True, check=True).stdout
    signs = {m.group(1) for m in DEGREES.finditer(text)}
    s.check(signs <= {"\u00b0"}, f"{what}: latitudes and longitudes read with {signs}, not the degree sign")
    print(f"{what}: {len(page.glyphs)} glyphs, {len(page.frame_lines()) - 4} ticks, {len(page.crosses) // 4} crosses, "
          f"{len(page.heavy_lines())} heavy lines, {len(page.closed)} symbols, {len(words)} words, the {len(own)} own "
          f"block numbers, degree signs {len(DEGREES.findall(text))}")
    return page, words


def cgm_words(pdf):
    """LibreOffice's words, their boxes from the page's top: as pdftotext
    reads them, less the ascent and descent that the lines of a label,
    which LibreOffice sets close, share."""
    words = []
    for text, (x0, y0, x1, y1) in printing.word_boxes(pdf):
        h = y1 - y0
        words.append((text, (x0, y0 + 0.15 * h, x1, y1 - 0.15 * h)))
    return words


def check_question(s, asked, what):
    if asked:
        s.check("\ufffd" not in asked, f"{what}: the question shows a character it cannot read: {asked!r}")
        for m in DEGREES.finditer(asked):
            s.check(m.group(1) == "\u00b0", f"{what}: the question writes {m.group(0)!r}")


def set_up_printer(tnt):
    """File > Print Setup..., OK: the PDF file printer."""
    windows = tnt.windows()
    tnt.menu("File", "Print Setup...")
    setup = tnt.new_dialog(windows)
    setup.find("push button", "OK").click()
    tnt.window_closed("Print Setup")


def map_on_page_and_cgm(s, tnt, area, block, first):
    frame, corners, _ = tambrin.build_first_map(s, tnt, area, block)
    if first:
        set_up_printer(tnt)
    tag = f"{area}_{block}".replace(" ", "_")
    own = own_blocks(s, area, block, corners)
    pdf = os.path.join(s.root, tag + ".pdf")
    _, _, _, printed = printing.print_map(s, tnt, pdf)
    check_question(s, printed, f"{area} {block} print")
    check_page(s, pdf, f"{area} {block} print", own)
    path = os.path.join(s.cwd, tag + ".cgm")
    written = save_cgm(s, tnt, path)
    check_question(s, written, f"{area} {block} CGM")
    lo = libreoffice_pdf(s, path)
    s.check(lo is not None, f"LibreOffice cannot open the CGM of {area} {block}")
    check_page(s, lo, f"{area} {block} CGM", own, cgm_words)
    counts = [re.search(COUNTED, q) for q in (printed, written) if q]
    if len(counts) == 2:
        s.check(counts[0].group(2) == counts[1].group(2),
                f"{area} {block}: the print counts {counts[0].group(2)} labels, the CGM {counts[1].group(2)}")
        print(f"{area} {block}: the print and the CGM count {counts[0].group(2)} labels")
        return 1
    return 0


def zoomed_print(s, tnt):
    """The first map zoomed and printed as the view (No to the question)."""
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    view = tambrin.MapView(s, frame)
    tnt.menu("Map", "Zoom Area")
    view = tambrin.MapView(s, frame)  # the zoomed view's transform
    question = s.expect(r"^This is a zoomed map\. Would you like to process as the full map\?$")
    windows = tnt.windows()
    tnt.menu("File", "Print...")
    s.answer_box(question.wait(), "No")
    plot = tnt.new_dialog(windows)
    s.check(plot.name == "Print / Preview Dialog", f"File > Print... opened {plot.name!r}")
    # the map's size at its scale and at the print scale, in inches
    (width, printed_w), (height, printed_h) = ([float(w.text) for w in plot.find_all("text", name)][:2]
                                               for name in ("Width", "Height"))
    shown_w, shown_h = view.width - 16, view.height - 16  # less the scroll bars
    aspect = shown_w / shown_h
    for w, h in ((width, height), (printed_w, printed_h)):
        s.check(abs(max(w, h) / min(w, h) - max(aspect, 1 / aspect)) < 0.03,
                f"the dialog sizes the map {w} x {h} in, the view is {shown_w} x {shown_h} pixels")
    plot.find("push button", "OK").click()
    printer = tnt.window("Print")
    pdf = os.path.join(s.root, "zoomed.pdf")
    printer.find("text", "Output file:").type(pdf)
    asked = s.expect(printing.NO_ROOM)
    printer.find("push button", "Print").click()
    tnt.window_closed("Print")

    def done():
        return subprocess.run(["pdfinfo", pdf], capture_output=True).returncode == 0
    if wait_until(lambda: asked.box or done(), "the zoomed print", session=s) and asked.box:
        check_question(s, asked.box["text"], "the zoomed print")
        s.answer_box(asked.wait(), "Yes")
    else:
        s.forget(asked)
    wait_until(done, "the zoomed print's PDF", session=s)

    # the page: the view framed by its neat line at the size the dialog says
    page = pagereader.Page(pdf)
    s.check(page.frame, "the zoomed print has no neat line")
    left, bottom, right, top = page.frame
    framed = ((right - left) / POINTS, (top - bottom) / POINTS)
    print(f"the zoomed print's neat line {[round(v, 1) for v in page.frame]} (points), {framed[0]:.2f} x "
          f"{framed[1]:.2f} in; the dialog's {printed_w} x {printed_h} in")
    s.check(abs(framed[0] - printed_w) < 0.03 and abs(framed[1] - printed_h) < 0.03,
            f"the zoomed print frames {framed[0]:.2f} x {framed[1]:.2f} in, the dialog says {printed_w} x {printed_h}")
    within, outside = view_blocks(s, view, corners, shown_w, shown_h)
    check_view_page(s, pdf, "the zoomed print", within, outside)

    # the same view as a CGM, in the shape the sizing dialog gives it
    path = os.path.join(s.cwd, "zoomed.cgm")
    sized = {}
    check_question(s, save_cgm(s, tnt, path, full_map=False, sizes=sized), "the zoomed CGM")
    lo = libreoffice_pdf(s, path)
    s.check(lo is not None, "LibreOffice cannot open the zoomed map's CGM")
    page = check_view_page(s, lo, "the zoomed CGM", within, outside, cgm_words)
    left, bottom, right, top = page.frame
    shape, asked = (right - left) / (top - bottom), sized["Width"] / sized["Height"]
    print(f"the zoomed CGM's neat line {[round(v, 1) for v in page.frame]} (points); the dialog's "
          f"{sized['Width']} x {sized['Height']} in")
    s.check(abs(shape / asked - 1) < 0.01, f"the zoomed CGM frames the view {shape:.3f} to 1, the dialog "
            f"{asked:.3f} to 1")


def view_blocks(s, view, corners, shown_w, shown_h):
    """The block numbers of Eugene Island whose blocks lie wholly inside the
    view, and those of the blocks wholly outside it."""
    rows = s.sqlite("SELECT i.lbnum, v.lat, v.lon FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBV v WHERE "
                    "v.refnum = i.refnum AND i.areacode = '17709'")
    pixels = {}
    for (n, lat, lon) in rows:
        pixels.setdefault(n, []).append(view.screen_of_lat_lon(float(lat), float(lon), corners["projection"]))
    x0, y0, x1, y1 = view.left, view.top, view.left + shown_w, view.top + shown_h
    within = {n for n, ps in pixels.items() if all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in ps)}
    outside = {n for n, ps in pixels.items() if all(x < x0 or x > x1 for x, _ in ps) or
               all(y < y0 or y > y1 for _, y in ps)}
    s.check(within and outside, f"the view holds the blocks {sorted(within, key=int)}, the rest lie outside")
    return within, outside


def check_view_page(s, pdf, what, within, outside, words_of=None):
    """A zoomed view's page: nothing of the map beyond its neat line (every
    word outside it the grid's annotation, no ink but theirs), check_page's
    checks with the blocks inside the view as the own ones, and none of the
    numbers of the blocks outside it."""
    page = pagereader.Page(pdf)
    s.check(page.frame, f"{what} has no neat line")
    left, bottom, right, top = page.frame
    words = printing.word_boxes(pdf)
    beyond = [html.unescape(t) for t, (x0, y0, x1, y1) in words
              if (x1 < left or x0 > right or page.height - y0 < bottom or page.height - y1 > top)
              and not GRID.fullmatch(html.unescape(t))]
    s.check(not beyond, f"{what} shows {beyond[:12]} beyond its neat line")
    # no ink beyond the neat line but the grid's annotation (pdftoppm): no
    # pixel far from the page's own shade
    stem = os.path.join(s.root, re.sub(r"\W+", "_", what))
    subprocess.run(["pdftoppm", "-gray", "-png", "-singlefile", "-r", str(DPI), pdf, stem], check=True)
    image = Image.open(stem + ".png").convert("L")
    paper = max(image.getcolors(image.width * image.height))[1]
    k = DPI / POINTS
    frame = (left * k - SLACK, (page.height - top) * k - SLACK, right * k + SLACK, (page.height - bottom) * k + SLACK)
    boxes = [(x0 * k - SLACK, y0 * k - SLACK, x1 * k + SLACK, y1 * k + SLACK)
             for t, (x0, y0, x1, y1) in words if GRID.fullmatch(html.unescape(t))]
    pixels = image.load()
    # the whole pixels of the page (the last, partly on it, takes its shade
    # in part)
    width, height = min(image.width, int(page.width * k)), min(image.height, int(page.height * k))
    inked = [(x, y) for y in range(height) for x in range(width) if abs(pixels[x, y] - paper) > 55 and
             not (frame[0] <= x <= frame[2] and frame[1] <= y <= frame[3]) and
             not any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in boxes)]
    s.check(not inked, f"{what} inks {len(inked)} pixels beyond its neat line, such as {inked[:6]}")
    _, words = check_page(s, pdf, what, within, words_of)
    shown = sorted(outside & {t for t, _ in words}, key=int)
    s.check(not shown, f"{what} shows the numbers {shown} of blocks outside the view")
    return page


def road(s):
    tnt = s.start_tambrin()
    compared = sum(map_on_page_and_cgm(s, tnt, area, block, i == 0) for i, (area, block) in enumerate(MAPS))
    s.check(compared > 0, "no map whose print and CGM both name the labels they leave out")
    zoomed_print(s, tnt)


harness.run(road)
