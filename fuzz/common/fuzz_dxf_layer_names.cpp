// Reads one input as the DXF layer-name file, completes it when entries are
// missing, writes it again and asks the user description of every culture.
#include "KvLayerInfo.h"
#include "kvmessagebox.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Removes the scratch folder when the process ends.
struct Scratch
{
    std::string path;
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::string Folder()
{
    static const Scratch scratch = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzzdxfXXXXXX").string();
        return Scratch{::mkdtemp(pattern.data())};
    }();
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvui::MessageCapture quiet;  // the over-long description warnings
    const std::string path = Folder() + "/DxfLayerName.def";
    std::ofstream(path, std::ios::binary) << std::string(reinterpret_cast<const char*>(data), size);
    CKvLayerInfo::S_LoadUserCultDesc(path);
    for (int c = -1; c <= 1000; ++c)
        CKvLayerInfo::S_GetUserCultTitle(static_cast<KVCulture>(c));
    CKvLayerInfo::S_UpdateUserDescFile(Folder() + "/written.def");
    return 0;
}
