// Qualifier list files: the input is the text of a list file that the
// multiple-selection list dialog imports.  Every value must be non-empty,
// upper case and free of surrounding blanks and line ends.
#include "KvGuiListSel.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& value : CKvGuiListSel::ParseQualifiers(text)) {
        if (value.empty() || value.find('\n') != std::string::npos || std::isspace(static_cast<unsigned char>(value.front())) ||
            std::isspace(static_cast<unsigned char>(value.back())))
            std::abort();
        for (char c : value)
            if (c >= 'a' && c <= 'z')
                std::abort();
    }
    return 0;
}
