// Helpers shared by the settings manager's sources.
#pragma once

#include <string>

// The file of a layer's store in the older map form ("Wells.tsf"); null for
// a layer without one.
const char* KvSetLayerFileName(int layer);

// The map folder of a manager: the user's work folder followed by `folder`
// (by "\Savefiles" when empty) and "\"; "" without a work folder.
std::string KvSetMapFolder(const std::string& folder);

// "Can't write to settings file <file>", with the system's cause after it.
std::string KvSetWriteErrorText(const std::string& file, const std::string& cause);

// Says KvSetWriteErrorText, and keeps "<file>: <cause>" as this thread's
// last write refusal (the one a save of a whole map remembers).
void KvSetWriteRefused(const std::string& file, const std::string& cause);

// "Can't open settings file <file>: <cause>.\nSettings not read." (no cause
// when `cause` is empty).
std::string KvSetOpenErrorText(const std::string& file, const std::string& cause);

// Makes the folder where it is missing: the errno of a make that failed,
// else 0.
int CreateFolderLevel(const std::string& folder);

// The cause of a write that failed: the folder that could not be made
// (`made`, its errno), where one could not, rather than the file it was to
// hold.
std::string WriteCause(const std::string& folder, int made, const std::string& error);

// The message boxes of the manager and the store: OK button, no caption.
void KvSetShowMessage(const std::string& text);
