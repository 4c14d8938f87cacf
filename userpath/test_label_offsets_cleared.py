#!/usr/bin/env python3
"""The first map with block 41's number moved (the edit tool bar's Move)
and saved with File > Save Map: the map's label offset file holds the
move.  Run on the same area builds the map again, its labels at their
first places, and saves it: no label offset file is left beside it, and
File > Open of the map shows the number at its first place again (the
saved drawing's text where the first build put it), without a word and
without writing anything.  The saved files are read outside the program,
their SHA-256 taken before and after the open."""

import os

import harness
import tambrin


def number_at(path, label="41"):
    """Where the saved drawing holds the block number's text."""
    return [e["point"] for e in tambrin.map_items(path) if e["kind"] == 16 and e.get("label") == label]


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder, offsets = os.path.dirname(path), path[:-4] + ".off"
    first = number_at(path)
    s.check(first and not os.path.exists(offsets), f"the first build saved {first} and an offset file")

    view = tambrin.MapView(s, frame)
    tambrin.move_block_number(s, frame, view, corners["projection"], "41")
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, frame, lines) == path, "Save Map saved elsewhere")
    s.check(os.path.exists(offsets), "no label offset file after the moved number was saved")
    with open(offsets, encoding="latin-1") as f:
        entries = f.read().split("\n")[1:]
    print(f"offsets saved: {entries}")
    s.check(len([e for e in entries if e.strip()]) == 1, f"the offset file holds {entries}")
    s.check(number_at(path) != first, f"the saved number stays at {first}")

    # built again: the labels at their first places, and no offsets saved
    # once the question on the drawing saved before is answered Yes
    replace = s.expect(r"holds drawing of your own .*\nDo you want to replace it\?$")
    frame, _, start = tambrin.build_first_map(s, tnt)
    s.answer_box(replace.wait(), "Yes")
    s.check(tambrin.saved_map(s, frame, start) == path, "the map built again was saved elsewhere")
    s.check(not os.path.exists(offsets), "the label offset file of the save before is left beside the map")
    s.check(number_at(path) == first, f"the number built again is saved at {number_at(path)}, not {first}")

    before = tambrin.checksums(folder)
    lines = len(tambrin.log_lines(frame))
    tambrin.open_map(s, tnt, path)
    harness.wait_until(lambda: frame.name.endswith(" - " + os.path.basename(path)[:-4]) or None,
                       "the title to name the map opened", session=s)
    s.check(tambrin.checksums(folder) == before, "the open wrote the map's files")
    s.check(not os.path.exists(offsets), "an offset file came back with the open")
    print("log after the open:", tambrin.log_lines(frame)[lines:])


harness.run(road)
