// Files saved as one set: replaced together, left as they were by a save
// that fails or is not committed, whole after a kill at every step of a
// commit, also in a folder moved since, links written where they point, the
// leftovers of killed saves removed, a stopped save that cannot be finished
// said member by member, a file that is no journal left alone, damaged
// members kept, folders removed with the commit, two processes'
// commits one after the other, and the holder of the folder told while
// other locks come and go.
#include "kvfs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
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
        // a kill before the journal left temporaries: their removal is said
        if (killed && step == 0)
            EXPECT_EQ(finished.find("a save that stopped before its files were put in place left "), 0u) << finished;
        else
            EXPECT_EQ(!finished.empty(), killed && step >= 1 && step < 6) << finished;
        // a kill once every member was replaced or removed (step 4 on) left
        // the journal of a finished save, which is said as such
        if (killed && step >= 1 && step < 6) {
            EXPECT_NE(finished.find(step < 4 ? "that stopped half way was finished"
                                             : "had put its files in place but left its journal, which was removed"),
                      std::string::npos)
                << "killed at step " << step << ": " << finished;
        }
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
    std::string finished;
    EXPECT_TRUE(kvfs::FileSet::Recover(Journal(), Members(), nullptr, &finished));
    // the recovery says what it removed, each file by its path
    EXPECT_EQ(finished.find("a save that stopped before its files were put in place left "), 0u) << finished;
    EXPECT_NE(finished.find(", which were removed"), std::string::npos) << finished;
    const auto said = [&finished](const std::string& path) {
        return finished.find(path + ",") != std::string::npos || finished.find(path + " and") != std::string::npos;
    };
    for (const std::string& name : left)
        EXPECT_TRUE(said(Path(name))) << name << ": " << finished;
    for (const std::string& name : others)
        EXPECT_FALSE(said(Path(name))) << name << ": " << finished;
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

namespace {

// A child that saves kNew and kills itself at `step` of the commit.
void SaveKilledAt(const std::function<bool()>& save, int step)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static int stopAt;
        stopAt = step;
        kvfs::FileSet::SetStepHook([](int at) {
            if (at == stopAt)
                ::raise(SIGKILL);
        });
        save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace

// A save stopped after its journal, then the folder moved (renamed, or
// copied elsewhere, with its times or without): the open there finishes
// the new set.  A
// new file lost since (the old one put back) is never said to be finished:
// the member is named as of the save before.  A journal of the first
// version, with its absolute paths, is finished where the folder is now.
TEST_F(FileSetTest, AStoppedSaveIsFinishedWhereItsFolderIsNow)
{
    struct Case
    {
        const char* what;
        int step;
        std::function<void(const fs::path& from, const fs::path& to)> move;
        bool finished;
    };
    const std::vector<Case> cases = {
        {"renamed before any member", 1, [](const fs::path& a, const fs::path& b) { fs::rename(a, b); }, true},
        {"renamed after the settings", 2, [](const fs::path& a, const fs::path& b) { fs::rename(a, b); }, true},
        {"copied with its times", 3,
         [](const fs::path& a, const fs::path& b) {
             fs::create_directories(b);
             for (const auto& entry : fs::directory_iterator(a)) {
                 fs::copy_file(entry.path(), b / entry.path().filename());
                 fs::last_write_time(b / entry.path().filename(), fs::last_write_time(entry.path()));
             }
             fs::remove_all(a);
         },
         true},
        {"copied without its times", 3,
         [](const fs::path& a, const fs::path& b) {
             fs::create_directories(b);
             for (const auto& entry : fs::directory_iterator(a)) {
                 fs::copy_file(entry.path(), b / entry.path().filename());
                 const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
                 fs::last_write_time(b / entry.path().filename(), later);
             }
             fs::remove_all(a);
         },
         true},
        {"renamed, the old settings put back", 2,
         [](const fs::path& a, const fs::path& b) {
             fs::rename(a, b);
             std::ofstream(b / "north.mpi", std::ios::binary) << "old settings";
         },
         false},
    };
    const fs::path moved = m_dir.string() + "_moved";
    for (const Case& c : cases) {
        fs::remove_all(moved);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(Save(kOld));
        SaveKilledAt([&] { return Save(kNew); }, c.step);
        c.move(m_dir, moved);
        std::string error, finished;
        const std::vector<std::string> members = {(moved / "north.mpi").string(), (moved / "north.map").string(),
                                                  (moved / "north.off").string()};
        const bool whole = kvfs::FileSet::Recover((moved / "north.set").string(), members, &error, &finished);
        EXPECT_EQ(whole, c.finished) << c.what << ": " << error;
        if (c.finished) {
            EXPECT_EQ(Files(moved), kNew) << c.what;
            EXPECT_NE(finished.find("that stopped half way was finished"), std::string::npos) << c.what;
        } else {
            EXPECT_TRUE(finished.empty()) << c.what << ": " << finished;
            EXPECT_NE(error.find("north.mpi: the new file the save wrote for it is gone"), std::string::npos) << error;
            EXPECT_NE(error.find((moved / "north.mpi").string() + " is of the save before it"), std::string::npos)
                << error;
        }
    }

    // the first version's journal, beside the members under the map's stem
    fs::remove_all(moved);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    ASSERT_TRUE(Save(kOld));
    Write("north.mpi.tmpAbCdEf", "new settings");
    Write("north.map.tmpAbCdEf", "new drawing");
    Write("north.old", std::string("TAMBRIN FILE SET 1\nput\n") + Path("north.mpi.tmpAbCdEf") + "\n" +
                           Path("north.mpi") + "\nput\n" + Path("north.map.tmpAbCdEf") + "\n" + Path("north.map") +
                           "\nremove\n" + Path("north.off") + "\nend\n");
    fs::rename(m_dir, moved);
    kvfs::FileSet::Names names;
    names.journal = (moved / "north.set").string();
    names.members = {(moved / "north.mpi").string(), (moved / "north.map").string(), (moved / "north.off").string()};
    names.earlierJournal = (moved / "north.old").string();
    kvfs::FileSet set(names);
    std::string error, finished;
    EXPECT_TRUE(set.Recover(&error, &finished)) << error;
    EXPECT_EQ(Files(moved), kNew);
    fs::remove_all(moved);
}

// A file of the journal's name that is no journal is never written over or
// removed: the recovery says so and leaves it, a save fails and says so.  A
// file of the earlier journal's name that is none (the lease-map window's
// settings of a user named like the map) is left alone without a word.
TEST_F(FileSetTest, AFileThatIsNoJournalIsLeftAlone)
{
    ASSERT_TRUE(Save(kOld));
    const std::string settings = "[Lease Map]\nCOLOR=12\n";
    Write("north.set", settings);
    Write("north.old", settings);
    kvfs::FileSet::Names names;
    names.journal = Journal();
    names.members = Members();
    names.earlierJournal = Path("north.old");
    {
        kvfs::FileSet set(names);
        std::string error, finished;
        EXPECT_TRUE(set.Recover(&error, &finished)) << error;
        EXPECT_EQ(finished, "the file " + Journal() +
                                " has the name of its saves' journal but is no journal: it is left as it is");
    }
    std::string error;
    EXPECT_FALSE(Save(kNew, &error));
    EXPECT_EQ(error, "the file " + Journal() +
                         " has the name of the save's journal but is no journal: it is left as it is, and nothing "
                         "was saved");
    std::map<std::string, std::string> expected = kOld;
    expected["north.set"] = expected["north.old"] = settings;
    EXPECT_EQ(Files(m_dir), expected);

    fs::remove(Journal());
    {
        kvfs::FileSet set(names);
        ASSERT_TRUE(set.Open());
        kvfs::AtomicFile file(Path("north.map"));
        ASSERT_TRUE(file.Write("new drawing") && set.Take(file));
        ASSERT_TRUE(set.Commit()) << set.Error();
    }
    EXPECT_EQ(Files(m_dir).at("north.old"), settings);
}

// A journal its writer was killed in before it had written its first line
// (empty, or cut in it) is a save stopped before any file was replaced: the
// recovery removes it without a word and the next save goes on.  A file with
// more than that is no journal and stays.
TEST_F(FileSetTest, AJournalCutInItsFirstLineIsAStoppedSave)
{
    const struct
    {
        std::string bytes;
        bool journal;
    } cases[] = {{"", true}, {"TAMBRIN FI", true}, {"TAMBRIN FILE SET 2", true}, {"TAMBRIN FILE SET 1", true},
                 {"TAMBRIN FILE SET 3", false}, {"TAMBRIN FILE SET 2x", false}, {"[Lease Map]", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.bytes + "\"");
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(Save(kOld));
        Write("north.set", c.bytes);
        kvfs::FileSet set(Journal(), Members());
        std::string error, finished;
        EXPECT_TRUE(set.Recover(&error, &finished)) << error;
        std::map<std::string, std::string> expected = kOld;
        if (!c.journal)
            expected["north.set"] = c.bytes;
        EXPECT_EQ(Files(m_dir), expected);
        EXPECT_EQ(finished.empty(), c.journal) << finished;
        EXPECT_EQ(Save(kNew), c.journal);
    }
}

// A member the program could not read is kept as "<name>.damaged" when a
// commit replaces or removes it, and the set says so; one changed since is
// not (it is no longer the file that was said), and a second damaged one
// takes the next free name.  A save that stops before its journal leaves
// the kept name, which the next save takes again.
TEST_F(FileSetTest, DamagedMembersAreKeptBesideThem)
{
    const auto save = [&](const std::map<std::string, std::string>& contents, const std::string& damaged,
                          const std::string& stamp) {
        kvfs::FileSet set(Journal(), Members());
        EXPECT_TRUE(set.Open());
        set.KeepDamaged(Path(damaged), stamp);
        for (const auto& [name, bytes] : contents) {
            kvfs::AtomicFile file(Path(name));
            EXPECT_TRUE(file.Write(bytes) && set.Take(file));
        }
        EXPECT_TRUE(set.Commit()) << set.Error();
        return set.KeptDamaged();
    };
    ASSERT_TRUE(Save(kOld));
    Write("north.off", "damaged offsets");
    using Kept = std::vector<std::pair<std::string, std::string>>;
    // removed by a save without offsets, then replaced
    EXPECT_EQ(save(kNew, "north.off", kvfs::StampOf(Path("north.off"))),
              (Kept{{Path("north.off"), Path("north.off.damaged")}}));
    EXPECT_EQ(Files(m_dir).at("north.off.damaged"), "damaged offsets");
    EXPECT_FALSE(fs::exists(Path("north.off")));
    Write("north.mpi", "damaged again");
    const std::string stamp = kvfs::StampOf(Path("north.mpi"));
    EXPECT_EQ(save(kOld, "north.mpi", stamp), (Kept{{Path("north.mpi"), Path("north.mpi.damaged")}}));
    Write("north.mpi", "damaged a third time");
    EXPECT_EQ(save(kNew, "north.mpi", kvfs::StampOf(Path("north.mpi"))),
              (Kept{{Path("north.mpi"), Path("north.mpi.damaged-2")}}));
    EXPECT_EQ(Files(m_dir).at("north.mpi.damaged"), "damaged again");
    EXPECT_EQ(Files(m_dir).at("north.mpi.damaged-2"), "damaged a third time");
    // changed since it was said
    Write("north.map", "damaged drawing");
    const std::string said = kvfs::StampOf(Path("north.map"));
    Write("north.map", "mended drawing, longer");
    EXPECT_TRUE(save(kOld, "north.map", said).empty());
    EXPECT_FALSE(fs::exists(Path("north.map.damaged")));

    // stopped before the journal: the file stays, and its kept name is taken again
    Write("north.off", "damaged offsets 2");
    const std::string off = kvfs::StampOf(Path("north.off"));
    SaveKilledAt(
        [&] {
            kvfs::FileSet set(Journal(), Members());
            set.Open();
            set.KeepDamaged(Path("north.off"), off);
            return set.Commit();
        },
        1);
    EXPECT_EQ(Files(m_dir).at("north.off"), "damaged offsets 2");
    EXPECT_EQ(Files(m_dir).at("north.off.damaged-2"), "damaged offsets 2");
    fs::remove(Journal());
    EXPECT_EQ(save(kNew, "north.off", off), (Kept{{Path("north.off"), Path("north.off.damaged-2")}}));
    EXPECT_FALSE(fs::exists(Path("north.off.damaged-3")));
}

// A folder the commit removes (the older form of a member) goes only with
// the commit: not when the save fails before it, and after a kill past the
// journal the recovery removes it.
TEST_F(FileSetTest, AFolderGoesWithTheCommit)
{
    const fs::path folder = m_dir / "north$";
    kvfs::FileSet::Names names;
    names.journal = Journal();
    names.members = Members();
    names.folders = {folder.string()};
    const auto save = [&](bool fail) {
        kvfs::FileSet set(names);
        if (!set.Open())
            return false;
        set.RemoveFolder(folder.string());
        kvfs::AtomicFile file(Path(fail ? "south.map" : "north.map"));
        if (!file.Write("new drawing") || !set.Take(file))
            return false;
        return set.Commit();
    };
    for (int step = -1; step <= 2; ++step) {
        fs::remove_all(m_dir);
        fs::create_directories(folder / "layers");
        std::ofstream(folder / "north.bnd") << "bounds";
        std::ofstream(folder / "layers" / "wells.set") << "settings";
        ASSERT_TRUE(Save(kOld));
        if (step < 0) {
            EXPECT_FALSE(save(true));
            EXPECT_TRUE(fs::exists(folder / "north.bnd"));
            EXPECT_TRUE(save(false));
        } else {
            SaveKilledAt([&] { return save(false); }, step);
            kvfs::FileSet set(names);
            std::string error;
            EXPECT_TRUE(set.Recover(&error)) << error;
        }
        EXPECT_EQ(fs::exists(folder), step == 0) << "step " << step;
    }
}

// Two processes commit one set at once: the second waits while the first
// is inside its commit, and is told who holds the folder; then both saves
// are made, one after the other, and the set is the second's, whole.
// Without the folder's lock the second finishes the first's save under it,
// and the first fails.  A wait that its handler cancels saves nothing.
TEST_F(FileSetTest, TwoProcessesCommitOneSetOneAfterTheOther)
{
    ASSERT_TRUE(Save(kOld));
    int hold[2], said[2];
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // stops inside its commit, after the settings were replaced
        static int in;
        in = hold[0];
        kvfs::FileSet::SetStepHook([](int at) {
            char go = 0;
            if (at == 2 && ::read(in, &go, 1) != 1)
                ::_exit(3);
        });
        ::_exit(Save({{"north.mpi", "first settings"}, {"north.map", "first drawing"}}) ? 0 : 1);
    }
    // the first is inside its commit once its settings are new
    for (int i = 0; i < 2000 && Files(m_dir)["north.mpi"] != "first settings"; ++i)
        ::usleep(5000);
    ASSERT_EQ(Files(m_dir)["north.mpi"], "first settings");
    ASSERT_EQ(::pipe(said), 0);
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        kvfs::FileSet set(Journal(), Members());
        static int out;
        out = said[1];
        set.SetWaitHandler([](const kvfs::FileSet::Wait& wait) {
            static bool told = false;
            if (!told) {
                const std::string text = wait.holder + "\n";
                told = ::write(out, text.data(), text.size()) > 0;
            }
            return true;
        });
        kvfs::AtomicFile settings(Path("north.mpi")), drawing(Path("north.map"));
        const bool saved = set.Open() && settings.Write("second settings") && set.Take(settings) &&
                           drawing.Write("second drawing") && set.Take(drawing) && set.Commit();
        ::_exit(saved ? 0 : 1);
    }
    ::close(said[1]);
    std::string holder;
    char c = 0;
    while (::read(said[0], &c, 1) == 1 && c != '\n')
        holder += c;
    EXPECT_NE(holder.find("(process " + std::to_string(first) + ")"), std::string::npos)
        << "the second did not wait for the first: " << holder;
    ASSERT_EQ(::write(hold[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first save failed";
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second save failed";
    EXPECT_EQ(Files(m_dir), (std::map<std::string, std::string>{{"north.mpi", "second settings"},
                                                                {"north.map", "second drawing"}}));
    for (int end : {hold[0], hold[1], said[0]})
        ::close(end);

    // cancelled while another holds the folder
    const int lock = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const pid_t third = ::fork();
    ASSERT_GE(third, 0);
    if (third == 0) {
        kvfs::FileSet set(Journal(), Members());
        set.SetWaitHandler([](const kvfs::FileSet::Wait& wait) { return wait.seconds < 0.2; });
        const bool opened = set.Open();
        ::_exit(!opened && set.Error() == "the wait for the folder " + m_dir.string() + " was cancelled" ? 0 : 1);
    }
    ASSERT_EQ(::waitpid(third, &status, 0), third);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(lock);
}

// The holder of the folder is told at every look of a wait, also while
// other processes take and drop many locks (the system's list of locks then
// moves under its reader).
TEST_F(FileSetTest, TheHolderIsToldWhileOtherLocksComeAndGo)
{
    const int held = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const fs::path others = m_dir / "others";
    fs::create_directories(others);
    std::vector<pid_t> traffic;
    for (int t = 0; t < 8; ++t) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int fds[40];
            for (int k = 0; k < 40; ++k) {
                const fs::path file = others / (std::to_string(t) + "_" + std::to_string(k));
                fds[k] = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            }
            struct flock range = {};
            range.l_whence = SEEK_SET;
            // until the test ends it, or a minute at most
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                 std::chrono::steady_clock::now() < end;) {
                for (const short type : {short(F_WRLCK), short(F_UNLCK)}) {
                    range.l_type = type;
                    for (int fd : fds)
                        ::fcntl(fd, F_SETLK, &range);
                }
            }
            ::_exit(0);
        }
        traffic.push_back(pid);
    }
    std::vector<std::string> told;
    kvfs::FileSet set(Journal(), Members());
    set.SetWaitHandler([&told](const kvfs::FileSet::Wait& wait) {
        told.push_back(wait.holder);
        return told.size() < 30;
    });
    EXPECT_FALSE(set.Open());
    for (pid_t pid : traffic) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(held);
    const std::string self = "(process " + std::to_string(::getpid()) + ", another window of this process)";
    ASSERT_EQ(told.size(), 30u);
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_NE(told[i].find(self), std::string::npos) << "look " << i << ": " << told[i];
}
