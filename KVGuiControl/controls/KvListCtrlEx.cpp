// The report list control: items, columns, states, search, hit tests and
// the list view's settings on a QTreeWidget.
#include "KvListCtrlEx.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>
#include <cstring>

namespace {

constexpr int PARAM_ROLE = Qt::UserRole;
constexpr int IMAGE_ROLE = Qt::UserRole + 1;
constexpr int INDENT_ROLE = Qt::UserRole + 2;
constexpr int STATE_IMAGE_ROLE = Qt::UserRole + 3;

Qt::Alignment Alignment(int format)
{
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int Format(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return static_cast<int>(LVCFMT_RIGHT);
    if (alignment & Qt::AlignHCenter)
        return static_cast<int>(LVCFMT_CENTER);
    return static_cast<int>(LVCFMT_LEFT);
}

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setColumnCount(0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setMouseTracking(true);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* item) { m_nHotItem = IndexOf(item); });
}

CListCtrlEx::~CListCtrlEx() = default;

QTreeWidgetItem* CListCtrlEx::ItemAt(int index) const
{
    return index >= 0 && index < topLevelItemCount() ? topLevelItem(index) : nullptr;
}

int CListCtrlEx::IndexOf(const QTreeWidgetItem* item) const
{
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void CListCtrlEx::ShowCheck(QTreeWidgetItem* item)
{
    if (!(m_nExtendedStyle & LVS_EX_CHECKBOXES) || columnCount() == 0)
        return;
    const int image = item->data(0, STATE_IMAGE_ROLE).toInt();
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, image == 2 ? Qt::Checked : Qt::Unchecked);
}

void CListCtrlEx::ApplyState(QTreeWidgetItem* item, unsigned state, unsigned mask)
{
    if (mask & LVIS_SELECTED)
        item->setSelected(state & LVIS_SELECTED);
    if (mask & LVIS_FOCUSED) {
        if (state & LVIS_FOCUSED)
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        else if (currentItem() == item)
            setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
    if (mask & LVIS_STATEIMAGEMASK) {
        item->setData(0, STATE_IMAGE_ROLE, static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12));
        ShowCheck(item);
    }
}

unsigned CListCtrlEx::GetItemState(int index, unsigned mask) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item)
        return 0;
    unsigned state = 0;
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (currentItem() == item)
        state |= LVIS_FOCUSED;
    if (m_nExtendedStyle & LVS_EX_CHECKBOXES && columnCount() > 0 && item->flags() & Qt::ItemIsUserCheckable)
        state |= INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
    else
        state |= INDEXTOSTATEIMAGEMASK(static_cast<unsigned>(item->data(0, STATE_IMAGE_ROLE).toInt()));
    return state & mask;
}

int CListCtrlEx::GetItem(LVITEM* info) const
{
    const QTreeWidgetItem* item = info ? ItemAt(info->iItem) : nullptr;
    if (!item || info->iSubItem < 0 || info->iSubItem >= std::max(1, columnCount()))
        return 0;
    if (info->mask & LVIF_TEXT)
        info->pszText = item->text(info->iSubItem).toStdString();
    if (info->mask & LVIF_IMAGE)
        info->iImage = item->data(0, IMAGE_ROLE).toInt();
    if (info->mask & LVIF_PARAM)
        info->lParam = static_cast<std::intptr_t>(item->data(0, PARAM_ROLE).toLongLong());
    if (info->mask & LVIF_INDENT)
        info->iIndent = item->data(0, INDENT_ROLE).toInt();
    if (info->mask & LVIF_STATE)
        info->state = GetItemState(info->iItem, info->stateMask);
    return 1;
}

int CListCtrlEx::SetItem(const LVITEM* info)
{
    QTreeWidgetItem* item = info ? ItemAt(info->iItem) : nullptr;
    if (!item || info->iSubItem < 0 || info->iSubItem >= std::max(1, columnCount()))
        return 0;
    if (info->mask & LVIF_TEXT)
        item->setText(info->iSubItem, QString::fromStdString(info->pszText));
    if (info->mask & LVIF_IMAGE)
        item->setData(0, IMAGE_ROLE, info->iImage);
    if (info->mask & LVIF_PARAM)
        item->setData(0, PARAM_ROLE, static_cast<qlonglong>(info->lParam));
    if (info->mask & LVIF_INDENT)
        item->setData(0, INDENT_ROLE, info->iIndent);
    if (info->mask & LVIF_STATE)
        ApplyState(item, info->state, info->stateMask);
    return 1;
}

int CListCtrlEx::InsertItem(const LVITEM* info)
{
    if (!info || info->iSubItem != 0)
        return -1;
    const int at = std::clamp(info->iItem, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    insertTopLevelItem(at, item);
    item->setData(0, STATE_IMAGE_ROLE, 0);
    LVITEM rest = *info;
    rest.iItem = at;
    SetItem(&rest);
    return at;
}

int CListCtrlEx::InsertItem(unsigned mask, int index, const std::string& text, unsigned state, unsigned stateMask,
                            int image, std::intptr_t lParam, int indent)
{
    LVITEM item;
    item.mask = mask;
    item.iItem = index;
    item.pszText = text;
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = lParam;
    item.iIndent = indent;
    return InsertItem(&item);
}

int CListCtrlEx::InsertItem(int index, const std::string& text)
{
    return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0);
}

int CListCtrlEx::GetNextItem(int start, int flags) const
{
    const int count = topLevelItemCount();
    const unsigned wanted = static_cast<unsigned>(flags) & 0xFFFF;
    if (wanted & LVNI_ABOVE)
        return start > 0 && start < count ? start - 1 : -1;
    if (wanted & LVNI_BELOW)
        return start + 1 < count ? start + 1 : -1;
    for (int i = std::max(0, start + 1); i < count; ++i) {
        const unsigned state = GetItemState(i, LVIS_SELECTED | LVIS_FOCUSED);
        if ((wanted & (LVIS_SELECTED | LVIS_FOCUSED)) == 0 ||
            ((wanted & LVNI_SELECTED) && (state & LVIS_SELECTED)) || ((wanted & LVNI_FOCUSED) && (state & LVIS_FOCUSED)))
            return i;
    }
    return -1;
}

int CListCtrlEx::GetFirstSelectedItemPosition() const
{
    return GetNextItem(-1, LVNI_SELECTED) + 1;
}

int CListCtrlEx::GetNextSelectedItem(int& position) const
{
    const int item = position - 1;
    position = GetNextItem(item, LVNI_SELECTED) + 1;
    return item;
}

int CListCtrlEx::GetColumn(int column, LVCOLUMN* info) const
{
    if (!info || column < 0 || column >= columnCount())
        return 0;
    if (info->mask & LVCF_TEXT)
        info->pszText = headerItem()->text(column).toStdString();
    if (info->mask & LVCF_WIDTH)
        info->cx = columnWidth(column);
    if (info->mask & LVCF_FMT)
        info->fmt = Format(Qt::Alignment(headerItem()->textAlignment(column)));
    if (info->mask & LVCF_SUBITEM)
        info->iSubItem = column;
    return 1;
}

int CListCtrlEx::SetColumn(int column, const LVCOLUMN* info)
{
    if (!info || column < 0 || column >= columnCount())
        return 0;
    if (info->mask & LVCF_TEXT)
        headerItem()->setText(column, QString::fromStdString(info->pszText));
    if (info->mask & LVCF_WIDTH)
        setColumnWidth(column, info->cx);
    if (info->mask & LVCF_FMT) {
        headerItem()->setTextAlignment(column, Alignment(info->fmt));
        for (int i = 0; i < topLevelItemCount(); ++i)
            topLevelItem(i)->setTextAlignment(column, Alignment(info->fmt));
    }
    return 1;
}

int CListCtrlEx::InsertColumn(int column, const LVCOLUMN* info)
{
    if (!info || column < 0)
        return -1;
    const int at = std::min(column, columnCount());
    QStringList headings;
    for (int c = 0; c < columnCount(); ++c)
        headings << headerItem()->text(c);
    std::vector<int> widths;
    for (int c = 0; c < columnCount(); ++c)
        widths.push_back(columnWidth(c));
    headings.insert(at, QString());
    widths.insert(widths.begin() + at, 100);
    setColumnCount(columnCount() + 1);
    // the cells of the columns from `at` on move one to the right
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        for (int c = columnCount() - 1; c > at; --c)
            item->setText(c, item->text(c - 1));
        item->setText(at, QString());
    }
    setHeaderLabels(headings);
    for (size_t c = 0; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c), widths[c]);
    SetColumn(at, info);
    if (at == 0)
        for (int i = 0; i < topLevelItemCount(); ++i)
            ShowCheck(topLevelItem(i));
    return at;
}

int CListCtrlEx::InsertColumn(int column, const std::string& heading, int format, int width, int subItem)
{
    LVCOLUMN info;
    info.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    info.fmt = format;
    info.pszText = heading;
    info.cx = width == -1 ? QFontMetrics(header()->font()).horizontalAdvance(QString::fromStdString(heading)) + 15
                          : width;
    if (subItem != -1) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return InsertColumn(column, &info);
}

int CListCtrlEx::SetItemState(int index, LVITEM* state)
{
    if (!state)
        return 0;
    if (index == -1) {
        for (int i = 0; i < topLevelItemCount(); ++i)
            ApplyState(topLevelItem(i), state->state, state->stateMask);
        return 1;
    }
    QTreeWidgetItem* item = ItemAt(index);
    if (!item)
        return 0;
    ApplyState(item, state->state, state->stateMask);
    return 1;
}

int CListCtrlEx::SetItemState(int index, unsigned state, unsigned mask)
{
    LVITEM item;
    item.state = state;
    item.stateMask = mask;
    return SetItemState(index, &item);
}

int CListCtrlEx::FindItem(LVFINDINFO* find, int start) const
{
    const int count = topLevelItemCount();
    if (!find || count == 0)
        return -1;
    const QString wanted = QString::fromStdString(find->psz);
    auto matches = [&](int i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        if (find->flags & LVFI_PARAM)
            return static_cast<std::intptr_t>(item->data(0, PARAM_ROLE).toLongLong()) == find->lParam;
        const QString text = item->text(0);
        if (find->flags & LVFI_PARTIAL)
            return text.startsWith(wanted, Qt::CaseInsensitive);
        return text.compare(wanted, Qt::CaseInsensitive) == 0;
    };
    const int first = std::max(0, start + 1);
    for (int i = first; i < count; ++i)
        if (matches(i))
            return i;
    if (find->flags & LVFI_WRAP)
        for (int i = 0; i < std::min(first, count); ++i)
            if (matches(i))
                return i;
    return -1;
}

int CListCtrlEx::HitTest(LVHITTESTINFO* info) const
{
    if (!info)
        return -1;
    const QModelIndex index = indexAt(info->pt);
    info->iItem = index.isValid() ? index.row() : -1;
    info->flags = index.isValid() ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return info->iItem;
}

int CListCtrlEx::SubItemHitTest(LVHITTESTINFO* info)
{
    const int item = HitTest(info);
    if (info)
        info->iSubItem = item >= 0 ? indexAt(info->pt).column() : 0;
    return item;
}

int CListCtrlEx::HitTest(QPoint point, unsigned* flags) const
{
    LVHITTESTINFO info;
    info.pt = point;
    const int item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}

QCursor CListCtrlEx::SetHotCursor(const QCursor& cursor)
{
    const QCursor previous = m_hotCursor;
    m_hotCursor = cursor;
    return previous;
}

int CListCtrlEx::SetHotItem(int index)
{
    const int previous = m_nHotItem;
    m_nHotItem = index;
    return previous;
}

int CListCtrlEx::SetSelectionMark(int index)
{
    const int previous = m_nSelectionMark;
    m_nSelectionMark = index;
    return previous;
}

unsigned CListCtrlEx::SetExtendedStyle(unsigned style)
{
    const unsigned previous = m_nExtendedStyle;
    m_nExtendedStyle = style;
    setAllColumnsShowFocus(style & LVS_EX_FULLROWSELECT);
    setStyleSheet(style & LVS_EX_GRIDLINES ? "QTreeView::item { border: 1px solid palette(mid); }" : QString());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (style & LVS_EX_CHECKBOXES) {
            // a new check box starts unticked
            if (item->data(0, STATE_IMAGE_ROLE).toInt() == 0)
                item->setData(0, STATE_IMAGE_ROLE, 1);
            ShowCheck(item);
        } else {
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
    return previous;
}

void CListCtrlEx::SetWorkAreas(int count, const QRect* areas)
{
    m_workAreas.assign(areas, areas + std::max(0, areas ? count : 0));
}

void CListCtrlEx::GetWorkAreas(int count, QRect* areas) const
{
    for (int i = 0; areas && i < count && i < static_cast<int>(m_workAreas.size()); ++i)
        areas[i] = m_workAreas[static_cast<size_t>(i)];
}

QSize CListCtrlEx::ApproximateViewRect(QSize, int count) const
{
    const int rows = count < 0 ? topLevelItemCount() : count;
    int width = 0;
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    const int row = topLevelItemCount() > 0 ? rowHeight(indexFromItem(topLevelItem(0)))
                                             : QFontMetrics(font()).height() + 4;
    const int headerHeight = isHeaderHidden() ? 0 : header()->sizeHint().height();
    return QSize(width, headerHeight + rows * row);
}

int CListCtrlEx::GetBkImage(LVBKIMAGE* image) const
{
    if (!image)
        return 0;
    *image = m_bkImage;
    return 1;
}

int CListCtrlEx::SetBkImage(const LVBKIMAGE* image)
{
    if (!image)
        return 0;
    m_bkImage = *image;
    if ((image->ulFlags & LVBKIF_SOURCE_URL) && !image->pszImage.empty()) {
        const QString repeat = image->ulFlags & LVBKIF_STYLE_TILE ? "repeat" : "no-repeat";
        viewport()->setStyleSheet(QString("background-image: url(\"%1\"); background-repeat: %2;")
                                      .arg(QString::fromStdString(image->pszImage), repeat));
    } else {
        viewport()->setStyleSheet(QString());
    }
    return 1;
}

bool CListCtrlEx::SetBkImage(const std::string& path, bool tile, int xOffsetPercent, int yOffsetPercent)
{
    LVBKIMAGE image;
    image.ulFlags = (path.empty() ? LVBKIF_SOURCE_NONE : LVBKIF_SOURCE_URL) | (tile ? LVBKIF_STYLE_TILE : 0);
    image.pszImage = path;
    image.xOffsetPercent = xOffsetPercent;
    image.yOffsetPercent = yOffsetPercent;
    return SetBkImage(&image) != 0;
}

unsigned CListCtrlEx::SetHoverTime(unsigned time)
{
    const unsigned previous = m_nHoverTime;
    m_nHoverTime = time;
    return previous;
}

bool CListCtrlEx::SetItemCountEx(int, unsigned)
{
    return true;
}

QSize CListCtrlEx::SetIconSpacing(int cx, int cy)
{
    const QSize previous = m_iconSpacing;
    m_iconSpacing = QSize(cx, cy);
    return previous;
}

int CListCtrlEx::GetSubItemRect(int index, int subItem, int area, QRect& out) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item || subItem < 0 || subItem >= columnCount())
        return 0;
    QRect rect = visualItemRect(item);
    if (area != LVIR_BOUNDS || subItem > 0) {
        rect.setLeft(columnViewportPosition(subItem));
        rect.setWidth(columnWidth(subItem));
    }
    out = rect;
    return 1;
}

int CListCtrlEx::SetItem(int index, int subItem, unsigned mask, const std::string& text, int image, unsigned state,
                         unsigned stateMask, std::intptr_t lParam, int indent)
{
    LVITEM item;
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = text;
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    item.iIndent = indent;
    return SetItem(&item);
}

int CListCtrlEx::SetItemImage(int index, int image)
{
    return SetItem(index, 0, LVIF_IMAGE, std::string(), image, 0, 0, 0);
}

int CListCtrlEx::SetItemText(int index, int subItem, const std::string& text)
{
    return SetItem(index, subItem, LVIF_TEXT, text, 0, 0, 0, 0);
}

std::string CListCtrlEx::GetItemText(int index, int subItem) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    return item ? item->text(subItem).toStdString() : std::string();
}

int CListCtrlEx::GetItemText(int index, int subItem, char* out, int length) const
{
    if (!out || length <= 0)
        return 0;
    const std::string text = GetItemText(index, subItem);
    const int n = std::min(static_cast<int>(text.size()), length - 1);
    std::memcpy(out, text.data(), static_cast<size_t>(n));
    out[n] = '\0';
    return n;
}

std::intptr_t CListCtrlEx::GetItemData(int index) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    return item ? static_cast<std::intptr_t>(item->data(0, PARAM_ROLE).toLongLong()) : 0;
}

bool CListCtrlEx::SetItemData(int index, std::intptr_t data)
{
    return SetItem(index, 0, LVIF_PARAM, std::string(), 0, 0, 0, data) != 0;
}

int CListCtrlEx::AddItem(int index, int subItem, const std::string& text, int image)
{
    const unsigned mask = LVIF_TEXT | (image != -1 ? LVIF_IMAGE : 0);
    if (subItem == 0)
        return InsertItem(mask, index, text, 0, 0, image, 0);
    return SetItem(index, subItem, mask, text, image, 0, 0, 0);
}

int CListCtrlEx::AddItem(int index, int subItem, const std::string& text, int image, std::intptr_t lParam, int)
{
    const unsigned mask = LVIF_TEXT | LVIF_PARAM | (image != -1 ? LVIF_IMAGE : 0);
    if (subItem == 0)
        return InsertItem(mask, index, text, 0, 0, image, lParam);
    return SetItem(index, subItem, mask, text, image, 0, 0, lParam);
}

bool CListCtrlEx::SetColumnOrderArray(int count, const int* order)
{
    if (!order || count != columnCount())
        return false;
    for (int visual = 0; visual < count; ++visual)
        header()->moveSection(header()->visualIndex(order[visual]), visual);
    return true;
}

bool CListCtrlEx::GetColumnOrderArray(int* order, int count) const
{
    if (count == -1)
        count = header() ? header()->count() : 0;
    if (!order || count <= 0 || count > columnCount())
        return false;
    for (int visual = 0; visual < count; ++visual)
        order[visual] = header()->logicalIndex(visual);
    return true;
}

int CListCtrlEx::GetCheck(int index) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item)
        return -1;
    return static_cast<int>(GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) - 1;
}

bool CListCtrlEx::SetCheck(int index, bool checked)
{
    return SetItemState(index, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK) != 0;
}

QHeaderView* CListCtrlEx::GetHeaderCtrl() const
{
    return isHeaderHidden() ? nullptr : header();
}
