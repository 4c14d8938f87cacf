#!/usr/bin/env python3
"""Commands that change the map, or pass over it, on a map of one block
(17709 block 41), with the SHA-256 of every file of the map's folder read
before and after:

- Color Fill of block 41 by its number, then Save Map: the block's middle
  turns to one colour and the saved .map holds the fill (read outside the
  program); Clear Custom Graphics with "Color-filled Lease blocks" ticked:
  the block's middle shows what it showed before the fill, and after Save
  Map the .map holds no drawing of the user's;
- a text, then File > Export... and Cancel in "Export Selection", then
  File > Exit: "Would you like to save the current map?" comes; Cancel
  keeps the program (the log's cancel line), No ends it, and every file of
  the folder is as before (the program's own Globals.tsf, written as it
  closes, left out) and the .map holds no text;
- the map opened again, File > Import... of a point shapefile (ogr2ogr) in
  the folder the Import Wizard shows, Next, Import: the log counts its
  record; then File > Exit asks the same question, and No leaves every file
  as it was;
- the map opened again, a text and Save Map, then Settings > Load
  Settings... of the map's own .mpi and Yes to "Apply settings now?": once
  the map is queried again the text is drawn as before."""

import os
import subprocess

import harness
import tambrin
from harness import wait_until
from PIL import ImageChops

QUESTION = r"^Would you like to save the current map\?$"
BLOCK = "41"
GLOBALS = "Globals.tsf"  # the program's settings, beside the maps
TEXT_AT = (0.3, 0.75)  # in block 41: fraction east, fraction north of its south-west corner


def road(s):
    tnt = s.start_tambrin()
    frame, corners, start = tambrin.build_first_map(s, tnt, block=BLOCK)
    path = tambrin.saved_map(s, frame, start)
    folder = os.path.dirname(path)
    view = tambrin.MapView(s, frame)
    nw, se = tambrin.block_corners(s, view, corners["projection"], BLOCK)
    clear_fill(s, tnt, frame, path, nw, se)

    # a text, Export cancelled, Exit: Cancel, then No
    tambrin.edit_tool(s, frame, "New Text")
    at = (nw[0] + int(TEXT_AT[0] * (se[0] - nw[0])), nw[1] + int((1 - TEXT_AT[1]) * (se[1] - nw[1])))
    tambrin.place_text(s, tnt, at, "MINE")
    tambrin.edit_tool(s, frame, "New Text")  # the tool left
    before = tambrin.checksums(folder)
    windows = tnt.windows()
    tnt.menu("File", "Export...")
    wizard = tnt.new_dialog(windows)
    s.check(wizard.name == "Export Selection", f"Export... opened {wizard.name!r}")
    wizard.find("push button", "Cancel").click()
    tnt.window_closed("Export Selection")
    lines = len(tambrin.log_lines(frame))
    exit_asked(s, tnt, "Cancel")
    tambrin.wait_log(s, frame, r"^Cancel exiting the application", after=lines)
    s.check(tnt.running(), "the program ended after Cancel")
    exit_asked(s, tnt, "No")
    tambrin.exited(s, tnt)
    unchanged(s, folder, before, "the export cancelled and Exit, No")
    s.check(not custom_items(path), "the text was saved after No")

    # the map again, a shapefile imported, Exit: No
    tnt, frame = open_again(s, path)
    imports = os.path.join(os.path.dirname(folder), "Import")  # in the user's work folder, beside Savefiles
    os.makedirs(imports, exist_ok=True)
    lat, lon = map(float, s.sqlite("SELECT avg(v.lat), avg(v.lon) FROM GULF_MEXICO_LBV v, GULF_MEXICO_LBI i "
                                    f"WHERE v.refnum = i.refnum AND i.areacode = '17709' AND i.lbnum = '{BLOCK}'")[0])
    source = os.path.join(s.cwd, "well.geojson")
    with open(source, "w") as f:
        f.write('{"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"NAME": "IMPORTED"}, '
                '"geometry": {"type": "Point", "coordinates": [%r, %r]}}]}' % (lon, lat))
    subprocess.run(["ogr2ogr", "-f", "ESRI Shapefile", os.path.join(imports, "well.shp"), source],
                   check=True, capture_output=True)
    before = tambrin.checksums(folder)
    lines = len(tambrin.log_lines(frame))
    windows = tnt.windows()
    tnt.menu("File", "Import...")
    wizard = tnt.new_dialog(windows)
    s.check(wizard.name == "Import Selection", f"Import... opened {wizard.name!r}")
    shown = wizard.find("text", "Choose the directory")
    s.check(harness.within(lambda: shown.text.rstrip("/") == imports, 10, session=s),
            f"the Import Wizard shows {shown.text!r}, not {imports}")
    tambrin.choose_type(s, wizard, "ESRI Shapefile")
    wizard.find("push button", "Next >").click()
    wizard.find("push button", "Import").click()
    tnt.window_closed("Import Selection")
    tambrin.wait_log(s, frame, r"^Shape - Retrieving 1 Record\(s\) of well\.shp", after=lines)
    exit_asked(s, tnt, "No")
    tambrin.exited(s, tnt)
    unchanged(s, folder, before, "the import and Exit, No")
    apply_settings(s, path, nw, se)


def open_again(s, path):
    """The program started again, the map opened: the program and its frame."""
    tnt = s.start_tambrin()
    frame = tnt.main_window()
    tambrin.take_pointer(s, tnt)
    tambrin.open_map(s, tnt, path)
    name = os.path.splitext(os.path.basename(path))[0]
    wait_until(lambda: frame.name.endswith(" - " + name) or None, "the map opened", session=s)
    return tnt, frame


def apply_settings(s, path, nw, se):
    """A text saved with the map, then Settings > Load Settings... of the
    map's own settings and Yes to "Apply settings now?": the map is queried
    again and the text is still drawn where it was."""
    tnt, frame = open_again(s, path)
    at = (nw[0] + (se[0] - nw[0]) // 3, (nw[1] + se[1]) // 2)
    around = (at[0] - 30, at[1] - 30, at[0] + 120, at[1] + 30)
    plain = s.screenshot().convert("RGB").crop(around)

    def drawn():
        return ImageChops.difference(plain, s.screenshot().convert("RGB").crop(around)).getbbox()
    tambrin.edit_tool(s, frame, "New Text")
    tambrin.place_text(s, tnt, at, "KEPT")
    tambrin.edit_tool(s, frame, "New Text")
    text = wait_until(drawn, "the text drawn", session=s)
    save_map(s, tnt, frame, path)

    lines = len(tambrin.log_lines(frame))
    windows = tnt.windows()
    tnt.menu("Settings", "Load Settings...")
    where = tnt.new_dialog(windows)
    s.check(where.name == "Folder", f"Load Settings... opened {where.name!r}")
    where.find("push button", "OK").click()
    tnt.window_closed("Folder")
    apply = s.expect(r"^Apply settings now\?$")
    chooser = tnt.new_dialog(windows)
    chooser.find("text", "File name:").type(os.path.splitext(path)[0] + ".mpi")
    s.key("Return")
    s.answer_box(apply.wait(), "Yes")
    tambrin.wait_log(s, frame, r"^Finish Building \(realizing\) process", after=lines)
    wait_until(lambda: all(w.role == "frame" for w in tnt.windows()), "the query's windows to close", session=s)
    kept = harness.within(lambda: drawn() == text, 20, session=s)
    s.check(kept, f"after the settings applied the text's place shows {drawn()}, the text {text}")


def exit_asked(s, tnt, answer):
    """File > Exit, the save question answered."""
    asked = s.expect(QUESTION)
    tnt.menu("File", "Exit")
    s.answer_box(asked.wait(), answer)


def unchanged(s, folder, before, what):
    """Every file of the map's folder as before, but the program's own
    settings that it writes as it closes."""
    after = tambrin.checksums(folder)
    changed = sorted(n for n in set(before) | set(after) if before.get(n) != after.get(n) and n != GLOBALS)
    s.check(not changed, f"after {what} these files of the map's folder changed: {changed}")


def custom_items(path):
    """The user's drawing in a saved map (its custom layer)."""
    return [i for i in tambrin.map_items(path) if i["layer"] == 90]


def save_map(s, tnt, frame, path):
    lines = len(tambrin.log_lines(frame))
    tnt.menu("File", "Save Map")
    s.check(tambrin.saved_map(s, frame, lines) == path, "Save Map saved elsewhere")


def clear_fill(s, tnt, frame, path, nw, se):
    """Block 41 filled and saved, the fill cleared and saved."""
    plain = tambrin.block_fill_pixels(s, nw, se)
    number = (se[0] - 6, nw[1] + 3)  # the block's number, in its north-east corner
    tambrin.color_fill_tool(s, tnt, frame)
    s.click(*number)
    s.click(*number, button=3)
    colours = harness.within(lambda: tambrin.block_filled(s, nw, se), 20, session=s)
    s.check(colours, f"Color Fill left block 41 unfilled: {tambrin.block_fill_pixels(s, nw, se)}")
    tambrin.edit_tool(s, frame, " Color Fill")  # the tool left
    save_map(s, tnt, frame, path)
    s.check(custom_items(path), "the saved map holds no fill")

    lines = len(tambrin.log_lines(frame))
    windows = tnt.windows()
    tambrin.edit_tool(s, frame, "Clear Custom Graphics", role=None)
    dialog = tnt.new_dialog(windows)
    s.check(dialog.name == "Clear Customized Graphics", f"Clear Custom Graphics opened {dialog.name!r}")
    tambrin.tick_and_ok(s, tnt, dialog, "Color-filled Lease blocks")
    tambrin.wait_log(s, frame, r"^Clear Customized Graphics: \d+ drawn object\(s\) removed", after=lines)
    back = harness.within(lambda: tambrin.block_fill_pixels(s, nw, se) == plain, 20, session=s)
    s.check(back, f"after the clear block 41 shows {tambrin.block_fill_pixels(s, nw, se)[:4]}, "
                  f"before the fill {plain[:4]}")
    save_map(s, tnt, frame, path)
    left = custom_items(path)
    s.check(not left, f"the map saved after the clear holds {len(left)} items of the user's drawing")


harness.run(road)
