// The walks' check of the kinds they met: a kind the road was counted
// making whose failed calls never came, and a kind the road makes that the
// switch never counted, are named; a walk that met them all passes.
#include "fault_walk.h"
#include "kvfs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tambrintest;

class WalkKindsMet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("fault_walk_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_file = (m_dir / "a.txt").string();
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        fs::remove_all(m_dir);
    }

    // A road that saves the file, and locks it first only when `lock`.
    void Road(bool lock)
    {
        if (lock) {
            const int fd = kvfs::OpenFd(m_file, O_RDONLY | O_CREAT, 0600);
            kvfs::LockFd(fd, LOCK_SH);
            kvfs::CloseFd(fd);
        }
        kvfs::WriteFileAtomic(m_file, "bytes");
    }
    // The walk over the road's calls counted with the lock; each case run
    // with the lock when `lockInCases`.
    std::string Walk(bool lockInCases, Call makes)
    {
        kvfs::fault::Count();
        Road(true);
        const CallCounts counts = CountedCalls();
        kvfs::fault::Off();
        WalkKinds kinds(counts, {Domain::Files});
        kinds.Makes(Domain::Files, makes);
        for (const FaultCase& c : WalkCases(counts, {100, 20}, {Domain::Files})) {
            Arm(c);
            Road(lockInCases);
            kinds.Ran(c, kvfs::fault::Failed());
            kvfs::fault::Off();
        }
        return kinds.Unmet();
    }

    fs::path m_dir;
    std::string m_file;
};

TEST_F(WalkKindsMet, AWalkThatMetEveryKindPasses)
{
    EXPECT_EQ(Walk(true, Call::Rename), "");
}

TEST_F(WalkKindsMet, AKindWhoseFailedCallsNeverCameIsNamed)
{
    EXPECT_EQ(Walk(false, Call::Rename), "files.lock: 1 counted, and of 1 cases none met its call\n");
}

TEST_F(WalkKindsMet, AKindTheRoadMakesThatWasNeverCountedIsNamed)
{
    EXPECT_EQ(Walk(true, Call::MakeFolder), "files.mkdir: the road makes it, and the switch counted none\n");
}

} // namespace
