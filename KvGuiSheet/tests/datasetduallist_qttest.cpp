// The well datasets chooser on a settings store: the colour cycle and set
// numbering, sets kept in step with the chosen list through adds, removes
// and moves, the chosen list built from the sets (UQI, datasets no longer
// offered, the dataset flag), the set controls by selection, commands that
// name no set, and the set files.
#include "KvDatasetDualListMgr.h"

#include "FilePickCtrl.h"
#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiSheetMemory.h"
#include "KvSettings.h"
#include "duallist_support.h"
#include "kvdialog.h"
#include "kvmessagebox.h"
#include "kvinstall_env.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace kvui;
using namespace duallisttest;

namespace {

enum { IMPORT = 110, EXPORT = 111, SELECT = 112, ALL = 113, COLOR = 120, INACTIVE = 121, WIDTH = 122, TYPE = 123 };

using V = std::vector<std::string>;
const std::string kListPrefix = "Post#1";

DialogResource HostResource()
{
    DialogResource r = Resource(st::Sort | st::ExtendedSel, st::ExtendedSel);
    r.controls.push_back({IMPORT, Kind::Button, "Import...", 5, 130, 40, 14, 0});
    r.controls.push_back({EXPORT, Kind::Button, "Export...", 50, 130, 40, 14, 0});
    r.controls.push_back({SELECT, Kind::Button, "Select", 95, 130, 40, 14, 0});
    r.controls.push_back({ALL, Kind::CheckBox, "All", 140, 130, 30, 10, 0});
    r.controls.push_back({COLOR, Kind::Button, "CLRBTN", 5, 146, 30, 12, 0});
    r.controls.push_back({INACTIVE, Kind::Button, "CLRBTN", 40, 146, 30, 12, 0});
    r.controls.push_back({WIDTH, Kind::Button, "WIDTHBTN", 75, 146, 30, 12, 0});
    r.controls.push_back({TYPE, Kind::Button, "LINEBTN", 110, 146, 30, 12, 0});
    r.cy = 165;
    return r;
}

class DatasetDualList : public ::testing::Test
{
protected:
    DatasetDualList()
        : dialog((TestApplication(), HostResource()))
        , lists(L_WELLS)
    {
        kvsheet::ResetMemory();
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        lists.SetSettings(&store);
        const std::pair<int, const char*> buttons[] = {
            {COLOR, "COLOR"}, {INACTIVE, "INACTIVE_WELL_COLOR"}, {WIDTH, "LINE_WIDTH"}, {TYPE, "LINE_TYPE"}};
        for (const auto& [id, key] : buttons) {
            auto* button = new CColorButton;
            button->AutoLoad(id, &dialog);
            button->SetChange(0);
            lists.AddColorButton(button, key);
        }
        lists.SetPrefix(kListPrefix);
        lists.InitializeControls(&dialog, AVAIL, CHOSEN, ADD, REMOVE, UP, DOWN, ADDALL, REMOVEALL, IMPORT, EXPORT,
                                 SELECT, ALL);
    }

    QListWidget* List(int id) { return dialog.Item<QListWidget>(id); }
    // As the page fills the lists for a data type.
    void Load(const V& offered)
    {
        lists.ResetAvailableList();
        for (const std::string& t : offered)
            lists.AddItemToAvailableList(t.c_str());
        lists.PopulateChosenList();
        lists.PopulateListBoxes();
    }
    void Select(int id, const V& texts)
    {
        QListWidget* list = List(id);
        list->clearSelection();
        for (const std::string& t : texts) {
            bool found = false;
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text().toStdString() == t) {
                    list->setCurrentRow(r, QItemSelectionModel::Select);
                    found = true;
                    break;
                }
            ASSERT_TRUE(found) << t;
        }
        lists.V_ProcessCmdMsg(id, CKvDualListManager::CODE_SELCHANGE);
    }
    void Command(int id, const V& select = {})
    {
        if (!select.empty())
            Select(id == ADD ? AVAIL : CHOSEN, select);
        lists.V_ProcessCmdMsg(id, 0);
    }
    V Sets()
    {
        V sets;
        store.GetVecString(kListPrefix + "\\USET_LIST", sets);
        return sets;
    }
    std::string Str(const std::string& set, const std::string& key)
    {
        std::string value = "<none>";
        store.GetString(kListPrefix + "\\" + set + "\\" + key, value);
        return value;
    }
    int Int(const std::string& set, const std::string& key)
    {
        int value = -99;
        store.GetInteger(kListPrefix + "\\" + set + "\\" + key, value);
        return value;
    }
    bool Bool(const std::string& set, const std::string& key)
    {
        bool value = false;
        EXPECT_TRUE(store.GetBoolean(kListPrefix + "\\" + set + "\\" + key, value)) << set << " " << key;
        return value;
    }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->isEnabled(); }
    CColorButton* Button(int id) { return dialog.Item<CColorButton>(id); }

    KvDialog dialog;
    CKvSettings store;
    CKvDatasetDualListMgr lists;
};

} // namespace

TEST_F(DatasetDualList, NewSetsTakeTheColourCycleAndTheLowestFreeNumber)
{
    Load({"A", "B", "C", "D", "E", "F", "G"});
    Command(ADD, {"A"});
    Command(ADD, {"B"});
    Command(ADD, {"C"});
    ASSERT_EQ(Sets(), (V{"USET#1", "USET#2", "USET#3"}));
    const struct { const char* set; const char* dataset; int color, inactive; } expected[] = {
        {"USET#1", "A", 6, 114}, {"USET#2", "B", 5, 174}, {"USET#3", "C", 1, 24}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.set);
        EXPECT_EQ(Str(e.set, "DATASET"), e.dataset);
        EXPECT_EQ(Str(e.set, "QUAL_NAME"), e.dataset);
        EXPECT_EQ(Int(e.set, "COLOR"), e.color);
        EXPECT_EQ(Int(e.set, "INACTIVE_WELL_COLOR"), e.inactive);
        EXPECT_EQ(Int(e.set, "LINE_WIDTH"), 0);
        EXPECT_EQ(Int(e.set, "LINE_TYPE"), 0);
        EXPECT_TRUE(Bool(e.set, "SELECT_ALL"));
        EXPECT_FALSE(Bool(e.set, "USET_CHANGED"));
    }
    EXPECT_TRUE(lists.GetDatasetFlag());

    // the cycle goes round: the sixth set has the first set's colours
    Command(ADD, {"D", "E", "F"});
    EXPECT_EQ(Int("USET#4", "COLOR"), 2);
    EXPECT_EQ(Int("USET#4", "INACTIVE_WELL_COLOR"), 189);
    EXPECT_EQ(Int("USET#5", "COLOR"), 3);
    EXPECT_EQ(Int("USET#5", "INACTIVE_WELL_COLOR"), 129);
    EXPECT_EQ(Int("USET#6", "COLOR"), 6);
    EXPECT_EQ(Int("USET#6", "INACTIVE_WELL_COLOR"), 114);

    // removing B frees USET#2, which the next dataset takes, at the end
    Command(REMOVE, {"B"});
    EXPECT_EQ(Sets(), (V{"USET#1", "USET#3", "USET#4", "USET#5", "USET#6"}));
    EXPECT_EQ(Str("USET#2", "DATASET"), "<none>");
    EXPECT_EQ(Int("USET#2", "COLOR"), -99);
    Command(ADD, {"G"});
    EXPECT_EQ(Sets(), (V{"USET#1", "USET#3", "USET#4", "USET#5", "USET#6", "USET#2"}));
    EXPECT_EQ(Str("USET#2", "DATASET"), "G");
    EXPECT_EQ(Int("USET#2", "COLOR"), 5);
    EXPECT_EQ(Texts(List(CHOSEN)), (V{"A", "C", "D", "E", "F", "G"}));
}

TEST_F(DatasetDualList, MovesAndListCommandsKeepSetsInChosenOrder)
{
    Load({"A", "B", "C"});
    Command(ADD, {"A"});
    Command(ADD, {"B"});
    Command(ADD, {"C"});
    Command(UP, {"C"});
    Command(UP, {"C"});
    EXPECT_EQ(Texts(List(CHOSEN)), (V{"C", "A", "B"}));
    EXPECT_EQ(Sets(), (V{"USET#3", "USET#1", "USET#2"}));
    Command(DOWN, {"A"});
    EXPECT_EQ(Sets(), (V{"USET#3", "USET#2", "USET#1"}));

    // a double click on a chosen row removes it and its set
    Select(CHOSEN, {"B"});
    lists.V_ProcessCmdMsg(CHOSEN, CKvDualListManager::CODE_DBLCLK);
    EXPECT_EQ(Sets(), (V{"USET#3", "USET#1"}));
    Command(REMOVEALL);
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(std::unique_ptr<CKvSettings>(store.GetSettingsSubset(kListPrefix + "\\USET#"))->GetSettingsCount(), 0);
    Command(ADDALL);
    EXPECT_EQ(Sets(), (V{"USET#1", "USET#2", "USET#3"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Str(Sets()[row], "DATASET"), Texts(List(CHOSEN))[row]);
}

TEST_F(DatasetDualList, TheChosenListComesFromTheSets)
{
    store.SetVecString(kListPrefix + "\\USET_LIST", {"USET#2", "USET#1", "USET#3"});
    store.SetString(kListPrefix + "\\USET#1\\DATASET", "VELDRA_INFO");
    store.SetString(kListPrefix + "\\USET#2\\DATASET", "GONE");
    store.SetString(kListPrefix + "\\USET#3\\DATASET", "TEXAS");
    Load({"GULF_MEXICO", "TEXAS", "UQI"});
    EXPECT_EQ(Texts(List(CHOSEN)), (V{"GULF_MEXICO", "UQI", "TEXAS"}));
    EXPECT_EQ(Str("USET#1", "DATASET"), "UQI") << "written back";
    EXPECT_EQ(Str("USET#2", "DATASET"), "GONE") << "the display changes nothing";

    // the next membership change drops the set of the dataset gone and
    // makes one for the row it was shown as, in the row's place
    Command(REMOVE, {"TEXAS"});
    EXPECT_EQ(Sets(), (V{"USET#4", "USET#1"}));
    EXPECT_EQ(Str("USET#4", "DATASET"), "GULF_MEXICO");
    EXPECT_EQ(Str("USET#2", "DATASET"), "<none>");
    EXPECT_EQ(Str("USET#3", "DATASET"), "<none>");
    Select(CHOSEN, {"UQI"});
    EXPECT_EQ(lists.GetCurrentUSet(), "USET#1");
}

TEST_F(DatasetDualList, TheDatasetFlagFollowsTheTemplateKeyOrTheLastGlobalDataset)
{
    // no template key: true while the global dataset is the one last met
    Load({"GULF_MEXICO"});
    EXPECT_TRUE(lists.GetDatasetFlag());
    CKvDbDatasetSet::S_SetGlobalDataset("TEXAS");
    Load({"GULF_MEXICO"});
    EXPECT_FALSE(lists.GetDatasetFlag());
    Load({"GULF_MEXICO"});
    EXPECT_TRUE(lists.GetDatasetFlag()) << "TEXAS is now the one last met";
    EXPECT_EQ(kvsheet::Memory().wellLastDataset, "TEXAS");
    kvsheet::ResetMemory();
    EXPECT_EQ(kvsheet::Memory().wellLastDataset, "GULF_MEXICO");

    store.SetBoolean("SET_DEFAULT_TEMPLATE_DS", false);
    lists.SetDatasetFlag(true);
    Load({"GULF_MEXICO"});
    EXPECT_FALSE(lists.GetDatasetFlag());
}

TEST_F(DatasetDualList, SetControlsFollowTheSelection)
{
    Load({"A", "B"});
    Command(ADDALL);
    store.Delete(kListPrefix + "\\USET#2\\LINE_TYPE");
    store.SetInteger(kListPrefix + "\\USET#2\\LINE_WIDTH", 3);

    Select(CHOSEN, {"A", "B"});
    for (int id : {IMPORT, EXPORT, SELECT, ALL, COLOR, INACTIVE, WIDTH, TYPE})
        EXPECT_FALSE(Enabled(id)) << id;

    Select(CHOSEN, {"B"});
    for (int id : {IMPORT, EXPORT, ALL, COLOR, INACTIVE, WIDTH, TYPE})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(dialog.IsDlgButtonChecked(ALL));
    EXPECT_FALSE(Enabled(SELECT)) << "All is ticked";
    EXPECT_EQ(Button(COLOR)->GetCWTValue(), 5);
    EXPECT_EQ(Button(WIDTH)->GetCWTValue(), 3);
    EXPECT_EQ(Button(TYPE)->GetCWTValue(), 0);
    EXPECT_EQ(Int("USET#2", "LINE_TYPE"), 0) << "a missing key is written 0";

    // All off: Select on, the set's flag stored
    dialog.CheckDlgButton(ALL, false);
    Command(ALL);
    EXPECT_FALSE(Bool("USET#2", "SELECT_ALL"));
    EXPECT_TRUE(Enabled(SELECT));
    EXPECT_TRUE(Bool("USET#1", "SELECT_ALL"));

    // a picked value reaches the selected set only
    Button(COLOR)->SetChange(12);
    Command(COLOR);
    EXPECT_EQ(Int("USET#2", "COLOR"), 12);
    EXPECT_EQ(Int("USET#1", "COLOR"), 6);

    // showing A shows A's values
    Select(CHOSEN, {"A"});
    EXPECT_EQ(Button(COLOR)->GetCWTValue(), 6);
    EXPECT_TRUE(dialog.IsDlgButtonChecked(ALL));
}

TEST_F(DatasetDualList, CommandsThatNameNoSetChangeNothing)
{
    Load({"A", "B"});
    Command(ADDALL);
    store.SetInteger(kListPrefix + "\\KEEP", 7);
    const auto before = sheettest::StoreLines(store);

    // no row selected
    List(CHOSEN)->clearSelection();
    EXPECT_EQ(lists.GetCurrentUSet(), "");
    Button(COLOR)->SetChange(3);
    dialog.CheckDlgButton(ALL, false);
    for (int id : {COLOR, ALL, IMPORT, EXPORT})
        lists.V_ProcessCmdMsg(id, 0);
    lists.DeleteUSet("");
    EXPECT_TRUE(sheettest::Minus(before, sheettest::StoreLines(store)).empty());
    EXPECT_TRUE(sheettest::Minus(sheettest::StoreLines(store), before).empty());

    // a row beyond USET_LIST names no set either
    store.SetVecString(kListPrefix + "\\USET_LIST", {"USET#1"});
    Select(CHOSEN, {"B"});
    EXPECT_EQ(lists.GetCurrentUSet(), "");
    EXPECT_FALSE(Enabled(COLOR));
    Command(COLOR);
    EXPECT_EQ(Int("USET#2", "COLOR"), 5);

    // no prefix: nothing at the top of the store
    lists.SetPrefix("");
    lists.AddDatasetUSet("A");
    lists.DeleteUSet("USET#1");
    EXPECT_EQ(Int("USET#1", "COLOR"), 6);
    V top;
    EXPECT_FALSE(store.GetVecString("\\USET_LIST", top));
}

TEST_F(DatasetDualList, ImportReplacesTheSelectedSetOnlyFromAWholeFile)
{
    kvtest::TempInstall install;
    MessageCapture messages;
    Load({"A", "B"});
    Command(ADDALL);
    store.SetString(kListPrefix + "\\USET#1\\AREA", "EI");
    Select(CHOSEN, {"A"});
    sheettest::PickFile("a");
    Command(EXPORT);
    const auto folder = install.work / kvtest::LoginName() / "SETTINGS" / "Wells";
    const auto file = folder / "a.tqf";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = kvtest::ReadAll(file);
    EXPECT_NE(text.find("2 AREA EI"), std::string::npos) << text;
    EXPECT_NE(text.find("0 COLOR 6"), std::string::npos) << text;

    const auto chooseUser = [] {
        sheettest::OnNext<CKvImportFromDlg>([](CKvImportFromDlg& chooser) {
            chooser.CheckDlgButton(CKvImportFromDlg::IDC_SYSTEM_FOLDER, false);
            chooser.CheckDlgButton(CKvImportFromDlg::IDC_USER_FOLDER, true);
            chooser.SendCommand(IDOK);
        });
    };
    // A's file over B: B keeps its key, place and dataset
    Select(CHOSEN, {"B"});
    if (!CKvImportFromDlg::IsUserFolderSameAsSysFolder())
        chooseUser();
    sheettest::PickFile(file.string());
    Command(IMPORT);
    EXPECT_EQ(Sets(), (V{"USET#1", "USET#2"}));
    EXPECT_EQ(Str("USET#2", "AREA"), "EI");
    EXPECT_EQ(Int("USET#2", "COLOR"), 6);
    EXPECT_EQ(Str("USET#2", "DATASET"), "B");
    EXPECT_EQ(Button(COLOR)->GetCWTValue(), 6);

    // a file that stops short leaves the set as it was
    kvtest::WriteAll(folder / "bad.tqf", "2 AREA SM\n\n");
    store.SetInteger(kListPrefix + "\\USET#2\\COLOR", 9);
    if (!CKvImportFromDlg::IsUserFolderSameAsSysFolder())
        chooseUser();
    sheettest::PickFile((folder / "bad.tqf").string());
    Command(IMPORT);
    EXPECT_EQ(Str("USET#2", "AREA"), "EI");
    EXPECT_EQ(Int("USET#2", "COLOR"), 9);
    EXPECT_EQ(Str("USET#2", "DATASET"), "B");
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Undefined type found!"), std::string::npos);
}
