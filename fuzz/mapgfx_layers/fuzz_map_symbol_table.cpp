// The well-type symbol map on any bytes: at most 100 entries, every code a
// terminated text of at most 7 characters, lookups answer from the table.
#include "../fuzz_scratch.h"
#include "mapgfx_layers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzzscratch::Folder("/tmp/fuzz_symmap_XXXXXX") + "/symmap.tab";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int read = grpReadSymbolMapFile(path.c_str());
    if (read < 0 || read > kSymbolMapEntries || read != grpSymbolMapCount())
        std::abort();
    for (int i = 0; i < read; ++i) {
        const SymbolMapEntry* e = grpSymbolMapEntry(i);
        if (!e || std::memchr(e->code, '\0', sizeof e->code) == nullptr)
            std::abort();
        // The first entry of a code answers its lookups.
        const int symbol = grpWellSymbolForType(e->code);
        if (e->code[0] && symbol != e->symbol) {
            bool earlier = false;
            for (int k = 0; k < i && !earlier; ++k)
                earlier = strcasecmp(grpSymbolMapEntry(k)->code, e->code) == 0;
            if (!earlier)
                std::abort();
        }
    }
    if (grpSymbolMapEntry(read) != nullptr)
        std::abort();
    return 0;
}
