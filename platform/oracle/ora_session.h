// A logon to a service of the Oracle stand-in: one SQLite connection (each
// thread that needs the database opens its own Session), with the service's
// system.db as main database, every schema file attached under its owner's
// name, the dictionary views, and Oracle's functions.  On a service that
// names a PostgreSQL server, one connection to it as the user's role
// (ora_pg_p.h).
//
// Transactions follow Oracle: the first INSERT, UPDATE or DELETE opens one,
// COMMIT or ROLLBACK ends it, and every DDL statement commits before and
// after itself, except in schema work (BeginSchemaWork).
// Statements run through a Cursor (ora_cursor.h).
#pragma once

#include "ora_catalog.h"
#include "ora_home.h"
#include "ora_status.h"
#include "ora_translate.h"

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvora {

class CatalogHolder;

class Session
{
public:
    // Logs on as user/password to a service named in the services file
    // (ora_home.h); "" is the local default database.  On failure returns
    // nullptr with ORA-12154 (unknown service), ORA-01034 (the service's
    // database is missing), ORA-01017 (wrong user or password), the error
    // of a database file that the file system refuses or another program
    // holds locked (ora_files_p.h) or, for a server, ORA-12541 (no server
    // answers) or the server's own cause of a refusal (Connection::Open).
    static std::unique_ptr<Session> Logon(std::string_view user, std::string_view password,
                                          std::string_view service, Error& error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::string& User() const { return m_user; }
    const std::string& Folder() const { return m_folder; }
    sqlite3* Handle() const { return m_db; }
    bool IsServer() const { return m_server != nullptr; }
    pg::Connection* Server() const { return m_server.get(); }
    // In a folder, which keeps no privileges, a GRANT or REVOKE writes a log
    // line that says it has no effect; a caller that says so itself (once,
    // not for each table) turns the lines off.
    void SetFolderGrantLines(bool on) { m_folderGrantLines = on; }
    bool FolderGrantLines() const { return m_folderGrantLines; }

    bool InTransaction() const;
    // COMMIT / ROLLBACK of the open transaction (nothing open: no-op).
    bool Commit(Error& error) { return EndWork("COMMIT", error); }
    bool Rollback(Error& error) { return EndWork("ROLLBACK", error); }
    // Rises with every rollback in any session, every logon and every
    // logoff: what a caller remembers of rows it read or wrote in open work
    // holds while this stays the same.
    static long long UndoCount();
    // Schema work: from here to the next COMMIT or ROLLBACK, or the first
    // INSERT, UPDATE or DELETE after it, which commits it first.  Its DDL
    // and grants form one transaction with no commit of their own, which
    // that COMMIT commits as a whole and a ROLLBACK, or the end of the
    // connection (or of the program), undoes: on a server, whose DDL is
    // transactional, and in a folder, where it is one SQLite transaction
    // (its tables' file and the catalog's) and the counters of the
    // sequences it makes or drops change as it commits.  `ended` is called
    // as it ends, with whether it committed (WorkEnd).  Schema work already
    // open keeps its own `ended`.  `withRows`: its INSERTs, UPDATEs and
    // DELETEs join it rather than commit it (rows written back into tables
    // it made anew).
    // `ending` is called just before its COMMIT (true) or ROLLBACK is
    // sent.  `lockWaitSeconds`: how long each of its statements may wait
    // for a lock that another session (in a folder, another program) holds
    // (-1: the session's 30 seconds), the caller's wait handler (kvwait.h)
    // saying the wait.  In a folder its first statement takes the catalog's
    // write lock, which it holds to its end, recorded with its holder
    // (CatalogHolder, ora_lock.h).
    // A COMMIT whose answer the connection lost is asked after on another
    // connection (ServerWatch, the server's status of the transaction):
    // `ended` says Unknown when that cannot tell (the server still has the
    // commit, or does not answer).
    enum class WorkEnd { Committed, Undone, Unknown };
    void BeginSchemaWork(std::function<void(WorkEnd)> ended, bool withRows = false,
                         std::function<void(bool commit)> ending = {}, int lockWaitSeconds = -1);
    bool InSchemaWork() const { return m_schemaWork.open; }
    // Whether its DDL commits with it rather than each statement.
    bool SchemaWorkIsOneTransaction() const { return m_schemaWork.open; }

    // On a server: a second connection of this logon, opened the first
    // time it is asked for (within a few seconds; one refused is not tried
    // again for a while) and kept until the schema work or the session
    // ends, for a look at the server while this session's statement waits
    // (kvora::WaitedLockOf) or after its connection was lost; nullptr when
    // there is no server or it does not answer.
    pg::Connection* ServerWatch();

    // A named savepoint of the open transaction (opened first when none is
    // open): work that a failure undoes without the earlier open work.
    // `name` is a plain identifier.  Undo rolls back to the savepoint and
    // releases it; Release keeps the work.  Throw.
    void Savepoint(const std::string& name);
    void UndoToSavepoint(const std::string& name);
    void ReleaseSavepoint(const std::string& name);

    // ---- used by cursors and the statement layer ----
    Catalog& catalog() { return *m_catalog; }
    Translator& translator() { return *m_translator; }
    // The commit of schema work before an INSERT, UPDATE or DELETE.  Throws.
    void EndSchemaWorkBeforeDml();
    // Opens a transaction when none is open (before DML).  Throws.
    void BeginWork();
    // Runs a DDL, GRANT, COMMIT or ROLLBACK statement.  Throws.
    void ExecuteStatement(const Translation& t);
    // Oracle's error for a failed SQLite call of a statement.
    Error SqliteError(int rc, const Translation* t) const;
    // The same for a statement `stmt` (of `t`) whose run failed: a broken
    // foreign key named as the one that failed.
    Error StatementError(int rc, const Translation& t, sqlite3_stmt* stmt);
    // Sequences: NEXTVAL outside the caller's transaction; CURRVAL of this
    // session.  Throw.
    long long NextValue(const std::string& owner, const std::string& name);
    long long CurrentValue(const std::string& owner, const std::string& name) const;
    // The side connection that holds the sequence counters.
    sqlite3* SequenceHandle();
    // In a folder, for CREATE and DROP SEQUENCE: the name the counter of a
    // new sequence is written under (in schema work one of the work's own
    // until it commits, so that the work undone, or a program ended in it,
    // leaves the counters as they were); and a dropped sequence's counter
    // removed (in schema work once it commits).  Throw.
    std::string NewCounter(const std::string& owner, const std::string& name);
    void DropCounter(const std::string& owner, const std::string& name);
    // In a folder's schema work: a table the work makes or drops, whose
    // catalog rows and file are set in step again should its COMMIT be
    // refused part way (the catalog and each schema's file commit one after
    // the other).
    void NoteWorkTable(const std::string& owner, const std::string& name);
    // A folder's schema work whose transaction SQLite undid after a failed
    // statement (a full disk, say): ended as undone.
    void SchemaWorkLost();
    // Called after this session changed the catalog.
    void CatalogChanged();
    // Picks up catalog changes of other connections (new users' schemas are
    // attached when no transaction is open).
    void Refresh();
    // For a connection that writes much (a loader): SQLite's page cache of
    // the system database, which also bounds the memory of a sort (an index
    // build) before it spills to temporary files, and of each schema
    // attached now or later, in KiB; and how many pages the write-ahead
    // logs take before they are copied into their databases.
    struct WriteSettings
    {
        int systemCacheKib = 0;
        int schemaCacheKib = 0;
        int checkpointPages = 0;
    };
    void SetWriteSettings(const WriteSettings& settings);

    // Prepared statements kept for reuse, by their SQLite text.  Take hands
    // one out (nullptr when none is kept); Keep takes it back reset, or
    // finalizes it when the catalog changed since `generation` or the store
    // is full.  Every catalog change empties the store.
    sqlite3_stmt* TakeStatement(const std::string& sql);
    void KeepStatement(const std::string& sql, sqlite3_stmt* stmt, long long generation);
    // On a server: the name `sql` is prepared under, prepared now when it
    // is new.  Throws.
    const std::string& ServerStatement(const std::string& sql);

    // A lock wait of one of the session's SQLite connections (its busy
    // handler): as long as a busy timeout, calling the thread's wait
    // handler (kvwait.h), which may give it up.
    struct LockWait
    {
        std::chrono::steady_clock::time_point start;
        std::chrono::steady_clock::time_point next; // the next call of the handler
        bool cancelled = false;                      // the last wait was given up
        int limitMs = -1;                            // how long it lasts; -1: the busy timeout
    };

private:
    Session() = default;
    // COMMIT or ROLLBACK; `endsSchemaWork` unless it is the implicit
    // commit before the first DDL of schema work.
    bool EndWork(const char* statement, Error& error, bool endsSchemaWork = true);
    // What became of the schema work's transaction whose COMMIT the
    // connection lost, asked on another connection.
    WorkEnd LostCommitOutcome();
    void EndServerWatch();
    // The implicit commit before a DDL statement (none inside schema work
    // once its transaction is open, which opens it then).
    void CommitBeforeDdl();
    // The counters of the sequences the folder's schema work made or
    // dropped, as it ends: kept under their own names, or those it made
    // removed.
    void SettleCounters(bool committed);
    // The counter name of a sequence the open work made, else `name`.
    std::string CounterName(const std::string& owner, const std::string& name) const;
    // After a COMMIT of a folder's schema work that the disk refused: each
    // table it made or dropped in step in the catalog and its file
    // (ora_ddl.cpp).
    void ReconcileTables(const std::vector<std::pair<std::string, std::string>>& tables);
    // Runs a statement without binds or rows on the SQLite connection,
    // prepared once and kept with the statements.  Throws.
    void RunKept(const std::string& sql);
    bool Open(std::string_view user, std::string_view password, std::string_view service, Error& error);
    bool OpenServer(const ServiceLocation& location, std::string_view password, Error& error);
    // DDL, GRANT, REVOKE on a server (ora_ddl_pg.cpp).
    void RunServerChange(const sql::Statement& s);
    bool AttachSchemas(Error& error);
    // "; PRAGMA <owner>.cache_size = ..." when a schema cache is set, else empty.
    std::string SchemaCachePragma(const std::string& owner) const;
    // The error of a failed SQLite call while `file` (the system database or
    // a schema's) is opened or first read: a lock another program holds, a
    // refusal of the file system, a damaged file, else an internal error of
    // `step`.
    Error OpeningError(int rc, const std::string& file, const char* step);
    // The database file the open work wrote into that was removed (or
    // replaced) since the session opened it, "" for none.
    std::string MovedFile() const;
    // The file a statement found damaged: the schema of `owner`, else the
    // first whose header is no database's, else the folder of the files.
    std::string DamagedFile(const std::string& owner) const;
    // The same for the connection of the sequence counters.
    Error SequenceError(int rc, bool opening);
    // Runs `work` in a write transaction of that connection, which its
    // exception undoes.  Throws.
    void InSequenceTransaction(const std::function<void(sqlite3* db)>& work);
    std::string ConstraintForColumns(const std::string& owner, const std::string& table, const std::string& columns,
                                     const char* types) const;
    Error ForeignKeyError(const Translation& t, sqlite3_stmt* stmt, const Error& fallback);
    void DropStatements();

    sqlite3* m_db = nullptr;
    sqlite3* m_sequenceDb = nullptr;
    mutable LockWait m_lockWait;
    LockWait m_sequenceLockWait;
    std::string m_user;
    std::string m_folder;
    std::unique_ptr<Catalog> m_catalog;
    std::unique_ptr<Translator> m_translator;
    std::map<std::string, long long> m_currval;
    std::set<std::string> m_attached;
    int m_schemaCacheKib = 0; // 0: SQLite's default
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
    long long m_statementGeneration = 0;
    std::unique_ptr<pg::Connection> m_server;
    std::unique_ptr<pg::Connection> m_watch; // ServerWatch
    std::optional<std::chrono::steady_clock::time_point> m_watchRefused; // when its open last failed
    bool m_folderGrantLines = true;
    std::unordered_map<std::string, std::string> m_serverStatements;
    long long m_serverStatementGeneration = 0;
    long long m_serverStatementCount = 0;
    struct SchemaWork
    {
        bool open = false;
        bool begun = false; // its transaction is open on the server
        bool withRows = false;
        int lockWaitSeconds = -1;
        std::string transaction; // its transaction's id on the server, once begun
        std::function<void(WorkEnd)> ended;
        std::function<void(bool commit)> ending;
        // In a folder: the tables it made or dropped (owner, name), and the
        // sequences whose counters change as it commits.
        std::vector<std::pair<std::string, std::string>> tables;
        std::set<std::pair<std::string, std::string>> newSequences, droppedSequences;
        // In a folder, the record of its hold of the catalog's lock.
        std::shared_ptr<CatalogHolder> holder;
    };
    SchemaWork m_schemaWork;
};

} // namespace kvora
