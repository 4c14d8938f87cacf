// The extended editor's command and event handling: the tool-bar commands
// with their mode transitions, button states, cursors, the mouse buttons
// and moves that drive the tools, and the keys.
#include "KvDispCustomExt.h"

#include "KvDispEditUi_p.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "kvmsgbox.h"

#include <QAction>

#include <strings.h>

namespace {

void Log(const std::string& text, int kind)
{
    CKvLog::Output(text, kind, false);
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

const char* const kEditBar = "EditBar";
const char* const kInsertMode = "InsertMode";

} // namespace

// ---------------------------------------------------------------------
// Commands.
// ---------------------------------------------------------------------

bool CKvDispCustomExt::V_OnCustomButtonClick(int code)
{
    if (code < EM_BY_MOUSE)
        return V_OnButtonClick(static_cast<KVEventMode>(code));
    switch (code) {
    case EM_BY_MOUSE:
        m_bByMouse = true;
        m_bByKeyboard = false;
        break;
    case EM_BY_KEYBOARD:
        m_bByKeyboard = true;
        m_bByMouse = false;
        break;
    case EM_CLOSE_POLYLINE:
        m_bClosePolyline = !m_bClosePolyline;
        break;
    case EM_FILL_POLYGON:
        m_bFillPolygon = !m_bFillPolygon;
        break;
    default:
        break;
    }
    return GetCurMode() != 0;
}

void CKvDispCustomExt::V_OnCustomCommandUI(QAction* ui, int code)
{
    V_OnUpdateButtonStatus(ui, static_cast<KVEventMode>(code));
}

void CKvDispCustomExt::GoIdle()
{
    m_eCurMode = EM_IDLE;
    if (m_ePrevMode != EM_WELL_SEARCH)
        m_ePrevMode = EM_IDLE;
    m_bSelectMode = false;
    m_bFinalizing = false;
}

// The second press of the active command (or code 32) leaves edit mode.
bool CKvDispCustomExt::ToggleOff(int code)
{
    const bool toggles = code == END_COMMAND ||
                         (IsOneOf(code, {EM_ERASE, EM_PROPERTY, EM_MOVE, EM_ROTATE, EM_NEW_LINE, EM_NEW_TEXT,
                                         EM_NEW_POLYLINE, EM_COLOR_FILL, EM_WELL_SEARCH}) &&
                          code == m_eCurMode);
    if (!toggles)
        return false;
    m_bSelectMode = false;
    m_eCurMode = m_ePrevMode = EM_IDLE;
    Finish(EM_IDLE);
    if (code == EM_WELL_SEARCH) {
        m_bHighlightShown = false;
        m_bWellResultsShown = false;
    }
    V_SetCursor();
    return true;
}

bool CKvDispCustomExt::V_OnButtonClick(KVEventMode mode)
{
    int code = mode;
    if (code == EM_UNDO) {
        // While a polyline is drawn Undo takes back its last vertex (the
        // button is offered then, and the mode's undo has nothing else to do).
        if (m_eCurMode == EM_NEW_POLYLINE && m_bPolyInProgress && !m_vecVertices.empty())
            TakeBackVertex();
        else
            V_UnDo();
        return m_bSelectMode;
    }
    if (code != EM_PAN && m_ePrevMode == EM_PAN) {
        m_bPanMode = false;
        m_bPanOption = false;
        m_bPanLeftHeld = false;
    }
    if (code == EM_SNAP) {
        m_bSnapOn = !m_bSnapOn;
        if (!m_bSnapOn)
            m_bSnapPointSet = false;
        return m_bSelectMode;
    }
    if (m_eCurMode == EM_NEW_POLYLINE && m_bPolyInProgress) {
        if (!m_vecVertices.empty() &&
            KvShowMessage("Do you want to save your current polyline ?", "", KV_MB_YESNO) == KV_IDNO)
            m_vecVertices.clear();
        V_OnTempPoly(false);
        m_bPolyInProgress = false;
    }
    if (ToggleOff(code))
        return false;
    m_bFinalizing = false;
    m_bSelectMode = true;
    if (code == EM_INSERT) {
        const CKvMapBounds* bounds = m_pMap ? m_pMap->GetMapBoundPtr() : nullptr;
        m_nMapScale = bounds ? bounds->GetScale() : 0;
        const std::string kind = kvdispedit::GetProfileString(kEditBar, kInsertMode, "Text");
        code = ::strcasecmp(kind.c_str(), "Text") == 0 ? EM_NEW_TEXT : EM_NEW_LINE;
        m_eInsertKind = static_cast<KVEventMode>(code);
    }
    m_bClickRecorded = IsOneOf(code, {EM_MOVE, EM_ROTATE, EM_NEW_LINE, EM_NEW_TEXT});
    const bool other = code != m_ePrevMode &&
                       !IsOneOf(m_ePrevMode, {EM_CLEAR_SELECTION, EM_UNDO, EM_WELL_SEARCH});
    if (other || m_bClickRecorded) {
        Finish(m_ePrevMode);
        m_bWellResultsShown = false;
    }
    if (m_ePrevMode != EM_WELL_SEARCH)
        m_ePrevMode = m_eCurMode;
    m_eCurMode = static_cast<KVEventMode>(code);
    StartCommand(code);
    if (code == EM_NEW_LINE || code == EM_NEW_TEXT) {
        m_eInsertKind = static_cast<KVEventMode>(code);
        kvdispedit::WriteProfileString(kEditBar, kInsertMode, code == EM_NEW_LINE ? "Line" : "Text");
    }
    V_LogAction(static_cast<KVEventMode>(code));
    V_SetCursor();
    return m_bSelectMode;
}

// What a command does once it is the current mode.
void CKvDispCustomExt::StartCommand(int code)
{
    switch (code) {
    case EM_CLEAR_SELECTION:
        V_UndoSelectItems();
        break;
    case EM_SEARCH_REPLACE:
        Finish(EM_SEARCH_REPLACE);
        V_DoSearchReplace();
        break;
    case EM_MOVE:
    case EM_PAN:
        break;
    case EM_NEW_POLYLINE:
        Finish(EM_NEW_POLYLINE);
        m_bPolyInProgress = false;
        if (!OpenLineCtrlDlg(false)) {
            GoIdle();
            break;
        }
        m_bPolyInProgress = true;
        if (m_bByKeyboard) {
            m_bFirstVertexPlaced = true;
            if (m_bFillPolygon)
                V_DoAddNewPolyGroup(true, C_CULT_CUSTOM_FILLPOLYGON_TEXT, L_CUSTOM, 0, 0);
            else
                V_DoAddNewPoly(true, C_CULT_CUSTOM_POLYGON_TEXT, L_CUSTOM, 0, 0);
            m_bFirstVertexPlaced = false;
            m_bByKeyboard = false;
            m_bByMouse = true;
        }
        break;
    case EM_COLOR_FILL:
        Finish(EM_COLOR_FILL);
        if (!OpenColorFillCtrlDlg())
            GoIdle();
        break;
    case EM_WELL_SEARCH:
        if (m_bWellResultsShown) {
            m_bWellResultsShown = false;
            m_bHighlightShown = false;
            m_eCurMode = m_ePrevMode = EM_IDLE;
            m_bSelectMode = false;
            m_bFinalizing = true;
            Finish(EM_WELL_SEARCH);
            break;
        }
        Finish(m_ePrevMode);
        if (OpenWellSearchDlg()) {
            m_bFinalizing = false;
            m_bWellResultsShown = true;
        } else {
            m_eCurMode = m_ePrevMode = EM_IDLE;
            m_bSelectMode = false;
            m_bFinalizing = true;
            m_bWellResultsShown = false;
        }
        break;
    case EM_CLEAR_CUSTOM:
        V_UnDo();
        break;
    default:
        Finish(static_cast<KVEventMode>(code));
        break;
    }
}

void CKvDispCustomExt::V_OnUpdateButtonStatus(QAction* ui, KVEventMode code)
{
    if (!ui)
        return;
    if (code == EM_NEW_POLYLINE) {
        ui->setEnabled(true);
        ui->setCheckable(true);
        if (m_bSelectMode) {
            const bool active = m_eCurMode == EM_NEW_POLYLINE;
            ui->setChecked(active);
            m_bPolyInProgress = active;
        } else {
            ui->setChecked(false);
            m_bPolyInProgress = false;
        }
        return;
    }
    if (code == EM_SNAP) {
        ui->setEnabled(m_bPolyInProgress);
        ui->setCheckable(true);
        if (!m_bPolyInProgress) {
            m_bSnapOn = false;
            m_bSnapPointSet = false;
        }
        ui->setChecked(m_bPolyInProgress && m_bSnapOn);
        return;
    }
    CKvDispCustom::V_OnUpdateButtonStatus(ui, code);
    if (code == EM_UNDO && m_bPolyInProgress)
        ui->setEnabled(!m_vecVertices.empty());
}

void CKvDispCustomExt::V_SetCursor()
{
    if (m_bPanMode)
        ShowCursor(CUR_PAN);
    else if (m_eCurMode == EM_NEW_POLYLINE)
        ShowCursor(m_bSnapOn ? CUR_3DARROW : CUR_CROSS);
    else if (m_eCurMode == EM_IDLE) {
        if (m_pParent)
            m_pParent->setCursor(Qt::ArrowCursor);
    } else
        CKvDispCustom::V_SetCursor();
}

// ---------------------------------------------------------------------
// Finishing, undoing an erasure, highlighting.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_DoFinalize(KVEventMode mode, bool all)
{
    CKvDispCustom::V_DoFinalize(mode, all);
    if (m_bWellResultsShown) {
        m_bWellResultsShown = false;
        ClearAll();
        V_OnPaint(true);
    }
}

void CKvDispCustomExt::V_UnDoErase()
{
    m_eCurMode = m_ePrevMode = EM_SELECT;
    int n = 0;
    if (!m_listEraseGroups.empty()) {
        n = m_listEraseGroups.back();
        m_listEraseGroups.pop_back();
    }
    for (int i = 0; i < n && !m_listErase.empty(); ++i) {
        CKvDisplayItem* item = m_listErase.back();
        m_listErase.pop_back();
        item->SetVisibility(true);
        m_Update.m_cCode = 'v';
        item->Update(&m_Update);
        UpdateItem(item);
        m_listItems.push_back(item);
    }
    if (!m_listItems.empty())
        MarkEdited();
    ClearBuffer();
    m_bEditApplied = false;
    m_bRotated = false;
    m_eCurMode = m_ePrevMode = EM_ERASE;
    V_SetCursor();
}

void CKvDispCustomExt::V_DoVisualEffect(CKvDisplayItem* item)
{
    if (item->GetCultureID() != C_CULT_LB_BOUND)
        CKvDispCustom::V_DoVisualEffect(item);
}

// ---------------------------------------------------------------------
// Mouse buttons.
// ---------------------------------------------------------------------

bool CKvDispCustomExt::V_OnItemClick(QPoint point)
{
    if (m_eCurMode == EM_WELL_SEARCH)
        return false;
    return CKvDispCustom::V_OnItemClick(point);
}

void CKvDispCustomExt::V_OnLButtonUp(QPoint point)
{
    if ((m_eCurMode == EM_MOVE || m_eCurMode == EM_ROTATE) && m_bTransformArmed && m_bMoveStarted) {
        SetEndPixel(point);
        V_DoMove();
        m_bMoveStarted = false;
    }
    CKvDispCustom::V_OnLButtonUp(point);
    SetEndPixel(point);
    switch (static_cast<int>(m_eCurMode)) {
    case EM_ROTATE:
        SetStartPixel(point);
        break;
    case EM_NEW_LINE:
        if (StartPixel() != EndPixel()) {
            m_bFinalizing = true;
            V_DoAddNewLine(point);
        }
        break;
    case EM_NEW_TEXT:
        OpenTextCtrlDlg(true);
        break;
    case EM_NEW_CIRCLE:
        m_bFinalizing = true;
        V_DoAddNewCircle(point);
        break;
    case EM_NEW_RECT:
        m_bFinalizing = true;
        V_DoAddNewRect(point);
        break;
    case EM_NEW_POLYLINE:
        if (m_bSnapPointSet) {
            V_DoAddNewVertice(m_ptSnap);
            m_bSnapPointSet = false;
        } else {
            V_DoAddNewVertice(point);
        }
        break;
    case EM_COLOR_FILL:
    case 27:
        m_bFinalizing = true;
        break;
    case EM_PAN:
        if ((m_bPanOption && m_bPanLeftHeld) || m_bDragging) {
            SetPanOption(PAN_OPTION, false);
            m_ptPrevPan = point;
            SetStartPixel(point);
            SetEndPixel(point);
            m_bDragging = false;
            m_bPanOption = false;
            m_bPanLeftHeld = false;
        }
        ShowCursor(CUR_PAN);
        break;
    default:
        break;
    }
}

void CKvDispCustomExt::V_OnRButtonUp(unsigned, QPoint)
{
    switch (m_eCurMode) {
    case EM_ERASE:
        if (!m_listItems.empty()) {
            V_DoErase();
            V_DoFinalize(EM_ERASE, false);
        }
        break;
    case EM_PROPERTY:
        if (!m_listItems.empty())
            V_DoModifyProperty();
        break;
    case EM_MOVE:
        if (!m_listItems.empty()) {
            m_bTransformArmed = true;
            Log("Pick base point, and start move.", 101);
        }
        break;
    case EM_ROTATE:
        if (!m_listItems.empty()) {
            m_bTransformArmed = true;
            Log("Pick base point, and start rotate.", 101);
        }
        break;
    case EM_NEW_POLYLINE:
        V_OnTempPoly(false);
        m_bFirstVertexPlaced = false;
        break;
    case EM_COLOR_FILL:
        V_ColorFillPolygon(false, nullptr);
        break;
    default:
        break;
    }
}

void CKvDispCustomExt::V_OnMButtonDown(unsigned, QPoint point)
{
    m_bMButtonDown = true;
    V_OnItemClick(point);
}

void CKvDispCustomExt::V_OnMButtonUp(unsigned flags, QPoint point)
{
    CKvDispCustom::V_OnMButtonUp(flags, point);
    SetEndPixel(point);
    if (m_eCurMode == EM_ROTATE)
        SetStartPixel(point);
    m_bMButtonDown = false;
}

// ---------------------------------------------------------------------
// Mouse moves.
// ---------------------------------------------------------------------

void CKvDispCustomExt::V_OnMouseMove(unsigned flags, QPoint point)
{
    if (m_eCurMode == EM_NEW_POLYLINE && flags == 1 && !m_bFirstVertexPlaced) {
        V_OnItemClick(point);
        V_OnLButtonUp(point);
        m_bFirstVertexPlaced = true;
    }
    if (!m_bDragging)
        CKvDispCustom::V_OnMouseMove(flags, point);
    if (m_eCurMode == EM_PAN) {
        OnPanTracking(flags, point);
        return;
    }
    if (m_bTransformDrag || m_bMButtonDown) {
        if (m_bDragging)
            OnDragStep(point);
        return;
    }
    if (m_bPolyInProgress && m_bRubberBand)
        OnPolylineTracking(point);
}

void CKvDispCustomExt::OnDragStep(QPoint point)
{
    m_bFinalizing = false;
    switch (static_cast<int>(m_eCurMode)) {
    case EM_MOVE:
        OnMoveDragStep(point);
        break;
    case EM_ROTATE:
        if (m_bTransformArmed) {
            SetEndPixel(point);
            V_DoRotate();
        }
        break;
    case EM_NEW_LINE:
        V_DoAddNewLine(point);
        SetEndPixel(point);
        break;
    case EM_NEW_CIRCLE:
        V_DoAddNewCircle(point);
        SetEndPixel(point);
        break;
    case EM_NEW_RECT:
        V_DoAddNewRect(point);
        SetEndPixel(point);
        break;
    case EM_COLOR_FILL:
    case 27:
        SetEndPixel(point);
        break;
    default:
        break;
    }
    ConvertGesturePoints();
}

void CKvDispCustomExt::OnPolylineTracking(QPoint point)
{
    if (m_bByKeyboard)
        return;
    if (m_bFirstVertexPlaced) {
        V_DoAddNewVertice(point);
        if (!m_vecVertices.empty())
            m_vecVertices.pop_back();
        SetEndPixel(point);
    }
    if (m_bSnapOn && GetNearestLBVertices(point) && !m_bFirstVertexPlaced)
        V_OnSnapIndicator(m_ptSnap, true, 7.0, 0, 0);
}

// ---------------------------------------------------------------------
// Keys.
// ---------------------------------------------------------------------

void CKvDispCustomExt::MoveNudge(double dx, double dy)
{
    m_ptEndMap = CKvDispPoint(m_ptStartMap.GetX() + dx, m_ptStartMap.GetY() + dy, m_ptStartMap.GetZ(), true);
    m_Update.m_dX = m_ptEndMap.GetX() - m_ptStartMap.GetX();
    m_Update.m_dY = m_ptEndMap.GetY() - m_ptStartMap.GetY();
    m_Update.m_cCode = m_bFinalizing ? 'f' : 'm';
    for (CKvDisplayItem* item : m_listItems)
        item->Update(&m_Update);
    MarkMoved();
    if (m_bTransformDrag)
        V_OnPaint(true);
    m_ptStartMap = m_ptEndMap;
}

void CKvDispCustomExt::V_OnKeyDown(unsigned key, unsigned, unsigned)
{
    const double step = m_nMapScale / 10;
    switch (key) {
    case 16:
        Log("Shift key down", 103);
        m_bCtrl = m_bShift = true;
        break;
    case 17:
        if (m_eCurMode == EM_PROPERTY || m_eCurMode == EM_SEARCH_REPLACE)
            Attention(AC_SEVERAL_FOUND);
        else
            m_bCtrl = m_bShift = true;
        break;
    case 37:
        MoveNudge(-step, 0.0);
        break;
    case 38:
        MoveNudge(0.0, step);
        break;
    case 39:
        MoveNudge(step, 0.0);
        break;
    case 40:
        MoveNudge(0.0, -step);
        break;
    case 46:
        V_OnButtonClick(EM_ERASE);
        break;
    default:
        break;
    }
}

void CKvDispCustomExt::V_OnKeyUp(unsigned key, unsigned, unsigned)
{
    if (key == 16)
        Log("Shift key up", 103);
    if (key == 16 || key == 17)
        m_bCtrl = m_bShift = false;
}
