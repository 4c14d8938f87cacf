// The grid of a report view: a table view whose model reads the view's
// records in place (no cell is copied), a delegate that merges equal
// neighbouring cells of merged columns, and the grid control itself with a
// fixed row height.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

class CKvRepView;

class CKvRepModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CKvRepModel(CKvRepView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows or columns changed (a fill, a new column layout).
    void Reset();
    // Only the texts or styles changed (a sort, a column format).
    void Redisplay();
    void RedisplayColumn(int column);

private:
    CKvRepView* m_pView;
};

class CKvRepDelegate : public QStyledItemDelegate
{
public:
    explicit CKvRepDelegate(CKvRepView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CKvRepView* m_pView;
};

class CKvRepGrid : public QTableView
{
    Q_OBJECT
public:
    explicit CKvRepGrid(QWidget* parent);
    // The height of every row (they are all the same).
    void SetRowHeight();
};
