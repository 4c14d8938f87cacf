// The report grid on the well list of a demo database of 100,000 wells, beside the bare statement
// of the well report (its main query through the data manager, every cell
// read): the rows sorted by the report's keys with the first page's texts
// made, a three-key re-sort, and the id table's rows of every well written
// in one transaction beside the same rows written to and removed from a
// bare SQLite database file.
// Goals: the first sorted page and the re-sort each at most 0.25 times the
// bare statement; the id rows at most 3 times the bare insert.  The window
// of the well list is opened once offscreen: its heap beyond the records
// (at most 0.25 times theirs), and its Save As text and workbook of all
// rows (each at most 2 times the bare statement).
// The demo database's headers come before Qt's (its keyword macros).
#include "report_bench.h"

#include "KvRepCells.h"
#include "KvRepData.h"
#include "KvRepFrame.h"
#include "KvRepView.h"
#include "KvRepWindows.h"
#include "scrview.h"
#include "KvRepSort.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepDbFactory.h"
#include "bench_ratio.h"
#include "sql_capture.h"

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kDataset = "TAMBRIN.GULF_MEXICO";
constexpr int kPageRows = 50;
constexpr int kWells = 100000;

// The demo database, and a work folder for the log that captures the
// well report's statements (removed at exit).
void Database()
{
    benchreport::Database("kvbenchgrid", kWells);
    struct WorkFolder
    {
        std::filesystem::path path;
        ~WorkFolder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const WorkFolder work = [] {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("kvbenchgrid_work_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const char* key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetValue(key, "HOME_DIR", TAMBRIN_HOME_DIR);
        kvreg::SetValue(key, "WORK_DIR", folder.string());
        CKvUtRegistry::S_SetHomePath(key);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath(key);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        return WorkFolder{folder};
    }();
}

// Bytes the heap holds (small blocks and mapped ones, every arena).
double HeapBytes()
{
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// The well list of every well, fetched once for the process.
struct WellList
{
    std::unique_ptr<CKvDbAbsDataMgr> db;
    std::unique_ptr<CKvRepDb> report;
    std::vector<void*> records;
    std::string statement; // the report's main query
    double recordBytes = 0; // heap the fetched records hold
};

WellList& Wells()
{
    static WellList list = [] {
        Database();
        WellList w;
        w.db = std::make_unique<CKvDbAbsDataMgr>();
        w.db->Connect();
        KvReportInfo request;
        request.strKey = "well";
        request.strDatasets = kDataset;
        request.strClause = "1=1";
        w.report.reset(CKvRepDbFactory::CreateDb(request, w.db.get()));
        void** records = nullptr;
        int count = 0;
        double before = 0;
        const std::vector<std::string> statements = sqlcapture::Capture("kvbenchgrid_sql", [&] {
            before = HeapBytes();
            records = w.report->OraGetData();
            count = w.report->GetNumItems();
            w.recordBytes = HeapBytes() - before;
        });
        w.records.assign(records, records + count);
        for (const std::string& sql : statements) {
            if (sqlcapture::IsQuery(sql) && sql.size() > w.statement.size())
                w.statement = sql;
        }
        return w;
    }();
    return list;
}

kvrepsort::Key KeyOf(const KvDataFmt& f, int column, bool descending)
{
    return {f.colOffset[column], f.colLength[column], f.colType[column], descending};
}

void BM_BareWellStatement(benchmark::State& state)
{
    WellList& w = Wells();
    if (w.statement.empty()) {
        state.SkipWithError("the well report's statement was not captured");
        return;
    }
    // the same rows as the report's records
    const int rows = w.db->Select(w.statement);
    w.db->FreeData();
    if (w.records.empty() || rows != static_cast<int>(w.records.size())) {
        state.SkipWithError("the bare statement does not read the report's rows");
        return;
    }
    for (auto _ : state)
        sqlcapture::RunThroughStandIn(*w.db, {w.statement}, [&](const std::string& m) { state.SkipWithError(m.c_str()); });
    state.counters["wells"] = static_cast<double>(w.records.size());
}
BENCHMARK(BM_BareWellStatement)->Unit(benchmark::kMillisecond);

// The grid's fill: the row order by the report's sort keys, then the cell
// texts of the first page's shown columns.
void BM_FirstSortedPage(benchmark::State& state)
{
    WellList& w = Wells();
    const KvDataFmt& f = *w.report->GetDataFormat();
    std::vector<kvrepsort::Key> keys;
    for (int k = 0; k < 3 && f.sortCols[k] >= 0; ++k)
        keys.push_back(KeyOf(f, f.sortCols[k], !f.sortAscending[k]));
    std::vector<int> shown;
    for (int p = 0; p < KvDataFmt::kMaxColumns && f.visibleCols[p] >= 0; ++p)
        shown.push_back(f.visibleCols[p]);
    for (auto _ : state) {
        std::vector<int> order(w.records.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        kvrepsort::SortRows(order, w.records, keys);
        std::size_t bytes = 0;
        for (int r = 0; r < kPageRows && r < static_cast<int>(order.size()); ++r) {
            const char* record = static_cast<const char*>(w.records[static_cast<std::size_t>(order[r])]);
            for (int c : shown)
                bytes += kvrepcell::DisplayText(kvrepcell::MakeCell(record + f.colOffset[c], f.colType[c], f.colLength[c]), 0).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FirstSortedPage)->Unit(benchmark::kMillisecond);

// Area, then operator name descending, then well id.
void BM_ThreeKeyResort(benchmark::State& state)
{
    WellList& w = Wells();
    const KvDataFmt& f = *w.report->GetDataFormat();
    auto column = [&](const char* title) {
        for (int c = 0; c < f.numCols; ++c) {
            std::string t = f.colTitle[c];
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            if (t == title)
                return c;
        }
        return 0;
    };
    const std::vector<kvrepsort::Key> keys = {KeyOf(f, column("Surface Area"), false),
                                              KeyOf(f, column("Operator Name"), true),
                                              KeyOf(f, column("Well ID"), false)};
    std::vector<int> order(w.records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    for (auto _ : state) {
        std::reverse(order.begin(), order.end());
        kvrepsort::SortRows(order, w.records, keys);
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_ThreeKeyResort)->Unit(benchmark::kMillisecond);

std::vector<std::string> WellIds()
{
    WellList& w = Wells();
    std::vector<std::string> ids;
    const int rows = w.db->Select("select well_id from " + std::string(kDataset) + "_WELL_HDR");
    for (int r = 0; r < rows; ++r)
        ids.emplace_back(w.db->GetItem(r, 0));
    w.db->FreeData();
    return ids;
}

// The id rows as the detail requery writes them, and their removal, in one
// transaction.
void BM_IdTableRows(benchmark::State& state)
{
    WellList& w = Wells();
    const std::vector<std::string> ids = WellIds();
    std::vector<std::vector<std::string>> rows;
    for (const std::string& id : ids)
        rows.push_back({"BENCH", "kk0", id});
    for (auto _ : state) {
        w.db->BeginTransaction();
        const int written = w.db->InsertRows("insert into TAMBRIN.TAM2000_RPT_REFNUMS values(:1, :2, :3)", rows);
        const int removed = w.db->Delete("delete from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'BENCH'");
        w.db->EndTransaction(true);
        if (written != static_cast<int>(ids.size()) || removed != written)
            state.SkipWithError("the id rows were not all written and removed");
    }
    state.counters["ids"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_IdTableRows)->Unit(benchmark::kMillisecond);

// The same work on a bare SQLite database file: the id table as the demo
// database defines it (its index too), in WAL mode with the stand-in's
// synchronous level, the rows inserted by one prepared statement and
// removed by the same condition, in one transaction.
void BM_BareSqliteInsert(benchmark::State& state)
{
    const std::vector<std::string> ids = WellIds();
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kvbenchgrid_ids_" + std::to_string(::getpid()) + ".db");
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    const char* setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
                        "create table TAM2000_RPT_REFNUMS (MACHINE_ID TEXT, REPORT_ID TEXT, REFNUM TEXT);"
                        "create index TAM2000_RPT_REFNUMS_IDX on TAM2000_RPT_REFNUMS (MACHINE_ID, REPORT_ID)";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
    for (auto _ : state) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "insert into TAM2000_RPT_REFNUMS values (?, ?, ?)", -1, &stmt, nullptr);
        int written = 0;
        for (const std::string& id : ids) {
            sqlite3_bind_text(stmt, 1, "BENCH", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, "kk0", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 3, id.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_DONE)
                ++written;
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "delete from TAM2000_RPT_REFNUMS where machine_id = 'BENCH'", nullptr, nullptr, nullptr);
        const int removed = sqlite3_changes(db);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        if (written != static_cast<int>(ids.size()) || removed != written)
            state.SkipWithError("the rows were not all written and removed");
    }
    sqlite3_close(db);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix, ec);
}
BENCHMARK(BM_BareSqliteInsert)->Unit(benchmark::kMillisecond);

// The report window of every well, opened once offscreen with its grid
// filled; `beyond`: the heap it took beyond the records of the same fetch.
struct WellWindow
{
    CKvRepView* view = nullptr;
    double beyond = 0;
    double fillSeconds = 0; // from the request to the filled grid
    std::filesystem::path folder;
};

WellWindow* g_window = nullptr; // once a benchmark opened it

WellWindow& Window()
{
    static WellWindow window = [] {
        WellList& w = Wells();
        WellWindow ww;
        ww.folder = std::filesystem::temp_directory_path() / ("kvbenchgrid_out_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ww.folder);
        char title[] = "Wells - List Report";
        const double before = HeapBytes();
        QElapsedTimer clock;
        clock.start();
        ScreenRptGetdataAndCreate("well", "TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", kDataset, "1=1", 0,
                                  "benchwells", "zvbenchwells", title);
        auto* frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("benchwells")));
        while (clock.elapsed() < 120000) { // two minutes
            if (!frame)
                frame = static_cast<CKvRepFrame*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("benchwells")));
            CKvRepView* master = frame ? frame->GetMasterView() : nullptr;
            if (master && master->GetRowCount() == static_cast<int>(w.records.size())) {
                ww.view = master;
                ww.fillSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
                break;
            }
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QApplication::processEvents();
        ww.beyond = HeapBytes() - before - w.recordBytes;
        return ww;
    }();
    g_window = &window;
    return window;
}

void BM_WindowHeapBeyondRecords(benchmark::State& state)
{
    WellWindow& ww = Window();
    if (!ww.view) {
        state.SkipWithError("the well list window did not fill in two minutes");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ww.beyond);
    state.counters["beyond"] = ww.beyond;
    state.counters["records"] = Wells().recordBytes;
    state.counters["ratio"] = ww.beyond / Wells().recordBytes;
    state.counters["fill_s"] = ww.fillSeconds;
}
BENCHMARK(BM_WindowHeapBeyondRecords)->Iterations(1);

// Save As: tab-delimited text of all rows.
void BM_SaveAsAllRows(benchmark::State& state)
{
    WellWindow& ww = Window();
    if (!ww.view) {
        state.SkipWithError("the well list window did not fill in two minutes");
        return;
    }
    const std::string path = (ww.folder / "wells.txt").string();
    int rows = 0;
    for (auto _ : state) {
        if (!ww.view->WriteTextFile("savefile", path, true, false, "\t", &rows))
            state.SkipWithError("the text was not written");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SaveAsAllRows)->Unit(benchmark::kMillisecond);

// The workbook of all rows.
void BM_WorkbookAllRows(benchmark::State& state)
{
    WellWindow& ww = Window();
    if (!ww.view) {
        state.SkipWithError("the well list window did not fill in two minutes");
        return;
    }
    const std::string path = (ww.folder / "listrep.xlsx").string();
    int rows = 0;
    for (auto _ : state) {
        if (!ww.view->WriteWorkbook(path, true, &rows))
            state.SkipWithError("the workbook was not written");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WorkbookAllRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("first sorted page / the bare well statement", "BM_FirstSortedPage", "BM_BareWellStatement",
                        "goal at most 0.25");
    reporter.PrintRatio("three-key re-sort / the bare well statement", "BM_ThreeKeyResort", "BM_BareWellStatement",
                        "goal at most 0.25");
    reporter.PrintRatio("id rows of every well / a bare SQLite insert", "BM_IdTableRows", "BM_BareSqliteInsert",
                        "goal at most 3");
    reporter.PrintRatio("Save As of all rows / the bare well statement", "BM_SaveAsAllRows", "BM_BareWellStatement",
                        "goal at most 2");
    reporter.PrintRatio("workbook of all rows / the bare well statement", "BM_WorkbookAllRows",
                        "BM_BareWellStatement", "goal at most 2");
    if (g_window && g_window->view)
        std::printf("window heap beyond the records / the records = %.2f (goal at most 0.25); filled in %.2f s\n",
                    g_window->beyond / Wells().recordBytes, g_window->fillSeconds);
    if (g_window) {
        std::error_code ec;
        std::filesystem::remove_all(g_window->folder, ec);
    }
    benchmark::Shutdown();
    return 0;
}
