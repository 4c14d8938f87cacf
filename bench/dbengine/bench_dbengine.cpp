// Speed of the database engine on the demo database (built once by the demo
// database builder at its default size: every Gulf block, 2,000 wells): the
// shared lookups per second (each a full logon, query and logoff, as the
// lookups work) and from their caches, and a select of every block outline
// vertex through CKvDbAbsDataMgr beside the same query on the raw SQLite
// API (every value read as text, as the engine hands it out), on the same
// database file.
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvLog.h"
#include "demo_bench_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class BenchDatabase
{
public:
    BenchDatabase() : m_db("kvbenchdb", TAMBRIN_HOME_DIR)
    {
        m_schemaFile = (std::filesystem::path(m_db.report.serviceFolder) / "tambrin.db").string();
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvLog::SetLogLevel(0); // the log is not what is measured
        ReadSamples();
    }

    const std::string& SchemaFile() const { return m_schemaFile; }

    // Blocks to look up: area, block number, extension (" " for none) and
    // the area's abbreviation; the middle points of the area boxes; and
    // operator codes.
    struct Block
    {
        std::string area, number, ext, abbreviation;
    };
    std::vector<Block> blocks;
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> operatorCodes;
    int vertices = 0;

private:
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "benchmark database: %s\n", message.c_str());
        std::abort();
    }

    void ReadSamples()
    {
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        const int rows = mgr.Select("select i.areacode, i.lbnum, nvl(i.lbext,' '), c.area_abbr"
                                    " from GULF_MEXICO_LBI i, GULF_MEXICO_CONNAM2 c"
                                    " where c.stcode = i.areacode and i.lbext is null");
        for (int r = 0; r < rows; r += 97)
            blocks.push_back({mgr.GetItem(r, 0), mgr.GetItem(r, 1), mgr.GetItem(r, 2), mgr.GetItem(r, 3)});
        for (int r = 0; r < mgr.Select("select (minlat + maxlat) / 2, (minlon + maxlon) / 2 from GULF_MEXICO_LBD");
             ++r)
            points.emplace_back(std::atof(mgr.GetItem(r, 0)), std::atof(mgr.GetItem(r, 1)));
        for (int r = 0; r < mgr.Select("select code from GULF_MEXICO_OPERATORS"); ++r)
            operatorCodes.push_back(mgr.GetItem(r, 0));
        mgr.Select("select count(*) from GULF_MEXICO_LBV");
        vertices = std::atoi(mgr.GetItem(0, 0));
        mgr.Disconnect();
        if (blocks.empty() || points.empty() || operatorCodes.empty())
            Fail("the demo database has no blocks or operators");
    }

    benchdb::DemoDatabase m_db;
    std::string m_schemaFile;
};

BenchDatabase& Database()
{
    static BenchDatabase db;
    return db;
}

void BM_LookupBlockBox(benchmark::State& state)
{
    const auto& blocks = Database().blocks;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& b = blocks[n++ % blocks.size()];
        CMinMax2Dd_t box;
        if (!CKvDbUtil::S_GetLLBounds(b.area, b.number, b.ext, box, "GULF_MEXICO"))
            state.SkipWithError("block not found");
        benchmark::DoNotOptimize(box);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupBlockBox)->Unit(benchmark::kMillisecond);

void BM_LookupProjectionByPoint(benchmark::State& state)
{
    const auto& points = Database().points;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& [lat, lon] = points[n++ % points.size()];
        if (CKvDbUtil::S_GetProjectionByLatLon(lat, lon, "GULF_MEXICO") < 0)
            state.SkipWithError("point not found");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupProjectionByPoint)->Unit(benchmark::kMillisecond);

void BM_LookupAreaOfAbbreviationAndBlock(benchmark::State& state)
{
    const auto& blocks = Database().blocks;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& b = blocks[n++ % blocks.size()];
        if (CKvDbUtil::S_GetAreacodeFromMMSandBlk(b.abbreviation, b.number).empty())
            state.SkipWithError("area not found");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupAreaOfAbbreviationAndBlock)->Unit(benchmark::kMillisecond);

// The cached lookups that items call while they build their display items.
void BM_CachedAreaName(benchmark::State& state)
{
    const auto& blocks = Database().blocks;
    CKvDbUtil::S_GetAreaName(blocks[0].area, false);
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CKvDbUtil::S_GetAreaName(blocks[n++ % blocks.size()].area, true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachedAreaName);

void BM_CachedOperatorName(benchmark::State& state)
{
    const auto& codes = Database().operatorCodes;
    CKvDbUtil::S_GetOprName("GULF_MEXICO", codes[0], true, KV_OPRNAME_MAP, "");
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CKvDbUtil::S_GetOprName("GULF_MEXICO", codes[n++ % codes.size()], true, KV_OPRNAME_MAP, ""));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CachedOperatorName);

const char* const kVertexQuery = "select refnum, ptnum, ptype, lat, lon from GULF_MEXICO_LBV";

// Every vertex through the access object of one open connection.
void BM_SelectThroughDataMgr(benchmark::State& state)
{
    Database();
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    for (auto _ : state) {
        const int rows = mgr.Select(kVertexQuery);
        std::size_t bytes = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 5; ++c)
                bytes += std::strlen(mgr.GetItem(r, c));
        benchmark::DoNotOptimize(bytes);
        if (rows != Database().vertices)
            state.SkipWithError("wrong row count");
        mgr.FreeData();
    }
    mgr.Disconnect();
    state.SetItemsProcessed(state.iterations() * Database().vertices);
}
BENCHMARK(BM_SelectThroughDataMgr)->Unit(benchmark::kMillisecond);

// The same rows straight from the schema file with the SQLite API, each
// value read as text and copied, as the engine keeps it.
void BM_SelectRawSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(Database().SchemaFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the schema file");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT REFNUM, PTNUM, PTYPE, LAT, LON FROM GULF_MEXICO_LBV", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            row.reserve(5);
            for (int c = 0; c < 5; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? text : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_reset(stmt);
        if (rows.size() != static_cast<std::size_t>(Database().vertices))
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * Database().vertices);
}
BENCHMARK(BM_SelectRawSqlite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
