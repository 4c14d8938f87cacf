// The directional survey report over 500 surveyed wells of the demo
// dataset (built once by the demo database builder at its default size)
// beside its bare statements: the report's fetch (the well list, then per
// well its survey stations into records, drift and dataset filled in)
// against the same statements through the data manager, every cell read.
// Goal: the report within 1.5 times its bare statements.
#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "bench_ratio.h"
#include "report_bench.h"
#include "wells/KvRepDbWdir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kDataset = "TAMBRIN.GULF_MEXICO";
constexpr int kWells = 500;

void Database()
{
    benchreport::Database("kvbenchwdir");
}

// The first 500 surveyed wells, as the report windows list the ids of a
// selection in the clause.
std::string Clause(CKvDbAbsDataMgr& db)
{
    const int rows = db.Select("select distinct well_id from " + std::string(kDataset) + "_WDIR_HDR order by 1");
    std::string ids;
    for (int r = 0; r < rows && r < kWells; ++r)
        ids += (r ? ",'" : "'") + std::string(db.GetItem(r, 0)) + "'";
    db.FreeData();
    return "WELL_ID in (" + ids + ")";
}

std::unique_ptr<CKvRepDb> Report(CKvDbAbsDataMgr& db)
{
    KvReportInfo request;
    request.strKey = "wdir";
    request.strDatasets = std::string(kDataset) + ";" + kDataset;
    request.strClause = Clause(db);
    return std::unique_ptr<CKvRepDb>(CKvRepDbFactory::CreateDb(request, &db));
}

std::size_t ReadAll(CKvDbAbsDataMgr& db, int rows)
{
    std::size_t bytes = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < db.NumberOfCols(); ++c)
            bytes += std::strlen(db.GetItem(r, c));
    return bytes;
}

void BM_WdirReport(benchmark::State& state)
{
    Database();
    CKvDbAbsDataMgr db;
    db.Connect();
    std::unique_ptr<CKvRepDb> report = Report(db);
    benchreport::MeasureFetches(state, *report, "no stations");
}
BENCHMARK(BM_WdirReport)->Unit(benchmark::kMillisecond);

// The well list statement, then each well's survey statement, on two
// connections as the report has them.
void BM_WdirBareStatements(benchmark::State& state)
{
    Database();
    CKvDbAbsDataMgr db, detail;
    db.Connect();
    detail.Connect();
    std::unique_ptr<CKvRepDb> report = Report(db);
    CKvRepDb::FreeRecords(report->OraGetData(), report->GetNumItems());
    auto& wdir = static_cast<CKvRepDbWdir&>(*report);
    const std::string list = report->GetSql();
    std::vector<std::string> perWell;
    const int wells = db.Select(list);
    for (int r = 0; r < wells; ++r) {
        std::string id = db.GetItem(r, 0);
        id.erase(id.find_last_not_of(' ') + 1);
        perWell.push_back(wdir.GetDetailSql(kDataset, id));
    }
    db.FreeData();
    int rows = 0;
    for (auto _ : state) {
        std::size_t bytes = ReadAll(db, db.Select(list));
        db.FreeData();
        rows = 0;
        for (const std::string& sql : perWell) {
            const int n = detail.Select(sql);
            bytes += ReadAll(detail, n);
            rows += n;
            detail.FreeData();
        }
        benchmark::DoNotOptimize(bytes);
    }
    if (rows == 0)
        state.SkipWithError("no stations");
    state.counters["wells"] = static_cast<double>(perWell.size());
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WdirBareStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("wdir over 500 wells, time / its bare statements", "BM_WdirReport", "BM_WdirBareStatements",
                        "goal: 1.5 or less");
    return 0;
}
