// Records of the Halvik land file: township/range keys, record kinds,
// header boxes, points and labels, section numbers, survey header names
// and culture classes, on records built column by column.
#include "land_file.h"

#include <gtest/gtest.h>

namespace {

using namespace xudbmgr::land;

struct LandRec
{
    std::string text = std::string(132, ' ');
    LandRec& At(std::size_t col, const std::string& s)
    {
        text.replace(col - 1, s.size(), s);
        return *this;
    }
    std::string Read() const { return Record(text); }
};

std::string Trimmed(const std::string& key)
{
    return key.substr(0, key.find_last_not_of(' ') + 1);
}

TEST(LandKey, TownshipAndRangeTextsBecomeNormalisedKeys)
{
    const struct
    {
        const char* text;
        const char* key;
        bool valid;
        const char* normalised;
    } cases[] = {
        {"T12NR05W", "12N05W", true, "12N5W"},
        {"012N005W", "012N005W", true, "12N5W"},
        {"T03SR10E", "03S10E", true, "3S10E"},
        {"T1NR1E  ", "1N1E", true, "1N1E"},
        {"12S 3W  ", "12S 3W", true, "12S 3W"},
        {"T12NR05 ", "12N05", false, ""},  // no east or west
        {"BLOCK 12", "BLOCK 12", false, ""}, // no R: the whole text
        {"        ", "", false, ""},
    };
    for (const auto& c : cases) {
        const std::string key = TownshipKey(c.text);
        EXPECT_EQ(key.size(), 12u);
        EXPECT_EQ(Trimmed(key), c.key) << c.text;
        EXPECT_EQ(IsValidKey(key), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(Trimmed(NormalisedKey(key)), c.normalised) << c.text;
        }
    }
}

TEST(LandRecord, LowerCaseIsReadAsUpperCase)
{
    EXPECT_EQ(LandRec().At(1, "003").At(11, "t12nr05w").Read().substr(10, 8), "T12NR05W");
}

TEST(LandRecord, KindsOfRecords)
{
    const struct
    {
        const char* role;
        const char* type; // columns 2-4
        const char* tr;   // columns 11-18
        ItemKind kind;
    } cases[] = {
        {"0", "030", "T12NR05W", ItemKind::Township}, {"3", "032", "T12NR05W", ItemKind::Township},
        {"0", "020", "T12NR05W", ItemKind::Section},  {"0", "020", "ABSTRACT", ItemKind::Survey},
        {"2", "020", "ABSTRACT", ItemKind::Outside},  {"0", "031", "T12NR05W", ItemKind::Survey},
        {"0", "296", "", ItemKind::Survey},           {"0", "300", "", ItemKind::Survey},
        {"3", "300", "", ItemKind::Outside},          {"0", "080", "", ItemKind::Culture},
        {"0", "260", "", ItemKind::Culture},          {"2", "140", "", ItemKind::Outside},
        {"0", "250", "", ItemKind::None},             {"0", "010", "", ItemKind::None},
        {"0", "310", "", ItemKind::None},
    };
    for (const auto& c : cases) {
        const std::string r = LandRec().At(1, c.role).At(2, c.type).At(11, c.tr).Read();
        int type = 0, subcode = 0;
        ASSERT_TRUE(TypeAndSubcode(r, type, subcode)) << c.type;
        std::string key;
        EXPECT_EQ(KindOf(r, type, subcode, key), c.kind) << c.role << c.type << c.tr;
    }
    int type = 0, subcode = 0;
    EXPECT_FALSE(TypeAndSubcode(LandRec().At(1, "0X1").Read(), type, subcode));
    EXPECT_TRUE(TypeAndSubcode(LandRec().Read(), type, subcode));
    EXPECT_EQ(type, 0);
}

TEST(LandRecord, CoordinatesHaveFiveImpliedDecimals)
{
    Box box;
    int code = 0;
    ASSERT_EQ(HeaderBox(LandRec().At(40, "2953266").At(47, "09123456").At(55, "29.6000").At(62, "91.10000").Read(), box,
                        code),
              BadField::None);
    EXPECT_DOUBLE_EQ(box.minLat, 29.53266);
    EXPECT_DOUBLE_EQ(box.minLon, -91.23456);
    EXPECT_DOUBLE_EQ(box.maxLat, 29.6);
    EXPECT_DOUBLE_EQ(box.maxLon, -91.1);
    Point a, b;
    const std::string p = LandRec().At(1, "3").At(2, "3010000").At(9, "09270000").At(37, "3020000").At(44, "09260000").Read();
    ASSERT_EQ(PointAt(p, false, a, code), BadField::None);
    ASSERT_EQ(PointAt(p, true, b, code), BadField::None);
    EXPECT_DOUBLE_EQ(a.lat, 30.1);
    EXPECT_DOUBLE_EQ(a.lon, -92.7);
    EXPECT_DOUBLE_EQ(b.lat, 30.2);
    EXPECT_DOUBLE_EQ(b.lon, -92.6);
    EXPECT_EQ(PointAt(LandRec().At(2, "30A0000").Read(), false, a, code), BadField::Latitude);
    EXPECT_EQ(PointAt(LandRec().At(2, "3010000").At(9, "0927X000").Read(), false, a, code), BadField::Longitude);
    EXPECT_EQ(HeaderBox(LandRec().At(62, "91X10000").Read(), box, code), BadField::Longitude);
}

TEST(LandRecord, LabelsGiveAngleHeightAndText)
{
    Label l;
    int code = 0;
    ASSERT_EQ(ParseLabel(LandRec().At(1, "2").At(2, "3015000").At(9, "09268000").At(35, " 4550").At(40, "   120")
                             .At(49, "   NORTH TRACT")
                             .Read(),
                         l, code),
              BadField::None);
    EXPECT_DOUBLE_EQ(l.at.lat, 30.15);
    EXPECT_DOUBLE_EQ(l.at.lon, -92.68);
    EXPECT_DOUBLE_EQ(l.angle, 45.5);
    EXPECT_DOUBLE_EQ(l.height, 120);
    EXPECT_EQ(l.text, "NORTH TRACT");
    EXPECT_EQ(ParseLabel(LandRec().At(35, " 4X50").Read(), l, code), BadField::Latitude);
    EXPECT_EQ(ParseLabel(LandRec().At(40, "  12.5").Read(), l, code), BadField::Latitude);
}

TEST(LandRecord, SectionNumbersMoveTheirLettersOut)
{
    const struct
    {
        const char* field;
        int number;
        const char* text;
    } cases[] = {{" 12", 12, ""}, {"12A", 12, "A"}, {"A12", 12, "A"}, {"1 A", 1, " A"}, {"ABC", 0, "ABC"}};
    for (const auto& c : cases) {
        int number = -1;
        std::string text;
        bool unreadable = true;
        SectionNumber(LandRec().At(19, c.field).Read(), number, text, unreadable);
        EXPECT_EQ(number, c.number) << c.field;
        EXPECT_EQ(text, c.text) << c.field;
        EXPECT_FALSE(unreadable);
    }
}

TEST(LandRecord, SurveyHeaderNames)
{
    const struct
    {
        const char* columns2to4;
        std::vector<std::pair<std::size_t, const char*>> at;
        bool starts;
        const char* svclass;
        const char* section;
        const char* nctnam; // "*" when the header does not set it
    } cases[] = {
        {"296", {{22, "  14 "}, {27, "A"}, {28, " 1234"}}, true, "20", "  14", "A-1234"},
        {"306", {{13, "B"}, {14, "12  "}, {22, "  99 "}}, true, "40", "12", "*"},
        {"290", {{11, "012N005W"}, {19, "7  "}}, true, "20", "7", "12N5W"},
        {"022", {{11, "000S010E"}, {19, "12345"}}, true, "20", "12345", "S10E"},
        {"021", {{10, "C"}, {11, "  1234"}}, true, "30", "", "C-1234"},
        {"023", {{10, " "}, {11, "   77"}}, true, "30", "", "  77"},
        {"021", {}, true, "30", "", "*"},
        {"295", {}, true, "20", "", "*"},
        {"030", {{11, "ABSTRACT"}}, true, "10", "0", "ABSTRACT"},
        {"035", {}, true, "10", "0", "*"},
        {" 20", {}, false, "", "", "*"},
    };
    for (const auto& c : cases) {
        LandRec r;
        r.At(1, "0").At(2, c.columns2to4);
        for (const auto& [col, text] : c.at)
            r.At(col, text);
        SurveyHeader h;
        h.nctnam = "*";
        ASSERT_EQ(ParseSurveyHeader(r.Read(), h), c.starts) << c.columns2to4;
        if (!c.starts)
            continue;
        EXPECT_EQ(h.svclass, c.svclass) << c.columns2to4;
        EXPECT_EQ(h.section, c.section) << c.columns2to4;
        EXPECT_EQ(h.nctnam, c.nctnam) << c.columns2to4;
        EXPECT_EQ(h.setsName, std::string(c.nctnam) != "*") << c.columns2to4;
    }
}

TEST(LandRecord, CultureCodesGiveClasses)
{
    const struct
    {
        int type;
        const char* svclass;
        const char* subclass;
    } cases[] = {{4, "10", "30"}, {5, "10", "10"}, {6, "20", ""},  {26, "20", ""}, {8, "33", ""},
                 {9, "30", ""},   {11, "31", ""},  {14, "40", ""}, {17, "71", ""}, {18, "60", ""},
                 {21, "80", ""},  {24, "70", ""}};
    for (const auto& c : cases) {
        std::string svclass, subclass;
        CultureClass(c.type, svclass, subclass);
        EXPECT_EQ(svclass, c.svclass) << c.type;
        EXPECT_EQ(subclass, c.subclass) << c.type;
    }
}

} // namespace
