// The prospect data set on the fixture database: the SQL for a window and
// for a qualified user set, one item per prospect (two of one name stay
// two), the block outline of a prospect without points, a missing table
// and Cancel.
#include "kvdb_env.h"

#include "KvDbProspectItem.h"
#include "KvDbProspectSet.h"

namespace dbtest
{
namespace
{

const std::string kColumns =
    "SELECT distinct PRSP.refnum, PBLK.areacode, block_number||block_ext, prospect_name, operator_code, field_name, "
    "water_depth, nvl(to_char(discovery_date,'mm/dd/yyyy'),' '), production_year, projected_prod_year, "
    "production_type,nvl(to_char(entry_date,'mm/dd/yyyy'),' '), nvl(to_char(revision_date,'mm/dd/yyyy'),' '), "
    "last_rev_by, status, operator FROM TAMBRIN.GULF_MEXICO_PROSPECT_HDR PRSP, "
    "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK";

class ProspectSet : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_PROSPECTS);
    }
    bool Run() { return RunSet<CKvDbProspectSet>(); }
};

TEST_F(ProspectSet, ProspectsOfOneNameStayApart)
{
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged(kColumns + ", TAMBRIN.GULF_MEXICO_PROSPECT_BND_PTS PTS  WHERE rownum != 0  and  PRSP.refnum = "
                                  "PBLK.refnum   AND PRSP.refnum = PTS.refnum AND ((lon BETWEEN -91.500278 AND "
                                  "-90.499722) AND (lat BETWEEN 28.499722 AND 29.500278))  AND (PRSP.refnum = "
                                  "PBLK.refnum) ORDER BY PRSP.refnum"))
        << LogText();
    // SMALL FRY has no point in the window.
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"BIG FISH-1", "BIG FISH-2"}));
    auto* first = Item<CKvDbProspectItem>("BIG FISH-1");
    ASSERT_NE(first, nullptr);
    // Filled from the prospect's last row (block 331).
    EXPECT_EQ(first->GetWD(), 110);
    EXPECT_EQ(first->GetRefNum(), 1);
    EXPECT_EQ(first->GetAreacode(), "17709");
    EXPECT_EQ(first->GetProspectName(), "BIG FISH");
    EXPECT_EQ(first->GetFieldName(), "EI330");
    EXPECT_EQ(first->GetDiscoveryDate(), "02/03/2001");
    EXPECT_EQ(first->GetProductionYear(), "2003");
    EXPECT_EQ(first->GetProjectProdYear(), "2004");
    EXPECT_EQ(first->GetProductionType(), "OIL");
    EXPECT_EQ(first->GetStatus(), "A");
    EXPECT_EQ(first->GetOperator(), "OPER A");
    ASSERT_EQ(first->GetPointsList().size(), 3u);
    EXPECT_FALSE(first->GetPointsList()[1].GetDown()); // "I"
    EXPECT_TRUE(first->GetPointsList()[2].GetDown());
    auto* second = Item<CKvDbProspectItem>("BIG FISH-2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetWD(), 120);
    EXPECT_DOUBLE_EQ(second->GetPointsList()[0].GetX(), 29.11);
    // Query, two groups, seven to ten (three rows).
    EXPECT_EQ(m_progress.steps, 10);
}

TEST_F(ProspectSet, WithoutTheWindowAProspectWithoutPointsTakesItsBlock)
{
    Set(kKey + "\\QUERY_FILTER", false);
    ASSERT_TRUE(Run());
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"BIG FISH-1", "BIG FISH-2", "SMALL FRY-3"}));
    EXPECT_TRUE(Logged("select  lbv.REFNUM,  LAT, LON, PTYPE FROM TAMBRIN.GULF_MEXICO_LBV lbv,TAMBRIN.GULF_MEXICO_LBI "
                       "lbi where lbv.refnum = lbi.refnum and AREACODE = '17709' and LBNUM||LBEXT = '330' ORDER BY "
                       "PTNUM"));
    auto* small = Item<CKvDbProspectItem>("SMALL FRY-3");
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->GetPointsList().size(), 5u);
    EXPECT_FALSE(small->GetPointsList()[0].GetDown());
    EXPECT_DOUBLE_EQ(small->GetPointsList()[2].GetX(), 29.05);
}

TEST_F(ProspectSet, AQualifiedUserSetReadsItsIdRows)
{
    std::vector<std::string> names = {"BIG FISH", "SMALL FRY"};
    for (int k = 0; k < 10; ++k)
        names.push_back("NONE " + std::to_string(k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"PROSPECT_NAME"});
    Set(kKey + "\\PROSPECT_NAME\\CONTROL_TYPE", 1);
    Set(kKey + "\\PROSPECT_NAME\\COLUMN_NAME", "prospect_name");
    Set(kKey + "\\PROSPECT_NAME", names);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged(kColumns +
                       "  WHERE ROWIDTOCHAR(PRSP.ROWID) IN  (SELECT refnum  FROM "
                       "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'WR'  AND machine_id = '" +
                       m_machine + "') AND (PRSP.refnum = PBLK.refnum) ORDER BY PRSP.refnum"));
    // The id set kept the window: SMALL FRY has no point in it.
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"BIG FISH-1", "BIG FISH-2"}));
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(ProspectSet, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(ProspectSet, CancelAfterTheFirstProspect)
{
    m_progress.cancelAfter = 2;
    EXPECT_FALSE(Run());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"BIG FISH-1"});
}

} // namespace
} // namespace dbtest
