#!/usr/bin/env python3
"""A save killed after its journal, then the folder moved, then open.  The
first map (Eugene Island ALL), a layer turned on (Water Depth), File >
Save Map: the program is killed (kill -9, from a debugger at the rename of
the new drawing) once the journal is written and the new settings are in
place.  Savefiles then holds the journal and the new drawing in its
temporary; the user renames Savefiles, starts the program again and opens
the map from the renamed folder.  The open finishes the save there: the
log says the stopped save was finished, no box comes, and the folder
holds the map's own files alone, the drawing byte for byte the new one
(SHA-256 of the temporary) with a layer more than the map built (the water
depth) read outside the program, the settings the new ones."""

import os
import re
import shutil
import subprocess

import harness
import tambrin


def road(s):
    if not shutil.which("gdb"):
        s.check(False, "gdb is not installed (scripts/deps.sh test installs it)")
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder, name = os.path.dirname(path), os.path.basename(path)[:-4]
    old = tambrin.checksums(folder)
    built = tambrin.map_layer_counts(path)
    tambrin.turn_layer_on(s, tnt, frame.find("tree"), "Offshore Layers", "Water Depth")

    # a debugger kills the program at the rename of the new drawing
    debugger = subprocess.Popen(
        ["gdb", "-p", str(tnt.pid), "-batch", "-nx", "-ex", "set pagination off",
         "-ex", r'break rename if $_regex((char*)$rdi, ".*\\.map\\.tmp")', "-ex", "continue", "-ex", "kill"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    harness.wait_until(lambda: any(f.startswith("Breakpoint 1 at") for f in [debugger.stdout.readline()]) or None,
                       "the debugger's breakpoint", session=s)
    tnt.menu("File", "Save Map")
    out, _ = debugger.communicate(timeout=harness.scaled(120))
    harness.wait_until(lambda: tnt.proc.poll() is not None or None, "the program killed", session=s)
    stopped = tambrin.checksums(folder)
    print(f"after the kill: {sorted(stopped)}")
    temporaries = [f for f in stopped if re.fullmatch(re.escape(name) + r"\.map\.tmp\w{6}", f)]
    s.check(name + ".map.journal" in stopped and len(temporaries) == 1,
            f"the kill came elsewhere than after the journal: {sorted(stopped)}\n{out[-2000:]}")
    s.check(stopped[name + ".mpi"] != old[name + ".mpi"], "the new settings are not in place")
    s.check(stopped[name + ".map"] == old[name + ".map"], "the drawing was replaced before the kill")
    drawing = stopped[temporaries[0]]

    moved = folder + " (moved)"
    os.rename(folder, moved)
    again = s.start_tambrin()
    other = again.main_window()
    lines = len(tambrin.log_lines(other))
    tambrin.take_pointer(s, again)
    tambrin.open_map(s, again, os.path.join(moved, name + ".map"))
    harness.wait_until(lambda: other.name.endswith(" - " + name) or None, "the map opened", session=s)
    tambrin.wait_log(s, other, r"^The map .*" + re.escape(name) + r"\.map: a save of .* that stopped half way was "
                     r"finished\.$", after=lines)
    after = tambrin.checksums(moved)
    print(f"after the open: {sorted(after)}")
    s.check(set(after) == {name + ".map", name + ".mpi"}, f"the moved folder holds {sorted(after)}")
    s.check(after[name + ".map"] == drawing, "the drawing is not the new one")
    s.check(after[name + ".mpi"] == stopped[name + ".mpi"], "the settings are not the new ones")
    counts = tambrin.map_layer_counts(os.path.join(moved, name + ".map"))
    print(f"layers of the drawing: {counts}, before {built}")
    s.check(set(counts) > set(built), "the drawing has no layer that the one built had not (the water depth)")


harness.run(road)
