// What the report benchmarks share: the demo database with the logon of
// the reports, and the measured fetch of a report.
#pragma once

#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvRepDb.h"
#include "demo_bench_database.h"

#include <benchmark/benchmark.h>

namespace benchreport {

// Built once per process in a temporary folder named from `prefix`, with
// `wells` wells (0: the builder's default).
inline void Database(const char* prefix, int wells = 0)
{
    static benchdb::DemoDatabase database(prefix, TAMBRIN_HOME_DIR, wells);
    static const bool logon = [] {
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvLog::SetLogLevel(0); // the log is not what is measured
        return true;
    }();
    (void)logon;
}

// The report's fetch per iteration (records made and freed), after one
// fetch outside the measure for what a report looks up once per process.
inline void MeasureFetches(benchmark::State& state, CKvRepDb& report, const char* none)
{
    CKvRepDb::FreeRecords(report.OraGetData(), report.GetNumItems());
    int rows = 0;
    for (auto _ : state) {
        void** records = report.OraGetData();
        rows = report.GetNumItems();
        CKvRepDb::FreeRecords(records, rows);
        report.Clear();
    }
    if (rows == 0)
        state.SkipWithError(none);
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace benchreport
