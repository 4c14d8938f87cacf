// The display map: pick ids, the primitives a whole map sends to a context
// (two passes in draw order, or one), layer switches, the installed context,
// items read back, deleted and updated, decoration offsets, bounds and view,
// templates, picking, and clearing.
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispOrder.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "dispmap_testutil.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

using disptest::TempInstall;
using maptest::CKvListRecordingContext;

namespace {

const E_Layer kAll = static_cast<E_Layer>(99);
const KVCulture kEvery = static_cast<KVCulture>(900);

class DisplayMap : public ::testing::Test
{
protected:
    void SetUp() override { map.SetUseWaitCursor(false); }

    void AddText(E_Layer layer, int post, int userSet, int culture, const std::string& label)
    {
        map.AddItem(maptest::Text(label, 0, 0), layer, post, userSet, static_cast<KVCulture>(culture), false);
    }
    // "layer:label" of every text drawn, in order.
    static std::string Drawn(const CKvRecordingContext& context)
    {
        std::string drawn;
        for (const T_KV_RECORDED& r : context.Of("text"))
            drawn += (drawn.empty() ? "" : " ") + std::to_string(r.layer) + ":" + r.label;
        return drawn;
    }

    TempInstall install;
    CKvDispMap map{nullptr};
};

// A pick context for tests: the lists "under the cursor" produce a hit when
// they are replayed.
class FakePick : public CKvListRecordingContext, public CKvDispPickContext
{
public:
    FakePick() : CKvListRecordingContext(CTX_PICK) { last = this; }
    ~FakePick() override { Free(); }

    void SetXpos(int x) override { this->x = x; }
    void SetYpos(int y) override { this->y = y; }
    void SetPickMode(EPickMode m) override { mode = m; }
    EPickMode GetPickMode() const override { return mode; }
    std::vector<CKvDispPickedItem*>& GetPickedItemList() override { return picked; }
    void V_Open() override { Free(); }
    void Redraw(unsigned list) override
    {
        replayed.insert(list);
        if (!under.count(list))
            return;
        for (CKvDispPickedItem* record : picked)
            if (record->GetPickID() == list)
                return;
        auto* record = new CKvDispPickedItem;
        record->SetPickID(list);
        picked.push_back(record);
    }
    void V_Close() override
    {
        // A hit on a list no culture list holds any more.
        auto* stale = new CKvDispPickedItem;
        stale->SetPickID(99999);
        picked.push_back(stale);
    }

    static FakePick* last;
    std::set<unsigned> under;
    std::set<unsigned> replayed;
    int x = 0, y = 0;
    EPickMode mode = PICK_TEMPLATE;

private:
    void Free()
    {
        for (CKvDispPickedItem* record : picked) {
            delete record->GetPickedItem();
            delete record;
        }
        picked.clear();
    }
    std::vector<CKvDispPickedItem*> picked;
};

FakePick* FakePick::last = nullptr;

} // namespace

TEST_F(DisplayMap, PickIdsStartAt10001AndRestartAfterClear)
{
    CKvDispMapClipper* clipper = new CKvDispMapClipper;
    std::vector<CKvDispPoint> square = {{0, 0, 0, true}, {0, 10, 0, true}, {10, 10, 0, true}, {10, 0, 0, true},
                                        {0, 0, 0, true}};
    clipper->CreateClipperByPassinBound(square);
    map.SetScissors(clipper);
    auto* first = maptest::Text("first", 1, 1);
    EXPECT_TRUE(map.AddItem(first, L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, true));
    EXPECT_FALSE(map.AddItem(maptest::Text("clipped", 50, 50), L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, true));
    map.AddItem(maptest::Text("third", 2, 2), L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, true);
    std::unique_ptr<CKvDisplayItem> read(map.GetItem(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, 10003));
    ASSERT_TRUE(read);
    EXPECT_EQ(static_cast<CKvDispText*>(read.get())->GetLabel(), "third");
    EXPECT_EQ(read->GetLayerID(), L_FIELDS);
    EXPECT_EQ(read->GetPost(), 0);
    EXPECT_EQ(read->GetUSet(), 0);
    EXPECT_EQ(read->GetCultureID(), C_CULT_FIELD_TEXT);
    EXPECT_EQ(map.GetItem(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, 10002), nullptr);

    EXPECT_TRUE(map.Clear(true));
    EXPECT_TRUE(map.GetLayerList().empty());
    auto* again = maptest::Text("again", 1, 1);
    map.AddItem(again, L_WELLS, 0, 0, C_CULT_WELLNUM_TEXT, false);
    EXPECT_EQ(again->GetPickID(), 10001u);
}

// Leases (a fill and a label culture), wells (drawn once, in the second
// pass, all cultures together), a drawing layer and tick marks (moved to
// the end of the draw order).
TEST_F(DisplayMap, WholeMapOnAPrintContextDrawsTwoPassesInDrawOrder)
{
    AddText(L_TICK_MARKS, 1, 0, 350, "tick");
    AddText(L_KV_DRAWING, 2, 3, 750, "drawing line");
    AddText(L_KV_DRAWING, 2, 3, 751, "drawing fill");
    AddText(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, "well number");
    AddText(L_WELLS, 1, 0, C_CULT_WELL_SURFACE, "well surface");
    AddText(L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, "lease number");
    AddText(L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, "lease fill");
    AddText(L_FIELDS, 0, 0, C_CULT_ALPHA_TEXT, "no pass"); // in no pass list of its layer
    CKvRecordingContext print(CKvDisplayContext::CTX_METAFILE);
    map.SetViewPort(0, 0, 100, 50, 0);
    map.SetContext(&print);
    map.Draw(kAll, 99, 99, kEvery, false);
    EXPECT_EQ(Drawn(print), "13:lease fill 91:drawing fill 13:lease number 25:well surface 25:well number "
                            "91:drawing line 31:tick");
    ASSERT_GE(print.records.size(), 3u);
    EXPECT_EQ(print.records[0].kind, "view");
    EXPECT_DOUBLE_EQ(print.records[0].points[1].GetX(), 100);
    EXPECT_EQ(print.records[1].kind, "open");
    EXPECT_EQ(print.records.back().kind, "close");

    // One layer alone, in both passes.
    CKvRecordingContext single(CKvDisplayContext::CTX_DXF);
    map.SetContext(&single);
    map.Draw(L_LEASES, 99, 99, kEvery, false);
    EXPECT_EQ(Drawn(single), "13:lease fill 13:lease number");
}

TEST_F(DisplayMap, WholeMapOnAFileContextDrawsOnePassWithEveryCulture)
{
    AddText(L_TICK_MARKS, 1, 0, 350, "tick");
    AddText(L_KV_DRAWING, 2, 3, 751, "drawing fill");
    AddText(L_KV_DRAWING, 2, 3, 750, "drawing line");
    AddText(L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, "lease number");
    AddText(L_LEASES, 0, 0, C_CULT_LEASE_CLR_FILL, "lease fill");
    AddText(static_cast<E_Layer>(42), 0, 0, 0, "not in the order");
    CKvRecordingContext file(CKvDisplayContext::CTX_OTHER);
    map.SetContext(&file);
    map.Draw(kAll, 99, 99, kEvery, false);
    EXPECT_EQ(Drawn(file), "13:lease fill 13:lease number 91:drawing line 91:drawing fill 31:tick");
    std::string tags;
    for (const T_KV_RECORDED& r : file.records)
        if (r.kind == "tag" && r.layer == L_KV_DRAWING)
            tags += std::to_string(r.tag) + ":" + std::to_string(r.value) + " ";
    EXPECT_EQ(tags, "1:91 5:1 2:2 6:1 3:3 4:750 4:751 ");
}

TEST_F(DisplayMap, LayerSwitchedOffIsNotDrawn)
{
    kvui::MessageCapture quiet;
    CKvSettingsManager settings(false);
    settings.LoadLayer(L_LEASES, (install.root / "no such file").string());
    settings.GetLayerSettings(L_LEASES)->SetBoolean("ON_OFF", false);
    map.SetSettingsMgr(&settings);
    AddText(L_LEASES, 0, 0, C_CULT_LEASE_NUM_TEXT, "lease number");
    AddText(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "field");
    EXPECT_FALSE(map.GetLayerOn(L_LEASES));
    EXPECT_TRUE(map.GetLayerOn(L_FIELDS)); // no settings of its own
    for (auto type : {CKvDisplayContext::CTX_METAFILE, CKvDisplayContext::CTX_OTHER}) {
        CKvRecordingContext context(type);
        map.SetContext(&context);
        map.Draw(kAll, 99, 99, kEvery, false);
        EXPECT_EQ(Drawn(context), "28:field") << type;
    }
}

TEST_F(DisplayMap, AddingWhileTheContextIsTaggedOutsideTheLayersDropsIt)
{
    CKvRecordingContext context;
    map.SetContext(&context);
    AddText(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "kept");
    EXPECT_EQ(map.GetContext(), &context);
    int outside = 99;
    context.WriteTagInfo(1, &outside);
    AddText(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "drops the context");
    EXPECT_EQ(map.GetContext(), nullptr);
    context.records.clear();
    map.Draw(kAll, 99, 99, kEvery, false);
    EXPECT_TRUE(context.records.empty());
}

TEST_F(DisplayMap, DeleteItemTakesMissingIdsFromTheItem)
{
    AddText(L_FIELDS, 4, 5, C_CULT_FIELD_TEXT, "a");
    AddText(L_FIELDS, 4, 5, C_CULT_FIELD_TEXT, "b");
    std::unique_ptr<CKvDisplayItem> a(map.GetItem(L_FIELDS, 4, 5, C_CULT_FIELD_TEXT, 10001));
    std::unique_ptr<CKvDisplayItem> b(map.GetItem(L_FIELDS, 4, 5, C_CULT_FIELD_TEXT, 10002));
    const E_Layer none = static_cast<E_Layer>(-1);
    const KVCulture noCulture = static_cast<KVCulture>(-1);
    EXPECT_TRUE(map.DeleteItem(a.get(), none, -1, -1, noCulture));
    EXPECT_FALSE(map.DeleteItem(b.get(), L_FIELDS, 4, 6, noCulture)); // no user set 6
    EXPECT_EQ(map.GetCultureCount(L_FIELDS, 4, 5, C_CULT_FIELD_TEXT), 1);
    CKvDispText unplaced;
    EXPECT_FALSE(map.DeleteItem(&unplaced, none, -1, -1, noCulture));
}

TEST_F(DisplayMap, UpdateFindsTheListOfAnUnplacedItem)
{
    AddText(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "before");
    std::unique_ptr<CKvDispText> edited(maptest::Text("after, and much longer than before", 5, 5));
    edited->SetPickID(10001);
    EXPECT_TRUE(map.UpdateItem(edited.get()));
    std::unique_ptr<CKvDisplayItem> read(map.GetItem(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, 10001));
    EXPECT_EQ(static_cast<CKvDispText*>(read.get())->GetLabel(), "after, and much longer than before");
    edited->SetPickID(12345);
    EXPECT_FALSE(map.UpdateItem(edited.get()));
}

TEST_F(DisplayMap, MovedDecorationsAddTheirPageDisplacementToTheFrameSettings)
{
    kvui::MessageCapture quiet;
    CKvSettingsManager settings(false);
    settings.LoadLayer(L_FINAL_BORDER, (install.root / "no such file").string());
    CKvSettings* border = settings.GetLayerSettings(L_FINAL_BORDER);
    map.SetSettingsMgr(&settings);
    CKvMapBounds bounds;
    bounds.SetXYBounded(true); // no rotation
    bounds.SetFeet(true);
    bounds.SetScale(2000);
    map.SetMapBoundPtr(&bounds);

    const struct
    {
        const char* id;
        bool symbol;
        const char* key; // below "Post#3\"
    } cases[] = {
        {"LEGEND_DETAIL3", false, "LEGEND_DETAIL\\PROSPECT_LEGEND\\"},
        {"LEGEND_DETAIL0", false, "LEGEND_DETAIL\\WELL_LEGEND\\"},
        {"NORTH_ARROW_DETAIL", false, "NORTH_ARROW_DETAIL\\"},
        {"GRAPH_FILE_DETAILlogo.bmp", true, "GRAPH_FILE_DETAIL\\logo.bmp\\"},
    };
    for (const auto& c : cases) {
        const std::string key = std::string("Post#3\\") + c.key;
        border->SetDouble(key + "XOFFSET", 1.0);
        border->Delete(key + "YOFFSET");
        CKvDisplayItem* item = nullptr;
        if (c.symbol) {
            item = new CKvDispSymbols(CKvDispPoint(100, 100, 0, true), 26);
        } else {
            auto* group = new CKvDispGroup;
            group->AddPrimitive(1, maptest::Text("legend", 0, 0));
            group->SetOrigin(CKvDispPoint(100, 100, 0, true));
            item = group;
        }
        item->SetID(c.id);
        map.AddItem(item, L_FINAL_BORDER, 3, 0, C_CULT_FB_LEGEND_TEXT, false);
        std::unique_ptr<CKvDisplayItem> moved(
            map.GetItem(L_FINAL_BORDER, 3, 0, C_CULT_FB_LEGEND_TEXT, item->GetPickID()));
        if (c.symbol)
            static_cast<CKvDispSymbols*>(moved.get())->SetCenter(CKvDispPoint(4100, -1900, 0, true));
        else
            static_cast<CKvDispGroup*>(moved.get())->SetOrigin(CKvDispPoint(4100, -1900, 0, true));
        ASSERT_TRUE(map.UpdateItem(moved.get())) << c.id;
        double x = 0, y = 0;
        EXPECT_TRUE(border->GetDouble(key + "XOFFSET", x)) << c.id;
        EXPECT_TRUE(border->GetDouble(key + "YOFFSET", y)) << c.id;
        EXPECT_DOUBLE_EQ(x, 3.0) << c.id; // 1 + 4000 / 2000
        EXPECT_DOUBLE_EQ(y, -1.0) << c.id;
    }
    // A group of another id records nothing.
    auto* plain = new CKvDispGroup;
    plain->SetID("LEGEND_DETAIL9");
    plain->AddPrimitive(1, maptest::Text("x", 0, 0));
    map.AddItem(plain, L_FINAL_BORDER, 3, 0, C_CULT_FB_LEGEND_TEXT, false);
    std::unique_ptr<CKvDisplayItem> moved(map.GetItem(L_FINAL_BORDER, 3, 0, C_CULT_FB_LEGEND_TEXT, plain->GetPickID()));
    static_cast<CKvDispGroup*>(moved.get())->SetOrigin(CKvDispPoint(5000, 5000, 0, true));
    EXPECT_TRUE(map.UpdateItem(moved.get()));
    double ignored = 0;
    EXPECT_FALSE(border->GetDouble("Post#3\\LEGEND_DETAIL9\\XOFFSET", ignored));
}

TEST_F(DisplayMap, BoundsWidenForTickLabelsAndAnswerTheFrameWhileItIsOn)
{
    CKvMapBounds bounds;
    bounds.SetXYBounded(true);
    bounds.SetScale(2000);
    map.SetMapBoundPtr(&bounds);
    map.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(10000, 5000, 0, true));
    const struct
    {
        bool feet;
        double room; // (0.2 + 0.2) page inches at 1:2000
    } cases[] = {{true, 800.0}, {false, 0.4 / (3.28083333 * 12.0) * 2000.0}};
    for (const auto& c : cases) {
        bounds.SetFeet(c.feet);
        CKvDispPoint lowerLeft, upperRight;
        EXPECT_TRUE(map.GetExtMapBound(lowerLeft, upperRight));
        EXPECT_NEAR(lowerLeft.GetX(), -c.room, 1e-9);
        EXPECT_NEAR(lowerLeft.GetY(), -c.room, 1e-9);
        EXPECT_NEAR(upperRight.GetX(), 10000 + c.room, 1e-9);
        EXPECT_NEAR(upperRight.GetY(), 5000 + c.room, 1e-9);
    }
    map.SetMapBoundTemp(CKvDispPoint(-5, -5, 0, true), CKvDispPoint(20000, 9000, 0, true));
    map.SetFinalBorderOn(true);
    CKvDispPoint lowerLeft, upperRight;
    map.GetExtMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetX(), -5);
    EXPECT_DOUBLE_EQ(upperRight.GetY(), 9000);
    map.GetMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 20000);
    map.SetFinalBorderOn(false);
    map.GetMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 10000);
}

TEST_F(DisplayMap, WindowPixelsMapOntoTheViewPort)
{
    map.SetViewPort(CKvDispPoint(100, 200, 0, true), CKvDispPoint(300, 600, 0, true));
    const RECT client{0, 0, 400, 200};
    const struct
    {
        int x, y;
        double mapX, mapY;
    } cases[] = {{0, 200, 100, 200}, {400, 0, 300, 600}, {200, 100, 200, 400}, {100, 150, 150, 300}};
    for (const auto& c : cases) {
        double x = 0, y = 0;
        map.ConvertXY(client, c.x, c.y, x, y, 0);
        EXPECT_DOUBLE_EQ(x, c.mapX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(y, c.mapY) << c.x << "," << c.y;
    }
}

TEST_F(DisplayMap, TemplatesSetTheViewAndTheBoundsAndAreDrawn)
{
    CKvRecordingContext context;
    map.SetContext(&context);
    std::vector<std::string> none;
    map.SetViewPort(1, 1, 2, 2, 0);
    map.LoadTemplates(none);
    CKvDispPoint lowerLeft, upperRight;
    map.GetViewPort(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetX(), 0);
    EXPECT_DOUBLE_EQ(upperRight.GetY(), 0);
    map.GetMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 0);

    // Scale 2 and origin (1000, 2000): view (-19000, -18000) to (31000, 19500).
    disptest::WriteAll(install.home / "template" / "block.jie",
                       "0\r\n2 1000 2000\r\n18\r\n1 1 c a 1500 2500 0 100 NAME\r\n22\r\n5 NORTH\r\n20\r\n");
    disptest::WriteAll(install.home / "template" / "other.jie", "0\r\n1 0 0\r\n20\r\n");
    CKvMapBounds bounds;
    bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    map.SetMapBoundPtr(&bounds);
    context.records.clear();
    EXPECT_TRUE(map.LoadTemplate("block"));
    map.GetMapBound(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetX(), -19000);
    EXPECT_DOUBLE_EQ(upperRight.GetY(), 19500);
    EXPECT_EQ(Drawn(context), "30:NORTH");

    std::vector<std::string> names = {"block", "missing", "other"};
    map.LoadTemplates(names);
    map.GetViewPort(lowerLeft, upperRight);
    EXPECT_DOUBLE_EQ(lowerLeft.GetX(), -40000); // other: -40000 / 1
    EXPECT_DOUBLE_EQ(lowerLeft.GetY(), -40000);
    EXPECT_DOUBLE_EQ(upperRight.GetX(), 60000);
    EXPECT_DOUBLE_EQ(upperRight.GetY(), 35000);
}

TEST_F(DisplayMap, ATemplateWhoseSwapFilesCannotBeWrittenIsDrawnFromMemoryAndSaidOnce)
{
    disptest::WriteAll(install.home / "template" / "block.jie",
                       "0\r\n2 1000 2000\r\n18\r\n1 1 c a 1500 2500 0 100 NAME\r\n22\r\n5 NORTH\r\n20\r\n");
    // the swap files' folder cannot be made: a file is in its way
    const std::filesystem::path inTheWay = install.UserWork() / "DispDefault";
    disptest::WriteAll(inTheWay.string(), "not a folder");
    CKvMapBounds bounds;
    bounds.SetTemplateType(TEMPLATE_OFFSHORE);
    map.SetMapBoundPtr(&bounds);
    CKvRecordingContext context;
    map.SetContext(&context);
    kvui::MessageCapture boxes;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        context.records.clear();
        map.Clear(true);
        EXPECT_TRUE(map.LoadTemplate("block"));
        EXPECT_EQ(Drawn(context), "30:NORTH");
        // its item read back, as a pick reads it (the read that met the
        // refusal took a pick id)
        std::unique_ptr<CKvDisplayItem> read;
        for (unsigned id = 10001; id <= 10002 && !read; ++id)
            read.reset(map.GetItem(L_TEMPLATE, 0, 0, C_CULT_TEMPLATE, id));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(static_cast<CKvDispText*>(read.get())->GetLabel(), "NORTH");
    }
    EXPECT_TRUE(map.IsTemplateInMemory());
    // once, with the file and the system's cause
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string text = boxes.Texts()[0];
    EXPECT_EQ(text.rfind("Can't Write File " + inTheWay.string(), 0), 0u) << text;
    EXPECT_NE(text.find(std::strerror(ENOTDIR)), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::is_regular_file(inTheWay));
}

TEST_F(DisplayMap, PickResolvesHitsToTheirListsAndAttachesCopies)
{
    const CKvDispMap::PickContextFactory installed = CKvDispMap::S_SetPickContextFactory(nullptr);
    {
        CKvDispMap bare(nullptr);
        bare.AddItem(maptest::Text("t", 0, 0), L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, false);
        EXPECT_TRUE(bare.Pick(1, 2).empty()); // no pick context can be made
    }
    CKvDispMap::S_SetPickContextFactory([]() -> CKvDisplayContext* { return new FakePick; });
    AddText(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, "well");                  // 10001
    AddText(static_cast<E_Layer>(42), 0, 0, 0, "outside the draw order"); // 10002
    AddText(L_LEASES, 2, 1, C_CULT_LEASE_NUM_TEXT, "lease");              // 10003
    map.SetPickMode(PICK_EDIT);
    map.Pick(0, 0); // makes the context
    ASSERT_NE(FakePick::last, nullptr);
    FakePick::last->under = {10002, 10003};
    std::vector<CKvDispPickedItem*>& picked = map.Pick(10, 20);
    EXPECT_EQ(FakePick::last->x, 10);
    EXPECT_EQ(FakePick::last->y, 20);
    EXPECT_EQ(FakePick::last->mode, PICK_EDIT);
    EXPECT_EQ(FakePick::last->replayed, std::set<unsigned>({10001, 10002, 10003}));
    ASSERT_EQ(picked.size(), 2u); // the stale hit is gone
    std::set<std::string> found;
    for (CKvDispPickedItem* record : picked) {
        ASSERT_NE(record->GetPickedItem(), nullptr);
        found.insert(std::to_string(record->GetLayer()) + "/" + std::to_string(record->GetPost()) + "/" +
                     std::to_string(record->GetUSet()) + "/" + std::to_string(record->GetCulture()) + " " +
                     static_cast<CKvDispText*>(record->GetPickedItem())->GetLabel());
    }
    EXPECT_EQ(found, std::set<std::string>({"42/0/0/0 outside the draw order", "13/2/1/145 lease"}));
    CKvDispMap::S_SetPickContextFactory(installed);
    FakePick::last = nullptr;
}

TEST_F(DisplayMap, ClearOfOneLayerOrOneUserSet)
{
    AddText(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "a");
    AddText(L_FIELDS, 0, 1, C_CULT_FIELD_TEXT, "b");
    AddText(L_WELLS, 0, 0, C_CULT_WELLNUM_TEXT, "c");
    EXPECT_TRUE(map.Clear(L_FIELDS, 0, 1));
    EXPECT_EQ(map.GetUSetList(L_FIELDS, 0), std::vector<int>({0}));
    EXPECT_FALSE(map.Clear(L_LEASES, 0, 0));
    EXPECT_TRUE(map.Clear(L_FIELDS));
    EXPECT_FALSE(map.Clear(L_FIELDS));
    EXPECT_EQ(map.GetLayerList(), std::vector<int>({L_WELLS}));
    std::vector<int> posts;
    EXPECT_FALSE(map.GetPostList(L_FIELDS, posts));
    EXPECT_TRUE(map.GetPostList(L_WELLS, posts));
    EXPECT_TRUE(map.SetLayerVisibility(L_WELLS, false));
    EXPECT_FALSE(map.SetLayerVisibility(L_FIELDS, false));
    CKvRecordingContext context(CKvDisplayContext::CTX_OTHER);
    map.SetContext(&context);
    map.Draw(kAll, 99, 99, kEvery, false);
    EXPECT_TRUE(context.Of("text").empty());
}

// A build kept from BeginKeep to EndKeep: the whole map cleared and drawn
// anew, or user sets replaced and added while others stay, each ended
// with the build's map kept or with the map before it put back.
TEST_F(DisplayMap, AKeptMapComesBackWholeWhenItsBuildFailsAndGoesWhenItCompletes)
{
    struct Case
    {
        const char* what;
        bool wholeClear; // a new map (Clear(true)), else a rebuild of one user set
        bool nested;     // an inner keep ends too, with the build's result
        bool completed;
        std::string drawn; // the texts drawn after EndKeep, in draw order
    };
    const Case cases[] = {
        {"a new map that fails", true, false, false, "28:field a 28:field b 25:well"},
        {"a new map that completes", true, false, true, "13:lease 28:new field"},
        {"a rebuild that fails", false, false, false, "28:field a 28:field b 25:well"},
        {"a rebuild that fails inside a build that completes", false, true, false,
         "28:field a 28:field b 25:well"},
        {"a rebuild that completes", false, true, true, "28:new field 28:field b 28:added 25:well"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKvDispMap built{nullptr};
        built.SetUseWaitCursor(false);
        maptest::CKvListRecordingContext lists;
        built.SetContext(&lists);
        auto add = [&built](E_Layer layer, int post, int uset, int culture, const std::string& label) {
            auto* text = maptest::Text(label, 1, 1);
            built.AddItem(text, layer, post, uset, static_cast<KVCulture>(culture), false);
            return text->GetPickID();
        };
        const unsigned fieldA = add(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "field a");
        add(L_FIELDS, 0, 1, C_CULT_FIELD_TEXT, "field b");
        const unsigned well = add(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, "well");
        built.SetOffsetPoint("LABEL 1", CKvDispPoint(3, 4, 0, true));
        built.SetOffsetPoint("LABEL 2", CKvDispPoint(5, 6, 0, true));
        built.SetMapBound(CKvDispPoint(0, 0, 0, true), CKvDispPoint(100, 50, 0, true));
        built.SetViewPort(CKvDispPoint(-10, -5, 0, true), CKvDispPoint(110, 55, 0, true));
        built.Draw(kAll, 99, 99, kEvery, false);
        const std::vector<std::string> offsets = {"LABEL 1", "LABEL 2"};

        built.BeginKeep();
        if (c.nested)
            built.BeginKeep();
        lists.records.clear();
        if (c.wholeClear) {
            built.Clear(true);
            add(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "new field"); // the swap file of "field a"'s name
            add(L_LEASES, 0, 0, C_CULT_LEASE_OPNAME_TEXT, "lease");
            built.SetMapBound(CKvDispPoint(7, 7, 0, true), CKvDispPoint(9, 9, 0, true));
        } else {
            built.GetDispLayer(L_FIELDS)->Delete(0, 0, 900);
            add(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, "new field");
            add(L_FIELDS, 0, 5, C_CULT_FIELD_TEXT, "added");
        }
        // the lists of what was taken off are dropped at once
        const std::vector<int> dropped = lists.Values("deletelist");
        EXPECT_EQ(std::count(dropped.begin(), dropped.end(), static_cast<int>(fieldA)), 1);
        if (c.nested)
            built.EndKeep(c.completed);
        built.EndKeep(c.completed || c.nested);
        EXPECT_FALSE(built.IsKeeping());

        lists.records.clear();
        built.Draw(kAll, 99, 99, kEvery, false);
        EXPECT_EQ(Drawn(lists), c.drawn);
        if (c.completed)
            continue;
        // the items come back with their pick ids, read from their own files
        std::unique_ptr<CKvDisplayItem> a(built.GetItem(L_FIELDS, 0, 0, C_CULT_FIELD_TEXT, fieldA));
        ASSERT_TRUE(a);
        EXPECT_EQ(static_cast<CKvDispText*>(a.get())->GetLabel(), "field a");
        std::unique_ptr<CKvDisplayItem> w(built.GetItem(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, well));
        ASSERT_TRUE(w);
        EXPECT_EQ(built.GetUSetList(L_FIELDS, 0), std::vector<int>({0, 1}));
        EXPECT_EQ(built.GetLayerList(), std::vector<int>({L_WELLS, L_FIELDS}));
        for (const std::string& id : offsets)
            EXPECT_TRUE(built.IsOffsetIDExisted(id)) << id;
        CKvDispPoint lowerLeft, upperRight;
        built.GetMapBound(lowerLeft, upperRight);
        EXPECT_EQ(upperRight.GetX(), 100);
        built.GetViewPort(lowerLeft, upperRight);
        EXPECT_EQ(lowerLeft.GetX(), -10);
        // the pick ids go on from where the map had them
        EXPECT_EQ(add(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, "later"), well + 1);
    }
}

// The external symbols of a map go with a clear while it is kept, and come
// back with the map.
TEST_F(DisplayMap, AKeptMapKeepsItsExternalSymbols)
{
    auto* members = new KvDispItemList{maptest::Line({{0, 0}, {1, 1}})};
    CKvDispSymbols::S_AddExternalSymbols(members, CKvDispSymbols::FIRST_EXTERNAL + 1);
    map.BeginKeep();
    map.Clear(true);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(CKvDispSymbols::FIRST_EXTERNAL + 1), nullptr);
    CKvDispSymbols::S_AddExternalSymbols(new KvDispItemList{maptest::Line({{0, 0}, {2, 2}})},
                                         CKvDispSymbols::FIRST_EXTERNAL + 2);
    map.EndKeep(false);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(CKvDispSymbols::FIRST_EXTERNAL + 1), members);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(CKvDispSymbols::FIRST_EXTERNAL + 2), nullptr);

    map.BeginKeep();
    map.Clear(true);
    map.EndKeep(true);
    EXPECT_EQ(CKvDispSymbols::S_GetItemList(CKvDispSymbols::FIRST_EXTERNAL + 1), nullptr);
}
