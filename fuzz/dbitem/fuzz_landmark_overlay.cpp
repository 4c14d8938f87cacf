// Landmark project files through the master-grid overlay item: the input is
// the project file.
#include "fuzz_overlay_env.h"

#include "KvDbExternalLMItem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzoverlay::OverlayMap* overlay = new fuzzoverlay::OverlayMap;
    const std::string path = fuzzdisp::WriteInput("input.lmp", data, size);
    overlay->settings.SetVecString("Post#1\\ELM_VEC_FILES", {path});
    CKvDbExternalLMItem item;
    item.BuildItem(&overlay->para);
    return 0;
}
