// The file back end refused by the file system: each refusal is said with
// the file and the system's cause in the Oracle words that fit it, a logon
// is refused for a wrong password only, and a service is "not available"
// only where it has no database.  The refusals are made real for the user
// who runs the test, root too: the service's files owned by another user
// (the test becomes an unprivileged one when it runs as root), a read-only
// bind mount, a small full tmpfs, a lock held by another process; and each
// case checks, as the user it runs as, that its refusal happened.
#include "ora_core_fixture.h"

#include "ora_admin.h"
#include "ora_files_p.h"
#include "kvwait.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace kvora::test {

namespace {

using Step = FileRefusal::Step;

TEST(FileRefusals, EachCauseIsSaidWithItsFileInTheOracleWordsThatFitIt)
{
    const struct
    {
        const char* what;
        FileRefusal refusal;
        const char* table;
        bool opening;
        FileCause cause;
        int code;
        const char* text;
    } cases[] = {
        {"missing at logon", {Step::Open, "/s/tambrin.db", ENOENT}, "", true, FileCause::Missing, 1116,
         "ORA-01116: error in opening database file /s/tambrin.db: No such file or directory"},
        {"missing once open", {Step::Open, "/s/tambrin.db-journal", ENOENT}, "", false, FileCause::Missing, 3113,
         "ORA-03113: end-of-file on communication channel: the database file /s/tambrin.db-journal is gone: "
         "No such file or directory"},
        {"not the user's to read", {Step::Open, "/s/system.db", EACCES}, "", true, FileCause::Permission, 1116,
         "ORA-01116: error in opening database file /s/system.db: Permission denied"},
        {"a folder not the user's to write", {Step::Open, "/s/system.db-wal", EACCES}, "", true,
         FileCause::Permission, 1116, "ORA-01116: error in opening database file /s/system.db-wal: Permission denied"},
        {"not the user's to write", {Step::Write, "/s/tambrin.db", EACCES}, "TAMBRIN.T", false,
         FileCause::Permission, 372, "ORA-00372: file /s/tambrin.db cannot be modified at this time: Permission denied"},
        {"read-only medium at logon", {Step::Open, "/s/system.db-wal", EROFS}, "", true, FileCause::ReadOnly, 1116,
         "ORA-01116: error in opening database file /s/system.db-wal: Read-only file system"},
        {"read-only medium", {Step::Write, "/s/tambrin.db", EROFS}, "", false, FileCause::ReadOnly, 372,
         "ORA-00372: file /s/tambrin.db cannot be modified at this time: Read-only file system"},
        {"no space for a table", {Step::Write, "/s/tambrin.db-wal", ENOSPC, 8192}, "TAMBRIN.T", false,
         FileCause::NoSpace, 1653,
         "ORA-01653: unable to extend table TAMBRIN.T: /s/tambrin.db-wal: No space left on device"},
        {"no space for the index", {Step::Write, "/s/system.db-shm", ENOSPC, 32768}, "", true, FileCause::NoSpace,
         1114, "ORA-01114: IO error writing block to file /s/system.db-shm (block # 64): No space left on device"},
        {"over the quota", {Step::Write, "/s/tambrin.db", EDQUOT, 1024}, "", false, FileCause::NoSpace, 1114,
         "ORA-01114: IO error writing block to file /s/tambrin.db (block # 2): Disk quota exceeded"},
        {"a failed read", {Step::Read, "/s/tambrin.db", EIO, 4096}, "", false, FileCause::Other, 1115,
         "ORA-01115: IO error reading block from file /s/tambrin.db (block # 8): Input/output error"},
        {"locked", {Step::Lock, "/s/tambrin.db"}, "", false, FileCause::Locked, 54,
         "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: the database "
         "/s/tambrin.db is locked by another program"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CauseOf(c.refusal), c.cause) << c.what;
        const Error error = RefusalError(c.refusal, c.table, c.opening);
        EXPECT_EQ(error.code, c.code) << c.what;
        EXPECT_EQ(error.text, c.text) << c.what;
    }
}

// ---- refusals made real --------------------------------------------------------

constexpr uid_t kOtherUser = 65534; // nobody

bool IsRoot()
{
    return geteuid() == 0;
}

// What a child process met, written back to the test over a pipe.
struct Outcome
{
    std::string refused; // "" when the refusal is real, else why it is not
    int code = -1;
    std::string text;
};

// Runs `body` in a child process and returns what it said; a child that
// ends without a word is a failure of its own.
Outcome InChild(const std::function<Outcome()>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {"no pipe", -1, {}};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Outcome o = body();
        std::ostringstream out;
        out << o.code << '\n' << o.refused << '\n' << o.text;
        const std::string bytes = out.str();
        [[maybe_unused]] const ssize_t n = write(fds[1], bytes.data(), bytes.size());
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome o;
    std::istringstream in(bytes);
    if (!(in >> o.code))
        return {"the child process ended without a word", -1, {}};
    in.ignore(1);
    std::getline(in, o.refused);
    std::getline(in, o.text, '\0');
    return o;
}

// "" when opening `path` with `flags` (O_CREAT makes a file) is refused
// with `expected`, else what happened.
std::string RefusedWith(const std::string& path, int flags, int expected)
{
    const int fd = ::open(path.c_str(), flags, 0644);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        if (flags & O_CREAT)
            ::unlink(path.c_str());
        return path + " was not refused";
    }
    return error == expected ? "" : path + ": " + std::strerror(error);
}

// "" when the file system of `folder` has less than `bytes` left.
std::string LessRoomThan(const std::string& folder, unsigned long long bytes)
{
    struct statvfs fs{};
    if (::statvfs(folder.c_str(), &fs) != 0)
        return folder + ": " + std::strerror(errno);
    const unsigned long long room = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    return room < bytes ? "" : std::to_string(room) + " bytes left in " + folder;
}

// "" when a block written to a new file `path` is refused for want of room.
std::string NoRoomFor(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0)
        return path + ": " + std::strerror(errno);
    static const char block[4096] = {};
    const ssize_t wrote = ::write(fd, block, sizeof block);
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    if (wrote >= 0)
        return "room left beside " + path;
    return error == ENOSPC ? "" : path + ": " + std::strerror(error);
}

// Another process that holds `path` locked (an exclusive transaction) until
// the calling process ends: "" once it holds it, else why it does not.
std::string LockedByAnotherProcess(const std::string& path)
{
    int ready[2];
    int hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(hold[1]);
        sqlite3* db = nullptr;
        const bool held = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                                       nullptr) == SQLITE_OK;
        [[maybe_unused]] const ssize_t n = write(ready[1], held ? "1" : "0", 1);
        close(ready[1]);
        // until the other end closes
        char c;
        while (read(hold[0], &c, 1) > 0) {
        }
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char answer = '0';
    const bool told = read(ready[0], &answer, 1) == 1;
    close(ready[0]);
    return told && answer == '1' ? "" : "the other process did not get the lock of " + path;
}

// The error of a statement run to its end (0 when it runs).
Error StatementError(Session& s, const std::string& sql)
{
    Cursor c(s);
    try {
        c.Parse(sql);
        c.Execute();
        while (c.IsQuery() && c.Fetch()) {
        }
    } catch (const OraException& e) {
        return e.error();
    }
    return Error{};
}

class Refusals : public OraFixture
{
public:
    void Prepare() override
    {
        Exec("create table t (n number, s varchar2(2000))");
        Exec("insert into t values (1, 'one')");
        Exec("commit");
        // the child processes open the files afresh
        m_session.reset();
        m_folder = m_home + "/test";
    }

    // TAMBRIN's logon in this process: its error (0 when it logs on), after
    // `then` ran on the session when it is given.
    Outcome TryLogon(const std::string& password = "tambrin",
                  const std::function<Error(Session&)>& then = nullptr)
    {
        Outcome o;
        o.refused = "";
        Error error;
        std::unique_ptr<Session> s = Session::Logon("TAMBRIN", password, "TEST", error);
        if (s && then)
            error = then(*s);
        o.code = error.code;
        o.text = error.text;
        return o;
    }

    // Becomes a user whom the service's files are not for: another user for
    // root, who may pass every file's rights; the test's own user otherwise,
    // whose files then refuse it by their modes.
    static bool BecomeAnotherUser(const std::string& home)
    {
        if (!IsRoot())
            return true;
        // the other user may reach the Oracle home, not write in it
        ::chmod(home.c_str(), 0755);
        return setgroups(0, nullptr) == 0 && setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
               setresuid(kOtherUser, kOtherUser, kOtherUser) == 0;
    }

    // A mount namespace of the child's own, so that its mounts go with it.
    static std::string OwnMounts()
    {
        if (!IsRoot()) {
            // a user namespace makes the mounts the test's user's to make
            const uid_t uid = getuid();
            const gid_t gid = getgid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return std::string("unshare: ") + std::strerror(errno);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        } else if (unshare(CLONE_NEWNS) != 0) {
            return std::string("unshare: ") + std::strerror(errno);
        }
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("private mounts: ") + std::strerror(errno);
        return "";
    }

    // The service's folder on a tmpfs of its own with `room` bytes free.
    std::string OnSmallTmpfs(long long room)
    {
        namespace fs = std::filesystem;
        const std::string saved = m_home + "/saved";
        std::error_code ec;
        fs::copy(m_folder, saved, fs::copy_options::recursive, ec);
        if (ec)
            return "copy: " + ec.message();
        if (const std::string own = OwnMounts(); !own.empty())
            return own;
        if (mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=4m") != 0)
            return std::string("tmpfs: ") + std::strerror(errno);
        fs::copy(saved, m_folder, fs::copy_options::recursive, ec);
        if (ec)
            return "copy: " + ec.message();
        // filled up to the room left
        const std::string fill = m_folder + "/fill";
        const int fd = ::open(fill.c_str(), O_CREAT | O_WRONLY, 0644);
        static const char block[4096] = {};
        while (fd >= 0 && ::write(fd, block, sizeof block) == static_cast<ssize_t>(sizeof block)) {
        }
        const off_t full = fd >= 0 ? ::lseek(fd, 0, SEEK_END) : 0;
        if (fd >= 0 && ::ftruncate(fd, full > room ? full - room : 0) != 0)
            return std::string("fill: ") + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 ? "" : std::string("fill: ") + std::strerror(errno);
    }

    std::string m_folder;
};

// A case of the table: what makes the refusal real in the child (as root
// or the test's user, before it becomes the user of the case), what it
// does then, and what it must be told.
struct RealCase
{
    const char* what;
    std::function<std::string(Refusals&)> make; // "" when the refusal is made, else why not
    bool anotherUser;                           // the service's files are not the user's
    std::function<std::string(Refusals&)> real; // "" when, as the user, the refusal is real
    std::function<Outcome(Refusals&)> act;
    std::function<std::string(Refusals&)> realAfter; // the same, checked once it acted
    int code;
    std::vector<std::string> said; // what the message holds besides its code
};

TEST_P(Refusals, EachRefusalIsSaidWithTheFileAndTheCause)
{
    const std::string password = "tambrin";
    const auto chmodAll = [](Refusals& f, mode_t files, mode_t folder) {
        for (const auto& entry : std::filesystem::directory_iterator(f.m_folder))
            ::chmod(entry.path().c_str(), files);
        ::chmod(f.m_folder.c_str(), folder);
        return std::string();
    };
    const auto logon = [](Refusals& f) { return f.TryLogon(); };
    // rows inserted until the disk refuses them, committed after every
    // `commitEvery` (0: never); the room is looked at when they are refused,
    // before the logon's end removes its log
    const auto insertUntilRefused = [](int commitEvery) {
        return [commitEvery](Refusals& f) {
            std::string room = "nothing was refused";
            Outcome o = f.TryLogon("tambrin", [commitEvery, &f, &room](Session& s) {
                const std::string row(1500, 'x');
                Error e;
                for (int i = 1; i <= 10000 && !e; ++i) {
                    Cursor c(s);
                    try {
                        c.Parse("insert into t values (" + std::to_string(i) + ", '" + row + "')");
                        c.Execute();
                        if (commitEvery > 0 && i % commitEvery == 0)
                            s.Commit(e);
                    } catch (const OraException& refused) {
                        e = refused.error();
                    }
                }
                if (e)
                    room = LessRoomThan(f.m_folder, 16 * 1024);
                return e;
            });
            if (!room.empty())
                o.refused = "no refusal: " + room;
            return o;
        };
    };
    int lockWaits = 0;
    const std::vector<RealCase> cases = {
        {"locked by another process",
         [](Refusals& f) { return LockedByAnotherProcess(f.m_folder + "/tambrin.db"); }, false, nullptr,
         [&lockWaits](Refusals& f) {
             // the wait shows nothing and is not given up: it runs out
             SetLockWaitFallback([&lockWaits] { return ++lockWaits < 0; });
             Outcome o = f.TryLogon();
             if (lockWaits == 0)
                 o.refused = "no refusal: the logon did not wait";
             return o;
         },
         nullptr, 54, {"the database ", "/test/tambrin.db is locked by another program"}},
        {"a right logon", nullptr, false, nullptr, logon, nullptr, 0, {}},
        {"a wrong password", nullptr, false, nullptr, [](Refusals& f) { return f.TryLogon("wrong"); }, nullptr, 1017,
         {"invalid username/password"}},
        {"the service's database missing",
         [](Refusals& f) { return std::filesystem::remove(f.m_folder + "/system.db") ? "" : "not removed"; }, false,
         [](Refusals& f) { return RefusedWith(f.m_folder + "/system.db", O_RDONLY, ENOENT); }, logon, nullptr, 1034,
         {"ORACLE not available", "holds no database"}},
        {"the service's database damaged",
         [](Refusals& f) {
             std::ofstream(f.m_folder + "/system.db", std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
             return std::string();
         },
         false, nullptr, logon, nullptr, 1578, {"ORACLE data block corrupted: ", "/test/system.db"}},
        {"a schema's file missing",
         [](Refusals& f) { return std::filesystem::remove(f.m_folder + "/tambrin.db") ? "" : "not removed"; }, false,
         [](Refusals& f) { return RefusedWith(f.m_folder + "/tambrin.db", O_RDONLY, ENOENT); }, logon, nullptr, 1116,
         {"/test/tambrin.db", "No such file or directory"}},
        {"the files not the user's to read",
         [chmodAll](Refusals& f) { return chmodAll(f, IsRoot() ? 0600 : 0000, 0755); }, true,
         [](Refusals& f) { return RefusedWith(f.m_folder + "/system.db", O_RDONLY, EACCES); }, logon, nullptr, 1116,
         {"/test/system.db", "Permission denied"}},
        {"the folder not the user's to enter", [chmodAll](Refusals& f) { return chmodAll(f, 0644, 0700); }, true,
         [](Refusals& f) { return RefusedWith(f.m_folder + "/system.db", O_RDONLY, EACCES); }, logon, nullptr, 1116,
         {"/test/system.db", "Permission denied"}},
        {"the files and their folder not the user's to write",
         [chmodAll](Refusals& f) { return chmodAll(f, 0444, 0555); }, true,
         [](Refusals& f) {
             const std::string file = RefusedWith(f.m_folder + "/system.db", O_RDWR, EACCES);
             return file.empty() ? RefusedWith(f.m_folder + "/probe", O_CREAT | O_WRONLY, EACCES) : file;
         },
         logon, nullptr, 1116, {"/test/system.db-", "Permission denied"}},
        {"the files not the user's to write", [chmodAll](Refusals& f) { return chmodAll(f, 0444, 0777); }, true,
         [](Refusals& f) { return RefusedWith(f.m_folder + "/tambrin.db", O_RDWR, EACCES); },
         [](Refusals& f) {
             return f.TryLogon("tambrin", [](Session& s) {
                 Cursor c(s);
                 try {
                     c.Parse("insert into t values (2, 'two')");
                     c.Execute();
                 } catch (const OraException& e) {
                     return e.error();
                 }
                 return Error{};
             });
         },
         nullptr, 372, {"file ", "/test/tambrin.db cannot be modified", "Permission denied"}},
        {"a read-only medium",
         [](Refusals& f) {
             if (const std::string own = Refusals::OwnMounts(); !own.empty())
                 return own;
             if (mount(f.m_folder.c_str(), f.m_folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                 mount(nullptr, f.m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                 return std::string("read-only bind mount: ") + std::strerror(errno);
             return std::string();
         },
         false, [](Refusals& f) { return RefusedWith(f.m_folder + "/probe", O_CREAT | O_WRONLY, EROFS); }, logon,
         nullptr, 1116, {"/test/system.db-", "Read-only file system"}},
        // damaged and lost under a session that is open: its next statement
        {"a schema's file damaged under a statement", nullptr, false, nullptr,
         [](Refusals& f) {
             return f.TryLogon("tambrin", [&f](Session& s) {
                 const std::string file = f.m_folder + "/tambrin.db";
                 std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << std::string(8192, 'x');
                 std::filesystem::remove(file + "-wal");
                 return StatementError(s, "select count(*) from t");
             });
         },
         nullptr, 1578, {"ORACLE data block corrupted: ", "/test/tambrin.db"}},
        {"a schema's file removed under a statement", nullptr, false, nullptr,
         [](Refusals& f) {
             return f.TryLogon("tambrin", [&f](Session& s) {
                 for (const char* side : {"", "-wal", "-shm"})
                     std::filesystem::remove(f.m_folder + "/tambrin.db" + side);
                 const Error inserted = StatementError(s, "insert into t values (2, 'two')");
                 return inserted ? inserted : StatementError(s, "commit");
             });
         },
         nullptr, 3113, {"the database file ", "/test/tambrin.db is gone", "No such file or directory"}},
        {"a full disk at the logon", [](Refusals& f) { return f.OnSmallTmpfs(0); }, false,
         [](Refusals& f) { return NoRoomFor(f.m_folder + "/probe"); }, logon, nullptr, 1114,
         {"/test/system.db-shm", "No space left on device"}},
        {"a full disk under an insert", [](Refusals& f) { return f.OnSmallTmpfs(256 * 1024); }, false, nullptr,
         insertUntilRefused(0), nullptr, 1653,
         {"unable to extend table TAMBRIN.T: ", "/test/tambrin.db-wal", "No space left on device"}},
        {"a full disk at a commit", [](Refusals& f) { return f.OnSmallTmpfs(256 * 1024); }, false, nullptr,
         insertUntilRefused(50), nullptr, 1114,
         {"IO error writing block to file ", "/test/tambrin.db-wal (block # ", "No space left on device"}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.what);
        // a fresh service for each case
        TearDown();
        SetUp();
        const std::string home = m_home;
        const Outcome o = InChild([this, &c, home] {
            if (c.make)
                if (std::string why = c.make(*this); !why.empty())
                    return Outcome{"not made: " + why, -1, {}};
            if (c.anotherUser && !BecomeAnotherUser(home))
                return Outcome{std::string("cannot become another user: ") + std::strerror(errno), -1, {}};
            if (c.real)
                if (std::string why = c.real(*this); !why.empty())
                    return Outcome{"no refusal: " + why, -1, {}};
            Outcome acted = c.act(*this);
            if (c.realAfter)
                if (std::string why = c.realAfter(*this); !why.empty())
                    acted.refused = "no refusal: " + why;
            return acted;
        });
        // the modes the test's own user needs to remove the service
        chmodAll(*this, 0644, 0755);
        ASSERT_EQ(o.refused, "") << "the refusal did not happen: " << o.text;
        EXPECT_EQ(o.code, c.code) << o.text;
        for (const std::string& piece : c.said)
            EXPECT_NE(o.text.find(piece), std::string::npos) << "not said: " << piece << "\n in: " << o.text;
        EXPECT_EQ(o.text.find("ORA-00600"), std::string::npos) << o.text;
    }
}

// The administrator's tools open the service's files as the logon does,
// and say a refusal the same way.
TEST_P(Refusals, TheAdministratorsToolsSayTheRefusedFileAndTheCause)
{
    const std::string home = m_home;
    const std::string folder = m_folder;
    const Outcome o = InChild([home, folder] {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            ::chmod(entry.path().c_str(), IsRoot() ? 0600 : 0000);
        if (!BecomeAnotherUser(home))
            return Outcome{std::string("cannot become another user: ") + std::strerror(errno), -1, {}};
        if (std::string why = RefusedWith(folder + "/system.db", O_RDONLY, EACCES); !why.empty())
            return Outcome{"no refusal: " + why, -1, {}};
        std::string message;
        const bool made = CreateUser("TEST", "ADAMS", "secret", message);
        return Outcome{"", made ? 0 : 1, message};
    });
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        ::chmod(entry.path().c_str(), 0644);
    ASSERT_EQ(o.refused, "") << "the refusal did not happen";
    EXPECT_EQ(o.code, 1) << "the user was made";
    EXPECT_EQ(o.text, "ORA-01116: error in opening database file " + m_folder + "/system.db: Permission denied");
}

INSTANTIATE_TEST_SUITE_P(Files, Refusals, ::testing::Values(Backend::File), BackendName);

} // namespace

} // namespace kvora::test
