// The MMS directional-survey reader on arbitrary records: every survey it
// gathers is consistent (runs and summary only together, the written
// stations one fewer than those read).
#include "mms_survey.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    xudbmgr::mms::Reader reader;
    reader.Start();
    const auto check = [&reader] {
        reader.Finish();
        const xudbmgr::mms::Survey& s = reader.survey();
        if (s.hasSummary == s.runs.empty())
            std::abort();
        if (!s.stations.empty() && s.WrittenStations() != s.stations.size() - 1)
            std::abort();
        if (s.Comment().size() > 1024)
            std::abort();
        reader.Start();
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (reader.Record(text.substr(start, end - start)))
            check();
        start = end + 1;
    }
    check();
    return 0;
}
