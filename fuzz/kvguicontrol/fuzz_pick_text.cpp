// The lease-map window's pick text: the input is the text it returns.
// Every pick takes three fields after the first two, each ended by a comma.
#include "KvBlockSelection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<kvblk::PickedBlock> picks = kvblk::ParsePickText(text);
    const auto commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (!picks.empty() && 2 + 3 * picks.size() > commas)
        std::abort();
    for (const kvblk::PickedBlock& p : picks)
        if (p.area.find(',') != std::string::npos || p.block.find(',') != std::string::npos)
            std::abort();
    return 0;
}
