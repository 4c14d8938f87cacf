// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Platforms layer (66).
#include "KvSettingsManager.h"

// Platforms (66): the store, the post list and the visibility.
void CKvSettingsManager::InitPlatforms(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PLATFORMS, store, post, false, false);
}
