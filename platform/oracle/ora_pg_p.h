// The PostgreSQL back end's connection: libpq with Oracle's errors and
// Oracle's statement-level rollback.  PostgreSQL aborts the whole
// transaction when a statement fails, so every statement run inside an open
// transaction runs under a savepoint, sent in one round trip with it
// (pipeline mode) and rolled back to when the statement fails.
//
// Objects live in PostgreSQL under their Oracle names: a schema per Oracle
// user, named in upper case like the user's role, tables, columns, indexes
// and sequences in upper case, all quoted.  The stand-in's own objects (the
// Oracle functions, the dictionary views, creation times, synonyms) live in
// the schema "kvora", made by the administrator (ora_pg_setup.cpp).
#pragma once

#include "ora_home.h"
#include "ora_status.h"

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvora::pg {

struct ResultDeleter
{
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The channel on which sessions announce catalog changes to each other.
constexpr const char* kCatalogChannel = "kvora_catalog";

// The first key of the advisory locks that serialize changes of one
// schema's own catalog row ("KVSC"; the second is the hash of the schema's
// name), apart from the writers' locks of datasets.
constexpr const char* kSchemaChangeSpace = "1263948611";

// How a statement runs: as it is, under a savepoint of the open transaction,
// or opening a transaction first (which a failure then rolls back).
enum class Guard { None, Savepoint, Begin };

// The statement a failure belongs to, as far as Oracle's number of it
// depends on it: what it does and the table it writes.
struct Written
{
    enum class Kind { Other, Insert, Update, Delete };
    Kind kind = Kind::Other;
    std::string_view owner, table;
    std::string_view text; // the statement's text sent, where the server's error position points
};

// The server's refusal of a prepared query whose plan no longer gives the
// columns it gave: a view or table it reads was made anew by another
// session, whose notice of the change had not come yet.  Nothing ran.
class StalePlan : public OraException
{
public:
    using OraException::OraException;
};

class Connection
{
public:
    // Connects to the server of `at` as user/password; an empty user means
    // libpq's own defaults (PGUSER, ~/.pgpass ...), as the administrator
    // connects.  ORA-01017 for a refused login, ORA-12541 when no server
    // answers, ORA-01034 when the database is missing; another refusal of
    // the server is told with its SQLSTATE and its own words (ORA-00018
    // for too many sessions, ORA-01033 for a server starting or stopping,
    // ORA-01035 for a database closed to connections, else ORA-12564).
    static std::unique_ptr<Connection> Open(const ServiceLocation& at, std::string_view user, std::string_view password,
                                            Error& error);
    // Another connection of the logon of `other` (also of one that was
    // lost), for a look at the server while `other` waits or after it was
    // lost; nullptr (with ORA-12541, or the refusal as Open says it) when
    // it is not open within `seconds`.
    static std::unique_ptr<Connection> OpenLike(const Connection& other, int seconds, Error& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    PGconn* get() const { return m_conn; }
    bool InTransaction() const;
    bool Lost() const;

    // Runs commands without parameters (several may be given, separated by
    // ";"); a wait handler does not cancel them, but for a handler of the
    // program's stop (kvwait.h) when `stoppable`: a change of the catalog
    // under its savepoint, a COMMIT (which a cancel never undoes: it ends
    // its wait for a standby).  Throws OraException.
    void Exec(const std::string& sql, bool stoppable = false);
    // Runs one statement with text parameters (nullptr is NULL), guarded as
    // `guard` says when a transaction is open.  Throws OraException.
    Result Query(const std::string& sql, const std::vector<const char*>& params = {}, Guard guard = Guard::None);

    // Prepares `sql` under `name`; a failure inside a transaction leaves the
    // transaction as it was.  Throws OraException.
    void Prepare(const std::string& name, const std::string& sql);
    // Drops every statement prepared by Prepare.  Throws OraException.
    void DropStatements();
    // Runs a prepared statement.  Throws OraException (StalePlan for a
    // plan the server no longer runs).
    Result Execute(const std::string& name, int count, const char* const* values, Guard guard,
                   const Written& written = {});

    // What a statement run for many rows did: the rows it changed and, when
    // a row failed, that row's index and error.
    struct BatchResult
    {
        long long rows = 0;
        int failed = -1;
        Error error;
    };
    // Runs a prepared DML statement once for each of `rows` rows of `count`
    // parameters (`values` holds them row after row; nullptr is NULL), many
    // rows to a round trip, as running it row by row would: the rows before
    // a failing row stay done (a transaction opened for them stays open),
    // the failing row is undone and the rows after it are not run.  Throws
    // OraException when the connection fails.
    BatchResult ExecuteBatch(const std::string& name, int count, const std::vector<const char*>& values, int rows,
                             const Written& written);
    // Sends the same rows through `copy` ("COPY <table> (<columns>) FROM
    // STDIN"), all or nothing: false, with nothing done, when the server
    // refuses them.  Throws OraException when the connection fails.
    bool CopyRows(const std::string& copy, int count, const std::vector<const char*>& values, int rows,
                  long long& done);

    // Oracle's error for a failed result of the statement `written`, told
    // by the result's SQLSTATE and fields, never by its message, which is in
    // the server's language: a NULL into a NOT NULL column is ORA-01407 in
    // an UPDATE, a key still referenced ORA-02292 in a DELETE or an UPDATE
    // of another table than the referencing one; an unknown name is the one
    // at the error's position in the statement's text.  A sequence's name
    // the server's fields do not give: ORA-08002 and ORA-08004 name none
    // (the cursor names it by its statement).
    Error ErrorOf(const PGresult* r, const Written& written = {}) const;
    // True when another session announced a catalog change since the last
    // call; reads what the server sent without waiting.
    bool CatalogChanged();

private:
    Connection() = default;
    // Completes the connection PQconnectStartParams began with `keys` and
    // `values`, within `seconds`; nullptr when it is not open (the started
    // connection then in `failed`, for its error).
    static std::unique_ptr<Connection> Connect(const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values, int seconds,
                                               std::unique_ptr<Connection>& failed);
    bool Connected(int seconds);
    // The Oracle error of a connection that did not open.
    static Error OpenError(const ServiceLocation& at, const Connection* failed);
    // The next result of what was sent.  While the server has not answered,
    // the thread's wait handler (kvwait.h) is called; when it asks (and
    // `mayCancel`), the server is sent a cancel request, and the statement
    // fails with ORA-01013.
    PGresult* NextResult(bool mayCancel = true);
    // The last result of what was sent, as PQexec gives it.
    Result LastResult(bool mayCancel = true);
    void SendCancel();
    template <typename Send>
    Result Run(Send send, Guard guard);
    [[noreturn]] void Throw(const PGresult* r, const Written& written = {}) const;
    void PrepareGuards();
    // Opens what a batch runs under (a transaction, or a savepoint of the
    // open one); true when it opened the transaction.
    bool OpenBatch();
    // Ends it: keeps its work, or undoes it.
    void CloseBatch(bool began, bool keep);

    PGconn* m_conn = nullptr;
};

// The text of a PostgreSQL NUMERIC as Oracle renders the number, in
// `scratch`; or into `out`, which has room for kOracleNumberTextMax
// characters (no NUL), returning its length.
std::string_view NumericText(std::string_view text, std::string& scratch);
std::size_t NumericText(std::string_view text, char* out);

// The setting of the open transaction that lets each of its statements
// wait `seconds` for a lock another session holds (the server's lock
// timeout is given in milliseconds, and 0 would wait for ever).
std::string LocalLockTimeout(int seconds);

} // namespace kvora::pg
