// Magnetic-model coefficient files: the input becomes igrf_c.dat of a
// temporary home, and the declination is asked at a few places, heights
// and dates, covering every model index, both poles and the altitude limits.
#include "fuzzhome.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzhome::Home& home = fuzzhome::TheHome();
    home.Write("igrf_c.dat", std::string_view(reinterpret_cast<const char*>(data), size));
    struct Ask
    {
        double lat, lon, elevation, year;
    } asks[] = {
        {29.95, -90.07, 0.0, 2020.5}, {90.0, 0.0, 0.0, 1900.0}, {-90.0, 180.0, 600.0, 2100.0},
        {0.0, 0.0, -1.0, 1850.0},     {45.0, -120.0, 10.0, 1962.3}, {-33.0, 18.0, 0.0, 2031.0},
    };
    for (const Ask& a : asks) {
        double declination = 0;
        int status = 0;
        MagneticDeclination(a.lat, a.lon, a.elevation, a.year, &declination, &status);
    }
    return 0;
}
