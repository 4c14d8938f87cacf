// CKvDbUtil onshore county boxes: the county record from the state's file
// in the home folder, its message box, latitude/longitude and grid boxes
// (grid against PROJ's cs2cs), counties that are not found, and the files
// shipped for Louisiana and Texas.
#include "dbengine_env.h"

#include "KvCountyFile_p.h"
#include "KvDbUtil.h"
#include "KvUtilLLdrv.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <cmath>
#include <cstdlib>

using namespace dbtest;

namespace {

class Onshore : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        WriteAll(m_home / "template" / "onshore" / "48.txt",
                 "county: 1 name: ANDERSON longmin: -95.99 latmin: 31.52 longmax: -95.42 latmax: 32.09\n"
                 "  proj: 60 userproj: 8507\n"
                 "county: 10 name: TEN longmin: -96 latmin: 30 longmax: -95 latmax: 31 proj: 60 userproj: 8507\n"
                 "county: 409 name:\tSAN PATRICIO longmin: -97.90 latmin: 27.82 longmax: -97.19 latmax: 28.33\n"
                 "proj: 2 userproj: 8502\n"
                 "county: 409 name: LATER longmin: 0 latmin: 0 longmax: 0 latmax: 0 proj: 0 userproj: 0\n");
        WriteAll(m_home / "template" / "onshore" / "1.txt",
                 "c: 3 n: BALDWIN longmin: -88.03 a: 30.22 b: -87.37 c: 31.32 d: 0x7 e: x\n");
    }

    struct County
    {
        std::string number = "?", name = "?";
        double minLon = -1, minLat = -1, maxLon = -1, maxLat = -1;
        int projection = -1, userProjection = -1;
    };

    static County Info(const std::string& code, bool show = false)
    {
        County c;
        CKvDbUtil::S_GetCountyInfo(code, c.number, c.name, c.minLon, c.minLat, c.maxLon, c.maxLat, c.projection,
                                   c.userProjection, show);
        return c;
    }
};

TEST_F(Onshore, CountyRecordsByStateFileAndNumber)
{
    struct Case { const char* code; const char* number; const char* name; double minLon, maxLat; int proj, user; };
    const Case cases[] = {
        {"48001", "1", "ANDERSON", -95.99, 32.09, 60, 8507},
        {"48010", "10", "TEN", -96, 31, 60, 8507},
        {"48409", "409", "SANPATRICIO", -97.90, 28.33, 2, 8502}, // the first of two records
        {"01003", "3", "BALDWIN", -88.03, 31.32, 0, 0},         // file 1.txt; tokens without numbers give 0
    };
    for (const Case& c : cases) {
        const County county = Info(c.code);
        EXPECT_EQ(county.number, c.number) << c.code;
        EXPECT_EQ(county.name, c.name) << c.code;
        EXPECT_EQ(county.minLon, c.minLon) << c.code;
        EXPECT_EQ(county.maxLat, c.maxLat) << c.code;
        EXPECT_EQ(county.projection, c.proj) << c.code;
        EXPECT_EQ(county.userProjection, c.user) << c.code;
    }
}

TEST_F(Onshore, ShownCountyRecord)
{
    kvui::MessageCapture boxes;
    Info("48409", true);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"County ID : 409\n"
                                                         "County Name : SANPATRICIO\n"
                                                         "Minimum Longitute : -97.90\n"
                                                         "Minimum Latitute : 27.82\n"
                                                         "Maximum Longitute : -97.19\n"
                                                         "Maximum Latitute : 28.33\n"
                                                         "Projection : 2\n"
                                                         "User Projection : 8502\n"}));
}

TEST_F(Onshore, BoxesOfACounty)
{
    CMinMax2Dd_t box;
    ASSERT_TRUE(CKvDbUtil::S_GetLLBoundsOnshore("48409", box));
    EXPECT_EQ(box.m_dMinX, 27.82);
    EXPECT_EQ(box.m_dMaxX, 28.33);
    EXPECT_EQ(box.m_dMinY, -97.90);
    EXPECT_EQ(box.m_dMaxY, -97.19);
    // the grid box holds all four converted corners (north-west and south-east
    // included, the grid's north being turned)
    ASSERT_TRUE(CKvDbUtil::S_GetXYBoundsOnshore("48409", box, 2, true));
    const Cs2csTable ref = Cs2cs();
    const GridPoint nw = ref.at({2, 28.33, -97.90}), se = ref.at({2, 27.82, -97.19});
    const GridPoint sw = ref.at({2, 27.82, -97.90}), ne = ref.at({2, 28.33, -97.19});
    EXPECT_NEAR(box.m_dMinX, nw.x, 0.05);
    EXPECT_NEAR(box.m_dMaxX, se.x, 0.05);
    EXPECT_NEAR(box.m_dMinY, sw.y, 0.05);
    EXPECT_NEAR(box.m_dMaxY, ne.y, 0.05);
    EXPECT_LT(box.m_dMinX, sw.x - 100);
}

TEST_F(Onshore, CountiesNotFoundLeaveEverythingAsItWas)
{
    const char* codes[] = {"48999", "22001", "4800", "", "..001", "/x001", "48ABC"};
    for (const char* code : codes) {
        const County county = Info(code);
        EXPECT_EQ(county.number, "?") << code;
        EXPECT_EQ(county.minLon, -1) << code;
        CMinMax2Dd_t box;
        box.m_dMinX = 5;
        EXPECT_FALSE(CKvDbUtil::S_GetLLBoundsOnshore(code, box)) << code;
        EXPECT_FALSE(CKvDbUtil::S_GetXYBoundsOnshore(code, box, 2, true)) << code;
        EXPECT_EQ(box.m_dMinX, 5) << code;
    }
}

TEST_F(Onshore, ShippedCountyFilesCoverTheCoast)
{
    const std::string home = std::string(std::getenv("TAMBRIN_SOURCE_DIR")) + "/home";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", home);
    struct State { const char* file; const char* code; int count; double minLat, maxLat, minLon, maxLon; };
    const State states[] = {{"17.txt", "17", 15, 28.9, 31.1, -94.0, -88.7}, {"42.txt", "42", 18, 25.8, 30.5, -98.0, -93.6}};
    for (const State& s : states) {
        const std::string text = ReadAll(fs::path(home) / "template" / "onshore" / s.file);
        int count = 0;
        for (int n = 1; n < 1000; n += 2) {
            kvdbengine::CountyRecord record;
            if (!kvdbengine::FindCountyRecord(text, std::to_string(n), record))
                continue;
            ++count;
            char code[16];
            std::snprintf(code, sizeof code, "%s%03d", s.code, n);
            CMinMax2Dd_t ll, xy;
            ASSERT_TRUE(CKvDbUtil::S_GetLLBoundsOnshore(code, ll)) << code;
            EXPECT_LT(ll.m_dMinX, ll.m_dMaxX) << code;
            EXPECT_LT(ll.m_dMinY, ll.m_dMaxY) << code;
            EXPECT_GE(ll.m_dMinX, s.minLat) << code;
            EXPECT_LE(ll.m_dMaxX, s.maxLat) << code;
            EXPECT_GE(ll.m_dMinY, s.minLon) << code;
            EXPECT_LE(ll.m_dMaxY, s.maxLon) << code;
            const County c = Info(code);
            for (int zone : {c.projection, c.userProjection}) {
                ASSERT_TRUE(CKvDbUtil::S_GetXYBoundsOnshore(code, xy, zone, true)) << code;
                EXPECT_TRUE(std::isfinite(xy.m_dMinX) && std::isfinite(xy.m_dMaxY)) << code << " " << zone;
                EXPECT_LT(xy.m_dMinX, xy.m_dMaxX) << code << " " << zone;
                EXPECT_LT(xy.m_dMinY, xy.m_dMaxY) << code << " " << zone;
            }
        }
        EXPECT_EQ(count, s.count) << s.file;
    }
}

} // namespace
