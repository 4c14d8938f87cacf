// kvdate: value texts of the qualifier dialogs' date layouts.
#include "KvDateText.h"

#include "ora_values.h"

#include <cctype>
#include <ctime>

namespace kvdate {

namespace {

enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

struct Layout
{
    const char* entry;
    const char* stored;
    Order order;
    char separator;
    bool monthName;   // month as two digits when written, a name accepted when read
};

constexpr std::array<Layout, 9> kLayouts{{
    {"MM/dd/yyyy", "MM/dd/yyyy", Order::MonthDayYear, '/', false},
    {"dd/MM/yyyy", "dd/MM/yyyy", Order::DayMonthYear, '/', false},
    {"yyyy/MM/dd", "yyyy/MM/dd", Order::YearMonthDay, '/', false},
    {"Mon dd yyyy", "MMM dd yyyy", Order::MonthDayYear, ' ', true},
    {"dd Mon yyyy", "dd MMM yyyy", Order::DayMonthYear, ' ', true},
    {"yyyy Mon dd", "yyyy MMM dd", Order::YearMonthDay, ' ', true},
    {"MM-dd-yyyy", "MM-dd-yyyy", Order::MonthDayYear, '-', false},
    {"dd-MM-yyyy", "dd-MM-yyyy", Order::DayMonthYear, '-', false},
    {"yyyy-MM-dd", "yyyy-MM-dd", Order::YearMonthDay, '-', false},
}};

// Both names of a layout are accepted for writing and reading alike, so that a
// child dialog handed its parent's stored form still writes its bounds.
const Layout* FindLayout(const std::string& format)
{
    for (const Layout& layout : kLayouts)
        if (format == layout.entry || format == layout.stored)
            return &layout;
    return nullptr;
}

// The leading-digits conversion: blanks, a sign, then digits up to the
// first other character; 0 when there are none.  Values beyond any year
// are cut, so that no part overflows.
int LeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (value < 1000000)
            value = value * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

bool AllLetters(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

bool Date::IsValid() const
{
    return kvora::IsValidDate(kvora::OracleDate{year, month, day, 0, 0, 0});
}

const std::array<const char*, 9>& ComboEntries()
{
    static const std::array<const char*, 9> entries = [] {
        std::array<const char*, 9> out{};
        for (std::size_t i = 0; i < kLayouts.size(); ++i)
            out[i] = kLayouts[i].entry;
        return out;
    }();
    return entries;
}

const std::array<const char*, 9>& StoredForms()
{
    static const std::array<const char*, 9> forms = [] {
        std::array<const char*, 9> out{};
        for (std::size_t i = 0; i < kLayouts.size(); ++i)
            out[i] = kLayouts[i].stored;
        return out;
    }();
    return forms;
}

std::string StoredForm(const std::string& format)
{
    const Layout* layout = FindLayout(format);
    return layout ? layout->stored : format;
}

std::string ComboEntry(const std::string& format)
{
    const Layout* layout = FindLayout(format);
    return layout ? layout->entry : format;
}

bool IsKnownFormat(const std::string& format)
{
    return FindLayout(format) != nullptr;
}

std::string MonthToText(int month)
{
    if (month < 1 || month > 12)
        return std::string();
    return (month < 10 ? "0" : "") + std::to_string(month);
}

int MonthFromName(const std::string& name)
{
    static constexpr const char* kNames[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                             "jul", "aug", "sep", "oct", "nov", "dec"};
    std::string lower;
    for (const char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 12; ++i)
        if (lower == kNames[i])
            return i + 1;
    return 0;
}

std::string FormatDateText(const Date& date, const std::string& format)
{
    const Layout* layout = FindLayout(format);
    if (!layout || !date.IsValid())
        return std::string();
    const std::string year = std::to_string(date.year);
    const std::string month = layout->monthName ? MonthToText(date.month) : std::to_string(date.month);
    const std::string day = std::to_string(date.day);
    const std::string sep(1, layout->separator);
    switch (layout->order) {
    case Order::MonthDayYear:
        return month + sep + day + sep + year;
    case Order::DayMonthYear:
        return day + sep + month + sep + year;
    case Order::YearMonthDay:
        break;
    }
    return year + sep + month + sep + day;
}

Date ParseDateText(const std::string& text, const std::string& format)
{
    const Layout* layout = FindLayout(format);
    if (!layout || text.empty())
        return Date{};
    const std::size_t first = text.find(layout->separator);
    if (first == std::string::npos)
        return Date{};
    const std::size_t second = text.find(layout->separator, first + 1);
    if (second == std::string::npos)
        return Date{};
    const std::string parts[3] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                  text.substr(second + 1)};
    int yearAt = 2, monthAt = 0, dayAt = 1;
    if (layout->order == Order::DayMonthYear) {
        dayAt = 0;
        monthAt = 1;
    } else if (layout->order == Order::YearMonthDay) {
        yearAt = 0;
        monthAt = 1;
        dayAt = 2;
    }
    const std::string& monthText = parts[monthAt];
    const int month = layout->monthName && AllLetters(monthText) ? MonthFromName(monthText) : LeadingNumber(monthText);
    const Date date{LeadingNumber(parts[yearAt]), month, LeadingNumber(parts[dayAt])};
    return date.IsValid() ? date : Date{};
}

int DayOfWeek(const Date& date)
{
    return kvora::DayOfWeek(kvora::OracleDate{date.year, date.month, date.day, 0, 0, 0});
}

Date AddDays(const Date& date, int days)
{
    Date out;
    kvora::CalendarFromJulianDay(kvora::JulianDay(date.year, date.month, date.day) + days, out.year, out.month,
                                 out.day);
    return out;
}

Date RecentDefaultDate(const Date& today)
{
    return AddDays(today, -(DayOfWeek(today) + 6));
}

bool RecentDefaultDate(Date& out)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local))
        return false;
    out = RecentDefaultDate(Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    return true;
}

} // namespace kvdate
