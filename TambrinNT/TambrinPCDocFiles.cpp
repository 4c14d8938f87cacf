// Opening, saving and deleting map files: a saved map is name.map (the
// drawing), name.mpi (the settings and bounds) and name.off (the label
// offsets) in one folder; a DXF drawing may come with the companion map
// name_DXF (its bounds file name_DXF/name_DXF.bnd beside the drawing).
#include "TambrinPCDoc.h"

#include "CommonFrameWork.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCIds.h"
#include "TambrinPCPaths.h"
#include "TambrinPCRecentFiles.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

using namespace tambrin;

namespace {

namespace fs = std::filesystem;

const char* const OPEN_FILTER = "TambrinPC Maps (*.map)|*.map|";
const char* const SAVE_FILTER = "TambrinPC Maps (*.map)|*.map|CGM Files (*.cgm)|*.cgm|Template File (*.jie)|*.jie|";
const char* const OPEN_TITLE = "Open TambrinPC File";
const char* const SAVE_TITLE = "Save TambrinPC Map";
const char* const DELETE_TITLE = "Delete TambrinPC File";
const char* const DEFAULT_MAP_NAME = "Map1";

// The wait cursor while a command works.
class WaitCursor
{
public:
    WaitCursor()
        : m_bShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_bShown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_bShown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_bShown;
};

QWidget* MainWindowOf(const CDocument* doc)
{
    return doc->GetMainWindow();
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The name with the filter's extension: an extension that differs (exactly)
// is replaced, a missing one added.
std::string CorrectedName(const std::string& name, const std::string& extension)
{
    const size_t dot = name.rfind('.');
    const std::string current = dot == std::string::npos ? name : name.substr(dot + 1);
    if (current == extension)
        return name;
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "." + extension;
}

std::string MapNameOf(const std::string& file)
{
    return file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
}

// The folder a file dialog starts in, made again when it is missing (the
// work folder removed while the program runs): a dialog given a folder
// that is not there starts in the program's own.  One that cannot be made
// gives the work folder's Savefiles.
std::string DialogFolder(const std::string& folder)
{
    std::error_code error;
    const std::string native = kvfs::NativePath(folder);
    if (!native.empty() && (fs::is_directory(native, error) || fs::create_directories(native, error)))
        return folder;
    const std::string work = UserWorkFolder();
    if (work.empty())
        return folder;
    const std::string saved = NativeFolder(kvfs::JoinPath(work, "Savefiles"));
    fs::create_directories(saved, error);
    return saved;
}

} // namespace

bool CTambrinPCDoc::FileExists(const std::string& path)
{
    std::error_code error;
    return fs::exists(kvfs::NativePath(path), error);
}

bool CTambrinPCDoc::DeleteToRecycleBin(const std::string& path, bool forGood)
{
    if (!forGood)
        return MoveToTrash(path);
    std::error_code error;
    return fs::remove(kvfs::NativePath(path), error);
}

void CTambrinPCDoc::LoadMapSettings(const std::string& folder, const std::string& name, const std::string& loadName)
{
    CKvLayerMgr* layers = GetLayerManager();
    layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
    m_bMapEdited = false;
    CKvSettingsManager* settings = GetSettingsMgr();
    settings->SetPathName(folder);
    settings->SetMapName(loadName);
    m_bSettingsLoaded = settings->LoadMap(true);
    CKvMapBounds& bounds = settings->GetMapBounds();
    CKvUtilLLdrv::SetRectLat(bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(bounds.GetRectifyingLon());
    CKvDbUtil::S_CalculateAngle(&bounds, CKvDbDatasetSet::S_GetGlobalDataset());
    settings->SetMapName(name);
    UpdateTitleName();
    if (name == loadName)
        CheckVELDRA_INFO();
    layers->SetBounds(GetMapBoundPtr());
    // the layers query in the map's own projection, as after a new build
    layers->SetBoundsType(settings->GetXYBounded());
    layers->SetProjection(bounds.GetPrimeProj());
    if (settings->GetXYBounded())
        GetDispMap()->GetScissors()->CreateXYBounds(bounds);
    else
        GetDispMap()->GetScissors()->CreateLLBounds(bounds);
    ApplySettingsToTree();
    layers->SetActiveMap(true);
}

void CTambrinPCDoc::OnOpenMap()
{
    if (!AskToSave("Trying to open a map",
                   "The current map is active and has been modified. Ensure that the current map is saved",
                   "Cancel opening the map", false))
        return;
    LeaveEditMode();
    CTambrinPCFileDlg dialog(true, "", "", CTambrinPCFileDlg::OFN_FILEMUSTEXIST | CTambrinPCFileDlg::OFN_HIDEREADONLY,
                             OPEN_FILTER, MainWindowOf(this));
    dialog.SetInitialFolder(DialogFolder(GetSettingsMgr()->GetPathName()));
    dialog.SetTitle(OPEN_TITLE);
    if (dialog.DoModal() != kvui::IDOK)
        return;

    const bool wasActive = GetLayerManager()->GetActiveMap();
    WaitCursor wait;
    CommonFrameWork frame;
    const std::string path = dialog.GetPathName();
    std::string folder, file;
    SplitPath(path, folder, file);
    const std::string extension = Upper(dialog.GetFileExt());
    const std::string name = MapNameOf(file);
    if (extension == "MAP") {
        if (!CheckMapFile(path))
            return;
        LoadMapSettings(folder, name, name);
        if (CKvDispView* view = V_GetMapView())
            view->LoadMapFromFile(path);
        SetSavedMapFile(path);
        CTambrinPCRecentFiles::Instance().Add(path);
    } else if (extension == "MPI") {
        ApplyMapSettingFile(folder, name, true);
    } else if (extension == "DXF") {
        OpenDxf(path, folder, name, wasActive);
    }
    MapChanged(false);
    UpdateAllViews(nullptr, HINT_REDRAW);
}

void CTambrinPCDoc::OpenDxf(const std::string& path, const std::string& folder, const std::string& name,
                            bool wasActive)
{
    const std::string companion = name + "_DXF";
    std::ifstream bounds(kvfs::NativePath(folder + companion + "\\" + companion + ".bnd"));
    bool loaded = false;
    if (bounds) {
        LoadMapSettings(folder, name, companion);
        loaded = m_bSettingsLoaded;
    }
    if (CKvDispView* view = V_GetMapView()) {
        view->LoadDXF(path, loaded, wasActive);
        view->FitMapIntoView();
    }
    GetDispMap()->Draw(L_ALL_LAYERS, 99, 99, C_CULT_ALL_TEXT, false);
    CTambrinPCRecentFiles::Instance().Add(path);
}

bool CTambrinPCDoc::CheckMapFile(const std::string& path)
{
    int version = 0;
    std::string error;
    if (CKvDispFileIO::S_CheckFile(path, version, error))
        return true;
    const std::string text = "The map " + kvfs::NativePath(path) + " could not be opened: " + error +
                             ".\nThe map shown and the file are left as they are.";
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    kvui::ShowMessage(text, "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}

bool CTambrinPCDoc::OnOpenDocument(const std::string& path)
{
    if (!AskToSave("Trying to open a map",
                   "The current map is active and has been modified. Ensure that the current map is saved",
                   "Cancel opening the map", true))
        return false;
    // A file that cannot be read whole opens nothing: the map shown, its
    // settings and the file stay as they are.
    if (!CheckMapFile(path))
        return false;
    if (!CKvTempDoc::OnOpenDocument(path))
        return false;
    LeaveEditMode();
    CKvDispView::MapRead read = CKvDispView::MapRead::Current;
    {
        WaitCursor wait;
        CommonFrameWork frame;
        std::string folder, file;
        SplitPath(path, folder, file);
        LoadMapSettings(folder, MapNameOf(file), MapNameOf(file));
    }
    if (CKvDispView* view = V_GetMapView())
        read = view->ReadMapFile(path);
    SetSavedMapFile(path);
    if (read == CKvDispView::MapRead::Converted && !m_bReopening) {
        // the view rewrote a map file of an older version (the user agreed):
        // save and open it once more (once: a file that still does not load
        // ends here)
        FrameworkSave();
        m_bReopening = true;
        const bool reopened = OnOpenDocument(path);
        m_bReopening = false;
        return reopened;
    }
    MapChanged(false);
    UpdateAllViews(nullptr, HINT_REDRAW);
    return read != CKvDispView::MapRead::Failed;
}

bool CTambrinPCDoc::OnOpenRecentFile(int id)
{
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    const std::string path = recent.Get(id - ID_FILE_MRU_FIRST);
    recent.Remove(id - ID_FILE_MRU_FIRST);
    if (!path.empty() && FileExists(path)) {
        recent.Add(path);
        OnOpenDocument(path);
    } else {
        kvui::ShowMessage("Can't open this file - " + kvfs::NativePath(path));
    }
    return true;
}

void CTambrinPCDoc::OnSaveMap()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string name = settings->GetMapName();
    const std::string folder = settings->GetPathName();
    if (!name.empty() && name != DEFAULT_MAP_NAME) {
        const std::string mapFile = folder + name + ".map";
        bool save = true;
        if (FileExists(mapFile)) {
            save = kvui::ShowMessage("Map name already exists! Overwrite it?", "", KV_MB_YESNO | KV_MB_ICONQUESTION) ==
                   KV_IDYES;
            if (save)
                SetSavedMapFile(mapFile); // the user has just said so: no second question
        }
        if (save) {
            SaveMap();
            return;
        }
    }
    // The flag is cleared only by a save that happened: a cancelled Save As
    // keeps the map marked as changed.
    SaveMapFileAs("map");
}

void CTambrinPCDoc::OnSaveCgm()
{
    SaveMapFileAs("cgm");
}

void CTambrinPCDoc::OnSaveMapAs()
{
    SaveMapFileAs("");
}

void CTambrinPCDoc::SaveMapFileAs(const std::string& kind)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    int filter = 0;
    std::string start;
    if (kind == "map") {
        filter = 1;
    } else if (kind == "cgm") {
        filter = 2;
    } else {
        filter = m_nFilterIndex == 0 ? 1 : m_nFilterIndex;
    }
    if (filter == 1)
        start = settings->GetPathName();
    else if (filter == 2)
        start = settings->GetCGMPathName();
    // Save CGM leaves the remembered filter as it was instead of making it
    // the CGM one: the Save As after it writes a map, not a picture.
    const bool remember = kind != "cgm";
    if (remember)
        m_nFilterIndex = filter;

    CTambrinPCFileDlg dialog(false, "map", "",
                             CTambrinPCFileDlg::OFN_OVERWRITEPROMPT | CTambrinPCFileDlg::OFN_HIDEREADONLY |
                                 CTambrinPCFileDlg::OFN_PATHMUSTEXIST,
                             SAVE_FILTER, MainWindowOf(this));
    dialog.SetFilterIndex(filter);
    dialog.SetInitialFolder(filter == 3 ? start : DialogFolder(start));
    dialog.SetTitle(SAVE_TITLE);
    dialog.SetMapName(GetSettingsMgr()->GetMapName());
    if (dialog.DoModal() != kvui::IDOK)
        return;

    const int chosen = dialog.GetFilterIndex();
    if (remember)
        m_nFilterIndex = chosen;
    const char* const extensions[] = {"map", "map", "cgm", "jie"};
    const std::string extension = chosen >= 1 && chosen <= 3 ? extensions[chosen] : "map";
    const std::string path = dialog.GetPathName();
    std::string folder, file;
    SplitPath(path, folder, file);
    const std::string corrected = CorrectedName(file, extension);
    if (folder != start) {
        if (chosen == 2)
            settings->SetCGMPathName(folder);
        else
            settings->SetPathName(folder);
    }
    if (chosen == 2) {
        if (CKvDispView* view = V_GetMapView())
            view->BuildCGM(GetState(), path, corrected);
    } else if (chosen == 3) {
        std::string name = corrected;
        if (name.find(' ') != std::string::npos) {
            CKvLog::Output("The original DXF file name has blank spaces", KVLOG_SYSTEM, false);
            std::replace(name.begin(), name.end(), ' ', '_');
        }
        if (!ExportJieFile(folder + name))
            kvui::ShowMessage(m_strWriterError, "", KV_MB_OK);
    } else {
        const std::string name = corrected.substr(0, corrected.size() - extension.size() - 1);
        // the drawing goes beside its settings under the corrected name; the
        // three files are written whole or not at all
        const std::string mapFile = folder + corrected;
        if (SaveMapFiles(folder, name, mapFile)) {
            SetSavedMapFile(mapFile);
            MapChanged(false);
        }
        UpdateTitleName();
    }
}

void CTambrinPCDoc::OnDeleteMaps()
{
    std::string start = UserWorkFolder();
    if (start.empty()) {
        // no fixed folder of another installation: the dialog starts where
        // the user's maps are, the settings manager's map folder
        kvui::ShowMessage("Failed accessing - " + WorkFolderKeyText());
        start = GetSettingsMgr()->GetPathName();
    } else {
        start = kvfs::NativePath(kvfs::JoinPath(start, "savefiles/"));
    }
    CTambrinPCFileDlg dialog(true, "", "",
                             CTambrinPCFileDlg::OFN_ALLOWMULTISELECT | CTambrinPCFileDlg::OFN_FILEMUSTEXIST |
                                 CTambrinPCFileDlg::OFN_HIDEREADONLY,
                             OPEN_FILTER, MainWindowOf(this));
    dialog.SetAcceptLabel("Delete");
    dialog.SetInitialFolder(start);
    dialog.SetTitle(DELETE_TITLE);
    if (dialog.DoModal() != kvui::IDOK)
        return;
    const std::vector<std::string>& paths = dialog.GetPathNames();
    // The files go to the trash, and only after the user confirmed.
    std::string list;
    for (const std::string& path : paths)
        list += "\n" + path;
    if (kvui::ShowMessage("Move these maps (with their .mpi and .off files) to the trash?" + list, DELETE_TITLE,
                          KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
        return;
    WaitCursor wait;
    for (const std::string& path : paths) {
        const size_t dot = path.rfind('.');
        const std::string base = dot == std::string::npos ? path : path.substr(0, dot);
        for (const char* extension : {".map", ".mpi", ".off"})
            DeleteToRecycleBin(base + extension, false);
    }
}
