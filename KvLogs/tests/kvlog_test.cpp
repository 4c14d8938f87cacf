// CKvLog: the level digits, time stamps, the options string and its file.
#include "kvlogs_env.h"

#include "KvLog.h"
#include "KvLogFile.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"
#include "kvtestprocess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace kvlogtest;

TEST(CKvLog, LevelDigitsSwitchTheKinds)
{
    struct Case { int level; bool system, sql, debug, help; } cases[] = {
        {1001, true, false, false, true}, {11, true, true, false, false}, {2, true, false, false, false},
        {20, false, false, false, false}, {0, false, false, false, false}, {1111, true, true, true, true},
        {100, false, false, true, false}, {9101, true, false, true, false}, {-1, false, false, false, false},
        {-1111, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvLog::IsWritten(c.level, KVLOG_SYSTEM), c.system) << c.level;
        EXPECT_EQ(CKvLog::IsWritten(c.level, KVLOG_SQL), c.sql) << c.level;
        EXPECT_EQ(CKvLog::IsWritten(c.level, KVLOG_DEBUG), c.debug) << c.level;
        EXPECT_EQ(CKvLog::IsWritten(c.level, KVLOG_HELP), c.help) << c.level;
        EXPECT_FALSE(CKvLog::IsWritten(c.level, 105));
        EXPECT_FALSE(CKvLog::IsWritten(c.level, 100));
    }
    // Output answers by the level even with no sink attached
    CKvLog::SetLogLevel(1001);
    EXPECT_TRUE(CKvLog::Output("x", KVLOG_SYSTEM));
    EXPECT_TRUE(CKvLog::Output("x", KVLOG_HELP));
    EXPECT_FALSE(CKvLog::Output("x", KVLOG_SQL));
    EXPECT_FALSE(CKvLog::Output("x", 105));
}

TEST(CKvLog, TimeStampHasPlainNumbersWithoutLeadingZeros)
{
    struct Case { int h, m, s, day, mon, year; const char* text; } cases[] = {
        {9, 5, 7, 14, 3, 2013, "At:9:5:7, 3/14/2013"},
        {14, 3, 9, 2, 1, 2024, "At:14:3:9, 1/2/2024"},
        {0, 0, 0, 31, 12, 1999, "At:0:0:0, 12/31/1999"},
        {23, 59, 59, 1, 10, 2030, "At:23:59:59, 10/1/2030"},
    };
    for (const Case& c : cases) {
        std::tm t{};
        t.tm_hour = c.h;
        t.tm_min = c.m;
        t.tm_sec = c.s;
        t.tm_mday = c.day;
        t.tm_mon = c.mon - 1;
        t.tm_year = c.year - 1900;
        EXPECT_EQ(CKvLog::FormatTimeStamp(t), c.text);
    }
}

// In a process that has not read the options yet.
TEST(CKvLog, OptionsFileRoundTrip)
{
    if (!kvtest::InOwnProcess()) // the options are kept for the process
        return;
    TempWork work;
    std::string options;
    EXPECT_FALSE(CKvLog::GetConfigParams(options)); // no file yet
    EXPECT_EQ(options, CKvLog::DEFAULT_OPTIONS);
    EXPECT_TRUE(CKvLog::SetConfigParams("1111 1 300.00 50.00 0 REPLACE"));
    EXPECT_EQ(ReadAll(work.OptionsFile()), "1111 1 300.00 50.00 0 REPLACE\n");
    EXPECT_TRUE(CKvLog::IsWritten(1111, KVLOG_DEBUG));
    EXPECT_TRUE(CKvLog::Output("debug now on", KVLOG_DEBUG));
    // an attach makes the options stale: the next read takes the file again
    WriteAll(work.OptionsFile(), "11 1 500 90 1 APPEND\r\nsecond line ignored\n");
    CKvLog::AttachLogFile(nullptr);
    EXPECT_TRUE(CKvLog::GetConfigParams(options));
    EXPECT_EQ(options, "11 1 500 90 1 APPEND");
    EXPECT_TRUE(CKvLog::Output("sql", KVLOG_SQL));
    EXPECT_FALSE(CKvLog::Output("debug", KVLOG_DEBUG));
}

TEST(CKvLog, OptionsFileThatCannotBeWrittenIsReported)
{
    TempWork work;
    WriteAll(work.user / "Settings", "a file where the folder should be");
    kvui::MessageCapture capture;
    EXPECT_TRUE(CKvLog::SetConfigParams("1 1 10 10 1 APPEND"));
    ASSERT_EQ(capture.Count(), 1u);
    // the file and the system's cause
    const std::string text = capture.Texts()[0];
    const std::string head = "Can't Open " + (work.user / "Settings" / "KvLog.ini").string() + ": ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_NE(text.find(std::strerror(ENOTDIR)), std::string::npos) << text;
}

TEST(CKvLog, OptionsFolderThatCannotBeMadeIsTheCause)
{
    TempWork work;
    fs::remove_all(work.user);
    WriteAll(work.user, "a file where the user's folder should be");
    kvui::MessageCapture capture;
    EXPECT_TRUE(CKvLog::SetConfigParams("1 1 10 10 1 APPEND"));
    ASSERT_EQ(capture.Count(), 1u);
    // the folder that could not be made, and why: not the temporary it was to hold
    EXPECT_EQ(capture.Texts()[0], "Can't Open " + (work.user / "Settings" / "KvLog.ini").string() +
                                      ": cannot make the folder " + (work.user / "Settings").string() + ": " +
                                      std::strerror(ENOTDIR));
}

TEST(CKvLog, StandAloneLogFile)
{
    TempWork work;
    const std::string folder = work.root.string();
    EXPECT_TRUE(CKvLog::S_LogMsg(folder.c_str(), "one", 1));
    EXPECT_TRUE(CKvLog::S_LogMsg(folder.c_str(), "two", 0));
    EXPECT_EQ(ReadAll(work.root / "LOG" / "KvLog.log"), "one\ntwo\n");
    // starting again empties the same file rather than nesting the folder
    EXPECT_TRUE(CKvLog::S_LogMsg(folder.c_str(), "three", 1));
    EXPECT_EQ(ReadAll(work.root / "LOG" / "KvLog.log"), "three\n");
}

TEST(CKvLogFile, MonthlyNames)
{
    struct Case { int year, month; const char* plain; const char* run; } cases[] = {
        {2014, 3, "KV201403.log", "Run20143.log"},
        {2014, 12, "KV201412.log", "Run201412.log"},
        {1999, 1, "KV199901.log", "Run19991.log"},
    };
    for (const Case& c : cases) {
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = 15;
        EXPECT_EQ(CKvLogFile::MonthFileName(t), c.plain);
        EXPECT_EQ(CKvLogFile::PrefixFileName("Run", t), c.run);
    }
}

namespace {

std::string ThisMonthFile()
{
    std::time_t now = std::time(nullptr);
    std::tm t;
    ::localtime_r(&now, &t);
    return CKvLogFile::MonthFileName(t);
}

} // namespace

TEST(CKvLogFile, ReplaceEmptiesTheMonthsFileAppendExtendsIt)
{
    TempWork work;
    CKvLog::SetConfigParams("1001 1 500 90 1 REPLACE");
    const fs::path file = work.OutputFolder() / ThisMonthFile();
    {
        CKvLogFile sink; // reads the options, makes the output folder
        EXPECT_EQ(CKvLogFile::GetMode(), CKvLogFile::MODE_REPLACE);
        EXPECT_EQ(sink.GetFileName(), (work.root / "work").string() + "\\" + work.user.filename().string() + "\\output\\" + ThisMonthFile());
        EXPECT_EQ(CKvLogFile::GetDefaultFileName(), ThisMonthFile());
        EXPECT_TRUE(sink.SetFileName("ignored.log"));
        EXPECT_EQ(sink.GetFileName(), (work.root / "work").string() + "\\" + work.user.filename().string() + "\\output\\" + ThisMonthFile());
        CKvLog::Output("first", KVLOG_SYSTEM);
    }
    EXPECT_EQ(ReadAll(file), "\nfirst\n \n");
    {
        CKvLogFile again; // a second start in the same month
        CKvLog::Output("second", KVLOG_SYSTEM);
        CKvLog::Output("not written", KVLOG_SQL);
    }
    EXPECT_EQ(ReadAll(file), "\nsecond\n \n");
    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    EXPECT_EQ(CKvLogFile::GetMode(), CKvLogFile::MODE_APPEND);
    {
        CKvLogFile appending;
    }
    // the object is gone; its sink stays
    CKvLog::Output("third", KVLOG_SYSTEM, true);
    const std::string text = ReadAll(file);
    const std::string head = "\nsecond\n \nthird - At:";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    ASSERT_GE(text.size(), head.size() + 3);
    EXPECT_EQ(text.substr(text.size() - 3), "\n \n") << text;
    // the stamp: H:M:S, M/D/YYYY
    const std::string stamp = text.substr(head.size(), text.size() - head.size() - 3);
    int h = -1, m = -1, sec = -1, mon = -1, day = -1, year = -1;
    char tail = 0;
    EXPECT_EQ(std::sscanf(stamp.c_str(), "%d:%d:%d, %d/%d/%d%c", &h, &m, &sec, &mon, &day, &year, &tail), 6) << stamp;
    EXPECT_TRUE(h >= 0 && h < 24 && m >= 0 && m < 60 && mon >= 1 && mon <= 12 && year > 2000) << stamp;
    // the file switch off: nothing more
    CKvLog::SetConfigParams("1001 1 500 90 0 APPEND");
    EXPECT_TRUE(CKvLog::Output("fourth", KVLOG_SYSTEM));
    EXPECT_EQ(ReadAll(file), text);
}

TEST(CKvLogFile, OptionsWithFewerFieldsTurnTheSwitchesOff)
{
    TempWork work;
    CKvLog::SetConfigParams("1001 1 500 90 1 REPLACE");
    CKvLogFile sink;
    struct Case { const char* options; bool written; int mode; } cases[] = {
        {"11 2 500 90 1 append", true, CKvLogFile::MODE_APPEND}, // "append" is not "REPLACE"
        {"1001 1 500 90 1 REPLACE", true, CKvLogFile::MODE_REPLACE},
        {"1001 1 500 90", false, CKvLogFile::MODE_REPLACE},      // no file switch: off, mode kept
        {"1001 1 500 90 1", true, CKvLogFile::MODE_REPLACE},
        {"garbage", false, CKvLogFile::MODE_REPLACE},
        {"", false, CKvLogFile::MODE_REPLACE},
    };
    const fs::path file = work.OutputFolder() / ThisMonthFile();
    for (const Case& c : cases) {
        CKvLog::SetLogLevel(1);
        CKvLog::SetConfigParams(c.options);
        const std::string before = ReadAll(file);
        CKvLog::Output("line", KVLOG_SYSTEM);
        EXPECT_EQ(ReadAll(file) != before, c.written) << c.options;
        EXPECT_EQ(CKvLogFile::GetMode(), c.mode) << c.options;
    }
}

TEST(CKvLogFile, BlockedOutputFolderIsReportedAndNothingIsWrittenIntoTheBlocker)
{
    TempWork work;
    WriteAll(work.OutputFolder(), "not a log");
    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    kvui::MessageCapture capture;
    CKvLogFile sink;
    // the folder and the system's cause
    const std::string refused = "Failed to create Folder-" + work.OutputFolder().string() + ": " + std::strerror(EEXIST);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Texts()[0], refused);
    CKvLog::Output("lost", KVLOG_SYSTEM);
    EXPECT_EQ(ReadAll(work.OutputFolder()), "not a log");
    // the prefixed sink also says that it has no file
    capture.Clear();
    CKvLogFile run("Run");
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{refused, "Unable to create / open log file"}));
}

// A line the log file refuses is said in a box with the file and the cause,
// once while no line gets into the file: a line written says the next
// refusal again.
TEST(CKvLogFile, ALineTheFileRefusesIsSaidOnceUntilALineIsWritten)
{
    using kvfs::fault::Call;
    TempWork work;
    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    CKvLogFile sink;
    const std::string said = "The log file " + (work.OutputFolder() / ThisMonthFile()).string() +
                             " cannot be written: " + std::strerror(ENOSPC) + ".";
    kvui::MessageCapture capture;
    struct Case { const char* what; Call call; size_t boxes; } cases[] = {
        {"an open refused", Call::Open, 1},
        {"a write refused after it", Call::Write, 1},
        {"an open refused again", Call::Open, 1},
        {"a line written", Call::Rename, 1},
        {"a write refused after it", Call::Write, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, 1, ENOSPC);
        CKvLog::Output("line", KVLOG_SYSTEM);
        kvfs::fault::Off();
        EXPECT_EQ(capture.Texts(), std::vector<std::string>(c.boxes, said));
    }
}

TEST(CKvLogFile, PrefixedFileAttachesWhenItOpens)
{
    TempWork work;
    CKvLog::SetConfigParams("1 0 500 90 1 REPLACE");
    std::time_t now = std::time(nullptr);
    std::tm t;
    ::localtime_r(&now, &t);
    const fs::path file = work.OutputFolder() / CKvLogFile::PrefixFileName("Run", t);
    CKvLogFile run("Run");
    EXPECT_EQ(ReadAll(file), "\n");
    CKvLog::Output("entry", KVLOG_SYSTEM);
    EXPECT_EQ(ReadAll(file), "\nentry\n \n");
}
