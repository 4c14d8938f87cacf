// 20,000 ids of a report written to the temporary id table by the report
// builders' base (the old rows of the session and report id deleted, the
// ids sent in statements of a hundred, one transaction) on a small demo
// database, beside a bare SQLite transaction on the same database file
// that deletes and inserts the same rows with one prepared statement.
// Goal: the builders' write within three times the bare one.
#include "KvGenericReportBuilder.h"
#include "KvLog.h"
#include "bench_ratio.h"
#include "demo_bench.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    std::fprintf(stderr, "message: %s\n", text);
    std::abort();
}

namespace {

constexpr int kIds = 20000;

class BenchBuilder : public CKvGenericReportBuilder
{
public:
    BenchBuilder()
        : CKvGenericReportBuilder(L_WELLS)
    {
    }
    bool V_RunReport(std::string) override { return true; }
};

// A small demo database (the id table is what is measured), built once.
struct BenchDatabase
{
    BenchDatabase()
        : demo("kvbenchrpt", 20, 40)
    {
        if (!demo.Built())
            Fail(demo.Error());
        CKvLog::SetLogLevel(0); // the log is not what is measured
        schemaFile = demo.SchemaFile();
        for (int i = 0; i < kIds; ++i)
            ids.push_back(std::to_string(100000 + i));
    }
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "benchmark database: %s\n", message.c_str());
        std::abort();
    }

    benchdemo::Demo demo;
    std::string schemaFile;
    std::vector<std::string> ids;
};

BenchDatabase& Database()
{
    static BenchDatabase database;
    return database;
}

void BM_TempTableWrite(benchmark::State& state)
{
    BenchDatabase& d = Database();
    BenchBuilder builder;
    for (auto _ : state)
        if (!builder.InsertTempTable(d.ids, "WE"))
            BenchDatabase::Fail("the id list was not written");
    state.counters["ids"] = static_cast<double>(d.ids.size());
}
BENCHMARK(BM_TempTableWrite)->Unit(benchmark::kMillisecond);

// The same delete and rows in one transaction through SQLite itself.
void BM_BareSqliteInsert(benchmark::State& state)
{
    BenchDatabase& d = Database();
    sqlite3* db = nullptr;
    if (sqlite3_open(d.schemaFile.c_str(), &db) != SQLITE_OK)
        BenchDatabase::Fail("cannot open " + d.schemaFile);
    const std::string machine = "BENCH-bare:1";
    for (auto _ : state) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(db, "delete from TAM2000_RPT_REFNUMS where machine_id = ? and report_id = ?", -1, &del,
                           nullptr);
        sqlite3_bind_text(del, 1, machine.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(del, 2, "WE", -1, SQLITE_STATIC);
        sqlite3_step(del);
        sqlite3_finalize(del);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "insert into TAM2000_RPT_REFNUMS (machine_id, report_id, refnum) values (?, ?, ?)",
                               -1, &stmt, nullptr) != SQLITE_OK)
            BenchDatabase::Fail(sqlite3_errmsg(db));
        for (const std::string& id : d.ids) {
            sqlite3_bind_text(stmt, 1, machine.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, "WE", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 3, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            BenchDatabase::Fail(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    state.counters["ids"] = static_cast<double>(d.ids.size());
}
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("20,000 ids into the id table / a bare SQLite insert", "BM_TempTableWrite",
                        "BM_BareSqliteInsert", "goal at most 3");
    benchmark::Shutdown();
    return 0;
}
