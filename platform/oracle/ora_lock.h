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
#pragma once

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
    // Failed (with `error`) when it cannot be taken.  The session must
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

// A lock of another session that the statement of a server session waits
// for: what it locks and who holds it.
struct WaitedLock
{
    // The schema's lock of its catalog changes (a grant in another
    // session's open schema work holds it until that work ends), a table
    // (or another object of a schema), or something else of the server
    // (a row another transaction changed).
    enum class Kind { Schema, Table, Other };
    Kind kind = Kind::Other;
    std::string name;    // "OWNER" of a schema, "OWNER.NAME" of a table; "" for Other
    std::string holder;  // as WritersLock::Holder gives one; "" when not known
    bool loader = false; // the holder holds a writers' lock: a loader
};
// Asked on the session's ServerWatch connection: nothing when the session
// is no server's, its statement waits for no lock of another session, or
// the server cannot be asked.
std::optional<WaitedLock> WaitedLockOf(Session& session);

} // namespace kvora
