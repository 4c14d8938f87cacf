#!/usr/bin/env python3
"""The map program with the home full where the registry stand-in lies (a
tmpfs of the test's own over ~/.config/Tambrin, filled; the work folder
elsewhere has room), its list of recent maps holding a map whose file is
gone: the File menu opens each time, showing the map that is there and not
the one gone; the list that cannot be written is said once, naming the
registry file and "No space left on device", however often the menu opens;
File > Exit ends the program."""

import errno
import os
import shutil

import harness
import refusals
import tambrin
from harness import wait_until

LIST_KEY = "SOFTWARE\\KORVANE\\TAMBRIN\\Recent File List"
NOT_KEPT = r"^The list of recent maps could not be kept: cannot write "


def fill_registry_folder(s):
    """A small tmpfs over the registry's folder, holding its files, filled."""
    folder = os.path.join(s.home, ".config", "Tambrin")
    kept = os.path.join(s.root, "registry-kept")
    shutil.copytree(folder, kept)
    refusals.mount(s, "-t", "tmpfs", "-o", "size=256k,mode=0700", "tmpfs", folder)
    shutil.copytree(kept, folder, dirs_exist_ok=True)
    fd = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        while True:
            os.write(fd, b"\0" * 4096)
    except OSError as e:
        if e.errno != errno.ENOSPC:
            raise
    finally:
        os.close(fd)
    s.check(refusals.probe(folder) == errno.ENOSPC, f"{folder} takes new files")
    return os.path.join(folder, "registry.ini")


def road(s):
    there = os.path.join(s.cwd, "there.map")
    with open(there, "w") as f:
        f.write("a map of the user's")
    s.registry_set(LIST_KEY, "File1", os.path.join(s.cwd, "gone.map"))
    s.registry_set(LIST_KEY, "File2", there)
    registry = fill_registry_folder(s)
    # what else the full home refuses is said with its cause, and answered
    boxes = s.expect_any(r"No space left on device")
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    tambrin.take_pointer(s, tnt)
    bar = frame.find("menu bar")
    for opening in range(3):
        item = bar.find("menu item", "File")
        item.click()
        shown = wait_until(harness.shown_menu_items(tnt._menu_items, item), "the File menu open", session=s)
        names = [i.name for i in shown]
        print(f"opening {opening + 1}: {names}")
        s.check("Exit" in names, f"the File menu shows {names}")
        s.check(any(there in n for n in names), f"the File menu does not show {there}: {names}")
        s.check(not any("gone.map" in n for n in names), f"the File menu shows the map gone: {names}")
        s.key("Escape")
        wait_until(lambda: not any(i.showing for i in tnt._menu_items(item)), "the File menu closed", session=s)
        s.settle()
        refusals.answer(s, boxes)
    said = [b["text"] for b in boxes.boxes if b["text"].startswith(NOT_KEPT[1:])]
    print(f"the boxes: {[b['text'] for b in boxes.boxes]}")
    s.check(len(said) == 1, f"the list's refusal was said {len(said)} times")
    s.check(said and registry in said[0] and "No space left on device" in said[0], f"the box says {said}")
    tnt.menu("File", "Exit")
    wait_until(lambda: refusals.answer(s, boxes) or tnt.proc.poll() is not None or None, "TambrinNT to end",
               session=s)
    tambrin.exited(s, tnt)


harness.run(road)
