#!/usr/bin/env python3
"""File > Export... of the first map as ESRI shapefiles into the type's
own folder in the work folder, which holds an earlier export of it, with
the work folder (a tmpfs of the test's own over ~/Tambrin) nearly full,
one case for each room left: the export is refused.  Its box names a file
of the folder and "No space left on device", the file the log names first
with that cause, and the log's last line of the export says what the box
says; the folder holds the earlier export's files byte for byte and
nothing else, and the work folder has the room it had before the export
(but for what the log takes); the log's own refusal on the full disk is
said at most once, in a box of its own."""

import os
import re

import harness
import refusals
import tambrin
from harness import wait_until

# A path of the folder and the cause after it, as the program words them.
REFUSED = r"({folder}/[^\s:]+): (?:\w+: )?No space left on device"
# What the log may take of the room meanwhile.
LOG_ROOM = 64 * 1024


def road(s, kib):
    full = refusals.WorkFolderFull(room=16384)
    outside, tnt, frame, path, saved = refusals.first_map_under(s, full)
    # into the type's own folder, as the wizard shows it
    wizard, folder = tambrin.open_export_wizard(s, tnt, "ESRI Shapefile", "ei")
    s.check(folder.startswith(refusals.work_folder(s) + "/"), f"the type's own folder is {folder}")
    tambrin.finish_export(s, wizard, r"^Files exported successfully")
    earlier = refusals.file_hashes(folder)
    s.check(any(p.endswith(".shp") for p in earlier), f"the first export wrote {sorted(earlier)}")

    full.leave(s, kib)
    room = refusals.room_left(s)
    lines = len(tambrin.log_lines(frame))
    boxes = s.expect_any(full.said)
    tambrin.export_over_earlier(s, tnt, "ei").click()
    wait_until(lambda: refusals.answer(s, boxes) or boxes.boxes or None, "the export's refusal", timeout=120,
               session=s)
    s.settle()
    refusals.answer(s, boxes)
    s.check_running(tnt)
    # the session log is on the same full disk: a line it could not keep
    # is said once in a box of its own, with the log's file and the cause
    logged = re.compile(r"The log file \S+\.log cannot be written: No space left on device")
    said = [b["text"] for b in boxes.boxes if not logged.search(b["text"])]
    log_boxes = [b["text"] for b in boxes.boxes if logged.search(b["text"])]
    log = tambrin.log_lines(frame)[lines:]
    print(f"the export's boxes: {said}; the log's: {log_boxes}")
    print("the log:", log)
    s.check(len(log_boxes) <= 1, f"the log's refusal was said {len(log_boxes)} times")
    s.check(len(said) == 1, f"the export said {len(said)} boxes")
    refused = re.compile(REFUSED.format(folder=re.escape(folder)))
    named = refused.search(said[0])
    s.check(named, f"the box names no file of {folder} with the cause: {said[0]!r}")
    first = next((refused.search(line) for line in log if refused.search(line)), None)
    s.check(first and first.group(1) == named.group(1),
            f"the box names {named.group(1)}, the log first {first and first.group(1)}")
    last = [line for line in log if line.startswith("Export - ")]
    s.check(last and said[0].strip() in last[-1], f"the log's last export line {last[-1:]}, the box {said[0]!r}")

    left = refusals.file_hashes(folder)
    s.check(left == earlier, "the folder is not as the earlier export left it: "
                             f"{sorted(set(left.items()) ^ set(earlier.items()))}")
    s.check(sorted(os.listdir(folder)) == sorted(os.path.basename(p) for p in earlier),
            f"the folder holds {sorted(os.listdir(folder))}")
    taken = room - refusals.room_left(s)
    print(f"the refused export took {taken // 1024} KiB of the room")
    s.check(taken <= LOG_ROOM, f"the refused export took {taken // 1024} KiB of the room")
    s.check(refusals.map_files(path) == saved, "the saved map's files changed")
    outside.check()


CASES = {"100k": 100, "300k": 300}

harness.run_cases(CASES, road)
