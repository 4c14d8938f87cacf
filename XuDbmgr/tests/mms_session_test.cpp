// The MMS directional-survey loader on a scripted console: the sample
// survey (written from a demo database survey) loaded into a fresh demo
// database, its stations checked against an independent computation of the
// well path, its correction against the geodesy library's grid convergence;
// overwrites, and surveys that fail leaving the tables as they were.
#include "xudbmgr_fixture.h"

#include "kvfs.h"
#include "vendorsamples.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xutest {

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

struct FileStation
{
    double md, inc, azi;
};

std::vector<FileStation> ReadStations(const std::string& path)
{
    std::vector<FileStation> st;
    for (std::string line : FileLines(path)) {
        if (line.size() < 2 || line[0] != 'D' || line[1] != ' ')
            continue;
        line.resize(80, ' ');
        st.push_back({std::atof(line.substr(2, 8).c_str()), std::atof(line.substr(11, 7).c_str()),
                      std::atof(line.substr(19, 7).c_str())});
    }
    return st;
}

struct Position
{
    double tvd = 0, east = 0, north = 0;
};

// The textbook radius-of-curvature step (API Bulletin D20), with the
// vertical and straight-azimuth limits.
Position RadiusOfCurvature(const Position& p, double md1, double i1, double a1, double md2, double i2, double a2)
{
    const double dmd = md2 - md1;
    // A vertical station has no azimuth of its own: it takes the other's.
    if (i1 == 0)
        a1 = a2;
    if (i2 == 0)
        a2 = a1;
    i1 *= kRad, i2 *= kRad, a1 *= kRad, a2 *= kRad;
    double da = a2 - a1;
    if (da > M_PI)
        da -= 2 * M_PI;
    if (da < -M_PI)
        da += 2 * M_PI;
    const double di = i2 - i1;
    Position q = p;
    double horizontal = 0;
    if (std::fabs(di) > 1e-4) {
        q.tvd += dmd * (std::sin(i2) - std::sin(i1)) / di;
        horizontal = dmd * (std::cos(i1) - std::cos(i2)) / di;
    } else {
        q.tvd += dmd * std::cos(i2);
        horizontal = dmd * std::sin(i2);
    }
    if (std::fabs(da) > 1e-3) {
        q.east += horizontal * (std::cos(a1) - std::cos(a2)) / da;
        q.north += horizontal * (std::sin(a2) - std::sin(a1)) / da;
    } else {
        q.east += horizontal * std::sin(a2);
        q.north += horizontal * std::cos(a2);
    }
    return q;
}

// The minimum-curvature step.
Position MinimumCurvature(const Position& p, double md1, double i1, double a1, double md2, double i2, double a2)
{
    const double dmd = md2 - md1;
    i1 *= kRad, i2 *= kRad, a1 *= kRad, a2 *= kRad;
    const double dl = std::acos(std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1 - std::cos(a2 - a1)));
    const double rf = dl < 1e-9 ? 1.0 : 2 / dl * std::tan(dl / 2);
    Position q = p;
    q.tvd += dmd / 2 * (std::cos(i1) + std::cos(i2)) * rf;
    q.east += dmd / 2 * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2)) * rf;
    q.north += dmd / 2 * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)) * rf;
    return q;
}

template <class Base>
class MmsLoadOn : public Base
{
protected:
    Session Load(const std::string& file, bool tablesExist, bool surveyExists = false, bool overwrite = true)
    {
        std::vector<std::string> a = this->Logon();
        for (const char* s : {"4", "1", "1", "", "", "DIRT"})
            a.push_back(s);
        if (tablesExist) {
            a.push_back(""); // keep the tables
        } else {
            a.push_back(""); // create them (the dialogue asks no access mode)
        }
        a.push_back(file);
        if (surveyExists)
            a.push_back(overwrite ? "" : "n");
        a.push_back("n"); // no further file of this format
        a.push_back("n"); // the closing question
        return this->Run(a);
    }

    Rows Stations() { return this->Query("select mdepth, tvd, inc_ang, azimuth, xoffset, yoffset, corr_azi, refnum from "
                                         "DIRT_WDIR_SURV order by refnum, mdepth"); }

    // A survey date the calendar does not have (29 February of a common
    // year, 30 February, 31 April, month 13; the sample's of month 13) stores
    // the survey with its runs of no date, said with the record and its line;
    // its stations are the ones the survey gives with its date.
    void DatesTheCalendarDoesNotHave()
    {
        ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
        const auto withoutRefnums = [](Rows rows) {
            for (Row& r : rows)
                r.pop_back();
            return rows;
        };
        const Rows stations = withoutRefnums(Stations());
        std::string text;
        ASSERT_TRUE(kvfs::ReadFile(DataFile("mms_survey.dat"), text));
        ASSERT_NE(text.find("SURVEY DATE                         19860927\n"), std::string::npos);
        std::string bad;
        ASSERT_TRUE(kvfs::ReadFile(DataFile("mms_bad_date.dat"), bad));
        for (const char* date : {"19990229", "19990230", "19990431", "19991301", "20231345"}) {
            SCOPED_TRACE(date);
            std::string file = DataFile("mms_bad_date.dat");
            if (bad.find(date) == std::string::npos) {
                file = this->m_folder + "/survey_" + date + ".dat";
                std::string copy = text;
                copy.replace(copy.find("19860927"), 8, date);
                ASSERT_TRUE(kvfs::WriteFileAtomic(file, copy));
            }
            const Session s = Load(file, true, true, true);
            ASSERT_EQ(s.exitCode, 0) << s.output;
            EXPECT_EQ(Occurrences(s.output, std::string(" *** Header record H0450, line 3 of the file: its value ") +
                                                date + " is no date: stored without it ***\n"),
                      1)
                << s.output;
            EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
            EXPECT_EQ(this->Query("select count(*), count(surv_date) from DIRT_WDIR_SRUN"), (Rows{{"3", "0"}}));
            EXPECT_EQ(this->Count("DIRT_WDIR_HDR"), 1);
            EXPECT_EQ(withoutRefnums(Stations()), stations);
        }
    }
};

using MmsLoad = MmsLoadOn<DemoDatabase>;
using ServerMmsLoad = MmsLoadOn<ServerDemoDatabase>;

TEST_F(MmsLoad, StationsFollowTheSurveyComputedIndependently)
{
    const std::vector<FileStation> file = ReadStations(DataFile("mms_survey.dat"));
    ASSERT_GT(file.size(), 5u);
    const Session s = Load(DataFile("mms_survey.dat"), false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "Total wells processed :    1"));
    EXPECT_EQ(Query("select refnum, well_id, last_rev_by from DIRT_WDIR_HDR"),
              (Rows{{"1", "177194000100", "MMS"}}));

    // The last station of the survey is not written.
    const Rows rows = Stations();
    ASSERT_EQ(rows.size(), file.size() - 1);
    EXPECT_EQ(rows[0], (Row{"0", "0", "0", "48.57", "0", "0", "0", "1"}));

    // Grid north: the azimuths are turned by minus the grid convergence at
    // the well, as the geodesy library computes it for the area's zone.
    const Rows well = Query("select l.surf_lat, l.surf_long, c.baseproj from GULF_MEXICO_WELL_HDR h, "
                            "GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_CONNAM2 c where "
                            "h.well_id = '177194000100' and l.refnum = h.refnum and o.refnum = h.refnum and "
                            "c.stcode = o.surf_area");
    ASSERT_EQ(well.size(), 1u);
    // The geodesy library's own routine: the loader's common library exports
    // one of the same name.
    void* gdrv = dlopen("libgdrv.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(gdrv, nullptr);
    const auto convergeNew = reinterpret_cast<int (*)(double, double, double*, int)>(dlsym(gdrv, "converge_new"));
    ASSERT_NE(convergeNew, nullptr);
    double gamma = 0;
    convergeNew(std::atof(well[0][0].c_str()), std::atof(well[0][1].c_str()), &gamma, std::atoi(well[0][2].c_str()));
    dlclose(gdrv);
    const double convergence = gamma / kRad;
    const double expected = std::fabs(convergence) > 0.5 ? -convergence : 0.0;

    // One correction for the whole survey, stored to two decimals: the
    // corrected azimuths of the file's stations give it to a few
    // thousandths of a degree.
    double correction = 0;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        double c = std::atof(rows[k][6].c_str()) - file[k].azi;
        c = c > 180 ? c - 360 : c < -180 ? c + 360 : c;
        if (k > 1) {
            EXPECT_NEAR(c, correction, 0.011) << "station " << k;
        }
        correction = c;
    }
    EXPECT_NEAR(correction, expected, 0.011);
    Position rc, mc;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const FileStation& a = file[k - 1];
        const FileStation& b = file[k];
        rc = RadiusOfCurvature(rc, a.md, a.inc, a.azi + expected, b.md, b.inc, b.azi + expected);
        mc = MinimumCurvature(mc, a.md, a.inc, a.azi + expected, b.md, b.inc, b.azi + expected);
        const double tvd = std::atof(rows[k][1].c_str());
        const double east = std::atof(rows[k][4].c_str());
        const double north = std::atof(rows[k][5].c_str());
        EXPECT_NEAR(std::atof(rows[k][0].c_str()), b.md, 0.5);
        // The loader computes by radius of curvature ...
        EXPECT_NEAR(tvd, rc.tvd, 0.02) << "station " << k;
        EXPECT_NEAR(east, rc.east, 0.02) << "station " << k;
        EXPECT_NEAR(north, rc.north, 0.02) << "station " << k;
        // ... which a survey of these doglegs keeps within a foot of the
        // minimum-curvature path.
        EXPECT_NEAR(tvd, mc.tvd, 1.0) << "station " << k;
        EXPECT_NEAR(std::hypot(east - mc.east, north - mc.north), 0.0, 1.0) << "station " << k;
    }
    EXPECT_GT(std::hypot(rc.east, rc.north), 100.0); // a deviated well

    // Runs split by the tool codes, the summary and the tie-in point.
    EXPECT_EQ(Query("select top_depth, base_depth, surv_eqip_type, calc_method, to_char(surv_date,'yyyymmdd'), "
                    "corr_ang_flag, surv_n_ref from DIRT_WDIR_SRUN order by top_depth"),
              (Rows{{"0", "0", "GYR", "RC", "19860927", "3", "G"},
                    {"500", "4500", "GYR", "RC", "19860927", "3", "G"},
                    {"5000", "9000", "MWD", "RC", "19860927", "3", "G"}}));
    EXPECT_EQ(Query("select top_depth, base_depth, n_ref_flag, surv_n_ref, corr_ang_flag, corr_ang, oper_code from "
                    "DIRT_WDIR_SSUM"),
              (Rows{{"0", "9000", "S", "G", "S", "0", kNull}}));
    EXPECT_EQ(Query("select tie_type, mdepth, tvd, ns_dir, ew_dir from DIRT_WDIR_TIES"),
              (Rows{{"STIE", "0", "0", "N", "E"}}));
    EXPECT_EQ(Value("select comm from DIRT_WDIR_COMM"), "SURVEY OF WELL 177194000100 DEMO DATA SET, MWD TOOL");
}

TEST_F(MmsLoad, AnOverwrittenSurveyTakesANewRefnum)
{
    ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
    const std::size_t stations = Stations().size();
    const Session s = Load(DataFile("mms_survey.dat"), true, true, true);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Directionals / maximum refnum in WDIR_HDR table  =       1      1"));
    EXPECT_TRUE(Contains(s.output, " This directional survey exists in WDIR table."));
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"2"}}));
    EXPECT_EQ(Value("select count(*) from DIRT_WDIR_SURV where refnum = 2"), std::to_string(stations));
    EXPECT_EQ(Count("DIRT_WDIR_SURV"), static_cast<long>(stations));
    EXPECT_EQ(Count("DIRT_WDIR_SRUN"), 3);
}

TEST_F(MmsLoad, RefusingTheOverwriteWritesNothing)
{
    ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
    const Rows before = Stations();
    const Session s = Load(DataFile("mms_survey.dat"), true, true, false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"1"}}));
    EXPECT_EQ(Stations(), before);
}

// A survey that fails (a depth beyond the column's digits) makes the
// station insert fail: the survey's rows and the deletes of the survey it
// replaces are rolled back together.
TEST_F(MmsLoad, AFailedSurveyLeavesTheOldOneInPlace)
{
    ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
    const Rows before = Stations();
    const Session s = Load(DataFile("mms_too_deep.dat"), true, true, true);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is")) << s.output;
    EXPECT_TRUE(Contains(s.output, " in INSERT INTO  "));
    EXPECT_TRUE(Contains(s.output, " *** The survey was not loaded: the directional tables are as they were before it ***"));
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"1"}}));
    EXPECT_EQ(Stations(), before);
    EXPECT_EQ(Count("DIRT_WDIR_SRUN"), 3);
    EXPECT_EQ(Count("DIRT_WDIR_COMM"), 1);
}

TEST_F(MmsLoad, ASurveyDateTheCalendarDoesNotHaveIsStoredAsNoneAndSaid)
{
    DatesTheCalendarDoesNotHave();
}

TEST_F(ServerMmsLoad, ASurveyDateTheCalendarDoesNotHaveIsStoredAsNoneAndSaid)
{
    DatesTheCalendarDoesNotHave();
}

TEST_F(MmsLoad, ADepthBeyondFiveDigitsFailsTheSurveyWhole)
{
    const Session s = Load(DataFile("mms_too_deep.dat"), false);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is")) << s.output;
    for (const char* t : {"DIRT_WDIR_HDR", "DIRT_WDIR_SURV", "DIRT_WDIR_SRUN", "DIRT_WDIR_SSUM", "DIRT_WDIR_TIES",
                          "DIRT_WDIR_COMM"})
        EXPECT_EQ(Count(t), 0) << t;
}

TEST_F(MmsLoad, AWellThatIsNotInTheWellTablesIsLoadedFromZero)
{
    const Session s = Load(DataFile("mms_unknown_well.dat"), false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " . . . This API Number is not in WELL_HDR : 608999999900"));
    EXPECT_EQ(Query("select well_id from DIRT_WDIR_HDR"), (Rows{{"608999999900"}}));
    EXPECT_EQ(Count("DIRT_WDIR_SURV"), static_cast<long>(ReadStations(DataFile("mms_unknown_well.dat")).size() - 1));
}

// Station records that end after their MD, with their line ends, are read
// padded with blanks: they leave their angles blank, which a station cannot
// do without, and the survey is not loaded, said as blank (not as cut) and
// named with the first of them.  A station whose angles are blanks within
// a whole line is refused alike.
TEST_F(MmsLoad, StationsThatLeaveTheirAnglesBlankLoadNoSurvey)
{
    std::string padded;
    for (std::string line : FileLines(DataFile("mms_short_records.dat"))) {
        line.resize(std::max<std::size_t>(line.size(), 80), ' ');
        padded += line + "\n";
    }
    std::ofstream(m_folder + "/mms_padded.dat", std::ios::binary) << padded;
    for (const std::string& file : {DataFile("mms_short_records.dat"), m_folder + "/mms_padded.dat"}) {
        const Session s = Load(file, false);
        ASSERT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The survey of API Number 177194000100 was not loaded: line 13 leaves the "
                                       "inclination blank (columns 12-18) ***\n"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, "may be cut")) << s.output;
        EXPECT_EQ(Count("DIRT_WDIR_HDR"), 0);
        EXPECT_EQ(Count("DIRT_WDIR_SURV"), 0);
    }
}

// A survey whose file ends after its stations, before its end record
// (D|), at a line end: the file may have lost its last stations, and the
// survey is not loaded, named.
TEST_F(MmsLoad, ASurveyCutBeforeItsEndRecordIsNotLoaded)
{
    std::string text;
    for (const std::string& line : FileLines(DataFile("mms_survey.dat")))
        if (line != "D|")
            text += line + "\n";
    std::ofstream(m_folder + "/mms_open.dat", std::ios::binary) << text;
    const Session s = Load(m_folder + "/mms_open.dat", false);
    ASSERT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The survey of API Number 177194000100 was not loaded: the file ends at line " +
                                       std::to_string(std::count(text.begin(), text.end(), '\n')) +
                                       ", before the survey's end record (D|): the file may be cut ***\n"))
        << s.output;
    EXPECT_EQ(Count("DIRT_WDIR_HDR"), 0);
}

// The format menu: an empty answer is the MMS loader; 0 calls no loader,
// 5 and above say so; each goes on to the closing question.
TEST_F(MmsLoad, TheFormatMenuCallsTheChosenLoaderOrNone)
{
    struct Case
    {
        const char* answer;
        bool mms;
        bool operatorExit;
    };
    for (const Case& c : {Case{"", true, false}, Case{"0", false, false}, Case{"5", false, true},
                          Case{"7", false, true}}) {
        std::vector<std::string> a = Logon();
        for (const char* s : {"4", "1", c.answer})
            a.push_back(s);
        if (c.mms)
            a.push_back("n"); // leave at the banner
        a.push_back("n");
        const Session s = Run(a);
        EXPECT_EQ(s.exitCode, 0) << c.answer << s.output;
        EXPECT_EQ(Contains(s.output, " Read MMS data and load to Directional Survey tables"), c.mms) << c.answer;
        EXPECT_EQ(Contains(s.output, " ***** Operator Exit *****"), c.operatorExit) << c.answer;
    }
}

// Dropping the tables: each in its order with its line, the creation offer,
// and the survey loaded under refnum 1 again.
TEST_F(MmsLoad, DroppedTablesAreMadeAgainAndTheRefnumsStartOver)
{
    ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
    std::vector<std::string> a = Logon();
    for (const char* s : {"4", "1", "1", "", "", "DIRT", "y", "", ""})
        a.push_back(s);
    for (const std::string& s : {DataFile("mms_survey.dat"), std::string("n"), std::string("n")})
        a.push_back(s);
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    std::size_t at = s.output.find("  *** WDIR table : dirt_wdir_hdr   exists ***");
    ASSERT_NE(at, std::string::npos) << s.output;
    for (const char* t : {"comm", "surv", "ssum", "srun", "ties", "hdr"}) {
        const std::size_t next = s.output.find(std::string(" Table tambrin.dirt_wdir_") + t + " dropped", at);
        ASSERT_NE(next, std::string::npos) << t << s.output;
        at = next;
    }
    EXPECT_NE(s.output.find(" Would you like to create databases at this time ? ", at), std::string::npos);
    EXPECT_TRUE(Contains(s.output, " Number of Directionals / maximum refnum in WDIR_HDR table  =       0      0"));
    EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"1"}}));
    EXPECT_EQ(Count("DIRT_WDIR_SRUN"), 3);
}

// A survey of one station record (the last record of a survey gives no
// station row) or of no API number record is no survey: not loaded, named
// with the line its file ends at, and the survey it would replace stays.
TEST_F(MmsLoad, ASurveyOfNoStationRowOrOfNoWellIsNotLoaded)
{
    ASSERT_EQ(Load(DataFile("mms_survey.dat"), false).exitCode, 0);
    const Rows before = Stations();
    const std::vector<std::string> lines = FileLines(DataFile("mms_survey.dat"));
    const auto firstStation =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("D "); });
    ASSERT_NE(firstStation, lines.end());
    std::vector<std::string> one(lines.begin(), firstStation + 1);
    one.push_back("D|");
    const std::vector<std::string> noWell(lines.begin() + 1, lines.end());
    const struct
    {
        const char* name;
        std::vector<std::string> lines;
        std::string said;
    } cases[] = {
        {"one.dat", one,
         "The survey of API Number 177194000100 was not loaded: the file <F> holds a single station record (the last "
         "record of a survey gives no station row); it ends at line " + std::to_string(one.size())},
        {"nowell.dat", noWell,
         "The survey was not loaded: the file <F> holds no H0130 record with an API number; it ends at line " +
             std::to_string(noWell.size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = m_folder + "/" + c.name;
        std::string error;
        ASSERT_TRUE(vendorsamples::WriteLines(file, c.lines, error)) << error;
        const Session s = Load(file, true);
        EXPECT_EQ(s.exitCode, 1) << s.output;
        std::string said = c.said;
        said.replace(said.find("<F>"), 3, file);
        EXPECT_TRUE(Contains(s.output, " *** " + said + " ***\n")) << s.output;
        EXPECT_FALSE(Contains(s.output, " This directional survey exists in WDIR table.")) << s.output;
        EXPECT_TRUE(Contains(s.output, "Total wells processed :    0")) << s.output;
        EXPECT_EQ(Query("select refnum from DIRT_WDIR_HDR"), (Rows{{"1"}}));
        EXPECT_EQ(Stations(), before);
    }
}

// One tool code throughout, set at MD 100: no run and no summary, the
// warning, and the other rows.  A 14-character API is the well id; only
// the first survey of the file is loaded.
TEST_F(MmsLoad, ASurveyOfOneToolCodeHasNoRunsAndNoSummary)
{
    const auto pad = [](std::string s) {
        s.resize(42, ' ');
        return s;
    };
    const std::vector<std::string> lines = {
        pad("H0130 API WELL NUMBER") + "17719400010000",
        pad("H0450 SURVEY DATE") + "19860927",
        pad("H0500 NORTH REFERENCE") + "T",
        pad("H0624 TIE-IN MEASURED DEPTH") + "    0.00",
        pad("H0625 TIE-IN TRUE VERTICAL DEPTH") + "    0.00",
        "D     0.00   0.000   0.000   5",
        "D   100.00   1.000  90.000   5",
        "D   500.00   2.000  90.000   5",
        "D  1000.00   3.000  90.000   5",
        "D|",
        pad("H0130 API WELL NUMBER") + "608999999900",
        "D     0.00   0.000   0.000   5",
        "D   700.00   1.000  90.000   6",
        "D|",
    };
    const std::string file = m_folder + "/onetool.dat";
    std::string error;
    ASSERT_TRUE(vendorsamples::WriteLines(file, lines, error)) << error;
    const Session s = Load(file, false);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "** WARNING ** No SSUM record for api : 17719400010000")) << s.output;
    EXPECT_EQ(Query("select refnum, well_id from DIRT_WDIR_HDR"), (Rows{{"1", "17719400010000"}}));
    EXPECT_EQ(Count("DIRT_WDIR_SSUM"), 0);
    EXPECT_EQ(Count("DIRT_WDIR_SRUN"), 0);
    EXPECT_EQ(Query("select tie_type, mdepth from DIRT_WDIR_TIES"), (Rows{{"STIE", "0"}}));
    // The last station is not written.
    EXPECT_EQ(Query("select mdepth, inc_ang from DIRT_WDIR_SURV order by mdepth"),
              (Rows{{"0", "0"}, {"100", "1"}, {"500", "2"}}));
}

// Three passes in one run, each with its own well info dataset: the well's
// surface place comes from the dataset of the pass, not from the first
// dataset the run read.  Dataset WIT has well tables but not the well.
TEST_F(MmsLoad, EachPassReadsTheWellFromItsOwnInfoDataset)
{
    CreateDataset("WIT", {"wells"});
    if (HasFatalFailure())
        return;
    const std::vector<std::pair<std::string, std::string>> passes = {
        {"", "DIRA"}, {"WIT", "DIRB"}, {"", "DIRC"}};
    std::vector<std::string> a = Logon();
    for (std::size_t i = 0; i < passes.size(); ++i) {
        for (const std::string& s : {std::string("4"), std::string("1"), std::string("1"), std::string(),
                                     passes[i].first, passes[i].second, std::string(), std::string(),
                                     DataFile("mms_survey.dat"), std::string("n")})
            a.push_back(s);
        a.push_back(i + 1 < passes.size() ? "y" : "n"); // back to the main menu
    }
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string missing = " . . . This API Number is not in WELL_HDR : 177194000100";
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; (at = s.output.find(" Enter Well Directional Dataset", at)) != std::string::npos; ++at)
        starts.push_back(at);
    ASSERT_EQ(starts.size(), 3u) << s.output;
    const std::size_t found = s.output.find(missing);
    ASSERT_NE(found, std::string::npos) << s.output;
    EXPECT_GT(found, starts[1]);
    EXPECT_LT(found, starts[2]);
    EXPECT_EQ(s.output.find(missing, found + 1), std::string::npos);

    // The first and third passes turn the azimuths by the convergence at
    // the well; the second has no place for it.
    const auto corrections = [this](const std::string& ds) {
        return Query("select mdepth, corr_azi - azimuth from " + ds + "_WDIR_SURV where inc_ang > 0 order by mdepth");
    };
    const Rows first = corrections("DIRA");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(corrections("DIRC"), first);
    EXPECT_NE(corrections("DIRB"), first);
}

} // namespace

} // namespace xutest
