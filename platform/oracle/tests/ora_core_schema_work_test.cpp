// Schema work (a load's making of its tables) as one transaction on both
// back ends: a table dropped with its rows, a sequence dropped, both made
// anew and a row written into the new table, then undone by a rollback,
// by the end of the program in the middle of it, or kept by the commit; a
// failed statement inside it undoes itself alone; in a folder another
// session reads the tables as they were while it runs.
#include "ora_core_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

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

} // namespace

KVORA_ON_BOTH_BACKENDS(SchemaWork);

} // namespace kvora::test
