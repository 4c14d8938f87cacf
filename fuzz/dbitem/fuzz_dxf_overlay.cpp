// DXF drawings through the DXF overlay item: the input is the DXF file.
#include "fuzz_overlay_env.h"

#include "KvDbExternalDxfItem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzoverlay::OverlayMap* overlay = new fuzzoverlay::OverlayMap;
    const std::string path = fuzzdisp::WriteInput("input.dxf", data, size);
    CKvDbExternalDxfItem item;
    overlay->Build(item, path);
    return 0;
}
