// The dialogs of the library: each one's resource table adds itself to the
// library's list while the library loads (KV_REP_DIALOG_RESOURCE), and
// InitScrviewMgrDll registers the list with the dialog layer.
#pragma once

#include "kvdialog.h"

#include <vector>

namespace kvrep {

inline constexpr const char* kModule = "scrviewMgr";

bool AddDialogResource(const kvui::DialogResource* resource);
std::vector<const kvui::DialogResource*> DialogResources();

// The registered resource of dialog `id`, or an empty one (id 0) when the
// library was not started (CKvRepDialog).
const kvui::DialogResource& RegisteredResource(int id);

} // namespace kvrep

#define KV_REP_DIALOG_RESOURCE(resource)                                                                           \
    [[maybe_unused]] static const bool kvRepDialog_##resource = kvrep::AddDialogResource(&resource)
