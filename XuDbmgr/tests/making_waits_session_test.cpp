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

#include "ora_cursor.h"
#include "test_folders.h"
#include "test_server.h"

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
        if (std::getenv("TAMBRIN_PG_HOST") != nullptr)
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

// ---- indexes built after a load's rows

// The loaders that build indexes after their rows, each into a dataset of
// TAMBRIN whose tables are there, empty and without the index it builds
// first (the PI leases': but for its lessee and second outline tables,
// which it makes with the load), and after it another session's lock (in a
// folder, ALICE's sale held at its question holds the catalog, which an
// index needs; on the server a connection's lock of the indexed table,
// which another loader's making never holds) keeps the index waiting.
enum class Indexer { Wells, Tops, Land, PiLeases };

struct IndexerCase
{
    const char* name;
    Indexer loader;
};

void PrintTo(const IndexerCase& c, std::ostream* out)
{
    *out << c.name;
}

// How the load that waits at its index ends: what it waits for let go of,
// the time of LOADER_WAIT passed, or a stop.
struct IndexEnd
{
    const char* name;
    std::vector<int> signals;
    int limit = 300; // LOADER_WAIT
};

const std::vector<IndexEnd>& IndexEnds()
{
    static const std::vector<IndexEnd> ends = {
        {"no signal", {}}, {"LOADER_WAIT=3", {}, 3}, {"Ctrl-C", {SIGINT}}, {"SIGTERM", {SIGTERM}}};
    return ends;
}

template <class Base>
class IndexWaitsOn : public WaitingLoad<Base>, public ::testing::WithParamInterface<IndexerCase>
{
protected:
    void TearDown() override
    {
        LetGo();
        Base::TearDown();
    }

    // A load of the loader into `ds`, its dataset made ready.
    struct Load
    {
        std::vector<std::string> answers, afterPause; // its answers up to its pause, and after it
        std::string pause;                            // the question it pauses at (its rows begun), "" for none
        std::string index;                            // the index it builds first, TAMBRIN.NAME
        std::string table;                            // the table of that index
        std::string rows;                             // a table of its rows
        long count = 0;                               // their number once loaded
    };

    std::vector<std::string> As(const std::vector<std::string>& answers) const
    {
        std::vector<std::string> a = this->Logon();
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*this->m_session);
        c.Parse(sql);
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(this->m_session->Commit(e)) << e.text;
    }

    // TAMBRIN's index `name`, dropped (the dialect has no DROP INDEX: in a
    // folder the index and its rows of the catalog).
    void DropIndex(const std::string& name)
    {
        if (this->m_onServer) {
            ServerAdmin(this->m_serverDatabase).Exec("DROP INDEX \"TAMBRIN\".\"" + name + "\"");
        } else {
            const std::string key = "'TAMBRIN' AND index_name = '" + name + "'";
            this->Sqlite("system.db", "ATTACH '" + this->m_oracleHome + "/demo/tambrin.db' AS \"TAMBRIN\"; BEGIN; "
                                      "DROP INDEX \"TAMBRIN\".\"" + name + "\"; DELETE FROM main._ora_indexes "
                                      "WHERE owner = " + key + "; DELETE FROM main._ora_ind_columns WHERE index_owner = " +
                                          key + "; DELETE FROM main._ora_objects WHERE owner = 'TAMBRIN' AND "
                                                "object_name = '" + name + "' AND object_type = 'INDEX'; COMMIT");
        }
        this->m_session->Refresh();
    }

    // The tables of the load, loaded once, emptied of `tables` (in this
    // order), without the index `index`; the rows of `rows` it loaded.
    long Emptied(const std::vector<std::string>& answers, const std::vector<std::string>& tables,
                 const std::string& rows, const std::string& index)
    {
        const Session made = this->Run(answers);
        EXPECT_EQ(made.exitCode, 0) << made.output;
        const long count = this->Count(rows);
        for (const std::string& t : tables)
            Exec("delete from " + t);
        DropIndex(index);
        return count;
    }

    Load Ready(Indexer loader, const std::string& ds)
    {
        Load l;
        switch (loader) {
        case Indexer::Wells: {
            const std::string file = DataFile("halvik_wells.dat");
            // (the tables without their indexes: a pass of a format without
            // a reader makes them)
            const Session made = this->Run(As({"2", "6", ds, "", "", "", "", file, "", "", "", "n"}));
            EXPECT_EQ(made.exitCode, 0) << made.output;
            l.answers = As({"2", "1", ds, "", file, "", "", "n"});
            l.index = "TAMBRIN." + ds + "_WELL_LOC_IDX1";
            l.table = ds + "_WELL_LOC";
            l.rows = ds + "_WELL_HDR";
            l.count = 297;
            break;
        }
        case Indexer::Tops: {
            const std::string file = DataFile("tops_paleo.csv");
            // (into the tables there, their wells' option 1)
            l.answers = As({"3", "", ds, "", "", "", file, "1", "", "", "", "", "n"});
            l.index = "TAMBRIN." + ds + "_WTOP_DATA_IDX";
            l.table = ds + "_WTOP_DATA";
            l.rows = l.table;
            l.count = Emptied(As({"3", "", ds, "", "", "", file, "", "", "", "", "n"}),
                              {ds + "_WTOP_DATA", ds + "_WTOP_PAY", ds + "_WTOP_CALCVAL", ds + "_WTOP_CNTL"}, l.rows,
                              ds + "_WTOP_DATA_IDX");
            break;
        }
        case Indexer::Land: {
            const std::vector<std::string> files = {"land_halvik.dat", "", ""};
            std::vector<std::string> first = {"7", "", ds, "", "", "", ""};
            first.insert(first.end(), files.begin(), files.end());
            l.answers = {"7", "", ds, "", "", ""};
            l.answers.insert(l.answers.end(), files.begin(), files.end());
            // (Continue ? after a failure)
            l.answers.push_back("");
            l.answers = As(l.answers);
            l.index = "TAMBRIN." + ds + "_SAI_IDX";
            l.table = ds + "_SAI";
            l.rows = ds + "_SAV";
            std::vector<std::string> tables;
            for (const char* t : {"_SAV", "_SAI", "_CUV", "_CUI", "_TRV2", "_TRI", "_TRV"})
                tables.push_back(ds + t);
            l.count = Emptied(As(first), tables, l.rows, ds + "_SAI_IDX");
            break;
        }
        case Indexer::PiLeases: {
            const Session made = this->Run(As({"5", "", "2", ds, "pi_leases.dat", "", "", "", "", ""}));
            EXPECT_EQ(made.exitCode, 0) << made.output;
            Exec("update " + ds + "_LEH set lsrcode = 'ABC' where lenum = '678'");
            for (const char* t : {"_LEO", "_LEL2"})
                Exec("drop table " + ds + t);
            // Both table groups kept, the access mode and tablespaces of the
            // tables made anew; option 2 with ABC kept, the exception
            // file: the lease of ABC, after the first ones, is asked for.
            l.answers = As({"5", "", "2", ds, "pi_leases.dat", "", "", "", "", "", "", "2", "y", "ABC", "", "", ""});
            l.pause = " Should we REPLACE it ? ";
            l.afterPause = {"y", "", ""};
            l.index = "TAMBRIN." + ds + "_LEO_IDX";
            l.table = ds + "_LEO";
            l.rows = ds + "_LEH";
            l.count = 6;
            break;
        }
        }
        return l;
    }

    // The holder of what the index waits for, once the load's rows begin.
    void Hold(const Load& l)
    {
        if (this->m_onServer) {
            m_other = std::make_unique<ServerAdmin>(this->m_serverDatabase);
            m_other->Exec("BEGIN");
            m_other->Exec("LOCK TABLE \"TAMBRIN\".\"" + l.table + "\" IN ROW EXCLUSIVE MODE");
        } else {
            this->HoldSale({"ALICE", "secret", "DEMO"}, "SQ", m_sale, m_saleAnswers, "sale");
        }
    }

    void LetGo()
    {
        this->LetGoOfSale(m_sale, m_saleAnswers, "sale");
        if (m_other) {
            m_other->Exec("COMMIT");
            m_other.reset();
        }
    }

    // What the wait says it waits for, and who holds it.
    std::string What(const Load& l) const
    {
        return this->m_onServer ? "The table TAMBRIN." + l.table + " is"
                                : "The database " + this->m_oracleHome + "/demo/system.db is";
    }
    std::string By() const { return this->m_onServer ? "session" : "loader"; }
    std::string Waiting(const Load& l, int limit) const
    {
        const std::string seconds = std::to_string(limit);
        return " *** " + What(l) + " in use by another " + By() +
               (this->m_onServer ? " (kvadmin): waiting for it, at most " + std::string(6 - seconds.size(), ' ') +
                                       seconds + " seconds ***"
                                 : " (ALICE on " + ThisMachine() + " since ");
    }

    bool IndexThere(const std::string& qualified)
    {
        return this->Value("select count(*) from user_indexes where index_name = '" +
                           qualified.substr(qualified.find('.') + 1) + "'") == "1";
    }

    // Each end of a load of the case's loader that waits at its index, judged
    // by its tables, rows and index afterwards against what it said.
    void EachEnd()
    {
        const IndexerCase& c = this->GetParam();
        int n = 0;
        for (const IndexEnd& end : IndexEnds()) {
            std::string ds = std::string(c.name).substr(0, 2) + "X" + std::to_string(++n);
            std::transform(ds.begin(), ds.end(), ds.begin(), [](unsigned char ch) { return std::toupper(ch); });
            SCOPED_TRACE(std::string(c.name) + ", " + end.name);
            const Load l = Ready(c.loader, ds);
            if (this->HasFatalFailure())
                return;
            ASSERT_GT(l.count, 0);
            this->SetLoaderWait(end.limit);
            int answers = -1;
            if (l.pause.empty())
                Hold(l);
            if (this->HasFatalFailure())
                return;
            const int pid = this->StartPiped(answers, ds);
            const auto say = [&](const std::vector<std::string>& lines) {
                std::string text;
                for (const std::string& a : lines)
                    text += a + "\n";
                ASSERT_EQ(::write(answers, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            };
            say(l.answers);
            if (!l.pause.empty()) {
                ASSERT_TRUE(this->WaitForOutput(pid, l.pause, 120, ds)) << this->Finish(pid, ds).output;
                Hold(l);
                say(l.afterPause);
            }
            ::close(answers);
            const bool waits = this->WaitForOutput(pid, Waiting(l, end.limit), 120, ds);
            bool atOnce = true;
            Session s;
            if (end.signals.empty() && end.limit != 300) {
                s = this->Finish(pid, ds);
                LetGo();
            } else {
                s = this->EndWait(pid, ds, {end.name, end.signals}, [this] { LetGo(); }, atOnce);
            }
            ASSERT_TRUE(waits) << s.output;
            // The rows were committed before the index, and stay.
            EXPECT_EQ(this->Count(l.rows), l.count) << s.output;
            if (end.signals.empty() && end.limit == 300) {
                EXPECT_EQ(s.exitCode, 0) << s.output;
                EXPECT_TRUE(Contains(s.output, " *** The other " + By() + " is done: the load goes on ***")) << s.output;
                EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
                EXPECT_TRUE(IndexThere(l.index)) << s.output;
                continue;
            }
            EXPECT_FALSE(IndexThere(l.index)) << s.output;
            if (end.signals.empty()) {
                // The time passed, said, then the loader's own failure.
                EXPECT_NE(s.exitCode, 0) << s.output;
                const std::size_t at = s.output.find(" *** " + What(l) + " still in use by another " + By() +
                                                     " after      3 seconds ***\n");
                ASSERT_NE(at, std::string::npos) << s.output;
                EXPECT_NE(s.output.find("ORA-00054", at), std::string::npos) << s.output;
                continue;
            }
            const std::string notice = " *** The load was stopped while it made the index " + l.index +
                                       ": the index was not made; what the load committed before stays ***";
            if (c.loader == Indexer::Wells && end.signals.front() == SIGINT) {
                // The well loader's own Ctrl-C says what its index set left.
                EXPECT_TRUE(atOnce) << s.output;
                EXPECT_EQ(s.exitCode, 130) << s.output;
                EXPECT_TRUE(Contains(s.output, " was interrupted while its indexes were made: all of its wells are "
                                               "committed ***"))
                    << s.output;
                EXPECT_TRUE(Contains(s.output, " *** Indexes not made: " + ds + "_WELL_LOC_IDX1, ")) << s.output;
                EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
                continue;
            }
            this->ExpectStoppedAtOnce(s, atOnce, {end.name, end.signals}, notice);
        }
    }

    int m_sale = -1, m_saleAnswers = -1;
    std::unique_ptr<ServerAdmin> m_other;
};

// In a folder the holder is ALICE's sale, held at its question.
class FolderIndexWaits : public IndexWaitsOn<DemoDatabase>
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (HasFatalFailure())
            return;
        AddSiteUser("ALICE", "secret");
        for (const char* f : {"pi_leases.dat", "land_halvik.dat"})
            std::filesystem::copy_file(DataFile(f), m_folder + "/" + f);
    }
};

class ServerIndexWaits : public IndexWaitsOn<SiteUsersDatabase>
{
protected:
    void SetUp() override
    {
        SiteUsersDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* f : {"pi_leases.dat", "land_halvik.dat"})
            std::filesystem::copy_file(DataFile(f), m_folder + "/" + f);
    }
};

// With no signal the load waits at its index, naming the holder, and goes
// on once it lets go: the index made.  With LOADER_WAIT=3 the wait ends
// after 3 seconds, said, before the loader's own failure.  A Ctrl-C or a
// SIGTERM ends it at once, saying that the index was not made and that
// the rows committed before stay (the well loader's Ctrl-C, its own, says
// its index set).  Every row of the load is there after each.
TEST_P(FolderIndexWaits, AreSaidAndEndAsTheMakingsWaitsDo)
{
    EachEnd();
}

TEST_P(ServerIndexWaits, AreSaidAndEndAsTheMakingsWaitsDo)
{
    EachEnd();
}

const auto kIndexers = ::testing::Values(IndexerCase{"Wells", Indexer::Wells}, IndexerCase{"Tops", Indexer::Tops},
                                         IndexerCase{"Land", Indexer::Land},
                                         IndexerCase{"PiLeases", Indexer::PiLeases});
const auto kIndexerName = [](const ::testing::TestParamInfo<IndexerCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Loaders, FolderIndexWaits, kIndexers, kIndexerName);
INSTANTIATE_TEST_SUITE_P(Loaders, ServerIndexWaits, kIndexers, kIndexerName);

} // namespace

} // namespace xutest
