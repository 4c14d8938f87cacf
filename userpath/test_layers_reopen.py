#!/usr/bin/env python3
"""A map with the layers of many kinds turned on in the layer tree, built
for Eugene Island (17709, block ALL: the map EUGENE_ISLAND), opened again
with File > Open and saved again with File > Save Map.  The map file read outside the program (its records counted by
layer) holds the same items of every layer after the second save as after
the first, and the settings file names the same layers on."""

import os
import re

import harness
import tambrin
from harness import wait_until

# the layers of the tree's groups that a new map leaves off, which the demo data fills
LAYERS = (("Offshore Layers", "Water Depth"), ("Offshore Layers", "Final Border"), ("Shot Points", "2D Shotpoints"),
          ("Shot Points", "3D Shotpoints"), ("Misc Well Layers", "APDs"), ("Misc Lease Layers", "Platforms"),
          ("Field Layers", "Fields"))


def road(s):
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    frame.find("push button", description="Gulf of Mexico").click()
    tree = frame.find("tree")
    for group, title in LAYERS:
        tambrin.turn_layer_on(s, tnt, tree, group, title)

    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    area_box.type("17709")
    block_box.type("ALL")
    wait_until(lambda: area_box.text == "17709" and block_box.text == "ALL", "the area and block typed", session=s)
    start = len(tambrin.log_lines(frame))
    bar.find("push button", "").click()  # Run
    builder = tnt.window("Quick Offshore Map Builder")
    builder.find("push button", "OK").click()
    tnt.window_closed("Quick Offshore Map Builder")
    tambrin.wait_log(s, frame, r"^Ending Map Build", after=start)
    path = tambrin.saved_map(s, frame, start)
    s.check(os.path.basename(path) == "EUGENE_ISLAND.map", f"the map was saved as {path}, not EUGENE_ISLAND.map")
    first = tambrin.map_layer_counts(path)
    first_on = layers_on(path[:-4] + ".mpi")
    print(f"saved: {sum(first.values())} items on layers {sorted(first)}; on: {sorted(first_on)}")
    for _, title in LAYERS:
        s.check(title.replace(" ", "_") in first_on, f"{title} is not on in the saved settings")

    # the template, then the map opened again and saved again
    frame.find("push button", description="Gulf of Mexico").click()
    lines = len(tambrin.log_lines(frame))
    windows = tnt.windows()
    tnt.menu("File", "Open...")
    chooser = tnt.new_dialog(windows)
    chooser.find("text", "File name:").type(path)
    s.key("Return")
    tnt.window_closed(chooser.name)
    tambrin.wait_log(s, frame, r"^The map is version", after=lines)
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    tambrin.saved_map(s, frame, lines)
    again = tambrin.map_layer_counts(path)
    again_on = layers_on(path[:-4] + ".mpi")
    print(f"saved again: {sum(again.values())} items on layers {sorted(again)}; on: {sorted(again_on)}")
    lost = {layer: (n, again.get(layer, 0)) for layer, n in first.items() if again.get(layer, 0) != n}
    s.check(not lost and again == first, f"the items of layers changed (layer: first, again): {lost}")
    s.check(again_on == first_on, f"layers on: first {sorted(first_on)}, again {sorted(again_on)}")


def layers_on(mpi):
    """The layers whose settings block in a map's settings file says ON_OFF 1."""
    on = set()
    layer = None
    with open(mpi, encoding="latin-1") as f:
        for line in f:
            m = re.match(r"^\$ LAYER (\S+)", line)
            if m:
                layer = m.group(1)
            elif layer and line.strip() == "3 ON_OFF 1":
                on.add(layer)
    return on



harness.run(road)
