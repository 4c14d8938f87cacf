#!/usr/bin/env python3
"""Drawing edits are changes of the map: a map of one block (17709 block
41, saved as the build saves it), then on each of the seven roads that
replace it (Run on the same area, Run on another block, Map > Region >
Gulf of Mexico, File > New, File > Open..., the map from the recent maps,
File > Exit) four edits in turn, each made on the map as it was saved:
a text of the Text tool and a polyline of three vertices in colour 19
(the Polyline Dialog's colour changed), each followed by the road and
Cancel in "Would you like to save the current map?" (the command stops:
no builder, dialog or other map, the log's cancel line); a block number
moved with the Move tool, followed by the road and No (the road goes on,
nothing is saved); and a text again, followed by the road and Yes (the
map is saved, then the road goes on).  Every file of Savefiles keeps its
SHA-256 but where the road saved: the map's own files on Yes (its .map
then holds the new text, read outside the program), the other block's map
that Run on it builds, and the map itself that Run on the same area
builds again while its file holds no drawing of the user's (the new file
holds none).  Once the map was saved with drawing, the save after Run on
the same area asks before it replaces it, and No keeps its files."""

import os
import re
import time

import harness
import tambrin
from harness import wait_until

QUESTION = r"^Would you like to save the current map\?$"
BLOCK, OTHER = "41", "43"
# Places in block 41 (fraction east, fraction north of its south-west corner).
VERTICES = [(0.25, 0.3), (0.6, 0.25), (0.45, 0.65)]
TEXT_AT = (0.3, 0.75)
DRAG = (40, 30)


class Road:
    """One road that replaces the map: how it starts, its log line on Cancel,
    and what it does once the question let it go on."""

    def __init__(self, name, start, cancel, go_on):
        self.name, self.start, self.cancel, self.go_on = name, start, cancel, go_on


def road(s):
    m = Walk(s)
    roads = [
        Road("Run on the same area", m.run_same, r"^Cancel building the map", m.build_again),
        Road("Run on another block", m.run_other, r"^Cancel building the map", m.build_other),
        Road("Map > Region > Gulf of Mexico", lambda: m.tnt.menu("Map", "Region", "Gulf of Mexico"),
             r"^Cancel loading the gulf of mexico template", m.template_shown),
        Road("File > New", lambda: m.tnt.menu("File", "New"), r"^Cancel loading the west and central template",
             m.template_shown),
        Road("File > Open...", m.open_start, r"^Cancel opening the map", m.open_chosen),
        Road("a recent map", m.recent_start, r"^Cancel opening the map", m.map_opened),
        Road("File > Exit", lambda: m.tnt.menu("File", "Exit"), r"^Cancel exiting the application", m.exited),
    ]
    started = time.monotonic()
    for r in roads:
        for edit, answer in (("text", "Cancel"), ("polyline", "Cancel"), ("label", "No"), ("text", "Yes")):
            m.reopen()
            m.edit(edit)
            m.take(r, answer)
        print(f"{r.name}: {time.monotonic() - started:.0f} s")


class Walk:
    def __init__(self, s):
        self.s = s
        self.texts = 0
        self.start_program()
        self.frame, corners, start = tambrin.build_first_map(s, self.tnt, block=BLOCK)
        self.path = tambrin.saved_map(s, self.frame, start)
        self.folder = os.path.dirname(self.path)
        self.base = os.path.splitext(os.path.basename(self.path))[0]
        self.shown, self.changed = True, False
        self.opened = False  # the map shown was opened, not written, by this window
        self.drawing_saved = False  # the map's file holds drawing of the user's
        self.rebuilt = False  # the road built the map again and saved it, without the drawing
        lat0, lat1, lon0, lon1 = map(float, s.sqlite(
            "SELECT min(v.lat), max(v.lat), min(v.lon), max(v.lon) FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
            f"WHERE v.refnum = i.refnum AND i.areacode = '17709' AND i.lbnum = '{BLOCK}'")[0])
        view = tambrin.MapView(s, self.frame)
        projection = corners["projection"]

        def at(east, north):
            return view.screen_of_lat_lon(lat0 + north * (lat1 - lat0), lon0 + east * (lon1 - lon0), projection)
        self.vertices = [at(*v) for v in VERTICES]
        self.text_at = at(*TEXT_AT)
        nw, se = at(0, 1), at(1, 0)
        self.number = (se[0] - 6, nw[1] + 3)  # the block's number, in its north-east corner

    # -- the program, the map

    def start_program(self):
        self.tnt = self.s.start_tambrin()
        self.frame = self.tnt.main_window()
        self.edit_bar = next(t for t in self.frame.find_all("tool bar") if t.name == "Edit")
        self.tools = {}

    def log_from(self):
        return len(tambrin.log_lines(self.frame))

    def reopen(self):
        """The map as saved, shown and unchanged: opened from the recent maps
        unless it is shown unchanged already."""
        if self.shown and not self.changed:
            return
        asked = self.s.expect(QUESTION) if self.changed else None
        self.open_recent()
        if asked:
            self.s.answer_box(asked.wait(), "No")
        self.map_opened("reopen")

    def edit_tools(self, on):
        """Whether the edit tools are offered as on a built map (not on a
        template)."""
        return self.button("New Text").enabled == on

    def button(self, tip):
        if tip not in self.tools:
            self.tools[tip] = self.edit_bar.find("check box", description=tip)
        return self.tools[tip]

    def open_recent(self):
        file = self.frame.find("menu bar").find("menu item", "File")
        # the recent maps join the menu as it opens, which the accessibility
        # tree of a menu opened the first time may show only the next time
        for _ in range(3):
            file.click()
            item = harness.within(lambda: next((harness.Widget(self.tnt, c.acc) for c in self.tnt._menu_items(file)
                                                if c.name.endswith(" " + self.path) and c.showing), None), 3,
                                  session=self.s)
            if item:
                item.click()
                return
            self.s.key("Escape")
        raise harness.Failure(f"the recent map {self.path} is not on the File menu")

    def tool(self, tip):
        button = self.button(tip)
        wait_until(lambda: button.enabled, f"the {tip} tool enabled", session=self.s)
        button.click()

    def edit(self, kind):
        s = self.s
        if kind == "text":
            self.texts += 1
            self.tool("New Text")
            tambrin.place_text(s, self.tnt, self.text_at, f"MINE {self.texts}")
        elif kind == "polyline":
            self.tool("New Polyline")
            dialog = self.tnt.window("Polyline Dialog")
            colour = dialog.find_all("combo box")[2]  # the line colour, kept from the last polyline
            if colour.name != "19":
                colour.click()
                s.type("19")
                s.key("Return")
                wait_until(lambda: dialog.find_all("combo box")[2].name == "19", "colour 19 chosen", session=s)
            dialog.find("push button", "OK").click()
            self.tnt.window_closed("Polyline Dialog")
            for p in self.vertices:
                s.click(*p)
            s.xdotool("click", "3")  # where the last vertex is: ends the polyline
        else:
            self.tool("Move")
            s.click(*self.number)
            s.xdotool("click", "3")  # ends the choice
            x, y = self.number
            s.xdotool("mousedown", "1")
            for i in range(1, 11):
                s.xdotool("mousemove", "--sync", str(x + DRAG[0] * i // 10), str(y + DRAG[1] * i // 10))
            s.xdotool("mouseup", "1")
        # the tool is left, as a user leaves it before the next command
        self.tool({"text": "New Text", "polyline": "New Polyline", "label": "Move"}[kind])
        self.changed = True

    # -- the question on a road

    def take(self, r, answer):
        s = self.s
        before = tambrin.checksums(self.folder)
        start = self.log_from()
        asked = s.expect(QUESTION)
        windows = self.tnt.windows()
        r.start()
        # the save's replace question (Save Map's, or the one of a save on
        # opening a recent map), where it comes after Yes
        overwrite = s.expect(r'^(Map name already exists! Overwrite it\?|A map named ".*" is already saved in .*\n'
                             r'Do you want to replace it\?)$') if answer == "Yes" else None
        s.answer_box(asked.wait(), answer)
        what = f"{r.name}, {answer}"
        if answer == "Cancel":
            tambrin.wait_log(s, self.frame, r.cancel, after=start)
            s.check(len(self.tnt.windows()) == len(windows), f"{what}: a window came after Cancel")
            s.check(tambrin.checksums(self.folder) == before, f"{what}: the saved files changed")
            return
        if answer == "Yes":
            self.saved(start, overwrite)
            self.drawing_saved, self.opened = True, False
        self.rebuilt = False
        r.go_on(what)
        after = tambrin.checksums(self.folder) if os.path.isdir(self.folder) else {}
        own = {name for name in before if os.path.splitext(name)[0] == self.base}
        for name, sum_ in before.items():
            if answer == "Yes" and name in own and name.endswith(".map"):
                s.check(after.get(name) != sum_, f"{what}: the map file {name} was not saved")
            elif not (self.rebuilt and name in own):
                s.check(after.get(name) == sum_, f"{what}: {name} changed")
        labels = [i.get("label") for i in tambrin.map_items(self.path) if i["layer"] == 90]
        if answer == "Yes":
            s.check(f"MINE {self.texts}" in labels, f"{what}: the saved map's texts are {labels}")
        if self.rebuilt:
            s.check(not labels, f"{what}: the map built again holds the drawing {labels}")
        new = set(after) - set(before)
        s.check(all(not name.startswith(self.base + ".") for name in new), f"{what}: new files {new}")

    def saved(self, start, overwrite):
        """The save after Yes: Save Map's overwrite question answered Yes
        where it comes, the log's line of the saved map."""
        s = self.s
        line = re.compile(re.escape(f"Saving map to - {self.path} - is completed successfully."))

        def logged():  # the save's line, or the program ended (Exit) after it
            if not self.tnt.running():
                return True
            return any(line.match(l) for l in tambrin.log_lines(self.frame)[start:])
        wait_until(lambda: overwrite.box or logged(), "the map saved", session=s)
        if overwrite.box:
            s.answer_box(overwrite.wait(), "Yes")
        else:
            s._expected.remove(overwrite)
        wait_until(logged, "the map saved", session=s)

    # -- the roads

    def bar(self, block):
        bar = self.frame.find("tool bar", "Area/Block")
        area_box, block_box = bar.find_all("text")[:2]
        area_box.type("17709")
        block_box.type(block)
        wait_until(lambda: area_box.text == "17709" and block_box.text == block, "the area and block typed",
                   session=self.s)
        # a map opened from a file comes with an empty area box and "Map
        # Report" chosen: a user who wants the map built chooses "Map"
        bar.find("check box", "Map").click()
        return bar

    def run_same(self):
        self.bar(BLOCK).find("push button", "").click()

    def run_other(self):
        self.bar(OTHER).find("push button", "").click()

    def build(self):
        start = self.log_from()
        builder = self.tnt.window("Quick Offshore Map Builder")
        builder.find("push button", "OK").click()
        self.tnt.window_closed("Quick Offshore Map Builder")
        return start

    def build_again(self, what):
        if not self.drawing_saved:  # the map as the build saved it: built and saved again
            # the save asks before it replaces a map this window opened
            replace = self.s.expect(r'^A map named "' + self.base + r'" is already saved in .*\n'
                                    r'Do you want to replace it\?$') if self.opened else None
            start = self.build()
            if replace:
                self.s.answer_box(replace.wait(), "Yes")
            tambrin.wait_log(self.s, self.frame, r"^Saving map to - .* - is completed successfully", after=start)
            self.shown, self.changed, self.rebuilt, self.opened = True, False, True, False
            return
        # the build's save asks before it replaces the map saved with drawing
        asked = self.s.expect(r"holds drawing of your own .*\nDo you want to replace it\?$")
        start = self.build()
        self.s.answer_box(asked.wait(), "No")
        tambrin.wait_log(self.s, self.frame, r"^The map just built was not saved", after=start)
        self.shown, self.changed = False, True

    def build_other(self, what):
        start = self.build()
        tambrin.wait_log(self.s, self.frame, r"^Saving map to - .* - is completed successfully", after=start)
        self.shown, self.changed = False, False

    def template_shown(self, what):
        wait_until(lambda: self.edit_tools(False), f"{what}: the template shown", session=self.s)
        self.shown, self.changed = False, False

    def open_start(self):
        self.windows_before_open = self.tnt.windows()
        self.tnt.menu("File", "Open...")

    def open_chosen(self, what):
        chooser = self.tnt.new_dialog(self.windows_before_open)
        chooser.find("text", "File name:").type(self.path)
        self.s.key("Return")
        self.tnt.window_closed(chooser.name)
        self.map_opened(what)

    def recent_start(self):
        self.open_recent()

    def map_opened(self, what):
        wait_until(lambda: not any(w.role in ("dialog", "file chooser") for w in self.tnt.windows())
                   and self.edit_tools(True), f"{what}: the map opened", session=self.s)
        self.shown, self.changed, self.opened = True, False, True

    def exited(self, what):
        tambrin.exited(self.s, self.tnt)
        self.start_program()
        self.shown, self.changed = False, False


harness.run(road)
