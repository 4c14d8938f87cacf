// The tablespace questions of a table dialogue on the test server: a
// tablespace the server has and the user may create in holds the new table
// and its key indexes; one the server lacks, or one the user may not
// create in, is named and the default tablespace of the database is used.
#include "xudbmgr_fixture.h"

#include "test_server.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace xutest {

namespace {

class ServerTablespaces : public ServerDemoDatabase
{
protected:
    void SetUp() override
    {
        ServerDemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // tablespaces are the whole server's: names of this test process,
        // in folders of the server's own (its user owns them)
        const std::string tag = std::to_string(getpid());
        m_granted = "ts_granted_" + tag;
        m_refused = "ts_refused_" + tag;
        struct stat data {};
        const std::string server = std::getenv("TAMBRIN_PG_HOST");
        ASSERT_EQ(::stat((server + "/data").c_str(), &data), 0);
        ServerAdmin admin("postgres");
        for (const std::string& name : {m_granted, m_refused}) {
            const std::string folder = server + "/" + name;
            std::filesystem::create_directory(folder);
            ASSERT_EQ(::chown(folder.c_str(), data.st_uid, data.st_gid), 0) << folder;
            admin.Exec("CREATE TABLESPACE " + name + " LOCATION '" + folder + "'");
        }
        admin.Exec("GRANT CREATE ON TABLESPACE " + m_granted + " TO \"TAMBRIN\"");
    }

    void TearDown() override
    {
        if (!m_granted.empty()) {
            // emptied first: the test's tables go with its database
            ServerAdmin tables(m_serverDatabase);
            tables.Exec("DROP TABLE IF EXISTS \"TAMBRIN\".\"TSA_OPERATORS\", \"TAMBRIN\".\"TSB_OPERATORS\", "
                       "\"TAMBRIN\".\"TSC_OPERATORS\"");
            for (const Row& t : tables.Query("SELECT tablename FROM pg_tables WHERE schemaname = 'TAMBRIN' AND "
                                             "tablename LIKE 'TSW\\_%'"))
                tables.Exec("DROP TABLE \"TAMBRIN\".\"" + t[0] + "\" CASCADE");
            ServerAdmin admin("postgres");
            for (const std::string& name : {m_granted, m_refused})
                admin.Exec("DROP TABLESPACE IF EXISTS " + name);
        }
        ServerDemoDatabase::TearDown();
    }

    // The tablespace of the operator table of `dataset` and of its two key
    // indexes ("" for the database's default).
    Rows Placed(const std::string& dataset)
    {
        return ServerAdmin(m_serverDatabase)
            .Query("SELECT COALESCE(t.spcname, '') FROM pg_class c LEFT JOIN pg_tablespace t ON t.oid = "
                   "c.reltablespace WHERE c.oid = '\"TAMBRIN\".\"" + dataset + "_OPERATORS\"'::regclass OR c.oid IN "
                   "(SELECT indexrelid FROM pg_index WHERE indrelid = '\"TAMBRIN\".\"" + dataset +
                   "_OPERATORS\"'::regclass) ORDER BY c.relkind DESC, c.relname");
    }

    std::string m_granted, m_refused;
};

TEST_F(ServerTablespaces, ATablespaceTheServerHasIsUsedAndAnyOtherIsNamed)
{
    struct Case
    {
        std::string dataset, tables, indexes;
        Rows placed;      // the table, then its key indexes
        std::string says; // of the tables' and then the indexes' answer
    };
    const std::string missing = " *** The server has no TABLESPACE NOSUCH_TS: the new ";
    const std::string refused = " *** TAMBRIN may not create in the TABLESPACE " + m_refused + " of the server: the new ";
    const std::string fallback = " go to the database's default tablespace ***\n";
    const Case cases[] = {
        {"TSA", m_granted, m_granted, {{m_granted}, {m_granted}, {m_granted}}, ""},
        {"TSB", "NOSUCH_TS", m_granted, {{""}, {m_granted}, {m_granted}}, missing + "tables" + fallback},
        {"TSC", m_granted, m_refused, {{m_granted}, {""}, {""}}, refused + "indexes" + fallback},
    };
    for (const Case& c : cases) {
        std::vector<std::string> answers = Logon();
        answers.insert(answers.end(), {"12", c.dataset, "", c.tables, c.indexes, "n"});
        const Session s = Run(answers);
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(Placed(c.dataset), c.placed) << c.dataset << "\n" << s.output;
        EXPECT_EQ(Occurrences(s.output, fallback), c.says.empty() ? 0 : 1) << s.output;
        if (!c.says.empty()) {
            EXPECT_TRUE(Contains(s.output, c.says)) << s.output;
        }
    }
}

// The well loader's tablespaces, answered at the operator table's questions:
// every table of the load there (the well tables as the operator table),
// and the keys' indexes of the well tables in the indexes' answer.
TEST_F(ServerTablespaces, EveryTableOfALoadGoesWhereTheAnswerSays)
{
    std::vector<std::string> answers = Logon();
    answers.insert(answers.end(), {"2", "1", "TSW", "", "", m_granted, m_granted, DataFile("halvik_wells.dat"), "", "",
                                   "n"});
    const Session s = Run(answers);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const Rows placed = ServerAdmin(m_serverDatabase)
                            .Query("SELECT c.relname, c.relkind, COALESCE(t.spcname, '') FROM pg_class c JOIN "
                                   "pg_namespace n ON n.oid = c.relnamespace LEFT JOIN pg_tablespace t ON t.oid = "
                                   "c.reltablespace WHERE n.nspname = 'TAMBRIN' AND c.relkind IN ('r', 'i') AND "
                                   "(c.relname LIKE 'TSW\\_%' OR c.relname ILIKE 'pk\\_TSW%' OR c.relname ILIKE "
                                   "'uk\\_TSW%') ORDER BY 1");
    int tables = 0;
    for (const Row& r : placed) {
        tables += r[1] == "r";
        // (the load's own index set at its end goes where its tablespace
        // question said too)
        EXPECT_EQ(r[2], m_granted) << r[0] << "\n" << s.output;
    }
    EXPECT_EQ(tables, 7) << s.output; // six well tables and the operator table
}

// A shape loader's indexes go where its INDEXES answer says (not to the
// user's default tablespace), its tables where its TABLES answer says.
TEST_F(ServerTablespaces, AShapeLoadersIndexesGoWhereItsAnswerSays)
{
    for (const char* ext : {".shp", ".shx", ".dbf"})
        std::filesystem::copy_file(DataFile(std::string("shapes/la_wma") + ext), m_folder + "/la_wma" + ext);
    std::vector<std::string> answers = Logon();
    // wildlife management areas of the LA DNR shapes, into WMA
    answers.insert(answers.end(), {"8", "2", "4", "", "WMA", "", m_granted, m_granted, "n", "n", "me", "4", "la_wma",
                                   "", "n"});
    const Session s = Run(answers);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(ServerAdmin(m_serverDatabase)
                  .Query("SELECT c.relkind, COALESCE(t.spcname, ''), count(*) FROM pg_class c JOIN pg_namespace n ON "
                         "n.oid = c.relnamespace LEFT JOIN pg_tablespace t ON t.oid = c.reltablespace WHERE n.nspname = "
                         "'TAMBRIN' AND c.relkind IN ('r', 'i') AND upper(c.relname) LIKE 'WMA\\_%' GROUP BY 1, 2 ORDER BY "
                         "1, 2"),
              (Rows{{"i", m_granted, "2"}, {"r", m_granted, "2"}}))
        << s.output;
    ServerAdmin(m_serverDatabase).Exec("DROP TABLE \"TAMBRIN\".\"WMA_CUV\", \"TAMBRIN\".\"WMA_CUI\"");
}

// On a server of the test's own: the tablespaces PROD_DATA and
// PROD_INDEXES it makes are the whole server's, and on the shared test
// server the loads of other tests that run meanwhile would take them.
class OwnServerTablespaces : public ServerTablespaces
{
protected:
    void SetUp() override
    {
        if (std::getenv("TAMBRIN_PG_HOST") == nullptr)
            GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
        static const tambrintest::OwnServer server = tambrintest::StartOwnServer({});
        ASSERT_FALSE(server.host.empty()) << "no server of the test's own: " << server.why;
        tambrintest::UseServer(server, m_variables);
        ServerTablespaces::SetUp();
    }

    tambrintest::ScopedEnvironment m_variables;
};

// The tops loader asks no tablespace: its tables go to PROD_DATA and every
// index of them, its keys' with the others, to PROD_INDEXES (here
// tablespaces of those names, in lower case, made for the test); one the
// user may not create in is named, as the tablespace questions name it,
// once, and its indexes go to the database's default.
TEST_F(OwnServerTablespaces, TheTopsTablesAndAllTheirIndexesGoWhereTheLoaderSays)
{
    ServerAdmin admin("postgres");
    const std::string server = std::getenv("TAMBRIN_PG_HOST");
    struct stat data {};
    ASSERT_EQ(::stat((server + "/data").c_str(), &data), 0);
    // (emptied first: a tablespace goes only once no table is in it)
    struct Dropped
    {
        std::string database;
        ~Dropped()
        {
            ServerAdmin tables(database);
            for (const std::string ds : {"TSD", "TSE"})
                for (const char* t : {"_WTOP_DATA", "_WTOP_PAY", "_WTOP_CALCVAL", "_WTOP_CNTL"})
                    tables.Exec("DROP TABLE IF EXISTS \"TAMBRIN\".\"" + ds + t + "\" CASCADE");
            ServerAdmin admin("postgres");
            for (const char* name : {"prod_data", "prod_indexes"})
                admin.Exec(std::string("DROP TABLESPACE IF EXISTS ") + name);
        }
    } dropped{m_serverDatabase};
    for (const char* name : {"prod_data", "prod_indexes"}) {
        const std::string folder = server + "/" + name;
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), data.st_uid, data.st_gid), 0) << folder;
        admin.Exec(std::string("CREATE TABLESPACE ") + name + " LOCATION '" + folder + "'");
        admin.Exec(std::string("GRANT CREATE ON TABLESPACE ") + name + " TO \"TAMBRIN\"");
    }
    const auto load = [&](const std::string& ds) {
        std::vector<std::string> answers = Logon();
        answers.insert(answers.end(), {"3", "", ds, "", "", "", DataFile("tops_paleo.csv"), "", "", "", "", "n"});
        return Run(answers);
    };
    // where each table and index of the dataset is, by its kind
    const auto placed = [&](const std::string& ds) {
        return ServerAdmin(m_serverDatabase)
            .Query("SELECT c.relkind, COALESCE(t.spcname, ''), count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                   "c.relnamespace LEFT JOIN pg_tablespace t ON t.oid = c.reltablespace WHERE n.nspname = 'TAMBRIN' AND "
                   "c.relkind IN ('r', 'i') AND upper(c.relname) LIKE '%" + ds + "\\_WTOP\\_%' GROUP BY 1, 2 ORDER BY 1, 2");
    };
    const std::string refused = " *** TAMBRIN may not create in the TABLESPACE prod_indexes of the server: the new "
                                "indexes go to the database's default tablespace ***\n";
    Session s = load("TSD");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "TABLESPACE")) << s.output;
    // four tables; the keys of the control table (2) and the indexes of
    // the three others
    EXPECT_EQ(placed("TSD"), (Rows{{"i", "prod_indexes", "5"}, {"r", "prod_data", "4"}})) << s.output;

    admin.Exec("REVOKE CREATE ON TABLESPACE prod_indexes FROM \"TAMBRIN\"");
    s = load("TSE");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, refused), 1) << s.output;
    EXPECT_EQ(placed("TSE"), (Rows{{"i", "", "5"}, {"r", "prod_data", "4"}})) << s.output;
}

} // namespace

} // namespace xutest
