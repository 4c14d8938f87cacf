// Services and users: the services file, logon errors, password storage,
// the identifier and literal helpers, and the kvoraadm program.
#include "ora_core_fixture.h"

#include "ora_admin.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "kvfs.h"
#include "kvfs_fault.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace kvora::test {

namespace {

TEST(ServicesFile, AliasesAndTheirFolders)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const Case cases[] = {
        {"DEMO.WORLD =\n  (DESCRIPTION =\n    (DIRECTORY = demo)\n  )\n", {{"DEMO.WORLD", "demo"}}},
        {"# comment\nA.WORLD = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = h)) (DIRECTORY = /srv/a b))\n"
         "B = (DESCRIPTION = (DIRECTORY = \"x(y)\"))",
         {{"A.WORLD", "/srv/a b"}, {"B", "x(y)"}}},
        {"ORCL.WORLD = \r\n (DESCRIPTION =\r\n (CONNECT_DATA = (SID = ORCL))\r\n )\r\n", {{"ORCL.WORLD", ""}}},
        {"X, Y = (DIRECTORY = both)\n", {{"X", "both"}, {"Y", "both"}}},
        {"(stray) ))\n  = \nZ=(DIRECTORY=z)", {{"Z", "z"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const ServiceEntry& e : ParseServices(c.text))
            got.emplace_back(e.alias, e.directory);
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(ServicesFile, ServerEntriesNameHostPortAndDatabase)
{
    const std::vector<ServiceEntry> entries = ParseServices(
        "OFFICE.WORLD =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = db.example.com)(PORT = 5433))\n"
        "    (CONNECT_DATA = (DATABASE = tambrin))\n  )\n"
        "LOCAL = (DESCRIPTION = (CONNECT_DATA = (DATABASE = t2)))\nFILES = (DIRECTORY = f)\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].IsServer());
    EXPECT_EQ(entries[0].host + "|" + entries[0].port + "|" + entries[0].database, "db.example.com|5433|tambrin");
    EXPECT_TRUE(entries[0].directory.empty());
    EXPECT_TRUE(entries[1].IsServer());
    EXPECT_EQ(entries[1].host + "|" + entries[1].port + "|" + entries[1].database, "||t2");
    EXPECT_FALSE(entries[2].IsServer());
}

TEST(ServicesFile, NestingBeyondAnyRealFileIsReportedAsDamage)
{
    std::string damage;
    const std::string sound = "A = (DESCRIPTION = (ADDRESS_LIST = (ADDRESS = (PROTOCOL = TCP)))(DIRECTORY = a))\n";
    EXPECT_EQ(ParseServices(sound, &damage).size(), 1u);
    EXPECT_TRUE(damage.empty()) << damage;
    // Sixty thousand nested lists after a sound entry: the entry before the
    // damage is still read.
    std::string deep = sound + "B =\n ";
    for (int i = 0; i < 60000; ++i)
        deep += "(L=";
    deep += "(DIRECTORY = b)" + std::string(60000, ')');
    const std::vector<ServiceEntry> entries = ParseServices(deep, &damage);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].alias, "A");
    EXPECT_NE(damage.find("nested deeper than"), std::string::npos) << damage;
    EXPECT_NE(damage.find("line 3"), std::string::npos) << damage;
}

TEST(Identifiers, PlainNamesOnly)
{
    const std::pair<const char*, bool> names[] = {
        {"GULF_MEXICO", true}, {"ds_leh", true}, {"A$B#C", true}, {"A", true},
        {"A23456789012345678901234567890", true}, {"A234567890123456789012345678901", false},
        {"1ABC", false}, {"_A", false}, {"", false}, {"A B", false}, {"A;DROP", false}, {"A'B", false},
        {"TAMBRIN.DS", false}, {"\"A\"", false}, {"A-B", false},
    };
    for (const auto& [name, ok] : names)
        EXPECT_EQ(IsPlainIdentifier(name), ok) << name;
    EXPECT_TRUE(IsPlainIdentifier("TAMBRIN.DS_LEH", true));
    EXPECT_FALSE(IsPlainIdentifier("A.B.C", true));
    EXPECT_FALSE(IsPlainIdentifier(".B", true));
}

TEST(Identifiers, LiteralsDoubleTheirQuotes)
{
    EXPECT_EQ(QuoteLiteral("BAY'S EDGE"), "'BAY''S EDGE'");
    EXPECT_EQ(QuoteLiteral(""), "''");
    EXPECT_EQ(QuoteLiteral("''"), "''''''");
    EXPECT_EQ(QuoteLiteral(std::string_view("ab\0cd", 5)), "'ab'");
}


// Who a grant goes to: the names typed or every user of the service but its
// maker, never PUBLIC or a role outside the service; a user the service
// lists without a role is left out, and named once in a process.
TEST(Identifiers, GranteesAreTheServicesUsersWithARole)
{
    const ServiceUserList service{{"ALICE", "GOMDATA", "TAMBRIN"}, {"BOB"}};
    using Names = std::vector<std::string>;
    struct Case
    {
        Names names;
        bool withService;
        bool ok;
        Names users, leftOut;
        std::string refused;
        GranteeRefusal why = GranteeRefusal::NotAName;
    };
    const Case cases[] = {
        {{}, true, true, {"ALICE", "GOMDATA"}, {"BOB"}, ""},
        {{}, false, true, {}, {}, ""},
        {{"gomdata", "alice", "GOMDATA"}, true, true, {"GOMDATA", "ALICE"}, {}, ""},
        {{"alice", "bob", "Bob"}, true, true, {"ALICE"}, {"BOB"}, ""},
        {{"bob"}, true, true, {}, {"BOB"}, ""},
        {{"TAMBRIN"}, true, true, {"TAMBRIN"}, {}, ""},
        {{"alice", "public"}, true, false, {}, {}, "public", GranteeRefusal::NotAUser},
        {{"OUTSIDE"}, true, false, {}, {}, "OUTSIDE", GranteeRefusal::NotAUser},
        {{"alice", "a;b"}, true, false, {}, {}, "a;b", GranteeRefusal::NotAName},
        {{"a;b"}, false, false, {}, {}, "a;b", GranteeRefusal::NotAName},
        {{"OUTSIDE", "bob"}, false, true, {"OUTSIDE", "BOB"}, {}, ""},
    };
    for (const Case& c : cases) {
        Grantees g;
        std::string typed;
        for (const std::string& n : c.names)
            typed += n + " ";
        SCOPED_TRACE(typed + (c.withService ? "(service)" : "(names alone)"));
        ASSERT_EQ(ServiceGrantees(c.names, c.withService ? &service : nullptr, "TAMBRIN", g), c.ok);
        if (!c.ok) {
            EXPECT_EQ(g.refused, c.refused);
            EXPECT_EQ(g.why, c.why);
            continue;
        }
        EXPECT_EQ(g.users, c.users);
        EXPECT_EQ(g.leftOut, c.leftOut);
    }

    const std::string tag = "GONE" + std::to_string(getpid());
    EXPECT_EQ(LeftOutNotice({tag + "A"}),
              tag + "A is a user of this service whose role the server no longer has: no table is granted to it (the "
                    "administrator's kvoraadm remove-user takes it off the service's list, create-user makes its "
                    "role again)");
    EXPECT_EQ(LeftOutNotice({tag + "A"}), "");
    EXPECT_EQ(LeftOutNotice({tag + "A", tag + "B", tag + "C"}).substr(0, 2 * tag.size() + 45),
              tag + "B and " + tag + "C are users of this service whose roles");
    EXPECT_EQ(LeftOutNotice({tag + "C", tag + "B"}), "");
    EXPECT_EQ(LeftOutNotice({}), "");
}
class Services : public OraFixture
{
};

TEST_P(Services, ServiceNamesResolveWithOrWithoutDomain)
{
    std::string folder;
    Error error;
    for (const char* name : {"TEST", "test", "TEST.WORLD", ""}) {
        EXPECT_TRUE(ResolveService(name, folder, error)) << name;
        EXPECT_EQ(folder, m_home + "/test") << name;
    }
    EXPECT_FALSE(ResolveService("TEST.OTHER", folder, error));
    EXPECT_EQ(error.code, 12154);
    // the alias line ends in "= " as alias lists expect
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    EXPECT_NE(text.find("TEST.WORLD = \n"), std::string::npos);
    std::string message;
    EXPECT_FALSE(CreateService("test", "again", message));
    EXPECT_FALSE(CreateService("OTHER", "bad)folder", message));
    EXPECT_TRUE(CreateService("OTHER", "other", message)) << message;
    EXPECT_TRUE(ResolveService("OTHER", folder, error));
}

// A service's making refused at each call of the files it makes (the
// folder, its two databases, the services file) leaves no folder, no
// database file and the services file as it was.
TEST_P(Services, AServiceRefusedOnTheWayLeavesNothingItMade)
{
    std::string before;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), before));
    std::string message;
    kvfs::fault::Count();
    ASSERT_TRUE(CreateService("COUNTED", "counted", message)) << message;
    kvfs::fault::Off();
    using kvfs::fault::Call;
    using kvfs::fault::Domain;
    std::vector<std::pair<Domain, Call>> kinds;
    for (Domain domain : {Domain::Files, Domain::Database})
        for (Call call : {Call::Open, Call::Write, Call::Sync, Call::Rename, Call::MakeFolder})
            kinds.emplace_back(domain, call);
    int refused = 0;
    for (const auto& [domain, call] : kinds) {
        const long calls = kvfs::fault::Calls(domain, call);
        for (long n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(n));
            std::string services;
            ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), services));
            kvfs::fault::Fail(domain, call, n, ENOSPC);
            const bool made = CreateService("WALKED", "walked", message);
            kvfs::fault::Off();
            std::string after;
            ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), after));
            // the other services are kept whatever was refused
            EXPECT_EQ(after.substr(0, services.size()), services) << message;
            const bool named = after.find("WALKED") != std::string::npos;
            if (!made) {
                ++refused;
                EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
            }
            // a service named has its folder (a refusal after the file went
            // into place, or one the making passed over); one not named
            // left nothing
            EXPECT_EQ(std::filesystem::exists(m_home + "/walked"), named) << message;
            if (named) {
                std::string removed;
                ASSERT_TRUE(RemoveService("WALKED", removed)) << removed;
                std::filesystem::remove_all(m_home + "/walked");
            }
        }
    }
    EXPECT_GT(refused, 3);
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    EXPECT_NE(text.find("COUNTED"), std::string::npos);
    EXPECT_EQ(text.find("WALKED"), std::string::npos);
}

TEST_P(Services, ADamagedServicesFileIsReportedAndLeftAlone)
{
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    std::string damaged = text + "BROKEN = ";
    for (int i = 0; i < 70; ++i)
        damaged += "(L = ";
    damaged += "\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(ServicesFilePath(), damaged));
    std::string folder;
    Error error;
    EXPECT_FALSE(ResolveService("TEST", folder, error));
    EXPECT_EQ(error.code, 12154);
    EXPECT_NE(error.text.find("is damaged"), std::string::npos) << error.text;
    std::string message;
    EXPECT_FALSE(CreateService("OTHER", "other", message));
    EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
    EXPECT_FALSE(AddServiceAlias("PRODUCTION", "TEST", message));
    std::string after;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), after));
    EXPECT_EQ(after, damaged);
    EXPECT_FALSE(std::filesystem::exists(m_home + "/other"));
}

TEST_P(Services, AnAliasAnswersForItsService)
{
    std::string message;
    ASSERT_TRUE(AddServiceAlias("production", "TEST", message)) << message;
    std::string folder;
    Error error;
    for (const char* name : {"PRODUCTION", "production", "PRODUCTION.WORLD"}) {
        EXPECT_TRUE(ResolveService(name, folder, error)) << name;
        EXPECT_EQ(folder, m_home + "/test") << name;
    }
    EXPECT_NE(Session::Logon("tambrin", "tambrin", "PRODUCTION", error), nullptr) << error.text;
    // The first alias stays the default database.
    EXPECT_TRUE(ResolveService("", folder, error));
    EXPECT_EQ(folder, m_home + "/test");
    EXPECT_FALSE(AddServiceAlias("PRODUCTION", "TEST", message));
    EXPECT_NE(message.find("already names"), std::string::npos) << message;
    EXPECT_FALSE(AddServiceAlias("OTHER", "NOWHERE", message));
    EXPECT_FALSE(AddServiceAlias("A;B", "TEST", message));
    EXPECT_FALSE(CreateService("PRODUCTION", "prod", message));
}

TEST_P(Services, LogonErrors)
{
    struct Case
    {
        const char* user;
        const char* password;
        const char* service;
        int code;
    };
    const Case cases[] = {
        {"tambrin", "wrong", "TEST", 1017},
        {"tambrin", "TAMBRIN", "TEST", 1017}, // passwords are case-sensitive
        {"nobody", "tambrin", "TEST", 1017},
        {"tam'brin", "x", "TEST", 1017},
        {"tambrin", "", "TEST", 1005},
        {"tambrin", "tambrin", "NOWHERE", 12154},
    };
    for (const Case& c : cases) {
        Error error;
        EXPECT_EQ(Session::Logon(c.user, c.password, c.service, error), nullptr);
        EXPECT_EQ(error.code, c.code) << c.user << "/" << c.password << "@" << c.service;
    }
    std::filesystem::remove(m_home + "/test/system.db");
    Error error;
    EXPECT_EQ(Session::Logon("tambrin", "tambrin", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1034);
}

TEST_P(Services, PasswordsAreStoredOnlyAsSaltedHashes)
{
    std::string message;
    ASSERT_TRUE(CreateUser("TEST", "loader", "S3cret-Pa55", message)) << message;
    ASSERT_TRUE(CreateUser("TEST", "loader2", "S3cret-Pa55", message)) << message;
    m_session.reset();
    for (const auto& entry : std::filesystem::directory_iterator(m_home + "/test")) {
        std::string bytes;
        ASSERT_TRUE(kvfs::ReadFile(entry.path().string(), bytes));
        EXPECT_EQ(bytes.find("S3cret-Pa55"), std::string::npos) << entry.path();
    }
    EXPECT_NE(Logon("LOADER", "S3cret-Pa55"), nullptr);
    // Logging on again after a logon was verified: still refused for
    // another password, a password near it and the old one after a change.
    Error error;
    for (const char* wrong : {"S3cret-Pa5", "S3cret-Pa555", "s3cret-Pa55", ""})
        EXPECT_EQ(Session::Logon("loader", wrong, "TEST", error), nullptr) << wrong;
    EXPECT_NE(Logon("LOADER", "S3cret-Pa55"), nullptr);
    EXPECT_NE(Logon("LOADER2", "S3cret-Pa55"), nullptr);
    ASSERT_TRUE(SetUserPassword("TEST", "loader", "n3w", message)) << message;
    EXPECT_EQ(Session::Logon("loader", "S3cret-Pa55", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_NE(Logon("loader", "n3w"), nullptr);
    EXPECT_NE(Logon("LOADER2", "S3cret-Pa55"), nullptr);
}

TEST_P(Services, UserNamesAndLimits)
{
    std::string message;
    for (const char* bad : {"MAIN", "temp", "PUBLIC", "SELECT", "1X", "A B", "TAMBRIN"})
        EXPECT_FALSE(CreateUser("TEST", bad, "pw", message)) << bad;
    EXPECT_FALSE(CreateUser("TEST", "NOPASS", "", message));
    for (const char* bad : {"USERS STORAGE (INITIAL 1)", "X;Y", "", "9A"})
        EXPECT_FALSE(CreateUser("TEST", "BADSPACE", "pw", message, bad)) << bad;
    for (int i = 3; i <= kMaxUsersPerService; ++i)
        ASSERT_TRUE(CreateUser("TEST", "U" + std::to_string(i), "pw", message)) << message;
    EXPECT_FALSE(CreateUser("TEST", "ONE_TOO_MANY", "pw", message));
    // every schema is reachable, also from a logon made before it existed
    auto last = Logon("U10", "pw");
    ASSERT_NE(last, nullptr);
    Exec(*last, "create table t (n number)");
    EXPECT_EQ(Value("select count(*) from u10.t"), "0");
}

TEST_P(Services, AServerServiceResolvesToItsAddress)
{
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    text += "OFFICE.WORLD = (DESCRIPTION = (ADDRESS = (HOST = /run/pg)(PORT = 5433))"
            "(CONNECT_DATA = (DATABASE = tambrin)))\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(ServicesFilePath(), text));
    ServiceLocation at;
    Error error;
    ASSERT_TRUE(ResolveService("office", at, error)) << error.text;
    EXPECT_TRUE(at.IsServer());
    EXPECT_EQ(at.host + "|" + at.port + "|" + at.database, "/run/pg|5433|tambrin");
    EXPECT_TRUE(at.folder.empty());
    // a folder is asked for: there is none
    std::string folder;
    EXPECT_FALSE(ResolveService("OFFICE", folder, error));
    EXPECT_EQ(error.code, 12154);
    ASSERT_TRUE(ResolveService("TEST", at, error));
    EXPECT_FALSE(at.IsServer());
    EXPECT_EQ(at.folder, m_home + "/test");
    // another name for the server service names the same server
    std::string message;
    ASSERT_TRUE(AddServiceAlias("BRANCH", "OFFICE", message)) << message;
    ASSERT_TRUE(ResolveService("BRANCH", at, error));
    EXPECT_EQ(at.host + "|" + at.port + "|" + at.database, "/run/pg|5433|tambrin");
}

TEST_P(Services, AdminProgramCreatesServicesAndUsers)
{
    // each command says in one line what it did
    std::string output;
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-service", "demo", "demo"}, "", &output), 0);
    EXPECT_EQ(output, "kvoraadm: service DEMO made in the folder demo, named in " + ServicesFilePath() + "\n");
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "DEMO", "tambrin", "PROD_DATA"}, "secret\n", &output), 0);
    EXPECT_EQ(output, "kvoraadm: user TAMBRIN added to the service DEMO\n");
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "DEMO", "nopass"}, ""), 1);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "DEMO", "tambrin"}, "again\n"), 1);
    EXPECT_EQ(RunAdmin({"--home", m_home, "frobnicate"}, ""), 2);
    Error error;
    auto s = Session::Logon("tambrin", "secret", "DEMO", error);
    ASSERT_NE(s, nullptr) << error.text;
    EXPECT_EQ(Value(*s, "select default_tablespace from user_users"), "PROD_DATA");
    EXPECT_EQ(RunAdmin({"--home", m_home, "set-password", "DEMO", "tambrin"}, "other\r\n", &output), 0);
    EXPECT_EQ(output, "kvoraadm: the password of TAMBRIN on DEMO is set\n");
    EXPECT_NE(Session::Logon("tambrin", "other", "DEMO", error), nullptr);
}

// A user removed from a service in a folder: refused while its schema
// holds objects, unless with --cascade; then its schema, its index on
// another user's table and the keys that point at its tables go with it,
// and the other users' tables stay.  The name can be given again.
TEST_P(Services, AdminProgramRemovesAUserAndWhatItsSchemaHolds)
{
    std::string output;
    const auto run = [&](std::vector<std::string> args, const std::string& input = "") {
        args.insert(args.begin(), {"--home", m_home});
        return RunAdmin(args, input, &output);
    };
    ASSERT_EQ(run({"create-user", "TEST", "leaver"}, "pw\n"), 0) << output;
    {
        auto leaver = Logon("LEAVER", "pw");
        ASSERT_NE(leaver, nullptr);
        Exec(*leaver, "create table own (n number primary key)");
        Exec(*leaver, "insert into own values (1)");
        Exec(*leaver, "create table scott.made (n number)");
        Exec("create table scott.keyed (n number references leaver.own (n))");
        Exec("create table scott.t (n number)");
        Exec(*leaver, "create unique index leaver.t_n on scott.t (n)");
        Exec("insert into scott.t values (1)");
        Exec("commit");
    }
    EXPECT_EQ(run({"remove-user", "TEST", "nobody"}), 1);
    EXPECT_EQ(output, "kvoraadm: user NOBODY does not exist\n");
    EXPECT_EQ(run({"remove-user", "TEST", "leaver"}), 1);
    EXPECT_EQ(output, "kvoraadm: the schema of LEAVER holds LEAVER.OWN, LEAVER.SYS_C000001 and LEAVER.T_N: a removal with "
                      "--cascade drops them with the user; nothing was changed\n")
        << output;
    EXPECT_NE(Logon("LEAVER", "pw"), nullptr);
    EXPECT_EQ(Value("select count(*) from leaver.own"), "1");

    EXPECT_EQ(run({"remove-user", "--cascade", "TEST", "leaver"}), 0) << output;
    EXPECT_EQ(output.substr(0, output.find(" with ")), "kvoraadm: user LEAVER removed from the service TEST; its schema went");
    Error error;
    EXPECT_EQ(Session::Logon("LEAVER", "pw", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_EQ(ErrorOf("select count(*) from leaver.own").code, 942);
    EXPECT_FALSE(std::filesystem::exists(SchemaDatabasePath(m_home + "/test", "LEAVER")));
    // the other users' tables stay, the unique index and the key go
    EXPECT_EQ(Value("select count(*) from scott.made"), "0");
    Exec("insert into scott.t values (1)");
    Exec("insert into scott.keyed values (7)");
    Exec("commit");
    EXPECT_EQ(Value("select count(*) from all_indexes where index_name = 'T_N'"), "0");
    // the name is free again, its schema empty
    ASSERT_EQ(run({"create-user", "TEST", "leaver"}, "again\n"), 0) << output;
    auto again = Logon("LEAVER", "again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Value(*again, "select count(*) from user_tables"), "0");
    Exec(*again, "create table own (n number)");
}

// A schema file that cannot be removed with its user is named in the note,
// with the cause; the user is gone all the same.
TEST_P(Services, ASchemaFileLeftByARemovedUserIsNamed)
{
    std::string message, note;
    ASSERT_TRUE(CreateUser("TEST", "leaver", "pw", message)) << message;
    {
        auto leaver = Logon("LEAVER", "pw");
        ASSERT_NE(leaver, nullptr);
        Exec(*leaver, "create table own (n number)");
        Exec(*leaver, "commit");
    }
    const std::string file = SchemaDatabasePath(m_home + "/test", "LEAVER");
    ASSERT_TRUE(std::filesystem::exists(file));
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 1, EACCES);
    const bool removed = RemoveUser("TEST", "leaver", true, message, &note);
    kvfs::fault::Off();
    ASSERT_TRUE(removed) << message;
    ASSERT_TRUE(kvfs::fault::Failed());
    EXPECT_EQ(kvfs::fault::Failed()->path, file);
    EXPECT_EQ(note, "its schema went with LEAVER.OWN; its schema file " + file + " could not be removed: " +
                        std::strerror(EACCES))
        << note;
    EXPECT_TRUE(std::filesystem::exists(file));
    Error error;
    EXPECT_EQ(Session::Logon("LEAVER", "pw", "TEST", error), nullptr);
}

TEST_P(Services, AdminProgramsRunAtOnceLoseNoService)
{
    // Eight programs add a service each to the same file at the same time.
    std::vector<std::thread> runs;
    std::vector<int> codes(8, -1);
    for (int i = 0; i < 8; ++i)
        runs.emplace_back([&, i] {
            codes[static_cast<std::size_t>(i)] =
                RunAdmin({"--home", m_home, "create-service", "S" + std::to_string(i), "s" + std::to_string(i)}, "");
        });
    for (std::thread& t : runs)
        t.join();
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    std::string damage;
    const std::vector<ServiceEntry> entries = ParseServices(text, &damage);
    EXPECT_TRUE(damage.empty());
    EXPECT_EQ(entries.size(), 9u) << text;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(codes[static_cast<std::size_t>(i)], 0) << i;
        std::string folder;
        Error error;
        EXPECT_TRUE(ResolveService("S" + std::to_string(i), folder, error)) << i;
    }
}

// A service's server moves, a name is dropped: the program rewrites only
// the definition it names, and the names that shared it keep their address.
TEST_P(Services, AdminProgramRepointsAndRemovesServices)
{
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--home", m_home});
        std::string output;
        const int code = RunAdmin(args, "", &output);
        return std::to_string(code) + (code ? " " + output : "");
    };
    ASSERT_EQ(run({"create-service", "OTHER", "other"}), "0");
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    text += "# the office server\n"
            "OFFICE.WORLD =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = /run/pg)(PORT = 5433))\n"
            "    (CONNECT_DATA = (DATABASE = tambrin))\n  )\n"
            "A.WORLD, B.WORLD = (DESCRIPTION = (DIRECTORY = test))\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(ServicesFilePath(), text));
    const auto where = [](const std::string& name) {
        ServiceLocation at;
        Error error;
        if (!ResolveService(name, at, error))
            return "ORA-" + std::to_string(error.code);
        return at.IsServer() ? at.host + "|" + at.port + "|" + at.database : at.folder;
    };

    EXPECT_EQ(run({"set-service-address", "office", "db2.example.com", "5444", "tambrin2"}), "0");
    EXPECT_EQ(where("OFFICE"), "db2.example.com|5444|tambrin2");
    // a server may become a folder and back; a name of a shared definition
    // moves alone
    std::string said;
    EXPECT_EQ(RunAdmin({"--home", m_home, "set-service-address", "OFFICE.WORLD", "other"}, "", &said), 0);
    EXPECT_EQ(said, "kvoraadm: OFFICE.WORLD now names the service in the folder other, in " + ServicesFilePath() +
                        "\n");
    EXPECT_EQ(where("OFFICE"), m_home + "/other");
    EXPECT_EQ(run({"set-service-address", "B", "", "", "tambrin3"}), "0");
    EXPECT_EQ(where("B"), "||tambrin3");
    EXPECT_EQ(where("A"), m_home + "/test");
    EXPECT_EQ(where("TEST"), m_home + "/test");
    EXPECT_EQ(where("OTHER"), m_home + "/other");

    // refused: nothing changes
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"set-service-address", "MISSING", "other"},
             {"set-service-address", "OFFICE", "nowhere"},
             {"set-service-address", "OFFICE", "bad)folder"},
             {"set-service-address", "OFFICE", "h", "1", ""},
             {"set-service-address", "OFFICE", "h(", "1", "db"},
             {"remove-service", "MISSING"}}) {
        EXPECT_EQ(run(bad).substr(0, 1), "1") << bad[0] << " " << bad[1];
    }
    EXPECT_EQ(run({"remove-service"}).substr(0, 1), "2");
    std::string unchanged;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), unchanged));
    EXPECT_EQ(unchanged, text);

    EXPECT_EQ(run({"remove-service", "A.WORLD"}), "0");
    EXPECT_EQ(run({"remove-service", "office"}), "0");
    EXPECT_EQ(where("A"), "ORA-12154");
    EXPECT_EQ(where("OFFICE"), "ORA-12154");
    EXPECT_EQ(where("B"), "||tambrin3");
    EXPECT_EQ(where("TEST"), m_home + "/test");
    // the folders are left, the comment too, and the file reads as sound
    EXPECT_TRUE(std::filesystem::is_directory(m_home + "/other"));
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    EXPECT_NE(text.find("# the office server\n"), std::string::npos) << text;
    std::string damage;
    std::vector<std::string> aliases;
    for (const ServiceEntry& e : ParseServices(text, &damage))
        aliases.push_back(e.alias);
    EXPECT_TRUE(damage.empty()) << damage;
    EXPECT_EQ(aliases, (std::vector<std::string>{"TEST.WORLD", "OTHER.WORLD", "B.WORLD"})) << text;
    // a removed name can be made again
    EXPECT_EQ(run({"create-service", "A", "a"}), "0");
    EXPECT_EQ(where("A"), m_home + "/a");
}

TEST_P(Services, RemovalsAndAdditionsAtOnceLoseNoService)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(RunAdmin({"--home", m_home, "create-service", "S" + std::to_string(i), "s" + std::to_string(i)}, ""),
                  0);
    std::vector<std::thread> runs;
    std::vector<int> codes(8, -1);
    for (int i = 0; i < 8; ++i)
        runs.emplace_back([&, i] {
            const std::string n = std::to_string(i % 4);
            codes[static_cast<std::size_t>(i)] =
                i < 4 ? RunAdmin({"--home", m_home, "remove-service", "S" + n}, "")
                      : RunAdmin({"--home", m_home, "create-service", "T" + n, "t" + n}, "");
        });
    for (std::thread& t : runs)
        t.join();
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    std::vector<std::string> aliases;
    for (const ServiceEntry& e : ParseServices(text))
        aliases.push_back(e.alias);
    std::sort(aliases.begin(), aliases.end());
    EXPECT_EQ(aliases, (std::vector<std::string>{"T0.WORLD", "T1.WORLD", "T2.WORLD", "T3.WORLD", "TEST.WORLD"}))
        << text;
    for (int code : codes)
        EXPECT_EQ(code, 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, Services, ::testing::Values(Backend::File), BackendName);

} // namespace kvora::test
