// Setting items: initial values, type codes, change rules and copies.
#include "KvSetItem.h"
#include "../KvSetItemVec_p.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(CKvSetItem, NewItemsHoldInitialValuesAndTypeCodes)
{
    EXPECT_EQ(CKvSetItem().GetType(), 0);
    EXPECT_FALSE(CKvSetItem().GetChanged());

    CKvSetInt i;
    CKvSetDbl d;
    CKvSetStr s;
    CKvSetBool b;
    CKvSetVecInt vi;
    CKvSetVecDbl vd;
    CKvSetVecString vs;
    CKvSetVecBool vb;
    const CKvSetItem* items[] = {&i, &d, &s, &b, &vi, &vd, &vs, &vb};
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(items[code]->GetType(), code);
        EXPECT_FALSE(items[code]->GetChanged());
    }
    EXPECT_EQ(i.GetValue(), 0);
    EXPECT_EQ(d.GetValue(), 0.0);
    EXPECT_EQ(s.GetValue(), "N/A");
    EXPECT_FALSE(b.GetValue());
    EXPECT_TRUE(vi.GetValue().empty());
    EXPECT_TRUE(vd.GetValue().empty());
    EXPECT_TRUE(vs.GetValue().empty());
    EXPECT_TRUE(vb.GetValue().empty());
}

TEST(CKvSetItem, StringChangeIsByteExact)
{
    CKvSetStr s;
    s.SetValue("N/A");
    EXPECT_FALSE(s.GetChanged());
    s.SetValue("n/a");
    EXPECT_TRUE(s.GetChanged());
    EXPECT_EQ(s.GetValue(), "n/a");

    CKvSetStr empty;
    empty.SetValue("");
    EXPECT_TRUE(empty.GetChanged());
    EXPECT_EQ(empty.GetValue(), "");
}

TEST(CKvSetItem, DoubleWithinToleranceIsDiscarded)
{
    struct Case
    {
        double stored;
        double set;
        bool changed;
        double after;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.0, 0.00000005, false, 0.0},
        {0.0, 0.0000001, false, 0.0},
        {0.0, 0.0000002, true, 0.0000002},
        {0.0, -0.0000002, true, -0.0000002},
        {1000.0, 1000.00000009, false, 1000.0},
        {0.0, nan, false, 0.0},
    };
    for (const Case& c : cases) {
        CKvSetDbl d;
        d.GetValue() = c.stored;
        d.SetValue(c.set);
        EXPECT_EQ(d.GetChanged(), c.changed) << c.stored << " <- " << c.set;
        EXPECT_EQ(d.GetValue(), c.after) << c.stored << " <- " << c.set;
    }
}

TEST(CKvSetItem, VectorsChangeOnLengthOrElement)
{
    CKvSetVecDbl d;
    d.SetValue({1.0, 2.0});
    d.SetChanged(false);
    d.SetValue({1.0, 2.00000001});
    EXPECT_FALSE(d.GetChanged());
    EXPECT_EQ(d.GetValue()[1], 2.0);
    d.SetValue({1.0});
    EXPECT_TRUE(d.GetChanged());
    EXPECT_EQ(d.GetValue(), std::vector<double>{1.0});

    CKvSetVecInt i;
    i.SetValue({});
    EXPECT_FALSE(i.GetChanged());
    i.SetValue({3, 4});
    i.SetChanged(false);
    i.SetValue({3, 5});
    EXPECT_TRUE(i.GetChanged());

    CKvSetVecBool b;
    b.SetValue({true});
    EXPECT_TRUE(b.GetChanged());
    b.SetChanged(false);
    b.SetValue({true});
    EXPECT_FALSE(b.GetChanged());

    CKvSetVecString s;
    EXPECT_TRUE(s.VecsEqual({}));
    s.SetValue({"A", "B"});
    EXPECT_TRUE(s.VecsEqual({"A", "B"}));
    EXPECT_FALSE(s.VecsEqual({"A", "b"}));
    EXPECT_FALSE(s.VecsEqual({"A"}));
}

TEST(CKvSetItem, SetValueNeverClearsTheFlag)
{
    CKvSetInt i;
    i.SetValue(5);
    EXPECT_TRUE(i.GetChanged());
    i.SetValue(5);
    EXPECT_TRUE(i.GetChanged());
    i.SetChanged(false);
    i.SetValue(5);
    EXPECT_FALSE(i.GetChanged());
}

TEST(CKvSetItem, CopyKeepsValueTypeAndFlag)
{
    CKvSetVecString source;
    source.SetValue({"GULF_MEXICO", ""});
    CKvSetVecString copy(source);
    EXPECT_TRUE(copy.GetChanged());
    EXPECT_EQ(copy.GetType(), 6);
    EXPECT_EQ(copy.GetValue(), source.GetValue());
    copy.GetValue().push_back("X");
    EXPECT_EQ(source.GetValue().size(), 2u);

    CKvSetStr a;
    CKvSetStr b;
    b.SetValue("x");
    a = b;
    EXPECT_TRUE(a.GetChanged());
    EXPECT_EQ(a.GetValue(), "x");
}
