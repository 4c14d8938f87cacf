#!/usr/bin/env python3
"""The Color Lease Map's lease map saved as CGM, as the window shows it:
the ZV host as ./run.sh ZVHost starts it on a 1600x1000 screen, one post
of Eugene Island (every status) in magenta, No to its question.  File >
Save Map As CGM... on the whole Gulf opens on a scale that fits its
paper: north up (Landscape), the map's width it shows less than the paper
width, at a scale its box offers.  Zoomed in (View > Zoom In and a drag
around the posted leases, tied to map feet by Tools > Check Coordinate...
and PROJ), the map is saved in True Type Font and in Stroke Font.
LibreOffice converts both to PDF: in True Type Font pdftotext reads the
lease number of every posted lease the view shows (sqlite3), and beside
each the page is the lease's fill at the window's strength laid over the
white paper, three quarters of magenta for an active lease (255,64,255),
three eighths for an inactive one (255,159,255) (pdftoppm's pixels), not
full magenta; the Stroke Font file is converted too, and the times of
both conversions are printed."""

import collections
import subprocess
import time

import harness
import tambrin
from test_save_cgm import libreoffice_pdf, pdf_words
from test_zv_color_lease_map import CLOSED, Calibration, choose_colour, lease_outline, run, zoom_to

SCREEN = "1600x1000"
STRENGTH = {False: (255, 64, 255), True: (255, 159, 255)}  # inactive -> fill on paper


def road(s):
    zv, host = tambrin.start_host(s)
    page = tambrin.open_module(s, zv, host, "Color Lease Map")
    page.find("label", "Detail Selection - Leases")
    tambrin.fill(s, page, "MMS code/Block", "EI")
    tambrin.fill(s, page, "Lease Status", "")
    choose_colour(s, zv, page, (255, 0, 255))
    lease_map = run(s, zv, page, answer="No")
    posted = s.sqlite("SELECT lenum, stat FROM GULF_MEXICO_LEH WHERE plotflg = 'Y' AND lenum IS NOT NULL AND "
                      "areacode IN (SELECT stcode FROM UQI_AREA_ABBR WHERE abbr = 'EI')")
    s.check(posted, "the demo database has no current lease of Eugene Island")

    # the dialog on the whole Gulf: a scale and orientation that fit
    dialog = tambrin.open_cgm_dialog(s, zv, lease_map)
    s.check(dialog.find("check box", "Landscape").checked, "the CGM dialog does not open north up (Landscape)")
    paper = float(text_beside(dialog, "Paper width").text)
    width = float(value_beside(dialog, "Width (in)"))
    s.check(0 < width < paper, f"the dialog opens on a map {width} in wide on {paper} in paper")
    scale = dialog.find("combo box")
    offered = [i.name for i in scale.find_all("list item", showing=False)]
    opened = scale.name or scale.text
    s.check(opened in offered, f"the scale box opens on {opened}, which it does not offer ({offered})")
    print(f"the dialog opens Landscape, {width} in wide on {paper} in paper, at {opened} of {offered}")
    dialog.find("push button", "Close").click()
    zv.window_closed("CGM")

    # zoomed in on the posted leases
    view = tambrin.map_area(lease_map)
    drawn = Calibration(s, zv, lease_map, view)
    outlines = {n: lease_outline(s, n) for n, _ in posted}
    box = drawn.pixel_box([p for o in outlines.values() for p in o], margin=5)
    zoom_to(s, zv, lease_map, view, box)
    now = Calibration(s, zv, lease_map, view)
    left, top, w, h = view.extents
    shown = {n for n, o in outlines.items()
             if all(left <= x < left + w and top <= y < top + h for x, y in (now.pixel(*p) for p in o))}
    s.check(shown, "no posted lease lies in the zoomed view")

    paths = {}
    for font in ("True Type Font", "Stroke Font"):
        dialog = tambrin.open_cgm_dialog(s, zv, lease_map)
        dialog.find("check box", font).click()
        paths[font] = f"{s.cwd}/{font.split()[0].lower()}.cgm"
        tambrin.save_in_cgm_dialog(s, zv, dialog, paths[font])
        dialog.find("push button", "Close").click()
        zv.window_closed("CGM")
    pdfs, took = {}, {}
    for font, path in paths.items():
        started = time.monotonic()
        pdfs[font] = libreoffice_pdf(s, path)
        took[font] = time.monotonic() - started
        s.check(pdfs[font], f"LibreOffice cannot open the lease map's CGM in {font}")
    print("LibreOffice's conversions:", {f: f"{t:.1f} s" for f, t in took.items()})

    # the lease numbers the view shows, readable, on their fills
    width_pt, height_pt, words = pdf_words(pdfs["True Type Font"])
    found = {w[4]: w for w in words if w[4] in shown}
    s.check(set(found) == shown, f"the True Type page lacks the lease numbers {sorted(shown - set(found))} "
                                 f"of the {len(shown)} the view shows")
    image = page_image(s, pdfs["True Type Font"])
    zoom = image.width / width_pt
    status = dict(posted)
    for number, word in sorted(found.items()):
        fill = fill_beside(image, word, zoom)
        wanted = STRENGTH[status[number] in CLOSED]
        s.check(fill and max(abs(a - b) for a, b in zip(fill, wanted)) <= 4,
                f"{number} ({status[number]}) lies on {fill}, not on {wanted}")
    print(f"{len(found)} lease numbers read, each on its fill at the window's strength")


def text_beside(dialog, label):
    """The text box to the right of the label `label`."""
    mark = dialog.find("label", label)
    y = mark.extents[1] + mark.extents[3] / 2
    return min((w for w in dialog.find_all("text") if abs(w.extents[1] + w.extents[3] / 2 - y) < 8 and
                w.extents[0] > mark.extents[0]), key=lambda w: w.extents[0])


def value_beside(dialog, label):
    """The text of the label to the right of the label `label`."""
    mark = dialog.find("label", label)
    y = mark.extents[1] + mark.extents[3] / 2
    return min((w for w in dialog.find_all("label") if abs(w.extents[1] + w.extents[3] / 2 - y) < 6 and
                w.extents[0] > mark.extents[0]), key=lambda w: w.extents[0]).name


def page_image(s, pdf):
    from PIL import Image
    out = f"{s.root}/page"
    subprocess.run(["pdftoppm", "-r", "200", "-png", "-singlefile", pdf, out], check=True)
    return Image.open(out + ".png").convert("RGB")


def fill_beside(image, word, zoom):
    """The colour most of the page has around a word's box (half its height
    beyond it), neither white paper nor the text's own pixels."""
    x0, y0, x1, y1 = word[:4]
    pad = (y1 - y0) / 2
    counts = collections.Counter()
    for py in range(int((y0 - pad) * zoom), int((y1 + pad) * zoom)):
        for px in range(int((x0 - pad) * zoom), int((x1 + pad) * zoom)):
            if 0 <= px < image.width and 0 <= py < image.height:
                c = image.getpixel((px, py))
                if c != (255, 255, 255) and min(c) > 40:
                    counts[c] += 1
    return counts.most_common(1)[0][0] if counts else None


harness.run(road, screen=SCREEN)
