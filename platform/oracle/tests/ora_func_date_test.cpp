// Oracle's date functions and conversions on an SQLite connection, with the
// clock fixed at 2026-05-17 10:20:30.  2026-12-17 is a Thursday, and so was
// 1 January 2026 (so TRUNC(...,'WW') of 17 December is that day itself).
#include "ora_func_sql.h"

namespace kvora::test {
namespace {

class OracleDateSql : public ::testing::Test
{
protected:
    FixedClock clock;
    OraSql sql;
};

TEST_F(OracleDateSql, SysdateIsTheServersLocalTime)
{
    ExpectCases(sql, {
        {"SYSDATE()", "TEXT:2026-05-17 10:20:30"},
        {"TRUNC(SYSDATE())", "TEXT:2026-05-17 00:00:00"},
        {"TO_CHAR(SYSDATE(), 'MM/DD/YYYY')", "TEXT:05/17/2026"},
        {"SYSDATE(1)", "ERR:ORA-00939: too many arguments for function"},
    });
}

TEST_F(OracleDateSql, SysdateFollowsTheSystemClock)
{
    SetOracleClock(nullptr);
    const std::string before = StoredDateText(OracleNow());
    const std::string value = sql.Eval("SYSDATE()");
    const std::string after = StoredDateText(OracleNow());
    ASSERT_EQ(value.rfind("TEXT:", 0), 0u);
    EXPECT_LE(before, value.substr(5));
    EXPECT_LE(value.substr(5), after);
}

TEST_F(OracleDateSql, ToDateReadsTheSystemsModels)
{
    ExpectCases(sql, {
        {"TO_DATE('05/17/2026', 'MM/DD/YYYY')", "TEXT:2026-05-17 00:00:00"},
        {"TO_DATE('20261217', 'yyyymmdd')", "TEXT:2026-12-17 00:00:00"},
        {"TO_DATE(20050102, 'yyyymmdd')", "TEXT:2005-01-02 00:00:00"},
        {"TO_DATE(200501, 'yyyymm')", "TEXT:2005-01-01 00:00:00"},
        {"TO_DATE(ORA_TEXT(20050102), 'yyyymmdd')", "TEXT:2005-01-02 00:00:00"},
        {"TO_DATE('01/01/1001', 'dd/mm/yyyy')", "TEXT:1001-01-01 00:00:00"},
        {"TO_DATE('17-DEC-2026')", "TEXT:2026-12-17 00:00:00"},
        {"TO_DATE('05-JAN-98')", "TEXT:1998-01-05 00:00:00"},
        {"TO_DATE('2026-12-17 15:04:05')", "TEXT:2026-12-17 15:04:05"},
        {"TO_DATE('')", "NULL"},
        {"TO_DATE(NULL, 'yyyymm')", "NULL"},
        {"TO_DATE('        ', 'yyyymmdd')", "NULL"},
        {"TO_DATE('20261217', NULL)", "NULL"},
        {"TO_DATE('x', 'yyyy')", "ERR:ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"TO_DATE('0', 'yyyymmdd')", "ERR:ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"TO_DATE('20261317', 'yyyymmdd')", "ERR:ORA-01843: not a valid month"},
        {"TO_DATE('20260230', 'yyyymmdd')", "ERR:ORA-01839: date not valid for month specified"},
        {"TO_DATE('2026', 'xx')", "ERR:ORA-01821: date format not recognized"},
        {"TO_DATE('17-DEC-2026 extra')", "ERR:ORA-01830: date format picture ends before converting entire input string"},
    });
}

TEST_F(OracleDateSql, ToCharFormatsDatesAndNumbers)
{
    ExpectCases(sql, {
        {"TO_CHAR('2026-12-17 15:04:05', 'mm/dd/yyyy')", "TEXT:12/17/2026"},
        {"TO_CHAR('2026-12-17 15:04:05')", "TEXT:17-DEC-26"},
        {"TO_CHAR('1998-01-05 00:00:00')", "TEXT:05-JAN-98"},
        {"TO_CHAR(TO_DATE(200501, 'yyyymm'), 'mm/yyyy')", "TEXT:01/2005"},
        {"NVL(TO_CHAR(TO_DATE('20050131', 'yyyymm' || 'dd'), 'mm/dd/yyyy'), ' ')", "TEXT:01/31/2005"},
        {"NVL(TO_NUMBER(TO_CHAR('2026-12-17 00:00:00', 'yyyymmdd')), 0)", "INT:20261217"},
        {"NVL(TO_CHAR(NULL, 'mm/dd/yyyy'), ' ')", "TEXT: "},
        {"TO_CHAR(12)", "TEXT:12"},
        {"TO_CHAR(-1 * 5)", "TEXT:-5"},
        {"TO_CHAR(0.5)", "TEXT:.5"},
        {"TO_CHAR('abc')", "TEXT:abc"},
        {"SUBSTR(TO_CHAR(200501), 1, 4)", "TEXT:2005"},
        {"TO_CHAR(12.5, '999.99')", "TEXT:  12.50"},
        {"TO_CHAR(0.5, '999.99')", "TEXT:    .50"},
        {"TO_CHAR(-3, '999.99')", "TEXT:  -3.00"},
        {"TO_CHAR(1000, '999.99')", "TEXT:#######"},
        {"TO_CHAR('12.5', '999.99')", "TEXT:  12.50"},
        {"TO_CHAR(1234.5, '999,999.99')", "TEXT:   1,234.50"},
        {"TO_CHAR(1, 'FM999')", "TEXT:1"},
        {"TO_CHAR(0, 'B999')", "TEXT:    "},
        {"TO_CHAR(5, NULL)", "NULL"},
        {"TO_CHAR('abc', '999')", "ERR:ORA-01722: invalid number"},
        {"TO_CHAR('2026-12-17 00:00:00', '999')", "ERR:ORA-01821: date format not recognized"},
        {"TO_CHAR(5, 'MM/DD')", "ERR:ORA-01481: invalid number format model"},
    });
}

TEST_F(OracleDateSql, ModelsAreKeptPerArgumentValue)
{
    // One statement, a different model on every row.
    ASSERT_TRUE(sql.Exec("CREATE TABLE t(n INTEGER, d TEXT, f TEXT);"
                         "INSERT INTO t VALUES (1, '2026-12-17 00:00:00', 'YYYY'),"
                         " (2, '2026-12-17 00:00:00', 'MM/DD'), (3, '2026-12-17 00:00:00', 'YYYY');"));
    EXPECT_EQ(sql.Column("SELECT TO_CHAR(d, f) FROM t ORDER BY n"), "TEXT:2026|TEXT:12/17|TEXT:2026");
    EXPECT_EQ(sql.Column("SELECT TO_CHAR(n * 1.5, f2) FROM (SELECT n, CASE n WHEN 2 THEN '9.99' ELSE '99' END AS f2 "
                         "FROM t) ORDER BY n"),
              "TEXT:  2|TEXT: 3.00|TEXT:  5");
    // A constant model over many rows.
    EXPECT_EQ(sql.Column("SELECT TO_CHAR(d, 'DD-Mon') FROM t ORDER BY n"), "TEXT:17-Dec|TEXT:17-Dec|TEXT:17-Dec");
}

TEST_F(OracleDateSql, MonthArithmetic)
{
    ExpectCases(sql, {
        {"ADD_MONTHS('2024-01-31 00:00:00', 1)", "TEXT:2024-02-29 00:00:00"},
        {"ADD_MONTHS('2026-01-31 10:00:00', 1)", "TEXT:2026-02-28 10:00:00"},
        {"ADD_MONTHS('2026-02-28 00:00:00', 1)", "TEXT:2026-03-31 00:00:00"},
        {"ADD_MONTHS('2026-03-31 00:00:00', -1)", "TEXT:2026-02-28 00:00:00"},
        {"ADD_MONTHS('2026-01-15 00:00:00', 1.9)", "TEXT:2026-02-15 00:00:00"},
        {"ADD_MONTHS(TO_DATE('31-JAN-2026'), 13)", "TEXT:2027-02-28 00:00:00"},
        {"ADD_MONTHS('9999-12-01 00:00:00', 1)",
         "ERR:ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"ADD_MONTHS(5, 1)", "ERR:ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        {"ADD_MONTHS(NULL, 1)", "NULL"},
        {"MONTHS_BETWEEN(TO_DATE('02-02-1995', 'MM-DD-YYYY'), TO_DATE('01-01-1995', 'MM-DD-YYYY'))",
         "REAL:1.03225806451613"},
        {"MONTHS_BETWEEN('2026-03-31 00:00:00', '2026-02-28 00:00:00')", "INT:1"},
        {"LAST_DAY('2024-02-10 08:00:00')", "TEXT:2024-02-29 08:00:00"},
        {"LAST_DAY('2026-12-17 00:00:00')", "TEXT:2026-12-31 00:00:00"},
    });
}

TEST_F(OracleDateSql, TruncToEveryUnit)
{
    const std::string d = "'2026-12-17 15:04:05'";
    const struct
    {
        const char* unit;
        const char* result;
    } cases[] = {
        {"DD", "2026-12-17 00:00:00"},   {"ww", "2026-12-17 00:00:00"},   {"IW", "2026-12-14 00:00:00"},
        {"W", "2026-12-15 00:00:00"},    {"DAY", "2026-12-13 00:00:00"},  {"D", "2026-12-13 00:00:00"},
        {"MM", "2026-12-01 00:00:00"},   {"MONTH", "2026-12-01 00:00:00"}, {"Q", "2026-10-01 00:00:00"},
        {"YYYY", "2026-01-01 00:00:00"}, {"YEAR", "2026-01-01 00:00:00"}, {"IYYY", "2025-12-29 00:00:00"},
        {"CC", "2001-01-01 00:00:00"},   {"HH24", "2026-12-17 15:00:00"}, {"HH", "2026-12-17 15:00:00"},
        {"MI", "2026-12-17 15:04:00"},   {"J", "2026-12-17 00:00:00"},
    };
    EXPECT_EQ(sql.Eval("TRUNC(" + d + ")"), "TEXT:2026-12-17 00:00:00");
    for (const auto& c : cases)
        EXPECT_EQ(sql.Eval("TRUNC(" + d + ", '" + c.unit + "')"), std::string("TEXT:") + c.result) << c.unit;
    ExpectCases(sql, {
        {"TRUNC('2026-12-20 09:00:00', 'WW')", "TEXT:2026-12-17 00:00:00"}, // Sunday: back to Thursday
        {"TRUNC('2026-12-16 09:00:00', 'ww')", "TEXT:2026-12-10 00:00:00"},
        {"TRUNC(TO_DATE('17-DEC-2026'), 'ww')", "TEXT:2026-12-17 00:00:00"},
        {"TRUNC(ORA_DATE_ADD('2026-12-24 00:00:00', -7), 'ww')", "TEXT:2026-12-17 00:00:00"},
        {"TRUNC('2026-12-17 00:00:00', 'XX')", "ERR:ORA-01899: bad precision specifier"},
        {"TRUNC('2026-12-17 00:00:00', NULL)", "NULL"},
        {"TRUNC('0001-01-03 00:00:00', 'IW')", "TEXT:0001-01-01 00:00:00"}, // a Monday
        {"TRUNC('0001-01-03 00:00:00', 'DAY')",
         "ERR:ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    });
}

TEST_F(OracleDateSql, RoundToTheNearestUnit)
{
    ExpectCases(sql, {
        {"ROUND('2026-12-17 15:04:05')", "TEXT:2026-12-18 00:00:00"},
        {"ROUND('2026-12-17 11:59:59')", "TEXT:2026-12-17 00:00:00"},
        {"ROUND('2026-12-17 12:00:00')", "TEXT:2026-12-18 00:00:00"},
        {"ROUND('2026-12-17 00:00:00', 'MM')", "TEXT:2027-01-01 00:00:00"},
        {"ROUND('2026-12-15 23:59:59', 'MM')", "TEXT:2026-12-01 00:00:00"},
        {"ROUND('2000-10-27 00:00:00', 'YEAR')", "TEXT:2001-01-01 00:00:00"},
        {"ROUND('2026-06-30 23:59:59', 'YYYY')", "TEXT:2026-01-01 00:00:00"},
        {"ROUND('2026-07-01 00:00:00', 'YYYY')", "TEXT:2027-01-01 00:00:00"},
        {"ROUND('2026-11-16 00:00:00', 'Q')", "TEXT:2027-01-01 00:00:00"},
        {"ROUND('2026-11-15 00:00:00', 'Q')", "TEXT:2026-10-01 00:00:00"},
        {"ROUND('2026-12-17 15:30:00', 'HH')", "TEXT:2026-12-17 16:00:00"},
        {"ROUND('2026-12-17 15:29:59', 'HH24')", "TEXT:2026-12-17 15:00:00"},
        {"ROUND('2026-12-17 15:04:30', 'MI')", "TEXT:2026-12-17 15:05:00"},
        {"ROUND('2026-12-17 00:00:00', 'CC')", "TEXT:2001-01-01 00:00:00"},
        {"ROUND('2051-01-01 00:00:00', 'CC')", "TEXT:2101-01-01 00:00:00"},
        {"ROUND('9999-12-31 12:00:00')", "ERR:ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    });
}

TEST_F(OracleDateSql, DateArithmetic)
{
    ExpectCases(sql, {
        {"ORA_DATE_ADD('2026-12-31 23:00:00', ORA_DIV(1, 24))", "TEXT:2027-01-01 00:00:00"},
        {"ORA_DATE_ADD('2026-12-17 00:00:00', -7)", "TEXT:2026-12-10 00:00:00"},
        {"ORA_DATE_ADD(7, '2026-12-17 00:00:00')", "TEXT:2026-12-24 00:00:00"},
        {"ORA_DATE_ADD('17-DEC-26', 1)", "TEXT:2026-12-18 00:00:00"},
        {"ORA_DATE_ADD('0001-01-01 00:00:00', -1)",
         "ERR:ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"ORA_DATE_ADD(NULL, 1)", "NULL"},
        {"ORA_DATE_SUB('2026-12-17 12:00:00', '2026-12-16 00:00:00')", "REAL:1.5"},
        {"ORA_DATE_SUB('2026-03-01 00:00:00', '2026-02-01 00:00:00')", "INT:28"},
        {"ORA_DATE_SUB('2026-02-01 00:00:00', '2026-03-01 00:00:00')", "INT:-28"},
        {"ORA_ADD('2026-12-17 00:00:00', 1)", "TEXT:2026-12-18 00:00:00"},
        {"ORA_ADD(1, '2026-12-17 00:00:00')", "TEXT:2026-12-18 00:00:00"},
        {"ORA_ADD('2026-12-17 00:00:00', '2026-12-17 00:00:00')", "ERR:ORA-00975: date + date not allowed"},
        {"ORA_SUB('2026-12-17 00:00:00', '2026-12-10 00:00:00')", "INT:7"},
        {"ORA_SUB(SYSDATE(), 7)", "TEXT:2026-05-10 10:20:30"},
        {"ORA_SUB(5, '2026-12-17 00:00:00')", "ERR:ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
    });
}

TEST_F(OracleDateSql, DateRangesExcludeTimesOnTheLastDay)
{
    ASSERT_TRUE(sql.Exec("CREATE TABLE w(d TEXT);"
                         "INSERT INTO w VALUES ('2026-12-01 00:00:00'), ('2026-12-31 00:00:00'), "
                         "('2026-12-31 08:00:00'), ('2027-01-01 00:00:00');"));
    EXPECT_EQ(sql.Column("SELECT d FROM w WHERE d BETWEEN TO_DATE('12/01/2026','MM/DD/YYYY') "
                         "AND TO_DATE('12/31/2026','MM/DD/YYYY') ORDER BY d"),
              "TEXT:2026-12-01 00:00:00|TEXT:2026-12-31 00:00:00");
}

} // namespace
} // namespace kvora::test
