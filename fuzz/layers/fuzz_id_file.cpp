// Layer id files: the input is read as a posted-items file (empty records
// left out) and as a clipped-items list (every record kept).  Whatever was
// read, written again as records and read back, gives the same list.
#include "KvIdFile_p.h"
#include "KvMisc.h"
#include "../fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

const std::string& Folder()
{
    return fuzzscratch::Folder("/tmp/fuzzidsXXXXXX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = Folder() + "/input.ptm";
    const std::string again = Folder() + "/again.ctm";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (bool keepEmpty : {false, true}) {
        std::vector<std::string> ids;
        if (!kvlayers::ReadIdFile(input, ids, keepEmpty))
            std::abort();
        FILE* out = std::fopen(again.c_str(), "wb");
        if (!out)
            return 0;
        for (const std::string& id : ids) {
            if (id.size() > 1000 || (!keepEmpty && id.empty()))
                std::abort();
            CKvMisc::FileDataOut(id, out, nullptr);
        }
        std::fclose(out);
        std::vector<std::string> back;
        if (!kvlayers::ReadIdFile(again, back, keepEmpty) || back != ids)
            std::abort();
    }
    return 0;
}
