// Grid conversions per second, transverse Mercator and Lambert, forward and
// inverse, beside PROJ's proj_trans on the same points in the same run.
// Prints the ratio of our speed to PROJ's per pair (goal: at least 1).
#include "gdrv.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Case
{
    const char* name;
    int zone;
    const char* proj;
    double latitude0;
    double latitude1;
    double longitude0;
    double longitude1;
};

// NAD27 UTM zone 15 and NAD27 / Texas South Central, as the zone file holds them.
const Case kTransverseMercator{"TransverseMercator", 115, "+proj=utm +zone=15 +ellps=clrk66", 18.0, 31.0, -96.0, -90.0};
const Case kLambert{"Lambert", 1,
                    "+proj=lcc +lat_0=27.8333333333333 +lon_0=-99 +lat_1=28.3833333333333 +lat_2=30.2833333333333 "
                    "+x_0=609601.219202438 +y_0=0 +ellps=clrk66",
                    27.5, 30.75, -100.5, -93.5};

constexpr int kSide = 32;

std::vector<PJ_COORD> Points(const Case& c)
{
    std::vector<PJ_COORD> points;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            const double latitude = c.latitude0 + (c.latitude1 - c.latitude0) * i / (kSide - 1);
            const double longitude = c.longitude0 + (c.longitude1 - c.longitude0) * j / (kSide - 1);
            points.push_back(proj_coord(longitude, latitude, 0.0, 0.0));
        }
    }
    return points;
}

struct ProjHandle
{
    explicit ProjHandle(const char* definition)
        : pj(proj_create(PJ_DEFAULT_CTX, definition))
    {
        if (pj == nullptr) {
            std::fprintf(stderr, "PROJ cannot create %s\n", definition);
            std::exit(1);
        }
    }
    ~ProjHandle() { proj_destroy(pj); }
    ProjHandle(const ProjHandle&) = delete;
    ProjHandle& operator=(const ProjHandle&) = delete;

    PJ* pj;
};

std::vector<PJ_COORD> GridPoints(const Case& c)
{
    std::vector<PJ_COORD> grid = Points(c);
    for (PJ_COORD& p : grid) {
        double latitude = p.xy.y;
        double longitude = p.xy.x;
        LLDRV_NEW(&latitude, &longitude, &p.xy.x, &p.xy.y, c.zone, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f);
    }
    return grid;
}

void GdrvForward(benchmark::State& state, const Case& c)
{
    const std::vector<PJ_COORD> points = Points(c);
    for (auto _ : state) {
        for (const PJ_COORD& p : points) {
            double latitude = p.xy.y;
            double longitude = p.xy.x;
            double easting = 0.0;
            double northing = 0.0;
            LLDRV_NEW(&latitude, &longitude, &easting, &northing, c.zone, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f);
            benchmark::DoNotOptimize(easting);
            benchmark::DoNotOptimize(northing);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}

void GdrvInverse(benchmark::State& state, const Case& c)
{
    const std::vector<PJ_COORD> grid = GridPoints(c);
    for (auto _ : state) {
        for (const PJ_COORD& p : grid) {
            double latitude = 0.0;
            double longitude = 0.0;
            double easting = p.xy.x;
            double northing = p.xy.y;
            LLDRV_NEW(&latitude, &longitude, &easting, &northing, c.zone, 2, 1, 1, 1, 0.0f, 0.0f, 0.0f);
            benchmark::DoNotOptimize(latitude);
            benchmark::DoNotOptimize(longitude);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(grid.size()));
}

// PROJ takes radians; the conversion from degrees is counted on its side as
// on ours.
void ProjForward(benchmark::State& state, const Case& c)
{
    const ProjHandle handle(c.proj);
    const std::vector<PJ_COORD> points = Points(c);
    for (auto _ : state) {
        for (const PJ_COORD& p : points) {
            const PJ_COORD out = proj_trans(handle.pj, PJ_FWD, proj_coord(proj_torad(p.xy.x), proj_torad(p.xy.y), 0, 0));
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}

void ProjInverse(benchmark::State& state, const Case& c)
{
    const ProjHandle handle(c.proj);
    const std::vector<PJ_COORD> grid = GridPoints(c);
    for (auto _ : state) {
        for (const PJ_COORD& p : grid) {
            PJ_COORD out = proj_trans(handle.pj, PJ_INV, p);
            out.lp.lam = proj_todeg(out.lp.lam);
            out.lp.phi = proj_todeg(out.lp.phi);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(grid.size()));
}

// Console output plus, at the end, our speed over PROJ's for each pair.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                m_rates[run.benchmark_name()] = it->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, rate] : m_rates) {
            if (name.rfind("Gdrv", 0) != 0)
                continue;
            const auto proj = m_rates.find("Proj" + name.substr(4));
            if (proj != m_rates.end() && proj->second > 0.0)
                std::printf("%-40s gdrv / PROJ = %.2f\n", name.substr(4).c_str(), rate / proj->second);
        }
    }

private:
    std::map<std::string, double> m_rates;
};

} // namespace

int main(int argc, char** argv)
{
    for (const Case* c : {&kTransverseMercator, &kLambert}) {
        const std::string name = c->name;
        benchmark::RegisterBenchmark(("GdrvForward/" + name).c_str(), GdrvForward, *c);
        benchmark::RegisterBenchmark(("ProjForward/" + name).c_str(), ProjForward, *c);
        benchmark::RegisterBenchmark(("GdrvInverse/" + name).c_str(), GdrvInverse, *c);
        benchmark::RegisterBenchmark(("ProjInverse/" + name).c_str(), ProjInverse, *c);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
