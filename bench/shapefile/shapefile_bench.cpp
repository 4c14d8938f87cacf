// The shapefile export of the demo map: the demo database at its default
// size (every Gulf block, 2,000 wells), every layer of the map program on,
// built once over the Gulf and its coast as the layer manager builds a map;
// then the converters alone write every layer's sets (shapefiles, tables,
// projection files), beside GDAL's ogr2ogr (Debian gdal-bin) writing the
// same sets as shapefiles from GeoJSON copies of them made beforehand (one
// run over a virtual data source of every copy).  Goal: the export within
// 1.5 times ogr2ogr ("export_to_ogr2ogr" <= 1.5).
// Run:  build/bench/bench_shapefile
#include "demo_bench_database.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvShpConverter.h"
#include "KvUtRegistry.h"
#include "bench_ratio.h"
#include "kvregistry.h"

#include <QApplication>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace
{

namespace fs = std::filesystem;

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

const E_Layer kLayers[] = {
    L_LEASES,       L_WELLS,         L_APDS,             L_PLANS,           L_FAIRWAYS,     L_3MILE_LINES,
    L_8G_LINES,     L_LEASE_TERM,    L_SHORELINES,       L_PIPELINES,       L_CONCESSIONS,  L_LEASE_BLOCKS,
    L_PLATFORMS,    L_PROSPECTS,     L_UNITS,            L_TICK_MARKS,      L_2D_SHOTPOINTS, L_3D_SHOTPOINTS,
    L_WATER_DEPTH,  L_FIELDS,        L_FIELD_BLOCKS,     L_RESERVOIRS,      L_SANDS,        L_FINAL_BORDER,
    L_COUNTY_LINES, L_STATE_LINES,   L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_PLANNING_AREA,
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "shapefile benchmark: %s\n", message.c_str());
    std::abort();
}

// Runs a program to its end (argument list, no shell); false when it failed.
bool Run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class BenchMap
{
public:
    BenchMap() : m_root(m_db.root)
    {
        kvreg::SetValue(kKey, "HOME_DIR", TAMBRIN_HOME_DIR);
        fs::create_directories(m_root / "work");
        kvreg::SetValue(kKey, "WORK_DIR", (m_root / "work").string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath(kKey);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvUtRegistry::S_SetPathOnLLdrv();
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        CKvLog::SetLogLevel(0); // the log is not what is measured
        Build();
        PrepareReference();
    }

    // The converters write every layer of the built map into the folder.
    void Export(const fs::path& folder)
    {
        CKvShpConverter converter;
        converter.SetExportFolder(folder.string());
        if (!m_layers.Convert(&converter, L_ALL_LAYERS, false) || !converter.V_ExportProjectFiles())
            Fail("the export failed");
    }
    // ogr2ogr writes the same sets from the GeoJSON copies.
    void Reference(const fs::path& folder)
    {
        if (!Run({"ogr2ogr", "-f", "ESRI Shapefile", folder.string(), m_vrt.string()}))
            Fail("ogr2ogr failed");
    }
    fs::path Fresh(const char* name)
    {
        const fs::path folder = m_root / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }
    int Sets() const { return m_sets; }

private:
    void Build()
    {
        CKvMapBounds& bounds = m_settings.GetMapBounds();
        bounds.SetXYBounded(false);
        bounds.SetLatMin(25.5);
        bounds.SetLatMax(31.5);
        bounds.SetLonMin(-98.0);
        bounds.SetLonMax(-87.5);
        bounds.SetScale(500000);
        bounds.SetPrimeProj(3);
        bounds.SetFeet(true);
        m_map.SetUseWaitCursor(false);
        m_map.SetMapBoundPtr(m_settings.GetMapBoundsPtr());
        m_map.GetScissors()->CreateLLBounds(bounds);
        m_layers.SetGlobalSettings(&m_global);
        m_layers.SetSettingsManager(&m_settings);
        m_layers.SetMap(&m_map);
        m_layers.SetBounds(m_settings.GetMapBoundsPtr());
        for (E_Layer layer : kLayers) {
            m_settings.GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
            m_layers.GetQueryOrder()->AddLayer(layer);
            m_layers.SetLayerOn(layer, true);
        }
        m_layers.ExecuteQuery(L_ALL_LAYERS, true, false, false);
        m_layers.SetActiveMap(true);
        m_settings.SetExportFileName("DemoMap");
    }
    // One export, its sets copied as GeoJSON and listed in a virtual data
    // source whose layers carry the sets' names.
    void PrepareReference()
    {
        const fs::path sets = Fresh("sets");
        Export(sets);
        const fs::path copies = Fresh("geojson");
        std::string vrt = "<OGRVRTDataSource>\n";
        for (const auto& entry : fs::directory_iterator(sets)) {
            if (entry.path().extension() != ".shp")
                continue;
            const std::string stem = entry.path().stem().string();
            const fs::path copy = copies / (stem + ".geojson");
            if (!Run({"ogr2ogr", "-f", "GeoJSON", copy.string(), entry.path().string()}))
                Fail("no GeoJSON copy of " + stem);
            vrt += "  <OGRVRTLayer name=\"" + stem + "\"><SrcDataSource>" + copy.string() +
                   "</SrcDataSource></OGRVRTLayer>\n";
            ++m_sets;
        }
        vrt += "</OGRVRTDataSource>\n";
        m_vrt = copies / "all.vrt";
        std::ofstream(m_vrt) << vrt;
    }

    benchdb::DemoDatabase m_db{"shpbench", TAMBRIN_HOME_DIR};
    fs::path m_root;
    CKvSettingsManager m_settings{true};
    CKvSettings m_global;
    CKvDispMap m_map{nullptr};
    CKvLayerMgr m_layers;
    fs::path m_vrt;
    int m_sets = 0;
};

BenchMap& Map()
{
    static BenchMap map;
    return map;
}

void BM_Export(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = map.Fresh("export");
        state.ResumeTiming();
        map.Export(folder);
    }
    state.counters["sets"] = map.Sets();
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseRealTime();

void BM_Ogr2ogr(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = map.Fresh("reference");
        state.ResumeTiming();
        map.Reference(folder);
    }
}
BENCHMARK(BM_Ogr2ogr)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Map();
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    reporter.PrintRatio("export_to_ogr2ogr", "BM_Export", "BM_Ogr2ogr", "goal <= 1.5");
    return 0;
}
