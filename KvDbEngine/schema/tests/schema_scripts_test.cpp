// The schema scripts: expansion and name checks, creation through the
// Oracle stand-in (checked in the dictionary views), and re-runs that create
// only what is missing.
#include "kvschema.h"

#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kvora::esql::Context;
using kvora::esql::HostVar;

TEST(SchemaExpand, NamesAreCheckedAsPlainIdentifiers)
{
    struct Case
    {
        const char* owner;
        const char* dataset;
        bool ok;
    };
    const Case cases[] = {
        {"TAMBRIN", "GULF_MEXICO", true},
        {"tambrin", "gulf_mexico", true},
        {"TAMBRIN", "A", true},
        {"TAMBRIN", "ABCDEFGHIJK", true},       // 11 characters: every index name fits
        {"TAMBRIN", "", false},
        {"TAMBRIN", "1GULF", false},
        {"TAMBRIN", "GULF-MEXICO", false},
        {"TAMBRIN", "GULF$", false},
        {"TAMBRIN", "X; DROP TABLE", false},
        {"TAMBRIN", "ABCDEFGHIJKLM", false},    // 13 characters
        {"TAM BRIN", "GULF", false},
        {"TAMBRIN.X", "GULF", false},
        {"", "GULF", false},
        {"TAMBRIN'--", "GULF", false},
    };
    for (const Case& c : cases) {
        for (std::string_view family : kvschema::DatasetFamilies()) {
            std::vector<kvschema::Statement> statements;
            std::string error;
            const bool ok = kvschema::ExpandScript(*kvschema::FindScript(family), c.owner, c.dataset, statements,
                                                   error);
            EXPECT_EQ(ok, c.ok) << c.owner << " / " << c.dataset << " / " << family << ": " << error;
            if (!ok) {
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

TEST(SchemaExpand, NamesAreUpperCaseAndFullySubstituted)
{
    for (const kvschema::Script& script : kvschema::Scripts()) {
        std::vector<kvschema::Statement> statements;
        std::string error;
        ASSERT_TRUE(kvschema::ExpandScript(script, "tambrin", "gulf_mexico", statements, error))
            << script.name << ": " << error;
        ASSERT_FALSE(statements.empty()) << script.name;
        for (const kvschema::Statement& s : statements) {
            EXPECT_EQ(s.text.find("${"), std::string::npos) << s.text;
            EXPECT_EQ(s.text.find(';'), std::string::npos) << s.text;
            EXPECT_EQ(s.owner, "TAMBRIN") << s.text;
            EXPECT_LE(s.object.size(), 30u) << s.text;
            EXPECT_NE(s.kind, kvschema::StatementKind::Other) << s.text;
            if (script.scope == kvschema::Scope::Dataset) {
                EXPECT_EQ(s.object.rfind("GULF_MEXICO_", 0), 0u) << s.text;
            }
        }
    }
}

TEST(SchemaExpand, LongIndexNamesAreCutUnlessTheyCollide)
{
    // 12 characters: the pipeline index name is cut to 30, the two offshore
    // well indexes would both become ..._WELL_OFFSHORE_ID.
    std::vector<kvschema::Statement> statements;
    std::string error;
    EXPECT_FALSE(kvschema::ExpandScript(*kvschema::FindScript("wells"), "TAMBRIN", "ABCDEFGHIJKL", statements, error));
    EXPECT_NE(error.find("coincide"), std::string::npos) << error;

    ASSERT_TRUE(
        kvschema::ExpandScript(*kvschema::FindScript("fields"), "TAMBRIN", "ABCDEFGHIJKL", statements, error))
        << error;
    bool cut = false;
    for (const kvschema::Statement& s : statements) {
        if (s.kind == kvschema::StatementKind::CreateIndex && s.object == "ABCDEFGHIJKL_FIELD_BND_HDR_IDX") {
            cut = true;
            EXPECT_NE(s.text.find("TAMBRIN.ABCDEFGHIJKL_FIELD_BND_HDR_IDX on"), std::string::npos) << s.text;
        }
        EXPECT_LE(s.object.size(), 30u);
    }
    EXPECT_TRUE(cut);
}

TEST(SchemaExpand, EmptyTablesAreMarked)
{
    std::set<std::string> empty;
    for (const kvschema::TableName& t : kvschema::ScriptTables(*kvschema::FindScript("fixed"), {})) {
        if (t.empty)
            empty.insert(t.name);
    }
    const std::set<std::string> expected = {"WORLD",     "TAM2000_RPT_REFNUMS", "TAM2000_TMP_ABE", "TAM2000_TMP_ABE2",
                                            "ZV9I_WHERE", "TEMP_LEHLEL",        "TEMP_PROSPECT",
                                            "TEMP_CASING", "TEMP_COMPLETION"};
    EXPECT_EQ(empty, expected);
    for (std::string_view family : kvschema::DatasetFamilies()) {
        for (const kvschema::TableName& t : kvschema::ScriptTables(*kvschema::FindScript(family), "GM"))
            EXPECT_FALSE(t.empty) << t.name;
    }
}

// A fresh Oracle home with the service TEST and the user TAMBRIN, connected.
class SchemaDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kvschema-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        kvora::SetLogHandler([](std::string_view) {}); // grants without effect are logged
        kvora::SetOracleHome(m_home);
        std::string message;
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
        m_ctx.Connect("TAMBRIN", "tambrin", "TEST");
        ASSERT_EQ(m_ctx.sqlca().sqlcode, 0) << m_ctx.ErrorMessage();
    }
    void TearDown() override
    {
        m_ctx.Commit(true);
        kvora::SetLogHandler({});
        std::error_code ignored;
        fs::remove_all(m_home, ignored);
    }

    int Count(const std::string& sql)
    {
        int n = -1;
        m_ctx.SelectInto(sql, {}, {HostVar::Int32(&n)});
        EXPECT_EQ(m_ctx.sqlca().sqlcode, 0) << m_ctx.ErrorMessage() << "\n" << sql;
        return n;
    }
    void Exec(const std::string& sql)
    {
        m_ctx.ExecuteImmediate(sql);
        ASSERT_GE(m_ctx.sqlca().sqlcode, 0) << m_ctx.ErrorMessage() << "\n" << sql;
    }

    bool CreateAll(kvschema::Outcome& outcome, std::string& error)
    {
        return kvschema::CreateOwnerTables(m_ctx, "TAMBRIN", outcome, error) &&
               kvschema::CreateDataset(m_ctx, "TAMBRIN", "GULF_MEXICO", {}, outcome, error) &&
               kvschema::CreateGlobalViews(m_ctx, "TAMBRIN", "GULF_MEXICO", outcome, error);
    }

    std::string m_home;
    Context m_ctx;
};

TEST_F(SchemaDatabase, CreatesEveryTableIndexSequenceAndView)
{
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(CreateAll(outcome, error)) << error;
    EXPECT_TRUE(outcome.existing.empty());

    int tables = 0;
    for (const kvschema::Script& script : kvschema::Scripts()) {
        std::vector<kvschema::Statement> statements;
        ASSERT_TRUE(kvschema::ExpandScript(script, "TAMBRIN", "GULF_MEXICO", statements, error)) << error;
        for (const kvschema::Statement& s : statements) {
            std::string view;
            switch (s.kind) {
            case kvschema::StatementKind::CreateTable:
                ++tables;
                view = "all_tables where table_name";
                break;
            case kvschema::StatementKind::CreateIndex: view = "all_indexes where index_name"; break;
            case kvschema::StatementKind::CreateSequence:
                view = "all_objects where object_type = 'SEQUENCE' and object_name";
                break;
            case kvschema::StatementKind::CreateView:
                view = "all_objects where object_type = 'VIEW' and object_name";
                break;
            default: continue;
            }
            EXPECT_EQ(Count("select count(*) from " + view + " = '" + s.object + "' and owner = 'TAMBRIN'"), 1)
                << s.object;
        }
    }
    EXPECT_EQ(static_cast<int>(outcome.created.size()) > tables, true);
    EXPECT_EQ(Count("select count(*) from all_tables where owner = 'TAMBRIN'"), tables);

    // Data types as the dictionary reports them (VARCHAR becomes VARCHAR2).
    EXPECT_EQ(Count("select count(*) from all_tab_columns where table_name = 'GULF_MEXICO_WELL_HDR'"
                    " and column_name = 'WELL_ID' and data_type = 'VARCHAR2'"),
              1);
    EXPECT_EQ(Count("select count(*) from all_tab_columns where table_name = 'GULF_MEXICO_LEH'"
                    " and data_type = 'DATE'"),
              7);
    // The map program finds the table owner through WORLD.
    EXPECT_EQ(Count("select count(*) from all_tables where table_name = 'WORLD' and owner = 'TAMBRIN'"), 1);
}

// Column counts of the tables that loaders fill by position ("insert into
// <t> values(...)" without a column list), as their statements bind them.
TEST_F(SchemaDatabase, PositionalInsertsOfTheLoadersFit)
{
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(CreateAll(outcome, error)) << error;
    struct Case
    {
        const char* table;
        int values;
    };
    const Case cases[] = {
        {"GULF_MEXICO_LEH", 39},      {"GULF_MEXICO_LEL", 4},        {"GULF_MEXICO_LEL2", 4},
        {"GULF_MEXICO_LEO", 13},      {"GULF_MEXICO_OPERATORS", 10}, {"KVI_OPERATORS", 10},
        {"GULF_MEXICO_WELL_HDR", 21}, {"GULF_MEXICO_WDIR_HDR", 5},   {"GULF_MEXICO_WDIR_SRUN", 18},
        {"GULF_MEXICO_WDIR_SSUM", 12}, {"GULF_MEXICO_WDIR_TIES", 8}, {"GULF_MEXICO_WDIR_SURV", 8},
        {"GULF_MEXICO_WDIR_COMM", 2}, {"GULF_MEXICO_LBD", 7},        {"GULF_MEXICO_PLI", 44},
        {"GULF_MEXICO_PLV", 6},       {"TAM2000_RPT_REFNUMS", 3},    {"TAM2000_TMP_ABE", 3},
        {"TAM2000_TMP_ABE2", 6},      {"TAM2000_AREA_ORDER", 3},     {"TEMP_LEHLEL", 4},
        {"ZV9I_WHERE", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Count(std::string("select count(*) from all_tab_columns where table_name = '") + c.table + "'"),
                  c.values)
            << c.table;
    }
    // The lease loaders take REFNUM from the header table's sequence.
    Exec("insert into TAMBRIN.GULF_MEXICO_LEH (REFNUM, AREACODE, LBNUM, LENUM)"
         " values (TAMBRIN.GULF_MEXICO_LEH_SEQ.nextval, '17709', 330, 'G01234')");
    EXPECT_EQ(Count("select refnum from TAMBRIN.GULF_MEXICO_LEH where lenum = 'G01234'"), 1);
}

TEST_F(SchemaDatabase, SecondRunCreatesOnlyWhatIsMissingAndKeepsRows)
{
    kvschema::Outcome first;
    std::string error;
    ASSERT_TRUE(CreateAll(first, error)) << error;
    Exec("insert into TAMBRIN.GULF_MEXICO_CONNAM2 values ('17709', 'EUGENE ISLAND', 'EI', 3)");
    Exec("insert into TAMBRIN.GULF_MEXICO_WELL_HDR (refnum, well_id) values (1, '177094012300')");
    Exec("insert into TAMBRIN.GULF_MEXICO_WELL_LOC (refnum, priority, location_type) values (1, 1, 'OFF')");
    m_ctx.Commit();

    kvschema::Outcome second;
    ASSERT_TRUE(CreateAll(second, error)) << error;
    EXPECT_TRUE(second.created.empty());
    EXPECT_EQ(second.existing.size(), first.created.size());
    EXPECT_EQ(Count("select count(*) from TAMBRIN.GULF_MEXICO_CONNAM2"), 1);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_LOC"), 1);

    // A lost table comes back with its indexes; nothing else is touched.
    Exec("drop table TAMBRIN.GULF_MEXICO_LBV");
    kvschema::Outcome third;
    ASSERT_TRUE(CreateAll(third, error)) << error;
    const std::set<std::string> created(third.created.begin(), third.created.end());
    const std::set<std::string> expected = {"TAMBRIN.GULF_MEXICO_LBV", "TAMBRIN.GULF_MEXICO_LBV_IDX",
                                            "TAMBRIN.GULF_MEXICO_LBV_IDX2"};
    EXPECT_EQ(created, expected);
    EXPECT_EQ(Count("select count(*) from TAMBRIN.GULF_MEXICO_WELL_LOC"), 1);
}

// Single tables of a script, as a loader makes the tables it writes: only
// those, once, with the script's columns.
TEST_F(SchemaDatabase, NamedTablesOfAScriptAreCreatedAlone)
{
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateTables(m_ctx, *kvschema::FindScript("scout"), "TAMBRIN", "SCOUT",
                                       {"SCOUT_WEH_CASE_INFO", "scout_weh_dizi_info"}, outcome, error))
        << error;
    ASSERT_TRUE(kvschema::CreateTables(m_ctx, *kvschema::FindScript("fixed"), "TAMBRIN", "", {"TEMP_CASING"}, outcome,
                                       error))
        << error;
    const std::vector<std::string> expected = {"TAMBRIN.SCOUT_WEH_CASE_INFO", "TAMBRIN.SCOUT_WEH_DIZI_INFO",
                                               "TAMBRIN.TEMP_CASING"};
    EXPECT_EQ(outcome.created, expected);
    EXPECT_EQ(Count("select count(*) from all_tables where owner = 'TAMBRIN'"), 3);
    EXPECT_EQ(Count("select count(*) from all_tab_columns where owner = 'TAMBRIN' and table_name = "
                    "'SCOUT_WEH_CASE_INFO'"),
              9);
    Exec("insert into TAMBRIN.SCOUT_WEH_CASE_INFO (refnum, casing_type, sacks) values (1, 'LINER', 300)");

    kvschema::Outcome second;
    ASSERT_TRUE(kvschema::CreateTables(m_ctx, *kvschema::FindScript("scout"), "TAMBRIN", "SCOUT",
                                       {"SCOUT_WEH_CASE_INFO"}, second, error))
        << error;
    EXPECT_TRUE(second.created.empty());
    EXPECT_EQ(second.existing, std::vector<std::string>{"TAMBRIN.SCOUT_WEH_CASE_INFO"});
    EXPECT_EQ(Count("select count(*) from TAMBRIN.SCOUT_WEH_CASE_INFO"), 1);
}

TEST_F(SchemaDatabase, FamiliesCanBeCreatedAloneAndErrorsNameTheStatement)
{
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateDataset(m_ctx, "TAMBRIN", "TEST", {"wells", "directional"}, outcome, error)) << error;
    const std::size_t tables = kvschema::ScriptTables(*kvschema::FindScript("wells"), "TEST").size() +
                               kvschema::ScriptTables(*kvschema::FindScript("directional"), "TEST").size();
    EXPECT_EQ(Count("select count(*) from all_tables where owner = 'TAMBRIN'"), static_cast<int>(tables));

    EXPECT_FALSE(kvschema::CreateDataset(m_ctx, "TAMBRIN", "TEST", {"seismic"}, outcome, error));
    EXPECT_NE(error.find("seismic"), std::string::npos);

    // The views need the global dataset's well tables.
    EXPECT_FALSE(kvschema::CreateGlobalViews(m_ctx, "TAMBRIN", "NOWELLS", outcome, error));
    EXPECT_NE(error.find("ORA-00942"), std::string::npos) << error;
    EXPECT_NE(error.find("NOWELLS_WELL_HDR"), std::string::npos) << error;

    // An owner without a schema.
    EXPECT_FALSE(kvschema::CreateOwnerTables(m_ctx, "NOBODY", outcome, error));
    EXPECT_NE(error.find("ORA-"), std::string::npos) << error;
}

} // namespace
