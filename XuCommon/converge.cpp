// Grid convergence for the zone of ll2 (converge, converge_new), from the
// zone constants that rd_zonecon makes current in ll1.
//
// Transverse-Mercator zones (101-4999 and 5001-5099): the series
//   gamma = t l (1 + l^2 (1 + 3 eta2 + 2 eta2^2) / 3 + l^4 (2 - t^2) / 15)
// with t = |tan phi|, eta2 = e2 / (1 - e2) cos^2 phi and
// l = (lambda - lambda0) cos phi: the usual transverse-Mercator series
// (l tan phi = (lambda - lambda0) sin phi), with |tan phi| so that the sign
// follows the longitude difference only; every other zone: the cone
// constant times the longitude from the central meridian.
#include "XuConverge.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292520882225;
constexpr int kEccentricitySlot = 1;   // ll1 slot 2
constexpr int kMeridianSlot = 5;       // ll1 slot 6: radians
constexpr int kMeridianSecondsSlot = 6; // ll1 slot 7: seconds of arc
constexpr int kConeSlot = 9;           // ll1 slot 10

bool IsTransverseMercator(int zone)
{
    return (zone >= 101 && zone <= 4999) || (zone >= 5001 && zone <= 5099);
}

} // namespace

extern "C" {

int converge(double lat, double lon, double* gamma)
{
    ll2[1] = 0;
    rd_zonecon();
    const int zone = ll2[0];
    const double phi = lat * kDegToRad;
    const double lambda = lon * kDegToRad;
    if (IsTransverseMercator(zone)) {
        const double e2 = ll1[kEccentricitySlot];
        const double t = std::fabs(std::tan(phi));
        const double c = std::cos(phi);
        const double eta2 = e2 / (1.0 - e2) * c * c;
        const double l = (lambda - ll1[kMeridianSlot]) * c;
        const double l2 = l * l;
        *gamma = t * l * (1.0 + l2 * (1.0 + 3.0 * eta2 + 2.0 * eta2 * eta2) / 3.0 + l2 * l2 * (2.0 - t * t) / 15.0);
    } else {
        *gamma = (lambda - ll1[kMeridianSecondsSlot] / 3600.0 * kDegToRad) * ll1[kConeSlot];
    }
    return zone;
}

int converge_new(double lat, double lon, float* gamma, int zone)
{
    ll2[0] = zone;
    ll2[1] = 0;
    double value = 0.0;
    const int result = converge(lat, lon, &value);
    *gamma = static_cast<float>(value);
    return result;
}

} // extern "C"
