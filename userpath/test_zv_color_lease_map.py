#!/usr/bin/env python3
"""The Color Lease Map of the ZV host on a 1600x1000 screen, as ./run.sh
ZVHost starts it: Run for a block Eugene Island lacks (EI / 999) says so,
naming the block, and opens no lease map.  Eugene Island block 25 with its
lease G04806 (the Lease Number typed, as a lease of a block's history is
drawn only then), in magenta, is posted on the lease-map window; Yes to its
question brings the Color Lease Map back, whose second Run, Eugene Island
with the status TERMINATED in yellow, adds to the same map the leases of
that status that are current in their blocks (plot flag Y), not the
others; the same Run again says those leases are posted, naming their
blocks, and takes no post.  Eight more posts of single deep-water leases
fill the map's ten posts.  Each question comes with the status box gone
and the map in front of the form; Run while it is open posts nothing.  The legend lists the ten
posts, each swatch in the colour its lease is drawn in (three quarters of
the colour picked for an active lease, half that for an inactive one, by
its status in sqlite3), above and below the region map: no pixel of the
map there changes from the first post to the tenth.  After No the map is
in front.  The window fits the screen; a drag of Zoom In (checked until the
zoom is made) zooms to the dragged box, shown between the legend's bands.
The pixels of the window are read at the leases' outlines, which sqlite3
gives in latitude and longitude and PROJ turns into the map's UTM 15 feet
(the window's pixels are tied to those feet by two clicks of Tools > Check
Coordinate...): each lease posted is filled in its post's colour, and
G04806's own outline is drawn in it too, as the swatch's is, not in white
or grey; the terminated leases' outlines show in their colour over the
white block lines the zoom draws on the same sides.  A click on the posted
lease picks it: its Lease History Report lists it and opens on its Lessees
tab, which lists the lease's lessees (in sqlite3) before any tab is
clicked.  Clear takes the Color Lease Map back to its start: the active
statuses in Lease Status and the colours it opened with."""

import math
import re
import subprocess

import harness
import tambrin
from harness import wait_until

SCREEN = "1600x1000"
# A post of leases the map shows already: the blocks named as posted (and
# before them those with none to draw).
POSTED = r"^(?:No Leases Found in [^\n]*\.\n)?The Leases Found in (.+) are posted already\.$"
# The map's projection (zone 115): UTM zone 15 on NAD27, in US feet.
MAP_FEET = "+proj=utm +zone=15 +datum=NAD27 +units=us-ft +no_defs"


def road(s):
    zv, host = tambrin.start_host(s)
    before = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Color Lease Map")
    page = wait_until(lambda: tambrin.module_window(s, zv, host, before), "the Color Lease Map window", session=s)
    page.find("label", "Detail Selection - Leases")
    start = {label: swatch_colour(s, page, label)[0] for label in ("Color:", "Text Color:")}

    # a block Eugene Island lacks: said as the Detail Selections say it,
    # naming the block, and no lease map opens
    tambrin.fill(s, page, "MMS code/Block", "EI")
    tambrin.fill(s, page, "MMS code/Block", "999", 1)
    s.check(not s.sqlite("SELECT 1 FROM GULF_MEXICO_LBI WHERE lbnum = 999 AND areacode IN "
                         "(SELECT stcode FROM UQI_AREA_ABBR WHERE abbr = 'EI')"), "the demo database has EI 999")
    nothing = s.expect(r'^No record matches the selection criteria\.\nThe area "EI" has no block "999"\.$')
    zv.menu("Report", "Run...", window=page)
    s.answer_box(nothing.wait(timeout=120), "OK")
    s.check(not any(w.name == tambrin.MAP_TITLE for w in zv.windows()), "a lease map opened for EI 999")

    # EI / 25 and its lease G04806, all statuses, in magenta; Yes to the
    # question after the post takes the user back to the Color Lease Map
    lease = "G04806"
    area, block = s.sqlite(f"SELECT areacode, lbnum FROM GULF_MEXICO_LEH WHERE lenum = '{lease}'")[0]
    s.check((area, block) == ("17709", "25"), f"the demo database holds {lease} in {area} {block}")
    tambrin.fill(s, page, "MMS code/Block", "EI")
    tambrin.fill(s, page, "MMS code/Block", block, 1)
    tambrin.fill(s, page, "Lease Status", "")
    tambrin.fill(s, page, "Lease Number", lease)
    magenta = choose_colour(s, zv, page, (255, 0, 255))
    first = {}
    lease_map = run(s, zv, page, answer="Yes", at_question=lambda m: first.update(picture=picture(s, gl_area(m))))
    wait_until(lambda: host.has_state("active"), "the Color Lease Map in front after Yes", session=s)
    posts = [(magenta, [lease])]

    # a second post into the open map: EI, TERMINATED, yellow
    tambrin.fill(s, page, "MMS code/Block", "", 1)
    tambrin.fill(s, page, "Lease Status", "TERMINATED")
    tambrin.fill(s, page, "Lease Number", "")
    yellow = choose_colour(s, zv, page, (255, 255, 0))
    run(s, zv, page, shown=lease_map, answer="Yes")
    terminated = s.sqlite("SELECT lenum, plotflg, areacode FROM GULF_MEXICO_LEH WHERE stat = 'TERMINATED' AND "
                          "areacode IN (SELECT stcode FROM UQI_AREA_ABBR WHERE abbr = 'EI') ORDER BY lenum")
    current = [n for n, plot, _ in terminated if plot == "Y"]
    history = [n for n, plot, _ in terminated if plot != "Y"]
    island = [n for n, _, code in terminated if code == area]
    s.check(current and history, f"the demo database's terminated EI leases: {terminated}")
    posts.append((yellow, current))

    # the same selection run again: its leases are on the map already, and
    # the post says so, naming the blocks of the current ones; it takes no
    # post (the ten below still fit)
    again = s.expect(POSTED)
    box = {}
    run(s, zv, page, shown=lease_map, answer="Yes",
        first=lambda: box.setdefault("shown", again.wait(timeout=300)))
    named = re.match(POSTED, box["shown"]["text"]).group(1)
    named = re.sub(r" and \d+ more blocks$", "", named)
    named = [n for part in named.split(", ") for n in part.split(" and ")]
    blocks = {f"{name} {block}{ext}" for name, block, ext in s.sqlite(
        "SELECT DISTINCT c.areaname, h.lbnum, coalesce(h.lbext, '') FROM GULF_MEXICO_LEH h, GULF_MEXICO_CONNAM2 c "
        "WHERE h.areacode = c.stcode AND h.lenum IN (" + ", ".join(f"'{n}'" for n in current) + ")")}
    s.check(named and set(named) <= blocks, f"the second post names {named} as posted, the current terminated "
                                            f"leases lie in {sorted(blocks)[:5]}")

    # eight posts of one deep-water lease each, active and inactive in
    # turn, in red and then in green
    tambrin.fill(s, page, "MMS code/Block", "")
    tambrin.fill(s, page, "Lease Status", "")
    areas = ["60804", "60807", "60811", "60808", "60812", "60805", "60818", "60804"]
    labels = [(255, 0, 0), None, None, None, (0, 255, 0), None, None, None]  # None: the colour before
    shown = {}
    for i, (code, label) in enumerate(zip(areas, labels)):
        closed = ", ".join(f"'{c}'" for c in CLOSED)
        posted = ", ".join(f"'{n}'" for _, numbers in posts for n in numbers)
        (number,), = s.sqlite(
            f"SELECT min(lenum) FROM GULF_MEXICO_LEH h WHERE areacode = '{code}' AND lenum IS NOT NULL AND "
            f"leflag < 4 AND lbext IS NULL AND stat {'IN' if i % 2 else 'NOT IN'} ({closed}) AND "
            f"stat NOT IN ('NBL', 'NO INFO', 'DEFERRED') AND lenum NOT IN ({posted}) AND "
            "(SELECT count(*) FROM GULF_MEXICO_LEH x WHERE x.lenum = h.lenum) = 1")
        s.check(number, f"the demo database has no lease of {code} to post")
        tambrin.fill(s, page, "Lease Number", number)
        if label:
            colour = choose_colour(s, zv, page, label)
        last = i == len(areas) - 1
        run(s, zv, page, shown=lease_map, answer="No" if last else "Yes",
            at_question=(lambda m: at_last_question(s, zv, page, m, shown)) if last else None)
        posts.append((colour, [number]))
    check_legend(s, first["picture"], shown["picture"], posts)
    print("posts:", [(c, ns[:3]) for c, ns in posts])

    # after No the map is in front; it fits the screen
    wait_until(lambda: stacked_above(s, tambrin.MAP_TITLE, host.name), "the map in front after No", session=s)
    tambrin.check_fits_screen(s, tambrin.MAP_TITLE)
    view = tambrin.map_area(lease_map)
    outline = lease_outline(s, lease)

    # a drag of Zoom In around the leases of Eugene Island itself
    drawn = Calibration(s, zv, lease_map, view)
    box = drawn.pixel_box(block_outline(s, area, "24") + outline +
                          [p for n in island for p in lease_outline(s, n)], margin=5)
    zoom_in = zoom_to(s, zv, lease_map, view, box)
    s.check(not zoom_in.checked, "Zoom In stays checked after its zoom")
    now = Calibration(s, zv, lease_map, view)
    # the box, 15 pixels wider and 14 taller upwards, made 4:3, fills the
    # map between the legend's bands: the top eighth of the view and, with
    # more than six posts, the bottom 11 hundredths
    width = max(box[2] - box[0] + 15, (box[3] - box[1] + 14) * 4 / 3) / (1 - 0.125 - 0.11)
    s.check(abs(now.scale / drawn.scale - view.extents[2] / width) < 0.1 * view.extents[2] / width,
            f"the zoom scaled the map by {now.scale / drawn.scale:.2f}, not by the dragged box "
            f"between the legend's bands ({view.extents[2] / width:.2f})")
    centre = drawn.feet((box[0] + box[2] + 15) / 2, (box[1] + box[3] - 14) / 2)
    cx, cy = now.pixel(*centre)
    s.check(abs(cx - (view.extents[0] + view.extents[2] / 2)) < 0.05 * view.extents[2] and
            abs(cy - (view.extents[1] + view.extents[3] / 2)) < 0.05 * view.extents[3],
            f"the dragged box's centre is at {cx:.0f},{cy:.0f}, not in the middle of the map")

    # the pixels: each lease posted filled in its post's colour, the others not
    image = s.screenshot()
    left, top, w, h = view.extents
    seen = {}
    for name, colour in [(lease, magenta)] + [(n, yellow) for n in current + history]:
        points = points_of(now, lease_outline(s, name))
        if all(left <= x < left + w and top <= y < top + h for x, y in points):
            seen[name] = filled(image, points, colour)
    print("filled:", {n: round(f, 2) for n, f in seen.items()})
    s.check(seen.get(lease, 0) > 0.6, f"{lease} is not filled in magenta: {seen}")
    s.check(any(n in seen for n in current) and any(n in seen for n in history),
            f"the terminated leases are not all in the map's view: {seen}")
    for name in current:
        s.check(seen.get(name, 1) > 0.6, f"the terminated lease {name} is not filled in yellow: {seen}")
    for name in history:
        s.check(seen.get(name, 0) < 0.2, f"{name}, of a block's history, is filled: {seen}")
    # G04806 is drawn from its own outline (lease flag 4): outlined in its
    # post's colour, as the legend's swatch is, not in white or grey
    hue, grey = outlined(image, points_of(now, outline), magenta)
    print(f"{lease}'s outline: {hue:.2f} in magenta, {grey:.2f} grey")
    s.check(hue > 0.2 and grey == 0, f"{lease} is not outlined in magenta: {hue:.2f} of its outline in magenta, "
            f"{grey:.2f} grey")
    # the terminated leases drawn as their blocks: outlined in the post's
    # colour (at half intensity, as they are inactive) over the lease-block
    # layer's white block lines, which lie on the same sides (where a lease
    # lies on the area's border, that is drawn over it)
    dim = tuple(round(v * 0.5) for v in yellow)
    lined = {n: outline_share(image, points_of(now, lease_outline(s, n)), dim) for n in current if n in seen}
    print("outlined in", dim, {n: round(w, 2) for n, w in lined.items()})
    s.check(lined and min(lined.values()) > 0.7, f"the leases' outlines are not in {dim} over the block lines: "
                                                 f"{lined}")
    neighbour = filled(image, points_of(now, block_outline(s, "17709", "24")), magenta)
    s.check(neighbour < 0.2, f"block 24 beside the lease is filled in magenta ({neighbour:.2f})")

    # a click on the posted lease's texts (in its middle) picks it: its report
    x, y = inside(points_of(now, outline), f=0)
    s.click(round(x), round(y))
    report = zv.window(re.compile(r"^\s*Lease History Report$"))
    grid, header, rows = tambrin.report_table(s, report, "the report's grid")
    column = [" ".join(h.split()) for h in header].index("Lease Number")
    s.check([r[column] for r in rows] == [lease], f"the report of the click lists {[r[column] for r in rows]}")
    # it opens on its Lessees tab, which lists the lease's lessees with no
    # click on a tab
    shown = report.find("page tab list").name  # named by the tab it shows
    s.check(shown == "Lessees", f"the report opens on {shown}, not on Lessees")
    owners = sorted(o for (o,) in s.sqlite(f"SELECT owner FROM GULF_MEXICO_LEO WHERE ocsnum = '{lease}'"))
    listed = harness.within(lambda: (lambda got: got if got == owners else None)(lessees(report, grid)), 20,
                            session=s)
    s.check(listed == owners, f"the Lessees tab lists {lessees(report, grid)}, sqlite3 {owners}")

    # Clear on the Color Lease Map: the active statuses and the colours it
    # started with
    zv.menu("File", "Close", window=report)
    # the map covers the host: it comes to the front as from the desktop's
    # window list
    s.xdotool("search", "--name", f"^{re.escape(zv.main_window().name)}$", "windowactivate", "--sync")
    wait_until(lambda: host.has_state("active"), "the Color Lease Map in front", session=s)
    page.find("push button", "Clear").click()
    status = tambrin.field(page, "Lease Status")
    wait_until(lambda: status.text == "<LIST>", "Lease Status back to the active statuses", session=s)
    for label, colour in start.items():
        wait_until(lambda: swatch_colour(s, page, label)[0] == colour, f"{label} back to {colour}", session=s)


def swatch_colour(s, page, label):
    """The colour the swatch button beside `label` shows."""
    mark = page.find("label", label)
    y = mark.extents[1] + mark.extents[3] / 2
    button = min((w for w in page.find_all("push button") if abs(w.extents[1] + w.extents[3] / 2 - y) < 12
                  and w.extents[0] > mark.extents[0]), key=lambda w: w.extents[0])
    x0, y0, w, h = button.extents
    return s.screenshot().convert("RGB").getpixel((x0 + w // 2, y0 + h // 2)), button


# The colours the Color and Text Color buttons offer, in their popup's
# order (rows of four): the lease-map window's cyan, magenta, yellow, blue,
# red, green and white.
OFFERED = [(0, 255, 255), (255, 0, 255), (255, 255, 0), (0, 0, 255), (255, 0, 0), (0, 255, 0), (255, 255, 255)]


def choose_colour(s, zv, page, colour, label="Color:"):
    """The swatch beside `label`, then the colour `colour` (one of OFFERED)
    in the popup of colours it opens, each of which shows the colour it
    offers; the colour the swatch then shows."""
    _, button = swatch_colour(s, page, label)
    windows = zv.windows()
    button.click()
    popup = zv.new_dialog(windows)
    # The popup opens 2 pixels under the button, at its left edge; its
    # swatches stand where the popup's own tree has them, relative to it
    # (the tree's place of a frameless popup can lag behind the screen's).
    x0, y0 = button.extents[0], button.extents[1] + button.extents[3] + 2
    px, py = popup.extents[:2]
    places = sorted(((w.extents[0] - px + x0 + w.extents[2] // 2, w.extents[1] - py + y0 + w.extents[3] // 2)
                     for w in popup.find_all("push button") if w.extents[2] > 0), key=lambda p: (p[1] // 8, p[0]))
    seen = []

    def colours():  # the swatches, once the popup has painted them
        image = s.screenshot().convert("RGB")
        seen[:] = [image.getpixel(p) for p in places]
        return seen == OFFERED
    harness.within(colours, 10, session=s)
    s.check(seen == OFFERED, f"the colours offered are {seen}, not the window's {OFFERED}")
    s.click(*places[OFFERED.index(colour)])
    zv.window_closed(popup.name)
    return wait_until(lambda: (lambda c: c if c == colour else None)(swatch_colour(s, page, label)[0]),
                      f"the swatch in the colour {colour} chosen", session=s)


# The inactive statuses, which the map draws at half intensity.
CLOSED = ["TERMINATED", "RELINQUISHED OR CANCELLED", "REJECTED", "CONSOLIDATED", "FORFEITED", "EXPIRED",
          "NOT ISSUED"]


def run(s, zv, page, shown=None, answer="No", at_question=None, first=None):
    """Report > Run...: the post on the lease-map window, ended by its
    question, which comes with the status box gone and the map in front of
    the form; `at_question` (the map's window) runs then, and the question
    is answered `answer`.  `first` waits for a box the post shows before
    its question, which is then answered OK."""
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    lease_map = shown or zv.window(tambrin.MAP_TITLE, timeout=120)
    if first:
        s.answer_box(first(), "OK")
    box = posted.wait(timeout=300)
    wait_until(lambda: not any(w.name == "Mapgfx" and w.showing for w in zv.windows()),
               "the status box closed under the question", session=s)
    wait_until(lambda: stacked_above(s, tambrin.MAP_TITLE, zv.main_window().name), "the map in front of the form",
               session=s)
    if at_question:
        at_question(lease_map)
    s.answer_box(box, answer)
    return lease_map


def at_last_question(s, zv, page, lease_map, shown):
    """At the tenth post's question: the map's picture; Run pressed on the
    form brought up over the map, which the question does not let through
    (a second post would be a box the road does not expect)."""
    shown["picture"] = picture(s, gl_area(lease_map))
    s.xdotool("search", "--name", f"^{re.escape(zv.main_window().name)}$", "windowraise")
    page.find("push button", "Run").click()
    s.xdotool("search", "--name", "^Info$", "windowraise")


def stacked_above(s, upper, lower):
    """Whether the window titled `upper` is above the one titled `lower`."""
    order = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=s.env, capture_output=True,
                           text=True).stdout
    stack = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", order)]

    def place(title):
        return max((stack.index(int(i)) for i in s.x_search(title) if int(i) in stack), default=-1)
    return place(upper) > place(lower) >= 0


def gl_area(lease_map):
    """The map's drawing inside its scroll bars."""
    return next(c for c in tambrin.map_area(lease_map).children if c.role == "filler")


def check_legend(s, first, tenth, posts):
    """The legend of the ten posts in the map's pictures at the first and
    the tenth question: in the bands above and below the region map a
    swatch for each post, in post order, in the colour its leases are
    drawn in, with its text beside it; the map's own pixels there (its
    coast and borders) as they were at the first post."""
    width, height = tenth.size
    bands = [(0, round(0.2 * height)), (round(0.85 * height), height)]
    before, after = first.load(), tenth.load()
    changed = [(x, y) for top, bottom in bands for y in range(top, bottom) for x in range(width)
               if max(before[x, y]) > 40 and max(abs(a - b) for a, b in zip(before[x, y], after[x, y])) > 8]
    drawn = sum(1 for y in range(round(0.12 * height), bands[0][1]) for x in range(width) if max(before[x, y]) > 40)
    s.check(drawn > 200, f"the top of the region map shows {drawn} pixels only")
    s.check(not changed, f"{len(changed)} pixels of the map under the legend changed, first {changed[:5]}")
    # the colours the posts' leases are drawn in: three quarters of the
    # colour over the black sea, half that when the lease is inactive
    wanted = []
    for colour, numbers in posts:
        statuses = {st for (st,) in s.sqlite("SELECT DISTINCT stat FROM GULF_MEXICO_LEH WHERE lenum IN (" +
                                            ", ".join(f"'{n}'" for n in numbers) + ")")}
        shades = sorted({0.375 if st in CLOSED else 0.75 for st in statuses}, reverse=True)
        wanted.append([tuple(round(v * f) for v in colour) for f in shades])
    found = swatches(tenth, bands, {c for shades in wanted for c in shades})
    print("legend swatches:", [(x, y, c) for x, y, c, _ in found])
    s.check([c for _, _, c, _ in found] == [c for shades in wanted for c in shades],
            f"the legend's swatches {[c for _, _, c, _ in found]}, the posts drawn in {wanted}")
    for x, y, colour, box in found:
        text = sum(1 for tx in range(box[2] + 3, min(width, box[2] + 60)) for ty in range(box[1] - 4, box[3] + 4)
                   if max(after[tx, ty]) > 100)
        s.check(text > 5, f"no text beside the legend's swatch at {x},{y}")


def swatches(image, bands, colours):
    """The squares of the given colours in the bands, in reading order: x, y
    of their middle, the colour and their box (a swatch of two shades gives
    two squares side by side)."""
    width, pixels = image.width, image.load()
    seen, found = set(), []
    for top, bottom in bands:
        for y in range(top, bottom):
            for x in range(width):
                colour = pixels[x, y]
                if (x, y) in seen or (near := next((c for c in colours if close(colour, c)), None)) is None:
                    continue
                todo, cells = [(x, y)], []
                seen.add((x, y))
                while todo:
                    px, py = todo.pop()
                    cells.append((px, py))
                    for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                        if top <= ny < bottom and 0 <= nx < width and (nx, ny) not in seen and \
                                close(pixels[nx, ny], near):
                            seen.add((nx, ny))
                            todo.append((nx, ny))
                if len(cells) >= 20:
                    xs, ys = [c[0] for c in cells], [c[1] for c in cells]
                    found.append(((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2, near,
                                  (min(xs), min(ys), max(xs), max(ys))))
    rows = sorted(found, key=lambda f: f[1])
    lines = []
    for f in rows:  # swatches of one row lie within a few pixels
        if lines and abs(lines[-1][0][1] - f[1]) < 6:
            lines[-1].append(f)
        else:
            lines.append([f])
    return [f for line in lines for f in sorted(line, key=lambda f: f[0])]


def close(a, b):
    return max(abs(x - y) for x, y in zip(a, b)) <= 4


def to_front(s, title, window):
    """A click on the title bar of the window titled `title` (above what
    covers it): it comes to the front."""
    left, top, right, bottom = tambrin.window_frame(s, title)
    s.click(left + (right - left) // 5, top + (window.extents[1] - top) // 2)
    wait_until(lambda: window.has_state("active"), f"{title} in front", session=s)


def to_feet(points):
    r = subprocess.run(["cs2cs", "-f", "%.3f", "EPSG:4267", "+to", *MAP_FEET.split()],
                       input="".join(f"{lat} {lon}\n" for lat, lon in points), capture_output=True, text=True,
                       check=True)
    return [(float(x), float(y)) for x, y in (line.split()[:2] for line in r.stdout.splitlines())]


def lease_outline(s, lease):
    """The outline the map draws for a lease, in map feet: its own (lease
    flag 4 and more) or its block's."""
    refnum, area, block, flag = s.sqlite(f"SELECT refnum, areacode, lbnum, coalesce(leflag, 0) FROM "
                                         f"GULF_MEXICO_LEH WHERE lenum = '{lease}' ORDER BY sdate DESC")[0]
    if int(flag) >= 4:
        return to_feet(s.sqlite(f"SELECT lat, lon FROM GULF_MEXICO_LEL WHERE refnum = {refnum} ORDER BY ptnum"))
    return block_outline(s, area, block)


def block_outline(s, area, block):
    return to_feet(s.sqlite("SELECT lat, lon FROM GULF_MEXICO_LBI i, GULF_MEXICO_LBV v WHERE i.refnum = v.refnum "
                            f"AND i.areacode = '{area}' AND i.lbnum = {block} AND i.lbext IS NULL ORDER BY ptnum"))


class Calibration:
    """The map feet of the window's pixels, read from the Check Coordinate
    dialog at two clicks (its OK ends the check)."""

    def __init__(self, s, zv, lease_map, view):
        left, top, w, h = view.extents
        zv.menu("Tools", "Check Coordinate...", window=lease_map)
        dialog = wait_until(lambda: next((d for d in zv.windows() if d.name == "Coordinate and Projection"
                                          and d.showing), None), "the Check Coordinate dialog", session=s)
        dx, dy, dw, dh = dialog.extents
        # two points of the map clear of the dialog
        spots = [(left + w // 10, top + h // 10), (left + 9 * w // 10, top + 9 * h // 10),
                 (left + w // 10, top + 9 * h // 10), (left + 9 * w // 10, top + h // 10)]
        spots = [p for p in spots if not (dx <= p[0] <= dx + dw and dy <= p[1] <= dy + dh)][:2]
        read = []
        for px, py in spots:
            shown = self._xy(dialog)
            s.click(px, py)
            read.append(wait_until(lambda: (lambda xy: xy if xy and xy != shown else None)(self._xy(dialog)),
                                   "the clicked point's coordinates", session=s))
        dialog.find("push button", "OK").click()
        (p0, q0), (p1, q1) = spots
        (x0, y0), (x1, y1) = read
        self.sx, self.sy = (p1 - p0) / (x1 - x0), (q1 - q0) / (y1 - y0)
        self.origin = (p0, q0, x0, y0)
        self.scale = abs(self.sx)

    @staticmethod
    def _xy(dialog):
        texts = {w.name: w.text for w in dialog.find_all("text")}
        try:
            return float(texts["x Coordinate"]), float(texts["y Coordinate"])
        except (KeyError, ValueError):
            return None

    def pixel(self, x, y):
        p0, q0, x0, y0 = self.origin
        return p0 + (x - x0) * self.sx, q0 + (y - y0) * self.sy

    def feet(self, px, py):
        p0, q0, x0, y0 = self.origin
        return x0 + (px - p0) / self.sx, y0 + (py - q0) / self.sy

    def pixel_box(self, points, margin=0):
        pixels = [self.pixel(x, y) for x, y in points]
        xs, ys = [p[0] for p in pixels], [p[1] for p in pixels]
        return (round(min(xs)) - margin, round(min(ys)) - margin, round(max(xs)) + margin, round(max(ys)) + margin)


def points_of(calibration, outline):
    return [calibration.pixel(x, y) for x, y in outline]


def zoom_to(s, zv, lease_map, view, box):
    """Zoom In (checked until its zoom is made) and a drag over the box of
    pixels; the map drawn again.  The Zoom In check box."""
    zoom_in = lease_map.find("check box", "Zoom In")
    zoom_in.click()
    wait_until(lambda: zoom_in.checked, "Zoom In checked while its zoom is to be made", session=s)
    before = picture(s, view)
    drag(s, box)
    settled(s, zv, view, before)
    return zoom_in


def drag(s, box):
    """A drag with the left button from one corner of the box to the other."""
    x0, y0, x1, y1 = box
    s.xdotool("mousemove", "--sync", str(x0), str(y0))
    s.xdotool("mousedown", "1")
    for i in range(1, 6):
        s.xdotool("mousemove", "--sync", str(x0 + (x1 - x0) * i // 5), str(y0 + (y1 - y0) * i // 5))
    s.xdotool("mouseup", "1")


def corners(polygon):
    return polygon[:-1] if polygon[0] == polygon[-1] else polygon


def inside(polygon, corner=0, f=0.7):
    """A point between the polygon's centre and a corner (the lease's texts
    are in its middle)."""
    points = corners(polygon)
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    return cx + f * (points[corner][0] - cx), cy + f * (points[corner][1] - cy)


def picture(s, view):
    x, y, w, h = view.extents
    return s.screenshot().convert("RGB").crop((x, y, x + w, y + h))


def settled(s, zv, view, before):
    """Waits until the map shows another picture than `before`, the same
    one twice in a row, with no status box ("Mapgfx") up."""
    from PIL import ImageChops
    last = [before]

    def steady():
        now = picture(s, view)
        same = ImageChops.difference(now, last[0]).getbbox() is None
        last[0] = now
        busy = any(w.name == "Mapgfx" for w in zv.windows())
        return same and not busy and ImageChops.difference(now, before).getbbox() is not None
    wait_until(steady, "the map drawn after the zoom", interval=0.4, session=s)


def hue_of(pixel, colour, share=0.25):
    """Whether the pixel is of the colour's hue, at `share` of its
    brightness or more."""
    norm = math.sqrt(sum(v * v for v in colour))
    size = math.sqrt(sum(v * v for v in pixel))
    return size > share * norm and sum(a * b for a, b in zip(pixel, colour)) / (size * norm) > 0.97


def edge_samples(polygon):
    """Points along the polygon's edges, a tenth to nine tenths of each."""
    points = corners(polygon)
    return [(a[0] + (b[0] - a[0]) * t / 10, a[1] + (b[1] - a[1]) * t / 10)
            for a, b in zip(points, points[1:] + points[:1]) for t in range(1, 10)]


def outlined(image, polygon, colour):
    """The shares of points along the polygon's edges (a tenth to nine
    tenths of each) with a pixel of the colour's hue within 2 pixels, and
    with a grey one (neither black nor white) within 1."""
    rgb = image.convert("RGB")
    samples = edge_samples(polygon)
    hits = greys = 0
    for x, y in samples:
        near = [rgb.getpixel((round(x) + dx, round(y) + dy)) for dx in range(-2, 3) for dy in range(-2, 3)]
        hits += any(hue_of(p, colour, 0.4) for p in near)
        close = [rgb.getpixel((round(x) + dx, round(y) + dy)) for dx in range(-1, 2) for dy in range(-1, 2)]
        greys += any(p[0] == p[1] == p[2] and 0 < p[0] < 255 for p in close)
    return hits / len(samples), greys / len(samples)


def outline_share(image, polygon, colour):
    """The share of points along the polygon's edges (a tenth to nine
    tenths of each) with a pixel of the colour within 1."""
    rgb = image.convert("RGB")
    samples = edge_samples(polygon)
    hits = sum(any(max(abs(p - c) for p, c in zip(rgb.getpixel((round(x) + dx, round(y) + dy)), colour)) <= 8
                   for dx in range(-1, 2) for dy in range(-1, 2)) for x, y in samples)
    return hits / len(samples)


def lessees(report, grid):
    """The lessees the report's tab under its master grid lists, sorted."""
    table = next((t for t in report.find_all("table") if t.showing and t.extents[1] > grid.extents[1] + 20), None)
    if table is None:
        return []
    header, rows = tambrin.table_rows(table)
    titles = [" ".join(h.split()) for h in header]
    return sorted(r[titles.index("Lessee")].strip() for r in rows) if "Lessee" in titles else []


def filled(image, polygon, colour):
    """The share of points inside the polygon (towards its corners, away
    from the texts in its middle) whose pixel is of the colour's hue: the
    colour at three quarters, or half that for an inactive lease, over the
    black sea."""
    rgb = image.convert("RGB")
    points = [inside(polygon, i, f) for i in range(len(corners(polygon))) for f in (0.75, 0.9)]
    hits = sum(hue_of(rgb.getpixel((round(x), round(y))), colour) for x, y in points)
    return hits / len(points)


if __name__ == "__main__":  # the lease map's CGM road takes its steps
    harness.run(road, screen=SCREEN)
