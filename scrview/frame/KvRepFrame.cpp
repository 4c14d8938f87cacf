// The main window of a database report: layout, placement, detail refresh,
// notice, close and the menu and tool bar.
#include "KvRepFrame.h"

#include "KvRepData.h"
#include "KvRepDoc.h"
#include "KvLogImageDlgs.h"
#include "KvRepThread.h"
#include "KvRepView.h"

#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "KvWindowMessage.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QLayout>
#include <QKeyEvent>
#include <QSplitter>

#include <algorithm>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kCloseNotice = WM_USER + 201;
constexpr int kCloseRequest = WM_USER + 202;
constexpr int kThreadRefresh = WM_USER + 1000;

struct MenuItem
{
    int id;
    const char* text;
};

// Menu 130: the commands under each menu; 0 is a separator.
const MenuItem kFileMenu[] = {{ID_FILE_SAVE_AS, "Save As.."},
                              {ID_REP_EXPRESS_EXCEL, "Express Excel File..."},
                              {ID_REP_EXCEL_FILE, "Excel File..."},
                              {0, nullptr},
                              {ID_REP_PAGE_SETUP, "Page Setup..."},
                              {ID_FILE_PRINT, "Print..."},
                              {ID_FILE_PRINT_PREVIEW, "Preview..."},
                              {ID_REP_PRINT_TYPES, "Print Data &Types..."},
                              {0, nullptr},
                              {ID_REP_CLOSE, "&Close"}};
const MenuItem kEditMenu[] = {{ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A"},
                              {ID_EDIT_COPY, "&Copy\tCtrl+C"},
                              {0, nullptr},
                              {ID_REP_SHOW_COLUMNS, "Show &Columns ..."},
                              {ID_REP_REFRESH_DETAILS, "&Refresh Details"},
                              {ID_REP_AUTO_FILL, "Auto Fill Detail Report"}};
const MenuItem kSortMenu[] = {{ID_REP_SORT_ASCENDING, "Sort &Ascending"},
                              {ID_REP_SORT_DESCENDING, "Sort &Descending"},
                              {ID_REP_SORT_MULTIPLE, "Sort &Multiple..."},
                              {0, nullptr},
                              {ID_REP_CONFIGURATION, "Con&figuration..."},
                              {0, nullptr},
                              {ID_REP_TWO_DECIMAL, "Two Decimal Digit"},
                              {ID_REP_ROUND_OFF, "Round Off"},
                              {ID_REP_PERCENT, "Percent Style (%)"},
                              {ID_REP_COMMA, "Comma Style"},
                              {ID_REP_MERGE, "Mer&ge Cell"},
                              {0, nullptr},
                              {ID_REP_CONNAM_TABLE, "Display CONNAM Table..."},
                              {ID_REP_OPERATORS_TABLE, "Display Operators Table..."}};
const MenuItem kImageMenu[] = {{ID_REP_LOG_IMAGE, "L&og Image"},
                               {ID_REP_PROD_GRAPH, "&Production Graph Report"},
                               {ID_REP_PDF_REPORT, "PD&F Report"},
                               {0, nullptr},
                               {ID_REP_SELECT_FOLDER, "Select &Folder..."},
                               {ID_REP_SELECT_SOURCE, "Select Sou&rce..."},
                               {ID_REP_EDIT_SERVER, "&Edit Server..."},
                               {ID_REP_FOLDER_SIZE, "Folder &Size Control..."},
                               {ID_REP_NO_LOGIMAGE_DLG, "Do &Not Show Log Image Dialog"}};
// Tool bar 130 (0: separator).
const int kToolBar[] = {ID_FILE_PRINT,         0, ID_REP_EXCEL_FILE,      ID_REP_EXPRESS_EXCEL, 0,
                        ID_REP_SHOW_COLUMNS,   ID_REP_CONFIGURATION,   0, ID_REP_SORT_ASCENDING,
                        ID_REP_SORT_DESCENDING, 0, ID_REP_LOG_IMAGE,   ID_REP_PROD_GRAPH,     0,
                        ID_REP_REFRESH_DETAILS, 0, ID_REP_PDF_REPORT,  0,                     ID_REP_CLOSE};

const char* const kFormattedKinds[] = {"well", "scout", "lease", "plt_str", "shot2d", "shot3d", "pipe", "unit", "field"};

bool IsOneOf(const std::string& text, std::initializer_list<const char*> list)
{
    for (const char* item : list) {
        if (text == item)
            return true;
    }
    return false;
}

} // namespace

KvRepFrameHooks& CKvRepFrame::Hooks()
{
    static KvRepFrameHooks hooks;
    return hooks;
}

CKvRepFrame::CKvRepFrame(CKvRepThread* thread, CKvRepDoc* doc, HtmlFrame)
    : QMainWindow(nullptr)
    , m_pThread(thread)
    , m_pDoc(doc)
{
    m_pStatus = new QLabel("Ready", this);
    statusBar()->addWidget(m_pStatus, 1);
    ReadLogImageSettings();
}

CKvRepFrame::CKvRepFrame(CKvRepThread* thread, CKvRepDoc* doc)
    : CKvRepFrame(thread, doc, HtmlFrame{})
{
    BuildMenus();
}

CKvRepFrame::~CKvRepFrame()
{
    if (!m_bPlacementSaved && m_bReady)
        SavePlacement();
    // The views save their columns while the document still lives.
    std::vector<CKvRepView*> views;
    views.swap(m_views);
    for (CKvRepView* view : views)
        delete view;
}

void CKvRepFrame::ReadLogImageSettings()
{
    m_pLogImageSettings.reset(kvlogimage::LoadLogImageSettings());
    m_strLogImageFile = m_pLogImageSettings->GetFilename();
    bool autoFill = false;
    m_bAutoFillDetail = m_pLogImageSettings->GetBoolean("AUTO_FILL_SLAVE_REPORT", autoFill) && autoFill;
}

std::string CKvRepFrame::LogImageSettingsFile(bool work) const
{
    if (!work)
        return m_strLogImageFile;
    return kvlogimage::SettingsFile(kvlogimage::WorkFolder());
}

bool CKvRepFrame::SaveLogImageSettings()
{
    if (Hooks().saveLogImageSettings)
        return Hooks().saveLogImageSettings(*this);
    // Only the keys this window changed go over the file as it is on disk,
    // so other windows' changes stay.
    if (!::SaveLogImageSettings(m_pLogImageSettings.get(), true))
        return false;
    m_pLogImageSettings->ResetChanged();
    return true;
}

void CKvRepFrame::BuildMenus()
{
    auto addMenu = [this](const char* title, const MenuItem* items, std::size_t count) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        for (std::size_t i = 0; i < count; ++i) {
            if (!items[i].id) {
                menu->addSeparator();
                continue;
            }
            QString text = QString::fromUtf8(items[i].text);
            QString shortcut;
            if (const qsizetype tab = text.indexOf('\t'); tab >= 0) {
                shortcut = text.mid(tab + 1);
                text = text.left(tab);
            }
            QAction* action = menu->addAction(text);
            const int id = items[i].id;
            if (!shortcut.isEmpty())
                action->setShortcut(QKeySequence(shortcut));
            if (id == ID_REP_REFRESH_DETAILS)
                action->setShortcut(QKeySequence(Qt::Key_F5));
            if (id == ID_REP_AUTO_FILL || id == ID_REP_NO_LOGIMAGE_DLG)
                action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
            m_actions[id] = action;
        }
    };
    addMenu("&File", kFileMenu, std::size(kFileMenu));
    addMenu("&Edit", kEditMenu, std::size(kEditMenu));
    addMenu("&Report", kSortMenu, std::size(kSortMenu));
    addMenu("&Images", kImageMenu, std::size(kImageMenu));
    QToolBar* bar = addToolBar("Report");
    for (int id : kToolBar) {
        if (!id)
            bar->addSeparator();
        else if (QAction* action = Action(id))
            bar->addAction(action);
    }
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
}

void CKvRepFrame::keyPressEvent(QKeyEvent* event)
{
    // Beyond the accelerator table's keys: Escape closes the window, as it
    // closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnCommand(ID_REP_CLOSE);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QAction* CKvRepFrame::Action(int id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CKvRepFrame::UpdateActions()
{
    for (auto& [id, action] : m_actions) {
        bool enabled = true;
        bool checked = false;
        UpdateCommand(id, enabled, checked);
        action->setEnabled(enabled);
        if (action->isCheckable())
            action->setChecked(checked);
    }
}

// ---------------------------------------------------------------------------
// Layout and placement

CKvRepData* CKvRepFrame::GetMasterData() const
{
    return m_pDoc ? m_pDoc->GetReport(0) : nullptr;
}

CKvRepViewMx* CKvRepFrame::GetMasterView() const
{
    return m_views.empty() ? nullptr : static_cast<CKvRepViewMx*>(m_views.front());
}

void CKvRepFrame::CreateClient()
{
    const KvReportInfo& request = m_pThread->GetRequest();
    const std::vector<KvReportInfo> related = CKvRepDbFactory::CreateReportList(request);
    auto* master = new CKvRepViewMx(m_pDoc, this);
    m_views.push_back(master);
    if (!related.empty()) {
        m_pSplitter = new QSplitter(Qt::Vertical, this);
        m_pSplitter->setObjectName("Master");
        m_pSplitter->addWidget(master);
        m_pTabs = new QTabWidget(m_pSplitter);
        m_pSplitter->addWidget(m_pTabs);
        master->resize(300, 200);
        const int reports = m_pDoc ? m_pDoc->GetReportCount() : 0;
        for (std::size_t i = 0; i < related.size(); ++i) {
            auto* view = new CKvRepView(m_pDoc, this);
            m_views.push_back(view);
            CKvRepData* data = static_cast<int>(i) + 1 < reports ? m_pDoc->GetReport(static_cast<int>(i) + 1) : nullptr;
            m_pTabs->addTab(view, QString::fromStdString(data ? data->GetCaption() : related[i].strTitle));
        }
        connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
        // a click on the tab shown already activates its view as well, which
        // fills it when it was not filled (as at the start without auto fill)
        connect(m_pTabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
            if (index >= 0 && index == m_pTabs->currentIndex())
                OnTabChanged(index);
        });
        setCentralWidget(m_pSplitter);
    } else {
        setCentralWidget(master);
    }
    for (const char* kind : kFormattedKinds) {
        if (request.strKey == kind)
            m_bFormattedReport = true;
    }
    m_bShowAllRecords = request.nShowAll == 1;
}

void CKvRepFrame::ActivateFrame(int showCode)
{
    CKvRepData* master = GetMasterData();
    const std::string size = master ? master->GetRegistryValue("Window Size") : std::string();
    const bool zoomed = master && master->GetRegistryValue("Window Zoomed") == "True";
    int rect[4] = {0, 0, 0, 0};
    if (!size.empty()) {
        for (int i = 0; i < 4; ++i)
            rect[i] = static_cast<std::size_t>(i * 5) < size.size() ? std::atoi(size.c_str() + i * 5) : 0;
    } else if (master) {
        for (int i = 0; i < 4; ++i)
            rect[i] = master->GetWindowRect()[i];
    }
    if (rect[2] > rect[0] && rect[3] > rect[1])
        setGeometry(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]);
    if (showCode == 2)
        showCode = 9;
    if (zoomed)
        showMaximized();
    else if (showCode == 0)
        hide();
    else
        showNormal();
    // The master grid's pane opens 200 high, the tabs take the rest (the
    // splitter alone gave the master grid nearly all of it).
    if (m_pSplitter && layout()) {
        layout()->activate();
        const int height = m_pSplitter->height();
        const int master = std::min(200, height / 2);
        if (height > 0)
            m_pSplitter->setSizes({master, height - master - m_pSplitter->handleWidth()});
    }
}

void CKvRepFrame::SavePlacement()
{
    CKvRepData* master = GetMasterData();
    if (!master)
        return;
    m_bPlacementSaved = true;
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    char text[64];
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", r.left(), r.top(), r.left() + r.width(),
                  r.top() + r.height());
    master->SetRegistryValue("Window Size", text);
    master->SetRegistryValue("Window Iconic", isMinimized() ? "True" : "False");
    master->SetRegistryValue("Window Zoomed", isMaximized() ? "True" : "False");
    if (m_pDoc && m_pDoc->GetReportCount() > 1)
        master->SetRegistryValue("Active Report", std::to_string(m_pDoc->GetActiveReport()));
}

bool CKvRepFrame::SelectInitialReport()
{
    m_bStartupDone = false;
    CKvRepData* master = GetMasterData();
    if (!master || !m_pDoc)
        return false;
    if (m_pDoc->GetReportCount() == 1) {
        m_pDoc->InitViews();
        m_bReady = true;
    } else {
        const std::string stored = master->GetRegistryValue("Active Report");
        int n = 1;
        if (!stored.empty()) {
            const int value = std::atoi(stored.c_str());
            if (value >= 1 && value < m_pDoc->GetReportCount())
                n = value;
        }
        if (m_pTabs) {
            const QSignalBlocker block(m_pTabs);
            m_pTabs->setCurrentIndex(n - 1);
        }
        m_pDoc->SetActiveReport(n);
        m_pDoc->InitViews();
        m_bReady = true;
        RefreshDetails();
    }
    m_bStartupDone = true;
    // The window opens in front of the one it was asked from, its keys
    // going to the master grid's rows.
    if (isVisible() && !isMinimized()) {
        raise();
        activateWindow();
    }
    if (CKvRepViewMx* view = GetMasterView())
        view->Grid()->setFocus(Qt::OtherFocusReason);
    return true;
}

void CKvRepFrame::OnTabChanged(int index)
{
    if (!m_pDoc || index < 0)
        return;
    const int n = index + 1;
    m_pDoc->SetActiveReport(n);
    CKvRepView* view = m_pDoc->GetView(n);
    if (!view)
        return;
    if (m_pActiveView == view)
        view->OnActivateView(true);
    else
        SetActiveView(view);
    // the keys and the commands go to the tab shown
    if (view->isVisible())
        view->Grid()->setFocus(Qt::TabFocusReason);
}

void CKvRepFrame::SetActiveView(CKvRepView* view)
{
    if (m_pActiveView == view)
        return;
    if (m_pActiveView)
        m_pActiveView->OnActivateView(false);
    m_pActiveView = view;
    if (view)
        view->OnActivateView(true);
}

// ---------------------------------------------------------------------------
// Details

void CKvRepFrame::RefreshDetails()
{
    if (!m_bReady || !m_pDoc || m_pDoc->GetReportCount() < 2)
        return;
    ClearDetails();
    if (FillActiveDetail())
        m_pDoc->SetDetailsFilled(true);
}

void CKvRepFrame::ClearDetails()
{
    if (!m_pDoc)
        return;
    for (int n = 1; n < m_pDoc->GetReportCount(); ++n) {
        if (CKvRepView* view = m_pDoc->GetView(n))
            view->ClearReport();
    }
    m_pDoc->SetDetailsFilled(false);
}

bool CKvRepFrame::FillActiveDetail()
{
    if (!m_pDoc)
        return false;
    const int n = m_pDoc->GetActiveReport();
    CKvRepViewMx* master = GetMasterView();
    std::vector<std::string> keys;
    if (master && master->GetRowCount() == 0) {
        // the master's empty grid says it already: no rows, nothing to select
        ShowEmptyReportNotice(*master);
        return false;
    }
    if (!master || !master->GetSelectedKeys(keys, false) || keys.empty()) {
        ShowStatus("Ready");
        KvShowMessage("Nothing selected. Please select at least one record.", "", KV_MB_OK);
        return false;
    }
    if (!m_bAutoFillDetail && !m_bStartupDone) {
        // Departs from leaving the tab shown at the start empty until it is
        // activated: no activation comes for it, so it is filled here, the
        // master staying the active view.
        master->setFocus();
        SetActiveView(master);
    }
    CKvRepData* data = m_pDoc->GetReport(n);
    CKvRepView* view = m_pDoc->GetView(n);
    if (!data || !view)
        return false;
    if (!data->QueryByMasterIds(keys)) {
        view->RefreshGrid();
        ShowEmptyReportNotice(*view);
        m_pDoc->SetDetailsFilled(true);
        return false;
    }
    view->RefreshGrid();
    return true;
}

void CKvRepFrame::ShowEmptyReportNotice(const CKvRepView& view)
{
    // Said in the window, not in a box of its own: a box per row the user
    // moves to would take the keys from the grid.
    const std::string text = view.GetEmptyText();
    if (!text.empty())
        ShowStatus(text);
}

// ---------------------------------------------------------------------------
// Status bar

void CKvRepFrame::ShowStatus(const std::string& text)
{
    m_pStatus->setText(QString::fromStdString(text));
    m_pStatus->repaint();
}

std::string CKvRepFrame::GetStatusText() const
{
    return m_pStatus->text().toStdString();
}

// ---------------------------------------------------------------------------
// Commands

void CKvRepFrame::PostCommand(int id)
{
    QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

void CKvRepFrame::OnCommand(int id)
{
    if (auto it = Hooks().commands.find(id); it != Hooks().commands.end()) {
        if (it->second.run)
            it->second.run(*this);
        return;
    }
    switch (id) {
    case ID_REP_CLOSE:
        close();
        return;
    case ID_REP_REFRESH_DETAILS:
        RefreshDetails();
        return;
    case ID_REP_CLEAR_DETAILS:
        ClearDetails();
        return;
    case ID_REP_LOAD_TAB:
        if (m_bReady && m_pDoc && m_pDoc->GetReportCount() > 1)
            FillActiveDetail();
        return;
    case ID_REP_EXCEL_FILE:
        ExportReports(1);
        return;
    case ID_REP_PRINT_TYPES:
        ExportReports(0);
        return;
    case ID_REP_AUTO_FILL: {
        bool flag = false;
        if (!m_pLogImageSettings->GetBoolean("AUTO_FILL_SLAVE_REPORT", flag))
            flag = false;
        flag = !flag;
        m_pLogImageSettings->SetBoolean("AUTO_FILL_SLAVE_REPORT", flag);
        m_bAutoFillDetail = flag;
        SaveLogImageSettings();
        return;
    }
    case ID_REP_EDIT_SERVER:
        return;
    default:
        break;
    }
    CKvRepView* view = m_pActiveView ? m_pActiveView.data() : GetMasterView();
    if (view)
        view->OnCommand(id);
}

bool CKvRepFrame::UpdateCommand(int id, bool& enabled, bool& checked)
{
    enabled = true;
    checked = false;
    const std::string caption = windowTitle().toStdString();
    if (auto it = Hooks().commands.find(id); it != Hooks().commands.end()) {
        enabled = !it->second.enabled || it->second.enabled(*this);
        checked = it->second.checked && it->second.checked(*this);
    }
    switch (id) {
    case ID_REP_LOG_IMAGE:
        enabled = enabled && Hooks().commands.count(id) &&
                  IsOneOf(caption, {"Wells - List Report", "Scout - List Report", "Log Images - List Report"});
        return true;
    case ID_REP_PROD_GRAPH:
        enabled = enabled && Hooks().commands.count(id) &&
                  IsOneOf(caption, {"Wells - List Report", "Scout - List Report", "Leases - List Report"});
        return true;
    case ID_REP_PDF_REPORT:
        enabled = enabled && Hooks().commands.count(id) && m_bFormattedReport;
        return true;
    case ID_REP_AUTO_FILL: {
        bool flag = false;
        checked = m_pLogImageSettings->GetBoolean("AUTO_FILL_SLAVE_REPORT", flag) && flag;
        return true;
    }
    case ID_REP_NO_LOGIMAGE_DLG: {
        int flag = 0;
        checked = m_pLogImageSettings->GetInteger("NOT_SHOW_LOGIMAGE_DLG", flag) && flag != 0;
        enabled = Hooks().commands.count(id) > 0;
        return true;
    }
    case ID_REP_SELECT_FOLDER:
    case ID_REP_SELECT_SOURCE:
    case ID_REP_FOLDER_SIZE:
        enabled = Hooks().commands.count(id) > 0;
        return true;
    case ID_REP_CLOSE:
    case ID_REP_REFRESH_DETAILS:
    case ID_REP_EXCEL_FILE:
    case ID_REP_PRINT_TYPES:
    case ID_REP_EDIT_SERVER:
        return true;
    default:
        break;
    }
    CKvRepView* view = m_pActiveView ? m_pActiveView.data() : GetMasterView();
    if (view)
        return view->UpdateCommand(id, enabled, checked);
    return false;
}

// ---------------------------------------------------------------------------
// Image calls of the views

void CKvRepFrame::DownloadLogImages(CKvRepView& view)
{
    if (Hooks().downloadLogImages)
        Hooks().downloadLogImages(*this, view);
    else
        KvShowMessage("Log images cannot be shown: the log-image commands are not installed.", "", KV_MB_OK);
}

void CKvRepFrame::OpenImageFile(CKvRepView& view, const std::string& title)
{
    if (Hooks().openImageFile)
        Hooks().openImageFile(*this, view, title);
    else
        KvShowMessage("Image files cannot be opened: the image commands are not installed.", "", KV_MB_OK);
}

bool CKvRepFrame::IsImageDownloaded(const KvLogImageRow& row)
{
    return Hooks().isImageDownloaded && Hooks().isImageDownloaded(*this, row);
}

// ---------------------------------------------------------------------------
// Close

void CKvRepFrame::NotifyParent()
{
    CKvRepData* master = GetMasterData();
    if (m_bClosingByRequest || !master || !master->GetParentWnd())
        return;
    const std::string name = master->GetWindowName();
    KvSendMessage(KvWindowFromHandle(master->GetParentWnd()), kCloseNotice,
                  reinterpret_cast<std::uintptr_t>(name.c_str()), 0);
}

bool CKvRepFrame::event(QEvent* event)
{
    if (event->type() == CKvWindowMessage::EventType()) {
        auto* message = static_cast<CKvWindowMessage*>(event);
        if (message->Message() == kCloseRequest) {
            m_bClosingByRequest = true;
            QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
            return true;
        }
        // the thread's messages (the HTML frame's reload) reach it through its window
        if (message->Message() == kThreadRefresh && m_pThread) {
            m_pThread->OnThreadMessage(message->Message(), static_cast<int>(message->WParam()),
                                       static_cast<int>(message->LParam()));
            return true;
        }
    }
    return QMainWindow::event(event);
}

void CKvRepFrame::closeEvent(QCloseEvent* event)
{
    // a window whose database work is running closes when it is done
    if (m_pThread && m_pThread->IsBusy()) {
        event->ignore();
        PostCommand(ID_REP_CLOSE);
        return;
    }
    NotifyParent();
    if (m_bReady)
        SavePlacement();
    event->accept();
}
