// The OpenGL display context on an off-screen bitmap: display lists per
// pick id, colours against the background, in-active dimming, stipples,
// polyline pieces, tessellated fills (blended and exclusive-or), circles,
// arcs, symbols through their lists or member by member, the view and the
// viewport, exclusive-or erasing, and creation failures.
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "gl_testenv.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <cmath>
#include <vector>

using gltest::GLCanvas;
using gltest::IsBackground;
using gltest::P;

namespace {

// Records the vertices and strips the context emits.
class RecordingGL : public CKvDispGL
{
public:
    std::vector<std::vector<CKvDispPoint>> strips;
    using CKvDispGL::DispOverrideColor;
    using CKvDispGL::V_Redraw;

protected:
    void V_GLBegin() override
    {
        strips.emplace_back();
        CKvDispGL::V_GLBegin();
    }
    void V_GLVertice(CKvDispPoint& point) override
    {
        if (!strips.empty())
            strips.back().push_back(point);
        CKvDispGL::V_GLVertice(point);
    }
};

CKvDispPolyLine* Line(std::vector<CKvDispPoint> points, KVColor colour, unsigned pickId = 0xFFFFFFFFu)
{
    auto* line = new CKvDispPolyLine(points);
    line->SetColor(colour, 0);
    line->SetPickID(pickId);
    return line;
}

std::vector<CKvDispPoint> Square(double x0, double y0, double x1, double y1)
{
    return {P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1), P(x0, y0)};
}

int Red(QColor c)
{
    return c.red();
}

} // namespace

// ---------------------------------------------------------------------
// Display lists.
// ---------------------------------------------------------------------

TEST(DispGLLists, ItemWithPickIdCompilesOffScreenAndReplays)
{
    GLCanvas<RecordingGL> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(10, 50.5), P(90, 50.5)}, 5, 10001));

    canvas.Frame();
    canvas.Gl().DrawDispItem(line.get());
    EXPECT_TRUE(glIsList(10001));
    EXPECT_TRUE(IsBackground(canvas.Pixel(50, 50))) << "compiling draws nothing";

    canvas.Gl().Redraw(10001);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 0, 0));
    canvas.Frame();
    EXPECT_FALSE(canvas.Gl().V_Redraw(10002)) << "a list never compiled";
    EXPECT_TRUE(IsBackground(canvas.Pixel(50, 50)));
    EXPECT_TRUE(canvas.Gl().V_Redraw(10001));
}

TEST(DispGLLists, ItemWithoutPickIdDrawsAtOnceWithoutList)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(10, 20.5), P(90, 20.5)}, 6));
    canvas.Frame();
    GLint before = 0;
    glGetIntegerv(GL_LIST_INDEX, &before);
    canvas.Gl().DrawDispItem(line.get());
    EXPECT_EQ(canvas.Pixel(50, 20), QColor(0, 255, 0));
    EXPECT_FALSE(glIsList(0xFFFFFFFFu));
}

TEST(DispGLLists, DrawingAgainReplacesTheListAndDeleteRemovesIt)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(10, 50.5), P(90, 50.5)}, 5, 10001));
    canvas.Frame();
    canvas.Gl().DrawDispItem(line.get());
    line->SetColor(6, 0);
    canvas.Gl().DrawDispItem(line.get());
    canvas.Gl().Redraw(10001);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(0, 255, 0));

    EXPECT_TRUE(canvas.Gl().DeleteDispItem(line.get()));
    EXPECT_FALSE(glIsList(10001));
    canvas.Frame();
    canvas.Gl().Redraw(10001);
    EXPECT_TRUE(IsBackground(canvas.Pixel(50, 50)));
}

TEST(DispGLLists, GroupMembersCompileIntoTheGroupsList)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispGroup group;
    group.SetPickID(10005);
    group.AddPrimitive(1, Line({P(10, 30.5), P(40, 30.5)}, 5));
    group.AddPrimitive(2, Line({P(60, 70.5), P(90, 70.5)}, 6));
    canvas.Frame();
    canvas.Gl().DrawDispItem(&group);
    EXPECT_TRUE(IsBackground(canvas.Pixel(20, 30)));
    canvas.Gl().Redraw(10005);
    EXPECT_EQ(canvas.Pixel(20, 30), QColor(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(80, 70), QColor(0, 255, 0));
}

// ---------------------------------------------------------------------
// View and viewport.
// ---------------------------------------------------------------------

TEST(DispGLView, ProjectionMapsTheCornersToTheViewport)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(1000, 1250), P(2000, 1250)}, 5));
    CKvDispPoint lowerLeft = P(1000, 1000), upperRight = P(2000, 2000);
    canvas.Gl().SetView(lowerLeft, upperRight);
    canvas.Gl().DrawDispItem(line.get());
    // map y 1250 lies a quarter up the 100-pixel viewport
    const QImage image = canvas.Image();
    const bool onRow = gltest::PixelAt(image, 50, 25) == QColor(255, 0, 0) ||
                       gltest::PixelAt(image, 50, 24) == QColor(255, 0, 0);
    EXPECT_TRUE(onRow);
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 50, 50)));
}

TEST(DispGLView, ResizeWaitsForTheNextSetView)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(0, 50.5), P(100, 50.5)}, 5, 10001));
    canvas.Frame();
    canvas.Gl().DrawDispItem(line.get());

    canvas.Gl().Resize(0, 0, 50, 100); // the left half only, from the next view on
    canvas.Gl().Redraw(10001);
    EXPECT_EQ(canvas.Pixel(75, 50), QColor(255, 0, 0)) << "the old viewport still holds";

    canvas.Frame();
    canvas.Gl().Redraw(10001);
    EXPECT_EQ(canvas.Pixel(25, 50), QColor(255, 0, 0));
    EXPECT_TRUE(IsBackground(canvas.Pixel(75, 50)));
}

TEST(DispGLView, BackgroundColourAndBrightness)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetBKColor(7); // white
    canvas.Gl().SetBKBrightIndex(5);
    canvas.Frame();
    const QColor c = canvas.Pixel(10, 10);
    EXPECT_NEAR(c.red(), 128, 1);
    EXPECT_NEAR(c.green(), 128, 1);
    EXPECT_NEAR(c.blue(), 128, 1);
}

// ---------------------------------------------------------------------
// Colours.
// ---------------------------------------------------------------------

TEST(DispGLColours, OverrideRulesAgainstTheBackground)
{
    struct Case
    {
        KVColor background, colour, drawn;
    };
    const Case cases[] = {
        {8, 8, 0},  {8, 16, 0},  {16, 8, 0}, {8, 3, 4},   {16, 11, 4}, {0, 0, 8},  {0, 8, 8},
        {5, 5, 6},  {5, 13, 14}, {5, -3, -2}, {2, 99, 2}, {0, 99, 0},  {6, 12, 12}, {7, 15, 16},
    };
    RecordingGL gl;
    for (const Case& c : cases) {
        gl.SetBKColor(c.background);
        EXPECT_EQ(gl.DispOverrideColor(c.colour), c.drawn) << "background " << c.background << " colour " << c.colour;
    }
}

TEST(DispGLColours, InactiveLinesAtSixTenthsFillsAtFourTenths)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetPFBrightIndex(0); // opaque blending, so the fill shows its own colour
    std::unique_ptr<CKvDispPolyLine> line(Line({P(0, 10.5), P(100, 10.5)}, 7));
    line->SetInActive(true);
    CKvDispPolygon polygon(Square(20, 40, 80, 90));
    polygon.SetColor(7, 0);
    polygon.SetFill(true);
    polygon.SetInActive(true);
    canvas.Frame();
    canvas.Gl().DrawDispItem(line.get());
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_NEAR(Red(canvas.Pixel(50, 10)), 153, 1);
    EXPECT_NEAR(Red(canvas.Pixel(50, 60)), 102, 1);
}

TEST(DispGLColours, BlendedFillUsesTheFillBrightnessAsAlpha)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispPolygon polygon(Square(10, 10, 90, 90));
    polygon.SetColor(5, 0);
    polygon.SetFill(true);
    canvas.Gl().SetBKColor(7);
    canvas.Frame(); // white background
    canvas.Gl().DrawDispItem(&polygon);
    // index 3: alpha 0.7 of red over white
    const QColor c = canvas.Pixel(50, 50);
    EXPECT_NEAR(c.red(), 255, 1);
    EXPECT_NEAR(c.green(), 77, 2);

    polygon.SetFillStyle(FILL_STYLE_OPAQUE);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 0, 0)) << "another fill style keeps the line colour";
}

// ---------------------------------------------------------------------
// Polylines and stipples.
// ---------------------------------------------------------------------

TEST(DispGLPolyline, PenUpVerticesBreakTheStrip)
{
    RecordingGL gl;
    CKvDispPolyLine line({P(0, 0), P(1, 0), P(2, 0), P(3, 0, 0, false), P(4, 0), P(5, 0)});
    gl.DrawDispItem(&line);
    ASSERT_EQ(gl.strips.size(), 2u);
    EXPECT_EQ(gl.strips[0].size(), 3u);
    ASSERT_EQ(gl.strips[1].size(), 3u);
    EXPECT_EQ(gl.strips[1][0].GetX(), 3);
}

TEST(DispGLPolyline, FirstVertexNeedsAPenDownSecond)
{
    struct Case
    {
        std::vector<CKvDispPoint> vertices;
        std::vector<size_t> stripSizes;
    };
    const Case cases[] = {
        {{P(0, 0), P(1, 0, 0, false), P(2, 0)}, {0, 2}},     // first vertex left out
        {{P(0, 0)}, {0}},                                    // one vertex: nothing
        {{P(0, 0), P(1, 0), P(2, 0, 0, false)}, {2, 0}},     // pen-up last vertex left out
        {{P(0, 0, 0, false), P(1, 0), P(2, 0)}, {3}},        // first flag plays no part
    };
    for (const Case& c : cases) {
        RecordingGL gl;
        CKvDispPolyLine line(c.vertices);
        gl.DrawPolyLine(line);
        std::vector<size_t> sizes;
        for (const auto& strip : gl.strips)
            sizes.push_back(strip.size());
        EXPECT_EQ(sizes, c.stripSizes) << c.vertices.size() << " vertices";
    }
}

TEST(DispGLPolyline, LineTypesStipple)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> dashed(Line({P(0, 30.5), P(100, 30.5)}, 5));
    dashed->SetLineType(1, 0); // 0x00FF: 8 pixels on, 8 off
    std::unique_ptr<CKvDispPolyLine> odd(Line({P(0, 60.5), P(100, 60.5)}, 5));
    odd->SetLineType(9, 0); // unknown: solid
    canvas.Frame();
    canvas.Gl().DrawDispItem(dashed.get());
    canvas.Gl().DrawDispItem(odd.get());
    const QImage image = canvas.Image();
    int on = 0, off = 0;
    for (int x = 0; x < 96; ++x)
        (IsBackground(gltest::PixelAt(image, x, 30)) ? off : on)++;
    EXPECT_NEAR(on, 48, 2);
    EXPECT_NEAR(off, 48, 2);
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 12, 30)) != IsBackground(gltest::PixelAt(image, 4, 30)));
    for (int x = 1; x < 99; ++x)
        ASSERT_FALSE(IsBackground(gltest::PixelAt(image, x, 60))) << x;
}

// The items' lists replayed in any order: each line keeps its own type,
// whatever stipple was on before it.
TEST(DispGLPolyline, ListsKeepTheirLineTypesInAnyOrder)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    const double rows[] = {20.5, 40.5, 60.5, 80.5};
    std::vector<std::unique_ptr<CKvDispPolyLine>> lines;
    for (int i = 0; i < 4; ++i) {
        lines.emplace_back(Line({P(0, rows[i]), P(100, rows[i])}, 5, 10001u + static_cast<unsigned>(i)));
        lines.back()->SetLineType(i % 2 ? 1 : 0, 0); // solid, dashed, solid, dashed
    }
    canvas.Frame();
    for (auto& line : lines)
        canvas.Gl().DrawDispItem(line.get());
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0x0F0F);
    for (unsigned list : {10001u, 10002u, 10004u, 10003u})
        canvas.Gl().Redraw(list);
    const QImage image = canvas.Image();
    for (int i = 0; i < 4; ++i) {
        const int y = static_cast<int>(rows[i]);
        int off = 0;
        for (int x = 1; x < 97; ++x)
            off += IsBackground(gltest::PixelAt(image, x, y));
        if (i % 2)
            EXPECT_NEAR(off, 48, 2) << "dashed line at row " << y;
        else
            EXPECT_EQ(off, 0) << "solid line at row " << y;
    }
}

TEST(DispGLPolyline, LineWidthIsOneMoreThanTheItemsWidth)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    std::unique_ptr<CKvDispPolyLine> line(Line({P(0, 50), P(100, 50)}, 5));
    line->SetLineWidth(3, 0); // 4 pixels wide, rows 48 to 51
    canvas.Frame();
    canvas.Gl().DrawDispItem(line.get());
    const QImage image = canvas.Image();
    int rows = 0;
    for (int y = 40; y < 60; ++y)
        rows += !IsBackground(gltest::PixelAt(image, 50, y));
    EXPECT_EQ(rows, 4);
}

// ---------------------------------------------------------------------
// Polygons.
// ---------------------------------------------------------------------

TEST(DispGLPolygon, ConcaveOutlineIsTessellated)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetPFBrightIndex(0);
    // a U shape: the notch between x 40 and 60 above y 40 stays empty
    CKvDispPolygon polygon({P(10, 10), P(90, 10), P(90, 90), P(60, 90), P(60, 40), P(40, 40), P(40, 90), P(10, 90),
                            P(10, 10)});
    polygon.SetColor(6, 0);
    polygon.SetFill(true);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_EQ(canvas.Pixel(25, 70), QColor(0, 255, 0));
    EXPECT_EQ(canvas.Pixel(75, 70), QColor(0, 255, 0));
    EXPECT_EQ(canvas.Pixel(50, 20), QColor(0, 255, 0));
    EXPECT_TRUE(IsBackground(canvas.Pixel(50, 70)));
}

TEST(DispGLPolygon, LargeAndEmptyPolygonsAreLogged)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetPFBrightIndex(0);
    std::vector<CKvDispPoint> ring;
    for (int i = 0; i <= 300; ++i) {
        const double a = i * 2.0 * M_PI / 300.0;
        ring.push_back(P(50 + 40 * std::cos(a), 50 + 40 * std::sin(a)));
    }
    CKvDispPolygon large(ring);
    large.SetFill(true);
    large.SetColor(5, 0);
    CKvDispPolygon empty;
    empty.SetFill(true);

    disptest::LogCapture log;
    canvas.Frame();
    canvas.Gl().DrawDispItem(&large);
    canvas.Gl().DrawDispItem(&empty);
    EXPECT_EQ(log.Count("Polygon is too large"), 1u);
    EXPECT_EQ(log.Count("Vertice = 0 "), 1u);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 0, 0)) << "a large polygon is filled all the same";
}

TEST(DispGLPolygon, EditedPolygonFillsInExclusiveOr)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispPolygon polygon(Square(20, 20, 80, 80));
    polygon.SetFill(true);
    polygon.SetColor(5, 0);
    polygon.SetCustomCode('c');
    canvas.Gl().SetBKColor(6); // green
    canvas.Frame();
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 255, 0)) << "red XOR green";
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(0, 255, 0)) << "a second drawing restores the background";
}

TEST(DispGLPolygon, UnfilledPolygonDrawsItsOutline)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispPolygon polygon(Square(20.5, 20.5, 80.5, 80.5));
    polygon.SetColor(5, 0);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&polygon);
    EXPECT_EQ(canvas.Pixel(50, 20), QColor(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(20, 50), QColor(255, 0, 0));
    EXPECT_TRUE(IsBackground(canvas.Pixel(50, 50)));
}

// ---------------------------------------------------------------------
// Circles and arcs.
// ---------------------------------------------------------------------

TEST(DispGLCircle, FilledCircleKeepsItsFractionalRadius)
{
    // 10 pixels a map unit: radius 2.9 reaches 29 pixels, 2.0 would stop at 20
    GLCanvas<> canvas(100, 100, 0.1);
    ASSERT_TRUE(canvas.Ok());
    CKvDispCircle circle(P(5, 5), 2.9);
    circle.SetFill(true);
    circle.SetColor(5, 0);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&circle);
    EXPECT_EQ(Red(canvas.Pixel(50 + 25, 50)), 255);
    EXPECT_EQ(Red(canvas.Pixel(50, 50 - 25)), 255);
    EXPECT_TRUE(IsBackground(canvas.Pixel(50 + 31, 50)));
}

TEST(DispGLCircle, OutlineIsAClosedStripOf37Points)
{
    RecordingGL gl;
    CKvDispCircle circle(P(0, 0), 10.0);
    gl.DrawDispItem(&circle);
    ASSERT_EQ(gl.strips.size(), 1u);
    ASSERT_EQ(gl.strips[0].size(), 37u);
    EXPECT_NEAR(gl.strips[0][9].GetY(), 10.0, 1e-4);
    EXPECT_NEAR(gl.strips[0][36].GetX(), gl.strips[0][0].GetX(), 1e-9);
}

TEST(DispGLArc, TenDegreeStepsFromTheWholeStartAngle)
{
    struct Case
    {
        float start, end;
        std::vector<double> degrees;
    };
    const Case cases[] = {
        {5.0f, 38.0f, {5, 15, 25, 35}},
        {0.0f, 30.0f, {0, 10, 20, 30}},
        {5.7f, 25.9f, {5, 15, 25}},
        {40.0f, 30.0f, {}},
    };
    for (const Case& c : cases) {
        RecordingGL gl;
        CKvDispArc arc(P(0, 0), 100.0, c.start, c.end);
        gl.DrawDispItem(&arc);
        ASSERT_EQ(gl.strips.size(), 1u);
        ASSERT_EQ(gl.strips[0].size(), c.degrees.size()) << c.start << " to " << c.end;
        for (size_t i = 0; i < c.degrees.size(); ++i)
            EXPECT_NEAR(std::atan2(gl.strips[0][i].GetY(), gl.strips[0][i].GetX()) * 57.29578, c.degrees[i], 1e-3);
    }
}

// ---------------------------------------------------------------------
// Symbols.
// ---------------------------------------------------------------------

namespace {

// A definition of one filled square of the given half size.
KvDispItemList* SquareSymbol(double half)
{
    auto* members = new KvDispItemList;
    auto* square = new CKvDispPolygon(Square(-half, -half, half, half));
    square->SetFill(true);
    members->push_back(square);
    return members;
}

class DispGLSymbols : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CKvDispSymbols::S_DeleteSymbol(27);
        CKvDispSymbols::S_DeleteSymbol(1200);
    }
};

} // namespace

TEST_F(DispGLSymbols, ListSymbolsReplayTheirCompiledDefinition)
{
    CKvDispSymbols::S_AddExternalSymbols(SquareSymbol(5), 27);
    CKvDispSymbols::S_AddExternalSymbols(SquareSymbol(5), 1200);
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    EXPECT_TRUE(glIsList(CKvDispGL::SYMBOL_LIST_BASE + 27));
    // both definitions grow after the lists were compiled
    CKvDispSymbols::S_AddExternalSymbols(SquareSymbol(20), 27);
    CKvDispSymbols::S_AddExternalSymbols(SquareSymbol(20), 1200);
    canvas.Gl().SetPFBrightIndex(0);

    CKvDispSymbols listed(P(30, 50), 27);
    listed.SetColor(5, 0);
    CKvDispSymbols members(P(70, 50), 1200);
    members.SetColor(6, 0);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&listed);
    canvas.Gl().DrawDispItem(&members);
    const QImage image = canvas.Image();
    EXPECT_EQ(gltest::PixelAt(image, 30, 50), QColor(255, 0, 0));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 30, 62))) << "symbol 27 draws the definition of its list";
    EXPECT_EQ(gltest::PixelAt(image, 70, 62), QColor(0, 255, 0)) << "symbol 1200 draws its members as they are now";
}

TEST_F(DispGLSymbols, SymbolTransformScalesAndTurnsTheDefinition)
{
    auto* members = new KvDispItemList;
    members->push_back(new CKvDispPolyLine({P(0, 0), P(10, 0)}));
    CKvDispSymbols::S_AddExternalSymbols(members, 27);
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispSymbols symbol(P(50.5, 50.5), 27);
    symbol.SetColor(5, 0);
    symbol.SetScale(3.0);
    symbol.SetDegree(90.0);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&symbol);
    const QImage image = canvas.Image();
    EXPECT_EQ(gltest::PixelAt(image, 50, 75), QColor(255, 0, 0)) << "30 units up after turning";
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 75, 50)));
}

TEST_F(DispGLSymbols, SymbolListCarriesNoColourOfItsOwn)
{
    auto* members = new KvDispItemList;
    auto* square = new CKvDispPolygon(Square(-5, -5, 5, 5));
    square->SetFill(true);
    square->SetColor(2, 0); // magenta in the definition
    square->SetFillStyle(FILL_STYLE_OPAQUE);
    members->push_back(square);
    CKvDispSymbols::S_AddExternalSymbols(members, 27);
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispSymbols red(P(30, 50), 27);
    red.SetColor(5, 0);
    red.SetUseOrigColor(true);
    CKvDispSymbols green(P(70, 50), 27);
    green.SetColor(6, 0);
    green.SetUseOrigColor(true);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&red);
    canvas.Gl().DrawDispItem(&green);
    EXPECT_EQ(canvas.Pixel(30, 50), QColor(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(70, 50), QColor(0, 255, 0));
}

TEST_F(DispGLSymbols, SymbolLineTypeDoesNotLeakIntoTheNextItem)
{
    // a definition of a ring alone: nothing in its list ends the stipple
    auto* members = new KvDispItemList;
    members->push_back(new CKvDispCircle(P(0, 0), 5.0));
    CKvDispSymbols::S_AddExternalSymbols(members, 27);
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispSymbols symbol(P(50, 90), 27);
    symbol.SetLineType(1, 0);
    CKvDispCircle ring(P(50.5, 40.5), 30.0); // circles set no stipple of their own
    ring.SetColor(5, 0);
    auto litBelow = [&canvas](int top) {
        const QImage image = canvas.Image();
        int lit = 0;
        for (int y = 0; y < top; ++y)
            for (int x = 0; x < 100; ++x)
                lit += !IsBackground(gltest::PixelAt(image, x, y));
        return lit;
    };
    canvas.Frame();
    canvas.Gl().DrawDispItem(&ring);
    const int alone = litBelow(80);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&symbol);
    canvas.Gl().DrawDispItem(&ring);
    EXPECT_EQ(litBelow(80), alone) << "the circle after a dashed symbol is solid";
    EXPECT_GT(alone, 150);
}

// The outlines of the shipped symbol files are drawn, the closing side
// too: the lease legend's boundary square (51, an unfilled polygon) and the
// observation well's triangle (48, a polyline).
TEST(DispGLShippedSymbols, OutlinesReadFromTheSymbolFilesAreDrawn)
{
    GLCanvas<> canvas(200, 200);
    ASSERT_TRUE(canvas.Ok());
    ASSERT_NE(CKvDispSymbols::S_GetItemList(51), nullptr);
    ASSERT_NE(CKvDispSymbols::S_GetItemList(48), nullptr);
    // a pixel of the line within one pixel of (x, y)
    const auto litNear = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!IsBackground(gltest::PixelAt(image, x + dx, y + dy)))
                    return true;
        return false;
    };
    CKvDispSymbols square(P(100, 100), 51);
    square.SetColor(5, 0);
    square.SetScale(0.5); // 160 units: 80 pixels from the centre
    canvas.Frame();
    canvas.Gl().DrawDispItem(&square);
    QImage image = canvas.Image();
    for (const auto& [x, y] : {std::pair{20, 100}, std::pair{180, 100}, std::pair{100, 20}, std::pair{100, 180}})
        EXPECT_TRUE(litNear(image, x, y)) << "side at " << x << ", " << y;
    EXPECT_FALSE(litNear(image, 100, 100));

    CKvDispSymbols triangle(P(100, 100), 48);
    triangle.SetColor(5, 0);
    triangle.SetScale(0.5); // apex 85 pixels up, base 42.5 down
    canvas.Frame();
    canvas.Gl().DrawDispItem(&triangle);
    image = canvas.Image();
    EXPECT_TRUE(litNear(image, 100, 57)) << "the base";
    EXPECT_TRUE(litNear(image, 100, 184)) << "the apex";
    EXPECT_TRUE(litNear(image, 137, 121)) << "a side";
}

// ---------------------------------------------------------------------
// Erasing.
// ---------------------------------------------------------------------

TEST(DispGLErase, ExclusiveOrEraseTwiceRestoresThePicture)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvDispPolygon polygon(Square(20, 20, 80, 80));
    polygon.SetFill(true);
    polygon.SetColor(5, 0);
    canvas.Gl().SetBKColor(3); // yellow
    canvas.Frame();
    const QColor background = canvas.Pixel(50, 50);
    polygon.Erase(&canvas.Gl());
    EXPECT_NE(canvas.Pixel(50, 50), background);
    polygon.Erase(&canvas.Gl());
    EXPECT_EQ(canvas.Pixel(50, 50), background);
}

TEST(DispGLErase, PolylineEraseDrawsTheBackground)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetBKColor(4);
    canvas.Frame();
    const QColor background = canvas.Pixel(50, 50);
    std::unique_ptr<CKvDispPolyLine> line(Line({P(0, 50.5), P(100, 50.5)}, 5));
    canvas.Gl().DrawDispItem(line.get());
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 0, 0));
    line->Erase(&canvas.Gl());
    EXPECT_EQ(canvas.Pixel(50, 50), background);
}

// ---------------------------------------------------------------------
// Creation.
// ---------------------------------------------------------------------

namespace {

// A device that fails at a chosen step.
class FailingDevice : public CKvGLOffscreenDevice
{
public:
    explicit FailingDevice(int step) : m_step(step) { SetSize(10, 10); }
    bool ChoosePixelFormat(const QSurfaceFormat& f) override
    {
        return m_step != 1 && CKvGLOffscreenDevice::ChoosePixelFormat(f);
    }
    bool SetPixelFormat(const QSurfaceFormat& f) override
    {
        return m_step != 2 && CKvGLOffscreenDevice::SetPixelFormat(f);
    }
    QOpenGLContext* CreateRenderContext() override
    {
        return m_step == 3 ? nullptr : CKvGLOffscreenDevice::CreateRenderContext();
    }
    bool MakeCurrent(QOpenGLContext* c) override { return m_step != 4 && CKvGLOffscreenDevice::MakeCurrent(c); }

private:
    int m_step;
};

} // namespace

TEST(DispGLCreate, EachFailedStepIsReportedAndReturned)
{
    const char* captions[] = {"Specify Device Context's Pixel Format", "Set Device Context's Pixel Format",
                              "Create OpenGL Rendering Context", "Make OpenGL Rendering Context Current"};
    for (int step = 1; step <= 4; ++step) {
        kvui::MessageCapture boxes;
        FailingDevice device(step);
        CKvDispGL gl;
        EXPECT_FALSE(gl.Create(&device)) << step;
        ASSERT_EQ(boxes.Count(), 1u) << step;
        EXPECT_EQ(boxes.Messages()[0].caption, captions[step - 1]);
        EXPECT_EQ(gl.GetRenderContext(), nullptr);
        gl.Destroy();
    }
}

TEST(DispGLCreate, CreateMakesGlyphAndSymbolLists)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    EXPECT_TRUE(canvas.Gl().GetSymbolListsBuilt());
    EXPECT_TRUE(glIsList(CKvDispGL::CHAR_LIST_BASE + 'A'));
    EXPECT_TRUE(glIsList(CKvDispGL::CHAR_LIST_BASE + 177));
    EXPECT_FALSE(glIsList(CKvDispGL::CHAR_LIST_BASE + 178));
    for (int number : CKvDispSymbols::S_GetSymbolNumList())
        EXPECT_TRUE(glIsList(CKvDispGL::SYMBOL_LIST_BASE + number)) << number;
    EXPECT_EQ(canvas.Gl().GetType(), CKvDisplayContext::CTX_OPENGL);
    EXPECT_TRUE(canvas.Gl().GetIsOpenGL());
}
