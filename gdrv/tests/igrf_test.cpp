// Magnetic declination.  The shipped IGRF-14 file against an independent
// double-precision synthesis straight from IAGA's table
// (data/igrf_reference.txt, made by data/igrf_reference.py); small
// coefficient files whose declination is worked by hand; and the failures.
#include "gdrv.h"
#include "home_support.h"
#include "kvmsgbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

int g_boxes = 0;

} // namespace

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    ++g_boxes;
    return KV_IDOK;
}

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr int kNoFile = 888;
constexpr int kRefused = 999;

struct Reference
{
    std::string place;
    double lat;
    double lon;
    double elevation;
    double year;
    double declination;
};

std::vector<Reference> LoadReferences()
{
    std::vector<Reference> refs;
    for (const std::string& line : gdrvtest::ReferenceLines("igrf_reference.txt")) {
        std::istringstream fields(line);
        Reference r;
        fields >> r.place >> r.lat >> r.lon >> r.elevation >> r.year >> r.declination;
        refs.push_back(r);
    }
    return refs;
}

TEST(DeclinationShipped, MatchesIndependentSynthesisAcrossEpochs)
{
    SetPath(gdrvtest::StagedHome().c_str());
    const std::vector<Reference> refs = LoadReferences();
    ASSERT_EQ(refs.size(), 108u);
    for (const Reference& r : refs) {
        SCOPED_TRACE(r.place + " " + std::to_string(r.year) + " " + std::to_string(r.elevation));
        double declination = 999;
        int status = 0;
        MagneticDeclination(r.lat, r.lon, r.elevation, r.year, &declination, &status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(declination, r.declination, 0.001);
    }
    SetPath("");
}

// An 80-column coefficient file of models given as lines of text.
std::string Header(const char* name, double epoch, int degree, int svDegree, double minAlt = -1.0,
                   double maxAlt = 600.0)
{
    char line[128];
    std::snprintf(line, sizeof line, "  %-8s %8.2f%3d%3d%3d %8.2f %8.2f %7.1f %7.1f", name, epoch, degree, svDegree,
                  0, epoch, epoch + 5, minAlt, maxAlt);
    return line;
}

std::string File(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + std::string(l.size() < 80 ? 80 - l.size() : 0, ' ') + "\n";
    return text;
}

class DeclinationFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPath(m_home.Path().c_str());
        g_boxes = 0;
    }
    void TearDown() override { SetPath(""); }

    // Declination at (lat, lon, elevation, year); status as returned, the
    // declination left at 12345 when not written.
    double Declination(double lat, double lon, double elevation, double year, int& status)
    {
        double declination = 12345;
        status = 0;
        MagneticDeclination(lat, lon, elevation, year, &declination, &status);
        return declination;
    }

    gdrvtest::TempHome m_home;
};

// A dipole g10 = -30000 nT with h11 gives, on the equator at longitude 0,
// north X = -g10 and east Y = -h11, so D = atan(-h11 / -g10).
TEST_F(DeclinationFile, DipoleWorkedByHand)
{
    m_home.Write("igrf_c.dat", File({Header("DIPOLE", 2000, 1, 1), " 1  0 -30000 0 0 0", " 1  1 0 -3000 0 -100"}));
    int status = 0;
    // At the first valid year: h11 = -3000.
    EXPECT_NEAR(Declination(0, 0, 0, 2000.0, status), std::atan(0.1) * kRadToDeg, 1e-4);
    EXPECT_EQ(status, 0);
    // Ten years on, the rate makes h11 = -4000.
    EXPECT_NEAR(Declination(0, 0, 0, 2010.0, status), std::atan(4000.0 / 30000.0) * kRadToDeg, 1e-4);
    // At longitude 180 the east component changes sign; at 90 it vanishes.
    EXPECT_NEAR(Declination(0, 180, 0, 2000.0, status), -std::atan(0.1) * kRadToDeg, 1e-4);
    EXPECT_NEAR(Declination(0, 90, 0, 2000.0, status), 0.0, 1e-4);
    EXPECT_EQ(status, 0);
}

// Three models without secular variation: h11 = -3000, -4000, -5000 at
// 1900, 1905, 1910.  A year between two epochs interpolates between them;
// 1902.5 lies between the first two models.
TEST_F(DeclinationFile, InterpolatesBetweenEpochsFromTheFirstModelOn)
{
    m_home.Write("igrf_c.dat", File({Header("M1900", 1900, 1, 0), " 1  0 -30000 0", " 1  1 0 -3000",
                                     Header("M1905", 1905, 1, 0), " 1  0 -30000 0", " 1  1 0 -4000",
                                     Header("M1910", 1910, 1, 0), " 1  0 -30000 0", " 1  1 0 -5000", "END"}));
    int status = 0;
    EXPECT_NEAR(Declination(0, 0, 0, 1902.5, status), std::atan(3500.0 / 30000.0) * kRadToDeg, 1e-4);
    EXPECT_NEAR(Declination(0, 0, 0, 1906.0, status), std::atan(4200.0 / 30000.0) * kRadToDeg, 1e-4);
    EXPECT_EQ(status, 0);
    // Past the last model, which carries no secular variation: nothing to
    // carry it forward with.
    Declination(0, 0, 0, 1911.0, status);
    EXPECT_EQ(status, kRefused);
}

// A model of degree 13 with only g10 and g22 set.  On the equator at
// longitude 45, at radius r = 6378.16 km: X = -g10 (a/r)^3 and
// Y = 2 (sqrt(3)/2) g22 sin(90) (a/r)^4, with a = 6371.2 km.
TEST_F(DeclinationFile, HigherDegreeTermsCount)
{
    std::vector<std::string> lines = {Header("DEG13", 1900, 13, 0), Header("DEG13B", 1905, 13, 0)};
    std::vector<std::string> block;
    for (int n = 1; n <= 13; ++n)
        for (int m = 0; m <= n; ++m) {
            std::string values = "0 0";
            if (n == 1 && m == 0)
                values = "-30000 0";
            if (n == 2 && m == 2)
                values = "1000 0";
            block.push_back(std::to_string(n) + " " + std::to_string(m) + " " + values);
        }
    std::vector<std::string> file = {lines[0]};
    file.insert(file.end(), block.begin(), block.end());
    file.push_back(lines[1]);
    file.insert(file.end(), block.begin(), block.end());
    m_home.Write("igrf_c.dat", File(file));
    int status = 0;
    const double ratio = 6371.2 / 6378.16;
    EXPECT_NEAR(Declination(0, 45, 0, 1901.0, status), std::atan2(std::sqrt(3.0) * 1000 * ratio, 30000) * kRadToDeg,
                1e-4);
    EXPECT_EQ(status, 0);
}

TEST_F(DeclinationFile, MissingFileGives888)
{
    testing::internal::CaptureStdout();
    int status = 0;
    EXPECT_EQ(Declination(29, -90, 0, 2020, status), 12345);
    EXPECT_EQ(status, kNoFile);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't open file igrf_c.dat\n");
    EXPECT_EQ(g_boxes, 0);
}

TEST_F(DeclinationFile, ElevationLimitsAreInclusive)
{
    m_home.Write("igrf_c.dat", File({Header("DIPOLE", 2000, 1, 1, -1.0, 600.0), " 1  0 -30000 0 0 0",
                                     " 1  1 0 -3000 0 0"}));
    for (double elevation : {-1.0, 600.0}) {
        int status = 0;
        EXPECT_NE(Declination(0, 0, elevation, 2000, status), 12345);
        EXPECT_EQ(status, 0);
    }
    for (double elevation : {-1.5, 600.5}) {
        testing::internal::CaptureStdout();
        int status = 0;
        EXPECT_EQ(Declination(0, 0, elevation, 2000, status), 12345);
        EXPECT_EQ(status, kRefused);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(" Elevation not in range, try again "), std::string::npos);
        EXPECT_NE(out.find("Minimun elevation permissiable =-1.000000 \n"), std::string::npos);
        EXPECT_NE(out.find("Maximun elevation permissiable =600.000000 \n"), std::string::npos);
    }
}

// Where the horizontal field vanishes the declination is undefined: a
// dipole along the x axis (g11 only) is vertical at latitude 0, longitude 0.
TEST_F(DeclinationFile, UndefinedDeclinationIsRefused)
{
    m_home.Write("igrf_c.dat", File({Header("XDIPOLE", 2000, 1, 1), " 1  0 0 0 0 0", " 1  1 -30000 0 0 0"}));
    int status = 0;
    EXPECT_EQ(Declination(0, 0, 0, 2000, status), 12345);
    EXPECT_EQ(status, kRefused);
    EXPECT_NE(Declination(10, 20, 0, 2000, status), 12345);
}

TEST_F(DeclinationFile, MalformedCoefficientsAreRefused)
{
    const std::string ok10 = " 1  0 -30000 0 0 0";
    const std::string ok11 = " 1  1 0 -3000 0 0";
    const std::vector<std::vector<std::string>> files = {
        {Header("SWAPPED", 2000, 1, 1), ok11, ok10},               // order out of sequence
        {Header("SHORT", 2000, 1, 1), ok10},                       // a line missing
        {Header("NORATES", 2000, 1, 1), " 1  0 -30000 0", " 1  1 0 -3000"},   // rates missing
        {Header("BADNUM", 2000, 1, 1), " 1  0 -30000 x 0 0", ok11},           // not a number
        {Header("NAN", 2000, 1, 1), " 1  0 nan 0 0 0", ok11},                 // not finite
        {Header("DEG14", 2000, 14, 1), ok10, ok11},                            // degree above 13
        {"  BROKEN  2000.00  1", ok10, ok11},                                  // header cut short
        {ok10, ok11},                                                          // no header at all
    };
    for (const auto& lines : files) {
        SCOPED_TRACE(lines[0]);
        m_home.Write("igrf_c.dat", File(lines));
        int status = 0;
        EXPECT_EQ(Declination(0, 0, 0, 2000, status), 12345);
        EXPECT_EQ(status, kRefused);
    }
}

TEST_F(DeclinationFile, EndMarkerEndsTheFile)
{
    m_home.Write("igrf_c.dat", File({Header("DIPOLE", 2000, 1, 1), " 1  0 -30000 0 0 0", "END", " 1  1 0 -3000 0 0"}));
    int status = 0;
    EXPECT_EQ(Declination(0, 0, 0, 2000, status), 12345);
    EXPECT_EQ(status, kRefused);
}

} // namespace
