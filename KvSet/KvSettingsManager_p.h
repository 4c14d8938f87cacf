// Helpers shared by the settings manager's sources.
#pragma once

#include <string>

// The file of a layer's store in the older map form ("Wells.tsf"); null for
// a layer without one.
const char* KvSetLayerFileName(int layer);

// The user's work folder from the registry (per user).
std::string KvSetWorkFolder();

// The message boxes of the manager and the store: OK button, no caption.
void KvSetShowMessage(const std::string& text);
