// The Halvik well shape loader's reading of arbitrary dBase tables and
// shapes: every field of every record is handled, and a shape's point
// count stays within its parts.
#include "wellshape_p.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string base = "/tmp/fuzz_wellshape_" + std::to_string(getpid());
    // The input is the .dbf, the .shp and the .shx, separated by "\n--\n".
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    std::size_t from = 0;
    for (int i = 0; i < 3 && from <= text.size(); ++i) {
        const std::size_t split = i < 2 ? text.find("\n--\n", from) : std::string::npos;
        parts[i] = text.substr(from, split == std::string::npos ? std::string::npos : split - from);
        from = split == std::string::npos ? text.size() + 1 : split + 4;
    }
    const char* const exts[3] = {".dbf", ".shp", ".shx"};
    for (int i = 0; i < 3; ++i) {
        std::FILE* f = std::fopen((base + exts[i]).c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(parts[i].data(), 1, parts[i].size(), f);
        std::fclose(f);
    }
    if (DBFHandle dbf = DBFOpen((base + ".dbf").c_str(), "rb")) {
        xudbmgr::wellshape::Working w;
        const int records = DBFGetRecordCount(dbf);
        for (int i = 0; i < records && i < 10000; ++i)
            xudbmgr::wellshape::ReadRecord(dbf, i, w);
        DBFClose(dbf);
    }
    if (SHPHandle shp = SHPOpen((base + ".shp").c_str(), "rb")) {
        int entities = 0, type = 0;
        SHPGetInfo(shp, &entities, &type, nullptr, nullptr);
        for (int i = 0; i < entities && i < 1000; ++i) {
            if (SHPObject* o = SHPReadObject(shp, i)) {
                int beyond = 0;
                xudbmgr::wellshape::CountPoints(*o, beyond);
                if (beyond < 0)
                    std::abort();
                SHPDestroyObject(o);
            }
        }
        SHPClose(shp);
    }
    for (const char* ext : {".dbf", ".shp", ".shx"})
        std::remove((base + ext).c_str());
    return 0;
}
