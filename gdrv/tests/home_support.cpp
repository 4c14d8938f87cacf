#include "home_support.h"

#include "gdrv.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

namespace gdrvtest {

std::string StagedHome()
{
    const char* dir = std::getenv("TAMBRIN_BINARY_DIR");
    return dir != nullptr ? dir : ".";
}

std::string TestData(const std::string& name)
{
    const char* dir = std::getenv("TAMBRIN_TEST_DATA");
    return std::string(dir != nullptr ? dir : "tests/data") + "/" + name;
}

std::vector<std::string> ReferenceLines(const std::string& name)
{
    std::ifstream in(TestData(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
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

TempHome::TempHome()
{
    std::string pattern = (fs::temp_directory_path() / "gdrv_home_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary home folder");
    m_path = pattern;
    fs::create_directories(fs::path(m_path) / "template");
}

TempHome::TempHome(const char* zoneFile) : TempHome()
{
    if (zoneFile != nullptr)
        WriteZoneFile(zoneFile);
    SetPath(m_path.c_str());
    m_setPath = true;
    FlushZoneCache();
}

TempHome::~TempHome()
{
    if (m_setPath)
        SetPath("");
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempHome::Template(const std::string& name) const
{
    return fs::path(m_path) / "template" / name;
}

void TempHome::Write(const std::string& name, std::string_view bytes) const
{
    std::ofstream out(Template(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempHome::CopyStaged(const std::string& name) const
{
    fs::copy_file(fs::path(StagedHome()) / "template" / name, Template(name), fs::copy_options::overwrite_existing);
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

} // namespace gdrvtest
