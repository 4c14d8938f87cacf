// Label-offset files: the input is loaded as a map's offset file; the
// offsets are saved and loaded again, and the second load must find as
// many offsets as the first.
#include "KvDispMap.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzdisp::WriteInput("input.off", data, size);
    CKvDispMap map(nullptr);
    map.SetOffsetFileName(fuzzdisp::WorkFolder() + "/input.map");
    const int loaded = map.LoadOffsetItems();
    map.SetOffsetFileName(fuzzdisp::WorkFolder() + "/saved.map");
    const int saved = map.SaveOffsetItems();
    if (saved < 0 || saved > loaded)
        std::abort();
    CKvDispMap again(nullptr);
    again.SetOffsetFileName(fuzzdisp::WorkFolder() + "/saved.map");
    if (saved > 0 && again.LoadOffsetItems() != saved)
        std::abort();
    return 0;
}
