// The program's first start in a new home folder: the registry names a work
// folder that is not there yet; the program makes it with the user's folder,
// and saves no login there before a logon succeeded.
#include "kvregistry.h"
#include "tests/kvfs_test_run.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The login files below the work folder.
std::vector<fs::path> FirstStartLoginFiles(const fs::path& work)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(work, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() == "kvLogin.ini")
            files.push_back(it->path());
    return files;
}

// The login name, the program's user folder below the work folder.
std::string FirstStartUser()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}

std::string FirstStartOutput(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FirstStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = fs::temp_directory_path() / ("tambrin_firststart_" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        fs::remove_all(m_home);
    }

    // The program with HOME the new folder, its registry file the one in it.
    void Start(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> args{TAMBRINNT_PROGRAM};
        args.insert(args.end(), arguments.begin(), arguments.end());
        m_pid = kvfs::test::StartProgram(
            args,
            kvfs::test::TestEnvironment({"HOME=", "TAMBRIN_REGISTRY=", "TAMBRIN_USER_REGISTRY=", "XDG_"},
                                        {"HOME=" + m_home.string()}),
            m_home / "program.log");
        ASSERT_GT(m_pid, 0);
    }

    // Waits until `done` holds or the program ends; false after `limit`.
    template <class Condition> bool WaitFor(Condition done, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (done())
                return true;
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = 0;
                return done();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void NewUserOfASite(bool lastLineEnd);

    fs::path m_home;
    pid_t m_pid = 0;
};

TEST_F(FirstStart, TheWorkFolderIsMadeWithoutAMessageAndNoLogonIsSavedBeforeItSucceeded)
{
    // the registry as ./run.sh leaves it, in the new home folder
    const std::string saved = kvreg::File();
    kvreg::SetFile((m_home / ".config" / "Tambrin" / "registry.ini").string());
    const char* key = "SOFTWARE\\KORVANE\\TAMBRIN";
    const fs::path work = m_home / "Tambrin";
    const bool written = kvreg::SetValue(key, "HOME_DIR", std::getenv("TAMBRIN_BINARY_DIR")) &&
                         kvreg::SetValue(key, "WORK_DIR", work.string());
    kvreg::SetFile(saved);
    ASSERT_TRUE(written);
    ASSERT_FALSE(fs::exists(work));

    Start({"--logon", "TAMBRIN@DEMO"});
    // the user's folder in the work folder, made at the start
    const fs::path user = work / FirstStartUser();
    ASSERT_TRUE(WaitFor([&] { return fs::is_directory(user); })) << "no folder " << user;
    // The dialog asks the password meanwhile: no login is saved before a
    // logon succeeded (a login with the user and service was saved here).
    EXPECT_FALSE(WaitFor([&] { return !FirstStartLoginFiles(work).empty(); }, std::chrono::seconds(2)))
        << FirstStartLoginFiles(work).front();
    EXPECT_GT(m_pid, 0) << "the program ended: " << FirstStartOutput(m_home / "program.log");
}

// A new user of a site whose registry holds only the Oracle home the
// README's site steps name: the program records the product's folders as
// a first start does (its own home, the user's work folder, for the map
// program's key and the report programs'), and starts without a message.
// The site's file, written by an editor, may end without the line end of
// its last line: it reads the same, and the program keeps no copy of it.
void FirstStart::NewUserOfASite(bool lastLineEnd)
{
    const std::string saved = kvreg::File();
    const fs::path file = m_home / ".config" / "Tambrin" / "registry.ini";
    kvreg::SetFile(file.string());
    const fs::path home = std::getenv("TAMBRIN_BINARY_DIR");
    const bool written = kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", (home / "oracle").string());
    kvreg::SetFile(saved);
    ASSERT_TRUE(written);
    if (!lastLineEnd) {
        std::string text = FirstStartOutput(file);
        ASSERT_TRUE(text.ends_with("\n"));
        text.pop_back();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    Start({"--logon", "TAMBRIN@DEMO"});
    const fs::path work = m_home / "Tambrin";
    // the user's folder is made once the folders are recorded
    ASSERT_TRUE(WaitFor([&] { return fs::is_directory(work / FirstStartUser()); })) << "no user folder in " << work;
    kvreg::SetFile(file.string());
    for (const char* key : {"SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"}) {
        std::string homeDir, workDir;
        EXPECT_TRUE(kvreg::GetValue(key, "HOME_DIR", homeDir)) << key;
        EXPECT_TRUE(kvreg::GetValue(key, "WORK_DIR", workDir)) << key;
        std::error_code error;
        EXPECT_TRUE(fs::equivalent(homeDir, home, error)) << key << ": " << homeDir;
        EXPECT_EQ(workDir, work.string()) << key;
    }
    std::string oracle;
    EXPECT_TRUE(kvreg::GetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle));
    kvreg::SetFile(saved);
    EXPECT_EQ(oracle, (home / "oracle").string());
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    EXPECT_EQ(FirstStartOutput(m_home / "program.log").find("do not read"), std::string::npos)
        << FirstStartOutput(m_home / "program.log");
}

TEST_F(FirstStart, ANewUserWhoseRegistryNamesOnlyTheOracleHomeStarts)
{
    NewUserOfASite(true);
}

TEST_F(FirstStart, ANewUserWhoseRegistryEndsWithoutItsLastLineEndStarts)
{
    NewUserOfASite(false);
}

} // namespace
