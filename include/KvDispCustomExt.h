// CKvDispCustomExt: the extended map editor.  On top of the editing
// controller (KvDispCustom.h) it has the drawing tools with which the user
// puts new objects on the map (lines, texts, rectangles, circles,
// polylines and filled polygons, filed under the custom layer 90, post 0,
// user set 0), the dialogs that set their style, the well search, the
// colour fill of lease blocks, the property change of drawn objects, the
// search and replace of texts, the ghosts of a move, snapping to
// lease-block corners, panning, and master-grid outlines read from
// Landmark project files; and the command, mouse and key handling that
// drives all of it.
//
// Rubber bands of the line and rectangle tools are drawn by Qt on an
// overlay over the map window, so they never paint over the map; ghosts,
// the circle tool and pan lines are drawn in exclusive-or over the OpenGL
// picture.
//
// Sources: KvDispCustomExt.cpp (class, repaint, filing, text height),
// KvDispCustomExtTools.cpp (line, rectangle, circle and text tools),
// KvDispCustomExtPoly.cpp (polyline tool, style dialogs),
// KvDispCustomExtSearch.cpp (well search), KvDispCustomExtFill.cpp (colour
// fill, clearing, property change, search and replace),
// KvDispCustomExtTrack.cpp (ghosts, snapping, panning),
// KvDispCustomExtCommand.cpp (commands and input), KvDispMasterGrid.cpp
// and KvDispMasterGridReader.cpp (master-grid outlines), KvDispEditUi.cpp
// (popup menu, cursors, profile), KvDispEditOverlay.cpp (rubber bands),
// KvDispEditQuery.cpp (bound database reads).
#pragma once

#include "KvDispCustom.h"
#include "KvLineOption.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CKvDispPolygon;
class CKvDispSymbols;
class CKvDispText;
class CKvNewTextDlg;

namespace kvdispedit {
class RubberBandOverlay;
}

class CKvDispCustomExt : public CKvDispCustom
{
public:
    // The command code that ends the current command.
    static constexpr int END_COMMAND = 32;
    // The pan option of SetPanOption.
    static constexpr int PAN_OPTION = 100;

    CKvDispCustomExt();
    ~CKvDispCustomExt() override;

    // Overrides of the controller's operations.
    void V_SetCursor() override;
    void V_OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;
    void V_OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // `flags` are the MK_ bits of the mouse message (1 = left button).
    void V_OnMouseMove(unsigned flags, QPoint point) override;
    bool V_OnButtonClick(KVEventMode code) override;
    void V_OnUpdateButtonStatus(QAction* ui, KVEventMode code) override;
    bool V_OnItemClick(QPoint point) override;
    void V_OnLButtonUp(QPoint point) override;
    void V_OnRButtonUp(unsigned flags, QPoint point) override;
    void V_OnMButtonUp(unsigned flags, QPoint point) override;
    void V_OnMButtonDown(unsigned flags, QPoint point) override;
    void V_OnPaint(bool all) override;
    void V_DoFinalize(KVEventMode mode, bool all) override;
    void V_DoMoveOnKeyDown() override;
    void V_UnDoErase() override;
    void V_ClearColorFill() override;
    void V_DoVisualEffect(CKvDisplayItem* item) override;
    void SetParent(QWidget* parent) override;

    // Commands of the map view's tool bar: whether edit mode is still on.
    bool V_OnCustomButtonClick(int code);
    void V_OnCustomCommandUI(QAction* ui, int code);

    // Drawing tools.
    float GetFontHeight(double inches) const;
    bool _AddItem(CKvDisplayItem* item, E_Layer layer, int post, int uset, KVCulture culture, bool flag);
    void V_DoAddNewLine(QPoint point);
    void V_DoAddNewRect(QPoint point);
    void V_DoAddNewCircle(QPoint point);
    void V_DoAddNewText(unsigned ch);
    void V_DoAddNewVertice(QPoint point);
    void V_DoAddNewVertice(const CKvDispPoint& point);
    void V_OnTempPoly(bool preview);
    void V_DoAddNewPoly(bool flag, KVCulture culture, E_Layer layer, int post, int uset);
    void V_DoAddNewPolyGroup(bool flag, KVCulture culture, E_Layer layer, int post, int uset);
    void V_DoAddNewPolygon(bool flag, KVCulture culture, E_Layer layer, int post, int uset);
    // Entries of the tool set that do nothing here; subclasses may give them
    // a meaning.
    virtual void V_DoAddNewFilledRect(QPoint) {}
    virtual void V_DoAddNewFreePoly(QPoint) {}
    virtual void V_UnDoAddNewCircle(QPoint) {}
    virtual void V_UnDoAddNewFilledRect(QPoint) {}
    virtual void V_UnDoAddNewFreePoly(QPoint) {}
    virtual void V_UnDoAddNewFreePolygon(QPoint) {}
    virtual void V_UnDoAddNewLine(QPoint) {}
    virtual void V_UnDoAddNewPoly(QPoint) {}
    virtual void V_UnDoAddNewPolygon(QPoint) {}
    virtual void V_UnDoAddNewRect(QPoint) {}
    virtual void V_UnDoAddNewText(QPoint) {}
    virtual void V_SelectLeaseText() {}
    bool OpenLineCtrlDlg(bool modify);
    bool OpenTextCtrlDlg(bool);
    bool OpenColorFillCtrlDlg();
    bool CloseTextCtrlDlg();
    bool CloseLineCtrlDlg() { return true; }
    void CloseCtrlDialog();
    // Called by the map view when it leaves edit mode; true when a polyline
    // was saved.
    bool SaveGraphics(KvPendingPolyline pending = KvPendingPolyline::Ask);

    // Well search, colour fill, property change, search and replace.
    bool OpenWellSearchDlg();
    void V_DoWellSearch();
    void V_DoVisualBlinking(CKvDisplayItem* item, int count);
    void V_ColorFillPolygon(bool direct, CKvDisplayItem* item);
    bool AddColorFillPolygon(CKvDisplayItem* item);
    void V_DoModifyProperty();
    void V_DoSearchReplace();

    // Tracking, snapping and panning.
    void SetPanMode(bool on);
    void SetPanOption(int option, bool value);
    void V_DoPan(QPoint from, QPoint to);
    void V_DrawPanLine(QPoint anchor, QPoint current, QPoint previous);
    // Map units per screen pixel.
    void SetScale(double scale) { m_dPixelScale = scale; }
    void V_ShowExtraGraphics();
    static void SetOpenGLoption(bool on) { m_bOpenGLoption = on; }
    bool GetNearestLBVertices(QPoint point);
    bool FindNearestSnapPoint(QPoint point, CKvDispPoint& out, E_Layer layer, KVCulture culture);
    CKvDispPoint ComputeNearestLBPoint(QPoint point) const;
    CKvDisplayItem* GetPickItemOnMap(QPoint point);
    void V_OnSnapIndicator(CKvDispPoint centre, bool redraw, double radius, unsigned char width,
                           unsigned char type);

    // Master-grid outlines of a Landmark project file (layer 94); false
    // when a read error interrupted the file.
    bool AddSpecialPolygon(const std::string& fileName);

    // The application profile key under which "EditBar\InsertMode" lives
    // (default "Software\Korvane\TAMBRIN PC").
    static void S_SetProfileKey(const std::string& key);
    static std::string S_GetProfileKey();

    // Shared style settings of every editor of the process.
    static KVColor m_eLineColor;
    static KVColor m_eFillColor;
    static unsigned char m_eLineType;
    static unsigned char m_eLineWidth;
    static bool m_bOpenGLoption;

    // State the map view and the tests read.
    const std::vector<CKvDispPoint>& GetVertexBuffer() const { return m_vecVertices; }
    bool IsPolylineInProgress() const { return m_bPolyInProgress; }
    bool GetSnapOn() const { return m_bSnapOn; }
    bool GetSnapPointSet() const { return m_bSnapPointSet; }
    bool GetSnapFoundByZone() const { return m_bSnapByZone; }
    const CKvDispPoint& GetSnapPoint() const { return m_ptSnap; }
    bool GetPanMode() const { return m_bPanMode; }
    bool GetWellSearchShown() const { return m_bWellResultsShown; }
    // The rubber-band overlay over the parent window, null without one.
    const kvdispedit::RubberBandOverlay* GetRubberBand() const;

protected:
    // Ghosts of the selection during a move drag.
    void V_OnMouseMoveItems(unsigned flags, QPoint current, QPoint anchor);
    void V_OnMouseMoveText(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset);
    void V_OnMouseMovePolyline(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset);
    void V_OnMouseMovePolygon(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset);
    void V_OnMouseMoveSymbol(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset);
    void V_OnMouseMoveGroup(CKvDisplayItem* item, CKvDispPoint newOffset, CKvDispPoint oldOffset);
    void V_OnMouseMoveCircle(CKvDisplayItem*, CKvDispPoint, CKvDispPoint) {}
    void V_OnMouseMoveArc(CKvDisplayItem*, CKvDispPoint, CKvDispPoint) {}
    void V_OnTempText(CKvDispText& text, bool);
    void V_OnTempPolygon(CKvDispPolygon& polygon);
    void V_OnTempSymbols(CKvDispSymbols& symbol);
    void Start_GLMove();
    void End_GLMove();
    void V_OnMouseMovePan(unsigned flags, QPoint anchor, QPoint current, QPoint previous);

private:
    // Command handling steps (KvDispCustomExtCommand.cpp).
    void GoIdle();
    void Finish(KVEventMode mode) { V_DoFinalize(mode, true); }
    bool ToggleOff(int code);
    void StartCommand(int code);
    void MoveNudge(double dx, double dy);
    void OnDragStep(QPoint point);
    void OnPolylineTracking(QPoint point);
    void OnMoveDragStep(QPoint point);
    void OnPanTracking(unsigned flags, QPoint point);
    // The last vertex of the polyline being drawn taken back
    // (KvDispCustomExtPoly.cpp).
    void TakeBackVertex();
    // One ghost of an item (a member of a group, nested), by kind.
    bool DrawGhost(CKvDisplayItem* item, const CKvDispPoint& newOffset, const CKvDispPoint& oldOffset,
                   bool firstStep);
    void DrawPanSegments(QPoint anchor, QPoint current, QPoint previous);
    // The text dialog, made on first use.
    CKvNewTextDlg& TextDialog();
    // Property change by kind (KvDispCustomExtFill.cpp).
    void ModifyTextProperty(CKvDisplayItem* item);
    void ModifyGroupProperty(CKvDisplayItem* item);
    void ModifyPolylineProperty(CKvDisplayItem* item);
    void ModifyPolygonProperty(CKvDisplayItem* item);
    // Reads a lease block's outline into the vertex buffer.
    void ReadLeaseBlockOutline(const std::string& blockId);
    void SearchWellKey(const std::string& key);

    std::unique_ptr<CKvNewTextDlg> m_pTextDlg;
    kvdispedit::RubberBandOverlay* Overlay() const;

    QPointer<QWidget> m_pOverlay;        // the rubber-band overlay, a child of the parent window
    bool m_bLineOptionsChanged = false;
    E_KV_LINE_OPTION m_LineOption;       // handed to the line dialog
    bool m_bPolyInProgress = false;
    bool m_bRubberBand = true;
    bool m_bFirstVertexPlaced = false;
    bool m_bByMouse = false;
    bool m_bByKeyboard = false;
    bool m_bClosePolyline = false;
    bool m_bFillPolygon = false;
    bool m_bSearchByAPI = true;
    bool m_bClearTexts = false;
    bool m_bClearPolygons = false;
    bool m_bClearColorFills = false;
    bool m_bSnapOn = false;
    bool m_bSnapPointSet = false;
    bool m_bSnapByZone = false;
    bool m_bPanMode = false;
    bool m_bPanOption = false;           // also the first-step flag of a move drag
    bool m_bPanLeftHeld = false;
    bool m_bHighlightShown = false;
    bool m_bWellResultsShown = false;
    bool m_bMoveStarted = false;
    int m_nWellSearchMode = 0;
    std::string m_strWellSearch;
    // The id of the next group V_DoAddNewPolyGroup files: a colour fill's is
    // its lease block's, which Clear Customized Graphics knows it by.
    std::string m_strGroupID;
    std::vector<CKvDispPoint> m_vecVertices;   // polyline being drawn or outline being changed
    std::vector<CKvDispPoint> m_vecLBVertices; // lease-block corner cache
    CKvDispPoint m_ptSnap;
    std::vector<int> m_vecZoneIds;
    QPoint m_ptPrevPan;
    CKvDispPoint m_ptMoveStart;                // map units
    double m_dPixelScale = 1.0;                // map units per pixel
    CKvDispPoint m_ptWellCentre;
};
