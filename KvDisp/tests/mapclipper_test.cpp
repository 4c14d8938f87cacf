// CKvDispMapScale and CKvDispMapClipper: view ports from origin and scale,
// the widened grid rectangle, the projected latitude/longitude outline
// (checked against PROJ grid coordinates kept in
// tests/data/proj_outline_points.txt), the inner box and the tests that
// use it.
#include "items_testutil.h"

#include "KvDispMapClipper.h"
#include "KvDispMapScale.h"
#include "KvMapBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using itemtest::Points;

namespace {

struct GridPoint
{
    int zone, units;
    double lat, lon, x, y;
};

std::vector<GridPoint> ProjPoints()
{
    std::ifstream in(itemtest::DataPath("proj_outline_points.txt"));
    std::vector<GridPoint> points;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        GridPoint p{};
        if (row >> p.zone >> p.units >> p.lat >> p.lon >> p.x >> p.y)
            points.push_back(p);
    }
    return points;
}

CKvMapBounds LLBounds(int zone, bool feet)
{
    CKvMapBounds bounds;
    bounds.SetLatMin(28.0);
    bounds.SetLatMax(29.0);
    bounds.SetLonMin(-92.0);
    bounds.SetLonMax(-90.5);
    bounds.SetPrimeProj(zone);
    bounds.SetFeet(feet);
    return bounds;
}

bool Same(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return a.GetX() == b.GetX() && a.GetY() == b.GetY();
}

} // namespace

TEST(CKvDispMapScale, ViewPortFromOriginAndScales)
{
    const CKvDispMapScale scale(CKvDispPoint(1000, 2000, 0, true), 2.0f, 2.0f, 0.5f);
    EXPECT_EQ(scale.GetLowerLeft().GetX(), -19000.0);
    EXPECT_EQ(scale.GetLowerLeft().GetY(), -18000.0);
    EXPECT_EQ(scale.GetUpperRight().GetX(), 31000.0);
    EXPECT_EQ(scale.GetUpperRight().GetY(), 19500.0);
    // Different scales per axis: 100000 / 4 wide, 75000 / 0.5 high.
    const CKvDispMapScale uneven(CKvDispPoint(0, 0, 0, true), 4.0f, 0.5f, 0.0f);
    EXPECT_EQ(uneven.GetUpperRight().GetX() - uneven.GetLowerLeft().GetX(), 25000.0);
    EXPECT_EQ(uneven.GetUpperRight().GetY() - uneven.GetLowerLeft().GetY(), 150000.0);
}

TEST(CKvDispMapScale, SettersLeaveTheViewPort)
{
    CKvDispMapScale scale(CKvDispPoint(1000, 2000, 0, true), 2.0f, 2.0f, 0.0f);
    scale.SetXScale(10);
    scale.SetYScale(10);
    scale.SetOrigin(CKvDispPoint(0, 0, 0, true));
    scale.SetSlant(3);
    EXPECT_EQ(scale.GetLowerLeft().GetX(), -19000.0);
    EXPECT_EQ(scale.GetUpperRight().GetY(), 19500.0);
    scale.SetTheViewPort(CKvDispPoint(1, 2, 0, true), CKvDispPoint(3, 4, 0, true));
    EXPECT_EQ(scale.GetLowerLeft().GetY(), 2.0);
    EXPECT_EQ(scale.GetUpperRight().GetX(), 3.0);
    EXPECT_EQ(scale.GetXScale(), 10.0f);
    EXPECT_EQ(scale.GetSlant(), 3.0f);
    CKvDispMapScale copy;
    copy = scale;
    EXPECT_EQ(copy.GetUpperRight().GetY(), 4.0);
    EXPECT_EQ(copy.GetXScale(), 10.0f);
}

TEST(CKvDispMapScale, ZeroScaleLeavesTheOrigin)
{
    const CKvDispMapScale scale(CKvDispPoint(5, 6, 0, true), 0.0f, 2.0f, 0.0f);
    EXPECT_EQ(scale.GetLowerLeft().GetX(), 5.0);
    EXPECT_EQ(scale.GetUpperRight().GetX(), 5.0);
    EXPECT_TRUE(std::isfinite(scale.GetUpperRight().GetY()));
    EXPECT_EQ(scale.GetUpperRight().GetY(), 6.0 + 17500.0);
}

TEST(CKvDispMapClipper, WithoutBoundsEveryPointStays)
{
    CKvDispMapClipper clipper;
    EXPECT_TRUE(clipper.IsInArea(CKvDispPoint(999999999, -999999999, 0, true)));
    EXPECT_FALSE(clipper.IsInArea(CKvDispPoint(1000000000, 0, 0, true)));
    CKvDispText text;
    text.SetPoint(CKvDispPoint(123456, -654321, 0, false));
    EXPECT_TRUE(text.Clip(&clipper));
    CKvDispCircle circle(CKvDispPoint(5e8, 5e8, 0, true), 1);
    EXPECT_TRUE(circle.Clip(&clipper));
}

TEST(CKvDispMapClipper, GridRectangleWidenedByTen)
{
    CKvMapBounds bounds;
    bounds.SetXMin(0);
    bounds.SetXMax(100);
    bounds.SetYMin(0);
    bounds.SetYMax(50);
    CKvDispMapClipper clipper;
    clipper.CreateXYBounds(bounds);
    const std::vector<CKvDispPoint> expected = Points({{-10, -10}, {-10, 60}, {110, 60}, {110, -10}, {-10, -10}});
    const std::vector<CKvDispPoint>& outline = clipper.GetBoundsPolygon();
    ASSERT_EQ(outline.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(Same(outline[i], expected[i])) << i;
    EXPECT_EQ(clipper.GetTopLeft(), 1);
    EXPECT_EQ(clipper.GetTopRight(), 2);
    EXPECT_EQ(clipper.GetBottomRight(), 3);
    EXPECT_EQ(clipper.GetBottomLeft(), 4);
    EXPECT_EQ(clipper.GetInXMin(), -10.0);
    EXPECT_EQ(clipper.GetInXMax(), 110.0);
    EXPECT_EQ(clipper.GetInYMin(), -10.0);
    EXPECT_EQ(clipper.GetInYMax(), 60.0);
    EXPECT_TRUE(clipper.IsInArea(CKvDispPoint(110, 60, 0, true)));
    EXPECT_FALSE(clipper.IsInArea(CKvDispPoint(110.5, 0, 0, true)));
}

TEST(CKvDispMapClipper, ProjectedOutlineAgreesWithProj)
{
    const std::vector<GridPoint> reference = ProjPoints();
    ASSERT_EQ(reference.size(), 12u);
    for (int zone : {1615, 3}) {
        const bool feet = zone == 3;
        CKvMapBounds bounds = LLBounds(zone, feet);
        CKvDispMapClipper clipper;
        clipper.CreateLLBounds(bounds);
        const std::vector<CKvDispPoint>& outline = clipper.GetBoundsPolygon();
        const double tolerance = feet ? 0.015 : 0.005; // 5 mm
        for (const GridPoint& p : reference) {
            if (p.zone != zone)
                continue;
            double nearest = 1e300;
            for (const CKvDispPoint& v : outline)
                nearest = std::min(nearest, std::hypot(v.GetX() - p.x, v.GetY() - p.y));
            EXPECT_LT(nearest, tolerance) << zone << ": " << p.lat << "," << p.lon;
        }
        // Corners by number.
        const auto corner = [&](int index, double lat, double lon) {
            for (const GridPoint& p : reference) {
                if (p.zone == zone && p.lat == lat && p.lon == lon) {
                    EXPECT_NEAR(outline[static_cast<size_t>(index)].GetX(), p.x, tolerance) << index;
                    EXPECT_NEAR(outline[static_cast<size_t>(index)].GetY(), p.y, tolerance) << index;
                }
            }
        };
        corner(0, 28.0, -92.0);
        corner(clipper.GetTopLeft(), 29.0, -92.0);
        corner(clipper.GetTopRight(), 29.0, -90.5);
        corner(clipper.GetBottomRight(), 28.0, -90.5);
        corner(clipper.GetBottomLeft(), 28.0, -92.0);
    }
}

TEST(CKvDispMapClipper, ProjectedOutlineStructure)
{
    CKvMapBounds bounds = LLBounds(1615, false);
    CKvDispMapClipper clipper;
    clipper.CreateLLBounds(bounds);
    const std::vector<CKvDispPoint>& outline = clipper.GetBoundsPolygon();
    const int last = static_cast<int>(outline.size()) - 1;
    EXPECT_GE(outline.size(), 204u);
    EXPECT_LE(outline.size(), 209u);
    EXPECT_LT(0, clipper.GetTopLeft());
    EXPECT_LT(clipper.GetTopLeft(), clipper.GetTopRight());
    EXPECT_LT(clipper.GetTopRight(), clipper.GetBottomRight());
    EXPECT_LT(clipper.GetBottomRight(), clipper.GetBottomLeft());
    EXPECT_EQ(clipper.GetBottomLeft(), last);
    EXPECT_TRUE(Same(outline[1], outline[0]));
    for (int c : {clipper.GetTopLeft(), clipper.GetTopRight(), clipper.GetBottomRight()})
        EXPECT_TRUE(Same(outline[static_cast<size_t>(c) + 1], outline[static_cast<size_t>(c)])) << c;
    EXPECT_TRUE(Same(outline[0], outline[static_cast<size_t>(last)]));
    // The inner box lies inside the outline and touches each side.
    EXPECT_GT(clipper.GetInXMax(), clipper.GetInXMin());
    EXPECT_GT(clipper.GetInYMax(), clipper.GetInYMin());
    for (double x : {clipper.GetInXMin(), clipper.GetInXMax()})
        for (double y : {clipper.GetInYMin(), clipper.GetInYMax()})
            EXPECT_TRUE(clipper.IsBoundInArea(CKvDispPoint(x, y, 0, true), outline)) << x << "," << y;
    // A point just outside the curved top side, but inside the enclosing box.
    const CKvDispPoint top = outline[static_cast<size_t>((clipper.GetTopLeft() + clipper.GetTopRight()) / 2)];
    EXPECT_TRUE(clipper.IsInArea(CKvDispPoint(top.GetX(), top.GetY() - 1, 0, true)));
    EXPECT_FALSE(clipper.IsInArea(CKvDispPoint(top.GetX(), top.GetY() + 1, 0, true)));
}

TEST(CKvDispMapClipper, DegenerateLatitudeRangeEndsTheWalk)
{
    CKvMapBounds bounds = LLBounds(1615, false);
    bounds.SetLatMax(std::nextafter(28.0, 29.0)); // a step too small to move the latitude
    CKvDispMapClipper clipper;
    clipper.CreateLLBounds(bounds);
    EXPECT_LT(clipper.GetBoundsPolygon().size(), 120u);
    EXPECT_EQ(clipper.GetBottomLeft(), static_cast<int>(clipper.GetBoundsPolygon().size()) - 1);
}

TEST(CKvDispMapClipper, CallersOutlineHasFixedCorners)
{
    CKvDispMapClipper clipper;
    std::vector<CKvDispPoint> outline = Points({{0, 0}, {-2, 10}, {12, 11}, {10, -1}, {0, 0}});
    clipper.CreateClipperByPassinBound(outline);
    EXPECT_EQ(clipper.GetTopLeft(), 1);
    EXPECT_EQ(clipper.GetTopRight(), 2);
    EXPECT_EQ(clipper.GetBottomRight(), 3);
    EXPECT_EQ(clipper.GetBottomLeft(), 4);
    EXPECT_EQ(clipper.GetInYMax(), 10.0);
    EXPECT_EQ(clipper.GetInYMin(), 0.0);
    EXPECT_EQ(clipper.GetInXMax(), 10.0);
    EXPECT_EQ(clipper.GetInXMin(), 0.0);
}

TEST(CKvDispMapClipper, PolygonBesideTheMapIsRejectedUnchanged)
{
    CKvMapBounds bounds;
    bounds.SetXMin(0);
    bounds.SetXMax(100);
    bounds.SetYMin(0);
    bounds.SetYMax(100);
    CKvDispMapClipper clipper;
    clipper.CreateXYBounds(bounds);
    CKvDispPolygon right(Points({{200, 0}, {200, 50}, {300, 50}}));
    EXPECT_FALSE(right.Clip(&clipper));
    EXPECT_EQ(right.GetSize(), 3);
    EXPECT_EQ(right.GetPoint(0).GetX(), 200.0);
    CKvDispPolygon across(Points({{50, 50}, {50, 200}, {200, 200}, {200, 50}}));
    EXPECT_TRUE(across.Clip(&clipper));
    CKvDispPolyLine line(Points({{-50, 50}, {50, 50}}));
    EXPECT_TRUE(line.Clip(&clipper));
    EXPECT_TRUE(clipper.GetOutToInPaddedFlg());
    EXPECT_FALSE(clipper.GetInToOutPaddedFlg());
}
