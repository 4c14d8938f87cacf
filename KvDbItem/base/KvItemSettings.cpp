// Number formatting of the item labels and whole numbers from settings
// (see KvItemSettings_p.h).
#include "KvItemSettings_p.h"

#include "KvLog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace kvitem {

std::string Format(const char* format, double value)
{
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool TruncToInt(double value, int& out)
{
    if (std::isnan(value)) {
        out = 0;
        return false;
    }
    const double whole = std::trunc(value);
    const bool fits = whole >= static_cast<double>(INT_MIN) && whole <= static_cast<double>(INT_MAX);
    out = static_cast<int>(std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    return fits;
}

int TruncToInt(double value)
{
    int out = 0;
    TruncToInt(value, out);
    return out;
}

double ReadWholeDouble(const CKvDataPara* para, const std::string& key, double value)
{
    value = ReadDouble(para, key, value);
    int held = 0;
    if (TruncToInt(value, held))
        return value;
    CKvLog::Output(key + " " + Format("%g", value) + " is out of range; " + std::to_string(held) + " is used.",
                   KVLOG_SYSTEM, false);
    return held;
}

} // namespace kvitem
