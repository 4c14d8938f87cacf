// CKvRepFrame: the main window of a database report: the master grid over
// a tab window of the related reports (a QSplitter, a QTabWidget), the
// window placement and the last active tab in the master report's registry
// key, the detail refresh from the master selection with its short "No
// Record Found" notice, the export of chosen reports to the spreadsheet
// loader, and the menu, tool bar and status bar of a report window.
// Commands it does not handle go to the active view.
//
// The log-image, production-graph and formatted-report commands, the image
// opening of the image reports and the HTML report frame belong to other
// parts of the library; they plug in through Hooks() (a command without a
// handler is disabled) and CKvRepThread::SetHtmlFrameFactory.
#pragma once

#include "KvRepView.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKvRepData;
class CKvRepDoc;
class CKvRepFrame;
class CKvRepThread;
class CKvRepView;
class CKvRepViewMx;
class CKvSettings;
class QAction;
class QLabel;
class QSplitter;
class QTabWidget;

// Command ids of the report window (menu and accelerators 130).
enum : int {
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_EDIT_SELECT_ALL = 57642,
    ID_REP_PAGE_SETUP = 32793,
    ID_REP_PRINT_TYPES = 32794,
    ID_REP_EXCEL_FILE = 32789,
    ID_REP_EXPRESS_EXCEL = 35802,
    ID_REP_CLOSE = 32786,
    ID_REP_SHOW_COLUMNS = 32785,
    ID_REP_REFRESH_DETAILS = 32900,
    ID_REP_CLEAR_DETAILS = 32901,
    ID_REP_LOAD_TAB = 32791,
    ID_REP_SORT_ASCENDING = 32801,
    ID_REP_SORT_DESCENDING = 32802,
    ID_REP_SORT_MULTIPLE = 32809,
    ID_REP_CONFIGURATION = 32808,
    ID_REP_TWO_DECIMAL = 32811,
    ID_REP_ROUND_OFF = 32812,
    ID_REP_PERCENT = 32813,
    ID_REP_MERGE = 32814,
    ID_REP_COMMA = 32815,
    ID_REP_LOG_IMAGE = 35803,
    ID_REP_PROD_GRAPH = 35805,
    ID_REP_PDF_REPORT = 35835,
    ID_REP_AUTO_FILL = 35846,
    ID_REP_SELECT_FOLDER = 35807,
    ID_REP_SELECT_SOURCE = 35809,
    ID_REP_EDIT_SERVER = 35812,
    ID_REP_FOLDER_SIZE = 35811,
    ID_REP_NO_LOGIMAGE_DLG = 35808,
    ID_REP_CONNAM_TABLE = 35844,
    ID_REP_OPERATORS_TABLE = 35843,
    ID_REP_FIRST_RECORD = 32920,
    ID_REP_PREV_RECORD = 32921,
    ID_REP_NEXT_RECORD = 32922,
    ID_REP_LAST_RECORD = 32923
};

// The cells of an image report's row that tell where its image lies.
struct KvLogImageRow
{
    std::string logId;
    std::string areaBlock; // area abbreviation and block, no blanks
    std::string well;      // "well#", well number, "(", well id, ")"
    std::string fileId;
    std::string title;     // the report's title
    std::string leaseNumber;
    std::string unitNumber;
};

struct KvRepFrameCommand
{
    std::function<void(CKvRepFrame& frame)> run;
    // Enabled and checked states; none: enabled, unchecked.
    std::function<bool(CKvRepFrame& frame)> enabled;
    std::function<bool(CKvRepFrame& frame)> checked;
};

// What other parts of the library give the frame.
struct KvRepFrameHooks
{
    // The log-image, graph, formatted-report and log-image option commands.
    std::map<int, KvRepFrameCommand> commands;
    // The log-image download of a view's selected rows.
    std::function<void(CKvRepFrame& frame, CKvRepView& view)> downloadLogImages;
    // Opens the image or file of a view's selected row (image reports other
    // than "Log Images").
    std::function<void(CKvRepFrame& frame, CKvRepView& view, const std::string& title)> openImageFile;
    // Whether a row's image has a local copy (the row is then shown red).
    std::function<bool(CKvRepFrame& frame, const KvLogImageRow& row)> isImageDownloaded;
    // Saves the log-image store to the work folder; none: the frame writes
    // the keys it changed over the file as it is on disk.
    std::function<bool(CKvRepFrame& frame)> saveLogImageSettings;
};

class CKvRepFrame : public QMainWindow
{
    Q_OBJECT
public:
    // A database report window of the thread's document.
    CKvRepFrame(CKvRepThread* thread, CKvRepDoc* doc);
    ~CKvRepFrame() override;

    static KvRepFrameHooks& Hooks();

    // Lays out the views: a master grid over a tab window of the related
    // reports, or a single master grid.
    virtual void CreateClient();
    // Restores the stored placement (or the report's default rectangle) and
    // shows the window; 2 (minimized) is taken as 9 (restore).
    virtual void ActivateFrame(int showCode);
    // Called once by the thread after the window is shown: the views fill
    // and the details follow (an HTML frame loads its page instead).
    virtual bool StartUp() { return SelectInitialReport(); }
    // The thread's reload request (HTML frames); nothing here.
    virtual void Refresh() {}
    bool SelectInitialReport();

    // --- detail tabs ----------------------------------------------------------
    void RefreshDetails();
    bool FillActiveDetail();
    void ClearDetails();
    // A view's query gave no rows: the status line says what its empty
    // grid says ("No Record Found", or that it has no dataset).
    void ShowEmptyReportNotice(const CKvRepView& view);

    // --- parts ------------------------------------------------------------------
    CKvRepThread* GetThread() const { return m_pThread; }
    CKvRepDoc* GetDocument() const { return m_pDoc; }
    CKvRepData* GetMasterData() const;
    CKvRepViewMx* GetMasterView() const;
    CKvRepView* GetActiveView() const { return m_pActiveView.data(); }
    void SetActiveView(CKvRepView* view);
    QSplitter* Splitter() const { return m_pSplitter; }
    QTabWidget* Tabs() const { return m_pTabs; }
    CKvSettings* GetLogImageSettings() const { return m_pLogImageSettings.get(); }
    bool SaveLogImageSettings();
    // The file the log-image store was read from or is saved to.
    std::string LogImageSettingsFile(bool work) const;
    bool IsFormattedReport() const { return m_bFormattedReport; }
    bool IsShowAllRecords() const { return m_bShowAllRecords; }
    bool IsAutoFillDetail() const { return m_bAutoFillDetail; }

    // --- status bar ---------------------------------------------------------------
    void ShowStatus(const std::string& text);
    std::string GetStatusText() const;

    // --- commands -------------------------------------------------------------------
    void OnCommand(int id);
    // Queued: runs when the window's event loop gets to it.
    void PostCommand(int id);
    bool UpdateCommand(int id, bool& enabled, bool& checked);
    // The action of a command in the menu and tool bar (null when none).
    QAction* Action(int id) const;

    // --- export to the spreadsheet loader and printing of chosen reports -----------
    bool ExportReports(int mode);
    // The detail reports it chose are queried for the rows it exports; when
    // it ends, the tabs show the master's selection again.
    bool ProcessChosenReports(const std::vector<unsigned char>& flags, int mode);
    bool StartSpreadsheetLoader(const std::vector<unsigned char>& flags);

    // --- image calls of the views -----------------------------------------------------
    void DownloadLogImages(CKvRepView& view);
    void ShowLogImage(CKvRepView& view) { DownloadLogImages(view); }
    void OpenImageFile(CKvRepView& view, const std::string& title);
    void ShowImageFile(CKvRepView& view, const std::string& title) { OpenImageFile(view, title); }
    bool IsImageDownloaded(const KvLogImageRow& row);

    // The close was asked by the library (WM_USER+202): the parent is not told.
    bool IsClosingByRequest() const { return m_bClosingByRequest; }

protected:
    // HTML frames: the common parts only (status bar, log-image store).
    struct HtmlFrame {};
    CKvRepFrame(CKvRepThread* thread, CKvRepDoc* doc, HtmlFrame);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape, which the grids leave alone, closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    // Stores the placement and the active tab (the window's destroy).
    virtual void SavePlacement();
    void NotifyParent();
    void BuildMenus();
    void ReadLogImageSettings();
    void UpdateActions();
    void OnTabChanged(int index);

    CKvRepThread* m_pThread;
    CKvRepDoc* m_pDoc;
    bool m_bClosingByRequest = false;
    bool m_bPdfFormat = false;
    QLabel* m_pStatus = nullptr;
    bool m_bAutoFillDetail = false;
    bool m_bStartupDone = false;
    bool m_bShowAllRecords = false;
    bool m_bFormattedReport = false;
    bool m_bReady = false;
    bool m_bPlacementSaved = false;
    std::unique_ptr<CKvSettings> m_pLogImageSettings;
    std::string m_strLogImageFile;
    QSplitter* m_pSplitter = nullptr;
    QTabWidget* m_pTabs = nullptr;
    std::vector<CKvRepView*> m_views;
    QPointer<CKvRepView> m_pActiveView;
    std::map<int, QAction*> m_actions;
};
