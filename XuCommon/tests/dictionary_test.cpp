// Dictionary queries and the tablespace dialogue on a temporary service.
#include "XuCommon.h"
#include "kvesql.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <string>

using xutest::OracleTest;
using xutest::ScriptedConsole;

namespace {

struct Exists
{
    int exists = -5;
    int status = -5;
};

Exists QTable(const std::string& name)
{
    Exists e;
    const int width = static_cast<int>(name.size());
    kv_qtable(name.c_str(), &width, &e.exists, &e.status);
    return e;
}

Exists QIndex(const std::string& name)
{
    Exists e;
    const int width = static_cast<int>(name.size());
    kv_qindex(name.c_str(), &width, &e.exists, &e.status);
    return e;
}

struct Object
{
    int exists = -5;
    int status = -5;
    std::string owner = std::string(30, '#');
    std::string type = std::string(12, '#');
};

Object QObject(const std::string& name)
{
    Object o;
    const int width = static_cast<int>(name.size());
    const int ow = 30;
    const int tw = 12;
    kv_qobject(name.c_str(), &width, o.owner.data(), &ow, o.type.data(), &tw, &o.exists, &o.status);
    return o;
}

class Dictionary : public OracleTest
{
protected:
    void SetUp() override
    {
        OracleTest::SetUp();
        Exec("create table ds_well_hdr (refnum number, well_id varchar2(20), constraint pk_ds_well_hdr primary key"
             " (refnum))");
        Exec("create view ds_wells as select refnum, well_id from ds_well_hdr");
        Exec("create index ds_well_idx on ds_well_hdr (well_id)");
        Exec("create synonym ds_syn for ds_well_hdr");
    }
};

TEST_F(Dictionary, TableQueryFindsAnyObjectOfTheUsersSchema)
{
    const struct
    {
        const char* name;
        int exists;
    } cases[] = {{"ds_well_hdr   ", 1}, {"DS_WELL_HDR", 1}, {"ds_wells", 1},   {"ds_well_idx", 1},
                 {"ds_syn", 1},         {"ds_missing", 0},  {"pk_ds_well_hdr", 1}};
    for (const auto& c : cases) {
        const Exists e = QTable(c.name);
        EXPECT_EQ(e.status, 0) << c.name;
        EXPECT_EQ(e.exists, c.exists) << c.name;
    }
    // Only the first 30 characters count.
    EXPECT_EQ(QTable("ds_well_hdr" + std::string(19, ' ') + "tail").exists, 1);
}

TEST_F(Dictionary, IndexQueryFindsIndexesOnly)
{
    EXPECT_EQ(QIndex("ds_well_idx").exists, 1);
    EXPECT_EQ(QIndex("pk_ds_well_hdr").exists, 1);
    EXPECT_EQ(QIndex("ds_well_hdr").exists, 0);
    EXPECT_EQ(QIndex("ds_well_hdr").status, 0);
}

TEST_F(Dictionary, ObjectQuerySeesOtherSchemasAndGivesOwnerAndType)
{
    ASSERT_EQ(OraLogon("SCOTT", "tiger", "TEST"), 1);
    Exec("create table scott_only (x number)");
    ASSERT_EQ(OraLogon("TAMBRIN", "tambrin", "TEST"), 1);
    EXPECT_EQ(QTable("scott_only").exists, 0);
    const Object o = QObject("scott_only");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.exists, 1);
    EXPECT_EQ(o.owner, "SCOTT" + std::string(25, ' '));
    EXPECT_EQ(o.type, "TABLE       ");

    const Object none = QObject("nothing_here");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.exists, 0);
    EXPECT_EQ(none.owner, std::string(30, ' '));
    EXPECT_EQ(none.type, std::string(12, ' '));
}

TEST_F(Dictionary, OracleErrorIsReportedAndReturnedAsItsCode)
{
    kvora::esql::DefaultContext().Commit(true);
    ScriptedConsole console;
    Exists e;
    e.exists = 7;
    const std::string name = "ds_well_hdr";
    const int width = static_cast<int>(name.size());
    kv_qtable(name.c_str(), &width, &e.exists, &e.status);
    EXPECT_EQ(e.status, -1012);
    EXPECT_EQ(e.exists, 7);
    const std::string out = console.Output();
    EXPECT_EQ(out.rfind(" ORACLE error: code is -1012\n ORA-01012: not logged on\n", 0), 0u) << out;
    // The statement is shown to its 70th character.
    EXPECT_NE(out.find("\n in select object_name,object_type from user_objects where object_name = u\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" of kv_qtable\n"), std::string::npos) << out;

    Object o = QObject("ds_well_hdr");
    EXPECT_EQ(o.status, -1012);
    EXPECT_EQ(o.owner, std::string(30, '#'));
}

struct Tablespaces
{
    std::string deflt = std::string(30, '#');
    std::string tables = std::string(30, '#');
    std::string indexes = std::string(30, '#');
    int status = -9;
    std::string output;
};

Tablespaces GetTbsp(const std::string& user, int mode, const std::string& input)
{
    ScriptedConsole console(input);
    Tablespaces t;
    const int uw = static_cast<int>(user.size());
    const int w = 30;
    get_tbsp(user.c_str(), &uw, &mode, t.deflt.data(), &w, t.tables.data(), &w, t.indexes.data(), &w, &t.status);
    t.output = console.Output();
    return t;
}

std::string Padded(const std::string& s)
{
    return s + std::string(30 - s.size(), ' ');
}

TEST_F(Dictionary, TablespaceDialogueOffersTheDefaultAndItsIndexTablespace)
{
    Tablespaces t = GetTbsp("TAMBRIN   plus more", 0, "\n\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.deflt, Padded("PROD_DATA"));
    EXPECT_EQ(t.tables, Padded("PROD_DATA"));
    EXPECT_EQ(t.indexes, Padded("PROD_INDEXES"));
    EXPECT_EQ(t.output, "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] "
                        "  Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ] ");

    t = GetTbsp("TAMBRIN", 0, "my_data\n\n");
    EXPECT_EQ(t.tables, Padded("MY_DATA"));
    EXPECT_EQ(t.indexes, Padded("MY_INDEXES"));

    t = GetTbsp("TAMBRIN", 0, "abc\n\n");
    EXPECT_EQ(t.tables, Padded("ABC"));
    EXPECT_EQ(t.indexes, Padded("PROD_DATA"));

    t = GetTbsp("TAMBRIN", 1, "\n");
    EXPECT_EQ(t.indexes, Padded(""));
    t = GetTbsp("TAMBRIN", 2, "\n");
    EXPECT_EQ(t.tables, Padded(""));
    EXPECT_EQ(t.indexes, Padded("PROD_INDEXES"));
    t = GetTbsp("TAMBRIN", 3, "");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.tables + t.indexes, std::string(60, ' '));
    EXPECT_EQ(t.output, "");
}

TEST_F(Dictionary, UserWithoutRowGetsTheBuiltInDefault)
{
    EXPECT_EQ(GetTbsp("tambrin", 1, "\n").deflt, Padded("PROD_DATA"));
    ASSERT_EQ(OraLogon("SCOTT", "tiger", "TEST"), 1);
    Tablespaces t = GetTbsp("SCOTT", 0, "\n\n");
    EXPECT_EQ(t.deflt, Padded("USERS"));
    EXPECT_EQ(t.indexes, Padded("USERS"));
    EXPECT_EQ(GetTbsp("SCOTTY", 1, "\n").deflt, Padded("PROD_DATA"));
}

TEST_F(Dictionary, TablespaceAnswersMustBePlainIdentifiers)
{
    const Tablespaces t = GetTbsp("TAMBRIN", 1, "x) storage (initial 1k\n1data\ngood_ts\n");
    EXPECT_EQ(t.tables, Padded("GOOD_TS"));
    const std::string refusal = " *** Not a valid TABLESPACE name: use a letter, then letters, digits or _ ***\n";
    EXPECT_NE(t.output.find("\a" + refusal), std::string::npos);
    EXPECT_EQ(t.output.find(refusal), t.output.rfind(refusal) - refusal.size() - std::string(
        "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] \a").size());
}

TEST_F(Dictionary, TablespaceOracleErrorAsksNothing)
{
    kvora::esql::DefaultContext().Commit(true);
    const Tablespaces t = GetTbsp("TAMBRIN", 0, "\n\n");
    EXPECT_EQ(t.status, -2);
    EXPECT_EQ(t.output, " ***** Oracle error in get_tbsp.pfo *****\n ORACLE error: code is -1012\n ORA-01012: not logged on\n");
}

} // namespace
