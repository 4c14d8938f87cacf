// The concession and unit selection dialogs: their templates, the tables
// they list from, the concession's Clear 2371, and a full round trip.
#include "KvDbDatasetSet.h"
#include "KvGuiConcessionSelectDlg.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiUnitSelectsDlg.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "rowsdlg_support.h"

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using seltest::PREFIX;
using C = CKvGuiConcessionSelectDlg;
using U = CKvGuiUnitSelectsDlg;

class ConcessionUnit : public CriteriaTest
{
protected:
    void SetUp() override
    {
        CriteriaTest::SetUp();
        if (HasFatalFailure())
            return;
        CKvDbDatasetSet::Clear();
    }
    // A second data set OTHER with one concession and one unit (and the
    // lease-block tables by which the unit dialog finds its owner).
    void OtherDataset()
    {
        CreateDataset("OTHER", {"areas", "units"});
        ASSERT_FALSE(HasFatalFailure());
        Sql({"insert into OTHER_COI (areacode, script) values ('10', 'OTHER AREA')",
             "insert into OTHER_UOI (refnum, unit_number, unit_name) values (7, '7', 'OTHER UNIT')"});
        CKvDbDatasetSet::Clear();
    }
    std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> values;
        for (const auto& row : Rows(sql))
            values.push_back(row.at(0));
        return values;
    }
};

const std::vector<int> kConcessionIds = {CKvGuiSelectDlg::IDC_TITLE, C::IDC_AREA_LABEL, C::IDC_AREA,
                                         C::IDC_AREA_LIST, C::IDC_AREA_SELECT, C::IDC_AREA_REJECT,
                                         kvui::IDOK, kvui::IDCANCEL, C::IDC_CONCESSION_CLEAR};
const std::vector<int> kUnitIds = {
    CKvGuiSelectDlg::IDC_TITLE, U::IDC_NAME_LABEL, U::IDC_NAME, U::IDC_NAME_LIST, U::IDC_NAME_SELECT,
    U::IDC_NAME_REJECT, U::IDC_NUMBER_LABEL, U::IDC_NUMBER, U::IDC_NUMBER_LIST, U::IDC_NUMBER_SELECT,
    U::IDC_NUMBER_REJECT, U::IDC_LEASE_LABEL, U::IDC_LEASE, U::IDC_LEASE_LIST, U::IDC_LEASE_SELECT,
    U::IDC_LEASE_REJECT, kvui::IDOK, kvui::IDCANCEL};

TEST_F(ConcessionUnit, TemplatesHoldTheirControlsApart)
{
    C concession(&settings, PREFIX, nullptr, true);
    concession.show();
    EXPECT_EQ(concession.windowTitle(), "Qualifier Selection - Concessions");
    EXPECT_EQ(concession.GetWinTitle(), "Qualifier Selection - Concessions");
    EXPECT_EQ(concession.V_GetDialogIDD(), 1030);
    ExpectLaidOut(concession, kConcessionIds);
    EXPECT_EQ(concession.GetDlgItem(CKvGuiSelectDlg::IDC_CLEAR), nullptr);
    EXPECT_EQ(concession.GetDlgItemText(C::IDC_AREA_LABEL), "Area Name");

    U unit(&settings, PREFIX, nullptr, true);
    unit.show();
    EXPECT_EQ(unit.windowTitle(), "Detail Selection - Unit");
    EXPECT_EQ(unit.V_GetDialogIDD(), 13510);
    ExpectLaidOut(unit, kUnitIds);
    // no Clear at all
    EXPECT_EQ(unit.GetDlgItem(CKvGuiSelectDlg::IDC_CLEAR), nullptr);
    EXPECT_EQ(unit.GetDlgItem(C::IDC_CONCESSION_CLEAR), nullptr);
    // opening either runs no list query
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(ConcessionUnit, ConcessionsListFromTheDataSetOrGulfOfMexico)
{
    OtherDataset();
    const std::string sql = "SELECT DISTINCT SCRIPT FROM TAMBRIN.GULF_MEXICO_COI WHERE AREACODE in  (select areacode "
                            "from TAMBRIN.GULF_MEXICO_COI)  ORDER BY SCRIPT";
    {
        C dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDataset(), "TAMBRIN.GULF_MEXICO");
        EXPECT_EQ(dlg.GetOwnerName(), "TAMBRIN");
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_COI");
        EXPECT_EQ(dlg.GetMainColumnName(), "AREACODE");
        auto* ctrl = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(dlg.GetSuperCtrls().at(0));
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->V_BuildQuery(), sql);
        DropDown(dlg, C::IDC_AREA);
        // the script-less concession is listed as Oracle lists it: last
        EXPECT_EQ(Entries(dlg, C::IDC_AREA), (std::vector<std::string>{"EUGENE ISLAND", "SOUTH MARSH ISLAND", ""}));
        EXPECT_EQ(Entries(dlg, C::IDC_AREA), Column(sql));
    }
    settings.SetString(std::string(PREFIX) + "\\DATASET", "OTHER");
    C dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDataset(), "TAMBRIN.OTHER");
    DropDown(dlg, C::IDC_AREA);
    EXPECT_EQ(Entries(dlg, C::IDC_AREA), std::vector<std::string>{"OTHER AREA"});
    // another data set rebuilds the main table, not the criterion's
    dlg.V_SetDataset("GULF_MEXICO");
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_COI");
    EXPECT_NE(dlg.GetSuperCtrls().at(0)->GetTableName().find("OTHER_COI"), std::string::npos);
}

TEST_F(ConcessionUnit, UnitCriteriaListFromTheirTables)
{
    OtherDataset();
    settings.SetString(std::string(PREFIX) + "\\DATASET", "GULF_MEXICO");
    U dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_UOI");
    EXPECT_EQ(dlg.GetMainColumnName(), "REFNUM");
    const auto& ctrls = dlg.GetSuperCtrls();
    ASSERT_EQ(ctrls.size(), 3u);
    EXPECT_EQ(ctrls[0]->GetTableName(), "TAMBRIN.GULF_MEXICO_UOI");
    EXPECT_EQ(ctrls[1]->GetTableName(), "TAMBRIN.GULF_MEXICO_UOI");
    EXPECT_EQ(ctrls[2]->GetTableName(), "TAMBRIN.GULF_MEXICO_UNIT_LEASE");
    DropDown(dlg, U::IDC_NAME);
    DropDown(dlg, U::IDC_NUMBER);
    DropDown(dlg, U::IDC_LEASE);
    EXPECT_EQ(Entries(dlg, U::IDC_NAME), (std::vector<std::string>{"EI 100 UNIT", "SM 200 UNIT"}));
    EXPECT_EQ(Entries(dlg, U::IDC_NUMBER), (std::vector<std::string>{"891000123", "891000456"}));
    EXPECT_EQ(Entries(dlg, U::IDC_LEASE), (std::vector<std::string>{"G100", "G12", "G9"}));
    dlg.V_SetDataset("OTHER");
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.OTHER_UOI");
    EXPECT_EQ(ctrls[0]->GetTableName(), "TAMBRIN.GULF_MEXICO_UOI");
}

TEST_F(ConcessionUnit, UnitWithoutDataSetHasNoFallback)
{
    U dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetSuperCtrls().at(2)->GetTableName(), dlg.GetOwnerName() + "._UNIT_LEASE");
    // the list that cannot load says so
    kvui::MessageCapture boxes;
    DropDown(dlg, U::IDC_LEASE);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, "Detail Selection - Unit");
}

TEST_F(ConcessionUnit, ConcessionClearTakesTheCriterionAway)
{
    Set("AREA_NAME", std::vector<std::string>{"EUGENE ISLAND"});
    Set("AREA_NAME\\ON_OFF", true);
    Set("AREA_NAME\\SELECT", false);
    Set("USED_FIELDS", std::vector<std::string>{"AREA_NAME"});
    C dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(C::IDC_AREA), "EUGENE ISLAND");
    EXPECT_TRUE(dlg.IsDlgButtonChecked(C::IDC_AREA_REJECT));
    Press(dlg, C::IDC_CONCESSION_CLEAR);
    EXPECT_EQ(dlg.GetDlgItemText(C::IDC_AREA), "");
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "AREA_NAME = [EUGENE ISLAND]\nUSED_FIELDS = []\n");

    // embedded, Clear is hidden with OK and Cancel
    C embedded(&settings, PREFIX, nullptr, false);
    embedded.show();
    EXPECT_FALSE(embedded.GetDlgItem(C::IDC_CONCESSION_CLEAR)->isVisible());
    EXPECT_FALSE(embedded.GetDlgItem(kvui::IDOK)->isVisible());
    EXPECT_TRUE(embedded.GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible());
}

// Sets every criterion of a dialog, OK; reopened and OK again, the user set
// is the same; Cancel after changing everything leaves it.
template <class Dialog>
void UnitRoundTrip(ConcessionUnit& t, CKvSettings& settings, const std::vector<std::pair<int, std::string>>& values,
                   const std::vector<int>& rejects, const std::string& expected)
{
    {
        Dialog dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        for (const auto& [id, text] : values)
            Type(dlg, id, text);
        for (int id : rejects)
            Press(dlg, id);
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_EQ(t.UserSet(), expected);
    {
        Dialog dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        dlgtest::Click(dlg, kvui::IDOK);
    }
    EXPECT_EQ(t.UserSet(), expected);
    {
        Dialog dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        for (const auto& [id, text] : values)
            Type(dlg, id, "");
        dlgtest::Click(dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(t.UserSet(), expected);
}

TEST_F(ConcessionUnit, SetAllOkReopenOk)
{
    UnitRoundTrip<C>(*this, settings, {{C::IDC_AREA, "SOUTH MARSH ISLAND"}}, {C::IDC_AREA_REJECT},
                 "AREA_NAME = [SOUTH MARSH ISLAND]\nAREA_NAME\\COLUMN_NAME = \"SCRIPT\"\nAREA_NAME\\CONTROL_TYPE = 1\n"
                 "AREA_NAME\\ON_OFF = true\nAREA_NAME\\SELECT = false\nAREA_NAME\\TYPE = 6\n"
                 "USED_FIELDS = [AREA_NAME]\n");
    settings.DeleteAll();
    settings.SetString(std::string(PREFIX) + "\\DATASET", "GULF_MEXICO");
    auto keys = [](const std::string& k, const std::string& v, bool select) {
        return k + " = [" + v + "]\n" + k + "\\COLUMN_NAME = \"" + k + "\"\n" + k + "\\CONTROL_TYPE = 1\n" + k +
               "\\ON_OFF = true\n" + k + "\\SELECT = " + (select ? "true" : "false") + "\n" + k + "\\TYPE = 6\n";
    };
    UnitRoundTrip<U>(*this, settings, {{U::IDC_NAME, "EI 100 UNIT"}, {U::IDC_NUMBER, "891000123"}, {U::IDC_LEASE, "G12"}},
                 {U::IDC_NUMBER_REJECT},
                 "DATASET = \"GULF_MEXICO\"\n" + keys("LEASE_NUMBER", "G12", true) + keys("UNIT_NAME", "EI 100 UNIT", true) +
                     keys("UNIT_NUMBER", "891000123", false) + "USED_FIELDS = [UNIT_NAME, UNIT_NUMBER, LEASE_NUMBER]\n");
}

} // namespace
