// Blank-padded fixed-length text fields, as the loaders keep every text.
//
// A field has a declared width; its text starts at the first position and
// the rest is blanks.  Assigning a text pads it with blanks or cuts it at
// the width; two texts compare equal when they are equal once trailing
// blanks are dropped; positions are counted from 1.  `Field` is a view of
// storage owned elsewhere (a piece of a record, a caller's buffer), `Char<N>`
// owns N characters.  The transfers of the run time (xforc_runtime.h) read
// into and write from both.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace xforc {

namespace detail {

// The length of `text` without its trailing bytes b for which
// (b ^ ' ') & keep is 0, `keep` repeated in every byte of the word: 0xFF
// trims blanks, 0xDF blanks and NULs.  Long tails are passed over eight
// bytes at a time.
inline std::size_t TrimmedLength(std::string_view text, std::uint64_t keep)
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

} // namespace detail

// Number of positions up to the last character that is not a blank.
inline std::size_t LenTrim(std::string_view text)
{
    return detail::TrimmedLength(text, ~0ULL);
}

// Length of a text as the loaders measure it: the position of the last
// character that is neither a blank nor a NUL; 0 for an empty text.
inline std::size_t TextLength(std::string_view text)
{
    return detail::TrimmedLength(text, 0xDFDFDFDFDFDFDFDFULL); // blank or NUL
}

// Compares two texts as if the shorter were padded with blanks: <0, 0, >0.
int Compare(std::string_view a, std::string_view b);
inline bool Equal(std::string_view a, std::string_view b) { return Compare(a, b) == 0; }

// Position (from 1) of the first occurrence of `part` in `text`, or of the
// last one with `back`; 0 when absent.  An empty `part` is found at 1 (at
// LEN + 1 with `back`), as the Fortran INDEX intrinsic does.
std::size_t Index(std::string_view text, std::string_view part, bool back = false);

// The texts joined at their full widths (trailing blanks kept), ready to be
// assigned to a field.
std::string Concat(std::initializer_list<std::string_view> pieces);

// A view of `width` characters of someone else's storage.  Copying a Field
// copies the view; assigning to a Field copies the text into the viewed
// storage (padding or cutting), as a Fortran assignment does.
class Field
{
public:
    Field(char* data, std::size_t width) : m_data(data), m_width(width) {}
    Field(const Field&) = default;

    // Assignment copies text, never the view.  Overlapping texts are fine.
    Field& operator=(const Field& other) { Assign(other.View()); return *this; }
    Field& operator=(std::string_view text) { Assign(text); return *this; }
    Field& operator=(const char* text) { Assign(text); return *this; }
    Field& operator=(const std::string& text) { Assign(text); return *this; }
    void Assign(std::string_view text)
    {
        const std::size_t n = text.size() < m_width ? text.size() : m_width;
        std::memmove(m_data, text.data(), n);
        std::memset(m_data + n, ' ', m_width - n);
    }

    char* Data() const { return m_data; }
    std::size_t Width() const { return m_width; }
    std::string_view View() const { return {m_data, m_width}; }
    operator std::string_view() const { return View(); }

    // Character at position `pos` (1 to Width()).
    char& At(std::size_t pos) const { return m_data[pos - 1]; }

    // The `width` characters from position `first` (from 1), clipped to the
    // field: a piece that starts beyond the end is empty.
    Field Sub(std::size_t first, std::size_t width) const;
    // Positions `first` to `last` inclusive (Fortran's text(first:last)).
    Field Range(std::size_t first, std::size_t last) const;

    std::size_t LenTrim() const { return xforc::LenTrim(View()); }
    std::size_t TextLength() const { return xforc::TextLength(View()); }
    // The text without trailing blanks, as file-system calls receive it.
    std::string Trimmed() const { return std::string(m_data, LenTrim()); }
    // The text up to its first NUL (the whole field when there is none).
    std::string_view Terminated() const;

    void Blank();

    friend bool operator==(const Field& a, std::string_view b) { return Equal(a.View(), b); }

private:
    char* m_data;
    std::size_t m_width;
};

// An owned field of N characters, all blank at the start.  One hidden NUL
// follows the N characters, so Data() is always a terminated C text.
template <std::size_t N>
class Char
{
    static_assert(N > 0, "a field has at least one character");

public:
    static constexpr std::size_t kWidth = N;

    Char() { Blank(); }
    Char(std::string_view text) { m_data[N] = '\0'; Assign(text); }
    Char(const char* text) : Char(std::string_view(text)) {}
    Char(const std::string& text) : Char(std::string_view(text)) {}
    Char(const Char& other) = default;
    Char& operator=(const Char& other) = default;
    Char& operator=(std::string_view text) { Assign(text); return *this; }
    Char& operator=(const char* text) { Assign(text); return *this; }
    Char& operator=(const std::string& text) { Assign(text); return *this; }
    Char& operator=(Field text) { Assign(text.View()); return *this; }

    Field F() { return Field(m_data, N); }
    operator Field() { return F(); }
    std::string_view View() const { return {m_data, N}; }
    operator std::string_view() const { return View(); }

    char* Data() { return m_data; }
    const char* Data() const { return m_data; }
    static constexpr std::size_t Width() { return N; }
    char& At(std::size_t pos) { return m_data[pos - 1]; }
    char At(std::size_t pos) const { return m_data[pos - 1]; }

    Field Sub(std::size_t first, std::size_t width) { return F().Sub(first, width); }
    Field Range(std::size_t first, std::size_t last) { return F().Range(first, last); }

    std::size_t LenTrim() const { return xforc::LenTrim(View()); }
    std::size_t TextLength() const { return xforc::TextLength(View()); }
    std::string Trimmed() const { return std::string(m_data, LenTrim()); }
    std::string_view Terminated() const { return std::string_view(m_data); }

    void Blank()
    {
        for (std::size_t i = 0; i < N; ++i)
            m_data[i] = ' ';
        m_data[N] = '\0';
    }

    friend bool operator==(const Char& a, std::string_view b) { return Equal(a.View(), b); }
    template <std::size_t M>
    friend bool operator==(const Char& a, const Char<M>& b) { return Equal(a.View(), b.View()); }

private:
    // A text of N characters or more fills the field in one copy of a known
    // size; that of a short field through a local copy, which stays in
    // registers where memmove would be a call (the text may lie in the
    // field itself).
    void Assign(std::string_view text)
    {
        if (text.size() < N) {
            F().Assign(text);
        } else if constexpr (N <= 32) {
            char copy[N];
            std::memcpy(copy, text.data(), N);
            std::memcpy(m_data, copy, N);
        } else {
            std::memmove(m_data, text.data(), N);
        }
    }

    char m_data[N + 1];
};

} // namespace xforc
