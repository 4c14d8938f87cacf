// The report window of the formatted reports.
#include "KvRepFrame2.h"

#include "KvHtmlRptView.h"
#include "KvRepNoticeDlg.h"
#include "KvRepThread.h"
#include "KvWindowMessage.h"
#include "kvregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimerEvent>
#include <QToolBar>
#include <QWindow>

#include <cstdio>

CKvRepFrame2::CKvRepFrame2(const KvReportInfo& request, QWidget* caller, QWidget* parent)
    : CKvRepFrame(nullptr, nullptr, HtmlFrame{})
    , m_request(request)
    , m_caller(caller)
{
    m_bPdfFormat = request.bHtmlReport;
    if (parent)
        setParent(parent, windowFlags());
    Build();
}

CKvRepFrame2::CKvRepFrame2(CKvRepThread& thread)
    : CKvRepFrame(&thread, thread.GetDocument(), HtmlFrame{})
    , m_request(thread.GetRequest())
    , m_caller(KvWindowFromHandle(thread.GetRequest().nParentWnd))
{
    m_bPdfFormat = m_request.bHtmlReport;
    Build();
}

bool CKvRepFrame2::StartUp()
{
    InitialLoad();
    return true;
}

void CKvRepFrame2::Refresh()
{
    OnCommand(ID_REFRESH_MENU);
}

void CKvRepFrame2::Build()
{
    // Only the common part of the grid report frame (status bar, log-image
    // store): none of its tabs or commands is used here.
    setAttribute(Qt::WA_DeleteOnClose);
    m_strRegKey = "Software\\Korvane\\ZVMain\\" + m_request.strKey;
    m_bKeyOpen = true;
    for (const std::string& key : {std::string("Software\\Korvane"), std::string("Software\\Korvane\\ZVMain"),
                                   m_strRegKey})
        if (!kvreg::KeyExists(kvreg::Root::CurrentUser, key) && !kvreg::CreateKey(kvreg::Root::CurrentUser, key)) {
            m_bKeyOpen = false;
            break;
        }
    BuildView();
}

CKvRepFrame2::~CKvRepFrame2()
{
    SavePlacement();
}

void CKvRepFrame2::BuildView()
{
    m_pView = new CKvHtmlRptView(this);
    m_pView->setObjectName(QString::number(VIEW_ID));
    m_pView->SetCloseFrame([this] { OnCommand(ID_CLOSE); });
    setCentralWidget(m_pView);

    auto add = [this](int id, const char* text, bool checkable) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
        return action;
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction(add(ID_CLOSE, "&Close", false));
    QMenu* view = menuBar()->addMenu("&View");
    view->addAction(add(ID_REFRESH_MENU, "&Refresh", false));
    view->addAction(add(ID_PDF_MENU, "&PDF Format", true));
    view->addAction(add(ID_STOP, "&Stop", false));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::number(IDR_FRAME));
    bar->addAction(add(ID_REFRESH, "Refresh", false));
    bar->addAction(add(ID_HTML, "HTML Format", true));
    bar->addAction(add(ID_PDF, "PDF Format", true));
    bar->addAction(m_actions[ID_STOP]);
    bar->addAction(add(ID_EXIT, "Exit", false));
    addToolBar(Qt::TopToolBarArea, bar);

    connect(m_pView, &QWebEngineView::loadStarted, this, [this] { UpdateCommands(); });
    connect(m_pView, &QWebEngineView::loadFinished, this, [this] { UpdateCommands(); });
    UpdateCommands();
}

QAction* CKvRepFrame2::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

bool CKvRepFrame2::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_PDF:
    case ID_PDF_MENU:
    case ID_HTML:
        return FormatsEnabled();
    case ID_STOP:
        return m_pView->OnUpdateStop();
    default:
        return Action(id) != nullptr;
    }
}

bool CKvRepFrame2::IsCommandChecked(int id) const
{
    switch (id) {
    case ID_PDF:
    case ID_PDF_MENU:
        return m_bPdfFormat;
    case ID_HTML:
        return !m_bPdfFormat;
    default:
        return false;
    }
}

void CKvRepFrame2::UpdateCommands()
{
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(IsCommandEnabled(id));
        if (action->isCheckable())
            action->setChecked(IsCommandChecked(id));
    }
}

void CKvRepFrame2::OnCommand(int id)
{
    switch (id) {
    case ID_PDF:
    case ID_PDF_MENU:
    case ID_HTML:
        if (!FormatsEnabled())
            break;
        m_bPdfFormat = id != ID_HTML;
        [[fallthrough]];
    case ID_REFRESH:
    case ID_REFRESH_MENU:
        ShowGenerating();
        Reload();
        break;
    case ID_STOP:
        m_pView->stop();
        break;
    case ID_EXIT:
    case ID_CLOSE:
        close();
        return; // the window may be gone
    default:
        break;
    }
    UpdateCommands();
}

void CKvRepFrame2::InitialLoad()
{
    OnCommand(ID_REFRESH_MENU);
}

void CKvRepFrame2::ActivateFrame(int)
{
    std::string size, zoomed;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool placed = false;
    // the four numbers read as fields, so that one wider than four digits
    // does not shift the others
    if (m_bKeyOpen && kvreg::GetValue(kvreg::Root::CurrentUser, m_strRegKey, "Window Size", size) && !size.empty() &&
        std::sscanf(size.c_str(), "%d %d %d %d", &left, &top, &right, &bottom) == 4 && right > left &&
        bottom > top) {
        setGeometry(left, top, right - left, bottom - top);
        kvreg::GetValue(kvreg::Root::CurrentUser, m_strRegKey, "Window Zoomed", zoomed);
        placed = true;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // never placed: three quarters of the screen, as the system places a new window
        const QRect free = screen->availableGeometry();
        resize(free.width() * 3 / 4, free.height() * 3 / 4);
        move(free.center() - rect().center());
    }
    // The stored zoom is kept (a restore after it would undo it).
    if (placed && zoomed == "True")
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void CKvRepFrame2::ShowGenerating()
{
    if (m_pGeneratingWnd)
        return;
    auto* notice = new CKvRepNoticeDlg();
    if (!notice->Create(nullptr)) {
        delete notice;
        return;
    }
    notice->SetDlgItemText(CKvRepNoticeDlg::IDC_TEXT, "Generating Report...");
    m_pGeneratingWnd = notice;
    KeepGeneratingAbove();
    if (!m_nGeneratingTimer)
        m_nGeneratingTimer = startTimer(200);
}

void CKvRepFrame2::KeepGeneratingAbove()
{
    // Still no child of the frame, as the notice was, but its transient
    // window, which the window system keeps above it: it takes the owner
    // as the window comes on the screen, so the notice comes again.
    if (!m_pGeneratingWnd)
        return;
    m_pGeneratingWnd->winId();
    if (QWindow* own = m_pGeneratingWnd->windowHandle())
        own->setTransientParent(windowHandle());
    m_pGeneratingWnd->hide();
    m_pGeneratingWnd->show();
}

void CKvRepFrame2::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nGeneratingTimer || m_nGeneratingTimer == 0) {
        CKvRepFrame::timerEvent(event);
        return;
    }
    if (m_pView->IsBusy())
        return;
    killTimer(m_nGeneratingTimer);
    m_nGeneratingTimer = 0;
    if (m_pGeneratingWnd)
        m_pGeneratingWnd->close();
}

QUrl CKvRepFrame2::ReloadAddress() const
{
    QString address = m_pView->url().toString();
    if (address.isEmpty() || address == "about:blank" || address.endsWith('?'))
        address = QString::fromStdString(m_request.strClause);
    if (m_request.strKey == "oracle_rpt" || m_request.strKey == "oracle_rpt2") {
        if (m_bPdfFormat)
            address.replace("htmlcss", "pdf");
        else
            address.replace("pdf", "htmlcss");
    }
    return QUrl(address);
}

void CKvRepFrame2::Reload()
{
    m_pView->Navigate(ReloadAddress());
}

bool CKvRepFrame2::event(QEvent* event)
{
    // The browser view makes the frame's window anew once it shows, over
    // the notice shown before: the notice is the new window's transient.
    if (event->type() == QEvent::WinIdChange && m_pGeneratingWnd && m_pGeneratingWnd->isVisible())
        KeepGeneratingAbove();
    if (event->type() == CKvWindowMessage::EventType()) {
        auto* message = static_cast<CKvWindowMessage*>(event);
        if (message->Message() == WM_DESTROY_REPORT) {
            // asked by the report functions: close without telling the caller
            m_bNotify = false;
            close();
            return true;
        }
    }
    return CKvRepFrame::event(event);
}

void CKvRepFrame2::closeEvent(QCloseEvent* event)
{
    if (m_bNotify && m_caller)
        KvSendMessage(m_caller, WM_CLOSED, reinterpret_cast<std::uintptr_t>(m_request.strWindowName.c_str()), 0);
    m_bNotify = false;
    if (m_pGeneratingWnd)
        m_pGeneratingWnd->close();
    SavePlacement();
    event->accept();
}

void CKvRepFrame2::SavePlacement()
{
    if (m_bSaved || !m_bKeyOpen)
        return;
    m_bSaved = true;
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    char size[64];
    std::snprintf(size, sizeof size, "%04d %04d %04d %04d", normal.left(), normal.top(),
                  normal.left() + normal.width(), normal.top() + normal.height());
    kvreg::SetValue(kvreg::Root::CurrentUser, m_strRegKey, "Window Size", size);
    kvreg::SetValue(kvreg::Root::CurrentUser, m_strRegKey, "Window Iconic", isMinimized() ? "True" : "False");
    kvreg::SetValue(kvreg::Root::CurrentUser, m_strRegKey, "Window Zoomed", isMaximized() ? "True" : "False");
}
