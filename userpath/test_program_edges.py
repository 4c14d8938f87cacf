#!/usr/bin/env python3
"""Every program a user is given, spoken to at its edges as command-line and
desktop programs are: --help and --version answer on standard output with
exit 0; an unknown option, an option without its value and a folder that
is not there are refused with one line naming them (exit 2 for the command
line, non-zero for the folder), before the program touches anything; a
window program without a display (none named, or one that cannot be
opened) says that it needs one and exits 1.  No row ends by a signal or
leaves a core.

The programs are members.py's (what ./run.sh builds, the programs their
build starts, the programs of build/bin the README names) and the programs
of build/bin the docs name; a program found there without a row in EDGES
fails.  Each run has a HOME, a registry and a work folder of its own (the
current folder), and is judged by its exit code, its output and the files
it left: a refusal leaves the run's folders as they were, and makes no
missing folder."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

import harness
import members

MISSING = "missing-folder"  # a placeholder: a folder of the run's that is not there
WORK = "work-folder"        # the run's work folder (there)
BUILD = "build-folder"      # the build folder (the product's home)


class Edges:
    """A program's row: whether it is a window program, an option that
    takes a value, the arguments it needs to reach its display (window
    programs), and its command lines that name a folder that is not there."""

    def __init__(self, window=False, value=None, display=(), folders=(), words=(), folder_settings=(), stdin=b"",
                 settings=None):
        self.window, self.value, self.display, self.folders, self.words = window, value, display, folders, words
        self.stdin = stdin  # what it reads before it opens its display
        self.settings = settings or {}  # the environment it needs before it opens its display
        # (a setting of the environment naming a path in a folder not there, its words)
        self.folder_settings = folder_settings


EDGES = {
    "TambrinNT": Edges(window=True, value="--logon", words=("-x.map",)),
    "ZVHost": Edges(window=True, value="--open"),
    "XuDbmgr": Edges(words=("answers.txt",)),
    "tambrin_blockmap": Edges(window=True, value="--beside", stdin=b"user\0password\0DEMO\0owner\0stamp\0\0\0\0\0"),
    "scrviewExcl": Edges(window=True, display=(WORK,)),
    "tambrin_leasecolormap": Edges(window=True, value="--folder", folders=(("--folder", MISSING),),
                                   settings={"TAMBRIN_LOGIN": "TAMBRIN/tambrin@DEMO"}),
    "kvreg": Edges(value="--file", folders=(("--file", MISSING + "/x.ini", "set", "K", "N", "V"),
                                            ("--file", MISSING + "/x.ini", "get", "K", "N")),
                  folder_settings=(({"TAMBRIN_REGISTRY": MISSING + "/x.ini"}, ("set", "K", "N", "V")),)),
    "kvoraadm": Edges(value="--home", folders=(("--home", MISSING, "create-service", "A", "a"),
                                               ("--home", MISSING, "remove-service", "A"),
                                               ("--home", WORK, "create-service", "B", MISSING + "/b"))),
    "tambrin_demodb": Edges(value="--home", folders=(("--home", MISSING), ("--oracle-home", MISSING + "/oracle"))),
    "tambrin_screenshot": Edges(window=True, value="--output-dir", display=("--home", BUILD, "--output-dir", WORK),
                                folders=(("--home", MISSING, "--output-dir", WORK),
                                         ("--home", BUILD, "--output-dir", MISSING))),
    "kvdisp_demo_map": Edges(window=True, value="--width", display=("--home", BUILD, "--output", WORK + "/x.png"),
                             folders=(("--output", MISSING + "/x.png"),
                                      ("--home", MISSING, "--output", WORK + "/x.png"))),
}


def docs_programs():
    found = []
    for doc in [os.path.join(harness.SOURCE_DIR, "README.md")] + sorted(
            glob.glob(os.path.join(harness.SOURCE_DIR, "docs", "*.md"))):
        with open(doc, encoding="utf-8") as f:
            found += re.findall(r"\bbuild/bin/([A-Za-z0-9_]+)", f.read())
    return found


def programs():
    found = []
    for name in members.members() + docs_programs():
        if name not in found:
            found.append(name)
    return found


def free_display():
    """A display number no X server has."""
    for number in range(600, 700):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise RuntimeError("no free display number")


def listing(root):
    """Every path under root (folders too), with each file's size."""
    found = {}
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, root)] = os.path.getsize(path) if os.path.isfile(path) else None
    return found


class Run:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="program-edges-")
        self.home = os.path.join(self.root, "home")
        self.work = os.path.join(self.root, "work")
        self.missing = os.path.join(self.root, "not-there")
        os.makedirs(self.home)
        os.makedirs(self.work)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TAMBRIN_LOGIN",
                                 "TAMBRIN_USER_REGISTRY", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR")}
        self.env.update(HOME=self.home, TAMBRIN_REGISTRY=os.path.join(self.root, "registry.ini"), LC_ALL="C.UTF-8")
        self.failures = []

    def words(self, words):
        return [w.replace(MISSING, self.missing).replace(WORK, self.work).replace(BUILD, harness.BINARY_DIR)
                for w in words]

    def run(self, program, words, env=None, allowed=(), stdin=b""):
        """The program run to its end on the words: exit code, output, error,
        and the paths it left in the run's folders (`allowed`: patterns of
        paths it may leave)."""
        before = listing(self.root)
        r = subprocess.run([members.program_path(program)] + self.words(words), cwd=self.work,
                           env=dict(self.env, **(env or {})), input=stdin, capture_output=True,
                           timeout=harness.scaled(60))
        after = listing(self.root)
        left = sorted(p for p in set(after) | set(before) if after.get(p, "gone") != before.get(p, "gone")
                      and not any(re.search(a, p) for a in allowed))
        cores = glob.glob(os.path.join(self.work, "core*"))
        return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace"), left, cores

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
            print(f"  FAILED: {what}")


def one_line(text):
    return len(text.splitlines()) == 1 and text.endswith("\n")


def walk(run, program, edges):
    def row(name, words, env=None, allowed=()):
        code, out, err, left, cores = run.run(program, words, dict(edges.settings, **(env or {})), allowed,
                                              edges.stdin)
        print(f"{program} {name}: {' '.join(words)} -> {code}")
        what = f"{program} {' '.join(words)} ({name}): exit {code}\nstdout: {out[-800:]}\nstderr: {err[-800:]}"
        run.check(code >= 0 and not cores, f"{what}\nended by a signal or left a core {cores}")
        return code, out, err, left, what

    code, out, err, left, what = row("help", ["--help"])
    run.check(code == 0 and err == "" and out.startswith(f"usage: {program} ") and "\nOptions:\n" in out and
              "--version" in out and not left, f"{what}\nleft {left}")
    run.check(members.usage_forms(out, program), f"{what}\nnames no usage form")
    code, out, err, left, what = row("version", ["--version"])
    run.check(code == 0 and err == "" and re.fullmatch(rf"{program} \(Tambrin\) \d+\.\d+\n", out) and not left,
              f"{what}\nleft {left}")

    refusals = [("unknown option", ["--bogus-option"], "--bogus-option")]
    if edges.value:
        refusals.append(("missing value", [edges.value], edges.value))
        refusals.append(("missing value before an option", [edges.value, "--help"], edges.value))
    for word in edges.words:
        refusals.append(("word", [word], word))
    for name, words, named in refusals:
        # refused before the display, too: none is given
        code, out, err, left, what = row(name, words)
        run.check(code == 2 and out == "" and one_line(err) and named in err and err.startswith(f"{program}: ") and
                  not left, f"{what}\nleft {left}")

    folders = [({}, words) for words in edges.folders] + list(edges.folder_settings)
    for settings, words in folders:
        env = {"DISPLAY": free_display()}
        env.update({k: run.words([v])[0] for k, v in settings.items()})
        code, out, err, left, what = row("missing folder", list(words), env=env)
        run.check(code != 0 and one_line(err) and run.missing in err and not left and
                  not os.path.exists(run.missing), f"{what}\nleft {left}, {run.missing} there: "
                  f"{os.path.exists(run.missing)}")
        shutil.rmtree(run.missing, ignore_errors=True)

    if edges.window:
        code, out, err, left, what = row("no display", list(edges.display))
        run.check(code == 1 and out == "" and one_line(err) and "needs a display" in err and
                  "DISPLAY" in err and not left, f"{what}\nleft {left}")
        code, out, err, left, what = row("no display, a Qt platform of a display", list(edges.display),
                                         env={"QT_QPA_PLATFORM": "xcb"})
        run.check(code == 1 and one_line(err) and "needs a display" in err and not left, f"{what}\nleft {left}")
        display = free_display()
        # the runtime folder of the user's own is made before the display opens
        code, out, err, left, what = row("a display that cannot be opened", list(edges.display),
                                         env={"DISPLAY": display}, allowed=(r"^home/\.cache(/|$)",))
        run.check(code == 1 and one_line(err) and "needs a display" in err and display in err and
                  "Reinstalling" not in err and not left, f"{what}\nleft {left}")


def main():
    found = programs()
    failures = []
    without = [p for p in found if p not in EDGES]
    if without:
        failures.append(f"programs the user is given without a row in EDGES: {without}")
    others = [p for p in EDGES if p not in found]
    if others:
        failures.append(f"rows of EDGES for programs the user is not given: {others}")
    for program in found:
        if program not in EDGES:
            continue
        if members.program_path(program) is None:
            failures.append(f"{program} is not built")
            continue
        run = Run()
        try:
            walk(run, program, EDGES[program])
        finally:
            shutil.rmtree(run.root, ignore_errors=True)
        failures += run.failures
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(f"the {len(found)} programs answer at their edges")
    sys.exit(1 if failures else 0)


main()
