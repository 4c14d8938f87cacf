// Culture lists: the swap file (name, records in add order, appends after a
// draw, records that grow, files of two maps), reading every item kind back,
// the offset index's walk order, the secondary index, attribute rewrites,
// deletion, and damaged or unwritable swap files.
#include "KvDispArc.h"
#include "KvDispCult.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispSwapFolder_p.h"
#include "KvUvException.h"
#include "dispmap_testutil.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

using disptest::ReadAll;
using disptest::TempInstall;
using maptest::CKvListRecordingContext;
using maptest::FromHex;

namespace fs = std::filesystem;

namespace {

class CultureList : public ::testing::Test
{
protected:
    // A list of its own; items get the pick ids given.
    CKvDispCult& List(E_Layer layer = L_FIELDS, KVCulture culture = C_CULT_ALPHA_TEXT)
    {
        lists.push_back(std::make_unique<CKvDispCult>(layer, 1, 0, culture));
        return *lists.back();
    }
    static CKvDisplayItem* WithId(CKvDisplayItem* item, unsigned pickId)
    {
        item->SetPickID(pickId);
        return item;
    }
    static std::vector<std::string> DrawnLabels(CKvDispCult& list)
    {
        CKvRecordingContext context;
        list.Draw(&context, false);
        std::vector<std::string> labels;
        for (const T_KV_RECORDED& r : context.Of("text"))
            labels.push_back(r.label);
        return labels;
    }

    TempInstall install;
    std::vector<std::unique_ptr<CKvDispCult>> lists;
};

// A circle record: kind 5, the base record, centre (x, y, 0, down), radius.
std::string CircleRecord(const char* id, const char* pickId, const char* x, const char* radius)
{
    return FromHex(std::string("05 00 00 00") +  // kind
               "00 00 00 01 08" +            // fill, inactive, smooth, visible, colour 8
               "00 00 00 00 00 00 00 00" +   // degree
               "00 00 00 00 00 00" +         // width, type, fill style
               "01 00 00 00" + id +          // id
               pickId +                      // pick id
               "00 00 00 00 00 00 F0 3F" +   // brightness 1.0
               x +                           // centre x
               "00 00 00 00 00 00 00 00" +   // centre y
               "00 00 00 00 00 00 00 00 01" + // centre z, pen down
               radius);
}

} // namespace

TEST_F(CultureList, SwapFileIsNamedAfterLayerPostUserSetAndCulture)
{
    CKvDispCult& list = *lists.emplace_back(std::make_unique<CKvDispCult>(L_WELLS, 1, 0, C_CULT_WELL_SURFACE));
    const fs::path file = list.GetFileName();
    EXPECT_EQ(file.filename(), "WE_1_0_221");
    // Below its own folder in <work>\<user>\DispDefault.
    EXPECT_EQ(file.parent_path().parent_path(), install.UserWork() / "DispDefault");
}

TEST_F(CultureList, RecordsFollowOneAnotherInAddOrderWithoutHeader)
{
    CKvDispCult& list = List();
    CKvDisplayItem* circles[] = {maptest::Circle(2.0, 0.0, 1.5), maptest::Circle(-2.0, 0.0, 3.0)};
    for (CKvDisplayItem* circle : circles)
        circle->SetID("A");
    list.AddItem(WithId(circles[0], 0x2711), nullptr, false);
    list.AddItem(WithId(circles[1], 0x2712), nullptr, false);
    list.CloseFiles();
    const std::string expected =
        CircleRecord("41", "11 27 00 00", "00 00 00 00 00 00 00 40", "00 00 00 00 00 00 F8 3F") +
        CircleRecord("41", "12 27 00 00", "00 00 00 00 00 00 00 C0", "00 00 00 00 00 00 08 40");
    EXPECT_EQ(ReadAll(list.GetFileName()), expected);
}

TEST_F(CultureList, ItemsAddedAfterADrawFollowTheEarlierRecords)
{
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("one", 1, 1), 10001), nullptr, false);
    EXPECT_EQ(DrawnLabels(list), std::vector<std::string>({"one"}));
    const std::string before = ReadAll(list.GetFileName());
    list.AddItem(WithId(maptest::Text("two", 2, 2), 10002), nullptr, false);
    list.CloseFiles();
    const std::string after = ReadAll(list.GetFileName());
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(after.substr(0, before.size()), before);
    std::unique_ptr<CKvDisplayItem> first(list.GetItem(10001));
    std::unique_ptr<CKvDisplayItem> second(list.GetItem(10002));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(static_cast<CKvDispText*>(first.get())->GetLabel(), "one");
    EXPECT_EQ(static_cast<CKvDispText*>(second.get())->GetLabel(), "two");
    EXPECT_EQ(second->GetCultureID(), C_CULT_ALPHA_TEXT);
}

TEST_F(CultureList, TwoMapsKeepSeparateFilesUnderOneFolderName)
{
    CKvDispMap first(nullptr);
    CKvDispMap second(nullptr);
    first.AddItem(maptest::Text("first map", 0, 0), L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, false);
    first.Draw(L_WELLS, 99, 99, static_cast<KVCulture>(900), false); // no context: nothing happens
    second.AddItem(maptest::Text("second map", 0, 0), L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, false);
    std::unique_ptr<CKvDisplayItem> a(first.GetItem(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, 10001));
    std::unique_ptr<CKvDisplayItem> b(second.GetItem(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT, 10001));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(static_cast<CKvDispText*>(a.get())->GetLabel(), "first map");
    EXPECT_EQ(static_cast<CKvDispText*>(b.get())->GetLabel(), "second map");
}

TEST_F(CultureList, MapRemovesItsSwapFolderWhenDestroyed)
{
    const fs::path folder = install.UserWork() / "DispDefault";
    {
        CKvDispMap map(nullptr);
        map.AddItem(maptest::Text("x", 0, 0), L_FIELDS, 0, 0, C_CULT_ALPHA_TEXT, false);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
}

// A swap folder the system will not remove is logged with its cause (the
// sweep of a later session takes it).
TEST_F(CultureList, ASwapFolderThatCannotBeRemovedIsLogged)
{
    disptest::LogCapture log;
    std::string path;
    {
        CKvDispMap map(nullptr);
        map.AddItem(maptest::Text("x", 0, 0), L_FIELDS, 0, 0, C_CULT_ALPHA_TEXT, false);
        path = map.GetSwapFolder()->Path();
        kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 1, EACCES);
    }
    const auto failed = kvfs::fault::Failed();
    kvfs::fault::Off();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(fs::exists(path));
    const std::string said = "The swap folder " + path + " could not be removed: " + std::strerror(EACCES);
    size_t found = 0;
    for (const std::string& line : log.Lines())
        found += line.find(said) != std::string::npos;
    EXPECT_EQ(found, 1u);
    fs::remove_all(path);
}

// Each build's lists get a folder of their own; the folder of the build
// before the last is written over, its longer files cut where the new lists
// end, and every folder goes with the map.
TEST_F(CultureList, ABuildWritesOverTheFolderOfTheBuildBeforeTheLast)
{
    const fs::path folder = install.UserWork() / "DispDefault";
    const auto folders = [&] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
    {
        CKvDispMap map(nullptr);
        unsigned int pickId = 0;
        const auto add = [&](const std::string& label) {
            CKvDisplayItem* item = maptest::Text(label, 0, 0);
            ASSERT_TRUE(map.AddItem(item, L_FIELDS, 0, 0, C_CULT_ALPHA_TEXT, false));
            pickId = item->GetPickID();
        };
        const auto build = [&](const std::string& label, bool keep) {
            const unsigned int before = pickId;
            map.BeginKeep();
            map.Clear(true);
            add(label);
            map.EndKeep(keep);
            if (!keep)
                pickId = before;
        };
        const auto shown = [&] {
            std::unique_ptr<CKvDisplayItem> item(map.GetItem(L_FIELDS, 0, 0, C_CULT_ALPHA_TEXT, pickId));
            return item ? static_cast<CKvDispText*>(item.get())->GetLabel() : std::string("(none)");
        };
        add(std::string(300, 'A'));
        const fs::path first = map.GetSwapFolder()->Path();
        build("second", true);
        EXPECT_EQ(folders(), 2); // the second build's and the first's, kept
        build("third", true);
        EXPECT_EQ(map.GetSwapFolder()->Path(), first.string());
        EXPECT_EQ(shown(), "third");
        EXPECT_EQ(folders(), 2);
        build("failed", false);
        EXPECT_EQ(shown(), "third");
        build("fifth", true);
        EXPECT_EQ(shown(), "fifth");
        EXPECT_EQ(folders(), 2);
        for (const auto& entry : fs::directory_iterator(map.GetSwapFolder()->Path()))
            EXPECT_LT(fs::file_size(entry.path()), 200u) << entry.path() << " kept the first build's record";
    }
    EXPECT_EQ(folders(), 0);
}

TEST_F(CultureList, AGrownRecordMovesToTheEndAndSparesItsNeighbour)
{
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("short", 1, 1), 10001), nullptr, false);
    list.AddItem(WithId(maptest::Text("next", 2, 2), 10002), nullptr, false);
    list.FreeItems();
    list.CloseFiles();
    const auto size = fs::file_size(list.GetFileName());

    std::unique_ptr<CKvDispText> edited(maptest::Text(std::string(200, 'L'), 1, 1));
    edited->SetPickID(10001);
    ASSERT_TRUE(list.OpenAndUpdateItem(edited.get()));
    EXPECT_GT(fs::file_size(list.GetFileName()), size + 190);

    std::unique_ptr<CKvDisplayItem> grown(list.GetItem(10001));
    std::unique_ptr<CKvDisplayItem> neighbour(list.GetItem(10002));
    ASSERT_TRUE(grown && neighbour);
    EXPECT_EQ(static_cast<CKvDispText*>(grown.get())->GetLabel(), std::string(200, 'L'));
    EXPECT_EQ(static_cast<CKvDispText*>(neighbour.get())->GetLabel(), "next");
    EXPECT_EQ(list.GetCultureCount(), 2);
}

TEST_F(CultureList, ARecordOfTheSameSizeIsRewrittenInPlace)
{
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("abc", 1, 1), 10001), nullptr, false);
    list.CloseFiles();
    const auto size = fs::file_size(list.GetFileName());
    std::unique_ptr<CKvDispText> edited(maptest::Text("xyz", 5, 6));
    edited->SetPickID(10001);
    ASSERT_TRUE(list.OpenAndUpdateItem(edited.get()));
    EXPECT_EQ(fs::file_size(list.GetFileName()), size);
    std::unique_ptr<CKvDisplayItem> read(list.GetItem(10001));
    EXPECT_EQ(static_cast<CKvDispText*>(read.get())->GetLabel(), "xyz");
    EXPECT_DOUBLE_EQ(static_cast<CKvDispText*>(read.get())->GetPoint().GetX(), 5.0);

    edited->SetPickID(777); // not in the list
    EXPECT_FALSE(list.OpenAndUpdateItem(edited.get()));
}

TEST_F(CultureList, EveryKindComesBackFromTheSwapFile)
{
    CKvDispCult& list = List();
    auto* polygon = maptest::Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 0}});
    polygon->SetSpecialPolygonFlag(true);
    polygon->SetMaxDepth(120.5);
    auto* symbol = new CKvDispSymbols(CKvDispPoint(7, 8, 0, true), 26);
    symbol->SetScale(2.5);
    auto* group = new CKvDispGroup;
    group->AddPrimitive(5, maptest::Text("in group", 1, 2));
    group->AddPrimitive(6, maptest::Line({{0, 0}, {1, 1}}));
    auto* arc = new CKvDispArc(CKvDispPoint(3, 4, 0, true), 9.0, 30.0f, 120.0f);
    CKvDisplayItem* items[] = {maptest::Text("label", 10, 20), maptest::Line({{0, 0}, {5, 5}, {9, 1}}, 6),
                               polygon, symbol, maptest::Circle(1, 2, 3), group, arc};
    unsigned pickId = 10001;
    for (CKvDisplayItem* item : items)
        list.AddItem(WithId(item, pickId++), nullptr, false);
    list.FreeItems();

    auto read = [&](unsigned id) { return std::unique_ptr<CKvDisplayItem>(list.GetItem(id)); };
    auto text = read(10001);
    ASSERT_EQ(text->GetDispType(), KV_DISP_TEXT);
    EXPECT_EQ(static_cast<CKvDispText*>(text.get())->GetLabel(), "label");
    auto line = read(10002);
    ASSERT_EQ(line->GetDispType(), KV_DISP_POLYLINE);
    EXPECT_EQ(static_cast<CKvDispPolyLine*>(line.get())->GetSize(), 3);
    EXPECT_EQ(line->GetColor(), 6);
    auto shape = read(10003);
    ASSERT_EQ(shape->GetDispType(), KV_DISP_POLYGON);
    EXPECT_TRUE(static_cast<CKvDispPolygon*>(shape.get())->GetSpecialPolygonFlag());
    EXPECT_DOUBLE_EQ(static_cast<CKvDispPolygon*>(shape.get())->GetMaxDepth(), 120.5);
    EXPECT_TRUE(shape->GetFill());
    auto mark = read(10004);
    ASSERT_EQ(mark->GetDispType(), KV_DISP_SYMBOL);
    EXPECT_EQ(static_cast<CKvDispSymbols*>(mark.get())->GetSymbolNum(), 26);
    EXPECT_DOUBLE_EQ(static_cast<CKvDispSymbols*>(mark.get())->GetScale(), 2.5);
    auto circle = read(10005);
    ASSERT_EQ(circle->GetDispType(), KV_DISP_CIRCLE);
    EXPECT_DOUBLE_EQ(static_cast<CKvDispCircle*>(circle.get())->GetRadius(), 3.0);
    auto members = read(10006);
    ASSERT_EQ(members->GetDispType(), KV_DISP_GROUP);
    auto* woken = static_cast<CKvDispGroup*>(members.get());
    ASSERT_EQ(woken->GetGroupMap().size(), 2u);
    EXPECT_EQ(static_cast<CKvDispText*>(woken->GetGroupItem(5))->GetLabel(), "in group");
    auto bend = read(10007);
    ASSERT_EQ(bend->GetDispType(), KV_DISP_ARC);
    EXPECT_FLOAT_EQ(static_cast<CKvDispArc*>(bend.get())->GetEndAngle(), 120.0f);
    for (unsigned id = 10001; id <= 10007; ++id)
        EXPECT_EQ(read(id)->GetPickID(), id);
}

TEST_F(CultureList, WalkVisitsBucketsInOrderAndEachChainNewestFirst)
{
    CKvDispCult& list = List();
    // Buckets (id / 16) % 17: 1 and 2 -> 0; 17, 16 and 300 -> 1.
    for (unsigned id : {1u, 2u, 17u, 16u, 300u})
        list.AddItem(WithId(maptest::Text(std::to_string(id), 0, 0), id), nullptr, false);
    EXPECT_EQ(DrawnLabels(list), std::vector<std::string>({"2", "1", "300", "16", "17"}));
    // A pick id added again keeps its place in the walk.
    list.AddItem(WithId(maptest::Text("1 again", 0, 0), 1), nullptr, false);
    EXPECT_EQ(DrawnLabels(list), std::vector<std::string>({"2", "1 again", "300", "16", "17"}));
}

TEST_F(CultureList, DeletedItemIsNeitherDrawnNorFoundButItsRecordStays)
{
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("keep", 0, 0), 10001), nullptr, false);
    list.AddItem(WithId(maptest::Text("drop", 0, 0), 10002), nullptr, false);
    list.CloseFiles();
    const auto size = fs::file_size(list.GetFileName());
    std::unique_ptr<CKvDisplayItem> doomed(list.GetItem(10002));
    EXPECT_TRUE(list.DeleteItemFromList(doomed.get()));
    EXPECT_EQ(list.GetItem(10002), nullptr);
    EXPECT_FALSE(list.IsItemPresent(10002));
    EXPECT_EQ(DrawnLabels(list), std::vector<std::string>({"keep"}));
    EXPECT_EQ(fs::file_size(list.GetFileName()), size);
    EXPECT_FALSE(list.DeleteItemFromList(doomed.get()));
}

TEST_F(CultureList, GetDispListGivesEachItemOnceEveryTime)
{
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("a", 0, 0), 10001), nullptr, false);
    list.AddItem(WithId(maptest::Text("b", 0, 0), 10002), nullptr, false);
    for (int round = 0; round < 2; ++round) {
        KvDispItemList* items = list.GetDispList();
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->size(), 2u);
        for (CKvDisplayItem* item : *items)
            delete item;
    }
}

// A walk jumps back and forth over a file of many stream buffers' worth of
// records of every length; changes written between walks reach the next.
TEST_F(CultureList, WalksReadEveryRecordAndSeeWhatWasWrittenBetweenThem)
{
    CKvDispCult& list = List();
    std::map<unsigned, std::string> added;
    for (unsigned i = 0; i < 700; ++i) {
        const unsigned pickId = 10001 + i * 7; // every bucket, many chains
        added[pickId] = std::to_string(pickId) + std::string(i % 97, 'x');
        CKvDispText* text = maptest::Text(added[pickId], i, i);
        text->SetColor(5, 0);
        list.AddItem(WithId(text, pickId), nullptr, false);
    }
    const auto walk = [&list](int colour) {
        std::map<unsigned, std::string> labels;
        for (CKvDisplayItem* item : *list.GetDispList()) {
            EXPECT_EQ(item->GetColor(), colour) << item->GetPickID();
            labels.emplace(item->GetPickID(), static_cast<CKvDispText*>(item)->GetLabel());
            delete item;
        }
        return labels;
    };
    EXPECT_EQ(walk(5), added);
    ASSERT_GT(fs::file_size(list.GetFileName()), 40000u);

    // One record grown (it moves to the end), one rewritten in place.
    for (unsigned pickId : {10001u + 7 * 350, 10001u + 7 * 96}) {
        added[pickId] = pickId == 10001u + 7 * 350 ? std::string(300, 'G') : std::string(added[pickId].size(), 'S');
        std::unique_ptr<CKvDispText> edited(maptest::Text(added[pickId], 1, 1));
        edited->SetColor(5, 0);
        edited->SetPickID(pickId);
        ASSERT_TRUE(list.OpenAndUpdateItem(edited.get()));
    }
    EXPECT_EQ(walk(5), added);
    EXPECT_EQ(DrawnLabels(list).size(), added.size());
    list.SetColor(17, 0);
    EXPECT_EQ(walk(17), added);
    std::unique_ptr<CKvDisplayItem> last(list.GetItem(10001 + 7 * 699));
    ASSERT_TRUE(last);
    EXPECT_EQ(static_cast<CKvDispText*>(last.get())->GetLabel(), added[10001 + 7 * 699]);
}

TEST_F(CultureList, ItemClippedAwayIsDeletedAndNotIndexed)
{
    CKvDispMapClipper clipper;
    std::vector<CKvDispPoint> square = {{0, 0, 0, true}, {0, 10, 0, true}, {10, 10, 0, true}, {10, 0, 0, true},
                                        {0, 0, 0, true}};
    clipper.CreateClipperByPassinBound(square);
    CKvDispCult& list = List();
    EXPECT_FALSE(list.AddItem(WithId(maptest::Text("outside", 50, 50), 10001), &clipper, true));
    EXPECT_TRUE(list.AddItem(WithId(maptest::Text("inside", 5, 5), 10002), &clipper, true));
    EXPECT_EQ(list.GetCultureCount(), 1);
    EXPECT_FALSE(list.IsItemPresent(10001));
}

TEST_F(CultureList, SecondaryIndexOfWellIds)
{
    CKvDispCult& wells = List(L_WELLS, C_CULT_WELLNUM_TEXT);
    wells.AddItem(WithId(maptest::Text("1", 0, 0, "177004001"), 10001), nullptr, false);
    wells.AddItem(WithId(maptest::Text("1 bis", 0, 0, "177004001"), 10002), nullptr, false);
    wells.AddItem(WithId(maptest::Text("2", 0, 0, "177004002"), 10003), nullptr, false);
    std::vector<unsigned>* ids = nullptr;
    ASSERT_TRUE(wells.LookUpItemPickID("177004001", ids));
    EXPECT_EQ(*ids, std::vector<unsigned>({10001, 10002}));
    std::vector<std::string> all = wells.GetApiSndIdxVec();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, std::vector<std::string>({"177004001", "177004002"}));

    std::unique_ptr<CKvDisplayItem> second(wells.GetItem(10003));
    wells.DeleteItemFromList(second.get());
    ASSERT_TRUE(wells.LookUpItemPickID("177004002", ids)); // the entry stays, empty
    EXPECT_TRUE(ids->empty());

    CKvDispCult& fields = List(L_FIELDS);
    fields.AddItem(WithId(maptest::Text("f", 0, 0, "FIELD"), 10004), nullptr, false);
    EXPECT_FALSE(fields.LookUpItemPickID("FIELD", ids));
}

TEST_F(CultureList, ColourChangeRewritesEveryRecordAndRecompilesVisibleItems)
{
    CKvDispCult& list = List();
    CKvListRecordingContext screen;
    CKvDispFileParam param;
    list.SetPara(param, static_cast<CKvDisplayContext*>(&screen));
    auto* hidden = maptest::Text("hidden", 0, 0);
    hidden->SetVisibility(false);
    list.AddItem(WithId(maptest::Text("shown", 0, 0), 10001), nullptr, false);
    list.AddItem(WithId(hidden, 10002), nullptr, false);
    list.SetColor(17, 0);
    for (unsigned id : {10001u, 10002u}) {
        std::unique_ptr<CKvDisplayItem> item(list.GetItem(id));
        EXPECT_EQ(item->GetColor(), 17) << id;
    }
    const std::vector<T_KV_RECORDED> drawn = screen.Of("text");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].label, "shown");
    EXPECT_EQ(drawn[0].colour, 17);

    list.SetLineWidth(3.9, 0);
    std::unique_ptr<CKvDisplayItem> wide(list.GetItem(10001));
    EXPECT_EQ(wide->GetLineWidth(), 3);
}

TEST_F(CultureList, GroupColourReachesOnlyTheMembersOfTheKey)
{
    CKvDispCult& list = List();
    auto* group = new CKvDispGroup;
    group->AddPrimitive(705, maptest::Line({{0, 0}, {1, 1}}, 2));
    group->AddPrimitive(706, maptest::Line({{0, 0}, {1, 1}}, 2));
    list.AddItem(WithId(group, 10001), nullptr, false);
    list.SetColor(9, 705);
    std::unique_ptr<CKvDisplayItem> item(list.GetItem(10001));
    auto* read = static_cast<CKvDispGroup*>(item.get());
    EXPECT_EQ(read->GetGroupItem(705)->GetColor(), 9);
    EXPECT_EQ(read->GetGroupItem(706)->GetColor(), 2);
}

TEST_F(CultureList, VisibilityRedrawsOnlyWhileTheOwnerDrawsALayer)
{
    CKvDispCult& list = List();
    CKvListRecordingContext screen;
    CKvDispFileParam param;
    list.SetPara(param, static_cast<CKvDisplayContext*>(&screen));
    list.AddItem(WithId(maptest::Text("t", 0, 0), 10001), nullptr, false);
    const struct
    {
        int layerTag;
        size_t replays;
    } cases[] = {{99, 0}, {0, 0}, {25, 1}, {98, 1}, {1, 1}};
    for (const auto& c : cases) {
        screen.records.clear();
        screen.WriteTagInfo(1, &c.layerTag);
        list.SetVisibility(false);
        list.SetVisibility(true);
        EXPECT_EQ(screen.Values("replay").size(), c.replays) << "layer tag " << c.layerTag;
    }
    list.SetVisibility(false);
    EXPECT_TRUE(DrawnLabels(list).empty());
}

TEST_F(CultureList, FreeItemsLogsTheCount)
{
    disptest::LogCapture log;
    CKvDispCult& list = List();
    list.FreeItems();
    list.AddItem(WithId(maptest::Text("a", 0, 0), 10001), nullptr, false);
    list.AddItem(WithId(maptest::Text("b", 0, 0), 10002), nullptr, false);
    list.FreeItems();
    EXPECT_EQ(log.Count("0 display items has been deleted."), 1u);
    EXPECT_EQ(log.Count("2 display items has been deleted."), 1u);
}

TEST_F(CultureList, TemplateYellowGoesOutInColourFourBesideOpenGL)
{
    const struct
    {
        KVCulture culture;
        CKvDisplayContext::CTX_TYPE type;
        bool openGL;
        int drawn;
    } cases[] = {
        {C_CULT_TEMPLATE_YLW_TEXT, CKvDisplayContext::CTX_METAFILE, false, 4},
        {C_CULT_TEMPLATE_YLW_LINE, CKvDisplayContext::CTX_OTHER, false, 4},
        {C_CULT_TEMPLATE, CKvDisplayContext::CTX_METAFILE, false, 3},
        {C_CULT_TEMPLATE_YLW_TEXT, CKvDisplayContext::CTX_OPENGL, true, 3},
    };
    for (const auto& c : cases) {
        CKvDispCult& list = List(L_TEMPLATE, c.culture);
        auto* text = maptest::Text("yellow", 0, 0);
        text->SetColor(3, 0);
        list.AddItem(WithId(text, 10001), nullptr, false);
        std::unique_ptr<CKvRecordingContext> context =
            c.openGL ? std::make_unique<CKvListRecordingContext>(c.type) : std::make_unique<CKvRecordingContext>(c.type);
        list.Draw(context.get(), false);
        ASSERT_EQ(context->Of("text").size(), 1u);
        EXPECT_EQ(context->Of("text")[0].colour, c.drawn) << c.culture << " on " << c.type;
        std::unique_ptr<CKvDisplayItem> stored(list.GetItem(10001));
        EXPECT_EQ(stored->GetColor(), 3);
    }
}

// A record that does not read whole is the swap file's error, said with the
// file, never the list's end: nothing is drawn or saved short of it.
TEST_F(CultureList, DamagedSwapFileIsSaidWithoutCrash)
{
    CKvDispCult& list = List();
    for (unsigned id = 1; id <= 3; ++id)
        list.AddItem(WithId(maptest::Text("item" + std::to_string(id), 0, 0), id), nullptr, false);
    list.FreeItems();
    list.CloseFiles();
    const std::string bytes = ReadAll(list.GetFileName());
    // Walk order is 3, 2, 1 (one bucket, newest first).  Cut inside item 2.
    std::unique_ptr<CKvDisplayItem> first(list.GetItem(1));
    ASSERT_TRUE(first);
    const size_t recordSize = bytes.size() / 3;
    disptest::WriteAll(list.GetFileName(), bytes.substr(0, recordSize + recordSize / 2));
    const auto refused = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const CKvUvException& e) {
            return e.GetErrorMessage(false, false);
        }
        return std::string();
    };
    const std::string said = "Can't Read File " + list.GetFileName() + ": the record at byte ";
    EXPECT_EQ(refused([&] { delete list.GetItem(2); }).rfind(said, 0), 0u);
    EXPECT_EQ(refused([&] { delete list.GetItem(3); }).rfind(said, 0), 0u);
    std::unique_ptr<CKvDisplayItem> still(list.GetItem(1));
    EXPECT_TRUE(still);
    // item 3 comes first and cannot be read
    EXPECT_EQ(refused([&] { DrawnLabels(list); }).rfind(said, 0), 0u);

    // A record whose kind is none of 1 to 7.
    std::string wrongKind = bytes;
    wrongKind[0] = 9;
    disptest::WriteAll(list.GetFileName(), wrongKind);
    EXPECT_EQ(refused([&] { delete list.GetItem(1); }).rfind(said, 0), 0u);
}

TEST_F(CultureList, UnwritableFolderThrowsWithThePathAndTheCause)
{
    // a file where the display-file folder should be
    disptest::WriteAll((install.UserWork() / "DispDefault").string(), "not a folder");
    CKvDispCult& list = List();
    try {
        list.AddItem(WithId(maptest::Text("lost", 0, 0), 10001), nullptr, false);
        FAIL() << "no exception";
    } catch (const CKvUvException& error) {
        const std::string message = error.GetErrorMessage(false, false);
        EXPECT_EQ(message.rfind("Can't Write File " + (install.UserWork() / "DispDefault").string(), 0), 0u)
            << message;
        EXPECT_NE(message.find(std::string("FF_1_0_0: ") + std::strerror(ENOTDIR) +
                               ". Please check your disk space or access right."),
                  std::string::npos)
            << message;
    }
    EXPECT_EQ(list.GetCultureCount(), 0);
}

// Without a work folder the swap files go to the user's cache folder, not
// to a folder at the root or in the current folder.
TEST_F(CultureList, WithoutAWorkFolderTheSwapFilesAreInTheCacheFolder)
{
    kvreg::SetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), "");
    CKvDispCult& list = List();
    list.AddItem(WithId(maptest::Text("kept", 0, 0), 10001), nullptr, false);
    EXPECT_EQ(DrawnLabels(list), std::vector<std::string>{"kept"});
    const fs::path cache = std::getenv("XDG_CACHE_HOME");
    const std::string file = list.GetFileName();
    EXPECT_EQ(file.rfind((cache / "Tambrin" / "DispDefault").string() + "/", 0), 0u) << file;
}
