#!/usr/bin/env python3
"""A new user of a site starts the map program for the first time with a
registry that holds only the Oracle home the README's site steps set (no
first-start script run for that user): the program starts without a box
(no "Error opening color tab files", no "kvLogin.ini could not be
opened!"), logs on through its dialog and builds the first map; outside
the program, kvreg reads the folders it recorded for the map program's key
and the report programs' (the home the program runs from, ~/Tambrin), and
the login is saved in the user's folder below ~/Tambrin."""

import os
import shutil
import subprocess

import harness
import tambrin


def kvreg_get(s, key, name):
    r = subprocess.run([harness.bin_path("kvreg"), "get", key, name], env=s.env, capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 else None


def road(s):
    # what a new user of the site has: the Oracle home, nothing else
    registry = os.path.join(s.home, ".config", "Tambrin", "registry.ini")
    os.remove(registry)
    shutil.rmtree(os.path.join(s.home, "Tambrin"), ignore_errors=True)
    s.registry_set("SOFTWARE\\ORACLE", "ORACLE_HOME", os.path.join(harness.BINARY_DIR, "oracle"))
    for key in ("SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"):
        s.check(kvreg_get(s, key, "HOME_DIR") is None, f"{key} names a home before the first start")

    tnt = s.start_tambrin()
    frame, _, start = tambrin.build_first_map(s, tnt)
    s.screenshot(os.path.join(s.results, "first-map.png"))
    print(f"the first map's log: {tambrin.log_lines(frame)[start:][-3:]}")

    work = os.path.join(s.home, "Tambrin")
    for key in ("SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"):
        home = kvreg_get(s, key, "HOME_DIR")
        print(f"{key}: HOME_DIR {home}, WORK_DIR {kvreg_get(s, key, 'WORK_DIR')}")
        s.check(home is not None and os.path.samefile(home, harness.BINARY_DIR),
                f"{key} HOME_DIR is {home}, not the program's home {harness.BINARY_DIR}")
        s.check(kvreg_get(s, key, "WORK_DIR") == work, f"{key} WORK_DIR is {kvreg_get(s, key, 'WORK_DIR')}")
    logins = [os.path.join(d, f) for d, _, files in os.walk(work) for f in files if f == "kvLogin.ini"]
    s.check(len(logins) == 1, f"the saved logins below {work}: {logins}")
    s.check(kvreg_get(s, "SOFTWARE\\ORACLE", "ORACLE_HOME") == os.path.join(harness.BINARY_DIR, "oracle"),
            "the Oracle home changed")


harness.run(road)
