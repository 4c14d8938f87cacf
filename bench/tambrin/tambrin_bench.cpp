// The map program on the demo database (built once at its default size):
// the standard Gulf of Mexico region map -- every area of the region picked
// on the Gulf of Mexico template, every layer on -- built as the user builds
// it: the picks confirmed in the map builder, every layer queried, its items
// made, drawn and filed, the map fitted, logged with the program's log
// options, and shown in the map view (the view's paint finished).  Beside it
//   - the bare SQL of that build: the statements it ran (read back from
//     the SQL log: queries and the temporary id rows written and removed),
//     translated by the Oracle stand-in and run on its own SQLite
//     connection, every value read as text;
//   - the same statements through the stand-in's access object on one
//     connection;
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
#include "KvLogFile.h"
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
        SetUpRegionMap();
        Build(); // the first build of the program, not measured
        m_statements = sqlcapture::Capture("tambrinbench", [this] { Build(); });
        if (m_statements.empty())
            Fail("no statement was captured in the SQL log");
        m_logFile = std::make_unique<CKvLogFile>(); // the program's log file again
        kvora::Error logon;
        m_session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", logon);
        if (!m_session)
            Fail(logon.text);
        for (const std::string& sql : m_statements)
            m_translated.push_back(m_session->translator().Translate(sql)->sql);
        m_standIn.Connect();
        const std::size_t raw = RunBareSql(), standIn = RunThroughStandIn();
        if (raw != standIn)
            Fail("the stand-in and SQLite read " + std::to_string(standIn) + " and " + std::to_string(raw) +
                 " cells");
        CaptureVertices();
    }

    ~BenchProgram()
    {
        if (m_standIn.IsConnected())
            m_standIn.Disconnect();
        if (m_app) {
            m_app->GetDocument()->MapChanged(false);
            m_app->GetMainFrame()->close();
            m_app.reset();
        }
        m_logFile.reset();
        kvreg::SetFile("");
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // The whole build as the user waits for it: every area of the region
    // picked, OK in the map builder, the build, and the map view's paint.
    void Build()
    {
        CTambrinPCDoc* doc = m_app->GetDocument();
        for (const std::string& area : m_areas)
            doc->AddTemplate(area + "#ALL");
        QTimer::singleShot(0, [] {
            if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget()))
                builder->SendCommand(kvui::IDOK);
        });
        if (!doc->InspectMult())
            Fail("the region map was not built");
        QApplication::processEvents();
        GL().Start();
        glFinish();
    }

    std::size_t RunBareSql()
    {
        return sqlcapture::RunRawSqlite(m_session->Handle(), m_translated, [](const std::string& m) { Fail(m); });
    }

    std::size_t RunThroughStandIn()
    {
        return sqlcapture::RunThroughStandIn(m_standIn, m_statements, [](const std::string& m) { Fail(m); });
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

    // The Gulf of Mexico template with every layer on; the areas of the
    // region, each picked with all its blocks by Build.
    void SetUpRegionMap()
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
            m_areas.emplace_back(db.GetItem(r, 0));
        db.Disconnect();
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
    std::unique_ptr<CKvLogFile> m_logFile;
    std::vector<std::string> m_areas;
    CKvDbAbsDataMgr m_standIn;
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

// The build, its bare SQL and the same through the stand-in in turns,
// iteration by iteration, each iteration starting with another of them.
void BM_BuildAndSql(benchmark::State& state)
{
    BenchProgram& program = Program();
    double build = 0, sql = 0, standIn = 0;
    int first = 0;
    for (auto _ : state) {
        double times[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const int part = (first + k) % 3;
            const Clock::time_point start = Clock::now();
            if (part == 0)
                program.Build();
            else if (part == 1)
                program.RunBareSql();
            else
                program.RunThroughStandIn();
            times[part] = Seconds(start);
        }
        first = (first + 1) % 3;
        build += times[0];
        sql += times[1];
        standIn += times[2];
        state.SetIterationTime(times[0]);
    }
    state.counters["build_to_sql"] = build / sql;
    state.counters["build_to_standin"] = build / standIn;
    state.counters["standin_to_sql"] = standIn / sql;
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
    reporter.PrintCounter("the same SQL through the stand-in / its bare SQL", "BM_BuildAndSql", "standin_to_sql",
                          "for information");
    reporter.PrintCounter("redraw of the built map / vertex-array reference", "BM_Redraw", "redraw_to_reference",
                          "goal: 3 or less");
    return 0;
}
