// The abbreviation files' reader on any bytes: every record's name and
// abbreviation fit the columns they come from.
#include "RapidBarAbbr_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t last : {std::size_t(42), std::size_t(52)}) {
        std::istringstream in(text);
        for (const auto& [name, abbreviation] : rapidbar::ParseAbbrLines(in, last)) {
            if (name.size() > 31 || abbreviation.size() > last - 33)
                std::abort();
        }
    }
    return 0;
}
