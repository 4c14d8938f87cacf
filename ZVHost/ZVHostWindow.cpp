#include "ZVHostWindow.h"

#include "KvWindowMessage.h"

#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvwait.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLibrary>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <sys/stat.h>
#include <xcb/xcb.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int kHostCommand = 0x0111; // WM_COMMAND of a module's menu
constexpr int kTrimDelayMs = 500;
const char* const kHostTitle = "ZV";

// The modules' Window menu: the document type each command shows, the
// one of the host's Window menu item of the same text ("&Color Lease Map"
// is the search module's colour-fill lease map).
struct HostWindowCommand
{
    int id;
    const char* type;
};
const HostWindowCommand kHostWindowCommands[] = {
    {36200, "ZVMap"},    {36201, "ZVMap3D"},    {36202, "ZVReports"},
    {36203, "ZVSearch"}, {36204, "ZVLeaseMap"}, {36206, "ZVSearch"},
};

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

CZVHostWindow::CZVHostWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kHostTitle);
    m_pMdi = new QMdiArea(this);
    setCentralWidget(m_pMdi);
    connect(m_pMdi, &QMdiArea::subWindowActivated, this, &CZVHostWindow::UpdateTitle);
    connect(m_pMdi, &QMdiArea::subWindowActivated, this, &CZVHostWindow::ShowMenusOf);
    m_pFileMenu = menuBar()->addMenu("&File");
    m_pFileMenu->addAction("E&xit", this, &QWidget::close);
    m_pWindowMenu = menuBar()->addMenu("&Window");
    // the types with a window open are checked
    connect(m_pWindowMenu, &QMenu::aboutToShow, this, &CZVHostWindow::MarkOpenTypes);
    resize(1200, 800);
}

CZVHostWindow::~CZVHostWindow()
{
    // The frames' code lives in the libraries: the frames go first, and
    // their windows no longer report to this window's lists.
    for (QMdiSubWindow* window : m_pMdi->findChildren<QMdiSubWindow*>())
        QObject::disconnect(window, nullptr, this, nullptr);
    for (const auto& open : m_vFrames)
        if (open.frame)
            QObject::disconnect(open.frame, nullptr, this, nullptr);
    QObject::disconnect(m_pMdi, nullptr, this, nullptr);
    m_vFrames.clear();
    m_vOpened.clear();
    // A maximised sub-window going puts the host's title back, which asks
    // for the area's current window: the area is gone for that by then.
    QMdiArea* mdi = std::exchange(m_pMdi, nullptr);
    delete mdi;
}

void CZVHostWindow::CloseOverModalWindows()
{
    // a dialog may open another over it as it closes: a bounded walk
    for (int i = 0; i < 32; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        const QPointer<QWidget> watched = modal;
        modal->close();
        if (watched && watched->isVisible() && QApplication::activeModalWidget() == watched) {
            kvui::ShowMessage("ZV is not closed: the window \"" + watched->windowTitle().toStdString() +
                                  "\" stays open. Close it first.",
                              kHostTitle, KV_MB_OK | KV_MB_ICONWARNING);
            return;
        }
    }
    // once the dialogs' own loops have ended
    QTimer::singleShot(0, this, [this] { close(); });
}

namespace {

// The host's close requests (WM_DELETE_WINDOW) that Qt drops while a modal
// dialog blocks the host.
class HostCloseRequests : public QAbstractNativeEventFilter
{
public:
    explicit HostCloseRequests(CZVHostWindow* host) : m_host(host)
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11 ? x11->connection() : nullptr;
        if (!m_connection)
            return;
        const char* const name = "WM_DELETE_WINDOW";
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(m_connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr)) {
            m_delete = reply->atom;
            std::free(reply);
        }
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!m_host || !m_delete || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (request->format != 32 || request->data.data32[0] != m_delete ||
            request->window != static_cast<xcb_window_t>(m_host->winId()))
            return false;
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_host)
            return false; // Qt closes the host itself
        QTimer::singleShot(0, m_host, [host = m_host] {
            if (host)
                host->CloseOverModalWindows();
        });
        return true;
    }

private:
    QPointer<CZVHostWindow> m_host;
    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_delete = 0;
};

} // namespace

void CZVHostWindow::TakeCloseRequestsOverModalWindows()
{
    static HostCloseRequests* filter = nullptr;
    if (filter)
        return;
    filter = new HostCloseRequests(this);
    qApp->installNativeEventFilter(filter);
}

const std::vector<std::string>& CZVHostWindow::KnownModules()
{
    static const std::vector<std::string> names = {"ZVMap3D", "ZVMap", "ZVLeaseColorMap", "ZVReports", "ZVSearch"};
    return names;
}

bool CZVHostWindow::LoadModule(const std::string& path, std::string& error)
{
    auto library = std::make_unique<QLibrary>(QString::fromStdString(path));
    if (!library->load()) {
        error = library->errorString().toStdString();
        return false;
    }
    auto entry = reinterpret_cast<ZVModuleEntryFn>(library->resolve(ZV_MODULE_ENTRY_NAME));
    const ZVModuleInfo* info = entry ? entry(this) : nullptr;
    if (!info || info->version != ZV_MODULE_VERSION || info->typeCount < 0 || (info->typeCount && !info->types)) {
        error = path + ": no valid " ZV_MODULE_ENTRY_NAME;
        return false;
    }
    for (int i = 0; i < info->typeCount; ++i) {
        const ZVDocTypeInfo* type = &info->types[i];
        if (!type->name || !type->createFrame || FindDocType(type->name))
            continue;
        m_vTypes.push_back(type);
        AddTypeToMenu(type);
    }
    m_vLibraries.push_back(std::move(library));
    return true;
}

int CZVHostWindow::LoadModulesFrom(const std::string& folder, std::vector<std::string>& errors)
{
    int loaded = 0;
    const QDir dir(QString::fromStdString(folder));
    for (const std::string& name : KnownModules()) {
        const QString file = dir.filePath(QString("lib%1.so").arg(QString::fromStdString(name)));
        // a module not there is left out; one that cannot be looked at is said
        struct stat st;
        if (kvfs::StatOf(file.toStdString(), st) != 0) {
            if (errno != ENOENT)
                errors.push_back(file.toStdString() + ": " + std::strerror(errno));
            continue;
        }
        std::string error;
        if (LoadModule(file.toStdString(), error))
            ++loaded;
        else
            errors.push_back(error);
    }
    return loaded;
}

void CZVHostWindow::AddTypeToMenu(const ZVDocTypeInfo* type)
{
    const QString title = QString::fromUtf8(type->title ? type->title : type->name);
    const std::string name = type->name;
    QAction* action = m_pWindowMenu->addAction(title, this, [this, name] { ShowDocument(name); });
    action->setCheckable(true);
    action->setData(QString::fromStdString(name));
}

void CZVHostWindow::MarkOpenTypes()
{
    for (QAction* action : m_pWindowMenu->actions()) {
        const ZVDocTypeInfo* type = FindDocType(action->data().toString().toStdString());
        action->setChecked(type && std::any_of(m_vFrames.begin(), m_vFrames.end(),
                                                [type](const Frame& f) { return f.type == type; }));
    }
}

QString CZVHostWindow::DocTypeList() const
{
    QStringList names;
    for (const ZVDocTypeInfo* type : m_vTypes)
        names << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(type->name),
                                               QString::fromUtf8(type->title ? type->title : type->name));
    return names.isEmpty() ? QStringLiteral("none is loaded") : names.join(", ");
}

void CZVHostWindow::closeEvent(QCloseEvent* event)
{
    // The module windows go first, each with its own questions; one that
    // stays keeps the host open.
    m_pMdi->closeAllSubWindows();
    bool refused = !m_pMdi->subWindowList().isEmpty();
    // Then the windows the modules opened outside the host (the lease map,
    // report windows), which would otherwise keep the process alive hidden
    // behind nothing.
    QList<QPointer<QWidget>> tops;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible())
            tops.append(top);
    for (const QPointer<QWidget>& top : tops)
        if (!refused && top && top->isVisible() && !top->close())
            refused = top && top->isVisible();
    if (refused) {
        event->ignore();
        return;
    }
    event->accept();
    // A module window may run an event loop of its own (the lease map
    // waits for its window to close): quitting ends them all.
    QCoreApplication::quit();
}

const ZVDocTypeInfo* CZVHostWindow::FindDocType(const std::string& name) const
{
    for (const ZVDocTypeInfo* type : m_vTypes)
        if (name == type->name)
            return type;
    return nullptr;
}

QMainWindow* CZVHostWindow::OpenDocument(const std::string& typeName)
{
    const ZVDocTypeInfo* type = FindDocType(typeName);
    if (!type)
        return nullptr;
    // The user's Cancel of a wait for the database while the window is
    // made or comes up: it is not opened (the code that read said the
    // cancel), and the next opening reads again.
    const unsigned long waits = kvora::CancelledWaits();
    const auto cancelled = [waits] { return kvora::CancelledWaits() != waits; };
    QMainWindow* frame = type->createFrame(this, nullptr);
    if (!frame)
        return nullptr;
    if (cancelled()) {
        delete frame;
        return nullptr;
    }
    QMdiSubWindow* window = m_pMdi->addSubWindow(frame);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_vFrames.insert(m_vFrames.begin(), Frame{frame, window, type});
    m_vOpened.push_back(frame);
    connect(window, &QObject::destroyed, this, [this, frame] {
        m_vFrames.erase(std::remove_if(m_vFrames.begin(), m_vFrames.end(),
                                       [frame](const Frame& f) { return f.frame == frame; }),
                        m_vFrames.end());
        m_vOpened.erase(std::remove(m_vOpened.begin(), m_vOpened.end(), frame), m_vOpened.end());
        // What the closed window freed goes back to the system once its
        // objects deleted later are gone too: the heap keeps freed pages
        // otherwise, and every module's first window stayed in the host.
        QTimer::singleShot(kTrimDelayMs, [] { ReturnFreedMemory(); });
    });
    connect(m_pMdi, &QMdiArea::subWindowActivated, frame, [this, window](QMdiSubWindow* active) {
        if (active != window)
            return;
        auto it = std::find_if(m_vFrames.begin(), m_vFrames.end(), [window](const Frame& f) { return f.window == window; });
        if (it != m_vFrames.end())
            std::rotate(it, it + 1, m_vFrames.end());
    });
    connect(frame, &QWidget::windowTitleChanged, this, &CZVHostWindow::UpdateTitle);
    window->showMaximized();
    m_pMdi->setActiveSubWindow(window);
    if (cancelled()) {
        delete window;
        return nullptr;
    }
    return frame;
}

QMainWindow* CZVHostWindow::ShowDocument(const std::string& typeName)
{
    const ZVDocTypeInfo* type = FindDocType(typeName);
    if (!type)
        return nullptr;
    for (auto it = m_vFrames.rbegin(); it != m_vFrames.rend(); ++it) {
        if (it->type != type)
            continue;
        if (it->window->isMinimized())
            it->window->showMaximized();
        m_pMdi->setActiveSubWindow(it->window);
        return it->frame;
    }
    return OpenDocument(typeName);
}

QString CZVHostWindow::HostTitle() const
{
    QMdiSubWindow* active = m_pMdi ? m_pMdi->currentSubWindow() : nullptr;
    const QString module = active && active->widget() ? active->widget()->windowTitle().trimmed() : QString();
    return module.isEmpty() ? QString(kHostTitle) : QStringLiteral("%1 - [%2]").arg(kHostTitle, module);
}

void CZVHostWindow::ShowMenusOf(QMdiSubWindow* active)
{
    if (!m_pMdi)
        return;
    // With another program's window in front the workspace says that none
    // is active; its current window is the one whose menus stay.
    if (!active)
        active = m_pMdi->currentSubWindow();
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    auto* frame = active ? qobject_cast<QMainWindow*>(active->widget()) : nullptr;
    auto* own = frame ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
    if (!own || own->actions().isEmpty()) {
        bar->addAction(m_pFileMenu->menuAction());
        bar->addAction(m_pWindowMenu->menuAction());
        return;
    }
    bool window = false;
    for (QAction* action : own->actions()) {
        const QString title = action->text().remove('&');
        if (title == QLatin1String("Window") || (title == QLatin1String("Help") && !window)) {
            bar->addAction(m_pWindowMenu->menuAction());
            window = true;
            if (title == QLatin1String("Window"))
                continue;
        }
        bar->addAction(action);
    }
    if (!window)
        bar->addAction(m_pWindowMenu->menuAction());
    // one menu bar: the module window's own is not shown under the host's
    own->hide();
}

void CZVHostWindow::UpdateTitle()
{
    const QString title = HostTitle();
    if (windowTitle() != title)
        setWindowTitle(title);
}

void CZVHostWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A maximised sub-window writes "title - [its title]" from the title it
    // met first, which may be another module's: the host keeps its own.
    if (event->type() == QEvent::WindowTitleChange && m_pMdi)
        UpdateTitle();
}

void CZVHostWindow::KeepFocusInActiveFrame()
{
    QMdiSubWindow* active = m_pMdi ? m_pMdi->currentSubWindow() : nullptr;
    if (!active)
        return;
    QWidget* focus = focusWidget();
    if (focus && focus->isVisible() && focus->isEnabled() && (focus == active || active->isAncestorOf(focus)))
        return;
    // Without this the window's focus would go to the first window of its
    // chain, and that module would come to the front: a focus widget that
    // went while a dialog was up (a progress box during a map build).
    QWidget* last = active->widget() ? active->widget()->focusWidget() : nullptr;
    if (last && last->isVisible() && last->isEnabled())
        last->setFocus(Qt::ActiveWindowFocusReason);
    else
        active->setFocus(Qt::ActiveWindowFocusReason);
}

const ZVDocTypeInfo* CZVHostWindow::TypeOf(QMainWindow* frame) const
{
    for (const Frame& f : m_vFrames)
        if (f.frame == frame)
            return f.type;
    return nullptr;
}

std::intptr_t CZVHostWindow::CallFrame(QMainWindow* frame, const std::string& member, std::uintptr_t wParam,
                                       std::intptr_t lParam, bool* handled)
{
    bool done = false;
    std::intptr_t result = 0;
    const ZVDocTypeInfo* type = TypeOf(frame);
    if (type && type->call)
        result = type->call(frame, member.c_str(), wParam, lParam, &done);
    if (handled)
        *handled = done;
    return result;
}

void CZVHostWindow::SetLogin(const std::string& user, const std::string& password, const std::string& service)
{
    m_strUser = user;
    m_strPassword = password;
    m_strService = service;
}

bool CZVHostWindow::Login(std::string& user, std::string& password, std::string& service) const
{
    if (m_strUser.empty())
        return false;
    user = m_strUser;
    password = m_strPassword;
    service = m_strService;
    return true;
}

std::vector<QMainWindow*> CZVHostWindow::Frames() const
{
    return m_vOpened;
}

QMainWindow* CZVHostWindow::ActiveFrame() const
{
    QMdiSubWindow* active = m_pMdi->activeSubWindow();
    for (const Frame& f : m_vFrames)
        if (f.window == active)
            return f.frame;
    return nullptr;
}

std::intptr_t CZVHostWindow::OnRunMessage(int message)
{
    QMainWindow* target = nullptr;
    QMainWindow* active = ActiveFrame();
    const ZVDocTypeInfo* activeType = TypeOf(active);
    if (activeType && activeType->runMessage == message) {
        target = active;
    } else {
        for (auto it = m_vFrames.rbegin(); it != m_vFrames.rend() && !target; ++it)
            if (it->type->runMessage == message)
                target = it->frame;
    }
    if (!target)
        return 0;
    const ZVDocTypeInfo* type = TypeOf(target);
    return type->runMember ? CallFrame(target, type->runMember, 0, 0) : 0;
}

bool CZVHostWindow::OnWindowCommand(int id)
{
    for (const HostWindowCommand& command : kHostWindowCommands) {
        if (command.id != id)
            continue;
        return ShowDocument(command.type) != nullptr;
    }
    return false;
}

bool CZVHostWindow::event(QEvent* event)
{
    // before the application gives the window's focus back
    if (event->type() == QEvent::WindowActivate)
        KeepFocusInActiveFrame();
    if (event->type() == CKvWindowMessage::EventType()) {
        auto* message = static_cast<CKvWindowMessage*>(event);
        switch (message->Message()) {
        case ZV_MSG_MAP_RUN:
        case ZV_MSG_MAP3D_RUN:
            message->SetResult(OnRunMessage(message->Message()));
            return true;
        case kHostCommand:
            message->SetResult(OnWindowCommand(static_cast<int>(message->WParam())) ? 1 : 0);
            return true;
        case ZV_MSG_FRAME_CLOSE:
        case ZV_MSG_FRAME_ACTIVE:
            m_vMessages.push_back(Message{message->Message(), message->WParam(), message->LParam()});
            return true;
        default:
            break;
        }
    }
    return QMainWindow::event(event);
}
