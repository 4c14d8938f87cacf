// Search and replace of drawn texts: the layers searched with each layer,
// exact matching, texts that are not handed to the walk, the log line, and
// a replacement the map refuses, which leaves the old text in place.
#include "KvDispCult.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispModify.h"
#include "KvDispPost.h"
#include "KvDispSwapFolder_p.h"
#include "KvDispUSet.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "disp_testenv.h"
#include "dispmap_testutil.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr E_Layer kAll = static_cast<E_Layer>(99);
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

// A map with texts on many layers; labels read back by layer.
class Replacing : public ::testing::Test
{
protected:
    Replacing() : map(nullptr) { map.SetDispFilePath("ModifyTest"); }

    void AddText(int layer, int culture, const std::string& label, int post = 0, int uset = 0, bool visible = true)
    {
        CKvDispText* text = maptest::Text(label, 10.0 * layer, 5.0 * culture);
        text->SetVisibility(visible);
        text->SetColor(7, 0);
        text->SetLineType(3, 0);
        map.AddItem(text, static_cast<E_Layer>(layer), post, uset, static_cast<KVCulture>(culture), false);
    }

    // Runs one search over the whole map; the number DoModifyItems returns.
    int Replace(E_Layer layer, const std::string& search, const std::string& replacement)
    {
        CKvDispModify modify(layer, search, replacement);
        modify.SetMapRef(&map);
        map.SetContext(&modify);
        map.Draw(kAll, 99, 99, kAllCultures, false);
        map.SetContext(nullptr);
        return modify.DoModifyItems();
    }

    // Labels of every text of a layer (all posts, user sets and cultures).
    std::vector<std::string> Labels(int layer)
    {
        std::vector<std::string> labels;
        CKvDispLayer* container = map.GetDispLayer(static_cast<E_Layer>(layer));
        if (!container)
            return labels;
        std::vector<int> posts;
        container->GetPostList(posts);
        for (int post : posts)
            for (int uset : container->GetUSetList(post))
                for (int culture : map.GetCultureList(static_cast<E_Layer>(layer), post, uset))
                    for (CKvDisplayItem* item : *container->GetPost(post)->GetUSet(uset)->GetCulture(culture)->GetDispList()) {
                        if (auto* text = dynamic_cast<CKvDispText*>(item))
                            labels.push_back(text->GetLabel());
                        delete item;
                    }
        std::sort(labels.begin(), labels.end());
        return labels;
    }

    disptest::TempInstall install;
    disptest::LogCapture log;
    CKvDispMap map;
};

typedef std::vector<std::string> Texts;

} // namespace

TEST_F(Replacing, EachLayerTakesTheLayersThatBelongToIt)
{
    struct Case
    {
        E_Layer search;
        std::map<int, Texts> expected; // layer -> labels after the replacement
        int count;
    } cases[] = {
        {L_LEASES, {{13, {"NEW"}}, {50, {"NEW"}}, {52, {"NEW"}}, {53, {"OLD"}}, {15, {"OLD"}}, {25, {"OLD"}}}, 3},
        {L_WELLS, {{25, {"NEW"}}, {60, {"NEW"}}, {65, {"NEW"}}, {59, {"OLD"}}, {66, {"OLD"}}, {13, {"OLD"}}}, 3},
        {L_PIPELINES, {{15, {"NEW"}}, {13, {"OLD"}}, {50, {"OLD"}}}, 1},
    };
    for (const Case& c : cases) {
        map.Clear(true);
        for (const auto& entry : c.expected)
            AddText(entry.first, 100 + entry.first, "OLD");
        EXPECT_EQ(Replace(c.search, "OLD", "NEW"), c.count) << "layer " << c.search;
        for (const auto& [layer, labels] : c.expected)
            EXPECT_EQ(Labels(layer), labels) << "search layer " << c.search << ", layer " << layer;
    }
}

TEST_F(Replacing, OnlyWholeLabelsOfTheSameCaseAndVisibleTextsOutsideGroupsMatch)
{
    AddText(13, 141, "OCS-G 100");
    AddText(13, 141, "ocs-g 100");
    AddText(13, 142, "OCS-G 1000");
    AddText(13, 142, "OCS-G 100", 0, 0, false);
    auto* group = new CKvDispGroup;
    group->AddPrimitive(1, maptest::Text("OCS-G 100", 1, 1));
    map.AddItem(group, L_LEASES, 0, 0, static_cast<KVCulture>(143), false);
    EXPECT_EQ(Replace(L_LEASES, "OCS-G 100", "OCS-G 200"), 1);
    EXPECT_EQ(Labels(13), (Texts{"OCS-G 100", "OCS-G 1000", "OCS-G 200", "ocs-g 100"}))
        << "the hidden text keeps its label; the group's text is not a text of the layer";
    EXPECT_EQ(log.Count("Found 1 items of(OCS-G 100) and replace with (OCS-G 200)"), 1u);
}

TEST_F(Replacing, MatchesInSeveralListsAreReplacedInTheirOwnLists)
{
    AddText(25, 222, "A-1", 0, 0);
    AddText(25, 250, "A-1", 1, 2);
    AddText(62, 233, "A-1", 3, 0);
    EXPECT_EQ(Replace(L_WELLS, "A-1", "B-2"), 3);
    EXPECT_EQ(map.GetCultureCount(L_WELLS, 0, 0, static_cast<KVCulture>(222)), 1);
    EXPECT_EQ(map.GetCultureCount(L_WELLS, 1, 2, static_cast<KVCulture>(250)), 1);
    EXPECT_EQ(map.GetCultureCount(static_cast<E_Layer>(62), 3, 0, static_cast<KVCulture>(233)), 1);
    EXPECT_EQ(Labels(25), (Texts{"B-2", "B-2"}));
    EXPECT_EQ(Labels(62), Texts{"B-2"});

    // the new texts keep every attribute but the label
    CKvDispLayer* wells = map.GetDispLayer(L_WELLS);
    KvDispItemList* items = wells->GetPost(1)->GetUSet(2)->GetCulture(250)->GetDispList();
    ASSERT_EQ(items->size(), 1u);
    auto* text = static_cast<CKvDispText*>(items->front());
    EXPECT_EQ(text->GetColor(), 7);
    EXPECT_EQ(text->GetLineType(), 3);
    EXPECT_DOUBLE_EQ(text->GetPoint().GetX(), 250.0);
    EXPECT_EQ(text->GetID(), "UNDEFINED");
    delete text;
}

TEST_F(Replacing, NothingFoundChangesNothing)
{
    AddText(13, 141, "KEEP");
    EXPECT_EQ(Replace(L_LEASES, "GONE", "NEW"), 0);
    EXPECT_EQ(Labels(13), Texts{"KEEP"});
    EXPECT_EQ(log.Count("Found 0 items of(GONE) and replace with (NEW)"), 1u);
}

TEST_F(Replacing, LayersSwitchedOffAreNotWalked)
{
    CKvSettingsManager settings(true);
    map.SetSettingsMgr(&settings);
    CKvSettings* pipelines = settings.GetLayerSettings(L_PIPELINES);
    ASSERT_NE(pipelines, nullptr);
    pipelines->SetBoolean("ON_OFF", false);
    AddText(15, 300, "P1");
    EXPECT_EQ(Replace(L_PIPELINES, "P1", "P2"), 0);
    EXPECT_EQ(Labels(15), Texts{"P1"});
    map.SetSettingsMgr(nullptr);
}

// The old text is removed only once the map took the new one: with the
// culture list's swap file unwritable the add fails and the old text stays.
TEST_F(Replacing, ARefusedReplacementKeepsTheOldText)
{
    AddText(13, 141, "OLD");
    CKvDispModify modify(L_LEASES, "OLD", "NEW");
    modify.SetMapRef(&map);
    map.SetContext(&modify);
    map.Draw(kAll, 99, 99, kAllCultures, false);
    map.SetContext(nullptr);

    const fs::path folder = map.GetSwapFolder()->Path();
    fs::path swap;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with("_0_0_141"))
            swap = entry.path();
    ASSERT_FALSE(swap.empty());
    const std::string bytes = disptest::ReadAll(swap);
    fs::remove(swap);
    fs::create_directory(swap); // no stream can be opened on it

    EXPECT_EQ(modify.DoModifyItems(), 1);
    EXPECT_EQ(log.Count("Error! Can't modify the Item!"), 1u);
    EXPECT_EQ(map.GetCultureCount(L_LEASES, 0, 0, static_cast<KVCulture>(141)), 1) << "the old text is still listed";

    fs::remove(swap);
    disptest::WriteAll(swap, bytes);
    EXPECT_EQ(Labels(13), Texts{"OLD"});
}
