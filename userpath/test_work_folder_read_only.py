#!/usr/bin/env python3
"""The work folder read-only (~/Tambrin mounted read-only over itself, so
that the refusal is real for root too): each program starts, says what it
cannot write with the file and the cause ("Read-only file system"), and
stays up (no "Unhandled Exception", no crash); nothing is written outside
the user's folders."""

import harness
import refusals


def road(s):
    read_only = refusals.WorkFolderReadOnly()
    read_only.prepare(s)
    outside = refusals.Outside(s)
    boxes = s.expect_any(read_only.said)
    said = refusals.start_each(s, read_only, boxes)
    s.check(said["TambrinNT"], "the map program started on the read-only work folder without a word")
    outside.check()


harness.run(road)
