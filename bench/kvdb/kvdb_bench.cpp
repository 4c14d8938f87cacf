// Speed of the layer data sets on the demo database (built once at its
// default size: every Gulf block, 2,000 wells): every layer kind of a Gulf
// of Mexico map over a window of half a degree (about a hundred blocks)
// where the wells are densest -- wells with their directional surveys,
// tops, logs, velocities and reservoirs, permits, lease blocks, leases with
// their lessees, concessions, units, the field family, prospects,
// pipelines, platforms, plans, the culture lines, county and state lines,
// the onshore land grid and culture, 2-D and 3-D seismic, water depth and
// the map frame -- as a map build loads them (query, fetch, items, spill
// files), beside the very statements the data sets ran, run bare through
// the Oracle stand-in (CKvDbAbsDataMgr, every cell read) and through the
// raw SQLite API on the stand-in's own connection (their translated text,
// every value read as text).  Goal: the data sets within two times the
// bare SQL through SQLite.  BM_Ratios measures the three in turn in each
// iteration and reports the ratios.
#include "layer_sets.h"

#include <benchmark/benchmark.h>

#include <chrono>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace
{

layersets::Map& Map()
{
    static layersets::Map map;
    return map;
}

// The shared connections stay open across iterations, as while a map build
// loads its layers one after the other.
class KeepConnections : public CKvDb
{
};

void BM_DataSets(benchmark::State& state)
{
    layersets::Map& map = Map();
    KeepConnections keep;
    int items = 0;
    for (auto _ : state)
        items = map.LoadLayers();
    state.counters["items"] = items;
    state.counters["blocks"] = map.Blocks();
    state.counters["layers"] = static_cast<double>(map.Layers());
    for (const auto& [layer, count] : map.ItemsPerLayer())
        state.counters["items_" + layer] = count;
}
BENCHMARK(BM_DataSets)->Unit(benchmark::kMillisecond);

void BM_SameSqlThroughStandIn(benchmark::State& state)
{
    layersets::Map& map = Map();
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.RunThroughStandIn(mgr));
    mgr.Disconnect();
    state.counters["statements"] = static_cast<double>(map.Statements());
}
BENCHMARK(BM_SameSqlThroughStandIn)->Unit(benchmark::kMillisecond);

void BM_SameSqlRawSqlite(benchmark::State& state)
{
    layersets::Map& map = Map();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.RunRawSqlite());
    state.counters["statements"] = static_cast<double>(map.Statements());
}
BENCHMARK(BM_SameSqlRawSqlite)->Unit(benchmark::kMillisecond);

// The three in turn, iteration by iteration, and their ratios.
void BM_Ratios(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    layersets::Map& map = Map();
    KeepConnections keep;
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    double sets = 0, standIn = 0, raw = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        map.LoadLayers();
        const auto t1 = Clock::now();
        map.RunThroughStandIn(mgr);
        const auto t2 = Clock::now();
        map.RunRawSqlite();
        const auto t3 = Clock::now();
        sets += std::chrono::duration<double>(t1 - t0).count();
        standIn += std::chrono::duration<double>(t2 - t1).count();
        raw += std::chrono::duration<double>(t3 - t2).count();
    }
    mgr.Disconnect();
    state.counters["sets_per_sqlite"] = sets / raw;
    state.counters["sets_per_standin"] = sets / standIn;
    state.counters["standin_per_sqlite"] = standIn / raw;
    state.counters["goal_sets_per_sqlite"] = 1.3;
}
BENCHMARK(BM_Ratios)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
