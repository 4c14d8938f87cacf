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
import subprocess
import time

import harness
import tambrin
from harness import wait_until

# seconds of the machine's time (harness.clock())
SHOWN_WITHIN = 1.0
ANSWERS_WITHIN = 1.0
CANCELLED_WITHIN = 10


def in_front(s, window, when):
    """The Progress window `window` (its X id) above the main window in the
    window manager's stacking order: a window that waits on the user is not
    put under the window that waits."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=s.env, capture_output=True,
                         text=True, timeout=harness.scaled(30)).stdout
    order = [int(w, 16) for w in out.partition("#")[2].replace(",", " ").split()]  # bottom to top
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^TAMBRIN PC"], env=s.env,
                         capture_output=True, text=True, timeout=harness.scaled(30)).stdout.split()
    mains = [order.index(int(w)) for w in ids if int(w) in order]
    print(f"{when}: the stacking {order}, the Progress window {window}, the main window at {mains}")
    s.check(int(window) in order and mains and order.index(int(window)) > max(mains),
            f"{when}: the Progress window lies under the main window")


def progress_comes(s, tnt, started):
    """The Progress window, on the screen within SHOWN_WITHIN of `started`
    (harness.clock()), its Cancel button painted, in front of the main
    window."""
    window = s.x_window("Progress", timeout=CANCELLED_WITHIN)
    took = harness.clock() - started
    print(f"the Progress window came {took:.2f} s after the first key")
    s.check(took <= SHOWN_WITHIN, f"the Progress window came {took:.1f} s after the first key")
    progress = tnt.window("Progress")
    cancel = progress.find("push button", "Cancel")
    x, y, w, h = cancel.extents
    shown = s.screenshot().crop((x, y, x + w, y + h))
    s.check(len(set(shown.getdata())) > 2, "the Progress window's Cancel button is not painted")
    in_front(s, window, "shown")
    return progress, window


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
        _, window = progress_comes(s, tnt, typed)
        shown = answers(s, area_box)
        in_front(s, window, "while the main window answers")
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
        progress, window = progress_comes(s, tnt, typed)
        cancelled = len(tambrin.log_lines(frame))
        progress.find("push button", "Cancel").click()
        asked = time.monotonic()
        tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
        print(f"the wait ended {time.monotonic() - asked:.1f} s after Cancel")
        s.check(lock.holding(), "the lock holder went: the wait did not end by the cancel")
        wait_until(lambda: answers(s, area_box) == "17710", "the area box to read 17710 as typed",
                   timeout=CANCELLED_WITHIN, session=s)
        # the Cancel is said once, not once for each look-up it ended
        said = tambrin.log_lines(frame)[cancelled:]
        print(f"the log after Cancel: {said}")
        s.check(len(said) == 1, f"the Cancel is logged in {len(said)} lines: {said}")
    finally:
        lock.release()
    lines = tambrin.log_lines(frame)[start:]
    s.check(not any("ORA-00600" in line for line in lines), "the log says ORA-00600")
    harness.end(tnt.proc)


harness.run(road)
