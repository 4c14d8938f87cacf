#!/usr/bin/env python3
"""File > Save CGM of the first map, opened by LibreOffice: the file is
converted to PDF, whose text (pdftotext) holds block numbers of the map."""

import os
import subprocess

import harness
import tambrin
from harness import wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = os.path.join(s.cwd, "eugene.cgm")
    before = tnt.windows()
    tnt.menu("File", "Save CGM")
    chooser = tnt.new_dialog(before)
    chooser.find("text", "File name:").type(path)
    s.key("Return")
    tnt.window_closed(chooser.name)
    tnt.window("Map Sizing Dialog").find("push button", "OK").click()  # the scale and size it offers
    wait_until(lambda: os.path.isfile(path) and os.path.getsize(path) > 0 and _written(path), f"the file {path}",
               session=s)

    pdf = libreoffice_pdf(s, path)
    s.check(pdf is not None, "LibreOffice cannot open the map's CGM", fault="cgm-libreoffice")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    numbers = {w for w in text.split() if w.isdigit()}
    blocks = {row[0] for row in s.sqlite("SELECT DISTINCT lbnum FROM GULF_MEXICO_LBI WHERE areacode = '17709'")}
    print(f"the PDF holds {len(numbers & blocks)} of the {len(blocks)} block numbers of Eugene Island")
    s.check(len(numbers & blocks) >= len(blocks) // 2,
            f"LibreOffice's reading of the CGM holds the block numbers {sorted(numbers & blocks)} only")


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
                       capture_output=True, text=True, timeout=180, env=s.env)
    pdf = os.path.join(out, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    print("LibreOffice:", (r.stdout + r.stderr).strip()[-400:])
    return pdf if r.returncode == 0 and os.path.isfile(pdf) and os.path.getsize(pdf) > 0 else None


harness.run(road)
