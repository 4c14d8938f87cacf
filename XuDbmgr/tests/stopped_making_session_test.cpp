// A load into a new dataset stopped (Ctrl-C, SIGTERM) at each statement of
// its tables' making in turn, on a server of the test's own whose log lists
// the statements the server runs: after each stop the dataset's tables and
// their grants are all there or none, and the loader said which.  Loaders
// of each kind of making: the well loader (three families of tables and
// the operator table), the tops loader (a family the table builder makes),
// the PI lease loader (the user's schema, a sequence) and a shape loader.
#include "xudbmgr_fixture.h"

#include "test_folders.h"
#include "test_server.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

namespace xutest {

namespace {

// The server of this test process, whose log lists its DDL and grants.
const tambrintest::OwnServer& LoggingServer()
{
    static const tambrintest::OwnServer server = tambrintest::StartOwnServer({"--log-statements"});
    return server;
}

struct Making
{
    const char* loader;
    bool ownSchema;                     // the tables are the user's (else TAMBRIN's)
    std::vector<std::string> suffixes;  // of the tables the load makes
    std::function<std::vector<std::string>(const std::string& dataset)> answers; // after the logon
    std::vector<std::string> samples;   // shape samples copied into the folder
    // The answers of a load into the dataset's tables there that drops them
    // and makes them anew (DropMakings).
    std::function<std::vector<std::string>(const std::string& dataset)> again = {};
    // Files of the test data copied into the folder (from, to).
    std::vector<std::pair<std::string, std::string>> files = {};
    // Tables of the product schema the load writes, which the site grants
    // to the users who load.
    std::vector<std::string> granted = {};
};

void PrintTo(const Making& m, std::ostream* out)
{
    *out << m.loader;
}

const std::vector<Making>& Makings()
{
    static const std::vector<Making> makings = {
        {"load_wells", false,
         {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE", "_WELL_COMM", "_WELL_ONSHORE", "_WELL_ONSTEXAS", "_OPERATORS"},
         [](const std::string& ds) {
             return std::vector<std::string>{"2", "1", ds, "", "", "", "", DataFile("halvik_wells.dat"), "", "", "n"};
         },
         {}},
        {"ld_newtops", false, {"_WTOP_CNTL", "_WTOP_DATA", "_WTOP_PAY", "_WTOP_CALCVAL"},
         [](const std::string& ds) {
             return std::vector<std::string>{"3", "", ds, "", "", "", DataFile("tops_paleo.csv"), "", "", "", "", "n"};
         },
         {}},
        {"ld_pilease", true, {"_LEH", "_LEL", "_LEO", "_LEL2", "_LBD", "_LBI", "_LBV"},
         [](const std::string& ds) {
             std::vector<std::string> a = {"5", "", "2", ds, DataFile("pi_leases.dat"), "", "", "", ""};
             a.insert(a.end(), 6, "");
             return a;
         },
         {}},
        {"ld_stctsh", true, {"_SCI", "_SCV"},
         [](const std::string& ds) {
             return std::vector<std::string>{"8", "2", "3", "", ds, "", "", "", "n", "", "me", "4", "la_counties", ""};
         },
         {"la_counties"}},
    };
    return makings;
}

class StoppedMaking : public SiteUsersDatabase, public ::testing::WithParamInterface<Making>
{
protected:
    void SetUp() override
    {
        if (std::getenv("TAMBRIN_PG_HOST") == nullptr)
            GTEST_SKIP() << "no test server: $TAMBRIN_PG_HOST is not set (test.sh starts one)";
        const tambrintest::OwnServer& server = LoggingServer();
        ASSERT_FALSE(server.host.empty()) << "no server of the test's own: " << server.why;
        m_log = server.host + "/server.log";
        // The demo database, the users and the loaders on that server.
        tambrintest::UseServer(server, m_variables);
        SiteUsersDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const std::string& base : GetParam().samples)
            for (const char* ext : {".shp", ".shx", ".dbf"})
                std::filesystem::copy_file(DataFile("shapes/" + base + ext), m_folder + "/" + base + ext,
                                           std::filesystem::copy_options::overwrite_existing);
        for (const auto& [from, to] : GetParam().files)
            std::filesystem::copy_file(DataFile(from), m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
        for (const std::string& t : GetParam().granted)
            Admin().Exec("GRANT SELECT, INSERT, UPDATE, DELETE ON \"TAMBRIN\".\"" + t + "\" TO \"" + m_alice + "\"");
    }

    void TearDown() override
    {
        m_admin.reset();
        SiteUsersDatabase::TearDown();
    }

    std::vector<std::string> As(const std::vector<std::string>& answers) const
    {
        std::vector<std::string> a = {m_alice, "secret", "DEMO"};
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    std::string Owner() const { return GetParam().ownSchema ? m_alice : std::string("TAMBRIN"); }

    // The size of the server's log: where the statements of a run begin.
    std::uintmax_t LogEnd() const { return std::filesystem::file_size(m_log); }

    // The statements of the making of this test's database in the log from
    // `from` (each the server's change, a savepoint of the making).
    std::vector<std::string> MakingStatements(std::uintmax_t from) const
    {
        std::ifstream in(m_log);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::string> statements;
        const std::string mine = "] " + m_serverDatabase + " LOG:  statement: SAVEPOINT kvora_change;";
        for (std::string line; std::getline(in, line);)
            if (line.find(mine) != std::string::npos)
                statements.push_back(line.substr(line.find(mine) + mine.size()));
        return statements;
    }

    // The dataset's tables there, each with what the other users of the
    // service may do on it ("SIUD" of the rights held).
    Rows Made(const std::string& ds)
    {
        return TablesWithRights(Admin(), Owner(), ds, {"TAMBRIN", "GOMDATA", m_bob});
    }

    // Every table of the load, each granted every right to every other
    // user (Enter at the access mode, or no mode asked).
    Rows Whole(const std::string& ds)
    {
        Rows whole;
        for (const std::string& s : GetParam().suffixes) {
            Row t = {ds + s};
            for (const std::string& u : {std::string("TAMBRIN"), std::string("GOMDATA"), m_bob})
                t.push_back(u + " SIUD");
            whole.push_back(t);
        }
        std::sort(whole.begin(), whole.end());
        return whole;
    }

    // Holds the started loader where it is (SIGSTOP), so that it takes the
    // stop sent next there; true when it had ended already.
    static bool Halt(int pid)
    {
        ::kill(pid, SIGSTOP);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            // (the state follows the name in parentheses)
            const std::size_t close = line.rfind(')');
            const char state = close != std::string::npos && close + 2 < line.size() ? line[close + 2] : '?';
            if (state == 'Z')
                return true;
            if (state == 'T' || state == 't')
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ADD_FAILURE() << "the loader " << pid << " neither stopped nor ended";
        return false;
    }

    // A load with `answers` (its console `name`), stopped by `signal` once
    // the server has run the k-th statement of its making; the loader ends
    // as the stop ends it, with no raw error.  On a busy machine the log may
    // be read late, after the loader ended whole: then the stop comes too
    // late, and it made everything.
    Session StopAtStatement(const std::vector<std::string>& answers, const std::string& name, std::size_t k,
                            int signal)
    {
        const std::uintmax_t from = LogEnd();
        const int pid = Start(answers, name);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (MakingStatements(from).size() < k && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool ended = Halt(pid);
        if (!ended) {
            EXPECT_EQ(::kill(pid, signal), 0);
            EXPECT_EQ(::kill(pid, SIGCONT), 0);
        }
        const Session s = Finish(pid, name);
        EXPECT_EQ(s.exitCode, ended ? 0 : 128 + signal) << s.output;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
        return s;
    }

    std::string m_log;
    tambrintest::ScopedEnvironment m_variables;
};

// A load into a dataset there that drops its tables (Yes) and makes them
// anew, stopped at each statement of that making in turn: the drops are of
// the making, so that after each stop the tables are as they were before
// the load (with their rows and grants) or all made anew and granted, and
// the loader said which.  The tops loader (its making committed before the
// rows), the well loader (the file asked between the drops and the new
// tables), the sale (its rows of the making) and the PI lease loader (a
// sequence dropped and made anew).
const std::vector<Making>& DropMakings()
{
    const auto with = [](const std::string& name, std::function<std::vector<std::string>(const std::string&)> again) {
        for (Making m : Makings())
            if (name == m.loader) {
                m.again = std::move(again);
                return m;
            }
        return Making();
    };
    static const std::vector<Making> makings = [&] {
        std::vector<Making> m;
        m.push_back(with("ld_newtops", [](const std::string& ds) {
            return std::vector<std::string>{"3", "", ds, "", "", "n", "y", "", DataFile("tops_paleo.csv"),
                                            "", "", "", "", "n"};
        }));
        m.push_back(with("load_wells", [](const std::string& ds) {
            return std::vector<std::string>{"2", "1", ds, "y", "", DataFile("halvik_wells.dat"), "", "", "n"};
        }));
        m.push_back(with("ld_pilease", [](const std::string& ds) {
            std::vector<std::string> a = {"5", "", "2", ds, DataFile("pi_leases.dat"), "", "y", "", "", "", ""};
            a.insert(a.end(), 6, "");
            return a;
        }));
        Making sale{"ld_sale", true, {"_LEH", "_LEL"},
                    [](const std::string& ds) {
                        return std::vector<std::string>{"6", "", "1", "S001", "2024", "5", "14", "", "", "", "",
                                                        ds, "", "", "", "2", "", "Delta Shelf", "", "9"};
                    },
                    {}};
        sale.again = [](const std::string& ds) {
            return std::vector<std::string>{"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", ds, "y", "", "",
                                            "", "2", "", "9"};
        };
        sale.files = {{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"}, {"sale_company2.dat", "company2.dat"}};
        sale.granted = {"KVI_OPERATORS"};
        m.push_back(sale);
        return m;
    }();
    return makings;
}

class StoppedDropMaking : public StoppedMaking
{
protected:
    // The dataset's tables with their grants, each with its rows.
    Rows Held(const std::string& ds)
    {
        Rows held = Made(ds);
        for (Row& t : held)
            t.push_back(Admin().Value("SELECT count(*) FROM \"" + Owner() + "\".\"" + t[0] + "\""));
        return held;
    }
};

TEST_P(StoppedDropMaking, LeavesTheTablesAsTheyWereOrMadeAnewAsSaid)
{
    const Making& m = GetParam();
    const std::string ds = "SD";
    const Session first = Run(As(m.answers(ds)));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(Made(ds), Whole(ds)) << first.output;
    // The load that drops and makes the tables anew once: its statements.
    const std::uintmax_t start = LogEnd();
    const Session whole = Run(As(m.again(ds)));
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    ASSERT_TRUE(Contains(whole.output, " dropped")) << whole.output;
    ASSERT_EQ(Made(ds), Whole(ds)) << whole.output;
    const std::vector<std::string> statements = MakingStatements(start);
    ASSERT_GE(statements.size(), 2 * m.suffixes.size()) << whole.output;

    std::size_t undone = 0;
    for (std::size_t k = 1; k <= statements.size(); ++k) {
        const int signal = k % 2 ? SIGINT : SIGTERM;
        SCOPED_TRACE("stopped at statement " + std::to_string(k) + " of " + std::to_string(statements.size()) +
                     " by " + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ": " + statements[k - 1].substr(0, 80));
        const Rows before = Held(ds);
        const Session s = StopAtStatement(As(m.again(ds)), "SD" + std::to_string(k), k, signal);
        if (Contains(s.output, " *** The load was stopped while it made the tables of " + ds +
                                   ": the server undid what it had made, and the tables of " + ds +
                                   " are as they were before the load ***")) {
            EXPECT_EQ(Held(ds), before) << s.output;
            ++undone;
        } else {
            EXPECT_EQ(Made(ds), Whole(ds)) << s.output;
        }
    }
    EXPECT_GT(undone, 0u) << "no stop came before the making was committed";
}

// The same loads in a folder, stopped (Ctrl-C, SIGTERM) at each question
// they ask after the Yes to the drop, where the load waits for its answer:
// the tables are as they were before the load (with their rows), as said,
// or (a stop once the making was committed) all made anew.
class FolderDropStop : public DemoDatabase, public ::testing::WithParamInterface<Making>
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto& [from, to] : GetParam().files)
            std::filesystem::copy_file(DataFile(from), m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    std::vector<std::string> As(const std::vector<std::string>& answers) const
    {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), answers.begin(), answers.end());
        return a;
    }

    // Whether the started program waits for an answer: asleep in a read of
    // its input, which holds nothing it has not read.
    static bool WaitsForAnswer(int pid, int answers)
    {
        int unread = 0;
        if (::ioctl(answers, FIONREAD, &unread) != 0 || unread > 0)
            return false;
        std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
        std::string where;
        wchan >> where;
        return Contains(where, "pipe");
    }

    // Whether it has ended (a zombie not yet waited for).
    static bool Ended(int pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z';
    }
};

TEST_P(FolderDropStop, LeavesTheTablesAsTheyWereOrMadeAnewAsSaid)
{
    ::signal(SIGPIPE, SIG_IGN);
    const Making& m = GetParam();
    const std::string ds = "SD";
    const Session first = Run(As(m.answers(ds)));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const Rows made = Held(ds);
    const std::vector<std::string> again = As(m.again(ds));
    const std::size_t yes = static_cast<std::size_t>(std::find(again.begin() + 3, again.end(), "y") - again.begin());
    ASSERT_LT(yes, again.size());
    std::size_t undone = 0;
    for (std::size_t n = yes + 1; n <= again.size(); ++n) {
        const int signal = n % 2 ? SIGINT : SIGTERM;
        SCOPED_TRACE("stopped after answer " + std::to_string(n) + " of " + std::to_string(again.size()) + " by " +
                     (signal == SIGINT ? "SIGINT" : "SIGTERM"));
        const Rows before = Held(ds);
        int answers = -1;
        const std::string name = "stop" + std::to_string(n);
        const int pid = StartPiped(answers, name);
        ASSERT_GT(pid, 0);
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += again[i] + "\n";
        ASSERT_EQ(::write(answers, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Ended(pid) && !WaitsForAnswer(pid, answers) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const bool ended = Ended(pid);
        if (!ended)
            ::kill(pid, signal);
        ::close(answers);
        const Session s = Finish(pid, name);
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
        const Rows after = Held(ds);
        if (Contains(s.output, " *** The load was stopped while it made the tables of " + ds +
                                   ": the database undid what it had made, and the tables of " + ds +
                                   " are as they were before the load ***")) {
            EXPECT_EQ(s.exitCode, 128 + signal) << s.output;
            EXPECT_EQ(after, before) << s.output;
            ++undone;
        } else {
            // (the tables made anew, whatever rows the load had kept)
            ASSERT_EQ(after.size(), made.size()) << s.output;
            for (std::size_t t = 0; t < made.size(); ++t)
                EXPECT_EQ(after[t][0], made[t][0]) << s.output;
        }
    }
    EXPECT_GT(undone, 0u) << "no stop came before the making was committed";
}

TEST_P(StoppedMaking, LeavesTheTablesAndGrantsWholeOrNoneAsSaid)
{
    const Making& m = GetParam();
    // The whole making once: its statements, from the server's log.
    const std::uintmax_t start = LogEnd();
    const Session whole = Run(As(m.answers("SW")));
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    ASSERT_EQ(Made("SW"), Whole("SW")) << whole.output;
    const std::vector<std::string> statements = MakingStatements(start);
    ASSERT_GE(statements.size(), m.suffixes.size()) << whole.output;

    std::size_t undone = 0; // stops taken before the making's commit
    for (std::size_t k = 1; k <= statements.size(); ++k) {
        const int signal = k % 2 ? SIGINT : SIGTERM;
        const std::string ds = "SK" + std::to_string(k);
        SCOPED_TRACE("stopped at statement " + std::to_string(k) + " of " + std::to_string(statements.size()) +
                     " by " + (signal == SIGINT ? "SIGINT" : "SIGTERM") + ": " + statements[k - 1].substr(0, 80));
        const Session s = StopAtStatement(As(m.answers(ds)), ds, k, signal);
        // none, as the loader said, or all of them granted as the mode says
        // (a stop taken once the making was committed)
        const Rows made = Made(ds);
        if (Contains(s.output, " *** The load was stopped while it made the tables of " + ds +
                                   ": the server undid what it had made, and the tables of " + ds +
                                   " are as they were before the load ***")) {
            EXPECT_EQ(made, Rows()) << s.output;
            ++undone;
        } else {
            EXPECT_EQ(made, Whole(ds)) << s.output;
        }
    }
    EXPECT_GT(undone, 0u) << "no stop came before the making was committed";
}

// A stop at a question while the making of the new tables is open (a sale
// load makes its tables, then asks the sale's planning area before it
// writes a row; the load stops at once, there being no statement to
// finish): nothing of the making stays, as said, on a server and in a
// folder (one SQLite transaction, which the program's end leaves undone).
template <class Base>
class StoppedAtAQuestion : public Base
{
protected:
    // A sale loaded into the new dataset SQ, stopped at its planning area
    // question; what it said.
    Session StopAtThePlanningArea(int signal)
    {
        CopySaleFiles();
        int answers = -1;
        const int pid = this->StartPiped(answers);
        std::string text;
        for (const std::string& a : UpToThePlanningArea())
            text += a + "\n";
        EXPECT_EQ(::write(answers, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        const bool asked = this->WaitForOutput(pid, " Enter the planning area for this sale : ", 120);
        EXPECT_EQ(::kill(pid, signal), 0);
        const Session s = this->Finish(pid);
        ::close(answers);
        EXPECT_TRUE(asked) << s.output;
        EXPECT_TRUE(Contains(s.output, "TAMBRIN.SQ_LEL created")) << s.output;
        EXPECT_EQ(s.exitCode, 128 + signal) << s.output;
        return s;
    }

    // A sale loaded into `ds` from an answer file that ends at its planning
    // area question, or gives it a line that does not fit.
    Session EndAtThePlanningArea(const std::string& ds, bool outOfStep)
    {
        CopySaleFiles();
        std::vector<std::string> answers = UpToThePlanningArea(ds);
        // (the planning area, then a word that answers no Yes/No question)
        if (outOfStep)
            answers.insert(answers.end(), {"2", "area"});
        const Session s = this->Run(answers);
        EXPECT_TRUE(Contains(s.output, "TAMBRIN." + ds + "_LEL created")) << s.output;
        EXPECT_TRUE(Contains(s.output, outOfStep ? " *** The answers are out of step with the questions: "
                                                 : " *** End of input ***\n"))
            << s.output;
        return s;
    }

    void CopySaleFiles()
    {
        for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                       {"sale_company2.dat", "company2.dat"}})
            std::filesystem::copy_file(DataFile(from), this->m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static std::vector<std::string> UpToThePlanningArea(const std::string& ds = "SQ")
    {
        return {"TAMBRIN", "tambrin", "DEMO", "6", "", "1", "S001", "2024", "5", "14", "", "", "", "", ds, "", "", ""};
    }

    // Sale loads that end at the planning area with the answers: nothing of
    // their makings stays, as said (`undid`: who undid them).
    void EndOfTheAnswersLeavesNoneOfTheTables(const std::string& undid)
    {
        for (const auto& [ds, outOfStep] : {std::pair{"SQ", false}, {"SR", true}}) {
            const Session s = EndAtThePlanningArea(ds, outOfStep);
            const std::string d = ds;
            EXPECT_TRUE(Contains(s.output, " *** The load was stopped while it made the tables of " + d + ": " + undid +
                                           " undid what it had made, and the tables of " + d +
                                           " are as they were before the load ***\n[Stop]"))
                << s.output;
            EXPECT_EQ(Tables(ds), 0);
        }
    }

    long Tables(const std::string& ds = "SQ")
    {
        return std::stol(this->Value("select count(*) from user_tables where table_name in ('" + ds + "_LEH', '" +
                                     ds + "_LEL')"));
    }
};

using FolderStop = StoppedAtAQuestion<DemoDatabase>;
using ServerStop = StoppedAtAQuestion<ServerDemoDatabase>;

TEST_F(FolderStop, LeavesNoneOfTheTablesAsSaid)
{
    const Session s = StopAtThePlanningArea(SIGINT);
    EXPECT_TRUE(Contains(s.output, " *** The load was stopped while it made the tables of SQ: the database undid what "
                                   "it had made, and the tables of SQ are as they were before the load ***"))
        << s.output;
    EXPECT_EQ(Tables(), 0);
    EXPECT_EQ(Value("select count(*) from user_sequences where sequence_name = 'SQ_LEH_SEQ'"), "0");
}

TEST_F(ServerStop, LeavesNoneOfTheTablesAsSaid)
{
    const Session s = StopAtThePlanningArea(SIGTERM);
    EXPECT_TRUE(Contains(s.output, " *** The load was stopped while it made the tables of SQ: the server undid what it "
                                   "had made, and the tables of SQ are as they were before the load ***"))
        << s.output;
    EXPECT_EQ(Tables(), 0);
}

// The answers ending, or running out of step, while the making is open:
// the load ends as a stop ends it, and says that nothing of the making
// stays.
TEST_F(ServerStop, AtTheEndOfTheAnswersLeavesNoneOfTheTablesAsSaid)
{
    EndOfTheAnswersLeavesNoneOfTheTables("the server");
}

TEST_F(FolderStop, AtTheEndOfTheAnswersLeavesNoneOfTheTablesAsSaid)
{
    EndOfTheAnswersLeavesNoneOfTheTables("the database");
}

INSTANTIATE_TEST_SUITE_P(Loaders, StoppedMaking, ::testing::ValuesIn(Makings()),
                         [](const ::testing::TestParamInfo<Making>& info) { return std::string(info.param.loader); });
INSTANTIATE_TEST_SUITE_P(Loaders, StoppedDropMaking, ::testing::ValuesIn(DropMakings()),
                         [](const ::testing::TestParamInfo<Making>& info) { return std::string(info.param.loader); });
INSTANTIATE_TEST_SUITE_P(Loaders, FolderDropStop, ::testing::ValuesIn(DropMakings()),
                         [](const ::testing::TestParamInfo<Making>& info) { return std::string(info.param.loader); });

} // namespace

} // namespace xutest
