// The offshore culture-line data sets and the county and state line sets on
// the fixture database: the SQL of each member, the lines with their
// vertices and point numbers, the named boundary items, the user set
// without the window filter, an id set, missing tables and Cancel.
#include "kvdb_env.h"

#include "KvDbCountyStateItems.h"
#include "KvDbCountyStateSets.h"
#include "KvDbLineCultureSets.h"
#include "KvDbOffshoreLineItems.h"
#include "KvDbPlanAreaItem.h"

#include <functional>

namespace dbtest
{
namespace
{

class CultureSets : public DataSetTest
{
};

TEST_F(CultureSets, EveryLineMemberReadsItsLinesOfTheWindow)
{
    struct Member {
        E_Layer layer;
        std::function<bool()> run;
        const char* statement; // the first logged statement of the member
        bool numbers;          // point numbers on the items
        int steps;
    };
    const std::string coarse = " WHERE nvl(maxlon,0) >= -91.5003 AND nvl(minlon,0) <= -90.4997 AND nvl(maxlat,0) >= "
                               "28.4997 AND nvl(minlat,0) <= 29.5003) ORDER BY refnum,ptnum ";
    const std::string fine = " WHERE nvl(maxlon,0) >= -91.500278 AND nvl(minlon,0) <= -90.499722 AND nvl(maxlat,0) "
                             ">= 28.499722 AND nvl(minlat,0) <= 29.500278";
    const std::string three = "SELECT refnum,lat,lon, ptype, ptnum FROM TAMBRIN.GULF_MEXICO_MIv WHERE refnum IN "
                              "(SELECT refnum FROM TAMBRIN.GULF_MEXICO_MIi" +
                              coarse;
    const std::string eight = "SELECT refnum,lat,lon, ptype FROM TAMBRIN.GULF_MEXICO_8GV WHERE refnum IN (SELECT "
                              "refnum FROM TAMBRIN.GULF_MEXICO_8GI" +
                              coarse;
    const std::string fairway = "SELECT refnum,lat,lon, ptype, ptnum FROM TAMBRIN.GULF_MEXICO_FWv WHERE refnum IN "
                                "(SELECT refnum FROM TAMBRIN.GULF_MEXICO_FWi" +
                                fine + ") ORDER BY refnum,ptnum ";
    const std::string term = "SELECT refnum,lat,lon, ptype FROM TAMBRIN.GULF_MEXICO_LTV WHERE refnum IN (SELECT refnum "
                             "FROM TAMBRIN.GULF_MEXICO_LTI" +
                             coarse;
    const std::string planning = "SELECT refnum,lat,lon, ptype FROM TAMBRIN.GULF_MEXICO_PAV WHERE refnum IN (SELECT "
                                 "refnum FROM TAMBRIN.GULF_MEXICO_PAI" +
                                 coarse;
    const std::string shore = " SELECT refnum FROM TAMBRIN.GULF_MEXICO_SHi" + fine + " ORDER BY refnum";
    const Member members[] = {
        {L_3MILE_LINES, [this] { return RunSet<CKvDb3MileSet>(); }, three.c_str(), true, 11},
        {L_8G_LINES, [this] { return RunSet<CKvDb8MileSet>(); }, eight.c_str(), false, 11},
        {L_FAIRWAYS, [this] { return RunSet<CKvDbFairWaySet>(); }, fairway.c_str(), true, 11},
        {L_LEASE_TERM, [this] { return RunSet<CKvDbLTILineSet>(); }, term.c_str(), false, 11},
        {L_PLANNING_AREA, [this] { return RunSet<CKvDbPlanAreaSet>(); }, planning.c_str(), false, 11},
        // One vertex statement per line; line 4 has none and makes no item.
        {L_SHORELINES, [this] { return RunSet<CKvDbShoreLineSet>(); }, shore.c_str(), true, 10},
    };
    // The dataset of the post serves a user set without its own.
    m_settings.Delete(kKey + "\\DATASET");
    Set(kPost + "\\DATASET", kDataset);
    for (const Member& m : members) {
        SCOPED_TRACE(CKvLayerInfo::GetLayerTitle(m.layer));
        UseLayer(m.layer);
        m_progress.steps = 0;
        const std::size_t logged = LogText().size();
        ASSERT_TRUE(m.run());
        EXPECT_NE(LogText().find(m.statement, logged), std::string::npos) << LogText().substr(logged);
        ASSERT_EQ(ItemIds(), (std::vector<std::string>{"1", "2"}));
        auto* line = dynamic_cast<CKvDbLineDataItem*>(m_items[0].get());
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->GetPointsList().size(), 3u);
        EXPECT_TRUE(line->GetPointsList()[0].GetDown());
        EXPECT_FALSE(line->GetPointsList()[1].GetDown()); // "u"
        EXPECT_DOUBLE_EQ(line->GetPointsList()[2].GetY(), -90.9);
        if (auto* offshore = dynamic_cast<CKvDbOffshoreLineItem*>(line))
            EXPECT_EQ(offshore->GetPtNums(), (m.numbers ? std::vector<int>{1, 2, 3} : std::vector<int>{}));
        else
            EXPECT_NE(dynamic_cast<CKvDbPlanAreaItem*>(line), nullptr);
        EXPECT_EQ(m.layer == L_SHORELINES, Logged("FROM TAMBRIN.GULF_MEXICO_SHv where REFNUM = 4 ORDER BY refnum"));
        EXPECT_EQ(m_progress.steps, m.steps);
    }
}

TEST_F(CultureSets, LinesMissingTableAndCancel)
{
    UseLayer(L_3MILE_LINES);
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(RunSet<CKvDb3MileSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
    Set(kKey + "\\DATASET", kDataset);
    m_progress.cancelAfter = 2;
    EXPECT_FALSE(RunSet<CKvDb3MileSet>());
    EXPECT_FALSE(m_failed);
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"1"});
}

TEST_F(CultureSets, CountyLinesEndWithTheMarker)
{
    UseLayer(L_COUNTY_LINES);
    ASSERT_TRUE(RunSet<CKvDbCountylineSet>());
    EXPECT_EQ(Statements("SELECT UNIQUE cultname"),
              std::vector<std::string>{
                  "SELECT UNIQUE cultname, cultname||db_lat, db_lat, db_lon, db_angle, db_tht, areacode FROM "
                  "TAMBRIN.GULF_MEXICO_SCI where rownum != 0  AND nvl(maxlon,0) >= -91.500278 AND nvl(maxlat,0) >= "
                  "28.499722 AND nvl(minlon,0) <= -90.499722 AND nvl(minlat,0) <= 29.500278 AND (subclass = '30')  "
                  "ORDER BY cultname||db_lat "});
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"LAST_COUNTY", "ST. MARY'S29.3", "TERREBONNE29.2"}));
    auto* county = Item<CKvDbCountylineItem>("TERREBONNE29.2");
    ASSERT_NE(county, nullptr);
    EXPECT_EQ(county->GetCultName(), "TERREBONNE");
    EXPECT_EQ(county->GetAreacode(), "22109");
    // (The name's stored position is not part of the item's record.)
    ASSERT_EQ(county->GetPointsList().size(), 3u);
    EXPECT_FALSE(county->GetPointsList()[1].GetDown()); // "I"
    // A name with a quote finds its vertices.
    EXPECT_TRUE(Logged("AND cultname||db_lat = 'ST. MARY''S29.3' ORDER BY scv.refnum, ptnum "));
    auto* quoted = Item<CKvDbCountylineItem>("ST. MARY'S29.3");
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(quoted->GetPointsList().size(), 3u);
    auto* last = Item<CKvDbCountylineItem>("LAST_COUNTY");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetPointsList().empty());
    // The query, one after the marker, eight to ten.
    EXPECT_EQ(m_progress.steps, 10);
}

TEST_F(CultureSets, StateLinesByAVertexInTheWindow)
{
    UseLayer(L_STATE_LINES);
    ASSERT_TRUE(RunSet<CKvDbStatelineSet>());
    EXPECT_TRUE(Logged(" AND refnum IN (SELECT distinct refnum FROM TAMBRIN.GULF_MEXICO_SCV WHERE (lat BETWEEN "
                       "28.499722 AND 29.500278) AND (lon BETWEEN -91.500278 AND -90.499722)) AND (subclass = '10')  "
                       "ORDER BY cultname||db_lat "));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"LOUISIANA29.4"});
    EXPECT_NE(Item<CKvDbStatelineItem>("LOUISIANA29.4"), nullptr);
}

TEST_F(CultureSets, WithoutTheWindowEachSetKeepsItsOwnKindOfLine)
{
    Set(kKey + "\\QUERY_FILTER", false);
    UseLayer(L_COUNTY_LINES);
    ASSERT_TRUE(RunSet<CKvDbCountylineSet>());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"CAMERON29.8", "LAST_COUNTY", "ST. MARY'S29.3", "TERREBONNE29.2"}));
    UseLayer(L_STATE_LINES);
    ASSERT_TRUE(RunSet<CKvDbStatelineSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"LOUISIANA29.4"});
}

TEST_F(CultureSets, CountyLinesOfAnIdSetAndCancel)
{
    UseLayer(L_COUNTY_LINES);
    std::vector<std::string> names = {"TERREBONNE", "LOUISIANA"};
    for (int k = 0; k < 10; ++k)
        names.push_back("NONE " + std::to_string(k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"CULTNAME"});
    Set(kKey + "\\CULTNAME\\CONTROL_TYPE", 1);
    Set(kKey + "\\CULTNAME\\COLUMN_NAME", "cultname");
    Set(kKey + "\\CULTNAME", names);
    ASSERT_TRUE(RunSet<CKvDbCountylineSet>());
    EXPECT_TRUE(Logged("FROM TAMBRIN.GULF_MEXICO_SCI WHERE cultname||db_lat IN (SELECT refnum  FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'CL'  AND machine_id = '" +
                       m_machine + "') ORDER BY cultname"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"LAST_COUNTY", "TERREBONNE29.2"}));
    // County lines notice Cancel only after the marker.
    m_settings.Delete(kKey + "\\USED_FIELDS");
    m_progress.cancelAfter = 0;
    EXPECT_FALSE(RunSet<CKvDbCountylineSet>());
    EXPECT_FALSE(m_failed);
    EXPECT_EQ(ItemIds().size(), 3u);
}

TEST_F(CultureSets, BoundariesOfAMissingTable)
{
    UseLayer(L_STATE_LINES);
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(RunSet<CKvDbStatelineSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

} // namespace
} // namespace dbtest
