#!/usr/bin/env python3
"""Files named like the journal of a map's saves are left alone.  The
lease-map window keeps a user's settings in WORK_DIR/SETTINGS/<user>.set,
the name earlier versions gave the journal of a map of that name: the
first map saved with File > Save As... as SETTINGS/TAMBRIN, then opened
with File > Open..., leaves TAMBRIN.set byte for byte (SHA-256) and no
journal behind.  A file of the journal's own name (TAMBRIN.map.journal)
that is no journal: File > Save Map (no question: this window opened
the map) says that the map could not be saved, naming the file and
that it is left as it is, and every file of the folder keeps its SHA-256;
the map opens again with the file still there."""

import os
import random
import re

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    folder = os.path.join(s.home, "Tambrin", "SETTINGS")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "TAMBRIN.set"), "wb") as f:
        f.write(random.Random(2).randbytes(1900))
    before = tambrin.checksums(folder)

    lines = len(tambrin.log_lines(frame))
    chooser = tambrin.file_dialog(s, tnt, "Save As...", os.path.join(folder, "TAMBRIN"))
    tnt.window_closed(chooser.name)
    path = tambrin.saved_map(s, frame, lines)
    s.check(path == os.path.join(folder, "TAMBRIN.map"), f"the map was saved as {path}")
    after = tambrin.checksums(folder)
    print(f"after Save As: {sorted(after)}")
    s.check(after["TAMBRIN.set"] == before["TAMBRIN.set"], "the lease-map settings changed")
    s.check(set(after) == {"TAMBRIN.set", "TAMBRIN.map", "TAMBRIN.mpi"}, f"the folder holds {sorted(after)}")

    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - TAMBRIN") or None, "the template", session=s)
    tambrin.open_map(s, tnt, path)
    harness.wait_until(lambda: frame.name.endswith(" - TAMBRIN") or None, "the map opened", session=s)
    s.check(tambrin.checksums(folder) == after, "the open changed the folder")

    # a file of the journal's name that is no journal
    journal = path + ".journal"
    with open(journal, "w") as f:
        f.write("my notes on the map\n")
    held = tambrin.checksums(folder)
    failed = s.expect(r"^The map could not be saved to " + re.escape(path) + r": the file " + re.escape(journal) +
                      r" has the name of the save's journal but is no journal: it is left as it is, and nothing was "
                      r"saved\.\nThe files saved before are kept\.$")
    tnt.menu("File", "Save Map")
    box = failed.wait()
    print(f"the save said: {box['text']!r}")
    s.answer_box(box, "OK")
    s.check(tambrin.checksums(folder) == held, "the failed save changed the folder")
    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - TAMBRIN") or None, "the template", session=s)
    tambrin.open_map(s, tnt, path)
    harness.wait_until(lambda: frame.name.endswith(" - TAMBRIN") or None, "the map opened again", session=s)
    s.check(tambrin.checksums(folder) == held, "the open changed the folder")


harness.run(road)
