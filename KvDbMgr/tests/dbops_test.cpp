// The statement operations and the well and directional table operations of
// the library, run on an access object of the test's own.
#include "kvdbmgr_env.h"

#include "KvDbInfo.h"
#include "KvDbMgr_p.h"
#include "kvesql.h"
#include "kvmessagebox.h"

#include <sqlite3.h>

namespace dmtest {
namespace {

using namespace kvdbmgr;

const xucommon::TableWriter kTestWriter("the table operations' tests", xucommon::TableWriterKind::Library);

class DbOps : public Installation
{
protected:
    void SetUp() override
    {
        Installation::SetUp();
        CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
        m_mgr = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
        m_capture = std::make_unique<kvui::MessageCapture>();
    }
    void TearDown() override
    {
        m_plan.reset();
        m_operation.reset();
        if (kvora::esql::DefaultContext().IsConnected())
            kvora::esql::DefaultContext().Rollback(true);
        m_capture.reset();
        m_mgr.reset();
        Installation::TearDown();
    }

    // The rights plan of a load of the dataset's tables by TAMBRIN, on a
    // connection of its own, with the dataset's writers' lock; opened as
    // `opened` says.
    xucommon::DatasetTables& Plan(const std::string& dataset,
                                  xucommon::DatasetTables::Opened opened = xucommon::DatasetTables::Opened::Yes)
    {
        kvora::esql::Context& ctx = kvora::esql::DefaultContext();
        if (!ctx.IsConnected())
            ctx.Connect("TAMBRIN", "tambrin", "TEST");
        m_plan.reset();
        m_operation = std::make_unique<xucommon::TableOperation>();
        m_plan = std::make_unique<xucommon::DatasetTables>();
        xucommon::DatasetTables::Plan plan;
        plan.writer = &kTestWriter;
        plan.user = "TAMBRIN";
        plan.dataset = xucommon::UpperText(dataset);
        for (const char* suffix : {"_WDIR_HDR", "_WDIR_COMM", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES",
                                   "_WDIR_SURV", "_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_ONSHORE",
                                   "_WELL_ONSTEXAS", "_WELL_COMM"})
            plan.tables.push_back(plan.dataset + suffix);
        EXPECT_EQ(m_plan->OpenForWriting(plan), opened);
        return *m_plan;
    }

    // Columns of a table as the catalogue holds them: name, type, length,
    // precision, scale and nullability, in column order.
    Rows Columns(const std::string& table)
    {
        return Catalog("select column_name, data_type, ifnull(data_length,''), ifnull(data_precision,''), "
                       "ifnull(data_scale,''), nullable from _ora_columns where owner = 'TAMBRIN' and table_name = '" +
                       table + "' order by column_id");
    }
    // Constraints of a table by kind: type, columns, referenced table and
    // delete rule (names aside, they hold the dataset).
    Rows Constraints(const std::string& table, const std::string& dataset)
    {
        Rows rows = Catalog("select constraint_type, columns, ifnull(r_table_name,''), ifnull(delete_rule,'') "
                            "from _ora_constraints where owner = 'TAMBRIN' and table_name = '" +
                            table + "' order by constraint_type, columns");
        for (Row& r : rows) {
            if (r[2].rfind(dataset, 0) == 0)
                r[2] = r[2].substr(dataset.size());
        }
        return rows;
    }
    Rows Catalog(const std::string& sql)
    {
        Rows rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(CatalogFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                row.push_back(t ? reinterpret_cast<const char*>(t) : kNull);
            }
            rows.push_back(row);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

    std::unique_ptr<CKvDbAbsDataMgr> m_mgr;
    std::unique_ptr<kvui::MessageCapture> m_capture;
    std::unique_ptr<xucommon::TableOperation> m_operation;
    std::unique_ptr<xucommon::DatasetTables> m_plan;
};

TEST_F(DbOps, TableExistsMatchesTheNameExactlyInAnySchema)
{
    Sql({"create table T_ONE (refnum number)"});
    Sql({"create table T_SCOTT (refnum number)"}, "SCOTT");
    EXPECT_TRUE(TableExists(m_mgr.get(), "T_ONE"));
    // Unquoted names are kept in capitals.
    EXPECT_FALSE(TableExists(m_mgr.get(), "t_one"));
    // Another user's table that the user can see counts.
    EXPECT_TRUE(TableExists(m_mgr.get(), "T_SCOTT"));
    EXPECT_FALSE(TableExists(m_mgr.get(), "T_NONE"));
    // A quote in the name stays inside the literal.
    EXPECT_FALSE(TableExists(m_mgr.get(), "X' or '1'='1"));
    EXPECT_EQ(m_capture->Count(), 0u);
}

TEST_F(DbOps, RefusedLogonIsReportedAndCountsAsFailure)
{
    CKvDbInfo info("TAMBRIN", "wrong", "TEST");
    bool failed = false;
    EXPECT_FALSE(TableExists(m_mgr.get(), "T_ONE", failed));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(SelectRows(m_mgr.get(), "select 1 from dual"));
    EXPECT_EQ(GetNextRefnum(m_mgr.get(), "T_ONE"), 1);
    EXPECT_EQ(GetRefnum(m_mgr.get(), "select 1 from dual"), -1);
    const auto texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 4u);
    for (const std::string& t : texts)
        EXPECT_NE(t.find("ORA-01017"), std::string::npos) << t;
}

TEST_F(DbOps, NextRefnumIsTheLargestPlusOneAndAtLeastOne)
{
    Sql({"create table T_HDR (refnum number)"});
    EXPECT_EQ(GetNextRefnum(m_mgr.get(), "T_HDR"), 1);
    Sql({"insert into T_HDR values (-5)"});
    EXPECT_EQ(GetNextRefnum(m_mgr.get(), "T_HDR"), 1);
    Sql({"insert into T_HDR values (41)", "insert into T_HDR values (7)"});
    EXPECT_EQ(GetNextRefnum(m_mgr.get(), "T_HDR"), 42);
    EXPECT_EQ(m_capture->Count(), 0u);
    // A table that does not exist: the database error, then the max text.
    EXPECT_EQ(GetNextRefnum(m_mgr.get(), "T_MISSING"), 1);
    const auto texts = m_capture->Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("ORA-00942"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "Unable to get the Max(REFNUM) from HDR Table");
}

TEST_F(DbOps, RefnumOfAQueryOrMinusOne)
{
    Sql({"create table T_HDR (refnum number, well_id varchar2(20))", "insert into T_HDR values (12, 'A1')"});
    EXPECT_EQ(GetRefnum(m_mgr.get(), "select refnum from T_HDR where well_id = 'A1'"), 12);
    EXPECT_EQ(m_capture->Count(), 0u);
    EXPECT_EQ(GetRefnum(m_mgr.get(), "select refnum from T_HDR where well_id = 'B2'"), -1);
    EXPECT_EQ(m_capture->Texts(), std::vector<std::string>{"Unable to get the Max(REFNUM) from HDR Table"});
}

TEST_F(DbOps, SelectKeepsRowsAndEmptyDeleteIsQuietFalse)
{
    Sql({"create table T_ROWS (refnum number, name varchar2(10))", "insert into T_ROWS values (1, 'one')",
         "insert into T_ROWS values (2, 'two')"});
    ASSERT_TRUE(SelectRows(m_mgr.get(), "select name from T_ROWS order by refnum"));
    EXPECT_STREQ(m_mgr->GetItem(0, 0), "one");
    EXPECT_STREQ(m_mgr->GetItem(1, 0), "two");
    EXPECT_FALSE(SelectRows(m_mgr.get(), "select name from T_ROWS where refnum = 9"));
    EXPECT_FALSE(DeleteRows(m_mgr.get(), "delete from T_ROWS where refnum = 9"));
    EXPECT_TRUE(DeleteRows(m_mgr.get(), "delete from T_ROWS where refnum = 1"));
    EXPECT_TRUE(InsertRows(m_mgr.get(), "insert into T_ROWS values (3, 'three')"));
    EXPECT_EQ(m_capture->Count(), 0u);
    EXPECT_EQ(Value("select count(*) from T_ROWS"), "2");
    // A failing statement: its message and false.
    EXPECT_FALSE(InsertRows(m_mgr.get(), "insert into T_ROWS values (4, 'far too long a name')"));
    EXPECT_EQ(m_capture->Count(), 1u);
}

TEST_F(DbOps, DropTableOfAMissingTableIsTrue)
{
    Sql({"create table T_DROP (refnum number)"});
    EXPECT_TRUE(DropTable(m_mgr.get(), "T_NOT_THERE"));
    EXPECT_TRUE(DropTable(m_mgr.get(), "T_DROP"));
    EXPECT_FALSE(TableExists(m_mgr.get(), "T_DROP"));
    EXPECT_EQ(m_capture->Count(), 0u);
}

TEST_F(DbOps, DirectionalTableNamesAreUpperCaseInIndexOrder)
{
    DirTables t;
    EXPECT_TRUE(CheckDirTables(Plan("ds1"), t));
    // in the schema of the dataset's tables
    const std::array<std::string, WDIR_COUNT> expected = {"TAMBRIN.DS1_WDIR_HDR",  "TAMBRIN.DS1_WDIR_COMM",
                                                          "TAMBRIN.DS1_WDIR_SRUN", "TAMBRIN.DS1_WDIR_SSUM",
                                                          "TAMBRIN.DS1_WDIR_TIES", "TAMBRIN.DS1_WDIR_SURV"};
    EXPECT_EQ(t.names, expected);
    for (bool e : t.exists)
        EXPECT_FALSE(e);
    EXPECT_FALSE(t.testFailed);
}

TEST_F(DbOps, MissingDetailTablesAreAddedWithoutDroppingAny)
{
    DirTables t;
    CheckDirTables(Plan("DS"), t);
    ASSERT_TRUE(CreateDirTables(*m_plan, t));
    Sql({"drop table DS_WDIR_COMM", "drop table DS_WDIR_SRUN", "drop table DS_WDIR_SSUM", "drop table DS_WDIR_TIES",
         "insert into DS_WDIR_HDR (refnum, well_id) values (1, 'W1')",
         "insert into DS_WDIR_SURV (refnum, mdepth) values (1, 100)"});
    EXPECT_TRUE(CheckDirTables(Plan("DS"), t));
    ASSERT_TRUE(CreateDirTables(*m_plan, t));
    EXPECT_FALSE(CheckDirTables(*m_plan, t));
    EXPECT_EQ(Count("DS_WDIR_SURV"), 1);
    EXPECT_EQ(Count("DS_WDIR_HDR"), 1);
}

// A missing header with other tables there: no table is dropped that the
// user did not ask to drop (their rows would go); the load is refused with
// the tables named.
TEST_F(DbOps, AMissingHeaderIsSaidAndNothingIsDropped)
{
    Sql({"create table DS_WDIR_SURV (refnum number not null, mdepth number(5))",
         "insert into DS_WDIR_SURV (refnum, mdepth) values (1, 100)"});
    // a row there: the plan refuses (made anew, the header would number
    // new rows as it)
    Plan("DS", xucommon::DatasetTables::Opened::Refused);
    EXPECT_EQ(Count("DS_WDIR_SURV"), 1);
    EXPECT_FALSE(TableExists(m_mgr.get(), "DS_WDIR_HDR"));
    // none: the tables' check says it
    Sql({"delete from DS_WDIR_SURV"});
    DirTables t;
    EXPECT_TRUE(CheckDirTables(Plan("DS"), t));
    EXPECT_TRUE(t.exists[WDIR_SURV]);
    EXPECT_FALSE(CreateDirTables(*m_plan, t));
    EXPECT_TRUE(TableExists(m_mgr.get(), "DS_WDIR_SURV"));
    EXPECT_FALSE(TableExists(m_mgr.get(), "DS_WDIR_HDR"));
    ASSERT_EQ(m_capture->Count(), 1u);
    EXPECT_NE(m_capture->Texts()[0].find("lacks TAMBRIN.DS_WDIR_HDR, which TAMBRIN.DS_WDIR_SURV belong to; the load "
                                         "drops none of its tables"),
              std::string::npos)
        << m_capture->Texts()[0];
}

TEST_F(DbOps, DirectionalCreationRefusesBadNamesAndUnansweredTests)
{
    DirTables t;
    CheckDirTables(Plan("DS"), t);
    EXPECT_FALSE(CreateDirTables(Plan("DS; drop table X"), t));
    t.testFailed = true;
    EXPECT_FALSE(CreateDirTables(Plan("DS"), t));
    EXPECT_FALSE(TableExists(m_mgr.get(), "DS_WDIR_HDR"));
}

TEST_F(DbOps, HeaderRowsCarryTheirDetailRowsAway)
{
    DirTables t;
    CheckDirTables(Plan("DS"), t);
    ASSERT_TRUE(CreateDirTables(*m_plan, t));
    ASSERT_TRUE(CreateWellTables(*m_plan));
    std::vector<std::string> fill = {"insert into DS_WDIR_HDR (refnum, well_id) values (1, 'W1')",
                                     "insert into DS_WDIR_HDR (refnum, well_id) values (2, 'W2')",
                                     "insert into DS_WELL_HDR (refnum, well_id) values (1, 'W1')",
                                     "insert into DS_WELL_HDR (refnum, well_id) values (2, 'W2')"};
    for (const char* detail : {"DS_WDIR_COMM", "DS_WDIR_SRUN", "DS_WDIR_SSUM", "DS_WDIR_TIES", "DS_WDIR_SURV",
                               "DS_WELL_OFFSHORE", "DS_WELL_ONSHORE", "DS_WELL_ONSTEXAS", "DS_WELL_COMM"}) {
        fill.push_back(std::string("insert into ") + detail + " (refnum) values (1)");
        fill.push_back(std::string("insert into ") + detail + " (refnum) values (2)");
    }
    fill.push_back("insert into DS_WELL_LOC (refnum, priority, location_type) values (1, 1, 'OFF')");
    fill.push_back("insert into DS_WELL_LOC (refnum, priority, location_type) values (2, 1, 'OFF')");
    Sql(fill);
    Sql({"delete from DS_WDIR_HDR where refnum = 1", "delete from DS_WELL_HDR where refnum = 1"});
    for (const char* detail : {"DS_WDIR_COMM", "DS_WDIR_SRUN", "DS_WDIR_SSUM", "DS_WDIR_TIES", "DS_WDIR_SURV",
                               "DS_WELL_LOC", "DS_WELL_OFFSHORE", "DS_WELL_ONSHORE", "DS_WELL_ONSTEXAS",
                               "DS_WELL_COMM"})
        EXPECT_EQ(Query(std::string("select refnum from ") + detail), (Rows{{"2"}})) << detail;
}

TEST_F(DbOps, WellTablesAreMadeWhereMissingAndNoneDropped)
{
    ASSERT_TRUE(CreateWellTables(Plan("ds")));
    for (const char* t : {"DS_WELL_HDR", "DS_WELL_LOC", "DS_WELL_OFFSHORE", "DS_WELL_ONSHORE", "DS_WELL_ONSTEXAS",
                          "DS_WELL_COMM"})
        EXPECT_TRUE(TableExists(m_mgr.get(), t)) << t;
    for (const char* index : {"DS_WELL_LOC_IDX1", "DS_WELL_LOC_IDX2", "DS_WELL_OFFSHORE_IDX1",
                              "DS_WELL_OFFSHORE_IDX2", "DS_WELL_COMM_IDX"})
        EXPECT_EQ(Value(std::string("select count(*) from all_indexes where index_name = '") + index + "'"), "1")
            << index;
    EXPECT_EQ(m_capture->Count(), 0u);
    // With the header there, a missing table is made; the others keep
    // their rows.
    Sql({"drop table DS_WELL_COMM", "insert into DS_WELL_HDR (refnum, well_id) values (1, 'W1')",
         "insert into DS_WELL_LOC (refnum, priority, location_type) values (1, 1, 'OFF')"});
    EXPECT_TRUE(CreateWellTables(Plan("DS")));
    EXPECT_TRUE(TableExists(m_mgr.get(), "DS_WELL_COMM"));
    EXPECT_EQ(Count("DS_WELL_LOC"), 1);
    EXPECT_EQ(m_capture->Count(), 0u);
    // Without the header, the tables there are kept and the load refused.
    Sql({"drop table DS_WELL_LOC", "drop table DS_WELL_OFFSHORE", "drop table DS_WELL_ONSHORE",
         "drop table DS_WELL_ONSTEXAS", "drop table DS_WELL_COMM", "drop table DS_WELL_HDR",
         "create table DS_WELL_COMM (refnum number)", "insert into DS_WELL_COMM values (5)"});
    // (with a row there the plan refuses it: made anew, the header would
    // number new rows as it)
    Plan("DS", xucommon::DatasetTables::Opened::Refused);
    EXPECT_EQ(Count("DS_WELL_COMM"), 1);
    Sql({"delete from DS_WELL_COMM"});
    EXPECT_FALSE(CreateWellTables(Plan("DS")));
    EXPECT_TRUE(TableExists(m_mgr.get(), "DS_WELL_COMM"));
    EXPECT_FALSE(TableExists(m_mgr.get(), "DS_WELL_HDR"));
    EXPECT_EQ(m_capture->Count(), 1u);
}

// The tables the library makes and the ones the schema scripts make for a
// dataset are one definition: the same columns in the same order, with the
// same types, nullability and keys.
TEST_F(DbOps, TablesAgreeWithTheSchemaScripts)
{
    DirTables t;
    CheckDirTables(Plan("KD"), t);
    ASSERT_TRUE(CreateDirTables(*m_plan, t));
    ASSERT_TRUE(CreateWellTables(*m_plan));
    CreateFamilies("KS", {"wells", "directional"});
    for (const char* suffix : {"_WDIR_HDR", "_WDIR_COMM", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV",
                               "_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_ONSHORE", "_WELL_ONSTEXAS",
                               "_WELL_COMM"}) {
        SCOPED_TRACE(suffix);
        const Rows columns = Columns(std::string("KD") + suffix);
        EXPECT_FALSE(columns.empty());
        EXPECT_EQ(columns, Columns(std::string("KS") + suffix));
        EXPECT_EQ(Constraints(std::string("KD") + suffix, "KD"), Constraints(std::string("KS") + suffix, "KS"));
    }
    EXPECT_EQ(Value("select count(*) from all_indexes where index_name = 'KD_WED_IDX'"), "1");
}

} // namespace
} // namespace dmtest
