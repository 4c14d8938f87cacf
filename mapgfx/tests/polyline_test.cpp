// Outline point lists (bounds, smoothing, label point) and the clipping of
// segments to the print window; results are also checked with GEOS.
#include "mapgfx_data.h"

#include "KvClipWindow.h"
#include "gdrv.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using PolyPoints = std::vector<std::pair<double, double>>;

void PolylineGeosMessage(const char*, void*) {}

// A GEOS context for one test.
class PolylineGeos
{
public:
    PolylineGeos()
        : m_ctx(GEOS_init_r())
    {
        GEOSContext_setNoticeMessageHandler_r(m_ctx, PolylineGeosMessage, nullptr);
        GEOSContext_setErrorMessageHandler_r(m_ctx, PolylineGeosMessage, nullptr);
        m_reader = GEOSWKTReader_create_r(m_ctx);
    }
    ~PolylineGeos()
    {
        GEOSWKTReader_destroy_r(m_ctx, m_reader);
        GEOS_finish_r(m_ctx);
    }
    PolylineGeos(const PolylineGeos&) = delete;
    PolylineGeos& operator=(const PolylineGeos&) = delete;

    GEOSGeometry* Read(const std::string& wkt) { return GEOSWKTReader_read_r(m_ctx, m_reader, wkt.c_str()); }
    void Free(GEOSGeometry* g) { GEOSGeom_destroy_r(m_ctx, g); }

    // The part of a segment inside the window by GEOS: its end points, or
    // none when nothing of it (or only a point) is inside.
    bool Clip(const ClipSegment& s, const ClipWindow& w, double out[4])
    {
        GEOSGeometry* line = Read("LINESTRING(" + std::to_string(s.x1) + " " + std::to_string(s.y1) + ", " +
                                  std::to_string(s.x2) + " " + std::to_string(s.y2) + ")");
        GEOSGeometry* box = GEOSGeom_createRectangle_r(m_ctx, w.left, w.bottom, w.right, w.top);
        GEOSGeometry* part = GEOSIntersection_r(m_ctx, line, box);
        bool found = false;
        if (part && GEOSGeomTypeId_r(m_ctx, part) == GEOS_LINESTRING && !GEOSisEmpty_r(m_ctx, part)) {
            const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(m_ctx, part);
            unsigned n = 0;
            GEOSCoordSeq_getSize_r(m_ctx, seq, &n);
            GEOSCoordSeq_getXY_r(m_ctx, seq, 0, &out[0], &out[1]);
            GEOSCoordSeq_getXY_r(m_ctx, seq, n - 1, &out[2], &out[3]);
            found = true;
        }
        Free(part);
        Free(box);
        Free(line);
        return found;
    }

    bool Contains(const PolyPoints& ring, double x, double y)
    {
        std::string wkt = "POLYGON((";
        for (std::size_t i = 0; i <= ring.size(); ++i) {
            const auto& p = ring[i % ring.size()];
            wkt += (i ? ", " : "") + std::to_string(p.first) + " " + std::to_string(p.second);
        }
        GEOSGeometry* polygon = Read(wkt + "))");
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_ctx, x, y);
        const bool inside = GEOSContains_r(m_ctx, polygon, point) == 1;
        Free(point);
        Free(polygon);
        return inside;
    }

private:
    GEOSContextHandle_t m_ctx;
    GEOSWKTReader* m_reader;
};

PolyLine_t* MakePolyLine(const PolyPoints& points, unsigned char closed = 0)
{
    PolyLine_t* line = PolyLineNew();
    for (const auto& [x, y] : points)
        PolyLineAddPoint(line, x, y, 0);
    line->closed = closed;
    return line;
}

PolyPoints PointsOf(const PolyLine_t* line)
{
    PolyPoints points;
    for (const PolyVertex_t* p = line->head; p; p = p->next)
        points.emplace_back(p->x, p->y);
    return points;
}

TEST(MapPolyLine, BoundsAndSmoothing)
{
    PolyLine_t* line = MakePolyLine({{0, 0}, {3, 3}, {6, 0}});
    PolyBounds b{};
    grpPolyLineBounds(&b, line);
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.xmax, 6);
    EXPECT_EQ(b.ymin, 0);
    EXPECT_EQ(b.ymax, 3);
    grpSmoothPolyLine(line, 1);
    EXPECT_EQ(PointsOf(line), (PolyPoints{{0, 0}, {3, 1}, {6, 0}}));
    grpFreePolyLine(line);

    // A ring: the second vertex takes the last as its previous; the last is
    // replaced from its previous, itself and the second, and copied first.
    PolyLine_t* ring = MakePolyLine({{0, 0}, {3, 0}, {3, 3}, {0, 0}}, 1);
    grpSmoothPolyLine(ring, 1);
    const PolyPoints got = PointsOf(ring);
    const double second[2] = {(0 + 3 + 3) / 3.0, (0 + 0 + 3) / 3.0};
    const double third[2] = {(second[0] + 3 + 0) / 3.0, (second[1] + 3 + 0) / 3.0};
    const double last[2] = {(third[0] + 0 + second[0]) / 3.0, (third[1] + 0 + second[1]) / 3.0};
    ASSERT_EQ(got.size(), 4u);
    EXPECT_DOUBLE_EQ(got[1].first, second[0]);
    EXPECT_DOUBLE_EQ(got[2].second, third[1]);
    EXPECT_DOUBLE_EQ(got[3].first, last[0]);
    EXPECT_DOUBLE_EQ(got[3].second, last[1]);
    EXPECT_EQ(got[0], got[3]);
    grpFreePolyLine(ring);
}

// Label points over the map bounds of a Gulf area in zone 115 (map feet).
class MapLabelPoint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grpSetMapBounds({28.0, 28.5, -91.0, -90.5});
        grpSetMapZone(115);
        lldrv(28.0, -91.0, &m_x0, &m_y0, 115);
        lldrv(28.5, -90.5, &m_x1, &m_y1, 115);
        ASSERT_GT(m_x1 - m_x0, 1000.0);
        ASSERT_GT(m_y1 - m_y0, 1000.0);
    }

    double X(double f) const { return m_x0 + f * (m_x1 - m_x0); }
    double Y(double f) const { return m_y0 + f * (m_y1 - m_y0); }

    double m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    PolylineGeos m_geos;
};

TEST_F(MapLabelPoint, InsideOutlinesOfEveryShape)
{
    const std::vector<PolyPoints> shapes = {
        // an axis-aligned block: its horizontal edges count
        {{X(0.2), Y(0.2)}, {X(0.6), Y(0.2)}, {X(0.6), Y(0.5)}, {X(0.2), Y(0.5)}},
        // a triangle, closed by its first vertex repeated
        {{X(0.1), Y(0.1)}, {X(0.9), Y(0.15)}, {X(0.4), Y(0.8)}, {X(0.1), Y(0.1)}},
        // an L shape whose mean point is still inside
        {{X(0.1), Y(0.1)}, {X(0.7), Y(0.1)}, {X(0.7), Y(0.4)}, {X(0.4), Y(0.4)}, {X(0.4), Y(0.7)}, {X(0.1), Y(0.7)}},
    };
    for (const PolyPoints& shape : shapes) {
        PolyLine_t* line = MakePolyLine(shape);
        float at[2] = {};
        ASSERT_EQ(grpPolygonLabelPoint(line, at), 1);
        EXPECT_TRUE(m_geos.Contains(shape, at[0], at[1])) << at[0] << " " << at[1];
        grpFreePolyLine(line);
    }
}

TEST_F(MapLabelPoint, NoPointOutsideOrBetweenTheSamples)
{
    struct Case
    {
        const char* what;
        PolyPoints shape;
    };
    const double dx = (m_x1 - m_x0) / 99, dy = (m_y1 - m_y0) / 74;
    for (const Case& c : std::vector<Case>{
             {"beyond the map bounds", {{X(1.2), Y(0.2)}, {X(1.5), Y(0.2)}, {X(1.5), Y(0.5)}, {X(1.2), Y(0.5)}}},
             {"between four samples",
              {{m_x0 + 10.2 * dx, m_y0 + 10.2 * dy},
               {m_x0 + 10.8 * dx, m_y0 + 10.2 * dy},
               {m_x0 + 10.8 * dx, m_y0 + 10.8 * dy},
               {m_x0 + 10.2 * dx, m_y0 + 10.8 * dy}}}}) {
        PolyLine_t* line = MakePolyLine(c.shape);
        float at[2] = {};
        EXPECT_EQ(grpPolygonLabelPoint(line, at), 0) << c.what;
        grpFreePolyLine(line);
    }
}

// ClipLineToWindow on a window of 0..1000 by 0..800: the cases as a table,
// each result also compared with the intersection GEOS computes (within the
// unit the integer truncation loses).
TEST(MapClipping, LinesAgainstTheWindowAndGeos)
{
    const ClipWindow w{0, 800, 1000, 0};
    struct Case
    {
        const char* what;
        ClipSegment in;
        int visible;
        ClipSegment out;
    };
    const std::vector<Case> cases = {
        {"inside", {10, 10, 900, 700}, 1, {10, 10, 900, 700}},
        {"inside to far right", {500, 400, 3000, 900}, 1, {500, 400, 1000, 500}},
        {"both ends left of the window", {-500, 100, -10, 700}, 0, {}},
        {"vertical, through", {300, -100, 300, 900}, 1, {300, 0, 300, 800}},
        {"vertical, beside", {1200, 100, 1200, 700}, 0, {}},
        {"horizontal, through", {-100, 400, 1100, 400}, 1, {0, 400, 1000, 400}},
        {"horizontal, above", {100, 900, 700, 900}, 0, {}},
        {"diagonal across a corner", {-100, 700, 200, 1000}, 1, {0, 800, 0, 800}},
        {"diagonal missing the window", {-300, 600, 300, 1200}, 0, {}},
        // points come from the other end with a single-precision slope and
        // are truncated: 199.99999 gives 199
        {"crossing both sides", {-1000, 0, 2000, 600}, 1, {0, 199, 1000, 399}},
    };
    PolylineGeos geos;
    for (const Case& c : cases) {
        ClipSegment out{};
        const int got = ClipLineToWindow(c.in, w, out);
        EXPECT_EQ(got != 0, c.visible != 0) << c.what;
        double ref[4] = {};
        const bool geosVisible = geos.Clip(c.in, w, ref);
        if (!c.visible) {
            EXPECT_FALSE(geosVisible) << c.what;
            continue;
        }
        EXPECT_EQ(out.x1, c.out.x1) << c.what;
        EXPECT_EQ(out.y1, c.out.y1) << c.what;
        EXPECT_EQ(out.x2, c.out.x2) << c.what;
        EXPECT_EQ(out.y2, c.out.y2) << c.what;
        if (!geosVisible) {
            // GEOS gives a single point for a segment touching a corner.
            EXPECT_EQ(out.x1, out.x2) << c.what;
            continue;
        }
        // GEOS keeps the segment's direction, so its ends pair up in order.
        EXPECT_NEAR(out.x1, ref[0], 1.0) << c.what;
        EXPECT_NEAR(out.y1, ref[1], 1.0) << c.what;
        EXPECT_NEAR(out.x2, ref[2], 1.0) << c.what;
        EXPECT_NEAR(out.y2, ref[3], 1.0) << c.what;
    }
}

TEST(MapClipping, PolygonEdgesKeepCornersOnTheBorder)
{
    const ClipWindow w{0, 800, 1000, 0};
    struct Case
    {
        const char* what;
        ClipSegment in;
        int code;
        ClipSegment out;
    };
    const std::vector<Case> cases = {
        {"inside", {10, 10, 900, 700}, 0, {10, 10, 900, 700}},
        {"above the window", {-200, 900, 1300, 1000}, 4, {0, 800, 1000, 800}},
        {"both ends outside, across", {-100, 400, 1100, 400}, 4, {0, 400, 1000, 400}},
        {"vertical, first end inside", {300, 400, 300, 900}, 2, {300, 400, 300, 800}},
        {"vertical, second end inside", {300, -50, 300, 400}, 1, {300, 0, 300, 400}},
        {"horizontal, second end inside", {-300, 200, 500, 200}, 1, {0, 200, 500, 200}},
        {"sloped, first end inside", {500, 400, 3000, 900}, 1, {500, 400, 1000, 500}},
        {"sloped, second end inside", {3000, 900, 500, 400}, 2, {1000, 500, 500, 400}},
    };
    PolylineGeos geos;
    for (const Case& c : cases) {
        ClipSegment out{};
        EXPECT_EQ(ClipPolygonEdgeToWindow(c.in, w, out), c.code) << c.what;
        EXPECT_EQ(out.x1, c.out.x1) << c.what;
        EXPECT_EQ(out.y1, c.out.y1) << c.what;
        EXPECT_EQ(out.x2, c.out.x2) << c.what;
        EXPECT_EQ(out.y2, c.out.y2) << c.what;
        if (c.code == 1 || c.code == 2) {
            double ref[4] = {};
            ASSERT_TRUE(geos.Clip(c.in, w, ref)) << c.what;
            EXPECT_NEAR(out.x1, ref[0], 1.0) << c.what;
            EXPECT_NEAR(out.y1, ref[1], 1.0) << c.what;
            EXPECT_NEAR(out.x2, ref[2], 1.0) << c.what;
            EXPECT_NEAR(out.y2, ref[3], 1.0) << c.what;
        }
    }
}

} // namespace
