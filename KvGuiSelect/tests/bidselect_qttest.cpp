// The bid selection dialog: its template, its two tables, a round trip, the
// report formats with fewer criteria and the date format.
#include "KvGuiBidSelectDlg.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "criteria_support.h"

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using crittest::ChooseEntry;
using crittest::Pick;
using seltest::Choose;
using seltest::PREFIX;
using B = CKvGuiBidSelectDlg;

const std::string kP = std::string(PREFIX) + "\\";

class BidSelect : public crittest::CriteriaDb
{
protected:
    std::unique_ptr<B> Open(bool standAlone = true, QWidget* host = nullptr) { return Show<B>(standAlone, host); }
};

TEST_F(BidSelect, TemplateHoldsEveryAddressedControlApart)
{
    EXPECT_TRUE(crittest::RepeatedIds(B::Resource()).empty());
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone);
        QWidget host;
        host.resize(900, 700);
        if (!standAlone)
            host.show();
        auto dlg = Open(standAlone, standAlone ? nullptr : &host);
        ExpectLaidOut(*dlg, {CKvGuiSelectDlg::IDC_TITLE, B::IDC_ABE_LABEL, B::IDC_AREA, B::IDC_BLOCK, B::IDC_OCS,
                             B::IDC_SALE_REJECT, B::IDC_SDATE_TO, B::IDC_GROUP_LIST, B::IDC_ACRE_MAX_SPIN,
                             B::IDC_ACRE_REJECT, B::IDC_DATE_FORMAT, CKvGuiSelectDlg::IDC_WILDCARD_NOTE,
                             B::IDC_TOP_BIDDERS, B::IDC_SUBTITLE, kvui::IDOK, CKvGuiSelectDlg::IDC_CLEAR});
        EXPECT_EQ(dlg->GetSuperCtrls().size(), 9u);
        EXPECT_EQ(dlg->V_GetDialogIDD(), 13509);
        EXPECT_EQ(dlg->GetWinTitle(), "Detail Selection - Bids");
        EXPECT_EQ(dlg->windowTitle(), "Bids Selection Dialog");
        EXPECT_EQ(dlg->GetDlgItemText(CKvGuiSelectDlg::IDC_TITLE), "Bid Selects");
        EXPECT_EQ(dlg->GetDlgItemText(CKvGuiSelectDlg::IDC_WILDCARD_NOTE), "Use asterisk'*' for the wildcard");
        EXPECT_FALSE(dlg->GetDlgItem(B::IDC_TOP_BIDDERS)->isVisible());
        EXPECT_FALSE(dlg->GetDlgItem(B::IDC_SUBTITLE)->isVisible());
    }
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(BidSelect, CriteriaListFromTheBidTables)
{
    auto dlg = Open();
    EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_BHI");
    EXPECT_EQ(dlg->GetBidTable(), "TAMBRIN.GULF_MEXICO_BHV");
    EXPECT_EQ(dlg->GetMainColumnName(), "LENUM");
    const std::vector<std::string> tables = {"", "TAMBRIN.GULF_MEXICO_BHI", "TAMBRIN.GULF_MEXICO_BHI",
                                             "TAMBRIN.GULF_MEXICO_BHI", "TAMBRIN.GULF_MEXICO_BHV",
                                             "TAMBRIN.GULF_MEXICO_BHV", "TAMBRIN.GULF_MEXICO_BHV",
                                             "TAMBRIN.GULF_MEXICO_BHV", "TAMBRIN.GULF_MEXICO_BHV"};
    for (std::size_t i = 1; i < tables.size(); ++i)
        EXPECT_EQ(dlg->GetSuperCtrls()[i]->GetTableName(), tables[i]) << i;
    crittest::ExpectListsInCorpus(*dlg);
    DropDown(*dlg, B::IDC_BIDDER);
    EXPECT_EQ(Entries(*dlg, B::IDC_BIDDER), (std::vector<std::string>{"ACME OFFSHORE", "BAYOU OIL"}));
    DropDown(*dlg, B::IDC_OCS);
    EXPECT_EQ(Entries(*dlg, B::IDC_OCS), (std::vector<std::string>{"G9", "G100"}));
    // the area list holds the areas of bids only
    Choose(*dlg, B::IDC_AREA, " -AREA CODE-");
    EXPECT_EQ(Entries(*dlg, B::IDC_AREA), (std::vector<std::string>{" -AREA NAME-", " -MMS CODE-", "17707", "17708"}));
    // another data set renames the dialog's tables, not the criteria's
    dlg->V_SetDataset("OTHER");
    EXPECT_EQ(dlg->GetMainTableName(), "NO_OWNER.OTHER_BHI");
    EXPECT_EQ(dlg->GetSuperCtrls()[4]->GetTableName(), "TAMBRIN.GULF_MEXICO_BHV");
    // no data set: no fallback
    settings.Delete(kP + "DATASET");
    B none(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(none.GetMainTableName(), none.GetOwnerName() + "._BHI");
}

TEST_F(BidSelect, SetAllOkReopenOkAndCancel)
{
    const std::string saved = crittest::RoundTrip(*this, [this] {
        return std::unique_ptr<CKvGuiSelectDlg>(new B(&settings, PREFIX, nullptr, true));
    });
    EXPECT_NE(saved.find("BIDDER\\COLUMN_NAME = \"OWNER\""), std::string::npos);
    EXPECT_NE(saved.find("AREA_NAME\\AREA_OPTION"), std::string::npos);
}

TEST_F(BidSelect, FewerCriteriaClearTheOthersUntilAListFormatReturns)
{
    QWidget host;
    host.show();
    auto dlg = Open(false, &host);
    Type(*dlg, B::IDC_BIDDER, "ACME OFFSHORE");
    Press(*dlg, B::IDC_BIDDER_REJECT);
    Type(*dlg, B::IDC_OCS, "G100");
    dlg->SetDlgItemText(B::IDC_PERCENT_MIN, "50");
    Pick(*dlg, B::IDC_SDATE_FROM, QDate(1996, 1, 1));
    dlg->V_SaveData();
    const std::string before = UserSet();
    dlg->UpdateSelDlg("List Report");
    EXPECT_EQ(UserSet(), before);

    dlg->UpdateSelDlg("High Bidder");
    std::vector<std::string> used;
    settings.GetVecString(kP + "USED_FIELDS", used);
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(dlg->V_IsAnyQualifierFilled());
    for (int id : {B::IDC_BIDDER, B::IDC_OCS, B::IDC_PERCENT_MIN, B::IDC_AREA, B::IDC_SDATE_FROM})
        EXPECT_FALSE(dlg->GetDlgItem(id)->isEnabled()) << id;
    for (int id : std::initializer_list<int>{B::IDC_SALE, B::IDC_SALE_LIST, B::IDC_SALE_SELECT, CKvGuiSelectDlg::IDC_TITLE})
        EXPECT_TRUE(dlg->GetDlgItem(id)->isEnabled()) << id;
    Type(*dlg, B::IDC_SALE, "146");
    // another such format keeps what the first put aside
    dlg->UpdateSelDlg("Bidder Summary");
    // the same format again does nothing, also when the sale name is set
    Type(*dlg, B::IDC_SALE, "178");
    dlg->UpdateSelDlg("Bidder Summary");
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_SALE), "178");

    dlg->UpdateSelDlg("Default Report");
    EXPECT_TRUE(dlg->GetDlgItem(B::IDC_BIDDER)->isEnabled());
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_BIDDER), "ACME OFFSHORE");
    EXPECT_TRUE(dlg->IsDlgButtonChecked(B::IDC_BIDDER_REJECT));
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_OCS), "G100");
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_PERCENT_MIN), "50");
    EXPECT_TRUE(dlg->Item<kvui::KvDatePicker>(B::IDC_SDATE_FROM)->HasDate());
    // the sale name set meanwhile stays
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_SALE), "178");
    dlg->V_SaveData();
    std::vector<std::string> sale;
    EXPECT_TRUE(settings.GetVecString(kP + "SALE_NAME", sale));
    EXPECT_EQ(sale, std::vector<std::string>{"178"});
    settings.GetVecString(kP + "USED_FIELDS", used);
    EXPECT_EQ(used, (std::vector<std::string>{"OCS_NUMBER", "SALE_DATE", "BIDDER", "BID_PERCENT", "SALE_NAME"}));

    // each dialog remembers its own format: a second one asked for the same
    // format as the first takes it
    auto second = Open(false, &host);
    dlg->UpdateSelDlg("High Bidder");
    second->UpdateSelDlg("High Bidder");
    EXPECT_FALSE(second->GetDlgItem(B::IDC_BIDDER)->isEnabled());
}

TEST_F(BidSelect, DateFormatRereadsTheSaleDates)
{
    {
        auto dlg = Open();
        ChooseEntry(*dlg, B::IDC_DATE_FORMAT, "dd Mon yyyy");
        Pick(*dlg, B::IDC_SDATE_FROM, QDate(2002, 2, 1));
        Pick(*dlg, B::IDC_SDATE_TO, QDate(2002, 2, 28));
        dlg->SendCommand(kvui::IDOK);
    }
    std::string minimum;
    settings.GetString(kP + "SALE_DATE\\MINIMUM", minimum);
    EXPECT_EQ(minimum, "1 02 2002");
    auto dlg = Open();
    EXPECT_EQ(dlg->GetDlgItemText(B::IDC_DATE_FORMAT), "dd Mon yyyy");
    auto* from = dlg->Item<kvui::KvDatePicker>(B::IDC_SDATE_FROM);
    EXPECT_EQ(from->GetDate(), QDate(2002, 2, 1));
    ChooseEntry(*dlg, B::IDC_DATE_FORMAT, "yyyy-MM-dd");
    EXPECT_EQ(from->Format(), "yyyy-MM-dd");
    EXPECT_EQ(from->GetDate(), QDate(2002, 2, 1));
}

} // namespace
