#include "fuzz_db_support.h"

#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace fuzzdb
{

namespace
{

std::string g_root;

void RemoveRoot()
{
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
}

std::string MakeWorkFolder()
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kvdbfuzzXXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return std::string();
    g_root = pattern;
    std::atexit(RemoveRoot);
    const char* const key = "SOFTWARE\\KORVANE\\TAMBRIN";
    kvreg::SetFile((fs::path(g_root) / "registry.ini").string());
    kvreg::SetValue(key, "WORK_DIR", (fs::path(g_root) / "work").string());
    CKvUtRegistry::S_SetWorkPath(key);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    std::string user;
    CKvMisc::S_GetMUserName(user);
    const fs::path work = fs::path(g_root) / "work" / user;
    std::error_code ec;
    fs::create_directories(work / "Temp", ec);
    return ec ? std::string() : work.string();
}

} // namespace

const std::string& WorkFolder()
{
    static const std::string folder = MakeWorkFolder();
    return folder;
}

bool WriteFile(const std::string& path, const unsigned char* data, std::size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace fuzzdb
