// The value-list and area-list parsers on arbitrary bytes.
#include "KvQueryListFile_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& value : kvquery::ParseListFile(text)) {
        if (value.empty() || value.size() > kvquery::kListFileLineMax || value.find('\n') != std::string::npos)
            std::abort();
    }
    std::vector<std::string> areas(1), blocks;
    kvquery::ParseAbeListFile(text, areas, blocks);
    if (areas.size() != blocks.size() + 1)
        std::abort();
    for (const std::string& area : areas)
        if (area.find('\n') != std::string::npos || area.find('\t') != std::string::npos)
            std::abort();
    return 0;
}
