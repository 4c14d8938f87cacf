#!/usr/bin/env python3
"""Select from Map to a picked block: Leases > Configure... > Select >
New... > MMS code/Block List... > Select from Map opens the lease-map
window over the block dialog, which takes input; a click on Eugene Island
on the region template shows its blocks, a click on a block's number picks
it, and the block dialog, still there, lists that block of Eugene Island
by the area's abbreviation, as the demo database holds them (sqlite3).
Places on the templates are found from their files (build/template/*.jie)
and where the window draws them."""

import os
import re

import harness
import tambrin
from harness import wait_until

MAP_TITLE = "TAMBRIN Report Mapgfx Window"


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    frame.find("tree").find("table cell", "Leases", within_tables=True).click(button=3)
    windows = tnt.windows()
    s.key("Down", "Down", "Return")  # the popup's Configure...
    sheet = tnt.new_dialog(windows)
    sheet.find("check box", "Select").click()
    windows = tnt.windows()
    sheet.find("push button", "New...").click()
    detail = tnt.new_dialog(windows)
    s.check(detail.name == "Detail Selection - Leases", f"New... opened {detail.name!r}")
    mms = min(detail.find_all("push button", "List..."), key=lambda w: w.extents[1])  # MMS code/Block
    windows = tnt.windows()
    mms.click()
    blocks = tnt.new_dialog(windows)
    selected = blocks.find("tree")
    blocks.find("push button", "Select from Map").click()
    lease_map = tnt.window(MAP_TITLE)

    # the window takes input while the block dialog is up: its menus open
    view_menu = lease_map.find("menu bar").find("menu item", "View")
    view_menu.click()
    opened = harness.within(lambda: any(i.showing for i in tnt._menu_items(view_menu)), 10, session=s)
    s.check(opened, "the lease-map window's menus do not open while the block dialog is up",
            fault="select-from-map-input")
    s.key("Escape")

    # Eugene Island on the region template, then a block of it on the area's
    region = Template(os.path.join(harness.BINARY_DIR, "template", "w_c_gulf.jie"))
    area = Template(os.path.join(harness.BINARY_DIR, "template", "17709.jie"))
    view = map_area(lease_map)
    drawn = wait_until(lambda: drawn_box(s, view), "the region template drawn", session=s)
    nothing = s.expect(r"^Nothing selected, try again")
    s.click(*region.screen(region.labels["17709"], drawn))
    first = drawn

    def outcome():  # a block picked, Eugene Island's blocks drawn, or no pick
        now = drawn_box(s, view)
        s.check_boxes()  # after the screenshot: a box on it is in the journal
        if nothing.box:
            return "nothing"
        if picked_rows(selected):
            return "picked"
        return "area" if now and now != first else None
    step = wait_until(outcome, "the click on Eugene Island to pick or show its blocks", session=s)
    s.check(step != "nothing", "a click on Eugene Island says \"Nothing selected, try again.\"",
            fault="select-from-map-pick")
    block = None
    if step == "area":
        # the block number nearest the middle of the area: a click on it
        drawn = drawn_box(s, view)
        x0, x1, y0, y1 = area.extent(coloured=True)
        block = min(area.texts, key=lambda t: (area.texts[t][0] - (x0 + x1) / 2) ** 2 +
                    (area.texts[t][1] - (y0 + y1) / 2) ** 2)
        s.click(*area.screen(area.texts[block], drawn, coloured=True))
        step = wait_until(lambda: "nothing" if nothing.box else "picked" if picked_rows(selected) else None,
                          "the click on a block to pick it", session=s)
        s.check(step != "nothing", "a click on a block of Eugene Island says \"Nothing selected, try again.\"",
                fault="select-from-map-pick")
    rows = harness.within(lambda: picked_rows(selected), 20, session=s)
    print("picked:", rows)
    s.check(rows, "the block dialog lists no block after a click on a block of Eugene Island")
    s.check(any(b.has_state("showing") for b in tnt.windows() if b.name == blocks.name),
            "the block dialog vanished after the pick")
    # the area as the dialog names it (its abbreviation) and the block clicked
    s.check(len(rows) == 1, f"the block dialog lists {rows} after one pick")
    name, listed = rows[0]
    found = s.scalar("SELECT count(*) FROM GULF_MEXICO_LBI i, UQI_AREA_ABBR a WHERE a.stcode = i.areacode "
                     f"AND i.areacode = '17709' AND a.abbr = '{name.strip()}' "
                     f"AND i.lbnum || coalesce(i.lbext, '') = '{listed.strip()}'")
    s.check(found == 1, f"the block dialog lists {name} {listed}, no block of Eugene Island")
    s.check(block is None or listed.strip() == block, f"the block dialog lists block {listed}, not {block} clicked")


class Template:
    """A template file (.jie) of the lease-map window: its outlines' and
    lines' points (those drawn in colour apart), the labels of its code-18
    records and the texts that follow them, in the template's own units."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            lines = [line.strip() for line in f]
        self.points = []
        self.coloured = []  # the area's outline and the kind-15 line, not the white block lines
        self.labels = {}
        self.texts = {}     # a code-22 text (the block numbers) -> its anchor
        colour = False
        anchor = None
        for i, line in enumerate(lines):
            words = line.split()
            if len(words) == 2 and all(re.fullmatch(r"-?\d+\.\d+", w) for w in words):
                point = (float(words[0]), float(words[1]))
            elif len(words) >= 6 and words[-1] in ("LINE", "OUTLINE"):
                colour = words[-1] == "OUTLINE" or words[0] == "15"
                point = (float(words[-3]), float(words[-2]))
            else:
                if len(words) == 9 and re.fullmatch(r"\d+", words[0]):
                    anchor = (float(words[4]), float(words[5]))
                    if words[0] == "18":
                        self.labels[words[8]] = anchor
                elif line == "22" and anchor and i + 1 < len(lines):
                    text = lines[i + 1].split(None, 1)
                    if len(text) == 2:
                        self.texts.setdefault(text[1], anchor)
                continue
            self.points.append(point)
            if colour:
                self.coloured.append(point)

    def extent(self, coloured=False):
        points = self.coloured if coloured else self.points
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return min(xs), max(xs), min(ys), max(ys)

    def screen(self, point, drawn, coloured=False):
        """The pixel of a template point, the template drawn in the box
        `drawn` (left, top, right, bottom) with north up."""
        x0, x1, y0, y1 = self.extent(coloured)
        left, top, right, bottom = drawn
        return (round(left + (point[0] - x0) / (x1 - x0) * (right - left)),
                round(bottom - (point[1] - y0) / (y1 - y0) * (bottom - top)))


def map_area(window):
    """The lease-map window's drawing area: its largest pane."""
    return max((w for w in window.find_all() if w.role in ("filler", "panel", "unknown")),
               key=lambda w: w.extents[2] * w.extents[3])


def drawn_box(s, view):
    """The box of what is drawn (not black) in the drawing area."""
    x, y, w, h = view.extents
    image = s.screenshot().convert("RGB").crop((x, y, x + w, y + h))
    # the template's colours, not the greys of the window's frame and bars
    from PIL import ImageChops
    r, g, b = image.split()
    spread = ImageChops.subtract(ImageChops.lighter(ImageChops.lighter(r, g), b),
                                 ImageChops.darker(ImageChops.darker(r, g), b))
    box = spread.point(lambda v: 255 if v > 80 else 0).getbbox()
    return (x + box[0], y + box[1], x + box[2] - 1, y + box[3] - 1) if box else None


def picked_rows(tree):
    """The (area, block) rows the block dialog lists as selected."""
    cells = [c.name for c in tree.find_all("table cell", showing=False, within_tables=True)]
    return [(cells[i], cells[i + 1]) for i in range(0, len(cells) - 1, 2) if cells[i].strip()]


harness.run(road)
