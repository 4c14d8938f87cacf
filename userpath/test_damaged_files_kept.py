#!/usr/bin/env python3
"""A damaged label offset file, then Save: the first map (Eugene Island
ALL) with its label offset file replaced by random bytes, opened with File
> Open... (the box says the file cannot be read and is left as it is),
then File > Save Map ("Map name already exists! Overwrite it?" Yes, the
map was opened, not written, here).  The save keeps the damaged file
beside the map as NAME.off.damaged, byte for byte (SHA-256), and its box
and the log name it; the map's own files are saved whole (every record of
the drawing read outside the program) and nothing else of Savefiles
changes.  Saved once more, nothing more is kept.  Then the same for a
settings file of random bytes opened with Yes to "Do you want to open the
map with default settings?": the save keeps it as NAME.mpi.damaged, byte
for byte, says so, and writes settings that read whole (their bounds)."""

import hashlib
import os
import random
import re

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder, name = os.path.dirname(path), os.path.basename(path)[:-4]
    offsets = path[:-4] + ".off"
    noise = random.Random(83).randbytes(3000)
    with open(offsets, "wb") as f:
        f.write(noise)
    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - " + name) or None, "the template", session=s)
    said = s.expect(r"^The label offset file .*" + re.escape(name) + r"\.off cannot be read: ")
    tambrin.open_map(s, tnt, path)
    s.answer_box(said.wait(), "OK")
    harness.wait_until(lambda: frame.name.endswith(" - " + name) or None, "the map opened", session=s)
    before = tambrin.checksums(folder)

    asked = s.expect(r"^Map name already exists! Overwrite it\?$")
    kept = s.expect(r"^The file .*" + re.escape(name) + r"\.off could not be read when it was opened\. This save "
                    r"replaced it, and keeps it as .*" + re.escape(name) + r"\.off\.damaged\.$")
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.answer_box(asked.wait(), "Yes")
    box = kept.wait()
    print(f"the save said: {box['text']!r}")
    s.answer_box(box, "OK")
    s.check(tambrin.saved_map(s, frame, lines) == path, "the map was saved under another name")
    s.check(any("could not be read when it was opened" in line for line in tambrin.log_lines(frame)[lines:]),
            "the log does not name the damaged file kept")
    after = tambrin.checksums(folder)
    print(f"before {sorted(before)}, after {sorted(after)}")
    s.check(after.get(name + ".off.damaged") == hashlib.sha256(noise).hexdigest(),
            "the damaged label offset file was not kept byte for byte")
    s.check(name + ".off" not in after, "a label offset file of a map without moved labels")
    s.check(set(after) == set(before) - {name + ".off"} | {name + ".off.damaged"}, f"Savefiles holds {sorted(after)}")
    s.check(all(after[f] == before[f] for f in after if f not in (name + ".map", name + ".mpi", name + ".off.damaged")),
            "other files changed")
    s.check(tambrin.map_layer_counts(path), "the drawing saved holds nothing")

    # saved again: the damaged file was replaced once, nothing more is kept
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    tambrin.saved_map(s, frame, lines)
    s.check(set(tambrin.checksums(folder)) == set(after), "the second save kept something more")

    # damaged settings, opened with the defaults
    noise = random.Random(84).randbytes(2500)
    with open(path[:-4] + ".mpi", "wb") as f:
        f.write(noise)
    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - " + name) or None, "the template", session=s)
    asked = s.expect(r"^The settings of the map .*" + re.escape(name) + r"\.map cannot be read:\n")
    tambrin.open_map(s, tnt, path)
    s.answer_box(asked.wait(), "Yes")
    harness.wait_until(lambda: frame.name.endswith(" - " + name) or None, "the map opened", session=s)
    asked = s.expect(r"^Map name already exists! Overwrite it\?$")
    kept = s.expect(r"^The file .*" + re.escape(name) + r"\.mpi could not be read when it was opened\. This save "
                    r"replaced it, and keeps it as .*" + re.escape(name) + r"\.mpi\.damaged\.$")
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.answer_box(asked.wait(), "Yes")
    s.answer_box(kept.wait(), "OK")
    tambrin.saved_map(s, frame, lines)
    final = tambrin.checksums(folder)
    print(f"after the settings' save: {sorted(final)}")
    s.check(final.get(name + ".mpi.damaged") == hashlib.sha256(noise).hexdigest(),
            "the damaged settings file was not kept byte for byte")
    with open(path[:-4] + ".mpi", encoding="latin-1") as f:
        bounds = [line for line in f if line.split(" ")[0] in ("MIN_X", "MAX_X", "MIN_Y", "MAX_Y")]
    s.check(len(bounds) == 4, f"the settings saved have no bounds: {bounds}")


harness.run(road)
