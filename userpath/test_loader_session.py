#!/usr/bin/env python3
"""The console loader's session of the README, typed in a terminal (tmux):
the Halvik well file loaded into a new dataset HLV of a copy of the demo
database, its wells counted by sqlite3 as the loader counted them."""

import os
import re
import shlex
import subprocess

import harness
from harness import Failure, wait_until

DATA = os.path.join(harness.SOURCE_DIR, "XuDbmgr", "tests", "data", "halvik_wells.dat")

# (what the screen shows last, what is typed; "" is Enter alone)
SESSION = [
    (r"Enter ORACLE username : \[ *TAMBRIN *\]", ""),
    (r"Enter ORACLE password :", "tambrin"),
    (r"Please enter your Host String \[ *PRODUCTION *\]", ""),
    (r"Enter Selection : \[ *1 *\]", "2"),
    (r"Please enter your input format option", "1"),
    (r"Enter ORACLE DATASET", "HLV"),
    (r"Would you like to create WELL databases at this time \? *\[ *Yes *\]", ""),
    (r"Grant access on the new tables to other users \? *\[ *No *\]", ""),
    (r"Enter your access mode : \[ *2 *\]", ""),
]


class Terminal:
    """A program in a tmux terminal of its own, read and typed into."""

    def __init__(self, s, command, cwd):
        self.s = s
        self.socket = os.path.join(s.root, "tmux.sock")
        script = " ".join(shlex.quote(c) for c in command) + "; echo; echo '[the loader ended with' $?']'; sleep 600"
        self.tmux("new-session", "-d", "-s", "loader", "-x", "160", "-y", "50", "-c", cwd, script)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], env=self.s.env, capture_output=True, text=True,
                              check=True, timeout=30).stdout

    def screen(self):
        return self.tmux("capture-pane", "-p", "-J", "-S", "-2000", "-t", "loader")

    def wait(self, pattern, after=0, timeout=None):
        """The screen once pattern shows after the first `after` characters."""
        rx = re.compile(pattern)
        return wait_until(lambda: (lambda t: t if rx.search(t[after:]) else None)(self.screen()),
                          f"the loader to show {pattern!r}", timeout, session=self.s)

    def type(self, text):
        if text:
            self.tmux("send-keys", "-t", "loader", "-l", text)
        self.tmux("send-keys", "-t", "loader", "Enter")

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.s.env, capture_output=True)


def road(s):
    s.private_database()  # the session makes tables
    term = Terminal(s, [harness.bin_path("XuDbmgr")], s.cwd)
    try:
        walk(s, term)
    finally:
        print(term.screen()[-2500:])
        term.close()


def walk(s, term):
    seen = 0
    for prompt, answer in SESSION:
        seen = prompt_at(term, prompt, seen)
        term.type(answer)
    # the tablespace questions take their defaults until the file is asked
    while True:
        screen = term.wait(r"(Please enter your HALVIK format well file|\? *\[[^\]]*\] *:?\s*$|: *\[[^\]]*\]\s*$)",
                           after=seen)
        if re.search(r"Please enter your HALVIK format well file", screen[seen:]):
            seen = len(screen.rstrip())
            break
        seen = len(screen.rstrip())
        term.type("")
    term.type(DATA)
    for prompt in (r"Enter source code for input data", r"Enter well exception file"):
        seen = prompt_at(term, prompt, seen, timeout=120)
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


def prompt_at(term, pattern, seen, timeout=None):
    """Waits for a prompt after what was seen; where the screen now ends."""
    screen = term.wait(pattern, after=seen, timeout=timeout)
    return len(screen.rstrip())


harness.run(road)
