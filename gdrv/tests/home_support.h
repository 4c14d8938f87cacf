// Helpers of the geodesy tests: a temporary home folder, the test data and
// the shipped zone file, and conversions through the exported driver.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gdrvtest {

// The build folder, which is the staged home folder of the libraries.
std::string StagedHome();

// A file of the tests' data folder.
std::string TestData(const std::string& name);

// The lines of a reference file of the data folder, without blank lines and
// "#" comments.
std::vector<std::string> ReferenceLines(const std::string& name);

// The shipped zone-constant file of the source tree.
std::string ShippedZoneFile();

// A temporary home folder with a "template" folder for the data files,
// removed with everything in it on destruction.
class TempHome
{
public:
    // An empty home; the test hands it to SetPath itself.
    TempHome();
    // A home whose template/con_dos.asc holds `zoneFile` (null: no file),
    // made the geodesy library's home with SetPath, the zone cache emptied of
    // the codes the tests use.  The destructor clears the override again.
    explicit TempHome(const char* zoneFile);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    std::filesystem::path Template(const std::string& name) const;

    // Writes a file of the template folder.
    void Write(const std::string& name, std::string_view bytes) const;
    // Rewrites template/con_dos.asc.
    void WriteZoneFile(const std::string& text) const { Write("con_dos.asc", text); }
    // Copies a file of the staged home's template folder into this one.
    void CopyStaged(const std::string& name) const;

private:
    std::string m_path;
    bool m_setPath = false;
};

// Loads two codes that no test converts, so that the next conversion of any
// other code reads the zone file.
void FlushZoneCache();

// A zone record as text: key and twenty values (missing values are 0).
std::string Record(int key, std::vector<double> values);

struct Grid
{
    double easting = 0.0;
    double northing = 0.0;
};

struct Geographic
{
    double latitude = 0.0;
    double longitude = 0.0;
};

// Degrees to metres (flags 1, 1).
Grid Forward(int zone, double latitude, double longitude, int hemisphere = 1, float mercatorLatitude = 0.0f,
             float mercatorMeridian = 0.0f);
// Metres to degrees (flags 1, 1).
Geographic Inverse(int zone, double easting, double northing, int hemisphere = 1, float mercatorLatitude = 0.0f,
                   float mercatorMeridian = 0.0f);

} // namespace gdrvtest
