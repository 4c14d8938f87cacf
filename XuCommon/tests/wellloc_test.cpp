// Well location from area, block and offsets on lease blocks of the
// Louisiana South grid (zone code 3): the block corners and the expected
// positions are PROJ's (la_south_cs2cs.txt); locations found are checked
// back with the point-in-polygon test.
#include "XuCommon.h"
#include "kvesql.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using xutest::OracleTest;
using xutest::ScriptedConsole;

namespace {

std::vector<std::string> g_boxes;

} // namespace

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    g_boxes.push_back(text);
    return 1;
}

namespace {

using Grid = std::pair<double, double>;
struct LatLon
{
    double lat;
    double lon;
};

// Grid points (feet) and their positions by PROJ.
std::map<Grid, LatLon> Reference()
{
    std::map<Grid, LatLon> points;
    std::ifstream in(xutest::TestData() / "la_south_cs2cs.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        double x = 0, y = 0;
        LatLon p{};
        s >> x >> y >> p.lat >> p.lon;
        points[{x, y}] = p;
    }
    return points;
}

// The library's own inverse, for blocks whose exact position does not
// matter to a test.
LatLon Inverse(double x, double y)
{
    const int saved[8] = {ll2[0], ll2[1], ll2[2], ll2[3], ll2[4], ll2[5], ll2[6], ll2[7]};
    ll2[2] = 2;
    ll2[3] = 0;
    ll2[4] = 1;
    LatLon p{};
    lldrv2(&x, &y, &p.lat, &p.lon, nullptr);
    std::copy(saved, saved + 8, ll2);
    return p;
}

class WellLocation : public OracleTest
{
protected:
    void SetUp() override
    {
        OracleTest::SetUp();
        m_ref = Reference();
        ASSERT_GE(m_ref.size(), 14u);
        Exec("create table GULF_MEXICO_LBD (areacode varchar2(6), maxlon number, minlon number, maxlat number,"
             " minlat number, bproj number, bunit varchar2(2))");
        Exec("create table GULF_MEXICO_LBI (areacode varchar2(6), lbnum number, lbext varchar2(3), refnum number)");
        Exec("create table GULF_MEXICO_LBV (refnum number, ptnum number, ptype varchar2(1), lat number, lon number)");
        Exec("insert into GULF_MEXICO_LBD values ('17705', -91.20, -91.40, 29.40, 29.10, 3, 'fe')");
        Exec("insert into GULF_MEXICO_LBD values ('60817', -88.0, -90.0, 29.0, 28.0, 116, 'me')");
        // Block 100: the square x 2,000,000-2,005,280, y 200,000-205,280.
        AddBlock(1, "17705", 100, "", {{2000000, 205280}, {2005280, 205280}, {2005280, 200000}, {2000000, 200000},
                                       {2000000, 205280}});
        // Block 101, east of it: its north edge slants down to the west.
        AddBlock(2, "17705", 101, "", {{2005280, 200000}, {2010560, 200000}, {2010560, 205280}, {2005280, 205000},
                                       {2005280, 200000}});
        ll2[0] = 3;
        ll2[5] = 1;
    }

    void AddBlock(int refnum, const std::string& area, int lbnum, const std::string& ext,
                  const std::vector<Grid>& vertices, bool exact = true)
    {
        Exec("insert into GULF_MEXICO_LBI values ('" + area + "', " + std::to_string(lbnum) + ", " +
             (ext.empty() ? std::string("null") : "'" + ext + "'") + ", " + std::to_string(refnum) + ")");
        int pt = 0;
        for (const Grid& g : vertices) {
            const LatLon p = exact ? m_ref.at(g) : Inverse(g.first, g.second);
            ++pt;
            char sql[300];
            std::snprintf(sql, sizeof sql, "insert into GULF_MEXICO_LBV values (%d, %d, '%s', %.12f, %.12f)", refnum,
                          pt, pt == 1 ? "u" : "d", p.lat, p.lon);
            Exec(sql);
        }
    }

    struct Location
    {
        int status = 0;
        std::string area = "     ";
        int block = 0;
        std::string ext = "   ";
        double lat = 0, lon = 0, x = 0, y = 0;
        int ns = 0, ew = 0;
        char nsLetter = ' ', ewLetter = ' ';
    };

    void Run(int mode, Location& l, int kind = 1)
    {
        const int alen = 5, elen = 3, one = 1;
        l.area.resize(5, ' ');
        l.ext.resize(3, ' ');
        compwelloc(&mode, &kind, l.area.data(), &alen, &l.block, l.ext.data(), &elen, &l.lat, &l.lon, &l.x, &l.y,
                   &l.ns, &l.nsLetter, &one, &l.ew, &l.ewLetter, &one, &l.status);
    }

    Location FromOffsets(const std::string& area, int block, const std::string& ext, int ns, char nsl, int ew, char ewl)
    {
        Location l;
        l.area = area;
        l.block = block;
        l.ext = ext;
        l.ns = ns;
        l.nsLetter = nsl;
        l.ew = ew;
        l.ewLetter = ewl;
        Run(3, l);
        return l;
    }

    std::map<Grid, LatLon> m_ref;
};

TEST_F(WellLocation, OffsetsFromTheBlockCornersMatchProj)
{
    const struct
    {
        int ns;
        char nsl;
        int ew;
        char ewl;
        Grid expected;
    } cases[] = {{1000, 'N', 2000, 'W', {2002000, 204280}}, {0, 'S', 0, 'E', {2005280, 200000}},
                 {1000, 'S', 1280, 'E', {2004000, 201000}}, {2640, 'S', 2640, 'W', {2002640, 202640}}};
    for (const auto& c : cases) {
        const Location l = FromOffsets("17705", 100, "", c.ns, c.nsl, c.ew, c.ewl);
        ASSERT_EQ(l.status, 0) << c.nsl << c.ewl;
        EXPECT_DOUBLE_EQ(l.x, c.expected.first);
        EXPECT_DOUBLE_EQ(l.y, c.expected.second);
        const LatLon& want = m_ref.at(c.expected);
        EXPECT_NEAR(l.lat, want.lat, 1e-8);
        EXPECT_NEAR(l.lon, want.lon, 1e-8);
    }
}

// Distances are cut to whole feet; the wells lie half a foot off the
// whole-foot lines, clear of the millimetres between this grid and PROJ's.
TEST_F(WellLocation, BlockAndOffsetsFromALocation)
{
    const LatLon well = m_ref.at({2003999.5, 201000.5});
    Location byLatLon;
    byLatLon.lat = well.lat;
    byLatLon.lon = well.lon;
    Run(1, byLatLon);
    EXPECT_EQ(byLatLon.status, 0);
    EXPECT_EQ(byLatLon.area, "17705");
    EXPECT_EQ(byLatLon.block, 100);
    EXPECT_EQ(byLatLon.ext, "   ");
    EXPECT_EQ(byLatLon.nsLetter, 'S');
    EXPECT_EQ(byLatLon.ns, 1000);
    EXPECT_EQ(byLatLon.ewLetter, 'E');
    EXPECT_EQ(byLatLon.ew, 1280);
    EXPECT_NEAR(byLatLon.x, 2003999.5, 0.01);
    EXPECT_NEAR(byLatLon.y, 201000.5, 0.01);

    Location byGrid;
    byGrid.x = 2002000.4;
    byGrid.y = 204279.5;
    Run(2, byGrid);
    EXPECT_EQ(byGrid.status, 0);
    EXPECT_EQ(byGrid.block, 100);
    EXPECT_EQ(std::string(1, byGrid.nsLetter) + byGrid.ewLetter, "NW");
    EXPECT_EQ(byGrid.ns, 1000);
    EXPECT_EQ(byGrid.ew, 2000);
    EXPECT_NEAR(byGrid.lat, m_ref.at({2002000, 204280}).lat, 1e-5); // half a foot away
}

TEST_F(WellLocation, MiddleOfTheBlockIsNorthAndEast)
{
    // The box as the library converts the corners.
    double xmin = 1e12, xmax = -1e12, ymin = 1e12, ymax = -1e12;
    for (const Grid& g : std::vector<Grid>{{2000000, 205280}, {2005280, 205280}, {2005280, 200000}, {2000000, 200000}}) {
        LatLon p = m_ref.at(g);
        double x = 0, y = 0;
        ll2[2] = 3;
        ll2[3] = 1;
        ll2[4] = 0;
        lldrv2(&x, &y, &p.lat, &p.lon, nullptr);
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    Location l;
    l.x = xmin + std::fabs(xmax - xmin) / 2;
    l.y = ymin + std::fabs(ymax - ymin) / 2;
    Run(2, l);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(std::string(1, l.nsLetter) + l.ewLetter, "NE");
}

TEST_F(WellLocation, SlantedNorthEdgeHasNoNorthCorners)
{
    EXPECT_EQ(FromOffsets("17705", 101, "", 100, 'N', 100, 'E').status, -5);
    EXPECT_EQ(FromOffsets("17705", 101, "", 100, 'N', 100, 'W').status, -5);
    const Location s = FromOffsets("17705", 101, "", 0, 'S', 0, 'W');
    EXPECT_EQ(s.status, 0);
    EXPECT_DOUBLE_EQ(s.x, 2005280.0);
    EXPECT_DOUBLE_EQ(s.y, 200000.0);

    // In the block's northern half a location still gets S.
    Location north;
    north.x = 2008000;
    north.y = 204500;
    Run(2, north);
    EXPECT_EQ(north.block, 101);
    EXPECT_EQ(north.nsLetter, 'S');
    EXPECT_EQ(north.ns, 4500);

    double lat[XU_MAX_BLOCK_VERTICES], lon[XU_MAX_BLOCK_VERTICES];
    int corners[4] = {-1, -1, -1, -1};
    int kind = 1, block = 101, nvert = 0, status = 0;
    char area[6] = "17705";
    char ext[4] = "   ";
    const int alen = 5, elen = 3;
    double plat = 0, plon = 0;
    getwellb8_n(&plat, &plon, &kind, area, &alen, &block, ext, &elen, &nvert, nullptr, nullptr, lat, lon, corners,
                &status);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(nvert, 5);
    EXPECT_EQ(std::vector<int>(corners, corners + 4), (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(WellLocation, UnusableAndMissingBlocks)
{
    std::vector<Grid> eleven;
    for (int i = 0; i <= 5; ++i)
        eleven.push_back({2000000 + 1056 * i, 210560});
    for (int i = 4; i >= 0; --i)
        eleven.push_back({2000000 + 1056 * i, 205280 + (i == 0 ? 5280 : 0)});
    AddBlock(3, "17705", 110, "", eleven, false);
    EXPECT_EQ(FromOffsets("17705", 110, "", 10, 'N', 10, 'W').status, -5);
    EXPECT_EQ(FromOffsets("17705", 999, "", 10, 'N', 10, 'W').status, -1);
    EXPECT_EQ(FromOffsets("60817", 100, "", 10, 'N', 10, 'W').status, -1);

    Location nowhere;
    nowhere.lat = 29.35;
    nowhere.lon = -91.25;
    Run(1, nowhere);
    EXPECT_EQ(nowhere.status, -1);
}

TEST_F(WellLocation, ExtensionsAndLongOutlines)
{
    AddBlock(4, "17705", 102, "A", {{2010560, 205280}, {2015840, 205280}, {2015840, 200000}, {2010560, 200000},
                                    {2010560, 205280}}, false);
    AddBlock(5, "17705", 102, "B", {{2015840, 205280}, {2021120, 205280}, {2021120, 200000}, {2015840, 200000},
                                    {2015840, 205280}}, false);
    const Location a = FromOffsets("17705", 102, "a", 0, 'N', 0, 'W');
    EXPECT_EQ(a.status, 0);
    EXPECT_DOUBLE_EQ(a.x, 2010560.0);

    double lat[XU_MAX_BLOCK_VERTICES], lon[XU_MAX_BLOCK_VERTICES];
    int corners[4];
    int kind = 1, block = 102, nvert = 0, status = 0;
    char area[6] = "17705";
    char ext[4] = "   ";
    const int alen = 5, elen = 3;
    double plat = 0, plon = 0;
    getwellb8_n(&plat, &plon, &kind, area, &alen, &block, ext, &elen, &nvert, nullptr, nullptr, lat, lon, corners,
                &status);
    EXPECT_EQ(nvert, 10);

    std::vector<Grid> outline;
    for (int i = 0; i < 60; ++i)
        outline.push_back({2030000 + 10 * i, 200000});
    AddBlock(6, "17705", 103, "", outline, false);
    block = 103;
    getwellb8_n(&plat, &plon, &kind, area, &alen, &block, ext, &elen, &nvert, nullptr, nullptr, lat, lon, corners,
                &status);
    EXPECT_EQ(nvert, XU_MAX_BLOCK_VERTICES);
    EXPECT_EQ(status, -3);
}

TEST_F(WellLocation, SearchByPointFindsTheBlockThatHoldsThePoint)
{
    int kind = 2, block = -1, nvert = 0, status = 9;
    char area[6] = "#####";
    char ext[4] = "###";
    const int alen = 5, elen = 3;
    double lat[XU_MAX_BLOCK_VERTICES], lon[XU_MAX_BLOCK_VERTICES];
    int corners[4];
    const LatLon inside = m_ref.at({2007920, 205280});
    LatLon probe{inside.lat - 0.005, inside.lon};
    getwellb8_n(&probe.lat, &probe.lon, &kind, area, &alen, &block, ext, &elen, &nvert, nullptr, nullptr, lat, lon,
                corners, &status);
    EXPECT_EQ(status, -2);
    EXPECT_EQ(std::string(area, 5), "17705");
    EXPECT_EQ(block, 101);
    EXPECT_EQ(std::string(ext, 3), "   ");
    EXPECT_EQ(nvert, 5);

    // Checked back: the vertices returned hold the point.
    std::vector<double> pts;
    double xmin = 1e12, xmax = -1e12, ymin = 1e12, ymax = -1e12, px = 0, py = 0;
    ll2[2] = 3, ll2[3] = 1, ll2[4] = 0;
    lldrv2(&px, &py, &probe.lat, &probe.lon, nullptr);
    for (int i = 0; i < nvert; ++i) {
        double x = 0, y = 0;
        lldrv2(&x, &y, &lat[i], &lon[i], nullptr);
        pts.push_back(x), pts.push_back(y);
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    int inside8 = 0, st = 0;
    testinout8(pts.data(), &nvert, &xmax, &xmin, &ymax, &ymin, &px, &py, &inside8, &st);
    EXPECT_EQ(inside8, 1);
}

TEST_F(WellLocation, PointFarFromEveryVertexFindsNoBlock)
{
    AddBlock(7, "17705", 120, "", {{2040000, 200000}, {2060000, 200000}, {2060000, 220000}, {2040000, 220000},
                                   {2040000, 200000}}, false);
    Location centre;
    centre.x = 2050000;
    centre.y = 210000;
    Run(2, centre);
    EXPECT_EQ(centre.status, -1);
    Location nearCorner;
    nearCorner.x = 2041000;
    nearCorner.y = 201000;
    Run(2, nearCorner);
    EXPECT_EQ(nearCorner.status, 0);
    EXPECT_EQ(nearCorner.block, 120);
}

TEST_F(WellLocation, ConversionBlockIsPutBack)
{
    ll2[0] = 3, ll2[1] = 7, ll2[2] = 1, ll2[3] = 1, ll2[4] = 1, ll2[5] = 1;
    FromOffsets("17705", 100, "", 1000, 'N', 2000, 'W');
    EXPECT_EQ(std::vector<int>(ll2, ll2 + 6), (std::vector<int>{3, 7, 1, 1, 1, 1}));
    Location l;
    l.x = 2004000;
    l.y = 201000;
    ll2[3] = 0;
    ll2[4] = 1;
    Run(2, l);
    EXPECT_EQ(std::vector<int>(ll2, ll2 + 6), (std::vector<int>{3, 0, 1, 0, 1, 1}));
}

TEST_F(WellLocation, SqlErrorIsShownAndMeansNotFound)
{
    Exec("drop table GULF_MEXICO_LBD");
    g_boxes.clear();
    Location l;
    l.x = 2004000;
    l.y = 201000;
    Run(2, l);
    EXPECT_EQ(l.status, -1);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].rfind("ORA-00942", 0), 0u) << g_boxes[0];
}

TEST_F(WellLocation, OutsideCallersLogOnForEverySearch)
{
    char area[6] = "17705";
    char ext[3] = "";
    char ns = 'N', ew = 'W';
    char out1[6] = "x", out2[4] = "x", out3[2] = "x", out4[2] = "x";
    int zone = 3, mode = 3, kind = 1, block = 100, nsd = 1000, ewd = 2000, status = 9;
    double lat = 0, lon = 0, x = 0, y = 0;
    ll2[0] = 0;
    DiziWellLocByAreaBlkExt(&zone, &mode, &kind, area, &block, ext, &lat, &lon, &x, &y, &nsd, &ns, &ewd, &ew, &status,
                            "TAMBRIN", "tambrin", "TEST", out1, out2, out3, out4);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ll2[0], 3);
    EXPECT_DOUBLE_EQ(x, 2002000.0);
    EXPECT_DOUBLE_EQ(y, 204280.0);
    EXPECT_STREQ(out1, "");
    EXPECT_STREQ(out4, "");

    mode = 1;
    ns = ew = ' ';
    const LatLon well = Inverse(2002000.4, 204279.5);
    lat = well.lat;
    lon = well.lon;
    DiziWellLocByAreaBlkExt(&zone, &mode, &kind, area, &block, ext, &lat, &lon, &x, &y, &nsd, &ns, &ewd, &ew, &status,
                            "TAMBRIN", "tambrin", "TEST", out1, out2, out3, out4);
    EXPECT_STREQ(area, "17705");
    EXPECT_EQ(ns, 'N');
    EXPECT_EQ(nsd, 1000);

    g_boxes.clear();
    ScriptedConsole console;
    mode = 3;
    status = 0;
    DiziWellLocByAreaBlkExt(&zone, &mode, &kind, area, &block, ext, &lat, &lon, &x, &y, &nsd, &ns, &ewd, &ew, &status,
                            "TAMBRIN", "wrong", "TEST", out1, out2, out3, out4);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(g_boxes, std::vector<std::string>{" Login Error : Unable to connect to ORACLE"});
    EXPECT_EQ(console.Output().rfind("ERROR-", 0), 0u);
}

TEST_F(WellLocation, SecondKindStopsAfterTheBlockSearch)
{
    Location l;
    l.x = 2004000;
    l.y = 201000;
    l.ns = 77;
    Run(2, l, 2);
    EXPECT_EQ(l.block, 100);
    EXPECT_EQ(l.ns, 77);
    EXPECT_EQ(l.nsLetter, ' ');

    Location offsets = FromOffsets("17705", 100, "", 1000, 'N', 2000, 'W');
    Location second;
    second.area = "17705";
    second.block = 100;
    second.ns = 1000;
    second.nsLetter = 'N';
    Run(3, second, 2);
    EXPECT_EQ(second.x, 0.0);
    EXPECT_EQ(offsets.status, 0);
}

} // namespace
