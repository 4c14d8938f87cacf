// Conversions between blank-padded fields, NUL-terminated texts and
// strings, used by every part of the library.
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cstring>
#include <string>

namespace xucommon::detail {

std::string_view CText(const char* text, std::size_t max)
{
    if (text == nullptr)
        return {};
    std::size_t n = 0;
    while (n < max && text[n] != '\0')
        ++n;
    return {text, n};
}

std::string FieldText(const char* field, std::size_t width)
{
    if (field == nullptr)
        return {};
    std::size_t n = width;
    while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0'))
        --n;
    return std::string(field, n);
}

void AssignField(char* field, std::size_t width, std::string_view text)
{
    if (field == nullptr)
        return;
    const std::size_t n = text.size() < width ? text.size() : width;
    std::memmove(field, text.data(), n);
    std::memset(field + n, ' ', width - n);
}

void CopyTerminated(char* buffer, std::size_t size, std::string_view text)
{
    if (buffer == nullptr || size == 0)
        return;
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memmove(buffer, text.data(), n);
    buffer[n] = '\0';
}

std::string Upper(std::string_view text)
{
    return xucommon::UpperText(text);
}

std::string Lower(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string TrimRight(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return std::string(text.substr(0, n));
}

std::string RightAligned(long long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > width)
        return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

} // namespace xucommon::detail
