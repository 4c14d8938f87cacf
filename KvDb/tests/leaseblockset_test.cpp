// The lease-block data set on the fixture database: the SQL for a window,
// a small map and a qualified user set, the blocks with their keys and
// outlines, the bounds cache, a missing table, and a query that Cancel does
// not stop.
#include "kvdb_env.h"

#include "KvDbBuff.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbLeaseBlockSet.h"

namespace dbtest
{
namespace
{

const std::string kVertexQuery = "select  REFNUM,  LAT, LON, PTYPE FROM TAMBRIN.GULF_MEXICO_LBV lbv";

class LeaseBlockSet : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_LEASE_BLOCKS);
    }
    bool Run() { return RunSet<CKvDbLeaseBlockSet>(); }
    std::vector<bool> Pens(const std::string& id) const
    {
        std::vector<bool> pens;
        if (auto* block = Item<CKvDbLeaseBlockItem>(id))
            for (const CKvDispPoint& p : block->GetPointsList())
                pens.push_back(p.GetDown());
        return pens;
    }
};

TEST_F(LeaseBlockSet, AWindowSelectsTheBlocksWithAVertexInIt)
{
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements("SELECT unique areacode"),
              std::vector<std::string>{
                  "SELECT unique areacode, lbnum, nvl(lbext,' '), refnum FROM TAMBRIN.GULF_MEXICO_LBI where rownum "
                  "!= 0  AND refnum IN (SELECT distinct refnum from TAMBRIN.GULF_MEXICO_LBV WHERE lat BETWEEN "
                  "28.499722 AND 29.500278 AND lon BETWEEN -91.500278 AND -90.499722) ORDER BY refnum"});
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"17709#330# ", "17709#331# ", "17709#332#A", "17709#333# "}));
    auto* block = Item<CKvDbLeaseBlockItem>("17709#332#A");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetAreaCode(), "17709");
    EXPECT_EQ(block->GetBlocknum(), "332");
    EXPECT_EQ(block->GetExt(), "A");
    // "u", "U" and "i" lift the pen, "d" draws.
    EXPECT_EQ(Pens("17709#331# "), (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(Pens("17709#332#A"), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(Statements(kVertexQuery).size(), 4u);
    EXPECT_TRUE(Logged(kVertexQuery + " where REFNUM = '1003' ORDER BY PTNUM"));
    // One step before the query, four rows, six to ten.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(LeaseBlockSet, ASmallMapWidensItsWindow)
{
    struct Case {
        double latMin, latMax, lonMin, lonMax;
        const char* window;
    };
    const Case cases[] = {
        {29.0, 29.03, -92.0, -91.0, "lat BETWEEN 28.749722 AND 29.280278 AND lon BETWEEN -92.000278 AND -90.999722"},
        {28.0, 29.0, -91.02, -91.0, "lat BETWEEN 27.999722 AND 29.000278 AND lon BETWEEN -91.270278 AND -90.749722"},
        {29.0, 29.01, -91.02, -91.0, "lat BETWEEN 28.749722 AND 29.260278 AND lon BETWEEN -91.270278 AND -90.749722"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        m_bounds.SetLatMin(c.latMin);
        m_bounds.SetLatMax(c.latMax);
        m_bounds.SetLonMin(c.lonMin);
        m_bounds.SetLonMax(c.lonMax);
        ASSERT_TRUE(Run());
        EXPECT_TRUE(Logged(c.window));
    }
}

TEST_F(LeaseBlockSet, OutlinesComeFromTheBoundsCacheTheSecondTime)
{
    CKvDbBuff::ClearDataBuff();
    CKvSettings global;
    m_global = &global;
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements(kVertexQuery).size(), 4u);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements(kVertexQuery).size(), 4u);
    EXPECT_EQ(ItemIds().size(), 4u);
    EXPECT_EQ(Pens("17709#331# "), (std::vector<bool>{false, true, true, false, true}));
    CKvDbBuff::ClearDataBuff();
}

TEST_F(LeaseBlockSet, AQualifiedUserSetReadsItsIdRows)
{
    std::vector<std::string> blocks = {"330", "332"};
    for (int k = 0; k < 10; ++k)
        blocks.push_back(std::to_string(9000 + k));
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"BLOCK"});
    Set(kKey + "\\BLOCK\\CONTROL_TYPE", 1);
    Set(kKey + "\\BLOCK\\COLUMN_NAME", "lbnum");
    Set(kKey + "\\BLOCK", blocks);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged("SELECT unique areacode, lbnum, nvl(lbext,' '), refnum FROM TAMBRIN.GULF_MEXICO_LBI WHERE "
                       "refnum IN  (SELECT refnum  FROM TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'LB'  AND "
                       "machine_id = '" +
                       m_machine + "') ORDER BY refnum"));
    EXPECT_EQ(ItemIds(), (std::vector<std::string>{"17709#330# ", "17709#332#A"}));
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(LeaseBlockSet, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(LeaseBlockSet, CancelDoesNotStopTheQuery)
{
    m_progress.cancelAfter = 0;
    EXPECT_TRUE(Run());
    EXPECT_EQ(ItemIds().size(), 4u);
}

} // namespace
} // namespace dbtest
