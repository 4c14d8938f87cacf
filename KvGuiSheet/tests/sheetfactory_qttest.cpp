// The layer sheet factories: every layer number to the tab titles of its
// sheet, ordinary and ZV (a table against the layers that have sheets);
// the factory the library installs for the layer framework, and a layer's
// post dialog that opens with the placeholder sheet and hands back nothing.
#include "KvGuiPropertySheet.h"

#include "KvLayerPostDlg.h"
#include "KvLayerSheet.h"
#include "KvSettings.h"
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
    // the layers with an ordinary sheet; the ZV factory has all but 22 and 23
    const std::set<int> withSheet = {2,  3,  4,  5,  6,  7,  8,  10, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                     25, 26, 28, 31, 54, 55, 56, 57, 66, 67, 68, 70, 71, 72, 91, 92, 93, 94};
    // the sheets built so far; the others are the placeholder
    const std::vector<std::string> twoPages = {"Qualifier Sets", "Text Options"};
    const std::map<int, std::vector<std::string>> built = {
        {3, {"Qualifier Sets", "Text Options", "Annotation Options"}},
        {8, twoPages},
        {13, {"Qualifier Sets", "Text Locations", "Boundary Options", "Text Options", "Report Format"}},
        {22, {"Qualifier Sets"}},
        {23, {"Qualifier Sets"}},
        {28, twoPages},
        {70, twoPages},
        {71, twoPages},
        {72, twoPages},
    };
    for (int layer = 0; layer <= 101; ++layer) {
        const bool ordinary = withSheet.count(layer) > 0;
        const bool zv = ordinary && layer != 22 && layer != 23;
        CKvProjectInfo* info = nullptr;
        const auto own = built.find(layer);
        EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreatePropSheet(static_cast<E_Layer>(layer), info)),
                  own != built.end() ? own->second
                  : ordinary         ? kPlaceholder
                                     : std::vector<std::string>{"(none)"})
            << layer;
        EXPECT_EQ(Tabs(CKvGuiPropertySheet::S_CreateZVPropSheet(static_cast<E_Layer>(layer), info)),
                  zv ? kPlaceholder : std::vector<std::string>{"(none)"})
            << layer;
    }
}

TEST(SheetFactory, TheLibraryInstallsItForTheLayersAndAPostDialogOpensWithThePlaceholder)
{
    kvui::TestApplication();
    ASSERT_TRUE(CKvLayerSheet::S_HasFactory());
    EXPECT_EQ(CKvLayerSheet::S_Create(L_SCOUT, nullptr, false), nullptr);
    EXPECT_EQ(CKvLayerSheet::S_Create(L_OWNERSHIP, nullptr, true), nullptr);
    std::unique_ptr<CKvLayerSheet> sheet(CKvLayerSheet::S_Create(L_WELLS, nullptr, false));
    ASSERT_NE(sheet, nullptr);

    CKvSettings store;
    store.SetVecString("POST_LIST", {"Post#1"});
    store.SetBoolean("Post#1\\ON_OFF", true);
    store.SetLayerID(L_WELLS);
    const std::set<std::string> before = sheettest::StoreLines(store);
    {
        CKvLayerPostDlg dialog(sheet.get(), &store, L_WELLS, nullptr, nullptr);
        dialog.show();
        EXPECT_EQ(sheet->GetWidget()->parentWidget(), &dialog);
        EXPECT_TRUE(sheet->GetWidget()->isVisible());
        EXPECT_EQ(sheet->GetPost(), "Post#1");
        dialog.SendCommand(CKvLayerPostDlg::IDC_OK);
    }
    EXPECT_EQ(sheettest::StoreLines(store), before);
}
