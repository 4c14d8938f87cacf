#!/usr/bin/env python3
"""Bad input as a careless user types it, each said in a message that names
the box and what it takes (read from the message-box journal), with nothing
built or kept from it: on the area/block bar of the Gulf of Mexico template
a table of areas, blocks and Enter or Run, then Enter in Blk/Ext with a good
area and block (the builder opens, OK builds the map) and, on the built map,
with the area ZZZ (said, nothing built); in the Quick Offshore Map Builder
a name longer than the map's files can hold (its corner boxes shown
read-only, in the dialog's face, not as the editable name box); on the
Leases sheet's Text Options a special-lease text height of 0 and one above
its range, each leaving the box with the height it had."""

import re

import harness
import tambrin
from harness import wait_until

TAKES = "an area code, an area name or an MMS code that its list holds."

# The area/block bar: the area and block typed (None: left as it is), the
# key or button, and the message.  An area of the list moves the focus on
# to Blk/Ext, where Return then is.
BAR = [
    ("", "", "area Return", r"^Type an area in the Area box before Run: " + re.escape(TAKES) + "$"),
    ("99999", None, "area Return", r'^There is no area "99999": the Area box takes ' + re.escape(TAKES) + "$"),
    ("EI", "", "block Return", r"^Type a block in the Blk/Ext box before Run, or ALL for every block of EI\.$"),
    (None, "ABC", "block Return", r'^EI has no block "ABC": the Blk/Ext box takes a block of its list, or ALL\.$'),
    (None, "ABC", "Run", r'^EI has no block "ABC": the Blk/Ext box takes a block of its list, or ALL\.$'),
]


def road(s):
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    frame.find("push button", description="Gulf of Mexico").click()
    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    run = bar.find("push button", "")

    for area, block, action, said in BAR:
        what = f"area {area!r}, block {block!r}, {action}"
        for box, text in ((area_box, area), (block_box, block)):
            if text is not None:
                box.click()
                s.key("ctrl+a", "BackSpace")
                if text:
                    s.type(text)
        wait_until(lambda: area is None or area_box.text == area, f"{what}: the area typed", session=s)
        box = {"area": area_box, "block": block_box}.get(action.split()[0])
        expected = s.expect(said)
        if box:
            box.click(at=(box.extents[2] - 4, box.extents[3] // 2))  # the caret at the end
            s.key("Return")
        else:
            wait_until(lambda: run.enabled, f"{what}: Run to be offered", session=s)
            run.click()
        s.answer_box(expected.wait(), "OK")
        s.check(not any(w.name.startswith("Quick O") for w in tnt.windows()), f"{what}: the builder opened")
        print(f"{what}: said")

    builder_checks(s, tnt, area_box, block_box, run)
    leases_height_checks(s, tnt, frame)
    enter_checks(s, tnt, frame, area_box, block_box)


def retype(s, box, text):
    box.click()
    s.key("ctrl+a", "BackSpace")
    s.type(text)
    wait_until(lambda: box.text == text, f"{text!r} typed", session=s)


def enter_checks(s, tnt, frame, area_box, block_box):
    """Enter takes what the boxes hold: a good area and block build the map,
    a bad area on the built map is said."""
    retype(s, area_box, "17709")
    retype(s, block_box, "ALL")
    s.key("Return")
    builder = tnt.window("Quick Offshore Map Builder")
    start = len(tambrin.log_lines(frame))
    builder.find("push button", "OK").click()
    tnt.window_closed("Quick Offshore Map Builder")
    tambrin.wait_log(s, frame, r"^Ending Map Build", after=start)
    print("17709 ALL, Enter in Blk/Ext: built")

    retype(s, area_box, "ZZZ")
    said = s.expect(r'^There is no area "ZZZ": the Area box takes ' + re.escape(TAKES) + "$")
    s.key("Return")
    s.answer_box(said.wait(), "OK")
    s.check(not any(w.name.startswith("Quick O") for w in tnt.windows()), "ZZZ, Enter: the builder opened")
    print("ZZZ, Enter on the built map: said")


def builder_checks(s, tnt, area_box, block_box, run):
    area_box.type("17709")
    block_box.type("ALL")
    wait_until(lambda: run.enabled, "Run to be offered for 17709 ALL", session=s)
    run.click()
    builder = tnt.window("Quick Offshore Map Builder")
    name = builder.find("text", "Map Name")
    corner = builder.find_all("text", "X Coordinates")[0]
    wait_until(lambda: corner.text, "the builder's corners", session=s)
    image = s.screenshot().convert("RGB")

    def inside(box):  # a pixel inside the box, right of its text
        x, y, w, h = box.extents
        return image.getpixel((x + w - 4, y + h // 2))
    x, y, w, h = corner.extents
    face = image.getpixel((x - 3, y + h // 2))
    print(f"the corner box {inside(corner)}, the name box {inside(name)}, the dialog {face}")
    def near(a, b):  # the style shades a box's face by a few levels
        return all(abs(p - q) <= 8 for p, q in zip(a, b))
    s.check(near(inside(corner), face) and not near(inside(name), face),
            f"the corner box is drawn {inside(corner)}, the editable name box {inside(name)}, the dialog {face}")

    name.type("A" * 300)
    wait_until(lambda: len(name.text) == 300, "the 300 characters typed", session=s)
    said = s.expect(r'^The map name "A{40}\.\.\." can\'t be used: it is 300 characters long, and a map name takes '
                    r"at most 241 ")
    builder.find("push button", "OK").click()
    s.answer_box(said.wait(), "OK")
    s.check(any(w.name == "Quick Offshore Map Builder" for w in tnt.windows()), "the builder closed on the long name")
    builder.find("push button", "Cancel").click()
    tnt.window_closed("Quick Offshore Map Builder")


def leases_height_checks(s, tnt, frame):
    windows = tnt.windows()
    frame.find("tree").find("table cell", "Leases", within_tables=True).click(button=3)
    s.key("Down", "Down", "Return")  # Configure..., below Off (On is greyed for a layer that is on)
    sheet = tnt.new_dialog(windows)
    s.check(sheet.name == "Leases", f"Configure... opened {sheet.name!r}, not the Leases sheet")
    sheet.find("page tab", "Text Options").click()
    height = sheet.find("text", re.compile(r"^Height \(In\.\):?$"))
    kept = height.text
    for typed in ("0", "5"):
        said = s.expect(r"^Value out of range\n\nHeight \(In\.\) takes a number from 0\.01 to 3\.$")
        height.type(typed)
        s.key("Tab")
        s.answer_box(said.wait(), "OK")
        wait_until(lambda: height.text == kept, f"the height box to show {kept} again after {typed}", session=s)
        print(f"height {typed}: said, the box shows {height.text} again")
    sheet.find("push button", "Cancel").click()
    tnt.window_closed("Leases")


harness.run(road)
