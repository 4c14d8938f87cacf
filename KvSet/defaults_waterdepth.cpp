// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Water Depth layer (10).
#include "KvSettingsManager.h"

// Water Depth (10): the store, the post list and the visibility.
void CKvSettingsManager::InitWaterDepths(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_WATER_DEPTH, store, post, false, false);
}
