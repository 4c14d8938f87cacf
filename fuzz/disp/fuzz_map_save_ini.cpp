// Fuzz target of "map_save.ini", the switch of saving maps for the web: the
// input is the file of the work folder; only a first word holding
// SAVE_FOR_WEB followed by a number other than 0 switches it on.
#include "KvDispFileIO.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzdisp::WriteInput("map_save.ini", data, size);
    CKvDispFileIO io(nullptr);
    const bool web = io.IsSaveForWeb();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string word;
    if (web && !((in >> word) && word.find("SAVE_FOR_WEB") != std::string::npos))
        std::abort();
    return 0;
}
