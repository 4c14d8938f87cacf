// The quick-report library through its C interface: the record shared by
// two processes, field limits, dataset slots, switches, the registry
// helpers and the stored default file name.
#include "RapidBar.h"

#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every process of this test program uses one shared object of its own,
// named after the first process, and the first one removes it at exit.
const std::string kBarShmSuffix = [] {
    if (!std::getenv("TAMBRIN_RAPIDBAR_SHM")) {
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("test" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" +
                          std::getenv("TAMBRIN_RAPIDBAR_SHM")).c_str());
        });
    }
    return std::string(std::getenv("TAMBRIN_RAPIDBAR_SHM"));
}();

std::string BarShmFile()
{
    return "/dev/shm/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" + kBarShmSuffix;
}

// Runs one test of this program in a new process; its exit status.
int RunBarChild(const std::string& filter)
{
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string arg = "--gtest_filter=" + filter;
    char* argv[] = {self.data(), arg.data(), nullptr};
    ::setenv("RAPIDBAR_CHILD", "1", 1);
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
    ::unsetenv("RAPIDBAR_CHILD");
    if (rc != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsBarChild()
{
    return std::getenv("RAPIDBAR_CHILD") != nullptr;
}

// The other process: sees what the first one wrote, then writes its own.
TEST(RapidBarChild, ReadsAndWrites)
{
    if (!IsBarChild())
        GTEST_SKIP() << "run by RapidBarShared.TwoProcesses";
    EXPECT_STREQ(GethOwner(), "PARENT_OWNER");
    EXPECT_STREQ(GethUID(), "parent_user");
    EXPECT_STREQ(GetDatasetStr(2), "TAMBRIN.PARENT_SET");
    EXPECT_EQ(GetCustomRptParam(2), 0);
    EXPECT_EQ(SetDBOwner("CHILD_OWNER"), 1);
    SetDatasetStr(4, "TAMBRIN.CHILD_SET");
    SetCustomRptParam(2, 1);
}

TEST(RapidBarShared, TwoProcesses)
{
    if (IsBarChild())
        GTEST_SKIP();
    ASSERT_EQ(SetDBOwner("PARENT_OWNER"), 1);
    ASSERT_EQ(SetLoginDb("parent_user", "pw", "TEST"), 1);
    SetDatasetStr(2, "TAMBRIN.PARENT_SET");
    SetCustomRptParam(2, 0);
    ASSERT_EQ(RunBarChild("RapidBarChild.ReadsAndWrites"), 0);
    EXPECT_STREQ(GethOwner(), "CHILD_OWNER");
    EXPECT_STREQ(GetDatasetStr(4), "TAMBRIN.CHILD_SET");
    EXPECT_EQ(GetCustomRptParam(2), 1);

    struct stat st;
    ASSERT_EQ(::stat(BarShmFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

// Texts that do not fit are refused whole; the field keeps its old text.
TEST(RapidBarShared, FieldLimits)
{
    const std::string s27(27, 'a'), s28(28, 'b'), s50(50, 'c'), s107(107, 'd'), s108(108, 'e');
    ASSERT_EQ(SetDBOwner("OWNER"), 1);
    EXPECT_EQ(SetDBOwner(s28.c_str()), 0);
    EXPECT_STREQ(GethOwner(), "OWNER");
    EXPECT_EQ(SetDBOwner(s27.c_str()), 1);
    EXPECT_EQ(GethOwner(), s27);

    ASSERT_EQ(SetLoginDb("u", "p", "db"), 1);
    struct Case
    {
        std::string user, password, database;
        int stored;
    };
    const Case cases[] = {
        {s50, "p2", "db2", 0}, {"u2", s28, "db2", 0}, {"u2", "p2", s108, 0},
        {s27, s27, s107, 1},   {"u3", "p3", "", 1},
    };
    for (const Case& c : cases) {
        const std::string before[] = {GethUID(), GethPWD(), GethDB()};
        EXPECT_EQ(SetLoginDb(c.user.c_str(), c.password.c_str(), c.database.c_str()), c.stored) << c.user;
        if (c.stored) {
            EXPECT_EQ(GethUID(), c.user);
            EXPECT_EQ(GethPWD(), c.password);
            EXPECT_EQ(GethDB(), c.database);
        } else {
            EXPECT_EQ(GethUID(), before[0]);
            EXPECT_EQ(GethPWD(), before[1]);
            EXPECT_EQ(GethDB(), before[2]);
        }
    }
}

TEST(RapidBarShared, DatasetSlotsAndSwitches)
{
    EXPECT_STREQ(GetDatasetStr(9), "TAMBRIN.GULF_MEXICO");
    SetDatasetStr(0, "TAMBRIN.A");
    SetDatasetStr(9, "TAMBRIN.NINE");
    EXPECT_STREQ(GetDatasetStr(0), "TAMBRIN.A");
    EXPECT_STREQ(GetDatasetStr(9), "TAMBRIN.GULF_MEXICO");
    SetDatasetStr(8, std::string(35, 'x').c_str());
    SetDatasetStr(8, std::string(36, 'y').c_str());
    EXPECT_EQ(GetDatasetStr(8), std::string(35, 'x'));

    struct Case
    {
        int which, value, p1, p2;
    };
    const Case cases[] = {{1, 1, 1, 1}, {2, 1, 1, 1}, {1, 0, 0, 1}, {1, 7, 1, 1},
                          {1, -5, 0, 1}, {2, -1, 0, 0}, {3, 1, 0, 0}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        SetCustomRptParam(c.which, c.value);
        EXPECT_EQ(GetCustomRptParam(1), c.p1) << c.which << " " << c.value;
        EXPECT_EQ(GetCustomRptParam(2), c.p2) << c.which << " " << c.value;
    }
    EXPECT_EQ(GetCustomRptParam(3), 0);
    EXPECT_EQ(Initialize(), 1);
}

TEST(RapidBarRegistry, ReadersAndWriters)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const char* key = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";
    ASSERT_TRUE(kvreg::SetValue(key, "WORK_DIR", "/w"));
    ASSERT_TRUE(kvreg::SetValue(key, "LONG", std::string(150, 'L')));

    EXPECT_EQ(GetRegValue("SOFTWARE\\NOWHERE", "X"), nullptr);
    EXPECT_STREQ(GetRegValue(key, "WORK_DIR"), "/w");
    EXPECT_STREQ(GetRegValue("software\\korvane\\tambrin report", "work_dir"), "/w");
    EXPECT_EQ(std::string(GetRegValue(key, "LONG")), std::string(99, 'L'));
    EXPECT_STREQ(GetRegValue(key, "MISSING"), "");
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(GetRegValue2(HKEY_LOCAL_MACHINE, "SOFTWARE\\NOWHERE", "X"), nullptr);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], " GetRegValue - Unable to locate SOFTWARE\\NOWHERE ");

    EXPECT_EQ(SetRegValue("SOFTWARE\\NEW", "A", "b"), 0);
    EXPECT_FALSE(kvreg::KeyExists("SOFTWARE\\NEW"));
    EXPECT_EQ(SetRegValue(key, "VERSION", "5.1"), 0);
    EXPECT_STREQ(GetRegValue(key, "VERSION"), "5.1");

    // the generic pair on the user's root
    const char* opt = "Software\\Korvane\\LeaseMap";
    const std::uint32_t seven = 7;
    EXPECT_EQ(SetRegValueGeneric(HKEY_CURRENT_USER, opt, "Count", RB_REG_DWORD, &seven), 1);
    EXPECT_EQ(SetRegValueGeneric(HKEY_CURRENT_USER, opt, "Name", RB_REG_TEXT, "ETAL list"), 1);
    const std::string long120(120, 'T');
    EXPECT_EQ(SetRegValueGeneric(HKEY_CURRENT_USER, opt, "Long", RB_REG_TEXT, long120.c_str()), 1);
    EXPECT_FALSE(kvreg::KeyExists(opt));
    std::uint32_t number = 99;
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, opt, "Count", RB_REG_DWORD, &number), 1);
    EXPECT_EQ(number, 7u);
    number = 99;
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, opt, "Name", RB_REG_DWORD, &number), 0);
    EXPECT_EQ(number, 99u);
    char text[100] = "unchanged";
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, opt, "Count", RB_REG_TEXT, text), 0);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, opt, "Name", RB_REG_TEXT, text), 1);
    EXPECT_STREQ(text, "ETAL list");
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, opt, "Long", RB_REG_TEXT, text), 1);
    EXPECT_EQ(std::string(text), std::string(99, 'T'));
    EXPECT_EQ(GetRegValueGeneric(HKEY_CURRENT_USER, "Software\\None", "Name", RB_REG_TEXT, text), 0);
    EXPECT_STREQ(GetRegValue2(HKEY_CURRENT_USER, opt, "Name"), "ETAL list");
}

TEST(RapidBarRegistry, OldNamesMapToTheInstallation)
{
    kvtest::TempInstall inst;
    char out[300] = "unchanged";
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "HOME_DIR", out, sizeof out), 0);
    EXPECT_EQ(fs::path(out), inst.home);
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", out, sizeof out), 0);
    EXPECT_EQ(std::string(out), inst.work.string() + "\\" + kvtest::LoginName());
    EXPECT_TRUE(fs::is_directory(inst.UserWork()));

    kvreg::DeleteValue(kvtest::TempInstall::KEY, "HOME_DIR");
    std::strcpy(out, "unchanged");
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "HOME_DIR", out, sizeof out), 1);
    EXPECT_STREQ(out, "unchanged");
    kvreg::DeleteValue(kvtest::TempInstall::KEY, "WORK_DIR");
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", out, sizeof out), 1);
    EXPECT_STREQ(out, "unchanged");
}

TEST(RapidBarUtil, FindSubStr)
{
    struct Case
    {
        const char* text;
        const char* part;
        int at;
    };
    const Case cases[] = {{"SHELL ETAL", "ETAL", 6}, {"shell etal", "ETAL", -1}, {"ETAL", "ETAL", 0},
                          {"ABC", "", 0},           {"", "A", -1},             {"AB", "ABC", -1},
                          {"ETALETAL", "TAL", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FindSubStr(c.text, c.part), c.at) << c.text << " / " << c.part;
}

TEST(RapidBarDefFile, RoundTripAndMissing)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path work = inst.root / "report";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", work.string());

    EXPECT_EQ(GetDefFileName(), nullptr);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("failed to open for reading"), std::string::npos);

    SetDefFileName("quick.rpt"); // Settings folder missing: nothing written
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_NE(boxes.Texts()[1].find("failed to create/open for writing"), std::string::npos);

    fs::create_directories(work / "Settings");
    SetDefFileName("C:\\reports\\my def.rpt");
    EXPECT_EQ(kvtest::ReadAll(work / "Settings" / "CustDef"), "C:\\reports\\my def.rpt");
    kvtest::WriteAll(work / "Settings" / "CustDef", "first line\r\nsecond\r\n");
    EXPECT_STREQ(GetDefFileName(), "first line");
    EXPECT_EQ(boxes.Count(), 2u);
}

} // namespace

namespace {

TEST(RapidBarAbbr, EasternGulfCodes)
{
    struct Case
    {
        const char* code;
        bool inside;
    };
    const Case cases[] = {{"60827", true},  {"60843", true},  {"60839", true},  {"60841", true},
                          {"60840", false}, {"60826", false}, {"60844", false}, {" 60827", false},
                          {"60827 ", false}, {"", false},     {"6082", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsInEasternGulf(c.code), c.inside) << "'" << c.code << "'";
}

TEST(RapidBarChild, SetsItsOwnMode)
{
    if (!IsBarChild())
        GTEST_SKIP() << "run by RapidBarAbbr.FilesAndModePerProcess";
    EXPECT_EQ(SetAppMode(2), 2);
}

// One line of an abbreviation file: name in columns 2-32, abbreviation from 34.
// Columns are kept with their blanks, so file names match in full width.
std::string BarPadded(const std::string& name)
{
    std::string s = name;
    s.resize(31, ' ');
    return s;
}

std::string BarTabLine(const std::string& name, const std::string& abbr)
{
    std::string line = " " + name;
    line.resize(32, ' ');
    return line + " " + abbr + "\r\n";
}

// Without a database the operators come from the file of the mode; the
// mode another process sets does not change this one's.
TEST(RapidBarAbbr, FilesAndModePerProcess)
{
    if (IsBarChild())
        GTEST_SKIP();
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path home = inst.root / "report";
    const fs::path tmpl = home / "Template";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "HOME_DIR", home.string());
    kvtest::WriteAll(tmpl / "gulopnm.tab", "c operators, map names\r\nc columns\r\n" + BarTabLine("SHELL OFFSHORE INC", "SHELL") +
                                               BarTabLine("CHEVRON USA INC", "CHEVRON") +
                                               BarTabLine("A VERY LONG OPERATOR NAME THAT IS CUT", "LONG ABBREVIATION TEXT"));
    kvtest::WriteAll(tmpl / "gulopnm2.tab", BarTabLine("SHELL OFFSHORE INC", "SOI"));
    kvtest::WriteAll(tmpl / "gulstnm.tab", "c statuses\r\n" + BarTabLine("PRIMARY TERM", "PRIM") +
                                               BarTabLine("PRODUCING", "PROD") + BarTabLine("PROD UNIT", "PU") +
                                               BarTabLine("RELINQUISHED", "RELINQUISHED"));
    ASSERT_EQ(SetLoginDb("nobody", "x", "NOSUCH"), 1);
    SetAppMode(1);
    ASSERT_EQ(RunBarChild("RapidBarChild.SetsItsOwnMode"), 0);

    char abbr[20] = "unchanged";
    EXPECT_EQ(GetOperatorAbbrText(BarPadded("SHELL OFFSHORE INC").c_str(), abbr), 1);
    EXPECT_EQ(std::string(abbr), "SHELL");
    const auto texts = boxes.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "missing table KVI_OPERATORS");
    for (const auto& t : texts)
        EXPECT_EQ(t.find("LEASEBLOCK_PART"), std::string::npos) << t;

    struct Case
    {
        const char* status;
        int found;
        const char* abbr;
    };
    const Case cases[] = {{"PR", 1, "PRIM"},          {"PROD", 1, "PROD"}, {"PROD U", 1, "PU"},
                          {"RELINQUISHED", 1, "RELINQUIS"}, {"prim", 0, "-"},  {"", 0, "-"},
                          {"PRIMARY TERM X", 0, "-"}};
    boxes.Clear();
    for (const Case& c : cases) {
        char out[10] = "-";
        EXPECT_EQ(GetLeaseStatusAbbrText(c.status, out), c.found) << c.status;
        EXPECT_STREQ(out, c.abbr) << c.status;
    }
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{}));
    EXPECT_EQ(GetOperatorAbbrText("A VERY LONG OPERATOR NAME THAT IS CUT", abbr), 0);
    EXPECT_EQ(GetOperatorAbbrText("A VERY LONG OPERATOR NAME THAT ", abbr), 1);
    EXPECT_EQ(std::string(abbr), "LONG ABBREVIATION T");
    EXPECT_EQ(GetOperatorAbbrText("shell offshore inc", abbr), 0);

    const std::string folder = tmpl.string() + "/";
    EXPECT_EQ(LoadOperatorAbbr(folder.c_str(), 2), 0);
    EXPECT_EQ(GetOperatorAbbrText(BarPadded("SHELL OFFSHORE INC").c_str(), abbr), 1);
    EXPECT_EQ(std::string(abbr), "SOI");
    EXPECT_EQ(GetOperatorAbbrText(BarPadded("CHEVRON USA INC").c_str(), abbr), 0);
    boxes.Clear();
    EXPECT_EQ(LoadOperatorAbbr(folder.c_str(), 3), -1);
    EXPECT_EQ(boxes.Texts().back(), "invalid tab file");
    EXPECT_EQ(LoadOperatorAbbr((inst.root / "none/").string().c_str(), 1), -1);
    EXPECT_EQ(GetOperatorAbbrText(BarPadded("SHELL OFFSHORE INC").c_str(), abbr), 0);
}

} // namespace
