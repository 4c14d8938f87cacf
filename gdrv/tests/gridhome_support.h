// Helpers of the grid conversion tests: a temporary home folder holding a
// zone-constant file, conversions through the exported driver, and the
// shipped zone file.
#pragma once

#include <string>
#include <vector>

namespace gridtest {

// A temporary home folder set with SetPath; removed (and the override
// cleared) on destruction.  The zone cache is emptied of the codes the test
// uses by loading two codes that no test converts.
class TempHome
{
public:
    // zoneFile: the text of template/con_dos.asc, or null for no file.
    explicit TempHome(const char* zoneFile);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    // Rewrites template/con_dos.asc.
    void WriteZoneFile(const std::string& text) const;

private:
    std::string m_path;
};

// Loads two codes that no test converts, so that the next conversion of any
// other code reads the zone file.
void FlushZoneCache();

// The shipped zone-constant file of the source tree.
std::string ShippedZoneFile();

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

} // namespace gridtest
