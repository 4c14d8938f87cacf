// CKvDbUtil lease-block lookups: latitude/longitude and grid boxes of
// blocks and areas (grid values against PROJ's cs2cs, data/cs2cs_nad27.txt),
// the not-valid message, the projection and area code of a point (with
// coordinates written exactly), the projection of an area and its memo,
// grid angles, and the split of a block text.
#include "dbengine_env.h"

#include "KvDbUtil.h"
#include "KvMapBounds.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <cmath>

using namespace dbtest;

namespace {

// The grid angle of a zone by the angle formula on cs2cs's meridian ends.
double ReferenceAngle(int zone)
{
    auto table = Cs2cs();
    const GridPoint a = table.at({zone, 28.4, -91.3});
    const GridPoint b = table.at({zone, 28.9, -91.3});
    const double angle = std::atan((b.y - a.y) / (b.x - a.x)) * 57.29578;
    return b.x < a.x ? angle + 180.0 : angle;
}

class Bounds : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        CreateLeaseBlocks();
        Sql({"insert into GULF_MEXICO_LBD values ('17711', -90.0, -90.5, 28.0, 27.5, 26, 'fe')"});
    }

    static CMinMax2Dd_t Box(double minX, double maxX, double minY, double maxY)
    {
        CMinMax2Dd_t b;
        b.m_dMinX = minX;
        b.m_dMaxX = maxX;
        b.m_dMinY = minY;
        b.m_dMaxY = maxY;
        return b;
    }

    static void ExpectBox(const CMinMax2Dd_t& box, const CMinMax2Dd_t& want, double tolerance, const std::string& what)
    {
        EXPECT_NEAR(box.m_dMinX, want.m_dMinX, tolerance) << what;
        EXPECT_NEAR(box.m_dMaxX, want.m_dMaxX, tolerance) << what;
        EXPECT_NEAR(box.m_dMinY, want.m_dMinY, tolerance) << what;
        EXPECT_NEAR(box.m_dMaxY, want.m_dMaxY, tolerance) << what;
    }

    static CKvMapBounds MapBox(int primary)
    {
        CKvMapBounds b;
        b.SetLatMin(28.4);
        b.SetLatMax(28.9);
        b.SetLonMin(-91.6);
        b.SetLonMax(-91.0);
        b.SetPrimeProj(primary);
        b.SetFeet(true);
        return b;
    }
};

TEST_F(Bounds, BeforeAnyMapBoundsAnUnknownProjectionHasAngleZero)
{
    if (!kvtest::InOwnProcess()) // the angles are read once per process
        return;
    EXPECT_EQ(CKvDbUtil::S_GetProjectAngle(2), 0.0);
}

TEST_F(Bounds, LatLonBoxOfABlockAndOfAnArea)
{
    kvui::MessageCapture boxes;
    struct Case { const char* area; const char* block; const char* ext; CMinMax2Dd_t box; } cases[] = {
        {"17707", "100", " ", Box(28.50, 28.55, -91.30, -91.25)},
        {"17707AB", "100", " ", Box(28.50, 28.55, -91.30, -91.25)}, // cut to five characters
        {"17707", "100", "A", Box(28.55, 28.60, -91.30, -91.25)},
        {"17707", "101", " ", Box(28.50, 28.55, -91.25, -91.20)},
        {"17707", "ALL", "", Box(28.4, 28.9, -91.6, -91.0)},
        {"17707", "", " ", Box(28.4, 28.9, -91.6, -91.0)},
    };
    for (const Case& c : cases) {
        CMinMax2Dd_t box = Box(1, 2, 3, 4);
        EXPECT_TRUE(CKvDbUtil::S_GetLLBounds(c.area, c.block, c.ext, box, "GULF_MEXICO"))
            << c.area << " " << c.block << " '" << c.ext << "'";
        ExpectBox(box, c.box, 1e-12, std::string(c.area) + " " + c.block);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Bounds, UnknownBlockOrAreaIsReportedAndFalse)
{
    kvui::MessageCapture boxes;
    // an empty extension is null and matches no block
    CMinMax2Dd_t box = Box(1, 2, 3, 4);
    EXPECT_FALSE(CKvDbUtil::S_GetLLBounds("17707", "100", "", box, "GULF_MEXICO"));
    ExpectBox(box, Box(0, 0, 0, 0), 0, "block form: zeros");
    box = Box(1, 2, 3, 4);
    EXPECT_FALSE(CKvDbUtil::S_GetXYBounds("99999", "ALL", " ", box, 3, "GULF_MEXICO", 0));
    ExpectBox(box, Box(1, 2, 3, 4), 0, "area form: unchanged");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Areacode (17707) or Block number (100) or Extension () is not valid.",
                                 "Areacode (99999) or Block number (ALL) or Extension ( ) is not valid."}));
}

TEST_F(Bounds, DatabaseErrorsAndBadNamesAreQuietAndFalse)
{
    kvui::MessageCapture boxes;
    const char* datasets[] = {"NOPE", "GULF_MEXICO_LBD x, GULF_MEXICO", "GULF_MEXICO; drop table x", "A.B.C", ""};
    for (const char* ds : datasets) {
        CMinMax2Dd_t box = Box(1, 2, 3, 4);
        EXPECT_FALSE(CKvDbUtil::S_GetLLBounds("17707", "100", " ", box, ds)) << ds;
        ExpectBox(box, Box(1, 2, 3, 4), 0, ds);
        EXPECT_EQ(CKvDbUtil::S_GetProjectionByLatLon(28.6, -91.3, ds), -1) << ds;
    }
    // quotes in values are values: no block has this extension
    CMinMax2Dd_t box;
    EXPECT_FALSE(CKvDbUtil::S_GetLLBounds("17707", "100", "x' or 'a'='a", box, "GULF_MEXICO"));
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(Bounds, GridBoxOfABlockMatchesProj)
{
    auto ref = Cs2cs();
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (const auto& [key, p] : ref) {
        if (std::get<0>(key) != 3 || std::get<1>(key) < 28.45 || std::get<1>(key) > 28.6)
            continue;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    CMinMax2Dd_t box;
    ASSERT_TRUE(CKvDbUtil::S_GetXYBounds("17707", "100", " ", box, 3, "GULF_MEXICO", 0));
    ExpectBox(box, Box(minX, maxX, minY, maxY), 0.05, "feet");
    // units 1: metres
    ASSERT_TRUE(CKvDbUtil::S_GetXYBounds("17707", "100", " ", box, 3, "GULF_MEXICO", 1));
    const double m = 1200.0 / 3937.0;
    ExpectBox(box, Box(minX * m, maxX * m, minY * m, maxY * m), 0.02, "metres");
    // the whole area converts its two corners only
    ASSERT_TRUE(CKvDbUtil::S_GetXYBounds("17707", "ALL", " ", box, 3, "GULF_MEXICO", 0));
    CMinMax2Dd_t corner;
    ASSERT_TRUE(CKvDbUtil::S_GetXYBounds("17707", "100", " ", corner, 3, "GULF_MEXICO", 0));
    EXPECT_LT(box.m_dMinX, corner.m_dMinX);
    EXPECT_GT(box.m_dMaxY, corner.m_dMaxY);
}

TEST_F(Bounds, PointLookupsFindTheBoxHoldingThePoint)
{
    struct Case { double lat, lon; int projection; const char* area; } cases[] = {
        {28.6, -91.3, 3, "17707"},
        {27.7, -97.0, 2, "60701"},
        {28.4, -91.6, 3, "17707"},   // corner, ends included
        {30.0, -91.3, -1, ""},
        // next to an edge written with seven decimals: only an exact literal
        // keeps the point inside
        {28.3, -90.12345669, 3, "17709"},
        {28.3, -90.12345671, -1, ""},
        {28.12345675, -90.05, 3, "17709"},
        {28.59999999, -90.00000001, 3, "17709"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvDbUtil::S_GetProjectionByLatLon(c.lat, c.lon, "GULF_MEXICO"), c.projection)
            << c.lat << " " << c.lon;
        EXPECT_EQ(CKvDbUtil::S_GetAreacodeByLatLon(c.lat, c.lon, "GULF_MEXICO"), c.area) << c.lat << " " << c.lon;
    }
    // on the edge two boxes share: either box
    const std::string area = CKvDbUtil::S_GetAreacodeByLatLon(28.9, -91.5, "GULF_MEXICO");
    EXPECT_TRUE(area == "17707" || area == "17708") << area;
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByLatLon(NAN, -91.3, "GULF_MEXICO"), -1);
}

TEST_F(Bounds, ProjectionOfAnAreaAndItsMemo)
{
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("17707", "GULF_MEXICO"), 3);   // base projection
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("17707", "NOPE"), 3);          // remembered, whatever the dataset
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("17711AB", "GULF_MEXICO"), 26); // only in _lbd, cut to five
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("99999", "GULF_MEXICO"), -1);
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("60701", "NOPE"), -1);         // database error
    EXPECT_NE(LogText().find("ORA-00942"), std::string::npos);
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("60701", "GULF_MEXICO"), -1);  // -1 is remembered too
    EXPECT_EQ(CKvDbUtil::S_GetProjectionByArea("60701 ", "GULF_MEXICO"), 2);
}

TEST_F(Bounds, AngleOfTheMeridianMatchesProj)
{
    for (int zone : {3, 26, 2})
        EXPECT_NEAR(CKvDbUtil::S_AngleCalculation(28.4, 28.9, -91.6, -91.0, zone, true), ReferenceAngle(zone), 1e-5)
            << zone;
    // a meridian straight up the grid (the central meridian of UTM zone 15)
    EXPECT_EQ(CKvDbUtil::S_AngleCalculation(28.0, 29.0, -93.0, -93.0, 115, false), 90.0);
}

TEST_F(Bounds, AnglesOfBlockProjectionsAgainstThePrimary)
{
    CKvMapBounds map = MapBox(3);
    CKvDbUtil::S_CalculateAngle(&map, "GULF_MEXICO");
    EXPECT_EQ(CKvDbUtil::S_GetProjectAngle(3), 0.0);
    EXPECT_NEAR(CKvDbUtil::S_GetProjectAngle(26), ReferenceAngle(3) - ReferenceAngle(26), 1e-5);
    EXPECT_NEAR(CKvDbUtil::S_GetProjectAngle(2), ReferenceAngle(3) - ReferenceAngle(2), 1e-5);
    EXPECT_EQ(CKvDbUtil::S_GetAngle("17707"), 0.0);
    EXPECT_NEAR(CKvDbUtil::S_GetAngle("17708"), ReferenceAngle(3) - ReferenceAngle(26), 1e-5);
    EXPECT_NEAR(CKvDbUtil::S_GetAngle("60701"), ReferenceAngle(3) - ReferenceAngle(2), 1e-5);
    EXPECT_EQ(CKvDbUtil::S_GetAngle("17708A"), 0.0); // only 17707A and 17707a are cut
    EXPECT_EQ(CKvDbUtil::S_GetAngle("99999"), 0.0);
    // a projection no block uses is computed on the recorded bounds
    EXPECT_NEAR(CKvDbUtil::S_GetProjectAngle(1),
                CKvDbUtil::S_AngleCalculation(28.4, 28.9, -91.6, -91.0, 3, true) -
                    CKvDbUtil::S_AngleCalculation(28.4, 28.9, -91.6, -91.0, 1, true),
                1e-12);

    // 17707A and 17707a are read as 17707
    Sql({"update GULF_MEXICO_LBD set bproj = 26 where areacode = '17707'"});
    CKvDbUtil::S_CalculateAngle(&map, "GULF_MEXICO");
    ASSERT_NE(CKvDbUtil::S_GetAngle("17707"), 0.0);
    EXPECT_EQ(CKvDbUtil::S_GetAngle("17707A"), CKvDbUtil::S_GetAngle("17707"));
    EXPECT_EQ(CKvDbUtil::S_GetAngle("17707a"), CKvDbUtil::S_GetAngle("17707"));

    // a primary projection ending in 99 gets 0 everywhere
    for (int primary : {199, 4999}) {
        CKvMapBounds rectified = MapBox(primary);
        CKvDbUtil::S_CalculateAngle(&rectified, "GULF_MEXICO");
        EXPECT_EQ(CKvDbUtil::S_GetProjectAngle(26), 0.0) << primary;
        EXPECT_EQ(CKvDbUtil::S_GetProjectAngle(2), 0.0) << primary;
        EXPECT_EQ(CKvDbUtil::S_GetAngle("60701"), 0.0) << primary;
    }
    // a failed read leaves the maps empty and still records the bounds
    CKvDbUtil::S_CalculateAngle(&map, "NOPE");
    EXPECT_EQ(CKvDbUtil::S_GetAngle("17708"), 0.0);
    EXPECT_NEAR(CKvDbUtil::S_GetProjectAngle(26), ReferenceAngle(3) - ReferenceAngle(26), 1e-5);
}

TEST(BlockText, SplitsDigitsFromTheExtension)
{
    struct Case { const char* text; const char* block; const char* ext; } cases[] = {
        {"123A", "123", "A"}, {"A12B", "12", "AB"}, {"456", "456", " "}, {"", "", " "}, {"12-L", "12", "-L"},
    };
    for (const Case& c : cases) {
        std::string block = "x", ext = "y";
        EXPECT_TRUE(CKvDbUtil::S_ParseBlockExt(block, ext, c.text));
        EXPECT_EQ(block, c.block) << c.text;
        EXPECT_EQ(ext, c.ext) << c.text;
    }
}

} // namespace
