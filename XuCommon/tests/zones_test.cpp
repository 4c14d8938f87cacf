// Projection menus and zone prompts, the zone help file, conversions
// through ll2 (checked against PROJ), grid convergence (against PROJ's
// meridian convergence) and the magnetic declination (against an
// independent IGRF evaluation).
#include "XuConverge.h"
#include "kvtestprocess.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using xutest::ScriptedConsole;
using xutest::TempHome;

namespace {

struct Zone
{
    int zone = -1;
    float cm = -1.0f;
    std::string output;
};

Zone Menu(const std::string& input)
{
    TempHome home;
    home.CopyShippedTemplate("zonecode.txt");
    ScriptedConsole console(input);
    Zone z;
    getkvzone(&z.zone, &z.cm);
    z.output = console.Output();
    return z;
}

TEST(GetKvZone, FirstMenuSelections)
{
    const struct
    {
        const char* typed;
        int zone;
    } cases[] = {{"\n", 1}, {"2\n", 2}, {"3\n", 3}, {"4\n", 1015}, {"5\n", 7538}, {"6\n", 6}, {"8\n", 8}};
    for (const auto& c : cases) {
        const Zone z = Menu(c.typed);
        EXPECT_EQ(z.zone, c.zone) << c.typed;
        EXPECT_EQ(z.cm, 0.0f);
    }
    const std::string out = Menu("1\n").output;
    EXPECT_EQ(out.rfind("\n *****************************************************\n"
                        " ****        Select Projection options:      ****\n"
                        "          1.  Zone 1 : TEXAS - SOUTH CENTRAL\n",
                        0),
              0u);
    EXPECT_NE(out.find("          8.  EXIT\n Enter Selection : [ 1] \n"), std::string::npos);
}

// Before any section has been chosen in the process.
TEST(GetKvZone, SecondMenuBeforeAnySectionShowsHeadingsOnly)
{
    if (!kvtest::InOwnProcess()) // the last section is kept for the process
        return;
    const Zone z = Menu("7\n9\n100\n");
    EXPECT_EQ(z.zone, 100);
    EXPECT_NE(z.output.find(" ** TAMBRIN Help **\n Enter Projection Zone code :  "), std::string::npos) << z.output;
}

TEST(GetKvZone, SecondMenuShowsHelpAndAsksTheCode)
{
    Zone z = Menu("7\n2\n1015\n");
    EXPECT_EQ(z.zone, 1015);
    EXPECT_FLOAT_EQ(z.cm, -93.0f);
    EXPECT_NE(z.output.find(" ****        More Projection options:      ****\n"), std::string::npos);
    EXPECT_NE(z.output.find(" #utm_spheroids\n"), std::string::npos);
    EXPECT_NE(z.output.find(" #state_trans_mercator\n Enter Projection Zone code :  \n"), std::string::npos);

    // Selection 9 searches the last section again.
    z = Menu("7\n9\n100\n");
    EXPECT_EQ(z.zone, 100);
    EXPECT_EQ(z.cm, 0.0f);
    EXPECT_NE(z.output.find(" #utm_spheroids\n"), std::string::npos);

    z = Menu("7\n1\n1061\n\n-91.5\n");
    EXPECT_EQ(z.zone, 1061);
    EXPECT_FLOAT_EQ(z.cm, -91.5f);
    EXPECT_NE(z.output.find(" Non-standard central meridian request.\n Enter C.M. (degrees.deg)  :  Enter C.M."),
              std::string::npos);
}

TEST(ZoneHelp, SectionFromItsKeyThroughTheNextKey)
{
    TempHome home;
    home.WriteTemplate("zonecode.txt", "#first\n a line\n#second\n line 2   \n  line 3\n#third\n line 4\n");
    ScriptedConsole console;
    char topic[] = "#SECOND     ";
    vexhelp(topic, 12);
    EXPECT_EQ(std::string(topic), "#second     ");
    const std::string path = (home.Path() / "template" / "zonecode.txt").string();
    EXPECT_EQ(console.Output(), "\a  Zone code file is in : " + path + "\n ** TAMBRIN Help **\n #second\n  line 2\n"
                                "   line 3\n #third\n");
}

TEST(ZoneHelp, UnknownTopicAndMissingFile)
{
    TempHome home;
    const std::string path = (home.Path() / "template" / "zonecode.txt").string();
    {
        ScriptedConsole console;
        const int section = 3;
        helpzone(&section);
        EXPECT_EQ(console.Output(), "\a  Zone code file is in : " + path + "\n  No help found for : " + path +
                                        "\n ** Error reading help file ** ERR =    0\n");
    }
    home.WriteTemplate("zonecode.txt", "#other\n x\n");
    ScriptedConsole console;
    char topic[] = "#nothing";
    vexhelp(topic, 8);
    EXPECT_EQ(console.Output(), "\a  Zone code file is in : " + path + "\n ** TAMBRIN Help **\n");
}

TEST(ZoneHelp, ShippedFileHasEverySection)
{
    TempHome home;
    home.CopyShippedTemplate("zonecode.txt");
    for (int section = 1; section <= 8; ++section) {
        ScriptedConsole console;
        helpzone(&section);
        const std::string out = console.Output();
        EXPECT_GT(std::count(out.begin(), out.end(), '\n'), 6) << section;
    }
}

struct ZoneInfoResult
{
    int zone;
    float cm;
    int status;
    std::string output;
};

ZoneInfoResult ZoneInfo(int zone, double lon, const std::string& input = "")
{
    ScriptedConsole console(input);
    ZoneInfoResult r{zone, -1.0f, 99, ""};
    zoneinfo(&r.zone, &lon, &r.cm, nullptr, nullptr, &r.status);
    r.output = console.Output();
    return r;
}

TEST(ZoneInfo, CompletesCodesFromTheLongitude)
{
    ZoneInfoResult r = ZoneInfo(1000, -93.0);
    EXPECT_EQ(r.zone, 1015);
    EXPECT_EQ(r.status, 2);
    EXPECT_FLOAT_EQ(r.cm, -93.0f);
    r = ZoneInfo(1000, -95.0);
    EXPECT_EQ(r.zone, 1014);
    EXPECT_FLOAT_EQ(r.cm, -99.0f);
    r = ZoneInfo(1099, 0.0);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.output, "\n ** NOTE : Zone code is straight Mercator **\n"
                        " -- You must enter the rectifying latitude and longitude --\n\n");
    EXPECT_EQ(ZoneInfo(1070, 0.0).status, -1);
    for (int untouched : {50, 5001}) {
        r = ZoneInfo(untouched, -93.0);
        EXPECT_EQ(r.zone, untouched);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.cm, -1.0f);
    }
    r = ZoneInfo(1061, 0.0, "-91.25\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_FLOAT_EQ(r.cm, -91.25f);
    EXPECT_EQ(r.output, " Enter non-standard central meridian :  ");
    EXPECT_EQ(ZoneInfo(1000, std::nan("")).status, -1);
    EXPECT_EQ(ZoneInfo(1000, 1e300).status, -1);
}

TEST(GeoQuad, ListsAndAsksUntilAValidQuadrant)
{
    int quad = 0;
    {
        ScriptedConsole console;
        const int mode = 0;
        EXPECT_EQ(geoquad(&mode, &quad), 0);
        EXPECT_EQ(console.Output(), "      1 = North West\n      2 = South West\n      3 = North East\n"
                                    "      4 = South East\n");
    }
    ScriptedConsole console("7\n\n");
    const int mode = 1;
    EXPECT_EQ(geoquad(&mode, &quad), 1);
    EXPECT_EQ(quad, 1);
    const std::string out = console.Output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 11);
    EXPECT_NE(out.find(" Enter your quadrant :                  [ 1 ]  *** Illegal quad option, try again ***\n"
                       "  Hemisphere quad options :\n"),
              std::string::npos);
}

TEST(GetUnits, FeetOrMetres)
{
    const struct
    {
        const char* typed;
        int units;
    } cases[] = {{"ME\n", 1}, {"meters\n", 1}, {"me\n", 1}, {"\n", 0}, {"Feet\n", 0}, {"ft\nfe\n", 0}};
    for (const auto& c : cases) {
        ScriptedConsole console(c.typed);
        int units = -1;
        getunits(&units);
        EXPECT_EQ(units, c.units) << c.typed;
    }
    ScriptedConsole console("ft\nme\n");
    int units = -1;
    getunits(&units);
    EXPECT_NE(console.Output().find(" * Illegal units entry, try again *\n"), std::string::npos);
}

TEST(GetCm, FromTheLastTwoDigits)
{
    const struct
    {
        int zone;
        float cm;
    } cases[] = {{1015, -93.0f}, {115, -93.0f}, {101, -177.0f}, {1060, 177.0f}, {1000, -183.0f}};
    for (const auto& c : cases) {
        float cm = 0;
        getcm(&c.zone, &cm);
        EXPECT_FLOAT_EQ(cm, c.cm) << c.zone;
    }
}

struct Reference
{
    double x, y, lat, lon;
};

std::vector<Reference> LaSouthReference()
{
    std::vector<Reference> points;
    std::ifstream in(xutest::TestData() / "la_south_cs2cs.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') {
            Reference r{};
            std::istringstream(line) >> r.x >> r.y >> r.lat >> r.lon;
            points.push_back(r);
        }
    return points;
}

TEST(Lldrv2, ConvertsWithTheZoneBlockAsProjDoes)
{
    const std::vector<Reference> points = LaSouthReference();
    ASSERT_GT(points.size(), 10u);
    for (const Reference& r : points) {
        int status = 9;
        ll2[0] = 3, ll2[2] = 3, ll2[3] = 1, ll2[4] = 0, ll2[5] = 1;
        double x = 0, y = 0, lat = r.lat, lon = r.lon;
        lldrv2(&x, &y, &lat, &lon, &status);
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(x, r.x, 0.01);
        EXPECT_NEAR(y, r.y, 0.01);
        ll2[2] = 2, ll2[3] = 0, ll2[4] = 1;
        x = r.x, y = r.y;
        lldrv2(&x, &y, &lat, &lon, nullptr);
        EXPECT_NEAR(lat, r.lat, 1e-8);
        EXPECT_NEAR(lon, r.lon, 1e-8);
    }
}

class Convergence : public ::testing::Test
{
protected:
    void SetUp() override { home.CopyShippedTemplate("con_dos.asc"); }
    TempHome home;
};

TEST_F(Convergence, AgreesWithProjsMeridianConvergence)
{
    std::ifstream in(xutest::TestData() / "convergence_proj.txt");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        int zone = 0;
        double lat = 0, lon = 0, degrees = 0;
        std::istringstream(line) >> zone >> lat >> lon >> degrees;
        ll2[0] = zone;
        ll2[1] = 5;
        ll2[5] = lat < 0 ? 2 : 1;
        double gamma = 99;
        ScriptedConsole quiet;
        EXPECT_EQ(converge(lat, lon, &gamma), zone);
        EXPECT_EQ(ll2[1], 0);
        // South of the equator the sign follows the longitude difference
        // only, where PROJ's follows the hemisphere as well.
        const double expected = lat < 0 ? -degrees : degrees;
        EXPECT_NEAR(gamma * 57.29577951308232, expected, 5e-6) << line;
        float single = 0;
        EXPECT_EQ(converge_new(lat, lon, &single, zone), zone);
        EXPECT_FLOAT_EQ(single, static_cast<float>(gamma));
        ++checked;
    }
    EXPECT_GE(checked, 9);
}

TEST_F(Convergence, ZeroAtTheCentralMeridian)
{
    ll2[0] = 115;
    double gamma = 1;
    converge(29.0, -93.0, &gamma);
    EXPECT_DOUBLE_EQ(gamma, 0.0);
}

class Declination : public ::testing::Test
{
protected:
    void SetUp() override { home.CopyShippedTemplate("igrf_c.dat"); }
    TempHome home;
};

TEST_F(Declination, AgreesWithAnIndependentIgrfEvaluation)
{
    std::ifstream in(xutest::TestData() / "igrf_reference.txt");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::string place;
        double lat = 0, lon = 0, elev = 0, year = 0, expected = 0;
        std::istringstream(line) >> place >> lat >> lon >> elev >> year >> expected;
        double decl = 999;
        int status = 0;
        field(lat, lon, elev, year, &decl, &status);
        EXPECT_EQ(status, 0) << line;
        EXPECT_NEAR(decl, expected, 0.001) << line;
        ++checked;
    }
    EXPECT_GE(checked, 40);
}

TEST_F(Declination, DatesBefore1905UseTheFirstModel)
{
    // 1902.5 at New Orleans by an independent IGRF evaluation.
    double early = 0, later = 0;
    int status = 0;
    field(29.95, -90.07, 0.0, 1902.5, &early, &status);
    field(29.95, -90.07, 0.0, 1907.5, &later, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(early, 5.58916, 0.001);
    EXPECT_GT(std::fabs(early - later), 0.01);
}

TEST_F(Declination, ElevationOutOfRange)
{
    ScriptedConsole console;
    double decl = 7;
    int status = 0;
    field(29.95, -90.07, 700.0, 2000.0, &decl, &status);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(decl, 7);
    EXPECT_EQ(console.Output(), " Elevation not in range, try again Minimun elevation permissiable =-1.000000 \n"
                                "Maximun elevation permissiable =600.000000 \nEntered elevation  \n");
}

TEST(DeclinationFile, MissingOrMalformed)
{
    TempHome home;
    double decl = 7;
    int status = 0;
    {
        ScriptedConsole console;
        field(29.95, -90.07, 0.0, 2000.0, &decl, &status);
        EXPECT_EQ(status, 888);
        EXPECT_EQ(console.Output(), "Can't open file igrf_c.dat\n");
    }
    home.WriteTemplate("igrf_c.dat", "  IGRF2000  2000.00 10  0  0  2000.00  2005.00    -1.0   600.0\n 1  0 -29615 0\n"
                                     " 1  1  -1728 5186\n 2  2  1 1\nEND\n");
    status = 0;
    field(29.95, -90.07, 0.0, 2000.0, &decl, &status);
    EXPECT_EQ(status, 999);
    EXPECT_EQ(decl, 7);
}

} // namespace
