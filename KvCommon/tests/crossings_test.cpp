// CKvUtilGeo, outline adjacency and crossings: same slope, adjoining and
// adjacent outlines, and the widths and heights measured across outlines.
#include "KvUtilGeo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Outline = std::vector<CKvDispPoint>;

CKvDispPoint P(double x, double y) { return CKvDispPoint(x, y, 0.0, true); }

Outline Square(double x, double y, double side = 1.0)
{
    return {P(x, y), P(x + side, y), P(x + side, y + side), P(x, y + side), P(x, y)};
}

constexpr double kNoCrossingWidth = 9999999999.0 * 2;

} // namespace

TEST(CKvUtilGeoCrossings, SameSlopeComparesAbsoluteAngles)
{
    CKvUtilGeo geo;
    struct Case
    {
        CKvDispPoint a0, a1, b0, b1;
        bool same;
    } cases[] = {
        {P(0, 0), P(1, 1), P(0, 0), P(1, -1), true},                       // 45 and -45
        {P(0, 0), P(1, 0), P(0, 0), P(1, std::tan(2 * M_PI / 180)), false}, // 0 and 2 degrees
        {P(0, 0), P(1, 0), P(0, 0), P(1, std::tan(0.9 * M_PI / 180)), true},
        {P(0, 0), P(0, 1), P(5, 0), P(5, -3), true},                       // two vertical segments
        {P(0, 0), P(0, 1), P(0, 0), P(1000, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geo.HaveSameSlope(c.a0, c.a1, c.b0, c.b1), c.same);
}

TEST(CKvUtilGeoCrossings, SquaresSharingASideOrACorner)
{
    CKvUtilGeo geo;
    const Outline a = Square(0, 0);
    EXPECT_TRUE(geo.AreTheyAdjacent(a, Square(1, 0)));
    EXPECT_TRUE(geo.AreTheyAdjoining(a, Square(1, 0)));
    EXPECT_TRUE(geo.AreTheyAdjacent(a, Square(0, 1)));
    // A half-shifted neighbour shares part of a side.
    EXPECT_TRUE(geo.AreTheyAdjacent(a, Square(1, 0.5)));
    // Corner only.
    EXPECT_FALSE(geo.AreTheyAdjacent(a, Square(1, 1)));
    EXPECT_TRUE(geo.AreTheyAdjoining(a, Square(1, 1)));
    // Apart.
    EXPECT_FALSE(geo.AreTheyAdjacent(a, Square(3, 3)));
    EXPECT_FALSE(geo.AreTheyAdjoining(a, Square(3, 3)));
}

TEST(CKvUtilGeoCrossings, VertexToleranceDecidesAdjoining)
{
    CKvUtilGeo geo;
    const Outline a = Square(0, 0);
    // Corner neighbours moved off the shared corner: 0.00004 still
    // coincides, 0.0001 does not (and no vertex lies on an edge).
    EXPECT_TRUE(geo.AreTheyAdjoining(a, Square(1.00004, 1.00004)));
    EXPECT_FALSE(geo.AreTheyAdjoining(a, Square(1.0001, 1.0001)));
}

TEST(CKvUtilGeoCrossings, OutlinesOfFewerThanTwoPointsTouchNothing)
{
    CKvUtilGeo geo;
    const Outline empty, single = {P(0, 0)};
    EXPECT_FALSE(geo.AreTheyAdjoining(empty, Square(0, 0)));
    EXPECT_FALSE(geo.AreTheyAdjoining(Square(0, 0), single));
    EXPECT_FALSE(geo.AreTheyAdjacent(empty, Square(0, 0)));
    EXPECT_FALSE(geo.AreTheyAdjacent(Square(0, 0), empty));
}

TEST(CKvUtilGeoCrossings, WidthAndHeightAcrossOutlines)
{
    struct Case
    {
        const char* what;
        Outline outline;
        CKvDispPoint at;
        double width, height;
    } cases[] = {
        {"square crossed at both vertical sides", Square(1, 1, 2), P(2, 2), 2, 2},
        // A crossing exactly at 0 is a crossing like any other.
        {"square at the origin", Square(0, 0, 2), P(1, 1), 2, 2},
        {"triangle with a vertical side at X = 0", {P(0, 0), P(4, 0), P(0, 4), P(0, 0)}, P(1, 1), 3, 4},
        // Five points: crossings kept as lowest and highest.
        {"pentagon", {P(0, 0), P(6, 0), P(6, 4), P(3, 6), P(0, 4), P(0, 0)}, P(2, 5), 3, 6},
        // Outside: no crossing at all.
        {"outside", Square(0, 0, 2), P(5, 5), kNoCrossingWidth, kNoCrossingWidth},
    };
    for (Case& c : cases) {
        double height = -1, width = -1;
        CKvUtilGeo::S_FindPolyHeightAndWidthAtPoint(c.outline, c.at, height, width);
        EXPECT_DOUBLE_EQ(width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(height, c.height) << c.what;
    }
}

TEST(CKvUtilGeoCrossings, HeightFromEdgeEndsNotCrossingPoints)
{
    // The vertical line X = 1 crosses the slanted edges of this triangle at
    // Y = 0 and Y = 3, but the height is taken from the crossed edges' ends.
    Outline triangle = {P(0, 0), P(4, 0), P(0, 4), P(0, 0)};
    double height = 0, width = 0;
    CKvUtilGeo::S_FindPolyHeightAndWidthAtPoint(triangle, P(1, 1), height, width);
    EXPECT_DOUBLE_EQ(height, 4);
}

TEST(CKvUtilGeoCrossings, SpecialHeightIsTheFullExtent)
{
    Outline pentagon = {P(0, 0), P(6, 0), P(6, 4), P(3, 6), P(0, 4), P(0, 0)};
    double height = 0, width = 0;
    CKvUtilGeo::S_FindSpecialPolyHeightAndWidth(pentagon, P(3, 5), height, width);
    EXPECT_DOUBLE_EQ(height, 6);
    EXPECT_DOUBLE_EQ(width, 3);
    // The line Y = 4 runs through the vertices (6, 4) and (0, 4) and so
    // crosses none of the edges that meet there.
    CKvUtilGeo::S_FindSpecialPolyHeightAndWidth(pentagon, P(3, 4), height, width);
    EXPECT_DOUBLE_EQ(width, kNoCrossingWidth);
}
