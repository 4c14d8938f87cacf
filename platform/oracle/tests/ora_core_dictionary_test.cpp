// The dictionary views follow the objects as they are created and dropped,
// with upper-case names, Oracle's type names, creation dates and the
// indexes that back keys; the statements are those the callers send.
#include "ora_core_fixture.h"

#include "kvesql.h"

#include <ctime>

namespace kvora::test {

namespace {

class Dictionary : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table TAMBRIN.DS_well_hdr (refnum NUMBER NOT NULL, well_id VARCHAR(20) NOT NULL,"
             " spud_date DATE, CONSTRAINT pk_DS_well_hdr PRIMARY KEY (refnum), CONSTRAINT uk_DS_well_hdr UNIQUE"
             " (well_id))");
        Exec("Create table TAMBRIN.DS_WELL_COMMENT (ID VARCHAR2(20) NOT NULL ENABLE,REC_SEQ NUMBER NOT NULL"
             " ENABLE, COMMENTS VARCHAR2(80), PRIMARY KEY (ID, REC_SEQ))");
        Exec("create index TAMBRIN.DS_well_hdr_idx1 on DS_WELL_HDR (spud_date, well_id)");
        Exec("create sequence DS_LEH_seq start with 1");
        auto scott = Logon("SCOTT", "tiger");
        Exec(*scott, "create table WORLD (id number)");
        Exec(*scott, "grant select on WORLD to public");
    }
};

TEST_P(Dictionary, TablesAndObjectsAreListedInUpperCase)
{
    EXPECT_EQ(Query("select owner from all_tables where table_name = 'WORLD'"), (Rows{{"SCOTT"}}));
    EXPECT_EQ(Query("select table_name from all_tables where table_name like '%WELL_HDR' and owner='TAMBRIN'"),
              (Rows{{"DS_WELL_HDR"}}));
    EXPECT_TRUE(Query("select table_name from all_tables where table_name = 'DS_well_hdr'").empty());
    EXPECT_EQ(Query("select table_name from user_tables order by table_name"),
              (Rows{{"DS_WELL_COMMENT"}, {"DS_WELL_HDR"}}));
    EXPECT_EQ(Query("select object_name, object_type from user_objects order by object_type, object_name"),
              (Rows{{"DS_WELL_HDR_IDX1", "INDEX"},
                    {"PK_DS_WELL_HDR", "INDEX"},
                    {"SYS_C000001", "INDEX"},
                    {"UK_DS_WELL_HDR", "INDEX"},
                    {"DS_LEH_SEQ", "SEQUENCE"},
                    {"DS_WELL_COMMENT", "TABLE"},
                    {"DS_WELL_HDR", "TABLE"}}));
    EXPECT_EQ(Query("select owner from all_objects where object_name = 'WORLD' and object_type='TABLE'"),
              (Rows{{"SCOTT"}}));
    EXPECT_EQ(Query("select sequence_name from user_sequences where sequence_name = 'DS_LEH_SEQ'"),
              (Rows{{"DS_LEH_SEQ"}}));
    EXPECT_EQ(Query("select default_tablespace from user_users"), (Rows{{"USERS"}}));
    // the users of the service (on a server not its other roles, the
    // administrator's among them)
    EXPECT_EQ(Query("select username from all_users order by username"), (Rows{{"SCOTT"}, {"TAMBRIN"}}));
}

TEST_P(Dictionary, ColumnsCarryOracleTypeNames)
{
    EXPECT_EQ(Query("SELECT column_name, data_type FROM all_tab_columns WHERE (table_name = 'DS_WELL_HDR') "
                    "order by column_name"),
              (Rows{{"REFNUM", "NUMBER"}, {"SPUD_DATE", "DATE"}, {"WELL_ID", "VARCHAR2"}}));
    esql::Context ctx;
    ctx.Connect("tambrin", "tambrin", "TEST");
    char table[31] = "DS_WELL_HDR";
    char column[31] = "WELL_ID";
    int count = -1;
    ctx.SelectInto(" select count(distinct(column_name)) from all_tab_columns  where table_name = :B1 and"
                   " column_name = : c1",
                   {esql::HostVar::Text(table, 31), esql::HostVar::Text(column, 31)}, {esql::HostVar::Int32(&count)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    EXPECT_EQ(count, 1);
    char name[61] = "tambrin.ds_well_hdr";
    char found[31] = {};
    ctx.SelectInto("SELECT object_name from all_objects where owner|| '.' ||object_name = upper(:c) and object_type in"
                   " ('TABLE', 'VIEW', 'SYNONYM', 'SNAPSHOT')",
                   {esql::HostVar::Text(name, 61)}, {esql::HostVar::Text(found, 31)});
    EXPECT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    EXPECT_STREQ(found, "DS_WELL_HDR                   ");
}

TEST_P(Dictionary, IndexesOfKeysAreListedUnderTheConstraintName)
{
    EXPECT_EQ(Query("select ic.index_name, ic.column_name,ic.column_position col_pos, ix.uniqueness \tfrom user_indexes"
                    " ix, user_ind_columns ic \twhere ic.index_name = ix.index_name \tand ic.table_name = 'DS_WELL_HDR'"
                    " order by 1, 3"),
              (Rows{{"DS_WELL_HDR_IDX1", "SPUD_DATE", "1", "NONUNIQUE"},
                    {"DS_WELL_HDR_IDX1", "WELL_ID", "2", "NONUNIQUE"},
                    {"PK_DS_WELL_HDR", "REFNUM", "1", "UNIQUE"},
                    {"UK_DS_WELL_HDR", "WELL_ID", "1", "UNIQUE"}}));
    EXPECT_EQ(Query("select index_name from all_indexes  where owner ='TAMBRIN'order by index_name"),
              (Rows{{"DS_WELL_HDR_IDX1"}, {"PK_DS_WELL_HDR"}, {"SYS_C000001"}, {"UK_DS_WELL_HDR"}}));
    EXPECT_EQ(Query("select index_name from user_indexes where index_name = upper('sys_c000001')"),
              (Rows{{"SYS_C000001"}}));
}

TEST_P(Dictionary, CreationDateIsSetOnceAndShownAsToday)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%m/%d/%Y", &local);
    const std::string created =
        Value("select to_char(created, 'MM/DD/YYYY') from all_objects where object_name = 'DS_WELL_HDR' and"
              " object_type='TABLE'");
    EXPECT_EQ(created, today);
    const std::string full = Value("select to_char(created, 'YYYY-MM-DD HH24:MI:SS') from all_objects where"
                                   " object_name = 'DS_WELL_HDR' and object_type='TABLE'");
    Exec("insert into ds_well_hdr (refnum, well_id) values (1, 'W')");
    Exec("commit");
    EXPECT_EQ(Value("select to_char(created, 'YYYY-MM-DD HH24:MI:SS') from all_objects where object_name ="
                    " 'DS_WELL_HDR' and object_type = 'TABLE'"),
              full);
    EXPECT_EQ(Query(" SELECT OBJECT_NAME, nvl(to_char(CREATED,'mm/dd/yyyy'),' ') FROM ALL_OBJECTS WHERE"
                    " OBJECT_NAME = 'DS_WELL_HDR' "),
              (Rows{{"DS_WELL_HDR", today}}));
}

TEST_P(Dictionary, ViewsHaveExactlyTheirColumns)
{
    struct View
    {
        const char* name;
        std::vector<std::string> columns;
    };
    const View views[] = {
        {"ALL_OBJECTS", {"OWNER", "OBJECT_NAME", "OBJECT_TYPE", "CREATED"}},
        {"ALL_TABLES", {"OWNER", "TABLE_NAME"}},
        {"ALL_TAB_COLUMNS", {"OWNER", "TABLE_NAME", "COLUMN_NAME", "DATA_TYPE"}},
        {"ALL_INDEXES", {"OWNER", "INDEX_NAME"}},
        {"ALL_USERS", {"USERNAME"}},
        {"USER_OBJECTS", {"OBJECT_NAME", "OBJECT_TYPE"}},
        {"USER_TABLES", {"TABLE_NAME"}},
        {"USER_TAB_COLUMNS", {"TABLE_NAME", "COLUMN_NAME", "DATA_TYPE"}},
        {"USER_INDEXES", {"INDEX_NAME", "UNIQUENESS", "TABLE_NAME"}},
        {"USER_IND_COLUMNS", {"INDEX_NAME", "COLUMN_NAME", "COLUMN_POSITION", "TABLE_NAME"}},
        {"USER_USERS", {"USERNAME", "DEFAULT_TABLESPACE"}},
        {"USER_SEQUENCES", {"SEQUENCE_NAME"}},
        {"DUAL", {"DUMMY"}},
    };
    for (const View& v : views) {
        Cursor c(*m_session);
        c.Parse(std::string("select * from ") + v.name);
        std::vector<std::string> names;
        for (int i = 0; i < c.ColumnCount(); ++i)
            names.push_back(c.Column(i).name);
        EXPECT_EQ(names, v.columns) << v.name;
    }
}

TEST_P(Dictionary, DroppedObjectsLeaveTheViews)
{
    Exec("create public synonym DS_WELL_HDR for TAMBRIN.DS_WELL_HDR");
    EXPECT_EQ(Query("select owner, object_type from all_objects where object_name = 'DS_WELL_HDR' order by 1"),
              (Rows{{"PUBLIC", "SYNONYM"}, {"TAMBRIN", "TABLE"}}));
    Exec("drop table DS_WELL_HDR");
    Exec("drop sequence ds_leh_seq");
    Exec("drop public synonym ds_well_hdr");
    EXPECT_EQ(Query("select object_name from all_objects where owner = 'TAMBRIN' order by 1"),
              (Rows{{"DS_WELL_COMMENT"}, {"SYS_C000001"}}));
    EXPECT_TRUE(Query("select column_name from all_tab_columns where table_name = 'DS_WELL_HDR'").empty());
    EXPECT_TRUE(Query("select index_name from user_ind_columns where table_name = 'DS_WELL_HDR'").empty());
    // the name is free again, with a new creation record
    Exec("create table DS_WELL_HDR (x number)");
    EXPECT_EQ(Value("select count(*) from user_objects where object_name = 'DS_WELL_HDR'"), "1");
}

TEST_P(Dictionary, OtherSessionsSeeNewTables)
{
    auto scott = Logon("SCOTT", "tiger");
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from tambrin.late").code, 942);
    Exec("create table late (n number)");
    Exec("grant select on late to scott");
    EXPECT_EQ(Value(*scott, "select count(*) from tambrin.late"), "0");
    Exec("drop table late");
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from tambrin.late").code, 942);
}

} // namespace

KVORA_ON_BOTH_BACKENDS(Dictionary);

} // namespace kvora::test
