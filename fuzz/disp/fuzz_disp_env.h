// Shared set-up of the display-map fuzz targets: a temporary work folder
// named in a registry file of its own (the culture lists keep their swap
// files below it), removed when the process ends, and message boxes that
// answer at once.
#pragma once

#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace fuzzdisp {

inline const std::string& WorkFolder()
{
    static const std::string* folder = new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_disp_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        const std::string key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetFile(pattern + "/registry.ini");
        kvreg::SetValue(key, "WORK_DIR", pattern);
        CKvUtRegistry::S_SetWorkPath(key);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        return pattern;
    }());
    static const bool cleanup = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)cleanup;
    return *folder;
}

inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = WorkFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace fuzzdisp
