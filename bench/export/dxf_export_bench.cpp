// The DXF export of the drawn map: the demo database (built once at its
// default size) mapped over the Gulf and its coast with every layer on,
// written by the DXF display context as the export driver writes it; beside
// it ogr2ogr (GDAL) writing the same features to DXF from a GeoJSON copy of
// that file made beforehand, run as a program.
// Goal: our DXF within 2 times ogr2ogr's ("dxf_to_ogr2ogr" <= 2).
//   build/bench/bench_dxf_export
#include "demo_database.h"

#include "KvColor.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispDXF.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvLayerMgr.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempDoc.h"
#include "KvUtRegistry.h"
#include "bench_ratio.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";
const KVCulture kAllCultures = static_cast<KVCulture>(900);

const E_Layer kLayers[] = {
    L_LEASES,       L_WELLS,         L_APDS,             L_PLANS,           L_FAIRWAYS,     L_3MILE_LINES,
    L_8G_LINES,     L_LEASE_TERM,    L_SHORELINES,       L_PIPELINES,       L_CONCESSIONS,  L_LEASE_BLOCKS,
    L_PLATFORMS,    L_PROSPECTS,     L_UNITS,            L_TICK_MARKS,      L_2D_SHOTPOINTS, L_3D_SHOTPOINTS,
    L_WATER_DEPTH,  L_FIELDS,        L_FIELD_BLOCKS,     L_RESERVOIRS,      L_SANDS,        L_FINAL_BORDER,
    L_COUNTY_LINES, L_STATE_LINES,   L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_PLANNING_AREA,
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "DXF export benchmark: %s\n", message.c_str());
    std::abort();
}

// CPU time of the programs run so far, in milliseconds (the benchmark's
// own CPU time leaves out its children).
double g_childCpuMs = 0.0;

// A program run with its arguments, no shell, output dropped; true on exit 0.
bool RunProgram(const std::vector<std::string>& argv)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::FILE* null = std::freopen("/dev/null", "w", stdout);
        (void)null;
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = -1;
    struct rusage usage = {};
    ::wait4(child, &status, 0, &usage);
    g_childCpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class BenchDoc : public CKvTempDoc
{
};

class DemoMap
{
public:
    DemoMap()
    {
        std::string pattern = (fs::temp_directory_path() / "dxfbenchXXXXXX").string();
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
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath(kKey);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SaveConnectStringToFile(false);
        CKvDbDatasetSet::Clear();
        if (!m_doc.OnNewDocument())
            Fail("no document");
        CKvSettingsManager* settings = m_doc.GetSettingsMgr();
        CKvMapBounds& bounds = settings->GetMapBounds();
        bounds.SetXYBounded(false);
        bounds.SetLatMin(25.5);
        bounds.SetLatMax(31.5);
        bounds.SetLonMin(-98.0);
        bounds.SetLonMax(-87.5);
        bounds.SetScale(500000);
        bounds.SetPrimeProj(3);
        bounds.SetFeet(true);
        CKvLayerMgr* layers = m_doc.GetLayerManager();
        layers->SetBounds(settings->GetMapBoundsPtr());
        m_doc.GetDispMap()->GetScissors()->CreateLLBounds(bounds);
        for (E_Layer layer : kLayers) {
            settings->GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
            layers->SetLayerOn(layer, true);
        }
        layers->ExecuteQuery(L_ALL_LAYERS, true, false, false);
        CKvColor::LoadExpColorFile(CKvColor::EXP_DXF, "");
        m_ours = (m_root / "ours.dxf").string();
        m_copy = (m_root / "copy.geojson").string();
        m_theirs = (m_root / "theirs.dxf").string();
        if (!WriteOurs())
            Fail("the DXF file was not written");
        // The same features as a GeoJSON file, made once, outside the timing.
        if (!RunProgram({"ogr2ogr", "-f", "GeoJSON", m_copy, m_ours, "entities"}))
            Fail("ogr2ogr (gdal-bin) made no GeoJSON copy");
        m_bytes = static_cast<double>(fs::file_size(m_ours));
    }
    ~DemoMap()
    {
        CKvColor::ClearExpColorVector();
        kvreg::SetFile("");
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // The export driver's DXF writer on the drawn map.
    bool WriteOurs()
    {
        CKvDispMap* map = m_doc.GetDispMap();
        CKvDispDXF dxf;
        dxf.SetIsOpenGL(false);
        if (CKvMapBounds* bounds = map->GetMapBoundPtr()) {
            dxf.SetScale(bounds->GetScale());
            dxf.SetLowLeft(bounds->GetMinXY());
            dxf.SetUpRight(bounds->GetMaxXY());
        }
        dxf.SetLayers(dxf.GetDXFLayers(map, true, false, ""));
        if (!dxf.Initialize(m_ours, false, ""))
            return false;
        map->SetContext(&dxf);
        map->Draw(L_ALL_LAYERS, 99, 99, kAllCultures, false);
        map->SetContext(nullptr);
        return dxf.CloseFile();
    }
    // GDAL's DXF writer replaces no file: the last one goes first.
    bool WriteTheirs()
    {
        std::error_code ignored;
        fs::remove(m_theirs, ignored);
        return RunProgram({"ogr2ogr", "-f", "DXF", m_theirs, m_copy});
    }
    double Bytes() const { return m_bytes; }

private:
    fs::path m_root;
    BenchDoc m_doc;
    std::string m_ours, m_copy, m_theirs;
    double m_bytes = 0.0;
};

std::unique_ptr<DemoMap> g_map;

DemoMap& Map()
{
    if (!g_map)
        g_map = std::make_unique<DemoMap>();
    return *g_map;
}

void BM_DxfExport(benchmark::State& state)
{
    DemoMap& map = Map();
    for (auto _ : state)
        if (!map.WriteOurs())
            state.SkipWithError("the DXF file was not written");
    state.counters["bytes"] = map.Bytes();
}

void BM_Ogr2OgrDxf(benchmark::State& state)
{
    DemoMap& map = Map();
    const double before = g_childCpuMs;
    for (auto _ : state)
        if (!map.WriteTheirs())
            state.SkipWithError("ogr2ogr failed");
    state.counters["ogr2ogr_cpu_ms"] = (g_childCpuMs - before) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_Ogr2OgrDxf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    kvui::MessageCapture boxes; // nobody answers boxes here
    benchratio::Reporter reporter;
    benchratio::RunInterleaved(argc, argv, reporter);
    g_map.reset();
    reporter.PrintRatio("DXF of the demo map / ogr2ogr writing the same features to DXF", "BM_DxfExport",
                        "BM_Ogr2OgrDxf", "goal: 2 or less");
    // The ratio's CPU figure counts only this process; with ogr2ogr's own.
    double cpu = 0.0, low = 0.0, high = 0.0;
    if (reporter.CounterRange("BM_Ogr2OgrDxf", "ogr2ogr_cpu_ms", cpu, low, high) && cpu > 0.0)
        std::printf("on CPU time with ogr2ogr's own process counted: %.2f (ogr2ogr %.0f ms)\n",
                    reporter.Median("BM_DxfExport", true) / cpu, cpu);
    return 0;
}
