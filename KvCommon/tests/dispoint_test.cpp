// CKvDispPoint, CKvNavKey, CKvProjectInfo: construction, copies and the
// point sum.
#include "KvDispPoint.h"
#include "KvNavKey.h"
#include "KvProjectInfo.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CKvDispPoint, DefaultIsOriginWithPenDown)
{
    const CKvDispPoint p;
    EXPECT_EQ(p.GetX(), 0.0);
    EXPECT_EQ(p.GetY(), 0.0);
    EXPECT_EQ(p.GetZ(), 0.0);
    EXPECT_TRUE(p.GetDown());
}

TEST(CKvDispPoint, SumTakesXYOnlyAndPutsPenDown)
{
    const CKvDispPoint a(1, 2, 3, false), b(4, 5, 6, false);
    const CKvDispPoint s = a + b;
    EXPECT_EQ(s.GetX(), 5.0);
    EXPECT_EQ(s.GetY(), 7.0);
    EXPECT_EQ(s.GetZ(), 0.0);
    EXPECT_TRUE(s.GetDown());
}

TEST(CKvDispPoint, TextConstructorReadsLeadingNumbers)
{
    struct Case
    {
        const char* text;
        double value;
    } cases[] = {{"12.5abc", 12.5}, {"", 0.0}, {"abc", 0.0}, {"-3e2x", -300.0}, {"  7", 7.0}};
    for (const Case& c : cases) {
        const CKvDispPoint p(c.text, c.text, c.text, false);
        EXPECT_EQ(p.GetX(), c.value) << c.text;
        EXPECT_EQ(p.GetY(), c.value) << c.text;
        EXPECT_EQ(p.GetZ(), c.value) << c.text;
        EXPECT_FALSE(p.GetDown());
    }
}

TEST(CKvDispPoint, SettersAcceptEveryValue)
{
    CKvDispPoint p;
    for (double v : {0.0, -1.5, 1e300, -std::numeric_limits<double>::max()}) {
        EXPECT_TRUE(p.SetX(v));
        EXPECT_TRUE(p.SetY(v));
        EXPECT_TRUE(p.SetZ(v));
        EXPECT_EQ(p.GetX(), v);
        EXPECT_EQ(p.GetY(), v);
        EXPECT_EQ(p.GetZ(), v);
    }
}

TEST(CKvDispPoint, CopiesAreIndependentAndSelfAssignmentKeepsThePoint)
{
    CKvDispPoint a(1, 2, 3, false);
    CKvDispPoint b(a);
    b.SetX(9);
    EXPECT_EQ(a.GetX(), 1.0);
    CKvDispPoint& same = a;
    a = same;
    EXPECT_EQ(a.GetX(), 1.0);
    EXPECT_EQ(a.GetY(), 2.0);
    EXPECT_EQ(a.GetZ(), 3.0);
    EXPECT_FALSE(a.GetDown());
}

TEST(CKvNavKey, StartsEmptyAndCopiesBothTexts)
{
    CKvNavKey key;
    EXPECT_EQ(key.GetDataset(), "");
    EXPECT_EQ(key.GetID(), "");
    key.SetDataset("GULF_MEXICO");
    key.SetID("OCS-G 1234");
    CKvNavKey copy;
    copy = key;
    key.SetID("other");
    EXPECT_EQ(copy.GetDataset(), "GULF_MEXICO");
    EXPECT_EQ(copy.GetID(), "OCS-G 1234");
}

TEST(CKvProjectInfo, DefaultsAndCopy)
{
    CKvProjectInfo info;
    EXPECT_FALSE(info.GetIsZV());
    EXPECT_FALSE(info.GetIs3D());
    EXPECT_FALSE(info.GetIsGIS());
    EXPECT_FALSE(info.GetIsZVLeaseColorMap());
    EXPECT_EQ(info.GetProjFolder(), "TempData");
    info.SetIs3D(true);
    info.SetISGIS(true);
    info.SetProjFolder("Projects\\North");
    const CKvProjectInfo copy(info);
    EXPECT_TRUE(copy.GetIs3D());
    EXPECT_TRUE(copy.GetIsGIS());
    EXPECT_FALSE(copy.GetIsZV());
    EXPECT_EQ(copy.GetProjFolder(), "Projects\\North");
}
