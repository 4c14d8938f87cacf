// The map program on the demo database (built once at its default size):
// the standard Gulf of Mexico region map -- every area of the region picked
// on the Gulf of Mexico template, its layers on -- built as the user builds
// it: the picks confirmed in the map builder, every layer on queried, its items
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
// and a redraw within 2 times the vertex-array reference
// ("redraw_to_reference" <= 2); the medians are printed at the end.
// Run with a display:  xvfb-run -a build/bench/bench_tambrin
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "bench_ratio.h"
#include "gl_reference.h"
#include "kvmessagebox.h"
#include "ora_session.h"
#include "region_map.h"
#include "sql_capture.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using regionmap::Fail;
using regionmap::kAllCultures;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

class BenchProgram
{
public:
    BenchProgram() : m_map(std::make_unique<regionmap::Program>("tambrinbench"))
    {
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
        m_map->Close();
        m_logFile.reset();
        m_map.reset();
    }

    void Build() { m_map->Build(); }

    std::size_t RunBareSql()
    {
        return sqlcapture::RunRawSqlite(m_session->Handle(), m_translated, [](const std::string& m) { Fail(m); });
    }

    std::size_t RunThroughStandIn()
    {
        return sqlcapture::RunThroughStandIn(m_standIn, m_statements, [](const std::string& m) { Fail(m); });
    }

    void Redraw() { m_map->Redraw(); }

    void DrawReference() { m_vertices.Draw(m_map->GL(), m_width, m_height); }

    std::size_t Statements() const { return m_statements.size(); }
    std::size_t Vertices() const { return m_vertices.Count(); }
    // Items drawn per layer, by the layer's abbreviation.
    void CountItems(benchmark::State& state) const
    {
        for (const auto& [layer, count] : m_map->ItemsPerLayer())
            state.counters["items_" + CKvLayerInfo::GetLayerAbbr(layer)] = count;
    }

private:
    void CaptureVertices()
    {
        m_width = m_map->Width();
        m_height = m_map->Height();
        m_vertices.Capture(m_map->GL(), [this] { m_map->Map().Redraw(L_ALL_LAYERS, 99, 99, kAllCultures); });
    }

    std::unique_ptr<regionmap::Program> m_map;
    std::unique_ptr<CKvLogFile> m_logFile;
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

BENCHMARK(BM_BuildAndSql)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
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
                          "build_to_sql", "goal: 2.5 or less");
    reporter.PrintCounter("the same SQL through the stand-in / its bare SQL", "BM_BuildAndSql", "standin_to_sql",
                          "for information");
    reporter.PrintCounter("redraw of the built map / vertex-array reference", "BM_Redraw", "redraw_to_reference",
                          "goal: 1.5 or less");
    return 0;
}
