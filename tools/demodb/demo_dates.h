// Calendar dates as yyyymmdd integers (0 = no date), the form in which the
// demo binds them to to_date(:c,'yyyymmdd').
#pragma once

#include <algorithm>

namespace demodb {

// The day the demo data describes: nothing happens after it.
constexpr int kDemoToday = 20200630;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
constexpr long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr int CivilFromDays(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return y * 10000 + m * 100 + d;
}

constexpr long ToDays(int date)
{
    return DaysFromCivil(date / 10000, date / 100 % 100, date % 100);
}

constexpr int AddDays(int date, long days)
{
    return CivilFromDays(ToDays(date) + days);
}

constexpr int AddYears(int date, int years)
{
    const int y = date / 10000 + years;
    const int md = date % 10000;
    return y * 10000 + (md == 229 ? 228 : md);
}

constexpr int Year(int date)
{
    return date / 10000;
}

// The later of the date and today is capped at today.
constexpr int NotAfterToday(int date)
{
    return std::min(date, kDemoToday);
}

} // namespace demodb
