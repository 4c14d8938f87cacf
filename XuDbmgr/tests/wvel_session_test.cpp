// The velocity menu and the MMS velocity load on a scripted console: the
// sample checkshot files loaded into a fresh dataset and compared with the
// files' columns, warnings, the policy for wells already loaded, the exit
// from the travel-time menu, and a load that fails part-way.
#include "xudbmgr_fixture.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace xutest {

namespace {

struct FilePoint
{
    std::string api;
    double time, depth;
};

// The points of a velocity file, read by its columns.
std::vector<FilePoint> FilePoints(const std::string& path)
{
    std::vector<FilePoint> out;
    for (std::string line : FileLines(path)) {
        line.resize(69, ' ');
        std::string api = line.substr(12, 12);
        api.erase(api.find_last_not_of(' ') + 1);
        out.push_back({api, std::atof(line.substr(34, 18).c_str()), std::atof(line.substr(52, 17).c_str())});
    }
    return out;
}

class VelocitySession : public DemoDatabase
{
protected:
    enum class Tables { Create, Append, DropAndCreate };

    // One run: the velocity menu, dataset VELT, the file, and the answers
    // to the duplicate and travel-time menus.
    Session Load(const std::string& file, Tables tables, const std::string& duplicate, const std::string& travel)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"10", "", "", "VELT"})
            a.push_back(s);
        switch (tables) {
        case Tables::Create:
            a.push_back(""); // create (the dialogue asks no access mode)
            break;
        case Tables::Append:
            a.push_back("y");
            break;
        case Tables::DropAndCreate:
            a.insert(a.end(), {"", "", ""}); // no append, drop, create
            break;
        }
        a.push_back(file);
        if (!duplicate.empty())
            a.push_back(duplicate);
        if (duplicate != "3")
            a.push_back(travel);
        a.push_back("n"); // the closing question
        return Run(a);
    }

    Rows Points(const std::string& refnum)
    {
        return Query("select ptnum, time, depth, vel_val from VELT_WVEL_DATA where refnum = " + refnum +
                     " order by ptnum");
    }
};

TEST_F(VelocitySession, SurveysLoadAsTheFileGivesThem)
{
    const std::string file = DataFile("velocity_mms.dat");
    const Session s = Load(file, Tables::Create, "", "2");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  . . .  Your logfile is = load_vel.log . . . "));
    EXPECT_TRUE(Contains(s.output, " Total number of wells entered  --->      4"));
    EXPECT_TRUE(Contains(s.output, " Finished Loading Vels for File : " + file));
    EXPECT_FALSE(Contains(s.output, " *** ERROR....Loading  data ***"));
    const std::string today = Value("select to_char(sysdate,'yyyymmdd') from dual");

    const std::vector<FilePoint> points = FilePoints(file);
    std::vector<std::string> order;
    std::map<std::string, std::vector<FilePoint>> byWell;
    for (const FilePoint& p : points) {
        if (byWell[p.api].empty())
            order.push_back(p.api);
        byWell[p.api].push_back(p);
    }
    const Rows control = Query(
        "select refnum, well_id, act, file_id, datum, ref_vel, two_way, nvl(contractor,'<null>'), contractor_code, "
        "surv_year, nvl(surv_type,'<null>'), nvl(vel_type,'<null>'), depth_type, max_time, max_depth, water_depth, "
        "depth_unit, to_char(entry_date,'yyyymmdd'), to_char(revision_date,'yyyymmdd'), nvl(last_rev_by,'<null>') "
        "from VELT_WVEL_CNTL order by refnum");
    ASSERT_EQ(control.size(), order.size());
    EXPECT_EQ(control[0][9], "19860927");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::vector<FilePoint>& pts = byWell[order[i]];
        const Row& c = control[i];
        EXPECT_EQ(c[0], std::to_string(i + 1));
        EXPECT_EQ(c[1], order[i]);
        EXPECT_EQ((Row{c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[10], c[11], c[12], c[15], c[16], c[17], c[18],
                       c[19]}),
                  (Row{"A", "mms.vel", "0", "0", "2", kNull, "0", kNull, kNull, "SSD", "0", "F", today, today, kNull}));
        EXPECT_NEAR(std::atof(c[13].c_str()), pts.back().time, 1e-9);
        EXPECT_NEAR(std::atof(c[14].c_str()), pts.back().depth, 1e-9);
        const Rows rows = Points(c[0]);
        ASSERT_EQ(rows.size(), pts.size());
        for (std::size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(rows[j][0], std::to_string(j + 1));
            EXPECT_NEAR(std::atof(rows[j][1].c_str()), pts[j].time, 1e-9);
            EXPECT_NEAR(std::atof(rows[j][2].c_str()), pts[j].depth, 1e-9);
            EXPECT_EQ(rows[j][3], "0");
        }
    }
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name = 'VELT_WVEL_CNTL_IDX'"), "1");
    const std::vector<std::string> log = FileLines(m_folder + "/load_vel.log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), " Finished Loading Vels for File : " + file);
}

TEST_F(VelocitySession, WarningsAndRunsOfOneWell)
{
    const Session s = Load(DataFile("velocity_odd.dat"), Tables::Create, "", "");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // The first survey: a later zero time, three times going back (the
    // depths going back add nothing once warned); the blank lines are
    // passed over: no well of no API number, of zeros.
    EXPECT_EQ(Occurrences(s.output, ". . .  Well  has depth or time zero values : 177194000100"), 1);
    EXPECT_EQ(Occurrences(s.output, ". . .  Well  has depth or time not in order : 177194000100"), 3);
    EXPECT_EQ(Occurrences(s.output, ". . .  Well  has depth or time zero values : \n"), 0);
    // The well's second run is skipped in a load that does not append.
    EXPECT_TRUE(Contains(s.output, ". . . Existing well velocity, skipping API Number : 177194000100"));
    EXPECT_EQ(Query("select refnum, nvl(well_id,'<null>'), two_way, max_time, max_depth from VELT_WVEL_CNTL "
                    "order by refnum"),
              (Rows{{"1", "177194000100", "1", ".35", "1700"}, {"2", "177054000100", "1", "1.4112", "14500"}}));
    EXPECT_EQ(Points("1").size(), 7u);
    EXPECT_EQ(Points("1")[0], (Row{"1", "0", "0", "0"}));
    EXPECT_EQ(Points("3").size(), 0u);
    EXPECT_EQ(Value("select count(*) from VELT_WVEL_DATA"), "36"); // the two wells' points alone
}

TEST_F(VelocitySession, AppendingReplacesOrSkipsExistingWells)
{
    ASSERT_EQ(Load(DataFile("velocity_mms.dat"), Tables::Create, "", "").exitCode, 0);
    const Rows before = Query("select refnum, well_id, max_depth from VELT_WVEL_CNTL order by refnum");
    // Option 1: the odd file's wells are skipped (its blank lines make no
    // well).
    const Session one = Load(DataFile("velocity_odd.dat"), Tables::Append, "1", "");
    ASSERT_EQ(one.exitCode, 0) << one.output;
    EXPECT_TRUE(Contains(one.output, "    # of records / max refnum in wvel_cntl table  =       4      4"));
    EXPECT_EQ(Occurrences(one.output, ". . . Existing well velocity, skipping API Number : "), 3);
    EXPECT_EQ(Query("select refnum, well_id, max_depth from VELT_WVEL_CNTL where refnum <= 4 order by refnum"),
              before);
    EXPECT_EQ(Value("select count(*) from VELT_WVEL_CNTL where refnum = 5 or well_id is null"), "0");
    // Option 2: each run of a well replaces the survey under its refnum.
    const Session two = Load(DataFile("velocity_odd.dat"), Tables::Append, "2", "2");
    ASSERT_EQ(two.exitCode, 0) << two.output;
    EXPECT_EQ(Query("select refnum, well_id, two_way, max_depth from VELT_WVEL_CNTL where refnum <= 2 order by "
                    "refnum"),
              (Rows{{"1", "177194000100", "2", "2500"}, {"2", "177054000100", "2", "14500"}}));
    EXPECT_EQ(Points("1"), (Rows{{"1", ".5", "2500", "0"}}));
    EXPECT_EQ(Count("VELT_WVEL_CNTL"), 4);
}

TEST_F(VelocitySession, LeavingByTheMenusExits)
{
    ASSERT_EQ(Load(DataFile("velocity_mms.dat"), Tables::Create, "", "").exitCode, 0);
    // EXIT of the travel-time menu after the tables were dropped: they are
    // made again, empty, and the menu reports the load as not done.
    const Session s = Load(DataFile("velocity_mms.dat"), Tables::DropAndCreate, "", "3");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "    Table VELT_WVEL_DATA dropped\n    Table VELT_WVEL_CNTL dropped"));
    // back at the main menu's question, without a "[Stop]" before it
    EXPECT_TRUE(Contains(s.output, " *** ERROR....Loading  data ***\n ....................................................\n"))
        << s.output;
    EXPECT_EQ(Count("VELT_WVEL_CNTL"), 0);
    EXPECT_EQ(Count("VELT_WVEL_DATA"), 0);
    // EXIT of the duplicate menu: nothing loaded, no error line.
    ASSERT_EQ(Load(DataFile("velocity_mms.dat"), Tables::Append, "1", "").exitCode, 0);
    ASSERT_EQ(Count("VELT_WVEL_CNTL"), 4);
    const Session d = Load(DataFile("velocity_mms.dat"), Tables::Append, "3", "");
    ASSERT_EQ(d.exitCode, 0) << d.output;
    EXPECT_FALSE(Contains(d.output, " *** ERROR....Loading  data ***"));
    EXPECT_EQ(Count("VELT_WVEL_CNTL"), 4);
    // "Continue ?" answered No.
    std::vector<std::string> a = Logon();
    for (const char* x : {"10", "n", "n"})
        a.push_back(x);
    const Session c = Run(a);
    EXPECT_EQ(c.exitCode, 0);
    EXPECT_TRUE(Contains(c.output, "Continue ?  [ Yes ]  ....................................................\n"))
        << c.output;
    EXPECT_EQ(Occurrences(c.output, "[Stop]"), 1) << c.output;
    EXPECT_FALSE(Contains(c.output, " 1. Load MMS Velocity Data  "));
}

// A survey whose points cannot be written: the surveys before it stay,
// its control row is undone with it, and the program ends with a failure.
TEST_F(VelocitySession, AFailedSurveyKeepsTheOnesBefore)
{
    ASSERT_EQ(Load(DataFile("velocity_mms.dat"), Tables::Create, "", "").exitCode, 0);
    ASSERT_EQ(Load(DataFile("velocity_mms.dat"), Tables::DropAndCreate, "", "3").exitCode, 0);
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_vel BEFORE INSERT ON VELT_WVEL_DATA WHEN new.refnum = 3 BEGIN "
                         "SELECT RAISE(ABORT, 'no room left'); END");
    std::vector<std::string> a = Logon();
    for (const char* x : {"10", "", "", "VELT", "y"})
        a.push_back(x);
    a.push_back(DataFile("velocity_mms.dat"));
    for (const char* x : {"1", "", "", "n"})
        a.push_back(x);
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
    EXPECT_TRUE(Contains(s.output, "no room left"));
    EXPECT_TRUE(Contains(s.output, " *** Committed before the failure:      2 wells; the well 177074000100 was not "
                                   "loaded ***"));
    EXPECT_EQ(Query("select refnum from VELT_WVEL_CNTL order by refnum"), (Rows{{"1"}, {"2"}}));
}

} // namespace

} // namespace xutest
