// The sheets of the block, field, survey and facility layers as the
// factory makes them: their tabs in every kind of project (a null project
// description is no GIS project), a sheet made with a caption, and over
// each layer's defaults, GIS and not, a refresh and a save that change
// nothing but the conversions each layer expects, every key keeping its
// type, and a second round that changes nothing.
#include "KvGui2DSheet.h"
#include "KvGui3DSheet.h"
#include "KvGuiConcessionSheet.h"
#include "KvGuiFieldSheets.h"
#include "KvGuiLeaseBlockSheet.h"
#include "KvGuiPipeLineSheet.h"
#include "KvGuiPlanSheet.h"
#include "KvGuiPlatformSheet.h"
#include "KvGuiProspectSheet.h"
#include "KvGuiUnitSheet.h"
#include "KvGuiPropertySheet.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvmessagebox.h"
#include "layerdb_support.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace kvui;

namespace {

using Keys = std::set<std::string>;
using V = std::vector<std::string>;

class LayerSheets : public sheettest::LayerDb
{
protected:
    MessageCapture boxes;
};

} // namespace

TEST_F(LayerSheets, TheTabsOfEachSheetInEveryKindOfProject)
{
    const V fieldTabs = {"Qualifier Sets", "Text Options"};
    const struct
    {
        E_Layer layer;
        V ordinary; // no project and a project that is not GIS
        V gis;
    } cases[] = {
        {L_LEASE_BLOCKS, {"Qualifier Sets", "Text Options", "Annotation Options"}, {"Qualifier Sets", "Text Options"}},
        {L_2D_SHOTPOINTS, {"Qualifier Sets", "Annotation Options", "Line Number Options"},
         {"Qualifier Sets", "Line Number Options"}},
        {L_3D_SHOTPOINTS, {"Qualifier Sets", "InLine Options", "Cross Line Options", "Point Options", "Survey Text Options"},
         {"Qualifier Sets", "Survey Text Options"}},
        {L_PIPELINES, {"Qualifier Sets", "Text Locations", "Text and Symbol Options"},
         {"Qualifier Sets", "Text Locations"}},
        {L_PLATFORMS, {"Qualifier Sets", "Text Locations", "Symbol Options"}, {"Qualifier Sets", "Text Locations"}},
        {L_PROSPECTS, {"Qualifier Sets", "Text Locations"}, {"Qualifier Sets", "Text Locations"}},
        {L_UNITS, {"Qualifier Sets", "Unit Text Options"}, {"Qualifier Sets", "Unit Text Options"}},
        {L_PLANS, {"Qualifier Sets", "Block Text Locations", "Site Text Location", "Text and Symbol Options"},
         {"Qualifier Sets", "Block Text Locations", "Site Text Location"}},
        {L_CONCESSIONS, fieldTabs, fieldTabs},
        {L_FIELDS, fieldTabs, fieldTabs},
        {L_FIELD_BLOCKS, fieldTabs, fieldTabs},
        {L_SANDS, fieldTabs, fieldTabs},
        {L_RESERVOIRS, fieldTabs, fieldTabs},
    };
    for (const auto& c : cases)
        for (int project = 0; project < 3; ++project) {
            CKvProjectInfo info;
            info.SetISGIS(project == 2);
            std::unique_ptr<CKvGuiPropertySheet> sheet(
                CKvGuiPropertySheet::S_CreatePropSheet(c.layer, project ? &info : nullptr));
            ASSERT_TRUE(sheet) << c.layer;
            EXPECT_EQ(Tabs(*sheet), project == 2 ? c.gis : c.ordinary) << c.layer << " project " << project;
        }
}

TEST_F(LayerSheets, ASheetMadeWithACaptionHasNoPage)
{
    std::vector<std::unique_ptr<CKvGuiPropertySheet>> sheets;
    sheets.emplace_back(new CKvGuiLeaseBlockSheet("Lease Blocks", nullptr, 0));
    sheets.emplace_back(new CKvGuiConcessionSheet("Concessions", nullptr, 0));
    sheets.emplace_back(new CKvGui2DSheet("2D Shotpoints", nullptr, 0));
    sheets.emplace_back(new CKvGui3DSheet("3D Shotpoints", nullptr, 0));
    sheets.emplace_back(new CKvGuiPipeLineSheet("Pipelines", nullptr, 0));
    sheets.emplace_back(new CKvGuiPlatformSheet("Platforms", nullptr, 0));
    sheets.emplace_back(new CKvGuiProspectSheet("Prospects", nullptr, 0));
    sheets.emplace_back(new CKvGuiUnitSheet("Units", nullptr, 0));
    sheets.emplace_back(new CKvGuiPlanSheet("Plans", nullptr, 0));
    sheets.emplace_back(new CKvGuiFieldSheet("Fields", nullptr, 0));
    sheets.emplace_back(new CKvGuiFieldBlkSheet("Field Blocks", nullptr, 0));
    sheets.emplace_back(new CKvGuiSandSheet("Sands", nullptr, 0));
    sheets.emplace_back(new CKvGuiReservoirSheet("Reservoirs", nullptr, 0));
    for (const auto& sheet : sheets) {
        EXPECT_EQ(sheet->GetPageCount(), 0) << sheet->GetTitle();
        EXPECT_FALSE(sheet->GetTitle().empty());
    }
}

TEST_F(LayerSheets, RefreshAndSaveOfTheDefaultsChangeOnlyTheExpectedConversions)
{
    const std::string P = "Post#1\\";
    // What the sheets write that the defaults do not hold, or hold otherwise.
    const std::map<E_Layer, Keys> expected = {
        {L_LEASE_BLOCKS, {}},
        {L_CONCESSIONS, {}},
        {L_2D_SHOTPOINTS, {}},
        {L_UNITS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
        {L_PROSPECTS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
        {L_PLANS, {}},
        {L_PLATFORMS, {P + "CHOSEN_LIST_ITEMS_OLD"}},
        // the text-location control's snapshot of the chosen texts; the
        // custom offsets the defaults leave out, checked when missing
        {L_PIPELINES, {P + "CHOSEN_LIST_ITEMS_OLD", P + "APPLY_CUSTOM_OFFSET"}},
        {L_3D_SHOTPOINTS, {P + "USET#0\\COLOR_BAND", P + "USET#0\\COLOR_BAND_WIDTH"}},
        // the framework's qualifier page keeps the width of a colour band
        // (hidden there) in the All set
        {L_FIELDS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
        {L_FIELD_BLOCKS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
        {L_SANDS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
        {L_RESERVOIRS, {P + "USET#0\\COLOR_BAND_WIDTH"}},
    };
    // a GIS project keeps one line end of the two the defaults ask for
    const std::map<E_Layer, Keys> expectedGis = {{L_2D_SHOTPOINTS, {P + "2D_PLOT_LN_AT_END"}},
                                                 {L_PIPELINES, {P + "CHOSEN_LIST_ITEMS_OLD"}},
                                                 {L_PLATFORMS, {P + "CHOSEN_LIST_ITEMS_OLD"}}};
    for (const auto& [layer, keys] : expected)
        for (const bool gis : {false, true}) {
            CKvProjectInfo info;
            info.SetISGIS(gis);
            std::unique_ptr<CKvSettings> store = Defaults(layer, &info);
            const auto before = sheettest::StoreEntries(*store);
            std::unique_ptr<CKvGuiPropertySheet> sheet = sheettest::OpenSheet(layer, &info, *store);
            ASSERT_TRUE(sheet) << layer;
            Settle();
            sheet->SaveData();
            const auto after = sheettest::StoreEntries(*store);
            const auto own = expectedGis.find(layer);
            EXPECT_EQ(sheettest::ChangedKeys(before, after), gis && own != expectedGis.end() ? own->second : keys)
                << layer << (gis ? " GIS" : "");
            for (const auto& [key, value] : before) {
                const auto it = after.find(key);
                if (it != after.end()) {
                    EXPECT_EQ(it->second.substr(0, 1), value.substr(0, 1)) << layer << ": " << key;
                }
            }
            sheet->RefreshData();
            Settle();
            sheet->SaveData();
            EXPECT_EQ(sheettest::ChangedKeys(after, sheettest::StoreEntries(*store)), Keys{})
                << layer << (gis ? " GIS" : "");
        }
    EXPECT_EQ(boxes.Texts(), V{});
}
