// The text-location binder on a settings store, bound as the permit page
// binds it: the stored list follows the chosen list through every command
// (random sequences included), removal deletes a text's values and never the
// post's, attributes go to the right text, the snapshot, the old
// lessee-and-percentage count, and texts without a moniker stay unchosen.
#include "KvGuiLineButtons.h"
#include "KvGuiTextLocCtrl.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "duallist_support.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalBlocker>

#include <random>

using namespace kvui;
using namespace duallisttest;

namespace {

enum { COLOR = 110, WEIGHT = 111, HEIGHT = 112, HEIGHT_SPIN = 113, OFFSET = 114, OFFSET_SPIN = 115 };

DialogResource TextLocResource()
{
    DialogResource r = Resource(st::Sort | st::ExtendedSel, st::ExtendedSel);
    r.cy = 220;
    r.controls.push_back({COLOR, Kind::Button, "FULCLRBTN", 5, 150, 38, 12, 0});
    r.controls.push_back({WEIGHT, Kind::Button, "WIDTHBTN", 50, 150, 38, 12, 0});
    r.controls.push_back({HEIGHT, Kind::Edit, "", 5, 170, 40, 12, 0});
    r.controls.push_back({HEIGHT_SPIN, Kind::UpDown, "", 45, 170, 10, 12, 0});
    r.controls.push_back({OFFSET, Kind::Edit, "", 70, 170, 40, 12, 0});
    r.controls.push_back({OFFSET_SPIN, Kind::UpDown, "", 110, 170, 10, 12, 0});
    return r;
}

using V = std::vector<std::string>;
using Field = std::pair<std::string, std::string>;

const std::vector<Field> kFields = {
    {"APD_COMPANY_NAME", "Company Name"},   {"APD_WELL_NUM", "Well Number"},
    {"APD_RECEIVED_DATE", "Received Date"}, {"APD_APPROVED_DATE", "Approved Date"},
    {"APD_WELLNAME_SUFFIX", "Well Name Suffix"},
};

const std::string P = "Post#1\\";

class TextLocCtrl : public ::testing::Test
{
protected:
    TextLocCtrl()
        : dialog((TestApplication(), TextLocResource()))
    {
        ctrl.InitializeControls(&dialog, AVAIL, CHOSEN, ADD, REMOVE, UP, DOWN, ADDALL, REMOVEALL, true);
        color = new CKvGuiBasicColorButton;
        color->SetDlgType(DLG_BASIC_COLOR);
        color->AutoLoad(COLOR, &dialog);
        color->SetChange(8);
        ctrl.AddCColorButton(color, "TEXT_COLOR");
        ctrl.SetCColorDefault("TEXT_COLOR", 8);
        weight = new CKvGuiLineWidthButton;
        weight->SetDlgType(DLG_LINE_WIDTH);
        weight->AutoLoad(WEIGHT, &dialog);
        weight->SetChange(0);
        ctrl.AddCColorButton(weight, "TEXT_WEIGHT");
        ctrl.SetCColorDefault("TEXT_WEIGHT", 0);
        height = Spin(HEIGHT, HEIGHT_SPIN, 0.01, 1.0);
        ctrl.AddUpDownCtrl(height, "TEXT_HEIGHT");
        ctrl.SetSpinDefault("TEXT_HEIGHT", 0.025);
        offset = Spin(OFFSET, OFFSET_SPIN, 0.0, 1.0);
        ctrl.AddUpDownCtrl(offset, "TEXT_OFFSET");
        ctrl.SetSpinDefault("TEXT_OFFSET", 0.01);
        ctrl.SetSettings(&store);
        ctrl.SetPrefix("Post#1");
        // the page routes every notification to the binder
        dialog.SetPreDispatchHook([this](int id, int code) {
            ctrl.V_ProcessCmdMsg(id, code);
            return true;
        });
    }

    CNumSpinCtrl* Spin(int editId, int spinId, double low, double high)
    {
        auto* edit = new CNumEdit;
        dialog.Place(editId, edit);
        auto* spin = new CNumSpinCtrl;
        dialog.Place(spinId, spin);
        spin->SetBuddy(edit);
        spin->SetRange(low, high);
        spin->SetDelta(0.01);
        return spin;
    }

    // The page's reload: its texts offered, then the stored choice.
    void Load(const std::vector<Field>& fields = kFields)
    {
        ctrl.SetPrefix("Post#1");
        ctrl.ResetAvailableList();
        for (const Field& f : fields)
            ctrl.AddItemToAvailableList(f);
        ctrl.RefreshData();
    }
    void Choose(const V& monikers)
    {
        store.SetVecString(P + "CHOSEN_LIST_ITEMS", monikers);
        for (const std::string& m : monikers)
            for (const Field& f : kFields)
                if (f.first == m)
                    store.SetString(P + m + "\\DESCRIPTIVE_NAME", f.second);
    }
    QListWidget* List(int id) { return dialog.Item<QListWidget>(id); }
    V Stored()
    {
        V list;
        store.GetVecString(P + "CHOSEN_LIST_ITEMS", list);
        return list;
    }
    // One selection notification, as a user's click gives.
    void Select(int id, const V& texts)
    {
        QListWidget* list = List(id);
        {
            const QSignalBlocker quiet(list);
            list->clearSelection();
            for (int r = 0; r < list->count(); ++r)
                if (std::find(texts.begin(), texts.end(), list->item(r)->text().toStdString()) != texts.end()) {
                    list->setCurrentRow(r, QItemSelectionModel::Select);
                }
        }
        ctrl.V_ProcessCmdMsg(id, 1);
    }
    void Command(int id, const V& select = {})
    {
        if (!select.empty())
            Select(id == ADD ? AVAIL : CHOSEN, select);
        dialog.SendCommand(id);
    }
    double Double(const std::string& key)
    {
        double value = -1;
        EXPECT_TRUE(store.GetDouble(key, value)) << key;
        return value;
    }
    int Int(const std::string& key)
    {
        int value = -1;
        EXPECT_TRUE(store.GetInteger(key, value)) << key;
        return value;
    }
    bool Has(const std::string& key)
    {
        std::string s;
        double d;
        int i;
        return store.GetString(key, s) || store.GetDouble(key, d) || store.GetInteger(key, i);
    }
    // The stored list names the chosen rows, position by position, each
    // with its display name.
    void ExpectInStep()
    {
        const V stored = Stored();
        const V shown = Texts(List(CHOSEN));
        ASSERT_EQ(stored.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(stored[i], ctrl.m_mapNameMoniker[shown[i]]) << i;
            std::string name;
            EXPECT_TRUE(store.GetString(P + stored[i] + "\\DESCRIPTIVE_NAME", name)) << stored[i];
            EXPECT_EQ(name, shown[i]);
        }
    }

    KvDialog dialog;
    CKvSettings store;
    CKvGuiTextLocCtrl ctrl;
    CColorButton* color = nullptr;
    CColorButton* weight = nullptr;
    CNumSpinCtrl* height = nullptr;
    CNumSpinCtrl* offset = nullptr;
};

} // namespace

TEST_F(TextLocCtrl, AddAndRemoveKeepTheStoreInStep)
{
    store.SetInteger(P + "APD_SYMBOL_BORDER_COLOR", 3);
    Load();
    EXPECT_TRUE(Stored().empty());
    Command(ADD, {"Well Number"});
    EXPECT_EQ(Stored(), V{"APD_WELL_NUM"});
    std::string name;
    EXPECT_TRUE(store.GetString(P + "APD_WELL_NUM\\DESCRIPTIVE_NAME", name));
    EXPECT_EQ(name, "Well Number");
    // the new text took the defaults
    EXPECT_EQ(Int(P + "APD_WELL_NUM\\TEXT_COLOR"), 8);
    EXPECT_DOUBLE_EQ(Double(P + "APD_WELL_NUM\\TEXT_HEIGHT"), 0.025);

    Command(ADD, {"Company Name", "Received Date"});
    EXPECT_EQ(Stored(), (V{"APD_WELL_NUM", "APD_COMPANY_NAME", "APD_RECEIVED_DATE"}));
    ExpectInStep();

    // removal takes the moniker out and every value stored under it
    Command(REMOVE, {"Well Number"});
    EXPECT_EQ(Stored(), (V{"APD_COMPANY_NAME", "APD_RECEIVED_DATE"}));
    EXPECT_FALSE(Has(P + "APD_WELL_NUM\\DESCRIPTIVE_NAME"));
    EXPECT_FALSE(Has(P + "APD_WELL_NUM\\TEXT_COLOR"));
    EXPECT_EQ(Int(P + "APD_SYMBOL_BORDER_COLOR"), 3);
    ExpectInStep();

    // two at once
    Command(ADD, {"Approved Date"});
    Command(REMOVE, {"Company Name", "Approved Date"});
    EXPECT_EQ(Stored(), V{"APD_RECEIVED_DATE"});
    ExpectInStep();

    Command(ADDALL);
    EXPECT_EQ(Stored().size(), 5u);
    ExpectInStep();
    Command(REMOVEALL);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(Has(P + "APD_RECEIVED_DATE\\TEXT_COLOR"));
    EXPECT_EQ(Int(P + "APD_SYMBOL_BORDER_COLOR"), 3);
}

TEST_F(TextLocCtrl, MovesReorderTheStoredList)
{
    Choose({"APD_COMPANY_NAME", "APD_WELL_NUM", "APD_RECEIVED_DATE"});
    Load();
    Command(UP, {"Well Number"});
    EXPECT_EQ(Stored(), (V{"APD_WELL_NUM", "APD_COMPANY_NAME", "APD_RECEIVED_DATE"}));
    ExpectInStep();
    // the first text alone cannot move up
    Select(CHOSEN, {"Well Number"});
    EXPECT_FALSE(dialog.GetDlgItem(UP)->isEnabled());
    Command(DOWN, {"Well Number", "Received Date"});
    EXPECT_EQ(Stored(), (V{"APD_COMPANY_NAME", "APD_WELL_NUM", "APD_RECEIVED_DATE"}));
    ExpectInStep();
}

TEST_F(TextLocCtrl, AttributesGoToTheirText)
{
    Choose({"APD_COMPANY_NAME", "APD_WELL_NUM", "APD_RECEIVED_DATE"});
    store.SetDouble(P + "APD_COMPANY_NAME\\TEXT_HEIGHT", 0.2);
    store.SetInteger(P + "APD_COMPANY_NAME\\TEXT_COLOR", 4);
    store.SetDouble(P + "APD_WELL_NUM\\TEXT_HEIGHT", 0.3);
    Load();
    // the first text's values are shown
    EXPECT_DOUBLE_EQ(height->GetPos(), 0.2);
    EXPECT_EQ(color->GetCWTValue(), 4);

    // a height typed, then another text selected: the height went to the first
    dialog.SetDlgItemText(HEIGHT, "0.45");
    Select(CHOSEN, {"Well Number"});
    EXPECT_DOUBLE_EQ(Double(P + "APD_COMPANY_NAME\\TEXT_HEIGHT"), 0.45);
    EXPECT_DOUBLE_EQ(Double(P + "APD_WELL_NUM\\TEXT_HEIGHT"), 0.3);
    EXPECT_DOUBLE_EQ(height->GetPos(), 0.3);
    EXPECT_EQ(ctrl.GetCurrentItem(), 1);

    // a colour picked applies to every selected text
    Select(CHOSEN, {"Well Number", "Received Date"});
    color->SetChange(12);
    dialog.SendCommand(COLOR);
    EXPECT_EQ(Int(P + "APD_WELL_NUM\\TEXT_COLOR"), 12);
    EXPECT_EQ(Int(P + "APD_RECEIVED_DATE\\TEXT_COLOR"), 12);
    EXPECT_EQ(Int(P + "APD_COMPANY_NAME\\TEXT_COLOR"), 4);

    // a save fills in what each chosen text lacks
    store.Delete(P + "APD_RECEIVED_DATE\\TEXT_OFFSET");
    ctrl.SaveData();
    EXPECT_TRUE(Has(P + "APD_RECEIVED_DATE\\TEXT_OFFSET"));
}

TEST_F(TextLocCtrl, AFirstTextWithoutValuesShowsTheDefaults)
{
    Choose({"APD_WELL_NUM"});
    color->SetChange(9);
    weight->SetChange(3);
    Load();
    EXPECT_EQ(color->GetCWTValue(), 8);
    EXPECT_EQ(weight->GetCWTValue(), 0);
    EXPECT_DOUBLE_EQ(height->GetPos(), 0.025);
    // a negative stored colour is not shown, and no default replaces it
    store.SetInteger(P + "APD_WELL_NUM\\TEXT_COLOR", -1);
    color->SetChange(9);
    Load();
    EXPECT_EQ(color->GetCWTValue(), 9);
}

TEST_F(TextLocCtrl, TheSnapshotOfAListLoadedUnchanged)
{
    Choose({"APD_WELL_NUM", "APD_COMPANY_NAME"});
    store.ResetChanged();
    Load();
    V old;
    EXPECT_TRUE(store.GetVecString(P + "CHOSEN_LIST_ITEMS_OLD", old));
    EXPECT_EQ(old, (V{"APD_WELL_NUM", "APD_COMPANY_NAME"}));
    // a list changed since the flags were reset keeps the older snapshot
    Command(ADD, {"Received Date"});
    Load();
    EXPECT_TRUE(store.GetVecString(P + "CHOSEN_LIST_ITEMS_OLD", old));
    EXPECT_EQ(old, (V{"APD_WELL_NUM", "APD_COMPANY_NAME"}));

    // no list, or an empty one without a snapshot: nothing is written
    CKvSettings empty;
    ctrl.SetSettings(&empty);
    Load();
    EXPECT_EQ(empty.GetSettingsCount(), 0);
    empty.SetVecString(P + "CHOSEN_LIST_ITEMS", {});
    Load();
    EXPECT_EQ(empty.GetSettingsCount(), 1);
}

TEST_F(TextLocCtrl, UnnamedAndUnknownTextsAreDropped)
{
    Choose({"APD_WELL_NUM"});
    store.SetVecString(P + "CHOSEN_LIST_ITEMS", {"APD_WELL_NUM", "APD_GONE", "", "APD_OTHER"});
    store.SetString(P + "APD_OTHER\\DESCRIPTIVE_NAME", "Not Offered");
    Load();
    EXPECT_EQ(Stored(), V{"APD_WELL_NUM"});
    ExpectInStep();
}

TEST_F(TextLocCtrl, ATextWithoutMonikerIsNeverChosenAndThePostSurvives)
{
    Load();
    ctrl.AddItemToAvailableList("Stray Text"); // offered without a moniker
    ctrl.PopulateListBoxes();
    store.SetInteger(P + "APD_SYMBOL_BORDER_COLOR", 3);
    Command(ADD, {"Stray Text", "Well Number"});
    EXPECT_EQ(Texts(List(CHOSEN)), V{"Well Number"});
    EXPECT_NE(Texts(List(AVAIL)).end(), std::find(Texts(List(AVAIL)).begin(), Texts(List(AVAIL)).end(), "Stray Text"));
    Command(ADDALL);
    EXPECT_EQ(Texts(List(AVAIL)), V{"Stray Text"});
    ExpectInStep();
    Command(REMOVEALL);
    Command(ADD, {"Stray Text"});
    dialog.SendCommand(REMOVE);
    EXPECT_EQ(Int(P + "APD_SYMBOL_BORDER_COLOR"), 3);
    // a stored list naming the post itself removes nothing either
    store.SetVecString(P + "CHOSEN_LIST_ITEMS", {""});
    Command(REMOVEALL);
    EXPECT_EQ(Int(P + "APD_SYMBOL_BORDER_COLOR"), 3);
}

TEST_F(TextLocCtrl, OldLesseeCountLoadsAsSeveralTexts)
{
    const std::vector<Field> fields = {{"LESSEE_&_PERCENT1", "Lessee and Percentage"}, {"LEASE_NUM", "Lease Number"}};
    store.SetVecString(P + "CHOSEN_LIST_ITEMS", {"LESSEE_&_PERCENT1", "LEASE_NUM"});
    store.SetString(P + "LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME", "Lessee and Percentage");
    store.SetString(P + "LEASE_NUM\\DESCRIPTIVE_NAME", "Lease Number");
    store.SetInteger(P + "NUM_OF_LESSEE_&_PERCENT", 3);
    for (int k = 1; k < 10; ++k)
        ctrl.m_mapNameMoniker[CKvTextLocDualListMgr::S_LNPLabel(k)] = CKvTextLocDualListMgr::S_LNPMoniker(k);
    Load(fields);
    EXPECT_EQ(Stored(), (V{"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2", "LESSEE_&_PERCENT3", "LEASE_NUM"}));
    EXPECT_EQ(Texts(List(CHOSEN)),
              (V{"Lessee and Percentage", "Lessee and Percentage ", "Lessee and Percentage  ", "Lease Number"}));
    ExpectInStep();
    // loaded again, the list stays as it is
    Load(fields);
    EXPECT_EQ(Stored().size(), 4u);
    ExpectInStep();
}

// Random commands never let the stored list and the chosen list part.
TEST_F(TextLocCtrl, RandomCommandsKeepTheStoredListEqualToTheListBox)
{
    std::vector<Field> fields = kFields;
    fields.push_back({"LESSEE_&_PERCENT1", "Lessee and Percentage"});
    for (int k = 1; k < 10; ++k)
        ctrl.m_mapNameMoniker[CKvTextLocDualListMgr::S_LNPLabel(k)] = CKvTextLocDualListMgr::S_LNPMoniker(k);
    std::mt19937 random(131);
    for (int run = 0; run < 12; ++run) {
        store.DeleteAll();
        Load(fields);
        for (int step = 0; step < 80; ++step) {
            const int kind = static_cast<int>(random() % 10);
            auto randomRows = [&](int id) {
                QListWidget* list = List(id);
                V texts;
                for (int r = 0; r < list->count(); ++r)
                    if (random() % 3 == 0)
                        texts.push_back(list->item(r)->text().toStdString());
                return texts;
            };
            switch (kind) {
            case 0: Command(ADD, randomRows(AVAIL)); break;
            case 1: Command(REMOVE, randomRows(CHOSEN)); break;
            case 2: Command(ADDALL); break;
            case 3: if (random() % 3 == 0) Command(REMOVEALL); break;
            case 4: Command(UP, randomRows(CHOSEN)); break;
            case 5: Command(DOWN, randomRows(CHOSEN)); break;
            case 6: Select(AVAIL, randomRows(AVAIL)); ctrl.V_ProcessCmdMsg(AVAIL, 2); break;
            case 7: Select(CHOSEN, randomRows(CHOSEN)); ctrl.V_ProcessCmdMsg(CHOSEN, 2); break;
            case 8: color->SetChange(static_cast<int>(random() % 16)); dialog.SendCommand(COLOR); break;
            default: Load(fields); break; // a reload by the page
            }
            SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step) + " kind " +
                         std::to_string(kind));
            ExpectInStep();
            if (::testing::Test::HasFailure())
                return;
        }
        ctrl.SaveData();
        ExpectInStep();
    }
}
