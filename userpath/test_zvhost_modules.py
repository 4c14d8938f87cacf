#!/usr/bin/env python3
"""The ZV host as ./run.sh ZVHost starts it (TAMBRIN_LOGIN set, the lease
colour map made once): each module of its Window menu opens its window and
the host stays up, asking no login again; --open opens modules at start; a
module window shows its menus in the host's one menu bar, none of its own,
and that bar's Window menu opens the other modules; the report viewer
shows the pages of a report server (a small HTTP server of the test's own on
127.0.0.1, judged by its request log) and a report link opens its parameter
form, whose OK requests the report; the colour-fill lease map's Run opens
the lease-map window on the demo database.  Without a report server the
report viewer's page is not blank and Refresh, the formats and View >
Workspace say that no server is set and where to set it.  A Window pick of
a module that is open brings its window to the front (maximised, no second
copy), and the host's title names the window in front; a 3-D build with the
2-D map open leaves the 3-D window in front.  Any message box fails the
road."""

import http.server
import os
import re
import subprocess
import threading
import urllib.parse

import harness
import tambrin
from harness import wait_until

# The Window menu's items and the document types --open takes.
MODULES = ["3D Map", "Map", "Gulf Of Mexico Lease Color Map", "GOM Reports", "Detail Selections", "Color Lease Map"]
TYPES = ["ZVMap3D", "ZVMap", "ZVLeaseColorMap", "ZVReports", "ZVSearch", "ZVLeaseMap"]

# The report server's pages: a start page of two frames, the report menu
# filled by one report link, and the report.
PAGES = {
    "/rpt/index": '<html><frameset rows="80%,20%"><frame name="menu" src="/rpt/menu">'
                  '<frame name="detail" src="/rpt/blank"></frameset></html>',
    "/rpt/menu": '<html><body style="margin:0;height:100%"><a id="sum" style="display:block;height:100%;'
                 'background:#ccf" href="/reports/rwservlet?report=sum.jsp&desformat=htmlcss">Sale Summary</a>'
                 '</body></html>',
    "/rpt/blank": "<html><body>blank</body></html>",
    "/reports/rwservlet": "<html><body>report</body></html>",
}


class ReportServer(http.server.ThreadingHTTPServer):
    """The test's report server on 127.0.0.1; `requests` logs each path
    with its query."""

    def __init__(self):
        self.requests = []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests.append(self.path)
                page = PAGES.get(urllib.parse.urlsplit(self.path).path)
                body = (page or "<html><body>none</body></html>").encode()
                self.send_response(200 if page else 404)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def hits(self, path):
        return [r for r in self.requests if urllib.parse.urlsplit(r).path == path]


def road(s):
    # ./run.sh ZVHost: the lease colour map's prepared map, made once
    if not os.path.exists(os.path.join(harness.BINARY_DIR, "template", "Gulf_Of_Mexico.map")):
        subprocess.run([harness.bin_path("tambrin_leasecolormap")], env=dict(s.env, TAMBRIN_LOGIN=tambrin.LOGIN),
                       check=True, timeout=harness.scaled(300))

    # each module from the host's Window menu
    zv, host = tambrin.start_host(s)
    offered = [i.name for i in zv._menu_items(tambrin.host_menu_bar(host).find("menu item", "Window"))]
    s.check(offered == MODULES, f"the Window menu offers {offered}")
    windows = {}
    for module in MODULES:
        children = len(tambrin.document_windows(host))
        tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), module)
        opened = harness.within(lambda: module_opened(s, zv, host, children), 60, session=s)
        s.check(zv.running(), f"the host ended opening {module}: {zv.output()[-600:]}")
        s.check(opened, f"{module} opened no window in the host")
        print(f"{module}: {opened}")
        windows[module] = tambrin.module_window(s, zv, host, children)
        if module == "GOM Reports":
            no_server(s, zv, windows[module])
    window_picks(s, zv, host, windows)
    build_3d_beside_the_map(s, zv, host, windows)
    harness.end(zv.proc)

    # every module at start
    zv, host = tambrin.start_host(s, *[a for t in TYPES for a in ("--open", t)])
    wait_until(lambda: len(tambrin.document_windows(host)) == len(TYPES) or None, "the windows of --open", session=s)
    s.check(zv.running(), f"the host ended after --open: {zv.output()[-600:]}")
    harness.end(zv.proc)

    zv, host = tambrin.start_host(s, "--open", "ZVReports")
    reports = wait_until(lambda: tambrin.module_window(s, zv, host, 0), "the window of --open ZVReports", session=s)
    report_server(s, zv, reports)

    # the Window menu while a module window is active (the host's bar
    # shows that window's menus, with the host's Window menu)
    window = reports
    for module in ["Detail Selections", "Color Lease Map", "Map"]:
        children = len(tambrin.document_windows(host))
        s.check(window.find_now("menu bar") is None, f"{module}: a module window shows a menu bar of its own")
        tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), module)
        window = harness.within(lambda: tambrin.module_window(s, zv, host, children), 60, session=s)
        s.check(window, f"the Window menu's {module} of a module window opened no window")
        if module == "Color Lease Map":
            lease_map = window
            # the colour-fill lease map's menus (its Report menu), not another module's
            s.check(harness.within(lambda: tambrin.host_menu_bar(host).find_now("menu item", "Report"), 10,
                                   session=s), "the Window menu's Color Lease Map opened another module")

    # from the map's, back to the open colour-fill lease map: no new window
    children = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Color Lease Map")
    wait_until(lambda: lease_map.extents[2] > window.extents[2] // 2 or None, "the colour-fill lease map in front",
               session=s)
    s.check(len(tambrin.document_windows(host)) == children, "the Window menu's Color Lease Map opened a second one")

    # the colour-fill lease map of every lease, on the demo database: the
    # post ends with its question, and its status box closes
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=lease_map)
    shown = zv.window(tambrin.MAP_TITLE, timeout=180)
    s.answer_box(posted.wait(timeout=300), "No")
    zv.window_closed("Mapgfx", timeout=30)
    s.check(zv.running() and shown.has_state("showing"), "the lease-map window went with the post")
    print(f"Run: {shown.name}")


def report_server(s, zv, reports):
    """The viewer on the test's server: its start page, and a report link's
    form whose OK requests the report with the form's parameters."""
    server = ReportServer()
    before = zv.windows()
    zv.menu("Settings", "Server...", window=reports)
    dialog = zv.new_dialog(before)
    dialog.find("text").type(f"127.0.0.1:{server.server_address[1]}")
    # for this user only: the all-users file is the build folder's, which
    # every later road would read
    shared = dialog.find("check box", "Save to all users")
    if shared.checked:
        shared.click()
        wait_until(lambda: not shared.checked or None, "Save to all users unticked", session=s)
    dialog.find("push button", "OK").click()
    wait_until(lambda: server.hits("/rpt/menu") and server.hits("/rpt/blank"), "the server's start page and frames",
               session=s)
    # the link fills the menu frame: a click on the view's upper part
    x, y, w, h = reports.extents
    before = zv.windows()
    form = None
    for at in (0.45, 0.35, 0.55):
        s.click(x + w // 2, y + int(h * at))
        form = harness.within(lambda: next((d for d in zv.windows() if d.role == "dialog"
                                            and d.name not in {b.name for b in before}), None), 10, session=s)
        if form:
            break
    s.check(form, "a click on the report link opened no parameter form")
    print(f"the form: {form.name}")
    s.check(not server.hits("/reports/rwservlet"), f"the report was requested before its form: {server.requests}")
    # a sale of the demo database
    sale = s.sqlite("SELECT min(snam) FROM GULF_MEXICO_BHI")[0][0]
    form.find("combo box").find("text").type(sale)
    form.find("push button", "OK").click()
    request = wait_until(lambda: server.hits("/reports/rwservlet"), "the report's request after the form", session=s)
    query = urllib.parse.parse_qs(urllib.parse.urlsplit(request[-1]).query)
    s.check(query.get("report") == ["sum.jsp"] and f"`{sale}`" in "".join(query.get("p_snam", [])),
            f"the report of sale {sale} requested without it: {request[-1]}")
    server.shutdown()


NO_SERVER = r"^No report server is set: Settings > Server\.\.\.$"


def no_server(s, zv, reports):
    """The report viewer without a report server: a page that is not blank,
    and each of Refresh, HTML Format, PDF Format and View > Workspace says
    that no server is set and where to set it."""
    x, y, w, h = reports.find("filler").extents
    def page_written():
        image = s.screenshot().convert("L")
        dark = sum(1 for i in range(x + 5, x + w // 2, 2) for j in range(y + 5, y + 80, 2)
                   if image.getpixel((i, j)) < 100)
        return dark > 50 or None
    wait_until(page_written, "the viewer's page saying that no server is set", session=s)
    for role, name in [("push button", "Refresh"), ("check box", "HTML Format"), ("check box", "PDF Format")]:
        said = s.expect(NO_SERVER)
        reports.find(role, name).click()
        s.answer_box(said.wait(), "OK")
    said = s.expect(NO_SERVER)
    zv.menu("View", "Workspace", window=reports)
    s.answer_box(said.wait(), "OK")


def front_window(host, window):
    """Whether `window` fills the workspace, maximised in front."""
    area = next(w for w in host.children if w.role == "layered pane")
    return window.extents == area.extents


def host_title(window):
    """The host's title with `window` in front: "ZV - [its caption]"."""
    caption = window.name.strip()
    return f"ZV - [{caption}]" if caption else "ZV"


def window_picks(s, zv, host, windows):
    """A pick of each open module in the host's Window menu: its window in
    front, no new one, the host's title naming it."""
    count = len(tambrin.document_windows(host))
    for module in MODULES:
        window = windows[module]
        tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), module)
        title = host_title(window)
        wait_until(lambda: host.name == title and front_window(host, window) or None,
                   f"{module} in front and the title {title!r} (it is {host.name!r})", session=s)
        s.check(len(tambrin.document_windows(host)) == count,
                f"the Window menu's {module} opened a second window: {tambrin.document_windows(host)}")


def build_3d_beside_the_map(s, zv, host, windows):
    """A 3-D build of Eugene Island 25 in a 3-D map opened after the 2-D map
    (closed and opened again): the 3-D window stays in front with its map's
    name in the host's title; the module's own Window menu brings the map
    forward and the host's takes the 3-D map back."""
    count = len(tambrin.document_windows(host))
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "3D Map")
    wait_until(lambda: front_window(host, windows["3D Map"]) or None, "the first 3-D map in front", session=s)
    zv.menu("File", "Close", window=windows["3D Map"])
    wait_until(lambda: len(tambrin.document_windows(host)) == count - 1 or None, "the 3-D map closed", session=s)
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "3D Map")
    map3d = wait_until(lambda: tambrin.module_window(s, zv, host, count - 1), "a 3-D map again", session=s)
    wait_until(lambda: front_window(host, map3d) or None, "the 3-D map in front", session=s)
    bar = map3d.find("tool bar", "Area/Block")
    area_box, block_box = bar.find_all("text")[:2]
    area_box.type("17709")
    block_box.type("25")
    wait_until(lambda: area_box.text == "17709" and block_box.text == "25", "the area and block typed", session=s)
    bar.find("push button", "").click()  # Run, the green arrow
    angles = map3d.find("label", re.compile(r"^Angle \(Degree\) x -70\.0 "), timeout=180)
    print("the 3-D view:", angles.name)
    wait_until(lambda: not any(w.role == "dialog" for w in zv.windows()) and host.has_state("active") or None,
               "the build's progress box gone and the host active again", session=s)
    s.check(harness.within(lambda: host.name == "ZV - [EI25]" and front_window(host, map3d), 5, session=s)
            is not None, f"after its build the 3-D map is not in front: the title is {host.name!r}")
    map2d = windows["Map"]
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "Map")
    wait_until(lambda: front_window(host, map2d) and host.name == host_title(map2d) or None,
               "the 2-D map in front from the Window menu over the 3-D map", session=s)
    tambrin.open_from_window_menu(s, zv, tambrin.host_menu_bar(host), "3D Map")
    wait_until(lambda: front_window(host, map3d) and host.name == "ZV - [EI25]" or None,
               "the built 3-D map in front again", session=s)
    s.check(len(tambrin.document_windows(host)) == count, "a Window pick opened another window")


def module_opened(s, zv, host, before):
    """What a module opened: a window in the workspace or of its own."""
    window = tambrin.module_window(s, zv, host, before)
    if window:
        return window.name or "a window in the workspace"
    tops = [w.name for w in zv.windows() if w.role == "frame" and not zv.main_title.match(w.name)]
    return tops[0] if tops else None


harness.run(road)
