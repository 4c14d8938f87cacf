// The map document: construction, rebuild of layers for the host, the
// shared new-map preparation and query run, map properties, the template
// type, the UTM projection code and the saving of the settings as default.
#include "KvLibrary_Doc.h"

#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispSymbols.h"
#include "KvLayerMgr.h"
#include "KvLibrary_App.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

// A failure is logged; the files then written into the folder say theirs.
void MakeFolderUnlessPlain(const std::string& folder)
{
    const std::string path = kvfs::NativePath(folder);
    struct stat st;
    if (kvfs::StatOf(path, st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR))
        return;
    if (kvfs::MakeFolder(path) != 0 && errno != EEXIST)
        CKvLog::Output(kvfs::FolderNotMade(path, std::error_code(errno, std::generic_category())), KVLOG_SYSTEM,
                       false);
}

int CKvLibrary_Doc::s_nFilterIndex = 1;

CKvLibrary_Doc::CKvLibrary_Doc()
    : CKvTempDoc(true)
{
    CKvSettings* globals = GetGlobalSettings();
    if (globals) {
        globals->SetFilename(S_GlobalsFile(GetSettingsMgr()->GetPathName()));
        if (!globals->ReadSettings(false))
            V_InitializeGlobalSettings();
    }
    MapChanged(false);
    m_bLoadedMapFile = false;
    GetLayerManager()->QueryDatasets();
    InitRefresh();
    // without a work folder (the start said so) nothing of it is made or read
    const std::string work = WorkFolder();
    if (!work.empty()) {
        MakeFolderUnlessPlain(work);
        MakeFolderUnlessPlain(GetSettingsMgr()->GetPathName() + "Default" + "$");
    }
    CKvDispSymbols::S_LoadSymbols("welsym.tab", "-1", false, "", false);
    CKvDispSymbols::S_LoadSymbols("shotsym.tab", "-1", false, "", false);
    CKvDispSymbols::S_LoadSymbols("master.sym", "-1", false, "", false);
    if (!work.empty()) {
        CKvDispSymbols::S_LoadSymbols(CKvDispSymbols::S_GetGlobalSymFilePath(), "-1", true, "", false);
        CKvDispSymbols::S_LoadSymbols(work + "\\Template\\UserTitle.tab", "-1", true, "", false);
    }
}

CKvLibrary_Doc::~CKvLibrary_Doc() = default;

void CKvLibrary_Doc::SaveSettingsAsDefault()
{
    V_SettingsSaveasdefault();
}

int CKvLibrary_Doc::GetUTMProjection(double longitude1, double longitude2)
{
    const double v = ((longitude1 + longitude2) * 0.5 + 180.0) * 0.16666666666666666 + 1.0;
    const int zone = static_cast<int>(v);
    if (zone >= 1 && zone <= 9)
        return 1600 + zone;
    if (zone >= 14 && zone <= 16)
        return 100 + zone;
    return 0;
}

void CKvLibrary_Doc::PrepareNewMap(bool flag)
{
    CKvLayerMgr* layers = GetLayerManager();
    layers->SetNewQueryFlag(flag);
    layers->SetNewMap(L_ALL_LAYERS, flag);
    layers->SetActiveMap(false);
    layers->SetAutoRefresh(flag);
}

bool CKvLibrary_Doc::RunQuery(E_Layer layer, bool newQuery, bool second)
{
    if (GetLayerManager()->ExecuteQuery(layer, newQuery, second, false) == CKvLayerMgr::kRefreshFailed) {
        CKvLog::Output(GetLayerManager()->GetBuildEndText(), KVLOG_SYSTEM, true);
        return false;
    }
    return true;
}

void CKvLibrary_Doc::SetBoundsAndClipper()
{
    CKvMapBounds* bounds = GetSettingsMgr()->GetMapBoundsPtr();
    GetLayerManager()->SetBounds(bounds);
    if (CKvDispMapClipper* clipper = GetDispMap()->GetScissors()) {
        if (bounds->GetXYBounded())
            clipper->CreateXYBounds(*bounds);
        else
            clipper->CreateLLBounds(*bounds);
    }
}

bool CKvLibrary_Doc::ReBuild(E_Layer layer, bool go)
{
    if (!go)
        return false;
    GetLayerManager()->SetSilenceMode(true);
    const CKvMapBounds& bounds = GetSettingsMgr()->GetMapBounds();
    CKvUtilLLdrv::SetRectLat(bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(bounds.GetRectifyingLon());
    SetBoundsAndClipper();
    const bool built = RunQuery(layer, false, false);
    if (built)
        ExportLayerToHost(layer);
    return built;
}

bool CKvLibrary_Doc::UpdateMapProperties()
{
    if (!OnUpdateMapProperties(true))
        return false;
    ExportMap(L_ALL_LAYERS);
    return true;
}

void CKvLibrary_Doc::SetMapTemplateType(ETemplateType type)
{
    GetDispMap()->GetMapBoundPtr()->SetTemplateType(type);
}

bool CKvLibrary_Doc::ExportMap(E_Layer layer)
{
    return Brevane(false, layer);
}
