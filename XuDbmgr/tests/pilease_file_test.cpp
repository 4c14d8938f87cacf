// Lines of the PI state-lease file: their kinds, the quoted fields of a
// lease line and their conversions, vertex lines and the numbering of
// repeated lease numbers.
#include "pilease_file.h"

#include <gtest/gtest.h>

namespace {

using namespace xudbmgr::pilease;

// A lease line of twelve quoted fields; `fields` replaces fields 1 to n.
std::string LeaseLine(std::vector<std::string> fields)
{
    fields.resize(12);
    std::string line;
    for (const std::string& f : fields)
        line += (line.empty() ? "'" : ",'") + f + "'";
    return line;
}

TEST(PiLine, KindsOfLines)
{
    const struct
    {
        const char* line;
        LineKind kind;
    } cases[] = {
        {"", LineKind::Skipped},          {"    ", LineKind::Skipped},
        {"'", LineKind::Skipped},         {"'   ", LineKind::Skipped},
        {"'1','2'", LineKind::Lease},     {"2105000.5,3512000.0", LineKind::Vertex},
        {" 2105000.5,1", LineKind::Vertex},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Classify(c.line), c.kind) << "'" << c.line << "'";
}

TEST(PiLine, FieldsLieBetweenTheirQuotes)
{
    EXPECT_EQ(Fields("'a','1,250','','x y','last'"), (std::vector<std::string>{"a", "1,250", "", "x y"}));
    // A field holding an apostrophe and a comma ends there, and the next
    // one starts past what would have been its opening quote.
    EXPECT_EQ(Fields("'O',BRIEN','b','c'"), (std::vector<std::string>{"O", "RIEN", "b"}));
    // Only 20 separators are kept.
    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "'f" + std::to_string(i) + "',";
    EXPECT_EQ(Fields(many).size(), 20u);
}

TEST(PiLease, ConvertsTheFieldsOfALeaseLine)
{
    const LeaseValues v = ParseLease(LeaseLine({"  12345 extra text beyond", "1,250", " BAYOU STATE OIL CO",
                                                "640.0000", "1,234.5000", "125,000.0000", "07/04/1998", "producing",
                                                "1/6", "TERREBONNE", "active"}));
    EXPECT_EQ(v.number, "12345 extr");
    EXPECT_EQ(v.mrov, 1250);
    EXPECT_EQ(v.lessee, "BAYOU STATE OIL CO");
    EXPECT_DOUBLE_EQ(v.inita, 640.0);
    EXPECT_DOUBLE_EQ(v.acres, 1234.5);
    EXPECT_DOUBLE_EQ(v.bonus, 125000.0);
    EXPECT_DOUBLE_EQ(v.bonusPerAcre, 125000.0 / 640.0);
    EXPECT_EQ(v.effective, "19980704");
    EXPECT_EQ(v.status, "ACTIVE PRODUCING");
    EXPECT_NEAR(v.royalty, 16.6666667, 1e-6);
}

TEST(PiLease, EmptyAndZeroFieldsGiveNoValue)
{
    const LeaseValues v = ParseLease(LeaseLine({"678", "", "", "0", "", "0", "", "shut-in", "", "", ""}));
    EXPECT_EQ(v.mrov, 0);
    EXPECT_EQ(v.lessee, "");
    EXPECT_EQ(v.inita, 0);
    EXPECT_EQ(v.acres, 0);
    EXPECT_EQ(v.bonusPerAcre, 0);
    EXPECT_EQ(v.effective, "");
    // Without field 11 the status keeps its blank.
    EXPECT_EQ(v.status, " SHUT-IN");
    // A line of fewer fields leaves the others empty.
    const LeaseValues s = ParseLease("'55555','10','SHORT','40.0000'");
    EXPECT_EQ(s.number, "55555");
    EXPECT_EQ(s.mrov, 10);
    EXPECT_EQ(s.lessee, "SHORT");
    EXPECT_EQ(s.inita, 0);
}

// fixdate's repairs: a day past the end of its month is the month's last,
// day 0 is 1 (both said); a month outside 1 to 12 is no date.
TEST(PiLease, EffectiveDates)
{
    const struct
    {
        const char* field;
        const char* date;
        bool unread;   // text that is no date (none: stored as no date, and said)
        bool repaired; // stored mended, and said
    } cases[] = {
        {"07/04/1998", "19980704", false, false}, {"02/30/1999", "19990228", false, true},
        {"02/29/2000", "20000229", false, false}, {"02/29/1999", "19990228", false, true},
        {"04/31/2001", "20010430", false, true},  {"04/30/2001", "20010430", false, false},
        {"00/15/2001", "", true, false},          {"01/00/2001", "20010101", false, true},
        {"01/15/05", "20050115", false, false},   {"01/15/20", "20200115", false, false},
        {"01/15/21", "19210115", false, false},   {"13/01/1999", "", true, false},
        {"01/32/1999", "", true, false},          {"", "", false, false},
        {"xx/yy/zzzz", "", true, false},          {"00/00/0000", "", false, false},
        {"00/00/00", "", false, false},
    };
    for (const auto& c : cases) {
        bool unread = !c.unread, repaired = !c.repaired;
        EXPECT_EQ(EffectiveDate(c.field, &unread, &repaired), c.date) << c.field;
        EXPECT_EQ(unread, c.unread) << c.field;
        EXPECT_EQ(repaired, c.repaired) << c.field;
    }
}

TEST(PiLease, Royalties)
{
    const struct
    {
        const char* field;
        double royalty;
        bool unread; // text that is neither n% nor n/m
    } cases[] = {
        {"1/6", 100.0 / 6, false}, {"3/16", 18.75, false}, {"12.5%", 12.5, false}, {"20%", 20, false},
        {"1/5  ", 20, false},      {"", 0, false},         {"0.125", 0, true},     {"1/8 plus", 0, true},
        {"1/0", 0, true},          {"1234567", 0, true},   {"x%", 0, true},        {"12.5% or so", 0, true},
        {"16.6667%", 16.6667, false}, // longer than six characters: read whole
    };
    for (const auto& c : cases) {
        bool unread = !c.unread;
        EXPECT_NEAR(Royalty(c.field, &unread), c.royalty, 1e-9) << c.field;
        EXPECT_EQ(unread, c.unread) << c.field;
    }
}

// Fields of text that holds no value of their kind: each is stored as none
// (0 writes null) and named, in the order the fields are read; numbers are
// read whole, not from their first ten (five) characters.
TEST(PiLease, FieldsThatHoldNoValueAreNamed)
{
    const struct
    {
        std::size_t field; // from 1
        const char* text;
        double value; // of the field's number (0: none)
        const char* unread;
    } cases[] = {
        {5, "1,2X4.0000", 0, "acres (1,2X4.0000 is no number)"},
        {4, "six hundred", 0, "INITA (six hundred is no number)"},
        {6, "125,000.00 USD", 0, "bonus (125,000.00 USD is no number)"},
        {2, "1,25O", 0, "LMROV (1,25O is no number)"},
        {7, "13/30/1999", 0, "effective date (13/30/1999 is no date)"},
        {7, "7/4/1998", 0, "effective date (7/4/1998 is no date)"},
        {9, "1/8 plus", 0, "royalty (1/8 plus is neither n% nor n/m)"},
        {5, "12,345,678.1234", 12345678.1234, ""}, // fifteen characters, read whole
        {2, "1,234,567", 1234567, ""},
        {5, "   ", 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields = {"901", "", "LAFOURCHE ENERGY", "", "", "", "", "", "", "", "EXPIRED"};
        fields[c.field - 1] = c.text;
        const LeaseValues v = ParseLease(LeaseLine(fields));
        const double value = c.field == 5 ? v.acres : c.field == 4 ? v.inita : c.field == 6 ? v.bonus
                             : c.field == 2 ? v.mrov : c.field == 9 ? v.royalty : 0;
        EXPECT_NEAR(value, c.value, 1e-6) << c.text;
        EXPECT_EQ(v.unread, c.unread[0] ? std::vector<std::string>{c.unread} : std::vector<std::string>{}) << c.text;
    }
    // A date fixdate mends: stored mended, and named so.
    const LeaseValues mended = ParseLease(LeaseLine({"901", "", "", "", "", "", "02/30/1999"}));
    EXPECT_EQ(mended.effective, "19990228");
    EXPECT_TRUE(mended.unread.empty());
    EXPECT_EQ(mended.repaired, std::vector<std::string>{"effective date (02/30/1999 is no date) stored as 19990228"});
    // Two of them: both, in the order of their reading (7, 5, 4, 6, 2, 9).
    const LeaseValues two = ParseLease(LeaseLine({"901", "x", "", "", "1X", "", "13/45/2001"}));
    EXPECT_EQ(two.unread, (std::vector<std::string>{"effective date (13/45/2001 is no date)", "acres (1X is no number)",
                                                    "LMROV (x is no number)"}));
}

TEST(PiVertex, XAndYAreReadWhole)
{
    double x = 0, y = 0;
    // (their first ten characters alone would be other numbers)
    ASSERT_TRUE(ParseVertex("2105000.5,3512000.255", x, y));
    EXPECT_DOUBLE_EQ(x, 2105000.5);
    EXPECT_DOUBLE_EQ(y, 3512000.255);
    ASSERT_TRUE(ParseVertex("21050001234,351200.5", x, y));
    EXPECT_DOUBLE_EQ(x, 2105000.1234); // four implied decimals, as the layout's numbers
    EXPECT_DOUBLE_EQ(y, 351200.5);
    ASSERT_TRUE(ParseVertex("2218000.0,142000.2   ", x, y));
    EXPECT_DOUBLE_EQ(y, 142000.2);
    for (const char* bad : {"2105000.5;3512000.0", "2105000.5,", ",3512000.0", "abc,def"})
        EXPECT_FALSE(ParseVertex(bad, x, y)) << bad;
}

TEST(PiNumbers, RepeatsTakeTheLettersAToP)
{
    LeaseNumbers n;
    std::string u;
    const struct
    {
        const char* number;
        const char* unique;
    } cases[] = {
        {"100", "100"}, {"100", "100A"}, {"100", "100B"},
        // An earlier number that begins with the same text counts too.
        {"10", "10C"},  {"abc", "ABC"},  {"123456789X", "123456789X"}, {"123456789X", "123456789X"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(n.Next(c.number, u));
        EXPECT_EQ(u, c.unique) << c.number;
    }
    LeaseNumbers m;
    for (int i = 0; i <= 16; ++i)
        ASSERT_TRUE(m.Next("77", u));
    EXPECT_EQ(u, "77P");
    EXPECT_FALSE(m.Next("77", u));
}

} // namespace
