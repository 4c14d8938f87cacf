// The map dialogs' worked values and mends: the projection picker's entries
// and descriptions over a zone-code table, its refusal of Straight Mercator
// and its revert per control; the quick and custom builders' name, margin,
// corner and sign checks and the custom builder's projection list; sizes of
// a scale 0 refused; a metre map fitted to 1 : N; the distance text; the
// snap range; the attribute dialogs used modeless; the printer the print
// settings and the printer set-up name.
#include "dialogs_support.h"
#include "guictl_db.h"

#include "KvCoordDialog.h"
#include "KvGuiCustomDlg.h"
#include "KvGuiPrintControl.h"
#include "KvGuiProjCtrl.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvNewLineCtrlDlg.h"
#include "KvNewTextDlg.h"
#include "KvSettingsManager.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <QComboBox>
#include <QLineEdit>

#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace {

using namespace kvui;

const DialogResource& ComboHost()
{
    static const DialogResource r{1, "Host", "MS Sans Serif", 8, 200, 40, st::ModalFrame,
                                  {{100, Kind::ComboBox, "", 7, 7, 150, 100, st::DropList | st::VScroll}}};
    return r;
}

std::vector<std::string> Entries(const KvDialog& dlg, int id)
{
    auto* combo = dlg.Item<QComboBox>(id);
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.push_back(combo->itemText(i).toStdString());
    return texts;
}

// The chooser's answer for the next "More...".
CKvGuiProjCtrl::ChooserAnswer s_answer;
bool s_accept = true;
bool AnswerChooser(int, CKvGuiProjCtrl::ChooserAnswer& answer)
{
    answer = s_answer;
    return s_accept;
}

class ProjectionPickers : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        Sql({"create table TAMBRIN.gulf_mexico_zone_code (zone_code number, description varchar2(60), "
             "category varchar2(30), state_plane_code number)",
             "insert into TAMBRIN.gulf_mexico_zone_code values (100, 'Clarke 1866', 'utm_spheroids', null)",
             "insert into TAMBRIN.gulf_mexico_zone_code values (200, 'International 1924', 'utm_spheroids', null)",
             "insert into TAMBRIN.gulf_mexico_zone_code values (7, 'Texas Lambert', 'misc_lambert', 4203)"});
        CKvGuiProjCtrl::m_tMapDesc.clear();
        CKvGuiProjCtrl::m_bMapDescHasData = false;
        CKvGuiProjCtrl::S_SetChooserHook(AnswerChooser);
        s_accept = true;
    }
    void TearDown() override
    {
        CKvGuiProjCtrl::S_SetChooserHook(nullptr);
        CKvGuiProjCtrl::m_tMapDesc.clear();
        CKvGuiProjCtrl::m_bMapDescHasData = false;
        GuiDb::TearDown();
    }
    // "More..." as a user picks it.
    static int More(KvDialog& host, CKvGuiProjCtrl& ctrl)
    {
        host.Item<QComboBox>(100)->setCurrentIndex(CKvGuiProjCtrl::MORE_INDEX);
        return ctrl.GetProjection();
    }
};

TEST_F(ProjectionPickers, EntriesAndDescriptionsOfTheWorkedCodes)
{
    MessageCapture boxes;
    KvDialog host(ComboHost());
    CKvGuiProjCtrl ctrl;
    ctrl.Initialize(&host, 100, -1, 0, false, 0, 0);
    EXPECT_EQ(host.Item<QComboBox>(100)->currentIndex(), -1);
    EXPECT_EQ(ctrl.GetProjection(), -1);
    EXPECT_EQ(Entries(host, 100).size(), 8u);

    const struct
    {
        int code;
        int count;
        int index;
        const char* text;
    } cases[] = {
        {117, 8, 6, "117 UTM"},
        {215, 9, 8, "215 UTM"},
        {-4203, 9, 8, "Zone: -4203: Texas Lambert"}, // replaces the ninth entry
        {4203, 9, 8, "4203 UTM"},                     // 100 to 4999 is the UTM family
        {1399, 9, 8, "1399 Straight Mercator"},
        {3, 9, 2, "3   Louisiana South"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ctrl.SetProjection(c.code);
        auto* combo = host.Item<QComboBox>(100);
        EXPECT_EQ(combo->count(), c.count);
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(combo->currentText().toStdString(), c.text);
        EXPECT_EQ(ctrl.GetProjection(), c.code);
    }
    EXPECT_EQ(CKvGuiProjCtrl::S_GetProjDesc(115), "Zone: 15: Clarke 1866");
    EXPECT_EQ(CKvGuiProjCtrl::S_GetProjDesc(215), "Zone: 15: International 1924");
    EXPECT_EQ(CKvGuiProjCtrl::S_GetProjDesc(199), ""); // its own description: none in the table
    EXPECT_EQ(CKvGuiProjCtrl::S_GetProjDesc(7), "Zone : 7: Texas Lambert");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ProjectionPickers, StraightMercatorIsRefusedForXYBoundedMapsAndEachControlRevertsToItsOwnStart)
{
    MessageCapture boxes;
    KvDialog coordHost(ComboHost()), converterHost(ComboHost());
    CKvGuiProjCtrl coord, converter;
    coord.Initialize(&coordHost, 100, 3, 0, false, 0, 0);
    converter.Initialize(&converterHost, 100, 115, 0, false, 0, 0); // opened later

    // Straight Mercator on spheroid 100 for an X/Y-bounded map: refused.
    coord.IsXYBounded(true);
    s_answer = {199, 99, true, 29.9, -90.25};
    EXPECT_EQ(More(coordHost, coord), 3);
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Invalid Entry!\n Straight Mercator is not valid for an XY-bounded map!\n"});
    EXPECT_FALSE(coord.m_bRectSpec);

    // Cancel returns each control to the projection it started with.
    s_accept = false;
    EXPECT_EQ(More(coordHost, coord), 3);
    EXPECT_EQ(More(converterHost, converter), 115);

    // Accepted for a latitude/longitude-bounded map, with the rectifying
    // point's decimals.
    s_accept = true;
    coord.IsXYBounded(false);
    EXPECT_EQ(More(coordHost, coord), 199);
    EXPECT_EQ(coord.m_nUTMZone, 99);
    EXPECT_TRUE(coord.m_bRectSpec);
    EXPECT_DOUBLE_EQ(coord.m_dRectSpecLat, 29.9);
    EXPECT_DOUBLE_EQ(coord.m_dRectSpecLon, -90.25);
    EXPECT_EQ(coordHost.Item<QComboBox>(100)->currentText().toStdString(), "199 Straight Mercator");
}

TEST(UtmZoneDialog, TheRectifyingPointKeepsItsDecimals)
{
    CKvGuiUTMZoneDlg dlg;
    dlg.SetZone(99);
    dlg.SetUserSpecified(true);
    dlg.SetRectLatLon(29.9, -90.25);
    std::string shown;
    EXPECT_EQ(dlgtest::Run<CKvGuiUTMZoneDlg>(dlg, [&shown](CKvGuiUTMZoneDlg& d) {
                  shown = d.GetDlgItemText(CKvGuiUTMZoneDlg::IDC_LAT);
                  d.SetDlgItemText(CKvGuiUTMZoneDlg::IDC_LON, "-91.125");
                  d.SendCommand(IDOK);
              }),
              IDOK);
    EXPECT_EQ(shown, "29.900000");
    EXPECT_EQ(dlg.GetZone(), 99);
    EXPECT_DOUBLE_EQ(dlg.GetRectLat(), 29.9);
    EXPECT_DOUBLE_EQ(dlg.GetRectLon(), -91.125);
}

const char* const kBadName =
    "The map name \"\" can't be used: a map name must not be empty and must not contain \\, / or \"..\".";

TEST(QuickBuilderChecks, OneMarginRangeAndAMapNameThatCanBeUsed)
{
    MessageCapture boxes;
    CKvGuiQuickOffBldDlg dlg;
    CKvMapBounds bounds;
    bounds.SetXMin(1000000);
    bounds.SetYMin(100000);
    bounds.SetXMax(1100000);
    bounds.SetYMax(200000);
    dlg.SetMode(0, 0, 1);
    dlg.SetProj(115);
    dlg.SetXYBounded(true);
    dlg.SetBounds(bounds);
    std::vector<std::string> afterPercent;
    bool openAfterEmptyName = false;
    bool openAfterTwoSlashes = false;
    bool openAfterLongName = false;
    bool closedAfterLongestName = false;
    const int result = dlgtest::Run<CKvGuiQuickOffBldDlg>(dlg, [&](CKvGuiQuickOffBldDlg& d) {
        boxes.Clear();
        auto* percent = d.Item<QComboBox>(CKvGuiQuickOffBldDlg::IDC_PERCENT);
        auto* name = d.GetDlgItem(CKvGuiQuickOffBldDlg::IDC_MAP_NAME);
        QApplication::setActiveWindow(&d);
        // A margin of 500 percent is accepted by the box as by the recompute:
        // no message on typing it nor on leaving the box.
        percent->setFocus();
        percent->setEditText("500");
        name->setFocus();
        afterPercent.push_back(std::to_string(boxes.Count()));
        percent->setFocus();
        percent->setEditText("1001");
        name->setFocus();
        const std::vector<std::string> texts = boxes.Texts();
        afterPercent.insert(afterPercent.end(), texts.begin(), texts.end());
        boxes.Clear();
        percent->setEditText("10");
        // An empty name keeps the dialog open.
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, "");
        d.SendCommand(IDOK);
        openAfterEmptyName = d.isVisible();
        // Saved as A-B/C: still no file name.
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, "A/B/C");
        d.SendCommand(IDOK);
        openAfterTwoSlashes = d.isVisible();
        // Longer than the names of its files can hold: said by its length.
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, std::string(300, 'A'));
        d.SendCommand(IDOK);
        openAfterLongName = d.isVisible();
        // The longest name that fits is taken; saved as EAST 1-2 below.
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, std::string(CKvSettingsManager::MAX_MAP_NAME_BYTES, 'A'));
        d.SendCommand(IDOK);
        closedAfterLongestName = !d.isVisible();
        if (closedAfterLongestName)
            return;
        // Saved as EAST 1-2.
        d.SetDlgItemText(CKvGuiQuickOffBldDlg::IDC_MAP_NAME, "EAST 1/2");
        d.SendCommand(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_GE(afterPercent.size(), 1u);
    EXPECT_EQ(afterPercent[0], "0");
    // 1001 is refused once, by the recompute, which empties the box.
    EXPECT_EQ(afterPercent, (std::vector<std::string>{"0", "Please enter a percentage between 0 and 1000"}));
    EXPECT_TRUE(openAfterEmptyName);
    EXPECT_TRUE(openAfterTwoSlashes);
    EXPECT_TRUE(openAfterLongName);
    EXPECT_TRUE(closedAfterLongestName);
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes.Texts().front(), kBadName);
    EXPECT_EQ(boxes.Texts().back(), "The map name \"" + std::string(40, 'A') +
                                        "...\" can't be used: it is 300 characters long, and a map name takes at "
                                        "most 241 (fewer with accented letters): the names of its files hold it.");
    EXPECT_EQ(dlg.GetMapName(), std::string(CKvSettingsManager::MAX_MAP_NAME_BYTES, 'A'));
    EXPECT_TRUE(dlg.GetTermination());
}

class CustomBuilder : public ::testing::Test
{
protected:
    static void Origin(KvDialog& d, const char* x, const char* y, const char* x2, const char* y2)
    {
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_XMIN, x);
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_YMIN, y);
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_XMAX, x2);
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_YMAX, y2);
    }
    MessageCapture m_boxes;
};

TEST_F(CustomBuilder, ACornerNotAboveRightOfTheOriginOrOffTheGlobeIsRefused)
{
    CKvGuiCustomDlg dlg;
    std::vector<bool> open;
    std::vector<std::string> lowerLeft;
    const int result = dlgtest::Run<CKvGuiCustomDlg>(dlg, [&](CKvGuiCustomDlg& d) {
        m_boxes.Clear();
        Origin(d, "2000000", "300000", "1900000", "400000"); // left of the origin
        d.SendCommand(IDOK);
        open.push_back(d.isVisible());
        Origin(d, "2000000", "300000", "2100000", "300000"); // not above it
        d.SendCommand(IDOK);
        open.push_back(d.isVisible());
        // Latitude and longitude: beyond 90 degrees.
        d.Item<QAbstractButton>(CKvGuiCustomDlg::IDC_ORIGIN_LL)->click();
        d.SetDlgItemText(1247, "28");
        d.SetDlgItemText(1241, "-92");
        d.SetDlgItemText(1226, "91");
        d.SetDlgItemText(1244, "-91");
        d.SendCommand(IDOK);
        open.push_back(d.isVisible());
        // A value above -1 degree keeps its sign through "-0".
        d.SetDlgItemText(1247, "-0");
        d.SetDlgItemText(1248, "30");
        d.SetDlgItemText(1249, "0");
        d.SetDlgItemText(1226, "1");
        d.SetDlgItemText(1231, "0");
        d.SetDlgItemText(1232, "0");
        d.SendCommand(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(open, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m_boxes.Texts(), (std::vector<std::string>{"Invalid values", "Invalid values", "Invalid values"}));
    EXPECT_DOUBLE_EQ(dlg.GetBounds().GetLatMin(), -0.5);
    EXPECT_DOUBLE_EQ(dlg.GetBounds().GetLatMax(), 1.0);
    std::string d, m, s, od, om, os;
    const_cast<CKvMapBounds&>(dlg.GetBounds()).GetMinLL(d, m, s, od, om, os);
    EXPECT_EQ(d + " " + m, "-0 30");
}

TEST_F(CustomBuilder, AnEmptyMapNameKeepsTheDialogOpen)
{
    CKvGuiCustomDlg dlg;
    bool open = false;
    dlgtest::Run<CKvGuiCustomDlg>(dlg, [&](CKvGuiCustomDlg& d) {
        m_boxes.Clear();
        Origin(d, "2000000", "300000", "2100000", "400000");
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_NAME, "");
        d.SendCommand(IDOK);
        open = d.isVisible();
        // Saved as TWO-PARTS/MORE: still no file name.
        d.SetDlgItemText(CKvGuiCustomDlg::IDC_NAME, "TWO/PARTS/MORE");
        d.SendCommand(IDOK);
        open = open && d.isVisible();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Texts()[0], kBadName);
}

TEST_F(CustomBuilder, OpeningTheProjectionListDropsTheExtraEntry)
{
    CKvGuiCustomDlg dlg;
    std::vector<int> counts;
    std::string shown;
    int projection = 0;
    CKvGuiProjCtrl::S_SetChooserHook(AnswerChooser);
    s_accept = true;
    s_answer = {215, 15, false, 0, 0};
    dlgtest::Run<CKvGuiCustomDlg>(dlg, [&](CKvGuiCustomDlg& d) {
        Origin(d, "2000000", "300000", "2100000", "400000");
        auto* combo = d.Item<QComboBox>(CKvGuiCustomDlg::IDC_PROJECTION);
        combo->setCurrentIndex(CKvGuiProjCtrl::MORE_INDEX);
        emit combo->activated(CKvGuiProjCtrl::MORE_INDEX);
        counts.push_back(combo->count());
        combo->showPopup();
        counts.push_back(combo->count());
        shown = combo->placeholderText().toStdString();
        combo->hidePopup();
        // No choice made: the projection stays 215.
        emit combo->activated(-1);
        counts.push_back(combo->count());
        d.SendCommand(IDOK);
    });
    CKvGuiProjCtrl::S_SetChooserHook(nullptr);
    projection = dlg.GetBounds().GetPrimeProj();
    EXPECT_EQ(counts, (std::vector<int>{9, 8, 9}));
    EXPECT_EQ(shown, "215 UTM");
    EXPECT_EQ(projection, 215);
}

TEST(ScaleZero, GivesEmptySizesAndIsRefused)
{
    MessageCapture boxes;
    CMinMax2Dd_t box;
    box.m_dMaxX = 60000;
    box.m_dMaxY = 40000;
    {
        CKvGuiSizingDlg sizing;
        sizing.SetBounds(box);
        sizing.SetUnit(0);
        sizing.SetScale(8000);
        std::vector<std::string> sizes;
        bool open = false;
        EXPECT_EQ(dlgtest::Run<CKvGuiSizingDlg>(sizing, [&](CKvGuiSizingDlg& d) {
                      d.Item<QComboBox>(CKvGuiSizingDlg::IDC_SCALE)->setEditText("abc");
                      sizes = {d.GetDlgItemText(CKvGuiSizingDlg::IDC_WIDTH),
                               d.GetDlgItemText(CKvGuiSizingDlg::IDC_HEIGHT)};
                      d.SendCommand(IDOK);
                      open = d.isVisible();
                      d.Item<QComboBox>(CKvGuiSizingDlg::IDC_SCALE)->setEditText("16000");
                      sizes.push_back(d.GetDlgItemText(CKvGuiSizingDlg::IDC_WIDTH));
                      d.SendCommand(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(sizes, (std::vector<std::string>{"", "", "3.75"}));
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unknown map scale"});
        EXPECT_EQ(sizing.GetScale(), 16000);
    }
    boxes.Clear();
    {
        CKvGuiPrintControl print(nullptr);
        print.SetUnit(0);
        print.SetBounds(box);
        print.SetScale(8000);
        std::vector<std::string> sizes;
        bool open = false;
        EXPECT_EQ(dlgtest::Run<CKvGuiPrintControl>(print, [&](CKvGuiPrintControl& d) {
            boxes.Clear();
            d.Item<QComboBox>(CKvGuiPrintControl::IDC_MAP_SCALE)->setEditText("0");
            d.Item<QComboBox>(CKvGuiPrintControl::IDC_PRINT_SCALE)->setEditText("0");
            sizes = {d.GetDlgItemText(CKvGuiPrintControl::IDC_MAP_WIDTH),
                     d.GetDlgItemText(CKvGuiPrintControl::IDC_PRINT_WIDTH)};
            d.SendCommand(IDOK);
            open = d.isVisible();
            // A map scale of 0 alone does not keep the print from going on.
            d.Item<QComboBox>(CKvGuiPrintControl::IDC_PRINT_SCALE)->setEditText("16000");
            sizes.push_back(d.GetDlgItemText(CKvGuiPrintControl::IDC_PRINT_WIDTH));
            d.SendCommand(IDOK);
        }),
                  IDOK);
        EXPECT_EQ(sizes, (std::vector<std::string>{"", "", "3.75"}));
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unknown print scale"});
        EXPECT_EQ(print.GetScale(), 16000);
    }
}

TEST(MetreMaps, AreFittedAndSizedAtOneToN)
{
    // A metre map 20,000 x 15,000 m on portrait letter paper (room 7.5 x 10
    // inches): 20,000 m are 787,400 inches, E = 104,986, step 1000; 1 :
    // 104,000 overflows (7.571 in), 1 : 105,000 fits at 7.499 x 5.624 in.
    CKvGuiPrintControl::m_fPrintBoundWidth = 8.5f;
    CKvGuiPrintControl::m_fPrintBoundHeight = 11.0f;
    CKvGuiPrintControl::m_fMargin = 1.0f;
    CKvGuiPrintControl::m_bPrintLandscape = false;
    CMinMax2Dd_t box;
    box.m_dMaxX = 20000;
    box.m_dMaxY = 15000;
    CKvGuiPrintControl control(nullptr);
    control.SetUnit(1);
    control.SetBounds(box);
    control.PopulatePrintingScale();
    control.SetScaleToFit(0);
    EXPECT_EQ(control.GetScale(), 105000);
    EXPECT_NEAR(control.GetPaperWidth(true, true), 20000 / 0.0254 / 105000, 1e-4);
    EXPECT_NEAR(control.GetPaperHeight(true, true), 15000 / 0.0254 / 105000, 1e-4);
    // The sizing dialog's worked example: 1 : 25,000 gives 31.496 inches.
    CKvGuiSizingDlg sizing;
    sizing.SetBounds(box);
    sizing.SetUnit(1);
    EXPECT_EQ(sizing.CalculateScaleClosed(), 25000);
    sizing.RefreshWidthHeight();
    EXPECT_EQ(sizing.GetDlgItemText(CKvGuiSizingDlg::IDC_WIDTH), "31.496");
}

TEST(DistanceText, RoundsSecondsBeforeCarryingAndWritesAUtf8DegreeSign)
{
    const struct
    {
        double degrees;
        const char* text;
    } cases[] = {
        {-5.5, "-05\u00B030'00.00\""},
        {29.99999999, "30\u00B000'00.00\""},     // 59.99996" rounds to 60 and carries twice
        {28.0166666, "28\u00B001'00.00\""},      // 59.9998" carries into the minutes
        {-0.5, "-00\u00B030'00.00\""},
        {91.2525, "91\u00B015'09.00\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvDistanceDialog::FormatToDMS(c.degrees), c.text) << c.degrees;
    EXPECT_EQ(CKvDistanceDialog::FormatToDMS(1.5).find("\xC2\xB0"), 2u);
}

TEST(SnapRange, TheComboTakesWholeNumbersAndRefusesLetters)
{
    MessageCapture boxes;
    const struct
    {
        int preset;
        const char* typed;
        int range;
    } cases[] = {{500, "12.5", 12}, {0, "", 0}, {1000, "20000", 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CKvGuiSnapRangeDlg dlg;
        dlg.SetSnapRange(c.preset);
        std::string shown;
        EXPECT_EQ(dlgtest::Run<CKvGuiSnapRangeDlg>(dlg, [&](CKvGuiSnapRangeDlg& d) {
                      shown = d.Item<QComboBox>(CKvGuiSnapRangeDlg::IDC_RANGE)->currentText().toStdString();
                      d.Item<QComboBox>(CKvGuiSnapRangeDlg::IDC_RANGE)->setEditText("1o00");
                      d.SendCommand(IDOK);
                      d.Item<QComboBox>(CKvGuiSnapRangeDlg::IDC_RANGE)->setEditText(c.typed);
                      d.SendCommand(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(shown, std::to_string(c.preset));
        EXPECT_EQ(dlg.GetSnapRange(), c.range);
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(3, "Error! Please enter a number."));
}

TEST(AttributeDialogsModeless, TextWaitModeEndsOnlyItsOwnLoop)
{
    CKvNewTextDlg dlg;
    dlg.SetModeLessState(true);
    dlg.Create(nullptr);
    dlg.SetContent("PLATFORM A");
    dlg.SetUpdate();
    dlg.SetHeight(0.25f);
    dlg.SetMoveTo(QPoint(40, 60));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    EXPECT_EQ(dlg.pos(), QPoint(40, 60));
    EXPECT_EQ(dlg.GetDlgItemText(CKvNewTextDlg::IDC_TEXT), "PLATFORM A");
    dlg.SetWaitMode(true);

    // The application's own loop runs while the editor waits for the text.
    QEventLoop application;
    bool waited = false, applicationStillRuns = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            dlg.SetDlgItemText(CKvNewTextDlg::IDC_TEXT, "PLATFORM B");
            dlg.Item<QPushButton>(IDOK)->click();
        });
        dlg.Wait();
        waited = true;
        QTimer::singleShot(0, [&] {
            applicationStillRuns = application.isRunning();
            application.quit();
        });
    });
    application.exec();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(applicationStillRuns);
    EXPECT_TRUE(dlg.GetOkFlag());
    EXPECT_FALSE(dlg.GetWaitMode());
    EXPECT_EQ(dlg.GetContent(), "PLATFORM B");
    EXPECT_FLOAT_EQ(dlg.GetHeight(), 0.25f);
    // Out of wait mode Wait returns at once.
    dlg.SetMoveTo(QPoint(10, 10));
    dlg.Wait();
    dlg.SetDone();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(AttributeDialogsModeless, PolylineWaitModeIsTheStateOfOk)
{
    CKvNewLineCtrlDlg dlg;
    dlg.Create(nullptr);
    dlg.MoveTo(QPoint(30, 20));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.pos(), QPoint(30, 20));
    dlg.SetWaitMode(false);
    EXPECT_FALSE(dlg.GetDlgItem(IDOK)->isEnabled());
    EXPECT_FALSE(dlg.GetWaitMode());
    dlg.SetWaitMode(true);
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->isEnabled());
    EXPECT_TRUE(dlg.GetOptionFlag().m_bWaitMode);
    dlg.Done();
    EXPECT_FALSE(dlg.isVisible());
}

// A print to a PDF file that fails is said with the file and its cause:
// a folder that is not there, a file cut short (what a full disk leaves,
// which Qt's writer does not report); a whole file is no failure.
TEST(PrintFailure, APdfFileNotWrittenWholeIsSaidWithTheFile)
{
    const QString folder = QDir::current().filePath("printfailure");
    ASSERT_TRUE(QDir().mkpath(folder));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);

    const QString whole = folder + "/whole.pdf";
    printer.setOutputFileName(whole);
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    painter.drawText(100, 100, "page");
    ASSERT_TRUE(painter.end());
    EXPECT_EQ(CKvGuiPrintControl::S_PrintFailure(&printer, true), "");

    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    struct Case
    {
        const char* name;
        QByteArray content; // the file left by the job; null: no file
        bool begun;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"cut.pdf", bytes.left(bytes.size() / 2), true, "could not be written whole."},
        {"empty.pdf", QByteArray(""), true, "could not be written whole."},
        {"gone.pdf", QByteArray(), true, "could not be written whole."},
        {"missing/folder.pdf", QByteArray(), false, "could not be written: No such file or directory."},
    };
    for (const Case& c : cases) {
        const QString path = folder + "/" + c.name;
        if (!c.content.isNull()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        printer.setOutputFileName(path);
        const std::string said = CKvGuiPrintControl::S_PrintFailure(&printer, c.begun);
        EXPECT_EQ(said, path.toStdString() + " " + c.said) << c.name;
    }
    EXPECT_EQ(CKvGuiPrintControl::S_PrintFailure(nullptr, false), "The printer could not start the job.");

    // a whole file the system will not read back
    printer.setOutputFileName(whole);
    for (const auto& [call, error] : {std::pair{kvfs::fault::Call::Open, EACCES}, {kvfs::fault::Call::Read, EIO}}) {
        kvfs::fault::Fail(kvfs::fault::Domain::Files, call, 1, error);
        const std::string said = CKvGuiPrintControl::S_PrintFailure(&printer, true);
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        ASSERT_TRUE(failed) << kvfs::fault::CallName(call);
        EXPECT_EQ(said, whole.toStdString() + " could not be read back: " + std::strerror(error) + ".");
    }
}

// The PDF file printer, the only one of a desktop without a print server,
// is named as the print dialog names it: in the print settings and in the
// set-up dialog of "Change Printer ...", whose button is OK, not Print.
TEST(PrinterNames, ThePdfPrinterIsNamedInTheSettingsAndTheSetUp)
{
    EXPECT_EQ(CKvGuiPrintControl::S_PrinterName(nullptr), "");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath("printer-names.pdf"));
    EXPECT_EQ(CKvGuiPrintControl::S_PrinterName(&printer), "Print to File (PDF)");

    QPrintDialog setup(&printer);
    CKvGuiPrintControl::S_PrepareSetupDialog(setup);
    setup.show();
    QCoreApplication::processEvents();
    auto* buttons = setup.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), "OK");
    std::vector<QString> printers;
    for (auto* combo : setup.findChildren<QComboBox*>())
        if (combo->findText("Print to File (PDF)") >= 0)
            printers.push_back(combo->currentText());
    EXPECT_EQ(printers, std::vector<QString>{"Print to File (PDF)"}) << "the printer chosen is the PDF printer";
    setup.hide();

    MessageCapture quiet;
    CKvGuiPrintControl control(&printer);
    control.SetUnit(0);
    CMinMax2Dd_t box;
    box.m_dMaxX = 60000;
    box.m_dMaxY = 40000;
    control.SetBounds(box);
    int setups = 0;
    std::string before, after;
    EXPECT_EQ(dlgtest::Run<CKvGuiPrintControl>(control, [&](CKvGuiPrintControl& d) {
                  before = d.GetDlgItemText(CKvGuiPrintControl::IDC_PRINTER);
                  ModalScript<QPrintDialog> ok(nullptr, [&](QPrintDialog& dialog) {
                      ++setups;
                      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                  });
                  d.SendCommand(CKvGuiPrintControl::IDC_CHANGE_PRINTER);
                  after = d.GetDlgItemText(CKvGuiPrintControl::IDC_PRINTER);
                  d.SendCommand(IDOK);
              }),
              IDOK);
    EXPECT_EQ(before, "Print to File (PDF)");
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(after, "Print to File (PDF)");
    EXPECT_TRUE(control.IsPrinterSetup());
}

} // namespace
