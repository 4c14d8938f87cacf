// The dataset well tables and the operator table on a temporary service:
// families created by flag, keys and cascades, re-runs, prefixes, the
// grantee dialogue, the access modes and the failing tablespace dialogue.
#include "XuCommon.h"
#include "kvesql.h"
#include "ora_log.h"
#include "xforc.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using xutest::OracleTest;
using xutest::ScriptedConsole;

namespace {

class WellTables : public OracleTest
{
protected:
    void SetUp() override
    {
        OracleTest::SetUp();
        kvora::SetLogHandler([this](std::string_view line) {
            if (line.rfind("grant on ", 0) == 0)
                m_grants.emplace_back(line.substr(9, line.find(' ', 9) - 9));
        });
    }
    void TearDown() override
    {
        kvora::SetLogHandler({});
        OracleTest::TearDown();
    }

    struct Run
    {
        int result = -99;
        int status = -99;
        std::string tablespace = std::string(30, '#');
        std::string output;
    };

    Run Build(std::string prefix, std::array<int, 6> flags, const std::string& input = "")
    {
        ScriptedConsole console(input);
        Run r;
        prefix.resize(12, ' ');
        const int plen = 12;
        const int tlen = 30;
        r.result = cora_new_welltb(prefix.c_str(), &plen, r.tablespace.data(), &tlen, flags.data(), &r.status);
        r.output = console.Output();
        return r;
    }

    std::vector<std::string> Tables(const std::string& like)
    {
        return Column("select table_name from user_tables where table_name like '" + like + "' order by table_name");
    }

    std::vector<std::string> m_grants;
};

const std::string kModes = " ---- Database Access Modes ----\n\n"
                           " 1 - Shared:  Select, Insert, Update, Delete to the users you name\n"
                           " 2 - Private:  No access to other users\n"
                           " 3 - Read Only:  Select only access to the users you name\n"
                           "     (name the users after the mode: 1 ALICE BOB)\n\n"
                           "  Enter your access mode : [ 1 ] ";
// What Enter at the question says.
const std::string kNobody = " *** Access mode 1 - Shared names nobody: the new tables are granted to no other user "
                            "(to name them, answer 1 and their names) ***\n";
const std::string kNoGrant = kModes + kNobody;

TEST_F(WellTables, NoFamilyAsksAndCreatesNothing)
{
    const Run r = Build("demo1", {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.tablespace, "PROD_INDEXES" + std::string(18, ' '));
    EXPECT_TRUE(Tables("DEMO1%").empty());
    // Only a flag of exactly 1 turns a family on.
    EXPECT_EQ(Build("demo1", {2, -1, 0, 0, 0, 0}).output, "");
}

TEST_F(WellTables, WellAndDirectionalFamiliesAreCreatedAndAnnounced)
{
    const Run r = Build("demo1", {1, 1, 0, 0, 0, 0}, "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, kNoGrant + " Table DEMO1_WELL_HDR created\n Table DEMO1_WELL_LOC created\n"
                                   " Table DEMO1_WELL_OFFSHORE created\n Table DEMO1_WELL_COMM created\n"
                                   " Table DEMO1_WELL_ONSHORE created\n Table DEMO1_WELL_ONSTEXAS created\n"
                                   " Table demo1_WDIR_HDR created\n Table demo1_WDIR_SRUN created\n"
                                   " Table demo1_WDIR_SSUM created\n Table demo1_WDIR_TIES created\n"
                                   " Table demo1_WDIR_SURV created\n Table demo1_WDIR_COMM created\n");
    EXPECT_EQ(Tables("DEMO1%").size(), 12u);
    EXPECT_TRUE(m_grants.empty());
    EXPECT_EQ(Column("select count(*) from user_tab_columns where table_name = 'DEMO1_WELL_HDR'"),
              std::vector<std::string>{"21"});
    EXPECT_EQ(Column("select column_name from user_tab_columns where table_name = 'DEMO1_WELL_COMM'"),
              (std::vector<std::string>{"REFNUM", "COMM"}));

    // A second run finds every table and says nothing.
    const Run again = Build("demo1", {1, 1, 0, 0, 0, 0});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output, "");
}

TEST_F(WellTables, KeysAndCascadingDeletes)
{
    ASSERT_EQ(Build("demo1", {1, 0, 1, 0, 0, 0}, "\n").status, 0);
    Exec("insert into demo1_well_hdr (refnum, well_id) values (1, '177090012300')");
    Exec("insert into demo1_well_loc (refnum, priority, location_type) values (1, 1, 'SUR')");
    Exec("insert into demo1_well_offshore (refnum, surf_area) values (1, 'EI')");
    Exec("insert into demo1_wtop_cntl (refnum, well_id) values (1, '177090012300')");
    Exec("insert into demo1_wtop_data (refnum, name) values (1, 'BIG A')");

    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    const std::vector<std::pair<std::string, long>> refused = {
        {"insert into demo1_well_hdr (refnum, well_id) values (2, '177090012300')", -1},
        {"insert into demo1_well_loc (refnum, priority, location_type) values (1, 1, 'BHL')", -1},
        {"insert into demo1_well_offshore (refnum) values (1)", -1},
        {"insert into demo1_well_comm (refnum, comm) values (9, 'no header')", -2291},
        {"insert into demo1_well_loc (refnum, priority) values (1, 2)", -1400},
        {"insert into demo1_wtop_cntl (refnum, well_id) values (2, '177090012300')", -1},
    };
    for (const auto& [sql, code] : refused) {
        ctx.ExecuteImmediate(sql);
        EXPECT_EQ(ctx.sqlca().sqlcode, code) << sql;
        ctx.Rollback();
    }
    Exec("delete from demo1_well_hdr where refnum = 1");
    Exec("delete from demo1_wtop_cntl where refnum = 1");
    EXPECT_EQ(Column("select count(*) from demo1_well_loc"), std::vector<std::string>{"0"});
    EXPECT_EQ(Column("select count(*) from demo1_well_offshore"), std::vector<std::string>{"0"});
    EXPECT_EQ(Column("select count(*) from demo1_wtop_data"), std::vector<std::string>{"0"});
}

TEST_F(WellTables, AllFamiliesWithALongPrefix)
{
    const Run r = Build("abcdefghijkl", {1, 1, 1, 1, 1, 1}, "\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Tables("ABCDEFGHIJKL%").size(), 28u);
    for (const char* index : {"uk_abcdefghijkl_well_offshore", "uk_abcdefghijkl_well_onstexas", "pk_abcdefghijkl_well_hdr",
                              "uk_abcdefghijkl_wvel_cntl"}) {
        int exists = 0;
        int status = 0;
        const int width = static_cast<int>(std::string(index).size());
        kv_qindex(index, &width, &exists, &status);
        EXPECT_EQ(exists, 1) << index;
    }
}

TEST_F(WellTables, OnlyTheMissingTableIsCreatedAgain)
{
    ASSERT_EQ(Build("demo1", {1, 0, 0, 0, 1, 0}, "\n").status, 0);
    Exec("drop table demo1_well_loc");
    const Run r = Build("demo1", {1, 0, 0, 0, 1, 0}, "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, kNoGrant + " Table DEMO1_WELL_LOC created\n");
    Exec("insert into demo1_well_hdr (refnum, well_id) values (5, 'A')");
    Exec("insert into demo1_well_loc (refnum, priority, location_type) values (5, 1, 'SUR')");
    Exec("delete from demo1_well_hdr");
    EXPECT_EQ(Column("select count(*) from demo1_well_loc"), std::vector<std::string>{"0"});
}

// The users named after the access mode get what it says; an answer that
// gives them or the mode nothing says so.
TEST_F(WellTables, GrantsGoOnlyToTheNamedUsersAsTheAccessModeSays)
{
    const std::string privateMode = " *** Access mode 2 - Private grants the new tables to no other user: the users "
                                    "named (SCOTT) get no access to them (1 - Shared lets them load the tables, 3 - "
                                    "Read Only read them) ***\n";
    const std::string noMode = " *** That is no access mode (1, 2 or 3): the new tables are granted to no other user "
                               "***\n";
    const std::string readOnlyNobody = " *** Access mode 3 - Read Only names nobody: the new tables are granted to no "
                                       "other user (to name them, answer 3 and their names) ***\n";
    struct Case
    {
        const char* input;
        bool grants;
        std::string says; // "" for nothing
    };
    const Case cases[] = {
        {"1 scott\n", true, ""},
        {"3, scott\n", true, ""},
        {"1 scott bad-name;\n1 scott scott\n", true,
         "\a *** Not a valid user name: bad-name; (use a letter, then letters, digits or _) ***\n"},
        {"2 scott\n", false, privateMode},
        {"7 scott,adams\n", false, noMode},
        {"\n", false, kNobody},
        {"3\n", false, readOnlyNobody},
        {"scott\n", false, noMode},
    };
    int n = 0;
    for (const Case& c : cases) {
        m_grants.clear();
        const std::string prefix = "demo" + std::to_string(++n);
        const Run r = Build(prefix, {0, 0, 0, 0, 0, 1}, c.input);
        EXPECT_EQ(r.status, 0) << c.input;
        const std::string upper = "TAMBRIN.DEMO" + std::to_string(n);
        const std::vector<std::string> granted = {upper + "_WVEL_CNTL", upper + "_WVEL_DATA"};
        EXPECT_EQ(m_grants, c.grants ? granted : std::vector<std::string>()) << c.input;
        // the dialogue once, before the first table made
        EXPECT_EQ(r.output.rfind(kModes, 0), 0u) << c.input << r.output;
        EXPECT_EQ(r.output.find(kModes, 1), std::string::npos) << c.input << r.output;
        if (!c.says.empty())
            EXPECT_NE(r.output.find(c.says), std::string::npos) << c.input << r.output;
        else
            EXPECT_EQ(r.output.find(" *** "), std::string::npos) << c.input << r.output;
        EXPECT_EQ(r.output.find(" Table "), std::string::npos) << r.output;
    }
}

TEST_F(WellTables, BadPrefixesRunNothing)
{
    for (const char* prefix : {"9demo", "de mo", "demo;drop", "", "_demo", "dem-o"}) {
        const Run r = Build(prefix, {1, 1, 1, 1, 1, 1});
        EXPECT_EQ(r.status, -1) << prefix;
        EXPECT_EQ(r.result, -1) << prefix;
        EXPECT_EQ(r.output, " *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***\n")
            << prefix;
    }
    EXPECT_TRUE(Column("select table_name from user_tables").empty());
}

TEST_F(WellTables, FailedStatementGivesTheReportAndItsCode)
{
    // A table of the family's name in another schema does not count; a
    // view of the master's name in this schema makes the master exist, so
    // its details fail on their foreign key.
    Exec("create table other_t (refnum number)");
    Exec("create view demo3_well_hdr as select refnum from other_t");
    const Run r = Build("demo3", {1, 0, 0, 0, 0, 0}, "\n");
    EXPECT_LT(r.status, 0);
    EXPECT_EQ(r.result, r.status);
    EXPECT_NE(r.output.find("\n ORACLE error: code is "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" of cora_new_welltb\n"), std::string::npos) << r.output;
}

class OperatorTable : public WellTables
{
protected:
    struct OpRun
    {
        int status = -99;
        std::string indexes = std::string(30, '#');
        std::string output;
    };

    OpRun Create(std::string prefix, const std::string& input)
    {
        ScriptedConsole console(input);
        OpRun r;
        prefix.resize(12, ' ');
        const int plen = 12;
        const int ilen = 30;
        cre_optable(prefix.c_str(), &plen, r.indexes.data(), &ilen, &r.status);
        r.output = console.Output();
        return r;
    }
};

const std::string kTablespaces = "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] "
                                 "  Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ] ";

// Enter at every question: mode 1, which names nobody, so no grant, and the
// default tablespaces; one answer a question, as the dialogue goes.
TEST_F(OperatorTable, DefaultModeCreatesWithoutGrant)
{
    const OpRun r = Create("demo1", "\n\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, kModes + kNobody + kTablespaces + "\n >>>> Table DEMO1_OPERATORS created\n");
    EXPECT_EQ(r.indexes, "PROD_INDEXES" + std::string(18, ' '));
    EXPECT_TRUE(m_grants.empty());
    EXPECT_EQ(Column("select column_name from user_tab_columns where table_name = 'DEMO1_OPERATORS'"),
              (std::vector<std::string>{"CODE", "OPERATOR", "DB_NAME", "MAP_NAME", "SHORT_NAME", "OWNED_BY_CODE",
                                        "ENTRY_DATE", "REVISION_DATE", "SOURCE", "LAST_REV_BY"}));
    Exec("insert into demo1_operators (code, operator) values (1, 'ACME OIL')");
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    ctx.ExecuteImmediate("insert into demo1_operators (code, operator) values (2, 'ACME OIL')");
    EXPECT_EQ(ctx.sqlca().sqlcode, -1);
    ctx.ExecuteImmediate("insert into demo1_operators (code, operator) values (1, 'OTHER')");
    EXPECT_EQ(ctx.sqlca().sqlcode, -1);
    ctx.Rollback();

    // The table exists now: the questions come, nothing is created.
    const OpRun again = Create("demo1", "1 scott\n\n\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output, kModes + kTablespaces);
    EXPECT_TRUE(m_grants.empty());
}

TEST_F(OperatorTable, SharedAndReadOnlyModesGrantToNamedUsers)
{
    OpRun r = Create("demo1", "1 scott\nops_data\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.indexes, "OPS_INDEXES" + std::string(19, ' '));
    EXPECT_EQ(m_grants, std::vector<std::string>{"TAMBRIN.DEMO1_OPERATORS"});
    EXPECT_EQ(r.output, kModes + "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] "
                                 "  Enter TABLESPACE name for INDEXES  : [ OPS_INDEXES ] \n"
                                 " >>>> Table DEMO1_OPERATORS created\n");

    m_grants.clear();
    r = Create("demo2", "3 scott adams\n\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(m_grants, std::vector<std::string>{"TAMBRIN.DEMO2_OPERATORS"});

    for (const char* answer : {"7\n", "abc\n"}) {
        m_grants.clear();
        r = Create(std::string("demo") + (answer[0] == '7' ? "7" : "8"), std::string(answer) + "\n\n");
        EXPECT_EQ(r.status, 0) << answer;
        EXPECT_EQ(r.output.find("grant access"), std::string::npos) << answer;
        EXPECT_NE(r.output.find(" created\n"), std::string::npos) << answer;
    }
}

TEST_F(OperatorTable, FailingTablespaceDialogueStopsTheProgram)
{
    kvora::esql::DefaultContext().Commit(true);
    ScriptedConsole console("\n");
    char prefix[] = "demo1       ";
    const int plen = 12;
    char indexes[30];
    const int ilen = 30;
    int status = 0;
    try {
        cre_optable(prefix, &plen, indexes, &ilen, &status);
        ADD_FAILURE() << "cre_optable returned";
    } catch (const xforc::StopRequest& stop) {
        EXPECT_EQ(stop.ExitCode(), 1);
    }
    const std::string out = console.Output();
    EXPECT_NE(out.find("\a *** Error in get_tbsp ***\n[Stop]\n"), std::string::npos) << out;
}

TEST_F(OperatorTable, BadPrefixAsksNothing)
{
    const OpRun r = Create("x'y", "");
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.output, " *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***\n");
}

} // namespace
