#!/usr/bin/env python3
"""File > Open of a saved map with the work folder nearly full, one case
for each room left (68 kB and 192 kB of a tmpfs of the test's own over
~/Tambrin), the program started again on it: the map's display files
cannot all be written there.  The program stays up (no "Unhandled
Exception", no crash), every box it shows names a file of the work folder
and "No space left on device", the saved map's files are as they were,
and the refused open's drawing files are gone with it (the work folder
holds what it held before, but for the log).  With the room back the same
open shows the map, and nothing was written outside the user's folders."""

import os

import harness
import refusals
import tambrin
from harness import wait_until

NAME = "EUGENE_ISLAND"


def work_files(s):
    """The files of the work folder and their hashes, but for the filler
    and the log, which says what the program did."""
    return {path: digest for path, digest in refusals.file_hashes(refusals.work_folder(s)).items()
            if not os.path.basename(path).startswith("filler") and "/output/KV" not in path}


def road(s, kib):
    full = refusals.WorkFolderFull(room=4096)
    outside, tnt, frame, path, saved = refusals.first_map_under(s, full)
    s.check(saved, f"no files of {path}")
    tnt.menu("File", "Exit")
    tambrin.exited(s, tnt)

    # started again on the nearly full work folder, the map opened
    full.leave(s, kib)
    boxes = s.expect_any(full.said)
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    lines = len(tambrin.log_lines(frame))
    tambrin.take_pointer(s, tnt)
    held = work_files(s)
    chooser = tambrin.file_dialog(s, tnt, "Open...", path)
    tnt.window_closed(chooser.name)

    def settled():
        refusals.answer(s, boxes)
        s.check_running(tnt)
        return frame.name.endswith(" - " + NAME) or boxes.boxes or None
    wait_until(settled, "the map opened or the refusal said", session=s)
    s.settle()
    refusals.answer(s, boxes)
    s.check_running(tnt)
    said = [b["text"] for b in boxes.boxes]
    print(f"the open: {frame.name!r}; its boxes: {said}")
    print("the log:", tambrin.log_lines(frame)[lines:])
    for text in said:
        s.check(not text.startswith("Unhandled Exception"), f"the open ended in {text!r}")
        s.check(full.names_cause(s, text), f"a box names no file of the work folder: {text!r}")
    s.check(refusals.map_files(path) == saved, "the saved map's files changed")
    if not frame.name.endswith(" - " + NAME):
        # what the refused open wrote went with it: its drawing files take no room
        left = {k: v for k, v in work_files(s).items() if held.get(k) != v}
        s.check(not left, f"the refused open left {sorted(left)}")

    # with room again the same open works
    for name in os.listdir(refusals.work_folder(s)):
        if name.startswith("filler"):
            os.remove(os.path.join(refusals.work_folder(s), name))
    tambrin.take_pointer(s, tnt)
    chooser = tambrin.file_dialog(s, tnt, "Open...", path)
    tnt.window_closed(chooser.name)
    wait_until(lambda: refusals.answer(s, boxes) or frame.name.endswith(" - " + NAME) or None,
               "the map opened with room again", session=s)
    view = tambrin.MapView(s, frame, calibrate=False)
    wait_until(lambda: any(p != (0, 0, 0) for p in view.picture().getdata()) or None, "the map on the screen",
               session=s)
    tnt.menu("File", "Exit")
    wait_until(lambda: refusals.answer(s, boxes) or tnt.proc.poll() is not None or None, "TambrinNT to end",
               session=s)
    s.apps.remove(tnt)
    s.check(refusals.map_files(path) == saved, "the saved map's files changed at Exit")
    outside.check()


CASES = {"68k": 68, "192k": 192}

harness.run_cases(CASES, road)
