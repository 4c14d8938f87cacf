// The survey computation of the UQI output against an independent
// computation of the well path (the minimum-curvature arc in vector form,
// the radius-of-curvature formulas of API Bulletin D20), the quadrant
// bearings and north turns against values worked by hand, the azimuth
// correction of depth intervals, and the select-file records.
#include "uqi_p.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace xudbmgr::uqi;

constexpr double kSurveyRad = 3.14159265358979323846 / 180.0;

struct Vec
{
    double e, n, v; // east, north, down
};

Vec Tangent(double inc, double az)
{
    return {std::sin(inc) * std::sin(az), std::sin(inc) * std::cos(az), std::cos(inc)};
}

// The minimum-curvature step as a circular arc between two unit tangents:
// the chord is (t1 + t2) dMD/2 scaled by tan(b/2)/(b/2), b the angle
// between them; doglegs of at most 0.25 degree are taken as straight
// (the scale 1), as the method's ratio factor is defined.
Vec ArcStep(double dmd, double i1, double a1, double i2, double a2)
{
    const Vec t1 = Tangent(i1, a1), t2 = Tangent(i2, a2);
    const double dot = std::clamp(t1.e * t2.e + t1.n * t2.n + t1.v * t2.v, -1.0, 1.0);
    const double b = std::acos(dot);
    const double f = b / kSurveyRad <= 0.25 ? 1.0 : std::tan(b / 2) / (b / 2);
    return {(t1.e + t2.e) * dmd / 2 * f, (t1.n + t2.n) * dmd / 2 * f, (t1.v + t2.v) * dmd / 2 * f};
}

TEST(UqiComputation, QuadrantBearings)
{
    struct Case
    {
        double az;
        Bearing expected;
    };
    const Case cases[] = {
        {0, {'N', 0, 'E'}},     {135, {'S', 45, 'E'}},  {200, {'S', 20, 'W'}}, {300, {'N', 60, 'W'}},
        {90, {'S', 90, 'E'}},   {270, {'N', 90, 'W'}},  {-45, {'N', 45, 'W'}}, {400, {'N', 40, 'E'}},
        {359.5, {'N', 0.5, 'W'}},
    };
    for (const Case& c : cases) {
        const Bearing b = AzQuadrant(c.az * kSurveyRad);
        EXPECT_EQ(b.ns, c.expected.ns) << c.az;
        EXPECT_NEAR(b.angle, c.expected.angle, 1e-4) << c.az;
        EXPECT_EQ(b.ew, c.expected.ew) << c.az;
    }
}

TEST(UqiComputation, NorthTurns)
{
    // 100 ft due true north seen from a grid turned by +30 degrees.
    double e = 0, n = 100;
    ToGridNorth(e, n, 30 * kSurveyRad);
    EXPECT_NEAR(e, -50.0, 1e-9);
    EXPECT_NEAR(n, 86.6025403784, 1e-9);
    ToTrueNorth(e, n, 30 * kSurveyRad);
    EXPECT_NEAR(e, 0.0, 1e-9);
    EXPECT_NEAR(n, 100.0, 1e-9);
}

TEST(UqiComputation, EachMethodAgainstTheTextbook)
{
    struct Interval
    {
        double dmd, i1, a1, i2, a2;
    };
    const Interval intervals[] = {
        {100, 0, 0, 0, 0},           // vertical
        {100, 12, 40, 15.5, 47},      // building and turning
        {300, 30, 350, 32, 10},       // across north
        {90, 45, 120, 44.9, 120.0005}, // nearly straight
        {100, 0, 0, 8, 200},          // kicking off from vertical
    };
    for (const Interval& iv : intervals) {
        SCOPED_TRACE(iv.i2);
        const double i1 = iv.i1 * kSurveyRad, a1 = iv.a1 * kSurveyRad, i2 = iv.i2 * kSurveyRad, a2 = iv.a2 * kSurveyRad;
        const Step mc = StepFactors("MC", iv.dmd, i1, a1, i2, a2);
        const Vec arc = ArcStep(iv.dmd, i1, a1, i2, a2);
        EXPECT_NEAR(mc.east * mc.length, arc.e, 1e-6);
        EXPECT_NEAR(mc.north * mc.length, arc.n, 1e-6);
        EXPECT_NEAR(mc.vertical * mc.length, arc.v, 1e-6);
        // MR is minimum curvature too.
        const Step mr = StepFactors("MR", iv.dmd, i1, a1, i2, a2);
        EXPECT_DOUBLE_EQ(mr.east * mr.length, mc.east * mc.length);
        // Average angle and tangential.
        const Step aa = StepFactors("AA", iv.dmd, i1, a1, i2, a2);
        const Vec mid = Tangent((i1 + i2) / 2, (a1 + a2) / 2);
        EXPECT_NEAR(aa.north * aa.length, mid.n * iv.dmd, 1e-9);
        EXPECT_NEAR(aa.vertical * aa.length, mid.v * iv.dmd, 1e-9);
        const Step ta = StepFactors("TA", iv.dmd, i1, a1, i2, a2);
        const Vec low = Tangent(i2, a2);
        EXPECT_NEAR(ta.east * ta.length, low.e * iv.dmd, 1e-9);
        // Radius of curvature (the unknown code "RC" and any other).
        const Step rc = StepFactors("RC", iv.dmd, i1, a1, i2, a2);
        double da = a2 - a1;
        da = da > M_PI ? da - 2 * M_PI : da < -M_PI ? da + 2 * M_PI : da;
        const double di = i2 - i1;
        if (std::fabs(di) > 1e-4 && std::fabs(da) > 1e-3) {
            // The loader's pi has ten decimals: agreement to a micro-foot.
            EXPECT_NEAR(rc.vertical * rc.length, iv.dmd * (std::sin(i2) - std::sin(i1)) / di, 1e-6);
            const double h = iv.dmd * (std::cos(i1) - std::cos(i2)) / di;
            EXPECT_NEAR(rc.east * rc.length, h * (std::cos(a1) - std::cos(a2)) / da, 1e-6);
            EXPECT_NEAR(rc.north * rc.length, h * (std::sin(a2) - std::sin(a1)) / da, 1e-6);
        }
        if (iv.i1 == 0 && iv.i2 == 0) {
            for (const Step& s : {mc, aa, ta, rc})
                EXPECT_NEAR(s.vertical * s.length, iv.dmd, 1e-9); // a vertical well keeps TVD = MD
        }
    }
    // A dogleg of 0.25 degree or less takes the ratio factor 1.
    const Step small = StepFactors("MC", 100, 10 * kSurveyRad, 0, 10.2 * kSurveyRad, 0);
    EXPECT_DOUBLE_EQ(small.vertical, std::cos(10 * kSurveyRad) + std::cos(10.2 * kSurveyRad));
    // From 359 to 1 degree is a turn of +2 degrees by radius of curvature:
    // the path keeps north, its east offsets cancel.
    const Step across = StepFactors("RC", 100, 20 * kSurveyRad, 359 * kSurveyRad, 20 * kSurveyRad, 1 * kSurveyRad);
    const Step straight = StepFactors("RC", 100, 20 * kSurveyRad, -1 * kSurveyRad, 20 * kSurveyRad, 1 * kSurveyRad);
    EXPECT_NEAR(across.east, 0.0, 1e-9);
    EXPECT_NEAR(across.north, straight.north, 1e-8);
}

TEST(UqiComputation, CorrectionsOfDepthIntervals)
{
    const auto stations = [] {
        std::vector<Station> s;
        for (double md : {0.0, 100.0, 200.0, 300.0, 400.0}) {
            Station st;
            st.md = md;
            s.push_back(st);
        }
        return s;
    };
    std::vector<Station> s = stations();
    int start = 1;
    AddAzCorr(s, kTrueSet, start, 100, 200, 5);
    AddAzCorr(s, kTrueSet, start, 300, 300, -2);
    EXPECT_EQ(start, 5);
    // The run below stops on the last station, which gets it as well.
    const double expected[] = {0, 5, 5, -2, -2};
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].az[kTrueSet], expected[i]) << i;
        EXPECT_EQ(s[i].az[kGridSet], 0) << i;
    }
    std::vector<Station> t = stations();
    start = 1;
    AddAzCorr(t, kGridSet, start, 0, 400, 1.5);
    EXPECT_EQ(start, 6);
    for (const Station& st : t)
        EXPECT_EQ(st.az[kGridSet], 1.5);
}

// A pass over a well: the first record vertical from the surface, a
// surface tie, a measured tie that moves the path, and the stations in
// between by minimum curvature.
TEST(UqiComputation, ARawPassWithTies)
{
    const double md[] = {0, 500, 1000, 1500, 2000, 2500, 3000};
    const double inc[] = {0, 0, 5, 12, 20, 24, 25};
    const double az[] = {0, 0, 45, 50, 58, 60, 61};
    std::vector<Station> st;
    for (int i = 0; i < 7; ++i) {
        Station s;
        s.md = md[i];
        s.inclination = inc[i] * kSurveyRad;
        s.az.fill(az[i] * kSurveyRad);
        st.push_back(s);
    }
    PassInput in;
    in.set = kRawSet;
    in.fileKind = 'R';
    in.elevation = 80;
    in.hasSurfaceTie = true;
    in.surfaceTie.md = 500;
    in.surfaceTie.tvd = 500;
    Tie moved;
    moved.md = 2000;
    moved.tvd = 1950;
    moved.ns.fill(120);
    moved.ew.fill(-30);
    in.measuredTies = {moved};
    const PassResult r = SurveyPass(st, in);
    ASSERT_EQ(r.records.size(), 7u); // first, tie, stations 3 to 7
    // Station 1 vertical from the surface; the tie with station 2's angles.
    EXPECT_EQ(r.records[0], "SURV     0.00     0.00     80.00   0.00 N 0.00E     0.00N     0.00E     0.00 RC ");
    EXPECT_EQ(r.records[1].substr(5, 17), "  500.00   500.00");
    // Stations 3 and 4 continue from the tie; station 5 takes the moved
    // tie; 6 and 7 continue from it.
    double tvd = 500, e = 0, n = 0;
    const auto check = [&r](std::size_t record, double tvdWant, double eWant, double nWant) {
        const std::string& s = r.records[record];
        const double tvdGot = std::atof(s.substr(14, 8).c_str());
        const double nGot = std::atof(s.substr(48, 8).c_str()) * (s[56] == 'S' ? -1 : 1);
        const double eGot = std::atof(s.substr(58, 8).c_str()) * (s[66] == 'W' ? -1 : 1);
        EXPECT_NEAR(tvdGot, tvdWant, 0.006) << s;
        EXPECT_NEAR(nGot, nWant, 0.006) << s;
        EXPECT_NEAR(eGot, eWant, 0.006) << s;
        EXPECT_NEAR(std::atof(s.substr(68, 8).c_str()), std::hypot(eWant, nWant), 0.006) << s;
    };
    for (int i = 2; i < 7; ++i) {
        if (md[i] == 2000) {
            tvd = 1950;
            e = -30;
            n = 120;
        } else {
            const Vec d = ArcStep(md[i] - md[i - 1], inc[i - 1] * kSurveyRad, az[i - 1] * kSurveyRad, inc[i] * kSurveyRad, az[i] * kSurveyRad);
            tvd += d.v;
            e += d.e;
            n += d.n;
        }
        check(static_cast<std::size_t>(i), tvd, e, n);
    }
    EXPECT_NEAR(r.tvd, tvd, 1e-9);
    EXPECT_NEAR(r.east, e, 1e-9);
    // The bearing of the last station: 61 degrees is N 61.00 E.
    EXPECT_EQ(r.records[6].substr(40, 7), "N61.00E");
}

TEST(UqiComputation, SelectFileRecords)
{
    EXPECT_EQ(ApiRecord("SAPI     177194000100XYZ"), "177194000100");
    EXPECT_EQ(ApiRecord("177194000100 remainder"), "177194000100");
    EXPECT_EQ(AreaRecord("SACO     17719 "), "17719 ");
    EXPECT_EQ(AreaRecord("608"), "608   ");
    AreaBlock b;
    bool end = false;
    ASSERT_TRUE(BlockRecord("SBLK     17719      330a", b, end));
    EXPECT_EQ(b.area, "17719 ");
    EXPECT_EQ(b.block, 330);
    EXPECT_EQ(b.ext, 'A');
    EXPECT_FALSE(BlockRecord("SAPI     17719     330A", b, end));
    EXPECT_FALSE(end);
    BlockRange r;
    ASSERT_TRUE(RangeRecord("17719   300A  400B", r));
    EXPECT_EQ(r.area, "17719 ");
    EXPECT_EQ(r.minBlock, 300);
    EXPECT_EQ(r.minExt, 'A');
    EXPECT_EQ(r.maxBlock, 400);
    EXPECT_EQ(r.maxExt, 'B');
    EXPECT_FALSE(RangeRecord("17719   3X0A  400B", r));
    std::string w = "17*4$0";
    EXPECT_TRUE(Wildcards(w));
    EXPECT_EQ(w, "17%4_0");
    std::string plain = "177194";
    EXPECT_FALSE(Wildcards(plain));
}

} // namespace
