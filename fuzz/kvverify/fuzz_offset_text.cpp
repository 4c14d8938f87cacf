// Two offset texts (split at the first NUL or newline) read, validated and
// turned into the lines of a spot intersection.
#include "KvBlockGeom.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find_first_of(std::string("\n\0", 2));
    kvblock::OffsetAxis ns, ew;
    kvblock::ReadOffsetText(text.substr(0, cut), ns);
    kvblock::ReadOffsetText(cut == std::string::npos ? std::string() : text.substr(cut + 1), ew);
    ns.distance = ns.point % 100000;
    ew.distance = ew.point % 100000;
    (void)kvblock::ValidateOffsets(ns, ew);
    float x = 0, y = 0;
    int flag = 0;
    kvblock::IntersectSegments(0, float(ns.distance), 5280, float(ns.distance), float(ew.distance), 0,
                               float(ew.point), float(ns.point), x, y, flag, 25);
    const kvblock::Frame f = kvblock::FrameBlock(ns.point, ew.point, ns.distance, ew.distance);
    (void)f;
    (void)kvblock::VertexSql("TAMBRIN", ns.direction, ew.direction, ns.side, ns.point, true);
    return 0;
}
