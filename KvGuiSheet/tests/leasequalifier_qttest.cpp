// The lease qualifier and boundary pages on the control library's test
// database (two lease datasets): the colour rules and their questions as a
// table, the all-off warning, the federal and state switches, the dataset
// choice, the routing of notification codes, Edit without a set, the GIS
// variants, and a page whose dialog does not exist yet.
#include "KvGuiLeasesQualifierPg.h"

#include "KvColorButton.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "leasedb_support.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace kvui;
using Page = CKvGuiLeasesQualifierPg;
using Boundary = CKvGuiLeasesBoundaryPg;

namespace {

const char* const kBandQuestion =
    "Warning! If you turn off Color Band option, nothing will be displayed!\n Continue?";
const char* const kFillQuestion =
    "Warning! If you turn off Color Fill option, nothing will be displayed!\n Continue?";
const char* const kTextQuestion =
    "Warning! If you turn off Post Text option, nothing will be displayed!\n Continue?";
const char* const kAllOff = "Warning! Options Color Band, Color Fill, and Post Text are all off. Nothing will be "
                            "displayed! Please select at least one option.";

// The page's notification routing, open to the tests.
class QualPage : public CKvGuiLeasesQualifierPg
{
public:
    using CKvGuiLeasesQualifierPg::CKvGuiLeasesQualifierPg;
    using CKvGuiLeasesQualifierPg::PreDispatch;
};

class LeaseQualifier : public sheettest::LeaseDb
{
protected:
    void TearDown() override
    {
        host.reset();
        LeaseDb::TearDown();
    }

    // Post#1 with three sets in Select mode: set 1 posts text, set 2 is
    // filled, set 3 has every option off.
    void ThreeSets()
    {
        store.DeleteAll();
        store.SetBoolean("Post#1\\ALL_QUALIFIERS", false);
        store.SetBoolean("Post#1\\SELECT_QUALIFIER", true);
        store.SetVecString("Post#1\\USET_LIST", {"USET#1", "USET#2", "USET#3"});
        store.SetVecString("Post#1\\TEMP_USET_LIST", {"USET#0"});
        for (int n = 1; n <= 3; ++n) {
            const std::string set = "Post#1\\USET#" + std::to_string(n) + "\\";
            store.SetString(set + "QUAL_NAME", "Set " + std::to_string(n));
            store.SetInteger(set + "COLOR", 10 + n);
            store.SetBoolean(set + "POST_TEXT", n == 1);
            store.SetBoolean(set + "LEASE_COLOR_FILL", n == 2);
            store.SetBoolean(set + "COLOR_BAND", false);
            store.SetDouble(set + "COLOR_BAND_WIDTH", 0.25);
            store.SetString(set + "DATASET", "GULF_MEXICO");
        }
        // All mode's set: text and band off, fill on
        store.SetBoolean("Post#1\\USET#0\\POST_TEXT", false);
        store.SetBoolean("Post#1\\USET#0\\LEASE_COLOR_FILL", true);
        store.SetBoolean("Post#1\\USET#0\\COLOR_BAND", false);
        store.SetInteger("Post#1\\USET#0\\COLOR", 5);
    }

    template <class P = QualPage> P& Open(CKvProjectInfo* info = nullptr)
    {
        auto* page = new P(info);
        host = std::make_unique<sheettest::PageHost>(page, info);
        host->SetSettings(&store);
        host->SetPost("Post#1");
        host->RefreshData();
        return *page;
    }
    QualPage& Qual() { return *static_cast<QualPage*>(host->page); }

    // A click that toggles a check box or checks a radio button.
    void Click(int id)
    {
        auto* box = Qual().Item<QAbstractButton>(id);
        ASSERT_TRUE(box) << id;
        if (box->isCheckable() && id != Page::IDC_ALL && id != Page::IDC_SELECT)
            box->toggle();
        else if (box->isCheckable())
            box->setChecked(true);
        Qual().SendCommand(id);
    }
    void Choose(int row)
    {
        auto* list = Qual().Item<QListWidget>(Page::IDC_LIST);
        if (row < 0)
            list->clearSelection();
        else
            list->setCurrentRow(row);
    }
    bool Enabled(int id) { return host->page->GetDlgItem(id)->isEnabled(); }
    bool Checked(int id) { return host->page->IsDlgButtonChecked(id); }
    bool StoredBool(const std::string& key)
    {
        bool value = false;
        EXPECT_TRUE(store.GetBoolean(key, value)) << key;
        return value;
    }

    CKvSettings store;
    std::unique_ptr<sheettest::PageHost> host;
    MessageCapture boxes;
};

} // namespace

TEST_F(LeaseQualifier, AFreshPostChecksFederalAndStateAndNotPostText)
{
    Open();
    EXPECT_TRUE(Checked(Page::IDC_FEDERAL));
    EXPECT_TRUE(Checked(Page::IDC_STATE));
    EXPECT_FALSE(Checked(Page::IDC_POST_TEXT));
    EXPECT_TRUE(Checked(Page::IDC_ALL));
    EXPECT_EQ(Qual().GetDlgItemText(Page::IDC_DATASET), "GULF_MEXICO");
    EXPECT_EQ(boxes.Count(), 0u);

    Boundary& boundary = Open<Boundary>();
    EXPECT_FALSE(boundary.IsDlgButtonChecked(Boundary::IDC_REGULAR_BOUNDS));
    host->SaveData();
    int width = -1, type = -1, color = -1;
    store.GetInteger("Post#1\\LEASE_BOUND_WIDTH", width);
    store.GetInteger("Post#1\\LEASE_BOUND_TYPE", type);
    store.GetInteger("Post#1\\LEASE_BOUND_COLOR", color);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(color, 0);
}

TEST_F(LeaseQualifier, ColourRulesAndTheirQuestions)
{
    struct Case
    {
        const char* what;
        bool all;                   // All Leases, else Select with `row`
        int row;
        std::vector<int> clicks;
        int answer;                 // to a question, 0 for none expected
        std::vector<std::string> asked;
        std::vector<int> checked, unchecked, enabled, disabled;
    };
    const int color = Page::IDC_COLOR, fill = Page::IDC_COLOR_FILL, band = Page::IDC_COLOR_BAND,
              width = Page::IDC_BAND_WIDTH, spin = Page::IDC_BAND_SPIN, text = Page::IDC_POST_TEXT;
    const Case cases[] = {
        {"band on unchecks fill, enables colour and width", false, 1, {band}, 0, {}, {band}, {fill},
         {color, width, spin}, {}},
        {"fill on unchecks band, disables the width", false, 0, {band, fill}, 0, {}, {fill}, {band}, {color},
         {width, spin}},
        {"fill off with nothing else: No keeps it", true, -1, {fill}, KV_IDNO, {kFillQuestion}, {fill}, {}, {color},
         {}},
        {"fill off with nothing else: Yes", true, -1, {fill}, KV_IDYES, {kFillQuestion}, {}, {fill}, {},
         {color, width, spin}},
        {"band off with nothing else: No keeps it", true, -1, {band, band}, KV_IDNO, {kBandQuestion}, {band}, {},
         {color, width}, {}},
        {"band off with nothing else: Yes", true, -1, {band, band}, KV_IDYES, {kBandQuestion}, {}, {band, fill}, {},
         {color, width, spin}},
        {"no set selected: no question, everything off", false, -1, {fill}, 0, {}, {}, {}, {},
         {fill, band, color}},
        {"post text off with nothing else: No keeps it", false, 0, {text}, KV_IDNO, {kTextQuestion}, {text}, {}, {},
         {}},
        {"band off while text is posted: no question", false, 0, {band, band}, 0, {}, {text}, {band}, {},
         {color, width}},
    };
    for (const Case& c : cases) {
        ThreeSets();
        Open();
        if (c.all)
            Click(Page::IDC_ALL);
        else
            Choose(c.row);
        boxes.Clear();
        if (c.answer)
            boxes.Answer(c.answer);
        for (int id : c.clicks)
            Click(id);
        EXPECT_EQ(boxes.Texts(), c.asked) << c.what;
        for (int id : c.checked)
            EXPECT_TRUE(Checked(id)) << c.what << ": " << id;
        for (int id : c.unchecked)
            EXPECT_FALSE(Checked(id)) << c.what << ": " << id;
        for (int id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << c.what << ": " << id;
        for (int id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << c.what << ": " << id;
    }
}

TEST_F(LeaseQualifier, NoToThePostTextQuestionKeepsTheSetsText)
{
    ThreeSets();
    Open();
    Choose(0);
    boxes.Answer(KV_IDNO);
    Click(Page::IDC_POST_TEXT);
    ASSERT_EQ(boxes.Count(), 1u);
    // another set chosen before any save: set 1 still posts its text
    Choose(1);
    EXPECT_TRUE(StoredBool("Post#1\\USET#1\\POST_TEXT"));
}

TEST_F(LeaseQualifier, ASetWithEveryOptionOffWarnsOnEachSelectionNeverOnAReload)
{
    ThreeSets();
    store.SetBoolean("Post#1\\USET#1\\POST_TEXT", false); // the first set shown is all off
    Open();
    EXPECT_EQ(boxes.Count(), 0u);
    Choose(2);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kAllOff});
    EXPECT_EQ(boxes.Messages().front().type, unsigned(KV_MB_OK | KV_MB_ICONWARNING));
    EXPECT_FALSE(Enabled(Page::IDC_COLOR));
    EXPECT_FALSE(Enabled(Page::IDC_BAND_WIDTH));
    Choose(1);
    EXPECT_EQ(boxes.Count(), 1u);
    Choose(2);
    EXPECT_EQ(boxes.Count(), 2u);
    host->RefreshData();
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(LeaseQualifier, FederalAndStateNeverBothOff)
{
    struct Case
    {
        bool federal, state; // before
        int click;
        bool federalAfter, stateAfter;
    };
    const Case cases[] = {
        {true, true, Page::IDC_FEDERAL, false, true},
        {true, false, Page::IDC_FEDERAL, false, true},
        {false, true, Page::IDC_STATE, true, false},
        {true, true, Page::IDC_STATE, true, false},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        store.SetBoolean("Post#1\\FEDERAL_LEASES", c.federal);
        store.SetBoolean("Post#1\\STATE_LEASES", c.state);
        Open();
        Click(c.click);
        EXPECT_EQ(Checked(Page::IDC_FEDERAL), c.federalAfter) << c.click;
        EXPECT_EQ(Checked(Page::IDC_STATE), c.stateAfter) << c.click;
        host->SaveData();
        EXPECT_EQ(StoredBool("Post#1\\FEDERAL_LEASES"), c.federalAfter);
        EXPECT_EQ(StoredBool("Post#1\\STATE_LEASES"), c.stateAfter);
        EXPECT_TRUE(StoredBool("Post#1\\SELECT_ALL")); // "All Leases" when nothing says otherwise
    }
}

TEST_F(LeaseQualifier, TheDatasetGoesToTheFirstSetAtOnceAndToEverySetOnSave)
{
    ThreeSets();
    QualPage& page = Open();
    Choose(2);
    auto* combo = page.Item<QComboBox>(Page::IDC_DATASET);
    const int texas = combo->findText("TEXAS");
    ASSERT_GE(texas, 0);
    combo->setCurrentIndex(texas);
    emit combo->activated(texas);
    std::string first, third;
    store.GetString("Post#1\\USET#1\\DATASET", first);
    store.GetString("Post#1\\USET#3\\DATASET", third);
    EXPECT_EQ(first, "TEXAS");
    EXPECT_EQ(third, "GULF_MEXICO");
    host->SaveData();
    for (const char* set : {"USET#1", "USET#2", "USET#3"}) {
        std::string dataset;
        store.GetString(std::string("Post#1\\") + set + "\\DATASET", dataset);
        EXPECT_EQ(dataset, "TEXAS") << set;
    }
}

TEST_F(LeaseQualifier, OnlyClicksAndSelectionChangesAreRouted)
{
    ThreeSets();
    QualPage& page = Open();
    Choose(0);
    for (int code : {nc::KillFocus, nc::EditChange, nc::DblClick, nc::DropDown})
        EXPECT_FALSE(page.PreDispatch(Page::IDC_BAND_WIDTH, code)) << code;
    EXPECT_TRUE(page.PreDispatch(Page::IDC_BAND_WIDTH, nc::Clicked));
    // a width typed reaches the set with the next routed command
    page.SetDlgItemText(Page::IDC_BAND_WIDTH, "0.5");
    double stored = 0;
    store.GetDouble("Post#1\\USET#1\\COLOR_BAND_WIDTH", stored);
    EXPECT_DOUBLE_EQ(stored, 0.25);
    page.PreDispatch(Page::IDC_BAND_SPIN, nc::Clicked);
    store.GetDouble("Post#1\\USET#1\\COLOR_BAND_WIDTH", stored);
    EXPECT_DOUBLE_EQ(stored, 0.5);
}

TEST_F(LeaseQualifier, EditWithoutASelectedSetWritesNothing)
{
    ThreeSets();
    Open();
    Choose(-1);
    const std::set<std::string> before = sheettest::StoreLines(store);
    Qual().PreDispatch(Page::IDC_EDIT, nc::Clicked);
    EXPECT_EQ(sheettest::StoreLines(store), before);
    std::string dataset;
    EXPECT_FALSE(store.GetString("Post#1\\\\DATASET", dataset));
}

TEST_F(LeaseQualifier, NewWritesTheDatasetOfTheNewSet)
{
    ThreeSets();
    Open();
    Choose(0);
    // the lease selection dialog opens for the new set
    std::string title;
    sheettest::OnNext<CKvGuiSelectDlg>([&title](CKvGuiSelectDlg& dialog) {
        title = dialog.windowTitle().toStdString();
        dialog.SendCommand(IDOK);
    });
    Click(Page::IDC_NEW);
    EXPECT_FALSE(title.empty());
    std::vector<std::string> sets;
    store.GetVecString("Post#1\\USET_LIST", sets);
    EXPECT_EQ(sets, (std::vector<std::string>{"USET#1", "USET#2", "USET#3", "USET#4"}));
    std::string dataset;
    store.GetString("Post#1\\USET#4\\DATASET", dataset);
    EXPECT_EQ(dataset, "GULF_MEXICO");
}

TEST_F(LeaseQualifier, GisProjectsKeepTheBandOffAndTheStoredBoundarySwitchAndType)
{
    for (const bool gis : {false, true}) {
        CKvProjectInfo info;
        info.SetISGIS(gis);
        ThreeSets();
        store.SetBoolean("Post#1\\USET#1\\COLOR_BAND", true);
        store.SetBoolean("Post#1\\USET#1\\POST_TEXT", false);
        Open(&info);
        EXPECT_EQ(Checked(Page::IDC_COLOR_BAND), !gis) << gis;
        EXPECT_EQ(Enabled(Page::IDC_COLOR_BAND), !gis) << gis;
        EXPECT_EQ(Enabled(Page::IDC_BAND_WIDTH_LABEL), !gis) << gis;

        store.SetBoolean("Post#1\\REGULAR_LEASE_BOUNDS", true);
        store.SetInteger("Post#1\\LEASE_BOUND_TYPE", 3);
        store.SetInteger("Post#1\\LEASE_BOUND_WIDTH", 4);
        store.SetInteger("Post#1\\LEASE_BOUND_COLOR", 7);
        Boundary& boundary = Open<Boundary>(&info);
        EXPECT_EQ(boundary.GetDlgItem(Boundary::IDC_REGULAR_BOUNDS)->isEnabled(), !gis);
        EXPECT_EQ(boundary.GetDlgItem(Boundary::IDC_TYPE)->isEnabled(), !gis);
        EXPECT_EQ(boundary.GetDlgItem(Boundary::IDC_TYPE_LABEL)->isEnabled(), !gis);
        EXPECT_TRUE(boundary.GetDlgItem(Boundary::IDC_WIDTH)->isEnabled());
        const auto before = sheettest::StoreEntries(store);
        host->SaveData();
        EXPECT_EQ(sheettest::ChangedKeys(before, sheettest::StoreEntries(store)), std::set<std::string>{}) << gis;
    }
}

TEST_F(LeaseQualifier, APageWhoseDialogDoesNotExistYetReadsAndWritesNothing)
{
    ThreeSets();
    const std::set<std::string> before = sheettest::StoreLines(store);
    for (int kind = 0; kind < 2; ++kind) {
        CKvGuiPropertyPage* page = nullptr;
        if (kind == 0)
            page = new CKvGuiLeasesQualifierPg(nullptr);
        else
            page = new CKvGuiLeasesBoundaryPg(nullptr);
        sheettest::PageHost sheet(page);
        sheet.SetSettings(&store);
        sheet.SetPost("Post#1");
        ASSERT_FALSE(page->IsInitialised());
        page->V_SaveData();
        page->V_RefreshData();
        EXPECT_EQ(sheettest::StoreLines(store), before) << kind;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}
