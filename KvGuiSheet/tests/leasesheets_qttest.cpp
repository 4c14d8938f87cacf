// The lease, onshore-lease and ownership sheets on the control library's
// test database: their tabs, GIS and not (a null project description is no
// GIS project), a sheet made with a caption, and, over the three layers'
// defaults, a refresh and a save that change nothing but the conversions
// each layer expects, every key keeping its type.
#include "KvGuiLeasesSht.h"

#include "KvGuiLeasesQualifierPg.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "leasedb_support.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace kvui;

namespace {

using Keys = std::set<std::string>;
using V = std::vector<std::string>;

class LeaseSheets : public sheettest::LeaseDb
{
protected:
    static V Tabs(CKvGuiPropertySheet& sheet)
    {
        V tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
        return tabs;
    }
    // The layer's defaults of Post#1, in a GIS project or not.
    static std::unique_ptr<CKvSettings> Defaults(E_Layer layer, CKvProjectInfo* info)
    {
        auto store = std::make_unique<CKvSettings>();
        CKvSettingsManager defaults(false, info);
        defaults.InitializePost(layer, store.get(), "Post#1");
        store->ResetChanged();
        return store;
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    MessageCapture boxes;
};

} // namespace

TEST_F(LeaseSheets, TheTabsOfEachSheetGisAndNot)
{
    const V five = {"Qualifier Sets", "Text Locations", "Boundary Options", "Text Options", "Report Format"};
    const V three = {"Qualifier Sets", "Text Locations", "Boundary Options"};
    const V one = {"Qualifier Sets"};
    const struct
    {
        E_Layer layer;
        int project; // 0 none, 1 not GIS, 2 GIS
        V tabs;
    } cases[] = {
        {L_LEASES, 0, five},         {L_LEASES, 1, five},         {L_LEASES, 2, three},
        {L_ONSHORE_LEASES, 0, one},  {L_ONSHORE_LEASES, 2, one},  {L_OWNERSHIP, 0, one},
        {L_OWNERSHIP, 2, one},
    };
    for (const auto& c : cases) {
        CKvProjectInfo info;
        info.SetISGIS(c.project == 2);
        std::unique_ptr<CKvGuiPropertySheet> sheet(
            CKvGuiPropertySheet::S_CreatePropSheet(c.layer, c.project ? &info : nullptr));
        ASSERT_TRUE(sheet) << c.layer;
        EXPECT_EQ(Tabs(*sheet), c.tabs) << c.layer << " " << c.project;
    }
}

TEST_F(LeaseSheets, TheOnshoreAndOwnershipPageIsTheLeasesQualifierPage)
{
    for (E_Layer layer : {L_ONSHORE_LEASES, L_OWNERSHIP}) {
        std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(layer, nullptr));
        auto* page = dynamic_cast<CKvGuiLeasesQualifierPg*>(sheet->GetPage(0));
        ASSERT_TRUE(page) << layer;
        CKvSettings store;
        sheet->SetSettings(&store);
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        EXPECT_EQ(page->GetDlgItemText(CKvGuiLeasesQualifierPg::IDC_ALL), "All Leases");
        auto* combo = page->Item<QComboBox>(CKvGuiLeasesQualifierPg::IDC_DATASET);
        V datasets;
        for (int i = 0; i < combo->count(); ++i)
            datasets.push_back(combo->itemText(i).toStdString());
        // the catalog's statement has no order: the names compared sorted
        std::sort(datasets.begin(), datasets.end());
        EXPECT_EQ(datasets, (V{"GULF_MEXICO", "TEXAS"})) << layer;
    }
}

TEST_F(LeaseSheets, ASheetMadeWithACaptionHasNoPage)
{
    CKvGuiLeasesSht leases("Leases", nullptr, 0);
    CKvGuiOnshoreLeaseSht onshore("Onshore Leases", nullptr, 0);
    CKvGuiOwnershipSht ownership("Ownership", nullptr, 0);
    for (CKvGuiPropertySheet* sheet : {static_cast<CKvGuiPropertySheet*>(&leases),
                                       static_cast<CKvGuiPropertySheet*>(&onshore),
                                       static_cast<CKvGuiPropertySheet*>(&ownership)}) {
        EXPECT_EQ(sheet->GetPageCount(), 0);
        EXPECT_EQ(sheet->GetTitle(), sheet == &leases ? "Leases" : sheet == &onshore ? "Onshore Leases" : "Ownership");
    }
    EXPECT_EQ(leases.GetQualifierPage(), nullptr);
}

TEST_F(LeaseSheets, RefreshAndSaveOfTheDefaultsChangeOnlyTheExpectedConversions)
{
    const std::string P = "Post#1\\";
    // What the sheets write that the defaults do not hold, or hold otherwise:
    // the qualifier page's SELECT_ALL, the All mode's set list, the text
    // locations moved from the post to every chosen text, and the text
    // page's own keys.
    const Keys leases = {
        P + "SELECT_ALL",
        P + "LEASE_PROP_BLOCK_HOR_LOC",
        P + "OPERATOR\\LEASE_PROP_BLOCK_HOR_LOC",
        P + "EXPIRATION_DATE\\LEASE_PROP_BLOCK_HOR_LOC",
        P + "STATUS\\LEASE_PROP_BLOCK_HOR_LOC",
        P + "OPERATOR\\LEASE_PROP_BLOCK_VER_LOC",
        P + "EXPIRATION_DATE\\LEASE_PROP_BLOCK_VER_LOC",
        P + "STATUS\\LEASE_PROP_BLOCK_VER_LOC",
        P + "LESSEE_&_PERCENT1\\DESCRIPTIVE_NAME",
        P + "CHOSEN_LIST_ITEMS_OLD",
        P + "NUM_OF_LESSEE_&_PERCENT",
        P + "USE_MAPSCALE_FOR_PREVIEW",
        P + "POST_TEXT_CENTER",
        P + "LEASE_SELECT_USER_OPTABLE",
    };
    Keys leasesGis = leases;
    leasesGis.insert(P + "APPLY_TO_ALL"); // ticked by the lock-down
    // The onshore and ownership defaults hold a bare set list: the lease
    // qualifier page writes its own keys and the All mode's set.
    const Keys onshore = {P + "SELECT_ALL", P + "USET_LIST", P + "ALL_QUALIFIERS", P + "SELECT_QUALIFIER",
                          P + "FEDERAL_LEASES", P + "STATE_LEASES",
                          P + "USET#0\\DATASET", P + "USET#0\\COLOR", P + "USET#0\\POST_TEXT",
                          P + "USET#0\\LEASE_COLOR_FILL", P + "USET#0\\COLOR_BAND", P + "USET#0\\COLOR_BAND_WIDTH"};
    const struct
    {
        E_Layer layer;
        bool gis;
        Keys expected;
    } cases[] = {
        {L_LEASES, false, leases},         {L_LEASES, true, leasesGis},
        {L_ONSHORE_LEASES, false, onshore}, {L_ONSHORE_LEASES, true, onshore},
        {L_OWNERSHIP, false, onshore},      {L_OWNERSHIP, true, onshore},
    };
    for (const auto& c : cases) {
        CKvProjectInfo info;
        info.SetISGIS(c.gis);
        std::unique_ptr<CKvSettings> store = Defaults(c.layer, &info);
        store->SetInteger("MAP_SCALE", 4000);
        const auto before = sheettest::StoreEntries(*store);
        std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(c.layer, &info));
        sheet->SetSettings(store.get());
        sheet->SetPost("Post#1");
        sheet->RefreshData();
        Settle();
        sheet->SaveData();
        const auto after = sheettest::StoreEntries(*store);
        EXPECT_EQ(sheettest::ChangedKeys(before, after), c.expected) << c.layer << (c.gis ? " GIS" : "");
        // a key the defaults hold keeps its type
        for (const auto& [key, value] : before) {
            const auto it = after.find(key);
            if (it != after.end()) {
                EXPECT_EQ(it->second.substr(0, 1), value.substr(0, 1)) << c.layer << ": " << key;
            }
        }
        // and once converted, a second round changes nothing
        sheet->RefreshData();
        Settle();
        sheet->SaveData();
        EXPECT_EQ(sheettest::ChangedKeys(after, sheettest::StoreEntries(*store)), Keys{})
            << c.layer << (c.gis ? " GIS" : "");
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(LeaseSheets, AGisLeasesSheetWritesNoKeyOfTheTwoPagesItDoesNotShow)
{
    for (const bool gis : {false, true}) {
        CKvProjectInfo info;
        info.SetISGIS(gis);
        CKvSettings store;
        CKvGuiLeasesSht sheet(&info);
        sheet.SetSettings(&store);
        sheet.SetPost("Post#1");
        sheet.RefreshData();
        sheet.SaveData();
        for (const char* key : {"Post#1\\LEASE_BONUS", "Post#1\\NBL_HEIGHT", "Post#1\\PERCENT_DECIMAL_PLACES",
                                "Post#1\\RPT_FORMAT"}) {
            bool changed = false;
            EXPECT_EQ(store.GetChanged(key, changed), !gis) << key << (gis ? " GIS" : "");
        }
    }
}
