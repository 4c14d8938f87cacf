#!/usr/bin/env python3
"""The lease-map window's CGM, from the ZV host's Detail Selections: MMS
code/Block List... > Select from Map, a click on Eugene Island, then File >
Save Map As CGM... saved in the dialog's Stroke Font and again in True Type
Font, and the dialog closed with its title-bar X; its converters (Tools)
open above it and close by their X too.  The window takes input again: its
View menu opens, and a click on a block's number picks the block into the
block dialog.  LibreOffice converts both files to PDF: in True
Type Font pdftotext finds the area's title and every block number of
Eugene Island (sqlite3), north up (one scale across and down against the
block numbers' places on the area's template); in both fonts each number's
place on the page holds dark ink on white paper (pdftoppm's pixels), the
Stroke Font's numbers being drawn lines, which no text extraction reads."""

import os
import subprocess

import harness
import tambrin
from harness import wait_until
from test_save_cgm import centre, fit, libreoffice_pdf, pdf_words

FONTS = ("Stroke Font", "True Type Font")


def road(s):
    zv, host = tambrin.start_host(s)
    search = tambrin.open_module(s, zv, host, "Detail Selections")
    _, selected, lease_map = tambrin.select_from_map(zv, search)

    # Eugene Island's blocks on the window
    region = tambrin.Template(os.path.join(harness.BINARY_DIR, "template", "w_c_gulf.jie"))
    area = tambrin.Template(os.path.join(harness.BINARY_DIR, "template", "17709.jie"))
    view = tambrin.map_area(lease_map)
    first = wait_until(lambda: tambrin.drawn_box(s, view), "the region template drawn", session=s)
    s.click(*region.screen(region.labels["17709"], first))
    wait_until(lambda: (lambda now: now and now != first)(tambrin.drawn_box(s, view)), "Eugene Island's blocks",
               session=s)

    # the CGM in both fonts, then the dialog's X
    paths = {font: os.path.join(s.cwd, font.split()[0].lower() + ".cgm") for font in FONTS}
    dialog = tambrin.open_cgm_dialog(s, zv, lease_map)
    s.check(dialog.find("check box", FONTS[0]).checked, "the CGM dialog does not start on the Stroke Font")
    for font in FONTS:
        dialog.find("check box", font).click()
        tambrin.save_in_cgm_dialog(s, zv, dialog, paths[font])
    tambrin.close_by_x(s, "CGM")
    zv.window_closed("CGM")

    # the window's converters open above it (which is modal over the block
    # dialog) and close by their X too
    for item, title in [("LatLon and XY Converter...", "LatLon and XY Converter"),
                        ("NAD27 and NAD83  Converter...", "Nad27 and Nad83 Converter")]:
        zv.menu("Tools", item, window=lease_map)
        zv.window(title)
        tambrin.close_by_x(s, title)
        zv.window_closed(title)

    # input again: a menu opens, and a block is picked
    view_menu = lease_map.find("menu bar").find("menu item", "View")
    view_menu.click()
    opened = harness.within(lambda: any(i.showing for i in zv._menu_items(view_menu)), 10, session=s)
    s.check(opened, "the lease-map window's menus do not open after the CGM dialog's X")
    s.key("Escape")
    drawn = tambrin.drawn_box(s, view)
    x0, x1, y0, y1 = area.extent(coloured=True)
    block = min(area.texts, key=lambda t: (area.texts[t][0] - (x0 + x1) / 2) ** 2 +
                (area.texts[t][1] - (y0 + y1) / 2) ** 2)
    s.click(*area.screen(area.texts[block], drawn, coloured=True))
    rows = harness.within(lambda: tambrin.picked_rows(selected), 20, session=s)
    s.check(rows and rows[0][1].strip() == block, f"the click on block {block} after the CGM picked {rows}")
    print(f"after the X: the View menu opened and block {block} was picked")

    # LibreOffice's pages of both files
    numbers = {row[0] for row in s.sqlite("SELECT lbnum || coalesce(lbext, '') FROM GULF_MEXICO_LBI "
                                          "WHERE areacode = '17709'")}
    pdfs = {font: libreoffice_pdf(s, paths[font]) for font in FONTS}
    for font in FONTS:
        s.check(pdfs[font], f"LibreOffice cannot open the lease map's CGM in {font}")
    width, height, words = pdf_words(pdfs["True Type Font"])
    found = {w[4]: w for w in words if w[4] in numbers}
    missing = sorted(numbers - set(found), key=lambda n: int("".join(c for c in n if c.isdigit()) or 0))
    s.check(not missing, f"the True Type page lacks the block numbers {missing} of the {len(numbers)}")
    s.check(any(w[4] == "EUGENE" for w in words), "the True Type page lacks the area's title")
    # north up and not turned: page x grows with the map's east, y with its south
    anchors = [(area.texts[n], centre(found[n])) for n in found if n in area.texts]
    ax, _ = fit([a[0][0] for a in anchors], [a[1][0] for a in anchors])
    ay, _ = fit([a[0][1] for a in anchors], [a[1][1] for a in anchors])
    s.check(ax > 0 and ay < 0 and abs(ax / -ay - 1) < 0.05,
            f"the block numbers lie at {ax:.3g} pt a unit across and {-ay:.3g} down: the map is turned")
    for font in FONTS:
        page = page_pixels(s, pdfs[font], font)
        s.check(page.getpixel((3, 3)) > 200 and histogram_white(page) > 0.5,
                f"the {font} page is not white paper")
        unseen = [n for n, w in found.items() if not ink(page, w)]
        s.check(not unseen, f"the {font} page has no ink where the block numbers {sorted(unseen)} are")
    print(f"{len(numbers)} block numbers, north up, in ink on white paper in both fonts")


# pdftoppm's pixels a point; drawn without smoothing, a stroke of the
# stroke font (a hairline) is a whole black pixel, not a grey one
ZOOM = 300 / 72


def page_pixels(s, pdf, font):
    """The page as grey pixels, ZOOM a point."""
    from PIL import Image
    out = os.path.join(s.root, font.split()[0].lower())
    subprocess.run(["pdftoppm", "-r", "300", "-gray", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                    out], check=True)
    return Image.open(out + ".png").convert("L")


def histogram_white(image):
    """The share of the page's pixels that are near white."""
    counts = image.histogram()
    return sum(counts[200:]) / sum(counts)


def ink(page, word):
    """Whether the box of a word (2 points larger) holds dark pixels."""
    x0, y0, x1, y1 = ((word[0] - 2) * ZOOM, (word[1] - 2) * ZOOM, (word[2] + 2) * ZOOM, (word[3] + 2) * ZOOM)
    box = page.crop((max(0, int(x0)), max(0, int(y0)), int(x1), int(y1)))
    return min(box.getdata()) < 100


harness.run(road, screen="1600x1000")
