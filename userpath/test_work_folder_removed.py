#!/usr/bin/env python3
"""The work folder (~/Tambrin) removed while the program runs, under the
first map: File > Save Map makes the Savefiles folder again, writes nothing
there and says why (the map's drawing went with the folder), and the
program goes on; after Map > Rebuild... the map is saved there whole (its
records read outside the program), and File > Save As... starts in that
Savefiles folder, made again, not in the folder the program started in."""

import os
import shutil

import harness
import tambrin
from harness import wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder = os.path.dirname(path)
    items = tambrin.map_layer_counts(path)
    work = os.path.join(s.home, "Tambrin")
    s.check(os.path.realpath(path).startswith(os.path.realpath(work) + os.sep), f"the map was saved in {path}")

    shutil.rmtree(work)
    said = s.expect(r"^The map could not be saved to .*: ")
    tnt.menu("File", "Save Map")
    box = said.wait()
    print(f"Save Map: {box['text']!r}")
    s.check("rebuild the map (Map > Rebuild...) and save it again" in box["text"],
            f"the box does not say what to do: {box['text']!r}")
    s.answer_box(box, "OK")
    s.check_running(tnt)
    s.check(os.path.isdir(folder), f"{folder} was not made again")
    s.check(not os.listdir(folder), f"{folder} holds {os.listdir(folder)} after a save that failed")

    lines = len(tambrin.log_lines(frame))
    rebuild = s.expect(r"^Are you sure you would like to rebuild this map\?")
    tnt.menu("Map", "Rebuild...")
    s.answer_box(rebuild.wait(), "Yes")
    tambrin.wait_log(s, frame, r"^Wells - \d+ Records of Wells Retrieved", after=lines)
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, frame, lines) == path, "the map was saved elsewhere")
    again = tambrin.map_layer_counts(path)
    s.check(again == items, f"the map saved after the rebuild holds {again}, the first {items}")

    shutil.rmtree(work)
    windows = tnt.windows()
    tnt.menu("File", "Save As...")
    chooser = tnt.new_dialog(windows)
    shown = wait_until(lambda: look_in(chooser), "the folder the Save As dialog shows", session=s)
    print(f"Save As starts in {shown}")
    s.check(os.path.realpath(shown) == os.path.realpath(folder), f"Save As starts in {shown}, not {folder}")
    s.check(os.path.isdir(folder), f"{folder} was not made again")
    s.key("Escape")
    tnt.window_closed(chooser.name)
    s.check_running(tnt)


def look_in(chooser):
    """The folder of the file dialog's "Look in:" box."""
    for box in chooser.find_all("combo box"):
        if box.name.startswith("/"):
            return box.name
    return None


harness.run(road)
