#!/usr/bin/env python3
"""The database on a PostgreSQL server of the test's own (the demo data
built there as the service DEMO): the first map, Water Depth turned on and
the map saved with File > Save Map, then Map > Rebuild... while the test
holds a lock on the data's tables, so that the rebuild's query waits; the
server is stopped under it.  The failed step is said once, and the map before
the rebuild is drawn again (the map area's picture is the one before the
rebuild), whole.  File > Save Map then writes that map: every file of the
Savefiles folder keeps its SHA-256, and the saved map holds the items of
every layer it held before (counted in the .map file read outside the
program); the program goes on."""

import os
import re
import subprocess
import time

import harness
import tambrin
from harness import Failure, wait_until

SCRIPT = os.path.join(harness.SOURCE_DIR, "scripts", "pg-test-server.sh")


def road(s):
    started = subprocess.run([SCRIPT, "start"], capture_output=True, text=True, check=True,
                             timeout=harness.scaled(120)).stdout
    host = re.search(r"TAMBRIN_PG_HOST='([^']*)'", started).group(1)
    password = re.search(r"PGPASSWORD='([^']*)'", started).group(1)
    server = dict(s.env, PGHOST=host, PGPORT="5432", PGUSER="kvadmin", PGPASSWORD=password, PGDATABASE="tambrin_up")
    try:
        walk(s, server)
    finally:
        subprocess.run([SCRIPT, "stop", host], capture_output=True, timeout=harness.scaled(120))


def walk(s, server):
    oracle = os.path.join(s.root, "oracle-server")
    os.makedirs(oracle)
    subprocess.run([harness.bin_path("tambrin_demodb"), "--oracle-home", oracle, "--database", "tambrin_up",
                    "--server-host", server["PGHOST"], "--server-port", "5432", "--wells", "200", "--blocks", "400",
                    "--quiet"], env=server, check=True, timeout=harness.scaled(600))
    s.registry_set("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle)
    psql(server, "SELECT pg_stat_reset()")

    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder = os.path.dirname(path)
    tambrin.turn_layer_on(s, tnt, frame.find("tree"), "Offshore Layers", "Water Depth")
    save_map(s, tnt, frame, path)
    before = tambrin.checksums(folder)
    counts = tambrin.map_layer_counts(path)
    view = tambrin.MapView(s, frame)
    drawn = view.picture()
    # the latest-version check a while after the start reads the server too:
    # it has read it before the server goes
    wait_until(lambda: psql(server, "SELECT coalesce(sum(seq_scan + coalesce(idx_scan, 0)), 0) "
                                    "FROM pg_stat_user_tables WHERE lower(relname) = 'kvi_applications'") != "0",
               "the version check's read of the applications", session=s)

    # every table of the data locked: the rebuild's first query waits
    tables = psql(server, "SELECT string_agg(quote_ident(schemaname) || '.' || quote_ident(tablename), ', ') "
                          "FROM pg_tables WHERE schemaname NOT IN ('pg_catalog', 'information_schema')")
    holder = subprocess.Popen(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1"], env=server, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    holder.stdin.write(f"BEGIN;\nLOCK TABLE {tables} IN ACCESS EXCLUSIVE MODE;\nSELECT 'locked';\n")
    holder.stdin.flush()
    wait_until(lambda: "locked" in holder.stdout.readline(), "the tables locked", session=s)

    lines = len(tambrin.log_lines(frame))
    # one box says it: the refused query, the map's angle look-up or a layer's
    failed = s.expect(r"^(The layer .* could not be loaded completely\.|The database refused a look-up: ORA-03113)")
    rebuild = s.expect(r"^Are you sure you would like to rebuild this map\?")
    tnt.menu("Map", "Rebuild...")
    box = rebuild.wait()
    # Yes pressed by its place: the program does not answer while its query waits
    yes = find_box_button(s, tnt, box, "Yes")
    s.click(*yes)
    deadline = harness.clock() + 120
    while psql(server, "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'") == "0":
        if harness.clock() > deadline:
            raise Failure("the rebuild's query never waited on the lock")
        time.sleep(0.2)
    subprocess.run([SCRIPT, "stop", server["PGHOST"]], capture_output=True, check=True, timeout=harness.scaled(120))
    holder.stdin.close()  # the lock's session ends with its server
    holder.wait(timeout=harness.scaled(60))
    said = failed.wait(timeout=120)
    print(f"the rebuild: {said['text'][:200]!r}")
    s.answer_box(said, "OK")
    s.check_running(tnt)

    # the map before the rebuild, drawn again
    tambrin.wait_log(s, frame, r"^The build did not complete: the map shown before it is back", after=lines)
    again = harness.within(lambda: (lambda d: [d] if d < 0.002 else None)(difference(drawn, view.picture())), 20,
                           session=s)
    s.check(again is not None, f"the map area is not drawn as before the rebuild: "
                               f"{difference(drawn, view.picture()):.1%} of it differs")

    # Save writes that map, whole
    save_map(s, tnt, frame, path)
    after = tambrin.checksums(folder)
    s.check(after == before, f"the files of {folder} changed: {sorted(set(after.items()) ^ set(before.items()))}")
    saved = tambrin.map_layer_counts(path)
    s.check(saved == counts, f"the saved map holds {saved} items by layer, before the rebuild {counts}")
    s.check_running(tnt)


def save_map(s, tnt, frame, path):
    """File > Save Map, "Map name already exists! Overwrite it?" answered
    Yes where it comes, until the log says the map was saved."""
    lines = len(tambrin.log_lines(frame))
    overwrite = s.expect(r"^Map name already exists! Overwrite it\?$")
    tnt.menu("File", "Save Map")
    line = re.compile(re.escape(f"Saving map to - {path} - is completed successfully."))
    wait_until(lambda: overwrite.box or any(line.match(l) for l in tambrin.log_lines(frame)[lines:]),
               "the map saved", session=s)
    if overwrite.box:
        s.answer_box(overwrite.wait(), "Yes")
    else:
        s._expected.remove(overwrite)
    tambrin.wait_log(s, frame, line.pattern, after=lines)



def difference(a, b):
    """The share of the pixels that differ."""
    from PIL import ImageChops
    diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v else 0)
    return diff.histogram()[255] / (a.width * a.height)


def psql(server, sql):
    """One value of a query run by psql on the test's server."""
    r = subprocess.run(["psql", "-X", "-A", "-t", "-c", sql], env=server, capture_output=True, text=True,
                       timeout=harness.scaled(60))
    if r.returncode != 0:
        raise Failure(f"psql: {r.stderr.strip()}")
    return r.stdout.strip()


def find_box_button(s, app, box, button):
    """The screen place of a button of the box the journal recorded."""
    text = re.compile(re.escape(box["text"].strip()[:40]))
    window = wait_until(lambda: next((w for w in app.windows() if w.role in ("alert", "dialog")
                                      and w.find_now(None, text) is not None), None),
                        f"the box {box['text'][:60]!r}", session=s)
    x, y, w, h = window.find("push button", button).extents
    return x + w // 2, y + h // 2


harness.run(road)
