// Grid conversions per second, transverse Mercator and Lambert, forward and
// inverse, beside PROJ's proj_trans on the same points in the same run;
// transverse Mercator also beside PROJ's +approx algorithm, the same
// series as ours.  Before the timings it prints how far ours and PROJ's
// +approx lie from PROJ's exact transverse Mercator over the Gulf of
// Mexico's UTM zones, then our speed over PROJ's for each pair (goal: at
// least 1).
#include "gdrv.h"

#include "bench_ratio.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <algorithm>
#include <cmath>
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
const Case kTransverseMercatorApprox{"TransverseMercator", 115, "+proj=utm +zone=15 +ellps=clrk66 +approx", 18.0, 31.0,
                                     -96.0, -90.0};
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

// Largest distances, in mm, of our grid points and of PROJ's +approx ones
// from PROJ's exact transverse Mercator, over NAD27 UTM zones 14 to 17
// between 18 and 31 degrees north, each zone's full width.
void PrintTransverseMercatorAccuracy()
{
    double ours = 0.0;
    double approx = 0.0;
    for (int zone = 14; zone <= 17; ++zone) {
        const std::string utm = "+proj=utm +zone=" + std::to_string(zone) + " +ellps=clrk66";
        const ProjHandle exact(utm.c_str());
        const ProjHandle series((utm + " +approx").c_str());
        const double meridian = -183.0 + 6.0 * zone;
        const Case c{"", 100 + zone, "", 18.0, 31.0, meridian - 3.0, meridian + 3.0};
        const std::vector<PJ_COORD> points = Points(c);
        const std::vector<PJ_COORD> grid = GridPoints(c);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PJ_COORD radians = proj_coord(proj_torad(points[i].xy.x), proj_torad(points[i].xy.y), 0, 0);
            const PJ_COORD e = proj_trans(exact.pj, PJ_FWD, radians);
            const PJ_COORD a = proj_trans(series.pj, PJ_FWD, radians);
            ours = std::max(ours, std::hypot(grid[i].xy.x - e.xy.x, grid[i].xy.y - e.xy.y));
            approx = std::max(approx, std::hypot(a.xy.x - e.xy.x, a.xy.y - e.xy.y));
        }
    }
    std::printf("transverse Mercator, largest distance from PROJ's exact algorithm over NAD27 UTM zones 14-17, "
                "18-31 N: ours %.3f mm, PROJ +approx %.3f mm\n",
                ours * 1000.0, approx * 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    PrintTransverseMercatorAccuracy();
    struct Pair
    {
        const Case* ours;
        const Case* proj;
        std::string projName;
    };
    const Pair pairs[] = {{&kTransverseMercator, &kTransverseMercator, "Proj"},
                          {&kTransverseMercatorApprox, &kTransverseMercatorApprox, "ProjApprox"},
                          {&kLambert, &kLambert, "Proj"}};
    for (const Pair& p : pairs) {
        const std::string name = p.ours->name;
        if (p.projName == "Proj") {
            benchmark::RegisterBenchmark(("GdrvForward/" + name).c_str(), GdrvForward, *p.ours)->Repetitions(5);
            benchmark::RegisterBenchmark(("GdrvInverse/" + name).c_str(), GdrvInverse, *p.ours)->Repetitions(5);
        }
        benchmark::RegisterBenchmark((p.projName + "Forward/" + name).c_str(), ProjForward, *p.proj)->Repetitions(5);
        benchmark::RegisterBenchmark((p.projName + "Inverse/" + name).c_str(), ProjInverse, *p.proj)->Repetitions(5);
    }
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    for (const char* way : {"Forward", "Inverse"}) {
        for (const Pair& p : pairs) {
            const std::string name = std::string(way) + "/" + p.ours->name;
            const std::string label = name + ", our speed / PROJ" + (p.projName == "Proj" ? "" : " +approx");
            reporter.PrintRatio(label.c_str(), p.projName + name, "Gdrv" + name, "goal: 1 or more");
        }
    }
    return 0;
}
