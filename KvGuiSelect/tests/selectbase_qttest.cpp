// The selection dialog and the super-control base: what OK, Clear and
// Cancel leave in the caller's settings in both modes, the Select/Reject
// radios, the routing of notifications and the trace file.
#include "KvComboBoxExx.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "select_support.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace seltest;

// The combo's edit field, typed into as the user does.
void TypeText(CKvGuiSelectDlg& dlg, int id, const QString& text)
{
    auto* combo = dlg.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->selectAll();
    combo->lineEdit()->insert(text);
}

void Click(CKvGuiSelectDlg& dlg, int id)
{
    auto* b = dlg.Item<QAbstractButton>(id);
    ASSERT_NE(b, nullptr);
    b->click();
}

// The user set after OK with AREA_ABBR on alone: its values as the set
// writes them ("EI" or "EI, SM"), Select or Reject, its control type.
std::string AbbrSaved(const std::string& values, bool select, int controlType = 1)
{
    return "AREA_ABBR = [" + values + "]\n"
           "AREA_ABBR\\COLUMN_NAME = \"AREA_ABBR\"\n"
           "AREA_ABBR\\CONTROL_TYPE = " + std::to_string(controlType) + "\n"
           "AREA_ABBR\\ON_OFF = true\n"
           "AREA_ABBR\\SELECT = " + (select ? "true" : "false") + "\n"
           "AREA_ABBR\\TYPE = 6\n"
           "USED_FIELDS = [AREA_ABBR]\n";
}

class SelectBase : public SelectDb
{
protected:
    void SetUp() override
    {
        SelectDb::SetUp();
        settings.SetLayerID(static_cast<E_Layer>(1));
    }
    std::string UserSet() const { return SubsetText(settings, PREFIX); }
    CKvSettings settings;
};

TEST_F(SelectBase, OkWritesExactlyTheCriterionKeys)
{
    // a user set whose name begins with this one's is not touched
    settings.SetString("Post#1\\USET#10\\DATASET", "OTHER");
    settings.SetString("Post#1\\USET#10\\AREA_ABBR\\COLUMN_NAME", "X");
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    TypeText(dlg, IDC_ABBR, "EI");
    Click(dlg, IDC_ABBR_REJECT);
    Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), AbbrSaved("EI", false));

    // reopened, the criterion shows as it was saved, and OK writes it again
    EXPECT_EQ(SubsetText(settings, "Post#1\\USET#10"), "AREA_ABBR\\COLUMN_NAME = \"X\"\nDATASET = \"OTHER\"\n");

    const std::string saved = UserSet();
    TestSelectDlg again(&settings, true);
    again.show();
    EXPECT_EQ(again.GetDlgItemText(IDC_ABBR), "EI");
    EXPECT_TRUE(again.IsDlgButtonChecked(IDC_ABBR_REJECT));
    EXPECT_FALSE(again.IsDlgButtonChecked(IDC_ABBR_SELECT));
    EXPECT_TRUE(again.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
    EXPECT_FALSE(again.GetDlgItem(IDC_NAME_SELECT)->isEnabled());
    Click(again, kvui::IDOK);
    EXPECT_EQ(UserSet(), saved);
}

TEST_F(SelectBase, CancelLeavesTheCallersSettingsAlone)
{
    settings.SetVecString(std::string(PREFIX) + "\\AREA_ABBR", {"EI"});
    settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\ON_OFF", true);
    settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\SELECT", true);
    settings.SetString("Post#1\\USET#10\\DATASET", "OTHER");
    const std::string before = SubsetText(settings, "Post#1");
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    // a radio click, a typed value and Clear all stay in the dialog's copy
    Click(dlg, IDC_ABBR_REJECT);
    TypeText(dlg, IDC_NAME, "VERMILION BAY");
    Click(dlg, CKvGuiSelectDlg::IDC_CLEAR);
    TypeText(dlg, IDC_NAME, "EUGENE ISLAND");
    Click(dlg, kvui::IDCANCEL);
    EXPECT_EQ(SubsetText(settings, "Post#1"), before);
    EXPECT_EQ(dlg.result(), kvui::IDCANCEL);
}

TEST_F(SelectBase, ClearRemovesTheCriteria)
{
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    TypeText(dlg, IDC_ABBR, "EI");
    TypeText(dlg, IDC_NAME, "VERMILION BAY");
    Click(dlg, kvui::IDOK);
    ASSERT_NE(UserSet().find("USED_FIELDS = [AREA_ABBR, AREA_NAME]"), std::string::npos) << UserSet();

    TestSelectDlg again(&settings, true);
    again.show();
    Click(again, CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_EQ(again.GetDlgItemText(IDC_ABBR), "");
    EXPECT_FALSE(again.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
    EXPECT_FALSE(again.V_IsAnyQualifierFilled());
    Click(again, kvui::IDOK);
    // the value keys themselves stay; nothing below them and no used field
    EXPECT_EQ(UserSet(), "AREA_ABBR = [EI]\n"
                         "AREA_NAME = [VERMILION BAY]\n"
                         "USED_FIELDS = []\n");
}

TEST_F(SelectBase, ReadOnlyCriterionKeepsItsKeysOnClear)
{
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    TypeText(dlg, IDC_ABBR, "SM");
    TypeText(dlg, IDC_NAME, "VERMILION BAY");
    dlg.Abbr()->SetReadOnly(true);
    Click(dlg, CKvGuiSelectDlg::IDC_CLEAR);
    Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), AbbrSaved("SM", true));
}

TEST_F(SelectBase, EmbeddedDialogWritesThroughAndWaitsForActivation)
{
    QWidget host;
    host.resize(800, 600);
    TestSelectDlg dlg(&settings, false, &host);
    host.show();
    dlg.show();
    EXPECT_FALSE(dlg.isWindow());
    EXPECT_TRUE(dlg.GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible());
    EXPECT_FALSE(dlg.GetDlgItem(kvui::IDOK)->isVisible());
    EXPECT_FALSE(dlg.GetDlgItem(CKvGuiSelectDlg::IDC_CLEAR)->isVisible());
    EXPECT_FALSE(dlg.IsInitialised());
    // before activation no notification is routed
    EXPECT_FALSE(dlg.GetSuperCtrls().empty());
    dlg.SetDlgItemText(IDC_ABBR, "EI");
    EXPECT_FALSE(dlg.Abbr()->IsOn());

    dlg.OnActivateDlg();
    ASSERT_TRUE(dlg.IsInitialised());
    TypeText(dlg, IDC_ABBR, "SM");
    EXPECT_TRUE(dlg.Abbr()->IsOn());
    // Select was written at once: an embedded dialog writes through
    EXPECT_EQ(UserSet(), "AREA_ABBR\\SELECT = true\n");
    Click(dlg, IDC_ABBR_REJECT);
    EXPECT_EQ(UserSet(), "AREA_ABBR\\SELECT = false\n");
    dlg.V_SaveData();
    EXPECT_EQ(UserSet(), AbbrSaved("SM", false));
}

TEST_F(SelectBase, EmbeddedDialogActivatedBeforeItFirstShows)
{
    // a host made and activated while hidden, shown afterwards (the search
    // workspace's first page)
    QWidget host;
    host.resize(800, 600);
    TestSelectDlg dlg(&settings, false, &host);
    dlg.show();
    dlg.OnActivateDlg();
    EXPECT_TRUE(dlg.GetSuperCtrls().empty());
    EXPECT_FALSE(dlg.IsInitialised());
    host.show();
    ASSERT_TRUE(dlg.IsInitialised());
    TypeText(dlg, IDC_ABBR, "SM");
    auto* combo = dlg.Item<QComboBox>(IDC_ABBR);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &out);
    // the typed value keeps the criterion on, its radios usable
    EXPECT_TRUE(dlg.Abbr()->IsOn());
    EXPECT_TRUE(dlg.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
    EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_ABBR_SELECT));
    dlg.V_SaveData();
    EXPECT_EQ(UserSet(), AbbrSaved("SM", true));
}

TEST_F(SelectBase, StandAloneIsAResizableWindowWithoutTitleControl)
{
    TestSelectDlg dlg(&settings, true);
    dlg.show();
    EXPECT_TRUE(dlg.isWindow());
    EXPECT_TRUE(dlg.IsInitialised());
    EXPECT_FALSE(dlg.GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible());
    EXPECT_FALSE(dlg.GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isEnabled());
    EXPECT_GT(dlg.maximumWidth(), dlg.minimumWidth());
    // the template's controls lie inside it and do not overlap
    ExpectLaidOut(dlg);
}

// Edge cases of the base, one row each: the user set before, what is done
// in the dialog, the user set after OK.
struct BaseCase
{
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> before; // string lists
    std::vector<std::pair<std::string, bool>> beforeFlags;
    std::function<void(TestSelectDlg&)> act;
    std::string after;
};

TEST_F(SelectBase, EdgeCases)
{
    const std::vector<BaseCase> cases = {
        {"neither radio checked is saved as Select",
         {},
         {},
         [](TestSelectDlg& d) {
             TypeText(d, IDC_ABBR, "EI");
             d.CheckDlgButton(IDC_ABBR_SELECT, false);
             d.CheckDlgButton(IDC_ABBR_REJECT, false);
         },
         AbbrSaved("EI", true)},
        {"saving off removes only the first of a doubled used field",
         {{"USED_FIELDS", {"AREA_ABBR", "X", "AREA_ABBR"}}},
         {},
         [](TestSelectDlg&) {},
         "USED_FIELDS = [X, AREA_ABBR]\n"},
        {"a radio click on an off criterion does nothing",
         {},
         {},
         [](TestSelectDlg& d) { EXPECT_FALSE(d.OnCmdMsg(IDC_ABBR_REJECT, 0)); },
         "USED_FIELDS = []\n"},
        {"a criterion on without SELECT shows and writes Select",
         {{"AREA_ABBR", {"SM"}}},
         {{"AREA_ABBR\\ON_OFF", true}},
         [](TestSelectDlg& d) {
             EXPECT_TRUE(d.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_ABBR_SELECT));
         },
         AbbrSaved("SM", true)},
        {"an existing control type stays, the type is always 6",
         {{"AREA_ABBR", {"EI", "SM"}}},
         {{"AREA_ABBR\\ON_OFF", true}, {"AREA_ABBR\\SELECT", true}},
         [](TestSelectDlg& d) {
             d.GetSettingsPtr()->SetInteger(std::string(PREFIX) + "\\AREA_ABBR\\CONTROL_TYPE", 11);
             d.GetSettingsPtr()->SetInteger(std::string(PREFIX) + "\\AREA_ABBR\\TYPE", 2);
             EXPECT_EQ(d.GetDlgItemText(IDC_ABBR), "<LIST>");
         },
         AbbrSaved("EI, SM", true, 11)},
        {"typing over <LIST> keeps the one typed value",
         {{"AREA_ABBR", {"EI", "SM"}}},
         {{"AREA_ABBR\\ON_OFF", true}, {"AREA_ABBR\\SELECT", false}},
         [](TestSelectDlg& d) { TypeText(d, IDC_ABBR, "C"); },
         AbbrSaved("C", false)},
        {"a list file shows <LIST> for one value and keeps its keys",
         {{"AREA_ABBR", {"EI"}}},
         {{"AREA_ABBR\\ON_OFF", true}, {"AREA_ABBR\\SELECT", true}, {"AREA_ABBR\\LIST_FILE\\ON_OFF", true}},
         [](TestSelectDlg& d) { EXPECT_EQ(d.GetDlgItemText(IDC_ABBR), "<LIST>"); },
         "AREA_ABBR = [EI]\nAREA_ABBR\\COLUMN_NAME = \"AREA_ABBR\"\nAREA_ABBR\\CONTROL_TYPE = 1\n"
         "AREA_ABBR\\LIST_FILE\\ON_OFF = true\nAREA_ABBR\\ON_OFF = true\nAREA_ABBR\\SELECT = true\n"
         "AREA_ABBR\\TYPE = 6\nUSED_FIELDS = [AREA_ABBR]\n"},
        {"emptying the text saves the criterion off",
         {{"AREA_ABBR", {"EI"}}, {"USED_FIELDS", {"AREA_ABBR"}}},
         {{"AREA_ABBR\\ON_OFF", true}, {"AREA_ABBR\\SELECT", true}},
         [](TestSelectDlg& d) {
             d.Item<QComboBox>(IDC_ABBR)->lineEdit()->clear();
         },
         "AREA_ABBR = [EI]\nUSED_FIELDS = []\n"},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.DeleteAll();
        settings.SetLayerID(static_cast<E_Layer>(1));
        for (const auto& [key, list] : c.before)
            settings.SetVecString(std::string(PREFIX) + "\\" + key, list);
        for (const auto& [key, flag] : c.beforeFlags)
            settings.SetBoolean(std::string(PREFIX) + "\\" + key, flag);
        TestSelectDlg dlg(&settings, true);
        dlg.show();
        c.act(dlg);
        Click(dlg, kvui::IDOK);
        // the second criterion was never set: it leaves USED_FIELDS rewritten
        EXPECT_EQ(UserSet(), c.after);
    }
}

TEST_F(SelectBase, PassiveCriterionKeepsItsRadiosDisabled)
{
    settings.SetVecString(std::string(PREFIX) + "\\AREA_ABBR", {"EI"});
    settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\ON_OFF", true);
    settings.SetBoolean(std::string(PREFIX) + "\\AREA_ABBR\\SELECT", true);
    QWidget host;
    TestSelectDlg embedded(&settings, false, &host);
    host.show();
    embedded.show();
    embedded.Abbr()->SetStartQuery(false);
    embedded.OnActivateDlg();
    EXPECT_TRUE(embedded.Abbr()->IsOn());
    EXPECT_FALSE(embedded.GetDlgItem(IDC_ABBR_SELECT)->isEnabled());
    EXPECT_FALSE(embedded.GetDlgItem(IDC_ABBR_REJECT)->isEnabled());
}

// Counts V_Update calls.
class CountingCombo : public CKvGuiSelectComboSuperCtrl
{
public:
    using CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl;
    bool V_Update() override
    {
        ++updates;
        return CKvGuiSelectComboSuperCtrl::V_Update();
    }
    int updates = 0;
};

TEST_F(SelectBase, SetTableNameUpdatesOnlyOnAChange)
{
    CountingCombo c(nullptr, 0, 0, 0, 0, 0, "A", "T1", "K");
    c.SetTableName("T1");
    EXPECT_EQ(c.updates, 0);
    c.SetTableName("T2");
    EXPECT_EQ(c.updates, 1);
    EXPECT_EQ(c.GetTableName(), "T2");
}

TEST_F(SelectBase, UnusableDataSetNamesAreNotUsed)
{
    for (const char* bad : {"GULF_MEXICO X", "A;B", "GULF_MEXICO--", "1ABC"}) {
        settings.SetString(std::string(PREFIX) + "\\DATASET", bad);
        TestSelectDlg dlg(&settings, true);
        EXPECT_EQ(dlg.GetDataset(), "") << bad;
        dlg.V_SetDataset(bad);
        EXPECT_EQ(dlg.GetDataset(), "") << bad;
    }
    settings.SetString(std::string(PREFIX) + "\\DATASET", "GULF_MEXICO");
    TestSelectDlg dlg(&settings, true);
    EXPECT_EQ(dlg.GetDataset(), "GULF_MEXICO");
    EXPECT_EQ(dlg.GetOwnerName(), "TAMBRIN");
}

TEST_F(SelectBase, MultiDatasetTableOverTheUserSets)
{
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2"});
    settings.SetString("Post#1\\USET#1\\DATASET", "GULF_MEXICO");
    settings.SetString("Post#1\\USET#2\\DATASET", "GULF_MEXICO");
    TestSelectDlg dlg(&settings, true);
    std::string tables, plain;
    dlg.BuildMultiDatasetTable(&settings, static_cast<E_Layer>(1), DSI_LBI, "", "_LBI", tables, plain);
    EXPECT_EQ(tables, "TAMBRIN.GULF_MEXICO_LBI;TAMBRIN.GULF_MEXICO_LBI");
    EXPECT_EQ(plain, "TAMBRIN.GULF_MEXICO;TAMBRIN.GULF_MEXICO");

    // a user set without a data set: the single global table instead
    settings.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
    dlg.BuildMultiDatasetTable(&settings, static_cast<E_Layer>(1), DSI_LBI, "", "_LBI", tables, plain);
    EXPECT_EQ(tables, dlg.GetOwnerName() + "." + dlg.GetDataset() + "_LBI");
}

// The per-user work folder.
std::filesystem::path UserWork()
{
    return kvfs::NativePath(
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true));
}

std::string ReadTrace()
{
    std::ifstream in(UserWork() / "output" / "ZVDebug.log", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST_F(SelectBase, CommandsAreTracedOnlyWithDebugLogging)
{
    std::filesystem::create_directories(UserWork() / "output");
    {
        TestSelectDlg dlg(&settings, true);
        dlg.show();
        TypeText(dlg, IDC_ABBR, "EI");
        Click(dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(ReadTrace(), "Test Selection\r\n");

    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    {
        TestSelectDlg dlg(&settings, true);
        dlg.show();
        TypeText(dlg, IDC_ABBR, "E");
        Click(dlg, kvui::IDCANCEL);
    }
    const std::string trace = ReadTrace();
    EXPECT_NE(trace.find("Test Selection-OnCmdMsg for ID= 31002\r\nTest Selection-IsValidAction(Code)=Combo Box\r\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Test Selection-OnCmdMsg for ID= 2\r\nTest Selection-IsValidAction(Code)=button\r\n"),
              std::string::npos)
        << trace;
}

TEST_F(SelectBase, ActionCodes)
{
    TestSelectDlg dlg(&settings, true);
    for (int code : {0, 1, -1, 2, 7, 10, 43, 44, 57, 256, 512, 768, 1538, -759, -753, -8, -7, 5176585, 5177337})
        EXPECT_TRUE(dlg.IsValidAction(code)) << code;
    for (int code : {11, 42, 100, 513, -9, -760, -752, 5176586})
        EXPECT_FALSE(dlg.IsValidAction(code)) << code;
}

} // namespace

namespace {

TEST_F(SelectBase, ReportFormDialogsAlwaysWorkOnTheFieldFamily)
{
    const kvui::DialogResource r = kvselect::SelectTemplate(31100, "Form", {});
    for (E_DATASET_INDEX index : {DSI_LEH, DSI_WELL_HDR, DSI_FIELD_HDR}) {
        CZVGuiSelectDlg dlg(&settings, PREFIX, r, nullptr, true, index);
        EXPECT_EQ(dlg.GetDatasetIND(), DSI_FIELD_HDR);
    }
    CKvGuiSelectDlg plain(&settings, PREFIX, r, nullptr, true, DSI_WELL_HDR);
    EXPECT_EQ(plain.GetDatasetIND(), DSI_WELL_HDR);
}

} // namespace
