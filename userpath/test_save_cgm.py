#!/usr/bin/env python3
"""File > Save CGM of the first map with a text of the user's on it, opened
by LibreOffice, then File > Save As.  The text goes on with the edit tool
bar's Text tool: a click inside block 57 (at a place taken from the demo
database by PROJ), the text typed in "Text Property", 0.25 inch high, OK.
The CGM is converted to PDF by LibreOffice, whose page holds what the map
draws in its middle (as much room left as right, below as above, its
letters and lines read by pdfminer), and pdftotext -bbox reads what it
drew: every block number of Eugene Island (sqlite3) on the page and in
place (the numbers against their blocks' corners by PROJ: one scale across
and down, each number inside its block by that scale), the lease numbers inside
their blocks, every pipeline label and the well labels of the map (its saved
.map file, read item by item) but those the question before the file is
written names as left out (it names them all), the wells' and every lease's
label inside the map's frame (its corners in the builder, by that scale), no character
smaller than 3 points (pdfminer), no two words on top of each other, and
the user's text where it was clicked.  Save As after it offers the map type and writes the map
and its settings (.map and .mpi), no picture."""

import collections
import glob
import html
import os
import re
import statistics
import subprocess

import harness
import pagereader
import tambrin
from harness import wait_until

AREA = "17709"
TEXT = ("OUR", "SITE")
PLACE = ("57", 0.5, 0.45)  # block, fraction east and north of its corner


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    blocks = block_boxes(s, corners["projection"])
    bx0, by0, bx1, by1 = blocks[PLACE[0]]
    spot = (bx0 + PLACE[1] * (bx1 - bx0), by0 + PLACE[2] * (by1 - by0))
    place_text(s, tnt, frame, tambrin.MapView(s, frame).screen(*spot), " ".join(TEXT), "0.25")

    path = os.path.join(s.cwd, "eugene.cgm")
    named, whole = left_out(save_cgm(s, tnt, path))
    s.check(whole, f"the CGM's question names only some of the labels it leaves out: {named}")
    print(f"the CGM leaves out {named}")
    pdf = libreoffice_pdf(s, path)
    s.check(pdf is not None, "LibreOffice cannot open the map's CGM", fault="cgm-libreoffice")
    check_in_the_middle(s, pagereader.Page(pdf), "the map's CGM", tolerance=2.5)
    width, height, words = pdf_words(pdf)
    print(f"LibreOffice's page {width:.0f} x {height:.0f} pt, {len(words)} words")

    # every block number, in place: page = scale * map + shift, across and down
    found = {n: [w for w in words if w[4] == n] for n in blocks}
    missing = sorted((n for n in found if not found[n]), key=int)
    s.check(not missing, f"LibreOffice's page lacks the block numbers {missing} of the {len(blocks)}")
    unique = [n for n in blocks if len(found[n]) == 1]
    s.check(len(unique) > len(blocks) // 2, f"only the block numbers {unique} are on the page once")
    ax, bx = fit([blocks[n][2] for n in unique], [centre(found[n][0])[0] for n in unique])
    ay, by = fit([blocks[n][3] for n in unique], [centre(found[n][0])[1] for n in unique])
    # the shift that the numbers at their own place give, which those moved
    # in from their corner do not pull aside
    bx = statistics.median(centre(found[n][0])[0] - ax * blocks[n][2] for n in unique)
    by = statistics.median(centre(found[n][0])[1] - ay * blocks[n][3] for n in unique)
    s.check(ax > 0 and ay < 0 and abs(ax / -ay - 1) < 0.02,
            f"the block numbers lie at {ax:.3g} pt a foot across and {-ay:.3g} down")
    size = ax * (bx1 - bx0)  # a block's width on the page
    page = lambda x, y: (ax * x + bx, ay * y + by)  # noqa: E731
    # each inside its block (moved in from its corner where a line or a
    # label takes its place there)
    for n, box in blocks.items():
        (x0, y0), (x1, y1) = page(box[0], box[3]), page(box[2], box[1])
        near = 0.1 * size  # LibreOffice's boxes reach a little past the letters
        inside = [w for w in found[n] if x0 - near <= w[0] and w[2] <= x1 + near and y0 - near <= w[1] and
                  w[3] <= y1 + near]
        s.check(inside, f"block {n}'s number is at {[fmt(centre(w)) for w in found[n]]} on the page, outside its "
                f"block {fmt((x0, y0))}-{fmt((x1, y1))}")

    # the lease numbers inside their blocks (give or take the offset of a
    # block's number from its corner, which the scale above takes in)
    leases = dict(s.sqlite(f"SELECT lenum, lbnum FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' AND lenum IS NOT NULL"))
    drawn = [w for w in words if w[4] in leases]
    s.check(len(drawn) >= 5, f"LibreOffice's page holds the lease numbers {[w[4] for w in drawn]} only")
    for w in drawn:
        x0, y0 = page(*blocks[leases[w[4]]][:2])
        x1, y1 = page(*blocks[leases[w[4]]][2:])
        x, y = centre(w)
        near = 0.1 * size
        s.check(min(x0, x1) - near < x < max(x0, x1) + near and min(y0, y1) - near < y < max(y0, y1) + near,
                f"the lease number {w[4]} is at {fmt((x, y))}, outside its block {leases[w[4]]}")

    # every pipeline label and the well label the map draws, readable, the
    # labels of the data inside the map's frame
    labels = map_labels(s, named)
    printed = collections.Counter(w[4] for w in words)
    for layer, what in ((15, "pipeline"), (25, "well")):
        wanted = collections.Counter(word for text in labels[layer] for word in text.split())
        wanted.update(n for n in blocks if n in wanted)  # a block of the number too
        short = {w: n for w, n in wanted.items() if printed[w] < n}
        s.check(labels[layer] and not short, f"LibreOffice's page lacks the {what} labels' words {short} "
                f"(the map's {what} labels: {labels[layer]})")
    fx0, fy0 = page(corners["x"][0], corners["y"][0])
    fx1, fy1 = page(corners["x"][1], corners["y"][1])
    frame_box = (min(fx0, fx1) - 1, min(fy0, fy1) - 1, max(fx0, fx1) + 1, max(fy0, fy1) + 1)
    data_words = {word for layer in (13, 25) for text in labels[layer] for word in text.split()}
    outside = [w[4] for w in words if w[4] in data_words and not (
        frame_box[0] <= w[0] and w[2] <= frame_box[2] and frame_box[1] <= w[1] and w[3] <= frame_box[3])]
    s.check(not outside, f"the lease and well labels' words {outside} lie outside the map's frame {fmt(frame_box[:2])}"
            f"-{fmt(frame_box[2:])}")
    small = sorted({(c, round(size, 2)) for c, size in tambrin.pdf_character_sizes(pdf) if size < 2.95})
    s.check(not small, f"characters smaller than 3 points on LibreOffice's page: {small[:12]}")

    covered = on_top_of_each_other(words)
    s.check(not covered, f"words on top of each other on LibreOffice's page: {covered[:8]}")

    # the user's text where it was clicked
    parts = [next((w for w in words if w[4] == t), None) for t in TEXT]
    s.check(all(parts), f"LibreOffice's page lacks the user's text {' '.join(TEXT)!r}")
    got = ((parts[0][0] + parts[-1][2]) / 2, (parts[0][1] + parts[-1][3]) / 2)
    s.check(dist(got, page(*spot)) < 0.25 * size,
            f"the user's text is at {fmt(got)} on the page, clicked at {fmt(page(*spot))}")
    print(f"{len(blocks)} block numbers, {len(drawn)} lease numbers and the user's text in place")

    # Save As now writes a map
    before = tnt.windows()
    tnt.menu("File", "Save As...")
    chooser = tnt.new_dialog(before)
    kind = chooser.find("combo box", re.compile(r"\(\*\.\w+\)")).name
    s.check(kind.startswith("TambrinPC Maps"), f"Save As after Save CGM offers {kind!r}")
    chooser.find("text", "File name:").type(os.path.join(s.cwd, "eugene_copy"))
    s.key("Return")
    tnt.window_closed(chooser.name)
    saved = [os.path.join(s.cwd, "eugene_copy" + e) for e in (".map", ".mpi")]
    wait_until(lambda: all(os.path.isfile(p) and os.path.getsize(p) > 0 for p in saved) and _written(saved[0]),
               f"the map {saved[0]} and its settings", session=s)
    s.check(not os.path.exists(os.path.join(s.cwd, "eugene_copy.cgm")), "Save As wrote a CGM")


def map_labels(s, named=()):
    """The texts the saved first map draws, by layer: its visible texts of
    the pipelines (15), leases (13) and wells (25), but the lines of the
    labels named as left out."""
    saved = glob.glob(os.path.join(s.home, "Tambrin", "*", "Savefiles", "EUGENE_ISLAND.map"))
    s.check(saved, "the first map is not saved in Savefiles")
    out = {15: [], 13: [], 25: []}
    lines = {line for label in named for line in label.split(" / ")}
    for item in tambrin.map_items(saved[0]):
        if item["kind"] != 16 or not item["visible"] or item["layer"] not in out:
            continue
        text = item["label"].strip()
        if text and text not in lines:
            out[item["layer"]].append(text)
    return out


def block_boxes(s, projection):
    """Each block number of the area and its X/Y box (feet) by PROJ."""
    rows = s.sqlite("SELECT i.lbnum, v.lat, v.lon FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
                    f"WHERE v.refnum = i.refnum AND i.areacode = '{AREA}'")
    xys = tambrin.to_xy_all([(float(lat), float(lon)) for _, lat, lon in rows], projection)
    boxes = {}
    for (n, _, _), (x, y) in zip(rows, xys):
        x0, y0, x1, y1 = boxes.get(n, (x, y, x, y))
        boxes[n] = (min(x0, x), min(y0, y), max(x1, x), max(y1, y))
    return boxes


def place_text(s, tnt, frame, pixel, text, height):
    """The Text tool of the edit tool bar, a click, the text and its height
    typed in "Text Property", OK."""
    bar = next(t for t in frame.find_all("tool bar") if t.name == "Edit")
    tool = bar.find("check box", description="New Text")
    wait_until(lambda: tool.enabled, "the New Text tool enabled", session=s)
    if not tool.checked:
        tool.click()
    s.click(*pixel)
    dialog = tnt.window("Text Property")
    dialog.find("text", "Text").type(text)
    spins = dialog.find_all("spin button")
    spins[0].type(height)  # Height (In.), the first
    dialog.find("push button", "OK").click()
    tnt.window_closed("Text Property")


def ask_cgm(s, tnt, path, full_map=None, sizes=None, scale=None):
    """File > Save CGM to `path`, OK in the sizing dialog as it opens (the
    `scale` typed in it first).  A zoomed map's question answered Yes
    (`full_map`) or No; the dialog's Width and Height (inches) into
    `sizes`."""
    zoomed = s.expect(r"^This is a zoomed map\. Would you like to create CGM of the full map\?$") \
        if full_map is not None else None
    before = tnt.windows()
    tnt.menu("File", "Save CGM")
    chooser = tnt.new_dialog(before)
    chooser.find("text", "File name:").type(path)
    s.key("Return")
    tnt.window_closed(chooser.name)
    if zoomed:
        s.answer_box(zoomed.wait(), "Yes" if full_map else "No")
    dialog = tnt.window("Map Sizing Dialog")
    if scale:
        dialog.find("combo box").find("text").type(str(scale))
    if sizes is not None:
        sizes.update((name, float(dialog.find("text", name).text)) for name in ("Width", "Height"))
    dialog.find("push button", "OK").click()  # the scale and size it offers


# The question that names the labels the CGM's page has no room for.
CGM_QUESTION = r"labels ha(?:ve|s) no room on the CGM's page, in texts of"


def save_cgm(s, tnt, path, full_map=None, sizes=None, scale=None):
    """ask_cgm, Yes to the question that names the labels left out when it
    comes, and the file written: the question's text or None."""
    question = s.expect(CGM_QUESTION)
    ask_cgm(s, tnt, path, full_map, sizes, scale)

    def written():
        return os.path.isfile(path) and os.path.getsize(path) > 0 and _written(path)
    asked = None
    if wait_until(lambda: question.box or written(), "the CGM or its question", session=s) and question.box:
        asked = question.box["text"]
        s.answer_box(question.wait(), "Yes")
    else:
        s.forget(question)
    wait_until(written, f"the file {path}", session=s)
    return asked


def left_out(asked):
    """The labels a CGM's question names, each as its lines joined by " / ",
    and whether it names them all."""
    if not asked:
        return [], True
    named = re.search(r"(?:are|is) left out of it: (.*?)(?: \(the log lists them all\))?\. A CGM of", asked, re.S)
    names = re.findall(r'"([^"]*)"', named.group(1)) if named else []
    return names, bool(named) and " more" not in named.group(1)


def check_in_the_middle(s, page, what, tolerance=5.0):
    """What the page draws (its letters and lines, but a line across the
    whole page) stands in its middle, with room beside it: as much left as
    right and below as above, give or take `tolerance` points."""
    xs = [v for g in page.glyphs for v in (g.box[0], g.box[2])]
    ys = [v for g in page.glyphs for v in (g.box[1], g.box[3])]
    for p, q in page.segments:
        if abs(p[0] - q[0]) < 0.95 * page.width and abs(p[1] - q[1]) < 0.95 * page.height:
            xs += [p[0], q[0]]
            ys += [p[1], q[1]]
    s.check(xs and ys, f"{what}: the page draws nothing")
    margins = (min(xs), page.width - max(xs), min(ys), page.height - max(ys))
    print(f"{what}: margins left, right, bottom, top {[round(m, 1) for m in margins]} points")
    s.check(min(margins) >= 5.0, f"{what}: the drawing comes within {min(margins):.1f} points of the page's edge")
    s.check(abs(margins[0] - margins[1]) <= tolerance and abs(margins[2] - margins[3]) <= tolerance,
            f"{what}: the picture is off the page's middle: margins {[round(m, 1) for m in margins]}")


def _written(path):
    """No temporary beside the file any more: the write is complete."""
    folder, name = os.path.split(path)
    return not any(f.startswith(name) and f != name for f in os.listdir(folder))


def libreoffice_pdf(s, path):
    """The PDF LibreOffice makes of a file, or None when it cannot load it."""
    out = os.path.join(s.root, "libreoffice")
    profile = os.path.join(s.root, "libreoffice-profile")
    r = subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
                        "--convert-to", "pdf", "--outdir", out, path],
                       capture_output=True, text=True, timeout=harness.scaled(180), env=s.env)
    pdf = os.path.join(out, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    print("LibreOffice:", (r.stdout + r.stderr).strip()[-400:])
    return pdf if r.returncode == 0 and os.path.isfile(pdf) and os.path.getsize(pdf) > 0 else None


def pdf_words(pdf):
    """The first page's size and its words (x0, y0, x1, y1, text), points
    from the top left, by pdftotext."""
    out = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"], capture_output=True, text=True,
                         check=True).stdout
    page = re.search(r'<page width="([\d.]+)" height="([\d.]+)"', out)
    words = [(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in re.findall(
        r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>', out)]
    return float(page.group(1)), float(page.group(2)), words


def on_top_of_each_other(words):
    """Pairs of words whose boxes overlap by more than half the smaller
    one's width and height (lines set close touch, they do not cover)."""
    pairs = []
    for i, a in enumerate(words):
        for b in words[i + 1:]:
            across = min(a[2], b[2]) - max(a[0], b[0])
            down = min(a[3], b[3]) - max(a[1], b[1])
            if across > 0.5 * min(a[2] - a[0], b[2] - b[0]) and down > 0.5 * min(a[3] - a[1], b[3] - b[1]):
                pairs.append((a[4], b[4]))
    return pairs


def fit(xs, ys):
    """Least squares y = a * x + b."""
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    a = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return a, my - a * mx


def centre(w):
    return (w[0] + w[2]) / 2, (w[1] + w[3]) / 2


def dist(p, q):
    return ((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2) ** 0.5


def fmt(p):
    return f"({p[0]:.1f}, {p[1]:.1f})"


if __name__ == "__main__":  # the ZV roads take its LibreOffice and pdftotext steps
    harness.run(road)
