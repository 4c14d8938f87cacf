// The zone constants file as the shapefile export reads it: the input is
// searched for a spread of zone codes; a found entry has a name and a
// spheroid taken from the text.
#include "KvShpProjection_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int zone : {3, 99, 1600, 1615, 5001, 6001, 8501, 0, -3}) {
        std::istringstream in(text);
        kvshp::ZoneEntry entry;
        if (kvshp::ReadZoneEntry(in, zone, entry) && entry.name.size() + entry.spheroid.size() > text.size())
            std::abort();
    }
    return 0;
}
