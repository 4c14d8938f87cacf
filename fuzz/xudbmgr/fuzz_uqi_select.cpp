// The records of the UQI select files on arbitrary lines: API numbers and
// area codes keep their widths, blocks and ranges read or are refused.
#include "uqi_p.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        std::string api = xudbmgr::uqi::ApiRecord(line);
        std::string area = xudbmgr::uqi::AreaRecord(line);
        if (api.size() != 12 || area.size() != 6)
            std::abort();
        xudbmgr::uqi::Wildcards(api);
        xudbmgr::uqi::Wildcards(area);
        xudbmgr::uqi::AreaBlock block;
        bool stop = false;
        if (xudbmgr::uqi::BlockRecord(line, block, stop) && (block.area.size() != 6 || stop))
            std::abort();
        xudbmgr::uqi::BlockRange range;
        if (xudbmgr::uqi::RangeRecord(line, range) && range.area.size() != 6)
            std::abort();
        start = end + 1;
    }
    return 0;
}
