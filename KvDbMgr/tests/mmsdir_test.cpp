// MMS directional loads on a fresh demo database: header records, well
// registration, survey runs, ties and the station computation, which is
// checked against an independent integration of the radius-of-curvature
// path (inclination and azimuth changing linearly with measured depth).
#include "kvdbmgr_env.h"

#include "demo_database.h"

#include <cmath>
#include <cstdio>
#include <tuple>

namespace dmtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point
{
    double md, inc, azi;
    char code;
};

struct Position
{
    double tvd = 0, east = 0, north = 0;
};

// Position change over one interval of the radius-of-curvature model,
// integrated numerically: in the vertical plane the path is a circular arc,
// its inclination changing linearly with measured depth; seen from above it
// is a circular arc too, its azimuth changing linearly with the horizontal
// distance drilled (the turn taken the shorter way round).  A vertical
// station takes the other station's azimuth.
Position Integrate(Point a, Point b)
{
    if (a.inc == 0)
        a.azi = b.azi;
    if (b.inc == 0)
        b.azi = a.azi;
    double turn = b.azi - a.azi;
    turn -= 360.0 * std::round(turn / 360.0);
    const int steps = 20000;
    const double ds = (b.md - a.md) / steps;
    auto inclination = [&](int k) { return (a.inc + (b.inc - a.inc) * (k + 0.5) / steps) * kPi / 180.0; };
    double horizontal = 0;
    for (int k = 0; k < steps; ++k)
        horizontal += std::sin(inclination(k)) * ds;
    Position p;
    double h = 0;
    for (int k = 0; k < steps; ++k) {
        const double inc = inclination(k);
        const double dh = std::sin(inc) * ds;
        const double share = horizontal > 0 ? (h + dh / 2) / horizontal : 0;
        const double azi = (a.azi + turn * share) * kPi / 180.0;
        p.tvd += std::cos(inc) * ds;
        p.east += std::sin(azi) * dh;
        p.north += std::cos(azi) * dh;
        h += dh;
    }
    return p;
}

std::string Record(const std::string& tag, const std::string& value)
{
    std::string line = tag;
    line.resize(42, ' ');
    line += value;
    line.resize(80, ' ');
    return line;
}

std::string StationLine(const Point& p)
{
    char text[96];
    std::snprintf(text, sizeof text, "D %8.2f %7.3f %7.3f   %c", p.md, p.inc, p.azi, p.code);
    std::string line = text;
    line.resize(80, ' ');
    return line;
}

// An MMS file: the header records padded to 24 lines, then the stations.
std::string MmsFile(std::vector<std::string> header, const std::vector<Point>& points)
{
    while (header.size() < 24)
        header.push_back(Record("H0001", "HEADER FILLER"));
    std::string text;
    for (const std::string& l : header)
        text += l + "\r\n";
    for (const Point& p : points)
        text += StationLine(p) + "\r\n";
    return text;
}

const std::vector<Point> kPoints = {{100, 0.5, 10, '1'},    {500, 2, 30, '1'},     {1000, 8, 45, '1'},
                                    {1500, 15, 60, '1'},    {2000, 20, 80, '1'},   {2500, 22, 85, '1'},
                                    {3000, 25, 358, '1'}};

class MmsDemo : public Installation
{
protected:
    void SetUp() override
    {
        Installation::SetUp();
        demodb::Options options;
        options.home = BinaryDir();
        options.oracleHome = m_oracleHome.string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 40;
        options.sizes.blocks = 300;
        demodb::BuildReport report;
        std::string error;
        ASSERT_TRUE(demodb::BuildDemoDatabase(options, report, error)) << error;
        InstallLibrary({"LoadDesk", "settings", "TPC"});
        // An offshore well with a surface position.
        const Rows wells = Query("select h.well_id, l.surf_lat, l.surf_long from GULF_MEXICO_WELL_HDR h, "
                                 "GULF_MEXICO_WELL_LOC l where h.refnum = l.refnum and l.surf_lat is not null "
                                 "and h.well_id like '177%' order by h.well_id",
                                 "TAMBRIN@DEMO");
        ASSERT_FALSE(wells.empty());
        m_wellId = wells[0][0].substr(0, 12);
    }

    std::vector<std::string> LoadArgs(const std::string& file, int overwrite = 0, int type = 1,
                                      const std::string& columns = "", const std::string& wellId = "",
                                      int mms = 0, int firstLine = 0)
    {
        return {"load_dir_n", std::to_string(type), "GULF_MEXICO", "0",      "DS",  "0", file, std::to_string(overwrite),
                wellId,       columns,               std::to_string(firstLine), std::to_string(mms), "TAMBRIN",
                "tambrin",    "DEMO"};
    }
    std::string File(const std::string& name, const std::string& text)
    {
        const fs::path p = m_root / "data" / name;
        WriteAll(p, text);
        return p.string();
    }
    std::vector<std::string> Header() const
    {
        return {Record("H0130", m_wellId), Record("H0450", "20050312"), Record("H0700", "SURVEYED BY A TEST"),
                Record("H0700", "SECOND COMMENT")};
    }
    Rows Demo(const std::string& sql) { return Query(sql, "TAMBRIN@DEMO"); }

    // The stored stations against the integration from the stations read,
    // with `delta` added to every azimuth.
    void ExpectPath(const std::vector<Point>& points, double delta, double tolerance = 0.011)
    {
        const Rows rows = Demo("select mdepth, tvd, xoffset, yoffset, azimuth, corr_azi from DS_WDIR_SURV "
                               "order by mdepth");
        std::vector<Point> path = {{0, 0, 0, ' '}};
        path.insert(path.end(), points.begin(), points.end());
        ASSERT_EQ(rows.size(), path.size());
        Position at;
        for (std::size_t i = 0; i < path.size(); ++i) {
            SCOPED_TRACE(i);
            if (i > 0) {
                Point a = path[i - 1], b = path[i];
                a.azi += delta;
                b.azi += delta;
                const Position step = Integrate(a, b);
                at.tvd += step.tvd;
                at.east += step.east;
                at.north += step.north;
            }
            EXPECT_NEAR(std::stod(rows[i][0]), path[i].md, 1e-9);
            EXPECT_NEAR(std::stod(rows[i][1]), at.tvd, tolerance);
            EXPECT_NEAR(std::stod(rows[i][2]), at.east, tolerance);
            EXPECT_NEAR(std::stod(rows[i][3]), at.north, tolerance);
            if (i > 0) {
                double corrected = path[i].azi + delta;
                corrected = corrected > 360 ? corrected - 360 : corrected < 0 ? corrected + 360 : corrected;
                EXPECT_NEAR(std::stod(rows[i][5]), corrected, 0.006);
            }
        }
    }

    std::string m_wellId;
};

std::string Summary(bool added, int rows)
{
    return std::string("Load Directional Data complete - \n") +
           (added ? "1 well is ADDED to Header table \n" : "1 well is REPLACED to Header table \n") +
           std::to_string(rows) + " records ADDED to DS_WDIR_SURV";
}

TEST_F(MmsDemo, StationsFollowTheRadiusOfCurvaturePath)
{
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(Header(), kPoints)))});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A survey that starts below the surface gets a station at MD 0.
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(true, 8)});
    EXPECT_EQ(Demo("select refnum, well_id, last_rev_by from DS_WDIR_HDR"),
              (Rows{{"1", m_wellId, "KVClient"}}));
    // A comment is the whole value field of its record.
    EXPECT_EQ(Demo("select comm, length(comm) from DS_WDIR_COMM order by comm"),
              (Rows{{"SECOND COMMENT                   ", "33"}, {"SURVEYED BY A TEST               ", "33"}}));
    ExpectPath(kPoints, 0);
    // One run of the single survey-type code, computed by radius of curvature.
    const Rows runs = Demo("select top_depth, base_depth, to_char(surv_date,'yyyymmdd'), surv_eqip_type, "
                           "calc_method, report_ver, run_kb from DS_WDIR_SRUN");
    EXPECT_EQ(runs, (Rows{{"0", "3000", "20050312", "INC", "RC", "    ", "0"}}));
    EXPECT_EQ(Demo("select count(*) from DS_WDIR_TIES"), (Rows{{"0"}}));
}

// A station line that ends before the survey code's column (its trailing
// blanks left out) is read, not passed over unsaid; the file's last line
// without its line end, ending inside the azimuth, may be cut there: it is
// not loaded, and the load says so.
TEST_F(MmsDemo, AShortStationLineLoadsAndALastLineCutInsideAValueIsSaid)
{
    std::string text = MmsFile(Header(), {kPoints.begin(), kPoints.end() - 2});
    std::string shortLine = StationLine(kPoints[5]);
    shortLine.resize(26); // "D  2500.00  22.000  85.000"
    const std::string cut = StationLine(kPoints[6]).substr(0, 21);
    text += shortLine + "\r\n" + cut;
    const std::string file = File("mms.dat", text);
    const HostRun run = Host({LoadArgs(file)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Texts(), (std::vector<std::string>{"A line of " + file + " was not loaded: line 31 ends at column 21, "
                                                     "before the AZIMUTH: the file may be cut",
                                                     Summary(true, 7)}));
    EXPECT_EQ(Demo("select mdepth, inc_ang, azimuth from DS_WDIR_SURV order by mdepth"),
              (Rows{{"0", "0", "0"},
                    {"100", ".5", "10"},
                    {"500", "2", "30"},
                    {"1000", "8", "45"},
                    {"1500", "15", "60"},
                    {"2000", "20", "80"},
                    {"2500", "22", "85"}}));
}

TEST_F(MmsDemo, MagneticNorthReferenceTurnsEveryAzimuthByOneAngle)
{
    std::vector<std::string> header = Header();
    header.push_back(Record("H0500", "M"));
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(header, kPoints)))});
    ASSERT_EQ(run.Texts(), std::vector<std::string>{Summary(true, 8)});
    // One angle for every station (each stored to two decimals); the Gulf's
    // declination at the well in 2005 is a few degrees east.
    const Rows azimuths = Demo("select azimuth, corr_azi from DS_WDIR_SURV where mdepth > 0 and mdepth < 3000");
    ASSERT_EQ(azimuths.size(), 6u);
    double delta = 0;
    for (const Row& r : azimuths)
        delta += (std::stod(r[1]) - std::stod(r[0])) / static_cast<double>(azimuths.size());
    for (const Row& r : azimuths)
        EXPECT_NEAR(std::stod(r[1]) - std::stod(r[0]), delta, 0.011);
    EXPECT_GT(std::fabs(delta), 0.1);
    EXPECT_LT(std::fabs(delta), 10.0);
    // The angle is known to a hundredth of a degree: over 600 feet of
    // horizontal distance that is a tenth of a foot at most.
    ExpectPath(kPoints, delta, 0.1);
    EXPECT_EQ(Demo("select surv_n_ref, corr_ang_flag from DS_WDIR_SRUN"), (Rows{{"M", "1"}}));
}

TEST_F(MmsDemo, SurveyTypeCodesSplitTheRuns)
{
    // Code-9 stations between codes 1 and 6 belong to the run that follows.
    const std::vector<Point> points = {{100, 1, 10, '1'}, {200, 1, 10, '1'}, {300, 1, 10, '1'},
                                       {400, 2, 20, '9'}, {500, 2, 20, '9'}, {600, 3, 30, '6'},
                                       {700, 3, 30, '6'}, {800, 3, 30, '6'}};
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(Header(), points)))});
    ASSERT_EQ(run.Texts(), std::vector<std::string>{Summary(true, 9)});
    EXPECT_EQ(Demo("select top_depth, base_depth, surv_eqip_type from DS_WDIR_SRUN order by top_depth"),
              (Rows{{"0", "300", "INC"}, {"400", "800", "GYR"}}));
    ExpectPath(points, 0);
}

TEST_F(MmsDemo, StopInTheSecondRunWritesTheFirstRunOnly)
{
    std::vector<Point> points = {{100, 1, 10, '1'}, {200, 1, 10, '1'}, {300, 1, 10, '1'},
                                 {400, 3, 30, '6'}, {500, 3, 30, '6'}, {-600, 3, 30, '6'},
                                 {700, 3, 30, '6'}};
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(Header(), points)))}, {6});
    ASSERT_EQ(run.boxes.size(), 2u) << run.output;
    EXPECT_EQ(run.boxes[0].text.rfind("Detected Negative Value for MD at record = 6\r\n", 0), 0u) << run.boxes[0].text;
    EXPECT_EQ(run.boxes[1].text, Summary(true, 6));
    EXPECT_EQ(Demo("select top_depth, base_depth, surv_eqip_type from DS_WDIR_SRUN"), (Rows{{"0", "300", "INC"}}));
    points.resize(5);
    ExpectPath(points, 0);
}

TEST_F(MmsDemo, NegativeDepthAnsweredNoGivesNoStation)
{
    const std::vector<Point> points = {{100, 1, 10, '1'}, {-150, 1, 10, '1'}, {200, 2, 20, '1'}, {300, 3, 30, '1'}};
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(Header(), points)))}, {7});
    ASSERT_EQ(run.boxes.size(), 2u) << run.output;
    EXPECT_EQ(run.boxes[1].text, Summary(true, 4));
    ExpectPath({points[0], points[2], points[3]}, 0);
}

TEST_F(MmsDemo, TieInReplacesTheStartOfItsInterval)
{
    std::vector<std::string> header = Header();
    header.push_back(Record("H0624", "1500"));
    header.push_back(Record("H0625", "990.5"));
    header.push_back(Record("H0630", "-12.5"));
    header.push_back(Record("H0635", "30.25"));
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile(header, kPoints)))});
    ASSERT_EQ(run.Texts(), std::vector<std::string>{Summary(true, 8)});
    EXPECT_EQ(Demo("select tie_type, mdepth, tvd, ns_offset, ns_dir, ew_offset, ew_dir from DS_WDIR_TIES"),
              (Rows{{"MTIE", "1500", "990.5", "12.5", "S", "30.25", "E"}}));
    // The interval ending at MD 1500 starts from the tie-in point.
    const Rows rows = Demo("select tvd, xoffset, yoffset from DS_WDIR_SURV where mdepth in (1500, 2000) "
                           "order by mdepth");
    ASSERT_EQ(rows.size(), 2u);
    const Position in = Integrate(kPoints[2], kPoints[3]);
    EXPECT_NEAR(std::stod(rows[0][0]), 990.5 + in.tvd, 0.011);
    EXPECT_NEAR(std::stod(rows[0][1]), 30.25 + in.east, 0.011);
    EXPECT_NEAR(std::stod(rows[0][2]), -12.5 + in.north, 0.011);
    const Position next = Integrate(kPoints[3], kPoints[4]);
    EXPECT_NEAR(std::stod(rows[1][0]), std::stod(rows[0][0]) + next.tvd, 0.011);
}

// A survey of one station gives no interval and no station row: its
// reload is refused, and the well it would replace stays whole.
TEST_F(MmsDemo, ReloadReplacesAndOneStationIsRefused)
{
    const std::string file = File("mms.dat", MmsFile(Header(), kPoints));
    ASSERT_EQ(Host({LoadArgs(file)}).Texts(), std::vector<std::string>{Summary(true, 8)});
    const Rows stations = Demo("select * from DS_WDIR_SURV order by mdepth");
    for (const auto& [name, points, what] :
         {std::tuple{"one.dat", std::vector<Point>{{0, 0, 0, '1'}}, "a single station line"},
          {"none.dat", std::vector<Point>{}, "no station line"}}) {
        SCOPED_TRACE(name);
        const std::string path = File(name, MmsFile(Header(), points));
        const HostRun run = Host({LoadArgs(path, 1)});
        EXPECT_EQ(run.Texts(), (std::vector<std::string>{"Load Directional Data failed - " + path + " holds " + what +
                                                             " of the well " + m_wellId + ": it was not loaded",
                                                         "Load Directional Data failed - nothing of this load was "
                                                         "written"}));
        EXPECT_EQ(Demo("select refnum from DS_WDIR_HDR"), (Rows{{"1"}}));
        EXPECT_EQ(Demo("select * from DS_WDIR_SURV order by mdepth"), stations);
    }
    // Reloaded whole, the well is replaced.
    EXPECT_EQ(Host({LoadArgs(file, 1)}).Texts(), std::vector<std::string>{Summary(false, 8)});
    EXPECT_EQ(Demo("select refnum from DS_WDIR_HDR"), (Rows{{"1"}}));
    // Without overwrite the well stays as it is.
    const HostRun refused = Host({LoadArgs(file)});
    EXPECT_EQ(refused.Texts(),
              std::vector<std::string>{"This Well ID exists in data base - \nUser selects not to overwrite it --> EXIT "});
}

TEST_F(MmsDemo, FailedTieInsertLeavesTheEarlierLoad)
{
    const std::string file = File("mms.dat", MmsFile(Header(), kPoints));
    ASSERT_EQ(Host({LoadArgs(file)}).Texts(), std::vector<std::string>{Summary(true, 8)});
    std::vector<std::string> header = Header();
    header[2] = Record("H0700", "A COMMENT OF THE FAILED LOAD");
    header.push_back(Record("H0624", "123456")); // more than the five digits of MDEPTH
    const HostRun run = Host({LoadArgs(File("bad.dat", MmsFile(header, kPoints)), 1)});
    ASSERT_EQ(run.boxes.size(), 2u) << run.output;
    EXPECT_EQ(run.boxes[1].text, "Load Directional Data failed - nothing of this load was written");
    EXPECT_EQ(Demo("select rtrim(comm) from DS_WDIR_COMM order by comm"),
              (Rows{{"SECOND COMMENT"}, {"SURVEYED BY A TEST"}}));
    EXPECT_EQ(Demo("select count(*) from DS_WDIR_SURV"), (Rows{{"8"}}));
}

TEST_F(MmsDemo, FileWithoutWellIdentifierIsRefused)
{
    const HostRun run = Host({LoadArgs(File("mms.dat", MmsFile({Record("H0450", "20050312")}, kPoints)))});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Well ID is not valid.  Please check your input data file"});
}

TEST_F(MmsDemo, UserFileInMmsLayoutTakesACallersTwelveCharacterId)
{
    std::string text = "user survey in MMS layout\n";
    for (const Point& p : kPoints) {
        char line[64];
        std::snprintf(line, sizeof line, "%10.2f%10.3f%10.3f\n", p.md, p.inc, p.azi);
        text += line;
    }
    const std::string columns = File("user.def", "MDEPTH 1 10 FLOAT INC_ANG 11 20 FLOAT AZIMUTH 21 30 FLOAT");
    const HostRun run = Host({LoadArgs(File("user.txt", text), 0, 5, columns, m_wellId, 1, 2)});
    EXPECT_EQ(run.Texts(), std::vector<std::string>{Summary(true, 8)});
    EXPECT_EQ(Demo("select well_id from DS_WDIR_HDR"), (Rows{{m_wellId}}));
    ExpectPath(kPoints, 0);
    // No survey-run rows for a user file.
    EXPECT_EQ(Demo("select count(*) from DS_WDIR_SRUN"), (Rows{{"0"}}));
    // An identifier of eleven characters is not taken.
    const HostRun shortId = Host({LoadArgs(File("user.txt", text), 1, 5, columns, m_wellId.substr(0, 11), 1, 2)});
    EXPECT_EQ(shortId.Texts(), std::vector<std::string>{"Well ID is not valid.  Please check your input data file"});
}

} // namespace
} // namespace dmtest
