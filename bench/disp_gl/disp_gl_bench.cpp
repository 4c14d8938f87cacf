// Drawing and picking the display-model benchmark's map (polylines,
// polygons, texts and symbols over 40 layers) through the OpenGL context on
// an off-screen bitmap of 1024 x 1024 pixels with Mesa: frames per second
// of a full redraw (every item's display list replayed), the same vertices
// drawn from vertex arrays in the same run (captured from a redraw in
// OpenGL's feedback mode: every line and triangle the lists produce), and
// the latency of a pick over the first rows of items.
//
// Goals: a redraw of the 100,000-item map within 3 times the vertex-array
// reference, drawn in turns with it ("redraw_to_reference" <= 3), and a
// pick in the 1,000,000-item map under 50 ms ("pick_ms"); the medians of
// five runs are printed at the end.
// Run with a display:  xvfb-run -a build/bench/bench_disp_gl
#include "KvDispGL.h"
#include "KvDispGLDevice.h"
#include "disp_bench_map.h"
#include "gl_reference.h"

#include "bench_ratio.h"

#include <QGuiApplication>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kPixels = 1024;
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// A map of `count` items compiled into the lists of a context on a bitmap,
// and the vertices a redraw produces, as lines and triangles in pixels.
struct Scene
{
    explicit Scene(size_t count) : map(nullptr)
    {
        dispbench::DefineBenchSymbol();
        device.SetSize(kPixels, kPixels);
        ok = gl.Create(&device);
        gl.Resize(0, 0, kPixels, kPixels);
        map.SetDispFilePath("BenchGL" + std::to_string(count));
        dispbench::BuildMap(map, count);
        map.SetContext(&gl);
        map.Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
    }

    void Redraw()
    {
        map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        glFinish();
    }

    // The captured vertices, drawn in window coordinates from two arrays.
    void DrawReference() { vertices.Draw(gl, kPixels, kPixels); }

    // Captured when a redraw benchmark first needs them (a pick does not).
    void Capture()
    {
        if (!captured)
            vertices.Capture(gl, [this] { map.Redraw(L_ALL_LAYERS, 99, 99, kAllCultures); });
        captured = true;
    }

    dispbench::TempWork work;
    CKvGLOffscreenDevice device;
    CKvDispGL gl;
    CKvDispMap map;
    bool ok = false;
    bool captured = false;
    glreference::Vertices vertices;
};

// One map at a time, released before the application goes.
std::unique_ptr<Scene> g_scene;
size_t g_sceneCount = 0;

Scene& SceneOf(size_t count)
{
    if (!g_scene || g_sceneCount != count) {
        g_scene.reset();
        g_scene = std::make_unique<Scene>(count);
        g_sceneCount = count;
    }
    return *g_scene;
}

// Every iteration draws the map and the vertex-array reference once each,
// in turns the one first and the other, so that both meet the same load of
// the machine.
void BM_FullRedraw(benchmark::State& state)
{
    Scene& scene = SceneOf(static_cast<size_t>(state.range(0)));
    if (!scene.ok) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    scene.Capture();
    auto timed = [](auto&& draw) {
        const Clock::time_point start = Clock::now();
        draw();
        return Seconds(start);
    };
    double redraws = 0.0;
    double references = 0.0;
    bool referenceFirst = true;
    for (auto _ : state) {
        double reference = 0.0;
        double redraw = 0.0;
        if (referenceFirst)
            reference = timed([&] { scene.DrawReference(); });
        redraw = timed([&] { scene.Redraw(); });
        if (!referenceFirst)
            reference = timed([&] { scene.DrawReference(); });
        referenceFirst = !referenceFirst;
        redraws += redraw;
        references += reference;
        state.SetIterationTime(redraw);
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["fps"] = count / redraws;
    state.counters["reference_ms"] = references / count * 1000.0;
    state.counters["redraw_to_reference"] = redraws / references;
    state.counters["vertices"] = static_cast<double>(scene.vertices.Count());
}

void BM_Pick(benchmark::State& state)
{
    Scene& scene = SceneOf(static_cast<size_t>(state.range(0)));
    if (!scene.ok) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    scene.Redraw(); // the view's last refresh sets what the pick sees
    scene.map.SetPickMode(PICK_REPORT);
    double total = 0.0;
    size_t hits = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scene.gl.Start();
        hits = scene.map.Pick(kPixels / 2, kPixels - 50).size(); // over the first rows of items
        const double seconds = Seconds(start);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["pick_ms"] = total / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["hits"] = static_cast<double>(hits);
}

// The benchmarks of one map run one after the other: a map is built once.
// The pick in the large map runs first, so that it is measured even when
// the rest of the run is cut short (building and compiling the large map
// takes minutes); alone: --benchmark_filter=BM_Pick/1000000.
BENCHMARK(BM_Pick)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);
BENCHMARK(BM_FullRedraw)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);
BENCHMARK(BM_FullRedraw)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);
BENCHMARK(BM_Pick)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter);
    g_scene.reset();
    reporter.PrintCounter("redraw of 100000 items, time / vertex-array reference", "BM_FullRedraw/100000",
                          "redraw_to_reference", "goal: 3 or less");
    reporter.PrintCounter("redraw of 1000000 items, time / vertex-array reference", "BM_FullRedraw/1000000",
                          "redraw_to_reference", "for comparison");
    reporter.PrintCounter("pick in 100000 items, ms", "BM_Pick/100000", "pick_ms", "for comparison");
    reporter.PrintCounter("pick in 1000000 items, ms", "BM_Pick/1000000", "pick_ms", "goal: under 50");
    return 0;
}
