// Blank-padded fields: assignment, measuring, comparison, pieces, search.
#include "xforc_field.h"

#include <gtest/gtest.h>

#include <string>

using xforc::Char;
using xforc::Field;

TEST(XforcField, AssignmentPadsAndCuts)
{
    Char<5> f;
    EXPECT_EQ(f.View(), "     ");
    f = "AB";
    EXPECT_EQ(f.View(), "AB   ");
    f = "ABCDEFG";
    EXPECT_EQ(f.View(), "ABCDE");
    EXPECT_EQ(f.Data()[5], '\0'); // the hidden terminator survives

    char buf[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    Field view(buf + 2, 4);
    view = "q";
    EXPECT_EQ(std::string(buf, 8), "xxq   xx"); // nothing outside the view is touched

    Char<3> small;
    small = f.F(); // field to field, cut at the target's width
    EXPECT_EQ(small.View(), "ABC");
}

TEST(XforcField, OverlappingAssignmentMovesText)
{
    Char<6> f("ABCDEF");
    f.Sub(1, 4) = f.Sub(3, 4); // text(1:4) = text(3:6)
    EXPECT_EQ(f.View(), "CDEFEF");
}

// Fields narrow and wide (a text of the full width is copied whole): texts
// shorter, as long and longer, and one that starts inside the field itself.
template <std::size_t N>
void AssignEveryLength()
{
    for (const std::size_t length : {std::size_t(0), N - 1, N, N + 3}) {
        std::string text(length, ' ');
        for (std::size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>('A' + i % 26);
        Char<N> f(std::string(N, '?'));
        f = text;
        std::string expected = text.substr(0, N);
        expected.resize(N, ' ');
        EXPECT_EQ(f.View(), expected) << N << " " << length;
        EXPECT_EQ(f.Data()[N], '\0') << N << " " << length;
    }
    Char<N> f(std::string(N, 'x'));
    f.Data()[0] = 'a';
    f = std::string_view(f.Data() + 1, N); // the hidden NUL last
    EXPECT_EQ(f.View(), std::string(N - 1, 'x') + '\0') << N;
}

TEST(XforcField, AssignmentOfEveryWidthCopiesTheText)
{
    AssignEveryLength<1>();
    AssignEveryLength<8>();
    AssignEveryLength<32>();
    AssignEveryLength<33>();
    AssignEveryLength<300>();
}

TEST(XforcField, ComparisonIgnoresTrailingBlanks)
{
    Char<8> a("AB");
    EXPECT_TRUE(a == "AB");
    EXPECT_TRUE(a == "AB      ");
    EXPECT_FALSE(a == "AB  C");
    EXPECT_FALSE(a == " AB");
    Char<1> blank(" ");
    EXPECT_TRUE(Char<20>() == blank); // a blank line equals " "
    EXPECT_LT(xforc::Compare("AB", "AB!"), 0);  // blank (32) sorts before '!' (33)
    EXPECT_GT(xforc::Compare("ABC", "AB"), 0);
    EXPECT_EQ(xforc::Compare("", "   "), 0);
}

TEST(XforcField, LengthsCountBlanksAndNuls)
{
    struct Row
    {
        std::string text;
        std::size_t lenTrim, textLength;
    } rows[] = {
        {"      ", 0, 0},
        {std::string(4, '\0'), 4, 0},
        {std::string("AB\0  ", 5), 3, 2},
        {"  AB", 4, 4},
        {"A B ", 3, 3},
        // Tails longer than a word, mixed blanks and NULs, bytes near ' '.
        {"X" + std::string(23, ' '), 1, 1},
        {std::string(17, 'Y') + std::string(16, ' '), 17, 17},
        {"ZZ" + std::string(7, ' ') + std::string(1, '\0') + std::string(9, ' '), 10, 2},
        {std::string("\xa0") + std::string(15, ' '), 1, 1},
        {std::string(8, '!') + std::string(8, ' '), 8, 8},
        {std::string(9, ' ') + "\x01" + std::string(8, '\0'), 18, 10},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(xforc::LenTrim(r.text), r.lenTrim) << '[' << r.text << ']';
        EXPECT_EQ(xforc::TextLength(r.text), r.textLength) << '[' << r.text << ']';
    }
}

// The last byte that stays found wherever it falls in the words the
// lengths read at once.
TEST(XforcField, LengthsEndAtTheLastByteThatStaysWhereverItFalls)
{
    for (std::size_t size = 1; size <= 26; ++size) {
        for (std::size_t last = 0; last < size; ++last) {
            for (const char stays : {'A', '\x01', '\xa0', '\xff'}) {
                std::string text(size, ' ');
                for (std::size_t i = 0; i < last; ++i)
                    text[i] = i % 3 ? ' ' : 'x';
                text[last] = stays;
                if (last + 1 < size)
                    text[size - 1] = '\0'; // a NUL in the tail ends the text only
                EXPECT_EQ(xforc::LenTrim(text), last + 1 < size ? size : last + 1) << size << " " << last;
                EXPECT_EQ(xforc::TextLength(text), last + 1) << size << " " << last;
            }
        }
    }
}

TEST(XforcField, PiecesAreClippedToTheField)
{
    Char<10> f("0123456789");
    EXPECT_EQ(f.Sub(3, 4).View(), "2345");
    EXPECT_EQ(f.Range(8, 12).View(), "789"); // beyond the end: clipped
    EXPECT_EQ(f.Sub(11, 3).Width(), 0u);
    EXPECT_EQ(f.Range(5, 4).Width(), 0u);
    EXPECT_EQ(f.At(1), '0');
    f.Sub(9, 5) = "XYZ";
    EXPECT_EQ(f.View(), "01234567XY");
}

TEST(XforcField, TerminatedAndTrimmedTexts)
{
    Char<10> f("ABC");
    f.At(4) = '\0';
    EXPECT_EQ(f.Terminated(), "ABC");
    EXPECT_EQ(f.F().Terminated(), "ABC");
    Char<10> g("path.dat");
    EXPECT_EQ(g.Trimmed(), "path.dat");
    Char<4> full("WXYZ");
    EXPECT_EQ(full.F().Terminated(), "WXYZ");
}

TEST(XforcField, IndexFindsFirstOrLast)
{
    EXPECT_EQ(xforc::Index("FNL FSL", "FSL"), 5u);
    EXPECT_EQ(xforc::Index("FNL FSL", "FEL"), 0u);
    EXPECT_EQ(xforc::Index("ABAB", "AB", true), 3u);
    EXPECT_EQ(xforc::Index("ABC", ""), 1u);
    EXPECT_EQ(xforc::Index("ABC", "", true), 4u);
    EXPECT_EQ(xforc::Index("AB", "ABC"), 0u);
}

TEST(XforcField, ConcatKeepsFullWidths)
{
    Char<4> owner("LDR");
    Char<12> dataset("COUNTIES");
    Char<30> table;
    table = xforc::Concat({owner.View().substr(0, owner.LenTrim()), ".", dataset.Trimmed(), "_SCI"});
    EXPECT_EQ(table.Trimmed(), "LDR.COUNTIES_SCI");
    EXPECT_EQ(xforc::Concat({owner, "|"}), "LDR |");
}
