// What the file-system helpers' sources share.
#pragma once

#include <string>

namespace kvfs {

// Syncs the folder that holds `path`, so that a rename in it is on disk.
// File systems that cannot sync folders count as synced.
bool SyncFolderOf(const std::string& path);

// A stream over the descriptor `fd` (which it owns) that keeps in `error`
// the errno of the first of its writes or seeks that failed: stdio says
// only that one did.  Its reads and writes are the layer's.
FILE* RecordingStream(int fd, const char* mode, int* error);

} // namespace kvfs
