// CKvDbAbsDataMgr::OnConnection: the applications' interactive logon.  The
// saved (or command-line) login is tried first when asked, then the login
// dialog, with at most three attempts in all; each failure is shown in a
// message box that never holds the password.
#include "KvDbAbsDataMgr.h"

#include "KvGuiDbInfo.h"
#include "KvMisc.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kAttempts = 3;

QApplication* GuiApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool OnGuiThread()
{
    QApplication* app = GuiApplication();
    return app && QThread::currentThread() == app->thread();
}

// The wait cursor while a logon runs.
class WaitCursor
{
public:
    WaitCursor()
        : m_bOn(OnGuiThread())
    {
        if (m_bOn)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { Restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Restore()
    {
        if (m_bOn)
            QApplication::restoreOverrideCursor();
        m_bOn = false;
    }

private:
    bool m_bOn;
};

// The login dialog's answer; Cancel when there is no window to ask in.
int RunLoginDialog()
{
    QApplication* app = GuiApplication();
    if (!app)
        return kvui::IDCANCEL;
    int result = kvui::IDCANCEL;
    auto ask = [&result] {
        CKvGuiDbInfo dlg(nullptr);
        result = dlg.DoModal();
    };
    if (QThread::currentThread() == app->thread())
        ask();
    else
        QMetaObject::invokeMethod(app, ask, Qt::BlockingQueuedConnection);
    return result;
}

// user/password@service into its parts.  The service follows the last "@"
// after the "/", so a password may hold an "@"; without "@" the service is
// empty and the password is everything after the "/".
void SplitConnectString(const std::string& text, std::string& user, std::string& password, std::string& service)
{
    const std::size_t slash = text.size() > 1 ? text.find('/', 1) : std::string::npos;
    if (slash == std::string::npos) {
        const std::size_t at = text.size() > 1 ? text.find('@', 1) : std::string::npos;
        user = text.substr(0, at);
        password.clear();
        service = at == std::string::npos ? std::string() : text.substr(at + 1);
        return;
    }
    user = text.substr(0, slash);
    const std::string rest = text.substr(slash + 1);
    const std::size_t at = rest.rfind('@');
    password = rest.substr(0, at);
    service = at == std::string::npos ? std::string() : rest.substr(at + 1);
}

void ShowFailure(int attemptsLeft, const CKvException& e)
{
    const std::string user = CKvDbInfo::GetUsername();
    const std::string service = CKvDbInfo::GetConnectType();
    const std::string error = e.GetErrorMessage(true, true);
    const int n = std::snprintf(nullptr, 0, "Unable to connect - %s/Password@%s - %d attempt left\r\n%s", user.c_str(),
                                service.c_str(), attemptsLeft, error.c_str());
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), "Unable to connect - %s/Password@%s - %d attempt left\r\n%s",
                  user.c_str(), service.c_str(), attemptsLeft, error.c_str());
    text.resize(static_cast<std::size_t>(n));
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

} // namespace

bool CKvDbAbsDataMgr::OnConnection(bool useSaved)
{
    int attempts = kAttempts;
    bool loggedOn = false;
    bool cancelled = false;

    // A logon the user cancelled (Cancel of its wait's Progress window) is
    // no failed attempt: nothing is said, and the dialog asks again.
    bool cancelledWait = false;
    auto tryConnect = [this, &cancelledWait](int attemptsLeft) {
        WaitCursor wait;
        cancelledWait = false;
        try {
            Connect();
            return true;
        } catch (const CKvException& e) {
            wait.Restore();
            cancelledWait = e.IsCancel();
            if (!cancelledWait)
                ShowFailure(attemptsLeft, e);
            return false;
        }
    };

    if (useSaved) {
        CKvMisc::GetParsedConnectString(m_strLoginUID, m_strLoginPWD, m_strLoginSVR, true);
        CKvDbInfo info(m_strLoginUID, m_strLoginPWD, m_strLoginSVR);
        SetDbInfo(info);
        if (tryConnect(kAttempts))
            return true;
    }
    while (!loggedOn && attempts > 0 && !cancelled) {
        if (RunLoginDialog() != kvui::IDOK) {
            cancelled = true;
            break;
        }
        std::string user, password, service;
        SplitConnectString(CKvMisc::GetConnectString(), user, password, service);
        CKvDbInfo info(user, password, service);
        SetDbInfo(info);
        m_strLoginUID = user;
        m_strLoginPWD = password;
        m_strLoginSVR = service;
        --attempts;
        loggedOn = tryConnect(attempts);
        if (cancelledWait)
            ++attempts;
    }
    return loggedOn;
}
