#!/usr/bin/env python3
"""The Help menu of the map program on a desktop with a web browser and no
e-mail program: Help > Contents opens the user's guide the build installs
(the README as an HTML page in the home folder's Help folder, with the
pictures it shows) in the browser, Release Notes the release notes of the
home folder's App folder, Download Latest the download page; Send Feedback,
with nothing on the desktop for mail, says what it would open and which
setting names the address.  The browser is a desktop entry of the session's
own, the default for pages and https addresses in its mimeapps.list, whose
program writes down what it was handed."""

import os
import re
import stat
import urllib.parse

import harness
from harness import wait_until


def browser(s):
    """The session's web browser: the file its program writes each page it
    is handed to."""
    record = os.path.join(s.root, "browser-pages.txt")
    program = os.path.join(s.root, "browser")
    with open(program, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{record}'\n")
    os.chmod(program, stat.S_IRWXU)
    applications = os.path.join(s.home, ".local", "share", "applications")
    os.makedirs(applications)
    with open(os.path.join(applications, "pages.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Pages\n"
                f"Exec={program} %u\nMimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n")
    os.makedirs(os.path.join(s.home, ".config"), exist_ok=True)
    with open(os.path.join(s.home, ".config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\ntext/html=pages.desktop\nx-scheme-handler/https=pages.desktop\n")
    return record


def pages(record):
    if not os.path.exists(record):
        return []
    with open(record) as f:
        return [line.rstrip("\n") for line in f]


def local(page):
    return urllib.parse.unquote(page[len("file://"):]) if page.startswith("file://") else page


def road(s):
    record = browser(s)
    tnt = s.start_tambrin()
    frame = tnt.main_window()

    # the first click on the menu bar after the login only activates the
    # window: a menu opened and closed first
    help_menu = frame.find("menu bar").find("menu item", "Help")
    wait_until(lambda: help_menu.click() and harness.within(
        lambda: any(i.showing for i in tnt._menu_items(help_menu)), 3, session=s), "the Help menu open", session=s)
    s.key("Escape")

    def opened(command, count):
        tnt.menu("Help", command)
        return wait_until(lambda: (lambda p: p[count] if len(p) > count else None)(pages(record)),
                          f"the browser handed a page by Help > {command}", session=s)

    guide = os.path.realpath(local(opened("Contents", 0)))
    want = os.path.realpath(os.path.join(harness.BINARY_DIR, "Help", "tambrpchlp.html"))
    s.check(guide == want, f"Help > Contents opened {guide}, not the guide {want}")
    with open(guide, encoding="utf-8") as f:
        html = f.read()
    with open(os.path.join(harness.SOURCE_DIR, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    # every section of the README, under its heading, and every picture
    headings = re.findall(r"^##+ (.+)$", readme, re.M)
    shown = re.findall(r"<h[2-6]>(.*?)</h[2-6]>", html)
    s.check([re.sub(r"`([^`]*)`", r"<code>\1</code>", h) for h in headings] == shown,
            f"the guide's headings {shown} are not the README's {headings}")
    pictures = re.findall(r'<img src="([^"]+)"', html)
    readme_pictures = re.findall(r"!\[[^]]*\]\(([^)]+)\)", readme)
    s.check(len(pictures) == len(readme_pictures), f"the guide shows {pictures}, the README {readme_pictures}")
    for p in pictures:
        s.check(os.path.isfile(os.path.join(os.path.dirname(guide), p)), f"the guide's picture {p} is not there")

    notes = os.path.realpath(local(opened("Release Notes", 1)))
    s.check(notes == os.path.realpath(os.path.join(harness.BINARY_DIR, "App", "ReleaseNotes.html")),
            f"Help > Release Notes opened {notes}")
    with open(notes, encoding="utf-8") as f:
        s.check("<h1>TambrinPC Release Notes</h1>" in f.read(), f"{notes} holds no release notes")

    page = opened("Download Latest", 2)
    s.check(page == "https://www.korvane.com/download", f"Help > Download Latest opened {page}")

    said = s.expect(r"^Send Feedback opens a new e-mail to support@korvane\.com, and no program on this desktop "
                    r"takes x-scheme-handler/mailto addresses\. The address is the setting FEEDBACK_ADDRESS of "
                    r"SOFTWARE\\KORVANE\\TAMBRIN\.$")
    tnt.menu("Help", "Send Feedback")
    s.answer_box(said.wait(), "OK")
    s.check(len(pages(record)) == 3, f"Send Feedback handed the browser {pages(record)[3:]}")
    s.check(frame.showing, "the main window went")


harness.run(road)
