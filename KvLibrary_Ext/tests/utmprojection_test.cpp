// The UTM projection code of a map's centre longitude.
#include "KvLibrary_Doc.h"

#include <gtest/gtest.h>

namespace {

TEST(UtmProjection, TheMeanLongitudesZoneGivesAlaskaOrGulfCodes)
{
    const struct
    {
        double longitude;
        int projection;
    } cases[] = {{-180, 1601}, {-177, 1601},  {-147, 1606}, {-126.0001, 1609}, {-126, 0},
                 {-120, 0},    {-100, 114},   {-94.5, 115}, {-90, 116},        {-84, 0},
                 {-186, 0},    {-192, 0},     {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CKvLibrary_Doc::GetUTMProjection(c.longitude, c.longitude), c.projection) << c.longitude;
    // Only the mean counts.
    EXPECT_EQ(CKvLibrary_Doc::GetUTMProjection(-100, -80), 116);
}

} // namespace
