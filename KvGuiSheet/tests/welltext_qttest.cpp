// The well sheet's "Text Control" page on the well layer's defaults (on the
// control library's test database, which gives the well datasets): the
// texts offered with and without scout datasets, what a reload and a save
// write, the grid size, "More Options" by caret text and what its dialogs
// leave, the weight memory, the GIS rules, a height typed for several
// texts, and one rebuild of the preview however often it is asked for.
#include "KvGuiWellTextPage.h"

#include "KvColorButton.h"
#include "KvDispMap.h"
#include "KvGuiMoreTextOptDlg.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiWellDepthOptDlg.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "sheet_support.h"
#include "wellpage_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>

#include <algorithm>
#include <memory>

using namespace kvui;
using namespace sheettest;

namespace {

using Page = CKvGuiWellTextPage;
using V = std::vector<std::string>;
using Keys = std::set<std::string>;
const std::string P = "Post#1\\";

// The page on another template, with the ZV flag where asked.
class OtherPage : public CKvGuiWellTextPage
{
public:
    OtherPage(const DialogResource& resource, bool zv)
        : CKvGuiWellTextPage(resource)
    {
        SetZVFlag(zv);
    }
};

class WellTextPage : public wellpagetest::WellPageTest
{
protected:
    Page& Make(bool gis = false, Page* made = nullptr)
    {
        page = made ? made : new Page(&info);
        Host(page, gis);
        return *page;
    }
    void Add(const V& texts) { WellPageTest::Add(Page::IDC_AVAILABLE, Page::IDC_ADD, texts); }
    void LeaveEdit(int id) { sheettest::LeaveEdit(page->GetDlgItem(id)); }
    double Double(const std::string& key)
    {
        double value = -1;
        store->GetDouble(P + key, value);
        return value;
    }
    bool Exists(const std::string& key)
    {
        bool changed = false;
        return store->GetChanged(P + key, changed);
    }

    Page* page = nullptr;
};

void Press(KvDialog& dialog, int id)
{
    dialog.Item<QAbstractButton>(id)->click();
}

V Names(const std::vector<std::pair<std::string, std::string>>& items)
{
    V names;
    for (const auto& item : items)
        names.push_back(item.second);
    return names;
}

} // namespace

TEST_F(WellTextPage, TheTextsOfferedFollowTheScoutDatasetsAndTheZVFlag)
{
    const V plain{"Well Number", "Well Name", "Well MD", "Well TVD", "Api Number", "OCS Number", "Operator Name",
                  "Well Velocities", "Well Logs", "First Top Name", "Reservoir Name"};
    V scout = plain;
    for (const char* name : {"Last Mud Weight", "Proposed MD", "Proposed TVD", "Prospect Name", "Deepest MD"})
        scout.push_back(name);
    V zvScout = plain;
    zvScout.push_back("Deepest MD");
    EXPECT_EQ(Names(Page::S_TextItems(false, false)), plain);
    EXPECT_EQ(Names(Page::S_TextItems(false, true)), plain);
    EXPECT_EQ(Names(Page::S_TextItems(true, false)), scout);
    EXPECT_EQ(Names(Page::S_TextItems(true, true)), zvScout);

    // on the page: the chosen ones on their side, the rest available
    const auto offered = [this] {
        V all = Texts(Page::IDC_AVAILABLE);
        for (const std::string& t : Texts(Page::IDC_CHOSEN))
            all.push_back(t);
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto sorted = [](V v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    Make();
    EXPECT_EQ(Texts(Page::IDC_CHOSEN), (V{"Well Number", "Well MD", "Well TVD", "OCS Number", "Operator Name"}));
    EXPECT_EQ(offered(), sorted(plain));
    AddScout();
    Make();
    EXPECT_EQ(offered(), sorted(scout));
    Make(false, new OtherPage(Page::Resource(), true));
    EXPECT_EQ(offered(), sorted(zvScout));
}

TEST_F(WellTextPage, AReloadAndSaveOfTheDefaultsChangeNothingAndASaveOnlyThePagesKeys)
{
    // The lists write the justification as they show it ("Left" for LEFT)
    // and keep the chosen list as it was loaded (CHOSEN_LIST_ITEMS_OLD).
    const auto comparable = [this] {
        auto entries = StoreEntries(*store);
        for (auto& [key, value] : entries)
            if (key.size() > 9 && (key.compare(key.size() - 9, 9, "TEX_HJUST") == 0 ||
                                   key.compare(key.size() - 9, 9, "TEX_VJUST") == 0))
                std::transform(value.begin(), value.end(), value.begin(), ::toupper);
        entries.erase(P + "CHOSEN_LIST_ITEMS_OLD");
        return entries;
    };
    const auto before = comparable();
    Make();
    host->SaveData();
    EXPECT_EQ(ChangedKeys(before, comparable()), Keys{}) << "the rebuild saved too";

    // the page's own values
    page->SetDlgItemText(Page::IDC_GRID_SIZE, "0.3");
    page->SetDlgItemText(Page::IDC_SYMBOL_DISTANCE, "one");
    page->CheckDlgButton(Page::IDC_APPLY_CUSTOM_OFFSET, false);
    Select(Page::IDC_CHOSEN, {"OCS Number"});
    page->SendCommand(Page::IDC_REMOVE);
    Add({"Well Name"});
    Settle();
    host->SaveData();
    const Keys changed = ChangedKeys(before, comparable());
    const Keys allowed{P + "TEX_GRIDSIZE", P + "TEX_SYMBOLDISTANCE", P + "APPLY_CUSTOM_OFFSET",
                       P + "CHOSEN_LIST_ITEMS"};
    for (const std::string& key : changed) {
        const bool ok = allowed.count(key) || key.rfind(P + "WELL_NAME\\", 0) == 0;
        EXPECT_TRUE(ok) << key;
    }
    EXPECT_TRUE(changed.count(P + "TEX_GRIDSIZE"));
    EXPECT_DOUBLE_EQ(Double("TEX_GRIDSIZE"), 0.3);
    EXPECT_DOUBLE_EQ(Double("TEX_SYMBOLDISTANCE"), 0.0) << "not a number";
    host->RefreshData();
    EXPECT_EQ(page->GetDlgItemText(Page::IDC_GRID_SIZE), "0.30");
    EXPECT_FALSE(page->IsDlgButtonChecked(Page::IDC_APPLY_CUSTOM_OFFSET));
    V chosen;
    store->GetVecString(P + "CHOSEN_LIST_ITEMS", chosen);
    EXPECT_EQ(chosen, (V{"WELL_NUMBER", "MEASURED_DEPTH", "TRUE_VERT_DEPTH", "OPERATOR_NAME", "WELL_NAME"}));
}

TEST_F(WellTextPage, TheCustomOffsetBoxIsCheckedWithoutItsKeyAndUntouchedWithoutTheBox)
{
    store->Delete(P + "APPLY_CUSTOM_OFFSET");
    Make();
    EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_APPLY_CUSTOM_OFFSET));

    DialogResource resource = Page::Resource();
    resource.id = 14041;
    auto& controls = resource.controls;
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [](const Control& c) { return c.id == Page::IDC_APPLY_CUSTOM_OFFSET; }),
                   controls.end());
    store->Delete(P + "APPLY_CUSTOM_OFFSET");
    Make(false, new OtherPage(resource, false));
    host->SaveData();
    EXPECT_FALSE(Exists("APPLY_CUSTOM_OFFSET"));
}

TEST_F(WellTextPage, MoreOptionsFollowsTheCaretTextAndOpensItsDialog)
{
    struct Case {
        const char* text;
        bool scout;
        bool enabled;
    };
    const Case cases[] = {
        {"Operator Name", false, true}, {"Well Number", false, true}, {"Well MD", false, false},
        {"Well MD", true, true},        {"Well TVD", true, true},     {"Well Name", true, false},
    };
    bool scout = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.scout ? " scout" : ""));
        if (c.scout && !scout)
            AddScout();
        scout = c.scout;
        Make();
        const V chosen = Texts(Page::IDC_CHOSEN);
        if (std::find(chosen.begin(), chosen.end(), c.text) == chosen.end())
            Add({c.text});
        Select(Page::IDC_CHOSEN, {c.text});
        EXPECT_EQ(Enabled(Page::IDC_MORE_OPTIONS), c.enabled);
    }

    // the dialog of each text
    Make();
    Add({"Proposed MD", "Proposed TVD"});
    int runs = 0;
    const auto opens = [&](const char* text, auto* type) {
        using Dialog = std::remove_pointer_t<decltype(type)>;
        Select(Page::IDC_CHOSEN, {text});
        ModalScript<Dialog> cancel(nullptr, [&](Dialog& d) { Press(d, IDCANCEL); });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        runs += cancel.Runs();
        return cancel.Runs();
    };
    EXPECT_EQ(opens("Well MD", static_cast<CKvGuiWellMDOptDlg*>(nullptr)), 1);
    EXPECT_EQ(opens("Well TVD", static_cast<CKvGuiWellTVDOptDlg*>(nullptr)), 1);
    EXPECT_EQ(opens("Proposed MD", static_cast<CKvGuiWellPropMDOptDlg*>(nullptr)), 1);
    EXPECT_EQ(opens("Proposed TVD", static_cast<CKvGuiWellPropTVDOptDlg*>(nullptr)), 1);
    bool suffixShown = false;
    Select(Page::IDC_CHOSEN, {"Well Number"});
    {
        ModalScript<CKvGuiMoreTextOptDlg> look(nullptr, [&](CKvGuiMoreTextOptDlg& d) {
            suffixShown = !d.GetDlgItem(CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX)->isHidden();
            Press(d, IDCANCEL);
        });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        EXPECT_EQ(look.Runs(), 1);
    }
    EXPECT_TRUE(suffixShown);
    EXPECT_EQ(runs, 4);
    // a text without options opens nothing
    Select(Page::IDC_CHOSEN, {"OCS Number"});
    ModalScript<QDialog> any(nullptr, [](QDialog& d) { d.reject(); });
    page->SendCommand(Page::IDC_MORE_OPTIONS);
    Settle();
    EXPECT_EQ(any.Runs(), 0);
}

TEST_F(WellTextPage, TheOperatorOptionsTakeTheOlderKeysAndCancelPutsThemBack)
{
    Make();
    Select(Page::IDC_CHOSEN, {"Operator Name"});
    Settle();
    // after the preview's build, which writes the options a well reads
    store->Delete(P + "OPERATOR_NAME\\ABBREVIATE_OP");
    store->Delete(P + "OPERATOR_NAME\\STANDARD_OPABBR");
    store->SetBoolean(P + "OPERATOR_NAME\\TEX_TEXTABBR", false);
    const auto before = StoreEntries(*store);
    bool abbreviate = true, standard = false;
    E_Layer layer = L_ALL_LAYERS;
    {
        ModalScript<CKvGuiOperatorOptDlg> cancel(nullptr, [&](CKvGuiOperatorOptDlg& d) {
            layer = d.GetLayer();
            abbreviate = d.IsDlgButtonChecked(CKvGuiOperatorOptDlg::IDC_ABBREVIATE_OP);
            standard = d.IsDlgButtonChecked(CKvGuiOperatorOptDlg::IDC_STANDARD_OPABBR);
            Press(d, IDCANCEL);
        });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        ASSERT_EQ(cancel.Runs(), 1);
    }
    EXPECT_EQ(layer, L_WELLS);
    EXPECT_FALSE(abbreviate) << "TEX_TEXTABBR's value";
    EXPECT_TRUE(standard) << "no older standard key: true";
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{});

    {
        ModalScript<CKvGuiOperatorOptDlg> ok(nullptr, [&](CKvGuiOperatorOptDlg& d) { Press(d, IDOK); });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        ASSERT_EQ(ok.Runs(), 1);
    }
    EXPECT_FALSE(Exists("OPERATOR_NAME\\TEX_TEXTABBR"));
    bool value = true;
    EXPECT_TRUE(store->GetBoolean(P + "OPERATOR_NAME\\ABBREVIATE_OP", value));
    EXPECT_FALSE(value);
}

TEST_F(WellTextPage, TheWeightMemorySkipsAPickOfTheValueItHolds)
{
    // the first chosen text has a stored weight: the memory is 0
    Make();
    Select(Page::IDC_CHOSEN, {"Well MD"});
    Settle();
    auto* weight = page->Item<CColorButton>(Page::IDC_WEIGHT);
    const int rebuilds = page->GetRebuildCount();
    weight->SetChange(0);
    store->SetInteger(P + "MEASURED_DEPTH\\TEXT_WEIGHT", 5);
    page->SendCommand(Page::IDC_WEIGHT);
    EXPECT_FALSE(page->IsRebuildPending());
    int stored = -1;
    store->GetInteger(P + "MEASURED_DEPTH\\TEXT_WEIGHT", stored);
    EXPECT_NE(stored, 5) << "the binder stores the pick";
    weight->SetChange(8);
    page->SendCommand(Page::IDC_WEIGHT);
    EXPECT_TRUE(page->IsRebuildPending());
    Settle();
    EXPECT_EQ(page->GetRebuildCount(), rebuilds + 1);
    store->GetInteger(P + "MEASURED_DEPTH\\TEXT_WEIGHT", stored);
    EXPECT_EQ(stored, 8);

    // without a stored weight for the first text the memory is 8
    store->Delete(P + "WELL_NUMBER\\TEXT_WEIGHT");
    Make();
    Select(Page::IDC_CHOSEN, {"Well MD"});
    Settle();
    page->Item<CColorButton>(Page::IDC_WEIGHT)->SetChange(8);
    page->SendCommand(Page::IDC_WEIGHT);
    EXPECT_FALSE(page->IsRebuildPending());
}

TEST_F(WellTextPage, AGISProjectKeepsItsControlsDisabled)
{
    const int gisOff[] = {Page::IDC_HJUST_LABEL, Page::IDC_HJUST, Page::IDC_VJUST_LABEL, Page::IDC_VJUST,
                          Page::IDC_HOFFSET_LABEL, Page::IDC_HOFFSET, Page::IDC_HOFFSET_SPIN, Page::IDC_VOFFSET_LABEL,
                          Page::IDC_VOFFSET, Page::IDC_VOFFSET_SPIN, Page::IDC_GRID_SIZE_LABEL, Page::IDC_GRID_SIZE,
                          Page::IDC_GRID_SIZE_SPIN, Page::IDC_SYMBOL_DISTANCE_LABEL, Page::IDC_SYMBOL_DISTANCE,
                          Page::IDC_SYMBOL_DISTANCE_SPIN, Page::IDC_PREVIEW_BUTTON, Page::IDC_WEIGHT_LABEL,
                          Page::IDC_WEIGHT, Page::IDC_APPLY_CUSTOM_OFFSET};
    Make(true);
    for (int id : gisOff)
        EXPECT_FALSE(Enabled(id)) << id;
    Add({"Well Name"});
    Select(Page::IDC_CHOSEN, {"Well Name"});
    Settle();
    for (int id : gisOff)
        EXPECT_FALSE(Enabled(id)) << id << " after commands and a rebuild";
    for (int id : {int(Page::IDC_CHOSEN), int(Page::IDC_AVAILABLE), int(Page::IDC_HEIGHT)})
        EXPECT_TRUE(Enabled(id)) << id;

    // a height left in a GIS project goes to every chosen text
    page->SetDlgItemText(Page::IDC_HEIGHT, "0.2");
    LeaveEdit(Page::IDC_HEIGHT);
    for (const char* m : {"WELL_NUMBER", "MEASURED_DEPTH", "OPERATOR_NAME", "WELL_NAME"})
        EXPECT_DOUBLE_EQ(Double(std::string(m) + "\\TEX_TEXTHT"), 0.2) << m;

    Make(false);
    for (int id : gisOff)
        EXPECT_TRUE(Enabled(id)) << id << " not GIS";
}

TEST_F(WellTextPage, AHeightTypedForSeveralTextsReachesEachOfThem)
{
    Make();
    Select(Page::IDC_CHOSEN, {"Well Number", "Well MD", "OCS Number"});
    page->SetDlgItemText(Page::IDC_HEIGHT, "0.3");
    LeaveEdit(Page::IDC_HEIGHT);
    for (const char* m : {"WELL_NUMBER", "MEASURED_DEPTH", "OCS_NUMBER"})
        EXPECT_DOUBLE_EQ(Double(std::string(m) + "\\TEX_TEXTHT"), 0.3) << m;
    EXPECT_DOUBLE_EQ(Double("TRUE_VERT_DEPTH\\TEX_TEXTHT"), 0.05);
    EXPECT_TRUE(page->IsRebuildPending());
}

TEST_F(WellTextPage, ChangesAskForOneRebuildAndListCommandsBuildAtOnce)
{
    Make();
    EXPECT_EQ(page->GetRebuildCount(), 1) << "the reload's";
    Select(Page::IDC_CHOSEN, {"Well MD"});
    auto* hjust = page->Item<QComboBox>(Page::IDC_HJUST);
    for (int i : {0, 2, 1}) {
        hjust->setCurrentIndex(i);
        emit hjust->activated(i);
    }
    page->Item<CColorButton>(Page::IDC_WEIGHT)->SetChange(3);
    page->SendCommand(Page::IDC_WEIGHT);
    EXPECT_EQ(page->GetRebuildCount(), 1);
    Settle();
    EXPECT_EQ(page->GetRebuildCount(), 2);
    Settle();
    EXPECT_EQ(page->GetRebuildCount(), 2);

    // a list command rebuilds the wells at once, without the queue
    page->GetPreviewMap()->Clear(L_WELLS);
    Add({"Well Name"});
    EXPECT_FALSE(page->IsRebuildPending());
    EXPECT_NE(page->GetPreviewMap()->GetDispLayer(L_WELLS), nullptr);

    // a page gone takes its queued rebuild with it
    Select(Page::IDC_CHOSEN, {"Well MD"});
    hjust->setCurrentIndex(0);
    emit hjust->activated(0);
    ASSERT_TRUE(page->IsRebuildPending());
    host.reset();
    Settle();
}

TEST_F(WellTextPage, EditNotificationsAreNotCommands)
{
    Make();
    Settle();
    const int rebuilds = page->GetRebuildCount();
    const auto before = StoreEntries(*store);
    page->SetDlgItemText(Page::IDC_GRID_SIZE, "0.7");
    Settle();
    EXPECT_EQ(page->GetRebuildCount(), rebuilds);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{});
}
