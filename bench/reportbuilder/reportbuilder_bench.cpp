// The report builders' base on a demo database of 5,000 wells, beside
// bare SQLite on the same database file:
// - 20,000 ids of a report written to the temporary id table (the old rows
//   of the session and report id deleted, one transaction), beside a bare
//   transaction that deletes and inserts the same rows with one prepared
//   statement.  Goal: within three times the bare one.
// - a formatted report of 5,000 wells: the ids stored, the request built
//   with the temporary table's sub-select as its clause and sent to a
//   loopback stand-in of the report server, and the server's select of the
//   well headers with that clause through the Oracle stand-in (every cell
//   read), beside the same inserts and select through SQLite itself.
//   Goal: within three times the bare SQL.
#include "KvDbAbsDataMgr.h"
#include "KvGenericReportBuilder.h"
#include "KvReportRequests.h"
#include "KvLog.h"
#include "bench_ratio.h"
#include "demo_bench.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    std::fprintf(stderr, "message: %s\n", text);
    std::abort();
}

namespace {

constexpr int kIds = 20000;
constexpr int kReportWells = 5000;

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
        : demo("kvbenchrpt", kReportWells, 600)
    {
        if (!demo.Built())
            Fail(demo.Error());
        CKvLog::SetLogLevel(0); // the log is not what is measured
        schemaFile = demo.SchemaFile();
        for (int i = 0; i < kIds; ++i)
            ids.push_back(std::to_string(100000 + i));
        CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
        db.Connect();
        const int rows = db.Select("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR");
        for (int r = 0; r < rows; ++r)
            wells.push_back(db.GetItem(r, 0));
        db.Disconnect();
        if (wells.size() != kReportWells)
            Fail("the demo database has " + std::to_string(wells.size()) + " wells");
    }
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "benchmark database: %s\n", message.c_str());
        std::abort();
    }

    benchdemo::Demo demo;
    std::string schemaFile;
    std::vector<std::string> ids;
    std::vector<std::string> wells;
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

// The report server's stand-in: answers every request on the loopback
// interface with a short page.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(m_socket, 16) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            BenchDatabase::Fail("no loopback server");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        m_thread.join();
    }
    std::string Host() const { return "127.0.0.1:" + std::to_string(m_port); }

    // GET of the address (blanks escaped as a browser does); false unless
    // the answer came.
    bool Get(const std::string& url) const
    {
        std::string target = url.substr(url.find('/', std::strlen("http://")));
        std::string escaped;
        for (char c : target)
            escaped += c == ' ' ? std::string("%20") : std::string(1, c);
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(m_port);
        if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(s);
            return false;
        }
        const std::string request = "GET " + escaped + " HTTP/1.0\r\nHost: " + Host() + "\r\n\r\n";
        ::send(s, request.data(), request.size(), 0);
        char buffer[256];
        const ssize_t got = ::recv(s, buffer, sizeof buffer, 0);
        ::close(s);
        return got > 0 && std::strncmp(buffer, "HTTP/1.0 200", 12) == 0;
    }

private:
    void Serve()
    {
        while (true) {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
            const char answer[] = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 14\r\n\r\n<p>report</p>\n";
            ::send(client, answer, sizeof answer - 1, 0);
            ::close(client);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::thread m_thread;
};

LoopbackServer& Server()
{
    static LoopbackServer server;
    return server;
}

const char* const kWellSelect = "select * from TAMBRIN.GULF_MEXICO_WELL_HDR WELLHDR where ";

void BM_FormattedReport5000(benchmark::State& state)
{
    BenchDatabase& d = Database();
    LoopbackServer& server = Server();
    CKvGenericReportBuilder::S_SetServerName(server.Host());
    kvrpt::Recorder recorder; // the address handed on, not opened
    kvrpt::SetRecorder(&recorder);
    BenchBuilder builder;
    std::vector<std::string> wells = d.wells;
    size_t rows = 0;
    // the server's own connection, kept as a server keeps its pool
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    db.Connect();
    for (auto _ : state) {
        std::string clause;
        if (builder.BuildMultiIDQry(wells, clause, "WE") || builder.TempTableFailed())
            BenchDatabase::Fail("the wells were not stored");
        const std::string where = "WELLHDR.WELL_ID in" + CKvGenericReportBuilder::S_TempTableSubSelect("WE");
        const std::string url = builder.V_RunOracleReport(
            "well_sum", "p_dataset=TAMBRIN.GULF_MEXICO p_clause=\"" + where + "\"", "WE", true, "", false, false, false);
        if (url.empty() || !server.Get(url))
            BenchDatabase::Fail("the request was not sent");
        // what the server runs with the clause
        const int n = db.Select(kWellSelect + url.substr(url.find("p_clause=") + 9));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < db.NumberOfCols(); ++c)
                benchmark::DoNotOptimize(db.GetItem(r, c));
        rows = static_cast<size_t>(n);
        db.FreeData();
        recorder.Clear();
    }
    db.Disconnect();
    kvrpt::SetRecorder(nullptr);
    if (rows != wells.size())
        BenchDatabase::Fail("the report selected " + std::to_string(rows) + " wells");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FormattedReport5000)->Unit(benchmark::kMillisecond);

// The same inserts and select through SQLite itself.
void BM_FormattedReportBareSql(benchmark::State& state)
{
    BenchDatabase& d = Database();
    sqlite3* db = nullptr;
    if (sqlite3_open(d.schemaFile.c_str(), &db) != SQLITE_OK)
        BenchDatabase::Fail("cannot open " + d.schemaFile);
    const std::string machine = "BENCH-bare:2";
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(db, "delete from TAM2000_RPT_REFNUMS where machine_id = ? and report_id = 'WE'", -1, &del,
                           nullptr);
        sqlite3_bind_text(del, 1, machine.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(del);
        sqlite3_finalize(del);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "insert into TAM2000_RPT_REFNUMS (machine_id, report_id, refnum) values (?, 'WE', ?)",
                           -1, &insert, nullptr);
        for (const std::string& id : d.wells) {
            sqlite3_bind_text(insert, 1, machine.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            BenchDatabase::Fail(sqlite3_errmsg(db));
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db,
                               "select * from GULF_MEXICO_WELL_HDR WELLHDR where WELLHDR.WELL_ID in (select refnum "
                               "from TAM2000_RPT_REFNUMS where machine_id = ? and report_id = 'WE')",
                               -1, &select, nullptr) != SQLITE_OK)
            BenchDatabase::Fail(sqlite3_errmsg(db));
        sqlite3_bind_text(select, 1, machine.c_str(), -1, SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(select); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(select, c));
            ++rows;
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    if (rows != d.wells.size())
        BenchDatabase::Fail("the bare select gave " + std::to_string(rows) + " wells");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FormattedReportBareSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("20,000 ids into the id table / a bare SQLite insert", "BM_TempTableWrite",
                        "BM_BareSqliteInsert", "goal at most 3");
    reporter.PrintRatio("a 5,000-well formatted report / its bare SQL", "BM_FormattedReport5000",
                        "BM_FormattedReportBareSql", "goal at most 3");
    benchmark::Shutdown();
    return 0;
}
