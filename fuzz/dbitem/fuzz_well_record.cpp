// The well layer's data files: the input holds the main file and the files
// of directional surveys, velocities, tops and logs, separated by "KVSP".
// Wells are read with their sub-items until one is refused, and each well
// read is written again.
#include "KvDbWellItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FILE* const sink = std::fopen("/dev/null", "wb");
    if (!sink)
        return 0;
    // The five streams, in the order 0, 60, 63, 64, 65.
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t from = 0;
    while (parts.size() < 4) {
        const size_t at = input.find("KVSP", from);
        if (at == std::string::npos)
            break;
        parts.push_back(input.substr(from, at - from));
        from = at + 4;
    }
    parts.push_back(input.substr(from));
    parts.resize(5);

    const int kinds[] = {0, 60, 63, 64, 65};
    CKvDataPara reading, writing;
    std::vector<FILE*> files;
    for (int i = 0; i < 5; ++i) {
        writing.SetStreamObject(sink, kinds[i]);
        // An empty part is a stream never registered.
        FILE* f = parts[i].empty() ? nullptr : fmemopen(parts[i].data(), parts[i].size(), "rb");
        if (!f)
            continue;
        files.push_back(f);
        reading.SetStreamObject(f, kinds[i]);
    }
    for (int records = 0; records < 10000; ++records) {
        CKvDbWellItem well;
        if (!well.WakeItem(&reading, 0))
            break;
        well.SleepItem(&writing, 0);
    }
    for (FILE* f : files)
        std::fclose(f);
    CKvDbWellItem::S_ClearStatStrAreacode();
    return 0;
}
