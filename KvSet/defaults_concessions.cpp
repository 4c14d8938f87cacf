// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Concessions layer (8).
#include "KvSettingsManager.h"

// Concessions (8): the store, the post list and the visibility.
void CKvSettingsManager::InitConcessions(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_CONCESSIONS, store, post, GisRuleShown(), false);
}
