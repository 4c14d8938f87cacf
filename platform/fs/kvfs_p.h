// What the file-system helpers' sources share.
#pragma once

#include <string>

namespace kvfs {

// Syncs the folder that holds `path`, so that a rename in it is on disk.
// File systems that cannot sync folders count as synced.
bool SyncFolderOf(const std::string& path);

} // namespace kvfs
