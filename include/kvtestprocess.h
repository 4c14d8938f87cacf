// For tests of what a process does once (its first login, a cache read on
// first use, a clean-up at start-up): such a test runs in a process of its
// own.  When the program runs other tests too, the test starts the program
// again for itself alone and takes that run's result.
//
//   TEST(Login, TheFirstCallAsks)
//   {
//       if (!kvtest::InOwnProcess())
//           return;
//       ...
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvtest {

// True where the calling test is to run: in a process that runs it alone.
// Otherwise runs it alone in a new process, fails when that run failed,
// and answers false.
inline bool InOwnProcess()
{
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (unit.test_to_run_count() == 1)
        return true;
    const testing::TestInfo& test = *unit.current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    const std::string filter = "--gtest_filter=" + name;
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        ADD_FAILURE() << "the test program's own path is not known";
        return false;
    }
    self[n] = '\0';
    char* argv[] = {self, const_cast<char*>(filter.c_str()), nullptr};
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) {
        ADD_FAILURE() << "cannot start " << self;
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << name << " failed in a process of its own (status " << status << ")";
    return false;
}

} // namespace kvtest
