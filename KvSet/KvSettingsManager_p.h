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

// The message boxes of the manager and the store: OK button, no caption.
void KvSetShowMessage(const std::string& text);
