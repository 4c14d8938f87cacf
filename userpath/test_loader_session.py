#!/usr/bin/env python3
"""The console loader's session of the README, typed in a terminal (tmux):
the Halvik well file loaded into a new dataset HLV of a copy of the demo
database, its wells counted by sqlite3 as the loader counted them."""

import re

import harness
from harness import Failure
from loader_terminal import HALVIK_FILE, NEW_DATASET, Terminal, defaults_until_file, well_load_start


def road(s):
    s.private_database()  # the session makes tables
    term = Terminal(s, [harness.bin_path("XuDbmgr")], s.cwd)
    try:
        walk(s, term)
    finally:
        print(term.screen()[-2500:])
        term.close()


def walk(s, term):
    seen = term.answer(well_load_start("HLV") + NEW_DATASET)
    seen = defaults_until_file(term, seen)
    term.type(HALVIK_FILE)
    for prompt in (r"Enter source code for input data", r"Enter well exception file"):
        seen = term.prompt_at(prompt, seen, timeout=120)
        term.type("")
    screen = term.wait(r"Return to main menu *\? *\[ *No *\]", after=seen, timeout=300)
    added = re.findall(r"Records +added *= *(\d+)", screen[seen:])
    if not added:
        raise Failure(f"the loader's counters show no wells added:\n{screen[seen:][-1500:]}")
    term.type("")
    term.wait(r"\[the loader ended with 0\]", after=seen)

    loaded = s.scalar("SELECT count(*) FROM HLV_WELL_HDR")
    print(f"the loader added {added[-1]} wells, sqlite3 counts {loaded}")
    s.check(int(added[-1]) == loaded and loaded > 0, f"the loader says {added[-1]} added, HLV_WELL_HDR holds {loaded}")


harness.run(road)
