// The conversion driver: zone-code scheme, request flags, units and the
// convenience exports.
#include "gdrv.h"
#include "home_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using gdrvtest::Forward;
using gdrvtest::Inverse;

class Driver : public ::testing::Test
{
protected:
    void SetUp() override { m_home = std::make_unique<gdrvtest::TempHome>(gdrvtest::ShippedZoneFile().c_str()); }

    std::unique_ptr<gdrvtest::TempHome> m_home;
};

// The 12-argument call with all four coordinates given.
struct Call
{
    double latitude;
    double longitude;
    double easting;
    double northing;
};

Call Convert(Call values, int zone, int direction, int inputUnits = 1, int outputUnits = 1, int hemisphere = 1)
{
    LLDRV_NEW(&values.latitude, &values.longitude, &values.easting, &values.northing, zone, direction, inputUnits,
              outputUnits, hemisphere, 0.0f, 0.0f, 0.0f);
    return values;
}

TEST_F(Driver, NegativeCodesUseTheirStatePlaneZone)
{
    struct Case
    {
        int negative;
        int internal;
    };
    // First pair, a Lambert and a transverse Mercator pair, the last pair.
    for (const Case c : {Case{-101, 5001}, Case{-4204, 1}, Case{-1702, 3}, Case{-5002, 5003}, Case{-5010, 4},
                         Case{-3104, 41}, Case{-4904, 5057}}) {
        const double latitude = 31.0;
        const double longitude = c.internal == 4 ? -176.0 : -90.0;
        const auto expected = Forward(c.internal, latitude, longitude);
        const auto actual = Forward(c.negative, latitude, longitude);
        EXPECT_EQ(actual.easting, expected.easting) << c.negative;
        EXPECT_EQ(actual.northing, expected.northing) << c.negative;
        EXPECT_NE(actual.easting, 0.0) << c.negative;
    }
}

TEST_F(Driver, CodesWithoutProjectionLeaveAllFourValuesUnchanged)
{
    const Call given{29.5, -90.25, 123456.5, 654321.25};
    for (int zone : {0, -1, -5001, -9999, 5000, 5100, 5200, 5300, 5999, 6000, 6002, 7000, 7500, 8500, 9000, 123456}) {
        for (int direction : {2, 3}) {
            const Call result = Convert(given, zone, direction);
            EXPECT_EQ(result.latitude, given.latitude) << zone;
            EXPECT_EQ(result.longitude, given.longitude) << zone;
            EXPECT_EQ(result.easting, given.easting) << zone;
            EXPECT_EQ(result.northing, given.northing) << zone;
        }
    }
}

TEST_F(Driver, LoadOnlyAndUnknownDirectionsChangeNothing)
{
    const Call given{29.5, -90.25, 1000.0, 2000.0};
    for (int direction : {1, 0, 4, -3}) {
        const Call result = Convert(given, 3, direction);
        EXPECT_EQ(result.latitude, given.latitude) << direction;
        EXPECT_EQ(result.longitude, given.longitude) << direction;
        EXPECT_EQ(result.easting, given.easting) << direction;
        EXPECT_EQ(result.northing, given.northing) << direction;
    }
}

TEST_F(Driver, ForwardWritesOnlyTheGridAndInverseOnlyTheAngles)
{
    const Call forward = Convert({29.5, -90.25, -1.0, -2.0}, 3, 3);
    EXPECT_EQ(forward.latitude, 29.5);
    EXPECT_EQ(forward.longitude, -90.25);
    EXPECT_NE(forward.easting, -1.0);

    const Call inverse = Convert({-7.0, -8.0, forward.easting, forward.northing}, 3, 2);
    EXPECT_EQ(inverse.easting, forward.easting);
    EXPECT_EQ(inverse.northing, forward.northing);
    EXPECT_NEAR(inverse.latitude, 29.5, 1e-9);
    EXPECT_NEAR(inverse.longitude, -90.25, 1e-9);
}

// UTM zone 15 on WGS 84 (proj +proj=utm +zone=15 +datum=WGS84 [+south]):
// 29 N 95 W is 305179.0159 3209634.5268 (northern false northing 0); 5 S 93 W
// lies on the meridian of zone 15, 9447335.7031 m north of the southern
// false origin.
TEST_F(Driver, RegionCodeTakesMeridianAndFalseNorthingFromTheFirstLoad)
{
    auto north = Forward(1015, 29.0, -95.0, 1);
    EXPECT_NEAR(north.easting, 305179.0159, 0.01);
    EXPECT_NEAR(north.northing, 3209634.5268, 0.01);

    // Still cached with flag 1: flag 2 does not add the southern false northing.
    north = Forward(1015, 29.0, -95.0, 2);
    EXPECT_NEAR(north.northing, 3209634.5268, 0.01);

    gdrvtest::FlushZoneCache();
    const auto south = Forward(1015, -5.0, -93.0, 2);
    EXPECT_NEAR(south.easting, 500000.0, 1e-6);
    EXPECT_NEAR(south.northing, 9447335.7031, 0.01);

    for (int hemisphere : {1, 3}) {
        gdrvtest::FlushZoneCache();
        EXPECT_NEAR(Forward(1015, 29.0, -95.0, hemisphere).northing, 3209634.5268, 0.01) << hemisphere;
    }
    for (int hemisphere : {0, 2, 4}) {
        gdrvtest::FlushZoneCache();
        EXPECT_NEAR(Forward(1015, 29.0, -95.0, hemisphere).northing, 13209634.5268, 0.01) << hemisphere;
    }
}

TEST_F(Driver, ZoneSixtyOneTakesTheCallersMeridian)
{
    double latitude = 29.0;
    double longitude = -95.5;
    double easting = 0.0;
    double northing = 0.0;
    LLDRV_NEW(&latitude, &longitude, &easting, &northing, 1061, 3, 1, 1, 1, -95.5f, 0.0f, 0.0f);
    EXPECT_NEAR(easting, 500000.0, 1e-6);
    // Zone 15 on the same meridian, seen from its own.
    const auto zone15 = Forward(1015, 29.0, -93.0);
    EXPECT_NEAR(northing, zone15.northing, 1e-6);
}

TEST(DriverIllegalZone, WritesTheGconLineAndKeepsTheFileMeridian)
{
    // Region 1000 with central meridian -1.5 rad and false northing 123 in the file.
    const std::string file = gdrvtest::Record(1000, {6378137.0, 0.0066943799901413165, 0.08181919084262149, 0.9996,
                                                     0.0, -1.5, 500000.0, 123.0, 0.0});
    gdrvtest::TempHome home(file.c_str());
    const double meridian = -1.5 * 57.29577951;
    for (int zone : {1000, 1062, 1098}) {
        gdrvtest::FlushZoneCache();
        testing::internal::CaptureStdout();
        const auto grid = Forward(zone, 0.0, meridian);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** Error: GCON: Illegal CM/zonecode ***\n") << zone;
        EXPECT_NEAR(grid.easting, 500000.0, 1e-3) << zone;
        EXPECT_NEAR(grid.northing, 123.0, 1e-6) << zone;
    }
    // A legal zone prints nothing.
    gdrvtest::FlushZoneCache();
    testing::internal::CaptureStdout();
    Forward(1015, 0.0, -93.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DriverMercator, ZoneEndingInNinetyNineUsesTheRegionRecord)
{
    // Record 99 and record 100 with different semi-major axes: a point on
    // the equator 1 degree east of the meridian lies a * 1 degree east.
    const std::string file = gdrvtest::Record(99, {6378206.4, 0.0, 0.0}) + gdrvtest::Record(100, {6000000.0, 0.0, 0.0});
    gdrvtest::TempHome home(file.c_str());
    const double oneDegree = 0.01745329237161969;
    EXPECT_NEAR(Forward(99, 0.0, 1.0).easting, 6378206.4 * oneDegree, 1e-6);
    EXPECT_NEAR(Forward(199, 0.0, 1.0).easting, 6000000.0 * oneDegree, 1e-6);
    EXPECT_NEAR(Forward(4999, 0.0, 1.0).easting, 6000000.0 * oneDegree, 1e-6) << "4999 falls back on the last record";
}

TEST_F(Driver, MercatorTrueScaleLatitudeScalesByTheQuotient)
{
    // On Clarke 1866 at a true-scale latitude of 28: k0 = cos 28 / sqrt(1 - e2 sin^2 28),
    // so 1 degree of longitude is a k0 * 1 degree (proj +proj=merc +lat_ts=28
    // +lon_0=-90 +datum=NAD27 gives 98363.7446 m); the product would give 98217.0 m.
    const double e2 = 0.006768657997291205;
    const double phi = 28.0 * 0.01745329237161969;
    const double k0 = std::cos(phi) / std::sqrt(1.0 - e2 * std::sin(phi) * std::sin(phi));
    const auto grid = Forward(99, 10.0, -89.0, 1, 28.0f, -90.0f);
    EXPECT_NEAR(grid.easting, 6378206.4 * k0 * 0.01745329237161969, 1e-6);
    EXPECT_NEAR(grid.easting, 98363.7446, 0.001);
    EXPECT_NEAR(grid.northing, 982045.0956, 0.3);
    // The routine's degree factor, applied to 45 degrees but not to atan's
    // radians, moves the latitude of a round trip by 180 (1 - pi / (180 f)).
    const auto back = Inverse(99, grid.easting, grid.northing, 1, 28.0f, -90.0f);
    EXPECT_NEAR(back.latitude, 10.0 - 1.5297e-6, 2e-8);
    EXPECT_NEAR(back.longitude, -89.0, 1e-9);
}

TEST_F(Driver, UnitFlagsConvertAnglesAndLengths)
{
    const double latitude = 29.5;
    const double longitude = -90.25;
    const Call metres = Convert({latitude, longitude, 0, 0}, 3, 3);

    // Arc-seconds in, US survey feet out.
    const Call feet = Convert({latitude * 3600.0, longitude * 3600.0, 0, 0}, 3, 3, 0, 0);
    EXPECT_NEAR(feet.easting, metres.easting * 3.28083333, 1e-6);
    EXPECT_NEAR(feet.northing, metres.northing * 3.28083333, 1e-6);

    // Feet in, arc-seconds out.
    const Call seconds = Convert({0, 0, metres.easting / 0.30480060991089725, metres.northing / 0.30480060991089725},
                                 3, 2, 0, 0);
    EXPECT_NEAR(seconds.latitude, latitude * 3600.0, 1e-5);
    EXPECT_NEAR(seconds.longitude, longitude * 3600.0, 1e-5);

    // Cassini-Soldner grids use their own foot.
    const Call cassiniMetres = Convert({10.5, -61.3, 0, 0}, 5201, 3);
    const Call cassiniFeet = Convert({10.5, -61.3, 0, 0}, 5201, 3, 1, 0);
    EXPECT_NEAR(cassiniFeet.easting, cassiniMetres.easting * 3.280842769, 1e-6);
    const Call cassiniBack = Convert({0, 0, cassiniFeet.easting, cassiniFeet.northing}, 5201, 2, 0, 1);
    EXPECT_NEAR(cassiniBack.latitude, 10.5, 1e-7);
    EXPECT_NEAR(cassiniBack.longitude, -61.3, 1e-7);
}

TEST_F(Driver, ProjectionOriginsAndAxes)
{
    // Transverse Mercator at its own origin: Alabama East, 30 30 N 85 50 W.
    const auto origin = Forward(5001, 30.5, -85.8333333333333);
    EXPECT_NEAR(origin.easting, 152400.30480061, 1e-6);
    EXPECT_NEAR(origin.northing, 0.0, 1e-6);

    // Lambert inverse on the central meridian (Louisiana South, 91 20 W).
    EXPECT_NEAR(Inverse(3, 609601.219202438, 150000.0).longitude, -91.3333333333333, 1e-9);

    // Albers: the origin 31 N 100 W is (0, 0).
    const auto albers = Forward(7538, 31.0, -100.0);
    EXPECT_NEAR(albers.easting, 0.0, 1e-6);
    EXPECT_NEAR(albers.northing, 0.0, 1e-6);

    // Mercator with a true-scale latitude of 0: easting = a (lambda - lambda0).
    EXPECT_NEAR(Forward(99, 40.0, 12.5, 1, 0.0f, 2.5f).easting, 6378206.4 * 10.0 * 0.01745329237161969, 1e-6);
}

TEST_F(Driver, LambertWithNegativeConeConvertsTheSameTwice)
{
    // Vicgrid 66 has a negative cone constant.
    const auto grid = Forward(7507, -37.5, 144.0);
    const auto first = Inverse(7507, grid.easting, grid.northing);
    const auto second = Inverse(7507, grid.easting, grid.northing);
    EXPECT_EQ(first.latitude, second.latitude);
    EXPECT_EQ(first.longitude, second.longitude);
    EXPECT_NEAR(first.latitude, -37.5, 1e-8);
    EXPECT_NEAR(first.longitude, 144.0, 1e-8);
}

TEST_F(Driver, ObliqueInverseTakesEitherOrder)
{
    const auto grid = Forward(6001, 47.5, 19.0);
    ASSERT_GT(grid.easting, 400000.0);
    ASSERT_LT(grid.northing, 400000.0);
    const auto inOrder = Inverse(6001, grid.easting, grid.northing);
    const auto swapped = Inverse(6001, grid.northing, grid.easting);
    EXPECT_EQ(inOrder.latitude, swapped.latitude);
    EXPECT_EQ(inOrder.longitude, swapped.longitude);
    EXPECT_NEAR(inOrder.latitude, 47.5, 1e-5);
    EXPECT_NEAR(inOrder.longitude, 19.0, 1e-5);
}

TEST_F(Driver, LldrvConvertsDegreesToFeet)
{
    double easting = 0.0;
    double northing = 0.0;
    lldrv(29.5, -90.25, &easting, &northing, 3);
    // cs2cs EPSG:4267 EPSG:26782 (NAD27 / Louisiana South, US survey feet).
    EXPECT_NEAR(easting, 2344630.2855, 0.03);
    EXPECT_NEAR(northing, 304668.2438, 0.03);
    EXPECT_EQ(lldrv_dbl(29.5, -90.25, 3, 1), easting);
    EXPECT_EQ(lldrv_dbl(29.5, -90.25, 3, 2), northing);
    EXPECT_EQ(lldrv_dbl(29.5, -90.25, 3, 0), northing);
}

TEST_F(Driver, LldrvStrFormatsFeetWithSixDecimals)
{
    double easting = 0.0;
    double northing = 0.0;
    lldrv(29.5, -90.25, &easting, &northing, 3);
    char expected[128];
    std::snprintf(expected, sizeof expected, "%f;%f", easting, northing);
    const char* text = lldrv_str("29.5", "-90.25", 3);
    EXPECT_STREQ(text, expected);
    // Digits, a point and six decimals, twice, separated by a semicolon.
    const std::string fields = text;
    const size_t semicolon = fields.find(';');
    ASSERT_NE(semicolon, std::string::npos);
    for (const std::string& field : {fields.substr(0, semicolon), fields.substr(semicolon + 1)}) {
        const size_t point = field.find('.');
        ASSERT_NE(point, std::string::npos) << field;
        EXPECT_EQ(field.size() - point - 1, 6u) << field;
        EXPECT_EQ(field.find_first_not_of("0123456789."), std::string::npos) << field;
    }

    // The leading number of each text, as atof reads it; 0 without one.
    EXPECT_STREQ(lldrv_str("  29.5 N", "-90.25deg", 3), expected);
    lldrv(0.0, 0.0, &easting, &northing, 3);
    std::snprintf(expected, sizeof expected, "%f;%f", easting, northing);
    EXPECT_STREQ(lldrv_str("north", "", 3), expected);
}

TEST_F(Driver, LldrvStrHoldsTheWidestNumbers)
{
    // A zone without projection hands lldrv's starting values back; a huge
    // latitude through transverse Mercator gives numbers of many digits.
    const std::string text = lldrv_str("1e300", "-1e300", 5001);
    EXPECT_NE(text.find(';'), std::string::npos);
    EXPECT_LT(text.size(), 700u);
}

// A request of the 12-argument call, for both entries.
struct Request
{
    int zone, direction, inputUnits, outputUnits, hemisphere;
    float zoneMeridian, mercatorLatitude, mercatorMeridian;
};

Call ConvertBy(decltype(&LLDRV_NEW) entry, Call values, const Request& r)
{
    entry(&values.latitude, &values.longitude, &values.easting, &values.northing, r.zone, r.direction, r.inputUnits,
          r.outputUnits, r.hemisphere, r.zoneMeridian, r.mercatorLatitude, r.mercatorMeridian);
    return values;
}

bool SameBits(const Call& a, const Call& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Driver, KeptConversionsAreTheComputedOnesBitForBit)
{
    // Every projection kind, both directions, both unit flags, a Mercator
    // true-scale latitude, a zone without projection; the points of a grid
    // (its corners shared as neighbouring outlines share them) of more
    // points than are kept, -0.0 beside 0.0.
    const std::vector<Request> requests = {
        {3, 3, 1, 0, 1, 100.0f, 0.0f, 0.0f},      {3, 3, 1, 1, 1, 100.0f, 0.0f, 0.0f},
        {1015, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f},     {1799, 3, 1, 1, 1, 100.0f, 28.0f, -90.0f},
        {1799, 3, 1, 1, 1, 100.0f, 27.0f, -90.0f}, {-4204, 3, 0, 0, 1, 0.0f, 0.0f, 0.0f},
        {5001, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f},     {99, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f},
        {3, 2, 1, 1, 1, 0.0f, 0.0f, 0.0f},        {1015, 2, 0, 1, 1, 0.0f, 0.0f, 0.0f},
        {0, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f},
    };
    std::vector<Call> points;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            points.push_back({28.0 + 0.05 * i, -91.0 + 0.05 * j, 300000.0 + 1000.0 * j, 3100000.0 + 1000.0 * i});
    points.push_back({0.0, -93.0, 0.0, 0.0});
    points.push_back({-0.0, -93.0, -0.0, 0.0});
    // The same angles with other grid coordinates, which the inverse reads.
    for (double easting : {305000.0, 310000.0, 315000.0})
        points.push_back({0.0, 0.0, easting, 3105000.0});

    struct Case
    {
        size_t request, point;
        Call expected;
    };
    std::vector<Case> cases;
    for (size_t r = 0; r < requests.size(); ++r)
        for (size_t p = 0; p < points.size(); ++p)
            cases.push_back({r, p, ConvertBy(&LLDRV_NEW, points[p], requests[r])});
    // Each request's points in turn, then the requests in turn for each
    // point, then the whole walk again backwards: hits and misses of every
    // kind, the requests changing between calls.
    std::vector<const Case*> walk;
    for (const Case& c : cases)
        walk.push_back(&c);
    for (size_t p = 0; p < points.size(); ++p)
        for (size_t r = 0; r < requests.size(); ++r)
            walk.push_back(&cases[r * points.size() + p]);
    for (size_t k = cases.size(); k-- > 0;)
        walk.push_back(&cases[k]);
    for (const Case* c : walk) {
        const Call kept = ConvertBy(&LLDRV_KEPT, points[c->point], requests[c->request]);
        EXPECT_TRUE(SameBits(kept, c->expected))
            << "zone " << requests[c->request].zone << " direction " << requests[c->request].direction << " point "
            << c->point << ": " << kept.easting << " " << kept.northing << " against " << c->expected.easting << " "
            << c->expected.northing;
    }
}

TEST_F(Driver, KeptConversionsFollowTheZoneRecordAsItWasLoaded)
{
    // The region record takes its false northing from the call that loads
    // it: a point kept from one load is computed again after another.
    const Request north{1015, 3, 1, 1, 1, 0.0f, 0.0f, 0.0f};
    Request south = north;
    south.hemisphere = 2;
    const Call point{29.0, -95.0, 0.0, 0.0};
    const double northing = ConvertBy(&LLDRV_KEPT, point, north).northing;
    EXPECT_NEAR(northing, 3209634.5268, 0.01);
    // Still loaded as northern: flag 2 gives the northern value.
    EXPECT_EQ(ConvertBy(&LLDRV_KEPT, point, south).northing, northing);
    gdrvtest::FlushZoneCache();
    EXPECT_NEAR(ConvertBy(&LLDRV_KEPT, point, south).northing, 13209634.5268, 0.01);
    EXPECT_NEAR(ConvertBy(&LLDRV_KEPT, point, north).northing, 13209634.5268, 0.01);
    gdrvtest::FlushZoneCache();
    EXPECT_EQ(ConvertBy(&LLDRV_KEPT, point, north).northing, northing);
}

} // namespace
