// The library as the outside loader program sees it: loaded by the host
// program it starts its log in the editor's work folder, and its exports
// parse, write their rows and log what they did.  Also the log writer and
// the SQL value texts of both sides.
#include "xuparsing_env.h"

#include "kvregistry.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace xptest {
namespace {

using namespace xuparsing;

const std::string kStartLines = "CXuParsingApp::InitInstance\nOpen KvDbEngine.dll successfully\n";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Whether `wanted` appear in `lines` in this order (other lines between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    auto at = lines.begin();
    for (const std::string& w : wanted) {
        at = std::find(at, lines.end(), w);
        if (at == lines.end())
            return ::testing::AssertionFailure() << "missing or out of order: " << w;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

using Frame = Installation;

TEST_F(Frame, EachLoadStartsTheLogAfresh)
{
    fs::create_directories(LogFile().parent_path());
    std::ofstream(LogFile()) << "left from before\n";
    HostRun run = Host({{"none"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadAll(LogFile()), kStartLines);

    run = Host({{"KvCasing", "TAMBRIN", "tambrin", "TEST", "5", "7 @ 9000"}, {"reload"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.boxes, std::vector<std::string>{});
    EXPECT_EQ(ReadAll(LogFile()), kStartLines);
    EXPECT_EQ(Value("select count(*) from TAMBRIN.scout_weh_case_info where refnum = 5"), "1");
}

TEST_F(Frame, TheParsingFolderIsMadeInTheUsersWorkFolder)
{
    fs::remove_all(m_work);
    fs::create_directories(m_work);
    EXPECT_EQ(Host({{"none"}}).exitCode, 0);
    EXPECT_TRUE(fs::is_directory(fs::path(WorkFolder()) / "Parsing"));
    EXPECT_EQ(ReadAll(LogFile()), kStartLines);
}

TEST_F(Frame, WithoutAWorkFolderTheLibraryStillServes)
{
    kvreg::DeleteValue("SOFTWARE\\KORVANE\\TAMBRINEditor", "WORK_DIR");
    const HostRun run = Host({{"KvCompletion", "TAMBRIN", "tambrin", "TEST", "6", "P&A 6/3/81"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DONE"), std::string::npos);
    EXPECT_EQ(Value("select status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 6"), "P&A");
}

TEST_F(Frame, CallsLogWhatTheyDo)
{
    const HostRun run = Host({{"ParseCasing", "5", "W$E$L$7 @ 9000", "TAMBRIN", "tambrin", "TEST"},
                              {"KvCasing", "TAMBRIN", "tambrin", "TEST", "5", "@ 9500"},
                              {"parsecom", "6", "A$P&A 6/3/81", "TAMBRIN", "tambrin", "TEST"},
                              {"KvCompletion", "TAMBRIN", "tambrin", "TEST", "6", "FOO"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.messages, std::vector<std::string>{"7 @ 9000"});
    const std::vector<std::string> log = Lines(ReadAll(LogFile()));
    EXPECT_TRUE(InOrder(log, {
                                 "CXuParsingApp::InitInstance",
                                 "PARSE CASING Refnum = 5, Message => 7 @ 9000",
                                 "BEGIN KvCasing Function",
                                 "Begin parse_string_casing",
                                 "End parse_string_casing - OK",
                                 "BEGIN sql_commit_casing Function",
                                 "select refnum from TAMBRIN.scout_weh_case_info where REFNUM =5 ",
                                 "delete from TAMBRIN.scout_weh_case_info where REFNUM =5",
                                 "delete from TAMBRIN.TEMP_CASING where REFNUM =5",
                                 " ",
                                 "INSERT INTO TAMBRIN.scout_weh_case_info (refnum, casing_type, size_at_top, "
                                 "size_at_base, depth_at_top, depth_at_base, penetration_depth, sacks, comments) "
                                 "VALUES (5, 'CASING', 7.000000, null, 9000.000000, null, null, null, null)",
                                 "pDataMgr->Inserted scout_weh_case_info ok",
                                 "END sql_commit_casing Function",
                                 "END KvCasing Function",
                                 "End parse_string_casing - NOT OK",
                                 "INSERT INTO TAMBRIN.TEMP_CASING (REFNUM,ERR_MESG)  VALUES ( 5,'ERROR: incomplete "
                                 "data - missing size_at_top",
                                 "' )",
                                 " PARSE DIZI Refnum = 6, Message => P&A 6/3/81",
                                 "BEGIN KvCompletion Function",
                                 "add_completion_data",
                                 "sql_commit_completion",
                                 "select refnum from TAMBRIN.SCOUT_WEH_DIZI_INFO where REFNUM =6 ",
                                 "enter clear_completion_data",
                                 "exit clear_completion_errors",
                                 "END KvCompletion Function",
                                 "select refnum from TAMBRIN.TEMP_COMPLETION where REFNUM =6 ",
                                 "END KvCompletion Function",
                             }));
    EXPECT_EQ(Query("select refnum, err_mesg from TAMBRIN.TEMP_CASING"),
              (Rows{{"5", "ERROR: incomplete data - missing size_at_top\n"}}));
    EXPECT_EQ(Value("select count(*) from TAMBRIN.scout_weh_case_info"), "1");
    EXPECT_EQ(Query("select refnum, err_mesg from TAMBRIN.TEMP_COMPLETION"),
              (Rows{{"6", "ERROR: Unexpected token [FOO]\n"}}));
    EXPECT_EQ(Value("select status from TAMBRIN.SCOUT_WEH_DIZI_INFO where refnum = 6"), "P&A");
}

TEST(ParsingLog, ModeOneStartsTheFileAfreshAndOthersAppend)
{
    const fs::path path = fs::temp_directory_path() / ("xuparsing_log_" + std::to_string(::getpid()) + ".log");
    SetLogPath(path.string());
    write_parsing_log("first", 0);
    write_parsing_log("second");
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
    write_parsing_log("again", 1);
    write_parsing_log(std::string("and on"), 2);
    EXPECT_EQ(ReadAll(path), "again\nand on\n");
    // a log that cannot be opened drops the line, said once on standard
    // error with the file and the cause
    SetLogPath((path / "no" / "such.log").string());
    testing::internal::CaptureStderr();
    write_parsing_log("lost");
    write_parsing_log("lost too");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The log " + (path / "no" / "such.log").string() + " could not be written: Not a directory\n");
    SetLogPath("");
    write_parsing_log("nowhere");
    EXPECT_EQ(ReadAll(path), "again\nand on\n");
    fs::remove(path);
}

TEST(SqlValues, ZeroAndEmptyAreNull)
{
    EXPECT_EQ(sql_int_value(0), "null");
    EXPECT_EQ(sql_int_value(42), "42");
    EXPECT_EQ(sql_int_value(-7), "-7");
    EXPECT_EQ(sql_float_value(0), "null");
    EXPECT_EQ(sql_float_value(9.625f), "9.625000");
    EXPECT_EQ(sql_float_value(-9999), "-9999.000000");
    EXPECT_EQ(sql_float_value(0.3125f), "0.312500");
    EXPECT_EQ(sql_text_value(""), "null");
    EXPECT_EQ(sql_text_value("CASING"), "'CASING'");
    EXPECT_EQ(sql_text_value("O'BRIEN'S"), "'O''BRIEN''S'");
    EXPECT_EQ(sql_text_value("'"), "''''");
}

} // namespace
} // namespace xptest
