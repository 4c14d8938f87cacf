// CKvMath: rounding and the quadrant form of drift azimuths.
#include "KvMath.h"

#include <gtest/gtest.h>

TEST(CKvMath, RoundNumberHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        unsigned digits;
        double expected;
    } cases[] = {
        {2.345, 2, 2.35}, {-2.345, 2, -2.35}, {2.344, 2, 2.34}, {2.5, 0, 3.0},   {-2.5, 0, -3.0},
        {0.0, 3, 0.0},    {1.0049, 2, 1.0},   {7.25, 1, 7.3},   {-7.25, 1, -7.3}, {59.995, 2, 60.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CKvMath::S_RoundNumber(c.value, c.digits), c.expected) << c.value << " " << c.digits;
}

TEST(CKvMath, RoundNumberBeyondThirtyTwoBitsStaysExact)
{
    // 3e9 * 10 does not fit 32 bits; the result must still be the value.
    EXPECT_DOUBLE_EQ(CKvMath::S_RoundNumber(3.0e9, 1), 3.0e9);
    EXPECT_DOUBLE_EQ(CKvMath::S_RoundNumber(-3.0e9 - 0.5, 0), -3.0e9 - 1.0);
    EXPECT_DOUBLE_EQ(CKvMath::S_RoundNumber(1.25, 12), 1.25);
}

TEST(CKvMath, RoundUpAndDown)
{
    EXPECT_EQ(CKvMath::S_RoundUpNumber(4.0, 0), 4.0);
    EXPECT_EQ(CKvMath::S_RoundUpNumber(4.01, 0), 5.0);
    EXPECT_EQ(CKvMath::S_RoundUpNumber(-4.01, 0), -5.0);
    EXPECT_EQ(CKvMath::S_RoundUpNumber(2.1, 0), 3.0);
    EXPECT_EQ(CKvMath::S_RoundUpNumber(-2.1, 0), -3.0);
    EXPECT_DOUBLE_EQ(CKvMath::S_RoundUpNumber(1.231, 2), 1.24);
    EXPECT_EQ(CKvMath::S_RoundDownNumber(2399, 2), 2300.0);
    EXPECT_EQ(CKvMath::S_RoundDownNumber(2345, 2), 2300.0);
    EXPECT_EQ(CKvMath::S_RoundDownNumber(-2345, 2), -2300.0);
    EXPECT_EQ(CKvMath::S_RoundDownNumber(99, 2), 0.0);
    EXPECT_EQ(CKvMath::S_RoundDownNumber(1715, 2), 1700.0);
}

TEST(CKvMath, DriftQuadrantAndAngle)
{
    struct Case
    {
        double azimuth;
        const char* quadrant;
        double angle;
    } cases[] = {
        {0, "NE", 0},     {90, "NE", 90},   {135, "SE", 45},  {180, "SE", 0},  {225, "SW", 45},
        {270, "SW", 90},  {315, "NW", 45},  {360, "NW", 0},   {-30, "NE", -30}, {45.5, "NE", 45.5},
        {359, "NW", 1},   {181, "SW", 1},
        // Azimuths at or below -90 and above 360 are brought into 0-360
        // first, so the angle within the quadrant stays within 0-90.
        {-90, "SW", 90},  {-135, "SW", 45}, {400, "NE", 40}, {720, "NE", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvMath::S_GetDriftQuad(c.azimuth), c.quadrant) << c.azimuth;
        EXPECT_DOUBLE_EQ(CKvMath::S_GetDriftDir(c.azimuth), c.angle) << c.azimuth;
    }
}
