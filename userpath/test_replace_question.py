#!/usr/bin/env python3
"""The first map, then layers turned on in the layer tree (Water Depth,
APDs, Final Border): Run on the area/block bar for another block asks
"Would you like to save the current map?" before the builder.  Cancel
keeps the map and builds nothing; No lets the other map be built and saved
under its own name.  The first map's saved files keep their SHA-256
throughout (the changes were not saved: the user said so)."""

import os

import harness
import tambrin
from harness import wait_until


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    first = tambrin.saved_map(s, frame, start)
    folder = os.path.dirname(first)
    before = tambrin.checksums(folder)

    tree = frame.find("tree")
    for group, title in (("Offshore Layers", "Water Depth"), ("Offshore Layers", "Final Border"), ("Misc Well Layers", "APDs")):
        tambrin.turn_layer_on(s, tnt, tree, group, title)

    block = s.sqlite("SELECT lbnum FROM GULF_MEXICO_LBI WHERE areacode = '17709' ORDER BY lbnum + 0 LIMIT 1")[0][0]
    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    block_box.type(block)
    wait_until(lambda: block_box.text == block, "the block typed", session=s)

    # Cancel: no builder, the map stays
    lines = len(tambrin.log_lines(frame))
    asked = s.expect(r"^Would you like to save the current map\?$")
    bar.find("push button", "").click()  # Run, the green arrow
    s.answer_box(asked.wait(), "Cancel")
    tambrin.wait_log(s, frame, r"^Cancel building the map", after=lines)
    s.check(not any(w.name == "Quick Offshore Map Builder" for w in tnt.windows()),
            "the builder came after Cancel in the save question")
    s.check(tambrin.checksums(folder) == before, "the saved files changed after Cancel")

    # No: the other map is built, and saved under its own name
    lines = len(tambrin.log_lines(frame))
    asked = s.expect(r"^Would you like to save the current map\?$")
    bar.find("push button", "").click()
    s.answer_box(asked.wait(), "No")
    builder = tnt.window("Quick Offshore Map Builder")
    builder.find("push button", "OK").click()
    tnt.window_closed("Quick Offshore Map Builder")
    tambrin.wait_log(s, frame, r"^Ending Map Build", after=lines)
    second = tambrin.saved_map(s, frame, lines)
    print(f"the first map {first}, the second {second}")
    s.check(os.path.realpath(second) != os.path.realpath(first), f"the second map was saved as the first, {second}")
    after = tambrin.checksums(folder)
    kept = {name: after.get(name) for name in before}
    s.check(kept == before, f"the first map's files changed: {sorted(n for n in before if after.get(n) != before[n])}")



harness.run(road)
