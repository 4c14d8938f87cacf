// The date layouts' codec against the C library's strftime and GNU date.
#include "KvDateText.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kvdate::Date;

// Every day of 2000 to 2004 from the C library's calendar.
std::vector<std::tm> DaysOf2000To2004()
{
    std::tm start{};
    start.tm_year = 100;
    start.tm_mday = 1;
    std::vector<std::tm> days;
    for (std::time_t t = timegm(&start);; t += 86400) {
        std::tm day{};
        gmtime_r(&t, &day);
        if (day.tm_year > 104)
            break;
        days.push_back(day);
    }
    return days;
}

Date FromTm(const std::tm& tm)
{
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string Strftime(const char* pattern, const std::tm& tm)
{
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, pattern, &tm);
    return std::string(text, n);
}

// Each layout with the strftime pattern of its value text and, for the
// "Mon" layouts, a pattern with the month's abbreviation.
struct LayoutCase
{
    const char* format;
    const char* pattern;
    const char* namePattern;
};

constexpr LayoutCase kLayoutCases[] = {
    {"MM/dd/yyyy", "%-m/%-d/%Y", nullptr},  {"dd/MM/yyyy", "%-d/%-m/%Y", nullptr},
    {"yyyy/MM/dd", "%Y/%-m/%-d", nullptr},  {"MMM dd yyyy", "%m %-d %Y", "%b %-d %Y"},
    {"dd MMM yyyy", "%-d %m %Y", "%-d %b %Y"}, {"yyyy MMM dd", "%Y %m %-d", "%Y %b %-d"},
    {"MM-dd-yyyy", "%-m-%-d-%Y", nullptr},  {"dd-MM-yyyy", "%-d-%-m-%Y", nullptr},
    {"yyyy-MM-dd", "%Y-%-m-%-d", nullptr},
};

// Runs GNU date over a file of date strings, one output line per input.
std::vector<std::string> RunDate(const std::vector<std::string>& inputs, const char* outputFormat)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/dates.txt";
    {
        std::ofstream out(path);
        for (const std::string& line : inputs)
            out << line << '\n';
    }
    QProcess date;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TZ", "UTC");
    env.insert("LC_ALL", "C");
    date.setProcessEnvironment(env);
    date.start("date", QStringList{"-f", QString::fromStdString(path), outputFormat});
    if (!date.waitForFinished(60000) || date.exitCode() != 0)
        return {};
    std::vector<std::string> lines;
    std::istringstream text(date.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

std::string Iso(const Date& d)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

TEST(KvDateTextLayouts, EveryDayOf2000To2004MatchesStrftime)
{
    const std::vector<std::tm> days = DaysOf2000To2004();
    ASSERT_EQ(days.size(), 1827u);
    Date previous{1999, 12, 31};
    for (const std::tm& tm : days) {
        const Date date = FromTm(tm);
        ASSERT_EQ(kvdate::AddDays(previous, 1), date);
        ASSERT_EQ(kvdate::DayOfWeek(date), tm.tm_wday) << Iso(date);
        for (const LayoutCase& layout : kLayoutCases) {
            const std::string text = Strftime(layout.pattern, tm);
            ASSERT_EQ(kvdate::FormatDateText(date, layout.format), text) << layout.format;
            ASSERT_EQ(kvdate::FormatDateText(date, kvdate::ComboEntry(layout.format)), text) << layout.format;
            ASSERT_EQ(kvdate::ParseDateText(text, layout.format), date) << layout.format << " " << text;
            if (layout.namePattern) {
                const std::string named = Strftime(layout.namePattern, tm);
                ASSERT_EQ(kvdate::ParseDateText(named, layout.format), date) << named;
            }
        }
        previous = date;
    }
}

TEST(KvDateTextLayouts, NineEntriesAndStoredForms)
{
    const std::vector<std::string> entries(kvdate::ComboEntries().begin(), kvdate::ComboEntries().end());
    EXPECT_EQ(entries, (std::vector<std::string>{"MM/dd/yyyy", "dd/MM/yyyy", "yyyy/MM/dd", "Mon dd yyyy",
                                                 "dd Mon yyyy", "yyyy Mon dd", "MM-dd-yyyy", "dd-MM-yyyy",
                                                 "yyyy-MM-dd"}));
    EXPECT_EQ(kvdate::StoredForm("dd Mon yyyy"), "dd MMM yyyy");
    EXPECT_EQ(kvdate::ComboEntry("yyyy MMM dd"), "yyyy Mon dd");
    EXPECT_EQ(kvdate::StoredForm("yyyy-MM-dd"), "yyyy-MM-dd");
    EXPECT_EQ(kvdate::StoredForm("d/M/yy"), "d/M/yy");
    EXPECT_FALSE(kvdate::IsKnownFormat("MM/DD/YYYY"));
    EXPECT_EQ(kvdate::MonthToText(0), "");
    EXPECT_EQ(kvdate::MonthToText(13), "");
    EXPECT_EQ(kvdate::MonthFromName("DEC"), 12);
    EXPECT_EQ(kvdate::MonthFromName("march"), 0);
}

struct ParseCase
{
    const char* text;
    const char* format;
    Date expected;   // all zero: no date
};

TEST(KvDateTextLayouts, ParseEdgeCases)
{
    const ParseCase cases[] = {
        {"Mar 5 2001", "MMM dd yyyy", {2001, 3, 5}},
        {"March 5 2001", "MMM dd yyyy", {}},
        {"1 02 2002", "dd MMM yyyy", {2002, 2, 1}},
        {"28 Feb 2002", "dd Mon yyyy", {2002, 2, 28}},
        {"03/05/2001", "MM/dd/yyyy", {2001, 3, 5}},   // settings written with leading zeros
        {"2001-3-5", "yyyy-MM-dd", {2001, 3, 5}},
        {"29/2/2000", "dd/MM/yyyy", {2000, 2, 29}},
        {"29/2/2001", "dd/MM/yyyy", {}},
        {"2/30/2001", "MM/dd/yyyy", {}},
        {"13/1/2001", "MM/dd/yyyy", {}},
        {"3/5", "MM/dd/yyyy", {}},
        {"3-5-2001", "MM/dd/yyyy", {}},
        {"", "MM/dd/yyyy", {}},
        {"3/5/2001", "MM/DD/YYYY", {}},
        {"3/5/0", "MM/dd/yyyy", {}},
        {"3/5/99999999999999999999", "MM/dd/yyyy", {}},
        {"3/5/2001 18:00", "MM/dd/yyyy", {2001, 3, 5}},
        {"x/5/2001", "MM/dd/yyyy", {}},
        {"2001 mar 5", "yyyy MMM dd", {2001, 3, 5}},
        {"2001 3x 5", "yyyy MMM dd", {2001, 3, 5}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(kvdate::ParseDateText(c.text, c.format), c.expected) << c.text << " in " << c.format;
    EXPECT_EQ(kvdate::FormatDateText(Date{2001, 3, 5}, "MM/DD/YYYY"), "");
    EXPECT_EQ(kvdate::FormatDateText(Date{2001, 2, 29}, "MM/dd/yyyy"), "");
    EXPECT_EQ(kvdate::FormatDateText(Date{2001, 3, 5}, "Mon dd yyyy"), "03 5 2001");
}

TEST(KvDateTextRecent, EveryDayOf2000To2004MatchesGnuDate)
{
    const std::vector<std::tm> days = DaysOf2000To2004();
    std::vector<std::string> isoDays;
    for (const std::tm& tm : days)
        isoDays.push_back(Iso(FromTm(tm)));
    const std::vector<std::string> weekdays = RunDate(isoDays, "+%w");
    ASSERT_EQ(weekdays.size(), isoDays.size());
    std::vector<std::string> shifted;
    for (std::size_t i = 0; i < isoDays.size(); ++i)
        shifted.push_back(isoDays[i] + " -" + std::to_string(std::stoi(weekdays[i]) + 6) + " days");
    const std::vector<std::string> expected = RunDate(shifted, "+%F");
    ASSERT_EQ(expected.size(), isoDays.size());
    for (std::size_t i = 0; i < days.size(); ++i)
        ASSERT_EQ(Iso(kvdate::RecentDefaultDate(FromTm(days[i]))), expected[i]) << isoDays[i];
    // the worked examples: a Tuesday and a Sunday
    EXPECT_EQ(kvdate::RecentDefaultDate(Date{2004, 3, 2}), (Date{2004, 2, 23}));
    EXPECT_EQ(kvdate::RecentDefaultDate(Date{2004, 3, 7}), (Date{2004, 3, 1}));
}

TEST(KvDateTextRecent, TodayMatchesGnuDate)
{
    Date recent;
    ASSERT_TRUE(kvdate::RecentDefaultDate(recent));
    QProcess date;
    date.start("date", QStringList{"+%F %w"});
    ASSERT_TRUE(date.waitForFinished(60000));
    const std::string today = date.readAllStandardOutput().toStdString();
    ASSERT_GE(today.size(), 12u);
    const std::string shift = "-" + std::to_string(std::stoi(today.substr(11)) + 6) + " days";
    QProcess back;
    back.start("date", QStringList{"-d", QString::fromStdString(today.substr(0, 10) + " " + shift), "+%F"});
    ASSERT_TRUE(back.waitForFinished(60000));
    EXPECT_EQ(Iso(recent) + "\n", back.readAllStandardOutput().toStdString());
}

} // namespace
