// Commands of the host: the report-server name and its two files, the
// outside loader, the map export, the map output sizes and the reload of
// the user's default settings.
#include "KvLibrary_App.h"
#include "KvLibrary_Doc.h"

#include "KvGenericReportBuilder.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProgramStarter.h"
#include "KvServerNameDlg.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The server name's file of the home folder (system) or the work folder; ""
// without that folder: no file is then read or written.
std::string ServerFile(bool system)
{
    const std::string folder = system ? HomeFolder() : WorkFolder();
    return folder.empty() ? folder : folder + (system ? "\\APP\\" : "\\SETTINGS\\") + KVS_SERVER_TSF;
}

void Message(const std::string& text)
{
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
}

// A folder that cannot be made is logged; the write into it then fails and
// says so.
void MakeFolder(const std::string& folder)
{
    std::error_code error;
    const std::string path = kvfs::NativePath(folder);
    if (!kvfs::MakeFolders(path, error))
        CKvLog::Output(kvfs::FolderNotMade(path, error), KVLOG_SYSTEM, false);
}

} // namespace

bool CKvLibrary_App::ReadServerInfo(std::string& name, bool system, bool quiet)
{
    CKvSettings settings;
    const std::string file = ServerFile(system);
    settings.SetFilename(file);
    name = CKvGenericReportBuilder::NO_SERVER_NAME;
    if (file.empty() || !settings.ReadSettings(false)) {
        if (!quiet)
            Message("UNABLE to Read Server Info from file");
        return false;
    }
    settings.GetString(KVS_SERVER_NAME, name);
    return true;
}

std::string CKvLibrary_App::ServerNameForReports()
{
    CKvGenericReportBuilder::S_GetServerName();
    // The system copy first, else the user's own copy (the one the dialog
    // always writes); with neither, the user is asked once more.
    std::string name;
    for (int pass = 0; pass < 2; ++pass) {
        if (ReadServerInfo(name, true, true) || ReadServerInfo(name, false, true))
            return name;
        if (pass == 0)
            OnSetServer();
    }
    Message(std::string(CKvGenericReportBuilder::NO_SERVER_NAME) + ": the report does not run.");
    return std::string();
}

void CKvLibrary_App::OnSetServer()
{
    ShowDiagnostic("OnSetServer");
    CKvServerNameDlg dialog;
    std::string name;
    const bool read = ReadServerInfo(name, true);
    ShowDiagnostic("Server => " + name);
    if (read)
        dialog.SetServerName(name);
    if (dialog.DoModal() != kvui::IDOK)
        return;
    name = dialog.GetServerName();
    CKvGenericReportBuilder::S_SetServerName(name);
    const bool system = dialog.GetSystemCheck();
    CKvSettings settings;
    settings.SetString(KVS_SERVER_NAME, name);
    const auto write = [&settings](const std::string& file) {
        MakeFolder(file.substr(0, file.rfind('\\') + 1));
        settings.SetFilename(file);
        return settings.WriteSettings();
    };
    if (system && (ServerFile(true).empty() || !write(ServerFile(true))))
        Message("UNABLE to save Server Info to System folder");
    if (ServerFile(false).empty())
        Message(CKvUtRegistry::S_WorkFolderNotSet());
    else if (!write(ServerFile(false)))
        Message("UNABLE to save Server Info to User folder");
}

void CKvLibrary_App::StartLoader()
{
    // The command of the registry value LOADDESK, else the loader beside the
    // home folder; started directly with its argument list.
    const std::string value = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "LOADDESK", false);
    std::vector<std::string> argv;
    std::istringstream in(value == CKvUtRegistry::NO_VALUE ? std::string() : value);
    for (std::string word; in >> word;)
        argv.push_back(word);
    if (argv.empty())
        argv.push_back(HomeFolder() + "\\LoadDesk\\LoadDesk");
    const std::string program = tambrin::FindProgram(kvfs::NativePath(argv.front()));
    if (program.empty()) {
        Message("Unable to open the LoadDesk application.");
        return;
    }
    argv.front() = program;
    if (!tambrin::StartProgram(argv, std::string()))
        Message("Unable to open the LoadDesk application.");
}

void CKvLibrary_App::ExportMap()
{
    CKvSettings settings;
    m_pDoc->Export(false, false, std::string(), &settings);
}

bool CKvLibrary_App::GetMapOutputParams(float* width, float* height, float* scale)
{
    CKvGuiSizingDlg dialog;
    const CKvMapBounds bounds = *m_pDoc->GetMapBoundPtr();
    CMinMax2Dd_t extent;
    extent.m_dMinX = bounds.GetXMin();
    extent.m_dMaxX = bounds.GetXMax();
    extent.m_dMinY = bounds.GetYMin();
    extent.m_dMaxY = bounds.GetYMax();
    dialog.SetUnit(bounds.GetFeet() ? 0 : 1);
    dialog.SetBounds(extent);
    dialog.SetScale(bounds.GetScale());
    dialog.IsCGM(true);
    if (dialog.DoModal() != kvui::IDOK)
        return false;
    if (width)
        *width = dialog.GetPageWidthSize();
    if (height)
        *height = dialog.GetPageHeightSize();
    if (scale)
        *scale = static_cast<float>(dialog.GetScale());
    return true;
}

void CKvLibrary_App::LoadUserDefaultSettings()
{
    m_pDoc->GetLayerManager()->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
    m_pDoc->LoadDefaultMapSettings();
    ReadLayerSwitches(true);
}
