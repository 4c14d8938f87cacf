// The final border item: its record, the named anchor points, the trim and
// border lines, the border boundary handed to the display map, and a whole
// build from the layer defaults, also on a map turned by its centre angle.
//
// Map: zone 3 (PROJ EPSG:26782, US feet), grid X 1,800,000 to 1,900,000 and
// Y 100,000 to 160,000 at 2000 feet per inch; its latitude/longitude
// rectangle 29.0 to 29.2 N, 92.0 to 91.7 W.  cs2cs EPSG:4267 EPSG:26782 of
// the rectangle's centre (29.1, -91.85): 1834980.1357 157956.3007.
#include "frame_testutil.h"

#include "KvDbFinalBorderItem.h"
#include "KvUtilGeo.h"

#include <memory>
#include <typeinfo>

using frametest::Members;
using frametest::OfKind;
using itemtest::Drawn;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

constexpr double kCentreX = 1834980.1357;
constexpr double kCentreY = 157956.3007;

class Frame : public CKvDbFinalBorderItem
{
public:
    using CKvDbFinalBorderItem::AddBorderLine;
    using CKvDbFinalBorderItem::AddTrimLine;
    using CKvDbFinalBorderItem::GetOffsetPtLoc;
    using CKvDbFinalBorderItem::GetTrueBoundary;
    using CKvDbFinalBorderItem::GetXMin;
    using CKvDbFinalBorderItem::GetYMax;
};

using BorderMap = frametest::FrameMap<Frame>;

void ExpectPoint(const CKvDispPoint& p, double x, double y, double tolerance, const std::string& what)
{
    EXPECT_NEAR(p.GetX(), x, tolerance) << what;
    EXPECT_NEAR(p.GetY(), y, tolerance) << what;
}

} // namespace

TEST(FinalBorderRecord, IsTheIdAndAnEmptyVertexBlock)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbFinalBorderItem item;
    item.SetItemID("FINALBDR");
    ASSERT_TRUE(item.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), Str("FINALBDR") + I32(0));

    stream.Rewind();
    CKvDbFinalBorderItem woken;
    ASSERT_TRUE(woken.WakeItem(&para, 0));
    EXPECT_EQ(woken.GetItemID(), "FINALBDR");
    EXPECT_TRUE(woken.GetPointsList().empty());
}

TEST(FinalBorderRecord, AnItemWithoutIdIsStillWrittenAsTheFrame)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbFinalBorderItem item; // a new item holds no id
    ASSERT_TRUE(item.SleepItem(&para, 0));
    stream.Rewind();
    CKvDbFinalBorderItem woken;
    EXPECT_TRUE(woken.WakeItem(&para, 0));
    EXPECT_EQ(woken.GetItemID(), "FINALBDR");
}

TEST(FinalBorderRecord, AnEmptyIdEndsTheListAndStaysToBeRead)
{
    TempStream stream;
    stream.Fill(Str("") + Str("FINALBDR") + I32(0));
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbFinalBorderItem item;
    EXPECT_FALSE(item.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}

TEST(FinalBorderRecord, ACutRecordIsRefused)
{
    TempStream stream;
    stream.Fill(Str("FINALBDR") + I32(2) + std::string(5, '\0'));
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDbFinalBorderItem item;
    EXPECT_FALSE(item.WakeItem(&para, 0));
}

TEST(FinalBorderItem, IsMadeForLayer2AndAlwaysCalledFINALBDR)
{
    std::unique_ptr<CKvDataItem> item(CKvDataItem::S_MakeNewItem(L_FINAL_BORDER, nullptr));
    ASSERT_NE(item, nullptr);
    const CKvDataItem& made = *item;
    EXPECT_EQ(typeid(made), typeid(CKvDbFinalBorderItem));
    EXPECT_EQ(item->GetLayerID(), L_FINAL_BORDER);
    item->SetItemID("OTHER");
    EXPECT_EQ(item->V_GetItemId(), "FINALBDR");
}

TEST(FrameAnchors, NamesGivePointsOfTheMapBoxTheBorderBoxOrTheGeographicCentre)
{
    BorderMap f;
    // Border: 0.5 inch (1000 ft) on three sides, the text area of 5 inches
    // (10000 ft) at the bottom.
    const struct
    {
        const char* anchor;
        double x, y;
    } cases[] = {
        {"LEFT(MAP)", 1800000, 130000},          {"RIGHT(MAP)", 1900000, 130000},
        {"TOP(MAP)", 1850000, 160000},           {"BOTTOM(MAP)", 1850000, 100000},
        {"LOWER_LEFT(MAP)", 1800000, 100000},    {"LOWER_RIGHT(MAP)", 1900000, 100000},
        {"UPPER_LEFT(MAP)", 1800000, 160000},    {"UPPER_RIGHT(MAP)", 1900000, 160000},
        {"LOWER_LEFT(BORDER)", 1799000, 90000},  {"LOWER_RIGHT(BORDER)", 1901000, 90000},
        {"UPPER_LEFT(BORDER)", 1799000, 161000}, {"UPPER_RIGHT(BORDER)", 1901000, 161000},
        {"CENTER(MAP)", kCentreX, kCentreY},     {"LEFT(BORDER)", kCentreX, kCentreY},
        {"left(MAP)", kCentreX, kCentreY},       {"", kCentreX, kCentreY},
    };
    for (const auto& c : cases)
        ExpectPoint(f.frame.GetOffsetPtLoc(&f.m.para, c.anchor, 0, 0), c.x, c.y, 0.05, c.anchor);
    // Offsets in paper inches come after the anchor.
    ExpectPoint(f.frame.GetOffsetPtLoc(&f.m.para, "UPPER_RIGHT(MAP)", -6, 0.5), 1900000 - 12000, 161000, 1e-6,
                "offsets");
}

TEST(FrameAnchors, BorderDistancesPerSideOrWithTheTextAreaOnOneSide)
{
    BorderMap f;
    const std::string line = "BORDER_DETAIL\\BORDER_LINE\\";
    f.m.settings.SetDouble(f.Key(line + "TEXT_AREA"), 1.5);
    const struct
    {
        const char* side;
        double west, south, east, north; // feet
    } sides[] = {{"BOTTOM(MAP)", 1000, 3000, 1000, 1000},
                 {"TOP(MAP)", 1000, 1000, 1000, 3000},
                 {"LEFT(MAP)", 3000, 1000, 1000, 1000},
                 {"RIGHT(MAP)", 1000, 1000, 3000, 1000},
                 {"anything", 1000, 1000, 3000, 1000}};
    for (const auto& s : sides) {
        f.m.settings.SetString(f.Key(line + "TEXT_AREA_POS"), s.side);
        ExpectPoint(f.frame.GetOffsetPtLoc(&f.m.para, "LOWER_LEFT(BORDER)", 0, 0), 1800000 - s.west,
                    100000 - s.south, 1e-6, s.side);
        ExpectPoint(f.frame.GetOffsetPtLoc(&f.m.para, "UPPER_RIGHT(BORDER)", 0, 0), 1900000 + s.east,
                    160000 + s.north, 1e-6, s.side);
    }
    f.m.settings.SetBoolean(f.Key(line + "OFFSET_EQ"), false);
    f.m.settings.SetDouble(f.Key(line + "OFFSET_WEST"), 0.25);
    ExpectPoint(f.frame.GetOffsetPtLoc(&f.m.para, "LOWER_LEFT(BORDER)", 0, 0), 1799500, 90000, 1e-6, "per side");
}

TEST(FrameLines, TrimAndBorderLinesCloseAroundTheBorderCorners)
{
    BorderMap f;
    f.frame.AddTrimLine(&f.m.para);
    f.frame.AddBorderLine(&f.m.para);
    const std::vector<Drawn> trim = f.m.Of(C_CULT_FB_TRIMLINE_TEXT, "polyline", L_FINAL_BORDER);
    const std::vector<Drawn> border = f.m.Of(C_CULT_FB_BDRLINE_TEXT, "polyline", L_FINAL_BORDER);
    ASSERT_EQ(trim.size(), 1u);
    ASSERT_EQ(border.size(), 1u);
    // Trim 0.1 inch (200 ft) outside the border; the border line width 5.
    const double t[][2] = {{1798800, 89800}, {1798800, 161200}, {1901200, 161200}, {1901200, 89800}, {1798800, 89800}};
    const double b[][2] = {{1799000, 90000}, {1799000, 161000}, {1901000, 161000}, {1901000, 90000}, {1799000, 90000}};
    ASSERT_EQ(trim[0].record.points.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ExpectPoint(trim[0].record.points[i], t[i][0], t[i][1], 1e-6, "trim " + std::to_string(i));
        ExpectPoint(border[0].record.points[i], b[i][0], b[i][1], 1e-6, "border " + std::to_string(i));
    }
    EXPECT_EQ(trim[0].record.width, 0);
    EXPECT_EQ(border[0].record.width, 5);
    EXPECT_EQ(border[0].record.id, "FINALBDR");
}

TEST(FrameLines, SwitchedOffLinesDrawNothingAndANegativeSideMovesInward)
{
    BorderMap f;
    const std::string trim = "BORDER_DETAIL\\TRIM_LINE\\";
    f.m.settings.SetBoolean(f.Key("BORDER_DETAIL\\BORDER_LINE\\CLB_ITEM_CHECK_STATUS"), false);
    f.m.settings.SetBoolean(f.Key(trim + "OFFSET_EQ"), false);
    f.m.settings.SetDouble(f.Key(trim + "OFFSET_WEST"), -0.1);
    f.frame.AddBorderLine(&f.m.para);
    f.frame.AddTrimLine(&f.m.para);
    EXPECT_TRUE(f.m.Of(C_CULT_FB_BDRLINE_TEXT, "", L_FINAL_BORDER).empty());
    const std::vector<Drawn> line = f.m.Of(C_CULT_FB_TRIMLINE_TEXT, "polyline", L_FINAL_BORDER);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0].record.points[0].GetX(), 1799200, 1e-6);
    // The boundary ignores a side of zero or less.
    std::vector<CKvDispPoint> outline;
    f.frame.GetBorderBoundary(&f.m.para, outline, false);
    EXPECT_NEAR(outline[0].GetX(), 1799000, 1e-6);
    EXPECT_NEAR(outline[0].GetY(), 89800, 1e-6);

    f.m.settings.SetBoolean(f.Key(trim + "CLB_ITEM_CHECK_STATUS"), false);
    outline.clear();
    f.frame.GetBorderBoundary(&f.m.para, outline, false);
    EXPECT_NEAR(outline[0].GetX(), 1799000, 1e-6);
    EXPECT_NEAR(outline[0].GetY(), 90000, 1e-6);
}

TEST(BorderBoundary, GrowsTwiceTheOverhangOfAnElementAndToTheEdgeOfALegend)
{
    BorderMap f;
    // Appended after what the vector held.
    std::vector<CKvDispPoint> outline = {CKvDispPoint(7, 7, 0, true)};
    f.frame.GetBorderBoundary(&f.m.para, outline, false);
    ASSERT_EQ(outline.size(), 6u);
    EXPECT_NEAR(outline[1].GetX(), 1798800, 1e-6);
    // The border itself: the default elements lie inside, the ones moved
    // below outside.
    const std::vector<CKvDispPoint> around = {
        CKvDispPoint(1799000, 90000, 0, true), CKvDispPoint(1799000, 161000, 0, true),
        CKvDispPoint(1901000, 161000, 0, true), CKvDispPoint(1901000, 90000, 0, true),
        CKvDispPoint(1799000, 90000, 0, true), CKvDispPoint(5, 5, 0, true)};
    std::vector<CKvDispPoint> same = around;
    f.frame.GetTrueBoundary(&f.m.para, same);
    ASSERT_EQ(same.size(), 6u); // nothing outside: untouched, the extra point too

    // The north arrow placed 1 inch left of the left side of the border.
    f.m.settings.SetString(f.Key("NORTH_ARROW_DETAIL\\OFFSET_FROM"), "LOWER_LEFT(BORDER)");
    f.m.settings.SetDouble(f.Key("NORTH_ARROW_DETAIL\\XOFFSET"), -1.0);
    f.m.settings.SetDouble(f.Key("NORTH_ARROW_DETAIL\\YOFFSET"), 1.0);
    std::vector<CKvDispPoint> grown = around;
    f.frame.GetTrueBoundary(&f.m.para, grown);
    ASSERT_EQ(grown.size(), 5u);
    EXPECT_NEAR(grown[0].GetX(), 1799000 - 4000, 1e-6);
    EXPECT_NEAR(grown[1].GetX(), 1799000 - 4000, 1e-6);
    EXPECT_NEAR(grown[0].GetY(), 90000, 1e-6);
    EXPECT_NEAR(grown[2].GetX(), 1901000, 1e-6);

    // A legend hanging from 1 inch above the top: the top moves to its corner.
    f.m.settings.SetDouble(f.Key("NORTH_ARROW_DETAIL\\XOFFSET"), 0.0);
    const std::string legend = "LEGEND_DETAIL\\PIPE_LEGEND\\";
    f.m.settings.SetBoolean(f.Key(legend + "CLB_ITEM_CHECK_STATUS"), true);
    f.m.settings.SetString(f.Key(legend + "OFFSET_FROM"), "UPPER_LEFT(BORDER)");
    f.m.settings.SetDouble(f.Key(legend + "XOFFSET"), 0.0);
    f.m.settings.SetDouble(f.Key(legend + "YOFFSET"), 1.0);
    grown = around;
    f.frame.GetTrueBoundary(&f.m.para, grown);
    EXPECT_NEAR(grown[1].GetY(), 163000, 1e-6);
    EXPECT_NEAR(grown[2].GetY(), 163000, 1e-6);
}

TEST(FinalBorderBuild, DrawsEveryElementOfTheDefaultsAndHandsTheSheetToTheMap)
{
    BorderMap f;
    f.frame.BuildItem(&f.m.para);
    double x = 0, y = 0;
    ASSERT_TRUE(f.m.settings.GetDouble(f.Key("BORDER_DETAIL\\MAP_CENTER_X"), x));
    ASSERT_TRUE(f.m.settings.GetDouble(f.Key("BORDER_DETAIL\\MAP_CENTER_Y"), y));
    EXPECT_NEAR(x, kCentreX, 0.05);
    EXPECT_NEAR(y, kCentreY, 0.05);
    for (int culture : {700, 701, 702, 703, 704, 705})
        EXPECT_FALSE(f.m.Of(culture, "", L_FINAL_BORDER).empty()) << culture;
    // The built-in title block (no template key): its group and texts.
    const std::vector<Drawn> title = f.m.Of(702, "group", L_FINAL_BORDER);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].record.id, "TITLE_BLOCK_DETAIL");
    // Legends are off by default.
    EXPECT_TRUE(f.m.Of(706, "", L_FINAL_BORDER).empty());
    // The sheet: the trimmed border (no element outside it).
    CKvDispPoint ll, ur;
    ASSERT_TRUE(f.m.map.GetMapBoundTemp(ll, ur));
    ExpectPoint(ll, 1798800, 89800, 1e-6, "lower left");
    ExpectPoint(ur, 1901200, 161200, 1e-6, "upper right");
}

TEST(FinalBorderBuild, TheTemplateNameChoosesTheBuiltInOrTheTemplateTitleBlock)
{
    const struct
    {
        const char* name; // null: no key
        bool builtIn;
    } cases[] = {{nullptr, true}, {"KV Template", true}, {"", false}, {"Standard title block", false}};
    for (const auto& c : cases) {
        BorderMap f;
        if (c.name)
            f.m.settings.SetString(f.Key("TITLE_BLOCK_TEMPLATE"), c.name);
        f.frame.BuildItem(&f.m.para);
        // The template is not registered: only the built-in block draws.
        EXPECT_EQ(f.m.Of(702, "group", L_FINAL_BORDER).size(), c.builtIn ? 1u : 0u) << (c.name ? c.name : "none");
    }
}

TEST(FinalBorderBuild, OnAMapBoundedByLatitudeTheFrameTurnsByTheConvergenceAtItsCentre)
{
    // 28.5 to 29.5 N, 92.5 to 91.5 W: centre 29.0 N 92.0 W.  proj -V of
    // EPSG:26782 at -92 29: "Convergence : -0d20'0.03" [ -0.33334179 ]";
    // cs2cs of the centre: 1786860.0580 121839.7475.
    TestMap m;
    frametest::LLMap(m, 28.5, -92.5, 29.5, -91.5, 24000);
    frametest::WriteDefaults(m, L_FINAL_BORDER);
    Frame frame;
    frame.BuildItem(&m.para);
    const double angle = m.bounds.GetMapCenterAngle();
    EXPECT_NEAR(angle, -0.33334179, 1e-5);

    const std::vector<Drawn> trim = m.Of(C_CULT_FB_TRIMLINE_TEXT, "polyline", L_FINAL_BORDER);
    ASSERT_EQ(trim.size(), 1u);
    const std::vector<CKvDispPoint>& p = trim[0].record.points;
    // The west side runs up at 90 degrees plus the angle, the north side
    // east at the angle.
    EXPECT_NEAR(frametest::Direction(p[0], p[1]), 90.0 + angle, 1e-9);
    EXPECT_NEAR(frametest::Direction(p[1], p[2]), angle, 1e-9);
    // Turned about the geographic centre: it keeps its distance from the
    // corners of the unrotated frame.
    const CKvDispPoint centre = frame.GetOffsetPtLoc(&m.para, "CENTER(MAP)", 0, 0);
    ExpectPoint(centre, 1786860.0580, 121839.7475, 0.05, "centre");

    // The north arrow's two symbols are turned by the same angle.
    const std::vector<Drawn> arrow = OfKind(Members(m, 705, L_FINAL_BORDER), "symbol");
    ASSERT_EQ(arrow.size(), 2u);
    EXPECT_NEAR(arrow[0].record.degree, angle, 1e-9);
    EXPECT_EQ(arrow[0].record.symbol, 23);
    EXPECT_EQ(arrow[1].record.symbol, 24);

    // The sheet's corners handed to the map are the turned boundary corners.
    std::vector<CKvDispPoint> outline;
    frame.GetBorderBoundary(&m.para, outline, true);
    CKvDispPoint ll, ur;
    ASSERT_TRUE(m.map.GetMapBoundTemp(ll, ur));
    CKvDispPoint expected = outline[0];
    CKvUtilGeo::RotatePoint(expected, centre, angle);
    ExpectPoint(ll, expected.GetX(), expected.GetY(), 1e-6, "turned lower left");
}
