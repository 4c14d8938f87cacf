// The Scout well-history loader on a scripted console over a fresh demo
// database: two weeks of reports (written from the demo's wells) loaded
// into the check dataset SCOUTCHECK and the main dataset SCOUT, the
// surface positions located from block and offsets compared with the
// demo's own positions, completed wells moving to the main dataset, a lost
// API found again by place, refused source codes, the question before a
// main-dataset history is replaced, a well whose grid conversion fails, a
// check run and the malformed variants.
#include "xudbmgr_fixture.h"

#include "ora_cursor.h"
#include "ora_session.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace xutest {

namespace {

std::string ScoutCols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    const std::size_t begin = s.find_first_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

struct FileWells
{
    std::vector<std::string> apis;
    std::set<std::string> drilling; // status AACTV
    int casing = 0;                 // completed wells with an "06" line
};

FileWells ReadWells(const std::string& path)
{
    FileWells f;
    std::string api;
    bool completed = false;
    for (const std::string& l : FileLines(path)) {
        const std::string code = l.size() >= 47 ? l.substr(45, 2) : std::string();
        if (code == "01") {
            api = ScoutCols(l, 169, 182);
            f.apis.push_back(api);
            completed = ScoutCols(l, 187, 191) != "AACTV";
            if (!completed)
                f.drilling.insert(api);
        }
        f.casing += code == "06" && completed;
    }
    return f;
}

// Casing and completion texts of a well.
struct WellDetail
{
    std::string casing, completion;
};

// A copy of `from` in which the first completed wells with casing and
// completion lines take the given texts, each in one "06" and one "07" line;
// the APIs of those wells.
std::vector<std::string> WithDetail(const std::string& from, const std::string& to,
                                    std::vector<WellDetail> details)
{
    const std::vector<std::string> lines = FileLines(from);
    std::map<std::string, std::set<std::string>> codes;
    std::string api;
    for (const std::string& l : lines) {
        const std::string code = l.size() >= 47 ? l.substr(45, 2) : std::string();
        if (code == "01")
            api = ScoutCols(l, 169, 182) + (ScoutCols(l, 187, 191) == "AACTV" ? "" : "*");
        codes[api].insert(code);
    }
    std::vector<std::string> apis;
    std::ofstream out(to);
    WellDetail* detail = nullptr;
    for (const std::string& l : lines) {
        const std::string code = l.size() >= 47 ? l.substr(45, 2) : std::string();
        if (code == "01") {
            api = ScoutCols(l, 169, 182);
            const std::set<std::string>& c = codes[api + "*"];
            detail = apis.size() < details.size() && c.count("06") && c.count("07") ? &details[apis.size()] : nullptr;
            if (detail != nullptr)
                apis.push_back(api);
        }
        if (detail != nullptr && (code == "06" || code == "07")) {
            std::string& text = code == "06" ? detail->casing : detail->completion;
            if (text.empty())
                continue; // a later line of the same code
            std::string line = l;
            line.replace(57, 126, (text + std::string(126, ' ')).substr(0, 126));
            out << line << "\n";
            text.clear();
            continue;
        }
        out << l << "\n";
    }
    return apis;
}

// The first `n` wells of `from` written to `to`; their APIs.
std::vector<std::string> FirstWells(const std::string& from, const std::string& to, std::size_t n)
{
    std::vector<std::string> apis;
    std::ofstream out(to);
    for (const std::string& l : FileLines(from)) {
        if (l.size() >= 47 && l.substr(45, 2) == "01") {
            if (apis.size() == n)
                break;
            apis.push_back(ScoutCols(l, 169, 182));
        }
        out << l << "\n";
    }
    return apis;
}

class ScoutLoad : public DemoDatabase
{
protected:
    // The first load: the tables of both datasets are created (the dialogue
    // asks no access mode).
    Session FirstLoad(const std::string& file, bool checkRun = false)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"1", "1", "", "", "", checkRun ? "1" : "2"})
            a.push_back(s);
        a.push_back(file);
        a.push_back(""); // the phony API counter
        a.push_back(""); // drilling history
        if (!checkRun)
            a.push_back("2"); // the existing-history option
        for (const char* s : {"", "", "y", ""})
            a.push_back(s);
        return Run(a);
    }
    // A later load: the source-code answers, then the deletion of last
    // week's completed wells; the questions before stored main-dataset
    // histories are replaced take `replace`, then the default (Yes).
    Session NextLoad(const std::string& file, std::initializer_list<const char*> sources, const char* deleteCompleted,
                     const std::vector<std::string>& replace = {})
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"1", "1", "", "", "n", "n", "n", "2"})
            a.push_back(s);
        a.push_back(file);
        a.push_back("");
        a.insert(a.end(), sources.begin(), sources.end());
        for (const char* s : {"", "2", deleteCompleted, "", "y"})
            a.push_back(s);
        a.insert(a.end(), replace.begin(), replace.end());
        // Defaults for the other questions and the closing " Continue ? ".
        a.insert(a.end(), 400, "");
        return Run(a);
    }
    std::string Log() const
    {
        std::string text;
        for (const std::string& l : FileLines(m_folder + "/scoutcheck_wel.log"))
            text += l + "\n";
        return text;
    }
};

TEST_F(ScoutLoad, CompletedWellsGoToTheMainDatasetTheOthersToTheCheckDataset)
{
    const FileWells f = ReadWells(DataFile("scout_week1.dat"));
    ASSERT_EQ(f.apis.size(), 150u);
    ASSERT_FALSE(f.drilling.empty());
    const Session s = FirstLoad(DataFile("scout_week1.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string log = Log();
    const int fresh = Occurrences(log, "= NEW well.  Will write to Scout DB");
    ASSERT_GT(fresh, 100);
    // Every well is in the check dataset (a completed one as a copy); the
    // new completed wells are in the main dataset, and no drilling well.
    EXPECT_EQ(Count("SCOUTCHECK_WELL_HDR"), 150);
    EXPECT_EQ(Count("SCOUTCHECK_WEI"), 150);
    EXPECT_EQ(Count("SCOUTCHECK_WEH_HDR"), 150);
    EXPECT_EQ(Count("SCOUT_WELL_HDR"), fresh);
    EXPECT_EQ(Count("SCOUT_WEI"), fresh);
    EXPECT_EQ(Count("SCOUT_WEH_HDR"), fresh);
    for (const std::string& api : f.drilling)
        EXPECT_EQ(Value("select count(*) from SCOUT_WELL_HDR where well_id = '" + api + "'"), "0") << api;
    // Each completed well with casing lines has its parsed casing rows or
    // its error row, never both, and one log line that says which.
    const std::string casingWells = Value("select count(*) from SCOUT_WEH_HDR h where exists (select 1 from "
                                          "SCOUT_WEH_CASCOMP c where c.refnum = h.refnum and c.data_type = '06')");
    ASSERT_NE(casingWells, "0");
    EXPECT_EQ(Value("select count(distinct refnum) from TAMBRIN.SCOUT_WEH_CASE_INFO") + " + " +
                  Value("select count(*) from TAMBRIN.TEMP_CASING"),
              std::to_string(Occurrences(log, "Casing data written to scout_weh_case_info")) + " + " +
                  std::to_string(Occurrences(log, "ERROR IN PARSE_CASING")));
    EXPECT_EQ(Occurrences(log, "Casing data written to scout_weh_case_info") +
                  Occurrences(log, "ERROR IN PARSE_CASING"),
              std::atoi(casingWells.c_str()));
    EXPECT_EQ(Value("select count(*) from TAMBRIN.SCOUT_WEH_CASE_INFO c, TAMBRIN.TEMP_CASING t where "
                    "c.refnum = t.refnum"),
              "0");
    // The card images of the wells: one row per history entry.
    EXPECT_GT(Count("SCOUT_WEH"), 10 * fresh);
    // Drilling reports are numbered by date.
    EXPECT_EQ(Value("select count(*) from SCOUT_WEH_DRLG a, SCOUT_WEH_DRLG b where a.refnum = b.refnum and "
                    "a.rec_seq < b.rec_seq and a.scout_date > b.scout_date"),
              "0");
}

// A file whose last line (the "10" line of its last well) has no line end
// loads as the whole file; the line that says so names the file by its
// name, as the other loaders do, not by the whole path the picker makes.
TEST_F(ScoutLoad, TheLastLineWithoutItsLineEndIsSaidWithTheFilesName)
{
    std::string text;
    {
        std::ifstream in(DataFile("scout_week1.dat"), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_TRUE(text.ends_with("\n"));
    const std::string file = m_folder + "/week1.dat";
    std::ofstream(file, std::ios::binary) << text.substr(0, text.size() - 1);
    const Session s = FirstLoad(file);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("SCOUTCHECK_WELL_HDR"), 150);
    EXPECT_TRUE(Contains(s.output, " *** The last line of week1.dat has no line end: the well of API Number "
                                   "177054005300, which it ends, was loaded as the line stands"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, "The last line of " + file)) << s.output;
}

// The surface positions come from area, block and offsets through the
// block outlines; the demo database placed its wells itself, and the
// offsets of the file were taken from its rows.
TEST_F(ScoutLoad, SurfacePositionsAgreeWithTheDemoWells)
{
    ASSERT_EQ(FirstLoad(DataFile("scout_week1.dat")).exitCode, 0);
    const Rows rows = Query("select count(*), max(abs(l.surf_lat - g.surf_lat)), max(abs(l.surf_long - "
                            "g.surf_long)) from SCOUTCHECK_WELL_HDR h, SCOUTCHECK_WELL_LOC l, GULF_MEXICO_WELL_HDR "
                            "gh, GULF_MEXICO_WELL_LOC g where l.refnum = h.refnum and gh.well_id = h.well_id and "
                            "g.refnum = gh.refnum");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "150");
    // A foot is about 3e-6 degree.
    EXPECT_LT(std::atof(rows[0][1].c_str()), 1e-5);
    EXPECT_LT(std::atof(rows[0][2].c_str()), 1e-5);
}

TEST_F(ScoutLoad, TheNextWeekMovesCompletedWellsAndFindsALostApiAgain)
{
    const FileWells f = ReadWells(DataFile("scout_week1.dat"));
    ASSERT_EQ(FirstLoad(DataFile("scout_week1.dat")).exitCode, 0);
    const long before = Count("SCOUT_WELL_HDR");
    const Session s = NextLoad(DataFile("scout_week2.dat"), {"", "", ""}, "n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string log = Log();
    // The drilling wells completed move to the main dataset.
    for (const std::string& api : f.drilling) {
        EXPECT_EQ(Value("select well_type from SCOUT_WELL_HDR where well_id = '" + api + "'"), "OIL") << api;
        EXPECT_EQ(Value("select count(*) from SCOUT_WEI where apinum = '" + api + "'"), "1") << api;
    }
    EXPECT_EQ(Occurrences(log, "%%%%%%  Will write data to SCOUT DB   %%%%% "), static_cast<int>(f.drilling.size()) + 2);
    // The API cut to its area code is made up and then takes the stored
    // well's identifier.
    EXPECT_EQ(Occurrences(log, "^^^^ Program will use OLD api ="), 1);
    EXPECT_EQ(Value("select count(*) from SCOUTCHECK_WELL_HDR where well_id like '%X0%'"), "0");
    EXPECT_EQ(Value("select count(*) from SCOUT_WELL_HDR where well_id like '%X0%'"), "0");
    // The new well.
    EXPECT_EQ(Occurrences(log, "= NEW well.  Will write to Scout DB"), 1);
    EXPECT_EQ(Count("SCOUT_WELL_HDR"), before + static_cast<long>(f.drilling.size()) + 1);
    // The deletion line of the first well, found in both datasets.
    const std::vector<std::string> dat = FileLines(m_folder + "/scoutcheck_00.dat");
    ASSERT_GE(dat.size(), 2u);
    EXPECT_EQ(dat[0].rfind(" *** REMOVE well_id, refnum,seq number =" + f.apis[0], 0), 0u);
    const std::vector<std::string> del = FileLines(m_folder + "/scoutcheck_00.del");
    ASSERT_FALSE(del.empty());
    EXPECT_EQ(del.back(), "commit;");
    EXPECT_TRUE(std::find(del.begin(), del.end(), "delete  scoutcheck_wei where apinum        ='" + f.apis[0] + "';") !=
                del.end());
}

TEST_F(ScoutLoad, WellsOfARefusedSourceCodeGoToTheExceptionFile)
{
    const FileWells f = ReadWells(DataFile("scout_week1.dat"));
    ASSERT_EQ(FirstLoad(DataFile("scout_week1.dat")).exitCode, 0);
    {
        kvora::Cursor c(*m_session);
        c.Parse("update SCOUTCHECK_WEI set source = 'KVE' where type = 'DRL'");
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
    const Session s = NextLoad(DataFile("scout_week1.dat"), {"y", "kve", "", ""}, "n");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<std::string> exc = FileLines(m_folder + "/unprocessed_scoutcheck_wel.log");
    int refused = 0;
    for (const std::string& l : exc)
        refused += l == "This well was not written because of a match in source code";
    EXPECT_EQ(refused, static_cast<int>(f.drilling.size()));
    EXPECT_TRUE(Contains(Log(), " Number of Wells in Exception file    = " +
                                    std::string(10 - std::to_string(f.drilling.size()).size(), ' ') +
                                    std::to_string(f.drilling.size())));
    // Refused wells keep their stored source.
    EXPECT_EQ(Value("select count(*) from SCOUTCHECK_WEI where source = 'KVE'"), std::to_string(f.drilling.size()));
}

// The casing and completion texts of completed wells are parsed into the
// parsing library's rows, or its error rows; a later load replaces them.
TEST_F(ScoutLoad, CasingAndCompletionTextsGiveTheParsedRows)
{
    const std::string first = m_folder + "/detail1.dat";
    const std::vector<std::string> apis =
        WithDetail(DataFile("scout_week1.dat"), first,
                   {{"20 @ 150' W/ 300 SXS 13-3/8 @ 2500' W/ 1200 SX, 7 LNR @ 9000-12000' <SET IN SALT>",
                     "DIZI 5/12/87 PERFS 8500-8510, 8600-8620 IP 1200 MCF DRY GAS 20/64 CK GTY N/A 'B-4 SAND'"},
                    {"20 @ 150', 9-5/8 @ 40000', 7 @ 9000 O'NEIL", "FOO"}});
    ASSERT_EQ(apis.size(), 2u);
    const Session s = FirstLoad(first);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string sound = Value("select refnum from SCOUT_WEH_HDR where well_id = '" + apis[0] + "'");
    const std::string unsound = Value("select refnum from SCOUT_WEH_HDR where well_id = '" + apis[1] + "'");
    ASSERT_NE(sound, kNull);
    ASSERT_NE(unsound, kNull);
    const auto caseRows = [this](const std::string& refnum) {
        return Query("select casing_type, size_at_top, depth_at_top, depth_at_base, penetration_depth, sacks, "
                     "comments from TAMBRIN.SCOUT_WEH_CASE_INFO where refnum = " +
                     refnum + " order by depth_at_top");
    };
    EXPECT_EQ(caseRows(sound), (Rows{{"CASING", "20", "150", kNull, "300", kNull, kNull},
                                     {"CASING", "13.375", "2500", kNull, kNull, "1200", kNull},
                                     {"LINER", "7", "9000", "12000", kNull, kNull, "SET IN SALT"}}));
    EXPECT_EQ(Query("select to_char(dizi_date,'MM/DD/YYYY'), sand_name, top_of_perf, base_of_perf, "
                    "initial_prod_gas, gas_flag, gravity, choke_size from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = " +
                    sound + " order by top_of_perf"),
              (Rows{{"05/12/1987", kNull, "8500", "8510", kNull, kNull, kNull, kNull},
                    {kNull, "B-4 SAND", "8600", "8620", "1200", "DRY GAS", "-9999", ".3125"}}));
    // An unsound text: the error row and no rows.
    EXPECT_EQ(caseRows(unsound), Rows{});
    EXPECT_EQ(Query("select err_mesg from TAMBRIN.TEMP_CASING where refnum = " + unsound),
              (Rows{{"ERROR: depth_at_top [40000] out of bounds\n"
                     "ERROR: unexpected token [O'NEIL] expecting size_at_base\n"}}));
    EXPECT_EQ(Value("select count(*) from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = " + unsound), "0");
    EXPECT_EQ(Query("select err_mesg from TAMBRIN.TEMP_COMPLETION where refnum = " + unsound),
              (Rows{{"ERROR: Unexpected token [FOO]\n"}}));
    EXPECT_EQ(Value("select count(*) from TAMBRIN.TEMP_CASING where refnum = " + sound), "0");
    EXPECT_GE(Occurrences(Log(), " ~!~!~!~!  &&&&&&&&&   ERROR IN PARSE_CASING ~!~!~!~!  \n"), 1);
    EXPECT_GE(Occurrences(Log(), " ~!~!~!~!  $$$$$$$$$   ERROR IN PARSE_COMPLETION ~!~!~!~!  \n"), 1);
    EXPECT_GE(Occurrences(Log(), " ~!~!~!~!  Casing data written to scout_weh_case_info ~!~!~!~!  \n"), 1);
    EXPECT_GE(Occurrences(Log(), " >!>!>!>!  Completion data written to scout_weh_dizi_info  >!>!>!>!  \n"), 1);

    // The next load replaces the histories and with them the rows: the first
    // well's by its new text, the second's error rows by its rows.
    const std::string second = m_folder + "/detail2.dat";
    ASSERT_EQ(WithDetail(DataFile("scout_week1.dat"), second, {{"7 @ 9000", "D&A"}, {"9-5/8 @ 4000'", "P&A 6/3/81"}}),
              apis);
    const Session again = NextLoad(second, {"", "", ""}, "n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Value("select refnum from SCOUT_WEH_HDR where well_id = '" + apis[0] + "'"), sound);
    EXPECT_EQ(caseRows(sound), (Rows{{"CASING", "7", "9000", kNull, kNull, kNull, kNull}}));
    EXPECT_EQ(caseRows(unsound), (Rows{{"CASING", "9.625", "4000", kNull, kNull, kNull, kNull}}));
    EXPECT_EQ(Query("select refnum, status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum in (" + sound + ", " +
                    unsound + ") order by status"),
              (Rows{{sound, "D&A"}, {unsound, "P&A"}}));
    EXPECT_EQ(Value("select count(*) from TAMBRIN.TEMP_CASING where refnum = " + unsound), "0");
    EXPECT_EQ(Value("select count(*) from TAMBRIN.TEMP_COMPLETION where refnum = " + unsound), "0");
}

// A detail row the table refuses goes to the loader's error handler, which
// undoes the well.
TEST_F(ScoutLoad, AFailingDetailRowUndoesTheWell)
{
    {
        kvora::Cursor c(*m_session);
        c.Parse("create table TAMBRIN.SCOUT_WEH_CASE_INFO (refnum NUMBER, casing_type VARCHAR2(20), size_at_top "
                "NUMBER(1), size_at_base NUMBER, depth_at_top NUMBER, depth_at_base NUMBER, penetration_depth NUMBER, "
                "sacks NUMBER, comments VARCHAR2(255))");
        c.Execute();
    }
    const std::string file = m_folder + "/detail.dat";
    const std::vector<std::string> apis = WithDetail(DataFile("scout_week1.dat"), file, {{"20 @ 150'", "D&A"}});
    ASSERT_EQ(apis.size(), 1u);
    const Session s = FirstLoad(file);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-01438")) << s.output;
    EXPECT_EQ(Value("select count(*) from SCOUT_WEH_HDR where well_id = '" + apis[0] + "'"), "0");
    EXPECT_EQ(Count("TAMBRIN.SCOUT_WEH_CASE_INFO"), 0);
    EXPECT_EQ(Count("TAMBRIN.SCOUT_WEH_DIZI_INFO"), 0);
}

// Under option 2 a stored history of the main dataset is replaced only
// after its question: No keeps the stored history, Yes replaces it.
TEST_F(ScoutLoad, OptionTwoAsksBeforeAMainDatasetHistoryIsReplaced)
{
    const std::string file = m_folder + "/three.dat";
    const std::vector<std::string> apis = FirstWells(DataFile("scout_week1.dat"), file, 3);
    ASSERT_EQ(apis.size(), 3u);
    ASSERT_EQ(FirstLoad(file).exitCode, 0);
    ASSERT_EQ(Count("SCOUT_WEH_HDR"), 3);
    {
        kvora::Cursor c(*m_session);
        c.Parse("update SCOUT_WEH_HDR set FIELD_DESC = 'STORED'");
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
    const Session s = NextLoad(file, {"", "", ""}, "n", {"n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    for (const std::string& api : apis)
        EXPECT_TRUE(Contains(s.output, " * WARNING : Existing History, API Number : " + api + " *\nShould we REPLACE it ? "))
            << api;
    EXPECT_EQ(Occurrences(s.output, " Skipping this Well Drilling History  . . .\n"), 1);
    EXPECT_EQ(Occurrences(s.output, " OK, will REPLACE this Drilling History  . . .\n"), 2);
    EXPECT_FALSE(Contains(s.output, "Answering FIN to bypass the confirmation"));
    EXPECT_EQ(Value("select FIELD_DESC from SCOUT_WEH_HDR where well_id = '" + apis[0] + "'"), "STORED");
    for (std::size_t i = 1; i < apis.size(); ++i)
        EXPECT_NE(Value("select FIELD_DESC from SCOUT_WEH_HDR where well_id = '" + apis[i] + "'"), "STORED") << apis[i];
    EXPECT_EQ(Count("SCOUT_WEH_HDR"), 3);
}

// A well whose grid position cannot be converted is not loaded and counts
// as an error; the next well loads.  The first well's area has no base
// projection, so its block gives no position, and the file's grid position
// (1, 1), within two feet of none, is to be converted in a zone without a
// projection.
TEST_F(ScoutLoad, AWellWhoseConversionFailsIsSkippedAsAnError)
{
    const std::string file = m_folder + "/two.dat";
    const std::vector<std::string> apis = FirstWells(DataFile("scout_week1.dat"), m_folder + "/first.dat", 2);
    ASSERT_EQ(apis.size(), 2u);
    ASSERT_NE(apis[0].substr(0, 5), apis[1].substr(0, 5));
    {
        std::ofstream out(file);
        for (std::string l : FileLines(m_folder + "/first.dat")) {
            if (ScoutCols(l, 1, 12) == apis[0] && l.substr(45, 2) == "03")
                l.replace(57, 23, "          1           1");
            out << l << "\n";
        }
    }
    {
        kvora::Cursor c(*m_session);
        c.Parse("update GULF_MEXICO_CONNAM2 set BASEPROJ = NULL where STCODE = '" + apis[0].substr(0, 5) + "'");
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
    const Session s = FirstLoad(file);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string log = Log();
    EXPECT_EQ(Occurrences(log, " ======>>   Grid conversion failed, well not loaded, API : " + apis[0] + "\n"), 1)
        << log;
    EXPECT_TRUE(Contains(log, " Number of ERRORS  in  Logfile        =          1\n")) << log;
    for (const char* table : {"SCOUTCHECK_WEI", "SCOUT_WEI"})
        EXPECT_EQ(Value(std::string("select count(*) from ") + table + " where apinum = '" + apis[0] + "'"), "0")
            << table;
    EXPECT_EQ(Value("select count(*) from SCOUTCHECK_WEI where apinum = '" + apis[1] + "'"), "1");
}

TEST_F(ScoutLoad, ACheckRunComparesAndWritesNothing)
{
    const Session s = FirstLoad(DataFile("scout_week1.dat"), true);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("SCOUTCHECK_WELL_HDR"), 0);
    EXPECT_EQ(Count("SCOUT_WELL_HDR"), 0);
    EXPECT_EQ(Count("SCOUT_WEH"), 0);
    for (const char* table : {"SCOUT_WEH_CASE_INFO", "SCOUT_WEH_DIZI_INFO", "TEMP_CASING", "TEMP_COMPLETION"})
        EXPECT_EQ(Count(std::string("TAMBRIN.") + table), 0) << table;
    // Each well is looked for by API, then (found nowhere) by place.
    EXPECT_EQ(Occurrences(Log(), " matching wells in SCOUTCHECK DB: "), 300);
    EXPECT_EQ(Occurrences(Log(), "INPUT DATA  :"), 300);
}

TEST_F(ScoutLoad, MalformedWellsGiveTheirLinesAndWholeWells)
{
    const Session s = FirstLoad(DataFile("scout_bad.dat"));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string log = Log();
    EXPECT_EQ(Occurrences(log, " Bad spud date of: 20231345 for API : "), 1);
    EXPECT_EQ(Occurrences(log, " @@@@ WARNING @@@@@@ OOSA API DUPLICATE; change API to 01  "), 1);
    EXPECT_EQ(Occurrences(log, "&&&&&& Apinum from BM scout input : ---> &&&&&& "), 1);
    EXPECT_GE(Occurrences(log, "#!#!#!# Cannot compute surface/bott locations with offsets  ##### "), 1);
    // Every well read is written whole: header, location and offshore rows
    // in the check dataset, and its drilling history.
    const long wells = Count("SCOUTCHECK_WELL_HDR");
    EXPECT_EQ(wells, 8);
    EXPECT_EQ(Count("SCOUTCHECK_WELL_LOC"), wells);
    EXPECT_EQ(Count("SCOUTCHECK_WELL_OFFSHORE"), wells);
    EXPECT_EQ(Count("SCOUTCHECK_WEH_HDR"), wells);
    EXPECT_EQ(Value("select count(*) from SCOUTCHECK_WELL_HDR where well_id like '1000000001X0%'"), "1");
}

// A well whose status holds a byte above 127 (a damaged or Windows-1252
// file) is refused whole into the unprocessed log, as one error.
TEST_F(ScoutLoad, AHighByteInTheWellStatusRefusesTheWell)
{
    const std::string file = m_folder + "/scout_high_byte.dat";
    const std::string api = CopyWithByte(DataFile("scout_week1.dat"), file, 189, '\xC9');
    ASSERT_FALSE(api.empty());
    const Session s = FirstLoad(file);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Count("SCOUTCHECK_WELL_HDR"), 149);
    EXPECT_EQ(Value("select count(*) from SCOUTCHECK_WEH_HDR where well_id = '" + api + "'"), "0");
    ExpectRefusedWell(m_folder + "/unprocessed_scoutcheck_wel.log", Log(), api, "byte 201 in its well type");
}

} // namespace

} // namespace xutest
