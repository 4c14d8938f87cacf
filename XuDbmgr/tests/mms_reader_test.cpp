// The MMS directional-survey reader: header values, stations, the runs the
// tool codes make, the summary, the tie-in point and the survey's end.
#include "mms_survey.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using xudbmgr::mms::Reader;
using xudbmgr::mms::Survey;

std::string H(const char* tag, const std::string& value)
{
    std::string r = std::string(tag) + " header text";
    r.resize(42, ' ');
    return r + value;
}

std::string D(double md, double inc, double azi, char tool)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "D %8.2f %7.3f %7.3f   %c", md, inc, azi, tool);
    return buf;
}

// Reads records until the survey ends, then finishes it.
Survey ReadSurvey(const std::vector<std::string>& records, std::size_t* used = nullptr)
{
    Reader r;
    r.Start();
    std::size_t i = 0;
    for (; i < records.size(); ++i)
        if (r.Record(records[i])) {
            ++i;
            break;
        }
    r.Finish();
    if (used)
        *used = i;
    return r.survey();
}

struct RunShape
{
    int top, base;
    const char* tool;
};

// Stations given as MD and tool code only.
std::vector<std::string> Stations(std::initializer_list<std::pair<double, char>> list)
{
    std::vector<std::string> r;
    for (const auto& [md, tool] : list)
        r.push_back(D(md, 1.0, 45.0, tool));
    r.push_back("D|");
    return r;
}

TEST(MmsReader, HeaderValues)
{
    const Survey s = ReadSurvey({H("H0130", "60812345670000      XX"), H("H0450", "20190305"), H("H0500", "M"),
                           H("H0510", " 2.250"), H("H0520", " 3.000"), H("H0700", "FIRST LINE   "),
                           H("H0700", "SECOND"), H("H0999", "ignored"), D(0, 0, 0, '5'), "D|"});
    EXPECT_EQ(s.header.apiText, "60812345670000      XX");
    EXPECT_EQ(s.header.wellId, "60812345670000");
    EXPECT_EQ(s.header.sourceTag, "MMS");
    EXPECT_EQ(s.header.surveyDate, 20190305);
    EXPECT_EQ(s.header.northRef, 'M');
    EXPECT_EQ(s.header.refFlag, '1');
    EXPECT_EQ(s.header.corrDir, 'E');
    EXPECT_DOUBLE_EQ(s.header.correction, -0.75);
    EXPECT_EQ(s.header.declFlag, 'W');
    EXPECT_EQ(s.Comment(), "FIRST LINE SECOND");
}

TEST(MmsReader, ShortSurveyDatesAreInThisCentury)
{
    const std::pair<const char*, int> cases[] = {
        {"50415   ", 20050415}, {"19991231", 19991231}, {"20231301", 20231301}, {"abc", 20000000}};
    for (const auto& [text, date] : cases)
        EXPECT_EQ(ReadSurvey({H("H0450", text), D(0, 0, 0, '5'), "D|"}).header.surveyDate, date) << text;
}

// A survey date the calendar does not have, or text that is no date, is
// stored as no date (the runs' date 0) and said with its record and line; the
// date as read still dates the declination.  A blank date is none, unsaid.
TEST(MmsReader, SurveyDatesTheCalendarDoesNotHaveAreStoredAsNone)
{
    const struct
    {
        const char* text;
        int stored;
        const char* said;
    } cases[] = {
        {"19990228", 19990228, nullptr},
        {"20000229", 20000229, nullptr},
        {"19990229", 0, "19990229"},
        {"19990230", 0, "19990230"},
        {"19990431", 0, "19990431"},
        {"19991301", 0, "19991301"},
        {"20231345", 0, "20231345"},
        {"abc", 0, "abc"},
        {"        ", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reader r;
        r.Start();
        const std::vector<std::string> records = {H("H0450", c.text), D(0, 0, 0, '5'), D(100, 1, 45, '5'),
                                                  D(200, 1, 45, '6'), D(300, 1, 45, '6'), "D|"};
        for (std::size_t i = 0; i < records.size(); ++i)
            r.Record(records[i], static_cast<long long>(i + 3));
        r.Finish();
        const Survey& s = r.survey();
        EXPECT_EQ(s.header.storedDate, c.stored);
        ASSERT_FALSE(s.runs.empty());
        for (const auto& run : s.runs)
            EXPECT_EQ(run.date, c.stored);
        if (c.said) {
            EXPECT_EQ(s.said, (std::vector<std::string>{" *** Header record H0450, line 3 of the file: its value " +
                                                        std::string(c.said) + " is no date: stored without it ***"}));
        } else {
            EXPECT_TRUE(s.said.empty()) << s.said.front();
        }
    }
}

TEST(MmsReader, NorthReferenceCodesSetTheReferenceFlag)
{
    const std::pair<const char*, char> cases[] = {{"M", '1'}, {"T", '2'}, {"G", '3'}, {"U", ' '}};
    for (const auto& [code, flag] : cases)
        EXPECT_EQ(ReadSurvey({H("H0500", code), D(0, 0, 0, '5'), "D|"}).header.refFlag, flag) << code;
}

TEST(MmsReader, ToolCodesSplitTheStationsIntoRuns)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> records;
        std::vector<RunShape> runs; // empty: neither runs nor summary
    };
    const std::vector<Case> cases = {
        {"one code with a station at exactly 100",
         Stations({{0, '5'}, {100, '5'}, {500, '5'}, {1000, '5'}}),
         {}},
        {"a code change at 5000 after a station at 100",
         Stations({{0, '6'}, {100, '6'}, {2500, '6'}, {5000, '5'}, {7500, '5'}, {9000, '5'}}),
         {{0, 2500, "GYR"}, {5000, 7500, "MWD"}}},
        {"no station at 100: the first deeper station starts a run",
         Stations({{0, '5'}, {500, '5'}, {1000, '5'}, {1500, '5'}}),
         {{0, 0, "MWD"}, {500, 1000, "MWD"}}},
        {"depths are cut to whole feet", Stations({{0.9, '1'}, {100, '1'}, {2000.7, '7'}, {2500.2, '7'}, {3000, '7'}}),
         {{0, 100, "INC"}, {2000, 2500, "GYR"}}},
    };
    for (const Case& c : cases) {
        const Survey s = ReadSurvey(c.records);
        ASSERT_EQ(s.runs.size(), c.runs.size()) << c.name;
        EXPECT_EQ(s.hasSummary, !c.runs.empty()) << c.name;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(s.runs[i].top, c.runs[i].top) << c.name << " run " << i;
            EXPECT_EQ(s.runs[i].base, c.runs[i].base) << c.name << " run " << i;
            EXPECT_EQ(s.runs[i].toolType, c.runs[i].tool) << c.name << " run " << i;
        }
    }
}

TEST(MmsReader, TheLastStationIsNotWrittenAndEndsTheSummary)
{
    std::vector<std::string> records = {H("H0450", "20010203"), H("H0500", "T"), H("H0510", "-1.500"),
                                        H("H0520", "-0.500")};
    for (int i = 0; i < 10; ++i)
        records.push_back(D(i * 1000.0, 2.0 * i, 10.0 * i, i < 5 ? '6' : '5'));
    records.push_back("D|");
    const Survey s = ReadSurvey(records);
    EXPECT_EQ(s.stations.size(), 10u);
    EXPECT_EQ(s.WrittenStations(), 9u);
    ASSERT_TRUE(s.hasSummary);
    EXPECT_EQ(s.summary.top, 0);
    EXPECT_EQ(s.summary.base, 8000);
    EXPECT_EQ(s.summary.northRef, 'T');
    EXPECT_DOUBLE_EQ(s.summary.correction, -1.0);
    EXPECT_EQ(s.summary.corrDir, 'W');
    ASSERT_EQ(s.runs.size(), 3u);
    EXPECT_EQ(s.runs.back().base, 8000);
    EXPECT_EQ(s.runs.back().date, 20010203);
    EXPECT_EQ(s.runs.back().refFlag, '2');
    EXPECT_EQ(s.runs.back().declFlag, 'W');
}

TEST(MmsReader, TieInPointWithSignsTurnedIntoDirections)
{
    const Survey s = ReadSurvey({H("H0624", " 1500.00"), H("H0625", " 1490.25"), H("H0630", "  -12.50"),
                           H("H0635", "   30.00"), D(1500, 3, 90, '5'), D(1600, 4, 91, '5'), "D|"});
    EXPECT_TRUE(s.tie.read());
    EXPECT_TRUE(s.tie.given());
    EXPECT_DOUBLE_EQ(s.tie.md, 1500.0);
    EXPECT_DOUBLE_EQ(s.tie.tvd, 1490.25);
    EXPECT_DOUBLE_EQ(s.tie.ns, 12.5);
    EXPECT_EQ(s.tie.nsDir, 'S');
    EXPECT_DOUBLE_EQ(s.tie.ew, 30.0);
    EXPECT_EQ(s.tie.ewDir, 'E');
    EXPECT_FALSE(ReadSurvey({D(0, 0, 0, '5'), "D|"}).tie.given());
}

TEST(MmsReader, ASecondSurveyKeepsNothingOfTheFirst)
{
    Reader r;
    r.Start();
    for (const std::string& rec : {H("H0130", "60812345670000"), H("H0450", "20190305"), H("H0500", "M"),
                                   H("H0624", " 1500.00"), H("H0625", " 1490.25"), D(100, 1, 1, '5'),
                                   D(1500, 3, 90, '5'), D(1600, 4, 91, '5'), std::string("D|")})
        r.Record(rec);
    r.Finish();
    ASSERT_EQ(r.survey().header.surveyDate, 20190305);

    r.Start();
    for (const std::string& rec : {D(0, 0, 0, '5'), D(200, 1, 1, '5'), D(300, 2, 2, '5'), std::string("D|")})
        r.Record(rec);
    r.Finish();
    const Survey& second = r.survey();
    EXPECT_EQ(second.header.wellId, "");
    EXPECT_EQ(second.header.surveyDate, 0);
    EXPECT_EQ(second.header.northRef, ' ');
    EXPECT_FALSE(second.tie.given());
    // The first station deeper than 100 starts a run, as in the first
    // survey of a run of the program.
    EXPECT_FALSE(second.runs.empty());
}

TEST(MmsReader, TheSurveyEndsAtTheFirstEndRecordAfterAStation)
{
    std::size_t used = 0;
    const Survey s = ReadSurvey({"D|", D(0, 0, 0, '5'), D(-5, 1, 1, '5'), D(100, 1, 2, '5'), "D|", D(200, 2, 3, '5'), "D|"},
                          &used);
    EXPECT_EQ(used, 5u);
    ASSERT_EQ(s.stations.size(), 2u); // the negative depth is dropped, and said
    ASSERT_EQ(s.said.size(), 1u);
    EXPECT_EQ(s.said[0].rfind(" *** Station record not loaded (MD -5.00 is below 0) : ", 0), 0u) << s.said[0];
    EXPECT_DOUBLE_EQ(s.stations[1].md, 100.0);
    EXPECT_DOUBLE_EQ(s.stations[1].azimuth, 2.0);
}

// A station record whose number does not read is not loaded (it would be
// a station at no depth, or of no angle), and said with the record; a
// header value that does not read counts as 0, and is said.  Blank fields
// are 0 without a word.
TEST(MmsReader, RecordsWhoseNumbersDoNotReadAreSaid)
{
    const Survey s = ReadSurvey({"H0510 GRID CORRECTION                     1.2X3", "D  1000.00",
                                 "D  2000.00   abc     12.5", "D  2500.00   1.000  45.000", "D|"});
    ASSERT_EQ(s.stations.size(), 2u);
    EXPECT_DOUBLE_EQ(s.stations[0].inclination, 0.0);
    EXPECT_DOUBLE_EQ(s.stations[1].md, 2500.0);
    EXPECT_DOUBLE_EQ(s.header.angleA, 0.0);
    EXPECT_EQ(s.said, (std::vector<std::string>{
                          " *** Header record H0510: its value 1.2X3 is no number: stored without it ***",
                          " *** Station record not loaded (inclination abc is no number) : D  2000.00   abc     12.5 ***"}));
}

TEST(MmsReader, NumbersBeyondAnyDepthAreHeldInRange)
{
    // An exponent that overflows reads as no number: its record is not
    // loaded; a huge finite depth gives the largest whole depth to the runs.
    const Survey s = ReadSurvey({D(0, 1, 45, '6'), D(100, 1, 45, '6'), "D   1E9999   1.000  45.000   5",
                                 "D    1E300   2.000  45.000   7", D(5000, 3, 45, '7'), "D|"});
    ASSERT_EQ(s.stations.size(), 4u);
    EXPECT_GT(s.stations[2].md, 1e290);
    ASSERT_EQ(s.said.size(), 1u);
    EXPECT_EQ(s.said[0].rfind(" *** Station record not loaded (MD 1E9999 is no number) : ", 0), 0u) << s.said[0];
    ASSERT_EQ(s.runs.size(), 2u);
    EXPECT_EQ(s.runs[0].base, 100);
    EXPECT_EQ(s.runs[1].top, std::numeric_limits<int>::max());
    EXPECT_EQ(s.summary.base, std::numeric_limits<int>::max());
}

TEST(MmsReader, ToolTypes)
{
    const std::pair<char, const char*> cases[] = {{'1', "INC"}, {'2', "MAG"}, {'4', "DIP"}, {'5', "MWD"},
                                                  {'6', "GYR"}, {'7', "GYR"}, {'3', "   "}, {' ', "   "}};
    for (const auto& [code, type] : cases)
        EXPECT_EQ(xudbmgr::mms::ToolType(code), type) << code;
}

} // namespace
