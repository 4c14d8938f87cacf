// Feedback while the mouse moves: exclusive-or ghosts of a move drag that
// follow the mouse and leave nothing behind, the message for a group
// member that cannot be ghosted, snapping ties, and panning.
#include "edit_testenv.h"
#include "kvmessagebox.h"

using edittest::DialogScript;
using edittest::EditView;
using edittest::MapOf;

TEST(EditTrack, GhostsFollowTheMouseAndLeaveNothingBehind)
{
    EditView view;
    view.Add(new CKvDispPolyLine({MapOf(20, 100), MapOf(60, 100)}), L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
    view.Refresh();
    view.Command(EM_MOVE);
    view.Click(40, 100);
    view.Click(0, 0, Qt::RightButton);
    view.Press(40, 100);
    view.Move(40, 140, Qt::LeftButton); // first step: the move starts here
    view.Move(40, 150, Qt::LeftButton); // ghost 10 pixels down
    QImage image = view.Image();
    EXPECT_TRUE(edittest::DrawnNear(image, 30, 110)) << "the ghost";
    EXPECT_FALSE(edittest::DrawnIn(image, QRect(22, 97, 36, 6))) << "the item's own picture is removed";
    view.Move(40, 170, Qt::LeftButton); // ghost 30 pixels down
    image = view.Image();
    EXPECT_TRUE(edittest::DrawnNear(image, 30, 130)) << "the new ghost";
    EXPECT_FALSE(edittest::DrawnIn(image, QRect(22, 107, 36, 6))) << "the last ghost is gone";
    view.Release(40, 170);
    image = view.Image();
    EXPECT_TRUE(edittest::DrawnNear(image, 30, 130)) << "moved by 30 pixels";
    EXPECT_FALSE(edittest::DrawnIn(image, QRect(22, 97, 36, 6)));
}

TEST(EditTrack, AGroupMemberThatCannotBeGhostedIsReported)
{
    EditView view;
    auto* group = new CKvDispGroup;
    group->AddPrimitive(1, new CKvDispPolyLine({MapOf(20, 100), MapOf(60, 100)}));
    group->AddPrimitive(2, new CKvDispCircle(MapOf(40, 100), 5.0));
    view.Add(group, L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
    view.Refresh();
    view.Command(EM_MOVE);
    view.Click(25, 100);
    view.Click(0, 0, Qt::RightButton);
    kvui::MessageCapture boxes;
    view.Press(25, 100);
    view.Move(25, 110, Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 0u) << "the first step only starts the move";
    view.Move(25, 120, Qt::LeftButton);
    view.Move(25, 130, Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Unable to move this item", "Unable to move this item"}));
    view.Release(25, 130);
    auto moved = view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
    ASSERT_EQ(moved.size(), 1u);
    auto* circle = dynamic_cast<CKvDispCircle*>(static_cast<CKvDispGroup*>(moved[0].get())->GetGroupItem(2));
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->GetCenter().GetY(), 80.0) << "the circle moves with the group at the release";
}

TEST(EditTrack, SnappingToEquallyNearCornersTakesTheLaterOne)
{
    EditView view;
    view.Add(new CKvDispPolyLine({MapOf(40, 100), MapOf(120, 100)}), L_LEASE_BLOCKS, C_CULT_LB_BOUND);
    view.Refresh();
    DialogScript accept([](kvui::KvDialog& d) { DialogScript::Press(d, kvui::IDOK); });
    view.Command(EM_NEW_POLYLINE);
    view.Command(EM_SNAP);
    view.Move(80, 100);
    ASSERT_TRUE(view.editor->GetSnapPointSet());
    EXPECT_DOUBLE_EQ(view.editor->GetSnapPoint().GetX(), 120.0);
    EXPECT_FALSE(view.editor->GetSnapFoundByZone()) << "found through the boundary under the cursor";
    view.Move(50, 100);
    EXPECT_DOUBLE_EQ(view.editor->GetSnapPoint().GetX(), 40.0);
    view.Command(EM_SNAP); // off
    EXPECT_FALSE(view.editor->GetSnapPointSet());
}

TEST(EditTrack, PanShiftsTheViewByTheMouseMovement)
{
    EditView view;
    view.map.SetViewPort(gltest::P(0, 0), gltest::P(400, 400)); // two map units a pixel
    view.editor->V_DoPan(QPoint(100, 100), QPoint(110, 100));
    CKvDispPoint lowerLeft, upperRight;
    view.map.GetViewPort(lowerLeft, upperRight);
    EXPECT_NEAR(lowerLeft.GetX(), -20.0, 1e-9) << "the map follows the mouse to the right";
    EXPECT_NEAR(upperRight.GetX(), 380.0, 1e-9);
    EXPECT_NEAR(lowerLeft.GetY(), 0.0, 1e-9);

    view.editor->SetPanOption(7, true);
    view.Command(EM_PAN);
    view.Press(50, 50);
    view.Move(60, 70, Qt::LeftButton); // without the pan option: only the anchor moves
    view.map.GetViewPort(lowerLeft, upperRight);
    EXPECT_NEAR(lowerLeft.GetX(), -20.0, 1e-9);

    view.editor->SetPanOption(CKvDispCustomExt::PAN_OPTION, true);
    view.Move(70, 60, Qt::LeftButton);
    view.map.GetViewPort(lowerLeft, upperRight);
    EXPECT_NEAR(lowerLeft.GetX(), -40.0, 1e-9);
    EXPECT_NEAR(lowerLeft.GetY(), -20.0, 1e-9) << "10 pixels up moves the map up";
    view.Release(70, 60);
    EXPECT_EQ(view.editor->GetCurMode(), EM_PAN);
}
