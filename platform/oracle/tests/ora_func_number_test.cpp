// Oracle's number functions and the translator's number helpers on an
// SQLite connection.  ROUND, TRUNC, MOD, SIGN, CEIL, FLOOR, POWER, SQRT and
// ABS cases are the examples of Oracle's SQL Reference.
#include "ora_func_sql.h"

namespace kvora::test {
namespace {

TEST(OracleNumber, ToNumberAndImplicitConversion)
{
    OraSql sql;
    ExpectCases(sql, {
        {"TO_NUMBER(' 12 ')", "INT:12"},
        {"TO_NUMBER('12.50')", "REAL:12.5"},
        {"TO_NUMBER('-.5')", "REAL:-0.5"},
        {"TO_NUMBER('x')", "ERR:ORA-01722: invalid number"},
        {"TO_NUMBER('1,000')", "ERR:ORA-01722: invalid number"},
        {"TO_NUMBER('1e200')", "ERR:ORA-01426: numeric overflow"},
        {"TO_NUMBER('  ')", "NULL"},
        {"TO_NUMBER('')", "NULL"},
        {"TO_NUMBER(NULL)", "NULL"},
        {"TO_NUMBER(42)", "INT:42"},
        {"TO_NUMBER(SUBSTR('608170012300', 6, 5))", "INT:123"},
        {"TO_NUMBER('1,234.50', '9,999.99')", "REAL:1234.5"},
        {"TO_NUMBER('12', NULL)", "NULL"},
        {"TO_NUMBER('12', 'abc')", "ERR:ORA-01481: invalid number format model"},
        {"TO_NUMBER('123', '99')", "ERR:ORA-01722: invalid number"},
        {"ORA_NUM(' 7 ')", "INT:7"},
        {"ORA_NUM('7x')", "ERR:ORA-01722: invalid number"},
        {"ORA_NUM(3.5)", "REAL:3.5"},
        {"ORA_NUM('2026-12-17 00:00:00')", "ERR:ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        {"ORA_NUM(NULL)", "NULL"},
    });
}

TEST(OracleNumber, DivisionIsDecimal)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ORA_DIV(7, 2)", "REAL:3.5"},
        {"ORA_DIV(6, 3)", "INT:2"},
        {"ORA_DIV(-7, 2)", "REAL:-3.5"},
        {"ORA_DIV(1, 3)", "REAL:0.333333333333333"},
        {"ORA_DIV('10', '4')", "REAL:2.5"},
        {"ORA_DIV(200512, 100)", "REAL:2005.12"},
        {"ORA_DIV(1, 0)", "ERR:ORA-01476: divisor is equal to zero"},
        {"ORA_DIV(5, 0.0)", "ERR:ORA-01476: divisor is equal to zero"},
        {"ORA_DIV(NULL, 0)", "NULL"},
        {"ORA_DIV(1, NULL)", "NULL"},
        {"ORA_DIV(-9223372036854775808, -1)", "REAL:9.22337203685478e+18"},
    });
}

TEST(OracleNumber, RoundAndTruncOnDecimalDigits)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ROUND(15.193, 1)", "REAL:15.2"},
        {"ROUND(15.193, -1)", "INT:20"},
        {"ROUND(2.675, 2)", "REAL:2.68"},
        {"ROUND(-2.5)", "INT:-3"},
        {"ROUND(1.5)", "INT:2"},
        {"ROUND(12345, -2)", "INT:12300"},
        {"ROUND(12345, 2)", "INT:12345"},
        {"ROUND('2.5')", "INT:3"},
        {"ROUND(NULL)", "NULL"},
        {"ROUND(1.5, NULL)", "NULL"},
        {"TRUNC(15.79, 1)", "REAL:15.7"},
        {"TRUNC(15.79, -1)", "INT:10"},
        {"TRUNC(-2.7)", "INT:-2"},
        {"TRUNC(ORA_DIV(200512, 100))", "INT:2005"},
        {"TRUNC(0.1 * 3, 1)", "REAL:0.3"},
        {"TRUNC('abc')", "ERR:ORA-01722: invalid number"},
    });
}

TEST(OracleNumber, ArithmeticFunctions)
{
    OraSql sql;
    ExpectCases(sql, {
        {"MOD(11, 4)", "INT:3"},
        {"MOD(-11, 4)", "INT:-3"},
        {"MOD(11, -4)", "INT:3"},
        {"MOD(11, 0)", "INT:11"},
        {"MOD(0.3, 0.1)", "INT:0"},
        {"MOD(5.5, 2)", "REAL:1.5"},
        {"MOD(-9223372036854775808, -1)", "INT:0"},
        {"SIGN(-15)", "INT:-1"},
        {"SIGN(0)", "INT:0"},
        {"SIGN(0.5)", "INT:1"},
        {"CEIL(15.7)", "INT:16"},
        {"FLOOR(15.7)", "INT:15"},
        {"CEIL(-15.7)", "INT:-15"},
        {"FLOOR(-15.7)", "INT:-16"},
        {"CEIL(3)", "INT:3"},
        {"POWER(3, 2)", "INT:9"},
        {"POWER(2, -1)", "REAL:0.5"},
        {"POWER(4, 0.5)", "INT:2"},
        {"POWER(-2, 3)", "INT:-8"},
        {"POWER(-2, 0.5)", "ERR:ORA-01428: argument '-2' is out of range"},
        {"POWER(10, 400)", "ERR:ORA-01426: numeric overflow"},
        {"SQRT(26)", "REAL:5.09901951359278"},
        {"SQRT(16)", "INT:4"},
        {"SQRT(-1)", "ERR:ORA-01428: argument '-1' is out of range"},
        {"ABS(-15)", "INT:15"},
        {"ABS(-2.5)", "REAL:2.5"},
        {"ABS('-3')", "INT:3"},
        {"ABS(-9223372036854775808)", "REAL:9.22337203685478e+18"},
        {"ORA_ADD(1, 2)", "INT:3"},
        {"ORA_ADD('1', 2.5)", "REAL:3.5"},
        {"ORA_SUB(1, 3)", "INT:-2"},
        {"ORA_ADD(9223372036854775807, 1)", "REAL:9.22337203685478e+18"},
        {"ORA_ADD('x', 1)", "ERR:ORA-01722: invalid number"},
    });
}

TEST(OracleNumber, ColumnPrecisionAndScale)
{
    OraSql sql;
    ExpectCases(sql, {
        {"ORA_ROUND_SCALE(29.1234567, 11, 6)", "REAL:29.123457"},
        {"ORA_ROUND_SCALE(-89.1234565, 11, 6)", "REAL:-89.123457"},
        {"ORA_ROUND_SCALE(1234.5, 4)", "INT:1235"},
        {"ORA_ROUND_SCALE(-0.5, 4)", "INT:-1"},
        {"ORA_ROUND_SCALE(12345, 4, 0)", "ERR:ORA-01438: value larger than specified precision allowed for this column"},
        {"ORA_ROUND_SCALE(9999.5, 4)", "ERR:ORA-01438: value larger than specified precision allowed for this column"},
        {"ORA_ROUND_SCALE(9999.4, 4)", "INT:9999"},
        {"ORA_ROUND_SCALE(123.456, NULL, NULL)", "REAL:123.456"},
        {"ORA_ROUND_SCALE(123.456, NULL, 1)", "REAL:123.5"},
        {"ORA_ROUND_SCALE('12.5', 4, 1)", "REAL:12.5"},
        {"ORA_ROUND_SCALE(12345.678, 5, -2)", "INT:12300"},
        {"ORA_ROUND_SCALE(0.001, 3, 5)", "REAL:0.001"},
        {"ORA_ROUND_SCALE(0.01, 3, 5)", "ERR:ORA-01438: value larger than specified precision allowed for this column"},
        {"ORA_ROUND_SCALE(NULL, 4)", "NULL"},
        {"ORA_ROUND_SCALE('x', 4)", "ERR:ORA-01722: invalid number"},
        {"ORA_ROUND_SCALE(5)", "ERR:ORA-00938: not enough arguments for function"},
    });
    // A single-precision latitude bound into NUMBER(11,6) keeps six places.
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(sql.Db(), "SELECT ORA_ROUND_SCALE(?, 11, 6)", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_double(st, 1, static_cast<double>(29.123457f));
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(st, 0), 29.123457);
    sqlite3_finalize(st);
}

} // namespace
} // namespace kvora::test
