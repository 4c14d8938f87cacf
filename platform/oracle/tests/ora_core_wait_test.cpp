// A statement that waits for another session's lock calls the thread's wait
// handler while it waits; a handler that asks ends the wait at once with
// ORA-01013 (the server's cancel request, the file back end's lock wait
// given up), and the session goes on as after any failed statement.
#include "ora_core_fixture.h"

#include "kvoci.h"
#include "kvwait.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace kvora::test {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class WaitHandler : public OraFixture
{
protected:
    // SCOTT's table T (one row, 1), which TAMBRIN may update, and TAMBRIN's
    // own table A.  On the file back end the two are files of their own.
    void Prepare() override
    {
        m_scott = Logon("SCOTT", "tiger");
        ASSERT_NE(m_scott, nullptr);
        Exec(*m_scott, "create table t (n number)");
        Exec(*m_scott, "insert into t values (1)");
        Exec(*m_scott, "commit");
        Exec(*m_scott, "grant select, update on t to tambrin");
        Exec("create table a (n number)");
    }
    void TearDown() override
    {
        m_scott.reset();
        OraFixture::TearDown();
    }

    std::unique_ptr<Session> m_scott;
};

TEST_P(WaitHandler, AskingCancelsTheWaitingStatementOnly)
{
    Exec("insert into a values (5)");
    Exec(*m_scott, "update t set n = 2"); // SCOTT holds the lock
    int calls = 0;
    Error cancelled;
    double seconds = 0;
    {
        WaitHandlerScope scope([&calls] { return ++calls >= 3; });
        const Clock::time_point start = Clock::now();
        cancelled = ErrorOf("update scott.t set n = 3");
        seconds = SecondsSince(start);
    }
    EXPECT_EQ(cancelled.code, 1013);
    EXPECT_EQ(cancelled.text, "ORA-01013: user requested cancel of current operation");
    EXPECT_GE(calls, 3);
    EXPECT_LT(seconds, 10.0) << "long before the 30 s lock wait ends";
    // the work before the cancelled statement is still open
    EXPECT_TRUE(m_session->InTransaction());
    EXPECT_EQ(Value("select sum(n) from a"), "5");
    Error e;
    ASSERT_TRUE(m_scott->Rollback(e)) << e.text;
    EXPECT_EQ(Exec("update scott.t set n = 3"), 1);
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(Value(*m_scott, "select n from t"), "3");
}

TEST_P(WaitHandler, AHandlerThatDoesNotAskLetsTheStatementWaitForTheLock)
{
    Exec(*m_scott, "update t set n = 2");
    int calls = 0;
    bool released = false;
    long long rows = -1;
    {
        // called again and again while the statement waits; the third call
        // ends SCOTT's work, and the statement then gets its lock
        WaitHandlerScope scope([&] {
            if (++calls == 3) {
                Error e;
                released = m_scott->Rollback(e);
            }
            return false;
        });
        rows = Exec("update scott.t set n = n + 10");
        const long long before = calls;
        EXPECT_EQ(Value("select count(*) from a"), "0");
        EXPECT_EQ(calls, before) << "a statement that does not wait calls no handler";
    }
    EXPECT_TRUE(released);
    EXPECT_GE(calls, 3);
    EXPECT_EQ(rows, 1);
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(Value(*m_scott, "select n from t"), "11") << "SCOTT's update was undone";
}

TEST_P(WaitHandler, TheNewestScopeOfTheThreadIsCalled)
{
    Exec(*m_scott, "update t set n = 2");
    int outer = 0, inner = 0;
    WaitHandlerScope first([&outer] { return ++outer > 0; });
    {
        auto second = std::make_unique<WaitHandlerScope>([&inner] { return ++inner > 0; });
        WaitHandlerScope third([] { return true; });
        second.reset(); // scopes may end out of order
        EXPECT_EQ(ErrorOf("update scott.t set n = 3").code, 1013);
    }
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(ErrorOf("update scott.t set n = 3").code, 1013);
    EXPECT_GE(outer, 1) << "the older scope again once the newer ones ended";
}

KVORA_ON_BOTH_BACKENDS(WaitHandler);

// On the file back end another program may hold a schema's file locked
// (sqlite3 with PRAGMA locking_mode=EXCLUSIVE and BEGIN EXCLUSIVE), here
// before TAMBRIN logs on, whose logon attaches the file.  A wait for it
// outside any scope calls the thread's lock-wait fallback, and a lock that
// does not go is said as such, with the file, never as ORA-00600.
class LockedFile : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table a (n number)");
        Exec("insert into a values (1)");
        Exec("commit");
        m_session.reset();
        ASSERT_EQ(sqlite3_open(TambrinFile().c_str(), &m_holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(m_holder);
    }
    void TearDown() override
    {
        Release();
        SetLockWaitFallback(std::move(m_previous));
        OraFixture::TearDown();
    }
    void Release()
    {
        if (m_holder)
            sqlite3_close(m_holder);
        m_holder = nullptr;
    }
    // TAMBRIN's logon: its error.
    Error LogonError()
    {
        Error error;
        m_session = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        return error;
    }
    void Fallback(std::function<bool()> handler) { m_previous = SetLockWaitFallback(std::move(handler)); }
    std::string TambrinFile() const { return m_home + "/test/tambrin.db"; }

    sqlite3* m_holder = nullptr;
    std::function<bool()> m_previous;
};

TEST_P(LockedFile, AWaitOutsideAnyScopeCallsTheFallbackWhichMayCancelIt)
{
    int calls = 0;
    std::string said;
    Fallback([&] {
        said = WaitText();
        return ++calls >= 3;
    });
    EXPECT_EQ(LogonError().code, 1013);
    EXPECT_GE(calls, 3);
    // the handler is told what the logon waits for: the file another program holds
    EXPECT_EQ(said, "Waiting: another program holds the database " + TambrinFile() + ".");
    EXPECT_EQ(WaitText(), "") << "said only while the handler runs";
    {
        int inScope = 0;
        const int before = calls;
        WaitHandlerScope scope([&] {
            said = WaitText();
            return ++inScope > 0;
        });
        said.clear();
        EXPECT_EQ(LogonError().code, 1013);
        EXPECT_GE(inScope, 1);
        EXPECT_EQ(calls, before) << "a scope of the thread takes the wait, not the fallback";
        EXPECT_EQ(said, LockWaitText(TambrinFile()));
    }
    Release();
    EXPECT_EQ(LogonError().code, 0);
    EXPECT_EQ(Value("select count(*) from a"), "1");
}

// An event the fallback takes in may run a query that waits as well (a
// timer of the window): that wait calls the fallback again, inside the first.
TEST_P(LockedFile, AWaitInsideTheFallbackCallsItToo)
{
    int depth = 0;
    int deepest = 0;
    Error inner;
    std::string after;
    Fallback([&] {
        deepest = std::max(deepest, ++depth);
        if (depth == 1 && inner.code == 0) {
            inner = LogonError();
            after = WaitText();
        }
        --depth;
        return true;
    });
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(LogonError().code, 1013);
    EXPECT_LT(SecondsSince(start), 10.0) << "the inner wait ran to the end of the lock wait";
    EXPECT_EQ(inner.code, 1013);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(after, LockWaitText(TambrinFile())) << "the outer wait's text again once the inner one ended";
}

TEST_P(LockedFile, ALockThatDoesNotGoIsSaidWithItsFile)
{
    int calls = 0;
    Fallback([&calls] { return ++calls < 0; });
    const Error error = LogonError();
    EXPECT_EQ(error.code, 54);
    EXPECT_NE(error.text.find("the database " + TambrinFile() + " is locked by another program"), std::string::npos)
        << error.text;
    EXPECT_EQ(error.text.find("ORA-00600"), std::string::npos) << error.text;
    EXPECT_GT(calls, 0) << "the wait showed nothing";
    Release();
    EXPECT_EQ(LogonError().code, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, LockedFile, ::testing::Values(Backend::File), BackendName);

// On a server a query waits too: behind a table lock of another session
// (here the administrator's own transaction), through the OCI calls the
// database engine makes.
class ServerWait : public OraFixture
{
};

TEST_P(ServerWait, AQueryBehindATableLockIsCancelledThroughTheOciCalls)
{
    Exec("create table t (n number)");
    Exec("insert into t values (1)");
    Exec("commit");
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const char* keys[] = {"host", "port", "dbname", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), m_database.c_str(), nullptr};
    PGconn* admin = PQconnectdbParams(keys, values, 0);
    ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
    PQclear(PQexec(admin, "BEGIN"));
    PGresult* locked = PQexec(admin, "LOCK TABLE \"TAMBRIN\".\"T\" IN ACCESS EXCLUSIVE MODE");
    EXPECT_EQ(PQresultStatus(locked), PGRES_COMMAND_OK) << PQerrorMessage(admin);
    PQclear(locked);

    Lda_Def lda;
    unsigned char hda[256] = {};
    ASSERT_EQ(orlon(&lda, hda, "tambrin@test", -1, "tambrin", -1, 0), 0);
    Cda_Def cda;
    ASSERT_EQ(oopen(&cda, &lda, nullptr, -1, -1, nullptr, -1), 0);
    const char* sql = "select count(*) from t";
    int calls = 0;
    int code = 0;
    double seconds = 0;
    {
        WaitHandlerScope scope([&calls] { return ++calls >= 2; });
        const Clock::time_point start = Clock::now();
        code = oparse(&cda, sql, -1, 0, 2);
        if (code == 0)
            code = oexec(&cda);
        seconds = SecondsSince(start);
    }
    EXPECT_EQ(code, 1013);
    EXPECT_GE(calls, 2);
    EXPECT_LT(seconds, 10.0);

    PQclear(PQexec(admin, "ROLLBACK"));
    PQfinish(admin);
    // the logon goes on
    char count[8] = {};
    EXPECT_EQ(oparse(&cda, sql, -1, 0, 2), 0);
    EXPECT_EQ(odefin(&cda, 1, reinterpret_cast<unsigned char*>(count), sizeof count, OciString, -1, nullptr,
                     nullptr, -1, -1, nullptr, nullptr),
              0);
    EXPECT_EQ(oexec(&cda), 0);
    EXPECT_EQ(ofen(&cda, 1), 0);
    EXPECT_STREQ(count, "1");
    oclose(&cda);
    ologof(&lda);
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerWait, ::testing::Values(Backend::Server), BackendName);

} // namespace

} // namespace kvora::test
