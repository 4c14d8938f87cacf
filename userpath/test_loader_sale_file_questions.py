#!/usr/bin/env python3
"""The sale loader typed in a terminal (tmux) as a user types it: a folder
given for the company-name file is said at its question, which asks again;
a file name typed at the tables' tablespace question is refused there and
asked again (typed answers are asked again; only an answer file stops);
then the sale's three files load into a new dataset SALEA of a copy of the
demo database, whose leases sqlite3 counts: six, one a tract of the
acreage file, and no other table of the dataset than the two it loads."""

import os
import re

import harness
from loader_terminal import Terminal

DATA = os.path.join(harness.SOURCE_DIR, "XuDbmgr", "tests", "data")


def road(s):
    s.private_database()  # the session makes tables
    folder = os.path.join(s.cwd, "company.dir")
    os.makedirs(folder)
    term = Terminal(s, [harness.bin_path("XuDbmgr")], s.cwd)
    try:
        walk(s, term, folder)
    finally:
        print(term.screen()[-3000:])
        term.close()


def walk(s, term, folder):
    seen = term.answer([
        (r"Enter ORACLE username : \[ *TAMBRIN *\]", ""),
        (r"Enter ORACLE password :", "tambrin"),
        (r"Please enter your Host String \[ *PRODUCTION *\]", ""),
        (r"Enter Selection : \[ *1 *\]", "6"),
        (r"Continue \? *\[ *Yes *\]", ""),
        (r"Enter your desired option : \[ *6 *\]", "1"),
        (r"Enter sale name *:", "S001"),
        (r"Enter sale year *: \[", "2024"),
        (r"Enter sale month : \[", "5"),
        (r"Enter sale date *: \[", "14"),
        (r"Enter Company Name file : \[ company2.dat \]", folder),
    ])
    said = f"*** {folder} is a folder, not a file ***"
    screen = term.wait(re.escape(said), after=seen)
    seen = screen.index(said, seen) + len(said)  # the question asked again comes after it
    seen = term.answer([
        (r"Enter Company Name file : \[ company2.dat \]", os.path.join(DATA, "sale_company2.dat")),
        (r"Enter MMS bidder file : \[ bid.dat \]", os.path.join(DATA, "sale_bid.dat")),
        (r"Enter MMS sale acreage file : \[ prebid.dat \]", os.path.join(DATA, "sale_prebid.dat")),
        (r"Continue \? *\[ *Yes *\]", ""),
        (r"Enter Oracle Dataset : \[ SALE \]", "SALEA"),
        (r"Enter your access mode : \[ *1 *\]", ""),
        (r"Enter TABLESPACE name for TABLES *: \[", os.path.join(DATA, "sale_bid.dat")),
    ], seen)
    screen = term.wait(r"Not a valid TABLESPACE name", after=seen)
    s.check("out of step" not in screen[seen:], "a typed answer stopped the loader as an answer file's would")
    seen = screen.index("Not a valid TABLESPACE name", seen)
    seen = term.answer([
        (r"Enter TABLESPACE name for TABLES *: \[", ""),
        (r"Enter TABLESPACE name for INDEXES *: \[", ""),
        (r"Enter the planning area for this sale : \[ *1 *\]", "2"),
        (r"Do you want to continue \? *\[ *Yes *\]", ""),
        (r"Enter Operator Name for this code : \[", ""),
        (r"Please note the new opnames\. CR to end \? *\[ *Yes *\]", ""),
    ], seen)
    screen = term.wait(r"Enter your desired option : \[ *6 *\]", after=seen, timeout=120)
    term.type("9")
    term.wait(r"\[the loader ended with 0\]", after=seen)

    leases = s.scalar("SELECT count(*) FROM SALEA_LEH")
    print(f"sqlite3 counts {leases} leases in SALEA_LEH")
    s.check(leases == 6, f"SALEA_LEH holds {leases} leases, the acreage file six tracts")
    tables = [r[0] for r in s.sqlite("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'SALEA%'")]
    s.check(sorted(tables) == ["SALEA_LEH", "SALEA_LEL"], f"the dataset's tables: {tables}")


harness.run(road)
