#!/usr/bin/env python3
"""The machine saying no, over every program and its first commands.  One
CTest entry per refusal of REFUSALS (userpath.refusal_table.<refusal>);
each walks every program of PROGRAMS, started as a user starts it under
the refusal, through the commands of its list that meet what the refusal
refuses (and those they need first).

The refusals, made real for root too: the work folder unset (an empty
WORK_DIR), full (a tmpfs of its own, filled) and read-only (a read-only
bind mount); the home folder read-only; the database files read-only,
another user's (root without the rights that pass over owners and modes)
and locked by another program (sqlite3 in an exclusive transaction,
taken before each command and let go once the program said that it
waits); a garbage line in each settings file the user has (the registry
file, the login file, the saved map's settings).  Each refusal is
checked to have happened before the program starts (refusals.py), and
each program to have met it: a program that says nothing of it fails.

For each program and command: no crash (a window program is up at the
end, a command ends without a signal, nothing says "Unhandled
Exception"); no window held more than a second without the Progress
window (the program's accessibility root answers within a second, or
Progress is on the screen); every message of the refusal (a box, the
Progress window's text, a command's line) names what refuses and the
system's cause, and any other box fails; a write the refusal stops is
not said to have worked; nothing is written outside the user's folders
(the top of /, of the account's home, of the session's home and of the
folder the programs start in, listed before and after); the saved map's
files and the settings files are as they were (read in the program's
own view of the folders, where a tmpfs or a mount of its own lies over
them)."""

import errno
import hashlib
import os
import re
import threading
import time

import harness
import refusals
import tambrin
from harness import Failure, wait_until
from loader_terminal import Terminal

# What a command may meet: the work folder (~/Tambrin, the registry's
# WORK_DIR), the settings folder (the registry file's), the database files,
# the settings files.
WORK, REGISTRY, DATABASE, SETTINGS = "work folder", "registry", "database", "settings"
HELD = 1.0  # seconds a window may be held without the Progress window
PROGRESS = "Progress"
GARBAGE = b"\x01\x02\xff garbage\x7f\n"
LOGIN = "kvLogin.ini"


def registry_file(s):
    return os.path.join(s.home, ".config", "Tambrin", "registry.ini")


# ---------------------------------------------------------------- refusals

class Refusal:
    """A row of the table: what it refuses (`meets`), the cause its
    messages give (`cause`, a pattern), what they name (`resource(s)`).
    make(s) readies it, command(s, argv) wraps a program's command in it
    (and proves it before the program starts), undo(s) takes it back;
    before(case) and poll(case) run before each command and while one
    runs."""

    id = ""
    meets = ()
    cause = ""
    refuses_logon = False   # the logon itself is refused: the programs stay at their logon
    refuses_writes = False  # a write into the work folder is refused: none may be said to have worked
    refuses_folder = True   # ... by the folder itself, also to a path typed into it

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

    def refuses_logon_of(self, program):
        return self.refuses_logon

    def resource(self, s):
        return ""

    def names(self, s, text):
        """True when a message names what refuses and the cause."""
        return re.search(self.cause, text) is not None and self.resource(s) in text


class FolderRefusal(Refusal):
    """A refusal of refusals.py (`kind`) over the folder `folder(s)` gives,
    made for each program it wraps, which proves it before it starts."""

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


class WorkFolderUnset(Refusal):
    """WORK_DIR empty under the map program's key and the report programs'
    (refusals.WorkFolderUnset), proven before each program starts; a path
    typed into the folder the registry no longer names is the user's to
    write."""

    id = "work_folder_unset"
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


class DatabaseLocked(Refusal):
    """The TAMBRIN schema's file held by sqlite3 in an exclusive
    transaction, taken before each command; once a window program shows
    the Progress window that says it waits (or a command said it), the lock
    goes and the command goes on."""

    id = "database_locked"
    meets = (DATABASE,)
    cause = r"another program holds (it locked|the database)|is locked by another program"
    WAITS = "Waiting: another program holds the database "  # and its file

    def make(self, s):
        self.lock = None

    def database(self, s):
        return os.path.join(s.demo_folder(), "tambrin.db")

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
        if self.lock is None or case.app is None or case.app.proc is None or not case.window_program:
            return
        if not case.s.x_search(PROGRESS, "--onlyvisible"):
            return
        try:
            progress = next((w for w in case.app.windows() if w.name == PROGRESS), None)
            texts = [w.name for w in progress.find_all("label")] if progress else []
        except Exception:  # the window closing meanwhile
            return
        said = next((t for t in texts if t.startswith(self.WAITS) and self.names_file(case.s, t)), None)
        if said:
            case.said_line(f"the Progress window: {said}", waits=True)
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
        return any(re.search(re.escape(p) + self.cause, text) for p in self.damaged)


def demo_folder(s):
    return s.demo_folder()


def home_folder(s):
    return s.home


# The table's rows; the home folder holds the work folder and the registry's
# settings folder.
REFUSALS = [
    WorkFolderUnset(),
    FolderRefusal("work_folder_full", refusals.Full, refusals.work_folder, r"No space left on device", (WORK,),
                  refuses_writes=True),
    FolderRefusal("work_folder_read_only", refusals.ReadOnly, refusals.work_folder, r"Read-only file system", (WORK,),
                  refuses_writes=True),
    FolderRefusal("home_read_only", refusals.ReadOnly, home_folder, r"Read-only file system", (WORK, REGISTRY),
                  refuses_writes=True),
    FolderRefusal("database_read_only", refusals.ReadOnly, demo_folder, r"Read-only file system", (DATABASE,),
                  refuses_logon=True),
    FolderRefusal("database_not_the_users", refusals.NotTheUsers, demo_folder, r"Permission denied", (DATABASE,),
                  refuses_logon=True),
    DatabaseLocked(),
    SettingsGarbage(),
]


# ---------------------------------------------------------------- a case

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


class Case:
    """One program under one refusal: the program started in it, its boxes
    answered as they come, what it said of the refusal, the checks."""

    def __init__(self, s, refusal, program):
        self.s = s
        self.refusal = refusal
        self.program = program
        self.app = None
        self.held = None
        self.window_program = False
        self.said = []         # the messages that named the refusal
        self.waits = []        # the Progress windows' texts that said the program waits for it
        self.logon_refused = False
        self.login_typed = False
        self.built = False     # the map program's build ended with a map
        self.standing = s.expect_any(refusal.cause)
        self.answered = 0
        self.questions = []    # the boxes a command lets come, with the button each is answered with
        s.watchers.append(self.poll)

    def what(self, command=None):
        return f"{self.program.name} under {self.refusal.id}" + (f", {command}" if command else "")

    # -- the program

    def start(self, program, *args, env=None, window=True):
        """The program started as a user starts it, under the refusal."""
        self.window_program = window
        self.app = self.s.start(*self.refusal.command(self.s, [harness.bin_path(program), *args]), name=program,
                                env=env)
        if window:
            self.held = Held(self.s, self.app.pid)
            self.held.start()
        return self.app

    def said_line(self, text, waits=False, shown=False):
        """A message of the refusal that is no box of the journal (a
        command's line, the Progress window's text: the program `waits`; a
        box of Qt's own dialogs, `shown`, whose words the caller checked):
        it must name what refuses and the cause."""
        self.s.check(shown or self.refusal.names(self.s, text), f"{self.what()}: {text!r} does not name "
                     f"{self.refusal.resource(self.s) or 'the file'} and the cause")
        print(f"  {self.what()}: {text!r}")
        (self.waits if waits else self.said).append(text)

    def poll(self):
        """Every wait's poll (a watcher of the session): answers the
        refusal's boxes (OK), each of which must name what refuses and the
        cause, and lets the refusal look at the program."""
        for box in self.standing.boxes[self.answered:]:
            self.answered += 1
            text = box["text"]
            print(f"  {self.what()}: {box['caption']!r}: {text!r}")
            self.s.check(not text.startswith("Unhandled Exception"), f"{self.what()}: {text!r}")
            self.s.check(self.refusal.names(self.s, text), f"{self.what()}: the box {text!r} does not name "
                         f"{self.refusal.resource(self.s) or 'the file'} and the cause")
            self.said.append(text)
            if self.app is not None and box["pid"] == self.app.pid and self.window_program:
                self.s.answer_box(box, "OK")
        for question, button in self.questions:
            if question.box and not question.box.get("answered"):
                question.box["answered"] = True
                self.s.answer_box(question.box, button)
        self.refusal.poll(self)

    def answer(self, text, button):
        """Lets a box of the command come (a question, the word that it
        worked), answered with `button` as it comes, until the command
        ends: its Expectation."""
        question = self.s.expect(text)
        self.questions.append((question, button))
        return question

    def done(self):
        """A command ended: the boxes it let come may come no more."""
        for question, _ in self.questions:
            self.s.forget(question)
        self.questions = []

    def refused_since(self, said):
        """The refusal said since `said` messages and the program's
        windows but its main one gone: the command ended refused."""
        return len(self.said) > said and only_main(self)

    def wait(self, condition, what, timeout=None, running=True):
        """condition()'s value once true, the boxes answered meanwhile; a
        window program that ends fails it (unless not `running`)."""
        def look():
            if running and self.app is not None and self.app.proc is not None and self.window_program:
                self.s.check_running(self.app)
            return condition()
        return wait_until(look, f"{self.what()}: {what}", timeout, session=self.s)

    def check_held(self, command):
        if self.held is not None:
            held, self.held.held = list(self.held.held), []
            self.s.check(not held, f"{self.what(command)}: the window was held more than {HELD} s without the "
                         f"Progress window ({len(held)} times)")

    def end(self):
        if self.held is not None:
            self.held.stop()
        if self.app is not None and self.app in self.s.apps:
            harness.end(self.app.proc)
            self.s.apps.remove(self.app)
        self.s.forget(self.standing)
        self.s.watchers.remove(self.poll)


# ---------------------------------------------------------------- the map program

MAP_TITLE = re.compile(r"^TAMBRIN PC( - |$)")
BUILD_ENDS = r"^(Ending Map Build|Map Build failed: |Cancelled Map Build)"


def map_start(case):
    """TambrinNT as ./run.sh starts it: the login saved by an earlier start
    is tried first, the dialog's password typed when it asks.  Up: the main
    window with its log; or, where the refusal refuses the logon, the
    dialog back after the refusal's box."""
    tnt = case.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
    tnt.main_title = MAP_TITLE
    typed = []

    def up():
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
    state = case.wait(up, "the main window up, or its logon refused")
    case.logon_refused = state == "refused"
    # a login typed in the dialog is saved once it logged on
    case.login_typed = state == "up" and bool(typed)


def live(windows):
    """Each window with its role and title, those gone meanwhile left out
    (the bus lists a closed dialog a while)."""
    for w in windows:
        try:
            yield w, w.role, w.name
        except Exception:
            continue


def map_frame(case):
    return case.app.main_window()


def map_build(case):
    """The README's first map: the Gulf of Mexico template, 17709 ALL on
    the area/block bar, Run, OK in the builder; it ends when the log says
    how the build ended and the builder's windows are gone, or when the
    refusal is said before the builder opens."""
    tnt = case.app
    frame = map_frame(case)
    frame.find("push button", description="Gulf of Mexico").click()
    bar = frame.find("tool bar", "Area/Block")
    area, block = bar.find_all("text")[:2]
    area.type("17709")
    block.type("ALL")
    case.wait(lambda: area.text == "17709" and block.text == "ALL", "the area and block typed")
    start, said = len(tambrin.log_lines(frame)), len(case.said)
    bar.find("push button", "").click()  # Run

    # the builder, or the build refused before it opens (the work folder unset)
    def builder_or_refused():
        if case.refused_since(said):
            return "refused"
        return next((w for w, _, name in live(tnt.windows()) if name == "Quick Offshore Map Builder"), None)
    builder = case.wait(builder_or_refused, "the map builder, or the build refused")
    if builder == "refused":
        case.built = False
        print(f"  {case.what('build')}: refused before the map builder")
        return
    # the map saved before is kept
    case.answer(r'^A map named "EUGENE_ISLAND" is already saved in .*\nDo you want to replace it\?', "No")
    builder.find("push button", "OK").click()

    def ended():
        line = next((l for l in tambrin.log_lines(frame)[start:] if re.match(BUILD_ENDS, l)), None)
        return line if line and only_main(case) else None
    line = case.wait(ended, "the log line that ends the build")
    case.built = line.startswith("Ending Map Build")
    print(f"  {case.what('build')}: {line}")
    case.s.check(not line.startswith("Cancelled"), f"{case.what('build')}: the log says {line!r}: nobody cancelled")


def map_save(case):
    """File > Save Map, over the map saved before: the log says where the
    map was saved, or the refusal's box came."""
    frame = map_frame(case)
    start, said = len(tambrin.log_lines(frame)), len(case.said)
    case.answer(r"^Map name already exists! Overwrite it\?", "Yes")

    def done():
        if any(re.match(r"^Saving map to - .* - is completed successfully", l) for l in tambrin.log_lines(frame)[start:]):
            return "saved"
        return "refused" if case.refused_since(said) else None
    case.app.menu("File", "Save Map")
    check_refused_write(case, "save", case.wait(done, "the map saved or its refusal said"))


def map_print(case):
    """File > Print... with the print settings as they open, to a PDF file
    in the user's work folder: the file written, or the refusal said."""
    tnt = case.app
    pdf = os.path.join(refusals.user_folder(case.s), "first-map.pdf")
    said = len(case.said)
    plot = open_dialog(case, "File", "Print...", "Print / Preview Dialog")
    if plot is None:
        return
    case.answer(r"^\d+ of the map's \d+ labels ha(?:ve|s) no room|^The frame's smallest texts", "Yes")
    plot.find("push button", "OK").click()
    typed = []

    def done():
        if case.refused_since(said):
            return "refused"
        windows = list(live(tnt.windows()))
        printer = next((w for w, role, name in windows if name == "Print" and role == "dialog"), None)
        # the print dialog's own word on a file it cannot write: OK, Cancel
        alert = next((w for w, role, name in windows if name == "Print" and role == "alert"), None)
        said_there = alert.find_now("label", re.compile(r"is not writable")) if alert is not None else None
        if said_there is not None:
            text = said_there.name.replace("\n", "")
            case.s.check(pdf in text, f"{case.what('print')}: the print dialog says {text!r}")
            case.said_line(text, shown=True)
            alert.find("push button", "OK").click()
            case.wait(lambda: not any(r == "alert" for _, r, _ in live(tnt.windows())), "the print dialog's box closed")
            printer.find("push button", "Cancel").click()
            return None
        if printer is not None and not typed:
            printer.find("text", "Output file:").type(pdf)
            printer.find("push button", "Print").click()
            typed.append(pdf)
        return "printed" if typed and os.path.exists(in_program(case, pdf)) and only_main(case) else None
    check_refused_write(case, "print", case.wait(done, "the PDF printed or the refusal said"), typed=True)


def map_export(case):
    """File > Export... as ESRI shapefiles into the type's own folder:
    "Files exported successfully", or the refusal said (Cancel closes a
    wizard it left open)."""
    tnt = case.app
    said = len(case.said)
    wizard = open_dialog(case, "File", "Export...", "Export Selection")
    if wizard is None:
        return
    tambrin.choose_type(case.s, wizard, "ESRI Shapefile")
    wizard.find("text", "Choose the prefix of the file name").type("refused")
    exported = case.answer(r"^Files exported successfully", "OK")
    x, y, _, _ = wizard.extents
    case.s.xdotool("mousemove", str(x + 20), str(y + 20))  # off the button: a move onto it then moves
    wizard.find("push button", "Next >").click()

    def done():
        if exported.box and only_main(case):
            return "exported"
        shown = any(name == wizard.name for _, _, name in live(tnt.windows()))
        if len(case.said) > said:
            if not shown:
                return "refused"
            cancel = wizard.find_now("push button", "Cancel")
            if cancel is not None and cancel.enabled:
                cancel.click()
            return None
        export = wizard.find_now("push button", "Export") if shown else None
        if export is not None and export.enabled:
            export.click()
        return None
    check_refused_write(case, "export", case.wait(done, "the export's end"))


def map_report(case):
    """Pick One and a click on a well of the first map: the "Wells"
    report window with its rows."""
    frame = map_frame(case)
    if not case.built:
        print(f"  {case.what('report')}: no map to pick a well on")
        return
    lat, lon, projection = case.prepared["well"]
    view = tambrin.MapView(case.s, frame)
    frame.find("check box", description="Pick One").click()
    case.s.click(*view.screen_of_lat_lon(lat, lon, projection))

    def rows():
        report = next((w for w in case.app.windows() if w.name == "Wells"), None)
        grid = tambrin.report_grid(report) if report else None
        return grid is not None and tambrin.table_rows(grid)[1]
    case.wait(rows, "the rows of the Wells report")


def map_load_settings(case):
    """Settings > Load Settings... of the saved map's settings file, Yes to
    "Apply settings now?", the map built not saved: the map queried again,
    or the refusal said."""
    tnt = case.app
    frame = map_frame(case)
    said = len(case.said)
    windows = tnt.windows()
    where = open_dialog(case, "Settings", "Load Settings...", "Folder")
    if where is None:
        return
    where.find("push button", "OK").click()
    tnt.window_closed("Folder")
    apply = case.answer(r"^Apply settings now\?$", "Yes")
    case.answer(r"^Would you like to save the current map\?", "No")
    chooser = tnt.new_dialog(windows)
    chooser.find("text", "File name:").type(case.prepared["map"][:-4] + ".mpi")
    start = len(tambrin.log_lines(frame))
    case.s.key("Return")

    def done():
        if not only_main(case):
            return None
        lines = tambrin.log_lines(frame)[start:]
        if apply.box and any(re.match(BUILD_ENDS + r"|^Finish Building \(realizing\) process", l) for l in lines):
            return "applied"
        if not case.built:  # no map on the screen: the settings go to the layer tree, unasked
            return "loaded"
        return "refused" if case.refused_since(said) and not apply.box else None
    print(f"  {case.what('Load Settings')}: {case.wait(done, 'the settings applied or the refusal said')}")


def open_dialog(case, menu, item, title):
    """The dialog titled `title` that a menu item opens, or None where the
    program does not offer the item or refuses it before its dialog (the
    work folder unset)."""
    windows = case.app.windows()
    said = len(case.said)
    if not offered(case, menu, item):
        return None
    known = {(w.name, w.extents) for w in windows}

    def shown():
        dialog = next((w for w, role, name in live(case.app.windows())
                       if role in ("dialog", "file chooser") and (name, w.extents) not in known), None)
        return dialog or ("refused" if case.refused_since(said) else None)
    dialog = case.wait(shown, f"the dialog of {menu} > {item}, or its refusal")
    if dialog == "refused":
        print(f"  {case.what()}: {menu} > {item} refused before its dialog")
        return None
    case.s.check(dialog.name == title, f"{case.what()}: {menu} > {item} opened {dialog.name!r}")
    return dialog


def offered(case, menu, item):
    """The menu's item chosen when the program offers it (a command that
    needs a map is not offered once a build left none); else the menu
    closed again."""
    app = case.app
    top = app.main_window().find("menu bar").find("menu item", menu)
    top.click()
    entry = wait_until(lambda: next((i for i in app._menu_items(top) if i.name == item and i.showing), None),
                       f"menu item {item}", session=case.s)
    if entry.enabled:
        entry.click()
        return True
    case.s.key("Escape")
    print(f"  {case.what()}: {menu} > {item} is not offered")
    return False


def only_main(case):
    return all(w.role == "frame" for w in case.app.windows())


def in_program(case, path):
    """A path as the program sees it (below its own mounts)."""
    return os.path.join(f"/proc/{case.app.pid}/root", path.lstrip("/"))


def check_refused_write(case, command, outcome, typed=False):
    """A write into the work folder that the refusal refuses is not said to
    have worked; a path the user `typed` there is refused where the folder
    is (the registry's value set or not)."""
    print(f"  {case.what(command)}: {outcome}")
    if case.refusal.refuses_writes and not (typed and not case.refusal.refuses_folder):
        case.s.check(outcome == "refused", f"{case.what(command)}: said to have worked where the work folder "
                     f"refuses it ({outcome})")


def map_prepare(s):
    """A first start without the refusal, as a user has had: the first map
    built and saved, the login saved.  The saved map's path and a well on
    the map (its latitude, longitude and the map's projection)."""
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    harness.end(tnt.proc)
    s.apps.remove(tnt)
    south, north, west, east = tambrin.lat_lon_box(corners)
    (lat, lon), = s.sqlite(
        "SELECT l.surf_lat, l.surf_long FROM GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l "
        f"WHERE h.refnum = l.refnum AND l.surf_lat BETWEEN {south} AND {north} "
        f"AND l.surf_long BETWEEN {west} AND {east} ORDER BY h.well_id LIMIT 1")
    return {"map": path, "well": (float(lat), float(lon), corners["projection"])}


# ---------------------------------------------------------------- the ZV host

def host_start(case):
    """The ZV host as ./run.sh ZVHost starts it, TAMBRIN_LOGIN set: up with
    its main window, or (its logon refused) ended after saying why."""
    zv = case.start("ZVHost", "--logon", "TAMBRIN@DEMO", env={"TAMBRIN_LOGIN": tambrin.LOGIN})
    zv.main_title = re.compile(r"^ZV\b")

    def up():
        try:
            return "up" if any(w.role == "frame" and zv.main_title.search(w.name) for w in zv.windows()) else None
        except Failure:
            if zv.proc.poll() is None:
                raise
            return "ended"

    state = case.wait(up, "the host up, or ended", running=False)
    if state == "ended":
        command_lines(case, zv, "start")
        case.logon_refused = True


def host_lease_map(case):
    """The Color Lease Map's Run on lease G04806 of Eugene Island block 25:
    the lease-map window, or the refusal said."""
    zv = case.app
    page = tambrin.open_module(case.s, zv, zv.main_window(), "Color Lease Map")
    tambrin.fill(case.s, page, "MMS code/Block", "EI")
    tambrin.fill(case.s, page, "MMS code/Block", "25", 1)
    tambrin.fill(case.s, page, "Lease Status", "")
    tambrin.fill(case.s, page, "Lease Number", "G04806")
    case.refusal.before(case)
    # a post ends with its question, also one that could not draw all; a
    # run refused before it posts shows no lease-map window
    posted = case.answer(r"^Do you want to go back to lease select GUI to add next qualifier\?", "No")
    said = len(case.said)
    zv.menu("Report", "Run...", window=page)

    def done():
        if posted.box and posted.box.get("answered"):
            return "drawn"
        busy = {PROGRESS, "Mapgfx", tambrin.MAP_TITLE}
        return "refused" if len(case.said) > said and not any(n in busy for _, _, n in live(zv.windows())) else None
    if case.wait(done, "the post's question or the refusal said") == "drawn":
        case.lease_map = zv.window(tambrin.MAP_TITLE)


def host_export(case):
    """File > Save Map As CGM... of the lease-map window into the work
    folder: "CGM file saved successfully", or the refusal said."""
    zv = case.app
    if case.lease_map is None:
        return
    cgm = os.path.join(refusals.user_folder(case.s), "lease-map.cgm")
    dialog = tambrin.open_cgm_dialog(case.s, zv, case.lease_map)
    case.answer(r"^Map won't fit on one strip of plotter paper", "Yes")
    saved = case.answer(r"^CGM file saved successfully", "OK")
    said = len(case.said)
    before = {name for _, _, name in live(zv.windows())}
    dialog.find("push button", "Save").click()
    typed = []

    def done():
        chooser = next((w for w, role, name in live(zv.windows()) if role == "dialog" and name not in before), None)
        if chooser is not None and not typed:
            chooser.find("text", "File name:").type(cgm)
            case.s.key("Return")
            typed.append(cgm)
        if saved.box and saved.box.get("answered"):
            return "saved"
        return "refused" if len(case.said) > said else None
    outcome = case.wait(done, "the CGM saved or the refusal said")
    close = dialog.find_now("push button", "Close")
    if close is not None:
        close.click()
    check_refused_write(case, "export", outcome, typed=True)


def host_report(case):
    """Detail Selections' Run on the leases of Eugene Island block 25 (all
    statuses): the "Leases" report window with its rows."""
    zv = case.app
    host = zv.main_window()
    case.s.activate(host.name)  # in front of the lease-map window
    page = tambrin.open_module(case.s, zv, host, "Detail Selections")
    tambrin.field(page, "MMS code/Block").type("17709")
    tambrin.field(page, "MMS code/Block", 1).type("25")
    page.find("label", "Areacode/Block")
    tambrin.fill(case.s, page, "Lease Status", "")
    case.refusal.before(case)
    page.find("push button", "Run").click()

    def rows():
        report = next((w for w in zv.windows() if re.match(r"^\s*Leases\s*$", w.name)), None)
        grid = tambrin.report_grid(report) if report else None
        return grid is not None and tambrin.table_rows(grid)[1]
    case.wait(rows, "the rows of the Leases report")


# ---------------------------------------------------------------- commands

def command_lines(case, app, command):
    """A command's lines of the refusal (its output): each that names the
    cause must name what refuses."""
    lines = [l for l in app.output().splitlines() if re.search(case.refusal.cause, l)]
    print(f"  {case.what(command)}: {lines}")
    for line in lines:
        case.said_line(line)
    case.s.check(not re.search(r"terminate called|Segmentation fault|Unhandled Exception", app.output()),
                 f"{case.what(command)}: {app.output()[-1500:]}")


def maker_make(case):
    """The lease colour map maker as ./run.sh ZVHost runs it, into a folder
    of the work folder: it ends on its own, without a signal."""
    folder = os.path.join(refusals.user_folder(case.s), "leasecolormap")
    os.makedirs(folder, exist_ok=True)
    maker = case.start("tambrin_leasecolormap", "--folder", folder, env={"TAMBRIN_LOGIN": tambrin.LOGIN},
                       window=False)
    case.wait(lambda: maker.proc.poll() is not None, "the maker to end", timeout=300)
    print(f"  {case.what('make')}: ended with {maker.proc.returncode}")
    case.s.check(maker.proc.returncode in (0, 1), f"{case.what('make')}: ended with {maker.proc.returncode}:\n"
                 f"{maker.output()[-1500:]}")
    command_lines(case, maker, "make")
    # a database that refuses it: the maker could not log on
    case.logon_refused = maker.proc.returncode == 1 and "ORA-" in maker.output()


def loader_start(case):
    """The console loader in a terminal: the logon typed; its next question,
    or the refusal's line and the logon asked again."""
    argv = case.refusal.command(case.s, [harness.bin_path("XuDbmgr")])
    case.window_program = False
    term = Terminal(case.s, argv, case.s.cwd, name=f"loader-{case.refusal.id}")
    case.terminal = term
    try:
        seen = term.answer([(r"Enter ORACLE username : \[ *TAMBRIN *\]", ""), (r"Enter ORACLE password :", "tambrin"),
                            (r"Please enter your Host String \[ *PRODUCTION *\]", "")])
        done = r"Enter Selection : \[ *1 *\]|Enter ORACLE username : \[|\[the loader ended with \d+\]"
        screen = term.wait(done, after=seen, timeout=120)[seen:]
        print(f"  {case.what('start')}: {screen.strip()[-600:]!r}")
        case.s.check(not re.search(r"\[the loader ended with|the refusal (did not happen|was not made)", screen),
                     f"{case.what('start')}: {screen[-1500:]}")
        for line in screen.splitlines():
            if re.search(case.refusal.cause, line):
                case.said_line(line)
        case.logon_refused = "Enter Selection" not in screen
    finally:
        term.close()


class Command:
    """A command of a program: its name, what it meets, what it needs done
    before it (names of the program's commands), its driver."""

    def __init__(self, name, meets, run, needs=()):
        self.name = name
        self.meets = set(meets)
        self.run = run
        self.needs = needs


class Program:
    """A program of the table: its commands in the order a user gives
    them (the first starts it), and a preparation its commands need (a
    first start without the refusal)."""

    def __init__(self, name, commands, prepare=None, window=True):
        self.name = name
        self.commands = commands
        self.prepare = prepare
        self.window = window

    def walked(self, refusal):
        """The commands that meet the refusal, with those they need."""
        wanted = set()

        def want(command):
            if command.name in wanted:
                return
            wanted.add(command.name)
            for name in command.needs:
                want(next(c for c in self.commands if c.name == name))
        for command in self.commands:
            if command.meets & set(refusal.meets):
                want(command)
        if wanted:
            want(self.commands[0])
        return [c for c in self.commands if c.name in wanted]


PROGRAMS = [
    Program("TambrinNT", [
        Command("start", (WORK, REGISTRY, DATABASE, SETTINGS), map_start),
        Command("build", (WORK, DATABASE), map_build),
        Command("save", (WORK,), map_save, needs=("build",)),
        Command("print", (WORK,), map_print, needs=("build",)),
        Command("export", (WORK,), map_export, needs=("build",)),
        Command("report", (DATABASE, WORK), map_report, needs=("build",)),
        Command("Load Settings", (WORK, SETTINGS), map_load_settings, needs=("build",)),
    ], prepare=map_prepare),
    Program("ZVHost", [
        Command("start", (REGISTRY, DATABASE, SETTINGS), host_start),
        Command("lease map", (WORK, DATABASE, SETTINGS), host_lease_map),
        Command("export", (WORK,), host_export, needs=("lease map",)),
        Command("report", (DATABASE,), host_report),
    ]),
    Program("tambrin_leasecolormap", [
        Command("make", (WORK, DATABASE, SETTINGS), maker_make),
    ], window=False),
    Program("XuDbmgr", [
        Command("start", (DATABASE, SETTINGS), loader_start),
    ], window=False),
]


# ---------------------------------------------------------------- the walk

def walk(s, refusal, program, prepared):
    commands = program.walked(refusal)
    if not commands:
        print(f"{program.name} under {refusal.id}: no command meets it")
        return
    print(f"{program.name} under {refusal.id}: {[c.name for c in commands]}")
    case = Case(s, refusal, program)
    case.prepared = prepared.get(program.name, {})
    case.lease_map = None
    refusal.make(s)
    undone = []

    def undo():
        if not undone:
            undone.append(True)
            refusal.undo(s)
    # should the case fail, undone when the session closes, after its
    # programs' windows and output are kept
    s.at_close(undo)
    outside = refusals.Outside(s)
    kept = saved_files(s)
    for command in commands:
        if case.logon_refused:
            break
        refusal.before(case)
        command.run(case)
        s.check_boxes()
        case.done()
        case.check_held(command.name)
    if case.app is not None and case.app.proc is not None and program.window:
        # up; or, its logon refused, ended on its own terms (the host
        # given a login in its environment says why and ends)
        if not (case.logon_refused and case.app.proc.poll() is not None and case.app.proc.returncode > 0):
            s.check_running(case.app)
        if case.app.proc.poll() is None:
            s.check(case.held.bus_name is not None, f"{case.what()}: the program was not found on the accessibility "
                    f"bus: whether a window was held was not watched")
            now = saved_files(s, f"/proc/{case.app.pid}/root")
            changed = sorted(p for p in kept if now.get(p) != kept[p] and
                             not (case.login_typed and os.path.basename(p) == LOGIN))
            s.check(not changed, f"{case.what()}: saved files changed: {changed}")
    refused = refusal.refuses_logon_of(program)
    s.check(not refused or case.logon_refused, f"{case.what()}: logged on where the database refuses it")
    s.check(refused or not case.logon_refused, f"{case.what()}: the logon was refused")
    s.check(case.said or case.waits, f"{case.what()}: nothing said of the refusal: it did not happen or was not "
            f"told")
    case.end()
    undo()
    outside.check()


def road(s, refusal):
    # a program the other refusal roads start is walked here too
    missing = sorted({p.name for p in refusals.PROGRAMS} - {p.name for p in PROGRAMS})
    s.check(not missing, f"programs of refusals.PROGRAMS without a row in the table: {missing}")
    s.private_database()
    prepared = {}
    for program in PROGRAMS:
        if program.prepare and program.walked(refusal):
            prepared[program.name] = program.prepare(s)
    for program in PROGRAMS:
        walk(s, refusal, program, prepared)


if __name__ == "__main__":
    harness.run_cases({r.id: r for r in REFUSALS}, road)
