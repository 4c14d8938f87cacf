// The well sheet's "Directionals" and "Tops" pages over the well layer's
// defaults: a reload and save of the defaults changes nothing, a save
// writes exactly the page's keys (also with its groups switched off), the
// values are stored as the items read them, and the enable rules as tables.
#include "KvGuiLineButtons.h"
#include "KvGuiWellDirPage.h"
#include "KvGuiWellTopPage.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "NumEdit.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>

using namespace sheettest;

namespace {

using Keys = std::set<std::string>;

Keys PostKeys(const std::string& post, std::initializer_list<const std::string*> names)
{
    Keys keys;
    for (const std::string* name : names)
        keys.insert(post + "\\" + *name);
    return keys;
}

using WellDirPage = PageTest<CKvGuiWellDirPage, L_WELLS>;
using WellTopPage = PageTest<CKvGuiWellTopPage, L_WELLS>;
using D = CKvGuiWellDirPage;
using T = CKvGuiWellTopPage;

const Keys kDirKeys = PostKeys(
    "Post#1", {&KVS_DIR_SHOW_DIR, &KVS_DIR_SHOW_STRAIGHT, &KVS_DIR_SURFACE_CENTER, &KVS_DIR_BOTTOM_CENTER,
               &KVS_DIR_BHL_FROM, &KVS_DIR_DEPTH_TYPE, &KVS_DIR_PLOT_NEG, &KVS_DIR_MIN_OFFSET, &KVS_DIR_PLOT_TEXT,
               &KVS_DIR_TEXT_HEIGHT, &KVS_DIR_DEPTH_INTERVAL, &KVS_DIR_DIST_FROM_LOC, &KVS_DIR_LINE_WIDTH,
               &KVS_DIR_LINE_TYPE});

const Keys kTopKeys = PostKeys(
    "Post#1", {&KVS_TOP_DISPLAY, &KVS_TOP_PLOTTOPS, &KVS_TOP_POSTFAULT, &KVS_TOP_POSTECO, &KVS_TOP_POSTPALEO,
               &KVS_TOP_POSTGEO, &KVS_TOP_POSTDEPTHTOP, &KVS_TOP_POSTDEPTHBASE, &KVS_TOP_POSTTIME,
               &KVS_TOP_POSTNAME, &KVS_TOP_POSTDEPTH, &KVS_TOP_DEPTHTYPE, &KVS_TOP_PLOTNET, &KVS_TOP_COMPUTEDTVD,
               &KVS_TOP_OVERRIDEDB, &KVS_TOP_TEXTHT, &KVS_TOP_TEXTANNOTE});

} // namespace

TEST_F(WellDirPage, ReloadAndSaveOfTheDefaultsChangeNothing)
{
    const auto before = StoreEntries(*store);
    host.RefreshData();
    host.SaveData();
    EXPECT_EQ(StoreEntries(*store), before);
    EXPECT_FALSE(store->IsChanged());
    // the controls show the defaults
    EXPECT_TRUE(page->IsDlgButtonChecked(D::IDC_SHOW_DIR));
    EXPECT_EQ(page->Item<QComboBox>(D::IDC_BHL_FROM)->currentText().toStdString(), "Directional");
    EXPECT_EQ(page->GetDlgItemText(D::IDC_TEXT_HEIGHT), "0.05");
    EXPECT_EQ(page->Item<CNumSpinCtrl>(D::IDC_DEPTH_INTERVAL_SPIN)->GetPos(), 1000.0);
}

TEST_F(WellDirPage, SaveWritesItsFourteenKeysAsTheItemsReadThem)
{
    const auto before = StoreEntries(*store);
    Click(D::IDC_SHOW_DIR, false); // every key is written, groups off or not
    Click(D::IDC_SHOW_STRAIGHT, false);
    page->CheckDlgButton(D::IDC_SURFACE_CENTER, false);
    page->CheckDlgButton(D::IDC_BOTTOM_CENTER, false);
    SelectCombo(D::IDC_BHL_FROM, 0);
    SelectCombo(D::IDC_DEPTH_TYPE, 2);
    page->CheckDlgButton(D::IDC_PLOT_NEG, true);
    Type(D::IDC_MIN_OFFSET, "99.9");
    page->CheckDlgButton(D::IDC_PLOT_TEXT, false);
    Type(D::IDC_TEXT_HEIGHT, "0.0500");
    Type(D::IDC_DEPTH_INTERVAL, "1250.7");
    Type(D::IDC_DIST_FROM_LOC, "750");
    page->Item<CKvGuiLineWidthButton>(D::IDC_LINE_WIDTH)->SetLineWidth(4);
    page->Item<CKvGuiLineTypeButton>(D::IDC_LINE_TYPE)->SetLineType(3);
    host.SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), kDirKeys);

    const std::string p = "Post#1\\";
    std::string text;
    EXPECT_TRUE(store->GetString(p + KVS_DIR_TEXT_HEIGHT, text));
    EXPECT_EQ(text, "0.0500"); // as typed
    const struct { const std::string& key; int value; } ints[] = {
        {KVS_DIR_BHL_FROM, 0},          {KVS_DIR_DEPTH_TYPE, 2},        {KVS_DIR_MIN_OFFSET, 99},
        {KVS_DIR_DEPTH_INTERVAL, 1250}, {KVS_DIR_DIST_FROM_LOC, 750}, {KVS_DIR_LINE_WIDTH, 4},
        {KVS_DIR_LINE_TYPE, 3},
    };
    for (const auto& i : ints) {
        int value = -1;
        EXPECT_TRUE(store->GetInteger(p + i.key, value)) << i.key;
        EXPECT_EQ(value, i.value) << i.key;
    }
    bool on = true;
    EXPECT_TRUE(store->GetBoolean(p + KVS_DIR_SHOW_DIR, on));
    EXPECT_FALSE(on);
    EXPECT_TRUE(store->GetBoolean(p + KVS_DIR_PLOT_NEG, on));
    EXPECT_TRUE(on);

    // and they come back
    host.RefreshData();
    EXPECT_EQ(page->GetDlgItemText(D::IDC_TEXT_HEIGHT), "0.0500");
    EXPECT_EQ(page->Item<CKvGuiLineTypeButton>(D::IDC_LINE_TYPE)->GetLineType(), 3);
    EXPECT_EQ(page->Item<QComboBox>(D::IDC_DEPTH_TYPE)->currentIndex(), 2);
}

TEST_F(WellDirPage, EnableRules)
{
    struct Case
    {
        bool showDir;
        int depthType;
        bool plotText;
        bool showStraight;
        bool group, plotNeg, textEdits;
    };
    const Case cases[] = {
        {true, 0, true, true, true, false, true},    {true, 1, true, true, true, true, true},
        {true, 2, false, false, true, false, false}, {true, 1, false, true, true, true, false},
        {false, 1, true, true, false, false, false}, {false, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        // a reload and a user's clicks give the same states
        for (bool reload : {true, false}) {
            if (reload) {
                store->SetBoolean("Post#1\\DIR_SHOW_DIR", c.showDir);
                store->SetInteger("Post#1\\DIR_DEPTH_TYPE", c.depthType);
                store->SetBoolean("Post#1\\DIR_PLOT_TEXT", c.plotText);
                store->SetBoolean("Post#1\\DIR_SHOW_STRAIGHT", c.showStraight);
                host.RefreshData();
            } else {
                Click(D::IDC_SHOW_DIR, true);
                SelectCombo(D::IDC_DEPTH_TYPE, c.depthType);
                Click(D::IDC_PLOT_TEXT, c.plotText);
                Click(D::IDC_SHOW_DIR, c.showDir);
                Click(D::IDC_SHOW_STRAIGHT, c.showStraight);
            }
            for (int id : {D::IDC_DIR_GROUP, D::IDC_BHL_FROM, D::IDC_BHL_FROM_LABEL, D::IDC_DEPTH_TYPE,
                           D::IDC_DEPTH_TYPE_LABEL, D::IDC_MIN_OFFSET, D::IDC_MIN_OFFSET_LABEL, D::IDC_PLOT_TEXT,
                           D::IDC_TEXT_GROUP})
                EXPECT_EQ(Enabled(id), c.group) << id << (reload ? " reload" : " clicks");
            EXPECT_EQ(Enabled(D::IDC_PLOT_NEG), c.plotNeg) << (reload ? "reload" : "clicks");
            for (int id : {D::IDC_TEXT_HEIGHT, D::IDC_DEPTH_INTERVAL, D::IDC_DIST_FROM_LOC, D::IDC_TEXT_HEIGHT_LABEL,
                           D::IDC_DEPTH_INTERVAL_LABEL, D::IDC_DIST_FROM_LOC_LABEL})
                EXPECT_EQ(Enabled(id), c.textEdits) << id << (reload ? " reload" : " clicks");
            // never disabled
            for (int id : {D::IDC_TEXT_HEIGHT_SPIN, D::IDC_DEPTH_INTERVAL_SPIN, D::IDC_DIST_FROM_LOC_SPIN,
                           D::IDC_MIN_OFFSET_SPIN, D::IDC_CONNECT_GROUP, D::IDC_SURFACE_CENTER, D::IDC_BOTTOM_CENTER,
                           D::IDC_SHOW_DIR, D::IDC_SHOW_STRAIGHT})
                EXPECT_TRUE(Enabled(id)) << id;
            // the line buttons are hidden, their labels and group disabled
            EXPECT_EQ(page->GetDlgItem(D::IDC_LINE_WIDTH)->isHidden(), !c.showStraight);
            EXPECT_EQ(page->GetDlgItem(D::IDC_LINE_TYPE)->isHidden(), !c.showStraight);
            EXPECT_FALSE(page->GetDlgItem(D::IDC_LINE_WIDTH_LABEL)->isHidden());
            for (int id : {D::IDC_STRAIGHT_GROUP, D::IDC_LINE_WIDTH_LABEL, D::IDC_LINE_TYPE_LABEL})
                EXPECT_EQ(Enabled(id), c.showStraight) << id;
        }
    }
}

TEST_F(WellDirPage, EveryPostHasItsOwnValues)
{
    CKvSettingsManager().InitializePost(L_WELLS, store.get(), "Post#2");
    store->SetInteger("Post#2\\DIR_DEPTH_INTERVAL", 3000);
    store->SetString("Post#2\\DIR_TEXT_HEIGHT", "0.2");
    host.SaveData();
    host.SetPost("Post#2");
    host.RefreshData();
    EXPECT_EQ(page->Item<CNumSpinCtrl>(D::IDC_DEPTH_INTERVAL_SPIN)->GetPos(), 3000.0);
    EXPECT_EQ(page->GetDlgItemText(D::IDC_TEXT_HEIGHT), "0.2");
    const auto before = StoreEntries(*store);
    Type(D::IDC_DEPTH_INTERVAL, "2000");
    host.SaveData();
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), Keys{"Post#2\\DIR_DEPTH_INTERVAL"});
}

TEST_F(WellTopPage, ReloadAndSaveOfTheDefaultsChangeNothing)
{
    const auto before = StoreEntries(*store);
    host.RefreshData();
    host.SaveData();
    EXPECT_EQ(StoreEntries(*store), before);
    EXPECT_FALSE(store->IsChanged());
    EXPECT_EQ(page->GetDlgItemText(T::IDC_TEXT_HEIGHT), "0.05");
    EXPECT_EQ(page->Item<QComboBox>(T::IDC_TEXT_ANNOTE)->currentText().toStdString(), "Well Path");
}

TEST_F(WellTopPage, SaveWritesAllSeventeenKeysWithTheTopsOff)
{
    const auto before = StoreEntries(*store);
    // "Display Tops" stays off: every other choice is changed all the same
    for (int id : {T::IDC_POST_FAULT, T::IDC_POST_ECO, T::IDC_POST_PALEO, T::IDC_POST_GEO, T::IDC_POST_DEPTH_TOP,
                   T::IDC_POST_DEPTH_BASE, T::IDC_POST_TIME, T::IDC_POST_NAME, T::IDC_POST_DEPTH, T::IDC_PLOT_NET,
                   T::IDC_COMPUTE_TVD, T::IDC_OVERRIDE_DB})
        page->CheckDlgButton(id, !page->IsDlgButtonChecked(id));
    SelectCombo(T::IDC_PLOT_TOPS, 1);
    SelectCombo(T::IDC_DEPTH_TYPE, 1);
    SelectCombo(T::IDC_TEXT_ANNOTE, 0);
    Type(T::IDC_TEXT_HEIGHT, ".125");
    host.SaveData();
    Keys expected = kTopKeys;
    expected.erase("Post#1\\TOP_DISPLAY");
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), expected);
    std::string text;
    EXPECT_TRUE(store->GetString("Post#1\\TOP_TEXTHT", text));
    EXPECT_EQ(text, ".125");
    int index = -1;
    EXPECT_TRUE(store->GetInteger("Post#1\\TOP_DEPTHTYPE", index));
    EXPECT_EQ(index, 1);

    Click(T::IDC_DISPLAY_TOPS, true);
    host.SaveData();
    bool on = false;
    EXPECT_TRUE(store->GetBoolean("Post#1\\TOP_DISPLAY", on));
    EXPECT_TRUE(on);
}

TEST_F(WellTopPage, TopsOffDisablesTheWholePage)
{
    // the defaults have the tops off: only "Display Tops" is open, labels and
    // group boxes included, after the host's reloads as at creation
    for (int pass = 0; pass < 2; ++pass) {
        for (QWidget* control : page->Controls()) {
            const bool display = control == page->GetDlgItem(T::IDC_DISPLAY_TOPS);
            EXPECT_EQ(control->isEnabled(), display) << control->metaObject()->className();
        }
        host.RefreshData();
    }
    // a post with the tops on opens them on its reload
    store->SetBoolean("Post#1\\TOP_DISPLAY", true);
    host.RefreshData();
    EXPECT_TRUE(Enabled(T::IDC_POST_FAULT));
    EXPECT_TRUE(Enabled(T::IDC_TEXT_HEIGHT_SPIN));
    EXPECT_TRUE(Enabled(T::IDC_COMPUTE_TVD));
}

TEST_F(WellTopPage, DepthTypeAndComputeRules)
{
    struct Case
    {
        int depthType;
        bool compute;
        bool plotNeg, computeOpen, overrideOpen;
    };
    const Case cases[] = {
        {0, true, false, true, true},   {0, false, false, true, false}, {1, false, true, true, false},
        {1, true, true, true, true},    {2, true, false, false, false}, {2, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        for (bool reload : {true, false}) {
            if (reload) {
                store->SetBoolean("Post#1\\TOP_DISPLAY", true);
                store->SetInteger("Post#1\\TOP_DEPTHTYPE", c.depthType);
                store->SetBoolean("Post#1\\TOP_COMPUTEDTVD", c.compute);
                host.RefreshData();
            } else {
                Click(T::IDC_DISPLAY_TOPS, false);
                Click(T::IDC_DISPLAY_TOPS, true);
                SelectCombo(T::IDC_DEPTH_TYPE, 0);
                Click(T::IDC_COMPUTE_TVD, c.compute);
                SelectCombo(T::IDC_DEPTH_TYPE, c.depthType);
            }
            EXPECT_EQ(Enabled(T::IDC_PLOT_NET), c.plotNeg) << (reload ? "reload" : "clicks");
            EXPECT_EQ(Enabled(T::IDC_COMPUTE_TVD), c.computeOpen) << (reload ? "reload" : "clicks");
            EXPECT_EQ(Enabled(T::IDC_OVERRIDE_DB), c.overrideOpen) << (reload ? "reload" : "clicks");
            // everything else is open under "Display Tops"
            EXPECT_TRUE(Enabled(T::IDC_POST_FAULT));
            EXPECT_TRUE(Enabled(T::IDC_TEXT_ANNOTE));
        }
    }
    // checking compute under a TVD type opens the override
    SelectCombo(T::IDC_DEPTH_TYPE, 1);
    Click(T::IDC_COMPUTE_TVD, false);
    EXPECT_FALSE(Enabled(T::IDC_OVERRIDE_DB));
    Click(T::IDC_COMPUTE_TVD, true);
    EXPECT_TRUE(Enabled(T::IDC_OVERRIDE_DB));
}
