// Speed of the Oracle stand-in on a PostgreSQL server, beside raw libpq on
// the same server in the same run:
// - the OCI select of 100,000 rows (parse, describe, define, execute, fetch
//   in arrays of 100) against the same query through PQexec with text
//   results, every value turned into the text the engine receives, in the
//   same buffers (goal: at least 0.9 times libpq's speed);
// - the well loader on a Halvik file against the same rows (read back from
//   a load) inserted through libpq prepared statements into copies of the
//   loaded tables, a commit every 5,000 wells (goal: within 1.5 times).
// The server is the one $TAMBRIN_PG_HOST and $TAMBRIN_PG_PORT name, with
// the administrator of $PGUSER/$PGPASSWORD (bench/pg/run.sh starts a
// throwaway one).  The ratios are printed at the end.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "kvoci.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_pg_p.h"
#include "vendorsamples.h"
#include "xforc.h"

#include "bench_ratio.h"
#include "oci_select.h"
#include "well_load.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ocibench::FetchBuffers;
using ocibench::NoBatch;
using ocibench::OciSelect;
using wellbench::LoadWells;
using wellbench::kTables;

constexpr int kRows = 100000;
constexpr int kWells = 20000;
constexpr int kCommitEvery = 5000;
const char* const kQuery = "select n, v, x from bench_rows";

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A libpq connection to the bench database as `user` (empty: libpq's
// defaults, the administrator).
PGconn* Connect(const std::string& database, const std::string& user = {}, const std::string& password = {})
{
    const std::string host = Env("TAMBRIN_PG_HOST"), port = Env("TAMBRIN_PG_PORT");
    std::vector<const char*> keys{"host", "port", "dbname"};
    std::vector<const char*> values{host.c_str(), port.c_str(), database.c_str()};
    if (!user.empty()) {
        keys.insert(keys.end(), {"user", "password"});
        values.insert(values.end(), {user.c_str(), password.c_str()});
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 0);
    if (PQstatus(c) != CONNECTION_OK)
        std::fprintf(stderr, "cannot connect: %s", PQerrorMessage(c));
    return c;
}

void Exec(PGconn* c, const std::string& sql)
{
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql.c_str(), PQerrorMessage(c));
    PQclear(r);
}

// The service BENCH in a new database of the server, with the user TAMBRIN,
// the select table, the sample file and the rows of one load; made once
// per run and dropped at the end.
class BenchSetup
{
public:
    static BenchSetup& Get()
    {
        static BenchSetup s;
        return s;
    }
    bool Ok() const { return m_ok; }
    const std::string& Database() const { return m_database; }
    const std::string& File() const { return m_file; }
    // Rows of kTables[t] as text (nullptr for NULL), in key order.
    const std::vector<std::vector<std::string>>& Rows(int t) const { return m_rows[t]; }
    const std::vector<std::vector<char>>& Nulls(int t) const { return m_nulls[t]; }
    // The loaded tables' foreign keys, for the copies.
    const std::vector<std::string>& ForeignKeys() const { return m_foreignKeys; }

private:
    BenchSetup()
    {
        char pattern[] = "/tmp/kvora-pg-bench-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_cwd = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        kvora::SetOracleHome(m_folder);
        m_database = "kvbench_" + std::to_string(getpid());
        std::string message;
        if (!kvora::CreateServerService("BENCH", Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_database,
                                        message) ||
            !kvora::CreateUser("BENCH", "TAMBRIN", "tambrin", message)) {
            std::fprintf(stderr, "bench service: %s\n", message.c_str());
            return;
        }
        kvora::Error error;
        auto s = kvora::Session::Logon("TAMBRIN", "tambrin", "BENCH", error);
        ocibench::FillBenchRows(*s, kRows);
        m_file = m_folder + "/wells.dat";
        vendorsamples::WriteLines(m_file, vendorsamples::HalvikFile(vendorsamples::SyntheticWells(kWells)), message);
        OraLogon("TAMBRIN", "tambrin", "BENCH");
        xudbmgr::logon.user = "TAMBRIN";
        LoadWells(m_file);
        ReadLoad();
        wellbench::DropWellTables();
        m_ok = m_rows[1].size() == static_cast<std::size_t>(kWells);
    }
    ~BenchSetup()
    {
        kvora::esql::DefaultContext().Rollback(true);
        std::string message;
        kvora::DropServerDatabase(Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_database, message);
        std::error_code ec;
        std::filesystem::current_path(m_cwd, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    void ReadLoad()
    {
        PGconn* c = Connect(m_database);
        for (int t = 0; t < 4; ++t) {
            PGresult* r = PQexec(c, (std::string("SELECT * FROM \"TAMBRIN\".\"") + kTables[t] + "\" ORDER BY 1").c_str());
            for (int i = 0; i < PQntuples(r); ++i) {
                std::vector<std::string> row;
                std::vector<char> nulls;
                for (int k = 0; k < PQnfields(r); ++k) {
                    row.emplace_back(PQgetvalue(r, i, k));
                    nulls.push_back(static_cast<char>(PQgetisnull(r, i, k)));
                }
                m_rows[t].push_back(std::move(row));
                m_nulls[t].push_back(std::move(nulls));
            }
            PQclear(r);
        }
        // The reference's tables: copies of the loaded ones with their keys
        // and indexes, in a schema of their own, and their foreign keys.
        Exec(c, "CREATE SCHEMA reference");
        for (const char* table : kTables) {
            Exec(c, std::string("CREATE TABLE reference.\"") + table + "_TEMPLATE\" (LIKE \"TAMBRIN\".\"" + table +
                        "\" INCLUDING ALL)");
            const std::string name = std::string("\"TAMBRIN\".\"") + table + "\"";
            const char* params[] = {name.c_str()};
            PGresult* r = PQexecParams(c,
                                       "SELECT quote_ident(conname), replace(pg_get_constraintdef(oid), '\"TAMBRIN\".',"
                                       " 'copies.') FROM pg_constraint WHERE conrelid = $1::regclass AND contype = 'f'",
                                       1, nullptr, params, nullptr, nullptr, 0);
            for (int i = 0; i < PQntuples(r); ++i)
                m_foreignKeys.push_back(std::string("ALTER TABLE copies.\"") + table + "\" ADD CONSTRAINT " +
                                        PQgetvalue(r, i, 0) + " " + PQgetvalue(r, i, 1));
            PQclear(r);
        }
        PQfinish(c);
    }

    std::vector<std::string> m_foreignKeys;
    bool m_ok = false;
    std::string m_folder, m_database, m_file;
    std::filesystem::path m_cwd;
    std::vector<std::vector<std::string>> m_rows[4];
    std::vector<std::vector<char>> m_nulls[4];
};

// ---- the select ----------------------------------------------------------------

// The reference: the same query through PQexec, text results, every value
// into its element as the engine receives it (numbers in Oracle's text).
class RawSelect
{
public:
    RawSelect() : m_conn(Connect(BenchSetup::Get().Database(), "TAMBRIN", "tambrin"))
    {
        m_buffers.Define(0, 22);
        m_buffers.Define(1, 20);
        m_buffers.Define(2, 22);
    }
    ~RawSelect() { PQfinish(m_conn); }
    RawSelect(const RawSelect&) = delete;
    RawSelect& operator=(const RawSelect&) = delete;

    template <class OnBatch>
    long Run(OnBatch onBatch)
    {
        PGresult* r = PQexec(m_conn, "SELECT \"N\", \"V\", \"X\" FROM \"TAMBRIN\".\"BENCH_ROWS\"");
        const int rows = PQntuples(r);
        int k = 0;
        std::string scratch;
        for (int i = 0; i < rows; ++i) {
            for (int c = 0; c < FetchBuffers::kColumns; ++c) {
                char* el = m_buffers.Element(c, k);
                if (PQgetisnull(r, i, c)) {
                    el[0] = 0;
                    m_buffers.ind[c][k] = -1;
                    m_buffers.rlen[c][k] = 0;
                    continue;
                }
                std::string_view text(PQgetvalue(r, i, c), static_cast<std::size_t>(PQgetlength(r, i, c)));
                if (c != 1)
                    text = kvora::pg::NumericText(text, scratch);
                const std::size_t n = std::min(text.size(), static_cast<std::size_t>(m_buffers.size[c] - 1));
                std::memcpy(el, text.data(), n);
                el[n] = 0;
                m_buffers.ind[c][k] = 0;
                m_buffers.rlen[c][k] = static_cast<unsigned short>(n);
            }
            if (++k == FetchBuffers::kBatch) {
                onBatch(m_buffers, k);
                k = 0;
            }
        }
        if (k)
            onBatch(m_buffers, k);
        PQclear(r);
        return rows;
    }

private:
    PGconn* m_conn;
    FetchBuffers m_buffers;
};

void BM_RawLibpqSelect(benchmark::State& state)
{
    RawSelect raw;
    long rows = 0;
    for (auto _ : state)
        rows += raw.Run(NoBatch);
    state.SetItemsProcessed(rows);
}
BENCHMARK(BM_RawLibpqSelect)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OciSelect(benchmark::State& state)
{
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

// ---- the well load ---------------------------------------------------------------

void BM_LoadHalvikFile(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    for (auto _ : state) {
        LoadWells(setup.File());
        state.PauseTiming();
        wellbench::DropWellTables();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWells);
}

// The reference: the loaded rows inserted well by well (header, location,
// offshore) through prepared statements as TAMBRIN into fresh copies of
// the loaded tables (columns, keys, indexes and foreign keys), a commit
// every 5,000 wells.
void BM_PreparedLibpqInsert(benchmark::State& state)
{
    BenchSetup& setup = BenchSetup::Get();
    PGconn* admin = Connect(setup.Database());
    for (auto _ : state) {
        state.PauseTiming();
        Exec(admin, "DROP SCHEMA IF EXISTS copies CASCADE; CREATE SCHEMA copies AUTHORIZATION \"TAMBRIN\"");
        for (const char* table : kTables)
            Exec(admin, std::string("CREATE TABLE copies.\"") + table + "\" (LIKE reference.\"" + table +
                            "_TEMPLATE\" INCLUDING ALL); ALTER TABLE copies.\"" + table + "\" OWNER TO \"TAMBRIN\"");
        for (const std::string& key : setup.ForeignKeys())
            Exec(admin, key);
        PGconn* c = Connect(setup.Database(), "TAMBRIN", "tambrin");
        state.ResumeTiming();
        for (int t = 0; t < 4; ++t) {
            std::string marks;
            for (std::size_t k = 0; k < setup.Rows(t).front().size(); ++k)
                marks += (k ? ", $" : "$") + std::to_string(k + 1);
            PQclear(PQprepare(c, kTables[t], (std::string("INSERT INTO copies.\"") + kTables[t] + "\" VALUES (" +
                                              marks + ")").c_str(),
                              0, nullptr));
        }
        auto insert = [&](int t, std::size_t i) {
            const std::vector<std::string>& row = setup.Rows(t)[i];
            const std::vector<char>& nulls = setup.Nulls(t)[i];
            const char* values[64];
            for (std::size_t k = 0; k < row.size(); ++k)
                values[k] = nulls[k] ? nullptr : row[k].c_str();
            PGresult* r = PQexecPrepared(c, kTables[t], static_cast<int>(row.size()), values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                std::fprintf(stderr, "reference insert: %s", PQerrorMessage(c));
            PQclear(r);
        };
        Exec(c, "BEGIN");
        for (std::size_t i = 0; i < setup.Rows(0).size(); ++i)
            insert(0, i);
        for (std::size_t w = 0; w < setup.Rows(1).size(); ++w) {
            if (w > 0 && w % kCommitEvery == 0)
                Exec(c, "COMMIT; BEGIN");
            insert(1, w);
            insert(2, w);
            insert(3, w);
        }
        Exec(c, "COMMIT");
        PQfinish(c);
    }
    PQfinish(admin);
    state.SetItemsProcessed(state.iterations() * kWells);
}

BENCHMARK(BM_PreparedLibpqInsert)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LoadHalvikFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    if (Env("TAMBRIN_PG_HOST").empty()) {
        std::fprintf(stderr, "bench_pg: no server; $TAMBRIN_PG_HOST names none (bench/pg/run.sh starts one)\n");
        return 1;
    }
    if (!BenchSetup::Get().Ok())
        return 1;
    {
        RawSelect raw;
        OciSelect oci(kQuery);
        if (!ocibench::SameOutput(raw, oci, kRows))
            return 1;
    }
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("select through OCI on the server, speed / raw libpq", "BM_RawLibpqSelect", "BM_OciSelect",
                        "goal: 0.9 or more");
    reporter.PrintRatio("well load on the server, time / libpq prepared insert", "BM_LoadHalvikFile",
                        "BM_PreparedLibpqInsert", "goal: 1.5 or less");
    return 0;
}
