// The map-layer query base on the demo database, on both back ends: the
// shared connection, bound selects, the error box, dataset refresh and the
// SQL trace file.
#include "MapLayerQuery.h"
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_data.h"
#include "mapgfx_settings.h"

#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class LayerQueryProbe : public CKvMapLayerQuery
{
public:
    LayerQueryProbe(const char* name, int layerCode)
    {
        m_strName = name;
        m_nLayerCode = layerCode;
    }
};

class LayerQuery : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        CKvMapLayerQuery::S_Disconnect();
        layertest::ClearDatasets();
    }
    void TearDown() override { CKvMapLayerQuery::S_Disconnect(); }

    kvui::MessageCapture m_boxes;
};

TEST_P(LayerQuery, BoundSelectCountsWhatTheSqlCounts)
{
    ASSERT_TRUE(CKvMapLayerQuery::S_Connect());
    LayerQueryProbe q("Platform Outlines", 0);
    // A fraction that six significant digits would round away.
    const double minLat = 25.1234567, maxLat = 30.7654321, minLon = -97.2345678, maxLon = -86.8765432;
    q.m_strSql = "select count(*) from TAMBRIN.GULF_MEXICO_PLAT_LOC where lat between :c1 and :c2 and "
                 "lon between :c3 and :c4";
    q.m_binds = {minLat, maxLat, minLon, maxLon};
    ASSERT_TRUE(q.Run());
    EXPECT_TRUE(q.m_bQueried);
    ASSERT_EQ(q.m_nRows, 1);
    EXPECT_EQ(q.m_nColumns, 1);
    const auto expected = mapdemo::Query(
        "select count(*) from TAMBRIN.GULF_MEXICO_PLAT_LOC where lat between 25.1234567 and 30.7654321 and "
        "lon between -97.2345678 and -86.8765432");
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(CKvMapLayerQuery::S_Connection().GetItem(0, 0), expected[0][0]);
    EXPECT_GT(std::stoi(expected[0][0]), 0);

    // A name with an apostrophe is a value like any other.
    EXPECT_EQ(q.V_Select("select count(*) from TAMBRIN.GULF_MEXICO_PLAT_STR where struc_name = :c1",
                         {std::string("O'NEIL 'A'")}),
              1);
    EXPECT_STREQ(CKvMapLayerQuery::S_Connection().GetItem(0, 0), "0");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(LayerQuery, MissingTableShowsTheOracleMessageOnce)
{
    ASSERT_TRUE(CKvMapLayerQuery::S_Connect());
    struct Case
    {
        int layerCode;
        const char* name;
        const char* heading;
    };
    for (const Case& c : {Case{26, "3D Boundaries", "DATABASE for 3D Survey \r\nnot available.\r\n"},
                          Case{29, "Sand Outline", "DATABASE for ZizuzUrev \r\nnot available.\r\n"},
                          Case{0, "Platform Outlines", "DATABASE for Platform Outlines\r\n"}}) {
        m_boxes.Clear();
        LayerQueryProbe q(c.name, c.layerCode);
        q.m_strSql = "select lat from TAMBRIN.NO_SUCH_TABLE";
        EXPECT_TRUE(q.Run());
        EXPECT_EQ(q.m_nRows, 0);
        EXPECT_EQ(q.m_nColumns, 0);
        EXPECT_TRUE(q.Run());
        ASSERT_EQ(m_boxes.Count(), 1u) << c.name;
        const std::string text = m_boxes.Texts()[0];
        EXPECT_EQ(text.rfind(std::string(c.heading) + "Please contact Korvane Inc.", 0), 0u) << text;
        EXPECT_NE(text.find("ORA-00942"), std::string::npos) << text;
        EXPECT_NE(text.find("NO_SUCH_TABLE"), std::string::npos) << text;
    }
}

TEST_P(LayerQuery, FailedConnectShowsUserAndDatabase)
{
    SetOraPassword("wrong");
    LayerQueryProbe q("Field Outline", 28);
    q.m_strSql = "select 1 from TAMBRIN.WORLD";
    EXPECT_FALSE(q.Run());
    EXPECT_FALSE(q.m_bQueried);
    EXPECT_FALSE(CKvMapLayerQuery::S_IsConnected());
    ASSERT_EQ(m_boxes.Count(), 1u);
    const std::string text = m_boxes.Texts()[0];
    EXPECT_EQ(text.rfind("TAMBRIN@DEMO\n", 0), 0u) << text;
    EXPECT_NE(text.find("ORA-01017"), std::string::npos) << text;
}

TEST_P(LayerQuery, RefreshDatasetsReportsNameChangesAndAlwaysTakesColours)
{
    LayerQueryProbe q("Well Logs", 22);
    // No dataset: false, nothing stored.
    EXPECT_FALSE(q.RefreshDatasets());
    EXPECT_TRUE(q.m_datasetNames.empty());

    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 3}, {"GOMDATA", "TEST", 5}});
    EXPECT_TRUE(q.RefreshDatasets());
    EXPECT_EQ(q.m_datasetNames, (std::vector<std::string>{"TAMBRIN.GULF_MEXICO", "GOMDATA.TEST"}));
    EXPECT_EQ(q.m_datasetColors, (std::vector<short>{3, 5}));

    // The same selection with a new colour: unchanged, colour taken.
    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 3}, {"GOMDATA", "TEST", 6}});
    EXPECT_FALSE(q.RefreshDatasets());
    EXPECT_EQ(q.m_datasetColors, (std::vector<short>{3, 6}));

    // Same count, other name; then fewer names.
    layertest::SelectDatasets(22, {{"TAMBRIN", "GULF_MEXICO", 3}, {"GOMDATA", "SCOUT", 1}});
    EXPECT_TRUE(q.RefreshDatasets());
    EXPECT_EQ(q.m_datasetNames[1], "GOMDATA.SCOUT");
    layertest::SelectDatasets(22, {{"GOMDATA", "SCOUT", 2}});
    EXPECT_TRUE(q.RefreshDatasets());
    EXPECT_EQ(q.m_datasetNames, (std::vector<std::string>{"GOMDATA.SCOUT"}));
    EXPECT_EQ(q.m_datasetColors, (std::vector<short>{2}));

    // Nothing selected again: the old names and colours stay.
    layertest::SelectDatasets(22, {});
    EXPECT_FALSE(q.RefreshDatasets());
    EXPECT_EQ(q.m_datasetNames.size(), 1u);
    EXPECT_EQ(q.m_datasetColors, (std::vector<short>{2}));
}

TEST_P(LayerQuery, TraceFileHoldsTheStatementAndItsValues)
{
    const std::filesystem::path folder = layertest::OutputFolder();
    LayerQueryProbe q("Sand Outline", 29);
    q.m_binds = {28.5, std::string("O'NEIL")};
    ASSERT_TRUE(q.WriteSqlFile("select 1 from x where a = :c1 and b = :c2"));
    std::ifstream in(folder / "Sand Outline.sql", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "select 1 from x where a = :c1 and b = :c2\n-- :c1 = 28.5\n-- :c2 = 'O'NEIL'");
    EXPECT_EQ(m_boxes.Count(), 0u);

    // Without the folder: the box, false; the folder is not created.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(q.WriteSqlFile("select 1"));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].rfind(" Unable to Create ", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Backends, LayerQuery, ::testing::Values(mapdemo::Backend::File, mapdemo::Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
