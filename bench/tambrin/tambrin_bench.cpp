// The map program on the demo database (built once at its default size):
// the standard Gulf of Mexico region map -- every area of the region picked
// on the Gulf of Mexico template, every layer on -- built through the map
// document and drawn by its map view, beside
//   - the bare SQL of that build: the statements its data sets ran (read
//     back from the SQL log), translated by the Oracle stand-in and run on
//     its own SQLite connection, every value read as text;
//   - the same vertices the map view's redraw produces, drawn from two
//     vertex arrays on the same OpenGL context (Mesa), in turns with the
//     redraws.
// Goals: the whole build within 3 times the bare SQL ("build_to_sql" <= 3)
// and a redraw within 3 times the vertex-array reference
// ("redraw_to_reference" <= 3); the medians are printed at the end.
// Run with a display:  xvfb-run -a build/bench/bench_tambrin
#include "demo_database.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCApp.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"
#include "bench_ratio.h"
#include "gl_reference.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "ora_session.h"
#include "sql_capture.h"

#include <QTimer>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

class BenchProgram
{
public:
    BenchProgram()
    {
        std::string pattern = (fs::temp_directory_path() / "tambrinbenchXXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            Fail("no temporary folder");
        m_root = pattern;
        const std::string oracleHome = (m_root / "oracle").string();
        demodb::Options options;
        options.home = TAMBRIN_HOME_DIR;
        options.oracleHome = oracleHome;
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        demodb::BuildReport report;
        std::string error;
        if (!demodb::BuildDemoDatabase(options, report, error))
            Fail(error);
        kvreg::SetFile((m_root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracleHome);
        kvreg::SetValue(kKey, "HOME_DIR", TAMBRIN_HOME_DIR);
        fs::create_directories(m_root / "work");
        kvreg::SetValue(kKey, "WORK_DIR", (m_root / "work").string());
        CTambrinPCApp::SetRegistryPaths();
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SaveConnectStringToFile(false);

        m_app = std::make_unique<CTambrinPCApp>(std::vector<std::string>{"/s"});
        if (m_app->InitInstance() != CTambrinPCApp::Start::Ready)
            Fail("the map program did not start");
        CTambrinPC3SplitterFrame* frame = m_app->GetMainFrame();
        frame->showNormal();
        frame->resize(1280, 900);
        QApplication::processEvents();
        BuildRegionMap();
        m_statements = sqlcapture::Capture("tambrinbench", [this] { Build(); });
        if (m_statements.empty())
            Fail("no statement was captured in the SQL log");
        kvora::Error logon;
        m_session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", logon);
        if (!m_session)
            Fail(logon.text);
        for (const std::string& sql : m_statements)
            m_translated.push_back(m_session->translator().Translate(sql)->sql);
        CaptureVertices();
    }

    ~BenchProgram()
    {
        if (m_app) {
            m_app->GetDocument()->MapChanged(false);
            m_app->GetMainFrame()->close();
            m_app.reset();
        }
        kvreg::SetFile("");
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // The whole build of the map set up by the first: every layer queried,
    // its items made, drawn and filed.
    void Build()
    {
        CTambrinPCDoc* doc = m_app->GetDocument();
        doc->GetDispMap()->Clear(true);
        doc->GetLayerManager()->ExecuteQuery(L_ALL_LAYERS, true, true, false);
    }

    std::size_t RunBareSql()
    {
        return sqlcapture::RunRawSqlite(m_session->Handle(), m_translated, [](const std::string& m) { Fail(m); });
    }

    void Redraw()
    {
        GL().Start();
        m_app->GetDocument()->GetDispMap()->Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        glFinish();
    }

    void DrawReference() { m_vertices.Draw(GL(), m_width, m_height); }

    std::size_t Statements() const { return m_statements.size(); }
    std::size_t Vertices() const { return m_vertices.Count(); }
    // Items drawn per layer, by the layer's abbreviation.
    void CountItems(benchmark::State& state) const
    {
        CKvDispMap* map = m_app->GetDocument()->GetDispMap();
        for (int layer : map->GetLayerList()) {
            int count = 0;
            std::vector<int> posts;
            map->GetPostList(static_cast<E_Layer>(layer), posts);
            for (int post : posts)
                for (int uset : map->GetUSetList(static_cast<E_Layer>(layer), post))
                    for (int culture : map->GetCultureList(static_cast<E_Layer>(layer), post, uset))
                        count += map->GetCultureCount(static_cast<E_Layer>(layer), post, uset,
                                                      static_cast<KVCulture>(culture));
            if (count)
                state.counters["items_" + CKvLayerInfo::GetLayerAbbr(static_cast<E_Layer>(layer))] = count;
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "map program benchmark: %s\n", message.c_str());
        std::abort();
    }

    CKvDispGL& GL() const { return *m_app->GetMainFrame()->GetMapView()->GetGLContext(); }

    // The Gulf of Mexico template, every area of the region with all its
    // blocks picked, every layer on, OK in the map builder.
    void BuildRegionMap()
    {
        CTambrinPC3SplitterFrame* frame = m_app->GetMainFrame();
        CTambrinPCDoc* doc = m_app->GetDocument();
        frame->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
        CKvSettingsManager* settings = doc->GetSettingsManager();
        for (E_Layer layer = settings->GetFirstLayer(); layer != 100; layer = settings->GetNextLayer())
            if (CKvSettings* store = settings->GetLayerSettings(layer); store && layer != L_CUSTOM)
                store->SetBoolean(KVS_ON_OFF, true);
        CKvDbAbsDataMgr db;
        db.Connect();
        const int areas = db.Select("select distinct areacode from TAMBRIN.GULF_MEXICO_LBI order by areacode");
        for (int r = 0; r < areas; ++r)
            doc->AddTemplate(std::string(db.GetItem(r, 0)) + "#ALL");
        db.Disconnect();
        QTimer::singleShot(0, [] {
            if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget()))
                builder->SendCommand(kvui::IDOK);
        });
        CKvLog::SetLogLevel(0);
        if (!doc->InspectMult())
            Fail("the region map was not built");
    }

    void CaptureVertices()
    {
        CTambrinPCMapView* view = m_app->GetMainFrame()->GetMapView();
        m_width = view->GetGLWindow()->width();
        m_height = view->GetGLWindow()->height();
        m_vertices.Capture(GL(), [this] {
            m_app->GetDocument()->GetDispMap()->Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        });
    }

    fs::path m_root;
    std::unique_ptr<CTambrinPCApp> m_app;
    std::vector<std::string> m_statements, m_translated;
    std::unique_ptr<kvora::Session> m_session;
    glreference::Vertices m_vertices;
    int m_width = 0, m_height = 0;
};

std::unique_ptr<BenchProgram> g_program;

BenchProgram& Program()
{
    if (!g_program)
        g_program = std::make_unique<BenchProgram>();
    return *g_program;
}

// The build and its bare SQL in turns, iteration by iteration.
void BM_BuildAndSql(benchmark::State& state)
{
    BenchProgram& program = Program();
    double build = 0, sql = 0;
    bool sqlFirst = true;
    for (auto _ : state) {
        const auto timed = [](auto&& work) {
            const Clock::time_point start = Clock::now();
            work();
            return Seconds(start);
        };
        double b = 0, s = 0;
        if (sqlFirst)
            s = timed([&] { program.RunBareSql(); });
        b = timed([&] { program.Build(); });
        if (!sqlFirst)
            s = timed([&] { program.RunBareSql(); });
        sqlFirst = !sqlFirst;
        build += b;
        sql += s;
        state.SetIterationTime(b);
    }
    state.counters["build_to_sql"] = build / sql;
    state.counters["sql_ms"] = sql / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["statements"] = static_cast<double>(program.Statements());
    program.CountItems(state);
}

// The redraw of the built map and its vertex-array reference in turns.
void BM_Redraw(benchmark::State& state)
{
    BenchProgram& program = Program();
    double redraws = 0, references = 0;
    bool referenceFirst = true;
    for (auto _ : state) {
        const auto timed = [](auto&& draw) {
            const Clock::time_point start = Clock::now();
            draw();
            return Seconds(start);
        };
        double reference = 0, redraw = 0;
        if (referenceFirst)
            reference = timed([&] { program.DrawReference(); });
        redraw = timed([&] { program.Redraw(); });
        if (!referenceFirst)
            reference = timed([&] { program.DrawReference(); });
        referenceFirst = !referenceFirst;
        redraws += redraw;
        references += reference;
        state.SetIterationTime(redraw);
    }
    state.counters["redraw_to_reference"] = redraws / references;
    state.counters["reference_ms"] = references / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["vertices"] = static_cast<double>(program.Vertices());
}

BENCHMARK(BM_BuildAndSql)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Redraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    CTambrinPCQtApp app(argc, argv);
    kvui::MessageCapture boxes; // nobody answers boxes here
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter);
    g_program.reset();
    reporter.PrintCounter("whole build of the Gulf of Mexico region map / its bare SQL", "BM_BuildAndSql",
                          "build_to_sql", "goal: 3 or less");
    reporter.PrintCounter("redraw of the built map / vertex-array reference", "BM_Redraw", "redraw_to_reference",
                          "goal: 3 or less");
    return 0;
}
