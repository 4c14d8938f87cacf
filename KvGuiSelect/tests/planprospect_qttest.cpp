// The plan and prospect selection dialogs: their templates, the tables
// their criteria list from, round trips, the plans' recent received date
// and the date formats.
#include "KvDateText.h"
#include "KvDbDatasetSet.h"
#include "KvGuiPlansSelectDialog.h"
#include "KvGuiPrspSelectDialog.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "kvcontrols.h"
#include "criteria_support.h"

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using crittest::ChooseEntry;
using seltest::Choose;
using seltest::PREFIX;
using Pl = CKvGuiPlansSelectDialog;
using Pr = CKvGuiPrspSelectDialog;

const std::string kP = std::string(PREFIX) + "\\";

class PlanProspect : public crittest::CriteriaDb
{
protected:
    template <class D> std::string TableOf(const D& dlg, std::size_t row) const
    {
        return dlg.GetSuperCtrls().at(row)->GetTableName();
    }
};

TEST_F(PlanProspect, TemplatesHoldEveryAddressedControlApart)
{
    EXPECT_TRUE(crittest::RepeatedIds(Pl::Resource()).empty());
    EXPECT_TRUE(crittest::RepeatedIds(Pr::Resource()).empty());
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone);
        QWidget host;
        host.resize(900, 700);
        if (!standAlone)
            host.show();
        auto plans = Show<Pl>(standAlone, standAlone ? nullptr : &host);
        ExpectLaidOut(*plans, {Pl::IDC_ABE_LABEL, Pl::IDC_AREA, Pl::IDC_BLOCK, Pl::IDC_LEASE_LIST, Pl::IDC_OPCODE,
                               Pl::IDC_OPERATOR_REJECT, Pl::IDC_NUMBER_SELECT, Pl::IDC_TYPE_LABEL,
                               Pl::IDC_RECEIVED_TO, Pl::IDC_RECEIVED_REJECT, Pl::IDC_DATE_FORMAT});
        EXPECT_EQ(plans->GetSuperCtrls().size(), 8u);
        EXPECT_EQ(plans->V_GetDialogIDD(), 1016);
        EXPECT_EQ(plans->GetWinTitle(), "Detail Selection - Exploration and Development Plans");
        EXPECT_EQ(plans->windowTitle(), "Plans Selection Dialog");
        auto prospects = Show<Pr>(standAlone, standAlone ? nullptr : &host);
        ExpectLaidOut(*prospects, {Pr::IDC_ABE_LABEL, Pr::IDC_AREA, Pr::IDC_NAME, Pr::IDC_LEASE_REJECT,
                                   Pr::IDC_DEPTH_MAX_SPIN, Pr::IDC_OPERATOR_LIST, Pr::IDC_FIELD, Pr::IDC_DISC_TO,
                                   Pr::IDC_STATUS_LABEL, Pr::IDC_STATUS, Pr::IDC_STATUS_LIST, Pr::IDC_STATUS_REJECT,
                                   Pr::IDC_DATE_FORMAT});
        EXPECT_EQ(prospects->GetSuperCtrls().size(), 8u);
        EXPECT_EQ(prospects->V_GetDialogIDD(), 1017);
        EXPECT_EQ(prospects->GetWinTitle(), "Detail Selection - Prospects");
        EXPECT_EQ(prospects->windowTitle(), "Prospect Selection Dialog");
    }
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(PlanProspect, PlanCriteriaListFromThePlanTables)
{
    auto dlg = Show<Pl>();
    EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_PLANS_HDR");
    EXPECT_EQ(dlg->GetMainColumnName(), "(PLAN_CONTROL_CODE || PLAN_CONTROL_NUMBER)");
    EXPECT_EQ(TableOf(*dlg, 1), "TAMBRIN.GULF_MEXICO_PLANS_BLOCKS");
    EXPECT_EQ(TableOf(*dlg, 3), "TAMBRIN.GULF_MEXICO_OPERATORS");
    EXPECT_EQ(TableOf(*dlg, 7), "TAMBRIN.GULF_MEXICO_WELL_APD");
    crittest::ExpectListsInCorpus(*dlg);
    // surface and bottom leases, each once
    DropDown(*dlg, Pl::IDC_LEASE);
    EXPECT_EQ(Entries(*dlg, Pl::IDC_LEASE), (std::vector<std::string>{"G100", "G12", "G9"}));
    // the operators whose code stands in a plan header
    DropDown(*dlg, Pl::IDC_OPERATOR);
    EXPECT_EQ(Entries(*dlg, Pl::IDC_OPERATOR), (std::vector<std::string>{"GULF ONE INC", "GULF TWO INC"}));
    DropDown(*dlg, Pl::IDC_NUMBER);
    EXPECT_EQ(Entries(*dlg, Pl::IDC_NUMBER), (std::vector<std::string>{"1234", "77"}));
    // an area of a surface or a bottom location; its blocks of both
    Choose(*dlg, Pl::IDC_AREA, " -AREA CODE-");
    EXPECT_EQ(Entries(*dlg, Pl::IDC_AREA), (std::vector<std::string>{" -AREA NAME-", " -MMS CODE-", "17707", "17708"}));
    Choose(*dlg, Pl::IDC_AREA, "17708");
    EXPECT_EQ(Entries(*dlg, Pl::IDC_BLOCK), std::vector<std::string>{"200"});
    dlg->V_SetDataset("OTHER");
    EXPECT_EQ(dlg->GetMainTableName(), "NO_OWNER.OTHER_PLANS_HDR");
    EXPECT_EQ(TableOf(*dlg, 2), "TAMBRIN.GULF_MEXICO_PLANS_HDR");
}

TEST_F(PlanProspect, ProspectCriteriaListFromTheirTablesWithAliases)
{
    auto dlg = Show<Pr>();
    EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_PROSPECT_HDR PRSP, TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK");
    EXPECT_EQ(dlg->GetMainColumnName(), "ROWIDTOCHAR(PRSP.ROWID)");
    EXPECT_EQ(TableOf(*dlg, 1), "TAMBRIN.GULF_MEXICO_PROSPECT_HDR PRSP");
    EXPECT_EQ(TableOf(*dlg, 2), "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK");
    crittest::ExpectListsInCorpus(*dlg);
    DropDown(*dlg, Pr::IDC_NAME);
    EXPECT_EQ(Entries(*dlg, Pr::IDC_NAME), (std::vector<std::string>{"ALPHA", "BETA"}));
    DropDown(*dlg, Pr::IDC_LEASE);
    EXPECT_EQ(Entries(*dlg, Pr::IDC_LEASE), (std::vector<std::string>{"G9", "G100"}));
    // the MMS codes of the areas that hold prospects
    EXPECT_EQ(Entries(*dlg, Pr::IDC_AREA), (std::vector<std::string>{" -AREA CODE-", " -AREA NAME-", "EI", "SM"}));
    // the operators of GULF_MEXICO whatever the data set
    CreateDataset("OTHER", {"prospects"});
    CKvDbDatasetSet::Clear();
    settings.SetString(kP + "DATASET", "OTHER");
    auto other = Show<Pr>();
    auto* op = dynamic_cast<CKvGuiSelectOperatorCodeCtrl*>(other->GetSuperCtrls().at(4));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->GetOperatorDataset(), "TAMBRIN.GULF_MEXICO");
    EXPECT_EQ(op->GetOperatorTable(), "TAMBRIN.GULF_MEXICO_OPERATORS");
    EXPECT_EQ(other->GetMainTableName(), "TAMBRIN.OTHER_PROSPECT_HDR PRSP, TAMBRIN.OTHER_PROSPECT_BLOCKS PBLK");
    dlg->V_SetDataset("GULF_MEXICO");
    EXPECT_EQ(dlg->GetBlocksTable(), "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK");
}

TEST_F(PlanProspect, EveryDialogRoundTrips)
{
    crittest::RoundTrip(*this, [this] { return std::unique_ptr<CKvGuiSelectDlg>(new Pl(&settings, PREFIX, nullptr, true)); });
    settings.DeleteAll();
    settings.SetString(kP + "DATASET", "GULF_MEXICO");
    crittest::RoundTrip(*this, [this] { return std::unique_ptr<CKvGuiSelectDlg>(new Pr(&settings, PREFIX, nullptr, true)); });
}

TEST_F(PlanProspect, NewPlanSetStartsAtLastWeeksMonday)
{
    kvdate::Date monday;
    ASSERT_TRUE(kvdate::RecentDefaultDate(monday));
    {
        auto dlg = Show<Pl>();
        auto* from = dlg->Item<kvui::KvDatePicker>(Pl::IDC_RECEIVED_FROM);
        EXPECT_EQ(from->GetDate(), QDate(monday.year, monday.month, monday.day));
        EXPECT_FALSE(dlg->Item<kvui::KvDatePicker>(Pl::IDC_RECEIVED_TO)->HasDate());
        EXPECT_TRUE(dlg->IsDlgButtonChecked(Pl::IDC_RECEIVED_SELECT));
        // another format shows the pickers in it at once
        ChooseEntry(*dlg, Pl::IDC_DATE_FORMAT, "yyyy Mon dd");
        EXPECT_EQ(from->Format(), "yyyy MMM dd");
        EXPECT_EQ(from->GetDate(), QDate(monday.year, monday.month, monday.day));
        dlg->SendCommand(kvui::IDOK);
    }
    std::string minimum;
    settings.GetString(kP + "RECEIVED_DATE\\MINIMUM", minimum);
    EXPECT_EQ(minimum, kvdate::FormatDateText(monday, "yyyy MMM dd"));
    auto dlg = Show<Pr>();
    ChooseEntry(*dlg, Pr::IDC_DATE_FORMAT, "dd-MM-yyyy");
    EXPECT_EQ(dlg->Item<kvui::KvDatePicker>(Pr::IDC_DISC_FROM)->Format(), "dd-MM-yyyy");
}

} // namespace
