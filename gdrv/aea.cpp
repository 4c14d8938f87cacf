// Albers equal-area conic, the ellipsoidal form of the USGS manual (Snyder,
// PP 1395, eqs. 14-1 to 14-21) with built-in constants: Clarke 1866,
// standard parallels 28 and 35 degrees, origin 31 N 100 W, no false origin.
// The zone record is not read.
#include "projection.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 0.017453292222222222;
constexpr double kRadToDeg = 57.295780490442965;
constexpr double kA = 6378206.4;
constexpr double kE2 = 0.00676866;
constexpr double kE = 0.0822719;
constexpr double kOneMinusE2 = 0.99323134;
constexpr double kHalfOverE = 6.077409176158567;
constexpr double kStandardParallel1 = 28.0;
constexpr double kStandardParallel2 = 35.0;
constexpr double kOriginLatitude = 31.0;
constexpr double kCentralMeridian = -100.0;
// q at the pole, as the authalic latitude's denominator: 1 - 6.0362... ln 0.8479...
const double kPoleQ = 1.0 - 6.03627325976427 * std::log(0.8479644532949622);

double Q(double phi)
{
    const double sinPhi = std::sin(phi);
    const double esin = kE * sinPhi;
    return kOneMinusE2 * (sinPhi / (1.0 - kE2 * sinPhi * sinPhi) - kHalfOverE * std::log((1.0 - esin) / (1.0 + esin)));
}

double M(double phi)
{
    const double sinPhi = std::sin(phi);
    return std::cos(phi) / std::sqrt(1.0 - kE2 * sinPhi * sinPhi);
}

struct Cone
{
    double n;
    double c;
    double rho0;
};

Cone MakeCone()
{
    const double phi1 = kStandardParallel1 * kDegToRad;
    const double phi2 = kStandardParallel2 * kDegToRad;
    const double m1 = M(phi1);
    const double m2 = M(phi2);
    const double q1 = Q(phi1);
    const double q2 = Q(phi2);
    Cone cone{};
    cone.n = (m1 * m1 - m2 * m2) / (q2 - q1);
    cone.c = m1 * m1 + cone.n * q1;
    cone.rho0 = kA * std::sqrt(cone.c - cone.n * Q(kOriginLatitude * kDegToRad)) / cone.n;
    return cone;
}

const Cone& TheCone()
{
    static const Cone cone = MakeCone();
    return cone;
}

void Forward(const gdrv::Request& request, double* easting, double* northing, double latitude, double longitude)
{
    const Cone& k = TheCone();
    const double phi = gdrv::AngleIn(request, latitude) * kDegToRad;
    const double lon = gdrv::AngleIn(request, longitude);
    const double rho = kA * std::sqrt(k.c - k.n * Q(phi)) / k.n;
    const double theta = k.n * (lon - kCentralMeridian) * kDegToRad;
    *easting = gdrv::LengthOut(request, rho * std::sin(theta));
    *northing = gdrv::LengthOut(request, k.rho0 - rho * std::cos(theta));
}

void Inverse(const gdrv::Request& request, double easting, double northing, double* latitude, double* longitude)
{
    const Cone& k = TheCone();
    const double x = gdrv::LengthIn(request, easting);
    const double y = gdrv::LengthIn(request, northing);
    const double rho = std::sqrt(x * x + (k.rho0 - y) * (k.rho0 - y));
    const double rhoN = rho * k.n / kA;
    const double q = (k.c - rhoN * rhoN) / k.n;
    const double beta = std::asin(q / kPoleQ);
    const double lat = (beta + 0.0022641421427617645 * std::sin(2.0 * beta) + 2.947650425285632e-06 * std::sin(4.0 * beta)
                        + 5.202604034612155e-09 * std::sin(6.0 * beta))
                       * kRadToDeg;
    const double lon = std::atan(x / (k.rho0 - y)) * kRadToDeg / k.n + kCentralMeridian;
    *latitude = gdrv::AngleOut(request, lat);
    *longitude = gdrv::AngleOut(request, lon);
}

} // namespace

namespace gdrv {

void AlbersEqualArea(double* easting, double* northing, double* latitude, double* longitude)
{
    const Request& request = CurrentRequest();
    if (request.direction == kToGrid)
        Forward(request, easting, northing, *latitude, *longitude);
    else if (request.direction == kToGeographic)
        Inverse(request, *easting, *northing, latitude, longitude);
}

} // namespace gdrv
