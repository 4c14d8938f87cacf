// Map texts in single-byte code pages (see KvCodePage.h).
#include "KvCodePage.h"

#include "ora_text.h"

namespace kvcp {

namespace {

// The character of the UTF-8 sequence at `at` and its length, or length 0
// when no well-formed sequence starts there.
char32_t Decode(std::string_view text, size_t at, size_t& length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char c = p[at];
    length = 0;
    if (c < 0x80) {
        length = 1;
        return c;
    }
    size_t more = 0;
    char32_t cp = 0, least = 0;
    if (c >= 0xC2 && c <= 0xDF)
        more = 1, cp = c & 0x1F, least = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        more = 2, cp = c & 0x0F, least = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        more = 3, cp = c & 0x07, least = 0x10000;
    else
        return 0;
    if (text.size() - at <= more)
        return 0;
    for (size_t k = 1; k <= more; ++k) {
        if ((p[at + k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[at + k] & 0x3F);
    }
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    length = more + 1;
    return cp;
}

} // namespace

std::u32string Characters(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        const char32_t c = Decode(text, i, length);
        if (length == 0) {
            out.push_back(kvora::Cp1252Character(static_cast<unsigned char>(text[i])));
            ++i;
        } else {
            out.push_back(c);
            i += length;
        }
    }
    return out;
}

int Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int byte = 0x80; byte < 0xA0; ++byte)
        if (kvora::Cp1252Character(static_cast<unsigned char>(byte)) == c)
            return byte;
    return -1;
}

std::string ToCp1252(std::string_view text, char missing)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : Characters(text)) {
        const int byte = Cp1252Byte(c);
        out.push_back(byte < 0 ? missing : static_cast<char>(byte));
    }
    return out;
}

std::string ToLatin1(std::string_view text, char missing)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : Characters(text))
        out.push_back(c > 0xFF ? missing : static_cast<char>(c));
    return out;
}

std::string Utf8Prefix(const std::string& text, size_t bytes)
{
    return text.substr(0, kvora::Utf8PrefixLength(text, bytes));
}

} // namespace kvcp
