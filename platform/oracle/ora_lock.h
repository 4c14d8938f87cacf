// The writers' lock of a dataset's tables: loaders take it so that one at a
// time writes those tables, on whichever machine they run.  In a service
// folder it is a lock file beside the owner's schema file (SQLite writes a
// schema file as a whole, so it covers every dataset of the owner); on a
// server it is an advisory lock of the service's database keyed by the
// owner and the dataset, held by the session's connection (its end lets
// go of it too).  A process may take the lock of a scope it holds already
// (a loader that writes two datasets of one owner).  Its holder leaves
// who, where and since when it took it for the others to read: in the lock
// file, or in its session's application name on the server.
//
// In a folder every making of tables writes the one catalog (system.db),
// whose write lock it holds from its first statement to its end: the
// holder of a writers' lock that takes it records itself beside the
// catalog (CatalogHolder), for the programs that wait for that lock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    // Failed (with `error`) when it cannot be taken, in a folder also when
    // the lock file cannot be given its holder's text.  The session must
    // outlive the lock while it is held, or Forget() be called once it is
    // gone.
    Result Lock(Session& session, std::string_view owner, std::string_view dataset, std::string* error = nullptr);
    void Unlock();
    // After the session ended (which let go of a server's lock): drops the
    // lock without a word to the session.
    void Forget();
    bool Held() const;

    // What the lock of the session's service covers, for messages:
    // "OWNER" in a folder, "OWNER.DATASET" on a server.
    static std::string Scope(const Session& session, std::string_view owner, std::string_view dataset);
    // Who holds the lock, for a message while it is busy: "USER on MACHINE
    // since YYYY-MM-DD HH:MM:SS", or what of it is known ("" for nothing).
    static std::string Holder(Session& session, std::string_view owner, std::string_view dataset);

private:
    std::string m_path;          // the lock file held, in a folder
    Session* m_server = nullptr; // the session holding the advisory lock
    std::string m_key;           // its second key, as text
};

// The record of the holder of a folder's catalog write lock: a file beside
// the catalog, written whole (through a temporary), that names the holder
// as its writers' lock does and stays locked (flock) while the holder
// lives; removed before the lock goes.  A record whose lock is free (its
// program killed) names no holder.
class CatalogHolder
{
public:
    ~CatalogHolder();
    CatalogHolder(const CatalogHolder&) = delete;
    CatalogHolder& operator=(const CatalogHolder&) = delete;

    // The record of this process as the holder of the catalog of `folder`,
    // whose write lock the caller has just taken: nothing when the process
    // holds no writers' lock there (no loader's making), or the record
    // cannot be written (only its name is then missing to the others).
    static std::unique_ptr<CatalogHolder> Record(const std::string& folder);
    // The holder recorded for the catalog of `folder`, as WritersLock::Holder
    // gives one; "" when none lives.
    static std::string Of(const std::string& folder);

private:
    CatalogHolder() = default;
    std::string m_path;
    int m_fd = -1; // the record's, locked
};

// A lock of another session (or, in a folder, another program) that the
// statement of a session waits for: what it locks and who holds it.
struct WaitedLock
{
    // The schema's lock of its catalog changes (a grant in another
    // session's open schema work holds it until that work ends), a table
    // (or another object of a schema), or something else of the server
    // (a row another transaction changed); in a folder a database file.
    enum class Kind { Schema, Table, Other, Database };
    Kind kind = Kind::Other;
    std::string name;    // "OWNER" of a schema, "OWNER.NAME" of a table, the file of a database; "" for Other
    std::string holder;  // as WritersLock::Holder gives one; "" when not known
    bool loader = false; // the holder holds a writers' lock: a loader
};
// On a server asked on the session's ServerWatch connection; in a folder
// the file the thread's lock wait meets now, with the catalog's recorded
// holder (CatalogHolder).  Nothing when the session's statement waits for
// no lock of another, or the server cannot be asked.
std::optional<WaitedLock> WaitedLockOf(Session& session);

} // namespace kvora
