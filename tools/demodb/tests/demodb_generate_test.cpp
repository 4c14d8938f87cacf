// The generated data set before it is written: block numbering, block
// selection, lease shares, well identifiers and dates, and the calendar.
#include "demodb_support.h"

#include "demo_dates.h"
#include "demo_random.h"
#include "demo_surveys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

using namespace demodb;

class Generated : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        s_geodesy = InitGeodesy(demotest::ProductHome(), error);
        s_data = new DemoData;
        if (s_geodesy)
            Generate(Sizes{3000, 6000, 11}, *s_data);
    }
    static void TearDownTestSuite() { delete s_data; }
    void SetUp() override { ASSERT_TRUE(s_geodesy); }

    static bool s_geodesy;
    static DemoData* s_data;
};

bool Generated::s_geodesy = false;
DemoData* Generated::s_data = nullptr;

TEST(Calendar, DatesAreCivilDates)
{
    struct Case
    {
        int date;
        long days;
        int expected;
    };
    const Case cases[] = {
        {19700101, 0, 19700101}, {19700101, 365, 19710101}, {20200228, 1, 20200229}, {20190228, 1, 20190301},
        {19991231, 1, 20000101}, {20000301, -1, 20000229}, {19000301, -1, 19000228}, {20200630, 10000, 20471116},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddDays(c.date, c.days), c.expected) << c.date << " + " << c.days;
    EXPECT_EQ(ToDays(19700101), 0);
    EXPECT_EQ(ToDays(20000101), 10957); // 30 years with 7 leap days
    EXPECT_EQ(AddYears(20160229, 1), 20170228);
}

TEST_F(Generated, BlockNumbersNameOneBlockPerAbbreviation)
{
    const std::vector<Block>& all = s_data->allBlocks;
    EXPECT_GE(all.size(), 20000u);
    std::set<std::pair<std::string, int>> seen;
    std::map<std::string, int> highest; // per area code
    for (const Block& b : all) {
        const AreaDef& a = GulfAreas()[static_cast<std::size_t>(b.area)];
        EXPECT_TRUE(seen.insert({a.abbr, b.number}).second) << a.abbr << " " << b.number;
        EXPECT_GE(b.number, 1);
        EXPECT_LE(b.number, 9999);
        highest[a.code] = std::max(highest[a.code], b.number);
    }
    // An addition numbers on from the area before it.
    for (const Block& b : all) {
        if (std::string(GulfAreas()[static_cast<std::size_t>(b.area)].code) == "17710") {
            EXPECT_GT(b.number, highest.at("17709"));
        }
    }
}

TEST_F(Generated, ChosenBlocksAreAPrefixOfTheFillOrder)
{
    const std::vector<Block> every = ChooseBlocks(s_data->allBlocks, 0);
    const std::vector<Block> some = ChooseBlocks(s_data->allBlocks, 250);
    ASSERT_EQ(every.size(), s_data->allBlocks.size());
    ASSERT_EQ(some.size(), 250u);
    for (std::size_t i = 0; i < some.size(); ++i) {
        EXPECT_EQ(some[i].area, every[i].area);
        EXPECT_EQ(some[i].number, every[i].number);
        EXPECT_EQ(some[i].refnum, static_cast<int>(i) + 1);
    }
    EXPECT_STREQ(GulfAreas()[static_cast<std::size_t>(some.front().area)].code, "17709");
    EXPECT_EQ(ChooseBlocks(s_data->allBlocks, 1000000).size(), s_data->allBlocks.size());
}

TEST_F(Generated, LeaseSharesMakeAHundredPercent)
{
    std::map<int, double> shares; // per lessee refnum (a lease or an assignment)
    std::map<int, int> owners;
    for (const Lessee& l : s_data->lessees) {
        shares[l.refnum] += l.percent;
        ++owners[l.refnum];
        EXPECT_GT(l.percent, 0.0);
        EXPECT_EQ(l.percent, std::round(l.percent * 1e5) / 1e5); // NUMBER(9,5)
    }
    ASSERT_FALSE(shares.empty());
    for (const auto& [refnum, total] : shares)
        EXPECT_NEAR(total, 100.0, 1e-9) << refnum;
    for (const auto& [refnum, count] : owners) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4);
    }
    std::set<std::string> numbers;
    for (const Lease& l : s_data->leases) {
        EXPECT_TRUE(numbers.insert(l.number).second) << l.number;
        EXPECT_LT(l.effectiveDate, l.expirationDate);
        EXPECT_LE(l.saleDate, l.effectiveDate);
        EXPECT_EQ(l.outline.size(), l.part == 0 ? 5u : 5u);
    }
    EXPECT_FALSE(s_data->assignments.empty());
}

TEST_F(Generated, WellsHaveUniqueIdsAndOrderedDates)
{
    std::set<std::string> ids;
    std::size_t sidetracks = 0, onshore = 0;
    for (const Well& w : s_data->wells) {
        EXPECT_TRUE(ids.insert(w.id).second) << w.id;
        EXPECT_EQ(w.id.size(), 12u);
        EXPECT_EQ(w.id.substr(0, 5), w.areaCode);
        EXPECT_GE(w.spudDate, 19500101);
        EXPECT_LE(w.spudDate, kDemoToday);
        if (w.completionDate != 0) {
            EXPECT_GE(w.completionDate, w.spudDate);
        }
        EXPECT_LE(w.revisionDate, kDemoToday);
        EXPECT_GE(w.tvdFt, 0);
        EXPECT_LE(w.tvdFt, w.mdFt + 1e-9);
        EXPECT_LT(w.mdFt, 99999.5); // MDEPTH NUMBER(5)
        sidetracks += w.sidetrackOf.empty() ? 0 : 1;
        onshore += w.onshore ? 1 : 0;
        if (!w.sidetrackOf.empty()) {
            EXPECT_EQ(w.id.substr(0, 10), w.sidetrackOf.substr(0, 10));
        }
    }
    EXPECT_EQ(s_data->wells.size(), 3000u);
    EXPECT_GT(sidetracks, 0u);
    EXPECT_EQ(onshore, 30u);
}

TEST_F(Generated, SurveyPathsTurnWithTheirWell)
{
    Random r(5);
    const std::vector<SurveyPath> paths = MakeSurveyPaths(r, 4);
    for (const SurveyPath& p : paths) {
        const std::vector<Station> north = FitPath(p, 0.0, 20000, 1e9, 0);
        const std::vector<Station> east = FitPath(p, 90.0, 20000, 1e9, 0);
        ASSERT_EQ(north.size(), east.size());
        for (std::size_t i = 0; i < north.size(); ++i) {
            // Turned a quarter to the right: north becomes east, east becomes south.
            EXPECT_NEAR(east[i].east, north[i].north, 0.011);
            EXPECT_NEAR(east[i].north, -north[i].east, 0.011);
            EXPECT_EQ(east[i].tvd, north[i].tvd);
        }
        // A limit on the displacement cuts the path above the first station beyond it.
        const std::vector<Station> near = FitPath(p, 0.0, 30000, 1000.0, 0);
        ASSERT_FALSE(near.empty());
        EXPECT_LE(std::hypot(near.back().east, near.back().north), 1000.0);
        EXPECT_TRUE(FitPath(p, 0.0, 30000, 1000.0, 99999).empty());
    }
}

} // namespace
