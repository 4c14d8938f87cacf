// A library that loads a module by name, as the suite's libraries do: the
// tests copy it into folders of their own.
#include "kvfs.h"

#include <dlfcn.h>

#include <string>

namespace {
std::string g_text;
}

// The file ModuleFile gives for the target module.
extern "C" const char* kvfs_probe_module_file()
{
    g_text = kvfs::ModuleFile("kvfs_probe_target");
    return g_text.c_str();
}

// Loads the target module by that file and calls it: the file the loaded
// module came from, or empty when it did not load.
extern "C" const char* kvfs_probe_load_target()
{
    g_text.clear();
    void* module = ::dlopen(kvfs::ModuleFile("kvfs_probe_target").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return g_text.c_str();
    using Entry = int (*)();
    Dl_info info{};
    if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "kvfs_probe_target_id"));
        entry && entry() == 55 && ::dladdr(reinterpret_cast<void*>(entry), &info) && info.dli_fname)
        g_text = info.dli_fname;
    ::dlclose(module);
    return g_text.c_str();
}
