// Grid convergence: transverse Mercator zones against PROJ's "proj -V"
// (Clarke 1866; UTM zone 15 through code 1015, and a State Plane zone with
// its own record), Lambert zones against n (lambda - lambda0) worked by hand.
#include "gdrv.h"
#include "home_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kClarkeA = 6378206.4;
constexpr double kClarkeE2 = 0.006768657997291;

class Convergence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const double e = std::sqrt(kClarkeE2);
        // UTM region record: central meridian and false northing come from
        // the zone number of the code.
        const std::vector<double> utm = {kClarkeA, kClarkeE2, e, 0.9996, 0, 0, 500000};
        // Alabama East: central meridian -85 50', scale 1 - 1/25000.
        const std::vector<double> alabama = {kClarkeA, kClarkeE2, e, 0.99996, 0, -85.8333333333333 * kDeg,
                                             152400.30480061};
        // A Lambert zone with meridian -91 and cone constant 0.5.
        const std::vector<double> lambert = {kClarkeA, kClarkeE2, e, 0, 0, 0, -91.0 * 3600, 609601.22, 0, 0.5};
        using gdrvtest::Record;
        m_home.WriteZoneFile(Record(3, lambert) + Record(1000, utm) + Record(5001, alabama));
        SetPath(m_home.Path().c_str());
        // a zone an earlier test loaded under the same code is not this file's
        gdrvtest::FlushZoneCache();
    }
    void TearDown() override { SetPath(""); }

    gdrvtest::TempHome m_home;
};

struct Case
{
    int zone;
    double lat;
    double lon;
    double degrees;   // expected convergence
};

TEST_F(Convergence, TransverseMercatorMatchesProj)
{
    const Case cases[] = {
        {1015, 30.0, -92.0, 0.50003867},
        {1015, 29.0, -95.5, -1.21262197},
        {1015, 28.0, -93.0, 0.0},          // on the central meridian
        {1015, 31.5, -90.1, 1.51620114},
        {1015, 45.0, -96.0, -2.12229983},
        {1015, -30.0, -92.0, -0.50003867},  // south: the sign follows tan(phi)
        {5001, 32.5, -87.5, -0.89568167},
        {5001, 31.0, -84.9, 0.48073392},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.zone) + " " + std::to_string(c.lat) + " " + std::to_string(c.lon));
        double angle = 99;
        EXPECT_EQ(converge_new(c.lat, c.lon, &angle, c.zone), c.zone);
        EXPECT_NEAR(angle / kDeg, c.degrees, 2e-7);
    }
}

TEST_F(Convergence, LambertIsConeConstantTimesLongitudeDifference)
{
    const Case cases[] = {
        {3, 30.0, -90.0, 0.5},
        {3, 29.0, -91.0, 0.0},
        {3, 31.0, -92.5, -0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lon));
        double angle = 99;
        EXPECT_EQ(converge_new(c.lat, c.lon, &angle, c.zone), c.zone);
        EXPECT_NEAR(angle / kDeg, c.degrees, 1e-9);
    }
}

} // namespace
