// Cassini-Soldner, the ellipsoidal form of the USGS manual (Snyder, PP 1395,
// eqs. 13-5 to 13-13).  Record: 5 central meridian (radians), 6 false
// easting, 7 false northing, 8 meridian distance of the origin latitude.
// Feet here are those of the Cassini grids, not US survey feet.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.01745329237161969;
constexpr double kRadToDeg = 57.29578;

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const gdrv::Ellipsoid g(record);
    const double phi = gdrv::AngleIn(request, latitude) * kDegToRad;
    const double lambda = gdrv::AngleIn(request, longitude) * kDegToRad;

    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double tanPhi = std::tan(phi);
    const double n = g.a / std::sqrt(1.0 - g.e2 * sinPhi * sinPhi);
    const double t = tanPhi * tanPhi;
    const double a = (lambda - record[5]) * cosPhi;
    const double c = g.e2 * cosPhi * cosPhi / (1.0 - g.e2);
    const double a2 = a * a;
    const double a3 = a2 * a;

    const double x = record[6] + n * (a - t * a3 / 6.0 - (8.0 - t + 8.0 * c) * t * a3 * a2 / 120.0);
    const double y = record[7] + gdrv::MeridianDistance(g, phi) - record[8]
                     + n * tanPhi * (a2 / 2.0 + (5.0 - t + 6.0 * c) * a2 * a2 / 24.0);
    *easting = gdrv::LengthOut(request, x, gdrv::kCassiniFeet);
    *northing = gdrv::LengthOut(request, y, gdrv::kCassiniFeet);
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    const gdrv::Ellipsoid g(record);
    const double x = gdrv::LengthIn(request, easting, gdrv::kCassiniFeet);
    const double y = gdrv::LengthIn(request, northing, gdrv::kCassiniFeet);

    const double mu = gdrv::RectifyingLatitude(g, record[8] + y - record[7]);
    const double phi1 = gdrv::FootpointLatitude(g, mu, true);
    const double sinPhi = std::sin(phi1);
    const double tanPhi = std::tan(phi1);
    const double w = 1.0 - g.e2 * sinPhi * sinPhi;
    const double n1 = g.a / std::sqrt(w);
    const double r1 = g.a * (1.0 - g.e2) / (w * std::sqrt(w));
    const double t1 = tanPhi * tanPhi;
    const double d = (x - record[6]) / n1;
    const double d2 = d * d;

    const double phi = phi1 - (n1 * tanPhi / r1) * (d2 / 2.0 - (1.0 + 3.0 * t1) * d2 * d2 / 24.0);
    const double lambda = record[5] + (d - t1 * d2 * d / 3.0 + (1.0 + 3.0 * t1) * t1 * d2 * d2 * d / 15.0) / std::cos(phi1);
    *latitude = gdrv::AngleOut(request, phi * kRadToDeg);
    *longitude = gdrv::AngleOut(request, lambda * kRadToDeg);
}

} // namespace

namespace gdrv {

void CassiniSoldner(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
