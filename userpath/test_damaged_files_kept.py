#!/usr/bin/env python3
"""A damaged label offset file, then Save: the first map (Eugene Island
ALL) with its label offset file replaced by random bytes, opened with File
> Open... (the box says the file cannot be read and is left as it is),
then File > Save Map (no question: this window opened the map).  The save keeps the damaged file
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


class Walk:
    def __init__(self, s):
        self.s = s
        self.tnt = s.start_tambrin()
        self.frame, corners, start = tambrin.build_first_map(s, self.tnt)
        self.path = tambrin.saved_map(s, self.frame, start)
        self.folder, self.name = os.path.dirname(self.path), os.path.basename(self.path)[:-4]

    def open_damaged(self, extension, seed, said, answer):
        """The map's file of `extension` made random bytes, the map opened
        over the template and the box `said` answered: the bytes."""
        noise = random.Random(seed).randbytes(3000)
        with open(self.path[:-4] + extension, "wb") as f:
            f.write(noise)
        name = self.name
        self.frame.find("push button", description="Gulf of Mexico").click()
        harness.wait_until(lambda: not self.frame.name.endswith(" - " + name) or None, "the template",
                           session=self.s)
        box = self.s.expect(said)
        tambrin.open_map(self.s, self.tnt, self.path)
        self.s.answer_box(box.wait(), answer)
        harness.wait_until(lambda: self.frame.name.endswith(" - " + name) or None, "the map opened", session=self.s)
        return noise

    def save_keeping(self, extension):
        """File > Save Map of the map opened (no replace question for the
        map this window opened), which says that it keeps the damaged file:
        the box."""
        kept = self.s.expect(r"^The file .*" + re.escape(self.name + extension) + r" could not be read when it was "
                             r"opened\. This save replaced it, and keeps it as .*" +
                             re.escape(self.name + extension) + r"\.damaged\.$")
        lines = len(tambrin.log_lines(self.frame))
        self.tnt.menu("File", "Save Map")
        box = kept.wait()
        print(f"the save said: {box['text']!r}")
        self.s.answer_box(box, "OK")
        self.s.check(tambrin.saved_map(self.s, self.frame, lines) == self.path, "the map was saved under another name")
        self.s.check(any("could not be read when it was opened" in line
                         for line in tambrin.log_lines(self.frame)[lines:]), "the log does not name the file kept")
        return box


def road(s):
    m = Walk(s)
    folder, name, path = m.folder, m.name, m.path
    noise = m.open_damaged(".off", 83, r"^The label offset file .*" + re.escape(name) + r"\.off cannot be read: ",
                           "OK")
    before = tambrin.checksums(folder)
    m.save_keeping(".off")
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
    lines = len(tambrin.log_lines(m.frame))
    m.tnt.menu("File", "Save Map")
    tambrin.saved_map(s, m.frame, lines)
    s.check(set(tambrin.checksums(folder)) == set(after), "the second save kept something more")

    # damaged settings, opened with the defaults
    noise = m.open_damaged(".mpi", 84, r"^The settings of the map .*" + re.escape(name) + r"\.map cannot be read:\n",
                           "Yes")
    m.save_keeping(".mpi")
    final = tambrin.checksums(folder)
    print(f"after the settings' save: {sorted(final)}")
    s.check(final.get(name + ".mpi.damaged") == hashlib.sha256(noise).hexdigest(),
            "the damaged settings file was not kept byte for byte")
    with open(path[:-4] + ".mpi", encoding="latin-1") as f:
        bounds = [line for line in f if line.split(" ")[0] in ("MIN_X", "MAX_X", "MIN_Y", "MAX_Y")]
    s.check(len(bounds) == 4, f"the settings saved have no bounds: {bounds}")


harness.run(road)
