// Polylines, polygons, groups, texts, arcs and circles: their geometry
// (rotation, centres, label boxes), group membership and keyed attributes,
// clipping of groups, and the pixel conversions of CKvDispUtil.
#include "items_testutil.h"

#include "KvDispMapClipper.h"
#include "KvDispUtil.h"
#include "KvMapBounds.h"
#include "KvUtilGeo.h"

#include <gtest/gtest.h>

#include <cmath>

using itemtest::Points;

namespace {

void ExpectSamePoints(const std::vector<CKvDispPoint>& a, const std::vector<CKvDispPoint>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].GetX(), b[i].GetX()) << i;
        EXPECT_EQ(a[i].GetY(), b[i].GetY()) << i;
        EXPECT_EQ(a[i].GetZ(), b[i].GetZ()) << i;
        EXPECT_EQ(a[i].GetDown(), b[i].GetDown()) << i;
    }
}

// A clipper over the square 0..100 (clockwise from the lower-left corner).
CKvDispMapClipper SquareClipper()
{
    CKvDispMapClipper clipper;
    std::vector<CKvDispPoint> square = Points({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
    clipper.CreateClipperByPassinBound(square);
    return clipper;
}

} // namespace

TEST(CKvDispPolyLine, RotationUsesTheRotatedCopy)
{
    CKvDispPolyLine line(Points({{1, 0}, {2, 3}, {-4, 5}}));
    const CKvDispPoint centre(1, 1, 0, true);
    std::vector<CKvDispPoint> expected = line.GetVertices();
    CKvUtilGeo::RotatePolyline(expected, centre, 33.0);
    line.V_Rotate(centre, 33.0);
    ExpectSamePoints(line.GetVertices(), expected);
    // A quarter turn about the origin by hand: (x, y) -> (-y, x).
    CKvDispPolyLine quarter(Points({{2, 1}}));
    quarter.V_Rotate(CKvDispPoint(0, 0, 0, true), 90.0);
    EXPECT_NEAR(quarter.GetPoint(0).GetX(), -1.0, 1e-9);
    EXPECT_NEAR(quarter.GetPoint(0).GetY(), 2.0, 1e-9);
    const std::vector<CKvDispPoint> before = line.GetVertices();
    line.V_Rotate(centre, 0.0);
    ExpectSamePoints(line.GetVertices(), before);
}

TEST(CKvDispPolyLine, VertexListAccess)
{
    CKvDispPolyLine line;
    EXPECT_EQ(line.GetSize(), 0);
    line.AddPoint(CKvDispPoint(1, 2, 3, false));
    line.GetVertices().push_back(CKvDispPoint(4, 5, 6, true));
    EXPECT_EQ(line.GetSize(), 2);
    EXPECT_EQ(line.GetPoint(1).GetZ(), 6.0);
    CKvDispPolyLine copy;
    copy = line;
    EXPECT_EQ(copy.GetSize(), 2);
    line.ClearVerticesVector();
    EXPECT_EQ(line.GetSize(), 0);
    EXPECT_EQ(copy.GetSize(), 2);
}

TEST(CKvDispPolyLine, CentreOfTheClosedOutline)
{
    CKvDispPolygon square(Points({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    std::vector<CKvDispPoint> closed = square.GetVertices();
    closed.push_back(closed.front());
    const CKvDispPoint expected = CKvUtilGeo::S_FindPolylineCenter(closed);
    const CKvDispPoint centre = square.GetCenterPt();
    EXPECT_EQ(centre.GetX(), expected.GetX());
    EXPECT_EQ(centre.GetY(), expected.GetY());
    EXPECT_NEAR(centre.GetX(), 5.0, 0.1);
    EXPECT_NEAR(centre.GetY(), 5.0, 0.1);
    CKvDispPolyLine empty;
    EXPECT_EQ(empty.GetCenterPt().GetX(), 0.0);
}

TEST(CKvDispPolygon, CopyIsEmptyAssignmentCopiesEverything)
{
    CKvDispPolygon source(Points({{0, 0}, {1, 1}}));
    source.SetSpecialPolygonFlag(true);
    source.SetDifferentZPolygonFlag(true);
    source.SetMinDepth(-5);
    source.SetMaxDepth(-1);
    source.SetColor(9, 0);
    const CKvDispPolygon fresh(source);
    EXPECT_EQ(fresh.GetSize(), 0);
    EXPECT_FALSE(fresh.GetSpecialPolygonFlag());
    EXPECT_FALSE(fresh.GetDifferentZPolygonFlag());
    EXPECT_EQ(fresh.GetColor(), 8);
    CKvDispPolygon assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetSize(), 2);
    EXPECT_TRUE(assigned.GetSpecialPolygonFlag());
    EXPECT_TRUE(assigned.GetDifferentZPolygonFlag());
    EXPECT_EQ(assigned.GetMinDepth(), -5.0);
    EXPECT_EQ(assigned.GetMaxDepth(), -1.0);
    EXPECT_EQ(assigned.GetColor(), 9);
}

TEST(CKvDispGroup, MembersByKey)
{
    CKvDispGroup group;
    EXPECT_EQ(group.GetColor(), 255);
    auto* a = new CKvDispText;
    auto* b = new CKvDispText;
    auto* c = new CKvDispCircle;
    group.AddPrimitive(5, a);
    group.AddPrimitive(705, c);
    group.AddPrimitive(5, b);
    EXPECT_EQ(group.GetGroupItem(5), a);
    EXPECT_EQ(group.GetGroupItem(705), c);
    EXPECT_EQ(group.GetGroupItem(6), nullptr);
    EXPECT_TRUE(b->IsCustomCode('g'));
    std::vector<CKvDisplayItem*> inMapOrder;
    for (const auto& entry : group.GetGroupMap())
        inMapOrder.push_back(entry.second);
    EXPECT_EQ(inMapOrder, (std::vector<CKvDisplayItem*>{a, b, c}));
    EXPECT_EQ(std::vector<CKvDisplayItem*>(group.GetGroupList().begin(), group.GetGroupList().end()),
              (std::vector<CKvDisplayItem*>{a, c, b}));
}

TEST(CKvDispGroup, AttributesGoToTheKeyAndToKeyZero)
{
    CKvDispGroup group;
    auto* zero = new CKvDispPolyLine;
    auto* three = new CKvDispPolyLine;
    auto* four = new CKvDispPolyLine;
    group.AddPrimitive(0, zero);
    group.AddPrimitive(3, three);
    group.AddPrimitive(4, four);
    group.SetColor(20, 3);
    EXPECT_EQ(zero->GetColor(), 20);
    EXPECT_EQ(three->GetColor(), 20);
    EXPECT_EQ(four->GetColor(), 8);
    EXPECT_EQ(group.GetColor(), 255);
    group.SetColor(30, 0);
    EXPECT_EQ(zero->GetColor(), 30);
    EXPECT_EQ(three->GetColor(), 20);
    EXPECT_EQ(group.GetColor(), 30);
    group.SetLineWidth(6, 4);
    group.SetLineType(2, 4);
    EXPECT_EQ(four->GetLineWidth(), 6);
    EXPECT_EQ(zero->GetLineWidth(), 6);
    EXPECT_EQ(three->GetLineWidth(), 0);
    EXPECT_EQ(four->GetLineType(), 2);
    EXPECT_EQ(group.GetLineWidth(), 0);
}

TEST(CKvDispGroup, ConvertAttrValuesReachesKeyZeroMembers)
{
    CKvDispGroup group;
    auto* member = new CKvDispPolyLine;
    member->SetColor(5, 0);
    member->SetLineWidth(3, 0);
    member->SetLineType(3, 0);
    group.AddPrimitive(0, member);
    group.SetColor(6, 0);
    group.ConvertAttrValues();
    EXPECT_EQ(group.GetColor(), 5);
    EXPECT_EQ(member->GetColor(), 5);
    EXPECT_EQ(member->GetLineWidth(), 0); // the group's width 0 counts as 1
}

TEST(CKvDispGroup, DeleteListFlagDecidesOwnership)
{
    CKvDispText kept;
    {
        CKvDispGroup group;
        group.SetDeleteListFlag(false);
        group.AddPrimitive(1, &kept);
    }
    EXPECT_EQ(kept.GetLabel(), "UNDEFINED");
}

TEST(CKvDispGroup, RotationTurnsMembersNotOrigin)
{
    CKvDispGroup group;
    group.SetOrigin(CKvDispPoint(5, 5, 0, true));
    auto* text = new CKvDispText;
    text->SetPoint(CKvDispPoint(1, 0, 0, false));
    group.AddPrimitive(1, text);
    group.V_Rotate(CKvDispPoint(0, 0, 0, true), 90);
    EXPECT_NEAR(text->GetPoint().GetY(), 1.0, 1e-9);
    EXPECT_EQ(text->GetDegree(), 90.0);
    EXPECT_EQ(group.GetOrigin().GetX(), 5.0);
}

TEST(CKvDispGroup, ClipIsTrueWhenAnyMemberStays)
{
    CKvDispMapClipper clipper = SquareClipper();
    auto text = [](double x, double y) {
        auto* t = new CKvDispText;
        t->SetPoint(CKvDispPoint(x, y, 0, false));
        return t;
    };
    CKvDispGroup empty;
    EXPECT_FALSE(empty.Clip(&clipper));

    CKvDispGroup outside;
    outside.AddPrimitive(1, text(-50, 50));
    outside.AddPrimitive(2, new CKvDispCircle(CKvDispPoint(200, 50, 0, true), 1));
    EXPECT_FALSE(outside.Clip(&clipper));

    CKvDispGroup oneInside;
    oneInside.AddPrimitive(1, text(50, 50));
    auto* line = new CKvDispPolyLine(Points({{-50, 50}, {150, 50}}));
    oneInside.AddPrimitive(2, line);
    EXPECT_TRUE(oneInside.Clip(&clipper));
    EXPECT_EQ(line->GetSize(), 2); // later members are clipped as well
    EXPECT_NEAR(line->GetPoint(0).GetX(), 0.0, 1e-9);

    CKvDispGroup nested;
    nested.AddPrimitive(1, text(50, 50));
    nested.AddPrimitive(2, new CKvDispGroup);
    EXPECT_FALSE(nested.Clip(&clipper));
}

TEST(CKvDispText, Defaults)
{
    CKvDispText text;
    EXPECT_EQ(text.GetLabel(), "UNDEFINED");
    EXPECT_EQ(text.GetFont(), "DEFAULT");
    EXPECT_EQ(text.GetVertHeight(), 10000.0f);
    EXPECT_EQ(text.GetVertJustify(), 'a');
    EXPECT_EQ(text.GetHorzJustify(), 'c');
    EXPECT_EQ(text.GetOffsetID(), "");
    EXPECT_FALSE(text.GetPoint().GetDown());
    EXPECT_TRUE(text.GetOffsetPoint().GetDown());
    EXPECT_FALSE(text.GetUseOffsetFlag());
}

TEST(CKvDispText, IdSetsOffsetIdWithDashes)
{
    CKvDispText text;
    text.SetID("WELL 17 A");
    EXPECT_EQ(text.GetID(), "WELL 17 A");
    EXPECT_EQ(text.GetOffsetID(), "WELL-17-A");
    text.SetOffsetID("OTHER KEY");
    EXPECT_EQ(text.GetOffsetID(), "OTHER-KEY");
    EXPECT_EQ(text.GetID(), "WELL 17 A");
}

TEST(CKvDispText, LengthAndBoxCentre)
{
    CKvDispText text;
    text.SetVertHeight(5);
    text.SetLabel("ABC");
    EXPECT_EQ(text.GetTextLength(2), 25.0);
    text.SetLabel(std::string("AB\0CD", 5));
    EXPECT_EQ(text.GetTextLength(0), 10.0);

    struct Case
    {
        char h, v;
        double x, y;
    } cases[] = {{'l', 'a', 120, 205}, {'r', 'b', 80, 195}, {'c', 'o', 100, 200}, {'c', 'x', 100, 200}};
    for (const Case& c : cases) {
        CKvDispText t;
        t.SetPoint(CKvDispPoint(100, 200, 0, false));
        t.SetVertHeight(10);
        t.SetLabel("ABCD");
        t.SetHorzJustify(c.h);
        t.SetVertJustify(c.v);
        const CKvDispPoint centre = t.GetJustCenter();
        EXPECT_DOUBLE_EQ(centre.GetX(), c.x) << c.h << c.v;
        EXPECT_DOUBLE_EQ(centre.GetY(), c.y) << c.h << c.v;
    }
    // Turned with the label: 'l'/'a' at 90 degrees lies left of and above the anchor.
    CKvDispText turned;
    turned.SetPoint(CKvDispPoint(100, 200, 0, false));
    turned.SetVertHeight(10);
    turned.SetLabel("ABCD");
    turned.SetHorzJustify('l');
    turned.SetDegree(90);
    EXPECT_NEAR(turned.GetJustCenter().GetX(), 95.0, 1e-6);
    EXPECT_NEAR(turned.GetJustCenter().GetY(), 220.0, 1e-6);
}

TEST(CKvDispText, RotationSetsTheDegree)
{
    CKvDispText text;
    text.SetPoint(CKvDispPoint(10, 0, 0, false));
    const CKvDispPoint centre(0, 0, 0, true);
    text.V_Rotate(centre, 30);
    text.V_Rotate(centre, 30);
    EXPECT_EQ(text.GetDegree(), 30.0);
    EXPECT_NEAR(text.GetPoint().GetX(), 5.0, 1e-6);
    EXPECT_NEAR(text.GetPoint().GetY(), 10.0 * std::sin(M_PI / 3), 1e-6);
}

TEST(CKvDispArc, RotationTurnsCentreAndAngles)
{
    CKvDispArc arc(CKvDispPoint(10, 0, 0, true), 2, 10.0f, 50.0f);
    arc.V_Rotate(CKvDispPoint(0, 0, 0, true), 30);
    arc.V_Rotate(CKvDispPoint(0, 0, 0, true), 30);
    EXPECT_EQ(arc.GetStartAngle(), 70.0f);
    EXPECT_EQ(arc.GetEndAngle(), 110.0f);
    EXPECT_NEAR(arc.GetCenter().GetX(), 5.0, 1e-6);
    EXPECT_EQ(arc.GetRadius(), 2.0);

    CKvDispCircle circle(CKvDispPoint(0, 10, 0, true), 3);
    circle.V_Rotate(CKvDispPoint(0, 0, 0, true), 90);
    EXPECT_NEAR(circle.GetCenter().GetX(), -10.0, 1e-6);
    EXPECT_EQ(circle.GetRadius(), 3.0);
}

TEST(CKvDispUtil, FitMapIntoView)
{
    const CKvDispPoint lowerLeft(0, 0, 0, true), upperRight(10, 10, 0, true);
    CKvDispPoint ll, ur;
    EXPECT_DOUBLE_EQ(CKvDispUtil::S_FitMapIntoView(CRect(0, 0, 200, 100), lowerLeft, upperRight, ll, ur), 0.1);
    EXPECT_DOUBLE_EQ(ll.GetX(), -5.0);
    EXPECT_DOUBLE_EQ(ur.GetX(), 15.0);
    EXPECT_DOUBLE_EQ(ll.GetY(), 0.0);
    EXPECT_DOUBLE_EQ(CKvDispUtil::S_FitMapIntoView(CRect(0, 0, 100, 200), lowerLeft, upperRight, ll, ur), 0.1);
    EXPECT_DOUBLE_EQ(ll.GetY(), -5.0);
    EXPECT_DOUBLE_EQ(ur.GetY(), 15.0);
    EXPECT_DOUBLE_EQ(CKvDispUtil::S_FitMapIntoView(CRect(0, 0, 50, 50), lowerLeft, upperRight, ll, ur), 0.2);
    EXPECT_DOUBLE_EQ(ur.GetX(), 10.0);
    EXPECT_EQ(CKvDispUtil::S_FitMapIntoView(CRect(5, 5, 5, 5), lowerLeft, upperRight, ll, ur), 0.0);
    EXPECT_EQ(ur.GetX(), 10.0);
}

TEST(CKvDispUtil, WindowPointsAndUpperRight)
{
    CKvMapBounds bounds;
    bounds.SetXMin(1000);
    bounds.SetXMax(2000);
    bounds.SetYMin(500);
    bounds.SetYMax(1000);
    const CRect client(10, 20, 210, 120);
    CKvDispPoint p = CKvDispUtil::S_ConvertWindowsPt(client, bounds, CKvDispPoint(10, 20, 0, true));
    EXPECT_DOUBLE_EQ(p.GetX(), 1000.0);
    EXPECT_DOUBLE_EQ(p.GetY(), 1000.0);
    EXPECT_FALSE(p.GetDown());
    p = CKvDispUtil::S_ConvertWindowsPt(client, bounds, CKvDispPoint(210, 120, 0, true));
    EXPECT_DOUBLE_EQ(p.GetX(), 2000.0);
    EXPECT_DOUBLE_EQ(p.GetY(), 500.0);
    p = CKvDispUtil::S_ConvertWindowsPt(client, bounds, CKvDispPoint(60, 95, 0, true));
    EXPECT_DOUBLE_EQ(p.GetX(), 1250.0);
    EXPECT_DOUBLE_EQ(p.GetY(), 625.0);

    CKvDispPoint ur;
    EXPECT_TRUE(CKvDispUtil::S_FindMapUR(client, 2.5, CKvDispPoint(100, 50, 0, true), ur));
    EXPECT_DOUBLE_EQ(ur.GetX(), 600.0);
    EXPECT_DOUBLE_EQ(ur.GetY(), 300.0);
}
