// Map templates: the input is read as a .jie file of the template folder,
// in single-file mode (even first byte) or list mode, by each template type.
#include "KvDispMapScale.h"
#include "KvDispTemplateReader.h"
#include "KvDisplayItem.h"
#include "KvMapBounds.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kKey = "SOFTWARE\\KORVANE\\TAMBRIN";

class DroppingMap : public CKvDispTemplateTarget
{
public:
    CKvMapBounds* GetMapBoundPtr() override { return &bounds; }
    void SetMapScale(CKvDispMapScale) override {}
    bool AddItem(CKvDisplayItem* item, E_Layer, int, int, KVCulture, bool) override
    {
        delete item;
        return true;
    }
    CKvMapBounds bounds;
};

// A home folder of its own, named in a registry file of its own.
std::filesystem::path Home()
{
    static const std::filesystem::path home = [] {
        static const auto root =
            std::filesystem::temp_directory_path() / ("fuzz_template_" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        });
        for (const char* sub : {"template/onshore", "template/alaska/UTM_Zone_05"})
            std::filesystem::create_directories(root / sub);
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetValue(kKey, "HOME_DIR", root.string());
        CKvUtRegistry::S_SetHomePath(kKey);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        return root;
    }();
    return home;
}

} // namespace

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int type = size > 1 ? data[1] % 3 : 1;
    static const char* const kFolders[] = {"template/onshore/", "template/", "template/alaska/UTM_Zone_05/"};
    const std::filesystem::path file = Home() / (std::string(kFolders[type]) + "input.jie");
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    DroppingMap map;
    map.bounds.SetTemplateType(static_cast<ETemplateType>(type));
    if (type == 2)
        map.bounds.SetAlaskaPickTempZone("UTM_Zone_05");
    CKvDispTemplateReader reader(&map);
    reader.SetSingleFile(size == 0 || (data[0] & 1) == 0);
    CKvDispPoint lowerLeft, upperRight;
    reader.ReadTemplate("input", lowerLeft, upperRight);
    return 0;
}
