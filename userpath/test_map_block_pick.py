#!/usr/bin/env python3
"""A lease block picked by a click on the first map: Pick One and a click
on block 35's number (drawn inside its north-east corner, the corner taken
from the demo database's block vertices by PROJ) opens the pick list; its
first row opens the report window, whose grid lists the leases of area
17709 block 35 as sqlite3 finds them in the demo database."""

import harness
import tambrin
from harness import wait_until

AREA, BLOCK = "17709", "35"


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt)
    lat, lon = map(float, s.sqlite(
        "SELECT v.lat, v.lon FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i WHERE v.refnum = i.refnum "
        f"AND i.areacode = '{AREA}' AND i.lbnum = '{BLOCK}' ORDER BY v.lon DESC, v.lat DESC LIMIT 1")[0])
    leases = {r[0] for r in s.sqlite(f"SELECT lenum FROM GULF_MEXICO_LEH WHERE areacode = '{AREA}' "
                                     f"AND lbnum = '{BLOCK}'")}

    view = tambrin.MapView(s, frame)
    frame.find("check box", description="Pick One").click()
    x, y = view.screen_of_lat_lon(lat, lon, corners["projection"])
    before = {w.name for w in tnt.windows()}
    s.click(x - 6, y + 3)  # on the number, left of the corner and below it
    s.key("Down", "Return")  # the pick list's first row
    report = wait_until(lambda: next((w for w in tnt.windows() if w.name not in before), None),
                        "a report window of the pick", session=s)
    grid, header, rows = tambrin.report_table(s, report, f"the rows of the {report.name} report")
    print(report.name, header, rows)
    column = {name.replace("\n", " "): i for i, name in enumerate(header)}
    s.check(all(k in column for k in ("Lease Number", "Area Code", "Block")),
            f"the pick opened {report.name!r} with the columns {header}, not the block's leases")
    listed = {r[column["Lease Number"]].strip() for r in rows}
    places = {(r[column["Area Code"]].strip(), r[column["Block"]].strip()) for r in rows}
    s.check(places == {(AREA, BLOCK)}, f"the {report.name} report lists the blocks {places}, not {AREA} {BLOCK}")
    s.check(listed == leases, f"the {report.name} report lists the leases {listed}, sqlite3 {leases}")


harness.run(road)
