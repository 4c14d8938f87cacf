"""The user-path tests' harness: real programs on a desktop of their own.

A Session is one test's world: a temporary HOME set up as ./run.sh sets up a
first start (the registry stand-in's HOME_DIR and WORK_DIR, the demo
database), a private Xvfb with a session bus, the accessibility bus and the
openbox window manager, and the message-box journal the programs append to.
Widgets are found through the accessibility tree (AT-SPI: role, name,
description, position) and driven with real input events (xdotool); waits
poll a condition until a timeout, and any message box the test did not
expect fails it at once.

A test is a function of the session, run by run():

    import harness

    def road(s):
        tnt = s.start_tambrin()
        tnt.menu("Map", "Region", "Gulf of Mexico")
        ...

    harness.run(road)
"""

import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

BINARY_DIR = os.environ.get("TAMBRIN_BINARY_DIR") or os.path.abspath(
    os.path.join(os.path.dirname(__file__), "..", "build"))
SOURCE_DIR = os.environ.get("TAMBRIN_SOURCE_DIR") or os.path.abspath(
    os.path.join(os.path.dirname(__file__), ".."))
SKIP_CODE = 77  # CTest's SKIP_RETURN_CODE of the phase

# The waits' default in seconds of the machine's time (clock()): a
# condition met returns at once.
TIMEOUT = float(os.environ.get("TAMBRIN_USERPATH_TIMEOUT", "60"))

# ---------------------------------------------------------------- the machine's time

# A loaded machine gives the programs of a test less of each second: the
# waits' time-outs and the checks of how long something took count seconds
# as the machine gives them, each second of the wall clock divided by the
# load over the cores while it passed (at least 1, at most MAX_STRETCH).
# The load is the larger of the last minute's average and the tasks
# runnable now, sampled every SAMPLE seconds.
MAX_STRETCH = float(os.environ.get("TAMBRIN_USERPATH_MAX_STRETCH", "8"))
SAMPLE = 0.1


def _cores():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return max(1, os.cpu_count() or 1)


def stretch():
    """How many seconds of the wall clock one second of the machine's time
    takes now: the load over the cores, from 1 to MAX_STRETCH."""
    load = os.getloadavg()[0]
    try:
        with open("/proc/loadavg", encoding="ascii") as f:
            running = int(f.read().split()[3].split("/")[0]) - 1  # the reader itself
        load = max(load, running)
    except (OSError, ValueError, IndexError):
        pass
    return min(MAX_STRETCH, max(1.0, load / _cores()))


class _MachineClock:
    """clock(): the wall clock's seconds, each divided by stretch() while
    it passed, summed by a thread of its own from the first call on."""

    def __init__(self):
        self._lock = threading.Lock()
        self._thread = None
        self._wall = 0.0
        self._machine = 0.0
        self._stretch = 1.0

    def _advance(self):
        now = time.monotonic()
        self._machine += (now - self._wall) / self._stretch
        self._wall = now

    def _run(self):
        while True:
            time.sleep(SAMPLE)
            s = stretch()
            with self._lock:
                self._advance()
                self._stretch = s

    def now(self):
        with self._lock:
            if self._thread is None:
                self._wall = time.monotonic()
                self._stretch = stretch()
                self._thread = threading.Thread(target=self._run, name="machine clock", daemon=True)
                self._thread.start()
            self._advance()
            return self._machine


_clock = _MachineClock()


def clock():
    """Seconds of the machine's time, as time.monotonic() on a machine with
    a core free: for time-outs and for how long a program took.  The
    product's own timers (a check a fixed time after the start) run on the
    wall clock: wait for those with time.monotonic()."""
    return _clock.now()


def scaled(seconds):
    """`seconds` of the machine's time in seconds of the wall clock at the
    present load, for a time-out given to a call that waits by the wall
    clock (a program run with subprocess, a process's end)."""
    return seconds * stretch()


class Failure(Exception):
    """The road does not work as it should."""


class KnownFault(Exception):
    """A listed fault showed and the road cannot go on past it."""


def bin_path(name):
    return os.path.join(BINARY_DIR, "bin", name)


def wait_until(condition, what, timeout=None, interval=0.1, session=None):
    """Polls condition() until it returns a true value, which it returns.
    Between polls the session's journal is read, so that a message box the
    test did not expect fails it at once rather than at the timeout."""
    deadline = clock() + (TIMEOUT if timeout is None else timeout)
    last_error = None
    while True:
        if session is not None:
            session.check_boxes()
        try:
            value = condition()
            if value:
                return value
        except (Failure, KnownFault):
            raise
        except Exception as e:  # a widget gone or busy, the file not there yet
            last_error = e
        if clock() > deadline:
            detail = f" (last: {last_error!r})" if last_error else ""
            raise Failure(f"timed out waiting for {what}{detail}")
        time.sleep(interval)


def within(condition, timeout, session=None):
    """condition()'s value once true, or None when it is not by the timeout:
    for a check that fails on its own terms rather than as a timeout."""
    try:
        return wait_until(condition, "a condition", timeout, session=session)
    except Failure as e:
        if str(e).startswith("timed out"):
            return None
        raise


def settled(look, key=None):
    """A condition: look()'s value once two looks in a row agree on it (by
    key(value)), for what the tree fills in by steps, as the items of a menu
    opening one by one."""
    last = []

    def condition():
        value = look()
        mark = (key(value) if key else value) if value else None
        agreed = bool(value) and last == [mark]
        last[:] = [mark]
        return value if agreed else None
    return condition


def shown_menu_items(menu_items, item):
    """A condition: the items of the menu item's popup that show
    (menu_items(item) lists them), with their names and checks settled."""
    return settled(lambda: [i for i in menu_items(item) if i.showing],
                   key=lambda items: [(i.name, i.checked) for i in items])


# ---------------------------------------------------------------- known faults

def known_faults(test):
    """The faults listed for a test in known-faults.txt: {key: reason}."""
    faults = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "known-faults.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, key, reason = (line.split(None, 2) + ["", ""])[:3]
            if name == test:
                faults[key] = reason
    return faults


# ---------------------------------------------------------------- accessibility

_atspi = None


def atspi():
    global _atspi
    if _atspi is None:
        import pyatspi  # after the session bus is in the environment
        from gi.repository import Atspi
        # a program busy drawing answers late: wait for it as a user would
        Atspi.set_timeout(30000, 60000)
        _atspi = pyatspi
    return _atspi


class Widget:
    """An accessible object of a program's window."""

    def __init__(self, app, acc):
        self.app = app
        self.acc = acc

    def __repr__(self):
        try:
            return f"<{self.role} {self.name!r} {self.extents}>"
        except Exception:
            return "<gone>"

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def description(self):
        return self.acc.description or ""

    @property
    def extents(self):
        """x, y, width, height on the screen."""
        e = self.acc.queryComponent().getExtents(atspi().DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def has_state(self, state):
        return self.acc.getState().contains(getattr(atspi(), "STATE_" + state.upper()))

    @property
    def showing(self):
        x, y, w, h = self.extents
        return self.has_state("showing") and w > 0 and h > 0

    @property
    def checked(self):
        return self.has_state("checked")

    @property
    def enabled(self):
        return self.has_state("enabled")

    @property
    def text(self):
        """The text of an editable or text widget (else its name)."""
        try:
            t = self.acc.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return self.name

    @property
    def children(self):
        # a child that closes between the count and the lookup comes back as
        # None, or as an error of the bus
        children = []
        for i in range(self.acc.childCount):
            try:
                child = self.acc.getChildAtIndex(i)
            except Exception:
                continue
            if child is not None:
                children.append(Widget(self.app, child))
        return children

    def find(self, role=None, name=None, description=None, showing=True, timeout=None, within_tables=False):
        """The first widget below this one that matches, waiting for it.
        Names and descriptions are exact texts or compiled patterns."""
        return wait_until(lambda: self.find_now(role, name, description, showing, within_tables),
                          f"{role or 'widget'} {name or description or ''!s} in {self.name or self.role}",
                          timeout, session=self.app.session)

    def find_now(self, role=None, name=None, description=None, showing=True, within_tables=False):
        found = self.find_all(role, name, description, showing, within_tables, first=True)
        return found[0] if found else None

    def find_all(self, role=None, name=None, description=None, showing=True, within_tables=False, first=False):
        out = []

        def matches(text, want):
            if want is None:
                return True
            if isinstance(want, re.Pattern):
                return want.search(text or "") is not None
            return (text or "") == want

        def walk(acc):
            try:
                count = acc.childCount
            except Exception:  # a widget gone meanwhile
                return False
            for i in range(count):
                # a widget that goes while it is read (a dialog closing, a
                # busy program's late answer) is passed over: the bus may
                # still list it, then not know it
                try:
                    child = acc.getChildAtIndex(i)
                    if child is None:
                        continue
                    r = child.getRoleName()
                    if (role is None or r == role) and matches(child.name, name) and \
                            matches(child.description, description):
                        w = Widget(self.app, child)
                        if not showing or w.showing:
                            out.append(w)
                            if first:
                                return True
                    if r in ("table", "tree table") and not within_tables:
                        continue
                    if showing and r not in ("menu item", "menu", "popup menu") and \
                            not child.getState().contains(atspi().STATE_SHOWING):
                        continue
                except Exception:
                    continue
                if walk(child):
                    return True
            return False

        walk(self.acc)
        return out

    def click(self, button=1, double=False, at=None):
        """A real click at the widget's centre (or at `at`, relative to its
        top-left corner)."""
        x, y, w, h = self.extents
        if w <= 0 or h <= 0:
            raise Failure(f"{self!r} is not on the screen")
        px, py = (x + at[0], y + at[1]) if at else (x + w // 2, y + h // 2)
        top = self.top_level()
        wx, wy, ww, wh = top.extents
        if not (wx <= px < wx + ww and wy <= py < wy + wh):
            raise Failure(f"{self!r} lies outside its window ({wx},{wy} {ww}x{wh}): scrolled away")
        self.app.session.wait_on_screen(top.name)
        self.app.session.click(px, py, button=button, double=double)
        return self

    def top_level(self):
        """The window the widget is in."""
        acc = self.acc
        while True:
            parent = acc.parent
            if parent is None or parent.getRoleName() == "application":
                return Widget(self.app, acc)
            acc = parent

    def type(self, text, clear=True):
        """Clicks the field and types into it (its old text selected first)."""
        self.click()
        if clear:
            self.app.session.key("ctrl+a")
        self.app.session.type(text)
        # xdotool types a character beyond ASCII by remapping a key for it,
        # which a busy machine can lose: typed again until the field holds it
        if clear and any(ord(c) > 127 for c in text):
            for _ in range(3):
                deadline = clock() + 2
                while self.text != text and clock() < deadline:
                    time.sleep(0.1)
                if self.text == text:
                    break
                self.click()
                self.app.session.key("ctrl+a")
                self.app.session.type(text)
        return self


class App:
    """A program started by the session."""

    def __init__(self, session, name, proc, log):
        self.session = session
        self.name = name
        self.proc = proc
        self.log = log
        self._acc = None

    @property
    def pid(self):
        return self.proc.pid if self.proc else self.pid_value

    def running(self):
        return self.proc is None or self.proc.poll() is None

    def accessible(self, timeout=None):
        """The program's application object in the accessibility tree."""
        def look():
            self.session.check_running(self)
            desktop = atspi().Registry.getDesktop(0)
            for i in range(desktop.childCount):
                acc = desktop.getChildAtIndex(i)
                if acc is not None and acc.get_process_id() == self.pid:
                    return acc
            return None
        if self._acc is None:
            self._acc = wait_until(look, f"{self.name} on the accessibility bus", timeout, session=self.session)
        return self._acc

    def windows(self):
        """The program's top-level windows that are on the screen."""
        app = Widget(self, self.accessible())

        def shown(w):
            try:
                return w.role in ("frame", "dialog", "alert", "window", "file chooser") and w.has_state("showing")
            except Exception:  # a window gone that the bus still lists
                return False
        return [w for w in app.children if shown(w)]

    def window(self, title, timeout=None):
        """The top-level window titled `title` (text or pattern), once shown."""
        def look():
            self.session.check_running(self)
            for w in self.windows():
                if isinstance(title, re.Pattern) and title.search(w.name) or w.name == title:
                    return w
            return None
        return wait_until(look, f"window {title!s} of {self.name}", timeout, session=self.session)

    def new_dialog(self, before, timeout=None):
        """A dialog shown since the windows `before` (a list of windows)."""
        known = {(w.name, w.extents) for w in before}
        return wait_until(lambda: next((w for w in self.windows() if w.role in ("dialog", "alert", "file chooser")
                                        and (w.name, w.extents) not in known), None),
                          f"a new dialog of {self.name}", timeout, session=self.session)

    def window_closed(self, title, timeout=None):
        def closed():
            self.session.check_running(self)
            return not any(isinstance(title, re.Pattern) and title.search(w.name) or w.name == title
                           for w in self.windows())
        wait_until(closed, f"window {title!s} of {self.name} to close", timeout, session=self.session)

    def menu(self, *path, window=None):
        """Opens a menu of the menu bar and walks down to its item, by clicks."""
        top = window or self.main_window()
        # a module window of the ZV host shows its menus in the host's bar
        bar = top.find_now("menu bar") or top.top_level().find("menu bar")
        item = bar.find("menu item", path[0])
        for step in path[1:]:
            item.click()
            parent = item
            item = wait_until(lambda: next((Widget(self, c.acc) for c in self._menu_items(parent)
                                            if c.name == step and c.showing), None),
                              f"menu item {step}", session=self.session)
        item.click()

    def _menu_items(self, item):
        items = []
        for popup in item.children:
            items += [c for c in popup.children if c.role == "menu item"]
        return items

    main_title = None  # the title of the program's main window, when known

    def main_window(self):
        if self.main_title is not None:
            return self.window(self.main_title)
        return wait_until(lambda: next((w for w in self.windows() if w.role == "frame"), None),
                          f"the main window of {self.name}", session=self.session)

    def output(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""


# ---------------------------------------------------------------- the session

class Session:
    def __init__(self, test, faults=None, screen="1280x1024"):
        self.test = test
        self.screen = screen      # the size of the desktop's screen
        self.faults = faults or {}
        self.seen_faults = {}    # key -> what showed
        self.passed_faults = set()
        # a short folder name: the session's Unix sockets (the bus, tmux) live
        # below it, and a socket's path has room for 107 bytes
        short = test if len(test) <= 32 else f"{test[:24]}-{hashlib.sha1(test.encode()).hexdigest()[:7]}"
        self.root = tempfile.mkdtemp(prefix=f"userpath-{short}-")
        self.home = os.path.join(self.root, "home")
        self.cwd = os.path.join(self.root, "cwd")
        self.runtime = os.path.join(self.root, "run")
        self.journal = os.path.join(self.root, "message-journal.jsonl")
        for d in (self.home, self.cwd, self.runtime):
            os.makedirs(d, mode=0o700)
        self.results = os.path.join(BINARY_DIR, "userpath", test)
        shutil.rmtree(self.results, ignore_errors=True)
        self._services = []       # Popen of the desktop, ended last first
        self.apps = []
        self._started = 0         # programs started, for their logs' names
        self._expected = []       # the Expectations of boxes that may come
        self._undo = []           # what at_close() was given, undone last first
        self.boxes = []           # every box of the journal, in order
        self.watchers = []        # called at each wait's poll, after the journal
        self._watching = False
        self.env = self._base_env()

    # -- set-up

    def _base_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("TAMBRIN_", "QT_", "XDG_", "DBUS_", "LSAN_", "ASAN_"))
               and k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY")}
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   TAMBRIN_MESSAGE_JOURNAL=self.journal,
                   # Qt's windows on the accessibility bus, which the tests read
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env

    def start_desktop(self):
        """Xvfb on a display it picks itself, the session and accessibility
        buses, and openbox."""
        rfd, wfd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", self.screen + "x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(wfd,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(wfd)
        self._services.append(xvfb)
        with os.fdopen(rfd) as r:
            number = r.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

        rfd, wfd = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={wfd}",
                                f"--address=unix:dir={self.runtime}"], pass_fds=(wfd,), env=self.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(wfd)
        self._services.append(bus)
        with os.fdopen(rfd) as r:
            address = r.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # the harness reads the same buses and display
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=address,
                          XDG_RUNTIME_DIR=self.runtime, HOME=self.home)
        # the accessibility bus, started before the programs ask for it
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       timeout=scaled(30))
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
        self._services.append(wm)
        wait_until(lambda: b"window id #" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True).stdout,
            "the window manager")

    def first_start(self):
        """What ./run.sh prepares: the registry's folders (through the same
        script) and the demo database."""
        subprocess.run([os.path.join(SOURCE_DIR, "scripts", "first-start.sh"), BINARY_DIR], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)
        if not os.path.isdir(self.demo_folder()):
            raise Failure(f"no demo database in {self.demo_folder()} (the phase's set-up test makes it)")

    def private_database(self):
        """A copy of the demo database for a test that changes it, named by
        the registry's Oracle home."""
        oracle = os.path.join(self.root, "oracle")
        source = os.path.join(BINARY_DIR, "oracle")
        for folder, _, files in os.walk(source):
            target = os.path.join(oracle, os.path.relpath(folder, source))
            os.makedirs(target, exist_ok=True)
            for name in files:
                if name.endswith(("-wal", "-shm", "-journal")):
                    continue
                if name.endswith(".db"):  # a snapshot, whatever the other tests write meanwhile
                    # waits while another test's copy opens the same file
                    subprocess.run(["sqlite3", "-cmd", ".timeout 30000", os.path.join(folder, name),
                                    f".backup '{os.path.join(target, name)}'"],
                                   check=True, timeout=scaled(120))
                else:
                    shutil.copy2(os.path.join(folder, name), target)
        self.registry_set("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle)
        self._oracle = oracle

    def demo_folder(self):
        return os.path.join(getattr(self, "_oracle", os.path.join(BINARY_DIR, "oracle")), "demo")

    def registry_set(self, key, name, value):
        subprocess.run([bin_path("kvreg"), "set", key, name, value], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)

    # -- programs

    def start(self, program, *args, name=None, cwd=None, env=None, stdin=None):
        """A program started in the session (`stdin`: bytes its standard
        input reads, then its end)."""
        name = name or os.path.basename(program)
        # numbered by start: a road may end a program and start another
        log = os.path.join(self.root, f"{name}.{self._started}.log")
        self._started += 1
        e = dict(self.env)
        e.update(env or {})
        with open(log, "wb") as out:
            proc = subprocess.Popen([program if os.path.isabs(program) else bin_path(program), *args],
                                    cwd=cwd or self.cwd, env=e,
                                    stdin=subprocess.DEVNULL if stdin is None else subprocess.PIPE, stdout=out,
                                    stderr=subprocess.STDOUT, start_new_session=True)
        if stdin is not None:
            try:
                proc.stdin.write(stdin)
                proc.stdin.close()
            except BrokenPipeError:
                pass
        app = App(self, name, proc, log)
        self.apps.append(app)
        return app

    def check_running(self, app):
        if app.proc is None:
            return
        code = app.proc.poll()
        if code is not None:
            how = f"signal {-code}" if code < 0 else f"exit code {code}"
            raise Failure(f"{app.name} ended ({how}); its output:\n{app.output()[-3000:]}")

    def start_tambrin(self, password="tambrin"):
        """TambrinNT as ./run.sh starts it, logged on through its login dialog."""
        tnt = self.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
        login = tnt.window(re.compile(".*"), timeout=None)
        if login.role == "dialog":
            login.find("password text").type(password)
            login.find("push button", "OK").click()
        # "TAMBRIN PC - USER@SERVICE"
        tnt.main_title = re.compile(r"^TAMBRIN PC( - |$)")
        frame = tnt.main_window()
        wait_until(lambda: frame.find_now("list") is not None, "the log view", session=self)
        return tnt

    # -- input

    def xdotool(self, *args):
        if args[:2] == ("mousemove", "--sync") and len(args) == 4 and self.pointer() == (args[2], args[3]):
            return  # --sync waits for a motion, which a move to where the pointer is never makes
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=scaled(30))

    def pointer(self):
        """Where the pointer is, as the texts xdotool takes."""
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, check=True, timeout=scaled(30),
                             capture_output=True, text=True).stdout
        where = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return where.get("X"), where.get("Y")

    def click(self, x, y, button=1, double=False):
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", *(["--repeat", "2", "--delay", "80"] if double else []), str(button))

    def x_window(self, title, timeout=None):
        """The X window id of the window titled `title` once it is mapped
        (a program shows a window to the accessibility bus before the X
        server maps it: a loaded machine leaves time between the two)."""
        def look():
            ids = self.x_search(title, "--onlyvisible")
            return ids[-1] if ids else None
        return wait_until(look, f"the window {title!r} on the screen", timeout, session=self)

    def x_search(self, title, *options):
        """xdotool's ids of the windows titled `title`."""
        return subprocess.run(["xdotool", "search", *options, "--name", f"^{re.escape(title)}$"],
                              env=self.env, capture_output=True, text=True).stdout.split()

    def wait_on_screen(self, title):
        """Waits while the X server holds a window titled `title` but maps
        none: a click before it is mapped lands on the window below."""
        if title and not self.x_search(title, "--onlyvisible") and self.x_search(title):
            self.x_window(title)

    def resize_window(self, title, width, height, x=0, y=0):
        """Moves and resizes the window titled `title`, as a user does with
        its frame."""
        window = self.x_window(title)
        self.xdotool("windowmove", "--sync", window, str(x), str(y))
        self.xdotool("windowsize", "--sync", window, str(width), str(height))

    def active_title(self):
        """The title of the window that has the keyboard (the window
        manager's active window); "" when none."""
        r = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env, capture_output=True,
                           text=True, timeout=scaled(30))
        return r.stdout.strip() if r.returncode == 0 else ""

    def activate(self, title):
        """The window titled `title` brought to the front by the window manager."""
        self.xdotool("windowactivate", "--sync", self.x_window(title))

    def key(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def settle(self):
        """Returns once each running program has answered two accessibility
        calls, which its event loop takes after the input sent before them:
        a program that falls behind takes the motions queued for it as one,
        so a drag whose steps count waits here after each step."""
        for app in self.apps:
            if app._acc is None or not app.running():
                continue
            for _ in range(2):
                try:
                    for window in app.windows()[:1]:
                        window.extents
                except Exception:  # a window closing meanwhile
                    pass

    def type(self, text):
        self.xdotool("type", "--delay", "15", text)

    def clipboard(self, target="UTF8_STRING"):
        r = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target], env=self.env,
                           capture_output=True, timeout=scaled(30))
        return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None

    def wait_clipboard(self, holds, timeout=10):
        """The clipboard's text once holds(text) is true; what it holds at
        the timeout (None for nothing) otherwise."""
        deadline = clock() + timeout
        while True:
            self.check_boxes()
            text = self.clipboard()
            if text and holds(text) or clock() > deadline:
                return text or ""
            time.sleep(0.2)

    def screenshot(self, path=None):
        from PIL import ImageGrab
        image = ImageGrab.grab(xdisplay=self.display)
        if path:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            image.save(path)
        return image

    # -- message boxes

    def read_journal(self):
        try:
            with open(self.journal, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return
        for line in lines[len(self.boxes):]:
            box = json.loads(line)
            box["consumed"] = False
            self.boxes.append(box)

    def expect(self, text, caption=None, fault=None):
        """Lets a box whose text matches come: an Expectation whose wait()
        gives the box; with a fault key, the box is that fault showing."""
        e = Expectation(self, re.compile(text), re.compile(caption) if caption else None, fault)
        self._expected.append(e)
        self.check_boxes()
        return e

    def expect_any(self, text, caption=None):
        """Lets any number of boxes whose text matches come, until forget():
        a Standing whose `boxes` lists them as they came."""
        e = Standing(self, re.compile(text), re.compile(caption) if caption else None)
        self._expected.append(e)
        self.check_boxes()
        return e

    def forget(self, expectation):
        """Takes back an expectation whose box did not come (a box that may
        or may not be shown)."""
        if expectation in self._expected:
            self._expected.remove(expectation)

    def check_boxes(self):
        """Fails on a box that no expectation lets come."""
        self.read_journal()
        for box in self.boxes:
            if box["consumed"]:
                continue
            # a box of one expected once goes to it before a standing one
            for e in sorted(self._expected, key=lambda e: isinstance(e, Standing)):
                if isinstance(e, Standing) and e.matches(box):
                    e.boxes.append(box)
                    box["consumed"] = True
                    break
                if e.box is None and e.matches(box):
                    e.box = box
                    box["consumed"] = True
                    break
            if not box["consumed"]:
                box["consumed"] = True
                raise Failure(f"unexpected message box from {box['program']}: "
                              f"{box['caption']!r}: {box['text']!r}")
        # what watches the programs meanwhile, not within itself
        if self.watchers and not self._watching:
            self._watching = True
            try:
                for watcher in list(self.watchers):
                    watcher()
            finally:
                self._watching = False

    def app_of(self, pid):
        """The program of a process id, also one that a program started."""
        for a in self.apps:
            if a.pid == pid:
                return a
        app = App(self, f"process {pid}", None, None)
        app.pid_value = pid
        return app

    def answer_box(self, box, button="OK"):
        """Presses a button of the box the journal recorded."""
        app = self.app_of(box["pid"])
        title = box["caption"]
        text = re.compile(re.escape(box["text"].strip()[:40]))

        def find():
            for w in app.windows():
                if w.role in ("alert", "dialog") and (not title or w.name == title) and \
                        w.find_now(None, text) is not None:
                    return w
            return None
        window = wait_until(find, f"the box {title!r}: {box['text'][:60]!r}", session=self)
        window.find("push button", button).click()
        wait_until(lambda: not window.has_state("showing") or None, "the box to close", session=self)

    # -- faults and checks

    def check(self, condition, what, fault=None, soft=False):
        """A check of the road.  With the key of a listed fault, a failed
        check is that fault showing: the test goes on (soft) or stops as a
        known fault; an unlisted or passing check is as always."""
        if condition:
            if fault:
                self.passed_faults.add(fault)
            return
        if fault and fault in self.faults:
            self.seen_faults[fault] = what
            if not soft:
                raise KnownFault(fault)
            return
        raise Failure(what + (f" [fault {fault}]" if fault else ""))

    # -- outside checks

    def sqlite(self, sql, database="tambrin"):
        """Rows of a query of the sqlite3 program on a file of the demo database."""
        path = os.path.join(self.demo_folder(), database + ".db")
        # waits while a program of the test (or another test's copy) writes
        r = subprocess.run(["sqlite3", "-readonly", "-cmd", ".timeout 30000", "-batch", "-separator", "\t", path, sql],
                           capture_output=True, text=True, timeout=scaled(120))
        if r.returncode != 0:
            raise Failure(f"sqlite3 on {path}: {r.stderr.strip()}")
        return [line.split("\t") for line in r.stdout.splitlines()]

    def scalar(self, sql, database="tambrin"):
        rows = self.sqlite(sql, database)
        return int(rows[0][0])

    # -- end

    def save_failure(self):
        """What shows the fault: a screenshot, the windows' accessible tree,
        the programs' output and the journal, kept under build/userpath."""
        os.makedirs(self.results, exist_ok=True)
        try:
            self.screenshot(os.path.join(self.results, "screen.png"))
        except Exception as e:
            print(f"(no screenshot: {e})")
        try:
            with open(os.path.join(self.results, "accessible.txt"), "w") as f:
                for app in self.apps:
                    if app.running() and app._acc is not None:
                        dump(app._acc, f)
        except Exception as e:
            print(f"(no accessible tree: {e})")
        # the logs of programs a road already ended too
        for name in sorted(os.listdir(self.root)):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.root, name), self.results)
        if os.path.exists(self.journal):
            shutil.copy(self.journal, self.results)
        self.save_stacks()
        print(f"kept in {self.results}: the screen, the windows' tree, the programs' output and message boxes")

    def save_stacks(self):
        """Where each of the session's programs still running stands (its
        threads' stacks, by gdb), kept and shown: a program that stopped
        answering says where it waits."""
        bin_dir = os.path.realpath(os.path.join(BINARY_DIR, "bin"))
        for pid in sorted(int(p) for p in os.listdir("/proc") if p.isdigit()):
            try:
                exe = os.path.realpath(f"/proc/{pid}/exe")
                with open(f"/proc/{pid}/environ", "rb") as f:
                    environ = f.read()
            except OSError:
                continue
            if not exe.startswith(bin_dir + os.sep) or self.root.encode() not in environ:
                continue
            try:
                r = subprocess.run(["gdb", "-batch", "-nx", "-p", str(pid), "-ex", "thread apply all bt 30"],
                                   capture_output=True, text=True, timeout=scaled(60))
                stacks = r.stdout
            except (OSError, subprocess.TimeoutExpired) as e:
                stacks = f"(no stacks: {e})"
            with open(os.path.join(self.results, f"stacks-{os.path.basename(exe)}-{pid}.txt"), "w") as f:
                f.write(stacks)
            frames = [l for l in stacks.splitlines() if l.startswith("#") or l.startswith("Thread ")]
            print(f"{os.path.basename(exe)} ({pid}) still runs:\n  " + "\n  ".join(frames[:40]))

    def at_close(self, undo):
        """Runs `undo` when the session closes (a mount of the test's undone),
        after its programs ended and before its folders go."""
        self._undo.append(undo)

    def close(self):
        for app in reversed(self.apps):
            end(app.proc)
        for undo in reversed(self._undo):
            try:
                undo()
            except Exception as e:
                print(f"(not undone: {e})")
        for proc in reversed(self._services):
            end(proc)
        shutil.rmtree(self.root, ignore_errors=True)


class Expectation:
    def __init__(self, session, text, caption, fault):
        self.session = session
        self.text = text
        self.caption = caption
        self.fault = fault
        self.box = None

    def matches(self, box):
        return self.text.search(box["text"]) and (self.caption is None or self.caption.search(box["caption"]))

    def wait(self, timeout=None):
        box = wait_until(lambda: self.box, f"a box {self.text.pattern!r}", timeout, session=self.session)
        self.session._expected.remove(self)
        if self.fault:
            self.session.check(False, f"{box['caption']}: {box['text']}", fault=self.fault, soft=True)
        return box

class Standing(Expectation):
    """Boxes of one kind that may come any number of times."""

    def __init__(self, session, text, caption):
        super().__init__(session, text, caption, None)
        self.boxes = []


class HeldLock:
    """A database program of the test (psql, sqlite3) that holds a lock in
    a transaction it keeps open: started with `argv`, given `take`, holding
    once it printed the line `ready`; release() gives it `release`."""

    def __init__(self, argv, take, ready, release):
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True, start_new_session=True)
        self.proc.stdin.write(take)
        self.proc.stdin.flush()
        self.release_text = release
        said = []
        for line in self.proc.stdout:
            said.append(line.strip())
            if said[-1] == ready:
                return
        raise Failure(f"the lock was not taken: {said}")

    def holding(self):
        return self.proc.poll() is None

    def release(self):
        if self.proc.poll() is None:
            self.proc.communicate(self.release_text, timeout=scaled(30))


def end(proc):
    """Ends a process and its process group: TERM, then KILL."""
    if proc.poll() is not None:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except OSError:
            pass
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except OSError:
        pass
    try:
        proc.wait(timeout=scaled(5))
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except OSError:
        pass
    try:
        proc.wait(timeout=scaled(5))
    except subprocess.TimeoutExpired:
        pass


def dump(acc, out, depth=0):
    try:
        e = acc.queryComponent().getExtents(atspi().DESKTOP_COORDS)
        where = f" {e.x},{e.y} {e.width}x{e.height}"
    except Exception:
        where = ""
    out.write(f"{'  ' * depth}[{acc.getRoleName()}] {acc.name!r} {acc.description!r}{where}\n")
    if acc.getRoleName() in ("table", "tree table") or depth > 30:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            dump(child, out, depth + 1)


def run(road, test=None, screen="1280x1024"):
    """Runs one road in a session of its own, on a screen of the given size,
    and exits: 0 when it works, 1 when it fails, SKIP_CODE when it stopped
    at a fault listed for it in known-faults.txt."""
    test = test or re.sub(r"^test_", "", os.path.splitext(os.path.basename(sys.argv[0]))[0])
    faults = known_faults(test)
    s = Session(test, faults, screen)
    status = 0
    try:
        s.start_desktop()
        s.first_start()
        road(s)
        s.check_boxes()
    except KnownFault:
        s.save_failure()
    except Exception as e:
        status = 1
        print(f"FAILED: {e}" if isinstance(e, Failure) else traceback.format_exc())
        s.save_failure()
    finally:
        s.close()
    for key, what in s.seen_faults.items():
        print(f"known fault {key} ({s.faults[key]}): {what}")
    if status == 0:
        stale = [k for k in s.passed_faults if k in s.faults and k not in s.seen_faults]
        for key in stale:
            print(f"FAILED: the fault {key} is listed in known-faults.txt but the road works: "
                  f"take its line out")
            status = 1
    if status == 0 and s.seen_faults:
        status = SKIP_CODE
    if status == 0:
        print("the road works")
    sys.exit(status)


def run_cases(cases, road, screen="1280x1024", fixtures=None):
    """Runs one case of a table of cases ({id: case}): the one named by the
    command's argument, as run() runs a road, road(s, case).  With
    --cases, lists the cases' ids, one a line (CMake makes a test of each:
    userpath.<test>.<id>), each followed by what fixtures(id) gives: CTest
    fixtures the case sets up ("setup=NAME") or needs ("requires=NAME")."""
    test = re.sub(r"^test_", "", os.path.splitext(os.path.basename(sys.argv[0]))[0])
    if sys.argv[1:] == ["--cases"]:
        print("\n".join(f"{id} {fixtures(id) if fixtures else ''}".strip() for id in cases))
        sys.exit(0)
    if len(sys.argv) != 2 or sys.argv[1] not in cases:
        print(f"FAILED: name one case of {list(cases)}")
        sys.exit(1)
    case = cases[sys.argv[1]]
    run(lambda s: road(s, case), test=f"{test}.{sys.argv[1]}", screen=screen)
