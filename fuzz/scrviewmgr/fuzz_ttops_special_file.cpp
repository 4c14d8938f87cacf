// Reads one input as a special file of the tops-correlation program: the
// lines are printable text, the words of a well line hold no blanks and
// keep to their lengths, and the counted lines are the first of those read.
#include "tops/KvTtopsFiles.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool Printable(const std::string& text)
{
    for (char c : text) {
        if (c < 32 || c > 126)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const kvttops::WellList list = kvttops::ReadWellList(in);
    if (list.Counted() > list.lines.size() || (list.endAfterHeader && !list.lines.empty()))
        std::abort();
    for (const kvttops::WellLine& w : list.lines) {
        if (w.api.size() > 15 || w.description.size() > 59 || w.velocityApi.size() > 15 ||
            w.velocityDescription.size() > 59)
            std::abort();
        for (const std::string* word : {&w.api, &w.description, &w.velocityApi, &w.velocityDescription}) {
            if (word->find(' ') != std::string::npos || !Printable(*word))
                std::abort();
        }
        std::string body = w.text;
        if (!body.empty() && body.back() == '\r')
            body.pop_back();
        if (!Printable(body) || w.words < 0 || (w.words == 0 && !w.api.empty()))
            std::abort();
    }
    // Every line read again one by one ends where the reader says.
    std::istringstream again(text);
    std::string line;
    std::size_t lines = 0;
    while (!kvttops::ReadLine(again, line)) {
        if (!Printable(line))
            std::abort();
        if (++lines > text.size())
            std::abort();
    }
    return 0;
}
