// Schema work (a load's making of its tables) as one transaction on both
// back ends: a table dropped with its rows, a sequence dropped, both made
// anew and a row written into the new table, then undone by a rollback,
// by the end of the program in the middle of it, or kept by the commit; a
// failed statement inside it undoes itself alone; in a folder another
// session reads the tables as they were while it runs.  In a folder the
// work holds the catalog's write lock to its end: a loader's work (one that
// holds a writers' lock) records itself as its holder, which a program that
// waits for the lock is told, and which names no holder once its program
// is gone; the work's own lock waits last as long as its caller says.
#include "ora_core_fixture.h"

#include "kvwait.h"
#include "ora_catalog.h"
#include "ora_lock.h"

#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace kvora::test {

namespace {

class SchemaWork : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table kept (n number, who varchar2(10))");
        Exec("create sequence kept_seq");
        for (int i = 0; i < 3; ++i)
            Exec("insert into kept values (kept_seq.nextval, 'old')");
        Exec("grant select on kept to scott");
        Exec("commit");
    }

    // The work of a load that drops the dataset's table and sequence and
    // makes them anew (another column, another start), with a row written
    // back; `ended` gets whether it committed.
    void Remake(Session& s, int& ended)
    {
        s.BeginSchemaWork([&ended](Session::WorkEnd end) { ended = end == Session::WorkEnd::Committed; }, true);
        Exec(s, "drop table kept");
        Exec(s, "drop sequence kept_seq");
        Exec(s, "create table kept (n number, who varchar2(10), more number)");
        Exec(s, "create sequence kept_seq start with 100");
        Exec(s, "grant select on kept to scott");
        Exec(s, "insert into kept values (kept_seq.nextval, 'new', 1)");
    }

    // The table, its rows and the sequence's next number as they were
    // before the work.
    void ExpectAsBefore()
    {
        EXPECT_EQ(Query("select n, who from kept order by n"), (Rows{{"1", "old"}, {"2", "old"}, {"3", "old"}}));
        EXPECT_EQ(ErrorOf("select more from kept").code, 904);
        EXPECT_EQ(Value("select kept_seq.nextval from dual"), "4");
        EXPECT_EQ(Value(*Logon("SCOTT", "tiger"), "select count(*) from tambrin.kept"), "3");
    }
};

TEST_P(SchemaWork, ARollbackLeavesTheTablesRowsAndSequencesAsTheyWere)
{
    int ended = -1;
    Remake(*m_session, ended);
    EXPECT_TRUE(m_session->InSchemaWork());
    EXPECT_TRUE(m_session->SchemaWorkIsOneTransaction());
    EXPECT_EQ(Value("select more from kept"), "1");
    Error e;
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(m_session->InSchemaWork());
    ExpectAsBefore();
}

TEST_P(SchemaWork, TheCommitKeepsTheWorkAsAWhole)
{
    int ended = -1;
    Remake(*m_session, ended);
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Query("select n, who, more from kept"), (Rows{{"100", "new", "1"}}));
    // the new sequence's counter goes on from the work's row, under its name
    EXPECT_EQ(Value("select kept_seq.nextval from dual"), "101");
    auto scott = Logon("SCOTT", "tiger");
    EXPECT_EQ(Value(*scott, "select count(*) from tambrin.kept"), "1");
    EXPECT_EQ(Value(*Logon(), "select kept_seq.nextval from dual"), "102");
}

// A program that ends in the middle of the work (a stop at a question: the
// process ends without a word to the database) leaves nothing of it.
TEST_P(SchemaWork, AProgramEndedInTheWorkLeavesNothingOfIt)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Error error;
        std::unique_ptr<Session> s = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        int ended = -1;
        try {
            if (s)
                Remake(*s, ended);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(s && !::testing::Test::HasFailure() ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    m_session = Logon();
    ExpectAsBefore();
}

// A statement the work refuses undoes itself alone: the work goes on and
// its commit keeps the rest.
TEST_P(SchemaWork, AFailedStatementUndoesItselfAlone)
{
    int ended = -1;
    m_session->BeginSchemaWork([&ended](Session::WorkEnd end) { ended = end == Session::WorkEnd::Committed; });
    Exec("create table first_made (n number)");
    EXPECT_EQ(ErrorOf("create table first_made (n number)").code, 955);
    EXPECT_EQ(ErrorOf("drop table no_such_table").code, 942);
    Exec("create table second_made (n number)");
    EXPECT_TRUE(m_session->InSchemaWork());
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Query("select table_name from user_tables where table_name like '%_MADE' order by 1"),
              (Rows{{"FIRST_MADE"}, {"SECOND_MADE"}}));
}

// In a folder a reader of the tables sees them as they were while the work
// runs (on a server the drop holds the table until the work ends).
TEST_P(SchemaWork, AReaderSeesTheTablesAsTheyWereWhileTheWorkRuns)
{
    if (OnServer())
        GTEST_SKIP() << "a server's reader waits for the dropped table";
    int ended = -1;
    Remake(*m_session, ended);
    auto scott = Logon("SCOTT", "tiger");
    EXPECT_EQ(Query(*scott, "select n, who from tambrin.kept order by n"),
              (Rows{{"1", "old"}, {"2", "old"}, {"3", "old"}}));
    Error e;
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
    ExpectAsBefore();
}

class CatalogHolders : public SchemaWork
{
protected:
    std::string Catalog() const { return SystemDatabasePath(m_session->Folder()); }
    std::string Record() const { return Catalog() + ".holder"; }

    // Work of `s` that holds the catalog: a table made.
    void HoldCatalog(Session& s, int lockWaitSeconds = -1)
    {
        s.BeginSchemaWork([](Session::WorkEnd) {}, false, {}, lockWaitSeconds);
        Exec(s, "create table made_here (n number)");
    }

    // What a statement of `s` that waits for a lock is told while it waits
    // (the wait given up at its second look), by a handler of its thread
    // (a console's making), else by the thread's lock-wait fallback (a
    // window's Progress window); its error.
    Error Waiting(Session& s, const std::string& sql, bool scope, std::optional<WaitedLock>& lock, std::string& text)
    {
        int calls = 0;
        const auto look = [&] {
            lock = WaitedLockOf(s);
            text = WaitText();
            return ++calls >= 2;
        };
        if (!scope) {
            const std::function<bool()> previous = SetLockWaitFallback(look);
            const Error e = ErrorOf(s, sql);
            SetLockWaitFallback(previous);
            return e;
        }
        const WaitHandlerScope handler(look);
        return ErrorOf(s, sql);
    }
};

// While a loader's work holds the catalog, its holder is recorded, as its
// writers' lock names it; a statement of another session that waits for
// the catalog is told so, one that waits for a schema's file is told the
// file alone, each by its handler or the fallback (a window's wait); the
// other session logs on and reads at once; and the record goes with the
// work.  Work of no loader records none.
TEST_P(CatalogHolders, ALoadersWorkIsRecordedAsTheHolderOfTheCatalogWhileItHoldsIt)
{
    WritersLock writers;
    ASSERT_EQ(writers.Lock(*m_session, "TAMBRIN", "DS"), WritersLock::Result::Held);
    HoldCatalog(*m_session);

    int waits = 0;
    const std::function<bool()> previous = SetLockWaitFallback([&waits] { return ++waits > 0; });
    auto scott = Logon("SCOTT", "tiger");
    ASSERT_NE(scott, nullptr);
    EXPECT_EQ(Value(*scott, "select count(*) from tambrin.kept"), "3");
    EXPECT_EQ(Value(*scott, "select count(*) from all_tables where owner = 'TAMBRIN' and table_name = 'KEPT'"), "1");
    EXPECT_EQ(waits, 0) << "a logon or a reader waited for the work";
    SetLockWaitFallback(previous);

    const std::string holder = CatalogHolder::Of(m_session->Folder());
    EXPECT_EQ(holder.rfind("TAMBRIN on ", 0), 0u) << holder;
    EXPECT_EQ(holder, WritersLock::Holder(*scott, "TAMBRIN", "DS"));

    std::optional<WaitedLock> lock;
    std::string text;
    EXPECT_EQ(Waiting(*scott, "create table scott_made (n number)", true, lock, text).code, 1013);
    ASSERT_TRUE(lock.has_value());
    EXPECT_EQ(lock->kind, WaitedLock::Kind::Database);
    EXPECT_TRUE(std::filesystem::equivalent(lock->name, Catalog())) << lock->name;
    EXPECT_EQ(lock->holder, holder);
    EXPECT_TRUE(lock->loader);
    EXPECT_EQ(text, LockWaitText(lock->name));

    lock.reset();
    EXPECT_EQ(Waiting(*scott, "insert into tambrin.kept values (9, 'scott')", false, lock, text).code, 1013);
    ASSERT_TRUE(lock.has_value());
    EXPECT_EQ(lock->kind, WaitedLock::Kind::Database);
    EXPECT_TRUE(std::filesystem::equivalent(lock->name, m_session->Folder() + "/tambrin.db")) << lock->name;
    EXPECT_EQ(lock->holder, "");
    EXPECT_FALSE(lock->loader);
    EXPECT_EQ(text, LockWaitText(lock->name));

    Error e;
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
    EXPECT_FALSE(std::filesystem::exists(Record()));
    EXPECT_EQ(CatalogHolder::Of(m_session->Folder()), "");

    writers.Unlock();
    HoldCatalog(*m_session);
    EXPECT_FALSE(std::filesystem::exists(Record())) << "work of no loader";
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
}

// A statement of the work waits for the catalog as long as the work's
// caller says, not the session's 30 seconds.
TEST_P(CatalogHolders, TheWorksWaitLastsAsLongAsItsCallerSays)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Catalog().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    m_session->BeginSchemaWork([](Session::WorkEnd) {}, false, {}, 2);
    const auto start = std::chrono::steady_clock::now();
    const Error error = ErrorOf("create table made_here (n number)");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close(other);
    EXPECT_EQ(error.code, 54) << error.text;
    EXPECT_NE(error.text.find("the database " + Catalog() + " is locked by another program"), std::string::npos)
        << error.text;
    EXPECT_GE(seconds, 1.9);
    EXPECT_LT(seconds, 10.0);
    Error e;
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
    // with the work ended, the next is as quick as the session's own
    EXPECT_EQ(ErrorOf("create table made_after (n number)").code, 0);
}

// A loader killed while its work holds the catalog leaves its record, whose
// lock went with it: it names no holder, and the next loader's work records
// itself in its place.
TEST_P(CatalogHolders, AKilledHoldersRecordNamesNoHolder)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Error error;
        std::unique_ptr<Session> s = Session::Logon("SCOTT", "tiger", "TEST", error);
        WritersLock writers;
        if (!s || writers.Lock(*s, "SCOTT", "DS") != WritersLock::Result::Held)
            ::_exit(2);
        try {
            HoldCatalog(*s);
        } catch (...) {
            ::_exit(3);
        }
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(4);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    const std::string holder = CatalogHolder::Of(m_session->Folder());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(held);
    EXPECT_EQ(holder.rfind("SCOTT on ", 0), 0u) << holder;
    EXPECT_TRUE(std::filesystem::exists(Record()));
    EXPECT_EQ(CatalogHolder::Of(m_session->Folder()), "");

    WritersLock writers;
    ASSERT_EQ(writers.Lock(*m_session, "TAMBRIN", "DS"), WritersLock::Result::Held);
    HoldCatalog(*m_session, 2);
    EXPECT_EQ(CatalogHolder::Of(m_session->Folder()).rfind("TAMBRIN on ", 0), 0u);
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(Value("select count(*) from user_tables where table_name = 'MADE_HERE'"), "1");
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

} // namespace

KVORA_ON_BOTH_BACKENDS(SchemaWork);
INSTANTIATE_TEST_SUITE_P(Files, CatalogHolders, ::testing::Values(Backend::File), BackendName);

} // namespace kvora::test
