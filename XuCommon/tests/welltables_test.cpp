// The dataset well tables and the operator table on a temporary service
// (users TAMBRIN and SCOTT): families created by flag, keys and cascades,
// re-runs, prefixes, the access modes and the users they name, the grants
// and the failing tablespace dialogue.
#include "XuCommon.h"
#include "kvesql.h"
#include "ora_log.h"
#include "xforc.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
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
                           " 1 - Public:  Select, Insert, Update, Delete to all users\n"
                           " 2 - Private:  No access to other users\n"
                           " 3 - Read Only:  Select only access to other users\n"
                           "     (for some users alone, name them after the mode: 1 ALICE BOB)\n\n"
                           "  Enter your access mode : [ 1 ] ";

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

// The builder asks nothing and grants every table it makes to every other
// user of the service, as mode 1 does; a folder keeps no privileges, and
// no line is written for each grant.
TEST_F(WellTables, WellAndDirectionalFamiliesAreCreatedAndAnnounced)
{
    const Run r = Build("demo1", {1, 1, 0, 0, 0, 0});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, " Table DEMO1_WELL_HDR created\n Table DEMO1_WELL_LOC created\n"
                                   " Table DEMO1_WELL_OFFSHORE created\n Table DEMO1_WELL_COMM created\n"
                                   " Table DEMO1_WELL_ONSHORE created\n Table DEMO1_WELL_ONSTEXAS created\n"
                                   " Table demo1_WDIR_HDR created\n Table demo1_WDIR_SRUN created\n"
                                   " Table demo1_WDIR_SSUM created\n Table demo1_WDIR_TIES created\n"
                                   " Table demo1_WDIR_SURV created\n Table demo1_WDIR_COMM created\n");
    EXPECT_EQ(Tables("DEMO1%").size(), 12u);
    EXPECT_EQ(m_grants, std::vector<std::string>());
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
    ASSERT_EQ(Build("demo1", {1, 0, 1, 0, 0, 0}).status, 0);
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
    const Run r = Build("abcdefghijkl", {1, 1, 1, 1, 1, 1});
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

// A table made again in a dataset that has tables gets what they are
// granted: nothing in a folder, which keeps no privileges; the prefix in
// any case names the same dataset (the names of its tables are upper case).
TEST_F(WellTables, OnlyTheMissingTableIsCreatedAgain)
{
    const std::pair<std::string, std::string> prefixes[] = {{"demo1", "DEMO1"}, {"DEMO2", "DEMO2"}, {"Demo3", "DEMO3"}};
    for (const auto& [prefix, upper] : prefixes) {
        ASSERT_EQ(Build(prefix, {1, 0, 0, 0, 1, 0}).status, 0) << prefix;
        Exec("drop table " + prefix + "_well_loc");
        m_grants.clear();
        const Run r = Build(prefix, {1, 0, 0, 0, 1, 0});
        EXPECT_EQ(r.status, 0) << prefix;
        EXPECT_EQ(r.output, " Table " + upper + "_WELL_LOC created\n") << prefix;
        EXPECT_EQ(m_grants, std::vector<std::string>()) << prefix;
        Exec("insert into " + prefix + "_well_hdr (refnum, well_id) values (5, 'A')");
        Exec("insert into " + prefix + "_well_loc (refnum, priority, location_type) values (5, 1, 'SUR')");
        Exec("delete from " + prefix + "_well_hdr");
        EXPECT_EQ(Column("select count(*) from " + prefix + "_well_loc"), std::vector<std::string>{"0"}) << prefix;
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
    const Run r = Build("demo3", {1, 0, 0, 0, 0, 0});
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
// What the access-mode question says in a folder, once, whatever the answer.
const std::string kFolderRights = " *** A folder database keeps no rights between its users: every user of this "
                                  "service reads and writes every table of it, whatever the access mode ***\n";

// Enter at every question: mode 1, which grants the table to every other
// user of the service (a folder keeps no rights: said once, and no line
// for the grant), and the default tablespaces; one answer a question, as
// the dialogue goes.
TEST_F(OperatorTable, DefaultModeGrantsToEveryUser)
{
    const OpRun r = Create("demo1", "\n\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, kModes + kFolderRights + kTablespaces + "\n >>>> Table DEMO1_OPERATORS created\n");
    EXPECT_EQ(r.indexes, "PROD_INDEXES" + std::string(18, ' '));
    EXPECT_EQ(m_grants, std::vector<std::string>());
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
    m_grants.clear();
    const OpRun again = Create("demo1", "1 scott\n\n\n");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output, kModes + kFolderRights + kTablespaces);
    EXPECT_TRUE(m_grants.empty());
}

// Each answer of the access-mode question in a folder: the mode and the
// users named on its line, and what it says of a name that is none, or no
// user of the service.  A folder keeps no rights between its users: that is
// said once, whatever the mode, and no grant writes a line (what each mode
// grants and says of who gets nothing is the server's, tested there).
TEST_F(OperatorTable, EachAnswerOfAFolderSaysOnceThatItKeepsNoRights)
{
    struct Case
    {
        const char* input;
        int mode;
        std::vector<std::string> users;
        std::string says; // "" for nothing
    };
    // a line longer than the answers of the text questions: every name on it counts
    std::string longLine = "1";
    for (int i = 0; i < 30; ++i)
        longLine += " scott";
    longLine += " tambrin\n";
    const Case cases[] = {
        {"\n", 1, {}, ""},
        {"1\n", 1, {}, ""},
        {"1 scott\n", 1, {"SCOTT"}, ""},
        {"3, scott\n", 3, {"SCOTT"}, ""},
        {"3\n", 3, {}, ""},
        {"1 scott bad-name;\n1 scott scott\n", 1, {"SCOTT"},
         "\a *** Not a valid user name: bad-name; (use a letter, then letters, digits or _) ***\n"},
        {"1 adams\n1 tambrin\n", 1, {"TAMBRIN"}, "\a *** ADAMS is no user of this service: name the users it has ***\n"},
        // every role of the server is no user of the service
        {"1 public\n1 tambrin\n", 1, {"TAMBRIN"}, "\a *** PUBLIC is no user of this service: name the users it has ***\n"},
        {longLine.c_str(), 1, {"SCOTT", "TAMBRIN"}, ""},
        {"2 scott\n", 2, {"SCOTT"}, ""},
        {"7 scott\n", 7, {"SCOTT"}, ""},
        {"scott\n", 0, {}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        m_grants.clear();
        const std::string prefix = "demo" + std::to_string(++n);
        const OpRun r = Create(prefix, std::string(c.input) + "\n\n");
        EXPECT_EQ(r.status, 0) << c.input;
        EXPECT_EQ(m_grants, std::vector<std::string>()) << c.input;
        // the dialogue once, before the table is made, and the folder's
        // rights said once after the answer
        EXPECT_EQ(r.output.rfind(kModes, 0), 0u) << c.input << r.output;
        const std::size_t said = r.output.find(kFolderRights);
        ASSERT_NE(said, std::string::npos) << c.input << r.output;
        EXPECT_EQ(r.output.find(kFolderRights, said + 1), std::string::npos) << c.input << r.output;
        const std::string rest = r.output.substr(0, said) + r.output.substr(said + kFolderRights.size());
        if (!c.says.empty())
            EXPECT_NE(rest.find(c.says), std::string::npos) << c.input << r.output;
        else
            EXPECT_EQ(rest.find(" *** "), std::string::npos) << c.input << r.output;

        ScriptedConsole console(c.input);
        xucommon::NewTableAccess access;
        xucommon::AskTableAccess(access);
        EXPECT_TRUE(access.asked);
        EXPECT_EQ(access.mode, c.mode) << c.input;
        EXPECT_EQ(access.users, c.users) << c.input;
    }
}

// From an answer file, a name that is no user of the service is no answer
// to ask again: the answers are out of step.
TEST_F(OperatorTable, AnAnswerFileNamingNoUserOfTheServiceStops)
{
    // the answer, and the name the stop gives
    const std::pair<const char*, const char*> cases[] = {
        {"1 adams\n1 tambrin\n", "ADAMS"}, {"3 tambrin public\n", "PUBLIC"}, {"1 scott, Carol\n", "CAROL"}};
    for (const auto& [answer, name] : cases) {
        ScriptedConsole console(answer, xucommon::ConsoleInput::AnswerFile);
        xucommon::NewTableAccess access;
        try {
            xucommon::AskTableAccess(access);
            ADD_FAILURE() << "the access mode took " << answer;
        } catch (const xforc::StopRequest& stop) {
            EXPECT_EQ(stop.ExitCode(), 1);
        }
        EXPECT_FALSE(access.asked);
        EXPECT_NE(console.Output().find(std::string(" *** The answers are out of step with the questions: line 1 of the "
                                                    "answer file does not fit the question \"Enter your access mode : "
                                                    "[ 1 ]\" (") +
                                        name + " is no user of this service)"),
                  std::string::npos)
            << console.Output();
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
