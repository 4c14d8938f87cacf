// Geodesy for the demo data: NAD27 latitude/longitude and the grids of the
// Gulf's block maps through the geodesy library, and a simple coast and
// bathymetry model.
#pragma once

#include <string>
#include <vector>

namespace demodb {

struct LatLon
{
    double lat = 0;
    double lon = 0;
};

struct GridPoint
{
    double x = 0;
    double y = 0;
};

// Zone codes of the block grids: State Plane zones (US survey feet) and
// NAD27 UTM zones (metres).
constexpr int kTexasSouthCentral = 1;
constexpr int kTexasSouth = 2;
constexpr int kLouisianaSouth = 3;
constexpr int kUtm14 = 114;
constexpr int kUtm15 = 115;
constexpr int kUtm16 = 116;

constexpr double kFeetPerMetre = 3937.0 / 1200.0; // US survey foot

inline bool IsMetric(int zone)
{
    return zone >= 100;
}

// Points the geodesy library at the home folder that holds
// template/con_dos.asc and checks that a conversion works.
bool InitGeodesy(const std::string& home, std::string& error);

// NAD27 latitude/longitude to the zone's grid (feet or metres) and back.
GridPoint ToGrid(int zone, LatLon p);
LatLon ToGeo(int zone, GridPoint g);

// The Gulf coast from the Rio Grande to Mobile Bay, west to east (the sea
// lies to the right of the direction of travel).
const std::vector<LatLon>& Coastline();

// True for points on land, north or west of the coast.
bool OnLand(LatLon p);

// Distance in kilometres from the point to the coastline.
double CoastDistanceKm(LatLon p);

// Distance in kilometres between two points, on the plane of their mean
// latitude.
double DistanceKm(LatLon a, LatLon b);

// Water depth in feet at a point at sea (0 on land): a shelf that deepens
// gently out to a shelf break whose distance from the coast varies along the
// Gulf, then the slope.
double WaterDepthFeet(LatLon p);

// The polyline moved seaward by `distanceKm` (perpendicular to each vertex's
// neighbours).
std::vector<LatLon> OffsetSeaward(const std::vector<LatLon>& line, double distanceKm);

// Point in polygon (even-odd rule) in latitude/longitude; the ring may be
// given open or closed.
bool PointInRing(const std::vector<LatLon>& ring, LatLon p);

} // namespace demodb
