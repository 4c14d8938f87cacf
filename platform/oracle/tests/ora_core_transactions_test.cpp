// Transactions across sessions: work stays invisible until committed,
// writers of different schemas do not wait for each other, sequences move
// outside the caller's transaction, and sessions on several threads share
// one service.
#include "ora_core_fixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace kvora::test {

namespace {

class Transactions : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table log_rows (n number, who varchar2(10))");
        Exec("create sequence log_seq");
        Exec("grant select on log_rows to scott");
        Exec("grant select on log_seq to scott");
        m_scott = Logon("SCOTT", "tiger");
        Exec(*m_scott, "create table notes (n number)");
    }
    void TearDown() override
    {
        m_scott.reset();
        OraFixture::TearDown();
    }

    std::unique_ptr<Session> m_scott;
};

TEST_P(Transactions, WorkIsSeenOnlyAfterCommit)
{
    Exec("insert into log_rows values (1, 'a')");
    EXPECT_TRUE(m_session->InTransaction());
    EXPECT_EQ(Value(*m_scott, "select count(*) from tambrin.log_rows"), "0");
    Error e;
    ASSERT_TRUE(m_session->Commit(e));
    EXPECT_FALSE(m_session->InTransaction());
    EXPECT_EQ(Value(*m_scott, "select count(*) from tambrin.log_rows"), "1");
    Exec("delete from log_rows");
    ASSERT_TRUE(m_session->Rollback(e));
    EXPECT_EQ(Value("select count(*) from log_rows"), "1");
}

TEST_P(Transactions, WritersOfOtherSchemasDoNotWait)
{
    Exec("insert into log_rows values (1, 'open')");
    // TAMBRIN holds an open write; SCOTT writes and commits its own schema.
    Exec(*m_scott, "insert into notes values (1)");
    Error e;
    EXPECT_TRUE(m_scott->Commit(e)) << e.text;
    // and the sequence moves although TAMBRIN's work is still open
    EXPECT_EQ(Value("select log_seq.nextval from dual"), "1");
    EXPECT_EQ(Value(*m_scott, "select tambrin.log_seq.nextval from dual"), "2");
    EXPECT_TRUE(m_session->Commit(e));
}

TEST_P(Transactions, AFailedStatementUndoesOnlyItself)
{
    Exec("create table keyed (n number primary key)");
    Exec("insert into keyed values (1)");
    EXPECT_EQ(ErrorOf("insert into keyed values (1)").code, 1);
    EXPECT_EQ(ErrorOf("select to_number('x') from keyed").code, 1722);
    EXPECT_EQ(ErrorOf("select * from no_such_table").code, 942);
    Exec("insert into keyed values (2)");
    EXPECT_TRUE(m_session->InTransaction());
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(Value("select count(*) from keyed"), "2");
    Exec("update keyed set n = n + 10");
    EXPECT_EQ(ErrorOf("insert into keyed values (null)").code, 1400);
    EXPECT_EQ(ErrorOf("update keyed set n = 11 where n = 12").code, 1);
    EXPECT_EQ(Value("select sum(n) from keyed"), "23");
    ASSERT_TRUE(m_session->Rollback(e)) << e.text;
    EXPECT_EQ(Value("select sum(n) from keyed"), "3");
}

// A savepoint undoes the work after it and keeps the work before it, also
// after a failed statement; opened with no transaction open, it opens one.
TEST_P(Transactions, ASavepointUndoesOnlyTheWorkAfterIt)
{
    Exec("create table keyed (n number primary key)");
    m_session->Savepoint("first_part");
    EXPECT_TRUE(m_session->InTransaction());
    Exec("insert into keyed values (1)");
    m_session->ReleaseSavepoint("first_part");
    m_session->Savepoint("second_part");
    Exec("insert into keyed values (2)");
    EXPECT_EQ(ErrorOf("insert into keyed values (1)").code, 1);
    m_session->UndoToSavepoint("second_part");
    EXPECT_EQ(Value("select sum(n) from keyed"), "1");
    // Released savepoints are gone; the name is free for the next one.
    m_session->Savepoint("second_part");
    Exec("insert into keyed values (3)");
    m_session->ReleaseSavepoint("second_part");
    Error e;
    ASSERT_TRUE(m_session->Commit(e)) << e.text;
    EXPECT_EQ(Query("select n from keyed order by n"), (Rows{{"1"}, {"3"}}));
    for (const char* name : {"", "a b", "x; commit", "second_part"}) {
        try {
            m_session->UndoToSavepoint(name);
            ADD_FAILURE() << "no savepoint " << name;
        } catch (const OraException&) {
        }
    }
}

TEST_P(Transactions, SessionsOnSeveralThreads)
{
    Exec("commit");
    constexpr int kThreads = 4;
    constexpr int kRowsEach = 40;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Error error;
            auto s = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
            if (!s) {
                ++failures;
                return;
            }
            Cursor c(*s);
            try {
                c.Parse("insert into log_rows values (log_seq.nextval, :who)");
                for (int i = 0; i < kRowsEach; ++i) {
                    c.BindText(1, "t" + std::to_string(t));
                    c.Execute();
                    if (!s->Commit(error))
                        ++failures;
                }
            } catch (const OraException&) {
                ++failures;
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Value("select count(*) || '/' || count(distinct n) || '/' || min(n) || '/' || max(n) from log_rows"),
              "160/160/1/160");
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Transactions);

} // namespace kvora::test
