// 2-D seismic lines: the record, the reshoot filter (and a second build
// that draws the same), the track line and the posted-items record, the
// three ways of posting shot-point symbols with their numbers, the
// orientation of the numbers, and the line names at the line's ends.
#include "culture_testutil.h"

#include "KvDb2DItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

using culturetest::AddMapPoints;
using itemtest::Drawn;
using itemtest::I32;
using itemtest::Str;
using itemtest::TempStream;
using itemtest::TestMap;

namespace {

const double kLineX0 = 2000000.0;
const double kLineY0 = 1000.0;

// A line along X whose shot point n lies at kLineX0 + (n - 100) * 10.
std::unique_ptr<CKvDb2DItem> MakeLine(const std::vector<int>& numbers, const std::vector<std::string>& markers = {})
{
    auto line = std::make_unique<CKvDb2DItem>();
    line->SetRefNum("L1");
    line->SetLineNum("1234");
    line->SetVersion(2);
    line->SetFirstShotPoint(numbers.front());
    line->SetLastShotPoint(numbers.back());
    std::vector<std::pair<double, double>> xy;
    for (int n : numbers) {
        xy.emplace_back(kLineX0 + (n - 100) * 10.0, kLineY0);
        line->SetPointNum(n);
    }
    for (const std::string& m : markers)
        line->SetReshot(m);
    AddMapPoints(*line, xy);
    return line;
}

std::vector<int> Range(int first, int last, int step)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; n += step)
        numbers.push_back(n);
    return numbers;
}

// The shot-point numbers of the drawn symbols, ascending.
std::vector<int> SymbolNumbers(TestMap& m)
{
    std::vector<int> numbers;
    for (const Drawn& d : m.Of(C_CULT_2D_SYMBOL, "symbol", L_2D_SHOTPOINTS))
        numbers.push_back(static_cast<int>(std::lround((d.record.points[0].GetX() - kLineX0) / 10.0)) + 100);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::string> NumberTexts(TestMap& m)
{
    std::vector<std::string> labels;
    for (const Drawn& d : m.Of(C_CULT_2D_TEXT, "text", L_2D_SHOTPOINTS))
        labels.push_back(d.record.label);
    std::sort(labels.begin(), labels.end());
    return labels;
}

void Posting(TestMap& m, const char* mode)
{
    m.settings.SetBoolean(m.Key("POST_SYMBOL_ON_OFF"), true);
    m.settings.SetBoolean(m.Key(mode), true);
    m.settings.SetBoolean(m.Key("POST_ANNOTATION_ON_OFF"), true);
    m.settings.SetInteger(m.Key("2D_SYMBOL_TYPE"), 5);
    m.settings.SetDouble(m.Key("2D_SYMBOL_SIZE"), 0.05);
    m.settings.SetDouble(m.Key("2D_TEXT_HEIGHT"), 0.01);
}

std::vector<std::string> Texts(std::initializer_list<int> numbers)
{
    std::vector<std::string> labels;
    for (int n : numbers)
        labels.push_back(std::to_string(n));
    std::sort(labels.begin(), labels.end());
    return labels;
}

} // namespace

TEST(Seismic2D, RecordAndEnd)
{
    CKvDb2DItem item;
    item.SetRefNum("R9");
    item.SetPointNum(101);
    item.SetLineNum("LN");
    item.SetLnPrefix("SH");
    item.SetReshot("A");
    item.SetDbPosIncr(10);
    item.SetDbNegIncr(20);
    item.SetDbPosFF(5);
    item.SetDbNegFF(6);
    item.SetFirstShotPoint(101);
    item.SetLastShotPoint(909);
    item.SetContractor("WESTERN");
    item.SetYearShot("1985");
    item.SetVersion(3);
    item.SetDataSource("TGS");
    item.AddWaterDepth(120);
    TempStream stream;
    CKvDataPara para;
    const std::string expected = Str("R9") + Str("R9") + I32(1) + I32(101) + Str("LN") + Str("SH") + I32(1) +
                                 Str("A") + I32(10) + I32(20) + I32(101) + I32(909) + Str("WESTERN") + Str("1985") +
                                 I32(3) + Str("TGS") + I32(1) + I32(120) + I32(0);
    EXPECT_EQ(culturetest::SleepBytes(item, stream, para), expected);
    CKvDb2DItem back;
    ASSERT_TRUE(back.WakeItem(&para, 0));
    EXPECT_EQ(back.GetItemID(), "R9");
    EXPECT_EQ(back.GetReshot(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(back.GetDbPosInc(), 10);
    EXPECT_EQ(back.GetDbNegInc(), 20);
    EXPECT_EQ(back.GetDbPosFF(), 0); // not in the record
    EXPECT_EQ(back.GetDbNegFF(), 0);
    EXPECT_EQ(back.GetLastShotPoint(), 909);
    EXPECT_EQ(back.GetWaterDepth(), (std::vector<int>{120}));
    stream.Fill(Str(""));
    CKvDb2DItem end;
    EXPECT_FALSE(end.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}

TEST(Seismic2D, ReshootFilterKeepsTheItemsListsForTheNextBuild)
{
    const struct
    {
        bool ignore;
        std::vector<std::string> markers;
        std::vector<int> kept; // vertex indexes
    } cases[] = {
        {false, {" ", "R", " "}, {1, 2}},
        {true, {" ", "R", " "}, {0, 2}},
        {false, {"R", " ", ""}, {0, 2}},
        {false, {}, {0, 1, 2}},       // no markers: every vertex
        {true, {" ", "R"}, {0, 2}},   // a missing marker is an ordinary one
    };
    for (const auto& c : cases) {
        // Vertices 100, 100 (a little north), 101.
        auto line = std::make_unique<CKvDb2DItem>();
        line->SetRefNum("L1");
        for (int n : {100, 100, 101})
            line->SetPointNum(n);
        for (const std::string& marker : c.markers)
            line->SetReshot(marker);
        AddMapPoints(*line, {{kLineX0, kLineY0}, {kLineX0, kLineY0 + 50}, {kLineX0 + 10, kLineY0}});
        const std::vector<CKvDispPoint> all = {{kLineX0, kLineY0, 0, true}, {kLineX0, kLineY0 + 50, 0, true}, {kLineX0 + 10, kLineY0, 0, true}};
        std::vector<CKvDispPoint> expected;
        for (int i : c.kept)
            expected.push_back(all[i]);
        for (int build = 0; build < 2; ++build) {
            TestMap m;
            m.settings.SetBoolean(m.Key("2D_IGNORE_RESHOOT"), c.ignore);
            line->BuildItem(&m.para);
            const std::vector<Drawn> track = m.Of(C_CULT_2D_LINE, "polyline", L_2D_SHOTPOINTS);
            ASSERT_EQ(track.size(), 1u);
            EXPECT_EQ(culturetest::XY(track[0].record.points), culturetest::XY(expected))
                << c.ignore << " build " << build;
        }
        EXPECT_EQ(line->GetPointNum().size(), 3u);
    }
}

TEST(Seismic2D, TrackLineAndPostedRecord)
{
    {
        TestMap m;
        TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        m.settings.SetBoolean(m.USetKey("POST_2D_TRACK_LINE"), false);
        m.settings.SetInteger(m.USetKey("COLOR"), 4);
        Posting(m, "POST_DB_PTS");
        MakeLine(Range(100, 120, 10))->BuildItem(&m.para);
        const std::vector<Drawn> track = m.Of(C_CULT_2D_LINE, "polyline", L_2D_SHOTPOINTS);
        ASSERT_EQ(track.size(), 1u);
        EXPECT_FALSE(track[0].visible);
        EXPECT_EQ(track[0].record.colour, 4);
        EXPECT_EQ(track[0].record.id, "L1");
        EXPECT_EQ(SymbolNumbers(m), Range(100, 120, 10)); // hidden line, symbols posted
        EXPECT_EQ(posted.Bytes(), Str("12342"));
    }
    {
        TestMap m; // wholly outside: no vertex of the line, nothing else
        TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        m.SetClipBox(0, 0, 10, 10);
        Posting(m, "POST_DB_PTS");
        MakeLine(Range(100, 120, 10))->BuildItem(&m.para);
        for (const Drawn& d : m.Of(C_CULT_2D_LINE, "", L_2D_SHOTPOINTS))
            EXPECT_TRUE(d.record.points.empty());
        for (int culture : {C_CULT_2D_SYMBOL, C_CULT_2D_TEXT})
            EXPECT_TRUE(m.Of(culture, "", L_2D_SHOTPOINTS).empty()) << culture;
        EXPECT_EQ(posted.Bytes(), "");
    }
}

TEST(Seismic2D, PostingByIncrement)
{
    const struct
    {
        int increment, offset, textIncrement;
        std::vector<int> symbols;
        std::vector<std::string> texts;
    } cases[] = {
        {10, 5, 0, {100, 105, 115, 125, 135, 145, 155, 165, 175, 185, 195, 200}, {}},
        // The final pass repeats the last shot point.
        {10, 0, 50, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 200}, Texts({100, 150, 200, 200})},
        {0, 0, 10, {}, {}}, // no increment: nothing posted
    };
    for (const auto& c : cases) {
        TestMap m;
        Posting(m, "POST_BY_INC");
        m.settings.SetInteger(m.Key("2D_PT_INCREMENT"), c.increment);
        m.settings.SetInteger(m.Key("2D_OFFSET"), c.offset);
        m.settings.SetInteger(m.Key("2D_TEXT_INCREMENT"), c.textIncrement);
        itemtest::LogMark log;
        MakeLine(Range(100, 200, 10))->BuildItem(&m.para);
        EXPECT_EQ(SymbolNumbers(m), c.symbols) << c.increment << "/" << c.offset;
        EXPECT_EQ(NumberTexts(m), c.texts) << c.increment << "/" << c.offset;
        if (c.increment == 0) {
            EXPECT_EQ(log.Count("1234: a shot-point increment below 1 posts no shot points."), 1u);
        }
    }
}

TEST(Seismic2D, MarkerOfAStoredShotPoint)
{
    TestMap m;
    Posting(m, "POST_BY_INC");
    m.settings.SetInteger(m.Key("2D_PT_INCREMENT"), 5);
    m.settings.SetInteger(m.Key("2D_TEXT_INCREMENT"), 5);
    MakeLine({100, 110, 120}, {" ", "A", " "})->BuildItem(&m.para);
    // A number on a stored point adds its marker, a blank one too; the last
    // stored point closes no segment and is never found on.
    EXPECT_EQ(NumberTexts(m), (std::vector<std::string>{"100 ", "105", "110A", "115", "120", "120"}));
}

TEST(Seismic2D, PostingStoredPoints)
{
    TestMap m;
    Posting(m, "POST_DB_PTS");
    auto line = MakeLine({100, 110, 120, 130, 137});
    line->SetDbPosIncr(10);
    line->BuildItem(&m.para);
    EXPECT_EQ(SymbolNumbers(m), (std::vector<int>{100, 110, 120, 130, 137}));
    EXPECT_EQ(NumberTexts(m), Texts({100, 120, 137}));

    // The line leaves the map after 110, which got no number: it gets it.
    TestMap cut;
    Posting(cut, "POST_DB_PTS");
    cut.SetClipBox(kLineX0 - 50, 0, kLineX0 + 150, 2000);
    auto line2 = MakeLine({100, 110, 120, 130, 137});
    line2->SetDbPosIncr(10);
    line2->BuildItem(&cut.para);
    EXPECT_EQ(SymbolNumbers(cut), (std::vector<int>{100, 110}));
    EXPECT_EQ(NumberTexts(cut), Texts({100, 110}));

    // First and last only.
    TestMap ends;
    Posting(ends, "POST_DB_PTS");
    ends.settings.SetBoolean(ends.Key("ANNOTATE_FIRST_AND_LAST_PTS"), true);
    MakeLine({100, 110, 120, 130, 137})->BuildItem(&ends.para);
    EXPECT_EQ(NumberTexts(ends), Texts({100, 137}));
}

TEST(Seismic2D, PostingByDistance)
{
    // 10 map units per shot point; symbols every 105 units are every 10
    // shot points, numbers at 2.5 times that every 20.
    TestMap m;
    Posting(m, "POST_BY_DIST");
    m.settings.SetDouble(m.Key("2D_PT_DISTANCE"), 105.0 / 24000.0);
    m.settings.SetDouble(m.Key("2D_TEXT_DISTANCE"), 2.5 * 105.0 / 24000.0);
    m.settings.SetInteger(m.Key("2D_OFFSET"), 3); // replaced by 0
    auto line = MakeLine(Range(100, 200, 10));
    line->BuildItem(&m.para);
    EXPECT_EQ(SymbolNumbers(m), (std::vector<int>{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 200}));
    EXPECT_EQ(NumberTexts(m), Texts({100, 120, 140, 160, 180, 200, 200}));
}

TEST(Seismic2D, AverageSpacingOfShortLines)
{
    // Seven points: over points 1 to 6 only (the first segment is longer).
    auto line = std::make_unique<CKvDb2DItem>();
    for (int n : {0, 10, 20, 30, 40, 50, 60})
        line->SetPointNum(n);
    std::vector<CKvDispPoint> points = {{0, 0, 0, true},   {500, 0, 0, true}, {600, 0, 0, true}, {700, 0, 0, true},
                                        {800, 0, 0, true}, {900, 0, 0, true}, {1000, 0, 0, true}};
    EXPECT_DOUBLE_EQ(line->GetAvgDist(points), 10.0);
    // Three points: the whole line; one point or no span: 0.
    auto shortLine = std::make_unique<CKvDb2DItem>();
    for (int n : {0, 10, 20})
        shortLine->SetPointNum(n);
    std::vector<CKvDispPoint> three(points.begin(), points.begin() + 3);
    EXPECT_DOUBLE_EQ(shortLine->GetAvgDist(three), 30.0);
    std::vector<CKvDispPoint> one(points.begin(), points.begin() + 1);
    EXPECT_DOUBLE_EQ(shortLine->GetAvgDist(one), 0.0);
}

TEST(Seismic2D, NumberOrientation)
{
    const struct
    {
        double lineDegrees, segmentDegrees, rotation;
        char justify;
    } cases[] = {{5, 30, 120, 'l'}, {45, 30, 300, 'r'}, {5, 1, 91, 'l'}, {100, 150, 420, 'r'}};
    for (const auto& c : cases) {
        // A first segment in the segment's direction, then a long one that
        // turns the whole line to its direction.
        const double s = c.segmentDegrees * M_PI / 180, l = c.lineDegrees * M_PI / 180;
        const double x1 = 100 * std::cos(s), y1 = 100 * std::sin(s);
        // The end point on the ray of the line's direction, 5000 out.
        const double x2 = 5000 * std::cos(l), y2 = 5000 * std::sin(l);
        auto line = std::make_unique<CKvDb2DItem>();
        line->SetRefNum("L");
        for (int n : {1, 2, 3})
            line->SetPointNum(n);
        AddMapPoints(*line, {{kLineX0, kLineY0}, {kLineX0 + x1, kLineY0 + y1}, {kLineX0 + x2, kLineY0 + y2}});
        TestMap m;
        Posting(m, "POST_DB_PTS");
        line->BuildItem(&m.para);
        const Drawn first = culturetest::TextOf(m.Of(C_CULT_2D_TEXT, "text", L_2D_SHOTPOINTS), "1");
        EXPECT_NEAR(first.record.degree, c.rotation, 1e-3) << c.lineDegrees;
        EXPECT_EQ(first.record.horzJust, c.justify);
        // One text height (240) off the line to its left.
        const double r = (c.segmentDegrees + 90) * M_PI / 180;
        EXPECT_NEAR(first.record.points[0].GetX(), kLineX0 + 240 * std::cos(r), 1e-3);
    }
}

// --- Line names ------------------------------------------------------------

TEST(Seismic2D, LineNameText)
{
    const struct
    {
        bool add;
        const char *format, *prefix, *text;
    } cases[] = {{true, "PRE#", "SH", "SH1234"},   {true, "PRE-#", "SH", "SH - 1234"}, {true, "#PRE", "SH", "1234SH"},
                 {true, "#-PRE", "SH", "1234 - SH"}, {true, "OTHER", "SH", ""},        {false, "PRE#", "SH", "1234"},
                 {true, "PRE#", "", "1234"}};
    for (const auto& c : cases) {
        TestMap m;
        m.settings.SetBoolean(m.Key("2D_ADD_LN_PREFIX"), c.add);
        m.settings.SetString(m.Key("2D_LN_PREFIX_OPT"), c.format);
        CKvDb2DItem line;
        line.SetLineNum("1234");
        line.SetLnPrefix(c.prefix);
        line.SetDataPara(&m.para);
        EXPECT_EQ(line.GetLNText(), c.text) << c.format;
    }
}

namespace {

struct NameLabel
{
    std::string text;
    double textDegrees;
    double markerDegrees; // the first end symbol: text angle plus the side's turn
};

std::vector<NameLabel> NameLabels(TestMap& m)
{
    std::vector<NameLabel> labels;
    const std::vector<Drawn> drawn = m.Of(C_CULT_2D_LN_GROUP, "", L_2D_SHOTPOINTS);
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].record.kind != "group")
            continue;
        NameLabel label{"", 0, 0};
        for (size_t j = i + 1; j < drawn.size() && drawn[j].record.kind != "group"; ++j) {
            if (drawn[j].record.kind == "text") {
                label.text = drawn[j].record.label;
                label.textDegrees = drawn[j].record.degree;
            } else if (drawn[j].record.kind == "symbol" && label.markerDegrees == 0) {
                label.markerDegrees = drawn[j].record.degree;
            }
        }
        labels.push_back(label);
    }
    std::sort(labels.begin(), labels.end(), [](const NameLabel& a, const NameLabel& b) {
        return a.markerDegrees < b.markerDegrees;
    });
    return labels;
}

// Longitude of the central meridian of zone 3: its meridian is exactly
// vertical on the map, and points at equal distances east and west of it
// on one parallel lie exactly level.
const double kLon0 = -91.333333333333333;

std::unique_ptr<CKvDb2DItem> Between(CKvDispPoint from, CKvDispPoint to)
{
    auto line = std::make_unique<CKvDb2DItem>();
    line->SetRefNum("L1");
    line->SetLineNum("77");
    line->SetFirstShotPoint(1);
    line->SetLastShotPoint(2);
    line->SetPointNum(1);
    line->SetPointNum(2);
    line->AddPoint(from.GetX(), from.GetY(), true);
    line->AddPoint(to.GetX(), to.GetY(), true);
    return line;
}

std::unique_ptr<CKvDb2DItem> Toward(double dx, double dy)
{
    const CKvDispPoint west(28.5, kLon0 - 0.1, 0, true), east(28.5, kLon0 + 0.1, 0, true);
    const CKvDispPoint south(28.5, kLon0, 0, true), north(28.6, kLon0, 0, true);
    if (dx > 0)
        return Between(west, east);
    if (dx < 0)
        return Between(east, west);
    return dy > 0 ? Between(south, north) : Between(north, south);
}

void Names(TestMap& m)
{
    m.settings.SetBoolean(m.Key("2D_PLOT_LINENUM"), true);
    m.settings.SetBoolean(m.Key("2D_PLOT_LN_AT_BEG"), true);
    m.settings.SetBoolean(m.Key("2D_PLOT_LN_AT_END"), true);
    m.settings.SetDouble(m.Key("2D_LN_TEXT_HEIGHT"), 0.01);
    m.settings.SetInteger(m.Key("2D_LN_SYM_TYPE"), 1);
}

} // namespace

TEST(Seismic2D, LineNameSides)
{
    // Beginning and end: the marker turns by 0, 180, 270 or 90 for sides
    // 0, 1, 2 and 3.
    const struct
    {
        double dx, dy;
        double beginText, beginMarker, endText, endMarker;
    } cases[] = {
        {1, 0, 0, 0, 0, 180},         // east: side 0, end side 1
        {-1, 0, 360, 540, 360, 360},  // west: side 1, end side 0, read left to right
        {0, 1, 90, 180, 90, 360},     // north: side 3, end side 2
    };
    for (const auto& c : cases) {
        TestMap m;
        Names(m);
        Toward(c.dx, c.dy)->BuildItem(&m.para);
        std::vector<NameLabel> labels = NameLabels(m);
        ASSERT_EQ(labels.size(), 2u) << c.dx << "," << c.dy;
        std::vector<NameLabel> expected = {{"77", c.beginText, c.beginMarker}, {"77", c.endText, c.endMarker}};
        std::sort(expected.begin(), expected.end(),
                  [](const NameLabel& a, const NameLabel& b) { return a.markerDegrees < b.markerDegrees; });
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(labels[i].text, "77");
            EXPECT_NEAR(labels[i].textDegrees, expected[i].textDegrees, 1e-6) << c.dx << "," << c.dy;
            EXPECT_NEAR(labels[i].markerDegrees, expected[i].markerDegrees, 1e-6) << c.dx << "," << c.dy;
        }
    }
}

TEST(Seismic2D, LineNameCases)
{
    {
        // Ends closer than the minimum distance: the beginning only.
        TestMap m;
        Names(m);
        m.settings.SetDouble(m.Key("2D_PLOT_LN_BEGEND_DIST"), 3.0); // 72000 units, the line is 64000 long
        Toward(5000, 0)->BuildItem(&m.para);
        EXPECT_EQ(NameLabels(m).size(), 1u);
    }
    {
        // A marker type outside 1 to 8: the text alone.
        TestMap m;
        Names(m);
        m.settings.SetInteger(m.Key("2D_LN_SYM_TYPE"), 0);
        Toward(5000, 0)->BuildItem(&m.para);
        const std::vector<Drawn> drawn = m.Of(C_CULT_2D_LN_GROUP, "", L_2D_SHOTPOINTS);
        EXPECT_EQ(itemtest::Labels(drawn), "77|77");
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.record.kind == "symbol"; }),
                  0);
    }
    {
        // Descending shot points: the beginning is the last vertex, and the
        // label there reads along the line toward its neighbour.
        TestMap m;
        Names(m);
        m.settings.SetBoolean(m.Key("2D_PLOT_LN_AT_END"), false);
        auto line = Toward(5000, 0);
        line->SetFirstShotPoint(2);
        line->SetLastShotPoint(1);
        line->BuildItem(&m.para);
        const std::vector<NameLabel> labels = NameLabels(m);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_NEAR(labels[0].textDegrees, 360.0, 1e-6); // west, turned
    }
    {
        // A westward line starting at the east edge of the map: its name
        // would stick out, so it moves back by the offset along the line
        // and one text height to the line's right.
        CKvDispPoint anchor[2];
        for (bool force : {false, true}) {
            TestMap m;
            Names(m);
            m.settings.SetBoolean(m.Key("2D_PLOT_LN_AT_END"), false);
            m.settings.SetBoolean(m.Key("2D_FORCE_LN_INSIDE"), force);
            m.settings.SetDouble(m.Key("2D_FORCE_INSIDE_OFFSET"), 0.05); // 1200 units
            m.SetClipBox(kLineX0 - 3000, kLineY0 - 5000, kLineX0 + 10, kLineY0 + 5000);
            Between(culturetest::Geographic(kLineX0, kLineY0), culturetest::Geographic(kLineX0 - 5000, kLineY0))->BuildItem(&m.para);
            const std::vector<Drawn> texts = m.Of(C_CULT_2D_LN_GROUP, "text", L_2D_SHOTPOINTS);
            ASSERT_EQ(texts.size(), 1u);
            anchor[force] = texts[0].record.points[0];
            EXPECT_NEAR(texts[0].record.degree, 360.0, 1e-6);
        }
        EXPECT_NEAR(anchor[1].GetX() - anchor[0].GetX(), -1200.0, 1e-3);
        EXPECT_NEAR(anchor[1].GetY() - anchor[0].GetY(), 240.0, 1e-3);
    }
}
