// A report list that sorts by column on a click of its header (ascending
// first, then toggling) and marks the sorted column with an arrow; it can
// select whole rows, draw separator lines between columns, tell which cell
// a point hits and edit a cell through an in-place combo (GuiWrappers.h).
// An application derives its list from CSortedListCtrl and its row data
// from CItemInfo, and overrides CompareItems (which reads the direction
// with IsAscSorted).
#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>

#include <string>
#include <vector>

class CInPlaceComboDelegate;

class CItemInfo
{
public:
    explicit CItemInfo(int item = 0) : m_nItem(item) {}
    CItemInfo(const CItemInfo&) = default;
    CItemInfo& operator=(const CItemInfo&) = default;
    virtual ~CItemInfo() = default;
    int GetItem() const { return m_nItem; }

private:
    int m_nItem;
};

class CSortedHeaderCtrl : public QHeaderView
{
    Q_OBJECT
public:
    static const int NOT_SORTED;

    explicit CSortedHeaderCtrl(QWidget* parent = nullptr);
    ~CSortedHeaderCtrl() override;

    // Marks the column with the arrow of the direction; the column marked
    // before.
    int SetSortImage(int column, bool ascending);
    bool IsAscSorted() const { return m_bAscending; }
    int GetSortedColumn() const { return m_nSortedColumn; }

private:
    int m_nSortedColumn = NOT_SORTED;
    bool m_bAscending = true;
};

class CSortedListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    static const int NOT_SORTED;

    // `deletesItemData`: each row's item data is a CItemInfo the list owns.
    explicit CSortedListCtrl(bool sortable = false, bool deletesItemData = false, QWidget* parent = nullptr);
    ~CSortedListCtrl() override;

    // Rows.
    int InsertItem(int row, const std::string& text);
    bool SetItemData(int row, CItemInfo* data);
    CItemInfo* GetItemData(int row) const;

    // Sorting.
    virtual void SortColumn(int column, bool ascending);
    void ReSort();
    bool IsAscSorted() const;
    int GetSortedColumn() const;
    // <0, 0 or >0 for row data a before, equal to or after b.
    virtual int CompareItems(CItemInfo* a, CItemInfo* b);
    static int CallbackCompareItems(CItemInfo* a, CItemInfo* b, CSortedListCtrl* list);
    bool IsSortable() const { return m_bSortable; }

    // Drawing.
    void EnableSeparatorLines(bool enable);
    bool SeparatorLinesEnabled() const { return m_bSeparatorLines; }
    // The x positions (viewport coordinates) where separator lines go.
    std::vector<int> SeparatorPositions() const;
    // Whole rows selected: true when the setting changed.
    bool SetFullRowSel(bool on);
    bool GetFullRowSel() const { return m_bFullRowSel; }
    void RepaintSelectedItems();

    // Cells.  Points are in viewport coordinates.
    int HitTestEx(const QPoint& point, int* column) const;
    int GetTotalRows() const;
    int GetTotalCols() const;
    virtual bool GetCellContent(int row, int column, std::string& text);
    virtual bool SetCellContent(int row, int column, std::string text);
    void SetRowSelect(int row);
    int GetCurRowSel() const { return m_nCurRow; }
    int GetCurRow() const { return m_nCurRow; }
    int GetCurColSel() const { return m_nCurCol; }
    int GetCurCol() const { return m_nCurCol; }
    void DeleteRow(int row);
    void GetColumnName(int column, std::string& name) const;
    // The text of a cell; the font height is the old drawing call's and
    // changes nothing of the list's own font.
    void SetText(int fontHeight, int row, int column, const std::string& text);

    // Edits the cell in an in-place combo of the choices, the entry
    // `selection` chosen first.  Return or leaving the combo puts its text
    // into the cell; Escape keeps the old text.
    void EditWithCombo(int row, int column, const QStringList& choices, int selection);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnColumnClick(int column);
    void DeleteItemData(QTreeWidgetItem* item);

    CSortedHeaderCtrl* m_pHeader = nullptr; // null unless sortable
    CInPlaceComboDelegate* m_pComboDelegate = nullptr;
    bool m_bSortable;
    bool m_bDeletesItemData;
    bool m_bSeparatorLines = false;
    bool m_bFullRowSel = false;
    int m_nCurRow = -1;
    int m_nCurCol = -1;
};
