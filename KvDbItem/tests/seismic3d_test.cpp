// 3-D seismic surveys: the record, the grid geometry against PROJ (the
// origin through cs2cs into the zone of shooting, the bins laid out and
// turned there, and cs2cs again into the map's zone), the increment rule,
// closing an outline, and what a build draws: outline, name, track lines,
// line-number labels, bin symbols and their numbers.
#include "culture_testutil.h"

#include "KvDb3DItem.h"
#include "KvUtilGeo.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>

using itemtest::Drawn;
using itemtest::F64;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

// Origin 28.5N 91.5W (NAD27) in UTM zone 15 (zone code 1615), inlines
// 1000-1100 every 25 m, crosslines 5000-5200 every 12.5 m, zone direction 30.
std::unique_ptr<CKvDb3DItem> Survey(int zoneShot = 1615)
{
    auto s = std::make_unique<CKvDb3DItem>();
    s->SetSurveyName("S1");
    s->SetLatOrig(28.5 * 3600);
    s->SetLonOrig(-91.5 * 3600);
    s->SetZoneShot(zoneShot);
    s->SetInlineOrig(1000);
    s->SetXlineOrig(5000);
    s->SetStartInline(1000);
    s->SetEndInline(1100);
    s->SetStartXline(5000);
    s->SetEndXline(5200);
    s->SetInlineDist(25);
    s->SetXlineDist(12.5);
    s->SetInLineZoneDir(30);
    s->IsRegular3D(true);
    return s;
}

// A small regular survey for the drawing tests, shot in the map's zone:
// inlines 100-200 and crosslines 1000-1100, 25 m apart, not turned.
std::unique_ptr<CKvDb3DItem> Square()
{
    auto s = Survey(3);
    s->SetInlineOrig(100);
    s->SetXlineOrig(1000);
    s->SetStartInline(100);
    s->SetEndInline(200);
    s->SetStartXline(1000);
    s->SetEndXline(1100);
    s->SetInlineDist(25);
    s->SetXlineDist(25);
    s->SetInLineZoneDir(0);
    return s;
}

// Grid numbers of drawn points, rounded, with how often each was drawn.
std::map<std::pair<int, int>, int> GridCounts(CKvDb3DItem& survey, const std::vector<Drawn>& drawn)
{
    std::map<std::pair<int, int>, int> counts;
    for (const Drawn& d : drawn) {
        double i = 0, x = 0;
        survey.GetLineFromXY(d.record.points[0], i, x);
        ++counts[{static_cast<int>(std::lround(i)), static_cast<int>(std::lround(x))}];
    }
    return counts;
}

} // namespace

TEST(Seismic3D, RotationAndIncrementRules)
{
    const std::pair<double, double> rotations[] = {{45, -45}, {135, 225}, {361, -90}, {-5, 0}, {90, -90}, {0, 0}, {360, 0}};
    CKvDb3DItem s;
    for (const auto& [direction, angle] : rotations) {
        s.SetInLineZoneDir(direction);
        EXPECT_EQ(s.GetConvertedInlineDir(), angle) << direction;
    }
    const struct
    {
        double number;
        int offset, increment;
        double moved;
    } lines[] = {{7, 5, 4, 9}, {3, 5, 4, 9}, {9, 5, 4, 9}, {103, 0, 10, 110}, {7, 5, 0, 7}, {7, 5, -3, 7}};
    for (const auto& c : lines) {
        double n = c.number;
        CKvDb3DItem::FindFirstValidLine(n, c.offset, c.increment);
        EXPECT_EQ(n, c.moved) << c.number << " " << c.offset << " " << c.increment;
    }
    EXPECT_TRUE(CKvDb3DItem::LinenumIsOnInc(1250, 50, 0));
    EXPECT_TRUE(CKvDb3DItem::LinenumIsOnInc(1255.7, 50, 5));
    EXPECT_FALSE(CKvDb3DItem::LinenumIsOnInc(1250, 0, 0));
}

TEST(Seismic3D, ClosingAnOutlineNeedsBothCoordinates)
{
    CKvDb3DItem s;
    std::vector<CKvDispPoint> square = {{0, 0, 0, true}, {10, 0, 0, true}, {10, 10, 0, true}, {0, 10, 0, true}};
    EXPECT_TRUE(s.CheckAndClosePolygon(square)); // last and first share X only
    EXPECT_EQ(culturetest::XY(square), "(0.00,0.00)(10.00,0.00)(10.00,10.00)(0.00,10.00)(0.00,0.00)");
    EXPECT_FALSE(s.CheckAndClosePolygon(square));
    std::vector<CKvDispPoint> three = {{0, 0, 0, true}, {10, 0, 0, true}, {10, 10, 0, true}};
    EXPECT_TRUE(s.CheckAndClosePolygon(three));
    EXPECT_EQ(three.size(), 4u);
    std::vector<CKvDispPoint> none;
    EXPECT_FALSE(s.CheckAndClosePolygon(none));
}

TEST(Seismic3D, GridPositionsAgainstProj)
{
    // cs2cs EPSG:4267 EPSG:26715 of the origin gives 646809.469791 E
    // 3153335.225100 N; each bin offset ((i - 1000) x 25, (x - 5000) x 12.5) m
    // turned by -30 degrees about it; cs2cs EPSG:26715 EPSG:26782 into the
    // Louisiana South zone in feet.
    const struct
    {
        int inlineNumber, crosslineNumber;
        double x, y;
    } cases[] = {{1000, 5000, 1946450.2605, -60574.4898}, {1100, 5000, 1953498.4126, -64775.8350},
                 {1100, 5200, 1957699.6866, -57727.7173}, {1000, 5200, 1950651.6398, -53526.4087},
                 {1050, 5100, 1952074.9999, -59151.1127}};
    TestMap m; // zone 3, feet
    std::unique_ptr<CKvDb3DItem> s = Survey();
    s->SetDataPara(&m.para);
    for (const auto& c : cases) {
        const CKvDispPoint p = s->GetXYPos(c.inlineNumber, c.crosslineNumber);
        EXPECT_NEAR(p.GetX(), c.x, 0.05) << c.inlineNumber << "/" << c.crosslineNumber;
        EXPECT_NEAR(p.GetY(), c.y, 0.05) << c.inlineNumber << "/" << c.crosslineNumber;
        EXPECT_EQ(s->GetLastRotation(), -30.0);
        double i = 0, x = 0;
        s->GetLineFromXY(p, i, x);
        EXPECT_NEAR(i, c.inlineNumber, 1e-5);
        EXPECT_NEAR(x, c.crosslineNumber, 1e-5);
    }
    // In the zone of shooting on a metric map: no second conversion.
    TestMap metric;
    metric.bounds.SetFeet(false);
    metric.bounds.SetPrimeProj(1615);
    s->SetDataPara(&metric.para);
    const CKvDispPoint p = s->GetXYPos(1100, 5000);
    EXPECT_NEAR(p.GetX(), 646809.469791 + 2500 * std::cos(-M_PI / 6), 0.01);
    EXPECT_NEAR(p.GetY(), 3153335.225100 + 2500 * std::sin(-M_PI / 6), 0.01);
    // On a map in feet 25 m between bins are 82.02083325 feet.
    std::unique_ptr<CKvDb3DItem> local = Survey(3);
    local->SetDataPara(&m.para);
    EXPECT_NEAR(CKvUtilGeo::GetDistance(local->GetXYPos(1000, 5000), local->GetXYPos(1001, 5000)), 82.02083325, 1e-6);
}

TEST(Seismic3D, RegularOutlineInGeographicCoordinates)
{
    TestMap m;
    std::unique_ptr<CKvDb3DItem> s = Survey();
    s->SetDataPara(&m.para);
    const std::vector<CKvDispPoint> ll = s->BuildRegular3DLatLon();
    ASSERT_EQ(ll.size(), 5u);
    EXPECT_NEAR(ll[0].GetX(), 28.5, 1e-8);
    EXPECT_NEAR(ll[0].GetY(), -91.5, 1e-8);
    EXPECT_EQ(ll[4].GetX(), ll[0].GetX());
    EXPECT_EQ(s->GetDbLineNums().size(), 5u);
    EXPECT_EQ(s->GetDbLineNums()[2], std::make_pair(1100, 5200));
}

TEST(Seismic3D, RecordAndEnd)
{
    CKvDb3DItem s;
    s.SetSurveyName("GB-3D");
    s.SetInlineDist(25);
    s.SetZoneShot(1615);
    s.IsRegular3D(false);
    s.SetRefnum("R7");
    s.SetXlinePrefix("XL");
    s.AddDbLineNum(100, -1);
    s.AddPoint(28.5, -91.5, true);
    TempStream stream;
    CKvDataPara para;
    std::string strings;
    for (const char* text : {"", "", "XL", "", "", "", "", "", "", "", "", "", "", "", "", "", "R7"})
        strings += Str(text);
    const std::string expected = Str("GB-3D") + Str("GB-3D") + F64(25) + F64(0) + F64(0) + F64(0) + F64(0) +
                                 I32(1615) + I32(0) + I32(0) + I32(0) + I32(0) + I32(0) + I32(0) + std::string(1, '\0') +
                                 I32(0) + I32(0) + strings + I32(1) + I32(100) + I32(1) + I32(-1) + I32(1) + F64(28.5) +
                                 F64(-91.5) + F64(0) + std::string(1, '\1');
    EXPECT_EQ(culturetest::SleepBytes(s, stream, para), expected);
    CKvDb3DItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_EQ(back.GetItemID(), "GB-3D");
    EXPECT_EQ(back.GetXlinePrefix(), "XL");
    EXPECT_EQ(back.GetRefnum(), "R7");
    ASSERT_EQ(back.GetDbLineNums().size(), 1u);
    EXPECT_EQ(back.GetDbLineNums()[0], std::make_pair(100, -1));
    stream.Fill(Str(""));
    CKvDb3DItem end;
    EXPECT_FALSE(end.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
    EXPECT_EQ(end.V_GetItemId(), "NO");
}

TEST(Seismic3D, OutlineNameAndPostedRecord)
{
    TestMap m;
    TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    m.settings.SetBoolean(m.USetKey("LEASE_COLOR_FILL"), true);
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetInteger(m.USetKey("FILL_COLOR"), 12);
    m.settings.SetInteger(m.USetKey("COLOR"), 4);
    m.settings.SetBoolean(m.Key("POST_3D_SURVEYNAME"), true);
    m.settings.SetDouble(m.Key("3D_SURVEY_TEXTHEIGHT"), 0.1);
    Square()->BuildItem(&m.para);
    const std::vector<Drawn> fill = m.Of(C_CULT_3D_FILL_POLYGON, "polygon", L_3D_SHOTPOINTS);
    const std::vector<Drawn> bound = m.Of(C_CULT_3D_POLYGON_BOUND, "polygon", L_3D_SHOTPOINTS);
    ASSERT_EQ(fill.size(), 1u);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_TRUE(fill[0].record.fill);
    EXPECT_EQ(fill[0].record.colour, 12);
    EXPECT_FALSE(bound[0].record.fill);
    EXPECT_EQ(bound[0].record.colour, 4);
    const std::vector<Drawn> names = m.Of(C_CULT_3D_TEXT, "text", L_3D_SHOTPOINTS);
    EXPECT_EQ(itemtest::Labels(names), "S1|S1");
    EXPECT_EQ(names[0].record.vertJust, 'b');
    EXPECT_NEAR(names[0].record.height, 2400, 1e-3);
    EXPECT_EQ(posted.Bytes(), Str("S1"));
}

TEST(Seismic3D, TrackLinesStopBeforeTheEndLines)
{
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetBoolean(m.Key("3D_XLINE_CHECK_TRACKLINE"), true);
    m.settings.SetBoolean(m.Key("3D_INLINE_CHECK_TRACKLINE"), true);
    for (const char* key : {"3D_INLINE_POINT_INCREMENT", "3D_XLINE_POINT_INCREMENT"})
        m.settings.SetInteger(m.Key(key), 10);
    m.settings.SetInteger(m.Key("3D_XLINE_COLOR"), 7);
    std::unique_ptr<CKvDb3DItem> s = Square();
    s->BuildItem(&m.para);
    s->SetDataPara(&m.para);
    std::set<int> crosslines, inlines;
    for (const Drawn& d : m.Of(C_CULT_3D_XLINE_LINE, "polyline", L_3D_SHOTPOINTS)) {
        double i0 = 0, x0 = 0, i1 = 0, x1 = 0;
        s->GetLineFromXY(d.record.points.front(), i0, x0);
        s->GetLineFromXY(d.record.points.back(), i1, x1);
        EXPECT_NEAR(x0, x1, 1e-6);
        EXPECT_NEAR(std::fabs(i1 - i0), 100, 1e-6); // cut to the outline
        EXPECT_EQ(d.record.colour, 7);
        crosslines.insert(static_cast<int>(std::lround(x0)));
    }
    for (const Drawn& d : m.Of(C_CULT_3D_INLINE_LINE, "polyline", L_3D_SHOTPOINTS)) {
        double i = 0, x = 0;
        s->GetLineFromXY(d.record.points.front(), i, x);
        inlines.insert(static_cast<int>(std::lround(i)));
    }
    EXPECT_EQ(crosslines, (std::set<int>{1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090}));
    EXPECT_EQ(inlines, (std::set<int>{100, 110, 120, 130, 140, 150, 160, 170, 180, 190}));
}

TEST(Seismic3D, BinSymbolsAndPointNumbers)
{
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetBoolean(m.Key("3D_CHECK_ADD_PT"), true);
    for (const char* key : {"3D_INLINE_POINT_INCREMENT", "3D_XLINE_POINT_INCREMENT"})
        m.settings.SetInteger(m.Key(key), 10);
    m.settings.SetInteger(m.Key("3D_PT_SYMBOL"), 5);
    m.settings.SetBoolean(m.Key("3D_CHECK_ADD_PTNUM"), true);
    m.settings.SetInteger(m.Key("3D_PTNUM_INC"), 50);
    m.settings.SetBoolean(m.Key("3D_LOC_INLINE"), true);
    std::unique_ptr<CKvDb3DItem> s = Square();
    s->BuildItem(&m.para);
    s->SetDataPara(&m.para);
    const std::map<std::pair<int, int>, int> symbols =
        GridCounts(*s, m.Of(C_CULT_3D_POINT_SYMBOL, "symbol", L_3D_SHOTPOINTS));
    // Inside nodes once; the end lines 200 and 1100 only from the edges.
    EXPECT_EQ(symbols.at({150, 1050}), 1);
    EXPECT_EQ(symbols.at({190, 1090}), 1);
    EXPECT_EQ(symbols.at({200, 1050}), 1);
    EXPECT_EQ(symbols.at({150, 1100}), 1);
    EXPECT_EQ(symbols.count({205, 1050}), 0u);
    // Numbers only on crosslines 1000, 1050 and 1100.
    for (const Drawn& d : m.Of(C_CULT_3D_PTNUM_TEXT, "text", L_3D_SHOTPOINTS))
        EXPECT_TRUE(d.record.label == "1000" || d.record.label == "1050" || d.record.label == "1100")
            << d.record.label;
    EXPECT_FALSE(m.Of(C_CULT_3D_PTNUM_TEXT, "text", L_3D_SHOTPOINTS).empty());
}

TEST(Seismic3D, PointNumberAngles)
{
    // Zone direction 160 turns the grid by 200 degrees, 315 by 45.
    for (const auto& [direction, textAngle] : {std::make_pair(160.0, 380.0), std::make_pair(315.0, 45.0)}) {
        TestMap m;
        m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
        m.settings.SetBoolean(m.Key("3D_CHECK_ADD_PT"), true);
        for (const char* key : {"3D_INLINE_POINT_INCREMENT", "3D_XLINE_POINT_INCREMENT"})
            m.settings.SetInteger(m.Key(key), 50);
        m.settings.SetBoolean(m.Key("3D_CHECK_ADD_PTNUM"), true);
        m.settings.SetInteger(m.Key("3D_PTNUM_INC"), 50);
        m.settings.SetBoolean(m.Key("3D_LOC_INLINE"), true);
        std::unique_ptr<CKvDb3DItem> s = Square();
        s->SetInLineZoneDir(direction);
        s->BuildItem(&m.para);
        const std::vector<Drawn> numbers = m.Of(C_CULT_3D_PTNUM_TEXT, "text", L_3D_SHOTPOINTS);
        ASSERT_FALSE(numbers.empty());
        for (const Drawn& d : numbers)
            EXPECT_NEAR(d.record.degree, textAngle, 1e-9) << direction;
    }
}

TEST(Seismic3D, LineNumberLabelsAlongTheEdges)
{
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetBoolean(m.Key("3D_INLINE_CHECK_LINENUM"), true);
    m.settings.SetBoolean(m.Key("3D_INLINE_ADD_NUM_TO_BEG"), true);
    m.settings.SetInteger(m.Key("3D_INLINENUM_INC"), 50);
    m.settings.SetInteger(m.Key("3D_INLINE_SYMBOL"), 1);
    m.settings.SetDouble(m.Key("3D_INLINE_TEXT_HEIGHT"), 0.05);
    std::unique_ptr<CKvDb3DItem> s = Square();
    s->SetInlinePrefix(" ");
    s->SetInlineSuffix("IL");
    s->BuildItem(&m.para);
    s->SetDataPara(&m.para);
    // The bottom edge (crossline 1000, inlines growing): both vertices, and
    // the increment's numbers, 100 a second time.
    std::multiset<std::string> labels;
    for (const Drawn& d : m.Of(C_CULT_3D_LINENUM_GROUP, "text", L_3D_SHOTPOINTS)) {
        labels.insert(d.record.label);
        EXPECT_NEAR(d.record.degree, -90.0, 1e-9); // side 3: the grid angle less 90
    }
    EXPECT_EQ(labels, (std::multiset<std::string>{"100IL", "100IL", "150IL", "200IL"}));

    // With a negative crossline spacing the beginning is the top walker.
    TestMap top;
    top.settings.SetBoolean(top.USetKey("PLOT_BOUNDARY"), true);
    top.settings.SetBoolean(top.Key("3D_INLINE_CHECK_LINENUM"), true);
    top.settings.SetBoolean(top.Key("3D_INLINE_ADD_NUM_TO_BEG"), true);
    top.settings.SetInteger(top.Key("3D_INLINENUM_INC"), 50);
    std::unique_ptr<CKvDb3DItem> flipped = Square();
    flipped->SetXlineDist(-25);
    flipped->BuildItem(&top.para);
    for (const Drawn& d : top.Of(C_CULT_3D_LINENUM_GROUP, "text", L_3D_SHOTPOINTS))
        EXPECT_NEAR(d.record.degree, 90.0, 1e-9) << d.record.label; // side 2
    EXPECT_EQ(top.Of(C_CULT_3D_LINENUM_GROUP, "text", L_3D_SHOTPOINTS).size(), 4u);
}

TEST(Seismic3D, NullLineNumbersAndZeroIncrements)
{
    TestMap m;
    m.settings.SetBoolean(m.USetKey("PLOT_BOUNDARY"), true);
    m.settings.SetBoolean(m.Key("3D_XLINE_CHECK_TRACKLINE"), true);
    m.settings.SetBoolean(m.Key("3D_CHECK_ADD_PT"), true);
    std::unique_ptr<CKvDb3DItem> s = Square();
    s->IsRegular3D(false);
    for (const auto& [x, y] : {std::make_pair(2000000.0, 0.0), std::make_pair(2008000.0, 0.0),
                               std::make_pair(2008000.0, 8000.0)}) {
        const CKvDispPoint p = culturetest::Geographic(x, y);
        s->AddPoint(p.GetX(), p.GetY(), true);
    }
    s->AddDbLineNum(100, 1000);
    s->AddDbLineNum(-1, -1);
    s->AddDbLineNum(200, 1100);
    itemtest::LogMark log;
    s->BuildItem(&m.para);
    EXPECT_EQ(m.Of(C_CULT_3D_POLYGON_BOUND, "polygon", L_3D_SHOTPOINTS).size(), 1u); // still drawn
    EXPECT_EQ(log.Count("S1 has no enough info. Can't build X lines."), 1u);
    EXPECT_EQ(log.Count("S1 has no enough info. Can't add points."), 1u);

    // Increments of 0 (the keys missing): one log line each, no endless walk.
    TestMap zero;
    zero.settings.SetBoolean(zero.USetKey("PLOT_BOUNDARY"), true);
    zero.settings.SetBoolean(zero.Key("3D_XLINE_CHECK_TRACKLINE"), true);
    zero.settings.SetBoolean(zero.Key("3D_CHECK_ADD_PT"), true);
    zero.settings.SetBoolean(zero.Key("3D_INLINE_CHECK_LINENUM"), true);
    zero.settings.SetBoolean(zero.Key("3D_INLINE_ADD_NUM_TO_BEG"), true);
    zero.settings.SetBoolean(zero.Key("3D_CHECK_ADD_PTNUM"), true);
    zero.settings.SetInteger(zero.Key("3D_PT_SYMBOL"), 5);
    itemtest::LogMark zeroLog;
    Square()->BuildItem(&zero.para);
    EXPECT_EQ(zeroLog.Count("S1: crossline point increment below 1; nothing is stepped by it."), 1u);
    EXPECT_EQ(zeroLog.Count("S1: inline number increment below 1; nothing is stepped by it."), 1u);
    EXPECT_EQ(zeroLog.Count("S1: point number increment below 1; nothing is stepped by it."), 1u);
    EXPECT_TRUE(zero.Of(C_CULT_3D_XLINE_LINE, "polyline", L_3D_SHOTPOINTS).empty());
    // The vertex labels and the corner symbols stay.
    EXPECT_FALSE(zero.Of(C_CULT_3D_LINENUM_GROUP, "text", L_3D_SHOTPOINTS).empty());
    EXPECT_FALSE(zero.Of(C_CULT_3D_POINT_SYMBOL, "symbol", L_3D_SHOTPOINTS).empty());
}

TEST(Seismic3D, EdgeInterpolation)
{
    TestMap m;
    std::unique_ptr<CKvDb3DItem> s = Square();
    s->SetDataPara(&m.para);
    s->BuildRegular3D(); // vertex numbers A(100,1000), B(200,1000), C(200,1100), D(100,1100), A
    EXPECT_DOUBLE_EQ(s->GetCorrespondXline(150, 0, 2), 1050); // along the diagonal A-C
    EXPECT_DOUBLE_EQ(s->GetCorrespondInline(1025, 0, 2), 125);
}
