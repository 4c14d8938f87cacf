// NADCON shifts per point against PROJ's grid shift (hgridshift) on the
// same conus grid and the same points, in one run; prints the time ratio.
// PROJ reads CTable2 grids, so the shipped ".las"/".los" pair is written
// out in that format first (shifts in radians, longitude shift positive
// west, as NADCON's).
#include "gdrv.h"
#include "kvfs.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr int kPoints = 4096;

struct Point
{
    double lon;
    double lat;
};

std::vector<Point> ConusPoints()
{
    std::vector<Point> points;
    uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53);
    };
    for (int i = 0; i < kPoints; ++i)
        points.push_back({-124.0 + 56.0 * next(), 25.5 + 23.0 * next()});
    return points;
}

std::string HomeDir()
{
    // The benchmark program sits in <home>/bench.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

template <typename T>
T Read(const std::string& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Writes conus.las/.los as a CTable2 grid; empty text when it cannot.
std::string WriteCTable2(const std::string& folder)
{
    std::string las, los;
    const std::string grids = HomeDir() + "/template/conus";
    if (!kvfs::ReadFile(grids + ".las", las) || !kvfs::ReadFile(grids + ".los", los) || las.size() < 96)
        return {};
    const int32_t nc = Read<int32_t>(las, 64);
    const int32_t nr = Read<int32_t>(las, 68);
    const double header[4] = {Read<float>(las, 76) * kDeg, Read<float>(las, 84) * kDeg, Read<float>(las, 80) * kDeg,
                              Read<float>(las, 88) * kDeg};
    const int32_t limits[2] = {nc, nr};
    std::string out(160, '\0');
    std::memcpy(out.data(), "CTABLE V2.0     ", 16);
    std::memcpy(out.data() + 16, "conus", 5);
    std::memcpy(out.data() + 96, header, sizeof header);
    std::memcpy(out.data() + 128, limits, sizeof limits);
    const size_t record = static_cast<size_t>(nc + 1) * 4;
    for (int32_t r = 1; r <= nr; ++r)
        for (int32_t c = 1; c <= nc; ++c) {
            const size_t at = record * r + 4 * c;
            const float pair[2] = {static_cast<float>(Read<float>(los, at) / 3600.0 * kDeg),
                                   static_cast<float>(Read<float>(las, at) / 3600.0 * kDeg)};
            out.append(reinterpret_cast<const char*>(pair), sizeof pair);
        }
    const std::string path = folder + "/conus.ct2";
    return kvfs::WriteFileAtomic(path, out) ? path : std::string();
}

PJ* g_proj = nullptr;

void BM_Nadcon27To83(benchmark::State& state)
{
    const std::vector<Point> points = ConusPoints();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ % points.size()];
        double lon, lat;
        int status;
        Nadcon27To83(p.lon, p.lat, &lon, &lat, &status);
        benchmark::DoNotOptimize(lon);
        benchmark::DoNotOptimize(lat);
    }
}

void BM_Proj27To83(benchmark::State& state)
{
    const std::vector<Point> points = ConusPoints();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ % points.size()];
        PJ_COORD c = proj_coord(p.lon * kDeg, p.lat * kDeg, 0, 0);
        c = proj_trans(g_proj, PJ_FWD, c);
        benchmark::DoNotOptimize(c);
    }
}

void BM_Nadcon83To27(benchmark::State& state)
{
    const std::vector<Point> points = ConusPoints();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ % points.size()];
        double lon, lat;
        int status;
        Nadcon83To27(p.lon, p.lat, &lon, &lat, &status);
        benchmark::DoNotOptimize(lon);
        benchmark::DoNotOptimize(lat);
    }
}

void BM_Proj83To27(benchmark::State& state)
{
    const std::vector<Point> points = ConusPoints();
    size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i++ % points.size()];
        PJ_COORD c = proj_coord(p.lon * kDeg, p.lat * kDeg, 0, 0);
        c = proj_trans(g_proj, PJ_INV, c);
        benchmark::DoNotOptimize(c);
    }
}

BENCHMARK(BM_Nadcon27To83);
BENCHMARK(BM_Proj27To83);
BENCHMARK(BM_Nadcon83To27);
BENCHMARK(BM_Proj83To27);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// Largest distance between the two libraries' shifts over the points, in mm.
double LargestDifferenceMm()
{
    double largest = 0;
    for (const Point& p : ConusPoints()) {
        double lon, lat;
        int status;
        Nadcon27To83(p.lon, p.lat, &lon, &lat, &status);
        PJ_COORD c = proj_trans(g_proj, PJ_FWD, proj_coord(p.lon * kDeg, p.lat * kDeg, 0, 0));
        const double north = (lat - c.lp.phi / kDeg) * 111320.0;
        const double east = (lon - c.lp.lam / kDeg) * 111320.0 * std::cos(p.lat * kDeg);
        largest = std::fmax(largest, std::hypot(north, east) * 1000.0);
    }
    return largest;
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / "tambrin-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    const std::string grid = WriteCTable2(folder);
    PJ_CONTEXT* context = proj_context_create();
    g_proj = grid.empty() ? nullptr : proj_create(context, ("+proj=hgridshift +grids=" + grid).c_str());
    if (g_proj == nullptr) {
        std::fprintf(stderr, "cannot set up PROJ's grid shift on %s\n", grid.c_str());
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::printf("largest difference to PROJ over %d points: %.4f mm\n", kPoints, LargestDifferenceMm());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* ours, const char* proj) {
        if (reporter.times.count(ours) && reporter.times.count(proj) && reporter.times[ours] > 0)
            std::printf("%s: PROJ time / ours = %.2f (goal: 1 or more)\n", ours,
                        reporter.times[proj] / reporter.times[ours]);
    };
    ratio("BM_Nadcon27To83", "BM_Proj27To83");
    ratio("BM_Nadcon83To27", "BM_Proj83To27");

    proj_destroy(g_proj);
    proj_context_destroy(context);
    std::filesystem::remove_all(folder);
    return 0;
}
