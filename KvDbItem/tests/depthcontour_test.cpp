// Water-depth contours: the level list of the depth ranges (the worked
// example), the traced crossing points against GDAL's gdal_contour on the
// same grid and their NAD83 to NAD27 shift against PROJ's cs2cs on the
// NADCON grid (data/depth_contour_gdal.sh), smoothing, the polyline map,
// depths turned into feet once, the record, and the drawing of lines,
// labels and the 3-D water bottom.
#include "culture_testutil.h"

#include "KvDbDepthContour.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using itemtest::Drawn;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

struct DepthGrid
{
    int nx = 0, ny = 0;
    std::vector<double> depths, lats, lons; // row-major, rows by ascending latitude
};

// The ESRI ASCII grid of the test (rows north first, centres given).
DepthGrid ReadGrid()
{
    std::istringstream in(itemtest::ReadAll(itemtest::TestData("depth_grid.asc")));
    DepthGrid g;
    std::string word;
    double x0 = 0, y0 = 0, cell = 0, nodata = 0;
    in >> word >> g.nx >> word >> g.ny >> word >> x0 >> word >> y0 >> word >> cell >> word >> nodata;
    std::vector<double> northFirst(static_cast<size_t>(g.nx * g.ny));
    for (double& v : northFirst)
        in >> v;
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            g.depths.push_back(northFirst[static_cast<size_t>((g.ny - 1 - j) * g.nx + i)]);
            g.lats.push_back(y0 + j * cell);
            g.lons.push_back(x0 + i * cell);
        }
    return g;
}

double* Malloced(const std::vector<double>& values)
{
    auto* out = static_cast<double*>(std::malloc(values.size() * sizeof(double)));
    std::memcpy(out, values.data(), values.size() * sizeof(double));
    return out;
}

void Fill(CKvDbDepthContour& item, const DepthGrid& g)
{
    item.SetXDim(g.nx);
    item.SetYDim(g.ny);
    item.SetDepths(Malloced(g.depths));
    item.SetLats(Malloced(g.lats));
    item.SetLons(Malloced(g.lons));
    auto* indicator = static_cast<char*>(std::malloc(g.depths.size()));
    std::memset(indicator, 1, g.depths.size());
    item.SetIndicator(indicator);
    item.SetNumberOfPts(g.nx * g.ny);
    item.SetMinDepth(*std::min_element(g.depths.begin(), g.depths.end()));
    item.SetMaxDepth(*std::max_element(g.depths.begin(), g.depths.end()));
}

struct Vertex
{
    double lon, lat, lon27, lat27;
    int count; // vertices of its contour inside the grid
};

std::map<int, std::vector<Vertex>> GdalVertices()
{
    std::map<int, std::vector<Vertex>> byLevel;
    std::istringstream in(itemtest::ReadAll(itemtest::TestData("depth_contour_gdal.txt")));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int level = 0;
        Vertex v{};
        fields >> level >> v.lon >> v.lat >> v.lon27 >> v.lat27 >> v.count;
        byLevel[level].push_back(v);
    }
    return byLevel;
}

// Every raw trace of one level, started from each open edge in scan order
// as the item's own scan does.
std::vector<PolyLine_t*> TraceLevel(CKvDbDepthContour& item, const DepthGrid& g, double level)
{
    const int nx = g.nx, ny = g.ny;
    auto above = [&](int k) { return (g.depths[k] == level ? g.depths[k] + 1e-8 : g.depths[k]) > level; };
    std::vector<char> h(static_cast<size_t>(ny * (nx - 1))), v(static_cast<size_t>((ny - 1) * nx));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i)
            h[j * (nx - 1) + i] = above(j * nx + i) != above(j * nx + i + 1);
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i < nx; ++i)
            v[j * nx + i] = above(j * nx + i) != above((j + 1) * nx + i);
    WaterDepths wd;
    wd.depths = item.GetDepths();
    wd.lats = item.GetLats();
    wd.lons = item.GetLons();
    wd.nx = nx;
    wd.ny = ny;
    std::vector<PolyLine_t*> lines;
    for (int j = 0; j + 1 < ny; ++j)
        for (int type = 0; type < 2; ++type)
            for (int i = 0; i + 1 < nx; ++i) {
                const char mark = type == 0 ? h[j * (nx - 1) + i] : v[j * nx + i];
                if (mark == 1)
                    lines.push_back(item.FollowContour(&wd, h.data(), v.data(), level, type, i, j));
            }
    return lines;
}

bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// One depth range R1 from 0 to the maximum.
void Ranges(TestMap& m, double contour, double annotate, double maximum = 1000)
{
    m.settings.SetVecString(m.Key("WD_RANGE_LIST"), {"R1"});
    m.settings.SetDouble(m.Key("R1\\WD_RANGE_MIN"), 0);
    m.settings.SetDouble(m.Key("R1\\WD_RANGE_MAX"), maximum);
    m.settings.SetDouble(m.Key("R1\\WD_CONTOUR_INTERVAL"), contour);
    m.settings.SetDouble(m.Key("R1\\WD_ANNOTATE_INTERVAL"), annotate);
}

} // namespace

TEST(DepthContour, LevelLists)
{
    CKvDbDepthContour item;
    std::vector<double> levels;
    // The worked example: 0-100 by 20, 100-500 by 50, 500-1000 by 100 over
    // data from 5 to 2000.
    ASSERT_TRUE(item.MakeLevels({0, 100, 500}, {100, 500, 1000}, {20, 50, 100}, 5, 2000, levels));
    EXPECT_EQ(levels, (std::vector<double>{20, 40, 60, 80, 100, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700,
                                           800, 900, 1000}));
    EXPECT_EQ(item.GetWork().range, 2);
    ASSERT_TRUE(item.MakeLevels({0}, {100}, {20}, 5, 150, levels));
    EXPECT_EQ(levels, (std::vector<double>{20, 40, 60, 80, 100})); // 100 once
    // A start off the interval moves onto it; data above the ranges stop them.
    ASSERT_TRUE(item.MakeLevels({5}, {100}, {20}, 0, 55, levels));
    EXPECT_EQ(levels, (std::vector<double>{20, 40}));
    // Data below the only range: just its last level.
    ASSERT_TRUE(item.MakeLevels({0}, {100}, {20}, 500, 600, levels));
    EXPECT_EQ(levels, (std::vector<double>{100}));

    kvui::MessageCapture boxes;
    itemtest::LogMark log;
    EXPECT_FALSE(item.MakeLevels({0}, {100}, {0.5}, 5, 150, levels));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Error! Trying to mod by 0"}));
    EXPECT_EQ(log.Count("Error! Trying to mod by 0"), 1u);
    EXPECT_FALSE(item.MakeLevels({0, 100}, {100, 200}, {20, 0}, 5, 150, levels)); // a range stepped into
    EXPECT_FALSE(item.MakeLevels({0}, {100}, {-20}, 5, 150, levels));             // would never end
    EXPECT_EQ(boxes.Count(), 3u);

    // No more than 2000 levels, and a log line says so.
    itemtest::LogMark capped;
    ASSERT_TRUE(item.MakeLevels({0}, {100000}, {1}, 0, 100000, levels));
    EXPECT_EQ(levels.size(), 2000u);
    EXPECT_EQ(levels.back(), 2000);
    EXPECT_EQ(capped.Count("Water depth: the depth ranges make more than 2000 contour levels; the deeper ones are not "
                           "traced."),
              1u);

    // Values beyond the whole numbers are held within them (NaN as 0) where
    // they are taken as whole numbers: no levels from a start of NaN or one
    // beyond the ranges, no interval of NaN.
    const double nan = std::nan("");
    ASSERT_TRUE(item.MakeLevels({nan}, {100}, {20}, 5, 150, levels));
    EXPECT_TRUE(levels.empty());
    ASSERT_TRUE(item.MakeLevels({1e300}, {1e301}, {1e300}, 5, 150, levels));
    EXPECT_TRUE(levels.empty());
    EXPECT_FALSE(item.MakeLevels({0}, {100}, {nan}, 5, 150, levels));
    EXPECT_EQ(boxes.Count(), 4u); // "mod by 0"
}

TEST(DepthContour, CrossingPointsMatchGdalContour)
{
    const DepthGrid g = ReadGrid();
    CKvDbDepthContour item;
    Fill(item, g);
    const std::map<int, std::vector<Vertex>> gdal = GdalVertices();
    ASSERT_EQ(gdal.size(), 8u);
    for (const auto& [level, vertices] : gdal) {
        std::vector<std::pair<double, double>> traced;
        int closed = 0;
        for (PolyLine_t* line : TraceLevel(item, g, level)) {
            for (PolyLinePoint_t* p = line->head; p; p = p->next)
                traced.emplace_back(p->x, p->y);
            closed += line->closed;
            if (line->closed) {
                EXPECT_TRUE(line->head->x == line->tail->x && line->head->y == line->tail->y);
            }
            PolyLineFree(line);
        }
        // The same crossings both ways round.  A contour that only cuts the
        // corner cell between the top row and the last column starts on no
        // scanned edge (and would be too short to keep).
        for (const Vertex& v : vertices) {
            if (v.count <= 2 && v.lon > -90.995)
                continue;
            const bool found = std::any_of(traced.begin(), traced.end(), [&](const auto& t) {
                return Near(t.first, v.lon, 1e-9) && Near(t.second, v.lat, 1e-9);
            });
            EXPECT_TRUE(found) << level << ": " << v.lon << " " << v.lat;
        }
        for (const auto& t : traced) {
            const bool found = std::any_of(vertices.begin(), vertices.end(), [&](const Vertex& v) {
                return Near(t.first, v.lon, 1e-9) && Near(t.second, v.lat, 1e-9);
            });
            EXPECT_TRUE(found) << level << ": " << t.first << " " << t.second;
        }
        // The bowl's three shallowest levels close inside the grid.
        EXPECT_EQ(closed, level <= 100 ? 1 : 0) << level;
    }
}

TEST(DepthContour, Nad83PointsShiftToNad27)
{
    const DepthGrid g = ReadGrid();
    CKvDbDepthContour item;
    Fill(item, g);
    item.SetNad83Flag(true);
    const std::map<int, std::vector<Vertex>> gdal = GdalVertices();
    size_t checked = 0;
    for (int level : {100, 160}) {
        const std::vector<Vertex>& vertices = gdal.at(level);
        for (PolyLine_t* line : TraceLevel(item, g, level)) {
            for (PolyLinePoint_t* p = line->head; p; p = p->next, ++checked) {
                const bool found = std::any_of(vertices.begin(), vertices.end(), [&](const Vertex& v) {
                    return Near(p->x, v.lon27, 1e-8) && Near(p->y, v.lat27, 1e-8);
                });
                EXPECT_TRUE(found) << level << ": " << p->x << " " << p->y;
            }
            PolyLineFree(line);
        }
    }
    EXPECT_GT(checked, 30u);
}

TEST(DepthContour, TracedLinesInThePolylineMap)
{
    const DepthGrid g = ReadGrid();
    TestMap m;
    m.bounds.SetFeet(false);
    Ranges(m, 20, 0);
    CKvDbDepthContour item;
    Fill(item, g);
    item.SetDataPara(&m.para);
    item.WaterDepthsMarkGrids();
    bool feet = true;
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("WD_FEET"), feet));
    EXPECT_FALSE(feet);
    const std::map<int, std::vector<Vertex>> gdal = GdalVertices();
    ASSERT_GT(item.GetPolyLineMapSize(), 0);
    std::vector<std::string> labels;
    for (int n = 1; n <= item.GetPolyLineMapSize(); ++n) {
        std::string label;
        std::vector<CKvDispPoint> points;
        item.GetWDLines(n, label, points);
        labels.push_back(label);
        ASSERT_GE(points.size(), 10u);
        const CKvDispPoint& first = points.front();
        const CKvDispPoint& last = points.back();
        EXPECT_GT(first.GetX(), 28.39); // X holds the latitude
        if (first.GetX() == last.GetX() && first.GetY() == last.GetY())
            continue; // closed
        // Smoothing keeps the ends of an open line on GDAL's crossings.
        for (const CKvDispPoint* end : {&first, &last}) {
            const std::vector<Vertex>& vertices = gdal.at(std::atoi(label.c_str()));
            EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), [&](const Vertex& v) {
                return Near(end->GetY(), v.lon, 1e-9) && Near(end->GetX(), v.lat, 1e-9);
            })) << label;
        }
    }
    // Ordered by label text.
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end()));
    EXPECT_EQ(labels.front(), "100");
    EXPECT_EQ(labels.back(), "80");
}

TEST(DepthContour, SmoothingAndShortLines)
{
    PolyLine_t* open = PolyLineNew();
    for (double x : {0.0, 3.0, 6.0, 0.0})
        PolyLineAddPoint(open, x, x == 6.0 ? 3.0 : 0.0, 0);
    PolyLineSmooth(open, 1);
    // (3 + 6 + 0) / 3 = 3, then (0 + 6 + 3) / 3 = 3 for x.
    EXPECT_DOUBLE_EQ(open->head->next->x, 3.0);
    EXPECT_DOUBLE_EQ(open->head->next->y, 1.0);
    EXPECT_DOUBLE_EQ(open->head->next->next->x, 3.0);
    EXPECT_DOUBLE_EQ(open->head->next->next->y, (0 + 3 + 1) / 3.0);
    EXPECT_EQ(open->head->x, 0.0);
    EXPECT_EQ(open->tail->x, 0.0);
    PolyLineFree(open);

    // A closed square: the corner (0, 0) is the first and the last point.
    PolyLine_t* ring = PolyLineNew();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {3.0, 3.0}, {0.0, 3.0}, {0.0, 0.0}})
        PolyLineAddPoint(ring, x, y, 0);
    ring->closed = 1;
    PolyLineSmooth(ring, 1);
    PolyLinePoint_t* p1 = ring->head->next;
    EXPECT_DOUBLE_EQ(p1->x, (3 + 3 + 0) / 3.0);  // (next + itself + last)
    EXPECT_DOUBLE_EQ(p1->y, (3 + 0 + 0) / 3.0);
    const double p3y = ring->head->next->next->next->y;
    const double p3x = ring->head->next->next->next->x;
    EXPECT_DOUBLE_EQ(ring->tail->x, (p1->x + 0 + p3x) / 3.0);
    EXPECT_DOUBLE_EQ(ring->tail->y, (p1->y + 0 + p3y) / 3.0);
    EXPECT_EQ(ring->head->x, ring->tail->x);
    EXPECT_EQ(ring->head->y, ring->tail->y);
    PolyLineFree(ring);

    // Fewer than 10 points are freed, not kept.
    CKvDbDepthContour item;
    for (int n : {9, 10}) {
        PolyLine_t* line = PolyLineNew();
        for (int k = 0; k < n; ++k)
            PolyLineAddPoint(line, k, 0, 0);
        item.SaveWDLines(line, "20");
    }
    EXPECT_EQ(item.GetPolyLineMapSize(), 1);
}

TEST(DepthContour, DepthsTurnIntoFeetOnce)
{
    const DepthGrid g = ReadGrid();
    TestMap m; // feet
    Ranges(m, 100, 0, 2000);
    CKvDbDepthContour item;
    Fill(item, g);
    item.SetDataPara(&m.para);
    for (int build = 0; build < 2; ++build) {
        item.WaterDepthsMarkGrids();
        EXPECT_NEAR(item.GetDepths()[0], g.depths[0] * 3.280839895013123, 1e-9) << build;
        EXPECT_TRUE(item.GetConvertedFlag());
        EXPECT_TRUE(item.GetFeetFlag());
    }
    // Through the item file and back onto a metric map.
    TempStream stream;
    CKvDataPara para;
    culturetest::SleepBytes(item, stream, para);
    CKvDbDepthContour back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.GetConvertedFlag());
    TestMap metric;
    metric.bounds.SetFeet(false);
    back.SetDataPara(&metric.para);
    back.WaterDepthsMarkGrids();
    EXPECT_NEAR(back.GetDepths()[0], g.depths[0], 1e-9);
    EXPECT_FALSE(back.GetConvertedFlag());
}

TEST(DepthContour, RecordAndIndicator)
{
    CKvDbDepthContour item;
    DepthGrid g;
    g.nx = 2;
    g.ny = 1;
    g.depths = {10, 20};
    g.lats = {28, 28};
    g.lons = {-91, -90.9};
    Fill(item, g);
    item.GetIndicator()[1] = 0;
    item.SetNad83Flag(true);
    TempStream stream;
    CKvDataPara para;
    using itemtest::F64;
    using itemtest::I32;
    using itemtest::Str;
    const std::string expected = Str("WaterDepth") + I32(2) + I32(1) + F64(20) + F64(10) + I32(2) +
                                 std::string("\x01\x00", 2) + I32(2) + F64(10) + F64(20) + I32(2) + F64(28) + F64(28) +
                                 I32(2) + F64(-91) + F64(-90.9) + I32(0);
    EXPECT_EQ(culturetest::SleepBytes(item, stream, para), expected);
    CKvDbDepthContour back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_EQ(back.V_GetItemId(), "WaterDepth");
    EXPECT_TRUE(back.GetNad83Flag());
    EXPECT_EQ(back.GetIndicator()[1], 1); // a woken grid is valid everywhere
    EXPECT_EQ(back.GetLons()[1], -90.9);

    // A grid whose arrays do not fill it is refused.
    stream.Fill(Str("WaterDepth") + I32(3) + I32(1) + F64(0) + F64(0) + I32(0) + std::string("\0\0", 2) + I32(1) +
                F64(1) + I32(1) + F64(1) + I32(1) + F64(1) + I32(0));
    CKvDbDepthContour damaged;
    EXPECT_FALSE(damaged.WakeItem(&para, 0));
    EXPECT_EQ(damaged.GetDepths(), nullptr);
    stream.Fill(Str(""));
    CKvDbDepthContour end;
    EXPECT_FALSE(end.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}

// --- Drawing -----------------------------------------------------------------

namespace {

// A traced line of 12 points along latitude 28.5 from longitude -91.2,
// handed to the polyline map under the label.
void AddTracedLine(CKvDbDepthContour& item, const std::string& label, double step = 0.01)
{
    PolyLine_t* line = PolyLineNew();
    for (int k = 0; k < 12; ++k)
        PolyLineAddPoint(line, -91.2 + k * step, 28.5, 0);
    item.SaveWDLines(line, label);
}

} // namespace

TEST(DepthContour, LinesAndSingleLabels)
{
    TestMap m;
    Ranges(m, 20, 100);
    m.settings.SetBoolean(m.Key("WD_PLOT_TEXT"), true);
    m.settings.SetDouble(m.Key("WD_TEXT_HEIGHT"), 0.05);
    m.settings.SetInteger(m.Key("WD_LINECOLOR"), 5);
    CKvDbDepthContour item;
    AddTracedLine(item, "95");  // raised to 100: labelled
    AddTracedLine(item, "140"); // no multiple of 100: no label
    item.BuildItem(&m.para);
    EXPECT_EQ(item.GetPolyLineMapSize(), 0);
    const std::vector<Drawn> lines = m.Of(C_CULT_WD_LINE, "polyline", L_WATER_DEPTH);
    ASSERT_EQ(lines.size(), 2u);
    std::multiset<double> z;
    for (const Drawn& d : lines) {
        z.insert(d.record.points[0].GetZ());
        EXPECT_EQ(d.record.colour, 5);
        EXPECT_EQ(d.record.points.size(), 12u);
        // Map coordinates of zone 3 (feet), not degrees.
        EXPECT_GT(std::fabs(d.record.points[0].GetX()), 1e5);
    }
    EXPECT_EQ(z, (std::multiset<double>{-140, -100}));
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_WD_TEXT, "text", L_WATER_DEPTH)), "100");

    // Labels off: the lines alone.
    TestMap off;
    Ranges(off, 20, 100);
    CKvDbDepthContour plain;
    AddTracedLine(plain, "95");
    plain.BuildItem(&off.para);
    EXPECT_EQ(off.Of(C_CULT_WD_LINE, "polyline", L_WATER_DEPTH).size(), 1u);
    EXPECT_TRUE(off.Of(C_CULT_WD_TEXT, "text", L_WATER_DEPTH).empty());
}

TEST(DepthContour, RepeatedLabelsAndHeavyLines)
{
    {
        // The line (about 11,600 units) is shorter than the spacing
        // (1 inch = 24000): the first label only, turned to read left to right.
        TestMap m;
        Ranges(m, 20, 20);
        m.settings.SetBoolean(m.Key("WD_PLOT_TEXT"), true);
        m.settings.SetBoolean(m.Key("WD_PLOT_MULT_TEXT"), true);
        m.settings.SetDouble(m.Key("WD_DIST_BETWEEN_TEXT"), 1.0);
        m.settings.SetString(m.Key("WD_FEET_SUFFIX"), "FT");
        CKvDbDepthContour item;
        PolyLine_t* line = PolyLineNew();
        for (int k = 0; k < 12; ++k)
            PolyLineAddPoint(line, -91.0 - k * 0.003, 28.5, 0); // running west
        item.SaveWDLines(line, "40");
        item.BuildItem(&m.para);
        const std::vector<Drawn> texts = m.Of(C_CULT_WD_TEXT, "text", L_WATER_DEPTH);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].record.label, "40 FT"); // a map in feet
        EXPECT_NEAR(std::fmod(texts[0].record.degree + 360.0, 360.0), 0.0, 0.5);
        EXPECT_EQ(texts[0].record.vertJust, 'a');
    }
    {
        // A spacing of a quarter of the line: labels along it.
        TestMap m;
        Ranges(m, 20, 20);
        m.settings.SetBoolean(m.Key("WD_PLOT_TEXT"), true);
        m.settings.SetBoolean(m.Key("WD_PLOT_MULT_TEXT"), true);
        m.settings.SetDouble(m.Key("WD_DIST_BETWEEN_TEXT"), 0.1); // 2400 units
        CKvDbDepthContour item;
        AddTracedLine(item, "40");
        item.BuildItem(&m.para);
        EXPECT_GE(m.Of(C_CULT_WD_TEXT, "text", L_WATER_DEPTH).size(), 4u);
    }
    for (bool heavy : {false, true}) {
        TestMap m;
        Ranges(m, 20, 100);
        m.settings.SetBoolean(m.Key("WD_PLOT_HEAVYLINES"), heavy);
        m.settings.SetInteger(m.Key("WD_LINEWIDTH"), 1);
        kvui::MessageCapture boxes;
        CKvDbDepthContour item;
        AddTracedLine(item, "40");
        item.BuildItem(&m.para);
        // A heavy-line interval of 0 matters only with heavy lines on.
        EXPECT_EQ(boxes.Count(), heavy ? 1u : 0u);
        EXPECT_EQ(m.Of(C_CULT_WD_LINE, "polyline", L_WATER_DEPTH).size(), heavy ? 0u : 1u);
    }
    TestMap m;
    Ranges(m, 20, 100);
    m.settings.SetBoolean(m.Key("WD_PLOT_HEAVYLINES"), true);
    m.settings.SetDouble(m.Key("R1\\WD_HEAVY_LINE_INTERVAL"), 100);
    m.settings.SetInteger(m.Key("WD_LINEWIDTH"), 1);
    m.settings.SetInteger(m.Key("WD_HEAVY_LINEWIDTH"), 4);
    CKvDbDepthContour item;
    AddTracedLine(item, "200");
    AddTracedLine(item, "40");
    item.BuildItem(&m.para);
    std::multiset<int> widths;
    for (const Drawn& d : m.Of(C_CULT_WD_LINE, "polyline", L_WATER_DEPTH))
        widths.insert(d.record.width);
    EXPECT_EQ(widths, (std::multiset<int>{1, 4}));
}

TEST(DepthContour, WaterBottomOfA3DProject)
{
    TestMap m;
    m.settings.SetInteger(m.Key("WD_POLYGONCOLOR"), 9);
    CKvDb3DDepthContour item;
    DepthGrid g;
    g.nx = g.ny = 3;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            g.depths.push_back(10.0 * (i + j));
            g.lats.push_back(28.5 + 0.01 * j);
            g.lons.push_back(-91.0 + 0.01 * i);
        }
    Fill(item, g);
    item.BuildItem(&m.para);
    const std::vector<Drawn> triangles = m.Of(C_CULT_WD_POLYGON, "polygon", L_WATER_DEPTH);
    ASSERT_EQ(triangles.size(), 8u);
    for (const Drawn& t : triangles) {
        EXPECT_GE(t.record.points.size(), 4u); // closed, as the map clipped it
        EXPECT_TRUE(t.record.fill);
        EXPECT_EQ(t.record.colour, 9);
        EXPECT_LE(t.record.points[0].GetZ(), 0.0);
    }
    std::unique_ptr<CKvDataItem> threeD(CKvDataItem::S_MakeNewItem(L_WATER_DEPTH, nullptr));
    EXPECT_NE(dynamic_cast<CKvDbDepthContour*>(threeD.get()), nullptr);
}

TEST(DepthContour, RangeSettingsBeyondTheWholeNumbersAreHeldAndSaid)
{
    // The settings store keeps NaN out (a NaN leaves the value as it was);
    // infinities and huge values come through.
    const DepthGrid g = ReadGrid();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double minimum, interval;
        const char* logged;
        bool refused; // the "mod by 0" message, no lines
        bool lines;
    } cases[] = {
        {-inf, 20, "Post#1\\R1\\WD_RANGE_MIN -inf is out of range; -2147483648 is used.", false, true},
        {1e300, 20, "Post#1\\R1\\WD_RANGE_MIN 1e+300 is out of range; 2147483647 is used.", false, false},
        {0, 1e-300, "", true, false}, // a whole number of 0: refused as before, nothing to hold
        {0, inf, "Post#1\\R1\\WD_CONTOUR_INTERVAL inf is out of range; 2147483647 is used.", false, false},
        {0, -1e30, "Post#1\\R1\\WD_CONTOUR_INTERVAL -1e+30 is out of range; -2147483648 is used.", false, false},
    };
    for (const auto& c : cases) {
        TestMap m;
        m.bounds.SetFeet(false);
        Ranges(m, c.interval, 0);
        m.settings.SetDouble(m.Key("R1\\WD_RANGE_MIN"), c.minimum);
        CKvDbDepthContour item;
        Fill(item, g);
        item.SetDataPara(&m.para);
        kvui::MessageCapture boxes;
        itemtest::LogMark log;
        item.WaterDepthsMarkGrids();
        if (*c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1u) << c.logged;
        }
        EXPECT_EQ(log.Count("Error! Trying to mod by 0"), c.refused ? 1u : 0u) << c.logged;
        EXPECT_EQ(item.GetPolyLineMapSize() > 0, c.lines) << c.logged;
    }
    // A fitting minimum keeps its fraction: the same levels as from 0.
    TestMap m;
    m.bounds.SetFeet(false);
    Ranges(m, 20, 0);
    m.settings.SetDouble(m.Key("R1\\WD_RANGE_MIN"), 0.5);
    CKvDbDepthContour item;
    Fill(item, g);
    item.SetDataPara(&m.para);
    itemtest::LogMark log;
    item.WaterDepthsMarkGrids();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("out of range"), std::string::npos) << line;
    EXPECT_GT(item.GetPolyLineMapSize(), 0);
}

TEST(DepthContour, DrawingIntervalsBeyondTheWholeNumbersAreSaidOncePerBuild)
{
    const struct
    {
        const char* key;
        double value;
        const char* logged;
        size_t lines; // of three
    } cases[] = {
        {"R1\\WD_ANNOTATE_INTERVAL", 1e300,
         "Post#1\\R1\\WD_ANNOTATE_INTERVAL 1e+300 is out of range; 2147483647 is used.", 3},
        {"R1\\WD_ANNOTATE_INTERVAL", -std::numeric_limits<double>::infinity(),
         "Post#1\\R1\\WD_ANNOTATE_INTERVAL -inf is out of range; -2147483648 is used.", 3},
        {"R1\\WD_HEAVY_LINE_INTERVAL", -1e300,
         "Post#1\\R1\\WD_HEAVY_LINE_INTERVAL -1e+300 is out of range; -2147483648 is used.", 3},
    };
    for (const auto& c : cases) {
        TestMap m;
        Ranges(m, 20, 100);
        m.settings.SetBoolean(m.Key("WD_PLOT_TEXT"), true);
        m.settings.SetBoolean(m.Key("WD_PLOT_HEAVYLINES"), true);
        m.settings.SetDouble(m.Key("R1\\WD_HEAVY_LINE_INTERVAL"), 100);
        m.settings.SetDouble(m.Key(c.key), c.value);
        CKvDbDepthContour item;
        for (const char* label : {"40", "60", "200"})
            AddTracedLine(item, label);
        kvui::MessageCapture boxes;
        itemtest::LogMark log;
        item.BuildItem(&m.para);
        EXPECT_EQ(log.Count(c.logged), 1u) << c.logged;
        EXPECT_EQ(m.Of(C_CULT_WD_LINE, "polyline", L_WATER_DEPTH).size(), c.lines) << c.logged;
        EXPECT_EQ(boxes.Count(), 0u) << c.logged;
    }
}
