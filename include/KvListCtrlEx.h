// CListCtrlEx: the report-style list control of the control library, a
// QTreeWidget without tree decoration (rows are items, columns are
// sub-items), with the item, column, state, search, hit-test and selection
// calls of the Windows list view.  Items and columns are addressed by index;
// an item keeps its application value (lParam), image index, indent and
// state image (the check box: 1 unchecked, 2 checked) beside its texts.
//
// The records and flag values follow the Windows list view (LVITEM,
// LVCOLUMN, LVFINDINFO, LVHITTESTINFO, LVIF_*, LVIS_*, LVNI_*, LVFI_*,
// LVHT_*, LVCF_*, LVS_EX_*).  Settings without a Qt counterpart (hot cursor,
// hover time, work areas, icon spacing) are kept and handed back.
#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTreeWidget>

#include <cstdint>
#include <string>
#include <vector>

class QHeaderView;

inline constexpr unsigned LVIF_TEXT = 0x1;
inline constexpr unsigned LVIF_IMAGE = 0x2;
inline constexpr unsigned LVIF_PARAM = 0x4;
inline constexpr unsigned LVIF_STATE = 0x8;
inline constexpr unsigned LVIF_INDENT = 0x10;
inline constexpr unsigned LVIS_FOCUSED = 0x1;
inline constexpr unsigned LVIS_SELECTED = 0x2;
inline constexpr unsigned LVIS_STATEIMAGEMASK = 0xF000;
inline constexpr unsigned LVNI_ALL = 0x0;
inline constexpr unsigned LVNI_FOCUSED = 0x1;
inline constexpr unsigned LVNI_SELECTED = 0x2;
inline constexpr unsigned LVNI_ABOVE = 0x100;
inline constexpr unsigned LVNI_BELOW = 0x200;
inline constexpr unsigned LVFI_PARAM = 0x1;
inline constexpr unsigned LVFI_STRING = 0x2;
inline constexpr unsigned LVFI_PARTIAL = 0x8;
inline constexpr unsigned LVFI_WRAP = 0x20;
inline constexpr unsigned LVHT_NOWHERE = 0x1;
inline constexpr unsigned LVHT_ONITEMICON = 0x2;
inline constexpr unsigned LVHT_ONITEMLABEL = 0x4;
inline constexpr unsigned LVHT_ONITEMSTATEICON = 0x8;
inline constexpr unsigned LVHT_ONITEM = 0xE;
inline constexpr unsigned LVCF_FMT = 0x1;
inline constexpr unsigned LVCF_WIDTH = 0x2;
inline constexpr unsigned LVCF_TEXT = 0x4;
inline constexpr unsigned LVCF_SUBITEM = 0x8;
inline constexpr unsigned LVCFMT_LEFT = 0x0;
inline constexpr unsigned LVCFMT_RIGHT = 0x1;
inline constexpr unsigned LVCFMT_CENTER = 0x2;
inline constexpr unsigned LVS_EX_GRIDLINES = 0x1;
inline constexpr unsigned LVS_EX_CHECKBOXES = 0x4;
inline constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;
inline constexpr unsigned LVIR_BOUNDS = 0;
inline constexpr unsigned LVIR_ICON = 1;
inline constexpr unsigned LVIR_LABEL = 2;
inline constexpr unsigned LVBKIF_SOURCE_NONE = 0x0;
inline constexpr unsigned LVBKIF_SOURCE_URL = 0x2;
inline constexpr unsigned LVBKIF_STYLE_TILE = 0x10;

// The state image index in the state bits.
constexpr unsigned INDEXTOSTATEIMAGEMASK(unsigned i) { return i << 12; }

struct LVITEM
{
    unsigned mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    std::string pszText;
    int iImage = 0;
    std::intptr_t lParam = 0;
    int iIndent = 0;
};

struct LVCOLUMN
{
    unsigned mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    std::string pszText;
    int iSubItem = 0;
};

struct LVFINDINFO
{
    unsigned flags = 0;
    std::string psz;
    std::intptr_t lParam = 0;
};

struct LVHITTESTINFO
{
    QPoint pt;
    unsigned flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

struct LVBKIMAGE
{
    unsigned ulFlags = LVBKIF_SOURCE_NONE;
    std::string pszImage;
    int xOffsetPercent = 0;
    int yOffsetPercent = 0;
};

class CListCtrlEx : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CListCtrlEx(QWidget* parent = nullptr);
    ~CListCtrlEx() override;

    int GetItemCount() const { return topLevelItemCount(); }

    // --- one-message operations -------------------------------------------
    int GetItem(LVITEM* item) const;
    int SetItem(const LVITEM* item);
    int InsertItem(const LVITEM* item);
    int GetNextItem(int start, int flags) const;
    // 1-based position of the first selected item, 0 when none.
    int GetFirstSelectedItemPosition() const;
    // The item at `position` (minus 1); `position` moves to the next
    // selected item (plus 1), 0 after the last.
    int GetNextSelectedItem(int& position) const;
    int GetColumn(int column, LVCOLUMN* info) const;
    int SetColumn(int column, const LVCOLUMN* info);
    int InsertColumn(int column, const LVCOLUMN* info);
    int SetItemState(int item, LVITEM* state);
    unsigned GetItemState(int item, unsigned mask) const;
    int FindItem(LVFINDINFO* find, int start = -1) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info);
    QCursor GetHotCursor() const { return m_hotCursor; }
    QCursor SetHotCursor(const QCursor& cursor);
    int GetHotItem() const { return m_nHotItem; }
    int SetHotItem(int index);
    int GetSelectionMark() const { return m_nSelectionMark; }
    int SetSelectionMark(int index);
    unsigned GetExtendedStyle() const { return m_nExtendedStyle; }
    unsigned SetExtendedStyle(unsigned style);
    void SetWorkAreas(int count, const QRect* areas);
    void GetWorkAreas(int count, QRect* areas) const;
    unsigned GetNumberOfWorkAreas() const { return static_cast<unsigned>(m_workAreas.size()); }
    // The size the rows `count` (-1: all) would take at the columns' widths.
    QSize ApproximateViewRect(QSize size = QSize(-1, -1), int count = -1) const;
    int GetBkImage(LVBKIMAGE* image) const;
    int SetBkImage(const LVBKIMAGE* image);
    unsigned GetHoverTime() const { return m_nHoverTime; }
    unsigned SetHoverTime(unsigned time);

    // --- convenience calls -------------------------------------------------
    // Without effect on a list that holds its own items; true.
    bool SetItemCountEx(int count, unsigned flags = 0);
    QSize SetIconSpacing(int cx, int cy);
    QSize SetIconSpacing(QSize spacing) { return SetIconSpacing(spacing.width(), spacing.height()); }
    // The rectangle of a cell; `out` is set only on success.
    int GetSubItemRect(int item, int subItem, int area, QRect& out) const;
    // A width of -1 is the heading's text width plus 15; `subItem` -1 is
    // the column's own number.
    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    int InsertItem(unsigned mask, int item, const std::string& text, unsigned state, unsigned stateMask, int image,
                   std::intptr_t lParam, int indent = 0);
    int InsertItem(int item, const std::string& text);
    int HitTest(QPoint point, unsigned* flags = nullptr) const;
    int SetItem(int item, int subItem, unsigned mask, const std::string& text, int image, unsigned state,
                unsigned stateMask, std::intptr_t lParam, int indent = 0);
    int SetItemState(int item, unsigned state, unsigned mask);
    int SetItemImage(int item, int image);
    int SetItemText(int item, int subItem, const std::string& text);
    std::string GetItemText(int item, int subItem) const;
    // Copies at most `length` - 1 characters and a terminator; their number.
    int GetItemText(int item, int subItem, char* out, int length) const;
    std::intptr_t GetItemData(int item) const;
    bool SetItemData(int item, std::intptr_t data);
    // Sub-item 0 inserts a new item, any other sets that cell's text.
    int AddItem(int item, int subItem, const std::string& text, int image = -1);
    int AddItem(int item, int subItem, const std::string& text, int image, std::intptr_t lParam, int indent);
    bool SetColumnOrderArray(int count, const int* order);
    // `count` -1 asks the header for it; 0 when that fails.
    bool GetColumnOrderArray(int* order, int count = -1) const;
    bool SetBkImage(const std::string& path, bool tile = true, int xOffsetPercent = 0, int yOffsetPercent = 0);
    // The state image index minus 1: 0 not ticked, 1 ticked, -1 without one.
    int GetCheck(int item) const;
    bool SetCheck(int item, bool checked = true);
    QHeaderView* GetHeaderCtrl() const;

private:
    QTreeWidgetItem* ItemAt(int index) const;
    int IndexOf(const QTreeWidgetItem* item) const;
    void ApplyState(QTreeWidgetItem* item, unsigned state, unsigned mask);
    void ShowCheck(QTreeWidgetItem* item);

    QCursor m_hotCursor;
    int m_nHotItem = -1;
    int m_nSelectionMark = -1;
    unsigned m_nExtendedStyle = 0;
    std::vector<QRect> m_workAreas;
    QSize m_iconSpacing = QSize(43, 43);
    LVBKIMAGE m_bkImage;
    unsigned m_nHoverTime = 0xFFFFFFFFu;
};
