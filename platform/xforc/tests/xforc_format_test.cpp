// FORMAT parsing and the rules of this run time that gfortran has no
// counterpart for (the case table covers the rest): numbers taken from
// values in angle brackets, a line break in a literal, the guard against
// formats that loop without end, and the refusal of malformed texts.
#include "xforc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using xforc::Char;
using xforc::Format;
using xforc::IoStatus;

namespace {

// One internal write into a field of `width`; the record and the status.
template <class... T>
std::pair<std::string, IoStatus> Compose(std::size_t width, const Format& f, T&&... items)
{
    std::string buf(width, '~');
    const IoStatus s = xforc::Write(xforc::Field(buf.data(), buf.size()), f, std::forward<T>(items)...);
    return {buf, s};
}

} // namespace

TEST(XforcFormat, BracketedNumbersTakeValues)
{
    double v = 0;
    ASSERT_TRUE(xforc::Read("12.75", Format("(f<idum>.0)", {5}), v).IsOk());
    EXPECT_EQ(v, 12.75);
    int n = 0;
    ASSERT_TRUE(xforc::Read("4213", Format("(i<idum>)", {3}), n).IsOk());
    EXPECT_EQ(n, 421);

    Char<4> a("WEST"), b("EAST");
    auto [rec, s] = Compose(30, Format("(<ncount>(1x,i3,'.',1x,a4))", {2}), 1, a, 2, b);
    ASSERT_TRUE(s.IsOk());
    EXPECT_EQ(rec.substr(0, 20), "   1. WEST   2. EAST");
    // A repeat count of 0 from a value skips the group.
    auto [none, s0] = Compose(10, Format("('[',<n>(i3),']')", {0}));
    EXPECT_TRUE(s0.IsOk());
    EXPECT_EQ(none, "[]        ");
    // Widths and repeats from values in a format with several brackets.
    auto [two, s2] = Compose(12, Format("(<r>i<w>)", {3, 4}), 1, 2, 3);
    EXPECT_TRUE(s2.IsOk());
    EXPECT_EQ(two, "   1   2   3");
    // The same text with other values is another format.
    for (int width = 1; width <= 4; ++width) {
        ASSERT_TRUE(xforc::Read("4213", Format("(i<idum>)", {width}), n).IsOk());
        EXPECT_EQ(n, std::stoi(std::string("4213").substr(0, static_cast<std::size_t>(width))));
    }
}

TEST(XforcFormat, MalformedTextsAreRefused)
{
    const char* bad[] = {
        "(i5",          // no closing parenthesis
        "('abc,i5)",    // open literal
        "(f<w>.2)",     // a bracket without a value
        "(i<w.2)",      // a bracket without its end
        "(f0.2)",       // zero width
        "(i99999999)",  // a width beyond any record
        "i5",           // no opening parenthesis
        "(z8)",         // a descriptor this run time does not know
        "(2t5)",        // repeat before T
        "(e10.3e0)",    // zero exponent digits
    };
    for (const char* text : bad) {
        xforc::ParsedFormat pf;
        std::string message;
        EXPECT_FALSE(xforc::ParseFormat(text, {}, pf, &message)) << text;
        EXPECT_FALSE(message.empty()) << text;
        int n = 0;
        EXPECT_EQ(xforc::Read("12345", text, n).code, xforc::kIoFormatSyntax) << text;
        EXPECT_EQ(xforc::Read("12345", text, n).code, xforc::kIoFormatSyntax) << text; // not kept as parsed
    }
    std::string deep(200, '(');
    deep += "i5" + std::string(200, ')');
    xforc::ParsedFormat pf;
    EXPECT_FALSE(xforc::ParseFormat(deep, {}, pf));
}

TEST(XforcFormat, ParsedTreeKeepsRepeatsAndReversionPoint)
{
    xforc::ParsedFormat pf;
    ASSERT_TRUE(xforc::ParseFormat("(i2,2(i2,'.'),'|',(i3),e12.5e3)", {}, pf));
    ASSERT_EQ(pf.nodes.size(), 5u);
    EXPECT_EQ(pf.nodes[1].kind, xforc::EditKind::Group);
    EXPECT_EQ(pf.nodes[1].repeat, 2);
    EXPECT_EQ(pf.nodes[1].children.size(), 2u);
    EXPECT_EQ(pf.nodes[2].text, "|");
    EXPECT_EQ(pf.reversion, 3u); // the last top-level group
    EXPECT_EQ(pf.nodes[4].width, 12);
    EXPECT_EQ(pf.nodes[4].digits, 5);
    EXPECT_EQ(pf.nodes[4].exponent, 3);
    EXPECT_TRUE(pf.hasData);
    ASSERT_TRUE(xforc::ParseFormat("('it''s\\n',\"q\"\"\")", {}, pf));
    EXPECT_EQ(pf.nodes[0].text, "it's\n");
    EXPECT_EQ(pf.nodes[1].text, "q\"");
    EXPECT_FALSE(pf.hasData);
}

// A "\n" in a literal starts a new line inside the record: the loaders'
// listing headings tab within that line (gfortran, which has no such
// notation, would count the columns from the start of the record).
TEST(XforcFormat, LineBreakInLiteralStartsTheTabColumns)
{
    auto [rec, s] = Compose(40, "(t5,'API','\\n',t3,a,tl2,a)", "xy", "Q");
    ASSERT_TRUE(s.IsOk());
    EXPECT_EQ(rec.substr(0, 12), "    API\n  Qy");

    // The loader's well listing heading: each line tabs from its own start.
    const Format heading("(t5,'API Number',t20,'| Blk.','\\n',a,t13,'Surf. Lon.')");
    auto [text, s2] = Compose(80, heading, "177004020001");
    ASSERT_TRUE(s2.IsOk());
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1),
              "    API Number     | Blk.\n177004020001Surf. Lon.");
}

TEST(XforcFormat, NulItemEndsTheBuiltText)
{
    Char<40> line;
    ASSERT_TRUE(xforc::Write(line, "(1x,'Total wells processed : ',i4,a)", 12, xforc::kNul).IsOk());
    EXPECT_EQ(line.Terminated(), " Total wells processed :   12");
    EXPECT_EQ(line.At(30), '\0');
}

TEST(XforcFormat, ItemsMustFitTheirDescriptors)
{
    int n = 5;
    double d = 1.5;
    Char<3> t("abc");
    EXPECT_EQ(Compose(10, "(a)", n).second.code, xforc::kIoItemMismatch); // A takes texts only
    EXPECT_EQ(Compose(10, "(i5)", d).second.code, xforc::kIoItemMismatch);
    EXPECT_EQ(Compose(10, "(f5.1)", n).second.code, xforc::kIoItemMismatch);
    EXPECT_EQ(Compose(10, "(e9.2)", t).second.code, xforc::kIoItemMismatch);
    EXPECT_EQ(xforc::Read("12", "(a)", n).code, xforc::kIoItemMismatch);
    EXPECT_EQ(xforc::Read("12", "(f2.0)", n).code, xforc::kIoItemMismatch);
    // Items but nothing to edit them with.
    auto [rec, s] = Compose(10, "('abc')", n);
    EXPECT_EQ(s.code, xforc::kIoFormatSyntax);
    EXPECT_EQ(Compose(10, "(i2,('x'))", 1, 2).second.code, xforc::kIoFormatSyntax);
}

TEST(XforcFormat, EndlessFormatsStop)
{
    // Groups without data repeated beyond reason end with an error instead
    // of running for hours.
    EXPECT_EQ(Compose(10, "(i2,999999(999999(tl1)))", 1, 2).second.code, xforc::kIoFormatSyntax);
    EXPECT_EQ(Compose(10, "(999999(999999()))", 1).second.code, xforc::kIoFormatSyntax);
    int n = 0;
    EXPECT_EQ(xforc::Read("1", "(999999(999999(x)),i1)", n).code, xforc::kIoFormatSyntax);
    // Output beyond the record is refused.
    EXPECT_EQ(Compose(10, "(999999('ab'))").second.code, xforc::kIoRecordOverflow);
}

TEST(XforcFormat, ListDirectedIsTheStarFormat)
{
    EXPECT_TRUE(Format("*").IsListDirected());
    EXPECT_TRUE(Format(" * ").IsListDirected());
    EXPECT_FALSE(Format("(*)").IsListDirected());
    int a = 0, b = 0;
    ASSERT_TRUE(xforc::Read("  4 , 5", " * ", a, b).IsOk());
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);
}

TEST(XforcFormat, IntegerKindsHaveTheirRanges)
{
    short s = 1;
    EXPECT_EQ(xforc::Read("32768", "(i5)", s).code, xforc::kIoOverflow);
    EXPECT_EQ(s, 1);
    ASSERT_TRUE(xforc::Read("-32768", "(i6)", s).IsOk());
    EXPECT_EQ(s, -32768);
    long long big = 0;
    ASSERT_TRUE(xforc::Read("9223372036854775807", "(i19)", big).IsOk());
    EXPECT_EQ(big, 9223372036854775807LL);
    EXPECT_EQ(xforc::Read("9223372036854775808", "(i19)", big).code, xforc::kIoOverflow);
    auto [rec, st] = Compose(21, "(i21)", static_cast<long long>(-9223372036854775807LL - 1));
    EXPECT_EQ(rec, " -9223372036854775808");
}

TEST(XforcFormat, ArraysAndCharacterElements)
{
    int values[4] = {0, 0, 0, 0};
    ASSERT_TRUE(xforc::Read("  1  2  3  4", "(4i3)", std::span<int>(values)).IsOk());
    EXPECT_EQ(values[3], 4);
    auto [rec, s] = Compose(12, "(4i3)", std::span<const int>(values));
    EXPECT_EQ(rec, "  1  2  3  4");

    // The ORACLE error line writes a message character by character.
    Char<5> msg("ORA-1");
    auto [line, s2] = Compose(14, "(1x,5a1,a)", xforc::Chars(msg), "!");
    EXPECT_EQ(line, " ORA-1!       ");
    Char<3> in;
    ASSERT_TRUE(xforc::Read("xyz", "(3a1)", xforc::Chars(in)).IsOk());
    EXPECT_EQ(in.View(), "xyz");

    Char<2> names[3];
    ASSERT_TRUE(xforc::Read("ABCDEF", "(3a2)", std::span<Char<2>>(names)).IsOk());
    EXPECT_EQ(names[2].View(), "EF");
}
