// Decimal-year dates for the magnetic model: a yyyymmdd number becomes the
// year plus the elapsed fraction of it.  Compiled into the geodesy library
// and, unchanged, into the survey library (GDRV_SURVEY_COPY).
#ifdef GDRV_SURVEY_COPY
#include "dirsurv.h"
#else
#include "gdrv.h"
#endif

namespace {

// Days in the months before month m (1 to 12) of a common year.
constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

} // namespace

// The day number counts 1 January as day 1, and the leap day is counted in
// every month of a leap year, January included; 1900 and 2100 are common
// years.  A month outside 0-12 or a day outside 0-31 counts as 0.
extern "C" void dec_date_(int* date, double* year)
{
    const int value = *date;
    const int whole = value / 10000;
    const int rest = value - whole * 10000;
    int month = rest / 100;
    int day = rest - month * 100;
    if (month < 0 || month > 12)
        month = 0;
    if (day < 0 || day > 31)
        day = 0;

    int leap = 0;
    if (whole != 1900 && whole != 2100 && whole % 4 == 0)
        leap = 1;

    *year = whole + static_cast<double>(leap + day + kDaysBefore[month]) / (365 + leap);
}
