// The layer data sets of a Gulf of Mexico map on the demo database (built
// once at its default size in a temporary folder, removed with the object):
// every layer kind over a window of half a degree (about a hundred blocks)
// where the wells are densest -- wells with their directional surveys,
// tops, logs, velocities and reservoirs, permits, lease blocks, leases with
// their lessees, concessions, units, the field family, prospects,
// pipelines, platforms, plans, the culture lines, county and state lines,
// the onshore land grid and culture, 2-D and 3-D seismic, water depth and
// the map frame -- loaded as a map build loads them (query, fetch, items,
// spill files in the work folder), with the statements one load ran.  The
// program defines TAMBRIN_HOME_DIR (the product home the builder reads).
#pragma once

#include "KvDb.h"
#include "KvDbAPDSet.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbConcessionsSet.h"
#include "KvDbConnectionScope.h"
#include "KvDbCountyStateSets.h"
#include "KvDbDatasetSet.h"
#include "KvDbDepthSet.h"
#include "KvDbInfo.h"
#include "KvDbLandCultureSet.h"
#include "KvDbLayerData.h"
#include "KvDbLeaseBlockSet.h"
#include "KvDbLeaseSet.h"
#include "KvDbLineCultureSets.h"
#include "KvDbMapFrameSets.h"
#include "KvDbPipeSet.h"
#include "KvDbPlanSet.h"
#include "KvDbPlatformSet.h"
#include "KvDbProgress.h"
#include "KvDbProspectSet.h"
#include "KvDbSeismicSets.h"
#include "KvDbTwnSecSet.h"
#include "KvDbWellSet.h"
#include "KvDbZizuzUrevSet.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "demo_bench_database.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "ora_session.h"
#include "sql_capture.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace layersets {

namespace fs = std::filesystem;

inline const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";
constexpr double kSide = 0.5; // degrees: a square of about ten blocks a side

class NullProgress : public CKvDbProgress
{
public:
    int CheckCancelButton() override { return 0; }
    void SetStatus(const char*) override {}
    int StepIt() override { return 0; }
    bool IsWindow() const override { return true; }
};

class Map
{
public:
    Map() : m_db("kvdbbench", TAMBRIN_HOME_DIR)
    {
        kvreg::SetValue(kKey, "HOME_DIR", TAMBRIN_HOME_DIR);
        fs::create_directories(m_db.root / "work");
        kvreg::SetValue(kKey, "WORK_DIR", (m_db.root / "work").string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkPath(kKey);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvUtRegistry::S_SetPathOnLLdrv();
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        CKvLog::SetLogLevel(0); // the log is not what is measured
        ChooseWindow();
        Configure();
        CaptureStatements();
    }
    // One load of every layer, as the refresh of a map build loads them:
    // inside its connection scope, where the data sets' own logons are
    // taken again; the items filed.
    int LoadLayers()
    {
        CKvDbConnectionScope connections;
        NullProgress progress;
        int items = 0;
        for (Layer& layer : m_layers) {
            layer.store->DeleteUSet(1, 0);
            const std::unique_ptr<CKvDb> set = layer.make(layer.store.get(), &progress, &m_bounds, &layer.settings);
            set->DoQueryUSet(1, 0);
            if (set->GetQueryFailed())
                Fail(CKvLayerInfo::GetLayerTitle(layer.id) + ": the data set failed");
            items += layer.store->GetUSetSize(1, 0);
        }
        return items;
    }

    // The layers' spill files closed, as a build closes them before it
    // reads the items back.
    void CloseFiles()
    {
        for (Layer& layer : m_layers)
            layer.store->Hibernate(nullptr, 99, 99);
    }

    // The captured statements through the access object; the cells read.
    std::size_t RunThroughStandIn(CKvDbAbsDataMgr& mgr)
    {
        return sqlcapture::RunThroughStandIn(mgr, m_statements, [](const std::string& m) { Fail(m); });
    }

    // Their translations on the stand-in's own SQLite connection, every
    // value read as text and copied.
    std::size_t RunRawSqlite()
    {
        return sqlcapture::RunRawSqlite(m_session->Handle(), m_translated, [](const std::string& m) { Fail(m); });
    }

    std::size_t Statements() const { return m_statements.size(); }
    // The statements of the load, in order.
    const std::vector<std::string>& StatementTexts() const { return m_statements; }
    std::size_t Layers() const { return m_layers.size(); }
    // The items of each layer in the last load, by the layer's abbreviation.
    std::map<std::string, int> ItemsPerLayer() const
    {
        std::map<std::string, int> items;
        for (const Layer& layer : m_layers)
            items[CKvLayerInfo::GetLayerAbbr(layer.id)] = layer.store->GetUSetSize(1, 0);
        return items;
    }
    // The work folder, which holds the layers' spill files.
    fs::path Work() const { return m_db.root / "work"; }
    int Blocks() const { return m_blocks; }

private:
    [[noreturn]] static void Fail(const std::string& message)
    {
        std::fprintf(stderr, "data set benchmark: %s\n", message.c_str());
        std::abort();
    }

    // The square of kSide degrees with the most wells.
    void ChooseWindow()
    {
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        std::vector<std::pair<double, double>> wells;
        for (int r = 0, n = mgr.Select("select surf_lat, surf_long from GULF_MEXICO_WELL_LOC"); r < n; ++r)
            wells.emplace_back(std::atof(mgr.GetItem(r, 0)), std::atof(mgr.GetItem(r, 1)));
        std::size_t best = 0;
        double lat = 0, lon = 0;
        for (const auto& [la, lo] : wells) {
            const std::size_t inside = std::count_if(wells.begin(), wells.end(), [&](const auto& w) {
                return std::fabs(w.first - la) <= kSide / 2 && std::fabs(w.second - lo) <= kSide / 2;
            });
            if (inside > best) {
                best = inside;
                lat = la;
                lon = lo;
            }
        }
        m_bounds.SetLatMin(lat - kSide / 2);
        m_bounds.SetLatMax(lat + kSide / 2);
        m_bounds.SetLonMin(lon - kSide / 2);
        m_bounds.SetLonMax(lon + kSide / 2);
        m_bounds.SetXYBounded(false);
        m_bounds.SetFeet(true);
        m_bounds.SetPrimeProj(3);
        std::ostringstream blocks;
        blocks << "select count(distinct refnum) from GULF_MEXICO_LBV where lat between " << lat - kSide / 2 << " and "
               << lat + kSide / 2 << " and lon between " << lon - kSide / 2 << " and " << lon + kSide / 2;
        mgr.Select(blocks.str());
        m_blocks = std::atoi(mgr.GetItem(0, 0));
        mgr.Disconnect();
    }

    using Make = std::function<std::unique_ptr<CKvDb>(CKvDbLayerData*, CKvDbProgress*, CKvMapBounds*, CKvSettings*)>;

    // A layer of the map: its settings (user set 0 of post 1 on the
    // dataset), its store and its data set.
    struct Layer {
        E_Layer id;
        CKvSettings settings;
        std::unique_ptr<CKvDbLayerData> store;
        Make make;
    };

    template <class Set>
    static Make Plain()
    {
        return [](CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvSettings* settings) {
            return std::make_unique<Set>(store, progress, bounds, nullptr, settings);
        };
    }

    CKvSettings& Add(E_Layer id, const char* dataset, Make make)
    {
        Layer& layer = m_layers.emplace_back();
        layer.id = id;
        layer.settings.SetLayerID(id);
        layer.settings.SetString("Post#1\\USET#0\\DATASET", dataset);
        layer.store = std::make_unique<CKvDbLayerData>(id);
        layer.make = std::move(make);
        return layer.settings;
    }

    // Every layer kind of the Gulf of Mexico map, on the demo datasets.
    void Configure()
    {
        m_layers.reserve(40);
        CKvSettings& wells = Add(L_WELLS, "GULF_MEXICO", Plain<CKvDbWellSet>());
        wells.SetBoolean("Post#1\\DIR_SHOW_DIR", true);
        wells.SetBoolean("Post#1\\TOP_DISPLAY", true);
        wells.SetVecString("Post#1\\CHOSEN_LIST_ITEMS",
                           {"LETTER_'L'_FOR_LOG", "LETTER_'V'_FOR_VEL.", "WELLS_RESERVOIR_NAME"});
        for (const char* word : {"MUL_WELLDIR", "MUL_WELLLOG", "MUL_WELLTOP", "MUL_WELLVEL"}) {
            wells.SetVecString(std::string("Post#1\\") + word + "\\USET_LIST", {"USET#0"});
            wells.SetString(std::string("Post#1\\") + word + "\\USET#0\\DATASET", "GULF_MEXICO");
        }
        Add(L_APDS, "GULF_MEXICO", Plain<CKvDbAPDSet>());
        Add(L_LEASE_BLOCKS, "GULF_MEXICO", Plain<CKvDbLeaseBlockSet>());
        CKvSettings& leases =
            Add(L_LEASES, "GULF_MEXICO",
                [this](CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvSettings* settings) {
                    return std::make_unique<CKvDbLeaseSet>(store, progress, bounds, nullptr, settings,
                                                           &m_layers[2].settings);
                });
        leases.SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"LESSEE_&_PERCENT"});
        Add(L_CONCESSIONS, "GULF_MEXICO", Plain<CKvDbConcessionsSet>());
        Add(L_UNITS, "GULF_MEXICO", Plain<CKvDbUnitSet>());
        Add(L_FIELDS, "GULF_MEXICO", Plain<CKvDbFieldSet>());
        Add(L_FIELD_BLOCKS, "GULF_MEXICO", Plain<CKvDbFieldBlkSet>());
        Add(L_RESERVOIRS, "GULF_MEXICO", Plain<CKvDbReservoirSet>());
        Add(L_SANDS, "GULF_MEXICO", Plain<CKvDbSandSet>());
        Add(L_PROSPECTS, "GULF_MEXICO", Plain<CKvDbProspectSet>());
        Add(L_PIPELINES, "GULF_MEXICO", Plain<CKvDbPipeSet>());
        Add(L_PLATFORMS, "GULF_MEXICO", Plain<CKvDbPlatformSet>());
        Add(L_PLANS, "GULF_MEXICO", Plain<CKvDbPlanSet>());
        Add(L_3MILE_LINES, "GULF_MEXICO", Plain<CKvDb3MileSet>());
        Add(L_8G_LINES, "GULF_MEXICO", Plain<CKvDb8MileSet>());
        Add(L_SHORELINES, "GULF_MEXICO", Plain<CKvDbShoreLineSet>());
        Add(L_FAIRWAYS, "GULF_MEXICO", Plain<CKvDbFairWaySet>());
        Add(L_LEASE_TERM, "GULF_MEXICO", Plain<CKvDbLTILineSet>());
        Add(L_PLANNING_AREA, "GULF_MEXICO", Plain<CKvDbPlanAreaSet>());
        Add(L_COUNTY_LINES, "GULF_MEXICO", Plain<CKvDbCountylineSet>());
        Add(L_STATE_LINES, "GULF_MEXICO", Plain<CKvDbStatelineSet>());
        CKvSettings& townships = Add(L_TOWNSHIP_SECTION, "GULF_MEXICO", Plain<CKvDbTwnSecSet>());
        townships.SetBoolean("Post#1\\USET#0\\TWN_POST_LINE", true);
        townships.SetBoolean("Post#1\\USET#0\\SEC_POST_LINE", true);
        Add(L_SURVEY_ABSTRACT, "GULF_MEXICO", Plain<CKvDbSrvAbsSet>());
        Add(L_LAND_CULTURE, "GULF_MEXICO", Plain<CKvDbLandCultureSet>());
        Add(L_2D_SHOTPOINTS, "TGSGOM", Plain<CKvDb2DSet>());
        Add(L_3D_SHOTPOINTS, "VERITAS_SPEC", Plain<CKvDb3DSet>());
        Add(L_WATER_DEPTH, "GULF_MEXICO", Plain<CKvDbDepthSet>());
        Add(L_FINAL_BORDER, "GULF_MEXICO", Plain<CKvDbFinalBorderSet>());
        Add(L_TICK_MARKS, "GULF_MEXICO",
            [](CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvSettings* settings) {
                return std::make_unique<CKvDbTickSet>(store, progress, nullptr, bounds, settings);
            });
    }

    // The statements of one load, from the SQL log, and their translations.
    void CaptureStatements()
    {
        m_statements = sqlcapture::Capture("kvdbbench", [this] { LoadLayers(); });
        if (m_statements.empty())
            Fail("no statement was captured in the SQL log");
        kvora::Error error;
        m_session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", error);
        if (!m_session)
            Fail(error.text);
        for (const std::string& sql : m_statements)
            m_translated.push_back(m_session->translator().Translate(sql)->sql);
    }

    benchdb::DemoDatabase m_db;
    CKvMapBounds m_bounds;
    std::vector<Layer> m_layers;
    std::vector<std::string> m_statements, m_translated;
    std::unique_ptr<kvora::Session> m_session;
    int m_blocks = 0;
};

} // namespace layersets
