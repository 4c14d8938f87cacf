// Speed of the Oracle stand-in: a 100,000-row select through the OCI calls
// against the same query through the raw SQLite API, opened and converted
// as the stand-in must (goal: at least 90 % of SQLite's rows per second;
// the ratio is printed at the end), and the cost of translating a
// statement with and without the translation cache.
#include "kvoci.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"
#include "ora_values.h"

#include "bench_ratio.h"
#include "oci_select.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using ocibench::FetchBuffers;
using ocibench::NoBatch;
using ocibench::OciSelect;

constexpr int kRows = 100000;
const char* const kQuery = "select n, v, x from bench_rows";

// A service with one table of kRows rows, made once per run.
class BenchDatabase
{
public:
    static BenchDatabase& Get()
    {
        static BenchDatabase db;
        return db;
    }
    const std::string& Folder() const { return m_folder; }

private:
    BenchDatabase()
    {
        char pattern[] = "/tmp/kvora-bench-XXXXXX";
        m_home = mkdtemp(pattern);
        kvora::SetOracleHome(m_home);
        std::string message;
        kvora::CreateService("BENCH", "bench", message);
        kvora::CreateUser("BENCH", "TAMBRIN", "tambrin", message);
        m_folder = m_home + "/bench";
        kvora::Error error;
        auto s = kvora::Session::Logon("TAMBRIN", "tambrin", "BENCH", error);
        ocibench::FillBenchRows(*s, kRows);
    }
    ~BenchDatabase()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_home, ec);
    }

    std::string m_home;
    std::string m_folder;
};

// One value of the current row into its element, as the engine receives it;
// numbers by the stand-in's own number text, the fastest there is here.
void StoreRaw(sqlite3_stmt* stmt, int column, FetchBuffers& b, int row)
{
    char* el = b.Element(column, row);
    const std::size_t room = static_cast<std::size_t>(b.size[column] - 1);
    std::size_t n = 0;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        el[0] = 0;
        b.ind[column][row] = -1;
        b.rlen[column][row] = 0;
        return;
    case SQLITE_INTEGER:
        n = kvora::OracleNumberText(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)), el);
        break;
    case SQLITE_FLOAT:
        n = kvora::OracleNumberText(sqlite3_column_double(stmt, column), el);
        break;
    default: {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        n = std::min(room, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
        std::memcpy(el, text, n);
        break;
    }
    }
    el[n] = 0;
    b.ind[column][row] = 0;
    b.rlen[column][row] = static_cast<unsigned short>(n);
}

// The fair reference: the same query on the same rows through the raw
// SQLite API, opened without mutexes as the stand-in opens it, every value
// turned to the text the engine receives, in the same buffers.
class RawSelect
{
public:
    RawSelect()
    {
        const std::string path = BenchDatabase::Get().Folder() + "/tambrin.db";
        sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_prepare_v2(m_db, "SELECT N, V, X FROM BENCH_ROWS", -1, &m_stmt, nullptr);
        m_buffers.Define(0, 22);
        m_buffers.Define(1, 20);
        m_buffers.Define(2, 22);
    }
    ~RawSelect()
    {
        sqlite3_finalize(m_stmt);
        sqlite3_close_v2(m_db);
    }
    RawSelect(const RawSelect&) = delete;
    RawSelect& operator=(const RawSelect&) = delete;

    // All rows, batch by batch; the rows read.
    template <class OnBatch>
    long Run(OnBatch onBatch)
    {
        sqlite3_reset(m_stmt);
        long rows = 0;
        int k = 0;
        while (sqlite3_step(m_stmt) == SQLITE_ROW) {
            for (int c = 0; c < FetchBuffers::kColumns; ++c)
                StoreRaw(m_stmt, c, m_buffers, k);
            ++rows;
            if (++k == FetchBuffers::kBatch) {
                onBatch(m_buffers, k);
                k = 0;
            }
        }
        if (k)
            onBatch(m_buffers, k);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    FetchBuffers m_buffers;
};

void BM_RawSqliteSelect(benchmark::State& state)
{
    RawSelect raw;
    long rows = 0;
    for (auto _ : state)
        rows += raw.Run(NoBatch);
    state.SetItemsProcessed(rows);
}
BENCHMARK(BM_RawSqliteSelect)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OciSelect(benchmark::State& state)
{
    BenchDatabase::Get();
    OciSelect oci(kQuery);
    long rows = 0;
    long last = 0;
    for (auto _ : state)
        rows += last = oci.Run(NoBatch);
    state.SetItemsProcessed(rows);
    if (last != kRows)
        state.SkipWithError("wrong row count");
}
BENCHMARK(BM_OciSelect)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Translating a report statement with an outer join, conversions and
// ordering; the cached run finds the text again.
const char* const kReportStatement =
    "SELECT nvl(h.lenum,' '), nvl(c.areaname,' '), nvl(to_char(h.edate,'mm/dd/yyyy'),' '), h.lbnum||h.lbext"
    " FROM gulf_mexico_leh h, gulf_mexico_connam2 c WHERE h.areacode = c.stcode(+) AND rownum != 0"
    " AND h.refnum IN (SELECT refnum FROM tam2000_rpt_refnums WHERE machine_id = 'PC1') ORDER BY h.lenum";

void TranslateBench(benchmark::State& state, bool cached)
{
    BenchDatabase::Get();
    kvora::Error error;
    auto s = kvora::Session::Logon("TAMBRIN", "tambrin", "BENCH", error);
    kvora::Cursor c(*s);
    for (const char* ddl : {"create table gulf_mexico_leh (refnum number, lenum varchar2(10), areacode varchar2(6),"
                            " lbnum number(4), lbext varchar2(3), edate date)",
                            "create table gulf_mexico_connam2 (stcode varchar2(6), areaname varchar2(33))",
                            "create table tam2000_rpt_refnums (machine_id varchar2(40), report_id varchar2(4),"
                            " refnum varchar2(60))"}) {
        try {
            c.Parse(ddl);
            c.Execute();
        } catch (const kvora::OraException&) {
        }
    }
    s->translator().SetCacheEnabled(cached);
    for (auto _ : state)
        benchmark::DoNotOptimize(s->translator().Translate(kReportStatement));
    state.SetItemsProcessed(state.iterations());
}

void BM_TranslateCached(benchmark::State& state)
{
    TranslateBench(state, true);
}
BENCHMARK(BM_TranslateCached);

void BM_TranslateUncached(benchmark::State& state)
{
    TranslateBench(state, false);
}
BENCHMARK(BM_TranslateUncached);

} // namespace

int main(int argc, char** argv)
{
    BenchDatabase::Get();
    {
        RawSelect raw;
        OciSelect oci(kQuery);
        if (!ocibench::SameOutput(raw, oci, kRows))
            return 1;
    }
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("select through OCI, speed / raw SQLite", "BM_RawSqliteSelect", "BM_OciSelect",
                        "goal: 0.9 or more");
    return 0;
}
