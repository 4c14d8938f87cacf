// The onshore culture items: land culture features by class with their
// names, survey tracts with their stacked or stored label fields, and
// township grids with their section numbers; the records of all three.
#include "culture_testutil.h"

#include "KvDbLandCultureItem.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"
#include "KvDispPolygon.h"
#include "KvUtilGeo.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

using culturetest::AddMapPoints;
using culturetest::TextOf;
using itemtest::Drawn;
using itemtest::F64;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

const double kOnshoreX0 = 2000000.0;

// A square of 12000 map units (half an inch at 1:24000) from (kOnshoreX0, 0).
void Square(CKvDbLineDataItem& item, double side = 12000.0, bool closed = true)
{
    std::vector<std::pair<double, double>> xy = {{kOnshoreX0, 0}, {kOnshoreX0 + side, 0}, {kOnshoreX0 + side, side}, {kOnshoreX0, side}};
    if (closed)
        xy.emplace_back(kOnshoreX0, 0);
    AddMapPoints(item, xy);
}

// PROJ: cs2cs EPSG:4267 EPSG:26782 of 28.5N 91.5W, in US feet and in metres.
const double kFeetX = 1946450.260459, kFeetY = -60574.489822;
const double kMetreX = 593279.225946, kMetreY = -18463.141424;

} // namespace

// --- Land culture ------------------------------------------------------------

namespace {

std::unique_ptr<CKvDbLandCultureItem> Feature(const std::string& name, int count = 1)
{
    auto item = std::make_unique<CKvDbLandCultureItem>();
    item->SetItemID("LC" + std::to_string(count));
    item->SetCultName(name);
    item->SetItemCount(count);
    Square(*item, 12000.0, false);
    return item;
}

} // namespace

TEST(LandCulture, ClassesFillsLinesAndNames)
{
    {
        TestMap m; // no flag: nothing
        m.settings.SetBoolean(m.USetKey("LC_RAILROAD_POST_LINE"), true);
        itemtest::LogMark log;
        Feature("X")->BuildItem(&m.para);
        EXPECT_TRUE(m.Of(C_CULT_LC_RAILROAD_LINE_CULT, "", L_LAND_CULTURE).empty());
    }
    TestMap m;
    m.settings.SetBoolean(m.USetKey("LC_POLITICAL_COLORFILL_CHECK"), true);
    m.settings.SetBoolean(m.USetKey("LC_POLITICAL_POST_LINE"), true);
    m.settings.SetInteger(m.USetKey("LC_POLITICAL_COLORFILL"), 12);
    m.settings.SetInteger(m.USetKey("LC_POLITICAL_LINE_COLOR"), 3);
    m.settings.SetBoolean(m.USetKey("LC_RAILROAD_POST_LINE"), true);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LC_RAILROAD_SURVEY_NAME"});
    std::unique_ptr<CKvDbLandCultureItem> item = Feature("KCS RAILWAY");
    item->SetPoliticalFlag(true);
    item->SetRailroadFlag(true);
    itemtest::LogMark log;
    item->BuildItem(&m.para);
    const std::vector<Drawn> fill = m.Of(C_CULT_LC_POLITICAL_COLORFILL_CULT, "polygon", L_LAND_CULTURE);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_TRUE(fill[0].record.fill);
    EXPECT_EQ(fill[0].record.colour, 12);
    EXPECT_EQ(m.Of(C_CULT_LC_POLITICAL_LINE_CULT, "polyline", L_LAND_CULTURE)[0].record.colour, 3);
    EXPECT_EQ(m.Of(C_CULT_LC_RAILROAD_LINE_CULT, "polyline", L_LAND_CULTURE).size(), 1u);
    // Names follow lines only, and only of a chosen class.
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_LC_RAILROAD_TEXT_CULT, "text", L_LAND_CULTURE)), "KCS RAILWAY");
    EXPECT_TRUE(m.Of(C_CULT_LC_POLITICAL_TEXT_CULT, "text", L_LAND_CULTURE).empty());
    // The open outline was closed, and the line item said so.
    EXPECT_GE(log.Count("LC1 - This was not a closed polygon!"), 1u);
    EXPECT_EQ(m.Of(C_CULT_LC_RAILROAD_LINE_CULT, "polyline", L_LAND_CULTURE)[0].record.points.size(), 5u);
}

TEST(LandCulture, NameFrequency)
{
    const struct
    {
        bool set;
        double frequency;
        std::vector<int> named;
    } cases[] = {{true, 3, {1, 3, 6, 9}}, {false, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {true, 0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("LC_WATER_POST_LINE"), true);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LC_WATER_SURVEY_NAME"});
        if (c.set)
            m.settings.SetDouble(m.Key("LC_WATER_SURVEY_NAME\\TEXT_FREQUENCY"), c.frequency);
        std::vector<int> named;
        for (int count = 1; count <= 9; ++count) {
            std::unique_ptr<CKvDbLandCultureItem> item = Feature("BAYOU", count);
            item->SetWaterFeatureFlag(true);
            const size_t before = m.Of(C_CULT_LC_WATERFEATURE_TEXT_CULT, "text", L_LAND_CULTURE).size();
            item->BuildItem(&m.para);
            if (m.Of(C_CULT_LC_WATERFEATURE_TEXT_CULT, "text", L_LAND_CULTURE).size() > before)
                named.push_back(count);
        }
        EXPECT_EQ(named, c.named) << c.frequency;
    }
}

TEST(LandCulture, NamePlacement)
{
    auto build = [](TestMap& m, const std::string& name) {
        m.settings.SetBoolean(m.USetKey("LC_MISC_POST_LINE"), true);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"LC_MISC_SURVEY_NAME"});
        m.settings.SetDouble(m.Key("LC_MISC_SURVEY_NAME\\TEXT_HEIGHT"), 0.1);
        std::unique_ptr<CKvDbLandCultureItem> item = Feature(name);
        item->SetMiscFlag(true);
        item->SetDbTextInfo({{28.5, -91.5}, {30.0, 500.0}});
        item->BuildItem(&m.para);
        return TextOf(m.Of(C_CULT_LC_MISC_TEXT_CULT, "text", L_LAND_CULTURE), name);
    };
    {
        // Centred (the key missing), 'a' above: raised by the height.
        TestMap m;
        m.settings.SetString(m.Key("LC_MISC_SURVEY_NAME\\VERTICAL_JUSTIFICATION"), "ABOVE");
        m.settings.SetString(m.Key("LC_MISC_SURVEY_NAME\\HORIZONTAL_JUSTIFICATION"), "LEFT");
        m.settings.SetDouble(m.Key("LC_MISC_SURVEY_NAME\\TEXT_HORIZONTAL_OFFSET"), 0.05);
        const Drawn text = build(m, "NAME");
        EXPECT_NEAR(text.record.points[0].GetX(), kOnshoreX0 + 6000 + 1200, 200);
        EXPECT_NEAR(text.record.points[0].GetY(), 6000 + 2400, 200);
        EXPECT_EQ(text.record.horzJust, 'l');
        EXPECT_EQ(text.record.vertJust, 'a');
        EXPECT_NEAR(text.record.height, 2400, 1e-3);
    }
    {
        // Ten characters of 2400 on a line 12000 wide: shrunk to 1200.
        TestMap m;
        m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
        EXPECT_NEAR(build(m, "ABCDEFGHIJ").record.height, 1200, 1e-3);
    }
    for (bool feet : {true, false}) {
        // The stored position, in the map's unit.
        TestMap m;
        m.bounds.SetFeet(feet);
        m.settings.SetBoolean(m.Key("LC_MISC_SURVEY_NAME\\CENTER_TEXT"), false);
        m.SetClipBox(-1e9, -1e9, 1e9, 1e9);
        const Drawn text = build(m, "STORED");
        EXPECT_NEAR(text.record.points[0].GetX(), feet ? kFeetX : kMetreX, 0.05) << feet;
        EXPECT_NEAR(text.record.points[0].GetY(), feet ? kFeetY : kMetreY, 0.05) << feet;
        EXPECT_EQ(text.record.degree, 30.0);
        EXPECT_NEAR(text.record.height, 500.0, 1e-3);
        EXPECT_EQ(text.record.horzJust, 'c');
        EXPECT_EQ(text.record.vertJust, 'o');
    }
}

TEST(LandCulture, Record)
{
    CKvDbLandCultureItem item;
    item.SetItemID("L1");
    item.SetSvClass("21");
    item.SetCultName("RED RIVER");
    item.SetWaterFeatureFlag(true);
    item.SetItemCount(4);
    item.SetDbTextInfo({{28.5, -91.5}, {15.0, 250.0}});
    TempStream stream;
    CKvDataPara para;
    const std::string expected = Str("L1") + Str("21") + Str("NO") + Str("RED RIVER") + std::string("\0\0\1\0\0\0", 6) +
                                 I32(4) + F64(28.5) + F64(-91.5) + F64(15) + F64(250) + I32(0);
    EXPECT_EQ(culturetest::SleepBytes(item, stream, para), expected);
    CKvDbLandCultureItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.GetWaterFeatureFlag());
    EXPECT_FALSE(back.GetUtilityFlag());
    EXPECT_EQ(back.GetDbTextInfo().second.second, 250.0);
    stream.Fill(Str(""));
    CKvDbLandCultureItem end;
    EXPECT_FALSE(end.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}

// --- Survey abstracts -----------------------------------------------------------

namespace {

std::unique_ptr<CKvDbSrvAbsItem> Tract(bool closed = true)
{
    auto item = std::make_unique<CKvDbSrvAbsItem>();
    item->SetItemID("A1");
    item->SetSurvey("J SMITH");
    item->SetSection("12");
    item->SetNctNam("A-345");
    Square(*item, 24000.0, closed);
    return item;
}

void Field(TestMap& m, const std::string& field, double height, double offset, const std::string& direction = "")
{
    m.settings.SetDouble(m.Key(field + "\\TEXT_HEIGHT"), height);
    m.settings.SetDouble(m.Key(field + "\\TEXT_VERTICAL_OFFSET"), offset);
    if (!direction.empty())
        m.settings.SetString(m.Key(field + "\\VERTICAL_OFFSET_DIRECTION"), direction);
}

// The label point the items find in a drawn outline.
CKvDispPoint CentreOf(const Drawn& outline)
{
    std::vector<CKvDispPoint> points = outline.record.points;
    return CKvUtilGeo::S_FindPolylineCenter(points);
}

} // namespace

TEST(SurveyAbstract, KindsAndPostSwitches)
{
    {
        TestMap m; // no kind flag
        m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
        Tract()->BuildItem(&m.para);
        EXPECT_TRUE(m.Of(C_CULT_SRV_POLYGON, "", L_SURVEY_ABSTRACT).empty());
    }
    TestMap m;
    m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
    m.settings.SetInteger(m.USetKey("SURVEY_LINE_COLOR"), 5);
    m.settings.SetBoolean(m.USetKey("SRV_SECTION_POST_LINE"), true);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SURVEY_NAME"});
    Field(m, "SURVEY_NAME", 0.1, 0);
    std::unique_ptr<CKvDbSrvAbsItem> tract = Tract(false);
    tract->SetSurveyFlag(true);
    tract->SetSectionFlag(true);
    tract->SetAbstractFlag(true); // its switch is missing: not drawn
    tract->BuildItem(&m.para);
    ASSERT_EQ(m.Of(C_CULT_SRV_POLYGON, "polygon", L_SURVEY_ABSTRACT).size(), 1u);
    EXPECT_EQ(m.Of(C_CULT_SRV_POLYGON, "polygon", L_SURVEY_ABSTRACT)[0].record.colour, 5);
    EXPECT_EQ(m.Of(C_CULT_SRVSEC_POLYGON, "polygon", L_SURVEY_ABSTRACT).size(), 1u);
    EXPECT_TRUE(m.Of(C_CULT_ABS_POLYGON, "", L_SURVEY_ABSTRACT).empty());
    // Labels once per drawn outline, under the field's culture.
    EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_SRV_NAME_CULT, "text", L_SURVEY_ABSTRACT)), "J SMITH|J SMITH");
    // The stored outline was closed once, pen up.
    ASSERT_EQ(tract->GetPointsList().size(), 5u);
    EXPECT_FALSE(tract->GetPointsList().back().GetDown());
    TestMap again;
    tract->BuildItem(&again.para);
    EXPECT_EQ(tract->GetPointsList().size(), 5u);
}

TEST(SurveyAbstract, StackedCentreLabels)
{
    // A centre label 0.1 inch (2400) and one 0.1 inch high 0.05 inch above
    // it: 1200 + 1200 + 1200 above the centre; the stack ends at 4800.  A
    // positive offset without a direction stays at the centre.
    for (int build = 0; build < 2; ++build) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SURVEY_NAME", "SURVEY_BLOCK_NUMBER", "ABSTRACT_NUMBER"});
        m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
        Field(m, "SURVEY_NAME", 0.1, 0);
        Field(m, "SURVEY_BLOCK_NUMBER", 0.1, 0.05, "up");
        Field(m, "ABSTRACT_NUMBER", 0.1, 0.05, "SIDEWAYS");
        static std::unique_ptr<CKvDbSrvAbsItem> tract;
        if (build == 0) {
            tract = Tract();
            tract->SetSurveyFlag(true);
        }
        tract->BuildItem(&m.para); // a second build of the same item stacks afresh
        const std::vector<Drawn> drawn = m.Draw(L_SURVEY_ABSTRACT);
        const CKvDispPoint centre = CentreOf(m.Of(C_CULT_SRV_POLYGON, "polygon", L_SURVEY_ABSTRACT).at(0));
        EXPECT_NEAR(TextOf(drawn, "J SMITH").record.points[0].GetY(), centre.GetY(), 1e-6) << build;
        EXPECT_NEAR(TextOf(drawn, "12").record.points[0].GetY(), centre.GetY() + 3600, 1e-6) << build;
        EXPECT_NEAR(TextOf(drawn, "A-345").record.points[0].GetY(), centre.GetY(), 1e-6) << build;
        EXPECT_EQ(tract->GetUpOffset(), 4800);
        EXPECT_EQ(TextOf(drawn, "12").record.horzJust, 'c');
        EXPECT_EQ(TextOf(drawn, "12").record.vertJust, 'o');
        if (build == 1)
            tract.reset();
    }
}

TEST(SurveyAbstract, FittingTheLabelBlock)
{
    const struct
    {
        const char* name;
        double height; // inches
        int scale;
    } cases[] = {
        {"J SMITH", 0.1, 100},    // 7 x 2400 = 16800 fits 0.9 x 24000
        {"J SMITH JR", 0.18, 50}, // 10 x 4320 = 43200 is twice 21600
    };
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SURVEY_NAME"});
        m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
        m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
        Field(m, "SURVEY_NAME", c.height, 0);
        std::unique_ptr<CKvDbSrvAbsItem> tract = Tract();
        tract->SetSurvey(c.name);
        tract->SetSurveyFlag(true);
        tract->BuildItem(&m.para);
        const Drawn text = TextOf(m.Of(C_CULT_SRV_NAME_CULT, "text", L_SURVEY_ABSTRACT), c.name);
        EXPECT_NEAR(text.record.height, c.height * 24000 * c.scale / 100.0, 1e-3) << c.name;
    }
    CKvDbSrvAbsItem tract;
    TestMap m;
    tract.SetDataPara(&m.para);
    CKvDispPolygon empty;
    EXPECT_EQ(tract.CalculateScale(&m.para, &empty, 0.0), -1);
}

TEST(SurveyAbstract, StoredPositions)
{
    for (bool feet : {true, false}) {
        TestMap m;
        m.bounds.SetFeet(feet);
        m.settings.SetBoolean(m.Key("CENTER_TEXT"), false);
        m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"),
                                {"SURVEY_NAME", "SURVEY_BLOCK_NUMBER", "SRV_SECTION_NUMBER", "LEAGUE_SURVEY_NAME",
                                 "SURVEY_ABSTRACT_NUMBER"});
        std::unique_ptr<CKvDbSrvAbsItem> tract = Tract();
        tract->SetSurveyFlag(true);
        tract->SetSuTextInfo({{28.5, -91.5}, {90.0, 100.0}});
        tract->SetSecTextInfo({{28.5, -91.5}, {0.0, 300.0}});
        tract->SetNctNam("A-9");
        tract->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Draw(L_SURVEY_ABSTRACT);
        const double x0 = feet ? kFeetX : kMetreX, y0 = feet ? kFeetY : kMetreY;
        const Drawn name = TextOf(drawn, "J SMITH");
        EXPECT_NEAR(name.record.points[0].GetX(), x0, 0.05);
        EXPECT_NEAR(name.record.points[0].GetY(), y0, 0.05);
        EXPECT_EQ(name.record.degree, 90.0);
        // The second survey field 1.5 heights lower, turned by 90 degrees.
        const Drawn block = TextOf(drawn, "12");
        EXPECT_NEAR(block.record.points[0].GetX(), x0 + 150, 0.05);
        EXPECT_NEAR(block.record.points[0].GetY(), y0, 0.05);
        // A section field starts at the section position.
        const std::vector<Drawn> section = m.Of(C_CULT_SRVSEC_ABSNUM_CULT, "text", L_SURVEY_ABSTRACT);
        ASSERT_EQ(section.size(), 1u);
        EXPECT_NEAR(section[0].record.height, 300, 1e-3);
        EXPECT_NEAR(section[0].record.points[0].GetX(), x0, 0.05);
        if (!feet)
            continue;
        // The league field at the centre, 0.025 inch; the survey field after
        // it steps 1.5 x 600 below.
        std::vector<Drawn> smiths;
        for (const Drawn& d : drawn)
            if (d.record.kind == "text" && d.record.label == "J SMITH")
                smiths.push_back(d);
        ASSERT_EQ(smiths.size(), 2u);
        const CKvDispPoint centre = CentreOf(m.Of(C_CULT_SRV_POLYGON, "polygon", L_SURVEY_ABSTRACT).at(0));
        const bool firstIsLeague = std::fabs(smiths[0].record.height - 600) < 1e-3;
        const Drawn& league = firstIsLeague ? smiths[0] : smiths[1];
        EXPECT_NEAR(league.record.points[0].GetX(), centre.GetX(), 1e-6);
        EXPECT_EQ(league.record.degree, 0.0);
        const std::vector<Drawn> numbers = m.Of(C_CULT_SRV_ABSNUM_CULT, "text", L_SURVEY_ABSTRACT);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_NEAR(numbers[0].record.points[0].GetY(), centre.GetY() - 900, 1e-6);
    }
}

TEST(SurveyAbstract, Record)
{
    CKvDbSrvAbsItem item;
    item.SetItemID("S7");
    item.SetSvClass("10");
    item.SetSurveyFlag(true);
    item.SetSecTextInfo({{1, 2}, {3, 4}});
    item.SetAbTextInfo({{9, 9}, {9, 9}});
    TempStream stream;
    CKvDataPara para;
    std::string expected = Str("S7") + Str("10") + Str("NO") + Str("NO") + Str("NO") + Str("NO") + Str("NO") +
                           std::string("\1\0\0\0", 4) + F64(1) + F64(2) + F64(3) + F64(4) + F64(0) + F64(0) + F64(0) +
                           F64(0) + F64(9) + F64(9) + F64(9) + F64(9) + I32(0);
    EXPECT_EQ(culturetest::SleepBytes(item, stream, para), expected);
    CKvDbSrvAbsItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.IsSurvey());
    EXPECT_EQ(back.GetSvClass(), "10");
    // Assignment keeps the target's vertices.
    CKvDbSrvAbsItem target;
    target.AddPoint(1, 1, true);
    target = back;
    EXPECT_EQ(target.GetPointsList().size(), 1u);
    EXPECT_TRUE(target.IsSurvey());
}

// --- Townships and sections -------------------------------------------------------

namespace {

// Node (column c, row r) at latitude 28 + (r - 1) / 100, longitude -91.5 +
// (c - 1) / 100.
std::unique_ptr<CKvDbTwnSecItem> Township()
{
    auto item = std::make_unique<CKvDbTwnSecItem>();
    item->SetItemID("T1");
    item->SetTrKey("t5s r10e");
    item->SetRegFlag(true);
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) {
            const std::string key = std::to_string(c) + "_" + std::to_string(r);
            item->SetMapLatLookup(key, 28.0 + (r - 1) / 100.0);
            item->SetMapLonLookup(key, -91.5 + (c - 1) / 100.0);
        }
    return item;
}

// The node cell (column, row of its lower-left node) a map point lies in.
std::pair<int, int> CellOf(const CKvDispPoint& p)
{
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(p.GetX(), p.GetY(), &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    return {static_cast<int>(std::floor((lon + 91.5) * 100 + 1e-9)) + 1,
            static_cast<int>(std::floor((lat - 28.0) * 100 + 1e-9)) + 1};
}

} // namespace

TEST(TownshipSection, RegularTownshipGrid)
{
    TestMap m;
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"TOWNSHIP_AREANAME", "SECTION_AREANAME"});
    std::unique_ptr<CKvDbTwnSecItem> township = Township();
    township->BuildItem(&m.para);
    const std::vector<Drawn> outline = m.Of(C_CULT_TWN_POLYGON, "polygon", L_TOWNSHIP_SECTION);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].record.colour, 8); // no settings
    EXPECT_EQ(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), 36u);
    const std::vector<Drawn> numbers = m.Of(C_CULT_SEC_TEXT_CULT, "text", L_TOWNSHIP_SECTION);
    ASSERT_EQ(numbers.size(), 36u);
    // Rows read 1-6, 12-7, ... from the north; section 1 at column 1 between
    // node rows 7 and 6, 36 at column 1 between rows 2 and 1, 31 at column 6.
    const std::map<std::string, std::pair<int, int>> cells = {
        {"1", {1, 6}}, {"6", {6, 6}}, {"7", {6, 5}}, {"12", {1, 5}}, {"31", {6, 1}}, {"36", {1, 1}}, {"18", {6, 4}}};
    for (const auto& [label, cell] : cells)
        EXPECT_EQ(CellOf(TextOf(numbers, label).record.points[0]), cell) << label;
    const Drawn name = TextOf(m.Of(C_CULT_TWN_TEXT_CULT, "text", L_TOWNSHIP_SECTION), "T5S R10E");
    EXPECT_NEAR(name.record.height, 2400, 1e-3);
    EXPECT_EQ(name.record.colour, 8);
    EXPECT_EQ(name.record.horzJust, 'c');
    EXPECT_EQ(name.record.vertJust, 'o');
}

TEST(TownshipSection, PostSwitchesAndIrregularRecords)
{
    {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("TWN_POST_LINE"), false);
        std::unique_ptr<CKvDbTwnSecItem> township = Township();
        township->AddPoint(1, 1, true); // kept until the sections replace it
        township->BuildItem(&m.para);
        EXPECT_TRUE(m.Of(C_CULT_TWN_POLYGON, "", L_TOWNSHIP_SECTION).empty());
        EXPECT_EQ(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), 36u);
    }
    {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("SEC_POST_LINE"), false);
        Township()->BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_TWN_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), 1u);
        EXPECT_TRUE(m.Of(C_CULT_SEC_POLYGON, "", L_TOWNSHIP_SECTION).empty());
    }
    for (bool townshipFlag : {true, false}) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SECTION_AREANAME"});
        auto record = std::make_unique<CKvDbTwnSecItem>();
        record->SetItemID("I1");
        record->SetTownshipFlag(townshipFlag);
        record->SetSecNum("12A");
        Square(*record);
        record->BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_TWN_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), townshipFlag ? 1u : 0u);
        EXPECT_EQ(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), townshipFlag ? 0u : 1u);
        EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_SEC_TEXT_CULT, "text", L_TOWNSHIP_SECTION)), townshipFlag ? "" : "12");
    }
}

TEST(TownshipSection, LabelTextsAndFrequencies)
{
    const std::pair<const char*, const char*> keys[] = {
        {"t5s r10e", "T5S R10E"}, {"t5n r10w  s", "T5N R10W"}, {"abc ", "ABC "}, {"r2k", "R2"}, {"x", "X"}};
    for (const auto& [key, text] : keys) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"TOWNSHIP_AREANAME"});
        m.settings.SetBoolean(m.USetKey("SEC_POST_LINE"), false);
        std::unique_ptr<CKvDbTwnSecItem> township = Township();
        township->SetTrKey(key);
        township->BuildItem(&m.para);
        EXPECT_EQ(itemtest::Labels(m.Of(C_CULT_TWN_TEXT_CULT, "text", L_TOWNSHIP_SECTION)), text) << key;
    }
    for (const auto& [frequency, count, labelled] :
         {std::tuple{3.0, 6, true}, std::tuple{3.0, 7, false}, std::tuple{0.5, 1, false}, std::tuple{1.0, 7, true}}) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"TOWNSHIP_AREANAME"});
        m.settings.SetDouble(m.Key("TOWNSHIP_AREANAME\\TEXT_FREQUENCY"), frequency);
        m.settings.SetBoolean(m.USetKey("SEC_POST_LINE"), false);
        std::unique_ptr<CKvDbTwnSecItem> township = Township();
        township->SetItemCount(count);
        township->BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_TWN_TEXT_CULT, "text", L_TOWNSHIP_SECTION).size(), labelled ? 1u : 0u)
            << frequency << " " << count;
    }
    TestMap m;
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SECTION_AREANAME"});
    m.settings.SetDouble(m.Key("SECTION_AREANAME\\TEXT_FREQUENCY"), 2);
    std::unique_ptr<CKvDbTwnSecItem> township = Township();
    township->SetSecText("N");
    township->BuildItem(&m.para);
    const std::vector<Drawn> numbers = m.Of(C_CULT_SEC_TEXT_CULT, "text", L_TOWNSHIP_SECTION);
    EXPECT_EQ(numbers.size(), 18u);
    TextOf(numbers, "36N");
}

TEST(TownshipSection, LabelPlacement)
{
    auto label = [](TestMap& m) {
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SECTION_AREANAME"});
        auto record = std::make_unique<CKvDbTwnSecItem>();
        record->SetItemID("I1");
        record->SetSecNum("1234567890");
        Square(*record); // half an inch wide
        record->BuildItem(&m.para);
        return TextOf(m.Of(C_CULT_SEC_TEXT_CULT, "text", L_TOWNSHIP_SECTION), "1234567890");
    };
    {
        // Ten characters of 0.1 inch in half an inch: ratio 0.5, the
        // vertical offset halved, the horizontal one not.
        TestMap m;
        m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
        m.settings.SetDouble(m.Key("SECTION_AREANAME\\TEXT_VERTICAL_OFFSET"), 0.1);
        m.settings.SetDouble(m.Key("SECTION_AREANAME\\TEXT_HORIZONTAL_OFFSET"), 0.1);
        m.settings.SetString(m.Key("SECTION_AREANAME\\HORIZONTAL_JUSTIFICATION"), "RIGHT");
        const Drawn text = label(m);
        const CKvDispPoint centre = CentreOf(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).at(0));
        EXPECT_NEAR(text.record.height, 1200, 1e-3);
        EXPECT_NEAR(text.record.points[0].GetY(), centre.GetY() + 1200, 1e-6);
        EXPECT_NEAR(text.record.points[0].GetX(), centre.GetX() - 2400, 1e-6);
        EXPECT_EQ(text.record.horzJust, 'r');
    }
    {
        // Fixed placement: 0.01 inch above the centre, centred, not shrunk.
        TestMap m;
        m.settings.SetBoolean(m.Key("CENTER_TEXT"), false);
        m.settings.SetBoolean(m.Key("SCALE_TEXT"), true);
        m.settings.SetString(m.Key("SECTION_AREANAME\\HORIZONTAL_JUSTIFICATION"), "LEFT");
        const Drawn text = label(m);
        const CKvDispPoint centre = CentreOf(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).at(0));
        EXPECT_NEAR(text.record.height, 2400, 1e-3);
        EXPECT_NEAR(text.record.points[0].GetY(), centre.GetY() + 240, 1e-6);
        EXPECT_EQ(text.record.horzJust, 'c');
        EXPECT_EQ(text.record.vertJust, 'o');
    }
}

TEST(TownshipSection, Record)
{
    std::unique_ptr<CKvDbTwnSecItem> township = Township();
    township->SetSvClass("50");
    township->SetItemCount(3);
    TempStream stream;
    CKvDataPara para;
    const std::string bytes = culturetest::SleepBytes(*township, stream, para);
    EXPECT_EQ(bytes.substr(0, 43), Str("T1") + Str("50") + Str("t5s r10e") + Str("NO") + std::string(1, '\0') + I32(3) +
                                       Str("") + I32(49));
    CKvDbTwnSecItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_TRUE(back.GetRegFlag());
    EXPECT_EQ(back.GetLatValue("3_7"), 28.06);
    EXPECT_EQ(back.GetLonValue("7_2"), -91.44);
    EXPECT_EQ(back.GetLatValue("8_8"), 0.0);
    EXPECT_EQ(back.GetSecText(), "NO");
    // The woken township draws the same grid.
    TestMap m;
    back.BuildItem(&m.para);
    EXPECT_EQ(m.Of(C_CULT_SEC_POLYGON, "polygon", L_TOWNSHIP_SECTION).size(), 36u);
}

TEST(SurveyAbstract, LabelSettingsBeyondTheWholeNumbersAreHeldAndSaidOncePerBuild)
{
    const char* const said = "Survey abstracts: a label height or offset of the settings is out of range; the labels "
                             "are placed with it held within the range of whole numbers.";
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double height; // of the centre label
        bool scaled;
        int upOffset;
    } cases[] = {
        {1e300, false, INT_MAX},
        {-1e300, false, INT_MIN},
        {inf, false, INT_MAX},
        {1e300, true, 0}, // a block beyond any polygon: scaled to nothing
    };
    // The same two tracts in every build: meeting one again starts the next.
    std::unique_ptr<CKvDbSrvAbsItem> first = Tract(), second = Tract();
    first->SetSurveyFlag(true);
    second->SetSurveyFlag(true);
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"SURVEY_NAME"});
        m.settings.SetBoolean(m.USetKey("SURVEY_POST_LINE"), true);
        m.settings.SetBoolean(m.Key("SCALE_TEXT"), c.scaled);
        Field(m, "SURVEY_NAME", c.height, 0);
        itemtest::LogMark log;
        first->BuildItem(&m.para);
        second->BuildItem(&m.para);
        EXPECT_EQ(log.Count(said), 1u) << c.height << " " << c.scaled;
        EXPECT_EQ(first->GetUpOffset(), c.upOffset) << c.height << " " << c.scaled;
        EXPECT_EQ(m.Of(C_CULT_SRV_NAME_CULT, "text", L_SURVEY_ABSTRACT).size(), 2u);
    }
}
