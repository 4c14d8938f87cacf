// The fixed-length field routines: measuring, terminating, case,
// justification, blank squeezing, byte copies, API padding, and the
// trailing-blank cutter of NUL-terminated texts.
#include "XuCommon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A field holding `text` exactly (NULs included), one spare character
// after it that starts as '#', so a write past the field shows.
struct Field
{
    explicit Field(const std::string& text) : data(text + "#"), width(static_cast<int>(text.size())) {}
    char* p() { return data.data(); }
    std::string Text() const { return data.substr(0, static_cast<std::size_t>(width)); }
    char After() const { return data[static_cast<std::size_t>(width)]; }
    std::string data;
    int width;
};

std::string S(const char* text, std::size_t n)
{
    return std::string(text, n);
}

struct CountCase
{
    std::string field;
    int count;
};
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.count;
}

class CharCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(CharCount, MeasuresToTheLastCharacterThatIsNeitherBlankNorNul)
{
    Field f(GetParam().field);
    int count = -1;
    int status = -1;
    EXPECT_EQ(charcount(f.p(), &f.width, &count, &status), GetParam().count);
    EXPECT_EQ(count, GetParam().count);
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, CharCount,
                         ::testing::Values(CountCase{"     ", 0}, CountCase{S("\0\0\0\0", 4), 0},
                                           CountCase{S("AB\0  ", 5), 2}, CountCase{"ABCDE", 5},
                                           CountCase{" A B ", 4}, CountCase{"", 0}));

TEST(FixString, TerminatesAfterTheTextAndReturnsItsLength)
{
    Field f("ABC       ");
    EXPECT_EQ(fixstring(f.p(), &f.width), 3);
    EXPECT_EQ(f.Text(), S("ABC\0      ", 10));

    Field blank("    ");
    EXPECT_EQ(fixstring(blank.p(), &blank.width), 0);
    EXPECT_EQ(blank.Text(), S("\0   ", 4));

    // A full field gets its NUL on the character after it, by convention.
    Field full("ABCD");
    EXPECT_EQ(fixstring(full.p(), &full.width), 4);
    EXPECT_EQ(full.After(), '\0');
}

TEST(FixFString, BlanksAfterTheTextOnly)
{
    Field f(S("ABC\0\0\0", 6));
    fix_fstring(f.p(), &f.width);
    EXPECT_EQ(f.Text(), "ABC   ");

    Field inner(S("A\0B\0\0", 5));
    fix_fstring(inner.p(), &inner.width);
    EXPECT_EQ(inner.Text(), S("A\0B  ", 5));
    EXPECT_EQ(inner.After(), '#');
}

struct CaseCase
{
    std::string in;
    int mode;
    std::string out;
};
void PrintTo(const CaseCase& c, std::ostream* os)
{
    *os << "mode " << c.mode;
}

class CaseC : public ::testing::TestWithParam<CaseCase>
{
};

// Mode 1 upper-cases every letter (see UpperLetters below); the other
// modes lower-case A to Z alone.
TEST_P(CaseC, ChangesLetters)
{
    Field f(GetParam().in);
    EXPECT_EQ(case_c(f.p(), &f.width, GetParam().mode), f.width);
    EXPECT_EQ(f.Text(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Modes, CaseC,
                         ::testing::Values(CaseCase{"ab1-c", 1, "AB1-C"}, CaseCase{"AB1-c", 0, "ab1-c"},
                                           CaseCase{"AB1-c", 2, "ab1-c"}, CaseCase{"z\xe9Z", 1, "Z\xc9Z"},
                                           CaseCase{"\xc9Z", 0, "\xc9z"}, CaseCase{"aZ{@`[", 1, "AZ{@`["}));

// Every letter of a UTF-8 text, or of a Windows-1252 one, in upper case as
// Unicode has it (the expected texts as Python's str.upper gives them),
// the text keeping its length: a letter whose upper case takes other bytes
// stays as it is.
TEST(UpperLetters, EveryLetterOfUtf8AndWindows1252Text)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"caf\u00e9 p\u00e9trole \u00e9nergie", "CAF\u00c9 P\u00c9TROLE \u00c9NERGIE"},
        {"M\u00fcller \u00d1and\u00fa Oil", "M\u00dcLLER \u00d1AND\u00da OIL"},
        {"\u00ff \u0161\u0153\u017e \u03b1\u03b2\u03b3 \u043c\u043e\u0441\u043a\u0432\u0430 \u01c6",
         "\u0178 \u0160\u0152\u017d \u0391\u0392\u0393 \u041c\u041e\u0421\u041a\u0412\u0410 \u01c4"},
        // no upper case of the same length: sharp s, dotless i, long s
        {"stra\u00dfe \u0131\u017f", "STRA\u00dfE \u0131\u017f"},
        // the field's end cuts its last character: kept as it is
        {"caf\xc3", "CAF\xc3"},
        // Windows-1252: café pétrole, ÿ š œ ž; ß, µ (its upper case is not
        // in the code page) and ÷ stay
        {"caf\xe9 p\xe9trole", "CAF\xc9 P\xc9TROLE"},
        {"\xff\x9a\x9c\x9e \xdf\xb5\xf7", "\x9f\x8a\x8c\x8e \xdf\xb5\xf7"},
        // not UTF-8 (é in both encodings): read as Windows-1252
        {"\xe9\xc3\xa9y", "\xc9\xc3\xa9Y"},
        {"ab1-c [z] \x7f", "AB1-C [Z] \x7f"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        xucommon::UpperLetters(text.data(), text.size());
        EXPECT_EQ(text, c.out) << c.in;
        EXPECT_EQ(xucommon::UpperText(c.in), c.out) << c.in;
        // a-z left to the caller
        std::string beyond = c.in;
        xucommon::UpperLettersBeyondAscii(beyond.data(), beyond.size());
        for (std::size_t i = 0; i < beyond.size(); ++i) {
            if (c.in[i] >= 'a' && c.in[i] <= 'z') {
                EXPECT_EQ(beyond[i], c.in[i]) << c.in;
            }
        }
    }
}

struct JustifyCase
{
    std::string in;
    std::string left;
    std::string right;
};
void PrintTo(const JustifyCase& c, std::ostream* os)
{
    *os << c.in.size() << " characters";
}

class Justify : public ::testing::TestWithParam<JustifyCase>
{
};

TEST_P(Justify, MovesTheTextWithinTheField)
{
    Field l(GetParam().in);
    ljuststr(l.p(), &l.width);
    EXPECT_EQ(l.Text(), GetParam().left);
    Field r(GetParam().in);
    rjuststr(r.p(), &r.width);
    EXPECT_EQ(r.Text(), GetParam().right);
    EXPECT_EQ(l.After(), '#');
    EXPECT_EQ(r.After(), '#');
}

INSTANTIATE_TEST_SUITE_P(Fields, Justify,
                         ::testing::Values(JustifyCase{"  AB ", "AB   ", "   AB"}, JustifyCase{"AB   ", "AB   ", "   AB"},
                                           JustifyCase{"     ", "     ", "     "},
                                           JustifyCase{"ABCDE", "ABCDE", "ABCDE"},
                                           JustifyCase{S("AB\0  ", 5), S("AB\0  ", 5), "  AB "}));

TEST(Justify, FieldsWiderThanTheOldWorkAreaMoveWhole)
{
    const std::string text(280, 'x');
    Field l("  " + text + "  ");
    ljuststr(l.p(), &l.width);
    EXPECT_EQ(l.Text(), text + "    ");
    Field r("  " + text + "  ");
    rjuststr(r.p(), &r.width);
    EXPECT_EQ(r.Text(), "    " + text);
}

TEST(RmStrBlank, SqueezesOutEveryBlank)
{
    Field f(" A B  C         ");
    int status = -1;
    rm_strblank(f.p(), &f.width, &status);
    EXPECT_EQ(f.Text(), "ABC             ");
    EXPECT_EQ(status, 0);

    // At most 40 characters are kept.
    std::string wide;
    for (int i = 0; i < 45; ++i)
        wide += "a ";
    Field w(wide);
    rm_strblank(w.p(), &w.width, &status);
    EXPECT_EQ(w.Text(), std::string(40, 'a') + std::string(50, ' '));
}

TEST(ChToBy, CopiesAtMostTheFieldWidth)
{
    const char field[] = "ABCDEFGH";
    unsigned char bytes[12];
    std::fill(bytes, bytes + 12, 0xEE);
    const int width = 4;
    short count = 10;
    short status = -1;
    chtoby(bytes, field, &width, &count, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "ABCD");
    EXPECT_EQ(bytes[4], 0xEE);

    count = 2;
    std::fill(bytes, bytes + 12, 0xEE);
    chtoby(bytes, field, &width, &count, &status);
    EXPECT_EQ(bytes[1], 'B');
    EXPECT_EQ(bytes[2], 0xEE);
}

TEST(PadApi, FillsWithZerosUpToTwelveCharacters)
{
    Field short_("42                ");
    padapi(short_.p());
    EXPECT_EQ(short_.Text(), "420000000000      ");
    Field blank("                  ");
    padapi(blank.p());
    EXPECT_EQ(blank.Text(), "000000000000      ");
    Field full("1770700123456     ");
    padapi(full.p());
    EXPECT_EQ(full.Text(), "1770700123456     ");
    EXPECT_EQ(full.After(), '#');
}

TEST(RmEndBlank, CutsTrailingBlanksKeepingOneOfAnAllBlankText)
{
    char a[] = "ABC   ";
    char b[] = "    ";
    char c[] = "";
    char d[] = " A B ";
    EXPECT_EQ(rm_endblank(a), 0);
    rm_endblank(b);
    rm_endblank(c);
    rm_endblank(d);
    EXPECT_STREQ(a, "ABC");
    EXPECT_STREQ(b, " ");
    EXPECT_STREQ(c, "");
    EXPECT_STREQ(d, " A B");
}

} // namespace
