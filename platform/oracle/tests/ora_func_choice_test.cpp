// NVL, NVL2, DECODE, GREATEST, LEAST, CONCAT and the translator's
// ORA_CONCAT (||), ORA_TEXT and ORA_VARCHAR on an SQLite connection, with
// the results Oracle's SQL Reference gives.
#include "ora_func_sql.h"

namespace kvora::test {
namespace {

TEST(OracleChoice, RegistersOnAConnection)
{
    OraSql sql;
    EXPECT_EQ(sql.RegisterResult(), SQLITE_OK);
}

TEST(OracleChoice, NvlTreatsEmptyTextAsNull)
{
    OraSql sql;
    ExpectCases(sql, {
        {"NVL('', 'x')", "TEXT:x"},
        {"NVL(NULL, 5)", "INT:5"},
        {"NVL('a', 'x')", "TEXT:a"},
        {"NVL(0, 1)", "INT:0"},
        {"NVL(' ', 'x')", "TEXT: "},
        {"NVL(NULL, NULL)", "NULL"},
        {"NVL(NULL, '')", "NULL"},
        {"NVL2(NULL, 'a', 'b')", "TEXT:b"},
        {"NVL2(1, 'a', 'b')", "TEXT:a"},
        {"NVL2('', 'a', 'b')", "TEXT:b"},
    });
}

TEST(OracleChoice, DecodeMatchesNullAndComparesByTheFirstSearchType)
{
    OraSql sql;
    ExpectCases(sql, {
        {"DECODE(NULL, NULL, 'y', 'n')", "TEXT:y"},
        {"DECODE('', NULL, 'y', 'n')", "TEXT:y"},
        {"DECODE('W', 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM')", "TEXT:WESTERN GOM"},
        {"DECODE('E', 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM')", "TEXT:EASTERN GOM"},
        {"DECODE('X', 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM')", "NULL"},
        {"DECODE('X', 'W', 'a', 'other')", "TEXT:other"},
        {"DECODE(5, 5.0, 'eq', 'ne')", "TEXT:eq"},
        {"DECODE('5.0', 5, 'eq', 'ne')", "TEXT:eq"},     // numeric comparison
        {"DECODE('05', '5', 'eq', 'ne')", "TEXT:ne"},     // text comparison
        {"DECODE(0.1 + 0.2, 0.3, 'eq', 'ne')", "TEXT:eq"},
        {"DECODE(NULL, 1, 'one')", "NULL"},
        {"DECODE(1, NULL, 'null', 'other')", "TEXT:other"},
        // The result takes the first result's type; a NULL first result
        // makes it text.
        {"DECODE(-1, -1, NULL, 200501)", "NULL"},
        {"DECODE(200501, -1, NULL, 200501)", "TEXT:200501"},
        {"DECODE(1, 1, 2, 'x')", "INT:2"},
        {"DECODE(2, 1, 2, '3')", "INT:3"},
        {"DECODE(2, 1, 2, 'x')", "ERR:ORA-01722: invalid number"},
        {"DECODE('abc', 1, 'a', 'b')", "ERR:ORA-01722: invalid number"},
        {"DECODE(SUBSTR('42712', 1, 3), '426', '1-S', '427', '1-L', '1')", "TEXT:1-L"},
        {"DECODE('2026-12-17 00:00:00', '2026-12-17 00:00:00', 'same', 'other')", "TEXT:same"},
        {"DECODE(1, 1)", "ERR:ORA-00938: not enough arguments for function"},
    });
}

TEST(OracleChoice, GreatestAndLeastCompareAsTheFirstArgument)
{
    OraSql sql;
    ExpectCases(sql, {
        {"GREATEST(1, 5, 3)", "INT:5"},
        {"LEAST(1, 5, 3)", "INT:1"},
        {"GREATEST('a', 'b', 'A')", "TEXT:b"},
        {"LEAST(2, '10')", "INT:2"},            // numbers: 2 < 10
        {"GREATEST('2', 10)", "TEXT:2"},        // texts: '2' > '10'
        {"GREATEST(1, '7')", "INT:7"},
        {"GREATEST(1, NULL, 3)", "NULL"},
        {"LEAST(1.5, 2)", "REAL:1.5"},
        {"GREATEST('2026-01-02 00:00:00', '2025-12-31 00:00:00')", "TEXT:2026-01-02 00:00:00"},
        {"GREATEST(1, 'x')", "ERR:ORA-01722: invalid number"},
    });
}

TEST(OracleChoice, ConcatenationIgnoresNullsAndRendersNumbersAndDates)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ORA_CONCAT('123', NULL)", "TEXT:123"},
        {"ORA_CONCAT('a', NULL, 'b')", "TEXT:ab"},
        {"ORA_CONCAT(NULL, NULL)", "NULL"},
        {"ORA_CONCAT('', '')", "NULL"},
        {"ORA_CONCAT(123, 'A')", "TEXT:123A"},
        {"ORA_CONCAT('CULT', 29.1234)", "TEXT:CULT29.1234"},
        {"ORA_CONCAT(0.5, '-')", "TEXT:.5-"},
        {"ORA_CONCAT(10, 2.50)", "TEXT:102.5"},
        {"ORA_CONCAT('Zone: ', -1 * 3, ': ', 'x')", "TEXT:Zone: -3: x"},
        {"ORA_CONCAT('d:', '1998-01-05 00:00:00')", "TEXT:d:05-JAN-98"},
        {"CONCAT('a', NULL)", "TEXT:a"},
        {"CONCAT(NULL, NULL)", "NULL"},
        {"CONCAT('a', 'b', 'c')", "ERR:ORA-00939: too many arguments for function"},
    });
}

TEST(OracleChoice, ImplicitTextAndVarcharColumns)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ORA_TEXT(-2.25)", "TEXT:-2.25"},
        {"ORA_TEXT(10)", "TEXT:10"},
        {"ORA_TEXT(1.0)", "TEXT:1"},
        {"ORA_TEXT('2026-12-17 00:00:00')", "TEXT:17-DEC-26"},
        {"ORA_TEXT('abc')", "TEXT:abc"},
        {"ORA_TEXT(NULL)", "NULL"},
        {"ORA_VARCHAR('abc', 3)", "TEXT:abc"},
        {"ORA_VARCHAR(12.5, 4)", "TEXT:12.5"},
        {"ORA_VARCHAR('', 3)", "NULL"},
        {"ORA_VARCHAR('abcd', 3, '\"TAMBRIN\".\"T\".\"LBEXT\"')",
         "ERR:ORA-12899: value too large for column \"TAMBRIN\".\"T\".\"LBEXT\" (actual: 4, maximum: 3)"},
        // a column counts characters: two bytes of one character fit one
        {"ORA_VARCHAR('é', 1, 'C')", "TEXT:é"},
        {"ORA_VARCHAR('\u20ACé', 2, 'C')", "TEXT:\u20ACé"},
        {"ORA_VARCHAR('éé', 1, 'C')", "ERR:ORA-12899: value too large for column C (actual: 2, maximum: 1)"},
    });
}

} // namespace
} // namespace kvora::test
