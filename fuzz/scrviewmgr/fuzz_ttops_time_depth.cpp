// Reads one input as a time-depth file of the tops-correlation program:
// every row but the last has ten steps, the last at least one, and each
// value is a word of printable text.
#include "tops/KvTtopsFiles.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const kvttops::TimeDepth chart = kvttops::ReadTimeDepth(in);
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const std::size_t cells = chart.rows[i].cells.size();
        if (cells == 0 || cells > 10 || (i + 1 < chart.rows.size() && cells != 10))
            std::abort();
        for (const std::string& value : chart.rows[i].cells) {
            if (value.empty() || (value != " " && value.find(' ') != std::string::npos))
                std::abort();
            for (char c : value) {
                if (c < 32 || c > 126)
                    std::abort();
            }
        }
    }
    return 0;
}
