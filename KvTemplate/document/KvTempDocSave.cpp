// Map save and automatic layers: the user's "Automatically Add Data"
// switch applied before a build, the save of the map under its name, and
// the layer colours copied into the culture colour keys.
#include "KvTempDoc.h"

#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvException.h"
#include "KvUvException.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QTreeWidgetItem>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Names that a map saved here never has.
const char* const kDefaultMapName = "Map1";

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(kvfs::NativePath(path), error);
}

// The files of one map save: what each held before is kept aside (a hard
// link, or a copy where the file system has none) until the save is done,
// and put back when it fails; a file the save made anew is removed then.
class MapFileSet
{
public:
    explicit MapFileSet(const std::vector<std::string>& files)
    {
        for (const std::string& file : files)
            m_files.push_back({kvfs::NativePath(file), std::string(), false});
    }
    MapFileSet(const MapFileSet&) = delete;
    MapFileSet& operator=(const MapFileSet&) = delete;
    ~MapFileSet() { Drop(); }

    // False when a file there could not be kept aside (nothing is changed).
    bool Keep()
    {
        namespace fs = std::filesystem;
        for (File& file : m_files) {
            std::error_code error;
            const fs::file_status status = fs::symlink_status(file.path, error);
            file.existed = fs::exists(status);
            // what is no file (a folder in the way) is left to the save to fail on
            if (!fs::is_regular_file(status) && !fs::is_symlink(status))
                continue;
            file.kept = UnusedName(file.path + ".kept");
            fs::create_hard_link(file.path, file.kept, error);
            if (error) {
                error.clear();
                fs::copy_file(file.path, file.kept, error);
            }
            if (error) {
                m_strError = file.path + " cannot be kept aside: " + error.message();
                file.kept.clear();
                Drop();
                return false;
            }
        }
        return true;
    }
    void PutBack()
    {
        namespace fs = std::filesystem;
        for (File& file : m_files) {
            std::error_code error;
            if (!file.kept.empty()) {
                // a file the save did not replace is still the one kept
                // (renaming a link onto its own file does nothing)
                if (fs::equivalent(file.kept, file.path, error))
                    fs::remove(file.kept, error);
                else
                    fs::rename(file.kept, file.path, error);
                if (!error)
                    file.kept.clear();
            } else if (!file.existed && fs::is_regular_file(fs::symlink_status(file.path, error))) {
                fs::remove(file.path, error);
            }
        }
    }
    // The save is done: what was kept aside goes.
    void Drop()
    {
        for (File& file : m_files) {
            std::error_code error;
            if (!file.kept.empty())
                std::filesystem::remove(file.kept, error);
            file.kept.clear();
        }
    }
    const std::string& Error() const { return m_strError; }

private:
    struct File
    {
        std::string path;
        std::string kept; // where the file's old content waits; empty: none
        bool existed;     // something was there before the save
    };
    static std::string UnusedName(const std::string& stem)
    {
        std::error_code error;
        for (int n = 0;; ++n) {
            const std::string name = stem + std::to_string(::getpid()) + "-" + std::to_string(n) + "~";
            if (!std::filesystem::exists(std::filesystem::symlink_status(name, error)))
                return name;
        }
    }

    std::vector<File> m_files;
    std::string m_strError;
};

// One spelling of a file's path, whatever separators, "." or ".." steps and
// links the folder was given with.
std::string SamePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path native(kvfs::NativePath(path));
    const std::filesystem::path real = std::filesystem::weakly_canonical(native, error);
    return (error ? native.lexically_normal() : real).string();
}

} // namespace

// Every map this window wrote or opened is its own, not only the last: a
// map saved under another name, or through another spelling of its folder,
// was asked about again when it was saved once more.
void CKvTempDoc::SetSavedMapFile(const std::string& path)
{
    m_savedMapFiles.insert(SamePath(path));
}

bool CKvTempDoc::IsSavedMapFile(const std::string& path) const
{
    return m_savedMapFiles.count(SamePath(path)) > 0;
}

void CKvTempDoc::V_OnMapEdited()
{
    MapChanged(true);
    m_bMapEdited = true;
}

bool CKvTempDoc::ConfirmReplaceEditedMap()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    if (settings->GetMapName().empty() || settings->GetMapName() == kDefaultMapName)
        return true;
    const std::string name = CKvSettingsManager::SavedMapName(settings->GetMapName());
    const std::string mapFile = settings->GetPathName() + name + ".map";
    if (!m_editedMapFiles.count(SamePath(mapFile)) || !Exists(mapFile))
        return true;
    const std::string question = "The map \"" + name + "\" saved in " + settings->GetPathName() +
                                 " holds drawing of your own (texts, lines, moved labels) that the map just "
                                 "built does not.\nDo you want to replace it?";
    if (KvShowMessage(question.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION | KV_MB_DEFBUTTON2) == KV_IDYES)
        return true;
    CKvLog::Output("The map just built was not saved: the map saved before under its name is kept.", KVLOG_SYSTEM,
                   false);
    return false;
}

bool CKvTempDoc::TurnOffMapAutoData()
{
    bool autoData = true;
    if (GetGlobalSettings())
        GetGlobalSettings()->GetBoolean(UserKey(KVS_MAP_AUTO_DATA), autoData);
    if (autoData)
        return true;
    CKvTempTreeView* tree = V_GetTreeView();
    QTreeWidgetItem* first = tree ? tree->GetFirstVisibleItem() : nullptr;
    if (!first || !CKvTempTreeView::IsGroupTitle(CKvTempTreeView::GetItemText(first)))
        return false;
    for (int i = 0; i < first->childCount(); ++i) {
        QTreeWidgetItem* child = first->child(i);
        const std::string title = CKvTempTreeView::GetItemText(child);
        const E_Layer layer = CKvLayerInfo::GetLayerEnum(title);
        CKvSettings* settings = GetSettingsMgr()->GetLayerSettings(layer);
        if (title == "Tick Marks") {
            tree->SetItemImage(child, CKvTempTreeView::TREE_LAYER_ON);
            GetLayerManager()->SetLayerOn(layer, true);
            if (settings)
                settings->SetBoolean(KVS_ON_OFF, true);
        } else if (CKvTempTreeView::GetItemImage(child) > CKvTempTreeView::TREE_LAYER_OFF) {
            // Still queried by the build, but neither drawn nor shown on.
            GetLayerManager()->SetLayerOn(layer, true);
            if (settings)
                settings->SetBoolean(KVS_ON_OFF, false);
        }
    }
    tree->ApplySettingsToTree();
    return false;
}

void CKvTempDoc::SaveMap()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    if (settings->GetMapName().empty() || settings->GetMapName() == kDefaultMapName)
        return;
    const std::string name = CKvSettingsManager::SavedMapName(settings->GetMapName());
    const std::string folder = settings->GetPathName();
    // The name goes into file paths: a name the map-name check refuses is
    // not saved (the settings manager says why), and nothing is written.
    if (!CKvSettingsManager::IsValidMapName(name)) {
        KvShowMessage(CKvSettingsManager::InvalidMapNameText(name).c_str(), "", KV_MB_OK);
        return;
    }
    const std::string mapFile = folder + name + ".map";
    // A saved map of the same name that this document did not write is
    // replaced only when the user says so.
    if (!IsSavedMapFile(mapFile) && (Exists(mapFile) || Exists(folder + name + ".mpi"))) {
        const std::string question = "A map named \"" + name + "\" is already saved in " + folder +
                                     ".\nDo you want to replace it?";
        if (KvShowMessage(question.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
            return;
    }
    if (SaveMapFiles(folder, name, mapFile)) {
        SetSavedMapFile(mapFile);
        m_bMapChanged = false;
        UpdateTitleName();
    }
}

bool CKvTempDoc::ConfirmIncompleteSave()
{
    const std::vector<std::string> missing = GetLayerManager()->GetIncompleteLayers();
    if (missing.empty())
        return true;
    std::string names;
    for (const std::string& title : missing)
        names += (names.empty() ? "" : ", ") + title;
    const std::string question = "These layers could not be loaded completely: " + names +
                                 ".\nThe map would be saved without what they did not draw, in place of the map "
                                 "saved before.\nDo you want to save it all the same?";
    return KvShowMessage(question.c_str(), "", KV_MB_YESNO | KV_MB_ICONWARNING | KV_MB_DEFBUTTON2) == KV_IDYES;
}

bool CKvTempDoc::SaveMapFiles(const std::string& folder, const std::string& name, const std::string& mapFile)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    if (!ConfirmIncompleteSave())
        return false;
    // A map folder removed meanwhile (the work folder deleted while the
    // program runs) is made again; one that cannot be made is said.
    std::error_code error;
    const std::string native = kvfs::NativePath(folder);
    if (!native.empty() && !std::filesystem::is_directory(native, error)) {
        std::filesystem::create_directories(native, error);
        if (!std::filesystem::is_directory(native)) {
            KvShowMessage(("The folder " + native + " is missing and could not be made again" +
                           (error ? ": " + error.message() : std::string()) + ".\nThe map was not saved.")
                              .c_str(),
                          "", KV_MB_OK | KV_MB_ICONWARNING);
            return false;
        }
    }
    const std::string previousFolder = settings->GetPathName(), previousName = settings->GetMapName();
    const std::string base = mapFile.size() > 4 ? mapFile.substr(0, mapFile.size() - 4) : mapFile;
    MapFileSet files({folder + name + ".mpi", mapFile, base + ".off"});
    if (!files.Keep()) {
        KvShowMessage(("The map could not be saved to " + kvfs::NativePath(mapFile) + ": " + files.Error() +
                       ".\nThe files saved before are kept.")
                          .c_str(),
                      "", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    // The drawing is read back from the display lists' swap files, in the
    // work folder too: ones removed with it leave the drawing unreadable.
    const bool listsLost = GetDispMap()->RemakeSwapFolder();
    bool saved = false;
    std::string reason;
    CKvDispView* view = V_GetMapView();
    try {
        saved = settings->SaveMapAs(folder, name, true, false);
        if (saved && view) {
            saved = view->SaveMapToFile(mapFile, false);
            reason = view->GetMapFileError();
        }
    } catch (const CKvUvException& e) {
        saved = false;
        reason = e.GetErrorMessage(false, false);
    } catch (const CKvException& e) {
        saved = false;
        reason = e.GetErrorMessage(false, false);
    }
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (listsLost && !saved)
        reason += (reason.empty() ? "" : ".\n") + std::string("The map's display files in the work folder were "
                                                               "removed while the program ran: rebuild the map "
                                                               "(Map > Rebuild...) and save it again");
    if (saved) {
        // without a view only the settings are saved, and the map stays changed
        files.Drop();
        if (view) {
            if (m_bMapEdited)
                m_editedMapFiles.insert(SamePath(mapFile));
            else
                m_editedMapFiles.erase(SamePath(mapFile));
        }
        return view != nullptr;
    }
    // Whole or not at all: the map's files go back to what they were (a
    // settings file that could not be written is said by the manager).
    files.PutBack();
    settings->SetPathName(previousFolder);
    settings->SetMapName(previousName);
    if (view && !reason.empty())
        KvShowMessage(("The map could not be saved to " + kvfs::NativePath(mapFile) + ": " + reason +
                       ".\nThe files saved before are kept.")
                          .c_str(),
                      "", KV_MB_OK | KV_MB_ICONWARNING);
    return false;
}

void CKvTempDoc::DocSetLayerColorToCultureColor(CKvSettingsManager* settings)
{
    for (int layer = 0; layer <= 99; ++layer)
        if (CKvSettings* store = settings->GetLayerSettings(static_cast<E_Layer>(layer)))
            CKvSettingsManager::SetLayerColorToCultureColor(store);
}
