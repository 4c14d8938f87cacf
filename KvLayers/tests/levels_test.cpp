// Refresh levels: which change of which setting leaves which level on each
// post and user set (the six lists of names, the qualifier fields), how a
// post's level reaches its user sets, what the store's data changes, forced
// levels, and applying the edit copy.
#include "layers_env.h"

#include "KvDbLayerData.h"

namespace layertest
{
namespace
{

class Levels : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        Fill();
    }
    // The settings and the store of every test (again for each case).
    void Fill()
    {
        m_settings.DeleteAll();
        m_store.DeleteAll();
        UseLayer(L_APDS);
        Layout({{"Post#1", {"USET#0", "USET#1", "USET#2"}}});
        Set("POST_REQUERY", std::vector<std::string>{"PQ"});
        Set("POST_REBUILD", std::vector<std::string>{"PB"});
        Set("POST_MODIFY", std::vector<std::string>{"PM"});
        Set("USET_REQUERY", std::vector<std::string>{"UQ", "BOTH"});
        Set("USET_REBUILD", std::vector<std::string>{"UB"});
        Set("USET_MODIFY", std::vector<std::string>{"UM", "BOTH"});
        for (const char* name : {"PQ", "PB", "PM"})
            Set(std::string("Post#1\\") + name, 1);
        for (const char* uset : {"USET#0", "USET#1", "USET#2"}) {
            for (const char* name : {"UQ", "UB", "UM", "BOTH"})
                Set(std::string("Post#1\\") + uset + "\\" + name, 1);
            Set(std::string("Post#1\\") + uset + "\\USED_FIELDS", std::vector<std::string>{"OCS_NUMBER"});
            Set(std::string("Post#1\\") + uset + "\\OCS_NUMBER", std::vector<std::string>{"G01"});
            Set(std::string("Post#1\\") + uset + "\\OCS_NUMBER\\SELECT", true);
        }
        m_settings.ResetChanged();
        for (int u = 0; u < 3; ++u)
            m_store.SetHasData(1, u, true);
        m_layer.SetLayerID(L_APDS);
        m_layer.SetSettings(&m_settings);
        m_layer.SetLayerData(&m_store);
    }
    // Changes a setting to another value of its type, which sets its
    // changed flag.
    void Change(const std::string& key)
    {
        bool flag = false;
        std::vector<std::string> list;
        if (m_settings.GetBoolean(key, flag))
            Set(key, !flag);
        else if (m_settings.GetVecString(key, list))
            Set(key, std::vector<std::string>{"OTHER"});
        else
            Set(key, 2);
    }
    std::vector<int> UsetLevels()
    {
        return {m_layer.GetUsetLevel("Post#1", "USET#0"), m_layer.GetUsetLevel("Post#1", "USET#1"),
                m_layer.GetUsetLevel("Post#1", "USET#2")};
    }

    CKvDbLayerData m_store{L_APDS};
    PlainLayer m_layer;
};

struct LevelCase {
    const char* changed; // the key changed ("" for none)
    std::vector<int> levels;
};

TEST_F(Levels, EachListDemandsItsLevel)
{
    const LevelCase cases[] = {
        {"", {3, 3, 3}},
        {"Post#1\\PQ", {0, 0, 0}},
        {"Post#1\\PB", {1, 1, 1}},
        {"Post#1\\PM", {2, 2, 2}},
        // A requeried user set takes every one after it along.
        {"Post#1\\USET#0\\UQ", {0, 0, 0}},
        {"Post#1\\USET#1\\UQ", {3, 0, 0}},
        {"Post#1\\USET#2\\UQ", {3, 3, 0}},
        {"Post#1\\USET#1\\UB", {3, 1, 3}},
        {"Post#1\\USET#1\\UM", {3, 2, 3}},
        // A name in two lists: the lower level wins.
        {"Post#1\\USET#1\\BOTH", {3, 0, 0}},
        // Anything under a qualifier field the user set uses.
        {"Post#1\\USET#2\\OCS_NUMBER\\SELECT", {3, 3, 0}},
        // A name in no list, or under another user set's key.
        {"Post#1\\USET#1\\OTHER", {3, 3, 3}},
        {"Post#1\\USET#0\\OCS_NUMBER", {0, 0, 0}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.changed);
        Fill();
        if (*c.changed)
            Change(c.changed);
        m_layer.EstablishRefresh();
        EXPECT_EQ(UsetLevels(), c.levels);
        // The post's level is consumed.
        EXPECT_EQ(m_layer.GetPostLevel("Post#1"), 3);
    }
}

TEST_F(Levels, ApplyingThePostLevelRequeriesEverythingAfterARequery)
{
    // The user-set step leaves 3, 0, 3 under a post at rebuild: 1, 0, 0.
    Change("Post#1\\PB");
    Change("Post#1\\USET#1\\UQ");
    m_layer.EstablishRefresh();
    EXPECT_EQ(UsetLevels(), (std::vector<int>{1, 0, 0}));
}

TEST_F(Levels, StoredLevelsAreNeverRaised)
{
    // A requery forced or cancelled earlier survives an unrelated edit.
    m_layer.SetUsetLevel(0, "Post#1", "USET#2");
    Change("Post#1\\USET#0\\UM");
    m_layer.EstablishRefresh();
    EXPECT_EQ(UsetLevels(), (std::vector<int>{2, 3, 0}));

    // A stored post level of modify lowers every user set to modify.
    Fill();
    m_layer.SetPostLevel(2, "Post#1");
    m_layer.EstablishRefresh();
    EXPECT_EQ(UsetLevels(), (std::vector<int>{2, 2, 2}));
}

TEST_F(Levels, ARebuildOfAUserSetWithoutDataRequeriesThePost)
{
    m_store.DeleteUSet(1, 1);
    Change("Post#1\\PB");
    m_layer.EstablishRefresh();
    EXPECT_EQ(UsetLevels(), (std::vector<int>{0, 0, 0}));

    // Modify and ignore need no data: 2 and 3 stay.
    Fill();
    m_store.DeleteUSet(1, 0);
    Change("Post#1\\USET#0\\UM");
    m_layer.EstablishRefresh();
    EXPECT_EQ(UsetLevels(), (std::vector<int>{2, 3, 3}));
}

TEST_F(Levels, ForcedLevels)
{
    m_layer.SetRefreshLevel(KV_REFRESH_MODIFY);
    EXPECT_EQ(UsetLevels(), (std::vector<int>{2, 2, 2}));
    m_layer.SetRefreshLevel(KV_REFRESH_REBUILD);
    EXPECT_EQ(UsetLevels(), (std::vector<int>{1, 1, 1}));
    // A user set never queried makes a forced rebuild a requery of its post.
    m_store.DeleteUSet(1, 2);
    m_layer.SetRefreshLevel(KV_REFRESH_REBUILD);
    EXPECT_EQ(UsetLevels(), (std::vector<int>{0, 0, 0}));
    m_layer.SetUsetLevel(3, "Post#1", "ALL");
    EXPECT_EQ(UsetLevels(), (std::vector<int>{3, 3, 3}));
}

TEST_F(Levels, TheLogNamesEachDecision)
{
    Change("Post#1\\USET#1\\UQ");
    Change("Post#1\\USET#2\\UB");
    m_layer.EstablishRefresh();
    EXPECT_EQ(LogCount("Ignoring Post#1", false), 1);
    EXPECT_EQ(LogCount("Ignoring Post#1\\USET#0", false), 1);
    EXPECT_EQ(LogCount("ReQuerying Post#1\\SET#1", false), 1);
    EXPECT_EQ(LogCount("ReBuilding Post#1\\USET#2", false), 1);
    EXPECT_EQ(LogCount("Completed Establishing Refresh levels", false), 1);
}

TEST_F(Levels, ApplyingTheEditCopy)
{
    RecordingMap map(&m_bounds);
    m_layer.SetDispMap(&map.map);
    Layout({{"Post#1", {"USET#0", "USET#1", "USET#2"}}, {"Post#2", {"USET#0"}}});
    m_store.SetHasData(2, 0, true);
    m_settings.ResetChanged();
    m_layer.SetOnOff(true);

    // The user removes USET#2 of Post#1 and the whole Post#2, and switches
    // the layer off in the copy.
    auto* copy = new CKvSettings(m_settings);
    copy->ResetChanged();
    copy->SetVecString("Post#1\\USET_LIST", {"USET#0", "USET#1"});
    copy->SetVecString("POST_LIST", {"Post#1"});
    copy->SetBoolean("ON_OFF", false);
    m_layer.AdoptEditCopy(copy);
    m_layer.ApplyTempSettings();

    EXPECT_EQ(m_layer.GetTempSettings(), nullptr);
    EXPECT_FALSE(m_store.GetHasData(1, 2));
    EXPECT_FALSE(m_store.GetHasData(2, 0));
    EXPECT_TRUE(m_store.GetHasData(1, 0));
    bool on = false;
    ASSERT_TRUE(m_settings.GetBoolean("ON_OFF", on));
    EXPECT_TRUE(on); // the edit cannot switch the layer
    // The user-set list changed: the post is requeried whole.
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), 0);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#1"), 0);
}

} // namespace
} // namespace layertest
