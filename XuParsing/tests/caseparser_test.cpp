// The casing parser: casing descriptions as scout reports write them, and
// the casing records and error texts the parser makes of them.  Records are
// written (type, size at top, size at base, depth at top, depth at base,
// penetration, sacks, comments), NULL for 0 or empty.
#include "xuparsing_env.h"

namespace xptest {
namespace {

using namespace xuparsing;
using Texts = std::vector<std::string>;

Parsed Parse(const std::string& text, int refnum = 7)
{
    std::string buffer = text;
    Parsed p;
    p.result = parse_string_casing(refnum, buffer);
    p.rows = CasingTexts();
    p.errors = CasingErrors();
    free_casing_data();
    free_casing_errors();
    return p;
}

struct SoundCase
{
    const char* text;
    Texts rows;
};

TEST(CaseParser, SoundDescriptionsGiveTheirRows)
{
    const std::string surface = "(CASING, 20, NULL, 150, NULL, 300, NULL, NULL)";
    const SoundCase cases[] = {
        // the first string's W/ number is a penetration, later ones are sacks
        {"20 @ 150' W/ 300 SXS", {surface}},
        {"20 @ 150' W/ 300 SXS 13-3/8 @ 2500' W/ 1200 SX",
         {surface, "(CASING, 13.375, NULL, 2500, NULL, NULL, 1200, NULL)"}},
        {"20 @ 150' W/ 300 SXS 13-3/8 CSG @ 2500' W/ 1200 SX, 7 LNR @ 9000-12000'",
         {surface, "(CASING, 13.375, NULL, 2500, NULL, NULL, 1200, NULL)",
          "(LINER, 7, NULL, 9000, 12000, NULL, NULL, NULL)"}},
        {"20 @ 150 W/ 300 SXS 13-3/8 @ 2500 W/ 50 PEN",
         {surface, "(CASING, 13.375, NULL, 2500, NULL, 50, NULL, NULL)"}},
        {"7 LNR @ 9000-12000'", {"(LINER, 7, NULL, 9000, 12000, NULL, NULL, NULL)"}},
        {"7 @ 9500-700", {"(CASING, 7, NULL, 9500, 9700, NULL, NULL, NULL)"}},
        {"9-5/8 X 7 @ 9500", {"(CASING, 9.625, 7, 9500, NULL, NULL, NULL, NULL)"}},
        {"9-5/8 BY 9000-12000", {"(CASING, 9.625, NULL, 9000, 12000, NULL, NULL, NULL)"}},
        {"20 150", {"(CASING, 20, NULL, 150, NULL, NULL, NULL, NULL)"}},
        {"DOUBLE 9-5/8 & 7 @ 9500 & 12000",
         {"(DOUBLE, 9.625, NULL, 9500, NULL, NULL, NULL, NULL)", "(DOUBLE, 7, NULL, 12000, NULL, NULL, NULL, NULL)"}},
        {"DOUBLE 9-5/8 @ 9500",
         {"(DOUBLE, 9.625, NULL, 9500, NULL, NULL, NULL, NULL)", "(DOUBLE, 9.625, NULL, 9500, NULL, NULL, NULL, NULL)"}},
        {"TRIPLE 2-3/8 & 2-7/8 @ 9000 & 9500-9600 & 9900 W/ 10",
         {"(TRIPLE, 2.375, NULL, 9000, NULL, 10, 10, NULL)", "(TRIPLE, 2.875, NULL, 9500, 9600, 10, 10, NULL)",
          "(TRIPLE, 2.875, NULL, 9900, NULL, 10, 10, NULL)"}},
        {"DUAL 2-7/8 @ 9000", {"(DUAL STRING, 2.875, NULL, 9000, NULL, NULL, NULL, NULL)"}},
        {"OLD 13-3/8 @ 2500' 9-5/8 @ 9500'",
         {"(CASING, 13.375, NULL, 2500, NULL, NULL, NULL, (OLD) )",
          "(CASING, 9.625, NULL, 9500, NULL, NULL, NULL, (OLD) )"}},
        {"USED 7 @ 9000", {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, (OLD) )"}},
        {"OLD CSG (9-5/8 @ 4000') 7 @ 9000'",
         {"(CASING, 9.625, NULL, 4000, NULL, NULL, NULL, (OLD) )", "(CASING, 7, NULL, 9000, NULL, NULL, NULL, NULL)"}},
        // the new string before an OLD part keeps no OLD mark
        {"7 @ 9000 (OLD) 9-5/8 @ 4000",
         {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, NULL)", "(CASING, 9.625, NULL, 4000, NULL, NULL, NULL, (OLD) )"}},
        {"<SET IN SALT>", {"(CASING, NULL, NULL, NULL, NULL, NULL, NULL, SET IN SALT)"}},
        {"7 @ 9000 <CMT> \"TOP JOB\"", {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, CMT, TOP JOB)"}},
        {"20 @ 150'/", {"(CASING, 20, NULL, 150, NULL, NULL, NULL, NULL)"}},
        // dividers with nothing between them end no string
        {"7 @ 9000,", {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, NULL)"}},
        {"; 7 @ 9000 ,, 5 @ 50", {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, NULL)",
                                   "(CASING, 5, NULL, 50, NULL, NULL, NULL, NULL)"}},
        {"7 @ 9000 W/", {"(CASING, 7, NULL, 9000, NULL, NULL, NULL, NULL)"}},
        {"", {}},
        {"   ", {}},
    };
    for (const SoundCase& c : cases) {
        const Parsed p = Parse(c.text);
        EXPECT_EQ(p.result, 1) << c.text;
        EXPECT_EQ(p.rows, c.rows) << c.text;
        EXPECT_EQ(p.errors, Texts{}) << c.text;
    }
}

TEST(CaseParser, CasingKindWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"7 TIE BACK @ 5000", "TIEBACK"},  {"7 TB @ 5000", "TIEBACK"},           {"7 (TB) @ 5000", "TIEBACK"},
        {"7 TIEBCK @ 5000", "TIEBACK"},    {"7 TIE-IN @ 5000", "TIE-IN"},        {"7 LN @ 5000", "LINER"},
        {"7 (LINER) @ 5000", "LINER"},     {"7 @ LNR 5000", "LINER"},            {"7 (EXP LNR) @ 5000", "EXP LINER"},
        {"7 EXP LNR @ 5000", "EXP LINER"}, {"7 (EXP) @ 5000", "EXP LINER"},      {"7 CSAB LNR @ 5000", "CSAB LINER"},
        {"7 (SCAB LNR) @ 5000", "SCAB LINER"}, {"7 SCAB LNR @ 5000", "SCAB LINER"},
        {"7 (SCAB) @ 5000", "SCAB LINER"}, {"7 SCB LNR @ 5000", "SCB LINER"},    {"7 (SCB) @ 5000", "SCB LINER"},
        {"7 SCR @ 5000", "SCR LINER"},     {"7 SCR LINER @ 5000", "SCR LINER"},  {"7 SL LNR @ 5000", "SL LINER"},
    };
    for (const auto& [text, type] : cases) {
        const Parsed p = Parse(text);
        ASSERT_EQ(p.rows.size(), 1u) << text;
        EXPECT_EQ(p.rows[0], std::string("(") + type + ", 7, NULL, 5000, NULL, NULL, NULL, NULL)") << text;
        EXPECT_EQ(p.result, 1) << text;
    }
}

struct FaultCase
{
    const char* text;
    Texts errors;
};

TEST(CaseParser, UnsoundStringsGiveTheirErrors)
{
    const FaultCase cases[] = {
        {"9-5/8 @ 40000'", {"ERROR: depth_at_top [40000] out of bounds"}},
        {"7 @ 9000-40000", {"ERROR: depth_at_base [40000] out of bounds"}},
        {"9-5/8 CSG", {"ERROR: incomplete data - missing depth_at_top"}},
        {"@ 9500", {"ERROR: incomplete data - missing size_at_top"}},
        {"7 @ 9500-700'", {"ERROR: bad range of depths [9500-700' -> 9500-700]"}},
        {"7 @ 9500-9000", {"ERROR: bad range of depths [9500-9000 -> 9500-9000]"}},
        {"150 @ 100", {"ERROR: size_at_top [150] out of bounds"}},
        {"7 @ 100 W/ 20000 SX", {"ERROR: sacks [20000] out of bounds"}},
        {"9000-12000 @ 5",
         {"ERROR: unexpected token [9000-12000] expecting size_at_top",
          "ERROR: incomplete data - missing size_at_top"}},
        {"7 @ 100 W/ SX", {"ERROR: unexpected token [SX] expecting sacks"}},
        {"7 FOO @ 100", {"ERROR: unexpected token [FOO] after size_at_top"}},
        {"7 @ FOO", {"ERROR: unexpected token [FOO] expecting depth_at_top",
                     "ERROR: incomplete data - missing depth_at_top"}},
        {"LNR 7 @ 100", {"ERROR: unexpected token [LNR] expecting size_at_top"}},
        {"CSG", {"ERROR: incomplete data - missing size_at_top"}},
    };
    for (const FaultCase& c : cases) {
        const Parsed p = Parse(c.text);
        EXPECT_EQ(p.result, 0) << c.text;
        EXPECT_EQ(p.errors, c.errors) << c.text;
    }
}

TEST(CaseParser, EveryProblemOfTheTextIsReported)
{
    const Parsed p = Parse("30 @ 300' W/ 50 SX W/ 100 SX");
    EXPECT_EQ(p.result, 0);
    // the 100 after the second W/ starts a string of its own
    EXPECT_EQ(p.errors, (Texts{"ERROR: unexpected token [W/] expecting size_at_base",
                               "ERROR: unexpected token [SX] after size_at_top",
                               "ERROR: incomplete data - missing depth_at_top"}));
    EXPECT_EQ(p.rows, Texts{});

    // the sound strings stay in the records, the unsound one has its error
    const Parsed q = Parse("20 @ 150', 9-5/8 @ 40000', 7 @ 9000");
    EXPECT_EQ(q.result, 0);
    EXPECT_EQ(q.errors, Texts{"ERROR: depth_at_top [40000] out of bounds"});
    EXPECT_EQ(q.rows.size(), 2u);
}

TEST(CaseParser, CommentsStopAtTheirLimit)
{
    const std::string long1(200, 'A'), long2(60, 'B');
    const Parsed p = Parse("7 @ 100 <" + long1 + "> <" + long2 + "> <C>");
    EXPECT_EQ(p.errors, Texts{"ERROR: too many comments"});
    EXPECT_EQ(p.result, 0);

    // exactly 255 characters fit: 250 + ", " + 3
    const Parsed q = Parse("7 @ 100 <" + std::string(250, 'A') + "> <BCD>");
    EXPECT_EQ(q.result, 1);
    ASSERT_EQ(q.rows.size(), 1u);
    EXPECT_EQ(q.rows[0].size(), std::string("(CASING, 7, NULL, 100, NULL, NULL, NULL, )").size() + 255);
}

TEST(CaseParser, TheTraceShowsTokensAndRows)
{
    testing::internal::CaptureStdout();
    Parse("OLD CSG (20 @ 4000') 7 @ 9000' W/", 12);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("OLD -> number: 20 | text: @ | number: 4000' | <- OLD number: 7 | "), std::string::npos)
        << out;
    EXPECT_NE(out.find("write_case_token: [12] [CASING] [20.00] [NULL] [4000] [NULL] [NULL] [NULL] [(OLD) ]"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("WARNING: W/ but no sacks: 12"), std::string::npos) << out;
}

} // namespace
} // namespace xptest
