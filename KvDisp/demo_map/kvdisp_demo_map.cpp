// kvdisp_demo_map: draws a map of the demo database off screen and saves the
// picture.  It reads the lease-block outlines and numbers of a few areas,
// the leased blocks, wells with their bottom-hole lines, platforms,
// pipelines and the shoreline of the areas' box from the database, puts
// them on a display map (grid coordinates of the areas' projection), draws
// the map through the off-screen renderer into a bitmap file and writes the
// picture as PNG.
//
//   kvdisp_demo_map --output FILE.png [--home DIR] [--service DEMO]
//                   [--areas 17709,17710,...] [--width 1200] [--height 800]
//
// The home folder (default: the folder above the program's) holds the
// template folder and the Oracle home ("oracle"); the logon is TAMBRIN with
// the password of TAMBRIN_DEMO_PASSWORD (default "tambrin").  Needs a
// display with OpenGL (xvfb-run serves).
#include "KvDbAbsDataMgr.h"
#include "KvDispCircle.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvOffScreenRender.h"
#include "KvProgramErrors.h"
#include "KvUtRegistry.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"
#include "kvprogram_display.h"
#include "kvregistry.h"
#include "ora_ident.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kKey = "SOFTWARE\\KORVANE\\TAMBRIN";
const char* const kOwner = "TAMBRIN.GULF_MEXICO";
constexpr KVCulture kAll = static_cast<KVCulture>(900);

struct Options
{
    std::string output;
    std::string home;
    std::string service = "DEMO";
    std::vector<std::string> areas = {"17709", "17710", "17711", "17712", "17715", "17716"};
    int width = 1200;
    int height = 800;
};

// The projection of the areas and the conversion to its grid.
struct Grid
{
    int zone = 0;
    int units = 0; // 1 metres, 0 feet
    CKvDispPoint Point(double lat, double lon, bool down = true) const
    {
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(lat, lon, &x, &y, zone, units, 1, 100.0f, 0.0f, 0.0f);
        return CKvDispPoint(x, y, 0.0, down);
    }
};

// The box of the areas in degrees.
struct Box
{
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    std::string Clause(const char* lat, const char* lon) const
    {
        std::ostringstream out;
        out.precision(10);
        out << lat << " BETWEEN " << minLat << " AND " << maxLat << " AND " << lon << " BETWEEN " << minLon << " AND "
            << maxLon;
        return out.str();
    }
};

const char* const kProgram = "kvdisp_demo_map";

// A whole number above 0.
bool TakeSize(const std::string& text, int& size)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    return ec == std::errc() && end == text.data() + text.size() && size > 0;
}

int ParseOptions(int argc, char** argv, Options& options)
{
    kvprogram::Options reader(
        kProgram,
        "kvdisp_demo_map --output FILE.png [--home DIR] [--service NAME] [--areas CODE,...]\n"
        "                [--width N] [--height N]",
        "Draws a map of the demo database off screen (the lease-block outlines and numbers of the\n"
        "areas, the leased blocks, wells with their bottom-hole lines, platforms, pipelines and the\n"
        "shoreline) and writes the picture as PNG.  The home folder holds the template folder and\n"
        "the Oracle home (\"oracle\"); the logon is TAMBRIN with the password of\n"
        "TAMBRIN_DEMO_PASSWORD (default \"tambrin\").  It keeps a registry and a work folder of its\n"
        "own, in a temporary folder.  It needs a display with OpenGL (xvfb-run serves).");
    std::string areas;
    reader.Value("--output", "FILE.png", "the picture written (in a folder that is there)", options.output)
        .Value("--home", "DIR", "the product's home folder (default: the folder above the program's)",
               options.home)
        .Value("--service", "NAME", "the service of the demo database (default DEMO)", options.service)
        .Value("--areas", "CODE,...", "the areas drawn (default 17709,17710,17711,17712,17715,17716)", areas)
        .Value(
            "--width", "N", "the picture's width in pixels (default 1200)",
            [&options](const std::string& text) { return TakeSize(text, options.width); }, "a whole number above 0")
        .Value(
            "--height", "N", "the picture's height in pixels (default 800)",
            [&options](const std::string& text) { return TakeSize(text, options.height); },
            "a whole number above 0");
    if (const int code = reader.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (options.output.empty())
        return reader.Refuse("the option --output is missing");
    if (!areas.empty()) {
        options.areas.clear();
        std::istringstream list(areas);
        for (std::string code; std::getline(list, code, ',');)
            if (!code.empty())
                options.areas.push_back(code);
        if (options.areas.empty())
            return reader.Refuse("the option --areas names no area");
    }
    // the product's home folder: the one above the program's bin folder
    if (options.home.empty()) {
        std::error_code error;
        const std::string program = kvfs::RealPath("/proc/self/exe", &error);
        if (program.empty()) {
            std::fprintf(stderr, "kvdisp_demo_map: the program's folder cannot be found: %s\n", error.message().c_str());
            return 1;
        }
        options.home = fs::path(program).parent_path().parent_path().string();
    }
    std::string missing = kvprogram::FolderMissing(options.home, "the home folder");
    if (missing.empty())
        missing = kvprogram::FolderMissing(kvprogram::FolderOf(options.output), "the folder of --output");
    if (!missing.empty()) {
        std::fprintf(stderr, "kvdisp_demo_map: %s; no picture was made\n", missing.c_str());
        return 1;
    }
    return kvprogram::kGoOn;
}

std::string AreaList(const std::vector<std::string>& areas)
{
    std::string list;
    for (const std::string& code : areas)
        list += (list.empty() ? "" : ", ") + kvora::QuoteLiteral(code);
    return list;
}

double Number(CKvDbAbsDataMgr& db, int row, int col)
{
    return std::atof(db.GetItem(row, col));
}

// The projection, units and box of the areas (_LBD).
bool ReadAreas(CKvDbAbsDataMgr& db, const Options& options, Grid& grid, Box& box)
{
    const int rows = db.Select(std::string("SELECT minlat, maxlat, minlon, maxlon, bproj, bunit FROM ") + kOwner +
                               "_LBD WHERE areacode IN (" + AreaList(options.areas) + ")");
    for (int r = 0; r < rows; ++r) {
        box.minLat = std::min(box.minLat, Number(db, r, 0));
        box.maxLat = std::max(box.maxLat, Number(db, r, 1));
        box.minLon = std::min(box.minLon, Number(db, r, 2));
        box.maxLon = std::max(box.maxLon, Number(db, r, 3));
        grid.zone = std::atoi(db.GetItem(r, 4));
        grid.units = std::string(db.GetItem(r, 5)) == "me" ? 1 : 0;
    }
    return rows > 0;
}

// Outlines (pen up at u/U/i/I) of the rows (refnum, ptype, lat, lon) of a
// query, one polyline or polygon per refnum, handed to `add`.
template <class Add>
void ReadOutlines(CKvDbAbsDataMgr& db, const std::string& sql, const Grid& grid, Add add)
{
    const int rows = db.Select(sql);
    std::vector<CKvDispPoint> points;
    std::string refnum;
    for (int r = 0; r <= rows; ++r) {
        const std::string id = r < rows ? db.GetItem(r, 0) : "";
        if (r == rows || id != refnum) {
            if (points.size() > 1)
                add(refnum, points);
            points.clear();
            refnum = id;
        }
        if (r == rows)
            break;
        const char type = db.GetItem(r, 1)[0];
        const bool up = type == 'u' || type == 'U' || type == 'i' || type == 'I';
        points.push_back(grid.Point(Number(db, r, 2), Number(db, r, 3), !points.empty() && !up));
    }
}

void AddBlocks(CKvDbAbsDataMgr& db, const Options& options, const Grid& grid, CKvDispMap& map, Box& gridBox)
{
    std::set<std::string> leased;
    const int rows = db.Select(std::string("SELECT DISTINCT areacode, lbnum FROM ") + kOwner +
                               "_LEH WHERE areacode IN (" + AreaList(options.areas) + ")");
    for (int r = 0; r < rows; ++r)
        leased.insert(std::string(db.GetItem(r, 0)) + "#" + db.GetItem(r, 1));

    std::map<std::string, std::string> blockOf; // refnum -> area#block
    const int blocks = db.Select(std::string("SELECT refnum, areacode, lbnum FROM ") + kOwner +
                                 "_LBI WHERE areacode IN (" + AreaList(options.areas) + ")");
    for (int r = 0; r < blocks; ++r)
        blockOf[db.GetItem(r, 0)] = std::string(db.GetItem(r, 1)) + "#" + db.GetItem(r, 2);

    ReadOutlines(db,
                 std::string("SELECT v.refnum, v.ptype, v.lat, v.lon FROM ") + kOwner + "_LBI i, " + kOwner +
                     "_LBV v WHERE i.refnum = v.refnum AND i.areacode IN (" + AreaList(options.areas) +
                     ") ORDER BY v.refnum, v.ptnum",
                 grid, [&](const std::string& refnum, std::vector<CKvDispPoint>& points) {
                     const std::string block = blockOf[refnum];
                     double sx = 0, sy = 0;
                     for (size_t k = 0; k + 1 < points.size(); ++k) {
                         sx += points[k].GetX();
                         sy += points[k].GetY();
                         gridBox.minLon = std::min(gridBox.minLon, points[k].GetX());
                         gridBox.maxLon = std::max(gridBox.maxLon, points[k].GetX());
                         gridBox.minLat = std::min(gridBox.minLat, points[k].GetY());
                         gridBox.maxLat = std::max(gridBox.maxLat, points[k].GetY());
                     }
                     const double n = static_cast<double>(points.size() - 1);
                     if (leased.count(block)) {
                         auto* fill = new CKvDispPolygon(points);
                         fill->SetFill(true);
                         fill->SetColor(1, 0);
                         map.AddItem(fill, L_LEASES, 0, 0, static_cast<KVCulture>(137), false);
                     }
                     auto* outline = new CKvDispPolyLine(points);
                     outline->SetColor(8, 0);
                     map.AddItem(outline, L_LEASE_BLOCKS, 0, 0, C_CULT_LB_BOUND, false);
                     auto* number = new CKvDispText();
                     number->SetLabel(block.substr(block.find('#') + 1));
                     number->SetPoint(CKvDispPoint(sx / n, sy / n, 0.0, true));
                     number->SetVertHeight(2400.0f);
                     number->SetVertJustify('o');
                     number->SetColor(7, 0);
                     map.AddItem(number, L_LEASE_BLOCKS, 0, 0, static_cast<KVCulture>(12), false);
                 });
}

void AddCulture(CKvDbAbsDataMgr& db, const Box& box, const Grid& grid, CKvDispMap& map)
{
    ReadOutlines(db,
                 std::string("SELECT refnum, ptype, lat, lon FROM ") + kOwner + "_SHV WHERE " +
                     box.Clause("lat", "lon") + " ORDER BY refnum, ptnum",
                 grid, [&](const std::string&, std::vector<CKvDispPoint>& points) {
                     auto* shore = new CKvDispPolyLine(points);
                     shore->SetColor(3, 0);
                     shore->SetLineWidth(1, 0);
                     map.AddItem(shore, L_SHORELINES, 0, 0, C_CULT_SHORELINE_LINE, false);
                 });
    // pipelines: VTYPE plays no part in their drawing
    ReadOutlines(db,
                 std::string("SELECT refnum, 'D', vlat, vlong FROM ") + kOwner + "_PLV WHERE " +
                     box.Clause("vlat", "vlong") + " ORDER BY refnum, ptnum",
                 grid, [&](const std::string&, std::vector<CKvDispPoint>& points) {
                     auto* pipe = new CKvDispPolyLine(points);
                     pipe->SetColor(5, 0);
                     map.AddItem(pipe, L_PIPELINES, 0, 0, static_cast<KVCulture>(50), false);
                 });
    const int platforms = db.Select(std::string("SELECT lat, lon FROM ") + kOwner + "_PLAT_LOC WHERE " +
                                    box.Clause("lat", "lon"));
    for (int r = 0; r < platforms; ++r) {
        auto* platform = new CKvDispSymbols(grid.Point(Number(db, r, 0), Number(db, r, 1)), 30);
        platform->SetScale(12.0);
        platform->SetColor(2, 0);
        map.AddItem(platform, L_PLATFORMS, 0, 0, static_cast<KVCulture>(400), false);
    }
    const int wells = db.Select(std::string("SELECT surf_lat, surf_long, bott_lat, bott_long FROM ") + kOwner +
                                "_WELL_LOC WHERE " + box.Clause("surf_lat", "surf_long"));
    for (int r = 0; r < wells; ++r) {
        const CKvDispPoint surface = grid.Point(Number(db, r, 0), Number(db, r, 1));
        const CKvDispPoint bottom = grid.Point(Number(db, r, 2), Number(db, r, 3));
        if (surface.GetX() != bottom.GetX() || surface.GetY() != bottom.GetY()) {
            auto* path = new CKvDispPolyLine({surface, bottom});
            path->SetColor(6, 0);
            map.AddItem(path, L_WELLS, 0, 0, static_cast<KVCulture>(240), false);
        }
        auto* well = new CKvDispSymbols(surface, 33);
        well->SetScale(12.0);
        well->SetColor(6, 0);
        map.AddItem(well, L_WELLS, 0, 0, static_cast<KVCulture>(221), false);
    }
}

// The view port around the grid box, widened to the picture's shape.
void FitView(CKvDispMap& map, const Box& g, int width, int height)
{
    double cx = (g.minLon + g.maxLon) / 2, cy = (g.minLat + g.maxLat) / 2;
    double w = (g.maxLon - g.minLon) * 1.04, h = (g.maxLat - g.minLat) * 1.04;
    if (w / h < double(width) / height)
        w = h * width / height;
    else
        h = w * height / width;
    map.SetViewPort(CKvDispPoint(cx - w / 2, cy - h / 2, 0, true), CKvDispPoint(cx + w / 2, cy + h / 2, 0, true));
}

int Run(int argc, char** argv)
{
    Options options;
    if (const int code = ParseOptions(argc, argv, options); code != kvprogram::kGoOn)
        return code;
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    kvprogram::DisplayOpened();

    // a registry and a work folder of its own, the product's home folder
    std::string work = (fs::path(kvfs::TempFolder()) / "kvdisp_demo_map_XXXXXX").string();
    if (!kvfs::MakeTempFolder(work)) {
        std::fprintf(stderr, "cannot make a work folder in %s: %s\n", kvfs::TempFolder().c_str(),
                     std::strerror(errno));
        return 1;
    }
    // the work folder goes on every way out
    const struct Removal
    {
        std::string folder;
        ~Removal()
        {
            std::error_code error;
            if (!kvfs::RemoveTree(folder, error))
                std::fprintf(stderr, "the work folder %s could not be removed: %s\n", folder.c_str(),
                             error.message().c_str());
        }
    } removal{work};
    kvreg::SetFile(work + "/registry.ini");
    kvreg::SetValue(kKey, "HOME_DIR", options.home);
    kvreg::SetValue(kKey, "WORK_DIR", work);
    CKvUtRegistry::S_SetHomePath(kKey);
    CKvUtRegistry::S_SetWorkPath(kKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();

    const char* password = std::getenv("TAMBRIN_DEMO_PASSWORD");
    CKvDbInfo logon;
    logon.SetUsername("TAMBRIN");
    logon.SetPassword(password ? password : "tambrin");
    logon.SetConnectType(options.service);

    int status = 0;
    try {
        CKvDbAbsDataMgr db;
        db.SetLog(false);
        db.Connect();
        Grid grid;
        Box box;
        if (!ReadAreas(db, options, grid, box)) {
            std::fprintf(stderr, "the areas are not in the database\n");
            return 1;
        }
        CKvDispMap map(nullptr);
        map.SetUseWaitCursor(false);
        Box gridBox{1e30, -1e30, 1e30, -1e30}; // grid units: y in the latitude fields, x in the longitude fields
        AddBlocks(db, options, grid, map, gridBox);
        AddCulture(db, box, grid, map);
        db.Disconnect();
        FitView(map, gridBox, options.width, options.height);

        QWidget target;
        target.resize(options.width, options.height);
        const std::string bitmap = work + "/map.bmp";
        CKvOffScreenRender renderer(&target, &map);
        std::string bytes, error;
        QImage picture;
        QByteArray png;
        QBuffer buffer(&png);
        if (!renderer.SaveBitmap(bitmap) || !kvfs::ReadFile(bitmap, bytes) ||
            !picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())) ||
            !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
            std::fprintf(stderr, "the picture could not be made\n");
            status = 1;
        } else if (!kvfs::WriteFileAtomic(options.output, std::string_view(png.constData(), png.size()), &error)) {
            std::fprintf(stderr, "the picture could not be written to %s: %s\n", options.output.c_str(), error.c_str());
            status = 1;
        }
    } catch (const CKvException& e) {
        std::fprintf(stderr, "database: %s\n", e.GetErrorMessage(false, false).c_str());
        status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
