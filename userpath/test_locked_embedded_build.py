#!/usr/bin/env python3
"""A map build on the embedded demo database while another program holds
its file locked: a private copy of the demo database, the README's first
map (Gulf of Mexico, area 17709 block ALL, Run, OK in the builder) with
the file of the TAMBRIN schema held by the sqlite3 program in an
exclusive transaction (PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE).
The Progress window comes while the build waits on the lock, painted, its
Cancel button drawn, and the main window takes no input; Cancel ends the
wait at once with the lock still held, the log says the build was
cancelled, and the template shown before the build is drawn again.  No
"ORA-00600" is logged.  Then Run again, the lock left as it is: its look at the database
waits in the Progress window, gives up, a box says that the database's
file is locked by another program, and the template stays."""

import os
import re
import subprocess
import time

import harness
import tambrin
from harness import Failure, wait_until

CANCELLED_WITHIN = 10


def road(s):
    tnt, started, frame = tambrin.start_on_private_database(s)
    bar, area_box = tambrin.type_area_block(s, frame)
    view = tambrin.MapView(s, frame)
    template = view.picture()
    bar.find("push button", "").click()  # Run
    builder = tnt.window("Quick Offshore Map Builder")
    start = len(tambrin.log_lines(frame))

    # the program's version check queries the database after the start:
    # the lock is taken after it
    tambrin.version_check_over(s, started)
    lock = tambrin.lock_database_file(os.path.join(s.demo_folder(), "tambrin.db"))
    try:
        builder.find("push button", "OK").click()
        asked = time.monotonic()
        progress = tnt.window("Progress", timeout=CANCELLED_WITHIN)
        print(f"the Progress window came {time.monotonic() - asked:.1f} s after OK")
        cancel = progress.find("push button", "Cancel")
        x, y, w, h = cancel.extents
        shown = s.screenshot().crop((x, y, x + w, y + h))
        s.check(len(set(shown.getdata())) > 2, "the Progress window's Cancel button is not painted")
        s.check(not area_box.enabled, "the main window takes input during the build")
        s.screenshot(os.path.join(s.results, "waiting.png"))

        cancel.click()
        asked = time.monotonic()
        tambrin.wait_log(s, frame, r"^Cancelled Map Build", after=start, timeout=CANCELLED_WITHIN)
        print(f"the build ended {time.monotonic() - asked:.1f} s after Cancel")
        s.check(lock.holding(), "the lock holder went: the wait did not end by the cancel")
        tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
        wait_until(lambda: area_box.enabled, "the main window to take input again", timeout=CANCELLED_WITHIN,
                   session=s)
        tambrin.wait_log(s, frame, r"^The build did not complete: the map shown before it is back", after=start)
        shown = harness.within(lambda: view.picture() == template or None, 20, session=s)
        s.check(shown, "the map area does not show the template it showed before the build")

        # the lock does not go: Run's look at the database waits in the
        # Progress window, gives up and says why, and no build begins
        said = s.expect(r"the database .*/tambrin\.db is locked by another program")
        bar.find("push button", "").click()  # Run
        tnt.window("Progress", timeout=CANCELLED_WITHIN).find("push button", "Cancel")
        s.answer_box(said.wait(timeout=120), "OK")
        s.check(not any(w.name == "Quick Offshore Map Builder" for w in tnt.windows()),
                "the builder came over a database it cannot read")
        wait_until(lambda: area_box.enabled, "the main window to take input again", timeout=60, session=s)
        shown = harness.within(lambda: view.picture() == template or None, 20, session=s)
        s.check(shown, "the map area does not show the template it showed before the build")
        lines = tambrin.log_lines(frame)
        s.check(not any("ORA-00600" in line for line in lines), "the log says ORA-00600")
    finally:
        lock.release()
        harness.end(tnt.proc)


harness.run(road)
