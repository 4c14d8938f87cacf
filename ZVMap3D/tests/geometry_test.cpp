// The 3-D map's arithmetic: the widened block box, the cube, the status
// texts and the placement of the picture on a page.
#include "ZV3DGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ZV3DGeometry, WidensTheBoxByWholeBlocksPerSide)
{
    struct Case { int nx, ny; double minX, maxX, minY, maxY; };
    // A block of 100 x 50 at (1000, 2000).
    const Case cases[] = {
        {1, 1, 1000, 1100, 2000, 2050},
        {3, 3, 900, 1200, 1950, 2100},
        {3, 1, 900, 1200, 2000, 2050},
        {2, 2, 1000, 1100, 2000, 2050}, // 2 behaves as 1
        {5, 1, 800, 1300, 2000, 2050},  // two blocks per side
    };
    for (const Case& c : cases) {
        CMinMax2Dd_t box;
        box.m_dMinX = 1000;
        box.m_dMaxX = 1100;
        box.m_dMinY = 2000;
        box.m_dMaxY = 2050;
        ZV3DWidenBox(box, c.nx, c.ny);
        EXPECT_DOUBLE_EQ(box.m_dMinX, c.minX) << c.nx << "x" << c.ny;
        EXPECT_DOUBLE_EQ(box.m_dMaxX, c.maxX) << c.nx << "x" << c.ny;
        EXPECT_DOUBLE_EQ(box.m_dMinY, c.minY) << c.nx << "x" << c.ny;
        EXPECT_DOUBLE_EQ(box.m_dMaxY, c.maxY) << c.nx << "x" << c.ny;
    }
}

TEST(ZV3DGeometry, CubeSpansWholeTickIntervalsAndTheSpaceDiagonal)
{
    struct Case { double maxZ; int interval; int depth; int centerZ; };
    const Case cases[] = {
        {0, 4000, 4000, -2000},     // no data still gives one interval
        {5000, 4000, 8000, -4000},
        {7999, 4000, 8000, -4000},
        {8000, 4000, 12000, -6000}, // a whole interval more at the boundary
        {1500, 1000, 2000, -1000},
        {1500, 0, 4000, -2000},     // no interval: 4000
        {300, 500, 500, -250},
    };
    for (const Case& c : cases) {
        // 30000 x 40000: plane diagonal 50000 (a 3-4-5 triangle).
        const ZV3DCube cube = ZV3DComputeCube(0, 0, 30000, 40000, c.maxZ, c.interval, 0);
        EXPECT_EQ(cube.depth, c.depth) << c.maxZ;
        EXPECT_EQ(cube.centerZ, c.centerZ) << c.maxZ;
        EXPECT_DOUBLE_EQ(cube.planeDiagonal, 50000);
        EXPECT_NEAR(cube.spaceDiagonal, std::hypot(50000.0, c.depth), 1e-6);
        EXPECT_DOUBLE_EQ(cube.centerX, 15000);
        EXPECT_DOUBLE_EQ(cube.centerY, 20000);
        EXPECT_DOUBLE_EQ(cube.minX, -10000);
        EXPECT_DOUBLE_EQ(cube.maxX, 40000);
        EXPECT_NEAR(cube.maxY - cube.minY, cube.spaceDiagonal, 1e-6);
        EXPECT_TRUE(cube.changed);
    }
}

TEST(ZV3DGeometry, CubeIsNewOnlyWhenTheDiagonalMovesAndTheMapHasArea)
{
    const ZV3DCube first = ZV3DComputeCube(0, 0, 30000, 40000, 5000, 4000, 0);
    EXPECT_FALSE(ZV3DComputeCube(0, 0, 30000, 40000, 5000, 4000, first.spaceDiagonal).changed);
    // Less than a whole unit apart counts as the same cube.
    EXPECT_FALSE(ZV3DComputeCube(0, 0, 30000, 40000, 5000, 4000, first.spaceDiagonal + 0.9).changed);
    EXPECT_TRUE(ZV3DComputeCube(0, 0, 30000, 40000, 5000, 4000, first.spaceDiagonal + 1.0).changed);
    EXPECT_TRUE(ZV3DComputeCube(0, 0, 30000, 40000, 9000, 4000, first.spaceDiagonal).changed);
    // No width or no height: a cube, but not a new one.
    const ZV3DCube flat = ZV3DComputeCube(100, 0, 100, 40000, 5000, 4000, 0);
    EXPECT_FALSE(flat.changed);
    EXPECT_GT(flat.spaceDiagonal, 0);
    EXPECT_FALSE(ZV3DComputeCube(0, 7, 30000, 7, 5000, 4000, 0).changed);
}

TEST(ZV3DGeometry, StatusTextsShowOneDecimal)
{
    EXPECT_EQ(ZV3DAngleText(-70, 0, 30), "Angle (Degree) x -70.0 y 0.0 z 30.0");
    EXPECT_EQ(ZV3DOffsetText(0, 0, 0), "Offset (Feet) x 0.0 y 0.0 z 0.0");
    EXPECT_EQ(ZV3DOffsetText(-1000, 2000.25, 3000), "Offset (Feet) x -1000.0 y 2000.2 z 3000.0");
    EXPECT_EQ(ZV3DAngleText(-71, 0, 29), "Angle (Degree) x -71.0 y 0.0 z 29.0");
}

TEST(ZV3DGeometry, PictureFillsTheLimitingSideAndIsCentred)
{
    struct Case { int pw, ph, pageW, pageH; int left, top, width, height; };
    const Case cases[] = {
        // Wide view on a portrait page: the page width, centred vertically.
        {800, 400, 2400, 3300, 0, 1050, 2400, 1200},
        // Tall view on a landscape page: the page height, centred horizontally.
        {400, 800, 3300, 2400, 1050, 0, 1200, 2400},
        // Same proportions: the whole page.
        {300, 200, 3000, 2000, 0, 0, 3000, 2000},
        // Truncated to whole pixels.
        {700, 300, 1000, 1000, 0, 286, 1000, 428},
    };
    for (const Case& c : cases) {
        const ZV3DPlacement p = ZV3DPlacePicture(c.pw, c.ph, c.pageW, c.pageH);
        EXPECT_EQ(p.left, c.left) << c.pw << "x" << c.ph;
        EXPECT_EQ(p.top, c.top) << c.pw << "x" << c.ph;
        EXPECT_EQ(p.width, c.width) << c.pw << "x" << c.ph;
        EXPECT_EQ(p.height, c.height) << c.pw << "x" << c.ph;
    }
    EXPECT_EQ(ZV3DPlacePicture(0, 100, 1000, 1000).width, 0);
}

} // namespace
