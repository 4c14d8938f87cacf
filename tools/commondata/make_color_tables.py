#!/usr/bin/env python3
"""Writes the colour tables of the home folder's TAB folder.

Palette (rgb_color.tab, cgm_color.tab): entries 0-39 are the 40 built-in
colours of the colour classes; entries 40-255 are the 6 x 6 x 6 colour cube,
entry 40 + 36 r + 6 g + b with the levels 0, 51, 102, 153, 204, 255.  Their
CGM components are the RGB components divided by 255, to four decimals.
tpc_color.tab maps each of the 40 old colour codes to the palette entry of
the same number.

Exchange tables: dxf_color.tab gives each palette entry the nearest DXF
colour number (AutoCAD Color Index, read from dxflib's table in
/usr/include/dxflib/dl_codes.h): black goes to 7 (drawn black on a light
background), everything else to the nearest of 1-255 in RGB.
dxf_import_color.tab gives each DXF colour number 0-256 the 1-based palette
entry nearest to it; 7 gives black, 0 (by block) and 256 (by layer) give
entry 9 (palette index 8, grey).  lm_color.tab and smt_color.tab give each
palette entry the nearest of a list of plain colour names.

Usage: make_color_tables.py OUTPUT_FOLDER [DXFLIB_HEADER]
"""
import os
import re
import sys

DEFAULT_RGB = [
    (0, 0, 0), (14, 143, 219), (255, 0, 255), (255, 255, 0), (58, 64, 105), (255, 0, 0),
    (0, 255, 0), (255, 255, 255), (99, 94, 106), (42, 95, 127), (109, 52, 72), (119, 118, 75),
    (60, 63, 86), (109, 55, 57), (51, 83, 69), (141, 179, 154), (159, 161, 164), (68, 184, 241),
    (229, 91, 152), (245, 240, 106), (78, 93, 143), (231, 88, 70), (8, 174, 106), (151, 138, 103),
    (182, 184, 187), (100, 194, 247), (238, 158, 197), (237, 240, 163), (122, 120, 171), (238, 153, 131),
    (111, 202, 162), (94, 93, 73), (204, 207, 212), (89, 186, 115), (114, 40, 111), (237, 133, 49),
    (74, 76, 120), (228, 84, 43), (0, 166, 63), (74, 67, 58),
]

DEFAULT_CGM = [
    (0, 0, 0), (0, 1, 1), (1, 0, 1), (1, 1, 0), (0, 0, 1), (1, 0, 0), (0, 1, 0), (1, 1, 1),
    (0.5312, 0.5312, 0.5312), (0.125, 0.875, 0.875), (0.875, 0.125, 0.875), (0.875, 0.875, 0.125),
    (0.125, 0.125, 0.875), (0.875, 0.125, 0.125), (0.125, 0.875, 0.125), (0.9688, 0.9375, 0.8438),
    (0.75, 0.75, 0.75), (0.5312, 1, 1), (1, 0.5312, 1), (1, 1, 0.5312), (0.5312, 0.5312, 1),
    (1, 0.5312, 0.5312), (0.5312, 1, 0.5312), (0.875, 0.8125, 0.6562), (0.8125, 0.8125, 0.8125),
    (0.75, 1, 1), (1, 0.75, 1), (1, 1, 0.75), (0.75, 0.75, 1), (1, 0.75, 0.75), (0.75, 1, 0.75),
    (0.75, 0.75, 0.5), (0.875, 0.875, 0.875), (0.75, 1, 0), (0.75, 0, 1), (1, 0.75, 0),
    (0.5312, 0, 1), (1, 0.5312, 0), (0.5312, 1, 0), (0.6875, 0.6406, 0.3125),
]

NAMES = [
    ("black", (0, 0, 0)), ("white", (255, 255, 255)), ("red", (255, 0, 0)), ("green", (0, 255, 0)),
    ("blue", (0, 0, 255)), ("yellow", (255, 255, 0)), ("cyan", (0, 255, 255)), ("magenta", (255, 0, 255)),
    ("orange", (255, 165, 0)), ("brown", (165, 42, 42)), ("gray", (128, 128, 128)),
    ("lightgray", (211, 211, 211)), ("darkgray", (64, 64, 64)), ("pink", (255, 192, 203)),
    ("purple", (128, 0, 128)), ("navy", (0, 0, 128)), ("maroon", (128, 0, 0)), ("olive", (128, 128, 0)),
    ("teal", (0, 128, 128)), ("darkgreen", (0, 100, 0)), ("lightblue", (173, 216, 230)),
    ("lightgreen", (144, 238, 144)), ("tan", (210, 180, 140)), ("violet", (238, 130, 238)),
]

LEVELS = [0, 51, 102, 153, 204, 255]


def palette():
    rgb = list(DEFAULT_RGB)
    for r in LEVELS:
        for g in LEVELS:
            for b in LEVELS:
                rgb.append((r, g, b))
    assert len(rgb) == 256
    cgm = list(DEFAULT_CGM) + [tuple(round(c / 255.0, 4) for c in v) for v in rgb[40:]]
    return rgb, cgm


def aci_table(header):
    text = open(header).read()
    body = text[text.index("dxfColors"):]
    body = body[:body.index(";")]
    rows = re.findall(r"\{\s*([0-9.]+)\s*,\s*([0-9.]+)\s*,\s*([0-9.]+)\s*\}", body)
    assert len(rows) == 256, len(rows)
    return [tuple(round(float(c) * 255) for c in row) for row in rows]


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b))


def nearest(colour, candidates):
    """Index of the first candidate nearest to colour (candidates: list of (index, rgb))."""
    return min(candidates, key=lambda c: (distance(colour, c[1]), c[0]))[0]


def fmt(v):
    return ("%.4f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d" % v


def write(folder, name, header, rows):
    with open(os.path.join(folder, name), "w", newline="\n") as out:
        out.write("# " + header.strip() + " #\n")
        for row in rows:
            out.write(" ".join(str(v) for v in row) + "\n")


def main():
    folder = sys.argv[1]
    header = sys.argv[2] if len(sys.argv) > 2 else "/usr/include/dxflib/dl_codes.h"
    rgb, cgm = palette()
    aci = aci_table(header)

    write(folder, "tpc_color.tab",
          "Old colour codes 0-39 of settings and map files older than version 5.1 "
          "and the palette entries they stand for. Rows: code, 1-based palette entry "
          "of the screen palette, CGM palette entry (256 stands for 0).",
          [(k, k + 1, k) for k in range(40)])
    write(folder, "rgb_color.tab",
          "Screen palette: red, green and blue (0-255) of colour indexes 0-255. "
          "Entries 0-39 are the built-in colours; entries 40-255 are the 6 x 6 x 6 "
          "colour cube, entry 40 + 36 r + 6 g + b for the levels 0 51 102 153 204 255. "
          "Rows: index, red, green, blue.",
          [(k,) + rgb[k] for k in range(256)])
    write(folder, "cgm_color.tab",
          "CGM palette: red, green and blue (0-1) of colour indexes 0-255. The first "
          "row is entry 255, the following rows are entries 0 to 254. Rows: index, red, green, blue.",
          [(255,) + tuple(fmt(c) for c in cgm[255])] + [(k,) + tuple(fmt(c) for c in cgm[k]) for k in range(255)])

    candidates = [(n, aci[n]) for n in range(1, 256) if n != 7]
    dxf_out = [7 if rgb[k] == (0, 0, 0) else nearest(rgb[k], candidates) for k in range(256)]
    write(folder, "dxf_color.tab",
          "DXF export: DXF colour number (AutoCAD Color Index) of each colour index 0-255, "
          "the nearest in red, green and blue; black gives 7. Rows: index, DXF colour.",
          [(k, dxf_out[k]) for k in range(256)])

    palette_candidates = list(enumerate(rgb))
    dxf_in = []
    for n in range(257):
        if n in (0, 256):
            dxf_in.append(9)
        elif n == 7:
            dxf_in.append(1)
        else:
            dxf_in.append(nearest(aci[n], palette_candidates) + 1)
    write(folder, "dxf_import_color.tab",
          "DXF import: 1-based colour index of each DXF colour number 0-256, the nearest "
          "in red, green and blue; 7 gives black, 0 (by block) and 256 (by layer) give 9. "
          "Rows: DXF colour, 1-based colour index.",
          [(n, dxf_in[n]) for n in range(257)])

    named = [(i, v) for i, (_, v) in enumerate(NAMES)]
    for name, what in (("lm_color.tab", "Landmark"), ("smt_color.tab", "SMT")):
        write(folder, name,
              what + " export: colour name of each colour index 0-255, the nearest in red, "
              "green and blue of a list of plain colour names. Rows: index, colour name.",
              [(k, NAMES[nearest(rgb[k], named)][0]) for k in range(256)])


if __name__ == "__main__":
    main()
