// Reads one input as the projection description file "constants.dat" and
// describes a spread of zone codes in each unit.
#include "ProjectionFile_p.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int zone : {3, 99, 100, 1715, 1799, 5001, 5201, 6001, 7001, 7538, 8501, -1}) {
        for (int units : {0, 1, 2}) {
            std::istringstream in(text);
            kvcommon::ProjectionInfo info;
            kvcommon::ReadProjectionInfo(in, zone, units, info);
        }
    }
    return 0;
}
