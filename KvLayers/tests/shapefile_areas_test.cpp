// Fields, field blocks, sands and reservoirs; prospects, units, permits to
// drill and plans: their columns, rings, label points, the APD well-name
// prefix, and the sites of plans on a clipped map.
#include "shapefile_env.h"

#include "KvDbAPDItem.h"
#include "KvDbFieldItem.h"
#include "KvDbPlanItem.h"
#include "KvDbProspectItem.h"
#include "KvDbUnitItem.h"

namespace shptest
{
namespace
{

using Corners = std::vector<std::pair<double, double>>;

// A rectangle, clockwise on the map: A south-west, B north-west, C
// north-east, D south-east.
const Corners kABCD{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}, {28.6, -91.0}};

template <class Item>
void Outline(Item& item, const Corners& corners)
{
    for (const auto& [lat, lon] : corners)
        item.AddPoint(lat, lon, true);
}

class ShapeAreas : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        std::string error;
        ASSERT_TRUE(AddOperators(error)) << error;
    }
};

TEST_F(ShapeAreas, FieldsAreWrittenFromTheirLastVertexBlocksFromTheirFirst)
{
    CKvDbFieldItem field;
    field.SetFieldName("SHIP SHOAL");
    field.SetHydrocarbonType("O");
    field.SetPrimTrapType("ANTICLINE");
    field.SetWaterDepth(55.5);
    field.SetTotalOilProd(1234.5);
    Outline(field, kABCD);
    ASSERT_TRUE(Export(L_FIELDS, {&field}));
    const Table fields = ReadTable(Path("Fields.dbf"));
    ASSERT_EQ(fields.fields.size(), 19u);
    ASSERT_EQ(fields.rows.size(), 1u);
    EXPECT_EQ(fields.Cell(0, "FieldName"), "SHIP SHOAL");
    EXPECT_EQ(fields.Cell(0, "WaterDepth"), "55.50000");
    EXPECT_EQ(fields.Cell(0, "TotalOil"), "1234.50000");
    EXPECT_EQ(fields.Cell(0, "Dataset"), "") << "no DATASET setting";
    EXPECT_EQ(fields.Cell(0, "DataType"), "FF");
    const Table labels = ReadTable(Path("fieldText.dbf"));
    ASSERT_EQ(labels.rows.size(), 1u);
    EXPECT_EQ(labels.rows[0], fields.rows[0]) << "the label carries the same values";
    const std::vector<Shape> ring = ReadShapes(Path("Fields.shp"));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].type, SHPT_POLYGONZ);
    // D, C, B, A reversed, closed and turned clockwise: D, A, B, C, D.
    EXPECT_EQ(ring[0].x, (std::vector<double>{-91.0, -91.2, -91.2, -91.0, -91.0}));
    EXPECT_EQ(ring[0].y, (std::vector<double>{28.6, 28.6, 28.8, 28.8, 28.6}));
    const std::vector<Shape> label = ReadShapes(Path("fieldText.shp"));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].x[0], -91.1, 0.003) << "at the centre";
    EXPECT_NEAR(label[0].y[0], 28.7, 0.003);

    Renew();
    CKvDbFieldBlkItem block;
    block.SetFieldName("SHIP SHOAL");
    Outline(block, kABCD);
    ASSERT_TRUE(Export(L_FIELD_BLOCKS, {&block}));
    const std::vector<Shape> blockRing = ReadShapes(Path("fieldBlock.shp"));
    ASSERT_EQ(blockRing.size(), 1u);
    EXPECT_EQ(blockRing[0].x, (std::vector<double>{-91.2, -91.2, -91.0, -91.0, -91.2}));
    EXPECT_EQ(ReadTable(Path("fieldBlock.dbf")).fields.size(), 13u);
}

TEST_F(ShapeAreas, SandsAndReservoirs)
{
    Layer(L_RESERVOIRS).SetString("Post#1\\USET#0\\QUAL_NAME", "Deep");
    CKvDbReservoirItem dated, undated;
    for (auto* reservoir : {&dated, &undated}) {
        reservoir->SetResName("R-1");
        reservoir->SetGeolAge("MIOCENE");
        reservoir->SetAvgDepth(9500.25);
        Outline(*reservoir, kABCD);
    }
    dated.SetDiscoveryYear("1987");
    undated.SetDiscoveryYear("");
    ASSERT_TRUE(Export(L_RESERVOIRS, {&dated, &undated}));
    const Table reservoirs = ReadTable(Path("reservoir_Deep.dbf"));
    ASSERT_EQ(reservoirs.rows.size(), 2u);
    EXPECT_EQ(reservoirs.Cell(0, "DiscYear"), "1987");
    EXPECT_EQ(reservoirs.Cell(1, "DiscYear"), "0");
    EXPECT_EQ(reservoirs.Cell(0, "ADepth"), "9500.25000");
    EXPECT_EQ(ReadShapes(Path("reservoirText_Deep.shp")).size(), 2u);

    Renew();
    CKvDbSandItem sand;
    sand.SetSandName("B-6");
    sand.SetResDriveMech("WATER");
    Outline(sand, kABCD);
    ASSERT_TRUE(Export(L_SANDS, {&sand}));
    const Table sands = ReadTable(Path("sand.dbf"));
    ASSERT_EQ(sands.fields.size(), 16u);
    EXPECT_EQ(sands.Cell(0, "SandName"), "B-6");
    EXPECT_EQ(sands.Cell(0, "RDriveMech"), "WATER");
}

TEST_F(ShapeAreas, ProspectsAndUnits)
{
    CKvDbProspectItem prospect, single;
    prospect.SetProspectName("EAST");
    prospect.SetOperatorName("WHOEVER");
    prospect.SetRefNum(42);
    Outline(prospect, kABCD);
    single.SetProspectName("ONE POINT");
    Outline(single, {{28.7, -91.1}});
    ASSERT_TRUE(Export(L_PROSPECTS, {&prospect, &single}));
    const Table prospects = ReadTable(Path("prospect.dbf"));
    ASSERT_EQ(prospects.rows.size(), 1u) << "a prospect of one point is skipped";
    EXPECT_EQ(prospects.Cell(0, "ProsName"), "EAST");
    EXPECT_EQ(prospects.Cell(0, "RefNum"), "42");

    Renew();
    CKvDbUnitItem unit;
    unit.SetUnitName("UNIT A");
    unit.SetUnitNumber("754393001");
    Outline(unit, kABCD);
    ASSERT_TRUE(Export(L_UNITS, {&unit}));
    EXPECT_EQ(ReadTable(Path("unit.dbf")).rows.at(0), (std::vector<std::string>{"UNIT A", "754393001"}));
}

TEST_F(ShapeAreas, PermitsToDrill)
{
    const struct
    {
        bool prefix;
        const char *area, *block, *ext;
        const char* wellName;
        const char* bottBlk;
    } cases[] = {
        {true, "WC", "123", "A", "WC123A#1", "123"}, {true, "WC", "123", "", "WC123#1", "123"},
        {true, "WC", "123", " ", "WC123#1", "123"},  {true, "", "", "", "#1", "0"},
        {false, "WC", "123", "A", "1", "123"},
    };
    for (const auto& c : cases) {
        Renew();
        Layer(L_APDS).SetBoolean("Post#1\\APD_WELL_NUM\\ABE_PREFIX", c.prefix);
        CKvDbAPDItem apd;
        apd.SetBottArea(c.area);
        apd.SetBottBlock(c.block);
        apd.SetBottExt(c.ext);
        apd.SetWellName("1");
        apd.SetCompanyCode("900");
        apd.AddPoint(29.0, -91.0, true);
        apd.AddPoint(29.3, -90.7, true);
        ASSERT_TRUE(Export(L_APDS, {&apd}));
        const Table apds = ReadTable(Path("apd.dbf"));
        ASSERT_EQ(apds.rows.size(), 1u);
        EXPECT_EQ(apds.Cell(0, "WellName"), c.wellName);
        EXPECT_EQ(apds.Cell(0, "BottBlk"), c.bottBlk);
        EXPECT_EQ(apds.Cell(0, "CompanyNam"), "SHELL") << "the operator's name";
        // One point, the permit's surface location; the bounding box is that
        // point's.
        EXPECT_EQ(ReadWithGdal(Path("apd.shp")).Cell(0, "WKT"), "POINT ZM (-91 29 0 0)");
        bool ok = false;
        const std::string info = RunProgram({"ogrinfo", "-ro", "-so", "-al", Path("apd.shp").string()}, &ok);
        EXPECT_NE(info.find("Extent: (-91.000000, 29.000000) - (-91.000000, 29.000000)"), std::string::npos) << info;
    }
}

TEST_F(ShapeAreas, PlansWithTheirSites)
{
    const struct
    {
        bool mapDocument;
        std::vector<std::string> sites;
    } cases[] = {{false, {"S1", "S2", "S3"}}, {true, {"S1", "S3"}}};
    for (const auto& c : cases) {
        Renew();
        m_converter->SetBrevane(c.mapDocument);
        CKvDbPlanItem plan;
        plan.SetBottArea("EI");
        plan.SetBottBlock("330");
        plan.SetPlanType("DOCD");
        plan.SetOperator("900");
        Outline(plan, kABCD);
        // The second site lies north of the map (28.5 to 29.5 N).
        const Corners sites{{28.7, -91.1}, {29.9, -91.1}, {28.65, -91.05}};
        for (size_t i = 0; i < sites.size(); ++i) {
            plan.GetVecSitesPoint().emplace_back(sites[i].first, sites[i].second, 0.0, true);
            plan.GetVecSiteType().push_back("T" + std::to_string(i + 1));
            plan.GetVecSiteNames().push_back("S" + std::to_string(i + 1));
            plan.GetVecSiteCancelDate().push_back("");
        }
        ASSERT_TRUE(Export(L_PLANS, {&plan}));
        const Table blocks = ReadTable(Path("planBlock.dbf"));
        ASSERT_EQ(blocks.rows.size(), 1u);
        EXPECT_EQ(blocks.Cell(0, "Operator"), "SHELL");
        EXPECT_EQ(blocks.Cell(0, "BottBlk"), "330");
        EXPECT_EQ(ReadTable(Path("PlanBlockText.dbf")).rows.at(0), blocks.rows[0]);
        // The label at the top centre of the outline in the map's grid:
        // cs2cs EPSG:4267 EPSG:26782 of the top corners, their midpoint back.
        const std::vector<Shape> label = ReadShapes(Path("PlanBlockText.shp"));
        ASSERT_EQ(label.size(), 1u);
        EXPECT_NEAR(label[0].y[0], 28.80003844, 1e-7);
        EXPECT_NEAR(label[0].x[0], -91.1, 1e-7);
        const Table written = ReadTable(Path("planaSite.dbf"));
        std::vector<std::string> names;
        for (size_t r = 0; r < written.rows.size(); ++r)
            names.push_back(written.Cell(r, "SiteName"));
        EXPECT_EQ(names, c.sites) << (c.mapDocument ? "a site off the map is left out, the others stay" : "");
        EXPECT_EQ(ReadShapes(Path("planaSite.shp")).size(), c.sites.size());
    }
}

} // namespace
} // namespace shptest
