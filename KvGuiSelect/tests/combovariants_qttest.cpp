// The status, company and filter combos: the check-box dialog of each
// status key, the company roles and the filtered list query.
#include "KvGuiFilterComboSuperCtrl.h"
#include "KvGuiLeaseStatusDlg.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiPipeDlgs.h"
#include "KvGuiSelectCompanySuperCtrl.h"
#include "KvGuiSelectStatSuperCtrl.h"
#include "dialogs_support.h"
#include "rowsdlg_support.h"

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using ComboVariants = CriteriaTest;

const char* const kLeh = "TAMBRIN.GULF_MEXICO_LEH";

// The check-box dialog gets `boxes` checked and OK.
std::function<void(RowsDlg&)> Check(std::vector<int> boxes, int expectedDialog)
{
    return [=](RowsDlg& d) {
        WithList(d, Ids(0).list, [=](kvui::KvDialog& codes) {
            EXPECT_EQ(codes.ResourceId(), expectedDialog);
            for (int id : boxes)
                codes.CheckDlgButton(id, true);
            dlgtest::Click(codes, kvui::IDOK);
        });
    };
}

std::string Stat(const std::string& key, const std::string& values)
{
    return key + " = [" + values + "]\n" + key + "\\COLUMN_NAME = \"STAT\"\n" + key + "\\CONTROL_TYPE = 6\n" + key +
           "\\ON_OFF = true\n" + key + "\\SELECT = true\n" + key + "\\TYPE = 6\nUSED_FIELDS = [" + key + "]\n";
}

std::string Company(const std::string& values, const std::string& roles)
{
    return "COMPANY_NAME = [" + values + "]\nCOMPANY_NAME\\COLUMN_NAME = \"OPN\"\n" + roles +
           "COMPANY_NAME\\CONTROL_TYPE = 8\nCOMPANY_NAME\\ON_OFF = true\nCOMPANY_NAME\\SELECT = true\n"
           "COMPANY_NAME\\TYPE = 6\nUSED_FIELDS = [COMPANY_NAME]\n";
}

// Roles in key order: bid, designated operator, lessee, operating rights, operator.
std::string Roles(bool bid, bool designated, bool lessee, bool rights, bool opr)
{
    auto b = [](bool v) { return v ? "true\n" : "false\n"; };
    return std::string("COMPANY_NAME\\COMPANY_MATCH_BID = ") + b(bid) +
           "COMPANY_NAME\\COMPANY_MATCH_DESIGNATED_OPERATOR = " + b(designated) +
           "COMPANY_NAME\\COMPANY_MATCH_LESSEE = " + b(lessee) +
           "COMPANY_NAME\\COMPANY_MATCH_OPERATING_RIGHTS = " + b(rights) +
           "COMPANY_NAME\\COMPANY_MATCH_OPERATOR = " + b(opr);
}

std::vector<CriteriaTest::Case> Cases()
{
    using L = CKvGuiLeaseStatusDlg;
    const Factory lease = Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "LEASE_STATUS");
    const Factory company = Make<CKvGuiSelectCompanySuperCtrl>("OPN", kLeh, "COMPANY_NAME");
    return {
        // saved in the dialog's group order: held by production after active
        {"two lease statuses", lease, CriteriaTest::None, Check({12031, 12021}, L::IDD),
         Stat("LEASE_STATUS", "PRIMARY TERM, UNIT")},
        {"a typed lease status", lease, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "UNIT"); },
         Stat("LEASE_STATUS", "UNIT")},
        {"a pipeline status", Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "PIPE_STATUS"), CriteriaTest::None,
         Check({13005}, CKvGuiPipeStatusDlg::IDD), Stat("PIPE_STATUS", "ACT")},
        {"a pipeline product", Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "PIPE_NPRODCODE"), CriteriaTest::None,
         Check({13031}, CKvGuiPipeProductDlg::IDD), Stat("PIPE_NPRODCODE", "COND")},
        // never saved: every role but bid
        {"a typed company", company, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "ACME"); },
         Company("ACME", Roles(false, true, true, true, true))},
        {"companies with their roles", company, CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 using C = CKvGuiCompanyListSel;
                 EXPECT_EQ(list.ResourceId(), C::IDD);
                 EXPECT_TRUE(list.IsDlgButtonChecked(C::IDC_OPERATOR));
                 EXPECT_FALSE(list.IsDlgButtonChecked(C::IDC_BID));
                 InsertValues(list, {"ACME", "BAYOU"});
                 Press(list, C::IDC_BID);
                 Press(list, C::IDC_OPERATOR);
                 dlgtest::Click(list, kvui::IDOK);
             });
         },
         Company("ACME, BAYOU", Roles(true, true, true, true, false))},
        {"a filtered value",
         [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
             return new CKvGuiFilterComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject, "STAT", kLeh,
                                                   "STATUS", " AND (lplana = 'W') ");
         },
         CriteriaTest::None,
         [](RowsDlg& d) { Type(d, Ids(0).value, "PROD"); },
         "STATUS = [PROD]\nSTATUS\\COLUMN_NAME = \"STAT\"\nSTATUS\\CONTROL_TYPE = 1\nSTATUS\\ON_OFF = true\n"
         "STATUS\\SELECT = true\nSTATUS\\TYPE = 6\nUSED_FIELDS = [STATUS]\n"},
    };
}

TEST_F(ComboVariants, OkReopenClearAndCancel)
{
    for (const Case& c : Cases())
        RunCase(c);
}

TEST_F(ComboVariants, StatusDialogWithoutCodesTurnsTheCriterionOff)
{
    Set("LEASE_STATUS", std::vector<std::string>{"UNIT", "PRODUCING"});
    Set("LEASE_STATUS\\ON_OFF", true);
    RowsDlg dlg(&settings, true, {Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "LEASE_STATUS")});
    dlg.show();
    ASSERT_TRUE(dlg.Ctrl(0)->IsOn());
    WithList(dlg, Ids(0).list, [](kvui::KvDialog& codes) {
        // the dialog starts from the criterion's codes
        EXPECT_TRUE(codes.IsDlgButtonChecked(12031));
        EXPECT_TRUE(codes.IsDlgButtonChecked(12032));
        Press(codes, CKvGuiLeaseStatusDlg::IDC_CLEAR);
        dlgtest::Click(codes, kvui::IDOK);
    });
    EXPECT_FALSE(dlg.Ctrl(0)->IsOn());
    EXPECT_EQ(dlg.GetDlgItemText(Ids(0).value), "");
    EXPECT_FALSE(dlg.GetDlgItem(Ids(0).select)->isEnabled());
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "LEASE_STATUS = [UNIT, PRODUCING]\nUSED_FIELDS = []\n");
}

TEST_F(ComboVariants, ReadOnlyStatusKeepsItsRadiosDisabled)
{
    Set("LEASE_STATUS", std::vector<std::string>{"UNIT"});
    Set("LEASE_STATUS\\ON_OFF", true);
    RowsDlg dlg(&settings, true, {Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "LEASE_STATUS")});
    dlg.show();
    dlg.Ctrl(0)->SetReadOnly(true);
    bool okOnly = false;
    WithList(dlg, Ids(0).list, [&](kvui::KvDialog& codes) {
        okOnly = !codes.GetDlgItem(12031)->isEnabled() && codes.GetDlgItem(kvui::IDOK)->isEnabled();
        dlgtest::Click(codes, kvui::IDOK);
    });
    EXPECT_TRUE(okOnly);
    EXPECT_TRUE(dlg.Ctrl(0)->IsOn());
    EXPECT_FALSE(dlg.GetDlgItem(Ids(0).select)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(Ids(0).reject)->isEnabled());
}

TEST_F(ComboVariants, StatusOfAnotherKeyOpensNothing)
{
    RowsDlg dlg(&settings, true, {Make<CKvGuiSelectStatSuperCtrl>("STAT", kLeh, "OTHER_STATUS")});
    dlg.show();
    Press(dlg, Ids(0).list);
    EXPECT_FALSE(dlg.Ctrl(0)->IsOn());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ComboVariants, CancelledCompanyDialogKeepsTheRoles)
{
    Set("COMPANY_NAME", std::vector<std::string>{"ACME"});
    Set("COMPANY_NAME\\ON_OFF", true);
    Set("COMPANY_NAME\\COMPANY_MATCH_BID", true);
    Set("COMPANY_NAME\\COMPANY_MATCH_LESSEE", false);
    RowsDlg dlg(&settings, true, {Make<CKvGuiSelectCompanySuperCtrl>("OPN", kLeh, "COMPANY_NAME")});
    dlg.show();
    WithList(dlg, Ids(0).list, [](kvui::KvDialog& list) {
        EXPECT_TRUE(list.IsDlgButtonChecked(CKvGuiCompanyListSel::IDC_BID));
        EXPECT_FALSE(list.IsDlgButtonChecked(CKvGuiCompanyListSel::IDC_LESSEE));
        Press(list, CKvGuiCompanyListSel::IDC_LESSEE);
        Press(list, CKvGuiCompanyListSel::IDC_DESIGNATED_OPERATOR);
        dlgtest::Click(list, kvui::IDCANCEL);
    });
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), Company("ACME", Roles(true, true, false, true, true)));
}

TEST_F(ComboVariants, FilterGoesBeforeTheOrderBy)
{
    Sql({"create table CULTURE_SCI (CULTNAME varchar2(30), SUBCLASS varchar2(2))",
         "insert into CULTURE_SCI values ('HARRIS', '30')", "insert into CULTURE_SCI values ('TEXAS', '10')",
         "insert into CULTURE_SCI values ('BRAZORIA', '30')", "insert into CULTURE_SCI values (null, '30')"});
    const std::string filter = " AND (subclass = '30') ";
    RowsDlg dlg(&settings, true,
                {[&](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
                     return new CKvGuiFilterComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject,
                                                           "CULTNAME", "TAMBRIN.CULTURE_SCI", "COUNTY_NAME", filter);
                 },
                 [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
                     return new CKvGuiFilterComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject, "X",
                                                           "a;b", "X", "");
                 }});
    dlg.show();
    EXPECT_EQ(dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(0)->V_BuildQuery(),
              "SELECT DISTINCT CULTNAME FROM TAMBRIN.CULTURE_SCI WHERE CULTNAME IS NOT NULL  AND (subclass = '30')  "
              "order by CULTNAME");
    EXPECT_EQ(dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(1)->V_BuildQuery(),
              "(SELECT DISTINCT X FROM a WHERE X IS NOT NULL ) UNION (SELECT DISTINCT X FROM b WHERE X IS NOT NULL ) "
              "order by X");
    DropDown(dlg, Ids(0).value);
    EXPECT_EQ(Entries(dlg, Ids(0).value), (std::vector<std::string>{"BRAZORIA", "HARRIS"}));
}

} // namespace
