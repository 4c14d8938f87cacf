// The writers' lock of a dataset's tables (see ora_lock.h).
#include "ora_lock.h"

#include "ora_catalog.h"
#include "ora_ident.h"
#include "ora_pg_p.h"
#include "ora_session.h"
#include "kvfs.h"

#include <cstdint>

namespace kvora {

namespace {

// The first key of every writers' lock, so that the server's other
// advisory locks do not meet them.
constexpr const char* kLockSpace = "1263946820"; // "KVLD"

// The second key: a 32-bit FNV-1a hash of "OWNER.DATASET", which is the
// same on every machine.
std::string DatasetKey(std::string_view owner, std::string_view dataset)
{
    std::uint32_t h = 2166136261u;
    for (const char c : ToUpperAscii(owner) + "." + ToUpperAscii(dataset)) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return std::to_string(static_cast<std::int32_t>(h));
}

bool Yes(const pg::Result& r)
{
    return PQntuples(r.get()) == 1 && std::string_view(PQgetvalue(r.get(), 0, 0)) == "t";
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
        if (!m_file)
            m_file = std::make_unique<kvfs::FileLock>();
        const std::string path = SchemaDatabasePath(session.Folder(), ToUpperAscii(owner)) + ".lock";
        switch (m_file->Lock(path, false, error)) {
        case kvfs::FileLock::Result::Held: return Result::Held;
        case kvfs::FileLock::Result::Busy: return Result::Busy;
        case kvfs::FileLock::Result::Failed: return Result::Failed;
        }
        return Result::Failed;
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
    return Result::Held;
}

void WritersLock::Unlock()
{
    if (m_file)
        m_file->Unlock();
    if (!m_server)
        return;
    Session* s = m_server;
    m_server = nullptr;
    // A connection that is gone has let go of the lock already.
    try {
        if (s->Server() && !s->Server()->Lost())
            s->Server()->Query("SELECT pg_catalog.pg_advisory_unlock($1::int4, $2::int4)", {kLockSpace, m_key.c_str()});
    } catch (const OraException&) {
    }
}

bool WritersLock::Held() const
{
    return m_server != nullptr || (m_file && m_file->Held());
}

} // namespace kvora
