// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Leases (13) and Bids (53) layers.
#include "KvSettingsManager.h"

// Leases (13): the store, the post list and the visibility.
void CKvSettingsManager::InitLeases(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_LEASES, store, post, GisRuleShown(), false);
}

// Bids (53): the store, the post list and the visibility.
void CKvSettingsManager::InitBid(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_BIDS, store, post, false, false);
}
