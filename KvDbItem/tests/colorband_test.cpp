// The colour band: angle normalisation, the inner band corners (checked
// against GEOS's inward mitre buffer on convex outlines), and the band
// polygons an outline gives: refused, filled whole, one strip per edge, and
// a triangle where a short edge twists its strip.
#include "dbitem_env.h"

#include "KvDbLineDataItem.h"
#include "KvUtilLLdrv.h"
#include "kvmessagebox.h"

#include <geos_c.h>

#include <cmath>
#include <random>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

constexpr double kPi = 3.14159265358979323846;

class Band : public CKvDbLineDataItem
{
public:
    using CKvDbLineDataItem::Colorband;
    using CKvDbLineDataItem::ConvertVertices;
    using CKvDbLineDataItem::FindBandPoint;
    using CKvDbLineDataItem::NomalizeAngle;

    Band()
    {
        SetLayerID(L_LEASES);
        SetItemID("G01234");
    }
    // A vertex given in grid feet of zone 3.
    void AddGrid(double x, double y, bool down = true)
    {
        double lat = 0, lon = 0;
        CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
        AddPoint(lat, lon, down);
    }
};

// The vertices of GEOS's buffer of the ring by -width with mitre joins.
std::vector<CKvDispPoint> GeosInnerRing(const std::vector<CKvDispPoint>& ring, double width)
{
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(ring.size()), 2);
    for (size_t i = 0; i < ring.size(); ++i)
        GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(i), ring[i].GetX(), ring[i].GetY());
    GEOSGeometry* polygon = GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0);
    GEOSGeometry* inner = GEOSBufferWithStyle_r(h, polygon, -width, 8, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 100.0);
    std::vector<CKvDispPoint> out;
    const GEOSCoordSequence* coords = GEOSGeom_getCoordSeq_r(h, GEOSGetExteriorRing_r(h, inner));
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(h, coords, &n);
    for (unsigned i = 0; i < n; ++i) {
        double x = 0, y = 0;
        GEOSCoordSeq_getXY_r(h, coords, i, &x, &y);
        out.emplace_back(x, y, 0.0, true);
    }
    GEOSGeom_destroy_r(h, inner);
    GEOSGeom_destroy_r(h, polygon);
    GEOS_finish_r(h);
    return out;
}

// The corners of a drawn polygon: repeated points (the closing point the
// clipper keeps or adds) left out.
std::vector<CKvDispPoint> Corners(const std::vector<CKvDispPoint>& points)
{
    std::vector<CKvDispPoint> corners;
    for (const CKvDispPoint& p : points) {
        bool seen = false;
        for (const CKvDispPoint& q : corners)
            seen = seen || std::hypot(p.GetX() - q.GetX(), p.GetY() - q.GetY()) < 1e-6;
        if (!seen)
            corners.push_back(p);
    }
    return corners;
}

double NearestDistance(const CKvDispPoint& p, const std::vector<CKvDispPoint>& ring)
{
    double best = 1e300;
    for (const CKvDispPoint& q : ring)
        best = std::min(best, std::hypot(p.GetX() - q.GetX(), p.GetY() - q.GetY()));
    return best;
}

} // namespace

TEST(Colorband, NomalizeAngleTurnsOnceIntoRange)
{
    const struct
    {
        double in, out;
        bool changed;
    } cases[] = {{370, 10, true}, {-10, 350, true}, {720, 360, true}, {45, 45, false}, {360, 0, true}};
    Band band;
    for (const auto& c : cases) {
        double a = c.in;
        EXPECT_EQ(band.NomalizeAngle(a), c.changed) << c.in;
        EXPECT_NEAR(a, c.out, 1e-12) << c.in;
    }
}

TEST(Colorband, BandPointsLieOnTheBisectorsAtTheBandWidth)
{
    Band band;
    CKvDispPoint p;
    // The corner of a clockwise square: sqrt(2) from the corner, inside.
    const std::vector<CKvDispPoint> square = {{0, 0, 0, true}, {0, 10, 0, true}, {10, 10, 0, true},
                                              {10, 0, 0, true}, {0, 0, 0, true}};
    ASSERT_TRUE(band.FindBandPoint(square, 0, 1.0, p));
    EXPECT_NEAR(p.GetX(), 1.0, 1e-6);
    EXPECT_NEAR(p.GetY(), 1.0, 1e-6);
    // A straight run: the band width from the vertex, to the right.
    const std::vector<CKvDispPoint> run = {{0, 0, 0, true}, {5, 0, 0, true}, {10, 0, 0, true}};
    ASSERT_TRUE(band.FindBandPoint(run, 1, 2.0, p));
    EXPECT_NEAR(p.GetX(), 5.0, 1e-6);
    EXPECT_NEAR(p.GetY(), -2.0, 1e-6);
}

TEST(Colorband, BandPointsOfConvexOutlinesAreTheCornersOfTheInwardMitreBuffer)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> radius(800.0, 1200.0), jitter(-0.3, 0.3);
    Band band;
    for (int shape = 0; shape < 20; ++shape) {
        const int n = 5 + shape % 6;
        const double r = radius(random);
        std::vector<CKvDispPoint> ring;
        for (int i = 0; i < n; ++i) {
            // Clockwise: decreasing angle.
            const double a = -2.0 * kPi * (i + 0.5 + jitter(random)) / n;
            ring.emplace_back(r * std::cos(a), r * std::sin(a), 0.0, true);
        }
        ring.push_back(ring.front());
        const double width = 20.0;
        const std::vector<CKvDispPoint> inner = GeosInnerRing(ring, width);
        for (int i = 0; i < n; ++i) {
            CKvDispPoint p;
            ASSERT_TRUE(band.FindBandPoint(ring, i, width, p));
            EXPECT_LT(NearestDistance(p, inner), 1e-3) << "shape " << shape << " vertex " << i;
        }
    }
}

TEST(Colorband, AnOutlineOfThreeVerticesIsRefused)
{
    // Two vertices, closed to three.
    TestMap m;
    Band band;
    band.SetDataPara(&m.para);
    band.AddGrid(2000000, 0);
    band.AddGrid(2000000, 1000);
    kvui::MessageCapture boxes;
    EXPECT_FALSE(band.Colorband(&m.para, 4, 0.01, C_CULT_LEASE_CLR_FILL));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid polygon with 3 or less points: G01234"});
    EXPECT_TRUE(m.Draw(L_LEASES).empty());
}

TEST(Colorband, ABandTooWideForTheOutlineFillsItWhole)
{
    TestMap m;
    m.bounds.SetScale(1000); // 1 inch = 1000 feet
    Band band;
    band.SetDataPara(&m.para);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 300.0}, {300.0, 300.0}, {300.0, 0.0}, {0.0, 0.0}})
        band.AddGrid(2000000 + x, y);
    EXPECT_TRUE(band.Colorband(&m.para, 6, 0.2, C_CULT_LEASE_CLR_FILL)); // 2 x 200 > 300
    const std::vector<Drawn> drawn = m.Draw(L_LEASES);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].record.kind, "polygon");
    EXPECT_EQ(Corners(drawn[0].record.points).size(), 4u);
    EXPECT_TRUE(drawn[0].record.fill);
    EXPECT_EQ(drawn[0].record.colour, 6);
    EXPECT_EQ(drawn[0].record.id, "G01234");
    EXPECT_EQ(drawn[0].record.culture, C_CULT_LEASE_CLR_FILL);
}

TEST(Colorband, ASquareGivesOneStripPerEdge)
{
    for (bool closed : {true, false}) {
        TestMap m;
        m.bounds.SetScale(1000);
        Band band;
        band.SetDataPara(&m.para);
        // Counter-clockwise in the grid: the band turns it clockwise first.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}})
            band.AddGrid(2000000 + x, y);
        if (closed)
            band.AddGrid(2000000, 0);
        std::vector<CKvDispPoint> outline;
        band.ConvertVertices(outline, &m.para);
        outline.push_back(outline.front());
        const std::vector<CKvDispPoint> inner = GeosInnerRing(outline, 50.0);
        EXPECT_TRUE(band.Colorband(&m.para, 3, 0.05, C_CULT_LEASE_CLR_FILL));
        const std::vector<Drawn> drawn = m.Draw(L_LEASES);
        ASSERT_EQ(drawn.size(), 4u) << closed;
        int visible = 0;
        for (const Drawn& d : drawn) {
            EXPECT_EQ(d.record.kind, "polygon");
            const std::vector<CKvDispPoint> corners = Corners(d.record.points);
            ASSERT_EQ(corners.size(), 4u);
            EXPECT_TRUE(d.record.fill);
            // Corners 2 and 3 are band points, the corners of the inner square.
            EXPECT_LT(NearestDistance(corners[2], inner), 1e-3);
            EXPECT_LT(NearestDistance(corners[3], inner), 1e-3);
            visible += d.visible;
        }
        EXPECT_EQ(visible, 4) << closed;
    }
}

TEST(Colorband, AShortEdgeWhoseStripTwistsBecomesATriangle)
{
    TestMap m;
    m.bounds.SetScale(1000);
    Band band;
    band.SetDataPara(&m.para);
    // Clockwise, with one corner cut by an edge much shorter than the band.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 980.0}, {20.0, 1000.0}, {1000.0, 1000.0}, {1000.0, 0.0}, {0.0, 0.0}})
        band.AddGrid(2000000 + x, y);
    kvui::MessageCapture boxes;
    EXPECT_TRUE(band.Colorband(&m.para, 3, 0.1, C_CULT_LEASE_CLR_FILL));
    EXPECT_EQ(boxes.Count(), 0u);
    int triangles = 0;
    for (const Drawn& d : m.Draw(L_LEASES))
        triangles += Corners(d.record.points).size() == 3;
    EXPECT_EQ(triangles, 1);
}
