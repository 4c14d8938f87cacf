// The product's home folder as the registry names it, and files below it.
#pragma once

#include <string>

namespace kvcommon {

// GetRegistry(home key path, home value name, per-user flag set).
std::string HomeFolder();

// Home folder joined with a relative path written with "\" ("TAB\rgb_color.tab"),
// as a native path found case-insensitively.
std::string HomeFile(const std::string& relative);

} // namespace kvcommon
