// The 2-D map module's rules without a window: the block box for the
// number boxes, full-map and express builds; the file a Save As writes; the
// splitter's columns; the edit commands' modes; the tree's groups.
#include "ZVMapDoc.h"
#include "ZVMapFrame.h"
#include "ZVMapViews.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ZVMapBoxCase
{
    const char* name;
    int width, height;
    bool fullMap, express;
    int clientWidth, clientHeight;
    double minX, maxX, minY, maxY; // worked by hand for a 4800 x 4800 block at (10000, 20000)
};

const ZVMapBoxCase kZVMapBoxCases[] = {
    {"three by three", 3, 3, false, false, 800, 600, 5200, 19600, 15200, 29600},
    {"one by one is the block", 1, 1, false, false, 800, 600, 10000, 14800, 20000, 24800},
    {"five wide, one high", 5, 1, false, false, 800, 600, 400, 24400, 20000, 24800},
    {"express adds a tenth on every side", 1, 1, false, true, 800, 600, 9520, 15280, 19520, 25280},
    {"express on three by three", 3, 3, false, true, 800, 600, 4720, 20080, 14720, 30080},
    // 1.1 blocks high (240 above and below), as wide as an 800 x 400 view asks.
    {"full map, height one", 3, 1, true, false, 800, 400, 7120, 17680, 19760, 25040},
    // Height 3: 3.3 blocks high; the width box does not count.
    {"full map, height three", 1, 3, true, false, 400, 400, 4480, 20320, 14480, 30320},
    // A view without height keeps the block's width.
    {"full map, zero view height", 3, 1, true, false, 800, 0, 10000, 14800, 19760, 25040},
};

TEST(ZVMapBlockBox, WidensTheBlockAsTheBoxesAndModesSay)
{
    for (const ZVMapBoxCase& c : kZVMapBoxCases) {
        CMinMax2Dd_t box;
        box.m_dMinX = 10000;
        box.m_dMaxX = 14800;
        box.m_dMinY = 20000;
        box.m_dMaxY = 24800;
        CZVMapDoc::S_WidenBlockBox(box, c.width, c.height, c.fullMap, c.express, c.clientWidth, c.clientHeight);
        EXPECT_NEAR(box.m_dMinX, c.minX, 1e-6) << c.name;
        EXPECT_NEAR(box.m_dMaxX, c.maxX, 1e-6) << c.name;
        EXPECT_NEAR(box.m_dMinY, c.minY, 1e-6) << c.name;
        EXPECT_NEAR(box.m_dMaxY, c.maxY, 1e-6) << c.name;
    }
}

TEST(ZVMapBlockBox, ThreeByThreeOfA4800BlockIs14400Square)
{
    CMinMax2Dd_t box;
    box.m_dMaxX = 4800;
    box.m_dMaxY = 4800;
    CZVMapDoc::S_WidenBlockBox(box, 3, 3, false, false, 640, 480);
    EXPECT_DOUBLE_EQ(box.m_dMaxX - box.m_dMinX, 14400);
    EXPECT_DOUBLE_EQ(box.m_dMaxY - box.m_dMinY, 14400);
    EXPECT_DOUBLE_EQ((box.m_dMinX + box.m_dMaxX) / 2, 2400);
    EXPECT_DOUBLE_EQ((box.m_dMinY + box.m_dMaxY) / 2, 2400);
}

struct ZVMapSaveCase
{
    const char* typed;
    int filter;
    const char* folder;
    const char* name;
    int written; // the format written: 1 cgm, 2 emf, 3 dxf
    bool blanks;
};

const ZVMapSaveCase kZVMapSaveCases[] = {
    {"/maps/out/VR18s.cgm", 3, "/maps/out/", "VR18s.cgm", 1, false}, // the typed extension wins
    {"/maps/out/block.cgm", 2, "/maps/out/", "block.cgm", 1, false},
    {"/maps/out/block.EMF", 1, "/maps/out/", "block.emf", 2, false}, // any case, written in small letters
    {"/maps/out/my map.Dxf", 1, "/maps/out/", "my_map.dxf", 3, true},
    {"/maps/out/block", 2, "/maps/out/", "block.emf", 2, false},
    {"/maps/out/block.emf", 2, "/maps/out/", "block.emf", 2, false},
    {"/maps/out/new map.cgm", 1, "/maps/out/", "new map.cgm", 1, false},
    {"/maps/my  map.x.y", 3, "/maps/", "my__map.x.dxf", 3, true}, // an unknown extension gives way
    {"/maps/out/cgm", 3, "/maps/out/", "cgm.dxf", 3, false},       // a name is no extension
    {"C:\\maps\\EI20.dxf", 3, "C:\\maps\\", "EI20.dxf", 3, false},
    {"plain", 1, "", "plain.cgm", 1, false},
};

TEST(ZVMapSaveAs, TheTypedOrElseTheChosenExtensionGivesTheFormatAndDxfNamesLoseTheirBlanks)
{
    for (const ZVMapSaveCase& c : kZVMapSaveCases) {
        const CZVMapDoc::SaveTarget target = CZVMapDoc::S_SaveAsTarget(c.typed, c.filter);
        EXPECT_EQ(target.folder, c.folder) << c.typed;
        EXPECT_EQ(target.name, c.name) << c.typed;
        EXPECT_EQ(target.filter, c.written) << c.typed;
        EXPECT_EQ(target.blanksReplaced, c.blanks) << c.typed;
    }
}

TEST(ZVMapSplitter, TheTreeTakesFifteenAndTheMapEightyFivePercentWithAMinimumOf50)
{
    const struct
    {
        int width, tree, map;
    } cases[] = {{1000, 150, 850}, {1001, 150, 850}, {200, 50, 170}, {40, 50, 50}, {0, 50, 50}};
    for (const auto& c : cases) {
        const auto [tree, map] = CZVMapFrame::S_ColumnWidths(c.width);
        EXPECT_EQ(tree, c.tree) << c.width;
        EXPECT_EQ(map, c.map) << c.width;
    }
}

TEST(ZVMapEditModes, EachEditCommandHasItsEditorMode)
{
    const std::pair<int, int> modes[] = {
        {32961, 6},  {32963, 10}, {32964, 13}, {32965, 14}, {32966, 11}, {32967, 12}, {32968, 19},
        {32969, 20}, {32970, 24}, {32971, 7},  {33002, 25}, {33003, 28}, {33004, 29}, {33005, 30},
    };
    for (const auto& [id, mode] : modes)
        EXPECT_EQ(CZVMapView::S_EditMode(id), mode) << id;
    for (int id : {32962, 32972, 33001, 32960, 33006})
        EXPECT_EQ(CZVMapView::S_EditMode(id), -1) << id;
}

TEST(ZVMapTree, FieldLayersNeedFieldDataAndOtherGroupsHaveNone)
{
    const std::vector<const char*> offshore = CZVTreeView::S_GroupLayers("Offshore Layers", false);
    ASSERT_EQ(offshore.size(), 13u);
    EXPECT_STREQ(offshore.front(), "Wells");
    EXPECT_STREQ(offshore.back(), "Custom");
    EXPECT_TRUE(CZVTreeView::S_GroupLayers("Field Layers", false).empty());
    EXPECT_EQ(CZVTreeView::S_GroupLayers("Field Layers", true).size(), 4u);
    EXPECT_TRUE(CZVTreeView::S_GroupLayers("Other Layers", true).empty());

    const std::vector<const char*> plain = CZVTreeView::S_AppliedLayers(false);
    const std::vector<const char*> fields = CZVTreeView::S_AppliedLayers(true);
    EXPECT_EQ(plain.size(), 22u);
    EXPECT_EQ(fields.size(), 26u);
    for (const char* skipped : {"Prospects", "Lease Term Data", "Units", "Planning Area"})
        for (const char* layer : fields)
            EXPECT_STRNE(layer, skipped);
}

} // namespace
