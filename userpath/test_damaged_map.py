#!/usr/bin/env python3
"""File > Open of damaged maps beside the first map: one that lost its last
bytes and one of random bytes.  Each time one box names the file and what
could not be read; every file of the Savefiles folder keeps its SHA-256,
and the map on the screen keeps its picture."""

import os
import random
import re
import shutil

import harness
import tambrin


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    folder = os.path.dirname(path)
    with open(path, "rb") as f:
        whole = f.read()
    damaged = {
        # the last record of a map file is longer than 7 bytes: the cut is inside it
        "Damaged.map": (whole[:-7], "was cut short"),
        "Noise.map": (random.Random(66).randbytes(4096), "it is no map file"),
    }
    for name, (data, _) in damaged.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        shutil.copy(path[:-4] + ".mpi", os.path.join(folder, name[:-4] + ".mpi"))
    before = tambrin.checksums(folder)
    view = tambrin.MapView(s, frame)
    picture = map_picture(s, view)

    for name, (_, what) in damaged.items():
        said = s.expect(r"^The map .*" + re.escape(name) + " could not be opened: ")
        windows = tnt.windows()
        tnt.menu("File", "Open...")
        chooser = tnt.new_dialog(windows)
        chooser.find("text", "File name:").type(os.path.join(folder, name))
        s.key("Return")
        tnt.window_closed(chooser.name)
        box = said.wait()
        print(f"{name}: {box['text']!r}")
        s.check(what in box["text"], f"the box for {name} does not say {what!r}: {box['text']!r}")
        s.check("The map shown and the file are left as they are." in box["text"],
                f"the box for {name} does not say that nothing changed: {box['text']!r}")
        s.answer_box(box, "OK")
        after = tambrin.checksums(folder)
        s.check(after == before, f"the files of {folder} changed: {sorted(set(after.items()) ^ set(before.items()))}")
        harness.wait_until(lambda: map_picture(s, view) == picture, f"the map's picture after {name}",
                           session=s)


def map_picture(s, view):
    """The map area's pixels, the pointer moved off it."""
    s.xdotool("mousemove", "--sync", "1", str(view.top + view.height + 150))
    image = s.screenshot().convert("RGB").crop((view.left, view.top, view.left + view.width,
                                                view.top + view.height))
    return image.tobytes()


harness.run(road)
