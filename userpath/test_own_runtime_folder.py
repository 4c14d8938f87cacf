#!/usr/bin/env python3
"""A user whose session sets no XDG_RUNTIME_DIR (su, sudo, a desktop without
a login manager) starts the map program and the ZV host: neither warns of
Qt's runtime folder, and each runs with a folder of the user's own, mode
0700 (/run/user/<uid> when it is the user's and 0700, else
~/.cache/Tambrin/runtime, which the first program makes)."""

import os
import re
import shutil
import stat

import harness
import tambrin


def expected_folder(s):
    system = f"/run/user/{os.geteuid()}"
    try:
        st = os.lstat(system)
        if stat.S_ISDIR(st.st_mode) and st.st_uid == os.geteuid() and stat.S_IMODE(st.st_mode) == 0o700:
            return system
    except OSError:
        pass
    return os.path.join(s.home, ".cache", "Tambrin", "runtime")


def check_folder(s, app, expected):
    s.check(os.path.isdir(expected), f"{app.name} is up and {expected} is not there")
    st = os.lstat(expected)
    s.check(stat.S_ISDIR(st.st_mode) and st.st_uid == os.geteuid() and stat.S_IMODE(st.st_mode) == 0o700,
            f"{expected}: mode {oct(stat.S_IMODE(st.st_mode))}, owner {st.st_uid}")
    warnings = [line for line in app.output().splitlines() if "QStandardPaths" in line or "XDG_RUNTIME_DIR" in line]
    s.check(not warnings, f"{app.name} warned: {warnings}")


def road(s):
    unset = {"XDG_RUNTIME_DIR": ""}
    expected = expected_folder(s)
    s.check(not os.path.exists(os.path.join(s.home, ".cache", "Tambrin", "runtime")), "a runtime folder before the start")

    tnt = s.start("TambrinNT", "--logon", "TAMBRIN@DEMO", env=unset)
    tnt.window(re.compile(".*"), timeout=None)
    check_folder(s, tnt, expected)
    if expected != f"/run/user/{os.geteuid()}":
        shutil.rmtree(expected)  # the host makes it again

    zv = s.start("ZVHost", "--logon", "TAMBRIN@DEMO", env=dict(unset, TAMBRIN_LOGIN=tambrin.LOGIN))
    zv.main_title = re.compile(r"^ZV\b")
    zv.main_window()
    check_folder(s, zv, expected)


harness.run(road)
