#!/usr/bin/env python3
"""The steps that wait while another program holds the database locked
(sqlite3 in an exclusive transaction on the TAMBRIN file of a private copy
of the demo database), one case each: in the map program its logon (the
login dialog's OK), the pick of a well on the first map and Map >
Rebuild...; in the ZV host the Color Lease Map's
Run, the Detail Selections' Run, and the host's own start with the login of
TAMBRIN_LOGIN.

Each Progress window on the screen says that it waits for another program
and names the database file (read back as that very file).  Cancel in it
ends the wait: the program stays up, no box comes, the map program's log
says "cancelled" once and never ORA-01013, and what was there before the
step is back (the login dialog asking again, no report or lease-map
window opened, the map drawn as it was, a host cancelled at its start
ended without a word but one line).
With the lock let go the same step works.  SIGTERM instead of Cancel
ends the host in order (143), the database files as they were.  The host's start waits past the
30 s a lock wait lasts, its Progress window up, and is up once the lock
goes."""

import os
import re
import signal
import time

import harness
import tambrin
from harness import wait_until

WAITS = "Waiting: another program holds the database "
CANCELLED = re.compile(r"cancelled", re.IGNORECASE)
LEASES = re.compile(r"^\s*Leases\s*$")


def database(s):
    return os.path.join(s.demo_folder(), "tambrin.db")


def lock(s):
    return tambrin.lock_database_file(database(s))


def progress_windows(app):
    return [w for w in app.windows() if w.name == "Progress"]


def check_waits_said(s, app):
    """The Progress windows of the wait, each saying what it waits for with
    the database file; they are returned."""
    def said():
        windows = progress_windows(app)
        texts = [[l.name for l in w.find_all("label")] for w in windows]
        waits = [next((t for t in labels if t.startswith(WAITS)), None) for labels in texts]
        return (windows, waits) if windows and all(waits) else None
    windows, waits = wait_until(said, "the Progress window saying what it waits for", session=s)
    for text in waits:
        named = text[len(WAITS):].rstrip(".")
        print(f"the Progress window: {text!r}")
        s.check(os.path.exists(named) and os.path.samefile(named, database(s)),
                f"the Progress window names {named!r}, not the file held locked {database(s)}")
    return windows


def cancel_waits(s, app):
    """Cancel in each Progress window until none is left; the program up."""
    def gone():
        s.check_running(app)
        windows = progress_windows(app)
        if not windows:
            return True
        cancel = windows[-1].find_now("push button", "Cancel")
        if cancel is not None:
            cancel.click()
        return None
    wait_until(gone, "the Progress windows gone after Cancel", session=s)


def report_rows(app, title):
    """The rows of the report window titled `title` (a pattern), once it
    has some; else None."""
    report = next((w for w in app.windows() if title.search(w.name)), None)
    grid = tambrin.report_grid(report) if report else None
    return tambrin.table_rows(grid)[1] if grid is not None else None


def stays_away(s, app, title, seconds=3):
    """No window titled `title` (a pattern) comes within `seconds`."""
    came = harness.within(lambda: any(title.search(w.name) for w in app.windows()) or None, seconds, session=s)
    s.check(not came, f"a window {title.pattern!r} came after Cancel")


def check_log_cancelled(s, frame, start, said=CANCELLED):
    """The log since `start`: one line says it was cancelled (`said`), none
    ORA-01013."""
    lines = tambrin.log_lines(frame)[start:]
    print("the log after Cancel:", lines)
    s.check(not any("ORA-01013" in l for l in lines), f"the log says ORA-01013: {lines}")
    lines = [l for l in lines if said.search(l)]
    s.check(len(lines) == 1, f"the log's lines of the cancel: {lines}")


# ---------------------------------------------------------------- the map program

# The map program's check for a newer version queries the database once,
# after its main window is there: a lock taken after it meets the step alone.

def first_map_checked(s):
    """The first map, built after the version check has run: the program's
    frame and the builder's corner fields."""
    tnt, started, _ = tambrin.start_on_private_database(s)
    frame, corners, _ = tambrin.build_first_map(s, tnt)
    tambrin.version_check_over(s, started)
    # a step the program takes after that time: the check is over
    tambrin.take_pointer(s, tnt)
    return tnt, frame, corners


def first_well(s, corners):
    south, north, west, east = tambrin.lat_lon_box(corners)
    (lat, lon), = s.sqlite(
        "SELECT l.surf_lat, l.surf_long FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l "
        f"WHERE h.refnum = l.refnum AND l.surf_lat BETWEEN {south} AND {north} "
        f"AND l.surf_long BETWEEN {west} AND {east} ORDER BY h.well_id LIMIT 1")
    return float(lat), float(lon)


def map_pick(s):
    tnt, frame, corners = first_map_checked(s)
    lat, lon = first_well(s, corners)
    view = tambrin.MapView(s, frame)
    frame.find("check box", description="Pick One").click()
    at = view.screen_of_lat_lon(lat, lon, corners["projection"])
    start = len(tambrin.log_lines(frame))
    held = lock(s)
    try:
        s.click(*at)
        check_waits_said(s, tnt)
        cancel_waits(s, tnt)
        stays_away(s, tnt, re.compile(r"^Wells$"))
        wait_until(lambda: any(CANCELLED.search(l) for l in tambrin.log_lines(frame)[start:]) or None,
                   "the log's line of the cancel", session=s)
        check_log_cancelled(s, frame, start)
    finally:
        held.release()
    s.click(*at)
    wait_until(lambda: report_rows(tnt, re.compile(r"^Wells$")), "the rows of the Wells report after the lock went",
               session=s)


def map_rebuild(s):
    tnt, frame, _ = first_map_checked(s)
    view = tambrin.MapView(s, frame)
    before = view.picture()
    start = len(tambrin.log_lines(frame))
    held = lock(s)
    try:
        ask = s.expect(r"^Are you sure you would like to rebuild this map\?")
        tnt.menu("Map", "Rebuild...")
        s.answer_box(ask.wait(), "Yes")
        check_waits_said(s, tnt)
        cancel_waits(s, tnt)
        tambrin.wait_log(s, frame, r"^Cancelled Map Build", after=start)
        tambrin.wait_log(s, frame, r"^The build did not complete: the map shown before it is back", after=start)
        check_log_cancelled(s, frame, start, said=re.compile(r"^Cancelled Map Build"))
        shown = harness.within(lambda: view.picture() == before or None, 20, session=s)
        s.check(shown, "the map is not drawn as it was before the rebuild")
    finally:
        held.release()
    tambrin.rebuild_map(s, tnt, frame, "Lease Blocks")


def map_logon(s):
    s.private_database()
    held = lock(s)
    try:
        tnt = s.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
        login = tnt.window(re.compile(".*"))
        s.check(login.role == "dialog", f"no login dialog but {login.role} {login.name!r}")
        login.find("password text").type("tambrin")
        login.find("push button", "OK").click()
        check_waits_said(s, tnt)
        cancel_waits(s, tnt)
        # the login asks again, as before its OK
        login = wait_until(lambda: next((w for w in tnt.windows() if w.role == "dialog"
                                         and w.find_now("password text") is not None), None),
                           "the login dialog again after Cancel", session=s)
    finally:
        held.release()
    login.find("password text").type("tambrin")
    login.find("push button", "OK").click()
    tnt.main_title = re.compile(r"^TAMBRIN PC( - |$)")
    frame = tnt.main_window()
    wait_until(lambda: frame.find_now("list") is not None, "the log view", session=s)


# ---------------------------------------------------------------- the ZV host

def zv_lease_map(s):
    s.private_database()
    zv, host, page = tambrin.lease_post_selection(s)
    held = lock(s)
    try:
        zv.menu("Report", "Run...", window=page)
        check_waits_said(s, zv)
        cancel_waits(s, zv)
        stays_away(s, zv, re.compile("^" + re.escape(tambrin.MAP_TITLE) + "$"))
    finally:
        held.release()
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "No")


def detail_search(s):
    """The Detail Selections of block 25 of area 17709 on a private copy of
    the database: the host and the module's page."""
    s.private_database()
    zv, host = tambrin.start_host(s)
    page = tambrin.open_module(s, zv, host, "Detail Selections")
    tambrin.field(page, "MMS code/Block").type("17709")
    tambrin.field(page, "MMS code/Block", 1).type("25")
    page.find("label", "Areacode/Block")
    tambrin.fill(s, page, "Lease Status", "")
    return zv, page


def zv_detail_search(s):
    zv, page = detail_search(s)
    held = lock(s)
    try:
        page.find("push button", "Run").click()
        check_waits_said(s, zv)
        cancel_waits(s, zv)
        stays_away(s, zv, LEASES)
    finally:
        held.release()
    page.find("push button", "Run").click()
    wait_until(lambda: report_rows(zv, LEASES), "the rows of the Leases report after the lock went", session=s)


def zv_term_waiting_search(s):
    """SIGTERM while the search waits: the host ends in order (128 + the
    signal), the wait given up without a word of an error, the database
    as it was."""
    zv, page = detail_search(s)
    before = tambrin.checksums(s.demo_folder())
    held = lock(s)
    try:
        page.find("push button", "Run").click()
        check_waits_said(s, zv)
        os.kill(zv.pid, signal.SIGTERM)
        wait_until(lambda: zv.proc.poll() is not None or None, "the host to end after SIGTERM", session=s)
    finally:
        held.release()
    out = zv.output()
    print(f"the host ended with {zv.proc.returncode}: {out.strip()[-500:]!r}")
    s.check(zv.proc.returncode == 128 + signal.SIGTERM, f"the host ended with {zv.proc.returncode}")
    s.check(not re.search(r"ORA-01013|terminate called|Segmentation fault", out), f"the host's output: {out[-1500:]}")
    s.apps.remove(zv)
    s.check(tambrin.checksums(s.demo_folder()) == before, "the database files changed")


def host_started_locked(s):
    """The host started as ./run.sh ZVHost starts it while the database is
    locked, its Progress window saying the wait; and the lock."""
    s.private_database()
    held = lock(s)
    try:
        zv = s.start("ZVHost", "--logon", "TAMBRIN@DEMO", env={"TAMBRIN_LOGIN": tambrin.LOGIN})
        check_waits_said(s, zv)
    except BaseException:
        held.release()
        raise
    return zv, held


def zv_start_waits(s):
    zv, held = host_started_locked(s)
    try:
        # past the 30 s a lock wait lasts: still waiting, the window up
        waited = time.monotonic()
        while time.monotonic() - waited < 35:
            s.check_running(zv)
            s.check(progress_windows(zv), "the Progress window went while the database is still locked")
            time.sleep(1)
    finally:
        held.release()
    zv.main_title = re.compile(r"^ZV\b")
    zv.main_window()
    wait_until(lambda: not progress_windows(zv) or None, "the Progress window gone after the wait", session=s)


def zv_start_cancel(s):
    zv, held = host_started_locked(s)
    try:
        cancel = progress_windows(zv)[-1].find("push button", "Cancel")
        cancel.click()
        wait_until(lambda: zv.proc.poll() is not None or None, "the host to end after Cancel", session=s)
    finally:
        held.release()
    out = zv.output()
    print(f"the host ended with {zv.proc.returncode}: {out.strip()!r}")
    s.check(zv.proc.returncode == 0, f"the host ended with {zv.proc.returncode}")
    said = [l for l in out.splitlines() if CANCELLED.search(l)]
    s.check(len(said) == 1 and not re.search(r"ORA-01013|terminate called", out),
            f"the host's output after Cancel: {out[-1500:]}")


CASES = {
    "map_logon": map_logon,
    "map_pick": map_pick,
    "map_rebuild": map_rebuild,
    "zv_lease_map": zv_lease_map,
    "zv_detail_search": zv_detail_search,
    "zv_term_waiting_search": zv_term_waiting_search,
    "zv_start_waits": zv_start_waits,
    "zv_start_cancel": zv_start_cancel,
}

harness.run_cases(CASES, lambda s, case: case(s))
