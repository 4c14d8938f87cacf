// The outside editor's registry key, under which the block-geometry
// libraries find their home and work folders.
#pragma once

#include "KvUtRegistry.h"

inline constexpr const char* KV_EDITOR_KEY = "SOFTWARE\\KORVANE\\TAMBRINEditor";

// Points the registry statics at the editor's key (HOME_DIR, WORK_DIR) and
// the geodetic library at the home folder.
inline void KvUseEditorKey()
{
    CKvUtRegistry::S_SetHomePath(KV_EDITOR_KEY);
    CKvUtRegistry::S_SetWorkPath(KV_EDITOR_KEY);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();
}
