// The block dialogs' window-free pieces: offset texts, offset validation,
// segment intersection (against GEOS where installed), framing, the
// caller's message and the boundary statements' name checks.
#include "KvBlockGeom.h"

#include <gtest/gtest.h>

#ifdef KV_HAVE_GEOS
#include <geos_c.h>
#endif

#include <cmath>
#include <random>
#include <string>

using kvblock::OffsetAxis;

namespace {

TEST(BlockPiecesOffsets, TextItemsInOrder)
{
    struct Case
    {
        const char* text;
        const char *direction, *line, *reference, *side;
        int point;
    } cases[] = {
        {"FNL FLN MAY FNO 3", "FNL", "FLN", "MAY", "FNO", 3},
        {"  FEL\tFLE\n PEW  FEO 12 extra", "FEL", "FLE", "PEW", "FEO", 12},
        {"FSL", "FSL", "", "", "", 0},
        {"", "", "", "", "", 0},
        {"FWL FLW LEW FWO x7", "FWL", "FLW", "LEW", "FWO", 0},
    };
    for (const Case& c : cases) {
        OffsetAxis a;
        a.distance = 500;
        a.direction = "old";
        a.point = 9;
        kvblock::ReadOffsetText(c.text, a);
        EXPECT_EQ(a.direction, c.direction) << c.text;
        EXPECT_EQ(a.line, c.line) << c.text;
        EXPECT_EQ(a.reference, c.reference) << c.text;
        EXPECT_EQ(a.side, c.side) << c.text;
        EXPECT_EQ(a.point, c.point) << c.text;
        EXPECT_EQ(a.distance, 500);
    }
}

TEST(BlockPiecesOffsets, ValidationOrder)
{
    OffsetAxis ns, ew;
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew).rfind("NS offset text is not correct", 0), 0u);
    ns.direction = " ";
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew).rfind("NS offset text is not correct", 0), 0u);
    ns.direction = "FNL";
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew).rfind("EW offset text is not correct", 0), 0u);
    ew.direction = "FWL";
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew), "NS offset is not valid \n Check offsets info then use VERIFY button.");
    ns.distance = 1000;
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew).rfind("EW offset is not valid", 0), 0u);
    ew.distance = -20;
    EXPECT_EQ(kvblock::ValidateOffsets(ns, ew), "");
}

TEST(BlockPiecesSegments, WorkedCases)
{
    float x = -1, y = -1;
    int flag = 9;
    kvblock::IntersectSegments(0, 0, 10, 0, 5, -5, 5, 5, x, y, flag, 0);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 0);
    kvblock::IntersectSegments(0, 0, 10, 0, 20, -5, 20, 5, x, y, flag, 0);
    EXPECT_EQ(flag, -1);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_FLOAT_EQ(y, 0);
    kvblock::IntersectSegments(0, 0, 10, 0, 20, -5, 20, 5, x, y, flag, 25);
    EXPECT_EQ(flag, 1);
    x = 7;
    y = 8;
    kvblock::IntersectSegments(0, 0, 10, 0, 0, 3, 10, 3, x, y, flag, 25);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

#ifdef KV_HAVE_GEOS
void GeosNotice(const char*, void*) {}

// Random segment pairs in feet-sized coordinates: where GEOS finds a
// single crossing point, ours is the same with flag 1 (tolerance 0); where
// GEOS finds none and the lines are not parallel, the flag is -1 unless the
// point lies within a hair of an end.
TEST(BlockPiecesSegments, AgreesWithGeos)
{
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSContext_setNoticeMessageHandler_r(h, GeosNotice, nullptr);
    std::mt19937 rng(43);
    std::uniform_real_distribution<float> d(-5000.0f, 5000.0f);
    int crossings = 0;
    for (int i = 0; i < 2000; ++i) {
        float p[8];
        for (float& v : p)
            v = std::round(d(rng));
        auto line = [h](float ax, float ay, float bx, float by) {
            GEOSCoordSequence* s = GEOSCoordSeq_create_r(h, 2, 2);
            GEOSCoordSeq_setXY_r(h, s, 0, ax, ay);
            GEOSCoordSeq_setXY_r(h, s, 1, bx, by);
            return GEOSGeom_createLineString_r(h, s);
        };
        GEOSGeometry* a = line(p[0], p[1], p[2], p[3]);
        GEOSGeometry* b = line(p[4], p[5], p[6], p[7]);
        GEOSGeometry* cut = GEOSIntersection_r(h, a, b);
        float x = 0, y = 0;
        int flag = 0;
        kvblock::IntersectSegments(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], x, y, flag, 0);
        if (GEOSGeomTypeId_r(h, cut) == GEOS_POINT && !GEOSisEmpty_r(h, cut)) {
            double gx = 0, gy = 0;
            GEOSGeomGetX_r(h, cut, &gx);
            GEOSGeomGetY_r(h, cut, &gy);
            ++crossings;
            EXPECT_EQ(flag, 1) << i;
            EXPECT_NEAR(x, gx, 0.01 + 1e-6 * std::fabs(gx)) << i;
            EXPECT_NEAR(y, gy, 0.01 + 1e-6 * std::fabs(gy)) << i;
        } else if (GEOSisEmpty_r(h, cut) && flag != 0) {
            const double dist = std::min({std::hypot(x - p[0], y - p[1]), std::hypot(x - p[2], y - p[3]),
                                          std::hypot(x - p[4], y - p[5]), std::hypot(x - p[6], y - p[7])});
            if (dist > 0.01) {
                EXPECT_EQ(flag, -1) << i;
            }
        }
        GEOSGeom_destroy_r(h, cut);
        GEOSGeom_destroy_r(h, a);
        GEOSGeom_destroy_r(h, b);
    }
    EXPECT_GT(crossings, 100);
    GEOS_finish_r(h);
}
#endif

TEST(BlockPiecesFrame, WideAndSquareBlocks)
{
    // 12000 wide, 4000 high: the window is made taller.
    kvblock::Frame f = kvblock::FrameBlock(1000, 13000, 500, 4500);
    EXPECT_DOUBLE_EQ(f.llx, 1000 - 1200);
    EXPECT_DOUBLE_EQ(f.lly, 500 - 400);
    EXPECT_DOUBLE_EQ(f.urx, 13000 + 1200 + 6000);
    EXPECT_DOUBLE_EQ(f.ury, 500 + 400 + 12000 + 6000);
    f = kvblock::FrameBlock(0, 5280, 0, 5280);
    EXPECT_DOUBLE_EQ(f.llx, -528);
    EXPECT_DOUBLE_EQ(f.lly, -528);
    EXPECT_DOUBLE_EQ(f.urx, 5808 + 6000);
    EXPECT_DOUBLE_EQ(f.ury, 5808 + 6000);
}

TEST(BlockPiecesMessage, CallerBuffer)
{
    EXPECT_EQ(kvblock::CallerMessage(false, "anything"), "0");
    EXPECT_EQ(kvblock::CallerMessage(true, std::string(199, 'a')), std::string(199, 'a'));
    EXPECT_EQ(kvblock::CallerMessage(true, std::string(200, 'a')), "message too long.");
}

TEST(BlockPiecesSql, NamesCheckedValuesQuoted)
{
    EXPECT_EQ(kvblock::ProjectionSql("TAMBRIN", "GULF_MEXICO", "17705"),
              "select bproj from TAMBRIN.GULF_MEXICO_lbd where areacode = '17705'");
    const std::string v = kvblock::VertexSql("TAMBRIN", "GULF_MEXICO", "O'B", " ", 12, true);
    EXPECT_NE(v.find("areacode = 'O''B'"), std::string::npos) << v;
    EXPECT_NE(v.find("nvl(i.lbext, ' ') = ' '"), std::string::npos) << v;
    EXPECT_NE(v.find("select lon, lat, ptype from"), std::string::npos) << v;
    EXPECT_EQ(kvblock::VertexSql("TAMBRIN", "GULF_MEXICO", "1", "", 1, false).find("ptype"), std::string::npos);
    for (const char* bad : {"GULF MEXICO", "X;DROP", "A$B", "", "G.H"}) {
        EXPECT_EQ(kvblock::ProjectionSql("TAMBRIN", bad, "1"), "") << bad;
        EXPECT_EQ(kvblock::VertexSql(bad, "GULF_MEXICO", "1", " ", 1, true), "") << bad;
    }
}

} // namespace
