// CKvDispView: the map view.  A scroll view whose client area is an OpenGL
// window (CKvGLWidget) on which the document's display map draws itself
// through the view's OpenGL context (CKvDispGL).  The view borrows the
// display map and owns its OpenGL context, its map editor, its zoom history
// and the items of the last pick.
//
// The window is a view port onto the map in map units: the display map's
// view port (lower-left and upper-right corners) with the scale m_dScale in
// map units per pixel.  Fitting puts the whole map (with a margin on an
// active map) into the window; zooming narrows the view port and records
// the previous one in a history of at most five steps; scrolling moves it
// inside the fitted map.
//
// Sources: KvDispView.cpp (construction, OpenGL context, drawing, sizing,
// accessors), KvDispViewZoom.cpp (zoom, pan, fitting, left-button
// dispatch), KvDispViewPick.cpp (picking and reports), KvDispViewTools.cpp
// (coordinate and distance read-outs, converters), KvDispViewPrint.cpp
// (printing and plot scale), KvDispViewFiles.cpp (CGM, SVG pictures, map
// files, DXF overlay, item files, editor hooks).
#pragma once

#include "KvDispCustom.h"
#include "KvDispPoint.h"
#include "KvDispTypes.h"
#include "KvLabelLayout.h"
#include "KvLayerInfo.h"
#include "KvScrollView.h"
#include "KvUtilGeo.h"

#include <QPoint>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CKvConverterDialog;
class CKvCoordDialog;
class CKvDispCustomExt;
class CKvDispDoc;
class CKvDispFileIOParent;
class CKvDispGL;
class CKvDispMap;
class CKvDispMetaFile;
class CKvDispPickedItem;
class CKvGenericReportBuilder;
class CKvDisplayContext;
class CKvDisplayItem;
class CKvMapBounds;
class CKvDistanceDialog;
class CKvNadConvertDlg;
class CKvGLWidget;
namespace kvtemplate {
class ViewOverlay;
}
class QAction;
class QMenu;
class QPainter;
class QPrinter;

// One step of the zoom history: the view port's lower-left corner before a
// zoom-in and the scale that went with it.
struct KvZoomHistoryEntry
{
    CKvDispPoint lowerLeft;
    double scale = 0.0;
};

class CKvDispView : public CKvScrollView
{
    Q_OBJECT
public:
    // Tool modes of the left button besides the editor's.
    static constexpr int EVENT_COORDINATE = 0;
    static constexpr int EVENT_DISTANCE = 1;
    static constexpr int EVENT_NONE = 3;
    // Zoom steps the commands stack at most.
    static constexpr int MAX_ZOOM_STEPS = 5;
    // Pop-up menu commands of a pick: 1124 + the hit's index, 50 at most.
    static constexpr int PICK_MENU_FIRST = 1124;
    static constexpr int PICK_MENU_LAST = 1173;
    // Pan flags.
    enum { PAN_ON = 1, PAN_ANCHOR = 2, PAN_DRAGGED = 4 };

    explicit CKvDispView(QWidget* parent = nullptr);
    ~CKvDispView() override;

    CKvDispDoc* GetDispDocument() const;

    // --- context, drawing, sizing ----------------------------------
    void OnInitialUpdate() override;
    // Draws the whole map in the OpenGL context (printing draws through the
    // print steps, never here).
    virtual void OnDraw();
    // The drawing window is painted again.
    void OnUpdate(CView* sender, std::intptr_t hint, void* object) override;
    void OnSize(int width, int height);
    void SetMap(CKvDispMap* map) { m_pMap = map; }
    CKvDispMap* GetMap() const { return m_pMap; }
    CKvDispGL* GetGLContext() const { return m_pGL; }
    CKvGLWidget* GetGLWindow() const { return m_pGLWidget; }
    bool IsGLCreated() const { return m_bGLCreated; }
    CKvDispCustomExt* GetCustom() const { return m_pCustom; }
    // Draws one item in the OpenGL context and presents it.
    void DrawItem(CKvDisplayItem* item);
    // The user's font index of the global settings, when there is one.
    void ConfigFont(CKvDisplayContext* context);
    // FONT_USED = 0 in every existing layer store 1 to 99.
    void SetFontSetting();
    // The report of every item of one layer on the built map.
    virtual void V_RunReportForMap(E_Layer layer, const std::string& area, const std::string& block, int, int);
    // Bounds of a 3-D map; false here.
    virtual bool V_Compute3DBoundry() { return false; }

    // --- zoom, pan, fitting ------------------------------------------
    bool FitMapIntoView();
    // Fits the map now and again at each resize until it is zoomed, panned
    // or replaced: the first map of a window that the window manager sizes
    // after it is shown fills the view it finally gets.
    void FitMapIntoViewUntilMoved();
    void ResetZoom();
    void OnZoominButton();
    void OnZoomPercentButton();
    void OnUnzoomButton();
    void OnUpdateZoomin(QAction* ui);
    void OnUpdateZoomPercent(QAction* ui);
    void OnUpdateUnzoom(QAction* ui);
    bool IsZoomInEnabled() const { return m_nZoomIndex >= 0 && m_nZoomIndex <= MAX_ZOOM_STEPS - 1; }
    bool IsZoomOutEnabled() const { return m_nZoomIndex != 0; }
    bool GetZoominState() const { return m_bZoomIn; }
    void SetZoominState(bool on) { m_bZoomIn = on; }
    double GetViewPortPercent() const { return m_dViewPortPercent; }
    void SetViewPortPercent(double percent) { m_dViewPortPercent = percent; }
    bool V_DoScroll(double dx, double dy, double dz) override;
    // A framework scroll request in pixels; FALSE when only asked whether
    // it could scroll.
    bool OnScrollBy(QSize offset, bool doScroll);
    void ResetScrollTotalRange();
    void UpdateScrollBar();
    bool UpdateView();
    bool ShiftViewPort(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    bool QuickZoom(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    static RECT FindFocusRect(QPoint a, QPoint b);
    bool ZoomOnLButtonDown(unsigned flags, QPoint point);
    bool ZoomOnMouseMove(unsigned flags, QPoint point);
    bool ZoomOnLButtonUp(unsigned flags, QPoint point);
    void ZoomInByPercentage(int percent);
    bool ZoomOut();
    void OnMouseMovePan(unsigned flags, QPoint point);
    // The text Zoom In leaves on the status bar when its one zoom is done.
    static const char* const kZoomInEnded;
    // A note on the status bar of the nearest window that has one; "":
    // the note taken away.
    void ShowStatusNote(const std::string& text);
    // Left-button dispatch between the zoom and the read-out tools.
    virtual void OnLButtonDown(unsigned flags, QPoint point);
    virtual void OnLButtonUp(unsigned flags, QPoint point);
    virtual void OnMouseMove(unsigned flags, QPoint point);

    double GetScale() const { return m_dScale; }
    int GetZoomIndex() const { return m_nZoomIndex; }
    const std::deque<KvZoomHistoryEntry>& GetZoomHistory() const { return m_dqZoomHistory; }
    CKvDispPoint GetMapMin() const { return m_ptMapMin; }
    CKvDispPoint GetMapMax() const { return m_ptMapMax; }
    // The rubber bands shown over the drawing window.
    const kvtemplate::ViewOverlay* GetOverlay() const { return m_pOverlay; }

    // --- picking and reports -----------------------------------------
    int GetPickString(QPoint point, std::string& label);
    // The pop-up's command: the hit of index id - 1124 runs its report.
    bool OnCmdMsg(int id, int code);
    void RunReport();
    void RunReport(E_Layer layer, const std::string& area, const std::string& block);
    // A new report builder for a layer's items, made for the layer its
    // table names (the Lease Blocks' is the lease builder made for the
    // Leases); null for a layer without one.  The caller deletes it.
    static CKvGenericReportBuilder* GetReportBuilder(E_Layer layer);
    const std::vector<CKvDispPickedItem*>& GetPicked() const { return m_vPicked; }
    // The labels of the last pop-up with their command ids, for inspection.
    const std::vector<std::pair<int, std::string>>& GetPopupEntries() const { return m_vPopupEntries; }

    // --- tool read-outs ------------------------------------------------
    void OnToolCheckCoord();
    void OnToolCheckDist();
    void OnToolConverter();
    void OnToolNadConvert();
    void OnToolLogimages();
    void OnUpdateToolLogImages(QAction* ui);
    bool UpdateCoordDlg(QPoint point);
    bool UpdateDistDlg(QPoint point, bool end);
    CKvCoordDialog* GetCoordDlg() const { return m_pCoordDlg; }
    CKvDistanceDialog* GetDistDlg() const { return m_pDistDlg; }
    CKvConverterDialog* GetConverterDlg() const { return m_pConverterDlg; }
    CKvNadConvertDlg* GetNadConvertDlg() const { return m_pNadConvertDlg; }
    // Closes and deletes the two converter windows.
    void CloseConverters();
    // The distance end points that every map view shares.
    static void S_GetDistancePoints(double& x1, double& y1, double& x2, double& y2);

    // --- printing and plot scale ---------------------------------------
    virtual void OnFilePrintPreview();
    // The print command: plot settings, printer, one page; `direct` prints
    // on the view's printer without the print dialog.
    void OnFilePrint(bool direct = false);
    void OnFilePrintSetup();
    bool GetPrinterDevice(char* name, void** mode, void** names);
    int OnMapSize();
    // The plot-settings step; the plot scale.
    int GetScaleForPlot(CMinMax2Dd_t& extent, bool& blackWhite, bool& cancelled, bool& trueType, bool& colour,
                        bool& landscape, bool& grey, int& minimalFontSize);
    // The framework's print steps, as the print command runs them.
    // The print-control dialog sets the plot scale; false when cancelled.
    bool AskPlotSettings();
    bool OnPreparePrinting(bool preview);
    void OnBeginPrinting(QPrinter* printer);
    void OnPrint(QPainter* painter, QPrinter* printer, bool preview);
    // The final border laid out again for the printer's page into `frame`,
    // with the outline of its border line; false when the print has none.
    bool LayOutFrameForPrint(CKvDispMap& frame, QPrinter* printer, double unitsPerInch, double skew,
                             std::vector<CKvDispPoint>& border);
    // How far the map's grid annotation reaches beyond each side of its
    // neat line laid out at the minimal font size with room enough, inches,
    // with the room a label keeps from a line: as `measurer` (a measure
    // opened on the page) draws the tick marks.
    T_KV_PAGE_SIDES GridRoomForPrint(CKvDispMetaFile& measurer);
    // The page a print draws: the corners of its drawing (map units),
    // centred on the printer's page, its units an inch and turn, the
    // corners of the plot extent (the map printed), and whether the frame
    // was laid out again for it (into the caller's map), with the outline
    // the map is clipped to, or else whether the map is clipped to the
    // plot extent (a zoomed view, or the middle of a map larger than the
    // page), and whether the view's own tick marks were laid out (into the
    // caller's map) about it, with their bounds.
    struct PrintSheet
    {
        CKvDispPoint lowerLeft, upperRight;
        double unitsPerInch = 0.0;
        double skew = 0.0;
        std::vector<CKvDispPoint> extent;
        bool framed = false;
        std::vector<CKvDispPoint> border;
        bool clipped = false;
        bool viewFramed = false;
        std::shared_ptr<CKvMapBounds> view;
        // the map (or view) at the print scale, inches, and whether it is
        // larger than the printable part of the page: its middle is printed
        double mapWidth = 0.0, mapHeight = 0.0;
        bool partial = false;
    };
    PrintSheet LayOutSheetForPrint(CKvDispMap& frame, QPrinter* printer);
    // The tick marks laid out into `frame` about a zoomed view (`extent`, map
    // units), which frame it as they frame the map, with the map's bounds cut
    // to the view that they are laid out for (kept while `frame` is drawn);
    // false when the map shows none.  The print and the CGM of a view.
    bool LayOutViewFrame(CKvDispMap& frame, const std::vector<CKvDispPoint>& extent,
                         std::shared_ptr<CKvMapBounds>& view);
    // The map's texts laid out for the sheet: none below the minimal font
    // size, none over another or past the sheet (see CKvLabelLayout).
    T_KV_LABEL_LAYOUT LayOutLabelsForPrint(CKvDispMap& frame, QPrinter* printer, const PrintSheet& sheet);
    // The map's texts as `measurer` (a measure opened on the sheet's page)
    // draws them, with those of the laid out frame when there is one, laid
    // out at the minimal font size; the measure is closed.
    T_KV_LABEL_LAYOUT LayOutMeasuredLabels(CKvDispMetaFile& measurer, const PrintSheet& sheet, CKvDispMap* frame);
    // Says what the layout leaves out or keeps small, and asks whether to
    // print (or save the picture of the page) all the same; true to go on.
    // `partial`: the print of the middle of a map larger than the page.
    bool ConfirmLabelLayout(const T_KV_LABEL_LAYOUT& layout, bool picture = false, bool partial = false);
    // The labels a layout leaves out as a question names them, the first
    // few, the map's own before those of the blocks about them; all of them
    // go to the log, as left out of the output named.
    static std::string S_NamedLeftOut(const T_KV_LABEL_LAYOUT& layout, const std::string& output);
    // What `other` (the last layout of the output named `otherName` of
    // this view) kept of the labels both have that `here` leaves out, and
    // left out that `here` keeps, as a sentence of the question of the
    // output named `hereName`; empty: they keep the same.
    static std::string S_Compared(const T_KV_LABEL_LAYOUT& here, const std::string& hereName,
                                  const T_KV_LABEL_LAYOUT& other, const std::string& otherName);
    // The last layout of the print (or of the CGM) of this view; null:
    // none yet.
    const T_KV_LABEL_LAYOUT* LastLabelLayout(bool cgm) const
    {
        const std::optional<T_KV_LABEL_LAYOUT>& last = cgm ? m_CgmLabels : m_PrintLabels;
        return last ? &*last : nullptr;
    }
    // "N of the map's M labels have no room <where> and are left out", said
    // of one label in the singular.
    static std::string S_NoRoom(const T_KV_LABEL_LAYOUT& layout, const std::string& where);
    // The one check of every road to the printer (File > Print, the Print
    // of the print preview): the question about a map larger than the
    // printer's page, the labels laid out for the page and the question
    // about those left out; true to print, with the layout kept for the
    // page.
    bool ConfirmPrintLabels(QPrinter* printer);
    // Says that the map at the print scale is larger than the page and
    // that its middle is printed, and asks whether to print it; true to go
    // on.
    bool ConfirmPartialPrint(const PrintSheet& sheet, QPrinter* printer);
    void OnEndPrinting(bool preview);
    void OnEndPrintPreview();
    // The printer the print steps use (the view's own by default).
    void SetPrinter(QPrinter* printer) { m_pPrinter = printer; }
    QPrinter* GetPrinter();
    int GetPlotScale() const { return m_nPlotScale; }
    bool GetFullMapFlag() const { return m_bFullMap; }
    float GetPlotPageWidth() const { return m_fPlotPageWidth; }
    float GetPlotPageHeight() const { return m_fPlotPageHeight; }
    bool IsSettingsPending() const { return m_bSettingsPending; }

    // --- files and view utilities ----------------------------------------
    // The CGM of the map in the folder of `path`, named `fileName`, after the
    // "Map Sizing Dialog"; true when it was written (false also when the
    // user stopped it).
    bool BuildCGM(int state, const std::string& path, const std::string& fileName);
    // The picture of the printed page, written as an SVG file (in place of
    // an EMF): the path with its extension replaced by "svg".
    void BuildEMF(const std::string& path);
    // False, with the reason in GetMapFileError, when the map file or its
    // label offsets could not be written.
    // Outside a caller's file set (CKvMapFileSet) the drawing and its label
    // offsets are saved as one set, and the save is logged.
    bool SaveMapToFile(const std::string& path, bool r5);
    const std::string& GetMapFileError() const { return m_strMapFileError; }
    // A map saved at `path`: on the recent-file list, and said in the log.
    static void S_MapSaved(const std::string& path);
    // The question before a map file of an older version is rewritten in
    // the current one (No is the default); true for Yes.
    static bool S_AskToConvert(const std::string& path);
    // What reading a map file came to: shown as it is in the current
    // layout, converted from an older one (and shown), or not read.
    enum class MapRead { Current, Converted, Failed };
    MapRead ReadMapFile(const std::string& path);
    // ReadMapFile; true only for MapRead::Current.
    bool LoadMapFromFile(const std::string& path);
    // The one reader and writer of map files, for the views and for the
    // outside map library, which has none.  S_ReadMapFile reads the drawing
    // and its label offsets into `map` (damaged offsets said, an older file
    // converted after the question); nothing of a file read in part stays.
    // S_SaveMapFile writes them, as one set of its own when the map has no
    // caller's set (`own` then true); S_WriteMapFile writes them into the
    // map's set.  False with `error`.
    static MapRead S_ReadMapFile(CKvDispMap* map, const std::string& path, CKvDispFileIOParent* title);
    static bool S_SaveMapFile(CKvDispMap* map, const std::string& path, bool r5, std::string& error,
                              bool* own = nullptr);
    static bool S_WriteMapFile(CKvDispMap* map, const std::string& path, bool r5, std::string& error);
    void LoadOffsetItems();
    bool LoadDXF(const std::string& path, bool clear, bool ask);
    std::string GetNameForItemFile(E_Layer layer, const std::string& first, const std::string& second);
    void SetUnixStylePick(bool on) { m_bUnixStylePick = on; }
    bool GetUnixStylePick() const { return m_bUnixStylePick; }
    void SetEditMode(bool on) { m_bEditMode = on; }
    bool GetEditMode() const { return m_bEditMode; }
    void SetEventMode(KVEventMode mode) { m_eEventMode = mode; }
    KVEventMode GetEventMode() const { return m_eEventMode; }
    // Leaves edit mode; true when a polyline being drawn was saved.
    bool SaveUserGraphics(KvPendingPolyline pending = KvPendingPolyline::Ask);
    bool AddSpecialPolygon(const std::string& path);
    void SetDigitalTVOption(bool on);
    bool GetDigitalTVOption() const { return m_bDigitalTV; }
    void OnUpdateCustomPan(QAction* ui);
    unsigned GetPanFlags() const { return m_nPanFlags; }

protected:
    // The drawing window's events, as window messages.
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void OnRButtonDown(unsigned, QPoint) {}
    virtual void OnRButtonUp(unsigned, QPoint) {}
    virtual void OnMButtonDown(unsigned, QPoint) {}
    virtual void OnMButtonUp(unsigned, QPoint) {}
    virtual void OnKeyDown(unsigned, unsigned, unsigned) {}
    virtual void OnKeyUp(unsigned, unsigned, unsigned) {}
    // False while the default handling of a message should not run.
    virtual bool OnSetCursor() { return false; }
    // Creates the OpenGL context once the window has its rendering context.
    void CreateGLContext();
    void OnDestroy();
    void RedrawAll();
    // The plot extent.
    void GetMapBoundForPlot(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    // The rubber line from m_ptAnchor, the previous one (to m_ptLast) gone.
    void DrawRubberLine(QPoint to);
    // The popup of a pick on a built map.
    void BuildPickMenu(QPoint point);
    // Shows the menu; the command chosen (0 for none).  Tests replace it.
    virtual int TrackPickMenu(QMenu& menu, QPoint global);
    void ClearPicked();
    // Hands the report builders the document's settings (and, with
    // `bounds`, the map's bounds to the document); with `defaultFormat`
    // "List Report" when the builder has no format yet.
    void PrepareReport(CKvGenericReportBuilder* builder, bool defaultFormat, bool bounds);

    CKvDispMap* m_pMap = nullptr;        // the document's display map, not owned
    QPoint m_ptLast;                     // zoom anchor, or the end of the distance line
    QPoint m_ptAnchor;                   // start of the distance line, pan anchor
    QPoint m_ptPanCurrent;               // the point the pan has reached
    int m_bRubberDrawn = 0;              // a rubber line or rectangle is shown
    bool m_bMeasuring = false;           // the left button is down in distance mode
    RECT m_rcLastZoom{0, 0, 0, 0};       // the rubber rectangle last drawn
    CKvDispGL* m_pGL = nullptr;          // owned
    KVEventMode m_eEventMode = static_cast<KVEventMode>(EVENT_NONE);
    KVEventMode* m_pEventMode = &m_eEventMode;
    CKvCoordDialog* m_pCoordDlg = nullptr;      // made on first use
    CKvDistanceDialog* m_pDistDlg = nullptr;
    CKvConverterDialog* m_pConverterDlg = nullptr; // made on first use, owned
    CKvNadConvertDlg* m_pNadConvertDlg = nullptr;  // made on first use, owned
    bool m_bZoomIn = false;              // the next left-button action zooms
    bool m_bUnixStylePick = false;       // zoom rectangles by two clicks
    bool m_bEditMode = false;            // the drawing editor is open
    CKvDispCustomExt* m_pCustom = nullptr; // owned
    double m_dScale = 0.0;               // map units per pixel
    std::deque<KvZoomHistoryEntry> m_dqZoomHistory; // oldest first
    int m_nZoomIndex = 0;                // zoom-in steps from the fitted map
    bool m_bFitOnResize = false;         // the map is shown whole, fitted, until moved
    CKvDispPoint m_ptMapMin;             // the fitted full-map window
    CKvDispPoint m_ptMapMax;
    unsigned m_nPanFlags = 0;            // PAN_ON, PAN_ANCHOR, PAN_DRAGGED
    int m_nMinimalFontSize = 10;         // printing
    double m_dViewPortPercent = 0.1;     // margin of a fitted active map
    bool m_bDigitalTV = false;           // redraw the map before a zoom rectangle goes
    bool m_bZooming = false;             // a zoom drag is under way
    bool m_bSecondClick = false;         // second click of a two-click zoom
    std::vector<CKvDispPickedItem*> m_vPicked;      // owned, with their display items
    std::vector<CKvDispPickedItem*> m_vReportItems; // into m_vPicked

    // Printing.
    bool m_bSettingsPending = true;      // the next print shows the plot settings
    bool m_bPrinted = false;             // the page of this job is drawn
    int m_nPlotScale = 0;
    bool m_bBlackWhite = false;
    bool m_bTrueType = false;
    bool m_bLandscape = false;
    bool m_bFullMap = true;              // plot the whole map, not the view port
    CKvDispMetaFile* m_pMetaFile = nullptr; // the print context, owned
    QPrinter* m_pPrinter = nullptr;      // not owned when set from outside
    std::unique_ptr<QPrinter> m_pOwnPrinter;
    float m_fPlotPageWidth = 0.0f;
    float m_fPlotPageHeight = 0.0f;
    bool m_bPrintDirect = false;         // this job asks no print dialog
    T_KV_LABEL_LAYOUT m_LabelLayout;     // the map's texts on the page of this job
    bool m_bLabelsLaidOut = false;       // m_LabelLayout is this job's
    // The last layouts of the print and of the CGM of this view, each
    // compared with the other in its question.
    std::optional<T_KV_LABEL_LAYOUT> m_PrintLabels, m_CgmLabels;
    std::string m_strMapFileError;       // why the last map file save failed

private:
    // Runs one of the drawing window's draws: a swap file that cannot be
    // read or written (a full or read-only folder) ends that draw, is
    // logged and said with its file and cause, once until a draw works
    // again, and the window goes on.
    void Drawn(const std::function<void()>& draw);

    CKvGLWidget* m_pGLWidget = nullptr;  // the drawing window (the client)
    std::string m_strDrawFailure;        // what the last draw that failed met
    kvtemplate::ViewOverlay* m_pOverlay = nullptr; // rubber bands over it, a child of it
    bool m_bGLCreated = false;
    std::vector<std::pair<int, std::string>> m_vPopupEntries;
};
