// The shapefile export of the map document through the export wizard, on a
// map of every layer of the demo database: every set reads back whole with
// GDAL (ogrinfo and ogr2ogr, Debian gdal-bin), the layers' sets hold what
// the database holds, the projection files name their systems (PROJ's
// projinfo), and a lease set imported back draws as many items.
#include "mapview_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbAbsDataMgr.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "template_testenv.h"
#include "wizard_scripts.h"

#include "shapefile_programs.h"
#include "fault_walk.h"
#include "kvfs_fault.h"

#include <shapefil.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

// Every layer of the map program but the user's own drawing and the layers
// of outside files.
const E_Layer kLayers[] = {
    L_LEASES,       L_WELLS,         L_APDS,             L_PLANS,           L_FAIRWAYS,     L_3MILE_LINES,
    L_8G_LINES,     L_LEASE_TERM,    L_SHORELINES,       L_PIPELINES,       L_CONCESSIONS,  L_LEASE_BLOCKS,
    L_PLATFORMS,    L_PROSPECTS,     L_UNITS,            L_TICK_MARKS,      L_2D_SHOTPOINTS, L_3D_SHOTPOINTS,
    L_WATER_DEPTH,  L_FIELDS,        L_FIELD_BLOCKS,     L_RESERVOIRS,      L_SANDS,        L_FINAL_BORDER,
    L_COUNTY_LINES, L_STATE_LINES,   L_TOWNSHIP_SECTION, L_SURVEY_ABSTRACT, L_LAND_CULTURE, L_PLANNING_AREA,
};

using viewtest::Query;
using viewtest::Rows;
using viewtest::ViewEnvironment;
using namespace tambrintest;

std::string Run(const std::vector<std::string>& args, bool& ok)
{
    return shptest::RunProgram(args, &ok);
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The features GDAL counts in a shapefile.
int OgrCount(const fs::path& shp)
{
    bool ok = false;
    const std::string info = Run({"ogrinfo", "-ro", "-so", "-al", shp.string()}, ok);
    EXPECT_TRUE(ok) << "ogrinfo (Debian gdal-bin) could not read " << shp;
    const size_t at = info.find("Feature Count: ");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 15);
}

int RecordCount(const fs::path& dbf)
{
    DBFHandle handle = DBFOpen(dbf.c_str(), "rb");
    const int count = handle ? DBFGetRecordCount(handle) : -1;
    if (handle)
        DBFClose(handle);
    return count;
}

int ShapeCount(const fs::path& shp)
{
    SHPHandle handle = SHPOpen(shp.c_str(), "rb");
    int count = -1;
    if (handle) {
        SHPGetInfo(handle, &count, nullptr, nullptr, nullptr);
        SHPClose(handle);
    }
    return count;
}

// The values of one record of a table, by field name.
std::map<std::string, std::string> Record(const fs::path& dbf, const std::string& field, const std::string& value)
{
    std::map<std::string, std::string> record;
    DBFHandle handle = DBFOpen(dbf.c_str(), "rb");
    if (!handle)
        return record;
    const int key = DBFGetFieldIndex(handle, field.c_str());
    for (int r = 0; key >= 0 && r < DBFGetRecordCount(handle) && record.empty(); ++r) {
        if (DBFReadStringAttribute(handle, r, key) != value)
            continue;
        for (int f = 0; f < DBFGetFieldCount(handle); ++f) {
            char name[12] = {};
            DBFGetFieldInfo(handle, f, name, nullptr, nullptr);
            record[name] = DBFReadStringAttribute(handle, r, f);
        }
        record["#"] = std::to_string(r);
    }
    DBFClose(handle);
    return record;
}

// A lease status as the shipped status table abbreviates it (columns 2 to
// 31 the status, 35 on the abbreviation), else the status itself.
std::string Abbreviated(const std::string& status)
{
    std::istringstream in(ReadText(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template" / "gulstnm.tab"));
    auto trim = [](std::string text) {
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \r") - first + 1);
    };
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 34 && line[0] != 'c' && trim(line.substr(1, 30)) == status)
            return trim(line.substr(34));
    }
    return status;
}

std::string Identify(const fs::path& prj)
{
    bool ok = false;
    const std::string out = Run({"projinfo", "--identify", ReadText(prj), "-o", "PROJ"}, ok);
    EXPECT_TRUE(ok) << "projinfo (Debian proj-bin) did not run on " << prj;
    return out;
}

class ShapefileExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        CKvDbDatasetSet::Clear();
        m_folder = ViewEnvironment::Install().UserWork() / "ESRI Shapefiles";
        fs::remove_all(m_folder);
    }
    // Every layer on, built over the Gulf and its coast as the layer
    // manager builds a map.
    void BuildMap(int zone, bool feet)
    {
        CKvSettingsManager* settings = m_doc.GetSettingsMgr();
        CKvMapBounds& bounds = settings->GetMapBounds();
        bounds.SetXYBounded(false);
        bounds.SetLatMin(25.5);
        bounds.SetLatMax(31.5);
        bounds.SetLonMin(-98.0);
        bounds.SetLonMax(-87.5);
        bounds.SetScale(500000);
        bounds.SetPrimeProj(zone);
        bounds.SetFeet(feet);
        CKvLayerMgr* layers = m_doc.GetLayerManager();
        layers->SetBounds(settings->GetMapBoundsPtr());
        m_doc.GetDispMap()->GetScissors()->CreateLLBounds(bounds);
        for (E_Layer layer : kLayers) {
            settings->GetLayerSettings(layer)->SetBoolean(KVS_ON_OFF, true);
            layers->SetLayerOn(layer, true);
        }
        layers->ExecuteQuery(L_ALL_LAYERS, true, false, false);
        layers->SetActiveMap(true);
    }
    bool ExportThroughTheWizard()
    {
        temptest::ExportScript script("ESRI Shapefile");
        return m_doc.Export(false, false, "", &m_exportSettings);
    }
    std::vector<fs::path> Shapefiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".shp")
                files.push_back(entry.path());
        return files;
    }

    temptest::TempDoc m_doc;
    CKvSettings m_exportSettings;
    kvui::MessageCapture m_boxes;
    fs::path m_folder;
};

TEST_F(ShapefileExport, EveryLayerOfTheDemoMapThroughTheWizard)
{
    BuildMap(3, true);
    ASSERT_TRUE(ExportThroughTheWizard());
    ASSERT_FALSE(m_boxes.Texts().empty());
    // the folder named, with the sets written in it
    const std::string said = m_boxes.Texts().back();
    EXPECT_EQ(said.rfind("Files exported successfully.\nThe files are in " + m_folder.string() + ": ", 0), 0u) << said;
    EXPECT_NE(said.find(".shp"), std::string::npos) << said;

    // Every set reads back whole, with as many shapes as records, and the
    // geographic system of the map's datum.
    const std::vector<fs::path> shapes = Shapefiles();
    ASSERT_GT(shapes.size(), 20u);
    // A set for each layer of the map, the final border's bounds beside.
    for (const char* stem : {"Leases", "LeasesText", "wellSurface_GULF_MEXICO", "wellBottom_GULF_MEXICO",
                             "wellDir_GULF_MEXICO_StraightLine", "apd", "planBlock", "PlanBlockText", "planaSite",
                             "fairway", "threemile", "8GLine", "leaseTerm", "shoreline", "pipeline", "concession",
                             "concessionText", "leaseBlock", "leaseBlockText", "platform", "prospect", "unit",
                             "tickmarkBoundary", "CornerTickLat", "2DShotpoint", "3DShotpoint", "3DShotpointTexts",
                             "waterDepth", "Fields", "fieldText", "fieldBlock", "reservoir", "sand", "fbdr_trimline",
                             "fbdr_borderline", "countyLine", "stateLine", "township", "twnSection", "survey",
                             "abstract", "culturePolitical", "planningArea"})
        EXPECT_TRUE(fs::exists(m_folder / (std::string(stem) + ".shp"))) << stem;
    const std::string bounds = ReadText(m_folder / "FileFbdrBounds.txt");
    EXPECT_EQ(bounds.rfind("FINALBORDER_BOUNDS_MINX ", 0), 0u) << bounds;
    EXPECT_NE(bounds.find("\r\nFINALBORDER_BOUNDS_MAXY "), std::string::npos) << bounds;
    for (const fs::path& shp : shapes) {
        fs::path dbf = shp, prj = shp;
        dbf.replace_extension(".dbf");
        prj.replace_extension(".prj");
        const int records = RecordCount(dbf);
        EXPECT_GT(records, 0) << shp << ": a kept set has records";
        EXPECT_EQ(ShapeCount(shp), records) << shp;
        EXPECT_EQ(OgrCount(shp), records) << shp;
        // The drawn map's own sets (layer code and kind) hold grid
        // coordinates and come without a projection file.
        const std::string stem = shp.stem().string();
        const bool display = stem.size() > 8 && (stem.ends_with("_Text") || stem.ends_with("_Line") ||
                                                 stem.ends_with("_Poly")) && stem[stem.size() - 8] == '_';
        if (!display) {
            EXPECT_TRUE(fs::exists(prj)) << prj;
        }
    }
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().string().find(".kvpart"), std::string::npos) << entry.path();
    EXPECT_NE(Identify(m_folder / "Leases.prj").find("EPSG:4267"), std::string::npos);
    const std::string map = m_doc.GetSettingsMgr()->GetExportFileName();
    EXPECT_NE(Identify(m_folder / (map + ".prj")).find("EPSG:26782"), std::string::npos) << map;

    // The layers' sets hold the rows of the database.
    const struct
    {
        const char* set;
        const char* sql;
    } counts[] = {
        {"platform", "select count(*) from TAMBRIN.GULF_MEXICO_PLAT_STR"},
        {"pipeline", "select count(*) from TAMBRIN.GULF_MEXICO_PLI"},
        {"apd", "select count(*) from TAMBRIN.GULF_MEXICO_WELL_APD"},
        {"planBlock", "select count(*) from TAMBRIN.GULF_MEXICO_PLANS_HDR"},
        // The map shows the leases to plot but for the no-bid, no-info and
        // deferred ones, which the layer's defaults leave out.
        {"Leases", "select count(*) from TAMBRIN.GULF_MEXICO_LEH where plotflg = 'Y' and stat not in ('NBL', "
                   "'NO INFO', 'DEFERRED')"},
    };
    for (const auto& c : counts) {
        std::vector<fs::path> found;
        for (const fs::path& shp : shapes)
            if (shp.stem().string().rfind(c.set, 0) == 0 && shp.stem().string().find("Text") == std::string::npos)
                found.push_back(shp);
        ASSERT_EQ(found.size(), 1u) << c.set;
        EXPECT_EQ(std::to_string(OgrCount(found[0])), Query(c.sql).at(0).at(0)) << c.set;
    }

    // Sampled rows: a platform's name and position, a lease's attributes.
    const Rows platform = Query("select s.com_id_num || '-' || s.struc_num, s.struc_name, l.lat, l.lon from "
                                "TAMBRIN.GULF_MEXICO_PLAT_STR s, TAMBRIN.GULF_MEXICO_PLAT_LOC l where l.com_id_num = "
                                "s.com_id_num and l.struc_num = s.struc_num order by 1");
    ASSERT_FALSE(platform.empty());
    for (const std::vector<std::string>& row : {platform.front(), platform.back()}) {
        const auto record = Record(m_folder / "platform.dbf", "ID", row[0]);
        ASSERT_FALSE(record.empty()) << row[0];
        EXPECT_EQ(record.at("Name"), row[1]);
        SHPHandle handle = SHPOpen((m_folder / "platform.shp").c_str(), "rb");
        SHPObject* point = SHPReadObject(handle, std::stoi(record.at("#")));
        EXPECT_NEAR(point->padfX[0], std::stod(row[3]), 1e-9) << row[0];
        EXPECT_NEAR(point->padfY[0], std::stod(row[2]), 1e-9) << row[0];
        SHPDestroyObject(point);
        SHPClose(handle);
    }
    const Rows lease = Query("select refnum, lenum, stat, to_char(acr, '9999990.000'), areacode from "
                             "TAMBRIN.GULF_MEXICO_LEH where plotflg = 'Y' and stat not in ('NBL', 'NO INFO', "
                             "'DEFERRED') order by refnum");
    ASSERT_FALSE(lease.empty());
    const auto record = Record(m_folder / "Leases.dbf", "Refnum", lease[0][0]);
    ASSERT_FALSE(record.empty()) << lease[0][0];
    std::string number = lease[0][1];
    std::replace(number.begin(), number.end(), '#', '_');
    EXPECT_EQ(record.at("LeaseNum"), number);
    EXPECT_EQ(record.at("Status"), Abbreviated(lease[0][2])) << "the leases' default abbreviates statuses";
    EXPECT_EQ(record.at("Acreage"), lease[0][3].substr(lease[0][3].find_first_not_of(' ')));
    EXPECT_EQ(record.at("AreaCode"), lease[0][4]);
}

TEST_F(ShapefileExport, AMetricMapsLeasesImportedBack)
{
    BuildMap(1615, false);
    ASSERT_TRUE(ExportThroughTheWizard());
    const std::string map = m_doc.GetSettingsMgr()->GetExportFileName();
    EXPECT_NE(Identify(m_folder / (map + ".prj")).find("EPSG:26715"), std::string::npos) << map;
    const int leases = OgrCount(m_folder / "Leases.shp");
    ASSERT_GT(leases, 0);

    // The lease polygons, imported as an outside shapefile, draw as many
    // items as the set holds.
    CKvSettings* shape = m_doc.GetSettingsMgr()->GetLayerSettings(L_SHAPE);
    shape->SetVecString(KVS_POST_LIST, {});
    {
        temptest::ImportScript script("ESRI Shapefile", (m_folder / "Leases.shp").string());
        ASSERT_TRUE(m_doc.Import());
    }
    CKvDispLayer* drawn = m_doc.GetDispMap()->GetDispLayer(L_SHAPE);
    ASSERT_NE(drawn, nullptr);
    int items = 0;
    std::vector<int> posts;
    drawn->GetPostList(posts);
    for (int post : posts)
        for (int uset : drawn->GetUSetList(post))
            for (int culture : drawn->GetCultureList(post, uset))
                // Culture 0 holds the items' hidden pick texts.
                items += culture == 0 ? 0 : drawn->GetCultureCount(post, uset, culture);
    EXPECT_EQ(items, leases);
}

// The names of the files the layer list of a folder names, in order.
std::vector<std::string> Listed(const fs::path& folder)
{
    std::vector<std::string> names;
    std::istringstream in(ReadText(folder / "layerSettings.txt"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        names.push_back(name);
    }
    return names;
}

TEST_F(ShapefileExport, TheMapDocumentBuildersFolder)
{
    BuildMap(3, true);
    m_doc.GetSettingsMgr()->SetMapName("Demo Map#1");
    m_doc.GetMapBoundPtr()->SetMapName("Demo Map#1");
    CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetHomePath(), "BREVANE", "touch started");
    const fs::path before = fs::current_path();
    ASSERT_TRUE(m_doc.Brevane(true, L_ALL_LAYERS));
    EXPECT_EQ(fs::current_path(), before);
    const fs::path shapes = ViewEnvironment::Install().UserWork() / "MXD Files" / "Shapefiles_Demo_Map_1";
    // The builder is started in the folder.
    EXPECT_TRUE(temptest::WaitFor([&] { return fs::exists(shapes / "started"); }));

    // The side files name only files that are there, each once.
    const std::vector<std::string> listed = Listed(shapes);
    ASSERT_GT(listed.size(), 20u);
    for (const std::string& name : listed) {
        EXPECT_TRUE(fs::exists(shapes / name)) << name;
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << name;
    }
    std::istringstream colours(ReadText(shapes / "color.txt"));
    for (std::string line; std::getline(colours, line);) {
        const std::string name = line.substr(0, line.find(".shp_") + 4);
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << line;
    }
    EXPECT_EQ(ReadText(shapes / "settingsMXD.txt").rfind("MXD_PROJECTION 3\r\nMXD_RECT_LAT ", 0), 0u);
    EXPECT_EQ(OgrCount(shapes / "MapBound.shp"), 1);
    EXPECT_NE(Identify(shapes / "Demo_Map_1.prj").find("EPSG:26782"), std::string::npos);

    // One layer again: only its files and lines are replaced.
    const auto leasesWritten = fs::last_write_time(shapes / "Leases.shp");
    const int platforms = OgrCount(shapes / "platform.shp");
    ASSERT_TRUE(m_doc.Brevane(false, L_PLATFORMS));
    const std::vector<std::string> again = Listed(shapes);
    EXPECT_EQ(std::count(again.begin(), again.end(), "platform.shp"), 1);
    EXPECT_EQ(again.size(), listed.size());
    EXPECT_EQ(fs::last_write_time(shapes / "Leases.shp"), leasesWritten);
    EXPECT_EQ(OgrCount(shapes / "platform.shp"), platforms);

    // A builder that is not installed is reported; the export stands.
    CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetHomePath(), "BREVANE", "no-such-brevane-program");
    m_boxes.Clear();
    EXPECT_TRUE(m_doc.Brevane(true, L_PLATFORMS));
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Unable to open the MXD module.\nPlease contact Korvane Inc."});
    CKvUtRegistry::SetRegistry(CKvUtRegistry::S_GetHomePath(), "BREVANE", "");
}

TEST_F(ShapefileExport, AFolderThatCannotBeMadeFailsTheExport)
{
    BuildMap(3, true);
    // A file where the export folder should be.
    fs::create_directories(m_folder.parent_path());
    std::ofstream(m_folder) << "not a folder";
    EXPECT_FALSE(ExportThroughTheWizard());
    ASSERT_FALSE(m_boxes.Texts().empty());
    // The final message names the file that could not be written there.
    EXPECT_NE(m_boxes.Texts().back().find(m_folder.string()), std::string::npos) << m_boxes.Texts().back();
    EXPECT_EQ(ReadText(m_folder), "not a folder");
    fs::remove(m_folder);
}

// Every call of the file layer that a shapefile export over an earlier one
// makes, failed in turn: the folder is as the earlier export left it, byte
// for byte (what the refused export made is gone, what it replaced is back),
// or as the export writes it; a refused export says the file of the failed
// call and its cause.
TEST_F(ShapefileExport, ARefusedExportLeavesTheFolderAsItWas)
{
    BuildMap(3, true);
    ASSERT_TRUE(ExportThroughTheWizard());
    ASSERT_FALSE(Shapefiles().empty());
    // the earlier export's files, each of other bytes than the export
    // writes, and a file of the user's beside them
    for (const auto& entry : fs::directory_iterator(m_folder))
        std::ofstream(entry.path(), std::ios::binary | std::ios::app) << "earlier";
    std::ofstream(m_folder / "notes.txt") << "the user's";
    const FileTree earlier = TreeOf(m_folder);
    kvfs::fault::Count();
    ASSERT_TRUE(ExportThroughTheWizard());
    const CallCounts counts = CountedCalls();
    kvfs::fault::Off();
    const FileTree after = TreeOf(m_folder);
    int refused = 0;
    for (const FaultCase& c : WalkCases(counts, SizeOfWalk({15, 10}), {Domain::Files})) {
        SCOPED_TRACE(Describe(c));
        PutBack(m_folder, earlier);
        m_boxes.Clear();
        Arm(c);
        const bool exported = ExportThroughTheWizard();
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        const FileTree left = TreeOf(m_folder);
        const std::string said = m_boxes.Texts().empty() ? std::string() : m_boxes.Texts().back();
        // the calls on the export's own files (a read of the registry or of
        // the layers' item files refused is the build's, not the export's;
        // the second names of the files it replaced, which a refused removal
        // keeps, say so in the log)
        const bool own = failed && (failed->path + "/").starts_with(m_folder.string() + "/") &&
                         failed->path.find("/.export-kept-") == std::string::npos;
        if (exported) {
            if (own) {
                EXPECT_EQ(Differences(after, left), "") << "an export said to be made: " << said;
            }
            continue;
        }
        ++refused;
        EXPECT_EQ(Differences(earlier, left), "") << "a refused export changed the folder";
        ASSERT_TRUE(failed) << "the export failed with no call failed";
        if (own) {
            EXPECT_TRUE(NamesFileAndCause(said, *failed)) << said << " names neither " << failed->path << " nor "
                                                          << std::strerror(failed->error);
        }
    }
    EXPECT_GT(refused, 0) << "no failed call refused the export";
}

} // namespace
