"""Steps of the map program TambrinNT and the ZV host that several roads
share."""

import fcntl
import math
import os
import re
import struct
import subprocess
import time

import harness
from harness import Failure, wait_until

# The map's projections of the builder's list, as EPSG codes of PROJ
# (NAD27 State Plane, US feet).
PROJECTIONS = {"1": "EPSG:32040", "2": "EPSG:32041", "3": "EPSG:26782"}
# The login ./run.sh ZVHost hands the ZV host.
LOGIN = "TAMBRIN/tambrin@DEMO"


def lease_color_map_made(s):
    """./run.sh ZVHost: the lease colour map's prepared map in the build's
    template folder, made once; roads run at once take turns on a lock, so
    that only one of them makes it."""
    template = os.path.join(harness.BINARY_DIR, "template")
    with open(os.path.join(harness.BINARY_DIR, "leasecolormap.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.exists(os.path.join(template, "Gulf_Of_Mexico.map")):
            subprocess.run([harness.bin_path("tambrin_leasecolormap")], env=dict(s.env, TAMBRIN_LOGIN=LOGIN),
                           check=True, timeout=harness.scaled(300), stdout=subprocess.DEVNULL)


def log_lines(frame):
    """The lines of the log view below the map."""
    return [w.name.rstrip() for w in frame.find("list").find_all("list item", showing=False)]


def wait_log(s, frame, pattern, after=0, timeout=None):
    """The first line of the log, from line `after` on, that matches."""
    rx = re.compile(pattern)

    def look():
        for line in log_lines(frame)[after:]:
            if rx.search(line):
                return line
        return None
    return wait_until(look, f"the log line {pattern!r}", timeout, session=s)


def saved_words(s, frame, start, *words):
    """How often each text stands in the map the build since log line
    `start` saved; the map's path is kept in s.saved_map."""
    line = wait_log(s, frame, r"^Saving map to - .* - is completed successfully", after=start)
    s.saved_map = line.split(" - ")[1]
    with open(s.saved_map, "rb") as f:
        data = f.read()
    return {w: len(re.findall(re.escape(w.encode()), data)) for w in words}


def lock_database_file(path):
    """The sqlite3 program holding a file of the embedded database in an
    exclusive transaction, which keeps readers out too (PRAGMA
    locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE)."""
    return harness.HeldLock(["sqlite3", "-batch", path],
                            "PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nSELECT 'locked';\n", "locked",
                            "ROLLBACK;\n.quit\n")


def start_on_private_database(s):
    """TambrinNT on a demo database of the session's own: the program, the
    moment its main window was asked for (time.monotonic()), and that
    window."""
    s.private_database()
    tnt = s.start_tambrin()
    started = time.monotonic()
    return tnt, started, tnt.main_window()


# The map program's check for a newer version queries the database once,
# on a timer of its own 7 s (of the wall clock) after its main window is
# there; its query takes a moment of the machine's time after that.
VERSION_CHECK = 7
VERSION_CHECK_TAKES = 3


def version_check_past(started, settle=VERSION_CHECK_TAKES):
    """A condition: true once the version check of the program whose main
    window came at `started` (time.monotonic()) is past: its timer's time
    on the wall clock, then `settle` seconds of the machine's time."""
    timer_ran = []

    def past():
        if time.monotonic() < started + VERSION_CHECK:
            return False
        if not timer_ran:
            timer_ran.append(harness.clock())
        return harness.clock() >= timer_ran[0] + settle
    return past


def version_check_over(s, started):
    """Returns once the version check is past (version_check_past)."""
    wait_until(version_check_past(started), "the version check's time", session=s)


def gulf_area_bar(frame):
    """The Gulf of Mexico template shown: its area/block bar and the bar's
    area and block boxes."""
    frame.find("push button", description="Gulf of Mexico").click()
    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    return bar, area_box, block_box


def type_area_block(s, frame, area="17709", block="ALL"):
    """The Gulf of Mexico template with an area and a block typed on its
    area/block bar: the bar and its area box."""
    bar, area_box, block_box = gulf_area_bar(frame)
    area_box.type(area)
    block_box.type(block)
    wait_until(lambda: area_box.text == area and block_box.text == block, "the area and block typed", session=s)
    return bar, area_box


def build_first_map(s, tnt, area="17709", block="ALL", again=False):
    """The README's first map: the Gulf of Mexico template, an area and a
    block on the area/block bar, Run, OK in the builder.  Returns the
    frame, the builder's corner fields and the log's length before the
    build.  `again`: over a map changed since it was saved, whose save the
    program offers first (answered No)."""
    frame = tnt.main_window()
    ask = s.expect(r"^Would you like to save the current map\?") if again else None
    frame.find("push button", description="Gulf of Mexico").click()
    if ask:
        s.answer_box(ask.wait(), "No")
    bar = frame.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    area_box.type(area)
    block_box.type(block)
    wait_until(lambda: area_box.text == area and block_box.text == block, "the area and block typed", session=s)
    bar.find("push button", "").click()  # Run, the green arrow
    builder = tnt.window("Quick Offshore Map Builder")
    corners = builder_corners(builder)
    start = len(log_lines(frame))
    builder.find("push button", "OK").click()
    tnt.window_closed("Quick Offshore Map Builder")
    wait_log(s, frame, r"^Ending Map Build", after=start)
    return frame, corners, start


def choose_type(s, wizard, name):
    """The file type chosen from the wizard's drop-down list, by typing its
    name in the list opened."""
    if wizard.find_now("combo box", name):
        return
    wizard.find("combo box").click()
    s.type(name)
    s.key("Return")
    wait_until(lambda: wizard.find_now("combo box", name), f"the wizard to show {name}", session=s)


def open_export_wizard(s, tnt, kind, prefix, folder=None):
    """File > Export...: the type, the folder typed in the picker (None:
    the type's own folder, as shown), the prefix.  The wizard and the
    folder it shows."""
    before = tnt.windows()
    tnt.menu("File", "Export...")
    wizard = tnt.new_dialog(before)
    s.check(wizard.name == "Export Selection", f"the wizard's window is {wizard.name!r}")
    choose_type(s, wizard, kind)
    shown = wizard.find("text", "Choose the directory")
    if folder:
        before = tnt.windows()
        wizard.find("push button", "...").click()
        picker = tnt.new_dialog(before)
        s.check(picker.name == "Choose Folder", f"the folder picker is {picker.name!r}")
        picker.find("text", "Folder:").type(folder)
        picker.find("push button", "Open").click()
        tnt.window_closed(picker.name)
        wait_until(lambda: shown.text.rstrip("/") == folder, f"the wizard to show the folder {folder}", session=s)
    wizard.find("text", "Choose the prefix of the file name").type(prefix)
    if not prefix:
        s.key("BackSpace")
    return wizard, shown.text.rstrip("/")


def finish_export(s, wizard, done, pages=()):
    """Next through the format pages (each known by a widget of its own:
    role and name), Next to the last page, Export, and the final box
    answered."""
    next_button = wizard.find("push button", "Next >")  # the sheet's own, on every page
    x, y, _, _ = wizard.extents

    def press_next():
        # The pointer leaves the button first: a move to where it already is
        # waits long for a motion that never comes.
        s.xdotool("mousemove", str(x + 20), str(y + 20))
        next_button.click()
    for role, name in pages:
        press_next()
        wizard.find(role, name)
    press_next()
    export = wizard.find("push button", "Export")
    wait_until(lambda: export.enabled, "Export to be offered", session=s)
    final = s.expect(done)
    export.click()
    s.answer_box(final.wait(timeout=120))


def export_over_earlier(s, tnt, prefix):
    """File > Export... of ESRI shapefiles into the type's own folder, which
    holds an earlier export: the wizard's question answered Yes; its Export
    button once it is offered."""
    wizard, _ = open_export_wizard(s, tnt, "ESRI Shapefile", prefix)
    question = s.expect(r"This folder contains files already")
    wizard.find("push button", "Next >").click()
    s.answer_box(question.wait(), "Yes")
    export = wizard.find("push button", "Export")
    wait_until(lambda: export.enabled, "Export to be offered", session=s)
    return export


def export_shapefiles(s, tnt, folder, prefix):
    """File > Export... of the map as ESRI shapefiles into `folder` (made
    here), typed in the wizard's folder picker ("..."), the files' names
    starting with `prefix`."""
    os.makedirs(folder)
    wizard, _ = open_export_wizard(s, tnt, "ESRI Shapefile", prefix, folder)
    finish_export(s, wizard, r"^Files exported successfully")


def rebuild_map(s, tnt, frame, layer):
    """Map > Rebuild... with Yes; returns, with the log's length before the
    rebuild, once `layer` is drawn again and no window but the main one is
    up (the build's progress)."""
    start = len(log_lines(frame))
    ask = s.expect(r"^Are you sure you would like to rebuild this map\?")
    tnt.menu("Map", "Rebuild...")
    s.answer_box(ask.wait(), "Yes")

    def queried_at():
        lines = log_lines(frame)
        return next((i for i in range(start, len(lines)) if lines[i].startswith(layer + " - Retrieving")), None)
    queried = wait_until(queried_at, f"the log line of {layer} queried again", session=s)
    wait_log(s, frame, r"^Finish Building \(realizing\) process", after=queried)
    wait_until(lambda: all(w.role == "frame" for w in tnt.windows()), "the rebuild's windows to close", session=s)
    return start


def layer_menu(s, frame, layer, keys):
    """The tree's pop-up menu of `layer`, walked with `keys` (the menu's
    enabled entries: On or Off first, then Configure...)."""
    frame.find("tree").find("table cell", layer, within_tables=True).click(button=3)
    s.key(*keys)


def builder_corners(dialog):
    """The projection and the X/Y of the origin and opposite corners that
    the builder (or Map Properties) shows."""
    xs = [float(w.text) for w in dialog.find_all("text", "X Coordinates")]
    ys = [float(w.text) for w in dialog.find_all("text", "Y Coordinates")]
    projection = next(w.name for w in dialog.find_all("combo box") if re.match(r"\d+ ", w.name))
    if len(xs) != 2 or len(ys) != 2:
        raise Failure(f"the builder's corners: X {xs}, Y {ys}")
    return {"projection": projection.split()[0], "x": xs, "y": ys}


def lat_lon_box(corners):
    """The latitude/longitude envelope of the map's X/Y rectangle, by PROJ."""
    epsg = PROJECTIONS.get(corners["projection"])
    if not epsg:
        raise Failure(f"no PROJ code for the projection {corners['projection']}")
    points = "".join(f"{x} {y}\n" for x in corners["x"] for y in corners["y"])
    r = subprocess.run(["cs2cs", "-f", "%.9f", epsg, "EPSG:4267"], input=points, capture_output=True, text=True,
                       check=True)
    lats, lons = [], []
    for line in r.stdout.splitlines():
        lat, lon = line.split()[:2]
        lats.append(float(lat))
        lons.append(float(lon))
    return min(lats), max(lats), min(lons), max(lons)


def log_count(lines, pattern):
    """The number of the log line that matches pattern (a group)."""
    for line in lines:
        m = re.search(pattern, line)
        if m:
            return int(m.group(1))
    raise Failure(f"no log line {pattern!r}")


def map_items(path):
    """The items of a saved map file (the binary .map the map program
    writes), in file order: dicts of layer, post, uset, culture, kind
    (11 polyline, 12 polygon, 13 circle, 14 arc, 15 symbol, 16 text,
    18 group), id, visible, and points (lines and polygons) or label and
    point (texts).  A group's members follow it as items of their own."""
    with open(path, "rb") as f:
        data = f.read()
    at = 0

    def i32():
        nonlocal at
        value = struct.unpack_from("<i", data, at)[0]
        at += 4
        return value

    def record():
        nonlocal at
        size = i32()
        if size <= 0:
            return b""
        count = i32()
        chunk = data[at:at + size * count]
        at += size * count
        return chunk

    def text():
        length = struct.unpack("<i", record())[0]
        return record().split(b"\0")[0].decode("cp1252", "replace") if length > 0 else ""

    def points():
        nonlocal at
        n = i32()
        out = [struct.unpack_from("<B7xdd", data, at + 32 * k) for k in range(n)]
        at += 32 * n
        return out

    version = struct.unpack_from("<i", record())[0]
    text()
    if version > 7:
        record()
    tags = {1: 0, 2: 0, 3: 0, 4: 0}
    items = []

    def item(kind):
        header = record()
        entry = {"layer": tags[1], "post": tags[2], "uset": tags[3], "culture": tags[4], "kind": kind,
                 "id": text(), "visible": bool(header[1])}
        items.append(entry)
        if kind in (11, 12):
            record()
            entry["points"] = points()
        elif kind in (13, 14, 15):
            record()
            if kind == 15 and version == 51003:
                record()
        elif kind == 16:
            entry["point"] = struct.unpack_from("<dd", record(), 16)
            text()
            entry["label"] = text()
            if version > 51004:
                text()
        elif kind == 18:
            members = struct.unpack_from("<ii", record())[1]
            for _ in range(members):
                record()
                item(struct.unpack("<i", record())[0])
        else:
            raise Failure(f"{path}: an unknown record {kind} at byte {at}")

    while at < len(data):
        code = struct.unpack("<i", record())[0]
        if code in tags or code in (5, 6):
            value = struct.unpack_from("<i", record())[0]
            if code in tags:
                tags[code] = value
        elif code == 19:
            record()
            record()
        elif 100 <= code <= 109:
            if struct.unpack_from("<ii", record())[1] > 0:
                record()
        else:
            item(code)
    return items


class MapView:
    """The map area of the frame, with the pixel-to-map transform read from
    the status bar's X= and Y= fields as the pointer moves."""

    def __init__(self, s, frame, calibrate=True):
        """`calibrate` False: the picture only (a map without bounds moves
        no X/Y)."""
        self.s = s
        self.frame = frame
        self.status = frame.find("status bar")
        view = max((w for w in frame.find_all("filler") if w.extents[1] > 100),
                   key=lambda w: w.extents[2] * w.extents[3] if w.extents[2] < 1200 else 0)
        self.left, self.top, self.width, self.height = view.extents
        if calibrate:
            self._calibrate()

    def picture(self):
        """What the map area shows now (its scroll bars left out)."""
        return self.s.screenshot().convert("RGB").crop((self.left, self.top, self.left + self.width - 16,
                                                        self.top + self.height - 16))

    def pointer_xy(self, px, py):
        """The map X/Y the status bar shows with the pointer at (px, py)."""
        before = self._status_xy()
        self.s.xdotool("mousemove", "--sync", str(px), str(py))
        return wait_until(lambda: (lambda xy: xy if xy and xy != before else None)(self._status_xy()),
                          "the status bar's X/Y under the pointer", session=self.s)

    def _status_xy(self):
        labels = [w.name for w in self.status.find_all("label")]
        x = next((l[2:] for l in labels if l.startswith("X=")), None)
        y = next((l[2:] for l in labels if l.startswith("Y=")), None)
        return (float(x), float(y)) if x and y else None

    def _calibrate(self):
        p0 = (self.left + self.width // 4, self.top + self.height // 4)
        p1 = (self.left + 3 * self.width // 4, self.top + 3 * self.height // 4)
        x0, y0 = self.pointer_xy(*p0)
        x1, y1 = self.pointer_xy(*p1)
        self.sx = (p1[0] - p0[0]) / (x1 - x0)
        self.sy = (p1[1] - p0[1]) / (y1 - y0)
        self.origin = (p0, (x0, y0))

    def screen(self, x, y):
        """The pixel of map X/Y."""
        (px, py), (x0, y0) = self.origin
        return round(px + (x - x0) * self.sx), round(py + (y - y0) * self.sy)

    def screen_of_lat_lon(self, lat, lon, projection):
        x, y = to_xy(lat, lon, projection)
        return self.screen(x, y)


def file_dialog(s, app, item, path, menu="File"):
    """The file dialog of a menu item (File > Open..., Save As...) with a
    path typed in its name field and Return pressed: the dialog."""
    windows = app.windows()
    app.menu(menu, item)
    chooser = app.new_dialog(windows)
    chooser.find("text", "File name:").type(path)
    s.key("Return")
    return chooser


def take_pointer(s, app):
    """A click on the status bar of the program's main window, where it does
    nothing: the first click on a window that another program's window
    was in front of only gives it the pointer's focus."""
    x, y, w, h = app.main_window().extents
    s.click(x + w // 2, y + h - 6)
    s.settle()


def open_map(s, app, path):
    """File > Open... of a map file, its dialog closed."""
    chooser = file_dialog(s, app, "Open...", path)
    app.window_closed(chooser.name)


def block_corners(s, view, projection, block, area="17709"):
    """The screen pixels of a lease block's north-west and south-east
    corners, from its outline in the demo database."""
    lat0, lat1, lon0, lon1 = map(float, s.sqlite(
        "SELECT min(v.lat), max(v.lat), min(v.lon), max(v.lon) FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
        f"WHERE v.refnum = i.refnum AND i.areacode = '{area}' AND i.lbnum = '{block}'")[0])
    return view.screen_of_lat_lon(lat1, lon0, projection), view.screen_of_lat_lon(lat0, lon1, projection)


def edit_tool(s, frame, tip, role="check box"):
    """A tool of the edit tool bar chosen, once the bar enables it (a
    command of the bar that is no tool is a push button)."""
    bar = next(t for t in frame.find_all("tool bar") if t.name == "Edit")
    button = bar.find(role, description=tip)
    wait_until(lambda: button.enabled, f"the {tip} tool enabled", session=s)
    button.click()


def tick_and_ok(s, app, dialog, box):
    """A check box of a dialog ticked, then OK, the dialog closed."""
    tick = dialog.find("check box", box)
    tick.click()
    wait_until(lambda: tick.checked, f"{box} ticked", session=s)
    title = dialog.name
    dialog.find("push button", "OK").click()
    app.window_closed(title)


def place_text(s, tnt, at, label):
    """A text of the user's at a pixel: a click of the chosen New Text tool,
    the label typed in the "Text Property" dialog, OK."""
    s.click(*at)
    dialog = tnt.window("Text Property")
    dialog.find("text").type(label)
    dialog.find("push button", "OK").click()
    tnt.window_closed("Text Property")


def color_fill_tool(s, tnt, frame):
    """The edit bar's Color Fill chosen, OK in its "Color Fill Options"."""
    windows = tnt.windows()
    edit_tool(s, frame, " Color Fill")
    options = tnt.new_dialog(windows)
    s.check(options.name == "Color Fill Options", f"Color Fill opened {options.name!r}")
    options.find("push button", "OK").click()
    tnt.window_closed("Color Fill Options")


def block_fill_pixels(s, nw, se):
    """The screen's pixels inside a lease block (by its corners' pixels),
    away from its number and outline."""
    pixels = s.screenshot().convert("RGB")
    return [pixels.getpixel((x, y)) for x in range(nw[0] + 8, se[0] - 8, 6) for y in (nw[1] + 20, se[1] - 8)]


def block_filled(s, nw, se):
    """The pixels inside a lease block when they are all of one colour that
    is not the map's black (the block filled), else None."""
    inside = block_fill_pixels(s, nw, se)
    return inside if all(p == inside[0] and p != (0, 0, 0) for p in inside) else None


def exited(s, app):
    """The program ended by itself, with 0, and left the session's programs."""
    wait_until(lambda: app.proc.poll() is not None, f"{app.name} to end", session=s)
    s.check(app.proc.returncode == 0, f"{app.name} ended with {app.proc.returncode}")
    s.apps.remove(app)


def drag(s, start, by):
    """A drag with the left button from `start` by `by` pixels, in ten steps."""
    # no --sync: a move to where the pointer is already waits long for a
    # motion that never comes
    s.xdotool("mousemove", str(start[0]), str(start[1]))
    s.xdotool("mousedown", "1")
    s.settle()
    for i in range(1, 11):
        s.xdotool("mousemove", "--sync", str(start[0] + by[0] * i // 10), str(start[1] + by[1] * i // 10))
        s.settle()  # one motion event a step: the editor takes its base point at the first
    s.xdotool("mouseup", "1")


def move_block_number(s, frame, view, projection, block, by=(40, 30)):
    """A lease block's number moved by a drag with the edit tool bar's Move:
    a click on it, a right-click, the drag (the number sits in the block's
    north-east corner)."""
    nw, se = block_corners(s, view, projection, block)
    number = (se[0] - 6, nw[1] + 3)
    edit_tool(s, frame, "Move")
    s.click(*number)
    s.xdotool("click", "3")  # where the pointer is
    drag(s, number, by)


def to_xy(lat, lon, projection):
    """Map X/Y (feet) of a NAD27 latitude/longitude, by PROJ."""
    return to_xy_all([(lat, lon)], projection)[0]


def to_xy_all(points, projection):
    """Map X/Y (feet) of NAD27 latitudes/longitudes, by PROJ."""
    r = subprocess.run(["cs2cs", "-f", "%.3f", "EPSG:4267", PROJECTIONS[projection]],
                       input="".join(f"{lat} {lon}\n" for lat, lon in points), capture_output=True, text=True,
                       check=True)
    return [(float(x), float(y)) for x, y in (line.split()[:2] for line in r.stdout.splitlines())]


def table_rows(table):
    """The cells of an accessible table, row by row, with its header."""
    t = table.acc.queryTable()
    header = [t.getColumnDescription(c) or (t.getColumnHeader(c).name if t.getColumnHeader(c) else "")
              for c in range(t.nColumns)]
    rows = [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]
    return header, rows


def report_grid(report):
    """The master grid of a report window: its topmost table on the screen."""
    tables = [w for w in report.find_all("table") if w.showing]
    if not tables:
        return None
    return min(tables, key=lambda w: w.extents[1])


def report_table(s, report, what, rows=None, timeout=None):
    """The master grid of a report window with its header and rows, once it
    lists rows (`rows` of them, when given) and two looks in a row agree:
    the window shows its grid empty until its query's rows come, later
    where the query waits for the database."""
    def look():
        grid = report_grid(report)
        if grid is None:
            return None
        header, found = table_rows(grid)
        if not found or rows is not None and len(found) != rows:
            return None
        return grid, header, found
    return wait_until(harness.settled(look, key=lambda v: (v[1], v[2])), what, timeout=timeout, session=s)


def run_block_report(s, frame, layer="Wells"):
    """The area/block bar's Block Report of a layer, run."""
    bar = frame.find("tool bar", "Area/Block")
    choice = bar.find("check box", "Block Report")
    choice.click()
    wait_until(lambda: choice.checked, "Block Report chosen", session=s)
    if layer != "Wells":
        bar.find("combo box", "Wells").click()
        s.type(layer)
        s.key("Return")
        wait_until(lambda: bar.find_now("combo box", layer), f"the {layer} layer chosen", session=s)
    bar.find("push button", "").click()  # Run


def choose_excel_reports(s, tnt, report, names):
    """A report window's Excel File with the reports `names` ticked, and
    OK: the row-scope dialog comes next."""
    report.find("push button", "Excel File").click()
    chooser = tnt.window("Data Type Dialog")
    for name in names:
        choice = chooser.find("check box", name)
        if not choice.checked:
            choice.click()
        wait_until(lambda: choice.checked, f"{name} ticked", session=s)
    chooser.find("push button", "OK").click()


def picture_shift(before, after, box, axis, limit=400):
    """The shift in pixels along an axis ("x" or "y") that carries the
    picture `before` onto `after` inside box (left, top, right, bottom),
    with the mean grey difference of the overlap at that shift: a picture
    moved by d pixels shows at d with a difference near 0."""
    from PIL import ImageChops, ImageStat
    old = before.convert("L").crop(box)
    new = after.convert("L").crop(box)
    w, h = old.size
    size = h if axis == "y" else w
    best = None
    for d in range(-min(limit, size - 50), min(limit, size - 50) + 1):
        a, b = max(0, -d), max(0, d)
        if axis == "y":
            o, n = old.crop((0, a, w, h - b)), new.crop((0, b, w, h - a))
        else:
            o, n = old.crop((a, 0, w - b, h)), new.crop((b, 0, w - a, h))
        diff = ImageStat.Stat(ImageChops.difference(o, n)).mean[0]
        if best is None or diff < best[1]:
            best = (d, diff)
    return best


# The ZV host and its module windows

def start_host(s, *args):
    """The ZV host as ./run.sh ZVHost starts it, and its main window."""
    zv = s.start("ZVHost", "--logon", "TAMBRIN@DEMO", *args, env={"TAMBRIN_LOGIN": LOGIN})
    zv.main_title = re.compile(r"^ZV\b")
    return zv, zv.main_window()


def host_menu_bar(host):
    """The host's menu bar (the active module window's menus with the
    host's Window menu)."""
    return next(w for w in host.children if w.role == "menu bar")


def open_from_window_menu(s, zv, bar, module):
    """The Window menu's item `module` of the menu bar `bar`."""
    window = bar.find("menu item", "Window")
    window.click()
    item = wait_until(lambda: next((i for i in zv._menu_items(window) if i.name.replace("&", "") == module
                                    and i.showing), None), f"the Window menu's {module}", session=s)
    item.click()


def open_module(s, zv, host, module):
    """The host's Window menu's `module`: the window it opens in the
    workspace."""
    before = len(document_windows(host))
    open_from_window_menu(s, zv, host_menu_bar(host), module)
    return wait_until(lambda: module_window(s, zv, host, before), f"the {module} window", session=s)


def document_windows(host):
    """The module windows in the host's workspace (its layered pane)."""
    area = next((w for w in host.children if w.role == "layered pane"), None)
    return [w for w in area.children if w.role in ("frame", "internal frame")] if area else []


def module_window(s, zv, host, before):
    """The newest window in the workspace, counting from `before` windows."""
    s.check(zv.running(), f"the host ended: {zv.output()[-600:]}")
    s.check(not any(w.role == "dialog" and w.find_now("password text") for w in zv.windows()),
            "a module asks the login the host was started with")
    windows = document_windows(host)
    return windows[-1] if len(windows) > before else None


def field(page, label, index=0):
    """The text box of a row of a Detail Selection, by its label."""
    mark = page.find("label", label)
    y = mark.extents[1] + mark.extents[3] / 2
    boxes = sorted((w for w in page.find_all("text") if abs(w.extents[1] + w.extents[3] / 2 - y) < 12
                    and w.extents[0] > mark.extents[0]), key=lambda w: w.extents[0])
    return boxes[index]


def fill(s, page, label, text, index=0):
    """Types `text` into a row's box of a Detail Selection in place of what
    it holds."""
    box = field(page, label, index)
    box.type(text)
    if not text:
        s.key("BackSpace")
    wait_until(lambda: box.text == text, f"{label} reading {text!r}", session=s)


def lease_post_selection(s, area="EI", block="25", lease="G04806"):
    """The ZV host started and its Color Lease Map open with one lease of
    one block, of every status: the host, its window and the page."""
    zv, host = start_host(s)
    page = open_module(s, zv, host, "Color Lease Map")
    fill(s, page, "MMS code/Block", area)
    fill(s, page, "MMS code/Block", block, 1)
    fill(s, page, "Lease Status", "")
    fill(s, page, "Lease Number", lease)
    return zv, host, page


def detail_selections_over_post(s):
    """The ZV host with a post of Eugene Island block 25 on the Color Lease
    Map (Yes to its question: the form comes back, the lease map stays
    open), then Window > Detail Selections on its Leases page: the host, its
    window and the Detail Selections window."""
    zv, host, page = lease_post_selection(s)
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    zv.window(MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "Yes")
    wait_until(lambda: host.has_state("active"), "the Color Lease Map in front after Yes", session=s)
    search = open_module(s, zv, host, "Detail Selections")
    search.find("label", "Detail Selection - Leases")
    return zv, host, search


# Select from Map in a Detail Selection's block dialog

MAP_TITLE = "TAMBRIN Report Mapgfx Window"
# The block selection's window while another lease-map window is up: a
# program of its own, beside that window.
BLOCK_TITLE = "TAMBRIN Block Selection"
# The lease-map window's File menu, on both of its roads; the block
# selection has no export and no settings to save.
MAP_FILE_MENU = ["Print...", "Print Black /White", "Print Preview", "Save Map As EMF...", "Save Map As CGM..."]


def menu_texts(app, bar, name):
    """The texts of the menu `name` of the menu bar `bar`, as it opens."""
    item = bar.find("menu item", name)
    item.click()
    items = wait_until(harness.shown_menu_items(app._menu_items, item), f"the {name} menu open", session=app.session)
    texts = [i.name.replace("&", "") for i in items]
    app.session.key("Escape")
    return texts


def window_frame(s, title=None, wid=None):
    """The box (left, top, right, bottom) of the window titled `title` (or
    of the X window `wid`) with its window manager's frame, from the X
    server (xwininfo, xprop)."""
    window = wid or s.x_window(title)
    info = subprocess.run(["xwininfo", "-id", window], env=s.env, capture_output=True, text=True,
                          check=True).stdout
    field = {k.strip(): v.strip() for k, v in (line.split(":", 1) for line in info.splitlines() if ":" in line)}
    x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
    w, h = int(field["Width"]), int(field["Height"])
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=s.env, capture_output=True,
                             text=True).stdout
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    left, right, top, bottom = (int(v) for v in m.groups()) if m else (0, 0, 0, 0)
    return x - left, y - top, x + w + right, y + h + bottom


def close_by_x(s, title):
    """A click on the close button at the right end of the title bar of the
    window titled `title` (a click on what covers it when it is hidden)."""
    _, top, right, _ = window_frame(s, title)
    s.click(right - 12, top + 10)


def check_fits_screen(s, title):
    """The window titled `title`, frame and all, lies on the screen, and
    takes its height or its width."""
    screen_w, screen_h = (int(v) for v in s.screen.split("x"))
    left, top, right, bottom = window_frame(s, title)
    s.check(left >= 0 and top >= 0 and right <= screen_w and bottom <= screen_h,
            f"the window {title!r} ({left},{top})-({right},{bottom}) runs off the {s.screen} screen")
    s.check(bottom - top > 0.9 * screen_h or right - left > 0.9 * screen_w,
            f"the window {title!r} ({left},{top})-({right},{bottom}) does not take the {s.screen} screen")


def check_beside(s, title, other):
    """The window titled `title` lies on the screen in a half of it, beside
    the window titled `other`: it takes that half's width, and most of the
    other's title bar is not under it."""
    screen_w, screen_h = (int(v) for v in s.screen.split("x"))
    left, top, right, bottom = window_frame(s, title)
    s.check(left >= 0 and top >= 0 and right <= screen_w and bottom <= screen_h,
            f"the window {title!r} ({left},{top})-({right},{bottom}) runs off the {s.screen} screen")
    s.check(right <= screen_w // 2 + 1 or left >= screen_w // 2 - 1,
            f"the window {title!r} ({left},{top})-({right},{bottom}) lies across the middle of the screen")
    s.check(right - left > 0.45 * screen_w, f"the window {title!r} ({left},{top})-({right},{bottom}) is narrow")
    o_left, o_top, o_right, _ = window_frame(s, other)
    bar = range(o_left, o_right)
    covered = sum(1 for x in bar if left <= x < right) if top <= o_top + 10 < bottom else 0
    s.check(covered < 0.5 * len(bar), f"the window {title!r} covers the title bar of {other!r}")


def save_map_cgm(s, app, lease_map, path):
    """File > Save Map As CGM... of the lease-map window, its texts as text
    (True Type Font), into `path`."""
    dialog = open_cgm_dialog(s, app, lease_map)
    dialog.find("check box", "True Type Font").click()
    save_in_cgm_dialog(s, app, dialog, path)
    dialog.find("push button", "Close").click()
    app.window_closed("CGM")


def open_cgm_dialog(s, app, lease_map):
    """File > Save Map As CGM... of the lease-map window: its dialog."""
    before = app.windows()
    app.menu("File", "Save Map As CGM...", window=lease_map)
    dialog = app.new_dialog(before)
    s.check(dialog.name == "CGM", f"Save Map As CGM... opened {dialog.name!r}")
    return dialog


def save_in_cgm_dialog(s, app, dialog, path):
    """Save in the CGM dialog: the question whether the map fits the paper
    answered Yes when it comes, `path` typed in the file chooser, the
    success box answered."""
    strip = s.expect(r"^Map won't fit on one strip of plotter paper")
    before = app.windows()
    dialog.find("push button", "Save").click()
    chooser = wait_until(lambda: strip.box and "question" or
                         next((d for d in app.windows() if d.role == "dialog" and d.name not in
                               {b.name for b in before}), None), "the file chooser", session=s)
    if chooser == "question":
        s.answer_box(strip.box, "Yes")
        chooser = app.new_dialog(before)
    saved = s.expect(r"^CGM file saved successfully")
    chooser.find("text", "File name:").type(path)
    s.key("Return")
    s.answer_box(saved.wait(), "OK")


def select_from_map(app, detail, map_app=None, title=MAP_TITLE):
    """MMS code/Block List... of the Detail Selection - Leases in `detail`,
    then Select from Map: the block dialog, its list of the selected blocks
    and the lease-map window titled `title` (of the program `map_app()`
    gives, when it is not `app`'s)."""
    mms = min(detail.find_all("push button", "List..."), key=lambda w: w.extents[1])  # MMS code/Block
    windows = app.windows()
    mms.click()
    blocks = app.new_dialog(windows)
    selected = blocks.find("tree")
    blocks.find("push button", "Select from Map").click()
    return blocks, selected, (map_app() if map_app else app).window(title)


def block_selection_app(s, app):
    """The program a program started for a block selection while its own
    lease-map window is up: the block selection window's own process."""
    def look():
        kids = subprocess.run(["pgrep", "-P", str(app.pid)], capture_output=True, text=True).stdout.split()
        for pid in kids:
            if os.path.basename(os.readlink(f"/proc/{pid}/exe")) == "tambrin_blockmap":
                return s.app_of(int(pid))
        return None
    return wait_until(look, "the block selection's own program", session=s)


def pick_from_map(s, app, detail, cgm=None, map_app=None, beside=None):
    """From the Detail Selection - Leases in `detail`: MMS code/Block List... >
    Select from Map, whose lease-map window takes input over the block
    dialog, fits the screen (with `beside`, the title of a lease-map window
    up already: is the block selection's window beside that one) and offers
    the File menu of a block selection
    (with `cgm` a path, the region's map saved there as CGM holds the area
    names of the region template); a click on Eugene Island on the region
    template, then on the number of a block of it, and the block dialog,
    still there, lists that block by the area's abbreviation, as the demo
    database holds it."""
    title = BLOCK_TITLE if beside else MAP_TITLE
    blocks, selected, lease_map = select_from_map(app, detail, map_app, title)
    shown = lease_map.app  # the program that shows the window
    if beside:
        check_beside(s, title, beside)
    else:
        check_fits_screen(s, title)

    # the window takes input while the block dialog is up: its menus open
    view_menu = lease_map.find("menu bar").find("menu item", "View")
    view_menu.click()
    opened = harness.within(lambda: any(i.showing for i in shown._menu_items(view_menu)), 10, session=s)
    s.check(opened, "the lease-map window's menus do not open while the block dialog is up",
            fault="select-from-map-input")
    s.key("Escape")
    offered = menu_texts(shown, lease_map.find("menu bar"), "File")
    s.check(offered == MAP_FILE_MENU + ["Close"], f"the lease-map window's File menu offers {offered}")

    # Eugene Island on the region template, then a block of it on the area's
    region = Template(os.path.join(harness.BINARY_DIR, "template", "w_c_gulf.jie"))
    if cgm:
        save_map_cgm(s, shown, lease_map, cgm)
        with open(cgm, "rb") as f:
            data = f.read()
        # CGM's texts: a length byte and the characters
        names = set(region.texts)
        missing = sorted(n for n in names if bytes([len(n)]) + n.encode("latin-1") not in data)
        print(f"the CGM holds {len(names) - len(missing)} of the {len(names)} area names of the region")
        s.check(names and not missing, f"the CGM of the region lacks the area names {missing}")
    area = Template(os.path.join(harness.BINARY_DIR, "template", "17709.jie"))
    view = map_area(lease_map)
    drawn = wait_until(lambda: drawn_box(s, view), "the region template drawn", session=s)
    nothing = s.expect(r"^Nothing selected, try again")
    s.click(*region.screen(region.labels["17709"], drawn))
    first = drawn

    def outcome():  # a block picked, Eugene Island's blocks drawn, or no pick
        now = drawn_box(s, view)
        s.check_boxes()  # after the screenshot: a box on it is in the journal
        if nothing.box:
            return "nothing"
        if picked_rows(selected):
            return "picked"
        return "area" if now and now != first else None
    step = wait_until(outcome, "the click on Eugene Island to pick or show its blocks", session=s)
    s.check(step != "nothing", "a click on Eugene Island says \"Nothing selected, try again.\"",
            fault="select-from-map-pick")
    block = None
    if step == "area":
        # the block number nearest the middle of the area: a click on it
        drawn = drawn_box(s, view)
        x0, x1, y0, y1 = area.extent(coloured=True)
        block = min(area.texts, key=lambda t: (area.texts[t][0] - (x0 + x1) / 2) ** 2 +
                    (area.texts[t][1] - (y0 + y1) / 2) ** 2)
        s.click(*area.screen(area.texts[block], drawn, coloured=True))
        step = wait_until(lambda: "nothing" if nothing.box else "picked" if picked_rows(selected) else None,
                          "the click on a block to pick it", session=s)
        s.check(step != "nothing", "a click on a block of Eugene Island says \"Nothing selected, try again.\"",
                fault="select-from-map-pick")
    rows = harness.within(lambda: picked_rows(selected), 20, session=s)
    print("picked:", rows)
    s.check(rows, "the block dialog lists no block after a click on a block of Eugene Island")
    s.check(any(b.has_state("showing") for b in app.windows() if b.name == blocks.name),
            "the block dialog vanished after the pick")
    # the area as the dialog names it (its abbreviation) and the block clicked
    s.check(len(rows) == 1, f"the block dialog lists {rows} after one pick")
    name, listed = rows[0]
    found = s.scalar("SELECT count(*) FROM GULF_MEXICO_LBI i, UQI_AREA_ABBR a WHERE a.stcode = i.areacode "
                     f"AND i.areacode = '17709' AND a.abbr = '{name.strip()}' "
                     f"AND i.lbnum || coalesce(i.lbext, '') = '{listed.strip()}'")
    s.check(found == 1, f"the block dialog lists {name} {listed}, no block of Eugene Island")
    s.check(block is None or listed.strip() == block, f"the block dialog lists block {listed}, not {block} clicked")



class Template:
    """A template file (.jie) of the lease-map window: its outlines' and
    lines' points (those drawn in colour apart), the labels of its code-18
    records and the texts that follow them, in the template's own units."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            lines = [line.strip() for line in f]
        self.points = []
        self.coloured = []  # the area's outline and the kind-15 line, not the white block lines
        self.labels = {}
        self.texts = {}     # a code-22 text (the block numbers) -> its anchor
        colour = False
        anchor = None
        for i, line in enumerate(lines):
            words = line.split()
            if len(words) == 2 and all(re.fullmatch(r"-?\d+\.\d+", w) for w in words):
                point = (float(words[0]), float(words[1]))
            elif len(words) >= 6 and words[-1] in ("LINE", "OUTLINE"):
                colour = words[-1] == "OUTLINE" or words[0] == "15"
                point = (float(words[-3]), float(words[-2]))
            else:
                if len(words) == 9 and re.fullmatch(r"\d+", words[0]):
                    anchor = (float(words[4]), float(words[5]))
                    if words[0] == "18":
                        self.labels[words[8]] = anchor
                elif line == "22" and anchor and i + 1 < len(lines):
                    text = lines[i + 1].split(None, 1)
                    if len(text) == 2:
                        self.texts.setdefault(text[1], anchor)
                continue
            self.points.append(point)
            if colour:
                self.coloured.append(point)

    def extent(self, coloured=False):
        points = self.coloured if coloured else self.points
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return min(xs), max(xs), min(ys), max(ys)

    def screen(self, point, drawn, coloured=False):
        """The pixel of a template point, the template drawn in the box
        `drawn` (left, top, right, bottom) with north up."""
        x0, x1, y0, y1 = self.extent(coloured)
        left, top, right, bottom = drawn
        return (round(left + (point[0] - x0) / (x1 - x0) * (right - left)),
                round(bottom - (point[1] - y0) / (y1 - y0) * (bottom - top)))


def map_area(window):
    """The lease-map window's drawing area: its largest pane."""
    return max((w for w in window.find_all() if w.role in ("filler", "panel", "unknown")),
               key=lambda w: w.extents[2] * w.extents[3])


def drawn_box(s, view):
    """The box of what is drawn (not black) in the drawing area."""
    x, y, w, h = view.extents
    image = s.screenshot().convert("RGB").crop((x, y, x + w, y + h))
    # the template's colours, not the greys of the window's frame and bars
    from PIL import ImageChops
    r, g, b = image.split()
    spread = ImageChops.subtract(ImageChops.lighter(ImageChops.lighter(r, g), b),
                                 ImageChops.darker(ImageChops.darker(r, g), b))
    box = spread.point(lambda v: 255 if v > 80 else 0).getbbox()
    return (x + box[0], y + box[1], x + box[2] - 1, y + box[3] - 1) if box else None


def picked_rows(tree):
    """The (area, block) rows the block dialog lists as selected."""
    cells = [c.name for c in tree.find_all("table cell", showing=False, within_tables=True)]
    return [(cells[i], cells[i + 1]) for i in range(0, len(cells) - 1, 2) if cells[i].strip()]


def turn_layer_on(s, app, tree, group, title):
    """A layer of the layer tree switched on by its popup's On, its group
    opened first when it is closed."""
    cell = tree.find_now("table cell", title, within_tables=True)
    if cell is None:
        tree.find("table cell", group, within_tables=True).click()
        s.key("Right")  # the group opened
        cell = tree.find("table cell", title, within_tables=True)
    before = [(w.name, w.extents) for w in app.windows()]
    cell.click(button=3)
    s.key("Down", "Return")  # the popup's On, its first item enabled for a layer that is off
    wait_until(lambda: [(w.name, w.extents) for w in app.windows()] == before, f"the popup of {title} closed",
               session=s)


def final_border_on(s, frame):
    """The Final Border layer On through the tree's popup, and drawn."""
    frame.find("tree").find("table cell", "Final Border", within_tables=True).click(button=3)
    after = len(log_lines(frame))
    s.key("Down", "Return")  # the popup's On
    wait_log(s, frame, r"^Finish Building \(realizing\) process", after=after)


def checksums(folder):
    """The SHA-256 of every file in a folder (not its sub-folders), by name."""
    import hashlib
    sums = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                sums[name] = hashlib.sha256(f.read()).hexdigest()
    return sums


def saved_map(s, frame, after):
    """The path of the map the log says was saved last, from line `after` on."""
    line = wait_log(s, frame, r"^Saving map to - .*\.map - is completed successfully", after=after)
    return line.split(" - ")[1]


def map_layer_counts(path):
    """The number of items of each layer of a saved map file (the external
    symbols, layer 999, left out)."""
    counts = {}
    for entry in map_items(path):
        if entry["layer"] != 999:
            counts[entry["layer"]] = counts.get(entry["layer"], 0) + 1
    return counts


def pdf_character_sizes(pdf, places=False):
    """Each printed character and its size in points (the font size times
    the scale of the text matrix along the glyphs' upright), by pdfminer;
    with `places`, and the point it is drawn from (points, y up)."""
    from pdfminer.converter import PDFLayoutAnalyzer
    from pdfminer.pdfinterp import PDFPageInterpreter, PDFResourceManager
    from pdfminer.pdfpage import PDFPage

    class Sizes(PDFLayoutAnalyzer):
        def __init__(self, resources):
            super().__init__(resources)
            self.found = []

        def render_char(self, matrix, font, fontsize, scaling, rise, cid, ncs, graphicstate):
            try:
                character = font.to_unichr(cid)
            except Exception:  # a glyph without a Unicode name
                character = f"#{cid}"
            size = fontsize * math.hypot(matrix[2], matrix[3])
            self.found.append((character, size, (matrix[4], matrix[5])) if places else (character, size))
            return super().render_char(matrix, font, fontsize, scaling, rise, cid, ncs, graphicstate)

    resources = PDFResourceManager()
    device = Sizes(resources)
    interpreter = PDFPageInterpreter(resources, device)
    with open(pdf, "rb") as f:
        for page in PDFPage.get_pages(f):
            interpreter.process_page(page)
    return device.found


def set_paper(s, tnt, paper):
    """File > Print Setup..., Properties, the paper size chosen by its name
    in the list ("A3", "Legal", "Letter / ANSI A"), OK and OK."""
    windows = tnt.windows()
    tnt.menu("File", "Print Setup...")
    setup = tnt.new_dialog(windows)
    setup.find("push button", "Properties").click()
    properties = tnt.window("Printer Properties")
    sizes = properties.find("combo box")
    if sizes.name != paper:
        sizes.click()
        s.key("Home")  # the list's first, then the name typed from there
        if sizes.name != paper and not paper.startswith("Letter"):
            s.type(paper)
        s.key("Return")
        wait_until(lambda: properties.find_now("combo box", paper), f"the paper size {paper}", session=s)
    properties.find("push button", "OK").click()
    tnt.window_closed("Printer Properties")
    setup.find("push button", "OK").click()
    tnt.window_closed("Print Setup")


def area_block_boxes(s, areas, projection):
    """The X/Y box (feet, by PROJ) of each block of the area codes: {(area
    code, block number): (x0, y0, x1, y1)}."""
    codes = ",".join(f"'{a}'" for a in areas)
    rows = s.sqlite("SELECT i.areacode, i.lbnum, v.lat, v.lon FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
                    f"WHERE v.refnum = i.refnum AND i.areacode IN ({codes})")
    xys = to_xy_all([(float(lat), float(lon)) for _, _, lat, lon in rows], projection)
    boxes = {}
    for (area, n, _, _), (x, y) in zip(rows, xys):
        x0, y0, x1, y1 = boxes.get((area, n), (x, y, x, y))
        boxes[(area, n)] = (min(x0, x), min(y0, y), max(x1, x), max(y1, y))
    return boxes


def left_out_in_log(frame, output, after=0):
    """The labels the log lists as left out of an output ("print", "CGM",
    "picture") after its line `after`: each as its lines joined by " / ",
    a well's with its API number."""
    lines = log_lines(frame)[after:]
    text = "\n".join(lines)
    head = text.rfind(f"Left out of the {output}:")
    if head < 0:
        return []
    listed = []
    for line in text[head:].splitlines()[1:]:
        m = re.fullmatch(r'\s*"(.*)"', line)
        if not m:
            break
        listed.append(m.group(1))
    return listed
