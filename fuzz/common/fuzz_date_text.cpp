// Reads one input as a date value text under each of the nine layouts; a
// date that reads back is written again and must read back the same.
#include "KvDateText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* format : kvdate::StoredForms()) {
        const kvdate::Date date = kvdate::ParseDateText(text, format);
        if (!date.IsValid())
            continue;
        const std::string written = kvdate::FormatDateText(date, format);
        if (written.empty() || !(kvdate::ParseDateText(written, format) == date))
            std::abort();
        if (!(kvdate::ParseDateText(written, kvdate::ComboEntry(format)) == date))
            std::abort();
    }
    return 0;
}
