// CKvUtilGeo, plane geometry: corner and label points, extents, viewport
// fitting, rotation, directions, offsets and orientation.  Orientation and
// label points are checked against GEOS.
#include "KvUtilGeo.h"
#include "gdrv.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Outline = std::vector<CKvDispPoint>;

CKvDispPoint P(double x, double y) { return CKvDispPoint(x, y, 0.0, true); }

Outline Ring(std::initializer_list<std::pair<double, double>> xy)
{
    Outline out;
    for (const auto& [x, y] : xy)
        out.push_back(P(x, y));
    return out;
}

void ExpectPoint(const CKvDispPoint& p, double x, double y, const char* what, double tol = 1e-12)
{
    EXPECT_NEAR(p.GetX(), x, tol) << what;
    EXPECT_NEAR(p.GetY(), y, tol) << what;
    EXPECT_EQ(p.GetZ(), 0.0) << what;
    EXPECT_TRUE(p.GetDown()) << what;
}

void GeosMessage(const char*, ...) {}

// A GEOS context for the checks of one test.
class Geos
{
public:
    Geos() : m_ctx(initGEOS_r(GeosMessage, GeosMessage)) {}
    ~Geos() { finishGEOS_r(m_ctx); }

    GEOSGeometry* Polygon(const Outline& ring)
    {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_ctx, static_cast<unsigned>(ring.size() + 1), 2);
        for (size_t i = 0; i <= ring.size(); ++i) {
            const CKvDispPoint& p = ring[i % ring.size()];
            GEOSCoordSeq_setXY_r(m_ctx, seq, static_cast<unsigned>(i), p.GetX(), p.GetY());
        }
        return GEOSGeom_createPolygon_r(m_ctx, GEOSGeom_createLinearRing_r(m_ctx, seq), nullptr, 0);
    }

    // Orientation of the open ring by GEOS: true for counter-clockwise.
    bool CounterClockwise(const Outline& ring)
    {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_ctx, static_cast<unsigned>(ring.size() + 1), 2);
        for (size_t i = 0; i <= ring.size(); ++i) {
            const CKvDispPoint& p = ring[i % ring.size()];
            GEOSCoordSeq_setXY_r(m_ctx, seq, static_cast<unsigned>(i), p.GetX(), p.GetY());
        }
        char ccw = 0;
        GEOSCoordSeq_isCCW_r(m_ctx, seq, &ccw);
        GEOSCoordSeq_destroy_r(m_ctx, seq);
        return ccw != 0;
    }

    bool Contains(GEOSGeometry* polygon, const CKvDispPoint& p)
    {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_ctx, p.GetX(), p.GetY());
        const bool inside = GEOSContains_r(m_ctx, polygon, point) == 1;
        GEOSGeom_destroy_r(m_ctx, point);
        return inside;
    }

    CKvDispPoint Centroid(GEOSGeometry* polygon)
    {
        GEOSGeometry* c = GEOSGetCentroid_r(m_ctx, polygon);
        double x = 0, y = 0;
        GEOSGeomGetX_r(m_ctx, c, &x);
        GEOSGeomGetY_r(m_ctx, c, &y);
        GEOSGeom_destroy_r(m_ctx, c);
        return P(x, y);
    }

    void Destroy(GEOSGeometry* g) { GEOSGeom_destroy_r(m_ctx, g); }

private:
    GEOSContextHandle_t m_ctx;
};

} // namespace

TEST(CKvUtilGeo, CornersOfASquare)
{
    Outline square = Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ExpectPoint(CKvUtilGeo::S_FindPolyUpRight(square), 1, 1, "up right");
    ExpectPoint(CKvUtilGeo::S_FindPolyUpLeft(square), 0, 1, "up left");
    ExpectPoint(CKvUtilGeo::S_FindPolyDownLeft(square), 0, 0, "down left");
    ExpectPoint(CKvUtilGeo::S_FindPolyDownRight(square), 1, 0, "down right");
    ExpectPoint(CKvUtilGeo::S_FindPolyUpCenter(square), 0.5, 1, "up centre");
    ExpectPoint(CKvUtilGeo::S_FindPolyDownCenter(square), 0.5, 0, "down centre");
}

TEST(CKvUtilGeo, CornerTiesKeepTheEarliestPointAndResultsAreNewPoints)
{
    Outline diamond;
    diamond.push_back(CKvDispPoint(2, 0, 7, false));  // X + Y = 2
    diamond.push_back(P(0, 2));                       // X + Y = 2 as well
    diamond.push_back(P(-2, 0));
    ExpectPoint(CKvUtilGeo::S_FindPolyUpRight(diamond), 2, 0, "tie");
    Outline empty;
    ExpectPoint(CKvUtilGeo::S_FindPolyUpRight(empty), 0, 0, "empty");
}

TEST(CKvUtilGeo, ExtentsAndViewports)
{
    Outline l = Ring({{1, 2}, {5, 2}, {5, 3}, {2, 9}});
    const CMinMax2Dd_t box = CKvUtilGeo::PolyLineGetMinMax(l);
    EXPECT_EQ(box.m_dMinX, 1);
    EXPECT_EQ(box.m_dMaxX, 5);
    EXPECT_EQ(box.m_dMinY, 2);
    EXPECT_EQ(box.m_dMaxY, 9);
    ExpectPoint(box.GetMin(), 1, 2, "box min");
    ExpectPoint(box.GetMax(), 5, 9, "box max");
    double h = -1, w = -1;
    CKvUtilGeo::S_FindPolyHeightAndWidth(l, h, w);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(w, 4);
    Outline empty;
    CKvUtilGeo::S_FindPolyHeightAndWidth(empty, h, w);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(w, 0);

    CKvUtilGeo geo;
    struct Case
    {
        double ratio;
        double maxX, maxY;
    } cases[] = {{1.0, 2, 2}, {0.25, 4, 1}, {0.5, 2, 1}};
    for (const Case& c : cases) {
        CKvDispPoint min = P(0, 0), max = P(2, 1);
        geo.AdjustViewportRatio(min, max, c.ratio);
        ExpectPoint(min, 0, 0, "ratio min");
        EXPECT_DOUBLE_EQ(max.GetX(), c.maxX) << c.ratio;
        EXPECT_DOUBLE_EQ(max.GetY(), c.maxY) << c.ratio;
    }
    CKvDispPoint flatMin = P(0, 0), flatMax = P(3, 0);
    geo.AdjustViewportRatio(flatMin, flatMax, 1.0);
    EXPECT_EQ(flatMax.GetY(), 0.0);

    CKvDispPoint min = P(0, 0), max = P(10, 20);
    geo.AddViewport(min, max, 0.1);
    EXPECT_DOUBLE_EQ(min.GetX(), -1);
    EXPECT_DOUBLE_EQ(min.GetY(), -2);
    EXPECT_DOUBLE_EQ(max.GetX(), 11);
    EXPECT_DOUBLE_EQ(max.GetY(), 22);
}

TEST(CKvUtilGeo, AnglesAndDistances)
{
    struct Case
    {
        double x, y, angle;
    } cases[] = {{1, 1, 45},   {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {-1, 0, 180},
                 {0, -1, 270}, {0, 1, 90},   {0, 0, 0},     {1, 0, 0},    {3, 4, 53.130102354}};
    for (const Case& c : cases)
        EXPECT_NEAR(CKvUtilGeo::FindAngle(P(0, 0), P(c.x, c.y)), c.angle, 1e-5) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(CKvUtilGeo::GetDistance(P(1, 1), P(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(CKvUtilGeo::GetDeltaX(P(4, 5), P(1, 1)), 3.0);
    EXPECT_DOUBLE_EQ(CKvUtilGeo::GetDeltaY(P(4, 5), P(1, 1)), 4.0);
}

TEST(CKvUtilGeo, RotationCounterClockwiseKeepsZAndPen)
{
    CKvDispPoint p(1, 0, 5, false);
    CKvUtilGeo::RotatePoint(p, P(0, 0), 90);
    EXPECT_NEAR(p.GetX(), 0, 1e-9);
    EXPECT_NEAR(p.GetY(), 1, 1e-12);
    EXPECT_EQ(p.GetZ(), 5);
    EXPECT_FALSE(p.GetDown());

    Outline line = Ring({{2, 1}, {3, 1}});
    CKvUtilGeo::RotatePolyline(line, P(2, 1), 180);
    EXPECT_NEAR(line[0].GetX(), 2, 1e-12);
    EXPECT_NEAR(line[1].GetX(), 1, 1e-9);
    EXPECT_NEAR(line[1].GetY(), 1, 1e-9);
}

// A turned outline is its points turned one by one, bit for bit, also when
// the centre is the outline's own first point.
TEST(CKvUtilGeo, RotatedOutlineIsItsPointsRotated)
{
    const Outline ring = Ring({{-0.0, 1754321.25}, {4800.5, 1754321.25}, {4800.5, 1759121.75}, {-3.0, 1e-300}});
    for (double degrees : {0.0, 1e-9, -0.35, 12.5, 90.0, 180.0, -271.0}) {
        Outline expected = ring;
        for (CKvDispPoint& p : expected)
            CKvUtilGeo::RotatePoint(p, ring.front(), degrees);
        Outline about = ring;
        CKvUtilGeo::RotatePolyline(about, ring.front(), degrees);
        Outline own = ring;
        CKvUtilGeo::RotatePolyline(own, own.front(), degrees);
        const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        for (size_t i = 0; i < ring.size(); ++i) {
            EXPECT_TRUE(same(about[i].GetX(), expected[i].GetX()) && same(about[i].GetY(), expected[i].GetY()))
                << degrees << " " << i;
            EXPECT_TRUE(same(own[i].GetX(), expected[i].GetX()) && same(own[i].GetY(), expected[i].GetY()))
                << degrees << " " << i;
        }
    }
}

TEST(CKvUtilGeo, OffsetsForOutput)
{
    double dx = 0, dy = 0;
    CKvUtilGeo::S_GetOffsetOf2Points(P(0, 0), P(1000, 500), dx, dy, 100, 0);
    EXPECT_DOUBLE_EQ(dx, 10);
    EXPECT_DOUBLE_EQ(dy, 5);
    CKvUtilGeo::S_GetOffsetOf2Points(P(0, 0), P(1000, 500), dx, dy, 1000, 1);
    EXPECT_NEAR(dx, 39.36999996, 1e-9);  // one map metre per 1:1000 is 39.37 paper inches
    EXPECT_NEAR(dy, 19.68499998, 1e-9);
    CKvUtilGeo::S_GetOffsetOf2Points(P(1, 1), P(4, -1), dx, dy, 0, 2);
    EXPECT_EQ(dx, 3);
    EXPECT_EQ(dy, -2);
}

TEST(CKvUtilGeo, OrientationAgreesWithGeos)
{
    Geos geos;
    const Outline rings[] = {
        Ring({{0, 0}, {0, 1}, {1, 1}, {1, 0}}),
        Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
        Ring({{-91.5, 28.1}, {-91.2, 28.4}, {-90.8, 28.0}, {-91.0, 27.7}, {-91.4, 27.8}}),
        Ring({{3, 1}, {1, 1}, {2, 4}}),
        Ring({{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}}),
    };
    for (const Outline& open : rings) {
        const bool clockwise = !geos.CounterClockwise(open);
        Outline closed = open;
        closed.push_back(open.front());
        int error = 0;
        EXPECT_EQ(CKvUtilGeo::S_FindDirection(open, &error), clockwise);
        EXPECT_EQ(CKvUtilGeo::S_FindDirection(closed, &error), clockwise);
        EXPECT_EQ(error, 0);
    }
}

TEST(CKvUtilGeo, OrientationErrorsForTooFewPointsOrNoArea)
{
    struct Case
    {
        Outline outline;
        bool withPointer;
        bool result;
        int error;
    } cases[] = {
        {Ring({{0, 0}, {1, 0}, {0, 0}}), true, false, 2},           // closed, 3 points
        {Ring({{0, 0}, {1, 0}, {1, 1}, {0, 0}}), true, false, 0},   // closed triangle, counter-clockwise
        {Ring({{0, 0}, {0, 1}, {1, 0}, {0, 0}}), true, true, 0},    // closed triangle, clockwise
        {Ring({{0, 0}, {1, 1}}), true, false, 2},                   // open, 2 points
        {Ring({{0, 0}, {1, 1}, {2, 2}}), true, false, 2},           // no area
        {Ring({{0, 0}, {1, 0}, {0, 0}}), false, false, 0},          // too few, no pointer: computed
        {Ring({{0, 0}, {0, 1}, {1, 0}}), true, true, 0},            // open triangle, clockwise
        {Outline{}, true, false, 2},
    };
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_EQ(CKvUtilGeo::S_FindDirection(c.outline, c.withPointer ? &error : nullptr), c.result)
            << c.outline.size();
        EXPECT_EQ(error, c.error) << c.outline.size();
    }
}

TEST(CKvUtilGeo, LabelPointOfASquareIsItsCentre)
{
    Outline open = Ring({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    Outline closed = open;
    closed.push_back(open.front());
    ExpectPoint(CKvUtilGeo::S_FindPolylineCenter(open), 50, 25, "open");
    ExpectPoint(CKvUtilGeo::S_FindPolylineCenter(closed), 50, 25, "closed");
    Outline empty;
    ExpectPoint(CKvUtilGeo::S_FindPolylineCenter(empty), 0, 0, "empty");
    Outline single = Ring({{3, 4}});
    ExpectPoint(CKvUtilGeo::S_FindPolylineCenter(single), 3, 4, "one point: centre of its box");
}

// Rings asked for one after the other, some again, some differing only in
// their y values: each gets its own centre.
TEST(CKvUtilGeo, LabelPointsOfRingsAskedInTurnAreTheirOwn)
{
    const Outline wide = Ring({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    const Outline tall = Ring({{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    const Outline moved = Ring({{10, 0}, {110, 0}, {110, 50}, {10, 50}});
    const struct
    {
        const Outline* ring;
        double x, y;
    } turns[] = {{&wide, 50, 25}, {&wide, 50, 25}, {&tall, 50, 40}, {&wide, 50, 25}, {&moved, 60, 25}, {&tall, 50, 40}};
    for (const auto& t : turns) {
        Outline ring = *t.ring;
        ExpectPoint(CKvUtilGeo::S_FindPolylineCenter(ring), t.x, t.y, "ring in turn");
    }
}

// The raster label point is the mean of the cells inside the outline: within
// two cells of the area centroid GEOS computes, which for convex outlines
// lies inside them (for concave ones it may not: the raster mean follows it).
TEST(CKvUtilGeo, LabelPointsAgainstGeos)
{
    Geos geos;
    struct Case
    {
        Outline ring;
        bool convex;
    } cases[] = {
        {Ring({{0, 0}, {4, 0}, {0, 4}}), true},
        {Ring({{-91.5, 28.1}, {-91.2, 28.4}, {-90.8, 28.0}, {-91.0, 27.7}, {-91.4, 27.8}}), true},
        {Ring({{1000, 2000}, {1600, 2000}, {1600, 2100}, {1000, 2100}}), true},
        {Ring({{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}), false},  // L shape
        {Ring({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 3}, {4, 3}, {4, 10}, {0, 10}}), false},  // U shape
    };
    for (Case& c : cases) {
        GEOSGeometry* polygon = geos.Polygon(c.ring);
        const CMinMax2Dd_t box = CKvUtilGeo::PolyLineGetMinMax(c.ring);
        const double cell = std::max(box.m_dMaxX - box.m_dMinX, box.m_dMaxY - box.m_dMinY) / 100.0;
        const CKvDispPoint label = CKvUtilGeo::S_FindPolylineCenter(c.ring);
        if (c.convex) {
            EXPECT_TRUE(geos.Contains(polygon, label)) << label.GetX() << "," << label.GetY();
        }
        const CKvDispPoint centroid = geos.Centroid(polygon);
        EXPECT_LE(CKvUtilGeo::GetDistance(label, centroid), 2 * cell)
            << label.GetX() << "," << label.GetY() << " vs " << centroid.GetX() << "," << centroid.GetY();
        geos.Destroy(polygon);
    }
}

TEST(CKvUtilGeo, PolygonCenterLeavesItsArraysAndHandlesDegenerateInput)
{
    const double xs[] = {0, 2, 2, 0, 0};
    const double ys[] = {0, 0, 2, 2, 0};
    double cx = -1, cy = -1;
    FindPolygonCenterPoint(xs, ys, 5, &cx, &cy);
    EXPECT_NEAR(cx, 1, 1e-12);
    EXPECT_NEAR(cy, 1, 1e-12);
    EXPECT_EQ(xs[1], 2);
    // A segment has no inside cell: the centre of its box.
    const double lx[] = {0, 10, 0};
    const double ly[] = {0, 0, 0};
    FindPolygonCenterPoint(lx, ly, 3, &cx, &cy);
    EXPECT_EQ(cx, 5);
    EXPECT_EQ(cy, 0);
    const double nx[] = {0, NAN, 1, 0};
    const double ny[] = {0, 1, 1, 0};
    FindPolygonCenterPoint(nx, ny, 4, &cx, &cy);  // must not crash
}

// Rings whose grid has rows without a crossing: a flat ring leaves the rows
// above it empty, a ring of one horizontal line crosses no row at all.  The
// label lies within a cell of the centre of the ring's inside, or is the
// centre of the box when there is no inside.
TEST(CKvUtilGeo, PolygonCenterOfRingsWithEmptyRows)
{
    const struct
    {
        const char* what;
        std::vector<double> xs, ys;
        double x, y, within;
    } cases[] = {
        {"flat rectangle", {0, 100, 100, 0, 0}, {0, 0, 10, 10, 0}, 50, 5, 1},
        {"flat rectangle far from the origin", {1e6, 1e6 + 400, 1e6 + 400, 1e6, 1e6},
         {-3e5, -3e5, -3e5 + 4, -3e5 + 4, -3e5}, 1e6 + 200, -3e5 + 2, 4},
        {"tall sliver", {0, 1, 1, 0, 0}, {0, 0, 100, 100, 0}, 0.5, 50, 1},
        {"one horizontal line", {0, 10, 10, 10, 0}, {0, 0, 0, 0, 0}, 5, 0, 0},
        {"a point", {3, 3, 3}, {4, 4, 4}, 3, 4, 0},
    };
    for (const auto& c : cases) {
        double cx = -1, cy = -1;
        FindPolygonCenterPoint(c.xs.data(), c.ys.data(), static_cast<int>(c.xs.size()), &cx, &cy);
        EXPECT_NEAR(cx, c.x, c.within) << c.what;
        EXPECT_NEAR(cy, c.y, c.within) << c.what;
    }
}

namespace {

// FNV-1a over the bytes of the label points, for comparing many bit for bit.
class PointHash
{
public:
    void Add(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (bits >> (8 * i)) & 255;
            m_hash *= 1099511628211ull;
        }
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 1469598103934665603ull;
};

// Numbers in [0, 1) from a seed, the same on every machine.
class Lcg
{
public:
    explicit Lcg(std::uint32_t seed) : m_seed(seed) {}
    double operator()()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return (m_seed >> 8) / 16777216.0;
    }

private:
    std::uint32_t m_seed;
};

} // namespace

// The label points of 400 outlines (stars, slivers, horizontal edges, from 3
// to 11 corners, anywhere in a 100 km square), bit for bit as the raster
// rule gave them when it walked every cell of every row.
TEST(CKvUtilGeo, PolygonCentersStayBitForBit)
{
    PointHash hash;
    Lcg random(12345);
    for (int k = 0; k < 400; ++k) {
        const int n = 3 + k % 9;
        std::vector<double> xs, ys;
        const double cx = random() * 1e5 - 5e4, cy = random() * 1e5 - 5e4, r = 1 + random() * 1e4;
        for (int i = 0; i < n; ++i) {
            const double angle = 6.283185307179586 * i / n;
            const double radius = k % 3 == 0 ? r * (0.3 + random()) : r;
            xs.push_back(cx + radius * std::cos(angle) * (k % 5 == 0 ? 0.05 : 1));
            ys.push_back(cy + radius * std::sin(angle));
        }
        if (k % 4 == 0)
            ys[1] = ys[0];
        xs.push_back(xs[0]);
        ys.push_back(ys[0]);
        double px = 0, py = 0;
        FindPolygonCenterPoint(xs.data(), ys.data(), static_cast<int>(xs.size()), &px, &py);
        hash.Add(px);
        hash.Add(py);
    }
    EXPECT_EQ(hash.Value(), 0x8c75feb57cef74ddull);
}

// Rings of 8 to 47 corners spanning 100 units upright, so that the rows'
// centre lines lie on the half units, with every other corner on one of
// them: bit for bit as the raster rule gave them when it tested every edge
// against every row.
TEST(CKvUtilGeo, PolygonCentersWithCornersOnRowCentreLinesStayBitForBit)
{
    PointHash hash;
    Lcg random(777);
    for (int k = 0; k < 200; ++k) {
        const int n = 8 + k % 40;
        std::vector<double> xs{50}, ys{0};
        for (int i = 1; i < n; ++i) {
            const double angle = 6.283185307179586 * i / n;
            const double radius = 50 * (0.2 + 0.8 * random());
            const double y = 50 - radius * std::cos(angle);
            xs.push_back(50 + radius * std::sin(angle));
            ys.push_back(i == n / 2 ? 100 : i % 2 == 0 ? std::floor(y) + 0.5 : y);
        }
        xs.push_back(xs[0]);
        ys.push_back(ys[0]);
        double px = 0, py = 0;
        FindPolygonCenterPoint(xs.data(), ys.data(), static_cast<int>(xs.size()), &px, &py);
        if (k == 0) {
            EXPECT_EQ(px, 56.273951530456543);
            EXPECT_EQ(py, 52);
        }
        hash.Add(px);
        hash.Add(py);
    }
    EXPECT_EQ(hash.Value(), 0x01d19b2dbceaf290ull);
}

// Lease-like outlines: rectangles and blocks with a notch, upright or turned
// by tiny to small angles, with corners on cell borders, far from the origin
// or of a size near the spacing of the doubles there, and some edges cut
// diagonally: bit for bit as the raster rule gave them when it sampled every
// edge point by point.
TEST(CKvUtilGeo, PolygonCentersOfNearlyUprightOutlinesStayBitForBit)
{
    PointHash hash;
    Lcg random(4242);
    const double turns[] = {0.0, 1e-12, 1e-9, 1e-6, 1e-3, 0.05, -0.05, -1e-7};
    const double origins[] = {0.0, 1754321.25, -3.5e6, 1e9};
    const double sizes[] = {4800.0, 100.0, 1.0, 3e-6, 2e-7};
    for (int k = 0; k < 640; ++k) {
        const double turn = turns[k % 8];
        const double ox = origins[(k / 8) % 4] + random() * 1000, oy = origins[(k / 32) % 4] - random() * 1000;
        const double w = sizes[(k / 128) % 5] * (0.5 + random()), h = sizes[(k / 128) % 5] * (0.5 + random());
        std::vector<std::pair<double, double>> corners;
        if (k % 3 == 0) {
            corners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        } else if (k % 3 == 1) {
            // A notch whose sides lie on the cells' borders of the larger side.
            const double cell = std::max(w, h) / 100.0;
            corners = {{0, 0}, {w, 0}, {w, h}, {50 * cell, h}, {50 * cell, 30 * cell}, {20 * cell, 30 * cell},
                       {20 * cell, h}, {0, h}};
        } else {
            // One corner cut at 45 degrees, another at a steep slope.
            corners = {{0.2 * w, 0}, {w, 0}, {w, 0.9 * h}, {0.97 * w, h}, {0, h}, {0, 0.2 * h}};
        }
        const double c = std::cos(turn), s = std::sin(turn);
        std::vector<double> xs, ys;
        for (const auto& [x, y] : corners) {
            xs.push_back(ox + x * c - y * s);
            ys.push_back(oy + x * s + y * c);
        }
        xs.push_back(xs[0]);
        ys.push_back(ys[0]);
        double px = 0, py = 0;
        FindPolygonCenterPoint(xs.data(), ys.data(), static_cast<int>(xs.size()), &px, &py);
        hash.Add(px);
        hash.Add(py);
    }
    EXPECT_EQ(hash.Value(), 0x7d873f8b51084cfaull);
}

TEST(CKvUtilGeo, MagneticDeclinationPassesThroughTheGeodesyLibrary)
{
    double declination = -999, direct = -999, year = 0;
    int status = 0, directStatus = 0, date = 20050701;
    CKvUtilGeo::S_FindMagneticDeclination(29.0, -90.0, 0.0, 20050701, &declination, &status);
    dec_date_(&date, &year);
    EXPECT_NEAR(year, 2005.5, 0.01);
    MagneticDeclination(29.0, -90.0, 0.0, year, &direct, &directStatus);
    EXPECT_EQ(status, directStatus);
    EXPECT_EQ(declination, direct);
}
