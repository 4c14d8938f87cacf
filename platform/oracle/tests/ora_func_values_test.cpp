// Oracle values on the SQLite store: the number-to-text rule, the
// text-to-number rule, decimal rounding, and calendar arithmetic on the
// stored date form.  Julian day numbers are the published ones (2000-01-01
// is JD 2451545, 1970-01-01 is 2440588, 1858-11-17 is 2400001).
#include "ora_values.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kvora {
namespace {

TEST(OracleNumberText, RendersAsOracleDoes)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {-2.25, "-2.25"},
        {10.0, "10"},
        {200501.0, "200501"},
        {29.1234, "29.1234"},
        {0.1 + 0.2, ".3"},                 // 15 significant digits
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {1234567.891, "1234567.891"},
        {0.00001, ".00001"},
        {-0.0, "0"},
        {123456789012345678.0, "123456789012346000"},
        {1e21, "1000000000000000000000"},  // 22 characters: still positional
        {1e22, "1E+22"},                   // 23 would not fit
        {-1.5e25, "-1.5E+25"},
        {1e-30, "1E-30"},
        {1.23456789012345e-10, ".000000000123456789012"}, // rounded to fit 22
        {std::numeric_limits<double>::infinity(), "~"},
        {-std::numeric_limits<double>::infinity(), "-~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OracleNumberText(c.value), c.text) << c.value;
}

TEST(OracleNumberText, IntegersHaveNoPoint)
{
    EXPECT_EQ(OracleNumberText(12), "12");
    EXPECT_EQ(OracleNumberText(-1), "-1");
    EXPECT_EQ(OracleNumberText(0), "0");
    EXPECT_EQ(OracleNumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(OracleNumberText(OracleNumber::Real(12.0)), "12");
}

TEST(OracleNumberText, NeverPassesTwentyTwoCharacters)
{
    for (double v : {1.0 / 7.0, -1.0 / 7.0, 1e-7 / 3.0, -123456.0 / 7.0, 9.87654321098765e20, -9.87654321098765e-21})
        EXPECT_LE(OracleNumberText(v).size(), kOracleNumberTextMax) << v;
}

// The text made straight from the digits is the decimal's positional text,
// and the buffer form writes the same characters.
TEST(OracleNumberText, ShortFormIsTheDecimalText)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<double> values = {0.5, -0.25, 1e-8, -1e-8, 999999999999999.0, 0.1 + 0.2, 1.0 / 3.0, 12500.125};
    for (int exponent = -9; exponent <= 15; ++exponent)
        for (int i = 0; i < 200; ++i)
            values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent));
    for (double v : values) {
        const std::string fixed = OracleDecimal::FromDouble(v, 15).FixedText();
        const std::string text = OracleNumberText(v);
        if (fixed.size() <= kOracleNumberTextMax) {
            ASSERT_EQ(text, fixed) << std::hexfloat << v;
        }
        char buffer[kOracleNumberTextMax];
        ASSERT_EQ(std::string(buffer, OracleNumberText(v, buffer)), text) << v;
    }
    char buffer[kOracleNumberTextMax];
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(std::string(buffer, OracleNumberText(lowest, buffer)), "-9223372036854775808");
}

TEST(ParseOracleNumber, AcceptsOraclesNumberTexts)
{
    const struct
    {
        const char* text;
        bool isInteger;
        double value;
    } cases[] = {
        {" 12 ", true, 12},       {"-2.25", false, -2.25}, {".5", false, 0.5},  {"5.", true, 5},
        {"+3", true, 3},          {"1e3", true, 1000},     {"1.5E-3", false, 0.0015},
        {"12.0", true, 12},       {"-0", true, 0},         {"00123", true, 123},
        {"99999999999999999999", false, 1e20},
    };
    for (const auto& c : cases) {
        OracleNumber n;
        ASSERT_EQ(ParseOracleNumber(c.text, n), TextNumber::Number) << c.text;
        EXPECT_EQ(n.isInteger, c.isInteger) << c.text;
        EXPECT_DOUBLE_EQ(n.AsDouble(), c.value) << c.text;
    }
    OracleNumber n;
    ASSERT_EQ(ParseOracleNumber("9223372036854775807", n), TextNumber::Number);
    EXPECT_TRUE(n.isInteger);
    EXPECT_EQ(n.i, std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(ParseOracleNumber("-9223372036854775808", n), TextNumber::Number);
    EXPECT_EQ(n.i, std::numeric_limits<std::int64_t>::min());
    ASSERT_EQ(ParseOracleNumber("9223372036854775808", n), TextNumber::Number);
    EXPECT_FALSE(n.isInteger);
}

TEST(ParseOracleNumber, BlankIsNoValueAndOtherTextIsInvalid)
{
    OracleNumber n;
    EXPECT_EQ(ParseOracleNumber("", n), TextNumber::Null);
    EXPECT_EQ(ParseOracleNumber("   ", n), TextNumber::Null);
    for (const char* bad : {"1,000", "abc", "-", ".", "1 2", "1e", "1e+", "0x10", "12a", "--1", "inf", "nan", "$5"})
        EXPECT_EQ(ParseOracleNumber(bad, n), TextNumber::Invalid) << bad;
    EXPECT_EQ(ParseOracleNumber("1e200", n), TextNumber::Overflow);
}

TEST(OracleDecimal, RoundsOnDecimalDigits)
{
    auto rounded = [](double v, int scale) { return OracleDecimal::FromDouble(v).Rounded(scale).FixedText(); };
    auto truncated = [](double v, int scale) { return OracleDecimal::FromDouble(v).Truncated(scale).FixedText(); };
    EXPECT_EQ(rounded(2.675, 2), "2.68"); // binary 2.67499999... would give 2.67
    EXPECT_EQ(rounded(-2.5, 0), "-3");    // half away from zero
    EXPECT_EQ(rounded(1234.5678, -2), "1200");
    EXPECT_EQ(rounded(9.995, 2), "10");
    EXPECT_EQ(rounded(0.4, 0), "0");
    EXPECT_EQ(rounded(-0.4, 0), "0");
    EXPECT_EQ(rounded(0.05, 1), ".1");
    EXPECT_EQ(truncated(-2.7, 0), "-2");
    EXPECT_EQ(truncated(1234.5678, 2), "1234.56");
    EXPECT_EQ(truncated(1234.5678, -3), "1000");
    std::int64_t v = 0;
    EXPECT_TRUE(OracleDecimal::FromDouble(1e15).ToInt64(v));
    EXPECT_EQ(v, 1000000000000000);
    EXPECT_FALSE(OracleDecimal::FromDouble(1e19).ToInt64(v));
    EXPECT_FALSE(OracleDecimal::FromDouble(0.5).ToInt64(v));
}

// Fifteen significant digits as the C++ library's correctly rounded
// conversion gives them (ties to even): the digits without trailing zeros
// and the place of the point.
std::pair<std::string, int> LibraryDigits(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string digits;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent + 1};
}

TEST(OracleDecimal, FifteenDigitsAreTheLibrarysOnAllMagnitudesAndTies)
{
    std::vector<double> values;
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int exponent = -12; exponent <= 17; ++exponent)
        for (int i = 0; i < 2000; ++i)
            values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent));
    // Exact ties in the sixteenth digit: an integer of 16 - j digits plus
    // an odd multiple of 2^-j, whose last decimal is a 5 at place j.
    for (int j = 1; j <= 15; ++j) {
        const double whole = std::pow(10.0, 15 - j);
        for (int r = 1; r < 400; r += 2)
            values.push_back(whole + r * std::ldexp(1.0, -j));
    }
    // Powers of ten and their neighbours, where the exponent estimate is
    // off by one.
    for (int exponent = -9; exponent <= 15; ++exponent) {
        const double p = std::pow(10.0, exponent);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 9.999999999999995 * p,
                                     9.9999999999999995 * p});
    }
    values.insert(values.end(), {1e-8, 1e15, std::nextafter(1e15, 0.0), 0.1 + 0.2, 28.512300491333008, 2.675});
    for (double v : values) {
        const OracleDecimal d = OracleDecimal::FromDouble(v, 15);
        const auto [digits, point] = LibraryDigits(v);
        ASSERT_EQ(d.digits, digits) << std::hexfloat << v;
        ASSERT_EQ(d.point, point) << std::hexfloat << v;
        ASSERT_EQ(d.negative, v < 0) << v;
    }
}

TEST(OracleDecimal, RoundingToAScaleWithoutTextsIsTheDecimalRounding)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<double> values = {2.675, -2.675, 9.995, 0.05, -0.05, 0.4, 0.5, 0.6, 99.5, 999999999999999.0,
                                  1234.5678, 28.512300491333008, 1e-8, 0.00049999999999999, 0.1 + 0.2};
    for (int exponent = -9; exponent <= 15; ++exponent)
        for (int i = 0; i < 300; ++i)
            values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent));
    // Halves at the rounding place, as decimal texts would have them.
    for (int scale = 0; scale <= 6; ++scale)
        for (int k = 0; k < 50; ++k)
            values.push_back((k * 2 + 1) * 0.5 * std::pow(10.0, -scale));
    for (double v : values) {
        for (int scale : {0, 1, 2, 3, 6, 9, 14, 15, 20, 22}) {
            OracleNumber quick;
            int point = 0;
            if (!RoundDoubleToScale(v, scale, quick, point))
                continue;
            const OracleDecimal rounded = OracleDecimal::FromDouble(v, 15).Rounded(scale);
            const OracleNumber expected = NumberFromDecimal(rounded);
            ASSERT_EQ(quick.isInteger, expected.isInteger) << v << " scale " << scale;
            if (expected.isInteger) {
                ASSERT_EQ(quick.i, expected.i) << v << " scale " << scale;
            } else {
                ASSERT_EQ(quick.d, expected.d) << std::hexfloat << v << " scale " << scale;
            }
            if (!rounded.IsZero()) {
                ASSERT_EQ(point, rounded.point) << v << " scale " << scale;
            }
        }
    }
    OracleNumber out;
    int point = 0;
    EXPECT_FALSE(RoundDoubleToScale(1e15, 2, out, point));  // beyond the exact range
    EXPECT_FALSE(RoundDoubleToScale(5e-9, 2, out, point));
    EXPECT_FALSE(RoundDoubleToScale(1.5, -1, out, point));  // left of the point
    EXPECT_FALSE(RoundDoubleToScale(1.5, 23, out, point));
}

TEST(OracleDates, JulianDayNumbersAreThePublishedOnes)
{
    EXPECT_EQ(JulianDay(2000, 1, 1), 2451545);
    EXPECT_EQ(JulianDay(1970, 1, 1), 2440588);
    EXPECT_EQ(JulianDay(1858, 11, 17), 2400001);
    int y = 0, m = 0, d = 0;
    CalendarFromJulianDay(2451545, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
    CalendarFromJulianDay(JulianDay(1, 1, 1), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
    CalendarFromJulianDay(JulianDay(9999, 12, 31), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
}

TEST(OracleDates, WeekdaysAndDaysOfYear)
{
    EXPECT_EQ(DayOfWeek({2026, 1, 1}), 4);  // Thursday
    EXPECT_EQ(DayOfWeek({2000, 1, 1}), 6);  // Saturday
    EXPECT_EQ(DayOfWeek({1998, 1, 5}), 1);  // Monday
    EXPECT_EQ(DayOfYear({2026, 12, 17}), 351);
    EXPECT_EQ(DayOfYear({2024, 12, 31}), 366);
}

TEST(OracleDates, StoredFormIsExact)
{
    OracleDate d;
    ASSERT_TRUE(ParseStoredDate("2024-02-29 23:59:59", d));
    EXPECT_EQ(d, (OracleDate{2024, 2, 29, 23, 59, 59}));
    EXPECT_EQ(StoredDateText({1001, 1, 1, 0, 0, 0}), "1001-01-01 00:00:00");
    for (const char* bad : {"2026-02-29 00:00:00", "0000-01-01 00:00:00", "2026-1-01 00:00:00", "2026-01-01",
                            "2026-01-01 24:00:00", "2026-13-01 00:00:00", "2026-01-01T00:00:00", "17-DEC-26"})
        EXPECT_FALSE(IsStoredDate(bad)) << bad;
}

TEST(OracleDates, DefaultTextIsDdMonYy)
{
    EXPECT_EQ(OracleDefaultDateText("1998-01-05 00:00:00"), "05-JAN-98");
    EXPECT_EQ(OracleDefaultDateText("2026-12-17 15:04:05"), "17-DEC-26");
    EXPECT_EQ(OracleDefaultDateText("1001-01-01 00:00:00"), "01-JAN-01");
    EXPECT_EQ(OracleDefaultDateText("not a date"), "");
}

TEST(OracleDates, AddMonthsKeepsMonthEnds)
{
    const struct
    {
        OracleDate from;
        int months;
        OracleDate to;
    } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2026, 1, 31}, 1, {2026, 2, 28}},
        {{2026, 2, 28}, 1, {2026, 3, 31}}, // last day stays last day
        {{2026, 1, 15, 10, 30, 0}, 1, {2026, 2, 15, 10, 30, 0}},
        {{2026, 3, 31}, -1, {2026, 2, 28}},
        {{2024, 2, 29}, 12, {2025, 2, 28}},
        {{2026, 11, 30}, 3, {2027, 2, 28}},
    };
    for (const auto& c : cases) {
        OracleDate r;
        ASSERT_TRUE(AddMonths(c.from, c.months, r));
        EXPECT_EQ(StoredDateText(r), StoredDateText(c.to)) << StoredDateText(c.from) << " + " << c.months;
    }
    OracleDate r;
    EXPECT_FALSE(AddMonths({9999, 12, 1}, 1, r));
    EXPECT_FALSE(AddMonths({1, 1, 1}, -1, r));
}

TEST(OracleDates, MonthsBetweenCountsThirtyOneDayMonths)
{
    // Oracle's example: 02-FEB-1995 and 01-JAN-1995 are 1.03225806 months apart.
    EXPECT_NEAR(MonthsBetween({1995, 2, 2}, {1995, 1, 1}), 1 + 1.0 / 31, 1e-12);
    EXPECT_NEAR(MonthsBetween({1995, 1, 1}, {1995, 2, 2}), -(1 + 1.0 / 31), 1e-12);
    EXPECT_EQ(MonthsBetween({2026, 3, 31}, {2026, 2, 28}), 1.0);      // both month ends
    EXPECT_EQ(MonthsBetween({2026, 3, 15, 18}, {2026, 1, 15, 6}), 2.0); // same day: time ignored
    EXPECT_NEAR(MonthsBetween({2026, 1, 2, 12}, {2026, 1, 1}), 1.5 / 31, 1e-12);
}

TEST(OracleDates, DayArithmeticStaysInRange)
{
    OracleDate r;
    ASSERT_TRUE(AddDays({2026, 12, 31, 23}, 1.0 / 24, r));
    EXPECT_EQ(StoredDateText(r), "2027-01-01 00:00:00");
    ASSERT_TRUE(AddDays({2024, 2, 28}, 1.5, r));
    EXPECT_EQ(StoredDateText(r), "2024-02-29 12:00:00");
    ASSERT_TRUE(AddDays({2026, 3, 1}, -1, r));
    EXPECT_EQ(StoredDateText(r), "2026-02-28 00:00:00");
    EXPECT_FALSE(AddDays({1, 1, 1}, -1, r));
    EXPECT_FALSE(AddDays({9999, 12, 31, 23, 59, 59}, 1.0 / 86400, r));
    EXPECT_FALSE(AddDays({2026, 1, 1}, std::numeric_limits<double>::infinity(), r));
    EXPECT_EQ(StoredDateText(LastDayOfMonth({2024, 2, 10, 8})), "2024-02-29 08:00:00");
}

} // namespace
} // namespace kvora
