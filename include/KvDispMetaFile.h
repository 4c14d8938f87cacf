// CKvDispMetaFile: the display context (kind 1) that draws the map with
// Qt's painter for printing and for saved pictures.
//
// Printing: Print binds the context to the printer's painter for one page,
// the display map draws every item straight onto it and EndPrint ends the
// page.  Saving: SaveEMF records the drawing in a picture (QPicture);
// CloseEMF closes it and writes it as an SVG file (the file-name base
// followed by ".svg") and keeps it for playback (EndPrint outside printing
// plays it on the output painter).
//
// Map coordinates become logical units, 1000 an inch of the page (600 while
// saving), counted from the page's top-left corner with y growing upward;
// the map's skew angle is undone by turning about the page centre.  Lines
// are drawn with pens whose width is a multiple of the output device's
// pixel, filled polygons with solid brushes, text with the stroke font or
// with TrueType faces sized from their metrics (the face mapping of
// template\glfonts.tab names the free faces drawn).  Circles, arcs, symbols
// and groups take the base's reductions.
//
// Measuring (BeginMeasure) opens a page as Print does but draws nothing:
// the items drawn then only grow a box on the page, so that a layout can
// learn where its parts will land before it is printed.
#pragma once

#include "KvDisplayContext.h"
#include "KvLabelLayout.h"
#include "KvPageBox.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

class QPaintDevice;
class QPainter;
class QPicture;
class QPolygon;

// A square primitive.  No display item makes one; the print context only
// logs it.
class CKvDispSquare
{
};

class CKvDispMetaFile : public CKvDisplayContext
{
public:
    // Logical units an inch while printing and while saving.
    static constexpr int PRINT_UNITS = 1000;
    static constexpr int SAVE_UNITS = 600;
    static constexpr int MIN_LINE_UNIT = 5;
    // Spline samples a piece of a smoothed line.
    static constexpr int SMOOTH_STEPS = 3;
    // Height ratio used when no font can be measured.
    static constexpr double DEFAULT_HEIGHT_RATIO = 0.578;
    // The file-name base before anything names one, in the work folder's
    // output folder.
    static constexpr const char* DEFAULT_FILE_BASE = "123456.WMF";

    CKvDispMetaFile();
    explicit CKvDispMetaFile(std::string fileNameBase);
    // Releases the pens and the run buffer; the owner calls Quit first.
    ~CKvDispMetaFile() override;

    // Slots of the base.
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;
    // Logs "Print quare" and draws nothing.
    void DrawSquare(CKvDispSquare& square);
    // Font name of the index ("Times New Roman" for 0).
    void SetFontIndex(int index) override;

    // Opens one printed page whose corners are (x0, y0) lower left and
    // (x1, y1) upper right, in map units, on the printer's painter.
    void Print(double x0, double y0, double x1, double y1, QPainter* printer, std::string name, bool fileFlag,
               bool clipToBorder);
    // Ends the page (false while printing); outside printing closes, saves
    // and plays the recorded picture on the output painter, in that
    // painter's coordinates (S_SetHiEnglish gives the logical units).
    bool EndPrint();
    // Opens a saved picture with the same corners; `dc` is the painter
    // whose fonts size the text and on which EndPrint plays the picture
    // (null: the screen's fonts, no playback).  The four numbers and the
    // second flag are not read.
    bool SaveEMF(double x0, double y0, double x1, double y1, double, double, double, double, std::string fileName,
                 QPainter* dc, bool fileFlag, bool, bool clipToBorder);
    // Opens a page with the corners of Print for measuring: the device's
    // fonts size the text (null: the screen's) and nothing is drawn (see
    // TakeMeasure); `saving`: in the logical units of a saved picture.
    void BeginMeasure(double x0, double y0, double x1, double y1, QPaintDevice* device, bool saving);
    // The box of what was drawn since BeginMeasure or the last call, and the
    // smallest cell of a TrueType text among it in inches (0 when none); an
    // invalid box when nothing was drawn.
    T_KV_PAGE_BOX TakeMeasure(double& smallestCell);
    bool IsMeasuring() const { return m_bMeasuring; }
    // While measuring, what is drawn goes to `labels` as the page draws
    // it: every TrueType text at its own size (marked `fixed`), the lines
    // and the symbols; null: nothing is kept.
    void RecordLabels(CKvLabelLayout* labels, bool fixed);
    // While printing or saving, the n-th TrueType text drawn (not inside a
    // symbol) since this call takes the n-th place of `layout` (made from
    // what a measure recorded on the same page); null: the texts as they
    // are.
    // The texts the layout knocks out over the map's lines are drawn when
    // the layout is set again (after the map's lines), each over a stroke
    // of its letters' outline in the page's colour.
    void SetLabelLayout(const T_KV_LABEL_LAYOUT* layout);
    // A map point on the page, logical units.
    CKvLabelLayout::Point PagePoint(const CKvDispPoint& point);
    // The em of a font size (points), logical units.
    static double S_EmOfPoints(double points);
    // The cell height of a text of a font size (points) in the face in use,
    // logical units.
    double CellOfPoints(double points) const;
    // The outline (map units) that the page's drawing is clipped to while
    // printing; empty: no clip.
    void SetClipOutline(const std::vector<CKvDispPoint>& outline);
    // Closes the recorded picture and writes its SVG file; false when there
    // was no recording or the file could not be written.
    bool CloseEMF();
    // Releases the recording and the pictures and leaves printing and saving.
    void Quit();

    void SetTrueTypeFont(bool trueType);
    // The smallest em of a TrueType text, points.
    void SetMinimalFontSize(int size) { m_nMinimalFontSize = size; }
    void SetBlackWhiteMode(bool on) { m_bBlackWhite = on; }

    // Inspection.
    bool IsPrinting() const { return m_nPrinting != 0; }
    bool IsSaving() const { return m_nSaving != 0; }
    bool GetPlaybackFailed() const { return m_bPlayFailed; }
    int GetLineWidthUnit() const { return m_nLineWidthUnit; }
    QRect GetPageFrame() const { return QRect(QPoint(m_nFrameLeft, m_nFrameTop), QPoint(m_nFrameRight, m_nFrameBottom)); }
    int GetFrameLeft() const { return m_nFrameLeft; }
    int GetFrameTop() const { return m_nFrameTop; }
    int GetFrameRight() const { return m_nFrameRight; }
    int GetFrameBottom() const { return m_nFrameBottom; }
    std::string GetFileNameBase() const { return m_strFileBase; }
    std::string GetFontNameInUse() const { return m_strFontName; }
    // Cell height of the last TrueType text, logical units.
    int GetLastFontHeight() const { return m_nLastFontHeight; }
    // The picture kept for playback after CloseEMF; null before.
    const QPicture* GetPicture() const { return m_pEnhMetaFile; }
    // The painter's transform for logical units of 1000 an inch, y up from
    // the top-left corner of its device.
    static void S_SetHiEnglish(QPainter* painter);

    // The device position of a map point (inches x 1000, or x 600 while
    // saving); true when it lies right of and below the page's top-left.
    bool GetWinPos(double x, double y, float* px, float* py, bool noRotate);
    // Pen attributes, as the drawing sets them.
    int SetPrintLineWidth(char width);
    char SetPrintLineMode(char style);
    QColor SetPenColor(void* item);
    QColor SetPenColor(float red, float green, float blue, bool grey);
    QColor GetPenColor() const { return m_PenColor; }
    int GetPenWidth() const { return m_nPenWidth; }
    int GetPenStyle() const { return m_nPenStyle; }
    // Visible character height over cell height of a face at a size in
    // tenths of a point on the device (null: the screen).
    double GetTMHeightRatio(QPaintDevice* device, const std::string& face, int size);

    static int m_nFontIndex;

protected:
    CKvDispPoint GetTextPostion(CKvDispText& text) override;
    void SetLineType(unsigned char type) override;

    bool OpenEMF(double left, double top, double right, double bottom, double, double, double, double,
                 std::string name, QPainter* dc, bool, bool);
    bool DrawLegend();
    bool CreateLocalMetaFile(std::string name);
    bool ConvertToEMF();
    bool RemoveWMFMetaFile();
    bool PlayEMF();
    void ComputeDisplayRatio(double w, double h, const QRect& rect);
    void PolyLine();
    void DrawTextStandard(CKvDispText& text);
    // The face of SetFontIndex as the texts are drawn in it.
    QFont DrawnFont() const;
    void DrawTextStrokeFont(CKvDispText& text);
    bool SetPenSpec();
    bool RestorePen();
    // The painter drawn on: the printer's while printing, else the recording;
    // none while measuring.
    QPainter* DrawingDC() const;
    // The device whose fonts size the text.
    QPaintDevice* RefDevice() const;
    // Grows the measured box by a device point (logical units) and a reach
    // around it.
    void Measure(double x, double y, double reach);
    // Grows it by the points of a line drawn (closed: an outline), which
    // goes to the labels recorded.
    void Measure(const QPolygon& points, bool closed);
    void ShowError(const char* caption, const char* text) const;

private:
    void Init();

    std::string m_strFontName;           // TrueType face of SetFontIndex
    int m_nLineWidthUnit = MIN_LINE_UNIT; // one device pixel, logical units
    double m_dLastTextHeight = -1.0;     // height of the last height ratio (none yet)
    int m_nMinimalFontSize = 10;         // smallest em of a TrueType text, points
    int m_nSaving = 0;
    int m_nConverted = 0;
    int m_nPrinting = 0;
    bool m_bPlayFailed = false;
    bool m_bSmooth = false;              // smooth flag of the polyline being drawn
    bool m_bTrueType = true;
    int m_nFrameLeft = 0, m_nFrameTop = 0, m_nFrameRight = 0, m_nFrameBottom = 0; // page frame
    QRect m_PlayRect;                    // where the picture is played
    double m_dHeightRatio = DEFAULT_HEIGHT_RATIO;
    int m_nOriginX = 0, m_nOriginY = 0;  // page origin
    std::string m_strFileBase;
    QPicture* m_pMetaFile = nullptr;     // the closed recording (the metafile handle)
    QPicture* m_pEnhMetaFile = nullptr;  // the picture kept for playback
    QPaintDevice* m_pOutputDevice = nullptr; // the printer's device while printing
    QPicture* m_pRecording = nullptr;    // picture being recorded
    QPainter* m_pMetaDC = nullptr;       // recording painter (the metafile DC), owned
    QPainter* m_pOutputDC = nullptr;     // not owned: the printer's painter, or the playback painter
    QPainter* m_pRefDC = nullptr;        // not owned: the painter whose fonts size text
    QColor m_PenColor = QColor(0, 0, 0);
    QPen m_PrevMetaPen;                  // pen of the recording before SetPenSpec
    QPen m_PrevOutputPen;                // pen of the printer before SetPenSpec
    bool m_bPenSelected = false;
    std::vector<QPoint> m_vecRun;        // the polyline run being collected
    bool m_bBlackWhite = false;
    bool m_bPrinterTransformSaved = false; // Print set the printer's transform
    int m_nLastFontHeight = 0;
    bool m_bMeasuring = false;           // BeginMeasure: nothing is drawn
    QPaintDevice* m_pMeasureDevice = nullptr; // not owned: fonts of a measure
    T_KV_PAGE_BOX m_Measured;            // logical units
    int m_nSmallestCell = 0;             // logical units, 0: no text measured
    CKvLabelLayout* m_pRecorded = nullptr; // RecordLabels
    std::string m_strDrawnId;              // of the line being drawn
    bool m_bRecordFixed = false;
    const T_KV_LABEL_LAYOUT* m_pLabelLayout = nullptr;   // SetLabelLayout
    size_t m_nTextIndex = 0;             // texts drawn since RecordTexts or SetLabelLayout
    // A text knocked out over the lines, drawn after them.
    struct KnockedOut
    {
        QFont font;
        QColor colour;
        QPointF at;      // the text axes' origin on the page
        double degree;   // their turn
        QPointF from;    // the baseline's start in them
        QString written;
    };
    std::vector<KnockedOut> m_vecKnockedOut;
    void DrawKnockedOut();
};
