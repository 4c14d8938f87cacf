// The home folder of the geodesy routines: the SetPath override, else the
// folder that holds the folder of the loaded geodesy library (or of the
// running program when the library is not loaded).
//
// Compiled again into the survey library with GDRV_SURVEY_COPY: that copy has
// no override and looks for the geodesy library among the loaded objects.
#include "gdrv_internal.h"

#include "kvfs.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifndef GDRV_SURVEY_COPY
#include "gdrv.h"
#endif

namespace {

#ifndef GDRV_SURVEY_COPY
// 99 characters and the terminator.
char g_homeOverride[100] = "";
#endif

std::string ExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(length));
}

std::string Absolute(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    if (*path == '/')
        return path;
    std::error_code error;
    const std::string resolved = kvfs::RealPath(path, &error);
    return resolved.empty() ? std::string(path) : resolved;
}

#ifndef GDRV_SURVEY_COPY
// The geodesy library is the module holding this very function.
std::string LibraryPath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&LibraryPath), &info) != 0 && info.dli_fname != nullptr)
        return Absolute(info.dli_fname);
    return {};
}
#else
constexpr std::string_view kLibraryName = "libgdrv.so";

int FindLibrary(struct dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name == nullptr)
        return 0;
    std::string_view name(info->dlpi_name);
    const size_t slash = name.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (base != kLibraryName)
        return 0;
    *static_cast<std::string*>(data) = Absolute(info->dlpi_name);
    return 1;
}

// The geodesy library when the process has loaded it.
std::string LibraryPath()
{
    std::string path;
    ::dl_iterate_phdr(&FindLibrary, &path);
    return path;
}
#endif

// Cuts a module path at the second separator from its end; the first
// character is not examined, and a path with fewer separators stays whole.
std::string FolderAboveModule(const std::string& path)
{
    int separators = 0;
    for (size_t i = path.size(); i-- > 1;) {
        if (path[i] == '/' || path[i] == '\\') {
            if (++separators == 2)
                return path.substr(0, i);
        }
    }
    return path;
}

} // namespace

namespace gdrv {

std::string GetHomeDir()
{
#ifndef GDRV_SURVEY_COPY
    if (g_homeOverride[0] != '\0')
        return g_homeOverride;
#endif
    std::string module = LibraryPath();
    if (module.empty())
        module = ExecutablePath();
    return FolderAboveModule(module);
}

std::string HomeFile(const char* relative)
{
    return kvfs::NativePath(kvfs::JoinPath(GetHomeDir(), relative != nullptr ? relative : ""));
}

} // namespace gdrv

#ifndef GDRV_SURVEY_COPY
// Longer paths are cut to the 99 characters the override holds; a null
// path clears it.
unsigned SetPath(const char* path)
{
    if (path == nullptr)
        path = "";
    const size_t length = ::strnlen(path, sizeof g_homeOverride - 1);
    std::memcpy(g_homeOverride, path, length);
    g_homeOverride[length] = '\0';
    return static_cast<unsigned>(length + 1);
}
#endif
