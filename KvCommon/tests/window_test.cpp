// CKvUtilGeo, window pixels to map points and picked rectangles to bounds.
#include "KvMapBounds.h"
#include "KvUtilGeo.h"

#include <gtest/gtest.h>

namespace {

CKvMapBounds Bounds(double minX, double minY, double maxX, double maxY)
{
    CKvMapBounds b;
    b.SetMinXY(CKvDispPoint(minX, minY, 0, true));
    b.SetMaxXY(CKvDispPoint(maxX, maxY, 0, true));
    return b;
}

} // namespace

TEST(CKvUtilGeoWindow, PixelsToMapPoints)
{
    const CRect window(10, 20, 810, 620);  // 800 x 600 pixels
    const CKvMapBounds bounds = Bounds(1000, 5000, 9000, 11000);
    struct Case
    {
        double px, py, x, y;
    } cases[] = {
        {10, 20, 1000, 11000},   // top-left pixel: min X, max Y
        {810, 620, 9000, 5000},  // bottom-right: max X, min Y
        {410, 320, 5000, 8000},  // centre
        {210, 470, 3000, 6500},
    };
    for (const Case& c : cases) {
        const CKvDispPoint p = CKvUtilGeo::ConvertWindowsPt(window, bounds, CKvDispPoint(c.px, c.py, 3, false));
        EXPECT_DOUBLE_EQ(p.GetX(), c.x) << c.px << "," << c.py;
        EXPECT_DOUBLE_EQ(p.GetY(), c.y) << c.px << "," << c.py;
        EXPECT_EQ(p.GetZ(), 0.0);
        EXPECT_TRUE(p.GetDown());
    }
    // A zero-sized window: every pixel lands on the upper-left map corner.
    const CKvDispPoint p = CKvUtilGeo::ConvertWindowsPt(CRect(5, 5, 5, 5), bounds, CKvDispPoint(7, 9, 0, true));
    EXPECT_EQ(p.GetX(), 1000);
    EXPECT_EQ(p.GetY(), 11000);
}

TEST(CKvUtilGeoWindow, PickedRectangleGivesDefaultBoundsWithItsGridCorners)
{
    const CRect window(0, 0, 400, 200);
    CKvMapBounds bounds = Bounds(0, 0, 4000, 2000);
    bounds.SetPrimeProj(1015);
    bounds.SetScale(24000);
    bounds.SetFeet(false);
    bounds.SetPickArea("EI");
    bounds.SetLatMin(28.0);

    RECT whole = window;
    const CKvMapBounds same = CKvUtilGeo::GetPickedMapBounds(whole, window, bounds);
    EXPECT_EQ(same.GetXMin(), 0);
    EXPECT_EQ(same.GetYMin(), 0);
    EXPECT_EQ(same.GetXMax(), 4000);
    EXPECT_EQ(same.GetYMax(), 2000);
    EXPECT_EQ(same.GetPrimeProj(), 1);
    EXPECT_EQ(same.GetScale(), 0);
    EXPECT_TRUE(same.GetFeet());
    EXPECT_TRUE(same.GetPickArea().empty());
    EXPECT_EQ(same.GetLatMin(), 0);

    RECT pick{100, 50, 300, 150};
    const CKvMapBounds part = CKvUtilGeo::GetPickedMapBounds(pick, window, bounds);
    EXPECT_DOUBLE_EQ(part.GetXMin(), 1000);
    EXPECT_DOUBLE_EQ(part.GetYMin(), 500);
    EXPECT_DOUBLE_EQ(part.GetXMax(), 3000);
    EXPECT_DOUBLE_EQ(part.GetYMax(), 1500);
}
