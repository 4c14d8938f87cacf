// The 3-D and ZV document bases: the start module of the ZV host with its
// settings file, and the project's global settings file.
#include "KvZVDocument.h"

#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "KvLog.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

const char* const kGlobalsFile = "Globals.tsf";
const char* const kStartModuleKey = "ZVMAIN_START_MODULE";

// Creates one folder level (an existing folder is fine).  A folder the
// system refuses is said with its cause, and false: the settings file in
// it is then neither read nor kept, rather than refused again at the close.
bool MakeFolder(const std::string& folder)
{
    std::string native = kvfs::NativePath(folder);
    int cause = CKvSettings::S_MakeFolder(native);
    if (cause == 0 && kvfs::IsFolder(native))
        return true;
    if (cause == 0)
        cause = EEXIST;
    const std::string text = kvfs::FolderNotMade(native, std::error_code(cause, std::generic_category())) +
                             ".\nThe settings in it are not kept.";
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}

} // namespace

ZVDocType CZVDocument::m_eStartModule = ZV_EXPRESS;

CKvDisp3DDoc::CKvDisp3DDoc() = default;
CKvDisp3DDoc::~CKvDisp3DDoc() = default;

bool CKvDisp3DDoc::OnNewDocument()
{
    return CKvTempDoc::OnNewDocument();
}

CZVDocument::CZVDocument() = default;
CZVDocument::~CZVDocument() = default;

bool CZVDocument::OnNewDocument()
{
    return CKvTempDoc::OnNewDocument();
}

void CZVDocument::V_SettingsSaveasdefault()
{
    CKvTempDoc::V_SettingsSaveasdefault();
}

void CZVDocument::V_SettingsReset()
{
    CKvTempDoc::V_SettingsReset();
}

std::string CZVDocument::S_HostSettingsFile()
{
    // "" without a work folder: the settings are then neither read nor kept
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("Savefiles\\");
    if (folder.empty() || !MakeFolder(folder))
        return std::string();
    return folder + kGlobalsFile;
}

void CZVDocument::S_LoadGlobalSettingsForZVMain()
{
    CKvSettings settings;
    const std::string file = S_HostSettingsFile();
    settings.SetFilename(file);
    if (!file.empty())
        settings.ReadSettings(false);
    int module = 0;
    if (settings.GetInteger(kStartModuleKey, module)) {
        m_eStartModule = static_cast<ZVDocType>(module);
        return;
    }
    m_eStartModule = ZV_EXPRESS;
    settings.SetInteger(kStartModuleKey, ZV_EXPRESS);
    if (!file.empty())
        settings.WriteSettings();
}

void CZVDocument::S_SaveGlobalSettingsForZVMain()
{
    CKvSettings settings;
    const std::string file = S_HostSettingsFile();
    if (file.empty())
        return;
    settings.SetFilename(file);
    // The file keeps the host's other settings: only the start module changes.
    settings.ReadSettings(false);
    settings.SetInteger(kStartModuleKey, m_eStartModule);
    settings.WriteSettings();
}

bool CZVDocument::ZVReadGlobalSettings(bool read)
{
    CKvSettings* global = GetGlobalSettings();
    if (!global)
        return false;
    const std::string project = GetProjInfo() ? GetProjInfo()->GetProjFolder() : std::string();
    global->SetString("TEST_GLOBAL", "Test" + project);
    // no map folder without a work folder: nothing is read or written
    if (GetSettingsMgr()->GetPathName().empty()) {
        global->SetFilename(std::string());
        return false;
    }
    const std::string folder = GetSettingsMgr()->GetPathName() + project + "\\";
    if (!MakeFolder(folder)) {
        global->SetFilename(std::string());
        return false;
    }
    global->SetFilename(folder + kGlobalsFile);
    return read ? global->ReadSettings(false) : false;
}
