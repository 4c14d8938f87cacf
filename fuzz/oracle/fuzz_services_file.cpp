// Fuzz target of the services file: any text is parsed as the stand-in
// reads it (aliases, folders, damage) and resolved through the Oracle home,
// and read line by line as the login dialog lists its aliases.
#include "KvGuiDbInfo.h"
#include "ora_home.h"
#include "ora_status.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// An Oracle home of its own, removed when the process ends.
const std::filesystem::path& Home()
{
    static const std::filesystem::path home = [] {
        static const auto root = std::filesystem::temp_directory_path() / ("fuzz_services_" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        });
        std::filesystem::create_directories(root / "NETWORK" / "ADMIN");
        kvora::SetOracleHome(root.string());
        return root;
    }();
    return home;
}

// The lines as the login dialog reads them: a line end kept but for the
// last line, CR dropped, reading ends at a line longer than 79 characters.
void DialogAliases(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (end != std::string::npos)
            line += '\n';
        if (line.size() > 79)
            return;
        std::string alias;
        if (CKvGuiDbInfo::AliasOfLine(line, alias) && (alias.empty() || alias.size() >= line.size()))
            std::abort();
        at = end == std::string::npos ? text.size() : end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string damage;
    const std::vector<kvora::ServiceEntry> entries = kvora::ParseServices(text, &damage);
    {
        std::ofstream out(Home() / "NETWORK" / "ADMIN" / "Tnsnames.ora", std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string folder;
    kvora::Error error;
    // Names are never empty; what does not resolve is ORA-12154.
    for (const kvora::ServiceEntry& e : entries) {
        if (e.alias.empty())
            std::abort();
        if (!kvora::ResolveService(e.alias, folder, error) && error.code != 12154)
            std::abort();
    }
    kvora::ResolveService("", folder, error);
    DialogAliases(text);
    return 0;
}
