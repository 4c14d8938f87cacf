// Clipping of integer segments to a rectangular window, for plotter-style
// output (the CGM writers, printing).  The window's y grows upwards, so its
// top is not below its bottom; a point is inside when left <= x <= right and
// bottom <= y <= top, borders included.
#pragma once

struct ClipSegment
{
    int x1, y1, x2, y2;
};

struct ClipWindow
{
    int left, top, right, bottom;
};

// Nonzero when part of the segment lies in the window; `out` is that part.
// Points on a sloped segment are computed from its other end and truncated
// to whole units.
int ClipLineToWindow(const ClipSegment& s, const ClipWindow& w, ClipSegment& out);

// An edge of a filled outline: 0 both ends inside (out = the edge); 4 both
// ends outside, each end clamped into the window; 1 or 2 one end inside and
// the other moved onto the border; 9 no visible part.  Callers keep `out`
// for the codes 0, 1, 2 and 4, so outlines keep their corners on the border.
int ClipPolygonEdgeToWindow(const ClipSegment& e, const ClipWindow& w, ClipSegment& out);
