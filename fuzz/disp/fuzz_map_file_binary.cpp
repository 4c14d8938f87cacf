// Binary map files: the input is loaded into a display map, which files
// every item it reads in a culture list; the loaded map is then saved and
// the saved file must load again without a complaint.
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzdisp::WriteInput("input.map", data, size);
    CKvDispMap map(nullptr);
    map.SetUseWaitCursor(false);
    {
        CKvDispFileIO io(&map);
        io.LoadFile(path);
    }
    const std::string saved = fuzzdisp::WorkFolder() + "/saved.map";
    {
        CKvDispFileIO io(&map);
        if (!io.SaveFile(saved))
            std::abort();
    }
    CKvDispMap again(nullptr);
    again.SetUseWaitCursor(false);
    CKvDispFileIO io(&again);
    if (!io.LoadFile(saved))
        std::abort();
    CKvDispSymbols::S_DeleteExternalSymbols();
    return 0;
}
