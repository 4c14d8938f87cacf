// The folders of the map program as the registry names them (the home
// folder, the login user's work folder) and the moves of files to the
// desktop's trash.
#pragma once

#include <string>

namespace tambrin {

// A registry read that found a value.
bool HasValue(const std::string& value);
// The home folder (per user), as the registry holds it; "" without one.
std::string HomeFolder();
// The login user's work folder (created when missing); "" without one
// (CKvUtRegistry::S_GetUserWorkFolder).
std::string UserWorkFolder();
// A folder with a trailing separator, as a native path; "" for "".
std::string NativeFolder(const std::string& folder);
// Moves a file to the trash of the desktop; false when it is missing or
// cannot be moved (it is then left where it is).
bool MoveToTrash(const std::string& path);

} // namespace tambrin
