#!/usr/bin/env python3
"""The ZV host as ./run.sh ZVHost starts it (TAMBRIN_LOGIN set, the lease
colour map made once): each module of its Window menu opens its window and
the host stays up; --open opens a module at start."""

import os
import re
import subprocess

import harness
from harness import wait_until

LOGIN = "TAMBRIN/tambrin@DEMO"
# The Window menu's items and the document types --open takes.
MODULES = ["3D Map", "Map", "Gulf Of Mexico Lease Color Map", "GOM Reports", "Detail Selections", "Color Lease Map"]


def start_host(s, *args):
    zv = s.start("ZVHost", "--logon", "TAMBRIN@DEMO", *args, env={"TAMBRIN_LOGIN": LOGIN})
    zv.main_title = re.compile(r"^ZV\b")
    return zv, zv.main_window()


def road(s):
    # ./run.sh ZVHost: the lease colour map's prepared map, made once
    if not os.path.exists(os.path.join(harness.BINARY_DIR, "template", "Gulf_Of_Mexico.map")):
        subprocess.run([harness.bin_path("tambrin_leasecolormap")], env=dict(s.env, TAMBRIN_LOGIN=LOGIN), check=True,
                       timeout=300)
    # the lease-map window bound by bare name, found only through LD_LIBRARY_PATH
    unloaded = s.expect(r"lease map window could not be loaded.*Cannot load library mapgfx", fault="zv-mapgfx-load")
    zv, host = start_host(s)
    offered = [i.name for i in zv._menu_items(host_menu_bar(host).find("menu item", "Window"))]
    s.check(offered == MODULES, f"the Window menu offers {offered}")
    for module in MODULES:
        if not zv.running():
            zv, host = start_host(s)
        children = len(document_windows(host))
        open_from_window_menu(s, zv, host, module)
        def opened_or_box():
            if unloaded.box and not unloaded.box.get("answered"):
                return "box"
            return module_opened(s, zv, host, children)
        opened = harness.within(opened_or_box, 60, session=s)
        if opened == "box":
            s.check(False, f"{module}: {unloaded.box['text']}", fault="zv-mapgfx-load", soft=True)
            unloaded.box["answered"] = True
            s.answer_box(unloaded.box)
            unloaded = s.expect(unloaded.text.pattern, fault="zv-mapgfx-load")
            opened = harness.within(opened_or_box, 60, session=s)
        crashed = not zv.running()
        fault = "zvreports-crash" if module == "GOM Reports" else None
        s.check(not crashed, f"the host ended opening {module}: {zv.output()[-600:]}", fault=fault, soft=True)
        if crashed:
            continue
        s.check(opened, f"{module} opened no window in the host")
        print(f"{module}: {opened}")

    # a module opened at start
    harness.end(zv.proc)
    zv, host = start_host(s, "--open", "ZVMap")
    wait_until(lambda: module_opened(s, zv, host, 0), "the window of --open ZVMap", session=s)


def host_menu_bar(host):
    """The host's own menu bar (a module's window has one of its own)."""
    return next(w for w in host.children if w.role == "menu bar")


def open_from_window_menu(s, zv, host, module):
    window = host_menu_bar(host).find("menu item", "Window")
    window.click()
    item = wait_until(lambda: next((i for i in zv._menu_items(window) if i.name == module and i.showing), None),
                      f"the Window menu's {module}", session=s)
    item.click()


def document_windows(host):
    """The module windows in the host's workspace (its layered pane)."""
    area = next((w for w in host.children if w.role == "layered pane"), None)
    return [w for w in area.children if w.role in ("frame", "internal frame")] if area else []


def module_opened(s, zv, host, before):
    """A window the module opened, counting from `before` windows in the
    workspace; a login the module asks again is answered (and noted: the
    host holds one)."""
    if not zv.running():
        return "the host ended"
    for w in zv.windows():
        if w.role == "dialog" and w.find_now("password text"):
            s.check(False, "a module asks the login the host was started with", fault="zv-module-login", soft=True)
            fill_login(s, w)
            return None
    windows = document_windows(host)
    if len(windows) > before:
        return windows[-1].name or "a window in the workspace"
    tops = [w.name for w in zv.windows() if w.role == "frame" and not zv.main_title.match(w.name)]
    return tops[0] if tops else None


def fill_login(s, dialog):
    user, rest = LOGIN.split("/")
    password, service = rest.split("@")
    dialog.find("text", "User name").type(user)
    dialog.find("password text").type(password)
    alias = dialog.find("combo box")
    editable = alias.find_now("text")
    if editable is not None:
        editable.type(service)
    dialog.find("push button", "OK").click()
    wait_until(lambda: not dialog.has_state("showing"), "the login to close", session=s)


harness.run(road)
