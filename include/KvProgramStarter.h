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

// The variables of this process that may hold a login ("user/password@
// service", a password): a program started with a login handed over gets
// none of them.
inline constexpr const char* kLoginVariables[] = {"TAMBRIN_LOGIN", "TAMBRIN_PASSWORD"};

// Starts argv[0] as StartProgram does (found as FindProgram finds it, in a
// session of its own), with `input` on its standard input, which then
// ends, and an environment without the login variables: a login handed
// over so is on no command line and in no environment that a process list
// shows.  False when it cannot start.
bool StartProgramWithInput(const std::vector<std::string>& argv, const std::string& folder, const std::string& input);

// The program file a command word names: an existing executable path, or
// the word found on the search path; "" when there is none.
std::string FindProgram(const std::string& word);

} // namespace tambrin
