// The grid view of a report tab: layout, fill, activation, selection and
// the commands that are neither sorting, formats nor output.
#include "KvRepView.h"

#include "KvRepCells.h"
#include "KvRepModel.h"

#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "KvRepThread.h"
#include "KvUtRegistry.h"
#include "kvdialog.h"
#include "kvmessagebox.h"

#include <QApplication>
#include "kvdesktop.h"
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

CKvRepView::Opener& TheOpener()
{
    static CKvRepView::Opener opener;
    return opener;
}

} // namespace

CKvRepView::CKvRepView(CKvRepDoc* doc, CKvRepFrame* frame, QWidget* parent)
    : QWidget(parent)
    , m_pDoc(doc)
    , m_pFrame(frame)
{
    m_pGrid = new CKvRepGrid(this);
    m_pGrid->setObjectName("grid2000");
    // The grid kit's font: 8 points, by which widths become characters.
    QFont font = kvui::DialogFont("MS Sans Serif", 8);
    font.setPointSize(8);
    m_pGrid->setFont(font);
    m_pGrid->SetRowHeight();
    m_pModel = new CKvRepModel(this);
    m_pGrid->setModel(m_pModel);
    m_pGrid->setItemDelegate(new CKvRepDelegate(this));
    m_pGrid->move(5, 5);
    m_pGrid->viewport()->installEventFilter(this);
    m_pGrid->installEventFilter(this);
    QHeaderView* header = m_pGrid->horizontalHeader();
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        m_nCurCol = section;
        ShowCurrentColumn();
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (m_bFilled || m_bInitialized) {
            ReadColumnWidths();
            const int report = GridToReportColumn(section);
            if (report >= 0) {
                WrapColumnCaption(m_vecTitles[static_cast<std::size_t>(report)], section);
                ApplyHeaderLines();
            }
        }
    });
    // A cell the user clicks names the column the sort and format commands
    // take, as a header does (not a cell made current by a selection in code).
    connect(m_pGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid() && !m_bSkipRowChange)
                    m_nCurCol = current.column();
                OnRowColChange();
            });
    connect(m_pGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnDoubleClick(); });
    connect(m_pGrid, &QAbstractItemView::entered, this,
            [this](const QModelIndex&) { SetStatusText(RecordStatusText()); });
    // An empty fetched tab says so where its rows would be; clicks go
    // through to the grid.
    m_pEmptyText = new QLabel(this);
    m_pEmptyText->setObjectName("emptyText");
    m_pEmptyText->setAlignment(Qt::AlignCenter);
    m_pEmptyText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pEmptyText->hide();
    if (m_pDoc)
        m_pDoc->AddView(this);
    ApplyColors();
}

CKvRepView::~CKvRepView()
{
    SaveColumnSettings();
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

QTableView* CKvRepView::Grid() const
{
    return m_pGrid;
}

CKvRepData* CKvRepView::GetTab() const
{
    return m_pDoc && m_nTab >= 0 ? m_pDoc->GetTab(m_nTab) : nullptr;
}

void CKvRepView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pGrid->setGeometry(5, 5, std::max(0, width() - 10), std::max(0, height() - 10));
    PlaceEmptyText();
}

std::string CKvRepView::GetEmptyText() const
{
    return m_pEmptyText->isHidden() ? std::string() : m_pEmptyText->text().toStdString();
}

void CKvRepView::UpdateEmptyText()
{
    std::string text;
    if (const CKvRepData* data = GetTab(); data && m_bLoaded && GetRowCount() == 0) {
        const CKvRepDb* db = data->GetRepDb();
        text = db && db->WasWithoutDataset() ? "No dataset. Can't create report." : "No Record Found";
    }
    m_pEmptyText->setText(QString::fromStdString(text));
    m_pEmptyText->setVisible(!text.empty());
    if (!text.empty()) {
        PlaceEmptyText();
        m_pEmptyText->raise();
    }
}

void CKvRepView::PlaceEmptyText()
{
    const int header = m_pGrid->horizontalHeader()->height();
    const QRect grid = m_pGrid->geometry();
    m_pEmptyText->setGeometry(grid.left(), grid.top() + header, grid.width(), std::max(0, grid.height() - header));
}

// ---------------------------------------------------------------------------
// The tab

void CKvRepView::InitializeTab(int tab, bool first)
{
    m_nTab = tab;
    CKvRepData* data = GetTab();
    m_strTitle = data ? data->GetTitle() : std::string();
    m_nReportCols = data ? data->GetNumColumns() : 0;
    m_vecTitles = data ? data->GetColumnTitles() : std::vector<std::string>();
    try {
        LoadColumnSettings();
    } catch (const Registry_Corrupt&) {
        if (data)
            data->SaveDefaultColumns();
        try {
            LoadColumnSettings();
        } catch (const Registry_Corrupt&) {
            // The registry takes no layout: the report's own, in memory.
            m_vecColumns.clear();
            m_vecHiddenColumns.clear();
            if (CKvRepDb* db = data ? data->GetRepDb() : nullptr) {
                const KvDataFmt& f = *db->GetDataFormat();
                for (int p = 0; p < KvDataFmt::kMaxColumns && f.visibleCols[p] >= 0; ++p)
                    m_vecColumns.push_back(f.visibleCols[p]);
            }
            for (int c = 0; c < m_nReportCols; ++c) {
                if (std::find(m_vecColumns.begin(), m_vecColumns.end(), c) == m_vecColumns.end())
                    m_vecHiddenColumns.push_back(c);
                m_vecColWidths.push_back(data->GetColumnWidth(c));
                m_vecColAlign.push_back(data->GetColumnJustify(c));
            }
            m_vecColFlags.assign(static_cast<std::size_t>(m_nReportCols), 0);
            RebuildSortKeys();
        }
    }
    if (first && data) {
        data->Refetch();
        m_bLoaded = true;
        // the user's Cancel of the window's first fetch takes the window back
        if (data->WasCancelled())
            QTimer::singleShot(0, window(), [shown = QPointer<QWidget>(window())] {
                if (shown)
                    shown->close();
            });
    }
    BuildColumns();
    BuildRows();
    V_FillGrid();
    m_bInitialized = true;
    m_bRowStyle = IsImageReport(m_strTitle);
}

void CKvRepView::LoadColumnSettings()
{
    CKvRepData* data = GetTab();
    if (!data)
        throw Registry_Corrupt();
    data->LoadColumns(m_vecColumns, m_vecHiddenColumns, m_vecColWidths, m_vecColAlign, m_vecColFlags);
    RebuildSortKeys();
}

void CKvRepView::SaveColumnSettings()
{
    CKvRepData* data = GetTab();
    if (!data || !m_bInitialized || m_bSaved)
        return;
    ReadColumnWidths();
    data->SaveColumns(m_vecColumns, m_vecColWidths, m_vecColAlign, m_vecColFlags);
    m_bSaved = true;
}

void CKvRepView::BuildColumns()
{
    m_nCurCol = m_vecSortKeys[0] == -1 ? 0 : ReportToGridColumn(m_vecSortKeys[0]);
    m_vecHeaderLines.clear();
    m_vecCaptions.assign(m_vecColumns.size(), std::string());
    m_vecMerged.assign(m_vecColumns.size(), 0);
    if (m_vecColFormat.size() < m_vecColumns.size())
        m_vecColFormat.resize(m_vecColumns.size(), 0);
    m_bCellStyle = m_strTitle == "TTOPS Time depth chart";
    m_pModel->Reset();
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (std::size_t i = 0; i < m_vecColumns.size(); ++i) {
        const std::size_t c = static_cast<std::size_t>(m_vecColumns[i]);
        m_vecHeaderLines.push_back(1);
        header->resizeSection(static_cast<int>(i), c < m_vecColWidths.size() ? m_vecColWidths[c] : 100);
        WrapColumnCaption(m_vecTitles[c], static_cast<int>(i));
    }
    ApplyHeaderLines();
}

void CKvRepView::WrapColumnCaption(const std::string& title, int gridColumn)
{
    std::string caption = TrimRight(title);
    const int width = m_pGrid->horizontalHeader()->sectionSize(gridColumn);
    const int fits = kvrepcell::WidthInCharacters(width, GridPointSize());
    int lines = 1;
    if (fits < static_cast<int>(caption.size()) + 2) {
        for (char& ch : caption) {
            if (ch == ' ') {
                ch = '\n';
                ++lines;
            }
        }
    }
    if (gridColumn >= 0 && gridColumn < static_cast<int>(m_vecCaptions.size())) {
        m_vecCaptions[static_cast<std::size_t>(gridColumn)] = caption;
        m_vecHeaderLines[static_cast<std::size_t>(gridColumn)] = lines;
    }
    m_pModel->headerDataChanged(Qt::Horizontal, gridColumn, gridColumn);
}

void CKvRepView::ApplyHeaderLines()
{
    int lines = 1;
    for (int n : m_vecHeaderLines)
        lines = std::max(lines, n);
    lines = std::min(lines, 10);
    const int height = m_pGrid->horizontalHeader()->fontMetrics().lineSpacing() * lines + 8;
    m_pGrid->horizontalHeader()->setFixedHeight(height);
    PlaceEmptyText();
}

int CKvRepView::GetHeaderLines() const
{
    int lines = 1;
    for (int n : m_vecHeaderLines)
        lines = std::max(lines, n);
    return std::min(lines, 10);
}

std::string CKvRepView::GetColumnCaption(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < static_cast<int>(m_vecCaptions.size())
               ? m_vecCaptions[static_cast<std::size_t>(gridColumn)]
               : std::string();
}

int CKvRepView::GridPointSize() const
{
    const int size = m_pGrid->font().pointSize();
    return size > 0 ? size : 8;
}

void CKvRepView::BuildRows()
{
    m_vecRows.clear();
    if (CKvRepData* data = GetTab()) {
        m_vecRows.assign(data->GetRecords(), data->GetRecords() + data->GetNumRecords());
        m_nRowsGeneration = data->GetRecordsGeneration();
    }
}

void CKvRepView::CheckDates()
{
    // One message for a fill however many cells hold no date.
    std::string first;
    int bad = 0;
    CKvRepData* data = GetTab();
    if (!data)
        return;
    for (int column : m_vecColumns) {
        if (data->GetColumnType(column) != KV_COL_DATE)
            continue;
        const int offset = data->GetColumnOffset(column), size = data->GetColumnSize(column);
        for (void* record : m_vecRows) {
            bool badDate = false;
            const char* field = static_cast<const char*>(record) + offset;
            kvrepcell::MakeCell(field, KV_COL_DATE, size, &badDate);
            if (badDate && bad++ == 0)
                first = std::string(field, strnlen(field, static_cast<std::size_t>(size)));
        }
    }
    if (bad > 0)
        kvui::ShowMessage("Invalid Date " + first + ", replaced with blank");
}

void CKvRepView::V_FillGrid()
{
    m_bFilled = false;
    m_vecOrder.resize(m_vecRows.size());
    for (std::size_t r = 0; r < m_vecRows.size(); ++r)
        m_vecOrder[r] = static_cast<int>(r);
    CheckDates();
    // The records are read in place, so the status shows once, not per row.
    if (!m_vecRows.empty())
        SetStatusText("Updating Report Record...[" + std::to_string(m_vecRows.size()) + " of " +
                      std::to_string(m_vecRows.size()) + "]");
    m_pModel->Reset();
    ApplyColors();
    if (!m_vecOrder.empty() && !m_vecColumns.empty())
        m_pGrid->scrollToTop();
    if (m_strTitle.find("TTOPS") == std::string::npos)
        V_SortRows();
    SetStatusText("Ready");
    m_bFilled = true;
    ReapplyColumnFormats();
    ShowCurrentColumn();
    UpdateEmptyText();
}

void CKvRepView::V_Reload()
{
    m_bLoaded = true;
    BuildColumns();
    BuildRows();
    V_FillGrid();
}

void CKvRepView::ResetAndRefill()
{
    if (CKvRepData* data = GetTab())
        data->FreeRecords();
    m_bLoaded = false;
    m_bSelectAll = false;
    BuildColumns();
    BuildRows();
    V_FillGrid();
}

void CKvRepView::ClearReport()
{
    ResetAndRefill();
}

void CKvRepView::RefreshGrid()
{
    V_Reload();
}

void CKvRepView::ReadColumnWidths()
{
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (std::size_t i = 0; i < m_vecColumns.size(); ++i) {
        const std::size_t c = static_cast<std::size_t>(m_vecColumns[i]);
        if (c < m_vecColWidths.size())
            m_vecColWidths[c] = header->sectionSize(static_cast<int>(i));
    }
}

// ---------------------------------------------------------------------------
// Rows, columns, cells

int CKvRepView::GridRowOfRecord(int fetchIndex) const
{
    const auto it = std::find(m_vecOrder.begin(), m_vecOrder.end(), fetchIndex);
    return it == m_vecOrder.end() ? -1 : static_cast<int>(it - m_vecOrder.begin());
}

void* CKvRepView::RecordOfRow(int gridRow) const
{
    if (gridRow < 0 || gridRow >= static_cast<int>(m_vecOrder.size()))
        return nullptr;
    // records the tab freed or replaced since the rows were built (a paint
    // while the tab queries again) are not read
    const CKvRepData* data = GetTab();
    if (!data || data->GetRecordsGeneration() != m_nRowsGeneration)
        return nullptr;
    return m_vecRows[static_cast<std::size_t>(m_vecOrder[static_cast<std::size_t>(gridRow)])];
}

int CKvRepView::GridToReportColumn(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < static_cast<int>(m_vecColumns.size())
               ? m_vecColumns[static_cast<std::size_t>(gridColumn)]
               : -1;
}

int CKvRepView::ReportToGridColumn(int reportColumn) const
{
    if (reportColumn < 0)
        return -1;
    auto it = std::find(m_vecColumns.begin(), m_vecColumns.end(), reportColumn);
    return it == m_vecColumns.end() ? -1 : static_cast<int>(it - m_vecColumns.begin());
}

int CKvRepView::TestColumnFlag(int gridColumn, int mask) const
{
    const int c = GridToReportColumn(gridColumn);
    return c >= 0 && c < static_cast<int>(m_vecColFlags.size()) ? (m_vecColFlags[static_cast<std::size_t>(c)] & mask)
                                                                 : 0;
}

void CKvRepView::SetColumnFlag(int gridColumn, int mask, int value)
{
    const int c = GridToReportColumn(gridColumn);
    if (c < 0 || c >= static_cast<int>(m_vecColFlags.size()))
        return;
    int& word = m_vecColFlags[static_cast<std::size_t>(c)];
    word &= KV_COLFLAG_ALL - mask;
    if (value > 0)
        word |= mask == KV_COLFLAG_SLOT ? value : mask;
}

std::string CKvRepView::CellText(int gridRow, int gridColumn) const
{
    const void* record = RecordOfRow(gridRow);
    const CKvRepData* data = GetTab();
    const int column = GridToReportColumn(gridColumn);
    if (!record || !data || column < 0)
        return "";
    const char* field = static_cast<const char*>(record) + data->GetColumnOffset(column);
    const kvrepcell::Cell cell = kvrepcell::MakeCell(field, data->GetColumnType(column), data->GetColumnSize(column));
    return kvrepcell::DisplayText(cell, m_bFilled ? GetColumnFormat(gridColumn) : 0);
}

int CKvRepView::GetColumnFormat(int gridColumn) const
{
    return gridColumn >= 0 && gridColumn < static_cast<int>(m_vecColFormat.size())
               ? m_vecColFormat[static_cast<std::size_t>(gridColumn)]
               : 0;
}

bool CKvRepView::IsCellRed(int gridRow, int gridColumn) const
{
    if (gridColumn == 0)
        return false;
    const CKvRepData* data = GetTab();
    if (!data || !data->GetRepDb())
        return false;
    const std::string text = CellText(gridRow, gridColumn);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0')
        return false;
    return value > data->GetRepDb()->V_GetIntThresholdVal();
}

int CKvRepView::GetSelectedRowCount() const
{
    if (m_bSelectAll)
        return GetRowCount();
    return static_cast<int>(m_pGrid->selectionModel()->selectedRows().size());
}

std::vector<int> CKvRepView::GetSelectedRows() const
{
    std::vector<int> rows;
    if (m_bSelectAll) {
        rows.resize(m_vecOrder.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r] = static_cast<int>(r);
        return rows;
    }
    // The ranges of a selection keep the order in which they were selected.
    for (const QModelIndex& index : m_pGrid->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void CKvRepView::SelectRows(const std::vector<int>& rows, QModelIndex current)
{
    QItemSelectionModel* selection = m_pGrid->selectionModel();
    // One selection of all rows at once, the first one current unless
    // another is given: a row change on the way would make the current row
    // the only one selected.
    QItemSelection wanted;
    QModelIndex first = current;
    // the current cell in the column the commands take
    const int column = m_nCurCol >= 0 && m_nCurCol < GetShownColumnCount() ? m_nCurCol : 0;
    for (int row : rows) {
        if (row < 0 || row >= GetRowCount() || m_vecColumns.empty())
            continue;
        const QModelIndex index = m_pModel->index(row, column);
        if (!first.isValid())
            first = index;
        wanted.select(index, index);
    }
    m_bSkipRowChange = true;
    if (first.isValid())
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_bSkipRowChange = true;
    selection->select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_bSkipRowChange = false;
}

void CKvRepView::ShowCurrentColumn()
{
    // The current cell moves to the column the commands take, on its row
    // (the first when there is none), the selection as it is.
    if (GetRowCount() == 0 || m_vecColumns.empty() || m_nCurCol < 0 || m_nCurCol >= GetShownColumnCount())
        return;
    QItemSelectionModel* selection = m_pGrid->selectionModel();
    const QModelIndex current = selection->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (current.isValid() && current.column() == m_nCurCol)
        return;
    const bool skip = m_bSkipRowChange, all = m_bSelectAll;
    m_bSkipRowChange = true;
    selection->setCurrentIndex(m_pModel->index(row, m_nCurCol), QItemSelectionModel::NoUpdate);
    m_bSkipRowChange = skip;
    m_bSelectAll = all;
    if (all)
        m_pModel->RedisplayColumn(0);
}

void CKvRepView::SetSelectAll()
{
    m_bSelectAll = true;
    m_bSkipRowChange = true;
    m_pModel->RedisplayColumn(0);
}

// ---------------------------------------------------------------------------
// Status, colours, activation, events

void CKvRepView::SetStatusText(const std::string& text)
{
    if (m_pFrame)
        m_pFrame->ShowStatus(text);
}

std::vector<std::string> CKvRepView::DatasetNames() const
{
    std::vector<std::string> names;
    CKvRepData* data = GetTab();
    CKvRepDb* db = data ? data->GetRepDb() : nullptr;
    std::string datasets = db ? db->GetDatasetStr() : std::string();
    if (const std::size_t semicolon = datasets.find(';'); semicolon != std::string::npos)
        datasets = datasets.substr(semicolon + 1);
    if (datasets.empty() || datasets == " " || !db)
        return {"No Dataset"};
    const int n = db->GetDatasetNo(datasets);
    for (int i = 0; i < n; ++i)
        names.push_back(db->GetDatasetWithoutOwner(db->GetDataset(i, datasets)));
    return names;
}

std::string CKvRepView::RecordStatusText() const
{
    std::string list;
    for (const std::string& name : DatasetNames())
        list += name + ", ";
    while (!list.empty() && (list.back() == ',' || list.back() == ' '))
        list.pop_back();
    return "Records:" + std::to_string(GetRowCount()) + " - Sorting: " + m_strSorting + " Dataset(" + list + ")";
}

void CKvRepView::ApplyColors()
{
    QPalette palette = m_pGrid->palette();
    const QColor back(static_cast<int>(m_crBack & 0xFF), static_cast<int>((m_crBack >> 8) & 0xFF),
                      static_cast<int>((m_crBack >> 16) & 0xFF));
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Text, Qt::blue);
    m_pGrid->setPalette(palette);
    m_pModel->Redisplay();
}

void CKvRepView::OnActivateView(bool active)
{
    if (!m_bInitialized)
        return;
    if (active) {
        m_crBack = kActiveBack;
        if (m_pDoc)
            m_pDoc->SetActiveTab(m_nTab);
        if (!m_bLoaded && m_pDoc && m_pDoc->GetLoadMode() == 1) {
            PostToFrame(ID_REP_LOAD_TAB);
            m_bLoaded = true;
        }
    } else {
        m_crBack = kInactiveBack;
    }
    ApplyColors();
}

void CKvRepView::OnRowColChange()
{
    if (m_bSelectAll) {
        m_bSelectAll = false;
        m_pModel->RedisplayColumn(0);
    }
    CKvRepData* data = GetTab();
    if (!data || !m_bLoaded || data->GetNumRecords() == 0 || m_bSkipRowChange)
        return;
    // A plain click or key makes the selection the current row; Ctrl and
    // Shift keep the grid's own extended selection.
    if (QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    const QModelIndex current = m_pGrid->selectionModel()->currentIndex();
    if (current.isValid())
        m_pGrid->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CKvRepView::OnDoubleClick()
{
    if (!m_bInitialized || !m_pDoc || !m_pFrame)
        return;
    CKvRepView* view = m_pDoc->GetView(m_pDoc->GetActiveTab());
    if (!view)
        view = this;
    const std::string title = view->GetTitle();
    const std::vector<int> selected = view->GetSelectedRows();
    if (selected.empty() || selected.front() < 0)
        return;
    if (title == "Log Images")
        m_pFrame->DownloadLogImages(*view);
    else if (IsImageReport(title))
        m_pFrame->OpenImageFile(*view, title);
}

void CKvRepView::PostToFrame(int command)
{
    if (m_pFrame)
        m_pFrame->PostCommand(command);
}

void CKvRepView::ShowNotice()
{
    if (m_pFrame)
        m_pFrame->ShowEmptyReportNotice(*this);
}

bool CKvRepView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == m_pGrid && m_pFrame)
            m_pFrame->SetActiveView(this);
        break;
    case QEvent::MouseButtonPress:
        // a click on the rows or the headers makes this the view the
        // commands act on, also when its grid has the focus already
        if (watched != m_pGrid && m_pFrame)
            m_pFrame->SetActiveView(this);
        break;
    case QEvent::ToolTip:
        SetStatusText(RecordStatusText());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Commands

bool CKvRepView::UpdateCommand(int id, bool& enabled, bool& checked)
{
    checked = false;
    CKvRepData* data = GetTab();
    switch (id) {
    case ID_REP_CONFIGURATION:
        enabled = data && data->IsConfigurable();
        return true;
    case ID_REP_CONNAM_TABLE:
        enabled = data && !data->GetConTable().empty();
        return true;
    case ID_REP_OPERATORS_TABLE:
        enabled = data && !data->GetOpTable().empty();
        return true;
    case ID_REP_MERGE:
        enabled = true;
        checked = IsMerged(m_nCurCol);
        return true;
    case ID_EDIT_COPY:
    case ID_REP_SHOW_COLUMNS:
    case ID_EDIT_SELECT_ALL:
    case ID_REP_SORT_ASCENDING:
    case ID_REP_SORT_DESCENDING:
    case ID_REP_SORT_MULTIPLE:
    case ID_REP_TWO_DECIMAL:
    case ID_REP_ROUND_OFF:
    case ID_REP_PERCENT:
    case ID_REP_COMMA:
    case ID_FILE_SAVE_AS:
    case ID_REP_PAGE_SETUP:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_REP_EXPRESS_EXCEL:
        enabled = true;
        return true;
    default:
        return false;
    }
}

bool CKvRepView::OnCommand(int id)
{
    const bool haveTab = GetTab() != nullptr;
    switch (id) {
    case ID_EDIT_COPY:
        if (haveTab)
            CopyToClipboard();
        return true;
    case ID_REP_SHOW_COLUMNS:
        if (haveTab)
            ShowColumns();
        return true;
    case ID_REP_CONFIGURATION:
        if (haveTab)
            Configuration();
        return true;
    case ID_EDIT_SELECT_ALL:
        SetSelectAll();
        // Qt's grid moves no row for it: left set, the flag would swallow the user's next row change
        m_bSkipRowChange = false;
        return true;
    case ID_REP_CONNAM_TABLE:
    case ID_REP_OPERATORS_TABLE:
        if (haveTab)
            DisplayTable(id == ID_REP_CONNAM_TABLE);
        return true;
    case ID_REP_SORT_ASCENDING:
    case ID_REP_SORT_DESCENDING:
        if (haveTab)
            SortAscendingOrDescending(id == ID_REP_SORT_ASCENDING);
        return true;
    case ID_REP_SORT_MULTIPLE:
        if (haveTab)
            SortMultiple();
        return true;
    case ID_REP_TWO_DECIMAL:
    case ID_REP_ROUND_OFF:
    case ID_REP_PERCENT:
    case ID_REP_COMMA:
        if (haveTab)
            ApplyStyle(id);
        return true;
    case ID_REP_MERGE:
        if (haveTab)
            ToggleMerge();
        return true;
    case ID_FILE_SAVE_AS:
        if (haveTab)
            SaveAs();
        return true;
    case ID_REP_PAGE_SETUP:
        PageSetup();
        return true;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        if (haveTab)
            PrintCommand(id == ID_FILE_PRINT_PREVIEW);
        return true;
    case ID_REP_EXPRESS_EXCEL:
        if (haveTab && CKvUtRegistry::S_CommandHasWorkFolder()) {
            const int choice = AskRowScope();
            if (choice >= 0)
                ExpressExcel(choice == 0);
        }
        return true;
    default:
        return false;
    }
}

void CKvRepView::ShowColumns()
{
    ReadColumnWidths();
    const std::vector<int> saved = GetSelectedRows();
    CKvRepShowFieldsDlg dialog(this, &m_vecTitles, &m_vecColumns, &m_vecHiddenColumns, m_strTitle);
    if (dialog.DoModal() == kvui::IDOK) {
        bool sortHidden = false;
        for (int c : m_vecHiddenColumns) {
            int& word = m_vecColFlags[static_cast<std::size_t>(c)];
            sortHidden = sortHidden || (word & KV_COLFLAG_SORT);
            word = 0;
        }
        if (sortHidden && !m_vecColumns.empty()) {
            const int first = m_vecColumns.front();
            m_vecSortKeys = {first, -1, -1};
            m_strSorting = TrimRight(m_vecTitles[static_cast<std::size_t>(first)]) + "(" + "A)";
            for (int& word : m_vecColFlags)
                word &= 0x7E0;
            // the new key, ascending in the first slot, as it is kept
            m_vecColFlags[static_cast<std::size_t>(first)] |= KV_COLFLAG_SORT | KV_COLFLAG_ASCENDING;
        }
        BuildColumns();
        V_FillGrid();
    }
    SelectRows(saved);
}

void CKvRepView::Configuration()
{
    CKvRepData* data = GetTab();
    if (!data->Configure())
        return;
    ResetAndRefill();
    ReadColumnWidths();
    data->BuildReport();
    BuildRows();
    m_bLoaded = true;
    BuildColumns();
    V_FillGrid();
}

void CKvRepView::DisplayTable(bool areas)
{
    CKvRepData* data = GetTab();
    CKvRepTableTextDlg dialog(areas ? data->GetConTable() : data->GetOpTable(), this);
    dialog.DoModal();
}

int CKvRepView::AskRowScope() const
{
    CKvRepRowScopeDlg dialog(const_cast<CKvRepView*>(this));
    dialog.m_nChoice = GetSelectedRowCount() > 1 ? 1 : 0;
    if (dialog.DoModal() != kvui::IDOK)
        return -1;
    return dialog.m_nChoice;
}

std::vector<int> CKvRepView::RowsToWrite(bool allRows) const
{
    if (allRows || m_bSelectAll) {
        std::vector<int> rows(m_vecOrder.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r] = static_cast<int>(r);
        return rows;
    }
    return GetSelectedRows();
}

// ---------------------------------------------------------------------------
// Openers

void CKvRepView::SetOpener(Opener opener)
{
    TheOpener() = std::move(opener);
}

bool CKvRepView::Open(const QUrl& url)
{
    if (TheOpener())
        return TheOpener()(url);
    return kvui::OpenOnDesktop(url);
}
