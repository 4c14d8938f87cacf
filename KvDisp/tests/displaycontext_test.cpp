// The display-context base through a recording context: dispatch by kind,
// the reductions of circles and arcs to polygons, symbol expansion, group
// drawing, text placement and the stroke font, tags, point-error logging
// and export file names.
#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvSettings.h"
#include "disp_testenv.h"
#include "kvmessagebox.h"
#include "recording_context.h"

#include <gtest/gtest.h>

#include <cmath>

using disptest::LogCapture;
using disptest::TempInstall;

namespace {

CKvDispPoint P(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// The standard symbol files are tried (and missed) once, before the first test.
const bool g_contextSymbolFiles = disptest::SymbolFilesOnceBefore(__FILE__);

CKvDispText* MakeText(const std::string& label, double x, double y, float height, char horz, char vert)
{
    auto* text = new CKvDispText;
    text->SetLabel(label);
    text->SetPoint(P(x, y));
    text->SetVertHeight(height);
    text->SetHorzJustify(horz);
    text->SetVertJustify(vert);
    return text;
}

bool Near(const CKvDispPoint& p, double x, double y, double tolerance = 1e-9)
{
    return std::fabs(p.GetX() - x) <= tolerance && std::fabs(p.GetY() - y) <= tolerance;
}

} // namespace

// ---------------------------------------------------------------------
// Dispatch.
// ---------------------------------------------------------------------

TEST(DisplayContextDispatch, EachKindReachesItsDrawingOperation)
{
    CKvRecordingContext context;
    CKvDispText text;
    CKvDispPolyLine line({P(0, 0), P(10, 0)});
    CKvDispPolygon polygon({P(0, 0), P(10, 0), P(10, 10)});
    CKvDispCircle circle(P(5, 5), 2.0);
    CKvDispArc arc(P(5, 5), 2.0, 0.0f, 90.0f);
    CKvDispGroup group;
    CKvDispSymbols symbol(P(0, 0), 4321); // not defined: logged, nothing drawn

    for (CKvDisplayItem* item : std::vector<CKvDisplayItem*>{&text, &line, &polygon, &symbol, &circle, &group, &arc})
        EXPECT_TRUE(context.DrawDispItem(item)) << item->GetDispType();
    EXPECT_EQ(context.Kinds(), (std::vector<std::string>{"text", "polyline", "polygon", "circle", "arc", "polygon",
                                                          "group", "arc", "polygon"}));
    EXPECT_EQ(context.records[1].points.size(), 2u);
    EXPECT_EQ(context.records[2].points.size(), 3u);
}

TEST(DisplayContextDispatch, NullAndKindlessItemsAreRefused)
{
    CKvRecordingContext context;
    CKvDisplayItem kindless; // the base item has display kind 0
    EXPECT_FALSE(context.DrawDispItem(nullptr));
    EXPECT_FALSE(context.DrawDispItem(&kindless));
    EXPECT_TRUE(context.records.empty());
}

TEST(DisplayContextDispatch, AOnePointPolylineIsLoggedAndSkipped)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    CKvDispPolyLine lone({P(1, 1)});
    lone.SetID("L1");
    CKvDispPolyLine empty;

    EXPECT_TRUE(context.DrawDispItem(&lone));
    EXPECT_TRUE(context.records.empty());
    EXPECT_EQ(log.Count("Only one point found in polygline L1. Skipped."), 1u);

    EXPECT_TRUE(context.DrawDispItem(&empty)); // an empty line still reaches the context
    ASSERT_EQ(context.records.size(), 1u);
    EXPECT_TRUE(context.records[0].points.empty());
}

TEST(DisplayContextDispatch, AGroupDrawsItsVisibleMembersInInsertionOrder)
{
    CKvRecordingContext context;
    CKvDispGroup group;
    group.AddPrimitive(7, new CKvDispPolyLine({P(0, 0), P(1, 1)}));
    group.AddPrimitive(3, MakeText("T", 0, 0, 5, 'l', 'a'));
    auto* hidden = new CKvDispPolygon({P(0, 0), P(1, 0), P(1, 1)});
    hidden->SetVisibility(false);
    group.AddPrimitive(1, hidden);
    group.AddPrimitive(5, new CKvDispCircle(P(0, 0), 1.0));

    context.DrawDispItem(&group);
    EXPECT_EQ(context.Kinds(), (std::vector<std::string>{"group", "polyline", "text", "circle", "arc", "polygon"}));

    context.records.clear();
    group.SetVisibility(false);
    context.DrawDispItem(&group);
    EXPECT_EQ(context.Kinds(), (std::vector<std::string>{"group"}));
}

TEST(DisplayContextDispatch, TheDisplayInfoMemberIndexDrawsOneMember)
{
    CKvRecordingContext context;
    T_KV_STRUC_DISP_INFO info;
    context.SetDispInfo(&info);
    CKvDispGroup group;
    group.AddPrimitive(2, new CKvDispPolyLine({P(0, 0), P(2, 2)}));
    group.AddPrimitive(4, MakeText("FOUR", 0, 0, 5, 'l', 'a'));

    struct Case
    {
        int index;
        std::vector<std::string> kinds;
    };
    for (const Case& c : {Case{4, {"group", "text"}}, Case{2, {"group", "polyline"}}, Case{9, {"group"}},
                          Case{0, {"group", "polyline", "text"}}, Case{-1, {"group", "polyline", "text"}}}) {
        context.records.clear();
        info.m_nMemberIndex = c.index;
        context.DrawDispItem(&group);
        EXPECT_EQ(context.Kinds(), c.kinds) << "member index " << c.index;
    }
}

TEST(DisplayContextDispatch, AGroupColourIsLentToItsMembersWhileTheyAreDrawn)
{
    CKvRecordingContext context;
    CKvDispGroup group;
    auto* line = new CKvDispPolyLine({P(0, 0), P(2, 2)});
    line->SetColor(4, 0);
    group.AddPrimitive(1, line);
    group.CKvDisplayItem::SetColor(12, 0);

    context.DrawDispItem(&group);
    EXPECT_EQ(context.Of("polyline")[0].colour, 4);

    context.records.clear();
    group.SetUseGroupColorFlg(true);
    context.DrawDispItem(&group);
    EXPECT_EQ(context.Of("polyline")[0].colour, 12);
    EXPECT_EQ(line->GetColor(), 4);
}

// ---------------------------------------------------------------------
// Circles and arcs.
// ---------------------------------------------------------------------

TEST(DisplayContextReduction, ACircleBecomesA74VertexPolygonIn5DegreeSteps)
{
    CKvRecordingContext context;
    CKvDispCircle circle(P(100, 50), 10.0);
    circle.SetColor(6, 0);
    circle.SetLineWidth(2, 0);
    circle.SetFill(true);
    circle.SetInActive(true);
    circle.SetLineType(3, 0);
    context.DrawDispItem(&circle);

    ASSERT_EQ(context.Kinds(), (std::vector<std::string>{"circle", "arc", "polygon"}));
    const T_KV_RECORDED& polygon = context.records[2];
    ASSERT_EQ(polygon.points.size(), 74u);
    EXPECT_TRUE(Near(polygon.points[0], 110, 50, 1e-6));
    EXPECT_TRUE(Near(polygon.points[1], 110, 50, 1e-6)); // the start twice
    for (size_t i = 1; i < polygon.points.size(); ++i) {
        const double a = M_PI * 5.0 * static_cast<double>(i - 1) / 180.0;
        EXPECT_TRUE(Near(polygon.points[i], 100 + 10 * std::cos(a), 50 + 10 * std::sin(a), 1e-5)) << i;
    }
    EXPECT_EQ(polygon.colour, 6);
    EXPECT_EQ(polygon.width, 2);
    EXPECT_TRUE(polygon.fill);
    EXPECT_TRUE(polygon.inActive);
    EXPECT_EQ(polygon.type, 0); // the line type stays at its default
}

TEST(DisplayContextReduction, ArcVerticesFollowTheStartAndEndAngles)
{
    struct Case
    {
        float start, end;
        size_t count;
        double lastDegrees;
    };
    const Case cases[] = {
        {0, 90, 20, 90},    // ends with 90 once
        {0, 92, 21, 92},    // 90, then the end
        {30, 47.5f, 6, 47.5}, // 30 30 35 40 45 47.5
        {10, 7, 2, 10},     // less than 5 below: the start twice
        {10, 3, 1, 10},     // 5 or more below: the start alone
    };
    for (const Case& c : cases) {
        CKvRecordingContext context;
        CKvDispArc arc(P(0, 0), 100.0, c.start, c.end);
        context.DrawDispItem(&arc);
        const std::vector<T_KV_RECORDED> polygons = context.Of("polygon");
        ASSERT_EQ(polygons.size(), 1u);
        const std::vector<CKvDispPoint>& v = polygons[0].points;
        ASSERT_EQ(v.size(), c.count) << c.start << " to " << c.end;
        const double a = M_PI * c.lastDegrees / 180.0;
        EXPECT_TRUE(Near(v.back(), 100 * std::cos(a), 100 * std::sin(a), 1e-4)) << c.start << " to " << c.end;
    }
}

// ---------------------------------------------------------------------
// Text placement and the stroke font.
// ---------------------------------------------------------------------

TEST(DisplayContextText, JustificationOffsetsInFontUnits)
{
    struct Case
    {
        char horz, vert;
        bool stroke, openGL;
        double degree;
        double x, y; // expected position
    };
    // A three-character label of height 6 at (100, 200).
    const Case cases[] = {
        {'r', 'a', true, false, 0, 100 - 16, 200 - 2},
        {'r', 'a', false, false, 0, 100 - 12, 200 - 2},
        {'r', 'a', true, true, 0, -16, -2},   // OpenGL: the offsets alone
        {'c', 'b', true, false, 0, 100 - 8, 200 - 8},
        {'l', 'o', true, false, 0, 100, 200 - 5},
        {'x', 'x', true, false, 0, 100, 200},
        {'r', 'a', true, false, 90, 100 + 2, 200 - 16}, // (-16, -2) turned by 90 degrees
    };
    for (const Case& c : cases) {
        CKvRecordingContext context;
        context.SetStrokeFont(c.stroke);
        context.SetIsOpenGL(c.openGL);
        std::unique_ptr<CKvDispText> text(MakeText("ABC", 100, 200, 6, c.horz, c.vert));
        text->SetDegree(c.degree);
        const CKvDispPoint p = context.GetTextPostion(*text);
        // Within the error of 57.29578 degrees per radian.
        EXPECT_TRUE(Near(p, c.x, c.y, 1e-6)) << c.horz << c.vert << " stroke " << c.stroke << " GL " << c.openGL
                                             << " -> " << p.GetX() << ", " << p.GetY();
    }
}

TEST(DisplayContextText, StrokeTextDrawsTheGlyphStrokesInTheTextAttributes)
{
    CKvRecordingContext context;
    context.strokeText = true;
    // Height 5: the font cell is scaled by (5 + 1) / 6, one map unit per font unit.
    std::unique_ptr<CKvDispText> text(MakeText("A", 0, 0, 5, 'l', 'x'));
    text->SetColor(9, 0);
    text->SetLineWidth(2, 0);
    text->SetInActive(true);
    context.DrawDispItem(text.get());

    const std::vector<T_KV_RECORDED> strokes = context.Of("polyline");
    ASSERT_EQ(strokes.size(), 2u);
    const std::vector<std::pair<double, double>> left = {{0, 2}, {0, 7}, {1, 8}, {3, 8}, {4, 7}, {4, 2}};
    ASSERT_EQ(strokes[0].points.size(), left.size());
    for (size_t i = 0; i < left.size(); ++i)
        EXPECT_TRUE(Near(strokes[0].points[i], left[i].first, left[i].second)) << i;
    ASSERT_EQ(strokes[1].points.size(), 2u);
    EXPECT_TRUE(Near(strokes[1].points[0], 0, 5));
    EXPECT_TRUE(Near(strokes[1].points[1], 4, 5));
    for (const T_KV_RECORDED& s : strokes) {
        EXPECT_EQ(s.colour, 9);
        EXPECT_EQ(s.width, 2);
        EXPECT_TRUE(s.inActive);
    }
}

TEST(DisplayContextText, CarriageReturnIsSkippedAndLineFeedMovesDown9Units)
{
    struct Case
    {
        std::string label;
        double x, y; // start of the second A's first stroke
    };
    const Case cases[] = {{"AA", 6, 2}, {"A\rA", 6, 2}, {"A\nA", 6, 2 - 9}, {std::string("A\x80" "A", 3), 6, 2}};
    for (const Case& c : cases) {
        CKvRecordingContext context;
        context.strokeText = true;
        std::unique_ptr<CKvDispText> text(MakeText(c.label, 0, 0, 5, 'l', 'x'));
        context.DrawDispItem(text.get());
        const std::vector<T_KV_RECORDED> strokes = context.Of("polyline");
        ASSERT_EQ(strokes.size(), 4u);
        EXPECT_TRUE(Near(strokes[2].points[0], c.x, c.y)) << "label with code " << int(c.label[1]);
    }
}

TEST(DisplayContextText, StrokeTextTurnsWithTheTextOnAFileContext)
{
    CKvRecordingContext context;
    context.strokeText = true;
    std::unique_ptr<CKvDispText> text(MakeText("-", 10, 10, 5, 'l', 'x'));
    text->SetDegree(90);
    context.DrawDispItem(text.get());
    const std::vector<T_KV_RECORDED> strokes = context.Of("polyline");
    ASSERT_EQ(strokes.size(), 1u);
    // '-' runs from (0, 5) to (4, 5); turned by 90 degrees about the anchor.
    EXPECT_TRUE(Near(strokes[0].points[0], 10 - 5, 10, 1e-6));
    EXPECT_TRUE(Near(strokes[0].points[1], 10 - 5, 14, 1e-6));
}

// ---------------------------------------------------------------------
// Symbol expansion.
// ---------------------------------------------------------------------

class DisplayContextSymbol : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKvDispSymbols::S_ClearSymbolsMap();
        auto* members = new KvDispItemList;
        line = new CKvDispPolyLine({P(0, 0), P(10, 0)});
        line->SetColor(3, 0);
        line->SetLineWidth(1, 0);
        filled = new CKvDispPolygon({P(0, 0), P(4, 0), P(4, 4)});
        filled->SetFill(true);
        filled->SetColor(2, 0);
        label = MakeText("N", 0, 12, 6, 'c', 'a');
        label->SetColor(4, 0);
        label->SetDegree(10);
        members->push_back(line);
        members->push_back(filled);
        members->push_back(label);
        CKvDispSymbols::S_AddExternalSymbols(members, kNumber);

        symbol = std::make_unique<CKvDispSymbols>(P(100, 200), kNumber);
        symbol->SetScale(2.0);
        symbol->SetDegree(90.0);
        symbol->SetColor(5, 0);
        symbol->SetFillColor(7, 0);
        symbol->SetLineWidth(2, 0);
        symbol->SetLineType(3, 0);
        symbol->SetInActive(true);
        symbol->SetID("WELL-1");
    }
    void TearDown() override { CKvDispSymbols::S_ClearSymbolsMap(); }

    static constexpr int kNumber = 1500;
    CKvDispPolyLine* line = nullptr;
    CKvDispPolygon* filled = nullptr;
    CKvDispText* label = nullptr;
    std::unique_ptr<CKvDispSymbols> symbol;
};

TEST_F(DisplayContextSymbol, MembersAreDrawnInTheSymbolsPlaceColoursAndWidth)
{
    CKvRecordingContext context;
    EXPECT_TRUE(context.DrawDispItem(symbol.get()));
    ASSERT_EQ(context.Kinds(), (std::vector<std::string>{"symbol", "polyline", "polygon", "text"}));

    const T_KV_RECORDED& l = context.records[1];
    // (10, 0) turned by 90 degrees, scaled by 2, moved to (100, 200).
    EXPECT_TRUE(Near(l.points[0], 100, 200, 1e-6));
    EXPECT_TRUE(Near(l.points[1], 100, 220, 1e-6));
    EXPECT_EQ(l.colour, 5);   // unfilled: the symbol colour
    EXPECT_EQ(l.width, 1 + 2);
    EXPECT_EQ(l.type, 3);
    EXPECT_TRUE(l.inActive);
    EXPECT_EQ(l.id, "WELL-1");
    EXPECT_EQ(context.records[2].colour, 7); // filled: the fill colour
    const T_KV_RECORDED& t = context.records[3];
    EXPECT_EQ(t.colour, 5);   // text colour -1: the symbol colour
    EXPECT_DOUBLE_EQ(t.degree, 100.0);
    EXPECT_TRUE(Near(t.points[0], 100 - 24, 200, 1e-6));

    // Colours and widths come back; the line type stays.
    EXPECT_EQ(line->GetColor(), 3);
    EXPECT_EQ(line->GetLineWidth(), 1);
    EXPECT_EQ(line->GetLineType(), 3);
    EXPECT_EQ(filled->GetColor(), 2);
    EXPECT_EQ(label->GetColor(), 4);
    EXPECT_DOUBLE_EQ(label->GetDegree(), 10.0);

    // After the symbol the transform is gone.
    double x = 0, y = 0;
    context.GetXYPos(3, 4, &x, &y, false);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST_F(DisplayContextSymbol, OwnColoursAndAnExplicitTextColour)
{
    CKvRecordingContext context;
    symbol->SetUseOrigColor(true);
    context.DrawDispItem(symbol.get());
    EXPECT_EQ(context.records[1].colour, 3);
    EXPECT_EQ(context.records[2].colour, 2);
    EXPECT_EQ(context.records[3].colour, 4);

    context.records.clear();
    symbol->SetUseOrigColor(false);
    symbol->SetTextColor(11, 0);
    symbol->SetFillColor(-1, 0);
    context.DrawDispItem(symbol.get());
    EXPECT_EQ(context.records[2].colour, 5); // fill colour -1: the symbol colour
    EXPECT_EQ(context.records[3].colour, 11);
}

TEST_F(DisplayContextSymbol, AnUnknownNumberIsLoggedAndNothingIsDrawn)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    symbol->SetSymbolNum(1777);
    EXPECT_TRUE(context.DrawDispItem(symbol.get()));
    EXPECT_TRUE(context.records.empty());
    EXPECT_EQ(log.Count("Symbol 1777 not found. skipped."), 1u);
}

TEST_F(DisplayContextSymbol, ASymbolOutsideTheBorderIsNotExpandedWhenClipping)
{
    CKvRecordingContext context;
    context.SetBorder({P(0, 0), P(0, 50), P(50, 50), P(50, 0), P(0, 0)});
    context.SetClipToBorder(true);
    context.DrawDispItem(symbol.get()); // centre (100, 200) lies outside
    EXPECT_EQ(context.Kinds(), (std::vector<std::string>{"symbol"}));

    symbol->SetCenter(P(25, 25));
    context.records.clear();
    context.DrawDispItem(symbol.get());
    EXPECT_EQ(context.records.size(), 4u);
}

// ---------------------------------------------------------------------
// Tags, settings and small services.
// ---------------------------------------------------------------------

TEST(DisplayContextTags, TagsOneToFourAreKeptFiveAndSixIgnored)
{
    CKvRecordingContext context;
    EXPECT_EQ(context.GetLayer(), 13);
    const int values[] = {25, 2, 3, 221, 7, 8};
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_TRUE(context.CKvDisplayContext::WriteTagInfo(tag, &values[tag - 1]));
    EXPECT_EQ(context.GetLayer(), 25);
    EXPECT_EQ(context.GetPost(), 2);
    EXPECT_EQ(context.GetUSet(), 3);
    EXPECT_EQ(context.GetCulture(), 221);
    int out = 0;
    EXPECT_TRUE(context.ReadTagInfo(1, &out));
    EXPECT_EQ(out, 0);
}

TEST(DisplayContextTags, DefaultsFontNamesScaleAndColours)
{
    CKvRecordingContext context;
    EXPECT_EQ(context.GetType(), CKvDisplayContext::CTX_OTHER);
    EXPECT_FALSE(context.GetIsOpenGL());
    EXPECT_FALSE(context.GetProcessInvisible());
    const char* names[] = {"Stroke", "Times", "Helvetica", "Courier", "Tahoma",
                           "Arial", "Arial Black", "Arial Narrow", "Italic", "Impact"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(context.GetFontName(i), names[i]);
    EXPECT_EQ(context.GetFontName(10), "");
    context.SetScale(24000.9);
    EXPECT_EQ(context.GetScale(), 24000);
    context.SetScale(-3.7);
    EXPECT_EQ(context.GetScale(), -3);

    int r0, g0, b0, r, g, b;
    CKvColor::GetRGBColor(0, r0, g0, b0);
    EXPECT_TRUE(context.GetRGBColor(-5, r, g, b));
    EXPECT_EQ(std::tie(r, g, b), std::tie(r0, g0, b0));
}

TEST(DisplayContextExport, FileMonikersByPostAndUserSetCounts)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    CKvSettings settings;
    settings.SetString("Post#2\\USET#1\\QUAL_NAME", "Shelf: East?");
    struct Case
    {
        bool withSettings;
        int postCount, post, userSetCount, userSet;
        std::string name;
    };
    const Case cases[] = {
        {false, 3, 2, 2, 1, "_Post#2_Dataset#1"},
        {false, 1, 2, 1, 1, ""},
        {false, 1, 0, 4, 3, "_Dataset#3"},
        {true, 1, 2, 1, 1, "_Shelf_ East_"}, // the qualifier name even for one user set
        {true, 2, 2, 2, 0, "_Post#2_Dataset#0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(context.BuildExportFileMoniker(c.withSettings ? &settings : nullptr, c.postCount, c.post,
                                                 c.userSetCount, c.userSet),
                  c.name);
    EXPECT_EQ(log.Count("Export - Illegal charactors found in file name and replaced with '_'."), 1u);
}

TEST(DisplayContextExport, IllegalFileNameCharactersAreReplacedAndCounted)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    std::string name = "a:b:c?";
    EXPECT_EQ(context.ValidateStringAsFileName(name), 3);
    EXPECT_EQ(name, "a_b_c_");
    std::string all = "/\\:*?\"<>|x";
    EXPECT_EQ(context.ValidateStringAsFileName(all), 9);
    EXPECT_EQ(all, "_________x");
    std::string clean = "Leases_Post#1";
    EXPECT_EQ(context.ValidateStringAsFileName(clean), 0);
    EXPECT_EQ(log.Count("Export - Illegal charactors found in file name and replaced with '_'."), 2u);
}

TEST(DisplayContextExport, PointErrorsAreLoggedInsideTheBorderOnly)
{
    TempInstall install;
    LogCapture log;
    CKvRecordingContext context;
    const int tags[] = {25, 2, 3, 221};
    for (int tag = 1; tag <= 4; ++tag)
        context.WriteTagInfo(tag, &tags[tag - 1]);

    context.LogError(16, 10.5, 20, "W1"); // no border yet: nothing is inside
    context.SetBorder({P(0, 0), P(0, 100), P(100, 100), P(100, 0), P(0, 0)});
    context.LogError(16, 10.5, 20, "W1");
    context.LogError(11, 1, 2, "");
    context.LogError(13, 150, 20, ""); // outside
    context.LogError(18, 5, 5, "");    // no such record code

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Point Error, C_TEXT_ATTR, eLayer=25,eCul=221,ePost=2,eUset=3,X=10.500000,Y=20.000000,\"W1\"");
    EXPECT_EQ(lines[1], "Point Error, C_POLYLINE_ATTR, eLayer=25,eCul=221,ePost=2,eUset=3,X=1.000000,Y=2.000000");
}

TEST(DisplayContextExport, CopiedTextsRecordWhetherTheyPassTheBorder)
{
    CKvRecordingContext context;
    context.SetBorder({P(0, 0), P(0, 100), P(100, 100), P(100, 0), P(0, 0)});
    context.SetClipToBorder(true);
    std::unique_ptr<CKvDispText> inside(MakeText("IN", 50, 50, 8, 'r', 'b'));
    inside->SetOffsetPoint(P(3, 4));
    std::unique_ptr<CKvDispText> outside(MakeText("OUT", 150, 50, 8, 'l', 'a'));
    CKvDispText copy;
    context.CopyTextItem(inside.get(), &copy);
    EXPECT_EQ(copy.GetLabel(), "IN");
    EXPECT_EQ(copy.GetHorzJustify(), 'r');
    EXPECT_EQ(copy.GetVertJustify(), 'b');
    EXPECT_FLOAT_EQ(copy.GetVertHeight(), 8.0f);
    EXPECT_TRUE(Near(copy.GetOffsetPoint(), 3, 4));
    EXPECT_TRUE(Near(copy.GetPoint(), 50, 50));
    EXPECT_TRUE(copy.GetPoint().GetDown());
    context.CopyTextItem(outside.get(), &copy);
    EXPECT_FALSE(copy.GetPoint().GetDown());
}
