// A load whose making waits on the server: for a lock that another session
// holds (the schema's lock of its catalog changes, which the open making
// of another loader holds, or a connection; a table's lock), and for its
// commit (held by synchronous replication to a standby that never
// connects, on a server of the test's own); in a folder, for another
// program's lock of the schema file.  With no signal the load waits
// (saying on the server for what and who holds it) and goes on once it is
// let go; a Ctrl-C or a SIGTERM ends it at once; and what the loader says
// it left is what the database holds then.
#include "xudbmgr_fixture.h"

#include "test_folders.h"
#include "test_server.h"

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <thread>

namespace xutest {

namespace {

using Clock = std::chrono::steady_clock;

// How a load that waits is ended: let go of (no signal), or stopped.
struct End
{
    const char* name;
    std::vector<int> signals; // sent while it waits; none: what it waits for is let go of
};

const std::vector<End>& Ends()
{
    static const std::vector<End> ends = {{"no signal", {}}, {"Ctrl-C", {SIGINT}}, {"SIGTERM", {SIGTERM}}};
    return ends;
}

// The Halvik wells into new tables of `dataset`, after the logon: Enter at
// the access mode (every right to every other user) and the tablespaces.
std::vector<std::string> NewWellLoad(const std::string& dataset)
{
    return {"2", "1", dataset, "", "", "", "", DataFile("halvik_wells.dat"), "", "", "n"};
}

const std::vector<std::string> kWellSuffixes = {"_WELL_HDR",    "_WELL_LOC",      "_WELL_OFFSHORE", "_WELL_COMM",
                                                "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_OPERATORS"};

// Whether the loader `pid` ends within `seconds` of now (else it is
// killed); it is left to be waited for.
bool EndsWithin(int pid, double seconds)
{
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (Clock::now() < until) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    return false;
}

// The answers after the logon of a well load into TAMBRIN's dataset
// `dataset` whose tables are there but for its location table: no drop,
// the file, the source-code questions by default.
std::vector<std::string> LackingWellLoad(const std::string& dataset)
{
    return {"2", "1", dataset, "n", DataFile("halvik_wells.dat"), "", "", "", "", "n"};
}

// A load that waits for what another holds, on a database of `Base`.
template <class Base>
class WaitingLoad : public Base
{
protected:
    // Ends the loader `pid`, which waits, as `end` says: what it waits for
    // let go of (`letGo`), or stopped and then let go of.  Its session;
    // `atOnce` says whether a stop ended it within 10 seconds.
    Session EndWait(int pid, const std::string& name, const End& end, const std::function<void()>& letGo,
                    bool& atOnce)
    {
        atOnce = true;
        if (end.signals.empty()) {
            letGo();
            return this->Finish(pid, name);
        }
        EXPECT_EQ(::kill(pid, end.signals.front()), 0);
        atOnce = EndsWithin(pid, 10);
        const Session s = this->Finish(pid, name);
        letGo();
        return s;
    }

    // A sale load with the logon `logon` into its dataset `dataset`, given
    // its answers up to its planning area question, where it stops with its
    // new tables made, its making open.  Its id `pid`, its answers' pipe
    // `answers`, its console `name`.out.
    void StartSale(const std::vector<std::string>& logon, const std::string& dataset, int& pid, int& answers,
                   const std::string& name)
    {
        for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                       {"sale_company2.dat", "company2.dat"}})
            std::filesystem::copy_file(DataFile(from), this->m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
        pid = this->StartPiped(answers, name);
        std::string text;
        for (const std::vector<std::string>& part :
             {logon, {"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", dataset, "", "", ""}})
            for (const std::string& a : part)
                text += a + "\n";
        ASSERT_EQ(::write(answers, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The same, held there.
    void HoldSale(const std::vector<std::string>& logon, const std::string& dataset, int& pid, int& answers,
                  const std::string& name)
    {
        StartSale(logon, dataset, pid, answers, name);
        ASSERT_TRUE(this->WaitForOutput(pid, kPlanningArea, 120, name)) << this->Finish(pid, name).output;
    }

    // Lets go of a sale held so: its answers end, and its making is undone.
    void LetGoOfSale(int& pid, int answers, const std::string& name)
    {
        if (pid <= 0)
            return;
        ::close(answers);
        const Session sale = this->Finish(pid, name);
        pid = -1;
        EXPECT_TRUE(Contains(sale.output, std::string(this->m_onServer ? "the server" : "the database") +
                                              " undid what it had made"))
            << sale.output;
    }

    static constexpr const char* kPlanningArea = " Enter the planning area for this sale : ";

    // A stop that ended it at once, as `end` says, with `notice` and the
    // stop's end after it, and no error.
    static void ExpectStoppedAtOnce(const Session& s, bool atOnce, const End& end, const std::string& notice)
    {
        EXPECT_TRUE(atOnce) << s.output;
        EXPECT_EQ(s.exitCode, 128 + end.signals.front()) << s.output;
        EXPECT_TRUE(Contains(s.output, notice + "\n[Stop]")) << s.output;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
    }
};

// Loads on the test server, and what they hold there.
class WaitingLoads : public WaitingLoad<SiteUsersDatabase>
{
protected:
    std::vector<std::string> As(const std::string& user, const std::vector<std::string>& answers) const
    {
        std::vector<std::string> a = {user, user == "TAMBRIN" ? "tambrin" : "secret", "DEMO"};
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    // The tables of TAMBRIN's dataset `ds`, each with what the other users
    // of the service may do on it ("SIUD" of the rights held).
    Rows Held(const std::string& ds) { return TablesWithRights(Admin(), "TAMBRIN", ds, {"GOMDATA", m_alice, m_bob}); }

    // Every table of a well load, each granted every right to every other
    // user.
    Rows Whole(const std::string& ds)
    {
        Rows whole;
        for (const std::string& s : kWellSuffixes) {
            Row t = {ds + s};
            for (const std::string& u : {std::string("GOMDATA"), m_alice, m_bob})
                t.push_back(u + " SIUD");
            whole.push_back(t);
        }
        std::sort(whole.begin(), whole.end());
        return whole;
    }

    // The rows of each table of the dataset, "name count".
    std::vector<std::string> RowCounts(const std::string& ds)
    {
        std::vector<std::string> counts;
        for (const Row& t : Held(ds))
            counts.push_back(t[0] + " " + Admin().Value("SELECT count(*) FROM \"TAMBRIN\".\"" + t[0] + "\""));
        return counts;
    }

    // The loader said nothing false of its tables' failure after a stop.
    static void ExpectNoFailureSaid(const Session& s)
    {
        for (const char* word : {"ORA-", "the grant failed", "could not be made", "is not granted"})
            EXPECT_FALSE(Contains(s.output, word)) << word << "\n" << s.output;
    }
};

// What holds the lock that the making of a load waits for.
enum class Holder { LoadersMaking, SchemaLockOfAConnection, TableLockOfAConnection };

struct LockCase
{
    const char* name;
    Holder holder;
};

void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

// Loads whose making waits for the lock of a holder (m_holder).
class HeldLocks : public WaitingLoads
{
protected:
    void TearDown() override
    {
        LetGo();
        m_other.reset();
        WaitingLoads::TearDown();
    }

    // What the well load into `ds` makes, made ready: nothing for a new
    // dataset; for a table's lock, the dataset there but for its location
    // table, which the load makes with a key that points at its header
    // table (the making then locks that table).
    void Prepare(const std::string& ds)
    {
        if (m_holder != Holder::TableLockOfAConnection)
            return;
        const Session made = Run(As(m_bob, NewWellLoad(ds)));
        ASSERT_EQ(made.exitCode, 0) << made.output;
        Admin().Exec("DROP TABLE \"TAMBRIN\".\"" + ds + "_WELL_LOC\" CASCADE");
    }

    std::vector<std::string> Answers(const std::string& ds) const
    {
        return As(m_bob, m_holder == Holder::TableLockOfAConnection ? LackingWellLoad(ds) : NewWellLoad(ds));
    }

    // Takes the lock: a sale load of TAMBRIN held at its planning area
    // question, its new tables made and granted in TAMBRIN's schema; or the
    // test's connection in an open transaction.
    void Hold(const std::string& ds)
    {
        switch (m_holder) {
        case Holder::LoadersMaking: HoldSale(As("TAMBRIN", {}), "SQ", m_sale, m_saleAnswers, "sale"); break;
        case Holder::SchemaLockOfAConnection:
            m_other = std::make_unique<ServerAdmin>(m_serverDatabase);
            m_other->Exec("BEGIN");
            m_other->Query("SELECT pg_advisory_xact_lock(1263948611, hashtext('TAMBRIN'))");
            break;
        case Holder::TableLockOfAConnection:
            m_other = std::make_unique<ServerAdmin>(m_serverDatabase);
            m_other->Exec("BEGIN");
            m_other->Exec("LOCK TABLE \"TAMBRIN\".\"" + ds + "_WELL_HDR\" IN ROW EXCLUSIVE MODE");
            break;
        }
    }

    // Lets go of it: the sale's answers end (its making undone), or the
    // connection's transaction ends.
    void LetGo()
    {
        LetGoOfSale(m_sale, m_saleAnswers, "sale");
        if (m_other) {
            m_other->Exec("COMMIT");
            m_other.reset();
        }
    }

    // The line of the wait, up to its holder's time.
    std::string Waiting(const std::string& ds) const
    {
        switch (m_holder) {
        case Holder::LoadersMaking:
            return " *** The schema TAMBRIN is in use by another loader (TAMBRIN on " + ThisMachine() + " since ";
        case Holder::SchemaLockOfAConnection:
            return " *** The schema TAMBRIN is in use by another session (kvadmin): waiting for it, at most    300 "
                   "seconds ***";
        case Holder::TableLockOfAConnection: break;
        }
        return " *** The table TAMBRIN." + ds + "_WELL_HDR is in use by another session (kvadmin): waiting for it, "
               "at most    300 seconds ***";
    }

    std::string By() const { return m_holder == Holder::LoadersMaking ? "loader" : "session"; }

    Holder m_holder = Holder::SchemaLockOfAConnection;
    int m_sale = -1, m_saleAnswers = -1;
    std::unique_ptr<ServerAdmin> m_other;
};

class LockWaits : public HeldLocks, public ::testing::WithParamInterface<LockCase>
{
protected:
    void SetUp() override
    {
        m_holder = GetParam().holder;
        HeldLocks::SetUp();
    }
};

// With no signal the load waits, naming the holder, and goes on when it
// lets go: every table there, granted.  A Ctrl-C or a SIGTERM while it
// waits ends it at once, saying that the server undid its making: the
// dataset's tables are as they were before.
TEST_P(LockWaits, AreSaidWithTheHolderAndAStopEndsThemAtOnceAsSaid)
{
    int n = 0;
    for (const End& end : Ends()) {
        const std::string ds = "LW" + std::to_string(++n);
        SCOPED_TRACE(end.name);
        Prepare(ds);
        if (HasFatalFailure())
            return;
        const Rows before = Held(ds);
        const std::vector<std::string> rowsBefore = RowCounts(ds);
        Hold(ds);
        if (HasFatalFailure())
            return;
        const int pid = Start(Answers(ds), ds);
        const bool waits = WaitForOutput(pid, Waiting(ds), 120, ds);
        bool atOnce = true;
        const Session s = EndWait(pid, ds, end, [this] { LetGo(); }, atOnce);
        ASSERT_TRUE(waits) << s.output;
        if (end.signals.empty()) {
            EXPECT_EQ(s.exitCode, 0) << s.output;
            EXPECT_TRUE(Contains(s.output, " *** The other " + By() + " is done: the load goes on ***")) << s.output;
            EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
            EXPECT_EQ(Held(ds), Whole(ds)) << s.output;
            EXPECT_EQ(Count("TAMBRIN." + ds + "_WELL_HDR"), 297);
            continue;
        }
        ExpectStoppedAtOnce(s, atOnce, end,
                            " *** The load was stopped while it made the tables of " + ds +
                                ": the server undid what it had made, and the tables of " + ds +
                                " are as they were before the load ***");
        ExpectNoFailureSaid(s);
        EXPECT_EQ(Held(ds), before) << s.output;
        EXPECT_EQ(RowCounts(ds), rowsBefore);
    }
}

using SchemaLockWaits = HeldLocks;

// The wait lasts LOADER_WAIT seconds, not the server's own 30: a lock held
// for longer is waited for; one held for longer than LOADER_WAIT ends the
// load, saying so, and nothing of its making stays.
TEST_F(SchemaLockWaits, LastAsLongAsTheLoadersWaitNotTheServers)
{
    Hold("LL1");
    const int pid = Start(Answers("LL1"), "LL1");
    ASSERT_TRUE(WaitForOutput(pid, Waiting("LL1"), 120, "LL1")) << Finish(pid, "LL1").output;
    std::this_thread::sleep_for(std::chrono::seconds(32));
    LetGo();
    const Session waited = Finish(pid, "LL1");
    EXPECT_EQ(waited.exitCode, 0) << waited.output;
    EXPECT_TRUE(Contains(waited.output, " *** The other session is done: the load goes on ***")) << waited.output;
    EXPECT_EQ(Held("LL1"), Whole("LL1")) << waited.output;

    SetLoaderWait(3);
    Hold("LL2");
    const Session s = Run(Answers("LL2"));
    LetGo();
    EXPECT_NE(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The schema TAMBRIN is in use by another session (kvadmin): waiting for it, at "
                                   "most      3 seconds ***\n *** The schema TAMBRIN is still in use by another session "
                                   "after      3 seconds ***\n"))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The tables of the dataset LL2 could not be made: nothing was loaded ***"))
        << s.output;
    EXPECT_EQ(Held("LL2"), Rows()) << s.output;
}

INSTANTIATE_TEST_SUITE_P(Holders, LockWaits,
                         ::testing::Values(LockCase{"LoadersMaking", Holder::LoadersMaking},
                                           LockCase{"SchemaLockOfAConnection", Holder::SchemaLockOfAConnection},
                                           LockCase{"TableLockOfAConnection", Holder::TableLockOfAConnection}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// A server of the test's own, where the commits of a role that asks for
// synchronous commits wait for a standby that never connects.
const tambrintest::OwnServer& StandbyServer()
{
    static const tambrintest::OwnServer server = tambrintest::StartOwnServer({});
    return server;
}

class HeldCommit : public WaitingLoads
{
protected:
    void SetUp() override
    {
        if (std::getenv("TAMBRIN_PG_HOST") == nullptr)
            GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
        const tambrintest::OwnServer& server = StandbyServer();
        ASSERT_FALSE(server.host.empty()) << "no server of the test's own: " << server.why;
        tambrintest::UseServer(server, m_variables);
        WaitingLoads::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // (the server's own setting is off, for the speed of the tests)
        Admin().Exec("ALTER ROLE \"" + m_alice + "\" SET synchronous_commit = on");
    }

    void TearDown() override
    {
        Standby("");
        WaitingLoads::TearDown();
    }

    // The standby that commits wait for ("": none, and the commits that
    // wait go through).
    void Standby(const std::string& name)
    {
        ServerAdmin admin("postgres");
        admin.Exec(name.empty() ? std::string("ALTER SYSTEM RESET synchronous_standby_names")
                                : "ALTER SYSTEM SET synchronous_standby_names = '" + name + "'");
        admin.Query("SELECT pg_reload_conf()");
        // (the server takes it in a moment later)
        for (int i = 0; i < 100 && ServerAdmin("postgres").Value("SHOW synchronous_standby_names") != name; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    // Whether a COMMIT of the user's waits for the standby, within 120 s.
    bool CommitWaits()
    {
        for (int i = 0; i < 1200; ++i) {
            if (Admin().Value("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + m_alice +
                              "' AND wait_event = 'SyncRep' AND query = 'COMMIT'") == "1")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    tambrintest::ScopedEnvironment m_variables;
};

// The commit of a well load's making held by the standby: with no signal
// the load goes on once the standby is no longer asked for; a Ctrl-C or a
// SIGTERM ends it at once, and it says that the tables it made stay, which
// the server holds, granted and empty; so too when the server ends the
// session before it answers the commit (the loader asks the server on a
// connection of its own); two stops before the server's answer say that
// the tables may have been made.
TEST_F(HeldCommit, AStopEndsItAtOnceAndTheLoaderSaysWhatTheServerHolds)
{
    struct CommitEnd
    {
        const char* name;
        std::vector<int> signals;
        bool sessionEnded = false; // the server ends the loader's session before it takes the stop
    };
    const std::vector<CommitEnd> ends = {{"no signal", {}},
                                         {"Ctrl-C", {SIGINT}},
                                         {"SIGTERM", {SIGTERM}},
                                         {"SIGTERM as the server ends the session", {SIGTERM}, true},
                                         {"Ctrl-C and SIGTERM", {SIGINT, SIGTERM}}};
    int n = 0;
    for (const CommitEnd& end : ends) {
        const std::string ds = "CC" + std::to_string(++n);
        SCOPED_TRACE(end.name);
        Standby("tambrin_absent_standby");
        const int pid = Start(As(m_alice, NewWellLoad(ds)), ds);
        const bool waits = CommitWaits();
        if (end.signals.empty()) {
            Standby("");
            const Session s = Finish(pid, ds);
            ASSERT_TRUE(waits) << s.output;
            EXPECT_EQ(s.exitCode, 0) << s.output;
            EXPECT_EQ(Held(ds), Whole(ds)) << s.output;
            EXPECT_EQ(Count("TAMBRIN." + ds + "_WELL_HDR"), 297);
            continue;
        }
        ASSERT_TRUE(waits) << Finish(pid, ds).output;
        // (stops sent at once: the second before the first is taken)
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        for (const int signal : end.signals)
            ASSERT_EQ(::kill(pid, signal), 0);
        if (end.sessionEnded) {
            // (the server's end of a session that waits for its standby
            // keeps the commit, and says nothing to the program)
            const std::string waiting = "FROM pg_stat_activity WHERE usename = '" + m_alice + "' AND wait_event = 'SyncRep'";
            Admin().Query("SELECT pg_terminate_backend(pid) " + waiting);
            for (int i = 0; i < 100 && Admin().Value("SELECT count(*) " + waiting) != "0"; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
        const bool atOnce = EndsWithin(pid, 10);
        const Session s = Finish(pid, ds);
        EXPECT_TRUE(atOnce) << s.output;
        ExpectNoFailureSaid(s);
        EXPECT_FALSE(Contains(s.output, "the server undid")) << s.output;
        if (end.signals.size() == 1) {
            EXPECT_EQ(s.exitCode, 128 + end.signals.front()) << s.output;
            const std::string said = " *** The load was stopped while it made the tables of " + ds + ": it made TAMBRIN." +
                                     ds + "_WELL_HDR (granted ";
            EXPECT_TRUE(Contains(s.output, said)) << s.output;
            EXPECT_TRUE(Contains(s.output, ", which stay ***")) << s.output;
            // what it said: there, granted and empty
            EXPECT_EQ(Held(ds), Whole(ds)) << s.output;
        } else {
            EXPECT_TRUE(s.exitCode == 128 + SIGINT || s.exitCode == 128 + SIGTERM) << s.exitCode << "\n" << s.output;
            EXPECT_TRUE(Contains(s.output, " *** The load was stopped: the tables of " + ds +
                                               " may have been made: the server had the commit when the load "
                                               "stopped ***"))
                << s.output;
            // The server has the commit still: once it goes through, the
            // tables are there whole.
            Standby("");
            for (int i = 0; i < 100 && Held(ds).empty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(Held(ds), Whole(ds)) << s.output;
        }
        for (const std::string& counted : RowCounts(ds))
            EXPECT_EQ(counted.substr(counted.find(' ') + 1), "0") << counted;
        Standby("");
    }
}

// In a folder: another program that writes TAMBRIN's schema file holds
// its lock.  The load waits for it (the file back end's own wait), and
// goes on when it is let go of; a Ctrl-C or a SIGTERM while it waits ends
// it at once, saying what of its making stays: none of its tables, as the
// folder then holds.
class FolderMakingWaits : public WaitingLoad<DemoDatabase>
{
protected:
    void TearDown() override
    {
        LetGo();
        DemoDatabase::TearDown();
    }

    // Another program's write lock of the folder's database `file`.
    void Hold(const std::string& file = "tambrin.db")
    {
        const std::string path = m_oracleHome + "/demo/" + file;
        ASSERT_EQ(sqlite3_open(path.c_str(), &m_other), SQLITE_OK) << path;
        ASSERT_EQ(sqlite3_exec(m_other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << path;
    }

    void LetGo()
    {
        if (!m_other)
            return;
        sqlite3_exec(m_other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_other);
        m_other = nullptr;
    }

    long Tables(const std::string& ds)
    {
        return std::stol(Value("select count(*) from user_tables where table_name like '" + ds + "\\_%' escape '\\'"));
    }

    sqlite3* m_other = nullptr;
};

TEST_F(FolderMakingWaits, AStopEndsTheWaitAtOnceAsSaid)
{
    int n = 0;
    for (const End& end : Ends()) {
        const std::string ds = "FW" + std::to_string(++n);
        SCOPED_TRACE(end.name);
        Hold();
        std::vector<std::string> answers = Logon();
        for (const std::string& a : NewWellLoad(ds))
            answers.push_back(a);
        const int pid = Start(answers, ds);
        // (the making begins once the file is named, and waits at its first
        // table)
        const bool asked = WaitForOutput(pid, " Please enter your HALVIK format well file : ", 120, ds);
        // (said with the file: its holder, another program, is not known)
        const bool said = WaitForOutput(pid,
                                        " *** The database " + m_oracleHome +
                                            "/demo/tambrin.db is in use by another program: waiting for it, at most "
                                            "   600 seconds ***",
                                        120, ds);
        bool atOnce = true;
        const Session s = EndWait(pid, ds, end, [this] { LetGo(); }, atOnce);
        ASSERT_TRUE(asked) << s.output;
        EXPECT_TRUE(said) << s.output;
        if (end.signals.empty()) {
            EXPECT_EQ(s.exitCode, 0) << s.output;
            EXPECT_TRUE(Contains(s.output, " *** The other program is done: the load goes on ***")) << s.output;
            EXPECT_EQ(Tables(ds), 7) << s.output;
            EXPECT_EQ(Count("TAMBRIN." + ds + "_WELL_HDR"), 297);
            continue;
        }
        ExpectStoppedAtOnce(s, atOnce, end,
                            " *** The load was stopped while it made the tables of " + ds +
                                ": the database undid what it had made, and the tables of " + ds +
                                " are as they were before the load ***");
        EXPECT_EQ(Tables(ds), 0) << s.output;
    }
}

// In a folder every load's making writes the one catalog (system.db),
// whose write lock it holds to its end, while it asks its questions too:
// here TAMBRIN's sale held at its planning area question.  A load of
// another user into a schema of her own (ALICE's PI leases) waits for it,
// naming the loader that holds it, as long as LOADER_WAIT (not the 30
// seconds of a session's lock wait), and goes on once it is let go of; a
// Ctrl-C or a SIGTERM ends the wait at once; a holder that is no loader's
// making (sqlite3), or a killed loader's record left behind, is named as
// no loader.
class FolderCatalogWaits : public FolderMakingWaits
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* user : {"ALICE", "BOB"})
            AddSiteUser(user, "secret");
        std::filesystem::copy_file(DataFile("pi_leases.dat"), m_folder + "/pi_leases.dat");
        SetLoaderWait(300);
    }

    void TearDown() override
    {
        LetGoOfSale(m_sale, m_saleAnswers, "sale");
        FolderMakingWaits::TearDown();
    }

    static std::vector<std::string> As(const std::string& user, const std::vector<std::string>& answers = {})
    {
        std::vector<std::string> a = user == "TAMBRIN" ? Logon() : std::vector<std::string>{user, "secret", "DEMO"};
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    // ALICE's PI leases into new tables of `ds` in her schema.
    static std::vector<std::string> LeaseLoad(const std::string& ds)
    {
        return As("ALICE", {"5", "", "2", ds, "pi_leases.dat", "", "", "", "", ""});
    }

    void HoldTambrinsSale() { HoldSale(As("TAMBRIN"), "SQ", m_sale, m_saleAnswers, "sale"); }
    void LetGoOfTambrinsSale() { LetGoOfSale(m_sale, m_saleAnswers, "sale"); }

    std::string Catalog() const { return m_oracleHome + "/demo/system.db"; }

    // The line of a wait for the catalog held by a loader of `user` (up to
    // its time), or by another program ("").
    std::string Waiting(const std::string& user, int limit = 300) const
    {
        const std::string head = " *** The database " + Catalog() + " is in use by another ";
        if (!user.empty())
            return head + "loader (" + user + " on " + ThisMachine() + " since ";
        const std::string seconds = std::to_string(limit);
        return head + "program: waiting for it, at most " + std::string(6 - seconds.size(), ' ') + seconds +
               " seconds ***";
    }

    long Tables(const std::string& owner, const std::string& ds)
    {
        return std::stol(Value("select count(*) from all_tables where owner = '" + owner + "' and table_name like '" +
                               ds + "\\_%' escape '\\'"));
    }

    // ALICE's lease tables of `ds`, whole: 7 tables, the file's 6 leases.
    void ExpectLeasesLoaded(const std::string& ds, const Session& s)
    {
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
        EXPECT_EQ(Tables("ALICE", ds), 7) << s.output;
        EXPECT_EQ(Count("ALICE." + ds + "_LEH"), 6);
    }

    int m_sale = -1, m_saleAnswers = -1;
};

// With no signal ALICE's load waits, naming TAMBRIN's loader, and goes on
// once the sale lets go: her tables whole, the sale's undone.  A Ctrl-C or
// a SIGTERM while it waits ends it at once, saying that the database undid
// its making: none of her tables there.
TEST_F(FolderCatalogWaits, AnotherUsersLoadWaitsNamingTheLoaderAndAStopEndsItAtOnce)
{
    int n = 0;
    for (const End& end : Ends()) {
        const std::string ds = "PW" + std::to_string(++n);
        SCOPED_TRACE(end.name);
        HoldTambrinsSale();
        if (HasFatalFailure())
            return;
        const int pid = Start(LeaseLoad(ds), ds);
        const bool waits = WaitForOutput(pid, Waiting("TAMBRIN"), 120, ds);
        bool atOnce = true;
        const Session s = EndWait(pid, ds, end, [this] { LetGoOfTambrinsSale(); }, atOnce);
        ASSERT_TRUE(waits) << s.output;
        EXPECT_EQ(Tables("TAMBRIN", "SQ"), 0);
        if (end.signals.empty()) {
            EXPECT_TRUE(Contains(s.output, " *** The other loader is done: the load goes on ***")) << s.output;
            ExpectLeasesLoaded(ds, s);
            continue;
        }
        ExpectStoppedAtOnce(s, atOnce, end,
                            " *** The load was stopped while it made the tables of " + ds +
                                ": the database undid what it had made, and the tables of " + ds +
                                " are as they were before the load ***");
        EXPECT_EQ(Tables("ALICE", ds), 0) << s.output;
    }
}

// The wait lasts LOADER_WAIT seconds, not a session's 30: a making held
// for longer is waited for; one held for longer than LOADER_WAIT ends the
// load, saying so, and nothing of its making stays.
TEST_F(FolderCatalogWaits, LastsAsLongAsTheLoadersWaitNotTheSessions)
{
    HoldTambrinsSale();
    const int pid = Start(LeaseLoad("PL1"), "PL1");
    ASSERT_TRUE(WaitForOutput(pid, Waiting("TAMBRIN"), 120, "PL1")) << Finish(pid, "PL1").output;
    std::this_thread::sleep_for(std::chrono::seconds(32));
    LetGoOfTambrinsSale();
    const Session waited = Finish(pid, "PL1");
    EXPECT_TRUE(Contains(waited.output, " *** The other loader is done: the load goes on ***")) << waited.output;
    ExpectLeasesLoaded("PL1", waited);

    SetLoaderWait(3);
    HoldTambrinsSale();
    const Session s = Run(LeaseLoad("PL2"));
    LetGoOfTambrinsSale();
    EXPECT_NE(s.exitCode, 0) << s.output;
    const std::size_t at = s.output.find(Waiting("TAMBRIN"));
    ASSERT_NE(at, std::string::npos) << s.output;
    EXPECT_NE(s.output.find("): waiting for it, at most      3 seconds ***\n *** The database " + Catalog() +
                                " is still in use by another loader after      3 seconds ***\n",
                            at),
              std::string::npos)
        << s.output;
    EXPECT_TRUE(Contains(s.output, "ORA-00054")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***")) << s.output;
    EXPECT_EQ(Tables("ALICE", "PL2"), 0) << s.output;
}

// Two loads wait for TAMBRIN's sale: ALICE's sale and BOB's, each into its
// own schema.  When it is done, one of them takes the catalog (held at its
// planning area question in turn), and the other says so, naming it; and
// goes on once that one is done.
TEST_F(FolderCatalogWaits, AWaitingLoadNamesTheLoaderThatTookTheCatalogMeanwhile)
{
    HoldTambrinsSale();
    struct Waiter
    {
        std::string user;
        int pid = -1, answers = -1;
        // (one the test left on a failure)
        ~Waiter()
        {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    };
    Waiter waiters[] = {{"ALICE"}, {"BOB"}};
    for (Waiter& w : waiters) {
        StartSale(As(w.user), "SQ", w.pid, w.answers, w.user);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(WaitForOutput(w.pid, Waiting("TAMBRIN"), 120, w.user)) << Finish(w.pid, w.user).output;
    }
    LetGoOfTambrinsSale();
    Waiter* winner = nullptr;
    for (int i = 0; i < 12000 && !winner; ++i) {
        for (Waiter& w : waiters)
            if (WaitForOutput(w.pid, kPlanningArea, 0.001, w.user))
                winner = &w;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(winner, nullptr);
    Waiter& loser = winner == &waiters[0] ? waiters[1] : waiters[0];
    const std::string handed = " *** The database " + Catalog() + " is now in use by another loader (" + winner->user +
                               " on " + ThisMachine() + " since ";
    EXPECT_TRUE(WaitForOutput(loser.pid, handed, 120, loser.user));
    LetGoOfSale(winner->pid, winner->answers, winner->user);
    ASSERT_TRUE(WaitForOutput(loser.pid, kPlanningArea, 120, loser.user));
    std::ifstream out(m_folder + "/" + loser.user + ".out");
    const std::string said((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    LetGoOfSale(loser.pid, loser.answers, loser.user);
    EXPECT_TRUE(Contains(said, " *** The other loader is done: the load goes on ***")) << said;
    EXPECT_EQ(Occurrences(said, " *** The other loader is done"), 1) << said;
    for (const char* owner : {"TAMBRIN", "ALICE", "BOB"})
        EXPECT_EQ(Tables(owner, "SQ"), 0) << owner;
}

// A loader killed while its making holds the catalog leaves its record
// behind, with no holder: another program's hold of the catalog then is
// said as another program's, not as that loader's, and the load goes on
// once it ends.
TEST_F(FolderCatalogWaits, AKilledLoadersRecordNamesNoHolder)
{
    HoldTambrinsSale();
    ::kill(m_sale, SIGKILL);
    Finish(m_sale, "sale");
    m_sale = -1;
    ::close(m_saleAnswers);
    ASSERT_TRUE(std::filesystem::exists(Catalog() + ".holder"));
    Hold("system.db");
    const int pid = Start(LeaseLoad("PK1"), "PK1");
    const bool waits = WaitForOutput(pid, Waiting(""), 120, "PK1");
    LetGo();
    const Session s = Finish(pid, "PK1");
    ASSERT_TRUE(waits) << s.output;
    EXPECT_FALSE(Contains(s.output, "loader (TAMBRIN")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The other program is done: the load goes on ***")) << s.output;
    ExpectLeasesLoaded("PK1", s);
    EXPECT_EQ(Tables("TAMBRIN", "SQ"), 0);
}

} // namespace

} // namespace xutest
