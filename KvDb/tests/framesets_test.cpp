// The data sets without SQL: the final border (today's date on a new map),
// the tick marks (2-D or 3-D, the map's Z maximum) and the placeholders of
// the attached-file layers.
#include "kvdb_env.h"

#include "KvDbExternalSets.h"
#include "KvDbFinalBorderItem.h"
#include "KvDbMapFrameSets.h"
#include "KvDbTickItem.h"
#include "KvProjectInfo.h"

#include <ctime>

namespace dbtest
{
namespace
{

class FrameSets : public DataSetTest
{
protected:
    std::string Date()
    {
        std::string date = "unset";
        m_settings.GetString(kPost + "\\TITLE_BLOCK_DETAIL\\DATE", date);
        return date;
    }
};

// Today as month-day-year without leading zeros, from strftime's fields.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%m %d %Y", std::localtime(&now));
    int month = 0, day = 0, year = 0;
    std::sscanf(text, "%d %d %d", &month, &day, &year);
    return std::to_string(month) + "-" + std::to_string(day) + "-" + std::to_string(year);
}

TEST_F(FrameSets, TheFinalBorderDatesANewMap)
{
    UseLayer(L_FINAL_BORDER);
    ASSERT_TRUE(RunSet<CKvDbFinalBorderSet>());
    EXPECT_EQ(ItemIds(), std::vector<std::string>{"FINALBDR"});
    EXPECT_NE(dynamic_cast<CKvDbFinalBorderItem*>(m_items[0].get()), nullptr);
    EXPECT_EQ(Date(), "unset");
    m_newMap = true;
    ASSERT_TRUE(RunSet<CKvDbFinalBorderSet>());
    EXPECT_EQ(Date(), Today());
    EXPECT_EQ(m_progress.steps, 0);
}

TEST_F(FrameSets, TickMarksOfA2DAndA3DProject)
{
    UseLayer(L_TICK_MARKS);
    m_bounds.SetZMax(5000);
    m_store = std::make_unique<CKvDbLayerData>(L_TICK_MARKS);
    CKvDbTickSet ticks(m_store.get(), &m_progress, nullptr, &m_bounds, &m_settings);
    ASSERT_TRUE(ticks.DoQueryUSet(1, 0));
    m_items = ReadBack(*m_store, 1, 0);
    ASSERT_EQ(m_items.size(), 1u);
    auto* tick = dynamic_cast<CKvDbTickItem*>(m_items[0].get());
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(dynamic_cast<CKvDb3DTickItem*>(tick), nullptr);
    EXPECT_EQ(tick->GetMaxZTick(), 5000);
    EXPECT_EQ(m_progress.steps, 11);

    CKvProjectInfo project;
    project.SetIs3D(true);
    m_store = std::make_unique<CKvDbLayerData>(L_TICK_MARKS);
    m_store->SetProjInfo(&project);
    CKvDbTickSet ticks3D(m_store.get(), &m_progress, nullptr, &m_bounds, &m_settings);
    ticks3D.SetProjInfo(&project);
    ASSERT_TRUE(ticks3D.DoQueryUSet(1, 0));
    m_items = ReadBack(*m_store, 1, 0);
    ASSERT_EQ(m_items.size(), 1u);
    EXPECT_NE(dynamic_cast<CKvDb3DTickItem*>(m_items[0].get()), nullptr);
}

TEST_F(FrameSets, PlaceholdersOfTheAttachedFiles)
{
    struct Case {
        E_Layer layer;
        const char* extension; // IMPORTED_EXT of user set 0
        std::vector<std::string> ids;
        int steps;
    };
    const Case cases[] = {
        {L_KV_DRAWING, nullptr, {"EXTDATA"}, 10},
        {L_SHAPE, "SHP", {"EXTSHPDATA"}, 11},
        {L_SHAPE, "shp", {}, 11},
        {L_SHAPE, nullptr, {}, 11},
        {L_DXF, nullptr, {"EXTSHPDATA"}, 11},
        {L_LANDMARK, nullptr, {"EXTLMDATA"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CKvLayerInfo::GetLayerTitle(c.layer) + " " + (c.extension ? c.extension : "-"));
        m_settings.DeleteAll();
        UseLayer(c.layer);
        if (c.extension)
            Set(kPost + "\\USET#0\\IMPORTED_EXT", c.extension);
        m_progress.steps = 0;
        switch (c.layer) {
        case L_KV_DRAWING:
            ASSERT_TRUE(RunSet<CKvDbExternalDataSet>());
            break;
        case L_SHAPE:
            ASSERT_TRUE(RunSet<CKvDbExternalShpSet>());
            break;
        case L_DXF:
            ASSERT_TRUE(RunSet<CKvDbExternalDxfSet>());
            break;
        default:
            ASSERT_TRUE(RunSet<CKvDbExternalLMSet>());
            break;
        }
        // Their records keep no id: the store holds it.
        EXPECT_EQ(m_items.size(), c.ids.size());
        for (const std::string& id : c.ids)
            EXPECT_TRUE(m_store->IsItemIDFound(1, 0, id, &m_settings)) << id;
        EXPECT_EQ(m_progress.steps, c.steps);
    }
}

} // namespace
} // namespace dbtest
