// Settings adjustment: completion from a reference file with its debug log,
// the manager's per-layer form, and user sets that follow a dataset list.
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

using kvsettest::Messages;
using kvsettest::ReadText;
using kvsettest::TempFolder;
using kvsettest::WriteText;

namespace {

class Adjust : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kvsettest::LoadTestColors(); }
    void SetUp() override
    {
        kvsettest::UseWorkFolder(m_folder);
        kvsettest::ClearMessages();
        std::filesystem::create_directories(m_folder.Path() / "ref");
        m_store.SetLayerID(L_LEASES);
        m_store.SetFilename("C:\\maps\\Default$\\Leases.tsf");
    }
    std::string RefFolder() const { return m_folder.File("ref") + "/"; }
    std::string Log() const { return ReadText(kvsettest::NativeWorkFolder() + "/Leases.dbg"); }

    TempFolder m_folder;
    CKvSettings m_store;
};

int IntOf(const CKvSettings& s, const std::string& key)
{
    int value = -1;
    s.GetInteger(key, value);
    return value;
}

} // namespace

TEST_F(Adjust, AddsMissingItemsOnlyAndLogsThem)
{
    WriteText(RefFolder() + "Leases.tsf", "# KORVANE TAMBRIN PC VER 5.1\n0 LAYER_COLOR 5\n2 K abc\n"
                                          "7 FLAGS\n 1\nEND_OF_LIST\n6 POST_REQUERY\n x\nEND_OF_LIST\n"
                                          "END_OF_FILE\n");
    m_store.SetInteger("LAYER_COLOR", 7);
    EXPECT_TRUE(m_store.AdjustSettings(RefFolder()));
    EXPECT_EQ(IntOf(m_store, "LAYER_COLOR"), 7);
    std::string k;
    EXPECT_TRUE(m_store.GetString("K", k));
    EXPECT_EQ(k, "abc");
    std::vector<bool> flags;
    EXPECT_TRUE(m_store.GetVecBoolean("FLAGS", flags));
    std::vector<std::string> list;
    EXPECT_FALSE(m_store.GetVecString("POST_REQUERY", list));
    EXPECT_FALSE(m_store.IsChanged());
    EXPECT_EQ(Log(), "CKvSettings::AdjustSettings - Leases\r\n"
                     "Missing moniker => K\r\n"
                     "Missing moniker => FLAGS\r\n");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Adjust, OldReferenceFilesConvertColours)
{
    WriteText(RefFolder() + "Leases.tsf", "0 LAYER_COLOR 5\nEND_OF_FILE\n");
    EXPECT_TRUE(m_store.AdjustSettings(RefFolder()));
    EXPECT_EQ(IntOf(m_store, "LAYER_COLOR"), 105);
}

TEST_F(Adjust, MissingOrDamagedReferenceFile)
{
    EXPECT_FALSE(m_store.AdjustSettings(RefFolder()));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Can't open settings file " + RefFolder() + "Leases.tsf.\nSettings not read.");
    EXPECT_EQ(Log(), "CKvSettings::AdjustSettings - Leases\r\n");

    kvsettest::ClearMessages();
    WriteText(RefFolder() + "Leases.tsf", "0 A 1\n");
    EXPECT_FALSE(m_store.AdjustSettings(RefFolder()));
    EXPECT_EQ(IntOf(m_store, "A"), 1);
    EXPECT_EQ(Messages().size(), 1u);

    CKvSettings unnamed;
    EXPECT_FALSE(unnamed.AdjustSettings(""));
}

TEST_F(Adjust, ManagerAdjustsOneLayer)
{
    CKvSettingsManager manager;
    EXPECT_FALSE(manager.AdjustLayerSetting(RefFolder(), L_LEASES));
    EXPECT_TRUE(Messages().empty());
}

TEST(PopulateByDataset, OneUserSetPerDataset)
{
    CKvSettings s;
    CKvSettingsManager::PopulateLayerSettingsByNewDataset("Post#1\\", {"A", "B"}, &s);
    std::vector<std::string> names;
    ASSERT_TRUE(s.GetVecString("Post#1\\USET_LIST", names));
    EXPECT_EQ(names, (std::vector<std::string>{"USET#1", "USET#2"}));
    std::string dataset;
    s.GetString("Post#1\\USET#2\\DATASET", dataset);
    EXPECT_EQ(dataset, "B");
    EXPECT_EQ(IntOf(s, "Post#1\\USET#1\\COLOR"), 6);
    EXPECT_EQ(IntOf(s, "Post#1\\USET#2\\COLOR"), 5);
    EXPECT_EQ(IntOf(s, "Post#1\\USET#1\\REFRESH_LEVEL"), 0);
    EXPECT_EQ(IntOf(s, "Post#1\\USET#2\\LINE_WIDTH"), 0);

    s.ResetChanged();
    s.SetInteger("Post#1\\USET#1\\COLOR", 9);
    CKvSettingsManager::PopulateLayerSettingsByNewDataset("Post#1\\", {"A", "B"}, &s);
    EXPECT_EQ(IntOf(s, "Post#1\\USET#1\\COLOR"), 9); // same datasets: nothing changes
}

TEST(PopulateByDataset, ColourCycleAndShrinkingLists)
{
    CKvSettings s;
    const std::string prefix = "Post#1\\MUL_WELLDIR\\";
    CKvSettingsManager::PopulateLayerSettingsByNewDataset(prefix, {"A", "B", "C", "D", "E", "F"}, &s);
    const int expected[] = {6, 5, 1, 2, 3, 6};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(IntOf(s, prefix + "USET#" + std::to_string(n) + "\\COLOR"), expected[n - 1]);

    CKvSettingsManager::PopulateLayerSettingsByNewDataset(prefix, {"X", "Y"}, &s);
    std::vector<std::string> names;
    s.GetVecString(prefix + "USET_LIST", names);
    EXPECT_EQ(names, (std::vector<std::string>{"USET#1", "USET#2"}));
    std::string dataset;
    s.GetString(prefix + "USET#3\\DATASET", dataset);
    EXPECT_EQ(dataset, "C"); // kept, no longer listed

    const int before = s.GetSettingsCount();
    CKvSettingsManager::PopulateLayerSettingsByNewDataset(prefix, {}, &s);
    s.GetVecString(prefix + "USET_LIST", names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(s.GetSettingsCount(), before);
}
