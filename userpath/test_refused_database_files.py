#!/usr/bin/env python3
"""The demo database's files refused by the system at the logon of the map
program and of the console loader: for each refusal of a private copy's
folder (its files another user's, the folder read-only, the folder on a
full disk), made real for root too and checked to have happened before the
program starts (refusals.py), TambrinNT started as ./run.sh starts it
(--logon TAMBRIN@DEMO) and given the right password says "Unable to
connect" with the Oracle code that fits, the file and the system's cause,
never "invalid username/password" nor "ORACLE not available", and says it
again when the user presses OK once more in the login dialog that comes
back; the console
loader given the same logon in a terminal prints the same words after
"ERROR-"."""

import re

import harness
import refusals
from harness import Failure, wait_until
from loader_terminal import Terminal

# What each refusal is said with: the code, the file (after the folder), the cause.
CASES = [
    (refusals.NotTheUsers, r"ORA-01116: error in opening database file {folder}/system\.db: Permission denied"),
    (refusals.ReadOnly, r"ORA-01116: error in opening database file {folder}/system\.db-(wal|shm): "
                        r"Read-only file system"),
    (refusals.Full, r"ORA-01114: IO error writing block to file {folder}/system\.db-shm \(block # \d+\): "
                    r"No space left on device"),
]
WRONG_WORDS = ("ORA-01017", "ORA-01034", "ORA-00600")


def map_program_logon(s, refusal, folder):
    """The box of TambrinNT's refused logon, said again when the user tries
    once more from the login dialog that comes back."""
    tnt = s.start(*refusal.command(folder, [harness.bin_path("TambrinNT"), "--logon", "TAMBRIN@DEMO"]),
                  name="TambrinNT")
    try:
        texts = []
        for attempt in range(2):
            said = s.expect(r"^Unable to connect - TAMBRIN/Password@DEMO")

            # a login saved by an earlier start is tried before the dialog asks
            def asked():
                s.check_boxes()
                return said.box or next((w for w in tnt.windows() if w.role == "dialog"), None)
            login = wait_until(asked, "the login dialog or its refusal", session=s)
            if not said.box:
                login.find("password text").type("tambrin")
                login.find("push button", "OK").click()
            box = said.wait()
            texts.append(box["text"])
            if attempt == 0:
                s.answer_box(box, "OK")
        s.check(texts[1] == texts[0], f"the second logon said {texts[1]!r}, the first {texts[0]!r}")
        return texts[0]
    except Failure:
        print(tnt.output()[-2000:])
        raise
    finally:
        harness.end(tnt.proc)


def loader_logon(s, refusal, folder, name):
    """The line of the console loader's refused logon."""
    term = Terminal(s, refusal.command(folder, [harness.bin_path("XuDbmgr")]), s.cwd, name=name)
    try:
        term.answer([(r"Enter ORACLE username : \[ *TAMBRIN *\]", ""), (r"Enter ORACLE password :", "tambrin"),
                     (r"Please enter your Host String \[ *PRODUCTION *\]", "")])
        screen = term.wait(r"ERROR-ORA-\d+[^\n]*\n|the refusal (did not happen|was not made)[^\n]*")
        return re.search(r"ERROR-ORA-\d+[^\n]*|the refusal (did not happen|was not made)[^\n]*", screen).group(0)
    finally:
        print(term.screen()[-1500:])
        term.close()


def road(s):
    s.private_database()
    folder = s.demo_folder()
    for n, (kind, words) in enumerate(CASES):
        refusal = kind()
        expected = re.compile(words.format(folder=re.escape(folder)))
        refusal.prepare(folder)
        try:
            said = {"the map program": map_program_logon(s, refusal, folder),
                    "the console loader": loader_logon(s, refusal, folder, f"loader{n}")}
        finally:
            refusal.restore(folder)
        for program, text in said.items():
            print(f"{refusal.name}, {program}: {text!r}")
            s.check("the refusal" not in text, f"{refusal.name}: {text}")
            s.check(expected.search(text), f"{refusal.name}: {program} says {text!r}")
            s.check(not any(w in text for w in WRONG_WORDS), f"{refusal.name}: {program} says {text!r}")


harness.run(road)
