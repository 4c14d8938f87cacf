// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Custom (90), DXF (93) and Landmark (94) layers.  The Custom layer
// starts hidden in a GIS project whose install kind is not "FULL".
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

} // namespace

// Custom (90): the store, the post list, the visibility and the user-set list ["USET#0"].
void CKvSettingsManager::InitCustom(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_CUSTOM, store, post, GisRuleShown(), true);
}

// DXF (93): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitExternalDXF(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_DXF, store, post, std::nullopt, true);
}

// Landmark (94): the store, the post list, the user-set list ["USET#0"] and,
// in every mode, the post rebuild and modify lists.
void CKvSettingsManager::InitExternalLM(bool reset, CKvSettings* given, std::string name)
{
    WriteFrameDefaults(reset, L_LANDMARK, given, name, std::nullopt, true);
    if (CKvSettings* store = BuildSettingsPtr(reset, L_LANDMARK, given))
        KvSetWriteChangeLists(store, LandmarkChangeLists());
}
