// The operator criteria: names shown and codes stored, wildcards, the
// choice of operator table, the combo restricted by a sub-select and the
// combo over two columns.
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvDbUtil.h"
#include "KvGuiListSel.h"
#include "KvGuiMatchListSel.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "rowsdlg_support.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using seltest::PREFIX;

const char* const kKvi = "TAMBRIN.KVI_OPERATORS";

// Operator codes of the data set `dataset` (its table dataset + "_OPERATORS").
Factory Codes(const std::string& dataset)
{
    return [=](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
        return new CKvGuiSelectOperatorCodeCtrl(d, i.label, i.value, i.list, i.select, i.reject, "OPERATOR_CODE",
                                                dataset + "_OPERATORS", dataset, "OPERATOR");
    };
}

Factory Scripts()
{
    return [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
        return new CKvGuiSelectOperatorComboSuperCtrl(
            d, i.label, i.value, i.list, i.select, i.reject, "SCRIPT", "AREACODE", "TAMBRIN.GULF_MEXICO_COI",
            " (select areacode from TAMBRIN.GULF_MEXICO_LEH) ", "AREA_NAME");
    };
}

Factory Leases()
{
    return [](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
        return new CKvGuiSelectNotNullComboSuperCtrl(d, i.label, i.value, i.list, i.select, i.reject, "SURF_LEASE",
                                                     "BOTT_LEASE", "TAMBRIN.WELL_LEASES", "LEASE");
    };
}

class OperatorCtrls : public CriteriaTest
{
protected:
    void SetUp() override
    {
        CriteriaTest::SetUp();
        // the operator-table check remembers its last data set
        CKvDbUtil::S_IsOperatorTableDatasetCurrent("");
    }
};

std::string Saved(const std::string& codes, const std::string& names, int controlType = 11,
                  const std::string& extra = "")
{
    return "OPERATOR = [" + codes + "]\nOPERATOR\\COLUMN_NAME = \"OPERATOR_CODE\"\nOPERATOR\\CONTROL_TYPE = " +
           std::to_string(controlType) + "\n" + extra + "OPERATOR\\ON_OFF = true\nOPERATOR\\OPERATOR_NAME = [" +
           names + "]\nOPERATOR\\SELECT = true\nOPERATOR\\TYPE = 6\nUSED_FIELDS = [OPERATOR]\n";
}

std::vector<CriteriaTest::Case> OperatorCases()
{
    const Factory kvi = Codes("TAMBRIN.BARE");
    return {
        {"a wildcard over the schema-wide table", kvi, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "AC*"); },
         Saved("100, 101", "AC*")},
        {"one name", kvi, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "BAYOU OIL "); }, Saved("200", "BAYOU OIL")},
        {"a wildcard with an apostrophe", kvi, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "O'B*"); },
         Saved("300", "O'B*")},
        // as the criterion says: on, and no operator matches
        {"a wildcard that matches nothing", kvi, CriteriaTest::None, [](RowsDlg& d) { Type(d, Ids(0).value, "ZZ*"); },
         Saved("", "ZZ*")},
        // names of the OPERATOR column become their codes, a name not listed
        // stays as it is
        {"names of the data set's own table", Codes("TAMBRIN.GULF_MEXICO"), CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 InsertValues(list, {"GULF ONE INC", "DELTA", "GULF ONE"});
                 dlgtest::Click(list, kvui::IDOK);
             });
         },
         Saved("1, 3, GULF ONE", "GULF ONE INC, DELTA, GULF ONE", 11,
               "OPERATOR\\LIST_FILE = \"\"\nOPERATOR\\LIST_FILE\\ON_OFF = false\n")},
        // written elsewhere without the names: shown by name, codes kept
        {"codes without names", kvi,
         [](CriteriaTest& t) {
             t.Set("OPERATOR", std::vector<std::string>{"200", "100"});
             t.Set("OPERATOR\\ON_OFF", true);
         },
         [](RowsDlg& d) { EXPECT_EQ(d.GetDlgItemText(Ids(0).value), "<LIST>"); },
         Saved("200, 100", "BAYOU OIL, ACME OFFSHORE")},
        {"a control type written by another", kvi, [](CriteriaTest& t) { t.Set("OPERATOR\\CONTROL_TYPE", 1); },
         [](RowsDlg& d) { Type(d, Ids(0).value, "ACORN ENERGY"); }, Saved("101", "ACORN ENERGY", 1)},
        {"a script of the restricted list", Scripts(), CriteriaTest::None,
         [](RowsDlg& d) { Type(d, Ids(0).value, "EUGENE ISLAND"); },
         "AREA_NAME = [EUGENE ISLAND]\nAREA_NAME\\COLUMN_NAME = \"SCRIPT\"\nAREA_NAME\\CONTROL_TYPE = 1\n"
         "AREA_NAME\\ON_OFF = true\nAREA_NAME\\SELECT = true\nAREA_NAME\\TYPE = 6\nUSED_FIELDS = [AREA_NAME]\n"},
        {"leases of either column", Leases(), CriteriaTest::None,
         [](RowsDlg& d) {
             WithList(d, Ids(0).list, [](kvui::KvDialog& list) {
                 InsertValues(list, {"G2", "G3"});
                 dlgtest::Click(list, kvui::IDOK);
             });
             Press(d, Ids(0).reject);
         },
         "LEASE = [G2, G3]\nLEASE\\COLUMN_NAME = \"SURF_LEASE\"\nLEASE\\CONTROL_TYPE = 1\nLEASE\\ON_OFF = true\n"
         "LEASE\\SELECT = false\nLEASE\\TYPE = 6\nUSED_FIELDS = [LEASE]\n"},
    };
}

TEST_F(OperatorCtrls, OkReopenClearAndCancel)
{
    Sql({"create table WELL_LEASES (SURF_LEASE varchar2(10), BOTT_LEASE varchar2(10))"});
    kvui::MessageCapture boxes;
    for (const Case& c : OperatorCases())
        RunCase(c);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Texts().front();
}

TEST_F(OperatorCtrls, WildcardsGoInAsQuotedPatterns)
{
    RowsDlg dlg(&settings, true, {Codes("TAMBRIN.BARE")});
    dlg.show();
    Type(dlg, Ids(0).value, "O'B*");
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(Runs("select DB_NAME from TAMBRIN.KVI_OPERATORS where DB_NAME like 'O''B%'"), 1);
    // a name without "*" is never looked up by pattern
    RowsDlg again(&settings, true, {Codes("TAMBRIN.BARE")});
    again.show();
    Type(again, Ids(0).value, "BAYOU OIL");
    dlgtest::Click(again, kvui::IDOK);
    EXPECT_EQ(Runs("where DB_NAME like"), 1);
}

TEST_F(OperatorCtrls, TheOperatorTableFollowsTheDataSetsColumns)
{
    struct Row
    {
        std::string dataset, table, nameColumn;
    };
    const std::vector<Row> rows = {
        {"TAMBRIN.GULF_MEXICO", "TAMBRIN.GULF_MEXICO_OPERATORS", "OPERATOR"},
        {"TAMBRIN.BARE", kKvi, "DB_NAME"},      // lacks columns of KVI_OPERATORS
        {"TAMBRIN.NOSUCH", kKvi, "DB_NAME"},    // no table at all
        {"TAMBRIN.X; drop", kKvi, "DB_NAME"},   // no name to put in a statement
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dataset);
        RowsDlg dlg(&settings, true, {Codes(r.dataset)});
        dlg.show();
        auto* ctrl = dlg.Ctrl<CKvGuiSelectOperatorCodeCtrl>(0);
        EXPECT_EQ(ctrl->GetOperatorTable(), r.table);
        EXPECT_EQ(ctrl->GetNameColumn(), r.nameColumn);
        EXPECT_EQ(ctrl->V_BuildQuery(), "SELECT DISTINCT " + r.nameColumn + " FROM " + r.table + " WHERE " +
                                            r.nameColumn + " IS NOT NULL  order by " + r.nameColumn);
        EXPECT_GE(Runs(r.table + " is used as operator table."), 1);
        DropDown(dlg, Ids(0).value);
        std::vector<std::string> expected;
        for (const auto& row : Rows("select distinct " + r.nameColumn + " from " + r.table + " order by 1"))
            expected.push_back(row.at(0));
        EXPECT_EQ(Entries(dlg, Ids(0).value), expected);
        // the code column is what the builders read
        EXPECT_EQ(ctrl->GetColumnName(), "OPERATOR_CODE");
    }
}

TEST_F(OperatorCtrls, EmptiedCriterionKeepsItsCodes)
{
    Set("OPERATOR", std::vector<std::string>{"100", "101"});
    Set("OPERATOR\\OPERATOR_NAME", std::vector<std::string>{"AC*"});
    Set("OPERATOR\\ON_OFF", true);
    Set("OPERATOR\\CONTROL_TYPE", 11);
    RowsDlg dlg(&settings, true, {Codes("TAMBRIN.BARE")});
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(Ids(0).value), "AC*");
    // the value key holds codes, not names, while the dialog is open
    std::vector<std::string> open;
    dlg.GetSettingsPtr()->GetVecString(std::string(PREFIX) + "\\OPERATOR", open);
    EXPECT_EQ(open, (std::vector<std::string>{"100", "101"}));
    Type(dlg, Ids(0).value, "");
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "OPERATOR = [100, 101]\nUSED_FIELDS = []\n");
}

TEST_F(OperatorCtrls, EmbeddedSaveSurvivesALaterCancel)
{
    RowsDlg dlg(&settings, false, {Codes("TAMBRIN.BARE")});
    dlg.show();
    dlg.OnActivateDlg();
    Type(dlg, Ids(0).value, "BAYOU OIL");
    dlg.V_SaveData();
    dlg.SendCommand(kvui::IDCANCEL);
    std::vector<std::string> codes;
    settings.GetVecString(std::string(PREFIX) + "\\OPERATOR", codes);
    EXPECT_EQ(codes, std::vector<std::string>{"200"});
}

TEST_F(OperatorCtrls, FailedExpansionIsShownAndTheOtherNamesGoOn)
{
    RowsDlg dlg(&settings, true, {Codes("TAMBRIN.GULF_MEXICO")});
    dlg.show();
    Sql({"drop table GULF_MEXICO_OPERATORS"});
    kvui::MessageCapture boxes;
    WithList(dlg, Ids(0).list, [](kvui::KvDialog& list) {
        InsertValues(list, {"GULF*", "DELTA"});
        dlgtest::Click(list, kvui::IDOK);
    });
    dlgtest::Click(dlg, kvui::IDOK);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("ORA-00942"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Messages()[0].caption, "Rows Selection");
    std::vector<std::string> codes;
    settings.GetVecString(std::string(PREFIX) + "\\OPERATOR", codes);
    EXPECT_EQ(codes, std::vector<std::string>{"DELTA"});
}

TEST_F(OperatorCtrls, RestrictedAndTwoColumnLists)
{
    Sql({"create table WELL_LEASES (SURF_LEASE varchar2(10), BOTT_LEASE varchar2(10))",
         "insert into WELL_LEASES values ('G3', 'G1')", "insert into WELL_LEASES values ('G3', null)",
         "insert into WELL_LEASES values (null, 'G2')"});
    RowsDlg dlg(&settings, true, {Scripts(), Leases()});
    dlg.show();
    auto* scripts = dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(0);
    EXPECT_EQ(scripts->V_BuildQuery(), "SELECT DISTINCT SCRIPT FROM TAMBRIN.GULF_MEXICO_COI WHERE AREACODE in  "
                                       "(select areacode from TAMBRIN.GULF_MEXICO_LEH)  ORDER BY SCRIPT");
    DropDown(dlg, Ids(0).value);
    // 17707 and 17708 hold leases, 99999 none
    EXPECT_EQ(Entries(dlg, Ids(0).value), (std::vector<std::string>{"EUGENE ISLAND", "SOUTH MARSH ISLAND"}));
    std::string search;
    WithList(dlg, Ids(0).list, [&](kvui::KvDialog& list) {
        auto& optr = dynamic_cast<CKvGuiOptrListSel&>(list);
        optr.SetDlgItemText(CKvGuiListSel::IDC_FIND, "EU");
        search = optr.V_SqlQuery();
        dlgtest::Click(list, kvui::IDCANCEL);
    });
    EXPECT_NE(search.find("AREACODE in  (select areacode from TAMBRIN.GULF_MEXICO_LEH) "), std::string::npos)
        << search;

    auto* leases = dlg.Ctrl<CKvGuiSelectComboSuperCtrl>(1);
    EXPECT_EQ(leases->V_BuildQuery(),
              "((SELECT DISTINCT SURF_LEASE FROM TAMBRIN.WELL_LEASES WHERE SURF_LEASE IS NOT NULL)  UNION "
              "(SELECT DISTINCT BOTT_LEASE FROM TAMBRIN.WELL_LEASES WHERE BOTT_LEASE IS NOT NULL)) ORDER BY SURF_LEASE");
    DropDown(dlg, Ids(1).value);
    EXPECT_EQ(Entries(dlg, Ids(1).value), (std::vector<std::string>{"G1", "G2", "G3"}));
}

} // namespace
