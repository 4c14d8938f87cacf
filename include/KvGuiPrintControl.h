// CKvGuiPrintControl: the print and preview settings, dialog 15134 "Print /
// Preview Dialog".  It shows the map's scale and its size on paper, reads
// the paper size and orientation of the printer, fits a print scale at
// which the map fills the printable area, lets the user change printer,
// orientation and print scale, and asks font and colour options.  Most of
// its state is class-wide and carries over from one dialog to the next.
#pragma once

#include "KvUtilGeo.h"
#include "kvdialog.h"

#include <string>

class QPrintDialog;
class QPrinter;

class CKvGuiPrintControl : public kvui::KvDialog
{
public:
    enum { IDD = 15134, IDC_MAP_LEFT = 29192, IDC_MAP_RIGHT = 29193, IDC_MAP_SCALE = 1259, IDC_MAP_WIDTH = 1260,
           IDC_MAP_HEIGHT = 1264, IDC_MAP_LANDSCAPE = 1262, IDC_MAP_PORTRAIT = 1261, IDC_PRINTER = 29305,
           IDC_FORM = 29298, IDC_PRINT_LEFT = 29194, IDC_PRINT_RIGHT = 29195, IDC_PRINT_SCALE = 29304,
           IDC_PRINT_LANDSCAPE = 1263, IDC_PRINT_PORTRAIT = 1265, IDC_PRINT_WIDTH = 29293,
           IDC_PRINT_HEIGHT = 29294, IDC_CHANGE_PRINTER = 29296, IDC_STROKE = 1370, IDC_TRUETYPE = 1371,
           IDC_MIN_FONT = 29303, IDC_COLOR = 1372, IDC_BW = 1373, IDC_GRAY = 29295 };

    // The printer stands for the Windows device mode (not owned; may be
    // null: the dialog then knows no printer).
    explicit CKvGuiPrintControl(QPrinter* printer, QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

    void SetBounds(CMinMax2Dd_t bounds) { m_Bounds = bounds; }
    void SetUnit(int unit) { m_nUnit = unit; }
    void SetScale(int scale);
    void SetPrintMode(bool print) { m_bPrintMode = print; }
    void IsCGM(bool cgm) { m_bIsCGM = cgm; }
    void SetDefaultPaperWidth(float width) { m_fPrintedWidth = width; }
    void SetDefaultPaperHeight(float height) { m_fPrintedHeight = height; }
    int CalculateScaleClosed();
    void SelectMapScale(int, int);
    bool SelectPrintScale(int scale, int unit);
    void SetOrientation();
    void SetMapSize();
    int GetScale() const { return m_nPrintScale; }
    float GetPaperWidth(bool, bool printed) const { return printed ? m_fPrintedWidth : m_fMapWidth; }
    float GetPaperHeight(bool, bool printed) const { return printed ? m_fPrintedHeight : m_fMapHeight; }
    int GetMinimalFontSize() const { return m_nMinimalFontSize; }
    bool GetTrueTypeFont() const { return m_bTTFont; }
    bool GetColorMode() const { return m_bColor; }
    bool GetGrayMode() const { return m_bGray; }
    bool GetLandScapeMode() const { return m_bPrintLandscape; }
    bool GetBWMode() const { return m_bBlackWhite; }
    bool IsPrinterSetup() const { return m_bPrinterSetup; }

    // The printer a print goes to, as the print dialog names it: the
    // printer's name, or "Print to File (PDF)" for the PDF file printer.
    static std::string S_PrinterName(const QPrinter* printer);
    // The printer set-up dialog of "Print Setup..." and "Change Printer
    // ...": printer, paper and orientation, no pages or selection.  OK keeps
    // the choice in the printer; true on OK.
    static bool S_RunPrinterSetup(QPrinter* printer, QWidget* parent);
    // Gives a print dialog the options and the button of the set-up dialog.
    static void S_PrepareSetupDialog(QPrintDialog& dialog);
    // Why a print job failed, "" when it did not: for the PDF file printer
    // the file and the system's cause when the job could not begin (`begun`
    // false), or when the file it ended with is not whole (Qt's PDF writer
    // drops the failures of its writes: a full disk leaves a cut file).
    static std::string S_PrintFailure(const QPrinter* printer, bool begun);

    // The fitting of the print scale and its list (for the dialog's use and
    // for tests).
    void SetScaleToFit(float);
    bool AddNewPrintScale(float scale);
    void SetPrintScale(int scale, bool show);
    void PopulatePrintingScale();
    void ShowPrinterConfiguration();
    void RefreshMapWidthHeight();

    static bool m_bTTFont;
    static bool m_bColor;
    static bool m_bGray;
    static bool m_bIsCGM;
    static bool m_bLandscape;
    static bool m_bPrintLandscape;
    static int m_nMapScale;
    static int m_nOrigScale;
    static int m_nPrintScale;
    static float m_fMargin;
    static float m_fPrintBoundWidth;
    static float m_fPrintBoundHeight;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SetPrintPageSize(float width, float height);
    void RefreshPrintWidthHeight();
    // The extent in the ground units of one print-scale step: feet, or
    // inches for a metre map (1 : N).
    void ExtentOnPaperUnits(double& width, double& height) const;
    void OnPrintOrientation(bool landscape);
    void OnChangePrinter();

    CMinMax2Dd_t m_Bounds;
    bool m_bPrinterLandscape = false;
    bool m_bPrintMode = false;
    bool m_bInitialised = false;
    float m_fMapWidth = 36.0f;
    float m_fMapHeight = 36.0f;
    bool m_bBlackWhite = false;
    float m_fPrintedWidth = 0.0f;
    float m_fPrintedHeight = 0.0f;
    int m_nMinimalFontSize = 0;
    bool m_bPrinterSetup = false;
    QPrinter* m_pPrinter = nullptr;
    std::string m_strDeviceName;
    std::string m_strFormName;
    int m_nUnit = 0;
    int m_nLastFeetScale = 0;
    int m_nLastMetreScale = 0;
};
