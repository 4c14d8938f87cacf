// Integer segment clipping against a window with y growing upwards: the
// line clip of the CGM polylines and the edge clip of filled outlines.
#include "KvClipWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool ClipPointInWindow(int x, int y, const ClipWindow& w)
{
    return x >= w.left && x <= w.right && y >= w.bottom && y <= w.top;
}

// A coordinate computed on the line, truncated toward zero into int range.
int Truncated(double value)
{
    if (!(value == value))
        return 0;
    value = std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return static_cast<int>(std::trunc(value));
}

int ClipLineY(int x, int qx, int qy, float m)
{
    return Truncated((static_cast<double>(x) - qx) * m + qy);
}

int ClipLineX(int y, int qx, int qy, float m)
{
    return Truncated((static_cast<double>(y) - qy) / m + qx);
}

bool Between(int v, int a, int b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// One coordinate from the line at a border, with its range test: the point
// lands on (x, the line's y) and must lie between the two ends' y.
bool ClipLineMove(int& px, int& py, int border, int qx, int qy, float m)
{
    const int y = ClipLineY(border, qx, qy, m);
    if (!Between(y, py, qy))
        return false;
    px = border;
    py = y;
    return true;
}

// Moves the end (px, py) onto the window along the line to (qx, qy).
bool ClipMovePoint(int& px, int& py, int qx, int qy, const ClipWindow& w, float m)
{
    if (ClipPointInWindow(px, py, w))
        return true;
    if (px < w.left || px > w.right) {
        if (!ClipLineMove(px, py, px < w.left ? w.left : w.right, qx, qy, m))
            return false;
        if (py >= w.bottom && py <= w.top)
            return true;
        const int border = py > w.top ? w.top : w.bottom;
        const int x = ClipLineX(border, qx, qy, m);
        if (x < w.left || x > w.right)
            return false;
        px = x;
        py = border;
        return true;
    }
    const int border = py > w.top ? w.top : w.bottom;
    const int x = ClipLineX(border, qx, qy, m);
    if (x < w.left || x > w.right || !Between(x, px, qx))
        return false;
    px = x;
    py = border;
    return true;
}

float Slope(const ClipSegment& s)
{
    return static_cast<float>((static_cast<double>(s.y2) - s.y1) / (static_cast<double>(s.x2) - s.x1));
}

int ClipVertical(const ClipSegment& s, const ClipWindow& w, ClipSegment& out)
{
    if (s.x1 < w.left || s.x1 > w.right || (s.y1 > w.top && s.y2 > w.top) || (s.y1 < w.bottom && s.y2 < w.bottom))
        return 0;
    out.y1 = std::clamp(s.y1, w.bottom, w.top);
    out.y2 = std::clamp(s.y2, w.bottom, w.top);
    return 1;
}

int ClipHorizontal(const ClipSegment& s, const ClipWindow& w, ClipSegment& out)
{
    if (s.y1 < w.bottom || s.y1 > w.top || (s.x1 > w.right && s.x2 > w.right) || (s.x1 < w.left && s.x2 < w.left))
        return 0;
    out.x1 = std::clamp(s.x1, w.left, w.right);
    out.x2 = std::clamp(s.x2, w.left, w.right);
    return 1;
}

int ClipSloped(const ClipSegment& s, const ClipWindow& w, ClipSegment& out)
{
    const float m = Slope(s);
    int x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    if (!ClipMovePoint(x1, y1, s.x2, s.y2, w, m) || !ClipMovePoint(x2, y2, x1, y1, w, m))
        return 0;
    out = {x1, y1, x2, y2};
    return 1;
}

void ClipClampSegment(ClipSegment& s, const ClipWindow& w)
{
    s.x1 = std::clamp(s.x1, w.left, w.right);
    s.x2 = std::clamp(s.x2, w.left, w.right);
    s.y1 = std::clamp(s.y1, w.bottom, w.top);
    s.y2 = std::clamp(s.y2, w.bottom, w.top);
}

// The interval (a1, a2) against [low, high]: 4 both ends set to one border,
// 1 the first end set, 2 the second, 0 unchanged.
int ClipInterval(int& a1, int& a2, int low, int high)
{
    if (a1 > high && a2 > high) {
        a1 = a2 = high;
        return 4;
    }
    if (a1 < low) {
        if (a2 < low) {
            a1 = a2 = low;
            return 4;
        }
        a1 = low;
        return 1;
    }
    if (a2 < low) {
        a2 = low;
        return 2;
    }
    if (a1 > high) {
        a1 = high;
        return 1;
    }
    if (a2 <= high)
        return 0;
    a2 = high;
    return 2;
}

int ClipIntervalX(ClipSegment& s, const ClipWindow& w)
{
    return ClipInterval(s.x1, s.x2, w.left, w.right);
}

int ClipIntervalY(ClipSegment& s, const ClipWindow& w)
{
    return ClipInterval(s.y1, s.y2, w.bottom, w.top);
}

int ClipSlopedEdge(const ClipSegment& e, const ClipWindow& w, ClipSegment& out)
{
    const float m = Slope(e);
    const bool firstInside = ClipPointInWindow(e.x1, e.y1, w);
    const bool first = ClipMovePoint(out.x1, out.y1, e.x2, e.y2, w, m);
    const bool second = ClipMovePoint(out.x2, out.y2, out.x1, out.y1, w, m);
    if (!first && !second)
        return 9;
    return firstInside ? 1 : 2;
}

} // namespace

int ClipLineToWindow(const ClipSegment& s, const ClipWindow& w, ClipSegment& out)
{
    out = s;
    if (ClipPointInWindow(s.x1, s.y1, w) && ClipPointInWindow(s.x2, s.y2, w))
        return 1;
    if (s.x1 == s.x2)
        return ClipVertical(s, w, out);
    if (s.y1 == s.y2)
        return ClipHorizontal(s, w, out);
    return ClipSloped(s, w, out);
}

int ClipPolygonEdgeToWindow(const ClipSegment& e, const ClipWindow& w, ClipSegment& out)
{
    out = e;
    const bool in1 = ClipPointInWindow(e.x1, e.y1, w);
    const bool in2 = ClipPointInWindow(e.x2, e.y2, w);
    if (in1 && in2)
        return 0;
    if (!in1 && !in2) {
        ClipClampSegment(out, w);
        return 4;
    }
    if (e.x1 == e.x2) {
        ClipIntervalX(out, w);
        return ClipIntervalY(out, w);
    }
    if (e.y1 == e.y2) {
        ClipIntervalY(out, w);
        return ClipIntervalX(out, w);
    }
    return ClipSlopedEdge(e, w, out);
}
