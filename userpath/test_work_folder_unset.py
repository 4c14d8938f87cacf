#!/usr/bin/env python3
"""A user whose registry holds an empty WORK_DIR (for the map program's key
and the report programs'; the first start records a missing value, never an
empty one) starts each program: each says once which value to set and how
(kvreg set) and what it cannot do, and stays up.  The map program logs on
through its dialog, after a wrong password first (which is not saved), and
asks for the first map: the build is refused before the map builder opens,
in the one sentence of the work folder (which value to set, and how), and
nothing of a build is logged.  Nothing is written outside the user's
folders (the top of the file system, the account's own home, the folder the
programs start in), and no login is saved anywhere."""

import re

import harness
import refusals
import tambrin
from harness import wait_until

NOTICE = r"^The work folder is not set: the registry value WORK_DIR of "
SENTENCE = (r"^The work folder is not set: set the registry value WORK_DIR of SOFTWARE\\KORVANE\\TAMBRIN to a "
            r"folder of your own \(\S*kvreg set 'SOFTWARE\\KORVANE\\TAMBRIN' WORK_DIR \S+\) and start the program "
            r"again\.$")


def road(s):
    unset = refusals.WorkFolderUnset()
    unset.prepare(s)
    unset.proven(s)
    outside = refusals.Outside(s)
    boxes = s.expect_any(unset.said)

    for program in refusals.PROGRAMS:
        started = program.start(s, boxes)
        notices = [b for b in started.boxes() if re.search(NOTICE, b["text"])]
        print(f"{program.name}: {[b['text'][:70] for b in started.boxes()]}")
        s.check(len(notices) == 1, f"{program.name} said the notice {len(notices)} times")
        text = notices[0]["text"]
        for part in ("kvreg set 'SOFTWARE\\KORVANE\\TAMBRIN' WORK_DIR ", "Until then", "not built"):
            s.check(part in text, f"the notice of {program.name} does not say {part!r}: {text!r}")
        started.check_up(s)
        started.end(s)

    # the map program: a refused login first, then the first map
    tnt = started_map(s, boxes)
    frame = tnt.main_window()
    start = len(tambrin.log_lines(frame))
    frame.find("push button", description="Gulf of Mexico").click()
    bar = frame.find("tool bar", "Area/Block")
    area, block = bar.find_all("text")[:2]
    area.type("17709")
    block.type("ALL")
    wait_until(lambda: area.text == "17709" and block.text == "ALL", "the area and block typed", session=s)
    said = len(boxes.boxes)
    bar.find("push button", "").click()
    wait_until(lambda: len(boxes.boxes) > said, "the build refused", session=s)
    answer_all(s, boxes)
    refusal = boxes.boxes[said]["text"]
    print(f"the build: {refusal!r}")
    s.check(re.search(SENTENCE, refusal), f"the build is not refused in the sentence: {refusal!r}")
    s.check(len(boxes.boxes) == said + 1, f"the build said more: {[b['text'] for b in boxes.boxes[said + 1:]]}")
    s.check(not any(w.name == "Quick Offshore Map Builder" for w in tnt.windows()), "the map builder opened")
    lines = tambrin.log_lines(frame)[start:]
    s.check(not any("Map Build" in line for line in lines), f"the log speaks of a build: {lines}")
    s.check_running(tnt)
    s.check(not refusals.login_files(s), f"a login was saved: {refusals.login_files(s)}")
    outside.check()


def started_map(s, boxes):
    """The map program once more, its first login refused (a wrong
    password), then logged on."""
    tnt = s.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
    tnt.main_title = re.compile(r"^TAMBRIN PC( - |$)")
    refused = s.expect(r"^Unable to connect - TAMBRIN/Password@DEMO - 2 attempt left")
    passwords = ["wrong", "tambrin"]

    def up():
        refusals.answer(s, boxes)
        if refused.box and not refused.box.get("answered"):
            refused.box["answered"] = True
            s.answer_box(refused.box, "OK")
        for w in tnt.windows():
            if w.role == "dialog" and passwords and w.find_now("password text") is not None:
                if passwords[0] == "tambrin" and not refused.box:
                    return None
                w.find("password text").type(passwords.pop(0))
                w.find("push button", "OK").click()
                if not passwords:
                    # the refused login was not saved meanwhile
                    s.check(not refusals.login_files(s), f"a refused login was saved: {refusals.login_files(s)}")
            if w.role == "frame" and tnt.main_title.search(w.name) and w.find_now("list") is not None:
                return w
        return None
    wait_until(up, "TambrinNT up after a refused login", session=s)
    return tnt


def answer_all(s, boxes):
    wait_until(lambda: (refusals.answer(s, boxes), True)[1], "the boxes answered", session=s)


harness.run(road)
