// The map-document export: the layer list and colour lines name the kept
// sets only, each in its form; the map settings; the map-bound shapefile;
// and the removal of one layer's earlier files and lines, whatever the
// list holds.
#include "shapefile_env.h"

#include "KvColor.h"
#include "KvDbLeaseItem.h"
#include "KvDbPlatformItem.h"
#include "KvDbTwnSecItem.h"
#include "KvShpConverterExt.h"
#include "KvUtilLLdrv.h"
#include "kvfs_fault.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace shptest
{
namespace
{

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Rgb(int index)
{
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(index, r, g, b);
    return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

class MapDocument : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        UseExtension();
    }
    void UseExtension()
    {
        m_owned = std::make_unique<CKvShpConverterExt>();
        m_ext = m_owned.get();
        m_active = m_ext;
        m_ext->SetSettingsMgr(&m_manager);
        m_ext->SetMapBoundPtr(&m_bounds);
        m_ext->SetMapMame("Map 1#2");
        m_ext->SetExportFolder(m_folder.string());
        m_ext->SetBrevane(true);
    }
    void TearDown() override
    {
        m_active = nullptr;
        m_owned.reset();
        ShapeTest::TearDown();
    }
    // Every file the layer list names is in the folder.
    void ExpectListedFilesExist()
    {
        for (const std::string& line : Lines(ReadText(Path("layerSettings.txt")))) {
            std::istringstream in(line);
            std::string name;
            in >> name;
            EXPECT_TRUE(fs::exists(Path(name))) << name;
        }
    }
    std::unique_ptr<CKvDbLeaseItem> Lease(int refnum)
    {
        auto lease = std::make_unique<CKvDbLeaseItem>();
        lease->SetRefnum(std::to_string(refnum));
        lease->SetStatus("PRODUCING");
        for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}})
            lease->AddPoint(lat, lon, true);
        return lease;
    }
    // Section 12 of a township grid, a closed ring.
    static CKvDbTwnSecItem Section()
    {
        CKvDbTwnSecItem section;
        section.SetSecNum("12");
        for (const auto& [lat, lon] :
             std::vector<std::pair<double, double>>{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}, {28.6, -91.2}})
            section.AddPoint(lat, lon, true);
        return section;
    }
    std::unique_ptr<CKvShpConverterExt> m_owned;
    CKvShpConverterExt* m_ext = nullptr;
};

TEST_F(MapDocument, TheListAndTheColoursNameTheKeptSets)
{
    CKvSettings& leases = Layer(L_LEASES);
    leases.SetBoolean("Post#1\\OPERATOR\\ABBREVIATE_NAME", false);
    leases.SetInteger("Post#1\\LEASE_BOUND_COLOR", 3);
    leases.SetInteger("Post#1\\USET#0\\COLOR", 5);
    leases.SetBoolean("Post#1\\USET#0\\LEASE_COLOR_FILL", true);
    auto lease = Lease(1);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    EXPECT_EQ(ReadText(Path("layerSettings.txt")),
              "Leases.shp 1 5 13 Post#1 USET#0 \r\nLeasesText.shp 2 11 13 Post#1 USET#0 \r\n");
    EXPECT_EQ(ReadText(Path("color.txt")), "Leases.shp_SymbolColor " + Rgb(3) + " 5 13 Post#1 USET#0 \r\n" +
                                               "Leases.shp_LineColor " + Rgb(3) + " 5 13 Post#1 USET#0 \r\n" +
                                               "Leases.shp_FillColor " + Rgb(5) + " 5 13 Post#1 USET#0 \r\n");

    // A grid of sections only: the township sets are removed, and neither
    // file names them.
    CKvDbTwnSecItem section = Section();
    ASSERT_TRUE(Export(L_TOWNSHIP_SECTION, {&section}));
    const std::vector<std::string> list = Lines(ReadText(Path("layerSettings.txt")));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2], "twnSection.shp 35 13 19 Post#1 USET#0 \r");
    EXPECT_EQ(list[3], "twnSectionText.shp 36 11 19 Post#1 USET#0 \r");
    EXPECT_EQ(ReadText(Path("color.txt")).find("township"), std::string::npos);
    ExpectListedFilesExist();
}

// Each opening and read of the second export refused in turn: the list and the
// colours keep the lines the first export wrote, whether the export went
// on or was refused.
TEST_F(MapDocument, ARefusedOpenOrReadKeepsTheLinesTheListHolds)
{
    auto lease = Lease(1);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    const std::string list = ReadText(Path("layerSettings.txt")), colours = ReadText(Path("color.txt"));
    ASSERT_FALSE(list.empty());
    CKvDbTwnSecItem section = Section();
    ASSERT_TRUE(Export(L_TOWNSHIP_SECTION, {&section}));
    // each call of a kind refused in turn, up to the first run it did not reach
    for (const kvfs::fault::Call call : {kvfs::fault::Call::Open, kvfs::fault::Call::Read}) {
        bool reached = true;
        for (long n = 1; reached; ++n) {
            SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(n));
            WriteText(Path("layerSettings.txt"), list);
            WriteText(Path("color.txt"), colours);
            kvfs::fault::Fail(kvfs::fault::Domain::Files, call, n, EIO);
            Export(L_TOWNSHIP_SECTION, {&section});
            kvfs::fault::Off();
            reached = kvfs::fault::Failed().has_value();
            EXPECT_EQ(ReadText(Path("layerSettings.txt")).substr(0, list.size()), list);
            EXPECT_EQ(ReadText(Path("color.txt")).substr(0, colours.size()), colours);
        }
    }
}

TEST_F(MapDocument, AUserSetThatWritesNothingAddsNoLine)
{
    ASSERT_TRUE(Export(L_PLATFORMS, {}));
    EXPECT_FALSE(fs::exists(Path("layerSettings.txt")));
    EXPECT_FALSE(fs::exists(Path("color.txt")));
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
}

TEST_F(MapDocument, TheMapSettings)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("POST_LIST", {"Post#1", "Post#2"});
    wells.SetVecString("Post#1\\CHOSEN_LIST_ITEMS", {"WELL_NAME", "API_NUMBER"});
    CKvSettings& leases = Layer(L_LEASES);
    leases.SetVecString("POST_LIST", {"Post#1"});
    m_manager.GetMapBounds().SetScale(24000);
    CKvUtilLLdrv::SetRectLat(28.5);
    CKvUtilLLdrv::SetRectLon(-91.25);
    ASSERT_TRUE(m_ext->RunSpecialFunctionsForMXD());
    EXPECT_EQ(ReadText(Path("settingsMXD.txt")),
              "MXD_PROJECTION 3\r\nMXD_RECT_LAT 28.500000\r\nMXD_RECT_LON -91.250000\r\nMAPSCALE 24000\r\n"
              "WELL_TEXT_LOCATION_Post#1 WELL_NAME,API_NUMBER\r\n");
}

TEST_F(MapDocument, TheMapBound)
{
    m_bounds.SetLatMin(28.0);
    m_bounds.SetLatMax(29.0);
    m_bounds.SetLonMin(-91.0);
    m_bounds.SetLonMax(-90.0);
    m_ext->SetMapMame("A map name of more than thirty-five characters");
    ASSERT_TRUE(m_ext->RunSpecialFunctionsForMXD());
    const std::vector<Shape> ring = ReadShapes(Path("MapBound.shp"));
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].type, SHPT_POLYGON);
    EXPECT_EQ(ring[0].x, (std::vector<double>{-91, -90, -90, -91, -91}));
    EXPECT_EQ(ring[0].y, (std::vector<double>{29, 29, 28, 28, 29}));
    const Table table = ReadTable(Path("MapBound.dbf"));
    EXPECT_EQ(table.fields, std::vector<std::string>{"MapBoundPo"});
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{"A map name of more than thirty-five"}}));
}

TEST_F(MapDocument, RemovingALayerTakesItsFilesAndLinesOnly)
{
    for (const char* name : {"Leases.shp", "wellSurface.shp", "wellSurface.dbf", "wellSurface.shx", "wellSurface.prj",
                             "wellBottom_A.B.shp", "wellBottom_A.shp", "leaseBlock.shp"})
        WriteText(Path(name), "x");
    // A file outside the folder that a line names must stay.
    WriteText(m_folder.parent_path() / "outside.shp", "keep");
    WriteText(Path("layerSettings.txt"), "Leases.shp 1 5 13 Post#1 USET#0 \r\n"
                                         "wellSurface.shp 5 11 25 Post#1 USET#0 \r\n"
                                         "\r\n"
                                         "a line of another form\r\n"
                                         "wellBottom_A.B.shp 6 11 25 Post#1 USET#0 \r\n"
                                         "../outside.shp 5 11 25 Post#1 USET#0 \r\n"
                                         "leaseBlock.shp 3 5 3 Post#1 USET#0 \r\n");
    WriteText(Path("color.txt"), "Leases.shp_LineColor 1 2 3 5 13 Post#1 USET#0 \r\n"
                                 "wellSurface.shp_SymbolColor 1 2 3 11 25 Post#1 USET#0 \r\n"
                                 "wellDir_DEV.shp_LineColor 1 2 3 13 60 Post#1 USET#0 \r\n");
    m_ext->RemoveShapeFilesForLayer(m_folder.string(), L_WELLS);
    EXPECT_EQ(ReadText(Path("layerSettings.txt")), "Leases.shp 1 5 13 Post#1 USET#0 \r\n"
                                                   "\r\n"
                                                   "a line of another form\r\n"
                                                   "leaseBlock.shp 3 5 3 Post#1 USET#0 \r\n");
    EXPECT_EQ(ReadText(Path("color.txt")), "Leases.shp_LineColor 1 2 3 5 13 Post#1 USET#0 \r\n");
    // The name up to its first "." goes with its four extensions.
    EXPECT_EQ(FilesIn(m_folder), (std::vector<std::string>{"Leases.shp", "color.txt", "layerSettings.txt",
                                                           "leaseBlock.shp", "wellBottom_A.B.shp"}));
    EXPECT_EQ(ReadText(m_folder.parent_path() / "outside.shp"), "keep");
    EXPECT_EQ(LogCount("Export - ../outside.shp of the layer list is not a file of the folder; not removed.", false),
              1);

    // No list: nothing happens, nothing is left behind.
    const fs::path empty = m_folder / "empty";
    fs::create_directories(empty);
    m_ext->RemoveShapeFilesForLayer(empty.string(), L_WELLS);
    EXPECT_EQ(FilesIn(empty), std::vector<std::string>{});
}

// A layer's file the system will not remove is logged with its cause; its
// line goes from the list all the same, the other files of the layer go.
TEST_F(MapDocument, ALayerFileThatCannotBeRemovedIsLogged)
{
    for (const char* name : {"wellSurface.shp", "wellSurface.dbf", "wellSurface.shx"})
        WriteText(Path(name), "x");
    WriteText(Path("layerSettings.txt"), "wellSurface.shp 5 11 25 Post#1 USET#0 \r\n");
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 1, EACCES);
    m_ext->RemoveShapeFilesForLayer(m_folder.string(), L_WELLS);
    const auto failed = kvfs::fault::Failed();
    kvfs::fault::Off();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->path, Path("wellSurface.shp").string());
    EXPECT_EQ(LogCount("Fail to remove file - wellSurface.shp (" + std::string(std::strerror(EACCES)) + ")", false), 1);
    EXPECT_EQ(FilesIn(m_folder), (std::vector<std::string>{"layerSettings.txt", "wellSurface.shp"}));
    EXPECT_EQ(ReadText(Path("layerSettings.txt")), "");
}

TEST_F(MapDocument, AOneLayerReExportReplacesOnlyThatLayer)
{
    Layer(L_LEASES).SetBoolean("Post#1\\OPERATOR\\ABBREVIATE_NAME", false);
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    auto lease = Lease(1);
    CKvDbPlatformItem platform;
    platform.AddPoint(29.0, -91.0, true);
    ASSERT_TRUE(Export(L_LEASES, {lease.get()}));
    ASSERT_TRUE(Export(L_PLATFORMS, {&platform}));
    const std::string leaseLines = "Leases.shp 1 5 13 Post#1 USET#0 \r\nLeasesText.shp 2 11 13 Post#1 USET#0 \r\n";
    EXPECT_EQ(ReadText(Path("layerSettings.txt")), leaseLines + "platform.shp 10 11 66 Post#1 USET#0 \r\n");

    // The platforms again, with a new converter, as the export command does.
    m_ext->RemoveShapeFilesForLayer(m_folder.string(), L_PLATFORMS);
    EXPECT_FALSE(fs::exists(Path("platform.shp")));
    EXPECT_TRUE(fs::exists(Path("Leases.shp")));
    UseExtension();
    CKvDbPlatformItem moved;
    moved.AddPoint(29.2, -91.1, true);
    ASSERT_TRUE(Export(L_PLATFORMS, {&moved}));
    EXPECT_EQ(ReadText(Path("layerSettings.txt")), leaseLines + "platform.shp 10 11 66 Post#1 USET#0 \r\n");
    EXPECT_EQ(ReadWithGdal(Path("platform.shp")).Cell(0, "WKT"), "POINT ZM (-91.1 29.2 0 0)");
    EXPECT_EQ(ReadTable(Path("Leases.dbf")).rows.size(), 1u);
    ExpectListedFilesExist();
}

} // namespace
} // namespace shptest
