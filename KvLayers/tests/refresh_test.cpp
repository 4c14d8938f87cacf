// The refresh cycle on the fixture database, with the permit layer and a
// recording display map: what a change of each kind makes the layer do
// (requery, rebuild, restyle, nothing), the flags that leave out building
// or drawing, and Cancel, which keeps what the user set held.
#include "layers_env.h"

#include "KvApdLayer.h"
#include "KvDataItem.h"
#include "KvDbLayerData.h"
#include "KvMisc.h"
#include "KvProjectInfo.h"

#include <cstdio>

namespace layertest
{
namespace
{

const std::vector<std::string> kPermits{"177090007000", "177090008000"};

class RefreshCycle : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        UseLayer(L_APDS);
        Set("ON_OFF", true);
        Layout({{"Post#1", {"USET#0"}}});
        Set("Post#1\\USET#0\\COLOR", 5);
        Set("Post#1\\APD_SYMBOL_BORDER_COLOR", 3);
        Set("USET_MODIFY", std::vector<std::string>{"COLOR"});
        Set("USET_REBUILD", std::vector<std::string>{"MARK"});
        Set("USET_REQUERY", std::vector<std::string>{"DATASET"});
        Set("Post#1\\USET#0\\MARK", 1);
        m_layer.SetLayerID(L_APDS);
        m_layer.SetTextID("APDs");
        m_layer.SetSettings(&m_settings);
        m_layer.SetLayerData(&m_store);
        m_layer.SetDispMap(&m_map.map);
        m_layer.SetActiveMap(true);
        m_layer.SetOnOff(true);
        m_layer.SetDrawMapFlag(true);
    }
    // A whole refresh at the levels set; true when it failed or was cancelled.
    bool Run() { return m_layer.RunRefresh(&m_bounds, &m_progress); }
    // The first refresh: everything queried, built, drawn and stored.
    void Build()
    {
        m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
        ASSERT_FALSE(Run());
        m_settings.ResetChanged();
        m_map.Forget();
        m_progress = RecordingProgress();
    }
    std::vector<std::string> StoredIds(int uset = 0)
    {
        std::vector<std::string> ids;
        for (const auto& item : ReadBack(m_store, 1, uset))
            ids.push_back(item->GetItemID());
        m_store.Hibernate(&m_settings, 1, uset);
        return ids;
    }
    std::vector<std::string> PostedIds()
    {
        std::vector<std::string> ids;
        const fs::path file = WorkFolder() / "Temp" / "WAPost#1USET#0.ptm";
        FILE* in = std::fopen(file.c_str(), "rb");
        if (!in)
            return ids;
        for (std::string id;; id.clear()) {
            CKvMisc::FileDataIn(id, in, nullptr);
            if (id.empty())
                break;
            ids.push_back(id);
        }
        std::fclose(in);
        return ids;
    }
    size_t Queries() const { return Statements("SELECT well_id").size(); }
    size_t Symbols(int uset = 0) const { return m_map.Drawn(L_APDS, "symbol", 1, uset, C_CULT_APD_SYMBOL).size(); }

    RecordingMap m_map{&m_bounds};
    CKvDbLayerData m_store{L_APDS};
    CKvApdLayer m_layer;
};

TEST_F(RefreshCycle, AFirstRefreshQueriesBuildsDrawsAndStores)
{
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    EXPECT_EQ(m_layer.GetRefreshCount(), 14);
    ASSERT_FALSE(Run());
    EXPECT_EQ(Queries(), 1u);
    EXPECT_EQ(StoredIds(), kPermits);
    EXPECT_TRUE(m_store.GetHasData(1, 0));
    EXPECT_EQ(Symbols(), 2u);
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 2);
    EXPECT_EQ(PostedIds(), kPermits);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);
    EXPECT_LE(m_progress.steps, 14);
    EXPECT_EQ(LogCount("ReQuerying Post#1\\SET#0", true), 1);
    EXPECT_EQ(LogCount("Finished Refreshing Post#1\\SET#0", true), 1);
    EXPECT_EQ(LogCount("APDs - Building Primitives...", false), 1);
    EXPECT_EQ(LogCount("APDs - Drawing Map...", false), 1);
    EXPECT_EQ(LogCount("APDs - Saving Data...", false), 1);
}

TEST_F(RefreshCycle, EachKindOfChangeGetsItsWork)
{
    Build();
    struct Case {
        const char* key;
        int value;
        int level;
        int count;          // progress steps counted beforehand
        size_t queries;     // SQL queries run by the refresh
        size_t symbols;     // symbols drawn by the refresh
        int colour;         // colour of the symbols drawn
    };
    const Case cases[] = {
        {"Post#1\\USET#0\\COLOR", 12, KV_REFRESH_MODIFY, 2, 0, 2, 12},
        {"Post#1\\USET#0\\MARK", 2, KV_REFRESH_REBUILD, 4, 0, 2, 12},
        {"Post#1\\USET#0\\DATASET", 0, KV_REFRESH_REQUERY, 14, 1, 2, 12},
        {"Post#1\\USET#0\\NOTHING", 1, KV_REFRESH_IGNORE, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const size_t before = Queries();
        if (std::string(c.key).find("DATASET") != std::string::npos) {
            Set(c.key, "OTHER");
            Set(c.key, kDataset);
        } else {
            Set(c.key, c.value);
        }
        m_layer.EstablishRefresh();
        EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), c.level);
        EXPECT_EQ(m_layer.GetRefreshCount(), c.count);
        ASSERT_FALSE(Run());
        EXPECT_EQ(Queries() - before, c.queries);
        const auto drawn = m_map.Drawn(L_APDS, "symbol", 1, 0, C_CULT_APD_SYMBOL);
        EXPECT_EQ(drawn.size(), c.symbols);
        for (const T_KV_RECORDED& r : drawn)
            EXPECT_EQ(r.colour, c.colour);
        // The borders keep their colour through every kind of work.
        for (const T_KV_RECORDED& r : m_map.Drawn(L_APDS, "symbol", 1, 0, C_CULT_APD_SYMBOL_BORDER))
            EXPECT_EQ(r.colour, 3);
        EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);
        EXPECT_EQ(StoredIds(), kPermits);
        m_settings.ResetChanged();
        m_map.Forget();
    }
    EXPECT_EQ(LogCount("Modifying Post#1\\SET#0", true), 1);
    EXPECT_EQ(LogCount("ReBuilding Post#1\\SET#0", true), 1);
    // Ignoring is logged without a time stamp, then the end with one.
    EXPECT_EQ(LogCount("Ignoring Post#1\\SET#0", false), 1);
    EXPECT_EQ(LogCount("Finished Refreshing Post#1\\SET#0", true), 5);
}

TEST_F(RefreshCycle, ACancelledRequeryKeepsTheOldItemsAndDrawing)
{
    Build();
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    m_progress.cancelAfter = 0; // Cancel at the data set's first poll
    EXPECT_TRUE(Run());
    // the user's Cancel is no failure: the caller says the end, as cancelled
    EXPECT_EQ(LogCount("REFRESH PROCESS FAILED/CANCELLED", true), 0);
    EXPECT_EQ(LogCount("Cancel Button Registered", true), 1);
    // The level stays for the next refresh ...
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_REQUERY);
    // ... and the user set still holds and shows what it had.
    EXPECT_EQ(StoredIds(), kPermits);
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 2);
    m_map.map.Draw(L_APDS, 1, 0, C_CULT_ALL_TEXT, false);
    EXPECT_EQ(Symbols(), 2u);

    // The next refresh queries it again.
    m_progress = RecordingProgress();
    m_map.Forget();
    ASSERT_FALSE(Run());
    EXPECT_EQ(StoredIds(), kPermits);
    EXPECT_EQ(Symbols(), 2u);
}

TEST_F(RefreshCycle, AFailedRequeryLeavesTheUserSetEmptyAndStillToBeQueried)
{
    Build();
    Set("Post#1\\USET#0\\DATASET", "NO_SUCH");
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    EXPECT_TRUE(Run());
    // the log's end line says why: the build's failure, as its message does
    const std::vector<std::string> lines = LogLines();
    const auto failed = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("REFRESH PROCESS FAILED: ", 0) == 0;
    });
    ASSERT_NE(failed, lines.end());
    ASSERT_EQ(CKvDb::S_GetBuildFailures().size(), 1u);
    const std::string failure = CKvDb::S_GetBuildFailures().back();
    EXPECT_EQ(*failed, "REFRESH PROCESS FAILED: " + failure.substr(0, failure.find('\n')));
    EXPECT_EQ(LogCount("REFRESH PROCESS FAILED/CANCELLED", true), 0);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_REQUERY);
    EXPECT_FALSE(m_store.GetHasData(1, 0));
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 0);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(RefreshCycle, AFailedFirstQueryLeavesNoData)
{
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    Set("Post#1\\USET#0\\DATASET", "NO_SUCH");
    EXPECT_TRUE(Run());
    EXPECT_FALSE(m_store.GetHasData(1, 0));
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 0);
    EXPECT_EQ(m_map.Draws(), 0);
    // The data set showed its failure once.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(RefreshCycle, CancelInTheSecondUserSetEndsTheLayer)
{
    Layout({{"Post#1", {"USET#0", "USET#1", "USET#2"}}});
    for (const char* uset : {"USET#1", "USET#2"})
        Set(std::string("Post#1\\") + uset + "\\DATASET", kDataset);
    // How many polls the first user set takes.
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    m_progress.cancelAfter = 1 << 30;
    ASSERT_FALSE(Run());
    const int firstPolls = m_progress.polls / 3;
    m_store.DeleteAll();
    m_map.map.Clear(L_APDS);

    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    m_progress = RecordingProgress();
    m_progress.cancelAfter = firstPolls + 1;
    EXPECT_TRUE(Run());
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_IGNORE);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#1"), KV_REFRESH_REQUERY);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#2"), KV_REFRESH_REQUERY);
    EXPECT_TRUE(m_store.GetHasData(1, 0));
    EXPECT_FALSE(m_store.GetHasData(1, 1));
    EXPECT_FALSE(m_store.GetHasData(1, 2));
}

TEST_F(RefreshCycle, FlagsAndProjectsThatLeaveOutBuildingOrDrawing)
{
    struct Case {
        const char* name;
        bool exportOnly, drawMap, gis;
        int built;  // display items of the symbols' culture after the refresh
        int draws;  // draws that reached the context
    };
    const Case cases[] = {
        {"export: only fetched and stored", true, true, false, 0, 0},
        {"no drawing: built and stored", false, false, false, 2, 0},
        {"GIS: built, never drawn", false, true, true, 2, 0},
        {"normal", false, true, false, 2, 1},
    };
    CKvProjectInfo project;
    m_layer.SetProjInfo(&project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_store.DeleteAll();
        m_map.map.Clear(L_APDS);
        m_map.Forget();
        m_progress = RecordingProgress();
        project.SetISGIS(c.gis);
        m_layer.SetExportFlag(c.exportOnly);
        m_layer.SetDrawMapFlag(c.drawMap);
        m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
        ASSERT_FALSE(Run());
        EXPECT_EQ(StoredIds(), kPermits);
        EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), c.built);
        EXPECT_EQ(m_map.Draws(), c.draws);
    }
    // A rebuild draws whatever the draw-map flag says, but not in GIS.
    m_map.Forget();
    m_layer.SetDrawMapFlag(false);
    m_layer.SetRefreshLevel(KV_REFRESH_REBUILD);
    ASSERT_FALSE(Run());
    EXPECT_EQ(m_map.Draws(), 1);
    project.SetISGIS(true);
    m_map.Forget();
    m_progress = RecordingProgress();
    m_layer.SetRefreshLevel(KV_REFRESH_REBUILD);
    ASSERT_FALSE(Run());
    EXPECT_EQ(m_map.Draws(), 0);
    EXPECT_EQ(m_progress.steps, 4); // the steps are taken all the same
}

TEST_F(RefreshCycle, PostsThatAreOffAreOnlyHiddenAndKeepTheirLevels)
{
    Build();
    Set("Post#1\\ON_OFF", false);
    m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
    const size_t before = Queries();
    ASSERT_FALSE(Run());
    EXPECT_EQ(Queries(), before);
    EXPECT_EQ(m_layer.GetUsetLevel("Post#1", "USET#0"), KV_REFRESH_REQUERY);
    // The drawing is hidden: a draw of the user set shows nothing.
    m_map.map.Draw(L_APDS, 1, 0, C_CULT_ALL_TEXT, false);
    EXPECT_TRUE(m_map.Drawn(L_APDS, "symbol").empty());
}

TEST_F(RefreshCycle, ALayerTypeWithoutRestyleTakesNoStepForAModify)
{
    PlainLayer plain;
    plain.SetLayerID(L_APDS);
    plain.SetSettings(&m_settings);
    plain.SetLayerData(&m_store);
    plain.SetDispMap(&m_map.map);
    plain.SetRefreshLevel(KV_REFRESH_MODIFY);
    EXPECT_EQ(plain.GetRefreshCount(), 2);
    EXPECT_FALSE(plain.RunRefresh(&m_bounds, &m_progress));
    EXPECT_EQ(m_progress.steps, 0);
    EXPECT_EQ(m_map.Draws(), 0);
    // A layer type without a data set fails every requery.
    plain.SetRefreshLevel(KV_REFRESH_REQUERY);
    EXPECT_TRUE(plain.RunRefresh(&m_bounds, &m_progress));
}

} // namespace
} // namespace layertest
