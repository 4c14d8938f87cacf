// The boundary-line sheets (three-mile, 8(g), fairway, lease term,
// planning area, shoreline) on a test database with three datasets of each
// family: the dataset each page class shows and stores as the global
// dataset changes, the display-by switches and their enabling, the number
// fields (the spin key wins, truncation, and fields without a value that
// write nothing), and a GIS project's line type kept as stored.
#include "KvGuiBoundaryLinePgs.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "culturedb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include <memory>

namespace {

using V = std::vector<std::string>;

class BoundarySheets : public sheettest::CultureDb
{
protected:
    static std::string Shown(CKvGuiPropertyPage* page)
    {
        return page->GetDlgItemText(CKvGuiBoundaryLinePg::IDC_DATASET);
    }
    static std::string Stored(CKvSettings& store, const std::string& key = "Post#1\\USET#1\\DATASET")
    {
        std::string value = "(missing)";
        store.GetString(key, value);
        return value;
    }
    static bool Enabled(CKvGuiPropertyPage* page, int id) { return page->GetDlgItem(id)->isEnabled(); }
};

} // namespace

TEST_F(BoundarySheets, EachSheetHasItsOnePageAndASheetMadeWithACaptionNone)
{
    const struct
    {
        CKvGuiPropertySheet* sheet;
        int dialog;
        const char* tab;
    } cases[] = {
        {new CKvGui3MileSheet(nullptr), 1013, "Boundary Options"},
        {new CKvGui8MileSheet(nullptr), 14052, "Boundary Options"},
        {new CKvGuiFairWaySheet(nullptr), 1012, "Boundary Options"},
        {new CKvGuiLTISheet(nullptr), 14054, "Boundary  Options"},
        {new CKvGuiPlanAreaSheet(nullptr), 14090, "Boundary Options"},
        {new CKvGuiShoreSheet(nullptr), 14017, "Boundary Options"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CKvGuiPropertySheet> sheet(c.sheet);
        ASSERT_EQ(sheet->GetPageCount(), 1);
        auto* page = dynamic_cast<CKvGuiBoundaryLinePg*>(sheet->GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ResourceId(), c.dialog);
        EXPECT_EQ(page->windowTitle().toStdString(), c.tab);
    }
    CKvGuiShoreSheet bare("Shorelines", nullptr, 0);
    EXPECT_EQ(bare.GetPageCount(), 0);
    EXPECT_EQ(bare.GetBoundaryPage(), nullptr);
}

TEST_F(BoundarySheets, TheDatasetFollowsTheGlobalOneOncePerPageClass)
{
    CKvSettings store;
    store.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    store.SetString("Post#1\\USET#1\\DATASET", "texas"); // letter case aside

    // First refresh of the class with the global dataset it starts from:
    // the stored dataset.
    auto three = Open<CKvGui3MileSheet>(store);
    CKvGuiPropertyPage* page = three->GetBoundaryPage();
    EXPECT_EQ(Shown(page), "TEXAS");
    EXPECT_EQ(Stored(store), "texas");
    auto combo = page->Item<QComboBox>(CKvGuiBoundaryLinePg::IDC_DATASET);
    EXPECT_EQ(combo->count(), 3); // sorted
    EXPECT_EQ(combo->itemText(0).toStdString(), "ALASKA");

    // A new global dataset: the next refresh of the class shows and stores
    // it over the stored one, the one after shows what is stored.
    CKvDbDatasetSet::S_SetGlobalDataset("ALASKA");
    three->RefreshData();
    EXPECT_EQ(Shown(page), "ALASKA");
    EXPECT_EQ(Stored(store), "ALASKA");
    combo->setCurrentIndex(combo->findText("GULF_MEXICO"));
    three->SaveData();
    three->RefreshData();
    EXPECT_EQ(Shown(page), "GULF_MEXICO");

    // Another post of the same class keeps its own dataset; another class
    // applies the change once of its own.
    CKvSettings other;
    other.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    other.SetString("Post#1\\USET#1\\DATASET", "TEXAS");
    auto second = Open<CKvGui3MileSheet>(other);
    EXPECT_EQ(Shown(second->GetBoundaryPage()), "TEXAS");
    auto eight = Open<CKvGui8MileSheet>(other);
    EXPECT_EQ(Shown(eight->GetBoundaryPage()), "ALASKA");
    EXPECT_EQ(Stored(other), "ALASKA");
}

TEST_F(BoundarySheets, TheDatasetRules)
{
    const struct
    {
        const char* name;
        std::string global;
        int keepStored; // SET_DEFAULT_TEMPLATE_DS: -1 missing
        bool uSetList;
        const char* stored; // null: missing
        std::string shown, storedAfter;
    } cases[] = {
        {"defaults saved: the stored one", "ALASKA", 1, true, "TEXAS", "TEXAS", "TEXAS"},
        {"never saved as defaults: the global one", "GULF_MEXICO", 0, true, "TEXAS", "GULF_MEXICO", "GULF_MEXICO"},
        {"defaults saved, none stored", "ALASKA", 1, true, nullptr, "GULF_MEXICO", "(missing)"},
        {"an empty stored one: the first row", "TEXAS", 1, true, "", "ALASKA", ""},
        {"a stored one the list lacks: the first row", "TEXAS", 1, true, "NOWHERE", "ALASKA", "NOWHERE"},
        {"a global one the list lacks: stored all the same", "OHIO", 0, true, "TEXAS", "ALASKA", "OHIO"},
        {"no user-set list: under an empty set name", "TEXAS", 0, false, nullptr, "TEXAS", "TEXAS"},
    };
    for (const auto& c : cases) {
        kvsheet::ResetMemory();
        CKvDbDatasetSet::S_SetGlobalDataset(c.global);
        CKvSettings store;
        if (c.keepStored >= 0)
            store.SetBoolean("SET_DEFAULT_TEMPLATE_DS", c.keepStored == 1);
        const std::string key = c.uSetList ? "Post#1\\USET#1\\DATASET" : "Post#1\\\\DATASET";
        if (c.uSetList)
            store.SetVecString("Post#1\\USET_LIST", {"USET#1"});
        if (c.stored)
            store.SetString(key, c.stored);
        auto sheet = Open<CKvGuiLTISheet>(store);
        EXPECT_EQ(Shown(sheet->GetBoundaryPage()), c.shown) << c.name;
        EXPECT_EQ(Stored(store, key), c.storedAfter) << c.name;
        sheet->SaveData();
        EXPECT_EQ(Stored(store, key), c.shown) << c.name << ": the save stores what is shown";
    }
}

TEST_F(BoundarySheets, TheDisplaySwitchesAndTheEnablingOfTheNumbers)
{
    const struct
    {
        bool shore;
        int frequency, distance; // -1 missing
        bool frequencyChecked, distanceChecked, frequencyOn;
    } cases[] = {
        {false, 1, 0, true, false, true},   {false, 0, 1, false, true, false},
        {false, 1, 1, false, true, false},  // the distance key decides (one radio on)
        {false, -1, -1, false, false, true}, // unchanged: as the initialisation left it
        {false, -1, 1, false, true, false},
        {true, -1, -1, false, false, true},  // the shoreline turns the other mode on
        {true, -1, 0, false, false, true},   {true, 0, -1, false, false, true},
        {true, 1, 0, true, false, true},     {true, 0, 1, false, true, false},
    };
    for (const auto& c : cases) {
        CKvSettings store;
        if (c.frequency >= 0)
            store.SetBoolean("Post#1\\DISPLAY_BY_FREQUENCY", c.frequency == 1);
        if (c.distance >= 0)
            store.SetBoolean("Post#1\\DISPLAY_BY_DISTANCE", c.distance == 1);
        std::unique_ptr<CKvGuiPropertySheet> sheet;
        if (c.shore)
            sheet = Open<CKvGuiShoreSheet>(store);
        else
            sheet = Open<CKvGui3MileSheet>(store);
        auto* page = dynamic_cast<CKvGuiBoundaryLinePg*>(sheet->GetPage(0));
        const KvBoundaryPageLayout& s = page->GetLayout();
        const std::string name = std::string(c.shore ? "shore " : "3-mile ") + std::to_string(c.frequency) + "/" +
                                 std::to_string(c.distance);
        EXPECT_EQ(page->IsDlgButtonChecked(s.frequencyRadio), c.frequencyChecked) << name;
        EXPECT_EQ(page->IsDlgButtonChecked(s.distanceRadio), c.distanceChecked) << name;
        EXPECT_EQ(Enabled(page, s.frequencyEdit), c.frequencyOn) << name;
        EXPECT_EQ(Enabled(page, s.frequencySpin), c.frequencyOn) << name;
        EXPECT_EQ(Enabled(page, s.distanceEdit), !c.frequencyOn) << name;
        EXPECT_EQ(Enabled(page, s.distanceSpin), !c.frequencyOn) << name;
    }
    // a click on a radio turns its mode on
    CKvSettings store;
    auto sheet = Open<CKvGui8MileSheet>(store);
    CKvGui8MileBoundaryPg* page = sheet->GetBoundaryPage();
    page->Item<QAbstractButton>(CKvGui8MileBoundaryPg::IDC_DISTANCE)->click();
    EXPECT_TRUE(Enabled(page, CKvGui8MileBoundaryPg::IDC_DISTANCE_EDIT));
    EXPECT_FALSE(Enabled(page, CKvGui8MileBoundaryPg::IDC_FREQUENCY_SPIN));
    page->Item<QAbstractButton>(CKvGui8MileBoundaryPg::IDC_FREQUENCY)->click();
    EXPECT_TRUE(Enabled(page, CKvGui8MileBoundaryPg::IDC_FREQUENCY_EDIT));
    EXPECT_FALSE(Enabled(page, CKvGui8MileBoundaryPg::IDC_DISTANCE_SPIN));
    sheet->SaveData();
    bool on = false;
    EXPECT_TRUE(store.GetBoolean("Post#1\\DISPLAY_BY_FREQUENCY", on) && on);
    EXPECT_TRUE(store.GetBoolean("Post#1\\DISPLAY_BY_DISTANCE", on) && !on);
}

TEST_F(BoundarySheets, TheNumberFields)
{
    using P = CKvGui3MileBoundaryPg;
    const auto ints = [](CKvSettings& store, const char* key) {
        int value = -99;
        store.GetInteger(std::string("Post#1\\") + key, value);
        return value;
    };
    const auto doubles = [](CKvSettings& store, const char* key) {
        double value = -99;
        store.GetDouble(std::string("Post#1\\") + key, value);
        return value;
    };
    {
        // the spin key wins when in range; else the edit key stays shown
        CKvSettings store;
        store.SetInteger("Post#1\\POINT_FREQUENCY_NUMEDIT", 20);
        store.SetInteger("Post#1\\POINT_FREQUENCY_SPINCTRL", 150);
        store.SetDouble("Post#1\\POINT_BETWEEN_DISTANCE_NUMEDIT", 0.5);
        store.SetDouble("Post#1\\POINT_BETWEEN_DISTANCE_SPINCTRL", 0.25);
        auto sheet = Open<CKvGui3MileSheet>(store);
        P* page = sheet->GetBoundaryPage();
        EXPECT_EQ(page->GetDlgItemText(P::IDC_FREQUENCY_EDIT), "20");
        EXPECT_EQ(page->GetDlgItemText(P::IDC_DISTANCE_EDIT), "0.250");
        sheet->SaveData();
        EXPECT_EQ(ints(store, "POINT_FREQUENCY_NUMEDIT"), 20);
        EXPECT_EQ(ints(store, "POINT_FREQUENCY_SPINCTRL"), 20);
        EXPECT_EQ(doubles(store, "POINT_BETWEEN_DISTANCE_NUMEDIT"), 0.25);
        EXPECT_EQ(doubles(store, "POINT_BETWEEN_DISTANCE_SPINCTRL"), 0.25);
        // a frequency typed with decimals is stored truncated
        page->SetDlgItemText(P::IDC_FREQUENCY_EDIT, "2.5");
        sheet->SaveData();
        EXPECT_EQ(ints(store, "POINT_FREQUENCY_NUMEDIT"), 2);
        EXPECT_EQ(ints(store, "POINT_FREQUENCY_SPINCTRL"), 2);
        // an emptied field writes nothing, not the lower end of its range
        page->SetDlgItemText(P::IDC_DISTANCE_EDIT, "");
        sheet->SaveData();
        EXPECT_EQ(doubles(store, "POINT_BETWEEN_DISTANCE_NUMEDIT"), 0.25);
    }
    {
        // Missing keys: the fields stay empty and stay missing after a save.
        // Values outside the range: the fields are empty and the stored
        // values stay, also after a post with values in range was shown.
        CKvSettings store;
        store.SetInteger("Post#2\\POINT_FREQUENCY_NUMEDIT", 7);
        store.SetDouble("Post#2\\POINT_BETWEEN_DISTANCE_NUMEDIT", 0.4);
        store.SetInteger("Post#3\\POINT_FREQUENCY_NUMEDIT", 150);
        store.SetInteger("Post#3\\POINT_FREQUENCY_SPINCTRL", 0);
        store.SetDouble("Post#3\\POINT_BETWEEN_DISTANCE_NUMEDIT", 12.0);
        auto sheet = Open<CKvGui3MileSheet>(store);
        P* page = sheet->GetBoundaryPage();
        EXPECT_EQ(page->GetDlgItemText(P::IDC_FREQUENCY_EDIT), "");
        sheet->SaveData();
        int unused = 0;
        EXPECT_FALSE(store.GetInteger("Post#1\\POINT_FREQUENCY_NUMEDIT", unused));
        EXPECT_FALSE(store.GetInteger("Post#1\\POINT_FREQUENCY_SPINCTRL", unused));
        EXPECT_EQ(doubles(store, "POINT_BETWEEN_DISTANCE_NUMEDIT"), -99);
        for (const char* post : {"Post#2", "Post#3"}) {
            sheet->SaveData();
            sheet->SetPost(post);
            sheet->RefreshData();
        }
        EXPECT_EQ(page->GetDlgItemText(P::IDC_FREQUENCY_EDIT), "");
        EXPECT_EQ(page->GetDlgItemText(P::IDC_DISTANCE_EDIT), "");
        sheet->SaveData();
        int frequency = 0;
        double distance = 0;
        store.GetInteger("Post#3\\POINT_FREQUENCY_NUMEDIT", frequency);
        store.GetDouble("Post#3\\POINT_BETWEEN_DISTANCE_NUMEDIT", distance);
        EXPECT_EQ(frequency, 150);
        EXPECT_EQ(distance, 12.0);
    }
}

TEST_F(BoundarySheets, AGisProjectKeepsTheStoredLineType)
{
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    CKvProjectInfo map;
    const struct
    {
        CKvProjectInfo* info;
        bool typeEnabled;
    } cases[] = {{&gis, false}, {&map, true}, {nullptr, true}};
    for (const auto& c : cases) {
        for (int layer = 0; layer < 6; ++layer) {
            CKvSettings store;
            store.SetInteger("Post#1\\LINE_TYPE", 3);
            store.SetInteger("Post#1\\LINE_WIDTH", 2);
            store.SetInteger("Post#1\\COLOR", 5);
            std::unique_ptr<CKvGuiPropertySheet> sheet;
            switch (layer) {
            case 0: sheet = Open<CKvGui3MileSheet>(store, c.info); break;
            case 1: sheet = Open<CKvGui8MileSheet>(store, c.info); break;
            case 2: sheet = Open<CKvGuiFairWaySheet>(store, c.info); break;
            case 3: sheet = Open<CKvGuiLTISheet>(store, c.info); break;
            case 4: sheet = Open<CKvGuiPlanAreaSheet>(store, c.info); break;
            default: sheet = Open<CKvGuiShoreSheet>(store, c.info); break;
            }
            auto* page = dynamic_cast<CKvGuiBoundaryLinePg*>(sheet->GetPage(0));
            const KvBoundaryPageLayout& s = page->GetLayout();
            EXPECT_EQ(Enabled(page, s.type), c.typeEnabled) << layer;
            EXPECT_EQ(Enabled(page, s.typeLabel), c.typeEnabled) << layer;
            EXPECT_TRUE(Enabled(page, s.width) && Enabled(page, s.color)) << layer;
            store.SetInteger("Post#1\\LINE_TYPE", 0);
            sheet->SaveData();
            int type = -1, width = -1, color = -1;
            store.GetInteger("Post#1\\LINE_TYPE", type);
            store.GetInteger("Post#1\\LINE_WIDTH", width);
            store.GetInteger("Post#1\\COLOR", color);
            EXPECT_EQ(type, 3) << layer;
            EXPECT_EQ(width, 2) << layer;
            EXPECT_EQ(color, 5) << layer;
        }
    }
}
