// CKvDispClipper: storing the bounds polygon, point in polygon with its
// edge rules and tolerance, segment crossings, and the clip operations on
// small outlines whose results are worked out by hand.  Random outlines are
// compared with GEOS in clipper_geos_test.cpp.
#include "items_testutil.h"

#include "KvDispClipper.h"

#include <gtest/gtest.h>

#include <cmath>

using itemtest::Points;

namespace {

// Exposes the protected parts of the clipper.
class TestClipper : public CKvDispClipper
{
public:
    using CKvDispClipper::FindIntersection;
    using CKvDispClipper::NoOverlap;
    using CKvDispClipper::OutsideSuper;
    using CKvDispClipper::SortVector;
    using CKvDispClipper::XFindIntersectionPoints;
};

// Clockwise square 0..10 from the lower-left corner.
std::vector<CKvDispPoint> Square10()
{
    return Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
}

// Length of the drawn stretches: a segment is drawn when its end's pen is down.
double DrawnLength(const std::vector<CKvDispPoint>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].GetDown())
            length += std::hypot(points[i].GetX() - points[i - 1].GetX(), points[i].GetY() - points[i - 1].GetY());
    return length;
}

double Area(const std::vector<CKvDispPoint>& ring)
{
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const CKvDispPoint& a = ring[i];
        const CKvDispPoint& b = ring[(i + 1) % ring.size()];
        sum += a.GetX() * b.GetY() - b.GetX() * a.GetY();
    }
    return std::fabs(sum) / 2.0;
}

} // namespace

TEST(CKvDispClipper, BoundsAreStoredClockwise)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    EXPECT_EQ(clipper.GetBoundsPolygon()[1].GetY(), 10.0);
    clipper.SetBoundsPolygon(Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}})); // counter-clockwise
    const std::vector<CKvDispPoint>& stored = clipper.GetBoundsPolygon();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].GetX(), 0.0);
    EXPECT_EQ(stored[0].GetY(), 10.0);
    EXPECT_EQ(stored[3].GetX(), 0.0);
    EXPECT_EQ(stored[3].GetY(), 0.0);
    EXPECT_EQ(clipper.GetSuperXMax(), 10.0);
    EXPECT_EQ(clipper.GetSuperYMin(), 0.0);
}

TEST(CKvDispClipper, PointsInsideOutsideAndOnEdges)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    struct Case
    {
        double x, y;
        bool inside;
    } cases[] = {
        {5, 5, true},     {-1, 5, false},  {11, 5, false}, {5, 11, false}, {20, 20, false},
        {0, 5, true},     {10, 5, true},   {5, 10, true},  {10, 10, true}, {5, 0, true},
        {0, 10, true},    {10, 0, true},   {0, 0, false},  // the left-most end of the bottom edge
        {10.000001, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipper.IsInArea(CKvDispPoint(c.x, c.y, 0, true)), c.inside) << c.x << "," << c.y;
}

TEST(CKvDispClipper, ToleranceWidensTheEdges)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    const CKvDispPoint nearRight(10.005, 5, 0, true);
    EXPECT_FALSE(clipper.IsInArea(nearRight));
    clipper.SetThreshold(0.01);
    EXPECT_TRUE(clipper.IsInArea(nearRight));
    CKv3DClipper clipper3D;
    clipper3D.SetBoundsPolygon(Square10());
    EXPECT_TRUE(clipper3D.IsInArea(nearRight));
}

TEST(CKvDispClipper, EmptyBoundsHoldNothing)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon({});
    EXPECT_FALSE(clipper.IsInArea(CKvDispPoint(0, 0, 0, true)));
    CKvDispPolygon polygon(Square10());
    EXPECT_FALSE(clipper.ClipPolygon(&polygon));
    EXPECT_EQ(polygon.GetSize(), 4);
}

TEST(CKvDispClipper, OutsideSuperNeedsBothAxesOutside)
{
    TestClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    EXPECT_FALSE(clipper.OutsideSuper(CKvDispPoint(20, 5, 0, true)));
    EXPECT_FALSE(clipper.OutsideSuper(CKvDispPoint(5, -20, 0, true)));
    EXPECT_TRUE(clipper.OutsideSuper(CKvDispPoint(20, 20, 0, true)));
}

TEST(CKvDispClipper, SegmentCrossings)
{
    CKvDispClipper clipper;
    CKvDispPoint out;
    EXPECT_TRUE(clipper.FindIntersectionOf2Lines(CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 10, true),
                                                 CKvDispPoint(0, 10, 0, true), CKvDispPoint(10, 0, 0, true), out));
    EXPECT_DOUBLE_EQ(out.GetX(), 5.0);
    EXPECT_DOUBLE_EQ(out.GetY(), 5.0);
    EXPECT_DOUBLE_EQ(out.GetZ(), 5.0); // along a-b
    // Parallel segments.
    EXPECT_FALSE(clipper.FindIntersectionOf2Lines(CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true),
                                                  CKvDispPoint(0, 1, 0, true), CKvDispPoint(10, 11, 0, true), out));
    EXPECT_FALSE(clipper.FindIntersectionOf2Lines(CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 0, 0, true),
                                                  CKvDispPoint(0, 1, 0, true), CKvDispPoint(10, 1, 0, true), out));
    // Meeting at an end point.
    EXPECT_TRUE(clipper.FindIntersectionOf2Lines(CKvDispPoint(0, 0, 0, true), CKvDispPoint(4, 2, 0, true),
                                                 CKvDispPoint(4, 2, 0, true), CKvDispPoint(7, -3, 0, true), out));
    EXPECT_DOUBLE_EQ(out.GetX(), 4.0);
    EXPECT_DOUBLE_EQ(out.GetY(), 2.0);
    // Lines that cross beyond the segments.
    EXPECT_FALSE(clipper.FindIntersectionOf2Lines(CKvDispPoint(0, 0, 0, true), CKvDispPoint(1, 1, 0, true),
                                                  CKvDispPoint(0, 10, 0, true), CKvDispPoint(10, 0, 0, true), out));
    // A vertical and a horizontal segment.
    EXPECT_TRUE(clipper.FindIntersectionOf2Lines(CKvDispPoint(3, -5, 0, true), CKvDispPoint(3, 5, 0, true),
                                                 CKvDispPoint(0, 1, 0, true), CKvDispPoint(9, 1, 0, true), out));
    EXPECT_DOUBLE_EQ(out.GetX(), 3.0);
    EXPECT_DOUBLE_EQ(out.GetY(), 1.0);
}

TEST(CKvDispClipper, NearHitsBesideTheSegment)
{
    TestClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispPoint out;
    int lower = -1, upper = -1;
    // Ends 0.05 short of the right edge: a near hit on edge 2-3.
    EXPECT_TRUE(clipper.FindIntersection(CKvDispPoint(5, 5, 0, true), CKvDispPoint(9.95, 5, 0, true), out, lower, upper));
    EXPECT_DOUBLE_EQ(out.GetX(), 10.0);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 3);
    // 0.2 short is too far.
    EXPECT_FALSE(clipper.FindIntersection(CKvDispPoint(5, 5, 0, true), CKvDispPoint(9.8, 5, 0, true), out, lower, upper));
    // The closing edge 3-0 is numbered n - 1 and 0.
    EXPECT_TRUE(clipper.FindIntersection(CKvDispPoint(5, 5, 0, true), CKvDispPoint(5, -5, 0, true), out, lower, upper));
    EXPECT_EQ(lower, 3);
    EXPECT_EQ(upper, 0);
}

TEST(CKvDispClipper, PolylineThroughTheArea)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispPolyLine line(Points({{-5, 5}, {15, 5}}));
    EXPECT_TRUE(clipper.ClipPolyline(&line));
    ASSERT_EQ(line.GetSize(), 2);
    EXPECT_DOUBLE_EQ(line.GetPoint(0).GetX(), 0.0);
    EXPECT_FALSE(line.GetPoint(0).GetDown());
    EXPECT_DOUBLE_EQ(line.GetPoint(1).GetX(), 10.0);
    EXPECT_TRUE(line.GetPoint(1).GetDown());

    CKvDispPolyLine past(Points({{-5, 20}, {15, 20}}));
    clipper.ClipPolyline(&past);
    EXPECT_EQ(past.GetSize(), 0);
}

TEST(CKvDispClipper, PolylineLeavingAndComingBack)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispPolyLine line(Points({{2, 2}, {15, 2}, {15, 8}, {2, 8}}));
    clipper.ClipPolyline(&line);
    // Inside 8 along y = 2, outside, inside 8 along y = 8.
    EXPECT_NEAR(DrawnLength(line.GetVertices()), 16.0, 1e-9);
    EXPECT_DOUBLE_EQ(line.GetVertices().back().GetX(), 2.0);
}

TEST(CKvDispClipper, ThreeDimensionalPolylines)
{
    // A concave bounds: the square with a notch cut from its top.
    const std::vector<CKvDispPoint> notched = Points({{0, 0}, {0, 10}, {4, 10}, {4, 5}, {6, 5}, {6, 10}, {10, 10}, {10, 0}});
    CKv3DClipper clipper;
    clipper.SetBoundsPolygon(notched);
    CKvDispPolyLine across(Points({{1, 8}, {9, 8}}));
    EXPECT_TRUE(clipper.ClipPolyline(&across));
    EXPECT_NEAR(DrawnLength(across.GetVertices()), 6.0, 1e-9); // the notch is left out

    CKvDispPolyLine inside(Points({{1, 1}, {9, 1}, {9, 4}}));
    EXPECT_TRUE(clipper.ClipPolyline(&inside));
    EXPECT_NEAR(DrawnLength(inside.GetVertices()), 11.0, 1e-9);

    CKvDispPolyLine outside(Points({{20, 20}, {30, 30}}));
    EXPECT_TRUE(clipper.ClipPolyline(&outside));
    EXPECT_EQ(outside.GetSize(), 0);
}

TEST(CKvDispClipper, PolygonCutAtACorner)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    // Clockwise square 5..15 over the top-right corner.
    CKvDispPolygon polygon(Points({{5, 5}, {5, 15}, {15, 15}, {15, 5}}));
    EXPECT_TRUE(clipper.ClipPolygon(&polygon));
    EXPECT_NEAR(Area(polygon.GetVertices()), 25.0, 1e-9);
    bool cornerFound = false;
    for (const CKvDispPoint& p : polygon.GetVertices())
        cornerFound = cornerFound || (p.GetX() == 10.0 && p.GetY() == 10.0 && !p.GetDown());
    EXPECT_TRUE(cornerFound);

    // The same square counter-clockwise.
    CKvDispPolygon counter(Points({{5, 5}, {15, 5}, {15, 15}, {5, 15}}));
    EXPECT_TRUE(clipper.ClipPolygon(&counter));
    EXPECT_NEAR(Area(counter.GetVertices()), 25.0, 1e-9);
}

TEST(CKvDispClipper, PolygonAroundTheWholeArea)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispPolygon around(Points({{-5, -5}, {-5, 15}, {15, 15}, {15, -5}}));
    EXPECT_TRUE(clipper.ClipPolygon(&around));
    ASSERT_EQ(around.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(around.GetPoint(i).GetX(), Square10()[static_cast<size_t>(i)].GetX());
        EXPECT_FALSE(around.GetPoint(i).GetDown());
    }
}

TEST(CKvDispClipper, PolygonCrossingWithAnEdgeOnly)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    // A thin triangle whose long edge passes through the square; no vertex inside.
    CKvDispPolygon sliver(Points({{-10, 4}, {20, 4}, {20, 6}}));
    EXPECT_TRUE(clipper.ClipPolygon(&sliver));
    // The part of the triangle inside the square: a trapezoid between x 0 and 10.
    const double yTop0 = 4 + 2.0 * 10 / 30, yTop10 = 4 + 2.0 * 20 / 30;
    EXPECT_NEAR(Area(sliver.GetVertices()), 10 * ((yTop0 - 4) + (yTop10 - 4)) / 2, 1e-9);

    CKvDispPolygon away(Points({{20, 20}, {20, 30}, {30, 30}}));
    EXPECT_FALSE(clipper.ClipPolygon(&away));
    EXPECT_EQ(away.GetSize(), 3);
}

TEST(CKvDispClipper, NoOverlapCountsTouchingAsApart)
{
    TestClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispPolygon touching(Points({{10, 0}, {10, 10}, {20, 10}, {20, 0}}));
    CKvDispPolygon overlapping(Points({{9, 0}, {9, 10}, {20, 10}, {20, 0}}));
    CKvDispPolygon below(Points({{0, -9}, {0, -1}, {5, -1}}));
    EXPECT_TRUE(clipper.NoOverlap(&touching));
    EXPECT_FALSE(clipper.NoOverlap(&overlapping));
    EXPECT_TRUE(clipper.NoOverlap(&below));
}

TEST(CKvDispClipper, CrossingsAreOrderedFromTheSecondPoint)
{
    TestClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    std::vector<CKvDispClipper::T_KV_STRUC_INTERSECTIONPTS> crossings;
    // a = (15, 5), b = (-5, 5): from b towards a.
    EXPECT_TRUE(clipper.XFindIntersectionPoints(crossings, CKvDispPoint(15, 5, 0, true), CKvDispPoint(-5, 5, 0, true),
                                                CKvDispClipper::E_CLIP_BOTH));
    ASSERT_EQ(crossings.size(), 4u);
    EXPECT_EQ(crossings[0].pt.GetX(), -5.0);
    EXPECT_EQ(crossings[1].pt.GetX(), 0.0);
    EXPECT_EQ(crossings[2].pt.GetX(), 10.0);
    EXPECT_EQ(crossings[3].pt.GetX(), 15.0);
    EXPECT_TRUE(crossings[0].pt.GetDown());   // kind 1: the first entry is drawn
    EXPECT_FALSE(crossings[1].pt.GetDown());  // the stretch before it lies outside
    EXPECT_TRUE(crossings[2].pt.GetDown());
    EXPECT_FALSE(crossings[3].pt.GetDown());
    EXPECT_EQ(crossings[1].nFirst, 0);        // the left edge 0-1
    EXPECT_EQ(crossings[2].nFirst, 2);        // the right edge 2-3
    // A steep segment is ordered by y.
    EXPECT_TRUE(clipper.XFindIntersectionPoints(crossings, CKvDispPoint(5, -5, 0, true), CKvDispPoint(6, 15, 0, true),
                                                CKvDispClipper::E_CLIP_NONE));
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].pt.GetY(), 10.0);
    EXPECT_EQ(crossings[1].pt.GetY(), 0.0);
    EXPECT_FALSE(clipper.XFindIntersectionPoints(crossings, CKvDispPoint(20, 20, 0, true),
                                                 CKvDispPoint(30, 30, 0, true), CKvDispClipper::E_CLIP_BOTH));
    EXPECT_TRUE(crossings.empty());
}

TEST(CKvDispClipper, SortVectorAlongTheSegment)
{
    TestClipper clipper;
    std::vector<CKvDispPoint> points = Points({{3, 1}, {1, 9}, {2, 4}});
    clipper.SortVector(CKvDispPoint(0, 10, 0, true), CKvDispPoint(1, 0, 0, true), points); // steep, downwards
    EXPECT_EQ(points[0].GetY(), 9.0);
    EXPECT_EQ(points[2].GetY(), 1.0);
    clipper.SortVector(CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 1, 0, true), points);
    EXPECT_EQ(points[0].GetX(), 1.0);
    EXPECT_EQ(points[2].GetX(), 3.0);
}

TEST(CKvDispClipper, ReferencePointsOfTextsCirclesArcsAndSymbols)
{
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(Square10());
    CKvDispText text;
    text.SetPoint(CKvDispPoint(5, 5, 0, false));
    CKvDispCircle circle(CKvDispPoint(15, 5, 0, true), 100);
    CKvDispArc arc(CKvDispPoint(1, 1, 0, true), 100, 0, 90);
    CKvDispSymbols symbol(CKvDispPoint(-1, 5, 0, true), 26);
    EXPECT_TRUE(clipper.ClipText(&text));
    EXPECT_FALSE(clipper.ClipCircle(&circle));
    EXPECT_TRUE(clipper.ClipArc(&arc));
    EXPECT_FALSE(clipper.ClipSymbol(&symbol));
}
