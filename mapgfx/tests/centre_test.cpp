// Label points of odd outlines: the centre point is the mean of the inside
// cells, so it lands on GEOS's centroid within a cell or two and, for
// outlines whose centroid is inside, inside the outline; a ring with no
// inside cells falls back to its box centre.
#include "mapgfx_draw.h"

#include <geos_c.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

namespace {

void CentreGeosMessage(const char*, void*) {}

struct CentreShape
{
    const char* name;
    std::vector<double> x, y; // closed ring
};

std::vector<CentreShape> CentreShapes()
{
    std::vector<CentreShape> shapes = {
        {"L", {0, 100, 100, 60, 60, 0, 0}, {0, 0, 50, 50, 100, 100, 0}},
        {"U", {0, 90, 90, 70, 70, 20, 20, 0, 0}, {0, 0, 100, 100, 50, 50, 100, 100, 0}},
        {"C in map units", {0, 9000, 9000, 5000, 5000, 9000, 9000, 0, 0},
         {0, 0, 3000, 3000, 7000, 7000, 10000, 10000, 0}},
        {"thin diagonal band", {0, 10, 110, 100, 0}, {0, 0, 100, 100, 0}},
        {"lease block with a notch", {-90.5, -90.4, -90.4, -90.45, -90.45, -90.5, -90.5},
         {28.0, 28.0, 28.1, 28.1, 28.05, 28.05, 28.0}},
    };
    // A star of ten points.
    CentreShape star{"star", {}, {}};
    for (int i = 0; i <= 10; ++i) {
        const double a = M_PI / 2 + i * M_PI / 5, r = i % 2 ? 20.0 : 100.0;
        star.x.push_back(std::cos(a) * r + 500);
        star.y.push_back(std::sin(a) * r + 500);
    }
    star.x.back() = star.x.front();
    star.y.back() = star.y.front();
    shapes.push_back(star);
    return shapes;
}

TEST(PolygonCentre, LiesInsideOddOutlines)
{
    GEOSContextHandle_t ctx = GEOS_init_r();
    GEOSContext_setNoticeMessageHandler_r(ctx, CentreGeosMessage, nullptr);
    GEOSContext_setErrorMessageHandler_r(ctx, CentreGeosMessage, nullptr);
    for (const CentreShape& s : CentreShapes()) {
        SCOPED_TRACE(s.name);
        const int n = static_cast<int>(s.x.size());
        const GrpPointF c = grpPolygonCenter(s.x.data(), s.y.data(), n);
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(ctx, static_cast<unsigned>(n), 2);
        for (int i = 0; i < n; ++i)
            GEOSCoordSeq_setXY_r(ctx, seq, static_cast<unsigned>(i), s.x[static_cast<std::size_t>(i)],
                                 s.y[static_cast<std::size_t>(i)]);
        GEOSGeometry* ring = GEOSGeom_createLinearRing_r(ctx, seq);
        GEOSGeometry* polygon = GEOSGeom_createPolygon_r(ctx, ring, nullptr, 0);
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(ctx, c.x, c.y);
        EXPECT_EQ(GEOSContains_r(ctx, polygon, point), 1) << c.x << " " << c.y;
        GEOSGeometry* centroid = GEOSGetCentroid_r(ctx, polygon);
        double gx = 0, gy = 0;
        GEOSGeomGetX_r(ctx, centroid, &gx);
        GEOSGeomGetY_r(ctx, centroid, &gy);
        const double cell = std::max(*std::max_element(s.x.begin(), s.x.end()) - *std::min_element(s.x.begin(), s.x.end()),
                                     *std::max_element(s.y.begin(), s.y.end()) - *std::min_element(s.y.begin(), s.y.end())) /
                            100.0;
        EXPECT_NEAR(c.x, gx, 2.5 * cell);
        EXPECT_NEAR(c.y, gy, 2.5 * cell);
        GEOSGeom_destroy_r(ctx, centroid);
        GEOSGeom_destroy_r(ctx, point);
        GEOSGeom_destroy_r(ctx, polygon);
    }
    GEOS_finish_r(ctx);
}

TEST(PolygonCentre, RingWithoutInsideFallsBackToTheBox)
{
    // There and back along one segment: no inside cell, the box centre.
    const double x[] = {0, 40, 0}, y[] = {0, 10, 0};
    const GrpPointF c = grpPolygonCenter(x, y, 3);
    EXPECT_FLOAT_EQ(c.x, 20.0f);
    EXPECT_FLOAT_EQ(c.y, 5.0f);
}

} // namespace
