// Date numbers: split and join, repair of vendor dates with the two-digit
// year pivot, validation, the console date and the clock.
#include "XuCommon.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

using xutest::ScriptedConsole;

namespace {

std::tm Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

TEST(KvDate, SplitsAndJoins)
{
    int mode = 1;
    int date = 20050315;
    int year = 0, month = 0, day = 0, status = -9;
    kvdate(&mode, &date, &year, &month, &day, &status);
    EXPECT_EQ(year, 2005);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 15);
    EXPECT_EQ(status, 0);
    mode = 2;
    date = 0;
    kvdate(&mode, &date, &year, &month, &day, &status);
    EXPECT_EQ(date, 20050315);
    mode = 3;
    date = 7;
    kvdate(&mode, &date, &year, &month, &day, &status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(date, 7);
}

struct FixCase
{
    int in;
    int out;
};
void PrintTo(const FixCase& c, std::ostream* os)
{
    *os << c.in;
}

class FixDate : public ::testing::TestWithParam<FixCase>
{
};

TEST_P(FixDate, RepairsAndWritesRightAligned)
{
    int date = GetParam().in;
    std::string text(10, '#');
    const int width = 10;
    fixdate(&date, text.data(), &width);
    EXPECT_EQ(date, GetParam().out);
    const std::string expected = date > 0 ? std::string(8 - std::to_string(date).size(), ' ') + std::to_string(date) + "  "
                                          : std::string(10, ' ');
    EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(Dates, FixDate,
                         ::testing::Values(FixCase{50315, 20050315}, FixCase{970315, 19970315}, FixCase{19000000, 0},
                                           FixCase{20000000, 0}, FixCase{0, 0}, FixCase{-5, -5},
                                           FixCase{20050431, 20050430}, FixCase{20040230, 20040229},
                                           FixCase{20050229, 20050228}, FixCase{20050300, 20050301},
                                           FixCase{20051315, 0}, FixCase{20050132, 20050132},
                                           FixCase{1000315, 1000315}, FixCase{19000230, 19000228},
                                           FixCase{20000230, 20000229}, FixCase{40230, 20040229},
                                           FixCase{200230, 20200229}, FixCase{210101, 20210101}));

TEST(FixDate, TwoDigitYearsPivotOnTheCurrentYear)
{
    const int current = Today().tm_year + 1900;
    const struct
    {
        int yy;
        int century;
    } cases[] = {{current % 100, current / 100 * 100},
                 {(current - 1) % 100, (current - 1) / 100 * 100},
                 {(current + 1) % 100, (current + 1) / 100 * 100 - 100},
                 {99, 1900},
                 {0, 2000}};
    for (const auto& c : cases) {
        int date = c.yy * 10000 + 101;
        char text[8];
        const int width = 8;
        fixdate(&date, text, &width);
        EXPECT_EQ(date, (c.century + c.yy) * 10000 + 101) << c.yy;
    }
}

TEST(FixDate, ShortTextGetsAsterisks)
{
    int date = 20050315;
    char text[6];
    const int width = 6;
    fixdate(&date, text, &width);
    EXPECT_EQ(std::string(text, 6), "******");
}

TEST(ValidDate, GregorianCalendar)
{
    const struct
    {
        int month, day, year, status;
    } cases[] = {{2, 29, 2000, 0},   {2, 29, 1900, -2}, {2, 29, 2004, 0},   {4, 31, 2005, -2}, {12, 31, 2005, 0},
                 {0, 0, 0, 0},       {13, 1, 2005, -1}, {3, 0, 2005, -2},   {0, 0, 2005, -1},  {2, 28, 2100, 0},
                 {2, 29, 2100, -2},  {1, 32, 2005, -2}, {6, 30, -40, 0}};
    for (const auto& c : cases) {
        int status = 99;
        validdate(&c.month, &c.day, &c.year, &status);
        EXPECT_EQ(status, c.status) << c.month << "/" << c.day << "/" << c.year;
    }
}

TEST(GetDate, AsksUntilEachPartIsInRange)
{
    ScriptedConsole console("13\n\n2\n31\n1899\n2004\n");
    int mode = 0;
    int month = 0, day = 0, year = 0, status = 55;
    getdate(&mode, &month, &day, &year, &status);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 31);
    EXPECT_EQ(year, 2004);
    EXPECT_EQ(status, 55);
    EXPECT_EQ(console.Output(), "Month : \a ** Month must be between 1 and 12 **\nMonth : Month : Day   : Year  : "
                                "\a ** Not A Valid Year **\nYear  : ");
}

TEST(GetDate, TodayIsShownInTheQuestions)
{
    ScriptedConsole console("3\n15\n2005\n");
    int mode = 1;
    int month = 0, day = 0, year = 0, status = 55;
    const std::tm before = Today();
    getdate(&mode, &month, &day, &year, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(month, 3);
    char expected[80];
    std::snprintf(expected, sizeof expected, "Month : [ %2d ]Day   : [ %2d ]Year  : [ %4d ]", before.tm_mon + 1,
                  before.tm_mday, before.tm_year + 1900);
    EXPECT_EQ(console.Output(), expected);
}

TEST(GetTim, LocalDateAndTime)
{
    const std::tm before = Today();
    int month, day, year, hour, minute, second, status = 9;
    gettim(&month, &day, &year, &hour, &minute, &second, &status);
    const std::tm after = Today();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(year == before.tm_year + 1900 || year == after.tm_year + 1900);
    EXPECT_TRUE(month == before.tm_mon + 1 || month == after.tm_mon + 1);
    EXPECT_TRUE(day == before.tm_mday || day == after.tm_mday);
    EXPECT_GE(hour, 0);
    EXPECT_LE(hour, 23);
    EXPECT_LE(minute, 59);
    EXPECT_LE(second, 60);
}

TEST(DecDate, YearAndFractionOfItsDays)
{
    const struct
    {
        int date;
        double year;
    } cases[] = {{20050315, 2005 + 74.0 / 365}, {20040315, 2004 + 75.0 / 366}, {19000101, 1900 + 1.0 / 365},
                 {20051399, 2005.0}};
    for (const auto& c : cases) {
        int date = c.date;
        double year = 0;
        dec_date_(&date, &year);
        EXPECT_DOUBLE_EQ(year, c.year) << c.date;
    }
}

} // namespace
