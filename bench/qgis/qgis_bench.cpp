// The map program against QGIS 3 on the same map.  The Gulf of Mexico
// region map of the demo database (every area, the template's layers on) is built in
// the map program and exported once to shapefiles with the map document's
// export ("ESRI Shapefile" in the export wizard).  QGIS (python3-qgis,
// started once as qgis_render.py with an argument list, initialised before
// any timing) opens the sets of the layers the map draws, draws them in the
// map's projection over the extent the map view shows, at the view's size,
// with a QgsMapRendererSequentialJob into an image; a text is a marker at
// its point there (QGIS labelling every text is measured once, untimed by
// the benchmarks: its labelling engine takes about a minute on this map).
// Then, in turns in one run:
//   - our redraw of the built map in the view against QGIS rendering the
//     open layers (goal: ours at least 10 times faster, "qgis_to_redraw" >=
//     10);
//   - our whole build (query, items, draw) against QGIS opening the layers
//     from the shapefiles and rendering them (goal: ours within QGIS's
//     time, "build_to_qgis" <= 1; we query a database where QGIS reads
//     files);
//   - our opening of the map the build saved (File > Open of its
//     .map/.mpi/.off from the region template, to the drawn map) against
//     QGIS opening the layers from the shapefiles and rendering them (goal:
//     "open_to_qgis" <= 0.5, files against files);
//   - our whole build right after that open against the same (goal: as a
//     build's, "build_to_qgis" <= 1).
// QGIS times only its own work and reports it on a line per run.  Before
// timing, both sides are checked to do the same work: per layer, the
// features of its sets (as QGIS counts them) equal the items the map draws,
// and both images, of the view's size, hold drawn pixels; the saved map,
// opened, draws the items and the image of the build.
// Run with a display:  xvfb-run -a build/bench/bench_qgis
#include "region_map.h" // first: the demo model's names clash with Qt's macros

#include "KvLayerInfo.h"
#include "KvTempDoc.h"
#include "TambrinPCIds.h"
#include "bench_ratio.h"
#include "kvmessagebox.h"
#include "wizard_scripts.h"

#include "KvDisplayContext.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvDispSymbols.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <GL/glu.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using regionmap::Fail;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

enum Kind { kLines = 1, kPolygons = 2, kTexts = 4, kCurves = 8 };

// What the map draws per layer and kind, as the shapefile writer of the
// drawing takes it: symbols as their members, a line with a run of two
// points or more, a polygon of three corners or more, a text with a label;
// circles and arcs a kind of their own.
class Tally : public CKvDisplayContext
{
public:
    Tally()
    {
        m_eType = CTX_OTHER;
        SetIsOpenGL(false);
    }
    int Count(E_Layer layer, int kinds) const
    {
        int count = 0;
        for (Kind kind : {kLines, kPolygons, kTexts, kCurves})
            if (kinds & kind) {
                auto it = m_items.find({layer, kind});
                count += it == m_items.end() ? 0 : it->second;
            }
        return count;
    }
    std::set<E_Layer> Layers() const
    {
        std::set<E_Layer> layers;
        for (const auto& [key, count] : m_items)
            layers.insert(key.first);
        return layers;
    }

    void DrawPolyLine(CKvDispPolyLine& line) override
    {
        const std::vector<CKvDispPoint>& points = line.GetVertices();
        std::size_t run = 0, longest = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            run = i > 0 && !points[i].GetDown() ? 1 : run + 1; // a pen-up vertex starts a run
            longest = std::max(longest, run);
        }
        Add(kLines, longest >= 2);
    }
    void DrawPolygon(CKvDispPolygon& polygon) override { Add(kPolygons, polygon.GetVertices().size() >= 3); }
    void DrawText(CKvDispText& text) override { Add(kTexts, !text.GetLabel().empty()); }
    void DrawSymbol(CKvDispSymbols& symbol) override { CKvDisplayContext::DrawSymbol(symbol); }
    void DrawCircle(CKvDispCircle&) override { Add(kCurves, true); }
    void DrawArc(CKvDispArc& arc) override
    {
        if (arc.GetFill())
            CKvDisplayContext::DrawArc(arc);
        else
            Add(kCurves, true);
    }

private:
    void Add(Kind kind, bool counted)
    {
        if (counted)
            ++m_items[{m_eLayer, kind}];
    }

    std::map<std::pair<E_Layer, Kind>, int> m_items;
};

// The sets QGIS draws for each layer the map draws, and what of the layer
// each holds one feature of.  The leases and wells come from the sets of
// the drawing (the map's own coordinates, every label and symbol member as
// drawn); their record sets (one feature per lease or well) are left out.
// "@" stands for the map's export name.
struct SetGroup
{
    E_Layer layer;
    std::vector<std::string> stems;
    int kinds;
    const char* labels; // the field QGIS labels the features with, or ""
};

const std::vector<SetGroup>& SetGroups()
{
    static const std::vector<SetGroup> groups = {
        {L_LEASE_BLOCKS, {"leaseBlock"}, kPolygons, ""},
        {L_LEASE_BLOCKS, {"leaseBlockText"}, kTexts, "Name"},
        {L_3MILE_LINES, {"threemile"}, kLines, ""},
        {L_SHORELINES, {"shoreline"}, kLines, ""},
        {L_FAIRWAYS, {"fairway"}, kLines, ""},
        {L_CONCESSIONS, {"concession"}, kLines, ""},
        {L_CONCESSIONS, {"concessionText"}, kTexts, "Name"},
        {L_PIPELINES, {"pipeline"}, kLines, ""},
        {L_TICK_MARKS,
         {"tickmarkBoundary", "BottomTickLL", "BottomTickXY", "CenterTickLL", "CenterTickXY", "LeftTickLL",
          "LeftTickXY", "RightTickLL", "RightTickXY", "TopTickLL", "TopTickXY"},
         kLines, ""},
        {L_LEASES, {"@_LE_Poly"}, kPolygons, ""},
        {L_LEASES, {"@_LE_Text"}, kTexts, "LABEL"},
        {L_WELLS, {"@_WE_Line", "@_WE_Poly"}, kLines | kPolygons | kCurves, ""},
        {L_WELLS, {"@_WE_Text"}, kTexts, "LABEL"},
    };
    return groups;
}

// Pixels of an image other than its most frequent colour (the background).
long DrawnPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++colours[line[x]];
    }
    long most = 0;
    for (const auto& [colour, count] : colours)
        most = std::max(most, count);
    return static_cast<long>(image.width()) * image.height() - most;
}

// QGIS's side: the script started once, asked a line at a time.
class Qgis
{
public:
    Qgis(const std::vector<std::string>& args)
    {
        QStringList list{QGIS_SCRIPT};
        for (const std::string& a : args)
            list << QString::fromStdString(a);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // QGIS keeps its profile and settings in a home of its own, not the developer's
        if (!m_home.isValid())
            Fail("no temporary folder for QGIS's home");
        environment.insert("HOME", m_home.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.remove(variable);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QGIS_PYTHON, list);
        if (!m_process.waitForStarted(30000))
            Fail(std::string("QGIS's Python (") + QGIS_PYTHON + ") did not start: scripts/deps.sh bench");
    }
    ~Qgis()
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }

    // The answer's words after `word`, read until a line starts with it.
    std::vector<std::string> Ask(const std::string& request, const std::string& word)
    {
        m_process.write((request + "\n").c_str());
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(600000))
                    Fail("QGIS did not answer \"" + request + "\"");
            std::istringstream line(m_process.readLine().toStdString());
            std::vector<std::string> words;
            for (std::string w; line >> w;)
                words.push_back(w);
            if (words.empty())
                continue;
            if (words[0] == "error")
                Fail("QGIS: " + line.str());
            if (words[0] == word)
                return std::vector<std::string>(words.begin() + 1, words.end());
            m_lines.push_back(std::move(words));
        }
    }
    // The lines read before the last answer, taken.
    std::vector<std::vector<std::string>> Take() { return std::move(m_lines); }

    double Time(const char* request) { return std::stod(Ask(request, request).at(0)); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    std::vector<std::vector<std::string>> m_lines;
};

class BenchProgram
{
public:
    BenchProgram() : m_map("qgisbench")
    {
        Export();
        std::vector<std::string> args = {std::to_string(m_map.Width()), std::to_string(m_map.Height())};
        for (double v : ViewExtent())
            args.push_back(Text(v));
        args.push_back(m_projection.string());
        for (std::size_t i = 0; i < m_sets.size(); ++i) {
            args.push_back(m_sets[i].string());
            args.push_back(SetGroups()[m_groupOfSet[i]].labels);
        }
        m_qgis = std::make_unique<Qgis>(args);
        CheckSameWork();
    }

    void Redraw() { m_map.Redraw(); }
    void Build() { m_map.Build(); }
    void ShowTemplate() { m_map.ShowTemplate(); }
    void OpenSaved() { m_map.Open(m_saved); }

    // The saved map, opened from the region template, draws what the build
    // drew, into the same image; a build after the open draws the same items
    // again (the open leaves the layers of the build on, no others).  Run
    // before the opens are timed.
    void CheckSavedMap()
    {
        if (!m_saved.empty())
            return;
        m_saved = m_map.SavedMap();
        const std::map<E_Layer, int> built = m_map.ItemsPerLayer();
        m_map.Redraw();
        const QImage builtImage = m_map.GL().GetDispContext()->GrabImage();
        m_map.ShowTemplate();
        m_map.Open(m_saved);
        if (m_map.ItemsPerLayer() != built)
            Fail("the saved map " + m_saved + " opens with other items than the build drew");
        m_map.Redraw();
        const QImage opened = m_map.GL().GetDispContext()->GrabImage();
        opened.save(QString::fromStdString((m_map.Work() / "opened.png").string()));
        if (opened != builtImage)
            Fail("the saved map " + m_saved + " draws another image than the build (opened.png, ours.png)");
        std::printf("the saved map %s opens with the build's items and image\n", m_saved.c_str());
        m_map.Build();
        if (m_map.ItemsPerLayer() != built)
            Fail("a build after the open of the saved map " + m_saved + " draws other items than the build before");
    }
    double QgisRender() { return m_qgis->Time("render"); }
    double QgisOpenAndRender() { return m_qgis->Time("open"); }
    std::size_t Features() const { return m_features; }

private:
    static std::string Text(double v)
    {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return buffer;
    }

    // The export wizard run on the built map, as the user exports it.
    void Export()
    {
        {
            temptest::ExportScript script("ESRI Shapefile");
            m_map.Doc()->OnCmdMsg(tambrin::ID_EXPORT);
        }
        // The wizard's folder in the user's work folder.
        fs::path folder;
        for (const auto& entry : fs::recursive_directory_iterator(m_map.Work()))
            if (entry.is_directory() && entry.path().filename() == "ESRI Shapefiles")
                folder = entry.path();
        if (folder.empty())
            Fail("the export made no shapefile folder");
        const std::string name = m_map.Doc()->GetSettingsMgr()->GetExportFileName();
        m_projection = folder / (name + ".prj");
        if (!fs::exists(m_projection))
            Fail("the export wrote no projection file of the map: " + m_projection.string());
        // The sets of each group that were written (an empty one is not).
        for (std::size_t g = 0; g < SetGroups().size(); ++g)
            for (std::string stem : SetGroups()[g].stems) {
                if (stem[0] == '@')
                    stem = name + stem.substr(1);
                const fs::path shp = folder / (stem + ".shp");
                if (fs::exists(shp)) {
                    m_sets.push_back(shp);
                    m_groupOfSet.push_back(g);
                }
            }
    }

    // The map extent the view shows: its corners unprojected with the
    // view's matrices after a redraw.
    std::vector<double> ViewExtent()
    {
        m_map.Redraw();
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble x0, y0, z0, x1, y1, z1;
        gluUnProject(viewport[0], viewport[1], 0.0, model, projection, viewport, &x0, &y0, &z0);
        gluUnProject(viewport[0] + viewport[2], viewport[1] + viewport[3], 0.0, model, projection, viewport, &x1, &y1,
                     &z1);
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    // Per group, the features QGIS counts equal the items the map draws;
    // every layer the map draws has its groups; both images hold drawn
    // pixels.
    void CheckSameWork()
    {
        Tally tally;
        CKvDispMap& map = m_map.Map();
        map.SetContext(&tally);
        map.Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, regionmap::kAllCultures, false);
        map.SetContext(&m_map.GL());

        std::vector<long> features(SetGroups().size(), 0);
        m_qgis->Ask("counts", "end");
        for (const std::vector<std::string>& line : m_qgis->Take())
            if (line.size() == 3 && line[0] == "count")
                features.at(m_groupOfSet.at(std::stoul(line[1]))) += std::stol(line[2]);
        std::set<E_Layer> checked;
        std::printf("%-22s %-40s %10s %10s\n", "layer", "sets", "drawn", "features");
        for (std::size_t g = 0; g < SetGroups().size(); ++g) {
            const SetGroup& group = SetGroups()[g];
            const int drawn = tally.Count(group.layer, group.kinds);
            std::string stems;
            for (const std::string& stem : group.stems)
                stems += (stems.empty() ? "" : " ") + stem;
            if (stems.size() > 40)
                stems = stems.substr(0, 37) + "...";
            std::printf("%-22s %-40s %10d %10ld\n", CKvLayerInfo::GetLayerTitle(group.layer).c_str(), stems.c_str(),
                        drawn, features[g]);
            if (drawn != features[g])
                Fail("the map draws " + std::to_string(drawn) + " and QGIS reads " + std::to_string(features[g]) +
                     " features of " + stems);
            if (drawn > 0)
                checked.insert(group.layer);
            m_features += static_cast<std::size_t>(features[g]);
        }
        for (E_Layer layer : tally.Layers())
            if (tally.Count(layer, kLines | kPolygons | kTexts | kCurves) > 0 && !checked.count(layer))
                Fail("the map draws layer " + CKvLayerInfo::GetLayerAbbr(layer) + ", which QGIS is not given");

        const fs::path png = m_map.Work() / "qgis.png";
        const std::vector<std::string> check = m_qgis->Ask("check " + png.string(), "pixels");
        const long qgisPixels = std::stol(check.at(0));
        if (std::stoi(check.at(1)) != m_map.Width() || std::stoi(check.at(2)) != m_map.Height())
            Fail("QGIS's image is not of the view's size");
        m_map.Redraw();
        const QImage ours = m_map.GL().GetDispContext()->GrabImage();
        ours.save(QString::fromStdString((m_map.Work() / "ours.png").string()));
        const long ourPixels = DrawnPixels(ours);
        std::printf("pixels drawn: ours %ld, QGIS %ld, of %d x %d\n", ourPixels, qgisPixels, m_map.Width(),
                    m_map.Height());
        if (ourPixels <= 0 || qgisPixels <= 0)
            Fail("an image holds no drawn pixel");
        if (ours.width() != m_map.Width() || ours.height() != m_map.Height())
            Fail("our image is not of the view's size");
        // The texts are markers in the timed renders: QGIS's labelling
        // engine, drawing every label, is measured once here.
        std::printf("QGIS rendering with every text labelled: %.1f s once (the timed renders draw a marker at each "
                    "text)\n",
                    m_qgis->Time("labels"));
    }

    regionmap::Program m_map;
    std::string m_saved;
    fs::path m_projection;
    std::vector<fs::path> m_sets;
    std::vector<std::size_t> m_groupOfSet; // by set, its group
    std::unique_ptr<Qgis> m_qgis;
    std::size_t m_features = 0;
};

std::unique_ptr<BenchProgram> g_program;

BenchProgram& Program()
{
    if (!g_program)
        g_program = std::make_unique<BenchProgram>();
    return *g_program;
}

// Ours and QGIS's side in turns, each iteration starting with the other;
// the iteration's time is ours, after `prepare` (untimed).  Counters:
// "qgis_ms", QGIS's mean, and `ratio`, ours over QGIS's (`oursOverQgis`)
// or the other way round.
template <class Ours, class Theirs, class Prepare = void (*)()>
void InTurns(benchmark::State& state, Ours ours, Theirs theirs, const char* ratio, bool oursOverQgis,
             Prepare prepare = [] {})
{
    double ourTotal = 0, qgisTotal = 0;
    bool qgisFirst = true;
    for (auto _ : state) {
        prepare();
        double qgis = 0;
        if (qgisFirst)
            qgis = theirs();
        const Clock::time_point start = Clock::now();
        ours();
        const double mine = Seconds(start);
        if (!qgisFirst)
            qgis = theirs();
        qgisFirst = !qgisFirst;
        ourTotal += mine;
        qgisTotal += qgis;
        state.SetIterationTime(mine);
    }
    state.counters[ratio] = oursOverQgis ? ourTotal / qgisTotal : qgisTotal / ourTotal;
    state.counters["qgis_ms"] = qgisTotal / static_cast<double>(state.iterations()) * 1000.0;
    state.counters["features"] = static_cast<double>(Program().Features());
}

// Our redraw and QGIS's render of the open layers.
void BM_RedrawAndQgisRender(benchmark::State& state)
{
    BenchProgram& program = Program();
    InTurns(state, [&] { program.Redraw(); }, [&] { return program.QgisRender(); }, "qgis_to_redraw", false);
}

// Our whole build and QGIS opening the shapefiles and rendering them.
void BM_BuildAndQgisOpen(benchmark::State& state)
{
    BenchProgram& program = Program();
    InTurns(state, [&] { program.Build(); }, [&] { return program.QgisOpenAndRender(); }, "build_to_qgis", true);
}

// Our File > Open of the saved map, from the region template, and QGIS
// opening the shapefiles and rendering them.
void BM_OpenSavedAndQgisOpen(benchmark::State& state)
{
    BenchProgram& program = Program();
    program.CheckSavedMap();
    InTurns(
        state, [&] { program.OpenSaved(); }, [&] { return program.QgisOpenAndRender(); }, "open_to_qgis", true,
        [&] { program.ShowTemplate(); });
}

// Our whole build right after File > Open of the saved map (untimed), and
// QGIS opening the shapefiles and rendering them: the same goal as a build's.
void BM_BuildAfterOpenAndQgisOpen(benchmark::State& state)
{
    BenchProgram& program = Program();
    program.CheckSavedMap();
    InTurns(
        state, [&] { program.Build(); }, [&] { return program.QgisOpenAndRender(); }, "build_to_qgis", true,
        [&] {
            program.ShowTemplate();
            program.OpenSaved();
        });
}

BENCHMARK(BM_RedrawAndQgisRender)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(BM_BuildAndQgisOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_OpenSavedAndQgisOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_BuildAfterOpenAndQgisOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    CTambrinPCQtApp app(argc, argv);
    kvui::MessageCapture boxes; // nobody answers boxes here
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter);
    g_program.reset();
    reporter.PrintCounter("QGIS render of the map's shapefiles / our redraw of the built map",
                          "BM_RedrawAndQgisRender", "qgis_to_redraw", "goal: 10 or more");
    reporter.PrintCounter("our whole build (database query, items, draw) / QGIS opening the shapefiles and "
                          "rendering them",
                          "BM_BuildAndQgisOpen", "build_to_qgis", "goal: 1 or less; we query a database, QGIS "
                          "reads files");
    reporter.PrintCounter("opening the saved map / QGIS opening and rendering the shapefiles",
                          "BM_OpenSavedAndQgisOpen", "open_to_qgis", "goal: 0.5 or less");
    reporter.PrintCounter("our whole build after opening the saved map / QGIS opening the shapefiles and "
                          "rendering them",
                          "BM_BuildAfterOpenAndQgisOpen", "build_to_qgis", "goal: 1 or less, as a build's");
    return 0;
}
