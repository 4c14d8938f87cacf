#!/usr/bin/env python3
"""Two windows saving one map at once while one shows a message box.  Two
TambrinNT windows, each brought to the front in turn (the other one
minimized): the first builds the first map (Eugene
Island ALL, saved), the second opens it with File > Open....  The map's
drawing is put out of reach (a link to a folder that is not there), and
the first window's File > Save Map (Yes to the replace question) stops at
"Problem opening the file"; while that box waits, the drawing is put back
and the second window's File > Save Map (no question: it opened the map,
and nobody wrote it since) saves the map: it does not wait for the first window's
user.  Then the first window's box answered, its save says that it failed
and that the files saved before are kept.  The map's files are one whole
set: every record of the drawing read outside the program, the settings'
bounds those of the map built, no temporary or journal beside them.
Then another program holds the folder's lock: the second window's save
shows "Waiting for the map's folder" naming the program and how long it has waited, Cancel
gives the wait up (the save says so, every file keeps its SHA-256), and
once the lock is gone the map saves."""

import fcntl
import os
import re
import subprocess

import harness
import tambrin


def bounds(settings):
    """The MIN/MAX X and Y lines of a settings file."""
    with open(settings, encoding="latin-1") as f:
        return sorted(line.strip() for line in f if line.split(" ")[0] in ("MIN_X", "MAX_X", "MIN_Y", "MAX_Y"))


def main_x_window(s, app):
    """The X window of the program's main window."""
    def look():
        out = subprocess.run(["xdotool", "search", "--all", "--pid", str(app.pid), "--name", "^TAMBRIN PC - "], env=s.env,
                             capture_output=True, text=True).stdout.split()
        return out[-1] if out else None
    return harness.wait_until(look, f"the main window of process {app.pid}", session=s)


def front(s, app, other):
    """The program's window in front, the other's minimized, as a user
    switches between two maximized windows."""
    s.xdotool("windowminimize", "--sync", main_x_window(s, other))
    window = main_x_window(s, app)

    def active():
        s.xdotool("windowactivate", window)
        return subprocess.run(["xdotool", "getactivewindow"], env=s.env, capture_output=True,
                              text=True).stdout.strip() == window or None
    harness.wait_until(active, f"the window of process {app.pid} in front", session=s)
    tambrin.take_pointer(s, app)


def road(s):
    first = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, first)
    path = tambrin.saved_map(s, frame, start)
    folder, name = os.path.dirname(path), os.path.basename(path)[:-4]
    built = bounds(path[:-4] + ".mpi")
    second = s.start_tambrin()
    other = second.main_window()
    front(s, second, first)
    tambrin.open_map(s, second, path)
    harness.wait_until(lambda: other.name.endswith(" - " + name) or None, "the second window's map", session=s)

    # the first window's save stops at a box
    os.rename(path, path + ".aside")
    os.symlink(os.path.join(folder, "gone", name + ".map"), path)
    replace = s.expect(r"(already saved in|already exists)")
    problem = s.expect(r"^Problem opening the file\n?$")
    front(s, first, second)
    first.menu("File", "Save Map")
    s.answer_box(replace.wait(), "Yes")
    waiting = problem.wait()
    s.screenshot(os.path.join(s.results, "first-window-box.png"))
    os.remove(path)
    os.rename(path + ".aside", path)

    # the second window saves meanwhile
    lines = len(tambrin.log_lines(other))
    front(s, second, first)
    second.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, other, lines) == path, "the second window saved another map")
    # the first window's settings, written before its box, wait in their temporary
    saved = {f: c for f, c in tambrin.checksums(folder).items() if ".tmp" not in f}

    failed = s.expect(r"^The map could not be saved to " + re.escape(path) + r": .*\nThe files saved before are "
                      r"kept\.$")
    front(s, first, second)
    s.answer_box(waiting, "OK")
    box = failed.wait()
    print(f"the first window's save said: {box['text']!r}")
    s.answer_box(box, "OK")
    after = tambrin.checksums(folder)
    print(f"Savefiles: {sorted(after)}")
    s.check(after == saved, f"the first window's failed save changed the files: {saved} then {after}")
    s.check(set(after) == {name + ".map", name + ".mpi"}, f"Savefiles holds {sorted(after)}")
    s.check(tambrin.map_layer_counts(path), "the drawing saved holds nothing")
    s.check(bounds(path[:-4] + ".mpi") == built, "the settings saved hold other bounds")

    # another program holds the folder: the second window waits, says so, and Cancel gives up
    lock = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    fcntl.flock(lock, fcntl.LOCK_EX)
    lines = len(tambrin.log_lines(other))
    cancelled = s.expect(r"^The map could not be saved to " + re.escape(path) + r": the wait for the folder " +
                         re.escape(folder) + r" was cancelled\.\nThe files saved before are kept\.$")
    front(s, second, first)
    second.menu("File", "Save Map")
    progress = second.window("Waiting for the map's folder")
    status = harness.wait_until(
        lambda: next((w for w in progress.find_all("label") if "is in use by" in w.name and " 1 s." in w.name
                      or "is in use by" in w.name and re.search(r": [1-9]\d* s\.$", w.name)), None),
        "the wait said in the Progress window", session=s)
    print(f"the wait said: {status.name!r}")
    s.check(f"(process {os.getpid()})" in status.name, f"the wait does not name the program: {status.name!r}")
    s.screenshot(os.path.join(s.results, "second-window-waits.png"))
    progress.find("push button", "Cancel").click()
    s.answer_box(cancelled.wait(), "OK")
    s.check(tambrin.checksums(folder) == after, "the cancelled save changed the files")
    fcntl.flock(lock, fcntl.LOCK_UN)
    os.close(lock)
    lines = len(tambrin.log_lines(other))
    second.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, other, lines) == path, "the map was not saved once the folder was free")


harness.run(road)
