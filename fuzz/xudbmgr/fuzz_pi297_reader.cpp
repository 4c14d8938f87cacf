// The PI 297 card reader on arbitrary files: every call delivers a well,
// ends with the end of the file, or reports an error; the history entries
// and stations stay within their tables, and a card with control bytes is
// never decoded, so no text of a well holds one.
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

constexpr int kUnit = 93;
constexpr int kMaxCalls = 100000;
constexpr int kMaxEntries = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::FILE* quiet = std::fopen("/dev/null", "w");
    xucommon::SetConsoleStreams(nullptr, quiet);
    const std::string path = "/tmp/fuzz_pi297_" + std::to_string(getpid()) + ".dat";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    if (xforc::Open(kUnit, path, "OLD").IsError())
        return 0;
    xudbmgr::readers::truncateApi = size % 2;
    char text[461] = {};
    const int len = 460;
    for (int i = 0; i < kMaxCalls; ++i) {
        int status = 0;
        rd_whcs_fmt(text, &len, &kUnit, &status);
        if (status != 0)
            break;
        if (xudbmgr::wellhist.count > kMaxEntries || xudbmgr::wellstations.count > xudbmgr::WellStations::kMax)
            std::abort();
        const xudbmgr::WellRecord& w = xudbmgr::welldata;
        for (std::string_view f : {w.apinum.View(), w.coname.View(), w.leasename.View(), w.wellname.View(),
                                   w.wellnum.View(), w.fldname.View(), w.rigname.View(), w.surftr.View(),
                                   w.ocsnum.View(), w.type.View(), w.surfnstxt.View(), w.bottewtxt.View()})
            if (xudbmgr::readers::FirstControlByte(f.substr(0, f.find('\0'))) != std::string_view::npos)
                std::abort();
        for (int e = 0; e < xudbmgr::wellhist.count; ++e)
            if (xudbmgr::readers::FirstControlByte(xudbmgr::wellhist.entry[e].text.View()) != std::string_view::npos)
                std::abort();
    }
    xforc::Close(kUnit);
    xudbmgr::readers::CloseListings();
    std::remove(path.c_str());
    return 0;
}
