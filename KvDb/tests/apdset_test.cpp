// The permit data set on the fixture database: the SQL for a window and for
// a qualified user set, the items with their area names, a missing table,
// Cancel.
#include "kvdb_env.h"

#include "KvDbAPDItem.h"
#include "KvDbAPDSet.h"
#include "KvDbLayerData.h"

namespace dbtest
{
namespace
{

class APDSet : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_APDS);
    }
    bool Run()
    {
        m_store.DeleteUSet(1, 0);
        CKvDbAPDSet set(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
        const bool done = set.DoQueryUSet(1, 0);
        m_failed = set.GetQueryFailed();
        m_items = ReadBack(m_store, 1, 0);
        return done;
    }
    // A user set of well ids, enough of them to go through the temporary id table.
    void IdSet()
    {
        std::vector<std::string> ids = {"177090007000", "177000009000"};
        for (int k = 0; k < 10; ++k)
            ids.push_back("99999999990" + std::to_string(k));
        ListCriterion("WELL_ID", "well_id", ids);
    }
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto& item : m_items)
            ids.push_back(item->GetItemID());
        return ids;
    }

    CKvDbLayerData m_store{L_APDS};
    std::vector<std::unique_ptr<CKvDataItem>> m_items;
    bool m_failed = false;
};

TEST_F(APDSet, AWindowSelectsThePermitsDrilledFromIt)
{
    m_bounds.SetLatMin(28);
    m_bounds.SetLatMax(29.3);
    m_bounds.SetLonMin(-91);
    m_bounds.SetLonMax(-90);
    // A window from -91.000278 to -89.999722 and 27.999722 to 29.300278.
    m_bounds.SetLonMin(-91.0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(Statements("SELECT well_id"),
              std::vector<std::string>{
                  "SELECT well_id, company_code, to_char(apd_received_date), to_char(apd_approved_date), "
                  "well_name_suffix, surf_lat, surf_long,  bott_area, bott_block, bott_bext, well_name,  surf_area, "
                  "surf_block, surf_bext, bott_lease  FROM TAMBRIN.GULF_MEXICO_WELL_APD wapd  where rownum != 0  "
                  "AND (surf_long between -91.000278 AND -89.999722) AND (surf_lat between 27.999722 AND 29.300278) "
                  "ORDER BY well_id"});
    // 177090007000 lies at -91.05, west of the window.
    EXPECT_EQ(Ids(), std::vector<std::string>{"177090008000"});
}

TEST_F(APDSet, PermitsCarryTheirDatesPointAndAreaNames)
{
    ASSERT_TRUE(Run());
    ASSERT_EQ(Ids(), (std::vector<std::string>{"177090007000", "177090008000"}));
    const auto* permit = dynamic_cast<const CKvDbAPDItem*>(m_items[0].get());
    ASSERT_NE(permit, nullptr);
    EXPECT_EQ(permit->GetWellID(), "177090007000");
    EXPECT_EQ(permit->GetCompanyCode(), "100");
    EXPECT_EQ(permit->GetReceivedDate(), "02-JAN-19");
    EXPECT_EQ(permit->GetApprovedDate(), "20-JAN-19");
    EXPECT_EQ(permit->GetWellName(), "A001");
    EXPECT_EQ(permit->GetWellNameSuffix(), "ST");
    EXPECT_EQ(permit->GetBottArea(), "EI");
    EXPECT_EQ(permit->GetBottBlock(), "330");
    EXPECT_EQ(permit->GetSurfArea(), "EI");
    EXPECT_EQ(permit->GetSurfExt(), "A");
    EXPECT_EQ(permit->GetBottLease(), "G01234");
    auto* line = const_cast<CKvDbAPDItem*>(permit);
    ASSERT_EQ(line->GetPointsList().size(), 1u);
    EXPECT_DOUBLE_EQ(line->GetPointsList()[0].GetX(), 29.05);
    EXPECT_DOUBLE_EQ(line->GetPointsList()[0].GetY(), -91.05);
    // Query, two rows, eight fill-up steps.
    EXPECT_EQ(m_progress.steps, 11);
}

TEST_F(APDSet, AnIdSetIsReadFromThisSessionsTemporaryRows)
{
    IdSet();
    ASSERT_TRUE(Run());
    const auto main = Statements("SELECT well_id, company_code");
    ASSERT_EQ(main.size(), 1u);
    EXPECT_NE(main[0].find(" FROM TAMBRIN.GULF_MEXICO_WELL_APD WHERE well_id IN  (SELECT refnum  FROM "
                           "TAMBRIN.tam2000_rpt_refnums WHERE report_id = 'WA'  AND machine_id = '" +
                           m_machine + "') ORDER BY well_id"),
              std::string::npos)
        << main[0];
    EXPECT_EQ(Ids(), std::vector<std::string>{"177090007000"});
    EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
}

TEST_F(APDSet, AMissingTableIsAFailedQuery)
{
    Set(kKey + "\\DATASET", "SECOND");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("The layer APDs could not be loaded completely."), std::string::npos) << Messages()[0];
}

TEST_F(APDSet, AUserSetWithoutDatasetSaysSo)
{
    m_settings.Delete(kKey + "\\DATASET");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    EXPECT_TRUE(Statements("SELECT well_id").empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("No dataset is set for the user set."), std::string::npos);
}

TEST_F(APDSet, CancelAfterTheFirstPermitKeepsIt)
{
    for (const bool idSet : {false, true}) {
        SCOPED_TRACE(idSet ? "id set" : "window");
        if (idSet)
            IdSet();
        m_progress.cancelAfter = m_progress.polls + 2; // the two status lines, then the first item's poll
        EXPECT_FALSE(Run());
        EXPECT_EQ(Ids().size(), 1u);
        EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
    }
}

} // namespace
} // namespace dbtest
