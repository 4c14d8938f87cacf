// Loaders of different kinds on one dataset, and the access they give the
// tables they make: the OOSA and Scout loaders wait for a well loader that
// writes their dataset (on the test server, from two machines), a Scout
// load gives every table it makes to every user of the service, an answer
// file of the table dialogues' questions alone keeps step, and a service
// whose database the server lacks says so at the logon.
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "kvregistry.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_lock.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace xutest {

namespace {

// Answers of the three loaders, after the logon.
std::vector<std::string> WellAnswers(const std::string& dataset, const std::string& file)
{
    // A dataset there already: no drop, the file, then the defaults of the
    // source-code questions (those a dataset without wells does not ask
    // are left over), the exception file and No to the main menu.
    return {"2", "1", dataset, "n", file, "", "", "", "", "n"};
}

std::vector<std::string> OosaAnswers(const std::string& file, bool checkRun)
{
    std::vector<std::string> a = checkRun ? std::vector<std::string>{"1", "2", "", "", "", "", "1", file, "", "", "", "", ""}
                                          : std::vector<std::string>{"1", "2", "", "", "n", "n", "", file, "", "2", "n"};
    a.insert(a.end(), {"", "", "", "", ""});
    return a;
}

std::vector<std::string> ScoutAnswers(const std::string& file, bool checkRun)
{
    // The check run makes the tables (asking no access mode) and ends
    // before the load; the load keeps them and loads (no source codes: the
    // check run stored no wells).
    std::vector<std::string> a =
        checkRun ? std::vector<std::string>{"1", "1", "", "", "", "1", file, "", "", "", "", "n"}
                 : std::vector<std::string>{"1", "1", "", "", "n", "n", "n", "2", file, "", "", "2", "n", "", "y"};
    // Defaults for the other questions and the closing " Continue ? ".
    a.insert(a.end(), 400, "");
    return a;
}

// The API numbers of a Halvik file's headers.
std::set<std::string> HalvikApis(const std::string& file)
{
    std::set<std::string> apis;
    for (const std::string& line : FileLines(file))
        if (!line.empty() && line[0] >= '1' && line[0] <= '3')
            apis.insert(line.substr(1, 12));
    return apis;
}

class ServerLoaders : public ServerDemoDatabase
{
protected:
    // How long a loader waits for another one, in the test's registry.
    void SetWait(int seconds)
    {
        kvreg::SetFile(m_folder + "/registry.ini");
        ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "LOADER_WAIT", std::to_string(seconds)));
        kvreg::SetFile("");
    }

    // The logon's answers, then `answers`.
    static std::vector<std::string> AfterLogon(const std::vector<std::string>& answers)
    {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }
    Rows Admin(const std::string& sql) { return ServerAdmin(m_serverDatabase).Query(sql); }
    std::string AdminValue(const std::string& sql) { return ServerAdmin(m_serverDatabase).Value(sql); }

    std::set<std::string> WellIds(const std::string& table)
    {
        std::set<std::string> ids;
        for (const Row& r : Admin("SELECT \"WELL_ID\" FROM \"TAMBRIN\".\"" + table + "\""))
            ids.insert(r[0]);
        return ids;
    }

    // A well loader of `wellFile` and `other` (the answers of another
    // loader of the same dataset) started on two machines while the test
    // holds the dataset's lock: both wait, and once it is let go both
    // complete, one after the other.
    void BothWaitThenComplete(const std::string& dataset, const std::string& wellFile,
                              const std::vector<std::string>& other, Session& well, Session& second)
    {
        const std::vector<std::string> machines = {m_folder + "/machine1", m_folder + "/machine2"};
        for (const std::string& m : machines)
            std::filesystem::create_directories(m);
        kvora::WritersLock held;
        ASSERT_EQ(held.Lock(*m_session, "TAMBRIN", dataset), kvora::WritersLock::Result::Held);
        const int first = Start(AfterLogon(WellAnswers(dataset, wellFile)), "console", machines[0]);
        const int then = Start(AfterLogon(other), "console", machines[1]);
        const std::string waiting = " *** The tables of TAMBRIN." + dataset + " are in use by another loader (";
        EXPECT_TRUE(WaitForOutput(first, waiting, 60, "console", machines[0]));
        EXPECT_TRUE(WaitForOutput(then, waiting, 60, "console", machines[1]));
        held.Unlock();
        well = Finish(first, "console", machines[0]);
        second = Finish(then, "console", machines[1]);
        for (const Session* s : {&well, &second}) {
            EXPECT_EQ(s->exitCode, 0) << s->output;
            EXPECT_FALSE(Contains(s->output, "ORA-")) << s->output;
            EXPECT_TRUE(Contains(s->output, " *** The other loader is done: the load goes on ***")) << s->output;
        }
    }
};

// The OOSA loader and a well loader write the dataset OOSA at once: both
// complete, each well is stored once with its location, and the OOSA
// wells and histories are those the OOSA load alone gives (into OOSAC).
// Which one goes first decides whether the wells of the well file stay:
// the OOSA loader removes the completed wells it finds.
TEST_F(ServerLoaders, TheOosaLoaderWaitsForAWellLoaderOfItsDataset)
{
    SetWait(300);
    const std::string halvik = DataFile("halvik_wells.dat");
    const std::string oosa = DataFile("oosa_wells.dat");
    // the tables of OOSA made by a check run of the OOSA loader
    ASSERT_EQ(Run(AfterLogon(OosaAnswers(oosa, true))).exitCode, 0);
    // the OOSA load alone, into OOSAC
    ASSERT_EQ(Run(AfterLogon({"1", "2", "", "OOSAC", "", "2", oosa, "", "", "", "", "", "", "", ""})).exitCode, 0);
    const std::set<std::string> alone = WellIds("OOSAC_WELL_HDR");
    ASSERT_FALSE(alone.empty());

    Session well, other;
    BothWaitThenComplete("OOSA", halvik, OosaAnswers(oosa, false), well, other);
    const std::set<std::string> ids = WellIds("OOSA_WELL_HDR");
    const std::set<std::string> fromFile = HalvikApis(halvik);
    for (const std::string& api : alone)
        EXPECT_EQ(ids.count(api), 1u) << api;
    for (const std::string& api : ids)
        EXPECT_TRUE(alone.count(api) || fromFile.count(api)) << api;
    EXPECT_EQ(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"OOSA_WELL_HDR\""), std::to_string(ids.size()));
    EXPECT_EQ(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"OOSA_WELL_LOC\""), std::to_string(ids.size()));
    EXPECT_EQ(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"OOSA_WEH_HDR\""),
              AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"OOSAC_WEH_HDR\""));
    EXPECT_NE(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"OOSA_WEH_HDR\""), "0");
}

// The Scout loader and a well loader of its check dataset at once: both
// complete, every well of the well file is stored once, the Scout wells
// once each.
TEST_F(ServerLoaders, TheScoutLoaderWaitsForAWellLoaderOfItsDataset)
{
    SetWait(300);
    const std::string halvik = DataFile("halvik_wells.dat");
    const std::string scout = DataFile("scout_week1.dat");
    ASSERT_EQ(Run(AfterLogon(ScoutAnswers(scout, true))).exitCode, 0);

    Session well, other;
    BothWaitThenComplete("SCOUTCHECK", halvik, ScoutAnswers(scout, false), well, other);
    const std::set<std::string> ids = WellIds("SCOUTCHECK_WELL_HDR");
    for (const std::string& api : HalvikApis(halvik))
        EXPECT_EQ(ids.count(api), 1u) << api;
    EXPECT_EQ(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"SCOUTCHECK_WELL_HDR\""), std::to_string(ids.size()));
    for (const char* table : {"SCOUTCHECK_WEI", "SCOUT_WEI"})
        EXPECT_EQ(AdminValue(std::string("SELECT count(*) - count(DISTINCT \"APINUM\") FROM \"TAMBRIN\".\"") + table +
                             "\""),
                  "0")
            << table;
    EXPECT_NE(AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"SCOUT_WEH_HDR\"") + "|" +
                  AdminValue("SELECT count(*) FROM \"TAMBRIN\".\"SCOUTCHECK_WEH_HDR\""),
              "0|0");
}

// A Scout load asks no access mode (its dialogue has none): every table it
// makes in both datasets is granted to every other user of the service,
// as mode 1 does.  (The parsing library's casing and completion tables
// keep the grants of the library's own scripts.)
TEST_F(ServerLoaders, EveryTableOfAScoutLoadIsGrantedToEveryUserOfTheService)
{
    const std::string user = "READER_" + std::to_string(getpid());
    std::string message;
    ASSERT_TRUE(kvora::CreateUser("DEMO", user, "reader", message)) << message;
    const std::string ofTheLoad = "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                  "WHERE n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND c.relname LIKE 'SCOUT%' AND "
                                  "c.relname NOT IN ('SCOUT_WEH_CASE_INFO', 'SCOUT_WEH_DIZI_INFO') ORDER BY 1";
    for (const Row& t : Admin(ofTheLoad))
        ServerAdmin(m_serverDatabase).Exec("DROP TABLE IF EXISTS \"TAMBRIN\".\"" + t[0] + "\" CASCADE");
    const Session s = Run(AfterLogon(ScoutAnswers(DataFile("scout_week1.dat"), true)));
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "Enter your access mode")) << s.output;
    // the well and history families of both datasets, and their _WEI and
    // _WEH: 14 each
    const Rows made = Admin(ofTheLoad);
    EXPECT_EQ(made.size(), 28u) << s.output;
    for (const char* table : {"SCOUTCHECK_WEI", "SCOUTCHECK_WEH", "SCOUT_WEI", "SCOUT_WEH", "SCOUT_WEH_DRLG"})
        EXPECT_NE(std::find(made.begin(), made.end(), Row{table}), made.end()) << table;
    for (const std::string& who : {user, std::string("GOMDATA")})
        for (const Row& t : made) {
            const std::string table = "'\"TAMBRIN\".\"" + t[0] + "\"'";
            EXPECT_EQ(AdminValue("SELECT has_table_privilege('" + who + "', " + table + ", 'SELECT')::text || "
                                 "has_table_privilege('" + who + "', " + table + ", 'INSERT')::text || "
                                 "has_table_privilege('" + who + "', " + table + ", 'UPDATE')::text || "
                                 "has_table_privilege('" + who + "', " + table + ", 'DELETE')::text"),
                      "truetruetruetrue")
                << who << " " << t[0];
        }
}

// A service whose database the server does not have: the loader's logon
// says that the server answers without it.
TEST_F(ServerLoaders, AServiceWithoutItsDatabaseSaysTheServerAnswers)
{
    const char* host = std::getenv("TAMBRIN_PG_HOST");
    const char* port = std::getenv("TAMBRIN_PG_PORT");
    const std::string missing = m_serverDatabase + "_gone";
    std::string message;
    kvora::SetOracleHome(m_oracleHome);
    ASSERT_TRUE(kvora::SetServerServiceAddress("DEMO", host, port ? port : "", missing, message)) << message;
    const Session s = Run({"", demodb::kDefaultTambrinPassword, "DEMO", "", demodb::kDefaultTambrinPassword, "DEMO"});
    EXPECT_TRUE(Contains(s.output, "ORA-01034: ORACLE not available: the server at " + std::string(host) +
                                       (port ? std::string(" port ") + port : std::string()) +
                                       " answers but has no database " + missing))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " Login Error : Unable to connect to ORACLE")) << s.output;
}

// The answers an answer file gives the questions of the table dialogues
// alone (no question of users), with Enter at the access mode: each answer
// meets its question, in the order they come, and the load completes;
// Enter takes mode 1 (every user of the service), said by the menu's lines
// as they stand.
TEST_F(DemoDatabase, AnAnswerFileOfTheTableDialoguesKeepsStep)
{
    struct Case
    {
        const char* loader;
        std::vector<std::string> answers;
        std::vector<std::string> questions; // in the order they come
        std::string table;                  // its wells, all loaded
        long wells;
    };
    const std::string halvik = DataFile("halvik_wells.dat"), oosa = DataFile("oosa_wells.dat");
    const Case cases[] = {
        {"well",
         {"2", "1", "HLV", "", "", "", "", halvik, "", "", "n"},
         {" Enter ORACLE DATASET : ", " Would you like to create WELL databases at this time ?  [ Yes ] ",
          " Operator Table HLV_OPERATORS is NOT found", "  Enter your access mode : [ 1 ] ",
          "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] ",
          "  Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ] ", " Please enter your HALVIK format well file : ",
          " Enter source code for input data : [ from input file ] ", " Enter well exception file : [ default ] ",
          " --- Beginning Load of Well Data ---", " Return to main menu  ? "},
         "HLV_WELL_HDR", 297},
        // (the demo's OOSA history header is GOMDATA's, not of TAMBRIN's
        // dataset: no drop is offered)
        {"OOSA",
         {"1", "2", "", "", "", "", oosa, "", "", "", "", "", "", "", ""},
         {" Enter OOSA DATASET : [ OOSA ] ", " Would you like to create Well info/ history databases at this time ?  [ Yes ] ",
          " Enter your load option : [2]  ", " Enter your input data file name ",
          " Do you want to load well drilling history ?  [ Yes ] ", " Enter Your Option : [2]  ",
          " Operator Table OOSA_OPERATORS is NOT found", "  Enter your access mode : [ 1 ] ",
          "  Enter TABLESPACE name for TABLES  : [ PROD_DATA ] ",
          "  Enter TABLESPACE name for INDEXES  : [ PROD_INDEXES ] ", " Enter well exception file : [  ",
          " --- Beginning Load of Well Data ---"},
         "OOSA_WELL_HDR", 40},
    };
    const std::string menu = " ---- Database Access Modes ----\n\n 1 - Public:  Select, Insert, Update, Delete to all "
                             "users\n 2 - Private:  No access to other users\n 3 - Read Only:  Select only access to "
                             "other users\n     (for some users alone, name them after the mode: 1 ALICE BOB)\n\n"
                             "  Enter your access mode : [ 1 ] ";
    for (const Case& c : cases) {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), c.answers.begin(), c.answers.end());
        const Session s = Run(a);
        ASSERT_EQ(s.exitCode, 0) << c.loader << "\n" << s.output;
        std::size_t at = 0;
        for (const std::string& q : c.questions) {
            const std::size_t next = s.output.find(q, at);
            ASSERT_NE(next, std::string::npos) << c.loader << ": " << q << "\n" << s.output.substr(at);
            at = next + q.size();
        }
        EXPECT_EQ(Occurrences(s.output, "Enter your access mode"), 1) << c.loader;
        EXPECT_EQ(Occurrences(s.output, menu), 1) << c.loader << "\n" << s.output;
        EXPECT_FALSE(Contains(s.output, " *** Access mode")) << c.loader;
        for (const char* astray : {"There is NO default value", "Invalid Answer", "Enter a user", "Grant access"})
            EXPECT_FALSE(Contains(s.output, astray)) << c.loader << ": " << astray;
        EXPECT_EQ(Count(c.table), c.wells) << c.loader;
    }
}

} // namespace

} // namespace xutest
