// One input as a report request's clause and title: the tops key is a part
// of the clause between its first "=" and its last ";" (or empty), and the
// title with its markers cut is the start of the title as given.
#include "KvRepWindows.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string shortKey = kvscrview::CutTopsKey(text, false);
    const std::string longKey = kvscrview::CutTopsKey(text, true);
    // both are cut or neither is
    if (longKey.empty() && !shortKey.empty())
        std::abort();
    if (!longKey.empty()) {
        // the long key starts with the short one and a "-"
        if (longKey.compare(0, shortKey.size(), shortKey) != 0 || longKey[shortKey.size()] != '-')
            std::abort();
        const std::size_t equal = text.find('=');
        if (equal == std::string::npos || text.compare(equal + 2, shortKey.size(), shortKey) != 0)
            std::abort();
        const std::string tail = longKey.substr(shortKey.size() + 1);
        if (!tail.empty() && tail.back() != ';')
            std::abort();
    }
    std::string title = text;
    const kvscrview::TitleMarkers markers = kvscrview::CutTitleMarkers(title);
    if (text.compare(0, title.size(), title) != 0)
        std::abort();
    if (!markers.tilde && !markers.at && !markers.caret && title != text)
        std::abort();
    return 0;
}
