// Start-up of the directional loading library: where the library lives, the
// edition named by LoadDesk.ini beside it, and the registry key paths of the
// installation that KvCommon reads the home and work folders from.
//
// The library's load hook that runs StartUp is in KvDbMgrLoad.cpp, which only
// the shared library compiles, so that tests can link these functions
// without running it.
#include "KvDbMgr_p.h"
#include "kvfs.h"

#include "KvUtRegistry.h"

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kvdbmgr {

namespace {

constexpr int kSettingsLineLimit = 100; // fgets buffer of the settings file
constexpr const char* kKeyPrefix = "SOFTWARE\\KORVANE\\";

std::string_view BaseName(std::string_view path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(0, cut);
}

std::string ProgramPath()
{
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0)
        return std::string();
    path.resize(static_cast<std::size_t>(n));
    return path;
}

struct ModuleSearch
{
    std::string_view name;
    std::string path;
};

int MatchModule(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<ModuleSearch*>(data);
    if (info->dlpi_name != nullptr && *info->dlpi_name != '\0' && BaseName(info->dlpi_name) == search->name) {
        search->path = info->dlpi_name;
        return 1;
    }
    return 0;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::string GetModuleFolder(const std::string& moduleName)
{
    ModuleSearch search{moduleName, {}};
    dl_iterate_phdr(MatchModule, &search);
    return FolderOf(search.path.empty() ? ProgramPath() : search.path);
}

std::string EditionFromLine(const std::string& line)
{
    const std::string upper = Upper(line);
    if (upper.find("EXTENSION") != std::string::npos)
        return "TAMBRIN EXTENSION";
    if (upper.find("REPORT") != std::string::npos)
        return "TAMBRIN REPORT";
    if (upper.find("TPC") != std::string::npos)
        return "TAMBRIN";
    return std::string();
}

bool ReadEdition(const std::string& path, std::string& edition)
{
    edition.clear();
    std::FILE* file = kvfs::OpenFile(path, "r");
    if (file == nullptr)
        return false;
    std::string line;
    bool complete = true;
    for (int i = 0; i < 3 && complete; ++i)
        complete = ReadLine(file, kSettingsLineLimit, line);
    std::fclose(file);
    if (!complete) {
        Message("Unable to read LoadDesk.ini");
        return true;
    }
    edition = EditionFromLine(line);
    return true;
}

void StartUp()
{
    // The geodesy library learns its home folder from the key paths KvCommon
    // holds now, before this library sets its own.
    CKvUtRegistry::S_SetPathOnLLdrv();

    std::string edition;
    if (!ReadEdition(GetModuleFolder(kModuleName) + "/LoadDesk.ini", edition)) {
        Message("Unable to find DbMgr.ini");
        // LoadDesk cannot work without its settings: end the process, and say
        // so with a failure status.
        std::exit(EXIT_FAILURE);
    }
    const std::string key = kKeyPrefix + edition;
    CKvUtRegistry::S_SetHomePath(key);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(key);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_CheckUserWorkFolder();
}

bool ReadLine(std::FILE* file, int limit, std::string& line)
{
    line.clear();
    while (static_cast<int>(line.size()) < limit - 1) {
        const int c = std::fgetc(file);
        if (c == EOF)
            break;
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line.empty();
}

} // namespace kvdbmgr
