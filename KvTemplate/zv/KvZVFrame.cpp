#include "KvZVFrame.h"

#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvWindowMessage.h"
#include "ZVModule.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusTipEvent>

QPointer<CZVModuleFrame> CZVModuleFrame::s_pLastActive;

CZVModuleFrame::CZVModuleFrame(QWidget* parent) : QMainWindow(parent) {}

CZVModuleFrame::~CZVModuleFrame() = default;

QMenu* CZVModuleFrame::MenuOfPath(std::map<std::string, QMenu*>& menus, const std::string& path,
                                  const std::function<void()>& opening)
{
    QMenu*& menu = menus[path];
    if (menu)
        return menu;
    const size_t bar = path.find('|');
    if (bar == std::string::npos) {
        menu = menuBar()->addMenu(QString::fromStdString(path));
    } else {
        QMenu* parent = MenuOfPath(menus, path.substr(0, bar), opening);
        menu = parent->addMenu(QString::fromStdString(path.substr(bar + 1)));
    }
    if (opening)
        connect(menu, &QMenu::aboutToShow, this, opening);
    return menu;
}

QWidget* CZVModuleFrame::GetParentFrame()
{
    QWidget* main = KvMainWindowOf(this);
    return main == this ? nullptr : main;
}

bool CZVModuleFrame::IsHostCommand(int id)
{
    return (id >= 36200 && id <= 36211) || id == 57664;
}

bool CZVModuleFrame::S_TakeHostLogin(IZVHost* host)
{
    std::string user, password, service;
    if (!host || !host->Login(user, password, service))
        return false;
    CKvDbInfo login(user, password, service);
    CKvMisc::HoldLogin(user, password, service);
    return true;
}

bool CZVModuleFrame::SendHostCommand(int id)
{
    constexpr int kCommand = 0x0111; // WM_COMMAND
    QWidget* main = IsHostCommand(id) ? GetParentFrame() : nullptr;
    if (main)
        KvSendMessage(main, kCommand, static_cast<std::uintptr_t>(id), 0);
    return main != nullptr;
}

void CZVModuleFrame::closeEvent(QCloseEvent* event)
{
    if (QWidget* parent = GetParentFrame())
        KvSendMessage(parent, WM_ZV_FRAME_CLOSE, 0, 0);
    QMainWindow::closeEvent(event);
}

bool CZVModuleFrame::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        WatchSubWindow();
    if (event->type() == QEvent::Show && !m_bPromptsHeld) {
        m_ptShownAt = QCursor::pos();
        m_bPromptsHeld = true;
    }
    if (event->type() == QEvent::StatusTip && m_bPromptsHeld) {
        if (QCursor::pos() == m_ptShownAt && !static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
            return true;
        m_bPromptsHeld = false;
    }
    return QMainWindow::event(event);
}

void CZVModuleFrame::WatchSubWindow()
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!window || window == m_pWatched)
        return;
    m_pWatched = window;
    connect(window, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
            Activated();
    });
    if (window->isActiveWindow() && (window->windowState() & Qt::WindowActive))
        Activated();
}

void CZVModuleFrame::Activated()
{
    if (s_pLastActive == this)
        return;
    CZVModuleFrame* previous = s_pLastActive;
    s_pLastActive = this;
    if (previous)
        previous->OnMDIDeactivate();
    if (QWidget* parent = GetParentFrame())
        KvSendMessage(parent, WM_ZV_FRAME_ACTIVE, static_cast<std::uintptr_t>(KvWindowHandle(this)),
                      KvWindowHandle(previous));
    OnMDIActivate();
}
