// The map-building dialogs' arithmetic: the sizing dialog's fitted scales,
// the print settings' fitted print scale and its list, the quick builder's
// ids, widths, margins, snapping and names, and the coordinate read-out of a
// grid point in degrees, minutes and seconds (PROJ's cs2cs for the point).
#include "dialogs_support.h"

#include "KvCoordDialog.h"
#include "KvGuiPrintControl.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "kvmessagebox.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

CMinMax2Dd_t Box(double width, double height)
{
    CMinMax2Dd_t box;
    box.m_dMaxX = width;
    box.m_dMaxY = height;
    return box;
}

TEST(MapSizing, TheScaleFitsTheSmallerSideToThePaper)
{
    const struct
    {
        double width, height;
        int unit;
        int scale;
        const char* paperWidth;
        const char* paperHeight;
    } cases[] = {
        {50000, 30000, 0, 1000, "50", "30"},       // f = 30000 / 36 = 833
        {20000, 15000, 1, 25000, "31.496", "23.622"}, // metres: f = 49212 / 36 = 1367
        {2000000, 2000000, 0, 64000, "31.25", "31.25"}, // f above 32000: never above 64000
        {200000, 100000, 0, 4000, "50", "25"},     // f = 2777
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CKvGuiSizingDlg sizing;
        sizing.SetBounds(Box(c.width, c.height));
        sizing.SetUnit(c.unit);
        EXPECT_EQ(sizing.CalculateScaleClosed(), c.scale);
        EXPECT_EQ(sizing.GetScale(), c.scale);
        sizing.RefreshWidthHeight();
        EXPECT_EQ(sizing.GetDlgItemText(CKvGuiSizingDlg::IDC_WIDTH), c.paperWidth);
        EXPECT_EQ(sizing.GetDlgItemText(CKvGuiSizingDlg::IDC_HEIGHT), c.paperHeight);
    }
}

TEST(MapSizing, AnExtentSmallerThanThePaperKeepsTheScaleSetBefore)
{
    CKvGuiSizingDlg sizing;
    sizing.SetUnit(0);
    sizing.SetScale(8000);
    sizing.SetBounds(Box(20, 20));
    EXPECT_EQ(sizing.CalculateScaleClosed(), 8000);
    EXPECT_EQ(CKvGuiSizingDlg::S_GetLastFeetScale(), 8000);
}

TEST(MapSizing, TheDialogShowsAndKeepsTheScaleItWasGiven)
{
    CKvGuiSizingDlg sizing;
    sizing.SetUnit(0);
    sizing.SetBounds(Box(400000, 300000));
    sizing.SetScale(16000);
    sizing.IsCGM(true);
    std::string shown;
    const int result = dlgtest::Run<CKvGuiSizingDlg>(sizing, [&shown](CKvGuiSizingDlg& d) {
        shown = d.GetDlgItemText(CKvGuiSizingDlg::IDC_SCALE);
        d.SendCommand(kvui::IDOK);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_EQ(shown, "16000");
    EXPECT_EQ(sizing.GetScale(), 16000) << "filling the list does not choose its first scale";
}

// Letter paper less its margin leaves 7.5 x 10 inches.
class PrintFit : public ::testing::Test
{
protected:
    PrintFit()
    {
        CKvGuiPrintControl::m_fPrintBoundWidth = 8.5f;
        CKvGuiPrintControl::m_fPrintBoundHeight = 11.0f;
        CKvGuiPrintControl::m_fMargin = 1.0f;
        CKvGuiPrintControl::m_bPrintLandscape = false;
    }
    std::vector<QString> Listed(CKvGuiPrintControl& control)
    {
        auto* combo = control.Item<QComboBox>(CKvGuiPrintControl::IDC_PRINT_SCALE);
        std::vector<QString> texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.push_back(combo->itemText(i));
        return texts;
    }
};

TEST_F(PrintFit, AFeetMapIsFittedByTheSmallestScaleThatLeavesRoom)
{
    CKvGuiPrintControl control(nullptr);
    control.SetUnit(0);
    control.SetBounds(Box(60000, 40000));
    control.PopulatePrintingScale();
    control.SetScaleToFit(0);
    // E = 8000: 8000 just fills 7.5 inches, 7990 overflows; going up, the
    // first scale strictly inside is 8020.
    EXPECT_EQ(control.GetScale(), 8020);
    EXPECT_NEAR(control.GetPaperWidth(true, true), 7.4813, 1e-4);
    EXPECT_NEAR(control.GetPaperHeight(true, true), 4.98753, 1e-5);
    const std::vector<QString> listed = Listed(control);
    for (const char* scale : {"7990", "8000", "8020", "512000"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), QString(scale)), listed.end()) << scale;
    EXPECT_EQ(control.GetDlgItemText(CKvGuiPrintControl::IDC_PRINT_SCALE), "8020");

    control.AddNewPrintScale(1234567.0f);
    const std::vector<QString> after = Listed(control);
    const auto big = std::find(after.begin(), after.end(), QString("1234567"));
    ASSERT_NE(big, after.end());
    EXPECT_EQ(*(big - 1), QString("512000"));
}

TEST_F(PrintFit, ColourChosenAfterBlackAndWhiteWins)
{
    kvui::MessageCapture quiet;
    CKvGuiPrintControl control(nullptr);
    control.SetBounds(Box(60000, 40000));
    const int result = dlgtest::Run<CKvGuiPrintControl>(control, [](CKvGuiPrintControl& d) {
        d.Item<QAbstractButton>(CKvGuiPrintControl::IDC_BW)->click();
        d.Item<QAbstractButton>(CKvGuiPrintControl::IDC_COLOR)->click();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_TRUE(control.GetColorMode());
    EXPECT_FALSE(control.GetBWMode());
}

TEST(QuickBuilder, IdsSplitIntoAreaBlockAndExtension)
{
    const struct
    {
        const char* id;
        bool parsed;
        const char* area;
        const char* block;
        const char* ext;
    } cases[] = {
        {"WC#123", true, "WC", "123", " "},
        {"WC#123A", true, "WC", "123", "A"},
        {"17709#ALL", true, "17709", "ALL", ""},
        {"17709", false, "", "", ""},
    };
    for (const auto& c : cases) {
        std::string area = "x", block = "x", ext = "x";
        EXPECT_EQ(CKvGuiQuickOffBldDlg::ParseAreaBlockExt(area, block, ext, c.id), c.parsed) << c.id;
        EXPECT_EQ(area, c.area) << c.id;
        EXPECT_EQ(block, c.block) << c.id;
        EXPECT_EQ(ext, c.ext) << c.id;
    }
    CKvGuiQuickOffBldDlg dialog;
    std::vector<std::string> ids{"WC#123A", "nothing", "EI#20"};
    dialog.SetIDs(ids);
    EXPECT_EQ(dialog.GetAreas(), (std::vector<std::string>{"WC", "", "EI"}));
    EXPECT_EQ(dialog.GetBlocks(), (std::vector<std::string>{"123", "", "20"}));
    EXPECT_EQ(dialog.GetExts(), (std::vector<std::string>{"A", "", " "}));
}

// The builder with its computing steps open, on a grid box in feet.
class Builder : public CKvGuiQuickOffBldDlg
{
public:
    using CKvGuiQuickOffBldDlg::GetOriginalXYBounds;
    using CKvGuiQuickOffBldDlg::OnChangePercentXYMap;
    void Box(double x1, double y1, double x2, double y2)
    {
        m_Bounds.SetXMin(x1);
        m_Bounds.SetYMin(y1);
        m_Bounds.SetXMax(x2);
        m_Bounds.SetYMax(y2);
        m_nProjection = 3;
    }
    void Snap(int range) { m_nSnapRange = range; }
    void Percent(const std::string& percent) { m_strPercent = percent; }
    const CKvMapBounds& Bounds() const { return m_Bounds; }
};

TEST(QuickBuilder, AMarginPercentageWidensEachSideAndComesOffAgain)
{
    const struct
    {
        int percent;
        double x1, x2;
    } cases[] = {{10, 8000, 32000}, {0, 10000, 30000}, {1000, -190000, 230000}};
    for (const auto& c : cases) {
        Builder builder;
        builder.Box(10000, 50000, 30000, 60000);
        builder.OnChangePercentXYMap(c.percent);
        EXPECT_DOUBLE_EQ(builder.Bounds().GetXMin(), c.x1) << c.percent;
        EXPECT_DOUBLE_EQ(builder.Bounds().GetXMax(), c.x2) << c.percent;
        builder.Percent(std::to_string(c.percent));
        builder.GetOriginalXYBounds();
        EXPECT_NEAR(builder.GetSelectionBounds().GetXMin(), 10000, 1e-6) << c.percent;
        EXPECT_NEAR(builder.GetSelectionBounds().GetXMax(), 30000, 1e-6) << c.percent;
    }
}

TEST(QuickBuilder, SnappingRoundsTheGridBoxOutwardsTowardZero)
{
    const struct
    {
        int range;
        double x1, x2, ex1, ex2;
    } cases[] = {
        {1000, 12345, 18000, 12000, 19000},
        {1000, -12345, 18000, -12000, 19000},
        {500, 12345, 18001, 12000, 18500},
        {0, 12345, 18000, 12345, 18000},
    };
    for (const auto& c : cases) {
        Builder builder;
        builder.Box(c.x1, 100, c.x2, 200);
        builder.Snap(c.range);
        builder.CoumputeSnapRange();
        EXPECT_DOUBLE_EQ(builder.Bounds().GetXMin(), c.ex1) << c.x1;
        EXPECT_DOUBLE_EQ(builder.Bounds().GetXMax(), c.ex2) << c.x2;
    }
}

TEST(QuickBuilder, AWindowMapIsNamedByItsDateAndTime)
{
    CKvGuiQuickOffBldDlg dialog;
    dialog.SetMode(0, 0, 1);
    dialog.PopulateMapName();
    const std::string name = dialog.GetMapName();
    // 2007MAR05_09H41M07S
    ASSERT_EQ(name.size(), 19u) << name;
    EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 4, ::isdigit)) << name;
    EXPECT_TRUE(std::all_of(name.begin() + 4, name.begin() + 7, ::isupper)) << name;
    EXPECT_EQ(name[9], '_');
    EXPECT_EQ(name.substr(12, 1) + name.substr(15, 1) + name.substr(18, 1), "HMS");
}

TEST(CoordinateReadOut, AGridPointShowsItsGridValuesAndDegreesMinutesSeconds)
{
    kvui::MessageCapture quiet;
    CKvCoordDialog dialog(nullptr, nullptr);
    // PROJ: cs2cs +proj=utm +zone=15 +datum=NAD27 +units=us-ft +to
    // +proj=longlat +datum=NAD27 of (1400000, 9900000) gives 27.2802625183 N,
    // 93.7404065456 W: 27 16' 48.945", -93 44' 25.464".
    dialog.DialogUpdateText(1400000, 9900000, 115, "feet");
    EXPECT_NEAR(dialog.GetLatitude(), 27.2802625183, 1e-7);
    EXPECT_NEAR(dialog.GetLongitude(), -93.7404065456, 1e-7);
    EXPECT_EQ(dialog.GetDlgItemText(CKvCoordDialog::IDC_X), "1400000.00");
    EXPECT_EQ(dialog.GetDlgItemText(CKvCoordDialog::IDC_Y), "9900000.00");
    const int latitude[3] = {29027, 29030, 29033}, longitude[3] = {29036, 29039, 29042};
    EXPECT_EQ(dialog.GetDlgItemText(latitude[0]), "27");
    EXPECT_EQ(dialog.GetDlgItemText(latitude[1]), "16");
    EXPECT_EQ(dialog.GetDlgItemText(latitude[2]), "48.95");
    EXPECT_EQ(dialog.GetDlgItemText(longitude[0]), "-93");
    EXPECT_EQ(dialog.GetDlgItemText(longitude[1]), "44");
    EXPECT_EQ(dialog.GetDlgItemText(longitude[2]), "25.46");

    // A point at X 0 shows an empty X box.
    dialog.DialogUpdateText(0, 9900000, 115, "feet");
    EXPECT_EQ(dialog.GetDlgItemText(CKvCoordDialog::IDC_X), "");
}

} // namespace
