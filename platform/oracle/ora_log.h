// The stand-in's log lines (things a DBA would want to know, such as grants
// that a file database cannot honour).  By default they go to stderr; a
// program may send them to its own log.
#pragma once

#include <functional>
#include <string_view>

namespace kvora {

using LogHandler = std::function<void(std::string_view line)>;

// Replaces the handler; an empty function restores stderr.
void SetLogHandler(LogHandler handler);
void LogLine(std::string_view line);

} // namespace kvora
