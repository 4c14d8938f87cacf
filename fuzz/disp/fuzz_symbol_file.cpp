// Symbol files: the input is loaded as a whole symbol file (even first
// byte) or as one single-definition file; what loaded is written back.
#include "KvDispSymbols.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int g_answer = 6; // the answer to the "replace?" question, alternating

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        static std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("fuzz_symbol_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(p, ignored);
        });
        return p;
    }();
    return folder;
}

} // namespace

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    g_answer = g_answer == 6 ? 7 : 6;
    return g_answer;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static unsigned long long serial = 0;
    // Whole-file loads are remembered by name: every input gets its own.
    const std::filesystem::path file = Folder() / ("in" + std::to_string(serial++) + ".tab");
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const bool whole = size == 0 || (data[0] & 1) == 0;
    CKvDispSymbols::S_LoadSymbols(file.string(), whole ? "-1" : "650", true, whole ? "" : "Logo", false);

    std::vector<std::string> none;
    const std::filesystem::path out = Folder() / "out.tab";
    CKvDispSymbols::S_WriteSymbolsToFile(out.string(), none, true);
    CKvDispSymbols::S_ClearSymbolsMap();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(out, ignored);
    return 0;
}
