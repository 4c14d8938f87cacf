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
    // Eight bytes at a time, then the rest.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        high |= word;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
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

// The length of the longest start of a UTF-8 text that has at most `bytes`
// bytes and does not cut a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t bytes);

} // namespace kvora
