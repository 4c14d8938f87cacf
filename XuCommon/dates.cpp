// Date numbers (year x 10000 + month x 100 + day, 0 for none): split and
// join (kvdate), repair of vendor dates (fixdate), validation (validdate),
// the console date (getdate) and the clock (gettim).  dec_date_ is the
// geodesy library's routine, compiled in from its source.
#include "xucommon_p.h"

#include "XuCommon.h"

#include <ctime>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr int kNoDate19 = 19000000;
constexpr int kNoDate20 = 20000000;
constexpr int kTextColumns = 8;

bool IsLeapYear(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int DaysInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsLeapYear(year) ? 29 : 28;
    default: return 31;
    }
}

void Split(int date, int& year, int& month, int& day)
{
    year = date / 10000;
    month = (date - year * 10000) / 100;
    day = date - month * 100 - year * 10000;
}

int Join(int year, int month, int day)
{
    return day + month * 100 + year * 10000;
}

int CurrentYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// "Month : [  3 ]" style question, repeated until the answer is in range.
int AskPart(const char* label, int shown, int columns, bool showDefault, bool (*accept)(int), const char* refusal)
{
    std::string prompt = label;
    if (showDefault)
        prompt = TrimRight(prompt + "[ " + RightAligned(shown, columns) + " ]");
    for (;;) {
        int value = 0;
        const int noDefault = 0;
        getkvi2(prompt.c_str(), nullptr, &value, &value, &noDefault);
        if (accept(value))
            return value;
        Line(refusal, 1);
    }
}

// A date number with a two-digit year (below 100) in the century that puts
// it at or before pivotYear; other dates unchanged.
int WidenYear(int date, int pivotYear)
{
    const int year = date / 10000;
    if (year >= 100)
        return date;
    const int pivot = pivotYear % 100;
    return date + (year <= pivot ? (pivotYear / 100) * 1000000 : (pivotYear / 100 - 1) * 1000000);
}

// The repair of fixdate: 19000000 and 20000000 mean no date, a bad month
// gives 0, a day past the end of April, June, September, November or
// February (by the Gregorian calendar of the widened year) is cut to the
// last day, day 0 becomes 1, and a two-digit year is widened.  Days past 31
// in other months are left alone; 0 and negative dates come back as they
// are.
int RepairDate(int date, int pivotYear)
{
    if (date == kNoDate19 || date == kNoDate20)
        date = 0;
    if (date <= 0)
        return date;
    int year = 0;
    int month = 0;
    int day = 0;
    Split(date, year, month, day);
    if (month < 1 || month > 12)
        return 0;
    const int widened = WidenYear(date, pivotYear) / 10000;
    int repaired = day;
    if (day == 0)
        repaired = 1;
    else if (month == 2 || month == 4 || month == 6 || month == 9 || month == 11)
        repaired = std::min(day, DaysInMonth(month, widened));
    if (repaired != day)
        date = Join(year, month, repaired);
    return WidenYear(date, pivotYear);
}

} // namespace

extern "C" {

void kvdate(const int* mode, int* date, int* year, int* month, int* day, int* status)
{
    if (*mode == 1) {
        Split(*date, *year, *month, *day);
    } else if (*mode == 2) {
        *date = Join(*year, *month, *day);
    } else {
        *status = -1;
        return;
    }
    *status = 0;
}

void fixdate(int* date, char* text, const int* tlen)
{
    *date = RepairDate(*date, CurrentYear());
    const std::size_t width = Width(tlen);
    if (*date <= 0) {
        AssignField(text, width, "");
        return;
    }
    std::string columns = RightAligned(*date, kTextColumns);
    if (width < kTextColumns)
        columns = std::string(width, '*');
    AssignField(text, width, columns);
}

void validdate(const int* month, const int* day, const int* year, int* status)
{
    *status = 0;
    if (*month == 0 && *day == 0 && *year == 0)
        return;
    if (*month < 1 || *month > 12)
        *status = -1;
    else if (*day < 1 || *day > DaysInMonth(*month, *year))
        *status = -2;
}

void gettim(int* month, int* day, int* year, int* hour, int* minute, int* second, int* status)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
    *year = local.tm_year + 1900;
    *hour = local.tm_hour;
    *minute = local.tm_min;
    *second = local.tm_sec;
    *status = 0;
}

} // extern "C"

void xucommon::getdate(const int* mode, int* month, int* day, int* year, int* status)
{
    int m = 0;
    int d = 0;
    int y = 0;
    const bool today = *mode == 1;
    if (today) {
        int hour = 0;
        int minute = 0;
        int second = 0;
        gettim(&m, &d, &y, &hour, &minute, &second, status);
        if (*status != 0)
            return;
    }
    *month = AskPart("Month : ", m, 2, today, [](int v) { return v >= 1 && v <= 12; },
                     " ** Month must be between 1 and 12 **");
    *day = AskPart("Day   : ", d, 2, today, [](int v) { return v >= 1 && v <= 31; },
                   " ** Day must be between 1 and 31 **");
    *year = AskPart("Year  : ", y, 4, today, [](int v) { return v >= 1900; }, " ** Not A Valid Year **");
}

