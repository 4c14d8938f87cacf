// The permit sheet's "Text Locations" page on the permit layer's defaults,
// and the More Text Options dialog: reload and save of the defaults change
// nothing, a save writes only the page's keys, "More Options" follows the
// caret text and opens the right dialog for the right field, the older keys
// are brought forward on OK and left as they were on Cancel, the edits'
// focus loss, the GIS rules and a template without the custom-offset box.
#include "KvColorButton.h"
#include "KvGuiAPDTextLocPg.h"
#include "KvGuiMoreTextOptDlg.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "duallist_support.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QSignalBlocker>

using namespace kvui;
using namespace sheettest;

namespace {

using Page = CKvGuiAPDTextLocPg;
using V = std::vector<std::string>;
using Keys = std::set<std::string>;

const std::string kTextPost = "Post#1\\";

class APDTextPage : public ::testing::Test
{
protected:
    APDTextPage()
        : store((TestApplication(), LayerDefaults(L_APDS)))
    {
    }

    void Make(bool gis = false, const DialogResource* resource = nullptr)
    {
        info.SetISGIS(gis);
        host.reset();
        page = resource ? new Page(*resource) : new Page(&info);
        host = std::make_unique<PageHost>(page, &info);
        host->SetSettings(store.get());
        host->SetPost("Post#1");
        host->RefreshData();
    }
    QListWidget* List(int id) { return page->Item<QListWidget>(id); }
    void Select(int id, const V& texts) { SelectTexts(List(id), texts); }
    void Add(const V& texts)
    {
        for (const std::string& t : texts) {
            Select(Page::IDC_AVAILABLE, {t});
            page->SendCommand(Page::IDC_ADD);
        }
    }
    void LeaveEdit(int id) { sheettest::LeaveEdit(page->GetDlgItem(id)); }
    V Stored()
    {
        V list;
        store->GetVecString(kTextPost + "CHOSEN_LIST_ITEMS", list);
        return list;
    }
    double Height(const std::string& moniker)
    {
        double value = -1;
        store->GetDouble(kTextPost + moniker + "\\TEXT_HEIGHT", value);
        return value;
    }
    bool Enabled(int id) { return page->GetDlgItem(id)->isEnabled(); }
    bool Bool(const std::string& key, bool fallback)
    {
        store->GetBoolean(key, fallback);
        return fallback;
    }
    bool Exists(const std::string& key)
    {
        bool changed = false;
        return store->GetChanged(key, changed);
    }

    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    Page* page = nullptr;
    std::unique_ptr<PageHost> host;
};

void Press(KvDialog& dialog, int id)
{
    dialog.Item<QAbstractButton>(id)->click();
}

} // namespace

TEST_F(APDTextPage, ReloadAndSaveOfTheDefaultsChangeNothing)
{
    Make();
    const auto before = StoreEntries(*store);
    host->RefreshData();
    host->SaveData();
    EXPECT_EQ(StoreEntries(*store), before);
    EXPECT_FALSE(store->IsChanged());
    EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_APPLY_CUSTOM_OFFSET));
    EXPECT_EQ(List(Page::IDC_AVAILABLE)->count(), 5);
}

TEST_F(APDTextPage, ASaveWritesOnlyThePagesKeys)
{
    Make();
    const auto before = StoreEntries(*store);
    Add({"Well Number", "Company Name"});
    EXPECT_EQ(Stored(), (V{"APD_WELL_NUM", "APD_COMPANY_NAME"}));
    page->SetDlgItemText(Page::IDC_TEXT_HEIGHT, "0.2");
    page->CheckDlgButton(Page::IDC_APPLY_CUSTOM_OFFSET, false);
    host->SaveData();
    EXPECT_DOUBLE_EQ(Height("APD_COMPANY_NAME"), 0.2);
    EXPECT_DOUBLE_EQ(Height("APD_WELL_NUM"), 0.025) << "the default";
    Keys allowed{kTextPost + "CHOSEN_LIST_ITEMS", kTextPost + "APPLY_CUSTOM_OFFSET"};
    for (const char* m : {"APD_WELL_NUM", "APD_COMPANY_NAME"})
        for (const char* a : {"DESCRIPTIVE_NAME", "TEXT_COLOR", "TEXT_WEIGHT", "TEXT_HEIGHT", "TEXT_OFFSET"})
            allowed.insert(kTextPost + m + "\\" + a);
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)), allowed);

    // reloaded, the list and the first text's values come back
    host->RefreshData();
    EXPECT_EQ(duallisttest::Texts(List(Page::IDC_CHOSEN)), (V{"Well Number", "Company Name"}));
    EXPECT_FALSE(page->IsDlgButtonChecked(Page::IDC_APPLY_CUSTOM_OFFSET));
}

TEST_F(APDTextPage, MoreOptionsFollowsTheCaretText)
{
    Make();
    Add({"Received Date", "Company Name", "Well Number"});
    const struct { const char* caret; bool enabled; } cases[] = {
        {"Company Name", true}, {"Received Date", false}, {"Well Number", true}};
    for (const auto& c : cases) {
        Select(Page::IDC_CHOSEN, {c.caret});
        EXPECT_EQ(Enabled(Page::IDC_MORE_OPTIONS), c.enabled) << c.caret;
    }
    // a reload follows the first chosen text
    host->RefreshData();
    EXPECT_FALSE(Enabled(Page::IDC_MORE_OPTIONS));
}

TEST_F(APDTextPage, CompanyNameOpensTheOperatorOptionsWithTheOlderKeysBroughtForward)
{
    Make();
    Add({"Company Name"});
    store->SetBoolean(kTextPost + "APD_COMPANY_NAME\\APD_ABBREVIATE_OP", false);
    store->ResetChanged();
    const auto before = StoreEntries(*store);
    Select(Page::IDC_CHOSEN, {"Company Name"});

    // Cancel: the older key stays where it was
    bool abbreviate = true, standard = true;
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
    EXPECT_EQ(layer, L_APDS);
    EXPECT_FALSE(abbreviate) << "the older key's value";
    EXPECT_FALSE(standard) << "neither standard key: false";
    EXPECT_EQ(StoreEntries(*store), before);
    EXPECT_FALSE(store->IsChanged());

    // OK: the options under their names, the older key gone
    {
        ModalScript<CKvGuiOperatorOptDlg> ok(nullptr, [&](CKvGuiOperatorOptDlg& d) { Press(d, IDOK); });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        ASSERT_EQ(ok.Runs(), 1);
    }
    EXPECT_FALSE(Exists(kTextPost + "APD_COMPANY_NAME\\APD_ABBREVIATE_OP"));
    EXPECT_FALSE(Bool(kTextPost + "APD_COMPANY_NAME\\ABBREVIATE_OP", true));
    EXPECT_FALSE(Bool(kTextPost + "APD_COMPANY_NAME\\STANDARD_OPABBR", true));

    // neither abbreviation key: it opens abbreviated
    store->Delete(kTextPost + "APD_COMPANY_NAME\\ABBREVIATE_OP");
    {
        ModalScript<CKvGuiOperatorOptDlg> look(nullptr, [&](CKvGuiOperatorOptDlg& d) {
            abbreviate = d.IsDlgButtonChecked(CKvGuiOperatorOptDlg::IDC_ABBREVIATE_OP);
            Press(d, IDCANCEL);
        });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
    }
    EXPECT_TRUE(abbreviate);
    EXPECT_FALSE(Exists(kTextPost + "APD_COMPANY_NAME\\ABBREVIATE_OP"));
}

TEST_F(APDTextPage, WellNumberOpensMoreTextOptionsWithoutTheDepthSuffix)
{
    Make();
    Add({"Well Number"});
    store->SetBoolean(kTextPost + "APD_WELL_NUM\\APD_ABE_PREFIX", true);
    store->ResetChanged();
    const auto before = StoreEntries(*store);
    Select(Page::IDC_CHOSEN, {"Well Number"});
    bool prefix = false, suffixHidden = false;
    {
        ModalScript<CKvGuiMoreTextOptDlg> cancel(nullptr, [&](CKvGuiMoreTextOptDlg& d) {
            prefix = d.IsDlgButtonChecked(CKvGuiMoreTextOptDlg::IDC_ABE_PREFIX);
            suffixHidden = d.GetDlgItem(CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX)->isHidden();
            Press(d, IDCANCEL);
        });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        ASSERT_EQ(cancel.Runs(), 1);
    }
    EXPECT_TRUE(prefix);
    EXPECT_TRUE(suffixHidden);
    EXPECT_EQ(StoreEntries(*store), before);

    {
        ModalScript<CKvGuiMoreTextOptDlg> ok(nullptr, [&](CKvGuiMoreTextOptDlg& d) { Press(d, IDOK); });
        page->SendCommand(Page::IDC_MORE_OPTIONS);
        ASSERT_EQ(ok.Runs(), 1);
    }
    EXPECT_TRUE(Bool(kTextPost + "APD_WELL_NUM\\ABE_PREFIX", false));
    EXPECT_FALSE(Exists(kTextPost + "APD_WELL_NUM\\APD_ABE_PREFIX"));
    EXPECT_EQ(ChangedKeys(before, StoreEntries(*store)),
              (Keys{kTextPost + "APD_WELL_NUM\\ABE_PREFIX", kTextPost + "APD_WELL_NUM\\APD_ABE_PREFIX", kTextPost + "WELL_MD_TVD_SUFFIX"}));
}

TEST_F(APDTextPage, LeavingAnEditStoresItsNumberForTheSelectedTexts)
{
    Make();
    Add({"Company Name", "Well Number", "Received Date", "Approved Date"});
    Select(Page::IDC_CHOSEN, {"Company Name", "Well Number", "Received Date"});
    page->SetDlgItemText(Page::IDC_TEXT_HEIGHT, "0.3");
    LeaveEdit(Page::IDC_TEXT_HEIGHT);
    for (const char* m : {"APD_COMPANY_NAME", "APD_WELL_NUM", "APD_RECEIVED_DATE"})
        EXPECT_DOUBLE_EQ(Height(m), 0.3) << m;
    EXPECT_DOUBLE_EQ(Height("APD_APPROVED_DATE"), 0.025);

    // one selected: that one
    Select(Page::IDC_CHOSEN, {"Approved Date"});
    page->SetDlgItemText(Page::IDC_TEXT_HEIGHT, "0.4");
    LeaveEdit(Page::IDC_TEXT_HEIGHT);
    EXPECT_DOUBLE_EQ(Height("APD_APPROVED_DATE"), 0.4);
    EXPECT_DOUBLE_EQ(Height("APD_WELL_NUM"), 0.3);
}

TEST_F(APDTextPage, AGISProjectKeepsNoOffsetsAndAppliesToEveryText)
{
    Make(true);
    const int gisOff[] = {Page::IDC_APPLY_CUSTOM_OFFSET, Page::IDC_TEXT_OFFSET, Page::IDC_TEXT_OFFSET_SPIN,
                          Page::IDC_TEXT_OFFSET_LABEL, Page::IDC_TEXT_WEIGHT_LABEL, Page::IDC_TEXT_WEIGHT};
    for (int id : gisOff)
        EXPECT_FALSE(Enabled(id)) << id;
    Add({"Company Name", "Well Number"});
    for (int id : gisOff)
        EXPECT_FALSE(Enabled(id)) << id << " after a command";
    host->RefreshData();
    for (int id : gisOff)
        EXPECT_FALSE(Enabled(id)) << id << " after a reload";

    // a height left with one text selected goes to every text
    Select(Page::IDC_CHOSEN, {"Well Number"});
    page->SetDlgItemText(Page::IDC_TEXT_HEIGHT, "0.5");
    LeaveEdit(Page::IDC_TEXT_HEIGHT);
    EXPECT_DOUBLE_EQ(Height("APD_COMPANY_NAME"), 0.5);
    EXPECT_DOUBLE_EQ(Height("APD_WELL_NUM"), 0.5);

    // so does a colour
    auto* color = page->Item<CColorButton>(Page::IDC_TEXT_COLOR);
    color->SetChange(11);
    page->SendCommand(Page::IDC_TEXT_COLOR);
    int value = -1;
    EXPECT_TRUE(store->GetInteger(kTextPost + "APD_COMPANY_NAME\\TEXT_COLOR", value));
    EXPECT_EQ(value, 11);
}

TEST_F(APDTextPage, ATemplateWithoutTheCustomOffsetBox)
{
    DialogResource resource = Page::Resource();
    resource.id = 14070;
    auto& controls = resource.controls;
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [](const Control& c) { return c.id == Page::IDC_APPLY_CUSTOM_OFFSET; }),
                   controls.end());
    store->Delete(kTextPost + "APPLY_CUSTOM_OFFSET");
    Make(false, &resource);
    Add({"Well Number"});
    host->SaveData();
    EXPECT_FALSE(Exists(kTextPost + "APPLY_CUSTOM_OFFSET"));
    EXPECT_EQ(Stored(), V{"APD_WELL_NUM"});
}

TEST(MoreTextOptions, OpeningAndCancelWriteNothingOKWritesBoth)
{
    TestApplication();
    CKvSettings store;
    store.SetBoolean("Post#1\\OTHER", true);
    auto open = [&](bool suffix) {
        auto d = std::make_unique<CKvGuiMoreTextOptDlg>(nullptr, suffix);
        d->SetSettings(&store);
        d->SetPost("Post#1");
        d->SetTextItem("WELL_NUMBER");
        d->show();
        QCoreApplication::processEvents();
        return d;
    };
    auto dialog = open(true);
    EXPECT_FALSE(dialog->IsDlgButtonChecked(CKvGuiMoreTextOptDlg::IDC_ABE_PREFIX));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX));
    EXPECT_FALSE(dialog->GetDlgItem(CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX)->isHidden());
    EXPECT_EQ(store.GetSettingsCount(), 1) << "opening writes nothing";
    Press(*dialog, CKvGuiMoreTextOptDlg::IDC_ABE_PREFIX);
    Press(*dialog, IDCANCEL);
    EXPECT_EQ(store.GetSettingsCount(), 1);

    dialog = open(true);
    Press(*dialog, CKvGuiMoreTextOptDlg::IDC_ABE_PREFIX);
    Press(*dialog, CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX);
    Press(*dialog, IDOK);
    bool prefix = false, suffix = true;
    EXPECT_TRUE(store.GetBoolean("Post#1\\WELL_NUMBER\\ABE_PREFIX", prefix));
    EXPECT_TRUE(store.GetBoolean("Post#1\\WELL_MD_TVD_SUFFIX", suffix));
    EXPECT_TRUE(prefix);
    EXPECT_FALSE(suffix);
    EXPECT_EQ(store.GetSettingsCount(), 3);

    // reopened, it shows what OK stored
    dialog = open(false);
    EXPECT_TRUE(dialog->IsDlgButtonChecked(CKvGuiMoreTextOptDlg::IDC_ABE_PREFIX));
    EXPECT_FALSE(dialog->IsDlgButtonChecked(CKvGuiMoreTextOptDlg::IDC_MD_TVD_SUFFIX));
}
