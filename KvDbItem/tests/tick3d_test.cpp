// The box in depth of the tick-mark item of a 3-D project: levels, slabs,
// frames, fading corner lines, walls in the cultures of their own sides,
// depth numbers and the north arrow.  Grid-bounded map of zone 3 at 24000
// feet per inch, X 1,800,000 to 1,900,000, Y 100,000 to 160,000; the 2-D
// ticks switched off so that culture 350 holds the box alone.
#include "frame_testutil.h"

#include "KvDbTickItem.h"

#include <algorithm>
#include <map>

using frametest::OfKind;
using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;

namespace {

struct Box3D : TestMap
{
    explicit Box3D(double maxZ)
    {
        frametest::XYMap(*this, 1800000, 100000, 1900000, 160000, 24000);
        frametest::WriteDefaults(*this, L_TICK_MARKS);
        settings.SetBoolean(Key("USE_DEFAULTS"), false);
        for (const char* key : {"XY_EDGE_TICKS", "XY_CENTER_TICKS", "LL_EDGE_TICKS", "LL_CENTER_TICKS"})
            settings.SetBoolean(Key(key), false);
        ticks.SetMaxZTick(maxZ);
    }
    void Build() { ticks.BuildItem(&para); }
    std::vector<Drawn> Box(const std::string& kind) { return Of(C_CULT_TICK_XY_EDGE, kind, L_TICK_MARKS); }

    CKvDb3DTickItem ticks;
};

// The Z of each line of the culture that lies level at one depth.
std::vector<double> LevelDepths(const std::vector<Drawn>& lines)
{
    std::vector<double> depths;
    for (const Drawn& d : lines)
        if (d.record.points.size() == 5)
            depths.push_back(-d.record.points[0].GetZ());
    std::sort(depths.begin(), depths.end());
    return depths;
}

} // namespace

TEST(TickBox3D, LevelsSlabsFramesAndNumbersDownToTheFloor)
{
    // Deepest Z 10000, interval 4000: 10000 / 4000 + 1 = 3.5, three levels,
    // the floor at 12000.
    Box3D b(10000);
    b.Build();
    EXPECT_EQ(b.ticks.GetZInterval(), 4000);
    EXPECT_EQ(b.ticks.GetLevelCount(), 3);
    EXPECT_EQ(LevelDepths(b.Box("polyline")), (std::vector<double>{0, 4000, 8000, 12000}));
    std::vector<double> slabs;
    for (const Drawn& d : b.Of(C_CULT_TICK_XY_Z_H_POLYGON, "polygon", L_TICK_MARKS)) {
        slabs.push_back(-d.record.points[0].GetZ());
        EXPECT_TRUE(d.record.fill);
        EXPECT_EQ(d.record.colour, 1);
    }
    std::sort(slabs.begin(), slabs.end());
    EXPECT_EQ(slabs, (std::vector<double>{4000, 8000}));

    // The outline at the surface and the floor frame are heavy, the frames
    // between them thin.
    for (const Drawn& d : b.Box("polyline"))
        if (d.record.points.size() == 5) {
            const double z = -d.record.points[0].GetZ();
            EXPECT_EQ(d.record.width, z == 0 || z == 12000 ? 2 : 0) << z;
            EXPECT_EQ(d.record.points[0].GetX(), 1800000);
            EXPECT_EQ(d.record.points[0].GetY(), 160000); // from the north-west corner
        }

    // Corner lines: five outline points, 120 pieces of 100 each.
    size_t pieces = 0;
    for (const Drawn& d : b.Box("polyline"))
        if (d.record.points.size() == 2) {
            ++pieces;
            EXPECT_EQ(d.record.points[0].GetZ() - d.record.points[1].GetZ(), 100.0);
        }
    EXPECT_EQ(pieces, 5u * 120);

    // Depth numbers at the four corners of every level down to the floor.
    std::vector<std::string> numbers;
    for (const Drawn& d : b.Box("text"))
        numbers.push_back(d.record.label);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"12000", "12000", "12000", "12000", "4000", "4000", "4000", "4000",
                                                 "8000", "8000", "8000", "8000"}));
    EXPECT_NEAR(b.Box("text")[0].record.height, 6000, 1e-3); // a quarter inch
}

TEST(TickBox3D, ADeepBoxFadesItsCornerLinesInAtMostAThousandPieces)
{
    const struct
    {
        double maxZ;
        int interval;
        double floor;  // the box's depth
        double length; // of one piece
        const char* logged;
    } cases[] = {
        {96000, 4000, 100000, 100, nullptr}, // 25 levels: 1000 pieces of 100
        {116000, 4000, 120000, 120,
         "Tick marks: the corner lines of the box are drawn in 1000 pieces of 120 instead of 1200 pieces of 100."},
        {1e9, 1000000, 1.001e9, 1.001e6,
         "Tick marks: the corner lines of the box are drawn in 1000 pieces of 1001000 instead of 10010000 pieces "
         "of 100."},
    };
    for (const auto& c : cases) {
        Box3D b(c.maxZ);
        b.settings.SetInteger(b.Key("XY_Z_INTERVAL"), c.interval);
        b.settings.SetBoolean(b.Key("XY_Z_HORIZONTAL_FILLED_POLYGON_ON"), false);
        b.settings.SetBoolean(b.Key("XY_Z_HORIZONTAL_FRAME_ON"), false);
        b.settings.SetBoolean(b.Key("XY_Z_HORIZONTAL_DEPTH_TEXT_ON"), false);
        LogMark mark;
        b.Build();
        std::map<double, std::vector<double>> cornerDepths; // by X + Y of the corner: the piece ends
        for (const Drawn& d : b.Box("polyline"))
            if (d.record.points.size() == 2) {
                EXPECT_NEAR(d.record.points[0].GetZ() - d.record.points[1].GetZ(), c.length, 1e-6) << c.maxZ;
                cornerDepths[d.record.points[0].GetX() + d.record.points[0].GetY()].push_back(
                    -d.record.points[1].GetZ());
            }
        size_t pieces = 0;
        for (auto& [corner, depths] : cornerDepths) {
            pieces += depths.size();
            EXPECT_NEAR(*std::max_element(depths.begin(), depths.end()), c.floor, 1e-3) << c.maxZ; // down to the floor
        }
        EXPECT_EQ(pieces, 5u * 1000) << c.maxZ;
        size_t said = 0;
        for (const std::string& line : mark.Lines())
            said += line.rfind("Tick marks: the corner lines", 0) == 0;
        EXPECT_EQ(said, c.logged ? 1u : 0u) << c.maxZ;
        if (c.logged) {
            EXPECT_EQ(mark.Count(c.logged), 1u) << c.maxZ;
        }
    }
}

TEST(TickBox3D, AMapWithoutDepthHasOneLevel)
{
    Box3D b(0);
    b.Build();
    EXPECT_EQ(b.ticks.GetLevelCount(), 1);
    EXPECT_EQ(LevelDepths(b.Box("polyline")), (std::vector<double>{0, 4000}));
    EXPECT_TRUE(b.Of(C_CULT_TICK_XY_Z_H_POLYGON, "", L_TICK_MARKS).empty());
    EXPECT_EQ(b.Box("text").size(), 4u);
}

TEST(TickBox3D, EachWallGoesToTheCultureOfItsOwnSide)
{
    const struct
    {
        const char* side;
        int culture;
        double x0, y0, x1, y1; // the wall's top edge
    } walls[] = {{"NORTH", C_CULT_TICK_XY_Z_V_NORTH, 1800000, 160000, 1900000, 160000},
                 {"EAST", C_CULT_TICK_XY_Z_V_EAST, 1900000, 160000, 1900000, 100000},
                 {"SOUTH", C_CULT_TICK_XY_Z_V_SOUTH, 1900000, 100000, 1800000, 100000},
                 {"WEST", C_CULT_TICK_XY_Z_V_WEST, 1800000, 100000, 1800000, 160000}};
    for (const auto& w : walls) {
        Box3D b(10000);
        b.settings.SetBoolean(b.Key(std::string("XY_Z_VERTICAL_") + w.side + "_WALL_ON"), true);
        b.settings.SetInteger(b.Key(std::string("XY_Z_VERTICAL_") + w.side + "_WALL_COLOR"), 4);
        b.Build();
        for (int culture : {363, 364, 365, 366}) {
            const std::vector<Drawn> polygons = b.Of(culture, "polygon", L_TICK_MARKS);
            if (culture != w.culture) {
                EXPECT_TRUE(polygons.empty()) << w.side << " " << culture;
                continue;
            }
            ASSERT_EQ(polygons.size(), 1u) << w.side;
            const std::vector<CKvDispPoint>& p = polygons[0].record.points;
            ASSERT_EQ(p.size(), 5u);
            EXPECT_EQ(p[0].GetX(), w.x0) << w.side;
            EXPECT_EQ(p[0].GetY(), w.y0) << w.side;
            EXPECT_EQ(p[1].GetX(), w.x1) << w.side;
            EXPECT_EQ(p[1].GetY(), w.y1) << w.side;
            EXPECT_EQ(p[2].GetZ(), -12000.0) << w.side;
            EXPECT_EQ(polygons[0].record.colour, 4);
        }
    }
}

TEST(TickBox3D, TheNorthArrowGrowsWithTheMapsHeight)
{
    Box3D b(10000);
    b.Build();
    const std::vector<Drawn> symbols = b.Box("symbol");
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].record.symbol, 23);
    EXPECT_EQ(symbols[1].record.symbol, 24);
    // Midway in X, five eighths up the upper half; 60000 / 15840 inches of
    // paper at 24000 feet per inch and 1/4000 per symbol unit.
    EXPECT_EQ(symbols[0].record.points[0].GetX(), 1850000);
    EXPECT_EQ(symbols[0].record.points[0].GetY(), 148750);
    EXPECT_NEAR(symbols[0].record.height, 60000.0 / 15840 * 24000 * 0.00025, 1e-9);
    EXPECT_EQ(symbols[0].record.colour, 8);
}

TEST(TickBox3D, AnIntervalBelowOneKeepsTheOneHeld)
{
    Box3D b(10000);
    b.settings.SetInteger(b.Key("XY_Z_INTERVAL"), 0);
    LogMark mark;
    b.Build();
    EXPECT_EQ(mark.Count("Tick marks: the Z interval 0 must be positive; the interval 4000 is used."), 1u);
    EXPECT_EQ(b.ticks.GetZInterval(), 4000);
    EXPECT_EQ(b.ticks.GetLevelCount(), 3);
}

TEST(TickBox3D, AMapBoundedByLatitudeGetsNoBoxInDepth)
{
    TestMap m;
    frametest::LLMap(m, 28.75, -91.25, 29.25, -90.25, 24000);
    frametest::WriteDefaults(m, L_TICK_MARKS);
    CKvDb3DTickItem ticks;
    ticks.SetMaxZTick(10000);
    ticks.BuildItem(&m.para);
    EXPECT_TRUE(m.Of(C_CULT_TICK_XY_Z_H_POLYGON, "", L_TICK_MARKS).empty());
    EXPECT_EQ(m.Of(C_CULT_TICK_BOUNDS, "polyline", L_TICK_MARKS).size(), 4u);
}
