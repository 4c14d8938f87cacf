// The writers' lock of a dataset's tables (see ora_lock.h).
#include "ora_lock.h"

#include "ora_catalog.h"
#include "ora_files_p.h"
#include "ora_ident.h"
#include "ora_pg_p.h"
#include "ora_session.h"
#include "kvfs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace kvora {

namespace {

// The first key of every writers' lock, so that the server's other
// advisory locks do not meet them.
constexpr const char* kLockSpace = "1263946820"; // "KVLD"

// The application name of a session while it holds a writers' lock, with
// when and where it took it: "tambrin loader since <time> on <machine>".
constexpr std::string_view kHolderName = "tambrin loader since ";
constexpr const char* kPlainName = "tambrin"; // as the connection names itself
constexpr std::size_t kTimeLength = 19;       // YYYY-MM-DD HH:MM:SS
constexpr std::size_t kMaxApplicationName = 63;

// The second key: a 32-bit FNV-1a hash of "OWNER.DATASET", which is the
// same on every machine.
std::uint32_t DatasetHash(std::string_view owner, std::string_view dataset)
{
    std::uint32_t h = 2166136261u;
    for (const char c : ToUpperAscii(owner) + "." + ToUpperAscii(dataset)) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string DatasetKey(std::string_view owner, std::string_view dataset)
{
    return std::to_string(static_cast<std::int32_t>(DatasetHash(owner, dataset)));
}

bool Yes(const pg::Result& r)
{
    return PQntuples(r.get()) == 1 && std::string_view(PQgetvalue(r.get(), 0, 0)) == "t";
}

std::string Machine()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "an unnamed machine";
    return name;
}

// The lock files this process holds, each with the count of its holders.
struct FolderLock
{
    kvfs::FileLock file;
    std::string folder; // the service's
    std::string text;   // what it tells the others
    int holders = 0;
};
std::mutex g_mutex;
std::map<std::string, std::unique_ptr<FolderLock>> g_folderLocks;
// The writers' locks each server session holds.
std::map<const Session*, int> g_serverLocks;

void SetApplicationName(Session& session, const std::string& name)
{
    try {
        session.Server()->Query("SELECT pg_catalog.set_config('application_name', $1, false)", {name.c_str()});
    } catch (const OraException&) {
        // Only what others are told of the holder is missing.
    }
}

// Whether a session's application name is the one of a holder of a
// writers' lock.
bool IsLoaderName(const std::string& application)
{
    return application.rfind(kHolderName, 0) == 0;
}

// "USER on MACHINE since TIME" from a holder's role and application name
// (the server names no role for a session whose role was dropped).
std::string ServerHolder(const std::string& user, const std::string& application)
{
    const std::string who = user.empty() ? std::string("a user whose role the server no longer has") : user;
    if (!IsLoaderName(application) || application.size() < kHolderName.size() + kTimeLength)
        return who;
    const std::string since = application.substr(kHolderName.size(), kTimeLength);
    const std::string rest = application.substr(kHolderName.size() + kTimeLength);
    const std::string machine = rest.rfind(" on ", 0) == 0 ? rest.substr(4) : std::string();
    return who + (user.empty() ? "," : "") + (machine.empty() ? std::string() : " on " + machine) + " since " + since;
}

std::string CatalogHolderPath(const std::string& folder)
{
    return SystemDatabasePath(folder) + ".holder";
}

// The first line of the file open on `fd`.
std::string FirstLine(int fd)
{
    std::string text;
    char buffer[512];
    for (long n; text.find('\n') == std::string::npos && (n = kvfs::ReadFd(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text.substr(0, text.find('\n'));
}

// The lock of a folder's database file that the thread's statement waits
// for now.
std::optional<WaitedLock> FolderWait(const Session& session)
{
    const std::string file = LockedFile();
    if (file.empty())
        return std::nullopt;
    WaitedLock lock;
    lock.kind = WaitedLock::Kind::Database;
    lock.name = file;
    // (the holder of a schema's file, another program, is not known)
    if (kvfs::SameFile(file, SystemDatabasePath(session.Folder()))) {
        lock.holder = CatalogHolder::Of(session.Folder());
        lock.loader = !lock.holder.empty();
    }
    return lock;
}

// Writes the holder's text over the lock file's (the file, not its name, is
// locked: it is written in place): false, with `error`, when it cannot be.
bool WriteHolder(const std::string& path, const std::string& text, std::string* error)
{
    const int fd = kvfs::OpenFd(path, O_WRONLY | O_CLOEXEC);
    bool written = fd >= 0 && kvfs::WriteFd(fd, text.data(), text.size()) &&
                   kvfs::TruncateFd(fd, static_cast<long long>(text.size())) == 0;
    int cause = errno;
    if (fd >= 0 && kvfs::CloseFd(fd) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written && error)
        *error = "cannot write " + path + ": " + std::strerror(cause);
    return written;
}

} // namespace

CatalogHolder::~CatalogHolder()
{
    // (the record of another holder since, after a lock lost with its
    // transaction, stays)
    struct stat own{}, now{};
    if (::fstat(m_fd, &own) == 0 && kvfs::StatOf(m_path, now) == 0 && own.st_dev == now.st_dev &&
        own.st_ino == now.st_ino)
        kvfs::Remove(m_path);
    kvfs::CloseFd(m_fd);
}

std::unique_ptr<CatalogHolder> CatalogHolder::Record(const std::string& folder)
{
    std::string text;
    {
        const std::lock_guard<std::mutex> guard(g_mutex);
        for (const auto& [path, lock] : g_folderLocks)
            if (kvfs::SameFile(lock->folder, folder)) {
                text = lock->text;
                break;
            }
    }
    if (text.empty())
        return nullptr;
    const std::string path = CatalogHolderPath(folder);
    std::string temp = path + ".tmpXXXXXX";
    const int fd = kvfs::TempFd(temp);
    if (fd < 0)
        return nullptr;
    // Locked before it is named: a record found is one whose holder lives
    // while its lock is held.  Read by the users of the folder.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    text += "\n";
    if (kvfs::LockFd(fd, LOCK_EX | LOCK_NB) != 0 || kvfs::SetModeFd(fd, 0644 & ~mask) != 0 ||
        !kvfs::WriteFd(fd, text.data(), text.size()) || kvfs::Rename(temp, path) != 0) {
        kvfs::CloseFd(fd);
        kvfs::Remove(temp);
        return nullptr;
    }
    std::unique_ptr<CatalogHolder> holder(new CatalogHolder());
    holder->m_path = path;
    holder->m_fd = fd;
    return holder;
}

std::string CatalogHolder::Of(const std::string& folder)
{
    const int fd = kvfs::OpenFd(CatalogHolderPath(folder), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string holder;
    // its lock free: the program that wrote it is gone
    if (kvfs::LockFd(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        holder = FirstLine(fd);
    kvfs::CloseFd(fd);
    return holder;
}

std::optional<WaitedLock> WaitedLockOf(Session& session)
{
    if (!session.IsServer())
        return FolderWait(session);
    pg::Connection* watch = session.ServerWatch();
    if (!watch)
        return std::nullopt;
    const std::string pid = std::to_string(PQbackendPID(session.Server()->get()));
    try {
        // The lock not granted to the session, and of the sessions that
        // keep it from it the first that holds it (the others wait before
        // it); a schema's lock named by the hash of its name.
        const pg::Result r = watch->Query(
            "SELECT w.locktype, n.nspname, c.relname, s.nspname, h.pid, a.usename, a.application_name"
            " FROM pg_catalog.pg_locks w"
            " LEFT JOIN pg_catalog.pg_class c ON w.locktype = 'relation' AND c.oid = w.relation"
            " LEFT JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
            " LEFT JOIN pg_catalog.pg_namespace s ON w.locktype = 'advisory' AND w.classid = $2::int8::oid"
            " AND w.objsubid = 2 AND (pg_catalog.hashtext(s.nspname)::int8 & 4294967295) = w.objid::int8"
            " LEFT JOIN LATERAL (SELECT b.pid FROM pg_catalog.unnest(pg_catalog.pg_blocking_pids(w.pid)) AS b(pid)"
            " ORDER BY NOT EXISTS (SELECT 1 FROM pg_catalog.pg_locks g WHERE g.pid = b.pid AND g.granted"
            " AND g.locktype = w.locktype AND g.database IS NOT DISTINCT FROM w.database"
            " AND g.relation IS NOT DISTINCT FROM w.relation AND g.classid IS NOT DISTINCT FROM w.classid"
            " AND g.objid IS NOT DISTINCT FROM w.objid AND g.objsubid IS NOT DISTINCT FROM w.objsubid"
            " AND g.transactionid IS NOT DISTINCT FROM w.transactionid) LIMIT 1) h ON TRUE"
            " LEFT JOIN pg_catalog.pg_stat_activity a ON a.pid = h.pid"
            " WHERE w.pid = $1::int4 AND NOT w.granted LIMIT 1",
            {pid.c_str(), pg::kSchemaChangeSpace});
        if (PQntuples(r.get()) != 1)
            return std::nullopt;
        const auto text = [&](int column) {
            return PQgetisnull(r.get(), 0, column) ? std::string() : std::string(PQgetvalue(r.get(), 0, column));
        };
        WaitedLock lock;
        if (!text(3).empty()) {
            lock.kind = WaitedLock::Kind::Schema;
            lock.name = text(3);
        } else if (!text(2).empty()) {
            lock.kind = WaitedLock::Kind::Table;
            lock.name = text(1) + "." + text(2);
        }
        // (a holder whose session has ended meanwhile is not known)
        if (!text(4).empty()) {
            lock.holder = ServerHolder(text(5), text(6));
            lock.loader = IsLoaderName(text(6));
        }
        return lock;
    } catch (const OraException&) {
        return std::nullopt;
    }
}

WritersLock::WritersLock() = default;

WritersLock::~WritersLock()
{
    Unlock();
}

std::string WritersLock::Scope(const Session& session, std::string_view owner, std::string_view dataset)
{
    const std::string o = ToUpperAscii(owner);
    return session.IsServer() ? o + "." + ToUpperAscii(dataset) : o;
}

WritersLock::Result WritersLock::Lock(Session& session, std::string_view owner, std::string_view dataset,
                                      std::string* error)
{
    if (Held())
        return Result::Held;
    if (!session.IsServer()) {
        const std::string path = SchemaDatabasePath(session.Folder(), ToUpperAscii(owner)) + ".lock";
        const std::lock_guard<std::mutex> guard(g_mutex);
        std::unique_ptr<FolderLock>& held = g_folderLocks[path];
        if (!held) {
            auto lock = std::make_unique<FolderLock>();
            const kvfs::FileLock::Result r = lock->file.Lock(path, false, error);
            if (r != kvfs::FileLock::Result::Held) {
                g_folderLocks.erase(path);
                return r == kvfs::FileLock::Result::Busy ? Result::Busy : Result::Failed;
            }
            // The lock is the file's, not its text: the text tells the others.
            lock->folder = session.Folder();
            lock->text = session.User() + " on " + Machine() + " since " + NowDateText();
            // A holder the others cannot be told of takes no lock: they
            // would read the name of one before it.
            if (!WriteHolder(path, lock->text + "\n", error)) {
                g_folderLocks.erase(path);
                return Result::Failed;
            }
            held = std::move(lock);
        }
        ++held->holders;
        m_path = path;
        return Result::Held;
    }
    const std::string key = DatasetKey(owner, dataset);
    try {
        const pg::Result r = session.Server()->Query("SELECT pg_catalog.pg_try_advisory_lock($1::int4, $2::int4)",
                                                     {kLockSpace, key.c_str()});
        if (!Yes(r))
            return Result::Busy;
    } catch (const OraException& e) {
        if (error)
            *error = e.error().text;
        return Result::Failed;
    }
    m_server = &session;
    m_key = key;
    bool first = false;
    {
        const std::lock_guard<std::mutex> guard(g_mutex);
        first = g_serverLocks[&session]++ == 0;
    }
    if (first)
        SetApplicationName(session,
                           (std::string(kHolderName) + NowDateText() + " on " + Machine()).substr(0, kMaxApplicationName));
    return Result::Held;
}

void WritersLock::Forget()
{
    if (!m_path.empty()) {
        Unlock();
        return;
    }
    if (!m_server)
        return;
    const std::lock_guard<std::mutex> guard(g_mutex);
    if (--g_serverLocks[m_server] <= 0)
        g_serverLocks.erase(m_server);
    m_server = nullptr;
}

void WritersLock::Unlock()
{
    if (!m_path.empty()) {
        const std::lock_guard<std::mutex> guard(g_mutex);
        const auto it = g_folderLocks.find(m_path);
        if (it != g_folderLocks.end() && --it->second->holders <= 0)
            g_folderLocks.erase(it);
        m_path.clear();
    }
    if (!m_server)
        return;
    Session* s = m_server;
    m_server = nullptr;
    bool last = false;
    {
        const std::lock_guard<std::mutex> guard(g_mutex);
        last = --g_serverLocks[s] <= 0;
        if (last)
            g_serverLocks.erase(s);
    }
    // A connection that is gone has let go of the lock already.
    try {
        if (s->Server() && !s->Server()->Lost()) {
            s->Server()->Query("SELECT pg_catalog.pg_advisory_unlock($1::int4, $2::int4)", {kLockSpace, m_key.c_str()});
            if (last)
                SetApplicationName(*s, kPlainName);
        }
    } catch (const OraException&) {
    }
}

bool WritersLock::Held() const
{
    return m_server != nullptr || !m_path.empty();
}

std::string WritersLock::Holder(Session& session, std::string_view owner, std::string_view dataset)
{
    if (!session.IsServer()) {
        kvfs::InFile in(SchemaDatabasePath(session.Folder(), ToUpperAscii(owner)) + ".lock");
        std::string line;
        std::getline(in, line);
        return line;
    }
    const std::string objid = std::to_string(DatasetHash(owner, dataset));
    try {
        const pg::Result r = session.Server()->Query(
            // The locks of this database alone: another service of the server
            // may hold the same key.
            "SELECT a.usename, a.application_name FROM pg_catalog.pg_locks l JOIN pg_catalog.pg_stat_activity a ON "
            "a.pid = l.pid WHERE l.locktype = 'advisory' AND l.granted AND l.database = (SELECT d.oid FROM "
            "pg_catalog.pg_database d WHERE d.datname = pg_catalog.current_database()) AND l.classid = $1::int8::oid "
            "AND l.objid = $2::int8::oid AND l.objsubid = 2 LIMIT 1",
            {kLockSpace, objid.c_str()});
        if (PQntuples(r.get()) != 1)
            return {};
        return ServerHolder(PQgetvalue(r.get(), 0, 0), PQgetvalue(r.get(), 0, 1));
    } catch (const OraException&) {
        return {};
    }
}

} // namespace kvora
