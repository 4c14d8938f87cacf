// A ranges text (up to the first NUL or newline) read and joined over a
// block and a line made of the bytes after it, in both numberings; the line
// walked through the block's box; the statements of the texts.
#include "KvTrimGeom.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find_first_of(std::string("\n\0", 2));
    const std::string ranges = text.substr(0, cut);
    const std::string rest = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    // Whole grid coordinates within a million, two bytes each.
    std::vector<kvtrim::Pt> points;
    for (std::size_t i = 0; i + 3 < rest.size(); i += 4) {
        const auto word = [&](std::size_t at) {
            return int(static_cast<unsigned char>(rest[at]) << 8 | static_cast<unsigned char>(rest[at + 1])) - 32768;
        };
        points.push_back({float(word(i) * 30), float(word(i + 2) * 30)});
    }
    const std::size_t split = std::min<std::size_t>(points.size(), 6);
    const std::vector<kvtrim::Pt> block(points.begin(), points.begin() + static_cast<long>(split));
    std::vector<kvtrim::Pt> line(points.begin() + static_cast<long>(split), points.end());
    kvtrim::Box box{1e9, -1e9, 1e9, -1e9};
    for (const kvtrim::Pt& p : block) {
        box.minX = std::min<double>(box.minX, p.x), box.maxX = std::max<double>(box.maxX, p.x);
        box.minY = std::min<double>(box.minY, p.y), box.maxY = std::max<double>(box.maxY, p.y);
    }
    const kvtrim::TrimResult trim = kvtrim::TrimLine(line, box, 15.0f);
    for (std::size_t i : trim.inside)
        if (i >= line.size())
            __builtin_trap();
    (void)kvtrim::WidenedBox(box);
    for (auto numbering : {kvtrim::Numbering::FromHundred, kvtrim::Numbering::AfterBlock}) {
        kvtrim::Ranges r = kvtrim::ReadRanges(ranges);
        const kvtrim::MergeResult m = kvtrim::MergeRuns(r, block, line, numbering);
        if (m.strayNumber != 0 && !m.polygon.empty())
            __builtin_trap();
        (void)kvtrim::FormatRanges(r);
    }
    (void)kvtrim::OutlineSql("TAMBRIN", ranges, rest, 1, ranges, rest, 2);
    (void)kvtrim::LineSql("TAMBRIN", ranges, rest, box.minX, box.maxX, box.minY, box.maxY);
    return 0;
}
