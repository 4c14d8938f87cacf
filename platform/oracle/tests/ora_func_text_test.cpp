// Oracle's character functions and LIKE on an SQLite connection.  The
// INSTR, INITCAP and TRANSLATE cases are the examples of Oracle's SQL
// Reference; CHR/ASCII of 'é' follow from its UTF-8 bytes C3 A9 (50089).
#include "ora_func_sql.h"

namespace kvora::test {
namespace {

TEST(OracleText, SubstrEdgeRules)
{
    OraSql sql;
    ExpectCases(sql, {
        {"SUBSTR('abc', 0, 1)", "TEXT:a"},
        {"SUBSTR('abc', 1, 1)", "TEXT:a"},
        {"SUBSTR('abc', -2)", "TEXT:bc"},
        {"SUBSTR('abc', -3, 1)", "TEXT:a"},
        {"SUBSTR('abc', -5)", "NULL"},
        {"SUBSTR('abc', 5)", "NULL"},
        {"SUBSTR('abc', 4)", "NULL"},
        {"SUBSTR('abc', 2, 0)", "NULL"},
        {"SUBSTR('abc', 2, -1)", "NULL"},
        {"SUBSTR('abc', 3, 10)", "TEXT:c"},
        {"SUBSTR('abcdef', 2.7, 2.9)", "TEXT:bc"},
        {"SUBSTR('abc', '2')", "TEXT:bc"},
        {"SUBSTR(200501, 1, 4)", "TEXT:2005"},
        {"SUBSTR(NULL, 1)", "NULL"},
        {"SUBSTR('abc', 1, NULL)", "NULL"},
        {"SUBSTR('héllo', 2, 2)", "TEXT:él"},
        {"SUBSTR('surf_ns_textN', 1, LENGTH('surf_ns_textN') - 1)", "TEXT:surf_ns_text"},
        {"SUBSTR('abc', 'x')", "ERR:ORA-01722: invalid number"},
        {"SUBSTR('abc')", "ERR:ORA-00938: not enough arguments for function"},
        {"SUBSTR('abc', 1, 2, 3)", "ERR:ORA-00939: too many arguments for function"},
    });
}

TEST(OracleText, InstrSearchesForwardAndBackward)
{
    OraSql sql;
    ExpectCases(sql, {
        {"INSTR('a~^@b~^@c', '~^@', 1, 1)", "INT:2"},
        {"INSTR('a~^@b~^@c', '~^@', 1, 2)", "INT:6"},
        {"INSTR('a~^@b~^@c', '~^@', 1, 3)", "INT:0"},
        {"INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "INT:14"},
        {"INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "INT:2"},
        {"INSTR('CORPORATE FLOOR', 'OR')", "INT:2"},
        {"INSTR('abc', 'd')", "INT:0"},
        {"INSTR('abc', 'b', 0)", "INT:0"},
        {"INSTR('abc', 'b', 5)", "INT:0"},
        {"INSTR('abc', 'a', -4)", "INT:0"},
        {"INSTR('héllo', 'l')", "INT:3"},
        {"INSTR(NULL, 'a')", "NULL"},
        {"INSTR('abc', '')", "NULL"},
        {"INSTR('abc', 'b', 1, 0)", "ERR:ORA-01428: argument '0' is out of range"},
        // Compound ids split as the key builder does.
        {"SUBSTR('a~^@b', 1, INSTR('a~^@b', '~^@', 1, 1) - 1)", "TEXT:a"},
        {"SUBSTR('a~^@b', INSTR('a~^@b', '~^@', 1, 1) + 3)", "TEXT:b"},
    });
}

TEST(OracleText, LengthCountsCharactersOfTheText)
{
    OraSql sql;
    ExpectCases(sql, {
        {"LENGTH('abc')", "INT:3"},
        {"LENGTH('')", "NULL"},
        {"LENGTH(NULL)", "NULL"},
        {"LENGTH(12.5)", "INT:4"},
        {"LENGTH(0.5)", "INT:2"},
        {"LENGTH('héllo')", "INT:5"},
        {"LENGTH('GULF_MEXICO_LEH') - LENGTH('_LEH')", "INT:11"},
    });
}

TEST(OracleText, PaddingAndTrimming)
{
    OraSql sql;
    ExpectCases(sql, {
        {"LPAD('ab', 5)", "TEXT:   ab"},
        {"LPAD('ab', 5, 'xy')", "TEXT:xyxab"},
        {"RPAD('ab', 5, 'xy')", "TEXT:abxyx"},
        {"RPAD(NVL('', ' '), 3)", "TEXT:   "},
        {"RPAD('A', 3)", "TEXT:A  "},
        {"RPAD('abcd', 3)", "TEXT:abc"},
        {"LPAD('abcd', 3)", "TEXT:abc"},
        {"LPAD('ab', 0)", "NULL"},
        {"LPAD('ab', -1)", "NULL"},
        {"RPAD(NULL, 3)", "NULL"},
        {"RPAD('a', 3, NULL)", "NULL"},
        {"LENGTH(RPAD('a', 5000))", "INT:4000"},
        {"LTRIM('xxab', 'x')", "TEXT:ab"},
        {"LTRIM('  ab ')", "TEXT:ab "},
        {"RTRIM('ab  ')", "TEXT:ab"},
        {"RTRIM('xyabyx', 'xy')", "TEXT:xyab"},
        {"LTRIM('xxx', 'x')", "NULL"},
        {"LTRIM('   ')", "NULL"},
        {"LTRIM(12, ' ')", "TEXT:12"},
        {"RTRIM(LTRIM('  12A  ', ' '), ' ')", "TEXT:12A"},
        {"LTRIM('ab', NULL)", "NULL"},
        {"TRIM('  a b  ')", "TEXT:a b"},
        {"TRIM('   ')", "NULL"},
        {"TRIM('xxaxx', 'x')", "TEXT:a"},
    });
}

TEST(OracleText, ReplaceWithNullRemoves)
{
    OraSql sql;
    ExpectCases(sql, {
        {"REPLACE('SHELL ETAL', ' ETAL', '')", "TEXT:SHELL"},
        {"REPLACE('SHELL ETAL', ' ETAL')", "TEXT:SHELL"},
        {"REPLACE('a b c', ' ', '_')", "TEXT:a_b_c"},
        {"REPLACE(NULL, 'a', 'b')", "NULL"},
        {"REPLACE('abc', NULL, 'x')", "TEXT:abc"},
        {"REPLACE('abc', '', 'x')", "TEXT:abc"},
        {"REPLACE('aaa', 'a', '')", "NULL"},
        {"REPLACE('JACK and JUE', 'J', 'BL')", "TEXT:BLACK and BLUE"},
    });
}

TEST(OracleText, CaseMappingAndTranslate)
{
    OraSql sql;
    ExpectCases(sql, {
        {"UPPER('abc')", "TEXT:ABC"},
        {"LOWER('ABC')", "TEXT:abc"},
        {"UPPER('héllo')", "TEXT:HéLLO"},
        {"UPPER(NULL)", "NULL"},
        {"UPPER('')", "NULL"},
        {"INITCAP('the soap')", "TEXT:The Soap"},
        {"INITCAP('THE SOAP')", "TEXT:The Soap"},
        {"INITCAP('o''neil-smith 2nd')", "TEXT:O'Neil-Smith 2nd"},
        {"TRANSLATE('SQL*Plus User''s Guide', ' */''', '___')", "TEXT:SQL_Plus_Users_Guide"},
        {"TRANSLATE('2KRW229', '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ', "
         "'9999999999XXXXXXXXXXXXXXXXXXXXXXXXXX')",
         "TEXT:9XXX999"},
        {"TRANSLATE('abc', 'abc', '')", "NULL"},
        {"TRANSLATE('abc', 'abc', 'x')", "TEXT:x"},
        {"CHR(65)", "TEXT:A"},
        {"CHR(50089)", "TEXT:é"},
        {"CHR(-1)", "ERR:ORA-01428: argument '-1' is out of range"},
        {"ASCII('A')", "INT:65"},
        {"ASCII('ABC')", "INT:65"},
        {"ASCII('é')", "INT:50089"},
        {"ASCII(NULL)", "NULL"},
    });
}

TEST(OracleText, LikeIsCaseSensitiveWithAnyEscapeCharacter)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ORA_LIKE('GULF_MEXICO_LEH', '%#_LEH', '#')", "INT:1"},
        {"ORA_LIKE('GULF_MEXICOXLEH', '%#_LEH', '#')", "INT:0"},
        {"ORA_LIKE('GULF_MEXICO_WELL_HDR', '%__WELL__HDR', '_')", "INT:1"},
        {"ORA_LIKE('GULF_MEXICOXWELLXHDR', '%__WELL__HDR', '_')", "INT:0"},
        {"ORA_LIKE('ABC_3D_HDR', '%_3D_HDR')", "INT:1"},
        {"ORA_LIKE('3D_HDR', '%_3D_HDR')", "INT:0"},
        {"ORA_LIKE('X_3D_HDR', '%_3D_HDR')", "INT:1"},
        {"ORA_LIKE('abc', 'ABC')", "INT:0"},
        {"ORA_LIKE('abc', 'a%')", "INT:1"},
        {"ORA_LIKE('abc', 'a_c')", "INT:1"},
        {"ORA_LIKE('ac', 'a_c')", "INT:0"},
        {"ORA_LIKE('abc', '%')", "INT:1"},
        {"ORA_LIKE('WORKSHOP', 'WORK%')", "INT:1"},
        {"ORA_LIKE('x [KV CORR y', '%[KV CORR%')", "INT:1"},
        {"ORA_LIKE('a%b', 'a\\%b', '\\')", "INT:1"},
        {"ORA_LIKE('axb', 'a\\%b', '\\')", "INT:0"},
        {"ORA_LIKE('héllo', 'h_llo')", "INT:1"},
        {"ORA_LIKE(12345, '123%')", "INT:1"},
        {"ORA_LIKE('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab', '%a%a%a%a%a%a%a%a%c')", "INT:0"},
        {"ORA_LIKE(NULL, 'a')", "NULL"},
        {"ORA_LIKE('a', NULL)", "NULL"},
        {"ORA_LIKE('', '%')", "NULL"},
        {"ORA_LIKE('a', 'a', 'ab')", "ERR:ORA-01425: escape character must be character string of length 1"},
        {"ORA_LIKE('ab', 'a#b', '#')",
         "ERR:ORA-01424: missing or illegal character following the escape character"},
        {"ORA_LIKE('a#', 'a#', '#')",
         "ERR:ORA-01424: missing or illegal character following the escape character"},
    });
}

TEST(OracleText, LesortOrdersLeaseNumbersAndSaleNames)
{
    OraSql sql;
    EXPECT_EQ(sql.Column("SELECT column1 FROM (VALUES ('G12345'), ('OCS-G 100'), ('G1234'), ('G999'), ('G01233'), "
                         "('OCS-G 0099'), ('g1000')) ORDER BY LESORT(column1)"),
              "TEXT:G999|TEXT:g1000|TEXT:G01233|TEXT:G1234|TEXT:G12345|TEXT:OCS-G 0099|TEXT:OCS-G 100");
    EXPECT_EQ(sql.Column("SELECT column1 FROM (VALUES ('A62'), ('174'), ('62'), ('166')) ORDER BY LESORT(column1)"),
              "TEXT:62|TEXT:166|TEXT:174|TEXT:A62");
    EXPECT_EQ(sql.Eval("LESORT(NULL)"), "NULL");
    EXPECT_EQ(sql.Eval("LESORT('G01234') = LESORT('g1234')"), "INT:1");
}

} // namespace
} // namespace kvora::test
