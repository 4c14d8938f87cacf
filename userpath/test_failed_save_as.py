#!/usr/bin/env python3
"""File > Save As... into a folder that cannot be written (one without
write permission, made immutable where permissions do not stop the user,
as for root): one box says that the map could not be saved and that nothing was
written, the log says it too, and Savefiles keeps every file's SHA-256.
Then File > Save Map saves the map where it was saved before, without a
question (this window wrote it), and writes nothing in the other folder."""

import os
import shutil
import stat
import subprocess

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    blocked = os.path.join(s.home, "read-only")
    os.makedirs(blocked)
    os.chmod(blocked, stat.S_IRUSR | stat.S_IXUSR)
    chattr = shutil.which("chattr")
    if writable(blocked) and chattr:
        subprocess.run([chattr, "+i", blocked], capture_output=True)
    try:
        s.check(not writable(blocked), f"{blocked} cannot be made read-only here")
        save_as_fails(s, tnt, frame, path, blocked)
    finally:
        if chattr:
            subprocess.run([chattr, "-i", blocked], capture_output=True)
        os.chmod(blocked, stat.S_IRWXU)


def writable(folder):
    try:
        os.close(os.open(os.path.join(folder, "probe"), os.O_CREAT | os.O_WRONLY, 0o600))
    except OSError:
        return False
    os.remove(os.path.join(folder, "probe"))
    return True


def save_as_fails(s, tnt, frame, path, blocked):
    folder = os.path.dirname(path)
    tambrin.turn_layer_on(s, tnt, frame.find("tree"), "Offshore Layers", "Water Depth")
    before = tambrin.checksums(folder)

    target = os.path.join(blocked, "Elsewhere.map")
    said = s.expect(r"^The map could not be saved to " + target.replace(".", r"\.") + ": ")
    lines = len(tambrin.log_lines(frame))
    chooser = tambrin.file_dialog(s, tnt, "Save As...", os.path.join(blocked, "Elsewhere"))
    box = said.wait()
    print(f"Save As: {box['text']!r}")
    s.check(box["text"].endswith("\nNothing was written."), f"the box does not say nothing was written: {box['text']!r}")
    s.answer_box(box, "OK")
    tnt.window_closed(chooser.name)
    tambrin.wait_log(s, frame, r"^The map could not be saved to ", after=lines)
    s.check(tambrin.checksums(folder) == before, "Savefiles changed after the failed Save As")
    s.check(not os.path.exists(os.path.join(blocked, "Elsewhere.mpi")), "the settings were written")

    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, frame, lines) == path, "Save Map saved elsewhere")
    after = tambrin.checksums(folder)
    s.check(set(after) == set(before), f"Savefiles holds {sorted(after)}")
    s.check(after != before, "Save Map wrote nothing")


harness.run(road)
