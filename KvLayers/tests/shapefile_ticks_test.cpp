// The tick-mark export: the densified frame of a latitude/longitude map, the
// grid frame as it stands, the twelve tick files by kind (grid values by
// cs2cs, degree signs read back by GDAL), and the files of kinds the map
// has no ticks of removed.
#include "shapefile_env.h"

#include "KvDbTickItem.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace shptest
{
namespace
{

const char* const kStems[] = {"CenterTickXY", "CenterTickLL", "LeftTickXY",   "LeftTickLL",
                              "RightTickXY",  "RightTickLL",  "TopTickXY",    "TopTickLL",
                              "BottomTickXY", "BottomTickLL", "CornerTickLat", "CornerTickLon"};

class ShapeTicks : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        // The layer's default settings: the ticks the layer draws.
        m_emptied[L_TICK_MARKS] = true;
        m_bounds.SetLatMin(28.0);
        m_bounds.SetLatMax(29.0);
        m_bounds.SetLonMin(-92.0);
        m_bounds.SetLonMax(-90.0);
        m_bounds.SetScale(250000);
    }
    // The tick points of each kind the item gives for the map.
    std::vector<std::vector<CKvDispPoint>> Expected()
    {
        CKvDbTickItem ticks;
        ticks.SetDataPara(&m_para);
        ticks.PopulateMapBoundData(&m_bounds);
        ticks.PopulateTicks();
        std::vector<std::vector<CKvDispPoint>> points(12);
        for (int type = 1; type <= 12; ++type)
            ticks.GetTickmarkVec(points[type - 1], type);
        return points;
    }
};

TEST_F(ShapeTicks, FileNamesByKind)
{
    for (int type = 1; type <= 12; ++type) {
        std::string stem;
        ShapeFileLayer code = 0;
        bool xy = false;
        m_converter->GetTickFileName(type, stem, code, xy);
        EXPECT_EQ(stem, kStems[type - 1]);
        EXPECT_EQ(code, 20 + type);
        EXPECT_EQ(xy, type <= 10 && type % 2 == 1);
    }
    std::string stem = "kept";
    ShapeFileLayer code = 7;
    bool xy = true;
    m_converter->GetTickFileName(13, stem, code, xy);
    EXPECT_EQ(stem, "kept");
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(xy);
}

TEST_F(ShapeTicks, ALatitudeLongitudeMapsFrameAndTicks)
{
    m_para.SetSettings(&Layer(L_TICK_MARKS));
    const std::vector<std::vector<CKvDispPoint>> expected = Expected();
    CKvDbTickItem item;
    ASSERT_TRUE(Export(L_TICK_MARKS, {&item}));

    const std::vector<Shape> frame = ReadShapes(Path("tickmarkBoundary.shp"));
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].parts, std::vector<int>{0});
    ASSERT_EQ(frame[0].x.size(), 201u);
    EXPECT_EQ(frame[0].x.front(), -92.0);
    EXPECT_EQ(frame[0].y.front(), 28.0);
    EXPECT_EQ(frame[0].x.back(), -92.0);
    EXPECT_EQ(frame[0].y.back(), 28.0);
    EXPECT_NEAR(frame[0].x[1], -91.96, 1e-9) << "east along the south edge first";
    EXPECT_EQ(ReadTable(Path("tickmarkBoundary.dbf")).rows, (std::vector<std::vector<std::string>>{{"0"}}));

    int kinds = 0;
    for (int type = 1; type <= 12; ++type) {
        const fs::path shp = Path(std::string(kStems[type - 1]) + ".shp");
        if (expected[type - 1].empty()) {
            EXPECT_FALSE(fs::exists(shp)) << "no ticks of the kind, no file: " << shp;
            continue;
        }
        ++kinds;
        const Table table = ReadTable(Path(std::string(kStems[type - 1]) + ".dbf"));
        EXPECT_EQ(table.rows.size(), expected[type - 1].size()) << kStems[type - 1];
        EXPECT_EQ(ReadShapes(shp).size(), table.rows.size());
    }
    EXPECT_GT(kinds, 0) << "the defaults draw ticks";

    // A grid tick holds its grid X and Y to the nearest foot: cs2cs of the
    // first tick of the first grid kind that has ticks.
    for (int type : {1, 3, 5, 7, 9}) {
        if (expected[type - 1].empty())
            continue;
        const CKvDispPoint& tick = expected[type - 1].front();
        const fs::path input = m_folder / "tick.txt";
        std::ofstream(input) << std::setprecision(12) << tick.GetX() << " " << tick.GetY() << "\n";
        bool ok = false;
        const std::string out = RunProgram({"cs2cs", "-f", "%.3f", "EPSG:4267", "EPSG:26782", input.string()}, &ok);
        ASSERT_TRUE(ok);
        std::istringstream values(out);
        double x = 0, y = 0;
        values >> x >> y;
        const Table table = ReadTable(Path(std::string(kStems[type - 1]) + ".dbf"));
        EXPECT_NEAR(std::stod(table.Cell(0, "TickX")), x, 0.51) << kStems[type - 1];
        EXPECT_NEAR(std::stod(table.Cell(0, "TickY")), y, 0.51);
        EXPECT_EQ(table.Cell(0, "TickX").find('.'), std::string::npos) << "a whole number";
        break;
    }
    // Latitude and longitude ticks as degrees, minutes and seconds with the
    // degree sign (one byte of code page 1252).
    for (int type : {2, 4, 6, 8, 10}) {
        if (expected[type - 1].empty())
            continue;
        const Ogr ogr = ReadWithGdal(Path(std::string(kStems[type - 1]) + ".shp"));
        ASSERT_FALSE(ogr.rows.empty());
        EXPECT_NE(ogr.Cell(0, "TickLat").find("\xC2\xB0"), std::string::npos) << ogr.Cell(0, "TickLat");
        EXPECT_EQ(ogr.Cell(0, "TickLat").back(), 'N');
        EXPECT_EQ(ogr.Cell(0, "TickLon").back(), 'W');
        break;
    }
}

TEST_F(ShapeTicks, AGridBoundedMapKeepsItsFrame)
{
    m_para.SetSettings(&Layer(L_TICK_MARKS));
    m_bounds.SetXYBounded(true);
    m_bounds.GetMinXY() = CKvDispPoint(1800000.0, 100000.0, 0.0, true);
    m_bounds.GetMaxXY() = CKvDispPoint(1900000.0, 160000.0, 0.0, true);
    CKvDbTickItem item;
    ASSERT_TRUE(Export(L_TICK_MARKS, {&item}));
    const std::vector<Shape> frame = ReadShapes(Path("tickmarkBoundary.shp"));
    ASSERT_EQ(frame.size(), 1u);
    // The item's own ring: the grid corners from the north-west, clockwise.
    ASSERT_EQ(frame[0].x.size(), 5u);
    EXPECT_NEAR(frame[0].y[0], 29.10514030, 2e-8);
    EXPECT_NEAR(frame[0].x[0], -91.95955355, 2e-8);
}

} // namespace
} // namespace shptest
