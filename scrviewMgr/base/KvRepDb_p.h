// Helpers shared by the report base's sources.
#pragma once

#include "KvRepDb.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace kvrep {

// The default report window of a kind.
inline void SetWindowRect(KvDataFmt* format, int left, int top, int right, int bottom)
{
    format->windowRect[0] = left;
    format->windowRect[1] = top;
    format->windowRect[2] = right;
    format->windowRect[3] = bottom;
}

// Whether a number of a record is the "no value" -1 (within the 1e-7 the
// report windows compare with).
inline bool IsNoValue(double value)
{
    return std::fabs(value + 1.0) < 1e-7;
}

// The message of an internal limit of the base, with this source's name.
inline std::string RunTimeError(int line)
{
    char text[160];
    std::snprintf(text, sizeof text, " Run-time error at file %s,line %d , please report to Korvane", "KvRepDb",
                  line);
    return text;
}

} // namespace kvrep
