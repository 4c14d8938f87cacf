#!/usr/bin/env python3
"""The ZV host started with --open of a name that is no module's says so
in the window, with the module names.  It is closed with its close box
while every module is open (3D Map, Map, GOM Reports, Detail Selections,
Color Lease Map; the Window menu checks them, and Color Lease Map is
captioned apart from Detail Selections), the Color Lease Map's post shown
on the lease-map window and the 3-D map recording a film (File > Create AVI
File..., a turn in steps of 1 degree, the wizard's Next, Next, Finish): the
process is gone within 5 seconds, and the film is finished or removed
whole: no part-written file is left in the work folder's 3DAVI folder, and
a film there is one ffprobe reads, with frames."""

import glob
import os
import subprocess
import time

import harness
import tambrin
from harness import wait_until

MODULES = ["3D Map", "Map", "GOM Reports", "Detail Selections", "Color Lease Map"]


def road(s):
    # a name that is no module's is said in the window, with the names
    unknown = s.expect(r"^No module NoSuchModule to open\.\nThe modules are: .*\bZVMap3D \(3D Map\).*"
                       r"\bZVLeaseMap \(Color Lease Map\)")
    zv, host = tambrin.start_host(s, "--open", "NoSuchModule")
    s.answer_box(unknown.wait(), "OK")
    windows = {module: tambrin.open_module(s, zv, host, module) for module in MODULES}
    s.check(windows["Color Lease Map"].name != windows["Detail Selections"].name,
            f"Color Lease Map and Detail Selections are both captioned {windows['Detail Selections'].name!r}")
    # the Window menu checks the open modules, and only those
    menu = tambrin.host_menu_bar(host).find("menu item", "Window")
    menu.click()
    items = wait_until(harness.shown_menu_items(zv._menu_items, menu), "the Window menu open", session=s)
    checked = sorted(i.name.replace("&", "") for i in items if i.checked)
    s.key("Escape")
    s.check(checked == sorted(MODULES), f"the Window menu checks {checked}, the open modules are {MODULES}")

    # the Color Lease Map's post of Eugene Island on the lease-map window
    page = windows["Color Lease Map"]
    tambrin.fill(s, page, "MMS code/Block", "EI")
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "No")
    zv.window_closed("Mapgfx", timeout=60)

    # the host in front again, the 3-D map recording a film
    s.activate(host.name)
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "3D Map")
    before = zv.windows()
    zv.menu("File", "Create AVI File...", window=windows["3D Map"])
    wizard = zv.new_dialog(before)
    # a turn in steps of 1 degree: 360 frames, recording still when the host closes
    wizard.find("combo box", "10 Degree").click()
    s.type("1 Degree")
    s.key("Return")
    wizard.find("combo box", "1 Degree")
    for button in ("Next >", "Next >", "Finish"):
        wizard.find("push button", button).click()
    zv.window_closed(wizard.name)
    # the user's work folder's 3DAVI: the film and its part-written file
    # (named after the map's title, which an unbuilt map has not: ".avi")
    films = lambda end: [os.path.join(d, f) for d in glob.glob(os.path.join(work_folder(s), "*", "3DAVI"))  # noqa: E731
                         for f in os.listdir(d) if f.endswith(end)]
    wait_until(lambda: films(".part"), "the film being written", session=s)

    # the host's close box
    s.activate(host.name)
    tambrin.close_by_x(s, host.name)
    closed = time.monotonic()
    if harness.within(lambda: zv.proc.poll() is not None, 5, session=s) is None:
        s.check(False, f"the host still runs 5 s after its close box; its windows: {zv_windows(s)}")
    print(f"the host ended {time.monotonic() - closed:.1f} s after its close box, exit code {zv.proc.returncode}")
    s.check(zv.proc.returncode == 0, f"the host ended with {zv.proc.returncode}")

    left_over = films(".part")
    s.check(not left_over, f"a part-written film is left: {left_over}")
    for film in films(".avi"):
        probe = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", film], capture_output=True, text=True)
        frames = probe.stdout.strip()
        s.check(probe.returncode == 0 and frames.isdigit() and int(frames) > 0,
                f"the film {film} is not whole: {probe.stderr.strip()[-300:]}")
        print(f"the film {os.path.basename(film)}: {frames} frames")


def work_folder(s):
    return subprocess.run([harness.bin_path("kvreg"), "get", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"], env=s.env,
                          capture_output=True, text=True, check=True).stdout.strip()


def zv_windows(s):
    """The windows the X server still has of the host."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=s.env, capture_output=True, text=True).stdout
    return [line.strip() for line in tree.splitlines() if '"ZVHost"' in line]


harness.run(road, screen="1600x1000")
