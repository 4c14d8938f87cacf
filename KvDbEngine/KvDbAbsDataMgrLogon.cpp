// CKvDbAbsDataMgr::OnConnection: the applications' interactive logon.  The
// saved (or command-line) login is tried first when asked, then the login
// dialog, with at most three attempts at the password in all; each failure
// is shown in a message box that never holds the password.
#include "KvDbAbsDataMgr.h"

#include "KvGuiDbInfo.h"
#include "KvMisc.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QThread>

#include <string>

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

// Departs from every failed logon counting as one of the three attempts:
// only a refused user or password does (ORA-01017, ORA-01005), where a file
// the system refuses or a service not found is no attempt at the password.
bool IsPasswordRefusal(const std::string& error)
{
    return error.rfind("ORA-01017", 0) == 0 || error.rfind("ORA-01005", 0) == 0;
}

// The failure, with the attempts left when it was one (attemptsLeft >= 0).
void ShowFailure(int attemptsLeft, const std::string& error)
{
    const std::string user = CKvDbInfo::GetUsername();
    const std::string service = CKvDbInfo::GetConnectType();
    std::string text = "Unable to connect - " + user + "/Password@" + service;
    if (attemptsLeft >= 0)
        text += " - " + std::to_string(attemptsLeft) + " attempt left";
    text += "\r\n" + error;
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

} // namespace

bool CKvDbAbsDataMgr::OnConnection(bool useSaved)
{
    int attempts = kAttempts;
    bool loggedOn = false;
    bool cancelled = false;

    // true when it logged on; an attempt at the password that failed counts
    auto tryConnect = [this, &attempts](bool counted) {
        // each attempt is the user's: one refused before it is no reason not to try
        const Step attempt;
        WaitCursor wait;
        try {
            Connect();
            // what the last logon read goes when the service moved since
            CKvDbInfo::S_NewLogon();
            return true;
        } catch (const CKvException& e) {
            wait.Restore();
            // Departs from showing every failure: the user's Cancel of the
            // logon's wait is none, the dialog asks again and nothing is said.
            if (e.IsCancel())
                return false;
            const std::string error = e.GetErrorMessage(true, true);
            const bool attempt = IsPasswordRefusal(error);
            if (attempt && counted)
                --attempts;
            ShowFailure(attempt ? attempts : -1, error);
            return false;
        }
    };

    if (useSaved) {
        CKvMisc::GetParsedConnectString(m_strLoginUID, m_strLoginPWD, m_strLoginSVR, true);
        CKvDbInfo info(m_strLoginUID, m_strLoginPWD, m_strLoginSVR);
        SetDbInfo(info);
        if (tryConnect(false))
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
        loggedOn = tryConnect(true);
    }
    return loggedOn;
}
