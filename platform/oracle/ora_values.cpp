// Oracle numbers and dates on the SQLite store (see ora_values.h).  All
// number text goes through std::to_chars/from_chars, never printf/strtod,
// so that the C locale a Qt program sets cannot change a decimal point.
#include "ora_values.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace kvora {

// ---------------------------------------------------------------- decimal

namespace {

void StripTrailingZeros(OracleDecimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.point = 0;
    }
}

// Keeps the first `keep` digits, rounding up from the next one when asked.
OracleDecimal Cut(const OracleDecimal& d, int keep, bool roundHalfUp)
{
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size()))
        return d;
    if (keep < 0)
        return OracleDecimal{};
    OracleDecimal r;
    r.negative = d.negative;
    r.point = d.point;
    r.digits = d.digits.substr(0, static_cast<std::size_t>(keep));
    if (roundHalfUp && d.digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9')
            r.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            r.digits.insert(r.digits.begin(), '1');
            r.point += 1;
        } else {
            r.digits[static_cast<std::size_t>(i)] += 1;
        }
    }
    StripTrailingZeros(r);
    return r;
}

// Powers of ten up to 10^22 as 128-bit integers.
constexpr auto kPowersOfTen = [] {
    std::array<unsigned __int128, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// The fifteen significant digits of |v| (1e-8 <= |v| < 1e15) as an integer
// of fifteen digits and the decimal exponent of the first, rounded half to
// even as std::to_chars rounds; exact integer arithmetic, as |v| = m * 2^-s
// with m below 2^53 and 3 <= s <= 80 here.  False outside that range.
bool FifteenDigits(double v, std::uint64_t& digits, int& exponent)
{
    const double a = std::fabs(v);
    if (!(a >= 1e-8 && a < 1e15))
        return false;
    int k = 0;
    const double fraction = std::frexp(a, &k); // a = fraction * 2^k, fraction in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - k;
    constexpr std::uint64_t kLow = 100000000000000ULL; // 10^14
    constexpr std::uint64_t kHigh = 10 * kLow;         // 10^15
    // floor(log10(a)) from the binary exponent (k - 1 <= log2(a) < k),
    // corrected below by the digit count.
    int e = static_cast<int>(std::floor((k - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int q = 14 - e;
        if (q < 0 || q >= static_cast<int>(kPowersOfTen.size()))
            return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[static_cast<std::size_t>(q)];
        std::uint64_t d = static_cast<std::uint64_t>(scaled >> shift);
        if (d >= kHigh) {
            ++e;
            continue;
        }
        if (d < kLow) {
            --e;
            continue;
        }
        const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(d) << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (d & 1) != 0))
            ++d;
        if (d == kHigh) {
            d = kLow;
            ++e;
        }
        digits = d;
        exponent = e;
        return true;
    }
    return false;
}

} // namespace

OracleDecimal OracleDecimal::FromInteger(std::int64_t v)
{
    OracleDecimal d;
    if (v == 0)
        return d;
    d.negative = v < 0;
    const std::uint64_t u = d.negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, u);
    d.digits.assign(buf, res.ptr);
    d.point = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

OracleDecimal OracleDecimal::FromDouble(double v, int significant)
{
    OracleDecimal d;
    if (v == 0.0 || !std::isfinite(v))
        return d;
    if (significant < 1)
        significant = 1;
    if (significant > 17)
        significant = 17;
    std::uint64_t fifteen = 0;
    int exponent15 = 0;
    if (significant == 15 && FifteenDigits(v, fifteen, exponent15)) {
        char text[24];
        d.digits.assign(text, std::to_chars(text, text + sizeof text, fifteen).ptr);
        d.negative = v < 0;
        d.point = exponent15 + 1;
        StripTrailingZeros(d);
        return d;
    }
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                                   significant - 1);
    const char* p = buf;
    while (p < res.ptr && *p != 'e') {
        if (*p != '.')
            d.digits += *p;
        ++p;
    }
    int exponent = 0;
    if (p < res.ptr) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    d.negative = v < 0;
    d.point = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

OracleDecimal OracleDecimal::Rounded(int scale) const { return Cut(*this, point + scale, true); }

OracleDecimal OracleDecimal::Truncated(int scale) const { return Cut(*this, point + scale, false); }

OracleDecimal OracleDecimal::RoundedSignificant(int count) const { return Cut(*this, count, true); }

bool OracleDecimal::ToInt64(std::int64_t& out) const
{
    if (IsZero()) {
        out = 0;
        return true;
    }
    if (!IsInteger() || point > 19)
        return false;
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t u = 0;
    for (int i = 0; i < point; ++i) {
        const unsigned digit = i < static_cast<int>(digits.size()) ? static_cast<unsigned>(digits[i] - '0') : 0u;
        if (u > (limit - digit) / 10)
            return false;
        u = u * 10 + digit;
    }
    out = negative ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return true;
}

double OracleDecimal::ToDouble() const
{
    if (IsZero())
        return 0.0;
    // "<digits>e<exponent>", on the stack for the usual lengths.
    char buffer[64];
    std::string longText;
    char* text = buffer;
    const std::size_t size = digits.size() + 16;
    if (size > sizeof buffer) {
        longText.resize(size);
        text = longText.data();
    }
    std::memcpy(text, digits.data(), digits.size());
    char* end = text + digits.size();
    *end++ = 'e';
    end = std::to_chars(end, text + size, point - static_cast<int>(digits.size())).ptr;
    double v = 0.0;
    const auto res = std::from_chars(text, end, v);
    if (res.ec == std::errc::result_out_of_range)
        v = point > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -v : v;
}

std::string OracleDecimal::FixedText() const
{
    if (IsZero())
        return "0";
    std::string out;
    if (negative)
        out += '-';
    const int n = static_cast<int>(digits.size());
    if (point <= 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= n) {
        out += digits;
        out.append(static_cast<std::size_t>(point - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits, static_cast<std::size_t>(point), std::string::npos);
    }
    return out;
}

OracleDecimal OracleNumber::AsDecimal() const
{
    return isInteger ? OracleDecimal::FromInteger(i) : OracleDecimal::FromDouble(d, 15);
}

OracleNumber NumberFromDecimal(const OracleDecimal& d)
{
    std::int64_t v = 0;
    if (d.ToInt64(v))
        return OracleNumber::Integer(v);
    return OracleNumber::Real(d.ToDouble());
}

OracleNumber NumberFromDouble(double v)
{
    if (std::isfinite(v) && std::fabs(v) < 1e15 && v == std::trunc(v))
        return OracleNumber::Integer(static_cast<std::int64_t>(v));
    return OracleNumber::Real(v);
}

bool RoundDoubleToScale(double x, int scale, OracleNumber& out, int& point)
{
    std::uint64_t fifteen = 0;
    int exponent = 0;
    if (scale < 0 || scale > 22 || !FifteenDigits(x, fifteen, exponent))
        return false;
    // The value is kept / 10^places.
    std::uint64_t kept = 0;
    int places = 0;
    const int keep = exponent + 1 + scale; // significant digits that stay
    if (keep >= 15) {
        kept = fifteen;
        places = 14 - exponent;
    } else if (keep >= 0) {
        const auto divisor = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(15 - keep)]);
        kept = fifteen / divisor;
        if (fifteen % divisor >= divisor / 2) // the next digit is 5 or more
            ++kept;
        places = scale;
    }
    if (kept == 0) {
        out = OracleNumber::Integer(0);
        point = 0;
        return true;
    }
    int digits = 1;
    for (std::uint64_t k = kept; k >= 10; k /= 10)
        ++digits;
    point = digits - places;
    const bool negative = x < 0;
    if (places <= 19) {
        const auto power = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(places)]);
        if (kept % power == 0) {
            const auto whole = static_cast<std::int64_t>(kept / power);
            out = OracleNumber::Integer(negative ? -whole : whole);
            return true;
        }
    }
    // Both exact as doubles (kept below 2^53, 10^places up to 10^22): one
    // correctly rounded division, as reading the decimal text would give.
    const double value = static_cast<double>(kept) / static_cast<double>(kPowersOfTen[static_cast<std::size_t>(places)]);
    out = OracleNumber::Real(negative ? -value : value);
    return true;
}

// ------------------------------------------------------------ number text

namespace {

// "1.5E+25": scientific text with a signed exponent of at least two digits.
std::string ScientificText(const OracleDecimal& d)
{
    std::string out;
    if (d.negative)
        out += '-';
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1, std::string::npos);
    }
    const int exponent = d.point - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
}

// Positional text of at most 22 characters, rounding away fraction digits;
// scientific text when even one significant digit does not fit.
std::string LimitedText(OracleDecimal d)
{
    std::string text = d.FixedText();
    if (text.size() <= kOracleNumberTextMax)
        return text;
    const std::size_t sign = d.negative ? 1 : 0;
    const std::size_t shortest = d.point > 0 ? sign + static_cast<std::size_t>(d.point)
                                             : sign + 2 + static_cast<std::size_t>(-d.point);
    if (shortest <= kOracleNumberTextMax) {
        while (text.size() > kOracleNumberTextMax && d.digits.size() > 1) {
            d = d.RoundedSignificant(static_cast<int>(d.digits.size()) - 1);
            text = d.FixedText();
        }
        if (text.size() <= kOracleNumberTextMax)
            return text;
    }
    text = ScientificText(d);
    while (text.size() > kOracleNumberTextMax && d.digits.size() > 1) {
        d = d.RoundedSignificant(static_cast<int>(d.digits.size()) - 1);
        text = ScientificText(d);
    }
    return text;
}

// The positional text straight from the fifteen digits, when it fits in
// kOracleNumberTextMax characters (almost every number); 0 otherwise.
std::size_t ShortNumberText(double v, char* out)
{
    std::uint64_t fifteen = 0;
    int exponent = 0;
    if (!FifteenDigits(v, fifteen, exponent))
        return 0;
    int n = 15;
    while (fifteen % 10 == 0) {
        fifteen /= 10;
        --n;
    }
    const int point = exponent + 1;
    const int sign = v < 0 ? 1 : 0;
    const int length = sign + (point <= 0 ? 1 - point + n : point >= n ? point : n + 1);
    if (length > static_cast<int>(kOracleNumberTextMax))
        return 0;
    char digits[16];
    std::to_chars(digits, digits + sizeof digits, fifteen);
    char* p = out;
    if (sign)
        *p++ = '-';
    if (point <= 0) {
        *p++ = '.';
        p = std::fill_n(p, -point, '0');
        std::copy_n(digits, n, p);
    } else if (point >= n) {
        p = std::copy_n(digits, n, p);
        std::fill_n(p, point - n, '0');
    } else {
        p = std::copy_n(digits, point, p);
        *p++ = '.';
        std::copy_n(digits + point, n - point, p);
    }
    return static_cast<std::size_t>(length);
}

} // namespace

std::size_t OracleNumberText(double v, char* out)
{
    if (const std::size_t n = ShortNumberText(v, out))
        return n;
    const std::string text = OracleNumberText(v);
    const std::size_t n = std::min(text.size(), kOracleNumberTextMax);
    std::memcpy(out, text.data(), n);
    return n;
}

std::size_t OracleNumberText(std::int64_t v, char* out)
{
    return static_cast<std::size_t>(std::to_chars(out, out + kOracleNumberTextMax, v).ptr - out);
}

std::string OracleNumberText(double v)
{
    char text[kOracleNumberTextMax];
    if (const std::size_t n = ShortNumberText(v, text))
        return std::string(text, n);
    if (std::isnan(v))
        return "Nan";
    if (std::isinf(v))
        return v > 0 ? "~" : "-~";
    return LimitedText(OracleDecimal::FromDouble(v, 15));
}

std::string OracleNumberText(std::int64_t v)
{
    char buf[kOracleNumberTextMax];
    return std::string(buf, OracleNumberText(v, buf));
}

std::string OracleNumberText(const OracleNumber& v)
{
    return v.isInteger ? OracleNumberText(v.i) : OracleNumberText(v.d);
}

TextNumber ParseOracleNumber(std::string_view text, OracleNumber& out)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i == n)
        return TextNumber::Null;
    OracleDecimal d;
    if (text[i] == '+' || text[i] == '-')
        d.negative = text[i++] == '-';
    std::string whole, fraction;
    while (i < n && text[i] >= '0' && text[i] <= '9')
        whole += text[i++];
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            fraction += text[i++];
    }
    if (whole.empty() && fraction.empty())
        return TextNumber::Invalid;
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == n || text[i] < '0' || text[i] > '9')
            return TextNumber::Invalid;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return TextNumber::Invalid;

    d.digits = whole + fraction;
    d.point = static_cast<int>(whole.size()) + static_cast<int>(exponent);
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    StripTrailingZeros(d);
    if (d.point > 126)
        return TextNumber::Overflow;
    out = NumberFromDecimal(d);
    return TextNumber::Number;
}

// ------------------------------------------------------------------ dates

const char* const kOracleMonthNames[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                           "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kOracleDayNames[7] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(const OracleDate& d)
{
    return d.year >= kOracleMinYear && d.year <= kOracleMaxYear && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
           d.minute <= 59 && d.second >= 0 && d.second <= 59;
}

std::int64_t JulianDay(int year, int month, int day)
{
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = year + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

void CalendarFromJulianDay(std::int64_t jd, int& year, int& month, int& day)
{
    const std::int64_t a = jd + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<int>(m + 3 - 12 * (m / 10));
    year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

std::int64_t DateToSeconds(const OracleDate& d)
{
    return JulianDay(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
}

bool DateFromSeconds(std::int64_t seconds, OracleDate& out)
{
    static const std::int64_t lowest = JulianDay(kOracleMinYear, 1, 1) * 86400;
    static const std::int64_t highest = JulianDay(kOracleMaxYear, 12, 31) * 86400 + 86399;
    if (seconds < lowest || seconds > highest)
        return false;
    const std::int64_t jd = seconds / 86400;
    const int inDay = static_cast<int>(seconds % 86400);
    CalendarFromJulianDay(jd, out.year, out.month, out.day);
    out.hour = inDay / 3600;
    out.minute = inDay / 60 % 60;
    out.second = inDay % 60;
    return true;
}

int DayOfWeek(const OracleDate& d) { return static_cast<int>((JulianDay(d.year, d.month, d.day) + 1) % 7); }

int DayOfYear(const OracleDate& d)
{
    return static_cast<int>(JulianDay(d.year, d.month, d.day) - JulianDay(d.year, 1, 1)) + 1;
}

bool IsStoredDate(std::string_view text)
{
    OracleDate d;
    return ParseStoredDate(text, d);
}

bool ParseStoredDate(std::string_view text, OracleDate& out)
{
    if (text.size() != kStoredDateLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    auto field = [&](std::size_t at, std::size_t len, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    OracleDate d;
    if (!field(0, 4, d.year) || !field(5, 2, d.month) || !field(8, 2, d.day) || !field(11, 2, d.hour) ||
        !field(14, 2, d.minute) || !field(17, 2, d.second) || !IsValidDate(d))
        return false;
    out = d;
    return true;
}

bool StoredDateText(const OracleDate& d, char out[kStoredDateLength])
{
    const auto inRange = [](int v, int max) { return v >= 0 && v <= max; };
    if (!inRange(d.year, 9999) || !inRange(d.month, 99) || !inRange(d.day, 99) || !inRange(d.hour, 99) ||
        !inRange(d.minute, 99) || !inRange(d.second, 99))
        return false;
    // Two digits at a time (every bound value of a DATE column comes here).
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    const auto put = [out](std::size_t at, int value) { // 0 to 99
        std::memcpy(out + at, kPairs + 2 * value, 2);
    };
    put(0, d.year / 100);
    put(2, d.year % 100);
    out[4] = '-';
    put(5, d.month);
    out[7] = '-';
    put(8, d.day);
    out[10] = ' ';
    put(11, d.hour);
    out[13] = ':';
    put(14, d.minute);
    out[16] = ':';
    put(17, d.second);
    return true;
}

std::string StoredDateText(const OracleDate& d)
{
    char text[kStoredDateLength];
    if (StoredDateText(d, text))
        return std::string(text, kStoredDateLength);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

std::string OracleDefaultDateText(const OracleDate& d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%.3s-%02d", d.day, kOracleMonthNames[(d.month - 1) % 12], d.year % 100);
    return buf;
}

std::string OracleDefaultDateText(std::string_view stored)
{
    OracleDate d;
    if (!ParseStoredDate(stored, d))
        return std::string();
    return OracleDefaultDateText(d);
}

bool AddDays(const OracleDate& d, double days, OracleDate& out)
{
    const double seconds = std::round(days * 86400.0);
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12)
        return false;
    return DateFromSeconds(DateToSeconds(d) + static_cast<std::int64_t>(seconds), out);
}

bool AddMonths(const OracleDate& d, std::int64_t months, OracleDate& out)
{
    if (months > 200000 || months < -200000)
        return false;
    const std::int64_t total = std::int64_t{d.year} * 12 + (d.month - 1) + months;
    if (total < std::int64_t{kOracleMinYear} * 12 || total > std::int64_t{kOracleMaxYear} * 12 + 11)
        return false;
    OracleDate r = d;
    r.year = static_cast<int>(total / 12);
    r.month = static_cast<int>(total % 12) + 1;
    const int last = DaysInMonth(r.year, r.month);
    if (d.day == DaysInMonth(d.year, d.month) || d.day > last)
        r.day = last;
    out = r;
    return true;
}

double MonthsBetween(const OracleDate& a, const OracleDate& b)
{
    const double months = (a.year - b.year) * 12.0 + (a.month - b.month);
    const bool bothMonthEnds = a.day == DaysInMonth(a.year, a.month) && b.day == DaysInMonth(b.year, b.month);
    if (a.day == b.day || bothMonthEnds)
        return months;
    const int timeA = a.hour * 3600 + a.minute * 60 + a.second;
    const int timeB = b.hour * 3600 + b.minute * 60 + b.second;
    return months + ((a.day - b.day) * 86400.0 + (timeA - timeB)) / (31.0 * 86400.0);
}

OracleDate LastDayOfMonth(const OracleDate& d)
{
    OracleDate r = d;
    r.day = DaysInMonth(d.year, d.month);
    return r;
}

// ------------------------------------------------------------------ clock

namespace {

std::atomic<OracleClock> g_clock{nullptr};

OracleDate SystemNow()
{
    // The local time changes once a second: statements run per row ask
    // far more often.
    thread_local std::time_t lastTime = -1;
    thread_local OracleDate last;
    const std::time_t now = std::time(nullptr);
    if (now == lastTime)
        return last;
    std::tm local{};
    localtime_r(&now, &local);
    OracleDate d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    lastTime = now;
    last = d;
    return d;
}

} // namespace

OracleDate OracleNow()
{
    const OracleClock clock = g_clock.load();
    return clock ? clock() : SystemNow();
}

void SetOracleClock(OracleClock clock) { g_clock.store(clock); }

} // namespace kvora
