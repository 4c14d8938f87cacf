#!/usr/bin/env python3
"""A map build on a site's PostgreSQL server whose query waits on a table
lock that another session holds, cancelled from its Progress window: the
demo service OFFICE made on the test server ($TAMBRIN_PG_HOST) as the
README's site section makes one, TambrinNT started with --logon
TAMBRIN@OFFICE (its title names them), the README's first map with the
lease-block table locked by a transaction of the test (psql).  The Progress
window is painted while the build's query waits (pg_stat_activity shows it
waiting on the lock); Cancel in it ends the wait at once, with the lock
still held, and the log says that the build was cancelled; the template
shown before the build is drawn again, as it was."""

import os
import re
import subprocess
import sys
import time

import harness
import tambrin
from harness import Failure, wait_until

HOST = os.environ.get("TAMBRIN_PG_HOST", "")
PORT = os.environ.get("TAMBRIN_PG_PORT", "5432")
DATABASE = f"userpath_cancel_{os.getpid()}"
LOCKED = '"TAMBRIN"."GULF_MEXICO_LBD"'
# The server's own lock wait (the stand-in's lock_timeout) is 30 s: a wait
# that ends well before it ended by the cancel.
CANCELLED_WITHIN = 10


def psql(*args, database=DATABASE, **kw):
    return subprocess.run(["psql", "-X", "-q", "-t", "-A", "-h", HOST, "-p", PORT, "-d", database, *args],
                          capture_output=True, text=True, timeout=harness.scaled(60), **kw)


def waiting_on_lock():
    """The server's sessions of the service that wait on a lock."""
    r = psql("-c", "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                   " AND wait_event_type = 'Lock'")
    if r.returncode != 0:
        raise Failure(f"psql: {r.stderr.strip()}")
    return int(r.stdout.strip())


def lock_table(table):
    """A psql session of the test holding a table lock in its transaction."""
    return harness.HeldLock(["psql", "-X", "-q", "-t", "-A", "-v", "ON_ERROR_STOP=1", "-h", HOST, "-p", PORT, "-d",
                             DATABASE], f"BEGIN;\nLOCK TABLE {table} IN ACCESS EXCLUSIVE MODE;\nSELECT 'locked';\n",
                            "locked", "ROLLBACK;\n\\q\n")


def road(s):
    # The site's service, as the README's site section makes it.
    oracle = os.path.join(s.root, "oracle")
    r = subprocess.run([harness.bin_path("tambrin_demodb"), "--home", harness.BINARY_DIR, "--oracle-home", oracle,
                        "--service", "OFFICE", "--database", DATABASE, "--server-host", HOST, "--server-port", PORT,
                        "--quiet"], env=s.env, capture_output=True, text=True, timeout=harness.scaled(300))
    if r.returncode != 0:
        raise Failure(f"tambrin_demodb: {r.stdout}{r.stderr}")
    s.registry_set("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle)

    tnt = s.start("TambrinNT", "--logon", "TAMBRIN@OFFICE")
    login = tnt.window(re.compile(".*"))
    s.check(login.role == "dialog", f"no login dialog but {login.role} {login.name!r}")
    s.check(login.find("text").text == "TAMBRIN", "the login does not offer TAMBRIN")
    login.find("password text").type("tambrin")
    login.find("push button", "OK").click()
    # the title names the map shown after them, once there is one
    title = re.compile(r"^TAMBRIN PC - TAMBRIN@OFFICE( - |$)")
    tnt.main_title = title
    frame = tnt.window(title)
    wait_until(lambda: frame.find_now("list") is not None, "the log view", session=s)

    bar, area_box = tambrin.type_area_block(s, frame)
    view = tambrin.MapView(s, frame)
    template = view.picture()
    bar.find("push button", "").click()  # Run
    builder = tnt.window("Quick Offshore Map Builder")
    start = len(tambrin.log_lines(frame))

    lock = lock_table(LOCKED)
    try:
        builder.find("push button", "OK").click()
        progress = tnt.window("Progress")
        wait_until(lambda: waiting_on_lock() >= 1, "the build's query to wait on the lock", session=s)
        # painted while the query waits: its Cancel button drawn on the screen
        cancel = progress.find("push button", "Cancel")
        x, y, w, h = cancel.extents
        shown = s.screenshot().crop((x, y, x + w, y + h))
        s.check(len(set(shown.getdata())) > 2, "the Progress window's Cancel button is not painted")
        s.check(not area_box.enabled, "the main window takes input during the build")

        cancel.click()
        asked = time.monotonic()
        wait_until(lambda: waiting_on_lock() == 0, "the query to stop waiting", timeout=CANCELLED_WITHIN, session=s)
        tambrin.wait_log(s, frame, r"^Cancelled Map Build", after=start, timeout=CANCELLED_WITHIN)
        took = time.monotonic() - asked
        print(f"the build ended {took:.1f} s after Cancel")
        s.check(lock.holding(), "the lock holder went: the wait did not end by the cancel")
        tnt.window_closed("Progress", timeout=CANCELLED_WITHIN)
        lines = tambrin.log_lines(frame)[start:]
        s.check(not any(re.match(r"^Ending Map Build", line) for line in lines), "the build says it ended")
        # the program is there for the user again, with the template it showed
        wait_until(lambda: area_box.enabled, "the main window to take input again", timeout=CANCELLED_WITHIN,
                   session=s)
        tambrin.wait_log(s, frame, r"^The build did not complete: the map shown before it is back", after=start)
        shown = harness.within(lambda: view.picture() == template or None, 20, session=s)
        s.check(shown, "the map area does not show the template it showed before the build")
    finally:
        lock.release()
        harness.end(tnt.proc)
        psql("-c", f'DROP DATABASE IF EXISTS "{DATABASE}" WITH (FORCE)', database="postgres")



if __name__ == "__main__":
    if not HOST:
        print("no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)")
        sys.exit(harness.SKIP_CODE)
    harness.run(road)
