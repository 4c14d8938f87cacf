"""The programs a user is given, found where a program added later shows
too: the programs ./run.sh builds (its `programs` lists), the programs
their build starts (a program whose build needs another program of
build/bin or build/App: ninja's order-only inputs), and each program of
build/bin that the README names; the console programs' commands from
their own --help (each "usage:" form)."""

import os
import re
import subprocess

import harness

PROGRAM_FOLDERS = ("bin", "App")


def run_sh_programs():
    """The programs of ./run.sh's `programs=(...)` and `programs+=(...)`."""
    with open(os.path.join(harness.SOURCE_DIR, "run.sh"), encoding="utf-8") as f:
        text = f.read()
    found = []
    for words in re.findall(r"\bprograms\+?=\(([^)]*)\)", text):
        for word in words.split():
            if word not in found:
                found.append(word)
    return found


def readme_programs():
    """The programs of build/bin the README names (build/bin/NAME)."""
    with open(os.path.join(harness.SOURCE_DIR, "README.md"), encoding="utf-8") as f:
        text = f.read()
    found = []
    for name in re.findall(r"\bbuild/bin/([A-Za-z0-9_]+)", text):
        if name not in found:
            found.append(name)
    return found


def program_path(name):
    for folder in PROGRAM_FOLDERS:
        path = os.path.join(harness.BINARY_DIR, folder, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def started_programs(name):
    """The programs of the build folder that the build of `name` needs
    first (ninja's order-only inputs of its output): those it starts."""
    path = program_path(name)
    if path is None:
        return []
    output = os.path.relpath(path, harness.BINARY_DIR)
    r = subprocess.run(["ninja", "-C", harness.BINARY_DIR, "-t", "query", output], capture_output=True, text=True,
                       timeout=harness.scaled(60))
    found = []
    for line in r.stdout.splitlines():
        m = re.match(r"\s*\|\|\s*(\S+)$", line)
        if m and m.group(1).split("/")[0] in PROGRAM_FOLDERS and program_path(os.path.basename(m.group(1))):
            found.append(os.path.basename(m.group(1)))
    return found


def members():
    """Every program the user is given, in the order found."""
    found = []

    def add(name):
        if name in found:
            return
        found.append(name)
        for started in started_programs(name):
            add(started)
    for name in run_sh_programs() + readme_programs():
        add(name)
    return found


def usage_forms(text, program):
    """The command forms of a program's --help: each line that starts with
    "usage:" or with the program's name after blanks, the words after the
    name (and those of the lines under them that go on with options)."""
    forms = []
    indent = None
    for line in text.splitlines():
        m = re.match(r"^\s*(?:usage:\s*)?(\S+)\s+(.*)$", line)
        if m and os.path.basename(m.group(1)) == program:
            forms.append(m.group(2).split())
            indent = m.start(2)
        elif indent is not None and re.match(r"^\s{%d,}(\[|--)" % indent, line):
            # a form too long for one line goes on, indented under its words
            forms[-1] += line.split()
        else:
            indent = None
    return forms


def placeholders(words):
    """The words of a form a user puts a value for: <name> or NAME."""
    return [w for w in words if re.fullmatch(r"<[^>]+>|[A-Z][A-Z_]*", w.strip("[]"))]


def linked_libraries(path):
    """The shared libraries a program loads, all the way down (ldd)."""
    r = subprocess.run(["ldd", path], capture_output=True, text=True, timeout=harness.scaled(60))
    return [line.split()[0] for line in r.stdout.splitlines() if line.strip()]
