// CKvMapBounds: defaults, copies, the map name, the picked lists, the
// degree/minute/second texts of the corners, extents, and the conversion of
// the corners both ways (checked against PROJ values kept in
// tests/data/proj_grid_points.txt and against the geodesy library).
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"
#include "gdrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct BoundsPoint
{
    double lat, lon, x, y;
};

// PROJ's grid points of one zone and unit, in file order.
std::vector<BoundsPoint> ProjPoints(int zone, int units)
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : ".") + "/proj_grid_points.txt");
    std::vector<BoundsPoint> points;
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        int z = 0, u = 0;
        BoundsPoint p{};
        if (line[0] != '#' && row >> z >> u >> p.lat >> p.lon >> p.x >> p.y && z == zone && u == units)
            points.push_back(p);
    }
    return points;
}

CKvMapBounds LatLonBounds(int zone, bool feet, const BoundsPoint& lower, const BoundsPoint& upper)
{
    CKvMapBounds b;
    b.SetPrimeProj(zone);
    b.SetFeet(feet);
    b.SetLatMin(lower.lat);
    b.SetLonMin(lower.lon);
    b.SetLatMax(upper.lat);
    b.SetLonMax(upper.lon);
    return b;
}

} // namespace

TEST(CKvMapBounds, Defaults)
{
    CKvMapBounds b;
    for (CKvDispPoint* p : {&b.GetMinXY(), &b.GetMaxXY(), &b.GetMinLL(), &b.GetMaxLL()}) {
        EXPECT_EQ(p->GetX(), 0.0);
        EXPECT_EQ(p->GetY(), 0.0);
        EXPECT_EQ(p->GetZ(), 0.0);
        EXPECT_TRUE(p->GetDown());
    }
    EXPECT_TRUE(b.GetFeet());
    EXPECT_TRUE(b.GetXYBounded());
    EXPECT_EQ(b.GetPrimeProj(), 1);
    EXPECT_EQ(b.GetSecProj(), 1);
    EXPECT_EQ(b.GetTemplateType(), TEMPLATE_OFFSHORE);
    EXPECT_TRUE(b.GetDefaultFlag());
    EXPECT_EQ(b.GetSnapBoundsRange(), 0);
    EXPECT_EQ(b.GetMapName(), "");
    EXPECT_TRUE(b.GetPickArea().empty());
    EXPECT_TRUE(b.GetPickBlock().empty());
    EXPECT_TRUE(b.GetPickExt().empty());
    EXPECT_EQ(b.GetPickMapWidth(), "");
    EXPECT_EQ(b.GetAlaskaPickTempZone(), "");
    EXPECT_FALSE(b.GetPickOneFlag());
    EXPECT_FALSE(b.GetCustomMapFlag());
    EXPECT_EQ(b.GetScale(), 0);
}

TEST(CKvMapBounds, MapNameLosesOuterBlanksOnly)
{
    CKvMapBounds b;
    b.SetMapName("  Eugene Island 330  ");
    EXPECT_EQ(b.GetMapName(), "Eugene Island 330");
    b.SetMapName("    ");
    EXPECT_EQ(b.GetMapName(), "");
    b.SetMapName("\tTabbed ");
    EXPECT_EQ(b.GetMapName(), "\tTabbed");
}

TEST(CKvMapBounds, PickedListsAndCopies)
{
    CKvMapBounds b;
    b.SetPickArea("EI");
    b.SetPickArea("SS");
    b.SetPickBlock("330");
    b.SetPickExt("A");
    b.SetPickMapWidth("12");
    b.SetPickMapHeight("8");
    b.SetPickMapPercent("110");
    EXPECT_EQ(b.GetPickArea(), (std::vector<std::string>{"EI", "SS"}));

    CKvMapBounds copy(b);
    copy.SetPickArea("WC");
    copy.GetMinXY().SetX(5.0);
    EXPECT_EQ(b.GetPickArea().size(), 2u);
    EXPECT_EQ(b.GetXMin(), 0.0);
    CKvMapBounds assigned;
    assigned = b;
    EXPECT_EQ(assigned.GetPickBlock(), (std::vector<std::string>{"330"}));

    b.ResetABEVec();
    EXPECT_TRUE(b.GetPickArea().empty());
    EXPECT_TRUE(b.GetPickBlock().empty());
    EXPECT_TRUE(b.GetPickExt().empty());
    EXPECT_EQ(b.GetPickMapWidth(), "12");
    EXPECT_EQ(b.GetPickMapHeight(), "8");
    EXPECT_EQ(b.GetPickMapPercent(), "110");
}

TEST(CKvMapBounds, CornerTexts)
{
    CKvMapBounds b;
    b.SetMinLL("29", "30", "0", "-90", "15", "0");
    EXPECT_DOUBLE_EQ(b.GetLatMin(), 29.5);
    EXPECT_DOUBLE_EQ(b.GetLonMin(), -90.25);
    std::string d, m, s, od, om, os;
    b.GetMinLL(d, m, s, od, om, os);
    EXPECT_EQ(d, "29");
    EXPECT_EQ(m, "30");
    EXPECT_EQ(s, "0.000000");
    EXPECT_EQ(od, "-90");
    EXPECT_EQ(om, "15");
    EXPECT_EQ(os, "0.000000");

    b.SetDepthMax(-5000);
    b.SetMaxLL("30abc", "x", "15.25", "-89", "59", "60");
    EXPECT_DOUBLE_EQ(b.GetLatMax(), 30.0 + 15.25 / 3600);
    EXPECT_DOUBLE_EQ(b.GetLonMax(), -90.0);
    EXPECT_EQ(b.GetDepthMax(), -5000);
    b.GetMaxLL(d, m, s, od, om, os);
    EXPECT_EQ(d + " " + m + " " + s, "30 0 15.250000");
    EXPECT_EQ(od + " " + om + " " + os, "-90 0 0.000000");

    // Height first, then width.
    b.GetWidthHeightLL(d, m, s, od, om, os);
    EXPECT_EQ(d + " " + m + " " + s, "0 30 15.250000");
    EXPECT_EQ(od + " " + om + " " + os, "0 15 0.000000");
}

TEST(CKvMapBounds, CornerTextsKeepTheSignBetweenMinusOneAndZero)
{
    CKvMapBounds b;
    b.SetLonMin(-0.5);
    b.SetLatMin(0.25);
    std::string d, m, s, od, om, os;
    b.GetMinLL(d, m, s, od, om, os);
    EXPECT_EQ(od, "-0");
    EXPECT_EQ(om, "30");
    CKvMapBounds back;
    back.SetMinLL(d, m, s, od, om, os);
    EXPECT_DOUBLE_EQ(back.GetLonMin(), -0.5);
    EXPECT_DOUBLE_EQ(back.GetLatMin(), 0.25);
}

TEST(CKvMapBounds, Extents)
{
    CKvMapBounds b;
    b.SetLatMin(28.0);
    b.SetLonMin(-91.0);
    b.UpdateLLMax(0.5, 1.0);
    EXPECT_DOUBLE_EQ(b.GetLatMax(), 28.5);
    EXPECT_DOUBLE_EQ(b.GetLonMax(), -90.0);
    b.UpdateLLMax("0", "45", "0", "1", "30", "0");
    EXPECT_DOUBLE_EQ(b.GetLatMax(), 28.75);
    EXPECT_DOUBLE_EQ(b.GetLonMax(), -89.5);
    b.SetXMin(5000);
    b.SetYMin(7000);
    b.SetZMax(12);
    b.UpdateXYMax(1000.0, 2000.0);
    EXPECT_EQ(b.GetXMax(), 6000);
    EXPECT_EQ(b.GetYMax(), 9000);
    EXPECT_EQ(b.GetZMax(), 12);
    b.UpdateXYMax(std::string("250.5"), std::string("abc"));
    EXPECT_EQ(b.GetXMax(), 5250.5);
    EXPECT_EQ(b.GetYMax(), 7000);
}

TEST(CKvMapBounds, PopulateXYAgainstProj)
{
    struct Case
    {
        int zone, units;
    } cases[] = {{3, 0}, {1615, 1}, {8503, 1}, {5001, 0}, {1015, 1}};
    for (const Case& c : cases) {
        const std::vector<BoundsPoint> p = ProjPoints(c.zone, c.units);
        ASSERT_GE(p.size(), 2u) << c.zone;
        CKvMapBounds b = LatLonBounds(c.zone, c.units == 0, p[0], p[1]);
        b.SetZMin(-3);
        b.PopulateXY();
        const double tol = c.units == 1 ? 0.005 : 0.015;
        EXPECT_NEAR(b.GetXMin(), p[0].x, tol) << c.zone;
        EXPECT_NEAR(b.GetYMin(), p[0].y, tol) << c.zone;
        EXPECT_NEAR(b.GetXMax(), p[1].x, tol) << c.zone;
        EXPECT_NEAR(b.GetYMax(), p[1].y, tol) << c.zone;
        EXPECT_EQ(b.GetZMin(), -3);
        // Back again: the lat/long corners stay, to better than 1e-8 degrees.
        b.PopulateLL();
        EXPECT_NEAR(b.GetLatMin(), p[0].lat, 1e-8) << c.zone;
        EXPECT_NEAR(b.GetLonMax(), p[1].lon, 1e-8) << c.zone;
    }
}

TEST(CKvMapBounds, PopulateLLAgainstProj)
{
    const std::vector<BoundsPoint> p = ProjPoints(3, 0);
    CKvMapBounds b;
    b.SetPrimeProj(3);
    b.SetXMin(p[2].x);
    b.SetYMin(p[2].y);
    b.SetXMax(p[3].x);
    b.SetYMax(p[3].y);
    b.SetDepthMin(-100);
    b.PopulateLL();
    EXPECT_NEAR(b.GetLatMin(), p[2].lat, 1e-7);
    EXPECT_NEAR(b.GetLonMin(), p[2].lon, 1e-7);
    EXPECT_NEAR(b.GetLatMax(), p[3].lat, 1e-7);
    EXPECT_NEAR(b.GetLonMax(), p[3].lon, 1e-7);
    EXPECT_EQ(b.GetDepthMin(), -100);
}

TEST(CKvMapBounds, PopulateXYKeepsCornersWithinTolerance)
{
    const std::vector<BoundsPoint> p = ProjPoints(3, 0);
    CKvMapBounds b = LatLonBounds(3, true, p[0], p[1]);
    b.PopulateXY();
    const double x0 = b.GetXMin(), y0 = b.GetYMin(), x1 = b.GetXMax(), y1 = b.GetYMax();
    // Within 0.009 of the computed values: nothing changes.
    b.SetXMin(x0 + 0.008);
    b.SetYMax(y1 - 0.008);
    b.PopulateXY();
    EXPECT_EQ(b.GetXMin(), x0 + 0.008);
    EXPECT_EQ(b.GetYMax(), y1 - 0.008);
    // One value further off: all four are replaced.
    b.SetXMax(x1 + 0.01);
    b.PopulateXY();
    EXPECT_EQ(b.GetXMin(), x0);
    EXPECT_EQ(b.GetYMin(), y0);
    EXPECT_EQ(b.GetXMax(), x1);
    EXPECT_EQ(b.GetYMax(), y1);
}

TEST(CKvMapBounds, PopulateSetsTheRectifyingValues)
{
    CKvMapBounds b;
    b.SetRectifyingLat(27.5);
    b.SetRectifyingLon(-92.25);
    b.PopulateXY();
    EXPECT_EQ(CKvUtilLLdrv::GetRectLat(), 27.5);
    EXPECT_EQ(CKvUtilLLdrv::GetRectLon(), -92.25);
    b.SetRectifyingLat(10.0);
    b.PopulateLL();
    EXPECT_EQ(CKvUtilLLdrv::GetRectLat(), 10.0);
}

TEST(CKvMapBounds, CenterAngle)
{
    const std::vector<BoundsPoint> p = ProjPoints(3, 0);
    CKvMapBounds b = LatLonBounds(3, true, p[0], p[1]);
    EXPECT_EQ(b.GetMapCenterAngle(), 0.0);  // XY-bounded
    b.SetXYBounded(false);
    // On a Lambert map a meridian east of the central meridian (-91 20')
    // leans to the west, toward the cone's apex: the angle is positive and
    // equals the grid convergence n (lambda - lambda0), n being close to the
    // sine of the mean standard parallel.
    const double angle = b.GetMapCenterAngle();
    const double centralLon = (p[0].lon + p[1].lon) * 0.5;
    const double convergence = std::sin((29.3 + 30.7) / 2 * M_PI / 180) * (centralLon - (-91 - 20.0 / 60));
    EXPECT_GT(angle, 0.0);
    EXPECT_NEAR(angle, convergence, 0.01);
    // On the central meridian the angle is 0.
    b.SetLonMin(-91 - 20.0 / 60 - 0.5);
    b.SetLonMax(-91 - 20.0 / 60 + 0.5);
    EXPECT_NEAR(b.GetMapCenterAngle(), 0.0, 1e-9);
}

// The corners go through the geodesy library with the bounds' own
// rectifying latitude and longitude (a Mercator zone reads them).
TEST(CKvMapBounds, PopulateXYMatchesTheGeodesyLibrary)
{
    CKvMapBounds b;
    b.SetPrimeProj(1799);
    b.SetFeet(false);
    b.SetRectifyingLat(28.0);
    b.SetRectifyingLon(-90.0);
    b.SetLatMin(27.5);
    b.SetLonMin(-91.0);
    b.SetLatMax(28.5);
    b.SetLonMax(-89.5);
    b.PopulateXY();
    double lat = 27.5, lon = -91.0, x = 0, y = 0;
    LLDRV_NEW(&lat, &lon, &x, &y, 1799, 3, 1, 1, 1, 100.0f, 28.0f, -90.0f);
    EXPECT_EQ(b.GetXMin(), x);
    EXPECT_EQ(b.GetYMin(), y);
    lat = 28.5, lon = -89.5;
    LLDRV_NEW(&lat, &lon, &x, &y, 1799, 3, 1, 1, 1, 100.0f, 28.0f, -90.0f);
    EXPECT_EQ(b.GetXMax(), x);
    EXPECT_EQ(b.GetYMax(), y);
    EXPECT_LT(b.GetXMin(), 0.0);  // west of the rectifying meridian
}
