// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Custom (90), DXF (93) and Landmark (94) layers.  The Custom layer
// starts hidden in a GIS project whose install kind is not "FULL".
#include "KvSettingsManager.h"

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

// Landmark (94): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitExternalLM(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_LANDMARK, store, post, std::nullopt, true);
}
