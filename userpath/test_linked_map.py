#!/usr/bin/env python3
"""A map whose files are symbolic links: the first map's drawing and
settings moved into another folder, LINKED.map and LINKED.mpi in Savefiles
pointing at them.  File > Open... of LINKED.map shows it (the title names
it); a layer turned on, File > Save Map asks nothing (this window opened the
map, and nothing wrote it since) and writes the files the links name: the links stay links to them, the files there
change (SHA-256) and read whole outside the program (every record of the
drawing, the settings' bounds those of the map saved), and nothing else of
Savefiles or of the other folder changes."""

import os

import harness
import tambrin


def bounds(settings):
    """The MIN/MAX X and Y lines of a settings file."""
    with open(settings, encoding="latin-1") as f:
        return sorted(line.strip() for line in f if line.split(" ")[0] in ("MIN_X", "MAX_X", "MIN_Y", "MAX_Y"))


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder, name = os.path.dirname(path), os.path.basename(path)[:-4]
    first = bounds(path[:-4] + ".mpi")
    elsewhere = os.path.join(s.home, "shared maps")
    os.makedirs(elsewhere)
    for extension in (".map", ".mpi"):
        os.rename(os.path.join(folder, name + extension), os.path.join(elsewhere, name + extension))
        os.symlink(os.path.join(elsewhere, name + extension), os.path.join(folder, "LINKED" + extension))
    linked = os.path.join(folder, "LINKED.map")

    tambrin.open_map(s, tnt, linked)
    harness.wait_until(lambda: frame.name.endswith(" - LINKED") or None, "the title to name LINKED", session=s)
    plain = lambda: {f: c for f, c in tambrin.checksums(folder).items() if not os.path.islink(os.path.join(folder, f))}
    saved, other = plain(), tambrin.checksums(elsewhere)

    tambrin.turn_layer_on(s, tnt, frame.find("tree"), "Offshore Layers", "Water Depth")
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, frame, lines) == linked, "the map was saved under another name")
    for extension in (".map", ".mpi"):
        link = os.path.join(folder, "LINKED" + extension)
        s.check(os.path.islink(link) and os.readlink(link) == os.path.join(elsewhere, name + extension),
                f"{link} is no longer the link it was")
    after = tambrin.checksums(elsewhere)
    print(f"the files the links name: before {other}, after {after}")
    s.check(set(after) == set(other) and all(after[f] != other[f] for f in other),
            f"the files the links name were not written: {sorted(after)}")
    s.check(plain() == saved, f"the links' folder changed: {sorted(plain())}, before {sorted(saved)}")
    s.check(tambrin.map_layer_counts(os.path.join(elsewhere, name + ".map")), "the drawing saved holds nothing")
    s.check(bounds(os.path.join(elsewhere, name + ".mpi")) == first, "the settings saved hold other bounds")


harness.run(road)
