// Files saved as one set: replaced together, left as they were by a save
// that fails or is not committed, whole after a kill at every step of a
// commit, links written where they point, the leftovers of killed saves
// removed, and a stopped save that cannot be finished said member by member.
#include "kvfs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kvfileset_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        kvfs::FileSet::SetStepHook(nullptr);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Journal() const { return Path("north.set"); }
    std::vector<std::string> Members() const { return {Path("north.mpi"), Path("north.map"), Path("north.off")}; }
    // Every file of the folder with its content ("->" and the target for a link).
    std::map<std::string, std::string> Files(const fs::path& folder) const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string bytes;
            if (entry.is_symlink())
                bytes = "-> " + fs::read_symlink(entry.path()).string();
            else
                kvfs::ReadFile(entry.path().string(), bytes);
            files[entry.path().filename().string()] = bytes;
        }
        return files;
    }
    // A save of `contents` (member -> bytes; a member left out is written by nobody).
    bool Save(const std::map<std::string, std::string>& contents, std::string* error = nullptr)
    {
        kvfs::FileSet set(Journal(), Members());
        if (!set.Open())
            return false;
        for (const auto& [name, bytes] : contents) {
            kvfs::AtomicFile file(Path(name));
            if (!file.Write(bytes) || !set.Take(file))
                return false;
        }
        const bool committed = set.Commit();
        if (error)
            *error = set.Error();
        return committed;
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    fs::path m_dir;
};

const std::map<std::string, std::string> kOld = {
    {"north.mpi", "old settings"}, {"north.map", "old drawing"}, {"north.off", "old offsets"}};
const std::map<std::string, std::string> kNew = {{"north.mpi", "new settings"}, {"north.map", "new drawing"}};

} // namespace

// A commit replaces every member and removes the one nobody wrote; a set
// not committed, or whose member cannot be written, changes nothing and
// leaves no temporary.
TEST_F(FileSetTest, MembersAreReplacedTogetherOrNotAtAll)
{
    ASSERT_TRUE(Save(kOld));
    EXPECT_EQ(Files(m_dir), kOld);

    {
        kvfs::FileSet set(Journal(), Members());
        ASSERT_TRUE(set.Open());
        kvfs::AtomicFile file(Path("north.map"));
        file.Write("never committed");
        ASSERT_TRUE(set.Take(file));
        kvfs::AtomicFile stranger(Path("south.map"));
        EXPECT_FALSE(set.Take(stranger));
        EXPECT_NE(set.Error().find("south.map is none of the files saved together"), std::string::npos);
    }
    EXPECT_EQ(Files(m_dir), kOld);

    // a folder in the way of a member: nothing is replaced
    fs::remove(Path("north.off"));
    fs::create_directory(Path("north.off"));
    std::string error;
    EXPECT_FALSE(Save(kNew, &error));
    EXPECT_EQ(error, Path("north.off") + " is a folder");
    fs::remove(Path("north.off"));
    Write("north.off", "old offsets");
    EXPECT_EQ(Files(m_dir), kOld);

    ASSERT_TRUE(Save(kNew, &error)) << error;
    EXPECT_EQ(Files(m_dir), kNew);
}

// A process killed at each step of a commit, and while it writes: the next
// recovery finds the old set or the new one, never a mixture, and nothing
// of the killed save is left beside it.
TEST_F(FileSetTest, AKillAtAnyStepLeavesOneWholeSet)
{
    for (int step = 0; step <= 7; ++step) {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(Save(kOld));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static int stopAt;
            stopAt = step;
            kvfs::FileSet::SetStepHook([](int at) {
                if (at == stopAt)
                    ::raise(SIGKILL);
            });
            Save(kNew);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::string error, finished;
        EXPECT_TRUE(kvfs::FileSet::Recover(Journal(), Members(), &error, &finished)) << error;
        const std::map<std::string, std::string> files = Files(m_dir);
        // the journal written (step 1) makes the save
        EXPECT_EQ(files, step >= 1 ? kNew : kOld) << "killed at step " << step;
        EXPECT_EQ(!finished.empty(), killed && step >= 1 && step < 6) << finished;
        // the hook's last step is after the journal is gone: a kill there is a finished save
        if (step == 7) {
            EXPECT_FALSE(killed);
        }
    }
}

// Leftovers of killed saves of earlier versions and of this one are
// removed by the next recovery; a temporary still being written (locked)
// and names that only look alike stay.
TEST_F(FileSetTest, RecoveryRemovesWhatKilledSavesLeft)
{
    ASSERT_TRUE(Save(kOld));
    const std::vector<std::string> left = {"north.map.tmpAb12Cd", "north.mpi.tmp000000", "north.map.kept4242-0~",
                                           "north.off.kept17-3~", "north.set.tmpZZZZZZ"};
    const std::vector<std::string> others = {"north.map.tmpAb12C", "north.map.kept-0~", "north.mapx.tmpAb12Cd",
                                             "south.map.tmpAb12Cd", "north.map.kept12-~"};
    for (const std::string& name : left)
        Write(name, "left");
    for (const std::string& name : others)
        Write(name, "other");
    kvfs::AtomicFile writing(Path("north.off"));
    ASSERT_TRUE(writing.IsOpen());
    EXPECT_TRUE(kvfs::FileSet::Recover(Journal(), Members(), nullptr));
    std::map<std::string, std::string> expected = kOld;
    for (const std::string& name : others)
        expected[name] = "other";
    std::map<std::string, std::string> files = Files(m_dir);
    EXPECT_EQ(files.size(), expected.size() + 1) << "the temporary being written";
    for (const auto& [name, bytes] : expected)
        EXPECT_EQ(files[name], bytes) << name;
    ASSERT_TRUE(writing.Commit());
    EXPECT_EQ(Files(m_dir).at("north.off"), "");
}

// Members that are symbolic links are written, and removed, where they
// point; the links stay.
TEST_F(FileSetTest, LinkedMembersAreWrittenWhereTheyPoint)
{
    const fs::path real = m_dir / "real";
    fs::create_directories(real);
    for (const auto& [name, bytes] : kOld) {
        std::ofstream(real / name, std::ios::binary) << bytes;
        fs::create_symlink(fs::path("real") / name, Path(name));
    }
    std::string error;
    ASSERT_TRUE(Save(kNew, &error)) << error;
    EXPECT_EQ(Files(real), kNew);
    for (const auto& [name, bytes] : kOld)
        EXPECT_TRUE(fs::is_symlink(Path(name))) << name;

    // a link to a folder that is not there: the save says where it leads
    fs::remove(Path("north.map"));
    fs::create_symlink(m_dir / "gone" / "north.map", Path("north.map"));
    kvfs::AtomicFile file(Path("north.map"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(file.Error().find("(" + Path("north.map") + " is a link to " + (m_dir / "gone" / "north.map").string() +
                                ")"),
              std::string::npos)
        << file.Error();
    fs::remove(Path("north.map"));
    fs::create_symlink("north.map", Path("north.map"));
    EXPECT_TRUE(kvfs::LinkTarget(Path("north.map"), &error).empty());
    EXPECT_EQ(error, Path("north.map") + " is a link that leads to itself");
}

// A stopped save whose member cannot be replaced any more (a folder put in
// its way): the recovery says which member is of which save and leaves the
// journal for a later try, which finishes it once the way is clear.
TEST_F(FileSetTest, AStoppedSaveThatCannotBeFinishedIsSaidMemberByMember)
{
    ASSERT_TRUE(Save(kOld));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // stopped after the settings were replaced
        kvfs::FileSet::SetStepHook([](int at) {
            if (at == 2)
                ::raise(SIGKILL);
        });
        Save(kNew);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    fs::remove(Path("north.map"));
    fs::create_directory(Path("north.map"));
    std::string error;
    EXPECT_FALSE(kvfs::FileSet::Recover(Journal(), Members(), &error));
    EXPECT_NE(error.find("stopped half way and cannot be finished (" + Path("north.map") + ": "), std::string::npos)
        << error;
    EXPECT_NE(error.find("): " + Path("north.mpi") + " is of that save, " + Path("north.off") +
                         " was removed by it, " + Path("north.map") + " is of the save before it"),
              std::string::npos)
        << error;
    EXPECT_TRUE(fs::exists(Journal()));

    fs::remove(Path("north.map"));
    std::string finished;
    EXPECT_TRUE(kvfs::FileSet::Recover(Journal(), Members(), &error, &finished));
    EXPECT_NE(finished.find("that stopped half way was finished"), std::string::npos) << finished;
    EXPECT_EQ(Files(m_dir), kNew);
}
