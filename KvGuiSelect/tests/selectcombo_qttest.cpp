// The combo super-control's list: its statement, loading at the first
// drop-down only, the rows against the database, and a failed load.
#include "KvComboBoxExx.h"
#include "KvGuiListSel.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "select_support.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using namespace seltest;

// Opens and closes the combo's list as the user does.
void DropDown(CKvGuiSelectDlg& dlg, int id)
{
    auto* combo = dlg.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    combo->hidePopup();
}

class SelectCombo : public SelectDb
{
protected:
    void SetUp() override
    {
        SelectDb::SetUp();
        settings.SetLayerID(static_cast<E_Layer>(1));
    }
    std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> values;
        for (const auto& row : Rows(sql))
            values.push_back(row.at(0));
        return values;
    }
    CKvSettings settings;
};

TEST(SelectComboQuery, StatementOverOneOrSeveralTables)
{
    CKvGuiSelectComboSuperCtrl one(nullptr, 0, 0, 0, 0, 0, "API", "o.A_WELL_HDR", "API");
    EXPECT_EQ(one.V_BuildQuery(), "SELECT DISTINCT API FROM o.A_WELL_HDR WHERE API IS NOT NULL  order by API");
    CKvGuiSelectComboSuperCtrl two(nullptr, 0, 0, 0, 0, 0, "API", "o.A_WELL_HDR;o.B_WELL_HDR", "API");
    EXPECT_EQ(two.V_BuildQuery(), "(SELECT DISTINCT API FROM o.A_WELL_HDR WHERE API IS NOT NULL ) UNION "
                                  "(SELECT DISTINCT API FROM o.B_WELL_HDR WHERE API IS NOT NULL ) order by API");
    CKvGuiSelectComboSuperCtrl three(nullptr, 0, 0, 0, 0, 0, "X", "a;b;c", "X");
    EXPECT_EQ(three.V_BuildQuery(), "(SELECT DISTINCT X FROM a WHERE X IS NOT NULL ) UNION "
                                    "(SELECT DISTINCT X FROM b WHERE X IS NOT NULL ) UNION "
                                    "(SELECT DISTINCT X FROM c WHERE X IS NOT NULL ) order by X");
}

TEST_F(SelectCombo, ListLoadsAtTheFirstDropDownOnly)
{
    const std::string abbrSql =
        "SELECT DISTINCT AREA_ABBR FROM TAMBRIN.GULF_MEXICO_CONNAM2 WHERE AREA_ABBR IS NOT NULL  order by AREA_ABBR";
    const std::string nameSql =
        "SELECT DISTINCT AREANAME FROM TAMBRIN.GULF_MEXICO_CONNAM2 WHERE AREANAME IS NOT NULL  order by AREANAME";
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    // opening runs no list query
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)), std::vector<std::string>{"Loading..."});
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABBR), "");
    EXPECT_FALSE(dlg.Abbr()->GetQueryStatus());

    DropDown(dlg, IDC_ABBR);
    EXPECT_EQ(Runs(abbrSql), 1);
    EXPECT_EQ(Runs("SELECT DISTINCT"), 1);
    EXPECT_TRUE(dlg.Abbr()->GetQueryStatus());
    // the null abbreviation and the repeats left out, in order
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)), (std::vector<std::string>{"EI", "SM"}));
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)),
              Column("select distinct area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr is not null "
                     "order by 1"));
    // loading neither sets the criterion nor leaves a result behind
    EXPECT_FALSE(dlg.Abbr()->IsOn());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABBR), "");
    EXPECT_EQ(CKvGuiSelectDlg::GetQueryResults()->GetSettingsCount(), 0);

    DropDown(dlg, IDC_ABBR);
    EXPECT_EQ(Runs(abbrSql), 1);

    DropDown(dlg, IDC_NAME);
    EXPECT_EQ(Runs(nameSql), 1);
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_NAME)),
              (std::vector<std::string>{"EUGENE ISLAND", "EUGENE ISLAND STATE LEASE", "EUGENE ISLAND STATE SOUND",
                                        "O'BRIEN AREA", "SOUTH MARSH ISLAND", "VERMILION BAY"}));

    // a typed text survives a reload after the table changed
    dlg.SetDlgItemText(IDC_ABBR, " SM ");
    dlg.Abbr()->SetTableName("TAMBRIN.GULF_MEXICO_CONNAM2;TAMBRIN.GULF_MEXICO_CONNAM2");
    EXPECT_FALSE(dlg.Abbr()->GetQueryStatus());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABBR), "SM");
    DropDown(dlg, IDC_ABBR);
    EXPECT_EQ(Runs("(SELECT DISTINCT AREA_ABBR FROM TAMBRIN.GULF_MEXICO_CONNAM2 WHERE AREA_ABBR IS NOT NULL ) UNION "
                   "(SELECT DISTINCT AREA_ABBR FROM TAMBRIN.GULF_MEXICO_CONNAM2 WHERE AREA_ABBR IS NOT NULL ) "
                   "order by AREA_ABBR"),
              1);
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)), (std::vector<std::string>{"EI", "SM"}));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABBR), "SM");
}

TEST_F(SelectCombo, ChoosingFromTheListSetsTheCriterion)
{
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    DropDown(dlg, IDC_NAME);
    auto* combo = dlg.Item<QComboBox>(IDC_NAME);
    const int at = combo->findText("VERMILION BAY");
    ASSERT_GE(at, 0);
    combo->setCurrentIndex(at);
    emit combo->activated(at);
    EXPECT_TRUE(dlg.Name()->IsOn());
    EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_NAME_SELECT));
    dlg.SendCommand(kvui::IDOK);
    std::vector<std::string> values;
    ASSERT_TRUE(settings.GetVecString(std::string(PREFIX) + "\\AREA_NAME", values));
    EXPECT_EQ(values, std::vector<std::string>{"VERMILION BAY"});
}

TEST_F(SelectCombo, FailedLoadIsShownAndRetried)
{
    TestSelectDlg dlg(&settings, true, nullptr, "TAMBRIN.NO_SUCH_TABLE");
    dlg.show();
    {
        kvui::MessageCapture boxes;
        boxes.Answer(KV_IDRETRY); // once more at once, then give up
        DropDown(dlg, IDC_ABBR);
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_NE(boxes.Texts()[0].find("ORA-00942"), std::string::npos) << boxes.Texts()[0];
        EXPECT_EQ(boxes.Texts()[0], boxes.Texts()[1]);
        EXPECT_EQ(boxes.Messages()[0].caption, "Test Selection");
    }
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)), std::vector<std::string>{"Loading..."});
    EXPECT_FALSE(dlg.Abbr()->GetQueryStatus());

    // the table appears: the next drop-down loads
    Sql({"create table NO_SUCH_TABLE (AREA_ABBR varchar2(8))", "insert into NO_SUCH_TABLE values ('MP')",
         "insert into NO_SUCH_TABLE values ('MP')", "insert into NO_SUCH_TABLE values ('BA')"});
    kvui::MessageCapture boxes;
    DropDown(dlg, IDC_ABBR);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(Entries(dlg.Item<QComboBox>(IDC_ABBR)), (std::vector<std::string>{"BA", "MP"}));
    EXPECT_TRUE(dlg.Abbr()->GetQueryStatus());
}

} // namespace

namespace {

// The list dialog behind "List...": closed with OK or Cancel, then the
// selection dialog closed with OK or Cancel.
struct ComboListCase
{
    int listButton;
    int dialogButton;
    std::string after; // the caller's user set
};

TEST_F(SelectCombo, ListDialogKeysReachTheCallerOnlyOnOk)
{
    const std::string before = "AREA_ABBR = [EI, SM]\n"
                               "AREA_ABBR\\ON_OFF = true\n"
                               "AREA_ABBR\\SELECT = true\n";
    const std::string saved = "AREA_ABBR = [EI, SM]\n"
                              "AREA_ABBR\\COLUMN_NAME = \"AREA_ABBR\"\n"
                              "AREA_ABBR\\CONTROL_TYPE = 1\n";
    const std::string tail = "AREA_ABBR\\ON_OFF = true\n"
                             "AREA_ABBR\\SELECT = true\n"
                             "AREA_ABBR\\TYPE = 6\n"
                             "USED_FIELDS = [AREA_ABBR]\n";
    const std::vector<ComboListCase> cases = {
        {kvui::IDOK, kvui::IDCANCEL, before},
        {kvui::IDCANCEL, kvui::IDOK, saved + tail},
        {kvui::IDOK, kvui::IDOK, saved + "AREA_ABBR\\LIST_FILE = \"\"\nAREA_ABBR\\LIST_FILE\\ON_OFF = true\n" + tail},
    };
    for (const ComboListCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.listButton) + " then " + std::to_string(c.dialogButton));
        settings.DeleteAll();
        settings.SetLayerID(static_cast<E_Layer>(1));
        settings.SetVecString(std::string(PREFIX) + "\\AREA_ABBR", {"EI", "SM"});
        settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\ON_OFF", true);
        settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\SELECT", true);
        TestSelectDlg dlg(&settings, true);
        dlg.show();
        QStringList selected;
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& list) {
                selected = dlgtest::Texts(list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED));
                list.CheckDlgButton(CKvGuiListSel::IDC_LIST_FILE, true);
                dlgtest::Click(list, c.listButton);
            },
            &dlg);
        dlgtest::Click(dlg, IDC_ABBR_LIST);
        // the list dialog starts from the criterion's values
        EXPECT_EQ(selected, QStringList({"EI", "SM"}));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ABBR), "<LIST>");
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_ABBR_SELECT));
        dlgtest::Click(dlg, c.dialogButton);
        EXPECT_EQ(SubsetText(settings, PREFIX), c.after);
    }
}

} // namespace

namespace {

TEST_F(SelectCombo, LeavingAnEmptiedComboTurnsTheCriterionOff)
{
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    dlg.activateWindow();
    QApplication::processEvents();
    auto* combo = dlg.Item<QComboBox>(IDC_ABBR);
    combo->setFocus(Qt::TabFocusReason);
    combo->lineEdit()->insert("EI");
    EXPECT_TRUE(dlg.Abbr()->IsOn());
    combo->lineEdit()->clear();
    // an edit, even one that empties the text, turns it on
    EXPECT_TRUE(dlg.Abbr()->IsOn());
    EXPECT_TRUE(dlg.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
    dlg.Item<QComboBox>(IDC_NAME)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_FALSE(combo->hasFocus());
    EXPECT_FALSE(dlg.Abbr()->IsOn());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
}

} // namespace
