// Drawing, erasing and the editor's updates of display items, seen through
// a context that records what it receives: the colours used for custom
// items, the erase colours, moves, rotations and the redraw of Update.
#include "items_testutil.h"

#include "KvDispUpdate.h"

#include <gtest/gtest.h>

using itemtest::Points;
using itemtest::Recorder;

namespace {

T_KV_STRUC_UPDATE Record(char code, CKvDisplayContext* context, double dx = 0, double dy = 0, double angle = 0)
{
    T_KV_STRUC_UPDATE record;
    record.m_cCode = code;
    record.m_pContext = context;
    record.m_dX = dx;
    record.m_dY = dy;
    record.m_dAngle = angle;
    return record;
}

} // namespace

TEST(ItemDraw, CustomColoursWhileDrawing)
{
    struct Case
    {
        unsigned char code;
        KVColor drawn;
    } cases[] = {{0, 5}, {'m', 11}, {'r', 11}, {'d', 246}, {'v', 246}, {'o', 246}};
    for (const Case& c : cases) {
        Recorder recorder;
        CKvDispPolyLine line(Points({{0, 0}, {1, 1}}));
        CKvDispText text;
        CKvDispArc arc;
        CKvDispCircle circle;
        for (CKvDisplayItem* item : std::initializer_list<CKvDisplayItem*>{&line, &text, &arc, &circle}) {
            item->SetColor(5, 0);
            item->SetCustomCode(c.code);
            item->Draw(&recorder);
            EXPECT_EQ(item->GetColor(), 5);
        }
        // Arcs and circles marked for erasing are not drawn.
        const std::string kinds = c.code == 'd' ? "LT" : "LTAC";
        ASSERT_EQ(recorder.Summary(), kinds) << c.code;
        for (const auto& drawn : recorder.Calls())
            EXPECT_EQ(drawn.color, c.drawn) << c.code << " " << drawn.kind;
    }
}

TEST(ItemDraw, InvisibleItems)
{
    Recorder recorder;
    CKvDispPolyLine line(Points({{0, 0}, {1, 1}}));
    CKvDispText text;
    CKvDispCircle circle;
    CKvDispPolygon polygon(Points({{0, 0}, {1, 1}, {1, 0}}));
    for (CKvDisplayItem* item : std::initializer_list<CKvDisplayItem*>{&line, &text, &circle, &polygon}) {
        item->SetVisibility(false);
        item->Draw(&recorder);
    }
    // Circles and polygons leave the visibility to the context.
    EXPECT_EQ(recorder.Summary(), "CP");
}

TEST(ItemDraw, EraseColours)
{
    Recorder recorder;
    CKvDispPolyLine line(Points({{0, 0}, {1, 1}}));
    CKvDispText text;
    CKvDispArc arc;
    CKvDispCircle circle;
    for (CKvDisplayItem* item : std::initializer_list<CKvDisplayItem*>{&line, &text, &arc, &circle}) {
        item->SetColor(7, 0);
        item->Erase(&recorder);
        EXPECT_EQ(item->GetColor(), 7);
    }
    ASSERT_EQ(recorder.Summary(), "LTAC");
    EXPECT_EQ(recorder.Calls()[0].color, 99);
    EXPECT_EQ(recorder.Calls()[1].color, 99);
    EXPECT_EQ(recorder.Calls()[2].color, 0);
    EXPECT_EQ(recorder.Calls()[3].color, 0);
    // Polygons and groups redraw themselves through the dispatch.
    recorder.Clear();
    CKvDispPolygon polygon(Points({{0, 0}, {1, 1}, {1, 0}}));
    polygon.Erase(&recorder);
    EXPECT_EQ(recorder.Summary(), "P");
}

TEST(ItemDraw, MoveUpdateShiftsVertices)
{
    Recorder recorder;
    std::vector<CKvDispPoint> points{CKvDispPoint(1, 2, 3, true), CKvDispPoint(4, 5, 6, false)};
    CKvDispPolyLine line(points);
    CKvDispPolygon polygon(points);
    for (CKvDispPolyLine* item : {&line, static_cast<CKvDispPolyLine*>(&polygon)}) {
        const T_KV_STRUC_UPDATE record = Record('m', &recorder, 10, -5);
        item->Update(&record);
        EXPECT_EQ(item->GetPoint(0).GetX(), 11.0);
        EXPECT_EQ(item->GetPoint(0).GetY(), -3.0);
        EXPECT_EQ(item->GetPoint(1).GetZ(), 6.0);
        EXPECT_TRUE(item->IsCustomCode('m'));
    }
    // The polyline erases itself (colour 99); a moved item is not redrawn here.
    ASSERT_FALSE(recorder.Calls().empty());
    EXPECT_EQ(recorder.Calls()[0].kind, 'L');
    EXPECT_EQ(recorder.Calls()[0].color, 99);
}

TEST(ItemDraw, RotateUpdateLeavesPolylinesAlone)
{
    Recorder recorder;
    CKvDispPolyLine line(Points({{1, 1}, {2, 2}}));
    const T_KV_STRUC_UPDATE record = Record('r', &recorder, 0, 0, 45);
    line.Update(&record);
    EXPECT_EQ(line.GetPoint(1).GetX(), 2.0);
    // Erased, then redrawn in the highlight colour by Update.
    EXPECT_EQ(recorder.Summary(), "LL");
    EXPECT_EQ(recorder.Calls()[1].color, 246);
}

TEST(ItemDraw, UnknownCodeErasesAndStops)
{
    Recorder recorder;
    CKvDispPolyLine line(Points({{1, 1}, {2, 2}}));
    line.SetColor(4, 0);
    const T_KV_STRUC_UPDATE record = Record('z', &recorder);
    line.Update(&record);
    EXPECT_TRUE(line.IsCustomCode('c'));
    // Erased by the item, and not redrawn: only rotated custom items are.
    ASSERT_EQ(recorder.Summary(), "L");
    EXPECT_EQ(recorder.Calls()[0].color, 99);

    recorder.Clear();
    CKvDispText text;
    text.SetVisibility(false);
    text.Update(&record);
    EXPECT_TRUE(text.GetVisibility());
}

TEST(ItemDraw, FinishAndHighlight)
{
    Recorder recorder;
    CKvDispPolyLine line(Points({{1, 1}, {2, 2}}));
    line.SetColor(4, 0);
    const T_KV_STRUC_UPDATE highlight = Record('v', &recorder);
    line.Update(&highlight);
    // Erased, then redrawn in 246 by the base update; Update itself redraws
    // only rotated custom items.
    ASSERT_EQ(recorder.Summary(), "LL");
    EXPECT_EQ(recorder.Calls()[0].color, 99);
    EXPECT_EQ(recorder.Calls()[1].color, 246);
    EXPECT_EQ(line.GetColor(), 4);

    recorder.Clear();
    const T_KV_STRUC_UPDATE finish = Record('f', &recorder);
    line.Update(&finish);
    EXPECT_FALSE(line.IsCustomCode('c'));
    ASSERT_EQ(recorder.Summary(), "LL");
    EXPECT_EQ(recorder.Calls()[1].color, 4);
}

TEST(ItemDraw, TextUpdates)
{
    Recorder recorder;
    CKvDispText text;
    text.SetPoint(CKvDispPoint(100, 100, 0, false));
    text.SetOffsetPoint(CKvDispPoint(1, 1, 0, true));
    const T_KV_STRUC_UPDATE move = Record('m', &recorder, 5, -2);
    text.Update(&move);
    EXPECT_EQ(text.GetPoint().GetX(), 105.0);
    EXPECT_EQ(text.GetOffsetPoint().GetY(), -1.0);
    EXPECT_TRUE(text.IsCustomCode('o'));
    EXPECT_TRUE(text.GetUseOffsetFlag());

    const T_KV_STRUC_UPDATE rotate = Record('r', &recorder, 0, 0, 33);
    text.Update(&rotate);
    EXPECT_EQ(text.GetDegree(), 33.0);
    EXPECT_FALSE(text.GetUseOffsetFlag());

    const T_KV_STRUC_UPDATE erase = Record('d', &recorder);
    text.Update(&erase);
    EXPECT_FALSE(text.GetVisibility());
}

TEST(ItemDraw, ArcAndCircleUpdates)
{
    Recorder recorder;
    CKvDispArc arc(CKvDispPoint(1, 1, 0, true), 1, 0, 90);
    CKvDispCircle circle(CKvDispPoint(1, 1, 0, true), 1);
    const T_KV_STRUC_UPDATE move = Record('m', &recorder, 2, 3);
    arc.Update(&move);
    circle.Update(&move);
    EXPECT_EQ(arc.GetCenter().GetX(), 3.0);
    EXPECT_EQ(circle.GetCenter().GetY(), 4.0);
    const T_KV_STRUC_UPDATE rotate = Record('r', &recorder, 0, 0, 45);
    arc.Update(&rotate);
    EXPECT_EQ(arc.GetStartAngle(), 0.0f);
    EXPECT_EQ(arc.GetCenter().GetX(), 3.0);
}

TEST(ItemDraw, ResetRecordChangesNoGeometry)
{
    Recorder recorder;
    T_KV_STRUC_UPDATE record = Record('m', &recorder, 9, 9);
    record.Reset();
    EXPECT_EQ(record.m_cCode, 0);
    EXPECT_EQ(record.m_pContext, nullptr);
    EXPECT_TRUE(record.m_ptRef.GetDown());
    CKvDispPolyLine line(Points({{1, 1}}));
    CKvDispText text;
    CKvDispCircle circle(CKvDispPoint(2, 2, 0, true), 1);
    line.Update(&record);
    text.Update(&record);
    circle.Update(&record);
    EXPECT_EQ(line.GetPoint(0).GetX(), 1.0);
    EXPECT_EQ(text.GetPoint().GetX(), 0.0);
    EXPECT_EQ(circle.GetCenter().GetX(), 2.0);
}

TEST(ItemDraw, GroupMoveAndHighlight)
{
    Recorder recorder;
    CKvDispGroup group;
    group.SetColor(40, 0);
    group.SetOrigin(CKvDispPoint(0, 0, 0, true));
    auto* line = new CKvDispPolyLine(Points({{0, 0}, {1, 1}}));
    line->SetColor(3, 0);
    group.AddPrimitive(0, line);
    const T_KV_STRUC_UPDATE move = Record('m', &recorder, 10, -5);
    group.Update(&move);
    EXPECT_EQ(group.GetOrigin().GetX(), 10.0);
    EXPECT_EQ(line->GetPoint(1).GetX(), 11.0);
    EXPECT_TRUE(line->IsCustomCode('m'));
    EXPECT_FALSE(group.UseGroupColor());

    recorder.Clear();
    const T_KV_STRUC_UPDATE highlight = Record('v', &recorder);
    group.Update(&highlight);
    EXPECT_FALSE(group.UseGroupColor());
    EXPECT_EQ(group.GetColor(), 40);
    EXPECT_EQ(line->GetColor(), 40); // key 0 members follow the group's colour
}

TEST(ItemDraw, ContextStarterRunsBeforeTheUpdate)
{
    static CKvDisplayContext* started = nullptr;
    CKvDisplayItem::S_SetContextStarter([](CKvDisplayContext* context) { started = context; });
    Recorder recorder;
    CKvDispCircle circle;
    const T_KV_STRUC_UPDATE record = Record('f', &recorder);
    circle.Update(&record);
    CKvDisplayItem::S_SetContextStarter(nullptr);
    EXPECT_EQ(started, &recorder);
}
