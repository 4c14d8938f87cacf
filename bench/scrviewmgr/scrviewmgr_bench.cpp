// The lease report over the whole demo dataset (built once by the demo
// database builder at its default size) beside its bare statement: the
// report's fetch (rows to records with field names, the rows handed out)
// against the same statement through the data manager, every cell read.
// Goal: the report within 1.3 times its bare statement.
#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "bench_ratio.h"
#include "report_bench.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

void Database()
{
    benchreport::Database("kvbenchrep");
}

// Every lease of the dataset: the clause completes the kind's where part.
std::unique_ptr<CKvRepDb> LeaseReport(CKvDbAbsDataMgr& db)
{
    KvReportInfo request;
    request.strKey = "lease";
    request.strDatasets = "TAMBRIN.GULF_MEXICO";
    request.strClause = "1 = 1";
    return std::unique_ptr<CKvRepDb>(CKvRepDbFactory::CreateDb(request, &db));
}

void BM_LeaseReport(benchmark::State& state)
{
    Database();
    CKvDbAbsDataMgr db;
    db.Connect();
    std::unique_ptr<CKvRepDb> report = LeaseReport(db);
    benchreport::MeasureFetches(state, *report, "no leases");
}
BENCHMARK(BM_LeaseReport)->Unit(benchmark::kMillisecond);

// The report's own statement, each cell read once.
void BM_LeaseBareStatement(benchmark::State& state)
{
    Database();
    CKvDbAbsDataMgr db;
    db.Connect();
    std::unique_ptr<CKvRepDb> report = LeaseReport(db);
    CKvRepDb::FreeRecords(report->OraGetData(), report->GetNumItems());
    const std::string sql = report->GetSql();
    int rows = 0;
    for (auto _ : state) {
        rows = db.Select(sql);
        std::size_t bytes = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < db.NumberOfCols(); ++c)
                bytes += std::strlen(db.GetItem(r, c));
        benchmark::DoNotOptimize(bytes);
        db.FreeData();
    }
    if (rows == 0)
        state.SkipWithError("no leases");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_LeaseBareStatement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("lease report, time / its bare statement", "BM_LeaseReport", "BM_LeaseBareStatement",
                        "goal: 1.3 or less");
    return 0;
}
