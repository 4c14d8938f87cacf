// Layer defaults and posts: the dispatch of ResetDefaults and
// InitializePost, the post list, the visibility item, and the layers whose
// defaults are written in full.
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using kvsettest::TempFolder;

namespace {

class Defaults : public ::testing::Test
{
protected:
    void SetUp() override { kvsettest::UseWorkFolder(m_folder); }
    TempFolder m_folder;
};

std::vector<std::string> Posts(const CKvSettings& s)
{
    std::vector<std::string> posts;
    s.GetVecString("POST_LIST", posts);
    return posts;
}

int DefaultsIntOf(const CKvSettings& s, const std::string& key)
{
    int value = -1;
    s.GetInteger(key, value);
    return value;
}

std::string DumpSettings(CKvSettings& s)
{
    std::ostringstream out;
    s.WriteSettingsFile(out, false);
    return out.str();
}

} // namespace

TEST_F(Defaults, ResetLeavesOnePostAndNothingEarlier)
{
    CKvSettingsManager m(true);
    CKvSettings* leases = m.GetLayerSettings(L_LEASES);
    leases->SetVecString("POST_LIST", {"Post#1", "Post#2"});
    leases->SetInteger("Post#2\\COLOR", 4);
    CKvSettings* wells = m.GetLayerSettings(L_WELLS);
    wells->SetInteger("Post#1\\MARK", 1);
    m.ResetDefaults(L_LEASES);
    EXPECT_EQ(Posts(*leases), std::vector<std::string>{"Post#1"});
    EXPECT_EQ(DefaultsIntOf(*leases, "Post#2\\COLOR"), -1);
    bool on = false;
    EXPECT_TRUE(leases->GetBoolean("ON_OFF", on));
    EXPECT_TRUE(on);
    EXPECT_EQ(DefaultsIntOf(*wells, "Post#1\\MARK"), 1);
}

TEST_F(Defaults, ResetOfAllLayersAndOfLayersWithoutWriter)
{
    CKvSettingsManager m(true);
    std::map<int, std::string> before;
    for (E_Layer l = m.GetFirstLayer(); l != L_NO_LAYER; l = m.GetNextLayer()) {
        m.GetLayerSettings(l)->SetInteger("Post#7\\MARK", 1);
        before[l] = DumpSettings(*m.GetLayerSettings(l));
    }
    for (int layer : {1, 9, 24, 59, 60})
        m.ResetDefaults(static_cast<E_Layer>(layer));
    for (auto& [layer, text] : before)
        EXPECT_EQ(DumpSettings(*m.GetLayerSettings(static_cast<E_Layer>(layer))), text) << layer;

    m.ResetDefaults(L_ALL_LAYERS);
    for (auto& [layer, text] : before) {
        CKvSettings* s = m.GetLayerSettings(static_cast<E_Layer>(layer));
        EXPECT_EQ(DefaultsIntOf(*s, "Post#7\\MARK"), -1) << layer;
        EXPECT_EQ(Posts(*s), std::vector<std::string>{"Post#1"}) << layer;
    }
    m.GetLayerSettings(L_SCOUT)->SetInteger("MARK", 1);
    m.ResetDefaults(L_NO_LAYER);
    EXPECT_EQ(DefaultsIntOf(*m.GetLayerSettings(L_SCOUT), "MARK"), -1);
}

TEST_F(Defaults, ResetBeforePopulateDoesNothing)
{
    CKvSettingsManager m;
    m.ResetDefaults(L_ALL_LAYERS);
    EXPECT_EQ(m.GetFirstLayer(), L_NO_LAYER);
}

TEST_F(Defaults, InitializePostAppendsAndKeepsEarlierPosts)
{
    CKvSettingsManager m;
    CKvSettings store;
    store.SetVecString("POST_LIST", {"Post#1"});
    store.SetInteger("Post#1\\COLOR", 4);
    store.SetBoolean("ON_OFF", false);
    m.InitializePost(L_LEASES, &store, "Post#2");
    EXPECT_EQ(Posts(store), (std::vector<std::string>{"Post#1", "Post#2"}));
    EXPECT_EQ(DefaultsIntOf(store, "Post#1\\COLOR"), 4);
    bool on = true;
    store.GetBoolean("ON_OFF", on);
    EXPECT_FALSE(on);

    m.InitializePost(L_LEASES, &store, "Post#2");
    EXPECT_EQ(Posts(store), (std::vector<std::string>{"Post#1", "Post#2", "Post#2"}));
    m.InitializePost(L_LEASES, &store, "SM_INIT_POST_VECT");
    EXPECT_EQ(Posts(store).size(), 3u);

    CKvSettings fresh;
    m.InitializePost(L_SHAPE, &fresh, "roads.shp");
    EXPECT_EQ(Posts(fresh), std::vector<std::string>{"roads.shp"});
    m.InitializePost(L_SHAPE, nullptr, "none");
}

TEST_F(Defaults, NoNewPostsForBidsPlaysAndPools)
{
    CKvSettingsManager m;
    for (E_Layer layer : {L_BIDS, L_PLAYS, L_POOLS, static_cast<E_Layer>(1), L_WELL_TOPS}) {
        CKvSettings store;
        store.SetVecString("POST_LIST", {"Post#1"});
        m.InitializePost(layer, &store, "Post#2");
        EXPECT_EQ(Posts(store), std::vector<std::string>{"Post#1"}) << layer;
        EXPECT_EQ(store.GetSettingsCount(), 1) << layer;
    }
}

TEST_F(Defaults, ScoutDefaultsInFull)
{
    CKvSettingsManager m(true);
    CKvSettings* scout = m.GetLayerSettings(L_SCOUT);
    EXPECT_EQ(DumpSettings(*scout), "# KORVANE TAMBRIN PC VER 5.1\n"
                            "0 DEF_DLG 13\n"
                            "3 ON_OFF 1\n"
                            "6 POST_LIST\n Post#1\nEND_OF_LIST\n"
                            "0 Post#1\\FONT_SIZE 300\n"
                            "3 Post#1\\ON_OFF 1\n"
                            "2 Post#1\\RPT_FORMAT Drilling Report\n"
                            "0 Post#1\\USET#1\\COLOR 6\n"
                            "2 Post#1\\USET#1\\DATASET SCOUTCHECK\n"
                            "0 Post#1\\USET#1\\LINE_WIDTH 0\n"
                            "3 Post#1\\USET#1\\SELECT_ALL 1\n"
                            "3 Post#1\\USET#1\\USET_CHANGED 0\n"
                            "6 Post#1\\USET_LIST\n USET#1\nEND_OF_LIST\n"
                            "END_OF_FILE\n");

    CKvSettings copy(*scout);
    const std::string before = DumpSettings(copy);
    m.InitializePost(L_SCOUT, &copy, "SM_INIT_POST_VECT");
    EXPECT_EQ(DumpSettings(copy), before);
}

TEST_F(Defaults, OnshoreLayersRestoreTheMapScaleWithEveryPost)
{
    CKvSettingsManager m(true);
    for (E_Layer layer : {L_ONSHORE_LEASES, L_OWNERSHIP}) {
        CKvSettings* s = m.GetLayerSettings(layer);
        EXPECT_EQ(DumpSettings(*s), "# KORVANE TAMBRIN PC VER 5.1\n"
                            "0 MAP_SCALE 4000\n"
                            "3 ON_OFF 1\n"
                            "6 POST_LIST\n Post#1\nEND_OF_LIST\n"
                            "6 Post#1\\USET_LIST\n USET#1\nEND_OF_LIST\n"
                            "END_OF_FILE\n");
        s->SetInteger("MAP_SCALE", 100);
        s->SetBoolean("ON_OFF", false);
        m.InitializePost(layer, s, "Post#2");
        EXPECT_EQ(DefaultsIntOf(*s, "MAP_SCALE"), 4000);
        bool on = true;
        s->GetBoolean("ON_OFF", on);
        EXPECT_FALSE(on);
        std::vector<std::string> usets;
        EXPECT_TRUE(s->GetVecString("Post#2\\USET_LIST", usets));
    }
}

TEST_F(Defaults, LayersWithoutTheirOwnItemsGetTheFrame)
{
    CKvSettingsManager m(true);
    // Visibility and the first user set.
    CKvSettings* custom = m.GetLayerSettings(L_CUSTOM);
    EXPECT_EQ(DumpSettings(*custom), "# KORVANE TAMBRIN PC VER 5.1\n"
                             "3 ON_OFF 1\n"
                             "6 POST_LIST\n Post#1\nEND_OF_LIST\n"
                             "6 Post#1\\USET_LIST\n USET#0\nEND_OF_LIST\n"
                             "END_OF_FILE\n");
}
