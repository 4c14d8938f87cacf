// The home folder of the loader library, where it finds its template data:
// the path given to SetPath, else the folder two levels above the loaded
// geodesy library (a library in "<home>/lib" gives "<home>").
#include "xucommon_p.h"

#include "XuCommon.h"
#include "gdrv.h"
#include "kvfs.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

using namespace xucommon::detail;

namespace {

// GetHomeDir writes at most this many characters and a NUL.
constexpr std::size_t kHomeBuffer = 100;

std::string g_home; // set by SetPath; empty: the geodesy library's rule

std::string GeodesyLibraryPath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LLDRV_NEW), &info) == 0 || info.dli_fname == nullptr)
        return {};
    if (info.dli_fname[0] != '/') {
        const std::string resolved = kvfs::RealPath(info.dli_fname);
        if (!resolved.empty())
            return resolved;
    }
    return info.dli_fname;
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Cuts a module's file name at the second separator from its end; the first
// character is not examined.
std::string TwoLevelsUp(const std::string& module)
{
    int seen = 0;
    for (std::size_t i = module.size(); i > 1; --i) {
        if (IsSeparator(module[i - 1]) && ++seen == 2)
            return module.substr(0, i - 1);
    }
    return module;
}

} // namespace

namespace xucommon::detail {

std::string HomeFolder()
{
    if (!g_home.empty())
        return g_home;
    return TwoLevelsUp(GeodesyLibraryPath());
}

std::string HomeFile(std::string_view relative)
{
    return kvfs::NativePath(kvfs::JoinPath(HomeFolder(), relative));
}

} // namespace xucommon::detail

extern "C" {

unsigned SetPath(const char* path)
{
    g_home = std::string(CText(path));
    return static_cast<unsigned>(g_home.size() + 1);
}

void GetHomeDir(char* buffer)
{
    CopyTerminated(buffer, kHomeBuffer, HomeFolder());
}

} // extern "C"
