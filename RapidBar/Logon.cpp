// The interactive logon of the quick-report bar: the saved logon file, then
// the "TAMBRIN Report Login" dialog, at most three tries in all.
#include "RapidBar.h"
#include "RapidBar_p.h"
#include "ReportLoginDlg.h"

#include "KvCryptString.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLoginFile_p.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <QApplication>
#include <QLineEdit>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

using namespace kvui;
using rapidbar::CopyField;
using rapidbar::Locked;
using rapidbar::State;

namespace {

// "" without the folder
std::string Folder(bool home)
{
    if (!home)
        return CKvUtRegistry::S_GetUserWorkFolder();
    const std::string folder =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    return folder == CKvUtRegistry::NO_VALUE ? std::string() : folder;
}

// "" without the folder: no file in the current one
std::string AppFile(const std::string& folder, const std::string& name)
{
    return folder.empty() ? folder : kvfs::NativePath(kvfs::JoinPath(folder, "App\\" + name));
}

// The logon fits the shared record's fields.
bool Fits(const std::string& user, const std::string& password, const std::string& database)
{
    const auto& s = State();
    return user.size() < sizeof s.user && password.size() < sizeof s.password &&
           database.size() < sizeof s.database;
}

void Share(const std::string& user, const std::string& password, const std::string& database)
{
    Locked lock;
    auto& s = State();
    CopyField(s.user, user.c_str());
    CopyField(s.password, password.c_str());
    CopyField(s.database, database.c_str());
}

} // namespace

const DialogResource& CReportLoginDlg::Resource()
{
    static const DialogResource r{
        IDD, "TAMBRIN Report Login", "MS Sans Serif", 8, 195, 118, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "User Name:", 32, 21, 37, 8, 0},
            {IDC_USER, Kind::Edit, "", 70, 19, 87, 14, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "Password:", 36, 42, 33, 8, 0},
            {IDC_PASSWORD, Kind::Edit, "", 70, 39, 88, 14, st::AutoHScroll | st::Border | st::Password},
            {IDC_STATIC, Kind::Static, "Connect Alias:", 25, 62, 44, 8, 0},
            {IDC_ALIAS, Kind::Edit, "", 70, 59, 114, 14, st::AutoHScroll | st::Border},
            {IDOK, Kind::Button, "OK", 41, 91, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 104, 91, 50, 14, 0},
        }};
    return r;
}

CReportLoginDlg::CReportLoginDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

bool CReportLoginDlg::OnInitDialog()
{
    // the shared record holds 27 characters of user and password
    for (auto [id, length] : {std::pair{IDC_ALIAS, 100}, {IDC_PASSWORD, 27}, {IDC_USER, 27}})
        if (auto* edit = Item<QLineEdit>(id))
            edit->setMaxLength(length);
    SetDlgItemText(IDC_ALIAS, m_strAlias);
    SetDlgItemText(IDC_PASSWORD, m_strPassword);
    SetDlgItemText(IDC_USER, m_strUser);
    return true;
}

void CReportLoginDlg::OnOK()
{
    const std::string user = GetDlgItemText(IDC_USER);
    const std::string password = GetDlgItemText(IDC_PASSWORD);
    const std::string alias = GetDlgItemText(IDC_ALIAS);
    if (!Fits(user, password, alias)) {
        rapidbar::Message("The user name and the password may have at most 27 characters, the connect alias 107.");
        return;
    }
    m_strUser = user;
    m_strPassword = password;
    m_strAlias = alias;
    EndDialog(IDOK);
}

bool CReportLoginDlg::ReadLogonFile(const std::string& fileName)
{
    const std::string work = Folder(false);
    m_strFile = AppFile(work, fileName);
    // the work folder's own file, then the ones older versions left
    const std::string candidates[] = {m_strFile, AppFile(Folder(true), fileName), AppFile(work, "KvReport.ini")};
    for (const std::string& path : candidates) {
        std::string bytes;
        if (path.empty() || !kvfs::ReadFile(path, bytes))
            continue;
        CKvCryptString crypt;
        kvlogin::Login login;
        if (kvlogin::Parse(bytes, crypt, login) != kvlogin::Result::Ok ||
            !Fits(login.user, login.password, login.service))
            return false;
        m_strUser = login.user;
        m_strPassword = login.password;
        m_strAlias = login.service;
        return true;
    }
    return false;
}

// Saved only after the logon worked, readable by the user alone.
bool CReportLoginDlg::SaveLogonFile() const
{
    CKvCryptString crypt;
    std::string cipher;
    if (m_strFile.empty() || !crypt.Encrypt(m_strPassword, cipher))
        return false;
    const std::string text = CKvCryptString::GetStringForCryptedMode() + "\r\n" + m_strUser + "\r\n" +
                             kvlogin::PasswordLine(cipher) + "\r\n" + m_strAlias + "\r\n";
    std::error_code ec;
    kvfs::MakeFolders(std::filesystem::path(m_strFile).parent_path().string(), ec);
    kvfs::AtomicFile file(m_strFile, true);
    if (!file.IsOpen() || kvfs::SetModeFd(file.Descriptor(), 0600) != 0 || !file.Write(text))
        return false;
    return file.Commit();
}

extern "C" {

int GetOracleConnection(const char* fileName)
{
    CReportLoginDlg dlg;
    int result = IDCANCEL;
    bool askUser = true;
    if (dlg.ReadLogonFile(fileName ? fileName : "")) {
        Share(dlg.m_strUser, dlg.m_strPassword, dlg.m_strAlias);
        askUser = false;
    }
    bool fromDialog = false;
    const bool canAsk = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    for (int attempt = 0;; ++attempt) {
        bool last = false;
        if (askUser) {
            if (attempt >= 3)
                break;
            const int answer = canAsk ? dlg.DoModal() : IDCANCEL;
            if (answer == IDOK) {
                Share(dlg.m_strUser, dlg.m_strPassword, dlg.m_strAlias);
                fromDialog = true;
            } else {
                result = answer;
                last = true;
            }
        }
        std::string user, password, database;
        {
            Locked lock;
            user = State().user;
            password = State().password;
            database = State().database;
        }
        try {
            CKvDbInfo info(user, password, database);
            CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
            mgr.SetDbInfo(info);
            mgr.Connect();
            if (mgr.IsConnected()) {
                result = IDOK;
                mgr.Disconnect();
                break;
            }
        } catch (const CKvException& e) {
            rapidbar::Message(e.GetErrorMessage(true, true));
        }
        askUser = true;
        if (last)
            break;
    }
    // without a work folder (said at the start) the logon is not kept
    if (result == IDOK && fromDialog && !dlg.m_strFile.empty() && !dlg.SaveLogonFile())
        rapidbar::Message("The logon could not be saved in " + dlg.m_strFile + ".");
    return result == IDOK ? 1 : 0;
}

int GetLoginDb(const char* fileName, char* user, char* password, char* database)
{
    if (!GetOracleConnection(fileName))
        return 1;
    Locked lock;
    const auto& s = State();
    if (user)
        std::memcpy(user, s.user, std::strlen(s.user) + 1);
    if (password)
        std::memcpy(password, s.password, std::strlen(s.password) + 1);
    if (database)
        std::memcpy(database, s.database, std::strlen(s.database) + 1);
    return 0;
}

} // extern "C"
