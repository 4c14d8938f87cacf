// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Custom (90), DXF (93) and Landmark (94) layers.  The Custom layer
// starts hidden in a GIS project whose install kind is not "FULL"; the DXF
// and Landmark layers start hidden (an import switches them on).
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

namespace {

// The Landmark posts' options that rebuild or modify their drawing.
KvChangeLists LandmarkChangeLists()
{
    KvChangeLists lists;
    lists.postRebuild = KvStringList{KVS_ELM_CLIP_CHECK, KVS_ELM_MERGE_CHECK, KVS_ELM_COLOR_FILL_CHECK,
                                     KVS_ELM_VEC_FILES, KVS_ELM_TEXT_SIZE};
    lists.postModify = KvStringList{KVS_ELM_BOUNDRY_TYPE, KVS_ELM_BOUNDRY_WIDTH, KVS_ELM_BOUNDRY_COLOR,
                                    KVS_ELM_FILL_COLOR,   KVS_ELM_TEXT_WIDTH,    KVS_ELM_TEXT_COLOR};
    return lists;
}

KvChangeLists DxfChangeLists()
{
    KvChangeLists lists;
    lists.postRebuild = KvStringList{KVS_CLIP_ALL};
    return lists;
}

// A DXF post: its user set and no clipping.
void WriteDxfPost(const CKvDefaultsPath& post)
{
    post.List(KVS_USET_LIST, {KVS_USET_0});
    post.Bool(KVS_CLIP_ALL, false);
}

// A Landmark post: no project files yet; filled, merged and clipped
// outlines with their names.
void WriteLandmarkPost(const CKvDefaultsPath& post)
{
    post.List(KVS_USET_LIST, {KVS_USET_0});
    post.List(KVS_ELM_VEC_FILES, {});
    post.Int(KVS_ELM_BOUNDRY_WIDTH, 0);
    post.Int(KVS_ELM_BOUNDRY_TYPE, 0);
    post.Int(KVS_ELM_BOUNDRY_COLOR, 8);
    post.Int(KVS_ELM_COLOR_FILL_CHECK, 1);
    post.Int(KVS_ELM_FILL_COLOR, 6);
    post.Int(KVS_ELM_CLIP_CHECK, 1);
    post.Int(KVS_ELM_MERGE_CHECK, 1);
    post.Dbl(KVS_ELM_TEXT_SIZE, 0.2); // the Landmark page's default; the item alone would take 0.01
    post.Int(KVS_ELM_TEXT_COLOR, 8);
    post.Int(KVS_ELM_TEXT_WIDTH, 0);
}

} // namespace

// Custom (90): the store, the post list, the visibility and the user-set list ["USET#0"].
void CKvSettingsManager::InitCustom(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_CUSTOM, store, post, GisRuleShown(),
                       [](const CKvDefaultsPath& items) { items.List(KVS_USET_LIST, {KVS_USET_0}); }, KvChangeLists{});
}

// DXF (93): the user-set list ["USET#0"], the clipping switch and, in every
// mode, the post rebuild list.
void CKvSettingsManager::InitExternalDXF(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_DXF, store, post, false, WriteDxfPost, DxfChangeLists());
}

// Landmark (94): the user-set list ["USET#0"], the drawing options of the
// project outlines and, in every mode, the post rebuild and modify lists.
void CKvSettingsManager::InitExternalLM(bool reset, CKvSettings* store, std::string post)
{
    WriteLayerDefaults(reset, L_LANDMARK, store, post, false, WriteLandmarkPost, LandmarkChangeLists());
}
