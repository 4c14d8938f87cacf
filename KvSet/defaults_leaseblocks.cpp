// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Lease Blocks layer (3).
#include "KvSettingsManager.h"

// Lease Blocks (3): the store, the post list and the visibility.
void CKvSettingsManager::InitLeaseBlocks(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_LEASE_BLOCKS, store, post, GisRuleShown(), false);
}
