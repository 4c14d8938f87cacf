#!/usr/bin/env python3
"""Save As onto a saved map by letter case: the first map (Eugene Island
ALL) with block 41's number moved and saved, so that a label offset file
lies beside it; then another map built (Eugene Island 41).  File > Save
As... with the first map's name typed in small letters: the program's file
names match saved files whatever their letter case, so the name ends on
the first map's files, and the question comes before they are replaced.
No leaves every file of Savefiles as it was (SHA-256) and says so in the
log; Yes writes the first map's drawing and settings under their own
spelling, with no label offset file of the map saved before left beside
them (the map saved has no moved label) and no file of the small name.
The window's title names the map saved."""

import os
import re

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    first = tambrin.saved_map(s, frame, start)
    folder, name = os.path.dirname(first), os.path.basename(first)[:-4]
    view = tambrin.MapView(s, frame)
    tambrin.move_block_number(s, frame, view, corners["projection"], "41")
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    tambrin.saved_map(s, frame, lines)
    s.check(os.path.exists(first[:-4] + ".off"), "no label offset file beside the first map")

    frame, _, start = tambrin.build_first_map(s, tnt, block="41")
    second = tambrin.saved_map(s, frame, start)
    s.check(second != first, f"the second map was saved as the first, {second}")
    before = tambrin.checksums(folder)
    typed = name.lower()
    s.check(typed != name and not os.path.exists(os.path.join(folder, typed + ".map")),
            f"the small name {typed} is no other map")
    asked = rf"^{re.escape(name)}\.map and {re.escape(name)}\.mpi already exist\.\nDo you want to replace them\?$"

    # No: the dialog stays, nothing is written
    question = s.expect(asked)
    lines = len(tambrin.log_lines(frame))
    chooser = tambrin.file_dialog(s, tnt, "Save As...", typed)
    s.answer_box(question.wait(), "No")
    tambrin.wait_log(s, frame, re.escape(first) + " was not replaced", after=lines)
    s.key("Escape")
    tnt.window_closed(chooser.name)
    s.check(tambrin.checksums(folder) == before, "the files changed after No")

    # Yes: the first map's files replaced under their own spelling
    question = s.expect(asked)
    lines = len(tambrin.log_lines(frame))
    chooser = tambrin.file_dialog(s, tnt, "Save As...", typed)
    s.answer_box(question.wait(), "Yes")
    tnt.window_closed(chooser.name)
    saved = tambrin.saved_map(s, frame, lines)
    s.check(saved == first, f"Save As wrote {saved}, not the map it asked about, {first}")
    after = tambrin.checksums(folder)
    print(f"before {sorted(before)}, after {sorted(after)}")
    replaced = {f"{name}.map", f"{name}.mpi"}
    s.check(set(after) == set(before) - {f"{name}.off"}, f"Savefiles holds {sorted(after)}")
    s.check(all(after[f] != before[f] for f in replaced), "the first map's files were not written")
    s.check(all(after[f] == before[f] for f in after if f not in replaced), "other files changed")
    harness.wait_until(lambda: frame.name.endswith(" - " + name) or None, f"the title to name {name}", session=s)


harness.run(road)
