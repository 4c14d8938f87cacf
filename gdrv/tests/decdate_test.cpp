// Decimal-year dates, worked by hand from the day counts: 1 January is day
// 1, the leap day counts in every month of a leap year, 1900 and 2100 are
// common years, and months or days out of range count as 0.
#include "gdrv.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    int date;
    double year;
};

TEST(DecimalDate, WorkedExamples)
{
    const DateCase cases[] = {
        {20000301, 2000 + (1 + 1 + 59) / 366.0},   // leap day counted in March
        {20000115, 2000 + (1 + 15) / 366.0},       // ... and in January
        {21000301, 2100 + 60 / 365.0},             // 2100 is not a leap year
        {19000301, 1900 + 60 / 365.0},             // nor is 1900
        {19990101, 1999 + 1 / 365.0},
        {19991399, 1999.0},                        // month 13 and day 99 count as 0
        {19990700, 1999 + 181 / 365.0},            // day 0 of July
        {20231231, 2024.0},                        // 365 / 365
        {20241231, 2025.0},                        // (1 + 31 + 334) / 366
        {0, 1 / 366.0},                            // year 0 divides by 4
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.date);
        int date = c.date;
        double year = -1;
        dec_date_(&date, &year);
        EXPECT_DOUBLE_EQ(year, c.year);
        EXPECT_EQ(date, c.date);
    }
}

} // namespace
