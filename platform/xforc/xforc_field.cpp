// Blank-padded text fields: assignment, measuring, comparison and search.
#include "xforc_field.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace xforc {

namespace {

// The length of `text` without its trailing bytes b for which
// (b ^ ' ') & keep is 0, `keep` repeated in every byte of the word: 0xFF
// trims blanks, 0xDF blanks and NULs.  Long tails are passed over eight
// bytes at a time.
std::size_t TrimmedLength(std::string_view text, std::uint64_t keep)
{
    std::size_t n = text.size();
    while (n >= 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, text.data() + n - 8, 8);
        const std::uint64_t kept = (x ^ 0x2020202020202020ULL) & keep; // 0 in the bytes to trim
        if (kept == 0) {
            n -= 8;
            continue;
        }
        if constexpr (std::endian::native == std::endian::little) {
            // The word's last byte that stays ends the text: its high bit
            // is the highest of those set for the bytes that are not 0.
            constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            const std::uint64_t stays = (((kept & kLow7) + kLow7) | kept) & ~kLow7;
            return n - 8 + static_cast<std::size_t>(63 - std::countl_zero(stays)) / 8 + 1;
        }
        break;
    }
    while (n > 0 && ((static_cast<unsigned char>(text[n - 1]) ^ 0x20u) & keep & 0xFFu) == 0)
        --n;
    return n;
}

} // namespace

std::size_t LenTrim(std::string_view text)
{
    return TrimmedLength(text, ~0ULL);
}

std::size_t TextLength(std::string_view text)
{
    return TrimmedLength(text, 0xDFDFDFDFDFDFDFDFULL); // blank or NUL
}

int Compare(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
        const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

std::size_t Index(std::string_view text, std::string_view part, bool back)
{
    if (part.empty())
        return back ? text.size() + 1 : 1;
    const std::size_t at = back ? text.rfind(part) : text.find(part);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string Concat(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (std::string_view p : pieces)
        out.append(p);
    return out;
}

Field Field::Sub(std::size_t first, std::size_t width) const
{
    if (first < 1)
        first = 1;
    if (first > m_width)
        return Field(m_data + m_width, 0);
    const std::size_t room = m_width - (first - 1);
    return Field(m_data + first - 1, width < room ? width : room);
}

Field Field::Range(std::size_t first, std::size_t last) const
{
    if (first < 1)
        first = 1;
    if (last < first)
        return Field(m_data + (first - 1 < m_width ? first - 1 : m_width), 0);
    return Sub(first, last - first + 1);
}

std::string_view Field::Terminated() const
{
    const void* nul = std::memchr(m_data, '\0', m_width);
    return {m_data, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - m_data) : m_width};
}

void Field::Blank()
{
    std::memset(m_data, ' ', m_width);
}

} // namespace xforc
