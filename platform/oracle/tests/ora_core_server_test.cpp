// What only a database server has: real privileges (a user without the
// grant gets ORA-00942 or ORA-01031, as Oracle answers), logons checked by
// the server, a connection that can be lost (ORA-03113, then ORA-03114,
// no crash), and several programs writing and reading at once.
#include "ora_core_fixture.h"

#include "kvesql.h"
#include "kvoci.h"
#include "ora_home.h"
#include "ora_lock.h"
#include "ora_pg_p.h"
#include "kvfs.h"
#include "ora_admin.h"
#include "ora_errors.h"
#include "test_folders.h"

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kvora::test {

namespace {

class ServerOnly : public OraFixture
{
protected:
    // A connection to a database of the test server, as `role` (the
    // server's administrator for "").
    static PGconn* ConnectAs(const std::string& db, const std::string& role, const std::string& password)
    {
        std::string host, port;
        TestServer(host, port);
        std::vector<const char*> keys = {"host", "port", "dbname"}, values = {host.c_str(), port.c_str(), db.c_str()};
        if (!role.empty()) {
            keys.insert(keys.end(), {"user", "password"});
            values.insert(values.end(), {role.c_str(), password.c_str()});
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        return PQconnectdbParams(keys.data(), values.data(), 0);
    }
    // The one value of a query, "" for a command, else the server's error.
    static std::string Answer(PGconn* c, const std::string& sql)
    {
        PGresult* r = PQexec(c, sql.c_str());
        const std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? PQgetvalue(r, 0, 0)
                              : PQresultStatus(r) == PGRES_COMMAND_OK                 ? ""
                                                                                      : PQerrorMessage(c);
        PQclear(r);
        return v;
    }

    // kvoraadm with the test's Oracle home, and what it wrote.
    int RunAdminHere(std::vector<std::string> args, const std::string& input, std::string& out) const
    {
        args.insert(args.begin(), {"--home", m_home});
        return RunAdmin(args, input, &out);
    }

    // The databases and roles of a test dropped at its end, and the
    // administrator's connection closed.
    struct Cleanup
    {
        PGconn* super;
        std::vector<std::string> databases, roles;
        ~Cleanup()
        {
            for (const std::string& d : databases)
                PQclear(PQexec(super, ("DROP DATABASE IF EXISTS \"" + d + "\" WITH (FORCE)").c_str()));
            for (const std::string& r : roles)
                PQclear(PQexec(super, ("DROP ROLE IF EXISTS \"" + r + "\"").c_str()));
            PQfinish(super);
        }
    };

    // Ends the server processes of a user's connections to the test
    // database, from the administrator's side.
    void TerminateUser(const std::string& user)
    {
        std::string host, port;
        ASSERT_TRUE(TestServer(host, port));
        const char* keys[] = {"host", "port", "dbname", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), m_database.c_str(), nullptr};
        PGconn* admin = PQconnectdbParams(keys, values, 0);
        ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
        const char* params[] = {user.c_str()};
        PGresult* r = PQexecParams(admin,
                                   "SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity"
                                   " WHERE datname = current_database() AND usename = $1",
                                   1, nullptr, params, nullptr, nullptr, 0);
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(admin);
        PQclear(r);
        PQfinish(admin);
    }
};

TEST_P(ServerOnly, PrivilegesAreTheServersGrantsAndRevokes)
{
    Exec("create table ds_leh (refnum number, lenum varchar2(10))");
    Exec("insert into ds_leh values (1, 'G1234')");
    Exec("commit");
    auto scott = Logon("SCOTT", "tiger");
    // no privilege at all: the table does not exist for SCOTT
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from tambrin.ds_leh").code, 942);
    EXPECT_TRUE(Query(*scott, "select table_name from all_tables where owner = 'TAMBRIN'").empty());
    Exec("grant select on ds_leh to scott");
    EXPECT_EQ(Value(*scott, "select count(*) from tambrin.ds_leh"), "1");
    EXPECT_EQ(Query(*scott, "select table_name from all_tables where owner = 'TAMBRIN'"), (Rows{{"DS_LEH"}}));
    // some privilege, not this one
    EXPECT_EQ(ErrorOf(*scott, "insert into tambrin.ds_leh values (2, 'G2')").code, 1031);
    EXPECT_EQ(ErrorOf(*scott, "drop table tambrin.ds_leh").code, 1031);
    Exec("grant insert, update on ds_leh to public");
    Exec(*scott, "insert into tambrin.ds_leh values (2, 'G2')");
    Exec(*scott, "commit");
    EXPECT_EQ(Value("select count(*) from ds_leh"), "2");
    Exec("revoke select, insert, update on ds_leh from scott");
    Exec("revoke insert, update on ds_leh from public");
    EXPECT_EQ(ErrorOf(*scott, "select count(*) from tambrin.ds_leh").code, 942);
    // SCOTT cannot grant what it does not own, nor make public synonyms for it
    EXPECT_EQ(ErrorOf(*scott, "create public synonym ds_leh for tambrin.ds_leh").code, 1031);
    Exec("grant select on ds_leh to scott");
    EXPECT_EQ(ErrorOf(*scott, "create public synonym ds_leh for tambrin.ds_leh").code, 1031);
    EXPECT_EQ(ErrorOf(*scott, "grant select on tambrin.ds_leh to public").code, 1031);
}

// A view made anew by a connection of the server's own (which announces
// nothing): the query a logon prepared on it before is planned again on
// the view as it is now, with the columns it has now.
TEST_P(ServerOnly, AQueryOnAViewMadeAnewOutsideIsPlannedAgain)
{
    Exec("create view w as select 1 v from dual");
    EXPECT_EQ(Query("select v from w"), (Rows{{"1"}}));
    PGconn* admin = ConnectAs(m_database, "", "");
    ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
    const std::string owner = Answer(admin, "SELECT viewowner FROM pg_views WHERE viewname = 'W'");
    EXPECT_EQ(Answer(admin, "SET ROLE \"" + owner +
                                "\"; BEGIN; DROP VIEW \"TAMBRIN\".\"W\";"
                                " CREATE VIEW \"TAMBRIN\".\"W\" (\"V\") AS SELECT 'two'::varchar; COMMIT"),
              "");
    PQfinish(admin);
    EXPECT_EQ(Query("select v from w"), (Rows{{"two"}}));
}

TEST_P(ServerOnly, TheServerChecksTheLogon)
{
    Error error;
    EXPECT_EQ(Session::Logon("SCOTT", "wrong", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_EQ(Session::Logon("NOBODY", "tiger", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_EQ(Session::Logon("SCOTT", "", "TEST", error), nullptr);
    EXPECT_EQ(error.code, 1005);
    EXPECT_NE(Session::Logon("scott", "tiger", "test", error), nullptr) << error.text;
    // a service whose server does not answer
    std::string text;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), text));
    text += "GONE.WORLD = (DESCRIPTION = (ADDRESS = (HOST = " + m_home + "/no-server)(PORT = 5432))"
            "(CONNECT_DATA = (DATABASE = tambrin)))\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(ServicesFilePath(), text));
    EXPECT_EQ(Session::Logon("SCOTT", "tiger", "GONE", error), nullptr);
    EXPECT_EQ(error.code, 12541);
    EXPECT_EQ(error.text, "ORA-12541: TNS:no listener: no server answers at " + m_home + "/no-server port 5432");
    // a server that answers without the service's database says so
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string missing = "no_such_db_" + std::to_string(getpid());
    text += "EMPTY.WORLD = (DESCRIPTION = (ADDRESS = (HOST = " + host + ")(PORT = " + port +
            "))(CONNECT_DATA = (DATABASE = " + missing + ")))\n";
    ASSERT_TRUE(kvfs::WriteFileAtomic(ServicesFilePath(), text));
    EXPECT_EQ(Session::Logon("SCOTT", "tiger", "EMPTY", error), nullptr);
    EXPECT_EQ(error.code, 1034);
    EXPECT_EQ(error.text, "ORA-01034: ORACLE not available: the server at " + host + " port " + port +
                              " answers but has no database " + missing);
    // the same words through the OCI calls the map program logs on with
    Lda_Def lda;
    unsigned char hda[512] = {};
    EXPECT_EQ(orlon(&lda, hda, "scott@EMPTY", -1, "tiger", -1, 0), 1034);
    char message[512];
    oerhms(&lda, lda.rc, message, sizeof message);
    EXPECT_EQ(std::string(message), error.text + "\n");
}

// Keepalives both ways on every connection: a machine that vanishes is
// taken for gone within minutes, and its session's locks go with it.
TEST_P(ServerOnly, AConnectionKeepsItselfAliveBothWays)
{
    Error error;
    const std::unique_ptr<Session> s = Session::Logon("SCOTT", "tiger", "TEST", error);
    ASSERT_NE(s, nullptr) << error.text;
    std::map<std::string, std::string> settings;
    PQconninfoOption* options = PQconninfo(s->Server()->get());
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (o->val)
            settings[o->keyword] = o->val;
    PQconninfoFree(options);
    EXPECT_EQ(settings["keepalives"], "1");
    EXPECT_EQ(settings["keepalives_idle"], "60");
    EXPECT_EQ(settings["keepalives_interval"], "10");
    EXPECT_EQ(settings["keepalives_count"], "6");
    // the server's side, which ends the session of a client that is gone
    for (const char* name : {"tcp_keepalives_idle=60", "tcp_keepalives_interval=10", "tcp_keepalives_count=6"})
        EXPECT_NE(settings["options"].find(std::string("-c ") + name), std::string::npos) << settings["options"];
}

// A writers' lock goes with its holder's connection: when the connection
// dies (the client's end closed, as a machine that vanished is taken for
// gone), another session takes the dataset without its holder letting go.
TEST_P(ServerOnly, AHolderWhoseConnectionDiesFreesTheDataset)
{
    Error error;
    std::unique_ptr<Session> holder = Session::Logon("SCOTT", "tiger", "TEST", error);
    ASSERT_NE(holder, nullptr) << error.text;
    std::unique_ptr<Session> other = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
    ASSERT_NE(other, nullptr) << error.text;
    WritersLock held, wanted;
    ASSERT_EQ(held.Lock(*holder, "TAMBRIN", "DS1"), WritersLock::Result::Held);
    EXPECT_EQ(wanted.Lock(*other, "TAMBRIN", "DS1"), WritersLock::Result::Busy);
    EXPECT_EQ(WritersLock::Holder(*other, "TAMBRIN", "DS1").rfind("SCOTT on ", 0), 0u);
    // another dataset of the owner is free all along
    WritersLock beside;
    EXPECT_EQ(beside.Lock(*other, "TAMBRIN", "DS2"), WritersLock::Result::Held);

    ASSERT_EQ(shutdown(PQsocket(holder->Server()->get()), SHUT_RDWR), 0);
    WritersLock::Result r = WritersLock::Result::Busy;
    for (int i = 0; i < 6000 && r == WritersLock::Result::Busy; ++i) {
        r = wanted.Lock(*other, "TAMBRIN", "DS1");
        if (r == WritersLock::Result::Busy)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(r, WritersLock::Result::Held);
    EXPECT_EQ(WritersLock::Holder(*other, "TAMBRIN", "DS1").rfind("TAMBRIN on ", 0), 0u);
    held.Forget();
}

// A holder whose role was dropped while it holds the lock (its session
// goes on) is named for what it is, with its machine and time.
TEST_P(ServerOnly, AHolderWhoseRoleWasDroppedIsNamedSo)
{
    const std::string gone = "HOLDGONE_" + std::to_string(getpid());
    std::string message;
    ASSERT_TRUE(CreateUser("TEST", gone, "pw", message)) << message;
    Error error;
    std::unique_ptr<Session> holder = Session::Logon(gone, "pw", "TEST", error);
    ASSERT_NE(holder, nullptr) << error.text;
    WritersLock held;
    ASSERT_EQ(held.Lock(*holder, "TAMBRIN", "DS1"), WritersLock::Result::Held);
    EXPECT_EQ(WritersLock::Holder(*m_session, "TAMBRIN", "DS1").rfind(gone + " on ", 0), 0u);
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const char* keys[] = {"host", "port", "dbname", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), m_database.c_str(), nullptr};
    PGconn* admin = PQconnectdbParams(keys, values, 0);
    PGresult* r = PQexec(admin, ("REASSIGN OWNED BY \"" + gone + "\" TO CURRENT_USER; DROP OWNED BY \"" + gone +
                                 "\"; DROP ROLE \"" + gone + "\"")
                                    .c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(admin);
    PQclear(r);
    PQfinish(admin);
    char machine[256] = {};
    gethostname(machine, sizeof machine - 1);
    const std::string holderNow = WritersLock::Holder(*m_session, "TAMBRIN", "DS1");
    EXPECT_EQ(holderNow.substr(0, 54 + std::strlen(machine)),
              std::string("a user whose role the server no longer has, on ") + machine + " since ");
    EXPECT_EQ(holderNow.size(), 73 + std::strlen(machine)) << holderNow;
}

// A dataset of the same owner and name in another service of the server
// is another dataset: its writers' lock neither holds this one nor names
// its holder here.
TEST_P(ServerOnly, TheLockOfAnotherServicesDatasetIsNoneOfThisOne)
{
    std::string host, port, message;
    ASSERT_TRUE(TestServer(host, port));
    const std::string database = m_database + "_other";
    ASSERT_TRUE(CreateServerService("OTHER", host, port, database, message)) << message;
    {
        ASSERT_TRUE(CreateUser("OTHER", "SCOTT", "tiger", message)) << message;
        Error error;
        std::unique_ptr<Session> there = Session::Logon("SCOTT", "tiger", "OTHER", error);
        ASSERT_NE(there, nullptr) << error.text;
        WritersLock held, wanted;
        ASSERT_EQ(held.Lock(*there, "TAMBRIN", "DS1"), WritersLock::Result::Held);
        EXPECT_EQ(WritersLock::Holder(*m_session, "TAMBRIN", "DS1"), "");
        EXPECT_EQ(wanted.Lock(*m_session, "TAMBRIN", "DS1"), WritersLock::Result::Held);
        EXPECT_EQ(WritersLock::Holder(*m_session, "TAMBRIN", "DS1").rfind("TAMBRIN on ", 0), 0u);
    }
    EXPECT_TRUE(DropServerDatabase(host, port, database, message)) << message;
}

TEST_P(ServerOnly, ALostConnectionGivesEndOfFileThenNotConnected)
{
    Exec("create table t (n number)");
    Lda_Def lda{};
    Cda_Def cda{};
    unsigned char hda[512] = {};
    ASSERT_EQ(orlon(&lda, hda, "tambrin@TEST", -1, "tambrin", -1, 0), 0);
    ASSERT_EQ(oopen(&cda, &lda, nullptr, -1, -1, nullptr, -1), 0);
    esql::Context ctx;
    ctx.Connect("tambrin", "tambrin", "TEST");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0);
    Exec("insert into t values (1)");
    TerminateUser("TAMBRIN");

    EXPECT_EQ(ErrorOf("select count(*) from t").code, 3113);
    EXPECT_FALSE(m_session->InTransaction());
    EXPECT_NE(oparse(&cda, "select n from t", -1, 0, 2), 0);
    EXPECT_EQ(cda.rc, 3113);
    EXPECT_NE(oparse(&cda, "select n from t", -1, 0, 2), 0);
    EXPECT_EQ(cda.rc, 3114);
    ctx.ExecuteImmediate("insert into t values (2)");
    EXPECT_EQ(ctx.sqlca().sqlcode, -3113);
    EXPECT_EQ(oclose(&cda), 0);
    ologof(&lda);
    // the open work went with the connection
    std::unique_ptr<Session> fresh = Logon();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Value(*fresh, "select count(*) from t"), "0");
}

TEST_P(ServerOnly, ALockWaitEndsInResourceBusy)
{
    Exec("create table t (n number)");
    Exec("insert into t values (1)");
    Exec("commit");
    auto other = Logon();
    Exec(*other, "update t set n = 2");
    // the wait is the server's lock_timeout (30 s); shorter here
    m_session->Server()->Exec("SET lock_timeout TO '200ms'");
    Exec("insert into t values (5)");
    const Error busy = ErrorOf("update t set n = 3");
    EXPECT_EQ(busy.code, 54);
    EXPECT_EQ(busy.text, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    // only the waiting statement failed
    EXPECT_TRUE(m_session->InTransaction());
    EXPECT_EQ(Value("select sum(n) from t"), "6");
    Error e;
    ASSERT_TRUE(other->Rollback(e)) << e.text;
    EXPECT_EQ(Exec("update t set n = 3"), 2);
}

TEST_P(ServerOnly, TwoLoadersAndAMapReaderAtOnceLoseNothing)
{
    Exec("create sequence well_seq");
    for (const char* ds : {"DS1", "DS2", "MAP"}) {
        Exec(std::string("create table ") + ds + "_WELL_HDR (refnum number primary key, well_id varchar2(12) not null,"
                                                 " lat number(11,6), lon number(11,6))");
    }
    for (int i = 0; i < 200; ++i)
        Exec("insert into MAP_WELL_HDR values (" + std::to_string(i) + ", 'M" + std::to_string(i) + "', " +
             std::to_string(28 + i / 100.0) + ", -90)");
    Exec("commit");

    constexpr int kWells = 600;
    constexpr int kBatch = 50;
    std::atomic<int> failures{0};
    std::atomic<bool> loading{true};
    auto load = [&](const std::string& ds) {
        esql::Context ctx;
        ctx.Connect("tambrin", "tambrin", "TEST");
        ctx.Prepare("INS", "insert into " + ds + "_WELL_HDR values (well_seq.nextval, :c1, :c2, :c3)");
        char ids[kBatch][13];
        double lat[kBatch], lon[kBatch];
        for (int done = 0; done < kWells && failures == 0; done += kBatch) {
            for (int k = 0; k < kBatch; ++k) {
                std::snprintf(ids[k], sizeof ids[k], "%s-%05d", ds.c_str(), done + k);
                lat[k] = 27.5 + (done + k) * 0.001;
                lon[k] = -91.0 + (done + k) * 0.001;
            }
            ctx.Execute("INS", {esql::HostVar::Text(ids[0], 13), esql::HostVar::Double(lat), esql::HostVar::Double(lon)},
                        kBatch);
            if (ctx.sqlca().sqlcode != 0 || ctx.sqlca().sqlerrd[2] != kBatch)
                ++failures;
            ctx.Commit();
        }
        ctx.Commit(true);
    };
    std::vector<std::string> seen;
    std::thread reader([&] {
        // the map build's reads of its own data set, over and over
        Error error;
        std::unique_ptr<Session> s = Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        int last1 = 0;
        while (loading) try {
            Cursor c(*s);
            c.Parse("select count(*), min(lat), max(lat) from MAP_WELL_HDR where lon between -91 and -89");
            c.Execute();
            std::string count;
            if (!c.Fetch() || !c.RenderText(0, count) || count != "200")
                ++failures;
            c.Parse("select count(*) from DS1_WELL_HDR");
            c.Execute();
            std::string n;
            c.Fetch();
            c.RenderText(0, n);
            // a loader's rows appear a whole batch at a time
            const int now = std::stoi(n);
            if (now < last1 || now % kBatch != 0)
                ++failures;
            last1 = now;
        } catch (const std::exception&) {
            ++failures;
        }
    });
    std::thread one(load, "DS1");
    std::thread two(load, "DS2");
    one.join();
    two.join();
    loading = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Value("select count(*) from DS1_WELL_HDR"), std::to_string(kWells));
    EXPECT_EQ(Value("select count(*) from DS2_WELL_HDR"), std::to_string(kWells));
    EXPECT_EQ(Value("select count(distinct refnum) from (select refnum from DS1_WELL_HDR union all"
                    " select refnum from DS2_WELL_HDR)"),
              std::to_string(2 * kWells));
    EXPECT_EQ(Value("select max(lat) from DS2_WELL_HDR"), "28.099");
}

TEST_P(ServerOnly, AdminProgramMakesServerServicesAndUsers)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string database = m_database + "_adm";
    // roles are the whole server's: a name of this run only
    const std::string user = "LOADER_" + std::to_string(getpid());
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-server-service", "OFFICE", host, port, database}, ""), 0);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-server-service", "OFFICE2", host, port, "bad(name"}, ""), 1);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "OFFICE", user, "PROD_DATA"}, "S3cret-Pa55\n"), 0);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "OFFICE", user}, "again\n"), 1);
    Error error;
    {
        auto s = Session::Logon(user, "S3cret-Pa55", "OFFICE", error);
        ASSERT_NE(s, nullptr) << error.text;
        EXPECT_EQ(Value(*s, "select default_tablespace from user_users"), "PROD_DATA");
        Exec(*s, "create table t (n number)");
        EXPECT_EQ(Value(*s, "select owner || '.' || table_name from all_tables"), user + ".T");
    }
    EXPECT_EQ(RunAdmin({"--home", m_home, "set-password", "OFFICE", user}, "other\n"), 0);
    EXPECT_EQ(Session::Logon(user, "S3cret-Pa55", "OFFICE", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_NE(Session::Logon(user, "other", "OFFICE", error), nullptr) << error.text;
    // the server keeps no clear password
    const char* keys[] = {"host", "port", "dbname", nullptr};
    const char* values[] = {host.c_str(), port.c_str(), database.c_str(), nullptr};
    PGconn* admin = PQconnectdbParams(keys, values, 0);
    const char* params[] = {user.c_str()};
    PGresult* r = PQexecParams(admin, "SELECT rolpassword FROM pg_authid WHERE rolname = $1", 1, nullptr, params,
                               nullptr, nullptr, 0);
    ASSERT_EQ(PQntuples(r), 1);
    EXPECT_EQ(std::string(PQgetvalue(r, 0, 0)).rfind("SCRAM-SHA-256$", 0), 0u);
    PQclear(r);
    PQclear(PQexec(admin, ("DROP DATABASE IF EXISTS \"" + database + "\" WITH (FORCE)").c_str()));
    PQfinish(admin);
}

// One role serves two services of a server: making its user on the second
// service says that the role exists and keeps its password, unless the
// administrator asks for the new one.
TEST_P(ServerOnly, CreateUserOfARoleTheServerHasKeepsItsPasswordUnlessAsked)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string role = "SITE_" + std::to_string(getpid());
    const std::vector<std::string> databases = {m_database + "_b", m_database + "_c"};
    struct Cleanup
    {
        std::vector<std::string> databases;
        ~Cleanup()
        {
            std::string ignored;
            for (const std::string& d : databases)
                DropServerDatabase(host, port, d, ignored);
        }
        std::string host, port;
    } cleanup{databases, host, port};
    std::string message;
    ASSERT_TRUE(CreateUser("TEST", role, "first", message)) << message;
    std::string output;
    ASSERT_EQ(RunAdmin({"--home", m_home, "create-server-service", "SECOND", host, port, databases[0]}, ""), 0);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "SECOND", role}, "second\n", &output), 0);
    EXPECT_NE(output.find("the server already has the role " + role), std::string::npos) << output;
    EXPECT_NE(output.find("its password stays as it was (--set-password sets it)"), std::string::npos) << output;
    Error error;
    for (const char* service : {"TEST", "SECOND"}) {
        EXPECT_NE(Session::Logon(role, "first", service, error), nullptr) << service << ": " << error.text;
        EXPECT_EQ(Session::Logon(role, "second", service, error), nullptr) << service;
        EXPECT_EQ(error.code, 1017);
    }
    // the user of the service has its own schema there
    {
        auto s = Session::Logon(role, "first", "SECOND", error);
        ASSERT_NE(s, nullptr) << error.text;
        Exec(*s, "create table t (n number)");
        EXPECT_EQ(Value(*s, "select count(*) from user_tables"), "1");
    }
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "SECOND", role}, "again\n", &output), 1);
    EXPECT_NE(output.find("user " + role + " already exists"), std::string::npos) << output;

    // asked to: the role's password changes, for every service of the server
    ASSERT_EQ(RunAdmin({"--home", m_home, "create-server-service", "THIRD", host, port, databases[1]}, ""), 0);
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "--set-password", "THIRD", role, "PROD_DATA"}, "third\n",
                       &output),
              0);
    EXPECT_NE(output.find("its password is now the one given"), std::string::npos) << output;
    for (const char* service : {"TEST", "SECOND", "THIRD"}) {
        EXPECT_NE(Session::Logon(role, "third", service, error), nullptr) << service << ": " << error.text;
        EXPECT_EQ(Session::Logon(role, "first", service, error), nullptr) << service;
    }
    // a new role: nothing to say
    const std::string fresh = "SITE_NEW_" + std::to_string(getpid());
    EXPECT_EQ(RunAdmin({"--home", m_home, "create-user", "THIRD", fresh}, "pw\n", &output), 0);
    EXPECT_EQ(output, "kvoraadm: user " + fresh + " added to the service THIRD\n");
}

// The site's administrator as the README has it: a role that may create
// databases and roles, no superuser.  It makes a service and its users,
// and grants on their schemas; the service's database is open to its
// users alone, so that a role outside the service reaches none of its
// tables whatever they grant PUBLIC.  An administrator that lacks a right
// is told which, and a service or user that cannot be made leaves the
// server as it was.
TEST_P(ServerOnly, ASiteAdministratorMakesAServiceForItsUsersAlone)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string tag = std::to_string(getpid());
    const std::string site = "SITEADM_" + tag, lacking = "NOROLES_" + tag, outside = "OUTSIDE_" + tag;
    const std::string user = "SITEUSER_" + tag, other = "SITEOTHER_" + tag;
    const std::string database = m_database + "_site", refused = m_database + "_refused";
    const auto connect = ConnectAs;
    const auto value = Answer;
    PGconn* super = connect("postgres", "", "");
    ASSERT_EQ(PQstatus(super), CONNECTION_OK) << PQerrorMessage(super);
    for (const std::string& sql :
         {"CREATE ROLE \"" + site + "\" LOGIN CREATEDB CREATEROLE PASSWORD 'site'",
          "CREATE ROLE \"" + lacking + "\" LOGIN CREATEDB PASSWORD 'lacking'",
          "CREATE ROLE \"" + outside + "\" LOGIN PASSWORD 'outside'"})
        PQclear(PQexec(super, sql.c_str()));
    // the administrator of libpq's settings, for the calls below
    tambrintest::ScopedEnvironment environment;
    const auto as = [&](const std::string& role, const std::string& secret) {
        environment.Set("PGUSER", role);
        environment.Set("PGPASSWORD", secret);
    };
    std::string message;
    as(site, "site");
    ASSERT_TRUE(CreateServerService("SITE", host, port, database, message)) << message;
    ASSERT_TRUE(CreateUser("SITE", user, "pw", message)) << message;
    ASSERT_TRUE(CreateUser("SITE", other, "pw", message)) << message;
    {
        Error error;
        auto s = Session::Logon(user, "pw", "SITE", error);
        ASSERT_NE(s, nullptr) << error.text;
        Exec(*s, "create table t (n number)");
        Exec(*s, "grant select on t to public");
    }
    // the README's grant, by the administrator
    PGconn* asSite = connect(database, site, "site");
    ASSERT_EQ(PQstatus(asSite), CONNECTION_OK) << PQerrorMessage(asSite);
    PQclear(PQexec(asSite, ("GRANT USAGE, CREATE ON SCHEMA \"" + user + "\" TO \"" + other + "\"").c_str()));
    EXPECT_EQ(value(asSite, "SELECT has_schema_privilege('" + other + "', '" + user + "', 'CREATE')"), "t");
    PQfinish(asSite);
    // the users connect; the role outside the service does not, nor does
    // the service take it for a user
    for (const std::string& u : {user, other})
        EXPECT_EQ(value(super, "SELECT has_database_privilege('" + u + "', '" + database + "', 'CONNECT')"), "t");
    PGconn* out = connect(database, outside, "outside");
    EXPECT_NE(PQstatus(out), CONNECTION_OK);
    // (told by its right, not by the server's words, which may be in another language)
    EXPECT_EQ(value(super, "SELECT has_database_privilege('" + outside + "', '" + database + "', 'CONNECT')"), "f")
        << PQerrorMessage(out);
    PQfinish(out);
    {
        Error error;
        EXPECT_EQ(Session::Logon(outside, "outside", "SITE", error), nullptr);
        EXPECT_EQ(error.code, 1017) << error.text;
    }

    // an administrator that may not create roles (let connect by the
    // database's owner): nothing made, the right named
    asSite = connect(database, site, "site");
    PQclear(PQexec(asSite, ("GRANT CONNECT ON DATABASE \"" + database + "\" TO \"" + lacking + "\"").c_str()));
    PQfinish(asSite);
    as(lacking, "lacking");
    EXPECT_FALSE(CreateUser("SITE", "NEWUSER_" + tag, "pw", message));
    EXPECT_NE(message.find("the administrator " + lacking + " may not create roles"), std::string::npos) << message;
    EXPECT_NE(message.find("CREATEROLE"), std::string::npos) << message;
    // nor databases
    as(site, "site");
    PQclear(PQexec(super, ("ALTER ROLE \"" + site + "\" NOCREATEDB").c_str()));
    EXPECT_FALSE(CreateServerService("REFUSED", host, port, refused, message));
    EXPECT_NE(message.find("the administrator " + site + " may not create databases"), std::string::npos) << message;
    EXPECT_NE(message.find("CREATEDB"), std::string::npos) << message;
    EXPECT_EQ(value(super, "SELECT count(*) FROM pg_database WHERE datname = '" + refused + "'"), "0");
    // a user whose schema the administrator may not make (in the database
    // of a service a superuser made, which lets it connect alone): the
    // role made for it goes again
    PQclear(PQexec(super, ("GRANT CONNECT ON DATABASE \"" + m_database + "\" TO \"" + site + "\"").c_str()));
    EXPECT_FALSE(CreateUser("TEST", "NEWUSER_" + tag, "pw", message));
    EXPECT_NE(message.find("ORA-01031"), std::string::npos) << message;
    EXPECT_EQ(value(super, "SELECT count(*) FROM pg_roles WHERE rolname = 'NEWUSER_" + tag + "'"), "0");

    PQclear(PQexec(super, ("DROP DATABASE IF EXISTS \"" + database + "\" WITH (FORCE)").c_str()));
    for (const std::string& role : {user, other, site, lacking, outside})
        PQclear(PQexec(super, ("DROP ROLE IF EXISTS \"" + role + "\"").c_str()));
    PQfinish(super);
}

// The site's administrator removes users: the service's list and the
// server's roles stay in step.  A user still connected stays; one whose
// schema holds objects stays unless with --cascade; the tables it made in
// another user's schema become that user's, with their grants; its role
// goes unless another service's database needs it.  A role dropped by
// hand leaves a listed user without a role: create-user makes it again,
// set-password says so, remove-user takes the user off the list.  Each
// command closes the service's database to the roles outside it.
TEST_P(ServerOnly, ASiteAdministratorRemovesUsersAndTheListKeepsStepWithTheRoles)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string tag = std::to_string(getpid());
    const std::string site = "RMADM_" + tag, owner = "RMOWNER_" + tag, leaver = "RMLEAVER_" + tag,
                      shared = "RMSHARED_" + tag, gone = "RMGONE_" + tag;
    const std::string database = m_database + "_rm", second = m_database + "_rm2";
    const auto connect = ConnectAs;
    PGconn* super = connect("postgres", "", "");
    ASSERT_EQ(PQstatus(super), CONNECTION_OK) << PQerrorMessage(super);
    const auto value = Answer;
    const Cleanup cleanup{super, {database, second}, {owner, leaver, shared, gone, site}};
    value(super, "CREATE ROLE \"" + site + "\" LOGIN CREATEDB CREATEROLE PASSWORD 'site'");
    tambrintest::ScopedEnvironment environment;
    environment.Set("PGUSER", site);
    environment.Set("PGPASSWORD", "site");
    std::string out;
    const auto run = [&](const std::vector<std::string>& args, const std::string& input = "") {
        return RunAdminHere(args, input, out);
    };
    ASSERT_EQ(run({"create-server-service", "SITE", host, port, database}), 0) << out;
    ASSERT_EQ(run({"create-server-service", "SECOND", host, port, second}), 0) << out;
    for (const std::string& u : {owner, leaver, shared, gone})
        ASSERT_EQ(run({"create-user", "SITE", u}, "pw\n"), 0) << out;
    ASSERT_EQ(run({"create-user", "SECOND", shared}, "pw\n"), 0) << out;
    // the site's administrator on the service's database, as the README's psql
    PGconn* asSite = connect(database, site, "site");
    ASSERT_EQ(PQstatus(asSite), CONNECTION_OK) << PQerrorMessage(asSite);
    EXPECT_EQ(value(asSite, "GRANT USAGE, CREATE ON SCHEMA \"" + owner + "\" TO \"" + leaver + "\""), "");
    const auto count = [&](const std::string& sql) { return value(asSite, "SELECT count(*) FROM " + sql); };
    Error error;
    auto session = Session::Logon(leaver, "pw", "SITE", error);
    ASSERT_NE(session, nullptr) << error.text;
    Exec(*session, "create table " + owner + ".ds_t (n number)");
    Exec(*session, "grant select on " + owner + ".ds_t to " + shared);
    Exec(*session, "create table own (n number)");

    EXPECT_EQ(run({"remove-user", "SITE", leaver}), 1);
    EXPECT_EQ(out, "kvoraadm: ORA-01940: cannot drop a user that is currently connected: " + leaver +
                       " has 1 session on the service; it is removed once its programs have ended, and nothing was "
                       "changed\n");
    session.reset();
    EXPECT_EQ(run({"remove-user", "SITE", leaver}), 1);
    EXPECT_EQ(out, "kvoraadm: the schema of " + leaver + " holds " + leaver +
                       ".OWN: a removal with --cascade drops them with the user; nothing was changed\n");
    EXPECT_EQ(count("kvora.users WHERE username = '" + leaver + "'"), "1");
    EXPECT_EQ(count("pg_tables WHERE tableowner = '" + leaver + "'"), "2");
    EXPECT_EQ(run({"remove-user", "--cascade", "SITE", leaver}), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + leaver + " removed from the service SITE; 1 table it made in the schema of " +
                       owner + " is now " + owner + "'s; its schema went with " + leaver + ".OWN; the role " + leaver +
                       " is dropped from the server\n");
    EXPECT_EQ(count("pg_roles WHERE rolname = '" + leaver + "'"), "0");
    EXPECT_EQ(count("kvora.users WHERE username = '" + leaver + "'"), "0");
    EXPECT_EQ(count("pg_namespace WHERE nspname = '" + leaver + "'"), "0");
    EXPECT_EQ(value(asSite, "SELECT tableowner FROM pg_tables WHERE tablename = 'DS_T'"), owner);
    EXPECT_EQ(value(asSite, "SELECT has_table_privilege('" + shared + "', '\"" + owner + "\".\"DS_T\"', 'SELECT')"),
              "t");
    EXPECT_EQ(Session::Logon(leaver, "pw", "SITE", error), nullptr);
    EXPECT_EQ(error.code, 1017);

    // a user of another service too: its role stays, without its rights here
    EXPECT_EQ(run({"remove-user", "SITE", shared}), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + shared + " removed from the service SITE; the role " + shared +
                       " stays on the server, with its password: another database of the server needs it (a user of "
                       "another service)\n");
    EXPECT_EQ(Session::Logon(shared, "pw", "SITE", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_NE(Session::Logon(shared, "pw", "SECOND", error), nullptr) << error.text;
    EXPECT_EQ(value(asSite, "SELECT has_database_privilege('" + shared + "', current_database(), 'CONNECT')"), "f");
    EXPECT_EQ(value(asSite, "SELECT has_table_privilege('" + shared + "', '\"" + owner + "\".\"DS_T\"', 'SELECT')"),
              "f");

    // the role dropped by hand, as an administrator may do it
    const std::string dropByHand = "REASSIGN OWNED BY \"" + gone + "\" TO CURRENT_USER; DROP OWNED BY \"" + gone +
                                   "\"; DROP ROLE \"" + gone + "\"";
    EXPECT_EQ(value(asSite, dropByHand), "");
    EXPECT_EQ(run({"set-password", "SITE", gone}, "new\n"), 1);
    EXPECT_EQ(out, "kvoraadm: the service lists the user " + gone +
                       ", but the server has no role of that name (it was dropped): create-user makes it again\n");
    EXPECT_EQ(run({"create-user", "SITE", gone}, "again\n"), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + gone + " added to the service SITE; the service listed " + gone +
                       " without a role on the server: the role is made again, with the password given, and the "
                       "schema " + gone + " is its own\n");
    EXPECT_EQ(run({"create-user", "SITE", gone}, "again\n"), 1);
    EXPECT_EQ(out, "kvoraadm: user " + gone + " already exists\n");
    session = Session::Logon(gone, "again", "SITE", error);
    ASSERT_NE(session, nullptr) << error.text;
    Exec(*session, "create table t (n number)");
    EXPECT_EQ(Value(*session, "select count(*) from user_tables"), "1");
    session.reset();
    EXPECT_EQ(value(asSite, dropByHand), "");
    EXPECT_EQ(run({"remove-user", "--cascade", "SITE", gone}), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + gone + " removed from the service SITE; its schema went with " + gone +
                       ".T; the server had no role " + gone + "\n");
    EXPECT_EQ(count("kvora.users WHERE username = '" + gone + "'"), "0");
    EXPECT_EQ(run({"remove-user", "SITE", "nobody"}), 1);
    EXPECT_EQ(out, "kvoraadm: user NOBODY does not exist\n");

    // a database open to every role (made before its closing, or opened by
    // hand): the administrator's next service command closes it, and says so
    const std::string closed = "the database " + database +
                               " was open to every role of the server: now only the users of the service may connect "
                               "to it";
    const std::string open = "GRANT CONNECT ON DATABASE \"" + database + "\" TO PUBLIC";
    const std::string publicConnects = "SELECT has_database_privilege('public', '" + database + "', 'CONNECT')";
    struct Command
    {
        std::vector<std::string> args;
        std::string input, said;
        int code = 0;
    };
    const std::vector<Command> commands = {
        {{"set-password", "SITE", owner}, "pw2\n", "kvoraadm: the password of " + owner + " on SITE is set; " + closed},
        {{"remove-user", "SITE", "nobody"}, "", "kvoraadm: user NOBODY does not exist; " + closed, 1},
        {{"create-user", "SITE", "RMNEW_" + tag}, "pw\n", "kvoraadm: user RMNEW_" + tag + " added to the service SITE; " + closed},
        {{"remove-user", "SITE", "RMNEW_" + tag}, "", "kvoraadm: user RMNEW_" + tag + " removed from the service SITE; " + closed + "; the role RMNEW_" + tag + " is dropped from the server"},
        {{"set-service-address", "SITE", host, port, database}, "", "kvoraadm: SITE now names the database " + database + " at " + host + " port " + port + ", in " + ServicesFilePath() + "; the server at " + host + " port " + port + " answers and has the database " + database + "; " + closed},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(value(asSite, open), "");
        EXPECT_EQ(value(super, publicConnects), "t");
        EXPECT_EQ(run(c.args, c.input), c.code) << out;
        EXPECT_EQ(out, c.said + "\n");
        EXPECT_EQ(value(super, publicConnects), "f");
    }
    PQfinish(asSite);
}

// What kvoraadm says of the roles of a service where they are not as the
// service made them: a second administrator without the rights of the
// service's database is told which it lacks and who gives them (and then
// works); the administrator's own role (lower case too) is not removed; a
// role of the server spelled otherwise than in capitals is refused,
// naming both spellings; a table in a schema that changed hands names the
// schema; what a role owns outside its schema is named before its drop
// takes it; a role renamed on the server is found by its oid, its logon
// refused and its removal said as the rename it was.
TEST_P(ServerOnly, AdministratorsWordsOnRolesNotAsTheServiceMadeThem)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    // (names of this process and this back end: a user's notice is said
    // once a process)
    const std::string tag = std::to_string(getpid()) + "_" + std::to_string(static_cast<int>(GetParam()));
    const std::string site = "WADM_" + tag, second = "WSECOND_" + tag, lowAdmin = "wlow_" + tag;
    const std::string alice = "WALICE_" + tag, bob = "WBOB_" + tag, carol = "WCAROL_" + tag, dave = "WDAVE_" + tag;
    const std::string renamed = "WALICIA_" + tag, lowRole = "wout_" + tag, both = "wboth_" + tag;
    const std::string fresh = "WFRESH_" + tag, extra = "wextra_" + tag;
    const std::string database = m_database + "_words";
    PGconn* super = ConnectAs("postgres", "", "");
    ASSERT_EQ(PQstatus(super), CONNECTION_OK) << PQerrorMessage(super);
    const Cleanup cleanup{super,
              {database},
              {alice, renamed, bob, carol, dave, fresh, lowRole, both, ToUpperAscii(both), ToUpperAscii(lowRole), second,
               lowAdmin, site}};
    const auto value = Answer;
    for (const std::string& r : {site, second, lowAdmin})
        EXPECT_EQ(value(super, "CREATE ROLE \"" + r + "\" LOGIN CREATEDB CREATEROLE PASSWORD 'pw'"), "");
    for (const std::string& r : {lowRole, both, ToUpperAscii(both)})
        EXPECT_EQ(value(super, "CREATE ROLE \"" + r + "\" LOGIN PASSWORD 'pw'"), "");
    tambrintest::ScopedEnvironment environment;
    const auto as = [&](const std::string& role) {
        environment.Set("PGUSER", role);
        environment.Set("PGPASSWORD", "pw");
    };
    std::string out;
    const auto run = [&](const std::vector<std::string>& args, const std::string& input = "") {
        return RunAdminHere(args, input, out);
    };
    const auto roles = [&](const std::string& name) {
        return value(super, "SELECT count(*) FROM pg_roles WHERE rolname = '" + name + "'");
    };
    as(site);
    ASSERT_EQ(run({"create-server-service", "SITE", host, port, database}), 0) << out;
    for (const std::string& u : {alice, bob, carol, dave})
        ASSERT_EQ(run({"create-user", "SITE", u}, "pw\n"), 0) << out;
    PGconn* asSite = ConnectAs(database, site, "pw");
    ASSERT_EQ(PQstatus(asSite), CONNECTION_OK) << PQerrorMessage(asSite);
    for (const std::string& r : {second, lowAdmin})
        EXPECT_EQ(value(asSite, "GRANT CONNECT ON DATABASE \"" + database + "\" TO \"" + r + "\""), "");

    // a second administrator, let connect: the right it lacks, and who gives it
    as(second);
    EXPECT_EQ(run({"create-user", "SITE", fresh}, "pw\n"), 1);
    EXPECT_EQ(out, "kvoraadm: the administrator " + second + " may not add users to it (ORA-01031: insufficient "
                   "privileges): the database " + database + " of the service and its list of users are " + site +
                   "'s; " + site + " (or a superuser) gives " + second + " those rights by making it a member of its "
                   "role: GRANT \"" + site + "\" TO \"" + second + "\"; nothing was changed\n");
    EXPECT_EQ(roles(fresh), "0");
    EXPECT_EQ(value(asSite, "GRANT \"" + site + "\" TO \"" + second + "\""), "");
    EXPECT_EQ(run({"create-user", "SITE", fresh}, "pw\n"), 0) << out;
    EXPECT_EQ(value(asSite, "SELECT count(*) FROM kvora.users WHERE username = '" + fresh + "'"), "1");

    // the administrator's own role, as a user of the service or in lower case
    as(site);
    ASSERT_EQ(run({"create-user", "SITE", site}, "pw\n"), 0) << out;
    for (const std::string& self : {site, lowAdmin}) {
        as(self);
        EXPECT_EQ(run({"remove-user", "SITE", self}), 1);
        EXPECT_EQ(out, "kvoraadm: user " + self + " is the role " + self + " of the administrator that runs this "
                       "command: an administrator does not remove itself; another administrator removes it; nothing "
                       "was changed\n");
    }
    EXPECT_EQ(value(asSite, "SELECT count(*) FROM kvora.users WHERE username = '" + site + "'"), "1");
    as(site);

    // roles spelled otherwise than in capitals
    EXPECT_EQ(run({"create-user", "SITE", lowRole}, "pw\n"), 1);
    EXPECT_EQ(out, "kvoraadm: the server has the role " + lowRole + " as typed, not in capitals, and a user of the "
                   "service is a role named in capitals: create-user " + lowRole + " would take the role " +
                   ToUpperAscii(lowRole) + ", another one; rename the role first (ALTER ROLE \"" + lowRole +
                   "\" RENAME TO \"" + ToUpperAscii(lowRole) + "\") to make it the user; nothing was changed\n");
    EXPECT_EQ(roles(ToUpperAscii(lowRole)), "0");
    EXPECT_EQ(run({"create-user", "SITE", both}, "pw\n"), 1);
    EXPECT_EQ(out, "kvoraadm: the server has both the roles " + both + " and " + ToUpperAscii(both) + ": a user of the "
                   "service is named in capitals, so create-user " + ToUpperAscii(both) + " means the role " +
                   ToUpperAscii(both) + ", and the role " + both + " is no user of the service; nothing was changed\n");
    EXPECT_EQ(value(asSite, "SELECT count(*) FROM kvora.users WHERE upper(username) = '" + ToUpperAscii(both) + "'"),
              "0");
    EXPECT_EQ(run({"remove-user", "SITE", lowRole}), 1);
    EXPECT_EQ(out, "kvoraadm: user " + ToUpperAscii(lowRole) + " does not exist: the server's role " + lowRole +
                   " (as typed, not in capitals) is no user of the service\n");

    // a table made in the schema of another user, which changed hands
    EXPECT_EQ(value(asSite, "GRANT USAGE, CREATE ON SCHEMA \"" + bob + "\" TO \"" + alice + "\""), "");
    // a statement of a user of the service, as psql has it
    const auto ofUser = [&](const std::string& user, const std::string& sql) {
        PGconn* c = ConnectAs(database, user, "pw");
        EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
        EXPECT_EQ(value(c, sql), "") << user;
        PQfinish(c);
    };
    ofUser(alice, "CREATE TABLE \"" + bob + "\".\"DS_T\" (n int)");
    EXPECT_EQ(value(asSite, "ALTER SCHEMA \"" + bob + "\" OWNER TO \"" + carol + "\""), "");

    // the role of a user renamed on the server: its logon refused, said so
    EXPECT_EQ(value(super, "ALTER ROLE \"" + alice + "\" RENAME TO \"" + renamed + "\"; ALTER ROLE \"" + renamed +
                               "\" PASSWORD 'pw'"),
              "");
    Error error;
    EXPECT_EQ(Session::Logon(renamed, "pw", "SITE", error), nullptr);
    EXPECT_EQ(error.code, 1017);
    EXPECT_NE(error.text.find("(" + renamed + " is the role of the service's user " + alice +
                              ", which the server renamed: the service knows it as " + alice + ")"),
              std::string::npos)
        << error.text;
    {
        auto s = Session::Logon(bob, "pw", "SITE", error);
        ASSERT_NE(s, nullptr) << error.text;
        const ServiceUserList listed = s->catalog().ServiceUsers();
        EXPECT_EQ(listed.withoutRole, std::vector<std::string>{alice});
        EXPECT_EQ(listed.renamed, (std::map<std::string, std::string>{{alice, renamed}}));
        EXPECT_NE(LeftOutNotice({alice}, listed.renamed)
                      .find(alice + " is a user of this service whose role the server renamed " + renamed + ": "),
                  std::string::npos);
    }
    EXPECT_EQ(run({"create-user", "SITE", alice}, "pw\n"), 1);
    EXPECT_EQ(out, "kvoraadm: user " + alice + " already exists: the server renamed the role of the service's user " +
                   alice + " to " + renamed + "; rename it back (ALTER ROLE \"" + renamed + "\" RENAME TO \"" + alice +
                   "\"), or remove-user " + alice + " first; nothing was changed\n");
    EXPECT_EQ(run({"remove-user", "--cascade", "SITE", alice}), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + alice + " removed from the service SITE; 1 table it made in the schema " + bob +
                   " is now " + carol + "'s (the schema's owner); the role " + renamed + " (the server renamed the "
                   "role of the service's user " + alice + " to " + renamed + ") is dropped from the server\n");
    EXPECT_EQ(roles(renamed), "0");
    EXPECT_EQ(value(asSite, "SELECT tableowner FROM pg_tables WHERE schemaname = '" + bob + "' AND tablename = "
                            "'DS_T'"),
              carol);

    // what a user owns outside its schema, in a schema of no user of the service
    EXPECT_EQ(value(asSite, "CREATE SCHEMA " + extra + "; GRANT USAGE, CREATE ON SCHEMA " + extra + " TO \"" + dave +
                                "\""),
              "");
    ofUser(dave, "CREATE TABLE " + extra + ".kept (n int)");
    EXPECT_EQ(run({"remove-user", "SITE", dave}), 1);
    EXPECT_EQ(out, "kvoraadm: besides its schema " + dave + " owns table " + extra + ".kept in the service's database, "
                   "which its role's drop takes with it: a removal with --cascade drops them with the user; nothing "
                   "was changed\n");
    EXPECT_EQ(value(asSite, "SELECT count(*) FROM pg_tables WHERE schemaname = '" + extra + "'"), "1");
    EXPECT_EQ(roles(dave), "1");
    EXPECT_EQ(run({"remove-user", "--cascade", "SITE", dave}), 0) << out;
    EXPECT_EQ(out, "kvoraadm: user " + dave + " removed from the service SITE; what it owned besides went with its "
                   "role: table " + extra + ".kept; the role " + dave + " is dropped from the server\n");
    EXPECT_EQ(value(asSite, "SELECT count(*) FROM pg_tables WHERE schemaname = '" + extra + "'"), "0");
    PQfinish(asSite);
}

// A server that answers but refuses a connection for a cause other than
// the login, the right to connect or the database says its own cause: the
// Oracle error that fits, the server's words and its SQLSTATE, never "no
// server answers"; kvoraadm says that it answers and refuses.
TEST_P(ServerOnly, AServerThatRefusesAConnectionSaysItsOwnCause)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    PGconn* super = ConnectAs("postgres", "", "");
    ASSERT_EQ(PQstatus(super), CONNECTION_OK) << PQerrorMessage(super);
    const std::string limited = "LIMITED_" + std::to_string(getpid());
    std::string message;
    ASSERT_TRUE(CreateUser("TEST", limited, "pw", message)) << message;
    const std::string database = "\"" + m_database + "\"", role = "\"" + limited + "\"";
    struct Case
    {
        const char* cause;
        std::string refuse, allow, user, password;
        int code;
        std::string state;
    };
    const std::vector<Case> cases = {
        {"too many sessions of the user", "ALTER ROLE " + role + " CONNECTION LIMIT 0",
         "ALTER ROLE " + role + " CONNECTION LIMIT -1", limited, "pw", 18, "53300"},
        {"too many sessions on the database", "ALTER DATABASE " + database + " CONNECTION LIMIT 0",
         "ALTER DATABASE " + database + " CONNECTION LIMIT -1", "SCOTT", "tiger", 18, "53300"},
        {"a database closed to connections", "ALTER DATABASE " + database + " ALLOW_CONNECTIONS false",
         "ALTER DATABASE " + database + " ALLOW_CONNECTIONS true", "SCOTT", "tiger", 1035, "55000"},
    };
    const std::string refuses = ": the server at " + host + " port " + port + " refuses the connection: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_EQ(Answer(super, c.refuse), "");
        Error error;
        EXPECT_EQ(Session::Logon(c.user, c.password, "TEST", error), nullptr);
        EXPECT_EQ(error.code, c.code);
        const std::string head = OracleErrorText(c.code) + refuses;
        EXPECT_EQ(error.text.substr(0, head.size()), head) << error.text;
        const std::string tail = "(SQLSTATE " + c.state + ")";
        EXPECT_GT(error.text.size(), head.size() + tail.size() + 1) << error.text; // the server's words
        EXPECT_EQ(error.text.substr(error.text.size() - tail.size()), tail) << error.text;
        if (c.code == 1035) {
            // the administrator is refused so too
            std::string out;
            EXPECT_EQ(RunAdmin({"--home", m_home, "set-service-address", "TEST", host, port, m_database}, "", &out), 0);
            EXPECT_NE(out.find("; the server at " + host + " port " + port +
                               " answers but refuses the administrator's connection (" + head),
                      std::string::npos)
                << out;
        }
        EXPECT_EQ(Answer(super, c.allow), "");
        EXPECT_NE(Session::Logon(c.user, c.password, "TEST", error), nullptr) << error.text;
    }
    PQfinish(super);
}

// A TCP port of this machine where nothing listens.
std::string DeadPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0;
    ::close(fd);
    return bound ? std::to_string(ntohs(a.sin_port)) : "1";
}

// kvoraadm tries a server address it is given and says in one line what
// answered; set-service-address writes the address all the same, while
// create-server-service, which needs the server, changes nothing.
TEST_P(ServerOnly, AdminProgramSaysWhetherTheServerAnswersAndHasTheDatabase)
{
    std::string host, port;
    ASSERT_TRUE(TestServer(host, port));
    const std::string database = m_database + "_probe";
    const std::string dead = DeadPort();
    const auto run = [&](std::vector<std::string> args, int& code) {
        args.insert(args.begin(), {"--home", m_home});
        std::string output;
        code = RunAdmin(args, "", &output);
        return output;
    };
    const auto where = [](const std::string& name) {
        ServiceLocation at;
        Error error;
        return ResolveService(name, at, error) ? at.host + "|" + at.port + "|" + at.database
                                                : "ORA-" + std::to_string(error.code);
    };
    int code = -1;
    std::string out = run({"create-server-service", "OFFICE", host, port, database}, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out, "kvoraadm: service OFFICE: the server at " + host + " port " + port + " answers; its database " +
                       database + " was made and holds the schema kvora; named in " + ServicesFilePath() + "\n");
    struct Drop
    {
        std::string host, port, database;
        ~Drop()
        {
            std::string ignored;
            DropServerDatabase(host, port, database, ignored);
        }
    } drop{host, port, database};

    struct Case
    {
        std::string host, port, database, answer;
    };
    const std::vector<Case> cases = {
        {"127.0.0.1", dead, database,
         "no server answers at 127.0.0.1 port " + dead + " (ORA-12541: TNS:no listener)"},
        {host, port, "no_such_db_" + std::to_string(getpid()),
         "the server at " + host + " port " + port + " answers but has no database no_such_db_" +
             std::to_string(getpid()) + ": the service cannot be used until it is made"},
        {host, port, database, "the server at " + host + " port " + port + " answers and has the database " + database},
    };
    for (const Case& c : cases) {
        out = run({"set-service-address", "office", c.host, c.port, c.database}, code);
        EXPECT_EQ(code, 0) << out;
        EXPECT_EQ(out, "kvoraadm: OFFICE now names the database " + c.database + " at " + c.host + " port " + c.port +
                           ", in " + ServicesFilePath() + "; " + c.answer + "\n");
        EXPECT_EQ(where("OFFICE"), c.host + "|" + c.port + "|" + c.database);
    }

    // no server to make the database on: the services file stays as it was
    std::string before;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), before));
    out = run({"create-server-service", "LOADS", "127.0.0.1", dead, database + "_x"}, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(out, "kvoraadm: no server answers at 127.0.0.1 port " + dead +
                       " (ORA-12541: TNS:no listener): no database was made and the services file was not changed\n");
    std::string after;
    ASSERT_TRUE(kvfs::ReadFile(ServicesFilePath(), after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(where("LOADS"), "ORA-12154");

    out = run({"remove-service", "OFFICE"}, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "kvoraadm: OFFICE taken out of " + ServicesFilePath() + " (its folder or database stays as it was)\n");
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerOnly, ::testing::Values(Backend::Server), BackendName);
KVORA_ON_A_SERVER_IN_ANOTHER_LANGUAGE(ServerOnly);

} // namespace

} // namespace kvora::test
