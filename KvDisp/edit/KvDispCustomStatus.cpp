// The editing controller's answers to the window: button states, status
// texts, attention, keys, cursors and the mouse-button releases.
#include "KvDispCustom.h"

#include "KvDispEditUi_p.h"
#include "KvDispMap.h"
#include "KvLog.h"

#include <QAction>

namespace {

void Log(const std::string& text, int kind)
{
    CKvLog::Output(text, kind, false);
}

void SetButton(QAction* ui, bool enabled)
{
    ui->setEnabled(enabled);
}

void SetButton(QAction* ui, bool enabled, bool checked)
{
    ui->setEnabled(enabled);
    ui->setCheckable(true);
    ui->setChecked(checked);
}

// Drawn objects of the custom layer (texts, polylines and filled polygons).
constexpr int kCustomCultures[] = {550, 558, 553, 557};

} // namespace

bool CKvDispCustom::V_OnButtonClick(KVEventMode mode)
{
    V_LogAction(mode);
    return m_bSelectMode;
}

void CKvDispCustom::V_OnUpdateButtonStatus(QAction* ui, KVEventMode mode)
{
    if (!ui)
        return;
    const bool select = m_bSelectMode;
    switch (static_cast<int>(mode)) {
    case EM_SELECT:
        SetButton(ui, true, select);
        break;
    case EM_UNDO:
        SetButton(ui, select && !m_listErase.empty());
        break;
    case 8:
        SetButton(ui, select);
        break;
    case EM_ERASE:
    case EM_PROPERTY:
    case EM_MOVE:
    case EM_ROTATE:
    case EM_NEW_LINE:
    case EM_NEW_TEXT:
    case EM_COLOR_FILL:
    case EM_WELL_SEARCH:
        SetButton(ui, true, select && m_eCurMode == mode);
        break;
    case EM_SEARCH_REPLACE:
        SetButton(ui, true, false);
        break;
    case EM_CLEAR_CUSTOM: {
        std::vector<int> posts;
        int count = 0;
        const bool known = m_pMap && m_pMap->GetPostList(L_CUSTOM, posts);
        if (known)
            for (int post : posts)
                for (int uset : m_pMap->GetUSetList(L_CUSTOM, post))
                    for (int culture : kCustomCultures)
                        count += m_pMap->GetCultureCount(L_CUSTOM, post, uset, static_cast<KVCulture>(culture));
        SetButton(ui, known && count >= 1);
        break;
    }
    default:
        SetButton(ui, select && !m_listItems.empty());
        break;
    }
}

void CKvDispCustom::V_LogAction(KVEventMode mode)
{
    const char* text = "Select an option";
    switch (mode) {
    case EM_CLEAR_SELECTION:
        text = "Buffer emptied";
        break;
    case EM_ERASE:
        text = "Click left mouse button to select items you want to erase. Click right mouse button to erase items.";
        break;
    case EM_PROPERTY:
        text = "Click left mouse button to select the item you want to change properties. Click right mouse button "
               "to bring up property dialog.";
        break;
    case EM_MOVE:
        text = "Click left mouse button to select items you want to move. Click right mouse button to finish select.";
        break;
    case EM_ROTATE:
        text = "Click left mouse button to select items you want to rotate. Click right mouse button to finish "
               "select.";
        break;
    case EM_SELECT:
        text = "Click any map item to select or click again to exit edit mode";
        break;
    case EM_INSERT:
    case EM_NEW_LINE:
    case EM_NEW_TEXT:
        text = "";
        break;
    default:
        break;
    }
    Log(text, 104);
}

void CKvDispCustom::Attention(E_ATTENTION_CODE code)
{
    kvdispedit::Beep();
    switch (code) {
    case AC_INCOMPLETE_REQUEST:
        Log("Please complete your current request", 101);
        break;
    case AC_NOTHING_FOUND:
        Log("No Item found", 101);
        break;
    case AC_SEVERAL_FOUND:
        Log("Multiple Item found", 101);
        break;
    }
}

void CKvDispCustom::V_SetCursor()
{
    if (m_eCurMode == EM_MOVE && m_bTransformArmed)
        ShowCursor(CUR_MOVE);
    else if (m_eCurMode == EM_ROTATE && m_bTransformArmed)
        ShowCursor(CUR_ROTATE);
    else if (m_eCurMode == EM_NEW_LINE)
        ShowCursor(CUR_CROSS);
    else if (m_eCurMode == EM_NEW_TEXT)
        ShowCursor(CUR_TEXT);
    else
        ShowCursor(CUR_EDIT);
}

// ---------------------------------------------------------------------
// Keys and mouse.
// ---------------------------------------------------------------------

void CKvDispCustom::V_OnSysChar(unsigned, unsigned, unsigned) {}

void CKvDispCustom::V_OnKeyUp(unsigned, unsigned, unsigned) {}

void CKvDispCustom::V_OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == 17) {
        if (m_eCurMode == EM_PROPERTY || m_eCurMode == EM_SEARCH_REPLACE) {
            Attention(AC_SEVERAL_FOUND);
            return;
        }
        m_bCtrl = true;
        ClearBuffer();
    } else if (key == 16) {
        Log("Shift key down", 103);
        m_bShift = true;
    }
}

void CKvDispCustom::V_OnMouseMove(unsigned, QPoint)
{
    if (m_bTransformDrag || m_bMButtonDown)
        m_bDragging = true;
}

void CKvDispCustom::V_OnLButtonUp(QPoint)
{
    const bool acts = m_bUnixStylePick ? m_bReleasePending : (m_bTransformDrag || m_bMButtonDown);
    if (!acts)
        return;
    m_bTransformDrag = false;
    m_bReleasePending = false;
    m_bMButtonDown = false;
    m_bDragging = false;
    if ((m_eCurMode == EM_MOVE || m_eCurMode == EM_ROTATE) && m_bTransformArmed) {
        ClearBuffer();
        m_bTransformArmed = false;
    }
}

void CKvDispCustom::V_OnRButtonDown(unsigned, QPoint) {}

void CKvDispCustom::V_OnRButtonUp(unsigned, QPoint point)
{
    V_OnItemClick(point);
    m_bTransformDrag = false;
    m_bClickRecorded = false;
}

void CKvDispCustom::V_OnMButtonDown(unsigned, QPoint) {}

void CKvDispCustom::V_OnMButtonUp(unsigned, QPoint)
{
    if (m_bUnixStylePick || !m_bMButtonDown)
        return;
    m_bMButtonDown = false;
    m_bDragging = false;
    if ((m_eCurMode == EM_MOVE || m_eCurMode == EM_ROTATE) && m_bTransformArmed) {
        ClearBuffer();
        m_bTransformArmed = false;
    }
}
