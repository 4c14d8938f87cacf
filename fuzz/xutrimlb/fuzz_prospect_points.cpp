// A prospect's point list read, closed and checked against a count of drawn
// vertices taken from its first byte; the label offsets of the numbers.
#include "KvTrimGeom.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int drawn = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const kvtrim::PointListRead read = kvtrim::ReadPointList(text);
    if (read.list.size() > 20 || read.reads.size() > 20)
        __builtin_trap();
    for (int v : read.list)
        if (v <= 0 || v >= 99)
            __builtin_trap();
    const std::vector<int> closed = kvtrim::CloseList(read.list);
    const int stray = kvtrim::FirstStrayNumber(closed, drawn);
    if (stray == 0)
        for (int v : closed)
            (void)kvtrim::ProspectLabelOffset(v);
    (void)kvtrim::ProspectBlocksSql("TAMBRIN", text, stray);
    (void)kvtrim::BoundaryPointsSql(text, drawn);
    return 0;
}
