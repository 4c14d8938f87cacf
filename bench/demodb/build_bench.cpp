// Building the benchmark-size demo database: 100,000 wells on 20,000 blocks,
// once (one iteration), into a temporary Oracle home; and the generation of
// the same data set alone, to tell generating from writing.
//
//   bench_demodb_build [--home DIR]   (default: the build folder's home)
#include "demo_database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kWells = 100000;
constexpr int kBlocks = 20000;

std::string g_home;

std::string DefaultHome()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().parent_path().string();
}

void BM_GenerateDemoData(benchmark::State& state)
{
    std::string error;
    if (!demodb::InitGeodesy(g_home, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::size_t stations = 0;
    for (auto _ : state) {
        demodb::DemoData data;
        demodb::Generate(demodb::Sizes{kWells, kBlocks, 1}, data);
        stations = 0;
        for (const demodb::Survey& s : data.surveys)
            stations += s.stations.size();
        benchmark::DoNotOptimize(data.wells.data());
    }
    state.counters["stations"] = static_cast<double>(stations);
}

void BM_BuildDemoDatabase(benchmark::State& state)
{
    long long rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string pattern = (fs::temp_directory_path() / "demodb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            state.SkipWithError("cannot create a temporary folder");
            return;
        }
        demodb::Options o;
        o.home = g_home;
        o.oracleHome = (fs::path(pattern) / "oracle").string();
        o.tambrinPassword = demodb::kDefaultTambrinPassword;
        o.ownerPassword = demodb::kDefaultOwnerPassword;
        o.sizes = demodb::Sizes{kWells, kBlocks, 1};
        state.ResumeTiming();

        demodb::BuildReport report;
        std::string error;
        const bool ok = demodb::BuildDemoDatabase(o, report, error);

        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(pattern, ignored);
        if (!ok) {
            state.SkipWithError(error.c_str());
            return;
        }
        rows = 0;
        for (const auto& table : report.tables)
            rows += table.second;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_second"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_GenerateDemoData)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_BuildDemoDatabase)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    g_home = DefaultHome();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0)
            g_home = argv[i + 1];
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
