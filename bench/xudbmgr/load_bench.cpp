// Speed of the well loader: a 100,000-well Halvik file loaded through the
// loader's dialogue and record loop, beside a bare SQLite bulk insert of the
// same rows (header, location and offshore) in the same run.  Goal: the
// load within 2 times the bare insert.  The reader alone shows how much of
// the load is reading the file rather than writing the database.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "vendorsamples.h"
#include "xforc.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWells = 100000;

// A service with the user TAMBRIN and the sample file, made once per run.
class BenchSetup
{
public:
    static BenchSetup& Get()
    {
        static BenchSetup s;
        return s;
    }
    const std::string& Folder() const { return m_folder; }
    const std::string& File() const { return m_file; }
    const std::vector<vendorsamples::Well>& Wells() const { return m_wells; }

private:
    BenchSetup()
    {
        char pattern[] = "/tmp/xudbmgr-bench-XXXXXX";
        m_folder = mkdtemp(pattern);
        kvora::SetOracleHome(m_folder);
        std::string message;
        kvora::CreateService("BENCH", "bench", message);
        kvora::CreateUser("BENCH", "TAMBRIN", "tambrin", message);
        m_wells = vendorsamples::SyntheticWells(kWells);
        m_file = m_folder + "/wells.dat";
        std::string error;
        vendorsamples::WriteLines(m_file, vendorsamples::HalvikFile(m_wells), error);
        OraLogon("TAMBRIN", "tambrin", "BENCH");
        xudbmgr::logon.user = "TAMBRIN";
    }
    std::string m_folder, m_file;
    std::vector<vendorsamples::Well> m_wells;
};

// The well loader run through its dialogue: Halvik format into dataset
// BENCH, tables dropped and created afresh each time.
void LoadWells(const std::string& file, bool first)
{
    std::string script = "1\nBENCH\n";
    script += first ? "\n\n\n\n\n" : "y\n\n\n";   // create (and grant, access mode, tablespaces) or drop
    script += file + "\n\n\nn\n";
    std::FILE* in = fmemopen(script.data(), script.size(), "r");
    std::FILE* out = std::fopen(std::getenv("XU_BENCH_LOG") ? std::getenv("XU_BENCH_LOG") : "/dev/null", "w");
    xucommon::SetConsoleStreams(in, out);
    try {
        load_wells();
    } catch (const xforc::StopRequest&) {
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::fclose(in);
    std::fclose(out);
}

void BM_LoadHalvikFile(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    bool first = true;
    for (auto _ : state) {
        LoadWells(setup.File(), first);
        first = false;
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

void Exec(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The same rows inserted with the raw SQLite API: one transaction, one
// prepared statement per table.
void BM_BareSqliteInsert(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    const std::string path = setup.Folder() + "/bare.db";
    for (auto _ : state) {
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        Exec(db, "create table hdr (refnum integer primary key, well_id text unique, well_type text, well_number "
                 "text, operator_code integer, mdepth integer, tvd integer, depth_unit text, dizi_date text, "
                 "entry_date text, revision_date text, location_ref text, source text, wellname text, field_name "
                 "text)");
        Exec(db, "create table loc (refnum integer, priority integer, surf_lat real, surf_long real, bott_lat real, "
                 "bott_long real, location_type text, unique (refnum, priority))");
        Exec(db, "create table off (refnum integer unique, surf_area text, surf_block integer, surf_ns_offset "
                 "integer, surf_ns_text text, surf_ew_offset integer, surf_ew_text text, bott_area text, bott_block "
                 "integer, bott_ns_offset integer, bott_ns_text text, bott_ew_offset integer, bott_ew_text text, "
                 "lease_number text, depth_unit text, drilling_elevation integer, elevation_unit text)");
        Exec(db, "begin");
        sqlite3_stmt *h = nullptr, *l = nullptr, *o = nullptr;
        sqlite3_prepare_v2(db, "insert into hdr values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &h, nullptr);
        sqlite3_prepare_v2(db, "insert into loc values (?,?,?,?,?,?,?)", -1, &l, nullptr);
        sqlite3_prepare_v2(db, "insert into off values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &o, nullptr);
        int refnum = 0;
        for (const vendorsamples::Well& w : setup.Wells()) {
            ++refnum;
            sqlite3_bind_int(h, 1, refnum);
            sqlite3_bind_text(h, 2, w.api.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 3, w.status.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 4, w.wellNumber.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(h, 5, 1 + refnum % 12);
            sqlite3_bind_int(h, 6, w.mdepth);
            sqlite3_bind_int(h, 7, w.tvd);
            sqlite3_bind_text(h, 8, "F", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 9, "1990-01-01 00:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 10, "2024-01-01 00:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 11, "2024-01-01 00:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 12, "FW", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 13, "HLV", -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 14, w.leaseName.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(h, 15, w.fieldName.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(h);
            sqlite3_reset(h);
            sqlite3_bind_int(l, 1, refnum);
            sqlite3_bind_int(l, 2, 1);
            sqlite3_bind_double(l, 3, w.surfLat);
            sqlite3_bind_double(l, 4, w.surfLon);
            sqlite3_bind_double(l, 5, w.bottLat);
            sqlite3_bind_double(l, 6, w.bottLon);
            sqlite3_bind_text(l, 7, "OFF", -1, SQLITE_STATIC);
            sqlite3_step(l);
            sqlite3_reset(l);
            sqlite3_bind_int(o, 1, refnum);
            sqlite3_bind_text(o, 2, w.api.substr(0, 5).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(o, 3, w.block);
            sqlite3_bind_int(o, 4, w.surf.ns);
            sqlite3_bind_text(o, 5, w.surf.nsRef.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(o, 6, w.surf.ew);
            sqlite3_bind_text(o, 7, w.surf.ewRef.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(o, 8, w.api.substr(0, 5).c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(o, 9, w.block);
            sqlite3_bind_int(o, 10, w.bott.ns);
            sqlite3_bind_text(o, 11, w.bott.nsRef.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(o, 12, w.bott.ew);
            sqlite3_bind_text(o, 13, w.bott.ewRef.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(o, 14, w.leaseName.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(o, 15, "F", -1, SQLITE_STATIC);
            sqlite3_bind_int(o, 16, w.elevation);
            sqlite3_bind_text(o, 17, "F", -1, SQLITE_STATIC);
            sqlite3_step(o);
            sqlite3_reset(o);
        }
        Exec(db, "commit");
        sqlite3_finalize(h);
        sqlite3_finalize(l);
        sqlite3_finalize(o);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
