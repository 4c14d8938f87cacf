// The shapefile export's sets and writing primitives: parts of pen-flag
// sequences, long runs and many parts, rings closed and clockwise, empty
// user sets, the final-border bounds file, names in the map-document mode,
// folders that cannot be written, write errors that leave no half file,
// "." decimals under a comma locale, code page 1252, and the clipping of
// the map-document export.
#include "shapefile_env.h"

#include "converter_env.h"

#include "KvDbFieldItem.h"
#include "KvDbPipelineItem.h"
#include "KvDbPlatformItem.h"
#include "KvDbProspectItem.h"
#include "KvDispMapClipper.h"

#include "kvfs_fault.h"

#include <clocale>
#include <cstring>
#include <optional>
#include <cstdlib>
#include <fstream>

namespace shptest
{
namespace
{

using Points = std::vector<CKvDispPoint>;

CKvDispPoint P(double lat, double lon, bool down = true)
{
    return CKvDispPoint(lat, lon, 0.0, down);
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Twice the signed area of a ring in shape coordinates (negative:
// clockwise).
double SignedArea(const Shape& shape)
{
    double sum = 0.0;
    for (size_t i = 0; i + 1 < shape.x.size(); ++i)
        sum += shape.x[i] * shape.y[i + 1] - shape.x[i + 1] * shape.y[i];
    return sum;
}

class ShapeSets : public ShapeTest
{
};

// --- parts ---------------------------------------------------------------------

TEST_F(ShapeSets, PenFlagsMakeParts)
{
    const struct
    {
        const char* name;
        std::string pens;            // d down, u up
        std::vector<int> parts;      // part starts
        std::vector<int> points;     // the point written as each vertex
    } cases[] = {
        {"all down", "dddd", {0}, {0, 1, 2, 3}},
        {"first up", "uddd", {0}, {0, 1, 2, 3}},
        {"lone up between runs", "dud", {0, 1}, {0, 1, 2}},
        {"two ups: the first is dropped", "dduudd", {0, 2}, {0, 1, 3, 4, 5}},
        {"only ups", "uuu", {}, {}},
        {"nothing", "", {}, {}},
    };
    for (const auto& c : cases) {
        m_converter->m_vecPoints.clear();
        for (size_t i = 0; i < c.pens.size(); ++i)
            m_converter->m_vecPoints.push_back(P(28.0 + static_cast<double>(i), -90.0 - static_cast<double>(i),
                                                 c.pens[i] == 'd'));
        std::vector<double> x, y, z, m;
        EXPECT_EQ(m_converter->ShpBuildPolyline(x, y, z, m), !c.parts.empty()) << c.name;
        EXPECT_EQ(m_converter->m_anPartStart, c.parts) << c.name;
        EXPECT_EQ(m_converter->m_nParts, static_cast<int>(c.parts.size())) << c.name;
        ASSERT_EQ(x.size(), c.points.size()) << c.name;
        for (size_t v = 0; v < c.points.size(); ++v) {
            EXPECT_EQ(x[v], -90.0 - c.points[v]) << c.name << " vertex " << v << ": longitude as X";
            EXPECT_EQ(y[v], 28.0 + c.points[v]) << c.name << " vertex " << v;
            EXPECT_EQ(z[v], 0.0);
            EXPECT_EQ(m[v], 0.0);
        }
    }
}

TEST_F(ShapeSets, ALongRunGoesOnInANewPartFromTheJointVertex)
{
    for (int i = 0; i < 12000; ++i)
        m_converter->m_vecPoints.push_back(P(28.0 + i * 1e-5, -90.0));
    std::vector<double> x, y, z, m;
    ASSERT_TRUE(m_converter->ShpBuildPolyline(x, y, z, m));
    // Parts of 5001, 5002 and 1999 vertices; each later part begins with
    // the last vertex of the one before, so the line has no gap.
    EXPECT_EQ(m_converter->m_anPartStart, (std::vector<int>{0, 5001, 10003}));
    EXPECT_EQ(m_converter->m_nVertices, 12002);
    EXPECT_EQ(y[5001], y[5000]);
    EXPECT_EQ(y[10003], y[10002]);
    EXPECT_EQ(y.back(), 28.0 + 11999 * 1e-5);
}

TEST_F(ShapeSets, ALineOfManyPartsIsWrittenWhole)
{
    Layer(L_PIPELINES).SetBoolean("Post#1\\OPERATOR\\ABBREVIATE_OP", false);
    CKvDbPipelineItem pipe;
    pipe.SetItemID("P1");
    for (int k = 0; k < 1500; ++k) {
        pipe.AddPoint(28.6 + k * 1e-4, -91.0, false);
        pipe.AddPoint(28.6 + k * 1e-4, -90.9, true);
    }
    ASSERT_TRUE(Export(L_PIPELINES, {&pipe}));
    const std::vector<Shape> shapes = ReadShapes(Path("pipeline.shp"));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].parts.size(), 1500u);
    EXPECT_EQ(shapes[0].x.size(), 3000u);
    EXPECT_EQ(ReadWithGdal(Path("pipeline.shp")).rows.size(), 1u);
}

// --- rings, empty user sets, bounds file, names ------------------------------

TEST_F(ShapeSets, RingsAreClosedAndRunClockwise)
{
    CKvDbProspectItem prospect;
    prospect.SetProspectName("EAST");
    // An open ring running anticlockwise on the map (east, then north).
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{28.6, -91.2}, {28.6, -91.0}, {28.8, -91.0}, {28.8, -91.2}})
        prospect.AddPoint(lat, lon, true);
    ASSERT_TRUE(Export(L_PROSPECTS, {&prospect}));
    const std::vector<Shape> shapes = ReadShapes(Path("prospect.shp"));
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_EQ(shapes[0].x.size(), 5u);
    EXPECT_EQ(shapes[0].x.front(), shapes[0].x.back());
    EXPECT_EQ(shapes[0].y.front(), shapes[0].y.back());
    EXPECT_LT(SignedArea(shapes[0]), 0.0);
    // GDAL reads it as a valid polygon of the same corners.
    const Ogr ogr = ReadWithGdal(Path("prospect.shp"));
    ASSERT_EQ(ogr.rows.size(), 1u);
    EXPECT_EQ(ogr.Cell(0, "WKT").rfind("POLYGON ((-91.2 28.6,", 0), 0u) << ogr.Cell(0, "WKT");
    EXPECT_EQ(ogr.Cell(0, "ProsName"), "EAST");
}

// An outline in pieces (the pen up between them) is a ring per piece: two
// squares apart, or a square with a hole.
TEST_F(ShapeSets, OutlinePiecesAreRingsOfTheirOwn)
{
    using Corners = std::vector<std::pair<double, double>>;
    const Corners west = {{28.6, -91.4}, {28.6, -91.3}, {28.7, -91.3}, {28.7, -91.4}};
    const Corners east = {{28.6, -91.2}, {28.6, -91.0}, {28.8, -91.0}, {28.8, -91.2}};
    const Corners hole = {{28.65, -91.15}, {28.65, -91.05}, {28.75, -91.05}, {28.75, -91.15}};
    const struct
    {
        const char* name;
        std::vector<Corners> pieces;
        const char* wkt; // the start of what GDAL reads
        size_t parts;
        long brackets;   // "(" in GDAL's text
    } cases[] = {
        {"apart", {west, east}, "MULTIPOLYGON (((", 2, 5},
        {"hole", {east, hole}, "POLYGON ((-91.2 28.6,", 2, 3},
        {"one", {east}, "POLYGON ((-91.2 28.6,", 1, 2},
    };
    std::vector<std::unique_ptr<CKvDbProspectItem>> prospects;
    std::vector<CKvDataItem*> items;
    for (const auto& c : cases) {
        prospects.push_back(std::make_unique<CKvDbProspectItem>());
        prospects.back()->SetProspectName(c.name);
        for (const Corners& piece : c.pieces) {
            bool first = true;
            for (const auto& [lat, lon] : piece) {
                prospects.back()->AddPoint(lat, lon, !first);
                first = false;
            }
        }
        items.push_back(prospects.back().get());
    }
    ASSERT_TRUE(Export(L_PROSPECTS, items));
    const std::vector<Shape> shapes = ReadShapes(Path("prospect.shp"));
    const Ogr ogr = ReadWithGdal(Path("prospect.shp"));
    ASSERT_EQ(shapes.size(), std::size(cases));
    ASSERT_EQ(ogr.rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(shapes[i].parts.size(), cases[i].parts);
        EXPECT_EQ(shapes[i].x.size(), 5u * cases[i].parts);
        EXPECT_EQ(ogr.Cell(i, "ProsName"), cases[i].name);
        const std::string wkt = ogr.Cell(i, "WKT");
        EXPECT_EQ(wkt.rfind(cases[i].wkt, 0), 0u) << wkt;
        EXPECT_EQ(std::count(wkt.begin(), wkt.end(), '('), cases[i].brackets) << wkt;
    }
}

TEST_F(ShapeSets, AnEmptyUserSetAddsNothing)
{
    Layer(L_WELLS).SetBoolean("Post#1\\ADV_SURF_LOC", true);
    ASSERT_TRUE(Open(L_WELLS));
    EXPECT_TRUE(m_converter->CreateEmptyShpFile(L_WELLS));
    ASSERT_TRUE(Close());
    // No shape without a record, and no set of a layer that wrote nothing.
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
    EXPECT_EQ(LogCount("There is no Wells data. No SHP file created for this layer.", false), 1);
}

TEST_F(ShapeSets, AKeptSetHasItsThreeFilesAndItsProjection)
{
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    CKvDbPlatformItem platform;
    platform.AddPoint(29.0, -91.0, true);
    ASSERT_TRUE(Export(L_PLATFORMS, {&platform}));
    EXPECT_EQ(FilesIn(m_folder), (std::vector<std::string>{"platform.dbf", "platform.prj", "platform.shp",
                                                           "platform.shx"}));
}

TEST_F(ShapeSets, FinalBorderBoundsFile)
{
    m_converter->WriteFBbounds({P(-91.5, 28.0), P(-91.5, 29.25), P(-90.0, 29.25), P(-90.0, 28.0)});
    EXPECT_EQ(ReadBytes(Path("FileFbdrBounds.txt")),
              "FINALBORDER_BOUNDS_MINX -91.500000\r\nFINALBORDER_BOUNDS_MINY 28.000000\r\n"
              "FINALBORDER_BOUNDS_MAXX -90.000000\r\nFINALBORDER_BOUNDS_MAXY 29.250000\r\n");
    // Three points or fewer leave the file as it is.
    m_converter->WriteFBbounds({P(1, 2), P(3, 4), P(5, 6)});
    EXPECT_NE(ReadBytes(Path("FileFbdrBounds.txt")).find("-91.500000"), std::string::npos);
}

TEST_F(ShapeSets, NamesOfTheSets)
{
    const struct
    {
        bool mapDocument;
        const char* qualifier; // the user set's qualifier-set name, or none
        const char* shp;
    } cases[] = {
        {false, nullptr, "platform_Post#2.shp"},
        {true, nullptr, "platform_Post_2.shp"},
        {false, "Deep - Water - Color 3", "platform_Deep - Water.shp"},
        {true, "Deep - Water - Color 3", "platform_Deep___Water.shp"},
    };
    for (const auto& c : cases) {
        Renew();
        m_converter->SetBrevane(c.mapDocument);
        CKvSettings& settings = Layer(L_PLATFORMS);
        settings.Delete("Post#2\\USET#0\\QUAL_NAME");
        if (c.qualifier)
            settings.SetString("Post#2\\USET#0\\QUAL_NAME", c.qualifier);
        ASSERT_TRUE(Open(L_PLATFORMS, 0, 1, 2, 2));
        EXPECT_EQ(m_converter->m_sets[0].m_strShpName, c.shp);
        EXPECT_TRUE(Close());
    }
}

TEST_F(ShapeSets, TwoSetsOfOneNameDoNotShareTheirFiles)
{
    CKvSettings& settings = Layer(L_PLATFORMS);
    settings.SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    for (int u = 0; u < 2; ++u)
        settings.SetString("Post#1\\USET#" + std::to_string(u) + "\\QUAL_NAME", "Same");
    for (int u = 0; u < 2; ++u) {
        CKvDbPlatformItem platform;
        platform.AddPoint(29.0 + u * 0.1, -91.0, true);
        ASSERT_TRUE(Open(L_PLATFORMS, u, 2));
        Convert(platform);
        ASSERT_TRUE(Close());
    }
    EXPECT_EQ(ReadShapes(Path("platform_Same.shp")).size(), 1u);
    EXPECT_EQ(ReadShapes(Path("platform_Same_2.shp")).size(), 1u);
    EXPECT_EQ(LogCount("Export - platform_Same is written already; this set is platform_Same_2.", false), 1);
}

// --- failures ---------------------------------------------------------------------

TEST_F(ShapeSets, AFolderThatCannotBeWrittenEndsTheLayer)
{
    // A file where the folder should be.
    const fs::path blocked = m_folder / "blocked";
    std::ofstream(blocked) << "x";
    m_converter->SetExportFolder(blocked.string());
    EXPECT_FALSE(Open(L_PLATFORMS));
    const std::string said = (blocked / "platform.shp").string() + " (Not a directory)";
    EXPECT_EQ(LogCount("Fail to create Shape file - " + said, false), 1);
    EXPECT_EQ(m_converter->GetWriteError(), (blocked / "platform.shp").string() + ": Not a directory");
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{"blocked"});
}

TEST_F(ShapeSets, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    ASSERT_TRUE(Open(L_PLATFORMS));
    {
        // Files may not grow past 64 KB while the items are written.
        FileSizeLimit limit(64 * 1024);
        for (int i = 0; i < 3000; ++i) {
            CKvDbPlatformItem platform;
            platform.SetStrucName("STRUCTURE " + std::to_string(i));
            platform.AddPoint(29.0, -91.0 + i * 1e-4, true);
            Convert(platform);
        }
    }
    EXPECT_FALSE(Close());
    bool logged = false;
    for (const std::string& line : LogLines())
        logged = logged || line.rfind("Fail to write Shape file - platform.shp (", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{});
}

// Each open, read, write and removal of a set's files refused in turn (a
// write of the table that only its next seek or close gives out among
// them): the set is written whole, or the export fails with the file of
// the refused call and the cause and leaves no file.
TEST_F(ShapeSets, ARefusedFileCallFailsTheExportWithItsFileAndCause)
{
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    const auto exportOnce = [&] {
        std::vector<CKvDbPlatformItem> platforms(3);
        std::vector<CKvDataItem*> items;
        for (size_t i = 0; i < platforms.size(); ++i) {
            platforms[i].SetStrucName("STRUCTURE " + std::to_string(i));
            platforms[i].AddPoint(29.0, -91.0 + static_cast<double>(i) * 1e-3, true);
            items.push_back(&platforms[i]);
        }
        return Export(L_PLATFORMS, items);
    };
    kvfs::fault::Count();
    ASSERT_TRUE(exportOnce());
    kvfs::fault::Off();
    const std::vector<std::string> whole = FilesIn(m_folder);
    int refused = 0;
    for (const kvfs::fault::Call call : {kvfs::fault::Call::Open, kvfs::fault::Call::Read, kvfs::fault::Call::Write,
                                         kvfs::fault::Call::Remove}) {
        kvfs::fault::Count();
        Renew();
        ASSERT_TRUE(exportOnce());
        const long calls = kvfs::fault::Calls(kvfs::fault::Domain::Files, call);
        kvfs::fault::Off();
        for (long nth = 1; nth <= calls; ++nth) {
            SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(nth));
            for (const std::string& name : FilesIn(m_folder))
                fs::remove(m_folder / name);
            Renew();
            kvfs::fault::Fail(kvfs::fault::Domain::Files, call, nth, EIO);
            // a refused projection file is the export's refusal too (its
            // driver undoes the kept set)
            const bool exported = exportOnce() && m_converter->GetWriteError().empty();
            const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
            kvfs::fault::Off();
            // a refused read of the registry or the template's constants is
            // the build's, which goes on without the projection
            const bool own = failed && failed->path.starts_with(m_folder.string() + "/");
            if (exported) {
                if (own) {
                    EXPECT_EQ(FilesIn(m_folder), whole) << failed->path;
                }
                continue;
            }
            ++refused;
            ASSERT_TRUE(failed);
            const std::string& said = m_converter->GetWriteError();
            EXPECT_NE(said.find(std::strerror(EIO)), std::string::npos) << said;
            EXPECT_EQ(said.rfind(m_folder.string() + "/", 0), 0u) << said;
            if (failed->path.find(".kvpart.") != std::string::npos) {
                const std::string file = failed->path.substr(0, failed->path.find(".kvpart.")) +
                                         failed->path.substr(failed->path.find(".kvpart.") + 7);
                EXPECT_TRUE(said.starts_with(file + ": ") || said.starts_with(failed->path + ": ")) << said;
                EXPECT_EQ(FilesIn(m_folder), std::vector<std::string>{}) << said;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(ShapeSets, ALayerExportStopsAtAUserSetThatCouldNotBeWritten)
{
    // A converter whose user set fails at closing: the layer export closes
    // the post and the layer and reports the failure.
    CKvSettings settings;
    settings.SetVecString("POST_LIST", {"Post#1"});
    settings.SetVecString("Post#1\\USET_LIST", {"USET#0", "USET#1"});
    struct Failing : RecordingConverter
    {
        bool V_Close(int kind, int a, int b) override
        {
            RecordingConverter::V_Close(kind, a, b);
            return kind != 3;
        }
    } failing;
    PlainLayer layer;
    layer.SetLayerID(L_PLATFORMS);
    layer.SetSettings(&settings);
    EXPECT_FALSE(layer.Convert(&failing));
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"open 4 66 0", "open 2 1 1", "open 3 2 0", "open 1 0 0",
                                                        "empty 66", "close 3", "close 2", "close 4"}));
}

// --- numbers and texts ---------------------------------------------------------------

TEST_F(ShapeSets, NumbersUseAPointUnderACommaLocale)
{
    // A German locale made for the test (glibc's localedef, Debian libc-bin).
    const fs::path locales = m_folder / "locales";
    fs::create_directories(locales);
    bool made = false;
    RunProgram({"localedef", "-i", "de_DE", "-f", "UTF-8", (locales / "de_DE.UTF-8").string()}, &made);
    const char* oldPath = std::getenv("LOCPATH");
    const std::string keptPath = oldPath ? oldPath : "";
    setenv("LOCPATH", locales.c_str(), 1);
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool comma = made && std::setlocale(LC_ALL, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',';
    if (!comma) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no comma locale could be made";
    }
    CKvDbFieldBlkItem block;
    block.SetFieldName("SHIP SHOAL");
    block.SetWaterDepth(12.5);
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}})
        block.AddPoint(lat, lon, true);
    const bool exported = Export(L_FIELD_BLOCKS, {&block});
    std::setlocale(LC_ALL, saved.c_str());
    if (oldPath)
        setenv("LOCPATH", keptPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    ASSERT_TRUE(exported);
    const std::string dbf = ReadBytes(Path("fieldBlock.dbf"));
    EXPECT_NE(dbf.find("12.50000"), std::string::npos);
    EXPECT_EQ(dbf.find("12,50000"), std::string::npos);
    EXPECT_EQ(ReadTable(Path("fieldBlock.dbf")).rows.at(0).at(2), "12.50000");
}

TEST_F(ShapeSets, TablesDeclareCodePage1252)
{
    CKvDbFieldBlkItem block;
    block.SetFieldName("CAFÉ DU MONDE");
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{28.6, -91.2}, {28.8, -91.2}, {28.8, -91.0}})
        block.AddPoint(lat, lon, true);
    ASSERT_TRUE(Export(L_FIELD_BLOCKS, {&block}));
    const Table table = ReadTable(Path("fieldBlock.dbf"));
    EXPECT_EQ(table.languageDriver, 0x57);
    EXPECT_EQ(table.rows.at(0).at(0), "CAF\xC9 DU MONDE") << "one byte of code page 1252";
    EXPECT_EQ(ReadWithGdal(Path("fieldBlock.shp")).Cell(0, "FieldName"), "CAFÉ DU MONDE");
}

// --- clipping ---------------------------------------------------------------------------

TEST_F(ShapeSets, WithoutTheMapDocumentModeNothingIsClipped)
{
    ASSERT_TRUE(Open(L_PIPELINES));
    EXPECT_EQ(m_converter->m_pClipper, nullptr);
    EXPECT_TRUE(m_converter->ShpClipPoint(P(10.0, 10.0)));
    Points far{P(10.0, 10.0), P(11.0, 11.0)};
    EXPECT_TRUE(m_converter->ShpClipPolyline(far));
    EXPECT_EQ(far.size(), 2u);
    m_converter->m_vecPoints = far;
    EXPECT_TRUE(m_converter->ShpClipPolygon());
    EXPECT_EQ(m_converter->m_vecPoints.size(), 2u);
    EXPECT_TRUE(Close());
}

TEST_F(ShapeSets, TheMapDocumentModeCutsToTheMapFrame)
{
    m_converter->SetBrevane(true);
    ASSERT_TRUE(Open(L_PIPELINES));
    ASSERT_NE(m_converter->m_pClipper, nullptr);
    // The map: 28.5 to 29.5 N, 91.5 to 90.5 W.
    EXPECT_TRUE(m_converter->ShpClipPoint(P(29.0, -91.0)));
    EXPECT_FALSE(m_converter->ShpClipPoint(P(29.6, -91.0)));

    // A line that leaves the map and comes back: two parts.
    m_converter->m_vecPoints = {P(29.0, -91.2), P(29.8, -91.0), P(29.0, -90.8)};
    ASSERT_TRUE(m_converter->ShpClipPolyline());
    std::vector<double> x, y, z, m;
    ASSERT_TRUE(m_converter->ShpBuildPolyline(x, y, z, m));
    EXPECT_EQ(m_converter->m_nParts, 2);
    // Wholly outside: nothing.
    m_converter->m_vecPoints = {P(30.0, -91.2), P(30.2, -91.0)};
    EXPECT_FALSE(m_converter->ShpClipPolyline());

    // A strip 0.0005 degrees high inside the frame is dropped.
    m_converter->m_vecPoints = {P(29.4995, -91.2), P(29.7, -91.2), P(29.7, -90.8), P(29.4995, -90.8), P(29.4995, -91.2)};
    EXPECT_FALSE(m_converter->ShpClipPolygon());
    // An outline wholly inside keeps its corners.
    const Points inside{P(28.7, -91.2), P(28.9, -91.2), P(28.9, -90.8), P(28.7, -90.8), P(28.7, -91.2)};
    m_converter->m_vecPoints = inside;
    ASSERT_TRUE(m_converter->ShpClipPolygon());
    for (const CKvDispPoint& corner : inside) {
        EXPECT_TRUE(std::any_of(m_converter->m_vecPoints.begin(), m_converter->m_vecPoints.end(),
                                [&](const CKvDispPoint& p) {
                                    return std::abs(p.GetX() - corner.GetX()) < 1e-9 &&
                                           std::abs(p.GetY() - corner.GetY()) < 1e-9;
                                }));
    }
    EXPECT_TRUE(Close());
    EXPECT_EQ(m_converter->m_pClipper, nullptr) << "the clipper lives with the user set";
}

TEST_F(ShapeSets, AGridBoundedMapIsCutAtItsGridCorners)
{
    // Louisiana South (zone 3) in feet, x 1,800,000 to 1,900,000 and
    // y 100,000 to 160,000.  cs2cs EPSG:26782 EPSG:4267 of the corners:
    // SW 28.94014753 -91.95852857, NW 29.10514030 -91.95955355.
    m_bounds.SetXYBounded(true);
    m_bounds.GetMinXY() = CKvDispPoint(1800000.0, 100000.0, 0.0, true);
    m_bounds.GetMaxXY() = CKvDispPoint(1900000.0, 160000.0, 0.0, true);
    m_converter->SetBrevane(true);
    ASSERT_TRUE(Open(L_PLATFORMS));
    EXPECT_TRUE(m_converter->ShpClipPoint(P(28.9406, -91.9580)));
    EXPECT_FALSE(m_converter->ShpClipPoint(P(28.9396, -91.9580))) << "south of the south edge";
    EXPECT_TRUE(m_converter->ShpClipPoint(P(29.0, -91.9580)));
    EXPECT_FALSE(m_converter->ShpClipPoint(P(29.0, -91.9600))) << "west of the west edge";
    EXPECT_TRUE(Close());
}

} // namespace
} // namespace shptest
