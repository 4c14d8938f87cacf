#!/usr/bin/env python3
"""The work folder on a file system that fills up: a tmpfs of the test's
own over ~/Tambrin, so that the refusal is real for root too.  With room,
the map program builds and saves the first map.  The disk then fills while
it runs: Map > Rebuild... says which file it could not write, in the work
folder, and why ("No space left on device"); the log says that the build
failed and why (no "Cancelled Map Build"); the map before it stays on the
screen; File > Save Map says that the map could not be saved and why, and
the saved map's files are as they were.  Then each program starts with the
work folder full: whatever it cannot write is said with the file and the
cause, and it stays up (no "Unhandled Exception", no crash); the map
program's start template is on the screen.  Nothing is written outside
the user's folders."""

import os

import harness
import refusals
import tambrin
from harness import wait_until


def road(s):
    full = refusals.WorkFolderFull(room=2048)
    outside, tnt, frame, path, saved = refusals.first_map_under(s, full)
    items = tambrin.map_layer_counts(path)
    view = tambrin.MapView(s, frame)
    shown = drawn(view.picture())
    print(f"the first map: {path}, {items}, {shown} pixels drawn")

    full.fill(s)
    full.proven(s)
    boxes = s.expect_any(full.said)

    # a rebuild on the full disk
    lines = len(tambrin.log_lines(frame))
    ask = s.expect(r"^Are you sure you would like to rebuild this map\?")
    tnt.menu("Map", "Rebuild...")
    s.answer_box(ask.wait(), "Yes")
    ended = wait_until(lambda: answered(s, boxes) and ended_line(frame, lines), "the rebuild to end", session=s)
    print(f"the rebuild: {ended}; its boxes: {[b['text'] for b in boxes.boxes]}")
    s.check(ended.startswith("Map Build failed: ") and full.said in ended, f"the log says: {ended}")
    s.check(boxes.boxes, "the rebuild said nothing")
    for box in boxes.boxes:
        s.check(full.names_cause(s, box["text"]), f"a box names no file of the work folder: {box['text']!r}")
    tambrin.wait_log(s, frame, r"^The build did not complete: the map shown before it is back", after=lines)
    again = wait_until(lambda: (lambda n: n if n >= shown * 0.9 else None)(drawn(view.picture())),
                       "the map before the rebuild on the screen", timeout=30, session=s)
    print(f"after the rebuild {again} pixels drawn")

    # the save on the full disk keeps the saved map
    before = len(boxes.boxes)
    tnt.menu("File", "Save Map")
    wait_until(lambda: answered(s, boxes) and len(boxes.boxes) > before or None, "the save's box", session=s)
    said = boxes.boxes[-1]["text"]
    print(f"Save Map: {said!r}")
    s.check(said.startswith("The map could not be saved to " + os.path.dirname(path)), f"the save says {said!r}")
    s.check(refusals.map_files(path) == saved, "the saved map's files changed")
    s.check_running(tnt)
    tnt.menu("File", "Exit")
    wait_until(lambda: answered(s, boxes) and tnt.proc.poll() is not None or None, "TambrinNT to end", session=s)
    s.apps.remove(tnt)

    # each program started on the full work folder: full again before each,
    # what the one before left (its swap files) is gone
    said = refusals.start_each(s, full, boxes, again=lambda: full.fill(s))
    s.check(said["TambrinNT"], "the map program started on the full work folder without a word")

    # the start's template on the screen though its display files cannot be
    # written there
    full.fill(s)
    full.proven(s)
    started = refusals.MapProgram().start(s, boxes)
    template = wait_until(lambda: drawn(tambrin.MapView(s, started.app.main_window(), calibrate=False).picture())
                          or None, "the template on the screen", timeout=30, session=s)
    print(f"the template on the full work folder: {template} pixels drawn")
    started.end(s)
    s.check(refusals.map_files(path) == saved, "the saved map's files changed")
    outside.check()


def drawn(picture):
    """The pixels of a picture that are not the map's black background."""
    return sum(1 for p in picture.getdata() if p != (0, 0, 0))


def answered(s, boxes):
    refusals.answer(s, boxes)
    return True


def ended_line(frame, after):
    """The log's line that ends a build, from line `after` on."""
    return next((l for l in tambrin.log_lines(frame)[after:]
                 if l.startswith(("Map Build failed: ", "Cancelled Map Build", "Ending Map Build"))), None)


harness.run(road)
