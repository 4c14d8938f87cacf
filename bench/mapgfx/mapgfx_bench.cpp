// The lease-map window on the demo database of 100,000 wells: a 9 x 9 block
// map (Eugene Island 50 with its neighbours) loaded in the window against
// the bare statements that load runs, and the map's CGM against a plain
// binary write of the same points.  The load is timed whole and as its data
// part alone (loaders and statements, the window's drawing suspended);
// each load is followed by the window's events, as a user's load is.  Both
// are also paired with the bare statements, one of each in turn, for a
// ratio that a shared machine's changing speed moves less.  One draw of the
// loaded map is timed alone.
//
// The statements are traced from one load (text, bound values, rows) and
// run again straight through the Oracle stand-in with every cell read; a
// second load must trace the same, and the bare run must read the rows the
// load read.  The CGM's points are read back from the file it wrote; the
// plain write puts as many points (two 32-bit values each) in one file.
// A reader's time on the map's CGM (LibreOffice converting it to PDF, where
// it is installed) is timed for the Stroke Font file against the True Type
// Font one.
#include "bench_ratio.h"
#include "demo_bench.h"

#include "MapWindow_p.h"
#include "mapgfx_cgm.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include "KvDispGLWidget.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <GL/gl.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";
constexpr const char* kArea = "17709"; // Eugene Island
constexpr const char* kBlock = "50";
constexpr int kMapSizeIndex = 2; // the third of the default sizes: 9 x 9

struct MapBench
{
    fs::path work;
    std::vector<kvora::TracedStatement> statements;
    long long rows = 0;
    std::string cgmFile, rawFile;
    mapgfx::GuiCgmSettings cgm{};
    std::vector<std::int32_t> points; // x, y of every point the CGM holds
    std::string error;
};

MapBench& Bench()
{
    static MapBench bench;
    return bench;
}

std::vector<kvora::TracedStatement> TraceLoad()
{
    std::vector<kvora::TracedStatement> traced;
    kvora::SetStatementTracer([&](const kvora::TracedStatement& t) { traced.push_back(t); });
    grpReloadMap(0, 0);
    kvora::SetStatementTracer(nullptr);
    return traced;
}

// Runs one traced statement with its values; the rows read, every cell of
// a query rendered as text.
long long RunBare(kvora::Session& session, const kvora::TracedStatement& t)
{
    kvora::Cursor cursor(session);
    cursor.Parse(t.text);
    for (std::size_t i = 0; i < t.binds.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const kvora::TracedValue& v = t.binds[i];
        switch (v.type) {
        case kvora::TracedValue::Type::Null: cursor.BindNull(position); break;
        case kvora::TracedValue::Type::Integer: cursor.BindInteger(position, v.i); break;
        case kvora::TracedValue::Type::Real: cursor.BindDouble(position, v.d); break;
        case kvora::TracedValue::Type::Text: cursor.BindText(position, v.text); break;
        case kvora::TracedValue::Type::Blob: cursor.BindBlob(position, v.text); break;
        }
    }
    const long long changed = cursor.Execute();
    if (!cursor.IsQuery())
        return changed;
    long long rows = 0;
    std::string cell;
    const int columns = cursor.ColumnCount();
    while (cursor.Fetch()) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            cursor.RenderText(c, cell);
        benchmark::DoNotOptimize(cell);
    }
    return rows;
}

// The points of the drawing elements of a binary CGM: polylines and
// polygons all theirs, circles their centre, arcs their centre and two
// vectors, texts their position; false when the file does not parse.
bool ReadCgmPoints(const std::string& path, std::vector<std::int32_t>& points)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    const auto word = [&](std::size_t p) {
        return (static_cast<unsigned char>(bytes[p]) << 8) | static_cast<unsigned char>(bytes[p + 1]);
    };
    points.clear();
    while (at + 2 <= bytes.size()) {
        const int head = word(at);
        at += 2;
        const int elementClass = head >> 12, id = (head >> 5) & 0x7F;
        int length = head & 31;
        std::string params;
        bool more = false;
        do {
            if (length == 31 || more) {
                if (at + 2 > bytes.size())
                    return false;
                const int lw = word(at);
                at += 2;
                more = (lw & 0x8000) != 0;
                length = lw & 0x7FFF;
            }
            if (at + static_cast<std::size_t>(length) > bytes.size())
                return false;
            params.append(bytes, at, static_cast<std::size_t>(length));
            at += static_cast<std::size_t>(length + (length & 1));
        } while (more);
        if (elementClass != 4)
            continue;
        std::size_t pairs = 0;
        if (id == 1 || id == 7)
            pairs = params.size() / 8;
        else if (id == 8) // a polygon set: x, y and an edge flag a vertex
            for (std::size_t v = 0; v + 8 <= params.size(); v += 10)
                for (std::size_t k = v; k < v + 8; k += 4) {
                    std::uint32_t value = 0;
                    for (std::size_t b = 0; b < 4; ++b)
                        value = (value << 8) | static_cast<unsigned char>(params[k + b]);
                    points.push_back(static_cast<std::int32_t>(value));
                }
        else if (id == 12 || id == 4)
            pairs = 1;
        else if (id == 16)
            pairs = 3;
        for (std::size_t i = 0; i < 2 * pairs && 4 * i + 4 <= params.size(); ++i) {
            std::uint32_t v = 0;
            for (int k = 0; k < 4; ++k)
                v = (v << 8) | static_cast<unsigned char>(params[4 * i + static_cast<std::size_t>(k)]);
            points.push_back(static_cast<std::int32_t>(v));
        }
    }
    return true;
}

bool WriteCgm()
{
    std::string error;
    if (grpWriteCgm(Bench().cgmFile, Bench().cgm, 0, error))
        return true;
    Bench().error = "the CGM was not written: " + error;
    return false;
}

bool WriteRaw(const std::vector<std::int32_t>& points, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(points.data(), sizeof points[0], points.size(), f) == points.size();
    return std::fclose(f) == 0 && written;
}

// The same through a temporary, synced and renamed, as the CGM is written.
bool WriteRawSafely(const std::vector<std::int32_t>& points, const std::string& path)
{
    kvfs::AtomicFile file(path);
    return file.Write(std::string_view(reinterpret_cast<const char*>(points.data()), points.size() * sizeof points[0])) &&
           file.Commit();
}

// The wells layer shows the data set of the demo's wells, as a user's
// settings choose it.
void SelectWellDataset()
{
    mapgfx::GuiDatasetLayer& d = mapgfx::GuiRecords().datasets[mapgfx::GuiKindIndex(11)];
    d = mapgfx::GuiDatasetLayer{};
    d.available = d.selected = 1;
    std::snprintf(d.owners[0], sizeof d.owners[0], "TAMBRIN");
    std::snprintf(d.names[0], sizeof d.names[0], "GULF_MEXICO");
    std::snprintf(d.selectedNames[0], sizeof d.selectedNames[0], "GULF_MEXICO");
    d.colors[0] = 3;
}

// In the window's message loop: the 9 x 9 map loaded once, its statements
// traced and checked, the CGM written once and read back.
void Prepare()
{
    MapBench& b = Bench();
    auto& sizes = mapgfx::GuiRecords().sizes;
    sizes.value[0] = kMapSizeIndex;
    if (mapgfx::GuiGetMapSizeX() != 9 || mapgfx::GuiGetMapSizeY() != 9) {
        b.error = "the map size is not 9 x 9";
        return;
    }
    SelectWellDataset();
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    grpAppendPick(kArea, kBlock);
    grpSendCommand(40008); // pick one
    grpFinishSelection();
    if (!grpIsDataMap()) {
        b.error = "the block map did not load";
        return;
    }
    b.statements = TraceLoad();
    if (TraceLoad() != b.statements) {
        b.error = "two loads ran different statements";
        return;
    }
    if (b.statements.empty()) {
        b.error = "the load ran no statement";
        return;
    }
    kvora::Error error;
    auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
    if (!session) {
        b.error = error.text;
        return;
    }
    for (const kvora::TracedStatement& t : b.statements) {
        const long long rows = RunBare(*session, t);
        if (rows != t.rows) {
            b.error = "the bare run read " + std::to_string(rows) + " rows, the load " + std::to_string(t.rows) +
                      ": " + t.text;
            return;
        }
        b.rows += rows;
    }

    b.cgm = mapgfx::GuiRecords().cgm;
    mapgfx::grpFitCgmScale(b.cgm, 0);
    b.cgmFile = (b.work / "map.cgm").string();
    b.rawFile = (b.work / "points.bin").string();
    if (!WriteCgm())
        return;
    if (!ReadCgmPoints(b.cgmFile, b.points) || b.points.empty()) {
        b.error = "the CGM holds no points";
        return;
    }
    if (!WriteRaw(b.points, b.rawFile) || fs::file_size(b.rawFile) != b.points.size() * sizeof b.points[0]) {
        b.error = "the plain write did not write every point";
        return;
    }
}

bool Ready(benchmark::State& state)
{
    if (Bench().error.empty())
        return true;
    state.SkipWithError(Bench().error.c_str());
    return false;
}

// One load as the user has it: the window's events that follow it are
// handled too (the status dialog goes, the map under it is shown again).
void LoadAsShown()
{
    grpReloadMap(0, 0);
    QCoreApplication::processEvents();
}

// The load drawn and shown (argument 1), or its data part alone (0): the
// loaders and their statements, with the window neither drawing nor
// presenting the map.
void BM_Load9x9(benchmark::State& state)
{
    if (!Ready(state))
        return;
    grpSuspendWindowDrawing(state.range(0) == 0);
    const long drawn = grpWindowDrawCount();
    for (auto _ : state)
        LoadAsShown();
    state.counters["draws"] = static_cast<double>(grpWindowDrawCount() - drawn) / static_cast<double>(state.iterations());
    grpSuspendWindowDrawing(false);
    state.counters["statements"] = static_cast<double>(Bench().statements.size());
    state.counters["blocks"] = grpBlockList()->count;
    state.counters["wells"] = grpWellList()->count;
}

// One draw of the loaded map in the window, finished by the GL.
void BM_Draw9x9(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state) {
        if (!grpMakeCurrent()) {
            state.SkipWithError("the map's OpenGL context is gone");
            return;
        }
        grpDrawMap();
        glFinish();
    }
}

// Seconds that `run` takes.
template <class Run>
double Seconds(Run&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A and B in turn, each iteration one of each: their ratio, taken from
// runs a few milliseconds apart, meets the same speed of the machine.  (The
// CGM is not paired with its plain write: the sync of one would wait on the
// other's writing back.)
template <class A, class B>
void Paired(benchmark::State& state, A&& a, B&& b)
{
    double ta = 0, tb = 0;
    for (auto _ : state) {
        ta += Seconds(a);
        tb += Seconds(b);
    }
    state.counters["ratio"] = tb > 0 ? ta / tb : 0;
}

long long BareRun(kvora::Session& session)
{
    long long rows = 0;
    for (const kvora::TracedStatement& t : Bench().statements)
        rows += RunBare(session, t);
    return rows;
}

void BM_Load9x9Paired(benchmark::State& state)
{
    if (!Ready(state))
        return;
    auto session = benchdemo::LogonOrSkip(state);
    if (!session)
        return;
    grpSuspendWindowDrawing(state.range(0) == 0);
    Paired(state, LoadAsShown, [&] { benchmark::DoNotOptimize(BareRun(*session)); });
    grpSuspendWindowDrawing(false);
}

void BM_BareStatements(benchmark::State& state)
{
    if (!Ready(state))
        return;
    auto session = benchdemo::LogonOrSkip(state);
    if (!session)
        return;
    long long rows = 0;
    for (auto _ : state)
        rows = BareRun(*session);
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_Cgm(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (auto _ : state)
        if (!WriteCgm())
            state.SkipWithError(Bench().error.c_str());
    state.counters["points"] = static_cast<double>(Bench().points.size() / 2);
    state.counters["bytes"] = static_cast<double>(fs::file_size(Bench().cgmFile));
}

// LibreOffice converting the map's CGM in a font (1 stroke, 0 True Type)
// to PDF, in a profile of the run's own; its CPU time is the child's.
void BM_Reader(benchmark::State& state)
{
    if (!Ready(state))
        return;
    if (QStandardPaths::findExecutable("soffice").isEmpty()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    const bool stroke = state.range(0) == 1;
    const fs::path file = Bench().work / (stroke ? "stroke.cgm" : "truetype.cgm");
    mapgfx::grpSetCgmSwitches(true, stroke);
    std::string error;
    const bool written = grpWriteCgm(file.string(), Bench().cgm, 0, error);
    mapgfx::grpSetCgmSwitches(true, true);
    if (!written) {
        state.SkipWithError(("the CGM was not written: " + error).c_str());
        return;
    }
    const QString profile = QString::fromStdString("file://" + (Bench().work / "soffice").string());
    benchratio::ChildCpu child(state);
    for (auto _ : state) {
        QProcess soffice;
        soffice.start("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                                  "--outdir", QString::fromStdString((Bench().work / "pdf").string()),
                                  QString::fromStdString(file.string())});
        if (!soffice.waitForFinished(600000) || soffice.exitCode() != 0)
            state.SkipWithError("LibreOffice did not convert the CGM");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

// The points written over and over by `write`.
void WritePoints(benchmark::State& state, bool (*write)(const std::vector<std::int32_t>&, const std::string&))
{
    if (!Ready(state))
        return;
    for (auto _ : state)
        if (!write(Bench().points, Bench().rawFile))
            state.SkipWithError("the points were not written");
    state.counters["points"] = static_cast<double>(Bench().points.size() / 2);
}

void BM_PlainWrite(benchmark::State& state)
{
    WritePoints(state, WriteRaw);
}

void BM_SafeWrite(benchmark::State& state)
{
    WritePoints(state, WriteRawSafely);
}

BENCHMARK(BM_Load9x9)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Draw9x9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load9x9Paired)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cgm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reader)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SafeWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

using MapgfxExport = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchdemo::Demo demo("mapgfxbench", 100000);
    if (!demo.Built()) {
        std::fprintf(stderr, "demo database: %s\n", demo.Error().c_str());
        return 1;
    }
    MapBench& b = Bench();
    b.work = fs::temp_directory_path() / ("mapgfxbench_work_" + std::to_string(::getpid()));
    fs::create_directories(b.work);
    kvreg::SetFile((b.work / "registry.ini").string());
    const fs::path oracle = fs::path(demo.SchemaFile()).parent_path().parent_path();
    kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", oracle.string());
    kvreg::SetValue(kRegistryKey, "HOME_DIR", TAMBRIN_HOME_DIR);
    kvreg::SetValue(kRegistryKey, "WORK_DIR", b.work.string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    // A message box would wait for an answer: they are caught and shown.
    kvui::MessageCapture boxes;

    benchratio::Reporter reporter;
    QTimer::singleShot(0, [&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && !(grpGLWidget() && grpGLWidget()->context() && grpGLWidget()->isVisible()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!grpGLWidget())
            b.error = "the window did not open";
        else
            Prepare();
        // Repetitions interleaved, so that each side of a ratio meets the
        // same changes of the shared machine's speed.
        benchratio::Run(argc, argv, reporter,
                        {"--benchmark_repetitions=8", "--benchmark_enable_random_interleaving=true"});
        if (CMapWindow* w = grpWindow())
            w->close();
    });
    const auto run = reinterpret_cast<MapgfxExport>(dlsym(RTLD_DEFAULT, "mapgfx"));
    if (!run) {
        std::fprintf(stderr, "no mapgfx export\n");
        return 1;
    }
    run("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", kMapModeReport, "20260101", "TAMBRIN");
    if (!b.error.empty())
        std::fprintf(stderr, "%s\n", b.error.c_str());
    for (const std::string& text : boxes.Texts())
        std::fprintf(stderr, "message box: %s\n", text.c_str());
    // The goal is the load against the bare fetches of its statements; the
    // drawing of the loaded map is the GL's, here a software rasteriser's,
    // and is shown apart.
    reporter.PrintCounter("9 x 9 block map load, data part (not drawn) / bare statements of its load, paired",
                          "BM_Load9x9Paired/0", "ratio", "goal 1.5");
    reporter.PrintRatio("9 x 9 block map load, data part (not drawn) / bare statements of its load",
                        "BM_Load9x9/0", "BM_BareStatements", "the same from separate runs");
    reporter.PrintCounter("9 x 9 block map load, whole (drawn and shown) / bare statements of its load, paired",
                          "BM_Load9x9Paired/1", "ratio", "with the GL's drawing");
    reporter.PrintRatio("9 x 9 block map load, whole (drawn and shown) / bare statements of its load", "BM_Load9x9/1",
                        "BM_BareStatements", "the same from separate runs");
    reporter.PrintRatio("one draw of the 9 x 9 map / bare statements of its load", "BM_Draw9x9", "BM_BareStatements",
                        "for comparison: the drawing's share of a whole load");
    reporter.PrintCounter("draws of the map per 9 x 9 load", "BM_Load9x9/1", "draws", "the final one, more on a slow load");
    reporter.PrintRatio("CGM of the map / plain write of its points", "BM_Cgm", "BM_PlainWrite", "goal 3");
    reporter.PrintRatio("CGM of the map / its points written through a synced temporary", "BM_Cgm", "BM_SafeWrite",
                        "for comparison");
    reporter.PrintRatio("LibreOffice on the map's CGM: Stroke Font / True Type Font", "BM_Reader/1", "BM_Reader/0",
                        "goal 1.5");
    std::error_code ec;
    fs::remove_all(b.work, ec);
    return 0;
}
