// CommentEd: the editor of the dated comments of one well or lease.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Runs the editor modally on the table <tablePrefix>_WELL_COMMENT (kind 1)
// or <tablePrefix>_LEASE_COMMENT (kind 2), on a connection of its own with
// the given logon (the process's logon stays as it is).
void Open_Comment_Editor(const char* tablePrefix, const char* user, const char* password, const char* service,
                         const char* id, int kind, int showRerunNote);

#ifdef __cplusplus
}
#endif
