// The tops reader on arbitrary records: the first byte picks the layout
// (kinds 1, 2, 3 and 5), the rest are the file's lines.  Every call ends,
// and no well holds more tops than the slots.
#include "wtop_files.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const int kKinds[] = {1, 2, 3, 5};
    const int kind = kKinds[data[0] % 4];
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(data[i]));
        }
    }
    lines.push_back(line);
    const std::size_t records = lines.size();
    xudbmgr::MemorySource in(std::move(lines));
    xudbmgr::tops::Reader reader(kind, {});
    // Each call takes at least one record, so the reading ends.
    for (std::size_t calls = 0; calls <= records + 1; ++calls) {
        xudbmgr::tops::Well w;
        const xudbmgr::tops::Status s = reader.Next(in, w);
        reader.TakeMessages();
        if (w.tops.size() > xudbmgr::tops::kMaxTops)
            std::abort();
        if (s == xudbmgr::tops::Status::End || s == xudbmgr::tops::Status::ReadError ||
            s == xudbmgr::tops::Status::TooManyCommas)
            return 0;
    }
    std::abort();
}
