// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Wells layer (25) and its sub-layers 59 to 65, which share its store.
#include "KvSettingsManager.h"

// Wells (25): the store, the post list and the visibility.
void CKvSettingsManager::InitWells(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_WELLS, store, post, GisRuleShown(), false);
}
