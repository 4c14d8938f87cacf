// The well load against GDAL's loader: the 100,000 wells of the loader
// benchmark, as our loader stores them, written once as CSV files (one per
// table, with .csvt column types taken from the stored values), then in
// turns in one run (a) our loader's whole run from the Halvik file and (b)
// ogr2ogr loading the CSV files into a new SQLite file, a transaction every
// 5,000 rows, with the same indexes made afterwards.  Both write through
// WAL with synchronous NORMAL.  Ours also parses fixed columns, looks up
// operators and keeps foreign keys; ogr2ogr reads ready-made columns.
// Goal: ours no slower than ogr2ogr.
#include "bench_ratio.h"
#include "well_load.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using wellbench::BenchSetup;
using wellbench::Row;
using wellbench::Value;
using wellbench::kTables;
using wellbench::kWells;

constexpr int kTableCount = 4;

// Column names of a table made from its CREATE TABLE text.
std::vector<std::string> ColumnNames(const std::string& createSql)
{
    std::vector<std::string> names;
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    // The parent tables' keys are not needed to read the columns.
    sqlite3_exec(db, "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, createSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info((SELECT name FROM sqlite_master LIMIT 1))", -1, &q,
                           nullptr);
        while (q && sqlite3_step(q) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return names;
}

// The OGR type of a column from the values it holds.
std::string ColumnType(const std::vector<Row>& rows, std::size_t column)
{
    bool real = false, text = false;
    for (const Row& row : rows) {
        const Value& v = row[column];
        real = real || std::holds_alternative<double>(v);
        text = text || std::holds_alternative<std::string>(v);
    }
    return text ? "String" : real ? "Real" : "Integer64";
}

void WriteField(std::ofstream& out, const Value& v)
{
    if (const auto* integer = std::get_if<long long>(&v)) {
        out << *integer;
    } else if (const auto* real = std::get_if<double>(&v)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.17g", *real);
        out << buffer;
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        if (s->find_first_of(",\"\r\n") == std::string::npos) {
            out << *s;
        } else {
            out << '"';
            for (char c : *s)
                out << (c == '"' ? "\"\"" : std::string(1, c));
            out << '"';
        }
    }
}

// One CSV and its .csvt per table, named by the table.
bool WriteCsvFiles(const BenchSetup& setup, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    for (int t = 0; t < kTableCount; ++t) {
        const std::vector<Row>& rows = setup.Rows(t);
        const std::vector<std::string> names = ColumnNames(setup.TableSql()[static_cast<std::size_t>(t)]);
        if (rows.empty() || names.size() != rows.front().size())
            return false;
        const std::string base = folder + "/" + kTables[t];
        std::ofstream types(base + ".csvt");
        std::ofstream csv(base + ".csv");
        for (std::size_t c = 0; c < names.size(); ++c) {
            types << (c ? "," : "") << '"' << ColumnType(rows, c) << '"';
            csv << (c ? "," : "") << names[c];
        }
        types << "\n";
        csv << "\n";
        for (const Row& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                if (c)
                    csv << ',';
                WriteField(csv, row[c]);
            }
            csv << "\n";
        }
        if (!csv || !types)
            return false;
    }
    return true;
}

// Runs a program with an argument list, its output thrown away.
bool RunProgram(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ogr2ogr from the CSV folder into a new SQLite file, then the indexes.
bool OgrLoad(const BenchSetup& setup, const std::string& csvFolder, const std::string& database)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(database + suffix);
    if (!RunProgram({"ogr2ogr", "-f", "SQLite", "-gt", "5000", "-lco", "LAUNDER=NO", "--config",
                     "OGR_SQLITE_JOURNAL", "WAL", "--config", "OGR_SQLITE_SYNCHRONOUS", "NORMAL", database,
                     csvFolder}))
        return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    for (const std::string& sql : setup.IndexSql())
        ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return ok;
}

// Rows per table of ogr2ogr's file equal those of the load, and every
// index made.
bool SameRows(const BenchSetup& setup, const std::string& database)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool same = true;
    for (int t = 0; t < kTableCount; ++t) {
        sqlite3_stmt* q = nullptr;
        const std::string sql = std::string("SELECT count(*) FROM \"") + kTables[t] + "\"";
        sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr);
        same = same && q && sqlite3_step(q) == SQLITE_ROW &&
               sqlite3_column_int64(q, 0) == static_cast<long long>(setup.Rows(t).size());
        sqlite3_finalize(q);
    }
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", -1, &q,
                       nullptr);
    same = same && q && sqlite3_step(q) == SQLITE_ROW &&
           sqlite3_column_int64(q, 0) == static_cast<long long>(setup.IndexSql().size());
    sqlite3_finalize(q);
    sqlite3_close_v2(db);
    return same;
}

void BM_LoadHalvikFile(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    for (auto _ : state) {
        wellbench::LoadWells(setup.File());
        state.PauseTiming();
        wellbench::DropLoadedTables(setup.Folder());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

void BM_Ogr2ogrCsv(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    const std::string csvFolder = setup.Folder() + "/csv";
    const std::string database = setup.Folder() + "/ogr.db";
    static const bool ready = WriteCsvFiles(setup, csvFolder) && OgrLoad(setup, csvFolder, database) &&
                              SameRows(setup, database);
    if (!ready) {
        state.SkipWithError("ogr2ogr did not load the same rows (is gdal-bin installed?)");
        return;
    }
    const benchratio::ChildCpu child(state);
    for (auto _ : state) {
        if (!OgrLoad(setup, csvFolder, database)) {
            state.SkipWithError("ogr2ogr failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

BENCHMARK(BM_Ogr2ogrCsv)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LoadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("well load, time / ogr2ogr CSV load into SQLite", "BM_LoadHalvikFile", "BM_Ogr2ogrCsv",
                        "goal: 1.0 or less");
    return 0;
}
