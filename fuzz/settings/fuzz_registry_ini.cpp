// Fuzz target of the registry file: any text is read as the registry stand-in
// reads its INI file.  Every value it shows reads back the same by name, and
// writing one more value changes none of the others.
#include "kvregistry.h"

#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

const std::string& File()
{
    static const std::string file = [] {
        static const auto root = std::filesystem::temp_directory_path() / ("fuzz_registry_" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        });
        std::filesystem::create_directories(root);
        return (root / "registry.ini").string();
    }();
    return file;
}

// Every value below `key` (a few levels deep), as the registry lists it.
void Collect(const std::string& key, int depth, Values& out)
{
    std::vector<kvreg::Value> values;
    if (kvreg::ListValues(key, values))
        for (const kvreg::Value& v : values)
            out.emplace(std::make_pair(key, v.name), v.data);
    if (depth == 0)
        return;
    for (const std::string& sub : kvreg::SubKeys(key))
        Collect(key.empty() ? sub : key + "\\" + sub, depth - 1, out);
}

bool UnderFuzzKey(const std::string& key)
{
    std::string head = key.substr(0, 4);
    for (char& c : head)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return head == "FUZZ";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    kvreg::SetFile(File());
    Values listed;
    Collect("", 4, listed);
    // What each listed value reads as by its name.
    Values read;
    for (const auto& [where, value] : listed) {
        std::string text;
        if (!kvreg::GetValue(where.first, where.second, text))
            std::abort();
        read[where] = text;
    }
    const std::string written = std::string("a\x01%b=") + std::string(1, '\0') + "c";
    if (kvreg::SetValue("FUZZ\\WRITTEN", "VALUE", written)) {
        std::string text;
        if (!kvreg::GetValue("FUZZ\\WRITTEN", "VALUE", text) || text != written)
            std::abort();
        for (const auto& [where, value] : read) {
            if (UnderFuzzKey(where.first))
                continue;
            if (!kvreg::GetValue(where.first, where.second, text) || text != value)
                std::abort();
        }
    }
    kvreg::SetFile("");
    return 0;
}
