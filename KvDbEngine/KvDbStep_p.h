// What the engine's calls and the boxes know of the thread's step under way
// (CKvDbAbsDataMgr::Step, KvDbStep.cpp).
#pragma once

#include <string>

namespace kvdbengine {

// What a message says of a refusal of the database's files: the code and
// the rest of its line (the file and the cause); "" when it says none.
std::string RefusalLine(const std::string& message);

// Whether a step is under way on this thread.
bool InStep();
// The refusal that ended the thread's step under way; "" when none did, or
// outside a step.
std::string StepRefusal();
// The database's words of a failure a call of the step met: a refusal ends
// the step (the first one it meets).
void StepMet(const std::string& oracle);

// The box that says a refusal: "The database refused a look-up: " and it.
void ShowRefusal(const std::string& message);

} // namespace kvdbengine
