#!/usr/bin/env python3
"""The machine saying no, over every program a user is given and every
command each offers.  One CTest entry per refusal of REFUSALS and program
of PROGRAMS (userpath.refusal_table.<refusal>.<program>), and one per
program without a refusal (userpath.refusal_table.survey.<program>), which
the others need first.

The programs are those the user is given (members.py: what ./run.sh builds,
the programs their build starts, the programs of build/bin the README
names); a program found there without a row in PROGRAMS fails every entry.
The ZV host's modules (its Window menu's) are dealt out among the host's
entries.  A window program's commands are taken from the program itself:
its menus, their submenus and its tool bars as the accessibility tree shows
them, walked in the running program, each carried as a user carries it
(walker.py); a console program's are the forms of its --help, or the
entries of its menu.

The survey walks each program's commands without a refusal and keeps,
for each, what it touched (watch.py: the work folder, the database's
files, the settings files, the rest of the home folder), the messages it
gave and whether it ended the program or put another map in the window.
Under a refusal, a command is walked when its survey touched what the
refusal refuses (or when the survey does not know it); a message that the
survey did not see is the refusal's.

The refusals, made real for root too: the work folder unset, full, nearly
full, read-only; the home folder read-only, full; the cache folder a file
in its place or read-only (the work folder unset, so that the drawing
files go there); the database files read-only, another user's, locked by
another program (the lock let go once the program said that it waits, or
the Progress window's Cancel pressed), on a full disk, damaged; a file in
the place of the saved maps' folder; a garbage line in each settings file;
the registry file cut inside its last line; a garbage line in the lease
map's list of datasets; bytes appended to the lease map's settings file; a
report server that takes the connection and never answers; SIGTERM, SIGINT and SIGHUP 30 ms into each
command that writes a saved map.  Each is proven before the program
starts (refusals.py).

For each command: no crash (a window program is up after it, unless its
survey ended the program too; nothing says "Unhandled Exception"); no
window held more than a second without the Progress window; every message
of the refusal (a box, the log view's line, a command's line, the Progress
window's text) names what refuses and the system's cause, and a message of
failure the survey did not see is the refusal's; a write the refusal stops
is not said to have worked; nothing is written outside the user's folders;
the saved maps and the settings files are as they were, or whole where the
refusal leaves their folder alone.  For each program: a refusal that no
walked command met fails it, unless the program does no work of that kind
(its declared properties, checked: against its survey's watch, and for
the database against the libraries it loads)."""

import errno
import hashlib
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import threading
import time

import harness
import members
import refusals
import tambrin
import walker
import watch
from harness import Failure, wait_until, within
from loader_terminal import Terminal

# What a command may touch, as the survey's watch saw it.
WORK = "work folder"               # a file or folder of ~/Tambrin
WORK_WRITE = "work folder written"
HOME_WRITE = "home folder written"  # a file written anywhere in the home folder
DATABASE = "database"              # a file of the database's folder
DATABASE_USED = "database used"    # ... of a database it uses (not one it makes)
SETTINGS = "settings"              # a settings file read: the login file, a saved map's settings
CACHE = "cache folder"
DATASET_LIST = "dataset list"      # the lease map's list of datasets read (Settings/dataset.itx)
LEASE_SETTINGS = "lease map settings"  # the lease map's settings file read (SETTINGS/<user>.set)
REPORT_SERVER = "report server"    # it asks the report server (without one set, it says so)
NO_REPORT_SERVER = "No report server is set"
HELD = 1.0  # seconds a window may be held without the Progress window
REPEATS = 4  # the times a command may show one box
PROGRESS = "Progress"
GARBAGE = b"\x01\x02\xff garbage\x7f\n"
LOGIN = "kvLogin.ini"
SURVEYS = os.path.join(harness.BINARY_DIR, "userpath", "refusal-surveys")
# Messages of failure and of success, in any program's words.
FAILURE = re.compile(r"\b(can ?not|can't|could not|couldn't|unable|fail(ed|s|ure)?|error|refused|denied|"
                     r"no space|read-only|locked|damaged|malformed|not set|no folder)\b", re.I)
# ("not saved." is no word of success: a log pane's row may hold it alone)
SUCCESS = re.compile(r"success|\bcompleted\b|(?<!not )\bSaved\.|(?<!not )\bsaved (to|in|as)\b|\bexported\b|"
                     r"\bwritten to\b", re.I)
# The files a command writes that are no result of its own: the program's
# log, the drawing and spill files of the map on the screen.
SCRATCH = re.compile(r"(^|/)(Disp|DispDefault|Temp|DataBuff)(/|$)|\.log$|\.tmp\w{6}$|\.lock$|\.journal$")


def registry_file(s):
    return os.path.join(s.home, ".config", "Tambrin", "registry.ini")


def cache_folder(s):
    return os.path.join(s.home, ".cache")


def normal(s, text):
    """A message as the survey keeps it: paths, numbers and blanks made
    alike, so that one message of two sessions reads the same."""
    text = text.replace(s.root, "<root>")
    text = re.sub(r"(<root>)?/[^\s:'\"(),]+", "<path>", text)
    text = re.sub(r"\d+", "#", text)
    return re.sub(r"\s+", " ", text).strip()


# ---------------------------------------------------------------- refusals

def names_folder(text, folder):
    """True when the text names the folder (a path: itself or a path in it,
    also by way of a link, as a program given a linked home names it)."""
    if folder in text:
        return True
    if not folder.startswith("/"):
        return False
    real = os.path.realpath(folder)
    return any((os.path.realpath(p.rstrip(".")) + "/").startswith(real + "/")
               for p in re.findall(r"/[^\s'\"(),:;]+", text))


class Refusal:
    """A row of the table: what it refuses (`meets`: the survey's kinds of
    a command it meets), the cause its messages give (`cause`, a pattern),
    what they name (`resource(s)`).  make(s) readies it, command(s, argv)
    wraps a program's command in it (and proves it before the program
    starts), undo(s) takes it back; before(case) and poll(case) run before
    each command and while one runs; during(case, command) just after a
    command is chosen."""

    id = ""
    meets = ()
    cause = ""
    refuses_logon = False   # the logon itself is refused: the programs stay at their logon (None: it may be)
    refuses_writes = False  # a write into its folder is refused: none may be said to have worked
    refuses_folder = True   # ... by the folder itself, also to a path typed into it
    ends_programs = False   # it ends the program (a signal): judged by the next start
    cancels = False         # the user cancels the wait it makes
    whole = False           # it walks every command it meets, not its family's spread
    family = ""             # the rows that share among them the commands of no result of theirs (none: all walked)
    by_survey = False       # its members are the programs whose survey touched what it refuses

    def make(self, s):
        pass

    def command(self, s, argv):
        return list(argv)

    def undo(self, s):
        pass

    def before(self, case):
        pass

    def poll(self, case):
        pass

    def during(self, case, command):
        pass

    def quiet(self, case):
        """The command is quiet, with the windows it opened still shown."""

    def after(self, case):
        pass

    def refuses_logon_of(self, program):
        return self.refuses_logon

    def resource(self, s):
        return ""

    def refused(self, s, path):
        """True where a write to `path` (under the session's home) is refused."""
        return False

    def names(self, s, text):
        """True when a message names what refuses and the cause."""
        return re.search(self.cause, text) is not None and names_folder(text, self.resource(s))

    def of_it(self, text):
        return re.search(self.cause, text) is not None


class FolderRefusal(Refusal):
    """A refusal of refusals.py (`kind()`) over the folder `folder(s)`
    gives, made for each program it wraps, which proves it before it
    starts."""

    def __init__(self, id, kind, folder, cause, meets, **flags):
        self.id, self.kind, self.folder, self.cause, self.meets = id, kind, folder, cause, meets
        for name, value in flags.items():
            setattr(self, name, value)

    def make(self, s):
        self.made = self.kind()
        self.made.prepare(self.folder(s))

    def command(self, s, argv):
        return self.made.command(self.folder(s), argv)

    def undo(self, s):
        self.made.restore(self.folder(s))

    def resource(self, s):
        return self.folder(s)

    def refused(self, s, path):
        return self.refuses_writes and (path + "/").startswith(self.folder(s) + "/")


class WorkFolderUnset(Refusal):
    """WORK_DIR empty under the map program's key and the report programs'
    (refusals.WorkFolderUnset), proven before each program starts; a path
    typed into the folder the registry no longer names is the user's to
    write."""

    id = "work_folder_unset"
    family = "folders"
    meets = (WORK,)
    cause = refusals.WorkFolderUnset.said
    refuses_writes = True
    refuses_folder = False

    def make(self, s):
        refusals.WorkFolderUnset().prepare(s)

    def command(self, s, argv):
        refusals.WorkFolderUnset().proven(s)
        return list(argv)

    def undo(self, s):
        for key in refusals.WORK_KEYS:
            s.registry_set(key, "WORK_DIR", refusals.work_folder(s))

    def resource(self, s):
        return "work folder"

    def refused(self, s, path):
        return (path + "/").startswith(refusals.work_folder(s) + "/")


class CacheUnusable(WorkFolderUnset):
    """The work folder unset, so that the drawing files of the map on the
    screen go to the user's cache folder, and that folder unusable: a file
    in its place, or read-only (a read-only bind mount for the program)."""

    meets = (WORK, CACHE)
    refuses_writes = True

    def __init__(self, id, in_place):
        self.id = id
        self.in_place = in_place
        self.cause = rf"{refusals.WorkFolderUnset.said}|Not a directory|File exists|Read-only file system"

    def make(self, s):
        super().make(s)
        folder = cache_folder(s)
        if self.in_place:
            shutil.rmtree(folder, ignore_errors=True)
            with open(folder, "w") as f:
                f.write("a file where the cache folder was\n")
        else:
            os.makedirs(folder, exist_ok=True)

    def command(self, s, argv):
        argv = super().command(s, argv)
        folder = cache_folder(s)
        if self.in_place:
            s.check(os.path.isfile(folder), f"the refusal did not happen: {folder} is no file")
            return argv
        return refusals.ReadOnly().command(folder, argv)

    def undo(self, s):
        super().undo(s)
        if self.in_place and os.path.isfile(cache_folder(s)):
            os.remove(cache_folder(s))

    def names(self, s, text):
        if re.search(refusals.WorkFolderUnset.said, text):
            return True
        return re.search(self.cause, text) is not None and cache_folder(s) in text

    def refused(self, s, path):
        return super().refused(s, path) or (path + "/").startswith(cache_folder(s) + "/")


class DatabaseLocked(Refusal):
    """The TAMBRIN schema's file held by sqlite3 in an exclusive
    transaction, taken before each command; once a window program shows
    the Progress window that says it waits (or a command said it), the lock
    goes and the command goes on; with `cancels`, the user presses the
    Progress window's Cancel instead, which is no error: no box comes of
    it, and the program stays up."""

    meets = (DATABASE_USED,)
    family = "database"
    cause = r"another program holds (it locked|the database)|is locked by another program"
    WAITS = "Waiting: another program holds the database "  # and its file

    def __init__(self, id="database_locked", cancels=False):
        self.id = id
        self.cancels = cancels
        self.lock = None

    def make(self, s):
        self.lock = None

    def database(self, s):
        return os.path.join(s.demo_folder(), getattr(s, "locked_file", "tambrin.db"))

    def take(self, s):
        if self.lock is None or not self.lock.holding():
            self.lock = tambrin.lock_database_file(self.database(s))

    def let_go(self):
        if self.lock is not None:
            self.lock.release()
            self.lock = None

    def command(self, s, argv):
        self.take(s)
        return list(argv)

    def before(self, case):
        self.take(case.s)

    def refuses_logon_of(self, program):
        # a command shows no Progress window to let the lock go at: it
        # waits the lock out, and ends saying so
        return not program.window

    def poll(self, case):
        if self.lock is None or case.app is None or case.app.proc is None:
            return
        if not case.s.x_search(PROGRESS, "--onlyvisible"):
            return
        try:
            # a command of the desktop's that waits with the Progress window too
            shown = case.app.windows() if case.window_program else [w for w, _, _ in windows_now(case.app)]
            progress = next((w for w in shown if w.name == PROGRESS), None)
            texts = [w.name for w in progress.find_all("label")] if progress else []
        except Exception:  # the window closing meanwhile
            return
        said = next((t for t in texts if t.startswith(self.WAITS) and self.names_file(case.s, t)), None)
        if not said:
            return
        case.said_line(f"the Progress window: {said}", waits=True)
        # the logon waits the lock out; the commands after it are cancelled
        if self.cancels and case.current != "start":
            cancel = progress.find_now("push button", "Cancel")
            if cancel is not None:
                case.cancelled = True
                cancel.click()
                within(lambda: not case.s.x_search(PROGRESS, "--onlyvisible"), 10, session=case.s)
        self.let_go()

    def undo(self, s):
        self.let_go()

    def names_file(self, s, text):
        """The Progress window's text names the file held locked."""
        named = text[len(self.WAITS):].rstrip(".")
        return os.path.exists(named) and os.path.samefile(named, self.database(s))

    def resource(self, s):
        return "database"

    def names(self, s, text):
        return re.search(self.cause, text) is not None and ("the database" in text or self.database(s) in text)


class SettingsGarbage(Refusal):
    """A line of garbage bytes after the first line of each settings file
    the user has: the registry file, the login file, the saved maps'
    settings."""

    id = "settings_garbage_line"
    meets = (SETTINGS,)
    cause = r", line \d+"

    def files(self, s):
        found = [registry_file(s)]
        for folder, _, names in os.walk(refusals.work_folder(s)):
            found += [os.path.join(folder, n) for n in names if n == LOGIN or n.endswith(".mpi")]
        return found

    def make(self, s):
        self.damaged = {}
        for path in self.files(s):
            with open(path, "rb") as f:
                self.damaged[path] = f.read()
            first, _, rest = self.damaged[path].partition(b"\n")
            with open(path, "wb") as f:
                f.write(first + b"\n" + GARBAGE + rest)

    def undo(self, s):
        for path, text in self.damaged.items():
            with open(path, "wb") as f:
                f.write(text)

    def command(self, s, argv):
        # the check before the program: each file holds the garbage line
        for path in self.damaged:
            with open(path, "rb") as f:
                s.check(GARBAGE in f.read(), f"the refusal did not happen: {path} holds no garbage line")
        return list(argv)

    def names(self, s, text):
        # the line that does not read, or the file kept as it was once a
        # save replaced it
        return any(re.search(re.escape(p) + self.cause, text) or p + ".damaged" in text for p in self.damaged)

    def of_it(self, text):
        return re.search(r"\.(ini|mpi)" + self.cause, text) is not None


DATASET_LIST_FILE = re.compile(r"(^|/)settings/dataset\.itx$", re.I)
LEASE_SETTINGS_FILE = re.compile(r"(^|/)settings/[^/]+\.set$", re.I)
LEASE_SETTINGS_SIZE = 530444  # its seven records


def kept_as_damaged(path, text):
    """Whether `text` is kept beside `path` as its .damaged (or .damaged-2 ...)."""
    for name in os.listdir(os.path.dirname(path)):
        if re.fullmatch(re.escape(os.path.basename(path)) + r"\.damaged(-\d+)?", name):
            with open(os.path.join(os.path.dirname(path), name), "rb") as f:
                if f.read() == text:
                    return True
    return False


class WorkFileDamaged(SettingsGarbage):
    """A file of the work folder's kind (`pattern`) damaged, and damaged
    again before each command where the program wrote it anew since; its
    members are the programs whose survey read such a file."""

    by_survey = True
    pattern = None

    def files(self, s):
        found = []
        for folder, _, names in os.walk(refusals.work_folder(s)):
            found += [p for p in (os.path.join(folder, n) for n in names)
                      if self.pattern.search(os.path.relpath(p, s.home))]
        return found

    def damage(self, text):
        raise NotImplementedError

    def is_damaged(self, text):
        raise NotImplementedError

    def make(self, s):
        self.damaged = {}
        self.said_at = {}
        # the files of the kind the survey's walk left, as a user who worked before has them
        kept = survey_files(s.program_name)
        for folder, _, names in os.walk(kept):
            for name in names:
                path = os.path.join(s.home, os.path.relpath(os.path.join(folder, name), kept))
                if self.pattern.search(os.path.relpath(path, s.home)) and not os.path.exists(path):
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    shutil.copyfile(os.path.join(folder, name), path)
        self.damage_all(s)

    def damage_all(self, s, case=None):
        for path in self.files(s):
            with open(path, "rb") as f:
                text = f.read()
            if self.is_damaged(text):
                continue
            if case is not None and path in self.damaged:
                self.rewritten(case, path, any(self.of_it(m) for m in case.said[self.said_at[path]:]))
            self.damaged[path] = text
            self.said_at[path] = len(case.said) if case is not None else 0
            with open(path, "wb") as f:
                f.write(self.damage(text))

    def rewritten(self, case, path, read):
        """The program wrote the damaged file anew (a command before this
        one), after it said that it read it damaged (`read`)."""

    def before(self, case):
        self.damage_all(case.s, case)

    def undo(self, s):
        for path, text in self.damaged.items():
            if os.path.exists(path):
                with open(path, "wb") as f:
                    f.write(text)

    def command(self, s, argv):
        for path in self.damaged:
            if os.path.exists(path):
                with open(path, "rb") as f:
                    s.check(self.is_damaged(f.read()), f"the refusal did not happen: {path} is whole")
        return list(argv)


class DatasetListGarbage(WorkFileDamaged):
    """A line of garbage in the lease map's list of datasets, after its
    first: the reader leaves out each word that is no dataset and names it
    with its line; the list made anew from the database keeps it as
    .damaged beside the new one (checked before the next command)."""

    id = "dataset_list_garbage"
    meets = (DATASET_LIST,)
    pattern = DATASET_LIST_FILE

    def damage(self, text):
        first, _, rest = text.partition(b"\n")
        return first + b"\n" + GARBAGE + rest

    def is_damaged(self, text):
        return GARBAGE in text

    def rewritten(self, case, path, read):
        case.check(kept_as_damaged(path, self.damage(self.damaged[path])),
                   f"{path} made anew without its garbage line kept as {path}.damaged", "not-kept",
                   command=case.order[-1] if case.order else None)

    def of_it(self, text):
        return re.search(r"dataset\.itx" + self.cause, text, re.I) is not None


class LeaseSettingsLonger(WorkFileDamaged):
    """Bytes appended to the lease map's settings file: it is said to be
    longer than its records, which are taken, and kept as .damaged beside
    the file a save writes (checked before the next command)."""

    id = "lease_settings_longer"
    meets = (LEASE_SETTINGS,)
    pattern = LEASE_SETTINGS_FILE
    cause = (r" could not be read whole: it is \d+ bytes long, \d+ more than its seven records "
             rf"\({LEASE_SETTINGS_SIZE} bytes\)")

    def damage(self, text):
        return text + GARBAGE

    def is_damaged(self, text):
        return len(text) > LEASE_SETTINGS_SIZE

    def rewritten(self, case, path, read):
        if not read:
            # a save of the settings the program holds, the bytes appended since unread
            print(f"  {case.what(case.current)}: {path} written anew before it was read again")
            return
        case.check(kept_as_damaged(path, self.damage(self.damaged[path])),
                   f"{path} written anew without its longer bytes kept as {path}.damaged", "not-kept",
                   command=case.order[-1] if case.order else None)

    def of_it(self, text):
        return re.search(r"\.set could not be read whole|\.set\.damaged", text) is not None


class ReportServerSilent(Refusal):
    """The user's report server (server.tsf of the user's folder) one that
    takes the connection and never answers: each command that asks it
    says, after a wait the user sees and within a minute, that it does not
    answer (no setting shortens the program's wait: each such command
    takes it)."""

    id = "report_server_silent"
    meets = (REPORT_SERVER,)
    by_survey = True
    cause = r"does not answer"
    SAID = re.compile(r"^The report server \S+ does not answer\.")
    WAIT = 60

    def make(self, s):
        self.listening = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listening.bind(("127.0.0.1", 0))
        self.listening.listen(16)
        self.listening.settimeout(0.2)
        self.name = f"127.0.0.1:{self.listening.getsockname()[1]}"
        self.held, self.asked, self.stopped = [], [], threading.Event()
        threading.Thread(target=self.hold, daemon=True).start()
        settings = next((os.path.join(refusals.user_folder(s), n) for n in os.listdir(refusals.user_folder(s))
                         if n.lower() == "settings"), os.path.join(refusals.user_folder(s), "SETTINGS"))
        os.makedirs(settings, exist_ok=True)
        self.file = os.path.join(settings, "server.tsf")
        with open(self.file, "w") as f:
            f.write(f"# KORVANE TAMBRIN PC VER 5.1\n2 SERVER_NAME {self.name}\nEND_OF_FILE\n")

    def hold(self):
        """Takes each connection and keeps it, unanswered."""
        while not self.stopped.is_set():
            try:
                connection, _ = self.listening.accept()
            except OSError:
                continue
            self.held.append(connection)
            self.asked.append(time.monotonic())

    def command(self, s, argv):
        with open(self.file) as f:
            s.check(self.name in f.read(), f"the refusal did not happen: {self.file} names no {self.name}")
        # the reports' page in the accessibility tree, where the walk reads it
        return [shutil.which("env"), "QTWEBENGINE_CHROMIUM_FLAGS=--force-renderer-accessibility", *argv]

    def before(self, case):
        case.server_judged = False

    def quiet(self, case):
        # the page is read in the window the command opened, before the walk closes it
        self.after(case)

    def after(self, case):
        """A command that asked the server (within a few seconds of its
        end): its page says that the server does not answer, after a wait
        the user sees."""
        if getattr(case, "server_judged", False):
            return
        case.server_judged = True
        seen = getattr(case, "server_asked", 0)
        known = (case.survey or {}).get("steps", {}).get(case.current)
        # a road or a command that asks it may connect a moment after its end
        asks = case.program.road(case.current) or known is not None and REPORT_SERVER in kinds(known)
        if not case.running() or (within(lambda: len(self.asked) > seen or None, 3, session=case.s) if asks else
                                  len(self.asked) > seen or None) is None:
            return
        case.server_asked = len(self.asked)
        first = self.asked[seen]

        def said():
            for window in case.app.windows():
                text = window.find_now(None, self.SAID)
                if text is not None:
                    return text.name
            return None
        text = within(said, self.WAIT, session=case.s)
        if text is None:
            case.check(False, f"asked the report server {self.name}, and said nothing of it in {self.WAIT} s",
                       "unsaid")
            return
        waited = time.monotonic() - first
        case.said_line(f"the reports' page: {text}", waits=True)
        case.check(waited >= 5, f"said that the server does not answer after {waited:.0f} s: no wait", "no-wait")

    def undo(self, s):
        self.stopped.set()
        for connection in self.held:
            connection.close()
        self.listening.close()
        if os.path.exists(self.file):
            os.remove(self.file)

    def resource(self, s):
        return self.name


class RegistryCut(SettingsGarbage):
    """The registry file cut inside the name of its last line, as a disk
    that filled during its write leaves it: what is left of that line does
    not read (a last line without its line end reads as it stands, as every
    reader reads one: a cut inside its value cannot be told).  Where that is
    the line of the Oracle home, no other home is taken in its place: the
    logon is refused, naming the line."""

    id = "registry_cut"

    def make(self, s):
        path = registry_file(s)
        with open(path, "rb") as f:
            self.damaged = {path: f.read()}
        text = self.damaged[path].rstrip(b"\n")
        last = text.rfind(b"\n") + 1
        name = text.find(b"=", last)
        named = (name if name > last else len(text)) - last
        self.refuses_logon = text[last:].upper().startswith(b"ORACLE_HOME=")
        with open(path, "wb") as f:
            f.write(text[:last + max(1, named // 2)])

    def command(self, s, argv):
        for path in self.damaged:
            with open(path, "rb") as f:
                s.check(not f.read().endswith(b"\n"), f"the refusal did not happen: {path} ends with its line end")
        return list(argv)


class Stopped(Refusal):
    """The program stopped by the signal `sig` 30 ms into each command
    that writes a saved map (its survey wrote the Savefiles folder): the
    save finishes or is undone, and the next start says what it found and
    what it did; no temporary is left beside the maps."""

    meets = ("saved maps written",)
    family = "signals"
    cause = r"stopped half way|was stopped|temporar|\.tmp\w{6}"
    ends_programs = True
    AFTER = 0.03

    def __init__(self, id, sig):
        self.id, self.sig = id, sig

    def during(self, case, command):
        if case.app is None or case.app.proc is None or case.app.proc.poll() is not None:
            return
        time.sleep(self.AFTER)
        try:
            os.kill(case.app.pid, self.sig)
        except ProcessLookupError:
            return
        case.signalled = True
        # the save it stops meets the refusal
        case.waits.append(f"{signal.Signals(self.sig).name} {self.AFTER * 1000:.0f} ms into {command}")


def demo_folder(s):
    """The folder of the database files the program of the entry uses."""
    return getattr(s, "refused_database", None) or s.demo_folder()


def home_folder(s):
    return s.home


def savefiles_folder(s):
    return os.path.join(refusals.user_folder(s), "Savefiles")


# The table's rows (a row a line; a row added here is an entry of each
# program): the home folder holds the work folder, the settings folder and
# the cache folder.
REFUSALS = [
    WorkFolderUnset(),
    FolderRefusal("work_folder_full", refusals.Full, refusals.work_folder, r"No space left on device", (WORK_WRITE,),
                  refuses_writes=True, family="folders"),
    # nearly full: the drawing files of a command run the disk out half way
    FolderRefusal("work_folder_nearly_full", lambda: refusals.Full(free=68), refusals.work_folder,
                  r"No space left on device", (WORK_WRITE,), refuses_writes=True, partly=True, family="folders",
                  whole=True),
    FolderRefusal("work_folder_read_only", refusals.ReadOnly, refusals.work_folder, r"Read-only file system",
                  (WORK_WRITE,), refuses_writes=True, family="folders"),
    FolderRefusal("home_read_only", refusals.ReadOnly, home_folder, r"Read-only file system", (HOME_WRITE,),
                  refuses_writes=True, family="folders"),
    FolderRefusal("home_full", refusals.Full, home_folder, r"No space left on device", (HOME_WRITE,),
                  refuses_writes=True, family="folders"),
    CacheUnusable("cache_file_in_place", in_place=True),
    CacheUnusable("cache_read_only", in_place=False),
    FolderRefusal("database_read_only", refusals.ReadOnly, demo_folder, r"Read-only file system", (DATABASE,),
                  refuses_logon=True),
    FolderRefusal("database_not_the_users", refusals.NotTheUsers, demo_folder, r"Permission denied", (DATABASE,),
                  refuses_logon=True),
    DatabaseLocked(),
    DatabaseLocked("database_locked_cancelled", cancels=True),
    # a full disk may refuse the logon too (the database's shared-memory file
    # cannot be made), with its file and cause
    FolderRefusal("database_full", refusals.Full, demo_folder, r"No space left on device|database or disk is full",
                  (DATABASE,), family="database", refuses_logon=None),
    # damaged under one leaf page in eight: a command that reads a few pages may miss it
    FolderRefusal("database_damaged", refusals.Damaged, demo_folder, r"malformed|damaged|corrupt|not a database",
                  (DATABASE_USED,), family="database", partly=True),
    FolderRefusal("savefiles_file_in_place", refusals.FileInPlace, savefiles_folder,
                  r"stands in its place|Not a directory|File exists",
                  ("saved maps written",), refuses_writes=True),
    SettingsGarbage(),
    RegistryCut(),
    DatasetListGarbage(),
    LeaseSettingsLonger(),
    ReportServerSilent(),
    Stopped("sigterm_during_save", signal.SIGTERM),
    Stopped("sigint_during_save", signal.SIGINT),
    Stopped("sighup_during_save", signal.SIGHUP),
]


# ---------------------------------------------------------------- the survey

def survey_path(program):
    return os.path.join(SURVEYS, program + ".json")


def survey_files(program):
    """The folder of the user's files the program's survey left that a row
    damages (their paths below the home folder)."""
    return os.path.join(SURVEYS, program + ".files")


def keep_survey_files(s, program):
    folder = survey_files(program.name)
    shutil.rmtree(folder, ignore_errors=True)
    for top, _, names in os.walk(refusals.work_folder(s)):
        for name in names:
            path = os.path.join(top, name)
            relative = os.path.relpath(path, s.home)
            if any(r.pattern.search(relative) for r in REFUSALS if isinstance(r, WorkFileDamaged)):
                os.makedirs(os.path.dirname(os.path.join(folder, relative)), exist_ok=True)
                shutil.copyfile(path, os.path.join(folder, relative))


def load_survey(program):
    try:
        with open(survey_path(program), encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return None


def touches(s, events, database):
    """What a command touched, from its watch's events: the paths it read
    and wrote below the home folder (relative to it), and whether it
    touched the database's files."""
    reads, writes, used = set(), set(), False
    for kind, path, how in events:
        if (path + "/").startswith(database + "/"):
            used = True
        elif (path + "/").startswith(s.home + "/"):
            if how == "read" and os.path.isdir(path):
                continue  # a folder listed (the table's own walks of the folders list them too)
            (writes if how == "write" else reads).add(os.path.relpath(path, s.home))
    return sorted(reads), sorted(writes), used


# What a command touches that meets no refusal of its own: the program's log
# (every command writes it), the login file (every command reads it).
ROUTINE = re.compile(r"\.log$|(^|/)" + re.escape(LOGIN) + "$")


def kinds(step):
    """The kinds of what a command touched (its survey's paths)."""
    work = "Tambrin"
    inside = lambda path, folder: path == folder or path.startswith(folder + "/")
    found = set()
    if step.get("database"):
        found |= {DATABASE, DATABASE_USED}
    for path in step.get("reads", []):
        if ROUTINE.search(path):
            continue
        if inside(path, work):
            found.add(WORK)
        if inside(path, ".cache"):
            found.add(CACHE)
        if path.endswith((".mpi", ".off")):
            found.add(SETTINGS)
        if DATASET_LIST_FILE.search(path):
            found.add(DATASET_LIST)
        if LEASE_SETTINGS_FILE.search(path):
            found.add(LEASE_SETTINGS)
    if any(m.startswith(NO_REPORT_SERVER) for m in step.get("messages", [])):
        found.add(REPORT_SERVER)
    for path in step.get("writes", []):
        if ROUTINE.search(path):
            continue
        found.add(HOME_WRITE)
        if inside(path, work):
            found |= {WORK, WORK_WRITE}
            if re.search(r"/Savefiles/[^/]+\.(map|mpi|off)(\.|$)", path):
                found.add("saved maps written")
        if inside(path, ".cache"):
            found.add(CACHE)
    return found


class Held(threading.Thread):
    """Asks a program's accessibility root for its child count every
    quarter second, each answer awaited a second at most: an answer later
    than that while no Progress window is on the screen is a window held
    (`held` lists the moments)."""

    def __init__(self, s, pid):
        super().__init__(daemon=True)
        from gi.repository import Gio, GLib
        self.s = s
        self.pid = pid
        self.held = []
        self.stopped = threading.Event()
        self.GLib = GLib
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        session = Gio.DBusConnection.new_for_address_sync(s.env["DBUS_SESSION_BUS_ADDRESS"], flags, None, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, 0,
                                    10000, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.bus_name = None

    def call(self, name, path, interface, method, args, timeout):
        return self.bus.call_sync(name, path, interface, method, args, None, 0, int(timeout * 1000), None).unpack()

    def find_name(self):
        """The program's connection on the accessibility bus."""
        bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
        for name in self.call(*bus, "ListNames", None, 10)[0]:
            if name.startswith(":"):
                try:
                    if self.call(*bus, "GetConnectionUnixProcessID", self.GLib.Variant("(s)", (name,)), 10)[0] == \
                            self.pid:
                        return name
                except self.GLib.Error:
                    pass
        return None

    def run(self):
        args = self.GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount"))
        while not self.stopped.wait(0.25):
            if self.bus_name is None:
                self.bus_name = self.find_name()
                continue
            asked = time.monotonic()
            try:
                self.call(self.bus_name, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                          args, HELD)
            except self.GLib.Error as e:
                if "Timeout" in str(e) or "timed out" in str(e).lower():
                    if not self.s.x_search(PROGRESS, "--onlyvisible"):
                        self.held.append(asked)
                    # the late answer comes before the next question is asked
                    try:
                        self.call(self.bus_name, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties",
                                  "Get", args, 600)
                    except self.GLib.Error:
                        pass
                elif "ServiceUnknown" in str(e) or "NoReply" in str(e) or "Disconnected" in str(e):
                    return

    def stop(self):
        self.stopped.set()
        self.join(timeout=700)



def saved_files(s, root="/"):
    """The saved maps' files and the settings files, each with its
    content's hash, read below `root` (a program's /proc/PID/root: its own
    view of the folders)."""
    found = {}
    paths = [registry_file(s)]
    for folder, _, names in os.walk(refusals.work_folder(s)):
        paths += [os.path.join(folder, n) for n in names
                  if n == LOGIN or os.path.basename(folder) == "Savefiles" and n.endswith((".map", ".mpi", ".off"))]
    for path in paths:
        try:
            with open(os.path.join(root, path.lstrip("/")), "rb") as f:
                found[path] = hashlib.sha256(f.read()).hexdigest()
        except OSError as e:
            found[path] = errno.errorcode.get(e.errno, str(e.errno))
    return found


def whole_map(path):
    """True when a saved map's drawing reads whole (its records, outside
    the program)."""
    try:
        tambrin.map_items(path)
        return True
    except Exception:
        return False


def whole_file(path):
    """True when a saved map or a settings file reads whole: a map's
    records, a settings file's lines each a section, a setting, a comment
    or blank."""
    if path.endswith(".map"):
        return whole_map(path)
    try:
        with open(path, "rb") as f:
            text = f.read()
    except OSError:
        return False
    if path.endswith(".ini"):
        return text.endswith(b"\n") and all(re.match(rb"^\s*($|[;#]|\[.*\]\s*$|[^=]+=)", line)
                                           for line in text.splitlines())
    return bool(text) and (not path.endswith((".mpi", ".off")) or text.endswith(b"\n"))


def temporaries(s, root="/"):
    """The temporaries of a save left beside the saved maps."""
    left = []
    for folder, _, names in os.walk(os.path.join(root, refusals.work_folder(s).lstrip("/"))):
        left += [os.path.join(folder, n) for n in names if re.search(r"\.(map|mpi|off)\.tmp\w{6}$", n)]
    return left


# ---------------------------------------------------------------- a case

class Case:
    """One program under one refusal (the survey: under none): the program
    started in it, every box answered as it comes (with the button a
    command's road asks for, else its default: what Return presses), what
    it said of the refusal, and the checks of each command."""

    def __init__(self, s, refusal, program, survey):
        self.s = s
        self.refusal = refusal
        self.program = program
        self.survey = survey           # the survey's record; None while surveying
        self.steps = {}                # what this walk saw of each command, kept as the survey
        self.order = []
        self.app = None
        self.held = None
        self.window_program = False
        self.watch = None
        self.said = []                 # the messages that named the refusal
        self.waits = []                # the Progress windows' texts that said the program waits for it
        self.met = []                  # the commands during which the refusal was said
        self.logon_refused = False
        self.login_typed = False
        self.cancelled = False         # the user pressed Cancel in a Progress window, in this command
        self.cancel_said = False
        self.signalled = False
        self.current = "start"
        self.standing = s.expect_any(r"(?s)")
        self.answered = 0
        self.questions = []            # the boxes a command's road lets come, with the button each is answered with
        self.module_windows = {}       # the ZV host's module windows open, by their Window menu's item
        self.restarts = 0
        self.share = None              # the row's share of its family's commands (see share())
        self.restores = {}
        self.repeats = {}              # the boxes of each command, by their text: how often each came
        self.prepared = {}
        self.known = set()
        for step in (survey or {}).get("steps", {}).values():
            self.known.update(step.get("messages", []))
        s.watchers.append(self.poll)

    def what(self, command=None):
        name = self.refusal.id if self.refusal else "the survey"
        return f"{self.program.name} under {name}" + (f", {command}" if command else "")

    def key(self, what, command=None):
        """A fault key of known-faults.txt: the command's and what failed."""
        return f"{walker.slug(command or self.current)}:{what}"

    def check(self, condition, what, fault, command=None):
        """A check of the walk: with the fault listed, a failed check shows
        it and the walk goes on (with TAMBRIN_REFUSAL_GO_ON set, any failed
        check is printed and the walk goes on: every fault of an entry in
        one run, for its lines of known-faults.txt)."""
        key = self.key(fault, command)
        if not condition and os.environ.get("TAMBRIN_REFUSAL_GO_ON"):
            print(f"FAULT {key}: {self.what(command or self.current)}: {what}")
            self.s.faults.setdefault(key, "TAMBRIN_REFUSAL_GO_ON")
        self.s.check(condition, f"{self.what(command or self.current)}: {what}", fault=key, soft=True)

    # -- the program

    def start(self, program, *args, env=None, window=True, stdin=None):
        """The program started as a user starts it, under the refusal."""
        self.window_program = window
        argv = [members.program_path(program) or harness.bin_path(program), *args]
        if self.refusal is not None:
            argv = self.refusal.command(self.s, argv)
        if self.held is not None:
            self.held.stop()
            self.held = None
        self.app = self.s.start(*argv, name=program, env=env, stdin=stdin)
        if window:
            self.held = Held(self.s, self.app.pid)
            self.held.start()
        return self.app

    def running(self):
        return self.app is not None and self.app.proc is not None and self.app.proc.poll() is None

    # -- messages

    def message(self, text, source, known=None, program=None, question=False):
        """A message of the program (of `program`, a box's): one of the
        refusal must name what refuses and the cause; one of failure the
        survey did not see is the refusal's too, and so must name it."""
        step = self.steps.setdefault(self.current, new_step())
        step["messages"].append(normal(self.s, text))
        # the words of the message, not of the session's folder (named after the row)
        words = text.replace(self.s.root, "<session>")
        if program and program not in step["programs"]:
            step["programs"].append(program)
        if SUCCESS.search(words) and not FAILURE.search(words) and not question and \
                not (self.refusal and self.refusal.of_it(words)):
            step["success"].append(text)
        self.check(not text.startswith("Unhandled Exception"), f"{source} {text!r}", "unhandled")
        if self.refusal is None:
            return
        ours = self.refusal.of_it(words)
        unknown = FAILURE.search(words) and normal(self.s, text) not in (self.known if known is None else known)
        if self.cancelled:
            # the user's Cancel is no error: no box comes of it, and no line
            # but one that says it was cancelled (a box the command shows
            # in the survey too, as the walk answers its dialog, is not of it)
            said = re.search(r"cancel", words, re.I) and not FAILURE.search(words) and not self.cancel_said
            self.cancel_said = self.cancel_said or bool(said)
            surveyed = (self.survey or {}).get("steps", {}).get(self.current, {}).get("messages", [])
            self.check(source == "the log's line" and (said or not unknown) or
                       source != "the log's line" and normal(self.s, text) in surveyed,
                       f"the user's Cancel brought {source} "
                       f"{text!r}", "cancel-box")
            return
        if ours or unknown:
            self.check(self.refusal.names(self.s, text), f"{source} {text!r} does not name "
                       f"{self.refusal.resource(self.s) or 'the file'} and the cause", "unnamed")
            print(f"  {self.what(self.current)}: {source} {text!r}")
            self.said.append(text)


    def said_line(self, text, waits=False, shown=False):
        """A message of the refusal that is no box of the journal (a
        command's line, the Progress window's text: the program `waits`; a
        box of Qt's own dialogs, `shown`, whose words the caller checked)."""
        if waits:
            self.check(self.refusal.names(self.s, text), f"{text!r} does not name "
                       f"{self.refusal.resource(self.s)} and the cause", "unnamed")
            print(f"  {self.what(self.current)}: {text!r}")
            self.waits.append(text)
            return
        self.message(text, "the line", known=set() if shown else None)

    def poll(self):
        """Every wait's poll (a watcher of the session): judges and answers
        each box of the journal, and lets the refusal look at the program."""
        for box in self.standing.boxes[self.answered:]:
            self.answered += 1
            text = box["text"]
            repeats = self.repeats.setdefault(self.current, {})
            repeats[text] = repeats.get(text, 0) + 1
            if repeats[text] > REPEATS:
                # the same box again and again: the program is stopped here
                self.check(False, f"the box {text!r} came {repeats[text]} times", "box-loop")
                if self.app is not None and self.app.proc is not None and box["pid"] == self.app.pid:
                    harness.end(self.app.proc)
                box["answered"] = True
                continue
            print(f"  {self.what(self.current)}: box {box['caption']!r}: {text!r}")
            self.message(text, "the box", program=box.get("program"), question=box.get("type", 0) & 0xF != 0)
            button = None
            for question, answer in self.questions:
                if question.box is None and question.matches(box):
                    question.box, button = box, answer
                    break
            button = button or walker.default_button(box)
            # a command's box is printed, or shown where it has the desktop's dialogs
            # (the loader's, in its terminal, has no program of the session's)
            console = not self.window_program and (self.app is None or box["pid"] == self.app.pid) and \
                within(lambda: self.app is not None and any(r == "alert" for _, r, _ in windows_now(self.app)),
                       2) is None
            if not console:
                try:
                    self.s.answer_box(box, button)
                except Failure:
                    if self.running():
                        raise
            box["answered"] = True
        if self.refusal is not None:
            self.refusal.poll(self)

    def answer(self, text, button):
        """Lets a box of the command come (a question, the word that it
        worked), answered with `button` as it comes: its Expectation, which
        the standing one takes."""
        question = harness.Expectation(self.s, re.compile(text), None, None)
        self.questions.append((question, button))
        return question

    def done(self):
        """A command ended: the boxes its road let come may come no more."""
        self.questions = []

    def wait(self, condition, what, timeout=None, running=True):
        """condition()'s value once true, the boxes answered meanwhile; a
        window program that ends fails it (unless not `running`)."""
        def look():
            if running and self.app is not None and self.app.proc is not None and self.window_program:
                self.s.check_running(self.app)
            return condition()
        return wait_until(look, f"{self.what(self.current)}: {what}", timeout, session=self.s)

    def check_held(self):
        if self.held is not None:
            held, self.held.held = list(self.held.held), []
            self.check(not held, f"the window was held more than {HELD} s without the Progress window "
                       f"({len(held)} times)", "held")

    def end(self):
        if self.held is not None:
            self.held.stop()
            self.held = None
        if self.app is not None and self.app in self.s.apps:
            harness.end(self.app.proc)
            self.s.apps.remove(self.app)

    def close(self):
        self.end()
        self.s.forget(self.standing)
        if self.poll in self.s.watchers:
            self.s.watchers.remove(self.poll)
        if self.watch is not None:
            self.watch.close()


def new_step():
    return {"reads": [], "writes": [], "database": False, "messages": [], "success": [], "programs": [], "ended": False,
            "replaced": False, "closed": False, "offered": True, "typed": False, "seconds": 0.0}


# ---------------------------------------------------------------- a step of a walk

def step_id(s, text):
    """A command's id, the same in every session (the session's folder, in
    a recent map's item, left out)."""
    return text.replace(s.root, "<session>")


def walked(refusal, program, survey_step):
    """True when the refusal meets what the command touched in its survey
    (a command the survey does not know, or did not find offered, is
    walked)."""
    if survey_step is None or not survey_step.get("offered", True):
        return True
    return bool(set(refusal.meets) & kinds(survey_step))


# TAMBRIN_REFUSAL_SPREAD=whole walks every command a refusal meets under
# each of its rows; else a row of a family walks the commands whose results
# it refuses and its share of the others (each under one row of the family).
WHOLE = os.environ.get("TAMBRIN_REFUSAL_SPREAD") == "whole"


def chosen(case, id, known):
    """Whether the refusal's row walks the command: it meets what the
    command touched, and the command writes a result the row refuses (a
    database row: touches the database; its settings, its saves: reads or
    writes them), or falls to the row's share of the family's others."""
    refusal, program = case.refusal, case.program
    if refusal.by_survey and known is not None and program.road(id):
        return True  # the roads to the few commands that meet it
    if not walked(refusal, program, known):
        return False
    if (known is None or WHOLE or refusal.whole or program.whole or not refusal.family or
            essential(case, refusal, id, known)):
        return True
    return id in share(case)


def essential(case, refusal, id, known):
    """A command every row of its family walks: one that writes a result
    the row refuses; of the database rows, the program's roads (its start,
    the build, a report)."""
    if refusal.family == "folders":
        results = [p for p in known.get("writes", []) if not SCRATCH.search(p)]
        return any(refusal.refused(case.s, os.path.join(case.s.home, p)) for p in results)
    return refusal.family == "database" and case.program.road(id)


def share(case):
    """The row's share of its family's other commands: dealt out in the
    survey's order, one to each row in turn, so that each is walked under
    one row and each row walks some."""
    if case.share is None:
        refusal, program = case.refusal, case.program
        family = [r for r in REFUSALS if r.family == refusal.family and not r.whole and program.does(r.meets)]
        steps = case.survey["steps"]
        others = [id for id in dict.fromkeys(case.survey["order"])
                  if any(walked(r, program, steps[id]) and not essential(case, r, id, steps[id]) for r in family)]
        # fewer than the rows: each row walks them all
        case.share = {id for i, id in enumerate(others) if len(others) < len(family) or
                      family[i % len(family)] is refusal}
    return case.share


def step(case, id, run, always=False):
    """One command of a walk, run(): an Outcome of walker, or None.  Under
    a refusal it is walked when its survey says that it meets it (or
    `always`), and judged after it; in the survey, what it touched and
    said is kept.  None when it was not walked."""
    s, refusal = case.s, case.refusal
    known = (case.survey or {}).get("steps", {}).get(id)
    if refusal is not None and not always and not chosen(case, id, known):
        print(f"  {case.what(id)}: not walked: it touched nothing that the refusal refuses")
        return None
    case.current = id
    case.cancelled = case.cancel_said = False
    record = case.steps.setdefault(id, new_step())
    case.order.append(id)
    said, waits = len(case.said), len(case.waits)
    outside = refusals.Outside(s)
    pid = case.app.pid if case.running() else None
    kept = saved_files(s, f"/proc/{pid}/root" if pid else "/")
    kept_here = saved_files(s) if pid else kept
    lines = case.program.log_lines(case)
    started = time.monotonic()
    if refusal is not None:
        refusal.before(case)
    # the watch's moments after the table's own reads of the folders
    mark = case.watch.mark() if case.watch is not None else None
    outcome = run()
    if refusal is not None:
        refusal.after(case)
    events = case.watch.since(mark) if mark is not None else []
    s.check_boxes()
    for line in (case.program.log_lines(case) or [])[len(lines):] if lines is not None else []:
        case.message(line, "the log's line")
    record["seconds"] = round(time.monotonic() - started, 1)
    if isinstance(outcome, walker.Outcome):
        record["offered"] = outcome.offered
        record["typed"] = bool(outcome.typed)
        for text in outcome.alerts:
            case.message(text, "the box of Qt's")
    if mark is not None:
        reads, writes, used = touches(s, events, case.program.database_folder(s))
        record["reads"] = sorted(set(record["reads"]) | set(reads))
        record["writes"] = sorted(set(record["writes"]) | set(writes))
        record["database"] = record["database"] or used
    ended = case.window_program and case.app is not None and case.app.proc is not None and \
        case.app.proc.poll() is not None
    if ended:
        record["ended"] = True
    elif case.window_program and case.app is not None:
        record["replaced"] = record["replaced"] or not case.program.state_kept(case)
    print(f"{case.what(id)}: {record['seconds']} s" + ("" if record["offered"] else ", not offered") +
          (", the program ended" if ended else ""))
    if len(case.said) > said or len(case.waits) > waits or case.cancelled:
        case.met.append(id)
    if refusal is not None:
        # as the program sees the folders while it runs on, else as they are
        same = pid is not None and case.running() and case.app.pid == pid
        judge(case, id, known, record, kept if same or pid is None else kept_here,
              f"/proc/{pid}/root" if same else "/", ended, outcome)
    elif ended and case.app.proc.returncode != 0:
        case.check(False, f"the program ended ({exit_how(case.app)}):\n{case.app.output()[-1500:]}", "ended")
    new = sorted(outside.listing() - outside.before)
    case.check(not new, f"written outside the user's folders: {new}", "outside")
    case.check_held()
    case.done()
    if ended and case.app is not None:
        case.end()
    return outcome


def exit_how(app):
    code = app.proc.returncode
    return f"signal {-code}" if code < 0 else f"exit code {code}"


def judge(case, id, known, record, kept, root, ended, outcome):
    """The checks of a command under a refusal, after it."""
    s, refusal = case.s, case.refusal
    stopped = refusal.ends_programs and case.signalled
    # a program refused its logon ends on its own terms (the host given a
    # login in its environment says why and ends)
    refused_logon = case.logon_refused and ended and (case.app.proc.returncode or 0) > 0
    if ended and not stopped and not (known or {}).get("ended") and not refused_logon:
        case.check(False, f"the program ended ({exit_how(case.app)}):\n{case.app.output()[-1500:]}", "ended")
    # a write the refusal stops is not said to have worked
    if refusal.refuses_writes and not getattr(refusal, "partly", False) and known is not None:
        results = [p for p in known.get("writes", []) if not SCRATCH.search(p)]
        refused = [p for p in results if refusal.refused(s, os.path.join(s.home, p))]
        typed = record["typed"] and not refusal.refuses_folder
        for text in record["success"] if refused and not typed else []:
            # a file the message names that is there, whole, was written after all
            named = [n.rstrip(".,;:'\")") for n in re.findall(r"/[^\s'\"]+", text)]
            there = named and all(os.path.getsize(in_program(case, n)) > 0 for n in named
                                  if os.path.isfile(in_program(case, n))) and \
                any(os.path.isfile(in_program(case, n)) for n in named)
            case.check(there, f"said to have worked: {text!r}, where the refusal refuses {refused[0]}",
                       "said-worked")
        record["success"] = []
    # the saved maps and the settings files: as they were, or whole where
    # the refusal leaves their folder alone
    now = saved_files(s, root)
    for path in sorted(p for p in kept if now.get(p) != kept[p]):
        if case.login_typed and os.path.basename(path) == LOGIN:
            continue
        stem = os.path.splitext(path)[0]
        gone = now.get(path, "ENOENT") == "ENOENT"
        if gone and all(now.get(p, "ENOENT") == "ENOENT" for p in kept if os.path.splitext(p)[0] == stem):
            continue  # a saved map taken away whole (Delete Maps)
        how = "is gone" if gone else "holds another content"
        if refusal.refused(s, path) and refusal.refuses_folder:
            # a write that found room, or a folder that took it after all, wrote it whole
            case.check(not gone and whole_file(os.path.join(root, path.lstrip("/"))),
                       f"{path} {how}, not whole, where the refusal refuses its folder", "changed")
        elif path.endswith(".map") and not stopped:
            case.check(whole_map(os.path.join(root, path.lstrip("/"))), f"{path} {how} and does not read whole",
                       "changed")
        elif gone:
            case.check(False, f"{path} is gone, the rest of its map not", "changed")
    if stopped:
        judge_stopped(case, id)


def judge_stopped(case, id):
    """After a save stopped by a signal: the next start finds what the save
    left and says what it did; no temporary is left, the maps read whole."""
    s = case.s
    left = temporaries(s)
    print(f"  {case.what(id)}: stopped by the signal; left beside the maps: {left}")
    case.signalled = False
    case.end()
    said = len(case.said)
    case.program.restart(case)
    after = temporaries(s)
    case.check(not after, f"the next start leaves the temporaries {after}", "stopped-left")
    if left:
        case.check(len(case.said) > said, f"the next start says nothing of the stopped save's {left}",
                   "stopped-unsaid")
    for path in saved_files(s):
        if path.endswith(".map"):
            case.check(whole_map(path), f"{path} does not read whole after the stopped save", "stopped-damaged")


def in_program(case, path):
    """A path as the program sees it (below its own mounts)."""
    if not case.running():
        return path
    return os.path.join(f"/proc/{case.app.pid}/root", path.lstrip("/"))


# ---------------------------------------------------------------- window programs

class Scope:
    """A window of a program whose commands a walk takes: `prefix` before
    their ids, `window(case)` the window (where its menus and tool bars
    are), `shown(case)` true while it is up in the state its commands need,
    `restore(case)` brings that state back; `skip` the ids left to another
    scope."""

    def __init__(self, prefix, window, shown, restore, bar=None, skip=(), needed=True):
        self.needed = needed  # its commands are walked only while shown(): else in whatever state
        self.prefix = prefix
        self.window = window
        self.shown = shown
        self.restore = restore
        self.bar = bar
        self.skip = set(skip)
        self.only = None  # the ids walked, where not every command is


def user_files(s, first=()):
    """The user's files a file dialog may open: `first`, then those of the
    work folder."""
    found = [f for f in first if os.path.exists(f)]
    for top, _, names in os.walk(refusals.work_folder(s)):
        found += [os.path.join(top, n) for n in sorted(names) if os.path.join(top, n) not in found]
    return found


def make_walker(case, scope):
    s = case.s
    refusal = case.refusal

    def typed():
        if refusal is not None:
            refusal.during(case, case.current)
    w = walker.Walker(s, case.app, lambda: scope.window(case), refusals.user_folder(s),
                      files=lambda action: user_files(s, case.program.first_files(case, action)),
                      handlers=case.program.handlers(case), on_typed=typed,
                      on_quiet=lambda: refusal is not None and refusal.quiet(case))
    return w


RESTARTS = 3  # starts of a program again, after a command ended it, in one walk
RESTORES = 2  # failed attempts to bring a window's state back, in one walk


def ready(case, scope):
    """The program up (started again where a command ended it) and the
    scope's state brought back where a command left it: whether the
    scope's commands may be walked now."""
    while True:
        if not case.running():
            if case.restarts >= RESTARTS:
                return False
            case.restarts += 1
            case.program.restart(case)
            if not case.running():
                continue
        if scope.shown(case):
            return True
        if case.restores.get(scope.prefix, 0) >= RESTORES:
            return not scope.needed
        scope.restore(case)
        if not scope.shown(case):
            case.restores[scope.prefix] = case.restores.get(scope.prefix, 0) + 1
        if case.running() and (scope.shown(case) or not scope.needed and
                               case.restores.get(scope.prefix, 0) >= RESTORES):
            return scope.shown(case) or not scope.needed


def walk_scope(case, scope):
    """Every command of the scope's window as a step, in the survey's
    order: those that leave the window without what the others need, then
    those that end the window or the program, last."""
    s = case.s
    if not ready(case, scope):
        print(f"  {case.what(scope.prefix or 'the main window')}: not up: its commands are not walked")
        return
    try:
        window = scope.window(case)
        bar = scope.bar(case) if scope.bar else window.find("menu bar")
        commands = [c for c in walker.window_commands(s, window, bar) if c.id not in scope.skip and
                    (scope.only is None or step_id(s, scope.prefix + c.id) in scope.only)]
    except Failure:
        if case.running() and scope.shown(case):
            raise
        print(f"  {case.what(scope.prefix or 'the main window')}: gone while its commands were read")
        return
    survey = (case.survey or {}).get("steps", {})

    def rank(command):
        known = survey.get(step_id(s, scope.prefix + command.id), {})
        return 2 if known.get("ended") or known.get("closed") else 1 if known.get("replaced") else 0
    for command in sorted(commands, key=rank):
        id = step_id(s, scope.prefix + command.id)
        known = survey.get(id)
        if case.refusal is not None and not chosen(case, id, known):
            print(f"  {case.what(id)}: not walked: it touched nothing that the refusal refuses, or is another row's")
            continue
        if not ready(case, scope):
            print(f"  {case.what(id)}: the program or its window is not up again: the rest is not walked")
            return
        w = make_walker(case, scope)
        if isinstance(case.refusal, Stopped) and not (known or {}).get("typed"):
            w.on_chosen = lambda: case.refusal.during(case, id)
        before = scope_checks(case, scope, command)
        outcome = step(case, id, lambda: w.carry(command), always=True)
        if outcome is not None and case.running() and scope.shown(case):
            turn_back(case, scope, commands, before, command)
        if outcome is not None:
            case.steps[id]["closed"] = case.steps[id].get("closed") or not scope.shown(case)


def scope_checks(case, scope, command):
    if command.action is not None:
        return {}
    try:
        window = scope.window(case)
        return walker.checked_items(scope.bar(case) if scope.bar else window.find("menu bar"), window, command)
    except Exception:
        return {}


def turn_back(case, scope, commands, before, command):
    """A setting or mode the command turned, chosen again as it was: the
    command's own item again where it turned off, or turned on alone; the
    item of its menu checked before it, where that one turned off as the
    command's turned on (a group of choices)."""
    if command.id not in before:
        return
    now = scope_checks(case, scope, command)
    if now.get(command.id) == before[command.id]:
        return
    by_id = {c.id: c for c in commands}
    menu = command.id.rsplit(" > ", 1)[0] + " > " if command.source == "menu" else None
    group = [id for id in before if id != command.id and before[id] and not now.get(id, True) and id in by_id and
             (menu is None or id.startswith(menu))]
    back = by_id[group[0]] if now[command.id] and group else command
    step(case, step_id(case.s, scope.prefix + command.id) + " (turned back)",
         lambda: make_walker(case, scope).carry(back), always=True)


live = walker.live


def windows_now(app):
    """The program's windows that show, where it is on the accessibility
    bus now (a command of the desktop's, or none: no wait for it)."""
    if app.proc is not None and app.proc.poll() is not None:
        return []
    if app._acc is None:
        desktop = harness.atspi().Registry.getDesktop(0)
        for i in range(desktop.childCount):
            acc = desktop.getChildAtIndex(i)
            if acc is not None and acc.get_process_id() == app.pid:
                app._acc = acc
        if app._acc is None:
            return []
    return list(live(app.windows()))


def only_main(case):
    return all(role == "frame" for _, role, _ in live(case.app.windows()))


class Program:
    """A program of the table: its name, how it is started and walked, and
    what it declares of its work (checked: a program that says it does no
    work of a kind must touch nothing of that kind in its survey):
    `work_folder` (it keeps files in the work folder), `home` (it writes in
    the home folder), `database` ("uses" the database's files, "builds"
    new databases only, or "none": it loads no database client library),
    `settings` (it reads the settings files), `saves_maps` (it writes the
    saved maps)."""

    name = ""
    window = True
    surveyed = True  # its survey is an entry of its own (a console program's forms are surveyed in each entry)
    work_folder = True
    home = True
    database = "uses"
    settings = True
    saves_maps = False
    lease_map = False  # it reads the lease map's settings and its list of datasets
    report_server = False  # it asks the report server
    speaks_as = None  # its own name where another program's command starts it (that one's watch is no survey of it)
    locked_file = "tambrin.db"  # the database file whose lock it meets (the map data's)
    logs_on = True  # it logs on as it starts (a program handed a login opens the database later)
    whole = False  # each row walks every command it meets, not its share of the family's

    def prepare(self, s):
        """What the commands need, made without the refusal before it."""
        return {}

    def walk(self, case):
        raise NotImplementedError

    def restart(self, case):
        """The program started again after it ended, as a user starts it."""
        self.start(case)

    def road(self, id):
        """Whether a step is one of the program's roads (its start, a build,
        a report), which give its commands their state."""
        return id == "start"

    def started(self, case):
        """The program's start as the walk's first step: whether it is up,
        logged on."""
        step(case, "start", lambda: self.start(case), always=True)
        return not case.logon_refused and case.running()

    def start(self, case):
        raise NotImplementedError

    def log_lines(self, case):
        return None

    def state_kept(self, case):
        return True

    def first_files(self, case, action):
        return []

    def handlers(self, case):
        return {}

    def database_folder(self, s):
        return s.demo_folder()

    def does(self, kinds):
        """Whether the program declares work of one of the kinds."""
        declared = {WORK: self.work_folder, WORK_WRITE: self.work_folder, CACHE: self.work_folder,
                    HOME_WRITE: self.home, DATABASE: self.database != "none", DATABASE_USED: self.database == "uses",
                    SETTINGS: self.settings, "saved maps written": self.saves_maps, DATASET_LIST: self.lease_map,
                    LEASE_SETTINGS: self.lease_map, REPORT_SERVER: self.report_server}
        return any(declared.get(k, True) for k in kinds)

    def declared_none(self):
        """The kinds of work the program declares it does not do."""
        return [k for k in (WORK, HOME_WRITE, DATABASE, SETTINGS, "saved maps written", DATASET_LIST, LEASE_SETTINGS,
                            REPORT_SERVER) if not self.does([k])]


# ---------------------------------------------------------------- the map program

MAP_TITLE = re.compile(r"^TAMBRIN PC( - |$)")
MAP_SHOWN = re.compile(r"^TAMBRIN PC - \S+ - \S")  # the login, then the map's name
BUILD_ENDS = r"^(Ending Map Build|Map Build failed: |Cancelled Map Build)"
WELLS = "Wells"


def main_window(case):
    return case.app.main_window()


class MapProgram(Program):
    """TambrinNT as ./run.sh starts it, after a first start without the
    refusal (the first map built and saved, the login saved): its start,
    the README's first map (the area/block bar, a road of its own), every
    command of its main window's menus and tool bars with that map shown
    (the saved map opened again where a command left none), a pick of a
    well and every command of the "Wells" report window it opens."""

    name = "TambrinNT"
    saves_maps = True
    report_server = True  # its report windows' PDF reports

    def prepare(self, s):
        tnt = s.start_tambrin()
        frame, corners, start = tambrin.build_first_map(s, tnt)
        path = tambrin.saved_map(s, frame, start)
        harness.end(tnt.proc)
        s.apps.remove(tnt)
        # another saved map of the user's, for a command that takes one away
        spare = os.path.join(os.path.dirname(path), "SPARE.map")
        for kind in (".map", ".mpi"):
            shutil.copy2(path[:-4] + kind, spare[:-4] + kind)
        south, north, west, east = tambrin.lat_lon_box(corners)
        (lat, lon), = s.sqlite(
            "SELECT l.surf_lat, l.surf_long FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l "
            f"WHERE h.refnum = l.refnum AND l.surf_lat BETWEEN {south} AND {north} "
            f"AND l.surf_long BETWEEN {west} AND {east} ORDER BY h.well_id LIMIT 1")
        return {"map": path, "spare": spare, "well": (float(lat), float(lon), corners["projection"])}

    def start(self, case):
        map_start(case)

    def walk(self, case):
        if not self.started(case):
            return
        step(case, "build", lambda: map_build(case), always=True)
        main = Scope("", main_window, map_shown, open_saved_map, needed=False)
        walk_scope(case, main)
        if not ready(case, main):
            return
        step(case, "report", lambda: map_report(case))
        report = Scope(f"{WELLS} window: ", wells_window, lambda c: wells_window(c) is not None, report_again)
        if report.shown(case):
            walk_scope(case, report)
            close_wells(case)

    def road(self, id):
        return id in ("start", "build", "report", "report (again)", "the saved map opened again")

    def log_lines(self, case):
        if not case.running():
            return None
        try:
            frame = case.app.main_window()
            return tambrin.log_lines(frame)
        except Exception:
            return None

    def state_kept(self, case):
        return map_shown(case)

    def first_files(self, case, action):
        """The map saved at the first start for a dialog that opens, its
        spare copy for one that does anything else with a map (Delete)."""
        saved = case.prepared.get("map" if action == "Open" else "spare")
        return [saved, saved[:-4] + ".mpi"] if saved else []

    def handlers(self, case):
        return {"Quick Offshore Map Builder": builder_ok, "Print / Preview Dialog": builder_ok}


def builder_ok(walk, dialog, outcome, tries):
    """The builder's and the print preview's OK, as the README's first map."""
    return tries == 0 and walk.press(dialog, "OK")


def map_shown(case):
    try:
        return case.running() and MAP_SHOWN.search(case.app.main_window().name) is not None
    except Exception:
        return False


def open_saved_map(case):
    """File > Open... of the map saved at the first start: the state the
    commands need (a command may have left no map, or another)."""
    scope = Scope("", main_window, map_shown, lambda c: None)
    step(case, "the saved map opened again",
         lambda: make_walker(case, scope).carry(walker.Command("menu", ["File", "Open..."])), always=True)


def map_start(case):
    """TambrinNT as ./run.sh starts it: the login saved by an earlier start
    is tried first, the dialog's password typed when it asks.  Up: the main
    window with its log; or, where the refusal refuses the logon, the
    dialog back after the refusal's box."""
    tnt = case.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
    tnt.main_title = MAP_TITLE
    typed = []

    def up():
        if tnt.proc.poll() is not None:
            return "ended"
        windows = list(live(tnt.windows()))
        if any(role == "alert" for _, role, _ in windows):
            return None  # a box first, which the case answers
        for w, role, title in windows:
            if role == "frame" and MAP_TITLE.search(title) and w.find_now("list") is not None:
                return "up"
            password = w.find_now("password text") if role == "dialog" else None
            if password is None:
                continue
            if typed and len(case.said) > typed[-1]:
                return "refused"
            if not password.text:  # asked, or the typing went to a box shown over the dialog
                password.type("tambrin")
                w.find("push button", "OK").click()
                typed.append(len(case.said))
        return None
    state = case.wait(up, "the main window up, or its logon refused", running=False)
    case.logon_refused = state == "refused"
    # a login typed in the dialog is saved once it logged on
    case.login_typed = case.login_typed or state == "up" and bool(typed)
    if state == "up":
        tambrin.take_pointer(case.s, tnt)


def map_build(case):
    """The README's first map: the Gulf of Mexico template, 17709 ALL on
    the area/block bar, Run, OK in the builder; it ends when the log says
    how the build ended and the builder's windows are gone, or when the
    refusal is said before the builder opens (the work folder unset)."""
    tnt = case.app
    frame = main_window(case)
    frame.find("push button", description="Gulf of Mexico").click()
    bar = frame.find("tool bar", "Area/Block")
    area, block = bar.find_all("text")[:2]
    area.type("17709")
    block.type("ALL")
    case.wait(lambda: area.text == "17709" and block.text == "ALL", "the area and block typed")
    if case.cancelled:
        # the Cancel fell on the bar's list fill while the area was typed:
        # the user's step ends there, and a Run after it would be a new one
        print(f"  {case.what('build')}: cancelled while the area was typed")
        return
    start, said = len(tambrin.log_lines(frame)), len(case.said)
    bar.find("push button", "").click()  # Run

    def builder_or_refused():
        if len(case.said) > said:
            return "refused"
        return next((w for w, _, name in live(tnt.windows()) if name == "Quick Offshore Map Builder"), None)
    builder = case.wait(builder_or_refused, "the map builder, or the build refused")
    if builder == "refused":
        print(f"  {case.what('build')}: refused before the map builder")
        return
    # the map saved before is kept
    case.answer(r'^A map named "EUGENE_ISLAND" is already saved in .*\nDo you want to replace it\?', "No")
    builder.find("push button", "OK").click()

    def ended():
        line = next((l for l in tambrin.log_lines(frame)[start:] if re.match(BUILD_ENDS, l)), None)
        return line if line and only_main(case) else None
    line = case.wait(ended, "the log line that ends the build", timeout=300)
    print(f"  {case.what('build')}: {line}")
    case.check(not line.startswith("Cancelled") or case.cancelled, f"the log says {line!r}: nobody cancelled",
               "cancelled")


def map_report(case):
    """Map > Pick One and a click on a well of the first map: the "Wells"
    report window with its rows."""
    frame = main_window(case)
    if not map_shown(case):
        print(f"  {case.what('report')}: no map to pick a well on")
        return None
    lat, lon, projection = case.prepared["well"]
    view = tambrin.MapView(case.s, frame)
    pick = frame.find("check box", description="Pick One")
    if not pick.checked:
        pick.click()
    case.s.click(*view.screen_of_lat_lon(lat, lon, projection))

    def rows():
        report = wells_window(case)
        grid = tambrin.report_grid(report) if report else None
        return grid is not None and tambrin.table_rows(grid)[1] or len(case.said) > said
    said = len(case.said)
    # a map the refusal left without its drawing has no well under the click
    if within(rows, 60, session=case.s) is None:
        print(f"  {case.what('report')}: the pick opened no report")
    return None


def report_again(case):
    """The Wells report window again (a command closed it)."""
    if not map_shown(case):
        open_saved_map(case)
    step(case, "report (again)", lambda: map_report(case), always=True)


def wells_window(case):
    if not case.running():
        return None
    return next((w for w, role, name in live(case.app.windows()) if role == "frame" and name == WELLS), None)


def close_wells(case):
    if wells_window(case) is not None:
        tambrin.close_by_x(case.s, WELLS)
        within(lambda: wells_window(case) is None, 10, session=case.s)


# ---------------------------------------------------------------- the ZV host

HOST_TITLE = re.compile(r"^ZV\b")
SHARES = 3  # the host's entries, among which its modules are dealt


def host_window(case):
    return case.app.main_window()


def host_bar(case):
    return tambrin.host_menu_bar(host_window(case))


class Host(Program):
    """The ZV host as ./run.sh ZVHost starts it, share `share` of SHARES:
    the modules of its Window menu dealt out among the shares by their
    place there (a module added to the menu is walked by one of them).
    Each module of the share opened from the Window menu and every command
    of the menus the host's bar shows for it and of its window's tool bars
    walked (the host's own commands, File > Exit last, by the first
    share)."""

    work_folder = True
    lease_map = True
    report_server = True

    def __init__(self, share):
        self.share = share
        self.name = f"ZVHost.{share}"

    def prepare(self, s):
        tambrin.lease_color_map_made(s)
        return {}

    def start(self, case):
        host_start(case)

    def walk(self, case):
        if not self.started(case):
            return
        own = walker.menu_commands(case.s, host_bar(case))
        modules = [c for c in own if c.path[0] == "Window"]
        mine = [m for i, m in enumerate(modules) if i % SHARES == self.share - 1]
        print(f"  {case.what()}: the Window menu's modules {[m.path[-1] for m in modules]}; this share's "
              f"{[m.path[-1] for m in mine]}")
        for module in mine:
            title = module.path[-1]
            scope = Scope(f"{title}: ", lambda c, t=title: module_window(c, t),
                          lambda c, t=title: module_window(c, t) is not None,
                          lambda c, m=module, t=title: step(c, f"Window > {t} (again)", lambda: open_module(c, m),
                                                            always=True),
                          bar=host_bar, skip={c.id for c in own})
            step(case, f"Window > {title}", lambda m=module: open_module(case, m), always=True)
            road = MODULE_ROADS.get(title)
            if road is not None and scope.shown(case):
                # the module's road: its commands then have a map, a post, a report to work on
                id = f"{title}: {road.__doc__.split(':')[0].strip()}"
                command = walker.Command("road", [id], action=lambda r=road, t=title: r(case, module_window(case, t)))
                step(case, id, lambda c=command: make_walker(case, scope).carry(c))
            walk_scope(case, scope)
            close_module(case, title)
        if self.share == 1:
            walk_scope(case, Scope("", host_window, lambda c: c.running(), lambda c: None, bar=host_bar,
                                   skip={c.id for c in modules}))

    def handlers(self, case):
        return {}

    def road(self, id):
        # the start, a module's window opened, a module's own road ("Map: its build")
        return id == "start" or id.startswith("Window > ") or ": " in id and " > " not in id and " bar: " not in id


def host_start(case):
    """The ZV host as ./run.sh ZVHost starts it, TAMBRIN_LOGIN set: up with
    its main window, or (its logon refused) ended after saying why."""
    zv = case.start("ZVHost", "--logon", "TAMBRIN@DEMO", env={"TAMBRIN_LOGIN": tambrin.LOGIN})
    zv.main_title = HOST_TITLE

    def up():
        if zv.proc.poll() is not None:
            return "ended"
        try:
            return "up" if any(role == "frame" and HOST_TITLE.search(name) for _, role, name in live(zv.windows())) \
                else None
        except Failure:
            if zv.proc.poll() is None:
                raise
            return "ended"
    state = case.wait(up, "the host up, or ended", running=False)
    if state == "ended":
        command_lines(case, zv)
        case.logon_refused = True


def module_window(case, title):
    """The module's window in the host's workspace, while it is open."""
    window = case.module_windows.get(title)
    if window is None or not case.running():
        return None
    try:
        return window if any(window_same(w, window) for w in tambrin.document_windows(host_window(case))) else None
    except Exception:
        return None


def window_same(a, b):
    try:
        return a.acc == b.acc
    except Exception:
        return False


def open_module(case, module):
    """The Window menu's item of the module: its window, in front."""
    title = module.path[-1]
    before = tambrin.document_windows(host_window(case))
    outcome = make_walker(case, Scope("", host_window, lambda c: True, lambda c: None, bar=host_bar)).carry(module)
    if case.running():
        new = [w for w in tambrin.document_windows(host_window(case))
               if not any(window_same(w, b) for b in before)]
        if new:
            case.module_windows[title] = new[-1]
    return outcome


def close_module(case, title):
    """The module's window closed, where its commands left it open."""
    window = module_window(case, title)
    case.module_windows.pop(title, None)
    if window is None:
        return
    walk = make_walker(case, Scope("", host_window, lambda c: True, lambda c: None, bar=host_bar))
    try:
        walk.focus(host_window(case))
        case.s.key("ctrl+F4")
        within(lambda: not any(window_same(w, window) for w in tambrin.document_windows(host_window(case))), 10,
               session=case.s)
    except Failure:
        if case.running():
            raise


def area_block_build(case, window):
    """The area/block bar's build: 17709 and block 25, then its Map
    button (the 3-D map's green arrow)."""
    bar = window.find("tool bar", "Area/Block")
    area, block = bar.find_all("text")[:2]
    area.type("17709")
    block.type("25")
    case.wait(lambda: area.text and block.text == "25", "the area and block typed")
    button = bar.find_now("push button", "Map") or bar.find("push button", "")
    button.click()


def lease_post(case, window):
    """The Color Lease Map's post: lease G04806 of Eugene Island block 25,
    every status, Report > Run... (No to going back: the lease map
    stays)."""
    for label, text, index in (("MMS code/Block", "EI", 0), ("MMS code/Block", "25", 1), ("Lease Status", "", 0),
                               ("Lease Number", "G04806", 0)):
        tambrin.fill(case.s, window, label, text, index)
    case.answer(r"^Do you want to go back to lease select GUI to add next qualifier\?", "No")
    case.app.menu("Report", "Run...", window=window)


def lease_search(case, window):
    """Detail Selections' search: the leases of Eugene Island block 25 of
    every status, Run."""
    tambrin.field(window, "MMS code/Block").type("17709")
    tambrin.field(window, "MMS code/Block", 1).type("25")
    if within(lambda: window.find_now("label", "Areacode/Block"), 30, session=case.s) is None:
        # the search form's lists not filled: their query refused or cancelled
        case.check(False, "Detail Selections' search form shows no Areacode/Block list", "no-form")
        return
    tambrin.fill(case.s, window, "Lease Status", "")
    window.find("push button", "Run").click()


# The roads of a module window that give its commands a map or a report to
# work on, by the Window menu's item (a module without one is walked as it
# opens).
MODULE_ROADS = {"3D Map": area_block_build, "Map": area_block_build, "Color Lease Map": lease_post,
                "Detail Selections": lease_search}


def messages_of(output, program):
    """A program's output as its messages: a line that begins with the
    program's name ("kvreg: ...") and the lines after it that do not; else
    each line alone."""
    lines = [l for l in output.splitlines() if l.strip()]
    prefix = os.path.basename(program) + ":"
    if not any(l.startswith(prefix) for l in lines):
        return lines
    found = []
    for line in lines:
        if line.startswith(prefix) or not found:
            found.append(line)
        else:
            found[-1] += "\n" + line
    return found


def command_lines(case, app):
    """A command's messages of the refusal and of failure (its output),
    judged as the boxes are; no crash."""
    output = app.output()
    if case.refusal is not None:
        for message in messages_of(output, app.name):
            words = message.replace(case.s.root, "<session>")
            if case.refusal.of_it(words) or FAILURE.search(words):
                case.message(message, "the line")
    case.check(not re.search(r"terminate called|Segmentation fault|Unhandled Exception", output),
               f"{output[-1500:]}", "crashed")


# ---------------------------------------------------------------- the block selection, the spreadsheet loader

class BlockMap(Program):
    """tambrin_blockmap as the lease-map window starts it while another is
    up: the login and the registry's folders on its standard input, beside
    the other window; every command of its window's menus and tool bars;
    its close ends it."""

    name = "tambrin_blockmap"
    settings = False
    logs_on = False
    # a few commands read the database, none of them a road: dealt out, a
    # row's share may hold none of them
    whole = True

    def start(self, case):
        fields = ["TAMBRIN", "tambrin", "DEMO", "TAMBRIN", "", "SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR",
                  "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"]
        app = case.start("tambrin_blockmap", "--beside", "0,0,640,512", stdin=b"".join(f.encode() + b"\0"
                                                                                       for f in fields))
        app.main_title = tambrin.BLOCK_TITLE

        def up():
            if app.proc.poll() is not None:
                return "ended"
            return "up" if any(name == tambrin.BLOCK_TITLE for _, _, name in live(app.windows())) else None
        if case.wait(up, "the block selection's window up, or ended", running=False) == "ended":
            command_lines(case, app)
            case.logon_refused = True

    def walk(self, case):
        if not self.started(case):
            return
        walk_scope(case, Scope("", lambda c: c.app.main_window(), lambda c: c.running(), lambda c: None))


class Spreadsheet(MapProgram):
    """scrviewExcl as the report windows start it: TambrinNT's road to its
    "Wells" window (start, the first map, a pick of a well), then each
    command of that window whose survey (the map program's) saw the
    spreadsheet loader show a message; the refusal is met when the loader
    says it."""

    name = "scrviewExcl"
    database = "none"
    saves_maps = False
    speaks_as = "scrviewExcl"

    def walk(self, case):
        if not self.started(case):
            return
        step(case, "build", lambda: map_build(case), always=True)
        step(case, "report", lambda: map_report(case), always=True)
        ours = load_survey(MAP.name) or {"steps": {}}
        starts = {id for id, known in ours["steps"].items() if id.startswith(f"{WELLS} window: ")
                  and self.name in known.get("programs", [])}
        case.check(starts, f"no command of the map program's {WELLS} window started {self.name} in its survey",
                   "no-start", command="report")
        report = Scope(f"{WELLS} window: ", wells_window, lambda c: wells_window(c) is not None, report_again)
        if report.shown(case):
            report.only = starts
            walk_scope(case, report)


# ---------------------------------------------------------------- console programs

def tokens(text):
    return re.findall(r"<[^>]+>|\[|\]|[^\s\[\]]+", text)


def fill_form(form, values, flags=()):
    """A --help form's command line: each word as it stands, each
    placeholder (<name>, NAME) given its value (by the option before it and
    the placeholder, or the placeholder alone), an optional group [...]
    given when each of its placeholders has a value (a group of no
    placeholder, a flag, where `flags` names it); the placeholders left
    without a value, where a word outside a group has none."""
    def group(words):
        line, lacking, i, previous = [], [], 0, None
        while i < len(words):
            word = words[i]
            if word == "[":
                depth, j = 1, i + 1
                while j < len(words) and depth:
                    depth += {"[": 1, "]": -1}.get(words[j], 0)
                    j += 1
                inner, inner_missing, holders = group(words[i + 1:j - 1])
                if holders and not inner_missing or not holders and " ".join(words[i + 1:j - 1]) in flags:
                    line += inner
                i, previous = j, None
                continue
            if re.fullmatch(r"<[^>]+>|[A-Z][A-Z_]*", word):
                value = values.get(f"{previous} {word}", values.get(word))
                if value is None:
                    lacking.append(word)
                else:
                    line.append(value)
            else:
                line.append(word)
                previous = word
            i += 1
        holders = any(re.fullmatch(r"<[^>]+>|[A-Z][A-Z_]*", w) for w in words)
        return line, lacking, holders
    line, missing, _ = group(tokens(" ".join(form)))
    return line, missing


class Console(Program):
    """A console program: each form of its --help run as a user runs it
    (`values` for its placeholders, a function of the case; `stdin` what
    it reads), first under the refusal, then without it (the survey of the
    form: what it touched, what it says).  A form whose placeholder has no
    value here fails the table: a command added to --help is walked once it
    is given one."""

    window = False
    surveyed = False
    env = {}
    flags = ()
    stdin = None
    help = "--help"

    def __init__(self, name, **properties):
        self.name = name
        for key, value in properties.items():
            setattr(self, key, value)

    def values(self, case, form):
        return {}

    def forms(self, case):
        r = subprocess.run([members.program_path(self.name), self.help], env=dict(case.s.env, **self.env),
                           capture_output=True, text=True, timeout=60, cwd=case.s.cwd)
        forms = members.usage_forms(r.stdout + r.stderr, self.name)
        case.check(forms, f"{self.name} {self.help} names no command:\n{r.stdout}{r.stderr}", "help", command="help")
        return forms

    def walk(self, case):
        for form in self.forms(case):
            id = " ".join(form)
            argv, missing = fill_form(form, self.values(case, form), self.flags)
            case.check(not missing, f"the table gives no value for {missing} of the form {id!r} of "
                       f"{self.name} {self.help}", "no-value", command=id)
            if missing:
                continue
            runs = []
            said = len(case.said)
            step(case, id, lambda a=argv: runs.append(self.run(case, a)), always=True)
            if case.refusal is None:
                continue
            # the user's Cancel of its wait ends it, with nothing more to say
            cancelled = case.cancelled
            boxes = case.said[said:]
            survey_console(case, id, lambda a=argv: runs.append(self.run(case, a)))
            (code, output), (alone, _) = runs
            # a command that fails under the refusal, where it works without
            # it, says why (on a line, or in a box of the desktop's)
            lines = [l for l in output.splitlines() + boxes if case.refusal.names(case.s, l)]
            case.check(code == alone or code == 0 or lines or cancelled, f"ended with {code} (without the refusal "
                       f"{alone}) and no line names {case.refusal.resource(case.s) or 'the file'} and the cause:\n"
                       f"{output[-1500:]}", "unnamed", command=id)

    def run(self, case, argv):
        """The command run to its end: its exit code and output."""
        app = case.start(self.name, *argv, env=dict(self.env), window=False,
                         stdin=self.stdin.encode() if self.stdin else None)

        def ended():
            if app.proc.poll() is not None:
                return True
            # a dialog a command of the desktop's shows (a login it asks for)
            # is cancelled, as the user who runs the command does; its
            # Progress window is the refusal's to answer
            try:
                for w, role, title in windows_now(app):
                    if role == "dialog" and title != PROGRESS and w.find_now("push button", "Cancel") is not None:
                        w.find("push button", "Cancel").click()
            except Exception:
                pass
            return False
        case.wait(ended, f"{self.name} to end", timeout=300)
        code, output = app.proc.returncode, app.output()
        print(f"  {case.what(case.current)}: ended with {code}")
        case.check(code >= 0, f"ended by signal {-code}:\n{output[-1500:]}", "crashed")
        command_lines(case, app)
        case.end()
        return code, output


def survey_console(case, id, run):
    """A console command once more without the refusal, watched: the
    survey of the form (its declarations checked on it)."""
    s, refusal = case.s, case.refusal
    refusal.undo(s)
    case.refusal = None
    try:
        step(case, id + " (without the refusal)", run, always=True)
    finally:
        case.refusal = refusal
        refusal.make(s)
    for key in ("reads", "writes", "database"):
        case.steps[id][key] = case.steps[id + " (without the refusal)"][key]


class Registry(Console):
    """kvreg: the registry's values of a key of its own."""

    def values(self, case, form):
        return {"KEY": "SOFTWARE\\KORVANE\\WALKED", "NAME": "VALUE_NAME", "VALUE": "a value"}


class OracleAdmin(Console):
    """kvoraadm on the session's Oracle home: a folder service of its own
    in the user's folder, a server service at an address where no server
    answers, a user of its own on the demo service (whose users are in the
    service's system file)."""

    stdin = "walker-password\n"
    locked_file = "system.db"

    def values(self, case, form):
        """A service of a folder of its own for the forms of a folder, one
        of a server for those of a server's address."""
        s = case.s
        server = "<host>" in form or "remove-service" in form
        # a service's folder is made in a folder that is there
        os.makedirs(refusals.user_folder(s), exist_ok=True)
        return {"--home <oracle home>": os.path.dirname(s.demo_folder()), "<name>": "WALKS" if server else "WALKF",
                "<folder>": os.path.join(refusals.user_folder(s), "walked-service"), "<host>": "127.0.0.1",
                "<port>": "9", "<database>": "walked", "<service>": "DEMO", "<user>": "WALKER"}


class DemoBuilder(Console):
    """tambrin_demodb: a small demo database of a service of its own in the
    session's Oracle home (no server)."""

    database = "builds"
    work_folder = False
    home = False  # it writes in the Oracle home it is given
    settings = False
    flags = ("--quiet",)
    SERVICE = "WALKED"

    def values(self, case, form):
        return {"--oracle-home DIR": os.path.dirname(case.s.demo_folder()), "--service NAME": self.SERVICE,
                "--wells N": "20", "--blocks N": "40"}

    def run(self, case, argv):
        # a service of its own each run: an existing service is never replaced
        self.runs = getattr(self, "runs", 0) + 1
        return super().run(case, [f"{self.SERVICE}{self.runs}" if a == self.SERVICE else a for a in argv])

    def database_folder(self, s):
        return os.path.dirname(s.demo_folder())


class LeaseColorMapMaker(Console):
    """tambrin_leasecolormap into a folder of the work folder, the login in
    its environment as ./run.sh ZVHost gives it."""

    env = {"TAMBRIN_LOGIN": tambrin.LOGIN}

    def values(self, case, form):
        folder = os.path.join(refusals.user_folder(case.s), "leasecolormap")
        os.makedirs(folder, exist_ok=True)
        return {"--folder DIR": folder}


class Screenshot(Console):
    """tambrin_screenshot: the README's pictures into a folder of the work
    folder, from a home folder of the session's: the build's folders, with
    the session's copy of the demo database as its Oracle home (the program
    keeps a work folder and a registry of its own, in a temporary folder)."""

    work_folder = False
    settings = False

    def product_home(self, s):
        home = os.path.join(s.root, "product-home")
        if not os.path.isdir(home):
            os.makedirs(home)
            for name in os.listdir(harness.BINARY_DIR):
                source = os.path.dirname(s.demo_folder()) if name == "oracle" else os.path.join(harness.BINARY_DIR,
                                                                                             name)
                os.symlink(source, os.path.join(home, name))
        return home

    def values(self, case, form):
        s = case.s
        folder = os.path.join(refusals.user_folder(s), "pictures")
        os.makedirs(folder, exist_ok=True)
        return {"--home DIR": self.product_home(s), "--output-dir DIR": folder, "--area CODE": "17709",
                "--block N": "ALL"}


def loads_folder(s):
    """The folder of the user's the loader is run in, where its logs go (the
    current folder, as the README says)."""
    return os.path.join(s.home, "loads")


class Loader(Program):
    """The console loader in a terminal, as ./run.sh XuDbmgr starts it:
    the logon typed, then each entry of its main menu (the menu it shows)
    walked in turn (in a terminal without a display, as over ssh: its file
    questions read the names typed), each question answered as a user with
    the loader's sample files answers it: its default (Enter), a dataset of its own, a
    sample file whose name has a word of the question, Yes at "Return to
    main menu"; a question that none of these answers ends the entry (the
    loader stopped with Ctrl-C, and started again for the next)."""

    name = "XuDbmgr"
    window = False
    work_folder = False
    SAMPLES = os.path.join(harness.SOURCE_DIR, "XuDbmgr", "tests", "data")
    MENU = r"Enter Selection : \[ *\d+ *\]"
    ENDED = r"\[the loader ended with (-?\d+)\]"

    def prepare(self, s):
        os.makedirs(loads_folder(s), exist_ok=True)
        return {}

    def walk(self, case):
        entries = step(case, "start", lambda: self.start(case), always=True)
        if case.logon_refused or not entries:
            self.close(case)
            return
        for number, entry in entries:
            id = f"{number}. {entry}"
            # an entry whose survey touched nothing the refusal refuses is not walked (its start met it)
            known = (case.survey or {}).get("steps", {}).get(id)
            if case.refusal is not None and not walked(case.refusal, self, known):
                print(f"  {case.what(id)}: not walked: it touched nothing that the refusal refuses")
                continue
            if case.terminal is None:
                if not self.start(case):
                    return
            step(case, id, lambda n=number, e=entry: self.entry(case, n, e), always=True)
        self.close(case)

    def close(self, case):
        if getattr(case, "terminal", None) is not None:
            case.terminal.close()
            case.terminal = None

    def start(self, case):
        """The logon: the main menu's entries [(number, text)], or None where
        the refusal refuses it."""
        self.close(case)
        # a terminal without a display (ssh's): the file questions read the
        # names typed, and open no file window
        argv = ["env", "-u", "DISPLAY", harness.bin_path("XuDbmgr")]
        if case.refusal is not None:
            argv = case.refusal.command(case.s, argv)
        case.window_program = False
        term = Terminal(case.s, argv, loads_folder(case.s), name=f"loader-{len(case.order)}")
        case.terminal = term
        seen = term.answer([(r"Enter ORACLE username : \[ *TAMBRIN *\]", ""), (r"Enter ORACLE password :", "tambrin"),
                            (r"Please enter your Host String \[ *PRODUCTION *\]", "")])
        done = self.MENU + r"|Enter ORACLE username : \[|" + self.ENDED
        screen = self.watch_terminal(case, term, done, seen, timeout=180)
        menu = screen[seen:]
        case.check(not re.search(r"the refusal (did not happen|was not made)", menu), menu[-1500:], "not-made")
        self.judge(case, menu)
        if not re.search(self.MENU, menu):
            case.logon_refused = True
            return None
        entries = re.findall(r"^\s*(\d+)\.\s+(.*?)\s*$", menu, re.M)
        return [(n, e) for n, e in entries if not re.match(r"EXIT\b", e)]

    def watch_terminal(self, case, term, pattern, seen, timeout=120):
        """The screen once `pattern` shows after `seen`, the refusal's poll
        given the screen meanwhile (a lock let go once the loader waits)."""
        rx = re.compile(pattern)

        def look():
            screen = term.screen()
            case.screen = screen[seen:]
            return screen if rx.search(screen[seen:]) else None
        return case.wait(look, f"the loader to show {pattern!r}", timeout=timeout)

    def question(self, case, term, seen):
        """The screen once the loader waits for an answer: something new
        after `seen`, then the screen still for a second (two where its last
        line looks no question), or the loader ended."""
        last = [None, time.monotonic()]

        def asks():
            screen = term.screen()
            case.screen = screen[seen:]
            if re.search(self.ENDED, screen[seen:]):
                return screen
            if screen != last[0]:
                last[0], last[1] = screen, time.monotonic()
                return None
            lines = [l for l in screen[seen:].splitlines() if l.strip()]
            wait = 1.0 if lines and re.search(r"[:?\]]\s*$|\b(name|file)\s*$", lines[-1], re.I) else 15.0
            return screen if lines and time.monotonic() - last[1] >= wait else None
        return case.wait(asks, "the loader's next question", timeout=300)

    def judge(self, case, text):
        """The loader's messages of what it showed (a message: lines one
        after the other, up to a blank line; the loader's error line and
        its own words on it are one), each judged as the boxes are."""
        for message in re.split(r"\n\s*\n", text):
            message = "\n".join(l.strip() for l in message.splitlines() if l.strip())
            words = message.replace(case.s.root, "<session>")
            if message and case.refusal is not None and (case.refusal.of_it(words) or FAILURE.search(words)):
                case.message(message, "the loader's message")
        case.check(not re.search(r"Segmentation fault|terminate called|core dumped", text), text[-1500:], "crashed")

    def answer_for(self, question, entry, before=""):
        """A user's answer to the loader's question (`before`: what it
        showed since the last answer)."""
        if re.search(r"\[\s*\S[^\]]*\]\s*:?\s*$", question):
            return ""
        if re.search(r"DATASET", question, re.I):
            return "WALKED"
        if re.search(r"^\s*1\s*[-.)]\s+\S", before, re.M):
            return "1"  # the first of the options it lists
        count = re.search(r"\b(one|two|three|four|five|six)\s+character", question, re.I)
        if count:
            return "WALKED"[:["one", "two", "three", "four", "five", "six"].index(count.group(1).lower()) + 1]
        if re.search(r"output file", question, re.I):
            return os.path.join(refusals.user_folder(self.case.s), "walked-output.txt")
        if re.search(r"\bname\b", question, re.I) and not re.search(r"\bfile\b", question, re.I):
            return "WALKED"
        if re.search(r"\bfile\b", question, re.I):
            words = {w.lower() for w in re.findall(r"[A-Za-z]{3,}", question + " " + entry)}
            for name in sorted(os.listdir(self.SAMPLES)):
                if name.split("_")[0].lower() in words and not re.search(r"bad|short|odd|unknown|latin", name):
                    return os.path.join(self.SAMPLES, name)
        return None

    def entry(self, case, number, text):
        """One entry of the main menu, its questions answered until it is
        back at the main menu, or stopped."""
        term = case.terminal
        seen = len(term.screen().rstrip())
        term.type(number)
        asked = {}
        deadline = time.monotonic() + 300
        while time.monotonic() < deadline:
            screen = self.question(case, term, seen)
            part = screen[seen:]
            ended = re.search(self.ENDED, part)
            lines = [l for l in part.rstrip().splitlines() if l.strip()]
            question = lines[-1] if lines else ""
            if ended or re.search(self.MENU + r"\s*$", question) and len(lines) > 1 and \
                    re.search(r"Main Menu Options", part):
                self.judge(case, part)
                if ended:
                    case.terminal = None
                    term.close()
                return None
            self.case = case
            answer = self.answer_for(question, text, "\n".join(lines[:-1]))
            asked[question] = asked.get(question, 0) + 1
            if asked[question] > 3:
                print(f"  {case.what(case.current)}: {question.strip()!r} asked again after its answers")
                answer = None
            if answer is None:
                print(f"  {case.what(case.current)}: carried to {question.strip()!r}: stopped there")
                self.judge(case, part)
                try:
                    term.ctrl_c()
                    time.sleep(0.5)
                    term.ctrl_c()
                except subprocess.CalledProcessError:
                    pass
                self.close(case)
                return None
            print(f"  {case.what(case.current)}: {question.strip()!r} <- {answer!r}")
            seen = len(screen.rstrip())
            term.type(answer)
            # what comes after the answer's echo (on the question's line, or
            # the line after it) is new
            def echoed():
                t = term.screen()
                at = t.find(answer, seen) if answer else seen
                return (t, at) if at >= 0 and "\n" in t[at:] else None
            screen, at = case.wait(echoed, "the answer's echo")
            seen = screen.index("\n", at) + 1
        case.check(False, f"not back at the main menu after 300 s:\n{term.screen()[-1500:]}", "stuck")
        self.close(case)
        return None


# ---------------------------------------------------------------- the table's programs

MAP = MapProgram()
# The programs of the table (a program a user is given, found in members.py,
# that has no row here fails every entry); each says what work it does not do.
PROGRAMS = [
    MAP,
    *[Host(share) for share in range(1, SHARES + 1)],
    Loader(),
    BlockMap(),
    Spreadsheet(),
    LeaseColorMapMaker("tambrin_leasecolormap"),
    Registry("kvreg", work_folder=False, database="none", settings=True),
    OracleAdmin("kvoraadm", work_folder=False, settings=False),
    DemoBuilder("tambrin_demodb"),
    Screenshot("tambrin_screenshot"),
]


def member_name(program):
    return program.name.split(".")[0]


# ---------------------------------------------------------------- the entries

def check_members(s):
    """Every program the user is given has a row; every program the other
    refusal roads start is one of them."""
    found = members.members()
    rows = {member_name(p) for p in PROGRAMS}
    missing = [name for name in found if name not in rows]
    s.check(not missing, f"programs the user is given (./run.sh, the README, the programs their build starts) "
            f"without a row in the table: {missing}")
    others = sorted({p.name for p in refusals.PROGRAMS} - set(found))
    s.check(not others, f"programs of refusals.PROGRAMS that the user is not given: {others}")
    for program in PROGRAMS:
        if program.database == "none":
            loaded = [l for l in members.linked_libraries(members.program_path(member_name(program)))
                      if re.search(r"libsqlite3|libpq|libkvora", l)]
            s.check(not loaded, f"{program.name} says it does no database work, and loads {loaded}")


def check_declared(case):
    """A program that says it does no work of a kind touched nothing of
    that kind in its walk without the refusal (another program's walk,
    which starts it, tells nothing of its own)."""
    if case.program.speaks_as:
        return
    for id, record in case.steps.items():
        if case.refusal is not None and not id.endswith("(without the refusal)"):
            continue
        touched = kinds(record)
        for kind in case.program.declared_none():
            case.check(not touched & {kind, WORK_WRITE if kind == WORK else kind},
                       f"touched the {kind}, which the program says it does no work in", "declared", command=id)


def survey_road(s, program):
    """A program's commands walked without a refusal: the survey the
    refusals' entries walk by."""
    check_members(s)
    s.private_database()
    case = Case(s, None, program, None)
    case.watch = watch.Watch({"database": program.database_folder(s), "work": refusals.work_folder(s),
                              "cache": cache_folder(s), "home": s.home})
    try:
        case.prepared = program.prepare(s)
        program.walk(case)
        check_declared(case)
    finally:
        case.close()
    os.makedirs(SURVEYS, exist_ok=True)
    keep_survey_files(s, program)
    record = {"program": program.name, "steps": case.steps, "order": case.order}
    with open(survey_path(program.name) + ".tmp", "w", encoding="utf-8") as f:
        json.dump(record, f, indent=1, sort_keys=True)
    os.replace(survey_path(program.name) + ".tmp", survey_path(program.name))


def road(s, refusal, program):
    check_members(s)
    s.private_database()
    survey = load_survey(program.name)
    if program.surveyed and survey is None:
        s.check(False, f"no survey of {program.name}: its entry userpath.refusal_table.survey.{program.name} runs first")
    if refusal.by_survey and program.surveyed and survey is not None and \
            not any(set(refusal.meets) & kinds(known) for known in survey["steps"].values()):
        # (a ZV host's share without the module that does that work)
        print(f"{program.name} under {refusal.id}: its survey touched nothing that the refusal refuses: "
              f"it does no work of that kind")
        return
    case = Case(s, refusal, program, survey)
    # the user's own folder, where the walk's dialogs save
    os.makedirs(refusals.user_folder(s), exist_ok=True)
    s.refused_database = program.database_folder(s)
    s.locked_file = program.locked_file
    s.program_name = program.name
    case.prepared = program.prepare(s)
    refusal.make(s)
    undone = []

    def undo():
        if not undone:
            undone.append(True)
            refusal.undo(s)
    # should the case fail, undone when the session closes, after its
    # programs' windows and output are kept
    s.at_close(undo)
    try:
        program.walk(case)
        check_declared(case)
        refused = program.logs_on and refusal.refuses_logon_of(program)
        if "start" in case.steps and refused is not None:
            case.check(not refused or case.logon_refused, "logged on where the database refuses it", "logon",
                       command="start")
            case.check(refused or not case.logon_refused, "the logon was refused", "logon", command="start")
        # a disk nearly full may leave room for all a program writes
        case.check(case.met or getattr(refusal, "partly", False), "no walked command met the refusal: it did "
                   "not happen, or was not told", "met", command="the program")
        print(f"{case.what()}: met in {case.met}")
    finally:
        case.close()
        undo()


def cases():
    table = {}
    for program in PROGRAMS:
        if program.surveyed:
            table[f"survey.{program.name}"] = ("survey", program)
    for refusal in REFUSALS:
        for program in PROGRAMS:
            # a program that says it does no work of the kinds the refusal
            # meets has its word checked by its survey (a console
            # program's, by its other entries)
            if program.does(refusal.meets) and refusal.id not in getattr(program, "left_out", ()):
                table[f"{refusal.id}.{program.name}"] = (refusal, program)
    return table


def fixtures(id, entry):
    """The CTest fixtures of an entry: a survey sets its program's up, the
    refusals' entries of a window program need it (the spreadsheet loader's
    the map program's too)."""
    refusal, program = entry
    if refusal == "survey":
        needs = " requires=refusal_survey_TambrinNT" if program is not MAP and program.speaks_as else ""
        return f"setup=refusal_survey_{program.name}" + needs
    if not program.surveyed:
        return ""
    return f"requires=refusal_survey_{program.name}"


if __name__ == "__main__":
    table = cases()

    def run_entry(s, entry):
        refusal, program = entry
        if refusal == "survey":
            survey_road(s, program)
        else:
            road(s, refusal, program)
    harness.run_cases(table, run_entry, fixtures=lambda id: fixtures(id, table[id]))
