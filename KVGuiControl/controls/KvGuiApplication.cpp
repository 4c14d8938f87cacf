// The window programs' application object: the guard of the event loop, the
// user's Cancel as a log line, the stops by signal and by a lost display.
#include "KvGuiApplication.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvUvException.h"
#include "kvmessagebox.h"

#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <unistd.h>

namespace {

// The stops' pipe: a handler writes the signal's number, the loop reads it.
int g_stopPipe[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::mutex g_causeMutex;
std::string g_cause;
CKvGuiApplication* g_application = nullptr;

extern "C" void OnStopSignal(int signal)
{
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_stopPipe[1], &number, 1);
    errno = saved;
}

std::string SignalName(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signal);
    }
}

void SetCause(const std::string& cause)
{
    const std::lock_guard<std::mutex> lock(g_causeMutex);
    if (g_cause.empty())
        g_cause = cause;
}

// The window system's last word before it ends the process (Qt's, on the
// X connection's loss, from its event reader and from Xlib's I/O error
// handler alike): the display is gone, the program's handler runs now.
QtMessageHandler g_previousMessages = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")) && g_application)
        g_application->DisplayLost();
    if (g_previousMessages)
        g_previousMessages(type, context, text);
}

} // namespace

CKvGuiApplication::CKvGuiApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    g_application = this;
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { m_bQuitting = true; });
    // a notice of the user's own Cancel is a line of the log, not a box
    kvui::SetCancelNoticeRoute(
        [](const std::string& text) { CKvLog::Output(kvui::CancelledLine(text), KVLOG_SYSTEM, true); });
    if (g_stopPipe[0] < 0 && ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_stopPipe[0] = g_stopPipe[1] = -1;
    if (g_stopPipe[0] >= 0) {
        m_pStops = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
        connect(m_pStops.get(), &QSocketNotifier::activated, this, [this] {
            char number = 0;
            while (::read(g_stopPipe[0], &number, 1) == 1)
                Stop(number);
        });
        struct sigaction action = {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kStopSignals)
            ::sigaction(signal, &action, nullptr);
    }
    static std::once_flag messages;
    std::call_once(messages, [] { g_previousMessages = qInstallMessageHandler(OnQtMessage); });
}

CKvGuiApplication::~CKvGuiApplication()
{
    // what comes after the application object takes the system's way
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals)
        ::sigaction(signal, &action, nullptr);
    kvui::SetCancelNoticeRoute({});
    if (g_application == this)
        g_application = nullptr;
}

bool CKvGuiApplication::notify(QObject* receiver, QEvent* event)
{
    // Each event a loop delivers is a step of its own, one user action's
    // work with the database; one that a handler sends, or that Qt passes
    // on to a widget, is part of the step under way.
    const int level = QThread::currentThread()->loopLevel();
    std::optional<CKvDbAbsDataMgr::Step> step;
    if (CKvDbAbsDataMgr::Step::S_Level() < level)
        step.emplace(level);
    try {
        return QApplication::notify(receiver, event);
    } catch (const CKvException& e) {
        Escaped(e.GetErrorMessage(false, false), e.IsCancel());
    } catch (const CKvUvException& e) {
        Escaped(e.GetErrorMessage(false, false), false);
    } catch (const std::bad_alloc&) {
        Escaped("The memory ran out.", false);
    } catch (const std::exception& e) {
        Escaped(e.what(), false);
    } catch (...) {
        Escaped("An error of no known kind.", false);
    }
    return false;
}

void CKvGuiApplication::Escaped(const std::string& message, bool cancel)
{
    // Departs from ending the program after the box: the step ends where
    // it stood, and the program and the map it shows stay.
    m_strEscaped = message;
    if (cancel) {
        CKvLog::Output(kvui::CancelledLine(message), KVLOG_SYSTEM, true);
        return;
    }
    const std::string text =
        "Unhandled Exception. Please Report to korvane.\n" + message + "\nThe command ended here; the program goes on.";
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    kvui::ShowMessage(text, "", KV_MB_OK | KV_MB_ICONERROR);
}

void CKvGuiApplication::Stop(int signal)
{
    if (!StopCause().empty())
        return; // the stop under way ends the program
    SetCause(SignalName(signal));
    kvui::RequestStop();
    // Every loop ends, the dialogs' too, and a loop begun from here on
    // returns at once: the step under way goes back to the program's own
    // loop, whose exec returns.
    QCoreApplication::exit(128 + signal);
}

std::string CKvGuiApplication::StopCause()
{
    const std::lock_guard<std::mutex> lock(g_causeMutex);
    return g_cause;
}

void CKvGuiApplication::DisplayLost()
{
    // The process ends from inside the loop when this returns: what the
    // program wrote half is undone and said now.
    if (m_bQuitting || !StopCause().empty())
        return;
    SetCause("its display was lost");
    kvui::RequestStop();
    // the program's own objects are its thread's
    if (m_displayLost && QThread::currentThread() == thread())
        m_displayLost();
}
