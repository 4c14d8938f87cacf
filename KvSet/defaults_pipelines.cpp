// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Pipelines layer (15).
#include "KvSettingsManager.h"

// Pipelines (15): the store, the post list and the visibility.
void CKvSettingsManager::InitPipelines(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_PIPELINES, store, post, GisRuleShown(), false);
}
