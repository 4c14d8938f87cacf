// Point in polygon and segment intersection: the worked cases, and block
// shapes against GEOS for points clear of the boundary.
#include "XuCommon.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#ifdef XU_HAVE_GEOS
#include <geos_c.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <random>
#include <string>
#include <vector>

using xutest::ScriptedConsole;

namespace {

struct Pt
{
    double x;
    double y;
};

int InOut(const std::vector<Pt>& ring, double px, double py, int* status = nullptr)
{
    std::vector<double> pts;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const Pt& p : ring) {
        pts.push_back(p.x);
        pts.push_back(p.y);
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    int n = static_cast<int>(ring.size());
    int inside = -1;
    int st = -9;
    testinout8(pts.data(), &n, &xmax, &xmin, &ymax, &ymin, &px, &py, &inside, &st);
    if (status)
        *status = st;
    return inside;
}

const std::vector<Pt> kSquare = {{0, 0}, {0, 5280}, {5280, 5280}, {5280, 0}, {0, 0}};

TEST(TestInOut8, WorkedCases)
{
    const struct
    {
        std::vector<Pt> ring;
        double x, y;
        int inside;
    } cases[] = {
        {kSquare, 2640, 2640, 1},
        {kSquare, 2640, 5280, 1},
        {kSquare, 0, 1000, 1},
        {kSquare, 2640, -0.6, 1},
        {kSquare, 5281, 2640, 0},
        {kSquare, 5300, 2640, 0},
        {kSquare, 2640, 5282, 0},
        {{{0, 0}, {100, 100}, {200, 0}, {0, 0}}, 100, 50, 1},
        {{{0, 0}, {100, 100}, {200, 0}, {0, 0}}, 100, 120, 0},
        {{{0, 100}, {100, 200}, {200, 100}, {100, 0}, {0, 100}}, 0, 150, 0},
        {{{0, 100}, {100, 200}, {200, 100}, {100, 0}, {0, 100}}, 100, 100, 1},
    };
    for (const auto& c : cases) {
        int status = -9;
        EXPECT_EQ(InOut(c.ring, c.x, c.y, &status), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(status, 0);
    }
}

TEST(TestInOut8, PolygonOfOnePointIsRefused)
{
    ScriptedConsole console;
    int status = 0;
    EXPECT_EQ(InOut({{5, 5}}, 5, 5, &status), 0);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(console.Output(), "\a TESTINOUT, Invalid polygon** \n");
}

TEST(Dinter8, SegmentIntersection)
{
    const struct
    {
        double x3, y3, x4, y4;
        int result;
    } cases[] = {{5, -5, 5, 5, 1}, {5, 25, 5, 30, -1}, {5, 15, 5, 30, 1}, {0, 3, 10, 3, 0}, {35, -1, 35, 1, -1}};
    for (const auto& c : cases) {
        double x = -77, y = -77;
        int result = 9;
        dinter8(0, 0, 10, 0, c.x3, c.y3, c.x4, c.y4, 20, &x, &y, &result);
        EXPECT_EQ(result, c.result);
        if (result == 0) {
            EXPECT_EQ(x, -77);
            EXPECT_EQ(y, -77);
        } else {
            EXPECT_DOUBLE_EQ(x, c.x3);
            EXPECT_DOUBLE_EQ(y, 0.0);
        }
    }
}

#ifdef XU_HAVE_GEOS

void GeosMessage(const char*, void*) {}

class Geos
{
public:
    Geos() : m_ctx(GEOS_init_r())
    {
        GEOSContext_setNoticeMessageHandler_r(m_ctx, &GeosMessage, nullptr);
        GEOSContext_setErrorMessageHandler_r(m_ctx, &GeosMessage, nullptr);
        m_reader = GEOSWKTReader_create_r(m_ctx);
    }
    ~Geos()
    {
        GEOSWKTReader_destroy_r(m_ctx, m_reader);
        GEOS_finish_r(m_ctx);
    }

    GEOSGeometry* Read(const std::string& wkt) { return GEOSWKTReader_read_r(m_ctx, m_reader, wkt.c_str()); }
    void Free(GEOSGeometry* g) { GEOSGeom_destroy_r(m_ctx, g); }
    GEOSContextHandle_t Ctx() { return m_ctx; }

private:
    GEOSContextHandle_t m_ctx;
    GEOSWKTReader* m_reader;
};

std::string Wkt(const std::vector<Pt>& ring)
{
    std::string s = "POLYGON((";
    for (std::size_t i = 0; i < ring.size(); ++i)
        s += (i ? ", " : "") + std::to_string(ring[i].x) + " " + std::to_string(ring[i].y);
    return s + "))";
}

TEST(TestInOut8, AgreesWithGeosOnBlockShapesAwayFromTheBoundary)
{
    const std::vector<std::vector<Pt>> blocks = {
        kSquare,
        {{0, 1000}, {0, 5280}, {5280, 5280}, {5280, 0}, {1000, 0}, {0, 1000}},
        {{0, 0}, {0, 5280}, {2640, 5280}, {2640, 2640}, {5280, 2640}, {5280, 0}, {0, 0}},
        {{0, 0}, {0, 5280}, {1760, 5280}, {1760, 3520}, {3520, 3520}, {3520, 1760}, {5280, 1760}, {5280, 0}, {0, 0}},
        {{0, 0}, {0, 4000}, {5280, 5280}, {5280, 0}, {0, 0}},
        {{1000000, 200000}, {1000000, 205280}, {1003000, 205280}, {1005280, 203000}, {1005280, 200000},
         {1000000, 200000}},
        {{0, 0}, {5280, 0}, {5280, 5280}, {0, 5280}, {0, 0}},
    };
    Geos geos;
    std::mt19937 rng(20240611);
    for (const auto& ring : blocks) {
        GEOSGeometry* poly = geos.Read(Wkt(ring));
        ASSERT_NE(poly, nullptr);
        GEOSGeometry* boundary = GEOSBoundary_r(geos.Ctx(), poly);
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (const Pt& p : ring)
            xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y),
            ymax = std::max(ymax, p.y);
        std::uniform_real_distribution<double> ux(xmin - 300, xmax + 300), uy(ymin - 300, ymax + 300);
        int tested = 0;
        for (int i = 0; i < 3000; ++i) {
            const double x = ux(rng), y = uy(rng);
            GEOSGeometry* point = geos.Read("POINT(" + std::to_string(x) + " " + std::to_string(y) + ")");
            double distance = 0;
            GEOSDistance_r(geos.Ctx(), point, boundary, &distance);
            if (distance > 2.0) {
                const int expected = GEOSContains_r(geos.Ctx(), poly, point) == 1 ? 1 : 0;
                EXPECT_EQ(InOut(ring, x, y), expected) << Wkt(ring) << " at " << x << ", " << y;
                ++tested;
            }
            geos.Free(point);
        }
        EXPECT_GT(tested, 2500);
        geos.Free(boundary);
        geos.Free(poly);
    }
}

#endif

} // namespace
