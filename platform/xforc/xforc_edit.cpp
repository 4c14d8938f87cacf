// Numeric edit descriptors on single fields.  Output digits come from
// std::to_chars, which rounds the exact binary value to nearest (ties to
// even) and does not depend on the locale; input goes through
// std::from_chars, correctly rounded, after the field has been reduced to
// digits and a decimal exponent by the Fortran rules.
#include "xforc_edit_p.h"

#include "xforc_internal.h"
#include "xforc_status.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace xforc::detail {

namespace {

void Stars(int w, std::string& out)
{
    out.append(static_cast<std::size_t>(w), '*');
}

// Appends `text` right-justified in w columns, or w asterisks when it is
// longer than w.
void RightJustify(std::string_view text, int w, std::string& out)
{
    if (text.size() > static_cast<std::size_t>(w)) {
        Stars(w, out);
        return;
    }
    out.append(static_cast<std::size_t>(w) - text.size(), ' ');
    out.append(text);
}

// Infinity and NaN: "Infinity" when the field has room, else "Inf"; "NaN".
void FormatNonFinite(double value, int w, std::string& out)
{
    if (std::isnan(value)) {
        RightJustify("NaN", w, out);
        return;
    }
    const bool neg = std::signbit(value);
    const int room = w - (neg ? 1 : 0);
    std::string text = neg ? "-" : "";
    text += room >= 8 ? "Infinity" : "Inf";
    RightJustify(text, w, out);
}

// |value| with `decimals` digits after the point (fixed notation).
std::string FixedDigits(double value, int decimals)
{
    std::string buf(static_cast<std::size_t>(decimals) + 330, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed, decimals);
    buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
    return buf;
}

} // namespace

void FormatInteger(long long value, int w, int m, std::string& out)
{
    const bool neg = value < 0;
    const unsigned long long mag = neg ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(mag);
    if (m == 0 && mag == 0)
        digits.clear();
    else if (m > 0 && digits.size() < static_cast<std::size_t>(m))
        digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    if (neg)
        digits.insert(0, 1, '-');
    RightJustify(digits, w, out);
}

void FormatFixed(double value, int w, int d, std::string& out)
{
    if (!std::isfinite(value)) {
        FormatNonFinite(value, w, out);
        return;
    }
    std::string digits = FixedDigits(value, d);
    if (d == 0)
        digits.push_back('.');
    std::string text = std::signbit(value) ? "-" : "";
    // The zero before the point is optional when digits follow the point.
    const bool optionalZero = digits[0] == '0' && digits[1] == '.' && d > 0;
    if (optionalZero && text.size() + digits.size() > static_cast<std::size_t>(w))
        digits.erase(0, 1);
    text += digits;
    RightJustify(text, w, out);
}

void FormatExponent(double value, int w, int d, int e, std::string& out)
{
    if (!std::isfinite(value)) {
        FormatNonFinite(value, w, out);
        return;
    }
    std::string mantissa;
    int exp10 = 0;
    if (value == 0) {
        mantissa.assign(static_cast<std::size_t>(d), '0');
    } else {
        // d.ddde+xx from to_chars, then moved to 0.dddd form.
        std::string buf(static_cast<std::size_t>(d) + 40, '\0');
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::scientific, d - 1);
        buf.resize(static_cast<std::size_t>(res.ptr - buf.data()));
        const std::size_t epos = buf.find('e');
        for (std::size_t i = 0; i < epos; ++i)
            if (buf[i] != '.')
                mantissa.push_back(buf[i]);
        exp10 = std::atoi(buf.c_str() + epos + 1) + 1;
    }
    const int magnitude = std::abs(exp10);
    std::string expText;
    if (e < 0) {
        if (magnitude > 999) {
            Stars(w, out);
            return;
        }
        std::string num = std::to_string(magnitude);
        if (magnitude <= 99) {
            num.insert(0, 2 - num.size(), '0');
            expText = std::string("E") + (exp10 < 0 ? '-' : '+') + num;
        } else {
            expText = std::string(1, exp10 < 0 ? '-' : '+') + num;
        }
    } else {
        std::string num = std::to_string(magnitude);
        if (num.size() > static_cast<std::size_t>(e)) {
            Stars(w, out);
            return;
        }
        num.insert(0, static_cast<std::size_t>(e) - num.size(), '0');
        expText = std::string("E") + (exp10 < 0 ? '-' : '+') + num;
    }
    std::string text = std::signbit(value) ? "-" : "";
    const std::size_t bare = text.size() + 1 + mantissa.size() + expText.size();
    if (bare < static_cast<std::size_t>(w))
        text += '0';
    text += '.';
    text += mantissa;
    text += expText;
    RightJustify(text, w, out);
}

int ParseIntegerField(std::string_view field, ItemKind kind, long long& value)
{
    const long long hi = kind == ItemKind::Int16 ? SHRT_MAX : kind == ItemKind::Int32 ? INT_MAX : LLONG_MAX;
    const long long lo = kind == ItemKind::Int16 ? SHRT_MIN : kind == ItemKind::Int32 ? INT_MIN : LLONG_MIN;
    bool neg = false, sign = false, any = false, overflow = false;
    unsigned long long mag = 0;
    constexpr unsigned long long limit = static_cast<unsigned long long>(LLONG_MAX) + 1;
    // Below this no digit takes the magnitude past the limit.
    constexpr unsigned long long safe = limit / 10;
    for (char c : field) {
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit <= 9) {
            any = true;
            if (mag < safe || mag <= (limit - digit) / 10)
                mag = mag * 10 + digit;
            else
                overflow = true;
            continue;
        }
        if (c == ' ')
            continue;
        if ((c == '+' || c == '-') && !sign && !any) {
            sign = true;
            neg = c == '-';
            continue;
        }
        return kIoBadValue;
    }
    if (overflow)
        return kIoOverflow;
    if (!neg && mag > static_cast<unsigned long long>(hi))
        return kIoOverflow;
    if (neg && mag > 0ULL - static_cast<unsigned long long>(lo))
        return kIoOverflow;
    value = neg ? static_cast<long long>(0ULL - mag) : static_cast<long long>(mag);
    return kIoOk;
}

namespace {

// Upper-case copy of `s` if it is one of the IEEE input forms.
bool IsWord(std::string_view s, std::string_view word)
{
    if (s.size() != word.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != word[i])
            return false;
    return true;
}

// Infinity and NaN in the forms Fortran input accepts: INF, INFINITY, NAN
// and NAN(...), each with an optional sign.
bool ParseNonFinite(std::string_view s, double& value)
{
    bool neg = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    if (IsWord(s, "INF") || IsWord(s, "INFINITY")) {
        value = neg ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    if (s.size() >= 3 && IsWord(s.substr(0, 3), "NAN") &&
        (s.size() == 3 || (s[3] == '(' && s.back() == ')'))) {
        value = std::nan("");
        return true;
    }
    return false;
}

// The field reduced to "[-]digits" and a decimal exponent.  false for a
// field that is not a number.
struct Decimal
{
    std::string text; // sign and digits, then "e" and the exponent
    bool special = false;
    double specialValue = 0;
};

bool ReduceReal(std::string_view field, int d, Decimal& out)
{
    std::string s;
    for (char c : field)
        if (c != ' ')
            s.push_back(c);
    if (s.empty()) {
        out.text = "0e0";
        return true;
    }
    if (ParseNonFinite(s, out.specialValue)) {
        out.special = true;
        return true;
    }
    std::size_t i = 0;
    std::string digits;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-')
            out.text.push_back('-');
        ++i;
    }
    bool point = false;
    long long after = 0;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            anyDigit = true;
            if (point)
                ++after;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
        if (c == 'E' || c == 'D' || c == 'Q')
            ++i;
        else if (c != '+' && c != '-')
            return false;
        bool neg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            neg = s[i] == '-';
            ++i;
        }
        if (i >= s.size())
            return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (neg)
            exponent = -exponent;
    }
    if (!anyDigit) {
        out.text = "0e0";
        return true;
    }
    exponent -= point ? after : d;
    out.text += digits;
    out.text += 'e';
    out.text += std::to_string(exponent);
    return true;
}

// Exactly representable mantissas and powers of ten of T: a product or
// quotient of two such numbers is rounded once, as the decimal text is.
template <class T>
struct ExactLimits;
template <>
struct ExactLimits<double>
{
    static constexpr std::uint64_t kMantissa = 1ULL << 53;
    static constexpr int kPower = 22;
    static constexpr const double* kPowers = kExactPowersOfTen;
};
template <>
struct ExactLimits<float>
{
    static constexpr std::uint64_t kMantissa = 1ULL << 24;
    static constexpr int kPower = 10;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
};

// The usual field, blanks, an optional sign, digits and at most one point,
// whose digits and scale are exact in T: its value without the decimal
// text.  False for any other field, which ReduceReal then reads.
template <class T>
bool QuickReal(std::string_view field, int d, T& value)
{
    using Limits = ExactLimits<T>;
    std::uint64_t mantissa = 0;
    bool neg = false, sign = false, point = false;
    // The digits, and those of them before the point once it is met.
    long long digits = 0, before = 0;
    for (char c : field) {
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            if (mantissa > Limits::kMantissa)
                return false;
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
            before = digits;
        } else if ((c == '+' || c == '-') && !sign && digits == 0 && !point) {
            sign = true;
            neg = c == '-';
        } else if (c != ' ') {
            return false;
        }
    }
    if (digits == 0) {
        value = T(0);
        return true;
    }
    const long long exponent = point ? before - digits : -static_cast<long long>(d);
    if (exponent < -Limits::kPower || exponent > Limits::kPower)
        return false;
    const T m = static_cast<T>(mantissa);
    const T v = exponent < 0 ? m / Limits::kPowers[-exponent] : m * Limits::kPowers[exponent];
    value = neg ? -v : v;
    return true;
}

template <class T>
int ParseReal(std::string_view field, int d, T& value)
{
    if (QuickReal(field, d, value))
        return kIoOk;
    Decimal dec;
    if (!ReduceReal(field, d, dec))
        return kIoBadValue;
    if (dec.special) {
        value = static_cast<T>(dec.specialValue);
        return kIoOk;
    }
    T v{};
    const char* first = dec.text.data();
    const char* last = first + dec.text.size();
    auto res = std::from_chars(first, last, v, std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, with the sign written.
        const bool neg = dec.text[0] == '-';
        const std::size_t epos = dec.text.find('e');
        const std::size_t nonZero = dec.text.find_first_not_of("-0");
        const long long e10 = std::atoll(dec.text.c_str() + epos + 1) + static_cast<long long>(epos - nonZero);
        v = e10 > 0 ? std::numeric_limits<T>::infinity() : T(0);
        if (neg)
            v = -v;
    } else if (res.ec != std::errc()) {
        return kIoBadValue;
    }
    value = v;
    return kIoOk;
}

} // namespace

int ParseRealField(std::string_view field, int d, double& value)
{
    return ParseReal(field, d, value);
}

int ParseRealField(std::string_view field, int d, float& value)
{
    return ParseReal(field, d, value);
}

} // namespace xforc::detail
