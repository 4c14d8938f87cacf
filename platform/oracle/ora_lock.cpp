// The writers' lock of a dataset's tables (see ora_lock.h).
#include "ora_lock.h"

#include "ora_catalog.h"
#include "ora_ident.h"
#include "ora_pg_p.h"
#include "ora_session.h"
#include "kvfs.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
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

// "USER on MACHINE since TIME" from a holder's role and application name
// (the server names no role for a session whose role was dropped).
std::string ServerHolder(const std::string& user, const std::string& application)
{
    const std::string who = user.empty() ? std::string("a user whose role the server no longer has") : user;
    if (application.rfind(kHolderName, 0) != 0 || application.size() < kHolderName.size() + kTimeLength)
        return who;
    const std::string since = application.substr(kHolderName.size(), kTimeLength);
    const std::string rest = application.substr(kHolderName.size() + kTimeLength);
    const std::string machine = rest.rfind(" on ", 0) == 0 ? rest.substr(4) : std::string();
    return who + (user.empty() ? "," : "") + (machine.empty() ? std::string() : " on " + machine) + " since " + since;
}

} // namespace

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
            std::ofstream(path, std::ios::trunc)
                << session.User() << " on " << Machine() << " since " << NowDateText() << "\n";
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
        std::ifstream in(SchemaDatabasePath(session.Folder(), ToUpperAscii(owner)) + ".lock");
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
