// Default settings of the layers below, written by the settings manager
// when it rebuilds a layer (reset) or adds a post to a store.
// The 2D Shotpoints (16) and 3D Shotpoints (26) layers.
#include "KvSettingsManager.h"

// 2D Shotpoints (16): the store, the post list and the visibility.
void CKvSettingsManager::Init2D(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_2D_SHOTPOINTS, store, post, false, false);
}

// 3D Shotpoints (26): the store, the post list and the visibility.
void CKvSettingsManager::Init3D(bool reset, CKvSettings* store, std::string post)
{
    WriteFrameDefaults(reset, L_3D_SHOTPOINTS, store, post, false, false);
}
