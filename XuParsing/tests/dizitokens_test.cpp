// The completion tokenizer: completion descriptions cut into tokens with
// their kinds, and the perforation keyword repeated before every further
// interval of a list.
#include "xuparsing_env.h"

namespace xptest {
namespace {

using namespace xuparsing;
using Tokens = std::vector<std::string>;

Tokens TokenizeDizi(const char* text)
{
    get_dizi_tokens(text);
    Tokens tokens = DiziTokenTexts();
    free_dizi_tokens();
    return tokens;
}

TEST(DiziTokens, DatesFractionsRatiosAndRanges)
{
    const TokenCase cases[] = {
        {"5/12/87", {"05/12/1987/number/date"}},
        {"5/12/1987", {"05/12/1987/number/date"}},
        {"5-12-87 P&A", {"05/12/1987/number/date", "P&A/text"}},
        // a form of date whose values are none stays one number as written
        {"13/45/87", {"13/45/87/number"}},
        {"5/12/1899", {"5/12/1899/number"}},
        {"5/12/987", {"5/number", "//text", "12/number", "//text", "987/number"}},
        {"20/64", {"0 20/64/number/fraction"}},
        {"20/64\"", {"0 20/64\"/number/fraction"}},
        {"1 1/2", {"1 1/2/number/fraction"}},
        {"1-1/2", {"1 1/2/number/fraction"}},
        {"121/2", {"12 1/2/number/fraction"}},
        {"12.5/64", {"12.5/64/number/fraction/decimal"}},
        {"9/8", {"9/number", "//text", "8/number"}},
        {"8500-8510", {"8500-8510/number/range"}},
        {"8500 - 8510", {"8500-8510/number/range"}},
        {"20/64-24/64", {"0 20/64-0 24/64/number/range/fraction"}},
        {"1200-1", {"1200:1/number/ratio"}},
        {"1200/1", {"1200:1/number/ratio"}},
        {"1200:1", {"1200:1/number/ratio"}},
        {"5:2", {"5:2/number/ratio"}},
        {"1,200", {"1,200/number/commas"}},
        {"1,200.5", {"1,200.5/number/decimal/commas"}},
        {"8500,8600", {"8500/number", ",/text/divider", "8600/number"}},
        {"25#", {"25#/number"}},
        {"2%", {"2%/number/percent"}},
        {"500. BOPD", {"500/number", "BOPD/text"}},
        {"8500-SD", {"8500-SD/text"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(TokenizeDizi(c.text), c.tokens) << c.text;
}

// Two-digit years count in this century up to the current year.
TEST(DiziTokens, ATwoDigitYearOfThisCenturyIsNotReadAsNineteenHundred)
{
    EXPECT_EQ(TokenizeDizi("5/12/05"), Tokens{"05/12/2005/number/date"});
    EXPECT_EQ(TokenizeDizi("1/1/00"), Tokens{"01/01/2000/number/date"});
    EXPECT_EQ(TokenizeDizi("5/12/99"), Tokens{"05/12/1999/number/date"});
}

TEST(DiziTokens, WordsQuotesAndBrackets)
{
    const TokenCase cases[] = {
        {"'WATER INJ WELL'", {"WATER INJ WELL/text/quoted"}},
        {"'SAND 8500'' PF", {"SAND 8500'/text/quoted", "PF/text"}},
        {"'A \"B'C\" D' E", {"A \"B'C\" D/text/quoted", "E/text"}},
        {"\"BIG SAND\"", {"BIG SAND/text/quoted"}},
        {"(O/A) (DRY) [BIG SAND] {A-1} <CMT>",
         {"O/A/text", "DRY/text", "BIG SAND/text/sand", "A-1/text/name", "CMT/text/comment"}},
        {"(UNCLOSED", {"UNCLOSED/text"}},
        {"AB-1 B-12 SAND8500", {"AB-1/text", "B-12/text", "SAND/text", "8500/number"}},
        {"IP@500;GOR", {"IP/text", "@/text", "500/number", ";/text/divider", "GOR/text"}},
        // an empty pair ends the reading of the text
        {"PF \"\" 8500-8510", {"PF/text"}},
        {"PF () 8500-8510", {"PF/text"}},
        {"", {}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(TokenizeDizi(c.text), c.tokens) << c.text;
}

std::string Multiplied(const char* text)
{
    get_dizi_tokens(text);
    mult_perf_test();
    std::string joined;
    for (const DIZI_TOKEN& t : DiziTokens())
        joined += (joined.empty() ? "" : " ") + t.text;
    free_dizi_tokens();
    return joined;
}

TEST(DiziTokens, ThePerforationKeywordIsRepeatedBeforeEachInterval)
{
    const std::pair<const char*, const char*> cases[] = {
        {"PERFS 8500-8510, 8600-8620 8700-8710", "PERFS 8500-8510 , PERFS 8600-8620 PERFS 8700-8710"},
        {"PF 8500-10 8600-20", "PF 8500-10 PF 8600-20"},
        {"IP/PF 8500-10; 8600-20 GOR 500", "IP/PF 8500-10 ; IP/PF 8600-20 GOR 500"},
        {"PF 8500-10, 9000", "PF 8500-10 , 9000"},
        {"PERFS 8500-8510 PERFS 8600-8620", "PERFS 8500-8510 PERFS 8600-8620"},
        {"8500-8510 8600-8620 PF", "8500-8510 8600-8620 PF"},
        {"PERF 8500-10 8600-20 DIZI PERF 9000-10, 9100-20",
         "PERF 8500-10 PERF 8600-20 DIZI PERF 9000-10 , PERF 9100-20"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Multiplied(text), expected) << text;

    testing::internal::CaptureStdout();
    Multiplied("PFS 1-2, 3-4");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Divider separated multiple\nInserted PF token... Parent ,->New PFS->Token3-4"),
              std::string::npos)
        << out;
}

} // namespace
} // namespace xptest
