// 2-D lines and 3-D surveys; state and county lines, planning areas and
// lease-term lines, township and section grids, survey and abstract grids
// and land culture; and the kinds with columns of this suite's own: lease
// blocks, platforms, pipelines, offshore lines and concessions.
#include "shapefile_env.h"

#include "KvDb2DItem.h"
#include "KvDb3DItem.h"
#include "KvDbConcessionItem.h"
#include "KvDbCountyStateItems.h"
#include "KvDbLandCultureItem.h"
#include "KvDbLeaseBlockItem.h"
#include "KvDbOffshoreLineItems.h"
#include "KvDbPipelineItem.h"
#include "KvDbPlatformItem.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"

namespace shptest
{
namespace
{

using Corners = std::vector<std::pair<double, double>>;
const Corners kSquare{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}, {28.6, -91.0}, {28.6, -91.2}};

void Trace(CKvDbLineDataItem& item, const Corners& corners)
{
    for (const auto& [lat, lon] : corners)
        item.AddPoint(lat, lon, true);
}

class ShapeLines : public ShapeTest
{
};

TEST_F(ShapeLines, TwoDLinesAndThreeDSurveys)
{
    CKvDb2DItem line;
    line.SetLineNum("1201");
    line.SetLnPrefix("GC");
    line.SetFirstShotPoint(100);
    line.SetLastShotPoint(900);
    line.SetVersion(2);
    line.AddPoint(28.6, -91.2, true);
    line.AddPoint(28.7, -91.1, true);
    line.AddPoint(28.8, -91.0, false);
    line.AddPoint(28.9, -90.9, true);
    CKvDb2DItem lone;
    lone.AddPoint(28.6, -91.2, true);
    ASSERT_TRUE(Export(L_2D_SHOTPOINTS, {&line, &lone}));
    const Table lines = ReadTable(Path("2DShotpoint.dbf"));
    ASSERT_EQ(lines.rows.size(), 1u) << "a line of one point is skipped";
    EXPECT_EQ(lines.rows[0], (std::vector<std::string>{"1201", "GC", "100", "900", "0", "0", "", "", "2", ""}));
    const std::vector<Shape> shapes = ReadShapes(Path("2DShotpoint.shp"));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].parts, (std::vector<int>{0, 2})) << "a pen-up point between two runs";

    Renew();
    CKvDb3DItem open, closed;
    for (auto* survey : {&open, &closed}) {
        survey->SetSurveyName("SURVEY A");
        survey->SetLatOrig(100800.0);
        survey->SetLonOrig(-327600.0);
        survey->SetStartInline(10);
    }
    Trace(open, {{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}, {28.6, -91.0}});
    Trace(closed, kSquare);
    ASSERT_TRUE(Export(L_3D_SHOTPOINTS, {&open, &closed}));
    const Table surveys = ReadTable(Path("3DShotpoint.dbf"));
    ASSERT_EQ(surveys.fields.size(), 30u);
    ASSERT_EQ(surveys.rows.size(), 2u);
    EXPECT_EQ(surveys.Cell(0, "LatOrig"), "28.00000");
    EXPECT_EQ(surveys.Cell(0, "LonOrig"), "-91.00000");
    EXPECT_EQ(surveys.Cell(0, "StartInlin"), "10");
    const std::vector<Shape> rings = ReadShapes(Path("3DShotpoint.shp"));
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].x.size(), 5u) << "closed once";
    EXPECT_EQ(rings[1].x.size(), 5u) << "already closed";
    EXPECT_EQ(ReadTable(Path("3DShotpointTexts.dbf")).rows, surveys.rows);
}

TEST_F(ShapeLines, StateCountyPlanningAndLeaseTermLines)
{
    CKvDbStatelineItem state;
    state.SetCultName("LOUISIANA");
    state.SetRefNum("00123");
    Trace(state, {{28.6, -91.2}, {28.8, -91.0}});
    ASSERT_TRUE(Export(L_STATE_LINES, {&state}));
    EXPECT_EQ(ReadTable(Path("stateLine.dbf")).rows.at(0), (std::vector<std::string>{"LOUISIANA", "123"}));
    EXPECT_EQ(ReadTable(Path("stateLineText.dbf")).rows.at(0), (std::vector<std::string>{"LOUISIANA", "123"}));

    Renew();
    CKvDbCountylineItem county;
    county.SetCultName("TERREBONNE");
    county.SetAreacode("22109");
    county.SetRefNum("7");
    Trace(county, {{28.6, -91.2}, {28.8, -91.0}});
    ASSERT_TRUE(Export(L_COUNTY_LINES, {&county}));
    EXPECT_EQ(ReadTable(Path("countyLine.dbf")).rows.at(0), (std::vector<std::string>{"TERREBONNE", "22109", "7"}));

    Renew();
    CKvDbLTILineItem term, named;
    term.SetRefNum("456");
    named.SetRefNum("TERM-A");
    Trace(term, {{28.6, -91.2}, {28.8, -91.0}});
    Trace(named, {{28.6, -91.2}, {28.8, -91.0}});
    ASSERT_TRUE(Export(L_LEASE_TERM, {&term, &named}));
    const Table terms = ReadTable(Path("leaseTerm.dbf"));
    ASSERT_EQ(terms.rows.size(), 2u);
    EXPECT_EQ(terms.Cell(0, "RefNum"), "456");
    EXPECT_EQ(terms.Cell(1, "RefNum"), "0") << "an identifier that is not a number";
}

TEST_F(ShapeLines, TownshipAndSectionGrids)
{
    const struct
    {
        bool regular, township;
        const char *number, *text;
        std::vector<size_t> records; // township, township label, section, section label
        const char* section;
    } cases[] = {
        {true, false, "12", "A", {1, 1, 1, 1}, "12A"},
        {false, true, "12", "A", {1, 1, 0, 0}, ""},
        {false, false, "12", "NO", {0, 0, 1, 1}, "12"},
        {false, false, "12", "", {0, 0, 1, 1}, "12"},
    };
    for (const auto& c : cases) {
        Renew();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvDbTwnSecItem grid;
        grid.SetItemID("8812");
        grid.SetTrKey("T12S R4E");
        grid.SetSecNum(c.number);
        grid.SetSecText(c.text);
        grid.SetRegFlag(c.regular);
        grid.SetTownshipFlag(c.township);
        Outline(grid, kSquare);
        ASSERT_TRUE(Export(L_TOWNSHIP_SECTION, {&grid}));
        const char* const stems[] = {"township", "townshipText", "twnSection", "twnSectionText"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ReadTable(Path(std::string(stems[k]) + ".dbf")).rows.size(), c.records[k]) << stems[k];
        if (c.records[2]) {
            EXPECT_EQ(ReadTable(Path("twnSection.dbf")).rows.at(0), (std::vector<std::string>{c.section, "8812"}));
        }
        if (c.regular) {
            // Both labels at the centre of the one outline.
            EXPECT_EQ(ReadShapes(Path("townshipText.shp")).at(0).x, ReadShapes(Path("twnSectionText.shp")).at(0).x);
        }
    }
}

TEST_F(ShapeLines, SurveyGridsAndLandCulture)
{
    CKvDbSrvAbsItem grid;
    grid.SetItemID("77");
    grid.SetSurvey("H&TC RR");
    grid.SetNctNam("A-123");
    grid.SetSection("5");
    grid.SetSurveyFlag(true);
    grid.SetAbstractFlag(true);
    Trace(grid, kSquare);
    ASSERT_TRUE(Export(L_SURVEY_ABSTRACT, {&grid}));
    EXPECT_EQ(ReadTable(Path("survey.dbf")).rows.at(0), (std::vector<std::string>{"H&TC RR", "A-123", "5", "77"}));
    EXPECT_EQ(ReadTable(Path("abstractText.dbf")).rows.at(0), (std::vector<std::string>{"H&TC RR", "A-123", "5"}));
    EXPECT_EQ(ReadShapes(Path("surveyText.shp")).at(0).x, ReadShapes(Path("abstractText.shp")).at(0).x);
    EXPECT_FALSE(fs::exists(Path("srvabsBlock.shp")));
    EXPECT_FALSE(fs::exists(Path("srvabsSection.shp")));

    Renew();
    CKvDbLandCultureItem political, railroad;
    political.SetCultName("PARISH LINE");
    political.SetPoliticalFlag(true);
    railroad.SetCultName("SP RAILROAD");
    railroad.SetRailroadFlag(true);
    Trace(political, {{28.6, -91.2}, {28.8, -91.0}});
    Trace(railroad, {{28.6, -91.2}, {28.8, -91.0}});
    ASSERT_TRUE(Export(L_LAND_CULTURE, {&political, &railroad}));
    EXPECT_EQ(ReadTable(Path("culturePolitical.dbf")).rows, (std::vector<std::vector<std::string>>{{"PARISH LINE", ""}}));
    EXPECT_EQ(ReadTable(Path("cultureRailRoad.dbf")).rows, (std::vector<std::vector<std::string>>{{"SP RAILROAD", ""}}));
    EXPECT_FALSE(fs::exists(Path("cultureMisc.shp")));
}

TEST_F(ShapeLines, KindsWithColumnsOfOurOwn)
{
    CKvSettings& blocks = Layer(L_LEASE_BLOCKS);
    blocks.SetString("Post#1\\USET#0\\DATASET", "GULF_MEXICO");
    blocks.SetString("Post#1\\TEXT_PLACEMENT", "BOTTOM_LEFT");
    CKvDbLeaseBlockItem block;
    block.SetItemID("17709330");
    block.SetAreaCode("17709");
    block.SetBlock(330);
    Trace(block, kSquare);
    ASSERT_TRUE(Export(L_LEASE_BLOCKS, {&block}));
    const Table table = ReadTable(Path("leaseBlock.dbf"));
    EXPECT_EQ(table.fields, (std::vector<std::string>{"ID", "Name", "Dataset", "DataType"}));
    EXPECT_EQ(table.rows.at(0), (std::vector<std::string>{"17709330", "EUGENE ISLAND 330", "GULF_MEXICO", "LB"}));
    const std::vector<Shape> label = ReadShapes(Path("leaseBlockText.shp"));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].x[0], -91.2, 1e-9) << "the post's placement, bottom left";
    EXPECT_NEAR(label[0].y[0], 28.6, 1e-9);

    Renew();
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    CKvDbPlatformItem platform;
    platform.SetComplexNum("10");
    platform.SetStructNum("2");
    platform.SetStrucName("B");
    platform.SetCompany("SHELL OFFSHORE");
    platform.AddPoint(29.0, -91.0, true);
    ASSERT_TRUE(Export(L_PLATFORMS, {&platform}));
    EXPECT_EQ(ReadTable(Path("platform.dbf")).rows.at(0),
              (std::vector<std::string>{"10-2", "B", "SHELL OFFSHORE", "", "PF"}));

    Renew();
    Layer(L_PIPELINES).SetBoolean("Post#1\\OPERATOR\\ABBREVIATE_OP", false);
    CKvDbPipelineItem pipe;
    pipe.SetItemID("100");
    pipe.SetSegNum("7001");
    pipe.SetOperator("SHELL OFFSHORE");
    Trace(pipe, {{28.6, -91.2}, {28.8, -91.0}});
    ASSERT_TRUE(Export(L_PIPELINES, {&pipe}));
    EXPECT_EQ(ReadTable(Path("pipeline.dbf")).rows.at(0).at(1), "7001");
    EXPECT_EQ(ReadTable(Path("pipeline.dbf")).rows.at(0).at(4), "PP");

    for (const auto& [layer, stem, type] : std::vector<std::tuple<E_Layer, const char*, const char*>>{
             {L_3MILE_LINES, "threemile", "3M"}, {L_8G_LINES, "8GLine", "8G"}, {L_SHORELINES, "shoreline", "SL"},
             {L_FAIRWAYS, "fairway", "AR"}}) {
        Renew();
        CKvDbLTILineItem line; // any offshore line item: the writer reads its reference number
        line.SetRefNum("31");
        Outline(line, {{28.6, -91.2}, {28.8, -91.0}});
        ASSERT_TRUE(Export(layer, {&line}));
        const Table lines = ReadTable(Path(std::string(stem) + ".dbf"));
        ASSERT_EQ(lines.rows.size(), 1u) << stem;
        EXPECT_EQ(lines.Cell(0, "ID"), "31");
        EXPECT_EQ(lines.Cell(0, "Name"), CKvLayerInfo::GetLayerTitle(layer));
        EXPECT_EQ(lines.Cell(0, "DataType"), type);
    }

    Renew();
    CKvDbConcessionItem concession;
    concession.SetAreaCode("C-12");
    concession.SetAreaName("BLOCK TWELVE");
    Trace(concession, kSquare);
    ASSERT_TRUE(Export(L_CONCESSIONS, {&concession}));
    EXPECT_EQ(ReadTable(Path("concession.dbf")).rows.at(0),
              (std::vector<std::string>{"C-12", "BLOCK TWELVE", "", "CN"}));
    EXPECT_EQ(ReadShapes(Path("concessionText.shp")).size(), 1u);
}

} // namespace
} // namespace shptest
