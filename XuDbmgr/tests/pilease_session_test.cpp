// The PI state-lease loader on a scripted console: the sample file loaded
// into a new dataset, its vertices checked against PROJ's conversion of the
// same grid coordinates (cs2cs EPSG:26782 to EPSG:4267); a second load with
// each existing-lease option; QC mode; a malformed file that loads nothing.
#include "xudbmgr_fixture.h"

#include "ora_cursor.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace xutest {

namespace {

struct Reference
{
    double lat = 0, lon = 0;
};

// X,Y (as written in the file) to latitude and longitude by PROJ.
std::map<std::string, Reference> ProjReference()
{
    std::map<std::string, Reference> points;
    for (const std::string& line : FileLines(DataFile("pi_vertices_cs2cs.txt"))) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        std::string x, y;
        Reference r;
        in >> x >> y >> r.lat >> r.lon;
        points[x + "," + y] = r;
    }
    return points;
}

// The vertex groups of the file, by lease line (orphans dropped).
std::vector<std::vector<std::string>> VertexGroups(const std::string& path)
{
    std::vector<std::vector<std::string>> groups;
    for (const std::string& line : FileLines(path)) {
        if (line.size() <= 1)
            continue;
        if (line[0] == '\'')
            groups.emplace_back();
        else if (!groups.empty())
            groups.back().push_back(line);
    }
    return groups;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[9];
    std::strftime(text, sizeof text, "%Y%m%d", std::localtime(&now));
    return text;
}

class PiLoad : public DemoDatabase
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* f : {"pi_leases.dat", "pi_bad_vertex.dat", "pi_short_lines.dat"})
            std::filesystem::copy_file(DataFile(f), m_folder + "/" + f);
    }

    // The loader's answers up to its table step: load (or QC) mode, the
    // default dataset, the file, no prefix.
    static std::vector<std::string> Start(const std::string& file, const std::string& mode = "2")
    {
        std::vector<std::string> a = Logon();
        for (const std::string& s : {std::string("5"), std::string(""), mode, std::string(""), file, std::string("")})
            a.push_back(s);
        return a;
    }

    static void Add(std::vector<std::string>& a, std::initializer_list<std::string> more)
    {
        a.insert(a.end(), more.begin(), more.end());
    }

    // A first load into new tables.
    Session FirstLoad()
    {
        std::vector<std::string> a = Start("pi_leases.dat");
        Add(a, {"", "", "", ""});
        return Run(a);
    }

    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*m_session);
        c.Parse(sql);
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
};

TEST_F(PiLoad, LeasesAndOutlinesOfANewDataset)
{
    const Session s = FirstLoad();
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "    --- Loaded LEH Table ---     Number LEH Records -     6"));
    EXPECT_TRUE(Contains(s.output, "     --- Completed LEL.DAT ---      Number LEL Records -    24"));
    EXPECT_EQ(Occurrences(s.output, " Lease being processed :"), 5);
    EXPECT_TRUE(Contains(s.output, " Lease being processed :12345A # points      5"));
    // A day February does not have: the lease with its date as fixdate
    // mends it, said with its line.
    EXPECT_TRUE(Contains(s.output, " *** Lease line loaded with its effective date (02/30/1999 is no date) stored as "
                                   "19990228 : '  "
                                   "678','0','Terrebonne Exploration','160.0000','158.2500','0','02/30/1999','shut-in','3/16','TERREBONNE','',"
                                   "'PI' ***\n"))
        << s.output;
    EXPECT_EQ(Occurrences(s.output, "  Index TAMBRIN.LOU_STATE_"), 11);
    EXPECT_TRUE(Contains(s.output, "[Stop]"));

    const std::string today = Today();
    EXPECT_EQ(Query("select refnum, lenum, opn, acr, inita, bon, bona, to_char(efdate,'yyyymmdd'), stat, lroyalty, "
                    "lmrov from LOU_STATE_LEH order by refnum"),
              (Rows{{"1", "12345", "BAYOU STATE OIL CO", "640", "640", "125000", "195.31", "19980704",
                     "ACTIVE PRODUCING", "16.6666667", "1250"},
                    {"2", "12345A", "Gulf Coast Royalty Trust", "320", "320", "48000", "150", "20050115", "ACTIVE",
                     "12.5", kNull},
                    {"3", "678", "Terrebonne Exploration", "158.25", "160", kNull, kNull, "19990228", " SHUT-IN",
                     "18.75", kNull},
                    {"4", "901", "Lafourche Energy", "80", "80", "12000", "150", kNull, "EXPIRED", kNull, "15"},
                    {"5", "902", "Timbalier Partners", "1234.5", "1234.5", "250000", "202.51", "20191130",
                     "ACTIVE PRODUCING", "20", "2500"},
                    {"6", "12345B", "Caillou Island Co", "40", "40", "8000", "200", "20011201", "ACTIVE", "20",
                     kNull}}));
    EXPECT_EQ(Query("select distinct areacode, lbnum, nvl(lbext,'-'), leflag, int, ord4, plotflg, nvl(lsrcode,'-'), "
                    "to_char(revdate,'yyyymmdd'), nvl(snam,'-') from LOU_STATE_LEH"),
              (Rows{{"17000", "1", "-", "4", "n", "n", "y", "-", today, "-"}}));

    // Each vertex where PROJ puts its grid coordinates, under its lease.
    const std::map<std::string, Reference> proj = ProjReference();
    const std::vector<std::vector<std::string>> groups = VertexGroups(DataFile("pi_leases.dat"));
    ASSERT_EQ(groups.size(), 6u);
    double maxLat = -90, minLat = 90, maxLon = -180, minLon = 180;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Rows rows = Query("select ptnum, lat, lon from LOU_STATE_LEL where refnum = " + std::to_string(g + 1) +
                                " order by ptnum");
        ASSERT_EQ(rows.size(), groups[g].size()) << "lease " << g + 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Reference& r = proj.at(groups[g][i]);
            EXPECT_EQ(rows[i][0], std::to_string(i + 1));
            EXPECT_NEAR(std::atof(rows[i][1].c_str()), r.lat, 6e-7) << groups[g][i];
            EXPECT_NEAR(std::atof(rows[i][2].c_str()), r.lon, 6e-7) << groups[g][i];
            maxLat = std::max(maxLat, r.lat), minLat = std::min(minLat, r.lat);
            maxLon = std::max(maxLon, r.lon), minLon = std::min(minLon, r.lon);
        }
    }
    // The block outline: the rectangle of all vertices read.
    const Rows box = Query("select areacode, maxlon, minlon, maxlat, minlat, bproj, bunit from LOU_STATE_LBD");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0][0], "17000");
    EXPECT_NEAR(std::atof(box[0][1].c_str()), maxLon, 1e-7);
    EXPECT_NEAR(std::atof(box[0][2].c_str()), minLon, 1e-7);
    EXPECT_NEAR(std::atof(box[0][3].c_str()), maxLat, 1e-7);
    EXPECT_NEAR(std::atof(box[0][4].c_str()), minLat, 1e-7);
    EXPECT_EQ((Row{box[0][5], box[0][6]}), (Row{"3", "fe"}));
    EXPECT_EQ(Query("select areacode, lbnum, nvl(lbext,'-'), nvl(pltpri,'-'), refnum from LOU_STATE_LBI"),
              (Rows{{"17000", "1", "-", "-", "1"}}));
    const Rows outline = Query("select ptnum, ptype, lat, lon from LOU_STATE_LBV where refnum = 1 order by ptnum");
    ASSERT_EQ(outline.size(), 5u);
    const double corners[5][2] = {{maxLat, maxLon}, {minLat, maxLon}, {minLat, minLon}, {maxLat, minLon},
                                  {maxLat, maxLon}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(outline[i][1], i == 0 ? "u" : "d");
        EXPECT_NEAR(std::atof(outline[i][2].c_str()), corners[i][0], 1e-7);
        EXPECT_NEAR(std::atof(outline[i][3].c_str()), corners[i][1], 1e-7);
    }
    EXPECT_EQ(Count("LOU_STATE_LEO"), 0);
    EXPECT_EQ(Count("LOU_STATE_LEL2"), 0);
    // The outline keeps the conversion's digits beyond the sixth decimal.
    EXPECT_NE(Value("select count(*) from LOU_STATE_LEL where lat <> round(lat, 6) or lon <> round(lon, 6)"), "0");
}

TEST_F(PiLoad, ReplacingKeepsTheReferenceNumbersAndRenewsTheOutlines)
{
    ASSERT_EQ(FirstLoad().exitCode, 0);
    Exec("delete from LOU_STATE_LEL where refnum = 1 and ptnum > 2");
    Exec("update LOU_STATE_LEH set opn = 'OLD NAME', lsrcode = 'OLD' where lenum = '678'");
    std::vector<std::string> a = Start("pi_leases.dat");
    // Keep both table groups; option 3; the exception file.
    Add(a, {"", "", "3", "", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ------- NOTE: Lease History Table already exits --------"));
    EXPECT_FALSE(Contains(s.output, "Database Access Modes"));
    EXPECT_FALSE(Contains(s.output, "  Index "));
    EXPECT_EQ(Query("select refnum, lenum from LOU_STATE_LEH order by refnum"),
              (Rows{{"1", "12345"}, {"2", "12345A"}, {"3", "678"}, {"4", "901"}, {"5", "902"}, {"6", "12345B"}}));
    EXPECT_EQ(Value("select count(*) from LOU_STATE_LEL where refnum = 1"), "5");
    EXPECT_EQ(Count("LOU_STATE_LEL"), 24);
    // Updated from the file; a row updated without a source code keeps its own.
    EXPECT_EQ(Query("select opn, lsrcode from LOU_STATE_LEH where lenum = '678'"),
              (Rows{{"Terrebonne Exploration", "OLD"}}));
    // The block outline exists: no second one.
    EXPECT_EQ(Count("LOU_STATE_LBD"), 1);
    EXPECT_EQ(Count("LOU_STATE_LBV"), 5);
}

TEST_F(PiLoad, ProtectedSourceCodesKeepTheStoredLeases)
{
    ASSERT_EQ(FirstLoad().exitCode, 0);
    Exec("update LOU_STATE_LEH set lsrcode = 'abc', opn = 'KEPT', revdate = to_date('19990101','yyyymmdd') where "
         "lenum = '902'");
    Exec("delete from LOU_STATE_LEL where refnum = 5 and ptnum > 1");
    std::vector<std::string> a = Start("pi_leases.dat");
    // Option 1, list the codes, protect ABC; no source code for the input.
    Add(a, {"", "", "1", "y", "abc", "", "", "", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- List of unique source codes in your database ---"));
    EXPECT_TRUE(Contains(s.output, "Enter source code # 1 : [ no more ] Enter source code # 2 : [ no more ] "));
    // A lease without source code lists as a blank code, first.
    EXPECT_TRUE(Contains(s.output, "   1.        2. ABC"));
    EXPECT_TRUE(Contains(s.output, " Modify the Source Code for updated LEH :  [ No ] "));
    EXPECT_EQ(Query("select opn, to_char(revdate,'yyyymmdd') from LOU_STATE_LEH where lenum = '902'"),
              (Rows{{"KEPT", "19990101"}}));
    EXPECT_EQ(Value("select count(*) from LOU_STATE_LEL where refnum = 5"), "1");
    EXPECT_EQ(Value("select opn from LOU_STATE_LEH where lenum = '901'"), "Lafourche Energy");
    // The lease kept as stored goes to the exception file as it was read.
    const std::vector<std::string> exceptions = FileLines(m_folder + "/leh.exception");
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].substr(0, 6), "'902',");
}

TEST_F(PiLoad, FinEndsTheConfirmations)
{
    ASSERT_EQ(FirstLoad().exitCode, 0);
    Exec("update LOU_STATE_LEH set lsrcode = 'ABC', opn = 'KEPT' where lenum in ('678', '902')");
    std::vector<std::string> a = Start("pi_leases.dat");
    // Option 2, protect ABC, a source code for the input: "ABCD" is
    // refused, "pi" taken; FIN at the first protected lease.
    Add(a, {"", "", "2", "y", "ABC", "", "y", "ABCD", "pi", "", "F", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ** Your source code must be between 0 and 3 characters **"));
    EXPECT_EQ(Occurrences(s.output, " * WARNING : Existing OCS Number : "), 1);
    EXPECT_TRUE(Contains(s.output, " * WARNING : Existing OCS Number : 678 *"));
    EXPECT_EQ(Value("select count(*) from LOU_STATE_LEH where opn = 'KEPT'"), "2");
    EXPECT_EQ(Value("select count(*) from LOU_STATE_LEH where lsrcode = 'PI'"), "4");
}

TEST_F(PiLoad, QcModeWritesNoLease)
{
    std::vector<std::string> a = Start("pi_leases.dat", "1");
    Add(a, {"", "", "", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "Number LEH Records -     0"));
    EXPECT_TRUE(Contains(s.output, "Number LEL Records -     0"));
    EXPECT_EQ(Occurrences(s.output, " Lease being processed :"), 5);
    EXPECT_EQ(Count("LOU_STATE_LEH"), 0);
    EXPECT_EQ(Count("LOU_STATE_LEL"), 0);
    EXPECT_EQ(Count("LOU_STATE_LBD"), 1);
    EXPECT_EQ(Occurrences(s.output, "  Index TAMBRIN.LOU_STATE_"), 11);
}

TEST_F(PiLoad, AnUnreadableVertexLoadsNothing)
{
    std::vector<std::string> a = Start("pi_bad_vertex.dat");
    Add(a, {"", "", "", ""});
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " *** Not a vertex line (X,Y in feet) : 2205280.0;140000.0")) << s.output;
    EXPECT_TRUE(Contains(s.output,
                         " --- FATAL ERROR Reading pi_bad_vertex.dat ---  Please report error number --->   109"));
    EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***"));
    EXPECT_EQ(Count("LOU_STATE_LEH"), 0);
    EXPECT_EQ(Count("LOU_STATE_LEL"), 0);
    EXPECT_EQ(Count("LOU_STATE_LBD"), 0);
}

// A file whose last line, a vertex line, has no line end: its Y, the last
// number of the line, may be cut anywhere (146600.0 read as 14 would put
// the vertex at another place), and nothing after it tells it whole.  The
// last lease is refused as cut and named with its line, its vertices are
// stored nowhere, the leases before it load, and the load fails.  So is it
// for the file cut inside that number, and cut after the comma before it.
TEST_F(PiLoad, ALastLeaseWhoseLastVertexMayBeCutIsRefused)
{
    std::string text;
    for (const std::string& line : FileLines(DataFile("pi_leases.dat")))
        text += line + "\n";
    const std::size_t last = text.rfind('\n', text.size() - 2) + 1; // the last line
    const std::size_t before = text.rfind('\n', last - 2) + 1;     // the one before
    const std::size_t y = text.find(',', before) + 1;
    ASSERT_EQ(text.substr(before, last - before), "2200000.0,146600.0\n");
    const struct
    {
        const char* name;
        std::string file;
        long long line;
    } cases[] = {
        {"without its last line end", text.substr(0, text.size() - 1), 34},
        {"cut inside the last number", text.substr(0, y + 2), 33},
        {"cut after the comma", text.substr(0, y), 33},
    };
    for (const auto& c : cases) {
        if (&c != cases) {
            // a fresh database for each case
            TearDown();
            SetUp();
        }
        std::ofstream(m_folder + "/pi_unended.dat", std::ios::binary) << c.file;
        std::vector<std::string> a = Start("pi_unended.dat");
        Add(a, {"", "", "", ""});
        const Session s = Run(a);
        EXPECT_EQ(s.exitCode, 1) << c.name << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The lease 12345B was not loaded: line " + std::to_string(c.line) +
                                           " ends at field 2, before the end of the Y of its vertex: the file may "
                                           "be cut ***\n"))
            << c.name << "\n" << s.output;
        EXPECT_EQ(Count("LOU_STATE_LEH"), 5) << c.name;
        EXPECT_EQ(Count("LOU_STATE_LEL"), 19) << c.name;
        EXPECT_EQ(Value("select count(*) from LOU_STATE_LEH where lenum = '12345B'"), "0") << c.name;
    }
}

TEST_F(PiLoad, AMissingInputFileEndsTheRun)
{
    std::vector<std::string> a = Start("no_such_file.dat");
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " --- FATAL ERROR Opening no_such_file.dat ---  Please report error number --->   118"))
        << s.output;
    EXPECT_TRUE(Query("select table_name from user_tables where table_name like 'LOU_STATE%'").empty());
}

// A lease line of four fields ends before the acres and the other fields
// the loader reads: the lease is not stored without them but refused, named
// with its line, its vertices dropped, and the load fails; the whole lease
// after it is stored, with the prefix asked for.
TEST_F(PiLoad, ShortLeaseLinesAreRefusedAndAPrefix)
{
    {
        std::ofstream out(m_folder + "/pi_short.dat", std::ios::binary);
        for (const std::string& line : FileLines(DataFile("pi_short_lines.dat")))
            out << line << '\n';
        out << "'66666','10','WHOLE LINE LESSEE','40.0000','40.0000','','','','','','ACTIVE','PI'\n"
            << "2200000.0,140000.0\n2205280.0,140000.0\n2205280.0,145280.0\n2200000.0,140000.0\n";
    }
    std::vector<std::string> a = Logon();
    Add(a, {"5", "", "2", "pi_short", "pi_short.dat", "y", "sl", "", "", "", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The lease 55555 was not loaded: line 1 ends at field 4, before the acres ***\n"))
        << s.output;
    EXPECT_EQ(Query("select lenum, opn, acr, stat from PI_SHORT_LEH"),
              (Rows{{"SL66666", "WHOLE LINE LESSEE", "40", "ACTIVE"}}));
    EXPECT_EQ(Count("PI_SHORT_LEL"), 4);
}

// A Windows-1252 lessee is stored as UTF-8; a status with a byte above 127
// refuses its lease line, whose vertices are dropped.
TEST_F(PiLoad, Windows1252LesseesAndRefusedStatuses)
{
    const std::string square = "2200000.0,140000.0\n2205280.0,140000.0\n2205280.0,145280.0\n2200000.0,140000.0\n";
    {
        std::ofstream out(m_folder + "/pi_latin.dat", std::ios::binary);
        out << "'11111','10','SOCI\xC9T\xC9 P\xC9TROLI\xC8RE','40.0000','','','','','','','ACTIVE','PI'\n" << square;
        out << "'22222','10','SECOND LESSEE','40.0000','','','','','','','ACTIV\xC9','PI'\n" << square;
    }
    std::vector<std::string> a = Start("pi_latin.dat");
    Add(a, {"", "", "", ""});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select lenum, opn, stat from LOU_STATE_LEH"),
              (Rows{{"11111", "SOCI\u00C9T\u00C9 P\u00C9TROLI\u00C8RE", "ACTIVE"}}));
    EXPECT_EQ(Count("LOU_STATE_LEL"), 4);
    EXPECT_EQ(Occurrences(s.output, " *** Lease line not loaded (byte 201 in its status) : '22222'"), 1) << s.output;
    EXPECT_TRUE(Contains(s.output, "     --- Lease lines not loaded ---       Number of Lines     -     1"));
}

TEST_F(PiLoad, ADatabaseFailureRollsTheLoadBack)
{
    ASSERT_EQ(FirstLoad().exitCode, 0);
    Exec("update LOU_STATE_LEH set opn = 'BEFORE'");
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_refuse BEFORE UPDATE ON LOU_STATE_LEH WHEN NEW.lenum = '902' BEGIN "
                         "SELECT RAISE(ABORT, 'refused by the test'); END");
    std::vector<std::string> a = Start("pi_leases.dat");
    Add(a, {"", "", "3", "", "y", ""});
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-00600")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***"));
    EXPECT_EQ(Value("select count(*) from LOU_STATE_LEH where opn = 'BEFORE'"), "6");
    EXPECT_EQ(Count("LOU_STATE_LEL"), 24);
}

TEST_F(PiLoad, AStaleSequenceIsReplaced)
{
    Exec("create sequence LOU_STATE_LEH_SEQ start with 50");
    ASSERT_EQ(FirstLoad().exitCode, 0);
    EXPECT_EQ(Query("select min(refnum), max(refnum) from LOU_STATE_LEH"), (Rows{{"1", "6"}}));
}

TEST_F(PiLoad, TheOptionMenuAsksAgainAndFourEnds)
{
    ASSERT_EQ(FirstLoad().exitCode, 0);
    std::vector<std::string> a = Start("pi_leases.dat");
    Add(a, {"", "", "5", "4"});
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- INVALID Option, valid options are between 1 and 4 ---"));
    EXPECT_EQ(Occurrences(s.output, " How would you like to handle Entering Lease History"), 2);
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
    EXPECT_FALSE(Contains(s.output, " . . . Loading Lease History Tables . . ."));
}

} // namespace

} // namespace xutest
