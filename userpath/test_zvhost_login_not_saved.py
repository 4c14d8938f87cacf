#!/usr/bin/env python3
"""A login from the environment is used, not saved: as ./run.sh ZVHost
does on a first start with TAMBRIN_LOGIN set, the lease colour map's
prepared map is made (tambrin_leasecolormap, here into a folder of the
test's own) and the ZV host started, its Map module opened and the host
closed; no login file (kvLogin.ini) is left below the home folder, and the
map program started next asks for its login in its dialog."""

import os
import re
import subprocess

import harness
import tambrin
from harness import wait_until


def logins(s):
    return [os.path.join(d, f) for d, _, files in os.walk(s.home) for f in files if f.lower() == "kvlogin.ini"]


def road(s):
    s.check(not logins(s), f"a login file before the start: {logins(s)}")
    folder = os.path.join(s.root, "template")
    os.makedirs(folder)
    made = subprocess.run([harness.bin_path("tambrin_leasecolormap"), "--folder", folder],
                          env=dict(s.env, TAMBRIN_LOGIN=tambrin.LOGIN), capture_output=True, text=True,
                          timeout=harness.scaled(300))
    s.check(made.returncode == 0 and os.path.exists(os.path.join(folder, "Gulf_Of_Mexico.map")),
            f"the lease colour map was not made ({made.returncode}): {made.stderr[-600:]}")
    s.check(not logins(s), f"making the lease colour map saved the login: {logins(s)}")

    zv, host = tambrin.start_host(s)
    tambrin.open_module(s, zv, host, "Map")
    tambrin.close_by_x(s, host.name)
    wait_until(lambda: not zv.running() or None, "the host to end", session=s)
    s.check(not logins(s), f"the host saved the login of the environment: {logins(s)}")

    # the next program asks for its own login
    tnt = s.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
    login = tnt.window(re.compile(".*"))
    s.check(login.role == "dialog" and login.find_now("password text") is not None,
            f"the map program did not ask for its login: its first window is {login.name!r} ({login.role})")


harness.run(road)
