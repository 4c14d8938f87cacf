// Outside programs of the map program: the console loader in a terminal
// window, the outside loader LoadDesk and the tool Orthavel.  Each is
// started directly with an argument list (never through a shell or a
// script) from a command the installation configures in the registry
// (values of the product key; blanks separate the words of a command):
//   TERMINAL   the terminal and its execute option ("x-terminal-emulator -e")
//   LOADDESK   LoadDesk      (<home>/LoadDesk/LoadDesk)
//   ORTHAVEL   Orthavel      (<home>/LoadDesk/Orthavel)
// A program that is not installed is reported and nothing else happens.
#pragma once

#include "KvProgramStarter.h"

#include <string>
#include <vector>

namespace tambrin {

// The words of the configured command of `valueName`, else `fallback`.
std::vector<std::string> ConfiguredCommand(const char* valueName, const std::vector<std::string>& fallback);

// The console loader of the installation: <home>/bin/XuDbmgr.
std::string LoaderPath();

// The map document's and map view's commands.
// DB Manager: the console loader in a terminal window, started in the
// user's work folder; it waits for a key at its end (--wait-key), so the
// window stays open on its last lines.  False (after saying why) when it did not start.
bool StartDbManager();
// DB Loader and Import 2D.
bool StartLoadDesk();
// Corner Call.
bool StartOrthavel();
// CGM Color Chart: the home folder's colour-chart folder on the desktop.
void OpenCgmColorChart();

} // namespace tambrin
