// Texts of the map (UTF-8 from the database, or Windows-1252 bytes of older
// files) for the single-byte code pages of exported files.
#pragma once

#include <string>
#include <string_view>

namespace kvcp {

// The characters of a text: its well-formed UTF-8 sequences decoded, every
// other byte read as its Windows-1252 character.
std::u32string Characters(std::string_view text);

// The Windows-1252 byte of a character, or -1 when the code page has none.
// The five bytes the code page leaves undefined stand for the C1 controls
// of the same number.
int Cp1252Byte(char32_t c);

// The text in Windows-1252, `missing` for each character it has no byte for.
std::string ToCp1252(std::string_view text, char missing = '?');

// The text in ISO 8859-1 (Latin-1), `missing` for each character beyond it.
std::string ToLatin1(std::string_view text, char missing = '?');

// The longest start of a UTF-8 text of at most `bytes` bytes that cuts no
// character.
std::string Utf8Prefix(const std::string& text, size_t bytes);

} // namespace kvcp
