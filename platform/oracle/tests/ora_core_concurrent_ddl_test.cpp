// Schema changes of several sessions at the same moment on a server: two
// users making tables in one schema and granting them, round after round,
// all complete with every grant (the server's catalog rows that such
// changes share are updated one session at a time).
#include "ora_core_fixture.h"

#include "ora_admin.h"
#include "ora_ident.h"
#include "ora_pg_p.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace kvora::test {

namespace {

class ConcurrentDdl : public OraFixture
{
protected:
    // The administrator's statement on the test database.
    std::unique_ptr<pg::Connection> Admin()
    {
        ServiceLocation at;
        std::string host, port;
        EXPECT_TRUE(TestServer(host, port));
        at.host = host;
        at.port = port;
        at.database = m_database;
        Error error;
        std::unique_ptr<pg::Connection> admin = pg::Connection::Open(at, "", "", error);
        EXPECT_NE(admin, nullptr) << error.text;
        return admin;
    }
};

TEST_P(ConcurrentDdl, TwoUsersMakingAndGrantingTablesInOneSchemaAtOnceBothComplete)
{
    constexpr int kRounds = 20;
    constexpr int kTables = 4;
    // roles are the whole server's: names of this run only
    const std::vector<std::string> users = {"DDL_A_" + std::to_string(getpid()), "DDL_B_" + std::to_string(getpid())};
    std::unique_ptr<pg::Connection> admin = Admin();
    ASSERT_NE(admin, nullptr);
    std::string message;
    for (const std::string& u : users) {
        ASSERT_TRUE(CreateUser("TEST", u, "pw", message)) << message;
        admin->Exec("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO " + QuoteSqlIdentifier(u));
    }
    std::barrier start(2);
    std::vector<std::vector<std::string>> failures(2);
    auto run = [&](int me) {
        Error error;
        std::unique_ptr<Session> s = Session::Logon(users[me], "pw", "TEST", error);
        if (!s) {
            failures[me].push_back("logon: " + error.text);
            start.arrive_and_drop();
            return;
        }
        const std::string other = users[1 - me];
        for (int round = 0; round < kRounds; ++round) {
            // both begin each round together
            start.arrive_and_wait();
            for (int t = 0; t < kTables; ++t) {
                const std::string table = "TAMBRIN.R" + std::to_string(round) + (me ? "B" : "A") + "_T" +
                                          std::to_string(t);
                for (const std::string& sql :
                     {"create table " + table + " (refnum number, name varchar2(20))",
                      "grant select, delete, update, insert on " + table + " to " + other}) {
                    const Error e = ErrorOf(*s, sql);
                    if (e.code != 0)
                        failures[me].push_back(sql + ": " + e.text);
                }
            }
        }
    };
    std::thread a(run, 0);
    std::thread b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures[0], std::vector<std::string>{});
    EXPECT_EQ(failures[1], std::vector<std::string>{});

    // every table there, each with the other user's four rights
    for (int me = 0; me < 2; ++me) {
        const std::string other = users[1 - me];
        pg::Result r = admin->Query(
            "SELECT count(*), count(*) FILTER (WHERE has_table_privilege($1, c.oid, 'SELECT') AND"
            " has_table_privilege($1, c.oid, 'INSERT') AND has_table_privilege($1, c.oid, 'UPDATE') AND"
            " has_table_privilege($1, c.oid, 'DELETE')) FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n"
            " ON n.oid = c.relnamespace WHERE n.nspname = 'TAMBRIN' AND c.relkind = 'r' AND c.relname LIKE $2",
            {other.c_str(), me ? "R%B\\_T%" : "R%A\\_T%"});
        EXPECT_EQ(std::string(PQgetvalue(r.get(), 0, 0)), std::to_string(kRounds * kTables)) << users[me];
        EXPECT_EQ(std::string(PQgetvalue(r.get(), 0, 1)), std::to_string(kRounds * kTables)) << users[me];
    }
}

// The administrator grants on the schemas (a new user's rights, as the
// README's set-up does) while a user grants tables: the user's grants all
// complete, in the product schema every user may use and in the user's own,
// which the grantees reach only by the grant.
TEST_P(ConcurrentDdl, GrantsWhileTheAdministratorGrantsOnTheSchemaAllComplete)
{
    constexpr int kTables = 30;
    constexpr int kGrantees = 6;
    const std::string tag = std::to_string(getpid());
    const std::string user = "GRANTING_" + tag;
    std::vector<std::string> grantees;
    for (int g = 0; g < kGrantees; ++g)
        grantees.push_back("GRANTEE_" + std::to_string(g) + "_" + tag);
    std::unique_ptr<pg::Connection> admin = Admin();
    ASSERT_NE(admin, nullptr);
    std::string message;
    std::vector<std::string> users = grantees;
    users.push_back(user);
    for (const std::string& u : users) {
        ASSERT_TRUE(CreateUser("TEST", u, "pw", message)) << message;
        admin->Exec("GRANT USAGE, CREATE ON SCHEMA \"TAMBRIN\" TO " + QuoteSqlIdentifier(u));
    }
    Error error;
    std::unique_ptr<Session> s = Session::Logon(user, "pw", "TEST", error);
    ASSERT_NE(s, nullptr) << error.text;

    std::atomic<bool> done = false;
    std::thread administrator([&] {
        std::unique_ptr<pg::Connection> other = Admin();
        if (!other)
            return;
        for (long n = 0; !done; ++n) {
            const std::string schema = n % 2 ? "TAMBRIN" : user;
            try {
                other->Exec("GRANT USAGE ON SCHEMA " + QuoteSqlIdentifier(schema) + " TO " + QuoteSqlIdentifier(user));
            } catch (const OraException&) {
                // (refused for the user's change at the same moment)
            }
        }
    });
    std::vector<std::string> failures;
    for (int t = 0; t < kTables; ++t)
        for (const std::string& owner : {std::string("TAMBRIN"), user}) {
            const std::string table = owner + ".G" + tag + "_T" + std::to_string(t);
            const std::string& grantee = grantees[static_cast<std::size_t>(t % kGrantees)];
            for (const std::string& sql : {"create table " + table + " (refnum number)",
                                           "grant select, insert on " + table + " to " + grantee}) {
                const Error e = ErrorOf(*s, sql);
                if (e.code != 0)
                    failures.push_back(sql + ": " + e.text);
            }
        }
    done = true;
    administrator.join();
    EXPECT_EQ(failures, std::vector<std::string>{});
    // each table with its grantee's rights, reachable in its schema
    for (int t = 0; t < kTables; ++t)
        for (const std::string& owner : {std::string("TAMBRIN"), user}) {
            const std::string table = QuoteSqlIdentifier(owner) + ".\"G" + tag + "_T" + std::to_string(t) + "\"";
            const std::string& grantee = grantees[static_cast<std::size_t>(t % kGrantees)];
            pg::Result r = admin->Query("SELECT has_table_privilege($1, $2, 'SELECT') AND has_table_privilege($1, $2,"
                                        " 'INSERT') AND has_schema_privilege($1, $3, 'USAGE')",
                                        {grantee.c_str(), table.c_str(), owner.c_str()});
            EXPECT_EQ(std::string(PQgetvalue(r.get(), 0, 0)), "t") << table << " " << grantee;
        }
}

INSTANTIATE_TEST_SUITE_P(Servers, ConcurrentDdl, ::testing::Values(Backend::Server), BackendName);
KVORA_ON_A_SERVER_IN_ANOTHER_LANGUAGE(ConcurrentDdl);

} // namespace

} // namespace kvora::test
