// Drawing files through the drawing-file overlay item: the input is the
// drawing file.
#include "fuzz_overlay_env.h"

#include "KvDbExternalDataItem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzoverlay::OverlayMap* overlay = new fuzzoverlay::OverlayMap;
    const std::string path = fuzzdisp::WriteInput("input.drw", data, size);
    CKvDbExternalDataItem item;
    overlay->Build(item, path);
    return 0;
}
