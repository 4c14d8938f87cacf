#!/usr/bin/env python3
"""The map program stopped other than by Exit, one case each: SIGTERM in the
middle of a Save As (a debugger holds the program at the rename of the new
drawing while the signal comes); SIGINT, and the display's X server killed,
while a Save As waits for the map folder that another program holds locked
(flock, taken while a debugger holds the program at the save's commit, its
new files written beside the maps); SIGTERM 30 ms after Return in the Save
As dialog, wherever the save then is; SIGHUP, and the X server killed, with
the map changed (a layer turned on) and not saved.

The program ends by itself (a signal: with 128 + the signal), every file
of Savefiles but what the save finished is as it was (SHA-256), and no
temporary or journal of a save is left: the save in the middle is
finished, the waiting one given up.  The next start says in its log what
the stop left (the save finished or given up, the map's changes not saved)
and what of it was still to be done."""

import fcntl
import os
import re
import signal
import subprocess
import tempfile
import time

import harness
import tambrin
from harness import Failure, wait_until

NAME = "STOPPED_SAVE"
LEFT = re.compile(r"\.(tmp\w{6}|journal|kept\d+-\d+~)$")


def held_by_debugger(s, app, breakpoint, then=()):
    """A debugger attached to `app` that holds it at `breakpoint` (gdb's
    words); `then` runs while it is held, then the program goes on."""
    mark = tempfile.mkdtemp(prefix="stopped-save-", dir=s.root)
    held, go = os.path.join(mark, "held"), os.path.join(mark, "go")
    debugger = subprocess.Popen(
        ["gdb", "-p", str(app.pid), "-batch", "-nx", "-ex", "set pagination off",
         "-ex", "handle SIGTERM SIGINT SIGHUP nostop noprint pass", "-ex", breakpoint, "-ex", "continue",
         "-ex", f"shell touch {held}", "-ex", f"shell while [ ! -e {go} ]; do sleep 0.1; done",
         "-ex", "delete", "-ex", "detach"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    wait_until(lambda: any(line.startswith("Breakpoint 1 at") for line in [debugger.stdout.readline()]) or None,
               "the debugger's breakpoint", session=s)

    def release():
        wait_until(lambda: os.path.exists(held) or debugger.poll() is not None or None,
                   "the program held at the breakpoint", session=s)
        if not os.path.exists(held):
            raise Failure(f"the debugger ended first: {debugger.communicate()[0][-2000:]}")
        for step in then:
            step()
        open(go, "w").close()
        debugger.communicate(timeout=harness.scaled(120))
    return release


def save_as(s, tnt, folder, held, stays=True):
    """File > Save As... of the map under NAME in the map folder, the
    program held by the debugger on the way (`held` lets it go on); the
    dialog gone, where the program `stays`."""
    chooser = tambrin.file_dialog(s, tnt, "Save As...", os.path.join(folder, NAME + ".map"))
    held()
    if stays:
        tnt.window_closed(chooser.name)


def maps(folder):
    """The maps' files of the folder (the program's own settings there,
    Globals.tsf, are written at every end), each with its hash."""
    return {n: h for n, h in tambrin.checksums(folder).items() if n.endswith((".map", ".mpi", ".off"))}


def left_behind(folder):
    return sorted(n for n in os.listdir(folder) if LEFT.search(n))


def ended(s, app, code):
    wait_until(lambda: app.proc.poll() is not None or None, f"{app.name} to end", timeout=120, session=s)
    print(f"{app.name} ended with {app.proc.returncode}")
    s.check(app.proc.returncode == code, f"{app.name} ended with {app.proc.returncode}, not {code}:\n"
            f"{app.output()[-2000:]}")
    s.apps.remove(app)


def kept_after_stop(s, app, code, folder, before):
    """The program ended with `code`, nothing of a save left beside the maps
    and every map saved before as it was: the maps' files now."""
    ended(s, app, code)
    after = maps(folder)
    s.check(left_behind(folder) == [], f"left beside the maps: {left_behind(folder)}")
    s.check({n: h for n, h in after.items() if not n.startswith(NAME + ".")} == before,
            "a file saved before changed")
    return after


def next_start_says(s, *patterns):
    """The next start's log says the last run's stop: each pattern a line of
    what it says."""
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    tambrin.wait_log(s, frame, r"^The last run of TAMBRIN PC ended without Exit:")
    for pattern in patterns:
        tambrin.wait_log(s, frame, pattern)
    print("the next start says:", [l for l in tambrin.log_lines(frame) if l.startswith("  ")])
    return tnt


def first_map(s):
    tnt = s.start_tambrin()
    frame, _, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    return tnt, frame, os.path.dirname(path)


def term_during_save(s):
    tnt, frame, folder = first_map(s)
    before = maps(folder)
    release = held_by_debugger(s, tnt, r'break rename if $_regex((char*)$rdi, ".*\\.map\\.tmp")',
                               then=[lambda: os.kill(tnt.pid, signal.SIGTERM)])
    save_as(s, tnt, folder, release, stays=False)
    after = kept_after_stop(s, tnt, 128 + signal.SIGTERM, folder, before)
    s.check({NAME + ".map", NAME + ".mpi"} <= set(after), f"the save was not finished: {sorted(after)}")
    next_start_says(s, r"^  TAMBRIN PC stopped \(SIGTERM\) at ")


def stopped_waiting_save(s, cause):
    """A Save As waiting for the map folder that another program locked
    after the save wrote its new files; the program stopped (stop_by)."""
    stop = stop_by(s, cause)
    tnt, frame, folder = first_map(s)
    before = maps(folder)
    lock = []

    def take():
        fd = os.open(folder, os.O_RDONLY)
        fcntl.flock(fd, fcntl.LOCK_EX)
        lock.append(fd)
    release = held_by_debugger(s, tnt, "break kvfs::FileSet::Commit", then=[take])
    try:
        save_as(s, tnt, folder, release)
        tnt.window("Waiting for the map's folder")
        written = left_behind(folder)
        print("written beside the maps while the save waits:", written)
        s.check(any(n.startswith(NAME + ".map.tmp") for n in written), f"the save wrote nothing yet: {written}")
        code = stop(tnt)
        ended(s, tnt, code)
    finally:
        for fd in lock:
            os.close(fd)
    s.check(left_behind(folder) == [], f"left beside the maps: {left_behind(folder)}")
    s.check(maps(folder) == before, "the files saved before changed")
    next_start_says(s, rf"^  TAMBRIN PC stopped \({re.escape(cause)}\) at ",
                    rf"^  The save of .*{NAME}\.map that was under way was given up: the files saved before are as "
                    r"they were")


class OtherDisplay:
    """An X server of the road's own with a window manager, for a program to
    lose: the session's programs start on it while it is used."""

    def __init__(self, s):
        self.s = s
        rfd, wfd = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", s.screen + "x24", "-nolisten",
                                      "tcp", "-noreset"], pass_fds=(wfd,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(wfd)
        with os.fdopen(rfd) as r:
            number = r.readline().strip()
        if not number:
            raise Failure("the road's own Xvfb did not start")
        self.display, self.session_display = ":" + number, s.env["DISPLAY"]
        self.use(self.display)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=s.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        s.at_close(self.end)

    def use(self, display):
        self.s.env["DISPLAY"] = os.environ["DISPLAY"] = display

    def kill(self):
        """The X server killed (kill -9); the session's display used again."""
        self.xvfb.kill()
        self.xvfb.wait()
        self.use(self.session_display)

    def end(self):
        for proc in (self.wm, self.xvfb):
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        self.use(self.session_display)


def stop_by(s, cause):
    """The stop of a cause: a signal's ("SIGINT") or the display's loss
    ("its display was lost": the programs then start on an X server of the
    road's own).  A function that stops a program and gives the code it
    ends with."""
    if cause.startswith("SIG"):
        number = getattr(signal, cause)

        def by_signal(app):
            os.kill(app.pid, number)
            return 128 + number
        return by_signal
    other = OtherDisplay(s)

    def by_display(app):
        other.kill()
        return 1
    return by_display


def changed_map(s, cause):
    """The map changed (a layer turned on) and not saved; the program
    stopped (stop_by)."""
    stop = stop_by(s, cause)
    tnt, frame, folder = first_map(s)
    before = maps(folder)
    tambrin.turn_layer_on(s, tnt, frame.find("tree"), "Offshore Layers", "Water Depth")
    ended(s, tnt, stop(tnt))
    after = maps(folder)
    s.check(after == before, f"the saved map changed: {sorted(n for n in set(after) | set(before) if after.get(n) != before.get(n))}")
    s.check(left_behind(folder) == [], f"left beside the maps: {left_behind(folder)}")
    next_start_says(s, rf"^  TAMBRIN PC stopped \({re.escape(cause)}\) at ",
                    r"^  The changes to the map EUGENE_ISLAND were not saved: nobody was there to be asked\.")


def term_timed_save(s):
    """SIGTERM 30 ms after Return in the Save As dialog, wherever the save
    then is: the new map saved whole or not at all."""
    tnt, frame, folder = first_map(s)
    before = maps(folder)
    tambrin.file_dialog(s, tnt, "Save As...", os.path.join(folder, NAME + ".map"))
    time.sleep(0.03)
    os.kill(tnt.pid, signal.SIGTERM)
    after = kept_after_stop(s, tnt, 128 + signal.SIGTERM, folder, before)
    saved = {n for n in after if n.startswith(NAME + ".")}
    print("the stopped Save As left:", sorted(saved))
    s.check(saved in (set(), {NAME + ".map", NAME + ".mpi"}), f"the save is not whole: {sorted(saved)}")
    tnt = next_start_says(s, r"^  TAMBRIN PC stopped \(SIGTERM\) at ")
    if saved:
        # what it saved opens as the map it is
        frame = tnt.main_window()
        tambrin.take_pointer(s, tnt)
        tambrin.open_map(s, tnt, os.path.join(folder, NAME + ".map"))
        wait_until(lambda: frame.name.endswith(" - " + NAME) or None, "the saved map opened", session=s)


def killed_before_journal(s):
    """kill -9 at the save's commit, its new files written beside the maps:
    they stay until the next start, which removes them and says so."""
    tnt, frame, folder = first_map(s)
    before = maps(folder)
    release = held_by_debugger(s, tnt, "break kvfs::FileSet::Commit",
                               then=[lambda: os.kill(tnt.pid, signal.SIGKILL)])
    save_as(s, tnt, folder, release, stays=False)
    ended(s, tnt, -signal.SIGKILL)
    left = left_behind(folder)
    print("the kill left:", left)
    s.check(len(left) == 2, f"the kill left {left}, not the save's two new files")
    again = s.start_tambrin()
    line = tambrin.wait_log(s, again.main_window(), rf"^The map .*{NAME}\.map: a save that stopped before its "
                            r"files were put in place left .*, which were removed\.")
    print("the next start says:", line)
    s.check(all(os.path.join(folder, n) in line for n in left), "the start does not name each file it removed")
    s.check(left_behind(folder) == [], f"left beside the maps after the start: {left_behind(folder)}")
    s.check(maps(folder) == before, "the files saved before changed")


CASES = {
    "term_during_save": term_during_save,
    "int_waiting_save": lambda s: stopped_waiting_save(s, "SIGINT"),
    "display_lost_waiting_save": lambda s: stopped_waiting_save(s, "its display was lost"),
    "term_timed_save": term_timed_save,
    "hup_changed_map": lambda s: changed_map(s, "SIGHUP"),
    "display_lost_changed_map": lambda s: changed_map(s, "its display was lost"),
    "killed_before_journal": killed_before_journal,
}

harness.run_cases(CASES, lambda s, case: case(s))
