// Speed of a combo criterion's first drop-down on a demo database of
// 100,000 wells: a new selection dialog per run, its combo's list opened
// once (the list query over a connection of its own, the rows handed over
// and put into the combo), against the bare SELECT DISTINCT of the same
// column through the SQLite API on the schema's database file (opened,
// prepared, stepped and closed, every value read).  Two columns: a short
// list (FIELD_NAME, tens of values) and a long one (WELLNAME, about half
// the wells).  Goal: the drop-down within 1.5 times the bare statement.
// For reference, the same statement through the database layer alone.
//
//   bench_select_combo [--wells N]   (default 100000)
#include "demo_bench.h"

#include "KvDbAbsDataMgr.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"
#include "bench_ratio.h"

#include <QApplication>
#include <QComboBox>

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>


namespace {

int g_wells = 100000;
const char* const kColumns[] = {"FIELD_NAME", "WELLNAME"};

benchdemo::Demo& TheDemo()
{
    static benchdemo::Demo demo("kvselectbench", g_wells, 2000);
    return demo;
}

enum { IDD_BENCH = 33000, IDC_LABEL = 33001, IDC_COMBO = 33002, IDC_LIST = 33003, IDC_SELECT = 33004,
       IDC_REJECT = 33005 };

const kvui::DialogResource& Template()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_BENCH, "Well Selection",
        {{IDC_LABEL, "Column", IDC_COMBO, kvui::st::DropDown | kvui::st::AutoHScroll, IDC_LIST, IDC_SELECT,
          IDC_REJECT}});
    return r;
}

// One combo criterion over the demo's well header.
class WellDlg : public CKvGuiSelectDlg
{
public:
    WellDlg(CKvSettings* settings, std::string column)
        : CKvGuiSelectDlg(settings, "Post#1\\USET#1", Template(), nullptr, true, DSI_WELL_HDR)
        , m_strColumn(std::move(column))
    {
    }

protected:
    bool OnInitDialog() override
    {
        CKvGuiSelectDlg::OnInitDialog();
        AddSuperCtrl(new CKvGuiSelectComboSuperCtrl(this, IDC_LABEL, IDC_COMBO, IDC_LIST, IDC_SELECT, IDC_REJECT,
                                                    m_strColumn, "TAMBRIN.GULF_MEXICO_WELL_HDR", m_strColumn));
        return Initialize();
    }

private:
    std::string m_strColumn;
};

void BM_FirstDropDown(benchmark::State& state)
{
    if (!TheDemo().Built()) {
        state.SkipWithError(TheDemo().Error().c_str());
        return;
    }
    CKvSettings settings;
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            WellDlg dlg(&settings, kColumns[state.range(0)]);
            dlg.show();
            auto* combo = dlg.Item<QComboBox>(IDC_COMBO);
            state.ResumeTiming();
            combo->showPopup();
            state.PauseTiming();
            combo->hidePopup();
            entries = combo->count();
        }
        state.ResumeTiming();
    }
    state.counters["values"] = entries;
}
BENCHMARK(BM_FirstDropDown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareSelectDistinct(benchmark::State& state)
{
    if (!TheDemo().Built()) {
        state.SkipWithError(TheDemo().Error().c_str());
        return;
    }
    const std::string column = kColumns[state.range(0)];
    const std::string sql = "SELECT DISTINCT " + column + " FROM GULF_MEXICO_WELL_HDR WHERE " + column +
                            " IS NOT NULL ORDER BY " + column;
    const std::string file = TheDemo().SchemaFile();
    int values = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_close(db);
            return;
        }
        std::vector<std::string> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        values = static_cast<int>(rows.size());
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["values"] = values;
}
BENCHMARK(BM_BareSelectDistinct)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The combo's statement through the database layer alone (a connection of
// its own, the rows as texts): what of the drop-down is the stand-in's.
void BM_DataManagerSelect(benchmark::State& state)
{
    if (!TheDemo().Built()) {
        state.SkipWithError(TheDemo().Error().c_str());
        return;
    }
    const std::string column = kColumns[state.range(0)];
    const std::string sql = "SELECT DISTINCT " + column + " FROM TAMBRIN.GULF_MEXICO_WELL_HDR WHERE " + column +
                            " IS NOT NULL  order by " + column;
    int values = 0;
    for (auto _ : state) {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        mgr.Connect();
        mgr.Select(sql);
        std::vector<std::string> rows;
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            rows.emplace_back(mgr.GetItem(r, 0));
        mgr.Disconnect();
        values = static_cast<int>(rows.size());
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["values"] = values;
}
BENCHMARK(BM_DataManagerSelect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--wells") == 0) {
            g_wells = std::atoi(argv[i + 1]);
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("first drop-down / bare select, short list", "BM_FirstDropDown/0", "BM_BareSelectDistinct/0",
                        "goal 1.5");
    reporter.PrintRatio("first drop-down / bare select, long list", "BM_FirstDropDown/1", "BM_BareSelectDistinct/1",
                        "goal 1.5");
    reporter.PrintRatio("database layer / bare select, short list", "BM_DataManagerSelect/0",
                        "BM_BareSelectDistinct/0", "for reference");
    reporter.PrintRatio("database layer / bare select, long list", "BM_DataManagerSelect/1",
                        "BM_BareSelectDistinct/1", "for reference");
    return 0;
}
