"""The console loader in a terminal of its own (tmux), read and typed into
as a user does: the steps the loader's roads share."""

import os
import re
import shlex
import subprocess

import harness
from harness import wait_until

HALVIK_FILE = os.path.join(harness.SOURCE_DIR, "XuDbmgr", "tests", "data", "halvik_wells.dat")


class Terminal:
    """A program in a tmux terminal of its own, read and typed into."""

    def __init__(self, s, command, cwd, name="loader"):
        self.s = s
        self.name = name
        self.socket = os.path.join(s.root, f"tmux-{name}.sock")
        # the terminal's shell gets a Ctrl-C typed for the program too: a
        # trap keeps it (a shell may end on it once the program has ended;
        # the program still gets the signal's own handling)
        script = ("trap : INT; " + " ".join(shlex.quote(c) for c in command) +
                  "; status=$?; echo; echo \"[the loader ended with $status]\"; exec sleep infinity")
        self.tmux("new-session", "-d", "-s", name, "-x", "160", "-y", "50", "-c", cwd, script)

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, *args], env=self.s.env, capture_output=True, text=True,
                              check=True, timeout=harness.scaled(30)).stdout

    def screen(self):
        return self.tmux("capture-pane", "-p", "-J", "-S", "-2000", "-t", self.name)

    def wait(self, pattern, after=0, timeout=None):
        """The screen once pattern shows after the first `after` characters."""
        rx = re.compile(pattern)
        return wait_until(lambda: (lambda t: t if rx.search(t[after:]) else None)(self.screen()),
                          f"the loader to show {pattern!r}", timeout, session=self.s)

    def type(self, text):
        if text:
            self.tmux("send-keys", "-t", self.name, "-l", text)
        self.tmux("send-keys", "-t", self.name, "Enter")

    def ctrl_c(self):
        self.tmux("send-keys", "-t", self.name, "C-c")

    def prompt_at(self, pattern, seen, timeout=None):
        """Waits for a prompt after what was seen; where the screen now ends."""
        screen = self.wait(pattern, after=seen, timeout=timeout)
        return len(screen.rstrip())

    def answer(self, steps, seen=0):
        """Answers each (prompt, text) in turn ("" is Enter alone); where the
        screen ends after the last."""
        for prompt, text in steps:
            seen = self.prompt_at(prompt, seen)
            self.type(text)
        return seen

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], env=self.s.env, capture_output=True)


# The logon and the well loader's first questions, for a dataset.
def well_load_start(dataset):
    return [
        (r"Enter ORACLE username : \[ *TAMBRIN *\]", ""),
        (r"Enter ORACLE password :", "tambrin"),
        (r"Please enter your Host String \[ *PRODUCTION *\]", ""),
        (r"Enter Selection : \[ *1 *\]", "2"),
        (r"Please enter your input format option", "1"),
        (r"Enter ORACLE DATASET", dataset),
    ]


# The questions of a new dataset up to the access mode.
NEW_DATASET = [
    (r"Would you like to create WELL databases at this time \? *\[ *Yes *\]", ""),
    (r"Enter your access mode : \[ *1 *\]", ""),
]


def defaults_until_file(term, seen):
    """Takes the defaults of the questions that come (the tablespaces)
    until the Halvik file is asked; where the screen ends then."""
    while True:
        screen = term.wait(r"(Please enter your HALVIK format well file|\? *\[[^\]]*\] *:?\s*$|: *\[[^\]]*\]\s*$)",
                           after=seen)
        if re.search(r"Please enter your HALVIK format well file", screen[seen:]):
            return len(screen.rstrip())
        seen = len(screen.rstrip())
        term.type("")
