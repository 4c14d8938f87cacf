#!/usr/bin/env python3
"""The first map printed to a PDF file with its final border: the Final
Border layer On (the tree's popup), File > Print..., Landscape and a
Minimal Font Size of 1 in the "Print / Preview Dialog", OK, then "Print to
File (PDF)" with an output file in the print dialog.  pdfinfo finds one
landscape page, and pdftotext reads the title block's texts whole and in
their order: the projection parameters of the map's zone and the date,
area, state and map number row with today's date."""

import os
import re
import subprocess
import time

import harness
import tambrin
from harness import wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    frame.find("tree").find("table cell", "Final Border", within_tables=True).click(button=3)
    after = len(tambrin.log_lines(frame))
    s.key("Down", "Return")  # the popup's On
    tambrin.wait_log(s, frame, r"^Finish Building \(realizing\) process", after=after)

    windows = tnt.windows()
    tnt.menu("File", "Print...")
    plot = tnt.new_dialog(windows)
    s.check(plot.name == "Print / Preview Dialog", f"File > Print... opened {plot.name!r}")
    plot.find("check box", "Landscape").click()
    plot.find("text", "Minimal Font Size").type("1")
    plot.find("push button", "OK").click()
    printer = tnt.window("Print")
    name = printer.find("combo box").name  # the printer, the only one here
    s.check(name == "Print to File (PDF)", f"the print dialog offers {name!r}, not Print to File (PDF)")
    pdf = os.path.join(s.root, "map.pdf")
    printer.find("text", "Output file:").type(pdf)
    printer.find("push button", "Print").click()
    tnt.window_closed("Print")

    def written():  # a PDF that pdfinfo reads whole
        r = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        return r.stdout if r.returncode == 0 else None
    info = wait_until(written, "the PDF file of the print", session=s)
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    w, h = map(float, re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M).groups())
    s.check(pages == 1 and w > h, f"the PDF has {pages} pages of {w} x {h} points, not one landscape page")

    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    lines = [" ".join(line.split()) for line in text.splitlines() if line.strip()]
    wanted = ["PROJECTION PARAMETERS", "MAP PROJECTION: LAMBERT, NAD27 / LOUISIANA SOUTH", "SPHEROID: CLARKE 1866",
              "X ORIGIN = 2000000 FT", "Y ORIGIN = 0 FT", "DATE AREA STATE/NATION MAP NUMBER",
              f"{time.strftime('%m-%d-%Y')} GULF MEXICO U.S.A. 001"]
    found = [next((i for i, line in enumerate(lines) if want in line), None) for want in wanted]
    print("title block lines:", [lines[i] for i in found if i is not None])
    missing = [want for want, i in zip(wanted, found) if i is None]
    s.check(not missing, f"pdftotext does not read {missing} whole in the printed map")
    s.check(found == sorted(found), f"the title block's texts come in the order {found}")


harness.run(road)
