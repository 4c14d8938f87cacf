// Every call of the file layer and of the database's files failed in turn
// in a well load of the console loader (a Halvik file into a new dataset,
// from an answer file): the load is run once counting its calls
// (TAMBRIN_FILE_FAULT=count), then once per call of a walk over them, that
// call failed with a cause.  The program ends by itself within a bound, by
// no signal; the database holds what it held before the load or what the
// whole load writes; a load that did not finish says so, naming the file
// and the cause, and exits with a code that is not 0; nothing is written
// outside the user's folders.
#include "xudbmgr_fixture.h"

#include "demo_database.h"
#include "fault_walk.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace xutest {

namespace {

namespace fs = std::filesystem;
using tambrintest::CallCounts;
using tambrintest::FaultCase;
using tambrintest::FileTree;

class LoaderFaults : public DemoDatabase
{
protected:
    struct Run
    {
        bool ended = false;  // by itself, within the bound
        bool signalled = false;
        int exitCode = -1;
        std::string output;
        std::string report;  // the switch's report
    };

    // The load, with the switch set by `spec`.
    Run Load(const std::string& spec)
    {
        const std::string report = m_folder + "/fault.report";
        fs::remove(report);
        m_loaderEnvironment = {"TAMBRIN_FILE_FAULT=" + spec, "TAMBRIN_FILE_FAULT_REPORT=" + report};
        m_session.reset(); // the program alone opens the database files
        std::vector<std::string> answers = Logon();
        for (const std::string& a : {std::string("2"), std::string("1"), std::string("HLV"), std::string(), std::string(),
                                     std::string(), std::string(), DataFile("halvik_onshore.dat"), std::string(),
                                     std::string(), std::string("n")})
            answers.push_back(a);
        const int pid = Start(answers);
        Run run;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                run.ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!run.ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        run.signalled = WIFSIGNALED(status);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.output = Text(m_folder + "/console.out");
        run.report = Text(report);
        m_loaderEnvironment.clear();
        return run;
    }

    static std::string Text(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::set<std::string> Lines(const std::string& text)
    {
        std::set<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.insert(line);
        return lines;
    }

    // What the database holds of the load: the dataset's tables, each with
    // its rows.
    std::string Held()
    {
        kvora::Error error;
        m_session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
        if (!m_session)
            return "no logon: " + error.text;
        std::string held;
        for (const Row& table : Query("select table_name from user_tables where table_name like 'HLV#_%' escape '#' "
                                      "order by table_name")) {
            held += table[0] + ":";
            for (const Row& row : Query("select * from " + table[0]))
                for (const std::string& value : row)
                    held += " " + value;
            held += "\n";
        }
        m_session.reset();
        return held;
    }

    // The database's files and the user's folders (the load's logs), and
    // what lies outside them: the programs' home.
    FileTree Database() const { return tambrintest::TreeOf(m_oracleHome); }
    static FileTree Outside()
    {
        FileTree tree;
        // (the direction survey library's log in system/, which the
        // programs of tests run beside this one write)
        const auto othersLog = [](const std::string& path) { return path == "dirsurv.log"; };
        for (const char* folder : {"TAB", "Template", "APP", "system", "Help"})
            for (auto& [name, stamp] : tambrintest::TreeOf(fs::path(BinaryDir()) / folder, false, othersLog))
                tree[std::string(folder) + "/" + name] = stamp;
        return tree;
    }
};

} // namespace

TEST_F(LoaderFaults, EveryCallOfAWellLoadFailedInTurn)
{
    m_session.reset();
    const FileTree database = Database();
    const std::string before = Held();
    const FileTree outside = Outside();
    const Run counted = Load("count");
    ASSERT_TRUE(counted.ended && counted.exitCode == 0) << counted.output;
    const std::string after = Held();
    ASSERT_NE(before, after) << "the load loads nothing";
    // the dataset's tables, or some of them, made and nothing loaded into
    // them: in a folder each table commits as it is made, a step of its
    // own the user agreed to, and the next load makes those that lack
    std::set<std::string> made;
    for (const std::string& line : Lines(after))
        made.insert(line.substr(0, line.find(':') + 1));
    const CallCounts counts = tambrintest::ReadCounts(counted.report);
    const std::vector<FaultCase> cases = tambrintest::WalkCases(counts, tambrintest::SizeOfWalk({100, 20}));
    ASSERT_FALSE(cases.empty()) << counted.report;
    tambrintest::WalkKinds kinds(counts);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(tambrintest::Describe(c));
        tambrintest::PutBack(m_oracleHome, database);
        const Run run = Load(tambrintest::Spec(c));
        kinds.Ran(c, tambrintest::ReadFailure(run.report));
        ASSERT_TRUE(run.ended) << "the load runs past its bound:\n" << run.output;
        EXPECT_FALSE(run.signalled) << "the load ended by a signal:\n" << run.output;
        const std::string held = Held();
        const std::set<std::string> tables = Lines(held);
        EXPECT_TRUE(held == before || held == after || std::includes(made.begin(), made.end(), tables.begin(), tables.end()))
            << "the database holds what neither the load before nor the whole load gives:\n"
                                                     << held << "\n" << run.output;
        const bool whole = held == after && run.exitCode == 0;
        if (whole)
            continue;
        EXPECT_NE(run.exitCode, 0) << "a load that did not finish ends as if it had:\n" << run.output;
        // the call failed: "failed <kind> <n> <cause> <path>"
        const size_t at = run.report.find("failed ");
        ASSERT_NE(at, std::string::npos) << "the load did not finish, and no call was failed:\n" << run.output;
        std::istringstream line(run.report.substr(at + 7));
        std::string kind, nth, cause, path;
        line >> kind >> nth >> cause;
        std::getline(line >> std::ws, path);
        kvfs::fault::Failure failure;
        failure.error = c.error;
        failure.path = path;
        // (a file of the loader's folder may be named as the user gave it)
        kvfs::fault::Failure relative = failure;
        if (path.starts_with(m_folder + "/"))
            relative.path = path.substr(m_folder.size() + 1);
        EXPECT_TRUE(tambrintest::NamesFileAndCause(run.output, failure) ||
                    tambrintest::NamesFileAndCause(run.output, relative))
            << "the load did not finish whole, and what it said names neither " << path << " nor "
            << std::strerror(c.error) << ":\n"
            << run.output;
        EXPECT_EQ(tambrintest::Differences(outside, Outside()), "") << "written outside the user's folders";
    }
    EXPECT_EQ(kinds.Unmet(), "") << "kinds of call the walk did not meet:\n" << counted.report;
    tambrintest::PutBack(m_oracleHome, database);
}

} // namespace xutest
