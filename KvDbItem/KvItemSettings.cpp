// Number formatting of the item labels (see KvItemSettings_p.h).
#include "KvItemSettings_p.h"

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

} // namespace kvitem
