// The program's first start in a new home folder: the registry names a work
// folder that is not there yet; the program makes it with the user's folder
// and saves the logon's user and service there before it asks the password.
#include "kvregistry.h"
#include "tests/kvfs_test_run.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

std::vector<std::string> FirstStartLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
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

    // Waits until `done` holds or the program ends; false after a minute.
    template <class Condition> bool WaitFor(Condition done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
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

    fs::path m_home;
    pid_t m_pid = 0;
};

TEST_F(FirstStart, TheWorkFolderIsMadeAndTheLogonSavedWithoutAMessage)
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
    // before the fix a box "<work>/<user>/kvLogin.ini could not be opened!"
    // waited here, and no file came
    ASSERT_TRUE(WaitFor([&] { return FirstStartLoginFiles(work).size() == 1; })) << "no login file below " << work;
    const fs::path file = FirstStartLoginFiles(work).front();
    EXPECT_EQ(file.parent_path().parent_path(), work) << "the user's folder in the work folder";
    // the file is renamed into place whole: user and service, no password
    const std::vector<std::string> lines = FirstStartLines(file);
    ASSERT_GE(lines.size(), 4u) << file;
    EXPECT_EQ(lines[1], "TAMBRIN");
    EXPECT_EQ(lines[3], "DEMO");
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// A new user of a site whose registry holds only the Oracle home the
// README's site steps name: the program records the product's folders as
// a first start does (its own home, the user's work folder, for the map
// program's key and the report programs'), and starts without a message.
TEST_F(FirstStart, ANewUserWhoseRegistryNamesOnlyTheOracleHomeStarts)
{
    const std::string saved = kvreg::File();
    kvreg::SetFile((m_home / ".config" / "Tambrin" / "registry.ini").string());
    const fs::path home = std::getenv("TAMBRIN_BINARY_DIR");
    const bool written = kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", (home / "oracle").string());
    kvreg::SetFile(saved);
    ASSERT_TRUE(written);

    Start({"--logon", "TAMBRIN@DEMO"});
    const fs::path work = m_home / "Tambrin";
    ASSERT_TRUE(WaitFor([&] { return FirstStartLoginFiles(work).size() == 1; })) << "no login file below " << work;
    kvreg::SetFile((m_home / ".config" / "Tambrin" / "registry.ini").string());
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
}

} // namespace
