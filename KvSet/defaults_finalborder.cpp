// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The Final Border layer (2).
#include "KvSettingsManager.h"

// Final Border (2): the store, the post list and the visibility.
void CKvSettingsManager::InitFinalBorder(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_FINAL_BORDER, store, post, false, false);
}
