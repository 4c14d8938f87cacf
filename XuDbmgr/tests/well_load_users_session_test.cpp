// A well load by a user other than the owner of the well tables, on the
// test server whose grants decide: without the rights the load needs the
// loader says in one message what is missing, asks nothing more and writes
// nothing; with them it loads into the owner's tables.  A service without
// the owner, and a No to the creation of the tables, say why the load
// cannot go on (on either back end).
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_pg_p.h"

#include <unistd.h>

#include <cstdlib>

namespace xutest {

namespace {

constexpr const char* kMessageEnd = " *** Nothing was written, and no table was made.\n";

// The one message of a refused load and what follows it: the program's stop
// and nothing asked.
void ExpectRefused(const Session& s, const std::string& user, const std::string& dataset,
                   const std::vector<std::string>& reasons)
{
    EXPECT_EQ(s.exitCode, 1) << s.output;
    const std::string head = " *** " + user + " cannot load the dataset " + dataset + " on this service:\n";
    const std::size_t at = s.output.find(head);
    ASSERT_NE(at, std::string::npos) << s.output;
    EXPECT_EQ(Occurrences(s.output, head), 1);
    const std::size_t end = s.output.find(kMessageEnd, at);
    ASSERT_NE(end, std::string::npos) << s.output;
    const std::string message = s.output.substr(at, end - at);
    for (const std::string& r : reasons)
        EXPECT_NE(message.find(" ***   " + r), std::string::npos) << r << "\n" << message;
    EXPECT_EQ(Occurrences(message, "\n ***   "), static_cast<int>(reasons.size())) << message;
    // Before it the dataset prompt was the last question; after it the stop.
    EXPECT_EQ(s.output.substr(end + std::string(kMessageEnd).size()).rfind("[Stop]\n", 0), 0u)
        << s.output.substr(end);
    for (const char* question : {" Would you like to", " Grant access", "access mode", "format well file"})
        EXPECT_FALSE(Contains(s.output, question)) << question;
}

class WellLoadUsers : public ServerDemoDatabase
{
protected:
    void SetUp() override
    {
        ServerDemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Roles are the whole server's: a name of this test process.
        m_user = "LOADER_" + std::to_string(getpid());
        std::string message;
        kvora::SetOracleHome(m_oracleHome);
        ASSERT_TRUE(kvora::CreateUser("DEMO", m_user, "loader", message)) << message;
    }

    std::vector<std::string> As(const std::string& user, const std::string& password,
                                const std::vector<std::string>& answers, const std::string& service = "DEMO")
    {
        std::vector<std::string> a = {user, password, service};
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    // The administrator's statement on the demo database.
    void Admin(const std::string& sql)
    {
        kvora::ServiceLocation at;
        at.host = std::getenv("TAMBRIN_PG_HOST");
        at.port = std::getenv("TAMBRIN_PG_PORT") ? std::getenv("TAMBRIN_PG_PORT") : "";
        at.database = m_serverDatabase;
        kvora::Error error;
        auto admin = kvora::pg::Connection::Open(at, "", "", error);
        ASSERT_NE(admin, nullptr) << error.text;
        admin->Exec(sql);
    }

    // Objects of the dataset in any schema.
    std::string Objects(const std::string& dataset)
    {
        return Value("select count(*) from all_objects where object_name like '" + dataset + "%'");
    }

    std::string m_user;
};

TEST_F(WellLoadUsers, WithoutRightsTheLoadSaysWhatIsMissingAndWritesNothing)
{
    const std::string file = DataFile("halvik_wells.dat");
    // a new dataset: the tables would be made in TAMBRIN's schema
    Session s = Run(As(m_user, "loader", {"2", "1", "NEWDS", "", "", "", "", "", file, "", "", "n"}));
    ExpectRefused(s, m_user, "NEWDS",
                  {"no right to create tables in the schema of TAMBRIN (for NEWDS_WELL_HDR, NEWDS_WELL_LOC,"});
    EXPECT_EQ(Objects("NEWDS"), "0");

    // TAMBRIN's dataset, granted to nobody
    ASSERT_EQ(Run(As("", demodb::kDefaultTambrinPassword, {"2", "1", "HLV", "", "", "", "", "", file, "", "", "n"}))
                  .exitCode,
              0);
    const std::string wells = Value("select count(*) from HLV_WELL_HDR");
    const std::string revised = Value("select max(revision_date) from HLV_WELL_HDR");
    s = Run(As(m_user, "loader", {"2", "1", "HLV", file, "", "", "", "", "n"}));
    ExpectRefused(s, m_user, "HLV",
                  {"the dataset HLV is TAMBRIN's, and " + m_user +
                   " may not write its tables TAMBRIN.HLV_WELL_HDR (select, insert, update, delete), "
                   "TAMBRIN.HLV_WELL_LOC (select, insert, update, delete),"});
    // select alone is not enough either
    Admin("GRANT USAGE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"; GRANT SELECT ON ALL TABLES IN SCHEMA"
          " \"TAMBRIN\" TO \"" + m_user + "\"");
    s = Run(As(m_user, "loader", {"2", "1", "HLV", file, "", "", "", "", "n"}));
    ExpectRefused(s, m_user, "HLV",
                  {"the dataset HLV is TAMBRIN's, and " + m_user +
                   " may not write its tables TAMBRIN.HLV_WELL_HDR (insert, update, delete),"});
    EXPECT_EQ(Value("select count(*) from HLV_WELL_HDR"), wells);
    EXPECT_EQ(Value("select max(revision_date) from HLV_WELL_HDR"), revised);
    EXPECT_EQ(Value("select count(*) from all_objects where owner = '" + m_user + "'"), "0");
}

TEST_F(WellLoadUsers, WithTheRightsTheLoadWritesTheOwnersTables)
{
    const std::string file = DataFile("halvik_wells.dat");
    // TAMBRIN makes the dataset and grants its tables to the loader
    const Session first = Run(As("", demodb::kDefaultTambrinPassword,
                                 {"2", "1", "HLV", "", "y", m_user, "", "1", "", "", m_user, "", file, "", "", "n"}));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string wells = Value("select count(*) from HLV_WELL_HDR");
    ASSERT_NE(wells, "0");
    Rows before = Query("select refnum, well_id from HLV_WELL_HDR order by refnum");

    // the loader loads the file again: every well updated in TAMBRIN's
    // tables, none of its own made; no drop is offered (it may not drop them)
    Session s = Run(As(m_user, "loader", {"2", "1", "HLV", file, "", "", "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** WELL_HDR table : HLV_WELL_HDR   exists ***"));
    EXPECT_FALSE(Contains(s.output, " Would you like to drop these  WELL INFO related tables ? "));
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  updated       = " +
                                       std::string(10 - wells.size(), ' ') + wells))
        << s.output;
    EXPECT_EQ(Query("select refnum, well_id from HLV_WELL_HDR order by refnum"), before);
    EXPECT_EQ(Value("select count(*) from all_objects where owner = '" + m_user + "'"), "0");

    // with the right to create in TAMBRIN's schema, a new dataset is made
    // there; the loader grants it to TAMBRIN (on the server the tables are
    // their maker's)
    Admin("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"");
    s = Run(As(m_user, "loader",
               {"2", "1", "NEWDS", "", "y", "TAMBRIN", "", "1", "", "", "TAMBRIN", "", file, "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table NEWDS_WELL_HDR created"));
    EXPECT_EQ(Value("select owner from all_tables where table_name = 'NEWDS_WELL_HDR'"), "TAMBRIN");
    EXPECT_EQ(Value("select count(*) from TAMBRIN.NEWDS_WELL_HDR"), wells);
}

// A service whose users do not include the owner of the well tables.
TEST_F(WellLoadUsers, AServiceWithoutTheOwnerSaysSo)
{
    const std::string database = m_serverDatabase + "_office";
    struct Drop
    {
        std::string database;
        ~Drop()
        {
            std::string ignored;
            kvora::DropServerDatabase(std::getenv("TAMBRIN_PG_HOST"), std::getenv("TAMBRIN_PG_PORT"), database,
                                      ignored);
        }
    } drop{database};
    std::string message;
    kvora::SetOracleHome(m_oracleHome);
    ASSERT_TRUE(kvora::CreateServerService("OFFICE", std::getenv("TAMBRIN_PG_HOST"), std::getenv("TAMBRIN_PG_PORT"),
                                           database, message))
        << message;
    ASSERT_TRUE(kvora::CreateUser("OFFICE", m_user, "loader", message)) << message;
    const Session s = Run(As(m_user, "loader", {"2", "1", "HLV", "", "", "", "", "", DataFile("halvik_wells.dat"), "",
                                                "", "n"},
                             "OFFICE"));
    ExpectRefused(s, m_user, "HLV",
                  {"the service has no user TAMBRIN, in whose schema the tables of a new dataset are made"});
}

// Declining the tables stops the program with the reason.
TEST_F(DemoDatabase, NoToTheWellTablesSaysWhyTheLoadStops)
{
    const Session s = Run([] {
        std::vector<std::string> a = DemoDatabase::Logon();
        for (const char* x : {"2", "1", "HLV", "n"})
            a.push_back(x);
        return a;
    }());
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " Would you like to create WELL databases at this time ?  [ Yes ] "
                                   " *** The well load cannot go on without the WELL tables of HLV: nothing was "
                                   "loaded ***\n[Stop]\n"))
        << s.output;
    EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'HLV%'"), "0");
}

} // namespace

} // namespace xutest
