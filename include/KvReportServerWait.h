// How long a report window waits for its report server before it says that
// the server does not answer (a server that takes the connection and never
// answers would keep the browser waiting for minutes), and what it says.
#pragma once

#include <string>

namespace kvrptwait {

// Milliseconds; 30 seconds.
int AnswerWait();
void SetAnswerWait(int milliseconds);
// "The report server NAME does not answer." (the name only: an address may
// carry the login)
std::string NoAnswerText(const std::string& server);
// "It gave no answer in N seconds."
std::string NoAnswerCause();
// The wait in whole seconds, as the pages say it.
int AnswerWaitSeconds();

} // namespace kvrptwait
