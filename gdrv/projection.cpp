#include "projection.h"

#include <cmath>

namespace gdrv {

Ellipsoid::Ellipsoid(const double* record)
    : a(record[0])
    , e2(record[1])
    , e(record[2])
    , e4(e * e * e * e)
    , e6(e4 * e * e)
{
}

double MeridianDistance(const Ellipsoid& g, double phi)
{
    return MeridianDistance(g, phi, std::sin(phi), std::cos(phi));
}

double MeridianDistance(const Ellipsoid& g, double phi, double sinPhi, double cosPhi)
{
    // sin 2phi, sin 4phi and sin 6phi from the multiple-angle identities.
    const double sin2 = 2.0 * sinPhi * cosPhi;
    const double cos2 = cosPhi * cosPhi - sinPhi * sinPhi;
    const double sin4 = 2.0 * sin2 * cos2;
    const double cos4 = cos2 * cos2 - sin2 * sin2;
    const double sin6 = sin4 * cos2 + cos4 * sin2;
    return g.a * ((1.0 - g.e2 / 4.0 - 3.0 * g.e4 / 64.0 - 5.0 * g.e6 / 256.0) * phi
                  - (3.0 * g.e2 / 8.0 + 3.0 * g.e4 / 32.0 + 45.0 * g.e6 / 1024.0) * sin2
                  + (15.0 * g.e4 / 256.0 + 45.0 * g.e6 / 1024.0) * sin4 - (35.0 * g.e6 / 3072.0) * sin6);
}

double RectifyingLatitude(const Ellipsoid& g, double meridianDistance)
{
    return meridianDistance / (g.a * (1.0 - g.e2 / 4.0 - 3.0 * g.e4 / 64.0 - 5.0 * g.e6 / 256.0));
}

double FootpointLatitude(const Ellipsoid& g, double mu, bool eighthOrder)
{
    const double root = std::sqrt(1.0 - g.e2);
    const double e1 = (1.0 - root) / (1.0 + root);
    const double e1p2 = e1 * e1;
    const double e1p3 = e1p2 * e1;
    const double e1p4 = e1p2 * e1p2;
    // sin 4mu, 6mu and 8mu from sin and cos of 2mu.
    const double sin2 = std::sin(2.0 * mu);
    const double cos2 = std::cos(2.0 * mu);
    const double sin4 = 2.0 * sin2 * cos2;
    const double cos4 = cos2 * cos2 - sin2 * sin2;
    const double sin6 = sin4 * cos2 + cos4 * sin2;
    double phi = mu + (3.0 * e1 / 2.0 - 27.0 * e1p3 / 32.0) * sin2 + (21.0 * e1p2 / 16.0 - 55.0 * e1p4 / 32.0) * sin4
                 + (151.0 * e1p3 / 96.0) * sin6;
    if (eighthOrder)
        phi += (1097.0 * e1p4 / 512.0) * 2.0 * sin4 * cos4;
    return phi;
}

} // namespace gdrv
