// The concession-name file: whatever the file holds, ldaname fills a table
// of at most 1500 entries whose fields have their column widths, or an
// empty table with a blank key.
#include "XuCommon.h"
#include "fuzzhome.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xufuzz::WriteTemplate("gulconnam.tab", data, size);
    const int klen = 3;
    ldaname("KEY", &klen);
    const xucommon::ConcessionTable& t = xucommon::ConcessionNames();
    if (t.entries.size() > static_cast<size_t>(xucommon::kMaxConcessionNames) || t.key.size() != 3)
        std::abort();
    if (t.key != "KEY" && !(t.key == "   " && t.entries.empty()))
        std::abort();
    for (const xucommon::ConcessionName& e : t.entries)
        if (e.code.size() != 5 || e.name.size() != 33 || e.code2.size() != 2 || e.text.size() != 9 ||
            e.number < -999 || e.number > 9999)
            std::abort();
    // Every unit went back to the pool.
    int unit = 0, status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status != 0 || unit != 36)
        std::abort();
    freelun(&unit);
    return 0;
}
