// Starting outside programs: directly with an argument list, never through
// a shell or a script, without waiting.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tambrin {

// Starts argv[0] with the other words as its arguments in `folder` (the
// current folder when empty), without waiting; false when it cannot start.
using ProgramStarter = std::function<bool(const std::vector<std::string>& argv, const std::string& folder)>;
// Tests replace the starter; null restores the real one.
void SetProgramStarter(ProgramStarter starter);
bool StartProgram(const std::vector<std::string>& argv, const std::string& folder);

// The program file a command word names: an existing executable path, or
// the word found on the search path; "" when there is none.
std::string FindProgram(const std::string& word);

} // namespace tambrin
