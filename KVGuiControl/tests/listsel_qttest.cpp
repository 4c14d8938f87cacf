// The multiple-selection list dialog on the test database: what it shows
// from the caller's combo and vector, what OK and Cancel hand back, the
// search statements, searching, inserting, moving, and list files.
#include "KvGuiListSel.h"
#include "KvMisc.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using dlgtest::Chosen;
using dlgtest::NextFile;
using dlgtest::Texts;
using ListDlg = CKvGuiListSel;

QListWidget* ListBox(kvui::KvDialog& d, int id)
{
    return d.Item<QListWidget>(id);
}

void SelectCurrent(QListWidget* list, const QStringList& texts)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text())) {
            list->setCurrentRow(i, QItemSelectionModel::Select);
        }
}

class ListSel : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        combo.setEditable(true);
        CKvMisc::S_SetImportFilePath("");
    }
    void Companies()
    {
        Sql({"create table COMPANIES (NAME varchar2(40), ALIAS varchar2(40), CODE number)",
             "create table OLD_COMPANIES (NAME varchar2(40))",
             "insert into COMPANIES values ('SHELL OIL', 'SHELL', 1)",
             "insert into COMPANIES values ('CHEVRON', 'GULF OIL', 2)",
             "insert into COMPANIES values ('O''NEIL OIL', 'ONEIL', 3)",
             "insert into COMPANIES values ('AMOCO', 'SHELLBY', 4)",
             "insert into OLD_COMPANIES values ('SHELBY OIL')"});
    }
    QComboBox combo;
    std::vector<std::string> values;
};

} // namespace

TEST_F(ListSel, ListTargetShowsTheVectorWhichChangesOnlyOnOk)
{
    combo.setEditText("<LIST>");
    values = {"ONE", "TWO", "THREE"};
    for (bool ok : {false, true}) {
        ListDlg dlg("NAME", "COMPANIES", &combo, values);
        QStringList shown;
        dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
            shown = Texts(ListBox(d, ListDlg::IDC_SELECTED));
            SelectCurrent(ListBox(d, ListDlg::IDC_SELECTED), {"TWO"});
            dlgtest::Click(d, ListDlg::IDC_REMOVE);
            dlgtest::Click(d, ok ? kvui::IDOK : kvui::IDCANCEL);
        });
        EXPECT_EQ(shown, QStringList({"ONE", "TWO", "THREE"}));
        if (!ok) {
            EXPECT_EQ(values, std::vector<std::string>({"ONE", "TWO", "THREE"}));
            EXPECT_EQ(combo.currentText(), "<LIST>");
        }
    }
    EXPECT_EQ(values, std::vector<std::string>({"ONE", "THREE"}));
    EXPECT_EQ(combo.currentText(), "<LIST>");
}

TEST_F(ListSel, OneValueAndNoValue)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> before;
        bool listFile;
        std::vector<std::string> after;
        const char* shown;
    } cases[] = {
        {" ABC ", {}, false, {"ABC"}, "ABC"},
        {"ABC", {"X", "Y"}, false, {"ABC"}, "ABC"},
        {"", {"X", "Y"}, false, {}, ""},
        {"<LIST>", {"X"}, false, {"X"}, "X"},
        {"", {}, true, {}, "<LIST>"},
    };
    for (const Case& c : cases) {
        combo.setEditText(c.text);
        values = c.before;
        ListDlg dlg("NAME", "COMPANIES", &combo, values);
        dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
            if (c.listFile)
                d.CheckDlgButton(ListDlg::IDC_LIST_FILE, true);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(values, c.after) << c.text;
        EXPECT_EQ(combo.currentText().toStdString(), c.shown) << c.text;
        EXPECT_EQ(dlg.GetListFileFlag(), c.listFile);
    }
}

TEST_F(ListSel, SearchStatements)
{
    struct Case
    {
        const char *columns, *second, *tables;
        bool two, special;
        int match;
        const char *find, *sql;
    } cases[] = {
        {"NAME", "", "COMPANIES", false, false, ListDlg::IDC_CONTAIN, "sh",
         "select distinct NAME from COMPANIES where NAME like '%SH%'"},
        {"NAME", "", "COMPANIES", false, false, ListDlg::IDC_START_WITH, "", "select distinct NAME from COMPANIES where NAME like '%'"},
        {"NAME", "", "COMPANIES", false, false, ListDlg::IDC_END_WITH, "o'n",
         "select distinct NAME from COMPANIES where NAME like '%O''N'"},
        {"NAME", "", "COMPANIES;OLD_COMPANIES", false, false, ListDlg::IDC_CONTAIN, "",
         "select distinct NAME from COMPANIES where NAME like '%%' union select distinct NAME from OLD_COMPANIES where "
         "NAME like '%%'"},
        {"LENUM", "", "LEASES", false, true, ListDlg::IDC_START_WITH, "g1",
         "(select distinct LENUM from LEASES where LENUM like 'G1%') order by lesort(LENUM)"},
        {"NAME", "ALIAS", "COMPANIES", true, true, ListDlg::IDC_CONTAIN, "oil",
         "select distinct NAME from COMPANIES where NAME like '%OIL%' union select distinct ALIAS from COMPANIES where "
         "ALIAS like '%OIL%' order by 1"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ListDlg> dlg = c.two ? std::make_unique<ListDlg>(c.columns, c.second, c.tables, true, &combo, values)
                                         : std::make_unique<ListDlg>(c.columns, c.tables, &combo, values);
        dlg->SetSpecialOrderByFlag(c.special);
        dlg->SetDlgItemText(ListDlg::IDC_FIND, c.find);
        dlg->CheckDlgButton(c.match, true);
        EXPECT_EQ(dlg->V_SqlQuery(), c.sql);
    }
}

TEST_F(ListSel, SearchFillsAvailableWithWhatIsNotSelected)
{
    Companies();
    combo.setEditText("SHELL OIL");
    ListDlg dlg("NAME", "COMPANIES;OLD_COMPANIES", &combo, values);
    kvui::MessageCapture boxes;
    QStringList available, chosen, afterNone;
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        d.SetDlgItemText(ListDlg::IDC_FIND, "oil");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        available = Texts(ListBox(d, ListDlg::IDC_AVAILABLE));
        chosen = Chosen(ListBox(d, ListDlg::IDC_AVAILABLE));
        d.CheckDlgButton(ListDlg::IDC_CONTAIN, false);
        d.CheckDlgButton(ListDlg::IDC_START_WITH, true);
        d.SetDlgItemText(ListDlg::IDC_FIND, "ch");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        EXPECT_EQ(Chosen(ListBox(d, ListDlg::IDC_AVAILABLE)), QStringList({"CHEVRON"}));
        d.SetDlgItemText(ListDlg::IDC_FIND, "zz");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        afterNone = Texts(ListBox(d, ListDlg::IDC_AVAILABLE));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    // the list's statement has no order: its entries compared sorted
    QStringList sorted = available;
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({"O'NEIL OIL", "SHELBY OIL"})) << "SHELL OIL is already selected";
    EXPECT_EQ(chosen, available) << "none begins with OIL: every entry is selected";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"No Matches found!"}));
    EXPECT_TRUE(afterNone.isEmpty());
}

TEST_F(ListSel, DatabaseErrorsAreShownAndTheListsKept)
{
    Companies();
    ListDlg dlg("NAME", "COMPANIES;", &combo, values);
    kvui::MessageCapture boxes;
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        ListBox(d, ListDlg::IDC_AVAILABLE)->addItem("KEPT");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        EXPECT_EQ(Texts(ListBox(d, ListDlg::IDC_AVAILABLE)), QStringList({"KEPT"}));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("ORA-"), std::string::npos) << boxes.Texts()[0];
}

TEST_F(ListSel, InsertModeAddsTheTypedValueOnce)
{
    ListDlg dlg("NAME", "COMPANIES", &combo, values);
    kvui::MessageCapture boxes;
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        d.Item<QAbstractButton>(ListDlg::IDC_RADIO_INSERT)->click();
        EXPECT_EQ(d.GetDlgItemText(ListDlg::IDC_SEARCH), "Insert...");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        d.SetDlgItemText(ListDlg::IDC_FIND, "shell");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        d.SetDlgItemText(ListDlg::IDC_FIND, "Shell");
        dlgtest::Click(d, ListDlg::IDC_SEARCH);
        EXPECT_EQ(d.Item<QLineEdit>(ListDlg::IDC_FIND)->selectedText(), "Shell") << "ready to be overtyped";
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>({"Error! The string is blank!!", "The string has already been added!!"}));
    EXPECT_EQ(values, std::vector<std::string>({"SHELL"}));
}

TEST_F(ListSel, MovingTakesExactlyTheChosenValues)
{
    combo.setEditText("<LIST>");
    values = {"ABCD", "ABC", "X"};
    ListDlg dlg("NAME", "COMPANIES", &combo, values);
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        QListWidget* selected = ListBox(d, ListDlg::IDC_SELECTED);
        QListWidget* available = ListBox(d, ListDlg::IDC_AVAILABLE);
        available->addItem("ABC");
        SelectCurrent(selected, {"ABC"});
        dlgtest::Click(d, ListDlg::IDC_REMOVE);
        EXPECT_EQ(Texts(selected), QStringList({"ABCD", "X"}));
        EXPECT_EQ(Texts(available), QStringList({"ABC", "ABC"}));
        SelectCurrent(available, {"ABC"});
        dlgtest::Click(d, ListDlg::IDC_ADD);
        EXPECT_EQ(Texts(selected), QStringList({"ABCD", "X", "ABC", "ABC"}));
        EXPECT_EQ(Chosen(selected), QStringList({"ABC"}));
        EXPECT_EQ(selected->currentRow(), 3) << "the last entry";
        EXPECT_TRUE(available->count() == 0);
        EXPECT_FALSE(d.GetDlgItem(ListDlg::IDC_ADD)->isEnabled());
        dlgtest::Click(d, ListDlg::IDC_CLEAR);
        EXPECT_EQ(Texts(available), QStringList({"ABCD", "X", "ABC", "ABC"})) << "back at the end, in order";
        EXPECT_FALSE(d.GetDlgItem(ListDlg::IDC_CLEAR)->isEnabled());
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(combo.currentText(), "");
}

TEST_F(ListSel, ImportAndExportOfListFiles)
{
    const fs::path file = m_work / "in.txt";
    std::ofstream(file) << "# companies\n\n  shell oil  \nchevron\r\n#skip\n";
    ListDlg dlg("NAME", "COMPANIES", &combo, values);
    QStringList selected;
    kvui::MessageCapture boxes;
    const fs::path out = m_work / "sub" / "out.csv";
    fs::create_directories(out.parent_path());
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        NextFile(QString::fromStdString(file.string()));
        dlgtest::Click(d, ListDlg::IDC_IMPORT);
        NextFile(QString::fromStdString(file.string()));
        dlgtest::Click(d, ListDlg::IDC_IMPORT);
        selected = Texts(ListBox(d, ListDlg::IDC_SELECTED));
        NextFile(QString::fromStdString(out.string()));
        dlgtest::Click(d, ListDlg::IDC_EXPORT);
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(selected, QStringList({"SHELL OIL", "CHEVRON", "SHELL OIL", "CHEVRON"}));
    EXPECT_EQ(boxes.Count(), 0u);
    std::ifstream written(out.parent_path() / "out.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "SHELL OIL\r\nCHEVRON\r\nSHELL OIL\r\nCHEVRON\r\n");
    EXPECT_FALSE(fs::exists(out)) << "written under the name with .txt";
    EXPECT_EQ(CKvMisc::S_GetImportFilePath(), out.parent_path().string() + "/");
}

TEST_F(ListSel, ListFileOptionNamesAFile)
{
    const fs::path file = m_work / "list.txt";
    std::ofstream(file) << "A\n";
    ListDlg dlg("NAME", "COMPANIES", &combo, values);
    dlgtest::Run<ListDlg>(dlg, [&](ListDlg& d) {
        NextFile(QString::fromStdString(file.string()));
        d.Item<QAbstractButton>(ListDlg::IDC_LIST_FILE)->click();
        EXPECT_TRUE(d.IsDlgButtonChecked(ListDlg::IDC_LIST_FILE));
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(dlg.GetListFileFlag());
    EXPECT_EQ(dlg.GetListFileName(), file.string());
    EXPECT_EQ(combo.currentText(), "<LIST>");
    EXPECT_TRUE(values.empty()) << "the file is read later by the query";
}
