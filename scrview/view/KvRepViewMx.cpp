// The master list of a master/detail report window.
#include "KvRepView.h"

#include "KvRepModel.h"

#include "KvRepData.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "kvmessagebox.h"

#include <QGuiApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

std::string Doubled(const std::string& text)
{
    return CKvRepDbFactory::ReplaceSingleQuote(text);
}

const char* const kLogImageList = "Log Images - List Report";
const char* const kDirImageList = "Directional Images - List Report";
const char* const kLeaseImageList = "Active Lease Images - List Report";

} // namespace

CKvRepViewMx::CKvRepViewMx(CKvRepDoc* doc, CKvRepFrame* frame, QWidget* parent)
    : CKvRepView(doc, frame, parent)
{
}

bool CKvRepViewMx::IsImageListWindow(std::string* which) const
{
    const std::string title = m_pFrame ? m_pFrame->windowTitle().toStdString() : std::string();
    const bool image = title == kLogImageList || title == kDirImageList || title == kLeaseImageList;
    if (which)
        *which = title;
    return image;
}

void CKvRepViewMx::V_FillGrid()
{
    CKvRepView::V_FillGrid();
    if (GetRowCount() > 0) {
        if (m_pDoc)
            m_pDoc->SetLoadMode(1);
        if (m_strTitle == "TTOPS Well Correlation Report" || m_strTitle == "TTOPS Well Tops Report")
            SetSelectAll();
        else if (GetSelectedRowCount() == 0)
            SelectRows({0});
    } else {
        ShowNotice();
    }
}

void CKvRepViewMx::V_SortRows()
{
    // the current master row stays on its record
    const int current =
        m_nCurrent >= 0 && m_nCurrent < GetRowCount() ? m_vecOrder[static_cast<std::size_t>(m_nCurrent)] : -1;
    CKvRepView::V_SortRows();
    if (current >= 0)
        m_nCurrent = GridRowOfRecord(current);
    // The keys follow every order, with or without detail tabs.
    BuildNavKeys();
}

void CKvRepViewMx::OnActivateView(bool active)
{
    if (!m_bInitialized)
        return;
    m_crBack = active ? kActiveBack : kInactiveBack;
    ApplyColors();
}

bool CKvRepViewMx::UpdateCommand(int id, bool& enabled, bool& checked)
{
    if (id == ID_REP_REFRESH_DETAILS) {
        enabled = m_pDoc && m_pDoc->GetTabCount() > 1;
        checked = false;
        return true;
    }
    return CKvRepView::UpdateCommand(id, enabled, checked);
}

int CKvRepViewMx::BuildNavKeys()
{
    m_vecNavKeys.clear();
    if (m_nTab != 0 || !m_pDoc)
        return 0;
    int datasetColumn = -1;
    for (int c = 0; c < static_cast<int>(m_vecTitles.size()) && datasetColumn < 0; ++c)
        if (m_vecTitles[static_cast<std::size_t>(c)].find("Dataset") != std::string::npos)
            datasetColumn = c;
    CKvRepData* data = GetTab();
    m_vecNavKeys.reserve(m_vecOrder.size());
    for (int r = 0; r < GetRowCount(); ++r) {
        void* record = RecordOfRow(r);
        CKvNavKey key;
        if (datasetColumn >= 0 && data) {
            const char* field = static_cast<const char*>(record) + data->GetColumnOffset(datasetColumn);
            key.SetDataset(std::string(field, strnlen(field, static_cast<std::size_t>(data->GetColumnSize(datasetColumn)))));
        }
        key.SetID(Doubled(m_pDoc->GetLinkKeyValueForTab(record, 1)));
        m_vecNavKeys.push_back(std::move(key));
    }
    return static_cast<int>(m_vecNavKeys.size());
}

bool CKvRepViewMx::CollectKeyValues(std::vector<std::string>& keys, bool allRows)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatusText("Getting Main Report IDs");
    SetKeySeparator(GetKeySeparator());
    const std::vector<int> rows = allRows ? RowsToWrite(true) : GetSelectedRows();
    bool first = true;
    for (int row : rows) {
        void* record = RecordOfRow(row);
        if (!record || !m_pDoc)
            continue;
        keys.push_back(Doubled(m_pDoc->GetLinkKeyValue(record)));
        if (first) {
            m_nCurrent = row;
            first = false;
        }
    }
    QGuiApplication::restoreOverrideCursor();
    return true;
}

bool CKvRepViewMx::GetNavKeysToShow(std::vector<CKvNavKey>& keys, bool currentOnly, bool allRows)
{
    if (m_vecNavKeys.size() != static_cast<std::size_t>(GetRowCount()))
        BuildNavKeys();
    const int n = GetSelectedRowCount();
    if (allRows) {
        keys = m_vecNavKeys;
        return true;
    }
    if (n == 1 || currentOnly) {
        // With no current row yet the first selected row is the current one.
        int current = m_nCurrent;
        if (current < 0) {
            const std::vector<int> selected = GetSelectedRows();
            current = selected.empty() ? -1 : selected.front();
        }
        if (current >= 0 && current < static_cast<int>(m_vecNavKeys.size()))
            keys.push_back(m_vecNavKeys[static_cast<std::size_t>(current)]);
        return true;
    }
    SetKeySeparator(GetKeySeparator());
    for (int row : GetSelectedRows())
        if (row >= 0 && row < static_cast<int>(m_vecNavKeys.size()))
            keys.push_back(m_vecNavKeys[static_cast<std::size_t>(row)]);
    return true;
}

void CKvRepViewMx::GetDatasets(std::vector<std::string>& datasets, const std::vector<CKvNavKey>& keys)
{
    for (const CKvNavKey& key : keys)
        if (std::find(datasets.begin(), datasets.end(), key.GetDataset()) == datasets.end())
            datasets.push_back(key.GetDataset());
}

void CKvRepViewMx::FilterByDataset(const std::vector<CKvNavKey>& keys, std::vector<CKvNavKey>& out,
                                   const std::string& dataset)
{
    for (const CKvNavKey& key : keys)
        if (key.GetDataset() == dataset)
            out.push_back(key);
}

void CKvRepViewMx::MoveTo(int gridRow)
{
    if (gridRow < 0 || gridRow >= GetRowCount() || m_vecColumns.empty())
        return;
    m_bSkipRowChange = true;
    const int column = m_nCurCol >= 0 && m_nCurCol < GetShownColumnCount() ? m_nCurCol : 0;
    Grid()->selectionModel()->setCurrentIndex(m_pModel->index(gridRow, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_bSkipRowChange = false;
}

void CKvRepViewMx::MoveFirst()
{
    MoveTo(0);
    m_nCurrent = 0;
}

void CKvRepViewMx::MoveLast()
{
    MoveTo(GetRowCount() - 1);
    m_nCurrent = static_cast<int>(m_vecNavKeys.size()) - 1;
}

void CKvRepViewMx::MoveNext()
{
    if (m_nCurrent >= 0 && m_nCurrent < static_cast<int>(m_vecNavKeys.size()) - 1) {
        ++m_nCurrent;
        MoveTo(m_nCurrent);
    }
}

void CKvRepViewMx::MovePrevious()
{
    if (m_nCurrent > 0) {
        --m_nCurrent;
        MoveTo(m_nCurrent);
    }
}

void CKvRepViewMx::OnRowColChange()
{
    const bool keepSelectAll = m_strTitle == "TTOPS Well Correlation Report" && GetSelectedRowCount() == 0;
    if (m_bSelectAll && !keepSelectAll) {
        m_bSelectAll = false;
        m_pModel->RedisplayColumn(0);
    }
    const QModelIndex current = Grid()->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    if (m_bSkipRowChange) {
        m_bSkipRowChange = false;
        return;
    }
    CKvRepData* data = GetTab();
    if (!data || data->GetNumRecords() == 0)
        return;
    if (!(QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        Grid()->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int row = current.row();
    if (row != m_nCurrent) {
        PostToFrame(ID_REP_CLEAR_DETAILS);
        if (!IsImageListWindow())
            ShowDetailOfRow();
    }
    m_nCurrent = -1;
}

void CKvRepViewMx::OnDoubleClick()
{
    ShowDetailOfRow();
}

void CKvRepViewMx::ShowDetailOfRow()
{
    if (!m_bInitialized || GetSelectedRowCount() == 0)
        return;
    std::string title;
    const bool image = IsImageListWindow(&title);
    if (!(m_pDoc && m_pDoc->GetTabCount() > 1) && !image)
        return;
    const int row = GetSelectedRows().front();
    if (row != m_nCurrent) {
        PostToFrame(ID_REP_REFRESH_DETAILS);
        m_nCurrent = row;
    }
    if (title == kLogImageList) {
        CKvRepView* first = m_pDoc ? m_pDoc->GetView(0) : nullptr;
        if (!first || first->GetSelectedRowCount() == 0)
            kvui::ShowMessage("Nothing selected. Please select one record");
        else if (row >= 0 && m_pFrame)
            m_pFrame->DownloadLogImages(*first);
    } else if (title == kDirImageList) {
        OpenImageOfSelectedRow("Directional Images");
    } else if (title == kLeaseImageList) {
        OpenImageOfSelectedRow("Active Lease Images");
    }
}
