// Building the demo database: the same seed gives the same database, an
// existing service is never touched, failures leave the Oracle home as it
// was, and the engine's lookups find rows in the demo data.
#include "demodb_support.h"

#include "kvschema.h"

#include "kvfs_fault.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_pg_p.h"
#include "test_folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace demotest;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasStagingFolder(const fs::path& oracleHome)
{
    for (const auto& entry : fs::directory_iterator(oracleHome)) {
        if (entry.path().filename().string().rfind(".demodb-", 0) == 0)
            return true;
    }
    return false;
}

// Every table of the database, each as its rows in a fixed order.
std::map<std::string, Rows> Dump(const demodb::Options& o)
{
    std::map<std::string, Rows> dump;
    for (bool owner : {false, true}) {
        auto s = Logon(o, owner);
        const std::string user = owner ? "GOMDATA" : "TAMBRIN";
        for (const auto& t : Query(*s, "select table_name from all_tables where owner = '" + user + "'")) {
            const std::string count =
                Query(*s, "select count(*) from all_tab_columns where owner = '" + user + "' and table_name = '" +
                              t[0] + "'")[0][0];
            std::string order;
            for (int i = 1; i <= std::stoi(count); ++i)
                order += (i > 1 ? "," : "") + std::to_string(i);
            dump[user + "." + t[0]] = Query(*s, "select * from " + user + "." + t[0] + " order by " + order);
        }
    }
    return dump;
}

// The same seed on a PostgreSQL server ($TAMBRIN_PG_HOST, as test.sh
// starts one) gives the same rows, rendered the same, as in a folder; a
// build over an existing database is refused and leaves it alone.
TEST(DemoBuild, AServerHoldsTheSameDatabaseAsAFolder)
{
    const char* host = std::getenv("TAMBRIN_PG_HOST");
    if (!host || !*host)
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    const char* port = std::getenv("TAMBRIN_PG_PORT");
    TempDir dir;
    const auto file = SmallOptions(dir.Path() / "file", 120, 1500, 5);
    auto server = SmallOptions(dir.Path() / "server", 120, 1500, 5);
    server.serverDatabase = "kvdemo_" + std::to_string(getpid());
    server.serverHost = host;
    server.serverPort = port ? port : "";
    Build(file);
    Build(server);
    const auto df = Dump(file);
    const auto ds = Dump(server);
    ASSERT_GT(df.size(), 60u);
    EXPECT_EQ(df.size(), ds.size());
    for (const auto& [table, rows] : df) {
        ASSERT_TRUE(ds.count(table)) << table;
        EXPECT_EQ(rows, ds.at(table)) << table;
    }
    auto again = SmallOptions(dir.Path() / "again", 10, 100, 5);
    again.serverDatabase = server.serverDatabase;
    again.serverHost = server.serverHost;
    again.serverPort = server.serverPort;
    demodb::BuildReport report;
    std::string error;
    EXPECT_FALSE(demodb::BuildDemoDatabase(again, report, error));
    EXPECT_NE(error.find("already has a database"), std::string::npos) << error;
    EXPECT_EQ(Dump(server).size(), ds.size());
    std::string message;
    EXPECT_TRUE(kvora::DropServerDatabase(server.serverHost, server.serverPort, server.serverDatabase, message))
        << message;
}

// As the README's site administrator (a role that may create databases and
// roles, no superuser): the build makes the service, whose database no
// role outside it may connect to.  A build that fails after it made the
// database and a role leaves the server as it was; one whose administrator
// lacks a right says which.
TEST(DemoBuild, ASiteAdministratorBuildsTheServiceAndAFailedBuildLeavesNoTrace)
{
    const char* host = std::getenv("TAMBRIN_PG_HOST");
    if (!host || !*host)
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    const char* port = std::getenv("TAMBRIN_PG_PORT");
    kvora::ServiceLocation at;
    at.host = host;
    at.port = port ? port : "";
    at.database = "postgres";
    kvora::Error error;
    const std::unique_ptr<kvora::pg::Connection> super = kvora::pg::Connection::Open(at, "", "", error);
    ASSERT_NE(super, nullptr) << error.text;
    const auto count = [&](const std::string& sql) {
        kvora::pg::Result r = super->Query(sql);
        return std::string(PQgetvalue(r.get(), 0, 0));
    };
    const std::string tag = std::to_string(getpid());
    const std::string site = "demo_site_" + tag, lacking = "demo_lacking_" + tag, owner = "OWN_" + tag;
    super->Exec("CREATE ROLE \"" + site + "\" LOGIN CREATEDB CREATEROLE PASSWORD 'site'; CREATE ROLE \"" + lacking +
                "\" LOGIN CREATEDB PASSWORD 'lacking'");
    // TAMBRIN on the server already, with the demo password
    if (count("SELECT count(*) FROM pg_roles WHERE rolname = 'TAMBRIN'") == "0")
        super->Exec("CREATE ROLE \"TAMBRIN\" LOGIN PASSWORD '" + std::string(demodb::kDefaultTambrinPassword) + "'");
    tambrintest::ScopedEnvironment environment;
    const auto as = [&](const std::string& role, const std::string& secret) {
        environment.Set("PGUSER", role);
        environment.Set("PGPASSWORD", secret);
    };
    TempDir dir;
    const auto options = [&](const std::string& folder, const std::string& database) {
        auto o = SmallOptions(dir.Path() / folder, 30, 50, 1);
        o.serverDatabase = database;
        o.serverHost = at.host;
        o.serverPort = at.port;
        o.ownerUser = owner;
        return o;
    };
    const std::string ofDatabase = "SELECT count(*) FROM pg_database WHERE datname = '";
    const std::string ofRole = "SELECT count(*) FROM pg_roles WHERE rolname = '";
    demodb::BuildReport report;
    std::string message;

    // the roles the administrator is a member of
    const std::string memberships = "SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member"
                                    " WHERE r.rolname = '" + site + "'";

    // TAMBRIN's password on the server is not the one given, or the owner's
    // role is there with another password: the build fails once it has made
    // the database (and the owner's role); what it made goes again, the
    // roles that were there are named and kept, the administrator no
    // member of them
    as(site, "site");
    auto failing = options("failing", "kvdemo_failing_" + tag);
    failing.tambrinPassword = "not the password";
    EXPECT_FALSE(demodb::BuildDemoDatabase(failing, report, message));
    EXPECT_NE(message.find("cannot log on as TAMBRIN"), std::string::npos) << message;
    EXPECT_NE(message.find("; the server had the role TAMBRIN already, and the build keeps its password: the password "
                           "given for TAMBRIN must be it; the server is left as it was"),
              std::string::npos)
        << message;
    EXPECT_EQ(count(ofDatabase + failing.serverDatabase + "'"), "0");
    EXPECT_EQ(count(ofRole + owner + "'"), "0");
    EXPECT_EQ(count(ofRole + "TAMBRIN'"), "1");
    EXPECT_EQ(count(memberships), "0");
    super->Exec("CREATE ROLE \"" + owner + "\" LOGIN PASSWORD 'another'");
    failing = options("failing2", "kvdemo_failing_" + tag);
    EXPECT_FALSE(demodb::BuildDemoDatabase(failing, report, message));
    EXPECT_NE(message.find("cannot log on as " + owner), std::string::npos) << message;
    EXPECT_NE(message.find("; the server had the roles TAMBRIN and " + owner +
                           " already, and the build keeps their passwords: the password given for each must be its "
                           "role's; the server is left as it was"),
              std::string::npos)
        << message;
    EXPECT_EQ(count(ofDatabase + failing.serverDatabase + "'"), "0");
    EXPECT_EQ(count(ofRole + owner + "'"), "1");
    EXPECT_EQ(count(memberships), "0");
    super->Exec("DROP ROLE \"" + owner + "\"");

    // an administrator that may not give TAMBRIN its schema says so
    as(lacking, "lacking");
    auto refused = options("refused", "kvdemo_refused_" + tag);
    EXPECT_FALSE(demodb::BuildDemoDatabase(refused, report, message));
    EXPECT_NE(message.find("the administrator " + lacking + " cannot give the role TAMBRIN its schema"),
              std::string::npos)
        << message;
    EXPECT_EQ(count(ofDatabase + refused.serverDatabase + "'"), "0");

    // the site's administrator builds it; the database is its users' alone
    as(site, "site");
    auto built = options("built", "kvdemo_site_" + tag);
    ASSERT_TRUE(demodb::BuildDemoDatabase(built, report, message)) << message;
    EXPECT_EQ(Query(*Logon(built), "select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR")[0][0], "30");
    EXPECT_EQ(count("SELECT count(*) FROM pg_database d, aclexplode(COALESCE(d.datacl, acldefault('d', d.datdba))) a"
                    " WHERE d.datname = '" + built.serverDatabase + "' AND a.grantee = 0"),
              "0");
    for (const std::string& user : {std::string("TAMBRIN"), owner})
        EXPECT_EQ(count("SELECT count(*) FROM pg_database WHERE datname = '" + built.serverDatabase +
                        "' AND has_database_privilege('" + user + "', oid, 'CONNECT')"),
                  "1")
            << user;
    EXPECT_TRUE(kvora::DropServerDatabase(at.host, at.port, built.serverDatabase, message)) << message;
    super->Exec("DROP ROLE IF EXISTS \"" + owner + "\"; DROP ROLE IF EXISTS \"" + site + "\"; DROP ROLE IF EXISTS \"" +
                lacking + "\"");
}

// A server build that fails once the Oracle home names its service (the
// services file refuses the host alias) drops its database, and leaves the
// services file without the names it gave it.
TEST(DemoBuild, AFailedServerBuildLeavesNoNameOfItsDatabase)
{
    const char* host = std::getenv("TAMBRIN_PG_HOST");
    if (!host || !*host)
        GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
    const char* port = std::getenv("TAMBRIN_PG_PORT");
    TempDir dir;
    const auto options = [&](const std::string& folder) {
        auto o = SmallOptions(dir.Path() / folder, 10, 50, 1);
        o.serverDatabase = "kvdemo_" + folder + "_" + std::to_string(getpid());
        o.serverHost = host;
        o.serverPort = port ? port : "";
        return o;
    };
    // the renames of the file layer in a whole build: the last names the
    // host alias in the home's services file
    const auto counted = options("counted");
    kvfs::fault::Count();
    Build(counted);
    const long renames = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::Rename);
    kvfs::fault::Off();
    std::string message;
    EXPECT_TRUE(kvora::DropServerDatabase(counted.serverHost, counted.serverPort, counted.serverDatabase, message))
        << message;
    ASSERT_GT(renames, 0);

    const auto failing = options("failing");
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Rename, renames, EIO);
    demodb::BuildReport report;
    EXPECT_FALSE(demodb::BuildDemoDatabase(failing, report, message));
    kvfs::fault::Off();
    const auto failed = kvfs::fault::Failed();
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(fs::path(failed->path).parent_path(), fs::path(failing.oracleHome) / "NETWORK" / "ADMIN") << failed->path;
    EXPECT_NE(message.find("the server is left as it was"), std::string::npos) << message;
    EXPECT_EQ(message.find("still names"), std::string::npos) << message;
    bool exists = true;
    ASSERT_TRUE(kvora::ServerDatabaseExists(failing.serverHost, failing.serverPort, failing.serverDatabase, exists,
                                            message))
        << message;
    EXPECT_FALSE(exists);
    kvora::SetOracleHome(failing.oracleHome);
    for (const char* name : {"DEMO", "PRODUCTION"}) {
        kvora::ServiceLocation at;
        kvora::Error error;
        EXPECT_FALSE(kvora::ResolveService(name, at, error)) << name << " still names " << at.database;
    }
}

TEST(DemoBuild, TheSameSeedBuildsTheSameDatabase)
{
    TempDir dir;
    const auto a = SmallOptions(dir.Path() / "a", 150, 2500, 3);
    auto b = SmallOptions(dir.Path() / "b", 150, 2500, 3);
    auto c = SmallOptions(dir.Path() / "c", 150, 2500, 4);
    c.service = "OTHER";
    Build(a);
    Build(b);
    Build(c);
    const auto da = Dump(a);
    const auto db = Dump(b);
    const auto dc = Dump(c);
    ASSERT_GT(da.size(), 60u);
    EXPECT_EQ(da.size(), db.size());
    for (const auto& [table, rows] : da) {
        ASSERT_TRUE(db.count(table)) << table;
        EXPECT_EQ(rows, db.at(table)) << table;
    }
    // Another seed draws other wells on the same blocks.
    EXPECT_NE(da.at("TAMBRIN.GULF_MEXICO_WELL_LOC"), dc.at("TAMBRIN.GULF_MEXICO_WELL_LOC"));
    EXPECT_EQ(da.at("TAMBRIN.GULF_MEXICO_LBV"), dc.at("TAMBRIN.GULF_MEXICO_LBV"));
}

TEST(DemoBuild, AnExistingServiceIsNeverReplaced)
{
    TempDir dir;
    const auto o = SmallOptions(dir.Path() / "oracle", 60, 300, 1);
    Build(o);
    const fs::path services = dir.Path() / "oracle" / "NETWORK" / "ADMIN" / "Tnsnames.ora";
    const std::string before = ReadFile(services);
    EXPECT_NE(before.find("DEMO.WORLD"), std::string::npos);
    EXPECT_NE(before.find("(DIRECTORY = demo)"), std::string::npos);

    demodb::BuildReport report;
    std::string error;
    EXPECT_FALSE(demodb::BuildDemoDatabase(o, report, error));
    EXPECT_NE(error.find("already has a service DEMO"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(services), before);
    EXPECT_FALSE(HasStagingFolder(dir.Path() / "oracle"));
    auto s = Logon(o);
    EXPECT_EQ(Query(*s, "select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR")[0][0], "60");

    // A second service beside it; the default host string stays with the
    // first.
    auto other = o;
    other.service = "demo2";
    Build(other);
    EXPECT_NE(ReadFile(services).find("DEMO2.WORLD"), std::string::npos);
    EXPECT_EQ(Query(*Logon(other), "select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR")[0][0], "60");
    std::string folder;
    kvora::Error lookup;
    kvora::SetOracleHome((dir.Path() / "oracle").string());
    ASSERT_TRUE(kvora::ResolveService("PRODUCTION", folder, lookup)) << lookup.text;
    EXPECT_EQ(fs::path(folder), dir.Path() / "oracle" / "demo");
    kvora::Error error2;
    EXPECT_NE(kvora::Session::Logon("TAMBRIN", o.tambrinPassword, "PRODUCTION", error2), nullptr) << error2.text;
}

TEST(DemoBuild, FailuresLeaveTheOracleHomeAsItWas)
{
    TempDir dir;
    const fs::path home = dir.Path() / "oracle";
    struct Case
    {
        const char* what;
        void (*change)(demodb::Options&);
        const char* message;
    };
    const Case cases[] = {
        {"service with a blank", [](demodb::Options& o) { o.service = "DE MO"; }, "not a plain identifier"},
        {"service with a quote", [](demodb::Options& o) { o.service = "DEMO')"; }, "not a plain identifier"},
        {"owner named TAMBRIN", [](demodb::Options& o) { o.ownerUser = "tambrin"; }, "other than TAMBRIN"},
        {"owner dataset too long", [](demodb::Options& o) { o.ownerDataset = "ABCDEFGHIJKLM"; }, "dataset prefix"},
        {"empty password", [](demodb::Options& o) { o.ownerPassword.clear(); }, "passwords"},
        {"negative size", [](demodb::Options& o) { o.sizes.wells = -1; }, "negative"},
        {"home without zone constants", [](demodb::Options& o) { o.home = o.oracleHome + "-nothing"; },
         "zone constants"},
        // Refused by the Oracle stand-in once the staging service exists.
        {"reserved owner", [](demodb::Options& o) { o.ownerUser = "PUBLIC"; }, "invalid user name"},
    };
    for (const Case& c : cases) {
        auto o = SmallOptions(home, 30, 50, 1);
        c.change(o);
        demodb::BuildReport report;
        std::string error;
        EXPECT_FALSE(demodb::BuildDemoDatabase(o, report, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        if (fs::exists(home)) {
            EXPECT_FALSE(fs::exists(home / "NETWORK")) << c.what;
            EXPECT_FALSE(HasStagingFolder(home)) << c.what;
            EXPECT_FALSE(fs::exists(home / "demo")) << c.what;
        }
    }
    // The passwords are the ones given.
    auto o = SmallOptions(home, 30, 50, 1);
    o.tambrinPassword = "other secret";
    Build(o);
    kvora::SetOracleHome(home.string());
    kvora::Error error;
    EXPECT_EQ(kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_NE(kvora::Session::Logon("TAMBRIN", "other secret", "DEMO", error), nullptr) << error.text;
}

// The statements of the engine's lookups (dataset discovery, table owner,
// block and area bounds, projections, areas, operators, table dates, the
// version check) as the engine writes them, on the demo data.
TEST(DemoBuild, TheEngineLookupsFindTheDemoData)
{
    TempDir dir;
    const auto o = SmallOptions(dir.Path() / "oracle", 200, 3000, 5);
    Build(o);
    auto s = Logon(o);
    const auto q = [&](const std::string& sql) { return Query(*s, sql); };

    EXPECT_EQ(q("select owner from all_tables where table_name = 'WORLD'"), (Rows{{"TAMBRIN"}}));
    for (const char* suffix : {"_LEH", "_LEO", "_WELL_HDR", "_PLI", "_PLAT_MAS", "_WDIR_HDR", "_MII", "_SHI", "_FWI",
                               "_LBI", "_FIELD_HDR", "_8GI", "_PAI"}) {
        const Rows found = q(std::string("select distinct owner, object_name from all_objects where object_name like '%#") +
                             suffix + "'escape '#'  and object_name not like 'WORK%' and object_type in "
                                      "('VIEW','TABLE','SYNONYM','SNAPSHOT')");
        EXPECT_NE(std::find(found.begin(), found.end(), std::vector<std::string>{"TAMBRIN", std::string("GULF_MEXICO") + suffix}),
                  found.end())
            << suffix;
    }
    const Rows wellSets = q("select distinct owner, object_name from all_objects where object_name like '%#_WELL_HDR'"
                            "escape '#'  and object_name not like 'WORK%' and object_type in "
                            "('VIEW','TABLE','SYNONYM','SNAPSHOT') order by owner, object_name");
    EXPECT_EQ(wellSets, (Rows{{"GOMDATA", "SCOUT_WELL_HDR"}, {"GOMDATA", "TEST_WELL_HDR"},
                          {"TAMBRIN", "GULF_MEXICO_WELL_HDR"}}));

    // A block's outline, the block given without extension as one blank.
    const Rows block = q("select areacode, lbnum from TAMBRIN.GULF_MEXICO_LBI where rownum < 2");
    ASSERT_EQ(block.size(), 1u);
    const Rows outline = q("select lat, lon, nvl(ptype,' ') from TAMBRIN.GULF_MEXICO_LBI, TAMBRIN.GULF_MEXICO_LBV"
                           " where GULF_MEXICO_LBI.refnum = GULF_MEXICO_LBV.refnum and areacode = '" +
                           block[0][0] + "' and lbnum = " + block[0][1] + " and nvl(lbext,' ') = ' '");
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(q("select minlon, maxlon, minlat, maxlat from TAMBRIN.GULF_MEXICO_LBD where areacode = '" +
                block[0][0] + "'")
                  .size(),
              1u);

    // The area and projection under a well.
    const Rows well = q("select l.surf_lat, l.surf_long, o.surf_area from TAMBRIN.GULF_MEXICO_WELL_LOC l,"
                        " TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where l.refnum = o.refnum and rownum < 2");
    ASSERT_EQ(well.size(), 1u);
    const std::string inside = " where " + well[0][1] + " between minlon and maxlon and " + well[0][0] +
                               " between minlat and maxlat";
    const Rows areas = q("select areacode from TAMBRIN.GULF_MEXICO_lbd" + inside);
    EXPECT_NE(std::find(areas.begin(), areas.end(), std::vector<std::string>{well[0][2]}), areas.end());
    EXPECT_FALSE(q("select bproj from TAMBRIN.GULF_MEXICO_lbd" + inside).empty());
    EXPECT_EQ(q("select baseproj from TAMBRIN.GULF_MEXICO_connam2 where stcode = '17707'"), (Rows{{"3"}}));
    EXPECT_EQ(q("select baseproj from TAMBRIN.GULF_MEXICO_connam2 where stcode = '60817'"), (Rows{{"116"}}));
    EXPECT_GT(q("select distinct bproj, areacode from TAMBRIN.GULF_MEXICO_lbd").size(), 1u);
    EXPECT_GT(q("select areaname, stcode, area_abbr from TAMBRIN.GULF_MEXICO_connam2").size(), 50u);

    // Area code from abbreviation and block: Eugene Island's first block.
    EXPECT_EQ(q("select stcode from TAMBRIN.GULF_MEXICO_connam2, TAMBRIN.GULF_MEXICO_lbi where stcode = areacode"
                " and area_abbr = 'EI' and lbnum||lbext = '1' order by stcode desc"),
              (Rows{{"17709"}}));

    // Operators: the dataset table is current (it has every column of the
    // shared table), and both answer codes and names.
    EXPECT_TRUE(q("select column_name from all_tab_columns where table_name = 'KVI_OPERATORS' and column_name not in"
                  " (select column_name from all_tab_columns where table_name = 'GULF_MEXICO_OPERATORS')")
                    .empty());
    EXPECT_GT(q("select CODE, DB_NAME, MAP_NAME, SHORT_NAME, SHORT_NAME from TAMBRIN.GULF_MEXICO_OPERATORS").size(), 30u);
    EXPECT_GT(q("select CODE, DB_NAME, MAP_NAME, SHORT_NAME, SHORT_NAME from TAMBRIN.KVI_OPERATORS").size(), 30u);
    EXPECT_EQ(q("select count(*) from TAMBRIN.GULF_MEXICO_WELL_HDR h where not exists (select 1 from"
                " TAMBRIN.GULF_MEXICO_OPERATORS op where op.code = h.operator_code)"),
              (Rows{{"0"}}));

    const Rows created = q("select to_char(created, 'MM/DD/YYYY') from all_objects where object_name ="
                           " 'GULF_MEXICO_LEH' and object_type='TABLE'");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(std::regex_match(created[0][0], std::regex("[01][0-9]/[0-3][0-9]/20[0-9][0-9]")));
    EXPECT_EQ(q("select app_version from TAMBRIN.kvi_applications where rtrim(app_name) = 'TAMBRIN PC'"),
              (Rows{{"14.8"}}));
    EXPECT_EQ(q("select app_version from TAMBRIN.kvi_applications where rtrim(app_name) = 'TAMBRIN REPORT'"),
              (Rows{{"14.1"}}));
    EXPECT_FALSE(q("select lenum from TAMBRIN.GULF_MEXICO_LEH order by LESORT(lenum)").empty());
    EXPECT_FALSE(q("select WELL_ID, SURF_AREA, SURF_BLK, BOTT_BLK, LOC from API_AREA where LOC = 'OCS'").empty());
    EXPECT_EQ(q("select acode from tambrin.pipearea where AREACODE like 'EUGENE ISLAND'"), (Rows{{"17709"}}));
    EXPECT_EQ(q("select abbr from tambrin.uqi_area_abbr where stcode = '60811'"), (Rows{{"GC"}}));
}

} // namespace
