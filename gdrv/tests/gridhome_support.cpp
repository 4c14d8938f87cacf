#include "gridhome_support.h"

#include "gdrv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace gridtest {

TempHome::TempHome(const char* zoneFile)
{
    std::string pattern = (fs::temp_directory_path() / "gdrv_home_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary home folder");
    m_path = pattern;
    fs::create_directories(fs::path(m_path) / "template");
    if (zoneFile != nullptr)
        WriteZoneFile(zoneFile);
    SetPath(m_path.c_str());
    FlushZoneCache();
}

TempHome::~TempHome()
{
    SetPath("");
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempHome::WriteZoneFile(const std::string& text) const
{
    std::ofstream out(fs::path(m_path) / "template" / "con_dos.asc", std::ios::binary | std::ios::trunc);
    out << text;
}

void FlushZoneCache()
{
    double latitude = 0.0;
    double longitude = 0.0;
    double easting = 0.0;
    double northing = 0.0;
    for (int zone : {9998, 9999})
        LLDRV_NEW(&latitude, &longitude, &easting, &northing, zone, 1, 1, 1, 1, 0.0f, 0.0f, 0.0f);
}

std::string ShippedZoneFile()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    if (source == nullptr)
        throw std::runtime_error("TAMBRIN_SOURCE_DIR is not set");
    std::ifstream in(fs::path(source) / "home" / "template" / "con_dos.asc", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        throw std::runtime_error("the shipped con_dos.asc is missing");
    return text.str();
}

std::string Record(int key, std::vector<double> values)
{
    values.resize(20, 0.0);
    std::ostringstream text;
    text.precision(17);
    text << key;
    for (double value : values)
        text << ' ' << value;
    text << '\n';
    return text.str();
}

Grid Forward(int zone, double latitude, double longitude, int hemisphere, float mercatorLatitude,
             float mercatorMeridian)
{
    Grid grid;
    LLDRV_NEW(&latitude, &longitude, &grid.easting, &grid.northing, zone, 3, 1, 1, hemisphere, 0.0f,
              mercatorLatitude, mercatorMeridian);
    return grid;
}

Geographic Inverse(int zone, double easting, double northing, int hemisphere, float mercatorLatitude,
                   float mercatorMeridian)
{
    Geographic geographic;
    LLDRV_NEW(&geographic.latitude, &geographic.longitude, &easting, &northing, zone, 2, 1, 1, hemisphere, 0.0f,
              mercatorLatitude, mercatorMeridian);
    return geographic;
}

} // namespace gridtest
