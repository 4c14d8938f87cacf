// The map program's stops other than its own Exit (a signal, its display
// lost) and what the next start finds of them.  A stop says in the log what
// became of the save under way and of a changed map, and keeps those lines
// in the user's work folder (Settings\Stopped.txt); the next start says them
// again, and finishes or clears the saves that a stop, a crash or a kill
// left in the map folders, saying what it found and did.
#pragma once

#include <string>
#include <vector>

class CTambrinPCDoc;

namespace tambrin {

// What stopped the program (CKvGuiApplication::StopCause), the saves it
// met, the changes of `doc`'s map that were not saved: said in the log
// and kept for the next start.
void SayStop(CTambrinPCDoc* doc);

// At the start: the last stop's lines, then the stopped saves found in
// `folders` (the maps' folders) finished or cleared, each said in the log.
void SayWhatTheLastRunLeft(const std::vector<std::string>& folders);

// The maps of `folder` whose saves stopped half way or left files behind
// (a journal, temporaries): their .map paths.
std::vector<std::string> StoppedSavesIn(const std::string& folder);

} // namespace tambrin
