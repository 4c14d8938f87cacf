// Map save and automatic layers: the user's "Automatically Add Data"
// switch applied before a build, the save of the map under its name, and
// the layer colours copied into the culture colour keys.
#include "KvTempDoc.h"

#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvException.h"
#include "KvUvException.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapFileSet.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QTreeWidgetItem>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The file (no folder) that stands where a folder of the path belongs:
// the path itself or the first of its folders that is there and is no
// folder; "" when there is none.
std::string FileInPlaceOfFolder(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path walked;
    for (const fs::path& part : fs::path(path)) {
        walked /= part;
        struct stat st;
        if (kvfs::StatOf(walked.string(), st) == 0 && !S_ISDIR(st.st_mode))
            return walked.string();
    }
    return std::string();
}

// Names that a map saved here never has.
const char* const kDefaultMapName = "Map1";

// One spelling of a file's path, whatever separators, "." or ".." steps and
// links the folder was given with.
std::string SamePath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path native(kvfs::NativePath(path));
    const std::filesystem::path real = kvfs::RealPath(native.string(), &error);
    return (error ? native.lexically_normal() : real).string();
}

// How a map's drawing and settings stand (kvfs::StampOf; "-" for one that
// is not there or cannot be looked at, said in `refused`).
std::string StampOf(const std::string& mapFile, std::string* refused = nullptr)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapFile);
    std::string stamp;
    for (const std::string& file : {files.map, files.mpi}) {
        const std::string one = kvfs::StampOf(file);
        if (const int cause = errno; one.empty() && refused && refused->empty() && cause != ENOENT && cause != ENOTDIR)
            *refused = kvfs::NotLookedAt("file", file, cause);
        stamp += (one.empty() ? "-" : one) + ";";
    }
    return stamp;
}

// The time the drawing or the settings were last written, the later one.
std::string LastWritten(const std::string& mapFile)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapFile);
    return kvfs::TimeOf({files.map, files.mpi});
}

} // namespace

// Every map this window wrote or opened is noted, not only the last: a
// map saved under another name, or through another spelling of its folder,
// was asked about again when it was saved once more.
void CKvTempDoc::NoteMapFile(const std::string& path, bool written)
{
    m_notedMapFiles[SamePath(path)] = {written, StampOf(path)};
}

bool CKvTempDoc::IsOwnMapFile(const std::string& path) const
{
    const auto noted = m_notedMapFiles.find(SamePath(path));
    return noted != m_notedMapFiles.end() && noted->second.written && noted->second.stamp == StampOf(path);
}

bool CKvTempDoc::IsNotedMapFile(const std::string& path) const
{
    const auto noted = m_notedMapFiles.find(SamePath(path));
    return noted != m_notedMapFiles.end() && noted->second.stamp == StampOf(path);
}

bool CKvTempDoc::ConfirmReplace(const std::string& question, const std::string& path) const
{
    std::string text = question;
    const auto noted = m_notedMapFiles.find(SamePath(path));
    // a file the system will not look at is said as such, not as written by
    // another
    std::string refused;
    const std::string stamp = StampOf(path, &refused);
    if (!refused.empty())
        text += "\n" + refused;
    else if (noted != m_notedMapFiles.end() && noted->second.stamp != stamp)
        text += "\nAnother window or program wrote this map's files at " + LastWritten(path) + ", after this window " +
                (noted->second.written ? "saved" : "opened") + " it.";
    if (KvShowMessage(text.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES)
        return true;
    CKvLog::Output("The saved map " + kvfs::NativePath(path) + " was not replaced.", KVLOG_SYSTEM, false);
    return false;
}

void CKvTempDoc::V_OnMapEdited()
{
    m_bMapEdited = true;
}

bool CKvTempDoc::ConfirmReplaceEditedMap(bool& asked)
{
    asked = false;
    CKvSettingsManager* settings = GetSettingsMgr();
    if (settings->GetMapName().empty() || settings->GetMapName() == kDefaultMapName)
        return true;
    const std::string name = CKvSettingsManager::SavedMapName(settings->GetMapName());
    const std::string mapFile = settings->GetPathName() + name + ".map";
    if (!m_editedMapFiles.count(SamePath(mapFile)) || !kvfs::Exists(kvfs::NativePath(mapFile)))
        return true;
    const std::string question = "The map \"" + name + "\" saved in " + settings->GetPathName() +
                                 " holds drawing of your own (texts, lines, moved labels) that the map just "
                                 "built does not.\nDo you want to replace it?";
    asked = true;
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

void CKvTempDoc::SaveMap(bool replaceAgreed)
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
    // No saved map without a work folder: nothing goes to the current
    // folder, nor beside a map opened from elsewhere.
    if (folder.empty() || CKvUtRegistry::S_GetUserWorkFolder().empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    const std::string mapFile = folder + name + ".map";
    // A saved map of the same name that this document did not write (one it
    // opened, too: a build of its area would replace it) is replaced only
    // when the user says so.
    const CKvDispFileIO::SetFiles saved = CKvDispFileIO::S_SetFiles(mapFile);
    if (!replaceAgreed && !IsOwnMapFile(mapFile) && (kvfs::Exists(saved.map) || kvfs::Exists(saved.mpi))) {
        const std::string question = "A map named \"" + name + "\" is already saved in " + folder +
                                     ".\nDo you want to replace it?";
        if (!ConfirmReplace(question, mapFile))
            return;
    }
    if (SaveMapFiles(folder, name, mapFile)) {
        NoteMapFile(mapFile, true);
        MapChanged(false);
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
    // why, as the build said it
    const std::string& why = GetLayerManager()->GetBuildFailure();
    const std::string question = "These layers could not be loaded completely: " + names +
                                 (why.empty() ? "" : " (" + why + ")") +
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
    const std::string target = kvfs::NativePath(mapFile);
    const auto said = [&](const std::string& text) {
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    };
    if (!native.empty() && !kvfs::IsFolder(native)) {
        kvfs::MakeFolders(native, error);
        if (!kvfs::IsFolder(native)) {
            const std::string file = FileInPlaceOfFolder(native);
            said(!file.empty() ? "The folder " + native + " cannot be made: the file " + file +
                                     " stands in its place.\nThe map was not saved."
                               : "The folder " + native + " is missing and could not be made again" +
                                     (error ? ": " + error.message() : std::string()) + ".\nThe map was not saved.");
            return false;
        }
    }
    const std::string previousFolder = settings->GetPathName(), previousName = settings->GetMapName();
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapFile);
    const bool existed = kvfs::Exists(files.map) || kvfs::Exists(files.mpi) || kvfs::Exists(files.off);
    // The drawing is read back from the display lists' swap files, in the
    // work folder too: ones removed with it leave the drawing unreadable.
    const bool listsLost = GetDispMap()->RemakeSwapFolder();
    CKvDispView* view = V_GetMapView();
    bool saved = false, partly = false;
    std::string reason;
    {
        // Whole or not at all: the files are written beside the saved ones
        // and replace them together once all are written; on any failure
        // what was written goes and the saved files stay.
        CKvMapFileSet set(mapFile, view ? GetDispMap() : nullptr, settings);
        CKvSettingsManager::QuietMessages quiet;
        try {
            saved = set.Open() && settings->SaveMapAs(folder, name, true, false);
            if (!saved)
                reason = quiet.First().empty() ? set.Error() : quiet.First();
            if (saved && view) {
                saved = view->SaveMapToFile(mapFile, false);
                reason = view->GetMapFileError();
            }
            if (saved) {
                saved = set.Commit();
                reason = set.Error();
                partly = set.Partly();
            }
        } catch (const CKvUvException& e) {
            saved = false;
            reason = e.GetErrorMessage(false, false);
        } catch (const CKvException& e) {
            saved = false;
            reason = e.GetErrorMessage(false, false);
        } catch (const std::exception& e) {
            saved = false;
            reason = e.what();
        } catch (...) {
            saved = false;
            reason = "an unexpected error";
        }
    }
    if (saved) {
        if (view) {
            CKvDispView::S_MapSaved(mapFile);
            if (m_bMapEdited)
                m_editedMapFiles.insert(SamePath(mapFile));
            else
                m_editedMapFiles.erase(SamePath(mapFile));
        }
        // without a view only the settings are saved, and the map stays changed
        return view != nullptr;
    }
    settings->SetPathName(previousFolder);
    settings->SetMapName(previousName);
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (listsLost)
        reason += (reason.empty() ? "" : ".\n") + std::string("The map's display files in the work folder were "
                                                               "removed while the program ran: rebuild the map "
                                                               "(Map > Rebuild...) and save it again");
    if (partly)
        said("The map could not be saved whole to " + target + ": " + reason +
             ".\nIts files are finished when the map is opened or saved again.");
    else
        said("The map could not be saved to " + target + ": " + reason + "." +
             (existed ? "\nThe files saved before are kept." : "\nNothing was written."));
    return false;
}

void CKvTempDoc::DocSetLayerColorToCultureColor(CKvSettingsManager* settings)
{
    for (int layer = 0; layer <= 99; ++layer)
        if (CKvSettings* store = settings->GetLayerSettings(static_cast<E_Layer>(layer)))
            CKvSettingsManager::SetLayerColorToCultureColor(store);
}
