// Readers of the loaders' input: column-definition files, typed fields of
// data lines, Halliburton comma lines, direction letters of offsets and the
// header records of MMS survey files.
#include "MmsLoad_p.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <ctime>

namespace kvdbmgr {

bool operator==(const ColumnDef& a, const ColumnDef& b)
{
    return a.name == b.name && a.first == b.first && a.last == b.last && a.type == b.type;
}

namespace {

TEST(ColumnDefinitions, WordsOfTheFileMakeTheDefinitionsInOrder)
{
    const std::vector<ColumnDef> two = {{"WELL_ID", 1, 12, "STRING"}, {"MDEPTH", 14, 22, "FLOAT"}};
    // One line or two, with a heading of other words: the same definitions.
    EXPECT_EQ(ParseColumnDefinitions("WELL_ID 1 12 STRING MDEPTH 14 22 FLOAT"), two);
    EXPECT_EQ(ParseColumnDefinitions("WELL_ID 1 12 STRING\nMDEPTH\t14 22 FLOAT\n"), two);
    EXPECT_EQ(ParseColumnDefinitions("User survey layout, columns below\r\nWELL_ID 1 12 STRING\r\n"
                                     "MDEPTH 14 22 FLOAT\r\n"),
              two);
    // Names are matched exactly, in capitals; a name may come twice.
    EXPECT_TRUE(ParseColumnDefinitions("mdepth 1 5 FLOAT Tvd 6 9 FLOAT").empty());
    EXPECT_EQ(ParseColumnDefinitions("TVD 1 5 FLOAT TVD 6 9 FLOAT").size(), 2u);
    // A name without whole-number positions is passed over, and reading
    // goes on with the word after it.
    EXPECT_EQ(ParseColumnDefinitions("AZIMUTH x 5 FLOAT MDEPTH 14 22 FLOAT"),
              (std::vector<ColumnDef>{{"MDEPTH", 14, 22, "FLOAT"}}));
    EXPECT_EQ(ParseColumnDefinitions("AZIMUTH 0 5 FLOAT"), std::vector<ColumnDef>{});
    EXPECT_EQ(ParseColumnDefinitions("AZIMUTH 3 5"), std::vector<ColumnDef>{});
    // At most ten definitions count.
    std::string many;
    for (int i = 1; i <= 12; ++i)
        many += "TVD " + std::to_string(i) + " " + std::to_string(i) + " FLOAT ";
    EXPECT_EQ(ParseColumnDefinitions(many).size(), kMaxColumnDefs);
}

TEST(ColumnDefinitions, EightColumnNames)
{
    for (const char* name : {"MDEPTH", "AZIMUTH", "INC_ANG", "TVD", "WELL_ID", "XOFFSET", "YOFFSET", "CORR_AZI"})
        EXPECT_TRUE(IsDirectionalColumn(name)) << name;
    for (const char* word : {"MD", "tvd", "WELLID", "", "CORR_AZI "})
        EXPECT_FALSE(IsDirectionalColumn(word)) << word;
}

struct FieldCase
{
    const char* line;
    const char* type;
    int first, last; // 0-based
    bool good;
    const char* field;   // when good
    const char* message; // the message box, "" for none
};

TEST(ColumnValue, FieldsAreCheckedByTheirTypeWord)
{
    const FieldCase cases[] = {
        {"0123456789", "STRING", 9, 14, true, "9", ""}, // the last index may pass the end
        {"0123456789", "STRING", 12, 14, false, "", "Invalid input - 0123456789"},
        {"0123456789", "STRING", 10, 12, true, "", ""},
        {"", "STRING", 0, 3, false, "", ""},
        {"X", "STRING", 5, 6, false, "", ""}, // one character: no message
        {"  12.5 W", "INTEGER", 0, 7, true, "  12.5 W", ""},
        {"  12.5 W", "FLOAT", 0, 7, true, "  12.5 W", ""},
        {"     ", "FLOAT", 0, 4, false, "", "Invalid input of float type-      "},
        {"ab 12", "INTEGER", 0, 4, false, "", "Invalid input of integer type- ab 12"},
        {"1000.5", "REAL", 0, 5, false, "", "Unknown Type - REAL"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.type + " " + std::to_string(c.first));
        kvui::MessageCapture capture;
        std::string out;
        EXPECT_EQ(ReadColumnValue(c.line, c.type, c.first, c.last, out), c.good);
        if (c.good) {
            EXPECT_EQ(out, c.field);
        }
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(capture.Texts(), expected);
    }
}

TEST(Halliburton, CommaFieldsNeedTwoCharactersAfterTheLastComma)
{
    std::vector<std::string> f;
    SplitLine("a,b,c,\r\n", f, ',');
    EXPECT_EQ(f, (std::vector<std::string>{"a", "b", "c"}));
    SplitLine("a,b,c,\n", f, ',');
    EXPECT_EQ(f, (std::vector<std::string>{"a", "b"}));
    SplitLine("a,b", f, ',');
    EXPECT_TRUE(f.empty());
    SplitLine("a,bc", f, ',');
    EXPECT_EQ(f, (std::vector<std::string>{"a"}));
    SplitLine(",", f, ',');
    EXPECT_TRUE(f.empty());
}

TEST(Halliburton, RecordGivesSignedOffsets)
{
    float v[ST_COUNT] = {};
    ASSERT_TRUE(ParseHalliburtonRecord("1000.0,2.5,45.0,999.7,10.0 S,20.0 W,\r\n", v));
    EXPECT_FLOAT_EQ(v[ST_MD], 1000.0f);
    EXPECT_FLOAT_EQ(v[ST_INC], 2.5f);
    EXPECT_FLOAT_EQ(v[ST_AZI], 45.0f);
    EXPECT_FLOAT_EQ(v[ST_TVD], 999.7f);
    EXPECT_FLOAT_EQ(v[ST_NS], -10.0f);
    EXPECT_FLOAT_EQ(v[ST_EW], -20.0f);
    EXPECT_FLOAT_EQ(v[ST_CORR_AZI], 0.0f);
    // The same line with a bare line end reads alike; letters of either case.
    float u[ST_COUNT] = {};
    ASSERT_TRUE(ParseHalliburtonRecord("1000.0,2.5,45.0,999.7,-10.0 s,20.0 e,\n", u));
    EXPECT_FLOAT_EQ(u[ST_NS], 10.0f); // a plain change of sign
    EXPECT_FLOAT_EQ(u[ST_EW], 20.0f);
    // A line without fields leaves the values alone.
    float w[ST_COUNT] = {7, 7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(ParseHalliburtonRecord("\n", w));
    EXPECT_FLOAT_EQ(w[ST_MD], 7.0f);
}

struct OffsetCase
{
    const char* line;
    std::size_t from;
    char letter;
    float value, expected;
};

TEST(Offsets, DirectionLetterAfterTheNumberTurnsTheSign)
{
    const OffsetCase cases[] = {
        {"  123.4 W", 2, 'W', 123.4f, -123.4f},
        {"  123.4 E", 2, 'W', 123.4f, 123.4f},
        {"  -50.0 S", 2, 'S', -50.0f, -50.0f},  // minus its absolute value
        {"  50.0 s", 2, 'S', 50.0f, -50.0f},
        {"  50.0", 2, 'S', 50.0f, 50.0f},
        {"  N 50", 2, 'S', 50.0f, 50.0f},        // no number where reading starts
        {"50", 10, 'S', 50.0f, 50.0f},           // beyond the line
    };
    for (const OffsetCase& c : cases)
        EXPECT_FLOAT_EQ(SignedOffset(c.value, c.line, c.from, c.letter), c.expected) << c.line;
}

// An MMS header record: the tag, blanks to column 42, the value from 43.
std::string Record(const std::string& tag, const std::string& value)
{
    std::string line = tag;
    line.resize(42, ' ');
    return line + value;
}

TEST(MmsHeader, RecordsGiveTheHeaderValues)
{
    MmsHeader h;
    const std::vector<std::string> lines = {
        Record("H0130", "608174001200 EXTRA"),
        Record("H0130", "999999999999"),
        Record("H0450", "50312"),
        Record("H0500", "MAGNETIC"),
        Record("H0510", "  2.5"),
        Record("H0520", "  3.75"),
        Record("H0624", "  1500.25"),
        Record("H0625", "  1499.00"),
        Record("H0630", "  -12.5"),
        Record("H0635", "  7.25"),
        Record("H0700", "FIRST COMMENT"),
        Record("H0700", " not a comment: column 43 is blank"),
        "H0700 a line of 41 characters, too short.",
        Record("H0999", "ignored"),
    };
    for (const std::string& l : lines)
        ASSERT_TRUE(MmsHeaderLine(l, h)) << l;
    EXPECT_EQ(h.wellId, "608174001200");
    EXPECT_EQ(h.surveyDate, 20050312);
    EXPECT_EQ(h.northLetter, "M");
    EXPECT_EQ(h.northCode, "1");
    EXPECT_DOUBLE_EQ(h.declination, 2.5);
    EXPECT_DOUBLE_EQ(h.correction, -1.25);
    EXPECT_EQ(h.correctionFlag, "W");
    EXPECT_DOUBLE_EQ(h.tieMd, 1500.25);
    EXPECT_DOUBLE_EQ(h.tieTvd, 1499.0);
    EXPECT_EQ(h.tieType, "STIE");
    EXPECT_DOUBLE_EQ(h.tieNs, 12.5);
    EXPECT_EQ(h.tieNsDir, "S");
    EXPECT_DOUBLE_EQ(h.tieEw, 7.25);
    EXPECT_EQ(h.tieEwDir, "E");
    EXPECT_EQ(h.comments, std::vector<std::string>{"FIRST COMMENT"});
    // "D  " and "D 0" lines of 42 characters or more end the records.
    EXPECT_FALSE(MmsHeaderLine(Record("D  ", ""), h));
    EXPECT_FALSE(MmsHeaderLine(Record("D 0", ""), h));
    EXPECT_TRUE(MmsHeaderLine("D     0.00   0.000", h));
}

TEST(MmsHeader, ShortRecordsAndBlankIdentifiers)
{
    MmsHeader h;
    std::string shortLine = Record("H0130", "");
    shortLine.resize(41);
    ASSERT_TRUE(MmsHeaderLine(shortLine, h));
    EXPECT_FALSE(h.wellIdRead);
    // A blank identifier stays blank, so it is not taken for a well.
    ASSERT_TRUE(MmsHeaderLine(Record("H0130", "            "), h));
    EXPECT_EQ(h.wellId, "");
    EXPECT_FALSE(h.TieGiven());
    ASSERT_TRUE(MmsHeaderLine(Record("H0625", "100"), h));
    EXPECT_TRUE(h.TieGiven());
    EXPECT_EQ(h.tieType, "    ");
}

TEST(MmsHeader, SurveyDatesGetTheirCentury)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long thisYear = local.tm_year + 1900;
    const long yy = thisYear % 100;
    EXPECT_EQ(MmsSurveyDate(50312), 20050312);
    EXPECT_EQ(MmsSurveyDate(19991231), 19991231);
    EXPECT_EQ(MmsSurveyDate(20050312), 20050312);
    EXPECT_EQ(MmsSurveyDate(970315), 19970315);
    EXPECT_EQ(MmsSurveyDate(yy * 10000 + 101), (thisYear)*10000 + 101);
    EXPECT_EQ(MmsSurveyDate((yy + 1) * 10000 + 101), (thisYear - 99) * 10000 + 101);
    EXPECT_EQ(MmsSurveyDate(0), 0);
    EXPECT_EQ(MmsSurveyDate(-5), 0);
}

TEST(MmsHeader, SurveyTypeCodes)
{
    const std::pair<char, const char*> codes[] = {{'1', "INC"}, {'2', "MAG"}, {'4', "DIP"}, {'5', "MWD"},
                                                  {'6', "GYR"}, {'7', "GYR"}, {'3', ""},    {'9', ""},
                                                  {' ', ""}};
    for (const auto& [code, type] : codes)
        EXPECT_EQ(EquipmentType(code), type) << code;
}

TEST(Texts, TodayIsMonthDayYearWithoutLeadingZeros)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char expected[32];
    std::strftime(expected, sizeof expected, "%m/%d/%Y", &local);
    std::string e = expected;
    if (e[3] == '0')
        e.erase(3, 1);
    if (e[0] == '0')
        e.erase(0, 1);
    EXPECT_EQ(GetTodayText(), e);
}

TEST(Texts, EditionFromTheThirdLine)
{
    EXPECT_EQ(EditionFromLine("tambrin report extension\n"), "TAMBRIN EXTENSION");
    EXPECT_EQ(EditionFromLine("Report\n"), "TAMBRIN REPORT");
    EXPECT_EQ(EditionFromLine("TPC"), "TAMBRIN");
    EXPECT_EQ(EditionFromLine("standard"), "");
}

} // namespace
} // namespace kvdbmgr
