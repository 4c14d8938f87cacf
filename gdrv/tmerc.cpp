// Transverse Mercator, the ellipsoidal series of the USGS manual (Snyder,
// PP 1395, eqs. 8-9 to 8-10 forward and 8-17 to 8-25 inverse).
// Record: 3 k0, 5 central meridian (radians), 6 false easting,
// 7 false northing, 8 meridian distance of the origin latitude.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292520882225;
constexpr double kRadToDeg = 57.29577951;

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const gdrv::Ellipsoid g(record);
    const double k0 = record[3];
    const double phi = gdrv::AngleIn(request, latitude) * kDegToRad;
    const double lambda = gdrv::AngleIn(request, longitude) * kDegToRad;

    const double ep2 = g.e2 / (1.0 - g.e2);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = sinPhi / cosPhi;
    const double n = g.a / std::sqrt(1.0 - g.e2 * sinPhi * sinPhi);
    const double t = tanPhi * tanPhi;
    const double c = ep2 * cosPhi * cosPhi;
    const double a = (lambda - record[5]) * cosPhi;
    const double a2 = a * a;
    const double a3 = a2 * a;
    const double a4 = a2 * a2;

    const double x = record[6]
                     + k0 * n
                           * (a + (1.0 - t + c) * a3 / 6.0
                              + (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * ep2) * a4 * a / 120.0);
    const double y = record[7]
                     + k0
                           * (gdrv::MeridianDistance(g, phi, sinPhi, cosPhi) - record[8]
                              + n * tanPhi
                                    * (a2 / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * a4 / 24.0
                                       + (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * ep2) * a4 * a2 / 720.0));
    *easting = gdrv::LengthOut(request, x);
    *northing = gdrv::LengthOut(request, y);
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    const gdrv::Ellipsoid g(record);
    const double k0 = record[3];
    const double x = gdrv::LengthIn(request, easting);
    const double y = gdrv::LengthIn(request, northing);

    const double ep2 = g.e2 / (1.0 - g.e2);
    const double mu = gdrv::RectifyingLatitude(g, record[8] + (y - record[7]) / k0);
    const double phi1 = gdrv::FootpointLatitude(g, mu, false);
    const double sinPhi = std::sin(phi1);
    const double cosPhi = std::cos(phi1);
    const double tanPhi = sinPhi / cosPhi;
    const double w = 1.0 - g.e2 * sinPhi * sinPhi;
    const double c1 = ep2 * cosPhi * cosPhi;
    const double t1 = tanPhi * tanPhi;
    const double rootW = std::sqrt(w);
    const double n1 = g.a / rootW;
    const double r1 = g.a * (1.0 - g.e2) / (w * rootW);
    const double d = (x - record[6]) / (n1 * k0);
    const double d2 = d * d;
    const double d4 = d2 * d2;

    const double phi = phi1
                       - (n1 * tanPhi / r1)
                             * (d2 / 2.0 - (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * ep2) * d4 / 24.0
                                + (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1 - 252.0 * ep2 - 3.0 * c1 * c1)
                                      * d4 * d2 / 720.0);
    const double lambda = record[5]
                          + (d - (1.0 + 2.0 * t1 + c1) * d2 * d / 6.0
                             + (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * ep2 + 24.0 * t1 * t1) * d4 * d
                                   / 120.0)
                                / cosPhi;
    *latitude = gdrv::AngleOut(request, phi * kRadToDeg);
    *longitude = gdrv::AngleOut(request, lambda * kRadToDeg);
}

} // namespace

namespace gdrv {

void TransverseMercator(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
