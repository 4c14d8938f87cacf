// Texts that reach the database from files of other systems: the database
// holds UTF-8, while such files often hold Windows-1252 (Latin-1) text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kvora {

// Whether every byte of the text is below 128.
inline bool IsAscii(std::string_view text)
{
    // Eight or four bytes at a time, the last ones overlapping those before.
    const char* p = text.data();
    const std::size_t n = text.size();
    std::uint64_t high = 0;
    if (n >= 8) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&word, p + i, 8);
            high |= word;
        }
        std::memcpy(&word, p + n - 8, 8);
        high |= word;
    } else if (n >= 4) {
        std::uint32_t first = 0, last = 0;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        high = first | last;
    } else {
        for (std::size_t i = 0; i < n; ++i)
            high |= static_cast<unsigned char>(p[i]);
    }
    return (high & 0x8080808080808080ULL) == 0;
}

// Whether the text is well-formed UTF-8, read character by character.
bool IsWellFormedUtf8(std::string_view text);

// Whether the text is well-formed UTF-8.  Plain ASCII, which most texts
// are, is known without a call.
inline bool IsUtf8(std::string_view text)
{
    return IsAscii(text) || IsWellFormedUtf8(text);
}

// The text as UTF-8: well-formed UTF-8 is kept as it is (text read back
// from the database), and so is UTF-8 that a fixed width cut inside its
// last character, without that character; anything else is read as
// Windows-1252.
std::string AsUtf8(std::string_view text);

// The character of a Windows-1252 byte (the five bytes the code page
// leaves undefined as the C1 controls of the same number).
char32_t Cp1252Character(unsigned char byte);

// The first byte of a text read as Windows-1252 (one that is not UTF-8)
// that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D: read as
// the C1 control of the same number); npos when it has none, or is UTF-8.
std::size_t FirstCp1252Undefined(std::string_view text);

// The length of the longest start of a UTF-8 text that has at most `bytes`
// bytes and does not cut a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t bytes);

// The length of a fixed-width text's whole characters when it is UTF-8:
// the whole text when it is well-formed, the characters before the last
// one when a width cut that one; npos for other text (which AsUtf8 reads
// as Windows-1252).
std::size_t Utf8FieldLength(std::string_view text);

// The characters of a UTF-8 text, as LENGTH counts them (a byte that is
// not valid UTF-8 counts as one): the width a VARCHAR2 column measures.
std::size_t Utf8CharacterCount(std::string_view text);
// The bytes of the first `characters` characters of a UTF-8 text (counted
// so), the whole text when it has no more.
std::size_t Utf8CharactersLength(std::string_view text, std::size_t characters);

// UTF-8 to characters and back; a byte that is not valid UTF-8 counts as
// one character and comes back unchanged.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view chars);

} // namespace kvora
