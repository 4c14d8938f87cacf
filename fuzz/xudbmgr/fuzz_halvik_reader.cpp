// The Halvik well record reader on arbitrary files: every call reads a
// well or ends with the end of the file or a read error.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "xforc.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int kUnit = 91;
constexpr int kMaxCalls = 100000;

std::string TempFile()
{
    return "/tmp/fuzz_halvik_" + std::to_string(getpid()) + ".dat";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    xucommon::SetConsoleStreams(nullptr, quiet);
    const std::string path = TempFile();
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
        rd_halvik_fmt(text, &len, &kUnit, &status);
        if (status != 0)
            break;
    }
    xforc::Close(kUnit);
    std::remove(path.c_str());
    return 0;
}
