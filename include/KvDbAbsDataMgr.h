// CKvDbAbsDataMgr: the database access object of the whole suite.  Each
// caller owns one: Connect (with the process-wide logon of CKvDbInfo), run
// SQL texts, read results as tables of texts, Disconnect.  Every database
// failure becomes a CKvException (code 6 with the Oracle text and, for a
// statement, a line end and the statement; code 5 for a cell outside the
// result).  Statements, connects and errors are written to the log as SQL
// entries (kind 102); the password never is.
//
// OnConnection is the applications' interactive logon (login dialog, up to
// three attempts).  Use one object from one thread at a time.
#pragma once

#include "KvDbInfo.h"
#include "KvException.h"
#include "KvOciResult.h"

#include <memory>
#include <string>
#include <vector>

class CKvOciConnection;

enum enuConnectType : int { KV_CONNECT_ORACLE = 1 };

class CKvDbAbsDataMgr
{
public:
    // No connection, empty result, logging on.  The type is kept and has no
    // further effect (1 is the only one in use).
    explicit CKvDbAbsDataMgr(enuConnectType type = KV_CONNECT_ORACLE);
    explicit CKvDbAbsDataMgr(int type);
    ~CKvDbAbsDataMgr();
    CKvDbAbsDataMgr(const CKvDbAbsDataMgr&) = delete;
    CKvDbAbsDataMgr& operator=(const CKvDbAbsDataMgr&) = delete;

    // A new connection with the current logon data; 1, or throws.
    int Connect();
    // A new connection with a logon of its own, leaving the process's
    // logon data as they are; 1, or throws.
    int ConnectAs(const std::string& user, const std::string& password, const std::string& service);
    bool IsConnected() const;
    // Logs the connection off; the object stays until the next Connect.
    void Disconnect();

    // Frees the held result, runs the query and keeps all its rows; the row
    // count.  Throws on a database error (the result then holds no rows).
    int Select(const std::string& sql);
    // The cell text, "" for NULL; valid until FreeData, the next Select or
    // IsObjectExist, or destruction.  Throws code 5 outside the result.
    const char* GetItem(int row, int col) const;
    int NumberOfRows() const;
    int NumberOfCols() const;
    void FreeData();

    // Execute, then commit; rows processed.  A failure throws and is rolled
    // back, never committed.
    int Insert(const std::string& sql);
    int Update(const std::string& sql);
    int Delete(const std::string& sql);
    // One INSERT (or other DML) whose placeholders :1 .. :n take the texts
    // of each row of `rows` in turn; parsed once, so a long list of values
    // costs one statement.  Rows processed in all; throws and rolls back as
    // Insert does, and commits the same way (not while a transaction is held).
    int InsertRows(const std::string& sql, const std::vector<std::vector<std::string>>& rows);
    // Execute and commit, logging on first when the connection is not
    // connected; true, or throws.
    bool ExecuteDDL(std::string sql);
    bool ExecuteDML(std::string sql);

    // Holds back the commits of Insert, Update and Delete until
    // EndTransaction, so that a caller can undo a run of statements as a
    // whole.  A statement that fails still rolls back: then everything
    // since BeginTransaction.  DDL and ExecuteDML commit at once.
    void BeginTransaction();
    // Ends the hold: commits (true) or rolls back (false).  False when there
    // is no connection or the commit or rollback failed; a failed commit is
    // rolled back.
    bool EndTransaction(bool commit);

    // Whether the logged-on user owns an object of exactly that name; the
    // rows found become the current result.  False on any failure.
    bool IsObjectExist(std::string name);

    // The interactive logon: the saved (or command-line) login first when
    // `useSaved`, then the login dialog, up to three attempts in all.
    bool OnConnection(bool useSaved);

    void Set11gDB(bool flag);
    // Switches the logging of statements and errors; the new value.
    int SetLog(bool on);
    const CKvDbInfo& GetDbInfo() const;
    // Nothing to do: constructing a CKvDbInfo already set the logon data.
    void SetDbInfo(CKvDbInfo& info);
    // Where callers hand the message of an exception they caught and do not
    // show.  It shows nothing but a refusal of the database's files (the
    // file and the system's cause: a full, read-only, damaged, locked or
    // lost database), which the user is told once while it stays the same;
    // the user's Cancel of the look-up's wait is counted, not shown.
    static void CatchException(std::string message);
    // Whether an error's message is such a refusal.
    static bool S_IsRefusal(const std::string& message);
    // How many refusals CatchException met so far: a build that met one in
    // a look-up it needed fails rather than draw a map without what the
    // look-up would have given.
    static long S_RefusalCount();
    // How many waits of this thread the user cancelled (ORA-01013, which
    // CatchException keeps silent) so far: a step that met one ends as
    // cancelled, with what was there before it.
    static long S_CancelCount();

    // What CatchException meets from the watch's making on.
    class LookupWatch
    {
    public:
        LookupWatch() : m_refusals(S_RefusalCount()), m_cancels(S_CancelCount()) {}
        bool Refused() const { return S_RefusalCount() != m_refusals; }
        bool Cancelled() const { return S_CancelCount() != m_cancels; }

    private:
        long m_refusals;
        long m_cancels;
    };

    // One user action's work with the database: a post, a Run, a look-up
    // the user asked for.  The window programs' application makes one for
    // each event a loop of theirs delivers (an event of a dialog's or a
    // box's own loop is a step of its own); a job a worker thread runs for
    // a step is part of it.  The first refusal of the database's files the
    // step meets ends it: no logon or statement of the step runs after it
    // (each throws the refusal at once, unrun), the step's first notice (a
    // box with OK alone) that says a refusal is its one box, and no other
    // notice of the step is shown (each goes to the SQL log instead).  A
    // step that ends without such a notice says the refusal then, as
    // CatchException does.  A question the step asks after its refusal is
    // the user's to answer (the refusal said before it, where no notice
    // did), and begins the step anew: Retry tries again.  Steps
    // nest; the innermost of the thread is the one under way.
    class Step
    {
    public:
        // A step of its own; `level` is the mark the maker reads back
        // with S_Level (the application's: the loop that delivered it),
        // by default that of the step under way.
        Step();
        explicit Step(int level);
        // Part of `whole`, which waits for it on another thread.
        explicit Step(Step& whole);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

        // The refusal that ended it: the database's words (its code, the
        // file and the cause); "" while none did.
        std::string Refusal() const;
        bool Refused() const { return !Refusal().empty(); }

        // The thread's step under way (null outside any), its level (-1).
        static Step* S_Current();
        static int S_Level();

        // What the engine's calls and the boxes read and write (KvDbStep.cpp).
        struct State;
        static State* S_StateOf(Step& step);

    private:
        State* m_pState;
        std::unique_ptr<State> m_pOwn; // null for a part
        Step* m_pOuter;
        int m_nLevel;
    };

    // Logon of the last interactive logon, for modules that pass it on.
    static std::string m_strLoginUID;
    static std::string m_strLoginPWD;
    static std::string m_strLoginSVR;
    static bool m_bDB11g;

protected:
    // Room for a progress report of long statements; none is shown.
    void PostProgressMessage();

private:
    int RunModifying(const std::string& sql);
    // Commits unless a transaction is held; throws (after a rollback) when
    // the commit fails.
    void CommitModification(const std::string& sql);
    bool RunAndCommit(const std::string& sql);
    [[noreturn]] void ThrowStatementError(const std::string& sql, const char* file, int line);
    // The database's words of a failure (and the statement, "" for a logon)
    // logged and thrown; a refusal ends the step under way.
    [[noreturn]] void ThrowFailure(const std::string& oracle, const std::string& sql, const char* file, int line);
    // Throws the refusal of the step under way, unrun, where one ended it.
    void RefuseInStep(const std::string& what, const std::string& sql);
    void Log(const std::string& text) const;

    enuConnectType m_eConnectType;
    std::unique_ptr<CKvOciConnection> m_pConnection;
    std::string m_strConnectedUser;    // of the last Connect, for the log
    std::string m_strConnectedService;
    CKvOciResult m_Result;
    bool m_bLog = true;
    bool m_bDataHeld = false;
    bool m_bHoldCommit = false; // BeginTransaction is in force
};
