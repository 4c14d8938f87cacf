// The writers' lock of a dataset's tables: loaders take it so that one at a
// time writes those tables, on whichever machine they run.  In a service
// folder it is a lock file beside the owner's schema file (SQLite writes a
// schema file as a whole, so it covers every dataset of the owner); on a
// server it is an advisory lock of the service's database keyed by the
// owner and the dataset, held by the session's connection (its end lets
// go of it too).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kvfs {
class FileLock;
}

namespace kvora {

class Session;

class WritersLock
{
public:
    enum class Result { Held, Busy, Failed };

    WritersLock();
    ~WritersLock();
    WritersLock(const WritersLock&) = delete;
    WritersLock& operator=(const WritersLock&) = delete;

    // Takes the lock without waiting: Busy while another session holds it,
    // Failed (with `error`) when it cannot be taken.  The session must
    // outlive the lock while it is held.
    Result Lock(Session& session, std::string_view owner, std::string_view dataset, std::string* error = nullptr);
    void Unlock();
    bool Held() const;

    // What the lock of the session's service covers, for messages:
    // "OWNER" in a folder, "OWNER.DATASET" on a server.
    static std::string Scope(const Session& session, std::string_view owner, std::string_view dataset);

private:
    std::unique_ptr<kvfs::FileLock> m_file;
    Session* m_server = nullptr; // the session holding the advisory lock
    std::string m_key;           // its second key, as text
};

} // namespace kvora
