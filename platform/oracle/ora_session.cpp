// Logon, transactions, error mapping and sequences of a session (see
// ora_session.h).  DDL lives in ora_ddl.cpp.
#include "ora_session.h"

#include "ora_dictionary.h"
#include "ora_errors.h"
#include "ora_files_p.h"
#include "ora_functions.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "ora_lock.h"
#include "ora_password_p.h"
#include "ora_pg_p.h"
#include "ora_sqlite_p.h"

#include "kvfs.h"
#include "kvwait.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace kvora {

namespace {

constexpr int kBusyTimeoutMs = 30000;

// The busy handler of a session's connection: waits for another
// connection's lock as sqlite3_busy_timeout does (as long as the wait's
// limit), in steps of at most kWaitPollMs, and gives up early when the
// wait handler asks.
int WaitForLock(void* data, int count)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25};
    auto& wait = *static_cast<Session::LockWait*>(data);
    const Clock::time_point now = Clock::now();
    if (count == 0) {
        wait.start = now;
        wait.next = now + std::chrono::milliseconds(kWaitPollMs);
        wait.cancelled = false;
    }
    const long long limit = wait.limitMs < 0 ? kBusyTimeoutMs : wait.limitMs;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - wait.start).count();
    if (waited >= limit)
        return 0;
    if (now >= wait.next) {
        if (CallLockWaitHandler(LockWaitText(LockedFile()))) {
            wait.cancelled = true;
            return 0;
        }
        wait.next = Clock::now() + std::chrono::milliseconds(kWaitPollMs);
    }
    const int step = count < static_cast<int>(std::size(kSteps)) ? kSteps[count] : kWaitPollMs;
    sqlite3_sleep(static_cast<int>(std::min<long long>(step, limit - waited)));
    return 1;
}

// The error of a lock wait that ended: ORA-01013 for one the wait handler
// gave up, else ORA-00054 with the database another program keeps locked
// (the file the wait met, else `what`: a file, or the folder of the
// service's files).
Error LockError(Session::LockWait& wait, const std::string& what)
{
    if (wait.cancelled) {
        wait.cancelled = false;
        return MakeError(1013);
    }
    return LockedError(what);
}

// The error of a failed SQLite call on `db` that the file system refused:
// the refusal the recording VFS kept for it; else, for a change refused to
// a database the system opened read-only, that database's file (`schema`'s
// when it is one); else, for `file` (the database being opened), what
// refuses it now.  Nothing for a call the file system did not refuse.
std::optional<Error> FileError(sqlite3* db, int rc, std::string_view table, bool opening, const std::string& schema,
                               const std::string& file)
{
    const int primary = rc & 0xff;
    if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR && primary != SQLITE_FULL &&
        primary != SQLITE_READONLY && primary != SQLITE_PROTOCOL)
        return std::nullopt;
    FileRefusal refusal;
    // a lock of the write-ahead log's index that was refused fails the
    // statement as a broken locking protocol
    if (TakeFileRefusal(refusal) && ((refusal.result & 0xff) == primary || primary == SQLITE_PROTOCOL))
        return RefusalError(refusal, table, opening);
    if (primary == SQLITE_PROTOCOL)
        return std::nullopt;
    if (primary == SQLITE_READONLY && db) {
        const char* name = !schema.empty() && sqlite3_db_readonly(db, schema.c_str()) == 1 ? schema.c_str() : nullptr;
        for (int i = 0; !name && sqlite3_db_name(db, i); ++i)
            if (sqlite3_db_readonly(db, sqlite3_db_name(db, i)) == 1)
                name = sqlite3_db_name(db, i);
        const char* path = name ? sqlite3_db_filename(db, name) : nullptr;
        if (path && *path)
            return RefusalError({FileRefusal::Step::Write, path, ProbeRefusal(path, true, false, EACCES)}, table,
                                opening);
    }
    if (file.empty())
        return std::nullopt;
    return RefusalError({FileRefusal::Step::Open, file, ProbeRefusal(file, false, false, EIO)}, table, opening);
}

// Prepared statements kept per connection for reuse.
constexpr std::size_t kKeptStatements = 64;

// 0 when `path` is a file, else why not: the errno of its look-up (a
// folder on the way that the user may not enter), ENOENT for anything else.
int FileLookup(const std::string& path)
{
    struct stat st{};
    if (kvfs::StatOf(path, st) != 0)
        return errno;
    return S_ISREG(st.st_mode) ? 0 : ENOENT;
}

// ---- SQL functions that need the session ----------------------------------

void ResultOraError(sqlite3_context* ctx, const Error& e)
{
    sqlite3_result_error(ctx, e.text.c_str(), static_cast<int>(e.text.size()));
}

std::string ArgText(sqlite3_value* v)
{
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v)))
             : std::string();
}

void NextValFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* session = static_cast<Session*>(sqlite3_user_data(ctx));
    try {
        sqlite3_result_int64(ctx, session->NextValue(ArgText(argv[0]), ArgText(argv[1])));
    } catch (const OraException& e) {
        ResultOraError(ctx, e.error());
    }
}

void CurrValFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* session = static_cast<Session*>(sqlite3_user_data(ctx));
    try {
        sqlite3_result_int64(ctx, session->CurrentValue(ArgText(argv[0]), ArgText(argv[1])));
    } catch (const OraException& e) {
        ResultOraError(ctx, e.error());
    }
}

// Row ids print as Oracle's 18 characters of base 64: object (6), file (3),
// then the SQLite row id in the block and row places (9).
void RowIdFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto object = static_cast<unsigned long long>(sqlite3_value_int64(argv[0]));
    const auto row = static_cast<unsigned long long>(sqlite3_value_int64(argv[1]));
    char text[18];
    auto put = [&](int offset, int count, unsigned long long value) {
        for (int i = count - 1; i >= 0; --i) {
            text[offset + i] = kDigits[value & 63u];
            value >>= 6;
        }
    };
    put(0, 6, object);
    put(6, 3, 1);
    put(9, 9, row);
    sqlite3_result_text(ctx, text, 18, SQLITE_TRANSIENT);
}

int RegisterSessionFunctions(sqlite3* db, Session* session)
{
    int rc = sqlite3_create_function(db, "ORA_NEXTVAL", 2, SQLITE_UTF8, session, NextValFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "ORA_CURRVAL", 2, SQLITE_UTF8, session, CurrValFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "ORA_ROWID", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, RowIdFunction,
                                     nullptr, nullptr);
    return rc;
}

// "NOT NULL constraint failed: T.C" -> ("T", "C")
std::pair<std::string, std::string> TableColumnOf(const char* message)
{
    const char* colon = std::strrchr(message, ':');
    std::string rest = colon ? std::string(colon + 1) : std::string();
    while (!rest.empty() && rest.front() == ' ')
        rest.erase(rest.begin());
    const std::size_t dot = rest.find('.');
    if (dot == std::string::npos)
        return {std::string(), rest};
    return {rest.substr(0, dot), rest.substr(dot + 1)};
}

// "UNIQUE constraint failed: T.A, T.B" -> "A,B"
std::string ColumnListOf(const char* message)
{
    const char* colon = std::strrchr(message, ':');
    std::string out;
    if (!colon)
        return out;
    std::string rest(colon + 1);
    std::size_t pos = 0;
    while (pos < rest.size()) {
        std::size_t comma = rest.find(',', pos);
        std::string part = rest.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        const std::size_t dot = part.find('.');
        part = dot == std::string::npos ? part : part.substr(dot + 1);
        while (!part.empty() && part.front() == ' ')
            part.erase(part.begin());
        if (!out.empty())
            out += ',';
        out += part;
        if (comma == std::string::npos)
            break;
        pos = comma + 1;
    }
    return out;
}

} // namespace

// ---- logon -------------------------------------------------------------------

namespace {
std::atomic<long long> g_undoCount{0};
} // namespace

long long Session::UndoCount()
{
    return g_undoCount.load(std::memory_order_relaxed);
}

std::unique_ptr<Session> Session::Logon(std::string_view user, std::string_view password, std::string_view service,
                                        Error& error)
{
    ++g_undoCount;
    std::unique_ptr<Session> s(new Session());
    if (!s->Open(user, password, service, error))
        return nullptr;
    return s;
}

bool Session::Open(std::string_view user, std::string_view password, std::string_view service, Error& error)
{
    m_user = ToUpperAscii(user);
    ServiceLocation location;
    if (!ResolveService(service, location, error))
        return false;
    if (location.IsServer())
        return OpenServer(location, password, error);
    m_folder = location.folder;
    const std::string system = SystemDatabasePath(m_folder);
    if (const int lookup = FileLookup(system); lookup == ENOENT || lookup == ENOTDIR) {
        // Oracle's words alone do not say where the database was looked for.
        error = MakeError(1034);
        error.text += ": the service's folder " + m_folder + " holds no database";
        return false;
    } else if (lookup != 0) {
        error = RefusalError({FileRefusal::Step::Open, system, lookup}, {}, true);
        return false;
    }
    ForgetFileRefusal();
    if (const int rc = OpenSqlite(system, &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX); rc != SQLITE_OK) {
        error = OpeningError(rc, system, "open");
        return false;
    }
    sqlite3_busy_handler(m_db, WaitForLock, &m_lockWait);
    sqlite3_extended_result_codes(m_db, 1);

    if (password.empty()) {
        error = MakeError(1005);
        return false;
    }
    PasswordHash stored;
    bool known = false;
    if (IsPlainIdentifier(m_user)) {
        SqlStatement q(m_db, "SELECT salt, digest, iterations FROM main._ora_users WHERE username = ?1");
        q.Bind(1, m_user);
        const int rc = q.Ok() ? q.Step() : sqlite3_extended_errcode(m_db);
        if (rc == SQLITE_ROW) {
            stored.salt = q.Blob(0);
            stored.digest = q.Blob(1);
            stored.iterations = static_cast<int>(q.Int(2));
            known = true;
        } else if (rc != SQLITE_DONE) {
            // a list of users that cannot be read refuses no password
            error = OpeningError(rc, system, "logon");
            return false;
        }
    }
    if (!known || !VerifyPassword(password, stored)) {
        error = MakeError(1017);
        return false;
    }

    std::string message;
    // When SQLite had started before the stand-in, the journals are kept in
    // memory by keeping the whole temporary store there, at the cost of
    // slower temporary b-trees (DISTINCT, ORDER BY).
    const char* pragmas = StatementJournalsInMemory()
                              ? "PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;"
                              : "PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY;";
    if (!ExecSql(m_db, pragmas, &message)) {
        error = OpeningError(sqlite3_extended_errcode(m_db), system, "logon");
        return false;
    }
    m_catalog = std::make_unique<Catalog>(m_db, m_user);
    m_catalog->SetErrorMaker([this](int rc) { return SqliteError(rc, nullptr); });
    try {
        if (!AttachSchemas(error))
            return false;
        if (RegisterOracleFunctions(m_db) != SQLITE_OK || RegisterSessionFunctions(m_db, this) != SQLITE_OK ||
            !CreateDictionaryViews(m_db, m_user, &message)) {
            error = OpeningError(sqlite3_extended_errcode(m_db), system, "logon");
            if (error.code == 600 && !message.empty())
                error = MakeError(600, {"logon", message});
            return false;
        }
        m_catalog->Refresh();
    } catch (const OraException& e) {
        error = e.error();
        return false;
    }
    m_translator = std::make_unique<Translator>(*m_catalog, m_user, sql::Dialect::Sqlite, m_folder);
    return true;
}

// The server authenticates the user as its role; the schema of the same
// name holds the user's objects.
bool Session::OpenServer(const ServiceLocation& location, std::string_view password, Error& error)
{
    if (password.empty()) {
        error = MakeError(1005);
        return false;
    }
    if (!IsPlainIdentifier(m_user)) {
        error = MakeError(1017);
        return false;
    }
    m_server = pg::Connection::Open(location, m_user, password, error);
    if (!m_server)
        return false;
    // The role of a user of the service that the server renamed is no user
    // of the service by its new name (its schema and its place on the list
    // keep the old one): refused, and said.
    try {
        pg::Result r = m_server->Query(
            "SELECT k.username FROM kvora.users k WHERE (pg_catalog.to_jsonb(k) ->> 'roleid')::oid = (SELECT oid FROM"
            " pg_catalog.pg_roles WHERE rolname = current_user) AND k.username <> current_user AND NOT EXISTS"
            " (SELECT 1 FROM kvora.users l WHERE l.username = current_user)");
        if (PQntuples(r.get()) > 0) {
            const std::string listed = PQgetvalue(r.get(), 0, 0);
            error = MakeError(1017);
            error.text += " (" + m_user + " is the role of the service's user " + listed +
                          ", which the server renamed: the service knows it as " + listed + ")";
            m_server.reset();
            return false;
        }
    } catch (const OraException&) {
        // (a list that cannot be read refuses no logon)
    }
    m_catalog = std::make_unique<Catalog>(m_server.get(), m_user);
    m_translator = std::make_unique<Translator>(*m_catalog, m_user, sql::Dialect::Postgres);
    return true;
}

const std::string& Session::ServerStatement(const std::string& sql)
{
    if (m_serverStatementGeneration != m_catalog->Generation()) {
        // Plans of the old catalog may no longer fit their tables.
        if (!m_serverStatements.empty())
            m_server->DropStatements();
        m_serverStatements.clear();
        m_serverStatementGeneration = m_catalog->Generation();
    }
    if (auto it = m_serverStatements.find(sql); it != m_serverStatements.end())
        return it->second;
    std::string name = "kvora_" + std::to_string(++m_serverStatementCount);
    m_server->Prepare(name, sql);
    return m_serverStatements.emplace(sql, std::move(name)).first->second;
}

bool Session::AttachSchemas(Error& error)
{
    for (const std::string& owner : m_catalog->Users()) {
        if (m_attached.count(owner))
            continue;
        const std::string path = SchemaDatabasePath(m_folder, owner);
        SqlStatement attach(m_db, "ATTACH DATABASE ?1 AS ?2");
        attach.Bind(1, path).Bind(2, owner);
        if (!attach.Ok() || !attach.Run()) {
            error = OpeningError(sqlite3_extended_errcode(m_db), path, "attach");
            return false;
        }
        const std::string pragma = "PRAGMA " + QuoteSqlIdentifier(owner) + ".synchronous = NORMAL" + SchemaCachePragma(owner);
        ExecSql(m_db, pragma.c_str());
        m_attached.insert(owner);
    }
    return true;
}

std::string Session::SchemaCachePragma(const std::string& owner) const
{
    if (m_schemaCacheKib <= 0)
        return {};
    return "; PRAGMA " + QuoteSqlIdentifier(owner) + ".cache_size = -" + std::to_string(m_schemaCacheKib);
}

void Session::SetWriteSettings(const WriteSettings& settings)
{
    if (!m_db || settings.systemCacheKib <= 0 || settings.schemaCacheKib <= 0 || settings.checkpointPages <= 0)
        return;
    m_schemaCacheKib = settings.schemaCacheKib;
    std::string pragmas = "PRAGMA main.cache_size = -" + std::to_string(settings.systemCacheKib);
    for (const std::string& owner : m_attached)
        pragmas += SchemaCachePragma(owner);
    ExecSql(m_db, pragmas.c_str());
    sqlite3_wal_autocheckpoint(m_db, settings.checkpointPages);
}

void Session::Refresh()
{
    if (!m_catalog->Refresh() || InTransaction())
        return;
    Error error;
    if (!AttachSchemas(error))
        throw OraException(error);
}

Session::~Session()
{
    ++g_undoCount;
    // (the end of the connection undoes its open work)
    if (m_schemaWork.open) {
        auto ended = std::move(m_schemaWork.ended);
        try {
            SettleCounters(false);
        } catch (const OraException&) {
            // a counter of the work's own left: no sequence uses it
        }
        m_schemaWork = SchemaWork();
        if (ended)
            ended(WorkEnd::Undone);
    }
    EndServerWatch();
    DropStatements();
    m_translator.reset();
    m_catalog.reset();
    if (m_db && !sqlite3_get_autocommit(m_db))
        ExecSql(m_db, "ROLLBACK");
    sqlite3_close_v2(m_db);
    sqlite3_close_v2(m_sequenceDb);
}

// ---- transactions --------------------------------------------------------------

bool Session::InTransaction() const
{
    if (m_server)
        return m_server->InTransaction();
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Session::EndSchemaWorkBeforeDml()
{
    if (!m_schemaWork.open || m_schemaWork.withRows)
        return;
    // The rows of the tables the work made go in once they are kept.
    Error error;
    if (!EndWork("COMMIT", error))
        throw OraException(error);
}

void Session::BeginWork()
{
    EndSchemaWorkBeforeDml();
    // A server's statement opens the transaction itself (pg::Guard::Begin).
    if (m_server || InTransaction())
        return;
    const int rc = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw OraException(SqliteError(rc, nullptr));
}

bool Session::EndWork(const char* statement, Error& error, bool endsSchemaWork)
{
    const bool rollback = std::strcmp(statement, "ROLLBACK") == 0;
    if (rollback)
        ++g_undoCount;
    if (endsSchemaWork && m_schemaWork.open && m_schemaWork.ending)
        m_schemaWork.ending(!rollback);
    // (the record of the catalog's holder goes while the lock is held: the
    // next holder's is not taken for it)
    if (endsSchemaWork)
        m_schemaWork.holder.reset();
    bool ok = true;
    if (!InTransaction()) {
        ok = true;
    } else if (m_server) {
        try {
            // (a COMMIT that waits for a standby ends its wait when a stop
            // cancels it)
            m_server->Exec(statement, !rollback);
        } catch (const OraException& e) {
            error = e.error();
            ok = false;
        }
    } else if (const std::string gone = std::strcmp(statement, "COMMIT") == 0 ? MovedFile() : std::string();
               !gone.empty()) {
        // work written into a file removed since it was opened is lost with
        // it: no commit says it was kept
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        ++g_undoCount;
        error = RefusalError({FileRefusal::Step::Open, gone, ENOENT});
        ok = false;
    } else if (const int rc = sqlite3_exec(m_db, statement, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        error = SqliteError(rc, nullptr);
        ok = false;
    }
    if (endsSchemaWork && m_schemaWork.open) {
        // (a failed COMMIT leaves the transaction undone)
        if (!ok && InTransaction()) {
            try {
                if (m_server)
                    m_server->Exec("ROLLBACK");
                else
                    ExecSql(m_db, "ROLLBACK");
            } catch (const OraException&) {
                // the connection is gone, and the server undid the work
            }
        }
        // A folder's COMMIT refused part way may have kept the catalog's
        // part or a file's: each table set in step again.
        if (!ok && !rollback && !m_server && m_schemaWork.begun)
            ReconcileTables(m_schemaWork.tables);
        const bool committed = ok && !rollback;
        WorkEnd end = committed ? WorkEnd::Committed : WorkEnd::Undone;
        // A COMMIT whose answer did not come: the server may have kept it.
        if (!ok && !rollback && m_server && m_server->Lost() && m_schemaWork.begun)
            end = LostCommitOutcome();
        try {
            SettleCounters(committed);
        } catch (const OraException&) {
            // a new sequence's counter left under the work's name is taken
            // up by its first NEXTVAL; one of a dropped sequence, by the
            // next sequence of its name
        }
        SchemaWork ended = std::move(m_schemaWork);
        m_schemaWork = SchemaWork();
        m_lockWait.limitMs = -1;
        EndServerWatch();
        // Tables and grants undone: what this session knew of them goes.
        if (ended.begun && !committed)
            CatalogChanged();
        if (ended.ended)
            ended.ended(end);
    }
    return ok;
}

Session::WorkEnd Session::LostCommitOutcome()
{
    if (m_schemaWork.transaction.empty())
        return WorkEnd::Unknown;
    // (asked anew: a watch of the wait before may have been refused)
    EndServerWatch();
    try {
        pg::Connection* watch = ServerWatch();
        if (!watch)
            return WorkEnd::Unknown;
        const pg::Result r =
            watch->Query("SELECT pg_catalog.txid_status($1::int8)", {m_schemaWork.transaction.c_str()});
        const std::string status = PQntuples(r.get()) == 1 ? PQgetvalue(r.get(), 0, 0) : "";
        if (status == "committed")
            return WorkEnd::Committed;
        if (status == "aborted")
            return WorkEnd::Undone;
    } catch (const OraException&) {
    }
    // "in progress": the server has the commit still (a standby it waits for)
    return WorkEnd::Unknown;
}

pg::Connection* Session::ServerWatch()
{
    // Seconds a look at the server may take to connect, and how long one
    // that failed is not tried again: it is made while the user waits.
    constexpr int kWatchConnectSeconds = 5;
    constexpr auto kWatchRetry = std::chrono::seconds(10);
    if (!m_server)
        return nullptr;
    if (m_watch && !m_watch->Lost())
        return m_watch.get();
    const auto now = std::chrono::steady_clock::now();
    if (!m_watch && m_watchRefused && now - *m_watchRefused < kWatchRetry)
        return nullptr;
    Error error;
    m_watch = pg::Connection::OpenLike(*m_server, kWatchConnectSeconds, error);
    m_watchRefused.reset();
    if (!m_watch)
        m_watchRefused = now;
    return m_watch.get();
}

void Session::EndServerWatch()
{
    m_watch.reset();
    m_watchRefused.reset();
}

void Session::BeginSchemaWork(std::function<void(WorkEnd)> ended, bool withRows,
                              std::function<void(bool commit)> ending, int lockWaitSeconds)
{
    if (m_schemaWork.open)
        return;
    m_schemaWork.open = true;
    m_schemaWork.begun = false;
    m_schemaWork.withRows = withRows;
    m_schemaWork.lockWaitSeconds = lockWaitSeconds;
    m_schemaWork.ended = std::move(ended);
    m_schemaWork.ending = std::move(ending);
    // (in a folder each lock wait of its statements; a server's wait is its
    // transaction's setting)
    if (!m_server && lockWaitSeconds >= 0)
        m_lockWait.limitMs = lockWaitSeconds * 1000;
}

void Session::CommitBeforeDdl()
{
    if (m_schemaWork.open) {
        if (m_schemaWork.begun && InTransaction())
            return;
        // (SQLite undid the work's transaction after a failed statement)
        if (m_schemaWork.begun)
            SchemaWorkLost();
    }
    // Oracle's commit before the first DDL, then the work's transaction
    // (in a folder too, where Oracle's DDL would commit each statement: a
    // load's making is kept or undone as a whole).
    Error error;
    if (!EndWork("COMMIT", error, false))
        throw OraException(error);
    if (!m_schemaWork.open)
        return;
    if (m_server) {
        // Its lock waits as long as its caller says (the server's lock
        // timeout, given in milliseconds: 0 would wait for ever), and its
        // id, for a COMMIT whose answer the connection may lose.
        const int wait = m_schemaWork.lockWaitSeconds;
        m_server->Exec(wait < 0 ? std::string("BEGIN") : "BEGIN; " + pg::LocalLockTimeout(wait));
        m_schemaWork.begun = true;
        try {
            // (under a savepoint: a cancel leaves the transaction sound)
            const pg::Result id = m_server->Query("SELECT pg_catalog.txid_current()", {}, pg::Guard::Savepoint);
            m_schemaWork.transaction = PQntuples(id.get()) == 1 ? PQgetvalue(id.get(), 0, 0) : "";
        } catch (const OraException&) {
            // a commit whose answer is lost is then not known
            if (m_server->Lost())
                throw;
        }
        return;
    } else {
        // The catalog's write lock is taken at once (waited for as any
        // lock): a snapshot read first could not become a write once
        // another connection had changed the catalog meanwhile.
        const int rc = sqlite3_exec(m_db, "BEGIN; DELETE FROM main._ora_objects WHERE 0", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const Error e = SqliteError(rc, nullptr);
            if (!sqlite3_get_autocommit(m_db))
                ExecSql(m_db, "ROLLBACK");
            throw OraException(e);
        }
        // Who holds it, for the programs that wait for it meanwhile.
        m_schemaWork.holder = CatalogHolder::Record(m_folder);
    }
    m_schemaWork.begun = true;
}

void Session::SchemaWorkLost()
{
    if (!m_schemaWork.open || m_server)
        return;
    if (!sqlite3_get_autocommit(m_db))
        return;
    try {
        SettleCounters(false);
    } catch (const OraException&) {
        // a counter of the work's own left: no sequence uses it
    }
    SchemaWork ended = std::move(m_schemaWork);
    m_schemaWork = SchemaWork();
    m_lockWait.limitMs = -1;
    ++g_undoCount;
    CatalogChanged();
    if (ended.ended)
        ended.ended(WorkEnd::Undone);
}

void Session::NoteWorkTable(const std::string& owner, const std::string& name)
{
    if (m_schemaWork.open && m_schemaWork.begun && !m_server)
        m_schemaWork.tables.emplace_back(owner, name);
}

std::string Session::MovedFile() const
{
    // only a file the open work wrote into loses it
    for (int i = 0; const char* name = sqlite3_db_name(m_db, i); ++i) {
        int moved = 0;
        const char* path = sqlite3_db_filename(m_db, name);
        if (path && *path && sqlite3_txn_state(m_db, name) == SQLITE_TXN_WRITE &&
            sqlite3_file_control(m_db, name, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
            return path;
    }
    return std::string();
}

std::string Session::DamagedFile(const std::string& owner) const
{
    const auto fileOf = [this](const char* name) {
        const char* path = sqlite3_db_filename(m_db, name);
        return std::string(path ? path : "");
    };
    if (!owner.empty() && m_attached.count(owner))
        return fileOf(owner.c_str());
    // else the first whose header is no database's
    static const char kHeader[] = "SQLite format 3";
    for (int i = 0; const char* name = sqlite3_db_name(m_db, i); ++i) {
        const std::string path = fileOf(name);
        const int fd = path.empty() ? -1 : kvfs::OpenFd(path, O_RDONLY | O_CLOEXEC);
        char header[sizeof kHeader] = {};
        const long n = fd >= 0 ? kvfs::ReadFd(fd, header, sizeof header) : -1;
        if (fd >= 0)
            kvfs::CloseFd(fd);
        if (n == static_cast<long>(sizeof header) && std::memcmp(header, kHeader, sizeof header) != 0)
            return path;
    }
    return "a database file in " + m_folder;
}

void Session::Savepoint(const std::string& name)
{
    if (!IsPlainIdentifier(name))
        throw OraException(MakeError(911));
    // (a savepoint is for the rows after it)
    EndSchemaWorkBeforeDml();
    if (m_server) {
        m_server->Exec((InTransaction() ? "SAVEPOINT " : "BEGIN; SAVEPOINT ") + name);
        return;
    }
    BeginWork();
    RunKept("SAVEPOINT " + name);
}

void Session::UndoToSavepoint(const std::string& name)
{
    if (!IsPlainIdentifier(name))
        throw OraException(MakeError(911));
    ++g_undoCount;
    if (m_server) {
        m_server->Exec("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
        return;
    }
    RunKept("ROLLBACK TO " + name);
    RunKept("RELEASE " + name);
}

void Session::ReleaseSavepoint(const std::string& name)
{
    if (!IsPlainIdentifier(name))
        throw OraException(MakeError(911));
    if (m_server)
        m_server->Exec("RELEASE SAVEPOINT " + name);
    else
        RunKept("RELEASE " + name);
}

void Session::RunKept(const std::string& sql)
{
    const long long generation = m_catalog->Generation();
    sqlite3_stmt* stmt = TakeStatement(sql);
    int rc = stmt ? SQLITE_OK : sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        const Error e = SqliteError(rc, nullptr);
        sqlite3_finalize(stmt);
        throw OraException(e);
    }
    KeepStatement(sql, stmt, generation);
}

void Session::CatalogChanged()
{
    m_catalog->Invalidate();
    m_translator->Clear();
    DropStatements();
}

// ---- kept statements -----------------------------------------------------------

sqlite3_stmt* Session::TakeStatement(const std::string& sql)
{
    if (m_statementGeneration != m_catalog->Generation()) {
        DropStatements();
        m_statementGeneration = m_catalog->Generation();
        return nullptr;
    }
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        return nullptr;
    sqlite3_stmt* stmt = it->second;
    m_statements.erase(it);
    return stmt;
}

void Session::KeepStatement(const std::string& sql, sqlite3_stmt* stmt, long long generation)
{
    if (!stmt)
        return;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (generation != m_catalog->Generation() || m_statementGeneration != generation ||
        m_statements.size() >= kKeptStatements || m_statements.count(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    m_statements.emplace(sql, stmt);
}

void Session::DropStatements()
{
    for (auto& [sql, stmt] : m_statements)
        sqlite3_finalize(stmt);
    m_statements.clear();
}

// ---- errors --------------------------------------------------------------------

std::string Session::ConstraintForColumns(const std::string& owner, const std::string& table,
                                          const std::string& columns, const char* types) const
{
    if (std::strcmp(types, "U") == 0) {
        SqlStatement q(m_db,
                       "SELECT i.owner || '.' || i.index_name FROM main._ora_indexes i"
                       " WHERE i.table_owner = ?1 AND i.table_name = ?2 AND i.uniqueness = 'UNIQUE'"
                       " AND (SELECT group_concat(column_name, ',') FROM (SELECT column_name FROM main._ora_ind_columns c"
                       " WHERE c.index_owner = i.owner AND c.index_name = i.index_name ORDER BY column_position)) = ?3");
        q.Bind(1, owner).Bind(2, table).Bind(3, columns);
        return q.Ok() && q.Row() ? q.Text(0) : owner + ".SYS_C000000";
    }
    // Foreign keys: of the table (parent missing) or on it (children left).
    SqlStatement q(m_db, std::strcmp(types, "R") == 0
                             ? "SELECT owner || '.' || constraint_name FROM main._ora_constraints"
                               " WHERE constraint_type = 'R' AND owner = ?1 AND table_name = ?2"
                             : "SELECT owner || '.' || constraint_name FROM main._ora_constraints"
                               " WHERE constraint_type = 'R' AND r_owner = ?1 AND r_table_name = ?2");
    q.Bind(1, owner).Bind(2, table);
    return q.Ok() && q.Row() ? q.Text(0) : owner + ".SYS_C000000";
}

Error Session::StatementError(int rc, const Translation& t, sqlite3_stmt* stmt)
{
    // (before the error's own look-ups, which leave other codes)
    const bool key = sqlite3_extended_errcode(m_db) == SQLITE_CONSTRAINT_FOREIGNKEY;
    const Error e = SqliteError(rc, &t);
    if (!key || !t.IsDml())
        return e;
    return ForeignKeyError(t, stmt, e);
}

// SQLite does not say which key a statement broke: the statement runs
// again in a savepoint with the keys' checks put off to its end, the tables
// whose keys it may have broken are checked, and the savepoint is undone.
// Of the keys broken, the one made first is named, as the server's checks
// (run in that order) name it; a key of a row the statement wrote is
// ORA-02291, one of a row that still points at what it changed or deleted
// ORA-02292.
Error Session::ForeignKeyError(const Translation& t, sqlite3_stmt* stmt, const Error& fallback)
{
    const std::string& owner = t.targetOwner;
    // The tables to check: the target, and those whose keys point at it;
    // for a delete also those whose keys point at these (a cascade deletes
    // their rows: a table it does not reach has no key broken).
    std::vector<std::string> tables = {t.targetName};
    if (t.kind != sql::StmtKind::Insert) {
        SqlStatement children(m_db, "SELECT table_name FROM main._ora_constraints WHERE constraint_type = 'R'"
                                    " AND owner = ?1 AND r_owner = ?1 AND r_table_name = ?2 ORDER BY rowid");
        for (std::size_t i = 0; i < (t.kind == sql::StmtKind::Delete ? tables.size() : 1); ++i) {
            sqlite3_reset(children.get());
            children.Bind(1, owner).Bind(2, tables[i]);
            while (children.Row())
                if (std::find(tables.begin(), tables.end(), children.Text(0)) == tables.end())
                    tables.push_back(children.Text(0));
        }
    }
    // (a NEXTVAL run again takes a number, as a failed statement does; CURRVAL stays as the failure left it)
    const std::map<std::string, long long> currval = m_currval;
    const std::string schema = QuoteSqlIdentifier(owner);
    sqlite3_reset(stmt);
    if (!ExecSql(m_db, "SAVEPOINT kvora_key_check"))
        return fallback;
    int rc = ExecSql(m_db, "PRAGMA defer_foreign_keys = ON") ? SQLITE_ROW : SQLITE_ERROR;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    // The broken keys, as the child table and SQLite's number of its key.
    std::vector<std::pair<std::string, long long>> broken;
    if (rc == SQLITE_DONE)
        for (const std::string& table : tables) {
            SqlStatement check(m_db, "PRAGMA " + schema + ".foreign_key_check(" + QuoteSqlIdentifier(table) + ")");
            while (check.Row())
                if (std::find(broken.begin(), broken.end(), std::pair{check.Text(0), check.Int(3)}) == broken.end())
                    broken.emplace_back(check.Text(0), check.Int(3));
        }
    ExecSql(m_db, "ROLLBACK TO kvora_key_check; RELEASE kvora_key_check; PRAGMA defer_foreign_keys = OFF");
    m_currval = currval;
    // Each key by its columns and the table it points at.
    long long first = 0;
    std::string name, table;
    for (const auto& [child, id] : broken) {
        std::string columns, parent;
        SqlStatement list(m_db, "PRAGMA " + schema + ".foreign_key_list(" + QuoteSqlIdentifier(child) + ")");
        while (list.Row())
            if (list.Int(0) == id) {
                columns += (columns.empty() ? "" : ",") + list.Text(3);
                parent = list.Text(2);
            }
        SqlStatement key(m_db, "SELECT rowid, constraint_name FROM main._ora_constraints WHERE constraint_type = 'R'"
                               " AND owner = ?1 AND table_name = ?2 AND columns = ?3 AND r_owner = ?1"
                               " AND r_table_name = ?4 ORDER BY rowid");
        key.Bind(1, owner).Bind(2, child).Bind(3, columns).Bind(4, parent);
        if (key.Row() && (name.empty() || key.Int(0) < first)) {
            first = key.Int(0);
            name = key.Text(1);
            table = child;
        }
    }
    if (name.empty())
        return fallback;
    const bool written = t.kind != sql::StmtKind::Delete && table == t.targetName;
    return MakeError(written ? 2291 : 2292, {owner + "." + name});
}

Error Session::SqliteError(int rc, const Translation* t) const
{
    const char* message = sqlite3_errmsg(m_db);
    if (const int code = OracleErrorCodeFromText(message))
        return Error{code, message};
    const int ext = sqlite3_extended_errcode(m_db);
    const std::string owner = t ? t->targetOwner : std::string();
    switch (ext) {
    case SQLITE_CONSTRAINT_NOTNULL: {
        const auto [table, column] = TableColumnOf(message);
        const std::string name = QuotedName(owner, table) + "." + QuotedName("", column);
        return MakeError(t && t->kind == sql::StmtKind::Update ? 1407 : 1400, {name});
    }
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return MakeError(1, {ConstraintForColumns(owner, t ? t->targetName : std::string(), ColumnListOf(message), "U")});
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        if (t && t->kind == sql::StmtKind::Delete)
            return MakeError(2292, {ConstraintForColumns(owner, t->targetName, std::string(), "P")});
        return MakeError(2291, {ConstraintForColumns(owner, t ? t->targetName : std::string(), std::string(), "R")});
    case SQLITE_BUSY_SNAPSHOT:
        return MakeError(8177);
    default:
        break;
    }
    const std::string table = t && !t->targetName.empty() ? owner + "." + t->targetName : std::string();
    if (std::optional<Error> refused = FileError(m_db, rc, table, false, owner, std::string()))
        return *refused;
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        return LockError(m_lockWait, "in " + m_folder);
    case SQLITE_LOCKED:
        return MakeError(54);
    case SQLITE_READONLY:
        return MakeError(372, {m_folder});
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return MakeError(1031);
    case SQLITE_FULL:
        return MakeError(1653, {table});
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: {
        Error error = MakeError(1578);
        error.text += ": " + DamagedFile(owner);
        return error;
    }
    case SQLITE_INTERRUPT:
        return MakeError(1013);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // The files of the service are gone from under the connection: as a
        // dropped link to the server.
        return MakeError(3113);
    case SQLITE_TOOBIG:
        return MakeError(1489);
    default:
        break;
    }
    if (std::strncmp(message, "no such table", 13) == 0)
        return MakeError(942);
    if (std::strncmp(message, "no such column: ", 16) == 0 || std::strncmp(message, "no such function: ", 18) == 0) {
        const char* name = std::strchr(message, ':') + 2;
        return MakeError(904, {"\"" + ToUpperAscii(name) + "\""});
    }
    return MakeError(600, {"sqlite", message});
}

Error Session::OpeningError(int rc, const std::string& file, const char* step)
{
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return LockError(m_lockWait, file);
    if (std::optional<Error> refused = FileError(m_db, rc, {}, true, std::string(), file))
        return *refused;
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB) {
        Error error = MakeError(1578);
        error.text += ": " + file;
        return error;
    }
    return MakeError(600, {step, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc)});
}

// ---- sequences -------------------------------------------------------------------

Error Session::SequenceError(int rc, bool opening)
{
    const std::string path = SequenceDatabasePath(m_folder);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return LockError(m_sequenceLockWait, path);
    if (std::optional<Error> refused = FileError(m_sequenceDb, rc, {}, opening, std::string(), opening ? path : ""))
        return *refused;
    return MakeError(600, {"sequence", m_sequenceDb ? sqlite3_errmsg(m_sequenceDb) : sqlite3_errstr(rc)});
}

sqlite3* Session::SequenceHandle()
{
    if (m_sequenceDb)
        return m_sequenceDb;
    const std::string path = SequenceDatabasePath(m_folder);
    ForgetFileRefusal();
    if (const int rc = OpenSqlite(path, &m_sequenceDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX); rc != SQLITE_OK) {
        const Error error = SequenceError(rc, true);
        sqlite3_close_v2(m_sequenceDb);
        m_sequenceDb = nullptr;
        throw OraException(error);
    }
    sqlite3_busy_handler(m_sequenceDb, WaitForLock, &m_sequenceLockWait);
    ExecSql(m_sequenceDb, "PRAGMA synchronous = NORMAL");
    return m_sequenceDb;
}

namespace {

// The counter name of a sequence that open schema work made: no
// sequence's name (a plain or quoted identifier holds no control byte).
std::string WorkCounterName(const std::string& name)
{
    return name + "\x1f" + "new";
}

} // namespace

std::string Session::CounterName(const std::string& owner, const std::string& name) const
{
    return m_schemaWork.newSequences.count({owner, name}) ? WorkCounterName(name) : name;
}

std::string Session::NewCounter(const std::string& owner, const std::string& name)
{
    if (!m_schemaWork.open || !m_schemaWork.begun || m_server)
        return name;
    m_schemaWork.newSequences.insert({owner, name});
    return WorkCounterName(name);
}

void Session::DropCounter(const std::string& owner, const std::string& name)
{
    std::string counter = name;
    if (m_schemaWork.open && m_schemaWork.begun && !m_server) {
        // one the work made goes now; one it found, once the work commits
        if (m_schemaWork.newSequences.erase({owner, name}) == 0) {
            m_schemaWork.droppedSequences.insert({owner, name});
            return;
        }
        counter = WorkCounterName(name);
    }
    SqlStatement q(SequenceHandle(), "DELETE FROM main._ora_sequence_values WHERE owner = ?1 AND sequence_name = ?2");
    q.Bind(1, owner).Bind(2, counter);
    q.Run();
}

void Session::InSequenceTransaction(const std::function<void(sqlite3* db)>& work)
{
    sqlite3* db = SequenceHandle();
    if (const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw OraException(SequenceError(rc, false));
    try {
        work(db);
    } catch (...) {
        ExecSql(db, "ROLLBACK");
        throw;
    }
    if (const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        const Error error = SequenceError(rc, false);
        ExecSql(db, "ROLLBACK");
        throw OraException(error);
    }
}

void Session::SettleCounters(bool committed)
{
    SchemaWork& w = m_schemaWork;
    if (m_server || (w.newSequences.empty() && w.droppedSequences.empty()))
        return;
    const auto sequences = std::move(w.newSequences);
    const auto dropped = std::move(w.droppedSequences);
    w.newSequences.clear();
    w.droppedSequences.clear();
    InSequenceTransaction([&](sqlite3* db) {
        const auto run = [&](const char* sql, const std::string& owner, const std::string& a, const std::string& b) {
            SqlStatement q(db, sql);
            q.Bind(1, owner).Bind(2, a);
            if (!b.empty())
                q.Bind(3, b);
            if (!q.Ok() || !q.Run())
                throw OraException(SequenceError(sqlite3_extended_errcode(db), false));
        };
        const char* remove = "DELETE FROM main._ora_sequence_values WHERE owner = ?1 AND sequence_name = ?2";
        if (committed) {
            for (const auto& [owner, name] : dropped)
                run(remove, owner, name, "");
            for (const auto& [owner, name] : sequences) {
                run(remove, owner, name, "");
                run("UPDATE main._ora_sequence_values SET sequence_name = ?3 WHERE owner = ?1 AND sequence_name = ?2",
                    owner, WorkCounterName(name), name);
            }
        } else {
            for (const auto& [owner, name] : sequences)
                run(remove, owner, WorkCounterName(name), "");
        }
    });
}

long long Session::NextValue(const std::string& owner, const std::string& name)
{
    const std::string counter = CounterName(owner, name);
    long long value = 0;
    InSequenceTransaction([&](sqlite3* db) {
        SqlStatement q(db,
                       "SELECT next_value, increment_by, min_value, max_value, cycle_flag FROM main._ora_sequence_values"
                       " WHERE owner = ?1 AND sequence_name = ?2");
        q.Bind(1, owner).Bind(2, counter);
        bool found = q.Ok() && q.Row();
        if (!found && counter == name) {
            // a committed work's new counter not yet under its name
            SqlStatement adopt(db, "UPDATE main._ora_sequence_values SET sequence_name = ?2 WHERE owner = ?1"
                                   " AND sequence_name = ?3");
            adopt.Bind(1, owner).Bind(2, name).Bind(3, WorkCounterName(name));
            found = adopt.Ok() && adopt.Run() && sqlite3_changes(db) == 1 && (sqlite3_reset(q.get()), q.Row());
        }
        if (!found)
            throw OraException(2289);
        value = q.Int(0);
        const long long increment = q.Int(1);
        const long long minValue = q.Int(2);
        const bool bounded = !q.IsNull(3);
        const long long maxValue = q.Int(3);
        const bool cycle = q.Text(4) == "Y";
        const bool beyond = increment > 0 ? (bounded && value > maxValue) : value < minValue;
        if (beyond) {
            if (!cycle)
                throw OraException(8004, {name});
            value = increment > 0 ? minValue : maxValue;
        }
        SqlStatement u(db, "UPDATE main._ora_sequence_values SET next_value = ?3 WHERE owner = ?1 AND sequence_name = ?2");
        u.Bind(1, owner).Bind(2, counter).Bind(3, value + increment);
        if (!u.Ok() || !u.Run())
            throw OraException(SequenceError(sqlite3_extended_errcode(db), false));
    });
    m_currval[owner + "." + name] = value;
    return value;
}

long long Session::CurrentValue(const std::string& owner, const std::string& name) const
{
    auto it = m_currval.find(owner + "." + name);
    if (it == m_currval.end())
        throw OraException(8002, {name});
    return it->second;
}

} // namespace kvora
