// The map-document export's side files read back: the input is read as a
// layer list and as a colour file and pruned of a spread of layers.  Every
// line of the input is either kept or, being a line of the layer, gives a
// stem of a plain file name or is refused; kept lines stay in their order.
#include "KvShpSideLists_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t lines = 0;
    {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            ++lines;
    }
    for (int layer : {0, 3, 13, 25, 60, -1, 999999999}) {
        std::vector<std::string> stems, refused;
        const std::string kept = kvshp::PruneLayerList(text, layer, stems, refused);
        size_t keptLines = 0;
        for (size_t at = kept.find("\r\n"); at != std::string::npos; at = kept.find("\r\n", at + 2))
            ++keptLines;
        if (keptLines + stems.size() + refused.size() != lines)
            std::abort();
        for (const std::string& stem : stems) {
            if (stem.empty() || stem.find_first_of("/\\.") != std::string::npos)
                std::abort();
        }
        if (kvshp::PruneColourList(text, layer).size() > text.size() + 2 * lines)
            std::abort();
    }
    return 0;
}
