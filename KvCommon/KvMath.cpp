// CKvMath: rounding and drift quadrants.
//
// The factor 10^digits and the whole parts are kept in doubles; for the
// ranges the callers use (digits up to 9, values whose scaled form fits 32
// bits) this gives exactly what 32-bit integer arithmetic gives, and beyond
// them it stays defined instead of overflowing.
#include "KvMath.h"

#include <cmath>

namespace {

double PowerOfTen(unsigned int digits)
{
    return std::pow(10.0, static_cast<double>(digits));
}

// Brings an azimuth outside (-90, 360] into [0, 360), so that the quadrant
// angle always lies between 0 and 90.
double NormalizeAzimuth(double azimuth)
{
    if (azimuth > -90.0 && azimuth <= 360.0)
        return azimuth;
    double a = std::fmod(azimuth, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a;
}

} // namespace

double CKvMath::S_RoundNumber(double value, unsigned int digits)
{
    const double factor = PowerOfTen(digits);
    const double scaled = factor * value;
    const double whole = std::trunc(scaled);
    if (std::fabs(scaled) - std::fabs(whole) >= 0.5) {
        if (value > 0.0)
            return (whole + 1.0) / factor;
        if (value < 0.0)
            return (whole - 1.0) / factor;
    }
    return whole / factor;
}

double CKvMath::S_RoundUpNumber(double value, unsigned int digits)
{
    const double factor = PowerOfTen(digits);
    const double scaled = factor * value;
    const double whole = std::trunc(scaled);
    if (scaled == whole)
        return value;
    return (value > 0.0 ? whole + 1.0 : whole - 1.0) / factor;
}

double CKvMath::S_RoundDownNumber(double value, unsigned int digits)
{
    const double factor = PowerOfTen(digits);
    return factor * std::trunc(value / factor);
}

std::string CKvMath::S_GetDriftQuad(double azimuth)
{
    const double q = std::ceil(NormalizeAzimuth(azimuth) / 90.0);
    if (q == 0.0 || q == 1.0)
        return "NE";
    if (q == 2.0)
        return "SE";
    if (q == 3.0)
        return "SW";
    return "NW";
}

double CKvMath::S_GetDriftDir(double azimuth)
{
    const double a = NormalizeAzimuth(azimuth);
    const double q = std::ceil(a / 90.0);
    if (q == 0.0 || q == 1.0)
        return a;
    if (q == 2.0)
        return 180.0 - a;
    if (q == 3.0)
        return a - 180.0;
    return 360.0 - a;
}
