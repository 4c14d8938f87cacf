// The sorted list and its header.
#include "SortedListCtrl.h"

#include "GuiWrappers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kItemDataRole = Qt::UserRole + 1;

} // namespace

const int CSortedHeaderCtrl::NOT_SORTED = -1;
const int CSortedListCtrl::NOT_SORTED = -1;

// --- header -----------------------------------------------------------------

CSortedHeaderCtrl::CSortedHeaderCtrl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSortIndicatorShown(false);
}

CSortedHeaderCtrl::~CSortedHeaderCtrl() = default;

int CSortedHeaderCtrl::SetSortImage(int column, bool ascending)
{
    const int previous = m_nSortedColumn;
    m_bAscending = ascending;
    m_nSortedColumn = column;
    // the arrow is the style's sort indicator
    setSortIndicatorShown(true);
    setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    viewport()->update();
    return previous;
}

// --- list -------------------------------------------------------------------

CSortedListCtrl::CSortedListCtrl(bool sortable, bool deletesItemData, QWidget* parent)
    : QTreeWidget(parent)
    , m_bSortable(sortable)
    , m_bDeletesItemData(deletesItemData)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(false);
    if (m_bSortable) {
        m_pHeader = new CSortedHeaderCtrl(this);
        setHeader(m_pHeader);
        // the view makes the header unclickable while it does not sort itself
        m_pHeader->setSectionsClickable(true);
        connect(m_pHeader, &QHeaderView::sectionClicked, this, [this](int column) { OnColumnClick(column); });
    } else {
        header()->setSectionsClickable(false);
        header()->setSortIndicatorShown(false);
    }
    m_pComboDelegate = new CInPlaceComboDelegate(this);
}

CSortedListCtrl::~CSortedListCtrl()
{
    if (m_bDeletesItemData)
        for (int i = 0; i < topLevelItemCount(); ++i)
            DeleteItemData(topLevelItem(i));
}

int CSortedListCtrl::InsertItem(int row, const std::string& text)
{
    row = std::clamp(row, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(text));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    insertTopLevelItem(row, item);
    return row;
}

bool CSortedListCtrl::SetItemData(int row, CItemInfo* data)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return false;
    item->setData(0, kItemDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    return true;
}

CItemInfo* CSortedListCtrl::GetItemData(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    return item ? reinterpret_cast<CItemInfo*>(item->data(0, kItemDataRole).value<quintptr>()) : nullptr;
}

void CSortedListCtrl::DeleteItemData(QTreeWidgetItem* item)
{
    if (!item)
        return;
    delete reinterpret_cast<CItemInfo*>(item->data(0, kItemDataRole).value<quintptr>());
    item->setData(0, kItemDataRole, QVariant());
}

void CSortedListCtrl::OnColumnClick(int column)
{
    const bool ascending = column != GetSortedColumn() || !IsAscSorted();
    SortColumn(column, ascending);
}

void CSortedListCtrl::SortColumn(int column, bool ascending)
{
    if (!m_bSortable)
        return;
    m_pHeader->SetSortImage(column, ascending);
    QTreeWidgetItem* current = currentItem();
    std::vector<QTreeWidgetItem*> rows;
    rows.reserve(topLevelItemCount());
    while (topLevelItemCount() > 0)
        rows.push_back(takeTopLevelItem(0));
    auto info = [](QTreeWidgetItem* item) {
        return reinterpret_cast<CItemInfo*>(item->data(0, kItemDataRole).value<quintptr>());
    };
    std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return CallbackCompareItems(info(a), info(b), this) < 0;
    });
    QList<QTreeWidgetItem*> sorted(rows.begin(), rows.end());
    addTopLevelItems(sorted);
    if (current)
        setCurrentItem(current);
}

void CSortedListCtrl::ReSort()
{
    SortColumn(GetSortedColumn(), IsAscSorted());
}

bool CSortedListCtrl::IsAscSorted() const
{
    return m_pHeader ? m_pHeader->IsAscSorted() : true;
}

int CSortedListCtrl::GetSortedColumn() const
{
    return m_pHeader ? m_pHeader->GetSortedColumn() : NOT_SORTED;
}

int CSortedListCtrl::CompareItems(CItemInfo*, CItemInfo*)
{
    return 0;
}

int CSortedListCtrl::CallbackCompareItems(CItemInfo* a, CItemInfo* b, CSortedListCtrl* list)
{
    return list ? list->CompareItems(a, b) : 0;
}

void CSortedListCtrl::EnableSeparatorLines(bool enable)
{
    m_bSeparatorLines = enable;
    viewport()->update();
}

std::vector<int> CSortedListCtrl::SeparatorPositions() const
{
    std::vector<int> positions;
    if (!m_bSeparatorLines)
        return positions;
    const int right = viewport()->width();
    int sum = -horizontalScrollBar()->value();
    for (int c = 0; c < header()->count(); ++c) {
        sum += header()->sectionSize(header()->logicalIndex(c));
        if (sum >= right)
            break;
        positions.push_back(sum - 1);
    }
    return positions;
}

void CSortedListCtrl::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!m_bSeparatorLines)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Mid));
    for (int x : SeparatorPositions())
        painter.drawLine(x, 0, x, viewport()->height());
}

bool CSortedListCtrl::SetFullRowSel(bool on)
{
    if (on == m_bFullRowSel)
        return false;
    m_bFullRowSel = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(on);
    viewport()->update();
    return true;
}

void CSortedListCtrl::RepaintSelectedItems()
{
    viewport()->update();
}

int CSortedListCtrl::HitTestEx(const QPoint& point, int* column) const
{
    if (column)
        *column = 0;
    const int total = topLevelItemCount();
    if (total == 0)
        return -1;
    QTreeWidgetItem* top = itemAt(0, 0);
    const int first = top ? indexOfTopLevelItem(top) : 0;
    const int rowHeight = std::max(1, visualItemRect(topLevelItem(first)).height());
    const int perPage = viewport()->height() / rowHeight;
    const int last = std::min(total - 1, first + perPage);
    const int rowLeft = -horizontalScrollBar()->value();
    const int rowWidth = header()->length();
    for (int r = first; r <= last; ++r) {
        const QRect cell = visualItemRect(topLevelItem(r));
        const QRect bounds(rowLeft, cell.top(), rowWidth, cell.height());
        if (!bounds.contains(point))
            continue;
        int left = rowLeft;
        for (int c = 0; c < header()->count(); ++c) {
            const int logical = header()->logicalIndex(c);
            const int width = header()->sectionSize(logical);
            if (point.x() >= left && point.x() <= left + width) {
                if (column)
                    *column = logical;
                return r;
            }
            left += width;
        }
    }
    return -1;
}

void CSortedListCtrl::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    int column = 0;
    const int row = HitTestEx(event->position().toPoint(), &column);
    if (row >= 0) {
        m_nCurRow = row;
        m_nCurCol = column;
    }
}

int CSortedListCtrl::GetTotalRows() const
{
    return topLevelItemCount();
}

int CSortedListCtrl::GetTotalCols() const
{
    return header() ? header()->count() : 0;
}

bool CSortedListCtrl::GetCellContent(int row, int column, std::string& text)
{
    QTreeWidgetItem* item = topLevelItem(row);
    text = item ? item->text(column).toStdString() : std::string();
    return true;
}

bool CSortedListCtrl::SetCellContent(int row, int column, std::string text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, QString::fromStdString(text));
    return true;
}

void CSortedListCtrl::SetRowSelect(int row)
{
    m_nCurRow = row;
    QTreeWidgetItem* item = topLevelItem(row);
    if (row < 0 || !item)
        return;
    setFocus();
    setCurrentItem(item);
    selectionModel()->select(indexFromItem(item), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
}

void CSortedListCtrl::DeleteRow(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        if (m_bDeletesItemData)
            DeleteItemData(item);
        delete takeTopLevelItem(row);
    }
    m_nCurRow = -1;
    m_nCurCol = -1;
}

void CSortedListCtrl::GetColumnName(int column, std::string& name) const
{
    if (column >= 0 && column < header()->count())
        name = headerItem()->text(column).left(99).toStdString();
}

void CSortedListCtrl::SetText(int, int row, int column, const std::string& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, QString::fromStdString(text));
}

void CSortedListCtrl::EditWithCombo(int row, int column, const QStringList& choices, int selection)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return;
    m_pComboDelegate->Prepare(choices, selection);
    setItemDelegateForColumn(column, m_pComboDelegate);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, column);
}
