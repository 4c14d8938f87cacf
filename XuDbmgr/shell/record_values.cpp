// Values of input records as the loaders store them: dates of the calendar
// or none, numbers read whole or none, and the words said of the others.
#include "record_values_p.h"

#include "XuCommon.h"
#include "ora_text.h"
#include "xforc.h"

#include <cmath>
#include <limits>

namespace xudbmgr::detail {

namespace {

constexpr int kNoDate19 = 19000000;
constexpr int kNoDate20 = 20000000;
constexpr int kFirstYear = 1000; // the date text has four digits of year
constexpr int kLastYear = 9999;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, xforc::LenTrim(text) - first);
}

template <class T>
NumberField ReadWhole(std::string_view text, const char* edit, int decimals, T& value)
{
    value = 0;
    const std::string_view t = Trimmed(text);
    if (t.empty())
        return NumberField::Blank;
    const int width = static_cast<int>(t.size());
    const xforc::Format format = decimals < 0 ? xforc::Format(edit, {width}) : xforc::Format(edit, {width, decimals});
    T v = 0;
    if (!xforc::Read(t, format, v).IsOk() || !std::isfinite(static_cast<double>(v)))
        return NumberField::NoNumber;
    value = v;
    return NumberField::Value;
}

} // namespace

std::string RepairedDate(int date, bool& unread, bool& repaired)
{
    unread = repaired = false;
    if (date == 0 || date == kNoDate19 || date == kNoDate20)
        return {};
    if (date > 0) {
        // fixdate widens a two-digit year, and mends a day the month does
        // not have; what it leaves must be a date of the calendar.
        int fixed = date;
        char text[9] = {};
        const int width = 8;
        fixdate(&fixed, text, &width);
        int year = fixed / 10000, month = fixed / 100 % 100, day = fixed % 100, status = 0;
        validdate(&month, &day, &year, &status);
        if (fixed > 0 && status == 0 && year >= kFirstYear && year <= kLastYear) {
            repaired = fixed % 100 != date % 100;
            return std::to_string(fixed);
        }
    }
    unread = true;
    return {};
}

std::string CalendarDate(int date, bool& unread)
{
    // A date fixdate changed otherwise than by widening its year is no date.
    bool repaired = false;
    std::string text = RepairedDate(date, unread, repaired);
    if (repaired) {
        unread = true;
        text.clear();
    }
    return text;
}

NumberField ReadNumberField(std::string_view text, int& value)
{
    return ReadWhole(text, "(i<w>)", -1, value);
}

NumberField ReadNumberField(std::string_view text, double& value, int decimals)
{
    return ReadWhole(text, "(f<w>.<d>)", decimals, value);
}

bool IsWholeInt(double value)
{
    return value == std::trunc(value) && value <= std::numeric_limits<int>::max() &&
           value >= std::numeric_limits<int>::min();
}

std::string NoDate(std::string_view value)
{
    return std::string(Trimmed(value)) + " is no date";
}

std::string NoNumber(std::string_view value)
{
    return std::string(Trimmed(value)) + " is no number";
}

std::string NoWholeNumber(std::string_view value)
{
    return std::string(Trimmed(value)) + " is no whole number";
}

std::string UndefinedByte(std::string_view text, std::string_view field, std::string& storedAs)
{
    const std::size_t at = kvora::FirstCp1252Undefined(text);
    if (at == std::string_view::npos)
        return std::string();
    const int byte = static_cast<unsigned char>(text[at]);
    static const char hex[] = "0123456789ABCDEF";
    storedAs = std::string("the control character U+00") + hex[byte >> 4] + hex[byte & 15];
    return "byte " + std::to_string(byte) + " in its " + std::string(field) + " is no character of Windows-1252";
}

namespace {

std::string Said(std::string_view record, long long line, std::string_view what, std::string_view stored)
{
    std::string text = " *** " + std::string(record);
    if (line > 0)
        text += ", line " + std::to_string(line) + " of the file";
    return text + ": " + std::string(what) + ": " + std::string(stored) + " ***";
}

} // namespace

std::string StoredWithout(std::string_view record, long long line, std::string_view what)
{
    return Said(record, line, what, "stored without it");
}

std::string StoredAs(std::string_view record, long long line, std::string_view what, std::string_view as)
{
    return Said(record, line, what, "stored as " + std::string(as));
}

} // namespace xudbmgr::detail
