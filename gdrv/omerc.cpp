// Oblique Mercator by series: the geodetic latitude is carried to a
// conformal sphere by a power series in the latitude difference (arc-seconds)
// from the origin, the sphere is turned about the oblique axis, and the
// Mercator northing is a series in the turned latitude.  Record (degrees):
// 5 sphere latitude of the origin, 6 geodetic latitude of the origin,
// 8 central meridian, 9 azimuth of the oblique axis, 11 false easting,
// 12 false northing.  The ellipsoid is implied by the series constants.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292222222222;
constexpr double kRadToDeg = 57.295780490442965;
// Sphere longitude per geodetic longitude, metres per arc-second of the
// sphere, and the inverse series' scale of the northing.
constexpr double kLongitudeRatio = 1.0007197049;
constexpr double kMetresPerSecond = 30.9277018;
constexpr double kNorthingScale = 1.5675709895241977e-07;
constexpr double kEastingToSeconds = 0.00001 * 3233.34726;
constexpr double kInverseLongitudeRatio = 0.9992808127026219;
// Beyond this the first inverse input is the easting.
constexpr double kEastingThreshold = 400000.0;

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const double lat = gdrv::AngleIn(request, latitude);
    const double lon = gdrv::AngleIn(request, longitude);
    const double alpha = record[9] * kDegToRad;

    const double delta = (lat - record[6]) * 3600.0;
    const double phiC =
        (record[5] + (0.99844601 * delta + 2.4323e-8 * delta * delta - 5.3e-15 * delta * delta * delta) / 3600.0)
        * kDegToRad;
    const double lambdaC = (lon - record[8]) * kLongitudeRatio * kDegToRad;
    const double phiR = std::asin(std::cos(alpha) * std::sin(phiC) - std::sin(alpha) * std::cos(phiC) * std::cos(lambdaC));
    const double lambdaR = std::asin(std::sin(lambdaC) * std::cos(phiC) / std::cos(phiR));

    const double s = 3600.0 * phiR * kRadToDeg;
    const double s2 = s * s;
    const double x = 3600.0 * lambdaR * kRadToDeg * kMetresPerSecond + record[11];
    const double y = kMetresPerSecond * s + 1.2156e-10 * s2 * s + 7.1e-22 * s2 * s2 * s + record[12];
    *easting = gdrv::LengthOut(request, x);
    *northing = gdrv::LengthOut(request, y);
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    double x = gdrv::LengthIn(request, easting);
    double y = gdrv::LengthIn(request, northing);
    if (!(x > kEastingThreshold)) {
        const double first = x;
        x = y;
        y = first;
    }
    const double alpha = record[9] * kDegToRad;

    const double phiR = (2.0 * std::atan(std::exp((y - record[12]) * kNorthingScale)) * kRadToDeg - 90.0) * kDegToRad;
    const double lambdaR = (x - record[11]) * kEastingToSeconds / 3600.0 * kDegToRad;
    const double phiC = std::asin(std::cos(lambdaR) * std::sin(alpha) * std::cos(phiR) + std::sin(phiR) * std::cos(alpha));
    const double delta = (phiC * kRadToDeg - record[5]) * 3600.0;
    const double lat =
        record[6] + (1.00155641 * delta - 2.4436e-8 * delta * delta - 6.5e-15 * delta * delta * delta) / 3600.0;
    const double lambdaC = std::asin(std::sin(lambdaR) * std::cos(phiR) / std::cos(phiC));
    const double lon = kInverseLongitudeRatio * lambdaC * kRadToDeg + record[8];
    *latitude = gdrv::AngleOut(request, lat);
    *longitude = gdrv::AngleOut(request, lon);
}

} // namespace

namespace gdrv {

void ObliqueMercatorSeries(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
