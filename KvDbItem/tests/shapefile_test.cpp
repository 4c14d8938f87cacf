// The shapefile overlay: small shapefiles written here with shapelib,
// read back by GDAL's ogrinfo -al as the independent reading of their
// records and attributes, and drawn by the item: point symbols with their
// texts, lines with their labels, polygons with islands left open and their
// fitted text lines, the file checks, the accepted projections and their
// units (against PROJ); the item record after a build.
#include "culture_testutil.h"

#include "KvDbExternalShpItem.h"
#include "KvSettingsManager.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"

#include <shapefil.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

extern char** environ;

using itemtest::Drawn;
using itemtest::TestMap;
namespace fs = std::filesystem;

namespace {

fs::path Folder()
{
    const fs::path folder = itemtest::Root() / "work" / "shapes";
    fs::create_directories(folder);
    return folder;
}

// A point, line or polygon shapefile with the fields NAME (text), COUNT
// (integer) and VALUE (two decimals); each record's parts as x/y lists.
struct Record
{
    std::vector<std::vector<std::pair<double, double>>> parts;
    std::string name;
    int count;
    double value;
};

std::string WriteShapefile(const std::string& name, int type, const std::vector<Record>& records,
                           const std::string& prj = "")
{
    const std::string base = (Folder() / name).string();
    SHPHandle shp = SHPCreate(base.c_str(), type);
    DBFHandle dbf = DBFCreate(base.c_str());
    DBFAddField(dbf, "NAME", FTString, 16, 0);
    DBFAddField(dbf, "COUNT", FTInteger, 8, 0);
    DBFAddField(dbf, "VALUE", FTDouble, 10, 2);
    for (size_t r = 0; r < records.size(); ++r) {
        std::vector<double> x, y;
        std::vector<int> starts;
        for (const auto& part : records[r].parts) {
            starts.push_back(static_cast<int>(x.size()));
            for (const auto& [px, py] : part) {
                x.push_back(px);
                y.push_back(py);
            }
        }
        SHPObject* object = SHPCreateObject(type, -1, type == SHPT_POINT ? 0 : static_cast<int>(starts.size()),
                                            starts.data(), nullptr, static_cast<int>(x.size()), x.data(), y.data(),
                                            nullptr, nullptr);
        SHPWriteObject(shp, -1, object);
        SHPDestroyObject(object);
        DBFWriteStringAttribute(dbf, static_cast<int>(r), 0, records[r].name.c_str());
        DBFWriteIntegerAttribute(dbf, static_cast<int>(r), 1, records[r].count);
        DBFWriteDoubleAttribute(dbf, static_cast<int>(r), 2, records[r].value);
    }
    SHPClose(shp);
    DBFClose(dbf);
    if (!prj.empty())
        std::ofstream(base + ".prj") << prj;
    return base + ".shp";
}

// What ogrinfo -al reads of the file: per feature its attributes and the
// coordinates of its geometry, ring by ring.
struct Feature
{
    std::map<std::string, std::string> attributes;
    std::vector<std::vector<std::pair<double, double>>> rings;
};

// Runs a program of the test's outside tools, its output into `out` when
// one is named; its exit status.
int RunProgram(std::vector<std::string> args, const std::string& out = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!out.empty())
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

std::vector<Feature> OgrInfo(const std::string& shapefile)
{
    const std::string out = (Folder() / "ogrinfo.txt").string();
    const int status = RunProgram({"ogrinfo", "-al", "-q", shapefile}, out);
    EXPECT_EQ(status, 0) << "ogrinfo (Debian gdal-bin) did not run";
    std::vector<Feature> features;
    std::istringstream in(itemtest::ReadAll(out));
    const std::regex attribute(R"(^\s+(\w+) \(\w+\) = (.*)$)");
    const std::regex geometry(R"(^\s+(POINT|LINESTRING|POLYGON) (.*)$)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (line.rfind("OGRFeature", 0) == 0) {
            features.emplace_back();
        } else if (!features.empty() && std::regex_match(line, m, attribute)) {
            features.back().attributes[m[1]] = m[2];
        } else if (!features.empty() && std::regex_match(line, m, geometry)) {
            // "((x y,x y),(x y,...))": each innermost list is a ring.
            std::string text = m[2];
            std::vector<std::pair<double, double>> ring;
            std::string number;
            std::vector<double> pair;
            for (char c : text + ")") {
                if (c == '(' || c == ' ' || c == ',' || c == ')') {
                    if (!number.empty())
                        pair.push_back(std::stod(number));
                    number.clear();
                    if (pair.size() == 2) {
                        ring.emplace_back(pair[0], pair[1]);
                        pair.clear();
                    }
                    if (c == ')' && !ring.empty()) {
                        features.back().rings.push_back(ring);
                        ring.clear();
                    }
                } else {
                    number.push_back(c);
                }
            }
        }
    }
    return features;
}

// Map X/Y on the test map (zone 3, feet) of a longitude and latitude.
CKvDispPoint OnMap(double lon, double lat)
{
    double x = 0, y = 0;
    CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    return CKvDispPoint(x, y, 0, true);
}

std::vector<Drawn> Build(TestMap& m, const std::string& path)
{
    m.settings.SetString(m.USetKey("IMPORTED_FILES"), path);
    CKvDbExternalShpItem item;
    item.SetItemID("EXTSHPDATA");
    item.BuildItem(&m.para);
    return m.Draw(L_SHAPE);
}

// Polygon text lines: NAME (0.2 inch high, gap 0.1) and VALUE (0.1 inch,
// gap 0.05, colour 5), by their monikers.
void PolygonTextLines(TestMap& m)
{
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"ES_TEXT1", "ES_TEXT3"});
    m.settings.SetDouble(m.Key("ES_TEXT1\\TEXT_HEIGHT"), 0.2);
    m.settings.SetDouble(m.Key("ES_TEXT1\\TEXT_OFFSET"), 0.1);
    m.settings.SetDouble(m.Key("ES_TEXT3\\TEXT_HEIGHT"), 0.1);
    m.settings.SetDouble(m.Key("ES_TEXT3\\TEXT_OFFSET"), 0.05);
    m.settings.SetInteger(m.Key("ES_TEXT3\\TEXT_COLOR"), 5);
}

// Area centroid of a ring of map points (shoelace).
CKvDispPoint Centroid(const std::vector<CKvDispPoint>& ring)
{
    double a = 0, cx = 0, cy = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const CKvDispPoint& p = ring[i];
        const CKvDispPoint& q = ring[(i + 1) % ring.size()];
        const double cross = p.GetX() * q.GetY() - q.GetX() * p.GetY();
        a += cross;
        cx += (p.GetX() + q.GetX()) * cross;
        cy += (p.GetY() + q.GetY()) * cross;
    }
    return CKvDispPoint(cx / (3 * a), cy / (3 * a), 0, true);
}

const Record kWellA{{{{-91.5, 28.5}}}, "WELL A", 42, 3.5};
const Record kWellB{{{{-91.45, 28.55}}}, "WELL B", 7, -1.25};

} // namespace

TEST(Shapefile, PointsWithTheirTexts)
{
    const std::string path = WriteShapefile("points", SHPT_POINT, {kWellA, kWellB});
    const std::vector<Feature> ogr = OgrInfo(path);
    ASSERT_EQ(ogr.size(), 2u);
    TestMap m; // 1:24000
    m.settings.SetInteger(m.Key("ES_TEXT"), 1);
    m.settings.SetInteger(m.Key("ES_TEXT2"), 1);
    m.settings.SetInteger(m.Key("ES_TEXT_INDEX"), 0);
    m.settings.SetInteger(m.Key("ES_TEXT_INDEX2"), 2);
    m.settings.SetDouble(m.Key("ES_TEXT_HEIGHT"), 0.05);
    m.settings.SetInteger(m.Key("ES_POINT_COLOR"), 3);
    Build(m, path);
    const std::vector<Drawn> symbols = m.Of(C_CULT_ES_POINT, "symbol", L_SHAPE);
    const std::vector<Drawn> texts = m.Of(C_CULT_ES_POINT_TEXT, "text", L_SHAPE);
    ASSERT_EQ(symbols.size(), 2u);
    for (size_t r = 0; r < ogr.size(); ++r) {
        const auto& [lon, lat] = ogr[r].rings.at(0).at(0);
        const CKvDispPoint at = OnMap(lon, lat);
        const std::string id = std::to_string(r);
        const Drawn& symbol = symbols[0].record.id == id ? symbols[0] : symbols[1];
        EXPECT_NEAR(symbol.record.points[0].GetX(), at.GetX(), 1e-6);
        EXPECT_NEAR(symbol.record.points[0].GetY(), at.GetY(), 1e-6);
        EXPECT_EQ(symbol.record.symbol, 5);
        EXPECT_EQ(symbol.record.colour, 3);
        EXPECT_NEAR(symbol.record.height, 24000 * 0.1 * 0.005, 1e-9);
        // Text 1 at y - 0.5 s z - 0.75 h, text 2 at y - 0.5 s z - 2.25 h
        // (s z = 2400, h = 1200); the texts as ogrinfo reads the fields.
        const Drawn name = culturetest::TextOf(texts, ogr[r].attributes.at("NAME"));
        const Drawn value = culturetest::TextOf(texts, ogr[r].attributes.at("VALUE"));
        EXPECT_NEAR(name.record.points[0].GetY(), at.GetY() - 1200 - 900, 1e-6);
        EXPECT_NEAR(value.record.points[0].GetY(), at.GetY() - 1200 - 2700, 1e-6);
        EXPECT_EQ(name.record.vertJust, 'o');
    }
    EXPECT_EQ(ogr[0].attributes.at("VALUE"), "3.50");
    std::vector<std::string> fields;
    EXPECT_TRUE(m.settings.GetVecString(m.Key("ES_TEXT_FIELDS"), fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"NAME", "COUNT", "VALUE"}));
    int type = 0;
    EXPECT_TRUE(m.settings.GetInteger(m.Key("ES_TYPE"), type));
    EXPECT_EQ(type, 1);

    // One text: at y - 0.5 s z - 0.75 h; an integer field in decimal.
    TestMap one;
    one.settings.SetInteger(one.Key("ES_TEXT2"), 1);
    one.settings.SetInteger(one.Key("ES_TEXT_INDEX2"), 1);
    one.settings.SetDouble(one.Key("ES_TEXT_HEIGHT"), 0.05);
    Build(one, path);
    const Drawn count = culturetest::TextOf(one.Of(C_CULT_ES_POINT_TEXT, "text", L_SHAPE), ogr[0].attributes.at("COUNT"));
    EXPECT_EQ(count.record.label, "42");
    EXPECT_NEAR(count.record.points[0].GetY(), OnMap(-91.5, 28.5).GetY() - 1200 - 900, 1e-6);
}

TEST(Shapefile, LinesWithLabels)
{
    const Record road{{{{-91.5, 28.5}, {-91.4, 28.5}, {-91.3, 28.6}}}, "ROAD 1", 5, 0.5};
    const std::string path = WriteShapefile("lines", SHPT_ARC, {road});
    const std::vector<Feature> ogr = OgrInfo(path);
    ASSERT_EQ(ogr.size(), 1u);
    TestMap m;
    m.settings.SetInteger(m.Key("ES_TEXT"), 1);
    m.settings.SetInteger(m.Key("ES_TEXT2"), 1);
    m.settings.SetInteger(m.Key("ES_TEXT_INDEX2"), 1);
    m.settings.SetInteger(m.Key("ES_POLYLINE_COLOR"), 4);
    Build(m, path);
    const std::vector<Drawn> lines = m.Of(C_CULT_ES_POLYLINE, "polyline", L_SHAPE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].record.colour, 4);
    EXPECT_EQ(lines[0].record.id, "0");
    ASSERT_EQ(lines[0].record.points.size(), ogr[0].rings[0].size());
    for (size_t k = 0; k < lines[0].record.points.size(); ++k) {
        const CKvDispPoint at = OnMap(ogr[0].rings[0][k].first, ogr[0].rings[0][k].second);
        EXPECT_NEAR(lines[0].record.points[k].GetX(), at.GetX(), 1e-6);
    }
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_ES_POLYLINE_TEXT, "text", L_SHAPE)),
              ogr[0].attributes.at("NAME") + " - " + ogr[0].attributes.at("COUNT"));
    int type = 0;
    m.settings.GetInteger(m.Key("ES_TYPE"), type);
    EXPECT_EQ(type, 2);
}

TEST(Shapefile, PolygonIslandsStayOpen)
{
    // An outer ring (clockwise) with an island (counter-clockwise), and a
    // second polygon beside it.
    const Record lake{{{{-91.5, 28.5}, {-91.5, 28.6}, {-91.4, 28.6}, {-91.4, 28.5}, {-91.5, 28.5}},
                       {{-91.47, 28.53}, {-91.43, 28.53}, {-91.43, 28.57}, {-91.47, 28.57}, {-91.47, 28.53}}},
                      "LAKE", 1, 0};
    const Record field{{{{-91.3, 28.5}, {-91.3, 28.55}, {-91.25, 28.55}, {-91.3, 28.5}}}, "FIELD", 2, 0};
    const std::string path = WriteShapefile("polygons", SHPT_POLYGON, {lake, field});
    const std::vector<Feature> ogr = OgrInfo(path);
    ASSERT_EQ(ogr.size(), 2u);
    ASSERT_EQ(ogr[0].rings.size(), 2u);
    TestMap m;
    m.settings.SetInteger(m.Key("ES_POLYGON_COLOR_FILL"), 1);
    m.settings.SetInteger(m.Key("ES_POLYGON_FILL_COLOR"), 12);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"ES_TEXT1"});
    Build(m, path);
    // An outline per ring; one fill per outer ring, its island joined in;
    // texts per outer ring, none in the island.
    EXPECT_EQ(m.Of(C_CULT_ES_POLYGON_BDRY, "polygon", L_SHAPE).size(), 3u);
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_ES_POLYGON_TEXT1, "text", L_SHAPE)), "FIELD|LAKE");
    const std::vector<Drawn> fills = m.Of(C_CULT_ES_POLYGON, "polygon", L_SHAPE);
    ASSERT_EQ(fills.size(), 2u);
    const Drawn& lakeFill = fills[0].record.id == "0" ? fills[0] : fills[1];
    EXPECT_TRUE(lakeFill.record.fill);
    EXPECT_EQ(lakeFill.record.colour, 12);
    // Outer ring, island, back to the outer start (the map's clipper may
    // close the outline once more).
    ASSERT_GE(lakeFill.record.points.size(), ogr[0].rings[0].size() + ogr[0].rings[1].size() + 1);
    const auto& island = ogr[0].rings[1][0];
    const CKvDispPoint islandStart = OnMap(island.first, island.second);
    EXPECT_NEAR(lakeFill.record.points[ogr[0].rings[0].size()].GetX(), islandStart.GetX(), 1e-6);
    int boundary = 0, type = 0;
    EXPECT_TRUE(m.settings.GetInteger(m.Key("ES_POLYGON_PLOT_BOUNDRY"), boundary));
    EXPECT_EQ(boundary, 1);
    m.settings.GetInteger(m.Key("ES_TYPE"), type);
    EXPECT_EQ(type, 3);
}

TEST(Shapefile, FileChecksAndProjections)
{
    const std::string path = WriteShapefile("checks", SHPT_POINT, {kWellA});
    const std::string stem = path.substr(0, path.size() - 3);
    {
        TestMap m;
        kvui::MessageCapture boxes;
        Build(m, "a.s");
        EXPECT_EQ(boxes.Count(), 0u);
    }
    // each failure names the file it concerns
    const struct
    {
        std::string remove, prj, message, file;
    } cases[] = {
        {"shx", "", "Failed to import - need index file (.shx) in the same folder of shape file.", "shx"},
        {"dbf", "", "Failed to import - need database file (.dbf) in the same folder of shape file.", "dbf"},
        {"", "PROJCS[\"NAD_1983_StatePlane_Louisiana_South_FIPS_1702_Feet\",GEOGCS[\"GCS_North_American_1983\"]]",
         "Failed to import - projection unknown (NAD_1983_StatePlane_Louisiana_South_FIPS_1702_Feet).", "prj"},
    };
    for (const auto& c : cases) {
        const std::string copy = WriteShapefile("check_" + c.remove, SHPT_POINT, {kWellA}, c.prj);
        if (!c.remove.empty())
            fs::remove(copy.substr(0, copy.size() - 3) + c.remove);
        TestMap m;
        kvui::MessageCapture boxes;
        Build(m, copy);
        const std::string said = c.message + "\n" + copy.substr(0, copy.size() - 3) + c.file;
        EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{said}));
        EXPECT_TRUE(m.Of(C_CULT_ES_POINT, "", L_SHAPE).empty());
    }
    TestMap missing;
    kvui::MessageCapture boxes;
    Build(missing, stem + "none.shp");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Failed to import - can't find shape file.\n" + stem +
                                                       "none.shp"}));

    // A projection file the system will not read is said with its cause, not
    // taken for none (which would draw a projected file as degrees).
    {
        const std::string projected = WriteShapefile(
            "unread", SHPT_POINT, {kWellA}, "PROJCS[\"NAD_1927_UTM_Zone_15N\",GEOGCS[\"GCS_North_American_1927\"]]");
        const std::string prj = projected.substr(0, projected.size() - 3) + "prj";
        std::optional<kvfs::fault::Failure> failed;
        std::vector<std::string> said;
        for (long nth = 1; nth <= 50 && !failed; ++nth) {
            TestMap m;
            kvui::MessageCapture refused;
            kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Open, nth, EIO);
            Build(m, projected);
            failed = kvfs::fault::Failed();
            kvfs::fault::Off();
            if (failed && failed->path != prj)
                failed.reset();
            said = refused.Texts();
            if (failed) {
                EXPECT_TRUE(m.Of(C_CULT_ES_POINT, "", L_SHAPE).empty());
            }
        }
        ASSERT_TRUE(failed);
        EXPECT_EQ(said, (std::vector<std::string>{"Failed to import - the projection file (.prj) cannot be read (" +
                                                  std::string(std::strerror(EIO)) + ").\n" + prj}));
    }

    // Geographic coordinates: drawn as longitude and latitude.
    const std::string geographic = WriteShapefile(
        "geographic", SHPT_POINT, {kWellA}, "GEOGCS[\"GCS_North_American_1927\",DATUM[\"D_North_American_1927\"]]");
    TestMap m;
    Build(m, geographic);
    const std::vector<Drawn> symbols = m.Of(C_CULT_ES_POINT, "symbol", L_SHAPE);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_NEAR(symbols[0].record.points[0].GetX(), OnMap(-91.5, 28.5).GetX(), 1e-6);
}

TEST(Shapefile, ProjectedCoordinatesInTheirUnit)
{
    // PROJ: cs2cs EPSG:4267 EPSG:26715 and EPSG:26782 of 28.5N 91.5W; the map
    // is Louisiana South in feet.
    const double utmX = 646809.469791, utmY = 3153335.225100;
    const double mapX = 1946450.260459, mapY = -60574.489822;
    const struct
    {
        const char* prj;
        double x, y;
    } cases[] = {
        {"PROJCS[\"NAD_1927_UTM_Zone_15N\",GEOGCS[\"GCS_North_American_1927\",DATUM[\"D_North_American_1927\","
         "SPHEROID[\"Clarke_1866\",6378206.4,294.9786982]],UNIT[\"Degree\",0.0174532925199433]],"
         "PROJECTION[\"Transverse_Mercator\"],UNIT[\"Meter\",1.0]]",
         utmX, utmY},
        {"PROJCS[\"NAD_1927_StatePlane_Louisiana_South_FIPS_1702\",GEOGCS[\"GCS_North_American_1927\"],"
         "PROJECTION[\"Lambert_Conformal_Conic\"],UNIT[\"Foot_US\",0.3048006096012192]]",
         mapX, mapY},
    };
    for (const auto& c : cases) {
        const Record well{{{{c.x, c.y}}}, "W", 1, 0};
        const std::string path = WriteShapefile(c.x == utmX ? "utm" : "lasouth", SHPT_POINT, {well}, c.prj);
        TestMap m;
        Build(m, path);
        const std::vector<Drawn> symbols = m.Of(C_CULT_ES_POINT, "symbol", L_SHAPE);
        ASSERT_EQ(symbols.size(), 1u) << c.prj;
        EXPECT_NEAR(symbols[0].record.points[0].GetX(), mapX, 0.05) << c.prj;
        EXPECT_NEAR(symbols[0].record.points[0].GetY(), mapY, 0.05) << c.prj;
    }
    EXPECT_EQ(CKvDbExternalShpItem::ZoneOfProjection("NAD_1927_StatePlane_Texas_South_FIPS_4205"), 2);
    EXPECT_EQ(CKvDbExternalShpItem::ZoneOfProjection("NAD_1927_UTM_Zone_17N"), 117);
    EXPECT_EQ(CKvDbExternalShpItem::ZoneOfProjection("NAD_1983_UTM_Zone_15N"), 0);
}

TEST(Shapefile, MonikersAndCultures)
{
    const std::pair<const char*, int> monikers[] = {{"ES_TEXT3", 2}, {"ES_TEXT10", 9}, {"ES_TEXT1", 0},
                                                    {"ES_TEXT", -1},  {"ES_TEXTx", -1}, {"", -1}};
    for (const auto& [moniker, index] : monikers)
        EXPECT_EQ(CKvDbExternalShpItem::GetIndexFromMoniker(moniker), index) << moniker;
    CKvDbExternalShpItem item;
    EXPECT_EQ(item.V_GetCulture(0), C_CULT_ES_POLYGON_TEXT1);
    EXPECT_EQ(item.V_GetCulture(9), C_CULT_ES_POLYGON_TEXT10);
}

TEST(Shapefile, PolygonTextsStackFromTheirStartPoint)
{
    // A pond of 0.1 by 0.1 degrees and a marsh beside it: each polygon
    // shows its own record's attributes.
    const Record pond{{{{-91.5, 28.5}, {-91.5, 28.6}, {-91.4, 28.6}, {-91.4, 28.5}, {-91.5, 28.5}}}, "POND", 3, 12.5};
    const Record marsh{{{{-91.3, 28.5}, {-91.3, 28.6}, {-91.2, 28.6}, {-91.2, 28.5}, {-91.3, 28.5}}},
                       "MARSH", 4, 0.25};
    const std::string path = WriteShapefile("texts", SHPT_POLYGON, {pond, marsh});
    const std::vector<Feature> ogr = OgrInfo(path);
    ASSERT_EQ(ogr.size(), 2u);
    std::vector<CKvDispPoint> ring;
    for (const auto& [lon, lat] : ogr[0].rings.at(0))
        ring.push_back(OnMap(lon, lat));
    ring.pop_back();
    const CKvDispPoint sw = ring[0], nw = ring[1], ne = ring[2];
    const CKvDispPoint centre = Centroid(ring);
    // One paper inch is 24000 map units: lines 4800 and 2400 high, gaps
    // 2400 and 1200.  Top-down from the top centre or a top corner; bottom-up
    // from a bottom corner, the last line first; centred, the block of
    // 0.35 inch hangs from the polygon's label point raised by half of it
    // (a raster point: within two cells of 1/100 of the larger side of the
    // centroid).
    const double cell = (ne.GetY() - sw.GetY()) / 100;
    const struct
    {
        const char *horz, *vert; // nullptr: the key is missing
        double x, y;             // the start point
        double name, value;      // the lines' Y less the start's
        double tolerance;
    } cases[] = {
        {nullptr, nullptr, (nw.GetX() + ne.GetX()) / 2, (nw.GetY() + ne.GetY()) / 2, -4800, -9600, 1e-6},
        {"RIGHT", "TOP", ne.GetX(), ne.GetY(), -4800, -9600, 1e-6},
        {"LEFT", "BOTTOM", sw.GetX(), sw.GetY(), 8400, 2400, 1e-6},
        {"CENTER", "CENTER", centre.GetX(), centre.GetY() + 4200, -2400, -7200, 2 * cell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vert ? c.vert : "default");
        TestMap m;
        PolygonTextLines(m);
        if (c.horz)
            m.settings.SetString(m.Key("TEXT_HOR_LOC"), c.horz);
        if (c.vert)
            m.settings.SetString(m.Key("TEXT_VER_LOC"), c.vert);
        Build(m, path);
        const std::vector<Drawn> names = m.Of(C_CULT_ES_POLYGON_TEXT1, "text", L_SHAPE);
        const std::vector<Drawn> values = m.Of(C_CULT_ES_POLYGON_TEXT2, "text", L_SHAPE);
        ASSERT_EQ(names.size(), 2u);
        ASSERT_EQ(values.size(), 2u);
        culturetest::TextOf(names, ogr[1].attributes.at("NAME"));
        culturetest::TextOf(values, ogr[1].attributes.at("VALUE"));
        const Drawn name = culturetest::TextOf(names, ogr[0].attributes.at("NAME"));
        const Drawn value = culturetest::TextOf(values, ogr[0].attributes.at("VALUE"));
        EXPECT_EQ(value.record.label, "12.50");
        EXPECT_NEAR(name.record.points[0].GetX(), c.x, c.tolerance);
        EXPECT_NEAR(name.record.points[0].GetY() - c.y, c.name, c.tolerance);
        EXPECT_NEAR(value.record.points[0].GetX(), name.record.points[0].GetX(), 1e-6);
        EXPECT_NEAR(value.record.points[0].GetY() - name.record.points[0].GetY(), c.value - c.name, 1e-6);
        EXPECT_NEAR(name.record.height, 4800, 1e-3);
        EXPECT_NEAR(value.record.height, 2400, 1e-3);
        EXPECT_EQ(name.record.colour, 0);
        EXPECT_EQ(value.record.colour, 5);
        EXPECT_EQ(name.record.id, "EXTSHPDATA");
    }

    // The texts go on the outline, else on the fill; neither drawn, or an
    // unknown vertical word: no texts.
    const struct
    {
        int boundary, fill;
        const char* vert;
        size_t texts;
    } shown[] = {{0, 1, "TOP", 4}, {1, 1, "TOP", 4}, {0, 0, "TOP", 0}, {1, 0, "MIDDLE", 0}};
    for (const auto& c : shown) {
        TestMap m;
        PolygonTextLines(m);
        m.settings.SetInteger(m.Key("ES_POLYGON_PLOT_BOUNDRY"), c.boundary);
        m.settings.SetInteger(m.Key("ES_POLYGON_COLOR_FILL"), c.fill);
        m.settings.SetString(m.Key("TEXT_VER_LOC"), c.vert);
        Build(m, path);
        const std::vector<Drawn> names = m.Of(C_CULT_ES_POLYGON_TEXT1, "text", L_SHAPE);
        EXPECT_EQ(names.size() + m.Of(C_CULT_ES_POLYGON_TEXT2, "text", L_SHAPE).size(), c.texts)
            << c.boundary << c.fill << c.vert;
        if (!names.empty()) {
            const Drawn name = culturetest::TextOf(names, "POND");
            EXPECT_NEAR(name.record.points[0].GetY(), (nw.GetY() + ne.GetY()) / 2 - 4800, 1e-6);
        }
    }
}

TEST(Shapefile, ScaledPolygonTextsShrinkIntoASmallPolygon)
{
    // 0.01 by 0.005 degrees (about 3200 by 1800 feet): at 1:5000 the 0.35
    // inch block (1750 map units) and its gap of 0.1 inch cannot stand at
    // full size in 90 % of the height.
    const Record plot{{{{-91.5, 28.5}, {-91.5, 28.505}, {-91.49, 28.505}, {-91.49, 28.5}, {-91.5, 28.5}}},
                      "PLOT", 1, 1};
    const std::string path = WriteShapefile("scaled", SHPT_POLYGON, {plot});
    TestMap m;
    m.bounds.SetScale(5000); // one inch: 5000 map units
    PolygonTextLines(m);
    m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
    Build(m, path);
    const Drawn name = culturetest::TextOf(m.Of(C_CULT_ES_POLYGON_TEXT1, "text", L_SHAPE), "PLOT");
    const Drawn value = culturetest::TextOf(m.Of(C_CULT_ES_POLYGON_TEXT2, "text", L_SHAPE), "1.00");
    const double top = OnMap(-91.5, 28.505).GetY(), bottom = OnMap(-91.5, 28.5).GetY();
    const double scale = name.record.height / 1000;
    EXPECT_LT(scale, 1.0);
    EXPECT_GT(scale, 0.5);
    EXPECT_NEAR(value.record.height / 500, scale, 0.001);
    // The stack, from the top of the first line to the bottom of the last,
    // lies inside the polygon.
    EXPECT_LT(name.record.points[0].GetY() + name.record.height / 2, top);
    EXPECT_GT(value.record.points[0].GetY() - value.record.height / 2, bottom);
}

TEST(Shapefile, TheRecordIsTheLastDrawnPartAndReadsBackByteForByte)
{
    // After a build the item holds the last part drawn as latitude and
    // longitude; the record written from it, read into an item of the
    // factory, is written again unchanged.
    const Record pond{{{{-91.5, 28.5}, {-91.5, 28.6}, {-91.4, 28.6}, {-91.5, 28.5}}}, "POND", 3, 12.5};
    const Record field{{{{-91.3, 28.5}, {-91.3, 28.55}, {-91.25, 28.55}, {-91.3, 28.5}}}, "FIELD", 2, 0};
    const std::string path = WriteShapefile("record", SHPT_POLYGON, {pond, field});
    TestMap m;
    PolygonTextLines(m);
    m.settings.SetString(m.USetKey("IMPORTED_FILES"), path);
    CKvDbExternalShpItem item;
    item.SetItemID("EXTSHPDATA");
    item.BuildItem(&m.para);
    ASSERT_EQ(m.Of(C_CULT_ES_POLYGON_TEXT1, "text", L_SHAPE).size(), 2u);
    using itemtest::F64;
    using itemtest::I32;
    const std::string expected = I32(4) + F64(28.5) + F64(28.55) + F64(28.55) + F64(28.5) + F64(-91.3) +
                                 F64(-91.3) + F64(-91.25) + F64(-91.3) + std::string(32, '\0') +
                                 std::string(4, '\1');
    itemtest::TempStream stream;
    CKvDataPara para;
    EXPECT_EQ(culturetest::SleepBytes(item, stream, para), expected);
    std::unique_ptr<CKvDataItem> back(CKvDataItem::S_MakeNewItem(L_SHAPE, nullptr));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->WakeItem(&para, 0));
    itemtest::TempStream again;
    CKvDataPara writing;
    EXPECT_EQ(culturetest::SleepBytes(*back, again, writing), expected);
}

TEST(Shapefile, APolygonWithoutVerticesGetsNoTexts)
{
    // A polygon record with no parts and no points (shapelib reads it),
    // written byte by byte, and its dBase record: the map refuses its
    // outline, and the texts are not posted at the map's origin.
    const std::string base = (Folder() / "empty").string();
    auto be = [](int v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    const std::string content = itemtest::I32(SHPT_POLYGON) + std::string(32, '\0') + itemtest::I32(0) +
                                itemtest::I32(0);
    auto header = [&](int words) {
        return be(9994) + std::string(20, '\0') + be(words) + itemtest::I32(1000) + itemtest::I32(SHPT_POLYGON) +
               std::string(64, '\0');
    };
    const int half = static_cast<int>(content.size() / 2);
    std::ofstream(base + ".shp", std::ios::binary) << header(50 + 4 + half) << be(1) << be(half) << content;
    std::ofstream(base + ".shx", std::ios::binary) << header(50 + 4) << be(50) << be(half);
    DBFHandle dbf = DBFCreate(base.c_str());
    DBFAddField(dbf, "NAME", FTString, 16, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "NOWHERE");
    DBFClose(dbf);
    TestMap m;
    PolygonTextLines(m);
    Build(m, base + ".shp");
    int type = 0;
    EXPECT_TRUE(m.settings.GetInteger(m.Key("ES_TYPE"), type));
    EXPECT_EQ(type, 3);
    EXPECT_TRUE(m.Of(C_CULT_ES_POLYGON_TEXT1, "", L_SHAPE).empty());
    EXPECT_TRUE(m.Of(C_CULT_ES_POLYGON_TEXT2, "", L_SHAPE).empty());
}

// The file as the user brings it in: a post with the defaults of a new post
// and the imported file, points made by GDAL's ogr2ogr. Each point draws its
// symbol at a size to be seen and its name below it.
TEST(Shapefile, ANewPostDrawsSymbolsAndNamesOfGdalPoints)
{
    const fs::path source = Folder() / "gdal_points.geojson";
    std::ofstream(source) << R"({"type": "FeatureCollection", "features": [)"
                          << R"({"type": "Feature", "properties": {"NAME": "ALPHA"}, "geometry": {"type": "Point", "coordinates": [-91.2, 28.9]}},)"
                          << R"({"type": "Feature", "properties": {"NAME": "BETA"}, "geometry": {"type": "Point", "coordinates": [-91.05, 29.1]}}]})";
    const std::string path = (Folder() / "gdal_points.shp").string();
    fs::remove(path);
    ASSERT_EQ(RunProgram({"ogr2ogr", "-f", "ESRI Shapefile", path, source.string()}), 0)
        << "ogr2ogr (Debian gdal-bin) did not run";
    const std::vector<Feature> ogr = OgrInfo(path);
    ASSERT_EQ(ogr.size(), 2u);

    TestMap m; // 1:24000
    CKvSettingsManager manager;
    manager.InitializePost(L_SHAPE, &m.settings, "Post#1");
    CKvSettingsManager::SetImportedFile(&m.settings, "Post#1", path, "SHP");
    std::string imported;
    ASSERT_TRUE(m.settings.GetString(m.USetKey("IMPORTED_FILES"), imported));
    Build(m, imported);
    const std::vector<Drawn> symbols = m.Of(C_CULT_ES_POINT, "symbol", L_SHAPE);
    const std::vector<Drawn> texts = m.Of(C_CULT_ES_POINT_TEXT, "text", L_SHAPE);
    ASSERT_EQ(symbols.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    for (size_t r = 0; r < ogr.size(); ++r) {
        const auto& [lon, lat] = ogr[r].rings.at(0).at(0);
        const CKvDispPoint at = OnMap(lon, lat);
        const Drawn& symbol = symbols[0].record.id == std::to_string(r) ? symbols[0] : symbols[1];
        EXPECT_NEAR(symbol.record.points[0].GetX(), at.GetX(), 1e-6);
        EXPECT_NEAR(symbol.record.points[0].GetY(), at.GetY(), 1e-6);
        // a tenth of an inch of paper, as a symbol unscaled is 200 units
        EXPECT_NEAR(symbol.record.height, 24000 * 0.1 * 0.005, 1e-9);
        const Drawn name = culturetest::TextOf(texts, ogr[r].attributes.at("NAME"));
        EXPECT_NEAR(name.record.points[0].GetX(), at.GetX(), 1e-6);
        EXPECT_LT(name.record.points[0].GetY(), at.GetY() - 24000 * 0.1 * 0.5) << "below the symbol";
    }
}
