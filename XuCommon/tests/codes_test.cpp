// Location flags of state and county codes, map names to area codes,
// geologic ages and the concession-name file.
#include "XuCommon.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using xutest::ScriptedConsole;
using xutest::TempHome;

namespace {

struct FlagCase
{
    const char* code;
    int width;
    int flag;
};
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << "'" << c.code << "'";
}

class LocationFlag : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(LocationFlag, ByTheRuleTable)
{
    int flag = -99;
    set_loflag(GetParam().code, GetParam().width, &flag);
    EXPECT_EQ(flag, GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LocationFlag,
    ::testing::Values(FlagCase{"42001", 5, 2}, FlagCase{"42039", 5, 3}, FlagCase{"42700", 5, 0}, FlagCase{"4", 1, -1},
                      FlagCase{"12 45", 5, -1}, FlagCase{"00123", 5, -1}, FlagCase{"95001", 5, 5},
                      FlagCase{"17701", 5, 0}, FlagCase{"17001", 5, 1}, FlagCase{"12512", 5, 4}, FlagCase{"12513", 5, 1},
                      FlagCase{"12345678901234", 14, 1}, FlagCase{"123456", 6, 1}, FlagCase{"42", 2, 2},
                      FlagCase{"45", 2, 1}, FlagCase{"104", 3, 3}, FlagCase{"103", 3, 1}, FlagCase{"42   ", 5, 2},
                      FlagCase{"52001", 5, -1}, FlagCase{"62001", 5, -1}, FlagCase{"70001", 5, -1},
                      FlagCase{"71001", 5, 1}, FlagCase{"01250", 5, 3}, FlagCase{"01300", 5, 1},
                      FlagCase{"04399", 5, 3}, FlagCase{"10320", 5, 3}, FlagCase{"10319", 5, 1},
                      FlagCase{"32200", 5, 3}, FlagCase{"50600", 5, 3}, FlagCase{"50599", 5, 1},
                      FlagCase{"60123", 5, 0}, FlagCase{"42489", 5, 3}, FlagCase{"42799", 5, 0},
                      FlagCase{"42800", 5, 2}, FlagCase{"79579", 5, 4}, FlagCase{"4200A", 5, -1},
                      FlagCase{"17701xyz", 8, 0}, FlagCase{"4200 ", 5, 2}, FlagCase{"6012", 4, 0}));

TEST(MapName, EightyTwoNamesToAreaCodes)
{
    const struct
    {
        const char* name;
        const char* code;
    } cases[] = {{"TX1    ", "42700"}, {"LA3A", "17707"}, {"LA3D", "17707"}, {"LA10B", "17726"},
                 {"NH16-10", "60817"}, {"NF17-01", "60839"}, {"TX9", "     "}, {"tx1", "     "}, {"", "     "}};
    for (const auto& c : cases) {
        char code[8] = "#######";
        mapname_new(c.name, static_cast<int>(std::string(c.name).size()), code, 7);
        EXPECT_EQ(std::string(code, 7), std::string(c.code) + "  ") << c.name;
    }
}

struct AgeResult
{
    int found = -1;
    std::string remainder;
    std::string age;
};

AgeResult SplitAge(const std::string& name)
{
    std::string field = name;
    field.resize(80, ' ');
    AgeResult r;
    r.remainder.assign(80, '#');
    r.age.assign(80, '#');
    const int w = 80;
    blank_name(field.c_str(), &w, r.remainder.data(), &w, r.age.data(), &w, &r.found);
    return r;
}

std::string Pad(const std::string& s)
{
    return s + std::string(80 - s.size(), ' ');
}

TEST(BlankName, SplitsTheFirstAgeInTableOrder)
{
    AgeResult r = SplitAge("miocene sand");
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.age, Pad("miocene"));
    EXPECT_EQ(r.remainder, Pad(" sand"));

    r = SplitAge("MIOCENE SAND");
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.remainder, Pad("MIOCENE SAND"));
    EXPECT_EQ(r.age, std::string(80, '#'));

    EXPECT_EQ(SplitAge("cambrian").found, 0);
    r = SplitAge("cambrian  x");
    EXPECT_EQ(r.found, 1);
    EXPECT_EQ(r.age, Pad("cambrian  "));

    r = SplitAge("lower eocene-upper paleocene 2");
    EXPECT_EQ(r.age, Pad("lower eocene-upper paleocene"));
    EXPECT_EQ(r.remainder, Pad(" 2"));
    EXPECT_EQ(SplitAge("lower eocene sd").age, Pad("lower eocene"));
    EXPECT_EQ(SplitAge("up.cret.").age, Pad("up.cret."));
}

void Load(const char* key = "ABC")
{
    const int len = 3;
    ldaname(key, &len);
}

TEST(ConcessionNames, ShippedFileLoadsWithItsColumns)
{
    TempHome home;
    home.CopyShippedTemplate("gulconnam.tab");
    ScriptedConsole console;
    Load("GOM");
    const xucommon::ConcessionTable& t = xucommon::ConcessionNames();
    EXPECT_EQ(console.Output(), "");
    EXPECT_EQ(t.key, "GOM");
    ASSERT_GE(t.entries.size(), 60u);
    const xucommon::ConcessionName& first = t.entries.front();
    EXPECT_EQ(first.code, "42700");
    EXPECT_EQ(first.name, "SOUTH PADRE ISLAND" + std::string(15, ' '));
    EXPECT_EQ(first.code2, "PS");
    EXPECT_EQ(first.text, "TX1      ");
    EXPECT_EQ(first.number, 2);
    EXPECT_EQ(first.flag, 'W');
    // Every map name of the area-code table that has an entry agrees on
    // the area code.
    for (const auto& e : t.entries) {
        char code[5];
        const std::string map = e.text;
        mapname_new(map.c_str(), static_cast<int>(map.size()), code, 5);
        EXPECT_EQ(std::string(code, 5), e.code) << map;
    }
}

TEST(ConcessionNames, OnlyRecordsStartingWithABlankAreEntries)
{
    TempHome home;
    home.WriteTemplate("gulconnam.tab", "# heading\nXnot an entry\n");
    ScriptedConsole console;
    Load("KEY");
    EXPECT_TRUE(xucommon::ConcessionNames().entries.empty());
    EXPECT_EQ(xucommon::ConcessionNames().key, "KEY");
}

TEST(ConcessionNames, FailuresLeaveAnEmptyTable)
{
    TempHome home;
    {
        ScriptedConsole console;
        Load();
        EXPECT_EQ(console.Output(), " *** LDANAME Error, No Concession Name file found ***\n");
        EXPECT_TRUE(xucommon::ConcessionNames().entries.empty());
        EXPECT_EQ(xucommon::ConcessionNames().key, "   ");
    }
    std::string record(71, ' ');
    record.replace(1, 5, "60817");
    record.replace(63, 4, "11x6");
    home.WriteTemplate("gulconnam.tab", " 12345   GOOD\n" + record + "\n");
    ScriptedConsole console;
    Load();
    EXPECT_EQ(console.Output(), " *** Error while reading text file ***\n ** Error return =    109\n");
    EXPECT_TRUE(xucommon::ConcessionNames().entries.empty());
}

TEST(ConcessionNames, KeepsTheFirstFifteenHundredEntries)
{
    TempHome home;
    std::string text;
    for (int i = 0; i < 1510; ++i) {
        std::string record(71, ' ');
        const std::string code = std::to_string(10000 + i);
        record.replace(1, 5, code);
        record.replace(63, 4, "  12");
        text += record + "\n";
    }
    home.WriteTemplate("gulconnam.tab", text);
    ScriptedConsole console;
    Load();
    EXPECT_EQ(xucommon::ConcessionNames().entries.size(), 1500u);
    EXPECT_EQ(xucommon::ConcessionNames().entries.back().code, "11499");
    EXPECT_NE(console.Output().find("more than 1500 entries"), std::string::npos);
}

TEST(ConcessionNames, NoFreeUnitIsReported)
{
    TempHome home;
    home.CopyShippedTemplate("gulconnam.tab");
    std::vector<int> taken;
    for (;;) {
        int unit = 0, status = 0;
        const int group = 0;
        getlun(&unit, &group, &status);
        if (status != 0)
            break;
        taken.push_back(unit);
    }
    ScriptedConsole console;
    Load();
    EXPECT_EQ(console.Output(), " *** ERROR getting a LUN for Concession Name file ***\n");
    EXPECT_TRUE(xucommon::ConcessionNames().entries.empty());
    for (int u : taken)
        freelun(&u);
}

} // namespace
