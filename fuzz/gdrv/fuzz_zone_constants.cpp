// The input is the zone-constant file of a temporary home folder; every
// projection family converts a few points both ways with the records read
// from it.
#include "gdrv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path g_home;

void RemoveHome()
{
    std::error_code ignored;
    fs::remove_all(g_home, ignored);
}

const fs::path& ZoneFile()
{
    static const fs::path file = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz_zone_constants_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        g_home = pattern;
        std::atexit(&RemoveHome);
        fs::create_directories(g_home / "template");
        SetPath(pattern.c_str());
        return g_home / "template" / "con_dos.asc";
    }();
    return file;
}

void Convert(int zone, int direction, int units, int hemisphere, double a, double b)
{
    double latitude = a;
    double longitude = b;
    double easting = a;
    double northing = b;
    LLDRV_NEW(&latitude, &longitude, &easting, &northing, zone, direction, units, units, hemisphere, -95.0f, 28.0f,
              -90.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(ZoneFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static const int kZones[] = {1, 26, 7507, 99, 115, 199, 1000, 1061, 1062, 5001, 5101, 5201, 6001, 7001, 7538, 8501};
    int hemisphere = 0;
    for (int zone : kZones) {
        // Two other codes first, so that every zone is read from this file.
        Convert(9998, 1, 1, 0, 0.0, 0.0);
        Convert(9999, 1, 1, 0, 0.0, 0.0);
        hemisphere = (hemisphere + 1) % 4;
        Convert(zone, 3, 1, hemisphere, 29.5, -90.25);
        Convert(zone, 3, 0, hemisphere, -300000.0, 120000.0);
        Convert(zone, 2, 1, hemisphere, 500000.0, 3000000.0);
        Convert(zone, 2, 0, hemisphere, -1.0e7, 1.0e-3);
    }
    return 0;
}
