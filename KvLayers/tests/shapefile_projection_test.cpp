// The projection strings of zones read from the shipped constants.dat, and
// the projection files of the shapefile export checked with PROJ's
// projinfo (Debian proj-bin): the map's system and each set's geographic
// system; a zone without a known projection writes none.
#include "shapefile_env.h"

#include "KvDbPlatformItem.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <cstdlib>
#include <fstream>

namespace shptest
{
namespace
{

std::string ReadProjection(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The EPSG codes projinfo names for a WKT, best first.
std::string Identify(const std::string& wkt)
{
    bool ok = false;
    const std::string out = RunProgram({"projinfo", "--identify", wkt, "-o", "PROJ"}, &ok);
    EXPECT_TRUE(ok) << "projinfo (Debian proj-bin) did not run";
    return out;
}

class ShapeProjection : public ShapeTest
{
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        const fs::path home = kvfs::NativePath(
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false));
        fs::create_directories(home / "template");
        fs::copy_file(fs::path(std::getenv("TAMBRIN_SOURCE_DIR")) / "home" / "template" / "constants.dat",
                      home / "template" / "constants.dat", fs::copy_options::overwrite_existing);
    }
};

TEST_F(ShapeProjection, ZoneStringsFromTheConstantsFile)
{
    const struct
    {
        int zone;
        bool feet;
        bool found;
        std::vector<std::string> strings; // name, spheroid, p01 ... p09
    } cases[] = {
        {3, true, true, {"Lamber - NAD27 / Louisiana South", "Clarke 1866", "6378206.4", "0.006768657997291205",
                         "0.0822718542230039", "28.666667", "30.700000", "29.300000", "-91.333333", "2000000.000000",
                         "0.000000"}},
        {1615, false, true, {"UTM_Zone_15", "Clarke 1866", "6378206.4", "0.006768657997291205",
                             "0.0822718542230039", "0.0", "0.0", "0.0", "-93", "500000", "0.0"}},
        {1615, true, true, {"UTM_Zone_15", "Clarke 1866", "6378206.4", "0.006768657997291205",
                            "0.0822718542230039", "0.0", "0.0", "0.0", "-93", "1640416.666667", "0.0"}},
        {5001, true, true, {"NAD27 / Alabama East", "Clarke 1866", "6378206.4", "0.006768657997291205",
                            "0.0822718542230039", "30.500000", "0.0", "0.0", "-85.833333", "500000.000000",
                            "0.000000"}},
        {6001, false, true, {"HD72 / EOV", "GRS 1967", "6378160", "0.006694605328567654", "0.08182056788221195",
                             "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
        {4242, false, false, {"Not Found", "Not Found", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> s(11);
        EXPECT_EQ(m_converter->GetProjInfoFromConstantsDat(c.zone, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7],
                                                            s[8], s[9], s[10], c.feet, true),
                  c.found)
            << c.zone;
        EXPECT_EQ(s, c.strings) << c.zone << (c.feet ? " feet" : " metres");
    }
}

TEST_F(ShapeProjection, TheMapsProjectionFileNamesItsSystem)
{
    const struct
    {
        int zone;
        bool feet;
        const char* epsg;
    } cases[] = {{3, true, "EPSG:26782"}, {1615, false, "EPSG:26715"}, {1615, true, "EPSG:26715"}};
    for (const auto& c : cases) {
        m_bounds.SetPrimeProj(c.zone);
        m_bounds.SetFeet(c.feet);
        ASSERT_TRUE(m_converter->V_ExportProjectFiles()) << c.zone;
        const std::string wkt = ReadProjection(Path("Map1.prj"));
        EXPECT_EQ(wkt.back(), ']') << "no line end";
        const std::string identified = Identify(wkt);
        EXPECT_NE(identified.find(c.epsg), std::string::npos) << c.zone << ":\n" << wkt << "\n" << identified;
        EXPECT_NE(wkt.find(c.feet ? "UNIT[\"Foot_US\",0.3048006096012192]]" : "UNIT[\"Meter\",1.0]]"),
                  std::string::npos);
    }
    // The grid is in feet: 609601.2192 m of false easting are 2000000 US feet.
    m_bounds.SetPrimeProj(3);
    m_bounds.SetFeet(true);
    ASSERT_TRUE(m_converter->V_ExportProjectFiles());
    EXPECT_NE(ReadProjection(Path("Map1.prj")).find("PARAMETER[\"False_Easting\",2000000]"), std::string::npos);
}

TEST_F(ShapeProjection, EachSetHasTheGeographicSystemOfTheMap)
{
    Layer(L_PLATFORMS).SetBoolean("Post#1\\PF_COMPANY\\ABBREVIATE_OP", false);
    CKvDbPlatformItem platform;
    platform.AddPoint(29.0, -91.0, true);
    ASSERT_TRUE(Export(L_PLATFORMS, {&platform}));
    const std::string identified = Identify(ReadProjection(Path("platform.prj")));
    EXPECT_NE(identified.find("EPSG:4267"), std::string::npos) << identified;
}

TEST_F(ShapeProjection, AZoneWithoutAKnownProjectionWritesNoFile)
{
    for (int zone : {6001, 4242}) {
        m_bounds.SetPrimeProj(zone);
        EXPECT_TRUE(m_converter->V_ExportProjectFiles()) << zone;
        EXPECT_EQ(LogCount("Export - no projection file: zone " + std::to_string(zone) + " has no known projection.",
                           false),
                  1);
    }
    EXPECT_FALSE(fs::exists(Path("Map1.prj")));
}

TEST_F(ShapeProjection, AProjectionFileThatCannotBeWrittenIsReported)
{
    m_converter->SetExportFolder((m_folder / "missing" / "folder").string());
    EXPECT_FALSE(m_converter->V_ExportProjectFiles());
    bool logged = false;
    for (const std::string& line : LogLines())
        logged = logged ||
                 line.rfind("Fail to create projection file - " + (m_folder / "missing" / "folder" / "Map1.prj").string() +
                                " (",
                            0) == 0;
    EXPECT_TRUE(logged);
}

} // namespace
} // namespace shptest
