// For the fuzz targets that read and write files: a scratch folder made once
// per process (removed at exit), whole-file reading, and message boxes
// answered silently.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace fuzzscratch {

// pattern: a path ending in "XXXXXX", as mkdtemp takes it.
inline const std::string& Folder(const char* pattern)
{
    static const std::string* folder = new std::string([pattern] {
        std::string path = pattern;
        if (!::mkdtemp(path.data()))
            std::abort();
        return path;
    }());
    static const bool cleanup = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)cleanup;
    return *folder;
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace fuzzscratch
