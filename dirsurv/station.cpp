// The position step between two survey stations by the four classic
// methods (see e.g. Bourgoyne et al., Applied Drilling Engineering, ch. 8):
//
//   minimum curvature  the path is a circular arc tangent to both stations;
//                      the average of the two tangents scaled by the ratio
//                      factor RF = (2 / DL) tan(DL / 2) of the dogleg DL;
//   average angle      a straight line at the mean inclination and azimuth;
//   tangential         a straight line at the lower station's angles;
//   radius of curvature inclination and azimuth change linearly with depth.
#include "dirsurv_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace survey {

namespace {

constexpr double kDegToRad = 0.017453292520882225;
constexpr double kRadToDeg = 57.29577951;
constexpr double kPi = 3.1415926537588;
constexpr double kTwoPi = 6.2831853075176;
constexpr double kStraightDogleg = 0.25;   // degrees; below it RF is 1
constexpr double kInclinationStep = 0.0001;   // radians
constexpr double kAzimuthStep = 0.001;   // radians

bool CodeIs(const char* code, const char* name)
{
    return std::strncmp(code, name, 2) == 0;
}

// Angles of one interval in radians.
struct Angles
{
    double i1;
    double i2;
    double a1;
    double a2;
};

Step MinimumCurvature(double dmd, const Angles& r)
{
    double cosDogleg = std::cos(r.i2 - r.i1) - std::sin(r.i1) * std::sin(r.i2) * (1.0 - std::cos(r.a2 - r.a1));
    cosDogleg = std::clamp(cosDogleg, -1.0, 1.0);
    const double dogleg = std::acos(cosDogleg);
    const double rf = dogleg * kRadToDeg <= kStraightDogleg ? 1.0 : 2.0 / dogleg * std::tan(dogleg / 2.0);
    const double half = dmd / 2.0 * rf;
    return {half * (std::cos(r.i1) + std::cos(r.i2)),
            half * (std::sin(r.i1) * std::sin(r.a1) + std::sin(r.i2) * std::sin(r.a2)),
            half * (std::sin(r.i1) * std::cos(r.a1) + std::sin(r.i2) * std::cos(r.a2))};
}

// The mean azimuth is taken along the shorter way round, so that 359 and 1
// average to 0, not 180.
Step AverageAngle(double dmd, const Angles& r)
{
    const double im = (r.i1 + r.i2) / 2.0;
    const double turn = std::remainder(r.a2 - r.a1, 2.0 * std::numbers::pi);
    const double am = r.a1 + turn / 2.0;
    return {dmd * std::cos(im), dmd * std::sin(im) * std::sin(am), dmd * std::sin(im) * std::cos(am)};
}

Step Tangential(double dmd, const Angles& r)
{
    return {dmd * std::cos(r.i2), dmd * std::sin(r.i2) * std::sin(r.a2), dmd * std::sin(r.i2) * std::cos(r.a2)};
}

Step RadiusOfCurvature(double dmd, const Angles& r)
{
    double da = r.a2 - r.a1;
    if (da < -kPi)
        da += kTwoPi;
    else if (da > kPi)
        da -= kTwoPi;
    const double di = r.i2 - r.i1;
    const bool turns = std::fabs(da) > kAzimuthStep;

    Step step;
    double horizontal = 0.0;
    if (std::fabs(di) > kInclinationStep) {
        horizontal = dmd * (std::cos(r.i1) - std::cos(r.i2)) / di;
        step.tvd = dmd * (std::sin(r.i2) - std::sin(r.i1)) / di;
    } else {
        horizontal = dmd * std::sin(r.i2);
        step.tvd = dmd * std::cos(r.i2);
    }
    if (turns) {
        step.east = horizontal * (std::cos(r.a1) - std::cos(r.a2)) / da;
        step.north = horizontal * (std::sin(r.a2) - std::sin(r.a1)) / da;
    } else {
        step.east = horizontal * std::sin(r.a2);
        step.north = horizontal * std::cos(r.a2);
    }
    return step;
}

} // namespace

Method MethodFromCode(const char* code, int methodMode)
{
    if (code == nullptr)
        return Method::RadiusOfCurvature;
    const bool aliases = methodMode != 0;
    if (CodeIs(code, "MR") || (aliases && CodeIs(code, "MC")))
        return Method::MinimumCurvature;
    if (CodeIs(code, "VA") || (aliases && CodeIs(code, "AA")))
        return Method::AverageAngle;
    if (CodeIs(code, "BT") || (aliases && CodeIs(code, "TA")))
        return Method::Tangential;
    return Method::RadiusOfCurvature;
}

Step StationStep(Method method, const Station& upper, const Station& lower)
{
    // A vertical station has no azimuth of its own: it takes the other's.
    double upperAzimuth = upper.azimuth;
    double lowerAzimuth = lower.azimuth;
    if (upper.inclination == 0.0)
        upperAzimuth = lowerAzimuth;
    if (lower.inclination == 0.0)
        lowerAzimuth = upperAzimuth;

    const Angles r{upper.inclination * kDegToRad, lower.inclination * kDegToRad, upperAzimuth * kDegToRad,
                   lowerAzimuth * kDegToRad};
    const double dmd = lower.md - upper.md;
    switch (method) {
    case Method::MinimumCurvature:
        return MinimumCurvature(dmd, r);
    case Method::AverageAngle:
        return AverageAngle(dmd, r);
    case Method::Tangential:
        return Tangential(dmd, r);
    case Method::RadiusOfCurvature:
        break;
    }
    return RadiusOfCurvature(dmd, r);
}

} // namespace survey
