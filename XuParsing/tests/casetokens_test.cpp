// The casing tokenizer: texts of scout casing descriptions cut into tokens
// with their kinds, the OLD part marked, and the values of number tokens.
#include "xuparsing_env.h"

namespace xptest {
namespace {

using namespace xuparsing;
using Tokens = std::vector<std::string>;

std::vector<std::string> Tokenize(const char* text)
{
    get_case_tokens(text);
    std::vector<std::string> tokens = CaseTokenTexts();
    free_case_tokens();
    return tokens;
}

TEST(CaseTokens, NumbersWithFractionsSeparatorsAndRanges)
{
    const TokenCase cases[] = {
        {"13-3/8\"", {"13 3/8\"/number/fraction"}},
        {"13 3/8", {"13 3/8/number/fraction"}},
        {"20 - 1/2", {"20 1/2/number/fraction"}},
        {"95/8 133/8", {"9 5/8/number/fraction", "13 3/8/number/fraction"}},
        {"7-9/16", {"7 9/16/number/fraction"}},
        {"79/16", {"79/number", "//text", "16/number"}},
        {"5/8", {"5/number", "//text", "8/number"}},
        {"9500-12000'", {"9500-12000'/number/range"}},
        {"9500 - 12000", {"9500 - 12000/number/range"}},
        {"10-20", {"10-20/number/range"}},
        {"12,500", {"12,500/number/commas"}},
        {"12,50", {"12/number", ",/text/divider", "50/number"}},
        {"12,5000", {"12/number", ",/text/divider", "5000/number"}},
        {"12,500.5", {"12,500.5/number/decimal/commas"}},
        {"9.5 150'.", {"9.5/number/decimal", "150'/number"}},
        // a fraction whose whole number is 100 or more is none
        {"100 1/2", {"100/number", "1/number", "//text", "2/number"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(Tokenize(c.text), c.tokens) << c.text;
}

TEST(CaseTokens, WordsDividersQuotesCommentsAndParentheses)
{
    const TokenCase cases[] = {
        {"CSG:", {"CSG:/text"}},
        {"CSG,", {"CSG/text", ",/text/divider"}},
        {"CSG; LNR", {"CSG/text", ";/text/divider", "LNR/text"}},
        {"(EXP LNR) @9000", {"(EXP LNR)/text", "@/text", "9000/number"}},
        {"(EXP LNR", {"(EXP LNR/text"}},
        {"TIE-IN - X", {"TIE-IN/text", "-/text", "X/text"}},
        {"W/300 SX", {"W//text", "300/number", "SX/text"}},
        {"\"SET IN SALT\" <CMT 2> 7", {"SET IN SALT/text/quoted", "CMT 2/text/comment", "7/number"}},
        {"<NO END", {"NO END/text/comment"}},
        // an empty pair of quotes ends the reading of its part
        {"7 \"\" @ 9000", {"7/number"}},
        {"7 <> @ 9000", {"7/number"}},
        {"", {}},
        {"    ", {}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(Tokenize(c.text), c.tokens) << c.text;
}

TEST(CaseTokens, TheOldPartIsMarked)
{
    const Tokens old7 = {"7/number/old", "@/text/old", "100/number/old"};
    const Tokens new5 = {"5/number", "@/text", "50/number"};
    const auto join = [](Tokens a, const Tokens& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const TokenCase cases[] = {
        {"OLD CSG (9-5/8 @ 4000') 7 @ 9000'",
         {"9 5/8/number/fraction/old", "@/text/old", "4000'/number/old", "7/number", "@/text", "9000'/number"}},
        {"OLD CSG(7 @ 100) 5 @ 50", join(old7, new5)},
        {"OLD CSG (7 @ 100", old7},
        {"OLD CSG: 7 @ 100", old7},
        {"OLD,CSG: 7 @ 100", old7},
        {"OLD CSG, 7 @ 100", old7},
        {"OLD CASING: 7 @ 100", old7},
        {"OLD CASING 7 @ 100", old7},
        {"OLD CSG 7 @ 100", old7},
        {"OLDCSG: 7 @ 100", old7},
        {"OLD: 7 @ 100", old7},
        {"5 @ 50 (OLD) 7 @ 100", join(new5, old7)},
        {"5 @ 50 (OLD CSG) 7 @ 100", join(new5, old7)},
        {"5 @ 50 (OLD CSG.) 7 @ 100", join(new5, old7)},
        {"5 @ 50 OLD(7 @ 100) 5 @ 50", join(join(new5, old7), new5)},
        {"5 @ 50 (OLD 7 @ 100) 5 @ 50", join(join(new5, old7), new5)},
        {"5 @ 50 OLD (7 @ 100) 5 @ 50", join(join(new5, old7), new5)},
        {"5 @ 50 OLD 7 @ 100", join(new5, old7)},
        // lower case is no marker
        {"old 5 @ 50", {"old/text", "5/number", "@/text", "50/number"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(Tokenize(c.text), c.tokens) << c.text;
}

struct ValueCase
{
    const char* text;
    float value;
};

TEST(CaseTokens, ValueOfANumberToken)
{
    const ValueCase cases[] = {
        {"9 5/8", 9.625f},   {"9-5/8", 9.625f},   {"13 3/8\"", 13.375f}, {"7 9/16", 7.5625f},
        {"150'", 150},       {"9.5", 9.5f},       {"12,500", 12500},     {"12", 12},
        {"9 5.8", 9.625f},   {"9 508", 9.625f},   {"  20  ", 20},        {"0 20/64", 0.3125f},
        {"1200:1", 1200},
        // no value
        {"5/8", -1},         {"10-20", -1},       {"-5", -1},            {"9 5", -1},
        {"9 7/4", -1},       {"N/A", -1},         {"1 0/8", -1},
    };
    for (const ValueCase& c : cases)
        EXPECT_FLOAT_EQ(case_token_value(c.text), c.value) << c.text;
}

// 12.5/64 of an inch is the choke size it says, not "no value".
TEST(CaseTokens, AFractionInDecimalFormHasItsValue)
{
    EXPECT_FLOAT_EQ(case_token_value("12.5/64"), 12.5f / 64);
    EXPECT_FLOAT_EQ(case_token_value("70.5/64"), -1);
}

TEST(CaseTokens, AnEmptyTokenIsReportedOnTheConsole)
{
    testing::internal::CaptureStdout();
    Tokenize("\"\"");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("WARNING: get_case_token returning NULL"),
              std::string::npos);
}

} // namespace
} // namespace xptest
