// The datasets of a layer as the reports name them: posts and user sets,
// the sub-layers kept in the Leases and Wells stores, writing a choice
// back, and the priority lists.
#include "KvGenericReportBuilder.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvinstall_env.h"

#include <gtest/gtest.h>

namespace {

class DatasetBuilder : public CKvGenericReportBuilder
{
public:
    DatasetBuilder()
        : CKvGenericReportBuilder(L_WELLS)
    {
    }
    bool V_RunReport(std::string) override { return true; }
    using CKvGenericReportBuilder::S_GetDatasetByIndex;
    using CKvGenericReportBuilder::S_GetDatasetNumber;
};

class Datasets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.LoadLayer(L_WELLS, "");
        manager.LoadLayer(L_LEASES, "");
        manager.LoadLayer(L_PIPELINES, "");
        CKvGenericReportBuilder::S_SetSettingsMgr(&manager);
        wells().Delete("POST_LIST");
        pipelines().Delete("POST_LIST");
        owner = CKvGenericReportBuilder::S_GetOwner();
    }
    void TearDown() override { CKvGenericReportBuilder::S_SetSettingsMgr(nullptr); }
    CKvSettings& wells() { return *manager.GetLayerSettings(L_WELLS); }
    CKvSettings& pipelines() { return *manager.GetLayerSettings(L_PIPELINES); }
    // Two posts; the first with the user sets USET#0 (WA) and USET#1 (WB).
    void TwoPosts()
    {
        wells().SetVecString("POST_LIST", {"Post#1", "Post#2"});
        wells().SetVecString("Post#1\\USET_LIST", {"USET#0", "USET#1"});
        wells().SetString("Post#1\\USET#0\\DATASET", "WA");
        wells().SetString("Post#1\\USET#1\\DATASET", "WB");
    }

    kvtest::TempInstall install;
    CKvSettingsManager manager;
    std::string owner;
};

} // namespace

TEST_F(Datasets, PostsAndUserSetsOfALayer)
{
    TwoPosts();
    wells().SetVecString("Post#2\\USET_LIST", {"USET#1", "USET#4"});
    wells().SetString("Post#2\\USET#4\\DATASET", "WD");
    struct Case
    {
        int post, uset;
        bool qualified;
        std::string expected;
    };
    const std::string o = owner + ".";
    const Case cases[] = {
        {0, -1, true, o + "WA," + o + "WB"},
        {0, 0, false, "WA"},
        {1, 1, false, "WB"},
        {1, 7, true, o + "NO_DATASET"},      // no such user set: the marker, qualified once
        {-1, -1, false, "WA,WB,,WD"},        // every post; a set without DATASET is an empty element
        {-1, 1, false, "WB"},                // the first post's USET#1; the second has no DATASET there
        {-1, 4, true, o + "WD"},             // the last post that has the key wins
        {-2, -1, false, "NO_DATASET"},       // no post at all
        {2, 0, false, "NO_DATASET"},         // the first user set of Post#2 has no DATASET
        {3, -1, true, o + "NO_DATASET"},     // a post that is not there
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELLS, c.qualified, c.post, c.uset), c.expected)
            << "post " << c.post << ", user set " << c.uset;
}

TEST_F(Datasets, LayersWithoutChoicesGiveTheMarker)
{
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_PIPELINES, false, 0, 0), "NO_DATASET");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_PIPELINES, true, 0, -1), owner + ".NO_DATASET");
    EXPECT_EQ(DatasetBuilder::S_GetDatasetNumber(L_PIPELINES, 0), -1);
    // a layer without a store, and no manager at all
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_PLANS, false, 0, 0), "NO_DATASET");
    CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELLS, true, 0, 0), owner + ".NO_DATASET");
    EXPECT_EQ(DatasetBuilder::S_GetDatasetNumber(L_WELLS, 0), -1);
}

TEST_F(Datasets, CountsAndIndexes)
{
    TwoPosts();
    EXPECT_EQ(DatasetBuilder::S_GetDatasetNumber(L_WELLS, 0), 2);
    EXPECT_EQ(DatasetBuilder::S_GetDatasetNumber(L_WELLS, 2), -1);
    EXPECT_EQ(DatasetBuilder::S_GetDatasetByIndex(L_WELLS, false, 0, 1), "WB");
    EXPECT_EQ(DatasetBuilder::S_GetDatasetByIndex(L_WELLS, true, 1, -1), owner + ".WA," + owner + ".WB");
    EXPECT_EQ(DatasetBuilder::S_GetDatasetByIndex(L_WELLS, false, 0, 2), "NO_DATASET");
    EXPECT_EQ(DatasetBuilder::S_GetDatasetByIndex(L_WELLS, false, 2, -1), "NO_DATASET");
}

TEST_F(Datasets, SubLayersLiveInTheirParentsStore)
{
    wells().SetVecString("POST_LIST", {"Post#1"});
    wells().Delete("Post#1\\USET_LIST");
    wells().SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#1"});
    wells().SetString("Post#1\\MUL_WELLDIR\\USET#1\\DATASET", "DIRS");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELL_DIRECTIONALS, false, 0, 0), "DIRS");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELLS, false, 0, 0), "NO_DATASET");

    // well sub-layers take a list; the owners are dropped
    CKvGenericReportBuilder::S_SetDataset(L_WELL_DIRECTIONALS, "OW.D1,WX");
    std::vector<std::string> usets;
    ASSERT_TRUE(wells().GetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", usets));
    EXPECT_EQ(usets, (std::vector<std::string>{"USET#1", "USET#2"}));
    std::string value;
    EXPECT_TRUE(wells().GetString("Post#1\\MUL_WELLDIR\\USET#1\\DATASET", value));
    EXPECT_EQ(value, "D1");
    EXPECT_TRUE(wells().GetString("Post#1\\MUL_WELLDIR\\USET#2\\DATASET", value));
    EXPECT_EQ(value, "WX");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(L_WELL_DIRECTIONALS, false, 0, -1), "D1,WX");

    // other layers: one text, the first user set made when there is none
    CKvSettings& leases = *manager.GetLayerSettings(L_LEASES);
    leases.Delete("Post#1\\USET_LIST");
    CKvGenericReportBuilder::S_SetDataset(L_LEASES, "GULF_MEXICO");
    ASSERT_TRUE(leases.GetVecString("Post#1\\USET_LIST", usets));
    EXPECT_EQ(usets, std::vector<std::string>{"USET#1"});
    EXPECT_TRUE(leases.GetString("Post#1\\DATASET", value));
    EXPECT_EQ(value, "GULF_MEXICO");
    EXPECT_TRUE(leases.GetString("Post#1\\USET#1\\DATASET", value));
    EXPECT_EQ(value, "GULF_MEXICO");
    // the lessee sub-layer writes below MUL_LESSEE, its DATASET of the post without
    CKvGenericReportBuilder::S_SetDataset(static_cast<E_Layer>(50), "LESSEES");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetDataset(static_cast<E_Layer>(50), false, 1, 0), "LESSEES");
    EXPECT_TRUE(leases.GetString("Post#1\\DATASET", value));
    EXPECT_EQ(value, "LESSEES");
}

TEST(DatasetPriorities, EachDatasetMapsToThoseBeforeIt)
{
    const auto before = CKvGenericReportBuilder::S_GetMultiPrioDataset("A,B,C", ",");
    EXPECT_EQ(before, (std::map<std::string, std::string>{{"A", ""}, {"B", "A"}, {"C", "A,B"}}));
    // a repeated dataset keeps its later entry; consecutive separators give empty parts
    EXPECT_EQ(CKvGenericReportBuilder::S_GetMultiPrioDataset("A,B,A", ",").at("A"), "A,B");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetMultiPrioDataset("A,,B", ",").at("B"), "A,");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetHigherPrioDataset("A,B", true, ","), "B");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetHigherPrioDataset("A,B", false, ","), "A");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetHigherPrioDataset("A,B,C", false, ","), "A,B");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetHigherPrioDataset("A", false, ","), "");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetHigherPrioDataset("A", true, ","), "A");
}
