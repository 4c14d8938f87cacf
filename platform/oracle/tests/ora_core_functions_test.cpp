// The Oracle function library through a session, on both back ends: the
// same statements give the same texts ('' is NULL, Oracle's number text,
// DD-MON-YY), whether SQLite's functions or the server's compute them.
#include "ora_core_fixture.h"

#include <cstdlib>
#include <cstring>

namespace kvora::test {

namespace {

struct FunctionCase
{
    const char* expr;
    const char* expected; // rendered text, kNull for NULL
};

class Functions : public OraFixture
{
protected:
    void Prepare() override
    {
        Exec("create table v (n number, t varchar2(20), d date, c char(4))");
        Exec("insert into v values (-2.5, 'Abc', to_date('05-01-1998 13:45:10', 'DD-MM-YYYY HH24:MI:SS'), 'x')");
        Exec("commit");
    }

    void Check(std::initializer_list<FunctionCase> cases)
    {
        for (const FunctionCase& c : cases)
            EXPECT_EQ(Value(std::string("select ") + c.expr + " from v"), c.expected) << c.expr;
    }
};

TEST_P(Functions, TextFunctionsTreatEmptyTextAsNull)
{
    Check({{"substr(t, 2)", "bc"},
           {"substr(t, -2, 1)", "b"},
           {"substr(t, 0, 2)", "Ab"},
           {"substr(t, 5)", kNull.c_str()},
           {"substr(t, 2, 0)", kNull.c_str()},
           {"instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
           {"instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
           {"instr(t, 'z')", "0"},
           {"length('')", kNull.c_str()},
           {"length(c)", "4"},
           {"c || '#'", "x   #"},
           {"lpad(t, 6, '*')", "***Abc"},
           {"rpad(t, 2)", "Ab"},
           {"ltrim('xxAxx', 'x')", "Axx"},
           {"rtrim('   ')", kNull.c_str()},
           {"replace(t, 'b')", "Ac"},
           {"replace(t, 'Abc', '')", kNull.c_str()},
           {"translate('2KRW229', '0123456789', '9999999999')", "9KRW999"},
           {"upper(t) || lower(t) || initcap('the SOAP')", "ABCabcThe Soap"},
           {"nvl(substr(t, 9), 'none')", "none"},
           {"nvl(substr(t, 1, null), 'none')", "none"},
           {"nvl2(t, 'set', 'unset')", "set"},
           {"decode(t, 'x', 1, 'Abc', 2, 3)", "2"},
           {"decode(null, null, 'null matches', 'no')", "null matches"},
           {"lesort('ocs-g 0099') || '<' || lesort('OCS-G 100')", "OCS-G 0299<OCS-G 03100"},
           {"concat(t, null)", "Abc"},
           {"ascii('A') || chr(66)", "65B"}});
    EXPECT_EQ(ErrorOf("select instr(t, 'b', 1, 0) from v").code, 1428);
    EXPECT_EQ(ErrorOf("select chr(-1) from v").code, 1428);
}

TEST_P(Functions, NumbersRenderAsOracleDoes)
{
    Check({{"n", "-2.5"},
           {"n * 2", "-5"},
           {"1 / 3", ".333333333333333"},
           {"7 / 2", "3.5"},
           {"n || '|' || to_char(n / 10)", "-2.5|-.25"},
           {"round(n)", "-3"},
           {"round(2.345, 2)", "2.35"},
           {"trunc(-2.7)", "-2"},
           {"nvl(round(null), 1) + nvl(trunc(null, 1), 2)", "3"},
           {"mod(11, 4) || mod(5, 0)", "35"},
           {"abs(n) + sign(n) + ceil(1.1) + floor(1.9)", "4.5"},
           {"power(2, 10)", "1024"},
           {"sqrt(16)", "4"},
           {"to_number(' 12.50 ')", "12.5"},
           {"to_number('')", kNull.c_str()},
           {"greatest(3, 7, 5) || least('b', 'a')", "7a"},
           {"to_char(1234.5, '9999.99')", " 1234.50"},
           {"to_char(0.5, 'FM990.00')", "0.50"},
           {"to_char('12.5', '999.99')", "  12.50"},
           {"to_number('1,234.50', '9,999.99')", "1234.5"},
           {"sqrt(26)", "5.09901951359278"},
           {"'[' || to_char(1000, '999.99') || ']'", "[#######]"},
           {"'[' || to_char(-5, '$999') || to_char(1234, '$9,999') || ']'", "[  -$5 $1,234]"},
           {"'[' || to_char(0, 'B999') || ']'", "[    ]"},
           {"to_char(-0.00012, '9.9EEEE') || to_char(1234.5, 'TME') || to_char(n / 10, 'TM')",
            "-1.2E-041.2345E+03-.25"}});
    EXPECT_EQ(ErrorOf("select to_number('12x') from v").code, 1722);
    EXPECT_EQ(ErrorOf("select to_number('123', '99') from v").code, 1722);
    EXPECT_EQ(ErrorOf("select to_number('1e200') from v").code, 1426);
    EXPECT_EQ(ErrorOf("select power(10, 400) from v").code, 1426);
    EXPECT_EQ(ErrorOf("select sqrt(n) from v").code, 1428);
    EXPECT_EQ(ErrorOf("select 1 / (n + 2.5) from v").code, 1476);
}

TEST_P(Functions, DatesReadAndWriteWithOracleModels)
{
    Check({{"d", "05-JAN-98"},
           {"to_char(d)", "05-JAN-98"},
           {"to_char(d, 'YYYY-MM-DD HH24:MI:SS')", "1998-01-05 13:45:10"},
           {"to_char(d, 'MM/DD/YYYY')", "01/05/1998"},
           {"to_char(trunc(d), 'HH24:MI')", "00:00"},
           {"to_char(trunc(d, 'MM'), 'DD')", "01"},
           {"to_char(round(d), 'DD')", "06"},
           {"to_char(round(d, 'MM'), 'DD-MM') || to_char(round(d + 11, 'MM'), ' DD-MM')", "01-01 01-02"},
           {"to_char(round(d, 'YYYY'), 'YYYY') || to_char(round(add_months(d, 6), 'YYYY'), ' YYYY')", "1998 1999"},
           {"to_char(add_months(d, 1), 'DD-MON-YYYY')", "05-FEB-1998"},
           {"to_char(add_months(to_date('31-01-1998', 'DD-MM-YYYY'), 1), 'DD')", "28"},
           {"to_char(last_day(d), 'DD')", "31"},
           {"months_between(to_date('02-02-1995', 'MM-DD-YYYY'), to_date('01-01-1995', 'MM-DD-YYYY'))",
            "1.03225806451613"},
           {"to_char(d + 1, 'DD')", "06"},
           {"trunc(d + 1.5 - d, 1)", "1.5"},
           {"to_char(to_date('01-JAN-49'), 'YYYY') || to_char(to_date('01-JAN-50'), 'YYYY')", "20491950"},
           {"to_char(to_date(199807, 'yyyymm'), 'MON YYYY')", "JUL 1998"},
           {"to_char(trunc(to_date('20-DEC-2026', 'DD-MON-YYYY'), 'WW'), 'MM/DD')", "12/17"},
           {"to_char(round(to_date('16-NOV-2026', 'DD-MON-YYYY'), 'Q'), 'MM/DD/YYYY')", "01/01/2027"},
           {"to_char(round(to_date('15-NOV-2026', 'DD-MON-YYYY'), 'Q'), 'MM/DD/YYYY')", "10/01/2026"},
           {"to_char(round(to_date('01-JAN-2051', 'DD-MON-YYYY'), 'CC'), 'YYYY')", "2101"},
           {"to_date('  ', 'YYYY')", kNull.c_str()},
           {"count(*)", "1"}});
    EXPECT_EQ(ErrorOf("select to_date('01/02/2003', 'qq/zz') from v").code, 1821);
}

// The models the programs read dates with, from texts typed by users or
// written by programs: Oracle's leniency and its error numbers.
TEST_P(Functions, DateTextsReadAsOracleReadsThem)
{
    const struct
    {
        const char* text;
        const char* model;
        const char* stored; // the start of the date's stored form, or the error number
    } cases[] = {
        {"12/17/2026", "MM/DD/YYYY", "2026-12-17 00:00:00"},
        {" 1/2/2026 ", "MM/DD/YYYY", "2026-01-02 00:00:00"},
        {"12.17.2026", "MM/DD/YYYY", "2026-12-17 00:00:00"},
        {"12172026", "MM/DD/YYYY", "2026-12-17 00:00:00"},
        {"12/17/2026 15:04:05", "MM/DD/YYYY HH24:MI:SS", "2026-12-17 15:04:05"},
        {"12/17/2026", "MM/DD/YYYY HH24:MI:SS", "2026-12-17 00:00:00"},
        {"20261217", "yyyymmdd", "2026-12-17 00:00:00"},
        {"200501", "yyyymm", "2005-01-01 00:00:00"},
        {"01/01/1001", "dd/mm/yyyy", "1001-01-01 00:00:00"},
        {"05-jan-98", "DD-MON-RR", "1998-01-05 00:00:00"},
        {"17-December-2026", "DD-MON-YYYY", "2026-12-17 00:00:00"},
        {"17-DEC-2026", "DD-MM-YYYY", "2026-12-17 00:00:00"},
        {"Year 2026 03:30 PM", "\"Year\" YYYY HH:MI AM", "2026-"},
        {"12/17", "MM/DD/YYYY", "1840"},
        {"2026", "yyyymmdd", "1840"},
        {"12/17/2026 extra", "MM/DD/YYYY", "1830"},
        {"2026121701", "yyyymmdd", "1830"},
        {"13/17/2026", "MM/DD/YYYY", "1843"},
        {"17-12-2026", "DD-MON-YYYY", "1843"},
        {"02/29/2026", "MM/DD/YYYY", "1839"},
        {"02/32/2026", "MM/DD/YYYY", "1847"},
        {"12/xx/2026", "MM/DD/YYYY", "1858"},
        {"00000101", "yyyymmdd", "1841"},
        {"12/17/2026 25:00", "MM/DD/YYYY HH24:MI", "1850"},
        {"12/17/2026 10:61", "MM/DD/YYYY HH24:MI", "1851"},
        {"Yr 2026", "\"Year \"YYYY", "1861"},
    };
    for (const auto& c : cases) {
        const std::string sql = std::string("select to_char(to_date('") + c.text + "', '" + c.model +
                                "'), 'YYYY-MM-DD HH24:MI:SS') from v";
        if (std::strchr(c.stored, '-'))
            EXPECT_EQ(Value(sql).rfind(c.stored, 0), 0u) << c.text << " / " << c.model << ": " << Value(sql);
        else
            EXPECT_EQ(ErrorOf(sql).code, std::atoi(c.stored)) << c.text << " / " << c.model;
    }
}

// Edge cases where the server's functions once differed from SQLite's:
// the same value, or the same error number, on both back ends.
TEST_P(Functions, EdgeCasesGiveTheSameValueOrError)
{
    const FunctionCase cases[] = {
        // number models Oracle rejects
        {"to_char(1, '9.9.9')", "ORA-01481"},
        {"to_char(1, 'X99')", "ORA-01481"},
        {"to_char(1, '99S9')", "ORA-01481"},
        {"to_char(1, 'S9MI')", "ORA-01481"},
        {"to_char(1, '9EEEE9')", "ORA-01481"},
        {"to_char(1, 'FTM')", "ORA-01481"},
        {"to_char(1, ',99')", "ORA-01481"},
        {"to_number('12', 'xx')", "ORA-01481"},
        {"to_char(12, 'S9G9') || to_char(-3, 'fmtm')", "+1,2-3"},
        // VARCHAR2 results are at most 4000 characters long
        {"length(rpad('a', 5000))", "4000"},
        {"length(lpad(t, 4001, 'xy'))", "4000"},
        // CHR and ASCII by the bytes of a UTF-8 character
        {"ascii('\xc3\xa9') || ' ' || ascii('\xe2\x82\xac') || ' ' || ascii('A')", "50089 14844588 65"},
        {"chr(50089) || chr(14844588) || chr(65)", "\xc3\xa9\xe2\x82\xac" "A"},
        {"ascii(chr(14844588))", "14844588"},
        {"chr(4294967296)", "ORA-01428"},
        // DECODE converts every result for every row, a search value only
        // when it is reached and the value is not NULL
        {"decode(1, 1, 2, 'x')", "ORA-01722"},
        {"decode(t, 'Abc', n, t)", "ORA-01722"},
        {"decode(t, 'Abc', d, 'x')", "ORA-01858"},
        {"decode(t, 'x', d, '06-JAN-98') || decode(t, 'Abc', d, 5) || decode(t, 'Abc', 5, d)", "06-JAN-9805-JAN-985"},
        {"decode(n, -2.5, 'a', 'x', 'b')", "a"},
        {"decode(null, 1, 'a', 'x', 'b', 'c') || decode(substr(t, 9), 1, 'a', 'x', 'b', 'c')", "cc"},
        {"decode(n, 1, 'a', 'x', 'b', 'c')", "ORA-01722"},
        {"decode(t, 'x', 5, d)", "ORA-00932"},
        {"decode(t, 'x', d, 5)", "ORA-00932"},
        {"decode(d, 5, 1, 2)", "ORA-00932"},
        {"decode(n, d, 1, 2)", "ORA-00932"},
        {"decode(d, null, 'a', 'b') || decode(d, d, 'c')", "bc"},
        // names take their case from the way the model writes them
        {"to_char(d, 'MOn') || to_char(d, ' mON') || to_char(d, ' Mon') || to_char(d, ' MOnth') || '|'",
         "JAN jan Jan JANUARY  |"},
        {"to_char(d, 'DAy') || '|' || to_char(d, 'dY') || '|' || to_char(d, 'Dy')", "MONDAY   |mon|Mon"},
        {"to_char(d, 'Am') || to_char(d, ' aM') || to_char(d, ' A.m. Ad BC')", "Pm pm P.m. Ad AD"},
        {"to_char(d, 'DDTh') || to_char(d, ' DdtH') || to_char(d, ' yyyy Hh24:mI')", "05TH 05th 1998 13:45"},
        {"to_char(add_months(d, 3), 'Rm') || to_char(d, 'rm') || '|'", "Iv  i   |"},
        {"to_char(d, 'DD-MON-YYYY \"Mon\" Mon')", "05-JAN-1998 Mon Jan"},
        // a signed year or century: a blank before an AD one (FM drops it)
        {"to_char(d, 'SYYYY') || '|' || to_char(d, 'SCC') || '|' || to_char(d, 'fmSYYYY')", " 1998| 20|1998"},
        // every date model element TO_DATE reads, and those it refuses
        {"to_date('31-04-2026 Thursday', 'DD-MM-YYYY DAY')", "ORA-01839"},
        {"to_date('31-06-2,026', 'DD-MM-Y,YYY')", "ORA-01839"},
        {"to_date('31st-06-2026', 'DDTH-MM-YYYY')", "ORA-01839"},
        {"to_date('31-06-2026', 'FXDD-MM-YYYY')", "ORA-01839"},
        {"to_date('2026-400', 'YYYY-DDD')", "ORA-01848"},
        {"to_date('30-02-2026 1', 'DD-MM-YYYY Q')", "ORA-01820"},
        {"to_date('2026 06 30', 'IYYY MM DD')", "ORA-01820"},
        {"to_date('31-JUN-2026', 'DD-RM-YYYY')", "ORA-01843"},
        {"to_date('17/06/2026', 'FXDD-MM-YYYY')", "ORA-01861"},
        {"to_date('7-06-2026', 'FXDD-MM-YYYY')", "ORA-01862"},
        {"to_date('2026 1 2', 'YYYY DD DD')", "ORA-01810"},
        {"to_date('2026-045 1', 'YYYY-DDD J')", "ORA-01811"},
        {"to_date('-2026', 'SYYYY')", "ORA-01841"},
        {"to_date('12-06-2026 13 PM', 'DD-MM-YYYY HH24 AM')", "ORA-01818"},
        {"to_date('8 12-06-2026', 'D DD-MM-YYYY')", "ORA-01846"},
        {"to_date('Fryday 12-06-2026', 'DAY DD-MM-YYYY')", "ORA-01846"},
        {"to_date('12-06-2026 86400', 'DD-MM-YYYY SSSSS')", "ORA-01853"},
        {"to_char(to_date('2026-045 3', 'YYYY-DDD HH24'), 'YYYY-MM-DD HH24:MI:SS')", "2026-02-14 03:00:00"},
        {"to_char(to_date('2461000', 'J'), 'YYYY-MM-DD')", "2025-11-20"},
        {"to_char(to_date('15-VI-2026 00061', 'DD-RM-YYYY SSSSS'), 'YYYY-MM-DD HH24:MI:SS')", "2026-06-15 00:01:01"},
        {"to_char(to_date('Wed 17th of June, 2,026 ad 3 pm', 'DY DDTH \"of\" MONTH, Y,YYY AD HH AM'),"
         " 'YYYY-MM-DD HH24:MI:SS')",
         "2026-06-17 15:00:00"},
        {"to_char(to_date('17-06-2026', 'FXDD-MM-YYYY'), 'YYYY-MM-DD') ||"
         " to_char(to_date('4 17-06-2026', 'D DD-MM-YYYY'), ' DD')",
         "2026-06-17 17"},
    };
    for (const FunctionCase& c : cases) {
        const std::string sql = std::string("select ") + c.expr + " from v";
        if (std::strncmp(c.expected, "ORA-", 4) == 0)
            EXPECT_EQ(ErrorOf(sql).code, std::atoi(c.expected + 4)) << c.expr;
        else
            EXPECT_EQ(Value(sql), c.expected) << c.expr;
    }
}

KVORA_ON_BOTH_BACKENDS(Functions);

} // namespace

} // namespace kvora::test
