// The installation's type tables of the well exports: the input is read as
// the GeoQuest codes of "symmap.tab" and as "landmarkwelltype.tab".  Every
// entry has a type of the table's width (trimmed, no lower-case letter) and
// a trimmed value of its width; reading the input again into the tables
// read changes nothing.
#include "KvConvText_p.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace
{

void Check(const std::map<std::string, std::string>& table, size_t typeWidth, size_t valueWidth)
{
    for (const auto& [type, value] : table) {
        if (type.empty() || type.size() > typeWidth || type.front() == ' ' || type.back() == ' ')
            std::abort();
        for (char c : type)
            if (std::islower(static_cast<unsigned char>(c)))
                std::abort();
        if (value.empty() || value.size() > valueWidth || value.front() == ' ' || value.back() == ' ')
            std::abort();
    }
}

template <typename Reader>
void Read(const std::string& text, Reader reader, size_t typeWidth, size_t valueWidth)
{
    std::map<std::string, std::string> table;
    std::istringstream in(text);
    reader(in, table);
    Check(table, typeWidth, valueWidth);
    std::map<std::string, std::string> again = table;
    std::istringstream second(text);
    reader(second, again);
    if (again != table)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Read(text, kvconv::ReadSymbolTypeCodes, 7, 3);
    Read(text, kvconv::ReadWellTypeTable, 8, text.size());
    return 0;
}
