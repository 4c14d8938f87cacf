// The editing controller's edit operations: erasing the selection (kept
// undoable in the erase list until committed), moving and rotating through
// the update record, the point histories of move and rotate undo, and the
// mode stack behind redo.
#include "KvDispCustom.h"

#include "KvDisplayContext.h"
#include "KvDispListContext.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "kvmsgbox.h"

namespace {

void Log(const std::string& text, int kind)
{
    CKvLog::Output(text, kind, false);
}

} // namespace

// ---------------------------------------------------------------------
// Erasing.
// ---------------------------------------------------------------------

bool CKvDispCustom::DoErase(CKvDisplayItem* item)
{
    m_Update.m_cCode = 'd';
    item->SetVisibility(false);
    item->Update(&m_Update);
    // The window's kept picture drops the hidden item: its erasure, drawn in
    // the background colour, would otherwise be replayed by every redraw and
    // cut the item's track into what lies under it.
    if (auto* lists = dynamic_cast<CKvDispListContext*>(m_Update.m_pContext)) {
        lists->Start();
        lists->DeleteDispItem(item);
    }
    m_listErase.push_back(item);
    return UpdateItem(item);
}

void CKvDispCustom::V_DoErase()
{
    if (!m_bSelectMode) {
        KvShowMessage("Not in select mode", "", KV_MB_OK);
        return;
    }
    if (m_listItems.empty()) {
        KvShowMessage("nothing selected", "", KV_MB_OK);
        return;
    }
    m_listEraseGroups.push_back(static_cast<int>(m_listItems.size()));
    for (CKvDisplayItem* item : m_listItems)
        DoErase(item);
    InvalidateParent();
    MarkEdited();
    m_bEditApplied = true;
    m_listItems.clear(); // the erase list owns them now
    m_vecMoveHistory.clear();
    m_vecRotateHistory.clear();
    m_vecCenterPts.clear();
}

void CKvDispCustom::V_UnDoErase()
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
        V_DoVisualEffect(item);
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

void CKvDispCustom::ClearEraseListVec()
{
    for (CKvDisplayItem* item : m_listErase) {
        if (!m_pMap ||
            !m_pMap->DeleteItem(item, item->GetLayerID(), item->GetPost(), item->GetUSet(), item->GetCultureID()))
            Log("Error! Can't modify the Item!", 101);
        delete item;
    }
    m_listErase.clear();
    m_listEraseGroups.clear();
}

void CKvDispCustom::V_UnDo()
{
    switch (m_eCurMode) {
    case EM_UNDO:
    case EM_ERASE:
        V_UnDoErase();
        break;
    case EM_CLEAR_CUSTOM:
        V_ClearColorFill();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------
// Moving.
// ---------------------------------------------------------------------

void CKvDispCustom::V_DoMove()
{
    ConvertGesturePoints();
    V_DoMoveOnKeyDown();
}

void CKvDispCustom::V_DoMoveOnKeyDown()
{
    m_Update.m_dX = m_ptEndMap.GetX() - m_ptStartMap.GetX();
    m_Update.m_dY = m_ptEndMap.GetY() - m_ptStartMap.GetY();
    m_Update.m_cCode = m_bFinalizing ? 'f' : 'm';
    for (CKvDisplayItem* item : m_listItems)
        item->Update(&m_Update);
    MarkMoved();
    if (m_bTransformDrag)
        V_OnPaint(true);
}

void CKvDispCustom::V_UnDoMove()
{
    if (m_vecMoveHistory.size() >= 2) {
        SetStartPixel(m_vecMoveHistory[m_vecMoveHistory.size() - 1]);
        SetEndPixel(m_vecMoveHistory[m_vecMoveHistory.size() - 2]);
        V_DoMove();
        m_vecMoveHistory.resize(m_vecMoveHistory.size() - 2);
        Log("Undo Move sucsessfully, click an option", 104);
    }
    m_bRotated = false;
    m_bEditApplied = false;
}

// ---------------------------------------------------------------------
// Rotating: texts take the angle from the start to the end pixel.
// ---------------------------------------------------------------------

void CKvDispCustom::V_DoRotate()
{
    m_Update.m_dAngle = CalculateAngle(StartPixel(), EndPixel());
    ConvertGesturePoints();
    m_Update.m_cCode = m_bFinalizing ? 'f' : 'r';
    size_t index = 0;
    for (CKvDisplayItem* item : m_listItems) {
        if (item->GetDispType() == KV_DISP_TEXT) {
            m_Update.m_ptRef = index < m_vecCenterPts.size() ? m_vecCenterPts[index] : item->GetCenterPt();
            item->Update(&m_Update);
            MarkEdited();
        } else {
            Log("can't rotate this object", 101);
        }
        ++index;
    }
    V_OnPaint(false);
    m_bRotated = true;
    m_bEditApplied = true;
}

void CKvDispCustom::V_UnDoRotate()
{
    if (m_vecRotateHistory.size() >= 2) {
        SetStartPixel(m_vecRotateHistory[m_vecRotateHistory.size() - 1]);
        SetEndPixel(m_vecRotateHistory[m_vecRotateHistory.size() - 2]);
        V_DoRotate();
        m_vecRotateHistory.resize(m_vecRotateHistory.size() - 2);
        Log("UnDo-Rotate sucsessfully, click an option", 104);
    }
    m_bRotated = false;
    m_bEditApplied = false;
}

// ---------------------------------------------------------------------
// The mode stack.
// ---------------------------------------------------------------------

void CKvDispCustom::V_PushSelection(KVEventMode mode)
{
    m_ePrevMode = m_vecModeStack.empty() ? mode : m_vecModeStack.back();
    m_vecModeStack.push_back(mode);
}

void CKvDispCustom::V_PopSelection()
{
    if (m_vecModeStack.empty()) {
        Attention(AC_NOTHING_FOUND);
        return;
    }
    m_eCurMode = m_vecModeStack.back();
    m_vecModeStack.pop_back();
}

void CKvDispCustom::V_ReDo()
{
    if (m_vecModeStack.size() < 2) {
        Attention(AC_NOTHING_FOUND);
        return;
    }
    V_PopSelection();
    switch (m_eCurMode) {
    case EM_ERASE:
        V_DoErase();
        break;
    case EM_MOVE:
        V_DoMove();
        break;
    case EM_ROTATE:
        V_DoRotate();
        break;
    default:
        break;
    }
}
