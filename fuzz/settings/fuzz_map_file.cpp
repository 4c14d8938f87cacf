// Map files: the input is the map file of a populated settings manager,
// which reads the bounds block and the layer blocks from it.  The registry
// and the work folder are temporary.
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

// A temporary work folder with a registry file that names it, removed when
// the process ends.
const std::string& WorkFolder()
{
    static const std::string* folder = new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_map_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        const std::string key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetFile(pattern + "/registry.ini");
        kvreg::SetValue(key, "WORK_DIR", pattern);
        CKvUtRegistry::S_SetWorkPath(key);
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        CKvUtRegistry::S_SetInstallKey("INSTALL_OPTION");
        return pattern;
    }());
    static const bool cleanup = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)cleanup;
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = WorkFolder() + "/maps";
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder + "/Fuzz.mpi", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CKvSettingsManager manager(true);
    manager.SetPathName(folder);
    manager.SetMapName("Fuzz");
    manager.ReadNewSettings();
    return 0;
}
