// The editor's drawing tools driven with synthetic mouse events: each kind
// of object filed into the custom layer with its geometry, the rubber bands
// on the overlay, the text and polyline dialogs, and what an empty vertex
// buffer or a click without movement leaves behind.
#include "KvDispEditOverlay_p.h"
#include "KvNewLineCtrlDlg.h"
#include "KvNewTextDlg.h"
#include "edit_testenv.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QDoubleSpinBox>

using edittest::DialogScript;
using edittest::EditView;
using edittest::MapOf;

namespace {

void ExpectPoint(const CKvDispPoint& p, const CKvDispPoint& expected, const char* what)
{
    EXPECT_DOUBLE_EQ(p.GetX(), expected.GetX()) << what;
    EXPECT_DOUBLE_EQ(p.GetY(), expected.GetY()) << what;
}

} // namespace

TEST(EditTools, LineRectangleAndCircleFollowThePressAndTheRelease)
{
    EditView view;
    view.Refresh();
    view.Command(EM_NEW_LINE);
    view.Press(20, 30);
    view.Release(80, 60);
    auto lines = view.Items(L_CUSTOM, C_CULT_CUSTOM_LINE_TEXT);
    ASSERT_EQ(lines.size(), 1u);
    auto* line = static_cast<CKvDispPolyLine*>(lines[0].get());
    ASSERT_EQ(line->GetSize(), 2);
    ExpectPoint(line->GetPoint(0), MapOf(20, 30), "line start");
    ExpectPoint(line->GetPoint(1), MapOf(80, 60), "line end");
    EXPECT_EQ(line->GetColor(), CKvDispCustomExt::m_eLineColor);
    EXPECT_NEAR(line->GetDegree(), 333.43494882, 1e-6) << "direction from start to end";

    // the rectangle and circle tools take their start from a middle press
    // and end at a left release
    view.Command(EM_NEW_RECT);
    view.Press(20, 20, Qt::MiddleButton);
    view.Move(40, 40, Qt::MiddleButton);
    view.Release(40, 40, Qt::MiddleButton);
    EXPECT_TRUE(view.Items(L_CUSTOM, C_CULT_CUSTOM_POLY_TEXT).empty()) << "a drag only shows the band";
    view.Release(60, 50);
    auto rects = view.Items(L_CUSTOM, C_CULT_CUSTOM_POLY_TEXT);
    ASSERT_EQ(rects.size(), 1u);
    auto* rect = static_cast<CKvDispPolyLine*>(rects[0].get());
    ASSERT_EQ(rect->GetSize(), 5);
    const CKvDispPoint corners[] = {MapOf(20, 20), MapOf(20, 50), MapOf(60, 50), MapOf(60, 20), MapOf(20, 20)};
    for (int i = 0; i < 5; ++i)
        ExpectPoint(rect->GetPoint(i), corners[i], "rectangle corner");

    view.Command(EM_NEW_CIRCLE);
    view.Press(100, 100, Qt::MiddleButton);
    view.Release(100, 100, Qt::MiddleButton);
    view.Release(140, 20); // only the horizontal distance counts
    auto circles = view.Items(L_CUSTOM, C_CULT_CUSTOM_CIRCLE_TEXT);
    ASSERT_EQ(circles.size(), 1u);
    auto* circle = static_cast<CKvDispCircle*>(circles[0].get());
    ExpectPoint(circle->GetCenter(), MapOf(100, 100), "circle centre");
    EXPECT_DOUBLE_EQ(circle->GetRadius(), 20.0);

    // every new object is drawn at once
    const QImage image = view.Image();
    EXPECT_TRUE(edittest::DrawnNear(image, 50, 45)) << "line";
    EXPECT_TRUE(edittest::DrawnNear(image, 20, 35)) << "rectangle";
    EXPECT_TRUE(edittest::DrawnNear(image, 120, 100)) << "circle";
    EXPECT_FALSE(edittest::DrawnNear(image, 150, 150));
}

TEST(EditTools, ReleaseOnThePressPixelMakesNoLine)
{
    EditView view;
    view.Refresh();
    view.Command(EM_NEW_LINE);
    view.Click(40, 40);
    EXPECT_TRUE(view.Items(L_CUSTOM, C_CULT_CUSTOM_LINE_TEXT).empty());
    EXPECT_EQ(view.map.GetDispLayer(L_CUSTOM), nullptr);
}

TEST(EditTools, LineRubberBandReplacesThePreviousBandOnTheOverlay)
{
    EditView view;
    view.Refresh();
    view.Command(EM_NEW_LINE);
    view.Press(10, 10, Qt::MiddleButton); // a middle-button drag shows the band
    view.Move(50, 20, Qt::MiddleButton);
    view.Move(90, 70, Qt::MiddleButton);
    const auto* band = view.editor->GetRubberBand();
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->GetLine().has_value());
    EXPECT_EQ(*band->GetLine(), QLine(10, 10, 90, 70));
    const QImage overlay = const_cast<kvdispedit::RubberBandOverlay*>(band)->grab().toImage();
    EXPECT_EQ(overlay.pixelColor(50, 40).alpha(), 255) << "the band at the mouse";
    EXPECT_EQ(overlay.pixelColor(30, 15).alpha(), 0) << "the first band is gone, nothing painted in its place";
    view.Release(90, 70, Qt::MiddleButton);
    EXPECT_TRUE(view.Items(L_CUSTOM, C_CULT_CUSTOM_LINE_TEXT).empty()) << "the middle release makes nothing";
}

TEST(EditTools, TextDialogGivesTheTextItsAttributes)
{
    EditView view;
    view.Refresh();
    view.Command(EM_NEW_TEXT);
    DialogScript script([](kvui::KvDialog& d) {
        d.SetDlgItemText(CKvNewTextDlg::IDC_TEXT, "PLATFORM A");
        d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_HEIGHT)->setValue(0.2);
        d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_ANGLE)->setValue(30);
        auto* vert = d.Item<QComboBox>(CKvNewTextDlg::IDC_VERT_JUST);
        vert->setCurrentIndex(vert->findText("BELOW"));
        auto* horz = d.Item<QComboBox>(CKvNewTextDlg::IDC_HORZ_JUST);
        horz->setCurrentIndex(horz->findText("LEFT"));
        DialogScript::Press(d, kvui::IDOK);
    });
    view.Click(50, 60);
    EXPECT_EQ(script.Runs(), 1);
    auto texts = view.Items(L_CUSTOM, C_CULT_CUSTOM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    auto* text = static_cast<CKvDispText*>(texts[0].get());
    EXPECT_EQ(text->GetLabel(), "PLATFORM A");
    ExpectPoint(text->GetPoint(), MapOf(50, 60), "text anchor");
    EXPECT_FLOAT_EQ(text->GetVertHeight(), 400.0f) << "0.2 inch at 1:2000 in feet";
    EXPECT_DOUBLE_EQ(text->GetDegree(), 30.0);
    EXPECT_EQ(text->GetVertJustify(), 'b');
    EXPECT_EQ(text->GetHorzJustify(), 'l');
    EXPECT_TRUE(view.editor->GetTypedText().empty());
}

TEST(EditTools, TextHeightFollowsTheMapUnits)
{
    EditView view(false, 2000);
    EXPECT_FLOAT_EQ(view.editor->GetFontHeight(0.2), 400.0f);
    view.bounds.SetFeet(false);
    EXPECT_EQ(view.editor->GetFontHeight(0.2), static_cast<float>(10.160020330363242));
}

TEST(EditTools, PolylineVerticesComeFromClicksAndTheRightButtonFinishesIt)
{
    EditView view;
    view.Refresh();
    DialogScript accept([](kvui::KvDialog& d) { DialogScript::Press(d, kvui::IDOK); });
    view.Command(EM_NEW_POLYLINE);
    ASSERT_EQ(accept.Runs(), 1);
    EXPECT_TRUE(view.editor->IsPolylineInProgress());
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {50, 50}})
        view.Click(x, y);
    EXPECT_EQ(view.editor->GetVertexBuffer().size(), 3u);
    view.Move(120, 80); // the preview follows the mouse; the buffer keeps its vertices
    EXPECT_EQ(view.editor->GetVertexBuffer().size(), 3u);
    view.Click(0, 0, Qt::RightButton);
    auto lines = view.Items(L_CUSTOM, C_CULT_CUSTOM_POLYGON_TEXT);
    ASSERT_EQ(lines.size(), 1u);
    auto* line = static_cast<CKvDispPolyLine*>(lines[0].get());
    ASSERT_EQ(line->GetSize(), 3);
    ExpectPoint(line->GetPoint(2), MapOf(50, 50), "last vertex");
    EXPECT_TRUE(view.editor->GetVertexBuffer().empty());
}

TEST(EditTools, ClosedFilledPolylineBecomesAGroupOfOutlineAndFill)
{
    EditView view;
    view.Refresh();
    view.Command(EM_CLOSE_POLYLINE);
    view.Command(EM_FILL_POLYGON);
    DialogScript accept([](kvui::KvDialog& d) {
        d.CheckDlgButton(CKvNewLineCtrlDlg::IDC_CLOSE_VERTICES, true);
        d.CheckDlgButton(CKvNewLineCtrlDlg::IDC_FILL, true);
        DialogScript::Press(d, kvui::IDOK);
    });
    view.Command(EM_NEW_POLYLINE);
    for (auto [x, y] : {std::pair{20, 20}, {80, 20}, {80, 80}})
        view.Click(x, y);
    view.Click(0, 0, Qt::RightButton);
    auto groups = view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
    ASSERT_EQ(groups.size(), 1u);
    auto* group = static_cast<CKvDispGroup*>(groups[0].get());
    auto* outline = dynamic_cast<CKvDispPolyLine*>(group->GetGroupItem(1));
    auto* fill = dynamic_cast<CKvDispPolygon*>(group->GetGroupItem(2));
    ASSERT_TRUE(outline && fill);
    EXPECT_EQ(outline->GetSize(), 4) << "closed with a copy of the first vertex";
    ExpectPoint(outline->GetPoint(3), MapOf(20, 20), "closing vertex");
    EXPECT_TRUE(fill->GetFill());
    EXPECT_EQ(fill->GetColor(), CKvDispCustomExt::m_eFillColor);
    ExpectPoint(group->GetOrigin(), MapOf(20, 20), "origin");
}

TEST(EditTools, EmptyVertexBuffersMakeNothingAndSayWhy)
{
    EditView view(false);
    kvui::MessageCapture boxes;
    view.editor->V_DoAddNewPoly(false, C_CULT_CUSTOM_POLYGON_TEXT, L_CUSTOM, 0, 0);
    view.editor->V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, 0, 0);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"Unable to create empty polyline", "Unable to create empty polygon"}));
    EXPECT_EQ(view.map.GetDispLayer(L_CUSTOM), nullptr);
}
