// The index list's reader on any bytes: every report line names one word
// of a section line that the index set lacks.
#include "RptConfig_p.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string list(reinterpret_cast<const char*>(data), size);
    const std::set<std::string> indexes = {"A_IDX", "B_IDX"};
    const std::vector<std::string> tables = {"GULF_MEXICO_FIELD_HDR", "SCOUTCHECK_WELL_HDR", "SCOUT_WELL_HDR",
                                             "UQI_WDIR_HDR"};
    const std::string report = rptconfig::MissingIndexes(list, indexes, tables);
    const std::string suffix = " is missing\n";
    size_t lines = 0, at = 0;
    while (at < report.size()) {
        const size_t end = report.find('\n', at);
        if (end == std::string::npos)
            std::abort();
        const std::string line = report.substr(at, end + 1 - at);
        if (line.size() <= suffix.size() || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0)
            std::abort();
        const std::string name = line.substr(0, line.size() - suffix.size());
        for (char c : name)
            if (std::isspace(static_cast<unsigned char>(c)))
                std::abort();
        if (indexes.count(name) || list.find(name) == std::string::npos)
            std::abort();
        ++lines;
        at = end + 1;
    }
    // each line of the list is read once per section kind at most
    size_t listLines = 1;
    for (char c : list)
        listLines += c == '\n';
    if (lines > listLines * 5)
        std::abort();
    return 0;
}
