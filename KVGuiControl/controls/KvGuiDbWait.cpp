// The Progress window of the database waits outside any progress window,
// and the input it holds while they last.
#include "KvGuiDbWait.h"

#include "KvGuiProgressDlg.h"
#include "kvmessagebox.h"
#include "kvwait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <mutex>

namespace {

// A waiting statement calls at least every kvora::kWaitPollMs: a longer
// pause is the end of its wait.
constexpr int kWaitEndedMs = 5 * kvora::kWaitPollMs;
// How soon held input is offered again to a window a modal window blocks.
constexpr int kGiveAgainMs = 100;

// The one of the process, for other threads' waits.
std::mutex g_instanceMutex;
CKvGuiDbWait* g_instance = nullptr;
// The Progress windows cancelled so far.
std::atomic<unsigned long> g_userCancels{0};

// The input a wait holds from the windows that waited.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close: // the window manager's close box
        return true;
    default:
        return false;
    }
}

QWindow* TopOf(QWindow* window)
{
    while (window && window->parent(QWindow::ExcludeTransients))
        window = window->parent(QWindow::ExcludeTransients);
    return window;
}

// The top-level window of the object a shortcut key is offered to.
QWindow* WindowOf(QObject* object)
{
    if (object && object->isWindowType())
        return TopOf(static_cast<QWindow*>(object));
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->window()->windowHandle();
    return nullptr;
}

// Whether a modal window keeps input from `window` now.
bool BlockedByModal(QWindow* window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != window && !modal->isAncestorOf(window, QWindow::IncludeTransients);
}

} // namespace

CKvGuiDbWait::CKvGuiDbWait()
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kWaitEndedMs);
    QObject::connect(&m_idle, &QTimer::timeout, this, [this] { End(false); });
    m_give.setSingleShot(true);
    QObject::connect(&m_give, &QTimer::timeout, this, [this] { Give(); });
    m_previous = kvora::SetLockWaitFallback([this] { return Poll(); });
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    const std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance = this;
}

CKvGuiDbWait::~CKvGuiDbWait()
{
    {
        const std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_instance == this)
            g_instance = nullptr;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    kvora::SetLockWaitFallback(std::move(m_previous));
    End(true);
}

bool CKvGuiDbWait::PollOfAnotherThread()
{
    const std::lock_guard<std::mutex> lock(g_instanceMutex);
    CKvGuiDbWait* wait = g_instance;
    if (!wait)
        return false;
    wait->m_strOtherText = kvora::WaitText();
    if (!wait->m_bOtherPolled.exchange(true))
        QMetaObject::invokeMethod(wait, [wait] { wait->PolledByAnotherThread(); }, Qt::QueuedConnection);
    return wait->m_bOtherCancel.load();
}

void CKvGuiDbWait::RunWhileAnotherThreadWorks(QEventLoop& loop)
{
    CKvGuiDbWait* wait = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_instance && g_instance->thread() == QThread::currentThread())
            wait = g_instance;
    }
    if (!wait) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    wait->BeginHold();
    loop.exec();
    wait->EndHold();
}

unsigned long CKvGuiDbWait::UserCancels()
{
    return g_userCancels.load();
}

bool CKvGuiDbWait::Cancelled()
{
    const bool cancel = (m_pWindow && m_pWindow->CheckCancelButton() != 0) || kvui::StopRequested();
    if (cancel && !m_bCancelCounted) {
        m_bCancelCounted = true;
        ++g_userCancels;
    }
    return cancel;
}

void CKvGuiDbWait::PolledByAnotherThread()
{
    const InCall call(*this);
    m_bOtherPolled = false;
    std::string text;
    {
        const std::lock_guard<std::mutex> lock(g_instanceMutex);
        text = m_strOtherText;
    }
    ShowWindow(text);
    m_idle.start();
    m_bOtherCancel = Cancelled();
}

bool CKvGuiDbWait::Poll()
{
    const InCall call(*this);
    BeginHold();
    ShowWindow(kvora::WaitText());
    m_idle.start();
    QCoreApplication::processEvents();
    // read while the input is held: the read takes in events too
    const bool cancel = Cancelled();
    EndHold();
    return cancel;
}

void CKvGuiDbWait::ShowWindow(const std::string& text)
{
    // a wait for a file not named (a statement said by no one) says the database
    const std::string said = text.empty() ? kvora::LockWaitText("") : text;
    if (m_pWindow) {
        if (m_pWindow->GetStatus() != said)
            m_pWindow->SetStatus(said.c_str());
        return;
    }
    // the waits of the window made now have not ended while it is made
    m_idle.stop();
    m_pWindow = std::make_unique<CKvGuiProgressDlg>(0);
    m_bCancelCounted = false;
    CKvGuiProgressDlg* window = m_pWindow.get();
    window->SetStatus(said.c_str());
    // over the window the user works in: a modal one's Cancel would be
    // blocked under any other; an earlier Progress window, still active
    // while it goes, is none: the main window then
    QWidget* over = QApplication::activeModalWidget();
    if (!over) {
        over = QApplication::activeWindow();
        if (over && IsWaitWindow(over->windowHandle()))
            over = nullptr;
    }
    window->CreateWithoutWaits(over);
}

void CKvGuiDbWait::BeginHold()
{
    if (m_nHolding++ > 0)
        return;
    if (QWindow* focus = TopOf(QGuiApplication::focusWindow()); focus && !IsWaitWindow(focus))
        m_typedInto = focus;
    m_holding.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (!IsWaitWindow(window))
            m_holding.emplace_back(window);
}

void CKvGuiDbWait::EndHold()
{
    if (--m_nHolding > 0)
        return;
    m_holding.clear();
    if (!m_held.empty())
        m_give.start(0);
}

bool CKvGuiDbWait::IsWaitWindow(QWindow* window) const
{
    const auto over = [window](const std::unique_ptr<CKvGuiProgressDlg>& dialog) {
        QWindow* own = dialog ? dialog->windowHandle() : nullptr;
        return own && (own == window || own->isAncestorOf(window, QWindow::IncludeTransients));
    };
    return window && (over(m_pWindow) || std::any_of(m_leaving.begin(), m_leaving.end(), over));
}

bool CKvGuiDbWait::Holds(QWindow* window) const
{
    window = TopOf(window);
    if (!window || IsWaitWindow(window))
        return false;
    // the input that follows held input waits behind it
    const auto is = [window](const Held& entry) { return TopOf(entry.window) == window; };
    if (std::any_of(m_held.begin(), m_held.end(), is))
        return true;
    return m_nHolding > 0 && std::any_of(m_holding.begin(), m_holding.end(),
                                         [window](const QPointer<QWindow>& held) { return held == window; });
}

bool CKvGuiDbWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // a key held for its window runs no shortcut now, nor when given
        if (!Holds(WindowOf(watched)))
            return false;
        event->accept();
        return true;
    }
    if (!IsInput(event->type()) || !event->spontaneous() || !watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && m_typedInto && IsWaitWindow(window) && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
        // typed on into the Progress window that came in front
        m_held.push_back({m_typedInto, std::unique_ptr<QEvent>(event->clone())});
        if (m_nHolding == 0)
            m_give.start(0);
        return true;
    }
    if (!Holds(window))
        return false;
    m_held.push_back({window, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void CKvGuiDbWait::Give()
{
    if (m_bGiving)
        return;
    m_bGiving = true;
    while (!m_held.empty() && m_nHolding == 0) {
        if (!m_held.front().window) {
            m_held.pop_front();
            continue;
        }
        if (BlockedByModal(m_held.front().window)) {
            m_give.start(kGiveAgainMs);
            break;
        }
        Held held = std::move(m_held.front());
        m_held.pop_front();
        // sent, not spontaneous: the filter lets it through
        QCoreApplication::sendEvent(held.window, held.event.get());
    }
    m_bGiving = false;
}

bool CKvGuiDbWait::HoldsOpenWindow(const CKvGuiProgressDlg& window)
{
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible())
            return true;
    return false;
}

void CKvGuiDbWait::End(bool now)
{
    m_idle.stop();
    m_bOtherCancel = false;
    if (m_pWindow && m_pWindow->IsWindow())
        m_pWindow->DestroyWindow();
    if (m_pWindow)
        m_leaving.push_back(std::move(m_pWindow));
    // a box that the failed statement's caller shows over the window is its
    // child, running in the wait's event loop: the window goes after it.
    // While a wait's call is under way (a statement that an event of the
    // wait ran, cancelled, its caller's box open) a window may be in use
    // further up: the windows go once the calls are back, after the events
    // that are sent them now (their activation) are through.
    if (now) {
        m_leaving.clear();
    } else if (m_nInCall == 0) {
        for (auto& window : m_leaving)
            if (!HoldsOpenWindow(*window))
                window.release()->deleteLater();
        std::erase(m_leaving, nullptr);
    }
    if (!m_leaving.empty())
        m_idle.start();
    if (now)
        m_held.clear();
    else
        Give();
}
