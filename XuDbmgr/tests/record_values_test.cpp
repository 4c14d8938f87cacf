// The loaders' rule for values of input records: dates of the calendar or
// none (mended into another date only where the format's rule, fixdate,
// mends it), numbers read whole or none, and the words said of the others.
#include "record_values_p.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using xudbmgr::detail::CalendarDate;
using xudbmgr::detail::RepairedDate;
using xudbmgr::detail::NumberField;
using xudbmgr::detail::ReadNumberField;

// Every day number 0 to 32 of every month number 0 to 13 of a few years,
// against the calendar of the standard library: a date is kept exactly
// when it is one of the calendar, and every other one is said (but the
// vendors' no date).
TEST(RecordValues, ADateIsKeptWhenTheCalendarHasIt)
{
    for (int year : {1900, 1999, 2000, 2004, 2023, 2024}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                const int date = year * 10000 + month * 100 + day;
                const bool real = std::chrono::year_month_day(std::chrono::year(year),
                                                              std::chrono::month(static_cast<unsigned>(month)),
                                                              std::chrono::day(static_cast<unsigned>(day)))
                                      .ok();
                // (year, month and day 0 of a century is the vendors' no date)
                const bool none = date == 19000000 || date == 20000000;
                bool unread = real;
                const std::string text = CalendarDate(date, unread);
                EXPECT_EQ(text, real ? std::to_string(date) : std::string()) << date;
                EXPECT_EQ(unread, !real && !none) << date;
            }
        }
    }
}

// The same days with fixdate's repairs, against the calendar: day 0 is the
// first of its month, a day past the end of February, April, June,
// September or November is the month's last; what is still no date of the
// calendar (32 January, month 13) is none.  Each repair is said.
TEST(RecordValues, ADateFixdateMendsIsTheMonthsFirstOrLastDay)
{
    using namespace std::chrono;
    for (int y : {1900, 1999, 2000, 2004, 2023, 2024}) {
        for (int m = 0; m <= 13; ++m) {
            for (int d = 0; d <= 32; ++d) {
                const int date = y * 10000 + m * 100 + d;
                const year_month ym{year(y), month(static_cast<unsigned>(m))};
                const bool shortMonth = m == 2 || m == 4 || m == 6 || m == 9 || m == 11;
                unsigned want = static_cast<unsigned>(d);
                if (ym.ok() && d == 0)
                    want = 1;
                else if (ym.ok() && shortMonth && !(ym / day(want)).ok())
                    want = static_cast<unsigned>((ym / last).day());
                const bool real = ym.ok() && (ym / day(want)).ok();
                const bool none = date == 19000000 || date == 20000000;
                bool unread = real, repaired = !real;
                const std::string text = RepairedDate(date, unread, repaired);
                EXPECT_EQ(text, real ? std::to_string(y * 10000 + m * 100 + static_cast<int>(want)) : std::string())
                    << date;
                EXPECT_EQ(unread, !real && !none) << date;
                EXPECT_EQ(repaired, real && want != static_cast<unsigned>(d)) << date;
            }
        }
    }
}

TEST(RecordValues, NoDateAndTwoDigitYears)
{
    const struct
    {
        int date;
        const char* text;
        bool unread;
    } cases[] = {
        {0, "", false},        {19000000, "", false}, {20000000, "", false},       // no date
        {50315, "20050315", false}, {970315, "19970315", false},                    // two-digit years widened
        {990230, "", true},    {51301, "", true},                                   // ... but not mended
        {-20080315, "", true}, {9990101, "", true},   {100000101, "", true},        // no date of four-digit year
    };
    for (const auto& c : cases) {
        bool unread = !c.unread;
        EXPECT_EQ(CalendarDate(c.date, unread), c.text) << c.date;
        EXPECT_EQ(unread, c.unread) << c.date;
    }
}

TEST(RecordValues, NumbersAreReadWhole)
{
    const struct
    {
        const char* text;
        int decimals;
        NumberField read;
        double value;
    } reals[] = {
        {"", 0, NumberField::Blank, 0},
        {"   ", 0, NumberField::Blank, 0},
        {" 1234.5 ", 0, NumberField::Value, 1234.5},
        {"12345678901.25", 0, NumberField::Value, 12345678901.25}, // wider than any column
        {"12345", 2, NumberField::Value, 123.45},                  // implied decimals
        {"-0.5", 0, NumberField::Value, -0.5},
        {"12X4", 0, NumberField::NoNumber, 0},
        {"1,250", 0, NumberField::NoNumber, 0},
        {"1E999", 0, NumberField::NoNumber, 0},
    };
    for (const auto& c : reals) {
        double v = -1;
        EXPECT_EQ(ReadNumberField(c.text, v, c.decimals), c.read) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    const struct
    {
        const char* text;
        NumberField read;
        int value;
    } integers[] = {
        {"", NumberField::Blank, 0},          {"  42", NumberField::Value, 42},
        {"1234567", NumberField::Value, 1234567}, {"12.5", NumberField::NoNumber, 0},
        {"4OO1", NumberField::NoNumber, 0},
    };
    for (const auto& c : integers) {
        int v = -1;
        EXPECT_EQ(ReadNumberField(c.text, v), c.read) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(RecordValues, TheWordsSaidOfAValue)
{
    EXPECT_EQ(xudbmgr::detail::NoDate(" 02/30/1999 "), "02/30/1999 is no date");
    EXPECT_EQ(xudbmgr::detail::NoNumber("  1X0"), "1X0 is no number");
    EXPECT_EQ(xudbmgr::detail::NoWholeNumber("12.5"), "12.5 is no whole number");
    EXPECT_EQ(xudbmgr::detail::StoredWithout("Well 177194000100", 6, "MDEPTH 9X10 is no number"),
              " *** Well 177194000100, line 6 of the file: MDEPTH 9X10 is no number: stored without it ***");
    EXPECT_EQ(xudbmgr::detail::StoredWithout("Sale S001", 0, "its date 20240631 is no date"),
              " *** Sale S001: its date 20240631 is no date: stored without it ***");
    EXPECT_TRUE(xudbmgr::detail::IsWholeInt(2147483647.0));
    EXPECT_FALSE(xudbmgr::detail::IsWholeInt(2147483648.0));
    EXPECT_FALSE(xudbmgr::detail::IsWholeInt(2.5));
}

} // namespace
