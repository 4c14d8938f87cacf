// A map template file of any bytes: the reader ends, every record it hands
// on has its texts terminated inside their fields, and reading the same
// bytes again gives the same records.
#include "MapTemplateFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Terminated(const char* field, std::size_t size) { return std::memchr(field, 0, size) != nullptr; }

std::vector<std::string> ReadAll(const std::string& bytes)
{
    std::istringstream in(bytes);
    std::vector<std::string> records;
    grpReadTemplateStream(in, [&](const MapTemplateRecord& r) {
        if (!Terminated(r.label, sizeof r.label) || !Terminated(r.text, sizeof r.text) ||
            !Terminated(r.symbolName, sizeof r.symbolName))
            std::abort();
        if (r.code == 22 && r.textLength >= 0 && std::strlen(r.text) > static_cast<std::size_t>(r.textLength))
            std::abort();
        records.push_back(std::to_string(r.code) + " " + r.label + " " + r.text + " " + std::to_string(r.colour));
    });
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (ReadAll(bytes) != ReadAll(bytes))
        std::abort();
    return 0;
}
