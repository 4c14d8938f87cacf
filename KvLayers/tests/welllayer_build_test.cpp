// The well layer's build on the fixture database: the primitive files of
// posted, clipped and posted-directional ids, the record counts in the log,
// the datasets of the directional user sets, the check of chosen well ids,
// the legend of distinct symbols, and a primitive file that cannot be made.
#include "layers_env.h"

#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvDispSymbols.h"
#include "KvIdFile_p.h"
#include "KvLegend.h"
#include "KvProjectInfo.h"
#include "KvWellLayer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace layertest
{
namespace
{

using Strings = std::vector<std::string>;
const std::string kW1 = "177090001000", kW2 = "177090002000", kW3 = "177100003000", kW5 = "17709O'5";

Strings Sorted(Strings ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The layer with its current post and user set open to the tests.
class TestWellLayer : public CKvWellLayer
{
public:
    void Current(const std::string& post, const std::string& uset)
    {
        m_strPostKey = post;
        m_strUsetKey = uset;
    }
};

class WellBuild : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        UseLayer(L_WELLS);
        Set("ON_OFF", true);
        Layout({{"Post#1", {"USET#0"}}});
        Set(kKey + "\\COLOR", 5);
        Set(kPost + "\\DIR_SHOW_DIR", true);
        Set(kPost + "\\TOP_DISPLAY", true);
        Set(kPost + "\\TOP_POSTGEO", true);
        Set(kPost + "\\TOP_POSTNAME", true);
        Set(kPost + "\\TOP_PLOTTOPS", 1);
        Set(kPost + "\\CHOSEN_LIST_ITEMS", Strings{"WELL_NAME", "LETTER_'L'_FOR_LOG", "LETTER_'V'_FOR_VEL."});
        SubLayerDatasets("MUL_WELLDIR", {"GULF_MEXICO", "SECOND"});
        SubLayerDatasets("MUL_WELLLOG", {"GULF_MEXICO"});
        SubLayerDatasets("MUL_WELLTOP", {"GULF_MEXICO"});
        SubLayerDatasets("MUL_WELLVEL", {"GULF_MEXICO"});
        // The map shows up to 29.25 N: W5 (29.30 N) is queried but clipped.
        CKvMapBounds shown = m_bounds;
        shown.SetLatMax(29.25);
        m_map.map.GetScissors()->CreateLLBounds(shown);

        m_layer.SetLayerID(L_WELLS);
        m_layer.SetTextID("Wells");
        m_layer.SetSettings(&m_settings);
        m_layer.SetLayerData(&m_store);
        m_layer.SetDispMap(&m_map.map);
        m_layer.SetActiveMap(true);
        m_layer.SetOnOff(true);
        m_layer.SetDrawMapFlag(true);
    }

    // A requery of every user set; true when it failed.
    bool Requery()
    {
        m_layer.SetRefreshLevel(KV_REFRESH_REQUERY);
        return m_layer.RunRefresh(&m_bounds, &m_progress);
    }

    static Strings Ids(const std::string& file)
    {
        Strings ids;
        EXPECT_TRUE(kvlayers::ReadIdFile((WorkFolder() / "Temp" / file).string(), ids, true)) << file;
        return ids;
    }

    RecordingMap m_map{&m_bounds};
    CKvDbLayerData m_store{L_WELLS};
    TestWellLayer m_layer;
};

TEST_F(WellBuild, ARequeryWritesThePrimitiveFiles)
{
    ASSERT_FALSE(Requery());
    // Wells whose bottom is on the map are posted (W3 by its bottom, its
    // surface lies south of the map); W5 lies wholly north of it.
    EXPECT_EQ(Sorted(Ids("WEPost#1USET#0.ptm")), (Strings{kW1, kW2, kW3}));
    EXPECT_EQ(Ids("WEPost#1USET#0.ctm"), Strings{kW5});
    // W2 is surveyed in GULF_MEXICO, W1 in SECOND; W3 has no survey.
    EXPECT_EQ(Sorted(Ids("WDPost#1USET#0.ptm")), (Strings{kW1, kW2}));
    EXPECT_TRUE(Messages().empty());
    // A second build writes them anew.
    m_settings.SetBoolean(kPost + "\\DIR_SHOW_DIR", false);
    Set(kPost + "\\MUL_WELLDIR\\USET_LIST", Strings{});
    ASSERT_FALSE(Requery());
    EXPECT_EQ(Sorted(Ids("WEPost#1USET#0.ptm")), (Strings{kW1, kW2, kW3}));
}

TEST_F(WellBuild, AUserSetWithoutWellsGetsEmptyFilesAndZeroCounts)
{
    m_layer.Current("Post#1", "USET#5");
    EXPECT_TRUE(m_layer.Build(&m_bounds, 1, 5));
    for (const char* file : {"WEPost#1USET#5.ptm", "WEPost#1USET#5.ctm", "WDPost#1USET#5.ptm"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::exists(WorkFolder() / "Temp" / file));
        EXPECT_TRUE(Ids(file).empty());
    }
    EXPECT_EQ(LogCount("0 Records of Wells Displayed", false), 1);
    EXPECT_EQ(LogCount("0 Records of Velocities Displayed", false), 1);
}

TEST_F(WellBuild, TheRecordCountsGoToTheLog)
{
    ASSERT_FALSE(Requery());
    const auto at = [&](const std::string& line) {
        const Strings lines = LogLines();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    // W1, W2 and W3 are on the map, W2 surveyed in the first directional
    // dataset and W1 in the second; W1 has logs, tops and velocities.
    const Strings expected{
        "3 Records of Wells Displayed",
        "2 Records of Directionals Displayed",
        "Directional dataset - TAMBRIN.GULF_MEXICO has 1 records displayed",
        "Directional dataset - TAMBRIN.SECOND has 1 records displayed",
        "1 Records of Logs Displayed",
        "1 Records of Tops Displayed",
        "1 Records of Velocities Displayed",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(LogCount(expected[i], false), 1);
        if (i) {
            EXPECT_LT(at(expected[i - 1]), at(expected[i]));
        }
    }
    EXPECT_EQ(m_map.map.GetCultureCount(L_WELLS, 1, 0, C_CULT_ALPHA_TEXT), 3);
}

TEST_F(WellBuild, CountsNameTheDirectionalDatasetsAndRenameARetiredOne)
{
    Layout({{"Post#2", {"USET#4"}}});
    Set("Post#2\\MUL_WELLDIR\\USET_LIST", Strings{"USET#0", "USET#1", "USET#2"});
    Set("Post#2\\MUL_WELLDIR\\USET#0\\DATASET", "GULF_MEXICO");
    Set("Post#2\\MUL_WELLDIR\\USET#1\\DATASET", "VELDRA_INFO");
    Set("Post#2\\MUL_WELLDIR\\USET#2\\DATASET", "SECOND");
    m_layer.Current("Post#2", "USET#4");
    m_layer.LogRecordCounts();
    EXPECT_EQ(LogCount("0 Records of Wells Displayed", false), 1);
    EXPECT_EQ(LogCount("Directional dataset - TAMBRIN.GULF_MEXICO has 0 records displayed", false), 1);
    EXPECT_EQ(LogCount("Directional dataset - NO_OWNER.UQI has 0 records displayed", false), 1);
    EXPECT_EQ(LogCount("Directional dataset - TAMBRIN.SECOND has 0 records displayed", false), 1);
    EXPECT_EQ(LogCount("VELDRA_INFO dataset is no longer used. We have replaced it with UQI.", false), 1);
    std::string dataset;
    m_settings.GetString("Post#2\\MUL_WELLDIR\\USET#1\\DATASET", dataset);
    EXPECT_EQ(dataset, "UQI");

    // Switched off, the layer logs no counts.
    Set("ON_OFF", false);
    m_layer.LogRecordCounts();
    EXPECT_EQ(LogCount("0 Records of Wells Displayed", false), 1);
}

TEST_F(WellBuild, ChosenWellsNotOnTheMapAreReported)
{
    Set(kKey + "\\SELECT_ALL", false);
    Set(kKey + "\\USED_FIELDS", Strings{"WELL_ID"});
    Set(kKey + "\\WELL_ID", Strings{kW1, kW5, "177999999999"});
    ASSERT_FALSE(Requery());
    // The report's lines, without the SQL log lines between them.
    const Strings report{
        "For Post#1USET#0, the following chosen IDs are not posted on the map:  ",
        kW5,
        "177999999999",
        "The following chosen IDs are not posted on the map, but they are in the table:  ",
        kW5,
        "The following chosen IDs are not posted on the map, and they are not in the table either:  ",
        "177999999999",
    };
    Strings logged;
    for (const std::string& line : LogLines()) {
        if (std::find(report.begin(), report.end(), line) != report.end())
            logged.push_back(line);
    }
    EXPECT_EQ(logged, report);

    // Every well chosen: nothing to report.
    Set(kKey + "\\SELECT_ALL", true);
    const size_t before = LogLines().size();
    EXPECT_FALSE(m_layer.CheckPostedIds(kPost, "USET#0"));
    EXPECT_EQ(LogLines().size(), before);
}

TEST_F(WellBuild, ALegendEntryPerDistinctSymbolOfTheBuiltMap)
{
    ASSERT_FALSE(Requery());
    std::vector<CKvLegend*> entries;
    m_layer.AddLegendEntries(entries);
    std::vector<int> symbols;
    for (CKvLegend* e : entries) {
        symbols.push_back(e->GetSymbolNum());
        EXPECT_EQ(e->GetColor(), 5);
        EXPECT_EQ(e->GetBoundColor(), 0);
        std::string description;
        CKvDispSymbols::S_GetSymDesc(e->GetSymbolNum(), description);
        EXPECT_EQ(e->GetDesc(), description);
        delete e;
    }
    // The surface symbol and the bottom symbols of the three well types
    // drawn (OIL, GAS, DRL), each once.
    std::vector<int> expected;
    for (const char* name : {"SURF", "OIL", "GAS", "DRL"})
        expected.push_back(CKvDispSymbols(CKvDispPoint(), name).GetSymbolNum());
    std::sort(symbols.begin(), symbols.end());
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(symbols, expected);
}

TEST_F(WellBuild, TheLegendSkipsHiddenSymbolsAndPostsSwitchedOff)
{
    const auto symbol = [&](int post, int number, bool visible) {
        auto* s = new CKvDispSymbols(CKvDispPoint(1, 1, 0, true), number);
        s->SetVisibility(visible);
        m_map.map.AddItem(s, L_WELLS, post, 0, C_CULT_WELL_BOTTOM, false);
    };
    Layout({{"Post#1", {"USET#0"}}, {"Post#2", {"USET#0"}}, {"Post#3", {"USET#0"}}});
    symbol(1, 10, true);
    symbol(1, 11, true);
    symbol(1, 12, false); // hidden
    symbol(2, 10, true);  // the same symbol again
    symbol(3, 13, true);
    Set("Post#3\\ON_OFF", false);
    const auto numbers = [&]() {
        std::vector<CKvLegend*> entries;
        m_layer.AddLegendEntries(entries);
        std::vector<int> out;
        for (CKvLegend* e : entries) {
            out.push_back(e->GetSymbolNum());
            delete e;
        }
        // Within one display list the order is the list's own.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(numbers(), (std::vector<int>{10, 11}));
    Set("Post#3\\ON_OFF", true);
    EXPECT_EQ(numbers(), (std::vector<int>{10, 11, 13}));
    Set("ON_OFF", false);
    EXPECT_TRUE(numbers().empty());
    Set("ON_OFF", true);
    Set("POST_LIST", Strings{});
    EXPECT_TRUE(numbers().empty());
}

TEST_F(WellBuild, APrimitiveFileThatCannotBeMadeIsReportedAndNothingIsBuilt)
{
    ASSERT_FALSE(Requery());
    // The project's data folder is a plain file: no file can be made in it.
    CKvProjectInfo project;
    project.SetIsZV(true);
    project.SetProjFolder("Blocked");
    std::ofstream(WorkFolder() / "DataBlocked") << "not a folder";
    m_layer.SetProjInfo(&project);
    m_map.map.Clear(L_WELLS, 1, 0);
    EXPECT_FALSE(m_layer.Build(&m_bounds, 1, 0));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages().front().find("WEPost#1USET#0.ctm"), std::string::npos);
    EXPECT_EQ(m_map.map.GetCultureCount(L_WELLS, 1, 0, C_CULT_ALPHA_TEXT), 0);
    // Another user set of the same map build is only logged; the next build
    // tells the user again.
    EXPECT_FALSE(m_layer.Build(&m_bounds, 1, 1));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Logged("WEPost#1USET#1.ctm: cannot create "));
    EXPECT_TRUE(Logged(std::string(std::strerror(ENOTDIR)) + "; the wells of Post#1USET#1 are not built."));
    CKvDb::S_BeginBuild();
    EXPECT_FALSE(m_layer.Build(&m_bounds, 1, 0));
    EXPECT_EQ(Messages().size(), 2u);
    m_layer.SetProjInfo(nullptr);
    fs::remove(WorkFolder() / "DataBlocked");
}

} // namespace
} // namespace layertest
