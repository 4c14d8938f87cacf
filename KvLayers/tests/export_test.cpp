// The export of one layer: the order of the converter's levels and items,
// the ten progress steps of each user set, the posts that are off, Cancel,
// and a converter that refuses a level.
#include "layers_env.h"

#include "converter_env.h"
#include "KvApdLayer.h"
#include "KvDbAPDItem.h"
#include "KvDbLayerData.h"

namespace layertest
{
namespace
{

using Calls = std::vector<std::string>;

class Export : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        UseLayer(L_APDS);
        m_layer.SetLayerID(L_APDS);
        m_layer.SetSettings(&m_settings);
        m_layer.SetLayerData(&m_store);
        m_layer.SetDispMap(&m_map.map);
        m_layer.SetProgressDlg(&m_progress);
    }
    void Fill(int post, int uset, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* item = new CKvDbAPDItem;
            item->SetItemID("P" + std::to_string(100 + i));
            item->AddPoint(29.0, -91.0, true);
            ASSERT_TRUE(m_store.AddItem(post, uset, item, &m_settings));
        }
        m_store.Hibernate(&m_settings, post, uset);
    }
    Calls Items(int count) const
    {
        Calls calls;
        for (int i = 0; i < count; ++i)
            calls.push_back("ConvertAPDItem P" + std::to_string(100 + i));
        return calls;
    }

    RecordingMap m_map{&m_bounds};
    CKvDbLayerData m_store{L_APDS};
    CKvApdLayer m_layer;
    RecordingConverter m_converter;
};

TEST_F(Export, LevelsAndItemsInSettingsOrder)
{
    Layout({{"Post#1", {"USET#0", "USET#1"}}});
    Fill(1, 0, 2);
    EXPECT_EQ(m_layer.GetExportCount(), 2);
    ASSERT_TRUE(m_layer.Convert(&m_converter));
    Calls expected{"open 4 67 0", "open 2 1 1", "open 3 2 0", "open 1 0 0"};
    for (const std::string& item : Items(2))
        expected.push_back(item);
    for (const char* call : {"close 3", "open 3 2 1", "open 1 0 0", "empty 67", "close 3", "close 2", "close 4"})
        expected.push_back(call);
    EXPECT_EQ(m_converter.calls, expected);
    EXPECT_EQ(m_progress.steps, 20);
    EXPECT_EQ(m_progress.statuses, (std::vector<std::string>{"Converting APDs", "APDs: Done"}));
    EXPECT_EQ(LogCount("Finished Exporting Post#1\\SET#0", true), 1);
    EXPECT_EQ(LogCount("Finished Exporting Post#1\\SET#1", true), 1);
    // The store is as it was: the items can be read again.
    EXPECT_EQ(ReadBack(m_store, 1, 0).size(), 2u);
}

TEST_F(Export, PostsThatAreOffAreLeftOutButCounted)
{
    Layout({{"Post#1", {"USET#0"}}, {"Post#12", {"USET#3"}}});
    Set("Post#1\\ON_OFF", false);
    Fill(12, 3, 1);
    EXPECT_EQ(m_layer.GetExportCount(), 1);
    ASSERT_TRUE(m_layer.Convert(&m_converter));
    EXPECT_EQ(m_converter.calls, (Calls{"open 4 67 0", "open 2 2 12", "open 3 1 3", "open 1 0 0",
                                        "ConvertAPDItem P100", "close 3", "close 2", "close 4"}));

    // Every post off: the layer level alone.
    Set("Post#12\\ON_OFF", false);
    m_converter.calls.clear();
    ASSERT_TRUE(m_layer.Convert(&m_converter));
    EXPECT_EQ(m_converter.calls, (Calls{"open 4 67 0", "close 4"}));
    EXPECT_EQ(m_progress.statuses.back(), "APDs: Done");
}

TEST_F(Export, EachUserSetTakesTenSteps)
{
    // Steps taken before each item: (10 mod n) first, then (10 div n) per
    // item below ten items; from ten on one before every k-th item (k = n div
    // 10) up to item 10k.
    struct Case {
        int items;
        std::vector<int> stepsAtItem; // steps taken when the item arrives
    };
    const Case cases[] = {
        {0, {}},
        {3, {4, 7, 10}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {25, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        m_store.DeleteAll();
        Layout({{"Post#1", {"USET#0"}}});
        Fill(1, 0, c.items);
        m_progress = RecordingProgress();
        m_converter.progress = &m_progress;
        m_converter.stepsAtItem.clear();
        ASSERT_TRUE(m_layer.Convert(&m_converter));
        // The converter's own StepIt calls count too: take them out.
        std::vector<int> steps;
        for (size_t i = 0; i < m_converter.stepsAtItem.size(); ++i)
            steps.push_back(m_converter.stepsAtItem[i] - static_cast<int>(i));
        EXPECT_EQ(steps, c.stepsAtItem);
        EXPECT_EQ(m_progress.steps - c.items, 10);
    }
}

TEST_F(Export, CancelClosesEveryLevelItOpened)
{
    Layout({{"Post#1", {"USET#0", "USET#1"}}});
    Fill(1, 0, 3);
    m_progress.cancelAfter = 0;
    EXPECT_FALSE(m_layer.Convert(&m_converter));
    EXPECT_EQ(m_converter.calls,
              (Calls{"open 4 67 0", "open 2 1 1", "open 3 2 0", "open 1 0 0", "close 3", "close 2", "close 4"}));
    EXPECT_EQ(LogCount("EXPORT PROCESS FAILED/CANCELLED", true), 1);
    EXPECT_EQ(ReadBack(m_store, 1, 0).size(), 3u);
}

TEST_F(Export, ARefusedLevelClosesThoseOpenedBeforeIt)
{
    Layout({{"Post#1", {"USET#0"}}});
    Fill(1, 0, 1);
    const std::pair<int, Calls> cases[] = {
        {4, {"open 4 67 0"}},
        {2, {"open 4 67 0", "open 2 1 1", "close 4"}},
        {3, {"open 4 67 0", "open 2 1 1", "open 3 1 0", "close 2", "close 4"}},
        {1, {"open 4 67 0", "open 2 1 1", "open 3 1 0", "open 1 0 0", "close 3", "close 2", "close 4"}},
    };
    int failures = 0;
    for (const auto& [kind, calls] : cases) {
        SCOPED_TRACE(kind);
        m_converter.calls.clear();
        m_converter.refuse = kind;
        EXPECT_FALSE(m_layer.Convert(&m_converter));
        EXPECT_EQ(m_converter.calls, calls);
        EXPECT_EQ(LogCount("EXPORT PROCESS FAILED/CANCELLED", true), ++failures);
    }
}

} // namespace
} // namespace layertest
