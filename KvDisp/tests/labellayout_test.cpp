// The labels of a page laid out at a smallest size: the lines of a label
// grow together, labels keep apart, inside the page and the neat line, by
// rank, and a label with no room near its place is left out and named.
#include "KvLabelLayout.h"
#include "KvLayerInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Point = CKvLabelLayout::Point;

// A level text whose box is 0.6 em a character wide from its point, from
// 0.2 em below the point to 0.9 em above it; anchored at the point.
T_KV_LABEL_TEXT Text(const std::string& label, const std::string& id, int layer, double x, double y, double em)
{
    T_KV_LABEL_TEXT t;
    t.label = label;
    t.id = id;
    t.layer = layer;
    t.x = x;
    t.y = y;
    t.ax = x;
    t.ay = y;
    t.em = em;
    t.left = 0.0;
    t.right = 0.6 * static_cast<double>(label.size());
    t.bottom = -0.2;
    t.top = 0.9;
    return t;
}

std::vector<Point> Rect(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

struct Box
{
    double left, bottom, right, top;
};

Box Drawn(const T_KV_LABEL_TEXT& t, const T_KV_LABEL_PLACE& p)
{
    return {p.x + t.left * p.em, p.y + t.bottom * p.em, p.x + t.right * p.em, p.y + t.top * p.em};
}

// The drawn texts that lie over one another, more than `gap` apart.
int Overlaps(const std::vector<T_KV_LABEL_TEXT>& texts, const T_KV_LABEL_LAYOUT& layout, double gap)
{
    int n = 0;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (!layout.places[i].drawn || !layout.places[j].drawn)
                continue;
            const Box a = Drawn(texts[i], layout.places[i]), b = Drawn(texts[j], layout.places[j]);
            n += a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
        }
    return n;
}

const std::vector<Point> kPage = Rect(0, -10000, 10000, 0);

// The texts laid out on a page (and inside a neat line), `gap` apart.
T_KV_LABEL_LAYOUT LayOut(const std::vector<T_KV_LABEL_TEXT>& texts, double minimalEm, const std::vector<Point>& page,
                         const std::vector<Point>& neatLine, double gap)
{
    CKvLabelLayout labels;
    for (const T_KV_LABEL_TEXT& t : texts)
        labels.AddText(t);
    labels.AddArea(page);
    labels.SetNeatLine(neatLine);
    labels.SetGap(gap);
    return labels.LayOut(minimalEm);
}

} // namespace

TEST(LabelLayout, TheLinesOfALabelGrowTogetherAboutItsMiddle)
{
    const std::vector<T_KV_LABEL_TEXT> texts = {Text("G01410", "LE1", L_LEASES, 5000, -5000, 20),
                                                Text("SIGSBEE", "LE1", L_LEASES, 5000, -5030, 20),
                                                Text("TERM", "LE1", L_LEASES, 5000, -5060, 20)};
    const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, kPage, {}, 20);
    ASSERT_EQ(layout.labels, std::vector<std::string>{"G01410 / SIGSBEE / TERM"});
    EXPECT_TRUE(layout.leftOut.empty());
    for (const T_KV_LABEL_PLACE& p : layout.places) {
        EXPECT_TRUE(p.drawn);
        EXPECT_DOUBLE_EQ(p.em, 100);
    }
    // the lines five times as far apart, in their order, about the same middle
    EXPECT_NEAR(layout.places[0].y - layout.places[1].y, 150, 1e-9);
    EXPECT_NEAR(layout.places[1].y - layout.places[2].y, 150, 1e-9);
    const double middle = (texts[0].y + texts[0].top * 20 + texts[2].y + texts[2].bottom * 20) / 2;
    const double grown = (layout.places[0].y + texts[0].top * 100 + layout.places[2].y + texts[2].bottom * 100) / 2;
    EXPECT_NEAR(grown, middle, 1e-6);
    EXPECT_EQ(Overlaps(texts, layout, 0), 0);
}

TEST(LabelLayout, LabelsKeepApartByRankThenInTheOrderDrawn)
{
    // a lease label drawn first, a block number and a well label on it
    struct Case
    {
        const char* what;
        std::vector<T_KV_LABEL_TEXT> texts;
        size_t stays; // the text placed first: at its own place
    };
    const Case cases[] = {
        {"a block number before a lease",
         {Text("G05393", "LE", L_LEASES, 3000, -3000, 10), Text("24", "LB24", L_LEASE_BLOCKS, 3000, -3000, 10)},
         1},
        {"a well before a lease",
         {Text("G05393", "LE", L_LEASES, 3000, -3000, 10), Text("001", "W1", L_WELLS, 3010, -3010, 10)},
         1},
        {"the first drawn of one rank",
         {Text("001", "W1", L_WELLS, 3000, -3000, 10), Text("002", "W2", L_WELLS, 3010, -3010, 10)},
         0},
    };
    for (const Case& c : cases) {
        const T_KV_LABEL_LAYOUT layout = LayOut(c.texts, 100, kPage, {}, 20);
        EXPECT_TRUE(layout.leftOut.empty()) << c.what;
        EXPECT_EQ(Overlaps(c.texts, layout, 20), 0) << c.what;
        EXPECT_DOUBLE_EQ(layout.places[c.stays].x, c.texts[c.stays].x) << c.what;
        EXPECT_DOUBLE_EQ(layout.places[c.stays].y, c.texts[c.stays].y) << c.what;
        const size_t moved = 1 - c.stays;
        const double far = std::hypot(layout.places[moved].x - c.texts[moved].x,
                                      layout.places[moved].y - c.texts[moved].y);
        EXPECT_GT(far, 0) << c.what;
        EXPECT_LT(far, 400) << c.what << ": near its own place";
    }
}

TEST(LabelLayout, ALabelWithNoRoomNearItsPlaceIsLeftOutAndNamed)
{
    // eight lines of a well on a lease label that fills its place and the
    // places around it
    std::vector<T_KV_LABEL_TEXT> texts;
    for (int i = 0; i < 9; ++i)
        texts.push_back(Text("WWWWWWWWWWWWWWW", "LE" + std::to_string(i), L_LEASE_BLOCKS, 2000 + (i % 3) * 1000,
                             -2000 - (i / 3) * 130, 100));
    texts.push_back(Text("SABINE", "W", L_WELLS, 3000, -2130, 20));
    texts.push_back(Text("001", "W", L_WELLS, 3000, -2160, 20));
    const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, kPage, {}, 20);
    EXPECT_EQ(layout.labels.size(), 10u);
    EXPECT_EQ(layout.leftOut, std::vector<std::string>{"SABINE / 001"});
    EXPECT_FALSE(layout.places[9].drawn);
    EXPECT_FALSE(layout.places[10].drawn);
    EXPECT_EQ(Overlaps(texts, layout, 20), 0);
}

TEST(LabelLayout, FixedTextsStayAndTheOthersKeepOffThem)
{
    std::vector<T_KV_LABEL_TEXT> texts = {Text("PROJECTION", "", L_FINAL_BORDER, 1000, -9000, 60),
                                          Text("55", "LB55", L_LEASE_BLOCKS, 1000, -9000, 20)};
    texts[0].fixed = true;
    const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, kPage, {}, 20);
    EXPECT_DOUBLE_EQ(layout.places[0].em, 60) << "not raised";
    EXPECT_DOUBLE_EQ(layout.places[0].x, 1000);
    EXPECT_DOUBLE_EQ(layout.places[0].y, -9000);
    EXPECT_DOUBLE_EQ(layout.smallestFixedEm, 60);
    EXPECT_EQ(layout.labels, std::vector<std::string>{"55"}) << "a fixed text is no label to lay out";
    EXPECT_EQ(Overlaps(texts, layout, 20), 0);
}

TEST(LabelLayout, TheNeatLineHoldsTheDataLabelsAndThePageAllTexts)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    const std::vector<T_KV_LABEL_TEXT> texts = {
        Text("G06071", "LE", L_LEASES, 5000, -9050, 40),       // hangs past the neat line's foot
        Text("2,080,000", "TK", L_TICK_MARKS, 5000, -9300, 40), // the grid's annotation below it
        Text("FAR", "LE2", L_LEASES, 20000, -5000, 40),         // off the page
    };
    const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, kPage, neatLine, 20);
    EXPECT_EQ(layout.labels.size(), 2u) << "the text off the page is none of the page's labels";
    EXPECT_TRUE(layout.leftOut.empty());
    EXPECT_FALSE(layout.places[2].drawn);
    const Box lease = Drawn(texts[0], layout.places[0]);
    EXPECT_GE(lease.bottom, -9000 + 20) << "the lease's label comes inside the neat line, clear of it";
    const Box grid = Drawn(texts[1], layout.places[1]);
    EXPECT_LE(grid.top, -9000 - (9000 - 9300 + 0.9 * 40)) << "the annotation stays below it, as far as it stood";
    EXPECT_DOUBLE_EQ(layout.places[1].x, 5000);
    EXPECT_EQ(Overlaps(texts, layout, 20), 0);
}

// The grid's annotation grown about its anchor toward the neat line moves
// off it, out on the side where it stands, as far from it as it stood: the
// bottom edge's numbers (centred below it) and the right edge's (turned,
// their middle beside it), and one placed inside the line stays inside.
// The layout says how far beyond each side the annotation reaches.
TEST(LabelLayout, TheGridsAnnotationStandsClearOfTheNeatLineOnItsSide)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    struct Case
    {
        const char* what;
        T_KV_LABEL_TEXT text;
    };
    auto turned = [](T_KV_LABEL_TEXT t) {
        t.degree = 90.0;
        return t;
    };
    auto anchored = [](T_KV_LABEL_TEXT t, double ax, double ay) {
        t.ax = ax;
        t.ay = ay;
        return t;
    };
    const Case cases[] = {
        // the baseline 14 below the line, its middle at 35 below
        {"below the foot", anchored(Text("2,080,000", "TK1", L_TICK_MARKS, 5000, -9014 - 21, 30), 5000, -9014)},
        // turned: its baseline's side beside the line, its middle 20 out
        {"right of the side", anchored(turned(Text("160,000", "TK2", L_TICK_MARKS, 9020 + 21, -5000, 30)), 9020, -5000)},
        {"left of the side", anchored(turned(Text("29 N", "TK3", L_TICK_MARKS, 1000 - 30, -5000, 30)), 980, -5000)},
        {"inside the top", anchored(Text("80,000", "TK4", L_TICK_MARKS, 5000, -1000 - 40, 30), 5000, -1025)},
    };
    for (const Case& c : cases) {
        const T_KV_LABEL_LAYOUT layout = LayOut({c.text}, 100, kPage, neatLine, 10);
        ASSERT_TRUE(layout.leftOut.empty()) << c.what;
        const T_KV_LABEL_PLACE& p = layout.places[0];
        EXPECT_DOUBLE_EQ(p.em, 100) << c.what;
        // the box of the turned text: u along +y, v along -x
        const double a = c.text.degree * 3.14159265358979323846 / 180.0;
        double left = 1e18, right = -1e18, bottom = 1e18, top = -1e18;
        for (double u : {c.text.left, c.text.right})
            for (double v : {c.text.bottom, c.text.top}) {
                const double x = p.x + p.em * (u * std::cos(a) - v * std::sin(a));
                const double y = p.y + p.em * (u * std::sin(a) + v * std::cos(a));
                left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
            }
        const bool crosses = (left < 1000 && right > 1000 && top > -9000 && bottom < -1000) ||
                             (left < 9000 && right > 9000 && top > -9000 && bottom < -1000) ||
                             (bottom < -9000 && top > -9000 && right > 1000 && left < 9000) ||
                             (bottom < -1000 && top > -1000 && right > 1000 && left < 9000);
        EXPECT_FALSE(crosses) << c.what << ": [" << left << ", " << bottom << ", " << right << ", " << top << "]";
        const double clear = std::min({std::abs(left - 1000), std::abs(right - 1000), std::abs(left - 9000),
                                       std::abs(right - 9000), std::abs(top + 9000), std::abs(bottom + 9000),
                                       std::abs(top + 1000), std::abs(bottom + 1000)});
        EXPECT_GE(clear, 10 - 1e-9) << c.what << ": the gap from the line at least";
        const bool inside = left >= 1000 && right <= 9000 && bottom >= -9000 && top <= -1000;
        EXPECT_EQ(inside, std::string(c.what) == "inside the top") << c.what;
        // how far it reaches beyond the side it stands beyond, none beyond
        // the others (a frame keeps that room about the neat line)
        const T_KV_PAGE_SIDES& reach = layout.gridReach;
        EXPECT_NEAR(reach.left, right <= 1000 ? 1000 - left : 0.0, 1e-6) << c.what;
        EXPECT_NEAR(reach.right, left >= 9000 ? right - 9000 : 0.0, 1e-6) << c.what;
        EXPECT_NEAR(reach.bottom, top <= -9000 ? -9000 - bottom : 0.0, 1e-6) << c.what;
        EXPECT_NEAR(reach.top, bottom >= -1000 ? top + 1000 : 0.0, 1e-6) << c.what;
        EXPECT_EQ(reach.left + reach.right + reach.bottom + reach.top > 0.0, !inside) << c.what;
        EXPECT_EQ(layout.gridCrowded, 0u) << c.what;
    }
}

// The grid's annotation is placed first and never left out: with its
// place and those near it taken by the frame's fixed texts it goes further
// out or along the neat line, and with no free place at all it is drawn on
// its side all the same, and counted as crowded.
TEST(LabelLayout, TheGridsAnnotationIsNeverLeftOut)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    struct Case
    {
        const char* what;
        std::vector<Box> taken; // the frame's texts below the neat line
        bool free;              // a free place is left
    };
    const Case cases[] = {
        {"its row taken about it", {{3500, -9300, 6500, -9010}}, true},
        {"the foot below it taken, free along the line", {{3000, -10000, 5500, -9010}}, true},
        {"the whole foot taken", {{0, -10000, 10000, -9010}}, false},
    };
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        T_KV_LABEL_TEXT grid = Text("2,080,000", "TK1", L_TICK_MARKS, 5000, -9035, 30);
        grid.ay = -9014;
        labels.AddText(grid);
        for (const Box& b : c.taken) {
            // a fixed text whose box is the taken one
            T_KV_LABEL_TEXT fixed = Text("FRAME", "", L_FINAL_BORDER, b.left, b.bottom, 100);
            fixed.ax = (b.left + b.right) / 2;
            fixed.ay = (b.bottom + b.top) / 2;
            fixed.right = (b.right - b.left) / 100;
            fixed.bottom = 0;
            fixed.top = (b.top - b.bottom) / 100;
            fixed.fixed = true;
            labels.AddText(fixed);
        }
        labels.AddArea(kPage);
        labels.SetNeatLine(neatLine);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        EXPECT_TRUE(layout.places[0].drawn) << c.what;
        EXPECT_EQ(std::count(layout.leftOut.begin(), layout.leftOut.end(), "2,080,000"), 0) << c.what;
        const Box b = Drawn(grid, layout.places[0]);
        EXPECT_LE(b.top, -9000 - 10 + 1e-9) << c.what << ": below the neat line, clear of it";
        EXPECT_GE(b.bottom, -10000) << c.what << ": on the page";
        bool over = false;
        for (const Box& t : c.taken)
            over = over || (b.left < t.right && t.left < b.right && b.bottom < t.top && t.bottom < b.top);
        EXPECT_EQ(over, !c.free) << c.what;
        // drawn over the rest, and counted so for the question
        EXPECT_EQ(layout.gridCrowded, c.free ? 0u : 1u) << c.what;
    }
}

// A label keeps off every line drawn under it, of every layer of the tree
// (the blocks' outlines, pipelines, boundaries, the ticks, the grid's
// crosses, the wells' paths, the frame's lines), whatever its width: the
// map's lines by the lines' gap and half their width, the ticks' and the
// frame's by the labels' gap; and off symbols.  What a symbol draws, its
// text too, is no label.
TEST(LabelLayout, LabelsKeepOffEveryLineAndTheSymbols)
{
    struct Case
    {
        std::string what;
        int layer; // of a line through the label's place; 0: a symbol there
        double width;
    };
    // every layer the catalogue names, below "all layers"
    std::vector<Case> cases;
    for (int layer = 1; layer < L_ALL_LAYERS; ++layer) {
        const std::string title = CKvLayerInfo::GetLayerTitle(static_cast<E_Layer>(layer));
        if (title == "XX")
            continue;
        for (double width : {0.0, 10.0, 30.0})
            cases.push_back({title + " " + std::to_string(static_cast<int>(width)), layer, width});
    }
    ASSERT_GT(cases.size(), 90u);
    cases.push_back({"a symbol", 0, 0.0});
    const Box line{5060, -5200, 5060, -4800}, symbol{5040, -5010, 5080, -4982};
    constexpr double kGap = 10, kLineGap = 4;
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        const T_KV_LABEL_TEXT block = Text("24", "", L_LEASE_BLOCKS, 5000, -5000, 100);
        if (c.layer != 0) {
            labels.AddLine(c.layer, 0, "LN", {{5060, -5200}, {5060, -4800}}, c.width);
        } else {
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", {{5040, -5010}, {5080, -4990}});
            EXPECT_EQ(labels.AddText(Text("A", "W1", L_WELLS, 5050, -5000, 20)), CKvLabelLayout::NO_PLACE);
            labels.EndSymbol();
        }
        EXPECT_EQ(labels.AddText(block), 0u) << c.what;
        labels.AddArea(kPage);
        labels.SetGap(kGap);
        labels.SetLineGap(kLineGap);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_EQ(layout.places.size(), 1u) << c.what;
        EXPECT_EQ(layout.labels, std::vector<std::string>{"24"}) << c.what << ": the symbol's text is no label";
        ASSERT_TRUE(layout.places[0].drawn) << c.what;
        const Box b = Drawn(block, layout.places[0]);
        const Box& o = c.layer != 0 ? line : symbol;
        const bool frame = c.layer == L_TICK_MARKS || c.layer == L_FINAL_BORDER || c.layer == 0;
        const double reach = (frame ? kGap : kLineGap) + c.width / 2 - 1e-9;
        const bool on = b.left < o.right + reach && b.right > o.left - reach && b.bottom < o.top + reach &&
                        b.top > o.bottom - reach;
        EXPECT_FALSE(on) << c.what << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "]";
        EXPECT_LT(std::hypot(layout.places[0].x - 5000, layout.places[0].y + 5000), 400) << c.what << ": near";
    }
}

// A label of the map's own area with no room off the lines but on one of
// them is drawn over it at its place, knocked out; one of the ring's (in no
// block of the area asked for) is left out and named, as one with no room
// at all: a grid's cross, a tick, a heavy concession line, a block's
// outline, a pipeline as thin as the blocks'.
TEST(LabelLayout, ALabelWithRoomOnlyOnALineIsKnockedOutOrTheRingsLeftOut)
{
    struct Case
    {
        const char* what;
        int layer, culture;
        double width;
    };
    const Case cases[] = {
        {"a grid cross", L_TICK_MARKS, C_CULT_TICK_XY_CENTER, 0},
        {"a latitude and longitude cross", L_TICK_MARKS, C_CULT_TICK_LL_CENTER, 0},
        {"an edge tick", L_TICK_MARKS, C_CULT_TICK_XY_EDGE, 0},
        {"a heavy concession line", L_CONCESSIONS, 0, 30},
        {"a block's outline", L_LEASE_BLOCKS, C_CULT_LB_BOUND, 10},
        {"a pipeline", L_PIPELINES, 0, 10},
    };
    for (const Case& c : cases)
        for (const bool ring : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (ring ? ", the ring's" : ", the map's own"));
            CKvLabelLayout labels;
            labels.AddText(Text("A1", "G05393", L_LEASES, 5000, -5000, 100));
            labels.SetAskedBlocks({{"17709", "ALL"}});
            // the lease in a block of the map's own, or far from it
            labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#24# ",
                           ring ? Rect(100, -200, 200, -100) : Rect(4900, -5100, 5200, -4800), 5);
            labels.AddLine(c.layer, c.culture, "LN",
                           {{5040, -5000}, {5080, -5000}, {5060, -5000}, {5060, -5020}, {5060, -4980}}, c.width);
            labels.AddArea(Rect(4990, -5030, 5130, -4900)); // no room but its own place
            labels.SetGap(10);
            const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
            EXPECT_EQ(layout.places[0].drawn, !ring);
            EXPECT_EQ(layout.places[0].knockOut, !ring);
            EXPECT_EQ(layout.leftOut, ring ? std::vector<std::string>{"A1"} : std::vector<std::string>{});
            EXPECT_EQ(layout.leftOutOwn, ring ? std::vector<bool>{false} : std::vector<bool>{});
            if (!ring) {
                EXPECT_DOUBLE_EQ(layout.places[0].x, 5000);
                EXPECT_DOUBLE_EQ(layout.places[0].y, -5000);
            }
        }
}

// When labels compete, the map's own (their anchors inside the neat line)
// take their places before the ring's around it, whichever comes first,
// also a well label or the concession's name of the map's own before a
// block number of the ring.
TEST(LabelLayout, TheMapsOwnLabelsGoBeforeTheRingsAroundIt)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    // the ring's label drawn at the neat line's corner from outside it
    auto ring = [](T_KV_LABEL_TEXT t) {
        t.ax = 9100;
        t.ay = -900;
        return t;
    };
    struct Case
    {
        const char* what;
        std::vector<T_KV_LABEL_TEXT> texts; // the ring's first
    };
    const Case cases[] = {
        {"two block numbers", {ring(Text("15", "B15", L_LEASE_BLOCKS, 8800, -1200, 100)),
                               Text("14", "B14", L_LEASE_BLOCKS, 8800, -1200, 100)}},
        {"a block number and a well", {ring(Text("5", "B5", L_LEASE_BLOCKS, 8800, -1200, 100)),
                                       Text("A001", "W", L_WELLS, 8700, -1200, 100)}},
        {"a block number and a concession's name", {ring(Text("5", "B5", L_LEASE_BLOCKS, 8800, -1200, 100)),
                                                    Text("SS", "C", L_CONCESSIONS, 8750, -1200, 100)}},
    };
    for (const Case& c : cases) {
        // the corner holds one of them: the label placed first
        std::vector<T_KV_LABEL_TEXT> texts = c.texts;
        const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, Rect(8700, -1280, 8950, -1050), neatLine, 20);
        ASSERT_EQ(layout.labels.size(), 2u) << c.what;
        EXPECT_TRUE(layout.places[1].drawn) << c.what << ": the map's own";
        EXPECT_FALSE(layout.places[0].drawn) << c.what << ": the ring's";
        EXPECT_EQ(layout.leftOut, std::vector<std::string>{texts[0].label}) << c.what;
    }
}

// A text is on the map when its anchor lies inside the map's extent: one
// whose anchor lies outside is neither drawn nor counted, whatever its box.
// A label of several lines is on the map when one of them is, and then it
// is laid out whole, or left out whole.
TEST(LabelLayout, ALabelIsOnTheMapWhenOneOfItsTextsIs)
{
    const std::vector<Point> extent = Rect(2000, -9000, 9000, -1000);
    struct Case
    {
        const char* what;
        double area;  // the right side of the page the labels stay on
        double first; // the lines' anchors across: the first line's, the others 100 right
        bool on, drawn;
    };
    const Case cases[] = {
        {"its first line in the extent, the others out", 9500, 8950, true, true},
        {"its first line out, the others in", 9500, 1950, true, true},
        {"all out", 9500, 9100, false, false},
        {"its first line in, no room for the others", 9020, 8950, true, false},
    };
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        std::vector<T_KV_LABEL_TEXT> texts = {Text("G05393", "LE", L_LEASES, c.first, -5000, 100),
                                              Text("EXP", "LE", L_LEASES, c.first, -5110, 100),
                                              Text("5/2015", "LE", L_LEASES, c.first, -5220, 100)};
        for (size_t i = 1; i < texts.size(); ++i)
            texts[i].ax = c.first + 100;
        for (const T_KV_LABEL_TEXT& t : texts)
            labels.AddText(t);
        labels.SetExtent(extent);
        labels.AddArea(Rect(1000, -9500, c.area, -500));
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        EXPECT_EQ(layout.labels.size(), c.on ? 1u : 0u) << c.what;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(layout.places[i].drawn, c.drawn) << c.what << ": " << texts[i].label;
        EXPECT_EQ(layout.leftOut.size(), c.on && !c.drawn ? 1u : 0u) << c.what;
        for (size_t i = 0; c.drawn && i < texts.size(); ++i)
            EXPECT_LE(Drawn(texts[i], layout.places[i]).right, c.area) << c.what << ": " << texts[i].label;
    }
}

TEST(LabelLayout, ATextIsOnTheMapWhenItsAnchorLiesInTheExtent)
{
    CKvLabelLayout labels;
    T_KV_LABEL_TEXT in = Text("IN", "A", L_WELLS, 1990, -5000, 100);     // its box mostly outside
    T_KV_LABEL_TEXT out = Text("OUT", "B", L_WELLS, 1900, -6000, 100);  // its box mostly inside
    out.ax = 1990 - 100;
    in.ax = 2010;
    labels.AddText(in);
    labels.AddText(out);
    labels.AddText(Text(" ", "C", L_WELLS, 5000, -5000, 100));
    labels.AddText(Text("", "D", L_WELLS, 5000, -4000, 100));
    labels.SetExtent(Rect(2000, -9000, 9000, -1000));
    labels.AddArea(kPage);
    const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
    EXPECT_EQ(layout.labels, (std::vector<std::string>{"IN", " "}));
    EXPECT_TRUE(layout.places[0].drawn);
    EXPECT_FALSE(layout.places[1].drawn);
    EXPECT_FALSE(layout.places[3].drawn) << "an empty text is none";
}

// The map's texts as shown and as a page writes them: the degree mark (a
// tab) as the degree sign in UTF-8, the first line feed gone; a page's
// text without its outer blanks.
TEST(LabelLayout, TheDegreeMarkIsShownAsTheDegreeSign)
{
    struct Case
    {
        std::string label, shown, page;
    };
    const Case cases[] = {
        {"29\t25'N", "29\u00B025'N", "29\u00B025'N"},
        {"\t12", "\t12", "\t12"},
        {"91\t20'W\t", "91\u00B020'W\t", "91\u00B020'W\t"},
        {"  28\t50'N  \n", "  28\u00B050'N  ", "28\u00B050'N  "}, // blanks, then line feeds, at the end
        {"A\nB\nC", "AB\nC", "AB\nC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvLabelLayout::S_ShownText(c.label), c.shown) << c.label;
        EXPECT_EQ(CKvLabelLayout::S_PageText(c.label), c.page) << c.label;
    }
}

TEST(LabelLayout, TextsAsLargeAsTheSmallestSizeStayAsTheyAre)
{
    const std::vector<T_KV_LABEL_TEXT> texts = {Text("EUGENE", "C", L_CONCESSIONS, 2000, -2000, 150),
                                                Text("ISLAND", "C", L_CONCESSIONS, 2000, -2200, 150)};
    const T_KV_LABEL_LAYOUT layout = LayOut(texts, 100, kPage, {}, 20);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_DOUBLE_EQ(layout.places[i].x, texts[i].x);
        EXPECT_DOUBLE_EQ(layout.places[i].y, texts[i].y);
        EXPECT_DOUBLE_EQ(layout.places[i].em, 150);
    }
}

// A block's number stays inside its block as drawn: at the block's corner
// it moves in, not into the block beside it, with its corner taken further
// in; in a strip of a block too narrow for it it is left out and named; in
// a block drawn open it keeps inside the open outline's box; in a block
// taken whole by a symbol it is left out, never moved out of it; anchored
// outside its block's drawn part (a block the map's edge leaves a line of)
// it is not on the map, neither drawn nor counted.
TEST(LabelLayout, ABlocksNumberStaysInsideItsBlockAsDrawn)
{
    struct Case
    {
        const char* what;
        std::vector<Point> block; // the number's block as drawn
        double x, y;              // the number's point and anchor
        bool on, drawn;
        std::vector<Point> symbol = {}; // a symbol's corners, over the block
    };
    const Case cases[] = {
        {"over its block's right side",
         {{4000, -6000}, {6000, -6000}, {6000, -4000}, {4000, -4000}, {4000, -6000}},
         5950,
         -4300,
         true,
         true},
        {"in a strip too narrow for it", Rect(6000, -6000, 6100, -4000), 6010, -4300, true, false},
        {"anchored below a line of a block", Rect(4000, -3000, 6000, -2990), 5800, -3200, false, false},
        // drawn as its bottom and left sides only, as the map's edge leaves it
        {"in an open outline, at its right side", {{6000, -6000}, {4000, -6000}, {4000, -4000}}, 5950, -4300, true, true},
        {"its corner under a symbol", Rect(4000, -6000, 6000, -4000), 5950, -4300, true, true, {{5500, -4800}, {6000, -4000}}},
        {"its block under a symbol", Rect(4000, -6000, 6000, -4000), 5950, -4300, true, false,
         {{4000, -6000}, {6000, -4000}}},
    };
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        // the block beside it, on the right, and the one drawn as asked
        labels.AddLine(L_LEASE_BLOCKS, 0, "LB25", Rect(6100, -6000, 8100, -4000), 10);
        labels.AddLine(L_LEASE_BLOCKS, 0, "LB24", c.block, 10);
        if (!c.symbol.empty()) {
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", c.symbol);
            labels.EndSymbol();
        }
        const T_KV_LABEL_TEXT number = Text("73", "LB24", L_LEASE_BLOCKS, c.x, c.y, 100);
        labels.AddText(number);
        labels.AddArea(kPage);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        EXPECT_EQ(layout.labels.size(), c.on ? 1u : 0u) << c.what;
        EXPECT_EQ(layout.places[0].drawn, c.drawn) << c.what;
        EXPECT_EQ(layout.leftOut.size(), c.on && !c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn)
            continue;
        const Box b = Drawn(number, layout.places[0]);
        double left = c.block[0].first, bottom = c.block[0].second, right = left, top = bottom;
        for (const auto& [x, y] : c.block) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
        const bool inside = b.left >= left && b.right <= right && b.bottom >= bottom && b.top <= top;
        EXPECT_TRUE(inside) << c.what << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top
                            << "]";
        if (c.symbol.empty())
            continue;
        const Box symbol{c.symbol[0].first, c.symbol[0].second, c.symbol[1].first, c.symbol[1].second};
        EXPECT_TRUE(b.right <= symbol.left || b.left >= symbol.right || b.top <= symbol.bottom ||
                    b.bottom >= symbol.top)
            << c.what << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "]";
    }
}

// A view framed by ticks of its own is the map cut at its neat line: its
// grid's annotation stays where it stands over a well's path or symbol
// that the cut leaves beyond the line, which it keeps off on a map whose
// frame is its own.
TEST(LabelLayout, AFramedViewsAnnotationKeepsOffOnlyWhatIsDrawnInsideIt)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    struct Case
    {
        const char* what;
        bool symbol; // else a well's path from inside the view out over the annotation
        bool framedView;
    };
    const Case cases[] = {
        {"a well's path leaving the framed view", false, true},
        {"a symbol beyond the framed view", true, true},
        {"a well's path leaving the map", false, false},
        {"a symbol beyond the map", true, false},
    };
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        // the top edge's number, 14 above the neat line
        T_KV_LABEL_TEXT grid = Text("1,720,000", "", L_TICK_MARKS, 4700, -980, 30);
        grid.ax = 4780;
        grid.ay = -1000;
        labels.AddText(grid);
        if (c.symbol) {
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", {{4760, -995}, {4800, -960}});
            labels.EndSymbol();
        } else {
            labels.AddLine(L_WELL_DIRECTIONALS, 0, "W1", {{4780, -1200}, {4780, -800}});
        }
        labels.AddArea(kPage);
        // a framed view's data are on the map inside it, its annotation about it
        labels.SetExtent(c.framedView ? neatLine : kPage);
        if (c.framedView)
            labels.SetGridExtent(kPage);
        labels.SetNeatLine(neatLine);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(30);
        ASSERT_TRUE(layout.places[0].drawn) << c.what;
        const bool stays = layout.places[0].x == 4700 && layout.places[0].y == -980;
        EXPECT_EQ(stays, c.framedView) << c.what << ": at " << layout.places[0].x << ", " << layout.places[0].y;
    }
}

namespace {

// A closed square of a block's (or another item's) outline.
std::vector<Point> Square(double left, double bottom, double size)
{
    return {{left, bottom}, {left + size, bottom}, {left + size, bottom + size}, {left, bottom + size}, {left, bottom}};
}

bool Within(const Box& b, double left, double bottom, double size)
{
    return b.left >= left && b.right <= left + size && b.bottom >= bottom && b.top <= bottom + size;
}

} // namespace

// A label moves only within what it names, to the nearest free place
// there, and never into a block that is not its own: a lease's lines in
// the block it lies in, a field's in the field's own outline, a
// concession's name in a block of its area, a well's near its place in
// its block; with no free place there it is left out, as a concession's
// name is whose area has no block drawn.  Two blocks of 2000 side by side,
// 17709#24 and 17710#5 (another area), a symbol over the label's place.
TEST(LabelLayout, ALabelMovesOnlyWithinWhatItNames)
{
    struct Case
    {
        const char* what;
        std::vector<T_KV_LABEL_TEXT> texts;
        Box symbol;
        bool drawn;
        double left = 0, bottom = 0, size = 0; // the square it is to lie in
    };
    auto lease = [](const char* id, double x, double y) {
        return std::vector<T_KV_LABEL_TEXT>{Text("G05393", id, L_LEASES, x, y, 40), Text("EXP", id, L_LEASES, x, y - 50, 40)};
    };
    const Box place{5200, -4700, 6000, -4000}, block{4000, -6000, 5950, -4000}, spot{5850, -4480, 5950, -4420};
    const T_KV_LABEL_TEXT well = Text("A002", "177094000200", L_WELLS, 5900, -4500, 40);
    const Case cases[] = {
        {"a lease's label", lease("G05393", 5900, -4500), place, true, 4000, -6000, 2000},
        {"a lease's label, its block taken", lease("G05393", 5900, -4500), block, false},
        {"a field's label in the field", {Text("TIGER", "F1", L_FIELDS, 5300, -4300, 40)}, place, true, 4500, -5500,
         1000},
        {"a concession's name in its area", {Text("EUGENE ISLAND", "17709", L_CONCESSIONS, 6100, -4500, 40)}, place,
         true, 4000, -6000, 2000},
        {"a concession's name, its area taken", {Text("EUGENE ISLAND", "17709", L_CONCESSIONS, 6100, -4500, 40)},
         block, false},
        {"a concession's name of no block drawn", {Text("EWING BANK", "60810", L_CONCESSIONS, 5000, -5000, 40)}, spot,
         false},
        {"a well's label near its place", {well}, spot, true, 4000, -6000, 2000},
        {"a well's label, its block taken about it but over the field's outline, knocked out", {well}, place, true,
         4000, -6000, 2000},
        {"a well's label, its block taken", {well}, block, false},
    };
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#24# ", Square(4000, -6000, 2000), 5);
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17710#5# ", Square(6000, -6000, 2000), 5);
        labels.AddLine(L_FIELDS, 0, "F1", Square(4500, -5500, 1000), 5);
        labels.BeginSymbol();
        labels.AddLine(L_WELLS, 0, "", {{c.symbol.left, c.symbol.bottom}, {c.symbol.right, c.symbol.top}});
        labels.EndSymbol();
        for (const T_KV_LABEL_TEXT& t : c.texts)
            labels.AddText(t);
        labels.AddArea(kPage);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_EQ(layout.labels.size(), 1u) << c.what;
        EXPECT_EQ(layout.leftOut.size(), c.drawn ? 0u : 1u) << c.what;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(layout.places[i].drawn, c.drawn) << c.what;
            if (!c.drawn)
                continue;
            const Box b = Drawn(c.texts[i], layout.places[i]);
            EXPECT_TRUE(Within(b, c.left, c.bottom, c.size))
                << c.what << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "]";
        }
    }
}

// A block whose number's anchor lies beside the piece of it the map's edge
// leaves (its side along the neat line, a line of two points) does not
// have its number on the map, also where the anchor lies in the block of
// the map's own area beside it.
TEST(LabelLayout, ANumberBesideItsBlocksPieceIsNotOnTheMap)
{
    CKvLabelLayout labels;
    labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17711#77# ", Square(6900, -8000, 650), 5);
    labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17715#43# ", {{7550, -8000}, {7550, -7950}}, 5);
    const T_KV_LABEL_TEXT own = Text("77", "17711#77# ", L_LEASE_BLOCKS, 7450, -7450, 60);
    const T_KV_LABEL_TEXT neighbour = Text("43", "17715#43# ", L_LEASE_BLOCKS, 7500, -7990, 60);
    labels.AddText(own);
    labels.AddText(neighbour);
    labels.AddArea(kPage);
    labels.SetNeatLine(Rect(400, -8000, 7550, -3400));
    labels.SetGap(10);
    const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
    EXPECT_EQ(layout.labels, std::vector<std::string>{"77"});
    EXPECT_TRUE(layout.places[0].drawn);
    EXPECT_FALSE(layout.places[1].drawn) << "the neighbour's number in the own block's cell";
}

// A label of a line (a pipeline's number) moves beside its line: off it,
// and with its place taken further along it, on either side, not across
// the blocks' outlines.
TEST(LabelLayout, ALinesLabelMovesBesideItsLine)
{
    for (const bool taken : {false, true}) {
        CKvLabelLayout labels;
        labels.AddLine(L_PIPELINES, C_CULT_PIPE_LINE, "P14", {{1000, -9000}, {9000, -1000}}, 5);
        if (taken) {
            labels.BeginSymbol();
            labels.AddLine(L_PLATFORMS, 0, "", {{4600, -5400}, {5400, -4600}});
            labels.EndSymbol();
        }
        const T_KV_LABEL_TEXT number = Text("14", "P14", L_PIPELINES, 4950, -5050, 40);
        labels.AddText(number);
        labels.AddArea(kPage);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_TRUE(layout.places[0].drawn) << taken;
        const Box b = Drawn(number, layout.places[0]);
        // the line y = x - 10000 passes by the box, not through it
        const bool below = b.top < b.left - 10000, above = b.bottom > b.right - 10000;
        EXPECT_TRUE(below || above) << taken << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top
                                    << "]";
        // beside it: the box's corner nearest the line within two ems of it
        const double nearest = below ? (b.left - 10000 - b.top) : (b.bottom - b.right + 10000);
        EXPECT_LT(nearest / std::sqrt(2.0), 200) << taken;
        if (taken) {
            EXPECT_TRUE(b.right < 4600 || b.left > 5400 || b.top < -5400 || b.bottom > -4600) << "off the platform";
        }
    }
}

// The user's own texts stay where the user put them, on a grid cross, the
// neat line or a block's outline, grown about their place; the map's
// labels keep off them.
TEST(LabelLayout, TheUsersTextsStayWhereTheUserPutThem)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    for (const int layer : {L_CUSTOM, L_KV_DRAWING}) {
        CKvLabelLayout labels;
        labels.AddLine(L_TICK_MARKS, C_CULT_TICK_XY_CENTER, "", {{4960, -5000}, {5040, -5000}, {5000, -5000},
                                                                 {5000, -5040}, {5000, -4960}});
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#24# ", Square(2000, -8000, 3000), 5);
        T_KV_LABEL_TEXT site = Text("OUR SITE", "UNDEFINED", layer, 4900, -5020, 40);
        T_KV_LABEL_TEXT edge = Text("EDGE", "UNDEFINED", layer, 6000, -1020, 40);
        const T_KV_LABEL_TEXT well = Text("A003", "177094000300", L_WELLS, 4900, -5020, 40);
        labels.AddText(well);
        labels.AddText(site);
        labels.AddText(edge);
        labels.AddArea(kPage);
        labels.SetNeatLine(neatLine);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        EXPECT_TRUE(layout.leftOut.empty()) << layer;
        for (size_t i : {1u, 2u}) {
            const T_KV_LABEL_TEXT& t = i == 1 ? site : edge;
            ASSERT_TRUE(layout.places[i].drawn) << layer << " " << t.label;
            EXPECT_DOUBLE_EQ(layout.places[i].em, 100) << t.label;
            // grown about its anchor, not moved
            EXPECT_NEAR(layout.places[i].x, t.ax + 2.5 * (t.x - t.ax), 1e-9) << t.label;
            EXPECT_NEAR(layout.places[i].y, t.ay + 2.5 * (t.y - t.ay), 1e-9) << t.label;
        }
        ASSERT_TRUE(layout.places[0].drawn) << "the well's label makes room";
        const Box w = Drawn(well, layout.places[0]), s = Drawn(site, layout.places[1]);
        EXPECT_TRUE(w.right <= s.left || w.left >= s.right || w.top <= s.bottom || w.bottom >= s.top) << layer;
    }
}

// A well's label left out is named with its API number, which its lines
// (a well number the map may show four times) do not tell; the layout's
// list of labels keeps the lines alone.
TEST(LabelLayout, ALeftOutWellIsNamedWithItsApiNumber)
{
    CKvLabelLayout labels;
    labels.AddText(Text("A002", "177094000200", L_WELLS, 5000, -5000, 40));
    labels.AddText(Text("11900 MD", "177094000200", L_WELL_DIRECTIONALS, 5000, -5000, 40));
    labels.AddText(Text("G05393", "G05393", L_LEASES, 5000, -5000, 40));
    labels.AddArea(Rect(4990, -5030, 5300, -4900)); // room for one of them
    labels.SetGap(10);
    const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
    EXPECT_EQ(layout.leftOut, (std::vector<std::string>{"11900 MD", "G05393"}));
    EXPECT_EQ(layout.leftOutNamed, (std::vector<std::string>{"11900 MD (API 177094000200)", "G05393"}));
}

// A concession's name is its area's: of the map's own when a block of its
// area is, and then placed before the block numbers of the ring around.
TEST(LabelLayout, TheOwnAreasNameGoesBeforeTheRingsNumbers)
{
    for (const bool asked : {true, false}) {
        CKvLabelLayout labels;
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17711#5# ", Square(4000, -6000, 2000), 5);
        // the ring's block number drawn first, in the same block
        const T_KV_LABEL_TEXT ring = Text("105", "17712#105# ", L_LEASE_BLOCKS, 4500, -5000, 100);
        const T_KV_LABEL_TEXT name = Text("SHIP SHOAL", "17711", L_CONCESSIONS, 4500, -5000, 100);
        labels.AddText(ring);
        labels.AddText(name);
        labels.AddArea(Rect(4480, -5030, 5120, -4880)); // room for one of them
        labels.SetAskedBlocks({{asked ? "17711" : "17799", "ALL"}});
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        // the block drawn whole is the map's own either way
        EXPECT_TRUE(layout.places[1].drawn) << asked;
        EXPECT_EQ(layout.leftOut, std::vector<std::string>{"105"}) << asked;
    }
}

// A block's number whose block is taken but for a corner a little larger
// than the number takes the corner, clear of the block's outline by the
// lines' gap, whichever corner it is.
TEST(LabelLayout, ABlocksNumberTakesTheFreeCornerOfItsBlock)
{
    struct Case
    {
        const char* what;
        double left, bottom; // the free corner's, 200 square
    };
    const Case cases[] = {
        {"top right", 5800, -4200},
        {"top left", 4000, -4200},
        {"bottom right", 5800, -6000},
        {"bottom left", 4000, -6000},
    };
    const double lineWidth = 6, gap = 10;
    for (const Case& c : cases) {
        CKvLabelLayout labels;
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#24# ", Square(4000, -6000, 2000), lineWidth);
        // the block taken by symbols but for the corner
        const Box taken[] = {{4000, -6000, c.left, -4000},
                             {c.left + 200, -6000, 6000, -4000},
                             {c.left, -6000, c.left + 200, c.bottom},
                             {c.left, c.bottom + 200, c.left + 200, -4000}};
        for (const Box& t : taken) {
            if (!(t.right > t.left && t.top > t.bottom))
                continue;
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", {{t.left, t.bottom}, {t.right, t.top}});
            labels.EndSymbol();
        }
        const T_KV_LABEL_TEXT number = Text("24", "17709#24# ", L_LEASE_BLOCKS, 5000, -5000, 100);
        labels.AddText(number);
        labels.AddArea(kPage);
        labels.SetGap(gap);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_EQ(layout.labels.size(), 1u) << c.what;
        ASSERT_TRUE(layout.places[0].drawn) << c.what;
        const Box b = Drawn(number, layout.places[0]);
        const double clear = gap + lineWidth / 2;
        EXPECT_TRUE(b.left >= std::max(c.left, 4000 + clear) && b.right <= std::min(c.left + 200, 6000 - clear) &&
                    b.bottom >= std::max(c.bottom, -6000 + clear) && b.top <= std::min(c.bottom + 200, -4000 - clear))
            << c.what << ": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "]";
    }
}

// The label of an item drawn at a point (a well, a platform) whose block
// has no room for it stands near its place across the next block of its
// area, knocked out over the line between; a lease's label, which names
// what lies in its block, is left out.
TEST(LabelLayout, APointItemsLabelWithNoRoomInItsBlockStandsNearItsPlace)
{
    const struct
    {
        const char* what;
        int layer;
        bool drawn;
    } cases[] = {
        {"a well", L_WELLS, true},
        {"a well's test", L_WELL_TESTS, true},
        {"a platform", L_PLATFORMS, true},
        {"a lease", L_LEASES, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKvLabelLayout labels;
        labels.SetAskedBlocks({{"17709", "ALL"}});
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#1# ", Square(0, -1000, 1000), 6);
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#2# ", Square(1000, -1000, 1000), 6);
        // the item's block taken by symbols but for a room about the item
        // at its right side, too small for the label
        for (const Box& t : {Box{0, -1000, 850, 0}, Box{850, -1000, 1000, -560}, Box{850, -400, 1000, 0},
                             Box{880, -520, 920, -480}}) {
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", {{t.left, t.bottom}, {t.right, t.top}});
            labels.EndSymbol();
        }
        const T_KV_LABEL_TEXT label = Text("SIGSBEE DW 001", "177094000100", c.layer, 940, -520, 100);
        labels.AddText(label);
        labels.AddArea(kPage);
        labels.SetGap(10);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_EQ(layout.places.size(), 1u);
        EXPECT_EQ(layout.places[0].drawn, c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(layout.leftOut, std::vector<std::string>{"SIGSBEE DW 001"});
            continue;
        }
        const Box b = Drawn(label, layout.places[0]);
        EXPECT_TRUE(layout.places[0].knockOut) << "over the line between the blocks";
        EXPECT_GT(b.left, 920) << "clear of the symbols";
        EXPECT_LE(b.right, 2000) << "inside the area's blocks";
        EXPECT_NEAR(layout.places[0].y, -520, 150) << "near its place";
    }
}

// A label of the map's own whose only room holds a block's number moves
// that number to another free place in its block; with none, the number
// stays and the label is left out.
TEST(LabelLayout, ABlocksNumberMakesRoomForALabelOfTheMapsOwn)
{
    const double gap = 10;
    // the block taken by symbols but for a room at its top, where its number
    // stands, and (or not) a corner further down
    const Box room{4100, -4330, 4950, -4060}, corner{5600, -5900, 5900, -5650};
    for (const bool cornerFree : {true, false}) {
        SCOPED_TRACE(cornerFree ? "a free corner" : "no other room");
        CKvLabelLayout labels;
        labels.SetAskedBlocks({{"17709", "ALL"}});
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#24# ", Square(4000, -6000, 2000), 6);
        std::vector<Box> taken = {{4000, -5650, 6000, room.bottom}, {4000, -6000, corner.left, -5650},
                                  {corner.right, -6000, 6000, -5650}, {corner.left, -6000, corner.right, corner.bottom},
                                  {room.right, room.bottom, 6000, -4000}, {4000, room.bottom, room.left, -4000},
                                  {room.left, room.top, room.right, -4000}};
        if (!cornerFree)
            taken.push_back(corner);
        for (const Box& t : taken) {
            labels.BeginSymbol();
            labels.AddLine(L_WELLS, 0, "", {{t.left, t.bottom}, {t.right, t.top}});
            labels.EndSymbol();
        }
        const T_KV_LABEL_TEXT number = Text("24", "17709#24# ", L_LEASE_BLOCKS, 4750, -4200, 100);
        const T_KV_LABEL_TEXT lease[] = {Text("G05781", "G05781", L_LEASES, 4150, -4160, 100),
                                         Text("GARDEN SHOAL", "G05781", L_LEASES, 4150, -4280, 100)};
        labels.AddText(number);
        for (const T_KV_LABEL_TEXT& t : lease)
            labels.AddText(t);
        labels.AddArea(kPage);
        labels.SetGap(gap);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(100);
        ASSERT_EQ(layout.places.size(), 3u);
        ASSERT_TRUE(layout.places[0].drawn) << "the block's number";
        const Box n = Drawn(number, layout.places[0]);
        if (!cornerFree) {
            EXPECT_EQ(layout.leftOut, std::vector<std::string>{"G05781 / GARDEN SHOAL"});
            EXPECT_DOUBLE_EQ(layout.places[0].x, 4750) << "the number where it stood";
            continue;
        }
        EXPECT_TRUE(layout.leftOut.empty());
        EXPECT_TRUE(n.left >= corner.left && n.right <= corner.right && n.bottom >= corner.bottom && n.top <= corner.top)
            << "the number moved to the free corner: [" << n.left << ", " << n.bottom << ", " << n.right << ", " << n.top
            << "]";
        for (size_t k = 1; k < 3; ++k) {
            ASSERT_TRUE(layout.places[k].drawn);
            const Box b = Drawn(lease[k - 1], layout.places[k]);
            EXPECT_TRUE(b.left >= room.left && b.right <= room.right && b.bottom >= room.bottom && b.top <= room.top)
                << lease[k - 1].label << " in the room it had";
            EXPECT_FALSE(layout.places[k].knockOut) << "no line under it";
        }
        EXPECT_EQ(Overlaps({number, lease[0], lease[1]}, layout, gap), 0);
    }
}

namespace {

// The box of a text as drawn at its place, turned about its point.
Box TurnedBox(const T_KV_LABEL_TEXT& t, const T_KV_LABEL_PLACE& p)
{
    const double a = t.degree * 3.14159265358979323846 / 180.0;
    Box b{1e18, 1e18, -1e18, -1e18};
    for (double u : {t.left, t.right})
        for (double v : {t.bottom, t.top}) {
            const double x = p.x + p.em * (u * std::cos(a) - v * std::sin(a));
            const double y = p.y + p.em * (u * std::sin(a) + v * std::cos(a));
            b = {std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x), std::max(b.top, y)};
        }
    return b;
}

// The distance from a box to the segment from (x0, y0) to (x1, y1),
// sampled along it.
double Away(const Box& b, double x0, double y0, double x1, double y1)
{
    double d = 1e18;
    for (int i = 0; i <= 1000; ++i) {
        const double x = x0 + (x1 - x0) * i / 1000.0, y = y0 + (y1 - y0) * i / 1000.0;
        d = std::min(d, std::hypot(std::max({0.0, b.left - x, x - b.right}), std::max({0.0, b.bottom - y, y - b.top})));
    }
    return d;
}

// A map of an area of blocks as the print draws it, at a scale: the
// area's blocks (cols x rows, `block` map units a side) inside the neat
// line, a ring of another area's blocks cut by it, each block's number at
// its upper right; the concession's name across the area's middle, wider
// than a block; lease labels of four lines and well labels of three, wider
// than a block at the Minimal Font Size, each in its block beside its
// well's symbol; pipelines across the area, labelled.
struct MapCase
{
    const char* what;
    int cols, rows;
    double page;  // the paper's width and height, page units
    double scale; // page units a map unit
    double em;    // the Minimal Font Size's em, page units
    bool named;   // the own name, leases and wells all on the page
    // the own area's last column drawn cut by the neat line (its right
    // sides on it, left out of the drawing, which leaves each block as
    // pieces), a lease in one of its blocks
    bool cut = false;
};

struct DrawnMap
{
    CKvLabelLayout labels;
    std::vector<T_KV_LABEL_TEXT> texts;
    std::vector<std::vector<Point>> lines;      // every line drawn, page units
    std::map<std::string, std::vector<Point>> blocks; // the own blocks by id
    std::vector<Point> area;                     // the own area's outline
};

DrawnMap DrawMap(const MapCase& c)
{
    DrawnMap m;
    const double side = 15840 * c.scale; // a block's side (three miles) on the page
    const double left = (c.page - c.cols * side) / 2, top = -(c.page - c.rows * side) / 2;
    auto corner = [&](int i, int j) { return Point{left + i * side, top - j * side}; };
    auto add = [&](int layer, const std::string& id, std::vector<Point> points, double width) {
        m.labels.AddLine(layer, 0, id, points, width);
        m.lines.push_back(std::move(points));
    };
    auto text = [&](const std::string& label, const std::string& id, int layer, double x, double y, double em) {
        T_KV_LABEL_TEXT t = Text(label, id, layer, x, y, em);
        m.texts.push_back(t);
        m.labels.AddText(t);
    };
    const double em = c.em / 3; // the map's own texts, smaller than the minimal size
    for (int j = -1; j <= c.rows; ++j)
        for (int i = -1; i <= c.cols; ++i) {
            const bool own = i >= 0 && j >= 0 && i < c.cols && j < c.rows;
            const int n = own ? j * c.cols + i + 1 : 100 + (j + 1) * (c.cols + 2) + i + 1;
            const std::string id = std::string(own ? "17709#" : "17710#") + std::to_string(n) + "# ";
            const Point a = corner(i, j), b = corner(i + 1, j + 1);
            std::vector<Point> outline = {a, {b.first, a.second}, b, {a.first, b.second}, a};
            if (own && c.cut && i + 1 == c.cols) {
                m.blocks[id] = outline;
                add(L_LEASE_BLOCKS, id, {a, {b.first, a.second}}, 5);
                add(L_LEASE_BLOCKS, id, {b, {a.first, b.second}, a}, 5);
            } else if (own) {
                m.blocks[id] = outline;
                add(L_LEASE_BLOCKS, id, outline, 5);
            } else {
                // the ring's blocks cut by the neat line: their inner sides
                const Point na = corner(std::clamp(i, 0, c.cols), std::clamp(j, 0, c.rows));
                const Point nb = corner(std::clamp(i + 1, 0, c.cols), std::clamp(j + 1, 0, c.rows));
                if (na != nb)
                    add(L_LEASE_BLOCKS, id, {na, nb}, 5);
            }
            text(std::to_string(n), id, L_LEASE_BLOCKS, b.first - 0.9 * em * 2, a.second - 1.0 * em, em);
        }
    m.area = {corner(0, 0), corner(c.cols, 0), corner(c.cols, c.rows), corner(0, c.rows)};
    // a lease in every third block of every third row, a well below it
    // with its symbol at the block's middle
    for (int j = 1; j + 1 < c.rows; j += 3)
        for (int i = 1; i + 1 < c.cols; i += 3) {
            Point a = corner(i, j), b = corner(i + 1, j + 1);
            double x = (a.first + b.first) / 2, y = (a.second + b.second) / 2;
            const std::string lease = "G0" + std::to_string(5000 + j * c.cols + i);
            const double lx = x - 0.3 * 13 * em, ly = y + 0.3 * side;
            int line = 0;
            for (const std::string& l : {lease, std::string("GALVESTON BAY"), std::string("5/2018"), std::string("RELQ")})
                text(l, lease, L_LEASES, lx, ly - 1.2 * em * line++, em);
            if (j + 1 >= c.rows)
                continue;
            a = corner(i, j + 1);
            b = corner(i + 1, j + 2);
            x = (a.first + b.first) / 2;
            y = (a.second + b.second) / 2;
            m.labels.BeginSymbol();
            m.labels.AddLine(L_WELLS, 0, "", {{x - em / 2, y - em / 2}, {x + em / 2, y + em / 2}});
            m.labels.EndSymbol();
            const std::string api = "17709400" + std::to_string(1000 + j * c.cols + i);
            text("SIGSBEE DW", api, L_WELLS, x + em, y - 0.3 * side, em);
            text("001", api, L_WELLS, x + em, y - 0.3 * side - 1.2 * em, em);
            // its depths, a label of its own left of the symbol
            text("11351 MD", api, L_WELLS, x - 2.0 * em - 0.6 * 9 * em, y + 0.2 * em, em);
            text("11351 TVD", api, L_WELLS, x - 2.0 * em - 0.6 * 9 * em, y - 1.0 * em, em);
        }
    // a lease in a block of the column the neat line cuts
    if (c.cut) {
        const Point a = corner(c.cols - 1, 1), b = corner(c.cols, 2);
        const double x = (a.first + b.first) / 2, y = (a.second + b.second) / 2;
        int line = 0;
        for (const std::string& l : {std::string("G05781"), std::string("GALVESTON BAY"), std::string("5/2018"),
                                     std::string("TERM")})
            text(l, "G05781", L_LEASES, x - 0.3 * 13 * em, y + 0.3 * side - 1.2 * em * line++, em);
    }
    // pipelines across the area, each labelled on its line
    for (int k = 1; k <= 2; ++k) {
        const Point a = corner(0, k * c.rows / 3), b = corner(c.cols, k * c.rows / 3 + 1);
        add(L_PIPELINES, "P" + std::to_string(k), {a, b}, 10);
        text(std::to_string(10 + k), "P" + std::to_string(k), L_PIPELINES, (a.first + b.first) / 2,
             (a.second + b.second) / 2, em);
    }
    // the concession's name across the area's middle
    const Point middle = {(corner(0, 0).first + corner(c.cols, 0).first) / 2,
                          (corner(0, 0).second + corner(0, c.rows).second) / 2};
    text("EUGENE ISLAND CONCESSION", "17709", L_CONCESSIONS, middle.first - 0.3 * 24 * em, middle.second, em);
    // a whole area's map built as a window about it records no picks
    if (!c.cut)
        m.labels.SetAskedBlocks({{"17709", "ALL"}});
    m.labels.AddArea(Rect(0, -c.page, c.page, 0));
    m.labels.SetNeatLine(m.area);
    m.labels.SetGap(20);
    m.labels.SetLineGap(5);
    return m;
}

bool InBlock(const std::vector<Point>& outline, double x, double y)
{
    const auto [lx, hx] = std::minmax({outline[0].first, outline[2].first});
    const auto [ly, hy] = std::minmax({outline[0].second, outline[2].second});
    return x >= lx - 1e-6 && x <= hx + 1e-6 && y >= ly - 1e-6 && y <= hy + 1e-6;
}

bool Crosses(const std::vector<Point>& line, const Box& b)
{
    for (size_t i = 1; i < line.size(); ++i) {
        const auto [x0, y0] = line[i - 1];
        const auto [x1, y1] = line[i];
        for (int s = 0; s <= 64; ++s) {
            const double x = x0 + (x1 - x0) * s / 64, y = y0 + (y1 - y0) * s / 64;
            if (x > b.left && x < b.right && y > b.bottom && y < b.top)
                return true;
        }
    }
    return false;
}

} // namespace

// Where the X/Y grid's and the latitude/longitude grid's annotation meet
// beyond a side of the neat line (Vermilion 18 on Letter: "270,000" and
// "29°25'N" end to end at the right edge, "91°55'W" less than an em from
// "1,820,000" at the foot), the latitude stands in a row of its own beyond
// the numbers', on each of the four sides, however the texts come, half an
// em apart where the page has the room and the gap where it has only that;
// one that meets none of the numbers stays beside the line.
TEST(LabelLayout, TheTwoGridsAnnotationStandsInRowsOfItsOwn)
{
    const std::vector<Point> neatLine = Rect(1000, -9000, 9000, -1000);
    enum { RIGHT, LEFT, TOP, BOTTOM };
    const char* names[] = {"right", "left", "top", "bottom"};
    constexpr double kGap = 10, kEm = 100;
    // a grid's text beyond the side, `along` the side, turned along the
    // left and right sides, centred on its anchor
    auto text = [](int side, const std::string& label, int culture, double along) {
        const double ax = side == RIGHT ? 9020 : side == LEFT ? 980 : along + 10000;
        const double ay = side == TOP ? -980 : side == BOTTOM ? -9020 : along;
        T_KV_LABEL_TEXT t = Text(label, label, L_TICK_MARKS, ax, ay, 30);
        t.culture = culture;
        t.left = -0.3 * static_cast<double>(label.size());
        t.right = -t.left;
        t.degree = side == RIGHT || side == LEFT ? 90.0 : 0.0;
        return t;
    };
    struct Case
    {
        int side;
        bool latitudeFirst;
        bool tight; // the page holds two rows only the gap apart
    };
    std::vector<Case> cases;
    for (int side : {RIGHT, LEFT, TOP, BOTTOM})
        for (const bool latitudeFirst : {false, true})
            cases.push_back({side, latitudeFirst, false});
    cases.push_back({RIGHT, false, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(names[c.side]) + (c.latitudeFirst ? ", the latitudes drawn first" : "") +
                     (c.tight ? ", a tight page" : ""));
        const bool across = c.side == TOP || c.side == BOTTOM;
        const int xy = across ? C_CULT_TICK_XY_X_ANNO : C_CULT_TICK_XY_Y_ANNO;
        const int ll = across ? C_CULT_TICK_LL_LON_ANNO : C_CULT_TICK_LL_LAT_ANNO;
        // the numbers 2,000 apart, 420 long; latitudes over one, 1.4 ems
        // from another, and one 5.8 ems from both
        std::vector<T_KV_LABEL_TEXT> numbers, degrees;
        for (double at : {-7000.0, -5000.0, -3000.0})
            numbers.push_back(text(c.side, "270,000", xy, at));
        for (double at : {-4700.0, -3560.0, -4000.0})
            degrees.push_back(text(c.side, "29\t25'N", ll, at));
        std::vector<T_KV_LABEL_TEXT> texts = c.latitudeFirst ? degrees : numbers;
        for (const T_KV_LABEL_TEXT& t : c.latitudeFirst ? numbers : degrees)
            texts.push_back(t);
        const T_KV_LABEL_LAYOUT alone = LayOut(numbers, kEm, kPage, neatLine, kGap);
        auto boxOf = [](const T_KV_LABEL_TEXT& t, const T_KV_LABEL_PLACE& p) { return TurnedBox(t, p); };
        auto inner = [&](const Box& b) {
            return c.side == RIGHT ? b.left - 9000 : c.side == LEFT ? 1000 - b.right : c.side == TOP ? b.bottom + 1000
                                                                                                   : -9000 - b.top;
        };
        auto outer = [&](const Box& b) {
            return c.side == RIGHT ? b.right - 9000 : c.side == LEFT ? 1000 - b.left : c.side == TOP ? b.top + 1000
                                                                                                   : -9000 - b.bottom;
        };
        double numbersOut = 0;
        for (size_t i = 0; i < numbers.size(); ++i)
            numbersOut = std::max(numbersOut, outer(boxOf(numbers[i], alone.places[i])));
        // a tight page: beyond the numbers' row the gap and a latitude's
        // thickness (1.1 em), and a little
        const std::vector<Point> page = c.tight ? Rect(0, -10000, 9000 + numbersOut + kGap + 1.1 * kEm + 5, 0) : kPage;
        const T_KV_LABEL_LAYOUT layout = LayOut(texts, kEm, page, neatLine, kGap);
        ASSERT_TRUE(layout.leftOut.empty());
        EXPECT_EQ(layout.gridCrowded, 0u);
        std::vector<Box> placedNumbers, placedDegrees;
        for (size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(layout.places[i].drawn) << texts[i].label;
            const Box b = boxOf(texts[i], layout.places[i]);
            EXPECT_GE(inner(b), kGap - 1e-9) << texts[i].label << ": beyond the line, clear of it";
            (texts[i].culture == ll ? placedDegrees : placedNumbers).push_back(b);
            // each stands level with its tick along the side
            const double middle = across ? (b.left + b.right) / 2 : (b.bottom + b.top) / 2;
            EXPECT_NEAR(middle, across ? texts[i].ax : texts[i].ay, 1e-6) << texts[i].label;
        }
        // the numbers' row where they stand alone
        const size_t first = c.latitudeFirst ? degrees.size() : 0;
        for (size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_DOUBLE_EQ(layout.places[first + i].x, alone.places[i].x) << i;
            EXPECT_DOUBLE_EQ(layout.places[first + i].y, alone.places[i].y) << i;
        }
        // a latitude that meets a number (within 2 ems along the side)
        // stands beyond its row, apart: half an em, or the gap on the tight
        // page; the one that meets none in the numbers' row
        const double apart = c.tight ? kGap : 0.5 * kEm;
        for (size_t d = 0; d < placedDegrees.size(); ++d) {
            const Box& b = placedDegrees[d];
            bool met = false;
            for (const Box& n : placedNumbers) {
                const double along = across ? std::max(b.left - n.right, n.left - b.right)
                                            : std::max(b.bottom - n.top, n.bottom - b.top);
                if (along < 2 * kEm) {
                    met = true;
                    EXPECT_GE(inner(b), outer(n) + apart - 1e-6) << "latitude " << d << " in the numbers' row";
                }
            }
            EXPECT_EQ(met, d != 2) << "latitude " << d;
            if (d == 2) {
                EXPECT_LT(inner(b), numbersOut) << "the latitude that meets none beside the line";
            }
        }
    }
}

// A pipeline's number stands beside its line and never where it reads as
// another's: not an em from a block's number (Eugene Island's pipeline 14,
// whose number fell under block 21's "21" inside the block), and nearer
// its own line than any other pipeline's (the pipelines that meet at the
// foot of Eugene Island's map).
TEST(LabelLayout, APipelinesNumberReadsAsItsLines)
{
    struct Line
    {
        std::string id;
        Point from, to;
    };
    struct Case
    {
        const char* what;
        const char* label;
        std::vector<Line> lines;
        std::vector<Box> symbols; // platforms that take room beside the line
        Point at;                 // where the number is drawn
    };
    const Case cases[] = {
        // its place beside its line, just under the block's number
        {"under a block's number", "14", {{"P14", {5700, -6000}, {5700, -4000}}}, {}, {5710, -4350}},
        // its place and the room beside its line taken about it, free
        // beside the other pipeline
        {"by another pipeline",
         "4900",
         {{"P49", {5000, -9000}, {5000, -1000}}, {"P8", {5150, -9000}, {5150, -1000}}},
         {{4600, -5400, 4995, -4600}, {5005, -5400, 5145, -4600}},
         {4990, -5050}},
    };
    constexpr double kGap = 10, kLineGap = 4, kEm = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKvLabelLayout labels;
        // block 21 with its number at its top right
        labels.AddLine(L_LEASE_BLOCKS, C_CULT_LB_BOUND, "17709#21# ", Rect(4000, -6000, 6000, -4000), 2);
        T_KV_LABEL_TEXT block = Text("21", "17709#21# ", L_LEASE_BLOCKS, 5800, -4200, 30);
        block.right = 1.2;
        labels.AddText(block);
        for (const Line& l : c.lines)
            labels.AddLine(L_PIPELINES, C_CULT_PIPE_LINE, l.id, {l.from, l.to}, 4);
        for (const Box& s : c.symbols) {
            labels.BeginSymbol();
            labels.AddLine(L_PLATFORMS, 0, "", Rect(s.left, s.bottom, s.right, s.top));
            labels.EndSymbol();
        }
        const Line& own = c.lines.front();
        const T_KV_LABEL_TEXT number = Text(c.label, own.id, L_PIPELINES, c.at.first, c.at.second, 30);
        labels.AddText(number);
        labels.AddArea(kPage);
        labels.SetGap(kGap);
        labels.SetLineGap(kLineGap);
        const T_KV_LABEL_LAYOUT layout = labels.LayOut(kEm);
        ASSERT_TRUE(layout.places[0].drawn) << "the block's number";
        ASSERT_TRUE(layout.places[1].drawn) << "the pipeline's number";
        const Box b = Drawn(number, layout.places[1]), n = Drawn(block, layout.places[0]);
        // beside its line, off it
        const double away = Away(b, own.from.first, own.from.second, own.to.first, own.to.second);
        EXPECT_GE(away, kLineGap + 2 - 1e-6) << "off its line";
        EXPECT_LE(away, kLineGap + 2 + 0.75 * kEm + 1e-6) << "beside its line";
        for (const Line& other : c.lines) {
            if (&other != &own) {
                EXPECT_GT(Away(b, other.from.first, other.from.second, other.to.first, other.to.second), away)
                    << "nearer " << other.id;
            }
        }
        // an em from the block's number all round
        const bool near = b.left < n.right + kEm && n.left < b.right + kEm && b.bottom < n.top + kEm &&
                          n.bottom < b.top + kEm;
        EXPECT_FALSE(near) << "[" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top << "] by the number";
        for (const Box& s : c.symbols)
            EXPECT_TRUE(b.right < s.left || b.left > s.right || b.top < s.bottom || b.bottom > s.top) << "off the platform";
    }
}

// The page as a user reads it, over maps, papers and scales (the defaults
// among them: A4, 1 in = 20,000 ft, Minimal Font Size 10, a block 15,840 ft
// a side): the map's own concession's name, its leases and its wells are
// on the page; every label lies inside what it names (a block's number in
// its block, a lease's and a well's middle in their block and the rest in
// the area's blocks, the name in the area's blocks); none lies over
// another; every label a line crosses is knocked out, and none is left out
// that is the map's own and has a free place but on the lines.
TEST(LabelLayout, TheMapsOwnNamesLeasesAndWellsAreOnThePageKnockedOutOverTheLines)
{
    // A4 8,270 page units wide (1,000 an inch); 10 points 139 page units
    const MapCase cases[] = {
        {"the defaults: A4, 1 in = 20000 ft, 10 points", 8, 8, 8270, 1000.0 / 20000, 139, true},
        {"the defaults, the last column cut by the neat line", 8, 8, 8270, 1000.0 / 20000, 139, false, true},
        {"Letter, 1 in = 20000 ft, 10 points", 8, 8, 8500, 1000.0 / 20000, 139, true},
        {"A3, 1 in = 16000 ft, 10 points", 9, 9, 11690, 1000.0 / 16000, 139, true},
        {"A4, 1 in = 32000 ft, 8 points", 6, 6, 8270, 1000.0 / 32000, 111, false},
        {"a small area on A4, 1 in = 20000 ft, 12 points", 3, 2, 8270, 1000.0 / 20000, 167, false},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrawnMap m = DrawMap(c);
        const T_KV_LABEL_LAYOUT layout = m.labels.LayOut(c.em);
        ASSERT_EQ(layout.places.size(), m.texts.size());
        std::vector<Box> drawn(m.texts.size());
        for (size_t i = 0; i < m.texts.size(); ++i)
            drawn[i] = Drawn(m.texts[i], layout.places[i]);
        auto on = [&](const std::string& label) {
            for (size_t i = 0; i < m.texts.size(); ++i)
                if (m.texts[i].label == label && layout.places[i].drawn)
                    return true;
            return false;
        };
        // a name wider than its whole area would leave it: left out
        const double areaWidth = c.cols * 15840 * c.scale, nameWidth = 0.6 * 24 * c.em;
        EXPECT_EQ(on("EUGENE ISLAND CONCESSION"), nameWidth < areaWidth);
        // the lease in a block of the own area the neat line cuts is the
        // map's own: drawn about its block (below), or left out as its own
        if (c.cut) {
            const auto left = std::find(layout.leftOut.begin(), layout.leftOut.end(), "G05781 / GALVESTON BAY / 5/2018 / TERM");
            EXPECT_TRUE(on("G05781") || (left != layout.leftOut.end() &&
                                         layout.leftOutOwn[static_cast<size_t>(left - layout.leftOut.begin())]))
                << "the lease in the block the neat line cuts is the ring's";
        }
        EXPECT_EQ(std::count(layout.leftOut.begin(), layout.leftOut.end(), "EUGENE ISLAND CONCESSION"),
                  nameWidth < areaWidth ? 0 : 1);
        for (const std::string& left : c.named ? layout.leftOut : std::vector<std::string>{})
            EXPECT_TRUE(left.find("GALVESTON BAY") == std::string::npos && left.find("SIGSBEE") == std::string::npos &&
                        left.find("11351") == std::string::npos)
                << "a lease or a well of the map's own left out: " << left;
        int knocked = 0;
        for (size_t i = 0; i < m.texts.size(); ++i) {
            const T_KV_LABEL_TEXT& t = m.texts[i];
            const T_KV_LABEL_PLACE& p = layout.places[i];
            if (!p.drawn)
                continue;
            const Box& b = drawn[i];
            EXPECT_NEAR(p.left, b.left, 1e-6) << t.label << ": the box the layout gives";
            EXPECT_NEAR(p.top, b.top, 1e-6) << t.label;
            // inside what it names
            if (t.layer == L_LEASE_BLOCKS && m.blocks.count(t.id)) {
                const auto& o = m.blocks[t.id];
                EXPECT_TRUE(InBlock(o, b.left, b.bottom) && InBlock(o, b.right, b.top)) << t.label << " in its block";
            }
            if (t.layer == L_LEASES || t.layer == L_WELLS || t.layer == L_CONCESSIONS) {
                EXPECT_TRUE(InBlock(m.area, b.left, b.bottom) && InBlock(m.area, b.right, b.top))
                    << t.label << " in the area's blocks";
            }
            if (t.layer == L_LEASES || t.layer == L_WELLS) {
                // the label's middle (its lines') in the block of its place;
                // a well's, where that has no room, near its own place (a
                // well's name and its depths are labels of their own)
                auto depths = [](const T_KV_LABEL_TEXT& u) { return u.label.rfind("11351", 0) == 0; };
                constexpr double inf = std::numeric_limits<double>::infinity();
                Box whole = b, native = {inf, inf, -inf, -inf};
                for (size_t k = 0; k < m.texts.size(); ++k) {
                    const T_KV_LABEL_TEXT& u = m.texts[k];
                    if (u.id != t.id || u.layer != t.layer || depths(u) != depths(t))
                        continue;
                    native = {std::min(native.left, u.x), std::min(native.bottom, u.y + u.bottom * u.em),
                              std::max(native.right, u.x + u.right * u.em), std::max(native.top, u.y + u.top * u.em)};
                    if (layout.places[k].drawn)
                        whole = {std::min(whole.left, drawn[k].left), std::min(whole.bottom, drawn[k].bottom),
                                 std::max(whole.right, drawn[k].right), std::max(whole.top, drawn[k].top)};
                }
                const double wx = (whole.left + whole.right) / 2, wy = (whole.bottom + whole.top) / 2;
                const bool home = std::any_of(m.texts.begin(), m.texts.end(), [&](const T_KV_LABEL_TEXT& u) {
                    return u.id == t.id && std::any_of(m.blocks.begin(), m.blocks.end(), [&](const auto& o) {
                               return InBlock(o.second, u.ax, u.ay) && InBlock(o.second, wx, wy);
                           });
                });
                const bool near = t.layer == L_WELLS && std::abs(wx - (native.left + native.right) / 2) <= 6.0 * c.em &&
                                  std::abs(wy - (native.bottom + native.top) / 2) <= 1.5 * c.em + 1e-6;
                EXPECT_TRUE(home || near) << t.label << " about its block";
            }
            // a line under it: knocked out
            const bool crossed =
                std::any_of(m.lines.begin(), m.lines.end(), [&](const auto& line) { return Crosses(line, b); });
            EXPECT_TRUE(!crossed || p.knockOut) << t.label << " crossed by a line without a knock-out";
            knocked += p.knockOut;
        }
        if (nameWidth < areaWidth) {
            EXPECT_GT(knocked, 0) << "the name wider than a block goes over the lines";
        }
        EXPECT_EQ(Overlaps(m.texts, layout, 0.0), 0) << "labels over one another";
    }
}
