// The line and polygon attribute dialog: what OK reports as changed, the
// check-box rules, the vertex lines and the vertices builder.
#include "KvGuiVerticeBuilder.h"
#include "KvNewLineCtrlDlg.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using LineDlg = CKvNewLineCtrlDlg;

E_KV_LINE_OPTION Options(bool modify, bool polygon, bool filled)
{
    E_KV_LINE_OPTION option;
    option.m_bModify = modify;
    option.m_bPolygon = polygon;
    option.m_bFilled = filled;
    return option;
}

QComboBox* Picker(LineDlg& d, int id)
{
    return d.Item<QComboBox>(id);
}

} // namespace

TEST(CKvNewLineCtrlDlg, OptionRecordKeepsItsBitLayout)
{
    E_KV_LINE_OPTION option;
    EXPECT_EQ(sizeof(option), 8u) << "an int and a 32-bit set";
    EXPECT_EQ(option.m_nProjection, 3);
    EXPECT_TRUE(option.m_bByMouse && option.m_bRubberBand && option.m_bFeet);
    EXPECT_FALSE(option.m_bModify || option.m_bPolygon || option.m_bFilled || option.m_bByKeyboard);
    option.m_bByMouse = 0;
    option.m_bFeet = 0;
    option.m_bRubberBand = 0;
    option.m_bModify = 1;
    option.m_bNewVertices = 1;
    unsigned bits = 0;
    std::memcpy(&bits, reinterpret_cast<const char*>(&option) + sizeof(int), sizeof bits);
    EXPECT_EQ(bits, (1u << 2) | (1u << 7));
    option.m_bRubberBand = 1;
    option.m_bFeet = 1;
    std::memcpy(&bits, reinterpret_cast<const char*>(&option) + sizeof(int), sizeof bits);
    EXPECT_EQ(bits, (1u << 2) | (1u << 7) | (1u << 8) | (1u << 9));
}

TEST(CKvNewLineCtrlDlg, OkReportsAChangeOnlyWhenSomethingChanged)
{
    struct Case
    {
        const char* what;
        std::function<void(LineDlg&)> edit;
        bool changed;
        KVColor line, fill;
        unsigned char width, type;
    } cases[] = {
        {"nothing", [](LineDlg&) {}, false, 8, 6, 0, 0},
        {"line colour", [](LineDlg& d) { Picker(d, LineDlg::IDC_LINE_COLOR)->setCurrentIndex(4); }, true, 4, 6, 0, 0},
        {"width and type", [](LineDlg& d) {
             Picker(d, LineDlg::IDC_WEIGHT)->setCurrentIndex(3);
             Picker(d, LineDlg::IDC_TYPE)->setCurrentIndex(2);
         }, true, 8, 6, 3, 2},
    };
    for (const Case& c : cases) {
        LineDlg dlg;
        dlg.SetLineColor(8);
        dlg.SetFillColor(6);
        dlg.SetOptionFlag(Options(false, false, false));
        EXPECT_EQ(dlgtest::Run<LineDlg>(dlg, [&](LineDlg& d) {
                      c.edit(d);
                      dlgtest::Click(d, kvui::IDOK);
                  }),
                  kvui::IDOK);
        EXPECT_EQ(static_cast<bool>(dlg.GetOptionFlag().m_bModify), c.changed) << c.what;
        EXPECT_EQ(dlg.GetLineColor(), c.line) << c.what;
        EXPECT_EQ(dlg.GetFillColor(), c.fill) << c.what;
        EXPECT_EQ(dlg.GetWidth(), c.width) << c.what;
        EXPECT_EQ(dlg.GetType(), c.type) << c.what;
    }
}

TEST(CKvNewLineCtrlDlg, ClosingVerticesGovernsFillAndFillColour)
{
    LineDlg dlg;
    dlg.SetOptionFlag(Options(true, true, true));
    bool fillCheckedAtStart = false, fillColourAtStart = false;
    bool fillChecked = true, fillEnabled = true, fillColour = true;
    dlgtest::Run<LineDlg>(dlg, [&](LineDlg& d) {
        fillCheckedAtStart = d.IsDlgButtonChecked(LineDlg::IDC_FILL);
        fillColourAtStart = d.GetDlgItem(LineDlg::IDC_FILL_COLOR)->isEnabled();
        d.Item<QCheckBox>(LineDlg::IDC_CLOSE_VERTICES)->click(); // off
        fillChecked = d.IsDlgButtonChecked(LineDlg::IDC_FILL);
        fillEnabled = d.GetDlgItem(LineDlg::IDC_FILL)->isEnabled();
        fillColour = d.GetDlgItem(LineDlg::IDC_FILL_COLOR)->isEnabled();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(fillCheckedAtStart);
    EXPECT_TRUE(fillColourAtStart);
    EXPECT_FALSE(fillChecked);
    EXPECT_FALSE(fillEnabled);
    EXPECT_FALSE(fillColour);
    const E_KV_LINE_OPTION out = dlg.GetOptionFlag();
    EXPECT_TRUE(out.m_bModify) << "the closing changed";
    EXPECT_FALSE(out.m_bPolygon);
    EXPECT_FALSE(out.m_bFilled);
}

TEST(CKvNewLineCtrlDlg, VertexLinesRoundTripAndReadCommaOrBlank)
{
    LineDlg dlg;
    dlg.SetUserInputPts({CKvDispPoint(1500.123456, -20.5, 7.0, true), CKvDispPoint(-0.000001, 3e6, 0.0, false)});
    std::vector<CKvDispPoint> points{CKvDispPoint(9, 9, 9, true)};
    EXPECT_EQ(dlg.GetUserInputPts(points, false), 2);
    ASSERT_EQ(points.size(), 3u) << "appended";
    EXPECT_DOUBLE_EQ(points[1].GetX(), 1500.123456);
    EXPECT_DOUBLE_EQ(points[1].GetY(), -20.5);
    EXPECT_DOUBLE_EQ(points[1].GetZ(), 0.0);
    EXPECT_DOUBLE_EQ(points[2].GetX(), -0.000001);
    EXPECT_DOUBLE_EQ(points[2].GetY(), 3e6);
    EXPECT_EQ(dlg.GetUserInputPts(points, true), 2);
    EXPECT_EQ(points.size(), 2u) << "replaced";

    LineDlg empty;
    std::vector<CKvDispPoint> kept{CKvDispPoint(1, 2, 0, true)};
    EXPECT_EQ(empty.GetUserInputPts(kept, true), 0);
    EXPECT_EQ(kept.size(), 1u) << "no line: nothing replaced";
}

TEST(CKvNewLineCtrlDlg, TypedVerticesComeBackThroughTheBuilder)
{
    LineDlg dlg;
    kvui::MessageCapture boxes;
    dlgtest::Run<LineDlg>(dlg, [&](LineDlg& d) {
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& b) {
                for (auto [x, y] : {std::pair{"100", "200"}, {"100.5", " 250 "}, {"100", "200"}}) {
                    b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_X, x);
                    b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_Y, y);
                    dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_ADD);
                }
                QTimer::singleShot(0, &d, [&d] { dlgtest::Click(d, kvui::IDOK); }); // once the builder is gone
                dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_ACCEPT);
            },
            &d);
        dlgtest::Click(d, LineDlg::IDC_NEW_VERTICES);
    });
    const E_KV_LINE_OPTION out = dlg.GetOptionFlag();
    EXPECT_TRUE(out.m_bNewVertices);
    EXPECT_TRUE(out.m_bModify);
    EXPECT_TRUE(out.m_bByKeyboard);
    EXPECT_FALSE(out.m_bByMouse);
    std::vector<CKvDispPoint> points;
    ASSERT_EQ(dlg.GetUserInputPts(points, false), 2) << "the repeated vertex is listed once";
    EXPECT_DOUBLE_EQ(points[0].GetX(), 100.0);
    EXPECT_DOUBLE_EQ(points[0].GetY(), 200.0);
    EXPECT_DOUBLE_EQ(points[1].GetX(), 100.5);
    EXPECT_DOUBLE_EQ(points[1].GetY(), 250.0);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(CKvNewLineCtrlDlg, BuilderLeftWithExitKeepsEntryByMouse)
{
    LineDlg dlg;
    dlgtest::Run<LineDlg>(dlg, [&](LineDlg& d) {
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& b) {
                b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_X, "100");
                b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_Y, "200");
                dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_ADD);
                QTimer::singleShot(0, &d, [&d] { dlgtest::Click(d, kvui::IDOK); });
                dlgtest::Click(b, kvui::IDCANCEL);
            },
            &d);
        dlgtest::Click(d, LineDlg::IDC_NEW_VERTICES);
    });
    const E_KV_LINE_OPTION out = dlg.GetOptionFlag();
    EXPECT_TRUE(out.m_bByMouse);
    EXPECT_FALSE(out.m_bByKeyboard);
    EXPECT_FALSE(out.m_bNewVertices);
    std::vector<CKvDispPoint> points;
    EXPECT_EQ(dlg.GetUserInputPts(points, false), 0) << "nothing typed was taken";
}

TEST(CKvGuiVerticeBuilder, ListsPresetVerticesAndRefusesNonNumbers)
{
    CKvGuiVerticeBuilder builder;
    builder.SetModifyMode(true);
    builder.SetVertices({"1 2", "3.5 , -4", "not a vertex"});
    kvui::MessageCapture boxes;
    QStringList listed;
    bool acceptEnabled = false;
    const int result = dlgtest::Run<CKvGuiVerticeBuilder>(builder, [&](CKvGuiVerticeBuilder& b) {
        auto* list = b.Item<QListWidget>(CKvGuiVerticeBuilder::IDC_LIST);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        acceptEnabled = b.GetDlgItem(CKvGuiVerticeBuilder::IDC_ACCEPT)->isEnabled();
        b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_X, "12x");
        b.SetDlgItemText(CKvGuiVerticeBuilder::IDC_Y, "1");
        dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_ADD);
        list->setCurrentRow(0);
        dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_DELETE);
        dlgtest::Click(b, CKvGuiVerticeBuilder::IDC_ACCEPT);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_EQ(listed, QStringList({"1.000000 , 2.000000", "3.500000 , -4.000000"}));
    EXPECT_TRUE(acceptEnabled);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Please enter a number.");
    std::vector<std::string> out{"kept"};
    builder.GetVertices(out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "3.500000 , -4.000000"}));
    EXPECT_TRUE(builder.GetModifyVertices());
}
