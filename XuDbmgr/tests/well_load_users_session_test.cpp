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

#include <cctype>
#include <csignal>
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
    for (const char* question : {" Would you like to", " Grant access", "Enter your access mode", "format well file"})
        EXPECT_FALSE(Contains(s.output, question)) << question;
}

// A counter as the loader shows it, ten wide.
std::string Padded(long n)
{
    const std::string text = std::to_string(n);
    return std::string(10 - text.size(), ' ') + text;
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

    // The test server's port ("": libpq's default).
    static std::string Port()
    {
        const char* port = std::getenv("TAMBRIN_PG_PORT");
        return port ? port : "";
    }

    // The administrator's statement on the demo database (or a user's).
    void Admin(const std::string& sql, const std::string& user = "", const std::string& password = "")
    {
        kvora::ServiceLocation at;
        at.host = std::getenv("TAMBRIN_PG_HOST");
        at.port = Port();
        at.database = m_serverDatabase;
        kvora::Error error;
        auto admin = kvora::pg::Connection::Open(at, user, password, error);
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
    Session s = Run(As(m_user, "loader", {"2", "1", "NEWDS", "", "", "", "", file, "", "", "n"}));
    ExpectRefused(s, m_user, "NEWDS",
                  {"no right to create tables in the schema of TAMBRIN (for NEWDS_WELL_HDR, NEWDS_WELL_LOC,"});
    EXPECT_TRUE(Contains(s.output, "NEWDS_OPERATORS); the database administrator grants it: GRANT USAGE, CREATE ON "
                                   "SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"\n"))
        << s.output;
    EXPECT_EQ(Objects("NEWDS"), "0");

    // TAMBRIN's dataset, granted to nobody (2 - Private)
    ASSERT_EQ(Run(As("", demodb::kDefaultTambrinPassword, {"2", "1", "HLV", "", "2", "", "", file, "", "", "n"}))
                  .exitCode,
              0);
    const std::string wells = Value("select count(*) from HLV_WELL_HDR");
    const std::string revised = Value("select max(revision_date) from HLV_WELL_HDR");
    s = Run(As(m_user, "loader", {"2", "1", "HLV", file, "", "", "", "", "n"}));
    ExpectRefused(s, m_user, "HLV",
                  {"the dataset HLV is TAMBRIN's, and " + m_user +
                       " may not write its tables TAMBRIN.HLV_WELL_HDR (select, insert, update, delete), "
                       "TAMBRIN.HLV_WELL_LOC (select, insert, update, delete),",
                   "the grant that is missing: GRANT SELECT, INSERT, UPDATE, DELETE ON each of them TO " + m_user +
                       ", which TAMBRIN gives; access mode 1 - Public gives it to every user of the service, or to the "
                       "users named after it, when the tables are made (3 - Read Only gives select alone, 2 - Private "
                       "nothing)\n"});
    // select alone is not enough either
    Admin("GRANT USAGE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"; GRANT SELECT ON ALL TABLES IN SCHEMA"
          " \"TAMBRIN\" TO \"" + m_user + "\"");
    s = Run(As(m_user, "loader", {"2", "1", "HLV", file, "", "", "", "", "n"}));
    ExpectRefused(s, m_user, "HLV",
                  {"the dataset HLV is TAMBRIN's, and " + m_user +
                       " may not write its tables TAMBRIN.HLV_WELL_HDR (insert, update, delete),",
                   "the grant that is missing: GRANT INSERT, UPDATE, DELETE ON each of them TO " + m_user +
                       ", which TAMBRIN gives;"});
    EXPECT_EQ(Value("select count(*) from HLV_WELL_HDR"), wells);
    EXPECT_EQ(Value("select max(revision_date) from HLV_WELL_HDR"), revised);
    EXPECT_EQ(Value("select count(*) from all_objects where owner = '" + m_user + "'"), "0");
}

TEST_F(WellLoadUsers, WithTheRightsTheLoadWritesTheOwnersTables)
{
    const std::string file = DataFile("halvik_wells.dat");
    // TAMBRIN makes the dataset and grants its tables to the loader
    const Session first = Run(As("", demodb::kDefaultTambrinPassword,
                                 {"2", "1", "HLV", "", "1 " + m_user, "", "", file, "", "", "n"}));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string wells = Value("select count(*) from HLV_WELL_HDR");
    ASSERT_NE(wells, "0");
    Rows before = Query("select refnum, well_id from HLV_WELL_HDR order by refnum");

    // the loader loads the file again: every well updated in TAMBRIN's
    // tables, none of its own made; the drop is asked as of every user,
    // and a Yes refused by name (it may not drop them)
    Session s = Run(As(m_user, "loader", {"2", "1", "HLV", "y", file, "", "", "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** WELL_HDR table : HLV_WELL_HDR   exists ***\n Would you like to drop these  "
                                   "WELL INFO related tables ?  [ No ]  *** The tables of HLV are TAMBRIN's: " +
                                       m_user + " may not drop them, and they are kept ***\n"))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  updated       = " +
                                       std::string(10 - wells.size(), ' ') + wells))
        << s.output;
    EXPECT_EQ(Query("select refnum, well_id from HLV_WELL_HDR order by refnum"), before);
    EXPECT_EQ(Value("select count(*) from all_objects where owner = '" + m_user + "'"), "0");

    // with the right to create in TAMBRIN's schema, a new dataset is made
    // there; the loader grants it to TAMBRIN (on the server the tables are
    // their maker's)
    Admin("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"");
    s = Run(As(m_user, "loader", {"2", "1", "NEWDS", "", "1 TAMBRIN", "", "", file, "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table NEWDS_WELL_HDR created"));
    EXPECT_EQ(Value("select owner from all_tables where table_name = 'NEWDS_WELL_HDR'"), "TAMBRIN");
    EXPECT_EQ(Value("select count(*) from TAMBRIN.NEWDS_WELL_HDR"), wells);
}

// A user makes datasets in TAMBRIN's schema, naming TAMBRIN for each access
// mode: the server's privileges on every table of the dataset are what the
// mode's name says, the dialogue asks the mode and its users once, and a
// load by TAMBRIN goes as the mode allows, or is refused with the real
// owner, the grant that is missing and the mode that gives it.
TEST_F(WellLoadUsers, EachAccessModeGrantsWhatItsNameSaysOnEveryTable)
{
    Admin("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"");
    struct Case
    {
        const char* mode;
        const char* privileges; // select, insert, update, delete
        bool loads;
    };
    const Case cases[] = {{"1", "tttt", true}, {"2", "ffff", false}, {"3", "tfff", false}};
    ServerAdmin admin(m_serverDatabase);
    for (const Case& c : cases) {
        const std::string ds = std::string("AM") + c.mode;
        // the PI format with its directional surveys: every table family
        const Session made = Run(As(m_user, "loader",
                                    {"2", "3", "y", ds, "", std::string(c.mode) + " TAMBRIN", "", "",
                                     DataFile("pi297_wells.dat"), "", "", "", "n"}));
        ASSERT_EQ(made.exitCode, 0) << made.output;
        EXPECT_EQ(Occurrences(made.output, "  Enter your access mode : [ 1 ] "), 1) << c.mode;
        EXPECT_EQ(Contains(made.output, " *** Access mode 2 - Private grants the new tables to no other user: the "
                                        "users named (TAMBRIN) get no access to them (1 - Public lets them load the "
                                        "tables, 3 - Read Only read them) ***\n"),
                  std::string(c.mode) == "2")
            << made.output;
        const Rows tables = admin.Query(
            "SELECT c.relname, pg_get_userbyid(c.relowner), has_table_privilege('TAMBRIN', c.oid, 'SELECT')::text ||"
            " has_table_privilege('TAMBRIN', c.oid, 'INSERT')::text || has_table_privilege('TAMBRIN', c.oid,"
            " 'UPDATE')::text || has_table_privilege('TAMBRIN', c.oid, 'DELETE')::text FROM pg_class c JOIN"
            " pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND"
            " c.relname LIKE '" + ds + "\\_%' ORDER BY 1");
        ASSERT_EQ(tables.size(), 13u) << ds; // six well tables, the operators, six directional tables
        for (const Row& t : tables) {
            EXPECT_EQ(t[1], m_user) << t[0];
            std::string expected;
            for (const char* p = c.privileges; *p; ++p)
                expected += *p == 't' ? "true" : "false";
            EXPECT_EQ(t[2], expected) << t[0];
        }

        // TAMBRIN loads wells into the dataset
        const std::string count = "SELECT count(*) FROM \"TAMBRIN\".\"" + ds + "_WELL_HDR\"";
        const long before = std::stol(admin.Value(count));
        const Session s = Run(As("", demodb::kDefaultTambrinPassword,
                                 {"2", "1", ds, "n", DataFile("halvik_wells.dat"), "", "", "", "", "n"}));
        if (c.loads) {
            EXPECT_EQ(s.exitCode, 0) << s.output;
            const long added = std::stol(admin.Value(count)) - before;
            EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         = " + Padded(added) + "\n"))
                << s.output;
            EXPECT_TRUE(Contains(s.output, " Number of Well Records  updated       = " + Padded(297 - added) + "\n"))
                << s.output;
            continue;
        }
        const std::string lacking = c.privileges[0] == 't' ? "insert, update, delete" : "select, insert, update, delete";
        std::string upper = lacking;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        ExpectRefused(s, "TAMBRIN", ds,
                      {"the dataset " + ds + " is " + m_user + "'s, and TAMBRIN may not write its tables TAMBRIN." + ds +
                           "_WELL_HDR (" + lacking + "), ",
                       "the grant that is missing: GRANT " + upper + " ON each of them TO TAMBRIN, which " + m_user +
                           " gives; access mode 1 - Public gives it to every user of the service, or to the users named "
                           "after it, when the tables are made (3 - Read Only gives select alone, 2 - Private "
                           "nothing)\n"});
        EXPECT_TRUE(Contains(s.output, "TAMBRIN." + ds + "_OPERATORS (" + lacking + ")")) << s.output;
    }
}

// A user the service lists without a role (its role dropped on the
// server) is named once and left out, and the users named with it get the
// grant; the rerun of a dataset made in part makes the tables missing,
// granted as its access mode says (2 - Private: nothing), and leaves the
// grants of the table there as they are, naming it as granted otherwise.  No
// later load changes the grants of a table that
// was there; a load that asks no access mode gives the tables it makes
// what the dataset's other tables share, and says so.
TEST_F(WellLoadUsers, ARerunMakesTheMissingTablesAndLeavesTheGrantsOfThoseThere)
{
    Admin("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"");
    const std::string reader = "READER_" + std::to_string(getpid());
    std::string message;
    ASSERT_TRUE(kvora::CreateUser("DEMO", reader, "reader", message)) << message;
    const std::string ghost = "GHOST_" + std::to_string(getpid());
    Admin("INSERT INTO kvora.users VALUES ('" + ghost + "', 'USERS', localtimestamp)");
    const std::string file = DataFile("halvik_wells.dat");
    Session s =
        Run(As(m_user, "loader", {"2", "1", "HM", "", "1 " + ghost + " " + reader, "", "", file, "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " *** " + ghost + " is a user of this service whose role the server no longer "
                                                      "has: no table is granted to it ("),
              1)
        << s.output;
    EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
    ServerAdmin admin(m_serverDatabase);
    const auto ofDataset = [&admin](const std::string& ds) {
        return admin.Query("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                           "n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND c.relname LIKE '" + ds +
                           "\\_%' ORDER BY 1");
    };
    const auto rights = [&admin](const std::string& user, const std::string& table) {
        std::string r;
        for (const char* p : {"SELECT", "INSERT", "UPDATE", "DELETE"})
            r += admin.Value("SELECT has_table_privilege('" + user + "', '\"TAMBRIN\".\"" + table + "\"', '" + p +
                             "')");
        return r;
    };
    for (const Row& t : ofDataset("HM")) {
        EXPECT_EQ(rights(reader, t[0]), "tttt") << t[0];
        EXPECT_EQ(rights("GOMDATA", t[0]), "ffff") << t[0];
    }
    // the dataset made in part: its header alone is left
    for (const Row& t : ofDataset("HM"))
        if (t[0] != "HM_WELL_HDR")
            Admin("DROP TABLE \"TAMBRIN\".\"" + t[0] + "\"");
    EXPECT_EQ(ofDataset("HM"), (Rows{{"HM_WELL_HDR"}}));

    // the rerun, 2 - Private: the well tables and the operator table it
    // makes get no grant, the header keeps its own
    Admin("DELETE FROM kvora.users WHERE username = '" + ghost + "'");
    s = Run(As(m_user, "loader", {"2", "1", "HM", "n", "2", "", "", file, "", "", "", "", "n"}));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The dataset HM lacks the tables HM_WELL_LOC, HM_WELL_OFFSHORE, HM_WELL_COMM, "
                                   "HM_WELL_ONSHORE, HM_WELL_ONSTEXAS: they are made with the load ***\n"))
        << s.output;
    // the table there, granted otherwise than the mode given, is named
    EXPECT_TRUE(Contains(s.output, " *** TAMBRIN.HM_WELL_HDR was there before the load and keeps its grants, which "
                                   "differ from access mode 2 - Private: " + reader +
                                       " has select, delete, update, insert ***\n"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, "as the other tables of")) << s.output;
    const Rows tables = ofDataset("HM");
    EXPECT_EQ(tables.size(), 7u);
    for (const Row& t : tables) {
        EXPECT_EQ(rights(reader, t[0]), t[0] == "HM_WELL_HDR" ? "tttt" : "ffff") << t[0];
        EXPECT_EQ(rights("GOMDATA", t[0]), "ffff") << t[0];
    }
    EXPECT_EQ(admin.Value("SELECT count(*) FROM \"TAMBRIN\".\"HM_WELL_HDR\""), "297");

    // a grant one table has and the others lack, and a revoke on one
    // table: the maker's next load changes neither
    Admin("GRANT SELECT, INSERT, UPDATE, DELETE ON \"TAMBRIN\".\"HM_WELL_LOC\" TO \"GOMDATA\"; REVOKE ALL ON "
          "\"TAMBRIN\".\"HM_WELL_HDR\" FROM \"" + reader + "\"");
    s = Run(As(m_user, "loader", {"2", "1", "HM", "n", file, "", "", "", "", "n"}));
    EXPECT_EQ(s.exitCode, 0) << s.output;
    for (const Row& t : tables) {
        EXPECT_EQ(rights(reader, t[0]), "ffff") << t[0];
        EXPECT_EQ(rights("GOMDATA", t[0]), t[0] == "HM_WELL_LOC" ? "tttt" : "ffff") << t[0];
    }

    // the directional loader asks no access mode: a table it makes in a
    // dataset made in part gets what the others share, said
    const std::vector<std::string> directional = {"4", "1", "1", "", "", "HD", "", DataFile("mms_survey.dat"), "n",
                                                  "n"};
    s = Run(As(m_user, "loader", directional));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(ofDataset("HD").size(), 6u) << s.output;
    EXPECT_EQ(rights(reader, "HD_WDIR_HDR"), "tttt");
    // (the header lost while the others keep their rows: refused, made
    // anew it would number new rows as those; with them emptied the loader
    // makes it, the others are there)
    Admin("REVOKE ALL ON \"TAMBRIN\".\"HD_WDIR_SURV\" FROM \"" + reader +
          "\"; DROP TABLE \"TAMBRIN\".\"HD_WDIR_HDR\" CASCADE");
    s = Run(As(m_user, "loader", directional));
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ***   TAMBRIN.HD_WDIR_HDR is missing while TAMBRIN.HD_WDIR_")) << s.output;
    EXPECT_EQ(ofDataset("HD").size(), 5u) << s.output;
    for (const char* t : {"HD_WDIR_COMM", "HD_WDIR_SRUN", "HD_WDIR_SSUM", "HD_WDIR_TIES", "HD_WDIR_SURV"})
        Admin("DELETE FROM \"TAMBRIN\".\"" + std::string(t) + "\"");
    s = Run(As(m_user, "loader", directional));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.HD_WDIR_HDR granted select,delete,update,insert to GOMDATA and "
                                   "TAMBRIN, as the other tables of HD are\n"))
        << s.output;
    EXPECT_EQ(rights(reader, "HD_WDIR_HDR"), "ffff");
    EXPECT_EQ(rights(reader, "HD_WDIR_SURV"), "ffff");
    EXPECT_EQ(rights(reader, "HD_WDIR_COMM"), "tttt");
    EXPECT_EQ(rights("GOMDATA", "HD_WDIR_HDR"), "tttt");
}

// The users of the service read at the access mode, before any table is
// made: when they cannot be read (the dictionary refused meanwhile), the
// load stops there and says why; no name is taken on trust, and no table
// is made.
TEST_F(WellLoadUsers, UsersThatCannotBeReadStopTheLoadBeforeItsFirstTable)
{
    ::signal(SIGPIPE, SIG_IGN);
    Admin("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO \"" + m_user + "\"");
    const auto write = [](int fd, const std::vector<std::string>& lines) {
        for (const std::string& l : lines)
            ASSERT_EQ(::write(fd, (l + "\n").data(), l.size() + 1), static_cast<ssize_t>(l.size() + 1));
    };
    for (const char* mode : {"1", "3 GOMDATA"}) {
        const std::string ds = std::string("UR") + mode[0];
        int answers = -1;
        const int pid = StartPiped(answers);
        ASSERT_GT(pid, 0);
        write(answers, As(m_user, "loader", {"2", "1", ds, ""}));
        ASSERT_TRUE(WaitForOutput(pid, "  Enter your access mode : [ 1 ] ", 60)) << mode;
        Admin("REVOKE SELECT ON kvora.users FROM PUBLIC");
        write(answers, {mode, "", "", DataFile("halvik_wells.dat"), "", "", "n"});
        ::close(answers);
        const Session s = Finish(pid);
        Admin("GRANT SELECT ON kvora.users TO PUBLIC");
        EXPECT_EQ(s.exitCode, 1) << s.output;
        EXPECT_TRUE(Contains(s.output, "  Enter your access mode : [ 1 ] \a *** The users of this service could not "
                                       "be read (ORA-01031: insufficient privileges"))
            << s.output;
        EXPECT_TRUE(Contains(s.output, "): the access mode cannot be granted, and no table was made ***\n[Stop]\n"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, "TABLESPACE")) << s.output;
        EXPECT_EQ(Objects(ds), "0") << mode;
    }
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
            kvora::DropServerDatabase(std::getenv("TAMBRIN_PG_HOST"), Port(), database, ignored);
        }
    } drop{database};
    std::string message;
    kvora::SetOracleHome(m_oracleHome);
    ASSERT_TRUE(kvora::CreateServerService("OFFICE", std::getenv("TAMBRIN_PG_HOST"), Port(), database, message))
        << message;
    ASSERT_TRUE(kvora::CreateUser("OFFICE", m_user, "loader", message)) << message;
    const Session s = Run(As(m_user, "loader", {"2", "1", "HLV", "", "", "", "", DataFile("halvik_wells.dat"), "",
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
