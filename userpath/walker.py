"""The commands a window program offers, taken from the program itself: the
items of its menu bar's menus (and of their submenus) and the buttons of
its tool bars, as its accessibility tree shows them, so that a command added
to a menu is walked without a word here.  Each command is carried as a user
carries it: a dialog it opens is taken through its default button (Return),
or cancelled where the default leaves it open; a wizard is taken from page
to page while its pages change; a file dialog that saves is given a name in
the user's folder, one that opens a file of the user's of its kind (none:
cancelled); a window it opens is closed again once the command is done.

    walk = walker.Walker(s, app, window, folder=user_folder, files=...)
    for command in walker.window_commands(s, window):
        outcome = walk.carry(command)

The boxes of the message journal are the caller's to answer (a watcher of
the session); a box of Qt's own (a file dialog's question) is answered here
with its default and handed to `said`."""

import os
import re
import subprocess
import time

import tambrin
import harness
from harness import Failure, within

MENU_ITEMS = ("menu item", "check menu item", "radio menu item")
BUTTONS = ("push button", "check box", "toggle button", "radio button")
DIALOGS = ("dialog", "alert", "file chooser")
# Tool bar buttons whose texts carry no name (a bar's handle) are no commands.
# seconds of the machine's time (harness.clock())
QUIET = 0.3        # without a change, that end a command
COMMAND_TIME = 120  # a command's longest run, its Progress window's time included
MAX_STEPS = 12     # dialogs taken through per command


def plain(text):
    """A command's text as a user reads it: no accelerator mark, no dots,
    no case, single blanks."""
    text = re.sub(r"&(?!&)", "", text or "")
    text = re.sub(r"\.{2,}$|…$", "", text.strip())
    return re.sub(r"\s+", " ", text).strip().lower()


def slug(text):
    return re.sub(r"[^A-Za-z0-9]+", "_", plain(text)).strip("_") or "command"


class Command:
    """A command of a window: a menu path, or a tool bar's button (by the
    bar's name and the button's text)."""

    def __init__(self, source, path, checkable=False, action=None):
        self.source = source
        self.path = tuple(path)
        self.checkable = checkable
        self.action = action  # a road's first step in place of a menu item or a button (False: not offered)

    @property
    def id(self):
        if self.source == "menu":
            return " > ".join(self.path)
        if self.action is not None:
            return self.path[-1]
        return f"{self.source} bar: {self.path[-1]}"

    def __repr__(self):
        return f"<{self.id}>"


# ---------------------------------------------------------------- discovery

def live(widgets):
    """Each widget with its role and name, those gone meanwhile left out."""
    for w in widgets:
        try:
            yield w, w.role, w.name
        except Exception:
            continue


def menu_items(item):
    """The items of a menu item's popup, as the tree holds them."""
    found = []
    for popup in item.children:
        for c, role, _ in live(popup.children):
            if role in MENU_ITEMS:
                found.append(c)
    return found


def visible(widget):
    try:
        return widget.has_state("visible")
    except Exception:
        return False


def shown_items(item):
    """A condition: the items of the item's popup that show, once two looks
    in a row agree (the tree marks a menu's items showing one by one, so
    the first look may hold only some)."""
    return harness.shown_menu_items(menu_items, item)


def open_menu(s, top):
    """Opens the menu bar's menu `top` (a first click on a window another
    was in front of only activates it): its items as they show."""
    for _ in range(4):
        top.click()
        items = within(shown_items(top), 3, session=s)
        if items:
            return items
    raise Failure(f"the menu {top.name!r} does not open")


def open_submenu(s, item):
    """The items of a submenu as they show once the pointer rests on its
    item (a click too, where resting does not open it)."""
    x, y, w, h = item.extents
    s.xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
    return (within(shown_items(item), 2, session=s) or (item.click() and None) or
            within(shown_items(item), 3, session=s))


def checked_items(bar, window, command):
    """The checked state of each item of the command's menu (or button of
    its tool bar), by its command's id, as the tree holds them."""
    states = {}
    if command.source == "menu":
        items = [w for w, role, name in live(bar.children) if role == "menu item" and name == command.path[0]]
        for step in command.path[1:-1]:
            items = [i for i, _, name in live(menu_items(items[0])) if name == step] if items else []
        for item, _, name in live(menu_items(items[0]) if items else []):
            if name and not menu_items(item):
                try:
                    states[Command("menu", list(command.path[:-1]) + [name]).id] = item.checked
                except Exception:
                    pass
        return states
    for toolbar in tool_bars(window):
        if (toolbar.name or "tool") != command.source:
            continue
        for button, role, _ in live(toolbar.children):
            if role in BUTTONS and button_label(button).strip():
                try:
                    states[Command(command.source, [button_label(button)]).id] = button.checked
                except Exception:
                    pass
    return states


def menu_showing(bar):
    """Whether a menu of the bar shows (the tree lists no menu among the
    program's windows)."""
    def shows(top):
        try:
            return any(i.showing for i in menu_items(top))
        except Exception:  # a menu gone meanwhile
            return False
    return any(shows(top) for top, role, _ in live(bar.children) if role == "menu item")


def close_menus(s, bar):
    """Escape, a press for each menu open (a submenu's press leaves its
    parent open), until none of the bar's shows."""
    for _ in range(4):
        s.key("Escape")
        if within(lambda: not menu_showing(bar), 1, session=s):
            return


def menu_commands(s, bar):
    """The menu bar's commands, menu by menu as each opens: the items that
    show (a submenu's items that are visible in turn)."""
    commands = []

    def add(items, path):
        for item, role, name in live(items):
            if not name:
                continue
            if menu_items(item):
                # a submenu: opened, its items as they show
                add(open_submenu(s, item) or [], path + [name])
                s.key("Escape")
            else:
                commands.append(Command("menu", path + [name], checkable=item.has_state("checkable")))
    for top, role, name in live(bar.children):
        if role != "menu item" or not name:
            continue
        items = open_menu(s, top)
        add(items, [name])
        close_menus(s, bar)
    return commands


def button_label(button):
    return button.description or button.name


def tool_bars(window):
    """The window's tool bars that show (near its top: the window's
    children and theirs), by name; a bar that holds a form (the area/block
    bars) is the program's road, not its buttons."""
    bars = []

    def look(widget, depth):
        for child, role, _ in live(widget.children):
            if role == "tool bar":
                children = list(live(child.children))
                if not any(r in ("dialog", "panel", "filler") and c.children for c, r, _ in children):
                    bars.append(child)
            elif depth < 3 and role in ("panel", "filler", "frame", "internal frame", "layered pane", "scroll pane"):
                look(child, depth + 1)
    look(window, 0)
    return [b for b in bars if b.showing]


def tool_commands(window, menus):
    """The buttons of the window's tool bars that no menu item of `menus`
    names (a button and a menu item of one text are one command)."""
    named = {plain(c.path[-1]) for c in menus}
    commands, seen = [], set()
    for bar in tool_bars(window):
        for button, role, _ in live(bar.children):
            if role not in BUTTONS:
                continue
            label = button_label(button)
            if not label.strip() or plain(label) in named or (bar.name, label) in seen:
                continue
            seen.add((bar.name, label))
            commands.append(Command(bar.name or "tool", [label], checkable=role != "push button"))
    return commands


def window_commands(s, window, bar=None):
    """Every command of a window: its menus' items, then its tool bars'
    buttons that are no menu item."""
    bar = bar or window.find("menu bar")
    menus = menu_commands(s, bar)
    return menus + tool_commands(window, menus)


# ---------------------------------------------------------------- carrying

def x_windows(s):
    """The X server's windows that show, with a title: their ids."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=s.env, capture_output=True,
                       text=True, timeout=harness.scaled(30))
    return r.stdout.split()


def x_title(s, wid):
    r = subprocess.run(["xdotool", "getwindowname", wid], env=s.env, capture_output=True, text=True,
                       timeout=harness.scaled(30))
    return r.stdout.strip()


def close_window(s, wid):
    """A click on the close button of the window's title bar, as a user
    closes it; the window manager's close where the click cannot land."""
    try:
        left, top, right, _ = tambrin.window_frame(s, wid=wid)
    except Exception:
        return
    s.click(right - 12, top + 10)
    if within(lambda: wid not in x_windows(s), 5, session=s) is None:
        subprocess.run(["xdotool", "windowclose", wid], env=s.env, capture_output=True, timeout=harness.scaled(30))


def window_key(w):
    try:
        return (w.role, w.name, w.extents)
    except Exception:
        return None


def dialog_text(w):
    """What a dialog says: its labels' texts."""
    try:
        return "\n".join(l.name for l in w.find_all("label") if l.name)
    except Exception:
        return ""


def fingerprint(w):
    """A dialog's page: the names of what it shows."""
    try:
        return tuple(sorted((c.role, c.name) for c in w.find_all() if c.role in ("label", "push button", "text")))
    except Exception:
        return None


def patterns_of(chooser):
    """The name patterns of a file dialog's file type box."""
    kinds = chooser.find_now("combo box", re.compile(r"\("))
    if kinds is None:
        return []
    return re.findall(r"\*(\.[\w.]+)", kinds.name)


class Outcome:
    def __init__(self, command):
        self.command = command
        self.offered = True
        self.ended = False        # the program ended
        self.dialogs = []         # the titles of the dialogs it opened
        self.frames = []          # the titles of the windows it opened
        self.typed = []           # the paths typed into file dialogs
        self.alerts = []          # the texts of Qt's own boxes
        self.others = []          # the titles of other programs' windows it opened
        self.seconds = 0.0


class Walker:
    """Carries commands of one program: `app` with its window `window()`
    (where the menus are: a function, as a command may put another window
    in its place), the user's `folder` where a saved file goes, and
    `files(action)`: the user's files a dialog may take, by its button's
    text ("Open", else "other")."""

    def __init__(self, s, app, window, folder, files=lambda action: [], handlers=None, on_typed=None,
                 on_chosen=None, on_quiet=None):
        self.s = s
        self.app = app
        self.window = window
        self.folder = folder
        self.files = files
        self.handlers = handlers or {}   # dialog title -> handler(walker, dialog, outcome, tries): True when done
        self.on_typed = on_typed         # called once a file dialog's name is typed and taken
        self.on_chosen = on_chosen       # called once the command is chosen
        self.on_quiet = on_quiet         # called once it is quiet, before the windows it opened close

    # -- the program's windows

    def main(self, role, name):
        """True for the program's main window (its title changes with the map)."""
        title = self.app.main_title
        return role == "frame" and title is not None and (title.search(name) if isinstance(title, re.Pattern)
                                                          else title == name)

    def windows(self):
        try:
            return list(live(self.app.windows()))
        except Failure:
            raise
        except Exception:
            return []

    def bar(self):
        window = self.window()
        return window.find_now("menu bar") or window.top_level().find("menu bar")

    def invoke(self, command):
        """The command chosen: False where the program does not offer it
        now (greyed, or not shown)."""
        s = self.s
        if command.action is not None:
            return command.action() is not False
        if command.source == "menu":
            bar = self.bar()
            top = next((w for w, role, name in live(bar.children) if role == "menu item" and name == command.path[0]),
                       None)
            if top is None:
                return False
            items = open_menu(s, top)
            for step in command.path[1:]:
                item = next((i for i, _, name in live(items) if name == step), None)
                if item is None:
                    close_menus(s, bar)
                    return False
                if step == command.path[-1]:
                    if not item.enabled:
                        close_menus(s, bar)
                        return False
                    item.click()
                    return True
                items = open_submenu(s, item)
                if not items:
                    close_menus(s, bar)
                    return False
            return False
        for bar in tool_bars(self.window()):
            if (bar.name or "tool") != command.source:
                continue
            for button, role, _ in live(bar.children):
                if role in BUTTONS and button_label(button) == command.path[-1]:
                    if not button.enabled or not button.showing:
                        return False
                    button.click()
                    return True
        return False

    # -- dialogs

    def press(self, dialog, *names):
        for name in names:
            button = dialog.find_now("push button", name)
            if button is not None and button.enabled:
                button.click()
                return True
        return False

    def focus(self, dialog):
        """The keyboard to the dialog: a click on its title bar."""
        try:
            x, y, w, _ = dialog.extents
        except Exception:
            return
        self.s.click(x + w // 2, max(y - 8, 1))

    def file_dialog(self, dialog, outcome, tries):
        """A file dialog: Save with a name in the user's folder, Open with a
        file of the user's of its kind; else Cancel."""
        name_box = dialog.find_now("text", "File name:")
        if name_box is None:
            return False
        if tries:
            return self.press(dialog, "Cancel") or False
        patterns = patterns_of(dialog)
        if dialog.find_now("push button", "Save") is not None:
            kind = patterns[0] if patterns else ".txt"
            name = slug(outcome.command.path[-1]) + kind
            # a name alone where the dialog opens in the user's folders (its own
            # folder, as a user takes it), else a path in the user's folder
            shown = dialog.find_now("combo box", re.compile("^/"))
            inside = shown is not None and (shown.name + "/").startswith(os.path.dirname(self.folder) + "/")
            path = os.path.join(shown.name, name) if inside else os.path.join(self.folder, name)
        else:
            action = "Open" if dialog.find_now("push button", "Open") is not None else "other"
            path = next((f for f in self.files(action) if not patterns or f.lower().endswith(tuple(patterns))),
                        None)
            if path is None:
                return self.press(dialog, "Cancel")
        name_box.type(path)
        outcome.typed.append(path)
        self.s.key("Return")
        if self.on_typed:
            self.on_typed()
        return True

    def print_dialog(self, dialog, outcome, tries):
        """Qt's print dialog: the output file in the user's folder, Print."""
        out = dialog.find_now("text", "Output file:")
        if out is None or tries:
            return False
        path = os.path.join(self.folder, slug(outcome.command.path[-1]) + ".pdf")
        out.type(path)
        outcome.typed.append(path)
        pressed = self.press(dialog, "Print", "OK")
        if pressed and self.on_typed:
            self.on_typed()
        return pressed

    def own_save(self, dialog):
        """A dialog that saves for every user unless told otherwise saves
        for the user alone: the all-users file is the product's folder's,
        which every other road of the build reads."""
        shared = dialog.find_now("check box", "Save to all users")
        if shared is not None and shared.checked:
            shared.click()
            within(lambda: not shared.checked or None, 10, session=self.s)

    def step(self, dialog, outcome, tries, page_changed):
        """One step through a dialog: its handler, or its default (Return)
        while it moves on, then Cancel, then its close box."""
        title = dialog.name
        handler = self.handlers.get(title)
        if handler is not None and handler(self, dialog, outcome, tries):
            return
        if self.file_dialog(dialog, outcome, tries) or self.print_dialog(dialog, outcome, tries):
            return
        if tries == 0:
            self.own_save(dialog)
        if tries == 0 or page_changed and tries < MAX_STEPS:
            self.focus(dialog)
            self.s.key("Return")
        elif tries <= MAX_STEPS + 1 and self.press(dialog, "Cancel", "Close", "&Cancel", "No", "OK"):
            pass
        elif tries <= MAX_STEPS + 2:
            self.focus(dialog)
            self.s.key("Escape")
        elif title:
            # by its X window, once mapped: the tree may list a dialog a
            # moment after it left the screen (a notice its page closed)
            shown = self.s.x_search(title, "--onlyvisible")
            if shown:
                close_window(self.s, shown[-1])
        else:
            self.s.key("Escape")

    # -- one command

    def carry(self, command):
        """Chooses the command and carries what it opens until the program
        is quiet again with the windows it had: an Outcome."""
        s = self.s
        outcome = Outcome(command)
        started = harness.clock()
        before = {window_key(w) for w, _, _ in self.windows()}
        before_x = set(x_windows(s))
        if not self.invoke(command):
            outcome.offered = False
            return outcome
        if self.on_chosen:
            self.on_chosen()
        tries = {}
        pages = {}
        opened = []
        quiet_since, last = None, None
        deadline = harness.clock() + COMMAND_TIME
        while True:
            s.check_boxes()
            if self.app.proc is not None and self.app.proc.poll() is not None:
                outcome.ended = True
                break
            shown = [(w, role, name) for w, role, name in self.windows() if window_key(w) not in before]
            state = tuple(sorted((role, name) for _, role, name in shown))
            now = harness.clock()
            if state != last:
                last, quiet_since = state, now
            busy = [w for w, role, name in shown if name == "Progress"]
            dialogs = [(w, role, name) for w, role, name in shown if role in DIALOGS and name != "Progress"]
            for w, role, name in shown:
                if self.main(role, name):
                    continue
                if role not in DIALOGS and name not in outcome.frames:
                    outcome.frames.append(name)
                    opened.append(name)
            if not dialogs and not busy:
                if now - quiet_since >= QUIET:
                    others = self.other_windows(before_x)
                    if not others:
                        break
                    # a window of another program the command started (a terminal, a browser)
                    for wid, title in others:
                        if title not in outcome.others:
                            outcome.others.append(title)
                        close_window(s, wid)
                    quiet_since = harness.clock()
            elif dialogs and now - quiet_since >= QUIET:
                w, role, name = dialogs[-1]
                # a box of the journal is its watcher's; one of Qt's own is answered here
                s.check_boxes()
                if role == "alert" and self.journal_box_open(w):
                    time.sleep(0.1)
                    continue
                if name not in outcome.dialogs:
                    outcome.dialogs.append(name)
                if role == "alert":
                    outcome.alerts.append(dialog_text(w))
                key = (role, name)
                page = fingerprint(w)
                changed = key in pages and page != pages[key]
                pages[key] = page
                self.step(w, outcome, tries.get(key, 0), changed)
                tries[key] = tries.get(key, 0) + 1
                quiet_since, last = harness.clock(), None
            if busy:
                deadline = max(deadline, now + 10)
            if now > deadline:
                raise Failure(f"{command.id}: not done after {COMMAND_TIME} s: {state}")
            time.sleep(0.1)
        if not outcome.ended:
            if self.on_quiet:
                self.on_quiet()
            self.close_opened(opened)
        outcome.seconds = harness.clock() - started
        return outcome

    def other_windows(self, before):
        """The windows shown since `before` (X window ids) that are no
        window of the program's: (id, title) each."""
        found = []
        for wid in x_windows(self.s):
            if wid in before:
                continue
            r = subprocess.run(["xdotool", "getwindowpid", wid], env=self.s.env, capture_output=True, text=True)
            pid = int(r.stdout) if r.returncode == 0 and r.stdout.strip().isdigit() else None
            if pid != self.app.pid:
                found.append((wid, x_title(self.s, wid)))
        return found

    def journal_box_open(self, alert):
        """True while the journal holds a box not yet answered whose text
        the alert shows."""
        text = dialog_text(alert)
        for box in self.s.boxes:
            if not box.get("answered") and box["text"].strip()[:40] and box["text"].strip()[:40] in text:
                return True
        return False

    def close_opened(self, titles):
        """The windows a command opened closed again, by their close box."""
        for title in titles:
            if not title or not any(name == title for _, _, name in self.windows()):
                continue
            try:
                tambrin.close_by_x(self.s, title)
            except Failure:
                continue
            within(lambda: not any(name == title for _, _, name in self.windows()), 10, session=self.s)


# ---------------------------------------------------------------- boxes

BOX_BUTTONS = {0: ["OK"], 1: ["OK", "Cancel"], 2: ["Abort", "Retry", "Ignore"], 3: ["Yes", "No", "Cancel"],
               4: ["Yes", "No"], 5: ["Retry", "Cancel"]}
ICONS = {0x10: "error", 0x20: "question", 0x30: "warning", 0x40: "information"}


def default_button(box):
    """The button a journal box takes on Return: its type's default."""
    buttons = BOX_BUTTONS.get(box.get("type", 0) & 0xF, ["OK"])
    index = (box.get("type", 0) & 0xF00) >> 8
    return buttons[index] if index < len(buttons) else buttons[0]


def icon(box):
    return ICONS.get(box.get("type", 0) & 0xF0, "")
