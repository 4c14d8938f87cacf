// CKvUtilLLdrv: degree/minute/second arithmetic and text, the rectifying
// latitude and longitude, the southern false northing, the datum-shift and
// convergence pass-throughs, and conversions checked against PROJ values
// kept in tests/data/proj_grid_points.txt.
#include "KvUtilLLdrv.h"
#include "gdrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct GridPoint
{
    int zone, units;
    double lat, lon, x, y;
};

std::vector<GridPoint> ProjPoints()
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : ".") + "/proj_grid_points.txt");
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

// The geodesy library's own forward conversion, without the wrapper.
void Direct(double lat, double lon, double& x, double& y, int zone, int units, float mlat = 0, float mlon = 0)
{
    x = y = 0;
    LLDRV_NEW(&lat, &lon, &x, &y, zone, 3, 1, units, 1, 100.0f, mlat, mlon);
}

} // namespace

TEST(CKvUtilLLdrv, DegreesMinutesSeconds)
{
    struct Case
    {
        double value;
        int d, m;
        double s;
    } cases[] = {
        {29.999999, 30, 0, 0.0}, {-93.5, -93, 30, 0.0}, {-0.5, 0, 30, 0.0},  {29.5, 29, 30, 0.0},
        {28.0875, 28, 5, 15.0},  {-90.25, -90, 15, 0.0}, {45.123456, 45, 7, 24.44}, {0.0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        int d = -1, m = -1;
        double s = -1;
        CKvUtilLLdrv::GetDegMinSec(c.value, d, m, s);
        EXPECT_EQ(d, c.d) << c.value;
        EXPECT_EQ(m, c.m) << c.value;
        EXPECT_NEAR(s, c.s, 1e-9) << c.value;
    }
}

TEST(CKvUtilLLdrv, DecimalDegrees)
{
    struct Case
    {
        int d, m;
        double s, value;
    } ints[] = {{29, 59, 60.0, 30.0}, {-93, 30, 0, -93.5}, {10, 75, 0, 11.25}, {0, 30, 0, 0.5}, {28, 5, 15, 28.0875}};
    for (const Case& c : ints) {
        double v = 0;
        CKvUtilLLdrv::GetDegDeg(v, c.d, c.m, c.s);
        EXPECT_DOUBLE_EQ(v, c.value) << c.d << " " << c.m << " " << c.s;
    }
    struct Fractional
    {
        double d;
        int m;
        double s, value;
    } fractional[] = {{29.5, 10, 10, 29.5}, {-29.5, 10, 10, -29.5}, {-93.0, 30, 0, -93.5}, {-0.0, 30, 0, -0.5}};
    for (const Fractional& c : fractional) {
        double v = 0;
        CKvUtilLLdrv::GetDegDeg(v, c.d, c.m, c.s);
        EXPECT_DOUBLE_EQ(v, c.value) << c.d;
    }
}

TEST(CKvUtilLLdrv, DegreeMinuteSecondText)
{
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(29, 5, 0.0, "", true), "29\t05'N");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-93, 30, 7.25, "", false), "93\t30'07.25\"W");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-93, 30, 17.5, "X", false), "93\t30'17.5\"X");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(0, 0, 0.0, "", false), "0\t00'E");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-5, 0, 0.0, "", true), "5\t00'S");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-0.5, "", true), "0\t30'S");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-0.5, "", false), "0\t30'W");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(28.0875, "", true), "28\t05'15\"N");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(-90.2513, "", false), "90\t15'04.68\"W");
    EXPECT_EQ(CKvUtilLLdrv::GetDegMinSecAsString(29.999999, "", true), "30\t00'N");
}

TEST(CKvUtilLLdrv, RectifyingValuesAreSinglePrecision)
{
    CKvUtilLLdrv::SetRectLat(29.123456789);
    CKvUtilLLdrv::SetRectLon(-91.987654321);
    EXPECT_EQ(CKvUtilLLdrv::GetRectLat(), static_cast<double>(29.123456789f));
    EXPECT_EQ(CKvUtilLLdrv::GetRectLon(), static_cast<double>(-91.987654321f));
    EXPECT_NE(CKvUtilLLdrv::GetRectLat(), 29.123456789);
}

TEST(CKvUtilLLdrv, ConversionsAgreeWithProj)
{
    const std::vector<GridPoint> points = ProjPoints();
    ASSERT_EQ(points.size(), 14u);
    for (const GridPoint& p : points) {
        const double tolerance = p.units == 1 ? 0.005 : 0.015;  // 5 mm
        double x = 0, y = 0;
        CKvUtilLLdrv::LLdrv(p.lat, p.lon, &x, &y, p.zone, p.units, 1, 100.0f, 0.0f, 0.0f);
        EXPECT_NEAR(x, p.x, tolerance) << p.zone << " " << p.lat << "," << p.lon;
        EXPECT_NEAR(y, p.y, tolerance) << p.zone << " " << p.lat << "," << p.lon;
        double lat = 0, lon = 0;
        CKvUtilLLdrv::XYdrv(p.x, p.y, &lat, &lon, p.zone, p.units, 1, 100.0f, 0.0f, 0.0f);
        EXPECT_NEAR(lat, p.lat, 1e-7) << p.zone << " " << p.x << "," << p.y;
        EXPECT_NEAR(lon, p.lon, 1e-7) << p.zone << " " << p.x << "," << p.y;
    }
}

TEST(CKvUtilLLdrv, SouthernFalseNorthingInRegionZonesOnly)
{
    double gx = 0, gy = 0, x = 0, y = 0;
    Direct(-10.0, -93.5, gx, gy, 1715, 1);
    CKvUtilLLdrv::LLdrv(-10.0, -93.5, &x, &y, 1715, 1, 1, 100.0f, 0.0f, 0.0f);
    EXPECT_EQ(x, gx);
    EXPECT_NEAR(y - gy, 10000000.0, 1e-6);
    Direct(-10.0, -93.5, gx, gy, 1715, 0);
    CKvUtilLLdrv::LLdrv(-10.0, -93.5, &x, &y, 1715, 0, 1, 100.0f, 0.0f, 0.0f);
    EXPECT_NEAR(y - gy, 32808333.3, 1e-6);
    // Grid to geographic takes nothing off: the grid point is read as lying
    // north of the equator.
    double lat = 0, lon = 0, directLat = 0, directLon = 0, gx2 = x, gy2 = y;
    CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, 1715, 0, 1, 100.0f, 0.0f, 0.0f);
    LLDRV_NEW(&directLat, &directLon, &gx2, &gy2, 1715, 2, 0, 1, 1, 100.0f, 0.0f, 0.0f);
    EXPECT_EQ(lat, directLat);
    EXPECT_EQ(lon, directLon);
    EXPECT_GT(lat, 0.0);
    // Outside 100-4999 nothing is added.
    for (int zone : {5001, 3}) {
        Direct(-10.0, -86.0, gx, gy, zone, 1);
        CKvUtilLLdrv::LLdrv(-10.0, -86.0, &x, &y, zone, 1, 1, 100.0f, 0.0f, 0.0f);
        EXPECT_EQ(y, gy) << zone;
    }
    // North of the equator nothing is added either.
    Direct(10.0, -93.5, gx, gy, 1715, 1);
    CKvUtilLLdrv::LLdrv(10.0, -93.5, &x, &y, 1715, 1, 1, 100.0f, 0.0f, 0.0f);
    EXPECT_EQ(y, gy);
}

TEST(CKvUtilLLdrv, MercatorRegionZonesUseTheRectifyingValues)
{
    CKvUtilLLdrv::SetRectLat(0.0);
    CKvUtilLLdrv::SetRectLon(-90.0);
    double x = 0, y = 0, gx = 0, gy = 0;
    // Zone 1799: the caller's floats are replaced.
    CKvUtilLLdrv::LLdrv(28.0, -89.0, &x, &y, 1799, 1, 1, 100.0f, 45.0f, 10.0f);
    Direct(28.0, -89.0, gx, gy, 1799, 1, 0.0f, -90.0f);
    EXPECT_EQ(x, gx);
    EXPECT_EQ(y, gy);
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, 1799, 1, 1, 100.0f, 45.0f, 10.0f);
    // The Mercator routine's short degree factor (57.29578) limits the
    // round trip to about 1e-6 degrees.
    EXPECT_NEAR(lat, 28.0, 1e-5);
    EXPECT_NEAR(lon, -89.0, 1e-5);
    // Zone 99 and other zones keep the caller's floats.
    CKvUtilLLdrv::LLdrv(28.0, -89.0, &x, &y, 99, 1, 1, 100.0f, 0.0f, -91.0f);
    Direct(28.0, -89.0, gx, gy, 99, 1, 0.0f, -91.0f);
    EXPECT_EQ(x, gx);
    EXPECT_EQ(y, gy);
    // Mercator on the equator: easting = a (lambda - lambda0) in radians.
    EXPECT_GT(x, 0.0);
}

TEST(CKvUtilLLdrv, DatumShiftsAndConvergencePassThrough)
{
    double lon = 0, lat = 0, dlon = 0, dlat = 0;
    int status = 0;
    EXPECT_EQ(CKvUtilLLdrv::Nad2783(10.0, 50.0, lon, lat), 1);  // Europe: in no grid area
    EXPECT_EQ(CKvUtilLLdrv::Nad8327(10.0, 50.0, lon, lat), 1);
    const int inside = CKvUtilLLdrv::Nad2783(-90.5, 29.5, lon, lat);
    Nadcon27To83(-90.5, 29.5, &dlon, &dlat, &status);
    EXPECT_EQ(inside, status);
    EXPECT_EQ(lon, dlon);
    EXPECT_EQ(lat, dlat);
    {
        CKvUtilLLdrv wrapper;  // releases the grids when it goes
    }
    double again = 0, againLat = 0;
    EXPECT_EQ(CKvUtilLLdrv::Nad2783(-90.5, 29.5, again, againLat), inside);
    EXPECT_EQ(again, lon);

    double angle = 0, direct = 0;
    CKvUtilLLdrv::Converge(29.0, -91.0, &angle, 3);
    converge_new(29.0, -91.0, &direct, 3);
    EXPECT_EQ(angle, direct);
}
