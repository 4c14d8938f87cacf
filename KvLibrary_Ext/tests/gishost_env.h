// Test environment of the external map library: one installation per test
// program (registry file, home with the shipped templates and colour
// tables, work folder, an Oracle home with the demo database DEMO and the
// saved login of TAMBRIN), and the small host program that loads the
// library the way the outside GIS desktop does and calls its exports.
#pragma once

#include "tests/kvhost_test_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gishost {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

using kvfs::test::LoginName;
using kvfs::test::ReadAll;
using kvfs::test::WriteAll;

using Box = kvfs::test::HostBox;

// A map's box in degrees of latitude and longitude.
struct MapBox
{
    double latMin = 0, latMax = 0, lonMin = 0, lonMax = 0;
};

// A value in degrees as SQL text, to six decimals.
std::string Degrees(double v);

// What GDAL's ogrinfo reads in a file: the feature count that "-so -al"
// reports (-1 when it reads none), and the values of one field of every
// feature.
long OgrFeatureCount(const fs::path& file);
std::vector<std::string> OgrFieldValues(const fs::path& file, const std::string& field);

// What a run of the host printed.
struct HostRun
{
    int exitCode = -1;
    std::string output;
    std::vector<Box> boxes;
    // "VAL name value" lines, in order (a name may come more than once).
    std::vector<std::pair<std::string, std::string>> values;
    std::string Value(const std::string& name, int nth = 0) const;
    std::vector<std::string> Texts() const;
    bool Done() const { return output.find("DONE\n") != std::string::npos; }
};

struct HostOptions
{
    std::vector<int> answers;          // message boxes, in turn
    std::vector<std::string> actions;  // dialog actions (see gis_host.cpp)
    bool ownApplication = false;       // the host makes its QApplication
    bool display = false;              // on the test's X display (dialogs with an OpenGL view)
};

// The installation shared by the tests of a program.
class GisInstall
{
public:
    static GisInstall& Get();
    ~GisInstall();
    GisInstall(const GisInstall&) = delete;
    GisInstall& operator=(const GisInstall&) = delete;
    bool Built() const { return m_built; }
    const std::string& Error() const { return m_error; }

    fs::path root, home, work, oracleHome, registry;
    fs::path UserWork() const { return work / LoginName(); }
    fs::path Savefiles() const { return UserWork() / "Savefiles"; }
    // The library's system log of the last host run, one entry a line as
    // it was written (line feeds kept), time stamps cut off.
    std::vector<std::string> LogEntries() const;
    // The entries of the build log (with the picked names it lists).
    std::vector<std::string> BuildLog(const std::vector<std::string>& picks = {}) const;
    // Records of a layer's shapefile that the map export wrote for a map;
    // -1 when there is no such file.
    long ShapeRecords(const std::string& mapName, const std::string& layerFile) const;
    // The folder the map export writes a map's shapefiles to.
    fs::path ShapeFolder(const std::string& mapName) const;
    // The map bounds the map-setting file of a map saved.
    MapBox SavedBox(const std::string& mapName) const;
    // Lease blocks on the map: on a latitude/longitude map those whose box
    // overlaps it; on a grid map, whose edges run close to the blocks'
    // own, those whose centre lies on it.
    long BlocksOn(const MapBox& b, bool latLonMap = false) const;

    HostRun Host(const std::vector<std::vector<std::string>>& commands, const HostOptions& options = {});
    Rows Query(const std::string& sql) const;
    std::string Value(const std::string& sql) const;
    void Sql(const std::vector<std::string>& statements) const;
    // Removes what the host runs leave in the work folders.
    void CleanWork() const;

private:
    GisInstall();
    bool m_built = false;
    std::string m_error;
};

// A fixture that skips when the demo database could not be built.
class GisHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GisInstall::Get().Built()) << GisInstall::Get().Error();
        GisInstall::Get().CleanWork();
    }
    GisInstall& Install() { return GisInstall::Get(); }
};

} // namespace gishost
