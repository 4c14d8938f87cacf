// Spherical-harmonic synthesis of the main geomagnetic field, as in the
// IGRF reference software's geodetic mode, in single precision.
//
// The potential is V = a sum_n (a/r)^(n+1) sum_m (g cos m lambda +
// h sin m lambda) P_n^m(cos theta), with a = 6371.2 km and Schmidt
// semi-normalised Legendre functions.  The components in geocentric
// coordinates are
//   X (north) =  sum (a/r)^(n+2) (g cos + h sin) dP/dtheta
//   Y (east)  =  sum (a/r)^(n+2) m (g sin - h cos) P / sin theta
//   Z (down)  = -sum (n+1) (a/r)^(n+2) (g cos + h sin) P
// then turned to the geodetic vertical.  The ellipsoid is the one of the
// reference software's older releases (a = 6378.16 km, b = 6356.775 km).
#include "igrf_p.h"

#include <cmath>

namespace gdrv::igrf {

namespace {

constexpr float kReferenceRadius = 6371.2f;   // km
constexpr float kDegToRad = 0.01745329f;
constexpr float kA2 = 40680924.0f;   // semi-major axis squared, km^2
constexpr float kB2 = 40408588.0f;   // semi-minor axis squared, km^2
constexpr float kPoleMargin = 0.001f;   // degrees
constexpr float kUndefined = 0.0001f;   // nT

constexpr int kSize = kMaxDegree + 1;

// Schmidt semi-normalised P_n^m(cos theta) and their theta derivatives, by
// the standard recursions: the diagonal from P_(n-1)^(n-1), the rest from the
// two degrees below.
void Legendre(int degree, float cosTheta, float sinTheta, float p[kSize][kSize], float dp[kSize][kSize])
{
    p[0][0] = 1.0f;
    dp[0][0] = 0.0f;
    for (int n = 1; n <= degree; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (m == n) {
                const float k = n == 1 ? 1.0f : std::sqrt(1.0f - 0.5f / n);
                p[n][n] = k * sinTheta * p[n - 1][n - 1];
                dp[n][n] = k * (cosTheta * p[n - 1][n - 1] + sinTheta * dp[n - 1][n - 1]);
                continue;
            }
            const float fn = static_cast<float>(n);
            const float fm = static_cast<float>(m);
            const float lower = std::sqrt((fn - 1.0f) * (fn - 1.0f) - fm * fm);
            const float norm = std::sqrt(fn * fn - fm * fm);
            const float p2 = n >= 2 ? p[n - 2][m] : 0.0f;
            const float dp2 = n >= 2 ? dp[n - 2][m] : 0.0f;
            p[n][m] = ((2.0f * fn - 1.0f) * cosTheta * p[n - 1][m] - lower * p2) / norm;
            dp[n][m] = ((2.0f * fn - 1.0f) * (cosTheta * dp[n - 1][m] - sinTheta * p[n - 1][m]) - lower * dp2) / norm;
        }
    }
}

} // namespace

FieldVector Synthesize(float latitude, float longitude, float elevation, int degree, const Coefficients& gh)
{
    // The sine takes the latitude as given; the cosine is kept off zero within
    // the margin of a pole, so that the east component stays defined.
    float cosineLatitude = latitude;
    if (90.0f - latitude < kPoleMargin)
        cosineLatitude = 89.999f;
    else if (90.0f + latitude < kPoleMargin)
        cosineLatitude = -89.999f;
    const float slat = std::sin(latitude * kDegToRad);
    const float clat = std::cos(cosineLatitude * kDegToRad);

    // Geodetic to geocentric: radius r and the angle between the verticals.
    const float aa = kA2 * clat * clat;
    const float bb = kB2 * slat * slat;
    const float cc = aa + bb;
    const float dd = std::sqrt(cc);
    const float r = std::sqrt(elevation * (elevation + 2.0f * dd) + (kA2 * aa + kB2 * bb) / cc);
    const float cd = (elevation + dd) / r;
    const float sd = (kA2 - kB2) / dd * slat * clat / r;
    const float cosTheta = slat * cd - clat * sd;
    const float sinTheta = clat * cd + slat * sd;

    float p[kSize][kSize] = {};
    float dp[kSize][kSize] = {};
    Legendre(degree, cosTheta, sinTheta, p, dp);

    float cosm[kSize];
    float sinm[kSize];
    for (int m = 0; m <= degree; ++m) {
        cosm[m] = std::cos(m * longitude * kDegToRad);
        sinm[m] = std::sin(m * longitude * kDegToRad);
    }

    const float ratio = kReferenceRadius / r;
    float rr = ratio * ratio;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    size_t k = 0;
    for (int n = 1; n <= degree; ++n) {
        rr *= ratio;
        for (int m = 0; m <= n; ++m) {
            const float g = gh[k++];
            const float h = m > 0 ? gh[k++] : 0.0f;
            const float t = g * cosm[m] + h * sinm[m];
            x += rr * t * dp[n][m];
            z -= (n + 1) * rr * t * p[n][m];
            if (m > 0)
                y += rr * m * (g * sinm[m] - h * cosm[m]) * p[n][m] / sinTheta;
        }
    }

    FieldVector field;
    field.x = x * cd + z * sd;
    field.y = y;
    field.z = z * cd - x * sd;
    return field;
}

bool DeclinationOf(const FieldVector& field, float& declination)
{
    const float h = std::sqrt(field.x * field.x + field.y * field.y);
    const float f = std::sqrt(h * h + field.z * field.z);
    if (f < kUndefined || h < kUndefined)
        return false;
    if (h + field.x < kUndefined)
        declination = 3.14159265f;
    else
        declination = 2.0f * std::atan2(field.y, h + field.x);
    return true;
}

} // namespace gdrv::igrf
