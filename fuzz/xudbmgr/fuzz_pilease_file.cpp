// The PI state-lease file on arbitrary lines: every lease line gives its
// fields and values within their widths, repeated numbers stay unique up to
// their seventeenth repeat, and vertex lines read or are refused.
#include "pilease_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace xudbmgr::pilease;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LeaseNumbers numbers;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        switch (Classify(line)) {
        case LineKind::Lease: {
            if (Fields(line).size() > static_cast<std::size_t>(kMaxSeparators))
                std::abort();
            const LeaseValues v = ParseLease(line);
            if (v.number.size() > 10 || v.lessee.size() > 31 || v.status.size() > 25 ||
                (!v.effective.empty() && v.effective.size() != 8) || std::isnan(v.royalty))
                std::abort();
            std::string unique;
            if (numbers.Next(v.number, unique) && unique.size() > 10)
                std::abort();
            break;
        }
        case LineKind::Vertex: {
            double x = 0, y = 0;
            if (ParseVertex(line, x, y) && (std::isnan(x) || std::isnan(y)))
                std::abort();
            break;
        }
        case LineKind::Skipped:
            break;
        }
    }
    return 0;
}
