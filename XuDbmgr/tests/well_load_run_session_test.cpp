// A well load as a new user runs it, on a scripted console: Ctrl-C in the
// middle, two loaders at once, an exception file that is some other file,
// a format without a reader and a default tablespace that is no name.  The
// tables are checked after each run.
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "kvregistry.h"
#include "ora_cursor.h"
#include "ora_lock.h"
#include "vendorsamples.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

namespace xutest {

namespace {

// An exclusive lock on a file, as another loader holds it.
class HeldLock
{
public:
    // Not handed to the programs the test starts.
    explicit HeldLock(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        EXPECT_GE(m_fd, 0) << path;
        EXPECT_EQ(::flock(m_fd, LOCK_EX), 0) << path;
    }
    ~HeldLock() { Release(); }
    void Release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// The name of this machine, as a lock's holder gives it.
std::string Machine()
{
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// The waiting line names the holder of the lock of `scope`: its user, this
// machine and when it took the lock.
void ExpectHolderSaid(const std::string& output, const std::string& scope, const std::string& seconds)
{
    const std::string head = " *** The tables of " + scope + " are in use by another loader (TAMBRIN on " + Machine() +
                             " since ";
    const std::size_t at = output.find(head);
    ASSERT_NE(at, std::string::npos) << output;
    const std::string since = output.substr(at + head.size(), 19);
    EXPECT_TRUE(std::regex_match(since, std::regex("20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"))) << since;
    const std::string tail = "): waiting for it, at most " + seconds + " seconds ***\n";
    EXPECT_EQ(output.substr(at + head.size() + 19, tail.size()), tail) << output;
}

// On the demo database in a folder, or on the test server.
template <class Base>
class WellLoads : public Base
{
protected:
    // The answers of a Halvik load into a new dataset.
    std::vector<std::string> NewLoad(const std::string& dataset, const std::string& file)
    {
        std::vector<std::string> a = Base::Logon();
        for (const char* s : {"2", "1", dataset.c_str(), "", "", "", "", file.c_str(), "", "", "n"})
            a.push_back(s);
        return a;
    }

    // The answers of a Halvik load into a dataset that is new or there
    // already (when the tables are there: no drop, the file, no source
    // code checks); the answers a new dataset does not ask are left over.
    std::vector<std::string> AnyLoad(const std::string& dataset, const std::string& file)
    {
        std::vector<std::string> a = Base::Logon();
        for (const char* s : {"2", "1", dataset.c_str(), "", "", "", "", file.c_str(), "", "", "", "", "n"})
            a.push_back(s);
        return a;
    }

    // How long a loader waits for another one, in the test's registry.
    void SetWait(int seconds)
    {
        kvreg::SetFile(this->m_folder + "/registry.ini");
        ASSERT_TRUE(kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "LOADER_WAIT", std::to_string(seconds)));
        kvreg::SetFile("");
    }

    std::string SyntheticFile(int wells, std::vector<vendorsamples::Well>* out = nullptr)
    {
        const std::vector<vendorsamples::Well> w = vendorsamples::SyntheticWells(wells);
        const std::string file = this->m_folder + "/synthetic" + std::to_string(wells) + ".dat";
        std::string error;
        EXPECT_TRUE(vendorsamples::WriteLines(file, vendorsamples::HalvikFile(w), error)) << error;
        if (out)
            *out = w;
        return file;
    }

    long SampleWells()
    {
        long headers = 0;
        for (const std::string& line : FileLines(DataFile("halvik_wells.dat")))
            headers += !line.empty() && line[0] >= '1' && line[0] <= '3';
        return headers;
    }
};

using WellLoadRun = WellLoads<DemoDatabase>;
using ServerWellLoadRun = WellLoads<ServerDemoDatabase>;

TEST_F(WellLoadRun, CtrlCEndsTheLoadAfterAWholeWellAndSaysWhatWasCommitted)
{
    std::vector<vendorsamples::Well> wells;
    const std::string file = SyntheticFile(60000, &wells);
    const int pid = Start(NewLoad("INT", file));
    ASSERT_TRUE(WaitForOutput(pid, " Processing API Number ---> ", 120));
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    const Session s = Finish(pid);
    EXPECT_EQ(s.exitCode, 130) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The load of " + file + " was interrupted")) << s.output;
    std::smatch m;
    const std::regex committed(" \\*\\*\\* Committed before the interruption: +([0-9]+) wells, the last API "
                               "Number ([0-9]+) \\*\\*\\*");
    ASSERT_TRUE(std::regex_search(s.output, m, committed)) << s.output;
    const long n = std::stol(m[1].str());
    EXPECT_GE(n, 4999);
    EXPECT_LT(n, 60000) << "the load ended before the interruption";
    // Every well up to the one named is there with all of its rows, and
    // no other.
    EXPECT_EQ(m[2].str(), wells[static_cast<std::size_t>(n - 1)].api);
    EXPECT_EQ(Count("INT_WELL_HDR"), n);
    EXPECT_EQ(Count("INT_WELL_LOC"), n);
    EXPECT_EQ(Count("INT_WELL_OFFSHORE"), n);
    EXPECT_EQ(Value("select well_id from INT_WELL_HDR where refnum = (select max(refnum) from INT_WELL_HDR)"),
              m[2].str());
    // The indexes come at the end of a load: said, and made by the next one.
    EXPECT_TRUE(Contains(s.output, " *** Indexes not made: INT_WELL_LOC_IDX1, INT_WELL_LOC_IDX2, INT_WELL_OFFSHORE_IDX1, "
                                   "INT_WELL_OFFSHORE_IDX2: the next load of INT makes them ***"))
        << s.output;
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name like 'INT%'"), "0");
    const Session next = Run(AnyLoad("INT", DataFile("halvik_wells.dat")));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(Query("select index_name, table_name from user_indexes where index_name like 'INT%' order by 1"),
              (Rows{{"INT_WELL_LOC_IDX1", "INT_WELL_LOC"},
                    {"INT_WELL_LOC_IDX2", "INT_WELL_LOC"},
                    {"INT_WELL_OFFSHORE_IDX1", "INT_WELL_OFFSHORE"},
                    {"INT_WELL_OFFSHORE_IDX2", "INT_WELL_OFFSHORE"}}));
}

// On a server, Ctrl-C while the indexes are made: the index being made
// (held up by a lock another session has on its table, let go at once
// after the stop) is finished or given up, no other is begun, and what was
// made and what was not is said as the server holds it; the next load makes
// the rest.
TEST_F(ServerWellLoadRun, CtrlCWhileTheIndexesAreMadeFinishesTheOneBeingMade)
{
    // The tables of IXB without indexes: made by a pass of a format without
    // a reader.
    std::vector<std::string> tables = Logon();
    tables.insert(tables.end(), {"2", "6", "IXB", "", "", "", "", DataFile("halvik_wells.dat"), "", "", "", "n"});
    ASSERT_EQ(Run(tables).exitCode, 0);
    ServerAdmin admin(m_serverDatabase);
    const std::string offshore = "'\"TAMBRIN\".\"IXB_WELL_OFFSHORE\"'::regclass";
    // Rows may be written into the table; an index cannot be made on it.
    admin.Exec("BEGIN");
    admin.Exec("LOCK TABLE \"TAMBRIN\".\"IXB_WELL_OFFSHORE\" IN ROW EXCLUSIVE MODE");
    const int pid = Start(AnyLoad("IXB", DataFile("halvik_wells.dat")));
    ASSERT_TRUE(WaitForOutput(pid, " Please wait ... Creating indexes", 120));
    ServerAdmin watcher(m_serverDatabase);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (watcher.Value("SELECT count(*) FROM pg_locks WHERE NOT granted AND relation = " + offshore) == "0" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(watcher.Value("SELECT count(*) FROM pg_locks WHERE NOT granted AND relation = " + offshore), "1");
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    admin.Exec("ROLLBACK");
    const Session s = Finish(pid);
    EXPECT_EQ(s.exitCode, 130) << s.output;
    EXPECT_TRUE(Contains(s.output, " was interrupted while its indexes were made: all of its wells are committed ***"))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         = " +
                                       std::string(10 - std::to_string(SampleWells()).size(), ' ') +
                                       std::to_string(SampleWells())))
        << s.output;
    const std::string indexes = "SELECT indexname FROM pg_indexes WHERE schemaname = 'TAMBRIN' AND indexname LIKE "
                                "'IXB%IDX%' ORDER BY 1";
    // The index that waits for the lock when the stop comes is given up at
    // once, or finished when the lock went before the stop reached it: what
    // the loader says it made is what the server holds, and none after it
    // was begun.
    const Rows made = admin.Query(indexes);
    const Rows before = {{"IXB_WELL_LOC_IDX1"}, {"IXB_WELL_LOC_IDX2"}};
    const Rows finished = {{"IXB_WELL_LOC_IDX1"}, {"IXB_WELL_LOC_IDX2"}, {"IXB_WELL_OFFSHORE_IDX1"}};
    ASSERT_TRUE(made == before || made == finished) << s.output;
    if (made == finished) {
        EXPECT_TRUE(Contains(s.output, " *** Indexes made: IXB_WELL_LOC_IDX1, IXB_WELL_LOC_IDX2, IXB_WELL_OFFSHORE_IDX1 ***"))
            << s.output;
        EXPECT_TRUE(Contains(s.output, " *** Indexes not made: IXB_WELL_OFFSHORE_IDX2: the next load of IXB makes them ***"))
            << s.output;
    } else {
        EXPECT_TRUE(Contains(s.output, " *** Indexes made: IXB_WELL_LOC_IDX1, IXB_WELL_LOC_IDX2 ***")) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** Indexes not made: IXB_WELL_OFFSHORE_IDX1, IXB_WELL_OFFSHORE_IDX2: the next "
                                       "load of IXB makes them ***"))
            << s.output;
    }
    EXPECT_EQ(admin.Value("SELECT count(*) FROM \"TAMBRIN\".\"IXB_WELL_HDR\""), std::to_string(SampleWells()));

    const Session next = Run(AnyLoad("IXB", DataFile("halvik_wells.dat")));
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_TRUE(Contains(next.output, " Created index IXB_well_offshore_idx2")) << next.output;
    EXPECT_EQ(admin.Query(indexes), (Rows{{"IXB_WELL_LOC_IDX1"},
                                          {"IXB_WELL_LOC_IDX2"},
                                          {"IXB_WELL_OFFSHORE_IDX1"},
                                          {"IXB_WELL_OFFSHORE_IDX2"}}));
}

TEST_F(WellLoadRun, ALoaderWaitsForAnotherOneWithinItsTimeLimit)
{
    const std::string tablesLock = m_oracleHome + "/demo/tambrin.db.lock";
    SetWait(1);
    {
        HeldLock other(tablesLock);
        const Session s = Run(NewLoad("WAIT", DataFile("halvik_wells.dat")));
        EXPECT_NE(s.exitCode, 0);
        EXPECT_TRUE(Contains(s.output, " *** The tables of TAMBRIN are in use by another loader: waiting for it, at "
                                       "most      1 seconds ***"))
            << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The tables of TAMBRIN are still in use by another loader after      1 "
                                       "seconds: this load did not start ***"));
        EXPECT_FALSE(Contains(s.output, "ORA-00054"));
        EXPECT_EQ(Value("select count(*) from user_objects where object_name like 'WAIT%'"), "0");
    }
    {
        // A loader's lock says who holds it, where and since when.
        kvora::WritersLock held;
        ASSERT_EQ(held.Lock(*m_session, "TAMBRIN", "WAIT"), kvora::WritersLock::Result::Held);
        const Session s = Run(NewLoad("WAIT", DataFile("halvik_wells.dat")));
        EXPECT_NE(s.exitCode, 0);
        ExpectHolderSaid(s.output, "TAMBRIN", "     1");
    }
    // Let go while it waits: the load goes on.
    SetWait(120);
    HeldLock other(tablesLock);
    const int pid = Start(NewLoad("WAIT", DataFile("halvik_wells.dat")));
    ASSERT_TRUE(WaitForOutput(pid, "waiting for it, at most    120 seconds", 60));
    other.Release();
    const Session s = Finish(pid);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The other loader is done: the load goes on ***"));
    EXPECT_EQ(Count("WAIT_WELL_HDR"), SampleWells());

    // The error log of a dataset is written by one loader at a time too.
    SetWait(1);
    HeldLock log(m_folder + "/error_wait_wel.log");
    std::vector<std::string> again = Logon();
    again.insert(again.end(), {"2", "1", "WAIT", "", DataFile("halvik_wells.dat"), "n"});
    const Session busy = Run(again);
    EXPECT_NE(busy.exitCode, 0);
    EXPECT_TRUE(Contains(busy.output, " *** The error log error_wait_wel.log is still in use by another loader"))
        << busy.output;
}

TEST_F(WellLoadRun, TwoLoadersAtOnceBothLoadEverything)
{
    SetWait(300);
    const std::string file = SyntheticFile(8000);
    // Two datasets of one user from one folder, started together.
    const int first = Start(NewLoad("ONE", file), "first");
    const int second = Start(NewLoad("TWO", file), "second");
    const Session a = Finish(first, "first");
    const Session b = Finish(second, "second");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    for (const Session* s : {&a, &b}) {
        EXPECT_FALSE(Contains(s->output, "ORA-00054")) << s->output;
        EXPECT_TRUE(Contains(s->output, " Number of Well Records  added         =       8000")) << s->output;
    }
    EXPECT_EQ(Count("ONE_WELL_HDR"), 8000);
    EXPECT_EQ(Count("TWO_WELL_HDR"), 8000);
}

// On a database server: two loaders into different datasets while a map
// build reads the demo dataset's wells over and over; nothing is lost and
// every count is right.
TEST_F(ServerWellLoadRun, TwoLoadersAndAMapReaderAtOnce)
{
    SetWait(300);
    const std::string file = SyntheticFile(3000);
    const std::string wells = Value("select count(*) from GULF_MEXICO_WELL_HDR");
    const std::string placed = Value("select count(*) from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l"
                                     " where l.refnum = h.refnum and l.surf_lat is not null");
    std::atomic<bool> loading{true};
    std::atomic<int> reads{0};
    std::vector<std::string> wrong;
    std::thread reader([&] {
        kvora::Error error;
        auto s = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
        if (!s) {
            wrong.push_back(error.text);
            return;
        }
        while (loading && wrong.size() < 5) {
            try {
                kvora::Cursor c(*s);
                std::string a, b;
                c.Parse("select count(*) from GULF_MEXICO_WELL_HDR");
                c.Execute();
                c.Fetch();
                c.RenderText(0, a);
                c.Parse("select count(*) from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_LOC l"
                        " where l.refnum = h.refnum and l.surf_lat is not null");
                c.Execute();
                c.Fetch();
                c.RenderText(0, b);
                if (a != wells || b != placed)
                    wrong.push_back(a + " " + b);
                ++reads;
            } catch (const kvora::OraException& e) {
                wrong.push_back(e.what());
            }
        }
    });
    const int first = Start(NewLoad("ONE", file), "first");
    const int second = Start(NewLoad("TWO", file), "second");
    const Session a = Finish(first, "first");
    const Session b = Finish(second, "second");
    loading = false;
    reader.join();
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    for (const Session* s : {&a, &b}) {
        EXPECT_FALSE(Contains(s->output, "ORA-")) << s->output;
        EXPECT_TRUE(Contains(s->output, " Number of Well Records  added         =       3000")) << s->output;
    }
    EXPECT_TRUE(wrong.empty()) << wrong.front();
    EXPECT_GT(reads, 0);
    for (const char* dataset : {"ONE", "TWO"}) {
        const std::string d = dataset;
        EXPECT_EQ(Count(d + "_WELL_HDR"), 3000);
        EXPECT_EQ(Count(d + "_WELL_LOC"), 3000);
        EXPECT_EQ(Value("select count(distinct well_id) from " + d + "_WELL_HDR"), "3000");
    }
}

// On a server the writers' lock is the server's: a loader on any machine
// waits for the one that writes the dataset, within its time limit.
TEST_F(ServerWellLoadRun, ALoaderWaitsForTheServersLockWithinItsTimeLimit)
{
    SetWait(1);
    kvora::WritersLock other;
    ASSERT_EQ(other.Lock(*m_session, "TAMBRIN", "WAIT"), kvora::WritersLock::Result::Held);
    const Session s = Run(NewLoad("WAIT", DataFile("halvik_wells.dat")));
    EXPECT_NE(s.exitCode, 0);
    ExpectHolderSaid(s.output, "TAMBRIN.WAIT", "     1");
    EXPECT_TRUE(Contains(s.output, " *** The tables of TAMBRIN.WAIT are still in use by another loader after      1 "
                                   "seconds: this load did not start ***"));
    EXPECT_EQ(ServerAdmin(m_serverDatabase).Value("SELECT count(*) FROM pg_class WHERE relname LIKE 'WAIT%'"), "0");
    // another dataset of the same owner is no other loader's
    const Session free = Run(NewLoad("FREE", DataFile("halvik_wells.dat")));
    ASSERT_EQ(free.exitCode, 0) << free.output;
    EXPECT_FALSE(Contains(free.output, "in use by another loader")) << free.output;
}

// Two loaders started at once on two machines (their own folders) into one
// new dataset: one makes the tables and loads, the other waits for it and
// then updates the same wells; the server holds each well once.
TEST_F(ServerWellLoadRun, TwoLoadersOnTwoMachinesIntoOneDatasetWaitForEachOther)
{
    SetWait(300);
    const std::string file = SyntheticFile(3000);
    const std::vector<std::string> machines = {m_folder + "/machine1", m_folder + "/machine2"};
    for (const std::string& m : machines)
        std::filesystem::create_directory(m);
    // Both are started while a third holds the lock, so that both wait.
    kvora::WritersLock held;
    ASSERT_EQ(held.Lock(*m_session, "TAMBRIN", "SAME"), kvora::WritersLock::Result::Held);
    const int first = Start(AnyLoad("SAME", file), "console", machines[0]);
    const int second = Start(AnyLoad("SAME", file), "console", machines[1]);
    const std::string waiting = " *** The tables of TAMBRIN.SAME are in use by another loader (TAMBRIN on " +
                                Machine() + " since ";
    ASSERT_TRUE(WaitForOutput(first, waiting, 60, "console", machines[0]));
    ASSERT_TRUE(WaitForOutput(second, waiting, 60, "console", machines[1]));
    held.Unlock();
    const Session a = Finish(first, "console", machines[0]);
    const Session b = Finish(second, "console", machines[1]);
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    int added = 0, updated = 0;
    for (const Session* s : {&a, &b}) {
        EXPECT_FALSE(Contains(s->output, "ORA-")) << s->output;
        EXPECT_TRUE(Contains(s->output, " *** The other loader is done: the load goes on ***")) << s->output;
        added += Contains(s->output, " Number of Well Records  added         =       3000");
        updated += Contains(s->output, " Number of Well Records  updated       =       3000");
    }
    EXPECT_EQ(added, 1) << a.output << b.output;
    EXPECT_EQ(updated, 1) << a.output << b.output;
    ServerAdmin admin(m_serverDatabase);
    for (const char* table : {"SAME_WELL_HDR", "SAME_WELL_LOC", "SAME_WELL_OFFSHORE"})
        EXPECT_EQ(admin.Value(std::string("SELECT count(*) FROM \"TAMBRIN\".\"") + table + "\""), "3000") << table;
    EXPECT_EQ(admin.Value("SELECT count(DISTINCT \"WELL_ID\") FROM \"TAMBRIN\".\"SAME_WELL_HDR\""), "3000");
}

// Another writer that is no loader takes the key of a well while a load
// runs (its row waits uncommitted for the load to meet it): that well alone
// is not loaded, it is said what happened, and the others go on after the
// other writer's reference numbers.
TEST_F(ServerWellLoadRun, AKeyAnotherWriterTakesCostsThatWellAlone)
{
    std::vector<vendorsamples::Well> wells;
    const std::string file = SyntheticFile(50, &wells);
    ServerAdmin admin(m_serverDatabase);
    struct Case
    {
        const char* dataset;
        bool takesRefnum; // else the API number of the file's first well
    };
    for (const Case& c : {Case{"CONF1", true}, Case{"CONF2", false}}) {
        const std::string ds = c.dataset;
        ASSERT_EQ(Run(NewLoad(ds, DataFile("halvik_wells.dat"))).exitCode, 0);
        const std::string table = "\"TAMBRIN\".\"" + ds + "_WELL_HDR\"";
        const long before = std::stol(admin.Value("SELECT count(*) FROM " + table));
        const std::string refnum =
            c.takesRefnum ? std::to_string(std::stol(admin.Value("SELECT max(\"REFNUM\") FROM " + table)) + 1)
                          : "900000";
        const std::string api = c.takesRefnum ? "999999999999" : wells[0].api;
        ServerAdmin writer(m_serverDatabase);
        writer.Exec("BEGIN; INSERT INTO " + table + " (\"REFNUM\", \"WELL_ID\") VALUES (" + refnum + ", '" + api +
                    "')");
        const int pid = Start(AnyLoad(ds, file));
        // the load's first new well waits for the writer's row
        bool blocked = false;
        for (int i = 0; i < 6000 && !blocked; ++i) {
            blocked = admin.Value("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND"
                                  " wait_event_type = 'Lock'") != "0";
            if (!blocked)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(blocked) << ds;
        writer.Exec("COMMIT");
        const Session s = Finish(pid);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** Another writer added to TAMBRIN." + ds +
                                           "_WELL_HDR during this load a key of the well of API Number " +
                                           wells[0].api + " (ORA-00001: unique constraint (TAMBRIN."))
            << s.output;
        EXPECT_TRUE(Contains(s.output, "): this well was not loaded, the others go on ***\n")) << s.output;
        EXPECT_FALSE(Contains(s.output, "FATAL ERROR")) << s.output;
        EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         =         49")) << s.output;
        EXPECT_EQ(std::stol(admin.Value("SELECT count(*) FROM " + table)), before + 1 + 49) << ds;
        // the other writer's row and the loaded wells, each of these with
        // its location
        EXPECT_EQ(admin.Value("SELECT count(*) FROM " + table + " WHERE \"WELL_ID\" = '" + api + "'"), "1") << ds;
        EXPECT_EQ(admin.Value("SELECT count(*) FROM " + table + " h JOIN \"TAMBRIN\".\"" + ds +
                              "_WELL_LOC\" l ON l.\"REFNUM\" = h.\"REFNUM\""),
                  std::to_string(before + 49))
            << ds;
        // the well left out is in the exception file, to be loaded again
        bool listed = false;
        for (const std::string& line : FileLines(m_folder + "/unprocessed_" + std::string(c.takesRefnum ? "conf1" : "conf2") + "_wel.log"))
            listed = listed || Contains(line, wells[0].api);
        EXPECT_TRUE(listed) << ds;
        EXPECT_TRUE(Contains(WellLog("error", ds), "another writer added to TAMBRIN." + ds + "_WELL_HDR")) << ds;
    }
}

TEST_F(WellLoadRun, ATypedExceptionFileIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const std::string mine = m_folder + "/notes.txt";
    std::ofstream(mine) << "my own notes\n";
    // A file with a record for the exception file.
    const std::string file = m_folder + "/bell.dat";
    {
        std::ofstream out(file);
        for (const std::string& line : FileLines(DataFile("halvik_wells.dat")))
            out << line << "\n";
        out << "1177054999999 Bell" << '\x07' << std::string(260, '1') << "\n";
    }
    std::vector<std::string> a = Logon();
    for (const char* s : {"2", "1", "EXC", "", "", "", ""})
        a.push_back(s);
    a.push_back(file);
    // No keeps the file and asks for a name again; an empty file is no
    // question.
    std::ofstream(m_folder + "/empty.log").flush();
    // The input file and the error log are never taken.
    a.insert(a.end(), {"", file, "error_exc_wel.log", mine, "n", "empty.log", "n"});
    Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " is the input file or the error log: please give another name ***"), 2);
    EXPECT_EQ(Occurrences(s.output, " The file " + mine + " exists.  Overwrite it ? "), 1);
    EXPECT_EQ(Occurrences(s.output, " Enter well exception file : [ default ] "), 4);
    EXPECT_EQ(FileLines(mine), (std::vector<std::string>{"my own notes"}));
    EXPECT_TRUE(Contains(FileLines(m_folder + "/empty.log").at(1), "This record was not loaded"));

    // Yes lets the loader write it.
    a = Logon();
    for (const char* x : {"2", "1", "EXC", ""})
        a.push_back(x);
    a.push_back(file);
    a.insert(a.end(), {"", "", "", mine, "y", "n"});
    s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    ASSERT_GE(FileLines(mine).size(), 2u);
    EXPECT_TRUE(Contains(FileLines(mine).at(1), "This record was not loaded"));
    EXPECT_NE(FileLines(mine).at(0), "my own notes");
}

TEST_F(WellLoadRun, AFormatWithoutAReaderEndsThePassWithoutLoading)
{
    std::vector<std::string> a = Logon();
    for (const char* s : {"2", "6", "INTERA", "", "", "", ""})
        a.push_back(s);
    a.push_back(DataFile("halvik_wells.dat"));
    for (const char* s : {"", "", "", "n"})
        a.push_back(s);
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Please enter your INTERA format well file : "));
    EXPECT_TRUE(Contains(s.output, " *** Input format  6 is not part of this version of XuDbmgr: nothing was read ***"));
    EXPECT_FALSE(Contains(s.output, " Please wait ... Creating indexes"));
    EXPECT_FALSE(Contains(s.output, " Number of Well Records  added"));
    EXPECT_TRUE(Contains(s.output, " Return to main menu  ? "));
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name like 'INTERA%'"), "0");
}

TEST_F(WellLoadRun, TheAlaskaAndPubbhtFormatsAskTheirFilesAndReadNothing)
{
    const std::string file = DataFile("halvik_wells.dat");
    // A file is opened on one unit at a time: files 2 and 3 are copies.
    const std::string second = m_folder + "/alaska2.dat", third = m_folder + "/alaska3.dat";
    for (const std::string& copy : {second, third})
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    struct Case
    {
        const char* format;
        const char* dataset;
        std::vector<std::string> files; // answers from the first file prompt on
        std::vector<std::string> prompts;
    };
    const Case cases[] = {
        {"22", "PUBBHT", {file}, {"Please enter your MMS PUBBHT 5010 well file : "}},
        // Files 2 and 3 are opened as they are named: a missing one is asked again.
        {"21",
         "ALASKA",
         {file, m_folder + "/no_such_file.dat", second, third},
         {"Please enter Alaska well file 1 : ", "Please enter Alaska well file 2 : ",
          " Cannot find your file.  Re-enter your file name.",
          " *** " + m_folder + "/no_such_file.dat could not be opened: file not found ***",
          "Please enter Alaska well file 3 : "}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> a = Logon();
        for (const char* x : {"2", c.format, c.dataset, "", "", "", ""})
            a.push_back(x);
        a.insert(a.end(), c.files.begin(), c.files.end());
        for (const char* x : {"", "", "", "n"})
            a.push_back(x);
        const Session s = Run(a);
        ASSERT_EQ(s.exitCode, 0) << c.format << "\n" << s.output;
        for (const std::string& prompt : c.prompts)
            EXPECT_TRUE(Contains(s.output, prompt)) << c.format << ": " << prompt;
        EXPECT_TRUE(Contains(s.output, std::string(" *** Input format ") + c.format +
                                           " is not part of this version of XuDbmgr: nothing was read ***"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, " Number of Well Records  added")) << c.format;
        EXPECT_TRUE(Contains(s.output, " Return to main menu  ? ")) << c.format;
    }
}

TEST_F(WellLoadRun, ADefaultTablespaceThatIsNoNameBuildsNoIndex)
{
    // The tables of HLV without their indexes: made by a pass of a format
    // without a reader.
    std::vector<std::string> tables = Logon();
    tables.insert(tables.end(), {"2", "6", "HLV", "", "", "", "", DataFile("halvik_wells.dat"), "", "", "", "n"});
    ASSERT_EQ(Run(tables).exitCode, 0);
    Sqlite("system.db", "UPDATE main._ora_users SET default_tablespace = 'USERS STORAGE (INITIAL 1)' WHERE username "
                        "= 'TAMBRIN'");
    std::vector<std::string> a = Logon();
    for (const char* s : {"2", "1", "HLV", ""})
        a.push_back(s);
    a.push_back(DataFile("halvik_wells.dat"));
    for (const char* s : {"", "", "", "", "n"})
        a.push_back(s);
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " *** No tablespace for the indexes: they were not built ***")) << s.output;
    EXPECT_FALSE(Contains(s.output, "ORA-"));
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name like 'HLV%'"), "0");
    const std::string added = std::to_string(SampleWells());
    EXPECT_TRUE(Contains(s.output, " Number of Well Records  added         = " + std::string(10 - added.size(), ' ') +
                                       added));
}

} // namespace

} // namespace xutest
