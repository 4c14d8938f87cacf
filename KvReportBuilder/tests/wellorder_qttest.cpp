// The drilling report of a query in the order the ZV search's order
// dialog chose: the custom area order through tam2000_wkscout_sort.
#include "reportbuilder_support.h"

#include "KvOrderDlg.h"
#include "KvSettings.h"
#include "KvWellReportBuilder.h"
#include "kvtestapp.h"

namespace {

class WellOrder : public rbtest::ReportDb
{
protected:
    WellOrder()
        : ReportDb(20, 40)
    {
    }
};

} // namespace

TEST_F(WellOrder, TheOrderDialogChoosesTheCustomAreaOrder)
{
    UseDataset(L_WELLS, "GULF_MEXICO", "Drilling Report");
    CKvGenericReportBuilder::S_SetServerName("reports.test:8890");
    kvui::TestApplication();
    COrderDlg dialog;
    ASSERT_TRUE(dialog.GetbCustom());
    CKvWellReportBuilder builder(L_WELLS);
    builder.SetOrderDlg(&dialog);
    EXPECT_TRUE(builder.V_RunReport("TAMBRIN.GULF_MEXICO_WELL_HDR where 1 = 1"));
    ASSERT_EQ(recorder.formatted.size(), 1u);
    const std::string params = recorder.formatted[0].params;
    EXPECT_NE(params.find(")  ORDER BY TAMBRIN.tam2000_wkscout_sort(TAMBRIN.GULF_MEXICO_CONNAM2.AREANAME),"
                          "TAMBRIN.GULF_MEXICO_well_offshore.BOTT_BLOCK, operator, "
                          "TAMBRIN.GULF_MEXICO_well_hdr.well_id \""),
              std::string::npos)
        << params;
    // the order is Oracle SQL behind the report's select
    const std::string order = params.substr(params.find(" ORDER BY "));
    const std::string sql = "select well_id from t where 1 = 0" + order.substr(0, order.size() - 1);
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle(sql, error)) << error;
}
