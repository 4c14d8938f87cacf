// Token reader of the colour table files.
#include "ColorTableFile_p.h"

#include <climits>
#include <cstdlib>

namespace kvcommon {

void ColorTableReader::SkipHeader()
{
    std::string token;
    if (!Next(token) || token.find('#') == std::string::npos)
        return;
    while (Next(token))
        if (token.find('#') != std::string::npos)
            return;
}

bool ColorTableReader::ReadIntRow(int* values, int count)
{
    std::string label, token;
    if (!Next(label))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!Next(token))
            return false;
        char* end = nullptr;
        const long v = std::strtol(token.c_str(), &end, 10);
        if (end == token.c_str())
            return false;
        values[i] = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    }
    return true;
}

bool ColorTableReader::ReadFloatRow(double* values, int count)
{
    std::string label, token;
    if (!Next(label))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!Next(token))
            return false;
        char* end = nullptr;
        const float v = std::strtof(token.c_str(), &end);
        if (end == token.c_str())
            return false;
        values[i] = v;
    }
    return true;
}

bool ColorTableReader::ReadTokenRow(std::string& value)
{
    std::string label;
    return Next(label) && Next(value);
}

int LeadingInt(const std::string& text)
{
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

} // namespace kvcommon
