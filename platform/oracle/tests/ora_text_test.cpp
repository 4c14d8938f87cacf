// Text of other systems' files as UTF-8: each byte 0x80-0xFF read alone is
// checked against the table Python's cp1252 codec gives (its five undefined
// bytes taken as the C1 controls of the same number); well-formed UTF-8
// stays as it is, and a cut keeps whole characters.
#include "ora_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The UTF-8 bytes in hexadecimal of bytes 0x80 to 0xFF, 16 a row.
const char* const kExpected[] = {
    "e282ac,c281,e2809a,c692,e2809e,e280a6,e280a0,e280a1,cb86,e280b0,c5a0,e280b9,c592,c28d,c5bd,c28f",
    "c290,e28098,e28099,e2809c,e2809d,e280a2,e28093,e28094,cb9c,e284a2,c5a1,e280ba,c593,c29d,c5be,c5b8",
    "c2a0,c2a1,c2a2,c2a3,c2a4,c2a5,c2a6,c2a7,c2a8,c2a9,c2aa,c2ab,c2ac,c2ad,c2ae,c2af",
    "c2b0,c2b1,c2b2,c2b3,c2b4,c2b5,c2b6,c2b7,c2b8,c2b9,c2ba,c2bb,c2bc,c2bd,c2be,c2bf",
    "c380,c381,c382,c383,c384,c385,c386,c387,c388,c389,c38a,c38b,c38c,c38d,c38e,c38f",
    "c390,c391,c392,c393,c394,c395,c396,c397,c398,c399,c39a,c39b,c39c,c39d,c39e,c39f",
    "c3a0,c3a1,c3a2,c3a3,c3a4,c3a5,c3a6,c3a7,c3a8,c3a9,c3aa,c3ab,c3ac,c3ad,c3ae,c3af",
    "c3b0,c3b1,c3b2,c3b3,c3b4,c3b5,c3b6,c3b7,c3b8,c3b9,c3ba,c3bb,c3bc,c3bd,c3be,c3bf",
};

std::string Hex(const std::string& s)
{
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

TEST(VendorTextUtf8, EveryHighByteReadsAsWindows1252)
{
    std::vector<std::string> expected;
    for (const char* row : kExpected) {
        std::stringstream in(row);
        for (std::string item; std::getline(in, item, ',');)
            expected.push_back(item);
    }
    ASSERT_EQ(expected.size(), 128u);
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_FALSE(kvora::IsUtf8(one)) << b;
        EXPECT_EQ(Hex(kvora::AsUtf8(one)), expected[static_cast<std::size_t>(b - 0x80)]) << std::hex << b;
    }
    // Within a text: "Soci\xE9t\xE9 \x80" is "Société €".
    EXPECT_EQ(kvora::AsUtf8("Soci\xE9t\xE9 \x80"), "Soci\u00E9t\u00E9 \u20AC");
}

TEST(VendorTextUtf8, WellFormedUtf8StaysAndMalformedIsReadAsWindows1252)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool utf8;
        std::string result;
    };
    const Case cases[] = {
        {"ASCII", "PLAIN TEXT 123", true, "PLAIN TEXT 123"},
        {"empty", "", true, ""},
        {"two-byte", "Soci\u00E9t\u00E9", true, "Soci\u00E9t\u00E9"},
        {"three-byte", "\u20AC 5", true, "\u20AC 5"},
        {"four-byte", "\U0001F600", true, "\U0001F600"},
        {"lead byte at the end", "CAF\xC3", false, "CAF\u00C3"},
        {"lead byte before ASCII", "\xC3X", false, "\u00C3X"},
        {"overlong slash", "\xC0\xAF", false, "\u00C0\u00AF"},
        {"overlong three-byte", "\xE0\x80\xAF", false, "\u00E0\u20AC\u00AF"},
        {"surrogate", "\xED\xA0\x80", false, "\u00ED\u00A0\u20AC"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, "\u00F4\u0090\u20AC\u20AC"},
        {"lone continuation", "A\x80", false, "A\u20AC"},
        {"UTF-8 cut in its last character", "\u00C9NERGIE \xC5", false, "\u00C9NERGIE "},
        {"UTF-8 cut after two bytes of three", "\u00C9T\xE2\x82", false, "\u00C9T"},
        {"a lone lead byte at the end", "CAF\xC9", false, "CAF\u00C9"},
        {"UTF-8 and a stray byte inside", "\u00C9 \xC9X", false, "\u00C3\u2030 \u00C9X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvora::IsUtf8(c.text), c.utf8) << c.what;
        EXPECT_EQ(kvora::AsUtf8(c.text), c.result) << c.what;
    }
}

// A byte above 127 is found at every place of texts of every length, as
// the check reads them a word at a time.
TEST(VendorTextUtf8, AsciiIsToldAtEveryLengthAndPlace)
{
    for (std::size_t length = 0; length <= 24; ++length) {
        std::string text(length, 'a');
        for (std::size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>(' ' + (i * 7) % 95);
        EXPECT_TRUE(kvora::IsAscii(text)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (const char high : {'\x80', '\xff'}) {
                std::string changed = text;
                changed[at] = high;
                EXPECT_FALSE(kvora::IsAscii(changed)) << length << " at " << at;
            }
        }
    }
}

TEST(VendorTextUtf8, APrefixKeepsWholeCharacters)
{
    const std::string text = "\u00C9T\u20AC"; // 2 + 1 + 3 bytes
    const std::size_t expected[] = {0, 0, 2, 3, 3, 3, 6, 6};
    for (std::size_t bytes = 0; bytes < 8; ++bytes)
        EXPECT_EQ(kvora::Utf8PrefixLength(text, bytes), expected[bytes]) << bytes;
}

// Characters as LENGTH counts them (a byte that is no UTF-8 counts as one),
// and the bytes of the first of them.
TEST(VendorTextUtf8, CharactersAreCountedAsLengthCountsThem)
{
    const std::string text = "\u00C9T\u20AC\xff" "a\U0001F600"; // 2 + 1 + 3 + 1 + 1 + 4 bytes
    EXPECT_EQ(kvora::Utf8CharacterCount(text), 6u);
    EXPECT_EQ(kvora::Utf8CharacterCount(""), 0u);
    const std::size_t expected[] = {0, 2, 3, 6, 7, 8, 12, 12};
    for (std::size_t characters = 0; characters < std::size(expected); ++characters)
        EXPECT_EQ(kvora::Utf8CharactersLength(text, characters), expected[characters]) << characters;
    EXPECT_EQ(kvora::Utf8CharacterCount(text), kvora::DecodeUtf8(text).size());
}

// The five bytes Windows-1252 leaves undefined are found in a text read as
// the code page; in UTF-8 (where they are continuation bytes) none is.
TEST(VendorTextUtf8, TheBytesWindows1252LeavesUndefinedAreFound)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string text = std::string("AB") + static_cast<char>(b) + "C";
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        EXPECT_EQ(kvora::FirstCp1252Undefined(text), undefined ? 2u : std::string::npos) << std::hex << b;
    }
    EXPECT_EQ(kvora::FirstCp1252Undefined("plain"), std::string::npos);
    EXPECT_EQ(kvora::FirstCp1252Undefined("\u00C1 \u0410"), std::string::npos); // c3 81, d0 90: UTF-8
    EXPECT_EQ(kvora::FirstCp1252Undefined("caf\xe9 \x8d\x81"), 5u);
}

} // namespace
