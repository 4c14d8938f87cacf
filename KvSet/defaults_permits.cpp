// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The APDs (67) and Plans (68) layers.
#include "KvSettingsManager.h"

// APDs (67): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitAPD(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_APDS, store, post, std::nullopt, true);
}

// Plans (68): the store, the post list and the user-set list ["USET#0"].
void CKvSettingsManager::InitPLANS(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PLANS, store, post, std::nullopt, true);
}
