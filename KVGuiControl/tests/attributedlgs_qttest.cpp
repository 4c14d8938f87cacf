// The text, colour-fill, clearing, projection and search-and-replace dialogs: defaults,
// values read back after OK, Cancel keeping the values, and typing rules.
#include "KvColor.h"
#include "KvColorButton.h"
#include "KvColorFillCtrlDlg.h"
#include "KvGuiClearCustomObjDlg.h"
#include "KvGuiMapRptProjChooser.h"
#include "KvGuiSearchReplaceDlg.h"
#include "KvNewTextDlg.h"
#include "dialogs_support.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(CKvNewTextDlg, StartsWithTheDocumentedDefaults)
{
    kvui::TestApplication();
    CKvNewTextDlg dlg;
    EXPECT_EQ(dlg.GetContent(), " ");
    EXPECT_EQ(dlg.GetColor(), 6);
    EXPECT_FLOAT_EQ(dlg.GetHeight(), 0.05f);
    EXPECT_EQ(dlg.GetWeight(), 0);
    EXPECT_DOUBLE_EQ(dlg.GetAngle(), 0.0);
    EXPECT_EQ(dlg.GetVertJust(), "ON");
    EXPECT_EQ(dlg.GetHorzJust(), "CENTER");
    QStringList vertical;
    dlgtest::Run<CKvNewTextDlg>(dlg, [&](CKvNewTextDlg& d) {
        auto* combo = d.Item<QComboBox>(CKvNewTextDlg::IDC_VERT_JUST);
        for (int i = 0; i < combo->count(); ++i)
            vertical << combo->itemText(i);
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(vertical, QStringList({"ABOVE", "BELOW", "ON"})) << "a sorted list";
    EXPECT_FALSE(dlg.GetOkFlag());
}

TEST(CKvNewTextDlg, OkReadsTheControlsAndTheNextRunShowsThem)
{
    kvui::TestApplication();
    CKvNewTextDlg dlg;
    dlg.SetContent("A-12");
    dlg.SetHeight(0.2f);
    dlg.SetVertJust("BELOW");
    std::string shownText, shownVert;
    double shownHeight = 0;
    dlgtest::Run<CKvNewTextDlg>(dlg, [&](CKvNewTextDlg& d) {
        shownText = d.GetDlgItemText(CKvNewTextDlg::IDC_TEXT);
        shownVert = d.GetDlgItemText(CKvNewTextDlg::IDC_VERT_JUST);
        shownHeight = d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_HEIGHT)->value();
        d.SetDlgItemText(CKvNewTextDlg::IDC_TEXT, "PLATFORM B");
        d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_HEIGHT)->setValue(0.35);
        d.Item<QDoubleSpinBox>(CKvNewTextDlg::IDC_ANGLE)->setValue(-45);
        d.Item<QComboBox>(CKvNewTextDlg::IDC_COLOR)->setCurrentIndex(12);
        d.Item<QComboBox>(CKvNewTextDlg::IDC_WEIGHT)->setCurrentIndex(2);
        auto* horz = d.Item<QComboBox>(CKvNewTextDlg::IDC_HORZ_JUST);
        horz->setCurrentIndex(horz->findText("RIGHT"));
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(shownText, "A-12");
    EXPECT_EQ(shownVert, "BELOW");
    EXPECT_NEAR(shownHeight, 0.2, 1e-6);
    EXPECT_TRUE(dlg.GetOkFlag());
    EXPECT_EQ(dlg.GetContent(), "PLATFORM B");
    EXPECT_FLOAT_EQ(dlg.GetHeight(), 0.35f);
    EXPECT_DOUBLE_EQ(dlg.GetAngle(), -45.0);
    EXPECT_EQ(dlg.GetColor(), 12);
    EXPECT_EQ(dlg.GetWeight(), 2);
    EXPECT_EQ(dlg.GetHorzJust(), "RIGHT");
    EXPECT_EQ(dlg.GetVertJust(), "BELOW");

    // the same dialog again offers the last values; Cancel keeps them
    std::string again;
    dlgtest::Run<CKvNewTextDlg>(dlg, [&](CKvNewTextDlg& d) {
        again = d.GetDlgItemText(CKvNewTextDlg::IDC_TEXT);
        d.SetDlgItemText(CKvNewTextDlg::IDC_TEXT, "discarded");
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(again, "PLATFORM B");
    EXPECT_EQ(dlg.GetContent(), "PLATFORM B");
}

TEST(CKvColorFillCtrlDlg, OkTakesTheChosenColourAndCancelKeepsThePreset)
{
    for (bool ok : {true, false}) {
        kvui::TestApplication();
        CKvColorFillCtrlDlg dlg;
        dlg.SetFillColor(20);
        int shown = -1;
        E_DIALOG_TYPE kind = DLG_NONE;
        const int result = dlgtest::Run<CKvColorFillCtrlDlg>(dlg, [&](CKvColorFillCtrlDlg& d) {
            auto* button = qobject_cast<CKvGuiBasicColorButton*>(d.GetDlgItem(CKvColorFillCtrlDlg::IDC_FILL_COLOR));
            ASSERT_NE(button, nullptr);
            shown = button->GetCWTValue();
            kind = button->GetDlgType();
            // the palette's fourth colour
            dlgtest::OnNextModal([](kvui::KvDialog& palette) { palette.SendCommand(12036 + 3); }, &d);
            button->SetLButtonDown();
            dlgtest::Click(d, ok ? kvui::IDOK : kvui::IDCANCEL);
        });
        EXPECT_EQ(shown, 20);
        EXPECT_EQ(kind, DLG_BASIC_COLOR);
        EXPECT_EQ(result, ok ? kvui::IDOK : kvui::IDCANCEL);
        EXPECT_EQ(dlg.GetFillColor(), ok ? CKvColor::Get256CrossIndexRGB(3) : 20);
    }
}

TEST(CKvColorFillCtrlDlg, OffersColourSixWithoutAPreset)
{
    kvui::TestApplication();
    CKvColorFillCtrlDlg dlg;
    EXPECT_EQ(dlg.GetFillColor(), 6);
    dlgtest::Run<CKvColorFillCtrlDlg>(dlg, [](CKvColorFillCtrlDlg& d) { dlgtest::Click(d, kvui::IDOK); });
    EXPECT_EQ(dlg.GetFillColor(), 6);
}

TEST(CKvGuiClearCustomObjDlg, FlagsFollowTheCheckBoxes)
{
    kvui::TestApplication();
    CKvGuiClearCustomObjDlg dlg;
    dlg.SetClearPolyFlg(true);
    bool textShown = true, polyShown = false;
    dlgtest::Run<CKvGuiClearCustomObjDlg>(dlg, [&](CKvGuiClearCustomObjDlg& d) {
        textShown = d.IsDlgButtonChecked(CKvGuiClearCustomObjDlg::IDC_TEXTS);
        polyShown = d.IsDlgButtonChecked(CKvGuiClearCustomObjDlg::IDC_POLYS);
        d.Item<QCheckBox>(CKvGuiClearCustomObjDlg::IDC_TEXTS)->click();
        d.Item<QCheckBox>(CKvGuiClearCustomObjDlg::IDC_POLYS)->click();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_FALSE(textShown);
    EXPECT_TRUE(polyShown);
    EXPECT_TRUE(dlg.GetClearTextFlg());
    EXPECT_FALSE(dlg.GetClearPolyFlg());
    EXPECT_FALSE(dlg.GetClearColorFillFlg());
}

TEST(CKvGuiSearchReplaceDlg, LayersAreSortedTypingIsUpperCaseAndTheReplacementShort)
{
    kvui::TestApplication();
    CKvGuiSearchReplaceDlg dlg;
    QStringList layers;
    const int result = dlgtest::Run<CKvGuiSearchReplaceDlg>(dlg, [&](CKvGuiSearchReplaceDlg& d) {
        auto* combo = d.Item<QComboBox>(CKvGuiSearchReplaceDlg::IDC_LAYER);
        for (int i = 0; i < combo->count(); ++i)
            layers << combo->itemText(i);
        dlgtest::Type(d.GetDlgItem(CKvGuiSearchReplaceDlg::IDC_SEARCH), "ocs-g 1234");
        dlgtest::Type(d.GetDlgItem(CKvGuiSearchReplaceDlg::IDC_REPLACE), QString(60, 'x'));
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_EQ(layers, QStringList({"LEASES", "PIPELINES", "WELLS"}));
    EXPECT_EQ(dlg.GetLayerSelect(), "LEASES");
    EXPECT_EQ(dlg.GetSearchContent(), "OCS-G 1234");
    EXPECT_EQ(dlg.GetReplaceContent(), std::string(50, 'X'));
}

TEST(CKvGuiMapRptProjChooser, OKReadsTheRadiosAndEscapeKeepsThePreset)
{
    kvui::TestApplication();
    for (bool preset : {true, false}) {
        CKvGuiMapRptProjChooser dlg;
        dlg.SetRptUseMapProjFlag(preset);
        bool mapShown = !preset;
        dlgtest::Run<CKvGuiMapRptProjChooser>(dlg, [&](CKvGuiMapRptProjChooser& d) {
            mapShown = d.IsDlgButtonChecked(CKvGuiMapRptProjChooser::IDC_MAP_PROJECTION);
            EXPECT_NE(d.IsDlgButtonChecked(CKvGuiMapRptProjChooser::IDC_BASE_PROJECTION), mapShown);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(mapShown, preset);
        EXPECT_EQ(dlg.GetRptUseMapProjFlag(), preset);
    }
    CKvGuiMapRptProjChooser dlg;
    dlg.SetRptUseMapProjFlag(true);
    const int result = dlgtest::Run<CKvGuiMapRptProjChooser>(dlg, [](CKvGuiMapRptProjChooser& d) {
        d.Item<QRadioButton>(CKvGuiMapRptProjChooser::IDC_BASE_PROJECTION)->click();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &escape);
    });
    EXPECT_EQ(result, kvui::IDCANCEL);
    EXPECT_TRUE(dlg.GetRptUseMapProjFlag());
    EXPECT_EQ(dlg.GetDlgItem(kvui::IDCANCEL), nullptr);
}
