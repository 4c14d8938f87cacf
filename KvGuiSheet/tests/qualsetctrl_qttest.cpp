// The qualifier-set control on a settings store (on the control library's
// test database, which gives the dataset lists): set numbering, New with
// the selection dialog confirmed, cancelled or missing, Delete and Move with
// their selections and button states, commands on rows that name no set,
// the Rename messages, the All/Select mode round trip, the dataset combo and
// what a save writes.
#include "KvGuiQualSetCtrl.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiRenameQualifier.h"
#include "FilePickCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSheetMemory.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "guictl_db.h"
#include "kvdialog.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

using namespace kvui;
using sheettest::AreaSelectDlg;
using sheettest::Confirm;

namespace {

enum {
    IDC_ALL = 1101, IDC_SELECT, IDC_SET_LIST, IDC_NEW, IDC_DELETE, IDC_UP, IDC_DOWN, IDC_EDIT, IDC_IMPORT,
    IDC_EXPORT, IDC_RENAME, IDC_DATASET,
    IDC_SHOW = 1120, IDC_COLOR, IDC_SET_SIZE, IDC_SET_SIZE_SPIN
};

const std::string kSetPost = "Post#1";

DialogResource SetHostResource()
{
    DialogResource r;
    r.id = 910;
    r.caption = "Sets";
    r.cx = 250;
    r.cy = 170;
    r.controls = {
        {IDC_ALL, Kind::RadioButton, "All", 5, 5, 40, 10, st::Group},
        {IDC_SELECT, Kind::RadioButton, "Select", 50, 5, 40, 10, 0},
        {IDC_DATASET, Kind::ComboBox, "", 100, 5, 100, 60, st::DropList},
        {IDC_SET_LIST, Kind::ListBox, "", 5, 20, 100, 90, 0},
        {IDC_NEW, Kind::Button, "New...", 110, 20, 40, 14, 0},
        {IDC_DELETE, Kind::Button, "Delete", 110, 36, 40, 14, 0},
        {IDC_UP, Kind::Button, "Move Up", 110, 52, 40, 14, 0},
        {IDC_DOWN, Kind::Button, "Move Down", 110, 68, 40, 14, 0},
        {IDC_EDIT, Kind::Button, "Edit...", 155, 20, 40, 14, 0},
        {IDC_IMPORT, Kind::Button, "Import...", 155, 36, 40, 14, 0},
        {IDC_EXPORT, Kind::Button, "Export...", 155, 52, 40, 14, 0},
        {IDC_RENAME, Kind::Button, "Rename", 155, 68, 40, 14, 0},
        {IDC_SHOW, Kind::CheckBox, "Boundary", 5, 120, 50, 10, 0},
        {IDC_COLOR, Kind::Button, "FULCLRBTN", 60, 118, 38, 12, 0},
        {IDC_SET_SIZE, Kind::Edit, "", 105, 118, 30, 12, 0},
        {IDC_SET_SIZE_SPIN, Kind::UpDown, "", 135, 118, 10, 12, 0},
    };
    return r;
}

// The page of the test: the control bound to a check box, a value button
// and a spin, every command routed to it as a qualifier page routes them;
// New and Edit get an AreaSelectDlg unless told there is none.
class SetsHost : public KvDialog
{
public:
    SetsHost(CKvSettings* store, bool withDataset)
        : KvDialog(SetHostResource())
        , m_pStore(store)
    {
        ctrl.InitializeControls(this, IDC_ALL, IDC_SELECT, IDC_SET_LIST, IDC_NEW, IDC_DELETE, IDC_UP, IDC_DOWN,
                                IDC_EDIT, IDC_IMPORT, IDC_EXPORT, IDC_RENAME);
        if (withDataset)
            ctrl.InitializeDatasetCtrl(DSI_LEH, IDC_DATASET, store, kSetPost);
        show = Item<QCheckBox>(IDC_SHOW);
        ctrl.AddCheckBox(show, "SHOW");
        color = new CColorButton;
        color->AutoLoad(IDC_COLOR, this);
        color->SetChange(8);
        ctrl.AddBoundaryButton(color, "COLOR");
        ctrl.SetCtrlAssociation(IDC_SHOW, IDC_COLOR);
        auto* edit = new CNumEdit;
        Place(IDC_SET_SIZE, edit);
        edit->SetRange(0.0, 1.0);
        spin = new CNumSpinCtrl;
        Place(IDC_SET_SIZE_SPIN, spin);
        spin->SetBuddy(edit);
        spin->SetRange(0.0, 1.0);
        spin->SetPos(0.5);
        ctrl.AddUpDownCtrl(spin, "SIZE");
    }

    void Refresh()
    {
        m_bBusy = true;
        std::string last = "GULF_MEXICO";
        ctrl.RefreshData(m_pStore, kSetPost, last);
        ctrl.UpDateButton(m_pStore, kSetPost);
        m_bBusy = false;
        m_bReady = true;
    }
    // A click as the user makes it.
    void Click(int id)
    {
        if (auto* radio = Item<QAbstractButton>(id); radio && radio->isCheckable())
            radio->setChecked(true);
        SendCommand(id);
    }
    // A row chosen by the user (the list notifies).
    void Choose(int row)
    {
        if (row < 0)
            List()->clearSelection();
        else
            List()->setCurrentRow(row);
    }
    QListWidget* List() const { return Item<QListWidget>(IDC_SET_LIST); }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < List()->count(); ++r)
            rows.push_back(List()->item(r)->text().toStdString());
        return rows;
    }
    bool Enabled(int id) const { return GetDlgItem(id)->isEnabled(); }

    CKvGuiQualSetCtrl ctrl;
    bool noDialog = false;
    int dialogs = 0;
    QCheckBox* show = nullptr;
    CColorButton* color = nullptr;
    CNumSpinCtrl* spin = nullptr;

protected:
    bool PreDispatch(int id, int code) override
    {
        // as a qualifier page: what its own loading changes is no command
        if (!m_bReady || m_bBusy)
            return false;
        m_bBusy = true;
        std::unique_ptr<CKvGuiSelectDlg> dialog;
        if (!noDialog && (id == IDC_NEW || id == IDC_EDIT)) {
            const std::string set = id == IDC_NEW ? "USET#" + std::to_string(ctrl.GetNewUSet(m_pStore, kSetPost))
                                                  : ctrl.GetUSetName(kvsheet::CurSel(List()));
            if (!set.empty()) {
                m_pStore->SetString(kSetPost + "\\" + set + "\\DATASET", ctrl.GetDatasetString());
                dialog = std::make_unique<AreaSelectDlg>(m_pStore, kSetPost + "\\" + set, this);
                ++dialogs;
            }
        }
        ctrl.V_ProcessCmdMsg(id, code, m_pStore, kSetPost, L_LEASES, dialog.get());
        m_bBusy = false;
        return KvDialog::PreDispatch(id, code);
    }

private:
    CKvSettings* m_pStore;
    bool m_bReady = false;
    bool m_bBusy = false;
};

std::vector<std::string> StoredList(const CKvSettings& s, const std::string& key)
{
    std::vector<std::string> list;
    s.GetVecString(key, list);
    return list;
}

std::string Text(const CKvSettings& s, const std::string& key)
{
    std::string text = "(missing)";
    s.GetString(key, text);
    return text;
}

class QualSetCtrl : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        TestApplication();
        Sql({"create table GULF_MEXICO_LEH (lenum varchar2(10))", "create table TEXAS_LEH (lenum varchar2(10))",
             "create table ALASKA_LEH (lenum varchar2(10))"});
        CKvDbDatasetSet::Clear();
        CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
        kvsheet::ResetMemory();
    }
    void TearDown() override
    {
        CKvDbDatasetSet::Clear();
        GuiDb::TearDown();
    }

    // Post#1 in Select mode with the sets USET#1 "West" and USET#3 "East".
    void TwoSets()
    {
        store.SetBoolean(kSetPost + "\\ALL_QUALIFIERS", false);
        store.SetBoolean(kSetPost + "\\SELECT_QUALIFIER", true);
        store.SetVecString(kSetPost + "\\USET_LIST", {"USET#1", "USET#3"});
        store.SetVecString(kSetPost + "\\TEMP_USET_LIST", {"USET#0"});
        store.SetString(kSetPost + "\\USET#1\\QUAL_NAME", "West");
        store.SetString(kSetPost + "\\USET#3\\QUAL_NAME", "East");
        store.SetInteger(kSetPost + "\\USET#3\\COLOR", 12);
        store.SetBoolean(kSetPost + "\\USET#3\\SHOW", true);
        store.SetDouble(kSetPost + "\\USET#3\\SIZE", 0.25);
    }

    SetsHost& Host(bool withDataset = false)
    {
        host = std::make_unique<SetsHost>(&store, withDataset);
        host->Refresh();

        return *host;
    }

    CKvSettings store;
    MessageCapture messages;
    std::unique_ptr<SetsHost> host;
};

} // namespace

TEST_F(QualSetCtrl, NewNumbersOneAboveTheHighestSetAndStartsWithTheShownValues)
{
    TwoSets();
    SetsHost& h = Host(true);
    h.Choose(1); // East: its values show
    EXPECT_EQ(h.color->GetCWTValue(), 12);
    Confirm(true);
    h.Click(IDC_NEW);
    EXPECT_EQ(h.dialogs, 1);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "East", "Qualifier_Set_#4"}));
    EXPECT_EQ(kvsheet::CurSel(h.List()), 2);
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), (std::vector<std::string>{"USET#1", "USET#3", "USET#4"}));
    EXPECT_EQ(Text(store, "Post#1\\USET#4\\QUAL_NAME"), "Qualifier_Set_#4");
    EXPECT_EQ(Text(store, "Post#1\\USET#4\\AREA"), "EI") << "the dialog's criteria";
    EXPECT_EQ(Text(store, "Post#1\\USET#4\\DATASET"), "GULF_MEXICO") << "the page's dataset";
    int color = 0;
    double size = 0.0;
    bool shown = false;
    ASSERT_TRUE(store.GetInteger("Post#1\\USET#4\\COLOR", color));
    ASSERT_TRUE(store.GetDouble("Post#1\\USET#4\\SIZE", size));
    ASSERT_TRUE(store.GetBoolean("Post#1\\USET#4\\SHOW", shown));
    EXPECT_EQ(color, 12);
    EXPECT_DOUBLE_EQ(size, 0.25);
    EXPECT_TRUE(shown);

    // An empty list starts at USET#1; a layer without a selection dialog
    // gets the set all the same.
    store.DeleteAll();
    store.SetBoolean(kSetPost + "\\SELECT_QUALIFIER", true);
    SetsHost& empty = Host();
    empty.noDialog = true;
    empty.Click(IDC_NEW);
    EXPECT_EQ(empty.Rows(), std::vector<std::string>{"Qualifier_Set_#1"});
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), std::vector<std::string>{"USET#1"});
    EXPECT_TRUE(empty.Enabled(IDC_DELETE));
    empty.Click(IDC_EDIT); // no dialog: nothing happens
    EXPECT_EQ(empty.Rows(), std::vector<std::string>{"Qualifier_Set_#1"});
}

TEST_F(QualSetCtrl, ACancelledNewLeavesNoTraceOfTheSet)
{
    TwoSets();
    SetsHost& h = Host();
    const std::set<std::string> before = sheettest::StoreLines(store);
    Confirm(false);
    h.Click(IDC_NEW);
    EXPECT_EQ(h.dialogs, 1);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "East"}));
    EXPECT_EQ(sheettest::StoreLines(store), before) << "not even the DATASET written before the dialog";
}

TEST_F(QualSetCtrl, DeleteSelectsTheRowThatTakesThePlaceAndMovesSwapTheKeys)
{
    TwoSets();
    store.SetVecString(kSetPost + "\\USET_LIST", {"USET#1", "USET#3", "USET#7"});
    store.SetString(kSetPost + "\\USET#7\\QUAL_NAME", "South");
    store.SetInteger(kSetPost + "\\USET#7\\COLOR", 3);
    SetsHost& h = Host();

    h.Choose(1);
    h.Click(IDC_DOWN);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "South", "East"}));
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), (std::vector<std::string>{"USET#1", "USET#7", "USET#3"}));
    EXPECT_EQ(kvsheet::CurSel(h.List()), 2);
    EXPECT_FALSE(h.Enabled(IDC_DOWN)) << "the last row";
    EXPECT_TRUE(h.Enabled(IDC_UP));
    h.Click(IDC_UP);
    h.Click(IDC_UP);
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), (std::vector<std::string>{"USET#3", "USET#1", "USET#7"}));
    EXPECT_FALSE(h.Enabled(IDC_UP)) << "row 0";

    // the middle row: the row moving into its place is selected
    h.Choose(1);
    h.Click(IDC_DELETE);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"East", "South"}));
    EXPECT_EQ(kvsheet::CurSel(h.List()), 1);
    EXPECT_EQ(Text(store, "Post#1\\USET#1\\QUAL_NAME"), "(missing)");
    // the last row: the new last row is selected
    h.Click(IDC_DELETE);
    EXPECT_EQ(h.Rows(), std::vector<std::string>{"East"});
    EXPECT_EQ(kvsheet::CurSel(h.List()), 0);
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), std::vector<std::string>{"USET#3"});
    EXPECT_FALSE(h.Enabled(IDC_UP));
    EXPECT_FALSE(h.Enabled(IDC_DOWN)) << "one row";
    int color = 0;
    EXPECT_TRUE(store.GetInteger("Post#1\\USET#3\\COLOR", color));
    EXPECT_FALSE(store.GetInteger("Post#1\\USET#7\\COLOR", color));
}

TEST_F(QualSetCtrl, CommandsOnARowThatNamesNoSetLeaveThePostAlone)
{
    TwoSets();
    store.SetString(kSetPost + "\\POST_DESC", "Leases");
    SetsHost& h = Host();
    // a row the list shows beyond USET_LIST, and no selection at all
    h.List()->addItem("Stray");
    const std::set<std::string> before = sheettest::StoreLines(store);
    for (int row : {2, -1}) {
        h.Choose(row);
        h.EnableItem(IDC_DELETE, true);
        h.Click(IDC_DELETE);
        h.Click(IDC_EDIT);
        EXPECT_EQ(sheettest::StoreLines(store), before) << row;
    }
    EXPECT_EQ(h.dialogs, 0) << "no dialog over \"Post#1\\\"";
    EXPECT_EQ(Text(store, "Post#1\\POST_DESC"), "Leases");
}

TEST_F(QualSetCtrl, RenameRefusesWithItsMessagesUntilANamePasses)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> typed; // then Cancel
        std::vector<std::string> messages;
        std::string name; // of row 0 afterwards
    };
    const Case cases[] = {
        {"a new name", {"North"}, {}, "North"},
        {"the same name", {"West"},
         {"Notice: This name is the same as the current qualifier name.  No change has been made!\n"}, "West"},
        {"another row's name, then an empty one, then a new one", {"East", "", "North"},
         {"Please choose another name for the qualifier.  This name already exists!\n",
          "Please specify a name for the qualifier.  A blank is not valid!\n"},
         "North"},
        {"letter case counts, blanks are a name", {"east"}, {}, "east"},
        {"blanks are no empty name", {"  "}, {}, "  "},
        {"cancelled", {}, {}, "West"},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        TwoSets();
        SetsHost& h = Host();
        messages.Clear();
        auto typed = std::make_shared<std::deque<std::string>>(c.typed.begin(), c.typed.end());
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [typed] {
            auto* dialog = dynamic_cast<CKvGuiRenameQualifier*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (typed->empty()) {
                dialog->SendCommand(IDCANCEL);
                return;
            }
            dialog->SetDlgItemText(CKvGuiRenameQualifier::IDC_NAME, typed->front());
            typed->pop_front();
            dialog->SendCommand(IDOK);
        });
        timer.start();
        h.Choose(0);
        h.Click(IDC_RENAME);
        EXPECT_EQ(messages.Texts(), c.messages) << c.what;
        EXPECT_EQ(h.Rows().front(), c.name) << c.what;
        EXPECT_EQ(Text(store, "Post#1\\USET#1\\QUAL_NAME"), c.name) << c.what;
        EXPECT_EQ(kvsheet::CurSel(h.List()), 0) << c.what;
    }

    // nothing selected
    messages.Clear();
    SetsHost& h = Host();
    h.Choose(-1);
    h.Click(IDC_RENAME);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Invalid Action. Please choose a qualifier set to rename!\n"});
}

TEST_F(QualSetCtrl, SwitchingToAllAndBackGivesTheSetsBackInTheirOrder)
{
    TwoSets();
    SetsHost& h = Host();
    h.Click(IDC_ALL);
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), std::vector<std::string>{"USET#0"});
    EXPECT_EQ(StoredList(store, "Post#1\\TEMP_USET_LIST"), (std::vector<std::string>{"USET#1", "USET#3"}));
    bool all = false, select = true;
    store.GetBoolean("Post#1\\ALL_QUALIFIERS", all);
    store.GetBoolean("Post#1\\SELECT_QUALIFIER", select);
    EXPECT_TRUE(all);
    EXPECT_FALSE(select);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "East"})) << "the list keeps the user's sets";
    for (int id : {IDC_SET_LIST, IDC_NEW, IDC_DELETE, IDC_EDIT, IDC_RENAME, IDC_EXPORT, IDC_IMPORT, IDC_UP, IDC_DOWN})
        EXPECT_FALSE(h.Enabled(id)) << id;
    EXPECT_TRUE(h.show->isEnabled()) << "All mode edits USET#0";

    // the post saved and reloaded in All mode
    h.ctrl.SaveData(&store, kSetPost);
    h.Refresh();
    EXPECT_TRUE(h.IsDlgButtonChecked(IDC_ALL));
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "East"}));

    h.Click(IDC_SELECT);
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), (std::vector<std::string>{"USET#1", "USET#3"}));
    EXPECT_EQ(StoredList(store, "Post#1\\TEMP_USET_LIST"), std::vector<std::string>{"USET#0"});
    EXPECT_TRUE(h.Enabled(IDC_NEW));

    // a post that names neither mode opens in All mode with TEMP_USET_LIST
    store.Delete("Post#1\\ALL_QUALIFIERS");
    store.Delete("Post#1\\SELECT_QUALIFIER");
    store.SetVecString("Post#1\\USET_LIST", {"USET#0"});
    store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#3"});
    h.Refresh();
    EXPECT_TRUE(h.IsDlgButtonChecked(IDC_ALL));
    EXPECT_EQ(h.Rows(), std::vector<std::string>{"East"});

    // both keys on: Select, and the rows are USET_LIST's alone, so that row
    // r stays the set the commands act on
    store.SetBoolean("Post#1\\ALL_QUALIFIERS", true);
    store.SetBoolean("Post#1\\SELECT_QUALIFIER", true);
    store.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#0"});
    h.Refresh();
    EXPECT_TRUE(h.IsDlgButtonChecked(IDC_SELECT));
    EXPECT_FALSE(h.IsDlgButtonChecked(IDC_ALL));
    EXPECT_EQ(h.Rows(), std::vector<std::string>{"West"});
}

TEST_F(QualSetCtrl, AllModeShowsAndStoresTheValuesOfUsetZero)
{
    store.SetVecString(kSetPost + "\\USET_LIST", {"USET#0"});
    store.SetInteger(kSetPost + "\\USET#0\\COLOR", 5);
    store.SetBoolean(kSetPost + "\\USET#0\\SHOW", true);
    SetsHost& h = Host();
    EXPECT_TRUE(h.IsDlgButtonChecked(IDC_ALL));
    EXPECT_EQ(h.color->GetCWTValue(), 5) << "the master box is on under USET#0";
    EXPECT_TRUE(h.show->isChecked());
    EXPECT_DOUBLE_EQ(h.spin->GetPos(), 0.1) << "no stored size";
    h.color->SetChange(9);
    h.show->setChecked(false);
    h.ctrl.UpDateSettings(&store, kSetPost);
    int color = 0;
    bool shown = true;
    store.GetInteger("Post#1\\USET#0\\COLOR", color);
    store.GetBoolean("Post#1\\USET#0\\SHOW", shown);
    EXPECT_EQ(color, 9);
    EXPECT_FALSE(shown);
}

TEST_F(QualSetCtrl, SaveWritesTheModeTheListsAndEverySetsDataset)
{
    TwoSets();
    SetsHost& plain = Host();
    const std::set<std::string> before = sheettest::StoreLines(store);
    plain.ctrl.SaveData(&store, kSetPost);
    EXPECT_EQ(sheettest::Minus(sheettest::StoreLines(store), before),
              (std::vector<std::string>{"2 Post#1\\USET#0\\DATASET GULF_MEXICO", "2 Post#1\\USET#1\\DATASET GULF_MEXICO",
                                        "2 Post#1\\USET#3\\DATASET GULF_MEXICO"}));
    EXPECT_TRUE(plain.ctrl.GetDatasetFlag());

    // with a dataset combo, the combo's text
    SetsHost& h = Host(true);
    auto* combo = h.Item<QComboBox>(IDC_DATASET);
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(combo->findText("TEXAS"));
    h.ctrl.SaveData(&store, kSetPost);
    EXPECT_EQ(Text(store, "Post#1\\USET#1\\DATASET"), "TEXAS");
    EXPECT_EQ(Text(store, "Post#1\\USET#3\\DATASET"), "TEXAS");
    EXPECT_EQ(Text(store, "Post#1\\USET#0\\DATASET"), "TEXAS");
}

TEST_F(QualSetCtrl, TheDatasetComboShowsTheFirstSetsDatasetOrTheGlobalOne)
{
    TwoSets();
    store.SetString(kSetPost + "\\USET#1\\DATASET", "TEXAS");
    auto shown = [this] { return Host(true).GetDlgItemText(IDC_DATASET); };
    // the global dataset is the one shown last: the first set's dataset
    EXPECT_EQ(shown(), "TEXAS");
    EXPECT_TRUE(host->ctrl.GetDatasetFlag());
    // another global dataset replaces it, and is written to the first set
    CKvDbDatasetSet::S_SetGlobalDataset("ALASKA");
    EXPECT_EQ(shown(), "ALASKA");
    EXPECT_EQ(Text(store, "Post#1\\USET#1\\DATASET"), "ALASKA");
    EXPECT_FALSE(host->ctrl.GetDatasetFlag());
    // the template's flag keeps the stored dataset
    store.SetBoolean("SET_DEFAULT_TEMPLATE_DS", true);
    store.SetString(kSetPost + "\\USET#1\\DATASET", "TEXAS");
    EXPECT_EQ(shown(), "TEXAS");
    // a stored dataset the combo lacks: the first entry
    store.SetString(kSetPost + "\\USET#1\\DATASET", "NOWHERE");
    const std::string first = shown();
    EXPECT_EQ(first, host->Item<QComboBox>(IDC_DATASET)->itemText(0).toStdString());
    // no set at all: GULF_MEXICO, and nothing is written under "Post#1\\"
    store.SetVecString(kSetPost + "\\USET_LIST", {});
    const std::set<std::string> before = sheettest::StoreLines(store);
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
    store.Delete("SET_DEFAULT_TEMPLATE_DS");
    EXPECT_EQ(shown(), "GULF_MEXICO");
    for (const std::string& line : sheettest::Minus(sheettest::StoreLines(store), before))
        EXPECT_EQ(line.find("Post#1\\\\"), std::string::npos) << line;
}

TEST_F(QualSetCtrl, ExportAndImportCarryASetToANewNumberAndNeedASelectedSet)
{
    TwoSets();
    SetsHost& h = Host();
    const auto find = [this](const std::string& name) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_work))
            if (entry.path().filename() == name)
                return entry.path();
        return std::filesystem::path();
    };
    h.Choose(1);
    sheettest::PickFile("east");
    h.Click(IDC_EXPORT);
    ASSERT_FALSE(find("east.tqf").empty());

    sheettest::OnNext<CKvImportFromDlg>([](CKvImportFromDlg& chooser) {
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_SYSTEM_FOLDER, false);
        chooser.CheckDlgButton(CKvImportFromDlg::IDC_USER_FOLDER, true);
        chooser.SendCommand(IDOK);
    });
    sheettest::PickFile("east.tqf");
    h.Click(IDC_IMPORT);
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"West", "East", "East"}));
    EXPECT_EQ(kvsheet::CurSel(h.List()), 1) << "the selection stays";
    EXPECT_EQ(StoredList(store, "Post#1\\USET_LIST"), (std::vector<std::string>{"USET#1", "USET#3", "USET#4"}));
    int color = 0;
    EXPECT_TRUE(store.GetInteger("Post#1\\USET#4\\COLOR", color));
    EXPECT_EQ(color, 12);

    // no selected set: no file
    h.Choose(-1);
    h.EnableItem(IDC_EXPORT, true);
    sheettest::PickFile("none");
    h.Click(IDC_EXPORT);
    EXPECT_TRUE(find("none.tqf").empty());
}
