// The display library's start-up: swap-file folders left by ended
// processes of this host go; those of live processes, of other hosts and
// anything else stay.
#include "KvDisp.h"
#include "dispmap_testutil.h"
#include "kvtestprocess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Host()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    std::string host = name;
    for (char& c : host)
        if (c == '-' || c == '/')
            c = '_';
    return host;
}

pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace

TEST(InitDispDll, RemovesTheSwapFoldersOfEndedSessionsOfThisHost)
{
    if (!kvtest::InOwnProcess()) // the swap folders are swept once per process
        return;
    disptest::TempInstall install;
    const fs::path folder = install.UserWork() / "DispDefault";
    const std::string prefix = "s" + Host() + "-";
    const fs::path ended = folder / (prefix + std::to_string(EndedProcess()) + "-a1b2c3");
    const fs::path live = folder / (prefix + std::to_string(::getpid()) + "-d4e5f6");
    const fs::path otherHost = folder / ("sanotherhost-" + std::to_string(EndedProcess()) + "-g7h8i9");
    const fs::path other = folder / "notes";
    for (const fs::path& p : {ended, live, otherHost, other})
        fs::create_directories(p);
    disptest::WriteAll(ended / "WE_1_0_220", "old records");
    InitDispDll();
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(otherHost));
    EXPECT_TRUE(fs::exists(other));
}
