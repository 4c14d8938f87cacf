// The demo database built on a PostgreSQL server beside the same build in a
// folder (the embedded database), in the same run: the builder's default
// size (2,000 wells on every block, about 1.1 million rows), one build per
// iteration into a new database or a new folder (goal: the server build
// within 3 times the folder build).  Before the timed builds one build of
// each is compared table by table: the same rows, counted and summed as a
// checksum of every row's values in Oracle's text.
//
//   bench/pg/run.sh bench_pg_demodb   (a throwaway server, or $TAMBRIN_PG_HOST's)
#include "demo_database.h"

#include "ora_cursor.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "ora_session.h"

#include "bench_ratio.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string DefaultHome()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().parent_path().string();
}

// A temporary Oracle home, and on a server the database of the build,
// removed with the object.
class Place
{
public:
    explicit Place(bool server) : m_server(server)
    {
        std::string pattern = (fs::temp_directory_path() / "demodb-pg-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_root = pattern;
        static int count = 0;
        m_options.home = DefaultHome();
        m_options.oracleHome = (m_root / "oracle").string();
        m_options.tambrinPassword = demodb::kDefaultTambrinPassword;
        m_options.ownerPassword = demodb::kDefaultOwnerPassword;
        if (server) {
            m_options.serverDatabase = "kvdemobench_" + std::to_string(getpid()) + "_" + std::to_string(++count);
            m_options.serverHost = Env("TAMBRIN_PG_HOST");
            m_options.serverPort = Env("TAMBRIN_PG_PORT");
        }
    }
    ~Place()
    {
        std::string ignored;
        if (m_server)
            kvora::DropServerDatabase(m_options.serverHost, m_options.serverPort, m_options.serverDatabase, ignored);
        std::error_code ec;
        if (!m_root.empty())
            fs::remove_all(m_root, ec);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    bool Build(std::string& error)
    {
        return !m_root.empty() && demodb::BuildDemoDatabase(m_options, m_report, error);
    }
    const demodb::Options& Options() const { return m_options; }
    const demodb::BuildReport& Report() const { return m_report; }

private:
    bool m_server;
    fs::path m_root;
    demodb::Options m_options;
    demodb::BuildReport m_report;
};

struct TableSum
{
    long long rows = 0;
    std::uint64_t sum = 0; // of each row's hash: the same whatever order the rows come in
    bool operator==(const TableSum&) const = default;
};

std::uint64_t Hash(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Every table the build wrote, read back as its owner: dates as their day
// with the full year (the builds stamp rows with the time they ran), other
// values as Oracle renders them.
bool Sums(const Place& place, std::map<std::string, TableSum>& sums, std::string& error)
{
    const demodb::Options& o = place.Options();
    kvora::SetOracleHome(o.oracleHome);
    std::map<std::string, std::unique_ptr<kvora::Session>> sessions;
    for (const auto& [table, count] : place.Report().tables) {
        const std::string owner = table.substr(0, table.find('.'));
        auto& s = sessions[owner];
        if (!s) {
            kvora::Error e;
            s = kvora::Session::Logon(owner, owner == "TAMBRIN" ? o.tambrinPassword : o.ownerPassword, o.service, e);
            if (!s) {
                error = "logon as " + owner + ": " + e.text;
                return false;
            }
        }
        try {
            kvora::Cursor describe(*s);
            describe.Parse("select * from " + table);
            std::string list;
            for (int c = 0; c < describe.ColumnCount(); ++c) {
                const kvora::ColumnInfo& column = describe.Column(c);
                list += (c ? ", " : "") + (column.type == kvora::ColType::Date
                                               ? "to_char(" + column.name + ", 'YYYYMMDD')"
                                               : column.name);
            }
            kvora::Cursor rows(*s);
            rows.Parse("select " + list + " from " + table);
            rows.Execute();
            TableSum& t = sums[table];
            std::string row, value;
            while (rows.Fetch()) {
                row.clear();
                for (int c = 0; c < rows.ColumnCount(); ++c) {
                    row += rows.RenderText(c, value) ? value : std::string("\x01");
                    row += '\x1f';
                }
                t.sum += Hash(row);
                ++t.rows;
            }
            if (t.rows != count) {
                error = table + ": " + std::to_string(t.rows) + " rows read, " + std::to_string(count) + " written";
                return false;
            }
        } catch (const kvora::OraException& e) {
            error = table + ": " + e.what();
            return false;
        }
    }
    return true;
}

// One build of each, the same database.
bool SameDatabase()
{
    Place folder(false), server(true);
    std::string error;
    std::map<std::string, TableSum> a, b;
    if (!folder.Build(error) || !server.Build(error) || !Sums(folder, a, error) || !Sums(server, b, error)) {
        std::fprintf(stderr, "bench_pg_demodb: %s\n", error.c_str());
        return false;
    }
    long long rows = 0;
    bool same = a.size() == b.size();
    for (const auto& [table, sum] : a) {
        rows += sum.rows;
        const auto it = b.find(table);
        if (it == b.end() || !(it->second == sum)) {
            std::fprintf(stderr, "bench_pg_demodb: %s differs on the server\n", table.c_str());
            same = false;
        }
    }
    std::printf("the server's database is the folder's: %s (%zu tables, %lld rows, the same counts and checksums)\n",
                same ? "yes" : "NO", a.size(), rows);
    return same;
}

void Build(benchmark::State& state, bool server)
{
    long long rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Place place(server);
            std::string error;
            state.ResumeTiming();
            const bool ok = place.Build(error);
            state.PauseTiming();
            if (!ok) {
                state.SkipWithError(error.c_str());
                return;
            }
            rows = 0;
            for (const auto& table : place.Report().tables)
                rows += table.second;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_DemoBuildInAFolder(benchmark::State& state)
{
    Build(state, false);
}

void BM_DemoBuildOnTheServer(benchmark::State& state)
{
    Build(state, true);
}

BENCHMARK(BM_DemoBuildInAFolder)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_DemoBuildOnTheServer)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (Env("TAMBRIN_PG_HOST").empty()) {
        std::fprintf(stderr, "bench_pg_demodb: no server; $TAMBRIN_PG_HOST names none (bench/pg/run.sh starts one)\n");
        return 1;
    }
    if (!SameDatabase())
        return 1;
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("demo build on the server, time / the same build in a folder", "BM_DemoBuildOnTheServer",
                        "BM_DemoBuildInAFolder", "goal: 3 or less");
    return 0;
}
