// The well load of the loader benchmarks: the loader run through its
// dialogue on a Halvik file, and the tables a load makes.
#pragma once

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "ora_admin.h"
#include "ora_home.h"
#include "vendorsamples.h"
#include "xforc.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace wellbench {

// The tables of the reference, parents first.
inline const char* const kTables[] = {"BENCH_OPERATORS", "BENCH_WELL_HDR", "BENCH_WELL_LOC", "BENCH_WELL_OFFSHORE"};

// The tables a load makes, children first.
inline const char* const kDropOrder[] = {"BENCH_WELL_COMM",     "BENCH_WELL_ONSHORE", "BENCH_WELL_ONSTEXAS",
                                  "BENCH_WELL_OFFSHORE", "BENCH_WELL_LOC",     "BENCH_WELL_HDR",
                                  "BENCH_OPERATORS"};

// The well loader run through its dialogue: Halvik format into dataset
// BENCH, the tables created afresh.
inline void LoadWells(const std::string& file)
{
    std::string script = "1\nBENCH\n\n\n\n\n\n"; // create (and grant, access mode, tablespaces)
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

// Drops what a load made (ORA-00942 for a table that is missing: fine).
inline void DropWellTables()
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    for (const char* table : kDropOrder)
        ctx.ExecuteImmediate(std::string("drop table TAMBRIN.") + table);
}

constexpr int kWells = 100000;

// One column value as SQLite holds it.
using Value = std::variant<std::monostate, long long, double, std::string>;
using Row = std::vector<Value>;

// Drops what a load made and gives the space back, so that every load
// starts alike, in a database file that holds no free pages.
inline void DropLoadedTables(const std::string& folder)
{
    DropWellTables();
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + "/bench/tambrin.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "VACUUM of the loaded database: %s\n", sqlite3_errmsg(db));
    sqlite3_close_v2(db);
}

// A service with the user TAMBRIN, the sample file, and the rows and
// table definitions of one load for the reference; made once per run in a
// folder that is also the working folder (the loader writes its logs
// there) and removed at the end.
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
    const std::vector<std::string>& TableSql() const { return m_tableSql; }
    const std::vector<std::string>& IndexSql() const { return m_indexSql; }
    const std::vector<std::string>& InsertSql() const { return m_insertSql; }
    // Rows of kTables[t], in refnum (operators: code) order.
    const std::vector<Row>& Rows(int t) const { return m_rows[t]; }

private:
    BenchSetup()
    {
        char pattern[] = "/tmp/xudbmgr-bench-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_cwd = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        kvora::SetOracleHome(m_folder);
        std::string message;
        kvora::CreateService("BENCH", "bench", message);
        kvora::CreateUser("BENCH", "TAMBRIN", "tambrin", message);
        m_file = m_folder + "/wells.dat";
        std::string error;
        vendorsamples::WriteLines(m_file, vendorsamples::HalvikFile(vendorsamples::SyntheticWells(kWells)), error);
        OraLogon("TAMBRIN", "tambrin", "BENCH");
        xudbmgr::logon.user = "TAMBRIN";
        LoadWells(m_file);
        ReadLoad();
        DropLoadedTables(m_folder);
    }
    ~BenchSetup()
    {
        kvora::esql::DefaultContext().Rollback(true);
        std::error_code ec;
        std::filesystem::current_path(m_cwd, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    // The loaded rows and the SQLite texts of the tables and indexes.
    void ReadLoad()
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2((m_folder + "/bench/tambrin.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (int t = 0; t < 4; ++t) {
            const std::string name = kTables[t];
            Query(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'",
                  [&](sqlite3_stmt* q) { m_tableSql.emplace_back(Text(q, 0)); });
            Query(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = '" +
                          name + "' ORDER BY name",
                  [&](sqlite3_stmt* q) { m_indexSql.emplace_back(Text(q, 0)); });
            std::string marks;
            Query(db, "SELECT * FROM \"" + name + "\" ORDER BY 1", [&](sqlite3_stmt* q) {
                Row row;
                for (int c = 0; c < sqlite3_column_count(q); ++c) {
                    switch (sqlite3_column_type(q, c)) {
                    case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_column_int64(q, c))); break;
                    case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(q, c)); break;
                    case SQLITE_NULL: row.emplace_back(); break;
                    default: row.emplace_back(Text(q, c)); break;
                    }
                }
                marks.assign(row.size() * 2 - 1, ',');
                m_rows[t].push_back(std::move(row));
            });
            for (std::size_t i = 0; i < marks.size(); i += 2)
                marks[i] = '?';
            m_insertSql.push_back("INSERT INTO \"" + name + "\" VALUES (" + marks + ")");
        }
        sqlite3_close_v2(db);
    }

    template <class OnRow>
    static void Query(sqlite3* db, const std::string& sql, OnRow onRow)
    {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr);
        while (q && sqlite3_step(q) == SQLITE_ROW)
            onRow(q);
        sqlite3_finalize(q);
    }

    static std::string Text(sqlite3_stmt* q, int column)
    {
        const unsigned char* p = sqlite3_column_text(q, column);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(q, column)))
                 : std::string();
    }

    std::string m_folder, m_file;
    std::filesystem::path m_cwd;
    std::vector<std::string> m_tableSql, m_indexSql, m_insertSql;
    std::vector<Row> m_rows[4];
};

} // namespace wellbench
