// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Tick Marks layer (31).
#include "KvSettingsManager.h"

// Tick Marks (31): the store, the post list and the visibility.
void CKvSettingsManager::InitTickMarks(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_TICK_MARKS, store, post, GisRuleShown(), false);
}
