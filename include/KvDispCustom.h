// CKvDispCustom: the controller through which the user edits the drawn map
// with the mouse and the keyboard.  It keeps the editing mode, the
// selection (copies of map items read with CKvDispMap::GetItem, owned here
// and written back with UpdateItem), the highlighting of selected items,
// the status texts, and the erase list, histories and mode stack behind
// erase, move and rotate with undo.  It never edits the map's own items in
// place.
//
// The map view owns one extended editor (CKvDispCustomExt) per view, gives
// it its window (SetParent) and display map (SetMapRef) and forwards its
// mouse, key and command events while it is in edit mode.  Window points
// are pixels of the parent window with y counted from the top.
//
// Sources: KvDispCustom.cpp (construction, selection, picking, clicks),
// KvDispCustomStatus.cpp (button states, status texts, keys, cursors,
// releases), KvDispCustomEdit.cpp (erase, move, rotate, undo, mode stack).
#pragma once

#include "KvDispPickedItem.h"
#include "KvDispPoint.h"
#include "KvDispUpdate.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"

#include <QPoint>

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CKvDispGL;
class CKvDispMap;
class QAction;
class QCursor;
class QWidget;

// The editing modes, which are also the command numbers of the edit buttons.
enum KVEventMode : int
{
    EM_IDLE = 3,            // no editing command (initial mode)
    EM_CLEAR_SELECTION = 6, // "Clear Selection"
    EM_UNDO = 7,            // "Undo"
    EM_ERASE = 10,          // "Erase Item"
    EM_PROPERTY = 11,       // "Modify property"
    EM_SEARCH_REPLACE = 12, // "Search and Replace"
    EM_MOVE = 13,           // "Move Item"
    EM_ROTATE = 14,         // "Rotate Item"
    EM_SELECT = 16,         // "Object Selection" (edit mode on and off)
    EM_INSERT = 18,         // becomes EM_NEW_LINE or EM_NEW_TEXT
    EM_NEW_LINE = 19,       // "New Line"
    EM_NEW_TEXT = 20,       // "New Text"
    EM_NEW_CIRCLE = 21,     // circle drawing
    EM_NEW_RECT = 22,       // rectangle drawing
    EM_NEW_POLYLINE = 24,   // "New Polyline"
    EM_COLOR_FILL = 25,     // "Color Fill"
    EM_WELL_SEARCH = 28,    // "Well Search"
    EM_CLEAR_CUSTOM = 29,   // clears the user-drawn items of the custom layer
    EM_SNAP = 30,           // "Snap" (nearest lease-block point)
    EM_PAN = 31,            // "Pan"
    EM_BY_MOUSE = 42,       // drawing options of the extended editor
    EM_BY_KEYBOARD = 43,
    EM_CLOSE_POLYLINE = 44,
    EM_FILL_POLYGON = 45
};

// What becomes of a polyline being drawn when edit mode ends: the user is
// asked, it is ended into the map, or it is dropped.
enum class KvPendingPolyline { Ask, Keep, Drop };

enum E_ATTENTION_CODE : int
{
    AC_INCOMPLETE_REQUEST = 10, // "Please complete your current request"
    AC_NOTHING_FOUND = 11,      // "No Item found"
    AC_SEVERAL_FOUND = 12       // "Multiple Item found"
};

class CKvDispCustom
{
public:
    // Indexes of the cursor table.
    enum ECursor { CUR_EDIT, CUR_MOVE, CUR_ROTATE, CUR_CROSS, CUR_TEXT, CUR_3DARROW, CUR_PAN, CUR_COUNT };

    CKvDispCustom();
    CKvDispCustom(const CKvDispCustom&) = delete;
    CKvDispCustom& operator=(const CKvDispCustom&) = delete;

    // Virtual operations, in slot order.
    virtual ~CKvDispCustom();
    virtual void V_SetCursor();
    virtual void V_OnSysChar(unsigned ch, unsigned repeat, unsigned flags);
    virtual void V_OnKeyUp(unsigned key, unsigned repeat, unsigned flags);
    virtual void V_OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    virtual void V_OnMouseMove(unsigned flags, QPoint point);
    // Logs the status text of the command; the select-mode flag.
    virtual bool V_OnButtonClick(KVEventMode mode);
    virtual void V_OnUpdateButtonStatus(QAction* ui, KVEventMode mode);
    virtual bool V_OnItemClick(QPoint point);
    virtual void V_OnLButtonUp(QPoint point);
    virtual void V_OnRButtonDown(unsigned flags, QPoint point);
    virtual void V_OnRButtonUp(unsigned flags, QPoint point);
    virtual void V_OnMButtonUp(unsigned flags, QPoint point);
    virtual void V_OnMButtonDown(unsigned flags, QPoint point);
    virtual void ClearItemListVec();
    virtual void SetMapRef(CKvDispMap* map);
    virtual void SetParent(QWidget* parent);
    virtual KVEventMode GetCurMode() const { return m_eCurMode; }
    virtual void SetUnixStylePick(bool on) { m_bUnixStylePick = on; }
    virtual CKvDispPoint ConvertXYtoMap(QPoint point) const;
    virtual CKvDispPoint FindXYZDist(QPoint first, QPoint second) const;
    virtual bool AddBuffer(CKvDisplayItem* item);
    virtual void V_DoDragDrop(QPoint point);
    virtual void ClearBuffer();
    virtual bool Clear(int) { return true; }
    virtual bool ClearAll();
    virtual bool Find(const CKvDisplayItem* item) const;
    virtual int GetItemsCount() const { return static_cast<int>(m_listItems.size()); }
    virtual void V_OnPaint(bool all);
    virtual bool UpdateItem(CKvDisplayItem* item) const;
    virtual bool DoErase(CKvDisplayItem* item);
    virtual int ClearPickItemVec() { return 0; }
    virtual void ClearEraseListVec();
    virtual void V_LogAction(KVEventMode mode);
    virtual void Attention(E_ATTENTION_CODE code);
    virtual void AddNewChar(unsigned ch);
    virtual void InitCustomParams();
    virtual bool V_OnDoCustom(QPoint point);
    virtual void V_DoFinalize(KVEventMode mode, bool all);
    virtual void V_DoMoveOnKeyDown();
    virtual void V_DoMove();
    virtual void V_UnDoMove();
    virtual void V_DoErase();
    virtual void V_UnDoErase();
    virtual void V_DoRotate();
    virtual void V_UnDoRotate();
    virtual void V_DoEdit(CKvDisplayItem*) {}
    virtual void V_UnDoEdit(CKvDisplayItem*) {}
    virtual void V_UnDo();
    virtual void V_ReDo();
    virtual void V_ClearColorFill() {}
    virtual void V_UndoSelectItems();
    virtual bool V_IsPushButton(KVEventMode mode) const { return mode >= 4 && mode <= 12; }
    // The item under the point (a copy the caller owns), or null.
    virtual CKvDisplayItem* GetPickItemPtr(QPoint point, EPickMode mode);
    virtual void V_DoVisualEffect(CKvDisplayItem* item);
    virtual void V_PopSelection();
    virtual void V_PushSelection(KVEventMode mode);
    virtual double CalculateAngle(QPoint first, QPoint second) const;

    // Called after each change the editor makes to the map: an item drawn,
    // moved, rotated, erased or brought back by Undo, a colour fill, a
    // property or a text replaced, drawn items cleared.  The map view tells
    // its document.
    using EditHook = std::function<void()>;
    void SetEditHook(EditHook hook) { m_fnEdited = std::move(hook); }

    // A copy of the selection buffer (the buffer keeps the items).
    KvDispItemList GetPickedItemList() const { return m_listItems; }
    // The cursor file "<home>\App\<name>"; null when it cannot be loaded.
    static std::unique_ptr<QCursor> LoadCursorA(const std::string& name);

    // State the map view and the tests read.
    KVEventMode GetPrevMode() const { return m_ePrevMode; }
    bool GetSelectMode() const { return m_bSelectMode; }
    int GetEraseListCount() const { return static_cast<int>(m_listErase.size()); }
    const std::string& GetTypedText() const { return m_strTypedText; }
    const QCursor* GetCursor(ECursor index) const { return m_aCursors[index].get(); }
    CKvDispMap* GetMapRef() const { return m_pMap; }

protected:
    // Red in the low byte, then green, then blue.
    static unsigned GetRGBColor(KVColor color);

    // Selecting a copy: AddBuffer, highlight, its centre, ClearPickItemVec.
    void SelectItem(CKvDisplayItem* item);
    // The selection written back and redrawn normally (ClearBuffer's and
    // V_DoFinalize's common part).
    void CommitSelection();
    void SetStartPixel(QPoint point);
    void SetEndPixel(QPoint point);
    QPoint StartPixel() const { return QPoint(m_nStartX, m_nStartY); }
    QPoint EndPixel() const { return QPoint(m_nEndX, m_nEndY); }
    // The map points of both pixels.
    void ConvertGesturePoints();
    // Sets the parent's cursor: a table entry, or the system arrow for a
    // cursor that could not be loaded.
    void ShowCursor(ECursor index);
    // Makes the map's OpenGL context current / presents it, when there is one.
    void StartGL() const;
    void RenderGL() const;
    void RedrawMap() const;
    void InvalidateParent() const;
    // The edit hook, after a change of the map.
    void MarkEdited() const;
    // MarkEdited when the update record moves the selection somewhere.
    void MarkMoved() const;

    QWidget* m_pParent = nullptr;        // not owned
    CKvDispMap* m_pMap = nullptr;        // not owned
    CKvDispGL* m_pGL = nullptr;          // the map's context at SetMapRef, not owned
    KVEventMode m_eCurMode = EM_IDLE;
    KVEventMode m_ePrevMode = EM_IDLE;
    KVEventMode m_eSavedMode = EM_IDLE;  // put aside while the extended editor pans
    KvDispItemList m_listItems;          // the selection, owned copies, selection order
    KvDispItemList m_listErase;          // erased copies, owned, oldest first
    std::list<int> m_listEraseGroups;    // items per erase action
    KVEventMode m_eInsertKind = EM_NEW_TEXT;
    std::vector<QPoint> m_vecMoveHistory;
    std::vector<QPoint> m_vecRotateHistory;
    std::vector<CKvDispPoint> m_vecCenterPts; // one per selection
    T_KV_STRUC_UPDATE m_Update;
    std::vector<KVEventMode> m_vecModeStack;
    int m_nStartX = 0, m_nStartY = 0;    // gesture pixels
    int m_nEndX = 0, m_nEndY = 0;
    CKvDispPoint m_ptStartMap{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptEndMap{0.0, 0.0, 0.0, true};
    std::string m_strTypedText;
    bool m_bRotated = false;
    bool m_bCtrl = false;
    bool m_bShift = false;
    bool m_bTransformDrag = false;       // base point taken, selection dragged
    bool m_bReleasePending = false;      // unix-style picking: next release ends the drag
    bool m_bMButtonDown = false;
    bool m_bSelectMode = false;          // edit mode is on
    bool m_bEditApplied = false;
    bool m_bFinalizing = false;
    bool m_bClickRecorded = false;
    bool m_bDragging = false;
    std::array<std::unique_ptr<QCursor>, CUR_COUNT> m_aCursors;
    int m_nMapScale = 0;                 // keyboard nudging
    QPoint m_ptLastClick;
    bool m_bItemPicked = false;
    bool m_bTransformArmed = false;
    bool m_bUnixStylePick = false;
    std::vector<int> m_vecWellLabelCultures;
    std::vector<int> m_vecPlansLabelCultures;
    EditHook m_fnEdited;

private:
    void SelectRelatedLabels(QPoint point, CKvDisplayItem* item);
    void SelectLabelsOf(CKvDispPickedItem* anchor, const std::string& id, const std::vector<int>& cultures,
                        bool wells);
    void SelectLeaseTexts(CKvDisplayItem* item);
    // The texts, symbols and lines first, then the area fills.
    CKvDisplayItem* ChoosePickedItem(std::vector<CKvDispPickedItem*>& hits);
    bool IsSelectable(CKvDispPickedItem* hit) const;
};
