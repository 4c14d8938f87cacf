// CKvDispClipper against GEOS on random outlines: point in polygon, the
// drawn length of clipped polylines, and the area of clipped polygons.
// The outlines are random convex and star-shaped polygons in either
// orientation, with fixed seeds.
#include "items_testutil.h"

#include "KvDispClipper.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;

class Geos
{
public:
    Geos() : m_handle(GEOS_init_r()) {}
    ~Geos() { GEOS_finish_r(m_handle); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    GEOSGeometry* Polygon(const std::vector<CKvDispPoint>& ring) const
    {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(ring.size() + 1), 2);
        for (size_t i = 0; i <= ring.size(); ++i) {
            const CKvDispPoint& p = ring[i % ring.size()];
            GEOSCoordSeq_setXY_r(m_handle, seq, static_cast<unsigned>(i), p.GetX(), p.GetY());
        }
        return GEOSGeom_createPolygon_r(m_handle, GEOSGeom_createLinearRing_r(m_handle, seq), nullptr, 0);
    }
    GEOSGeometry* Line(const std::vector<CKvDispPoint>& points) const
    {
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(points.size()), 2);
        for (size_t i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(m_handle, seq, static_cast<unsigned>(i), points[i].GetX(), points[i].GetY());
        return GEOSGeom_createLineString_r(m_handle, seq);
    }
    GEOSGeometry* Point(double x, double y) const { return GEOSGeom_createPointFromXY_r(m_handle, x, y); }
    void Free(GEOSGeometry* g) const { GEOSGeom_destroy_r(m_handle, g); }
    GEOSContextHandle_t Handle() const { return m_handle; }

    bool Contains(const std::vector<CKvDispPoint>& ring, double x, double y) const
    {
        GEOSGeometry* polygon = Polygon(ring);
        GEOSGeometry* point = Point(x, y);
        const bool inside = GEOSContains_r(m_handle, polygon, point) == 1;
        Free(point);
        Free(polygon);
        return inside;
    }
    double IntersectionLength(const std::vector<CKvDispPoint>& ring, const std::vector<CKvDispPoint>& line) const
    {
        GEOSGeometry* polygon = Polygon(ring);
        GEOSGeometry* path = Line(line);
        GEOSGeometry* cut = GEOSIntersection_r(m_handle, path, polygon);
        double length = 0.0;
        GEOSLength_r(m_handle, cut, &length);
        Free(cut);
        Free(path);
        Free(polygon);
        return length;
    }
    // Area of the intersection, and whether it is one polygon without holes.
    double IntersectionArea(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b,
                            bool* single) const
    {
        GEOSGeometry* pa = Polygon(a);
        GEOSGeometry* pb = Polygon(b);
        GEOSGeometry* cut = GEOSIntersection_r(m_handle, pa, pb);
        double area = 0.0;
        GEOSArea_r(m_handle, cut, &area);
        *single = GEOSGeomTypeId_r(m_handle, cut) == GEOS_POLYGON && GEOSGetNumInteriorRings_r(m_handle, cut) == 0;
        Free(cut);
        Free(pb);
        Free(pa);
        return area;
    }

private:
    GEOSContextHandle_t m_handle;
};

// A polygon of n vertices around (cx, cy) at increasing angles: convex when
// the radii are equal, star-shaped otherwise; clockwise when asked.
std::vector<CKvDispPoint> Star(std::mt19937& rng, double cx, double cy, double rMin, double rMax, int n,
                               bool clockwise)
{
    std::uniform_real_distribution<double> radius(rMin, rMax), jitter(0.15, 0.85);
    const double start = std::uniform_real_distribution<double>(0.0, 2 * kPi)(rng);
    std::vector<CKvDispPoint> ring;
    for (int i = 0; i < n; ++i) {
        const double angle = start + 2 * kPi * (i + jitter(rng)) / n;
        const double r = radius(rng);
        ring.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle), 0.0, true);
    }
    if (clockwise)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

std::vector<CKvDispPoint> Convex(std::mt19937& rng, double cx, double cy, double r, int n, bool clockwise)
{
    return Star(rng, cx, cy, r, r, n, clockwise);
}

double DrawnLength(const std::vector<CKvDispPoint>& points)
{
    double length = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].GetDown())
            length += std::hypot(points[i].GetX() - points[i - 1].GetX(), points[i].GetY() - points[i - 1].GetY());
    return length;
}

double Area(const std::vector<CKvDispPoint>& ring)
{
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const CKvDispPoint& a = ring[i];
        const CKvDispPoint& b = ring[(i + 1) % ring.size()];
        sum += a.GetX() * b.GetY() - b.GetX() * a.GetY();
    }
    return std::fabs(sum) / 2.0;
}

} // namespace

TEST(ClipperAgainstGeos, PointInPolygon)
{
    Geos geos;
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> coordinate(-120.0, 120.0);
    int compared = 0;
    for (int shape = 0; shape < 60; ++shape) {
        const std::vector<CKvDispPoint> ring = Star(rng, 0, 0, 20, 100, 3 + shape % 25, shape % 2 == 0);
        CKvDispClipper clipper;
        clipper.SetBoundsPolygon(ring);
        for (int i = 0; i < 200; ++i) {
            const double x = coordinate(rng), y = coordinate(rng);
            const bool expected = geos.Contains(ring, x, y);
            EXPECT_EQ(clipper.IsInArea(CKvDispPoint(x, y, 0, true)), expected) << shape << ": " << x << "," << y;
            EXPECT_EQ(clipper.IsBoundInArea(CKvDispPoint(x, y, 0, true), ring), expected);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 12000);
}

// Convex bounds: every stretch of a line inside is kept and drawn.
TEST(ClipperAgainstGeos, PolylinesInConvexBounds)
{
    Geos geos;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coordinate(-150.0, 150.0);
    for (int shape = 0; shape < 40; ++shape) {
        const std::vector<CKvDispPoint> ring = Convex(rng, 0, 0, 100, 3 + shape % 20, shape % 3 != 0);
        CKvDispClipper clipper;
        clipper.SetBoundsPolygon(ring);
        for (int i = 0; i < 25; ++i) {
            std::vector<CKvDispPoint> line;
            for (int k = 0; k < 2 + i % 9; ++k)
                line.emplace_back(coordinate(rng), coordinate(rng), 0.0, true);
            CKvDispPolyLine item(line);
            ASSERT_TRUE(clipper.ClipPolyline(&item));
            const double expected = geos.IntersectionLength(ring, line);
            EXPECT_NEAR(DrawnLength(item.GetVertices()), expected, 1e-6 * (1 + expected)) << shape << "/" << i;
        }
    }
}

// Concave bounds: the 3-D clipper also splits segments between two inside
// vertices that leave the outline.
TEST(ClipperAgainstGeos, PolylinesInStarBoundsWith3DClipper)
{
    Geos geos;
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> coordinate(-150.0, 150.0);
    for (int shape = 0; shape < 40; ++shape) {
        const std::vector<CKvDispPoint> ring = Star(rng, 0, 0, 30, 100, 5 + shape % 20, shape % 2 == 0);
        CKv3DClipper clipper;
        clipper.SetThreshold(0.0);
        clipper.SetBoundsPolygon(ring);
        for (int i = 0; i < 25; ++i) {
            std::vector<CKvDispPoint> line;
            for (int k = 0; k < 2 + i % 9; ++k)
                line.emplace_back(coordinate(rng), coordinate(rng), 0.0, true);
            CKvDispPolyLine item(line);
            ASSERT_TRUE(clipper.ClipPolyline(&item));
            const double expected = geos.IntersectionLength(ring, line);
            EXPECT_NEAR(DrawnLength(item.GetVertices()), expected, 1e-6 * (1 + expected)) << shape << "/" << i;
        }
    }
}

// Convex polygons against convex bounds, in every orientation and
// placement: partly over the edge, inside, around and outside.
TEST(ClipperAgainstGeos, ConvexPolygons)
{
    Geos geos;
    std::mt19937 rng(31337);
    std::uniform_real_distribution<double> centre(-160.0, 160.0), radius(10.0, 200.0);
    int cut = 0;
    for (int shape = 0; shape < 30; ++shape) {
        const std::vector<CKvDispPoint> ring = Convex(rng, 0, 0, 100, 3 + shape % 12, shape % 2 == 0);
        CKvDispClipper clipper;
        clipper.SetBoundsPolygon(ring);
        for (int i = 0; i < 30; ++i) {
            const std::vector<CKvDispPoint> outline =
                Convex(rng, centre(rng), centre(rng), radius(rng), 3 + i % 15, i % 2 == 1);
            bool single = false;
            const double expected = geos.IntersectionArea(ring, outline, &single);
            CKvDispPolygon polygon(outline);
            const bool kept = clipper.ClipPolygon(&polygon);
            EXPECT_EQ(kept, expected > 0.0) << shape << "/" << i;
            if (kept) {
                EXPECT_NEAR(Area(polygon.GetVertices()), expected, 1e-6 * (1 + expected)) << shape << "/" << i;
                cut += expected < Area(outline) - 1e-6;
            }
        }
    }
    EXPECT_GT(cut, 100); // most cases really cut the polygon
}

// Star-shaped polygons against a rectangle, where the part inside is one
// polygon: each excursion outside leaves and re-enters once.
TEST(ClipperAgainstGeos, StarPolygonsWithOneInsidePart)
{
    Geos geos;
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> centre(-60.0, 60.0);
    const std::vector<CKvDispPoint> rectangle = itemtest::Points({{-50, -30}, {-50, 30}, {50, 30}, {50, -30}});
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(rectangle);
    int compared = 0;
    for (int i = 0; i < 600 && compared < 150; ++i) {
        const std::vector<CKvDispPoint> outline = Star(rng, centre(rng), centre(rng), 20, 70, 5 + i % 12, i % 2 == 0);
        bool single = false;
        const double expected = geos.IntersectionArea(rectangle, outline, &single);
        if (!single || expected <= 0.0)
            continue;
        CKvDispPolygon polygon(outline);
        ASSERT_TRUE(clipper.ClipPolygon(&polygon)) << i;
        EXPECT_NEAR(Area(polygon.GetVertices()), expected, 1e-6 * (1 + expected)) << i;
        ++compared;
    }
    EXPECT_EQ(compared, 150);
}
