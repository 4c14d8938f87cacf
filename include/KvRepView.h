// CKvRepView: the grid view of one report tab.  A QTableView shows the
// tab's records through a model that reads them in place: each cell's text
// is made when it is shown, from the record field and the column's type and
// format, and sorting reorders only the list of rows (indexes into the
// records in fetch order).  The view keeps the column layout (shown columns
// in order, widths, alignments, an 11-bit flag word per column with the
// sort keys and the column styles), stored with the tab's registry key, and
// carries the report window's grid commands: column chooser, configuration,
// select all, sorting, column formats, save as text, print and preview, the
// spreadsheet files and the image rows.
//
// CKvRepViewMx: the master list of a master/detail window: a navigation key
// per row, the key values of the selected rows for the detail tabs, record
// navigation, and the clear and refresh commands it posts to the frame.
#pragma once

#include "KvNavKey.h"

#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CKvRepData;
class CKvRepDoc;
class CKvRepFrame;
class CKvRepGrid;
class CKvRepModel;
class QLabel;
class QPrinter;
class QTableView;
class QUrl;

// Column flag word bits.
enum : int {
    KV_COLFLAG_SLOT = 7,
    KV_COLFLAG_SORT = 8,
    KV_COLFLAG_ASCENDING = 16,
    KV_COLFLAG_MERGE = 32,
    KV_COLFLAG_TWO_DECIMAL = 64,
    KV_COLFLAG_COMMA = 128,
    KV_COLFLAG_PERCENT = 256,
    KV_COLFLAG_ROUND = 512,
    KV_COLFLAG_DATE = 1024,
    KV_COLFLAG_ALL = 2047
};

class CKvRepView : public QWidget
{
    Q_OBJECT
public:
    enum { IDC_GRID = 2000 };
    // Background colours (0xBBGGRR as the report windows give them).
    static constexpr unsigned kActiveBack = 0xFFFFFF;
    static constexpr unsigned kInactiveBack = 0xDCDCDC;
    static constexpr unsigned kSelectAllBack = 0xFFFF;

    CKvRepView(CKvRepDoc* doc, CKvRepFrame* frame, QWidget* parent = nullptr);
    // Saves the column settings of the tab (as the window's destroy did).
    ~CKvRepView() override;

    // --- the tab --------------------------------------------------------------
    void InitializeTab(int tab, bool first);
    void AttachReport(int index, bool master) { InitializeTab(index, master); }
    CKvRepData* GetTab() const;
    CKvRepData* GetReportData() const { return GetTab(); }
    int GetTabIndex() const { return m_nTab; }
    CKvRepDoc* GetDocument() const { return m_pDoc; }
    CKvRepFrame* GetFrame() const { return m_pFrame; }
    std::string GetTitle() const { return m_strTitle; }
    bool IsLoaded() const { return m_bLoaded; }
    bool IsFilled() const { return m_bFilled; }
    // What the grid of a fetched tab without rows says over its rows' place
    // (why it is empty), as its last fill left it; "" while the grid has
    // rows or is not fetched.
    std::string GetEmptyText() const;

    void LoadColumnSettings();
    void SaveColumnSettings();
    void BuildColumns();
    void BuildRows();
    virtual void V_FillGrid();
    virtual void V_SortRows();
    virtual void V_Reload();
    void ResetAndRefill();
    // Frees the tab's records and shows the empty grid (not loaded).
    void ClearReport();
    virtual void RefreshGrid();
    void ReadColumnWidths();

    // --- rows and columns -----------------------------------------------------
    int GetRowCount() const { return static_cast<int>(m_vecOrder.size()); }
    int GetSelectedRowCount() const;
    int GetSelectedCount() const { return GetSelectedRowCount(); }
    // Grid rows selected, in the order they were selected (all rows in
    // select-all mode).
    std::vector<int> GetSelectedRows() const;
    void SelectRows(const std::vector<int>& rows, QModelIndex current = QModelIndex());
    bool IsSelectAll() const { return m_bSelectAll; }
    void SetSelectAll();
    // Moves the current cell to the column the sort and format commands
    // take (m_nCurCol), on its row, leaving the selection as it is.
    void ShowCurrentColumn();
    // The record a grid row shows.
    void* RecordOfRow(int gridRow) const;
    int GridToReportColumn(int gridColumn) const;
    int ReportToGridColumn(int reportColumn) const;
    int GetShownColumnCount() const { return static_cast<int>(m_vecColumns.size()); }
    const std::vector<int>& GetShownColumns() const { return m_vecColumns; }
    const std::vector<int>& GetHiddenColumns() const { return m_vecHiddenColumns; }
    const std::vector<int>& GetColumnFlags() const { return m_vecColFlags; }
    const std::vector<int>& GetColumnWidths() const { return m_vecColWidths; }
    int TestColumnFlag(int gridColumn, int mask) const;
    void SetColumnFlag(int gridColumn, int mask, int value);
    int GetCurrentColumn() const { return m_nCurCol; }
    void SetCurrentColumn(int gridColumn) { m_nCurCol = gridColumn; }
    // The caption of a grid column (wrapped at its blanks when narrow).
    std::string GetColumnCaption(int gridColumn) const;
    int GetHeaderLines() const;
    // The text a cell shows.
    std::string CellText(int gridRow, int gridColumn) const;
    // The grid's font size in points, by which widths become characters.
    int GridPointSize() const;
    QTableView* Grid() const;

    // --- status ---------------------------------------------------------------
    void SetStatusText(const std::string& text);
    // "Records:%d - Sorting: %s Dataset(...)".
    std::string RecordStatusText() const;
    const std::string& GetSortingText() const { return m_strSorting; }

    // --- commands (the frame routes the ids it does not handle here) ----------
    virtual bool OnCommand(int id);
    // Whether the view has the command, and its state.
    virtual bool UpdateCommand(int id, bool& enabled, bool& checked);
    virtual void OnActivateView(bool active);
    bool IsActive() const { return m_crBack == kActiveBack; }

    // --- sorting --------------------------------------------------------------
    void RebuildSortKeys();
    const std::vector<int>& GetSortKeys() const { return m_vecSortKeys; }
    const std::vector<int>& GetSortKinds() const { return m_vecSortKinds; }
    void SortAscendingOrDescending(bool ascending);
    void SortMultiple();
    static bool IsUnsortable(const std::string& title);

    // --- column formats -------------------------------------------------------
    void ApplyStyle(int command);
    void ToggleMerge();
    bool IsMerged(int gridColumn) const;
    void SetDateColumnFormat(int gridColumn);
    void ReapplyColumnFormats();
    int GetColumnFormat(int gridColumn) const;

    // --- text, print ------------------------------------------------------------
    // Writes the grid as tab-delimited text: `path` itself (plain mode: the
    // caption line and the rows, each ending with the separator and a line
    // feed) or, in header mode, `path` as the header file and the text file
    // beside it (the same name with ".txt").  False when a file cannot be
    // written or the user cancels.
    bool WriteTextFile(const std::string& name, const std::string& path, bool allRows, bool headerMode,
                       const std::string& separator, int* rowCount);
    // The captions of the shown columns, and the display texts of a row,
    // joined by the separator (none after the last).
    std::string CaptionLine(const std::string& separator) const;
    std::string RowLine(int gridRow, const std::string& separator) const;
    bool PrintGrid(bool preview, bool allRows);
    bool PrintReport(bool preview, bool allRows) { return PrintGrid(preview, allRows); }
    // Draws the rows onto a printer (set up by the caller); false without rows.
    bool PrintTo(QPrinter& printer, bool allRows);
    // The page header of the printout.
    std::string PrintHeader() const;
    // The selected rows (all in select-all mode) on the clipboard as
    // tab-delimited text under the caption line; false when nothing is
    // selected or the clipboard takes nothing.
    bool CopyToClipboard();

    // --- spreadsheets and image rows ----------------------------------------------
    // The folder `name` of the user's work folder ("OutPut", "report"), made
    // where it is missing: its native path, or "" once a message said why
    // there is none (no work folder, or the folder and the system's cause).
    static std::string S_WorkSubfolder(const std::string& name);
    // The spreadsheet loader's <key>.hdr and <key>.txt in <work>\OutPut
    // (CR LF lines); at 1,000,000 rows or more the user is asked first.
    bool WriteExportFiles(int* rows, bool allRows);
    void WriteSpreadsheetFiles(bool allRows, int* rowCount) { WriteExportFiles(rowCount, allRows); }
    // <work>\report\listrep.xlsx of the rows, then opened; false when it
    // could not be written.
    bool ExpressExcel(bool allRows);
    // `shown`: the file the messages name (the one the user gets, where
    // `path` is a temporary of it); empty: `path`.
    bool WriteWorkbook(const std::string& path, bool allRows, int* rowCount, const std::string& shown = "");
    bool GetSelectedCellText(const std::string& title, std::string& text) const;
    bool GetSelectedCellInt(const std::string& title, int& value) const;
    bool GetSelectedText(const std::string& title, std::string& text) const { return GetSelectedCellText(title, text); }
    bool GetSelectedInt(const std::string& title, int& value) const { return GetSelectedCellInt(title, value); }
    std::string FindCellText(const std::string& title, int gridRow) const;
    int FindCellInt(const std::string& title, int gridRow) const;
    void OpenImageOfSelectedRow(const std::string& title);
    // The image reports whose rows are styled and opened (by title).
    static bool IsImageReport(const std::string& title);
    // The web address of a row's image (image server + kind folder + the
    // row's parts); "" when a part would leave the kind's folder.
    static std::string ImageAddress(const std::string& server, const std::string& title, const std::string& path,
                                    const std::string& fileId);

    // How the view opens files and addresses (QDesktopServices by default);
    // tests put their own.
    using Opener = std::function<bool(const QUrl& url)>;
    static void SetOpener(Opener opener);
    static bool Open(const QUrl& url);
    // What stands for the print and preview dialogs (tests): it sets the
    // printer up and says whether to print; none: the dialogs.
    using PrintRunner = std::function<bool(QPrinter& printer, bool preview)>;
    static void SetPrintRunner(PrintRunner runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual void OnRowColChange();
    virtual void OnDoubleClick();
    void PostToFrame(int command);
    // The frame's status line says why the grid is empty.
    void ShowNotice();
    bool IsCellRed(int gridRow, int gridColumn) const;
    // Row style of the image reports: underlined, red when the image's
    // local copy exists.
    bool IsImageRowDownloaded(int gridRow) const;
    int FindColumnByTitle(const std::string& title) const;
    void WrapColumnCaption(const std::string& title, int gridColumn);
    void ApplyHeaderLines();
    void ShowColumns();
    void Configuration();
    void DisplayTable(bool areas);
    void SaveAs();
    void PageSetup();
    void PrintCommand(bool preview);
    int AskRowScope() const;
    std::vector<int> RowsToWrite(bool allRows) const;
    // The grid row that shows record `fetchIndex` (an index into
    // m_vecRows); -1 when none.
    int GridRowOfRecord(int fetchIndex) const;
    // The records of the selected rows and of the current one, and the
    // selection put back on them after the rows were reordered.
    struct SelectionMemo
    {
        std::vector<int> selected; // in the order of the selection
        int current = -1;
        int column = 0;
    };
    SelectionMemo RememberSelection() const;
    void RestoreSelection(const SelectionMemo& memo);
    void CheckDates();
    void ApplyColors();
    // The empty grid's text shown or hidden after a fill, and kept over the
    // grid's rows when the view is resized.
    void UpdateEmptyText();
    void PlaceEmptyText();
    std::vector<std::string> DatasetNames() const;

    friend class CKvRepModel;

    CKvRepDoc* m_pDoc;
    CKvRepFrame* m_pFrame;
    CKvRepGrid* m_pGrid = nullptr;
    CKvRepModel* m_pModel = nullptr;
    QLabel* m_pEmptyText = nullptr;
    int m_nTab = -1;
    std::string m_strTitle;
    std::vector<void*> m_vecRows;      // the tab's records in fetch order
    unsigned m_nRowsGeneration = 0;    // the tab's records generation m_vecRows holds
    std::vector<int> m_vecOrder;       // grid row -> index into m_vecRows
    std::vector<int> m_vecColumns;     // shown report columns in display order
    std::vector<std::string> m_vecTitles;
    std::vector<int> m_vecColWidths;   // per report column
    std::vector<int> m_vecColAlign;    // per report column
    std::vector<int> m_vecColFlags;    // per report column
    std::vector<int> m_vecColFormat;   // per grid column
    std::vector<int> m_vecSortKeys{0, -1, -1};
    std::vector<int> m_vecSortKinds;
    std::vector<int> m_vecHiddenColumns;
    std::vector<int> m_vecHeaderLines;
    std::vector<std::string> m_vecCaptions; // per grid column
    std::vector<unsigned char> m_vecMerged; // per grid column
    int m_nCurCol = 0;
    int m_nReportCols = 0;
    bool m_bAscending = true;
    bool m_bInitialized = false;
    bool m_bLoaded = false;
    bool m_bFilled = false;
    bool m_bSelectAll = false;
    bool m_bSkipRowChange = false;
    bool m_bRowStyle = false;  // image report rows
    bool m_bCellStyle = false; // the time-depth chart's red cells
    bool m_bSaved = false;
    unsigned m_crBack = kInactiveBack;
    std::string m_strSorting;
    std::unique_ptr<QPrinter> m_pPrinter;
};

class CKvRepViewMx : public CKvRepView
{
    Q_OBJECT
public:
    CKvRepViewMx(CKvRepDoc* doc, CKvRepFrame* frame, QWidget* parent = nullptr);

    void V_FillGrid() override;
    void V_SortRows() override;
    void OnActivateView(bool active) override;
    bool UpdateCommand(int id, bool& enabled, bool& checked) override;

    // The key values of the selected rows (all rows with `allRows`), each
    // single quote doubled, joined parts by "~^@"; the row of the first
    // becomes the current master row.
    bool CollectKeyValues(std::vector<std::string>& keys, bool allRows);
    bool GetSelectedKeys(std::vector<std::string>& keys, bool allRows) { return CollectKeyValues(keys, allRows); }
    int BuildNavKeys();
    const std::vector<CKvNavKey>& GetNavKeys() const { return m_vecNavKeys; }
    bool GetNavKeysToShow(std::vector<CKvNavKey>& keys, bool currentOnly, bool allRows);
    bool GetNavKeys(std::vector<CKvNavKey>& keys, bool currentOnly, bool allRows)
    {
        return GetNavKeysToShow(keys, currentOnly, allRows);
    }
    static void GetDatasets(std::vector<std::string>& datasets, const std::vector<CKvNavKey>& keys);
    static void FilterByDataset(const std::vector<CKvNavKey>& keys, std::vector<CKvNavKey>& out,
                                const std::string& dataset);
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int GetCurrent() const { return m_nCurrent; }
    bool GetSelectedDataset(std::string& dataset) const { return GetSelectedCellText("DATASET", dataset); }
    bool GetWellHeaderDataset(std::string& dataset) const { return GetSelectedDataset(dataset); }
    static std::string GetKeySeparator() { return "~^@"; }
    void ShowDetailOfRow();

protected:
    void OnRowColChange() override;
    void OnDoubleClick() override;

private:
    bool IsImageListWindow(std::string* which = nullptr) const;
    void MoveTo(int gridRow);

    std::vector<CKvNavKey> m_vecNavKeys;
    int m_nCurrent = -1;
};
