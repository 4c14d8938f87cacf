// Oracle values as the SQLite stand-in holds them, and Oracle's rules for
// turning them into text and back.
//
// Numbers are SQLite INTEGER or REAL.  Oracle's NUMBER is decimal, so
// rounding, truncation and rendering go through OracleDecimal, a decimal
// digit string; a REAL counts with its first 15 significant digits (so
// 0.1 + 0.2 is .3, as in Oracle).
//
// A DATE is stored as the text 'YYYY-MM-DD HH24:MI:SS' (four-digit year,
// years 1 to 9999), so that text order is time order.  Day numbers are
// Julian day numbers of the proleptic Gregorian calendar.
//
// Format models (TO_CHAR/TO_DATE/TO_NUMBER) live in ora_format.h, the SQL
// functions in ora_functions.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvora {

// ---------------------------------------------------------------- numbers

// A decimal number: value = 0.d1 d2 ... dn x 10^point, with d1 != 0 and no
// trailing zero digit; zero has no digits.  (1234.5: "12345", point 4;
// .05: "5", point -1.)
struct OracleDecimal
{
    bool negative = false;
    std::string digits;
    int point = 0;

    static OracleDecimal FromInteger(std::int64_t v);
    // The value of `v` to `significant` digits (1..17).  Not for NaN or
    // infinity.
    static OracleDecimal FromDouble(double v, int significant = 15);

    bool IsZero() const { return digits.empty(); }
    bool IsInteger() const { return static_cast<int>(digits.size()) <= point || digits.empty(); }
    // Digits before the decimal point (0 for |value| < 1).
    int IntegerDigits() const { return digits.empty() || point < 0 ? 0 : point; }

    // Rounded half away from zero, or truncated toward zero, to `scale`
    // digits after the point (a negative scale rounds left of the point).
    OracleDecimal Rounded(int scale) const;
    OracleDecimal Truncated(int scale) const;
    // Rounded to at most `count` significant digits.
    OracleDecimal RoundedSignificant(int count) const;

    bool ToInt64(std::int64_t& out) const; // false unless integral and in range
    double ToDouble() const;
    // Plain positional text: "-1234.5", ".25", "-.5", "0", "1200".
    std::string FixedText() const;
};

// A number as SQLite holds it: an INTEGER, or a REAL.
struct OracleNumber
{
    bool isInteger = true;
    std::int64_t i = 0;
    double d = 0.0;

    static OracleNumber Integer(std::int64_t v) { return {true, v, 0.0}; }
    static OracleNumber Real(double v) { return {false, 0, v}; }
    double AsDouble() const { return isInteger ? static_cast<double>(i) : d; }
    OracleDecimal AsDecimal() const;
};

// The integer value of `d` when it is integral and fits an INTEGER,
// otherwise its double value.
OracleNumber NumberFromDecimal(const OracleDecimal& d);
// A REAL result kept as INTEGER when it is integral and exact.
OracleNumber NumberFromDouble(double v);

// NumberFromDecimal(OracleDecimal::FromDouble(x).Rounded(scale)) without
// decimal texts, for scales 0 to 22 and 1e-8 <= |x| < 1e15; `point` is the
// rounded decimal's point.  False outside that range.
bool RoundDoubleToScale(double x, int scale, OracleNumber& out, int& point);

// Longest text of a NUMBER: the 22 characters of an OCI string element.
constexpr std::size_t kOracleNumberTextMax = 22;

// A number as Oracle renders it without a format (TO_CHAR(n), ||, implicit
// conversion, fetch): integers without a point ("12", "-1"), otherwise the
// shortest text of at most 15 significant digits without trailing zeros and
// without a leading zero (".5", "-2.25"); no exponent unless the text would
// pass 22 characters, which are reached by rounding first ("1E+25" beyond).
std::string OracleNumberText(double v);
std::string OracleNumberText(std::int64_t v);
inline std::string OracleNumberText(int v) { return OracleNumberText(static_cast<std::int64_t>(v)); }
std::string OracleNumberText(const OracleNumber& v);
// The same into `out`, which has room for kOracleNumberTextMax characters
// (no NUL is written); the length of the text.
std::size_t OracleNumberText(double v, char* out);
std::size_t OracleNumberText(std::int64_t v, char* out);

enum class TextNumber { Number, Null, Invalid, Overflow };

// Oracle's text-to-number rule: blanks around the number, an optional sign,
// digits with an optional point (".5", "5."), an optional exponent ("1e3").
// An all-blank text gives Null (no value), a magnitude beyond NUMBER's
// Overflow (ORA-01426), anything else Invalid (ORA-01722).  Integral values
// within INTEGER range come back as integers.
TextNumber ParseOracleNumber(std::string_view text, OracleNumber& out);

// ------------------------------------------------------------------ dates

struct OracleDate
{
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const OracleDate&) const = default;
};

constexpr int kOracleMinYear = 1;
constexpr int kOracleMaxYear = 9999;
constexpr std::size_t kStoredDateLength = 19; // "YYYY-MM-DD HH24:MI:SS"

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Calendar fields within range, years 1 to 9999.
bool IsValidDate(const OracleDate& d);

// Julian day number (2000-01-01 is 2451545) and back.
std::int64_t JulianDay(int year, int month, int day);
void CalendarFromJulianDay(std::int64_t jd, int& year, int& month, int& day);
// Seconds counted from the start of Julian day 0; and back (false outside
// years 1 to 9999).
std::int64_t DateToSeconds(const OracleDate& d);
bool DateFromSeconds(std::int64_t seconds, OracleDate& out);

int DayOfWeek(const OracleDate& d); // 0 = Sunday ... 6 = Saturday
int DayOfYear(const OracleDate& d); // 1 ... 366

// The stored form.
bool IsStoredDate(std::string_view text);
bool ParseStoredDate(std::string_view text, OracleDate& out);
std::string StoredDateText(const OracleDate& d);
// The same into exactly kStoredDateLength characters (no NUL); false when
// a field is out of the form's range (StoredDateText then tells).
bool StoredDateText(const OracleDate& d, char out[kStoredDateLength]);

// Oracle's default date text, DD-MON-YY with upper-case English months
// ("05-JAN-98"); for a text that is not a stored date, the empty string.
std::string OracleDefaultDateText(std::string_view stored);
std::string OracleDefaultDateText(const OracleDate& d);

// Date arithmetic; false when the result leaves years 1 to 9999.
// `days` may be fractional; the result is rounded to the second.
bool AddDays(const OracleDate& d, double days, OracleDate& out);
// ADD_MONTHS: the last day of a month, or a day past the end of the target
// month, gives the last day of the target month; the time is kept.
bool AddMonths(const OracleDate& d, std::int64_t months, OracleDate& out);
// MONTHS_BETWEEN(a, b): whole months when the days of month are equal or
// both are month ends, otherwise with a fraction of 31-day months that
// counts the time of day.
double MonthsBetween(const OracleDate& a, const OracleDate& b);
OracleDate LastDayOfMonth(const OracleDate& d);

// English month and day names in upper case ("JANUARY", "SUNDAY").
extern const char* const kOracleMonthNames[12];
extern const char* const kOracleDayNames[7];

// The server's local date and time, as SYSDATE gives it.  Tests replace the
// clock with SetOracleClock (nullptr restores the system clock).
using OracleClock = OracleDate (*)();
OracleDate OracleNow();
void SetOracleClock(OracleClock clock);

} // namespace kvora
