// The base-map and decoration layers' sheets, made by the factory over a
// store from the layer's own default writer: a reload and a save, in a GIS
// project and outside one, change no item but those each row names.  A
// misspelt key, a control that loads one key and saves another, or a
// disabled control that saves what it never loaded shows up here.
#include "KvGuiPropertySheet.h"

#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "culturedb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One row a layer: the keys (under the post) that a first save may add or
// change, beyond which the store must stay as its default writer left it.
struct DefaultsRow
{
    E_Layer layer;
    std::vector<std::string> written;
};

// The snapshot of the chosen texts that a text-location page keeps.
const std::string kSnapshot = "CHOSEN_LIST_ITEMS_OLD";
// The fill and band of the qualifier-sets page, hidden on the county and
// state pages but bound as on every layer's.
const std::vector<std::string> kHiddenFillAndBand = {"USET#0\\COLOR_BAND", "USET#0\\COLOR_BAND_WIDTH",
                                                     "USET#0\\FILL_COLOR", "USET#0\\LEASE_COLOR_FILL"};

const std::vector<DefaultsRow>& DefaultsRows()
{
    static const std::vector<DefaultsRow> rows = {
        {L_3MILE_LINES, {}},
        {L_8G_LINES, {}},
        {L_SHORELINES, {}},
        {L_FAIRWAYS, {}},
        {L_LEASE_TERM, {}},
        {L_PLANNING_AREA, {}},
        {L_COUNTY_LINES, kHiddenFillAndBand},
        {L_STATE_LINES, kHiddenFillAndBand},
        {L_TOWNSHIP_SECTION, {kSnapshot}},
        {L_SURVEY_ABSTRACT, {kSnapshot}},
        // the land-culture labels read the position mode per chosen text
        {L_LAND_CULTURE,
         {kSnapshot, "LC_POLITICAL_SURVEY_NAME\\CENTER_TEXT", "LC_RAILROAD_SURVEY_NAME\\CENTER_TEXT"}},
    };
    return rows;
}

class BaseMapDefaults : public sheettest::CultureDb
{
};

} // namespace

TEST_F(BaseMapDefaults, AReloadAndSaveOfTheDefaultsChangeOnlyTheNamedItems)
{
    for (const DefaultsRow& row : DefaultsRows()) {
        for (bool gis : {false, true}) {
            SCOPED_TRACE(testing::Message() << "layer " << row.layer << (gis ? " GIS" : ""));
            std::unique_ptr<CKvSettings> store = sheettest::LayerDefaults(row.layer);
            const auto defaults = sheettest::StoreEntries(*store);
            CKvProjectInfo info;
            info.SetISGIS(gis);
            std::unique_ptr<CKvGuiPropertySheet> sheet(CKvGuiPropertySheet::S_CreatePropSheet(row.layer, &info));
            ASSERT_TRUE(sheet);
            ASSERT_GT(sheet->GetPageCount(), 0);
            sheet->SetSettings(store.get());
            sheet->SetPost("Post#1");
            sheet->RefreshData();
            std::set<std::string> named;
            for (const std::string& key : row.written)
                named.insert("Post#1\\" + key);
            for (const std::string& key : sheettest::ChangedKeys(defaults, sheettest::StoreEntries(*store)))
                EXPECT_TRUE(named.count(key)) << key << " written by a reload";
            sheet->RefreshData();
            sheet->SaveData();
            const auto saved = sheettest::StoreEntries(*store);
            EXPECT_EQ(sheettest::ChangedKeys(defaults, saved), named);

            // and a second round changes nothing more
            sheet->RefreshData();
            sheet->SaveData();
            EXPECT_EQ(sheettest::StoreEntries(*store), saved);
        }
    }
}
