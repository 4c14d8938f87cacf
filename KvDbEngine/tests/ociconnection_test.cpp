// CKvOciConnection: logon and logoff, selects as tables of texts (NULL as
// "", numbers as Oracle writes them, CHAR without the extra position, LONG
// RAW read whole in pieces, many array fetches), statement errors with the
// Oracle text, and execute-and-commit that never commits a failed statement.
#include "dbengine_env.h"

#include "KvOciConnection.h"

#include <string>

using namespace dbtest;

namespace {

class OciConnection : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        ASSERT_TRUE(m_conn.Logon()) << m_conn.GetErrorText();
    }
    void TearDown() override
    {
        m_conn.Logoff();
        EngineDb::TearDown();
    }

    CKvOciConnection m_conn{"TAMBRIN", "tambrin", "TEST"};
};

// Exposes the data areas of the session.
class InspectableConnection : public CKvOciConnection
{
public:
    using CKvOciConnection::CKvOciConnection;
    Cda_Def& Cursor() { return m_cda; }
    Lda_Def& LogonArea() { return m_lda; }
};

TEST_F(OciConnection, SelectGivesEveryValueAsText)
{
    Sql({"create table t (n number, v varchar2(20), d date, c char(4), f number)",
         "insert into t values (-2.25, 'text', to_date('03/15/2004','MM/DD/YYYY'), 'ab', .5)",
         "insert into t values (10, null, null, null, null)"});
    CKvOciResult r;
    ASSERT_EQ(m_conn.Select(r, "select n, v, d, c, f from t order by n"), 2) << m_conn.GetErrorText();
    EXPECT_EQ(r.m_nRows, 2);
    EXPECT_EQ(r.m_nCols, 5);
    EXPECT_EQ(r.Row(0), (std::vector<std::string>{"-2.25", "text", "15-MAR-04", "ab  ", ".5"}));
    EXPECT_EQ(r.Row(1), (std::vector<std::string>{"10", "", "", "", ""}));
    // the describe and fetch arrays are gone once the select is over
    EXPECT_TRUE(r.m_columns.empty());
    EXPECT_TRUE(r.m_buffers.empty());
    m_conn.FreeResult(r);
    EXPECT_EQ(r.m_nRows, 0);
    EXPECT_EQ(r.m_nCols, 0);
    EXPECT_TRUE(r.m_cellEnds.empty());
}

TEST_F(OciConnection, ManyRowsComeInOrderOverSeveralFetches)
{
    std::vector<std::string> sql = {"create table t (n number, v varchar2(10))"};
    for (int i = 1; i <= 250; ++i)
        sql.push_back("insert into t values (" + std::to_string(i) + " / 4, " +
                      (i % 2 ? "'odd'" : std::string("null")) + ")");
    Sql(sql);
    CKvOciResult r;
    ASSERT_EQ(m_conn.Select(r, "select n, v from t order by n"), 250);
    EXPECT_EQ(r.m_nRowSlots, 300); // grown by 100 rows at a time
    EXPECT_EQ(r.Row(0), (std::vector<std::string>{".25", "odd"}));
    EXPECT_EQ(r.Row(99), (std::vector<std::string>{"25", ""}));
    EXPECT_EQ(r.Row(100), (std::vector<std::string>{"25.25", "odd"}));
    EXPECT_EQ(r.Row(249), (std::vector<std::string>{"62.5", ""}));
}

TEST_F(OciConnection, EmptyResultKeepsItsColumnsAndNoRowArray)
{
    Sql({"create table t (n number, v varchar2(10))"});
    CKvOciResult r;
    EXPECT_EQ(m_conn.Select(r, "select n, v from t"), 0);
    EXPECT_EQ(r.m_nRows, 0);
    EXPECT_EQ(r.m_nCols, 2);
    EXPECT_EQ(r.m_nRowSlots, 0);
    EXPECT_TRUE(r.m_text.empty());
    EXPECT_EQ(r.m_cellEnds.capacity(), 0u);
}

TEST_F(OciConnection, LongRawOfSeventyThousandBytesIsReadWhole)
{
    Sql({"create table pics (id number, img long raw)"});
    std::string image(70000, '\0');
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>('a' + i * 7 % 26);
    InspectableConnection writer("TAMBRIN", "tambrin", "TEST");
    ASSERT_TRUE(writer.Logon());
    Cda_Def& cda = writer.Cursor();
    ASSERT_EQ(oparse(&cda, "insert into pics values (1, :img)", -1, 0, 2), 0);
    ASSERT_EQ(obndrv(&cda, ":img", -1, reinterpret_cast<unsigned char*>(image.data()), 70000, OciLongRaw, -1,
                     nullptr, nullptr, -1, -1),
              0);
    ASSERT_EQ(oexec(&cda), 0);
    ASSERT_EQ(writer.Commit(), 0);

    CKvOciResult r;
    ASSERT_EQ(m_conn.Select(r, "select id, img, id + 1 from pics"), 1) << m_conn.GetErrorText();
    EXPECT_EQ(r.m_nArraySize, 1);
    EXPECT_EQ(r.CellString(0, 0), "1");
    EXPECT_EQ(r.CellSize(0, 1), 70000u);
    EXPECT_TRUE(r.CellString(0, 1) == image);
    EXPECT_STREQ(r.Cell(0, 2), "2") << "the value after the long one";
}

TEST_F(OciConnection, StatementErrorsCarryTheOracleText)
{
    struct Case { const char* sql; const char* text; } cases[] = {
        {"select * from no_such_table", "ORA-00942: table or view does not exist"},
        {"select nosuch from dual", "ORA-00904: \"NOSUCH\": invalid identifier"},
    };
    for (const Case& c : cases) {
        CKvOciResult r;
        EXPECT_EQ(m_conn.Select(r, c.sql), -1) << c.sql;
        EXPECT_STREQ(m_conn.GetErrorText(), c.text);
        EXPECT_EQ(r.m_nRows, 0);
        EXPECT_TRUE(r.m_cellEnds.empty());
    }
    EXPECT_EQ(m_conn.Execute("update no_such_table set x = 1"), -1);
    EXPECT_STREQ(m_conn.GetErrorText(), "ORA-00942: table or view does not exist");
}

TEST_F(OciConnection, SelectListOfMoreThan256ColumnsIsRefused)
{
    std::string sql = "select 1";
    for (int i = 2; i <= 257; ++i)
        sql += ", " + std::to_string(i);
    CKvOciResult r;
    EXPECT_EQ(m_conn.Select(r, sql + " from dual"), -1);
    EXPECT_NE(std::string(m_conn.GetErrorText()).find("256"), std::string::npos);
    EXPECT_EQ(m_conn.Select(r, "select 1" + sql.substr(8, sql.rfind(',') - 8) + " from dual"), 1);
    EXPECT_EQ(r.m_nCols, 256);
}

TEST_F(OciConnection, LogonFailuresLeaveTheOracleMessage)
{
    struct Case { const char* user; std::string password; const char* service; const char* text; } cases[] = {
        {"TAMBRIN", "wrong", "TEST", "ORA-01017: invalid username/password; logon denied"},
        {"TAMBRIN", "tambrin", "NOWHERE", "ORA-12154: TNS:could not resolve the connect identifier specified"},
        // longer than the logon buffers: refused rather than cut
        {"TAMBRIN", std::string(32, 'p'), "TEST", "ORA-01017: invalid username/password; logon denied"},
        {"TAMBRINTAMBRINTAMBRINTAMBRINTAMB", "tambrin", "TEST", "ORA-01017: invalid username/password; logon denied"},
        {"TAMBRIN", "tambrin", "TEST.WORLD.EXAMPLE.COM.LONG.SERVICE.NAME.THAT.DOES.NOT.FIT.IN.THE.LOGON.BUFFER.OF.NINETY.NINE",
         "ORA-12154: TNS:could not resolve the connect identifier specified"},
    };
    for (const Case& c : cases) {
        CKvOciConnection conn(c.user, c.password, c.service);
        EXPECT_FALSE(conn.Logon()) << c.user << "@" << c.service;
        EXPECT_FALSE(conn.IsConnected());
        EXPECT_STREQ(conn.GetErrorText(), c.text);
    }
    // the local default database is the first service of the file
    CKvOciConnection local("TAMBRIN", "tambrin", "");
    EXPECT_TRUE(local.Logon()) << local.GetErrorText();
}

TEST_F(OciConnection, ExecuteAndCommitNeverCommitsAFailedStatement)
{
    Sql({"create table t (n number)"});
    ASSERT_EQ(m_conn.Execute("insert into t values (1)"), 1);
    EXPECT_FALSE(m_conn.ExecuteAndCommit("insert into t values ('not a number')"));
    EXPECT_STREQ(m_conn.GetErrorText(), "ORA-01722: invalid number");
    EXPECT_EQ(Value("select count(*) from t"), "0");
    // a statement that runs is committed
    EXPECT_TRUE(m_conn.ExecuteAndCommit("insert into t values (2)"));
    EXPECT_EQ(Value("select count(*) from t"), "1");
}

TEST_F(OciConnection, ExecuteAndCommitLogsOnFirstAndReportsAFailedLogon)
{
    Sql({"create table t (n number)"});
    CKvOciConnection fresh("TAMBRIN", "tambrin", "TEST");
    EXPECT_TRUE(fresh.ExecuteAndCommit("insert into t values (5)")) << fresh.GetErrorText();
    EXPECT_TRUE(fresh.IsConnected());
    EXPECT_EQ(Value("select sum(n) from t"), "5");
    CKvOciConnection refused("TAMBRIN", "wrong", "TEST");
    EXPECT_FALSE(refused.ExecuteAndCommit("insert into t values (6)"));
    EXPECT_STREQ(refused.GetErrorText(), "ORA-01017: invalid username/password; logon denied");
    EXPECT_EQ(Value("select sum(n) from t"), "5");
}

TEST_F(OciConnection, LogoffSkipsTheCursorCloseOnALostChannel)
{
    InspectableConnection conn("TAMBRIN", "tambrin", "TEST");
    ASSERT_TRUE(conn.Logon());
    conn.Cursor().rc = 3113;
    EXPECT_EQ(conn.Logoff(), 0);
    EXPECT_FALSE(conn.IsConnected());
    EXPECT_NE(conn.Cursor().state, nullptr); // not closed
    oclose(&conn.Cursor());

    InspectableConnection normal("TAMBRIN", "tambrin", "TEST");
    ASSERT_TRUE(normal.Logon());
    EXPECT_EQ(normal.Logoff(), 0);
    EXPECT_EQ(normal.Cursor().state, nullptr);
    EXPECT_FALSE(normal.IsConnected());
    // a second logoff finds nothing to log off
    EXPECT_EQ(normal.Logoff(), -1);
}

TEST_F(OciConnection, RollbackUndoesUncommittedWork)
{
    Sql({"create table t (n number)"});
    ASSERT_EQ(m_conn.Execute("insert into t values (1)"), 1);
    EXPECT_EQ(m_conn.Rollback(), 0);
    ASSERT_EQ(m_conn.Execute("insert into t values (2)"), 1);
    EXPECT_EQ(m_conn.Commit(), 0);
    EXPECT_EQ(Value("select sum(n) from t"), "2");
}

} // namespace
