// Speed of the Oracle stand-in: a 100,000-row select through the OCI calls
// against the same query through the raw SQLite API (goal: at least 70 % of
// SQLite's rows per second), and the cost of translating a statement with
// and without the translation cache.
#include "kvoci.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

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
        kvora::Cursor c(*s);
        c.Parse("create table bench_rows (n number, v varchar2(20), x number(10,3))");
        c.Execute();
        c.Parse("insert into bench_rows values (:n, :v, :x)");
        for (int i = 0; i < kRows; ++i) {
            c.BindInteger(1, i);
            c.BindText(2, "row " + std::to_string(i));
            c.BindDouble(3, i / 8.0);
            c.Execute();
        }
        s->Commit(error);
    }
    ~BenchDatabase()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_home, ec);
    }

    std::string m_home;
    std::string m_folder;
};

// Raw SQLite: the same rows read as text, as the engine needs them.
void BM_RawSqliteSelect(benchmark::State& state)
{
    BenchDatabase& db = BenchDatabase::Get();
    sqlite3* handle = nullptr;
    sqlite3_open_v2((db.Folder() + "/tambrin.db").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT N, V, X FROM BENCH_ROWS", -1, &stmt, nullptr);
    std::vector<char> buffer(3 * 100 * 24);
    long rows = 0;
    for (auto _ : state) {
        sqlite3_reset(stmt);
        int k = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int col = 0; col < 3; ++col) {
                const unsigned char* text = sqlite3_column_text(stmt, col);
                const int n = sqlite3_column_bytes(stmt, col);
                std::memcpy(buffer.data() + (col * 100 + k) * 24, text, static_cast<std::size_t>(std::min(n, 23)));
            }
            k = (k + 1) % 100;
            ++rows;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(rows);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(handle);
}
BENCHMARK(BM_RawSqliteSelect)->Unit(benchmark::kMillisecond);

// The engine's select sequence: parse, describe, define, execute, fetch in
// arrays of 100.
void BM_OciSelect(benchmark::State& state)
{
    BenchDatabase::Get();
    Lda_Def lda;
    unsigned char hda[512] = {};
    Cda_Def cda;
    orlon(&lda, hda, "tambrin@BENCH", -1, "tambrin", -1, 0);
    oopen(&cda, &lda, nullptr, -1, -1, nullptr, -1);
    std::vector<unsigned char> buffers[3];
    short ind[3][100];
    unsigned short rlen[3][100], rcode[3][100];
    long rows = 0;
    for (auto _ : state) {
        oparse(&cda, kQuery, -1, 0, 2);
        for (int pos = 1;; ++pos) {
            int dbsize = 0;
            short dbtype = 0;
            if (odescr(&cda, pos, &dbsize, &dbtype, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                break;
            buffers[pos - 1].resize(static_cast<std::size_t>((dbsize + 1) * 100));
            odefin(&cda, pos, buffers[pos - 1].data(), dbsize + 1, 5, -1, ind[pos - 1], nullptr, -1, -1,
                   rlen[pos - 1], rcode[pos - 1]);
        }
        oexec(&cda);
        while (ofen(&cda, 100) == 0) {
        }
        rows += static_cast<long>(cda.rpc);
    }
    state.SetItemsProcessed(rows);
    if (static_cast<int>(cda.rpc) != kRows)
        state.SkipWithError("wrong row count");
    oclose(&cda);
    ologof(&lda);
}
BENCHMARK(BM_OciSelect)->Unit(benchmark::kMillisecond);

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

BENCHMARK_MAIN();
