#!/usr/bin/env python3
"""Settings > Connection... to another service: a second service made by
kvoraadm beside the demo one, holding the demo data but another map name
for the operator of the well of Eugene Island 55 (sqlite3).  TambrinNT on
DEMO builds EI 55, whose saved map labels the well with the demo's name;
back on the template, Settings > Connection... logs on to the second
service (the title says so) and the same map built again labels the well
with the second service's name, and never with the first one's.  The demo
service's files are left as they were."""

import os
import subprocess

import harness
import tambrin
from harness import wait_until

SECOND_NAME = "SECONDSVC OIL"


def road(s):
    s.private_database()
    demo = s.demo_folder()
    code, name = s.sqlite(
        "SELECT k.code, k.map_name FROM GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_HDR h, "
        "GULF_MEXICO_OPERATORS k WHERE h.refnum = o.refnum AND k.code = h.operator_code "
        "AND o.surf_area = '17709' AND o.surf_block = 55")[0]
    print("the operator of the well of EI 55:", code, name)

    subprocess.run([harness.bin_path("kvoraadm"), "--home", s._oracle, "create-service", "SECOND", "second"],
                   env=s.env, check=True)
    second = os.path.join(s._oracle, "second")
    for file in sorted(os.listdir(demo)):
        if file.endswith(".db"):
            subprocess.run(["sqlite3", os.path.join(demo, file), f".backup '{os.path.join(second, file)}'"],
                           check=True, timeout=harness.scaled(120))
    for table in ("GULF_MEXICO_OPERATORS", "KVI_OPERATORS"):
        subprocess.run(["sqlite3", os.path.join(second, "tambrin.db"),
                        f"UPDATE {table} SET map_name = '{SECOND_NAME}' WHERE code = {code}"], check=True,
                       timeout=harness.scaled(120))
    demo_files = {f: open(os.path.join(demo, f), "rb").read() for f in os.listdir(demo) if f.endswith(".db")}

    tnt = s.start_tambrin()
    frame, _, start = tambrin.build_first_map(s, tnt, area="17709", block="55")
    first = tambrin.saved_words(s, frame, start, name, SECOND_NAME)
    print("on DEMO:", first)
    s.check(first[name] >= 1 and first[SECOND_NAME] == 0, f"the map of DEMO holds {first}")

    # Connection... is greyed under a built map: the template first
    frame.find("push button", description="Gulf of Mexico").click()
    wait_until(lambda: "EI55" not in frame.name or None, "the template shown", session=s)
    before = tnt.windows()
    tnt.menu("Settings", "Connection...")
    login = tnt.new_dialog(before)
    user, alias = login.find_all("text")[0], login.find_all("text")[-1]
    for box, text in ((user, "TAMBRIN"), (login.find("password text"), "tambrin"), (alias, "SECOND")):
        box.click()
        s.key("ctrl+a", "BackSpace")
        box.type(text)
    wait_until(lambda: user.text == "TAMBRIN" and alias.text == "SECOND" or None, "the login typed", session=s)
    login.find("push button", "OK").click()
    tnt.window_closed(login.name)
    wait_until(lambda: "TAMBRIN@SECOND" in frame.name or None, "the title naming the second service", session=s)

    frame, _, start = tambrin.build_first_map(s, tnt, area="17709", block="55")
    other = tambrin.saved_words(s, frame, start, name, SECOND_NAME)
    print("on SECOND:", other)
    s.check(other[SECOND_NAME] >= 1 and other[name] == 0,
            f"the map built after the logon to SECOND holds {other}: the first service's operator names")
    changed = [f for f, data in demo_files.items() if open(os.path.join(demo, f), "rb").read() != data]
    s.check(not changed, f"the demo service's files changed: {changed}")


harness.run(road)
