// NADCON grid pairs: the input becomes conus.las and conus.los of a
// temporary home, then points inside, on and around the area its header
// declares are shifted both ways.
//   byte 0 & 3 == 0: both files hold the rest of the input;
//             == 1: the first half is the ".las", the second the ".los";
//             else: the ".los" has the ".las" header and the rest reversed.
#include "fuzzhome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void Shift(double lon, double lat)
{
    if (!std::isfinite(lon) || !std::isfinite(lat))
        return;
    double x = 0, y = 0;
    int status = 0;
    Nadcon27To83(lon, lat, &x, &y, &status);
    Nadcon83To27(lon, lat, &x, &y, &status);
}

float FloatAt(const std::string& bytes, size_t offset)
{
    float value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

int32_t IntAt(const std::string& bytes, size_t offset)
{
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const fuzzhome::Home& home = fuzzhome::TheHome();
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string las = payload;
    std::string los = payload;
    if ((data[0] & 3) == 1) {
        las = payload.substr(0, payload.size() / 2);
        los = payload.substr(payload.size() / 2);
    } else if ((data[0] & 3) > 1 && payload.size() > 96) {
        los = payload.substr(0, 96) + std::string(payload.rbegin(), payload.rend() - 96);
    }
    home.Write("conus.las", las);
    home.Write("conus.los", los);
    NadconClean();

    Shift(-90.0, 30.0);
    if (las.size() >= 96) {
        const double nc = IntAt(las, 64), nr = IntAt(las, 68);
        const double xmin = FloatAt(las, 76), dx = FloatAt(las, 80);
        const double ymin = FloatAt(las, 84), dy = FloatAt(las, 88);
        const double width = (nc - 1) * dx, height = (nr - 1) * dy;
        for (double fx : {0.0, 0.5, 0.999999, 1.0})
            for (double fy : {0.0, 0.25, 0.999999, 1.0})
                Shift(xmin + fx * width, ymin + fy * height);
    }
    return 0;
}
