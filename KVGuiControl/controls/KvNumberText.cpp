// Locale-independent number texts of the attribute dialogs.
#include "KvNumberText_p.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kvgui {

namespace {

void SkipSpace(std::string_view text, size_t& pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

} // namespace

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string FormatG(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-NAN" : "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

bool ScanNumber(std::string_view text, size_t& pos, double& value)
{
    size_t at = pos;
    SkipSpace(text, at);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        return false;
    double number = 0.0;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, number, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr == first)
        return false;
    value = negative ? -number : number;
    pos = static_cast<size_t>(result.ptr - text.data());
    return true;
}

bool ScanChar(std::string_view text, size_t& pos, char& c)
{
    SkipSpace(text, pos);
    if (pos >= text.size())
        return false;
    c = text[pos++];
    return true;
}

} // namespace kvgui
