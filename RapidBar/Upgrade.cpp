// Upgrade of an installation, the index check and the message dialogs.
#include "RapidBar.h"
#include "RapidBar_p.h"
#include "ReportMsgDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <QCheckBox>
#include <QLabel>

#include <filesystem>
#include <sstream>
#include <string>
#include <strings.h>
#include <system_error>
#include <vector>

using namespace kvui;
using rapidbar::Locked;
using rapidbar::Message;
using rapidbar::State;

namespace {

namespace fs = std::filesystem;

const char* const kReportKey = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";

void SetShowRegistry(bool show)
{
    Locked lock;
    State().showRegistryMessages = show;
}

void Revise(const char* text)
{
    KvShowMessage(text, "Revise Settings Folder", KV_MB_OK);
}

// "" without a work folder
std::string FlagFile()
{
    const std::string file = CKvUtRegistry::S_GetUserWorkPath("SETTINGS\\DLGFLAG.SET");
    return file.empty() ? file : kvfs::NativePath(file);
}

// Every file and folder of `from` copied into `to`, replacing files there
// (links followed; an entry that is neither, such as a link to nothing, is
// passed over): false at the first that fails, with `error` naming it.
bool CopyFolder(const std::string& from, const std::string& to, std::string& error)
{
    std::vector<std::string> names;
    std::error_code ec;
    if (!kvfs::ListFolder(from, names, ec)) {
        error = "The folder " + from + " could not be read: " + ec.message();
        return false;
    }
    for (const std::string& name : names) {
        const std::string source = kvfs::JoinPath(from, name);
        const std::string target = kvfs::JoinPath(to, name);
        if (kvfs::IsFolder(source)) {
            if (!kvfs::MakeFolders(target, ec)) {
                error = kvfs::FolderNotMade(target, ec);
                return false;
            }
            if (!CopyFolder(source, target, error))
                return false;
        } else if (kvfs::IsFile(source) && !kvfs::CopyFile(source, target, &error)) {
            return false;
        }
    }
    return true;
}

bool MoveSettingsFolder()
{
    char folder[1024] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder) != 0)
        return false;
    if (std::strlen(folder) >= 251) {
        Revise("New Folder Name Too Long");
        return false;
    }
    const std::string target = kvfs::NativePath(std::string(folder) + "\\Settings");
    std::error_code ec;
    if (kvfs::Exists(target))
        return true;
    if (!kvfs::MakeFolders(target, ec)) {
        Revise("Unable to create Directory");
        return false;
    }
    const char* old = GetRegValue("SOFTWARE\\KVI", "WORK_DIR");
    const std::string oldFolder = old ? old : "";
    if (oldFolder.size() >= 251) {
        Revise("Old Folder Name Too Long");
        return false;
    }
    const std::string source = kvfs::NativePath(oldFolder + "\\Settings");
    // an empty value names no folder (not one at the root)
    if (oldFolder.empty() || !kvfs::IsFolder(source)) {
        Revise("Old Folder Missing");
        return false;
    }
    // a copy that fails is said, with the file and the cause
    std::string error;
    if (!CopyFolder(source, target, error)) {
        Revise(error.c_str());
        return false;
    }
    std::vector<std::string> left;
    if (kvfs::ListFolder(source, left, ec) && left.empty())
        kvfs::Remove(source);
    return true;
}

} // namespace

namespace rapidbar {

bool ShowDialogs()
{
    std::string bytes;
    const std::string path = FlagFile();
    if (path.empty() || !kvfs::ReadFile(path, bytes) || bytes.empty())
        return true;
    return bytes[0] != '0';
}

bool WriteShowDialogs(bool show)
{
    const std::string path = FlagFile();
    if (path.empty())
        return false; // not kept without a work folder (said at the start)
    const std::string folder = fs::path(path).parent_path().string();
    if (std::error_code ec; !kvfs::MakeFolders(folder, ec)) {
        Message(kvfs::FolderNotMade(folder, ec));
        return false;
    }
    std::string error;
    if (!kvfs::WriteFileAtomic(path, show ? "1" : "0", &error)) {
        Message(path + " could not be opened: " + error);
        return false;
    }
    return true;
}

} // namespace rapidbar

const DialogResource& CReportMsgDlg::Resource()
{
    static const DialogResource r{
        IDD, "Report", "MS Sans Serif", 8, 294, 94, st::ModalFrame | st::SysMenu,
        {
            {IDC_MESSAGE, Kind::Static, "", 13, 15, 267, 28, 0},
            {IDC_SHOW, Kind::CheckBox, "", 7, 47, 270, 22, st::Multiline},
            {IDOK, Kind::Button, "OK", 121, 73, 50, 14, st::Default},
        }};
    return r;
}

CReportMsgDlg::CReportMsgDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

bool CReportMsgDlg::OnInitDialog()
{
    SetDlgItemText(IDC_MESSAGE, m_strMessage);
    SetDlgItemText(IDC_SHOW, "Uncheck if you do not want to display this dialog box anymore (To turn this back on, "
                             "from menu, go to Tools/Options and click 'Yes')");
    CheckDlgButton(IDC_SHOW, true);
    return true;
}

void CReportMsgDlg::OnOK()
{
    if (!IsDlgButtonChecked(IDC_SHOW))
        rapidbar::WriteShowDialogs(false);
    EndDialog(IDOK);
}

bool CDatasetMsgDlg::OnInitDialog()
{
    CReportMsgDlg::OnInitDialog();
    if (m_bHideCheckBox)
        ShowItem(IDC_SHOW, false);
    return true;
}

extern "C" {

void UpgradeLib(void)
{
    SetShowRegistry(false);
    const char* version = GetRegValue(kReportKey, "VERSION");
    // the grid controls of the report windows need no installation here
    if (strcasecmp(version ? version : "", "v4.5") < 0)
        SetRegValue(kReportKey, "VERSION", "v4.5");
    SetShowRegistry(true);
    MoveSettingsFolder();
}

int CheckIndexes(const char* tableName)
{
    const std::string table = tableName ? tableName : "";
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        if (!mgr.Connect() || !mgr.IsConnected()) {
            Message("CheckIndexes - connect to database failed ");
            return 0;
        }
        mgr.Select("select ic.index_name, ic.column_name,ic.column_position col_pos, ix.uniqueness \tfrom "
                   "user_indexes ix, user_ind_columns ic \twhere ic.index_name = ix.index_name \tand ic.table_name = " +
                   kvora::QuoteLiteral(table));
        const bool indexed = mgr.NumberOfRows() > 0;
        mgr.FreeData();
        mgr.Disconnect();
        if (!indexed)
            Message(table + " was not indexed ");
        return indexed ? 1 : 0;
    } catch (const CKvException& e) {
        Message(e.GetErrorMessage(true, true));
        return 0;
    }
}

void OpenDatasetMsgDlg(const char* datasetList)
{
    std::istringstream in(datasetList ? datasetList : "");
    std::string names;
    bool scout = false, other = false;
    for (std::string element; std::getline(in, element, ',');) {
        const size_t dot = element.find('.');
        const std::string name = dot == std::string::npos ? element : element.substr(dot + 1);
        if (name == "SCOUT" || name == "SCOUTCHECK") {
            scout = true;
        } else {
            other = true;
            names += name + ", ";
        }
    }
    if (!other)
        return;
    while (!names.empty() && (names.back() == ',' || names.back() == ' '))
        names.pop_back();
    CDatasetMsgDlg dlg;
    dlg.m_strMessage = names + "\nUnable to generate report with above dataset(s)\nOnly Scout or Scoutcheck datasets "
                               "can be used for Scout Ticket or Drilling format";
    if (scout) {
        if (!rapidbar::ShowDialogs())
            return;
    } else {
        dlg.m_bHideCheckBox = true;
    }
    dlg.DoModal();
}

void OpenMsgDlg(const char* text)
{
    if (!rapidbar::ShowDialogs())
        return;
    CReportMsgDlg dlg;
    dlg.m_strMessage = text ? text : "";
    dlg.DoModal();
}

void SetMessageDlgFlag(int show)
{
    if (rapidbar::ShowDialogs() != (show != 0))
        rapidbar::WriteShowDialogs(show != 0);
}

} // extern "C"
