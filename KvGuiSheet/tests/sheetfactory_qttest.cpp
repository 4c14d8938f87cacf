// The layer sheet factories: every layer number to the tab titles of its
// sheet, ordinary and ZV (a table against the layers that have sheets: the
// wells' and the permits' own, the ZV sheet with its dataset flag, the
// placeholder for the rest), the project's kind reaching the sheets; the
// factory the library installs for the layer framework, and a layer's post
// dialog that opens with the placeholder sheet and hands back nothing.
#include "KvGuiPropertySheet.h"

#include "KvLayerPostDlg.h"
#include "KvLayerSheet.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "ZVGuiPropertySheet.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

const std::vector<std::string> kPlaceholder = {"Layer Under Construction"};

// No sheet: null; else its tab titles.
std::vector<std::string> Tabs(CKvGuiPropertySheet* made)
{
    std::unique_ptr<CKvGuiPropertySheet> sheet(made);
    std::vector<std::string> tabs;
    if (!sheet)
        return {"(none)"};
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        tabs.push_back(sheet->GetPage(i)->windowTitle().toStdString());
    return tabs;
}

} // namespace

TEST(SheetFactory, EveryLayerNumberGetsTheTabsOfItsSheetOrNone)
{
    kvui::TestApplication();
    using V = std::vector<std::string>;
    const V none{"(none)"};
    const V wells{"Datasets", "Text Control", "Directionals", "Tops", "Advanced", "Report Format"};
    const V permits{"Qualifier Sets", "Text Locations", "Symbol Options"};
    // The ZV first page has no caption until its window makes it "Dataset"
    // or "Color"; the wells' first page is its own.
    const V zvWells{"Dataset", "Text Control", "Directionals/Tops", "Report Format"};
    const std::map<int, V> zvOwn{{25, zvWells},
                                 {13, {"", "Text Control", "Report Format"}},
                                 {15, {"", "Text Control"}},
                                 {66, {"", "Text Control"}},
                                 {67, {"", "Text Control"}}};
    // the layers with an ordinary sheet; the ZV factory has all but 22 and 23
    const std::set<int> withSheet = {2,  3,  4,  5,  6,  7,  8,  10, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                     25, 26, 28, 31, 54, 55, 56, 57, 66, 67, 68, 70, 71, 72, 91, 92, 93, 94};
    const std::set<int> colourOnly = {2, 31, 91, 92, 93, 94};
    // the sheets built so far; the others are the placeholder
    const V twoPages = {"Qualifier Sets", "Text Options"};
    const std::map<int, V> built = {
        {3, {"Qualifier Sets", "Text Options", "Annotation Options"}},
        {8, twoPages},
        {15, {"Qualifier Sets", "Text Locations", "Text and Symbol Options"}},
        {16, {"Qualifier Sets", "Annotation Options", "Line Number Options"}},
        {26, {"Qualifier Sets", "InLine Options", "Cross Line Options", "Point Options", "Survey Text Options"}},
        {2, {"Borders", "Texts", "Legends", "Graphic Files"}},
        {10, {"Contour Options", "Text and Line Options"}},
        {13, {"Qualifier Sets", "Text Locations", "Boundary Options", "Text Options", "Report Format"}},
        {22, {"Qualifier Sets"}},
        {23, {"Qualifier Sets"}},
        {4, {"Boundary Options"}},
        {5, {"Boundary Options"}},
        {6, {"Boundary Options"}},
        {7, {"Boundary Options"}},
        {56, {"Boundary  Options"}},
        {57, {"Boundary Options"}},
        {25, wells},
        {28, twoPages},
        {54, {"Qualifier Sets", "Text Locations"}},
        {55, {"Qualifier Sets", "Unit Text Options"}},
        {66, {"Qualifier Sets", "Text Locations", "Symbol Options"}},
        {31, {"XY Tick Mark Options", "Lat/Long Tick Mark Options", "Map Boundary Options"}},
        {67, permits},
        {91, {"Drawing File"}},
        {92, {"Shape File"}},
        {93, {"DXF File"}},
        {94, {"External Land Mark Option"}},
        {17, {"Qualifier Sets", "Line and Text Options"}},
        {18, {"Qualifier Sets", "Line and Text Options"}},
        {19, {"Township & Section", "Text Locations"}},
        {20, {"Qualifier Sets", "Text Locations"}},
        {21, {"Qualifier Sets", "Text Locations"}},
        {70, twoPages},
        {71, twoPages},
        {72, twoPages},
    };
    for (int layer = 0; layer <= 101; ++layer) {
        const bool ordinary = withSheet.count(layer) > 0;
        const bool zv = ordinary && layer != 22 && layer != 23;
        CKvProjectInfo* info = nullptr;
        const auto own = built.find(layer);
        const V expected = !ordinary ? none : own != built.end() ? own->second : kPlaceholder;
        EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreatePropSheet(static_cast<E_Layer>(layer), info)), expected)
            << layer;
        CKvGuiPropertySheet* made = CKvGuiPropertySheet::S_CreateZVPropSheet(static_cast<E_Layer>(layer), info);
        if (auto* zvSheet = dynamic_cast<CZVGuiPropertySheet*>(made)) {
            EXPECT_EQ(zvSheet->GetDatasetFlag(), colourOnly.count(layer) == 0) << layer;
            EXPECT_EQ(zvSheet->GetLayer(), layer);
        }
        const V zvExpected = !zv ? none : zvOwn.count(layer) ? zvOwn.at(layer) : V{""};
        EXPECT_EQ(Tabs(made), zvExpected) << layer;
    }

    // the project's kind reaches the sheets
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreatePropSheet(L_WELLS, &gis)), (V{"Datasets", "Text Control"}));
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreatePropSheet(L_APDS, &gis)), (V{"Qualifier Sets", "Text Locations"}));
    CKvProjectInfo threeD;
    threeD.SetIs3D(true);
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreateZVPropSheet(L_TICK_MARKS, &threeD)),
              (V{"", "Z Tick Mark Specifications"}));
    CKvProjectInfo colourMap;
    colourMap.SetIsZVLeaseColorMap(true);
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreateZVPropSheet(L_WELLS, &colourMap)), V{});
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreateZVPropSheet(L_LEASE_BLOCKS, &colourMap)), V{"Qualifier Sets"});
    EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreateZVPropSheet(L_CONCESSIONS, &colourMap)), V{"Qualifier Sets"});
}

TEST(SheetFactory, TheLibraryInstallsItForTheLayersAndAPostDialogOpensWithThePlaceholder)
{
    kvui::TestApplication();
    ASSERT_TRUE(CKvLayerSheet::S_HasFactory());
    EXPECT_EQ(CKvLayerSheet::S_Create(L_SCOUT, nullptr, false), nullptr);
    EXPECT_EQ(CKvLayerSheet::S_Create(L_OWNERSHIP, nullptr, true), nullptr);
    std::unique_ptr<CKvLayerSheet> sheet(CKvLayerSheet::S_Create(L_PLANS, nullptr, false));
    ASSERT_NE(sheet, nullptr);

    CKvSettings store;
    store.SetVecString("POST_LIST", {"Post#1"});
    store.SetBoolean("Post#1\\ON_OFF", true);
    store.SetLayerID(L_PLANS);
    const std::set<std::string> before = sheettest::StoreLines(store);
    {
        CKvLayerPostDlg dialog(sheet.get(), &store, L_PLANS, nullptr, nullptr);
        dialog.show();
        EXPECT_EQ(sheet->GetWidget()->parentWidget(), &dialog);
        EXPECT_TRUE(sheet->GetWidget()->isVisible());
        EXPECT_EQ(sheet->GetPost(), "Post#1");
        dialog.SendCommand(CKvLayerPostDlg::IDC_OK);
    }
    EXPECT_EQ(sheettest::StoreLines(store), before);
}
