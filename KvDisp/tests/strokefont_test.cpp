// The glyph table of the built-in stroke font: the rows the format fixes,
// and the shape rules every glyph keeps (cell advance, step limit, pen
// codes, strokes closed, glyphs inside their cell).
#include "KvDisplayContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using Step = std::tuple<int, int, int>;

std::vector<Step> Steps(int code)
{
    std::vector<Step> steps;
    const T_KV_STROKE_STEP* glyph = CKvDisplayContext::GetStrokeGlyph(code);
    for (int i = 0; i < CKvDisplayContext::MAX_GLYPH_STEPS && glyph[i].m_nPen != 0; ++i)
        steps.emplace_back(glyph[i].m_nPen, glyph[i].m_nDx, glyph[i].m_nDy);
    return steps;
}

// The pen positions at which the glyph's strokes put their points.
struct Walk
{
    int endX = 0, endY = 0;
    int minX = 0, maxX = 0, minY = 99, maxY = -99;
    bool openAtEnd = false;
    int points = 0;
};

Walk WalkGlyph(int code)
{
    Walk w;
    int x = 0, y = 0;
    bool open = false;
    w.minX = 99;
    w.maxX = -99;
    for (const auto& [pen, dx, dy] : Steps(code)) {
        if (pen == 2 || (pen == 3 && open)) {
            ++w.points;
            w.minX = std::min(w.minX, x), w.maxX = std::max(w.maxX, x);
            w.minY = std::min(w.minY, y), w.maxY = std::max(w.maxY, y);
        }
        open = pen == 2;
        x += dx;
        y += dy;
    }
    w.endX = x;
    w.endY = y;
    w.openAtEnd = open;
    return w;
}

} // namespace

TEST(StrokeFont, RowsOfTheFormatAreKeptExactly)
{
    EXPECT_EQ(Steps(' '), (std::vector<Step>{{3, 6, 0}}));
    EXPECT_EQ(Steps('.'), (std::vector<Step>{{3, 1, 2}, {2, 1, 0}, {3, 4, -2}}));
    EXPECT_EQ(Steps('-'), (std::vector<Step>{{3, 0, 5}, {2, 4, 0}, {3, 2, -5}}));
    EXPECT_EQ(Steps('A'), (std::vector<Step>{{3, 0, 2}, {2, 0, 5}, {2, 1, 1}, {2, 2, 0}, {2, 1, -1}, {2, 0, -5},
                                             {3, -4, 3}, {2, 4, 0}, {3, 2, -5}}));
    EXPECT_EQ(Steps('1'), (std::vector<Step>{{3, 1, 2}, {2, 2, 0}, {3, -1, 0}, {2, 0, 6}, {2, -1, -1}, {3, 5, -7}}));
    EXPECT_EQ(Steps(10), (std::vector<Step>{{3, 0, -9}}));
    // the row the printing library's font fixes
    EXPECT_EQ(Steps('g'), (std::vector<Step>{{3, 1, 0}, {2, 2, 0}, {2, 1, 1}, {2, 0, 4}, {2, -1, 1}, {2, -2, 0},
                                             {2, -1, -1}, {2, 0, -2}, {2, 1, -1}, {2, 3, 0}, {3, 2, -2}}));
}

TEST(StrokeFont, EmptyGlyphs)
{
    for (int code : {0, 13, 127, 128, 177, 255, -1, 1000})
        EXPECT_TRUE(CKvDisplayContext::IsStrokeGlyphEmpty(code)) << code;
    for (int code = 1; code < 127; ++code) {
        if (code != 13) {
            EXPECT_FALSE(CKvDisplayContext::IsStrokeGlyphEmpty(code)) << code;
        }
    }
}

TEST(StrokeFont, EveryGlyphKeepsTheCellRules)
{
    for (int code = 1; code < 127; ++code) {
        if (code == 10 || code == 13)
            continue;
        const std::vector<Step> steps = Steps(code);
        EXPECT_LE(steps.size(), 17u) << code;
        for (const auto& [pen, dx, dy] : steps)
            EXPECT_TRUE(pen == 2 || pen == 3) << code;
        const Walk w = WalkGlyph(code);
        EXPECT_EQ(w.endX, 6) << "glyph " << code << " does not end at the next cell";
        EXPECT_EQ(w.endY, 0) << code;
        EXPECT_FALSE(w.openAtEnd) << code;
        if (w.points == 0)
            continue; // blank cells
        EXPECT_GE(w.minX, 0) << code;
        EXPECT_LE(w.maxX, 4) << code;
        EXPECT_GE(w.minY, 0) << code;
        EXPECT_LE(w.maxY, 8) << code;
    }
}

TEST(StrokeFont, PrintableCharactersDrawAndSitOnTheBaseline)
{
    for (int code = '!'; code <= '~'; ++code)
        EXPECT_GE(WalkGlyph(code).points, 2) << char(code);
    for (int code : std::vector<int>{'A', 'H', 'Z', '0', '8', 'B', 'E', 'M', 'W'}) {
        const Walk w = WalkGlyph(code);
        EXPECT_EQ(w.minY, 2) << char(code);
        EXPECT_EQ(w.maxY, 8) << char(code);
    }
    for (int code : std::vector<int>{'a', 'c', 'e', 'm', 'o', 'x'}) {
        const Walk w = WalkGlyph(code);
        EXPECT_EQ(w.minY, 2) << char(code);
        EXPECT_EQ(w.maxY, 6) << char(code);
    }
    for (int code : std::vector<int>{'g', 'j', 'p', 'q', 'y'})
        EXPECT_EQ(WalkGlyph(code).minY, 0) << char(code) << " has a descender";
}
