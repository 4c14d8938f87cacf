#!/usr/bin/env python3
"""Typing in the area box while another program holds the embedded demo
database locked: a private copy of the demo database, the Gulf of Mexico
template, the file of the TAMBRIN schema held by the sqlite3 program in an
exclusive transaction (PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE).
The README's area 17709 typed into the area box: the Progress window with
Cancel comes within a second of the first key, painted, while the main
window answers (its area box is read within a second) and shows no more of
the typing than came before the wait; once the lock goes the box reads
17709, as typed.  With the lock taken again, another area typed over it:
the Progress window comes again, Cancel ends the wait at once with the lock
still held, and the box reads the area as typed.  No "ORA-00600" is
logged."""

import os
import time

import harness
import tambrin
from harness import wait_until

# seconds of the machine's time (harness.clock())
SHOWN_WITHIN = 1.0
ANSWERS_WITHIN = 1.0
CANCELLED_WITHIN = 10


def progress_comes(s, tnt, started):
    """The Progress window, on the screen within SHOWN_WITHIN of `started`
    (harness.clock()), its Cancel button painted."""
    s.x_window("Progress", timeout=CANCELLED_WITHIN)
    took = harness.clock() - started
    print(f"the Progress window came {took:.2f} s after the first key")
    s.check(took <= SHOWN_WITHIN, f"the Progress window came {took:.1f} s after the first key")
    progress = tnt.window("Progress")
    cancel = progress.find("push button", "Cancel")
    x, y, w, h = cancel.extents
    shown = s.screenshot().crop((x, y, x + w, y + h))
    s.check(len(set(shown.getdata())) > 2, "the Progress window's Cancel button is not painted")
    return progress


def answers(s, box):
    """The box's text, read from the window within ANSWERS_WITHIN."""
    asked = harness.clock()
    text = box.text
    took = harness.clock() - asked
    s.check(took <= ANSWERS_WITHIN, f"the window took {took:.1f} s to answer while the query waited")
    return text


def road(s):
    tnt, started, frame = tambrin.start_on_private_database(s)
    _, area_box, _ = tambrin.gulf_area_bar(frame)
    start = len(tambrin.log_lines(frame))
    # the program's version check queries the database after the start:
    # the lock is taken after it
    tambrin.version_check_over(s, started)
    database = os.path.join(s.demo_folder(), "tambrin.db")

    lock = tambrin.lock_database_file(database)
    try:
        area_box.click()
        typed = harness.clock()
        s.type("17709")
        progress_comes(s, tnt, typed)
        shown = answers(s, area_box)
        s.check("17709".startswith(shown) and shown != "17709",
                f"the area box shows {shown!r} while the query waits: the keys typed meanwhile came at once")
        s.screenshot(os.path.join(s.results, "waiting.png"))
    finally:
        lock.release()
    tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
    wait_until(lambda: area_box.text == "17709", "the area box to read 17709 as typed", session=s)

    lock = tambrin.lock_database_file(database)
    try:
        area_box.click()
        s.key("ctrl+a")
        typed = harness.clock()
        s.type("17710")
        progress = progress_comes(s, tnt, typed)
        progress.find("push button", "Cancel").click()
        asked = time.monotonic()
        tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
        print(f"the wait ended {time.monotonic() - asked:.1f} s after Cancel")
        s.check(lock.holding(), "the lock holder went: the wait did not end by the cancel")
        wait_until(lambda: answers(s, area_box) == "17710", "the area box to read 17710 as typed",
                   timeout=CANCELLED_WITHIN, session=s)
    finally:
        lock.release()
    lines = tambrin.log_lines(frame)[start:]
    s.check(not any("ORA-00600" in line for line in lines), "the log says ORA-00600")
    harness.end(tnt.proc)


harness.run(road)
