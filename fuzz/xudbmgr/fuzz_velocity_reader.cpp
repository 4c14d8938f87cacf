// The MMS velocity reader on arbitrary lines: every line but the blank
// ones is a survey's, a survey has points only when it fits, and the
// reading ends.
#include "wvel_file.h"
#include "xforc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(data[i]));
        }
    }
    if (!line.empty())
        lines.push_back(line);
    std::size_t records = 0;
    for (const std::string& l : lines)
        records += xforc::LenTrim(l) > 0;
    xudbmgr::MemorySource in(std::move(lines));
    std::size_t seen = 0;
    for (;;) {
        xudbmgr::wvel::Survey s;
        const int rc = xudbmgr::wvel::NextSurvey(in, s);
        if (rc <= 0)
            break;
        if (s.lines == 0 || (s.lines <= xudbmgr::wvel::kMaxPoints && s.points.size() != s.lines))
            std::abort();
        seen += s.lines;
        if (seen > records)
            std::abort();
    }
    if (seen != records)
        std::abort();
    return 0;
}
