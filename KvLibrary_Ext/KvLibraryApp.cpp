// The application object: start-up and exit, logon, the host settings
// file, diagnostic messages, the template level and the builds the exports
// run.
#include "KvLibrary_App.h"
#include "KvLibrary_Doc.h"

#include "KvColor.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbEngine.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kInstallKey = "SOFTWARE\\KORVANE\\TAMBRIN EXTENSION";

std::string RegistryFolder(const std::string& path, const std::string& key)
{
    const std::string value = CKvUtRegistry::GetRegistry(path, key, false);
    return value == CKvUtRegistry::NO_VALUE ? std::string() : value;
}

} // namespace

CKvLibrary_App& TheApp()
{
    static CKvLibrary_App app;
    return app;
}

std::string HomeFolder()
{
    return RegistryFolder(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey());
}

std::string WorkFolder()
{
    // The user's own work folder, as the settings and the log take it; ""
    // without one.
    return CKvUtRegistry::S_GetUserWorkFolder();
}

int CKvLibrary_App::InitInstance()
{
    kvui::WaitCursor wait;
    CKvMisc::SetKVAppSpec("GIS");
    CKvUtRegistry::S_SetHomePath(kInstallKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kInstallKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetInstallKey("INSTALL_OPTION");
    CKvUtRegistry::S_SetPathOnLLdrv();
    CKvUtRegistry::S_CheckUserWorkFolder();
    // Module state, OLE and resource registration have no meaning here; the
    // libraries that keep a start-up of their own get it.
    InitDbEngineDll();
    InitLayerDll();
    // The system log of the host's session: the work folder's log file.
    m_pLogFile = new CKvLogFile;

    m_pDoc = new CKvLibrary_Doc;
    m_bMapBuilt = false;
    m_vecPickedNames.clear();
    m_pReportConnection = nullptr;
    m_pLayerMgr = m_pDoc->GetLayerManager();
    m_bDiagnostic = false;
    ReadHostSettings();
    if (CKvProjectInfo* info = m_pDoc->GetProjInfo())
        info->SetISGIS(true);
    CKvColor::LoadFile(HomeFolder() + "\\TAB");
    ReadLayerSwitches(true);
    return 1;
}

int CKvLibrary_App::ExitInstance()
{
    if (m_pReportConnection) {
        m_pReportConnection->FreeData();
        if (m_pReportConnection->IsConnected())
            m_pReportConnection->Disconnect();
        delete m_pReportConnection;
        m_pReportConnection = nullptr;
    }
    delete m_pDoc;
    m_pDoc = nullptr;
    m_pLayerMgr = nullptr;
    CKvLog::AttachLogFile(nullptr);
    delete m_pLogFile;
    m_pLogFile = nullptr;
    return 0;
}

bool CKvLibrary_App::ConnectDatabase(bool useSavedLogin)
{
    CKvDbAbsDataMgr mgr(1);
    return mgr.OnConnection(useSavedLogin);
}

std::string CKvLibrary_App::ComposeLoginText()
{
    m_strLoginText = CKvDbAbsDataMgr::m_strLoginUID + "\\" + CKvDbAbsDataMgr::m_strLoginPWD + "\\" +
                     CKvDbAbsDataMgr::m_strLoginSVR;
    return m_strLoginText;
}

void CKvLibrary_App::ReloadColorTables()
{
    CKvLog::Output("KvLibrary_Ext::InitInstance", KVLOG_SYSTEM, false);
    CKvColor::LoadFile(HomeFolder() + "\\TAB");
}

void CKvLibrary_App::ReadHostSettings()
{
    const std::string path = CKvUtRegistry::S_GetUserWorkPath("TExtension.ini");
    FILE* file = path.empty() ? nullptr : kvfs::OpenFile(kvfs::NativePath(path), "r");
    if (!file)
        return;
    char first[100] = {}, second[100] = {};
    bool read = std::fgets(first, sizeof first, file) != nullptr;
    if (read)
        read = std::fgets(second, sizeof second, file) != nullptr;
    if (!read) {
        KvShowMessage("Unable to read TExtension.ini", nullptr, KV_MB_OK);
    } else {
        const std::string line = second;
        const std::size_t truePos = line.find("TRUE");
        if (line.find("DIAGNOSTIC") != std::string::npos && truePos != std::string::npos && truePos > 0)
            m_bDiagnostic = true;
    }
    std::fclose(file);
    if (read)
        CKvDbDatasetSet::S_SetProductName("GIS");
}

void CKvLibrary_App::ShowDiagnostic(const std::string& text)
{
    if (m_bDiagnostic && m_bMapBuilt)
        KvShowMessage(("C++ Debug - " + text).c_str(), nullptr, KV_MB_OK | KV_MB_ICONINFORMATION);
}

void CKvLibrary_App::SetTemplateLevel(int level)
{
    const auto next = static_cast<E_TemplateLevel>(static_cast<unsigned>(level));
    const E_TemplateLevel previous = m_eLevel;
    m_eLevel = next;
    if (next == previous || !m_pLayerMgr)
        return;
    switch (next) {
    case C_ST_BLANK:
        m_bMapBuilt = false;
        m_pLayerMgr->SetNewMap(L_ALL_LAYERS, false);
        break;
    case C_ST_EXTERNAL:
    case C_ST_PARENT_TEMPLATE:
        m_bMapBuilt = false;
        m_pLayerMgr->SetNewMap(L_ALL_LAYERS, true);
        break;
    case C_ST_TEMPLATE:
        m_pLayerMgr->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
        m_pLayerMgr->SetNewMap(L_ALL_LAYERS, true);
        break;
    case C_ST_CONCESSION:
        m_bMapBuilt = true;
        m_pLayerMgr->SetNewMap(L_ALL_LAYERS, false);
        break;
    case C_ST_INSPECT:
        m_bMapBuilt = true;
        break;
    default:
        m_bMapBuilt = false;
        m_pLayerMgr->SetNewMap(L_ALL_LAYERS, false);
        break;
    }
}

namespace {

void SetPubMap(CKvLibrary_Doc* doc, int pubMap)
{
    if (CKvSettings* wells = doc->GetSettingsMgr()->GetLayerSettings(L_WELLS))
        wells->SetBoolean(KVS_PUBMAP, pubMap != 0);
}

} // namespace

bool CKvLibrary_App::BuildFromNames(const std::vector<std::string>& names, bool single, bool multiple, bool custom,
                                    int pubMap)
{
    m_bMapBuilt = false;
    if (!ConnectDatabase(true))
        return false;
    m_vecPickedNames = names;
    SetPubMap(m_pDoc, pubMap);
    m_bMapBuilt = m_pDoc->V_InspectPicked(m_vecPickedNames, single, multiple, false, custom, true, L_ALL_LAYERS);
    return m_bMapBuilt;
}

bool CKvLibrary_App::BuildByWindow(double x1, double y1, double x2, double y2, int projection, int latLon,
                                   int pubMap)
{
    m_bMapBuilt = false;
    if (!ConnectDatabase(true))
        return false;
    SetPubMap(m_pDoc, pubMap);
    if (m_pDoc->InspectByWindow(x1, y1, x2, y2, projection, latLon != 0) != 0)
        return false;
    m_bMapBuilt = true;
    return true;
}

bool CKvLibrary_App::BuildForExternalMap(double latMin, double lonMin, double latMax, double lonMax, int)
{
    m_bMapBuilt = false;
    if (!ConnectDatabase(true))
        return false;
    if (m_pDoc->InspectExternalMXD(latMin, lonMin, latMax, lonMax) != 0)
        return false;
    m_bMapBuilt = true;
    return true;
}

void CKvLibrary_App::LoadTambrinMap()
{
    const std::string path = m_pDoc->OpenMapFile();
    if (path.empty())
        return;
    m_bMapBuilt = true;
    m_strCurrentMapPath = path;
    ReadLayerSwitches(false);
    m_pLayerMgr = m_pDoc->GetLayerManager();
    m_pLayerMgr->SetNewMap(L_ALL_LAYERS, true);
    m_pLayerMgr->SetLayerQueryFlag(L_ALL_LAYERS, false);
    RebuildLayer(L_ALL_LAYERS, true);
}
