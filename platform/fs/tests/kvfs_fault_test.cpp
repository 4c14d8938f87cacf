// The test's switch over the layer's calls: the nth call of a kind fails
// with the cause chosen and the report names its file; every call of the
// layer's own writers failed in turn leaves the files whole, as they were
// or as written, with the file and the cause said.
#include "kvfs.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using kvfs::fault::Call;
using kvfs::fault::Domain;

namespace {

class FaultSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kvfs_fault_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        kvfs::fault::Off();
        fs::remove_all(m_dir);
    }

    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            std::string bytes;
            kvfs::ReadFile(entry.path().string(), bytes);
            files[entry.path().filename().string()] = bytes;
        }
        return files;
    }

    fs::path m_dir;
};

const int kCauses[] = {ENOSPC, EACCES, EROFS, EIO};

// Runs `step` once counting, then once for every call it made of each
// kind, that call failed with the causes in turn; `judge` is given what the
// step said and the call failed (none when the step did not reach it).
// `prepare` runs before each, with the switch off.  Each kind of `makes`
// is to be counted, and each kind counted met by its failed calls.
void EveryCallInTurn(const std::function<void()>& prepare, const std::function<std::string()>& step,
                     const std::function<void(const std::string&, const kvfs::fault::Failure*)>& judge,
                     const std::vector<Call>& makes)
{
    prepare();
    kvfs::fault::Count();
    step();
    long counts[kvfs::fault::kCalls];
    for (int c = 0; c < kvfs::fault::kCalls; ++c)
        counts[c] = kvfs::fault::Calls(Domain::Files, static_cast<Call>(c));
    kvfs::fault::Off();
    for (Call call : makes)
        EXPECT_GT(counts[static_cast<int>(call)], 0) << "the step makes a " << kvfs::fault::CallName(call)
                                                     << ", and the switch counted none";
    for (int c = 0; c < kvfs::fault::kCalls; ++c) {
        long met = 0;
        for (long n = 1; n <= counts[c]; ++n) {
            const int cause = kCauses[n % 4];
            prepare();
            kvfs::fault::Fail(Domain::Files, static_cast<Call>(c), n, cause);
            const std::string said = step();
            kvfs::fault::Off();
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            SCOPED_TRACE(std::string(kvfs::fault::CallName(static_cast<Call>(c))) + " " + std::to_string(n) + " " +
                         kvfs::fault::ErrorName(cause));
            met += failed && failed->call == static_cast<Call>(c);
            judge(said, failed ? &*failed : nullptr);
        }
        EXPECT_TRUE(counts[c] == 0 || met > 0) << counts[c] << " calls of " << kvfs::fault::CallName(static_cast<Call>(c))
                                               << " counted, and none of them failed";
    }
}

} // namespace

TEST_F(FaultSwitch, TheNthCallOfAKindFailsWithItsCauseAndTheOthersRun)
{
    const std::string file = (m_dir / "a.txt").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, "first"));
    kvfs::fault::Fail(Domain::Files, Call::Open, 2, EACCES);
    std::string bytes;
    int error = 0;
    EXPECT_TRUE(kvfs::ReadFile(file, bytes, &error));
    EXPECT_FALSE(kvfs::ReadFile(file, bytes, &error));
    EXPECT_EQ(error, EACCES);
    EXPECT_TRUE(kvfs::ReadFile(file, bytes, &error));
    EXPECT_EQ(bytes, "first");
    const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, file);
    EXPECT_EQ(failed->nth, 2);
    EXPECT_EQ(kvfs::fault::Calls(Domain::Files, Call::Open), 3);
    EXPECT_EQ(kvfs::fault::Calls(Domain::Files, Call::Read), 4);
    EXPECT_EQ(kvfs::fault::FormatFailure(*failed), "failed files.open 2 EACCES " + file + "\n");

    // a stream's reads and writes are the layer's too, with its file named
    kvfs::fault::Fail(Domain::Files, Call::Write, 1, ENOSPC);
    FILE* out = kvfs::OpenFile((m_dir / "b.txt").string(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_GE(kvfs::FdOf(out), 0);
    std::fputs("some bytes", out);
    EXPECT_NE(std::fflush(out), 0);
    EXPECT_EQ(errno, ENOSPC);
    std::fclose(out);
    ASSERT_TRUE(kvfs::fault::Failed());
    EXPECT_EQ(kvfs::fault::Failed()->path, (m_dir / "b.txt").string());

    // off: nothing more is counted
    kvfs::fault::Off();
    const long opened = kvfs::fault::Calls(Domain::Files, Call::Open);
    EXPECT_TRUE(kvfs::ReadFile(file, bytes));
    EXPECT_EQ(kvfs::fault::Calls(Domain::Files, Call::Open), opened);
}

TEST_F(FaultSwitch, SpecsReadAsTheEnvironmentGivesThem)
{
    struct Case
    {
        const char* spec;
        bool reads;
        Domain domain;
        Call call;
        long nth;
        int error;
    };
    const Case cases[] = {
        {"files.write:17:ENOSPC", true, Domain::Files, Call::Write, 17, ENOSPC},
        {"database.lock:1:EIO", true, Domain::Database, Call::Lock, 1, EIO},
        {"files.mkdir:3:EROFS", true, Domain::Files, Call::MakeFolder, 3, EROFS},
        {"files.sync:2:5", true, Domain::Files, Call::Sync, 2, 5},
        {"files.write:0:ENOSPC", false, {}, {}, 0, 0},
        {"files.write:x:ENOSPC", false, {}, {}, 0, 0},
        {"disk.write:1:ENOSPC", false, {}, {}, 0, 0},
        {"files.erase:1:ENOSPC", false, {}, {}, 0, 0},
        {"files.write:1:ENOWHERE", false, {}, {}, 0, 0},
        {"files.write:1", false, {}, {}, 0, 0},
        {"count", false, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Domain domain{};
        Call call{};
        long nth = 0;
        int error = 0;
        const bool reads = kvfs::fault::ParseSpec(c.spec, domain, call, nth, error);
        EXPECT_EQ(reads, c.reads) << c.spec;
        if (reads && c.reads) {
            EXPECT_EQ(domain, c.domain) << c.spec;
            EXPECT_EQ(call, c.call) << c.spec;
            EXPECT_EQ(nth, c.nth) << c.spec;
            EXPECT_EQ(error, c.error) << c.spec;
        }
    }
}

// A file written through a temporary, and a set of two replaced together:
// each call failed in turn leaves the old files or the new ones (a set
// whole), no temporary, and a refusal that names the file and the cause.
TEST_F(FaultSwitch, EveryCallOfTheWritersFailedInTurnLeavesWholeFiles)
{
    const std::string one = (m_dir / "one.txt").string(), two = (m_dir / "two.txt").string();
    const std::string journal = (m_dir / "pair.journal").string();
    const auto write = [&](const std::string& a, const std::string& b) {
        kvfs::fault::Off();
        ASSERT_TRUE(kvfs::WriteFileAtomic(one, a));
        ASSERT_TRUE(kvfs::WriteFileAtomic(two, b));
    };
    const std::map<std::string, std::string> before = {{"one.txt", "old one"}, {"two.txt", "old two"}};
    const std::map<std::string, std::string> after = {{"one.txt", "new one"}, {"two.txt", "new two"}};
    const auto names = [](const std::string& said, const kvfs::fault::Failure& failed) {
        const std::string file = failed.path.substr(0, failed.path.find(".tmp"));
        const std::string folder = fs::path(file).parent_path().string();
        return said.find(std::strerror(failed.error)) != std::string::npos &&
               (said.find(file) != std::string::npos || said.find(folder) != std::string::npos);
    };

    const auto prepare = [&] { write("old one", "old two"); };

    // one file
    EveryCallInTurn(
        prepare,
        [&] {
            std::string error;
            return kvfs::WriteFileAtomic(one, "new one", &error) ? std::string() : "cannot write " + one + ": " + error;
        },
        [&](const std::string& said, const kvfs::fault::Failure* failed) {
            std::string bytes;
            ASSERT_TRUE(kvfs::ReadFile(one, bytes));
            const std::map<std::string, std::string> now = Files();
            EXPECT_TRUE(now.size() == 2) << "a temporary was left";
            EXPECT_TRUE(bytes == "old one" || bytes == "new one") << bytes;
            if (said.empty()) {
                EXPECT_EQ(bytes, "new one");
            }
            ASSERT_NE(failed, nullptr);
            if (!said.empty()) {
                EXPECT_TRUE(names(said, *failed)) << said;
            }
        },
        {Call::Open, Call::Write, Call::Sync, Call::Rename});

    // two files replaced together; and one replaced, one nobody wrote
    // removed and a folder removed with them (a journal that stays, its
    // removal refused, is said)
    const std::string three = (m_dir / "three.txt").string(), folder = (m_dir / "old$").string();
    struct Set
    {
        const char* what;
        bool removes;
        std::map<std::string, std::string> before, after;
    };
    const Set sets[] = {
        {"two replaced", false, before, after},
        {"one replaced, one and a folder removed", true,
         {{"one.txt", "old one"}, {"three.txt", "old three"}, {"old$", ""}},
         {{"one.txt", "new one"}}},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.what);
        const std::vector<std::string> members = {one, set.removes ? three : two};
        EveryCallInTurn(
            [&] {
                kvfs::fault::Off();
                fs::remove_all(m_dir);
                fs::create_directories(m_dir);
                ASSERT_TRUE(kvfs::WriteFileAtomic(one, "old one"));
                ASSERT_TRUE(kvfs::WriteFileAtomic(set.removes ? three : two, set.removes ? "old three" : "old two"));
                if (set.removes) {
                    fs::create_directories(fs::path(folder) / "inner");
                    ASSERT_TRUE(kvfs::WriteFileAtomic(folder + "/inner/old.txt", "old"));
                }
            },
            [&] {
                kvfs::FileSet files(journal, members);
                kvfs::AtomicFile a(one);
                std::optional<kvfs::AtomicFile> b;
                if (set.removes)
                    files.RemoveFolder(folder);
                else
                    b.emplace(two);
                const bool made = files.Open() && a.Write("new one") && files.Take(a) &&
                                  (!b || (b->Write("new two") && files.Take(*b))) && files.Commit();
                const std::string error = files.Error().empty() ? a.Error() + (b ? b->Error() : std::string())
                                                                : files.Error();
                return made ? files.JournalLeft() : "cannot save " + one + ": " + error;
            },
            [&](const std::string& said, const kvfs::fault::Failure* failed) {
                // a save stopped after its journal is finished by the next look
                std::string recovered;
                kvfs::FileSet files(journal, members);
                if (set.removes)
                    files.RemoveFolder(folder);
                files.Recover(&recovered);
                const std::map<std::string, std::string> now = Files();
                EXPECT_TRUE(now == set.before || now == set.after) << "the set is not whole";
                if (said.empty()) {
                    EXPECT_EQ(now, set.after);
                }
                ASSERT_NE(failed, nullptr);
                if (!said.empty()) {
                    EXPECT_TRUE(names(said, *failed)) << said;
                }
            },
            {Call::Open, Call::Write, Call::Sync, Call::Rename, Call::Remove});
    }
}

// A journal the system refuses to remove once the members are replaced:
// the save is made and says which journal stayed and why; the journal is
// emptied, so that a member changed since is not taken for a stopped
// save's by the next recovery, which removes it.  A stopped save's journal
// that cannot be removed fails the next save with its cause before
// anything is replaced.
TEST_F(FaultSwitch, AJournalThatCannotBeRemovedIsSaidAndMisleadsNoRecovery)
{
    const std::string one = (m_dir / "one.txt").string(), two = (m_dir / "two.txt").string();
    const std::string journal = (m_dir / "pair.journal").string();
    const auto prepare = [&] {
        kvfs::fault::Off();
        ASSERT_TRUE(kvfs::WriteFileAtomic(one, "old one"));
        ASSERT_TRUE(kvfs::WriteFileAtomic(two, "old two"));
    };
    // a save whose `nth` removal (counted from the commit on) fails
    const auto save = [&](kvfs::FileSet& set, long nth, int cause) {
        kvfs::AtomicFile a(one), b(two);
        EXPECT_TRUE(set.Open() && a.Write("new one") && b.Write("new two") && set.Take(a) && set.Take(b));
        if (nth > 0)
            kvfs::fault::Fail(Domain::Files, Call::Remove, nth, cause);
        else
            kvfs::fault::Count();
        const bool made = set.Commit();
        kvfs::fault::Off();
        return made;
    };
    long removals = 0;
    {
        prepare();
        kvfs::FileSet set(journal, {one, two});
        ASSERT_TRUE(save(set, 0, 0));
        removals = kvfs::fault::Calls(Domain::Files, Call::Remove);
        ASSERT_GT(removals, 0);
    }
    for (int cause : {EACCES, EROFS}) {
        SCOPED_TRACE(std::strerror(cause));
        prepare();
        kvfs::FileSet set(journal, {one, two});
        EXPECT_TRUE(save(set, removals, cause)) << set.Error();
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        ASSERT_TRUE(failed);
        ASSERT_EQ(failed->path, journal) << "the last removal of the commit is not its journal's";
        EXPECT_FALSE(set.Partly());
        EXPECT_NE(set.JournalLeft().find("its journal " + journal + " could not be removed (" + std::strerror(cause) +
                                         "); it was emptied"),
                  std::string::npos)
            << set.JournalLeft();
        std::map<std::string, std::string> files = {
            {"one.txt", "new one"}, {"two.txt", "new two"}, {"pair.journal", ""}};
        EXPECT_EQ(Files(), files);
        // the user puts a file of the set back by hand
        ASSERT_TRUE(kvfs::WriteFileAtomic(one, "by hand"));
        std::string error, finished;
        EXPECT_TRUE(kvfs::FileSet::Recover(journal, {one, two}, &error, &finished)) << error;
        EXPECT_EQ(finished, "");
        files = {{"one.txt", "by hand"}, {"two.txt", "new two"}};
        EXPECT_EQ(Files(), files);
    }

    // a journal that no recovery can finish, in the way of the next save
    prepare();
    ASSERT_TRUE(kvfs::WriteFileAtomic(journal, "TAMBRIN FILE SET 2\nbogus\nend\n"));
    {
        kvfs::FileSet set(journal, {one, two});
        EXPECT_FALSE(save(set, 1, EACCES));
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        ASSERT_TRUE(failed);
        ASSERT_EQ(failed->path, journal);
        EXPECT_FALSE(set.Partly());
        EXPECT_EQ(set.Error(), "the journal " + journal + " of a save before cannot be removed: " +
                                   std::strerror(EACCES));
    }
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"one.txt", "old one"},
                                                            {"two.txt", "old two"},
                                                            {"pair.journal", "TAMBRIN FILE SET 2\nbogus\nend\n"}}));
}

// Every system call of the layer is counted as its kind, and its first call
// failed is refused with the cause given and named as that kind: a call
// the switch does not see fails here by its name.
TEST_F(FaultSwitch, EveryCallOfTheLayerIsCountedAndFailedAsItsKind)
{
    const std::string file = (m_dir / "f.txt").string(), folder = (m_dir / "d").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, "bytes"));
    ASSERT_EQ(kvfs::MakeFolder(folder), 0);
    const int fd = kvfs::OpenFd(file, O_RDWR);
    ASSERT_GE(fd, 0);
    char buffer[4];
    std::error_code error;
    struct ::stat st;
    const struct
    {
        const char* name;
        Call call;
        std::function<bool()> run;
    } cases[] = {
        {"OpenFile", Call::Open, [&] {
             FILE* f = kvfs::OpenFile(file, "r");
             return f && std::fclose(f) == 0;
         }},
        {"OpenFd", Call::Open, [&] { return kvfs::CloseFd(kvfs::OpenFd(file, O_RDONLY)) == 0; }},
        {"TempFd", Call::Open, [&] {
             std::string pattern = (m_dir / "t.XXXXXX").string();
             const int t = kvfs::TempFd(pattern);
             return t >= 0 && kvfs::CloseFd(t) == 0 && kvfs::Remove(pattern) == 0;
         }},
        {"ReadFile", Call::Open, [&] {
             std::string bytes;
             return kvfs::ReadFile(file, bytes);
         }},
        {"ReadFd", Call::Read, [&] { return kvfs::ReadFd(fd, buffer, sizeof buffer) >= 0; }},
        {"PreadFd", Call::Read, [&] { return kvfs::PreadFd(fd, buffer, sizeof buffer, 0) >= 0; }},
        {"ListFolder", Call::Read, [&] {
             std::vector<std::string> names;
             return kvfs::ListFolder(folder, names, error);
         }},
        {"WriteFd", Call::Write, [&] { return kvfs::WriteFd(fd, "b", 1); }},
        {"TruncateFd", Call::Write, [&] { return kvfs::TruncateFd(fd, 5) == 0; }},
        {"SetMode", Call::Write, [&] { return kvfs::SetMode(file, 0600) == 0; }},
        {"SetModeFd", Call::Write, [&] { return kvfs::SetModeFd(fd, 0600) == 0; }},
        {"WriteFileAtomic (write)", Call::Write, [&] { return kvfs::WriteFileAtomic(file, "bytes"); }},
        {"Rename", Call::Rename, [&] {
             return kvfs::WriteFileAtomic(file + ".r", "r") && kvfs::Rename(file + ".r", file + ".s") == 0 &&
                    kvfs::Remove(file + ".s") == 0;
         }},
        {"WriteFileAtomic (rename)", Call::Rename, [&] { return kvfs::WriteFileAtomic(file, "bytes"); }},
        {"Link", Call::Link, [&] { return kvfs::Link(file, file + ".l") == 0 && kvfs::Remove(file + ".l") == 0; }},
        {"MakeFolder", Call::MakeFolder, [&] {
             return kvfs::MakeFolder(folder + "/m") == 0 && kvfs::Remove(folder + "/m") == 0;
         }},
        {"MakeFolders", Call::MakeFolder, [&] {
             return kvfs::MakeFolders(folder + "/a/b", error) && kvfs::RemoveTree(folder + "/a", error);
         }},
        {"MakeTempFolder", Call::MakeFolder, [&] {
             std::string pattern = (m_dir / "x.XXXXXX").string();
             return kvfs::MakeTempFolder(pattern) && kvfs::Remove(pattern) == 0;
         }},
        {"SyncFd", Call::Sync, [&] { return kvfs::SyncFd(fd) == 0; }},
        {"WriteFileAtomic (sync)", Call::Sync, [&] { return kvfs::WriteFileAtomic(file, "bytes"); }},
        {"LockFd", Call::Lock, [&] { return kvfs::LockFd(fd, LOCK_SH) == 0 && kvfs::LockFd(fd, LOCK_UN) == 0; }},
        {"Remove", Call::Remove, [&] {
             return kvfs::WriteFileAtomic(file + ".x", "x") && kvfs::Remove(file + ".x") == 0;
         }},
        {"RemoveTree", Call::Remove, [&] {
             return kvfs::MakeFolder(folder + "/r") == 0 && kvfs::RemoveTree(folder + "/r", error);
         }},
        {"StatOf", Call::Stat, [&] { return kvfs::StatOf(file, st) == 0; }},
        {"LinkStatOf", Call::Stat, [&] { return kvfs::LinkStatOf(file, st) == 0; }},
        {"AccessOf", Call::Stat, [&] { return kvfs::AccessOf(file, R_OK) == 0; }},
        {"IsFolder", Call::Stat, [&] { return kvfs::IsFolder(folder); }},
        {"IsFile", Call::Stat, [&] { return kvfs::IsFile(file); }},
        {"Exists", Call::Stat, [&] { return kvfs::Exists(file); }},
        {"SizeOf", Call::Stat, [&] { return kvfs::SizeOf(file) >= 0; }},
        {"SameFile", Call::Stat, [&] { return kvfs::SameFile(file, file); }},
        {"CopyFile (open)", Call::Open, [&] {
             return kvfs::CopyFile(file, file + ".c") && kvfs::Remove(file + ".c") == 0;
         }},
        {"InFile", Call::Open, [&] { return kvfs::InFile(file).is_open(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + kvfs::fault::CallName(c.call));
        kvfs::fault::Count();
        EXPECT_TRUE(c.run()) << "it does not run with the switch counting";
        EXPECT_GT(kvfs::fault::Calls(Domain::Files, c.call), 0) << "the switch counted no call of its kind";
        kvfs::fault::Fail(Domain::Files, c.call, 1, EIO);
        EXPECT_FALSE(c.run()) << "its call failed, it runs";
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        EXPECT_TRUE(failed) << "the switch failed no call of its kind";
        if (!failed)
            continue;
        EXPECT_EQ(kvfs::fault::CallName(failed->call), std::string(kvfs::fault::CallName(c.call)));
        EXPECT_EQ(failed->error, EIO);
    }
    kvfs::CloseFd(fd);
}

// A save stopped once its journal was written, before any file was put in
// place and once one was: each call of the recovery that finishes it
// failed in turn.  A
// look that is refused is no temporary gone: the recovery finishes the save
// or says why, with the file and the cause, and the next one finishes it.
TEST_F(FaultSwitch, EveryCallOfARecoveryFailedInTurnFinishesTheStoppedSaveOrSaysWhy)
{
    const std::string one = (m_dir / "one.txt").string(), two = (m_dir / "two.txt").string();
    const std::string journal = (m_dir / "pair.journal").string();
    const std::map<std::string, std::string> after = {{"one.txt", "new one"}, {"two.txt", "new two"}};
    const auto members = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : Files())
            if (name == "one.txt" || name == "two.txt")
                files[name] = bytes;
        return files;
    };
    static int stopAt;
    const auto stoppedSave = [&] {
        kvfs::fault::Off();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_TRUE(kvfs::WriteFileAtomic(one, "old one"));
        ASSERT_TRUE(kvfs::WriteFileAtomic(two, "old two"));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            kvfs::FileSet::SetStepHook([](int at) {
                if (at == stopAt)
                    ::raise(SIGKILL);
            });
            kvfs::FileSet set(journal, {one, two});
            kvfs::AtomicFile a(one), b(two);
            if (set.Open() && a.Write("new one") && b.Write("new two") && set.Take(a) && set.Take(b))
                set.Commit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not stopped";
        ASSERT_NE(members(), after);
    };
    for (stopAt = 1; stopAt <= 2; ++stopAt) {
        SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
        EveryCallInTurn(
            stoppedSave,
            [&] {
                std::string error;
                return kvfs::FileSet::Recover(journal, {one, two}, &error) ? std::string() : error;
            },
            [&](const std::string& said, const kvfs::fault::Failure* failed) {
                if (said.empty()) {
                    EXPECT_EQ(members(), after);
                } else if (failed) {
                    const std::string name = fs::path(failed->path).filename().string();
                    EXPECT_NE(said.find(std::strerror(failed->error)), std::string::npos) << said;
                    EXPECT_NE(said.find(name.substr(0, name.find(".tmp"))), std::string::npos) << said;
                }
                std::string error;
                EXPECT_TRUE(kvfs::FileSet::Recover(journal, {one, two}, &error)) << error;
                EXPECT_EQ(members(), after) << said;
                EXPECT_FALSE(kvfs::Exists(journal));
            },
            {Call::Open, Call::Read, Call::Rename, Call::Remove, Call::Lock, Call::Stat});
    }
}

// A damaged file that cannot be looked at is not taken for one gone or
// changed: its keeping fails, said with the file and the cause, and it stays.
TEST_F(FaultSwitch, ADamagedFileThatCannotBeLookedAtIsNotPassedOver)
{
    const std::string file = (m_dir / "damaged.map").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, "unreadable"));
    const std::string stamp = kvfs::StampOf(file);
    ASSERT_FALSE(stamp.empty());
    std::string kept, error;
    kvfs::fault::Fail(Domain::Files, Call::Stat, 1, EIO);
    EXPECT_FALSE(kvfs::KeepDamaged(file, stamp, kept, error));
    kvfs::fault::Off();
    EXPECT_TRUE(kept.empty());
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EIO)), std::string::npos) << error;
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"damaged.map", "unreadable"}}));
    // a file gone is nothing to keep
    std::string gone;
    EXPECT_TRUE(kvfs::KeepDamaged((m_dir / "gone.map").string(), stamp, gone, error));
    EXPECT_TRUE(gone.empty());
    EXPECT_TRUE(kvfs::KeepDamaged(file, stamp, kept, error)) << error;
    EXPECT_EQ(kept, file + ".damaged");
}

// The calls on names: each does what the system's call of its kind does,
// and is counted and failed as that kind; a read stream's reads are the
// layer's, its failed open kept as the cause.
TEST_F(FaultSwitch, TheCallsOnNamesAreCountedAndFailedByTheirKind)
{
    const std::string folder = (m_dir / "sub").string();
    const std::string file = folder + "/a.txt";
    ASSERT_EQ(kvfs::MakeFolder(folder), 0);
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, "line one\nline two\n"));
    ASSERT_TRUE(kvfs::WriteFileAtomic(folder + "/b.txt", "b"));

    EXPECT_TRUE(kvfs::IsFolder(folder));
    EXPECT_FALSE(kvfs::IsFile(folder));
    EXPECT_TRUE(kvfs::IsFile(file));
    EXPECT_EQ(kvfs::SizeOf(file), 18);
    EXPECT_EQ(kvfs::SizeOf(folder), -1);
    EXPECT_TRUE(kvfs::SameFile(file, folder + "/../sub/a.txt"));
    EXPECT_FALSE(kvfs::SameFile(file, folder + "/b.txt"));
    EXPECT_EQ(kvfs::RealPath(folder + "/../sub/not/there"), fs::canonical(folder).string() + "/not/there");
    std::error_code error;
    std::vector<std::string> names;
    ASSERT_TRUE(kvfs::ListFolder(folder, names, error));
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_FALSE(kvfs::ListFolder(folder + "/none", names, error));
    EXPECT_EQ(error.value(), ENOENT);

    ASSERT_TRUE(kvfs::CopyFile(file, folder + "/c.txt"));
    kvfs::InFile in(folder + "/c.txt");
    ASSERT_TRUE(in.is_open());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, "line one");
    EXPECT_EQ(second, "line two");
    in.close();
    kvfs::InFile none(folder + "/none.txt");
    EXPECT_FALSE(none.is_open());
    EXPECT_FALSE(none.good());
    EXPECT_EQ(none.Error(), ENOENT);

    // each kind, its nth call failed
    const struct
    {
        Call call;
        std::function<bool()> run;
    } cases[] = {
        {Call::Stat, [&] { return kvfs::IsFile(file); }},
        {Call::Remove, [&] { return kvfs::Remove(folder + "/b.txt") == 0; }},
        {Call::Read, [&] {
             std::vector<std::string> listed;
             return kvfs::ListFolder(folder, listed, error);
         }},
        {Call::Open, [&] { return kvfs::InFile(file).is_open(); }},
        {Call::Read, [&] {
             kvfs::InFile stream(file);
             std::string line;
             return static_cast<bool>(std::getline(stream, line));
         }},
        {Call::Link, [&] { return kvfs::Link(file, folder + "/d.txt") == 0; }},
        {Call::Write, [&] { return kvfs::CopyFile(file, folder + "/e.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kvfs::fault::CallName(c.call));
        kvfs::fault::Fail(Domain::Files, c.call, 1, EIO);
        EXPECT_FALSE(c.run());
        ASSERT_TRUE(kvfs::fault::Failed());
        EXPECT_EQ(kvfs::fault::Failed()->call, c.call);
        kvfs::fault::Off();
    }
    EXPECT_TRUE(kvfs::IsFile(folder + "/b.txt"));
    EXPECT_FALSE(kvfs::Exists(folder + "/d.txt"));
    EXPECT_FALSE(kvfs::Exists(folder + "/e.txt"));

    // a tree goes whole, a link in it without what it leads to
    const std::string outside = (m_dir / "outside.txt").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(outside, "kept"));
    ASSERT_EQ(::symlink(outside.c_str(), (folder + "/link").c_str()), 0);
    ASSERT_EQ(kvfs::MakeFolder(folder + "/deeper"), 0);
    ASSERT_TRUE(kvfs::WriteFileAtomic(folder + "/deeper/f.txt", "f"));
    EXPECT_TRUE(kvfs::RemoveTree(folder, error)) << error.message();
    EXPECT_FALSE(kvfs::Exists(folder));
    EXPECT_TRUE(kvfs::IsFile(outside));
    EXPECT_TRUE(kvfs::RemoveTree(folder, error));
}

// A mode and an access are the layer's calls too.
TEST_F(FaultSwitch, ModesAndAccessAreCountedAndFailed)
{
    const std::string file = (m_dir / "m.txt").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(file, "m"));
    ASSERT_EQ(kvfs::SetMode(file, 0600), 0);
    EXPECT_EQ(kvfs::AccessOf(file, R_OK), 0);
    struct ::stat st;
    ASSERT_EQ(kvfs::StatOf(file, st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    kvfs::fault::Fail(Domain::Files, Call::Write, 1, EROFS);
    EXPECT_NE(kvfs::SetMode(file, 0644), 0);
    EXPECT_EQ(errno, EROFS);
    kvfs::fault::Fail(Domain::Files, Call::Stat, 1, EACCES);
    EXPECT_NE(kvfs::AccessOf(file, R_OK), 0);
    EXPECT_EQ(errno, EACCES);
    kvfs::fault::Off();
    ASSERT_EQ(kvfs::StatOf(file, st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}
