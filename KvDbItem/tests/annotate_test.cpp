// Line annotations: labels repeated along a line at a paper spacing, and
// one label at the beginning, middle or end; their height when fitted, their
// rotation (never upside down) and their justification.
#include "dbitem_env.h"

#include "KvDbLineDataItem.h"

#include <cmath>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

class Annotated : public CKvDbLineDataItem
{
public:
    using CKvDbLineDataItem::AnnotateByDistance;
    using CKvDbLineDataItem::AnnotateByPlacement;

    Annotated() { SetLayerID(L_SHAPE); }
};

std::vector<CKvDispPoint> LinePoints(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<CKvDispPoint> points;
    for (const auto& [x, y] : xy)
        points.emplace_back(x, y, 0.0, true);
    return points;
}

// A map where one paper inch is 100 units.
struct Fixture
{
    Fixture()
    {
        m.bounds.SetScale(100);
        item.SetDataPara(&m.para);
    }
    std::vector<Drawn> Texts() { return m.Of(C_CULT_ES_POLYLINE_TEXT, "text", L_SHAPE); }

    TestMap m;
    Annotated item;
};

} // namespace

TEST(Annotation, ByDistanceStartsAtTheLineAndRepeatsAtTheSpacing)
{
    Fixture f;
    // One segment of 1000 units, a spacing of 1 inch: a label at the start
    // and one 100 units on; the walk places at most one label per segment.
    EXPECT_TRUE(f.item.AnnotateByDistance(LinePoints({{0, 0}, {1000, 0}}), C_CULT_ES_POLYLINE_TEXT, "GAS", false, 1.0, 2, 5,
                                          0.1, false));
    std::vector<Drawn> texts = f.Texts();
    ASSERT_EQ(texts.size(), 2u);
    std::sort(texts.begin(), texts.end(), [](const Drawn& a, const Drawn& b) {
        return a.record.points[0].GetX() < b.record.points[0].GetX();
    });
    // Each anchored one text height (10 units) above its start point.
    EXPECT_NEAR(texts[0].record.points[0].GetX(), 0.0, 1e-9);
    EXPECT_NEAR(texts[0].record.points[0].GetY(), 10.0, 1e-9);
    EXPECT_NEAR(texts[1].record.points[0].GetX(), 100.0, 1e-9);
    for (const Drawn& t : texts) {
        EXPECT_EQ(t.record.label, "GAS");
        EXPECT_NEAR(t.record.height, 10.0, 1e-6);
        EXPECT_EQ(t.record.vertJust, 'o');
        EXPECT_EQ(t.record.colour, 5);
        EXPECT_EQ(t.record.width, 2);
        EXPECT_NEAR(t.record.degree, 0.0, 1e-9);
    }
    EXPECT_FALSE(f.item.AnnotateByDistance({}, C_CULT_ES_POLYLINE_TEXT, "GAS", false, 1.0, 2, 5, 0.1, false));
}

TEST(Annotation, LabelsAreNeverUpsideDown)
{
    const struct
    {
        double x, y;   // direction of the segment
        double degree; // of the label
        bool below;
    } cases[] = {{-100, 0, 360.0, false}, {0, 100, 90.0, false}, {0, -100, 270.0, true}, {-100, -100, 405.0, false}};
    for (const auto& c : cases) {
        Fixture f;
        f.item.AnnotateByPlacement(LinePoints({{0, 0}, {c.x, c.y}}), C_CULT_ES_POLYLINE_TEXT, "X", false, "BEGINNING", 0, 1,
                                   0.1, c.below);
        const std::vector<Drawn> texts = f.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].record.degree, c.degree, 1e-3) << c.x << "," << c.y;
    }
}

TEST(Annotation, FittedLabelsShrinkToTheirRoomButNotBelowTheSmallestText)
{
    Fixture f;
    // 10 characters of 0.2 inch (20 units) in a spacing of 1 inch (100):
    // 100 x 0.9 / 10 = 9 units, above 0.035 inch (3.5 units).
    f.item.AnnotateByDistance(LinePoints({{0, 0}, {50, 0}}), C_CULT_ES_POLYLINE_TEXT, "ABCDEFGHIJ", true, 1.0, 0, 1, 0.2,
                              false);
    std::vector<Drawn> texts = f.Texts();
    ASSERT_FALSE(texts.empty());
    // The first label: its spacing cut to the 50 units of the line.
    EXPECT_NEAR(texts[0].record.height, 50 * 0.9 / 10.0, 1e-4);

    Fixture g;
    g.item.AnnotateByPlacement(LinePoints({{0, 0}, {20, 0}}), C_CULT_ES_POLYLINE_TEXT, "ABCDEFGHIJ", true, "MIDDLE", 0, 1,
                               0.2, false);
    texts = g.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].record.height, 3.5, 1e-4); // 20 / 10 = 2 < 3.5
    EXPECT_EQ(texts[0].record.horzJust, 'c');
    EXPECT_NEAR(texts[0].record.points[0].GetX(), 10.0, 1e-9); // midpoint of the two vertices
}

TEST(Annotation, PlacementJustifiesAwayFromTheLine)
{
    const struct
    {
        const char* placement;
        std::vector<CKvDispPoint> line;
        char justify;
        double x;
    } cases[] = {
        {"BEGINNING", LinePoints({{0, 0}, {100, 0}}), 'l', 0},
        {"BEGINNING", LinePoints({{0, 0}, {-100, 0}}), 'r', 0},
        {"END", LinePoints({{0, 0}, {100, 0}}), 'r', 100},
        {"END", LinePoints({{0, 0}, {-50, 0}, {-100, 0}}), 'l', -100},
        {"END", LinePoints({{0, 0}, {0, 100}}), 'r', 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.item.AnnotateByPlacement(c.line, C_CULT_ES_POLYLINE_TEXT, "L", false, c.placement, 0, 1, 0.1, false);
        const std::vector<Drawn> texts = f.Texts();
        ASSERT_EQ(texts.size(), 1u) << c.placement;
        EXPECT_EQ(texts[0].record.horzJust, c.justify) << c.placement << " " << c.line.back().GetX();
    }
}

TEST(Annotation, ALineOfOneVertexGetsOneLevelLabel)
{
    Fixture f;
    EXPECT_TRUE(
        f.item.AnnotateByDistance(LinePoints({{40, 40}}), C_CULT_ES_POLYLINE_TEXT, "ONE", false, 1.0, 0, 1, 0.1, false));
    Fixture g;
    EXPECT_TRUE(
        g.item.AnnotateByPlacement(LinePoints({{40, 40}}), C_CULT_ES_POLYLINE_TEXT, "ONE", false, "MIDDLE", 0, 1, 0.1, false));
    for (Fixture* x : {&f, &g}) {
        const std::vector<Drawn> texts = x->Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].record.degree, 0.0, 1e-9);
        EXPECT_NEAR(texts[0].record.points[0].GetY(), 50.0, 1e-9);
    }
}

TEST(Annotation, ALabelOnTheLastVertexFollowsTheLastSegment)
{
    // The walk reaches the end of a line exactly one spacing (100 units)
    // long and labels its last vertex in the direction the line ends in.
    const struct
    {
        std::vector<std::pair<double, double>> line;
        double x, y, degree; // of the label at the last vertex
    } cases[] = {
        {{{0, 0}, {100, 0}}, 100, 10, 0},
        {{{0, 0}, {0, 100}}, -10, 100, 90},
        {{{0, 0}, {60, 0}, {60, 40}}, 50, 40, 90}, // 60 + 40 along the line
    };
    for (const auto& c : cases) {
        Fixture f;
        std::vector<CKvDispPoint> line;
        for (const auto& [x, y] : c.line)
            line.emplace_back(x, y, 0.0, true);
        EXPECT_TRUE(f.item.AnnotateByDistance(line, C_CULT_ES_POLYLINE_TEXT, "GAS", false, 1.0, 0, 1, 0.1, false));
        const std::vector<Drawn> texts = f.Texts();
        ASSERT_EQ(texts.size(), 2u) << c.x;
        // The other label stands at the start of the line.
        const auto distance = [&](const Drawn& d) {
            return std::hypot(d.record.points[0].GetX() - c.x, d.record.points[0].GetY() - c.y);
        };
        const Drawn& last = distance(texts[0]) < distance(texts[1]) ? texts[0] : texts[1];
        EXPECT_NEAR(last.record.points[0].GetX(), c.x, 1e-9);
        EXPECT_NEAR(last.record.points[0].GetY(), c.y, 1e-9);
        EXPECT_NEAR(last.record.degree, c.degree, 1e-9);
    }
}
