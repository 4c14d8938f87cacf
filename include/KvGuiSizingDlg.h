// CKvGuiSizingDlg: the map sizing dialog 15102 "Map Sizing Dialog".  A map
// is drawn at 1 inch = N feet (maps in feet) or 1 : N (maps in metres); the
// dialog lets the user pick N for a map extent, shows the map's size on
// paper and, for CGM output, asks orientation, font and colour options.
// CalculateScaleClosed fits the extent to the plotter paper without the
// dialog.  The last scale of each unit is remembered for the process.
//
// CKvGuiSnapRangeDlg: the small dialog 15128 "Map Bounds" asking the snap
// range of the quick map builder's bounds.
#pragma once

#include "KvUtilGeo.h"
#include "kvdialog.h"

class CKvGuiSizingDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15102, IDC_UNIT_LEFT = 29192, IDC_SCALE = 1259, IDC_UNIT_RIGHT = 29193, IDC_WIDTH = 1260,
           IDC_HEIGHT = 1264, IDC_ORIENTATION = 29147, IDC_LANDSCAPE = 1262, IDC_PORTRAIT = 1261,
           IDC_PAPER = 1265, IDC_STROKE = 1370, IDC_TRUETYPE = 1371, IDC_COLOR = 1372, IDC_BW = 1373,
           IDC_GRAY = 29138, IDC_SCALE_DRIVEN = 1263, IDC_SETTINGS_DRIVEN = 1266 };
    static constexpr double FEET_PER_METRE = 3.28083333;

    explicit CKvGuiSizingDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

    void SetBounds(CMinMax2Dd_t bounds) { m_Bounds = bounds; }
    void SetUnit(int unit) { m_nUnit = unit; }
    void SetScale(int scale);
    int GetScale() const { return m_nScale; }
    void IsCGM(bool cgm) { m_bCGM = cgm; }
    int CalculateScaleClosed();
    void SelectScale();
    void RefreshWidthHeight();
    void SetOrientation();
    bool GetLandScapeMode() const { return m_bLandscape; }
    bool GetTrueTypeFont() const { return m_bTrueType; }
    bool GetColorMode() const { return m_bColor; }
    bool GetGrayMode() const { return m_bDarkInGray; }
    float GetPageWidthSize() const { return m_fPageWidth; }
    float GetPageHeightSize() const { return m_fPageHeight; }

    // The last scale of each unit, shared by every sizing dialog.
    static int S_GetLastFeetScale();
    static int S_GetLastMetreScale();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillScales();
    void ShowSizes(bool landscape);
    double SizeOnPaper(double extent) const;

    int m_nScale = 0;
    int m_nStartScale = 0;
    int m_nPaperWidth = 36; // inches
    CMinMax2Dd_t m_Bounds;
    bool m_bLandscape = false;
    bool m_bTrueType = false;
    bool m_bColor = false;
    bool m_bDarkInGray = true;
    bool m_bCGM = false;
    float m_fPageWidth = 0.0f;
    float m_fPageHeight = 0.0f;
    int m_nUnit = 0;
};

class CKvGuiSnapRangeDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15128, IDC_RANGE = 29265 };
    explicit CKvGuiSnapRangeDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    void SetSnapRange(int range) { m_nSnapRange = range; }
    int GetSnapRange() const { return m_nSnapRange; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    int m_nSnapRange = 0;
};
