// The well depth option dialogs and the well sheet's "Advanced" and "Report
// Format" pages on the well layer's defaults: opening and Cancel write
// nothing, OK writes exactly its option and companion, the companion keeps
// the value from before a change; the pages save only their keys, the
// symbol is stored as its position, the radio and symbol rules, and the
// report format is one per layer, an unknown one kept.
#include "KvGuiPointSymbolButton.h"
#include "KvGuiWellAdvancedPage.h"
#include "KvGuiWellDepthOptDlg.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "NumEdit.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include <functional>

using namespace kvui;
using namespace sheettest;

namespace {

using Keys = std::set<std::string>;

struct DepthDialog
{
    const char* name;
    std::function<std::unique_ptr<CKvGuiWellDepthOptDlg>()> make;
    const std::string& item; // the text item the well text page opens it for
};

const DepthDialog kDepthDialogs[] = {
    {"MD", [] { return std::make_unique<CKvGuiWellMDOptDlg>(); }, KVS_MEASURED_DEPTH},
    {"TVD", [] { return std::make_unique<CKvGuiWellTVDOptDlg>(); }, KVS_TRUE_VERT_DEPTH},
    {"proposed MD", [] { return std::make_unique<CKvGuiWellPropMDOptDlg>(); }, KVS_WELLS_PROPOSED_MD},
    {"proposed TVD", [] { return std::make_unique<CKvGuiWellPropTVDOptDlg>(); }, KVS_WELLS_PROPOSED_TVD},
};

class WellDepthOptions : public ::testing::Test
{
protected:
    WellDepthOptions()
        : store((TestApplication(), LayerDefaults(L_WELLS)))
    {
    }

    std::unique_ptr<CKvGuiWellDepthOptDlg> Open(const DepthDialog& d, const std::string& post = "Post#1")
    {
        auto dialog = d.make();
        dialog->SetSettings(store.get());
        dialog->SetPost(post);
        dialog->SetTextItem(d.item);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    }
    static std::string Key(const DepthDialog& d, const std::string& name) { return "Post#1\\" + d.item + "\\" + name; }
    bool Checked(CKvGuiWellDepthOptDlg& dialog) { return dialog.IsDlgButtonChecked(dialog.GetOption().checkId); }
    void Press(CKvGuiWellDepthOptDlg& dialog, int id) { dialog.Item<QAbstractButton>(id)->click(); }

    std::unique_ptr<CKvSettings> store;
};

} // namespace

TEST_F(WellDepthOptions, TheFourDialogs)
{
    const struct { int id; const char* caption; const char* check; bool layerDefault; } expected[] = {
        {14061, "Well MD Options", "Post last drilling depth (DRL) if MD not found", false},
        {14060, "Well TVD Options", "Post last drilling depth (DRL) if TVD not found", false},
        {14062, "Proposed MD Option", "Post only if  MD not found", true},
        {14063, "Proposed TVD Option", "Post only if  TVD not found", true},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        auto dialog = Open(kDepthDialogs[i]);
        EXPECT_EQ(dialog->ResourceId(), expected[i].id);
        EXPECT_EQ(dialog->windowTitle().toStdString(), expected[i].caption);
        EXPECT_EQ(dialog->GetDlgItemText(dialog->GetOption().checkId), expected[i].check);
        EXPECT_EQ(dialog->GetOption().layerDefault, expected[i].layerDefault);
        // the layer defaults hold the option: the box shows it
        bool stored = !expected[i].layerDefault;
        ASSERT_TRUE(store->GetBoolean(Key(kDepthDialogs[i], dialog->GetOption().key), stored));
        EXPECT_EQ(Checked(*dialog), stored);
    }
}

TEST_F(WellDepthOptions, OpeningAndCancelWriteNothingAMissingOptionShowsTheDefault)
{
    for (const DepthDialog& d : kDepthDialogs) {
        SCOPED_TRACE(d.name);
        auto probe = d.make();
        const CKvGuiWellDepthOptDlg::Option& option = probe->GetOption();
        store->Delete(Key(d, option.key));
        store->ResetChanged();
        const auto before = StoreEntries(*store);

        auto dialog = Open(d);
        EXPECT_EQ(Checked(*dialog), option.layerDefault);
        EXPECT_EQ(StoreEntries(*store), before) << "opening writes nothing";
        Press(*dialog, option.checkId);
        Press(*dialog, IDCANCEL);
        EXPECT_EQ(dialog->result(), IDCANCEL);
        EXPECT_EQ(StoreEntries(*store), before);
        EXPECT_FALSE(store->IsChanged());

        // OK without a change: the option and its companion, both the default
        dialog = Open(d);
        Press(*dialog, IDOK);
        EXPECT_EQ(dialog->result(), IDOK);
        EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), (Keys{Key(d, option.key), Key(d, option.oldKey)}));
        for (const std::string* name : {&option.key, &option.oldKey}) {
            bool value = !option.layerDefault;
            EXPECT_TRUE(store->GetBoolean(Key(d, *name), value));
            EXPECT_EQ(value, option.layerDefault) << *name;
        }
    }
}

TEST_F(WellDepthOptions, TheCompanionKeepsTheValueFromBeforeTheChange)
{
    for (const DepthDialog& d : kDepthDialogs) {
        SCOPED_TRACE(d.name);
        auto dialog = Open(d);
        const CKvGuiWellDepthOptDlg::Option& option = dialog->GetOption();
        const bool first = Checked(*dialog);
        Press(*dialog, option.checkId);
        Press(*dialog, IDOK);
        bool value = first;
        ASSERT_TRUE(store->GetBoolean(Key(d, option.key), value));
        EXPECT_EQ(value, !first);
        ASSERT_TRUE(store->GetBoolean(Key(d, option.oldKey), value));
        EXPECT_EQ(value, first);

        // opened again before the changed flags are reset: the box shows the
        // change, and the companion keeps the value from before it
        dialog = Open(d);
        EXPECT_EQ(Checked(*dialog), !first);
        Press(*dialog, option.checkId);
        Press(*dialog, IDOK);
        ASSERT_TRUE(store->GetBoolean(Key(d, option.oldKey), value));
        EXPECT_EQ(value, first);

        // after the reset the companion follows again
        store->ResetChanged();
        dialog = Open(d);
        Press(*dialog, option.checkId);
        Press(*dialog, IDOK);
        ASSERT_TRUE(store->GetBoolean(Key(d, option.oldKey), value));
        EXPECT_EQ(value, first);
        ASSERT_TRUE(store->GetBoolean(Key(d, option.key), value));
        EXPECT_EQ(value, !first);
    }
}

TEST_F(WellDepthOptions, EachDialogWritesUnderItsOwnItem)
{
    const auto before = StoreEntries(*store);
    auto dialog = Open(kDepthDialogs[2]);
    Press(*dialog, dialog->GetOption().checkId);
    Press(*dialog, IDOK);
    for (const std::string& key : ChangedKeys(before, StoreEntries(*store)))
        EXPECT_EQ(key.rfind("Post#1\\WELLS_PROPOSED_MD\\", 0), 0u) << key;
    bool md = true;
    ASSERT_TRUE(store->GetBoolean("Post#1\\MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", md));
    EXPECT_FALSE(md);

    // without a store the box starts unchecked and OK writes nothing
    auto lone = kDepthDialogs[2].make();
    lone->show();
    EXPECT_FALSE(Checked(*lone));
    Press(*lone, IDOK);
    EXPECT_EQ(lone->result(), IDOK);
}

// ---------------------------------------------------------------------------

namespace {

using A = CKvGuiWellAdvancedPage;

template <class Page> class WellPageTest : public PageTest<Page, L_WELLS>
{
protected:
    template <class T> T Get(const std::string& key, T value)
    {
        CKvSettings& s = *this->store;
        if constexpr (std::is_same_v<T, bool>)
            EXPECT_TRUE(s.GetBoolean(key, value)) << key;
        else if constexpr (std::is_same_v<T, int>)
            EXPECT_TRUE(s.GetInteger(key, value)) << key;
        else if constexpr (std::is_same_v<T, double>)
            EXPECT_TRUE(s.GetDouble(key, value)) << key;
        else
            EXPECT_TRUE(s.GetString(key, value)) << key;
        return value;
    }
};

using WellAdvancedPage = WellPageTest<CKvGuiWellAdvancedPage>;
using WellRptFormatPage = WellPageTest<CKvGuiWellRptFormatPage>;

} // namespace

TEST_F(WellAdvancedPage, ReloadAndSaveOfTheDefaultsChangeNothing)
{
    const auto before = StoreEntries(*store);
    host.RefreshData();
    host.SaveData();
    EXPECT_EQ(StoreEntries(*store), before);
    EXPECT_FALSE(store->IsChanged());
    EXPECT_TRUE(page->IsDlgButtonChecked(A::IDC_TVD));
    EXPECT_FALSE(page->IsDlgButtonChecked(A::IDC_SUB_SEA));
    // the hidden options are there, hidden
    EXPECT_TRUE(page->IsDlgButtonChecked(A::IDC_INACTIVE_WELLS));
    EXPECT_TRUE(page->GetDlgItem(A::IDC_INACTIVE_WELLS)->isHidden());
    EXPECT_TRUE(page->GetDlgItem(A::IDC_MAX_DIR)->isHidden());
}

TEST_F(WellAdvancedPage, SaveWritesItsKeys)
{
    const auto before = StoreEntries(*store);
    for (int id : {A::IDC_PLOT_OCS, A::IDC_PLOT_OPER, A::IDC_BOTTOM_LOC, A::IDC_SURF_LOC, A::IDC_PLOT_NEG,
                   A::IDC_INACTIVE_WELLS})
        page->CheckDlgButton(id, !page->IsDlgButtonChecked(id));
    page->CheckDlgButton(A::IDC_SUB_SEA, true);
    page->CheckDlgButton(A::IDC_LIMITED_DIR_PTS, true);
    page->SetDlgItemText(A::IDC_MAX_DIR, "250.9");
    page->SetDlgItemText(A::IDC_SYMBOL_SIZE, "0.25");
    Click(A::IDC_REPLACE_STD_SYM);
    page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL)->SetChange(13025);
    host.SaveData();
    const std::string p = "Post#1\\";
    Keys expected;
    for (const std::string* name : {&KVS_ADV_PLOT_OCS, &KVS_ADV_PLOT_OPER, &KVS_ADV_BOTTOM_LOC, &KVS_ADV_SURF_LOC,
                                    &KVS_ADV_PLOT_NEG, &KVS_ADV_INACTIVE_WELLS, &KVS_ADV_MAX_DIR,
                                    &KVS_ADV_WELL_SYMBOL_SIZE, &KVS_ADV_TVD_DEPTH_TYPE, &KVS_ADV_ALL_DIR_PTS,
                                    &KVS_ADV_REPLACE_STD_SYM, &KVS_ADV_SPECIAL_SYM})
        expected.insert(p + *name);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), expected);
    EXPECT_EQ(Get(p + KVS_ADV_MAX_DIR, -1), 250);
    EXPECT_DOUBLE_EQ(Get(p + KVS_ADV_WELL_SYMBOL_SIZE, 0.0), 0.25);
    EXPECT_FALSE(Get(p + KVS_ADV_TVD_DEPTH_TYPE, true));
    EXPECT_FALSE(Get(p + KVS_ADV_ALL_DIR_PTS, true));
    EXPECT_EQ(Get(p + KVS_ADV_SPECIAL_SYM, -1), 4);

    // and they come back
    page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL)->SetChange(13030);
    host.RefreshData();
    EXPECT_EQ(page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL)->GetSymbol(), 13025u);
    EXPECT_TRUE(page->IsDlgButtonChecked(A::IDC_SUB_SEA));
    EXPECT_TRUE(Enabled(A::IDC_PLOT_NEG));
    EXPECT_TRUE(Enabled(A::IDC_MAX_DIR));
}

TEST_F(WellAdvancedPage, TheReplacedSymbol)
{
    // unchecked: the button is disabled and a save leaves the position alone
    store->SetInteger("Post#1\\ADV_SPECIAL_SYM", 7);
    host.RefreshData();
    EXPECT_FALSE(Enabled(A::IDC_SYMBOL));
    page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL)->SetChange(13030);
    host.SaveData();
    EXPECT_EQ(Get("Post#1\\ADV_SPECIAL_SYM", -1), 7);

    // checked with no stored position: the default symbol, saved as 19
    store->Delete("Post#1\\ADV_SPECIAL_SYM");
    store->SetBoolean("Post#1\\ADV_REPLACE_STD_SYM", true);
    host.RefreshData();
    EXPECT_TRUE(Enabled(A::IDC_SYMBOL));
    EXPECT_EQ(page->Item<CKvGuiPointSymbolButton>(A::IDC_SYMBOL)->GetSymbol(), 13040u);
    host.SaveData();
    EXPECT_EQ(Get("Post#1\\ADV_SPECIAL_SYM", -1), 19);

    Click(A::IDC_REPLACE_STD_SYM);
    EXPECT_FALSE(Enabled(A::IDC_SYMBOL));
    Click(A::IDC_REPLACE_STD_SYM);
    EXPECT_TRUE(Enabled(A::IDC_SYMBOL));
}

TEST_F(WellAdvancedPage, RadioButtonsGovernTheirControls)
{
    const struct { int click; int governed; bool enabled; } cases[] = {
        {A::IDC_SUB_SEA, A::IDC_PLOT_NEG, true},   {A::IDC_TVD, A::IDC_PLOT_NEG, false},
        {A::IDC_LIMITED_DIR_PTS, A::IDC_MAX_DIR, true}, {A::IDC_ALL_DIR_PTS, A::IDC_MAX_DIR, false},
    };
    for (const auto& c : cases) {
        page->SendCommand(c.click);
        EXPECT_EQ(Enabled(c.governed), c.enabled) << c.click;
    }
    // "TVD" disables the box but its state is saved as shown
    page->CheckDlgButton(A::IDC_PLOT_NEG, true);
    host.SaveData();
    EXPECT_TRUE(Get("Post#1\\ADV_PLOT_NEG", false));
}

TEST_F(WellRptFormatPage, StoredAsTheBuildersReadIt)
{
    auto* combo = page->Item<QComboBox>(CKvGuiWellRptFormatPage::IDC_RPT_FORMAT);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText().toStdString(), "List Report");
    const struct { const char* shown; const char* stored; } cases[] = {
        {"HTML Report", "Default Report"}, {"PDF Report", "PDF Report"}, {"List Report", "List Report"}};
    for (const auto& c : cases) {
        combo->setCurrentIndex(combo->findText(c.shown));
        host.SaveData();
        EXPECT_EQ(Get<std::string>("Post#1\\RPT_FORMAT", ""), c.stored);
        combo->setCurrentIndex(-1);
        host.RefreshData();
        EXPECT_EQ(combo->currentText().toStdString(), c.shown);
    }
    // a stored format that begins an entry selects it, whatever the case
    store->SetString("Post#1\\RPT_FORMAT", "pdf");
    host.RefreshData();
    EXPECT_EQ(combo->currentText().toStdString(), "PDF Report");
}

TEST_F(WellRptFormatPage, OnePerLayerAndAnUnknownFormatIsKept)
{
    CKvSettingsManager().InitializePost(L_WELLS, store.get(), "Post#2");
    store->SetString("Post#2\\RPT_FORMAT", "PDF Report");
    host.SetPost("Post#2");
    host.RefreshData();
    auto* combo = page->Item<QComboBox>(CKvGuiWellRptFormatPage::IDC_RPT_FORMAT);
    EXPECT_EQ(combo->currentText().toStdString(), "List Report") << "read under Post#1";
    combo->setCurrentIndex(combo->findText("HTML Report"));
    const auto before = StoreEntries(*store);
    host.SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{"Post#1\\RPT_FORMAT"});

    // another layer's format: nothing is selected, and the save keeps it
    store->SetString("Post#1\\RPT_FORMAT", "Lessee Summary Report");
    host.RefreshData();
    EXPECT_EQ(combo->currentIndex(), -1);
    host.SaveData();
    EXPECT_EQ(Get<std::string>("Post#1\\RPT_FORMAT", ""), "Lessee Summary Report");
}
