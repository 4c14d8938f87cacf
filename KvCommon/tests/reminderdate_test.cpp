// Reminder dates of the latest-version checks.
#include "KvReminderDate.h"

#include <gtest/gtest.h>

namespace {

std::time_t ReminderLocalNoon(int year, int month, int day)
{
    std::tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(ReminderDate, DueWhenTheDayHasCome)
{
    const std::time_t now = ReminderLocalNoon(2026, 12, 16);
    struct Case
    {
        const char* stored;
        bool due;
    } cases[] = {
        {"no value from registry", true}, {"2026 12 16", true}, {"2026 12 15", true}, {"2026 12 17", false},
        {"2027 01 01", false},            {"2026 1 5", true},   {"garbage", true},    {"2026 12", true},
        {"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvreminder::IsDue(c.stored, now), c.due) << c.stored;
}

TEST(ReminderDate, WholeDaysLaterAsYearMonthDay)
{
    struct Case
    {
        int year, month, day, days;
        const char* expected;
    } cases[] = {
        {2026, 12, 16, 7, "2026 12 23"},  {2026, 12, 16, 14, "2026 12 30"}, {2026, 12, 16, 30, "2027 01 15"},
        {2026, 12, 16, 90, "2027 03 16"}, {2028, 2, 28, 1, "2028 02 29"},   {2027, 2, 28, 1, "2027 03 01"},
        {2026, 3, 1, 0, "2026 03 01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvreminder::DateAfter(ReminderLocalNoon(c.year, c.month, c.day), c.days), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " + " << c.days;
    // a date written is due on its day, not before
    const std::string next = kvreminder::DateAfter(ReminderLocalNoon(2026, 12, 16), 7);
    EXPECT_FALSE(kvreminder::IsDue(next, ReminderLocalNoon(2026, 12, 22)));
    EXPECT_TRUE(kvreminder::IsDue(next, ReminderLocalNoon(2026, 12, 23)));
}

} // namespace
