// The well-symbol file on any bytes: every symbol read is a chain of
// primitives of known types whose points, texts and links stay sound.
#include "../fuzz_scratch.h"
#include "mapgfx_draw.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzzscratch::Folder("/tmp/fuzz_welsym_XXXXXX") + "/welsym.tab";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int read = grpReadWellSymbolFile(path.c_str());
    if (read < 0 || read > static_cast<int>(size))
        std::abort();
    for (int n = 0; n < kMapSymbolCount; ++n) {
        const GrpPrimitive* prev = nullptr;
        for (const GrpPrimitive* p = grpWellSymbol(n); p; p = p->next) {
            if (p->prev != prev || !p->geometry)
                std::abort();
            switch (p->type) {
            case kPrimPolyline: {
                const GrpPolyGeom* g = grpPolyOf(p);
                if (g->count < 0 || g->count > 1001 || (g->count > 0 && !g->points))
                    std::abort();
                volatile float sum = 0;
                for (int i = 0; i < 2 * g->count; ++i)
                    sum = sum + g->points[i];
                break;
            }
            case kPrimText:
                if (!grpTextOf(p)->text || std::strlen(grpTextOf(p)->text) >= kMapTextSize)
                    std::abort();
                break;
            case kPrimCircle:
            case kPrimArc:
                break;
            default:
                std::abort();
            }
            prev = p;
        }
    }
    grpFreeWellSymbols();
    return 0;
}
