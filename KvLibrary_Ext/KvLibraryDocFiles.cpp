// Map-setting files (mpi), binary map files (map, with their label-offset
// files) and DXF drawings of the external map library.
#include "KvLibrary_Doc.h"

#include "FilePickCtrl.h"
#include "KvDataPara.h"
#include "KvDbDatasetSet.h"
#include "KvDbExternalDxfItem.h"
#include "KvDbUtil.h"
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvDocView.h"
#include "KvLayerMgr.h"
#include "KvLibrary_App.h"
#include "KvLog.h"
#include "KvMapFileSet.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsFileDlg.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"
#include "KvUtRegistry.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"

#include <QApplication>
#include <QFileDialog>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

void LogSaved(const std::string& path)
{
    CKvLog::Output("Saving map to - " + path + " - is completed successfully.", KVLOG_SYSTEM, false);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The dialog path in the suite's backslash form.
std::string SuitePath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// A path chosen in a file dialog: its folder (with the backslash), its
// upper-case extension and its base name (the name less four characters).
struct ChosenFile
{
    explicit ChosenFile(const std::string& chosen) : full(SuitePath(chosen))
    {
        const std::size_t slash = full.find_last_of('\\');
        const std::string name = full.substr(slash + 1);
        const std::size_t dot = name.find_last_of('.');
        extension = dot == std::string::npos ? std::string() : Upper(name.substr(dot + 1));
        folder = full.substr(0, slash + 1);
        base = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    }
    std::string full, extension, folder, base;
};

QWidget* MainWindow()
{
    return QApplication::activeWindow();
}

// Items the display map holds in a layer.
int LayerItemCount(CKvDispMap* map, E_Layer layer)
{
    int count = 0;
    std::vector<int> posts;
    map->GetPostList(layer, posts);
    for (int post : posts)
        for (int uset : map->GetUSetList(layer, post))
            for (int culture : map->GetCultureList(layer, post, uset))
                count += map->GetCultureCount(layer, post, uset, static_cast<KVCulture>(culture));
    return count;
}

} // namespace

void CKvLibrary_Doc::SetMapFolder(const std::string& folder)
{
    const std::size_t last = folder.find_last_of("\\/");
    if (last != std::string::npos && last + 1 == folder.size())
        GetSettingsMgr()->SetPathName(folder.substr(0, last));
    else
        GetSettingsMgr()->SetPathName(folder);
}

void CKvLibrary_Doc::SetMapName(const std::string& name)
{
    GetSettingsMgr()->SetMapName(name);
}

bool CKvLibrary_Doc::LoadMapSettings(const std::string& path)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    std::string folder = settings->GetPathName();
    std::string name = settings->GetMapName();
    if (!m_bLoadedMapFile) {
        // A native path's slash separates as the suite's backslash does.
        const std::size_t slash = path.find_last_of("\\/");
        const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
        const std::size_t dot = path.find_last_of('.');
        const std::size_t end = dot == std::string::npos || dot < start ? path.size() : dot;
        name = path.substr(start, end - start);
        folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    SetMapFolder(folder);
    SetMapName(name);
    return settings->LoadMap(true);
}

void CKvLibrary_Doc::LoadDefaultMapSettings()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string folder = settings->GetPathName();
    const std::string name = settings->GetMapName();
    settings->SetIGIS(true);
    settings->ResetPathName();
    settings->SetMapName("Default");
    if (!settings->LoadMap(false)) {
        settings->PopulateMap();
        settings->SaveNewSettings(false);
    }
    CKvDbUtil::S_CalculateAngle(settings->GetMapBoundsPtr(), CKvDbDatasetSet::S_GetGlobalDataset());
    settings->SetPathName(folder);
    settings->SetMapName(name);
    UpdateTitleName();
    GetLayerManager()->SetActiveMap(false);
}

bool CKvLibrary_Doc::SaveSettingsForExternalMap(const std::string& mapName, bool keepName)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    if (!keepName) {
        // The host's name becomes a file name: it must be a valid map name.
        if (!CKvSettingsManager::IsValidMapName(mapName)) {
            KvShowMessage(CKvSettingsManager::InvalidMapNameText(mapName).c_str(), nullptr, KV_MB_OK);
            return false;
        }
        settings->SetMapName(mapName);
    }
    const std::string work = WorkFolder();
    if (work.empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), nullptr, KV_MB_OK);
        return false;
    }
    MakeFolderUnlessPlain(work);
    MakeFolderUnlessPlain(work + "\\Savefiles");
    SetMapFolder(work + "\\Savefiles");
    // The old file is not deleted first: the settings manager replaces it
    // through a temporary, so a failed write keeps the old settings.
    return settings->SaveMap(true, false);
}

bool CKvLibrary_Doc::ExportLayerToHost(E_Layer layer)
{
    SaveSettingsForExternalMap(std::string(), true);
    return ExportMap(layer);
}

void CKvLibrary_Doc::HandOverMap()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    const CKvMapBounds& bounds = settings->GetMapBounds();
    CKvUtilLLdrv::SetRectLat(bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(bounds.GetRectifyingLon());
    CKvDbUtil::S_CalculateAngle(settings->GetMapBoundsPtr(), CKvDbDatasetSet::S_GetGlobalDataset());
}

std::string CKvLibrary_Doc::OpenMapFile()
{
    m_bLoadedMapFile = false;
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string chosen = kvgui::RunFileDialog(MainWindow(), "Open TambrinPC File",
                                                    kvfs::NativePath(settings->GetPathName()),
                                                    "TambrinPC Maps (*.map)", false);
    if (chosen.empty())
        return std::string();
    CKvLayerMgr* layers = GetLayerManager();
    const bool wasActive = layers->GetActiveMap();
    kvui::WaitCursor wait;
    const ChosenFile file(chosen);
    const std::string &full = file.full, &extension = file.extension, &folder = file.folder, &base = file.base;
    layers->SetSilenceMode(true);
    if (extension == "DXF") {
        LoadDxfFile(full, folder, base, wasActive);
    } else if (extension == "MAP") {
        // a file that cannot be read whole opens nothing: the map, its
        // settings and the file stay as they are; damaged settings are asked
        // about (as in the map program)
        bool defaults = false;
        if (!CKvMapFileSet::S_CheckToOpen(full, &defaults)) {
            layers->SetSilenceMode(false);
            return std::string();
        }
        layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
        SetMapFolder(folder);
        settings->SetMapName(base);
        if (defaults)
            settings->LoadDamagedMap();
        else
            settings->LoadMap(true);
        HandOverMap();
        UpdateTitleName();
        CheckVELDRA_INFO();
        SetBoundsAndClipper();
        layers->SetActiveMap(true);
        OpenBinaryMapFile(full);
    } else if (extension == "MPI") {
        TakeMapSettings(folder, base, false);
    }
    // The host gets the path in its own form.
    return kvfs::NativePath(full);
}

bool CKvLibrary_Doc::LoadDxfFile(const std::string& path, const std::string& folder, const std::string& base,
                                 bool wasActive)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    CKvLayerMgr* layers = GetLayerManager();
    bool settingsLoaded = false;
    kvfs::InFile boundsFile(kvfs::NativePath(folder + base + "_DXF\\" + base + "_DXF.bnd"));
    if (boundsFile) {
        layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
        SetMapFolder(folder);
        settings->SetMapName(base + "_DXF");
        settingsLoaded = settings->LoadMap(true);
        HandOverMap();
        settings->SetMapName(base);
        UpdateTitleName();
        SetBoundsAndClipper();
        layers->SetActiveMap(true);
    }
    // No view reads the drawing here: the DXF layer's reader lays it into
    // the display map, replacing what is drawn when the settings were
    // loaded or when no map was active.
    CKvDispMap* map = GetDispMap();
    if (settingsLoaded || !wasActive)
        map->Clear(true);
    const int before = LayerItemCount(map, L_DXF);
    CKvSettings source;
    const std::string post = "Post#1", uset = "USET#1";
    source.SetString(post + "\\" + uset + "\\" + KVS_IMPORTED_FILES, path);
    CKvDataPara para;
    para.SetSettings(&source);
    para.SetDispMap(map);
    para.SetMapBounds(settings->GetMapBoundsPtr());
    para.SetPost(1);
    para.SetUSet(1);
    para.SetStrPost(post);
    para.SetStrUSet(uset);
    CKvDbExternalDxfItem item;
    item.SetDataPara(&para);
    item.V_AddToMap(&para);
    const bool read = LayerItemCount(map, L_DXF) > before;
    map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    if (!read) {
        // A drawing that gave nothing is no loaded map.
        KvShowMessage(("Nothing was read from the DXF file " + kvfs::NativePath(path) + ".").c_str(), nullptr, KV_MB_OK);
        return false;
    }
    CDocument::S_AddToRecentFileList(path);
    MapChanged(true);
    SetState(STATE_MAP_BUILT);
    return true;
}

bool CKvLibrary_Doc::TakeMapSettings(const std::string& folder, const std::string& base, bool forHost)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    CKvLayerMgr* layers = GetLayerManager();
    const std::string keptFolder = settings->GetPathName();
    const std::string keptName = settings->GetMapName();
    const CKvMapBounds keptBounds = settings->GetMapBounds();
    const bool activeNow = layers->GetActiveMap();
    layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_KEEP);
    if (forHost)
        settings->SetPathName(folder);
    else
        SetMapFolder(folder);
    settings->SetMapName(base);
    const bool loaded = settings->LoadMap(true);
    CheckVELDRA_INFO();
    SetMapFolder(keptFolder);
    settings->SetMapName(keptName);
    settings->SetMapBounds(keptBounds);
    layers->SetBounds(settings->GetMapBoundsPtr());
    layers->SetRefreshLevel(KV_REFRESH_IGNORE);
    layers->SetActiveMap(false);
    if (!activeNow)
        return loaded;
    layers->SetActiveMap(true);
    if (KvShowMessage("Apply settings now?", nullptr, KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
        return loaded;
    // Applying that fails leaves the drawing before it, the new settings
    // waiting as after No.
    MapKeeper kept(*this);
    GetDispMap()->Clear(true);
    if (forHost)
        SaveSettingsForExternalMap(std::string(), true);
    const bool failed = layers->ExecuteQuery(L_ALL_LAYERS, false, true, false);
    kept.End(!failed);
    if (forHost && !failed)
        ExportMap(L_ALL_LAYERS);
    return loaded;
}

bool CKvLibrary_Doc::OpenBinaryMapFile(const std::string& path)
{
    m_bLoadedMapFile = false;
    // the map program's reader: damaged label offsets said, an older file
    // rewritten in the current version once, after the user agreed, and
    // read again (its conversion also puts the map on the recent-file list,
    // as the map program's does)
    const CKvDispView::MapRead read = CKvDispView::S_ReadMapFile(GetDispMap(), path, nullptr);
    if (read == CKvDispView::MapRead::Failed)
        return false;
    SetState(STATE_MAP_BUILT);
    m_bLoadedMapFile = read == CKvDispView::MapRead::Current;
    return m_bLoadedMapFile;
}

bool CKvLibrary_Doc::SaveBinaryMapFile(const std::string& path, bool r5)
{
    // the map program's writer: the drawing and its label offsets as one set
    std::string error;
    if (!CKvDispView::S_SaveMapFile(GetDispMap(), path, r5, error))
        return false;
    LogSaved(path);
    return true;
}

bool CKvLibrary_Doc::OpenMapSettingFile()
{
    const std::string work = WorkFolder(), home = HomeFolder();
    bool userFolder = true;
    if (!CKvImportFromDlg::IsUserFolderSameAsSysFolder()) {
        CKvImportFromDlg choose;
        choose.DoModal();
        userFolder = CKvImportFromDlg::IsUserFolder();
    }
    const std::string chosenBase = userFolder ? work : home;
    const std::string dialogFolder = chosenBase.empty() ? chosenBase : chosenBase + "\\SETTINGS\\";
    const std::string chosen = kvgui::RunFileDialog(MainWindow(), "Open TambrinPC File",
                                                    kvfs::NativePath(dialogFolder), "Map Setting Files (*.mpi)",
                                                    false);
    if (chosen.empty())
        return false;
    kvui::WaitCursor wait;
    const ChosenFile file(chosen);
    const std::string &extension = file.extension, &folder = file.folder, &base = file.base;
    bool loaded = false;
    if (extension == "MPI")
        loaded = TakeMapSettings(folder, base, true);
    UpdateAllViews(nullptr, HINT_REGION_TEMPLATE);
    // The host hears whether a map-setting file was read.
    return loaded;
}

void CKvLibrary_Doc::SaveMapSettingFile()
{
    // the work folder's SETTINGS folder, else the dialog's own start
    const std::string dialogFolder = CKvUtRegistry::S_GetUserWorkPath("SETTINGS\\");
    if (!dialogFolder.empty()) {
        MakeFolderUnlessPlain(dialogFolder);
    }
    std::string initial = GetSettingsMgr()->GetMapName();
    if (initial.size() > 255) {
        KvShowMessage("The length of map name exceeds the maximum length allowed by file dialog", nullptr, KV_MB_OK);
        initial.clear();
    }
    QFileDialog dialog(MainWindow(), "Save TambrinPC Map", QString::fromStdString(kvfs::NativePath(dialogFolder)),
                       "Map Setting Files (*.mpi);;All Files (*)");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix("mpi");
    const QStringList filters = dialog.nameFilters();
    if (s_nFilterIndex < 1)
        s_nFilterIndex = 1;
    if (s_nFilterIndex <= filters.size())
        dialog.selectNameFilter(filters[s_nFilterIndex - 1]);
    if (!initial.empty())
        dialog.selectFile(QString::fromStdString(initial));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    s_nFilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    const std::string expected = s_nFilterIndex == 1 ? "mpi" : "";
    const std::string full = SuitePath(dialog.selectedFiles().front().toStdString());
    const std::size_t slash = full.find_last_of('\\');
    std::string file = full.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    const std::string extension = dot == std::string::npos ? file : file.substr(dot + 1);
    if (extension != expected)
        file = (dot == std::string::npos ? file : file.substr(0, dot)) + "." + expected;
    const std::string folder = full.substr(0, slash + 1);
    if (s_nFilterIndex != 1)
        return;
    const std::string name = file.substr(0, file.find_last_of('.'));
    if (GetSettingsMgr()->SaveMapAs(folder, name, true, false))
        LogSaved(folder + name + ".mpi");
}

void CKvLibrary_Doc::SaveMPI()
{
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("Savefiles\\");
    if (folder.empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), nullptr, KV_MB_OK);
        return;
    }
    std::string name = GetSettingsMgr()->GetMapName();
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name = name.substr(0, dot);
    if (GetSettingsMgr()->SaveMapAs(folder, name, true, false))
        LogSaved(folder + name + ".mpi");
}
