// Speed of the well loader: a 100,000-well Halvik file loaded through the
// loader's dialogue and record loop, beside a fair reference in the same
// run: the same rows (read back from a load) inserted with raw SQLite
// prepared statements into the same well tables (the same CREATE TABLE and
// CREATE INDEX texts, so the same columns, keys and foreign keys), with the
// stand-in's WAL and synchronous settings, a commit every 5,000 wells and
// the indexes built at the end.  Goal: the load within 1.3 times the
// reference.  The reader alone on the same file shows how much of the load
// is reading the file.  The ratios are printed at the end.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "vendorsamples.h"
#include "xforc.h"

#include "bench_ratio.h"
#include "well_load.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace {

using wellbench::LoadWells;
using wellbench::kTables;

using wellbench::BenchSetup;
using wellbench::DropLoadedTables;
using wellbench::Row;
using wellbench::Value;
using wellbench::kWells;

constexpr int kCommitEvery = 5000;

void BM_LoadHalvikFile(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    for (auto _ : state) {
        LoadWells(setup.File());
        state.PauseTiming();
        DropLoadedTables(setup.Folder());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

// The record reader alone on the same file: the part of the load that is
// not database work.
void BM_ReadHalvikFile(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    constexpr int kUnit = 91;
    long wells = 0;
    for (auto _ : state) {
        xforc::Open(kUnit, setup.File(), "OLD");
        char text[461] = {};
        const int length = 460;
        for (;;) {
            int status = 0;
            rd_halvik_fmt(text, &length, &kUnit, &status);
            if (status != 0)
                break;
            ++wells;
        }
        xforc::Close(kUnit);
    }
    if (wells != static_cast<long>(state.iterations()) * kWells)
        state.SkipWithError("wrong well count");
    state.SetItemsProcessed(wells);
}

void Exec(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "reference: %s: %s\n", sql.c_str(), sqlite3_errmsg(db));
}

void Insert(sqlite3_stmt* stmt, const Row& row)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const Value& v = row[i];
        if (const auto* integer = std::get_if<long long>(&v))
            sqlite3_bind_int64(stmt, n, *integer);
        else if (const auto* real = std::get_if<double>(&v))
            sqlite3_bind_double(stmt, n, *real);
        else if (const auto* text = std::get_if<std::string>(&v))
            sqlite3_bind_text(stmt, n, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(stmt, n);
    }
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
}

// The fair reference: the loaded rows inserted well by well (header,
// location, offshore) through raw prepared statements into a new database
// with the same tables, a commit every 5,000 wells, then the indexes.
void BM_FairSqliteInsert(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    const std::string path = setup.Folder() + "/reference.db";
    const std::vector<Row>& operators = setup.Rows(0);
    const std::vector<Row>& hdr = setup.Rows(1);
    const std::vector<Row>& loc = setup.Rows(2);
    const std::vector<Row>& off = setup.Rows(3);
    if (hdr.size() != static_cast<std::size_t>(kWells) || loc.size() != hdr.size() || off.size() != hdr.size()) {
        state.SkipWithError("the load did not write every well");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path + suffix);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        Exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
        for (const std::string& sql : setup.TableSql())
            Exec(db, sql);
        sqlite3_stmt* insert[4] = {};
        for (int t = 0; t < 4; ++t)
            sqlite3_prepare_v3(db, setup.InsertSql()[static_cast<std::size_t>(t)].c_str(), -1,
                               SQLITE_PREPARE_PERSISTENT, &insert[t], nullptr);
        Exec(db, "BEGIN");
        for (const Row& row : operators)
            Insert(insert[0], row);
        for (std::size_t w = 0; w < hdr.size(); ++w) {
            if (w > 0 && w % kCommitEvery == 0)
                Exec(db, "COMMIT; BEGIN");
            Insert(insert[1], hdr[w]);
            Insert(insert[2], loc[w]);
            Insert(insert[3], off[w]);
        }
        Exec(db, "COMMIT");
        for (sqlite3_stmt* stmt : insert)
            sqlite3_finalize(stmt);
        for (const std::string& sql : setup.IndexSql())
            Exec(db, sql);
        sqlite3_close_v2(db);
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

BENCHMARK(BM_FairSqliteInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LoadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ReadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("well load, time / fair SQLite insert", "BM_LoadHalvikFile", "BM_FairSqliteInsert",
                        "goal: 1.3 or less");
    reporter.PrintRatio("reading the file alone, time / fair SQLite insert", "BM_ReadHalvikFile",
                        "BM_FairSqliteInsert", "part of the load");
    return 0;
}
