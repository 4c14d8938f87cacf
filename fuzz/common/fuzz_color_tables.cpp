// Feeds one input as every colour table file of a home folder's "TAB"
// folder, loads the palette, the cross indexes and the exchange tables, and
// asks every colour.
#include "KvColor.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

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

std::string Home()
{
    static const Scratch scratch = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzzcolorXXXXXX").string();
        const std::string made = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(made + "/TAB");
        kvreg::SetFile(made + "/registry.ini");
        kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR", made);
        CKvUtRegistry::S_SetHomePath("SOFTWARE\\KORVANE\\TAMBRIN");
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        return Scratch{made};
    }();
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string tab = Home() + "/TAB";
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"tpc_color.tab", "rgb_color.tab", "cgm_color.tab", "dxf_import_color.tab",
                             "smt_color.tab", "lm_color.tab", "dxf_color.tab"})
        std::ofstream(tab + "/" + name, std::ios::binary) << text;

    CKvColor::LoadFile(tab);
    int r, g, b;
    double cr, cg, cb;
    for (int i = -1; i <= 256; ++i) {
        CKvColor::GetRGBColor(i, r, g, b);
        CKvColor::GetCGMColor(i, cr, cg, cb);
        CKvColor::Convert256To40(i);
    }
    for (int code = -1; code <= 40; ++code) {
        CKvColor::GetRGBColor(CKvColor::Get256CrossIndexRGB(code), r, g, b);
        CKvColor::GetCGMColor(CKvColor::Get256CrossIndexCGM(code), cr, cg, cb);
    }
    CKvColor::LoadImpColorFile(CKvColor::IMP_DXF);
    for (int n = -1; n <= 258; ++n)
        CKvColor::GetRGBColor(CKvColor::GetImpColor(n, CKvColor::IMP_DXF), r, g, b);
    for (int kind = 0; kind <= 2; ++kind) {
        const auto k = static_cast<CKvColor::E_EXPORT_COLOR>(kind);
        CKvColor::LoadExpColorFile(k, "");
        for (int i = -1; i <= 256; ++i)
            CKvColor::GetEXPColor(i, k);
    }
    CKvColor::ClearExpColorVector();
    CKvColor::ClearImpColorVector();
    return 0;
}
