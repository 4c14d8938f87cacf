// Display layers, posts and user sets: routing of items, deletion and
// visibility through the wildcards 99 and 900, packed cultures with group
// member keys, the tags a drawing sends, empty entries left by lookups, and
// the memory-control objects each layer owns.
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMemCtrl.h"
#include "KvDispOrder.h"
#include "KvDispPost.h"
#include "KvDispUSet.h"
#include "dispmap_testutil.h"

#include <gtest/gtest.h>

using disptest::TempInstall;

namespace {

class Layer : public ::testing::Test
{
protected:
    // Adds a labelled text under post, user set and culture.
    void Add(CKvDispLayer& layer, int post, int userSet, int culture, const std::string& label = "t")
    {
        auto* text = maptest::Text(label, 0, 0);
        text->SetPickID(++pickId);
        layer.AddItem(post, userSet, static_cast<KVCulture>(culture), text, nullptr, false);
    }
    // The tags a draw sends, as "tag:value" words.
    static std::string Tags(const CKvRecordingContext& context)
    {
        std::string tags;
        for (const T_KV_RECORDED& r : context.records)
            if (r.kind == "tag")
                tags += (tags.empty() ? "" : " ") + std::to_string(r.tag) + ":" + std::to_string(r.value);
        return tags;
    }

    TempInstall install;
    unsigned pickId = 10000;
};

} // namespace

TEST_F(Layer, AddingCreatesOnePostOneUserSetAndOneCultureList)
{
    CKvDispLayer layer(L_KV_DRAWING);
    Add(layer, 1, 2, 750);
    std::vector<int> posts;
    layer.GetPostList(posts);
    EXPECT_EQ(posts, std::vector<int>({1}));
    EXPECT_EQ(layer.GetUSetList(1), std::vector<int>({2}));
    EXPECT_EQ(layer.GetCultureList(1, 2), std::vector<int>({750}));
    EXPECT_EQ(layer.GetCultureCount(1, 2, 750), 1);
    EXPECT_EQ(layer.GetPost(1)->GetName(), "Post#1");
}

TEST_F(Layer, QueriesOfAbsentNumbersCreateNothing)
{
    CKvDispLayer layer(L_KV_DRAWING);
    Add(layer, 1, 2, 750);
    EXPECT_TRUE(layer.GetUSetList(7).empty());
    EXPECT_EQ(layer.GetPost(7), nullptr);
    EXPECT_EQ(layer.GetDispList(7, 2, 750), nullptr);
    EXPECT_EQ(layer.GetCultureCount(7, 2, 750), 0);
    std::vector<int> posts;
    layer.GetPostList(posts);
    EXPECT_EQ(posts, std::vector<int>({1}));
}

TEST_F(Layer, DeleteFollowsTheWildcards)
{
    const struct
    {
        int post, userSet, culture;
        const char* left; // post/user set/culture triples left afterwards
    } cases[] = {
        {99, 99, 900, ""},
        {99, 99, 141, "1/1/145 2/1/145"},
        {99, 3, 900, "1/1/141 1/1/145 2/1/141 2/1/145"},
        {2, 99, 141, "1/1/141 1/1/145 2/1/141 2/1/145"},
        {2, 99, 900, "1/1/141 1/1/145"},
        {1, 1, 900, "2/1/141 2/1/145"},
        {1, 1, 145, "1/1/141 2/1/141 2/1/145"},
    };
    for (const auto& c : cases) {
        CKvDispLayer layer(L_LEASES);
        for (int post : {1, 2})
            for (int culture : {141, 145})
                Add(layer, post, 1, culture);
        layer.Delete(c.post, c.userSet, c.culture);
        std::string left;
        std::vector<int> posts;
        layer.GetPostList(posts);
        for (int post : posts)
            for (int userSet : layer.GetUSetList(post))
                for (int culture : layer.GetCultureList(post, userSet))
                    left += (left.empty() ? "" : " ") + std::to_string(post) + "/" + std::to_string(userSet) + "/" +
                            std::to_string(culture);
        EXPECT_EQ(left, c.left) << c.post << "/" << c.userSet << "/" << c.culture;
        if (c.post == 99 && c.userSet == 99 && c.culture == 900) {
            EXPECT_EQ(layer.GetFirstPost(), nullptr);
        }
    }
}

TEST_F(Layer, DrawingAllPostsSendsCountsAndNumbers)
{
    CKvDispLayer layer(L_KV_DRAWING);
    Add(layer, 1, 1, 750, "a");
    Add(layer, 1, 3, 750, "b");
    Add(layer, 2, 1, 751, "c");
    CKvRecordingContext context;
    layer.Draw(&context, 99, 99, 900, false);
    EXPECT_EQ(Tags(context), "5:2 2:1 6:2 3:1 4:750 6:2 3:3 4:750 5:2 2:2 6:1 3:1 4:751");
    EXPECT_EQ(maptest::Labels(context.Of("text")), "a,b,c");

    CKvRecordingContext one;
    layer.Draw(&one, 1, 3, 900, false);
    EXPECT_EQ(Tags(one), "5:2 2:1 6:2 3:3 4:750");

    CKvDispLayer empty(L_KV_DRAWING);
    CKvRecordingContext none;
    empty.Draw(&none, 99, 99, 900, false);
    EXPECT_TRUE(none.records.empty());
}

TEST_F(Layer, DrawingAnAbsentUserSetLeavesAnEmptyEntryThatCountsInTag6)
{
    CKvDispLayer layer(L_KV_DRAWING);
    Add(layer, 1, 2, 750);
    CKvRecordingContext first;
    layer.Draw(&first, 1, 5, 900, false);
    EXPECT_EQ(Tags(first), "5:1 2:1");
    EXPECT_EQ(layer.GetUSetList(1), std::vector<int>({2}));
    CKvRecordingContext second;
    layer.Draw(&second, 1, 99, 900, false);
    EXPECT_EQ(Tags(second), "5:1 2:1 6:2 3:2 4:750");
}

TEST_F(Layer, PackedCultureDrawsOneGroupMemberAndSetsItsColour)
{
    CKvDispLayer layer(L_CUSTOM);
    auto* group = new CKvDispGroup;
    group->AddPrimitive(1, maptest::Text("one", 0, 0));
    group->AddPrimitive(2, maptest::Text("two", 0, 0));
    group->SetPickID(10001);
    layer.AddItem(0, 0, static_cast<KVCulture>(750), group, nullptr, false);
    layer.AddItem(0, 0, static_cast<KVCulture>(705), maptest::Text("other list", 0, 0), nullptr, false);

    const int packed = 750 * 65536 + 2;
    CKvRecordingContext member;
    layer.Draw(&member, 0, 0, packed, false);
    EXPECT_EQ(maptest::Labels(member.Of("text")), "two");
    EXPECT_EQ(member.GetDispInfo(), nullptr);
    CKvRecordingContext whole;
    layer.Draw(&whole, 0, 0, 750, false);
    EXPECT_EQ(maptest::Labels(whole.Of("text")), "one,two");

    layer.SetColor(9, 0, 0, 750 * 65536 + 1);
    std::unique_ptr<CKvDisplayItem> stored(layer.GetPost(0)->GetUSet(0)->GetCulture(750)->GetItem(10001));
    auto* read = static_cast<CKvDispGroup*>(stored.get());
    EXPECT_EQ(read->GetGroupItem(1)->GetColor(), 9);
    EXPECT_EQ(read->GetGroupItem(2)->GetColor(), 8);
    KvDispItemList* other = layer.GetDispList(0, 0, 705);
    ASSERT_EQ(other->size(), 1u);
    EXPECT_EQ(other->front()->GetColor(), 8);
    delete other->front();
}

TEST_F(Layer, VisibilityOfAllPostsHidesEveryCultureWhateverTheCultureGiven)
{
    CKvDispLayer layer(L_LEASES);
    Add(layer, 0, 0, 145, "number");
    Add(layer, 0, 0, 141, "operator");
    Add(layer, 1, 0, 141, "operator 2");
    const struct
    {
        int post, userSet, culture;
        const char* drawn;
    } cases[] = {
        {99, 0, 145, ""},
        {0, 99, 145, "operator 2"},
        {0, 0, 145, "operator,operator 2"},
        {5, 99, 145, "number,operator,operator 2"},
    };
    for (const auto& c : cases) {
        layer.SetVisibility(true, 99, 99, 900);
        layer.SetVisibility(false, c.post, c.userSet, c.culture);
        CKvRecordingContext context;
        layer.Draw(&context, 99, 99, 900, false);
        std::vector<T_KV_RECORDED> texts = context.Of("text");
        std::sort(texts.begin(), texts.end(), [](auto& a, auto& b) { return a.label < b.label; });
        EXPECT_EQ(maptest::Labels(texts), c.drawn) << c.post << "/" << c.userSet;
    }
}

TEST_F(Layer, DegreeAndFillSettersChangeNoItem)
{
    CKvDispLayer layer(L_FIELDS);
    auto* text = maptest::Text("t", 0, 0);
    text->SetDegree(30);
    text->SetPickID(10001);
    layer.AddItem(0, 0, static_cast<KVCulture>(502), text, nullptr, false);
    layer.SetDegree(90, 0, 0, 502);
    layer.SetFill(true, 0, 0, 502);
    layer.SetSmooth(true, 0, 0, 502);
    std::unique_ptr<CKvDisplayItem> read(layer.GetPost(0)->GetUSet(0)->GetCulture(502)->GetItem(10001));
    EXPECT_DOUBLE_EQ(read->GetDegree(), 30);
    EXPECT_FALSE(read->GetFill());
}

TEST_F(Layer, MemoryControlObjectsByLayer)
{
    const struct
    {
        E_Layer layer;
        bool control, extended;
        std::vector<int> controlled; // cultures controlled by the plain object
    } cases[] = {
        {L_LEASE_BLOCKS, true, true, {12}},
        {L_WELLS, true, false, {231, 222, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 233, 234, 235, 240, 241}},
        {L_PIPELINES, true, false, {52, 51, 58, 53, 54, 55, 56, 57}},
        {L_PLATFORMS, true, false, {401, 409}},
        {L_APDS, true, false, {600, 604}},
        {L_LEASES, true, false, {145, 154, 164}},
        {L_FIELDS, false, false, {}},
    };
    for (const auto& c : cases) {
        CKvDispLayer layer(c.layer);
        ASSERT_EQ(layer.GetMemCtrl() != nullptr, c.control) << c.layer;
        EXPECT_EQ(layer.GetMemCtrlExt() != nullptr, c.extended) << c.layer;
        for (int culture : c.controlled)
            EXPECT_TRUE(layer.GetMemCtrl()->IsCultureControlled(culture)) << c.layer << " " << culture;
        if (c.control) {
            EXPECT_FALSE(layer.GetMemCtrl()->IsCultureControlled(220));
            EXPECT_EQ(layer.GetMemCtrl()->V_GetClassName(), "CKvDispMemCtrl");
        }
    }
    CKvDispLayer blocks(L_LEASE_BLOCKS);
    EXPECT_TRUE(blocks.GetMemCtrlExt()->IsCultureControlled(11));
    EXPECT_FALSE(blocks.GetMemCtrlExt()->IsCultureControlled(12));
    EXPECT_EQ(blocks.GetMemCtrlExt()->V_GetClassName(), "CKvDispMemCtrlExt");
}

TEST_F(Layer, UserSetWalkSkipsNothingButCallersSkipEmptyEntries)
{
    CKvDispPost post(L_KV_DRAWING, 3);
    auto* text = maptest::Text("t", 0, 0);
    text->SetPickID(10001);
    post.AddItem(4, static_cast<KVCulture>(750), text, nullptr, false);
    std::vector<int> cultures;
    EXPECT_FALSE(post.GetCultureList(9, cultures)); // leaves an empty entry 9
    std::vector<int> numbers;
    for (CKvDispUSet* uset = post.GetFirstUSet(); !post.IsLastUSet(); uset = post.GetNextUSet())
        numbers.push_back(uset ? 1 : 0);
    EXPECT_EQ(numbers, std::vector<int>({1, 0}));
    post.GetUSetList(numbers);
    EXPECT_EQ(numbers, std::vector<int>({4}));
    post.Delete(4, 900);
    post.GetUSetList(numbers);
    EXPECT_TRUE(numbers.empty());
}

TEST(DrawOrder, DefaultOrderAndTickMarksMovedLast)
{
    CKvDispOrder order;
    std::vector<int> walk;
    for (E_Layer l = order.GetFirstLayer(); !order.IsEndOfList(); l = order.GetNextLayer())
        walk.push_back(l);
    const std::vector<int> expected = {31, 13, 70, 28, 71, 72, 73, 74, 26, 50, 51, 52, 53, 66, 3,  54, 55,
                                       25, 60, 61, 62, 63, 64, 65, 15, 16, 4,  5,  6,  7,  8,  56, 57, 10,
                                       17, 18, 19, 20, 21, 30, 67, 68, 69, 22, 23, 91, 92, 93, 94, 90, 2};
    EXPECT_EQ(walk, expected);
    order.AddLayer(L_TICK_MARKS);
    EXPECT_EQ(order.GetFirstLayer(), L_LEASES);
    EXPECT_EQ(order.GetLayerFromOrder(51), L_TICK_MARKS);
    EXPECT_EQ(order.GetLayerFromOrder(0), -1);
    EXPECT_EQ(order.GetLayerFromOrder(99), -1);
    EXPECT_EQ(order.GetLayerOrderMapSize(), 51);
}

TEST(DrawOrder, AddLayerMovesOnlyTheLowestEntry)
{
    CKvDispOrder order;
    order.SetLayerOrder(5, L_WELLS); // 25 now at 5 and 17
    EXPECT_EQ(order.GetLayerFromOrder(5), L_WELLS);
    EXPECT_EQ(order.GetLayerFromOrder(17), L_WELLS);
    order.AddLayer(L_WELLS);
    EXPECT_EQ(order.GetLayerFromOrder(5), -1);
    EXPECT_EQ(order.GetLayerFromOrder(17), L_WELLS);
    EXPECT_EQ(order.GetLayerFromOrder(51), L_WELLS);
    order.AddLayer(static_cast<E_Layer>(42)); // not in the order: appended
    EXPECT_EQ(order.GetLayerFromOrder(52), 42);

    order.ClearLayerOrderMap();
    EXPECT_EQ(order.GetFirstLayer(), -1);
    EXPECT_TRUE(order.IsEndOfList());
    EXPECT_EQ(order.GetNextLayer(), -1);
    order.AddLayer(L_LEASES);
    EXPECT_EQ(order.GetLayerFromOrder(0), L_LEASES);
}
