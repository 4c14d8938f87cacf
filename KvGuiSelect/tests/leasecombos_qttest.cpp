// The special-order, planning-area, lease and lessee criteria: what OK,
// Clear and Cancel leave in the caller's settings, their lists on the test
// database and their list dialogs.
#include "KvGuiSelectLesseeSuperCtrl_p.h"
#include "KvGuiListSel.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiSelectFullNameSuperCtrl.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectSpecialOrderSuperCtrl.h"
#include "dialogs_support.h"
#include "rowsdlg_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using seltest::PREFIX;

const char* const kLeaseTable = "TAMBRIN.GULF_MEXICO_LEH";
const char* const kLeo = "TAMBRIN.GULF_MEXICO_LEO";

Factory SpecialOrder()
{
    return Make<CKvGuiSelectSpecialOrderSuperCtrl>("LENUM", kLeaseTable, "OCS");
}

Factory FullName()
{
    return Make<CKvGuiSelectFullNameSuperCtrl>("LPLANA", kLeaseTable, "PLAN_AREA");
}

Factory Lease()
{
    return Make<CKvGuiSelectLeaseSuperCtrl>("LENUM", kLeaseTable, "LEASE");
}

Factory Lessee()
{
    return Make<CKvGuiSelectLesseeSuperCtrl>("OWNER", kLeo, "LESSEE_NAME");
}

using LeaseCombos = CriteriaTest;

const std::string kOn = "\\ON_OFF = true\n";

std::vector<CriteriaTest::Case> LeaseComboCases()
{
    return {
        {"typed lease number", SpecialOrder(), CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, " G12 "); },
         "OCS = [G12]\nOCS\\COLUMN_NAME = \"LENUM\"\nOCS\\CONTROL_TYPE = 1\nOCS" + kOn +
             "OCS\\SELECT = true\nOCS\\TYPE = 6\nUSED_FIELDS = [OCS]\n"},
        {"planning areas from the list dialog", FullName(), CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 InsertValues(list, {"WESTERN GOM", "TEXAS STATE"});
                 dlgtest::Click(list, kvui::IDOK);
             });
             EXPECT_EQ(d.GetDlgItemText(Ids(0).value), "<LIST>");
             Press(d, Ids(0).reject);
         },
         "PLAN_AREA = [W, T]\nPLAN_AREA\\COLUMN_NAME = \"LPLANA\"\nPLAN_AREA\\CONTROL_TYPE = 1\n"
         "PLAN_AREA\\FULL_NAME = [WESTERN GOM, TEXAS STATE]\nPLAN_AREA" + kOn +
             "PLAN_AREA\\SELECT = false\nPLAN_AREA\\TYPE = 6\nUSED_FIELDS = [PLAN_AREA]\n"},
        // written elsewhere without FULL_NAME: the codes survive an OK
        {"planning areas without full names", FullName(),
         [](CriteriaTest& t) {
             t.Set("PLAN_AREA", std::vector<std::string>{"C", "L"});
             t.Set("PLAN_AREA\\ON_OFF", true);
         },
         [](RowsDlg& d) { EXPECT_EQ(d.GetDlgItemText(Ids(0).value), "<LIST>"); },
         "PLAN_AREA = [C, L]\nPLAN_AREA\\COLUMN_NAME = \"LPLANA\"\nPLAN_AREA\\CONTROL_TYPE = 1\n"
         "PLAN_AREA\\FULL_NAME = [CENTRAL GOM, LOUISIANA STATE]\nPLAN_AREA" + kOn +
             "PLAN_AREA\\SELECT = true\nPLAN_AREA\\TYPE = 6\nUSED_FIELDS = [PLAN_AREA]\n"},
        {"one planning area typed as its name", FullName(), CriteriaTest::None,
         [](RowsDlg& d) { Type(d, Ids(0).value, "EASTERN GOM"); },
         "PLAN_AREA = [E]\nPLAN_AREA\\COLUMN_NAME = \"LPLANA\"\nPLAN_AREA\\CONTROL_TYPE = 1\n"
         "PLAN_AREA\\FULL_NAME = [EASTERN GOM]\nPLAN_AREA" + kOn +
             "PLAN_AREA\\SELECT = true\nPLAN_AREA\\TYPE = 6\nUSED_FIELDS = [PLAN_AREA]\n"},
        {"leases from the lease match dialog with a list file", Lease(), CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 EXPECT_EQ(list.ResourceId(), CKvGuiLeaseListSel::IDD);
                 InsertValues(list, {"G9"});
                 list.CheckDlgButton(CKvGuiListSel::IDC_LIST_FILE, true);
                 dlgtest::Click(list, kvui::IDOK);
             });
         },
         "LEASE = [G9]\nLEASE\\COLUMN_NAME = \"LENUM\"\nLEASE\\CONTROL_TYPE = 1\nLEASE\\LIST_FILE = \"\"\n"
         "LEASE\\LIST_FILE\\ON_OFF = true\nLEASE" + kOn +
             "LEASE\\SELECT = true\nLEASE\\TYPE = 6\nUSED_FIELDS = [LEASE]\n"},
        {"lessees, all of them, with shares", Lessee(), CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 using L = CKvGuiLesseeListSel;
                 EXPECT_EQ(list.ResourceId(), L::IDD);
                 InsertValues(list, {"ACME OFFSHORE", "BAYOU OIL"});
                 auto* selected = list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED);
                 selected->setCurrentRow(0);
                 list.Item<QAbstractButton>(L::IDC_ANY)->click();
                 list.Item<QAbstractButton>(L::IDC_AND)->click();
                 list.Item<QAbstractButton>(L::IDC_SPECIFY)->click();
                 selected->setCurrentRow(1);
                 auto* minimum = list.Item<QComboBox>(L::IDC_MIN);
                 minimum->lineEdit()->clear();
                 dlgtest::Type(minimum, "60");
                 dlgtest::Click(list, kvui::IDOK);
             });
         },
         "LESSEE_NAME = [ACME OFFSHORE, BAYOU OIL]\nLESSEE_NAME\\0\\MAXIMUM = 100\nLESSEE_NAME\\0\\MINIMUM = 0\n"
         "LESSEE_NAME\\1\\MAXIMUM = 100\nLESSEE_NAME\\1\\MINIMUM = 60\nLESSEE_NAME\\COLUMN_NAME = \"OWNER\"\n"
         "LESSEE_NAME\\CONTROL_TYPE = 7\nLESSEE_NAME\\LESSEE_MATCH_AND = true\n"
         "LESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT = true\nLESSEE_NAME\\LESSEE_MATCH_HIGH_PERCENT = false\n"
         "LESSEE_NAME\\LESSEE_MATCH_OR = false\nLESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT = true\nLESSEE_NAME" +
             kOn + "LESSEE_NAME\\SELECT = true\nLESSEE_NAME\\TYPE = 6\nUSED_FIELDS = [LESSEE_NAME]\n"},
        // the highest share leaves the stored OR, AND and ranges alone
        {"lessee with the highest share", Lessee(),
         [](CriteriaTest& t) {
             t.Set("LESSEE_NAME", std::vector<std::string>{"BAYOU OIL"});
             t.Set("LESSEE_NAME\\ON_OFF", true);
             t.Set("LESSEE_NAME\\CONTROL_TYPE", 1);
             t.Set("LESSEE_NAME\\LESSEE_MATCH_AND", true);
             t.Set("LESSEE_NAME\\LESSEE_MATCH_OR", false);
             t.Set("LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT", true);
         },
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED)->setCurrentRow(0);
                 list.Item<QAbstractButton>(CKvGuiLesseeListSel::IDC_HIGHEST)->click();
                 dlgtest::Click(list, kvui::IDOK);
             });
         },
         "LESSEE_NAME = [BAYOU OIL]\nLESSEE_NAME\\COLUMN_NAME = \"OWNER\"\nLESSEE_NAME\\CONTROL_TYPE = 7\n"
         "LESSEE_NAME\\LESSEE_MATCH_AND = true\nLESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT = false\n"
         "LESSEE_NAME\\LESSEE_MATCH_HIGH_PERCENT = true\nLESSEE_NAME\\LESSEE_MATCH_OR = false\n"
         "LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT = true\nLESSEE_NAME" + kOn +
             "LESSEE_NAME\\SELECT = true\nLESSEE_NAME\\TYPE = 6\nUSED_FIELDS = [LESSEE_NAME]\n"},
    };
}

TEST_F(LeaseCombos, OkReopenClearAndCancel)
{
    for (const Case& c : LeaseComboCases())
        RunCase(c);
}

TEST_F(LeaseCombos, ListsInLeaseOrderAndByFullName)
{
    RowsDlg dlg(&settings, true, {SpecialOrder(), FullName()});
    dlg.show();
    EXPECT_EQ(dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(0)->V_BuildQuery(),
              "SELECT DISTINCT LENUM FROM TAMBRIN.GULF_MEXICO_LEH WHERE LENUM IS NOT NULL  order by  LESORT(LENUM) ");
    DropDown(dlg, Ids(0).value);
    // G9 before G12 before G100: LESORT compares the digits as numbers
    EXPECT_EQ(Entries(dlg, Ids(0).value), (std::vector<std::string>{"G9", "G12", "G100", "SL77"}));

    const std::string names = "DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', "
                              "'TEXAS STATE', 'L', 'LOUISIANA STATE')";
    EXPECT_EQ(dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(1)->V_BuildQuery(),
              "SELECT DISTINCT " + names + " FROM TAMBRIN.GULF_MEXICO_LEH WHERE " + names + " IS NOT NULL  order by " +
                  names);
    DropDown(dlg, Ids(1).value);
    // the lease without a planning area is not listed
    EXPECT_EQ(Entries(dlg, Ids(1).value), (std::vector<std::string>{"CENTRAL GOM", "TEXAS STATE", "WESTERN GOM"}));
    EXPECT_EQ(dlg.Ctrl(1)->GetColumnName(), "LPLANA");
}

TEST_F(LeaseCombos, PlanningAreasReopenAsTheirNames)
{
    Set("PLAN_AREA", std::vector<std::string>{"W", "T"});
    Set("PLAN_AREA\\FULL_NAME", std::vector<std::string>{"WESTERN GOM", "TEXAS STATE"});
    Set("PLAN_AREA\\ON_OFF", true);
    RowsDlg dlg(&settings, true, {FullName()});
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(Ids(0).value), "<LIST>");
    // the value key keeps its codes while the dialog is open
    std::vector<std::string> stored;
    ASSERT_TRUE(dlg.GetSettingsPtr()->GetVecString(std::string(PREFIX) + "\\PLAN_AREA", stored));
    EXPECT_EQ(stored, (std::vector<std::string>{"W", "T"}));
    QStringList selected;
    WithList(dlg, Ids(0).list, [&](kvui::KvDialog& list) {
        selected = dlgtest::Texts(list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED));
        dlgtest::Click(list, kvui::IDCANCEL);
    });
    EXPECT_EQ(selected, QStringList({"WESTERN GOM", "TEXAS STATE"}));

    // a stale FULL_NAME gives way to the names of the codes
    Set("PLAN_AREA", std::vector<std::string>{"E"});
    RowsDlg again(&settings, true, {FullName()});
    again.show();
    EXPECT_EQ(again.GetDlgItemText(Ids(0).value), "EASTERN GOM");
}

TEST_F(LeaseCombos, SpecialOrderListTurnsTheCriterionOnEvenWhenEmpty)
{
    RowsDlg dlg(&settings, true, {SpecialOrder()});
    dlg.show();
    bool special = false;
    WithList(dlg, Ids(0).list, [&](kvui::KvDialog& list) {
        auto& sel = static_cast<CKvGuiListSel&>(list);
        sel.SetDlgItemText(CKvGuiListSel::IDC_FIND, "G");
        special = sel.V_SqlQuery().find("order by lesort(LENUM)") != std::string::npos;
        dlgtest::Click(list, kvui::IDOK);
    });
    EXPECT_TRUE(special);
    EXPECT_TRUE(dlg.Ctrl(0)->IsOn());
    EXPECT_TRUE(dlg.IsDlgButtonChecked(Ids(0).select));
    // no list file for this one
    std::string file;
    EXPECT_FALSE(dlg.GetSettingsPtr()->GetString(std::string(PREFIX) + "\\OCS\\LIST_FILE", file));
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "USED_FIELDS = []\n");
}

TEST_F(LeaseCombos, LesseeSharesDefaultAndStaleRangesStay)
{
    Set("LESSEE_NAME", std::vector<std::string>{"ACME OFFSHORE", "BAYOU OIL", "DELTA"});
    Set("LESSEE_NAME\\ON_OFF", true);
    Set("LESSEE_NAME\\LESSEE_MATCH_SPECIFY_PERCENT", true);
    Set("LESSEE_NAME\\1\\MINIMUM", 20);
    RowsDlg dlg(&settings, true, {Lessee()});
    dlg.show();
    const auto& percents = dlg.Ctrl<CKvGuiSelectLesseeSuperCtrl>(0)->Percents();
    ASSERT_EQ(percents.size(), 3u);
    EXPECT_EQ(percents[0].nMinPercent, 0);
    EXPECT_EQ(percents[0].nMaxPercent, 100);
    EXPECT_EQ(percents[1].nMinPercent, 20);
    EXPECT_EQ(percents[2].strCompany, "DELTA");
    // to a plain OR of one lessee: SPECIFY goes, the old ranges stay
    WithList(dlg, Ids(0).list, [](kvui::KvDialog& list) {
        using L = CKvGuiLesseeListSel;
        EXPECT_TRUE(list.IsDlgButtonChecked(L::IDC_SPECIFY));
        InsertValues(list, {"ACME OFFSHORE"});
        list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED)->setCurrentRow(0);
        list.Item<QAbstractButton>(L::IDC_SPECIFY)->click();
        list.Item<QAbstractButton>(L::IDC_OR)->click();
        dlgtest::Click(list, kvui::IDOK);
    });
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "LESSEE_NAME = [ACME OFFSHORE]\nLESSEE_NAME\\1\\MINIMUM = 20\n"
                         "LESSEE_NAME\\COLUMN_NAME = \"OWNER\"\nLESSEE_NAME\\CONTROL_TYPE = 7\n"
                         "LESSEE_NAME\\LESSEE_MATCH_AND = false\nLESSEE_NAME\\LESSEE_MATCH_ANY_PERCENT = true\n"
                         "LESSEE_NAME\\LESSEE_MATCH_HIGH_PERCENT = false\nLESSEE_NAME\\LESSEE_MATCH_OR = true\n"
                         "LESSEE_NAME\\ON_OFF = true\nLESSEE_NAME\\SELECT = true\nLESSEE_NAME\\TYPE = 6\n"
                         "USED_FIELDS = [LESSEE_NAME]\n");
}

} // namespace
