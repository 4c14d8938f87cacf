// How the report windows hand files, folders and addresses to the desktop
// (its default program for the type, its file manager, its browser) and
// start a chosen program on a file: never through a shell command line.
// Tests put their own hooks in place of the desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kvrepshell {

// Opens a local file or folder (a path) or an address ("scheme://...") with
// the desktop's program for it; false when the desktop has none.
bool Open(const std::string& target);
// Starts the program with the arguments, without waiting; false when it
// cannot be started.
bool Start(const std::string& program, const std::vector<std::string>& arguments);

using OpenHook = std::function<bool(const std::string& target)>;
using StartHook = std::function<bool(const std::string& program, const std::vector<std::string>& arguments)>;
// Replaces the desktop (empty hooks restore it).
void SetOpenHook(OpenHook hook);
void SetStartHook(StartHook hook);

} // namespace kvrepshell
