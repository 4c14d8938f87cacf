// The report-server dialog: the builders' class-wide server name and its
// "server.tsf" for this user or for every user of the installation.
#include "ZVGuiServerNameDlg.h"

#include "KvGenericReportBuilder.h"
#include "KvLog.h"
#include "KvServerNameDlg.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QLineEdit>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>

using namespace kvui;

namespace {

std::string HomeFolder()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
}

// "" without a work folder
std::string WorkFolder()
{
    return CKvUtRegistry::S_GetUserWorkFolder();
}

bool IsFolder(const std::string& path)
{
    return !path.empty() && path != CKvUtRegistry::NO_VALUE && kvfs::IsFolder(kvfs::NativePath(path));
}

} // namespace

CZVGuiServerNameDlg::CZVGuiServerNameDlg(QWidget* parent)
    : KvDialog(CKvServerNameDlg::Resource(), parent)
{
}

CZVGuiServerNameDlg::~CZVGuiServerNameDlg() = default;

bool CZVGuiServerNameDlg::OnInitDialog()
{
    // Without a name the box shows "Currently no server name set" as its
    // grey hint, not as text the user must delete before typing.
    const std::string name = CKvGenericReportBuilder::S_GetServerName();
    if (name == CKvGenericReportBuilder::NO_SERVER_NAME)
        Item<QLineEdit>(IDC_SERVER_NAME)->setPlaceholderText(QString::fromStdString(name));
    else
        SetDlgItemText(IDC_SERVER_NAME, name);
    // The shared file is what every user reads first: only a user who may
    // write it gets the choice, not anyone on a local installation.
    EnableItem(IDC_SAVE_ALL_USERS, IsServerInstall() && CanWriteSharedSettings());
    SetDlgItemText(IDC_SAVE_ALL_USERS, "Save to all users");
    CheckDlgButton(IDC_SAVE_ALL_USERS, true);
    return true;
}

void CZVGuiServerNameDlg::OnOK()
{
    std::string name = GetDlgItemText(IDC_SERVER_NAME);
    // an empty box under the hint holds the hint's name, as the box did
    if (name.empty() && Item<QLineEdit>(IDC_SERVER_NAME)->placeholderText().toStdString() ==
                            CKvGenericReportBuilder::NO_SERVER_NAME)
        name = CKvGenericReportBuilder::NO_SERVER_NAME;
    CKvGenericReportBuilder::S_SetServerName(name);
    if (name.empty() || name == CKvGenericReportBuilder::NO_SERVER_NAME) {
        ShowMessage("Please enter the server name for the report");
        return;
    }
    SaveServerName();
    EndDialog(IDOK);
}

std::string CZVGuiServerNameDlg::GetURLFromReportBuilder(std::string path)
{
    return GetURL(CKvGenericReportBuilder::S_GetServerName(), path);
}

std::string CZVGuiServerNameDlg::GetURL(std::string server, std::string path)
{
    return "http://" + server + path;
}

bool CZVGuiServerNameDlg::SaveServerName()
{
    CKvSettings store;
    const std::string name = CKvGenericReportBuilder::S_GetServerName();
    store.SetString(CKvGenericReportBuilder::SERVER_NAME_KEY, name);
    bool allUsers = IsDlgButtonChecked(IDC_SAVE_ALL_USERS) && IsServerInstall() && CanWriteSharedSettings();
    if (allUsers && HasCredentials(name)) {
        // a logon never goes into the file every user reads
        CKvLog::Output("The server name carries a logon: it is saved for this user only.", KVLOG_SYSTEM, false);
        allUsers = false;
    }
    return SaveServerSettings(&store, CKvGenericReportBuilder::SERVER_FILE, !allUsers);
}

bool CZVGuiServerNameDlg::SaveServerSettings(CKvSettings* store, std::string fileName, bool toWorkFolder)
{
    const std::string base = toWorkFolder ? WorkFolder() : HomeFolder();
    // no folder at the root: without the folder nothing is kept, which is
    // said (the name holds until the program ends)
    if (base.empty() || base == CKvUtRegistry::NO_VALUE) {
        if (toWorkFolder)
            ShowMessage(CKvUtRegistry::S_WorkFolderNotSet());
        return false;
    }
    const std::string folder = base + "\\SETTINGS";
    // one that cannot be made is said by the write, which names the cause
    kvfs::MakeFolder(kvfs::NativePath(folder));
    store->SetFilename(folder + "\\" + fileName);
    return store->WriteSettings();
}

bool CZVGuiServerNameDlg::IsServerInstall()
{
    // Windows asked for a fixed local drive; here: a local file system
    const std::string home = HomeFolder();
    if (!IsFolder(home))
        return false;
    struct statfs info = {};
    if (kvfs::FileSystemOf(kvfs::NativePath(home), info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:     // NFS
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x517B:     // SMB
    case 0x65735546: // FUSE (sshfs and the like)
        return false;
    default:
        return true;
    }
}

bool CZVGuiServerNameDlg::CanWriteSharedSettings()
{
    const std::string home = HomeFolder();
    if (!IsFolder(home))
        return false;
    const std::string settings = kvfs::NativePath(home + "\\SETTINGS");
    struct stat st;
    const bool there = kvfs::StatOf(settings, st) == 0;
    if (there && S_ISDIR(st.st_mode))
        return kvfs::AccessOf(settings, W_OK) == 0;
    // a file where the folder belongs: the shared file cannot be saved
    if (there)
        return false;
    return kvfs::AccessOf(kvfs::NativePath(home), W_OK) == 0;
}

bool CZVGuiServerNameDlg::HasCredentials(const std::string& name)
{
    std::string rest = name;
    const size_t scheme = rest.find("://");
    if (scheme != std::string::npos)
        rest = rest.substr(scheme + 3);
    const size_t at = rest.find('@');
    return at != std::string::npos && rest.find('/') > at;
}
