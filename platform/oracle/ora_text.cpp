// Windows-1252 to UTF-8 (see ora_text.h).
#include "ora_text.h"

#include <cstdint>
#include <cstring>

namespace kvora {

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0xA0 to 0xFF are the same code
// points.  The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the C1 controls of the same number, as Windows reads
// them, so that nothing of the file is lost.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 start of the text, and how many
// multi-byte characters it holds.
std::size_t WellFormedLength(std::string_view text, std::size_t& multiByte)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    multiByte = 0;
    std::size_t i = 0;
    while (i < n) {
        // ASCII eight bytes at a time.
        std::uint64_t word = 0;
        if (n - i >= 8 && (std::memcpy(&word, p + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        char32_t cp = 0, least = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1, cp = c & 0x1F, least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2, cp = c & 0x0F, least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return i;
        }
        if (n - i <= more)
            return i;
        for (std::size_t k = 1; k <= more; ++k) {
            if (!Continuation(p[i + k]))
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return i;
        ++multiByte;
        i += more + 1;
    }
    return n;
}

// Whether the bytes from `at` on are the start of a character that a cut
// left incomplete: a lead byte and fewer continuation bytes than it needs.
bool CutCharacter(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t need = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    const std::size_t rest = text.size() - at - 1;
    if (need == 0 || rest >= need)
        return false;
    for (std::size_t k = at + 1; k < text.size(); ++k)
        if (!Continuation(static_cast<unsigned char>(text[k])))
            return false;
    return true;
}

} // namespace

bool IsWellFormedUtf8(std::string_view text)
{
    std::size_t multiByte = 0;
    return WellFormedLength(text, multiByte) == text.size();
}

std::size_t Utf8FieldLength(std::string_view text)
{
    std::size_t multiByte = 0;
    const std::size_t good = WellFormedLength(text, multiByte);
    if (good == text.size())
        return good;
    // UTF-8 cut inside its last character (a fixed-width copy of a stored
    // text) rather than Windows-1252.
    if (multiByte > 0 && CutCharacter(text, good))
        return good;
    return std::string_view::npos;
}

std::string AsUtf8(std::string_view text)
{
    // UTF-8 cut inside its last character loses that character.
    if (const std::size_t whole = Utf8FieldLength(text); whole != std::string_view::npos)
        return std::string(text.substr(0, whole));
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        Append(out, Cp1252Character(c));
    }
    return out;
}

std::size_t FirstCp1252Undefined(std::string_view text)
{
    if (IsAscii(text) || Utf8FieldLength(text) != std::string_view::npos)
        return std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && c < 0xA0 && Cp1252Character(c) == c)
            return i;
    }
    return std::string_view::npos;
}

char32_t Cp1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

namespace {

constexpr char32_t kRawByteBase = 0xDC00; // invalid bytes 0x80..0xFF as U+DC80..U+DCFF

int SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

namespace {

// The character that starts at `i`: its code point in `cp` and its bytes; a
// byte that starts no valid character is one of its own (U+DC80..U+DCFF).
std::size_t CharacterAt(std::string_view text, std::size_t i, char32_t& cp)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    const int len = SequenceLength(c);
    char32_t v = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool valid = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
    for (int k = 1; valid && k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        valid = (cc & 0xC0) == 0x80;
        v = (v << 6) | (cc & 0x3F);
    }
    if (valid) {
        valid = (len == 2 && v >= 0x80) || (len == 3 && v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) ||
                (len == 4 && v >= 0x10000 && v <= 0x10FFFF);
    }
    if (!valid) {
        cp = kRawByteBase + c;
        return 1;
    }
    cp = v;
    return static_cast<std::size_t>(len);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        i += CharacterAt(text, i, cp);
        out += cp;
    }
    return out;
}

std::size_t Utf8CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterAt(text, i, cp))
        ++count;
    return count;
}

std::size_t Utf8CharactersLength(std::string_view text, std::size_t characters)
{
    std::size_t i = 0;
    char32_t cp = 0;
    for (; i < text.size() && characters > 0; --characters)
        i += CharacterAt(text, i, cp);
    return i;
}

std::string EncodeUtf8(std::u32string_view chars)
{
    std::string out;
    out.reserve(chars.size());
    for (char32_t cp : chars) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp >= kRawByteBase + 0x80 && cp <= kRawByteBase + 0xFF) {
            out += static_cast<char>(cp - kRawByteBase);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text.size();
    std::size_t n = bytes;
    while (n > 0 && Continuation(static_cast<unsigned char>(text[n])))
        --n;
    return n;
}

} // namespace kvora
