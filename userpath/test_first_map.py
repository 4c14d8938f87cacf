#!/usr/bin/env python3
"""TambrinNT's first map as the README walks it: log on, the Gulf of Mexico
template, Eugene Island (17709, ALL), Run, OK.  The log's record counts of
the layers agree with sqlite3 on the demo database over the map's box (the
builder's X/Y corners taken to latitude/longitude by PROJ), and the map is
saved in the user's Savefiles folder."""

import os
import pwd

import harness
import tambrin

# A feature whose box touches the map's edge within this many degrees
# (about a metre) may count either way.
EDGE = 1e-5


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    lines = tambrin.log_lines(frame)[start:]
    south, north, west, east = tambrin.lat_lon_box(corners)

    def between(name, pattern, sql):
        shown = tambrin.log_count(lines, pattern)
        inner = s.scalar(sql.format(a=south + EDGE, b=north - EDGE, c=west + EDGE, d=east - EDGE))
        outer = s.scalar(sql.format(a=south - EDGE, b=north + EDGE, c=west - EDGE, d=east + EDGE))
        print(f"{name}: the log {shown}, sqlite3 {inner}..{outer}")
        s.check(inner <= shown <= outer and outer > 0, f"{name}: the log says {shown}, sqlite3 {inner}..{outer}")

    between("lease blocks", r"^Lease Blocks - Retrieving (\d+) Record",
            "SELECT count(DISTINCT refnum) FROM GULF_MEXICO_LBV "
            "WHERE lat BETWEEN {a} AND {b} AND lon BETWEEN {c} AND {d}")
    between("pipelines", r"^Pipelines - Retrieving (\d+) Record",
            "SELECT count(*) FROM GULF_MEXICO_PLI "
            "WHERE nmaxlong >= {c} AND nminlong <= {d} AND nmaxlat >= {a} AND nminlat <= {b}")
    between("concessions", r"^Concessions - Retrieving (\d+) Record",
            "SELECT count(*) FROM GULF_MEXICO_COI "
            "WHERE maxlon >= {c} AND minlon <= {d} AND maxlat >= {a} AND minlat <= {b}")
    between("wells", r"^Wells - (\d+) Records of Wells Retrieved",
            "SELECT count(*) FROM GULF_MEXICO_WELL_LOC "
            "WHERE (surf_long BETWEEN {c} AND {d} AND surf_lat BETWEEN {a} AND {b}) "
            "OR (bott_long BETWEEN {c} AND {d} AND bott_lat BETWEEN {a} AND {b})")

    saved = tambrin.wait_log(s, frame, r"^Saving map to - .* - is completed successfully", after=start)
    path = saved.split(" - ")[1]
    expected = os.path.join(s.home, "Tambrin", pwd.getpwuid(os.getuid()).pw_name, "Savefiles", "EUGENE_ISLAND.map")
    s.check(os.path.realpath(path) == os.path.realpath(expected), f"the map saved as {path}, not {expected}")
    s.check(os.path.isfile(path) and os.path.getsize(path) > 0, f"{path} is missing or empty")


harness.run(road)
