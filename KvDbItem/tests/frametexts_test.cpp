// The projection text, the scale statement with its bar and the north
// arrow of the final border, on the frame map of finalborder_test.cpp
// (zone 3, 2000 feet per inch, border corner LOWER_LEFT(BORDER) at
// 1799000, 90000) with the layer defaults.  The zone descriptions come
// from the shipped constants.dat; PROJ (projinfo EPSG:26782, EPSG:26715)
// gives the same values: x_0 = 609601.2192 m = 2000000 US ft, y_0 = 0,
// lon_0 = -91.3333 (91 20 W) for zone 3; lon_0 = -93 for UTM zone 15.
#include "frame_testutil.h"

#include "KvDbFinalBorderItem.h"

#include <memory>

using frametest::Members;
using frametest::OfKind;
using itemtest::Drawn;
using itemtest::LogMark;
using itemtest::TestMap;

namespace {

class TextFrame : public CKvDbFinalBorderItem
{
public:
    using CKvDbFinalBorderItem::AddNorthArrow;
    using CKvDbFinalBorderItem::AddProjText;
    using CKvDbFinalBorderItem::AddScaleText;
    using CKvDbFinalBorderItem::TrimScaleText;
};

struct FrameTextMap : frametest::FrameMap<TextFrame>
{
    explicit FrameTextMap(bool feet = true, int scale = 2000) : frametest::FrameMap<TextFrame>(feet, scale) {}
    std::vector<Drawn> Texts(int culture) { return OfKind(Members(m, culture, L_FINAL_BORDER), "text"); }

    frametest::HomeFile constants{"template/constants.dat"};
};

std::vector<std::string> LabelsOf(const std::vector<Drawn>& texts)
{
    std::vector<std::string> labels;
    for (const Drawn& d : texts)
        labels.push_back(d.record.label);
    return labels;
}

} // namespace

TEST(ProjectionText, LinesFollowTheKindOfTheZoneCode)
{
    const struct
    {
        int code;
        std::vector<std::string> lines;
    } cases[] = {
        {3,
         {"PROJECTION PARAMETERS", "MAP PROJECTION: LAMBERT, NAD27 / LOUISIANA SOUTH", "SPHEROID: CLARKE 1866",
          "CENTRAL MERIDIAN: 91\t20'W", "X ORIGIN = 2000000 FT", "Y ORIGIN = 0 FT"}},
        {1615,
         {"PROJECTION PARAMETERS", "MAP PROJECTION: UTM", "ZONE 15", "SPHEROID: CLARKE 1866",
          "CENTRAL MERIDIAN: 93\t00'W"}},
        {1799,
         {"PROJECTION PARAMETERS", "MAP PROJECTION: MERCATOR", "SPHEROID: GRS 1980",
          "RECTIFYING LATITUDE : 28\t30'N", "RECTIFYING LONGITUDE : 90\t15'W"}},
        {5000,
         {"PROJECTION PARAMETERS", "MAP PROJECTION: NOT FOUND", "SPHEROID: NOT FOUND", "CENTRAL MERIDIAN: 0",
          "X ORIGIN = 0", "Y ORIGIN = 0"}},
    };
    for (const auto& c : cases) {
        FrameTextMap f;
        f.m.bounds.SetPrimeProj(c.code);
        f.m.bounds.SetRectifyingLat(28.5);
        f.m.bounds.SetRectifyingLon(-90.25);
        f.frame.AddProjText(&f.m.para);
        EXPECT_EQ(LabelsOf(f.Texts(C_CULT_FB_PROJ_TEXT)), c.lines) << c.code;
    }
}

TEST(ProjectionText, AZoneOutsideTheFileIsLoggedAndStillDrawn)
{
    FrameTextMap f;
    f.m.bounds.SetPrimeProj(5000);
    LogMark mark;
    f.frame.AddProjText(&f.m.para);
    EXPECT_EQ(mark.Count("Failed to load projection information (Either file is missing or projection number not "
                         "found)"),
              1u);
    EXPECT_FALSE(f.Texts(C_CULT_FB_PROJ_TEXT).empty());
}

TEST(ProjectionText, LinesStandLowerByTheirSpacingFromTheBlockOrigin)
{
    FrameTextMap f;
    f.frame.AddProjText(&f.m.para);
    const std::vector<Drawn> texts = f.Texts(C_CULT_FB_PROJ_TEXT);
    ASSERT_EQ(texts.size(), 6u);
    // Origin LOWER_LEFT(BORDER) + 3 inches each way; h = 0.1 inch = 200 ft.
    const double y[] = {96000, 95500, 95100, 94700, 94300, 93900};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NEAR(texts[i].record.points[0].GetX(), 1805000, 1e-6) << i;
        EXPECT_NEAR(texts[i].record.points[0].GetY(), y[i], 1e-6) << i;
        EXPECT_NEAR(texts[i].record.height, i == 0 ? 300 : 200, 1e-3) << i;
        EXPECT_EQ(texts[i].record.horzJust, 'c');
        EXPECT_EQ(texts[i].record.vertJust, 'o');
        EXPECT_EQ(texts[i].record.id, "FINALBDR");
    }
    const std::vector<Drawn> groups = f.m.Of(C_CULT_FB_PROJ_TEXT, "group", L_FINAL_BORDER);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].record.id, "PROJ_TEXT_DETAIL");
}

TEST(ProjectionText, JustificationWordsAreExactAndAnOffSwitchDrawsNothing)
{
    const struct
    {
        const char* horz;
        const char* vert;
        char h, v;
    } cases[] = {{"LEFT", "ABOVE", 'l', 'a'}, {"left", "on", 'r', 'b'}, {"RIGHT", "BELOW", 'r', 'b'}};
    for (const auto& c : cases) {
        FrameTextMap f;
        f.m.settings.SetString(f.Key("PROJ_TEXT_DETAIL\\HORIZONTAL_JUST"), c.horz);
        f.m.settings.SetString(f.Key("PROJ_TEXT_DETAIL\\VERTICAL_JUST"), c.vert);
        f.frame.AddProjText(&f.m.para);
        const std::vector<Drawn> texts = f.Texts(C_CULT_FB_PROJ_TEXT);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].record.horzJust, c.h) << c.horz;
        EXPECT_EQ(texts[0].record.vertJust, c.v) << c.vert;
    }
    FrameTextMap off;
    off.m.settings.SetBoolean(off.Key("PROJ_TEXT_DETAIL\\CLB_ITEM_CHECK_STATUS"), false);
    off.frame.AddProjText(&off.m.para);
    EXPECT_TRUE(off.m.Of(C_CULT_FB_PROJ_TEXT, "", L_FINAL_BORDER).empty());
}

TEST(ScaleText, TrimmingTheKilometreNumbers)
{
    TextFrame frame;
    const std::pair<std::string, std::string> cases[] = {
        {"2.000000", "2"}, {"0.500000", ".5"}, {"12.500000", "12.5"}, {"100.000000", "100"}, {"0.000000", ""}};
    for (const auto& [printed, trimmed] : cases) {
        std::string text = printed;
        frame.TrimScaleText(text);
        EXPECT_EQ(text, trimmed) << printed;
    }
}

TEST(ScaleText, FeetMapsLabelTheBarInFeetEveryInch)
{
    FrameTextMap f;
    f.frame.AddScaleText(&f.m.para);
    const std::vector<Drawn> members = Members(f.m, C_CULT_FB_SCALE_TEXT, L_FINAL_BORDER);
    const std::vector<Drawn> texts = OfKind(members, "text");
    EXPECT_EQ(LabelsOf(texts), (std::vector<std::string>{"0", "2000", "4000", "6000", "8000", "SCALE : 1\" = 2000'"}));
    // The element point: BOTTOM(MAP) 2.5 inches down; labels 0.3 inch above
    // it, one inch apart; the statement two text heights higher.
    ASSERT_EQ(texts.size(), 6u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(texts[i].record.points[0].GetX(), 1846000 + 2000.0 * i, 1e-6) << i;
        EXPECT_NEAR(texts[i].record.points[0].GetY(), 95600, 1e-6) << i;
    }
    EXPECT_NEAR(texts[5].record.points[0].GetX(), 1850000, 1e-6);
    EXPECT_NEAR(texts[5].record.points[0].GetY(), 96000, 1e-6);
    const std::vector<Drawn> bar = OfKind(members, "symbol");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].record.symbol, 25);
    EXPECT_NEAR(bar[0].record.height, 0.5, 1e-12); // 2000 ft x 1/4000 per unit
    EXPECT_EQ(bar[0].record.colour, 0);           // line colour 8 draws as 0
    EXPECT_EQ(texts[0].record.colour, 8);          // a text colour of 8 stays
}

TEST(ScaleText, MetricMapsLabelTheBarInKilometresEveryTwoCentimetres)
{
    const struct
    {
        int scale;
        std::vector<std::string> labels;
    } cases[] = {
        {50000, {"0", "1KM", "2KM", "3KM", "4KM", "SCALE : 1 : 50,000"}},
        {25000, {"0", ".5KM", "1KM", "1.5KM", "2KM", "SCALE : 1 : 25,000"}},
        {1000, {"0", ".02KM", ".04KM", ".06KM", ".08KM", "SCALE : 1 : 1,000"}},
        {500, {"0", ".01KM", ".02KM", ".03KM", ".04KM", "SCALE : 1 : 500"}},
        {1234567, {"0", "24.69134KM", "49.38268KM", "74.07402KM", "98.76536KM", "SCALE : 1 : 1,234,567"}},
    };
    for (const auto& c : cases) {
        FrameTextMap f(false, c.scale);
        f.frame.AddScaleText(&f.m.para);
        EXPECT_EQ(LabelsOf(f.Texts(C_CULT_FB_SCALE_TEXT)), c.labels) << c.scale;
    }
}

TEST(ScaleText, TheBarEndsUnderTheOuterTicks)
{
    // Symbol 25 drawn at the bar's scale: its extent in map units against
    // the X of the outer tick labels, 2 inches (feet) or 4 cm (metric) out.
    for (bool feet : {true, false}) {
        FrameTextMap f(feet, feet ? 2000 : 50000);
        f.frame.AddScaleText(&f.m.para);
        const std::vector<Drawn> members = Members(f.m, C_CULT_FB_SCALE_TEXT, L_FINAL_BORDER);
        const std::vector<Drawn> bar = OfKind(members, "symbol");
        const std::vector<Drawn> texts = OfKind(members, "text");
        ASSERT_EQ(bar.size(), 1u);
        CKvRecordingContext context;
        CKvDispSymbols symbol(bar[0].record.points[0], 25);
        symbol.SetScale(bar[0].record.height);
        context.DrawDispItem(&symbol);
        double minX = 1e300, maxX = -1e300;
        for (const T_KV_RECORDED& r : context.records)
            if (r.kind == "polyline" || r.kind == "polygon")
                for (const CKvDispPoint& p : r.points) {
                    minX = std::min(minX, p.GetX());
                    maxX = std::max(maxX, p.GetX());
                }
        // The metric ticks stand at true centimetres, the bar at centimetres
        // of 0.3937 (US survey) inch: 2 ppm apart, 4 mm at 1:50000.
        EXPECT_NEAR(minX, texts[0].record.points[0].GetX(), 0.005) << feet;
        EXPECT_NEAR(maxX, texts[4].record.points[0].GetX(), 0.005) << feet;
        if (!feet) {
            // 4 cm of paper at 1:50000 are 2000 m.
            EXPECT_NEAR(maxX - bar[0].record.points[0].GetX(), 2000.0, 1e-6);
        }
    }
}

TEST(ScaleText, AnOffSwitchDrawsNothingWhateverTheUnits)
{
    for (bool feet : {true, false}) {
        FrameTextMap f(feet, 50000);
        f.m.settings.SetBoolean(f.Key("SCALE_TEXT_DETAIL\\CLB_ITEM_CHECK_STATUS"), false);
        f.frame.AddScaleText(&f.m.para);
        EXPECT_TRUE(f.m.Of(C_CULT_FB_SCALE_TEXT, "", L_FINAL_BORDER).empty()) << feet;
    }
}

TEST(NorthArrow, HeadAndTailStandTheGapApart)
{
    FrameTextMap f;
    f.m.settings.SetInteger(f.Key("NORTH_ARROW_DETAIL\\TD_LINE_TYPE"), 2);
    f.frame.AddNorthArrow(&f.m.para);
    const std::vector<Drawn> arrow = OfKind(Members(f.m, C_CULT_FB_NORTHARW_TEXT, L_FINAL_BORDER), "symbol");
    ASSERT_EQ(arrow.size(), 2u);
    // BOTTOM(MAP) 1.8 inches down; the tail 1 inch (2000 ft) lower.
    EXPECT_EQ(arrow[0].record.symbol, 23);
    EXPECT_NEAR(arrow[0].record.points[0].GetX(), 1850000, 1e-6);
    EXPECT_NEAR(arrow[0].record.points[0].GetY(), 96400, 1e-6);
    EXPECT_EQ(arrow[1].record.symbol, 24);
    EXPECT_NEAR(arrow[1].record.points[0].GetY(), 94400, 1e-6);
    for (const Drawn& d : arrow) {
        EXPECT_NEAR(d.record.height, 0.35, 1e-12); // 0.7 inch x 2000 x 1/4000
        EXPECT_EQ(d.record.colour, 0);
        EXPECT_EQ(d.record.type, 2);
        EXPECT_EQ(d.record.id, "FINALBDR");
    }
    const std::vector<Drawn> group = f.m.Of(C_CULT_FB_NORTHARW_TEXT, "group", L_FINAL_BORDER);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].record.id, "NORTH_ARROW_DETAIL");

    FrameTextMap together;
    together.m.settings.SetDouble(together.Key("NORTH_ARROW_DETAIL\\GAP_TO_TAIL"), 0.0);
    together.frame.AddNorthArrow(&together.m.para);
    const std::vector<Drawn> both = OfKind(Members(together.m, C_CULT_FB_NORTHARW_TEXT, L_FINAL_BORDER), "symbol");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].record.points[0].GetY(), both[1].record.points[0].GetY());

    FrameTextMap off;
    off.m.settings.SetBoolean(off.Key("NORTH_ARROW_DETAIL\\CLB_ITEM_CHECK_STATUS"), false);
    off.frame.AddNorthArrow(&off.m.para);
    EXPECT_TRUE(off.m.Of(C_CULT_FB_NORTHARW_TEXT, "", L_FINAL_BORDER).empty());
}
