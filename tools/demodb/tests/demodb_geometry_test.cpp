// The demo database's geometry, checked against PROJ and independent
// computations: block outlines are closed squares of the Gulf's grids,
// area boxes hold their blocks, wells lie inside their blocks at the stated
// distances from the block lines, and directional surveys follow the
// minimum-curvature method.
#include "demodb_support.h"

#include "kvschema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace demotest;

constexpr double kLeasingSideFt = 15840.0;   // three miles
constexpr double kProtractionSideM = 4800.0;
constexpr double kFeetPerMetre = 3937.0 / 1200.0;
constexpr double kPi = 3.14159265358979323846;

class DemoDatabase : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        s_options = new demodb::Options(SmallOptions(s_dir->Path() / "oracle", 400, 0, 7));
        demodb::BuildReport report;
        std::string error;
        s_built = demodb::BuildDemoDatabase(*s_options, report, error);
        s_error = new std::string(error);
    }
    static void TearDownTestSuite()
    {
        delete s_error;
        delete s_options;
        delete s_dir;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_built) << *s_error;
        m_session = Logon(*s_options);
        ASSERT_NE(m_session, nullptr);
    }

    Rows Q(const std::string& sql) { return Query(*m_session, sql); }

    // Block outlines keyed by (area code, block number): grid points in the
    // area's zone, and the zone.
    struct Outline
    {
        int zone = 0;
        std::vector<std::pair<double, double>> grid;
    };
    std::map<std::pair<std::string, int>, Outline> Outlines()
    {
        std::map<std::pair<std::string, int>, Outline> out;
        std::map<int, std::unique_ptr<Grid>> grids;
        for (const auto& r : Q("select i.areacode, i.lbnum, d.bproj, v.lat, v.lon from TAMBRIN.GULF_MEXICO_LBI i,"
                               " TAMBRIN.GULF_MEXICO_LBV v, TAMBRIN.GULF_MEXICO_LBD d where i.refnum = v.refnum"
                               " and d.areacode = i.areacode order by i.refnum, v.ptnum")) {
            Outline& o = out[{r[0], std::stoi(r[1])}];
            o.zone = std::stoi(r[2]);
            auto& g = grids[o.zone];
            if (!g)
                g = std::make_unique<Grid>(o.zone);
            double x, y;
            g->Forward(std::stod(r[3]), std::stod(r[4]), x, y);
            o.grid.emplace_back(x, y);
        }
        return out;
    }

    static TempDir* s_dir;
    static demodb::Options* s_options;
    static bool s_built;
    static std::string* s_error;
    std::unique_ptr<kvora::Session> m_session;
};

TempDir* DemoDatabase::s_dir = nullptr;
demodb::Options* DemoDatabase::s_options = nullptr;
bool DemoDatabase::s_built = false;
std::string* DemoDatabase::s_error = nullptr;

TEST_F(DemoDatabase, EveryTableOfTheSchemaHasRows)
{
    for (const kvschema::Script& script : kvschema::Scripts()) {
        for (const kvschema::TableName& t : kvschema::ScriptTables(script, "GULF_MEXICO")) {
            const Rows r = Q("select count(*) from TAMBRIN." + t.name);
            ASSERT_EQ(r.size(), 1u) << t.name;
            if (t.empty) {
                EXPECT_EQ(r[0][0], "0") << t.name;
            } else {
                EXPECT_NE(r[0][0], "0") << t.name;
            }
        }
    }
    for (std::string_view family : {"operators", "wells", "directional"}) {
        for (const kvschema::TableName& t : kvschema::ScriptTables(*kvschema::FindScript(family), "TEST"))
            EXPECT_NE(Q("select count(*) from GOMDATA." + t.name)[0][0], "0") << t.name;
    }
    EXPECT_EQ(Q("select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR")[0][0], "400");
}

TEST_F(DemoDatabase, BlockOutlinesAreClosedSquaresOfTheirGrids)
{
    const auto outlines = Outlines();
    ASSERT_GT(outlines.size(), 20000u);
    std::set<int> zones;
    for (const auto& [key, o] : outlines) {
        ASSERT_EQ(o.grid.size(), 5u) << key.first << " " << key.second;
        EXPECT_NEAR(o.grid[0].first, o.grid[4].first, 1e-9);
        EXPECT_NEAR(o.grid[0].second, o.grid[4].second, 1e-9);
        const bool metric = o.zone >= 100;
        const double side = metric ? kProtractionSideM : kLeasingSideFt;
        const double tolerance = metric ? 0.01 : 0.03; // the vertices are kept to 1e-8 degrees
        double twiceArea = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = o.grid[k];
            const auto& b = o.grid[k + 1];
            EXPECT_NEAR(std::hypot(b.first - a.first, b.second - a.second), side, tolerance)
                << key.first << " " << key.second << " side " << k;
            twiceArea += a.first * b.second - b.first * a.second;
        }
        // North-west, north-east, south-east, south-west: clockwise.
        const double area = -twiceArea / 2;
        if (metric) {
            EXPECT_NEAR(area, 4800.0 * 4800.0, 4800.0 * 2 * tolerance) << key.first << " " << key.second;
        } else {
            EXPECT_NEAR(area / 43560.0, 5760.0, 2 * side * tolerance / 43560.0) << key.first << " " << key.second;
        }
        zones.insert(o.zone);
    }
    EXPECT_EQ(zones, (std::set<int>{1, 2, 3, 114, 115, 116}));
}

TEST_F(DemoDatabase, AreaBoxesHoldTheirBlocksAndNameTheirGrid)
{
    const Rows boxes = Q("select d.areacode, d.minlat, d.maxlat, d.minlon, d.maxlon, d.bproj, d.bunit, c.baseproj,"
                         " (select min(v.lat) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select max(v.lat) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select min(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode),"
                         " (select max(v.lon) from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v"
                         "   where i.refnum = v.refnum and i.areacode = d.areacode)"
                         " from TAMBRIN.GULF_MEXICO_LBD d, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = d.areacode");
    ASSERT_EQ(boxes.size(), std::stoul(Q("select count(*) from TAMBRIN.GULF_MEXICO_LBD")[0][0]));
    EXPECT_EQ(Q("select count(distinct areacode) from TAMBRIN.GULF_MEXICO_LBI")[0][0], std::to_string(boxes.size()));
    for (const auto& r : boxes) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(r[1 + k], r[8 + k]) << r[0] << " box value " << k;
        EXPECT_EQ(r[5], r[7]) << r[0];
        EXPECT_EQ(r[6], std::stoi(r[5]) >= 100 ? "me" : "fe") << r[0];
    }
    // An abbreviation and a block number name one block, additions included.
    EXPECT_TRUE(Q("select c.area_abbr, i.lbnum from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_LBI i"
                  " where c.stcode = i.areacode group by c.area_abbr, i.lbnum having count(*) > 1")
                    .empty());
}

TEST_F(DemoDatabase, WellsLieInsideTheirBlocksAtTheirOffsets)
{
    const auto outlines = Outlines();
    const Rows wells =
        Q("select h.well_id, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, o.surf_area, o.surf_block,"
          " o.bott_area, o.bott_block, o.surf_ns_offset, o.surf_ns_text, o.surf_ew_offset, o.surf_ew_text"
          " from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o"
          " where h.refnum = l.refnum and h.refnum = o.refnum");
    ASSERT_GT(wells.size(), 300u);
    std::map<int, std::unique_ptr<Grid>> grids;
    for (const auto& r : wells) {
        EXPECT_EQ(r[0].substr(0, 5), r[5]) << r[0]; // the API number names the surface area
        for (int end = 0; end < 2; ++end) {
            const auto it = outlines.find({r[5 + 2 * end], std::stoi(r[6 + 2 * end])});
            ASSERT_NE(it, outlines.end()) << r[0];
            auto& g = grids[it->second.zone];
            if (!g)
                g = std::make_unique<Grid>(it->second.zone);
            double x, y;
            g->Forward(std::stod(r[1 + 2 * end]), std::stod(r[2 + 2 * end]), x, y);
            EXPECT_TRUE(InsidePolygon(it->second.grid, x, y)) << r[0] << (end ? " bottom" : " surface");
            if (end == 1)
                continue;
            // Distances from the block lines, in feet, to the nearer line.
            const auto& p = it->second.grid; // NW, NE, SE, SW
            const double unit = it->second.zone >= 100 ? kFeetPerMetre : 1.0;
            const double fromNorth = (p[0].second - y) * unit, fromSouth = (y - p[3].second) * unit;
            const double fromWest = (x - p[0].first) * unit, fromEast = (p[1].first - x) * unit;
            EXPECT_EQ(r[10], fromNorth <= fromSouth ? "FNL" : "FSL") << r[0];
            EXPECT_EQ(r[12], fromEast <= fromWest ? "FEL" : "FWL") << r[0];
            EXPECT_NEAR(std::stod(r[9]), std::min(fromNorth, fromSouth), 1.5) << r[0];
            EXPECT_NEAR(std::stod(r[11]), std::min(fromEast, fromWest), 1.5) << r[0];
        }
    }
}

// Minimum curvature, written out here from its textbook form.
struct Position
{
    double tvd = 0, north = 0, east = 0;
};

Position Step(const Position& p, double md1, double inc1, double azi1, double md2, double inc2, double azi2)
{
    const double i1 = inc1 * kPi / 180, i2 = inc2 * kPi / 180, a1 = azi1 * kPi / 180, a2 = azi2 * kPi / 180;
    const double cosDogleg = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(a2 - a1));
    const double dogleg = std::acos(std::clamp(cosDogleg, -1.0, 1.0));
    const double ratio = dogleg < 1e-9 ? 1.0 : 2 / dogleg * std::tan(dogleg / 2);
    const double half = (md2 - md1) / 2 * ratio;
    return {p.tvd + half * (std::cos(i1) + std::cos(i2)),
            p.north + half * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)),
            p.east + half * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2))};
}

TEST_F(DemoDatabase, SurveyStationsFollowMinimumCurvature)
{
    const auto rows = Numbers(*m_session, "select refnum, mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi"
                                          " from TAMBRIN.GULF_MEXICO_WDIR_SURV order by refnum, mdepth");
    ASSERT_GT(rows.size(), 1000u);
    std::size_t surveys = 0;
    Position p;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& r = rows[k];
        if (k == 0 || r[0] != rows[k - 1][0]) {
            ++surveys;
            EXPECT_EQ(r[1], 0.0);
            p = Position{};
        } else {
            const auto& u = rows[k - 1];
            p = Step(p, u[1], u[3], u[4], r[1], r[3], r[4]);
        }
        EXPECT_NEAR(r[2], p.tvd, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_NEAR(r[6], p.north, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_NEAR(r[5], p.east, 0.02) << "survey " << r[0] << " md " << r[1];
        EXPECT_EQ(r[7], r[4]);
        EXPECT_TRUE(r[4] >= 0 && r[4] < 360);
    }
    EXPECT_EQ(std::to_string(surveys), Q("select count(*) from TAMBRIN.GULF_MEXICO_WDIR_HDR")[0][0]);
}

TEST_F(DemoDatabase, WellBottomsAreTheSurfaceMovedByTheLastStation)
{
    const Rows rows = Q("select l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, s.xoffset, s.yoffset, s.mdepth,"
                        " s.tvd, h.mdepth, h.tvd, d.bproj"
                        " from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l,"
                        " TAMBRIN.GULF_MEXICO_WDIR_HDR w, TAMBRIN.GULF_MEXICO_WDIR_SURV s, TAMBRIN.GULF_MEXICO_LBD d"
                        " where h.refnum = l.refnum and w.well_id = h.well_id and s.refnum = w.refnum"
                        " and d.areacode = substr(h.well_id, 1, 5)"
                        " and s.mdepth = (select max(mdepth) from TAMBRIN.GULF_MEXICO_WDIR_SURV t where t.refnum = s.refnum)");
    ASSERT_GT(rows.size(), 100u);
    std::size_t deviated = 0;
    for (const auto& r : rows) {
        const Grid grid(std::stoi(r[10]));
        const double unit = std::stoi(r[10]) >= 100 ? kFeetPerMetre : 1.0;
        double sx, sy, bx, by;
        grid.Forward(std::stod(r[0]), std::stod(r[1]), sx, sy);
        grid.Forward(std::stod(r[2]), std::stod(r[3]), bx, by);
        EXPECT_NEAR((bx - sx) * unit, std::stod(r[4]), 0.05);
        EXPECT_NEAR((by - sy) * unit, std::stod(r[5]), 0.05);
        EXPECT_EQ(r[6], r[8]);
        EXPECT_EQ(r[7], r[9]);
        deviated += std::hypot(std::stod(r[4]), std::stod(r[5])) > 500 ? 1 : 0;
    }
    EXPECT_GT(deviated, rows.size() / 2);
}

} // namespace
