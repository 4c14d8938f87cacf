// Oracle format models through their C++ interface: TO_CHAR of dates and
// numbers, TO_DATE and TO_NUMBER.  Expected texts follow Oracle's SQL
// Reference (format model elements, string-to-date conversion rules);
// 2026-12-17 is a Thursday, day 351 of a year that began on a Thursday.
#include "ora_errors.h"
#include "ora_format.h"

#include <gtest/gtest.h>

namespace kvora {
namespace {

const OracleDate kDate{2026, 12, 17, 15, 4, 5};
const OracleDate kNow{2026, 5, 17, 10, 20, 30};

std::string DateText(const OracleDate& d, const char* model)
{
    OracleDateModel m;
    const int rc = m.Compile(model);
    return rc ? "ERR " + std::to_string(rc) : m.Format(d);
}

// TO_DATE: the stored form, or "ERR <code>".
std::string ParsedDate(const char* text, const char* model)
{
    OracleDateModel m;
    int rc = m.Compile(model);
    OracleDate d;
    if (rc == 0)
        rc = m.Parse(text, kNow, d);
    return rc ? "ERR " + std::to_string(rc) : StoredDateText(d);
}

std::string NumberText(double v, const char* model)
{
    OracleNumberModel m;
    const int rc = m.Compile(model);
    return rc ? "ERR " + std::to_string(rc) : m.Format(OracleDecimal::FromDouble(v));
}

TEST(OracleDateModel, FormatsTheSystemsModels)
{
    const struct
    {
        const char* model;
        const char* text;
    } cases[] = {
        {"MM/DD/YYYY", "12/17/2026"}, {"mm/dd/yyyy", "12/17/2026"}, {"YYYY/MM/DD", "2026/12/17"},
        {"yyyy/mm/dd", "2026/12/17"}, {"yyyymmdd", "20261217"},     {"YYYYMMDD", "20261217"},
        {"mm/yyyy", "12/2026"},       {"YYYY", "2026"},             {"DD-MON-YY", "17-DEC-26"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText(kDate, c.model), c.text) << c.model;
}

TEST(OracleDateModel, NamesFollowTheCaseOfTheElement)
{
    const struct
    {
        const char* model;
        const char* text;
    } cases[] = {
        {"dd-Mon-yyyy", "17-Dec-2026"},   {"dd-mon-yyyy", "17-dec-2026"}, {"DD-MON-YYYY", "17-DEC-2026"},
        {"DD-MOn-YYYY", "17-DEC-2026"},   {"Month", "December "},         {"MONTH", "DECEMBER "},
        {"month", "december "},           {"fmMonth", "December"},        {"Day", "Thursday "},
        {"fmDay", "Thursday"},            {"DY", "THU"},                  {"Dy", "Thu"},
        {"HH:MI AM", "03:04 PM"},         {"HH12:MI a.m.", "03:04 p.m."}, {"HH24:MI:SS", "15:04:05"},
        {"fmMonth DD, YYYY", "December 17, 2026"}, {"AD YYYY", "AD 2026"}, {"B.C.", "A.D."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText(kDate, c.model), c.text) << c.model;
}

TEST(OracleDateModel, NumericElements)
{
    const struct
    {
        const char* model;
        const char* text;
    } cases[] = {
        {"D", "5"},          {"DDD", "351"},      {"WW", "51"},        {"W", "3"},
        {"Q", "4"},          {"IW", "51"},        {"IYYY", "2026"},    {"J", "2461392"},
        {"CC", "21"},        {"SCC", " 21"},      {"SSSSS", "54245"},  {"Y,YYY", "2,026"},
        {"YYY", "026"},      {"YY", "26"},        {"Y", "6"},          {"RR", "26"},
        {"RRRR", "2026"},    {"SYYYY", " 2026"},  {"fmRM", "XII"},
        {"DDTH", "17TH"},    {"ddth", "17th"},    {"\"Quarter \"Q", "Quarter 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText(kDate, c.model), c.text) << c.model;
    EXPECT_EQ(DateText({2026, 5, 7}, "fmMM/DD/YYYY"), "5/7/2026");
    EXPECT_EQ(DateText({2026, 5, 7}, "MM/DD/YYYY"), "05/07/2026");
    EXPECT_EQ(DateText({999, 1, 1}, "YYYY"), "0999");
    EXPECT_EQ(DateText({2000, 1, 1}, "CC"), "20");
    EXPECT_EQ(DateText({2026, 1, 1}, "fmDDTH"), "1ST");
    EXPECT_EQ(DateText({2026, 1, 2}, "fmDDTH"), "2ND");
    EXPECT_EQ(DateText({2026, 1, 3}, "fmDDTH"), "3RD");
    EXPECT_EQ(DateText({2026, 1, 11}, "fmDDTH"), "11TH");
    EXPECT_EQ(DateText({2026, 1, 22}, "fmDDTH"), "22ND");
    EXPECT_EQ(DateText({2026, 1, 1, 0, 30}, "HH:MI AM"), "12:30 AM");
    EXPECT_EQ(DateText({2026, 1, 1, 12, 30}, "HH:MI PM"), "12:30 PM");
    EXPECT_EQ(DateText({2027, 1, 1}, "IW IYYY"), "53 2026"); // Friday: last ISO week of 2026
}

TEST(OracleDateModel, UnknownElementsAreRejected)
{
    for (const char* model : {"XX", "MM/DD/YYYY\"", "FF", "DDSP", "TS", "YEAR"})
        EXPECT_EQ(DateText(kDate, model), "ERR 1821") << model;
}

TEST(OracleDateModel, ReadsDatesAsOracleDoes)
{
    const struct
    {
        const char* text;
        const char* model;
        const char* stored;
    } cases[] = {
        {"12/17/2026", "MM/DD/YYYY", "2026-12-17 00:00:00"},
        {"1/2/2026", "MM/DD/YYYY", "2026-01-02 00:00:00"},          // one-digit fields
        {"  12/17/2026  ", "MM/DD/YYYY", "2026-12-17 00:00:00"},    // blanks ignored
        {"12.17.2026", "MM/DD/YYYY", "2026-12-17 00:00:00"},        // any punctuation
        {"12172026", "MM/DD/YYYY", "2026-12-17 00:00:00"},          // punctuation left out
        {"20261217", "yyyymmdd", "2026-12-17 00:00:00"},
        {"200501", "yyyymm", "2005-01-01 00:00:00"},                // missing day: the first
        {"01/01/1001", "dd/mm/yyyy", "1001-01-01 00:00:00"},
        {"17-DEC-2026", "DD-MON-RR", "2026-12-17 00:00:00"},        // RR takes RRRR
        {"05-JAN-98", "DD-MON-RR", "1998-01-05 00:00:00"},
        {"05-JAN-49", "DD-MON-RR", "2049-01-05 00:00:00"},
        {"05-JAN-98", "DD-MON-YY", "2098-01-05 00:00:00"},          // YY: this century
        {"05-JAN-1998", "DD-MON-YY", "1998-01-05 00:00:00"},        // YY takes YYYY
        {"17-dec-2026", "DD-MON-YYYY", "2026-12-17 00:00:00"},
        {"17-December-2026", "DD-MON-YYYY", "2026-12-17 00:00:00"}, // MON takes MONTH
        {"17-Dec-2026", "DD-MONTH-YYYY", "2026-12-17 00:00:00"},    // MONTH takes MON
        {"17-DEC-2026", "DD-MM-YYYY", "2026-12-17 00:00:00"},       // MM takes MON
        {"1-1-99", "MM-DD-YYYY", "0099-01-01 00:00:00"},
        {"12/17/2026 15:04:05", "MM/DD/YYYY HH24:MI:SS", "2026-12-17 15:04:05"},
        {"12/17/2026", "MM/DD/YYYY HH24:MI:SS", "2026-12-17 00:00:00"}, // time left out
        {"03:30 PM", "HH:MI AM", "2026-05-01 15:30:00"},           // first of this month
        {"12:15 a.m.", "HH:MI AM", "2026-05-01 00:15:00"},
        {"2026 351", "YYYY DDD", "2026-12-17 00:00:00"},
        {"2461392", "J", "2026-12-17 00:00:00"},
        {"54245", "SSSSS", "2026-05-01 15:04:05"},
        {"Year 2026", "\"Year \"YYYY", "2026-05-01 00:00:00"},
        {"THURSDAY 12/17/2026", "DAY MM/DD/YYYY", "2026-12-17 00:00:00"},
        {"XII 2026", "RM YYYY", "2026-12-01 00:00:00"},
        {"17TH DEC 2026", "DDTH MON YYYY", "2026-12-17 00:00:00"},
        {"12/17/2026", "FXMM/DD/YYYY", "2026-12-17 00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsedDate(c.text, c.model), c.stored) << c.text << " / " << c.model;
}

TEST(OracleDateModel, InputErrorsCarryOraclesCodes)
{
    const struct
    {
        const char* text;
        const char* model;
        int code;
    } cases[] = {
        {"12/17", "MM/DD/YYYY", OraInputTooShort},
        {"12/17/2026 extra", "MM/DD/YYYY", OraFormatEndsBeforeInput},
        {"13/17/2026", "MM/DD/YYYY", OraInvalidMonth},
        {"ab/17/2026", "MM/DD/YYYY", OraInvalidMonth},
        {"17-12-2026", "DD-MON-YYYY", OraInvalidMonth},
        {"02/30/2026", "MM/DD/YYYY", OraDateNotValidForMonth},
        {"02/29/2026", "MM/DD/YYYY", OraDateNotValidForMonth},
        {"02/32/2026", "MM/DD/YYYY", OraDayOfMonthRange},
        {"12/xx/2026", "MM/DD/YYYY", OraNonNumericCharacter},
        {"0", "yyyymmdd", OraYearOutOfRange},
        {"00000101", "yyyymmdd", OraYearOutOfRange},
        {"12/17/2026 25:00", "MM/DD/YYYY HH24:MI", OraHour24Range},
        {"12/17/2026 13:00", "MM/DD/YYYY HH:MI", OraHour12Range},
        {"12/17/2026 10:61", "MM/DD/YYYY HH24:MI", OraMinuteRange},
        {"10:00:60", "HH24:MI:SS", OraSecondRange},
        {"86400", "SSSSS", OraSecondsInDayRange},
        {"2026 367", "YYYY DDD", OraDayOfYearRange},
        {"2025 366", "YYYY DDD", OraDayOfYearRange},
        {"0", "J", OraJulianRange},
        {"10:00 XM", "HH:MI AM", OraMeridianRequired},
        {"15:00 PM", "HH24:MI AM", OraHH24WithMeridian},
        {"FUNDAY 12/17/2026", "DAY MM/DD/YYYY", OraInvalidDayOfWeek},
        {"Yr 2026", "\"Year \"YYYY", OraLiteralMismatch},
        {"1/17/2026", "FXMM/DD/YYYY", OraNumericLengthMismatch},
        {"12-17-2026", "FXMM/DD/YYYY", OraLiteralMismatch},
        {"4 2026", "Q YYYY", OraFormatNotForInput},
        {"51 2026", "WW YYYY", OraFormatNotForInput},
        {"12 12", "MM MM", OraFormatCodeTwice},
        {"2461392 351", "J DDD", OraJulianWithDayOfYear},
        {"-2026", "SYYYY", OraYearOutOfRange},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsedDate(c.text, c.model), "ERR " + std::to_string(c.code)) << c.text << " / " << c.model;
}

TEST(OracleDateModel, SessionModelReadsWhatItWrites)
{
    OracleDate d;
    ASSERT_EQ(OracleDateModel::Session().Parse("05-JAN-98", kNow, d), 0);
    EXPECT_EQ(StoredDateText(d), "1998-01-05 00:00:00");
    EXPECT_EQ(OracleDateModel::Session().Format(d), "05-JAN-98");
}

TEST(OracleNumberModel, PositionalModels)
{
    const struct
    {
        double value;
        const char* model;
        const char* text;
    } cases[] = {
        {1234.5, "999,999.99", "   1,234.50"},
        {12.5, "999.99", "  12.50"},
        {0.5, "999.99", "    .50"},
        {-3, "999.99", "  -3.00"},
        {1000, "999.99", "#######"},
        {0, "999", "   0"},
        {0.5, "990.99", "   0.50"},
        {123, "0000", " 0123"},
        {-1234.567, "9,999.99", "-1,234.57"},
        {12.345, "99.9", " 12.3"},
        {12.35, "99.9", " 12.4"},
        {-12.35, "99.9", "-12.4"},
        {99.96, "99.9", "#####"},
        {5, "$999", "   $5"},
        {-5, "$999", "  -$5"},
        {1234, "$9,999", " $1,234"},
        {123, "S999", "+123"},
        {-123, "S999", "-123"},
        {123, "999S", "123+"},
        {-123, "999MI", "123-"},
        {123, "999MI", "123 "},
        {-123, "999PR", "<123>"},
        {123, "999PR", " 123 "},
        {0, "B999", "    "},
        {12345, "9.99EEEE", " 1.23E+04"},
        {-0.00012, "9.9EEEE", "-1.2E-04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value, c.model), c.text) << c.value << " / " << c.model;
}

TEST(OracleNumberModel, FillModeAndTextMinimum)
{
    const struct
    {
        double value;
        const char* model;
        const char* text;
    } cases[] = {
        {1.5, "FM999.99", "1.5"},        {1, "FM999.99", "1."},        {0.5, "FM990.99", "0.5"},
        {1234.5, "FM9,999.00", "1,234.50"}, {-3, "FM999", "-3"},      {0, "FM999", "0"},
        {123, "fm999MI", "123"},         {1234.5, "TM", "1234.5"},     {0.5, "TM9", ".5"},
        {1234.5, "TME", "1.2345E+03"},   {-0.25, "tm", "-.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value, c.model), c.text) << c.value << " / " << c.model;
}

TEST(OracleNumberModel, InvalidModelsAreRejected)
{
    for (const char* model : {"9.9.9", ",999", "9.9,9", "99S9", "MI999", "abc", "", "$$9", "9EEEE9", "99MIPR", "X", "RN"})
        EXPECT_EQ(NumberText(1, model), "ERR 1481") << model;
}

TEST(OracleNumberModel, ReadsNumbersThroughTheModel)
{
    const struct
    {
        const char* text;
        const char* model;
        double value;
    } cases[] = {
        {"1,234.50", "9,999.99", 1234.5}, {"$1,234", "$9,999", 1234}, {"<12>", "99PR", -12},
        {"12-", "99MI", -12},             {"-12", "99", -12},         {" 12 ", "999", 12},
        {"1.23E+04", "9.99EEEE", 12300},  {"+5", "S9", 5},            {"1234.5", "TM", 1234.5},
    };
    for (const auto& c : cases) {
        OracleNumberModel m;
        ASSERT_EQ(m.Compile(c.model), 0) << c.model;
        OracleNumber n;
        ASSERT_EQ(m.Parse(c.text, n), TextNumber::Number) << c.text << " / " << c.model;
        EXPECT_DOUBLE_EQ(n.AsDouble(), c.value) << c.text;
    }
    const struct
    {
        const char* text;
        const char* model;
        TextNumber result;
    } rejects[] = {
        {"123", "99", TextNumber::Invalid},     {"1.234", "9.99", TextNumber::Invalid},
        {"1,234", "9999", TextNumber::Invalid}, {"1.5", "99", TextNumber::Invalid},
        {"$", "$99", TextNumber::Invalid},      {"   ", "99", TextNumber::Null},
    };
    for (const auto& r : rejects) {
        OracleNumberModel m;
        ASSERT_EQ(m.Compile(r.model), 0) << r.model;
        OracleNumber n;
        EXPECT_EQ(m.Parse(r.text, n), r.result) << r.text << " / " << r.model;
    }
}

} // namespace
} // namespace kvora
