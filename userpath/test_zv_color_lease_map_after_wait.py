#!/usr/bin/env python3
"""The Color Lease Map's Run while another program holds the database
locked: a private copy of the demo database, the ZV host as ./run.sh
ZVHost starts it on a 1600x1000 screen, Eugene Island block 25 with its
lease G04806 on the Color Lease Map, Run with the file of the TAMBRIN
schema held by the sqlite3 program in a write transaction (BEGIN
IMMEDIATE).  The Progress window of the wait comes and takes the focus;
the lock released, the post opens the lease-map window and asks its
question, the Progress window gone.  Yes to it brings the Color Lease Map
back to the front (the window the Run came from, not the Progress window
that stood over it), the lease map still open."""

import os

import harness
import tambrin
from harness import wait_until

INFO = r"^Do you want to go back to lease select GUI to add next qualifier\?"


def lock_file(path):
    """The sqlite3 program holding a file of the database in a write
    transaction."""
    return harness.HeldLock(["sqlite3", "-batch", path], "BEGIN IMMEDIATE;\nSELECT 'locked';\n", "locked",
                            "ROLLBACK;\n.quit\n")


def road(s):
    s.private_database()
    zv, host, page = tambrin.lease_post_selection(s)
    posted = s.expect(INFO, caption="^Info$")
    lock = lock_file(os.path.join(s.demo_folder(), "tambrin.db"))
    try:
        zv.menu("Report", "Run...", window=page)
        progress = zv.window("Progress")
        wait_until(lambda: progress.has_state("active"), "the Progress window of the wait in front", session=s)
    finally:
        lock.release()
    zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "Yes")
    s.check(not any(w.name == "Progress" for w in zv.windows()), "the Progress window stayed after the wait")
    wait_until(lambda: host.has_state("active"), "the Color Lease Map in front after Yes", session=s)
    s.check(any(w.name == tambrin.MAP_TITLE for w in zv.windows()), "the lease map closed after Yes")
    print("Yes after a wait for the database brought the Color Lease Map back")


harness.run(road, screen="1600x1000")
