// The model, delegate and grid of a report view.
#include "KvRepModel.h"

#include "KvRepView.h"

#include <QHeaderView>
#include <QPainter>

namespace {

QColor FromBgr(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace

// ---------------------------------------------------------------------------
// CKvRepModel

CKvRepModel::CKvRepModel(CKvRepView* view)
    : QAbstractTableModel(view)
    , m_pView(view)
{
}

int CKvRepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pView->GetRowCount();
}

int CKvRepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pView->GetShownColumnCount();
}

QVariant CKvRepModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(m_pView->CellText(row, column));
    case Qt::TextAlignmentRole: {
        const int report = m_pView->GridToReportColumn(column);
        const int align = report >= 0 && report < static_cast<int>(m_pView->m_vecColAlign.size())
                              ? m_pView->m_vecColAlign[static_cast<std::size_t>(report)]
                              : -1;
        if (align == 0)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (align == 1)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    case Qt::ForegroundRole:
        if ((m_pView->m_bCellStyle && m_pView->IsCellRed(row, column)) ||
            (m_pView->m_bRowStyle && m_pView->IsImageRowDownloaded(row)))
            return QColor(Qt::red);
        return QColor(Qt::blue);
    case Qt::BackgroundRole:
        if (column == 0)
            return FromBgr(m_pView->m_bSelectAll ? CKvRepView::kSelectAllBack : m_pView->m_crBack);
        return FromBgr(m_pView->m_crBack);
    case Qt::FontRole:
        if (m_pView->m_bRowStyle) {
            QFont font = m_pView->Grid()->font();
            font.setUnderline(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant CKvRepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(m_pView->GetColumnCaption(section));
    if (role == Qt::ToolTipRole) {
        const int report = m_pView->GridToReportColumn(section);
        if (report >= 0 && report < static_cast<int>(m_pView->m_vecTitles.size()))
            return QString::fromStdString(m_pView->m_vecTitles[static_cast<std::size_t>(report)]);
    }
    return {};
}

void CKvRepModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void CKvRepModel::Redisplay()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

void CKvRepModel::RedisplayColumn(int column)
{
    if (rowCount() > 0 && column >= 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

// ---------------------------------------------------------------------------
// CKvRepDelegate

CKvRepDelegate::CKvRepDelegate(CKvRepView* view)
    : QStyledItemDelegate(view)
    , m_pView(view)
{
}

void CKvRepDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A merged column shows a run of equal cells once, in its first row.
    if (index.row() > 0 && m_pView->IsMerged(index.column()) &&
        m_pView->CellText(index.row(), index.column()) == m_pView->CellText(index.row() - 1, index.column())) {
        QStyleOptionViewItem blank = option;
        initStyleOption(&blank, index);
        blank.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &blank, painter, widget);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    // The current cell, the one the sort and format commands take, framed
    // (the rows' highlight alone does not show which of its cells it is).
    if (index == m_pView->Grid()->currentIndex()) {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

// ---------------------------------------------------------------------------
// CKvRepGrid

CKvRepGrid::CKvRepGrid(QWidget* parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CKvRepGrid::SetRowHeight()
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}
