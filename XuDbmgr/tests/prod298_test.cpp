// The records of the 298 production format against records written out by
// hand from the format's column tables.
#include "prod298.h"

#include <gtest/gtest.h>

namespace {

using xudbmgr::prod298::Completion;
using xudbmgr::prod298::Month;
using xudbmgr::prod298::WellValues;

// n blanks.
std::string B(std::size_t n)
{
    return std::string(n, ' ');
}

// An integer right-aligned in w columns.
std::string I(long v, std::size_t w)
{
    const std::string t = std::to_string(v);
    return B(w > t.size() ? w - t.size() : 0) + t;
}

// Columns `first`..`last` (from 1) of a record.
std::string Cols(const std::string& r, std::size_t first, std::size_t last)
{
    return r.size() < first ? std::string() : r.substr(first - 1, last - first + 1);
}

WellValues Well()
{
    WellValues w;
    w.wellId = "177194000100";
    w.lease = "G01234";
    w.bottBlock = 330;
    w.bottExt = 'A';
    w.operatorName = "GULF COAST ENERGY";
    w.wellNumber = "A-2";
    w.mdepth = 12345;
    w.tvd = 11876;
    w.surfLat = 28.12345f;
    w.surfLon = -91.54321f;
    w.bottLat = 28.13f;
    w.bottLon = -91.55f;
    return w;
}

TEST(Prod298, YearGroupsOfMonths)
{
    const std::vector<Month> months = {{200012, 31, 100, 1000, 10}, {200101, 0, 200, 2000, 20},
                                       {200102, 28, 300, 3000, 30}};
    const std::vector<std::string> f = xudbmgr::prod298::YearGroups('F', months);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], "+F " + I(2000, 4) + I(100, 20) + I(1000, 20) + I(10, 20) + B(12));
    EXPECT_EQ(f[1], "+G " + I(200012, 6) + I(31, 2) + I(100, 15) + I(1000, 15) + I(10, 15) + B(15) + I(1, 5) + I(31, 2));
    EXPECT_EQ(f[2], "+F " + I(2001, 4) + I(500, 20) + I(5000, 20) + I(50, 20) + B(12));
    // No days produced: 30 in columns 10-11, the stored 0 in 77-78.
    EXPECT_EQ(Cols(f[3], 4, 11), "20010130");
    EXPECT_EQ(Cols(f[3], 72, 78), "    1 0");
    EXPECT_EQ(Cols(f[4], 4, 11), "20010228");
    EXPECT_EQ(f[4].size(), 78u);

    const std::vector<std::string> c = xudbmgr::prod298::YearGroups('C', months);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0], "+F 2000,     100,    1000,      10,");
    EXPECT_EQ(c[3], "+G 20010130,     200,    2000,      20,    1, 0,");

    // Months out of date order: a year may come back as a group of its own.
    const std::vector<std::string> again =
        xudbmgr::prod298::YearGroups('F', {{199905, 31, 1, 1, 1}, {200001, 31, 2, 2, 2}, {199906, 30, 4, 4, 4}});
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(Cols(again[0], 1, 7), "+F 1999");
    EXPECT_EQ(Cols(again[2], 1, 7), "+F 2000");
    EXPECT_EQ(Cols(again[4], 1, 7), "+F 1999");
    EXPECT_EQ(Cols(again[4], 8, 27), I(4, 20));
    EXPECT_TRUE(xudbmgr::prod298::YearGroups('F', {}).empty());
}

TEST(Prod298, WellAndCompletionRecords)
{
    const WellValues w = Well();
    Completion c;
    c.fieldName = "EI330";
    c.reservoir = "RES-A";
    c.topPerf = 9000;
    c.bottomPerf = 9100;
    c.months = {{199905, 31, 1, 2, 3}, {200102, 28, 4, 5, 6}};

    EXPECT_EQ(xudbmgr::prod298::FileHeader(2024, 3, 7),
              "KV INC." + B(13) + "US PRODUCTION DATA" + B(2) + "298" + B(9) + "1.1 FIXED" + B(2) + "2024/03/07");
    const std::vector<std::string> s = xudbmgr::prod298::WellStart('F', w, c);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0], "START_US_PROD" + B(17) + "177194000100" + B(20));
    EXPECT_EQ(s[1], "++ 177194000100" + B(28) + "KV INC.");
    // +AO: lease in 8 columns, a blank, block in 6, extension, field name's
    // first two characters, 13 blanks, F.
    EXPECT_EQ(s[2], "+AO" + std::string("G01234") + B(2) + B(1) + I(330, 6) + "A" + "EI" + B(13) + "F");
    // +AR: lease from column 4, well id from 14, F in 37, then characters 6
    // to 10 of the well id.
    EXPECT_EQ(s[3], "+ARG01234" + B(4) + "177194000100" + B(11) + "F" + "40001");
    EXPECT_EQ(s[4], "+B OCS G01234" + B(26) + "GULF COAST ENERGY");

    const std::vector<std::string> r = xudbmgr::prod298::CompletionRecords('F', w, c);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "+C EI330" + B(3) + B(32) + "199905" + "200102" + B(4) + "RES-A");
    EXPECT_EQ(r[1], "+D 177194000100" + B(6) + "A-2" + B(6) + "12345" + B(30) + "11876" + "17719400");
    EXPECT_EQ(r[2], "+D!" + B(1) + "28.12345" + B(1) + "-91.54321" + B(2) + B(1) + "28.13000" + B(1) + "-91.55000" +
                        B(8) + I(9000, 5) + I(9100, 5));
    EXPECT_EQ(xudbmgr::prod298::WellEnd('F', w), "END_US_PROD" + B(19) + "177194000100" + B(8) + B(20));

    const std::vector<std::string> cs = xudbmgr::prod298::WellStart('C', w, c);
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(cs[0], "\"START_US_PROD\",\"177194000100\"" + B(20));
    EXPECT_EQ(cs[1], "++ \"177194000100\",");
    EXPECT_EQ(xudbmgr::prod298::CompletionRecords('C', w, c),
              (std::vector<std::string>{"+C \"EI330" + B(3) + "\",199905,200102,,RES-A" + B(7)}));
    EXPECT_EQ(xudbmgr::prod298::WellEnd('C', w), "\"END_US_PROD\",\"177194000100\"" + B(20));
}

} // namespace
