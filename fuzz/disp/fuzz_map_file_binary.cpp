// Binary map files: the input is checked whole, then loaded into a display
// map, which files every item it reads in a culture list (the check and the
// load must agree); the loaded map is then saved and the saved file must
// check and load again without a complaint.
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispSymbols.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzdisp::WriteInput("input.map", data, size);
    CKvDispMap map(nullptr);
    map.SetUseWaitCursor(false);
    int version = 0;
    std::string error;
    const bool whole = CKvDispFileIO::S_CheckFile(path, version, error);
    {
        CKvDispFileIO io(&map);
        if (io.LoadFile(path) != whole)
            std::abort();
    }
    const std::string saved = fuzzdisp::WorkFolder() + "/saved.map";
    {
        CKvDispFileIO io(&map);
        if (!io.SaveFile(saved))
            std::abort();
    }
    if (!CKvDispFileIO::S_CheckFile(saved, version, error))
        std::abort();
    CKvDispMap again(nullptr);
    again.SetUseWaitCursor(false);
    CKvDispFileIO io(&again);
    if (!io.LoadFile(saved))
        std::abort();
    CKvDispSymbols::S_DeleteExternalSymbols();
    return 0;
}
