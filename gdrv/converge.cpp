// Grid convergence: the angle between true north and grid north.
//
// Transverse Mercator zones use the series of Snyder, Map Projections: A
// Working Manual (USGS PP 1395), eq. 8-13 without the higher terms:
//   gamma = A tan(phi) [1 + A^2 (1 + 3C + 2C^2) / 3 + A^4 (2 - T) / 15]
// with A = (lambda - lambda0) cos(phi), T = tan^2(phi), C = e'^2 cos^2(phi).
// Every other zone takes the Lambert conformal conic form (eq. 14-9 / 15-3):
//   gamma = n (lambda - lambda0).
// The zone record layouts are those of the projection routines: element 1
// e^2, element 5 the TM central meridian (radians), element 6 the Lambert
// central meridian (arc-seconds), element 9 the Lambert cone constant.
#include "convergence.h"

#include "gdrv_internal.h"

#include <cmath>

#ifndef GDRV_SURVEY_COPY
#include "gdrv.h"
#endif

namespace {

constexpr double kDegToRad = 0.017453292520882225;

bool UsesTransverseMercator(int zone)
{
    return (zone >= 101 && zone <= 4999) || (zone >= 5001 && zone <= 5099);
}

} // namespace

namespace gdrv {

double GridConvergence(double latitude, double longitude, int zone)
{
    CurrentRequest().zone = zone;
    LoadZoneConstants();
    const double* record = CurrentRecord();

    const double phi = latitude * kDegToRad;
    const double lambda = longitude * kDegToRad;

    if (UsesTransverseMercator(zone)) {
        const double e2 = record[1];
        const double ep2 = e2 / (1.0 - e2);
        const double cosPhi = std::cos(phi);
        const double tanPhi = std::tan(phi);
        const double a = (lambda - record[5]) * cosPhi;
        const double t = tanPhi * tanPhi;
        const double c = ep2 * cosPhi * cosPhi;
        const double a2 = a * a;
        return a * tanPhi * (1.0 + a2 * (1.0 + 3.0 * c + 2.0 * c * c) / 3.0 + a2 * a2 * (2.0 - t) / 15.0);
    }
    return (lambda - record[6] / 3600.0 * kDegToRad) * record[9];
}

} // namespace gdrv

#ifndef GDRV_SURVEY_COPY
extern "C" int converge_new(double latitude, double longitude, double* angle, int zone)
{
    *angle = gdrv::GridConvergence(latitude, longitude, zone);
    return zone;
}
#endif
