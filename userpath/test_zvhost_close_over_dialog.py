#!/usr/bin/env python3
"""The ZV host's close box while a dialog is open over its windows: the
host as ./run.sh ZVHost starts it on a 1600x1000 screen, a post of Eugene
Island block 25 (lease G04806) on the Color Lease Map, No to its question
(the lease map in front), the lease map's File > Save Map As CGM...; the
lease-map window dragged down out of the way of the host's title bar, and
a click on the host's close box: the CGM dialog closes, and the host with
every window, the process gone within 10 seconds, with no message."""

import time

import harness
import tambrin
from harness import wait_until


def road(s):
    zv, host, page = tambrin.lease_post_selection(s)
    posted = s.expect(r"^Do you want to go back to lease select GUI to add next qualifier\?", caption="^Info$")
    zv.menu("Report", "Run...", window=page)
    lease_map = zv.window(tambrin.MAP_TITLE, timeout=120)
    s.answer_box(posted.wait(timeout=300), "No")
    tambrin.open_cgm_dialog(s, zv, lease_map)

    # the lease map out of the way of the host's title bar, as dragged
    # aside by its own title bar
    left, top, right, _ = tambrin.window_frame(s, host.name)
    s.xdotool("windowmove", s.x_window(tambrin.MAP_TITLE), str(left), str(top + 120))
    wait_until(lambda: tambrin.window_frame(s, tambrin.MAP_TITLE)[1] > top + 60, "the lease map moved down",
               session=s)
    tambrin.close_by_x(s, host.name)
    clicked = time.monotonic()
    ended = harness.within(lambda: zv.proc.poll() is not None, 10, session=s)
    s.check(ended, "the host's close box over the CGM dialog left the host open")
    print(f"the host ended {time.monotonic() - clicked:.1f} s after its close box, exit code {zv.proc.returncode}")
    s.check(zv.proc.returncode == 0, f"the host ended with exit code {zv.proc.returncode}")


harness.run(road, screen="1600x1000")
