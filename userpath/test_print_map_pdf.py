#!/usr/bin/env python3
"""The map printed to a PDF file at the print settings as they open (A4,
the scale they fit, Minimal Font Size 10): File > Print Setup... names the
PDF printer and sets it up with OK; File > Print..., the "Print / Preview
Dialog" as it opens, OK, then "Print to File (PDF)" with an output file in
the print dialog.

At the defaults, on a table of maps (the README's first map, Eugene Island
17709 ALL, and SHIP SHOAL ALL and VERMILION 24): no character is printed
smaller than 10 points (its font size times the text matrix's scale, read
by pdfminer), no two of pdftotext's word boxes lie over one another, and
none runs off the page; where the map's labels do not all fit, the print
says so before the PDF is written (the labels it names are left out) and
prints on Yes.  Print Setup's OK then names the file printed and asks
nothing about replacing it: the print asks when it writes it.

With the final border (the Final Border layer On through the tree's popup)
on the first map, checked on the first page: pdftotext reads the title
block's texts whole and in their order (the projection parameters of the
map's zone and the date, area, state and map number row with today's
date); the text lines of the title block and of the projection and scale
legends (pdftotext -bbox-layout) keep apart from one another, lie on the
page and inside the sheet's trim line, the title block's inside its box,
and no line of the frame runs through one, and nothing is drawn outside
the sheet (the page rendered by pdftoppm); the scale statement names the scale the map is printed at,
measured on the page from the map's grid labels, and the bar's labels
agree with it; the sheet is centred on the page, fills its room (the
page less an inch each way) across or down, and keeps a tenth of an inch
from the page's edges (its border takes what it needs of the margin to
hold the grid's annotation about the map).  Then once more with Landscape
chosen: one landscape page whose title block pdftotext reads whole."""

import os
import re
import subprocess
import time

from PIL import Image

import harness
import tambrin
from harness import wait_until

POINTS = 72.0
DPI = 144  # the rendering of the page: two pixels a point


# The maps printed at the defaults: area and block on the bar.
MAPS = [("17709", "ALL"), ("SHIP SHOAL", "ALL"), ("VERMILION", "24")]
MINIMAL_POINTS = 10
# The least margin about a printed sheet: the PDF printer's unprintable
# edge, points.
MARGIN = 7.2
# What the print says before printing when the map's labels do not all fit,
# or the frame's texts stay smaller than the minimal size.
NO_ROOM = (r"^(\d+) of the map's \d+ labels ha(?:ve|s) no room at this print scale with the Minimal Font Size 10 and "
           r"(?:are|is) left out of the print: (.*)|^The frame's smallest texts are printed at")


def print_map(s, tnt, pdf, landscape=False):
    """File > Print... with the print settings as they open (Landscape
    chosen when asked) into the PDF file, Yes to the print's question when
    it asks one before the file is written; pdfinfo's report of it and the
    question (None when there was none)."""
    windows = tnt.windows()
    tnt.menu("File", "Print...")
    plot = tnt.new_dialog(windows)
    s.check(plot.name == "Print / Preview Dialog", f"File > Print... opened {plot.name!r}")
    s.check(plot.find("text", "Minimal Font Size").text == "10", "the print settings open on Minimal Font Size 10")
    if landscape:
        plot.find("check box", "Landscape").click()
    plot.find("push button", "OK").click()
    printer = tnt.window("Print")
    name = printer.find("combo box").name  # the printer, the only one here
    s.check(name == "Print to File (PDF)", f"the print dialog offers {name!r}, not Print to File (PDF)")
    printer.find("text", "Output file:").type(pdf)
    question = s.expect(NO_ROOM)
    printer.find("push button", "Print").click()
    tnt.window_closed("Print")

    def written():  # a PDF that pdfinfo reads whole
        r = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        return r.stdout if r.returncode == 0 else None
    asked = None
    if wait_until(lambda: question.box or written(), "the PDF file of the print or its question", session=s) \
            and question.box:
        s.check(not os.path.exists(pdf), "the print asks about the labels after it wrote the file")
        asked = question.box["text"]
        print("the print asks:", asked.replace("\n", " "))
        s.answer_box(question.wait(), "Yes")
    else:
        s.forget(question)
    info = wait_until(written, "the PDF file of the print", session=s)
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    w, h = map(float, re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M).groups())
    return pages, w, h, asked


def check_readable_page(s, pdf, w, h, what):
    """No character below the minimal size, no two words over one another,
    none off the page."""
    sizes = tambrin.pdf_character_sizes(pdf)
    s.check(sizes, f"{what}: pdfminer finds no text on the page")
    small = sorted({(c, round(size, 2)) for c, size in sizes if size < MINIMAL_POINTS - 0.01})
    s.check(not small, f"{what}: characters printed below {MINIMAL_POINTS} points: {small[:12]}")
    words = word_boxes(pdf)
    over = [(a, b) for i, (a, box_a) in enumerate(words) for b, box_b in words[i + 1:] if overlap(box_a, box_b)]
    s.check(not over, f"{what}: {len(over)} pairs of words printed over one another: {over[:12]}")
    off = [t for t, box in words if not inside(box, (0, 0, w, h), 0.0)]
    s.check(not off, f"{what}: words off the {w} x {h} page: {off[:12]}")
    print(f"{what}: {len(words)} words, {len(sizes)} characters of {min(size for _, size in sizes):.2f} points "
          f"or more, none over another")
    return words


def today():
    """The title block's date: month, day and year without leading zeros."""
    now = time.localtime()
    return f"{now.tm_mon}-{now.tm_mday}-{now.tm_year}"


def check_title_block_text(s, pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    lines = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
    wanted = ["PROJECTION PARAMETERS", "MAP PROJECTION: LAMBERT, NAD27 / LOUISIANA SOUTH", "SPHEROID: CLARKE 1866",
              "X ORIGIN = 2000000 FT", "Y ORIGIN = 0 FT", "DATE AREA STATE/NATION MAP NUMBER",
              f"{today()} GULF MEXICO U.S.A. 001"]
    found = [next((i for i, line in enumerate(lines) if want in line), None) for want in wanted]
    print("title block lines:", [lines[i] for i in found if i is not None])
    missing = [want for want, i in zip(wanted, found) if i is None]
    s.check(not missing, f"pdftotext does not read {missing} whole in the printed map")
    s.check(found == sorted(found), f"the title block's texts come in the order {found}")


def word_boxes(pdf):
    """pdftotext's words: (text, (x0, y0, x1, y1) in points, y down)."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, check=True).stdout
    return [(t, (float(a), float(b), float(c), float(d))) for a, b, c, d, t in re.findall(
        r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>', html)]


def text_lines(pdf):
    """pdftotext's lines: (text, (x0, y0, x1, y1) in points, y down)."""
    html = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    out = []
    for m in re.finditer(r'<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</line>',
                         html, re.S):
        words = re.findall(r">([^<]*)</word>", m.group(5))
        text = " ".join(words).replace("&quot;", '"').replace("&apos;", "'").replace("&amp;", "&")
        out.append((text, tuple(float(v) for v in m.groups()[:4])))
    return out


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.2 and min(a[3], b[3]) - max(a[1], b[1]) > 0.2


def inside(box, frame, slack=0.5):
    return (box[0] >= frame[0] - slack and box[1] >= frame[1] - slack and box[2] <= frame[2] + slack
            and box[3] <= frame[3] + slack)


class Page:
    """The printed page rendered in grey by pdftoppm, read in points."""

    def __init__(self, pdf, root):
        stem = os.path.join(root, "page")
        subprocess.run(["pdftoppm", "-gray", "-png", "-singlefile", "-r", str(DPI), pdf, stem], check=True)
        self.image = Image.open(stem + ".png").convert("L")
        self.pixels = self.image.load()
        self.width, self.height = self.image.size

    def dark(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and self.pixels[x, y] < 160

    def px(self, points):
        return int(round(points * DPI / POINTS))

    def pt(self, pixels):
        return pixels * POINTS / DPI

    def outer_frame(self):
        """The sheet's outermost line all round: the first column and row
        from each edge that is dark along most of the page."""
        def column_dark(x):
            return sum(self.dark(x, y) for y in range(self.height)) / self.height
        def row_dark(y):
            return sum(self.dark(x, y) for x in range(self.width)) / self.width
        left = next(x for x in range(self.width) if column_dark(x) > 0.5)
        right = next(x for x in range(self.width - 1, -1, -1) if column_dark(x) > 0.5)
        top = next(y for y in range(self.height) if row_dark(y) > 0.5)
        bottom = next(y for y in range(self.height - 1, -1, -1) if row_dark(y) > 0.5)
        return tuple(self.pt(v) for v in (left, top, right, bottom))

    def ink_outside(self, frame, slack=1.0):
        """A dark pixel of the page outside the frame, in points; None."""
        x0, y0, x1, y1 = (self.px(v) for v in (frame[0] - slack, frame[1] - slack, frame[2] + slack,
                                                frame[3] + slack))
        for y in range(self.height):
            for x in range(self.width):
                if (x < x0 or x > x1 or y < y0 or y > y1) and self.pixels[x, y] < 160:
                    return self.pt(x), self.pt(y)
        return None

    def vertical_line_left(self, x, y):
        """The nearest vertical line left of a point, in points."""
        x, y = self.px(x), self.px(y)
        return self.pt(next(i for i in range(x, -1, -1) if self.vertical_line(i, y)))

    def vertical_line_right(self, x, y):
        x, y = self.px(x), self.px(y)
        return self.pt(next(i for i in range(x, self.width) if self.vertical_line(i, y)))

    def run_of(self, x, y):
        """How far up and down a vertical line runs through a point, points."""
        x, y = self.px(x), self.px(y)
        top = bottom = y
        while self.dark(x, top - 1):
            top -= 1
        while self.dark(x, bottom + 1):
            bottom += 1
        return self.pt(top), self.pt(bottom)

    def vertical_line(self, x, y, reach=4):
        return all(self.dark(x, y + d) for d in range(-reach, reach + 1))

    def line_through(self, box):
        """A frame line across the middle of a text's box (its letters' body,
        clear of the baseline and the ascent its row lines may touch): a row
        dark from before it to beyond it, or a column dark from above it to
        below."""
        height = box[3] - box[1]
        baseline = box[3] - 0.2 * height  # the font's descent below it
        capitals = box[1] + 0.1 * height
        x0, y0, x1, y1 = (self.px(v) for v in box)
        middle = range(self.px(capitals + 0.2 * (baseline - capitals)), self.px(baseline - 0.2 * (baseline - capitals)) + 1)
        for y in middle:
            if all(self.dark(x, y) for x in range(x0 - 3, x1 + 4)):
                return f"row {self.pt(y):.1f}"
        for x in range(x0, x1 + 1):
            if all(self.dark(x, y) for y in range(y0 - 3, y1 + 4)):
                return f"column {self.pt(x):.1f}"
        return None


def check_default_page(s, pdf, w, h):
    lines = text_lines(pdf)

    def line(pattern):
        found = [(t, b) for t, b in lines if re.fullmatch(pattern, t)]
        s.check(len(found) == 1, f"pdftotext reads {len(found)} lines like {pattern!r}: {[t for t, _ in found]}")
        return found[0]

    projection = [line(p) for p in (r"PROJECTION PARAMETERS", r"MAP PROJECTION: .*", r"SPHEROID: .*",
                                    r"CENTRAL MERIDIAN: .*", r"X ORIGIN = .*", r"Y ORIGIN = .*")]
    statement, statement_box = line(r"SCALE : 1\" = (\d+)'")
    ticks = sorted(((b, t) for t, b in lines if re.fullmatch(r"\d+", t) and statement_box[3] <= b[1] <
                    statement_box[3] + 3 * (statement_box[3] - statement_box[1])), key=lambda tb: tb[0][0])
    s.check(len(ticks) == 5, f"the scale bar has the labels {[t for _, t in ticks]}")
    date = line(r"DATE")
    headings = [(t, b) for t, b in lines if t in ("DATE", "AREA", "STATE/NATION", "MAP NUMBER")]
    # the values in the row below the headings (a well of the map may be 001 too)
    values = [(t, b) for t, b in lines if t in (today(), "GULF MEXICO", "U.S.A.", "001")
              and b[1] >= date[1][3] - 0.5 and b[1] <= date[1][3] + 2 * (date[1][3] - date[1][1])]
    s.check(len(headings) == 4 and len(values) == 4, f"the title block's rows: {headings} {values}")
    page = Page(pdf, s.root)
    # the title block's box: the lines left of its first cell (DATE) and
    # right of its last (MAP NUMBER); its left line runs up the block
    number = line(r"MAP NUMBER")
    middle = (date[1][1] + date[1][3]) / 2
    left = page.vertical_line_left(date[1][0] - 0.5, middle)
    right = page.vertical_line_right(number[1][2] + 0.5, middle)
    top, bottom = page.run_of(left, middle)
    block = (left, top, right, bottom)
    title = [(t, b) for t, b in lines if inside(b, block, 0.0) and (t, b) not in headings + values]
    s.check(len(title) == 1, f"the title block holds the map title and its rows, not {title}")
    framed = projection + [(statement, statement_box)] + [(t, b) for b, t in ticks] + headings + values + title
    print("framed text:", [(t, [round(v, 1) for v in b]) for t, b in framed])

    # apart, on the page, inside the sheet and the title block inside its box
    sheet = page.outer_frame()
    print("sheet", [round(v, 1) for v in sheet], "title block", [round(v, 1) for v in block])
    stray = page.ink_outside(sheet)
    s.check(stray is None, f"the map is drawn past its sheet {sheet} at {stray}")
    for i, (a, box_a) in enumerate(framed):
        for b, box_b in framed[i + 1:]:
            s.check(not overlap(box_a, box_b), f"{a!r} {box_a} and {b!r} {box_b} are printed over one another")
        s.check(inside(box_a, (0, 0, w, h), 0.0), f"{a!r} {box_a} runs off the {w} x {h} page")
        s.check(inside(box_a, sheet), f"{a!r} {box_a} runs past the sheet {sheet}")
        crossed = page.line_through(box_a)
        s.check(crossed is None, f"a line of the frame runs through {a!r} {box_a} at {crossed}")
    for t, box in headings + values + title:
        s.check(inside(box, block), f"the title block's {t!r} {box} runs past its box {block}")

    # the printed scale: the map's grid labels along its top edge, feet
    # against points
    grid = sorted(((b[0] + b[2]) / 2, int(t.replace(",", ""))) for t, b in lines
                  if re.fullmatch(r"\d,\d{3},\d{3}", t) and b[1] < sheet[1] + 0.1 * (sheet[3] - sheet[1]))
    s.check(len(grid) >= 3, f"the grid labels along the map's top: {grid}")
    measured = (grid[-1][1] - grid[0][1]) / ((grid[-1][0] - grid[0][0]) / POINTS)
    stated = int(re.fullmatch(r"SCALE : 1\" = (\d+)'", statement).group(1))
    print(f"printed at 1 inch = {measured:.0f} feet; the statement says {stated}")
    s.check(abs(stated - measured) <= 0.01 * measured,
            f"the statement names 1\" = {stated}' on a page printed at 1\" = {measured:.0f}'")
    # the bar: its labels are the ground between its ticks at the stated scale
    spans = [((tb[0][0] + tb[0][2]) / 2 - (ticks[0][0][0] + ticks[0][0][2]) / 2) / POINTS for tb in ticks]
    for inches, (_, label) in zip(spans[1:], ticks[1:]):
        s.check(abs(int(label) - inches * stated) <= 0.02 * int(label),
                f"the bar's label {label} stands {inches:.3f} inch from its 0 at 1\" = {stated}'")

    # the sheet uses the page: centred, filling the room across or down
    room_w, room_h = w - POINTS, h - POINTS
    sheet_w, sheet_h = sheet[2] - sheet[0], sheet[3] - sheet[1]
    margins = (sheet[0], w - sheet[2], sheet[1], h - sheet[3])
    print(f"sheet {sheet_w / POINTS:.2f} x {sheet_h / POINTS:.2f} in on a room of "
          f"{room_w / POINTS:.2f} x {room_h / POINTS:.2f} in, margins {[round(m / POINTS, 2) for m in margins]}")
    # (the border about the map holds its grid's annotation: it takes what
    # it needs of the margin the print settings keep for that annotation)
    s.check(min(margins) >= MARGIN, f"the sheet comes within {min(margins) / POINTS:.2f} in of the page's edge")
    s.check(max(sheet_w / room_w, sheet_h / room_h) >= 0.97 and min(sheet_w / room_w, sheet_h / room_h) >= 0.8,
            f"the sheet of {sheet_w:.0f} x {sheet_h:.0f} points leaves the room of {room_w:.0f} x {room_h:.0f} unused")
    s.check(abs(margins[0] - margins[1]) <= 2 and abs(margins[2] - margins[3]) <= 2,
            f"the sheet is not centred on the page: margins {margins}")


def check_at_defaults(s, tnt, area, block, first):
    """The map of an area and block printed at the defaults and read."""
    if not first:
        tambrin.build_first_map(s, tnt, area, block)
    pdf = os.path.join(s.root, f"{area}_{block}.pdf".replace(" ", "_"))
    pages, w, h, asked = print_map(s, tnt, pdf)
    s.check(pages == 1, f"{area} {block}: the PDF has {pages} pages, not one")
    words = check_readable_page(s, pdf, w, h, f"{area} {block}")
    said = re.match(NO_ROOM, asked or "")
    if said and said.group(1):
        # the leases named (by their lines) are left out of the page
        named = re.findall(r'"([^"]+)"', said.group(2))
        leases = [line for label in named for line in label.split(" / ") if re.fullmatch(r"G\d{5}", line)]
        printed = {t for t, _ in words}
        s.check(not [n for n in leases if n in printed], f"{area} {block}: the leases {leases} said to be left out "
                f"are printed")
        print(f"{area} {block}: {said.group(1)} labels left out, among them {named}")


def setup_asks_nothing(s, tnt):
    """File > Print Setup... names the file the last print wrote; its OK
    writes nothing and asks nothing about replacing it (the print asks
    when it writes it)."""
    windows = tnt.windows()
    tnt.menu("File", "Print Setup...")
    setup = tnt.new_dialog(windows)
    shown = setup.find("text", "Output file:").text
    s.check(os.path.exists(shown), f"Print Setup names {shown!r}, not the file printed")
    before = os.path.getmtime(shown)
    setup.find("push button", "OK").click()
    tnt.window_closed("Print Setup")
    s.check(not [w for w in tnt.windows() if w.name == "Print Setup"], "Print Setup asks about the output file")
    s.check(os.path.getmtime(shown) == before, "Print Setup wrote the output file")


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    windows = tnt.windows()
    tnt.menu("File", "Print Setup...")
    setup = tnt.new_dialog(windows)
    s.check(setup.name == "Print Setup", f"File > Print Setup... opened {setup.name!r}")
    name = setup.find("combo box").name
    s.check(name == "Print to File (PDF)", f"the printer set-up names {name!r}, not Print to File (PDF)")
    setup.find("push button", "OK").click()
    tnt.window_closed("Print Setup")

    for i, (area, block) in enumerate(MAPS):
        check_at_defaults(s, tnt, area, block, i == 0)
        if i == 0:
            setup_asks_nothing(s, tnt)

    tambrin.build_first_map(s, tnt)
    tambrin.final_border_on(s, frame)

    pdf = os.path.join(s.root, "map.pdf")
    pages, w, h, _ = print_map(s, tnt, pdf)
    s.check(pages == 1, f"the PDF has {pages} pages, not one")
    check_title_block_text(s, pdf)
    check_default_page(s, pdf, w, h)

    landscape = os.path.join(s.root, "landscape.pdf")
    pages, w, h, _ = print_map(s, tnt, landscape, landscape=True)
    s.check(pages == 1 and w > h, f"the PDF has {pages} pages of {w} x {h} points, not one landscape page")
    check_title_block_text(s, landscape)


if __name__ == "__main__":  # the label roads take its print steps
    harness.run(road)
