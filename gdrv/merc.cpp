// Mercator, the ellipsoidal form of the USGS manual (Snyder, PP 1395,
// eqs. 7-6 to 7-9).  The latitude of true scale and the central meridian
// come with the request; there is no false origin.  Elements 0 to 2 only.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.01745329237161969;
constexpr double kRadToDeg = 57.29578;
constexpr double kTolerance = 1e-7;
constexpr int kMaxIterations = 100;

// Scale on the central line that makes phi_ts true to scale:
// k0 = cos phi_ts / sqrt(1 - e^2 sin^2 phi_ts)  (Snyder eq. 7-8 with 14-15).
double ScaleFactor(const gdrv::Ellipsoid& g, double trueScaleLatitude)
{
    const double phi = trueScaleLatitude * kDegToRad;
    const double sinPhi = std::sin(phi);
    return std::cos(phi) / std::sqrt(1.0 - g.e2 * sinPhi * sinPhi);
}

double ConformalFactor(const gdrv::Ellipsoid& g, double latitude)
{
    const double esin = g.e * std::sin(latitude * kDegToRad);
    return std::pow((1.0 - esin) / (1.0 + esin), g.e / 2.0);
}

void Forward(const gdrv::Request& request, const double* record, double* easting, double* northing,
             double latitude, double longitude)
{
    const gdrv::Ellipsoid g(record);
    const double ak = g.a * ScaleFactor(g, request.mercatorLatitude);
    const double lat = gdrv::AngleIn(request, latitude);
    const double lon = gdrv::AngleIn(request, longitude);
    const double x = ak * (lon - request.mercatorMeridian) * kDegToRad;
    const double y = ak * std::log(std::tan((45.0 + lat / 2.0) * kDegToRad) * ConformalFactor(g, lat));
    *easting = gdrv::LengthOut(request, x);
    *northing = gdrv::LengthOut(request, y);
}

void Inverse(const gdrv::Request& request, const double* record, double easting, double northing,
             double* latitude, double* longitude)
{
    const gdrv::Ellipsoid g(record);
    const double ak = g.a * ScaleFactor(g, request.mercatorLatitude);
    const double x = gdrv::LengthIn(request, easting);
    const double y = gdrv::LengthIn(request, northing);

    const double t = std::exp(-y / ak);
    double lat = 90.0 - 2.0 * std::atan(t) * kRadToDeg;
    for (int i = 0; i < kMaxIterations; ++i) {
        double psi = std::atan(t * ConformalFactor(g, lat)) * kRadToDeg;
        if (psi > 360.0)
            psi -= 360.0;
        else if (psi < -360.0)
            psi += 360.0;
        const double next = 90.0 - 2.0 * psi;
        const double change = std::fabs(next - lat);
        lat = next;
        if (!(change > kTolerance))
            break;
    }
    *latitude = gdrv::AngleOut(request, lat);
    *longitude = gdrv::AngleOut(request, x / ak * kRadToDeg + request.mercatorMeridian);
}

} // namespace

namespace gdrv {

void Mercator(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    const double* record = CurrentRecord();
    if (request.direction == kToGrid)
        Forward(request, record, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, record, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
