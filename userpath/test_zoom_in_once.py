#!/usr/bin/env python3
"""Zoom In once on VERMILION 24 (17705 24): Zoom In, a click on the map
zooms (the picture changes), Zoom In shows unchecked again and the status
bar says the tool is off; the area/block bar's boxes still read 17705 and
24 (the area under the click is not put there with ALL).  Zoom In pressed
again takes the note away."""

import harness
import tambrin
from harness import wait_until

ENDED = "Zoomed in. Zoom In is off again: press it for another zoom."


def road(s):
    tnt = s.start_tambrin()
    frame, _, _ = tambrin.build_first_map(s, tnt, area="17705", block="24")
    bar = frame.find("tool bar", "Area/Block")
    boxes = lambda: [w.name for w in bar.find_all("combo box")[:2]]
    s.check(boxes() == ["17705", "24"], f"the area/block bar reads {boxes()} after the build")
    zoom = frame.find("tool bar", "Pick").find("check box", description="Zoom In")
    zoom.click()
    wait_until(lambda: zoom.checked, "Zoom In checked", session=s)
    view = tambrin.MapView(s, frame)
    before = view.picture()
    s.click(view.left + view.width // 2, view.top + view.height // 2)
    wait_until(lambda: view.picture().tobytes() != before.tobytes() or None, "the map zoomed", session=s)
    status = frame.find("status bar")
    wait_until(lambda: status.name == ENDED or None, f"the status bar saying Zoom In is off (it says "
               f"{status.name!r})", session=s)
    # (the tool bar is brought up to date at idle time, a quarter second at most)
    wait_until(lambda: not zoom.checked, "Zoom In unchecked after its zoom", timeout=2, session=s)
    s.check(boxes() == ["17705", "24"], f"the zoom changed the area/block bar to {boxes()}")

    zoom.click()
    wait_until(lambda: zoom.checked and status.name != ENDED or None, "the note gone at the next Zoom In", session=s)


harness.run(road)
