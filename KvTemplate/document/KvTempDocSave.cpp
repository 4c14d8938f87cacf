// Map save and automatic layers: the user's "Automatically Add Data"
// switch applied before a build, the save of the map under its name, and
// the layer colours copied into the culture colour keys.
#include "KvTempDoc.h"

#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QTreeWidgetItem>

#include <filesystem>

namespace {

// Names that a map saved here never has.
const char* const kDefaultMapName = "Map1";

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(kvfs::NativePath(path), error);
}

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
    if (!settings->SaveMapAs(folder, name, true, false))
        return;
    CKvDispView* view = V_GetMapView();
    if (view && view->SaveMapToFile(mapFile, false)) {
        SetSavedMapFile(mapFile);
        m_bMapChanged = false;
        UpdateTitleName();
    }
}

void CKvTempDoc::DocSetLayerColorToCultureColor(CKvSettingsManager* settings)
{
    for (int layer = 0; layer <= 99; ++layer)
        if (CKvSettings* store = settings->GetLayerSettings(static_cast<E_Layer>(layer)))
            CKvSettingsManager::SetLayerColorToCultureColor(store);
}
