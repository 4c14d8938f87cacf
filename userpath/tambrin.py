"""Steps of the map program TambrinNT that several roads share."""

import re
import subprocess

from harness import Failure, wait_until

# The map's projections of the builder's list, as EPSG codes of PROJ
# (NAD27 State Plane, US feet).
PROJECTIONS = {"1": "EPSG:32040", "2": "EPSG:32041", "3": "EPSG:26782"}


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


def build_first_map(s, tnt, area="17709", block="ALL"):
    """The README's first map: the Gulf of Mexico template, an area and a
    block on the area/block bar, Run, OK in the builder.  Returns the
    frame, the builder's corner fields and the log's length before the
    build."""
    frame = tnt.window("TAMBRIN PC")
    frame.find("push button", description="Gulf of Mexico").click()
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


class MapView:
    """The map area of the frame, with the pixel-to-map transform read from
    the status bar's X= and Y= fields as the pointer moves."""

    def __init__(self, s, frame):
        self.s = s
        self.frame = frame
        self.status = frame.find("status bar")
        view = max((w for w in frame.find_all("filler") if w.extents[1] > 100),
                   key=lambda w: w.extents[2] * w.extents[3] if w.extents[2] < 1200 else 0)
        self.left, self.top, self.width, self.height = view.extents
        self._calibrate()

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
