// The trimming pieces without a window: the point-list and ranges texts,
// the joining of runs in both numberings, and the walk of a line through a
// box, its entry and exit points checked against GEOS where installed.
#include "KvTrimGeom.h"

#include <gtest/gtest.h>

#ifdef KV_HAVE_GEOS
#include <geos_c.h>
#endif

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

using kvtrim::Pt;

TEST(TrimPointList, Table)
{
    struct Case
    {
        const char* text;
        std::vector<int> list, reads;
    } cases[] = {
        {"3 7 12 99 5", {3, 7, 12}, {3, 7, 12, 99}},
        {"1 2 3", {1, 2, 3}, {1, 2, 3}},
        {"4 0 5", {4}, {4, 0}},
        {"4 -2 5", {4}, {4, -2}},
        {"98 1", {98, 1}, {98, 1}},
        {"5 x 6", {5}, {5}},
        {"", {}, {}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const kvtrim::PointListRead r = kvtrim::ReadPointList(c.text);
        EXPECT_EQ(r.list, c.list);
        EXPECT_EQ(r.reads, c.reads);
    }
    EXPECT_EQ(kvtrim::CloseList({1, 2, 3}), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(kvtrim::CloseList({4, 4}), (std::vector<int>{4, 4}));
    EXPECT_EQ(kvtrim::CloseList({4, 7}), (std::vector<int>{4, 7, 4}));
    EXPECT_EQ(kvtrim::FirstStrayNumber({1, 5, 9, 2}, 8), 9);
    EXPECT_EQ(kvtrim::FirstStrayNumber({1, 8}, 8), 0);
}

TEST(TrimRanges, ReadAndJoin)
{
    kvtrim::Ranges r = kvtrim::ReadRanges("1 4 1 105 120 1 5 5 1");
    EXPECT_EQ(kvtrim::FormatRanges(r), "1 4 1 105 120 1 5 5 1 0 0 1 0 0 1");
    EXPECT_EQ(kvtrim::FormatRanges(kvtrim::ReadRanges("7 x 3")), "7 0 1 0 0 1 0 0 1 0 0 1 0 0 1");

    std::vector<Pt> block, line;
    for (int i = 0; i < 6; ++i)
        block.push_back({float(i), 0});
    for (int i = 0; i < 30; ++i)
        line.push_back({float(i), 100});
    kvtrim::MergeResult m = kvtrim::MergeRuns(r, block, line, kvtrim::Numbering::FromHundred);
    ASSERT_EQ(m.strayNumber, 0);
    ASSERT_EQ(m.polygon.size(), 4u + 16u + 1u);
    EXPECT_EQ(m.polygon[3].x, 3.0f);
    EXPECT_EQ(m.polygon[4].y, 100.0f); // line point 105 is index 4
    EXPECT_EQ(m.polygon[4].x, 4.0f);
    EXPECT_EQ(m.polygon[19].x, 19.0f);
    EXPECT_EQ(m.polygon[20].x, 4.0f); // block vertex 5

    // A descending run walks down and shows -1.
    kvtrim::Ranges down = kvtrim::ReadRanges("3 1 1 0 5 1");
    m = kvtrim::MergeRuns(down, block, line, kvtrim::Numbering::FromHundred);
    ASSERT_EQ(m.polygon.size(), 3u);
    EXPECT_EQ(m.polygon[0].x, 2.0f);
    EXPECT_EQ(m.polygon[2].x, 0.0f);
    EXPECT_EQ(down[0].interval, -1);
    EXPECT_EQ(down[1].interval, 1);

    // Numbers that name no loaded point stop the join.
    struct Stray
    {
        const char* ranges;
        kvtrim::Numbering numbering;
        int number;
    } strays[] = {
        {"1 7 1", kvtrim::Numbering::FromHundred, 7},
        {"100 101 1", kvtrim::Numbering::FromHundred, 100},
        {"125 131 1", kvtrim::Numbering::FromHundred, 131},
        {"7 7 1", kvtrim::Numbering::AfterBlock, 7},
        {"8 31 1", kvtrim::Numbering::AfterBlock, 31},
    };
    for (const Stray& s : strays) {
        SCOPED_TRACE(s.ranges);
        kvtrim::Ranges sr = kvtrim::ReadRanges(s.ranges);
        m = kvtrim::MergeRuns(sr, block, line, s.numbering);
        EXPECT_EQ(m.strayNumber, s.number);
        EXPECT_TRUE(m.polygon.empty());
    }
    // No table limit: a block of 150 vertices and a line of 3,200 points.
    std::vector<Pt> bigBlock(150, Pt{1, 1}), bigLine(3200, Pt{2, 2});
    kvtrim::Ranges big = kvtrim::ReadRanges("1 150 1 101 3300 1");
    m = kvtrim::MergeRuns(big, bigBlock, bigLine, kvtrim::Numbering::FromHundred);
    EXPECT_EQ(m.strayNumber, 0);
    EXPECT_EQ(m.polygon.size(), 150u + 3200u);

    // After the block, line point k is number k: 8 is line index 7.
    kvtrim::Ranges after = kvtrim::ReadRanges("8 8 1 2 2 1");
    m = kvtrim::MergeRuns(after, block, line, kvtrim::Numbering::AfterBlock);
    ASSERT_EQ(m.polygon.size(), 2u);
    EXPECT_EQ(m.polygon[0].x, 7.0f);
    EXPECT_EQ(m.polygon[0].y, 100.0f);
    EXPECT_EQ(m.polygon[1].x, 1.0f);
}

#ifdef KV_HAVE_GEOS
void TrimGeosNotice(const char*, ...)
{
}

// GEOS's crossing of segment a-b with the box outline.
bool TrimGeosCrossing(GEOSContextHandle_t h, const kvtrim::Box& box, Pt a, Pt b, double& x, double& y)
{
    char wkt[512];
    std::snprintf(wkt, sizeof wkt, "LINESTRING(%.3f %.3f, %.3f %.3f, %.3f %.3f, %.3f %.3f, %.3f %.3f)", box.minX,
                  box.minY, box.maxX, box.minY, box.maxX, box.maxY, box.minX, box.maxY, box.minX, box.minY);
    GEOSWKTReader* reader = GEOSWKTReader_create_r(h);
    GEOSGeometry* ring = GEOSWKTReader_read_r(h, reader, wkt);
    std::snprintf(wkt, sizeof wkt, "LINESTRING(%.3f %.3f, %.3f %.3f)", a.x, a.y, b.x, b.y);
    GEOSGeometry* seg = GEOSWKTReader_read_r(h, reader, wkt);
    GEOSGeometry* cross = GEOSIntersection_r(h, ring, seg);
    bool found = false;
    if (cross && !GEOSisEmpty_r(h, cross)) {
        GEOSGeometry* c = GEOSGetCentroid_r(h, cross);
        found = GEOSGeomGetX_r(h, c, &x) && GEOSGeomGetY_r(h, c, &y);
        GEOSGeom_destroy_r(h, c);
    }
    GEOSGeom_destroy_r(h, cross);
    GEOSGeom_destroy_r(h, seg);
    GEOSGeom_destroy_r(h, ring);
    GEOSWKTReader_destroy_r(h, reader);
    return found;
}
#endif

TEST(TrimWalk, EntryAndExitOnTheSideCrossed)
{
    const kvtrim::Box box{1000, 6280, 2000, 7280};
    struct Case
    {
        const char* name;
        std::vector<Pt> line;
        std::vector<std::size_t> inside;
        int entry, exit;
    } cases[] = {
        {"left to right", {{0, 3000}, {500, 3500}, {3000, 4000}, {5000, 4200}, {9000, 4500}}, {2, 3}, 1, 4},
        {"top to bottom", {{3000, 9000}, {3200, 5000}, {3400, 0}}, {1}, 0, 2},
        // Leaves past the lower right corner: x > maxX and y < minY.
        {"out past a corner", {{3000, 9000}, {4000, 3000}, {9000, 0}}, {1}, 0, 2},
        // Starts inside: no entry point.
        {"starts inside", {{2000, 3000}, {3000, 3000}, {8000, 3000}}, {0, 1}, -1, 2},
        {"never inside", {{0, 0}, {500, 9000}}, {}, -1, -1},
        // Enters again after leaving: the points join, no new entry.
        {"re-enters", {{0, 3000}, {2000, 3000}, {8000, 3000}, {3000, 4000}, {0, 9000}}, {1, 3}, 0, 2},
    };
#ifdef KV_HAVE_GEOS
    GEOSContextHandle_t h = initGEOS_r(TrimGeosNotice, TrimGeosNotice);
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Pt> line = c.line;
        const kvtrim::TrimResult r = kvtrim::TrimLine(line, box, 15.0f);
        EXPECT_EQ(r.inside, c.inside);
        EXPECT_EQ(r.entryIndex, c.entry);
        EXPECT_EQ(r.exitIndex, c.exit);
        for (int idx : {r.entryIndex, r.exitIndex}) {
            if (idx < 0)
                continue;
            const Pt p = line[static_cast<std::size_t>(idx)];
            const bool onSide = std::fabs(p.x - box.minX) < 0.01 || std::fabs(p.x - box.maxX) < 0.01 ||
                                std::fabs(p.y - box.minY) < 0.01 || std::fabs(p.y - box.maxY) < 0.01;
            EXPECT_TRUE(onSide) << p.x << " " << p.y;
#ifdef KV_HAVE_GEOS
            const bool entry = idx == r.entryIndex;
            const Pt a = entry ? c.line[static_cast<std::size_t>(idx)] : c.line[static_cast<std::size_t>(idx - 1)];
            const Pt b = entry ? c.line[static_cast<std::size_t>(idx + 1)] : c.line[static_cast<std::size_t>(idx)];
            double gx = 0, gy = 0;
            ASSERT_TRUE(TrimGeosCrossing(h, box, a, b, gx, gy));
            EXPECT_NEAR(p.x, gx, 0.5);
            EXPECT_NEAR(p.y, gy, 0.5);
#endif
        }
    }
#ifdef KV_HAVE_GEOS
    finishGEOS_r(h);
#endif
}

TEST(TrimWalk, WidenedBox)
{
    // A block 12000 wide and 4000 high: 10 % margins, a view as tall as wide.
    const kvtrim::Box v = kvtrim::WidenedBox({0, 12000, 0, 4000});
    EXPECT_DOUBLE_EQ(v.minX, -1200);
    EXPECT_DOUBLE_EQ(v.minY, -400);
    EXPECT_DOUBLE_EQ(v.maxX, 0 + 1200 + 12000);
    EXPECT_DOUBLE_EQ(v.maxY, 0 + 400 + 12000);
    const kvtrim::Box sq = kvtrim::WidenedBox({0, 5000, 0, 5000});
    EXPECT_DOUBLE_EQ(sq.maxX, 5500);
    EXPECT_DOUBLE_EQ(sq.maxY, 5500);
}

TEST(TrimStatements, NamesAndValues)
{
    EXPECT_EQ(kvtrim::OutlineSql("TAMBRIN", "GULF_MEXICO", "Y", 12, "17709", " ", 6),
              "select lon, lat from TAMBRIN.GULF_MEXICO_LEL where refnum = 12 order by ptnum");
    EXPECT_EQ(kvtrim::OutlineSql("TAMBRIN", "GULF_MEXICO", "O", 12, "", "", 0),
              "select lon, lat from TAMBRIN.GULF_MEXICO_LEL2 where refnum = 12 order by ptnum");
    EXPECT_NE(kvtrim::OutlineSql("TAMBRIN", "G", "N", 1, "17'09", " ", 6).find("'17''09'"), std::string::npos);
    for (const char* bad : {"GULF MEXICO", "A;B", "X--", "A.B"}) {
        EXPECT_EQ(kvtrim::OutlineSql("TAMBRIN", bad, "Y", 1, "", "", 0), "") << bad;
        EXPECT_EQ(kvtrim::LineSql("TAMBRIN", bad, "TML", 0, 1, 0, 1), "") << bad;
        EXPECT_EQ(kvtrim::ProspectBlocksSql("TAMBRIN", bad, 1), "") << bad;
        EXPECT_EQ(kvtrim::BoundaryPointsSql(bad, 1), "") << bad;
    }
    EXPECT_EQ(kvtrim::LineSql("TAMBRIN", "GULF_MEXICO", "XXX", 0, 1, 0, 1), "");
    const std::string line = kvtrim::LineSql("TAMBRIN", "GULF_MEXICO", "8GL", -91.5, -91.25, 28.75, 29.1);
    EXPECT_NE(line.find("TAMBRIN.GULF_MEXICO_8GV"), std::string::npos);
    EXPECT_NE(line.find("nvl(maxlon,0) >= -91.500000"), std::string::npos) << line;
    EXPECT_NE(line.find("nvl(minlat,0) <= 29.100000"), std::string::npos) << line;
    EXPECT_EQ(kvtrim::ExchangeRows(7, {{29.1234564, -91.5}}),
              (std::vector<std::vector<std::string>>{{"7", "1", "29.123456", "-91.500000"}}));
}

} // namespace
