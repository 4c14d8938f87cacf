#!/usr/bin/env python3
"""Typing in the area box right after the start while another program holds
the embedded demo database locked (its TAMBRIN file held by the sqlite3
program in an exclusive transaction), so that the program's version check,
7 s after the start, waits too: every "Progress" window that comes is
cancelled until the check's time is well past.  No box comes (a Cancel the
user asked for is no failure to tell; the journal fails the road at any
box), the program lives on, and once the lock goes the area box reads
"EI", as typed."""

import os
import time

import harness
import tambrin
from harness import wait_until

SETTLE = 6
CANCELLED_WITHIN = 10


def road(s):
    tnt, started, frame = tambrin.start_on_private_database(s)
    _, area_box, _ = tambrin.gulf_area_bar(frame)
    database = os.path.join(s.demo_folder(), "tambrin.db")

    lock = tambrin.lock_database_file(database)
    cancels = 0
    past = tambrin.version_check_past(started, SETTLE)
    try:
        area_box.click()
        s.type("EI")
        while not past():
            s.check_running(tnt)
            progress = next((w for w in tnt.windows() if w.name == "Progress"), None)
            if progress is not None:
                progress.find("push button", "Cancel").click()
                cancels += 1
                print(f"Cancel {cancels} at {time.monotonic() - started:.1f} s after the start")
                tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
            time.sleep(0.2)
        s.check(cancels > 0, "no Progress window came while the database was locked")
        s.check(lock.holding(), "the lock holder went: the waits did not end by the cancels")
    finally:
        lock.release()
    wait_until(lambda: area_box.text == "EI", "the area box to read EI as typed", timeout=CANCELLED_WITHIN,
               session=s)
    s.check_running(tnt)
    harness.end(tnt.proc)


harness.run(road)
