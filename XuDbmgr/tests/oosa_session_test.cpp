// The OOSA well-history loader on a scripted console over a fresh demo
// database: the sample file (written from the demo's wells) loaded, its
// wells and drilling histories checked against the file's lines, the
// existing-history options of a second load, a check run, and the
// malformed variants.
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "kvesql.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace xutest {

namespace {

std::string OosaCols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    const std::size_t begin = s.find_first_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

// What the file holds, counted by record code and well.
struct FileCounts
{
    std::vector<std::string> apis;
    std::map<std::string, int> codes;
    int straight = 0; // wells without "04" and "05" lines
    std::set<std::string> completed;
};

FileCounts CountFile(const std::string& path)
{
    FileCounts f;
    std::map<std::string, std::set<std::string>> codesOf;
    std::string api;
    for (const std::string& l : FileLines(path)) {
        const std::string code = l.size() >= 47 ? l.substr(45, 2) : std::string();
        if (code == "00")
            continue;
        if (code == "01") {
            api = OosaCols(l, 169, 182);
            f.apis.push_back(api);
            const std::string type = OosaCols(l, 187, 192);
            if (type != "AACTV" && type.rfind("DRL", 0) != 0)
                f.completed.insert(api);
        }
        ++f.codes[code];
        codesOf[api].insert(code);
    }
    for (const auto& [a, codes] : codesOf)
        f.straight += !codes.count("04") && !codes.count("05");
    return f;
}

class OosaLoad : public DemoDatabase
{
protected:
    // The demo database's own history set OOSA (of its dataset owner) goes
    // first: these tests load the dataset OOSA anew.
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvora::esql::Context ctx;
        ctx.Connect("GOMDATA", demodb::kDefaultOwnerPassword, "DEMO");
        ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
        for (const char* t : {"SPBHLOC", "ABHLOC", "CASCOMP", "DRLG", "MAINT", "CASE_INFO", "DIZI_INFO", "HDR"}) {
            ctx.ExecuteImmediate(std::string("drop table GOMDATA.OOSA_WEH_") + t);
            ASSERT_EQ(ctx.sqlca().sqlcode, 0) << t << ": " << ctx.ErrorMessage();
        }
        ctx.Commit(true);
        m_session->Refresh();
    }

    // A load of `file` into the new dataset OOSA.
    Session FirstLoad(const std::string& file, const char* option = "", const char* history = "")
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"1", "2", "", "", "", option})
            a.push_back(s);
        a.push_back(file);
        for (const char* s : {history, "", "", "", "", "", "", ""})
            a.push_back(s);
        return Run(a);
    }
    // A load into the existing dataset with an existing-history option and
    // the answers that follow it.
    Session NextLoad(const std::string& file, const char* option, std::initializer_list<const char*> more)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"1", "2", "", "", "n", "n", ""})
            a.push_back(s);
        a.push_back(file);
        for (const char* s : {"", option, "n", "", ""})
            a.push_back(s);
        a.insert(a.end(), more.begin(), more.end());
        a.push_back("");
        return Run(a);
    }
    std::string Log() const
    {
        std::string text;
        for (const std::string& l : FileLines(m_folder + "/oosa_wel.log"))
            text += l + "\n";
        return text;
    }
};

TEST_F(OosaLoad, TheFileLoadsWellsHistoriesAndDeletionLists)
{
    const FileCounts f = CountFile(DataFile("oosa_wells.dat"));
    ASSERT_EQ(f.apis.size(), 40u);
    const Session s = FirstLoad(DataFile("oosa_wells.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("OOSA_WELL_HDR"), 40);
    EXPECT_EQ(Count("OOSA_WELL_LOC"), 40);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 40);
    EXPECT_EQ(Count("OOSA_WEH_SPBHLOC"), f.codes.at("02") + f.codes.at("04"));
    EXPECT_EQ(Count("OOSA_WEH_ABHLOC"), f.codes.at("05"));
    EXPECT_EQ(Count("OOSA_WEH_CASCOMP"), f.codes.at("06") + f.codes.at("07"));
    EXPECT_EQ(Count("OOSA_WEH_MAINT"), f.codes.at("10"));
    // A well without a bottom-hole line gets the straight-hole correction.
    EXPECT_EQ(Count("OOSA_WEH_DRLG"), f.codes.at("09") + f.straight);
    EXPECT_EQ(Value("select count(*) from OOSA_WEH_DRLG where remark = '[KV CORR] KV CORRECTED TO STRAIGHT HOLE. "
                    "NO BHL RECORD FROM SCOUTS.'"),
              std::to_string(f.straight));
    // The history header of each well from its "01" and "03" lines.
    std::map<std::string, std::string> tdDates;
    for (const std::string& l : FileLines(DataFile("oosa_wells.dat")))
        if (l.size() > 47 && l.substr(45, 2) == "01")
            tdDates[OosaCols(l, 169, 182)] = OosaCols(l, 193, 200);
    const Rows headers = Query("select h.well_id, to_char(h.td_date,'yyyymmdd'), h.seqnum, w.source from "
                               "OOSA_WEH_HDR h, OOSA_WELL_LOC w, OOSA_WELL_HDR wh where wh.well_id = h.well_id and "
                               "w.refnum = wh.refnum");
    ASSERT_EQ(headers.size(), 40u);
    for (const Row& r : headers) {
        EXPECT_EQ(r[1], tdDates.at(r[0]).empty() ? kNull : tdDates.at(r[0])) << r[0];
        EXPECT_EQ(r[3], "SCOUT");
    }
    // Drilling reports are numbered by date.
    EXPECT_EQ(Value("select count(*) from OOSA_WEH_DRLG a, OOSA_WEH_DRLG b where a.refnum = b.refnum and "
                    "a.rec_seq < b.rec_seq and a.scout_date > b.scout_date"),
              "0");
    // The deletion lines: the first well's sequence is found, 999999 is not.
    const std::vector<std::string> dat = FileLines(m_folder + "/oosa_00.dat");
    ASSERT_EQ(dat.size(), 4u);
    EXPECT_EQ(dat[0], " *** REMOVE well_id, refnum,seq number =" + f.apis[0] + "       1    1000");
    EXPECT_EQ(dat[2], " *** Cannot locate well_id with this sequence number =999999");
    // The SQL deletions are of this dataset's tables, and run they remove
    // that well and nothing else.
    const std::vector<std::string> del = FileLines(m_folder + "/oosa_00.del");
    ASSERT_EQ(del.size(), 3u);
    EXPECT_EQ(del[0], "delete  oosa_well_hdr where well_id  ='" + f.apis[0] + "';");
    EXPECT_EQ(del[1], "delete  oosa_weh_hdr where well_id   ='" + f.apis[0] + "';");
    EXPECT_EQ(del[2], "commit;");
    {
        kvora::Cursor c(*m_session);
        for (const std::string& statement : {del[0], del[1]}) {
            c.Parse(statement.substr(0, statement.size() - 1));
            c.Execute();
        }
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
    EXPECT_EQ(Count("OOSA_WELL_HDR"), 39);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 39);
    EXPECT_EQ(Value("select count(*) from OOSA_WELL_HDR where well_id = '" + f.apis[0] + "'"), "0");
    EXPECT_TRUE(Contains(FileLines(m_folder + "/oosa_badlocs.log").back(), "Number of wells with GOOD bottom"));
}

TEST_F(OosaLoad, ASecondLoadSkipsReplacesOrAsksForTheStoredHistories)
{
    ASSERT_EQ(FirstLoad(DataFile("oosa_wells.dat")).exitCode, 0);
    const FileCounts f = CountFile(DataFile("oosa_wells.dat"));
    const long drilling = 40 - static_cast<long>(f.completed.size());
    ASSERT_GT(drilling, 0);
    const std::string kept = Value("select max(refnum) from OOSA_WEH_HDR");

    // Option 1: the completed wells were removed at the start and load
    // afresh; the others keep their history.
    Session s = NextLoad(DataFile("oosa_wells.dat"), "1", {});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, "~~~ Completed wells deleted : ---> ~~~ "), static_cast<int>(f.completed.size()));
    EXPECT_EQ(Occurrences(s.output, " . . . Existing Drilling History, skipping API Number : "), drilling);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 40);
    EXPECT_EQ(Count("OOSA_WELL_HDR"), 40);

    // Option 3, answered FIN once: every later history is replaced without
    // a question; a correction made by hand survives the replacement.
    const std::string drl = Value("select min(h.refnum) from OOSA_WEH_HDR h, OOSA_WELL_HDR w where w.well_id = "
                                  "h.well_id and w.well_type = 'DRL'");
    ASSERT_NE(drl, kNull);
    {
        kvora::Cursor c(*m_session);
        c.Parse("insert into OOSA_WEH_DRLG values (" + drl +
                ", 99, to_date('19900101','yyyymmdd'), 'FIXED', 100, 'OH', 9, '[KV CORR] POSITION CHECKED')");
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
    s = NextLoad(DataFile("oosa_wells.dat"), "3", {"fin"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " Should we REPLACE it ? "), 1);
    EXPECT_GT(std::atol(Value("select min(refnum) from OOSA_WEH_HDR").c_str()), std::atol(kept.c_str()));
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 40);
    // The carried row takes its place among the new rows by its date.
    EXPECT_EQ(Query("select to_char(d.scout_date,'yyyymmdd'), d.rec_seq - (select count(*) from OOSA_WEH_DRLG e "
                    "where e.refnum = d.refnum and e.scout_date < d.scout_date) from OOSA_WEH_DRLG d where d.remark = "
                    "'[KV CORR] POSITION CHECKED'"),
              (Rows{{"19900101", "1"}}));
}

TEST_F(OosaLoad, ACheckRunReadsTheFirstWellAndWritesNothing)
{
    const Session s = FirstLoad(DataFile("oosa_wells.dat"), "1");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("OOSA_WELL_HDR"), 0);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 0);
    EXPECT_EQ(Occurrences(s.output, " Processing API Number ---> "), 1);
    EXPECT_TRUE(Contains(Log(), " matching wells in SCOUTCHECK DB: "));
    EXPECT_TRUE(Contains(Log(), "INPUT DATA  :"));
}

TEST_F(OosaLoad, MalformedWellsGiveTheirLinesAndWholeWells)
{
    const Session s = FirstLoad(DataFile("oosa_bad.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string log = Log();
    EXPECT_EQ(Occurrences(log, " Bad spud date of: 20231345 for API : "), 1);
    EXPECT_EQ(Occurrences(log, " @@@@ WARNING @@@@@@ OOSA API DUPLICATE; change API to 01  "), 1);
    EXPECT_EQ(Occurrences(log, "&&&&&& Apinum from BM scout input : ---> &&&&&& "), 1);
    EXPECT_TRUE(Contains(FileLines(m_folder + "/oosa_badlocs.log").front(),
                         "      ##### Bad Locations : Surf Long/Lat - BTH Long/Lat :  #####"));
    EXPECT_TRUE(Contains(s.output, "---- Bad Lat/Long values----"));
    // The API that is always skipped is not loaded; every loaded well has
    // all of its rows.
    EXPECT_EQ(Value("select count(*) from OOSA_WELL_HDR where well_id = '177212004400'"), "0");
    const long wells = Count("OOSA_WELL_HDR");
    EXPECT_EQ(wells, 7);
    EXPECT_EQ(Count("OOSA_WELL_LOC"), wells);
    EXPECT_EQ(Count("OOSA_WELL_OFFSHORE"), wells);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), wells);
    // The bad spud date is cleared, not stored.
    EXPECT_EQ(Value("select count(*) from OOSA_WELL_HDR h where h.spud_date is null"), "1");
    EXPECT_EQ(Value("select count(*) from OOSA_WELL_HDR where well_id like '%X0%'"), "1");
}

TEST_F(OosaLoad, AFailedWellIsRolledBackAndTheReportSaysWhatWasLoaded)
{
    // A check run makes the tables; a trigger then refuses the drilling
    // rows of a sixth well.
    ASSERT_EQ(FirstLoad(DataFile("oosa_wells.dat"), "1").exitCode, 0);
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_full BEFORE INSERT ON OOSA_WEH_DRLG WHEN (SELECT count(DISTINCT "
                         "refnum) FROM OOSA_WEH_DRLG) >= 5 AND NEW.refnum NOT IN (SELECT refnum FROM OOSA_WEH_DRLG) "
                         "BEGIN SELECT RAISE(ABORT, 'no room left'); END");
    const Session s = NextLoad(DataFile("oosa_wells.dat"), "2", {});
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Committed before the failure:        5 wells, the last API Number "));
    // Five whole wells: the sixth left nothing behind.
    for (const char* table : {"OOSA_WELL_HDR", "OOSA_WELL_LOC", "OOSA_WEH_HDR", "OOSA_WEH_MAINT"})
        EXPECT_EQ(Count(table), 5) << table;
}

TEST_F(OosaLoad, TheDatasetCannotBeScout)
{
    // From an answer file the Scout dataset, or a name that is none, stops
    // the load: the answers are out of step (typed, it is asked again).
    for (const auto& [name, why] : {std::pair{"scout", "the Scout dataset itself"}, {"a-b", "no dataset name"}}) {
        std::vector<std::string> a = Logon();
        for (const char* s : {"1", "2", "", name, "oosa2", "n"})
            a.push_back(s);
        const Session s = Run(a);
        EXPECT_EQ(s.exitCode, 1) << name << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The answers are out of step with the questions: line 7 of the answer "
                                       "file does not fit the question \"Enter OOSA DATASET : [ OOSA ]\" (" +
                                           std::string(why) + ")"))
            << name << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, " Would you like to create Well info/ history databases at this time ? "));
    }
    std::vector<std::string> a = Logon();
    for (const char* s : {"1", "2", "", "oosa2", "n"})
        a.push_back(s);
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Would you like to create Well info/ history databases at this time ? "));
    EXPECT_EQ(Value("select count(*) from user_tables where table_name like 'OOSA2%'"), "0");
}

// A file whose last line, a history line of its last well, has no line
// end: that well loads with its histories as from the file with the line
// end.
TEST_F(OosaLoad, AWellOnTheLastLineWithoutItsLineEndLoadsWhole)
{
    // The file without its two deletion lines, with and without the line
    // end of the last well's last line.
    std::vector<std::string> lines = FileLines(DataFile("oosa_wells.dat"));
    ASSERT_TRUE(Contains(lines.back(), "WELL REMOVED FROM THE REPORTS"));
    lines.resize(lines.size() - 2);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    Rows histories[2];
    for (const bool lastEnd : {true, false}) {
        if (!lastEnd) {
            // a fresh database again
            TearDown();
            SetUp();
        }
        const std::string file = m_folder + "/oosa.dat";
        std::ofstream(file, std::ios::binary) << (lastEnd ? text : text.substr(0, text.size() - 1));
        const Session s = FirstLoad(file);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, "was not loaded")) << s.output;
        // said with the file's name, as the other loaders name it
        EXPECT_EQ(Contains(s.output, " *** The last line of oosa.dat has no line end: the well of API Number "),
                  !lastEnd)
            << s.output;
        EXPECT_EQ(Count("OOSA_WELL_HDR"), 40);
        // the two loads compared row by row: in the order of the key
        histories[lastEnd] = Query("select * from OOSA_WEH_HDR order by 1");
    }
    EXPECT_EQ(histories[0], histories[1]);
}

// A well whose status holds a byte above 127 (a damaged or Windows-1252
// file) is refused whole, with its histories, into the unprocessed log.
TEST_F(OosaLoad, AHighByteInTheWellStatusRefusesTheWell)
{
    const std::string file = m_folder + "/oosa_high_byte.dat";
    const std::string api = CopyWithByte(DataFile("oosa_wells.dat"), file, 189, '\xC9');
    ASSERT_FALSE(api.empty());
    const Session s = FirstLoad(file);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("OOSA_WELL_HDR"), 39);
    EXPECT_EQ(Count("OOSA_WEH_HDR"), 39);
    EXPECT_EQ(Value("select count(*) from OOSA_WELL_HDR where well_id = '" + api + "'"), "0");
    ExpectRefusedWell(m_folder + "/unprocessed_oosa_wel.log", Log(), api, "byte 201 in its well type");
}

} // namespace

} // namespace xutest
