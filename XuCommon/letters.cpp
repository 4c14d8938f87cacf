// Upper case for every letter of a text the loaders store: the letters a-z,
// and the letters beyond ASCII of a UTF-8 text or of a Windows-1252 one (the
// loaders read files that are not UTF-8 as Windows-1252).  A field keeps its
// width, so a letter whose upper case takes other bytes than it stays.
#include "XuCommon.h"

#include "ora_text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The upper case of a character, as Unicode has it.
char32_t UpperCharacter(char32_t c)
{
    static const locale_t unicode = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(nullptr));
    }();
    if (!unicode)
        return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicode));
}

// The bytes of a character in UTF-8.
int EncodedLength(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The whole characters of a UTF-8 field, upper-cased where the upper case
// takes as many bytes.
void UpperUtf8(char* text, std::size_t whole)
{
    std::u32string chars = kvora::DecodeUtf8(std::string_view(text, whole));
    for (char32_t& c : chars) {
        if (c < 0x80)
            continue; // a-z are the caller's
        const char32_t upper = UpperCharacter(c);
        if (upper != c && EncodedLength(upper) == EncodedLength(c))
            c = upper;
    }
    const std::string bytes = kvora::EncodeUtf8(chars);
    std::copy(bytes.begin(), bytes.end(), text);
}

// The Windows-1252 byte of each byte above 127 in upper case (itself when
// it is no letter or the code page has not its upper case).
const std::array<unsigned char, 128>& Cp1252Upper()
{
    static const std::array<unsigned char, 128> table = [] {
        std::array<unsigned char, 128> t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            t[b - 0x80] = static_cast<unsigned char>(b);
            const char32_t c = kvora::Cp1252Character(static_cast<unsigned char>(b));
            const char32_t upper = UpperCharacter(c);
            if (upper == c)
                continue;
            for (int u = 0x80; u <= 0xFF; ++u)
                if (kvora::Cp1252Character(static_cast<unsigned char>(u)) == upper)
                    t[b - 0x80] = static_cast<unsigned char>(u);
        }
        return t;
    }();
    return table;
}

} // namespace

namespace xucommon {

void UpperLettersBeyondAscii(char* text, std::size_t size)
{
    const std::string_view view(text, size);
    if (kvora::IsAscii(view))
        return;
    // The character a field's end cuts stays as it is.
    if (const std::size_t whole = kvora::Utf8FieldLength(view); whole != std::string_view::npos) {
        UpperUtf8(text, whole);
        return;
    }
    const std::array<unsigned char, 128>& upper = Cp1252Upper();
    unsigned char* p = reinterpret_cast<unsigned char*>(text);
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] >= 0x80)
            p[i] = upper[p[i] - 0x80];
}

void UpperLetters(char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
    UpperLettersBeyondAscii(text, size);
}

std::string UpperText(std::string_view text)
{
    std::string s(text);
    UpperLetters(s.data(), s.size());
    return s;
}

} // namespace xucommon
