// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The external drawing (91, KV Drawing) and Shape (92) layers.
#include "KvSettingsManager.h"

// KV Drawing (91): the store, the post list and the visibility.
void CKvSettingsManager::InitExternalData(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_KV_DRAWING, store, post, false, false);
}

// Shape (92): the store, the post list and the visibility.
void CKvSettingsManager::InitExternalShp(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_SHAPE, store, post, false, false);
}
