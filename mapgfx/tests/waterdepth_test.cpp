// Water-depth contouring: the levels in feet, contour points of a bowl
// against gdal_contour on the same grid written as XYZ, a level across a
// sloping grid traced into one line, nodes without a point that no contour
// rings, and the NAD83 points of the 15-second grid shifted to NAD27 as
// PROJ's cs2cs shifts them (data/waterdepth_cs2cs.txt, made by
// data/waterdepth_cs2cs.sh).
#include "MapWaterDepth.h"
#include "gdrv.h"
#include "mapgfx_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A grid of rows x cols nodes 0.01 degrees apart from (lat0, lon0), by
// default (28 N, 90 W).
template <class F>
void DepthFill(WaterDepthGrid& g, int rows, int cols, F depth, double lat0 = 28.0, double lon0 = -90.0)
{
    ASSERT_TRUE(grpAllocWaterDepthGrid(g, rows, cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int i = r * cols + c;
            g.lat[i] = lat0 + 0.01 * r;
            g.lon[i] = lon0 + 0.01 * c;
            const double d = depth(r, c);
            if (!std::isnan(d)) {
                g.depth[i] = d;
                g.isSet[i] = 1;
            }
        }
    grpFinishWaterDepthGrid(g, static_cast<int>(std::lround(lon0 * 3600)), static_cast<int>(std::lround(lat0 * 3600)),
                            36);
}

TEST(WaterDepthContours, LevelsInFeet)
{
    auto feet = [](double minDepth, double maxDepth) {
        std::vector<long> out;
        for (double m : grpWaterDepthLevels(minDepth, maxDepth))
            out.push_back(std::lround(m / 0.3048));
        return out;
    };
    EXPECT_TRUE(feet(0, 6.0).empty());
    EXPECT_TRUE(feet(0, 6.096).empty());
    EXPECT_EQ(feet(0, 35), (std::vector<long>{20, 40, 60, 80, 100}));
    EXPECT_EQ(feet(50, 200), (std::vector<long>{200, 250, 300, 350, 400, 450, 500, 600}));
    EXPECT_EQ(feet(900, 1300), (std::vector<long>{3000, 4000}));
}

TEST(WaterDepthContours, BowlMatchesGdalContour)
{
    if (std::system("command -v gdal_contour >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "gdal_contour (gdal-bin) is not installed";
    WaterDepthGrid g;
    const int n = 21;
    DepthFill(g, n, n, [](int r, int c) { return 5.0 + 3.0 * std::hypot(r - 10.3, c - 9.7); });
    const double level = 60 * 0.3048;
    std::vector<PolyLine_t*> lines = grpTraceLevel(g, level);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->closed, 1);
    std::vector<std::pair<double, double>> ours;
    for (const PolyLinePoint_t* p = lines[0]->head; p; p = p->next)
        ours.emplace_back(p->x, p->y);
    grpFreePolyLine(lines[0]);

    const fs::path dir = fs::temp_directory_path() / ("wdcontour_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream xyz(dir / "grid.xyz");
        xyz.precision(10);
        for (int r = n - 1; r >= 0; --r)
            for (int c = 0; c < n; ++c)
                xyz << g.lon[r * n + c] << " " << g.lat[r * n + c] << " " << g.depth[r * n + c] << "\n";
    }
    char command[600];
    std::snprintf(command, sizeof command, "gdal_contour -q -fl %.10f -f GeoJSON '%s' '%s' >/dev/null 2>&1", level,
                  (dir / "grid.xyz").c_str(), (dir / "out.geojson").c_str());
    ASSERT_EQ(std::system(command), 0);
    std::ifstream in(dir / "out.geojson");
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(dir);
    std::vector<std::pair<double, double>> theirs;
    static const std::regex pair("\\[\\s*(-?[0-9.eE+-]+)\\s*,\\s*(-?[0-9.eE+-]+)\\s*\\]");
    const std::string json = text.str();
    for (auto it = std::sregex_iterator(json.begin(), json.end(), pair); it != std::sregex_iterator(); ++it)
        theirs.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    ASSERT_FALSE(theirs.empty());
    auto near = [](const std::vector<std::pair<double, double>>& set, std::pair<double, double> p) {
        for (const auto& q : set)
            if (std::fabs(q.first - p.first) < 1e-6 && std::fabs(q.second - p.second) < 1e-6)
                return true;
        return false;
    };
    for (const auto& p : ours)
        EXPECT_TRUE(near(theirs, p)) << p.first << " " << p.second;
    for (const auto& p : theirs)
        EXPECT_TRUE(near(ours, p)) << p.first << " " << p.second;
    grpFreeGrid(g);
}

TEST(WaterDepthContours, SlopeGivesOneLineAcrossTheGrid)
{
    struct Case
    {
        const char* what;
        bool alongRows; // depth grows with latitude (vertical start edges)
    };
    for (const Case& c : {Case{"depth by latitude", true}, Case{"depth by longitude", false}}) {
        SCOPED_TRACE(c.what);
        WaterDepthGrid g;
        DepthFill(g, 8, 12, [&](int r, int col) { return 10.0 + 4.0 * (c.alongRows ? r : col); });
        const auto lines = grpTraceLevel(g, 21.0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->count, c.alongRows ? 12 : 8);
        EXPECT_EQ(lines[0]->closed, 0);
        for (PolyLine_t* l : lines)
            grpFreePolyLine(l);
        grpFreeGrid(g);
    }
}

TEST(WaterDepthContours, NodesWithoutPointsAreNotRinged)
{
    WaterDepthGrid g;
    // 50 m everywhere, a hole of missing points in the middle.
    DepthFill(g, 10, 10, [](int r, int c) { return (r >= 4 && r <= 5 && c >= 4 && c <= 5) ? NAN : 50.0; });
    EXPECT_EQ(g.depth[4 * 10 + 4], 0.0);
    EXPECT_EQ(g.isSet[4 * 10 + 4], 1);
    EXPECT_EQ(g.minDepth, 50.0);
    EXPECT_TRUE(grpTraceLevel(g, 6.096).empty());
    grpFreeGrid(g);
    // A bowl with missing points across its ring: the contour stops at the
    // cells of the hole and is no longer closed.
    DepthFill(g, 21, 21, [](int r, int c) {
        return (r == 10 && c >= 13) ? NAN : 5.0 + 3.0 * std::hypot(r - 10.3, c - 9.7);
    });
    const auto lines = grpTraceLevel(g, 60 * 0.3048);
    ASSERT_FALSE(lines.empty());
    for (PolyLine_t* l : lines) {
        EXPECT_EQ(l->closed, 0);
        for (const PolyLinePoint_t* p = l->head; p; p = p->next)
            EXPECT_FALSE(p->y > 28.09 && p->y < 28.11 && p->x > -90.0 + 0.125) << p->x << " " << p->y;
        grpFreePolyLine(l);
    }
    grpFreeGrid(g);
}

// cs2cs's NAD27 position of a NAD83 point, from the reference table.
struct DepthShift
{
    double lon, lat, lon27, lat27;
};

std::vector<DepthShift> DepthShifts()
{
    std::vector<DepthShift> out;
    const char* folder = std::getenv("TAMBRIN_TEST_DATA");
    std::ifstream in(fs::path(folder ? folder : ".") / "waterdepth_cs2cs.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        DepthShift s{};
        if (fields >> s.lon >> s.lat >> s.lon27 >> s.lat27)
            out.push_back(s);
    }
    return out;
}

TEST(WaterDepthContours, FifteenSecondPointsShiftToNad27AsCs2csDoes)
{
    const std::vector<DepthShift> shifts = DepthShifts();
    ASSERT_EQ(shifts.size(), 60u) << "data/waterdepth_cs2cs.txt";
    auto reference = [&](double lon, double lat) -> const DepthShift* {
        for (const DepthShift& s : shifts)
            if (std::fabs(s.lon - lon) < 1e-9 && std::fabs(s.lat - lat) < 1e-9)
                return &s;
        return nullptr;
    };
    // Map units are feet, and the drawing records keep them as floats (a
    // quarter foot at these eastings): the shifted points agree with cs2cs
    // to a small part of that; the shift itself is tens of feet.
    constexpr double kToleranceFeet = 0.05;
    constexpr int kZone = 115;
    struct Case
    {
        double lat0, lon0;
        bool alongRows;
    };
    int compared = 0;
    for (const Case& c : {Case{28.0, -90.0, true}, Case{28.0, -90.0, false}, Case{29.0, -94.0, true},
                          Case{29.0, -94.0, false}, Case{29.6, -87.5, true}, Case{29.6, -87.5, false}}) {
        SCOPED_TRACE(testing::Message() << c.lat0 << " " << c.lon0 << (c.alongRows ? " by latitude" : " by longitude"));
        for (int kind : {1, 0}) {
            WaterDepthGrid g;
            DepthFill(g, 8, 12, [&](int r, int col) { return 10.0 + 4.0 * (c.alongRows ? r : col); }, c.lat0, c.lon0);
            g.gridKind = kind;
            const auto lines = grpTraceLevel(g, 21.0);
            ASSERT_EQ(lines.size(), 1u);
            std::vector<std::pair<double, double>> degrees;
            for (const PolyLinePoint_t* p = lines[0]->head; p; p = p->next)
                degrees.emplace_back(p->x, p->y);
            grpWaterDepthLineToMap(lines[0], g.gridKind, kZone);
            std::size_t i = 0;
            for (const PolyLinePoint_t* p = lines[0]->head; p; p = p->next, ++i) {
                const auto [lon, lat] = degrees[i];
                const DepthShift* s = reference(lon, lat);
                ASSERT_NE(s, nullptr) << "no reference for " << lon << " " << lat;
                double x83 = 0, y83 = 0, x27 = 0, y27 = 0;
                lldrv(lat, lon, &x83, &y83, kZone);
                lldrv(s->lat27, s->lon27, &x27, &y27, kZone);
                ASSERT_GT(std::hypot(x27 - x83, y27 - y83), 5.0) << "the datums differ here";
                // The 30-second grid is NAD27 already: no shift.
                const double x = kind == 1 ? x27 : x83, y = kind == 1 ? y27 : y83;
                EXPECT_NEAR(p->x, x, kToleranceFeet) << kind << ": " << lon << " " << lat;
                EXPECT_NEAR(p->y, y, kToleranceFeet) << kind << ": " << lon << " " << lat;
                ++compared;
            }
            for (PolyLine_t* l : lines)
                grpFreePolyLine(l);
            grpFreeGrid(g);
        }
    }
    EXPECT_EQ(compared, 2 * 60);
}

} // namespace
