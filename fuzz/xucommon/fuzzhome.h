// A temporary home folder for the loader library's fuzz targets: the input
// becomes template/<file>, the library's console writes to /dev/null.
#pragma once

#include "XuCommon.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace xufuzz {

inline std::filesystem::path& Home()
{
    static std::filesystem::path home;
    return home;
}

inline void RemoveHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(Home(), ignored);
}

// Writes the input as template/<name> of the home folder (made once).
inline void WriteTemplate(const char* name, const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    if (Home().empty()) {
        std::string pattern = (fs::temp_directory_path() / "fuzz_xucommon_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        Home() = pattern;
        std::atexit(&RemoveHome);
        fs::create_directories(Home() / "template");
        SetPath(pattern.c_str());
        static std::FILE* quiet = std::fopen("/dev/null", "w");
        xucommon::SetConsoleStreams(nullptr, quiet);
    }
    std::ofstream(Home() / "template" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace xufuzz
