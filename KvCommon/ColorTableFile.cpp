// Token reader of the colour table files.
#include "ColorTableFile_p.h"

#include <climits>
#include <cstdlib>

namespace kvcommon {

namespace {

int ClampToInt(long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

} // namespace

void ColorTableReader::SkipHeader()
{
    std::string token;
    if (!Next(token) || token.find('#') == std::string::npos)
        return;
    while (Next(token))
        if (token.find('#') != std::string::npos)
            return;
}

template <class T, class Parse>
bool ColorTableReader::ReadRow(T* values, int count, Parse parse)
{
    std::string label, token;
    if (!Next(label))
        return false;
    for (int i = 0; i < count; ++i)
        if (!Next(token) || !parse(token.c_str(), values[i]))
            return false;
    return true;
}

bool ColorTableReader::ReadIntRow(int* values, int count)
{
    return ReadRow(values, count, [](const char* text, int& value) {
        char* end = nullptr;
        const long v = std::strtol(text, &end, 10);
        if (end == text)
            return false;
        value = ClampToInt(v);
        return true;
    });
}

bool ColorTableReader::ReadFloatRow(double* values, int count)
{
    return ReadRow(values, count, [](const char* text, double& value) {
        char* end = nullptr;
        const float v = std::strtof(text, &end);
        if (end == text)
            return false;
        value = v;
        return true;
    });
}

bool ColorTableReader::ReadTokenRow(std::string& value)
{
    std::string label;
    return Next(label) && Next(value);
}

int LeadingInt(const std::string& text)
{
    return ClampToInt(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace kvcommon
