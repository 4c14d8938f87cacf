// The import driver (an outside drawing file filed as a new post of one of
// the four external-data layers, which read it when they refresh) and the
// preparation of the map for the outside map-document exporter.
#include "KvTempDoc.h"

#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvImportPropSheet.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct ImportKind
{
    const char* type;
    E_Layer layer;
    const char* ext;
};

const ImportKind kKinds[] = {{"Korvane DRW File", L_KV_DRAWING, "DRW"},
                             {"ESRI Shapefile", L_SHAPE, "SHP"},
                             {"DXF File", L_DXF, "DXF"},
                             {"LandMark Load Sheet", L_LANDMARK, "TXT"}};

} // namespace

bool CKvTempDoc::Import()
{
    auto scratchSettings = std::make_unique<CKvSettingsManager>(true, nullptr, std::string());
    auto scratchLayers = std::make_unique<CKvLayerMgr>();
    scratchLayers->SetUpdateView(false);
    scratchLayers->SetGlobalSettings(GetGlobalSettings());
    scratchLayers->SetSettingsManager(scratchSettings.get());
    scratchLayers->SetBounds(scratchSettings->GetMapBoundsPtr());

    CKvImportPropSheet sheet("Import Selection");
    sheet.SetImpSetMngr(scratchSettings.get());
    sheet.SetLayerMngr(scratchLayers.get());
    if (sheet.DoModal() != CKvWizardSheet::ID_WIZFINISH)
        return false;
    const std::string path = sheet.GetFileName();
    const std::string type = sheet.GetFileType();
    if (!std::ifstream(kvfs::NativePath(path))) {
        KvShowMessage(("Could not open drawing file:\n" + kvfs::NativePath(path)).c_str(), "", KV_MB_OK);
        return false;
    }
    const ImportKind* kind = nullptr;
    for (const ImportKind& k : kKinds)
        if (type == k.type)
            kind = &k;
    if (!kind) {
        KvShowMessage(("Import " + type + " file is not supported by Tambrin.").c_str(), "", KV_MB_OK);
        return false;
    }
    CKvSettings* settings = GetSettingsMgr()->GetLayerSettings(kind->layer);
    if (!settings)
        return false;
    std::vector<std::string> posts;
    settings->GetVecString(KVS_POST_LIST, posts);
    std::string post;
    for (int n = 1;; ++n) {
        post = "Post#" + std::to_string(n);
        if (std::find(posts.begin(), posts.end(), post) == posts.end()) {
            posts.push_back(post);
            break;
        }
        std::string imported;
        if (!settings->GetString(post + "\\USET#0\\" + KVS_IMPORTED_FILES, imported) || imported.empty())
            break;
    }
    GetSettingsMgr()->InitializePost(kind->layer, settings, post);
    settings->SetVecString(KVS_POST_LIST, posts);
    settings->SetVecString(post + "\\" + KVS_USET_LIST, {"USET#0"});
    settings->SetString(post + "\\" + KVS_POST_DESC, sheet.GetFileTitle());
    settings->SetString(post + "\\USET#0\\" + KVS_IMPORTED_FILES, path);
    settings->SetString(post + "\\USET#0\\" + KVS_IMPORTED_EXT, kind->ext);
    settings->SetInteger(post + "\\USET#0\\" + KVS_REFRESH_LEVEL, 0);
    if (kind->layer == L_KV_DRAWING)
        settings->SetBoolean(post + "\\USET#0\\" + KVS_CLIP, true);
    GetLayerManager()->SetLayerOn(kind->layer, true);
    if (kind->layer != L_KV_DRAWING)
        settings->SetBoolean(KVS_ON_OFF, true);
    GetLayerManager()->Refresh(kind->layer, true, false);
    if (kind->layer == L_LANDMARK)
        V_AddCustomLandmarkProj(path);
    if (CKvTempTreeView* tree = V_GetTreeView())
        tree->ApplySettingsToTree();
    return true;
}

bool CKvTempDoc::V_AddCustomLandmarkProj(const std::string& path)
{
    CKvDispView* view = V_GetMapView();
    return view && view->AddSpecialPolygon(path);
}

std::string CKvTempDoc::CleanMapName(const std::string& name)
{
    std::string clean = name;
    std::replace_if(clean.begin(), clean.end(), [](char c) { return c == '#' || c == ' ' || c == '-'; }, '_');
    return clean;
}

bool CKvTempDoc::Brevane(bool start, E_Layer layer)
{
    const std::string name = GetMapBoundPtr()->GetMapName();
    const std::string clean = CleanMapName(name);
    // The name becomes a folder of its own: it must be a plain map name.
    if (!CKvSettingsManager::IsValidMapName(clean)) {
        KvShowMessage(CKvSettingsManager::InvalidMapNameText(name).c_str(), "", KV_MB_OK);
        return false;
    }
    const std::string work =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), true);
    const fs::path mxd = kvfs::NativePath(work + "\\MXD Files");
    std::error_code error;
    if (!fs::is_directory(mxd, error) && !fs::create_directories(mxd, error)) {
        KvShowMessage(("Failed to create Folder-" + mxd.string()).c_str(), "", KV_MB_OK);
        return false;
    }
    kvfs::WriteFileAtomic((mxd / "map_param.txt").string(),
                          clean + "\r\n" + GetSettingsMgr()->GetPathName() + name + "\r\n");
    const fs::path shapes = mxd / ("Shapefiles_" + clean);
    if (!fs::is_directory(fs::symlink_status(shapes, error))) {
        if (!fs::create_directories(shapes, error)) {
            KvShowMessage(("Failed to create Folder-" + shapes.string()).c_str(), "", KV_MB_OK);
            return false;
        }
    } else if (layer == L_ALL_LAYERS) {
        // Only what lies inside the folder goes: links are removed as
        // links, never followed.
        for (const fs::directory_entry& entry : fs::directory_iterator(shapes, error)) {
            fs::remove_all(entry.path(), error);
            if (error)
                break;
        }
    }
    if (!BrevaneConvert(layer, start))
        return false;
    // The drawn map's own shapefiles go beside the layers'.
    m_strExportFolder = shapes.string();
    if (!ExportShpDispFile()) {
        KvShowMessage(m_strWriterError.c_str(), "", KV_MB_OK);
        return false;
    }
    return true;
}

bool CKvTempDoc::BrevaneConvert(E_Layer, bool)
{
    // The layer shapefiles and their ArcMap settings come from the shapefile
    // converter in its MXD mode, which this version does not have.
    KvShowMessage("The shapefile export for the map-document exporter is not in this version.", "",
                  KV_MB_OK | KV_MB_ICONINFORMATION);
    return false;
}
