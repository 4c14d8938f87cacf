// The product's home folder as the registry names it, and files below it.
#pragma once

#include <string>

namespace kvcommon {

// GetRegistry of the home key path and value name.  The per-user rule is for
// the work folder only: a program that set no registry names asks for the
// empty value name, which is also the empty work key, and must not get a
// user folder (nor gdrv a home) below the fallback text.
std::string HomeFolder();

// Home folder joined with a relative path written with "\" ("TAB\rgb_color.tab"),
// as a native path found case-insensitively.
std::string HomeFile(const std::string& relative);

} // namespace kvcommon
