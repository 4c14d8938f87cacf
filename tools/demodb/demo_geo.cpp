#include "demo_geo.h"

#include "gdrv.h"
#include "kvfs.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace demodb {

namespace {

constexpr int kToGrid = 3;
constexpr int kToGeographic = 2;
constexpr double kKmPerDegreeLat = 110.9;
constexpr double kPi = 3.14159265358979323846;

int GridUnits(int zone)
{
    return IsMetric(zone) ? 1 : 0;
}

// Local plane around a reference latitude, kilometres.
struct Plane
{
    double kmPerDegLon;
    double x(double lon) const { return lon * kmPerDegLon; }
    double y(double lat) const { return lat * kKmPerDegreeLat; }
};

Plane PlaneAt(double lat)
{
    return {kKmPerDegreeLat * std::cos(lat * kPi / 180.0)};
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = ax + t * dx - px;
    const double qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// Distance of the shelf break from the coast, km, along the Gulf.
double ShelfWidthKm(double lon)
{
    static const double kTable[][2] = {{-98.0, 80},  {-97.0, 90},  {-95.5, 150}, {-94.0, 180}, {-92.0, 190},
                                       {-91.0, 160}, {-90.3, 110}, {-89.6, 45},  {-89.3, 25},  {-88.8, 45},
                                       {-88.0, 80}};
    constexpr int n = sizeof kTable / sizeof kTable[0];
    if (lon <= kTable[0][0])
        return kTable[0][1];
    for (int i = 1; i < n; ++i) {
        if (lon <= kTable[i][0]) {
            const double t = (lon - kTable[i - 1][0]) / (kTable[i][0] - kTable[i - 1][0]);
            return kTable[i - 1][1] + t * (kTable[i][1] - kTable[i - 1][1]);
        }
    }
    return kTable[n - 1][1];
}

} // namespace

bool InitGeodesy(const std::string& home, std::string& error)
{
    const std::filesystem::path constants = std::filesystem::path(home) / "template" / "con_dos.asc";
    struct stat st;
    if (kvfs::StatOf(constants.string(), st) != 0) {
        error = "the zone constants " + constants.string() + " are missing; give the product home with --home";
        return false;
    }
    SetPath(home.c_str());
    const GridPoint g = ToGrid(kLouisianaSouth, {29.0, -91.0});
    const LatLon back = ToGeo(kLouisianaSouth, g);
    if (!std::isfinite(g.x) || std::fabs(back.lat - 29.0) > 1e-7 || std::fabs(back.lon + 91.0) > 1e-7) {
        error = "the geodesy library cannot convert with the zone constants of " + home;
        return false;
    }
    return true;
}

GridPoint ToGrid(int zone, LatLon p)
{
    GridPoint g;
    LLDRV_NEW(&p.lat, &p.lon, &g.x, &g.y, zone, kToGrid, 1, GridUnits(zone), 1, 100.0f, 0.0f, 0.0f);
    return g;
}

LatLon ToGeo(int zone, GridPoint g)
{
    LatLon p;
    LLDRV_NEW(&p.lat, &p.lon, &g.x, &g.y, zone, kToGeographic, GridUnits(zone), 1, 1, 100.0f, 0.0f, 0.0f);
    return p;
}

const std::vector<LatLon>& Coastline()
{
    static const std::vector<LatLon> coast = {
        {25.96, -97.15}, {26.10, -97.17}, {26.60, -97.26}, {27.00, -97.33}, {27.45, -97.25}, {27.83, -97.05},
        {28.10, -96.80}, {28.40, -96.40}, {28.62, -95.95}, {28.88, -95.30}, {29.28, -94.80}, {29.52, -94.40},
        {29.68, -93.85}, {29.76, -93.30}, {29.62, -92.70}, {29.56, -92.20}, {29.48, -91.85}, {29.30, -91.30},
        {29.08, -90.90}, {29.05, -90.40}, {29.20, -90.05}, {29.10, -89.75}, {29.00, -89.45}, {28.93, -89.40},
        {29.00, -89.15}, {29.15, -89.05}, {29.35, -89.25}, {29.55, -89.35}, {29.80, -89.00}, {30.05, -88.85},
        {30.30, -88.60}, {30.30, -88.05}};
    return coast;
}

bool OnLand(LatLon p)
{
    static const std::vector<LatLon> land = [] {
        std::vector<LatLon> ring = Coastline();
        ring.push_back({31.5, -87.5});
        ring.push_back({31.5, -99.0});
        ring.push_back({25.96, -99.0});
        return ring;
    }();
    return PointInRing(land, p);
}

double DistanceKm(LatLon a, LatLon b)
{
    const Plane plane = PlaneAt((a.lat + b.lat) / 2);
    return std::hypot(plane.x(a.lon - b.lon), plane.y(a.lat - b.lat));
}

double CoastDistanceKm(LatLon p)
{
    const Plane plane = PlaneAt(p.lat);
    const std::vector<LatLon>& coast = Coastline();
    double best = 1e30;
    for (std::size_t i = 1; i < coast.size(); ++i) {
        best = std::min(best, SegmentDistance(plane.x(p.lon), plane.y(p.lat), plane.x(coast[i - 1].lon),
                                              plane.y(coast[i - 1].lat), plane.x(coast[i].lon),
                                              plane.y(coast[i].lat)));
    }
    return best;
}

double WaterDepthFeet(LatLon p)
{
    if (OnLand(p))
        return 0;
    const double d = CoastDistanceKm(p);
    const double shelf = ShelfWidthKm(p.lon);
    double metres;
    if (d <= shelf)
        metres = 3.0 + 117.0 * std::pow(d / shelf, 1.3);
    else
        metres = std::min(120.0 + 20.0 * (d - shelf), 3300.0);
    return metres * kFeetPerMetre;
}

std::vector<LatLon> OffsetSeaward(const std::vector<LatLon>& line, double distanceKm)
{
    std::vector<LatLon> out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const LatLon& a = line[i == 0 ? 0 : i - 1];
        const LatLon& b = line[i + 1 < line.size() ? i + 1 : i];
        const Plane plane = PlaneAt(line[i].lat);
        const double tx = plane.x(b.lon) - plane.x(a.lon);
        const double ty = plane.y(b.lat) - plane.y(a.lat);
        const double len = std::hypot(tx, ty);
        // Right of the direction of travel.
        const double nx = len > 0 ? ty / len : 0;
        const double ny = len > 0 ? -tx / len : -1;
        out.push_back({line[i].lat + ny * distanceKm / kKmPerDegreeLat,
                       line[i].lon + nx * distanceKm / plane.kmPerDegLon});
    }
    return out;
}

bool PointInRing(const std::vector<LatLon>& ring, LatLon p)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const LatLon& a = ring[i];
        const LatLon& b = ring[j];
        if ((a.lat > p.lat) != (b.lat > p.lat)) {
            const double lon = a.lon + (p.lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat);
            if (p.lon < lon)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace demodb
