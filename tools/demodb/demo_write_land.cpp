// Writing the land data of the coastal parishes and counties (townships and
// sections under the Louisiana Meridian, Texas surveys and abstracts, land
// culture, parish, county and state lines) and the seismic data sets (2-D
// lines with their shot points, 3-D surveys with their grids and outlines).
#include "demo_write.h"

#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace demodb
{

namespace
{

using C = BatchInsert;

constexpr double kPi = 3.14159265358979323846;
constexpr double kLouisianaMeridian = -92.4034; // longitude of the Louisiana Meridian
constexpr double kLouisianaBaseLine = 31.0;     // its base line
constexpr double kMilesPerDegreeLat = 69.05;

struct Box {
    double minLat = 1e9, maxLat = -1e9, minLon = 1e9, maxLon = -1e9;
    void Add(LatLon p)
    {
        minLat = std::min(minLat, p.lat);
        maxLat = std::max(maxLat, p.lat);
        minLon = std::min(minLon, p.lon);
        maxLon = std::max(maxLon, p.lon);
    }
};

Box BoxOf(const std::vector<LatLon>& points)
{
    Box b;
    for (const LatLon& p : points)
        b.Add({RoundTo(p.lat, 8), RoundTo(p.lon, 8)});
    return b;
}

void AddVertices(C& v, int refnum, const std::vector<LatLon>& points)
{
    for (std::size_t k = 0; k < points.size(); ++k) {
        v.Int(refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
        v.Num(RoundTo(points[k].lat, 8)).Num(RoundTo(points[k].lon, 8)).EndRow();
    }
}

// A point of the Louisiana township grid: miles south of the base line and
// east of the meridian (negative west), on the plane of the point.
LatLon PlssPoint(double southMiles, double eastMiles)
{
    const double lat = kLouisianaBaseLine - southMiles / kMilesPerDegreeLat;
    return {lat, kLouisianaMeridian + eastMiles / (kMilesPerDegreeLat * std::cos(lat * kPi / 180.0))};
}

struct Parish {
    const char* code;
    const char* name;
    LatLon centre;
};
const Parish kParishes[] = {
    {"17023", "CAMERON", {29.85, -93.10}},
    {"17109", "TERREBONNE", {29.40, -90.75}},
    {"17057", "LAFOURCHE", {29.50, -90.35}},
    {"17101", "ST. MARY", {29.70, -91.45}},
};
struct County {
    const char* code;
    const char* name;
    LatLon centre;
};
const County kCounties[] = {{"42245", "JEFFERSON", {29.95, -94.10}}, {"42245", "JEFFERSON", {29.85, -94.35}}};

bool WriteTownships(Writer& w)
{
    C tri(w.ctx(), w.Table("_TRI"),
          {C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(12), C::Text(2), C::Text(6), C::Text(1),
           C::Text(1)});
    C trv(w.ctx(), w.Table("_TRV"), {C::Int(), C::Int(), C::Int(), C::Num(), C::Num(), C::Text(2)});
    C trv2(w.ctx(), w.Table("_TRV2"),
           {C::Int(), C::Int(), C::Int(), C::Text(1), C::Num(), C::Num(), C::Text(2), C::Int(), C::Text(3)});
    std::set<std::pair<int, int>> done; // (township, signed range)
    int refnum = 0;
    for (const Parish& p : kParishes) {
        const double south = (kLouisianaBaseLine - p.centre.lat) * kMilesPerDegreeLat;
        const double east =
            (p.centre.lon - kLouisianaMeridian) * kMilesPerDegreeLat * std::cos(p.centre.lat * kPi / 180.0);
        const int t0 = static_cast<int>(south / 6);
        const int r0 = static_cast<int>(std::floor(east / 6));
        for (int dt = -1; dt <= 1; ++dt) {
            for (int dr = -1; dr <= 1; ++dr) {
                const int t = t0 + dt, r = r0 + dr; // township t covers 6t..6t+6 miles south; range r 6r..6r+6 east
                if (t < 0 || !done.emplace(t, r).second)
                    continue;
                const std::string key =
                    std::to_string(t + 1) + "S" + std::to_string(r >= 0 ? r + 1 : -r) + (r >= 0 ? "E" : "W");
                std::vector<LatLon> corners;
                for (int row = 0; row <= 6; ++row) {
                    for (int col = 0; col <= 6; ++col)
                        corners.push_back(PlssPoint(6.0 * t + row, 6.0 * r + col));
                }
                const Box box = BoxOf(corners);
                // The central township of each parish is irregular (drawn from its polygons).
                const bool regular = dt != 0 || dr != 0;
                ++refnum;
                tri.Int(refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text(key).Text("10");
                tri.Text(p.code).Text(regular ? "Y" : "N").Text("N").EndRow();
                const auto corner = [&](int row, int col) { return corners[static_cast<std::size_t>(row * 7 + col)]; };
                if (regular) {
                    // The lattice as the map reads it: seven meridian lines
                    // from the east, each from south to north.
                    int ptnum = 0;
                    for (int col = 6; col >= 0; --col) {
                        for (int row = 6; row >= 0; --row) {
                            const LatLon p = corner(row, col);
                            trv.Int(refnum).Int(1).Int(++ptnum).Num(RoundTo(p.lat, 8));
                            trv.Num(RoundTo(p.lon, 8)).Text("10").EndRow();
                        }
                    }
                    continue;
                }
                const LatLon outline[] = {corner(0, 0), corner(0, 6), corner(6, 6), corner(6, 0), corner(0, 0)};
                for (std::size_t k = 0; k < std::size(outline); ++k) {
                    trv2.Int(refnum).Int(1).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
                    trv2.Num(RoundTo(outline[k].lat, 8)).Num(RoundTo(outline[k].lon, 8)).Text("10").Int(0).Null();
                    trv2.EndRow();
                }
                // Its sections under a second index row, numbered boustrophedon from the north-east.
                ++refnum;
                tri.Int(refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text(key).Text("20");
                tri.Text(p.code).Text("N").Text("N").EndRow();
                for (int row = 0; row < 6; ++row) {
                    for (int col = 0; col < 6; ++col) {
                        const int section = row % 2 == 0 ? row * 6 + 6 - col : row * 6 + col + 1;
                        const LatLon ring[] = {corner(row, col), corner(row, col + 1), corner(row + 1, col + 1),
                                               corner(row + 1, col), corner(row, col)};
                        for (std::size_t k = 0; k < std::size(ring); ++k) {
                            trv2.Int(refnum).Int(section + 1).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
                            // no letter after the number: no section text
                            trv2.Num(RoundTo(ring[k].lat, 8)).Num(RoundTo(ring[k].lon, 8)).Text("20").Int(section);
                            trv2.Null().EndRow();
                        }
                    }
                }
            }
        }
    }
    return w.Done(tri) && w.Done(trv) && w.Done(trv2);
}

bool WriteSurveys(Writer& w)
{
    static const char* const kSurveys[] = {"J. M. HARRIS SURVEY", "W. B. DUGAN SURVEY", "A. C. LEVERETT SURVEY",
                                           "T. J. CALLOWAY SURVEY", "H. P. BRANNON SURVEY"};
    static const char* const kClasses[] = {"10", "30", "20", "40"};
    C sai(w.ctx(), w.Table("_SAI"),
          {C::Int(),    C::Num(),    C::Num(),    C::Num(),   C::Num(), C::Text(2), C::Text(2), C::Text(8),
           C::Text(16), C::Text(20), C::Text(40), C::Text(4), C::Num(), C::Num(),   C::Num(),   C::Num(),
           C::Num(),    C::Num(),    C::Num(),    C::Num(),   C::Num(), C::Num(),   C::Num(),   C::Num()});
    C sav(w.ctx(), w.Table("_SAV"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    int refnum = 0;
    constexpr double kCell = 0.02;
    for (const County& c : kCounties) {
        for (int row = -2; row < 2; ++row) {
            for (int col = -2; col < 2; ++col) {
                const double s = c.centre.lat + row * kCell, wl = c.centre.lon + col * kCell;
                const std::vector<LatLon> ring = {
                    {s + kCell, wl}, {s + kCell, wl + kCell}, {s, wl + kCell}, {s, wl}, {s + kCell, wl}};
                const Box box = BoxOf(ring);
                ++refnum;
                const LatLon mid = {s + kCell / 2, wl + kCell / 2};
                const char* svclass = kClasses[refnum % 4];
                sai.Int(refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text(svclass);
                sai.Text("00")
                    .Text(c.code)
                    .Text(std::to_string(refnum % 64 + 1))
                    .Text("A-" + std::to_string(100 + refnum));
                sai.Text(kSurveys[refnum % 5]).Text("03");
                sai.Num(RoundTo(mid.lat + 0.004, 6))
                    .Num(RoundTo(mid.lon, 6))
                    .Num(RoundTo(mid.lat, 6))
                    .Num(RoundTo(mid.lon, 6));
                sai.Num(RoundTo(mid.lat - 0.004, 6)).Num(RoundTo(mid.lon, 6)).Num(0).Num(0).Num(0);
                sai.Num(0.08).Num(0.06).Num(0.1).EndRow();
                AddVertices(sav, refnum, ring);
            }
        }
    }
    return w.Done(sai) && w.Done(sav);
}

struct Feature {
    const char* svclass;
    const char* name;
    std::vector<LatLon> points;
};

std::vector<Feature> LandFeatures()
{
    const auto town = [](const char* name, LatLon c) {
        constexpr double r = 0.04;
        return Feature{"10",
                       name,
                       {{c.lat + r, c.lon - r},
                        {c.lat + r, c.lon + r},
                        {c.lat - r, c.lon + r},
                        {c.lat - r, c.lon - r},
                        {c.lat + r, c.lon - r}}};
    };
    return {
        town("LAKE CHARLES", {30.22, -93.21}),
        town("HOUMA", {29.60, -90.72}),
        town("BEAUMONT", {30.08, -94.13}),
        town("LAFAYETTE", {30.22, -92.02}),
        {"31", "CALCASIEU RIVER", {{30.25, -93.30}, {30.05, -93.33}, {29.80, -93.35}, {29.77, -93.34}}},
        {"31", "ATCHAFALAYA RIVER", {{30.10, -91.70}, {29.85, -91.55}, {29.62, -91.30}, {29.47, -91.27}}},
        {"31", "MISSISSIPPI RIVER", {{30.00, -90.10}, {29.75, -89.95}, {29.45, -89.60}, {29.15, -89.25}}},
        {"35", "SABINE LAKE", {{30.00, -93.85}, {29.95, -93.75}, {29.75, -93.85}, {29.80, -93.95}, {30.00, -93.85}}},
        {"40",
         "INTERSTATE 10",
         {{30.05, -94.60}, {30.10, -93.80}, {30.23, -93.20}, {30.22, -92.02}, {30.43, -91.18}, {30.00, -90.10}}},
        {"41",
         "US HIGHWAY 90",
         {{30.09, -94.12}, {29.99, -92.95}, {29.95, -92.00}, {29.70, -91.20}, {29.60, -90.72}, {29.85, -90.10}}},
        {"60",
         "SOUTHERN PACIFIC RAILROAD",
         {{30.07, -94.55}, {30.20, -93.25}, {30.20, -92.05}, {29.70, -91.20}, {29.95, -90.15}}},
        {"70", "TRANSMISSION LINE", {{30.15, -93.30}, {29.90, -93.00}, {29.80, -92.60}}},
        {"80", "SABINE PASS LIGHTHOUSE", {{29.72, -93.87}, {29.72, -93.86}}},
    };
}

bool WriteLandCulture(Writer& w)
{
    C cui(w.ctx(), w.Table("_CUI"),
          {C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(2), C::Text(6), C::Text(40), C::Text(2),
           C::Text(4), C::Num(), C::Num(), C::Num(), C::Num()});
    C cuv(w.ctx(), w.Table("_CUV"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num(), C::Text(2)});
    int refnum = 0;
    for (const Feature& f : LandFeatures()) {
        const Box box = BoxOf(f.points);
        const LatLon label = f.points[f.points.size() / 2];
        ++refnum;
        cui.Int(refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text(f.svclass);
        cui.Text(label.lon < -93.75 ? "42245" : "17023").Text(f.name).Text("00").Null();
        cui.Num(RoundTo(label.lat, 6)).Num(RoundTo(label.lon, 6)).Num(0).Num(0.08).EndRow();
        for (std::size_t k = 0; k < f.points.size(); ++k) {
            cuv.Int(refnum).Int(static_cast<int>(k) + 1).Text(k == 0 ? "u" : "d");
            cuv.Num(f.points[k].lat).Num(f.points[k].lon).Text(f.svclass).EndRow();
        }
    }
    return w.Done(cui) && w.Done(cuv);
}

// Parish and county lines (subclass "30") from the coast inland, and the
// Texas-Louisiana state line (subclass "10") up the Sabine.
bool WriteCountyLines(Writer& w)
{
    struct Line {
        const char* subclass;
        const char* name;
        const char* areacode;
        std::vector<LatLon> points;
    };
    const Line lines[] = {
        {"10", "TEXAS", "42", {{29.68, -93.84}, {29.80, -93.93}, {30.00, -93.72}, {30.30, -93.71}, {30.60, -93.55}}},
        {"30", "CAMERON", "17023", {{29.76, -92.62}, {30.00, -92.62}, {30.13, -92.62}}},
        {"30", "VERMILION", "17113", {{29.55, -91.97}, {29.90, -91.97}, {30.10, -92.00}}},
        {"30", "TERREBONNE", "17109", {{29.10, -90.55}, {29.45, -90.60}, {29.70, -90.60}}},
        {"30", "JEFFERSON", "42245", {{29.55, -94.35}, {29.80, -94.37}, {30.10, -94.45}}},
    };
    C sci(w.ctx(), w.Table("_SCI"),
          {C::Int(), C::Num(), C::Num(), C::Num(), C::Num(), C::Text(2), C::Text(2), C::Text(40), C::Text(6),
           C::Text(4), C::Num(), C::Num(), C::Num(), C::Num()});
    C scv(w.ctx(), w.Table("_SCV"), {C::Int(), C::Int(), C::Text(1), C::Num(), C::Num()});
    int refnum = 0;
    for (const Line& l : lines) {
        const Box box = BoxOf(l.points);
        const LatLon label = l.points[1];
        ++refnum;
        sci.Int(refnum).Num(box.maxLon).Num(box.minLon).Num(box.maxLat).Num(box.minLat).Text("10").Text(l.subclass);
        sci.Text(l.name).Text(l.areacode).Null().Num(label.lat).Num(label.lon).Num(90).Num(0.1).EndRow();
        AddVertices(scv, refnum, l.points);
    }
    return w.Done(sci) && w.Done(scv);
}

// The box of the chosen blocks.
Box BlocksBox(const DemoData& d)
{
    Box box;
    for (const Block& b : d.blocks) {
        for (const LatLon& p : b.corners)
            box.Add(p);
    }
    return box;
}

} // namespace

bool WriteLand(Writer& w)
{
    return WriteTownships(w) && WriteSurveys(w) && WriteLandCulture(w) && WriteCountyLines(w) && w.Commit();
}

bool WriteSeismic2D(Writer& w, const DemoData& d)
{
    std::vector<std::string> names = {
        "REFNUM",     "LINE_NUMBER",   "VERSION", "PREFIX",     "MAXLAT",      "MINLAT",    "MAXLONG",
        "MINLONG",    "FIRST_SP",      "LAST_SP", "POS_INC",    "POS_FF",      "NEG_INC",   "NEG_FF",
        "NUM_PTS",    "DIRECTION",     "PRE_POS", "CONTRACTOR", "IDENTIFIER",  "YEAR_SHOT", "MONTH_SHOT",
        "ENTRY_DATE", "REVISION_DATE", "ACTFLAG", "SOURCE",     "COMNT_SCRIPT"};
    C hdr(w.ctx(), w.Table("_HDR"),
          {C::Int(),   C::Text(16), C::Int(), C::Text(12), C::Num(),  C::Num(),   C::Num(),   C::Num(),   C::Int(),
           C::Int(),   C::Int(),    C::Int(), C::Int(),    C::Int(),  C::Int(),   C::Int(),   C::Text(1), C::Text(4),
           C::Text(6), C::Int(),    C::Int(), C::Date(),   C::Date(), C::Text(1), C::Text(4), C::Text(72)},
          names);
    C pts(w.ctx(), w.Table("_PTS"), {C::Int(), C::Int(), C::Text(1), C::Text(1), C::Num(), C::Num(), C::Num()});
    if (d.blocks.empty())
        return w.Done(hdr) && w.Done(pts) && w.Commit();
    const Box box = BlocksBox(d);
    const double spacing = std::min(0.25, std::min(box.maxLat - box.minLat, box.maxLon - box.minLon) / 3);
    constexpr double kShotSpacing = 0.01; // degrees between shot points
    constexpr int kSpIncrement = 40;
    int refnum = 0;
    for (int direction = 0; direction < 2; ++direction) { // 0 east-west, 1 north-south
        const double from = direction == 0 ? box.minLat : box.minLon;
        const double to = direction == 0 ? box.maxLat : box.maxLon;
        for (double at = from + spacing / 2; at < to; at += spacing) {
            ++refnum;
            Random r(static_cast<std::uint64_t>(refnum) * 8191u + 5u);
            std::vector<LatLon> shots;
            const double start = direction == 0 ? box.minLon : box.minLat;
            const double end = direction == 0 ? box.maxLon : box.maxLat;
            for (double s = start; s <= end; s += kShotSpacing)
                shots.push_back(direction == 0 ? LatLon{at, s} : LatLon{s, at});
            const Box lb = BoxOf(shots);
            const int firstSp = 101;
            const int lastSp = firstSp + kSpIncrement * (static_cast<int>(shots.size()) - 1);
            const int year = 1985 + refnum % 30;
            char line[24];
            std::snprintf(line, sizeof line, "%s-%04d", direction == 0 ? "EW" : "NS", 1000 + refnum);
            hdr.Int(refnum).Text(line).Int(1).Text("TGS").Num(lb.maxLat).Num(lb.minLat).Num(lb.maxLon).Num(lb.minLon);
            hdr.Int(firstSp)
                .Int(lastSp)
                .Int(kSpIncrement)
                .Int(5)
                .Int(kSpIncrement)
                .Int(5)
                .Int(static_cast<int>(shots.size()));
            hdr.Int(direction == 0 ? 90 : 0).Text("P").Text("TGS").Text("GOM").Int(year).Int(1 + refnum % 12);
            hdr.Date(year * 10000 + 601).Date(NotAfterToday(year * 10000 + 20601)).Text("A").Text("TGS");
            hdr.Text("DEMO 2-D SPECULATIVE SURVEY").EndRow();
            for (std::size_t k = 0; k < shots.size(); ++k) {
                const double depthFt = WaterDepthFeet(shots[k]);
                pts.Int(refnum)
                    .Int(firstSp + kSpIncrement * static_cast<int>(k))
                    .Text("A")
                    .Text(r.Chance(0.02) ? "Y" : "N");
                pts.Num(RoundTo(shots[k].lat, 8)).Num(RoundTo(shots[k].lon, 8)).Num(std::round(depthFt)).EndRow();
            }
        }
    }
    return w.Done(hdr) && w.Done(pts) && w.Commit();
}

bool WriteSeismic3D(Writer& w, const DemoData& d)
{
    std::vector<std::string> names = {
        "REFNUM",        "SURV_NAME",     "CONT",         "SHOT_BY",         "SHOT_DATE",      "PROC_BY",
        "PROC_DATE",     "OWNERSHIP",     "SORT_FLAG1",   "ENTRY_DATE",      "REV_DATE",       "IN_LINE_PREFIX",
        "X_LINE_PREFIX", "LAT_ORIG",      "LONG_ORIG",    "IN_LINE_AT_ORIG", "X_LINE_AT_ORIG", "IN_LINE_DIST",
        "X_LINE_DIST",   "START_IN_LINE", "START_X_LINE", "END_IN_LINE",     "END_X_LINE",     "IN_LINE_INC",
        "X_LINE_INC",    "ZONE_SHOT",     "IN_LINE_DIR",  "MAX_LONG",        "MAX_LAT",        "MIN_LONG",
        "MIN_LAT",       "STATUS"};
    C hdr(w.ctx(), w.Table("_3D_HDR"),
          {C::Int(),    C::Text(40), C::Text(4), C::Text(4),  C::Date(),   C::Text(4), C::Date(), C::Text(4),
           C::Text(20), C::Date(),   C::Date(),  C::Text(20), C::Text(20), C::Num(),   C::Num(),  C::Int(),
           C::Int(),    C::Num(),    C::Num(),   C::Int(),    C::Int(),    C::Int(),   C::Int(),  C::Int(),
           C::Int(),    C::Int(),    C::Num(),   C::Num(),    C::Num(),    C::Num(),   C::Num(),  C::Int()},
          names);
    C bnd(w.ctx(), w.Table("_3D_BND"), {C::Int(), C::Int(), C::Num(), C::Num(), C::Int(), C::Int()});
    int refnum = 0;
    // A survey over every third field, 25 m bins; every other one keeps its outline.
    for (std::size_t fi = 0; fi < d.fields.size(); fi += 3) {
        const Field& f = d.fields[fi];
        const Box fb = BoxOf(f.outline);
        const int zone = ZoneOf(d.blocks[static_cast<std::size_t>(f.blocks.front())]);
        ++refnum;
        constexpr double kBin = 25.0; // metres
        const int inlines = 400, xlines = 400;
        const LatLon origin = {fb.minLat - 0.02, fb.minLon - 0.02};
        const double metresPerUnit = IsMetric(zone) ? 1.0 : 1.0 / kFeetPerMetre;
        const GridPoint g0 = ToGrid(zone, origin);
        const double step = kBin / metresPerUnit;
        const GridPoint corners[] = {{g0.x, g0.y},
                                     {g0.x, g0.y + step * (inlines - 1)},
                                     {g0.x + step * (xlines - 1), g0.y + step * (inlines - 1)},
                                     {g0.x + step * (xlines - 1), g0.y},
                                     {g0.x, g0.y}};
        const int lines[][2] = {{1000, 2000},
                                {1000 + inlines - 1, 2000},
                                {1000 + inlines - 1, 2000 + xlines - 1},
                                {1000, 2000 + xlines - 1},
                                {1000, 2000}};
        std::vector<LatLon> outline;
        for (const GridPoint& g : corners)
            outline.push_back(ToGeo(zone, g));
        const Box sb = BoxOf(outline);
        const int shot = 1995 * 10000 + (refnum % 12 + 1) * 100 + 15 + 10000 * (refnum % 20);
        char name[48];
        std::snprintf(name, sizeof name, "%s 3-D", f.nickname.substr(0, 30).c_str());
        hdr.Int(refnum).Text(name).Text("VRTS").Text("VRTS").Date(shot).Text("VRTS").Date(AddDays(shot, 200));
        hdr.Text("SPEC").Text(f.name).Date(AddDays(shot, 220)).Date(NotAfterToday(AddDays(shot, 900))).Text("IL");
        hdr.Text("XL").Num(RoundTo(origin.lat * 3600, 3)).Num(RoundTo(origin.lon * 3600, 3)).Int(1000).Int(2000);
        hdr.Num(kBin).Num(kBin).Int(1000).Int(2000).Int(1000 + inlines - 1).Int(2000 + xlines - 1).Int(1).Int(1);
        hdr.Int(zone).Num(0).Num(RoundTo(sb.maxLon * 3600, 3)).Num(RoundTo(sb.maxLat * 3600, 3));
        hdr.Num(RoundTo(sb.minLon * 3600, 3)).Num(RoundTo(sb.minLat * 3600, 3)).Int(1).EndRow();
        if (refnum % 2 == 1) {
            for (std::size_t k = 0; k < outline.size(); ++k) {
                bnd.Int(refnum).Int(static_cast<int>(k) + 1).Num(RoundTo(outline[k].lat * 3600, 3));
                bnd.Num(RoundTo(outline[k].lon * 3600, 3)).Int(lines[k][0]).Int(lines[k][1]).EndRow();
            }
        }
    }
    return w.Done(hdr) && w.Done(bnd) && w.Commit();
}

} // namespace demodb
