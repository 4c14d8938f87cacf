// The leases' "Text Locations" page on the leases layer's defaults: the
// text catalogue and the lessee labels, the conversions of older settings
// (input and output stores; a second refresh changes nothing), the
// abbreviation options, the page-wide options and their handlers, the
// preview scale, the GIS lock-down, and the sample lease of the preview map.
#include "KvGuiLeasesTextLocPg.h"

#include "KvColorButton.h"
#include "KvDispMap.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "duallist_support.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "leasetext_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>

#include <algorithm>
#include <fstream>

using namespace kvui;
using namespace sheettest;

namespace {

using LocPage = CKvGuiLeasesTextLocPg;
using V = std::vector<std::string>;

const std::string kLocPost = "Post#1\\";
const std::string kLNP = "Lessee and Percentage";

// The page's command routing and protected operations, open to the tests.
class TextPage : public CKvGuiLeasesTextLocPg
{
public:
    using CKvGuiLeasesTextLocPg::CKvGuiLeasesTextLocPg;
    using CKvGuiLeasesTextLocPg::PreDispatch;
};

class LeaseTextLoc : public ::testing::Test
{
protected:
    LeaseTextLoc()
        : store((TestApplication(), LayerDefaults(L_LEASES)))
    {
    }

    void Open(bool gis = false)
    {
        info.SetISGIS(gis);
        host.reset();
        page = new TextPage(&info);
        host = std::make_unique<PageHost>(page, &info);
        host->SetSettings(store.get());
        host->SetPost("Post#1");
        host->RefreshData();
        Settle();
    }
    // The queued preview updates run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QListWidget* List(int id) { return page->Item<QListWidget>(id); }
    V Chosen() { return duallisttest::Texts(List(LocPage::IDC_CHOSEN)); }
    V Available() { return duallisttest::Texts(List(LocPage::IDC_AVAILABLE)); }
    void Select(int id, const V& texts) { duallisttest::SelectTexts(List(id), texts); }
    void Add(const V& texts)
    {
        for (const std::string& t : texts) {
            Select(LocPage::IDC_AVAILABLE, {t});
            page->SendCommand(LocPage::IDC_ADD);
        }
    }
    void RemoveAll() { page->SendCommand(LocPage::IDC_REMOVE_ALL); }
    // A click that leaves a check box as asked.
    void Click(int id, bool checked)
    {
        page->CheckDlgButton(id, checked);
        page->SendCommand(id);
    }
    void Choose(int id, const std::string& text)
    {
        auto* combo = page->Item<QComboBox>(id);
        ASSERT_TRUE(combo);
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void LeaveEdit(int id)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(page->GetDlgItem(id), &out);
    }
    bool Enabled(int id) { return page->GetDlgItem(id)->isEnabled(); }
    bool Checked(int id) { return page->IsDlgButtonChecked(id); }
    V Stored()
    {
        V list;
        store->GetVecString(kLocPost + "CHOSEN_LIST_ITEMS", list);
        return list;
    }
    std::string Str(const std::string& key)
    {
        std::string value = "(missing)";
        store->GetString(kLocPost + key, value);
        return value;
    }
    std::string BoolText(const std::string& key)
    {
        bool value = false;
        return store->GetBoolean(kLocPost + key, value) ? (value ? "true" : "false") : "(missing)";
    }
    int Int(const std::string& key)
    {
        int value = -99;
        store->GetInteger(kLocPost + key, value);
        return value;
    }
    bool Exists(const std::string& key)
    {
        bool changed = false;
        return store->GetChanged(kLocPost + key, changed);
    }
    // The keys under Post#1 and their values, for diffs.
    std::map<std::string, std::string> Entries() { return StoreEntries(*store); }
    // The value of a key under Post#1 as the settings file writes it (a
    // list's entries joined by "|"), "(missing)" without one.
    std::string Value(const std::string& key)
    {
        const auto entries = Entries();
        const auto it = entries.find(kLocPost + key);
        if (it == entries.end())
            return "(missing)";
        return it->second.size() > 2 ? it->second.substr(2) : std::string();
    }
    // Only the chosen texts given, with nothing else stored of the texts.
    void StoreChosen(const V& monikers)
    {
        for (const std::string& moniker : Stored())
            store->DeleteDataset(kLocPost + moniker);
        store->SetVecString(kLocPost + "CHOSEN_LIST_ITEMS", monikers);
        const std::map<std::string, std::string> names = {
            {"OPERATOR", "Operator"}, {"STATUS", "Status"}, {"BONUS", "Bonus"}, {"LESSEE_&_PERCENT", kLNP},
            {"LESSEE_&_PERCENT1", kLNP}, {"LESSEE_&_PERCENT2", kLNP + " "}};
        for (const std::string& moniker : monikers)
            store->SetString(kLocPost + moniker + "\\DESCRIPTIVE_NAME", names.at(moniker));
    }

    kvtest::TempInstall install; // the work folder of the preview's files
    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    TextPage* page = nullptr;
    std::unique_ptr<PageHost> host;
    MessageCapture boxes;
};

} // namespace

// --- the catalogue and the lessee lines ---------------------------------------------

TEST_F(LeaseTextLoc, TheCatalogueOffersThirteenTextsAndOneLesseeLine)
{
    Open();
    EXPECT_EQ(Chosen(), (V{"Lease ID", "Operator", "Expiration Date", "Status"}));
    V available = Available();
    EXPECT_EQ(available, (V{"Acres", "Bonus", "Bonus Per Acre", "Effective Date", kLNP, "Mineral", "Sale Date",
                            "Sale Name", "Status Date", "Termination Date"}));
    EXPECT_EQ(Str("LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME"), kLNP);
    // every label resolves, offered or not
    EXPECT_EQ(page->GetTextLocCtrl().MonikerLookup(kLNP + "    "), "LESSEE_&_PERCENT5");
    EXPECT_EQ(page->GetTextLocCtrl().MonikerLookup(kLNP + std::string(9, ' ')), "LESSEE_&_PERCENT10");
}

TEST_F(LeaseTextLoc, ChosenLesseeLinesKeepTheirOwnLabels)
{
    store->SetVecString(kLocPost + "CHOSEN_LIST_ITEMS", {"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2", "OPERATOR"});
    Open();
    EXPECT_EQ(Str("LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME"), kLNP);
    EXPECT_EQ(Str("LESSEE_&_PERCENT2\\DESCRIPTIVE_NAME"), kLNP + " ");
    EXPECT_EQ(Chosen(), (V{kLNP, kLNP + " ", "Operator"}));
    // the next label waits on the available side
    const V available = Available();
    EXPECT_EQ(std::count(available.begin(), available.end(), kLNP + "  "), 1);
}

TEST_F(LeaseTextLoc, TheTextPredicates)
{
    const struct
    {
        const char* moniker;
        bool lessee, operatorOrLessee;
    } cases[] = {
        {"LESSEE_&_PERCENT1", true, true},   {"LESSEE_&_PERCENT10", true, true},
        {"LESSEE_&_PERCENT", false, false},  {"LESSEE_&_PERCENT0", false, false},
        {"LESSEE_&_PERCENT11", false, false}, {"OPERATOR", false, true},
        {"operator", false, false},          {"lessee_&_percent1", false, false},
        {"STATUS", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocPage::IsLesseeText(c.moniker), c.lessee) << c.moniker;
        EXPECT_EQ(LocPage::IsOperatorOrLesseeText(c.moniker), c.operatorOrLessee) << c.moniker;
    }
}

// --- conversions of older settings --------------------------------------------------

TEST_F(LeaseTextLoc, OlderSettingsAreConvertedOnceAndASecondRefreshChangesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(CKvSettings&)> input;
        std::map<std::string, std::string> expected; // key under Post#1 -> value as written (bools 0 and 1)
    };
    const auto oldLessee = [](int count) {
        return [count](CKvSettings& s) {
            s.SetVecString(kLocPost + "CHOSEN_LIST_ITEMS", {"OPERATOR", "LESSEE_&_PERCENT", "BONUS"});
            s.SetString(kLocPost + "OPERATOR\\DESCRIPTIVE_NAME", "Operator");
            s.SetString(kLocPost + "BONUS\\DESCRIPTIVE_NAME", "Bonus");
            const std::string old = kLocPost + "LESSEE_&_PERCENT\\";
            s.SetString(old + "DESCRIPTIVE_NAME", "Lessee and Percentage");
            s.SetBoolean(old + "ABBREVIATE_NAME", false);
            s.SetString(old + "HORIZONTAL_JUSTIFICATION", "CENTER");
            s.SetString(old + "VERTICAL_JUSTIFICATION", "ON");
            s.SetInteger(old + "TEXT_COLOR", 11);
            s.SetInteger(old + "TEXT_WEIGHT", 2);
            s.SetDouble(old + "TEXT_HEIGHT", 0.35);
            s.SetDouble(old + "VERTICAL_OFFSET", 0.3);
            if (count > 0)
                s.SetInteger(kLocPost + "NUM_OF_LESSEE_&_PERCENT", count);
        };
    };
    const Case cases[] = {
        {"one lessee text becomes the first lessee line with its options",
         oldLessee(0),
         {{"CHOSEN_LIST_ITEMS", "OPERATOR|LESSEE_&_PERCENT1|BONUS"},
          {"LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME", kLNP},
          {"LESSEE_&_PERCENT1\\TEXT_COLOR", "11"},
          {"LESSEE_&_PERCENT1\\TEXT_WEIGHT", "2"},
          {"LESSEE_&_PERCENT1\\TEXT_HEIGHT", "0.35"},
          {"LESSEE_&_PERCENT1\\VERTICAL_OFFSET", "0.3"},
          {"LESSEE_&_PERCENT1\\ABBREVIATE_NAME", "0"},
          {"LESSEE_&_PERCENT\\DESCRIPTIVE_NAME", "(missing)"},
          {"LESSEE_&_PERCENT\\TEXT_COLOR", "(missing)"},
          {"LESSEE_&_PERCENT\\HORIZONTAL_JUSTIFICATION", "(missing)"}}},
        {"with a count of three, three lines with three labels",
         oldLessee(3),
         {{"CHOSEN_LIST_ITEMS", "OPERATOR|LESSEE_&_PERCENT1|LESSEE_&_PERCENT2|LESSEE_&_PERCENT3|BONUS"},
          {"LESSEE_&_PERCENT2\\DESCRIPTIVE_NAME", kLNP + " "},
          {"LESSEE_&_PERCENT3\\DESCRIPTIVE_NAME", kLNP + "  "},
          {"LESSEE_&_PERCENT3\\TEXT_COLOR", "11"},
          {"LESSEE_&_PERCENT\\DESCRIPTIVE_NAME", "(missing)"}}},
        {"page-wide block locations move to every chosen text",
         [](CKvSettings& s) {
             s.SetString(kLocPost + "LEASE_PROP_BLOCK_HOR_LOC", "LEFT");
             s.SetString(kLocPost + "LEASE_PROP_BLOCK_VER_LOC", "BOTTOM");
         },
         {{"LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC", "LEFT"},
          {"OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC", "LEFT"},
          {"STATUS\\LEASE_PROP_BLOCK_HOR_LOC", "LEFT"},
          {"STATUS\\LEASE_PROP_BLOCK_VER_LOC", "BOTTOM"},
          {"LEASE_PROP_BLOCK_HOR_LOC", "(missing)"},
          {"LEASE_PROP_BLOCK_VER_LOC", "(missing)"}}},
        {"an older abbreviation flag becomes the text's own",
         [](CKvSettings& s) {
             s.Delete(kLocPost + "LEASE_ID\\ABBREVIATE_NAME");
             s.SetBoolean(kLocPost + "LEASE_ID\\ABBREVIATE_OP", true);
         },
         {{"LEASE_ID\\ABBREVIATE_NAME", "1"}, {"LEASE_ID\\ABBREVIATE_OP", "(missing)"}}},
        {"a page-level style flag becomes the first text's style",
         [](CKvSettings& s) {
             s.Delete(kLocPost + "LEASE_ID\\LEASE_OP_ABBR_SELECT");
             s.Delete(kLocPost + "LEASES_STANDARD_OPABBR");
         },
         {{"LEASE_ID\\LEASE_OP_ABBR_SELECT", "Short"}, {"LEASES_SHORT_OPABBR", "0"}}},
    };
    for (const Case& c : cases) {
        store = LayerDefaults(L_LEASES);
        c.input(*store);
        Open();
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(Value(key), value) << c.what << ": " << key;
        const auto converted = Entries();
        host->RefreshData();
        Settle();
        EXPECT_EQ(ChangedKeys(converted, Entries()), std::set<std::string>{}) << c.what;
    }
}

// --- abbreviation options -------------------------------------------------------------

TEST_F(LeaseTextLoc, TheStyleOfATextWithoutOneComesFromThePageLevelKeys)
{
    const struct
    {
        const char* what;
        std::function<void(CKvSettings&)> page;
        const char* style;
        bool shortFlag; // the case stores LEASES_SHORT_OPABBR
    } cases[] = {
        {"nothing at all", [](CKvSettings&) {}, "Standard", false},
        {"only the short flag, whatever its value",
         [](CKvSettings& s) { s.SetBoolean(kLocPost + "LEASES_SHORT_OPABBR", false); }, "Short", true},
        {"the standard flag as well",
         [](CKvSettings& s) {
             s.SetBoolean(kLocPost + "LEASES_SHORT_OPABBR", true);
             s.SetBoolean(kLocPost + "LEASES_STANDARD_OPABBR", false);
         },
         "Standard", true},
        {"a page-level style", [](CKvSettings& s) {
             s.SetString(kLocPost + "LEASE_OP_ABBR_SELECT", "Short");
             s.SetBoolean(kLocPost + "LEASES_STANDARD_OPABBR", true);
         },
         "Short", false},
    };
    for (const auto& c : cases) {
        store = LayerDefaults(L_LEASES);
        store->Delete(kLocPost + "LEASES_STANDARD_OPABBR");
        store->Delete(kLocPost + "LEASES_SHORT_OPABBR");
        StoreChosen({"OPERATOR", "STATUS"});
        c.page(*store);
        Open();
        EXPECT_EQ(Str("OPERATOR\\LEASE_OP_ABBR_SELECT"), c.style) << c.what;
        EXPECT_EQ(page->GetDlgItemText(LocPage::IDC_ABBR_STYLE), c.style) << c.what;
        // the page-level keys stay
        EXPECT_EQ(Exists("LEASES_SHORT_OPABBR"), c.shortFlag) << c.what;
    }
}

TEST_F(LeaseTextLoc, AnOlderOperatorFlagIsTheLesseeLinesOwnOnceLoaded)
{
    StoreChosen({"LESSEE_&_PERCENT1"});
    store->SetString(kLocPost + "LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME", kLNP);
    store->SetBoolean(kLocPost + "LESSEE_&_PERCENT1\\ABBREVIATE_OP", true);
    Open();
    EXPECT_TRUE(Checked(LocPage::IDC_ABBREVIATE_OPERATOR));
    EXPECT_EQ(BoolText("LESSEE_&_PERCENT1\\ABBREVIATE_NAME"), "true");
    EXPECT_FALSE(Exists("LESSEE_&_PERCENT1\\ABBREVIATE_OP"));
}

TEST_F(LeaseTextLoc, TheLesseeLinesShareTheirAbbreviation)
{
    Open();
    RemoveAll();
    Add({kLNP, kLNP + " ", kLNP + "  "});
    ASSERT_EQ(Stored(), (V{"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2", "LESSEE_&_PERCENT3"}));
    Select(LocPage::IDC_CHOSEN, {kLNP + " "});
    Click(LocPage::IDC_ABBREVIATE_OPERATOR, true);
    EXPECT_TRUE(Enabled(LocPage::IDC_ABBR_STYLE));
    Choose(LocPage::IDC_ABBR_STYLE, "Short");
    for (int n = 1; n <= 3; ++n) {
        const std::string text = "LESSEE_&_PERCENT" + std::to_string(n) + "\\";
        EXPECT_EQ(BoolText(text + "ABBREVIATE_NAME"), "true") << n;
        EXPECT_EQ(Str(text + "LEASE_OP_ABBR_SELECT"), "Short") << n;
        EXPECT_EQ(BoolText(text + "STANDARD_OPABBR"), "false") << n;
    }
    // a fourth line added later takes what the others have
    Add({kLNP + "   "});
    EXPECT_EQ(BoolText("LESSEE_&_PERCENT4\\ABBREVIATE_NAME"), "true");
    EXPECT_EQ(Str("LESSEE_&_PERCENT4\\LEASE_OP_ABBR_SELECT"), "Short");
    EXPECT_EQ(page->GetDlgItemText(LocPage::IDC_ABBR_STYLE), "Short");
}

TEST_F(LeaseTextLoc, TheAbbreviationControlsFollowTheSelectedText)
{
    Open();
    Add({"Bonus"});
    const struct
    {
        const char* row;
        bool operatorBox, table, status;
    } cases[] = {
        {"Operator", true, true, false},
        {"Status", false, false, true},
        {"Bonus", false, false, false},
        {"Lease ID", false, false, false},
    };
    for (const auto& c : cases) {
        Select(LocPage::IDC_CHOSEN, {c.row});
        EXPECT_EQ(Enabled(LocPage::IDC_ABBREVIATE_OPERATOR), c.operatorBox) << c.row;
        EXPECT_EQ(Enabled(LocPage::IDC_SELECT_OPTABLE), c.table) << c.row;
        EXPECT_EQ(Enabled(LocPage::IDC_ABBREVIATE_STATUS), c.status) << c.row;
        if (!c.operatorBox) {
            EXPECT_FALSE(Enabled(LocPage::IDC_ABBR_STYLE)) << c.row;
        }
    }
}

TEST_F(LeaseTextLoc, TheOperatorTableDialogWritesItsChoiceOnlyOnOK)
{
    Open();
    store->SetString(kLocPost + "LEASE_USER_OPERATOR_TABLE", "OLD_OPERATORS");
    Select(LocPage::IDC_CHOSEN, {"Operator"});
    std::string preselected;
    {
        ModalScript<KvDialog> cancel([](KvDialog& d) { return d.ResourceId() == 14092; }, [&](KvDialog& d) {
            preselected = d.GetDlgItemText(24268);
            d.SendCommand(IDCANCEL);
        });
        Click(LocPage::IDC_SELECT_OPTABLE, true);
        EXPECT_EQ(cancel.Runs(), 1);
    }
    EXPECT_EQ(preselected, "OLD_OPERATORS");
    EXPECT_EQ(Str("LEASE_USER_OPERATOR_TABLE"), "OLD_OPERATORS");
    {
        ModalScript<KvDialog> ok([](KvDialog& d) { return d.ResourceId() == 14092; }, [](KvDialog& d) {
            d.SetDlgItemText(24268, "MY_OPERATORS");
            d.SendCommand(IDOK);
        });
        Click(LocPage::IDC_SELECT_OPTABLE, false);
        Click(LocPage::IDC_SELECT_OPTABLE, true);
        EXPECT_EQ(ok.Runs(), 1);
    }
    EXPECT_EQ(Str("LEASE_USER_OPERATOR_TABLE"), "MY_OPERATORS");
    host->SaveData();
    EXPECT_EQ(BoolText("LEASE_SELECT_USER_OPTABLE"), "true");
}

// --- the page-wide options --------------------------------------------------------------

TEST_F(LeaseTextLoc, ThePreviewScaleShownAndSaved)
{
    const struct
    {
        const char* what;
        std::function<void(CKvSettings&)> input;
        const char* shown;
        bool entrySelected;
    } cases[] = {
        {"map scale 0", [](CKvSettings& s) { s.SetInteger("MAP_SCALE", 0); }, "4000", true},
        {"map scale 12500: no entry begins with it", [](CKvSettings& s) { s.SetInteger("MAP_SCALE", 12500); },
         "12500", false},
        {"map scale 16: the entry 16000", [](CKvSettings& s) { s.SetInteger("MAP_SCALE", 16); }, "16000", true},
        {"no map scale: the stored preview scale",
         [](CKvSettings& s) {
             s.Delete("MAP_SCALE");
             s.SetInteger(kLocPost + "USE_MAPSCALE_FOR_PREVIEW", 2500);
         },
         "2500", false},
        {"no map scale, a stored preview scale of 0",
         [](CKvSettings& s) {
             s.Delete("MAP_SCALE");
             s.SetInteger(kLocPost + "USE_MAPSCALE_FOR_PREVIEW", 0);
         },
         "4000", false},
        {"neither", [](CKvSettings& s) { s.Delete("MAP_SCALE"); }, "4000", false},
    };
    for (const auto& c : cases) {
        store = LayerDefaults(L_LEASES);
        c.input(*store);
        Open();
        auto* combo = page->Item<QComboBox>(LocPage::IDC_SCALE);
        EXPECT_EQ(combo->currentText().toStdString(), c.shown) << c.what;
        if (c.entrySelected) {
            EXPECT_EQ(combo->itemText(combo->currentIndex()).toStdString(), c.shown) << c.what;
        }
        EXPECT_EQ(page->GetBuiltScale(), std::atoi(c.shown)) << c.what;
    }

    // MAP_SCALE 16 shows 16000 but remembers 16: choosing 16000 is a change
    store = LayerDefaults(L_LEASES);
    store->SetInteger("MAP_SCALE", 16);
    Open();
    Choose(LocPage::IDC_SCALE, "16000");
    EXPECT_EQ(Int("USE_MAPSCALE_FOR_PREVIEW"), 16000);

    // a text that gives no scale is saved (and drawn) as 4000
    for (const char* text : {"", "abc", "0", "-5"}) {
        page->Item<QComboBox>(LocPage::IDC_SCALE)->setEditText(text);
        host->SaveData();
        EXPECT_EQ(Int("USE_MAPSCALE_FOR_PREVIEW"), 4000) << '"' << text << '"';
    }
    EXPECT_EQ(LocPage::S_PreviewScale("8000 (1\" = 8000')"), 8000);
}

TEST_F(LeaseTextLoc, SaveCountsTheLesseeLinesAndJustifiesEveryText)
{
    Open();
    RemoveAll();
    Add({kLNP, kLNP + " ", "Operator"});
    store->Delete(kLocPost + "OPERATOR\\VERTICAL_JUSTIFICATION");
    host->SaveData();
    EXPECT_EQ(Int("NUM_OF_LESSEE_&_PERCENT"), 2);
    for (const char* text : {"LESSEE_&_PERCENT1", "LESSEE_&_PERCENT2", "OPERATOR"})
        EXPECT_EQ(Str(std::string(text) + "\\VERTICAL_JUSTIFICATION"), "ON") << text;
}

TEST_F(LeaseTextLoc, ApplyToAllIsWrittenWhenTickedAndRefreshesThePreview)
{
    Open();
    Select(LocPage::IDC_CHOSEN, {"Operator"});
    page->Item<QComboBox>(LocPage::IDC_VER_LOC)->setCurrentIndex(0); // BOTTOM, not yet stored
    int rebuilds = page->GetRebuildCount();
    Click(LocPage::IDC_APPLY_TO_ALL, true);
    EXPECT_EQ(BoolText("APPLY_TO_ALL"), "true");
    Settle();
    EXPECT_GT(page->GetRebuildCount(), rebuilds);
    for (const char* text : {"LEASE_ID", "OPERATOR", "EXPIRATION_DATE", "STATUS"})
        EXPECT_EQ(Str(std::string(text) + "\\LEASE_PROP_BLOCK_VER_LOC"), "BOTTOM") << text;

    Click(LocPage::IDC_APPLY_TO_ALL, false);
    EXPECT_EQ(BoolText("APPLY_TO_ALL"), "true"); // clearing waits for the save
    rebuilds = page->GetRebuildCount();
    Click(LocPage::IDC_APPLY_TO_ALL, true);
    Settle();
    EXPECT_GT(page->GetRebuildCount(), rebuilds);
    Click(LocPage::IDC_APPLY_TO_ALL, false);
    host->SaveData();
    EXPECT_EQ(BoolText("APPLY_TO_ALL"), "false");
}

TEST_F(LeaseTextLoc, LocationsAndPostTextAtCenterEnableTheirControls)
{
    Open();
    Select(LocPage::IDC_CHOSEN, {"Operator"});
    Choose(LocPage::IDC_HOR_LOC, "LEFT");
    EXPECT_TRUE(Enabled(LocPage::IDC_HOR_OFFSET));
    EXPECT_TRUE(Enabled(LocPage::IDC_HOR_OFFSET_SPIN));
    EXPECT_EQ(Str("OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC"), "LEFT");
    Choose(LocPage::IDC_HOR_LOC, "CENTER");
    EXPECT_FALSE(Enabled(LocPage::IDC_HOR_OFFSET));
    EXPECT_FALSE(Enabled(LocPage::IDC_HOR_OFFSET_SPIN));
    Choose(LocPage::IDC_VER_LOC, "BOTTOM");
    EXPECT_EQ(Str("OPERATOR\\LEASE_PROP_BLOCK_VER_LOC"), "BOTTOM");
    EXPECT_EQ(Str("LEASE_ID\\LEASE_PROP_BLOCK_VER_LOC"), "TOP");

    Click(LocPage::IDC_POST_AT_CENTER, true);
    EXPECT_EQ(BoolText("POST_TEXT_CENTER"), "true");
    for (int id : {LocPage::IDC_HOR_LOC, LocPage::IDC_VER_LOC, LocPage::IDC_HOR_OFFSET, LocPage::IDC_HOR_OFFSET_SPIN,
                   LocPage::IDC_VER_OFFSET, LocPage::IDC_VER_OFFSET_SPIN})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(LocPage::IDC_HEIGHT));
    Click(LocPage::IDC_POST_AT_CENTER, false);
    EXPECT_TRUE(Enabled(LocPage::IDC_HOR_LOC));
    EXPECT_EQ(BoolText("POST_TEXT_CENTER"), "false");
}

TEST_F(LeaseTextLoc, LeavingTheHeightUpdatesThePreviewOncePerChange)
{
    Open();
    Select(LocPage::IDC_CHOSEN, {"Operator"});
    Settle();
    int rebuilds = page->GetRebuildCount();
    page->SetDlgItemText(LocPage::IDC_HEIGHT, "0.4");
    LeaveEdit(LocPage::IDC_HEIGHT);
    Settle();
    double height = 0;
    store->GetDouble(kLocPost + "OPERATOR\\TEXT_HEIGHT", height);
    EXPECT_DOUBLE_EQ(height, 0.4);
    // the update and its follow-up
    EXPECT_EQ(page->GetRebuildCount(), rebuilds + 2);
    rebuilds = page->GetRebuildCount();
    LeaveEdit(LocPage::IDC_HEIGHT);
    Settle();
    EXPECT_EQ(page->GetRebuildCount(), rebuilds);
}

TEST_F(LeaseTextLoc, AGisProjectPostsWithHeightColourAndAbbreviationOnly)
{
    for (const bool gis : {false, true}) {
        store = LayerDefaults(L_LEASES);
        StoreChosen({"OPERATOR"});
        store->SetString(kLocPost + "OPERATOR\\DESCRIPTIVE_NAME", "Operator");
        Open(gis);
        EXPECT_EQ(Checked(LocPage::IDC_APPLY_TO_ALL), gis) << gis;
        EXPECT_EQ(Enabled(LocPage::IDC_APPLY_TO_ALL), !gis) << gis;
        for (int id : {LocPage::IDC_HOR_LOC, LocPage::IDC_VER_LOC, LocPage::IDC_WEIGHT, LocPage::IDC_VER_OFFSET,
                       LocPage::IDC_POST_AT_CENTER, LocPage::IDC_SELECT_OPTABLE, LocPage::IDC_HOR_LOC_LABEL,
                       LocPage::IDC_WEIGHT_LABEL, LocPage::IDC_VER_OFFSET_LABEL})
            EXPECT_EQ(Enabled(id), !gis) << gis << " " << id;
        EXPECT_TRUE(Enabled(LocPage::IDC_HEIGHT)) << gis;
        EXPECT_TRUE(Enabled(LocPage::IDC_COLOR)) << gis;
        // a text without a colour takes the project's default
        Add({"Bonus"});
        int color = -1;
        store->GetInteger(kLocPost + "BONUS\\TEXT_COLOR", color);
        EXPECT_EQ(color, gis ? 0 : 6) << gis;
        // a command does not undo the lock-down
        Select(LocPage::IDC_CHOSEN, {"Operator"});
        EXPECT_EQ(Enabled(LocPage::IDC_WEIGHT), !gis) << gis;
    }
}

TEST_F(LeaseTextLoc, APageWhoseDialogDoesNotExistYetReadsAndWritesNothing)
{
    const std::set<std::string> before = StoreLines(*store);
    auto* unshown = new LocPage(&info);
    PageHost sheet(unshown, &info);
    sheet.SetSettings(store.get());
    sheet.SetPost("Post#1");
    ASSERT_FALSE(unshown->IsInitialised());
    unshown->V_SaveData();
    unshown->V_RefreshData();
    EXPECT_EQ(StoreLines(*store), before);
}

// --- the sample lease ------------------------------------------------------------------

TEST_F(LeaseTextLoc, AfterAddThePreviewHoldsOneSampleLeaseWithTheOperator)
{
    Open();
    RemoveAll();
    Settle();
    EXPECT_TRUE(leasetext::PostedTexts(page->GetPreviewMap()).empty());
    const int before = page->GetRebuildCount();
    Add({"Operator"});
    Settle();
    EXPECT_GT(page->GetRebuildCount(), before);
    const auto texts = leasetext::PostedTexts(page->GetPreviewMap());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front().label, "OPERATOR");
    EXPECT_EQ(leasetext::Outlines(page->GetPreviewMap()), 1);
    Add({"Bonus", kLNP});
    Settle();
    EXPECT_EQ(leasetext::Outlines(page->GetPreviewMap()), 1);
    V labels;
    for (const auto& text : leasetext::PostedTexts(page->GetPreviewMap()))
        labels.push_back(text.label);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "BONUS"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "OPERATOR"), labels.end());
}

TEST_F(LeaseTextLoc, ScaleEightThousandDoublesTheTextHeightOfFourThousand)
{
    store->SetBoolean(kLocPost + "SCALE_TEXT", false); // the texts as high as asked, not fitted to the lease
    Open();
    Choose(LocPage::IDC_SCALE, "4000");
    Settle();
    const auto at4000 = leasetext::PostedTexts(page->GetPreviewMap());
    Choose(LocPage::IDC_SCALE, "8000");
    Settle();
    EXPECT_EQ(page->GetBuiltScale(), 8000);
    EXPECT_EQ(Int("USE_MAPSCALE_FOR_PREVIEW"), 8000);
    const auto at8000 = leasetext::PostedTexts(page->GetPreviewMap());
    ASSERT_FALSE(at4000.empty());
    ASSERT_EQ(at4000.size(), at8000.size());
    for (std::size_t i = 0; i < at4000.size(); ++i) {
        EXPECT_EQ(at8000[i].label, at4000[i].label);
        // 0.2 in. at 1:4000 is 800 ft
        EXPECT_NEAR(at4000[i].height, 0.2 * 4000, 1e-3) << at4000[i].label;
        EXPECT_NEAR(at8000[i].height, 2 * at4000[i].height, 1e-3) << at8000[i].label;
    }
}

TEST_F(LeaseTextLoc, WithoutAWritableWorkFolderThePreviewStaysEmptyAndThePageWorks)
{
    // a work folder below a plain file: no folder for the swap files
    std::ofstream(install.root / "plain") << "x";
    kvreg::SetValue(kvtest::TempInstall::KEY, "WORK_DIR", (install.root / "plain" / "work").string());
    Open();
    EXPECT_EQ(leasetext::Outlines(page->GetPreviewMap()), 0);
    Add({"Bonus"});
    EXPECT_EQ(Str("BONUS\\DESCRIPTIVE_NAME"), "Bonus");
    EXPECT_EQ(boxes.Count(), 0u);
}
