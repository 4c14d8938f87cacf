// Helpers shared by the report base's sources.
#pragma once

#include <cstdio>
#include <string>

namespace kvrep {

// The message of an internal limit of the base, with this source's name.
inline std::string RunTimeError(int line)
{
    char text[160];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", "KvRepDb",
                  line);
    return text;
}

} // namespace kvrep
