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
#include "KvException.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapFileSet.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "KvUvException.h"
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
#include <cerrno>
#include <filesystem>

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
    if (!native.empty() && (kvfs::IsFolder(native) || kvfs::MakeFolders(native, error)))
        return folder;
    const std::string work = UserWorkFolder();
    if (work.empty())
        return folder;
    const std::string saved = NativeFolder(kvfs::JoinPath(work, "Savefiles"));
    if (!kvfs::MakeFolders(saved, error))
        CKvLog::Output(kvfs::FolderNotMade(saved, error), KVLOG_SYSTEM, true);
    return saved;
}

} // namespace

bool CTambrinPCDoc::FileExists(const std::string& path)
{
    return kvfs::Exists(kvfs::NativePath(path));
}

bool CTambrinPCDoc::DeleteToRecycleBin(const std::string& path, bool forGood)
{
    if (!forGood)
        return MoveToTrash(path);
    return kvfs::Remove(kvfs::NativePath(path)) == 0;
}

void CTambrinPCDoc::LoadMapSettings(const std::string& folder, const std::string& name, const std::string& loadName,
                                    bool defaults)
{
    CKvLayerMgr* layers = GetLayerManager();
    layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
    m_bMapEdited = false;
    CKvSettingsManager* settings = GetSettingsMgr();
    settings->SetPathName(folder);
    settings->SetMapName(loadName);
    // the user was told what the file could not give, and agreed
    m_bSettingsLoaded = defaults ? settings->LoadDamagedMap() : settings->LoadMap(true);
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
        bool defaults = false;
        if (!CheckMapFile(path, defaults))
            return;
        // a map that could not be read does not go to the top of the list,
        // and the map shown before is back as it was
        if (ReadMap(path, defaults) == CKvDispView::MapRead::Failed)
            return;
        NoteMapFile(path, false);
        CTambrinPCRecentFiles::Instance().Add(path);
        ++m_nOpenedMaps;
    } else if (extension == "MPI") {
        // Settings applied to the map shown open no map: the map is as
        // changed as they make it, not cleared as after an open.
        ApplyMapSettingFile(folder, name, true);
        UpdateAllViews(nullptr, HINT_REDRAW);
        return;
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
    kvfs::InFile bounds(kvfs::NativePath(folder + companion + "\\" + companion + ".bnd"));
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
    ++m_nOpenedMaps;
}

bool CTambrinPCDoc::CheckMapFile(const std::string& path, bool& defaults)
{
    return CKvMapFileSet::S_CheckToOpen(path, &defaults);
}

CKvDispView::MapRead CTambrinPCDoc::ReadMap(const std::string& path, bool defaults)
{
    CKvDispView::MapRead read = CKvDispView::MapRead::Current;
    std::string refused;
    {
        MapKeeper kept(*this, "opening of the map " + kvfs::NativePath(path));
        try {
            {
                WaitCursor wait;
                CommonFrameWork frame;
                std::string folder, file;
                SplitPath(path, folder, file);
                LoadMapSettings(folder, MapNameOf(file), MapNameOf(file), defaults);
            }
            if (CKvDispView* view = V_GetMapView())
                read = view->ReadMapFile(path);
        } catch (const CKvUvException& e) {
            refused = e.GetErrorMessage(false, false);
        } catch (const CKvException& e) {
            refused = e.GetErrorMessage(false, false);
        }
        kept.End(refused.empty() && read != CKvDispView::MapRead::Failed);
    }
    if (refused.empty())
        return read;
    const std::string text = "The map " + kvfs::NativePath(path) + " could not be opened: " + refused +
                             "\nThe map shown before is kept.";
    CKvLog::Output(text, KVLOG_SYSTEM, true);
    kvui::ShowMessage(text, "", KV_MB_OK | KV_MB_ICONWARNING);
    return CKvDispView::MapRead::Failed;
}

bool CTambrinPCDoc::OnOpenDocument(const std::string& path)
{
    if (!AskToSave("Trying to open a map",
                   "The current map is active and has been modified. Ensure that the current map is saved",
                   "Cancel opening the map", true))
        return false;
    // A file that cannot be read whole opens nothing: the map shown, its
    // settings and the file stay as they are.
    bool defaults = false;
    if (!CheckMapFile(path, defaults))
        return false;
    if (!CKvTempDoc::OnOpenDocument(path))
        return false;
    LeaveEditMode();
    const CKvDispView::MapRead read = ReadMap(path, defaults);
    if (read == CKvDispView::MapRead::Failed)
        return false;
    // the converted file was written with the user's leave: it is this
    // window's, and the save after it asks nothing
    NoteMapFile(path, read == CKvDispView::MapRead::Converted);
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
    if (read != CKvDispView::MapRead::Failed)
        ++m_nOpenedMaps;
    return read != CKvDispView::MapRead::Failed;
}

bool CTambrinPCDoc::OnOpenRecentFile(int id)
{
    CTambrinPCRecentFiles& recent = CTambrinPCRecentFiles::Instance();
    const std::string path = recent.Get(id - ID_FILE_MRU_FIRST);
    if (!path.empty() && FileExists(path)) {
        // a map that failed to open (or whose opening was cancelled) keeps
        // its place on the list instead of going to the top
        if (OnOpenDocument(path))
            recent.Add(path);
    } else {
        recent.Remove(id - ID_FILE_MRU_FIRST);
        kvui::ShowMessage("Can't open this file - " + kvfs::NativePath(path));
    }
    return true;
}

void CTambrinPCDoc::OnSaveMap()
{
    // no saved maps without a work folder, also not where an opened map lies
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return;
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string name = settings->GetMapName();
    const std::string folder = settings->GetPathName();
    if (!name.empty() && name != DEFAULT_MAP_NAME) {
        const std::string mapFile = folder + name + ".map";
        // The map this window opened or wrote, and nobody since, is saved
        // again without the question (README, "The first map"); it comes
        // for a map of another window or program, and says when one wrote
        // this window's map since.
        const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapFile);
        const bool asked = (FileExists(files.map) || FileExists(files.mpi)) && !IsNotedMapFile(mapFile);
        if (!asked || ConfirmReplace("Map name already exists! Overwrite it?", mapFile)) {
            SaveMap(true); // asked once at the most: no second question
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
    // The replace question about what the save writes: the dialog's own
    // looked at the name as typed, and missed a saved map of the same name
    // in other letter case, which the save then wrote over.
    dialog.SetReplaceQuestion(
        [this](const std::string& chosen, int index) { return ConfirmSaveAsReplace(chosen, index); });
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
    // The chosen folder becomes the map's (the CGM folder for a CGM) once
    // the file is written: a Save As that fails, whatever the filter,
    // leaves the map where it was saved before.
    const auto takeFolder = [&] {
        if (folder == start)
            return;
        if (chosen == 2)
            settings->SetCGMPathName(folder);
        else
            settings->SetPathName(folder);
    };
    if (chosen == 2) {
        CKvDispView* view = V_GetMapView();
        if (view && view->BuildCGM(GetState(), path, corrected))
            takeFolder();
    } else if (chosen == 3) {
        std::string name = corrected;
        if (name.find(' ') != std::string::npos) {
            CKvLog::Output("The original DXF file name has blank spaces", KVLOG_SYSTEM, false);
            std::replace(name.begin(), name.end(), ' ', '_');
        }
        if (ExportJieFile(folder + name))
            takeFolder();
        else
            kvui::ShowMessage(m_strWriterError, "", KV_MB_OK);
    } else {
        // the drawing goes beside its settings under the corrected name, as
        // the saved map the name ends on spells it; the three files are
        // written whole or not at all
        const std::string mapFile = CKvDispFileIO::S_SetFiles(folder + corrected).map;
        const std::string spelled = fs::path(mapFile).filename().string();
        const std::string name = spelled.substr(0, spelled.size() - extension.size() - 1);
        const std::string previousFolder = settings->GetPathName();
        takeFolder();
        if (SaveMapFiles(folder, name, mapFile)) {
            NoteMapFile(mapFile, true);
            MapChanged(false);
        } else {
            settings->SetPathName(previousFolder);
        }
        UpdateTitleName();
    }
}

bool CTambrinPCDoc::ConfirmSaveAsReplace(const std::string& chosen, int filter)
{
    const char* const extensions[] = {"map", "map", "cgm", "jie"};
    const std::string extension = filter >= 1 && filter <= 3 ? extensions[filter] : "map";
    std::string folder, file;
    SplitPath(chosen, folder, file);
    std::string corrected = CorrectedName(file, extension);
    if (filter == 3)
        std::replace(corrected.begin(), corrected.end(), ' ', '_');
    // the files as the save names them: a name matches a saved file in
    // other letter case, as every path of the program does
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(folder + corrected);
    std::vector<std::string> targets = {files.map};
    if (filter != 2 && filter != 3)
        targets.push_back(files.mpi);
    std::vector<std::string> existing;
    for (const std::string& target : targets) {
        // a file the system will not look at may be there: no save over it
        // unasked, the refusal said
        const std::string native = kvfs::NativePath(target);
        struct ::stat st;
        if (kvfs::LinkStatOf(native, st) == 0) {
            existing.push_back(fs::path(target).filename().string());
        } else if (const int cause = errno; cause != ENOENT && cause != ENOTDIR) {
            const std::string text = kvfs::NotLookedAt("file", native, cause);
            CKvLog::Output(text, KVLOG_SYSTEM, true);
            kvui::ShowMessage(text, "", KV_MB_OK | KV_MB_ICONWARNING);
            return false;
        }
    }
    if (existing.empty())
        return true;
    const bool both = existing.size() > 1;
    const std::string question = existing[0] + (both ? " and " + existing[1] + " already exist" : " already exists") +
                                 ".\nDo you want to replace " + (both ? "them?" : "it?");
    return ConfirmReplace(question, files.map);
}

void CTambrinPCDoc::OnDeleteMaps()
{
    std::string start = UserWorkFolder();
    if (start.empty()) {
        // no fixed folder of another installation: the dialog starts where
        // the user's maps are, the settings manager's map folder (the start
        // said that the work folder is not set)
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
    // The files go to the trash, and only after the user confirmed; the map
    // open in this window is named as such.
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string open = kvfs::NativePath(settings->GetPathName() + settings->GetMapName() + ".map");
    bool openDeleted = false;
    std::string list;
    for (const std::string& path : paths) {
        const bool isOpen = GetState() == STATE_MAP_BUILT && kvfs::SameFile(kvfs::NativePath(path), open);
        openDeleted = openDeleted || isOpen;
        list += "\n" + path + (isOpen ? " (the map open in this window: it stays on the screen, and is no longer "
                                        "saved)"
                                      : "");
    }
    if (kvui::ShowMessage("Move these maps (with their .mpi and .off files) to the trash?" + list, DELETE_TITLE,
                          KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
        return;
    WaitCursor wait;
    for (const std::string& path : paths) {
        const size_t dot = path.rfind('.');
        const std::string base = dot == std::string::npos ? path : path.substr(0, dot);
        // a stopped save of the map is finished first: nothing of it stays behind
        CKvMapFileSet::S_Recover(base + ".map", nullptr);
        for (const char* extension : {".map", ".mpi", ".off"})
            DeleteToRecycleBin(base + extension, false);
    }
    // the map shown is saved nowhere now: its save question comes before
    // anything replaces it
    if (openDeleted)
        MapChanged(true);
}
