#!/usr/bin/env python3
"""Ctrl-C in the console loader while it makes the indexes of a new
dataset's well tables, typed in a terminal (tmux): the loader finishes the
index it is making, says which indexes it made and which it did not, and
ends; sqlite3 finds exactly the indexes it says were made (PRAGMA
index_list), and the next load of the dataset makes the others.

The index build is held up while Ctrl-C is sent: the test holds the write
lock of the database's dictionary (system.db), which the loader's first
index needs, from just before the load until after Ctrl-C."""

import os
import re
import sqlite3

import harness
from loader_terminal import HALVIK_FILE, NEW_DATASET, Terminal, defaults_until_file, well_load_start

DATASET = "HLI"
INDEXES = [f"{DATASET}_WELL_LOC_IDX1", f"{DATASET}_WELL_LOC_IDX2", f"{DATASET}_WELL_OFFSHORE_IDX1",
           f"{DATASET}_WELL_OFFSHORE_IDX2"]


def road(s):
    s.private_database()  # the road makes tables
    interrupted(s)
    next_load(s)


def run_in_terminal(s, name, walk):
    term = Terminal(s, [harness.bin_path("XuDbmgr")], s.cwd, name=name)
    try:
        return walk(term)
    finally:
        print(term.screen()[-3000:])
        term.close()


def indexes_sqlite_finds(s):
    """The well tables' own indexes in the dataset's schema file."""
    found = []
    for table in ("WELL_LOC", "WELL_OFFSHORE"):
        for row in s.sqlite(f"PRAGMA index_list('{DATASET}_{table}')"):
            if not row[1].startswith("sqlite_autoindex"):
                found.append(row[1])
    return sorted(found)


def interrupted(s):
    def walk(term):
        seen = term.answer(well_load_start(DATASET) + NEW_DATASET)
        seen = defaults_until_file(term, seen)
        term.type(HALVIK_FILE)
        seen = term.prompt_at(r"Enter source code for input data", seen, timeout=120)
        term.type("")
        seen = term.prompt_at(r"Enter well exception file", seen)
        # The tables are made by now; the first index waits for the lock.
        held = sqlite3.connect(os.path.join(s.demo_folder(), "system.db"), isolation_level=None,
                               timeout=harness.scaled(30))
        try:
            held.execute("BEGIN IMMEDIATE")
            term.type("")
            screen = term.wait(r"Please wait \.\.\. Creating indexes", after=seen, timeout=300)
            s.check(" Created index " not in screen[seen:], "an index was made while the test held the lock")
            term.ctrl_c()
        finally:
            held.execute("ROLLBACK")
            held.close()
        return term.wait(r"\[the loader ended with \d+\]", after=seen, timeout=120)[seen:]

    screen = run_in_terminal(s, "interrupted", walk)
    s.check("[the loader ended with 130]" in screen, "the interrupted loader did not end with 130")
    s.check(re.search(r"was interrupted while its indexes were made: all of its wells are committed", screen),
            "the loader does not say that it was interrupted while it made the indexes")
    made = re.search(r"\*\*\* Indexes made: (.*?) \*\*\*", screen)
    left = re.search(r"\*\*\* Indexes not made: (.*?): the next load of " + DATASET + r" makes them \*\*\*", screen)
    s.check(left is not None, "the loader does not say which indexes it did not make")
    made = made.group(1).split(", ") if made else []
    left = left.group(1).split(", ")
    print(f"made: {made}; not made: {left}")
    s.check(made + left == INDEXES, f"made {made} and not made {left} are not the four indexes in their order")
    # The wells are all there.
    added = re.findall(r"Records +added *= *(\d+)", screen)
    loaded = s.scalar(f"SELECT count(*) FROM {DATASET}_WELL_HDR")
    s.check(added and int(added[-1]) == loaded > 0, f"the loader says {added} added, sqlite3 counts {loaded}")
    found = indexes_sqlite_finds(s)
    print(f"sqlite3 finds the indexes {found}")
    s.check(found == sorted(made), f"sqlite3 finds {found}, the loader says it made {made}")


def next_load(s):
    def walk(term):
        seen = term.answer(well_load_start(DATASET) + [
            (r"Would you like to drop these  WELL INFO related tables \? *\[ *No *\]", ""),
            (r"Please enter your HALVIK format well file", HALVIK_FILE),
            (r"Enable Source Code checking \? *\[ *No *\]", ""),
            (r"Modify the Source Code for updated wells", ""),
            (r"Enter source code for input data", ""),
            (r"Enter well exception file", ""),
        ])
        screen = term.wait(r"Return to main menu *\? *\[ *No *\]", after=seen, timeout=300)
        term.type("")
        term.wait(r"\[the loader ended with 0\]", after=seen)
        return screen[seen:]

    screen = run_in_terminal(s, "next", walk)
    s.check("Please wait ... Creating indexes" in screen, "the next load makes no index")
    found = indexes_sqlite_finds(s)
    print(f"after the next load sqlite3 finds the indexes {found}")
    s.check(found == sorted(INDEXES), f"after the next load sqlite3 finds {found}")


harness.run(road)
