// Segment and outline-edge clipping against a window whose y grows upwards,
// checked against values worked by hand on the window 0..200 by 0..100.
#include "KvClipWindow.h"

#include <gtest/gtest.h>

namespace {

const ClipWindow kWindow{0, 100, 200, 0}; // left, top, right, bottom

struct ClipCase
{
    const char* what;
    ClipSegment in;
    int code;
    ClipSegment out;
};

void ExpectSegment(const ClipSegment& got, const ClipSegment& want, const char* what)
{
    EXPECT_EQ(got.x1, want.x1) << what;
    EXPECT_EQ(got.y1, want.y1) << what;
    EXPECT_EQ(got.x2, want.x2) << what;
    EXPECT_EQ(got.y2, want.y2) << what;
}

} // namespace

TEST(ClipLineToWindow, KeepsThePartInsideTheWindow)
{
    const ClipCase cases[] = {
        {"inside", {10, 10, 20, 20}, 1, {10, 10, 20, 20}},
        {"on the borders", {0, 0, 200, 100}, 1, {0, 0, 200, 100}},
        {"inside to far right", {100, 50, 300, 150}, 1, {100, 50, 200, 100}},
        {"far right to inside", {300, 150, 100, 50}, 1, {200, 100, 100, 50}},
        {"across, corner to corner", {-100, -50, 300, 150}, 1, {0, 0, 200, 100}},
        {"vertical, through", {50, -10, 50, 150}, 1, {50, 0, 50, 100}},
        {"horizontal, through", {-10, 50, 300, 50}, 1, {0, 50, 200, 50}},
    };
    for (const ClipCase& c : cases) {
        ClipSegment out{};
        EXPECT_EQ(ClipLineToWindow(c.in, kWindow, out), c.code) << c.what;
        ExpectSegment(out, c.out, c.what);
    }
}

TEST(ClipLineToWindow, SegmentsBesideTheWindowGiveNothing)
{
    const ClipSegment beside[] = {
        {-50, 10, -10, 90},   // both ends left
        {-100, 80, 100, 180}, // passes above the top-left corner
        {250, 10, 250, 20},   // vertical, right of the window
        {10, 120, 10, 150},   // vertical, above
        {-30, 50, -10, 50},   // horizontal, left
        {10, -5, 90, -5},     // horizontal, below
    };
    for (const ClipSegment& s : beside) {
        ClipSegment out{};
        EXPECT_EQ(ClipLineToWindow(s, kWindow, out), 0) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
}

TEST(ClipPolygonEdgeToWindow, KeepsOutlineCornersOnTheBorder)
{
    const ClipCase cases[] = {
        {"inside", {10, 10, 20, 20}, 0, {10, 10, 20, 20}},
        {"above: clamped onto the top", {-50, 150, 250, 120}, 4, {0, 100, 200, 100}},
        {"both outside on two sides", {-50, -20, 250, 300}, 4, {0, 0, 200, 100}},
        {"vertical, second end above", {50, 50, 50, 150}, 2, {50, 50, 50, 100}},
        {"vertical, first end below", {50, -20, 50, 50}, 1, {50, 0, 50, 50}},
        {"horizontal, first end left", {-30, 40, 100, 40}, 1, {0, 40, 100, 40}},
        {"sloped, first end inside", {100, 50, 300, 150}, 1, {100, 50, 200, 100}},
        {"sloped, second end inside", {300, 150, 100, 50}, 2, {200, 100, 100, 50}},
    };
    for (const ClipCase& c : cases) {
        ClipSegment out{};
        EXPECT_EQ(ClipPolygonEdgeToWindow(c.in, kWindow, out), c.code) << c.what;
        ExpectSegment(out, c.out, c.what);
    }
}
