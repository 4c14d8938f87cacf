// The velocity survey report: one- and two-way times by the survey's
// one/two way value, the point 0 in front of a survey, the option in the
// registry, and the points of the demo wells.
#include "wells_env.h"

#include "kvregistry.h"

#include "wells/KvRepDbWvel.h"

#include <cstring>

#include <unistd.h>

namespace welltest {
namespace {

class Wvel : public CKvRepDbWvel
{
public:
    void Point(const char* well, int ptnum, double time, int depth, int twoWay)
    {
        auto* v = static_cast<KvRepWvelRecord*>(std::calloc(1, sizeof(KvRepWvelRecord)));
        std::strcpy(v->wellId, well);
        v->ptnum = ptnum;
        v->time = time;
        v->depth = depth;
        v->velVal = 5200;
        v->twoWay = twoWay;
        m_vecRows.push_back(v);
    }
    std::vector<KvRepWvelRecord> Build()
    {
        Clear();
        V_BuildReport();
        std::vector<KvRepWvelRecord> out;
        void** records = CreateDataPointer();
        for (int i = 0; i < GetNumItems(); ++i)
            out.push_back(*static_cast<KvRepWvelRecord*>(records[i]));
        FreeRecords(records, GetNumItems());
        Clear();
        return out;
    }
};

TEST(WellVelocity, APointZeroStartsASurveyThatDoesNotStartThere)
{
    Wvel w;
    w.Point("W1", 1, 120, 500, 2);
    w.Point("W1", 2, 240, 1000, 2);
    w.Point("W2", 1, 0, 0, 1);
    w.Point("W3", 2, 50, 100, 1); // numbered from 2: no point 0
    auto rows = w.Build();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].ptnum, 0);
    EXPECT_EQ(rows[0].depth, 0);
    EXPECT_EQ(rows[0].time, 0.0);
    EXPECT_EQ(rows[0].velVal, 5200); // the velocity of point 1
    EXPECT_EQ(rows[1].ptnum, 1);
    w.m_bAddFirst = false;
    EXPECT_EQ(w.Build().size(), 4u);
}

TEST(WellVelocity, TimesFollowTheOneTwoWayValue)
{
    const struct
    {
        int twoWay;
        double oneWayTime, twoWayTime;
    } cases[] = {{2, 0.4, 0.8}, {1, 0.8, 1.6}, {-1, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        KvRepWvelRecord v{};
        v.twoWay = c.twoWay;
        v.time = 0.8;
        v.maxTime = 2.0;
        CKvRepDbWvel::DeriveTimes(v);
        EXPECT_DOUBLE_EQ(v.timeOneWay, c.oneWayTime) << c.twoWay;
        EXPECT_DOUBLE_EQ(v.timeTwoWay, c.twoWayTime) << c.twoWay;
        EXPECT_DOUBLE_EQ(v.maxTimeTwoWay, c.twoWayTime / 0.8 * 2.0) << c.twoWay;
    }
}

class WellVelocityDb : public WellsTest
{
};

// A key without the option: created as 0, the option stays on for this
// run, the read gives false; the next save writes 1.
TEST_P(WellVelocityDb, TheOptionInTheRegistry)
{
    const std::string key = "Software\\Korvane\\LRep5\\wvel " + std::to_string(::getpid()) + " " +
                            std::to_string(static_cast<int>(GetParam())) + "\\Columns";
    Wvel w;
    EXPECT_FALSE(w.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_TRUE(w.m_bAddFirst);
    std::uint32_t value = 9;
    ASSERT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, key, "bAddFirst", value));
    EXPECT_EQ(value, 0u);
    w.V_SetRegistryItems(kvreg::Root::CurrentUser, key);
    ASSERT_TRUE(kvreg::GetDword(kvreg::Root::CurrentUser, key, "bAddFirst", value));
    EXPECT_EQ(value, 1u);
    w.m_bAddFirst = false;
    w.V_SetRegistryItems(kvreg::Root::CurrentUser, key);
    Wvel r;
    EXPECT_TRUE(r.V_GetRegistryItems(kvreg::Root::CurrentUser, key));
    EXPECT_FALSE(r.m_bAddFirst);
}

// The demo's check-shot surveys: two-way times in milliseconds, a point 0
// for each survey, the well key as the well name.
TEST_P(WellVelocityDb, ThePointsOfTheDemoWells)
{
    std::vector<std::string> ids;
    for (const auto& r : Query("select well_id from TAMBRIN.GULF_MEXICO_WVEL_CNTL order by 1"))
        ids.push_back(r[0]);
    ASSERT_GT(ids.size(), 1u);
    ids.resize(2);
    const Fetched f = Fetch("wvel", "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO", LinkClause("WELL_ID", ids));
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    const long points = Count("select count(*) from TAMBRIN.GULF_MEXICO_WVEL_CNTL c, TAMBRIN.GULF_MEXICO_WVEL_DATA d"
                              " where c.refnum = d.refnum and c.well_id in (" + Quoted(ids) + ")");
    EXPECT_EQ(f.count, points + 2);
    for (int i = 0; i < f.count; ++i) {
        EXPECT_EQ(f.Int(i, "One/Two Way"), 2);
        EXPECT_DOUBLE_EQ(f.Double(i, "1-Way Time") * 2, f.Double(i, "2-Way Time"));
        EXPECT_DOUBLE_EQ(f.Double(i, "2-Way Time"), f.Double(i, "Original Time"));
        EXPECT_NE(f.Text(i, "Well Name"), "");
        EXPECT_EQ(f.Text(i, "Dataset"), "GULF_MEXICO");
    }
    EXPECT_EQ(f.Int(0, "Point Num"), 0);
    EXPECT_EQ(f.Int(1, "Point Num"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, WellVelocityDb, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
