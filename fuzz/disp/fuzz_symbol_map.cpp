// Fuzz target of the symbol-name map "symmap.tab": the input is the map of
// the home folder's template folder, read again for each input, and the
// names of its lines are looked up.  A name maps to the number of columns
// 18-20 or to the unknown-type symbol.
#include "KvDispSymbols.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const std::string& Home()
{
    static const std::string home = [] {
        const std::string folder = fuzzdisp::WorkFolder() + "/home";
        std::filesystem::create_directories(folder + "/template");
        const std::string key = "SOFTWARE\\KORVANE\\TAMBRIN";
        kvreg::SetValue(key, "HOME_DIR", folder);
        CKvUtRegistry::S_SetHomePath(key);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        return folder;
    }();
    return home;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(Home() + "/template/symmap.tab", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CKvDispSymbols::S_ClearSymbolsMap();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string name = text.substr(at, std::min<std::size_t>(6, end - at));
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const int number = CKvDispSymbols::S_LookUpSymbolName(name);
        if (number != CKvDispSymbols::UNKNOWN_WELL_TYPE && (number < -99 || number > 999))
            std::abort();
        at = end + 1;
    }
    CKvDispSymbols::S_ClearSymbolsMap();
    return 0;
}
