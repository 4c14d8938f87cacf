// The station step of each survey method, through the exported routine.
// Minimum curvature and radius of curvature are checked against numerical
// integration of the path each method assumes (a circular arc; inclination
// and azimuth linear in depth), the straight-line methods and the exact
// circle cases against values worked by hand.
#include "dirsurv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct Result
{
    double tvd;
    double east;
    double north;
};

// One continuation interval: no declination, convergence or correction is
// worked out, so only the method counts.
Result Step(const char* method, int methodMode, double md1, double md2, double i1, double i2, double a1, double a2)
{
    Result r{};
    double azimuth = 0;
    double declination = 0;
    double convergence = 0;
    dirsurv(0, 1, 0, 0, 0, methodMode, &r.tvd, &r.east, &r.north, 0, 0, 0, 0, md1, md2, i1, i2, a1, a2, 0, 0, 0,
            &azimuth, method, "U", 0, "1", "E", 0, &declination, &convergence);
    return r;
}

using Vec = std::array<double, 3>;   // north, east, down

Vec Tangent(double inclination, double azimuth)
{
    return {std::sin(inclination) * std::cos(azimuth), std::sin(inclination) * std::sin(azimuth),
            std::cos(inclination)};
}

// Simpson's rule over the interval of a unit tangent given by `tangent(s)`,
// s from 0 to 1.
template <typename F>
Result Integrate(double length, F tangent)
{
    const int n = 2000;
    Vec sum{0, 0, 0};
    for (int k = 0; k <= n; ++k) {
        const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
        const Vec t = tangent(static_cast<double>(k) / n);
        for (int j = 0; j < 3; ++j)
            sum[j] += w * t[j];
    }
    const double h = length / n / 3.0;
    return {sum[2] * h, sum[1] * h, sum[0] * h};
}

// The circular arc between the two tangents: spherical interpolation.
Result ArcReference(double md1, double md2, double i1, double i2, double a1, double a2)
{
    const Vec t1 = Tangent(i1 * kDeg, a1 * kDeg);
    const Vec t2 = Tangent(i2 * kDeg, a2 * kDeg);
    const double omega = std::acos(std::clamp(t1[0] * t2[0] + t1[1] * t2[1] + t1[2] * t2[2], -1.0, 1.0));
    return Integrate(md2 - md1, [&](double s) {
        if (omega < 1e-12)
            return t1;
        const double w1 = std::sin((1 - s) * omega) / std::sin(omega);
        const double w2 = std::sin(s * omega) / std::sin(omega);
        return Vec{w1 * t1[0] + w2 * t2[0], w1 * t1[1] + w2 * t2[1], w1 * t1[2] + w2 * t2[2]};
    });
}

// The radius-of-curvature path: in the vertical section an arc, the
// inclination linear in depth; in plan an arc too, the azimuth (the short
// way round) linear in the horizontal distance h(s) travelled.
Result PlanArcReference(double md1, double md2, double i1, double i2, double a1, double a2)
{
    const double length = md2 - md1;
    const double r1 = i1 * kDeg;
    const double r2 = i2 * kDeg;
    const double turn = std::remainder(a2 - a1, 360.0) * kDeg;
    auto horizontal = [&](double s) {
        if (r1 == r2)
            return length * s * std::sin(r1);
        return length * (std::cos(r1) - std::cos(r1 + (r2 - r1) * s)) / (r2 - r1);
    };
    const double total = horizontal(1.0);
    return Integrate(length, [&](double s) {
        return Tangent(r1 + (r2 - r1) * s, a1 * kDeg + turn * horizontal(s) / total);
    });
}

void ExpectNear(const Result& got, const Result& want, double tolerance)
{
    EXPECT_NEAR(got.tvd, want.tvd, tolerance);
    EXPECT_NEAR(got.east, want.east, tolerance);
    EXPECT_NEAR(got.north, want.north, tolerance);
}

struct Interval
{
    double md1, md2, i1, i2, a1, a2;
};

const Interval kIntervals[] = {
    {1000, 1100, 10, 14, 30, 45},     // build and turn right
    {2500, 2590, 45, 40, 350, 10},    // drop, turning through north
    {3000, 3100, 20, 20, 359, 1},     // hold, turning 2 degrees through north
    {500, 620, 5, 25, 100, 100},      // build without turning
    {4000, 4093, 60, 61, 200, 180},   // turn left
    {100, 190, 0.5, 3, 270, 240},
};

TEST(StationStep, MinimumCurvatureFollowsTheCircularArc)
{
    for (const Interval& c : kIntervals) {
        SCOPED_TRACE(std::to_string(c.i1) + " " + std::to_string(c.a1) + " -> " + std::to_string(c.i2) + " " +
                     std::to_string(c.a2));
        ExpectNear(Step("MR", 2, c.md1, c.md2, c.i1, c.i2, c.a1, c.a2),
                   ArcReference(c.md1, c.md2, c.i1, c.i2, c.a1, c.a2), 1e-6);
    }
}

TEST(StationStep, RadiusOfCurvatureFollowsArcsInSectionAndPlan)
{
    for (const Interval& c : kIntervals) {
        SCOPED_TRACE(std::to_string(c.i1) + " " + std::to_string(c.a1) + " -> " + std::to_string(c.i2) + " " +
                     std::to_string(c.a2));
        ExpectNear(Step("RC", 2, c.md1, c.md2, c.i1, c.i2, c.a1, c.a2),
                   PlanArcReference(c.md1, c.md2, c.i1, c.i2, c.a1, c.a2), 1e-6);
    }
}

// A quarter circle from vertical to horizontal over 100 units of depth has
// radius 200/pi: both curved methods land on it (to the precision of the
// degree-radian factors the methods use).
TEST(StationStep, QuarterCircleWorkedByHand)
{
    const double radius = 200.0 / std::numbers::pi;
    for (const char* method : {"MR", "RC"}) {
        SCOPED_TRACE(method);
        ExpectNear(Step(method, 2, 0, 100, 0, 90, 0, 0), {radius, 0, radius}, 1e-7);
        ExpectNear(Step(method, 2, 0, 100, 0, 90, 90, 90), {radius, radius, 0}, 1e-7);
    }
    const double s = 100 * std::sqrt(0.5);
    ExpectNear(Step("VA", 2, 0, 100, 0, 90, 0, 0), {s, 0, s}, 1e-7);
    ExpectNear(Step("BT", 2, 0, 100, 0, 90, 0, 0), {0, 0, 100}, 1e-7);
}

TEST(StationStep, StraightLineMethodsWorkedByHand)
{
    // Average angle: inclination 15, azimuth 40 over 100.
    ExpectNear(Step("VA", 2, 1000, 1100, 10, 20, 30, 50),
               {100 * std::cos(15 * kDeg), 100 * std::sin(15 * kDeg) * std::sin(40 * kDeg),
                100 * std::sin(15 * kDeg) * std::cos(40 * kDeg)},
               1e-7);
    // Tangential: the lower station's 20 and 50.
    ExpectNear(Step("BT", 2, 1000, 1100, 10, 20, 30, 50),
               {100 * std::cos(20 * kDeg), 100 * std::sin(20 * kDeg) * std::sin(50 * kDeg),
                100 * std::sin(20 * kDeg) * std::cos(50 * kDeg)},
               1e-7);
}

// 359 and 1 average to north, not south.
TEST(StationStep, AverageAngleTakesTheShortWayRound)
{
    const Result r = Step("VA", 2, 0, 100, 30, 30, 359, 1);
    ExpectNear(r, {100 * std::cos(30 * kDeg), 0, 100 * std::sin(30 * kDeg)}, 1e-7);
}

TEST(StationStep, VerticalStationsGoStraightDown)
{
    for (const char* method : {"MR", "VA", "BT", "RC"}) {
        SCOPED_TRACE(method);
        ExpectNear(Step(method, 2, 1000, 1250, 0, 0, 0, 180), {250, 0, 0}, 1e-12);
    }
}

// A vertical station takes the other station's azimuth, so a well leaving
// (or reaching) the vertical heads straight along that azimuth.
TEST(StationStep, VerticalStationTakesTheOtherAzimuth)
{
    for (const char* method : {"MR", "RC"}) {
        SCOPED_TRACE(method);
        const Result down = Step(method, 2, 0, 100, 0, 10, 0, 90);
        EXPECT_NEAR(down.north, 0, 1e-8);
        EXPECT_GT(down.east, 8);
        const Result up = Step(method, 2, 0, 100, 10, 0, 90, 0);
        EXPECT_NEAR(up.north, 0, 1e-8);
        EXPECT_GT(up.east, 8);
    }
}

// Below a dogleg of 0.25 degrees the ratio factor is 1; above it,
// (2 / DL) tan(DL / 2) = 1 + DL^2 / 12 + ...
TEST(StationStep, RatioFactorIsOneForSmallDoglegs)
{
    const double md = 10000;
    for (double dogleg : {0.2499, 0.2501}) {
        SCOPED_TRACE(dogleg);
        const double i2 = 10 + dogleg;
        const double dl = dogleg * kDeg;
        const double rf = dogleg < 0.25 ? 1.0 : 1 + dl * dl / 12 + dl * dl * dl * dl / 120;
        const Result r = Step("MR", 2, 0, md, 10, i2, 0, 0);
        EXPECT_NEAR(r.tvd, md / 2 * (std::cos(10 * kDeg) + std::cos(i2 * kDeg)) * rf, 1e-7);
    }
}

TEST(StationStep, MethodCodes)
{
    const Interval c = kIntervals[0];
    auto run = [&](const char* code, int mode) { return Step(code, mode, c.md1, c.md2, c.i1, c.i2, c.a1, c.a2); };
    const Result mc = run("MR", 2);
    const Result rc = run("RC", 2);
    const Result aa = run("VA", 2);
    const Result ta = run("BT", 2);
    ASSERT_GT(std::fabs(mc.east - rc.east), 1e-6);
    ASSERT_GT(std::fabs(aa.east - ta.east), 1e-3);

    struct Case
    {
        const char* code;
        int mode;
        const Result* method;
    } cases[] = {
        {"MC", 0, &rc},    // mode 0 forces radius of curvature
        {"MR", 0, &rc},
        {"MC", 1, &mc},
        {"MC", 2, &mc},
        {"mc", 1, &rc},    // codes are case-sensitive
        {"MRX", 1, &mc},   // two characters count
        {"M", 1, &rc},
        {"AA", 1, &aa},
        {"VA", 1, &aa},
        {"TA", 1, &ta},
        {"BT", 1, &ta},
        {"", 1, &rc},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " mode " + std::to_string(k.mode));
        ExpectNear(run(k.code, k.mode), *k.method, 1e-12);
    }
}

} // namespace
