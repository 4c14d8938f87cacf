// CKvMisc's database login: the process-wide user, password and service,
// the login files and the command-line form.  The file format is in
// KvLoginFile.cpp, the dialog in KvGuiDbInfo.cpp.
#include "KvMisc.h"

#include "HomeFolder_p.h"
#include "KvCryptString.h"
#include "KvGuiDbInfo.h"
#include "KvLoginFile_p.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kLoginFile = "kvLogin.ini";

// Owner-only for the per-user file; the all-users file is also readable by
// the owner's group, the users who share the installation.
constexpr mode_t kUserFileMode = 0600;
constexpr mode_t kSharedFileMode = 0640;

// "" without a work folder: the per-user file is then neither read nor written.
std::string UserLoginPath()
{
    return CKvUtRegistry::S_GetUserWorkPath(kLoginFile);
}

std::string SharedLoginPath()
{
    return kvcommon::HomeFolder() + "\\APP" + "\\" + kLoginFile;
}

// Writes the login file through a temporary; false, with the cause, when
// it cannot be written.
bool WriteLoginFile(const std::string& native, const std::string& text, mode_t mode, std::string& error)
{
    kvfs::AtomicFile out(native);
    // (a password is never kept under a wider mode than asked)
    if (out.IsOpen() && kvfs::SetModeFd(out.Descriptor(), mode) != 0) {
        error = "cannot set the mode of " + native + ": " + std::strerror(errno);
        return false;
    }
    if (out.IsOpen() && out.Write(text) && out.Commit())
        return true;
    error = out.Error();
    return false;
}

bool WriteOrReport(const std::string& path, const std::string& text, mode_t mode)
{
    const std::string native = kvfs::NativePath(path);
    std::string error;
    if (WriteLoginFile(native, text, mode, error))
        return true;
    // the path and the system's cause: a full or read-only folder says so
    KvShowMessage((native + " could not be written: " + error + ".").c_str(), "", KV_MB_OK);
    return false;
}

// Writes `login` to the login file(s), the all-users file first when asked;
// false when it is not encrypted or the all-users file cannot be written.
bool SaveLogin(const kvlogin::Login& login, bool allUsers)
{
    CKvCryptString crypt;
    std::string text;
    if (!kvlogin::Format(login, crypt, text)) {
        KvShowMessage("The password could not be encrypted; the login was not saved.", "", KV_MB_OK);
        return false;
    }
    if (allUsers && !WriteOrReport(SharedLoginPath(), text, kSharedFileMode))
        return false;
    // without a work folder there is no per-user file (the start said so)
    const std::string user = UserLoginPath();
    if (!user.empty())
        WriteOrReport(user, text, kUserFileMode);
    return true;
}

// The login the dialog took, waiting for a logon with it to succeed.  The
// logons are told from any thread (a report window's worker connects).
struct PendingLogin
{
    bool waiting = false;
    bool allUsers = false;
    kvlogin::Login login;

    bool Is(const std::string& u, const std::string& p, const std::string& s) const
    {
        return waiting && u == login.user && p == login.password && s == login.service;
    }
    void Clear()
    {
        std::fill(login.password.begin(), login.password.end(), '\0');
        *this = PendingLogin();
    }
};

std::mutex g_pendingMutex;

// The broken login file said last, with its stamp: a start reads it for the
// saved login and again for the dialog's defaults, and says it once.
std::mutex g_brokenMutex;
std::string g_brokenSaid;

bool FirstSayingOf(const std::string& file)
{
    const std::string said = file + "\n" + kvfs::StampOf(file);
    std::lock_guard<std::mutex> lock(g_brokenMutex);
    if (said == g_brokenSaid)
        return false;
    g_brokenSaid = said;
    return true;
}

PendingLogin& Pending()
{
    static PendingLogin pending;
    return pending;
}

std::string Trim(const std::string& s)
{
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

} // namespace

std::string CKvMisc::m_strUID;
std::string CKvMisc::m_strPWD;
std::string CKvMisc::m_strServer;
bool CKvMisc::m_bConnection = false;
bool CKvMisc::m_bHeld = false;

void CKvMisc::RunLoginDialog()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        std::fprintf(stderr, "No database login: %s cannot be read and there is no window to ask for one.\n",
                     kLoginFile);
        std::exit(1);
    }
    int result = kvui::IDCANCEL;
    bool setDefault = false;
    auto ask = [&] {
        CKvGuiDbInfo dlg(nullptr);
        result = dlg.DoModal();
        setDefault = dlg.GetDefDbInfo();
    };
    // windows live on the application's thread; a worker waits for the answer
    if (QThread::currentThread() == app->thread())
        ask();
    else
        QMetaObject::invokeMethod(app, ask, Qt::BlockingQueuedConnection);
    if (result != kvui::IDOK)
        std::exit(0);
    if (setDefault)
        S_SaveLoginOnLogon(true);
}

std::string CKvMisc::GetConnectString()
{
    if (!m_bConnection) {
        if (!GetConnectStringFromFile())
            RunLoginDialog();
        m_bConnection = true;
    }
    return m_strUID + "/" + m_strPWD + "@" + m_strServer;
}

void CKvMisc::GetParsedConnectString(std::string& user, std::string& password, std::string& service, bool useSaved)
{
    // Settled anew unless a host holds the login: its modules use the
    // host's login, not a file of their own or the dialog.
    if (!useSaved || !m_bHeld) {
        m_bConnection = false;
        if (!useSaved || !GetConnectStringFromFile())
            RunLoginDialog();
    }
    m_bConnection = true;
    user = m_strUID;
    password = m_strPWD;
    service = m_strServer;
}

void CKvMisc::SetConnectString(const std::string& user, const std::string& password, const std::string& service)
{
    m_strUID = user;
    m_strPWD = password;
    m_strServer = service;
    m_bConnection = true;
}

void CKvMisc::GetLogin(std::string& user, std::string& password, std::string& service)
{
    user = m_strUID;
    password = m_strPWD;
    service = m_strServer;
}

void CKvMisc::HoldLogin(const std::string& user, const std::string& password, const std::string& service)
{
    SetConnectString(user, password, service);
    m_bHeld = true;
}

void CKvMisc::ReleaseLogin()
{
    m_bHeld = false;
}

bool CKvMisc::S_SetConnectStringFromCmdLine(const std::string& commandLine)
{
    const std::string text = Trim(commandLine);
    const char* blanks = " \t";
    size_t userEnd = text.find_first_of(blanks);
    if (text.empty() || userEnd == std::string::npos)
        return false;
    size_t pwdBegin = text.find_first_not_of(blanks, userEnd);
    size_t pwdEnd = text.find_first_of(blanks, pwdBegin);
    if (pwdEnd == std::string::npos)
        return false;
    size_t serviceBegin = text.find_first_not_of(blanks, pwdEnd);
    SetConnectString(text.substr(0, userEnd), text.substr(pwdBegin, pwdEnd - pwdBegin), text.substr(serviceBegin));
    return true;
}

bool CKvMisc::SaveConnectStringToFile(bool allUsers)
{
    return SaveLogin({m_strUID, m_strPWD, m_strServer, false}, allUsers);
}

void CKvMisc::S_SaveLoginOnLogon(bool allUsers)
{
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    PendingLogin& pending = Pending();
    pending.Clear();
    pending.allUsers = allUsers;
    pending.login = {m_strUID, m_strPWD, m_strServer, false};
    pending.waiting = true;
}

void CKvMisc::S_LogonSucceeded(const std::string& user, const std::string& password, const std::string& service)
{
    PendingLogin saved;
    {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        if (!Pending().Is(user, password, service))
            return;
        saved = Pending();
        Pending().Clear();
    }
    // the login that logged on is the one saved, whatever the process login is now
    SaveLogin(saved.login, saved.allUsers);
    saved.Clear();
}

void CKvMisc::S_LogonFailed(const std::string& user, const std::string& password, const std::string& service)
{
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    if (Pending().Is(user, password, service))
        Pending().Clear();
}

bool CKvMisc::GetConnectStringFromFile()
{
    if (m_bConnection)
        return true;
    std::string path = UserLoginPath();
    mode_t mode = kUserFileMode;
    std::string bytes;
    if (path.empty() || !kvfs::ReadFile(kvfs::NativePath(path), bytes)) {
        path = SharedLoginPath();
        mode = kSharedFileMode;
        if (!kvfs::ReadFile(kvfs::NativePath(path), bytes)) {
            ErrorOpenning();
            return false;
        }
    }
    CKvCryptString crypt;
    kvlogin::Login login;
    kvlogin::Unread unread;
    switch (kvlogin::Parse(bytes, crypt, login, &unread)) {
    case kvlogin::Result::NotLoginFile:
        return false;
    case kvlogin::Result::Broken:
        // the line that does not read, after the message of a file cut short
        if (FirstSayingOf(kvfs::NativePath(path)))
            KvShowMessage(("Error when reading file kvLogin.ini\n" +
                           kvfs::LineNotReadText(kvfs::NativePath(path), unread.line, unread.what))
                              .c_str(),
                          "", KV_MB_OK);
        return false;
    case kvlogin::Result::Ok:
        break;
    }
    m_strUID = login.user;
    m_strPWD = login.password;
    m_strServer = login.service;
    // A plain-text password does not stay on disk: the file is rewritten
    // encrypted (silently kept as it was when that is not allowed).
    std::string text;
    std::string error;
    if (login.oldForm && kvlogin::Format(login, crypt, text))
        WriteLoginFile(kvfs::NativePath(path), text, mode, error);
    return true;
}

void CKvMisc::DeleteLoginFile()
{
    const std::string path = UserLoginPath();
    if (path.empty())
        return;
    const std::string native = kvfs::NativePath(path);
    if (kvfs::Remove(native) != 0 && errno != ENOENT)
        KvShowMessage((native + " could not be removed: " + std::strerror(errno) + ".").c_str(), "", KV_MB_OK);
}

void CKvMisc::ErrorOpenning()
{
}

void CKvMisc::ErrorReading(FILE* file)
{
    KvShowMessage("Error when reading file kvLogin.ini", "", KV_MB_OK);
    if (file)
        std::fclose(file);
}
