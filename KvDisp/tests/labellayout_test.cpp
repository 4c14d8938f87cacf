// The labels of a page laid out at a smallest size: the lines of a label
// grow together, labels keep apart, inside the page and the neat line, by
// rank, and a label with no room near its place is left out and named.
#include "KvLabelLayout.h"
#include "KvLayerInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Point = CKvLabelLayout::Point;

// A level text whose box is 0.6 em a character wide from its point, from
// 0.2 em below the point to 0.9 em above it.
T_KV_LABEL_TEXT Text(const std::string& label, const std::string& id, int layer, double x, double y, double em)
{
    T_KV_LABEL_TEXT t;
    t.label = label;
    t.id = id;
    t.layer = layer;
    t.x = x;
    t.y = y;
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

} // namespace

TEST(LabelLayout, TheLinesOfALabelGrowTogetherAboutItsMiddle)
{
    const std::vector<T_KV_LABEL_TEXT> texts = {Text("G01410", "LE1", L_LEASES, 5000, -5000, 20),
                                                Text("SIGSBEE", "LE1", L_LEASES, 5000, -5030, 20),
                                                Text("TERM", "LE1", L_LEASES, 5000, -5060, 20)};
    const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(texts, 100, kPage, {}, 20);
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
        const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(c.texts, 100, kPage, {}, 20);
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
    const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(texts, 100, kPage, {}, 20);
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
    const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(texts, 100, kPage, {}, 20);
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
    const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(texts, 100, kPage, neatLine, 20);
    EXPECT_EQ(layout.labels.size(), 2u) << "the text off the page is none of the page's labels";
    EXPECT_TRUE(layout.leftOut.empty());
    EXPECT_FALSE(layout.places[2].drawn);
    const Box lease = Drawn(texts[0], layout.places[0]);
    EXPECT_GE(lease.bottom, -9000) << "the lease's label comes inside the neat line";
    EXPECT_DOUBLE_EQ(layout.places[1].y, -9300) << "the annotation stays below it";
    EXPECT_EQ(Overlaps(texts, layout, 20), 0);
}

TEST(LabelLayout, TextsAsLargeAsTheSmallestSizeStayAsTheyAre)
{
    const std::vector<T_KV_LABEL_TEXT> texts = {Text("EUGENE", "C", L_CONCESSIONS, 2000, -2000, 150),
                                                Text("ISLAND", "C", L_CONCESSIONS, 2000, -2200, 150)};
    const T_KV_LABEL_LAYOUT layout = CKvLabelLayout::S_LayOut(texts, 100, kPage, {}, 20);
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_DOUBLE_EQ(layout.places[i].x, texts[i].x);
        EXPECT_DOUBLE_EQ(layout.places[i].y, texts[i].y);
        EXPECT_DOUBLE_EQ(layout.places[i].em, 150);
    }
}
