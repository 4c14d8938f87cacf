// NADCON datum shifts: the shipped NGS grids against PROJ's cs2cs on the
// same grids (data/nadcon_cs2cs.txt, made by data/nadcon_cs2cs.sh), the area
// rules, and grid files that are missing, mismatched or unreadable.
#include "gdrv.h"
#include "home_support.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Box
{
    std::string text;
    std::string caption;
    unsigned type;
};

std::vector<Box>& Boxes()
{
    static std::vector<Box> boxes;
    return boxes;
}

} // namespace

extern "C" int KvMessageBoxHook(const char* text, const char* caption, unsigned type)
{
    Boxes().push_back({text, caption, type});
    return KV_IDOK;
}

namespace {

constexpr double kMetresPerDegree = 111320.0;
constexpr double kToleranceMetres = 0.0001;   // 0.1 mm
constexpr int kOutside = 1;
constexpr int kNoShift = 2;

struct Reference
{
    std::string direction;
    std::string area;
    double lon;
    double lat;
    double lonOut;
    double latOut;
};

std::vector<Reference> LoadReferences()
{
    std::vector<Reference> refs;
    for (const std::string& line : gdrvtest::ReferenceLines("nadcon_cs2cs.txt")) {
        std::istringstream fields(line);
        Reference r;
        fields >> r.direction >> r.area >> r.lon >> r.lat >> r.lonOut >> r.latOut;
        refs.push_back(r);
    }
    return refs;
}

const Reference* FindReference(const std::vector<Reference>& refs, const std::string& direction,
                               const std::string& area, double lon, double lat)
{
    for (const Reference& r : refs)
        if (r.direction == direction && r.area == area && r.lon == lon && r.lat == lat)
            return &r;
    return nullptr;
}

double DistanceMetres(double lon1, double lat1, double lon2, double lat2)
{
    const double north = (lat1 - lat2) * kMetresPerDegree;
    const double east = (lon1 - lon2) * kMetresPerDegree * std::cos(lat1 * M_PI / 180.0);
    return std::hypot(north, east);
}

// (-170.27, 57.15) lies in both St. Paul and Alaska: the fixture holds the
// shift of each grid; the library must use St. Paul's.
bool IsStPaulInAlaska(const Reference& r)
{
    return r.area == "alaska" && r.lon == -170.27 && r.lat == 57.15;
}

// (-131, 48) lies on the west edge of conus, inside Alaska: its forward
// shift is Alaska's, but estimates of an inverse near it fall on either
// side of the edge, so the inverse may settle on the conus grid instead.
bool IsOnConusEdge(const Reference& r)
{
    return r.lon == -131.0;
}

class NadconShipped : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPath(gdrvtest::StagedHome().c_str());
        NadconClean();
        Boxes().clear();
        m_refs = LoadReferences();
        ASSERT_GE(m_refs.size(), 40u);
    }
    void TearDown() override
    {
        NadconClean();
        SetPath("");
    }

    std::vector<Reference> m_refs;
};

TEST_F(NadconShipped, ForwardShiftMatchesCs2csInEveryArea)
{
    int checked = 0;
    for (const Reference& r : m_refs) {
        if (r.direction != "27to83" || IsStPaulInAlaska(r))
            continue;
        SCOPED_TRACE(r.area + " " + std::to_string(r.lon) + " " + std::to_string(r.lat));
        double lon = 0, lat = 0;
        int status = -1;
        Nadcon27To83(r.lon, r.lat, &lon, &lat, &status);
        EXPECT_EQ(status, 0);
        EXPECT_LT(DistanceMetres(lon, lat, r.lonOut, r.latOut), kToleranceMetres);
        ++checked;
    }
    EXPECT_EQ(checked, 23);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(NadconShipped, InverseShiftMatchesCs2csInEveryArea)
{
    int checked = 0;
    for (const Reference& r : m_refs) {
        if (r.direction != "83to27" || IsStPaulInAlaska(r) || IsOnConusEdge(r))
            continue;
        SCOPED_TRACE(r.area + " " + std::to_string(r.lon) + " " + std::to_string(r.lat));
        double lon = 0, lat = 0;
        int status = -1;
        Nadcon83To27(r.lon, r.lat, &lon, &lat, &status);
        EXPECT_EQ(status, 0);
        EXPECT_LT(DistanceMetres(lon, lat, r.lonOut, r.latOut), kToleranceMetres);
        ++checked;
    }
    EXPECT_EQ(checked, 22);
}

TEST_F(NadconShipped, InverseOfForwardReturnsTheStart)
{
    for (const Reference& r : m_refs) {
        if (r.direction != "27to83" || IsOnConusEdge(r))
            continue;
        SCOPED_TRACE(r.area + " " + std::to_string(r.lon) + " " + std::to_string(r.lat));
        double lon83 = 0, lat83 = 0, lon27 = 0, lat27 = 0;
        int status = -1;
        Nadcon27To83(r.lon, r.lat, &lon83, &lat83, &status);
        ASSERT_EQ(status, 0);
        Nadcon83To27(lon83, lat83, &lon27, &lat27, &status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(lon27, r.lon, 1e-9);
        EXPECT_NEAR(lat27, r.lat, 1e-9);
    }
}

TEST_F(NadconShipped, StPaulIsSearchedBeforeAlaska)
{
    const Reference* stpaul = FindReference(m_refs, "27to83", "stpaul", -170.27, 57.15);
    const Reference* alaska = FindReference(m_refs, "27to83", "alaska", -170.27, 57.15);
    ASSERT_TRUE(stpaul && alaska);
    ASSERT_GT(DistanceMetres(stpaul->lonOut, stpaul->latOut, alaska->lonOut, alaska->latOut), 100.0);

    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(-170.27, 57.15, &lon, &lat, &status);
    EXPECT_EQ(status, 0);
    EXPECT_LT(DistanceMetres(lon, lat, stpaul->lonOut, stpaul->latOut), kToleranceMetres);
}

TEST_F(NadconShipped, AreaBoundariesAreOutside)
{
    // conus spans longitudes -131 to -63 and latitudes 20 to 50; Alaska
    // -194 to -128 and 46 to 77.
    struct Case
    {
        double lon;
        double lat;
        int status;
    } cases[] = {
        {-131.0, 40.0, kOutside},        // conus west edge, south of Alaska
        {-63.0, 40.0, kOutside},         // conus east edge
        {-100.0, 20.0, kOutside},        // conus south edge
        {-100.0, 50.0, kOutside},        // conus north edge
        {-130.9999999, 40.0, 0},         // just inside conus
        {-100.0, 49.9999999, 0},
        {-131.0, 48.0, 0},               // conus edge, inside Alaska
        {-60.0, 30.0, kOutside},         // east of every grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lon) + " " + std::to_string(c.lat));
        double lon = 1234.5, lat = 678.5;
        int status = -1;
        Nadcon27To83(c.lon, c.lat, &lon, &lat, &status);
        EXPECT_EQ(status, c.status);
        if (c.status == kOutside) {
            EXPECT_EQ(lon, 1234.5);
            EXPECT_EQ(lat, 678.5);
        }
    }
}

TEST_F(NadconShipped, InverseOutsideEveryGridReturnsTheInput)
{
    double lon = 0, lat = 0;
    int status = -1;
    Nadcon83To27(-60.0, 30.0, &lon, &lat, &status);
    EXPECT_EQ(status, kOutside);
    EXPECT_EQ(lon, -60.0);
    EXPECT_EQ(lat, 30.0);
}

TEST_F(NadconShipped, AlternatingAreasKeepTheirOwnShifts)
{
    const Reference* conus = FindReference(m_refs, "27to83", "conus", -90.07, 29.95);
    const Reference* hawaii = FindReference(m_refs, "27to83", "hawaii", -157.86, 21.31);
    ASSERT_TRUE(conus && hawaii);
    for (int i = 0; i < 3; ++i) {
        for (const Reference* r : {conus, hawaii}) {
            double lon = 0, lat = 0;
            int status = -1;
            Nadcon27To83(r->lon, r->lat, &lon, &lat, &status);
            EXPECT_EQ(status, 0);
            EXPECT_LT(DistanceMetres(lon, lat, r->lonOut, r->latOut), kToleranceMetres);
        }
    }
}

// A grid file in the NADCON layout: header record, then rows south first,
// each with 4 unused bytes before its nc values.  The 96-byte header fits
// the first record from 23 columns on.
std::string GridBytes(int nc, int nr, float xmin, float dx, float ymin, float dy,
                      const std::function<float(int row, int col)>& value)
{
    const size_t record = static_cast<size_t>(nc + 1) * 4;
    std::string bytes(record * static_cast<size_t>(nr + 1), '\0');
    std::memcpy(bytes.data(), "TEST GRID", 9);
    std::memcpy(bytes.data() + 56, "NADGRD  ", 8);
    const int32_t ints[3] = {nc, nr, 1};
    const float floats[5] = {xmin, dx, ymin, dy, 0.0f};
    std::memcpy(bytes.data() + 64, ints, sizeof ints);
    std::memcpy(bytes.data() + 76, floats, sizeof floats);
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            const float v = value(r, c);
            std::memcpy(bytes.data() + record * (r + 1) + 4 * (c + 1), &v, 4);
        }
    return bytes;
}

class NadconTempHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPath(m_home.Path().c_str());
        NadconClean();
        Boxes().clear();
    }
    void TearDown() override
    {
        NadconClean();
        SetPath("");
    }

    std::string Path(const std::string& name) const { return m_home.Template(name).string(); }

    gdrvtest::TempHome m_home;
};

const char* const kAreas[] = {"conus", "hawaii", "prvi", "stlrnc", "stgeorge", "stpaul", "alaska"};

TEST_F(NadconTempHome, MissingFilesAreReportedAtEachInitialisation)
{
    m_home.CopyStaged("conus.las");
    m_home.CopyStaged("conus.los");

    std::vector<std::string> expected;
    for (const char* area : kAreas) {
        if (std::string(area) == "conus")
            continue;
        for (const char* ext : {".las", ".los"})
            expected.push_back(Path(std::string(area) + ext) + " not found.  Conversions may not be computed.");
    }

    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(-90.07, 29.95, &lon, &lat, &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(Boxes().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Boxes()[i].text, expected[i]);
        EXPECT_EQ(Boxes()[i].caption, "File not Found");
        EXPECT_EQ(Boxes()[i].type, unsigned(KV_MB_OK | KV_MB_ICONWARNING));
    }

    // Headers are read once per initialisation ...
    Nadcon27To83(-157.86, 21.31, &lon, &lat, &status);
    EXPECT_EQ(status, kOutside);
    EXPECT_EQ(Boxes().size(), expected.size());

    // ... and again after a clean.
    NadconClean();
    Nadcon83To27(-90.07, 29.95, &lon, &lat, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Boxes().size(), 2 * expected.size());
}

TEST_F(NadconTempHome, CleanRereadsChangedHeaders)
{
    for (const char* area : kAreas)
        for (const char* ext : {".las", ".los"})
            m_home.Write(std::string(area) + ext, GridBytes(25, 3, 0.0f, 1.0f, 0.0f, 1.0f, [](int, int) { return 0.0f; }));
    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(10.5, 10.5, &lon, &lat, &status);
    EXPECT_EQ(status, kOutside);

    // Move conus over the point: only a clean makes it count.
    const auto moved = GridBytes(25, 3, 10.0f, 1.0f, 10.0f, 1.0f, [](int, int) { return 36.0f; });
    m_home.Write("conus.las", moved);
    m_home.Write("conus.los", moved);
    Nadcon27To83(10.5, 10.5, &lon, &lat, &status);
    EXPECT_EQ(status, kOutside);
    NadconClean();
    Nadcon27To83(10.5, 10.5, &lon, &lat, &status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(lat, 10.51);
    EXPECT_DOUBLE_EQ(lon, 10.49);
    EXPECT_TRUE(Boxes().empty());
}

// Shifts that are a bilinear function of position are reproduced exactly:
// latitude shift 10 + 2x + 3y + 0.5xy and longitude shift -4 + x - 2y
// (arc-seconds, x and y in degrees from the grid origin).
TEST_F(NadconTempHome, InterpolatesBilinearlyBetweenNodes)
{
    const float x0 = -100.0f, y0 = 30.0f, step = 0.5f;
    m_home.Write("conus.las", GridBytes(25, 4, x0, step, y0, step, [&](int r, int c) {
                     const float x = c * step, y = r * step;
                     return 10.0f + 2.0f * x + 3.0f * y + 0.5f * x * y;
                 }));
    m_home.Write("conus.los", GridBytes(25, 4, x0, step, y0, step, [&](int r, int c) {
                     const float x = c * step, y = r * step;
                     return -4.0f + x - 2.0f * y;
                 }));
    struct Case
    {
        double x;
        double y;
    } cases[] = {{0.3, 0.2}, {1.25, 1.4}, {1.99, 0.01}, {0.5, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        double lon = 0, lat = 0;
        int status = -1;
        Nadcon27To83(x0 + c.x, y0 + c.y, &lon, &lat, &status);
        ASSERT_EQ(status, 0);
        const double las = 10 + 2 * c.x + 3 * c.y + 0.5 * c.x * c.y;
        const double los = -4 + c.x - 2 * c.y;
        EXPECT_NEAR(lat, y0 + c.y + las / 3600.0, 1e-11);
        EXPECT_NEAR(lon, x0 + c.x - los / 3600.0, 1e-11);
    }
}

TEST_F(NadconTempHome, MismatchedHeadersLeaveTheAreaUnusable)
{
    m_home.CopyStaged("conus.las");
    std::string los;
    ASSERT_TRUE(kvfs::ReadFile(gdrvtest::StagedHome() + "/template/conus.los", los));
    const float otherYmin = 21.0f;
    std::memcpy(los.data() + 84, &otherYmin, 4);
    m_home.Write("conus.los", los);

    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(-90.07, 29.95, &lon, &lat, &status);
    EXPECT_EQ(status, kOutside);
    for (const Box& box : Boxes())
        EXPECT_EQ(box.text.find("conus"), std::string::npos) << box.text;
}

TEST_F(NadconTempHome, UnreadableGridAtConversionIsAFailure)
{
    m_home.CopyStaged("conus.las");
    m_home.CopyStaged("conus.los");
    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(-60.0, 30.0, &lon, &lat, &status);   // reads the headers only
    ASSERT_EQ(status, kOutside);

    std::filesystem::remove(m_home.Template("conus.los"));
    lon = 1234.5;
    lat = 678.5;
    Nadcon27To83(-90.07, 29.95, &lon, &lat, &status);
    EXPECT_EQ(status, kNoShift);
    EXPECT_EQ(lon, 1234.5);
    EXPECT_EQ(lat, 678.5);

    Nadcon83To27(-90.07, 29.95, &lon, &lat, &status);
    EXPECT_EQ(status, kNoShift);
    EXPECT_EQ(lon, -90.07);
    EXPECT_EQ(lat, 29.95);
}

TEST_F(NadconTempHome, TruncatedGridIsAFailure)
{
    m_home.CopyStaged("conus.las");
    std::string los;
    ASSERT_TRUE(kvfs::ReadFile(gdrvtest::StagedHome() + "/template/conus.los", los));
    m_home.Write("conus.los", los.substr(0, los.size() / 2));

    double lon = 1234.5, lat = 678.5;
    int status = -1;
    Nadcon27To83(-90.07, 45.0, &lon, &lat, &status);
    EXPECT_EQ(status, kNoShift);
    EXPECT_EQ(lon, 1234.5);
}

// Longitude shift -3600 (x - 1) arc-seconds: the forward shift maps x to
// 2x - 1, and the inverse iteration swings between two estimates for ever.
TEST_F(NadconTempHome, InverseThatDoesNotConvergeIsAFailure)
{
    m_home.Write("conus.las", GridBytes(25, 3, 0.0f, 1.0f, 0.0f, 1.0f, [](int, int) { return 0.0f; }));
    m_home.Write("conus.los",
                 GridBytes(25, 3, 0.0f, 1.0f, 0.0f, 1.0f, [](int, int c) { return -3600.0f * (c - 1.0f); }));
    double lon = 0, lat = 0;
    int status = -1;
    Nadcon27To83(1.2, 1.0, &lon, &lat, &status);
    ASSERT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(lon, 1.4);

    Nadcon83To27(1.2, 1.0, &lon, &lat, &status);
    EXPECT_EQ(status, kNoShift);
    EXPECT_EQ(lon, 1.2);
    EXPECT_EQ(lat, 1.0);
}

} // namespace
