// Cursor files: the header and first directory entry of a ".cur" file give
// the hot spot; anything shorter or of another kind is refused.
#include "KvDispEditUi_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int x = -1, y = -1;
    if (kvdispedit::ReadCursorHotSpot(bytes, x, y) && (size < 22 || x < 0 || x > 0xFFFF || y < 0 || y > 0xFFFF))
        std::abort();
    return 0;
}
