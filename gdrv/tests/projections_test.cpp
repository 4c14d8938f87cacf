// Grid conversions of the shipped zone constants against PROJ: the points of
// data/proj_reference.txt (written by tools/zoneconst/reference.py with
// PROJ's proj program) must come out to the centimetre, both ways.
#include "gdrv.h"
#include "home_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdrvtest::Forward;
using gdrvtest::Inverse;

struct ReferencePoint
{
    int zone = 0;
    int hemisphere = 1;
    float mercatorLatitude = 0.0f;
    float mercatorMeridian = 0.0f;
    double latitude = 0.0;
    double longitude = 0.0;
    double easting = 0.0;
    double northing = 0.0;
};

std::vector<ReferencePoint> LoadReference()
{
    std::vector<ReferencePoint> points;
    for (const std::string& line : gdrvtest::ReferenceLines("proj_reference.txt")) {
        std::istringstream fields(line);
        ReferencePoint p;
        fields >> p.zone >> p.hemisphere >> p.mercatorLatitude >> p.mercatorMeridian >> p.latitude >> p.longitude
            >> p.easting >> p.northing;
        if (fields)
            points.push_back(p);
    }
    return points;
}

// Tolerances: 1 cm, and 1e-7 degree (about 1 cm) for the inverse, with two
// exceptions.  The oblique Mercator series is a truncated series of its own:
// it meets the exact projection to 0.65 m over its grid.  The Mercator
// routine turns "45 degrees + phi/2" into radians with its factor
// 0.01745329237161969, which moves northings by 8.5 cm / cos(phi); a wrong
// scale (the product for the quotient) would be off by kilometres.
struct Tolerance
{
    double metres;
    double degrees;
};

Tolerance ToleranceFor(int zone)
{
    if (zone == 6001)
        return {1.0, 1e-5};
    if (zone == 99 || zone % 100 == 99)
        return {0.3, 3e-6};
    return {0.01, 1e-7};
}

class ProjReference : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = std::make_unique<gdrvtest::TempHome>(gdrvtest::ShippedZoneFile().c_str());
        m_points = LoadReference();
        ASSERT_GT(m_points.size(), 200u) << "data/proj_reference.txt is missing or short";
    }

    std::unique_ptr<gdrvtest::TempHome> m_home;
    std::vector<ReferencePoint> m_points;
};

TEST_F(ProjReference, ForwardMatchesProjToTheCentimetre)
{
    std::map<int, int> checked;
    for (const ReferencePoint& p : m_points) {
        // A fresh load per point: the hemisphere flag only counts when the
        // record is read.
        gdrvtest::FlushZoneCache();
        const auto grid = Forward(p.zone, p.latitude, p.longitude, p.hemisphere, p.mercatorLatitude,
                                  p.mercatorMeridian);
        const Tolerance tolerance = ToleranceFor(p.zone);
        EXPECT_NEAR(grid.easting, p.easting, tolerance.metres)
            << "zone " << p.zone << " at " << p.latitude << ", " << p.longitude;
        EXPECT_NEAR(grid.northing, p.northing, tolerance.metres)
            << "zone " << p.zone << " at " << p.latitude << ", " << p.longitude;
        ++checked[p.zone];
    }
    for (int zone : {1, 2, 3, 114, 115, 116, 117, 5001, 7538, 5201, 5101, 99})
        EXPECT_GT(checked[zone], 0) << "no reference points for zone " << zone;
}

TEST_F(ProjReference, InverseMatchesProjToTheCentimetre)
{
    for (const ReferencePoint& p : m_points) {
        gdrvtest::FlushZoneCache();
        const auto geographic = Inverse(p.zone, p.easting, p.northing, p.hemisphere, p.mercatorLatitude,
                                        p.mercatorMeridian);
        const Tolerance tolerance = ToleranceFor(p.zone);
        EXPECT_NEAR(geographic.latitude, p.latitude, tolerance.degrees)
            << "zone " << p.zone << " at " << p.easting << ", " << p.northing;
        EXPECT_NEAR(geographic.longitude, p.longitude, tolerance.degrees)
            << "zone " << p.zone << " at " << p.easting << ", " << p.northing;
    }
}

} // namespace
