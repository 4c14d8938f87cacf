// Sorting of a report grid (keys in the column flag words) and the column
// formats shown through each cell's display text.
#include "KvRepView.h"

#include "KvRepCells.h"
#include "KvRepModel.h"
#include "KvRepSort.h"

#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepFrame.h"
#include "kvdialog.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <cstdio>

namespace {

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool CKvRepView::IsUnsortable(const std::string& title)
{
    return title == "TTOPS Well Correction By Tops" || title == "TTOPS Well Correction Diff By Tops" ||
           title == "TTOPS Well Correlation Report";
}

void CKvRepView::RebuildSortKeys()
{
    m_vecColFormat.assign(static_cast<std::size_t>(m_nReportCols), 0);
    m_vecSortKeys = {0, -1, -1};
    // Every report column is read: a key on a column past the shown count
    // is a key all the same.
    for (int i = 0; i < static_cast<int>(m_vecColFlags.size()); ++i) {
        const int word = m_vecColFlags[static_cast<std::size_t>(i)];
        if (!(word & KV_COLFLAG_SORT))
            continue;
        const int slot = word & KV_COLFLAG_SLOT;
        if (slot <= 2) {
            m_vecSortKeys[static_cast<std::size_t>(slot)] = i;
            continue;
        }
        char text[200];
        std::snprintf(text, sizeof text, "%s,m_format=%d,idx=%d", "Invalid Sort Idx from Registry", word, slot);
        kvui::ShowMessage(text);
    }
}

void CKvRepView::SortAscendingOrDescending(bool ascending)
{
    if (IsUnsortable(m_strTitle)) {
        kvui::ShowMessage("SORTING not allowed for this Report");
        return;
    }
    if (m_nCurCol < 0)
        m_nCurCol = 0;
    const int c = GridToReportColumn(m_nCurCol);
    m_bAscending = ascending;
    m_vecSortKeys = {c, -1, -1};
    if (c >= 0) {
        const std::string title = m_vecTitles[static_cast<std::size_t>(c)];
        m_strSorting = (ascending ? title : TrimRight(title)) + "(" + (ascending ? "A)" : "D)");
    }
    for (int& word : m_vecColFlags)
        word &= 0x7E0;
    SetColumnFlag(m_nCurCol, KV_COLFLAG_SORT, 1);
    SetColumnFlag(m_nCurCol, KV_COLFLAG_ASCENDING, ascending ? 1 : 0);
    V_SortRows();
    // the order applied, at once rather than at the next pointer move
    SetStatusText(RecordStatusText());
}

void CKvRepView::SortMultiple()
{
    if (IsUnsortable(m_strTitle)) {
        kvui::ShowMessage("SORTING not allowed for this Report");
        return;
    }
    std::vector<std::string> titles;
    std::vector<char> ascending;
    for (int g = 0; g < GetShownColumnCount(); ++g) {
        titles.push_back(m_vecTitles[static_cast<std::size_t>(GridToReportColumn(g))]);
        ascending.push_back(TestColumnFlag(g, KV_COLFLAG_ASCENDING) ? 1 : 0);
    }
    std::vector<int> levels;
    for (int key : m_vecSortKeys)
        levels.push_back(key < 0 ? -1 : ReportToGridColumn(key));
    CKvRepMultiSortDlg dialog(&titles, &levels, &ascending, this);
    if (dialog.DoModal() != kvui::IDOK)
        return;
    for (int& word : m_vecColFlags)
        word &= 0x7E0;
    for (int slot = 0; slot < 3; ++slot) {
        const int b = levels[static_cast<std::size_t>(slot)];
        if (b < 0) {
            m_vecSortKeys[static_cast<std::size_t>(slot)] = -1;
            continue;
        }
        m_vecSortKeys[static_cast<std::size_t>(slot)] = GridToReportColumn(b);
        SetColumnFlag(b, KV_COLFLAG_SORT, 1);
        SetColumnFlag(b, KV_COLFLAG_SLOT, slot);
        SetColumnFlag(b, KV_COLFLAG_ASCENDING, ascending[static_cast<std::size_t>(b)] ? 1 : 0);
    }
    V_SortRows();
    SetStatusText(RecordStatusText());
}

void CKvRepView::V_SortRows()
{
    WaitCursor wait;
    m_vecSortKinds.clear();
    CKvRepData* data = GetTab();
    if (m_vecOrder.empty() || m_vecColumns.empty() || !data)
        return;
    // Keys that name no shown column fall back to the first shown one.
    bool valid = true;
    for (int c : m_vecSortKeys)
        if (c >= 0 && (c >= m_nReportCols || ReportToGridColumn(c) < 0))
            valid = false;
    if (!valid)
        m_vecSortKeys = {GridToReportColumn(0), -1, -1};
    for (int c : m_vecSortKeys) {
        if (c < 0)
            continue;
        m_vecSortKinds.push_back(kvrepcell::SortKind(data->GetColumnType(c)));
        if (data->GetColumnType(c) == KV_COL_DATE) {
            SetColumnFlag(ReportToGridColumn(c), KV_COLFLAG_DATE, 1);
            SetDateColumnFormat(ReportToGridColumn(c));
        }
    }
    std::vector<kvrepsort::Key> keys;
    std::vector<std::string> parts;
    for (int c : m_vecSortKeys) {
        if (c < 0 || ReportToGridColumn(c) < 0)
            break;
        kvrepsort::Key key;
        key.offset = data->GetColumnOffset(c);
        key.size = data->GetColumnSize(c);
        key.type = data->GetColumnType(c);
        key.descending = !(m_vecColFlags[static_cast<std::size_t>(c)] & KV_COLFLAG_ASCENDING);
        keys.push_back(key);
        parts.push_back(TrimRight(m_vecTitles[static_cast<std::size_t>(c)]) + "(" + (key.descending ? "D)" : "A)"));
    }
    if (keys.empty())
        return;
    m_strSorting.clear();
    for (std::size_t k = 0; k < parts.size(); ++k)
        m_strSorting += (k ? "," : "") + parts[k];
    const SelectionMemo memo = RememberSelection();
    kvrepsort::SortRows(m_vecOrder, m_vecRows, keys);
    m_pModel->Redisplay();
    RestoreSelection(memo);
}

// The grid's selection is by row position: a reorder takes the selected
// rows and the current one along to their records' new places.
CKvRepView::SelectionMemo CKvRepView::RememberSelection() const
{
    SelectionMemo memo;
    const QModelIndex current = Grid()->selectionModel()->currentIndex();
    if (current.isValid() && current.row() < GetRowCount()) {
        memo.current = m_vecOrder[static_cast<std::size_t>(current.row())];
        memo.column = current.column();
    }
    if (m_bSelectAll)
        return memo; // every row stays selected
    for (int row : GetSelectedRows())
        if (row >= 0 && row < GetRowCount())
            memo.selected.push_back(m_vecOrder[static_cast<std::size_t>(row)]);
    return memo;
}

void CKvRepView::RestoreSelection(const SelectionMemo& memo)
{
    if (memo.current < 0 && memo.selected.empty())
        return;
    std::vector<int> rowOf(m_vecRows.size(), -1);
    for (std::size_t r = 0; r < m_vecOrder.size(); ++r)
        rowOf[static_cast<std::size_t>(m_vecOrder[r])] = static_cast<int>(r);
    if (m_bSelectAll) {
        // all rows stay selected, the current one on its record (moving it
        // would end select-all mode: it is set again)
        if (memo.current < 0)
            return;
        const QModelIndex current = m_pModel->index(rowOf[static_cast<std::size_t>(memo.current)], memo.column);
        m_bSkipRowChange = true;
        Grid()->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        m_bSkipRowChange = false;
        m_bSelectAll = true;
        m_pModel->RedisplayColumn(0);
        Grid()->scrollTo(current);
        return;
    }
    std::vector<int> rows;
    for (int record : memo.selected)
        rows.push_back(rowOf[static_cast<std::size_t>(record)]);
    const QModelIndex current =
        memo.current >= 0 ? m_pModel->index(rowOf[static_cast<std::size_t>(memo.current)], memo.column) : QModelIndex();
    SelectRows(rows, current);
    if (current.isValid())
        Grid()->scrollTo(current);
}

// ---------------------------------------------------------------------------
// Column formats

namespace {

struct Style
{
    int command;
    int flag;
    int code;
};

const Style kStyles[] = {
    {ID_REP_TWO_DECIMAL, KV_COLFLAG_TWO_DECIMAL, 4},
    {ID_REP_ROUND_OFF, KV_COLFLAG_ROUND, 5},
    {ID_REP_PERCENT, KV_COLFLAG_PERCENT, 2},
    {ID_REP_COMMA, KV_COLFLAG_COMMA, 1},
};

} // namespace

void CKvRepView::ApplyStyle(int command)
{
    const Style* style = nullptr;
    for (const Style& s : kStyles)
        if (s.command == command)
            style = &s;
    if (!style)
        return;
    if (m_nCurCol < 0) {
        kvui::ShowMessage("You must select a column");
        return;
    }
    CKvRepData* data = GetTab();
    const int column = GridToReportColumn(m_nCurCol);
    if (column < 0) {
        kvui::ShowMessage("You must select a column");
        return;
    }
    const int type = data->GetColumnType(column);
    if (command == ID_REP_PERCENT ? type != KV_COL_PERCENT : !kvrepcell::IsNumericType(type)) {
        kvui::ShowMessage(command == ID_REP_PERCENT ? "Not a Percent Related Type" : "Not a numerical type");
        return;
    }
    int& code = m_vecColFormat[static_cast<std::size_t>(m_nCurCol)];
    if (command == ID_REP_COMMA)
        code = 1;
    if (TestColumnFlag(m_nCurCol, style->flag)) {
        code = kvrepcell::DefaultFormatCode(type);
        SetColumnFlag(m_nCurCol, style->flag, 0);
    } else {
        code = style->code;
        SetColumnFlag(m_nCurCol, style->flag, 1);
    }
    m_pModel->RedisplayColumn(m_nCurCol);
}

void CKvRepView::ToggleMerge()
{
    if (m_nCurCol < 0 || m_nCurCol >= GetShownColumnCount()) {
        kvui::ShowMessage("You must select a column");
        return;
    }
    unsigned char& merged = m_vecMerged[static_cast<std::size_t>(m_nCurCol)];
    merged = merged ? 0 : 1;
    SetColumnFlag(m_nCurCol, KV_COLFLAG_MERGE, merged);
    m_pModel->RedisplayColumn(m_nCurCol);
}

bool CKvRepView::IsMerged(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < static_cast<int>(m_vecMerged.size()) &&
           m_vecMerged[static_cast<std::size_t>(gridColumn)];
}

void CKvRepView::SetDateColumnFormat(int gridColumn)
{
    if (gridColumn >= 0 && gridColumn < static_cast<int>(m_vecColFormat.size()))
        m_vecColFormat[static_cast<std::size_t>(gridColumn)] = 7;
}

void CKvRepView::ReapplyColumnFormats()
{
    const int current = m_nCurCol;
    for (int i = 0; i < GetShownColumnCount(); ++i) {
        m_nCurCol = i;
        // each style is switched off in the word, then on again by its command
        auto again = [&](int flag, int command) {
            if (TestColumnFlag(i, flag)) {
                SetColumnFlag(i, flag, 0);
                ApplyStyle(command);
            }
        };
        again(KV_COLFLAG_TWO_DECIMAL, ID_REP_TWO_DECIMAL);
        again(KV_COLFLAG_ROUND, ID_REP_ROUND_OFF);
        if (TestColumnFlag(i, KV_COLFLAG_MERGE) && !IsMerged(i))
            ToggleMerge();
        if (TestColumnFlag(i, KV_COLFLAG_DATE))
            SetDateColumnFormat(i);
        again(KV_COLFLAG_COMMA, ID_REP_COMMA);
        again(KV_COLFLAG_PERCENT, ID_REP_PERCENT);
    }
    m_nCurCol = current;
}
