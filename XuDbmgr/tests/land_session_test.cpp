// The Halvik land loader on a scripted console: the sample land file loaded
// into a new dataset and its rows checked against the records, read here
// column by column; culture classes, an append, several files, and the
// malformed variants.
#include "xudbmgr_fixture.h"

#include "XuCommon.h"
#include "demo_database.h"
#include "kvesql.h"
#include "xudbmgr_p.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace xutest {

namespace {

std::string LandCols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// A coordinate written with five implied decimals.
double Degrees(const std::string& line, std::size_t first, std::size_t last)
{
    return std::atol(LandCols(line, first, last).c_str()) / 1e5;
}

double Num(const std::string& text)
{
    return std::atof(text.c_str());
}

// A count line of the log: the label from column 5, `equals` at column 50,
// the count in 10 columns.
std::string LogLine(const std::string& label, const std::string& equals, long count)
{
    std::string line = "    " + label;
    line.resize(49, ' ');
    char number[24];
    std::snprintf(number, sizeof number, "%10ld", count);
    return line + equals + number;
}

// The land loads of a test on a back end: a folder (DemoDatabase) or the
// test server (ServerDemoDatabase).
template <class Base>
class LandOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const char* f : {"land_halvik.dat", "land_bad_latitude.dat", "land_short_records.dat", "land_no_items.dat"})
            std::filesystem::copy_file(DataFile(f), this->m_folder + "/" + f);
    }

    // Dataset LAND; tables new unless `append`; all culture classes unless
    // `classes` lists answers of the class dialogue; the files.
    static std::vector<std::string> Answers(std::initializer_list<std::string> files, bool append = false,
                                            std::vector<std::string> classes = {""}, std::vector<std::string> after = {})
    {
        std::vector<std::string> a = Base::Logon();
        for (const std::string& s : {std::string("7"), std::string(""), std::string("land")})
            a.push_back(s);
        if (append) {
            a.push_back(""); // keep the tables
            a.push_back(""); // append
        } else {
            for (int i = 0; i < 3; ++i)
                a.push_back(""); // access mode and tablespaces
        }
        a.insert(a.end(), classes.begin(), classes.end());
        a.insert(a.end(), files.begin(), files.end());
        a.push_back(""); // no more files
        a.push_back(""); // the files are right
        a.insert(a.end(), after.begin(), after.end());
        return a;
    }
    Session Load(std::initializer_list<std::string> files, bool append = false,
                 std::vector<std::string> classes = {""}, std::vector<std::string> after = {})
    {
        return this->Run(Answers(files, append, std::move(classes), std::move(after)));
    }

    std::vector<std::string> Log() { return FileLines(this->m_folder + "/land_halvik.log"); }

    // The insert of the culture item US 90 refused (a trigger of the test).
    void RefuseUs90()
    {
        if (!this->m_onServer) {
            this->Sqlite("tambrin.db", "CREATE TRIGGER xu_test_refuse BEFORE INSERT ON LAND_CUI WHEN NEW.cultname = "
                                       "'US 90' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
            return;
        }
        ServerAdmin(this->m_serverDatabase)
            .Exec("CREATE FUNCTION \"TAMBRIN\".xu_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                  "NEW.\"CULTNAME\" = 'US 90' THEN RAISE EXCEPTION 'refused by the test'; END IF; RETURN NEW; END $$; "
                  "CREATE TRIGGER xu_test_refuse BEFORE INSERT ON \"TAMBRIN\".\"LAND_CUI\" FOR EACH ROW EXECUTE "
                  "FUNCTION \"TAMBRIN\".xu_test_refuse()");
    }

    // The sample file loaded, then again with US 90 refused: going on (the
    // default answer) or not, the tables hold the first load's items alone.
    void ExpectARefusedItemTakenBackWhole()
    {
        ASSERT_EQ(Load({"land_halvik.dat"}).exitCode, 0);
        RefuseUs90();
        const struct
        {
            const char* answer;
            long items, points, townships;
        } cases[] = {{"", 5, 21, 4}, {"n", 5, 21, 4}}; // No leaves the tables as the first answer left them
        for (const auto& c : cases) {
            const Session s = Load({"land_halvik.dat"}, true, {""}, {c.answer});
            EXPECT_NE(s.exitCode, 0) << c.answer;
            EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-00600")) << s.output;
            // (the savepoint was set and undone)
            EXPECT_FALSE(Contains(s.output, "savepoint")) << s.output;
            EXPECT_EQ(this->Count("LAND_CUI"), c.items) << c.answer;
            EXPECT_EQ(this->Count("LAND_CUV"), c.points) << c.answer;
            EXPECT_EQ(this->Count("LAND_TRI"), c.townships) << c.answer;
            EXPECT_FALSE(Contains(s.output, " --- Normal completion ---"));
        }
    }
};

using LandLoad = LandOn<DemoDatabase>;
using ServerLandLoad = LandOn<ServerDemoDatabase>;

TEST_F(LandLoad, ItemsOfTheSampleFile)
{
    const std::vector<std::string> file = FileLines(DataFile("land_halvik.dat"));
    const Session s = Load({"land_halvik.dat"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---"));
    EXPECT_TRUE(Contains(s.output, " *** Input file contain Unrecognize data type."));
    EXPECT_TRUE(Contains(s.output, " *** Record = 0X1 17055"));
    EXPECT_EQ(Occurrences(s.output, " created index TAMBRIN.LAND_"), 6);

    // Township and section outlines: their headers' keys and boxes, the
    // points B of their point records.
    EXPECT_EQ(Query("select refnum, trkey, svclass, areacode, regflag, editflag from LAND_TRI order by refnum"),
              (Rows{{"1", "12N5W", "10", "17055", "n", "n"}, {"2", "12N5W", "20", "17055", "n", "n"}}));
    EXPECT_EQ(Query("select maxlon, minlon, maxlat, minlat from LAND_TRI where refnum = 1"),
              (Rows{{"-92.6", "-92.7", "30.2", "30.1"}}));
    EXPECT_EQ(Query("select refnum, sno, count(*), min(ptnum), max(ptnum), nvl(max(sectext),'-'), max(secnum) from "
                    "LAND_TRV2 group by refnum, sno order by refnum"),
              (Rows{{"1", "1", "5", "1", "5", "-", "0"}, {"2", "2", "5", "1", "5", "A", "12"}}));
    EXPECT_EQ(Query("select ptype, lat, lon from LAND_TRV2 where refnum = 1 and ptnum <= 2 order by ptnum"),
              (Rows{{"u", "30.2", "-92.7"}, {"d", "30.2", "-92.6"}}));
    EXPECT_EQ(Count("LAND_TRV"), 0);

    // The survey: its header's names, then those of its labels.
    EXPECT_EQ(Query("select refnum, svclass, subclass, areacode, section, nctnam, survey from LAND_SAI"),
              (Rows{{"1", "20", "29", "17055", "BLK 12", "A-456", "NORTH TRACT & EAST TRACT"}}));
    EXPECT_EQ(Query("select sclat, sclon, scang, sctht, ablat, ablon, abang, abtht, sulat, sulon, suang, sutht from "
                    "LAND_SAI"),
              (Rows{{"30.152", "-92.682", "90", "80", "30.153", "-92.683", "10.25", "60", "30.151", "-92.681", "0",
                     "100"}}));
    // Its two lines: points A and B where a line starts, B within it.
    std::vector<std::string> survey;
    for (std::size_t i = 0; i < file.size(); ++i)
        if (file[i].rfind("029617055", 0) == 0)
            for (std::size_t k = i + 1; k < file.size() && file[k][0] == '3'; ++k)
                survey.push_back(file[k]);
    ASSERT_EQ(survey.size(), 5u);
    Rows expected;
    for (std::size_t k = 0; k < survey.size(); ++k) {
        const std::string& r = survey[k];
        const bool start = k == 0 || (survey[k - 1].size() >= 80 && survey[k - 1][79] == '9');
        if (start)
            expected.push_back({"u", std::to_string(Degrees(r, 2, 8)), std::to_string(-Degrees(r, 9, 16))});
        expected.push_back({"d", std::to_string(Degrees(r, 37, 43)), std::to_string(-Degrees(r, 44, 51))});
    }
    Rows points = Query("select ptype, lat, lon from LAND_SAV order by ptnum");
    for (Row& p : points)
        p = {p[0], std::to_string(Num(p[1])), std::to_string(Num(p[2]))};
    EXPECT_EQ(points, expected);

    // Culture: the river, the boundary without points (its number is used,
    // no row, and said with its record), the road and the pipeline.
    const std::size_t boundary = s.output.find(" *** The culture of area 17055 in land_halvik.dat is a boundary (class "
                                               "10) without points: no row was stored for it ***\n *** Record = 004017055");
    EXPECT_NE(boundary, std::string::npos) << s.output;
    EXPECT_EQ(Query("select refnum, svclass, nvl(subclass,'-'), areacode, cultname, db_lat, db_lon, db_angle, db_tht "
                    "from LAND_CUI order by refnum"),
              (Rows{{"1", "33", "-", "17055", "BAYOU TECHE", "30.15", "-92.65", "30", "250"},
                    {"3", "40", "-", "17055", "US 90", "30.125", "-92.64", "0", "90"},
                    {"4", "71", "-", "17055", "TRANSCO 30 IN", "30.14", "-92.67", "0", "70"}}));
    EXPECT_EQ(Query("select refnum, count(*), min(ptype), max(svclass) from LAND_CUV group by refnum order by refnum"),
              (Rows{{"1", "5", "d", "33"}, {"3", "3", "d", "40"}, {"4", "4", "d", "71"}}));
    EXPECT_EQ(Query("select ptype from LAND_CUV where ptnum = 1"), (Rows{{"u"}, {"u"}, {"u"}}));

    // The log: the file's counts (every record read) and the totals.
    const std::vector<std::string> log = Log();
    const auto logged = [&log](const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    };
    EXPECT_TRUE(logged(" --------------------INPUT FILE #  1--------------------"));
    EXPECT_TRUE(logged(LogLine("Total records read from input file", "= ", static_cast<long>(file.size()))));
    EXPECT_TRUE(logged(LogLine("Total Points Loaded from input file ", "= ", 29)));
    // (the items stored: the boundary without a row is none of them)
    EXPECT_TRUE(logged(LogLine("Total Segments loaded from input file", "= ", 6)));
    EXPECT_TRUE(logged(LogLine("Total Culture Points Loaded         ", "= ", 12)));
    EXPECT_TRUE(logged(LogLine("Total Culture Segments Loaded       ", "= ", 3)));
    EXPECT_TRUE(logged(LogLine("Total Segments loaded from input file(s)", "=", 6)));
    // The counts on the console too.
    for (const std::string& line : {LogLine("Total Segments loaded from input file", "= ", 6),
                                    LogLine("Total Culture Segments Loaded       ", "= ", 3),
                                    LogLine("Total Segments loaded from input file(s)", "=", 6)})
        EXPECT_TRUE(Contains(s.output, line + "\n")) << line;
    // The summary: extent and area codes of each kind.
    EXPECT_TRUE(Contains(s.output, " Survey        : Min. Lat  =    30.140000      Max. Lat  =    30.160000"));
    EXPECT_TRUE(Contains(s.output, " Culture  Areacode :  17055"));
    EXPECT_TRUE(Contains(s.output, " Township/Range     Areacode :  17055"));
}

TEST_F(LandLoad, OnlyTheChosenCultureClassesAndTheBoundaries)
{
    // Not all classes: 33, an invalid 45, 33 again, no more; the list is
    // right.
    const Session s = Load({"land_halvik.dat"}, false, {"n", "33", "45", "33", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Invalid class number... please try again..."));
    // The list of chosen classes: each description in its 70-character field.
    std::string river = "  Class 33 = River features";
    river.resize(70, ' ');
    EXPECT_EQ(Occurrences(s.output, "\n" + river + "\n"), 1);
    // The river and the boundary's number; the road and pipeline skipped.
    EXPECT_EQ(Query("select refnum, svclass from LAND_CUI"), (Rows{{"1", "33"}}));
    EXPECT_EQ(Count("LAND_CUV"), 5);
    EXPECT_EQ(Count("LAND_SAI"), 1);
    EXPECT_EQ(Count("LAND_TRI"), 2);
}

TEST_F(LandLoad, AnAppendNumbersItemsAboveTheTablesOwn)
{
    ASSERT_EQ(Load({"land_halvik.dat"}).exitCode, 0);
    const Session s = Load({"land_halvik.dat"}, true);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " # of records in Township/Range     file =       2"));
    EXPECT_FALSE(Contains(s.output, " created index "));
    EXPECT_EQ(Query("select refnum from LAND_TRI order by refnum"), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));
    // The run's township/range ordinal starts again at 1.
    EXPECT_EQ(Query("select distinct refnum, sno from LAND_TRV2 where refnum > 2 order by refnum"),
              (Rows{{"3", "1"}, {"4", "2"}}));
    EXPECT_EQ(Query("select refnum from LAND_CUI order by refnum"),
              (Rows{{"1"}, {"3"}, {"4"}, {"5"}, {"7"}, {"8"}}));
    EXPECT_EQ(Count("LAND_SAI"), 2);
}

TEST_F(LandLoad, AnUnreadableLatitudeLoadsNothing)
{
    const Session s = Load({"land_bad_latitude.dat"});
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***")) << s.output;
    EXPECT_FALSE(Contains(s.output, " --- Normal completion ---"));
    const std::vector<std::string> log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), " ** ERROR READING IN LAT =    0 ERR =  109"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "    Last 0rec read = 330A400009269000" + std::string(20, ' ') + "301466709269000"),
              log.end());
    for (const char* t : {"LAND_TRI", "LAND_TRV2", "LAND_SAI", "LAND_SAV", "LAND_CUI", "LAND_CUV"})
        EXPECT_EQ(Count(t), 0) << t;
}

// Records that end after column 51, with their line ends: each is read
// padded with blanks, so every header leaves the north latitude and the
// east longitude of its box blank, and its item is left out, said as blank
// and named with its line; the load fails.  The same records padded to
// their full width are left out alike.
TEST_F(LandLoad, ItemsWhoseHeadersLeaveTheirBoxBlankAreLeftOut)
{
    for (const char* file : {"land_short_records.dat", "land_padded.dat"}) {
        if (file != std::string("land_short_records.dat")) {
            // a fresh database, its folder with the padded copy
            TearDown();
            SetUp();
            std::ofstream out(m_folder + "/" + file, std::ios::binary);
            for (std::string line : FileLines(DataFile("land_short_records.dat"))) {
                line.resize(std::max<std::size_t>(line.size(), 80), ' ');
                out << line << '\n';
            }
        }
        const Session s = Load({file});
        ASSERT_NE(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, " --- Normal completion ---"));
        EXPECT_FALSE(Contains(s.output, "may be cut")) << s.output;
        const std::string blank = " leaves the north latitude of the box blank (columns 55-61) ***\n";
        EXPECT_TRUE(Contains(s.output, " *** The township of area 17055 in " + std::string(file) +
                                           " was not loaded: line 1" + blank))
            << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The culture of area 17055 in " + std::string(file) +
                                           " was not loaded: line 24" + blank))
            << s.output;
        for (const char* t : {"LAND_TRI", "LAND_SAI", "LAND_CUI", "LAND_CUV", "LAND_SAV", "LAND_TRV2"})
            EXPECT_EQ(Count(t), 0) << t;
        // The counts are of what was stored: nothing.
        EXPECT_TRUE(Contains(s.output, "    Total Points Loaded from input file          =          0\n")) << s.output;
        EXPECT_TRUE(Contains(s.output, "    Total Segments loaded from input file        =          0\n")) << s.output;
        EXPECT_FALSE(Contains(s.output, " Points Loaded         ")) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The file " + std::string(file) + " holds no land item: nothing was loaded ***\n"))
            << s.output;
    }
}

// Point records without the end mark in column 80: a township outline is
// dropped; a survey is one line, A and B of its first record.
TEST_F(LandLoad, OutlinesWithoutTheirEndMarkAreDropped)
{
    std::ofstream out(m_folder + "/land_unmarked.dat", std::ios::binary);
    for (std::string line : FileLines(DataFile("land_halvik.dat"))) {
        if (line.starts_with('3') && line.size() >= 80)
            line.resize(51);
        out << line << '\n';
    }
    out.close();
    const Session s = Load({"land_unmarked.dat"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("LAND_TRI"), 0);
    EXPECT_TRUE(Contains(s.output, "******* Input file does not contain T/R data"));
    EXPECT_EQ(Occurrences(s.output, " ends before the end mark of its outline: it was not loaded ***\n"), 2)
        << s.output;
    EXPECT_EQ(Count("LAND_SAI"), 1);
    EXPECT_EQ(Count("LAND_SAV"), 6);
}

TEST_F(LandLoad, FilesThatGiveNothingOrCannotBeOpened)
{
    // A file that cannot be read is said at its question and not listed.
    const Session s = Load({"land_no_items.dat", "missing.dat", "land_halvik.dat"});
    EXPECT_TRUE(Contains(s.output, " Enter input filename  : [ no more ]  *** missing.dat could not be opened: file "
                                   "not found ***\n"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, "  **** Error opening input file ****")) << s.output;
    // (a file of no item fails the load, said at its end)
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The file land_no_items.dat holds no land item: nothing was loaded ***\n"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, " --- Normal completion ---")) << s.output;
    EXPECT_EQ(Occurrences(s.output, "******* Input file does not contain Land data *****"), 1);
    EXPECT_EQ(Occurrences(s.output, "******* Input file does not contain T/R data"), 1);
    EXPECT_TRUE(Contains(s.output, "Number of files processed :         2  of :         2"));
    // The file that opened is loaded.
    EXPECT_EQ(Count("LAND_TRI"), 2);
    EXPECT_EQ(Count("LAND_CUI"), 3);
}

// A file whose last line has no line end, as editors save one: its last
// item (the pipeline) is read whole and loads, and the load completes.
TEST_F(LandLoad, TheLastItemOfAFileWithoutItsLastLineEndLoads)
{
    CopyWithoutLastLineEnd("land_halvik.dat", m_folder + "/land_unended.dat");
    const Session s = Load({"land_unended.dat"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "was not loaded")) << s.output;
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---")) << s.output;
    EXPECT_EQ(Value("select count(*) from LAND_CUI where cultname = 'TRANSCO 30 IN'"), "1");
    EXPECT_EQ(Count("LAND_TRI"), 2);
    EXPECT_EQ(Count("LAND_SAI"), 1);
}

// An insert refused by the database (a trigger of the test), in a folder
// and on the server: going on takes that item back whole, its points with
// it, and the load ends as failed; No rolls the whole load back.
TEST_F(LandLoad, AnItemTheDatabaseRefuses)
{
    ExpectARefusedItemTakenBackWhole();
}

TEST_F(ServerLandLoad, AnItemTheServerRefusesIsTakenBackWhole)
{
    ExpectARefusedItemTakenBackWhole();
}

// The connection lost while the operator is asked whether to go on after a
// refused item: the savepoint before the item's rows cannot be rolled back
// to, nor can its rows be deleted; that is said, and the load ends without
// committing anything, the tables as they were.
TEST_F(ServerLandLoad, AnItemThatCannotBeTakenBackAloneEndsTheLoadUncommitted)
{
    ASSERT_EQ(Load({"land_halvik.dat"}).exitCode, 0);
    RefuseUs90();
    const std::vector<std::string> tables = {"LAND_CUI", "LAND_CUV", "LAND_SAI", "LAND_SAV", "LAND_TRI", "LAND_TRV2"};
    std::vector<long> before;
    for (const std::string& t : tables)
        before.push_back(Count(t));
    struct Case
    {
        const char* where;
        std::vector<std::string> waits; // what the loader has said when the connection goes, in order
        bool lastAnswerAfter;           // the answer to the files' question comes after
        std::string says;
    };
    const Case cases[] = {
        {"at the question after a refused item", {"refused by the test", "]\nContinue ? "}, false,
         " *** The savepoint before the rows of this item could not be rolled back to (ORA-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<std::string> a = Answers({"land_halvik.dat"}, true);
        if (c.lastAnswerAfter)
            a.pop_back();
        int answers = -1;
        const int pid = StartPiped(answers);
        std::string text;
        for (const std::string& line : a)
            text += line + "\n";
        ASSERT_EQ(::write(answers, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        bool asked = true;
        for (const std::string& w : c.waits)
            asked = asked && WaitForOutput(pid, w, 120);
        // the loader's session: the one that holds the dataset's writers' lock
        ServerAdmin(m_serverDatabase)
            .Exec("SELECT pg_terminate_backend(pid, 5000) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                  "(SELECT oid FROM pg_database WHERE datname = current_database())");
        const std::string rest = std::string(c.lastAnswerAfter ? "\n" : "") + "y\n";
        ASSERT_EQ(::write(answers, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
        ::close(answers);
        const Session s = Finish(pid);
        EXPECT_TRUE(asked) << s.output;
        EXPECT_NE(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, c.says)) << s.output;
        EXPECT_TRUE(Contains(s.output, " could not be taken back alone: the load ends without committing them ***"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, " --- Normal completion ---")) << s.output;
        for (std::size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(Count(tables[i]), before[i]) << tables[i];
    }
}

// A savepoint the server refuses (its connection gone) is said as it is
// set, and its undo says that it undid nothing.
TEST_F(ServerLandLoad, ASavepointTheServerRefusesIsSaid)
{
    ASSERT_EQ(OraLogon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO"), 1);
    {
        const xucommon::TableOperation operation;
        // (the writers' lock names this session on the server)
        ASSERT_TRUE(xucommon::LockDatasetTables("TAMBRIN", "XS"));
        ServerAdmin(m_serverDatabase)
            .Exec("SELECT pg_terminate_backend(pid, 5000) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                  "(SELECT oid FROM pg_database WHERE datname = current_database())");
        bool undone = true;
        const std::string text = ConsoleOfCall({}, [&] {
            xudbmgr::detail::WellSavepoint savepoint;
            undone = savepoint.Undo();
        });
        EXPECT_TRUE(Contains(text, " *** No savepoint could be set before the rows of the next item (ORA-03113: "
                                   "end-of-file on communication channel): should they fail, they cannot be undone "
                                   "alone ***\n"))
            << text;
        EXPECT_FALSE(undone);
    }
    kvora::esql::DefaultContext().Rollback(true);
}

// The log is written beside its place and renamed into it as the load
// ends: a rename refused there is said, naming the log, the cause and the
// file that keeps its lines; the load itself stands.  The renames of a load
// are failed in turn, each in a dataset of its own, up to the log's.
TEST_F(LandLoad, ALogThatCannotBePutInPlaceIsSaid)
{
    const std::string report = m_folder + "/fault.report";
    for (int nth = 1; nth <= 40; ++nth) {
        const std::string dataset = "lnd" + std::to_string(nth);
        std::vector<std::string> a = Logon();
        for (const std::string& s : {std::string("7"), std::string(), dataset, std::string(), std::string(),
                                     std::string(), std::string(), std::string("land_halvik.dat"), std::string(),
                                     std::string()})
            a.push_back(s);
        std::remove(report.c_str());
        m_loaderEnvironment = {"TAMBRIN_FILE_FAULT=files.rename:" + std::to_string(nth) + ":EACCES",
                               "TAMBRIN_FILE_FAULT_REPORT=" + report};
        const Session s = Run(a);
        const std::vector<std::string> lines = FileLines(report);
        const auto failed = std::find_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.rfind("failed ", 0) == 0; });
        ASSERT_NE(failed, lines.end()) << "no rename of the log met before rename " << nth << "\n" << s.output;
        const std::string log = dataset + "_halvik.log";
        if (!failed->ends_with(" " + log))
            continue;
        // the temporary the lines were written to, beside the log
        std::string kept;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.path().filename().string().rfind(log + ".tmp", 0) == 0)
                kept = entry.path().filename().string();
        ASSERT_FALSE(kept.empty()) << s.output;
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The log file " + log + " could not be put in place (Permission denied): its "
                                       "lines are in " + kept + " ***\n"))
            << s.output;
        EXPECT_TRUE(Contains(s.output, " --- Normal completion ---")) << s.output;
        EXPECT_FALSE(std::filesystem::exists(m_folder + "/" + log));
        const std::vector<std::string> held = FileLines(m_folder + "/" + kept);
        EXPECT_NE(std::find(held.begin(), held.end(), " --------------------INPUT FILE #  1--------------------"),
                  held.end());
        std::string table = dataset;
        for (char& c : table)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Count(table + "_TRI"), 2);
        EXPECT_EQ(Count(table + "_SAI"), 1);
        return;
    }
    FAIL() << "the log was not renamed within 40 renames";
}

TEST_F(LandLoad, NoInputFileCancelsTheLoad)
{
    std::vector<std::string> a = Logon();
    for (const char* s : {"7", "", "land", "", "", "", "", "", ""})
        a.push_back(s);
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Continue with loading ? "));
    EXPECT_TRUE(Contains(s.output, " Cancel by User !!!!!\n[Stop]"));
    EXPECT_TRUE(FileLines(m_folder + "/land_halvik.log").empty());
}

} // namespace

} // namespace xutest
