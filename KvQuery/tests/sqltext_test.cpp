// The SQL text helpers: which names and column expressions may enter a
// statement, parenthesis closing, number formats and conversion factors,
// and the two list-file parsers.
#include "KvConvFactor.h"
#include "KvQueryListFile_p.h"
#include "KvQuerySql_p.h"

#include <gtest/gtest.h>

using namespace kvquery;

namespace {

TEST(SqlText, ColumnExpressionsOfTheSelectionDialogsPass)
{
    for (const char* text :
         {"lenum", "H.WELL_ID", "nvl(avg_wdepth,0)", "OIL_PROD+CONDN_PROD+(GWG_PROD+OWG_PROD)/6", "sum(mon_oprod)",
          "mon_oprod+mon_gprod/5.8", "to_char(prod_date)",
          "a.b.c", "-1 * depth", "lbnum||lbext", "1.5e+06", "CONV_FACTOR*oil_prod",
          // the field dialog's ratio of remaining to discovered oil equivalent
          "((PROVED_REM_OIL + PROVED_REM_GAS/6)/DECODE((DISCOVERED_OIL + DISCOVERED_GAS/6), 0, NULL, "
          "(DISCOVERED_OIL + DISCOVERED_GAS/6)))",
          "decode(x, 0, null, x)"})
        EXPECT_TRUE(IsColumnExpression(text)) << text;
    // id columns may begin with DISTINCT or UNIQUE
    for (const char* text : {" unique(surv_name) ", "distinct REFNUM", "unique cultname||db_lat",
                             "distinct (phdr.PLAN_CONTROL_CODE||phdr.PLAN_CONTROL_NUMBER)", "ROWIDTOCHAR(PRSP.ROWID)"})
        EXPECT_TRUE(IsColumnExpression(text, true)) << text;
    EXPECT_FALSE(IsColumnExpression("distinct refnum"));
}

TEST(SqlText, TextThatWouldChangeTheStatementFails)
{
    for (const char* text :
         {"", " ", "lenum'", "lenum; drop table x", "lenum -- comment", "lenum /* c */", "x) or (1=1",
          "x or 1=1", "(select lenum from dual)", "lenum union select 1", "nvl(x,0", "x)", "x,y", "a b",
          "a..b", "1x", "'a'", "x\"", "a = b", "exists(x)", "1.2.3", "x||", "+", "f(,)",
          "x in (1)", "x is null", "a.", ".a", "null(x)", "null.x", "x null", "decode(x, null null)",
          "x is not null"})
        EXPECT_FALSE(IsColumnExpression(text)) << "[" << text << "]";
}

TEST(SqlText, TableListsOfTheDataSets)
{
    for (const char* text :
         {"TAMBRIN.GULF_MEXICO_LEH", "TAMBRIN.GULF_MEXICO_PLAT_MAS mas ", "o.ds_well_hdr h, o.ds_well_offshore o, "
                                                                          "o.ds_well_loc l,o.GULF_MEXICO_well_dizi wc",
          "LEASES"})
        EXPECT_TRUE(IsTableList(text)) << text;
    for (const char* text : {"", "a,", "a b c", "a where 1=1", "a;b", "a.b.c", "a select", "(select 1 from dual) x"})
        EXPECT_FALSE(IsTableList(text)) << "[" << text << "]";
}

TEST(SqlText, OpenParenthesesAreClosedOutsideLiterals)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"where (a in (select b", "where (a in (select b))"},
        {"where (x = ')'", "where (x = ')')"},
        {"where (x = '('", "where (x = '(')"},
        {"where (x = 'O''(N'", "where (x = 'O''(N')"},
        {"where (a))", "where (a))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloseParentheses(c.in), c.out);
}

TEST(SqlText, NumbersAsTheStatementsWriteThem)
{
    EXPECT_EQ(FormatFixed(100), "100.000000");
    EXPECT_EQ(FormatFixed(1000000), "1000000.000000");
    EXPECT_EQ(FormatGeneral(1500000), "1.5e+06");
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
    EXPECT_EQ(FormatGeneral(12.5), "12.5");
    EXPECT_EQ(FormatGeneral(-1.5 * 3600), "-5400");
    EXPECT_EQ(FormatGeneral(28.5 * 3600), "102600");
    EXPECT_EQ(FormatPlain(6), "6");
    EXPECT_EQ(FormatPlain(5.8), "5.8");
    EXPECT_EQ(FormatPlain(1e20), "100000000000000000000");
}

TEST(SqlText, ConversionFactors)
{
    struct Case
    {
        const char* text;
        bool usable;
        const char* factor;
    };
    const Case cases[] = {
        {"6", true, "6"},         {"5.8", true, "5.8"},    {"12; delete from t", true, "12"},
        {"6 ) or (1=1", true, "6"}, {"0", false, ""},      {"0.5", false, ""},
        {"x", false, ""},         {"", false, ""},         {"-3", false, ""},
        {"1e999", false, ""},     {"  7", true, "7"},
    };
    for (const Case& c : cases) {
        std::string factor;
        EXPECT_EQ(kvprod::ParseConversionFactor(c.text, factor), c.usable) << c.text;
        if (c.usable) {
            EXPECT_EQ(factor, c.factor) << c.text;
        }
    }
}

TEST(SqlText, ValueListFile)
{
    const std::string longLine(150, 'a');
    EXPECT_EQ(ParseListFile("# header\n\nabc  \r\n  x y \n#skip\n \t \n" + longLine + "\nlast"),
              (std::vector<std::string>{"ABC", "X Y", std::string(99, 'A'), "LAST"}));
    EXPECT_TRUE(ParseListFile("").empty());
}

TEST(SqlText, AreaListFile)
{
    std::vector<std::string> areas{"17707"}, blocks{""};
    ParseAbeListFile("AREA\tBLOCK\tEXT\r\n ei \t 100 \tA\r\nSS\r\nMP\t5\t\t\tx\n\r\nXX\t1\n", areas, blocks);
    EXPECT_EQ(areas, (std::vector<std::string>{"17707", "EI", "SS", "MP"}));
    EXPECT_EQ(blocks, (std::vector<std::string>{"", "100A", "", "5"}));
    // a last line without line feed counts with its own length
    areas.clear();
    blocks.clear();
    ParseAbeListFile("h\nA\nABC", areas, blocks);
    EXPECT_TRUE(areas.empty());
    ParseAbeListFile("h\nABC", areas, blocks);
    EXPECT_EQ(areas, (std::vector<std::string>{"ABC"}));
}

} // namespace
