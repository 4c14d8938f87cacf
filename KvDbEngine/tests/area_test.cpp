// CKvDbUtil area lookups: names, codes and abbreviations from the area
// table, wildcard patterns, the area code of an abbreviation and block with
// state-water suffixes, block suffixes and planning-area short names.
#include "dbengine_env.h"

#include "KvDbUtil.h"
#include "kvtestprocess.h"

using namespace dbtest;

namespace {

using Texts = std::vector<std::string>;

class Areas : public EngineDb
{
protected:
    void SetUp() override
    {
        EngineDb::SetUp();
        CreateLeaseBlocks();
    }
};

TEST_F(Areas, NamesCodesAndAbbreviations)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    EXPECT_EQ(CKvDbUtil::S_GetArea("EUGENE ISLAND", true), "EI");
    EXPECT_EQ(CKvDbUtil::S_GetArea("EUGENE ISLAND", false), "17707");
    EXPECT_EQ(CKvDbUtil::S_GetArea("NO SUCH AREA", false), "");
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17709", false), "SHIP SHOAL");
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17709", true), "SS");
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("17709XY", false), "SHIP SHOAL"); // first five characters
    EXPECT_EQ(CKvDbUtil::S_GetAreaName("1770", false), "");
    EXPECT_EQ(CKvDbUtil::S_GetAreacodeFromAreanameVec({"SHIP SHOAL", "NOPE", "MAIN PASS"}),
              (Texts{"17709", "", "17710"}));
}

TEST_F(Areas, AbbreviationPatternsGiveCodesInAscendingOrder)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    struct Case { const char* pattern; Texts codes; } cases[] = {
        {"EI", {"17707", "42601", "42701", "42702", "60701"}},
        {"S*", {"17708", "17709"}},
        {"S*X", {"17708", "17709"}}, // what follows the star is ignored
        {"SS", {"17709"}},
        {"*", {}},                    // a leading star is plain text
        {"ZZ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_GetAreacodesFromMMS(c.pattern), c.codes) << c.pattern;
    EXPECT_EQ(CKvDbUtil::S_GetAreacodeFromMMSVec({"MP", "S*", "ZZ"}), (Texts{"17710", "17708", "17709"}));
}

TEST_F(Areas, NameAndCodePatterns)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    EXPECT_EQ(CKvDbUtil::S_GetAreaFromAreanameWithWC("EUGENE ISLAND ST*", false), (Texts{"42601", "42701", "42702"}));
    EXPECT_EQ(CKvDbUtil::S_GetAreaFromAreanameWithWC("S*", true), (Texts{"SM", "SS"}));
    EXPECT_EQ(CKvDbUtil::S_GetAreaFromAreanameWithWC("MAIN PASS", true), (Texts{"MP"}));
    EXPECT_EQ(CKvDbUtil::S_GetAreaFromAreanameWithWC("NOPE", true), (Texts{""}));
    struct Case { const char* pattern; Texts codes; } cases[] = {
        {"427*", {"42701", "42702"}},
        {"42*", {"42601", "42701", "42702"}},
        {"177071", {"177071"}}, // plain text comes back unchanged, at any length
        {"*", {"*"}},
        {"9*", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(c.pattern), c.codes) << c.pattern;
}

TEST_F(Areas, AreaCodeOfAnAbbreviationAndBlock)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    struct Case { const char* abbr; const char* block; const char* code; } cases[] = {
        {"EI", "100", "60701"},      // several areas: the highest code
        {"EI", "100-L", "42702"},    // the highest beginning with 427
        {"EI", "100-S", "42601"},
        {"EI", "100-BAY", "42702"},  // the highest beginning with 42
        {"EI", "100-X", "60701"},
        {"EI", "100A", "17707"},     // number and extension joined
        {"EI", "101", "17707"},
        {"SM", "100", ""},
        {"", "100", ""},
        {"EI", "", ""},
        {"EI", "-100", ""},          // a leading "-" belongs to the number
        {"EI' or 'x'='x", "100", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_GetAreacodeFromMMSandBlk(c.abbr, c.block), c.code) << c.abbr << " " << c.block;
    EXPECT_EQ(CKvDbUtil::S_GetAreacodeFromMMSandBlkVec({"EI", "EI", "EI"}, {"100-L", "101"}),
              (Texts{"42702", "17707", ""}));
}

TEST(AreaRules, StateWaterSuffixes)
{
    struct Case { const char* area; const char* block; const char* result; } cases[] = {
        {"42701", "12", "12-L"}, {"42601", "12", "12-S"}, {"42501", "12", "12-BAY"}, {"17707", "12", "12"},
        {"42601", "ALL", "ALL"}, {"42601", "", "-S"},     {"4", "12", "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_GetBlkWithSuffixFromAreacodeBlk(c.area, c.block), c.result) << c.area << c.block;
}

TEST(AreaRules, WholeAreaBlocks)
{
    struct Case { const char* block; bool whole; } cases[] = {
        {"", true},     {" ", true},     {"ALL", true},  {"all", true}, {" All ", true},
        {"25", false},  {"ALLA", false}, {"AL", false},  {"A LL", false}, {"123-L", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvDbUtil::S_IsWholeAreaBlock(c.block), c.whole) << "[" << c.block << "]";
}

TEST(AreaRules, PlanningAreaShortNames)
{
    Texts names = {"W", "X", "T"};
    CKvDbUtil::S_GetShortNameFromFullName(names, false);
    EXPECT_EQ(names, (Texts{"WESTERN GOM", "TEXAS STATE"}));
    Texts shorts = {"CENTRAL GOM", "NOT A PLANNING AREA", "LOUISIANA STATE", "EASTERN GOM"};
    CKvDbUtil::S_GetShortNameFromFullName(shorts, true);
    EXPECT_EQ(shorts, (Texts{"C", "", "L", "E"}));
}

} // namespace
