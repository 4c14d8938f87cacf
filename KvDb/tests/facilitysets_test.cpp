// The pipeline, platform and plan data sets on the fixture database: the
// SQL for a window and for a qualified user set, the items, the area-code
// probe per dataset and per logon, plans without the window filter, missing
// tables and Cancel.
#include "kvdb_env.h"

#include "KvDbPipeSet.h"
#include "KvDbPipelineItem.h"
#include "KvDbPlanItem.h"
#include "KvDbPlanSet.h"
#include "KvDbPlatformItem.h"
#include "KvDbPlatformSet.h"
#include "KvDbInfo.h"
#include "test_service.h"

#include <map>
#include <string>
#include <vector>

namespace dbtest
{
namespace
{

class FacilitySets : public DataSetTest
{
protected:
    // A list criterion of the user set long enough to become an id set.
    void LongList(const std::string& field, const std::string& column, std::vector<std::string> values)
    {
        for (int k = 0; k < 10; ++k)
            values.push_back("999" + std::to_string(k));
        Set(kKey + "\\USED_FIELDS", std::vector<std::string>{field});
        Set(kKey + "\\" + field + "\\CONTROL_TYPE", 1);
        Set(kKey + "\\" + field + "\\COLUMN_NAME", column);
        Set(kKey + "\\" + field, values);
    }
};

TEST_F(FacilitySets, PipelineSegmentsWithVertices)
{
    UseLayer(L_PIPELINES);
    ASSERT_TRUE(RunSet<CKvDbPipeSet>());
    EXPECT_EQ(Statements("SELECT nsegnum"),
              std::vector<std::string>{
                  "SELECT nsegnum, noperator, nprodcode, npipelength, npipesize, nstatus FROM "
                  "TAMBRIN.GULF_MEXICO_PLI pli where rownum != 0  AND nvl(nmaxlong,0) >= -91.500278 AND "
                  "nvl(nminlong,0) <= -90.499722 AND nvl(nmaxlat,0) >= 28.499722 AND nvl(nminlat,0) <= 29.500278 "
                  "ORDER BY nsegnum"});
    // 101 has no vertex, 102 lies outside.
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"100"});
    auto* pipe = Item<CKvDbPipelineItem>("100");
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->GetSegNum(), "100");
    EXPECT_EQ(pipe->GetOperator(), "OPER A");
    EXPECT_EQ(pipe->GetProdCode(), "OIL");
    EXPECT_EQ(pipe->GetPipeLength(), "1500");
    EXPECT_EQ(pipe->GetPipeSize(), "8");
    EXPECT_EQ(pipe->GetPipeStatus(), "ACT");
    ASSERT_EQ(pipe->GetPointsList().size(), 3u);
    EXPECT_TRUE(pipe->GetPointsList()[0].GetDown());
    EXPECT_FALSE(pipe->GetPointsList()[1].GetDown());
    EXPECT_TRUE(Logged("select  REFNUM, VLAT, VLONG, VTYPE FROM TAMBRIN.GULF_MEXICO_PLV plv where REFNUM = '101' "
                       "ORDER BY PTNUM"));
    // Query, the item of the first row, eight to ten.
    EXPECT_EQ(m_progress.steps, 10);

    LongList("SEGMENT", "nsegnum", {"100", "102"});
    m_progress.cancelAfter = 0; // not polled
    ASSERT_TRUE(RunSet<CKvDbPipeSet>());
    EXPECT_TRUE(Logged("FROM TAMBRIN.GULF_MEXICO_PLI pli  WHERE nsegnum IN  (SELECT refnum  FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'PP'  AND machine_id = '" +
                       m_machine + "') ORDER BY nsegnum"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"100"});
}

TEST_F(FacilitySets, PlatformsOneItemPerStructure)
{
    UseLayer(L_PLATFORMS);
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    EXPECT_TRUE(Logged("SELECT distinct mas.com_id_num, lat, lon, abandon_fl, dist_2_sh, drill_flag, operator, "
                       "heliport_f, prod_fg, oil_pfg, str.struc_name, to_char(removal_date), mas.area_abbr, "
                       "mas.block_num, mas.block_ext, str.struc_num, mas.areacode FROM TAMBRIN.GULF_MEXICO_PLAT_MAS "
                       "mas, TAMBRIN.GULF_MEXICO_PLAT_STR str, TAMBRIN.GULF_MEXICO_PLAT_LOC loc, "
                       "TAMBRIN.GULF_MEXICO_OPERATORS op, TAMBRIN.GULF_MEXICO_CONNAM2 con  WHERE rownum != 0  AND "
                       "mas.com_id_num IN (SELECT loc.com_id_num FROM TAMBRIN.GULF_MEXICO_PLAT_LOC loc WHERE (lon "
                       "BETWEEN -91.500278 AND -90.499722) AND (lat BETWEEN 28.499722 AND 29.500278)) AND "
                       "(mas.com_id_num = str.com_id_num)"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"10-1", "10-2", "11-1"}));
    // Structures come by name: "  B" (2) before "A" (1).
    auto* first = Item<CKvDbPlatformItem>("10-2");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->PostTextStatus()); // the next structure is of the same complex
    EXPECT_EQ(first->GetStrucName(), "B");
    EXPECT_EQ(first->GetStrucNum(), "2");
    EXPECT_EQ(first->GetComplexNum(), "10");
    EXPECT_EQ(first->GetCompany(), "OPER A");
    EXPECT_EQ(first->GetMMSCode(), "EI");
    EXPECT_EQ(first->GetBlockNum(), 330);
    EXPECT_EQ(first->GetAreaCode(), "17709");
    EXPECT_EQ(first->GetRemovalDate(), "04-JUL-10");
    EXPECT_EQ(first->GetDrillFlg(), "Y");
    auto* second = Item<CKvDbPlatformItem>("10-1");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->PostTextStatus());
    auto* twoPlaces = Item<CKvDbPlatformItem>("11-1");
    ASSERT_NE(twoPlaces, nullptr);
    EXPECT_TRUE(twoPlaces->PostTextStatus());
    ASSERT_EQ(twoPlaces->GetPointsList().size(), 2u);
    EXPECT_DOUBLE_EQ(twoPlaces->GetPointsList()[1].GetX(), 29.07);
}

TEST_F(FacilitySets, TheAreaCodeProbeHoldsForItsOwnDataset)
{
    UseLayer(L_PLATFORMS);
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    // NOAREA's complex table has no areacode column: its query leaves the
    // column out.
    Set(kKey + "\\DATASET", "NOAREA");
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"10-1", "10-2"}));
    EXPECT_TRUE(Messages().empty());
    auto* without = Item<CKvDbPlatformItem>("10-1");
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->GetAreaCode(), "NO"); // never set
    Set(kKey + "\\DATASET", kDataset);
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    auto* platform = Item<CKvDbPlatformItem>("11-1");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->GetAreaCode(), "17709");
}

// Another service's complex table of the same name lacks the column: the
// probe of the first logon does not answer for it.
TEST_F(FacilitySets, TheAreaCodeProbeHoldsForItsOwnLogon)
{
    UseLayer(L_PLATFORMS);
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    const std::string g = "TAMBRIN." + kDataset;
    ASSERT_NO_FATAL_FAILURE(tambrintest::MakeService(
        "SECOND", kDataset, {"areas", "operators", "platforms"},
        {"drop table " + g + "_PLAT_MAS",
         "create table " + g + "_PLAT_MAS (COM_ID_NUM NUMBER, AREA_ABBR VARCHAR2(2), BLOCK_NUM NUMBER, "
                               "BLOCK_EXT VARCHAR2(1), DIZI_CODE NUMBER, DIST_2_SH NUMBER, ABANDON_FL VARCHAR2(1), "
                               "DRILL_FLAG VARCHAR2(1), HELIPORT_F VARCHAR2(1), PROD_FG VARCHAR2(1), OIL_PFG VARCHAR2(1))",
         "insert into " + g + "_PLAT_MAS (com_id_num, area_abbr, block_num, dizi_code) values (20, 'EI', 330, 100)",
         "insert into " + g + "_PLAT_STR (com_id_num, struc_num, struc_name) values (20, 1, 'A')",
         "insert into " + g + "_PLAT_LOC (com_id_num, struc_num, lat, lon) values (20, 1, 29.03, -91.02)",
         "insert into " + g + "_OPERATORS (code, operator) values (100, 'OPER A')",
         "insert into " + g + "_CONNAM2 values ('17709', 'EUGENE ISLAND', 'EI', 3)"}));
    CKvDbInfo second("TAMBRIN", "tambrin", "SECOND");
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"20-1"}));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(FacilitySets, PlatformsOfAnIdSetAndCancel)
{
    UseLayer(L_PLATFORMS);
    LongList("COMPLEX", "mas.com_id_num", {"11"});
    ASSERT_TRUE(RunSet<CKvDbPlatformSet>());
    EXPECT_TRUE(Logged(" WHERE mas.com_id_num IN  (SELECT refnum  FROM TAMBRIN.tam2000_rpt_refnums WHERE report_id = "
                       "'PF'  AND machine_id = '" +
                       m_machine + "') AND (mas.com_id_num = str.com_id_num)"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"11-1"});
    m_settings.Delete(kKey + "\\USED_FIELDS");
    m_progress.cancelAfter = 2;
    EXPECT_FALSE(RunSet<CKvDbPlatformSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"10-2"});
}

TEST_F(FacilitySets, PlansOnTheirBottomBlocks)
{
    UseLayer(L_PLANS);
    ASSERT_TRUE(RunSet<CKvDbPlanSet>());
    EXPECT_TRUE(Logged(" SELECT distinct areacode FROM TAMBRIN.GULF_MEXICO_LBI lbi, TAMBRIN.GULF_MEXICO_LBV lbv WHERE "
                       "(lon BETWEEN -91.500278 AND -90.499722) AND (lat BETWEEN 28.499722 AND 29.500278) AND "
                       "(lbi.refnum = lbv.refnum)"));
    EXPECT_TRUE(Logged("SELECT distinct nvl(phdr.PLAN_CONTROL_CODE\t\t,' '),                nvl(phdr.PLAN_TYPE_CODE, "
                       "' '),                nvl(OPERATOR_CODE          , -1),                "
                       "nvl(to_char(RECEIVED_DATE\t,'mm/dd/yyyy'),' '), pblocks.surf_lease_number, "
                       "pblocks.bott_lease_number,  pblocks.bott_area_code, pblocks.bott_block, "
                       "nvl(pblocks.bott_block_ext, ' '),  nvl(phdr.PLAN_CONTROL_NUMBER, -1) FROM "
                       "TAMBRIN.GULF_MEXICO_PLANS_HDR phdr, TAMBRIN.GULF_MEXICO_PLANS_BLOCKS pblocks where (rownum != "
                       "0)  AND pblocks.bott_area_code IN ('17709')AND (phdr.PLAN_CONTROL_CODE||"
                       "phdr.PLAN_CONTROL_NUMBER) = (pblocks.PLAN_CONTROL_CODE||pblocks.PLAN_CONTROL_NUMBER)"));
    // The plan's two bottom blocks give two rows of one id; the store keeps one.
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"N1234"});
    auto* plan = Item<CKvDbPlanItem>("N1234");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetPlanCode(), "N");
    EXPECT_EQ(plan->GetPlanCtrlNum(), "1234");
    EXPECT_EQ(plan->GetPlanType(), "DOCD");
    EXPECT_EQ(plan->GetOperator(), "100");
    EXPECT_EQ(plan->GetReceivedDate(), "03/01/2019");
    EXPECT_EQ(plan->GetBottLease(), "G01001");
    EXPECT_EQ(plan->GetBottArea(), "17709");
    EXPECT_EQ(plan->GetBottExt(), " ");
    EXPECT_EQ(plan->GetPointsList().size(), 5u);
    // each site with its cancel date, by name: the sites' statement has no order
    const std::vector<std::string> names = plan->GetVecSiteNames(), cancelled = plan->GetVecSiteCancelDate();
    ASSERT_EQ(names.size(), cancelled.size());
    std::map<std::string, std::string> sites;
    for (std::size_t i = 0; i < names.size(); ++i)
        sites[names[i]] = cancelled[i];
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(sites, (std::map<std::string, std::string>{{"A", " "}, {"B", "04/05/2019"}}));
    EXPECT_TRUE(Logged("WHERE (plan_control_code = 'N')  AND (plan_control_number = 1234)"));
}

TEST_F(FacilitySets, PlansWithoutTheWindowKeepTheirOwnBlocks)
{
    UseLayer(L_PLANS);
    Set(kKey + "\\QUERY_FILTER", false);
    ASSERT_TRUE(RunSet<CKvDbPlanSet>());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"N1234", "S77"}));
    auto* plan = Item<CKvDbPlanItem>("S77");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetBottArea(), "17700");
    EXPECT_EQ(plan->GetBottBlock(), "10");
    EXPECT_EQ(plan->GetPointsList().size(), 5u);
    EXPECT_FALSE(Logged("bott_area_code IN"));
}

TEST_F(FacilitySets, PlansOfAnIdSet)
{
    UseLayer(L_PLANS);
    LongList("PLAN_TYPE", "phdr.PLAN_TYPE_CODE", {"DOCD"});
    ASSERT_TRUE(RunSet<CKvDbPlanSet>());
    EXPECT_TRUE(Logged(" WHERE (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER) IN  (SELECT refnum  FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'WP'  AND machine_id = '" +
                       m_machine + "') AND pblocks.bott_area_code IN ('17709')AND"));
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"N1234"});
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(FacilitySets, MissingTablesAreFailedQueries)
{
    Set(kKey + "\\DATASET", "SECOND");
    UseLayer(L_PIPELINES);
    EXPECT_FALSE(RunSet<CKvDbPipeSet>());
    EXPECT_TRUE(m_failed);
    UseLayer(L_PLANS);
    EXPECT_FALSE(RunSet<CKvDbPlanSet>());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

} // namespace
} // namespace dbtest
