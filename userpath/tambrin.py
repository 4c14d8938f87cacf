"""Steps of the map program TambrinNT that several roads share."""

import re
import subprocess

import harness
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
