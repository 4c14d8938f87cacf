// Lambert conformal conic, the ellipsoidal form of the USGS manual (Snyder,
// PP 1395, eqs. 15-1 to 15-11) with the constants precomputed in the record:
// 6 central meridian (arc-seconds), 7 false easting, 8 false northing,
// 9 cone constant n, 10 F, 11 rho of the origin latitude.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292520882225;
constexpr double kRadToDeg = 57.29577951;
constexpr double kTwoRadToDeg = 114.59155902;
constexpr double kTolerance = 1e-7;
// Far beyond what any ellipsoid needs; only a record without a fixed point
// (an eccentricity of 1 or more) gets there.
constexpr int kMaxIterations = 100;

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const gdrv::Ellipsoid g(record);
    const double n = record[9];
    const double f = record[10];
    const double rhoB = record[11];
    const double lat = gdrv::AngleIn(request, latitude);
    const double lon = gdrv::AngleIn(request, longitude);

    const double esin = g.e * std::sin(lat * kDegToRad);
    const double t = std::tan((45.0 - lat / 2.0) * kDegToRad) / std::pow((1.0 - esin) / (1.0 + esin), g.e / 2.0);
    const double rho = g.a * f * std::pow(t, n);
    const double theta = n * (lon - record[6] / 3600.0) * kDegToRad;
    *easting = gdrv::LengthOut(request, record[7] + rho * std::sin(theta));
    *northing = gdrv::LengthOut(request, rhoB - rho * std::cos(theta) + record[8]);
}

// Latitude (degrees) of the isometric quantity t, by fixed-point iteration:
// phi = 90 - 2 atan(t ((1 - e sin phi) / (1 + e sin phi))^(e/2)).  Each
// latitude is 90 - 2 atan(u) degrees, whose sine is (1 - u^2) / (1 + u^2).
double LatitudeOf(const gdrv::Ellipsoid& g, double t)
{
    double latitude = 90.0 - 2.0 * std::atan(t) * kRadToDeg;
    if (!(std::fabs(latitude) > kTolerance))
        return latitude;
    double u = t;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double sinPhi = (1.0 - u * u) / (1.0 + u * u);
        const double esin = g.e * sinPhi;
        u = t * std::pow((1.0 - esin) / (1.0 + esin), g.e / 2.0);
        const double next = 90.0 - kTwoRadToDeg * std::atan(u);
        const double change = std::fabs(next - latitude);
        latitude = next;
        if (!(change > kTolerance))
            break;
    }
    return latitude;
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    const gdrv::Ellipsoid g(record);
    const double n = record[9];
    const double f = record[10];
    double rhoB = record[11];
    double x = gdrv::LengthIn(request, easting) - record[7];
    double y = gdrv::LengthIn(request, northing) - record[8];
    if (n < 0.0) {
        x = -x;
        y = -y;
        rhoB = -rhoB;
    }
    double rho = std::sqrt(x * x + (rhoB - y) * (rhoB - y));
    if (n < 0.0)
        rho = -rho;
    const double t = std::pow(rho / (g.a * f), 1.0 / n);
    const double lon = std::atan(x / (rhoB - y)) * kRadToDeg / n + record[6] / 3600.0;
    *latitude = gdrv::AngleOut(request, LatitudeOf(g, t));
    *longitude = gdrv::AngleOut(request, lon);
}

} // namespace

namespace gdrv {

void LambertConformalConic(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
