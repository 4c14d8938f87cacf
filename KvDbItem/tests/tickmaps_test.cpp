// Tick marks drawn and exported on a State Plane map bounded in grid X/Y
// and on a map bounded in latitude/longitude, against PROJ, with their
// labels, corner labels and bounds boxes.
//
// Zone 3 = EPSG:26782 (NAD27 Louisiana South, US feet), 24000 feet per inch.
// PROJ references (cs2cs with EPSG:4267, crossings found by bisection):
//
// Grid map X 1,800,000 to 1,900,000, Y 100,000 to 160,000; meridians of
// 5 minutes on Y = 160000 / 100000, parallels on X = 1800000 / 1900000:
//   91 55 W 1813697.3070 / 1813391.8640    29 00 N 121765.6562 / 121356.2116
//   91 50 W 1840312.3434 / 1840050.5357    29 05 N 152069.9262 / 151660.1427
//   91 45 W 1866927.2109 / 1866709.0382
//   91 40 W 1893541.9376 / 1893367.3998
//
// Lat/long map 28.75 to 29.25 N, 91.25 to 90.25 W; corners TL 2026576.527
// 212139.958, TR 2345489.735 213763.455, BL 2026708.757 30315.441, BR
// 2347208.698 31947.015.  Grid X 2040000 lies on 29.25 N at -91.207909357
// (Y 212152.186) and on 28.75 N at -91.208530307 (Y 30327.512); grid Y
// 213000 on 90.25 W at 29.247 N.  proj -V at the centre (29 N, 90.75 W):
// convergence 0.29167407 degrees.
#include "frame_testutil.h"

#include "KvDbTickItem.h"
#include "KvMapBounds.h"
#include "KvUtilGeo.h"

#include <algorithm>
#include <cmath>
#include <functional>

using frametest::OfKind;
using itemtest::Drawn;
using itemtest::TestMap;

namespace {

constexpr double kLon5[] = {-91.0 - 55.0 / 60, -91.0 - 50.0 / 60, -91.75, -91.0 - 40.0 / 60};
constexpr double kTopX[] = {1813697.3070, 1840312.3434, 1866927.2109, 1893541.9376};
constexpr double kTickBottomX[] = {1813391.8640, 1840050.5357, 1866709.0382, 1893367.3998};

// The user's settings (no defaults by scale): the layer defaults with grid
// steps of 10000 feet and angular steps of 5 minutes.
void TickGridMap(TestMap& m)
{
    frametest::XYMap(m, 1800000, 100000, 1900000, 160000, 24000);
    m.bounds.PopulateLL();
    frametest::WriteDefaults(m, L_TICK_MARKS);
    m.settings.SetBoolean(m.Key("USE_DEFAULTS"), false);
}

void LatLonMap(TestMap& m)
{
    frametest::LLMap(m, 28.75, -91.25, 29.25, -90.25, 24000);
    frametest::WriteDefaults(m, L_TICK_MARKS);
    m.settings.SetBoolean(m.Key("USE_DEFAULTS"), false);
    m.settings.SetInteger(m.Key("XY_X_TICK_INCREMENT"), 20000);
    m.settings.SetInteger(m.Key("XY_Y_TICK_INCREMENT"), 3000);
    for (const char* step : {"LL_LAT_TICK_INCREMENT\\MINUTES", "LL_LON_TICK_INCREMENT\\MINUTES"})
        m.settings.SetInteger(m.Key(step), 15);
}

// A map of one kind, its settings changed as the test asks, with its tick
// marks built.
struct Built : TestMap
{
    explicit Built(void (*kind)(TestMap&), const std::function<void(TestMap&)>& change = {})
    {
        kind(*this);
        if (change)
            change(*this);
        ticks.BuildItem(&para);
    }
    CKvDbTickItem ticks;
};

std::vector<Drawn> Sorted(std::vector<Drawn> drawn, bool byX)
{
    std::sort(drawn.begin(), drawn.end(), [byX](const Drawn& a, const Drawn& b) {
        const CKvDispPoint& p = a.record.points[0];
        const CKvDispPoint& q = b.record.points[0];
        return byX ? (p.GetY() != q.GetY() ? p.GetY() > q.GetY() : p.GetX() < q.GetX())
                   : (p.GetX() != q.GetX() ? p.GetX() < q.GetX() : p.GetY() < q.GetY());
    });
    return drawn;
}

std::vector<std::string> TickLabels(const std::vector<Drawn>& drawn)
{
    std::vector<std::string> labels;
    for (const Drawn& d : drawn)
        labels.push_back(d.record.label);
    return labels;
}

std::vector<CKvDispPoint> Exported(CKvDbTickItem& ticks, int type)
{
    std::vector<CKvDispPoint> points;
    EXPECT_TRUE(ticks.GetTickmarkVec(points, type));
    return points;
}

} // namespace

TEST(GridBoundedTicks, MeridiansAndParallelsMeetTheEdgesWherePROJPutsThem)
{
    Built m(TickGridMap);
    // Top edge first (sorted by Y, then X): 4 top, 2 right and left, 4 bottom.
    const std::vector<Drawn> edge = Sorted(m.Of(C_CULT_TICK_LL_EDGE, "polyline", L_TICK_MARKS), true);
    ASSERT_EQ(edge.size(), 12u);
    // Half a tick of 0.5 inch: 6000 ft into the map.
    for (size_t i = 0; i < 4; ++i) {
        const std::vector<CKvDispPoint>& top = edge[i].record.points;
        ASSERT_EQ(top.size(), 3u);
        EXPECT_NEAR(top[0].GetX(), kTopX[i], 0.05) << i;
        EXPECT_EQ(top[0].GetY(), 160000);
        EXPECT_EQ(top[1].GetY(), 154000);
        const std::vector<CKvDispPoint>& bottom = edge[8 + i].record.points;
        EXPECT_NEAR(bottom[0].GetX(), kTickBottomX[i], 0.05) << i;
        EXPECT_EQ(bottom[1].GetY(), 106000);
    }
    const std::vector<Drawn> sides = Sorted(m.Of(C_CULT_TICK_LL_EDGE, "polyline", L_TICK_MARKS), false);
    EXPECT_NEAR(sides[0].record.points[0].GetY(), 121765.6562, 0.05);
    EXPECT_NEAR(sides[1].record.points[0].GetY(), 152069.9262, 0.05);
    EXPECT_NEAR(sides[10].record.points[0].GetY(), 121356.2116, 0.05);
    EXPECT_NEAR(sides[11].record.points[0].GetY(), 151660.1427, 0.05);

    // Longitudes labelled below the map (layer default "SOUTH", level),
    // latitudes right of it ("EAST", vertical): 0.2 inch text, 0.2 inch off.
    const std::vector<Drawn> lon = Sorted(m.Of(C_CULT_TICK_LL_LON_ANNO, "text", L_TICK_MARKS), true);
    EXPECT_EQ(TickLabels(lon), (std::vector<std::string>{"91\t55'W", "91\t50'W", "91\t45'W", "91\t40'W"}));
    for (size_t i = 0; i < lon.size(); ++i) {
        EXPECT_NEAR(lon[i].record.points[0].GetX(), kTickBottomX[i], 0.05);
        EXPECT_NEAR(lon[i].record.points[0].GetY(), 100000 - 7200, 1e-6);
        EXPECT_EQ(lon[i].record.horzJust, 'c');
        EXPECT_EQ(lon[i].record.degree, 0.0);
    }
    const std::vector<Drawn> lat = Sorted(m.Of(C_CULT_TICK_LL_LAT_ANNO, "text", L_TICK_MARKS), false);
    EXPECT_EQ(TickLabels(lat), (std::vector<std::string>{"29\t00'N", "29\t05'N"}));
    EXPECT_NEAR(lat[0].record.points[0].GetX(), 1900000 + 7200, 1e-6);
    EXPECT_EQ(lat[0].record.degree, 90.0);
    EXPECT_EQ(lat[0].record.vertJust, 'o');
}

TEST(GridBoundedTicks, GridTicksStandOnWholeStepsAndNeverOnTheLastEdge)
{
    Built m(TickGridMap);
    // X 1,800,000 to 1,890,000 on top and bottom; Y 100,000 to 150,000 on
    // the sides; a quarter-inch tick reaches 3000 ft in.
    EXPECT_EQ(m.Of(C_CULT_TICK_XY_EDGE, "polyline", L_TICK_MARKS).size(), 2u * 10 + 2u * 6);
    const std::vector<Drawn> x = Sorted(m.Of(C_CULT_TICK_XY_X_ANNO, "text", L_TICK_MARKS), true);
    ASSERT_EQ(x.size(), 20u); // "BOTH"
    EXPECT_EQ(x[0].record.label, "1,800,000");
    EXPECT_EQ(x[9].record.label, "1,890,000");
    // Level top labels half a text height and the offset above: 0.1 and
    // 0.05 inch = 2400 and 1200 ft.
    EXPECT_EQ(x[0].record.points[0].GetY(), 160000 + 2400);
    EXPECT_EQ(x[0].record.horzJust, 'c');
    const std::vector<Drawn> y = Sorted(m.Of(C_CULT_TICK_XY_Y_ANNO, "text", L_TICK_MARKS), false);
    ASSERT_EQ(y.size(), 12u);
    // Vertical Y labels (layer default) stand centred beside their side.
    EXPECT_EQ(y[0].record.label, "100,000");
    EXPECT_EQ(y[0].record.points[0].GetX(), 1800000 - 2400);
    EXPECT_EQ(y[0].record.horzJust, 'c');
    EXPECT_EQ(y[0].record.degree, 90.0);
    // Crosses at the minima plus whole steps: 10 x 6.
    EXPECT_EQ(m.Of(C_CULT_TICK_XY_CENTER, "polyline", L_TICK_MARKS).size(), 10u * 6);
    // Latitude/longitude crosses inside: 4 meridians x 2 parallels.
    EXPECT_EQ(m.Of(C_CULT_TICK_LL_CENTER, "polyline", L_TICK_MARKS).size(), 8u);
}

TEST(GridBoundedTicks, LocationAndDirectionWordsAreExact)
{
    const struct
    {
        const char* location;
        const char* direction;
        size_t labels;
        char just;
    } cases[] = {{"NORTH", "HORIZONTAL", 10, 'c'}, {"SOUTH", "VERTICAL", 10, 'r'},
                 {"both", "HORIZONTAL", 0, 'c'},   {"BOTH", "Vertical", 20, 'c'}};
    for (const auto& c : cases) {
        TestMap m;
        TickGridMap(m);
        m.settings.SetString(m.Key("XY_ANNOTATE_X_LOCATION"), c.location);
        m.settings.SetString(m.Key("XY_ANNOTATE_X_DIRECTION"), c.direction);
        CKvDbTickItem ticks;
        ticks.BuildItem(&m.para);
        const std::vector<Drawn> labels = m.Of(C_CULT_TICK_XY_X_ANNO, "text", L_TICK_MARKS);
        EXPECT_EQ(labels.size(), c.labels) << c.location << " " << c.direction;
        if (!labels.empty()) {
            EXPECT_EQ(labels[0].record.horzJust, c.just) << c.location << " " << c.direction;
        }
        EXPECT_EQ(m.Of(C_CULT_TICK_XY_EDGE, "polyline", L_TICK_MARKS).size(), 32u); // ticks either way
    }
}

TEST(GridBoundedTicks, TheExportListsHoldTheSamePlacesInLatitudeAndLongitude)
{
    TestMap m;
    TickGridMap(m);
    CKvDbTickItem ticks;
    ticks.SetDataPara(&m.para);
    ticks.PopulateTicks();
    const std::vector<CKvDispPoint> top = Exported(ticks, CKvDbTickItem::TMV_LL_TOP);
    ASSERT_EQ(top.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(top[i].GetY(), kLon5[i], 1e-7) << i; // latitude in X, longitude in Y
        EXPECT_NEAR(top[i].GetX(), 29.105, 0.002) << i;
    }
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_LL_LEFT).size(), 2u);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_XY_TOP).size(), 10u);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_XY_RIGHT).size(), 6u);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_XY_CENTER).size(), 60u);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_LL_CENTER).size(), 8u);
    // A grid-bounded map exports no corners.
    EXPECT_TRUE(Exported(ticks, CKvDbTickItem::TMV_LAT_CORNER).empty());
    // A second export repeats the edges and rebuilds the crosses.
    ticks.PopulateTicks();
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_LL_TOP).size(), 8u);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_XY_CENTER).size(), 60u);
}

TEST(GridBoundedTicks, CornerLabelsNameTheBoundsLatitudesAndLongitudes)
{
    Built m(TickGridMap, [](TestMap& t) { t.settings.SetString(t.Key("LL_ANNOTATE_LON_CORNER"), "NORTH"); });
    // Latitude corners "BOTH", vertical: along the sides; d' = 0.5 x 0.2 +
    // 0.2 inch = 7200 ft.
    const std::vector<Drawn> lat = Sorted(m.Of(C_CULT_TICK_LL_LAT_CNR, "text", L_TICK_MARKS), false);
    ASSERT_EQ(lat.size(), 4u);
    const struct
    {
        double x, y;
        char just;
    } expected[] = {{1800000 - 7200, 100000, 'l'}, {1800000 - 7200, 160000, 'r'}, {1900000 + 7200, 100000, 'l'},
                    {1900000 + 7200, 160000, 'r'}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lat[i].record.points[0].GetX(), expected[i].x) << i;
        EXPECT_EQ(lat[i].record.points[0].GetY(), expected[i].y) << i;
        EXPECT_EQ(lat[i].record.horzJust, expected[i].just) << i;
        EXPECT_EQ(lat[i].record.degree, 90.0);
    }
    // The bounds' own latitude: 28.94014753 N (cs2cs of the lower-left
    // corner) is 28 56 24.53.
    EXPECT_EQ(lat[0].record.label, "28\t56'24.53\"N");
    const std::vector<Drawn> lon = Sorted(m.Of(C_CULT_TICK_LL_LON_CNR, "text", L_TICK_MARKS), false);
    ASSERT_EQ(lon.size(), 2u); // "NORTH" only
    EXPECT_EQ(lon[0].record.points[0].GetY(), 160000 + 7200);
    EXPECT_EQ(lon[0].record.horzJust, 'l');
    EXPECT_EQ(lon[1].record.horzJust, 'r');

    // Without the latitude/longitude edge ticks, no corner labels.
    Built off(TickGridMap, [](TestMap& t) { t.settings.SetBoolean(t.Key("LL_EDGE_TICKS"), false); });
    EXPECT_TRUE(off.Of(C_CULT_TICK_LL_LAT_CNR, "", L_TICK_MARKS).empty());
}

TEST(GridBoundedTicks, TheBoxIsOneClosedLineFromTheUpperLeft)
{
    Built m(TickGridMap);
    const std::vector<Drawn> box = m.Of(C_CULT_TICK_BOUNDS, "polyline", L_TICK_MARKS);
    ASSERT_EQ(box.size(), 1u);
    const std::vector<CKvDispPoint>& p = box[0].record.points;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].GetX(), 1800000);
    EXPECT_EQ(p[0].GetY(), 160000);
    EXPECT_EQ(p[1].GetX(), 1900000);
    EXPECT_EQ(p[4].GetX(), p[0].GetX());
    EXPECT_EQ(p[4].GetY(), p[0].GetY());
    EXPECT_EQ(box[0].record.colour, 8);
    EXPECT_EQ(box[0].record.width, 2);

    // Without any box setting: the same defaults; switched off: no box.
    TestMap plain;
    TickGridMap(plain);
    for (const char* key : {"TM_BNDS_ON", "TM_BNDS_COLOR", "TM_BNDS_WT", "TM_BOUNDS_TYPE"})
        plain.settings.Delete(plain.Key(key));
    CKvDbTickItem defaults;
    defaults.BuildItem(&plain.para);
    const std::vector<Drawn> plainBox = plain.Of(C_CULT_TICK_BOUNDS, "polyline", L_TICK_MARKS);
    ASSERT_EQ(plainBox.size(), 1u);
    EXPECT_EQ(plainBox[0].record.colour, 8);
    EXPECT_EQ(plainBox[0].record.width, 2);
    EXPECT_EQ(plainBox[0].record.type, 0);
    Built off(TickGridMap, [](TestMap& t) { t.settings.SetBoolean(t.Key("TM_BNDS_ON"), false); });
    EXPECT_TRUE(off.Of(C_CULT_TICK_BOUNDS, "", L_TICK_MARKS).empty());
}

TEST(LatLonBoundedTicks, MeridianTicksTurnWithTheMapAndStopShortOfTheEdges)
{
    Built m(LatLonMap);
    const double angle = m.bounds.GetMapCenterAngle();
    EXPECT_NEAR(angle, 0.29167407, 1e-5);
    // 15 minute steps: -91.0, -90.75 and -90.5 on top and bottom (none at
    // -90.25), 29.0 on the sides.
    const std::vector<Drawn> lon = Sorted(m.Of(C_CULT_TICK_LL_LON_ANNO, "text", L_TICK_MARKS), false);
    EXPECT_EQ(TickLabels(lon), (std::vector<std::string>{"91\t00'W", "90\t45'W", "90\t30'W"}));
    for (const Drawn& d : lon)
        EXPECT_NEAR(d.record.degree, angle, 1e-12);
    const std::vector<Drawn> edge = m.Of(C_CULT_TICK_LL_EDGE, "polyline", L_TICK_MARKS);
    ASSERT_EQ(edge.size(), 3u + 3u + 1u + 1u);
    size_t twoPoint = 0;
    for (const Drawn& d : edge) {
        if (d.record.points.size() != 2)
            continue;
        ++twoPoint;
        // Top and bottom ticks: inner point, edge point; turned by the angle.
        const double direction = frametest::Direction(d.record.points[1], d.record.points[0]);
        EXPECT_NEAR(std::fabs(direction - angle), 90.0, 1e-9);
    }
    EXPECT_EQ(twoPoint, 6u);
}

TEST(LatLonBoundedTicks, GridTicksAreSearchedOnEachEdgeAgainstPROJ)
{
    Built m(LatLonMap);
    // The top edge: X 2,040,000 to 2,340,000 by 20000.
    std::vector<Drawn> top;
    for (const Drawn& d : Sorted(m.Of(C_CULT_TICK_XY_EDGE, "polyline", L_TICK_MARKS), false))
        if (d.record.points[0].GetY() > 200000 && d.record.points[0].GetX() > 2030000 &&
            d.record.points[0].GetX() < 2345000)
            top.push_back(d); // neither the left nor the right edge
    ASSERT_EQ(top.size(), 16u);
    EXPECT_NEAR(top[0].record.points[0].GetX(), 2040000, 0.5);
    EXPECT_NEAR(top[0].record.points[0].GetY(), 212152.186, 0.1);
    EXPECT_NEAR(top[15].record.points[0].GetX(), 2340000, 0.5);
    std::vector<Drawn> labels;
    for (const Drawn& d : Sorted(m.Of(C_CULT_TICK_XY_X_ANNO, "text", L_TICK_MARKS), false))
        if (d.record.points[0].GetY() > 200000)
            labels.push_back(d);
    ASSERT_EQ(labels.size(), 16u); // "BOTH"
    EXPECT_EQ(labels[0].record.label, "2,040,000");
    EXPECT_NEAR(labels[0].record.degree, m.bounds.GetMapCenterAngle(), 1e-12);
    EXPECT_EQ(labels[0].record.points[0].GetX(), std::trunc(labels[0].record.points[0].GetX()));

    // The right edge rises above the top-left corner's Y (212139.958): its
    // walk reaches its own top corner, so 213000 gets a tick there.
    bool found = false;
    for (const Drawn& d : m.Of(C_CULT_TICK_XY_EDGE, "polyline", L_TICK_MARKS))
        found = found || (std::fabs(d.record.points[0].GetY() - 213000) <= 1.0 && d.record.points[0].GetX() > 2345000);
    EXPECT_TRUE(found);
}

TEST(LatLonBoundedTicks, ExportedGridTicksOfEachEdgeAreThatEdgesOwn)
{
    TestMap m;
    LatLonMap(m);
    CKvDbTickItem ticks;
    ticks.SetDataPara(&m.para);
    ticks.PopulateTicks();
    const std::vector<CKvDispPoint> top = Exported(ticks, CKvDbTickItem::TMV_XY_TOP);
    const std::vector<CKvDispPoint> bottom = Exported(ticks, CKvDbTickItem::TMV_XY_BOTTOM);
    ASSERT_EQ(top.size(), 16u);
    ASSERT_EQ(bottom.size(), 16u);
    EXPECT_EQ(top[0].GetX(), 29.25);
    EXPECT_NEAR(top[0].GetY(), -91.207909357, 2e-6);
    EXPECT_EQ(bottom[0].GetX(), 28.75);
    EXPECT_NEAR(bottom[0].GetY(), -91.208530307, 2e-6);
    // The right edge's own range: up to its top corner.
    const std::vector<CKvDispPoint> right = Exported(ticks, CKvDbTickItem::TMV_XY_RIGHT);
    ASSERT_FALSE(right.empty());
    EXPECT_GT(right.back().GetX(), 29.24);
    // Latitude/longitude ticks and crosses at the walked values, unturned.
    const std::vector<CKvDispPoint> lonTop = Exported(ticks, CKvDbTickItem::TMV_LL_TOP);
    ASSERT_EQ(lonTop.size(), 3u);
    EXPECT_EQ(lonTop[0].GetY(), -91.0);
    EXPECT_EQ(Exported(ticks, CKvDbTickItem::TMV_LL_CENTER).size(), 3u);
}

TEST(LatLonBoundedTicks, CornerLabelsAndTheirExport)
{
    Built m(LatLonMap);
    const double angle = m.bounds.GetMapCenterAngle();
    // d = 0.2 + 0.2 inch = 9600 ft beside the projected corners.
    const std::vector<Drawn> lat = Sorted(m.Of(C_CULT_TICK_LL_LAT_CNR, "text", L_TICK_MARKS), false);
    ASSERT_EQ(lat.size(), 4u);
    // Sorted by X: top left, bottom left, top right, bottom right.
    EXPECT_NEAR(lat[1].record.points[0].GetX(), 2026708.757 - 9600, 0.05);
    EXPECT_NEAR(lat[1].record.points[0].GetY(), 30315.441, 0.05);
    EXPECT_EQ(lat[1].record.label, "28\t45'N");
    EXPECT_EQ(lat[1].record.horzJust, 'l');
    EXPECT_EQ(lat[0].record.label, "29\t15'N");
    EXPECT_EQ(lat[0].record.horzJust, 'r');
    EXPECT_NEAR(lat[1].record.degree, angle + 90.0, 1e-12); // vertical
    const std::vector<Drawn> lon = m.Of(C_CULT_TICK_LL_LON_CNR, "text", L_TICK_MARKS);
    ASSERT_EQ(lon.size(), 4u);
    EXPECT_NEAR(lon[0].record.degree, angle, 1e-12); // level, turned with the map

    // The export holds the same corners, a top latitude label moved down by
    // its length in offsets (n x 0.2 inch).
    CKvDbTickItem exported;
    exported.SetDataPara(&m.para);
    exported.PopulateTicks();
    std::vector<std::string> texts;
    ASSERT_TRUE(exported.GetTickmarkTextVec(texts, CKvDbTickItem::TMT_LAT_CORNER));
    EXPECT_EQ(texts, (std::vector<std::string>{"28\t45'N", "29\t15'N", "28\t45'N", "29\t15'N"}));
    const std::vector<CKvDispPoint> points = Exported(exported, CKvDbTickItem::TMV_LAT_CORNER);
    ASSERT_EQ(points.size(), 4u);
    CKvDispPoint topLeft(2026576.527 - 9600, 212139.958 - 7 * 4800, 0, true);
    double latitude = 0, longitude = 0;
    CKvDataItem::ConvertXYDrv(&m.para, topLeft.GetX(), topLeft.GetY(), &latitude, &longitude, 3);
    EXPECT_NEAR(points[1].GetX(), latitude, 1e-6);
    EXPECT_NEAR(points[1].GetY(), longitude, 1e-6);
    // Exported even with the edge ticks off.
    m.settings.SetBoolean(m.Key("LL_EDGE_TICKS"), false);
    CKvDbTickItem again;
    again.SetDataPara(&m.para);
    again.PopulateTicks();
    EXPECT_EQ(Exported(again, CKvDbTickItem::TMV_LON_CORNER).size(), 4u);
}

TEST(LatLonBoundedTicks, TheBoxFollowsTheParallelsAndMeridians)
{
    Built m(LatLonMap);
    const std::vector<Drawn> box = m.Of(C_CULT_TICK_BOUNDS, "polyline", L_TICK_MARKS);
    ASSERT_EQ(box.size(), 4u);
    for (const Drawn& d : box)
        EXPECT_EQ(d.record.points.size(), 51u);
    // Somewhere among them the west edge from BL to TL.
    bool west = false;
    for (const Drawn& d : box)
        west = west || (std::fabs(d.record.points.front().GetX() - 2026708.757) < 0.05 &&
                        std::fabs(d.record.points.back().GetY() - 212139.958) < 0.05);
    EXPECT_TRUE(west);
}
