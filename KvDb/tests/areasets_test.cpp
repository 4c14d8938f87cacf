// The concession and unit data sets on the fixture database: the SQL for a
// window and for a qualified user set, the items with their outlines, the
// unit-lease join, a missing table and Cancel.
#include "kvdb_env.h"

#include "KvDbConcessionItem.h"
#include "KvDbConcessionsSet.h"
#include "KvDbUnitItem.h"

namespace dbtest
{
namespace
{

class AreaSets : public DataSetTest
{
};

TEST_F(AreaSets, ConcessionsOfTheWindowWithAnOutline)
{
    UseLayer(L_CONCESSIONS);
    ASSERT_TRUE(RunSet<CKvDbConcessionsSet>());
    EXPECT_EQ(Statements("SELECT areacode, script"),
              std::vector<std::string>{"SELECT areacode, script FROM TAMBRIN.GULF_MEXICO_COI coi  where rownum != 0  "
                                       "AND nvl(maxlon,0) >= -91.500278 AND nvl(minlon,0) <= -90.499722 AND "
                                       "nvl(maxlat,0) >= 28.499722 AND nvl(minlat,0) <= 29.500278 ORDER BY areacode"});
    // 17710 meets the window but has no outline; 17700 lies outside.
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"17709"});
    auto* area = Item<CKvDbConcessionItem>("17709");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetAreaName(), "EUGENE ISLAND");
    EXPECT_EQ(area->GetAreaCode(), "17709");
    ASSERT_EQ(area->GetPointsList().size(), 5u);
    EXPECT_FALSE(area->GetPointsList()[0].GetDown());
    EXPECT_TRUE(area->GetPointsList()[4].GetDown());
    EXPECT_TRUE(Logged("select lat,lon, ptype FROM TAMBRIN.GULF_MEXICO_COV cov  where areacode = '17710' ORDER BY "
                       "PTNUM"));
    // Query, the first row's item, eight to fill up (two rows).
    EXPECT_EQ(m_progress.steps, 10);
}

TEST_F(AreaSets, ConcessionsOfAnIdSet)
{
    UseLayer(L_CONCESSIONS);
    std::vector<std::string> codes = {"17709", "17700"};
    for (int k = 0; k < 10; ++k)
        codes.push_back("9990" + std::to_string(k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"AREA"});
    Set(kKey + "\\AREA\\CONTROL_TYPE", 1);
    Set(kKey + "\\AREA\\COLUMN_NAME", "areacode");
    Set(kKey + "\\AREA", codes);
    ASSERT_TRUE(RunSet<CKvDbConcessionsSet>());
    EXPECT_TRUE(Logged("SELECT areacode, script FROM TAMBRIN.GULF_MEXICO_COI WHERE areacode IN  (SELECT refnum  FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'CN'  AND machine_id = '" +
                       m_machine + "') ORDER BY areacode"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"17709"});
}

TEST_F(AreaSets, UnitsOfTheWindowOnceEach)
{
    UseLayer(L_UNITS);
    ASSERT_TRUE(RunSet<CKvDbUnitSet>());
    EXPECT_TRUE(Logged("SELECT distinct i.refnum, i.unit_number, i.unit_name, i.unit_aloc_suffix FROM "
                       "TAMBRIN.GULF_MEXICO_UOI i,TAMBRIN.GULF_MEXICO_UOV v WHERE rownum != 0  AND i.refnum IN "
                       "(SELECT v.refnum FROM TAMBRIN.GULF_MEXICO_UOI i,TAMBRIN.GULF_MEXICO_UOV v WHERE (lon BETWEEN "
                       "-91.500278 AND -90.499722) AND (lat BETWEEN 28.499722 AND 29.500278) AND i.refnum = "
                       "v.refnum) AND (i.refnum = v.refnum) ORDER BY i.refnum"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"UNIT ONE", "UNIT TWO"}));
    auto* unit = Item<CKvDbUnitItem>("UNIT TWO");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetUnitNumber(), "U002");
    EXPECT_EQ(unit->GetPointsList().size(), 5u);
    EXPECT_TRUE(Logged("v.REFNUM = 2 ORDER BY PTNUM"));
}

TEST_F(AreaSets, AUnitCriterionOnLeasesJoinsTheUnitLeases)
{
    UseLayer(L_UNITS);
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"LEASE_NUMBER"});
    Set(kKey + "\\LEASE_NUMBER\\CONTROL_TYPE", 1);
    Set(kKey + "\\LEASE_NUMBER\\COLUMN_NAME", "LEASE_NUMBER");
    Set(kKey + "\\LEASE_NUMBER", std::vector<std::string>{"G01002"});
    ASSERT_TRUE(RunSet<CKvDbUnitSet>());
    EXPECT_TRUE(Logged("TAMBRIN.GULF_MEXICO_UOV v,TAMBRIN.GULF_MEXICO_UNIT_LEASE l WHERE rownum != 0 "));
    EXPECT_TRUE(Logged(" AND (i.refnum = v.refnum) AND (l.refnum = i.refnum) ORDER BY i.refnum"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"UNIT TWO"});
}

TEST_F(AreaSets, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "SECOND");
    UseLayer(L_CONCESSIONS);
    EXPECT_FALSE(RunSet<CKvDbConcessionsSet>());
    EXPECT_TRUE(m_failed);
    UseLayer(L_UNITS);
    EXPECT_FALSE(RunSet<CKvDbUnitSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u); // once per build
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(AreaSets, CancelStopsUnitsButNotConcessions)
{
    m_progress.cancelAfter = 2; // the two status lines, then the first item's poll
    UseLayer(L_UNITS);
    EXPECT_FALSE(RunSet<CKvDbUnitSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"UNIT ONE"});
    m_progress.polls = 0;
    UseLayer(L_CONCESSIONS);
    EXPECT_TRUE(RunSet<CKvDbConcessionsSet>());
    EXPECT_EQ(ItemIds().size(), 1u);
}

} // namespace
} // namespace dbtest
