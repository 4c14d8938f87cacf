// CKvDbAbsDataMgr: connect with the process logon, selects read cell by
// cell, index and statement errors as CKvException, inserts, updates and
// deletes that commit (and roll back when they fail), DDL, object
// existence, and the SQL log (statements, connects, errors, no password).
#include "dbengine_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbEngine.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "kvmessagebox.h"

#include <fstream>
#include <thread>

using namespace dbtest;

namespace {

class DataMgr : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        Sql({"create table t (n number, v varchar2(10))", "insert into t values (1, 'one')",
             "insert into t values (2, null)"});
    }

    // A second Oracle home with a service OTHER of its own (TAMBRIN's
    // password "elsewhere"), the Oracle client's home after it.
    fs::path OtherHome()
    {
        const fs::path other = m_root / "other";
        fs::create_directories(other);
        kvora::SetOracleHome(other.string());
        std::string error;
        EXPECT_TRUE(kvora::CreateService("OTHER", "other", error)) << error;
        EXPECT_TRUE(kvora::CreateUser("OTHER", "TAMBRIN", "elsewhere", error)) << error;
        return other;
    }
};

// The code and message of the exception `f` throws; -1 when it throws none.
template <class F>
std::pair<int, std::string> Thrown(F f)
{
    try {
        f();
    } catch (const CKvException& e) {
        const std::string m = e.GetErrorMessage(true, true);
        return {m == "Index Out of bounds." ? 5 : 6, m};
    }
    return {-1, std::string()};
}

TEST_F(DataMgr, SelectReadsCellsByRowAndColumn)
{
    CKvDbAbsDataMgr mgr(1);
    EXPECT_EQ(mgr.Connect(), 1);
    EXPECT_TRUE(mgr.IsConnected());
    EXPECT_EQ(mgr.Select("select n, v from t order by n"), 2);
    EXPECT_EQ(mgr.NumberOfRows(), 2);
    EXPECT_EQ(mgr.NumberOfCols(), 2);
    EXPECT_STREQ(mgr.GetItem(0, 0), "1");
    EXPECT_STREQ(mgr.GetItem(0, 1), "one");
    EXPECT_STREQ(mgr.GetItem(1, 1), "");
    // a second select frees the first result before it runs
    EXPECT_EQ(mgr.Select("select v from t where n = 1"), 1);
    EXPECT_EQ(mgr.NumberOfCols(), 1);
    EXPECT_STREQ(mgr.GetItem(0, 0), "one");
    mgr.FreeData();
    EXPECT_EQ(mgr.NumberOfRows(), 0);
    mgr.FreeData(); // nothing held: nothing happens
    mgr.Disconnect();
    EXPECT_FALSE(mgr.IsConnected());
}

TEST_F(DataMgr, CellsOutsideTheResultThrowCodeFive)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    EXPECT_EQ(mgr.Select("select n from t where n > 5"), 0);
    const std::pair<int, int> cells[] = {{0, 0}, {-1, 0}, {0, -1}};
    for (auto [row, col] : cells)
        EXPECT_EQ(Thrown([&, row = row, col = col] { mgr.GetItem(row, col); }).first, 5) << row << "," << col;
    mgr.Select("select n, v from t");
    const std::pair<int, int> outside[] = {{2, 0}, {0, 2}, {-1, -1}};
    for (auto [row, col] : outside)
        EXPECT_EQ(Thrown([&, row = row, col = col] { mgr.GetItem(row, col); }).first, 5) << row << "," << col;
    EXPECT_EQ(Thrown([&] { mgr.GetItem(1, 1); }).first, -1);
}

TEST_F(DataMgr, StatementErrorHasTheOracleTextThenTheStatement)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    mgr.Select("select n from t");
    const std::string sql = "select x from no_such_table";
    const auto [code, message] = Thrown([&] { mgr.Select(sql); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(message, "ORA-00942: table or view does not exist\n" + sql);
    EXPECT_EQ(mgr.NumberOfRows(), 0); // the failed select holds no rows
    EXPECT_NE(LogText().find("ORA-00942: table or view does not exist\n" + sql), std::string::npos);
}

TEST_F(DataMgr, InsertUpdateDeleteCommitAndCountRows)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    EXPECT_EQ(mgr.Insert("insert into t values (3, 'three')"), 1);
    EXPECT_EQ(Value("select count(*) from t"), "3");
    EXPECT_EQ(mgr.Update("update t set v = 'x' where n >= 2"), 2);
    EXPECT_EQ(Value("select count(*) from t where v = 'x'"), "2");
    EXPECT_EQ(mgr.Delete("delete from t where n = 1"), 1);
    EXPECT_EQ(Value("select count(*) from t"), "2");
    EXPECT_EQ(mgr.Delete("delete from t where n = 99"), 0);
}

TEST_F(DataMgr, FailedModificationsThrowAndCommitNothing)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    // a unique index makes the second row of the insert fail after the first
    Sql({"create unique index t_n on t (n)"});
    const char* statements[] = {
        "insert into t (select 9, 'nine' from dual union all select 1, 'dup' from dual)",
        "update t set n = 'abc'",
        "delete from no_such_table",
    };
    for (const char* sql : statements) {
        const auto [code, message] = Thrown([&] { mgr.Insert(sql); });
        EXPECT_EQ(code, 6) << sql;
        EXPECT_EQ(message.substr(0, 4), "ORA-") << message;
        EXPECT_EQ(message.substr(message.find('\n') + 1), sql);
    }
    EXPECT_EQ(Value("select count(*) from t"), "2");
    // nothing of them stays open to hold back other writers
    Sql({"insert into t values (5, 'five')"});
    EXPECT_EQ(Value("select count(*) from t"), "3");
    // the connection stays usable, and its next commit takes nothing of the
    // failed statements with it
    EXPECT_EQ(mgr.Insert("insert into t values (4, 'four')"), 1);
    EXPECT_EQ(Value("select count(*) from t"), "4");
    EXPECT_EQ(Value("select count(*) from t where n = 9"), "0");
}

TEST_F(DataMgr, ExecuteDdlLogsOnWhenNeededAndThrowsOnFailure)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    EXPECT_TRUE(mgr.ExecuteDDL("create table u (x number)"));
    EXPECT_TRUE(mgr.ExecuteDML("insert into u values (7)"));
    EXPECT_EQ(Value("select x from u"), "7");
    const auto [code, message] = Thrown([&] { mgr.ExecuteDDL("create table u (x number)"); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(message.substr(0, 10), "ORA-00955:");
    // after a logoff the statement logs on again first
    mgr.Disconnect();
    EXPECT_TRUE(mgr.ExecuteDML("insert into u values (8)"));
    EXPECT_EQ(Value("select sum(x) from u"), "15");
}

TEST_F(DataMgr, InsertRowsBindsEachRowAndCommitsOnceOrRollsBackWhole)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    // values are bound, never read as SQL: a quote and a statement text stay data
    const std::vector<std::vector<std::string>> rows = {
        {"3", "O'Neil"}, {"4", "'); drop t"}, {"5", ""}};
    EXPECT_EQ(mgr.InsertRows("insert into t values (:1, :2)", rows), 3);
    EXPECT_EQ(Value("select count(*) from t"), "5");
    EXPECT_EQ(Value("select v from t where n = 3"), "O'Neil");
    EXPECT_EQ(Value("select v from t where n = 4"), "'); drop t");
    // an empty text is NULL, as every empty text of the stand-in
    EXPECT_EQ(Value("select count(*) from t where n = 5 and v is null"), "1");
    EXPECT_EQ(mgr.InsertRows("insert into t values (:1, :2)", {}), 0);
    // inside a transaction nothing is committed until it ends
    mgr.BeginTransaction();
    EXPECT_EQ(mgr.InsertRows("insert into t values (:1, :2)", {{"6", "six"}}), 1);
    EXPECT_EQ(mgr.Select("select count(*) from t"), 1);
    EXPECT_STREQ(mgr.GetItem(0, 0), "6");
    EXPECT_EQ(Value("select count(*) from t"), "5");
    EXPECT_TRUE(mgr.EndTransaction(false));
    EXPECT_EQ(Value("select count(*) from t where n = 6"), "0");
    // a row that fails rolls back the rows before it
    Sql({"create unique index t_n on t (n)"});
    const auto [code, message] =
        Thrown([&] { mgr.InsertRows("insert into t values (:1, :2)", {{"7", "seven"}, {"1", "dup"}}); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(message.substr(0, 4), "ORA-") << message;
    EXPECT_EQ(Value("select count(*) from t where n = 7"), "0");
    // rows of unequal length are refused before anything runs
    EXPECT_EQ(Thrown([&] { mgr.InsertRows("insert into t values (:1, :2)", {{"8", "a"}, {"9"}}); }).first, 6);
    EXPECT_EQ(Value("select count(*) from t"), "5");
}

TEST_F(DataMgr, ThreadLogonConnectsThatThreadWithItsOwnLogon)
{
    std::string error;
    ASSERT_TRUE(kvora::SetUserPassword("TEST", "TAMBRIN", "OtherPw1", error)) << error;
    CKvDbInfo("TAMBRIN", "wrong", "TEST");
    // the process logon is wrong; a scope on this thread takes its own
    {
        CKvDbThreadLogon logon("TAMBRIN", "OtherPw1", "TEST");
        EXPECT_EQ(CKvDbInfo::GetPassword(), "OtherPw1");
        CKvDbAbsDataMgr mgr;
        EXPECT_EQ(mgr.Connect(), 1);
        mgr.Disconnect();
        // other threads keep the process logon
        std::string seen;
        std::thread([&] { seen = CKvDbInfo::GetPassword(); }).join();
        EXPECT_EQ(seen, "wrong");
        {
            CKvDbThreadLogon inner("SCOTT", "tiger", "");
            EXPECT_EQ(CKvDbInfo::GetUsername(), "SCOTT");
            EXPECT_EQ(CKvDbInfo::GetConnectType(), "");
        }
        EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    }
    EXPECT_EQ(CKvDbInfo::GetPassword(), "wrong");
    EXPECT_EQ(CKvDbThreadLogon::Current(), nullptr);
    CKvDbAbsDataMgr mgr;
    EXPECT_EQ(Thrown([&] { mgr.Connect(); }).first, 6);
    ASSERT_TRUE(kvora::SetUserPassword("TEST", "TAMBRIN", "tambrin", error)) << error;
    CKvDbInfo("TAMBRIN", "tambrin", "TEST");
}

TEST_F(DataMgr, StatementsBeforeConnectThrowNotConnected)
{
    CKvDbAbsDataMgr mgr;
    EXPECT_FALSE(mgr.IsConnected());
    const auto [code, message] = Thrown([&] { mgr.Select("select 1 from dual"); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(message, "ORA-03114: not connected to ORACLE\nselect 1 from dual");
    EXPECT_EQ(Thrown([&] { mgr.Insert("insert into t values (5, 'x')"); }).first, 6);
    EXPECT_EQ(Thrown([&] { mgr.ExecuteDDL("drop table t"); }).first, 6);
    EXPECT_FALSE(mgr.IsObjectExist("T"));
    mgr.FreeData();
    mgr.Disconnect(); // only logs
    EXPECT_EQ(Value("select count(*) from t"), "2");
}

TEST_F(DataMgr, ConnectFailureCarriesTheOracleTextAlone)
{
    CKvDbInfo info("TAMBRIN", "wrong", "TEST");
    CKvDbAbsDataMgr mgr;
    const auto [code, message] = Thrown([&] { mgr.Connect(); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(message, "ORA-01017: invalid username/password; logon denied");
    EXPECT_FALSE(mgr.IsConnected());
}

TEST_F(DataMgr, IsObjectExistComparesTheNameExactly)
{
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    EXPECT_TRUE(mgr.IsObjectExist("T"));
    EXPECT_EQ(mgr.NumberOfRows(), 1);
    EXPECT_STREQ(mgr.GetItem(0, 0), "T");
    EXPECT_FALSE(mgr.IsObjectExist("t"));
    // a quote in the name is a value, not SQL
    EXPECT_FALSE(mgr.IsObjectExist("T' or 'a' = 'a"));
    Sql({"create table SCOTT_ONLY (x number)"}, "SCOTT");
    EXPECT_FALSE(mgr.IsObjectExist("SCOTT_ONLY"));
}

TEST_F(DataMgr, LogHoldsStatementsAndConnectsButNeverThePassword)
{
    CKvDbInfo("TAMBRIN", "Secret7Pw", "TEST");
    std::string error;
    ASSERT_TRUE(kvora::SetUserPassword("TEST", "TAMBRIN", "Secret7Pw", error)) << error;
    {
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        mgr.Select("select n from t");
        mgr.Insert("insert into t values (3, 'three')");
        mgr.ExecuteDDL("create table u (x number)");
        mgr.Disconnect();
        CKvDbAbsDataMgr quiet;
        EXPECT_EQ(quiet.SetLog(false), 0);
        quiet.Connect();
        quiet.Select("select v from t");
    }
    const std::string log = LogText();
    for (const char* line : {"CONNECT TAMBRIN TO TEST", "select n from t", "insert into t values (3, 'three')",
                             "DISCONNECT TAMBRIN FROM TEST"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // DDL is logged only when it fails; a data manager with logging off writes nothing
    EXPECT_EQ(log.find("create table u"), std::string::npos);
    EXPECT_EQ(log.find("select v from t"), std::string::npos);
    EXPECT_EQ(log.find("Secret7Pw"), std::string::npos);
}

TEST_F(DataMgr, OracleHomeComesFromTheRegistry)
{
    const fs::path other = OtherHome();
    kvora::SetOracleHome("/nonexistent");

    // the registry value names it; the library's start-up already applies it
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", other.string());
    InitDbEngineDll();
    EXPECT_EQ(kvora::OracleHome(), other.string());
    kvora::SetOracleHome("/nonexistent");
    CKvDbInfo("TAMBRIN", "elsewhere", "OTHER");
    CKvDbAbsDataMgr mgr;
    EXPECT_EQ(mgr.Connect(), 1);
    EXPECT_EQ(kvora::OracleHome(), other.string());
    // without it, the home folder's "oracle" folder
    kvreg::DeleteValue("SOFTWARE\\ORACLE", "ORACLE_HOME");
    CKvDbInfo("TAMBRIN", "tambrin", "TEST");
    EXPECT_EQ(mgr.Connect(), 1);
    EXPECT_EQ(fs::path(kvora::OracleHome()), m_oracleHome);
    // a program that named no home folder keeps the home it set itself
    CKvUtRegistry::S_SetHomeKey("");
    kvora::SetOracleHome(other.string());
    CKvDbInfo("TAMBRIN", "elsewhere", "OTHER");
    EXPECT_EQ(mgr.Connect(), 1);
}

// The registry's last line without its line end reads as the others: the
// home it names is the one logged on to.  When its ORACLE_HOME cannot be read
// (a line that does not read, where it may stand), no home is taken in its
// place, the home folder's neither: the logon fails, naming the line.
TEST_F(DataMgr, AnOracleHomeThatCannotBeReadOpensNoOtherDatabase)
{
    const fs::path other = OtherHome();
    const std::string file = kvreg::File();
    const std::string text = ReadAll(file);
    ASSERT_TRUE(text.ends_with("\n"));

    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << text << "[SOFTWARE\\ORACLE]\nORACLE_HOME=" << other.string();
    CKvDbInfo("TAMBRIN", "elsewhere", "OTHER");
    CKvDbAbsDataMgr mgr;
    EXPECT_EQ(mgr.Connect(), 1);
    EXPECT_EQ(kvora::OracleHome(), other.string());
    mgr.Disconnect();

    // the same line cut inside its name: the fallback's service is there, and not opened
    kvui::MessageCapture boxes;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text << "[SOFTWARE\\ORACLE]\nORACLE_HO";
    CKvDbInfo("TAMBRIN", "tambrin", "TEST");
    const auto [code, message] = Thrown([&] { mgr.Connect(); });
    EXPECT_EQ(code, 6);
    EXPECT_EQ(kvora::OracleHome(), "");
    // (after the file's first comment, the product's key with its two values and the Oracle key)
    const std::string line = file + ", line 6: it is no value";
    EXPECT_NE(message.find("ORA-12154"), std::string::npos) << message;
    EXPECT_NE(message.find("no Oracle home: the registry file has lines that do not read, and ORACLE_HOME of "
                           "SOFTWARE\\ORACLE may stand on one: " + line),
              std::string::npos)
        << message;
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find(line), std::string::npos) << boxes.Texts()[0];
}

} // namespace
