#!/usr/bin/env python3
"""A good map file beside a damaged label offset file, then beside a
damaged settings file, opened with File > Open... over the Gulf of Mexico
template.  The offset file: one box names it and what could not be read,
the map opens, and the file is kept as it is.  The settings file: the
program asks before it opens the map with default settings, naming the
file and its line; No keeps the template shown (the title names no map),
Yes opens the map.  Every file of Savefiles keeps its SHA-256 throughout."""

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
    noise = random.Random(74).randbytes(2048)
    named = lambda: frame.name.endswith(" - " + name) or None

    # label offsets of random bytes
    with open(path[:-4] + ".off", "wb") as f:
        f.write(noise)
    before = tambrin.checksums(folder)
    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - " + name) or None, "the template", session=s)
    said = s.expect(r"^The label offset file .*" + re.escape(name) + r"\.off cannot be read: ")
    tambrin.open_map(s, tnt, path)
    box = said.wait()
    print(f"offsets: {box['text']!r}")
    s.check("The file is left as it is." in box["text"], f"the box does not say the file is kept: {box['text']!r}")
    s.answer_box(box, "OK")
    harness.wait_until(named, "the map opened", session=s)
    s.check(tambrin.checksums(folder) == before, "the files changed after the open")

    # settings of random bytes: No, then Yes
    os.remove(path[:-4] + ".off")
    with open(path[:-4] + ".mpi", "wb") as f:
        f.write(noise)
    before = tambrin.checksums(folder)
    frame.find("push button", description="Gulf of Mexico").click()
    harness.wait_until(lambda: not frame.name.endswith(" - " + name) or None, "the template", session=s)
    for answer in ("No", "Yes"):
        asked = s.expect(r"^The settings of the map .*" + re.escape(name) + r"\.map cannot be read:\n")
        tambrin.open_map(s, tnt, path)
        box = asked.wait()
        print(f"settings, {answer}: {box['text']!r}")
        s.check(re.search(re.escape(name) + r"\.mpi, line \d+", box["text"]), f"no file and line in {box['text']!r}")
        s.check("Do you want to open the map with default settings for the lines that do not read?" in box["text"],
                f"no question: {box['text']!r}")
        s.answer_box(box, answer)
        if answer == "No":
            s.check(not harness.within(named, 3, session=s), "No opened the map")
        else:
            harness.wait_until(named, "the map opened with default settings", session=s)
        s.check(tambrin.checksums(folder) == before, f"the files changed after {answer}")


harness.run(road)
