// Bonne, the ellipsoidal form of the USGS manual (Snyder, PP 1395,
// eqs. 19-1 to 19-9), with no false origin.  Record: 4 standard parallel
// phi1 (radians), 5 central meridian (radians), 8 meridian distance of phi1.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.01745329237161969;
constexpr double kRadToDeg = 57.29578;

double ParallelRadiusFactor(const gdrv::Ellipsoid& g, double phi)
{
    const double sinPhi = std::sin(phi);
    return std::cos(phi) / std::sqrt(1.0 - g.e2 * sinPhi * sinPhi);
}

// Radius of the standard parallel's cone, G = a m1 / sin phi1.
double ConeRadius(const gdrv::Ellipsoid& g, double phi1)
{
    return g.a * ParallelRadiusFactor(g, phi1) / std::sin(phi1);
}

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const gdrv::Ellipsoid g(record);
    const double cone = ConeRadius(g, record[4]);
    const double phi = gdrv::AngleIn(request, latitude) * kDegToRad;
    const double lon = gdrv::AngleIn(request, longitude);

    const double rho = cone + record[8] - gdrv::MeridianDistance(g, phi);
    const double e = g.a * ParallelRadiusFactor(g, phi) * (lon - record[5] * kRadToDeg) / rho * kDegToRad;
    *easting = gdrv::LengthOut(request, rho * std::sin(e));
    *northing = gdrv::LengthOut(request, cone - rho * std::cos(e));
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    const gdrv::Ellipsoid g(record);
    const double cone = ConeRadius(g, record[4]);
    const double x = gdrv::LengthIn(request, easting);
    const double y = gdrv::LengthIn(request, northing);

    const double rho = std::sqrt(x * x + (cone - y) * (cone - y));
    const double mu = gdrv::RectifyingLatitude(g, cone + record[8] - rho);
    const double phi = gdrv::FootpointLatitude(g, mu, true);
    const double lambda = rho * std::atan(x / (cone - y)) / (g.a * ParallelRadiusFactor(g, phi));
    *latitude = gdrv::AngleOut(request, phi * kRadToDeg);
    *longitude = gdrv::AngleOut(request, (record[5] + lambda) * kRadToDeg);
}

} // namespace

namespace gdrv {

void Bonne(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
