// The survey library's own copies of the declination and date routines, in
// a process that has loaded the geodesy library as well: each library keeps
// to its own copy and its own home folder.
#include "dirsurv.h"
#include "gdrv.h"
#include "kvmsgbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int g_boxes = 0;

} // namespace

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    ++g_boxes;
    return KV_IDOK;
}

namespace {

std::string SourceDir()
{
    const char* dir = std::getenv("TAMBRIN_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

TEST(SurveyCopies, FieldMatchesTheIndependentReference)
{
    std::ifstream in(SourceDir() + "/gdrv/tests/data/igrf_reference.txt");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream f(line);
        std::string place;
        double lat, lon, elevation, year, expected;
        f >> place >> lat >> lon >> elevation >> year >> expected;
        double declination = 999;
        int status = 0;
        field(lat, lon, elevation, year, &declination, &status);
        EXPECT_EQ(status, 0) << line;
        EXPECT_NEAR(declination, expected, 0.001) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 108);
}

// The geodesy library is pointed at an empty home: its declination fails
// quietly, while the survey library still takes its home from the geodesy
// library's location and tells the user only about its own failures.
TEST(SurveyCopies, EachLibraryKeepsItsOwnCopy)
{
    std::string empty = (std::filesystem::temp_directory_path() / "tambrin-empty-XXXXXX").string();
    ASSERT_NE(::mkdtemp(empty.data()), nullptr);
    SetPath(empty.c_str());
    g_boxes = 0;

    double declination = 12345;
    int status = 0;
    MagneticDeclination(29.95, -90.07, 0, 2020.0, &declination, &status);
    EXPECT_EQ(status, 888);
    EXPECT_EQ(g_boxes, 0);

    status = 0;
    field(29.95, -90.07, 0, 2020.0, &declination, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(declination, -0.9, 0.5);
    EXPECT_EQ(g_boxes, 0);

    SetPath("");
    std::filesystem::remove_all(empty);
}

TEST(SurveyCopies, DecimalDate)
{
    int date = 20000301;
    double year = 0;
    dec_date_(&date, &year);
    EXPECT_DOUBLE_EQ(year, 2000 + 61 / 366.0);
}

} // namespace
