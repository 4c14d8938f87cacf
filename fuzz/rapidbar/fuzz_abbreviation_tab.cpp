// Fuzz target: the operator and lease-status abbreviation files.  Every
// record keeps to its columns and no line yields more than one record.
#include "RapidBar_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (size_t end : {52u, 42u}) {
        const auto records = rapidbar::ParseTab(bytes, end);
        if (records.size() > lines)
            std::abort();
        for (const auto& [name, abbr] : records)
            if (name.size() > 31 || abbr.size() > end - 33 || name.find('\n') != std::string::npos ||
                abbr.find('\n') != std::string::npos)
                std::abort();
    }
    return 0;
}
