// The Dwights WDS record reader on arbitrary files: every call delivers a
// well record line, ends with the end of the file, or reports an error; a
// record with control bytes is never decoded, so no line holds one.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "well_readers_p.h"
#include "xforc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr int kUnit = 92;
constexpr int kMaxCalls = 100000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    xucommon::SetConsoleStreams(nullptr, quiet);
    const std::string path = "/tmp/fuzz_dwights_" + std::to_string(getpid()) + ".dat";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    if (xforc::Open(kUnit, path, "OLD").IsError())
        return 0;
    char text[461] = {};
    const int len = 460;
    for (int i = 0; i < kMaxCalls; ++i) {
        int status = 0;
        rd_dwight_fmt(text, &len, &kUnit, &status);
        if (status == -1 || status == -2)
            break;
        if (xudbmgr::wellhist.count > xudbmgr::WellHistory::kMax)
            std::abort();
        if (status == 0) {
            if (xudbmgr::readers::FirstControlByte(std::string_view(text, 460)) != std::string_view::npos)
                std::abort();
            xudbmgr::WellRecord w;
            xudbmgr::readers::ReadWellLine(std::string_view(text, 460), w);
        }
    }
    xforc::Close(kUnit);
    xudbmgr::readers::CloseListings();
    std::remove(path.c_str());
    return 0;
}
