// CKvDispCGM: the display context (kind 0) that writes the drawn map as a
// binary CGM file through the CGM generator (KvCgmGenerator.h).
//
// The picture covers the extent given to OpenCGMFile at the output scale:
// 1 inch = scale feet on maps in feet (unit 0), 1 : scale on maps in metres
// (unit 1).  The map's skew angle is undone by turning about the picture
// centre, as on the printed page; a picture whose orientation differs from
// the extent's (landscape asked for a tall extent, portrait for a wide one)
// is turned by 90 degrees.  Colours are the CGM palette (CKvColor), white
// drawn black on the paper; without colour every item is black; with dark
// in grey, items drawn inactive are grey.  Lines are clipped to the picture
// in thousandths of an inch, outlines keep their corners on its border,
// circles and TrueType texts are written when their centre or anchor lies
// on the picture; stroke texts, arcs, symbols and groups take the base's
// reductions.  A zoomed map also clips stroke texts and symbols to the
// extent; a TrueType label one of whose texts is on it is kept whole.
// A zoomed map's view framed by tick marks of its own (SetFramedView) is
// drawn as the print draws it: the map cut to the view, the ticks about it
// on a picture grown to hold their annotation (FitFrame).  Any other
// picture stands in the middle of the page by what it draws
// (CentreOnDrawing): texts beyond the picture and an edge left blank alike.
// TrueType texts are written last, laid out for the page LibreOffice draws
// the picture on (CKvLabelLayout, as the print lays them out): none smaller
// than READABLE_POINTS there, a label's lines grown together, none over
// another, over a symbol or over a line, the data's labels inside the neat
// line (SetNeatLine), a label with no room near its place left out; each
// is written higher by the drop LibreOffice lowers texts by, so that it
// stands where the layout put it.  What LibreOffice cannot read is not written: a text turned on
// the paper is written level about its middle (LibreOffice refuses a
// turned TEXT) and in the stroke font without TrueType, a line of more
// points than one element takes is written as several, and such an
// outline's fill is cut in pieces, its edge drawn as lines.
#pragma once

#include "KvCgmGenerator.h"
#include "KvClipWindow.h"
#include "KvDispPoint.h"
#include "KvDisplayContext.h"
#include "KvLabelLayout.h"

#include <functional>
#include <string>
#include <vector>

class CKvDispMap;

class CKvDispCGM : public CKvDisplayContext
{
public:
    // Colour index of the inactive items' grey and of the paper's black.
    static constexpr int GREY_COLOUR = 8;
    static constexpr int UNITS_PER_INCH = 1000; // clipping grid
    // The smallest em of a text on LibreOffice's 16:9 page, points.
    static constexpr double READABLE_POINTS = 3.0;

    CKvDispCGM();
    ~CKvDispCGM() override;

    void SetDarkInGray(bool on) { m_bDarkInGray = on; }
    void SetFontIndex(int index) override;

    // Opens the file for the extent (map units) with the output scale set
    // before; false, with nothing written, when the file cannot be created.
    bool OpenCGMFile(float minX, float minY, float maxX, float maxY, const std::string& path,
                     const std::string& title, bool trueType, bool colour, bool landscape, bool zoomed, int unit);
    // The map's neat line (map units), which the labels of its data keep
    // inside; none: the picture alone.
    void SetNeatLine(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight);
    // A zoomed map's view (map units), framed by tick marks of its own that
    // stand about it on the picture: it is the neat line, the data's labels
    // are on the map when their anchor lies in it, the ticks' anywhere on
    // the picture.
    void SetFramedView(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight);
    // The extent (map units) whose picture holds the framed view and what
    // `frame` draws about it, laid out as CloseCGMFile lays it out, at the
    // scale set and in the font and orientation asked; false, with the
    // corners untouched, without a framed view or a scale, or while a file
    // is open.
    bool FitFrame(CKvDispMap& frame, bool trueType, bool landscape, int unit, CKvDispPoint& lowerLeft,
                  CKvDispPoint& upperRight);
    // The extent (map units) laid about what `draw` draws into this context
    // on the picture of the extent at the scale set, in the font and
    // orientation asked, its texts laid out as CloseCGMFile lays them out:
    // drawn without a file until it holds still, so that OpenCGMFile of the
    // same extent and choices writes it in the middle of the page.  `draw`
    // returns what refused it (empty: nothing), which is returned.
    std::string CentreOnDrawing(float minX, float minY, float maxX, float maxY, bool trueType, bool landscape,
                                bool zoomed, int unit, const std::function<std::string()>& draw);
    // While on, what is drawn is cut to the framed view (the map's data);
    // off, to the picture (the view's tick marks).
    void SetClipToView(bool on);
    // The areas and blocks the map was asked for (CKvLabelLayout).
    void SetAskedBlocks(std::vector<std::pair<std::string, std::string>> blocks) { m_vecAsked = std::move(blocks); }
    // The texts drawn so far laid out for the page: the labels on it and
    // those left out.
    const T_KV_LABEL_LAYOUT& LayOutTexts();
    // Writes the texts laid out, ends the picture; false, with no file left
    // at the path, when any write failed.  Error() names the cause.
    bool CloseCGMFile();
    // The labels of the last picture closed: on it, and left out.
    const T_KV_LABEL_LAYOUT& GetLabelLayout() const { return m_Layout; }
    const std::string& Error() const { return m_strError; }

    // Picture size in inches, after any turn.
    double GetPictureWidth() const { return m_dPictureW; }
    double GetPictureHeight() const { return m_dPictureH; }
    bool IsTurned() const { return m_bTurned; }

    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;

    // A map point (symbol members mapped) on the picture, in inches.
    void ToPaper(double x, double y, double& px, double& py);

protected:
    void SetLineType(unsigned char type) override;

private:
    // A point on the picture's grid (thousandths of an inch), and whether
    // the line to it is drawn.
    struct GridPoint
    {
        int x, y;
        bool down;
    };

    bool Drawing() const { return m_bOpen || m_bMeasuring || m_bDry; }
    // The picture of the extent (map units) at the scale: its size and turn,
    // the window lines are clipped to, the border, the generator's extent.
    void SizePicture(double minX, double minY, double maxX, double maxY, bool landscape, int unit);
    // A map point (symbol members mapped) on the sheet: inches from the
    // extent's lower left, before the skew is undone and the picture turned.
    void ToSheet(double x, double y, double& sx, double& sy);
    // A point of the sheet on the picture, inches.
    void SheetToPaper(double sx, double sy, double& px, double& py);
    GridPoint PaperGrid(double sx, double sy, bool down);
    // The runs of a line inside the window: each drawn stretch cut at its
    // edges, a pen-up point or the window's edge ending a run.
    static std::vector<std::vector<GridPoint>> CutRuns(const std::vector<GridPoint>& points,
                                                       const ClipWindow& window);
    // Vertices on the picture's grid, cut to the framed view while it clips.
    std::vector<GridPoint> OnPaper(const std::vector<CKvDispPoint>& vertices);
    // The texts drawn laid out for the page, its drawn area `room` inches
    // wider on every side.
    T_KV_LABEL_LAYOUT LayOut(double room);
    double MinimalEm() const;
    double Gap(double minimalEm) const;
    void ForgetTexts();
    int Colour(const CKvDisplayItem& item) const;
    double Width(const CKvDisplayItem& item) const;
    void WriteRun(std::vector<double>& xs, std::vector<double>& ys);
    // The runs of a line (the picture's grid) inside the picture, written.
    void WriteRuns(const std::vector<GridPoint>& points);
    int Grid(double inches) const;
    // Lays out the texts drawn and writes them.
    void WriteTexts();
    // A shape of the page's colour about a text drawn over the lines.
    void WriteKnockOut(const T_KV_LABEL_PLACE& place);
    // A line of an item drawn (the picture's grid) for the layout.
    void AddLine(const std::vector<GridPoint>& points, const CKvDisplayItem& item, bool closed);

    CKvCgmGenerator m_Cgm;
    ClipWindow m_Window{0, 0, 0, 0};
    std::string m_strError;
    bool m_bOpen = false;
    bool m_bDarkInGray = true;
    bool m_bTrueType = false;
    bool m_bTurned = false;
    int m_nFontIndex = 1;
    int m_nLineType = 1;
    double m_dInchesPerUnit = 0.0; // paper inches of one map unit
    double m_dPictureW = 0.0;
    double m_dPictureH = 0.0;
    std::vector<CKvDispPoint> m_vecNeatLine;   // map units
    std::vector<std::pair<std::string, std::string>> m_vecAsked;
    std::vector<T_KV_CGM_TEXT> m_vecTexts;     // the TrueType texts drawn, written last
    std::vector<size_t> m_vecPlaces;           // the place of each in the layout; NO_PLACE: a symbol's
    CKvLabelLayout m_Labels;                   // what is drawn, for the layout, thousandths of an inch
    T_KV_LABEL_LAYOUT m_Layout;
    bool m_bLaidOut = false;                   // m_Layout is of the texts drawn
    bool m_bMeasuring = false;                 // FitFrame: the texts laid out, nothing written
    bool m_bDry = false;                       // CentreOnDrawing: drawn as written, without a file
    bool m_bFramedView = false;                // SetFramedView
    std::vector<CKvDispPoint> m_vecView;       // its corners, map units
    bool m_bClipView = false;                  // SetClipToView
    double m_dViewLeft = 0.0, m_dViewBottom = 0.0, m_dViewRight = 0.0, m_dViewTop = 0.0; // on the sheet
    ClipWindow m_ViewWindow{0, 0, 0, 0};       // the same on the sheet's grid
};
