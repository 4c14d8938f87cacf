#!/usr/bin/env python3
"""The map's labels on the print and in the CGM, read back, over a table of
maps and papers: the README's three maps (Eugene Island 17709 ALL, SHIP
SHOAL ALL, VERMILION 24) and WEST CAMERON ALL, whose platforms crowd their
wells, on A4 at the print settings as they open, on A3, Letter and Legal,
and SHIP SHOAL at 1 in = 4000 ft, where the map is larger than the paper.
Each case chooses its paper in File > Print Setup... (Properties, Page
size), prints with File > Print... to a PDF file and, for the maps on A4,
saves File > Save CGM at the Map Sizing Dialog's scale, converted to PDF by
LibreOffice.

Each page is read by pdfminer for its glyphs and lines
(userpath/pagereader.py) and by pdftotext for its words, placed on the
map by the grid's annotation (its numbers against their grid values): no
line of any layer (its ink, with its width) runs into a text's box, but
into the user's own texts; no glyph touches a symbol; no two words lie on
one another; no word runs off the page; no character is smaller than the
Minimal Font Size (the print) or 3 points (the CGM); the grid's
annotation stands outside the neat line on its four sides, the numbers
beside the left and right sides level with their ticks, the latitudes on
the right side only and the longitudes at the foot (the grid layer's
settings as they open); every block number of the map's own area (the
area's blocks in sqlite3, or on VERMILION 24 the blocks inside the
builder's corners, by PROJ) is on the page inside its block, or named as
left out; every concession's name printed lies inside a block of its own
area, and the map's own concession's name is printed or named as left out
(on Eugene Island at the defaults, printed: over the lines, knocked out,
where it has no place clear of them; the page reader takes the white
knock-out as hiding the lines drawn before it); on Eugene Island at the
defaults the print and the CGM leave out none of the own area's labels
(its concession's name, its leases' and its wells', by sqlite3).
Labels left out are listed whole in the log, and a question names them
before the file is written; the print and the CGM of one map leave out the
same labels but where the page has the room for one and not the other,
and say so: every word of the map's labels is on each page as often as the
map has it, less those the page says it leaves out.

On Eugene Island the user's own texts go on with the Text tool, one on a
grid cross and one on the neat line: the print and the CGM draw them where
they were clicked.  The CGM of SHIP SHOAL is saved at two scales: it leaves
out the same labels at both, and its question says that a scale does not
change that.  At 1 in = 4000 ft the print first says that the map is
larger than the paper, with the map's size (the dialog's) and the paper's,
and its middle is printed framed by a neat line with grid numbers on its
four sides.

With the Final Border on (Eugene Island on A4), the print's border keeps
the grid's annotation's room about the map: the annotation stands on the
four sides beyond the neat line and inside the border's line, and the
page's checks above hold for the map's labels (the frame's own texts are
the print road's).  A question that counts one label left out says so in
the singular; none says the grid's annotation lacks room.

Last, the Eugene Island map zoomed (Map > Zoom Area) and printed, No to
"This is a zoomed map. Would you like to process as the full map?": the
"Print / Preview Dialog" sizes the map in the view's shape, the page's neat
line frames the view at the size the dialog says, nothing of the map is
drawn beyond it (no ink outside it but the grid's annotation, every word
outside it the grid's annotation), the block numbers of the blocks inside
the view are printed and those wholly outside it are not, and the page's
checks above hold.  The same view saved as a CGM (No to "This is a zoomed
map. Would you like to create CGM of the full map?") and read back through
LibreOffice: its neat line frames the view in the shape the "Map Sizing
Dialog" gives it, the picture is in the middle of LibreOffice's page with
room beside its annotation, and the same holds of it."""

import collections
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
from test_save_cgm import CGM_QUESTION, ask_cgm, check_in_the_middle, libreoffice_pdf, place_text, save_cgm

# The maps and papers: area and block on the bar, the paper's name in the
# printer's properties, Landscape chosen, the print scale typed (None: as
# the settings fit it), whether the map is saved as a CGM too.
CASES = {
    "eugene_island_a4": {"area": "17709", "block": "ALL", "paper": "A4", "cgm": True, "texts": True, "named": True},
    "ship_shoal_a4": {"area": "SHIP SHOAL", "block": "ALL", "paper": "A4", "cgm": True, "cgm_scales": (12345, 1000)},
    "ship_shoal_a3": {"area": "SHIP SHOAL", "block": "ALL", "paper": "A3"},
    "ship_shoal_large_a3": {"area": "SHIP SHOAL", "block": "ALL", "paper": "A3", "scale": 4000},
    "ship_shoal_large_letter": {"area": "SHIP SHOAL", "block": "ALL", "paper": "Letter / ANSI A", "landscape": True,
                                "scale": 4000},
    "vermilion_24_a4": {"area": "VERMILION", "block": "24", "paper": "A4", "cgm": True},
    "vermilion_18_letter": {"area": "VERMILION", "block": "18", "paper": "Letter / ANSI A", "cgm": True},
    "west_cameron_a4": {"area": "WEST CAMERON", "block": "ALL", "paper": "A4", "cgm": True},
    "west_cameron_legal": {"area": "WEST CAMERON", "block": "ALL", "paper": "Legal", "landscape": True},
    "eugene_island_zoomed": {"zoomed": True},
    "eugene_island_border_a4": {"area": "17709", "block": "ALL", "paper": "A4", "border": True},
}
AREA_CODES = {"17709": ["17709"], "SHIP SHOAL": ["17711"], "WEST CAMERON": ["17700"], "VERMILION": ["17705"]}
# The papers' sizes, inches, as the printer's properties list them.
PAPERS = {"A4": (8.27, 11.69), "A3": (11.69, 16.54), "Letter / ANSI A": (8.5, 11.0), "Legal": (8.5, 14.0)}
POINTS = 72.0
DPI = 100
SLACK = 2  # pixels about the neat line and the words
COUNTED = r"(\d+) of the map's (\d+) labels ha(?:ve|s) no room"
# A latitude or a longitude as the frame writes it: degrees, the sign,
# two-digit minutes, the hemisphere.
DEGREES = re.compile(r"\b\d{1,3}(.)\d\d'[NSEW]\b")
# A word of the grid's annotation: a grid value, a latitude or a longitude.
GRID = re.compile(r"\d{1,3}(,\d{3})+|\d{1,3}\u00b0\d\d'[NSEW]")
SIDES = {"left", "right", "top", "bottom"}
# The map's data layers whose labels the print and the CGM count alike:
# blocks, concessions, leases, pipelines and wells.
DATA_LAYERS = (3, 8, 13, 15, 25)
# The user's own texts: the words, where they are clicked (a grid cross of
# Eugene Island, and the middle of the top of its neat line).
CROSS_TEXT, EDGE_TEXT = ("OUR", "SITE"), ("EDGE",)
CROSS = (2060000.0, 180000.0)
# The left and right numbers stand level with their ticks, within this
# many points.
LEVEL = 1.5
# The least room between the rows of the two grids' annotation, points.
ROW_GAP = 1.0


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


def word(t):
    return html.unescape(t)


class Placing:
    """Where map X/Y falls on a page: fitted from the grid's numbers beside
    the neat line (their grid values against their middles, y down as
    pdftotext has it)."""

    def __init__(self, s, page, words, what):
        left, bottom, right, top = page.frame
        xs, ys = [], []
        for text, (x0, y0, x1, y1) in words:
            t = word(text)
            if not re.fullmatch(r"\d{1,3}(,\d{3})+", t):
                continue
            value = float(t.replace(",", ""))
            cx, cy = (x0 + x1) / 2, page.height - (y0 + y1) / 2
            if (cy > top or cy < bottom) and left <= cx <= right:
                xs.append((value, (x0 + x1) / 2))
            elif (cx < left or cx > right) and bottom <= cy <= top:
                ys.append((value, (y0 + y1) / 2))
        s.check(len({v for v, _ in xs}) >= 2 and len({v for v, _ in ys}) >= 2,
                f"{what}: the grid's numbers {xs} {ys} place no map on the page")
        self.ax, self.bx = fit(*zip(*xs))
        self.ay, self.by = fit(*zip(*ys))

    def page(self, x, y):
        """Page points (x right, y down) of map X/Y."""
        return self.ax * x + self.bx, self.ay * y + self.by

    def map(self, px, py):
        return (px - self.bx) / self.ax, (py - self.by) / self.ay


def fit(values, places):
    n = len(values)
    mv, mp = sum(values) / n, sum(places) / n
    a = sum((v - mv) * (p - mp) for v, p in zip(values, places)) / sum((v - mv) ** 2 for v in values)
    return a, mp - a * mv


def grid_sides(page, words):
    """The sides of the neat line beyond which the grid's annotation
    stands, its words that do not stand beyond one, and the sides beyond
    which its latitudes and its longitudes stand."""
    left, bottom, right, top = page.frame
    sides, inside = set(), []
    degrees = {"N": set(), "W": set()}
    for text, (x0, y0, x1, y1) in words:
        t = word(text)
        if not GRID.fullmatch(t):
            continue
        y0, y1 = page.height - y1, page.height - y0  # y up, as the frame's
        side = "left" if x1 < left else "right" if x0 > right else "top" if y0 > top else \
            "bottom" if y1 < bottom else None
        if side:
            sides.add(side)
            if t[-1] in degrees:
                degrees[t[-1]].add(side)
        else:
            inside.append(t)
    return sides, inside, degrees


def placed(found):
    return [(f[0], [round(v, 1) for v in f[1]]) for f in found][:12]


def check_page(s, pdf, what, own=(), words_of=None, minimal=None, map_info=None, user=(), framed=False,
               bordered=False):
    """The page read back: lines, symbols, words, sizes, the grid's
    annotation and the block numbers and names where they belong; with
    `bordered`, the page of a map in its final border: the frame's own
    texts (its lines outside the neat line that are no grid annotation's)
    left to the print's own road, the grid's annotation inside the
    border's line."""
    page = pagereader.Page(pdf)
    s.check(page.frame, f"{what}: no neat line found on the page")
    frame_texts = border_texts(page, pdf) if bordered else []

    def of_frame(box):  # y up
        return any(pagereader.overlap(box, b) for b in frame_texts)
    words = [(t, b) for t, b in (words_of or printing.word_boxes)(pdf) if not of_frame(up(page, b))]
    exact = [(t, b) for t, b in printing.word_boxes(pdf) if not of_frame(up(page, b))]
    # the user's own words: lines may run through them, where they were put
    mine = [(x0 - 0.5, page.height - y1 - 0.5, x1 + 0.5, page.height - y0 + 0.5)
            for t, (x0, y0, x1, y1) in exact if word(t) in user]
    # a view framed by its own neat line draws nothing of the map beyond it
    # (the page is clipped there)
    inked = page.inked_texts(skip=mine + frame_texts, clip=page.frame if framed else None)
    s.check(not inked, f"{what}: glyphs a line runs into: {placed(inked)}")
    struck = [f for f in page.struck() if not any(pagereader.overlap(f[1], b) for b in mine)]
    s.check(not struck, f"{what}: glyphs struck by the neat line or a tick: {placed(struck)}")
    crossed = [f for f in page.struck(page.crosses) if not any(pagereader.overlap(f[1], b) for b in mine)]
    s.check(not crossed, f"{what}: glyphs under a grid cross: {placed(crossed)}")
    covered = [f for f in page.on_symbols() if not of_frame(f[1])]
    s.check(not covered, f"{what}: glyphs on symbols: {placed(covered)}")
    sides, inside, degrees = grid_sides(page, words)
    if bordered:
        # the border's line: the least rectangle about the neat line
        l, b, r, t = page.frame
        about = [x for x in page.rectangles if x[0] < l - 1 and x[1] < b - 1 and x[2] > r + 1 and x[3] > t + 1]
        s.check(about, f"{what}: no border about the neat line {page.frame}")
        border = min(about, key=lambda x: (x[2] - x[0]) * (x[3] - x[1]))
        out = [word(t) for t, box in words if GRID.fullmatch(word(t)) and not inside_box(up(page, box), border)]
        s.check(not out, f"{what}: the grid's annotation {out[:8]} stands on or past the border {border}")
    s.check(not inside, f"{what}: the grid's annotation {inside} stands on or inside the neat line")
    s.check(sides == SIDES, f"{what}: the grid's annotation stands beyond the sides {sorted(sides)} only")
    s.check(degrees["N"] <= {"right"} and degrees["W"] <= {"bottom"},
            f"{what}: the latitudes stand beyond {sorted(degrees['N'])}, the longitudes {sorted(degrees['W'])}")
    check_grid_rows(s, page, words, what)
    over = [(a, b) for i, (a, box_a) in enumerate(words) for b, box_b in words[i + 1:]
            if pagereader.overlap(box_a, box_b, 0.2)]
    s.check(not over, f"{what}: words on one another: {over[:12]}")
    off = [word(t) for t, box in exact if not printing.inside(box, (0, 0, page.width, page.height), 0.0)]
    s.check(not off, f"{what}: words off the page: {off[:12]}")
    if minimal:
        small = sorted({(c, round(size, 2)) for c, size, (x, y) in tambrin.pdf_character_sizes(pdf, places=True)
                        if size < minimal - 0.05 and not of_frame((x, y, x + 0.1, y + 0.1))})
        s.check(not small, f"{what}: characters smaller than {minimal} points: {small[:12]}")
    check_level_numbers(s, page, exact, what)
    text = subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True, check=True).stdout
    signs = {m.group(1) for m in DEGREES.finditer(text)}
    s.check(signs <= {"\u00b0"}, f"{what}: latitudes and longitudes read with {signs}, not the degree sign")
    placing = Placing(s, page, exact, what)
    if map_info:
        left, bottom, right, top = page.frame
        map_info["frame"] = (left - 1, page.height - top - 1, right + 1, page.height - bottom + 1)  # y down
        check_placed(s, what, placing, exact, own, map_info)
    print(f"{what}: {len(page.glyphs)} glyphs, {len(page.stroked)} lines, {len(page.frame_lines()) - 4} ticks, "
          f"{len(page.crosses) // 4} crosses, {len(page.closed)} symbols, {len(words)} words, the {len(own)} own "
          f"block numbers, degree signs {len(DEGREES.findall(text))}")
    return page, words, placing


def check_grid_rows(s, page, words, what):
    """Beyond a side of the neat line where a word of the X/Y grid's
    annotation and one of the latitude/longitude grid's meet (less than two
    of their heights apart along the side), each stands in a row of its
    own, the X/Y grid's nearer the line and the other beyond it, a gap
    apart: none touches one of the other grid in a row."""
    left, bottom, right, top = page.frame
    found = {}  # side: grid: [(nearest, furthest out from the line, low, high along the side, thickness)]
    for text, (x0, y0, x1, y1) in words:
        t = word(text)
        if not GRID.fullmatch(t):
            continue
        y0, y1 = page.height - y1, page.height - y0  # y up, as the frame's
        out = ("left", left - x1, left - x0, y0, y1, x1 - x0) if x1 < left else \
            ("right", x0 - right, x1 - right, y0, y1, x1 - x0) if x0 > right else \
            ("top", y0 - top, y1 - top, x0, x1, y1 - y0) if y0 > top else \
            ("bottom", bottom - y1, bottom - y0, x0, x1, y1 - y0) if y1 < bottom else None
        if out:
            grid = "degrees" if "\u00b0" in t else "grid"
            found.setdefault(out[0], {}).setdefault(grid, []).append((t,) + out[1:])
    met = 0
    for side, grids in sorted(found.items()):
        for n in grids.get("grid", []):
            for d in grids.get("degrees", []):
                along = max(d[3] - n[4], n[3] - d[4])
                if along >= 2 * min(n[5], d[5]):
                    continue
                met += 1
                s.check(d[1] >= n[2] + ROW_GAP,
                        f"{what}: beyond the {side} side {d[0]!r} ({d[1]:.1f} to {d[2]:.1f} points out) and {n[0]!r} "
                        f"({n[1]:.1f} to {n[2]:.1f} points out) meet in one row")
    print(f"{what}: {met} words of the two grids meet beyond the sides, each in a row of its own")


def up(page, box):
    """A box of pdftotext's (y down) as the page's (y up)."""
    x0, y0, x1, y1 = box
    return x0, page.height - y1, x1, page.height - y0


def inside_box(box, outer):
    return outer[0] <= box[0] and box[2] <= outer[2] and outer[1] <= box[1] and box[3] <= outer[3]


def border_texts(page, pdf):
    """The boxes (y up) of the final border's own texts: pdftotext's lines
    outside the neat line that are not all grid annotation, grown a
    little."""
    boxes = []
    for text, box in printing.text_lines(pdf):
        b = up(page, box)
        if inside_box(b, page.frame) or all(GRID.fullmatch(w) for w in text.split()):
            continue
        boxes.append((b[0] - 0.5, b[1] - 0.5, b[2] + 0.5, b[3] + 0.5))
    return boxes


def check_level_numbers(s, page, words, what):
    """The numbers beside the left and right sides of the neat line stand
    level with the ticks they number."""
    left, bottom, right, top = page.frame
    ticks = {"left": [], "right": []}
    for p, q in page.out_and_back:
        for side, x in (("left", left), ("right", right)):
            if abs(p[0] - x) < pagereader.ON and abs(q[1] - p[1]) < pagereader.ON:
                ticks[side].append(p[1])
    off = []
    for text, (x0, y0, x1, y1) in words:
        if not re.fullmatch(r"\d{1,3}(,\d{3})+", word(text)):
            continue
        side = "left" if x1 < left else "right" if x0 > right else None
        middle = page.height - (y0 + y1) / 2
        if side and ticks[side] and bottom <= middle <= top:
            nearest = min(ticks[side], key=lambda y: abs(y - middle))
            if abs(nearest - middle) > LEVEL:
                off.append((word(text), side, round(middle - nearest, 1)))
    s.check(not off, f"{what}: numbers beside the neat line away from their ticks (points): {off[:8]}")


def check_placed(s, what, placing, words, own, info):
    """Every own block number inside its block or named as left out; every
    concession's name inside a block of its area, the own one's printed or
    named as left out."""
    boxes, names, left_out = info["boxes"], info["names"], info["left_out"]
    named = {line for label in left_out for line in re.sub(r" \(API \d+\)$", "", label).split(" / ")}
    area = info["areas"][0]
    misplaced, missing = [], []
    for n in own:
        box = boxes.get((area, n))
        if box is None:
            continue
        (x0, y0), (x1, y1) = placing.page(box[0], box[3]), placing.page(box[2], box[1])
        # a block the neat line of a part of the map cuts is not the page's
        if not (info["frame"][0] <= x0 and x1 <= info["frame"][2] and info["frame"][1] <= y0 and
                y1 <= info["frame"][3]):
            continue
        found = [b for t, b in words if word(t) == n]
        inside = [b for b in found if min(x0, x1) - 1 <= b[0] and b[2] <= max(x0, x1) + 1 and
                  min(y0, y1) - 1 <= b[1] and b[3] <= max(y0, y1) + 1]
        if not inside and n not in named:
            (missing if not found else misplaced).append(n)
    s.check(not missing, f"{what}: the own area's block numbers {sorted(missing, key=int)} are neither on the page "
            f"nor named as left out")
    s.check(not misplaced, f"{what}: the own area's block numbers {sorted(misplaced, key=int)} lie outside their "
            f"blocks")
    for code, name in names.items():
        printed = phrase_boxes(words, name)
        blocks = [b for (a, _), b in boxes.items() if a == code]
        for b in printed:
            x, y = placing.map((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)
            s.check(any(bx0 <= x <= bx1 and by0 <= y <= by1 for bx0, by0, bx1, by1 in blocks),
                    f"{what}: {name!r} is printed at {x:.0f}, {y:.0f}, outside the blocks of its area {code}")
        # (a part of the map may leave out its name's anchor)
        if code in info["areas"] and not info["partial"]:
            s.check(printed or name in named, f"{what}: the map's own name {name!r} is neither on the page nor named "
                    f"as left out")
            # at the defaults the name is on the page, over the lines where
            # it has no place clear of them
            s.check(printed or not info.get("named"), f"{what}: the map's own name {name!r} is left out")


def phrase_boxes(words, phrase):
    """The boxes of the runs of words that read `phrase`."""
    want = phrase.split()
    found = []
    for i in range(len(words) - len(want) + 1):
        run = words[i:i + len(want)]
        if [word(t) for t, _ in run] == want:
            found.append((min(b[0] for _, b in run), min(b[1] for _, b in run), max(b[2] for _, b in run),
                          max(b[3] for _, b in run)))
    return found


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
        counted = re.search(COUNTED + r" .*? and (are|is) left out", asked, re.S)
        if counted:
            one = counted.group(1) == "1"
            s.check(("labels has no room" in counted.group(0)) == one and (counted.group(3) == "is") == one,
                    f"{what}: the question counts {counted.group(1)} labels as {asked[:90]!r}")
        for m in DEGREES.finditer(asked):
            s.check(m.group(1) == "\u00b0", f"{what}: the question writes {m.group(0)!r}")


def print_page(s, tnt, pdf, case):
    """File > Print... at the case's orientation and scale into the PDF
    file: the dialog's printed size, and the questions asked before the
    file is written (the map larger than the paper, the labels left out),
    each answered Yes."""
    windows = tnt.windows()
    tnt.menu("File", "Print...")
    plot = tnt.new_dialog(windows)
    s.check(plot.name == "Print / Preview Dialog", f"File > Print... opened {plot.name!r}")
    if case.get("landscape"):
        plot.find("check box", "Landscape").click()
    if case.get("scale"):
        plot.find_all("combo box")[1].find("text").type(str(case["scale"]))
    size = [float(plot.find_all("text", name)[1].text) for name in ("Width", "Height")]
    plot.find("push button", "OK").click()
    printer = tnt.window("Print")
    printer.find("text", "Output file:").type(pdf)
    larger = s.expect(r"^At the print scale ")
    labels = s.expect(printing.NO_ROOM)
    printer.find("push button", "Print").click()
    tnt.window_closed("Print")

    def written():
        return subprocess.run(["pdfinfo", pdf], capture_output=True).returncode == 0
    asked = {}
    questions = {"larger": larger, "labels": labels}

    def pending():
        return next((key for key, q in questions.items() if q.box and key not in asked), None)
    while wait_until(lambda: pending() or written(), "the print's question or its file", session=s) and pending():
        key = pending()
        asked[key] = questions[key].box["text"]
        s.answer_box(questions[key].wait(), "Yes")
    for key, question in questions.items():
        if key not in asked:
            s.forget(question)
    wait_until(written, f"the PDF file {pdf}", session=s)
    return size, asked


def own_data_labels(s, area, left_out):
    """Those of the labels left out that are the own area's: its
    concession's name, a label of its leases (by the lease number it
    starts with, from sqlite3) or of its wells (by API number, whose first
    five digits are the area code)."""
    codes = AREA_CODES[area]
    quoted = ",".join(f"'{c}'" for c in codes)
    leases = {n.strip() for (n,) in s.sqlite(f"SELECT DISTINCT lenum FROM GULF_MEXICO_LEH WHERE areacode IN ({quoted}) "
                                             "AND lenum IS NOT NULL")}
    names = {n.strip() for (n,) in s.sqlite(f"SELECT DISTINCT areaname FROM GULF_MEXICO_CONNAM2 WHERE stcode IN "
                                            f"({quoted})")}
    own = []
    for label in left_out:
        api = re.search(r"\(API (\d+)\)$", label)
        if label.split(" / ")[0] in leases or (api and api.group(1)[:5] in codes) or \
                label in {n + " CONCESSION" for n in names}:
            own.append(label)
    return own


def map_info(s, frame, case, corners, pdf, left_out):
    """What the page is read against: the own area's codes, the blocks of
    the areas whose names the map draws, by PROJ, and those names."""
    names = {}
    for item in tambrin.map_items(map_file(s)):
        if item["kind"] == 16 and item["visible"] and item["layer"] == 8 and item["label"].strip():
            names[item["id"].strip()] = item["label"].strip()
    areas = AREA_CODES[case["area"]]
    boxes = tambrin.area_block_boxes(s, set(areas) | set(names), corners["projection"])
    return {"areas": areas, "names": names, "boxes": boxes, "left_out": left_out, "pdf": pdf, "partial": False,
            "named": case.get("named", False)}


def map_file(s):
    """The map the builder saved last, in Savefiles."""
    folder = next(os.path.join(root, "Savefiles") for root in
                  (os.path.join(s.home, "Tambrin", u) for u in os.listdir(os.path.join(s.home, "Tambrin")))
                  if os.path.isdir(os.path.join(root, "Savefiles")))
    maps = [os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".map")]
    return max(maps, key=os.path.getmtime)


def map_words(s):
    """The words of the map's data labels, by count (the saved map's
    visible texts of the data layers)."""
    count = collections.Counter()
    for item in tambrin.map_items(map_file(s)):
        if item["kind"] == 16 and item["visible"] and item["layer"] in DATA_LAYERS:
            count.update(item["label"].split())
    return count


def left_out_words(left_out):
    count = collections.Counter()
    for label in left_out:
        count.update(re.sub(r" \(API \d+\)$", "", label).split())
    return count


def place_user_texts(s, tnt, frame, corners):
    """The user's texts with the Text tool: one on a grid cross, one on the
    middle of the neat line's top."""
    view = tambrin.MapView(s, frame)
    place_text(s, tnt, frame, view.screen(*CROSS), " ".join(CROSS_TEXT), "0.1")
    top = (sum(corners["x"]) / 2, max(corners["y"]))
    place_text(s, tnt, frame, view.screen(*top), " ".join(EDGE_TEXT), "0.1")
    return {CROSS_TEXT: CROSS, EDGE_TEXT: top}


def check_user_texts(s, what, placing, words, clicked):
    """The user's texts where they were clicked: their words' middle within
    a fifth of a block of the place."""
    block = abs(placing.ax) * 16000  # points a block's width (16,000 feet)
    for texts, spot in clicked.items():
        parts = [next((b for t, b in words if word(t) == text), None) for text in texts]
        s.check(all(parts), f"{what}: the page lacks the user's text {' '.join(texts)!r}")
        middle = ((parts[0][0] + parts[-1][2]) / 2, (parts[0][1] + parts[-1][3]) / 2)
        want = placing.page(*spot)
        s.check(abs(middle[0] - want[0]) < 0.2 * block and abs(middle[1] - want[1]) < 0.2 * block,
                f"{what}: the user's text {' '.join(texts)!r} is at {middle}, clicked at {want}")


def map_on_page_and_cgm(s, tnt, case):
    frame, corners, _ = tambrin.build_first_map(s, tnt, case["area"], case["block"])
    tambrin.set_paper(s, tnt, case["paper"])
    if case.get("border"):
        tambrin.final_border_on(s, frame)
    clicked = place_user_texts(s, tnt, frame, corners) if case.get("texts") else {}
    user = {t for texts in clicked for t in texts}
    tag = f"{case['area']}_{case['block']}".replace(" ", "_")
    own = own_blocks(s, case["area"], case["block"], corners)
    pdf = os.path.join(s.root, tag + ".pdf")
    at = len(tambrin.log_lines(frame))
    size, asked = print_page(s, tnt, pdf, case)
    left_print = tambrin.left_out_in_log(frame, "print", at)
    check_question(s, asked.get("labels"), f"{tag} print")
    check_larger(s, case, size, asked.get("larger"))
    if asked.get("labels"):
        count = int(re.search(COUNTED, asked["labels"]).group(1))
        s.check(count == len(left_print), f"{tag}: the print leaves out {count} labels, the log lists "
                f"{len(left_print)}")
        s.check("fewer feet to the inch" in asked["labels"], f"{tag}: the print's question: {asked['labels']!r}")
        s.check("The grid's annotation has no room" not in asked["labels"],
                f"{tag}: the print's question: {asked['labels']!r}")
    info = map_info(s, frame, case, corners, pdf, left_print)
    info["partial"] = bool(asked.get("larger"))
    _, words, placing = check_page(s, pdf, f"{tag} print", own, minimal=printing.MINIMAL_POINTS, map_info=info,
                                   user=user, framed=bool(asked.get("larger")), bordered=case.get("border", False))
    if clicked:
        check_user_texts(s, f"{tag} print", placing, printing.word_boxes(pdf), clicked)
    if not case.get("cgm"):
        return
    path = os.path.join(s.cwd, tag + ".cgm")
    at = len(tambrin.log_lines(frame))
    written = save_cgm(s, tnt, path)
    left_cgm = tambrin.left_out_in_log(frame, "CGM", at)
    check_question(s, written, f"{tag} CGM")
    if written:
        s.check("A CGM of a zoomed view" in written and "fewer feet" not in written,
                f"{tag}: the CGM's question advises {written!r}")
    lo = libreoffice_pdf(s, path)
    s.check(lo is not None, f"LibreOffice cannot open the CGM of {tag}")
    info["pdf"], info["left_out"], info["partial"] = lo, left_cgm, False
    if case.get("named"):
        own_left = own_data_labels(s, case["area"], left_cgm)
        s.check(not own_left, f"{tag} CGM leaves out labels of the map's own area: {own_left}")
        own_left = own_data_labels(s, case["area"], left_print)
        s.check(not own_left, f"{tag} print leaves out labels of the map's own area: {own_left}")
    _, cgm_page_words, cgm_placing = check_page(s, lo, f"{tag} CGM", own, cgm_words, minimal=2.95, map_info=info,
                                                user=user)
    if clicked:
        check_user_texts(s, f"{tag} CGM", cgm_placing, printing.word_boxes(lo), clicked)
    # what one of them leaves out and the other draws, each says: a word of
    # the map's labels drawn or said to be left out as often on both
    on_print = collections.Counter(word(t) for t, _ in words)
    on_cgm = collections.Counter(word(t) for t, _ in printing.word_boxes(lo))
    out_print, out_cgm = left_out_words(left_print), left_out_words(left_cgm)
    unsaid = {w: (on_print[w], out_print[w], on_cgm[w], out_cgm[w]) for w in map_words(s)
              if on_print[w] + out_print[w] != on_cgm[w] + out_cgm[w]}
    s.check(not unsaid, f"{tag}: words of the map's labels on one page and neither on the other nor said to be "
            f"left out of it (the print's drawn, left out, the CGM's drawn, left out): {dict(list(unsaid.items())[:12])}")
    print(f"{tag}: the print leaves out {len(left_print)} labels, the CGM {len(left_cgm)}: {left_print}; {left_cgm}")
    for scale in case.get("cgm_scales", ()):
        check_cgm_at_scale(s, tnt, frame, tag, scale, left_cgm)


def check_larger(s, case, size, asked):
    """At a print scale at which the map is larger than the paper the print
    says so first, with the map's size (the dialog's) and the paper's."""
    paper = PAPERS[case["paper"]]
    if case.get("landscape"):
        paper = paper[::-1]
    larger = size[0] > paper[0] or size[1] > paper[1]
    s.check(bool(asked) == larger, f"the print of {size} in on {paper} in asks {asked!r}")
    if asked:
        s.check(f"the map is {size[0]:.2f} x {size[1]:.2f} in" in asked and
                f"paper's {paper[0]:.2f} x {paper[1]:.2f} in" in asked, f"the question names other sizes: {asked!r}")


def check_cgm_at_scale(s, tnt, frame, tag, scale, left_out):
    """The CGM at another scale leaves out about the same labels: its lines
    are as wide on the paper at any scale, its texts as large on
    LibreOffice's page."""
    path = os.path.join(s.cwd, f"{tag}_{scale}.cgm")
    question = s.expect(CGM_QUESTION)
    at = len(tambrin.log_lines(frame))
    ask_cgm(s, tnt, path, scale=scale)

    def written():
        return os.path.isfile(path) and os.path.getsize(path) > 0
    if wait_until(lambda: question.box or written(), "the CGM or its question", session=s) and question.box:
        s.answer_box(question.wait(), "Yes")
    else:
        s.forget(question)
    wait_until(written, f"the file {path}", session=s)
    again = tambrin.left_out_in_log(frame, "CGM", at)
    differ = set(again) ^ set(left_out)
    s.check(len(differ) <= max(2, len(left_out) // 10), f"{tag}: at 1 in = {scale} ft the CGM leaves out {again}, "
            f"at the dialog's scale {left_out}")


def zoomed_print(s, tnt):
    """The first map zoomed and printed as the view (No to the question)."""
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    tambrin.set_paper(s, tnt, "A4")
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
    check_view_page(s, pdf, "the zoomed print", within, outside, minimal=printing.MINIMAL_POINTS)

    # the same view as a CGM, in the shape the sizing dialog gives it, in
    # the middle of LibreOffice's page
    path = os.path.join(s.cwd, "zoomed.cgm")
    sized = {}
    check_question(s, save_cgm(s, tnt, path, full_map=False, sizes=sized), "the zoomed CGM")
    lo = libreoffice_pdf(s, path)
    s.check(lo is not None, "LibreOffice cannot open the zoomed map's CGM")
    page = check_view_page(s, lo, "the zoomed CGM", within, outside, cgm_words, minimal=2.95)
    left, bottom, right, top = page.frame
    shape, asked = (right - left) / (top - bottom), sized["Width"] / sized["Height"]
    print(f"the zoomed CGM's neat line {[round(v, 1) for v in page.frame]} (points); the dialog's "
          f"{sized['Width']} x {sized['Height']} in")
    s.check(abs(shape / asked - 1) < 0.01, f"the zoomed CGM frames the view {shape:.3f} to 1, the dialog "
            f"{asked:.3f} to 1")
    check_in_the_middle(s, page, "the zoomed CGM")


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


def check_view_page(s, pdf, what, within, outside, words_of=None, minimal=None):
    """A zoomed view's page: nothing of the map beyond its neat line (every
    word outside it the grid's annotation, no ink but theirs), check_page's
    checks with the blocks inside the view as the own ones, and none of the
    numbers of the blocks outside it."""
    page = pagereader.Page(pdf)
    s.check(page.frame, f"{what} has no neat line")
    left, bottom, right, top = page.frame
    words = printing.word_boxes(pdf)
    beyond = [word(t) for t, (x0, y0, x1, y1) in words
              if (x1 < left or x0 > right or page.height - y0 < bottom or page.height - y1 > top)
              and not GRID.fullmatch(word(t))]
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
             for t, (x0, y0, x1, y1) in words if GRID.fullmatch(word(t))]
    pixels = image.load()
    # the whole pixels of the page (the last, partly on it, takes its shade
    # in part)
    width, height = min(image.width, int(page.width * k)), min(image.height, int(page.height * k))
    inked = [(x, y) for y in range(height) for x in range(width) if abs(pixels[x, y] - paper) > 55 and
             not (frame[0] <= x <= frame[2] and frame[1] <= y <= frame[3]) and
             not any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in boxes)]
    s.check(not inked, f"{what} inks {len(inked)} pixels beyond its neat line, such as {inked[:6]}")
    _, words, _ = check_page(s, pdf, what, within, words_of, minimal=minimal, framed=True)
    shown = sorted(outside & {word(t) for t, _ in words}, key=int)
    s.check(not shown, f"{what} shows the numbers {shown} of blocks outside the view")
    return page


def road(s, case):
    tnt = s.start_tambrin()
    if case.get("zoomed"):
        zoomed_print(s, tnt)
    else:
        map_on_page_and_cgm(s, tnt, case)


harness.run_cases(CASES, road)
